// Exact-length loads and stores of the last bytes of a row through a vector:
// they move exactly min(n, 16) or min(n, 32) bytes and never touch a byte
// beyond them, so a row's tail is read and written without crossing into
// the next row, the padding or an unmapped page. Lanes beyond n load as zero.
#pragma once

#if defined(__AVX2__)

#include <immintrin.h>

#include <cstdint>
#include <cstring>

namespace ownmove {

template <class U>
inline U loadPiece(const uint8_t* p)
{
    U v;
    std::memcpy(&v, p, sizeof(U));
    return v;
}

template <class U>
inline void storePiece(uint8_t* p, U v)
{
    std::memcpy(p, &v, sizeof(U));
}

// The first m (0 to 7) bytes at p in the low bytes of a 64-bit word.
inline uint64_t loadBelow8(const uint8_t* p, int32_t m)
{
    uint64_t r = 0;
    int32_t off = 0;
    if (m & 4) {
        r = loadPiece<uint32_t>(p);
        off = 4;
    }
    if (m & 2) {
        r |= uint64_t(loadPiece<uint16_t>(p + off)) << (8 * off);
        off += 2;
    }
    if (m & 1)
        r |= uint64_t(p[off]) << (8 * off);
    return r;
}

} // namespace ownmove

// n from 0 to 16 bytes; a zero vector for n = 0.
inline __m128i ownLoadTail16(const void* src, int32_t n)
{
    using namespace ownmove;
    const uint8_t* p = static_cast<const uint8_t*>(src);
    if (n >= 16)
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    if (n <= 0)
        return _mm_setzero_si128();
    const uint64_t lo = n >= 8 ? loadPiece<uint64_t>(p) : loadBelow8(p, n);
    const uint64_t hi = n > 8 ? loadBelow8(p + 8, n - 8) : 0;
    return _mm_set_epi64x(int64_t(hi), int64_t(lo));
}

// Bit 4 of n set: 16 bytes; otherwise the pieces of 8, 4, 2 and 1 bytes by
// the bits of n, each taken from the next bytes of the vector.
inline void ownStoreTail16(void* dst, __m128i v, int32_t n)
{
    using namespace ownmove;
    uint8_t* p = static_cast<uint8_t*>(dst);
    if (n & 16) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
        return;
    }
    uint64_t w = uint64_t(_mm_cvtsi128_si64(v));
    if (n & 8) {
        storePiece(p, w);
        p += 8;
        w = uint64_t(_mm_extract_epi64(v, 1));
    }
    if (n & 4) {
        storePiece(p, uint32_t(w));
        p += 4;
        w >>= 32;
    }
    if (n & 2) {
        storePiece(p, uint16_t(w));
        p += 2;
        w >>= 16;
    }
    if (n & 1)
        *p = uint8_t(w);
}

inline __m256i ownLoadTail32(const void* src, int32_t n)
{
    const uint8_t* p = static_cast<const uint8_t*>(src);
    if (n >= 32)
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    if (n < 16)
        return _mm256_zextsi128_si256(ownLoadTail16(p, n));
    const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i hi = n > 16 ? ownLoadTail16(p + 16, n - 16) : _mm_setzero_si128();
    return _mm256_inserti128_si256(_mm256_castsi128_si256(lo), hi, 1);
}

inline void ownStoreTail32(void* dst, __m256i v, int32_t n)
{
    uint8_t* p = static_cast<uint8_t*>(dst);
    if (n >= 32) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
        return;
    }
    if (n < 16) {
        ownStoreTail16(p, _mm256_castsi256_si128(v), n);
        return;
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm256_castsi256_si128(v));
    if (n > 16)
        ownStoreTail16(p + 16, _mm256_extracti128_si256(v, 1), n - 16);
}

#endif // __AVX2__
