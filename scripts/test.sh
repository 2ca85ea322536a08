#!/usr/bin/env bash
# Builds everything (release and asan presets) and runs the whole test suite
# on both. Large tests run only with ZYL_BIG_TESTS=1.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
jobs=$(nproc)
for preset in release asan; do
    ctest --preset "$preset" -j "$jobs"
done
# Every fuzz target briefly (clang and libFuzzer are installed when missing),
# built on every core like the presets.
ZYL_JOBS="${ZYL_JOBS:-$jobs}" scripts/fuzz.sh all "${ZYL_FUZZ_SECONDS:-10}"
