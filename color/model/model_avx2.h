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

// Byte selectors that gather element c of 8 packed pixels of kCh bytes from
// a 16-byte part starting at byte `from` (0x80 where the byte lies outside).
struct Sel16 {
    alignas(16) int8_t b[16];
};
constexpr Sel16 ownGather(int kCh, int c, int from)
{
    Sel16 s{};
    for (int k = 0; k < 16; ++k) {
        const int at = k < 8 ? kCh * k + c - from : -1;
        s.b[k] = int8_t(at >= 0 && at < 16 ? at : 0x80);
    }
    return s;
}
// Byte selectors that place output byte j (of 24) from channel j % 3 of
// pixel j / 3, for the output part starting at byte `from`.
constexpr Sel16 ownScatter3(int c, int from)
{
    Sel16 s{};
    for (int k = 0; k < 16; ++k) {
        const int j = from + k;
        s.b[k] = int8_t(j < 24 && j % 3 == c ? j / 3 : 0x80);
    }
    return s;
}

inline __m128i ownSel(const Sel16& s)
{
    return _mm_load_si128(reinterpret_cast<const __m128i*>(s.b));
}

template <int kCh>
inline V3 ownLoad8u(const uint8_t* p)
{
    if constexpr (kCh == 3) {
        static constexpr Sel16 kLo[3] = {ownGather(3, 0, 0), ownGather(3, 1, 0), ownGather(3, 2, 0)};
        static constexpr Sel16 kHi[3] = {ownGather(3, 0, 16), ownGather(3, 1, 16), ownGather(3, 2, 16)};
        const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i hi = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + 16));
        auto ch = [&](int c) {
            const __m128i b = _mm_or_si128(_mm_shuffle_epi8(lo, ownSel(kLo[c])), _mm_shuffle_epi8(hi, ownSel(kHi[c])));
            return _mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(b));
        };
        return {ch(0), ch(1), ch(2)};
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
    if constexpr (kCh == 3) {
        auto bytes = [](__m256i v) {
            const __m128i w = _mm_packus_epi32(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
            return _mm_packus_epi16(w, w);
        };
        static constexpr Sel16 kLo[3] = {ownScatter3(0, 0), ownScatter3(1, 0), ownScatter3(2, 0)};
        static constexpr Sel16 kHi[3] = {ownScatter3(0, 16), ownScatter3(1, 16), ownScatter3(2, 16)};
        const __m128i x = bytes(a), y = bytes(b), z = bytes(c);
        const __m128i lo = _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(x, ownSel(kLo[0])), _mm_shuffle_epi8(y, ownSel(kLo[1]))),
                                        _mm_shuffle_epi8(z, ownSel(kLo[2])));
        const __m128i hi = _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(x, ownSel(kHi[0])), _mm_shuffle_epi8(y, ownSel(kHi[1]))),
                                        _mm_shuffle_epi8(z, ownSel(kHi[2])));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), lo);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(p + 16), hi);
    } else {
        __m256i v = _mm256_or_si256(_mm256_or_si256(a, _mm256_slli_epi32(b, 8)), _mm256_slli_epi32(c, 16));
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
