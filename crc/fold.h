// Folding of most-significant-bit-first CRCs with 128-bit carry-less
// multiplication, for any polynomial of degree 8 to 32.
//
// A 16-byte block, byte-reversed, is a polynomial of degree below 128 with
// the block's first bit at x^127. The running accumulator A is moved forward
// over 128 j bits by multiplying its two 64-bit halves with x^(128 j + 64)
// and x^(128 j) modulo P' = P x^(32 - d); the constants are kept as
// K(128 j + 32) and K(128 j - 32), K(k) = x^k mod P', placed in the high
// half of a 64-bit lane (a product with K x^32 lands below x^127). At the
// end A x^32 mod P' is taken with K(96), K(64) and a Barrett step; the CRC
// is that value shifted down by 32 - d.
//
// Nothing outside the n input bytes is read: short inputs are copied into a
// local block, and a tail of 1 to 15 bytes is merged in registers with a
// load of the input's last 16 bytes.
//
// The caller makes sure the processor has carry-less multiplication; the
// functions are compiled for it whatever the build target.
#pragma once

#include "crc/polymath.h"

#include <immintrin.h>

#include <cstdint>
#include <cstring>

// Constants of one polynomial in the layout of the caller's record: P with
// its top term, mu = floor(x^64 / P'), then K(64) and the pairs
// (K(128 j - 32), K(128 j + 32)) for j = 1 .. 8 and j = 16.
struct CrcFoldConsts {
    uint64_t poly;
    uint64_t mu;
    uint32_t k[19];
};

inline constexpr int kCrcFoldExponents[19] = {64, 96, 160, 224, 288, 352, 416, 480, 544, 608,
                                               672, 736, 800, 864, 928, 992, 1056, 2016, 2080};

// The record of poly (degree d of 8 to 32; P' = P shifted up to degree 32).
constexpr CrcFoldConsts ownsMakeFoldConsts(uint64_t poly)
{
    const int d = ownsPolyDegree(poly);
    const uint64_t scaled = poly << (32 - d);
    CrcFoldConsts c{poly, ownsBarrettMu(scaled), {}};
    for (int i = 0; i < 19; ++i)
        c.k[i] = ownsXPowMod(kCrcFoldExponents[i], scaled);
    return c;
}

// Functions that use carry-less multiplication carry the target attribute
// (both compilers honour it; neither needs the build target to have it).
#define ZYL_CLMUL_FN __attribute__((target("pclmul,sse4.1")))

namespace crcfold {

// x^(128 j) shift pair of a record as one vector: K(128 j + 32) x^32 for the
// high half (lane 1), K(128 j - 32) x^32 for the low half (lane 0).
ZYL_CLMUL_FN inline __m128i pair(const CrcFoldConsts& c, int j)
{
    const int lo = j == 16 ? 17 : 2 * j - 1;
    return _mm_set_epi64x(static_cast<long long>(uint64_t(c.k[lo + 1]) << 32),
                          static_cast<long long>(uint64_t(c.k[lo]) << 32));
}

inline __m128i bswapMask()
{
    return _mm_set_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
}

ZYL_CLMUL_FN inline __m128i load(const uint8_t* p, __m128i bs)
{
    return _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), bs);
}

// A x^(128 j) reduced to 128 bits, XORed with b.
ZYL_CLMUL_FN inline __m128i fold(__m128i a, __m128i k, __m128i b)
{
    const __m128i hi = _mm_clmulepi64_si128(a, k, 0x11);
    const __m128i lo = _mm_clmulepi64_si128(a, k, 0x00);
    return _mm_xor_si128(_mm_xor_si128(hi, lo), b);
}

