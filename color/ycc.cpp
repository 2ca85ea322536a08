// RGB to and from PhotoYCC: each element type with its own arithmetic.
#include "zylcolor.h"

#include "color/frame/pixel.h"

#include <cmath>

namespace {

using namespace cc;

// ---- RGB to PhotoYCC ----------------------------------------------------------

// Weights at 2^14 (truncated), output factors at 2^12, no rounding term.
struct ToYcc8 {
    using V = int32_t;
    Px<int32_t> operator()(const Px<int32_t>& p) const
    {
        const int32_t r = p.c0, g = p.c1, b = p.c2;
        // The luma weights add up to 16382, just under 2^14, so white gives a = 255 * 16382 =
        // 4177410.
        const int32_t a = 4898 * r + 9617 * g + 1867 * b;
        // The weights of each difference add up to 2, not 0. A grey pixel leaves at most 2 * 255 =
        // 510 here, which the shift by 10 turns into 0, so greys land exactly on the chroma
        // offsets 156 and 137.
        const int32_t d1 = -4898 * r - 9617 * g + 14517 * b;
        const int32_t d2 = 11486 * r - 9617 * g - 1867 * b;
        // Shifting by 10 first leaves four fraction bits and keeps the second product inside 32
        // bits. White gives 4177410 >> 10 = 4079, then 4079 * 2921 >> 16 = 181. Negative
        // differences are floored, not cut toward zero. For byte sources the chromas span 57..254
        // and 41..232, so no clamp is needed; new factors or offsets would need that checked
        // again.
        return {((a >> 10) * 2921) >> 16, (((d1 >> 10) * 1789) >> 16) + 156, (((d2 >> 10) * 2178) >> 16) + 137, 0};
    }
};

// One single-precision matrix, a half added and truncated.
struct ToYcc16u {
    using V = float;
    Px<float> operator()(const Px<float>& p) const
    {
        const float r = p.c0, g = p.c1, b = p.c2;
        // The half sits in the innermost fma, so each sum is rounded to float once per step and
        // the nesting order decides the last bit. The offsets 40092 and 35209 are 257 times the
        // 8-bit 156 and 137. They keep every sum positive, which makes truncation after the added
        // half a rounding to nearest.
        return {std::trunc(std::fma(b, 0.0813124f, std::fma(g, 0.418688f, std::fma(r, 0.213267f, 0.5f)))),
                std::trunc(std::fma(b, 0.387058f, std::fma(g, -0.256437f, std::fma(r, -0.130621f, 40092.5f)))),
                std::trunc(std::fma(b, -0.0606389f, std::fma(g, -0.312237f, std::fma(r, 0.372876f, 35209.5f)))), 0};
    }
};

// Excess-32768 samples: luma first, then the differences. Whole groups of
// four pixels round in the caller's mode; the rest add just under a half
// and truncate, on a luma whose first two products are rounded apart.
template <bool kGroup>
struct ToYcc16s {
    using V = float;
    Px<float> operator()(const Px<float>& p) const
    {
        // Adding 32768 moves the samples to 0..65535, which a float holds exactly; the same amount
        // is taken off each result at the end.
        const float r = p.c0 + 32768.0f, g = p.c1 + 32768.0f, b = p.c2 + 32768.0f;
        if constexpr (kGroup) {
            // White gives s near 65535 and a luma of 46743.94, rounded to 46744 and stored as
            // 13976. A grey has b - s and r - s near 0, so its chromas are stored as 40092 - 32768
            // = 7324 and 35209 - 32768 = 2441.
            const float s = std::fma(0.114f, b, std::fma(0.587f, g, 0.299f * r));
            return {std::nearbyint(0.7132668f * s) - 32768.0f,
                    std::nearbyint(std::fma(0.4368627f, b - s, 40092.0f)) - 32768.0f,
                    std::nearbyint(std::fma(0.5319216f, r - s, 35209.0f)) - 32768.0f, 0};
        } else {
            // This sum may differ from the group form in its last bit, so the two branches are not
            // interchangeable even where their rounding agrees.
            const float s = std::fma(0.114f, b, 0.299f * r + 0.587f * g);
            return {std::trunc(std::fma(0.7132668f, s, 0.49999f)) - 32768.0f,
                    std::trunc(std::fma(0.4368627f, b - s, 40092.5f)) - 32768.0f,
                    std::trunc(std::fma(0.5319216f, r - s, 35209.5f)) - 32768.0f, 0};
        }
    }
};

// Nothing is rounded or limited here, so sources outside 0..1 give results outside the usual
// range. The chroma offsets are 156 / 255 and 137 / 255, the 8-bit ones on a scale of 1.
struct ToYcc32f {
    using V = float;
    Px<float> operator()(const Px<float>& p) const
    {
        const float r = p.c0, g = p.c1, b = p.c2;
        const float s = std::fma(b, 0.114f, std::fma(g, 0.587f, 0.299f * r));
        return {0.7132668f * s, std::fma(b - s, 0.4368627f, 0.6117647f), std::fma(r - s, 0.53192f, 0.5372549f), 0};
    }
};

// ---- PhotoYCC to RGB ----------------------------------------------------------

struct FromYcc8 {
    using V = int32_t;
    Px<int32_t> operator()(const Px<int32_t>& p) const
    {
        // The chroma products are at 2^12 and serve twice: directly for red and blue, and reduced
        // for green.
        const int32_t y = p.c0, q1 = 9084 * (p.c1 - 156), q2 = 7460 * (p.c2 - 137);
        // Green works at 2^16: 89024 is 16 * 5564, and each chroma product drops to 2^4 before a
        // factor at 2^12 brings it back up. The shifts floor, so y = 181 with neutral chroma gives
        // 1007084 >> 12 = 245 in all three channels. Sums below 0 or above 255 are left to
        // ownSat8.
        return {ownSat8((5564 * y + q2) >> 12), ownSat8((89024 * y - 2084 * (q2 >> 8) - 794 * (q1 >> 8)) >> 16),
                ownSat8((5564 * y + q1) >> 12), 0};
    }
};

// The negated comparison is true for a NaN as well, so a NaN becomes 0 here, unlike in ownClamp01.
inline float ownClamp16(float v)
{
    return !(v >= 0.0f) ? 0.0f : v > 65535.0f ? 65535.0f : v;
}

// 16u, and 16s seen from the unsigned range (bias 32768).
struct FromYcc16 {
    using V = float;
    // 0 for 16u, 32768 for 16s. It is added to each sample and taken off each result.
    float bias;
    Px<float> operator()(const Px<float>& p) const
    {
        const float c1 = p.c1 + bias - 40092.0f, c2 = p.c2 + bias - 35209.0f;
        // The rounding half is carried in the luma term, which all three channels share, so it
        // must not be added again below.
        const float l = std::fma(p.c0 + bias, 1.3584f, 0.5f);
        // The limits apply in the unsigned range, before the bias comes off, so 16s results end in
        // -32768..32767. Truncation pulls negative sums toward zero, but the clamp makes those 0
        // anyway. The green factors are the products 1.8215 * -0.509 and 2.2179 * -0.194 that
        // FromYcc32f applies in two steps.
        return {ownClamp16(std::trunc(std::fma(c2, 1.8215f, l))) - bias,
                ownClamp16(std::trunc(std::fma(c2, -0.92714345f, std::fma(c1, -0.4302726f, l)))) - bias,
                ownClamp16(std::trunc(std::fma(c1, 2.2179f, l))) - bias, 0};
    }
};

// Limited to 0..1; a NaN passes.
inline float ownClamp01(float v)
{
    return v < 0.0f ? 0.0f : v > 1.0f ? 1.0f : v;
}

struct FromYcc32f {
    using V = float;
    Px<float> operator()(const Px<float>& p) const
    {
        // The chroma offsets are multiplied out: 2.2179 * 156 / 255 = 1.356833 and 1.8215 * 137 /
        // 255 = 0.9786098.
        const float c1 = std::fma(p.c1, 2.2179f, -1.356833f), c2 = std::fma(p.c2, 1.8215f, -0.9786098f);
        const float l = 1.3584f * p.c0;
        return {ownClamp01(c2 + l), ownClamp01(std::fma(c1, -0.194f, l) + -0.509f * c2), ownClamp01(c1 + l), 0};
    }
};

// Pointers come before the size, so a null pointer with an empty size reports the pointer. The row
// steps are not checked.
StatusCode ownCheckYcc(const void* pSrc, const void* pDst, RoiSize roi)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    return StatusOk;
}

