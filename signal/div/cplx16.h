// Complex 16-bit data as the magnitude, phase and power kernels read it:
// separate real and imaginary planes, or one interleaved vector.
#pragma once

#include "zylbase.h"

#include <cstdint>

#if defined(__AVX2__)
#include <immintrin.h>

// Eight interleaved complex floats split into real and imaginary parts, in
// the element order 0 1 4 5 2 3 6 7 (in-lane shuffles only); ownsUnpermute8
// puts eight results of that order back in element order.
inline void ownsSplit8_32fc(const float* p, __m256& re, __m256& im)
{
    const __m256 a = _mm256_loadu_ps(p), b = _mm256_loadu_ps(p + 8);
    re = _mm256_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0));
    im = _mm256_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1));
}
inline __m256 ownsUnpermute8(__m256 v)
{
    return _mm256_castpd_ps(_mm256_permute4x64_pd(_mm256_castps_pd(v), _MM_SHUFFLE(3, 1, 2, 0)));
}
#endif

struct Planar16s {
    const int16_t* re;
    const int16_t* im;
    int32_t real(int64_t i) const { return re[i]; }
    int32_t imag(int64_t i) const { return im[i]; }
};

struct Interleaved16sc {
    const Zyl16sc* p;
    int32_t real(int64_t i) const { return p[i].re; }
    int32_t imag(int64_t i) const { return p[i].im; }
};

#if defined(__AVX2__)
// Four elements from position i, widened to double: real and imaginary
// parts in element order.
inline void ownsLoad4_64f(Planar16s s, int64_t i, __m256d& re, __m256d& im)
{
    re = _mm256_cvtepi32_pd(_mm_cvtepi16_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(s.re + i))));
    im = _mm256_cvtepi32_pd(_mm_cvtepi16_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(s.im + i))));
}
inline void ownsLoad4_64f(Interleaved16sc s, int64_t i, __m256d& re, __m256d& im)
{
    const __m256i v = _mm256_cvtepi16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s.p + i)));
    const __m256i split = _mm256_permutevar8x32_epi32(v, _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7));
    re = _mm256_cvtepi32_pd(_mm256_castsi256_si128(split));
    im = _mm256_cvtepi32_pd(_mm256_extracti128_si256(split, 1));
}
#endif

// re^2 + im^2 exactly; only (-32768, -32768) reaches 2^31.
template <class Src>
inline uint32_t ownsPower16(Src s, int64_t i)
{
    const int32_t re = s.real(i), im = s.imag(i);
    return uint32_t(re * re) + uint32_t(im * im);
}

// The checks of the magnitude, phase and power exports: null pointers
// first, then the length.
template <class S, class D>
inline StatusCode ownsCheckPlanes(const S* re, const S* im, const D* dst, int32_t len)
{
    if (!re || !im || !dst)
        return StatusNullPointer;
    return len < 1 ? StatusBadSize : StatusOk;
}

template <class S, class D>
inline StatusCode ownsCheckVector(const S* src, const D* dst, int32_t len)
{
    if (!src || !dst)
        return StatusNullPointer;
    return len < 1 ? StatusBadSize : StatusOk;
}
