// CRC-32 (reflected 0xEDB88320, as zlib, gzip and PNG) and the bzip2 CRC
// (0x04C11DB7 most significant bit first), both as running values that are
// inverted on entry and exit, so that 0 starts the standard checksum and a
// result passed on continues it.
//
// With carry-less multiplication both fold 16-byte lanes, eight at a time
// for long inputs; without it they use slicing by eight. The CRC-32
// reduces its last lane with carry-less products and a Barrett step.
// Folding reads only the caller's bytes: the last lane is merged in
// registers.
#include "zylcompress.h"

#include "compress/checksum/crc_tables.h"
#include "compress/frame/feature.h"
#include "crc/fold.h"

#include <immintrin.h>

#include <cstdint>
#include <cstring>

namespace {

inline uint32_t load32(const uint8_t* p)
{
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// Slicing by eight on the reflected register.
uint32_t ownsCRC32Table(uint32_t r, const uint8_t* p, int64_t n)
{
    const auto& t = kCrc32Tables;
    if (n >= 15) {
        while (reinterpret_cast<uintptr_t>(p) & 7) {
            r = (r >> 8) ^ t[0][(r ^ *p++) & 0xFF];
            --n;
        }
        for (; n >= 8; n -= 8, p += 8) {
            const uint32_t a = load32(p) ^ r;
            const uint32_t b = load32(p + 4);
            r = t[7][a & 0xFF] ^ t[6][(a >> 8) & 0xFF] ^ t[5][(a >> 16) & 0xFF] ^ t[4][a >> 24] ^
                t[3][b & 0xFF] ^ t[2][(b >> 8) & 0xFF] ^ t[1][(b >> 16) & 0xFF] ^ t[0][b >> 24];
        }
    }
    for (; n > 0; --n)
        r = (r >> 8) ^ t[0][(r ^ *p++) & 0xFF];
    return r;
}

// Slicing by eight on the big-endian register of the bzip2 CRC.
uint32_t ownsCRC32BZ2Table(uint32_t r, const uint8_t* p, int64_t n)
{
    const auto& t = kBz2Tables;
    if (n >= 15) {
        while (reinterpret_cast<uintptr_t>(p) & 7) {
            r = (r << 8) ^ t[0][(r >> 24) ^ *p++];
            --n;
        }
        for (; n >= 8; n -= 8, p += 8) {
            const uint32_t a = __builtin_bswap32(load32(p)) ^ r;
            const uint32_t b = __builtin_bswap32(load32(p + 4));
            r = t[7][a >> 24] ^ t[6][(a >> 16) & 0xFF] ^ t[5][(a >> 8) & 0xFF] ^ t[4][a & 0xFF] ^
                t[3][b >> 24] ^ t[2][(b >> 16) & 0xFF] ^ t[1][(b >> 8) & 0xFF] ^ t[0][b & 0xFF];
        }
    }
    for (; n > 0; --n)
        r = (r << 8) ^ t[0][(r >> 24) ^ *p++];
    return r;
}

// Constants of the reflected folds: the 16-byte lane holds its first bit in
// bit 0, so the low 64 bits are the high-degree half. Moving a lane over D
// bits multiplies that half with x^(D + 64) and the other with x^D; the
// reflected constants x^(D + 32) and x^(D - 32), shifted up one bit, give
// products that land in lane order.
constexpr uint64_t ownsReflConst(int k)
{
    return uint64_t(ownsReflect32(ownsXPowMod(k, 0x104C11DB7ull))) << 1;
}
struct ReflPair {
    uint64_t lo, hi;
};
constexpr ReflPair ownsReflPair(int bits)
{
    return {ownsReflConst(bits + 32), ownsReflConst(bits - 32)};
}
constexpr ReflPair kReflFold[9] = {ownsReflPair(128),  ownsReflPair(128),  ownsReflPair(256),
                                   ownsReflPair(384),  ownsReflPair(512),  ownsReflPair(640),
                                   ownsReflPair(768),  ownsReflPair(896),  ownsReflPair(1024)};

__attribute__((target("pclmul,sse4.1"))) inline __m128i ownsReflFold(__m128i a, const ReflPair& k, __m128i b)
{
    const __m128i kv = _mm_set_epi64x(static_cast<long long>(k.hi), static_cast<long long>(k.lo));
    return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(a, kv, 0x00), _mm_clmulepi64_si128(a, kv, 0x11)), b);
}

inline __m128i loadu(const uint8_t* p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

constexpr uint64_t ownsReflect33(uint64_t v)
{
    uint64_t r = 0;
    for (int i = 0; i < 33; ++i)
        r |= ((v >> i) & 1u) << (32 - i);
    return r;
}
constexpr uint64_t kLaneK96 = ownsReflConst(96), kLaneK64 = ownsReflConst(64);
constexpr uint64_t kLaneMu = ownsReflect33(ownsBarrettMu(0x104C11DB7ull)), kLaneP = ownsReflect33(0x104C11DB7ull);

// The reflected register of a 16-byte lane from a zero register by
// carry-less products, fewer instructions and loads than a lookup per byte:
// A x^32 = H x^96 + L x^32 (H the lane's first eight bytes) is brought
// below x^96 with K(96), below x^64 with K(64), and the Barrett step with
// mu and P (both reflected over 33 bits) leaves the remainder in the upper
// half of the low 64 bits.
__attribute__((target("pclmul,sse4.1"))) inline uint32_t ownsCRC32LaneClmul(__m128i a)
{
    const __m128i low32 = _mm_set_epi32(0, 0, 0, -1);
    const __m128i k = _mm_set_epi64x(static_cast<long long>(kLaneK64), static_cast<long long>(kLaneK96));
    const __m128i s = _mm_xor_si128(_mm_clmulepi64_si128(a, k, 0x00), _mm_srli_si128(a, 8));
    const __m128i u = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(s, low32), k, 0x10), _mm_srli_si128(s, 4));
    const __m128i mp = _mm_set_epi64x(static_cast<long long>(kLaneP), static_cast<long long>(kLaneMu));
    const __m128i t1 = _mm_clmulepi64_si128(_mm_and_si128(u, low32), mp, 0x00);
    const __m128i t2 = _mm_clmulepi64_si128(_mm_and_si128(t1, low32), mp, 0x10);
    return static_cast<uint32_t>(_mm_extract_epi32(_mm_xor_si128(u, t2), 1));
}

