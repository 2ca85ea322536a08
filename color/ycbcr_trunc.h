// RGB to studio-range YCbCr in 16-bit lanes, shared by the 4:2:0 block and
// the 4:2:2 pair conversions. Each product term of a value v (a byte, or a
// sum of two or four) at 1 / 2^unit is the high half of a lane product:
// floored, (v << (16 - unit)) * c >> 16; rounded half up, the rounding high
// half of (v << (15 - unit)) * c. Subtracted and rounded chroma terms are
// taken of the coefficient's magnitude and then added or subtracted, floored
// chroma terms of the signed coefficient. The callers check that every sum,
// with its offset, stays inside 16 bits for any bytes.
#pragma once

#include "color/c3_avx2.h"

#include <array>

namespace cc {

enum class Terms16 {
    Floor,      // each product rounded down on its own
    Subtracted, // magnitudes rounded down, negatives subtracted
    Rounded,    // magnitudes rounded half up, negatives subtracted
};

#if defined(__AVX2__)

// kLumaUnit, kChromaUnit: the units of the terms, and kLumaShift,
// kChromaShift the final shifts, so that every shift is an immediate (a
// shift by a register count costs a shuffle as well). kNegs gives the signs
// of the chroma coefficients of subtracted and rounded terms at compile
// time (bit k: Cb coefficient k negative, bit 3 + k: Cr coefficient k),
// so that each term is added or subtracted as it stands (floored chroma
// terms take the signed coefficients and need none). kMulShift: the final shifts as the high
// halves of products by 2^(16 - shift), for floored terms only (exact for
// the non-negative sums below 32768 the callers ensure); the byte moves and
// shifts share two pipes, which the multiplies of the 4:2:0 blocks leave
// idle at times (the 4:2:2 pairs, with more multiplies a pixel, keep the
// shifts).
template <Terms16 kLuma, Terms16 kChroma, int kLumaUnit, int kChromaUnit, int kLumaShift, int kChromaShift,
          int kNegs = -1, bool kMulShift = false>
struct Sums16 {
    __m256i y[3], cb[3], cr[3], ky, kc;

    static constexpr int base(Terms16 t) { return t == Terms16::Rounded ? 15 : 16; }
    static constexpr int kLumaPre = base(kLuma) - kLumaUnit, kChromaPre = base(kChroma) - kChromaUnit;
    static_assert(kLumaPre >= 0 && kChromaPre >= 0);
    // Rounded lumas at a pre-shift of 7 take (v * 64) * (2 * c), the same
    // product as (v << 7) * c, so that one byte multiply-add widens and
    // scales each value; the caller checks that 2 * c fits a signed word.
    static constexpr bool kDoubled = kLuma == Terms16::Rounded && kLumaPre == 7;
    static_assert(!kMulShift || (kLuma == Terms16::Floor && kChroma == Terms16::Floor));
    static_assert(kChroma == Terms16::Floor || kNegs >= 0);
    template <int kShift>
    [[gnu::always_inline]] static __m256i down(__m256i v)
    {
        if constexpr (kMulShift)
            return _mm256_mulhi_epu16(v, _mm256_set1_epi16(int16_t(1 << (16 - kShift))));
        else
            return _mm256_srai_epi16(v, kShift);
    }
    static __m256i coef(int32_t c, bool magnitude) { return _mm256_set1_epi16(int16_t(magnitude && c < 0 ? -c : c)); }

    Sums16(std::array<int32_t, 3> ly, int32_t kLumaOffset, std::array<int32_t, 3> lcb, std::array<int32_t, 3> lcr,
           int32_t kChromaOffset)
        : ky(_mm256_set1_epi16(int16_t(kLumaOffset))), kc(_mm256_set1_epi16(int16_t(kChromaOffset)))
    {
        constexpr bool kMag = kChroma != Terms16::Floor;
        for (size_t k = 0; k < 3; ++k) {
            y[k] = coef(kDoubled ? 2 * ly[k] : ly[k], false);
            cb[k] = coef(lcb[k], kMag);
            cr[k] = coef(lcr[k], kMag);
        }
    }

