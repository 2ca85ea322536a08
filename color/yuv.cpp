// RGB to and from full-resolution YUV (BT.601 luma, analog colour-difference
// scaling), 8-bit.
#include "zylcolor.h"

#include "color/c3_avx2.h"
#include "color/frame/pixel.h"
#include "color/yuv_forms.h"

namespace {

using namespace cc;

// ---- RGB to YUV: the fixed-point forms --------------------------------------

// Luma at 2^16, then the differences B - Y and R - Y scaled; kY and k are the
// rounding terms (rounded: both 32768; truncated: 0 and 32767).
struct RgbYuvDiff {
    using V = int32_t;
    // db equals B minus ((s + 32768) >> 16) when k is 32767, and dr likewise for R, so
    // kDiffTruncated takes its differences from the rounded luma although it returns the truncated
    // one.
    int32_t kY, k;
    Px<int32_t> operator()(const Px<int32_t>& p) const
    {
        // The weights sum to 65536, so a grey v gives s = 65536 * v exactly; both differences are
        // then 0 and U = V = 128. The largest s is 255 * 65536 = 16711680, well inside 32 bits.
        const int32_t s = 19595 * p.c0 + 38470 * p.c1 + 7471 * p.c2;
        const int32_t db = (65536 * p.c2 - s + k) >> 16;
        const int32_t dr = (65536 * p.c0 - s + k) >> 16;
        // U needs no clamp: pure blue has db = 226 and gives 239, full red and green have db =
        // -226 and give 16. V does: pure red has dr = 179, and 156 + 128 makes 284.
        return {(s + kY) >> 16, ((db * 32244) >> 16) + 128, ownSat8(((dr * 57475) >> 16) + 128), 0};
    }
};
constexpr RgbYuvDiff kDiffRounded{32768, 32768};
constexpr RgbYuvDiff kDiffTruncated{0, 32767};

// The matrix rows at 2^16 in 32-bit sums, V clamped before its shift.
struct RgbYuvPair {
    using V = int32_t;
    int32_t kY;
    Px<int32_t> operator()(const Px<int32_t>& p) const
    {
        const int32_t r = p.c0, g = p.c1, b = p.c2;
        // 8388608 is 128 at 2^16 and 16711680 is 255 at 2^16, so the clamp bounds the shifted
        // value to 0..255. Pure red reaches 40304 * 255 + 8388608 = 18666128 and is cut to 255.
        // The U row stays within 16..239 and goes unclamped.
        const int32_t c = std::clamp(40304 * r - 33750 * g - 6554 * b + 8388608, 0, 16711680);
        return {(19595 * r + 38470 * g + 7471 * b + kY) >> 16, (-9633 * r - 18939 * g + 28573 * b + 8388608) >> 16,
                c >> 16, 0};
    }
};

// 16-bit lanes, chroma rows at 2^15 truncated.
struct RgbYuv16 {
    using V = int32_t;
    Px<int32_t> operator()(const Px<int32_t>& p) const
    {
        const int32_t r = p.c0, g = p.c1, b = p.c2;
        // 256 * 255 = 65280 and the weight 38469 exceed a signed 16-bit lane, hence the unsigned
        // products for luma. Chroma has negative weights and scales by 128 instead, since 128 *
        // 255 = 32640 fits a signed lane.
        const int32_t y = (ownHiU(256 * r, 19595) + ownHiU(256 * g, 38469) + ownHiU(256 * b, 7471)) >> 8;
        const int32_t u = (ownHiS(128 * r, -4816) + ownHiS(128 * g, -9469) + ownHiS(128 * b, 14286)) >> 6;
        const int32_t v = (ownHiS(128 * r, 20152) + ownHiS(128 * g, -16875) + ownHiS(128 * b, -3276)) >> 6;
        return {y, ownSat8(u + 128), ownSat8(v + 128), 0};
    }
};

// The same coefficients one pixel at a time in 32 bits.
struct RgbYuvDirect {
    using V = int32_t;
    // Sums first and shifts once, whereas RgbYuv16 cuts its products one by one, so the two can
    // differ slightly. The luma weights sum to 65535: white gives 16711425 >> 16 = 254. U stays
    // within 16..239, while pure red takes V to 284 and needs the clamp.
    Px<int32_t> operator()(const Px<int32_t>& p) const
    {
        const int32_t r = p.c0, g = p.c1, b = p.c2;
        return {(19595 * r + 38469 * g + 7471 * b) >> 16, ((-4816 * r - 9469 * g + 14286 * b) >> 15) + 128,
                ownSat8(((20152 * r - 16875 * g - 3276 * b) >> 15) + 128), 0};
    }
};

// 16-bit lanes on twice the luma, differences at 2^15.
struct RgbYuv16Diff {
    using V = int32_t;
    Px<int32_t> operator()(const Px<int32_t>& p) const
    {
        const int32_t a = ownHiS(4 * p.c0, 9798) + ownHiS(4 * p.c1, 19235) + ownHiS(4 * p.c2, 3736);
        // Adding 1 before the halving rounds the luma, and the same 1 is taken off in the
        // differences so that they refer to the raised value. Both differences are doubled, which
        // suits weights at 2^15 to a high half that drops 2^16.
        return {(a + 1) >> 1, ownSat8(ownHiS(2 * p.c2 - a - 1, 16121) + 128),
                ownSat8(ownHiS(2 * p.c0 - a - 1, 28737) + 128), 0};
    }
};

#if defined(__AVX2__)
// RgbYuv16 in 16-bit lanes; the saturation to 8 bits is the final pack.
struct RgbYuv16x {
    // Mirrors RgbYuv16 step by step, so a change to a weight or shift must be made in both. Chroma
    // leaves as signed 16-bit values that may pass 255, and the caller has to saturate them when
    // it narrows.
    [[gnu::always_inline]] void operator()(__m256i r, __m256i g, __m256i b, __m256i o[3]) const
    {
        const __m256i r8 = _mm256_slli_epi16(r, 8), g8 = _mm256_slli_epi16(g, 8), b8 = _mm256_slli_epi16(b, 8);
        const __m256i r7 = _mm256_slli_epi16(r, 7), g7 = _mm256_slli_epi16(g, 7), b7 = _mm256_slli_epi16(b, 7);
        const __m256i k128 = _mm256_set1_epi16(128);
        // The luma sum can pass 32767, so this shift must be the logical one; an arithmetic shift
        // would take bright pixels for negative numbers. The chroma sums are signed and need the
        // arithmetic shift.
        o[0] = _mm256_srli_epi16(ownSum3(ownHiU16(r8, 19595), ownHiU16(g8, 38469), ownHiU16(b8, 7471)), 8);
        o[1] = _mm256_add_epi16(
            _mm256_srai_epi16(ownSum3(ownHiS16(r7, -4816), ownHiS16(g7, -9469), ownHiS16(b7, 14286)), 6), k128);
        o[2] = _mm256_add_epi16(
            _mm256_srai_epi16(ownSum3(ownHiS16(r7, 20152), ownHiS16(g7, -16875), ownHiS16(b7, -3276)), 6), k128);
    }
};

// The argument is not read: its type picks this overload, which ties the scalar form to its lane
// version at compile time.
inline RgbYuv16x ownVecForm(const RgbYuv16&)
{
    return {};
}
// YuvRgbWhole in 16-bit lanes.
struct YuvRgbWholex {
    [[gnu::always_inline]] void operator()(__m256i y, __m256i u0, __m256i v0, __m256i o[3]) const
    {
        const __m256i k128 = _mm256_set1_epi16(128);
        // Centred chroma lies in -128..127, and times 8 in -1024..1016, so it fits a lane. With
        // that factor the weights stand at 2^13: 9339 / 8192 is 1.14, and V = 255 adds (1016 *
        // 9339) >> 16 = 144 to the first channel.
        const __m256i u = _mm256_slli_epi16(_mm256_sub_epi16(u0, k128), 3);
        const __m256i v = _mm256_slli_epi16(_mm256_sub_epi16(v0, k128), 3);
        // The sums stay unclamped: Y = 255 with V = 255 gives 399, which the later narrowing must
        // saturate.
        o[0] = _mm256_add_epi16(y, ownHiS16(v, 9339));
        o[1] = ownSum3(y, ownHiS16(u, -3228), ownHiS16(v, -4760));
        o[2] = _mm256_add_epi16(y, ownHiS16(u, 16646));
    }
};
#endif

// Null is tested before size, so a call with both errors reports StatusNullPointer. For planar
// images the pointer is the table of planes, whose entries are tested afterwards by
// ownAnyPlaneNull.
StatusCode ownCheckPair(const void* pSrc, const void* pDst, RoiSize roi)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    return StatusOk;
}

