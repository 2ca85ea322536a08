// Row and column passes of the separable resamplers, templated on element
// type, channel count and tap count (2, 4 or 6), and the pixel formulas of
// the border frame. A row pass filters one source row into a row buffer of
// the destination's columns; a column pass combines K such rows into one
// destination row. Three arithmetics:
//
//   Q14   8-bit sources, 16-bit weights with 14 fraction bits: a row value is
//         (sum + 128) >> 8 (the pixel times 64, saturated to int16), a
//         destination byte (sum + 2^19) >> 20 saturated to 0..255;
//   Lerp  two taps by fraction in float or double: fma(t, b - a, a) along the
//         row, fma(t, lower - upper, upper) between rows;
//   Fir   four or six float weights: pairs fma(w0, s0, w1 s1) summed
//         ((p01 + p23) + p45).
//
// Integer destinations of the float arithmetics round in the caller's
// rounding mode and saturate (values beyond the type, infinities and NaN
// included: NaN gives the type's minimum).
//
// How another family drives them: warps and remaps along an axis-aligned
// scale call ownResampleBlock (image/resize/engine.h) with tables of their
// own; anything else that needs one filtered row calls Pass<...>::row.
#pragma once

#include "image/frame/roi.h"
#include "image/resize/passes_f32.h"
#include "image/resize/passes_q14.h"

#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>

enum class Arith { Q14, Lerp, Fir };

// Saturating stores of a float or double value into an element.
template <class T, class F>
inline T ownResizeStore(F v)
{
    if constexpr (std::is_floating_point_v<T>) {
        return T(v);
    } else {
        constexpr float lo = std::is_same_v<T, uint8_t> ? 0.0f : std::is_same_v<T, uint16_t> ? 0.0f : -32768.0f;
        constexpr float hi = std::is_same_v<T, uint8_t> ? 255.0f : std::is_same_v<T, uint16_t> ? 65535.0f : 32767.0f;
        // Clamped first so that the conversion cannot overflow; NaN passes
        // the clamps and converts to the indefinite integer, which then
        // saturates to the minimum.
        float f = float(v);
        f = f > hi ? hi : f;
        f = f < lo ? lo : f;
        const int32_t i = _mm_cvtss_si32(_mm_set_ss(f)); // current rounding mode
        return T(i < int32_t(lo) ? int32_t(lo) : i > int32_t(hi) ? int32_t(hi) : i);
    }
}

// Fixed-point sums wrap in 32 bits as the vector multiply-adds do (only
// weights far outside the kernels' range can reach that).
inline int32_t ownWrapMulAdd(int32_t acc, int32_t a, int32_t b)
{
    return int32_t(uint32_t(acc) + uint32_t(a) * uint32_t(b));
}

inline uint8_t ownQ14Byte(int32_t acc)
{
    const int32_t v = int32_t(uint32_t(acc) + (1u << 19)) >> 20;
    return uint8_t(v < 0 ? 0 : v > 255 ? 255 : v);
}

inline int16_t ownQ14Row(int32_t acc)
{
    const int32_t v = int32_t(uint32_t(acc) + 128u) >> 8;
    return int16_t(v < -32768 ? -32768 : v > 32767 ? 32767 : v);
}

template <class T>
inline float ownToFloat(T v)
{
    return float(v);
}

// ---- portable passes ---------------------------------------------------------

template <class T, int C, int K, Arith A, class F = float>
struct Pass {
    using Row = std::conditional_t<A == Arith::Q14, int16_t, F>;
    using W = std::conditional_t<A == Arith::Q14, int16_t, F>;
    static constexpr int kTaps = K, kC = C;
    static constexpr int kFirst = K / 2 - 1; // taps start this many pixels before the index
    static constexpr int kXW = A == Arith::Lerp ? 1 : K;
    static constexpr int kYW = A == Arith::Lerp || (A == Arith::Q14 && K == 2) ? 1 : K;

