#!/usr/bin/env bash
# The slowest compile units of a Ninja build, from its .ninja_log.
#
#   scripts/ninja-top.sh BUILD_DIR [COUNT]
#
# Prints the COUNT (default 20) slowest outputs with their times, then the
# compile time summed by source directory, then the whole build's CPU and
# wall time. The log keeps every build since the directory was made: only
# the last entry of each output counts, so run it after a clean build for
# figures that belong together.
set -euo pipefail
dir=${1:?usage: $0 BUILD_DIR [COUNT]}
count=${2:-20}
log=$dir/.ninja_log
[[ -f $log ]] || { echo "no $log" >&2; exit 2; }

awk -v count="$count" '
    BEGIN { FS = "\t" }
    /^#/ { next }
    # The last run of each output; a command with several outputs is one
    # entry (same start, end and hash).
    { key = $4; start[key] = $1; end[key] = $2; hash[key] = $5 }
    END {
        n = 0
        for (k in start) {
            id = start[k] " " end[k] " " hash[k]
            if (id in seen) continue
            seen[id] = 1
            t = (end[k] - start[k]) / 1000
            cpu += t
            if (end[k] > wall) wall = end[k]
            if (first == "" || start[k] < first) first = start[k]
            # "tests/CMakeFiles/x.dir/signal/a.cpp.o" -> "tests/signal"
            src = k
            sub(/CMakeFiles\/[^\/]*\.dir\//, "", src)
            d = src
            if (!sub(/\/[^\/]*$/, "", d)) d = "."
            bydir[d] += t
            files[d]++
            line[++n] = sprintf("%9.1f  %s", t, src)
        }
        print "slowest " count " of " n " (seconds):"
        cmd = "sort -rn | head -n " count
        for (i = 1; i <= n; i++) print line[i] | cmd
        close(cmd)
        print ""
        print "by directory (seconds, units):"
        cmd = "sort -rn"
        for (d in bydir) printf("%9.1f  %4d  %s\n", bydir[d], files[d], d) | cmd
        close(cmd)
        printf("\ncpu %.1f s, wall %.1f s, parallelism %.1f\n", cpu, (wall - first) / 1000, cpu * 1000 / (wall - first))
    }' "$log"
