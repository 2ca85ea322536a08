#!/usr/bin/env python3
"""Reads the gcov counts of a coverage build (scripts/coverage.sh) and prints
the exported functions that executed nothing, per library, and the line
coverage of each domain directory.

    coverage-report.py BUILD_DIR SOURCE_DIR ALLOW_FILE

Exported means declared in a library's public header: the name lists that
cmake/gen_exports.cmake writes to BUILD_DIR/exports/<library>.names. The
exports are extern "C", so gcov's function records carry the same names.
Exits 1 when an export executed nothing and ALLOW_FILE does not list it
(a line "name reason"), or when ALLOW_FILE lists a name that did execute or
that no library exports.
"""
import concurrent.futures
import json
import os
import subprocess
import sys

# The library sources by domain directory; the line counts cover these (not
# the tests, nor the system headers).
DOMAINS = ("core", "signal", "transform", "vmath", "image", "volume", "color", "vision", "compress", "crc")
LIBRARY_DIRS = ()  # their absolute paths, in each worker


def setup(dirs):
    global LIBRARY_DIRS
    LIBRARY_DIRS = dirs


def gcov(batch):
    """Function counts of extern "C" functions, and per library source file
    the lines with code and the lines that ran, from a batch of .gcda files."""
    # (gcov's exit status only tells of files it could not read, which the
    # missing records then show.)
    out = subprocess.run(["gcov", "--json-format", "--stdout"] + batch, capture_output=True, text=True).stdout
    calls, lines = {}, {}
    for doc in out.splitlines():
        if not doc.startswith("{"):
            continue
        data = json.loads(doc)
        cwd = data.get("current_working_directory", "")
        for f in data["files"]:
            # (Paths as the compiler was given them: relative to the build
            # directory under Ninja.)
            path = os.path.normpath(os.path.join(cwd, f["file"]))
            for fn in f["functions"]:
                if not fn["name"].startswith("_Z"):
                    calls[fn["name"]] = calls.get(fn["name"], 0) + fn["execution_count"]
            if path.startswith(LIBRARY_DIRS):
                code, ran = lines.setdefault(path, (set(), set()))
                for ln in f["lines"]:
                    code.add(ln["line_number"])
                    if ln["count"] > 0:
                        ran.add(ln["line_number"])
    return calls, lines


def main():
    build, source, allow_file = sys.argv[1], os.path.realpath(sys.argv[2]), sys.argv[3]

    exports = {}
    names_dir = os.path.join(build, "exports")
    for f in sorted(os.listdir(names_dir)):
        if f.endswith(".names"):
            with open(os.path.join(names_dir, f)) as h:
                exports[f[:-6]] = [n for n in h.read().split() if n]
    allowed = {}
    with open(allow_file) as h:
        for raw in h:
            line = raw.split("#", 1)[0].strip()
            if line:
                name, _, reason = line.partition(" ")
                if not reason.strip():
                    sys.exit(f"{allow_file}: {name} needs a reason beside it")
                allowed[name] = reason.strip()

    gcdas = []
    for root, _, files in os.walk(build):
        gcdas += [os.path.join(root, f) for f in files if f.endswith(".gcda")]
    if not gcdas:
        sys.exit(f"no .gcda files under {build}: run the tests of the coverage build first")
    gcdas.sort()
    jobs = os.cpu_count() or 1
    batches = [gcdas[i::jobs * 4] for i in range(jobs * 4)]
    calls, lines = {}, {}
    dirs = tuple(os.path.join(source, d) + os.sep for d in DOMAINS)
    with concurrent.futures.ProcessPoolExecutor(jobs, initializer=setup, initargs=(dirs,)) as pool:
        for c, l in pool.map(gcov, [b for b in batches if b]):
            for k, v in c.items():
                calls[k] = calls.get(k, 0) + v
            for path, (code, ran) in l.items():
                mine = lines.setdefault(path, (set(), set()))
                mine[0].update(code)
                mine[1].update(ran)

    status = 0
    print("== Exported functions that executed nothing")
    total = unrun_total = 0
    for lib, names in exports.items():
        unrun = [n for n in names if calls.get(n, 0) == 0]
        total += len(names)
        unrun_total += len(unrun)
        print(f"{lib}: {len(unrun)} of {len(names)}")
        for n in unrun:
            note = f"  (allowed: {allowed[n]})" if n in allowed else ""
            print(f"  {n}{note}")
            if n not in allowed:
                status = 1
    print(f"all libraries: {unrun_total} of {total} exports executed nothing")
    every = {n for names in exports.values() for n in names}
    stale = [n for n in allowed if n not in every or calls.get(n, 0) > 0]
    if stale:
        status = 1
        print(f"{allow_file} lists names that executed or that no library exports (take them out):")
        for n in stale:
            print(f"  {n}")

    print("\n== Line coverage by domain directory (lines with code that ran, over the library sources)")
    for d in DOMAINS:
        code = ran = 0
        prefix = os.path.join(source, d) + os.sep
        for path, (c, r) in lines.items():
            if path.startswith(prefix):
                code += len(c)
                ran += len(r)
        if code:
            print(f"{d + '/':12} {ran:8} of {code:8} lines  {100.0 * ran / code:6.2f}%")
    return status


if __name__ == "__main__":
    sys.exit(main())