// The alpha rule of each four-channel member is kA.
template <class T, int kCh, Alpha kA, class Bulk, class Tail>
StatusCode ownccYcc(const T* pSrc, int32_t srcStep, T* pDst, int32_t dstStep, RoiSize roi, int64_t block, Bulk bulk,
                    Tail tail)
{
    // The test relies on StatusOk being zero; nothing is read or written after a failure.
    if (StatusCode s = ownCheckYcc(pSrc, pDst, roi))
        return s;
    ownccConvert(Packed<T, kCh>{pSrc, srcStep}, PackedOut<T, kCh, 0, 1, 2, kA>{pDst, dstStep}, ownRoi(roi), block, bulk,
                 tail);
    return StatusOk;
}

// For forms with one arithmetic for all pixels: the same form serves as bulk and tail, with a
// block of 1.
template <class T, int kCh, Alpha kA, class Form>
StatusCode ownccYcc(const T* pSrc, int32_t srcStep, T* pDst, int32_t dstStep, RoiSize roi, Form form)
{
    return ownccYcc<T, kCh, kA>(pSrc, srcStep, pDst, dstStep, roi, 1, form, form);
}

} // namespace

extern "C" {

ZYLCOLOR_API StatusCode zyliRGBToYCC_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccYcc<uint8_t, 3, Alpha::Keep>(pSrc, srcStep, pDst, dstStep, roiSize, ToYcc8{});
}
ZYLCOLOR_API StatusCode zyliRGBToYCC_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccYcc<uint8_t, 4, Alpha::Zero>(pSrc, srcStep, pDst, dstStep, roiSize, ToYcc8{});
}
ZYLCOLOR_API StatusCode zyliRGBToYCC_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccYcc<uint16_t, 3, Alpha::Keep>(pSrc, srcStep, pDst, dstStep, roiSize, ToYcc16u{});
}
ZYLCOLOR_API StatusCode zyliRGBToYCC_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccYcc<uint16_t, 4, Alpha::Zero>(pSrc, srcStep, pDst, dstStep, roiSize, ToYcc16u{});
}
ZYLCOLOR_API StatusCode zyliRGBToYCC_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    // The only depth with two forms: groups of 4 take the rounding of ToYcc16s<true>, the
    // remainder that of ToYcc16s<false>, so a pixel's last bit can depend on its position.
    return ownccYcc<int16_t, 3, Alpha::Keep>(pSrc, srcStep, pDst, dstStep, roiSize, 4, ToYcc16s<true>{}, ToYcc16s<false>{});
}
ZYLCOLOR_API StatusCode zyliRGBToYCC_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    // The 16s alpha rule is Keep in this direction but Zero in zyliYCCToRGB_16s_AC4R; the 8u and
    // 16u members use Zero both ways, 32f Keep both ways.
    return ownccYcc<int16_t, 4, Alpha::Keep>(pSrc, srcStep, pDst, dstStep, roiSize, 4, ToYcc16s<true>{}, ToYcc16s<false>{});
}
ZYLCOLOR_API StatusCode zyliRGBToYCC_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccYcc<float, 3, Alpha::Keep>(pSrc, srcStep, pDst, dstStep, roiSize, ToYcc32f{});
}
ZYLCOLOR_API StatusCode zyliRGBToYCC_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccYcc<float, 4, Alpha::Keep>(pSrc, srcStep, pDst, dstStep, roiSize, ToYcc32f{});
}

