// Packed 24-bit elements: three bytes each, least significant first, no
// padding. The vector steps read and write exactly the 24 bytes of their
// eight elements, so nothing outside the 3 * n bytes is touched.
#pragma once

#include <immintrin.h>

#include <cstdint>

inline void ownsStore24(uint8_t* d, int32_t v)
{
    d[0] = static_cast<uint8_t>(v);
    d[1] = static_cast<uint8_t>(v >> 8);
    d[2] = static_cast<uint8_t>(v >> 16);
}

inline int32_t ownsLoad24s(const uint8_t* s)
{
    const uint32_t u = uint32_t(s[0]) | (uint32_t(s[1]) << 8) | (uint32_t(s[2]) << 16);
    return int32_t(u << 8) >> 8;
}

inline uint32_t ownsLoad24u(const uint8_t* s)
{
    return uint32_t(s[0]) | (uint32_t(s[1]) << 8) | (uint32_t(s[2]) << 16);
}

#if defined(__AVX2__)
// The low three bytes of each of the eight lanes, to d[0..23].
inline void ownsStore24x8(uint8_t* d, __m256i w)
{
    const __m256i gather = _mm256_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1,
                                            0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    const __m256i join = _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 7, 7);
    const __m256i p = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(w, gather), join);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm256_castsi256_si128(p));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(d + 16), _mm256_extracti128_si256(p, 1));
}

// Eight elements from s[0..23], each in the top three bytes of its lane
// (shift right by 8, arithmetically or logically, to get the value).
inline __m256i ownsLoad24x8High(const uint8_t* s)
{
    // Bytes 0..15 and 8..23: elements 0-3 lie in the first load, 4-7 at
    // bytes 4..15 of the second.
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 8));
    const __m256i ab = _mm256_inserti128_si256(_mm256_castsi128_si256(a), b, 1);
    const __m256i spread = _mm256_setr_epi8(-1, 0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11,
                                            -1, 4, 5, 6, -1, 7, 8, 9, -1, 10, 11, 12, -1, 13, 14, 15);
    return _mm256_shuffle_epi8(ab, spread);
}
#endif
