#!/usr/bin/env python3
"""Ratios ours / peer (throughput) from the JSON of vmath_peers_bench.cpp.

    vmath_peer_ratios.py after.json [before.json]

One row per function, type and range: the highest slot against SLEEF's most
accurate variant, the middle and fastest slots against SLEEF u35 and libmvec.
With a second file, each slot's rate after / before as well.
"""
import json
import sys


def rates(path):
    with open(path) as f:
        doc = json.load(f)
    out = {}
    for b in doc["benchmarks"]:
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        name = b.get("run_name", b["name"])
        parts = name.split("/")
        if len(parts) != 3:
            continue
        out[tuple(parts)] = b["items_per_second"]
    return out


def ratio(a, b):
    return "%5.2f" % (a / b) if a and b else "    -"


def main():
    after = rates(sys.argv[1])
    before = rates(sys.argv[2]) if len(sys.argv) > 2 else None
    rows = sorted({(f, r) for f, r, _ in after}, key=lambda k: (k[0], k[1] != "narrow"))
    head = "%-12s %-6s  hi/u10 mid/u35 mid/mvec fast/u35 fast/mvec" % ("function", "range")
    if before:
        head += "   hi:a/b mid:a/b fast:a/b"
    print(head)
    for fn, rg in rows:
        single = fn.endswith("_32f")
        hi, mid, fast = ("A24", "A21", "A11") if single else ("A53", "A50", "A26")
        g = lambda who, d=after: d.get((fn, rg, who))
        line = "%-12s %-6s  %s  %s   %s    %s    %s" % (
            fn, rg, ratio(g(hi), g("sleef_u10")), ratio(g(mid), g("sleef_u35")), ratio(g(mid), g("mvec")),
            ratio(g(fast), g("sleef_u35")), ratio(g(fast), g("mvec")))
        if before:
            line += "    %s   %s    %s" % (ratio(g(hi), g(hi, before)), ratio(g(mid), g(mid, before)),
                                          ratio(g(fast), g(fast, before)))
        print(line)


if __name__ == "__main__":
    main()