// Reflected register after n >= 16 bytes, by folding: eight lanes from 256
// bytes on, four from 64, each group moved over the bytes that follow it
// with independent products, then one lane at a time.
__attribute__((target("pclmul,sse4.1"), always_inline)) inline uint32_t ownsCRC32Fold(uint32_t r, const uint8_t* p,
                                                                                         int64_t n)
{
    const __m128i first = _mm_xor_si128(loadu(p), _mm_cvtsi32_si128(static_cast<int>(r)));
    __m128i a;
    const uint8_t* q;
    int64_t left;
    if (n >= 256) {
        __m128i l[8];
        l[0] = first;
        for (int i = 1; i < 8; ++i)
            l[i] = loadu(p + 16 * i);
        q = p + 128;
        left = n - 128;
        while (left >= 128) {
            for (int i = 0; i < 8; ++i)
                l[i] = ownsReflFold(l[i], kReflFold[8], loadu(q + 16 * i));
            q += 128;
            left -= 128;
        }
        a = l[7];
        for (int i = 0; i < 7; ++i)
            a = _mm_xor_si128(a, ownsReflFold(l[i], kReflFold[7 - i], _mm_setzero_si128()));
    } else if (n >= 64) {
        __m128i l[4] = {first, loadu(p + 16), loadu(p + 32), loadu(p + 48)};
        q = p + 64;
        left = n - 64;
        while (left >= 64) {
            for (int i = 0; i < 4; ++i)
                l[i] = ownsReflFold(l[i], kReflFold[4], loadu(q + 16 * i));
            q += 64;
            left -= 64;
        }
        a = _mm_xor_si128(ownsReflFold(l[0], kReflFold[3], ownsReflFold(l[1], kReflFold[2], l[3])),
                          ownsReflFold(l[2], kReflFold[1], _mm_setzero_si128()));
    } else {
        a = first;
        q = p + 16;
        left = n - 16;
    }
    while (left >= 16) {
        a = ownsReflFold(a, kReflFold[1], loadu(q));
        q += 16;
        left -= 16;
    }
    if (left > 0) {
        // A x^(8 r) + tail: A's first r bytes leave the lane and move on by
        // 128 bits; the rest slides down, the input's last r bytes fill in.
        alignas(16) static constexpr uint8_t kShuf[32] = {
            0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
            0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8A, 0x8B, 0x8C, 0x8D, 0x8E, 0x8F};
        const __m128i keep = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kShuf + left));
        const __m128i out = _mm_shuffle_epi8(a, _mm_xor_si128(keep, _mm_set1_epi8(static_cast<char>(0x80))));
        const __m128i kept = _mm_blendv_epi8(_mm_shuffle_epi8(a, keep), loadu(q + left - 16), keep);
        a = ownsReflFold(out, kReflFold[1], kept);
    }
    return ownsCRC32LaneClmul(a);
}

constexpr CrcFoldConsts kBz2Consts = ownsMakeFoldConsts(0x104C11DB7ull);

} // namespace

// Compiled for carry-less multiplication, so that the folding of short
// inputs runs in this body after the one question; no such instruction runs
// before the feature is reported.
extern "C" ZYLCOMPRESS_API __attribute__((target("pclmul,sse4.1"))) StatusCode zylsCRC32_8u(const uint8_t* pSrc,
                                                                                            int srcLen, uint32_t* pCRC)
{
    if (!pSrc || !pCRC)
        return StatusNullPointer;
    if (srcLen < 1)
        return StatusBadSize;
    const uint32_t r = ~*pCRC;
    if (__builtin_expect(ownsHasClmul() && srcLen >= 16, 1))
        *pCRC = ~ownsCRC32Fold(r, pSrc, srcLen);
    else
        *pCRC = ~ownsCRC32Table(r, pSrc, srcLen);
    return StatusOk;
}

extern "C" ZYLCOMPRESS_API StatusCode zylsCRC32_BZ2_8u(const uint8_t* pSrc, int srcLen, uint32_t* pCRC)
{
    if (!pSrc || !pCRC)
        return StatusNullPointer;
    if (srcLen < 1)
        return StatusBadSize;
    const uint32_t r = ~*pCRC;
    if (ownsHasClmul() && srcLen >= 32)
        *pCRC = ~ownsCRCFold128_8u(pSrc, srcLen, kBz2Consts, r);
    else
        *pCRC = ~ownsCRC32BZ2Table(r, pSrc, srcLen);
    return StatusOk;
}
