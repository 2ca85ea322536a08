#!/usr/bin/env bash
# Coverage run: builds the release tests with gcc's --coverage instrumentation
# (the `coverage` preset, in build/coverage), runs the whole test suite on
# every core, then prints the exported functions that executed nothing, per
# library, and the line coverage of each domain directory
# (scripts/coverage-report.py). Exits non-zero when a test fails, or when an
# export executed nothing and scripts/coverage-allowed.txt does not list it
# with its reason.
#
# Optimisation level: -O2 -fno-early-inlining (cmake/ZylOptions.cmake).
# - gcc places its counters after the early inliner has run: a function
#   inlined there (an export into another export, a small helper into its
#   caller) keeps no count of its own and drops its lines, so an export that
#   ran would show as never run. -fno-early-inlining leaves the inlining to
#   the later passes, which copy the counters along; only the forced-inline
#   helpers (the transform butterflies, the vector wrappers) are still
#   inlined early, and their lines are then missing from the line counts
#   (neither run nor unrun).
# - -O2 rather than -O0: the tests run within a small factor of the release
#   build's time instead of many times slower.
# - -O2 rather than the release build's -O3: it is the level distributions
#   package with, and its vectoriser makes other choices, so a pass of the
#   whole suite here also shows that results do not depend on them. And at
#   -O3, g++ 12's loop vectoriser miscompiles loops that carry the arc
#   counters (a strided loop over pairs of three-float pixels computes one
#   pair twice; not so without the counters, or with atomic ones).
#
#   scripts/coverage.sh            build, test, report
#   scripts/coverage.sh --report   report on the counts of the last run only
#
# ZYL_JOBS sets the build's parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/coverage
allow=scripts/coverage-allowed.txt
jobs=$(nproc)

status=0
if [[ "${1:-}" != "--report" ]]; then
    scripts/install-deps.sh --coverage
    cmake --preset coverage >/dev/null
    cmake --build --preset coverage -j "${ZYL_JOBS:-$jobs}"
    # Counts from this run only.
    find "$build" -name '*.gcda' -delete
    ctest --preset coverage -j "$jobs" > "$build/ctest.log" 2>&1 || status=1
    tail -n 30 "$build/ctest.log"
    if ((status != 0)); then
        echo "== some tests failed (whole log: $build/ctest.log); the counts below are of the run as it went"
    fi
    echo
fi
python3 scripts/coverage-report.py "$build" . "$allow" || status=1
exit $status
