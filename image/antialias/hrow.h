// Horizontal taps of the antialiasing interior for three and four channels:
// the channels of a source pixel in the lanes of one vector, the tap's
// weight broadcast, four destination pixels side by side. Each lane is the
// scalar sum of its channel, from 0 in tap order, a product then a sum per
// tap, so the bits are those of the portable loop.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

#if defined(__AVX2__)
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