    // n outputs of source row s: output i reads the pixel idx[i] / C (idx in
    // elements) and its neighbours.
    // ahead: the same columns of a row filtered next (or null), fetched into
    // the cache on the way; it changes no value.
    static void row(const T* __restrict s, int32_t n, const int32_t* __restrict idx, const W* __restrict w,
                    Row* __restrict out, const T* ahead = nullptr)
    {
        int32_t i = 0;
#if defined(__AVX2__)
        if constexpr (A == Arith::Q14 && std::is_same_v<T, uint8_t>)
            i = q14::row<C, K>(s, n, idx, w, out, ahead);
        if constexpr (A == Arith::Fir && std::is_same_v<T, uint8_t> && std::is_same_v<F, float>)
            i = f32::row8u<C, K>(s, n, idx, w, out);
        if constexpr (A == Arith::Lerp && std::is_same_v<T, float> && std::is_same_v<F, float>)
            i = f32::lerpRow<C>(s, n, idx, w, out, ahead);
#endif
        (void)ahead;
        for (; i < n; ++i) {
            const T* p = s + idx[i] - kFirst * C;
            const W* wi = w + int64_t(i) * kXW;
            for (int c = 0; c < C; ++c)
                out[int64_t(i) * C + c] = value(p + c, wi);
        }
    }

    // The row value of one channel from its K taps (C elements apart).
    static Row value(const T* p, const W* w)
    {
        if constexpr (A == Arith::Q14) {
            int32_t acc = 0;
            for (int k = 0; k < K; ++k)
                acc = ownWrapMulAdd(acc, w[k], p[k * C]);
            return ownQ14Row(acc);
        } else if constexpr (A == Arith::Lerp) {
            const F a = F(p[0]), b = F(p[C]);
            return std::fma(w[0], b - a, a);
        } else {
            return fir(p, C, w);
        }
    }

    // Fir sums of K values x[k * stride] with weights w[k], in pairs.
    template <class V>
    static float fir(const V* x, int64_t stride, const float* w)
    {
        const float p01 = std::fma(w[0], float(x[0]), w[1] * float(x[stride]));
        const float p23 = std::fma(w[2], float(x[2 * stride]), w[3] * float(x[3 * stride]));
        if constexpr (K == 4) {
            return p01 + p23;
        } else {
            const float p45 = std::fma(w[4], float(x[4 * stride]), w[5] * float(x[5 * stride]));
            return (p01 + p23) + p45;
        }
    }

    // The K row weights of one destination row from its table entry.
    static void rowWeights(const W* entry, W* w)
    {
        if constexpr (A == Arith::Q14 && K == 2) {
            w[0] = int16_t(16384 - entry[0]);
            w[1] = entry[0];
        } else {
            for (int k = 0; k < kYW; ++k)
                w[k] = entry[k];
        }
    }

    // count elements of destination row d from K row buffers (window order).
    static void col(T* __restrict d, int64_t count, const W* w, const Row* const* r)
    {
        if constexpr (A == Arith::Q14) {
            int64_t e = 0;
#if defined(__AVX2__)
            e = q14::col<K>(d, count, w, r);
#endif
            for (; e < count; ++e) {
                int32_t acc = 0;
                for (int k = 0; k < K; ++k)
                    acc = ownWrapMulAdd(acc, w[k], r[k][e]);
                d[e] = ownQ14Byte(acc);
            }
        } else if constexpr (A == Arith::Lerp) {
            const F t = w[0];
            const Row* __restrict u = r[0];
            const Row* __restrict l = r[1];
            int64_t e = 0;
#if defined(__AVX2__)
            if constexpr (std::is_same_v<F, float>)
                e = f32::lerp<T>(d, count, t, u, l);
#endif
            for (; e < count; ++e)
                d[e] = ownResizeStore<T>(std::fma(t, l[e] - u[e], u[e]));
        } else if constexpr (K == 4) {
            const Row* __restrict r0 = r[0];
            const Row* __restrict r1 = r[1];
            const Row* __restrict r2 = r[2];
            const Row* __restrict r3 = r[3];
            const float w0 = w[0], w1 = w[1], w2 = w[2], w3 = w[3];
            int64_t e = 0;
#if defined(__AVX2__)
            e = f32::fir<T, 4>(d, count, w, r);
#endif
            for (; e < count; ++e) {
                const float v = std::fma(w0, r0[e], w1 * r1[e]) + std::fma(w2, r2[e], w3 * r3[e]);
                d[e] = ownResizeStore<T>(v);
            }
        } else {
            const Row* __restrict r0 = r[0];
            const Row* __restrict r1 = r[1];
            const Row* __restrict r2 = r[2];
            const Row* __restrict r3 = r[3];
            const Row* __restrict r4 = r[4];
            const Row* __restrict r5 = r[5];
            const float w0 = w[0], w1 = w[1], w2 = w[2], w3 = w[3], w4 = w[4], w5 = w[5];
            int64_t e = 0;
#if defined(__AVX2__)
            e = f32::fir<T, 6>(d, count, w, r);
#endif
            for (; e < count; ++e) {
                const float v = (std::fma(w0, r0[e], w1 * r1[e]) + std::fma(w2, r2[e], w3 * r3[e])) +
                                std::fma(w4, r4[e], w5 * r5[e]);
                d[e] = ownResizeStore<T>(v);
            }
        }
    }

