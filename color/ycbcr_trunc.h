// RGB to studio-range YCbCr in 16-bit lanes, shared by the 4:2:0 block and
// the 4:2:2 pair conversions. Each product term of a value v (a byte, or a
// sum of two or four) at 1 / 2^unit is the high half of a lane product:
// floored, (v << (16 - unit)) * c >> 16; rounded half up, the rounding high
// half of (v << (15 - unit)) * c. Subtracted and rounded chroma terms are
// taken of the coefficient's magnitude and then given its sign, floored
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

// kLumaUnit, kChromaUnit: the units of the terms, so that the pre-shifts are
// immediates (a shift by a register count costs a shuffle as well).
template <Terms16 kLuma, Terms16 kChroma, int kLumaUnit, int kChromaUnit>
struct Sums16 {
    __m256i y[3], cb[3], cr[3], sb[3], sr[3], ky, kc;
    __m128i sy, sc;

    static constexpr int base(Terms16 t) { return t == Terms16::Rounded ? 15 : 16; }
    static constexpr int kLumaPre = base(kLuma) - kLumaUnit, kChromaPre = base(kChroma) - kChromaUnit;
    static_assert(kLumaPre >= 0 && kChromaPre >= 0);
    static __m256i coef(int32_t c, bool magnitude) { return _mm256_set1_epi16(int16_t(magnitude && c < 0 ? -c : c)); }
    static __m256i sign(int32_t c) { return _mm256_set1_epi16(int16_t(c < 0 ? -1 : 1)); }

    Sums16(std::array<int32_t, 3> ly, int32_t kLumaOffset, int lumaShift, std::array<int32_t, 3> lcb,
           std::array<int32_t, 3> lcr, int32_t kChromaOffset, int chromaShift)
        : ky(_mm256_set1_epi16(int16_t(kLumaOffset))), kc(_mm256_set1_epi16(int16_t(kChromaOffset))),
          sy(_mm_cvtsi32_si128(lumaShift)), sc(_mm_cvtsi32_si128(chromaShift))
    {
        constexpr bool kMag = kChroma != Terms16::Floor;
        for (size_t k = 0; k < 3; ++k) {
            y[k] = coef(ly[k], false);
            cb[k] = coef(lcb[k], kMag);
            cr[k] = coef(lcr[k], kMag);
            sb[k] = sign(lcb[k]);
            sr[k] = sign(lcr[k]);
        }
    }

    [[gnu::always_inline]] static __m256i term(Terms16 t, __m256i v, __m256i c)
    {
        if (t == Terms16::Rounded)
            return _mm256_mulhrs_epi16(v, c);
        return _mm256_mulhi_epu16(v, c);
    }
    // The luma of values already shifted left by kLumaPre.
    [[gnu::always_inline]] __m256i lumaPre16(__m256i r, __m256i g, __m256i b) const
    {
        const __m256i t = _mm256_add_epi16(_mm256_add_epi16(term(kLuma, r, y[0]), term(kLuma, g, y[1])),
                                           term(kLuma, b, y[2]));
        return _mm256_sra_epi16(_mm256_add_epi16(t, ky), sy);
    }
    [[gnu::always_inline]] __m256i luma16(__m256i r, __m256i g, __m256i b) const
    {
        return lumaPre16(_mm256_slli_epi16(r, kLumaPre), _mm256_slli_epi16(g, kLumaPre), _mm256_slli_epi16(b, kLumaPre));
    }
    // 32 lumas of one row from its byte channels; a pre-shift of 8 is the
    // byte widened into the high half of its lane.
    [[gnu::always_inline]] __m256i luma(const __m256i c[3]) const
    {
        const __m256i z = _mm256_setzero_si256();
        if constexpr (kLumaPre == 8)
            return _mm256_packus_epi16(
                lumaPre16(_mm256_unpacklo_epi8(z, c[0]), _mm256_unpacklo_epi8(z, c[1]), _mm256_unpacklo_epi8(z, c[2])),
                lumaPre16(_mm256_unpackhi_epi8(z, c[0]), _mm256_unpackhi_epi8(z, c[1]), _mm256_unpackhi_epi8(z, c[2])));
        return _mm256_packus_epi16(
            luma16(_mm256_unpacklo_epi8(c[0], z), _mm256_unpacklo_epi8(c[1], z), _mm256_unpacklo_epi8(c[2], z)),
            luma16(_mm256_unpackhi_epi8(c[0], z), _mm256_unpackhi_epi8(c[1], z), _mm256_unpackhi_epi8(c[2], z)));
    }
    // One chroma of the sums v (kPre: already shifted left by kChromaPre)
    // with the coefficients k (signs s).
    template <bool kPre = false>
    [[gnu::always_inline]] __m256i chroma(const __m256i k[3], const __m256i s[3], const __m256i v[3]) const
    {
        __m256i t[3];
        for (int i = 0; i < 3; ++i) {
            const __m256i x = kPre ? v[i] : _mm256_slli_epi16(v[i], kChromaPre);
            if constexpr (kChroma == Terms16::Floor)
                t[i] = _mm256_mulhi_epi16(x, k[i]);
            else
                t[i] = _mm256_sign_epi16(term(kChroma, x, k[i]), s[i]);
        }
        return _mm256_sra_epi16(_mm256_add_epi16(_mm256_add_epi16(_mm256_add_epi16(t[0], t[1]), t[2]), kc), sc);
    }
    // Cb of 16 sums 0..7 in bytes 0..7, Cr 0..7 in 8..15, Cb 8..15 in
    // 16..23, Cr 8..15 in 24..31.
    template <bool kPre = false>
    [[gnu::always_inline]] __m256i chromaLanes(const __m256i sum[3]) const
    {
        return _mm256_packus_epi16(chroma<kPre>(cb, sb, sum), chroma<kPre>(cr, sr, sum));
    }
    // Cb of 16 sums in bytes 0..15, Cr in 16..31.
    [[gnu::always_inline]] __m256i chromaPair(const __m256i sum[3]) const
    {
        return _mm256_permute4x64_epi64(chromaLanes(sum), 0xD8);
    }
};

// Floored lumas at 1/256 and chroma of pair sums at 1/1024.
using TruncPairs16 = Sums16<Terms16::Floor, Terms16::Floor, 8, 10>;

#endif

} // namespace cc
