#!/usr/bin/env python3
"""Builds the constant 8-bit weight sets of the resize filter's dedicated row
kernels (image/resize/filter_tables.h).

    python3 image/resize/gen_filter_tables.py > image/resize/filter_tables.h

Upscaling sets: the phase's float weights as Init computes them (seven taps,
radius 3, tap 0 cleared off-sample), scaled to 256 and rounded half away from
zero, then the same correction as Init's 512 weights with 256 and 257 in place
of 512 and 513; taps 1 .. 6 are kept.

Downscaling sets: over each kernel's window only, 256 F(d) / sum F with the
distances scaled to the destination grid, rounded to nearest, and the residual
given to the centre tap or the largest mirrored pair when the position is a
whole or half number, else to the largest tap.
"""
import math
from fractions import Fraction


def filt(code, t):
    # t = pi x; code 0 sinc under a raised cosine of half-width 3, 1 Lanczos 3.
    if abs(t) < 1e-7:
        return 1.0
    t3 = t / 3.0
    if code == 0:
        return math.sin(t) * 0.5 * (1.0 + math.cos(t3)) / t
    return math.sin(t) * math.sin(t3) / (t3 * t)


def key(w, v):
    k = w - v
    return k if k >= 0 else -(w + v)


def best(cands):
    # cands: (index, w, v); the least key wins, the first one on a tie and
    # when no key is below 100.
    bi, bk = cands[0][0], 100.0
    for i, w, v in cands:
        k = key(w, v)
        if k < bk:
            bi, bk = i, k
    return bi


def int_weights(w, on_sample, total):
    T = len(w)
    r = (T - 1) // 2
    S = sum(w)
    q = [int(math.copysign(math.floor(abs(x * total / S) + 0.5), x)) for x in w]
    D = total - sum(q)
    if D == 0:
        return q
    if on_sample:
        if any(q[j] != q[2 * r - j] for j in range(r)):
            return q
        if D % 2:
            c = 1 if sum(q) == total + 1 else -1
            q[r] += c
            D -= c
        while D:
            s = 1 if D > 0 else -1
            j = best([(j, w[j], q[j] + s) for j in range(r)])
            q[j] += s
            q[2 * r - j] += s
            D -= 2 * s
    else:
        if all(q[1 + j] == q[2 * r - j] for j in range(r)):
            if D % 2:
                return q
            while D:
                s = 1 if D > 0 else -1
                j = best([(j, w[j + 1], q[j + 1] + s) for j in range(r)])
                q[j + 1] += s
                q[2 * r - j] += s
                D -= 2 * s
        else:
            while D:
                s = 1 if D > 0 else -1
                m = best([(m, w[m], q[m] + s) for m in range(1, T)])
                q[m] += s
                D -= s
    return q


def up_set(m, M, code):
    out = []
    for j in range(M):
        p = (j + 0.5) * m / M - 0.5
        b = math.floor(((2 * j + 1) * m - M) / (2 * M))
        w = [filt(code, math.pi * ((k - p) + b)) for k in range(-3, 4)]
        on = abs(p - b) <= 1e-7
        if not on:
            w[0] = 0.0
        q = int_weights(w, on, 256)
        out.append(q[1:])
    return out


def down_set(M, m, A, W, code):
    out = []
    for p in range(M):
        pos = Fraction((2 * p + 1) * m - M, 2 * M)
        b = math.floor(pos)
        o = [b + A + i for i in range(W)]
        F = [filt(code, math.pi * float((oi - pos) * Fraction(M, m))) for oi in o]
        S = sum(F)
        v = [256.0 * f / S for f in F]
        K = [int(math.floor(x + 0.5)) for x in v]
        R = 256 - sum(K)
        if R:
            if (2 * pos).denominator == 1:
                if R % 2:
                    K[o.index(int(pos))] += R
                else:
                    pairs = [i for i in range(W) if o[i] != pos and (2 * pos - o[i]) in o]
                    i = max(pairs, key=lambda i: abs(v[i]))
                    K[i] += R // 2
                    K[o.index(int(2 * pos - o[i]))] += R // 2
            else:
                i = max(range(W), key=lambda i: abs(v[i]))
                K[i] += R
        assert sum(K) == 256
        out.append(K)
    return out


