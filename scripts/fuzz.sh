#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (the `fuzz` preset) and runs one.
#
#   scripts/fuzz.sh TARGET SECONDS [libFuzzer options...]
#   scripts/fuzz.sh all SECONDS [libFuzzer options...]   every target
#
# TARGET is the name of tests/fuzz/TARGET.cpp. New inputs found go to
# build/fuzz/corpus/TARGET/ (the committed seeds in tests/fuzz/corpus/TARGET/
# are read, never written); crashes and leaks go to build/fuzz/artifacts/TARGET/.
# tests/fuzz/TARGET.options, when present, holds libFuzzer flags (one a line).
# Set FUZZ_JOBS to run several fuzzing processes per target. With `all`, the
# targets run side by side, as many at a time as there are cores (nproc, so
# a taskset is respected; FUZZ_PARALLEL overrides), each for its full SECONDS;
# their outputs are printed whole, one target after the other.
set -euo pipefail
cd "$(dirname "$0")/.."

if (($# < 2)); then
    echo "usage: $0 TARGET|all SECONDS [libFuzzer options...]" >&2
    exit 2
fi
target=$1
seconds=$2
shift 2

if ! command -v clang++-14 >/dev/null || ! ls /usr/lib/llvm-14/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
    scripts/install-deps.sh --fuzz
fi

cmake --preset fuzz >/dev/null
if [[ "$target" == all ]]; then
    targets=()
    shopt -s nullglob
    for f in tests/fuzz/*.cpp; do
        targets+=("$(basename "$f" .cpp)")
    done
    cmake --build --preset fuzz -j "${ZYL_JOBS:-6}"
else
    if [[ ! -f "tests/fuzz/$target.cpp" ]]; then
        echo "no fuzz target tests/fuzz/$target.cpp" >&2
        exit 2
    fi
    targets=("$target")
    cmake --build build/fuzz --target "fuzz_$target" -j "${ZYL_JOBS:-6}"
fi

# One target's run, its output to stdout.
run_target() {
    local t=$1
    shift
    local work=build/fuzz/corpus/$t art=build/fuzz/artifacts/$t
    mkdir -p "$work" "$art"
    local seeds=()
    [[ -d tests/fuzz/corpus/$t ]] && seeds=("tests/fuzz/corpus/$t")
    local opts=(-max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$art/")
    [[ -f tests/fuzz/$t.dict ]] && opts+=(-dict="tests/fuzz/$t.dict")
    if [[ -f tests/fuzz/$t.options ]]; then
        while read -r line; do
            [[ -n "$line" && "$line" != \#* ]] && opts+=("$line")
        done < "tests/fuzz/$t.options"
    fi
    if [[ -n "${FUZZ_JOBS:-}" ]]; then
        opts+=(-jobs="$FUZZ_JOBS" -workers="$FUZZ_JOBS")
    fi
    echo "== fuzz_$t for ${seconds}s"
    "build/fuzz/tests/fuzz/fuzz_$t" "${opts[@]}" "$@" "$work" "${seeds[@]}"
}

if ((${#targets[@]} == 1)); then
    run_target "${targets[0]}" "$@"
    exit
fi

parallel=${FUZZ_PARALLEL:-$(( $(nproc) / ${FUZZ_JOBS:-1} ))}
((parallel >= 1)) || parallel=1
logs=build/fuzz/logs
mkdir -p "$logs"
status=0
pids=()
names=()
# Waits for the oldest running target and prints its output.
finish_oldest() {
    local rc=0
    wait "${pids[0]}" || rc=$?
    cat "$logs/${names[0]}.log"
    if ((rc != 0)); then
        echo "== fuzz_${names[0]} failed (exit $rc)"
        status=1
    fi
    pids=("${pids[@]:1}")
    names=("${names[@]:1}")
}
for t in "${targets[@]}"; do
    ((${#pids[@]} < parallel)) || finish_oldest
    run_target "$t" "$@" > "$logs/$t.log" 2>&1 &
    pids+=($!)
    names+=("$t")
done
while ((${#pids[@]} > 0)); do
    finish_oldest
done
exit $status