ZYLCOLOR_API StatusCode zyliYCCToRGB_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccYcc<uint8_t, 3, Alpha::Keep>(pSrc, srcStep, pDst, dstStep, roiSize, FromYcc8{});
}
ZYLCOLOR_API StatusCode zyliYCCToRGB_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccYcc<uint8_t, 4, Alpha::Zero>(pSrc, srcStep, pDst, dstStep, roiSize, FromYcc8{});
}
ZYLCOLOR_API StatusCode zyliYCCToRGB_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccYcc<uint16_t, 3, Alpha::Keep>(pSrc, srcStep, pDst, dstStep, roiSize, FromYcc16{0.0f});
}
ZYLCOLOR_API StatusCode zyliYCCToRGB_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccYcc<uint16_t, 4, Alpha::Zero>(pSrc, srcStep, pDst, dstStep, roiSize, FromYcc16{0.0f});
}
ZYLCOLOR_API StatusCode zyliYCCToRGB_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccYcc<int16_t, 3, Alpha::Keep>(pSrc, srcStep, pDst, dstStep, roiSize, FromYcc16{32768.0f});
}
ZYLCOLOR_API StatusCode zyliYCCToRGB_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccYcc<int16_t, 4, Alpha::Zero>(pSrc, srcStep, pDst, dstStep, roiSize, FromYcc16{32768.0f});
}
ZYLCOLOR_API StatusCode zyliYCCToRGB_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccYcc<float, 3, Alpha::Keep>(pSrc, srcStep, pDst, dstStep, roiSize, FromYcc32f{});
}
ZYLCOLOR_API StatusCode zyliYCCToRGB_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccYcc<float, 4, Alpha::Keep>(pSrc, srcStep, pDst, dstStep, roiSize, FromYcc32f{});
}

} // extern "C"