# Upscaling kernels m:M: outputs per step B, source advance per step.
UP = [(1, 2, 16), (1, 3, 12), (1, 4, 16), (1, 5, 10), (2, 3, 12), (2, 5, 10), (3, 4, 16), (3, 5, 10),
      (3, 8, 16), (4, 5, 10), (4, 9, 9), (5, 6, 12), (7, 10, 10), (8, 9, 9), (8, 15, 15), (9, 16, 16),
      (10, 11, 11)]
# Downscaling kernels M:m: group G, window start A, window length W.
DOWN = [(1, 2, 8, -5, 12), (1, 3, 4, -8, 17), (1, 4, 4, -10, 22), (1, 5, 4, -13, 27), (2, 3, 8, -3, 8),
        (2, 5, 8, -6, 14), (3, 4, 12, -3, 8), (3, 5, 12, -4, 10), (3, 8, 6, -7, 16), (4, 5, 16, -2, 6),
        (4, 9, 8, -5, 12), (5, 6, 10, -2, 6), (7, 10, 7, -3, 8), (8, 9, 16, -2, 6), (8, 15, 8, -4, 10),
        (9, 16, 9, -4, 10), (10, 11, 10, -2, 6)]

# Rows the sets must reproduce.
assert up_set(1, 2, 0) == [[0, -12, 66, 227, -29, 4], [4, -29, 227, 66, -12, 0]]
assert up_set(1, 3, 1) == [[3, -24, 98, 208, -37, 8], [0, 0, 256, 0, 0, 0], [8, -37, 208, 98, -24, 3]]
assert up_set(3, 4, 1)[1] == [4, -27, 113, 196, -38, 8]
assert up_set(2, 3, 0)[1] == [2, -27, 153, 153, -27, 2]
assert down_set(1, 2, -5, 12, 0)[0] == [0, 2, -6, -15, 33, 114, 114, 33, -15, -6, 2, 0]
assert down_set(1, 3, -8, 17, 1)[0] == [1, 3, 0, -8, -12, 0, 33, 68, 86, 68, 33, 0, -12, -8, 0, 3, 1]
assert down_set(3, 8, -7, 16, 1)[1] == [0, 3, 1, -8, -14, 5, 50, 91, 91, 50, 5, -14, -8, 1, 3, 0]
assert down_set(10, 11, -2, 6, 1)[1] == [-2, -8, 226, 57, -21, 4]
assert down_set(10, 11, -2, 6, 1)[4] == [7, -34, 169, 141, -34, 7]
assert down_set(10, 11, -2, 6, 0)[0] == [-5, 9, 232, 29, -10, 1]
assert down_set(7, 10, -3, 8, 0)[0] == [3, -17, 25, 170, 95, -20, -1, 1]
assert down_set(1, 5, -13, 27, 1)[0] == [1, 2, 1, 0, -3, -6, -8, -6, 0, 11, 24, 38, 48, 52, 48, 38, 24, 11, 0, -6,
                                         -8, -6, -3, 0, 1, 2, 1]


def main():
    print("// Generated by image/resize/gen_filter_tables.py; do not edit.")
    print("// The 8-bit weight sets of the resize filter's dedicated row kernels, per")
    print("// filter code (0: raised-cosine sinc, 1: three-lobe Lanczos) and phase.")
    print("#pragma once")
    print()
    print("#include <cstdint>")
    print()
    print("namespace rfk {")
    print()
    print("// Upscaling m:M, six taps (window from base - 2) per phase.")
    for m, M, B in UP:
        for code in (0, 1):
            s = up_set(m, M, code)
            body = ", ".join("{" + ", ".join(str(x) for x in row) + "}" for row in s)
            print(f"inline constexpr int16_t kUp{m}x{M}f{code}[{M}][6] = {{{body}}};")
    print()
    print("// Downscaling M:m over each kernel's window.")
    for M, m, G, A, W in DOWN:
        for code in (0, 1):
            s = down_set(M, m, A, W, code)
            body = ", ".join("{" + ", ".join(str(x) for x in row) + "}" for row in s)
            print(f"inline constexpr int16_t kDown{M}x{m}f{code}[{M}][{W}] = {{{body}}};")
    print()
    print("} // namespace rfk")


if __name__ == "__main__":
    main()
