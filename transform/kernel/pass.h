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

#include <cstdint>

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
template <class V>
struct BlockIO {
    using T = typename V::Elem;
    T* w;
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
    ZYL_FFT_INLINE CV<V> load(int64_t i) const
    {
        CV<V> z;
        V::loadSplit(p + 2 * i, z.re, z.im);
        return z;
    }
    ZYL_FFT_INLINE void store(int64_t i, const CV<V>& z) const { V::storeSplit(p + 2 * i, z.re, z.im); }
};

// Split arrays of real and imaginary parts.
template <class V>
struct SplitIO {
    using T = typename V::Elem;
    T* re;
    T* im;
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
void radixPass(const typename V::Elem* w, Out out, int64_t span, int64_t count, const typename V::Elem* tw)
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

template <class V, int Dir, int G, class Out>
void radixPassRt(int radix, const typename V::Elem* w, Out out, int64_t span, int64_t count, const typename V::Elem* tw)
{
    if (radix == 8)
        radixPass<V, 8, Dir, G>(w, out, span, count, tw);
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

// Stores the R1 vectors z[t] (lanes: W sub-transforms j) so that sub-transform
// j lands at positions base + rev_W(j) * region + t.
template <class V, int R1>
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
        for (int j = 0; j < W; ++j) {
            auto* p = w + 2 * (base + revBits<W>(j) * region + tb * W);
            V::store(p, re[j]);
            V::store(p + W, im[j]);
        }
    }
}

// The first pass with the bit reversal, out of place: group i reads the R1
// rows of W values at b + q n/R1 (b = W rev(i)), transforms every lane, and
// stores lane j's transform as R1 values of the working array, so that
// position c R1 + t holds the R1-point transform of x[rev(c) + q n/R1]: the
// first log2(R1) stages of a decimation in time on bit-reversed input. The
// bit-reversal table holds 2 rev_(order-2)(k) at entry k.
template <class V, int R1, int Dir, class In>
void firstPassGather(In in, typename V::Elem* w, const int32_t* bitrev, int64_t n)
{
    constexpr int W = V::W;
    constexpr int sh = log2c<R1 * W>() - 2;
    const int64_t groups = n / (R1 * W), row = n / R1, region = n / W;
    for (int64_t i = 0; i < groups; ++i) {
        const int64_t b = int64_t(W / 2) * bitrev[i << sh];
        CV<V> z[R1];
        for (int q = 0; q < R1; ++q)
            z[q] = in.load(b + q * row);
        dft<R1, Dir>(z);
        storeTransposed<V, R1>(w, z, R1 * i, region);
    }
}

// The same pass in place on interleaved data: first the units of W values of
// every one of the W regions (n/W values each) are exchanged with their
// partners rev(u) (the middle bits of the index reversed), after which group
// i finds all its rows in the units it writes.
template <class V, int R1, int Dir>
void firstPassInPlace(typename V::Elem* data, const int32_t* bitrev, int64_t n)
{
    using T = typename V::Elem;
    constexpr int W = V::W;
    constexpr int H = R1 / W; // rows per region
    static_assert(H == 1 || H == 2, "the unit exchange serves one or two rows per region");
    const int64_t region = n / W, units = n / (W * W);
    constexpr int sh = 2 * log2c<W>() - 1;
    for (int64_t u = 1; u + 1 < units; ++u) {
        const int64_t p = bitrev[u] >> sh;
        if (u < p)
            for (int e = 0; e < W; ++e) {
                T* a = data + 2 * (e * region + u * W);
                T* b = data + 2 * (e * region + p * W);
                for (int k = 0; k < 2 * W; ++k) {
                    T t = a[k];
                    a[k] = b[k];
                    b[k] = t;
                }
            }
    }
    InterleavedIO<V> io{data};
    const int64_t groups = n / (R1 * W);
    for (int64_t i = 0; i < groups; ++i) {
        CV<V> z[R1];
        for (int e = 0; e < W; ++e)
            for (int h = 0; h < H; ++h)
                z[e * H + h] = io.load(e * region + W * (H * i + h));
        dft<R1, Dir>(z);
        storeTransposed<V, R1>(data, z, R1 * i, region);
    }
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
                CV<V> v = in.load(g0 + s * R1 + h * W);
                re[s] = v.re;
                im[s] = v.im;
            }
            V::transpose(re);
            V::transpose(im);
            for (int r = 0; r < W; ++r)
                z[revBits<R1>(h * W + r)] = {re[r], im[r]};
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
