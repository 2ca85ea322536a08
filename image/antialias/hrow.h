// Horizontal taps of the antialiasing interior. Three and four channels: the
// channels of a source pixel in the lanes of one vector, the tap's weight
// broadcast, four destination pixels side by side. One channel: eight
// destination pixels in the lanes. Each lane is the scalar sum of its
// channel, from 0 in tap order, a product then a sum per tap, so the bits
// are those of the portable loop. The vertical taps of the interior's rows
// likewise, eight elements in the lanes.
#pragma once

#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#if defined(__AVX2__)
#include "image/convert/rows.h"
#include "image/filter/engine/tap_store.h"
#include "image/transform/transpose8.h"

#include <immintrin.h>
#endif

namespace ownaa {

#if defined(__AVX2__)
// Four elements from p as floats (exact: every source value fits a float).
template <class T>
inline __m128 load4(const T* p)
{
    if constexpr (std::is_same_v<T, uint8_t>) {
        int32_t v;
        std::memcpy(&v, p, 4);
        return _mm_cvtepi32_ps(_mm_cvtepu8_epi32(_mm_cvtsi32_si128(v)));
    } else if constexpr (std::is_same_v<T, uint16_t>) {
        return _mm_cvtepi32_ps(_mm_cvtepu16_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p))));
    } else if constexpr (std::is_same_v<T, int16_t>) {
        return _mm_cvtepi32_ps(_mm_cvtepi16_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p))));
    } else {
        return _mm_loadu_ps(p);
    }
}

#endif

// One channel, filters of eight taps or more: eight destination pixels at a
// time. Per group of eight taps each pixel's products (weight times sample,
// as the portable loop forms them) in a vector, the eight vectors transposed
// so that each holds one tap of the eight pixels, then added in tap order.
// A last group of fewer than eight taps is read as the eight (or, for up to
// four, the four) that end at the last tap, so no read passes a pixel's
// taps. Returns how many pixels it did; the caller does the rest.
template <class T>
inline int64_t hrowVector1(const T* row, const int32_t* xa, const float* xw, int64_t count, int rx, int xt, float* out)
{
    int64_t j = 0;
#if defined(__AVX2__)
    if constexpr (!std::is_same_v<T, double>) {
        if (xt < 8)
            return 0;
        // The last group: full (r = 0), eight taps ending at the last with
        // the first 8 - r kept out, or four with the first 4 - r kept out.
        // A kept-out product is +0, which leaves a sum unchanged (a sum
        // from +0 is never -0).
        const int full = xt / 8 * 8, r = xt - full;
        const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
        const __m256 keep8 = _mm256_castsi256_ps(_mm256_cmpgt_epi32(lane, _mm256_set1_epi32(7 - r)));
        const __m128 keep4 = _mm_castsi128_ps(_mm_cmpgt_epi32(_mm256_castsi256_si128(lane), _mm_set1_epi32(3 - r)));
        for (; j + 8 <= count; j += 8) {
            const T* b[8];
            const float* w[8];
            for (int q = 0; q < 8; ++q) {
                b[q] = row + (int64_t(xa[j + q]) - rx + 1);
                w[q] = xw + (j + q) * xt;
            }
            __m256 h = _mm256_setzero_ps();
            __m256 p[8];
            for (int k = 0; k < full; k += 8) {
                for (int q = 0; q < 8; ++q)
                    p[q] = _mm256_mul_ps(_mm256_loadu_ps(w[q] + k), ownLoad8f(b[q] + k));
                owniTranspose8x8_32f(p);
                for (int t = 0; t < 8; ++t)
                    h = _mm256_add_ps(h, p[t]);
            }
            if (r > 4) {
                const int k0 = xt - 8;
                for (int q = 0; q < 8; ++q)
                    p[q] = _mm256_and_ps(_mm256_mul_ps(_mm256_loadu_ps(w[q] + k0), ownLoad8f(b[q] + k0)), keep8);
                owniTranspose8x8_32f(p);
                for (int t = 0; t < 8; ++t)
                    h = _mm256_add_ps(h, p[t]);
            } else if (r > 0) {
                // Four taps: pixels q and q + 4 share a vector, its lanes
                // transposed within each half.
                const int k0 = xt - 4;
                for (int q = 0; q < 4; ++q) {
                    const __m128 lo = _mm_mul_ps(_mm_loadu_ps(w[q] + k0), load4(b[q] + k0));
                    const __m128 hi = _mm_mul_ps(_mm_loadu_ps(w[q + 4] + k0), load4(b[q + 4] + k0));
                    p[q] = _mm256_insertf128_ps(_mm256_castps128_ps256(_mm_and_ps(lo, keep4)), _mm_and_ps(hi, keep4), 1);
                }
                const __m256 t0 = _mm256_unpacklo_ps(p[0], p[1]), t1 = _mm256_unpackhi_ps(p[0], p[1]);
                const __m256 t2 = _mm256_unpacklo_ps(p[2], p[3]), t3 = _mm256_unpackhi_ps(p[2], p[3]);
                h = _mm256_add_ps(h, _mm256_shuffle_ps(t0, t2, 0x44));
                h = _mm256_add_ps(h, _mm256_shuffle_ps(t0, t2, 0xEE));
                h = _mm256_add_ps(h, _mm256_shuffle_ps(t1, t3, 0x44));
                h = _mm256_add_ps(h, _mm256_shuffle_ps(t1, t3, 0xEE));
            }
            _mm256_storeu_ps(out + j, h);
        }
    }
#else
    (void)row, (void)xa, (void)xw, (void)count, (void)rx, (void)xt, (void)out;
#endif
    return j;
}

