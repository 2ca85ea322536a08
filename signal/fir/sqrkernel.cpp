// Complex squares four elements a step in 128-bit vectors; every step reads
// all its elements before it writes, so the destination may be the source.
#include "signal/fir/sqrkernel.h"

#include <immintrin.h>

#include <cstdint>

namespace {

inline void squareOne(const float* s, float* d)
{
    const float a = s[0], b = s[1];
    const float p = a * a, q = b * b, r = a * b;
    d[0] = p - q;
    d[1] = r + r;
}

} // namespace

void ownsSqrKernel_32fc(const float* pSrc, float* pDst, int32_t len)
{
    if (len < 1)
        return;
    // A destination 8 bytes past a 16-byte boundary: one element alone puts
    // the stores of the main loop on the boundary.
    if (reinterpret_cast<uintptr_t>(pDst) & 8) {
        squareOne(pSrc, pDst);
        pSrc += 2;
        pDst += 2;
        if (--len == 0)
            return;
    }
    int32_t i = 0;
    for (; i + 4 <= len; i += 4) {
        const __m128 v0 = _mm_loadu_ps(pSrc + 2 * i);
        const __m128 v1 = _mm_loadu_ps(pSrc + 2 * i + 4);
        const __m128 re = _mm_shuffle_ps(v0, v1, _MM_SHUFFLE(2, 0, 2, 0));
        const __m128 im = _mm_shuffle_ps(v0, v1, _MM_SHUFFLE(3, 1, 3, 1));
        const __m128 p = _mm_mul_ps(re, re), q = _mm_mul_ps(im, im), r = _mm_mul_ps(re, im);
        const __m128 outRe = _mm_sub_ps(p, q), outIm = _mm_add_ps(r, r);
        _mm_storeu_ps(pDst + 2 * i, _mm_unpacklo_ps(outRe, outIm));
        _mm_storeu_ps(pDst + 2 * i + 4, _mm_unpackhi_ps(outRe, outIm));
    }
    if (len - i >= 2) {
        const __m128 v = _mm_loadu_ps(pSrc + 2 * i);
        const __m128 re = _mm_shuffle_ps(v, v, _MM_SHUFFLE(2, 0, 2, 0));
        const __m128 im = _mm_shuffle_ps(v, v, _MM_SHUFFLE(3, 1, 3, 1));
        const __m128 p = _mm_mul_ps(re, re), q = _mm_mul_ps(im, im), r = _mm_mul_ps(re, im);
        const __m128 outRe = _mm_sub_ps(p, q), outIm = _mm_add_ps(r, r);
        _mm_storeu_ps(pDst + 2 * i, _mm_unpacklo_ps(outRe, outIm));
        i += 2;
    }
    if (i < len)
        squareOne(pSrc + 2 * i, pDst + 2 * i);
}