// Reads n entries, so the table itself must have passed ownCheckPair first.
bool ownAnyPlaneNull(const void* const* p, int n)
{
    for (int k = 0; k < n; ++k)
        if (!p[k])
            return true;
    return false;
}

using Rgb = Packed<uint8_t, 3>;
using Rgba = Packed<uint8_t, 4>;

} // namespace

extern "C" {

ZYLCOLOR_API StatusCode zyliRGBToYUV_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    if (StatusCode s = ownCheckPair(pSrc, pDst, roiSize))
        return s;
    const PackedOut<uint8_t, 3> dst{pDst, dstStep};
    // The branches are not bit-identical: RgbYuvPair{0} gives white a luma of 255, while the
    // weights of RgbYuv16, which sum to 65535, give 254. Exact expected values therefore depend on
    // the feature flag.
    if (ownGetFeature(FeatureDotBytes))
        ownccConvert(Rgb{pSrc, srcStep}, dst, ownRoi(roiSize), RgbYuvPair{0});
    else
#if defined(__AVX2__)
        ownccConvertC3<3>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), 16, RgbYuv16x{}, RgbYuv16{}, kDiffTruncated);
#else
        ownccConvert(Rgb{pSrc, srcStep}, dst, ownRoi(roiSize), 16, RgbYuv16{}, kDiffTruncated);
