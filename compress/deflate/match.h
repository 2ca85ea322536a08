// Hashing and match-length helpers shared by the deflate encoders.
#pragma once

#include <cstdint>
#include <cstring>

#if defined(__SSE4_2__) || defined(__AVX2__)
#include <immintrin.h>
#endif

namespace zyl::deflate {

inline uint32_t load32(const uint8_t* p)
{
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
inline uint64_t load64(const uint8_t* p)
{
    uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}
inline void store64(uint8_t* p, uint64_t v) { std::memcpy(p, &v, 8); }

// One step of the CRC-32C register (reflected 0x82F63B78, start 0, no
// inversion) over the four bytes at p, in memory order.
inline uint32_t crc32cHash(const uint8_t* p)
{
#if defined(__SSE4_2__)
    return _mm_crc32_u32(0, load32(p));
#else
    uint32_t r = load32(p);
    for (int i = 0; i < 32; ++i)
        r = (r >> 1) ^ (0x82F63B78u & (0u - (r & 1u)));
    return r;
#endif
}

// Equal leading bytes of a and b among the first 32 (32 when all agree).
inline int equalPrefix32(const uint8_t* a, const uint8_t* b)
{
#if defined(__AVX2__)
    const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a));
    const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b));
    const uint32_t ne = ~uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(x, y)));
    return ne ? __builtin_ctz(ne) : 32;
#else
    for (int i = 0; i < 32; i += 8) {
        const uint64_t d = load64(a + i) ^ load64(b + i);
        if (d)
            return i + (__builtin_ctzll(d) >> 3);
    }
    return 32;
#endif
}

// Continues a comparison whose first `from` bytes (a multiple of 32, at most
// 256) agree: 32-byte blocks up to offset 256, then bytes 256 and 257. Reads
// at most 258 bytes of each string.
inline int extendMatch258(const uint8_t* a, const uint8_t* b, int from)
{
    int n = from;
    for (; n < 256; n += 32) {
        const int e = equalPrefix32(a + n, b + n);
        if (e < 32)
            return n + e;
    }
    if (a[256] != b[256])
        return 256;
    return a[257] != b[257] ? 257 : 258;
}

// Equal leading bytes of two strings, at most 258 (ownsDeflateMatchLen258).
inline int matchLen258(const uint8_t* a, const uint8_t* b) { return extendMatch258(a, b, 0); }

} // namespace zyl::deflate