// r mod P' for a 64-bit r (Barrett: q = floor(floor(r / x^32) mu / x^32),
// r - q P' has its low 32 bits as the remainder).
ZYL_CLMUL_FN inline uint32_t barrett(uint64_t r, uint64_t mu, uint64_t scaled)
{
    const __m128i t1 = _mm_clmulepi64_si128(_mm_cvtsi64_si128(static_cast<long long>(r >> 32)),
                                            _mm_cvtsi64_si128(static_cast<long long>(mu)), 0x00);
    const uint64_t t1lo = static_cast<uint64_t>(_mm_cvtsi128_si64(t1));
    const uint64_t t1hi = static_cast<uint64_t>(_mm_extract_epi64(t1, 1));
    const uint64_t q = (t1lo >> 32) | (t1hi << 32);
    const __m128i t2 = _mm_clmulepi64_si128(_mm_cvtsi64_si128(static_cast<long long>(q)),
                                            _mm_cvtsi64_si128(static_cast<long long>(scaled)), 0x00);
    return static_cast<uint32_t>(r) ^ static_cast<uint32_t>(_mm_cvtsi128_si32(t2));
}

// A x^32 + E mod P' for a 128-bit A and a term E below x^64, as the 32-bit
// register aligned at the top. The Barrett step stays in vector registers.
ZYL_CLMUL_FN inline uint32_t reduce(__m128i a, const CrcFoldConsts& c, uint64_t scaled,
                                    __m128i e = _mm_setzero_si128())
{
    // R1 = A_hi K(96) + A_lo x^32: below x^96.
    const __m128i k = _mm_set_epi64x(static_cast<long long>(c.k[0]), static_cast<long long>(c.k[1]));
    __m128i r1 = _mm_clmulepi64_si128(a, k, 0x01);
    r1 = _mm_xor_si128(r1, _mm_slli_si128(_mm_move_epi64(a), 4));
    // R2 = R1[64..95] K(64) + R1[0..63]: below x^64.
    const __m128i r2 =
        _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(_mm_srli_si128(r1, 8), k, 0x10), _mm_move_epi64(r1)), e);
    // q = floor(floor(R2 / x^32) mu / x^32), remainder R2 + q P'.
    const __m128i mp = _mm_set_epi64x(static_cast<long long>(scaled), static_cast<long long>(c.mu));
    const __m128i t1 = _mm_clmulepi64_si128(_mm_srli_epi64(r2, 32), mp, 0x00);
    const __m128i t2 = _mm_clmulepi64_si128(_mm_srli_si128(t1, 4), mp, 0x10);
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_xor_si128(r2, t2)));
}

// A moved over the left bytes at q: single-lane 16-byte steps, then a tail
// of 1 to 15 bytes merged in registers. Every fold ends here, whatever its
// bulk steps.
ZYL_CLMUL_FN inline __m128i steps(__m128i a, const uint8_t* q, int64_t left, const CrcFoldConsts& c)
{
    const __m128i bs = bswapMask();
    const __m128i k1 = pair(c, 1);
    while (left >= 16) {
        a = fold(a, k1, load(q, bs));
        q += 16;
        left -= 16;
    }
    if (left > 0) {
        // A x^(8 r) + tail: the r bytes that leave A's top are moved
        // forward by 128 bits, the rest of A moves up beside the tail.
        alignas(16) static constexpr uint8_t kShuf[32] = {
            0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8A, 0x8B, 0x8C, 0x8D, 0x8E, 0x8F,
            0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
        const __m128i shl = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kShuf + 16 - left));
        const __m128i shr = _mm_xor_si128(shl, _mm_set1_epi8(static_cast<char>(0x80)));
        const __m128i tail = load(q + left - 16, bs);
        const __m128i out = _mm_shuffle_epi8(a, shr);
        const __m128i kept = _mm_blendv_epi8(_mm_shuffle_epi8(a, shl), tail, shl);
        a = fold(out, k1, kept);
    }
    return a;
}

// The aligned initial value in the top 32 bits of the first block.
inline __m128i initBlock(uint32_t initTop)
{
    return _mm_set_epi32(static_cast<int>(initTop), 0, 0, 0);
}