    // One frame value: the K by K taps of one channel, rows rp[k] (absolute
    // source rows ry[k]) and element offsets ce[k] within them (absolute
    // columns cx[k]), with the K row weights w (rowWeights) and the column
    // weights of the position.
    static T pixel(const T* const* rp, const int64_t* ry, const int64_t* ce, const int64_t* cx, const W* yw,
                   const W* xw)
    {
        if constexpr (A == Arith::Q14 && K == 2) {
            // The linear frame rounds each row to a byte, then blends them:
            // R(s) = (s + 8192 + bit 14 of s) >> 14.
            const auto r14 = [](int32_t s) { return (s + 8192 + ((s >> 14) & 1)) >> 14; };
            const int32_t h0 = r14(int32_t(rp[0][ce[0]]) * xw[0] + int32_t(rp[0][ce[1]]) * xw[1]);
            const int32_t h1 = r14(int32_t(rp[1][ce[0]]) * xw[0] + int32_t(rp[1][ce[1]]) * xw[1]);
            return T(r14(h0 * 16384 + (h1 - h0) * yw[1]));
        } else if constexpr (A == Arith::Q14) {
            int16_t h[K];
            for (int k = 0; k < K; ++k) {
                int32_t acc = 0;
                for (int m = 0; m < K; ++m)
                    acc = ownWrapMulAdd(acc, xw[m], rp[k][ce[m]]);
                h[k] = ownQ14Row(acc);
            }
            int32_t acc = 0;
            for (int k = 0; k < K; ++k)
                acc = ownWrapMulAdd(acc, yw[k], h[k]);
            return T(ownQ14Byte(acc));
        } else if constexpr (A == Arith::Lerp) {
            // Two rows that are one row: the row's value alone; two columns
            // that are one column: the blend of the two rows' pixels; else
            // the lower row's difference to the upper row's value formed
            // inside one fused step.
            const F t = xw[0], u = yw[0];
            const F a0 = F(rp[0][ce[0]]), b0 = F(rp[0][ce[1]]);
            const F L = std::fma(t, b0 - a0, a0);
            if (ry[0] == ry[1])
                return ownResizeStore<T>(L);
            const F a1 = F(rp[1][ce[0]]);
            if (cx[0] == cx[1])
                return ownResizeStore<T>(std::fma(u, a1 - a0, a0));
            const F b1 = F(rp[1][ce[1]]);
            const F D = std::fma(t, b1 - a1, a1 - L);
            return ownResizeStore<T>(std::fma(u, D, L));
        } else {
            float h[K];
            for (int k = 0; k < K; ++k) {
                float x[K];
                for (int m = 0; m < K; ++m)
                    x[m] = float(rp[k][ce[m]]);
                h[k] = fir(x, 1, xw);
            }
            return ownResizeStore<T>(fir(h, 1, yw));
        }
    }
};
