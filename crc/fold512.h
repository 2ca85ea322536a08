// Folding with 64-byte accumulators, for processors with carry-less
// multiplication on 512-bit vectors, and the dedicated routines of 0x18BB7.
//
// From 256 bytes on the input is taken 64 bytes at a time: two accumulators
// and 128 bytes a step (the x^1024 pair) below 512 bytes, four and 256
// bytes a step (x^2048) from 512 on, merged into two with x^1024 before the
// two-accumulator steps take the rest. The eight 16-byte lanes of the two
// are merged into one with the pairs for 7 down to 1 lanes, and the 16-byte
// steps, the tail and the reduction are those of the 128-bit routine
// (crc/fold.h), which also takes every input below 256 bytes whole.
//
// The algorithm is written once over an accumulator type W and instantiated
// twice: Zmm, one 512-bit register, in functions compiled for the 512-bit
// set (crc/fold512.cpp, run only where the processor has it), and Xmm4, four
// 128-bit registers on which every operation is the same one lane by lane.
// Xmm4 runs wherever 128-bit carry-less multiplication does, so the tests
// prove the blocking, the constants and the merges on any machine; no
// export takes it.
//
// Only the top-level routines (ownsCRCFold512_8u and the portable forms
// below) carry a target; everything between them and W's operations is
// forced inline and W's operations are not, so that an accumulator never
// crosses a call between functions of different targets (at any
// optimisation level), and the compiler may not inline a 512-bit operation
// into code built for the default target.
#pragma once

#include "crc/crc_model.h"

#include <immintrin.h>

#include <array>
#include <cstdint>

#define ZYL_WIDE_CLMUL_FN __attribute__((target("avx512f,avx512bw,avx512vl,vpclmulqdq,pclmul,sse4.1")))

namespace crcwide {

// One 512-bit register: four 16-byte lanes, lane 0 the first in stream
// order.
struct Zmm {
    __m512i v;

    ZYL_WIDE_CLMUL_FN static Zmm zero() { return {_mm512_setzero_si512()}; }
    // 64 bytes, each 16-byte lane byte-reversed.
    ZYL_WIDE_CLMUL_FN static Zmm load(const uint8_t* p)
    {
        const __m512i bs = _mm512_maskz_broadcast_i32x4(0xFFFF, crcfold::bswapMask());
        return {_mm512_shuffle_epi8(_mm512_loadu_si512(p), bs)};
    }
    // x in lane 0, the others zero.
    ZYL_WIDE_CLMUL_FN static Zmm first(__m128i x) { return {_mm512_zextsi128_si512(x)}; }
    ZYL_WIDE_CLMUL_FN static Zmm splat(__m128i x) { return {_mm512_maskz_broadcast_i32x4(0xFFFF, x)}; }
    ZYL_WIDE_CLMUL_FN static Zmm lanes(__m128i l0, __m128i l1, __m128i l2, __m128i l3)
    {
        __m512i v = _mm512_castsi128_si512(l0);
        v = _mm512_inserti32x4(v, l1, 1);
        v = _mm512_inserti32x4(v, l2, 2);
        return {_mm512_inserti32x4(v, l3, 3)};
    }
    // Each lane of a moved forward by its pair in k, XORed with b.
    ZYL_WIDE_CLMUL_FN static Zmm fold(Zmm a, Zmm k, Zmm b)
    {
        const __m512i hi = _mm512_clmulepi64_epi128(a.v, k.v, 0x11);
        const __m512i lo = _mm512_clmulepi64_epi128(a.v, k.v, 0x00);
        return {_mm512_ternarylogic_epi64(hi, lo, b.v, 0x96)};
    }
    ZYL_WIDE_CLMUL_FN friend Zmm operator^(Zmm a, Zmm b) { return {_mm512_xor_si512(a.v, b.v)}; }
    // The four lanes XORed.
    ZYL_WIDE_CLMUL_FN static __m128i xorLanes(Zmm a)
    {
        const __m256i h = _mm256_xor_si256(_mm512_maskz_extracti64x4_epi64(0xF, a.v, 0), _mm512_maskz_extracti64x4_epi64(0xF, a.v, 1));
        return _mm_xor_si128(_mm256_castsi256_si128(h), _mm256_extracti128_si256(h, 1));
    }
    ZYL_WIDE_CLMUL_FN static __m128i last(Zmm a) { return _mm512_maskz_extracti32x4_epi32(0xF, a.v, 3); }
};

// Four 128-bit registers doing what Zmm's instructions do, lane by lane.
struct Xmm4 {
    __m128i v[4];

