// The 16u AC4 division: a truncated quotient with 16 fraction bits, rounded
// by adding 0x7FFF when its integer part is even and 0x8001 when it is odd.
// That breaks exact halves to even, but a truncated fraction of 0x7FFF with
// an odd integer part rounds up and one of 0x8000 with an even integer part
// rounds down, so it differs from the other 16u forms in those narrow cases.
#pragma once

#include "zylbase.h"

#include <cmath>
#include <cstdint>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

// Scale factors whose quotients are computed; above, every quotient of a
// nonzero divisor is 0, below, every nonzero dividend gives 65535.
inline constexpr int kDivFixedHi = 16;
inline constexpr int kDivFixedLo = -31;

// One channel, d and n nonzero, sf in the computed range.
inline uint16_t ownDivFixedOne_16u(uint32_t d, uint32_t n, int sf)
{
    const uint64_t q = sf >= 0 ? uint64_t((n << 16) / (d << sf)) : (uint64_t(n) << (16 - sf)) / d;
    const uint64_t r = (q + 0x7FFF + ((q >> 15) & 2)) >> 16;
    return r > 65535 ? uint16_t(65535) : uint16_t(r);
}

#if defined(__AVX2__)
// Four truncated quotients n * 2^(16 - sf) / d as 32-bit lanes, from the
// double quotient: n * 2^(16 - sf) is exact, and below 2^52 a quotient of
// integers by d < 2^16 lies at least 1/d from the next integer, more than
// the division's error in any rounding direction, so its floor is exact.
// From 0xFFFF0000 on every result saturates, so the quotient is capped there
// (which also keeps q + 0x8001 within 32 bits).
inline __m128i ownDivFixedQuot4(__m128i d, __m128i n, __m256d scale)
{
    __m256d q = _mm256_div_pd(_mm256_mul_pd(_mm256_cvtepi32_pd(n), scale), _mm256_cvtepi32_pd(d));
    q = _mm256_round_pd(_mm256_min_pd(q, _mm256_set1_pd(4294901760.0)), _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC);
    // Unsigned 32-bit lanes through the signed conversion.
    const __m128i biased = _mm256_cvttpd_epi32(_mm256_sub_pd(q, _mm256_set1_pd(2147483648.0)));
    return _mm_xor_si128(biased, _mm_set1_epi32(int32_t(0x80000000u)));
}
#endif

// n / d of len packed channels (dst may be dvd). Returns 1 when a divisor was
// 0; such a channel gets 65535, or 0 for a zero dividend, at every sf.
inline int ownDivFixed_16u(const uint16_t* div, const uint16_t* dvd, uint16_t* dst, int64_t len, int sf)
{
    int zero = 0;
    if (sf > kDivFixedHi || sf < kDivFixedLo) {
        const uint16_t nonzeroDividend = sf > kDivFixedHi ? 0 : 65535;
        for (int64_t i = 0; i < len; ++i) {
            const bool z = div[i] == 0;
            zero |= z;
            dst[i] = dvd[i] == 0 ? uint16_t(0) : (z ? uint16_t(65535) : nonzeroDividend);
        }
        return zero;
    }
    int64_t i = 0;
#if defined(__AVX2__)
    const __m256d scale = _mm256_set1_pd(std::ldexp(1.0, 16 - sf));
    const __m256i one = _mm256_set1_epi32(1), zeroV = _mm256_setzero_si256();
    __m256i anyZero = zeroV;
    for (; i + 8 <= len; i += 8) {
        const __m256i d = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(div + i)));
        const __m256i n = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(dvd + i)));
        const __m256i z = _mm256_cmpeq_epi32(d, zeroV);
        // A zero divisor divides by 1 and takes its own value afterwards.
        const __m256i dSafe = _mm256_or_si256(d, _mm256_and_si256(z, one));
        const __m256i q = _mm256_set_m128i(
            ownDivFixedQuot4(_mm256_extracti128_si256(dSafe, 1), _mm256_extracti128_si256(n, 1), scale),
            ownDivFixedQuot4(_mm256_castsi256_si128(dSafe), _mm256_castsi256_si128(n), scale));
        // (q + 0x7FFF + 2 * bit 16 of q) >> 16, at most 0xFFFF after the cap.
        const __m256i odd = _mm256_and_si256(_mm256_srli_epi32(q, 15), _mm256_set1_epi32(2));
        const __m256i r = _mm256_srli_epi32(_mm256_add_epi32(_mm256_add_epi32(q, _mm256_set1_epi32(0x7FFF)), odd), 16);
        const __m256i byZero = _mm256_andnot_si256(_mm256_cmpeq_epi32(n, zeroV), _mm256_set1_epi32(65535));
        const __m256i v = _mm256_blendv_epi8(r, byZero, z);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i),
                         _mm_packus_epi32(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1)));
        anyZero = _mm256_or_si256(anyZero, z);
    }
    zero = !_mm256_testz_si256(anyZero, anyZero);
#endif
    for (; i < len; ++i) {
        const uint32_t d = div[i], n = dvd[i];
        if (d == 0) {
            dst[i] = n == 0 ? uint16_t(0) : uint16_t(65535);
            zero = 1;
        } else {
            dst[i] = n == 0 ? uint16_t(0) : ownDivFixedOne_16u(d, n, sf);
        }
    }
    return zero;
}