#ifdef ZYL_TAP_VECTORS
// Eight computed values as the element type: rounded by the rounding mode
// in force and saturated, as store() does (integer types' sums are finite).
template <class T>
inline void store8(T* d, __m256 v)
{
    if constexpr (std::is_same_v<T, float>) {
        _mm256_storeu_ps(d, v);
    } else {
        constexpr float lo = float(std::numeric_limits<T>::min()), hi = float(std::numeric_limits<T>::max());
        ownTapPack8<T>(_mm256_cvtps_epi32(_mm256_min_ps(_mm256_max_ps(v, _mm256_set1_ps(lo)), _mm256_set1_ps(hi))), d);
    }
}
#endif

// The vertical taps of one destination row: elements 0, 1, ... of the
// filtered rows rows[0 .. taps-1] as a fused multiply-add chain from 0 in
// tap order, stored as the element type, eight elements a vector, two
// vectors a step. Returns how many elements it did; the caller does the rest.
template <class T>
inline int64_t vrowVector(const float* const* rows, const float* wy, int taps, int64_t n, T* d)
{
    int64_t e = 0;
#ifdef ZYL_TAP_VECTORS
    if constexpr (!std::is_same_v<T, double>) {
        for (; e + 16 <= n; e += 16) {
            __m256 u = _mm256_setzero_ps(), v = u;
            for (int t = 0; t < taps; ++t) {
                const __m256 w = _mm256_set1_ps(wy[t]);
                u = _mm256_fmadd_ps(w, _mm256_loadu_ps(rows[t] + e), u);
                v = _mm256_fmadd_ps(w, _mm256_loadu_ps(rows[t] + e + 8), v);
            }
            store8<T>(d + e, u);
            store8<T>(d + e + 8, v);
        }
        for (; e + 8 <= n; e += 8) {
            __m256 u = _mm256_setzero_ps();
            for (int t = 0; t < taps; ++t)
                u = _mm256_fmadd_ps(_mm256_set1_ps(wy[t]), _mm256_loadu_ps(rows[t] + e), u);
            store8<T>(d + e, u);
        }
    }
#else
    (void)rows, (void)wy, (void)taps, (void)n, (void)d;
#endif
    return e;
}

// Filters destination pixels 0, 1, ... of one source row (row: source
// column 0; xa, xw: the pixels' source indices and weights) into out, C
// floats a pixel, and returns how many it did; the caller does the rest.
// With three channels a pixel's load reads one element past its last tap,
// so a pixel is taken only while that element is a column below colEnd, the
// end of the columns the row's pixels read anyway.
template <class T, int C>
inline int64_t hrowVector(const T* row, const int32_t* xa, const float* xw, int64_t count, int rx, int xt,
                          int64_t colEnd, float* out)
{
    int64_t j = 0;
#if defined(__AVX2__)
    if constexpr ((C == 3 || C == 4) && !std::is_same_v<T, double>) {
        for (; j + 4 <= count; j += 4) {
            const T* b[4];
            const float* w[4];
            int64_t last = 0;
            for (int q = 0; q < 4; ++q) {
                const int64_t c0 = int64_t(xa[j + q]) - rx + 1;
                last = c0 > last ? c0 : last;
                b[q] = row + c0 * C;
                w[q] = xw + (j + q) * xt;
            }
            if (C == 3 && last + xt >= colEnd)
                break;
            __m128 h0 = _mm_setzero_ps(), h1 = h0, h2 = h0, h3 = h0;
            for (int k = 0; k < xt; ++k) {
                h0 = _mm_add_ps(h0, _mm_mul_ps(_mm_set1_ps(w[0][k]), load4(b[0] + k * C)));
                h1 = _mm_add_ps(h1, _mm_mul_ps(_mm_set1_ps(w[1][k]), load4(b[1] + k * C)));
                h2 = _mm_add_ps(h2, _mm_mul_ps(_mm_set1_ps(w[2][k]), load4(b[2] + k * C)));
                h3 = _mm_add_ps(h3, _mm_mul_ps(_mm_set1_ps(w[3][k]), load4(b[3] + k * C)));
            }
            float* o = out + j * C;
            if constexpr (C == 4) {
                _mm_storeu_ps(o, h0);
                _mm_storeu_ps(o + 4, h1);
                _mm_storeu_ps(o + 8, h2);
                _mm_storeu_ps(o + 12, h3);
            } else {
                // Each store's fourth lane is overwritten by the next pixel;
                // the last pixel stores its three lanes only.
                _mm_storeu_ps(o, h0);
                _mm_storeu_ps(o + 3, h1);
                _mm_storeu_ps(o + 6, h2);
                _mm_storel_pi(reinterpret_cast<__m64*>(o + 9), h3);
                _mm_store_ss(o + 11, _mm_movehl_ps(h3, h3));
            }
        }
    }
#else
    (void)row, (void)xa, (void)xw, (void)count, (void)rx, (void)xt, (void)colEnd, (void)out;
#endif
    return j;
}

} // namespace ownaa
