// RGB to studio-range YCbCr in floored terms on 16-bit lanes, shared by the
// 4:2:0 block and the 4:2:2 pair conversions: (v * c) >> 8 is the high half
// of (v << 8) * c, and a chroma term of a sum of n pixels, floored at
// 1 / (256 n), is the high half of (sum << pre) * c with pre = 6 for pairs
// and 5 for blocks of four. Their luma and chroma sums, with the offsets,
// stay inside 0..32767 for any bytes.
#pragma once

#include "color/c3_avx2.h"

#include <array>

namespace cc {

#if defined(__AVX2__)

struct TruncSums16 {
    __m256i y[3], cb[3], cr[3], ky, kc;
    __m128i sy, sc, pre;
    TruncSums16(std::array<int32_t, 3> ly, int32_t kLuma, int lumaShift, std::array<int32_t, 3> lcb,
                std::array<int32_t, 3> lcr, int32_t kChroma, int chromaShift, int preShift)
        : y{_mm256_set1_epi16(int16_t(ly[0])), _mm256_set1_epi16(int16_t(ly[1])), _mm256_set1_epi16(int16_t(ly[2]))},
          cb{_mm256_set1_epi16(int16_t(lcb[0])), _mm256_set1_epi16(int16_t(lcb[1])), _mm256_set1_epi16(int16_t(lcb[2]))},
          cr{_mm256_set1_epi16(int16_t(lcr[0])), _mm256_set1_epi16(int16_t(lcr[1])), _mm256_set1_epi16(int16_t(lcr[2]))},
          ky(_mm256_set1_epi16(int16_t(kLuma))), kc(_mm256_set1_epi16(int16_t(kChroma))),
          sy(_mm_cvtsi32_si128(lumaShift)), sc(_mm_cvtsi32_si128(chromaShift)), pre(_mm_cvtsi32_si128(preShift))
    {
    }

    __m256i luma16(__m256i r, __m256i g, __m256i b) const
    {
        const __m256i t = _mm256_add_epi16(_mm256_add_epi16(_mm256_mulhi_epu16(_mm256_slli_epi16(r, 8), y[0]),
                                                            _mm256_mulhi_epu16(_mm256_slli_epi16(g, 8), y[1])),
                                           _mm256_mulhi_epu16(_mm256_slli_epi16(b, 8), y[2]));
        return _mm256_sra_epi16(_mm256_add_epi16(t, ky), sy);
    }
    // 32 lumas of one row from its byte channels.
    __m256i luma(const __m256i c[3]) const
    {
        const __m256i z = _mm256_setzero_si256();
        return _mm256_packus_epi16(
            luma16(_mm256_unpacklo_epi8(c[0], z), _mm256_unpacklo_epi8(c[1], z), _mm256_unpacklo_epi8(c[2], z)),
            luma16(_mm256_unpackhi_epi8(c[0], z), _mm256_unpackhi_epi8(c[1], z), _mm256_unpackhi_epi8(c[2], z)));
    }
    // One chroma of the sums r, g, b with the coefficients k.
    __m256i chroma(const __m256i k[3], __m256i r, __m256i g, __m256i b) const
    {
        const __m256i t = _mm256_add_epi16(_mm256_add_epi16(_mm256_mulhi_epi16(_mm256_sll_epi16(r, pre), k[0]),
                                                            _mm256_mulhi_epi16(_mm256_sll_epi16(g, pre), k[1])),
                                           _mm256_mulhi_epi16(_mm256_sll_epi16(b, pre), k[2]));
        return _mm256_sra_epi16(_mm256_add_epi16(t, kc), sc);
    }
    // Cb of 16 sums in bytes 0..15, Cr in 16..31.
    __m256i chromaPair(const __m256i sum[3]) const
    {
        return _mm256_permute4x64_epi64(
            _mm256_packus_epi16(chroma(cb, sum[0], sum[1], sum[2]), chroma(cr, sum[0], sum[1], sum[2])), 0xD8);
    }
};

#endif

} // namespace cc
