#!/usr/bin/env bash
# Builds everything (release and asan presets) and runs the whole test suite
# on both, then every fuzz target briefly. Large tests run only with
# ZYL_BIG_TESTS=1.
#
# The runs overlap so that no core waits while a long test program finishes:
# the release tests run while the asan preset builds, the fuzz targets build
# and run beside the asan tests. Each run's output goes to build/<preset>/
# ctest.log (build/fuzz.log for the fuzzing) and is printed whole at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)

run_tests() {
    ctest --preset "$1" -j "$jobs" > "build/$1/ctest.log" 2>&1
}
pids=()
logs=()
names=()
status=0
# Waits for the runs started, prints their outputs in order, and exits.
finish() {
    for i in "${!pids[@]}"; do
        rc=0
        wait "${pids[$i]}" || rc=$?
        echo "== ${names[$i]}"
        cat "${logs[$i]}"
        if ((rc != 0)); then
            echo "== ${names[$i]} failed (exit $rc)"
            status=1
        fi
    done
    exit $status
}

cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
run_tests release &
pids+=($!) logs+=(build/release/ctest.log) names+=("ctest --preset release")
# The asan preset runs the release build's public-interface programs against
# its own libraries (tests/CMakeLists.txt, ZYL_INTERFACE_TESTS_FROM) and
# compiles only the internal ones.
cmake --preset asan -DZYL_INTERFACE_TESTS_FROM="$PWD/build/release" >/dev/null
cmake --build --preset asan -j "$jobs" || { status=1; finish; }
run_tests asan &
pids+=($!) logs+=(build/asan/ctest.log) names+=("ctest --preset asan")
# Every fuzz target (clang and libFuzzer are installed when missing), built
# on every core like the presets.
ZYL_JOBS="${ZYL_JOBS:-$jobs}" scripts/fuzz.sh all "${ZYL_FUZZ_SECONDS:-10}" > build/fuzz.log 2>&1 &
pids+=($!) logs+=(build/fuzz.log) names+=("scripts/fuzz.sh all")
finish
