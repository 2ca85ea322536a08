#!/usr/bin/env bash
# Builds everything (release and asan presets) and runs the whole test suite
# on both. Large tests run only with ZYL_BIG_TESTS=1.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
jobs=$(nproc)
# The two test runs side by side: either alone leaves most cores idle while
# its longest program finishes. Each run's output is kept in
# build/<preset>/ctest.log and printed whole when both are done.
pids=()
for preset in release asan; do
    ctest --preset "$preset" -j "$jobs" > "build/$preset/ctest.log" 2>&1 &
    pids+=($!)
done
status=0
for i in 0 1; do
    rc=0
    wait "${pids[$i]}" || rc=$?
    preset=$([[ $i == 0 ]] && echo release || echo asan)
    echo "== ctest --preset $preset"
    cat "build/$preset/ctest.log"
    ((rc == 0)) || status=1
done
((status == 0)) || exit 1
# Every fuzz target briefly (clang and libFuzzer are installed when missing),
# built on every core like the presets.
ZYL_JOBS="${ZYL_JOBS:-$jobs}" scripts/fuzz.sh all "${ZYL_FUZZ_SECONDS:-10}"