    [[gnu::always_inline]] static __m256i term(Terms16 t, __m256i v, __m256i c)
    {
        if (t == Terms16::Rounded)
            return _mm256_mulhrs_epi16(v, c);
        return _mm256_mulhi_epu16(v, c);
    }
    // The sum of the luma terms with its offset, of values already shifted
    // left by kLumaPre (by kLumaPre - 1 when kDoubled).
    [[gnu::always_inline]] __m256i lumaSum(__m256i r, __m256i g, __m256i b) const
    {
        return _mm256_add_epi16(_mm256_add_epi16(_mm256_add_epi16(term(kLuma, r, y[0]), term(kLuma, g, y[1])),
                                                 term(kLuma, b, y[2])),
                                ky);
    }
    [[gnu::always_inline]] __m256i lumaPre16(__m256i r, __m256i g, __m256i b) const
    {
        return down<kLumaShift>(lumaSum(r, g, b));
    }
    [[gnu::always_inline]] __m256i luma16(__m256i r, __m256i g, __m256i b) const
    {
        constexpr int kIn = kDoubled ? kLumaPre - 1 : kLumaPre;
        return lumaPre16(_mm256_slli_epi16(r, kIn), _mm256_slli_epi16(g, kIn), _mm256_slli_epi16(b, kIn));
    }
    // 32 lumas of one row from its byte channels; a pre-shift of 8 is the
    // byte widened into the high half of its lane.
    [[gnu::always_inline]] __m256i luma(const __m256i c[3]) const
    {
        const __m256i z = _mm256_setzero_si256();
        if constexpr (kDoubled) {
            // Even pixels from the low byte of each word, odd ones from the
            // high byte, each times 64; every luma is 0..255, so the odd
            // ones go to the high bytes by shift and mask (the sums are
            // non-negative and below 256 << kLumaShift) and meet the even.
            static_assert(kLumaShift <= 8);
            const __m256i e = _mm256_set1_epi16(64), o = _mm256_set1_epi16(64 << 8);
            const __m256i ye = lumaPre16(_mm256_maddubs_epi16(c[0], e), _mm256_maddubs_epi16(c[1], e),
                                         _mm256_maddubs_epi16(c[2], e));
            const __m256i so = lumaSum(_mm256_maddubs_epi16(c[0], o), _mm256_maddubs_epi16(c[1], o),
                                       _mm256_maddubs_epi16(c[2], o));
            return _mm256_or_si256(ye, _mm256_and_si256(_mm256_slli_epi16(so, 8 - kLumaShift), _mm256_set1_epi16(-256)));
        } else if constexpr (kLumaPre == 8) {
            return _mm256_packus_epi16(
                lumaPre16(_mm256_unpacklo_epi8(z, c[0]), _mm256_unpacklo_epi8(z, c[1]), _mm256_unpacklo_epi8(z, c[2])),
                lumaPre16(_mm256_unpackhi_epi8(z, c[0]), _mm256_unpackhi_epi8(z, c[1]), _mm256_unpackhi_epi8(z, c[2])));
        } else {
            return _mm256_packus_epi16(
                luma16(_mm256_unpacklo_epi8(c[0], z), _mm256_unpacklo_epi8(c[1], z), _mm256_unpacklo_epi8(c[2], z)),
                luma16(_mm256_unpackhi_epi8(c[0], z), _mm256_unpackhi_epi8(c[1], z), _mm256_unpackhi_epi8(c[2], z)));
        }
    }
    // One chroma of the sums v (kPre: already shifted left by kChromaPre)
    // with the coefficients k (kSigns: bit i for a negative coefficient i
    // of subtracted and rounded terms).
    template <bool kPre, int kSigns>
    [[gnu::always_inline]] __m256i chroma(const __m256i k[3], const __m256i v[3]) const
    {
        __m256i acc = kc;
        for (int i = 0; i < 3; ++i) {
            const __m256i x = kPre ? v[i] : _mm256_slli_epi16(v[i], kChromaPre);
            if constexpr (kChroma == Terms16::Floor)
                acc = _mm256_add_epi16(acc, _mm256_mulhi_epi16(x, k[i]));
            else if ((kSigns >> i) & 1)
                acc = _mm256_sub_epi16(acc, term(kChroma, x, k[i]));
            else
                acc = _mm256_add_epi16(acc, term(kChroma, x, k[i]));
        }
        return down<kChromaShift>(acc);
    }
    // Cb of 16 sums 0..7 in bytes 0..7, Cr 0..7 in 8..15, Cb 8..15 in
    // 16..23, Cr 8..15 in 24..31.
    template <bool kPre = false>
    [[gnu::always_inline]] __m256i chromaLanes(const __m256i sum[3]) const
    {
        return _mm256_packus_epi16(chroma<kPre, kNegs & 7>(cb, sum), chroma<kPre, (kNegs >> 3) & 7>(cr, sum));
    }
    // Cb of 16 sums in bytes 0..15, Cr in 16..31.
    [[gnu::always_inline]] __m256i chromaPair(const __m256i sum[3]) const
    {
        return _mm256_permute4x64_epi64(chromaLanes(sum), 0xD8);
    }
};

// Floored lumas at 1/256 and chroma of pair sums at 1/1024.
using TruncPairs16 = Sums16<Terms16::Floor, Terms16::Floor, 8, 10, 7, 7>;

#endif

} // namespace cc
