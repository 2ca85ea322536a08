// The fixed-point forms of studio-range YCbCr to RGB (BT.601 and BT.709),
// shared by the full-resolution and the subsampled conversions.
#pragma once

#include "color/frame/pixel.h"

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace cc {

// One pixel at a time in 32 bits, coefficients at 2^16, offset k0.
struct Set32 {
    int32_t kY, kR, kGb, kGr, kB, k0;
};
constexpr Set32 kSetA{76284, 104595, 25690, 53281, 132186, 0};
constexpr Set32 kSetB{76282, 104593, 25689, 53279, 132184, 0};
constexpr Set32 kSet709{76284, 117506, 13959, 34996, 138609, 0};

constexpr Set32 ownWithK0(Set32 s, int32_t k0)
{
    s.k0 = k0;
    return s;
}

struct YcbcrRgb32 {
    using V = int32_t;
    Set32 k;
    Px<int32_t> operator()(const Px<int32_t>& p) const
    {
        const int32_t y = p.c0 - 16, u = p.c1 - 128, v = p.c2 - 128;
        const int32_t l = k.kY * y + k.k0;
        return {ownSat8((l + k.kR * v) >> 16), ownSat8((l - k.kGb * u - k.kGr * v) >> 16),
                ownSat8((l + k.kB * u) >> 16), 0};
    }
};

// 16-bit lanes on samples scaled by 128; green of form T adds the products of
// the negated coefficients.
struct Form16 {
    int32_t cY, cR, cGb, cGr, cB, d, s;
    bool negatedGreen;
};
constexpr Form16 kP12{4769, 6537, 1605, 3330, 8263, 4, 3, false};
constexpr Form16 kP13{9535, 13074, 3211, 6660, 16523, 8, 4, false};
constexpr Form16 kT{9536, 13074, 3203, 6660, 16523, 0, 4, true};
constexpr Form16 kQ{9535, 14688, 1745, 4375, 17326, 4, 4, false};

struct YcbcrRgb16 {
    using V = int32_t;
    Form16 f;
    Px<int32_t> operator()(const Px<int32_t>& p) const
    {
        const int32_t y = 128 * (p.c0 - 16), u = 128 * (p.c1 - 128), v = 128 * (p.c2 - 128);
        const int32_t l = ownHiS(y, f.cY);
        const int32_t g = f.negatedGreen ? l + ownHiS(u, -f.cGb) + ownHiS(v, -f.cGr)
                                         : l - ownHiS(u, f.cGb) - ownHiS(v, f.cGr);
        return {ownSat8((l + ownHiS(v, f.cR) + f.d) >> f.s), ownSat8((g + f.d) >> f.s),
                ownSat8((l + ownHiS(u, f.cB) + f.d) >> f.s), 0};
    }
};

#if defined(__AVX2__)
// YcbcrRgb16 in 16-bit lanes; the saturation to 8 bits is the final pack.
struct YcbcrRgb16x {
    __m256i cY, cR, cGb, cGr, cB, d;
    __m128i s;
    bool negatedGreen;
    explicit YcbcrRgb16x(const Form16& f)
        : cY(_mm256_set1_epi16(int16_t(f.cY))), cR(_mm256_set1_epi16(int16_t(f.cR))),
          cGb(_mm256_set1_epi16(int16_t(f.negatedGreen ? -f.cGb : f.cGb))),
          cGr(_mm256_set1_epi16(int16_t(f.negatedGreen ? -f.cGr : f.cGr))), cB(_mm256_set1_epi16(int16_t(f.cB))),
          d(_mm256_set1_epi16(int16_t(f.d))), s(_mm_cvtsi32_si128(f.s)), negatedGreen(f.negatedGreen)
    {
    }
    [[gnu::always_inline]] void operator()(__m256i y0, __m256i u0, __m256i v0, __m256i o[3]) const
    {
        const __m256i y = _mm256_slli_epi16(_mm256_sub_epi16(y0, _mm256_set1_epi16(16)), 7);
        const __m256i u = _mm256_slli_epi16(_mm256_sub_epi16(u0, _mm256_set1_epi16(128)), 7);
        const __m256i v = _mm256_slli_epi16(_mm256_sub_epi16(v0, _mm256_set1_epi16(128)), 7);
        const __m256i l = _mm256_mulhi_epi16(y, cY);
        const __m256i gu = _mm256_mulhi_epi16(u, cGb), gv = _mm256_mulhi_epi16(v, cGr);
        const __m256i g = negatedGreen ? _mm256_add_epi16(_mm256_add_epi16(l, gu), gv)
                                       : _mm256_sub_epi16(_mm256_sub_epi16(l, gu), gv);
        o[0] = _mm256_sra_epi16(_mm256_add_epi16(_mm256_add_epi16(l, _mm256_mulhi_epi16(v, cR)), d), s);
        o[1] = _mm256_sra_epi16(_mm256_add_epi16(g, d), s);
        o[2] = _mm256_sra_epi16(_mm256_add_epi16(_mm256_add_epi16(l, _mm256_mulhi_epi16(u, cB)), d), s);
    }
};
#endif

// 32 bits on the raw samples with the offsets folded in and no rounding
// half: floors.
struct YcbcrRgbTrunc32 {
    using V = int32_t;
    Px<int32_t> operator()(const Px<int32_t>& p) const
    {
        const int32_t l = 76284 * p.c0;
        return {ownSat8((l + 104595 * p.c2 - 14608761) >> 16), ownSat8((l - 25690 * p.c1 - 53281 * p.c2 + 8887730) >> 16),
                ownSat8((l + 132186 * p.c1 - 18140365) >> 16), 0};
    }
};

// HDTV: luma passed through unscaled, chroma at 2^13 in 16-bit lanes.
struct HdtvRgb16 {
    using V = int32_t;
    Px<int32_t> operator()(const Px<int32_t>& p) const
    {
        const int32_t y = 16 * p.c0 + 8, u = 128 * (p.c1 - 128), v = 128 * (p.c2 - 128);
        return {ownSat8((y + ownHiS(v, 12616)) >> 4), ownSat8((y - (ownHiS(u, 1499) + ownHiS(v, 3760))) >> 4),
                ownSat8((y + ownHiS(u, 14877)) >> 4), 0};
    }
};

// HDTV at 2^16 in 32 bits, rounded.
struct HdtvRgb32 {
    using V = int32_t;
    Px<int32_t> operator()(const Px<int32_t>& p) const
    {
        const int32_t y = 65536 * p.c0 + 32768, u = p.c1 - 128, v = p.c2 - 128;
        return {ownSat8((y + 100925 * v) >> 16), ownSat8((y - 11993 * u - 30081 * v) >> 16),
                ownSat8((y + 119013 * u) >> 16), 0};
    }
};

// 16-bit lanes on the raw samples at 2^12, the offsets and the rounding
// half folded into the chroma terms.
struct YcbcrRgbFolded {
    using V = int32_t;
    Px<int32_t> operator()(const Px<int32_t>& p) const
    {
        const int32_t y = ownHiS(128 * p.c0, 4769), u = 128 * p.c1, v = 128 * p.c2;
        const int32_t b = ownHiS(u, 8263) - 2211, r = ownHiS(v, 6537) - 1779;
        const int32_t g = ownHiS(u, 1605) + ownHiS(v, 3330) - 1089;
        return {ownSat8((y + r) >> 3), ownSat8((y - g) >> 3), ownSat8((y + b) >> 3), 0};
    }
};

#if defined(__AVX2__)
// YcbcrRgbFolded in 16-bit lanes: every sum stays inside 16 bits, so the
// lanes add and shift exactly as the 32-bit form.
struct YcbcrRgbFoldedx {
    [[gnu::always_inline]] void operator()(__m256i y0, __m256i u0, __m256i v0, __m256i o[3]) const
    {
        const __m256i y = _mm256_mulhi_epi16(_mm256_slli_epi16(y0, 7), _mm256_set1_epi16(4769));
        const __m256i u = _mm256_slli_epi16(u0, 7), v = _mm256_slli_epi16(v0, 7);
        const __m256i b = _mm256_sub_epi16(_mm256_mulhi_epi16(u, _mm256_set1_epi16(8263)), _mm256_set1_epi16(2211));
        const __m256i r = _mm256_sub_epi16(_mm256_mulhi_epi16(v, _mm256_set1_epi16(6537)), _mm256_set1_epi16(1779));
        const __m256i g = _mm256_sub_epi16(_mm256_add_epi16(_mm256_mulhi_epi16(u, _mm256_set1_epi16(1605)),
                                                            _mm256_mulhi_epi16(v, _mm256_set1_epi16(3330))),
                                           _mm256_set1_epi16(1089));
        o[0] = _mm256_srai_epi16(_mm256_add_epi16(y, r), 3);
        o[1] = _mm256_srai_epi16(_mm256_sub_epi16(y, g), 3);
        o[2] = _mm256_srai_epi16(_mm256_add_epi16(y, b), 3);
    }
};

// The vector form of a lane form, where it has one.
inline YcbcrRgb16x ownVecForm(const YcbcrRgb16& f)
{
    return YcbcrRgb16x{f.f};
}
inline YcbcrRgbFoldedx ownVecForm(const YcbcrRgbFolded&)
{
    return {};
}
#endif

// 32 bits at 2^12 with the coefficients of the 12-bit lanes, no rounding.
struct YcbcrRgb12 {
    using V = int32_t;
    Px<int32_t> operator()(const Px<int32_t>& p) const
    {
        const int32_t y = 4769 * (p.c0 - 16), u = p.c1 - 128, v = p.c2 - 128;
        return {ownSat8((y + 6537 * v) >> 12), ownSat8((y - 1605 * u - 3330 * v) >> 12), ownSat8((y + 8263 * u) >> 12), 0};
    }
};

} // namespace cc
