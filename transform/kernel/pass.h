// The passes every power-of-two kernel is made of, over the working layout
// of W-value blocks: W real parts followed by the W imaginary parts of W
// consecutive values, so value p (a multiple of W) starts at element 2p of
// the array and every operation of a pass is lane by lane.
//
// A pass of radix R and span s combines, in every group of R s values, the R
// sub-transforms of length s stored at places 0, s, 2s, ... (decimation in
// time: the sub-transform of natural index r at place rev_R(r)) into one of
// length R s in natural order. The stored twiddle of factor r at position j
// is the forward factor e^(-2 pi i rj/(R s)), as (cos, -sin); the inverse
// passes multiply by its conjugate.
//
// Twiddle tables hold, per group of G consecutive positions and per factor
// r = 1 .. R-1, G cosines then G negated sines; a vector of W <= G positions
// reads its part of a group.
#pragma once

#include "transform/kernel/dft.h"
#include "transform/kernel/roots.h"

#include <cstdint>
#include <type_traits>

namespace zylfft {

template <int R>
constexpr int log2c()
{
    int b = 0;
    while ((1 << b) < R)
        ++b;
    return b;
}

// Reversal of the low log2(R) bits of v.
template <int R>
constexpr int revBits(int v)
{
    int r = 0;
    for (int b = 1; b < R; b <<= 1, v >>= 1)
        r = (r << 1) | (v & 1);
    return r;
}

// ---- where data come from and go to ------------------------------------------------

// The working layout.
// Each adaptor also reads W values with the lanes in any order it likes
// (loadAnyOrder), lane l then holding value lane(l); the first passes use
// it, since their lanes are independent until the transpose.
template <class V>
struct BlockIO {
    using T = typename V::Elem;
    T* w;
    static constexpr int lane(int l) { return l; }
    ZYL_FFT_INLINE CV<V> loadAnyOrder(int64_t p) const { return load(p); }
    ZYL_FFT_INLINE CV<V> load(int64_t p) const { return {V::load(w + 2 * p), V::load(w + 2 * p + V::W)}; }
    ZYL_FFT_INLINE void store(int64_t p, const CV<V>& z) const
    {
        V::store(w + 2 * p, z.re);
        V::store(w + 2 * p + V::W, z.im);
    }
};

// Interleaved complex values.
template <class V>
struct InterleavedIO {
    using T = typename V::Elem;
    T* p;
    static constexpr int lane(int l) { return V::lane(l); }
    ZYL_FFT_INLINE CV<V> loadAnyOrder(int64_t i) const
    {
        CV<V> z;
        V::loadSplitAnyOrder(p + 2 * i, z.re, z.im);
        return z;
    }
    ZYL_FFT_INLINE CV<V> load(int64_t i) const
    {
        CV<V> z;
        V::loadSplit(p + 2 * i, z.re, z.im);
        return z;
    }
    ZYL_FFT_INLINE void store(int64_t i, const CV<V>& z) const { V::storeSplit(p + 2 * i, z.re, z.im); }
};

// Interleaved complex values written from vectors whose lane l holds value
// V::lane(l) (the order loadSplitAnyOrder gives): the cheaper store.
template <class V>
struct InterleavedLanesIO {
    using T = typename V::Elem;
    T* p;
    ZYL_FFT_INLINE void store(int64_t i, const CV<V>& z) const { V::storeSplitLanes(p + 2 * i, z.re, z.im); }
};

// Split arrays of real and imaginary parts.
template <class V>
struct SplitIO {
    using T = typename V::Elem;
    T* re;
    T* im;
    static constexpr int lane(int l) { return l; }
    ZYL_FFT_INLINE CV<V> loadAnyOrder(int64_t i) const { return load(i); }
    ZYL_FFT_INLINE CV<V> load(int64_t i) const { return {V::load(re + i), V::load(im + i)}; }
    ZYL_FFT_INLINE void store(int64_t i, const CV<V>& z) const
    {
        V::store(re + i, z.re);
        V::store(im + i, z.im);
    }
};

// ---- radix passes -------------------------------------------------------------------

template <class T, int G>
ZYL_FFT_INLINE const T* twiddleAt(const T* tw, int64_t j, int r, int R)
{
    return tw + (j / G) * (R - 1) * 2 * G + (r - 1) * 2 * G + j % G;
}

// One pass of radix R and span s over count groups of R s values, reading
// the working layout at w and writing through out (the same array for the
// passes in place, the destination for a last pass).
template <class V, int R, int Dir, int G, class Out>
ZYL_FFT_INLINE void radixPassInline(const typename V::Elem* w, Out out, int64_t span, int64_t count,
                                    const typename V::Elem* tw)
{
    constexpr int W = V::W;
    for (int64_t j = 0; j < span; j += W) {
        V c[R], t[R];
        for (int r = 1; r < R; ++r) {
            const auto* p = twiddleAt<typename V::Elem, G>(tw, j, r, R);
            c[r] = V::load(p);
            t[r] = V::load(p + G);
        }
        for (int64_t g = 0; g < count; ++g) {
            const int64_t base = g * R * span + j;
            CV<V> z[R];
            for (int r = 0; r < R; ++r) {
                const auto* p = w + 2 * (base + revBits<R>(r) * span);
                z[r] = {V::load(p), V::load(p + W)};
                if (r)
                    z[r] = twiddle<Dir>(z[r], c[r], t[r]);
            }
            dft<R, Dir>(z);
            for (int k = 0; k < R; ++k)
                out.store(base + k * span, z[k]);
        }
    }
}

template <class V, int R, int Dir, int G, class Out>
void radixPass(const typename V::Elem* w, Out out, int64_t span, int64_t count, const typename V::Elem* tw)
{
    radixPassInline<V, R, Dir, G>(w, out, span, count, tw);
}

// Radix 8 written out: sixteen vectors of data already fill the sixteen
// registers of the 256-bit set, so the twiddles are read from the table as
// they are needed, the pairs (n, n+4), which sit next to each other, are
// combined as they are read, and the even outputs are written before the odd
// ones are formed.
template <class V, int Dir, int G, class Out>
void radixPass8(const typename V::Elem* w, Out out, int64_t span, int64_t count, const typename V::Elem* tw)
{
    using T = typename V::Elem;
    constexpr int W = V::W;
    const V r2 = V::set1(Roots<T>::r2);
    const int64_t st = 2 * span;
    for (int64_t j = 0; j < span; j += W) {
        const T* q = twiddleAt<T, G>(tw, j, 1, 8);
        for (int64_t g = 0; g < count; ++g) {
            const int64_t base = g * 8 * span + j;
            const T* p = w + 2 * base;
            auto leg = [&](int place, int r) {
                CV<V> z{V::load(p + place * st), V::load(p + place * st + W)};
                if (r)
                    z = twiddle<Dir>(z, V::load(q + (r - 1) * 2 * G), V::load(q + (r - 1) * 2 * G + G));
                return z;
            };
            CV<V> x0 = leg(0, 0), x4 = leg(1, 4);
            CV<V> s0 = x0 + x4, u0 = x0 - x4;
            CV<V> x2 = leg(2, 2), x6 = leg(3, 6);
            CV<V> s2 = x2 + x6, u2 = x2 - x6;
            CV<V> x1 = leg(4, 1), x5 = leg(5, 5);
            CV<V> s1 = x1 + x5, u1 = x1 - x5;
            CV<V> x3 = leg(6, 3), x7 = leg(7, 7);
            CV<V> s3 = x3 + x7, u3 = x3 - x7;
            CV<V> a = s0 + s2, c = s0 - s2, b = s1 + s3, d = s1 - s3;
            out.store(base, a + b);
            out.store(base + 4 * span, a - b);
            out.store(base + 2 * span, addRot<Dir>(c, d));
            out.store(base + 6 * span, subRot<Dir>(c, d));
            CV<V> e = addRot<Dir>(u0, u2), f = rot8<Dir>(addRot<Dir>(u1, u3), r2);
            out.store(base + span, e + f);
            out.store(base + 5 * span, e - f);
            CV<V> h = subRot<Dir>(u0, u2), k = rot8<Dir>(subRot<Dir>(u1, u3), r2);
            out.store(base + 3 * span, addRot<Dir>(h, k));
            out.store(base + 7 * span, subRot<Dir>(h, k));
        }
    }
}

template <class V, int Dir, int G, class Out>
void radixPassRt(int radix, const typename V::Elem* w, Out out, int64_t span, int64_t count, const typename V::Elem* tw)
{
    if (radix == 8)
        radixPass8<V, Dir, G>(w, out, span, count, tw);
    else if (radix == 4)
        radixPass<V, 4, Dir, G>(w, out, span, count, tw);
    else
        radixPass<V, 2, Dir, G>(w, out, span, count, tw);
}

// The last radix-4 pass of a column stage (one group of 4 L values), whose
// table keeps only T1 and T2 for the first L/2 positions: the legs at L and
// 3L take T2, the sum and the difference of the legs at 2L and 3L take T1;
// the positions L/2 .. L-1 reuse the entries of p - L/2 turned by a quarter
// (T2) and an eighth (T1) of a turn, applied to the products.
template <class V, int Dir, int G, class Out>
void compactPass4(const typename V::Elem* w, Out out, int64_t span, const typename V::Elem* tw)
{
    using T = typename V::Elem;
    constexpr int W = V::W;
    const V r2 = V::set1(Roots<T>::r2);
    const int64_t half = span / 2;
    for (int64_t j = 0; j < half; j += W) {
        const T* pa = twiddleAt<T, G>(tw, j, 1, 3);
        const T* pb = twiddleAt<T, G>(tw, j, 2, 3);
        const V ac = V::load(pa), at = V::load(pa + G), bc = V::load(pb), bt = V::load(pb + G);
        for (int h = 0; h < 2; ++h) {
            const int64_t p = j + h * half;
            const T* q = w + 2 * p;
            CV<V> b0 = {V::load(q), V::load(q + W)};
            CV<V> b1 = {V::load(q + 2 * span), V::load(q + 2 * span + W)};
            CV<V> b2 = {V::load(q + 4 * span), V::load(q + 4 * span + W)};
            CV<V> b3 = {V::load(q + 6 * span), V::load(q + 6 * span + W)};
            CV<V> t1 = twiddle<Dir>(b1, bc, bt), t3 = twiddle<Dir>(b3, bc, bt);
            CV<V> s, d, u, e;
            if (h == 0) {
                s = b0 + t1;
                d = b0 - t1;
                u = b2 + t3;
                e = b2 - t3;
                u = twiddle<Dir>(u, ac, at);
                e = twiddle<Dir>(e, ac, at);
            } else {
                s = addRot<Dir>(b0, t1);
                d = subRot<Dir>(b0, t1);
                u = addRot<Dir>(b2, t3);
                e = subRot<Dir>(b2, t3);
                u = rot8<Dir>(twiddle<Dir>(u, ac, at), r2);
                e = rot8<Dir>(twiddle<Dir>(e, ac, at), r2);
            }
            out.store(p, s + u);
            out.store(p + 2 * span, s - u);
            out.store(p + span, addRot<Dir>(d, e));
            out.store(p + 3 * span, subRot<Dir>(d, e));
        }
    }
}

// ---- first passes ----------------------------------------------------------------------

// Stores the R1 vectors z[t] (lane l: sub-transform j = lane(l)) so that
// sub-transform j lands at positions base + rev_W(j) * region + t.
template <class V, int R1, class Lanes>
ZYL_FFT_INLINE void storeTransposed(typename V::Elem* w, CV<V>* z, int64_t base, int64_t region)
{
    constexpr int W = V::W;
    for (int tb = 0; tb < R1 / W; ++tb) {
        V re[W], im[W];
        for (int r = 0; r < W; ++r) {
            re[r] = z[tb * W + r].re;
            im[r] = z[tb * W + r].im;
        }
        V::transpose(re);
        V::transpose(im);
        for (int l = 0; l < W; ++l) {
            auto* p = w + 2 * (base + revBits<W>(Lanes::lane(l)) * region + tb * W);
            V::store(p, re[l]);
            V::store(p + W, im[l]);
        }
    }
}

// The 16-point transform of the first passes, lane by lane, in two staged
// rounds of 4-point transforms through a small buffer: sixteen complex
// vectors are twice what the register file holds, and staging them in a
// fixed order spills far less than leaving it to the compiler. row(q)
// returns input row q; the output rows t land in y (real parts of row t at
// y + t W, imaginary parts at y + (16 + t) W).
template <class V, int Dir, class Row>
ZYL_FFT_INLINE void dft16Staged(Row row, typename V::Elem* y)
{
    using T = typename V::Elem;
    constexpr int W = V::W;
    const V r2 = V::set1(Roots<T>::r2), c8 = V::set1(Roots<T>::c8), s8 = V::set1(Roots<T>::s8);
    const V nc8 = V::set1(-Roots<T>::c8), ns8 = V::set1(-Roots<T>::s8);
    alignas(64) T a[16 * 2 * W]; // a[k][n]
    for (int n = 0; n < 4; ++n) {
        CV<V> g[4] = {row(n), row(n + 4), row(n + 8), row(n + 12)};
        dft<4, Dir>(g);
        // The factors w^(nk), w = e^(Dir 2 pi i/16), as in DftR<16>; the
        // quarter turns of n = 2 and of (n, k) = (3, 2) are folded below.
        if (n == 1) {
            g[1] = rootMul<Dir>(g[1], c8, s8);
            g[2] = rot8<Dir>(g[2], r2);
            g[3] = rootMul<Dir>(g[3], s8, c8);
        } else if (n == 2) {
            g[1] = rot8<Dir>(g[1], r2);
            g[3] = rot8<Dir>(g[3], r2);
        } else if (n == 3) {
            g[1] = rootMul<Dir>(g[1], s8, c8);
            g[2] = rot8<Dir>(g[2], r2);
            g[3] = rootMul<Dir>(g[3], nc8, ns8);
        }
        for (int k = 0; k < 4; ++k) {
            V::store(a + (4 * k + n) * 2 * W, g[k].re);
            V::store(a + (4 * k + n) * 2 * W + W, g[k].im);
        }
    }
    auto at = [&](int k, int n) {
        return CV<V>{V::load(a + (4 * k + n) * 2 * W), V::load(a + (4 * k + n) * 2 * W + W)};
    };
    for (int k = 0; k < 4; ++k) {
        const CV<V> b0 = at(k, 0), b1 = at(k, 1), b2 = at(k, 2), b3 = at(k, 3);
        CV<V> s, d, t, e;
        if (k >= 2) {
            s = addRot<Dir>(b0, b2);
            d = subRot<Dir>(b0, b2);
        } else {
            s = b0 + b2;
            d = b0 - b2;
        }
        if (k == 2) {
            t = addRot<Dir>(b1, b3);
            e = subRot<Dir>(b1, b3);
        } else {
            t = b1 + b3;
            e = b1 - b3;
        }
        const CV<V> out[4] = {s + t, addRot<Dir>(d, e), s - t, subRot<Dir>(d, e)};
        for (int m = 0; m < 4; ++m) {
            V::store(y + (k + 4 * m) * W, out[m].re);
            V::store(y + (16 + k + 4 * m) * W, out[m].im);
        }
    }
}

// The 8-point transform of the first passes the same way: the pairs
// (n, n+4) are combined as they are read, the rotated differences wait in a
// buffer while the sums are transformed, and the outputs rows t land in y
// (real parts of row t at y + t W, imaginary parts at y + (8 + t) W).
template <class V, int Dir, class Row>
ZYL_FFT_INLINE void dft8Staged(Row row, typename V::Elem* y)
{
    using T = typename V::Elem;
    constexpr int W = V::W;
    const V r2 = V::set1(Roots<T>::r2);
    alignas(64) T u[8 * W];
    CV<V> s[4];
    for (int n = 0; n < 4; ++n) {
        const CV<V> a = row(n), b = row(n + 4);
        s[n] = a + b;
        CV<V> d = a - b;
        if (n == 1)
            d = rot8<Dir>(d, r2);
        else if (n == 3)
            d = rot8<Dir>(d, r2); // with the quarter turn folded below
        V::store(u + 2 * n * W, d.re);
        V::store(u + (2 * n + 1) * W, d.im);
    }
    auto put = [&](int t, const CV<V>& z) {
        V::store(y + t * W, z.re);
        V::store(y + (8 + t) * W, z.im);
    };
    {
        const CV<V> a = s[0] + s[2], c = s[0] - s[2], b = s[1] + s[3], d = s[1] - s[3];
        put(0, a + b);
        put(4, a - b);
        put(2, addRot<Dir>(c, d));
        put(6, subRot<Dir>(c, d));
    }
    auto ld = [&](int n) { return CV<V>{V::load(u + 2 * n * W), V::load(u + (2 * n + 1) * W)}; };
    // The odd outputs: the 4-point transform of u_n w^n, w^2 = i and w^3 =
    // i w (u_2, u_3 carry their quarter turns into the sums).
    const CV<V> u0 = ld(0), u1 = ld(1), u2 = ld(2), u3 = ld(3);
    const CV<V> a = addRot<Dir>(u0, u2), c = subRot<Dir>(u0, u2);
    const CV<V> b = addRot<Dir>(u1, u3), d = subRot<Dir>(u1, u3);
    put(1, a + b);
    put(5, a - b);
    put(3, addRot<Dir>(c, d));
    put(7, subRot<Dir>(c, d));
}

// Stores the R1 rows of y (lane l: sub-transform j = lane(l)) transposed,
// so that sub-transform j lands at positions base + rev_W(j) * region + t.
template <class V, int R1, class Lanes, class OutLanes = NaturalLanes>
ZYL_FFT_INLINE void storeTransposedRows(typename V::Elem* w, const typename V::Elem* y, int64_t base,
                                        int64_t region)
{
    constexpr int W = V::W;
    for (int part = 0; part < 2; ++part)
        for (int tb = 0; tb < R1 / W; ++tb) {
            V v[W];
            for (int r = 0; r < W; ++r)
                v[r] = V::load(y + (R1 * part + tb * W + OutLanes::lane(r)) * W);
            V::transpose(v);
            for (int l = 0; l < W; ++l)
                V::store(w + 2 * (base + revBits<W>(Lanes::lane(l)) * region + tb * W) + part * W, v[l]);
        }
}

// Stores the 16 rows of y (lane l: sub-transform j = lane(l)) transposed,
// so that sub-transform j lands at positions base + rev_W(j) * region + t;
// slot l of each block of W positions holds the position OutLanes::lane(l).
template <class V, class Lanes, class OutLanes = NaturalLanes>
ZYL_FFT_INLINE void storeTransposed16(typename V::Elem* w, const typename V::Elem* y, int64_t base, int64_t region)
{
    constexpr int W = V::W;
    for (int part = 0; part < 2; ++part)
        for (int tb = 0; tb < 16 / W; ++tb) {
            V v[W];
            for (int r = 0; r < W; ++r)
                v[r] = V::load(y + (16 * part + tb * W + OutLanes::lane(r)) * W);
            V::transpose(v);
            for (int l = 0; l < W; ++l)
                V::store(w + 2 * (base + revBits<W>(Lanes::lane(l)) * region + tb * W) + part * W, v[l]);
        }
}

// The first pass with the bit reversal, out of place: group i reads the R1
// rows of W values at b + q n/R1 (b = W rev(i)), transforms every lane, and
// stores lane j's transform as R1 values of the working array, so that
// position c R1 + t holds the R1-point transform of x[rev(c) + q n/R1]: the
// first log2(R1) stages of a decimation in time on bit-reversed input. The
// bit-reversal table holds 2 rev_(order-2)(k) at entry k.
// (OutLanes: the order of the positions in each block of W values of w, as
// in storeTransposed16; the radix-16 and radix-8 forms only.)
template <class V, int R1, int Dir, class In, class OutLanes = NaturalLanes>
ZYL_FFT_INLINE void firstPassGatherInline(In in, typename V::Elem* w, const int32_t* bitrev, int64_t n, int64_t i0,
                                          int64_t i1)
{
    constexpr int W = V::W;
    constexpr int sh = log2c<R1 * W>() - 2;
    const int64_t row = n / R1, region = n / W;
    for (int64_t i = i0; i < i1; ++i) {
        const int64_t b = int64_t(W / 2) * bitrev[i << sh];
        if constexpr (R1 == 16) {
            alignas(64) typename V::Elem y[32 * W];
            dft16Staged<V, Dir>([&](int q) { return in.loadAnyOrder(b + q * row); }, y);
            storeTransposed16<V, In, OutLanes>(w, y, R1 * i, region);
        } else if constexpr (R1 == 8) {
            alignas(64) typename V::Elem y[16 * W];
            dft8Staged<V, Dir>([&](int q) { return in.loadAnyOrder(b + q * row); }, y);
            storeTransposedRows<V, 8, In, OutLanes>(w, y, R1 * i, region);
        } else {
            static_assert(std::is_same_v<OutLanes, NaturalLanes>);
            CV<V> z[R1];
            for (int q = 0; q < R1; ++q)
                z[q] = in.loadAnyOrder(b + q * row);
            dft<R1, Dir>(z);
            storeTransposed<V, R1, In>(w, z, R1 * i, region);
        }
    }
}

template <class V, int R1, int Dir, class In>
void firstPassGather(In in, typename V::Elem* w, const int32_t* bitrev, int64_t n, int64_t i0, int64_t i1)
{
    firstPassGatherInline<V, R1, Dir>(in, w, bitrev, n, i0, i1);
}

template <class V, int R1, int Dir, class In>
void firstPassGather(In in, typename V::Elem* w, const int32_t* bitrev, int64_t n)
{
    firstPassGather<V, R1, Dir>(in, w, bitrev, n, 0, n / (R1 * V::W));
}

// The first pass of a row whose values are already in bit-reversed order:
// every R1 consecutive values form one sub-transform (natural index q at
// place rev(q)); W of them are transposed into the lanes, transformed, and
// transposed back into the working layout at the same places.
template <class V, int R1, int Dir, class In>
void firstPassRows(In in, typename V::Elem* w, int64_t len)
{
    constexpr int W = V::W;
    static_assert(R1 % W == 0, "whole vectors per sub-transform");
    for (int64_t g0 = 0; g0 < len; g0 += R1 * W) {
        CV<V> z[R1];
        for (int h = 0; h < R1 / W; ++h) {
            V re[W], im[W];
            for (int s = 0; s < W; ++s) {
                CV<V> v = in.loadAnyOrder(g0 + s * R1 + h * W);
                re[s] = v.re;
                im[s] = v.im;
            }
            V::transpose(re);
            V::transpose(im);
            for (int r = 0; r < W; ++r)
                z[revBits<R1>(h * W + In::lane(r))] = {re[r], im[r]};
        }
        dft<R1, Dir>(z);
        for (int tb = 0; tb < R1 / W; ++tb) {
            V re[W], im[W];
            for (int r = 0; r < W; ++r) {
                re[r] = z[tb * W + r].re;
                im[r] = z[tb * W + r].im;
            }
            V::transpose(re);
            V::transpose(im);
            for (int s = 0; s < W; ++s) {
                auto* p = w + 2 * (g0 + s * R1 + tb * W);
                V::store(p, re[s]);
                V::store(p + W, im[s]);
            }
        }
    }
}

} // namespace zylfft