#endif
    return StatusOk;
}
ZYLCOLOR_API StatusCode zyliRGBToYUV_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    if (StatusCode s = ownCheckPair(pSrc, pDst, roiSize))
        return s;
    if (ownGetFeature(FeatureDotBytes))
        ownccConvert(Rgba{pSrc, srcStep}, PackedOut<uint8_t, 4, 0, 1, 2, Alpha::Zero>{pDst, dstStep}, ownRoi(roiSize),
                     RgbYuvPair{32768});
    else
        ownccConvert(Rgba{pSrc, srcStep}, PackedOut<uint8_t, 4, 0, 1, 2, Alpha::Keep>{pDst, dstStep}, ownRoi(roiSize),
                     kDiffRounded);
    return StatusOk;
}
ZYLCOLOR_API StatusCode zyliRGBToYUV_8u_C3P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], int32_t dstStep, RoiSize roiSize)
{
    if (StatusCode s = ownCheckPair(pSrc, pDst, roiSize))
        return s;
    if (ownAnyPlaneNull(reinterpret_cast<const void* const*>(pDst), 3))
        return StatusNullPointer;
    ownccConvertLane(Rgb{pSrc, srcStep}, PlanarOut<uint8_t>{pDst[0], pDst[1], pDst[2], nullptr, dstStep},
                     ownRoi(roiSize), 8, RgbYuv16{}, kDiffTruncated);
    return StatusOk;
}
ZYLCOLOR_API StatusCode zyliRGBToYUV_8u_AC4P4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[4], int32_t dstStep, RoiSize roiSize)
{
    if (StatusCode s = ownCheckPair(pSrc, pDst, roiSize))
        return s;
    // The fourth plane is required too, although both forms put 0 in their fourth component.
    if (ownAnyPlaneNull(reinterpret_cast<const void* const*>(pDst), 4))
        return StatusNullPointer;
    ownccConvert(Rgba{pSrc, srcStep}, PlanarOut<uint8_t, 4>{pDst[0], pDst[1], pDst[2], pDst[3], dstStep},
                 ownRoi(roiSize), 8, RgbYuv16Diff{}, kDiffRounded);
    return StatusOk;
}
ZYLCOLOR_API StatusCode zyliRGBToYUV_8u_P3R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* const pDst[3], int32_t dstStep, RoiSize roiSize)
{
    if (StatusCode s = ownCheckPair(pSrc, pDst, roiSize))
        return s;
    if (ownAnyPlaneNull(reinterpret_cast<const void* const*>(pSrc), 3) ||
        ownAnyPlaneNull(reinterpret_cast<const void* const*>(pDst), 3))
        return StatusNullPointer;
    ownccConvertLane(Planar<uint8_t>{pSrc[0], pSrc[1], pSrc[2], srcStep},
                     PlanarOut<uint8_t>{pDst[0], pDst[1], pDst[2], nullptr, dstStep}, ownRoi(roiSize), 16, RgbYuv16{},
                     RgbYuvDirect{});
    return StatusOk;
}

