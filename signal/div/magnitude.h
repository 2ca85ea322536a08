// Magnitude of complex 16-bit data into 16 bits with a scale factor, shared
// by the magnitude and the Cartesian-to-polar exports.
//
// The result is sqrt(re^2 + im^2) * 2^-sf rounded to nearest with ties to
// even and saturated to 32767, whatever the caller's rounding mode. The
// double square root of the exact integer sum s is exact enough: a perfect
// square gives an exact root, so ties come out as ties; otherwise the root
// stays clear of every rounding boundary b = (k + 1/2) * 2^sf, since
// |sqrt(s) - b| = |s - b^2| / (sqrt(s) + b) with s - b^2 a nonzero multiple
// of min(1, 4^(sf-1)) and sqrt(s) + b below 2^17. That distance exceeds the
// root's error (2^-53 of at most 32768 * 2^sf, where the result does not
// saturate) by a factor of at least 2^5 for every sf of the core's range.
#pragma once

#include "signal/div/cplx16.h"

#include <cmath>
#include <cstdint>

// Scale factors -14 .. 15.
template <class Src>
void ownsMagnitudeCore_Sfs(Src s, int16_t* dst, int64_t len, int sf)
{
    const double scale = std::ldexp(1.0, -sf);
    int64_t i = 0;
#if defined(__AVX2__)
    const __m256d vs = _mm256_set1_pd(scale), hi = _mm256_set1_pd(32767.0);
    for (; i + 4 <= len; i += 4) {
        __m256d re, im;
        ownsLoad4_64f(s, i, re, im);
        __m256d y = _mm256_mul_pd(_mm256_sqrt_pd(_mm256_add_pd(_mm256_mul_pd(re, re), _mm256_mul_pd(im, im))), vs);
        y = _mm256_round_pd(_mm256_min_pd(y, hi), _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
        const __m128i r = _mm256_cvttpd_epi32(y);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(dst + i), _mm_packs_epi32(r, r));
    }
#endif
    for (; i < len; ++i) {
        const double re = s.real(i), im = s.imag(i);
        double y = std::sqrt(re * re + im * im) * scale; // the sum is exact
        y = y > 32767.0 ? 32767.0 : y;
        dst[i] = static_cast<int16_t>(__builtin_roundeven(y));
    }
}

// Every scale factor: the bands where each result is known are written
// directly.
template <class Src>
void ownsMagnitude16_Sfs(Src s, int16_t* dst, int64_t len, int sf)
{
    if (sf >= 17) {
        for (int64_t i = 0; i < len; ++i)
            dst[i] = 0;
    } else if (sf == 16) {
        // sqrt(s) / 2^16 lies below 0.71; it rounds to 1 beyond one half.
        for (int64_t i = 0; i < len; ++i)
            dst[i] = ownsPower16(s, i) > 0x40000000u ? 1 : 0;
    } else if (sf <= -15) {
        for (int64_t i = 0; i < len; ++i)
            dst[i] = (s.real(i) | s.imag(i)) != 0 ? 32767 : 0;
    } else {
        ownsMagnitudeCore_Sfs(s, dst, len, sf);
    }
}

inline void ownsMagnitude_16s_Sfs(const int16_t* re, const int16_t* im, int16_t* dst, int64_t len, int sf)
{
    ownsMagnitude16_Sfs(Planar16s{re, im}, dst, len, sf);
}

inline void ownsMagnitude_16sc_Sfs(const Zyl16sc* src, int16_t* dst, int64_t len, int sf)
{
    ownsMagnitude16_Sfs(Interleaved16sc{src}, dst, len, sf);
}