    ZYL_CLMUL_FN static Xmm4 zero() { return {{_mm_setzero_si128(), _mm_setzero_si128(), _mm_setzero_si128(), _mm_setzero_si128()}}; }
    ZYL_CLMUL_FN static Xmm4 load(const uint8_t* p)
    {
        const __m128i bs = crcfold::bswapMask();
        return {{crcfold::load(p, bs), crcfold::load(p + 16, bs), crcfold::load(p + 32, bs), crcfold::load(p + 48, bs)}};
    }
    ZYL_CLMUL_FN static Xmm4 first(__m128i x) { return {{x, _mm_setzero_si128(), _mm_setzero_si128(), _mm_setzero_si128()}}; }
    ZYL_CLMUL_FN static Xmm4 splat(__m128i x) { return {{x, x, x, x}}; }
    ZYL_CLMUL_FN static Xmm4 lanes(__m128i l0, __m128i l1, __m128i l2, __m128i l3) { return {{l0, l1, l2, l3}}; }
    ZYL_CLMUL_FN static Xmm4 fold(Xmm4 a, Xmm4 k, Xmm4 b)
    {
        Xmm4 r;
        for (int i = 0; i < 4; ++i)
            r.v[i] = crcfold::fold(a.v[i], k.v[i], b.v[i]);
        return r;
    }
    ZYL_CLMUL_FN friend Xmm4 operator^(Xmm4 a, Xmm4 b)
    {
        Xmm4 r;
        for (int i = 0; i < 4; ++i)
            r.v[i] = _mm_xor_si128(a.v[i], b.v[i]);
        return r;
    }
    ZYL_CLMUL_FN static __m128i xorLanes(Xmm4 a)
    {
        return _mm_xor_si128(_mm_xor_si128(a.v[0], a.v[1]), _mm_xor_si128(a.v[2], a.v[3]));
    }
    ZYL_CLMUL_FN static __m128i last(Xmm4 a) { return a.v[3]; }
};

// The bulk steps over n >= 256 bytes, the initial value aligned in initTop:
// the eight lanes merged into one 16-byte accumulator, and in `done` the
// bytes they took (all but fewer than 128).
template <class W>
[[gnu::always_inline]] inline __m128i bulk(const uint8_t* p, int64_t n, const CrcFoldConsts& c, uint32_t initTop,
                                           int64_t& done)
{
    using crcfold::pair;
    W x0 = W::load(p) ^ W::first(crcfold::initBlock(initTop));
    W x1 = W::load(p + 64);
    const W k8 = W::splat(pair(c, 8));
    int64_t i = 128;
    if (n >= 512) {
        W x2 = W::load(p + 128);
        W x3 = W::load(p + 192);
        const W k16 = W::splat(pair(c, 16));
        for (i = 256; n - i >= 256; i += 256) {
            x0 = W::fold(x0, k16, W::load(p + i));
            x1 = W::fold(x1, k16, W::load(p + i + 64));
            x2 = W::fold(x2, k16, W::load(p + i + 128));
            x3 = W::fold(x3, k16, W::load(p + i + 192));
        }
        x0 = W::fold(x0, k8, x2);
        x1 = W::fold(x1, k8, x3);
    }
    for (; n - i >= 128; i += 128) {
        x0 = W::fold(x0, k8, W::load(p + i));
        x1 = W::fold(x1, k8, W::load(p + i + 64));
    }
    // Stream lane m of the eight moves over 7 - m lanes; the last stays.
    // (A zero pair clears x1's last lane, which enters unmoved.)
    const W k7654 = W::lanes(pair(c, 7), pair(c, 6), pair(c, 5), pair(c, 4));
    const W k321 = W::lanes(pair(c, 3), pair(c, 2), pair(c, 1), _mm_setzero_si128());
    const W moved = W::fold(x0, k7654, W::fold(x1, k321, W::zero()));
    done = i;
    return _mm_xor_si128(W::xorLanes(moved), W::last(x1));
}

// The CRC of n >= 1 bytes with 64-byte accumulators from 256 bytes on.
template <class W>
[[gnu::always_inline]] inline uint32_t foldRecord(const uint8_t* p, int64_t n, const CrcFoldConsts& c, uint32_t init)
{
    if (n < 256)
        return ownsCRCFold128_8u(p, n, c, init);
    const int d = ownsPolyDegree(c.poly);
    int64_t done = 0;
    const __m128i a = bulk<W>(p, n, c, crcfold::alignInit(c, init), done);
    return crcfold::reduce(crcfold::steps(a, p + done, n - done, c), c, c.poly << (32 - d)) >> (32 - d);
}

// x^(8 n) mod P' of 0x18BB7 for n below 256: the share of the initial value.
constexpr std::array<uint32_t, 256> difInitShares()
{
    std::array<uint32_t, 256> t{};
    const uint64_t scaled = kCrc16DifConsts.poly << 16;
    for (int n = 16; n < 256; ++n)
        t[n] = ownsXPowMod(uint64_t(8) * n, scaled);
    return t;
}
inline constexpr auto kDifInitShare = difInitShares();

} // namespace crcwide