// Register value init (its low d bits) aligned to the top of 32 bits.
constexpr uint32_t alignInit(const CrcFoldConsts& c, uint32_t init)
{
    const int d = ownsPolyDegree(c.poly);
    const uint32_t dmask = d == 32 ? 0xFFFFFFFFu : (1u << d) - 1;
    return (init & dmask) << (32 - d);
}

// The lanes of n >= 16 bytes folded into one (A of the reduction), with the
// aligned initial value in the top of the first.
ZYL_CLMUL_FN inline __m128i lanes(const uint8_t* p, int64_t n, const CrcFoldConsts& c, uint32_t initTop)
{
    const __m128i bs = bswapMask();
    __m128i a = _mm_xor_si128(load(p, bs), initBlock(initTop));
    if (n >= 256) {
        __m128i l[8];
        l[0] = a;
        for (int i = 1; i < 8; ++i)
            l[i] = load(p + 16 * i, bs);
        int64_t i = 128;
        const __m128i k8 = pair(c, 8);
        for (; n - i >= 128; i += 128)
            for (int j = 0; j < 8; ++j)
                l[j] = fold(l[j], k8, load(p + i + 16 * j, bs));
        a = l[7];
        for (int j = 0; j < 7; ++j)
            a = _mm_xor_si128(a, fold(l[j], pair(c, 7 - j), _mm_setzero_si128()));
        return steps(a, p + i, n - i, c);
    }
    if (n >= 64) {
        // Four lanes, each group moved over the bytes after it with
        // independent products.
        __m128i l[4] = {a, load(p + 16, bs), load(p + 32, bs), load(p + 48, bs)};
        int64_t i = 64;
        const __m128i k4 = pair(c, 4);
        for (; n - i >= 64; i += 64)
            for (int j = 0; j < 4; ++j)
                l[j] = fold(l[j], k4, load(p + i + 16 * j, bs));
        a = _mm_xor_si128(fold(l[0], pair(c, 3), fold(l[1], pair(c, 2), l[3])),
                          fold(l[2], pair(c, 1), _mm_setzero_si128()));
        return steps(a, p + i, n - i, c);
    }
    return steps(a, p + 16, n - 16, c);
}

} // namespace crcfold

// CRC register (d bits, zero-extended) of n >= 1 bytes from the register
// value init (its low d bits), folding with 8 lanes from 256 bytes on and 4
// from 64.
ZYL_CLMUL_FN inline uint32_t ownsCRCFold128_8u(const uint8_t* p, int64_t n, const CrcFoldConsts& c, uint32_t init)
{
    using namespace crcfold;
    const int d = ownsPolyDegree(c.poly);
    const uint64_t scaled = c.poly << (32 - d);
    const uint32_t initTop = alignInit(c, init);
    const __m128i bs = bswapMask();
    uint32_t r;
    if (n < 4) {
        // I x^(8n) + M x^32 fits 64 bits.
        uint64_t m = 0;
        for (int64_t i = 0; i < n; ++i)
            m = (m << 8) | p[i];
        r = barrett((uint64_t(initTop) << (8 * n)) ^ (m << 32), c.mu, scaled);
    } else if (n < 16) {
        // The bytes at the low end of one block, the initial value over the
        // first four of them.
        alignas(16) uint8_t blk[16] = {};
        std::memcpy(blk + 16 - n, p, static_cast<size_t>(n));
        __m128i a = _mm_shuffle_epi8(_mm_load_si128(reinterpret_cast<const __m128i*>(blk)), bs);
        const int sh = static_cast<int>(8 * n - 32);
        const __m128i iv = sh >= 64 ? _mm_set_epi64x(static_cast<long long>(uint64_t(initTop) << (sh - 64)), 0)
                                    : _mm_set_epi64x(sh > 32 ? static_cast<long long>(uint64_t(initTop) >> (64 - sh)) : 0,
                                                     static_cast<long long>(uint64_t(initTop) << sh));
        a = _mm_xor_si128(a, iv);
        r = reduce(a, c, scaled);
    } else {
        r = reduce(crcfold::lanes(p, n, c, initTop), c, scaled);
    }
    return r >> (32 - d);
}

