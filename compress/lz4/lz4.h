// Pieces the LZ4 block coders share: unaligned loads and stores, the one-step
// CRC-32C hash, match-length counting and the sequence writer.
#pragma once

#include "zylbase.h"

#include <immintrin.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace lz4 {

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
inline void copy8(uint8_t* d, const uint8_t* s) { std::memcpy(d, s, 8); }
inline void copy16(uint8_t* d, const uint8_t* s) { std::memcpy(d, s, 16); }
inline void copy32(uint8_t* d, const uint8_t* s) { std::memcpy(d, s, 32); }

// One step of the CRC-32C instruction (reflected 0x82F63B78, no inversion)
// over the 32-bit word w with the register starting at acc.
inline uint32_t crc32cStep(uint32_t acc, uint32_t w)
{
#if defined(__SSE4_2__)
    return _mm_crc32_u32(acc, w);
#else
    acc ^= w;
    for (int k = 0; k < 32; ++k)
        acc = (acc >> 1) ^ (0x82F63B78u & (0u - (acc & 1u)));
    return acc;
#endif
}

// The fast encoders' hash of the five bytes at p: the four bytes p..p+3 with
// the register starting at byte p+4.
inline uint32_t hash5(const uint8_t* p) { return crc32cStep(p[4], load32(p)); }

// Equal leading bytes of a and b, at most lim (both readable that far).
inline int64_t commonBytes(const uint8_t* a, const uint8_t* b, int64_t lim)
{
    int64_t i = 0;
#if defined(__AVX2__)
    while (i + 32 <= lim) {
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + i));
        const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + i));
        const uint32_t ne = ~static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(x, y)));
        if (ne)
            return i + __builtin_ctz(ne);
        i += 32;
    }
#endif
    while (i + 8 <= lim) {
        const uint64_t x = load64(a + i) ^ load64(b + i);
        if (x)
            return i + (__builtin_ctzll(x) >> 3);
        i += 8;
    }
    while (i < lim && a[i] == b[i])
        ++i;
    return i;
}

// Match length with a first block of 32 bytes: min(common, max(cap, 32)).
// Both sides must be readable for max(cap, 32) bytes.
inline int64_t matchLength32(const uint8_t* a, const uint8_t* b, int64_t cap)
{
    return commonBytes(a, b, cap > 32 ? cap : 32);
}

// The same for callers that know the first 8 bytes agree: min(common,
// max(cap, 8)); both sides readable for max(cap, 8) bytes.
inline int64_t matchLength16(const uint8_t* a, const uint8_t* b, int64_t cap)
{
    return commonBytes(a, b, cap > 8 ? cap : 8);
}

// Extension bytes of a length field holding x (0 below 15).
inline int64_t extBytes(int64_t x) { return x < 15 ? 0 : (x - 15) / 255 + 1; }

// Writes the 255-continued extension of a length of 15 or more.
inline uint8_t* putLengthExt(uint8_t* op, int64_t value)
{
    int64_t r = value - 15;
    while (r >= 255) {
        *op++ = 255;
        r -= 255;
    }
    *op++ = static_cast<uint8_t>(r);
    return op;
}

// Copies n literal bytes in 8-byte words: up to 7 bytes past the run are
// written, which the caller knows to be room the block goes on to fill.
inline void wildCopy8(uint8_t* d, const uint8_t* s, int64_t n)
{
    if (n > 64) {
        std::memcpy(d, s, size_t(n));
        return;
    }
    for (int64_t i = 0; i < n; i += 8)
        copy8(d + i, s + i);
}

// One sequence: token, literal extension, literals, offset, match
// extension (match length m >= 4). Literals are copied in 8-byte words (the
// block always holds at least 8 more bytes after them).
inline uint8_t* putSequence(uint8_t* op, const uint8_t* lit, int64_t litLen, int64_t m, uint32_t offset)
{
    const int64_t mc = m - 4;
    uint8_t* tok = op++;
    *tok = static_cast<uint8_t>(((litLen < 15 ? litLen : 15) << 4) | (mc < 15 ? mc : 15));
    if (litLen >= 15)
        op = putLengthExt(op, litLen);
    wildCopy8(op, lit, litLen);
    op += litLen;
    op[0] = static_cast<uint8_t>(offset);
    op[1] = static_cast<uint8_t>(offset >> 8);
    op += 2;
    if (mc >= 15)
        op = putLengthExt(op, mc);
    return op;
}

// The literal-only last sequence, copied exactly.
inline uint8_t* putLastLiterals(uint8_t* op, const uint8_t* lit, int64_t litLen)
{
    *op++ = static_cast<uint8_t>((litLen < 15 ? litLen : 15) << 4);
    if (litLen >= 15)
        op = putLengthExt(op, litLen);
    std::memcpy(op, lit, size_t(litLen));
    return op + litLen;
}

#if defined(__AVX2__)
// Index tables of the repeating patterns of offsets 1 to 15: byte i of the
// first half is i mod offset, of the second half (i + 16) mod offset.
struct PatternTables {
    alignas(16) uint8_t lo[16][16];
    alignas(16) uint8_t hi[16][16];
    uint8_t step[16]; // largest multiple of the offset not above 32
};
constexpr PatternTables makePatternTables()
{
    PatternTables t{};
    for (int o = 1; o < 16; ++o) {
        for (int i = 0; i < 16; ++i) {
            t.lo[o][i] = static_cast<uint8_t>(i % o);
            t.hi[o][i] = static_cast<uint8_t>((i + 16) % o);
        }
        t.step[o] = static_cast<uint8_t>(32 / o * o);
    }
    return t;
}
inline constexpr PatternTables kPat = makePatternTables();
#endif

// Wide match copy: up to 31 bytes past the match may be written (the caller
// keeps 64 bytes of room beyond it). Reads only bytes already final.
inline void copyMatchWide(uint8_t* op, size_t offset, int64_t len)
{
    const uint8_t* m = op - offset;
    if (offset >= 32) {
        for (int64_t i = 0; i < len; i += 32)
            copy32(op + i, m + i);
    } else if (offset >= 16) {
        for (int64_t i = 0; i < len; i += 16)
            copy16(op + i, m + i);
    } else if (offset >= 8) {
        for (int64_t i = 0; i < len; i += 8)
            copy8(op + i, m + i);
    } else if (offset == 0) {
        std::memset(op, 0, size_t(len));
    } else {
#if defined(__AVX2__)
        const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m));
        const __m128i lo = _mm_shuffle_epi8(src, _mm_load_si128(reinterpret_cast<const __m128i*>(kPat.lo[offset])));
        const __m128i hi = _mm_shuffle_epi8(src, _mm_load_si128(reinterpret_cast<const __m128i*>(kPat.hi[offset])));
        const __m256i pat = _mm256_set_m128i(hi, lo);
        const int64_t step = kPat.step[offset];
        for (int64_t i = 0; i < len; i += step)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(op + i), pat);
#else
        for (int64_t i = 0; i < len; ++i)
            op[i] = m[i];
#endif
    }
}

} // namespace lz4