// The CRC of 0x18BB7 with its constants fixed in the code. From 16 to 255
// bytes the lanes fold from a zero register and the initial value I enters
// just before the Barrett step as I K(8 n), one product: the value reduced
// is I x^(8 n) + M x^32 either way, and a caller's chain of calls waits for
// that product and the Barrett step, not for the whole fold.
ZYL_CLMUL_FN inline uint32_t ownsCRC16Dif_Fold128_8u(const uint8_t* p, int64_t n, uint32_t init)
{
    if (n >= 16 && n < 256) {
        const uint32_t initTop = crcfold::alignInit(kCrc16DifConsts, init);
        const __m128i e = _mm_clmulepi64_si128(_mm_cvtsi32_si128(static_cast<int>(initTop)),
                                               _mm_cvtsi32_si128(static_cast<int>(crcwide::kDifInitShare[n])), 0x00);
        const __m128i a = crcfold::lanes(p, n, kCrc16DifConsts, 0);
        return crcfold::reduce(a, kCrc16DifConsts, kCrc16DifConsts.poly << 16, e) >> 16;
    }
    return ownsCRCFold128_8u(p, n, kCrc16DifConsts, init);
}

namespace crcwide {

template <class W>
[[gnu::always_inline]] inline uint32_t foldDif(const uint8_t* p, int64_t n, uint32_t init)
{
    if (n < 256)
        return ownsCRC16Dif_Fold128_8u(p, n, init);
    return foldRecord<W>(p, n, kCrc16DifConsts, init);
}

} // namespace crcwide

// The 512-bit routines (crc/fold512.cpp); the caller makes sure the
// processor has the 512-bit set with its carry-less multiplication.
ZYL_WIDE_CLMUL_FN uint32_t ownsCRCFold512_8u(const uint8_t* p, int64_t n, const CrcFoldConsts& c, uint32_t init);
ZYL_WIDE_CLMUL_FN uint32_t ownsCRC16Dif_Fold512_8u(const uint8_t* p, int64_t n, uint32_t init);

// The same routines on four 128-bit registers per accumulator, for the
// tests (no export takes them).
ZYL_CLMUL_FN __attribute__((flatten)) inline uint32_t ownsCRCFold512Portable_8u(const uint8_t* p, int64_t n,
                                                                               const CrcFoldConsts& c, uint32_t init)
{
    return crcwide::foldRecord<crcwide::Xmm4>(p, n, c, init);
}
ZYL_CLMUL_FN __attribute__((flatten)) inline uint32_t ownsCRC16Dif_Fold512Portable_8u(const uint8_t* p, int64_t n,
                                                                                     uint32_t init)
{
    return crcwide::foldDif<crcwide::Xmm4>(p, n, init);
}
