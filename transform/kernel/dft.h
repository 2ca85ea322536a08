// Small discrete Fourier transforms held in registers: dft<R, Dir> replaces
// the R complex vectors x[0..R-1] by their R-point transform, lane by lane,
// y[k] = sum_j x[j] e^(Dir 2 pi i jk / R), input and output in natural order
// (Dir = -1 forward, +1 inverse). Every butterfly of the engine, in the
// codelets, the first passes and the radix passes, is one of these.
#pragma once

#include "transform/kernel/simd.h"

namespace zylfft {

template <class T>
struct Roots;
template <>
struct Roots<float> {
    static constexpr float r2 = 0.70710677f; // sqrt(1/2)
    static constexpr float c8 = 0.9238795f;  // cos(pi/8)
    static constexpr float s8 = 0.38268343f; // sin(pi/8)
};
template <>
struct Roots<double> {
    static constexpr double r2 = 0.7071067811865476;
    static constexpr double c8 = 0.9238795325112867;
    static constexpr double s8 = 0.3826834323650898;
};

// z e^(Dir i pi/4): the sum or difference of the parts, times sqrt(1/2).
template <int Dir, class V>
ZYL_FFT_INLINE CV<V> rot8(const CV<V>& z, const V& r2)
{
    if constexpr (Dir > 0)
        return {(z.re - z.im) * r2, (z.im + z.re) * r2};
    else
        return {(z.re + z.im) * r2, (z.im - z.re) * r2};
}

// z (c + Dir i s) for a constant root of unity given by cosine and sine.
template <int Dir, class V>
ZYL_FFT_INLINE CV<V> rootMul(const CV<V>& z, const V& c, const V& s)
{
    if constexpr (Dir > 0)
        return cmul(z, c, s);
    else
        return cmulConj(z, c, s);
}

template <int R, int Dir, class V>
struct DftR;

template <int Dir, class V>
struct DftR<1, Dir, V> {
    ZYL_FFT_INLINE static void run(CV<V>*) {}
};

template <int Dir, class V>
struct DftR<2, Dir, V> {
    ZYL_FFT_INLINE static void run(CV<V>* x)
    {
        CV<V> a = x[0] + x[1], b = x[0] - x[1];
        x[0] = a;
        x[1] = b;
    }
};

template <int Dir, class V>
struct DftR<4, Dir, V> {
    ZYL_FFT_INLINE static void run(CV<V>* x)
    {
        CV<V> a = x[0] + x[2], c = x[0] - x[2];
        CV<V> b = x[1] + x[3], d = x[1] - x[3];
        x[0] = a + b;
        x[2] = a - b;
        x[1] = addRot<Dir>(c, d);
        x[3] = subRot<Dir>(c, d);
    }
};

// Radix 2 between x[j] and x[j+4], then the 4-point transforms of the sums
// (even outputs) and of the rotated differences (odd outputs).
template <int Dir, class V>
struct DftR<8, Dir, V> {
    ZYL_FFT_INLINE static void run(CV<V>* x)
    {
        using T = typename V::Elem;
        const V r2 = V::set1(Roots<T>::r2);
        CV<V> s0 = x[0] + x[4], s1 = x[1] + x[5], s2 = x[2] + x[6], s3 = x[3] + x[7];
        CV<V> u0 = x[0] - x[4], u1 = x[1] - x[5], u2 = x[2] - x[6], u3 = x[3] - x[7];
        CV<V> a = s0 + s2, c = s0 - s2, b = s1 + s3, d = s1 - s3;
        x[0] = a + b;
        x[4] = a - b;
        x[2] = addRot<Dir>(c, d);
        x[6] = subRot<Dir>(c, d);
        CV<V> p = addRot<Dir>(u0, u2), q = addRot<Dir>(u1, u3);
        CV<V> pp = subRot<Dir>(u0, u2), qq = subRot<Dir>(u1, u3);
        CV<V> m1 = rot8<Dir>(q, r2), m3 = rot8<Dir>(qq, r2);
        x[1] = p + m1;
        x[5] = p - m1;
        x[3] = addRot<Dir>(pp, m3);
        x[7] = subRot<Dir>(pp, m3);
    }
};

// 4 x 4: 4-point transforms over x[n + 4m], the factors e^(Dir 2 pi i nk/16),
// and 4-point transforms over n.
template <int Dir, class V>
struct DftR<16, Dir, V> {
    ZYL_FFT_INLINE static void run(CV<V>* x)
    {
        using T = typename V::Elem;
        const V r2 = V::set1(Roots<T>::r2), c8 = V::set1(Roots<T>::c8), s8 = V::set1(Roots<T>::s8);
        const V nc8 = V::set1(-Roots<T>::c8), ns8 = V::set1(-Roots<T>::s8);
        CV<V> a[4][4]; // a[k][n]
        // (Unrolled: the branches on k below then fold, and a[][] stays in
        // registers instead of the stack.)
        #pragma GCC unroll 4
        for (int n = 0; n < 4; ++n) {
            CV<V> g[4] = {x[n], x[n + 4], x[n + 8], x[n + 12]};
            DftR<4, Dir, V>::run(g);
            #pragma GCC unroll 4
            for (int k = 0; k < 4; ++k)
                a[k][n] = g[k];
        }
        // The factor of a[k][n] is w^(nk), w = e^(Dir 2 pi i/16): w^2 is an
        // eighth turn, w^4 a quarter turn, w^6 = i w^2 and w^9 = -w; the
        // quarter turns are folded into the sums below.
        a[1][1] = rootMul<Dir>(a[1][1], c8, s8);
        a[1][2] = rot8<Dir>(a[1][2], r2);
        a[1][3] = rootMul<Dir>(a[1][3], s8, c8);
        a[2][1] = rot8<Dir>(a[2][1], r2);
        a[2][3] = rot8<Dir>(a[2][3], r2);
        a[3][1] = rootMul<Dir>(a[3][1], s8, c8);
        a[3][2] = rot8<Dir>(a[3][2], r2);
        a[3][3] = rootMul<Dir>(a[3][3], nc8, ns8);
        #pragma GCC unroll 4
        for (int k = 0; k < 4; ++k) {
            const CV<V>&b0 = a[k][0], &b1 = a[k][1], &b2 = a[k][2], &b3 = a[k][3];
            CV<V> s, d, t, e;
            if (k >= 2) { // b2 carries a quarter turn
                s = addRot<Dir>(b0, b2);
                d = subRot<Dir>(b0, b2);
            } else {
                s = b0 + b2;
                d = b0 - b2;
            }
            if (k == 2) { // and b3 here
                t = addRot<Dir>(b1, b3);
                e = subRot<Dir>(b1, b3);
            } else {
                t = b1 + b3;
                e = b1 - b3;
            }
            x[k] = s + t;
            x[k + 8] = s - t;
            x[k + 4] = addRot<Dir>(d, e);
            x[k + 12] = subRot<Dir>(d, e);
        }
    }
};

template <int R, int Dir, class V>
ZYL_FFT_INLINE void dft(CV<V>* x)
{
    DftR<R, Dir, V>::run(x);
}

} // namespace zylfft