ZYLCOLOR_API StatusCode zyliYUVToRGB_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    if (StatusCode s = ownCheckPair(pSrc, pDst, roiSize))
        return s;
    const PackedOut<uint8_t, 3> dst{pDst, dstStep};
    if (ownGetFeature(FeatureDotBytes))
        ownccConvert(Rgb{pSrc, srcStep}, dst, ownRoi(roiSize), YuvRgbDot{});
    else
#if defined(__AVX2__)
        ownccConvertC3<3>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), 8, YuvRgbWholex{}, YuvRgbWhole{},
                          kYuvRoundedRB);
#else
        ownccConvert(Rgb{pSrc, srcStep}, dst, ownRoi(roiSize), 8, YuvRgbWhole{}, kYuvRoundedRB);
#endif
    return StatusOk;
}
ZYLCOLOR_API StatusCode zyliYUVToRGB_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    if (StatusCode s = ownCheckPair(pSrc, pDst, roiSize))
        return s;
    if (ownGetFeature(FeatureDotBytes))
        ownccConvert(Rgba{pSrc, srcStep}, PackedOut<uint8_t, 4, 0, 1, 2, Alpha::Zero>{pDst, dstStep}, ownRoi(roiSize),
                     YuvRgbDot{});
    else
        ownccConvert(Rgba{pSrc, srcStep}, PackedOut<uint8_t, 4, 0, 1, 2, Alpha::Keep>{pDst, dstStep}, ownRoi(roiSize),
                     kYuvRoundedRB);
    return StatusOk;
}
ZYLCOLOR_API StatusCode zyliYUVToRGB_8u_C3C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t aval)
{
    if (StatusCode s = ownCheckPair(pSrc, pDst, roiSize))
        return s;
    // aval is handed to the destination descriptor under Alpha::Value, not to the conversion
    // forms.
    ownccConvert(Rgb{pSrc, srcStep}, PackedOut<uint8_t, 4, 0, 1, 2, Alpha::Value>{pDst, dstStep, aval}, ownRoi(roiSize),
                 8, YuvRgbEighth{}, kYuvRounded);
    return StatusOk;
}
ZYLCOLOR_API StatusCode zyliYUVToRGB_8u_P3C3R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    if (StatusCode s = ownCheckPair(pSrc, pDst, roiSize))
        return s;
    // pDst is a single packed buffer here, so ownCheckPair has covered it and just the source
    // planes are left to test.
    if (ownAnyPlaneNull(reinterpret_cast<const void* const*>(pSrc), 3))
        return StatusNullPointer;
    ownccConvert(Planar<uint8_t>{pSrc[0], pSrc[1], pSrc[2], srcStep}, PackedOut<uint8_t, 3>{pDst, dstStep},
                 ownRoi(roiSize), 16, kYuvHalf, kYuvTruncated);
    return StatusOk;
}
ZYLCOLOR_API StatusCode zyliYUVToRGB_8u_P3R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* const pDst[3], int32_t dstStep, RoiSize roiSize)
{
    if (StatusCode s = ownCheckPair(pSrc, pDst, roiSize))
        return s;
    // Reached after the size test, so an empty image with a null plane reports StatusBadSize.
    if (ownAnyPlaneNull(reinterpret_cast<const void* const*>(pDst), 3) ||
        ownAnyPlaneNull(reinterpret_cast<const void* const*>(pSrc), 3))
        return StatusNullPointer;
    ownccConvert(Planar<uint8_t>{pSrc[0], pSrc[1], pSrc[2], srcStep},
                 PlanarOut<uint8_t>{pDst[0], pDst[1], pDst[2], nullptr, dstStep}, ownRoi(roiSize), kYuvTruncated);
    return StatusOk;
}

} // extern "C"
