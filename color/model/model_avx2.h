// 8-pixel loads and stores of 8-bit three- and four-element pixels as
// float lanes, and the row driver that runs a vector kernel over the whole
// blocks of each row and the per-pixel form over the rest.
#pragma once

#include "color/model/model.h"

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace cc {

#if defined(__AVX2__)

struct V3 {
    __m256 c0, c1, c2;
};

// Byte selectors within each 128-bit lane (0x80 clears the byte).
struct Sel32 {
    alignas(32) int8_t b[32];
};
// Element c of 4 pixels of 3 bytes as 32-bit lanes: the low lane holds
// bytes 0..15 of 8 pixels, the high lane bytes 8..23.
constexpr Sel32 ownGather3(int c)
{
    Sel32 s{};
    for (int k = 0; k < 32; ++k) {
        const int lane = k / 16, px = (k % 16) / 4;
        s.b[k] = int8_t(k % 4 == 0 ? lane * 4 + 3 * px + c : 0x80);
    }
    return s;
}
// 4 pixels of 4 bytes packed into the first 12 bytes of each lane.
constexpr Sel32 ownPack3()
{
    Sel32 s{};
    for (int k = 0; k < 32; ++k) {
        const int j = k % 16;
        s.b[k] = int8_t(j < 12 ? 4 * (j / 3) + j % 3 : 0x80);
    }
    return s;
}
inline __m256i ownSel(const Sel32& s)
{
    return _mm256_load_si256(reinterpret_cast<const __m256i*>(s.b));
}

template <int kCh>
inline V3 ownLoad8u(const uint8_t* p)
{
    if constexpr (kCh == 3) {
        static constexpr Sel32 kSel[3] = {ownGather3(0), ownGather3(1), ownGather3(2)};
        const __m256i v = _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))),
                                                  _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 8)), 1);
        return {_mm256_cvtepi32_ps(_mm256_shuffle_epi8(v, ownSel(kSel[0]))), _mm256_cvtepi32_ps(_mm256_shuffle_epi8(v, ownSel(kSel[1]))),
                _mm256_cvtepi32_ps(_mm256_shuffle_epi8(v, ownSel(kSel[2])))};
    } else {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        const __m256i m = _mm256_set1_epi32(0xff);
        return {_mm256_cvtepi32_ps(_mm256_and_si256(v, m)), _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(v, 8), m)),
                _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(v, 16), m))};
    }
}

// Stores lanes holding whole numbers in 0..255; a four-element pixel keeps
// its fourth byte (kZeroFourth: writes it as 0).
template <int kCh, bool kZeroFourth = false>
inline void ownStore8u(uint8_t* p, const V3& o)
{
    const __m256i a = _mm256_cvttps_epi32(o.c0), b = _mm256_cvttps_epi32(o.c1), c = _mm256_cvttps_epi32(o.c2);
    __m256i v = _mm256_or_si256(_mm256_or_si256(a, _mm256_slli_epi32(b, 8)), _mm256_slli_epi32(c, 16));
    if constexpr (kCh == 3) {
        static constexpr Sel32 kPack = ownPack3();
        v = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(v, ownSel(kPack)), _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 3, 7));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm256_castsi256_si128(v));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(p + 16), _mm256_extracti128_si256(v, 1));
    } else {
        if constexpr (!kZeroFourth) {
            const __m256i old = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
            v = _mm256_or_si256(v, _mm256_and_si256(old, _mm256_set1_epi32(int32_t(0xff000000u))));
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
    }
}

#endif

// Checks the arguments, then runs `rowKernel(src, dst, n)` over the first
// 8 * floor(width / 8) pixels of every row (when built with 256-bit vectors)
// and the per-pixel `form` over the rest, which are also all of the pixels
// elsewhere.
template <int kCh, Alpha kA, class RowKernel, class Form>
StatusCode ownccModel8(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roi, const RowKernel& rowKernel,
                       const Form& form)
{
    if (StatusCode s = ownCheckModel(pSrc, pDst, roi))
        return s;
    int64_t bulk = 0;
#if defined(__AVX2__)
    bulk = roi.width & ~int64_t(7);
    if (bulk > 0)
        for (int64_t y = 0; y < roi.height; ++y)
            rowKernel(pSrc + y * srcStep, pDst + y * dstStep, bulk);
#else
    (void)rowKernel;
#endif
    if (bulk == roi.width)
        return StatusOk;
    return ownccModel<uint8_t, kCh, kA>(pSrc + bulk * kCh, srcStep, pDst + bulk * kCh, dstStep, {int32_t(roi.width - bulk), roi.height},
                                        form);
}

} // namespace cc
