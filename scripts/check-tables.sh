#!/usr/bin/env bash
# Builds every table generator of tools/tablegen, runs it and compares its
# output with the table committed in the tree. Exits 77 (skipped) unless
# ZYL_BIG_TESTS=1, since the generators take about a minute together.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ "${ZYL_BIG_TESTS:-}" != "1" ]]; then
    echo "skipped: set ZYL_BIG_TESTS=1 to regenerate the tables"
    exit 77
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0
check() { # generator, committed output
    g++ -O2 -std=c++20 "tools/tablegen/$1.cpp" -lmpfr -lgmp -o "$tmp/$1"
    "$tmp/$1" > "$tmp/$1.out" 2>/dev/null
    if cmp -s "$tmp/$1.out" "$2"; then
        echo "$2: regenerated identically"
    else
        echo "$2: differs from what tools/tablegen/$1.cpp writes"
        status=1
    fi
}
check exp_tables vmath/exp/tables.inc
check log_tables vmath/log/tables.cpp
check root_tables vmath/root/root_tables.inc
check trig_tables vmath/trig/trig_tables.inc
check erf_tables vmath/erf/erf_tables.cpp
check erfc64_tables vmath/erf/erfc_64f_tables.inc
check erfinv_tables vmath/erfinv/erfinv_tables.cpp
check fft_tables transform/kernel/sin_tables.inc
check invtrig_tables vmath/invtrig/invtrig_tables.inc
check randgauss_tables signal/gen/randgauss_tables.inc
check image_exp_tables image/arith/exp_tables.h
check image_ln_tables image/arith/ln_tables.h
check signal_scalar_tables signal/scalar/scalar_tables.inc
check signal_sfs_tables signal/elem/sfs_tables.inc
check signal_twiddle_tables signal/vm/twiddle_tables.inc
check pow_tables vmath/pow/pow_tables.inc
check signal_fir_exp_tables signal/fir/exp_tables.h
check signal_iir_tanpow_tables signal/iir/iir_tanpow_tables.inc
exit $status
