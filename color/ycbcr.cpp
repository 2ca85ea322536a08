// RGB to and from full-resolution studio-range YCbCr (BT.601, and BT.709 for
// the 709CSC forms), 8-bit.
#include "zylcolor.h"

#include "color/c3_avx2.h"
#include "color/frame/pixel.h"
#include "color/ycbcr_forms.h"

namespace {

using namespace cc;

// ---- RGB to YCbCr -----------------------------------------------------------

// Coefficients times 2^16 with half added before the shift.
struct RgbYcbcrExact {
    using V = int32_t;
    Px<int32_t> operator()(const Px<int32_t>& p) const
    {
        const int32_t r = p.c0, g = p.c1, b = p.c2;
        // The added constants hold the offset and one half together: 1081344 is 16 * 65536 +
        // 32768, and 8421376 is 128 * 65536 + 32768. Both chroma rows of coefficients sum to 0, so
        // a gray pixel gives exactly 128. White gives luma (56296 * 255 + 1081344) >> 16 = 235,
        // and chroma stays within 16..240 for 8-bit input, so no clamp is needed.
        return {(16843 * r + 33030 * g + 6423 * b + 1081344) >> 16,
                (-9699 * r - 19071 * g + 28770 * b + 8421376) >> 16,
                (28770 * r - 24117 * g - 4653 * b + 8421376) >> 16, 0};
    }
};

// Chroma before offset and rounding, in units of 1/128: 128 * r is at most 32640, which a signed
// 16-bit lane holds, and the high half of its product with a 2^16 coefficient leaves 7 fraction
// bits. Each product is cut on its own, so white gives -4831 - 9499 + 14328 = -2 rather than 0;
// the half step added by the callers absorbs that.
inline int32_t ownRgbCb16(int32_t r, int32_t g, int32_t b)
{
    return ownHiS(128 * r, -9699) + ownHiS(128 * g, -19071) + ownHiS(128 * b, 28770);
}
// Same scale and same cut per product as ownRgbCb16, so the callers apply one offset to both.
inline int32_t ownRgbCr16(int32_t r, int32_t g, int32_t b)
{
    return ownHiS(128 * r, 28770) + ownHiS(128 * g, -24117) + ownHiS(128 * b, -4653);
}

// 16-bit lanes, luma coefficients halved (rounded up) to 2^15.
struct RgbYcbcr16 {
    using V = int32_t;
    Px<int32_t> operator()(const Px<int32_t>& p) const
    {
        const int32_t r = p.c0, g = p.c1, b = p.c2;
        // 256 * r reaches 65280, too large for a signed 16-bit lane, hence the unsigned product.
        // White sums to 8389 + 16450 + 3199 = 28038, and (28038 + 2112) >> 7 = 235.
        const int32_t y = ownHiU(256 * r, 8422) + ownHiU(256 * g, 16515) + ownHiU(256 * b, 3212);
        // Offset and half step in units of 1/128: 2112 is 16 * 128 + 64, and 16448 is 128 * 128 +
        // 64.
        return {(y + 2112) >> 7, (ownRgbCb16(r, g, b) + 16448) >> 7, (ownRgbCr16(r, g, b) + 16448) >> 7, 0};
    }
};

// The aligned planar form: luma at 2^16, chroma as the 16-bit form.
struct RgbYcbcr16Aligned {
    using V = int32_t;
    Px<int32_t> operator()(const Px<int32_t>& p) const
    {
        const int32_t r = p.c0, g = p.c1, b = p.c2;
        // Luma keeps 8 fraction bits here, one more than in RgbYcbcr16. White sums to 16777 +
        // 32900 + 6397 = 56074, which fits an unsigned 16-bit lane but not a signed one.
        const int32_t y = ownHiU(256 * r, 16843) + ownHiU(256 * g, 33030) + ownHiU(256 * b, 6423);
        // Adding 128 after the chroma shift equals adding 16448 before it, so only luma can differ
        // from RgbYcbcr16.
        return {((y + 128) >> 8) + 16, ((ownRgbCb16(r, g, b) + 64) >> 7) + 128,
                ((ownRgbCr16(r, g, b) + 64) >> 7) + 128, 0};
    }
};

#if defined(__AVX2__)
// RgbYcbcr16 in 16-bit lanes (every result already lies in 0..255).
struct RgbYcbcr16x {
    [[gnu::always_inline]] void operator()(__m256i r, __m256i g, __m256i b, __m256i o[3]) const
    {
        // Shifted by 8 a sample needs the unsigned multiply, shifted by 7 it stays positive for
        // the signed one, so luma and chroma work from separate copies. The coefficients must stay
        // equal to those of RgbYcbcr16, or a pixel's value would depend on which of the two
        // handled its column.
        const __m256i r8 = _mm256_slli_epi16(r, 8), g8 = _mm256_slli_epi16(g, 8), b8 = _mm256_slli_epi16(b, 8);
        const __m256i r7 = _mm256_slli_epi16(r, 7), g7 = _mm256_slli_epi16(g, 7), b7 = _mm256_slli_epi16(b, 7);
        const __m256i y = ownSum3(ownHiU16(r8, 8422), ownHiU16(g8, 16515), ownHiU16(b8, 3212));
        const __m256i cb = ownSum3(ownHiS16(r7, -9699), ownHiS16(g7, -19071), ownHiS16(b7, 28770));
        const __m256i cr = ownSum3(ownHiS16(r7, 28770), ownHiS16(g7, -24117), ownHiS16(b7, -4653));
        // With its offset added, luma peaks at 30150 and chroma lies in 2118..30776, so no sum
        // leaves the positive half of a signed lane.
        o[0] = _mm256_srli_epi16(_mm256_add_epi16(y, _mm256_set1_epi16(2112)), 7);
        o[1] = _mm256_srai_epi16(_mm256_add_epi16(cb, _mm256_set1_epi16(16448)), 7);
        o[2] = _mm256_srai_epi16(_mm256_add_epi16(cr, _mm256_set1_epi16(16448)), 7);
    }
};
// Overload picked by argument type alone, pairing the per-pixel form with its vector twin; both
// are stateless, so nothing is carried over from the argument.
inline RgbYcbcr16x ownVecForm(const RgbYcbcr16&)
{
    return {};
}

#endif

StatusCode ownCheckPair(const void* pSrc, const void* pDst, RoiSize roi)
{
    // Pointers are judged before the size: a null source with a zero width reports
    // StatusNullPointer.
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    return StatusOk;
}

// The interleaved members: the bulk in blocks of 16 through the 16-bit form,
// unless the byte dot-product feature is reported, which computes the exact
// form everywhere and writes every AC4 alpha as 0.
template <int kCh>
StatusCode ownccRGBToYCbCr_8u(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roi)
{
    if (StatusCode s = ownCheckPair(pSrc, pDst, roi))
        return s;
    const Packed<uint8_t, kCh> src{pSrc, srcStep};
    // The choice is made per call, so the same image can differ in rounding between processors.
    // For AC4 the alpha bytes can differ too, because the other branch names Keep as a second mode
    // beside Zero.
    if (ownGetFeature(FeatureDotBytes))
        ownccConvert(src, PackedOut<uint8_t, kCh, 0, 1, 2, Alpha::Zero>{pDst, dstStep}, ownRoi(roi), RgbYcbcrExact{});
    else if constexpr (kCh == 3) {
#if defined(__AVX2__)
        // A row of 20 pixels has 16 in the 16-bit form and the last 4 in the exact form. The
        // vector and per-pixel 16-bit forms are passed together and must agree.
        ownccConvertC3<3>(pSrc, srcStep, pDst, dstStep, ownRoi(roi), 16, RgbYcbcr16x{}, RgbYcbcr16{}, RgbYcbcrExact{});
#else
        ownccConvert(src, PackedOut<uint8_t, 3>{pDst, dstStep}, ownRoi(roi), 16, RgbYcbcr16{}, RgbYcbcrExact{});
#endif
    } else
        ownccConvertLane(src, PackedOut<uint8_t, kCh, 0, 1, 2, Alpha::Zero, Alpha::Keep>{pDst, dstStep}, ownRoi(roi), 16,
                         RgbYcbcr16{}, RgbYcbcrExact{});
    return StatusOk;
}

template <int kCh>
StatusCode ownccRGBToYCbCr_8u_P3(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], int32_t dstStep,
                                 RoiSize roi)
{
    // The array pointer is tested before its entries are read, and null planes win over a bad size
    // here, unlike in ownCheckP3R.
    if (!pSrc || !pDst || !pDst[0] || !pDst[1] || !pDst[2])
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    // The processor feature is not consulted, so planar output can differ in rounding from
    // ownccRGBToYCbCr_8u on the same pixels. The null fourth plane means that source alpha is
    // dropped for kCh = 4.
    ownccConvertLane(Packed<uint8_t, kCh>{pSrc, srcStep}, PlanarOut<uint8_t>{pDst[0], pDst[1], pDst[2], nullptr, dstStep},
                     ownRoi(roi), 16, RgbYcbcr16{}, RgbYcbcrExact{});
    return StatusOk;
}

// Null plane arrays first, then the size, then the planes of both images.
StatusCode ownCheckP3R(const void* const* pSrc, const void* const* pDst, RoiSize roi, bool dstPlanesFirst)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    const void* const* first = dstPlanesFirst ? pDst : pSrc;
    const void* const* second = dstPlanesFirst ? pSrc : pDst;
    // Reached only with a valid size, so a null plane together with a zero width reports
    // StatusBadSize. The flag sets just the order of reading; either order ends in the same
    // status.
    if (!first[0] || !first[1] || !first[2] || !second[0] || !second[1] || !second[2])
        return StatusNullPointer;
    return StatusOk;
}

// ---- YCbCr to RGB -----------------------------------------------------------

// Planar YCbCr into interleaved RGB (I0 = 0) or BGR (I0 = 2), three or four
// elements with the caller's alpha.
template <int kCh, int I0>
void ownccYCbCrPlanarToPacked(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roi,
                              uint8_t alpha, int64_t block, Form16 bulk, Set32 tail)
{
    // The indices I0, 1, 2 - I0 give 0, 1, 2 for RGB and 2, 1, 0 for BGR. Nothing is checked here:
    // callers must have validated the array, its planes and the size. Three-channel callers pass
    // alpha 0, as they have no fourth element to fill.
    ownccConvertLane(Planar<uint8_t>{pSrc[0], pSrc[1], pSrc[2], srcStep},
                     PackedOut<uint8_t, kCh, I0, 1, 2 - I0, Alpha::Value>{pDst, dstStep, alpha}, ownRoi(roi), block,
                     YcbcrRgb16{bulk}, YcbcrRgb32{tail});
}

// Checks of most planar-source members: pointers, then planes, then size.
StatusCode ownCheckPlanesThenSize(const uint8_t* const pSrc[3], const void* pDst, RoiSize roi)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (!pSrc[0] || !pSrc[1] || !pSrc[2])
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    return StatusOk;
}

} // namespace

extern "C" {

ZYLCOLOR_API StatusCode zyliRGBToYCbCr_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccRGBToYCbCr_8u<3>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLCOLOR_API StatusCode zyliRGBToYCbCr_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccRGBToYCbCr_8u<4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLCOLOR_API StatusCode zyliRGBToYCbCr_8u_C3P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], int32_t dstStep, RoiSize roiSize)
{
    return ownccRGBToYCbCr_8u_P3<3>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLCOLOR_API StatusCode zyliRGBToYCbCr_8u_AC4P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], int32_t dstStep, RoiSize roiSize)
{
    return ownccRGBToYCbCr_8u_P3<4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLCOLOR_API StatusCode zyliRGBToYCbCr_8u_P3R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* const pDst[3], int32_t dstStep, RoiSize roiSize)
{
    if (StatusCode s = ownCheckP3R(reinterpret_cast<const void* const*>(pSrc), reinterpret_cast<const void* const*>(pDst), roiSize, false))
        return s;
    // The aligned form needs every plane address, both steps and the width on
    // 16-byte boundaries (the low 32 bits of each are what count).
    uint32_t bits = uint32_t(srcStep) | uint32_t(dstStep) | uint32_t(roiSize.width);
    // OR keeps a low bit set by any one value, so the single test below covers all six addresses,
    // both steps and the width. A width of 24 leaves bit 3 set and selects the exact form.
    for (int k = 0; k < 3; ++k)
        bits |= uint32_t(reinterpret_cast<uintptr_t>(pSrc[k])) | uint32_t(reinterpret_cast<uintptr_t>(pDst[k]));
    const Planar<uint8_t> src{pSrc[0], pSrc[1], pSrc[2], srcStep};
    const PlanarOut<uint8_t> dst{pDst[0], pDst[1], pDst[2], nullptr, dstStep};
    // One form serves the whole image, with no split inside a row; the same pixels can round
    // differently in luma when only their addresses or steps change.
    if ((bits & 15) == 0)
        ownccConvert(src, dst, ownRoi(roiSize), RgbYcbcr16Aligned{});
    else
        ownccConvert(src, dst, ownRoi(roiSize), RgbYcbcrExact{});
    return StatusOk;
}

ZYLCOLOR_API StatusCode zyliYCbCrToRGB_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    if (StatusCode s = ownCheckPair(pSrc, pDst, roiSize))
        return s;
#if defined(__AVX2__)
    // Both 16-bit forms must carry the same set, kP12. The 32-bit form takes the columns after the
    // last whole block of 4, as the last 2 of a 10-pixel row.
    ownccConvertC3<3>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), 4, YcbcrRgb16x{kP12}, YcbcrRgb16{kP12},
                      YcbcrRgb32{ownWithK0(kSetB, 32768)});
#else
    ownccConvert(Packed<uint8_t, 3>{pSrc, srcStep}, PackedOut<uint8_t, 3>{pDst, dstStep}, ownRoi(roiSize), 4,
                 YcbcrRgb16{kP12}, YcbcrRgb32{ownWithK0(kSetB, 32768)});
#endif
    return StatusOk;
}
ZYLCOLOR_API StatusCode zyliYCbCrToRGB_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    if (StatusCode s = ownCheckPair(pSrc, pDst, roiSize))
        return s;
    // No block size is given, so every pixel takes the 32-bit form, with kSetA as it stands
    // instead of a replaced rounding term. Keep leaves the destination's fourth byte as it was.
    ownccConvert(Packed<uint8_t, 4>{pSrc, srcStep}, PackedOut<uint8_t, 4, 0, 1, 2, Alpha::Keep>{pDst, dstStep},
                 ownRoi(roiSize), YcbcrRgb32{kSetA});
    return StatusOk;
}
ZYLCOLOR_API StatusCode zyliYCbCrToRGB_8u_P3C3R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    if (StatusCode s = ownCheckPlanesThenSize(pSrc, pDst, roiSize))
        return s;
    ownccYCbCrPlanarToPacked<3, 0>(pSrc, srcStep, pDst, dstStep, roiSize, 0, 4, kP12, ownWithK0(kSetB, 32768));
    return StatusOk;
}
ZYLCOLOR_API StatusCode zyliYCbCrToBGR_8u_P3C3R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    if (StatusCode s = ownCheckPlanesThenSize(pSrc, pDst, roiSize))
        return s;
    ownccYCbCrPlanarToPacked<3, 2>(pSrc, srcStep, pDst, dstStep, roiSize, 0, 4, kP12, ownWithK0(kSetB, 32768));
    return StatusOk;
}
ZYLCOLOR_API StatusCode zyliYCbCrToRGB_8u_P3C4R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t aval)
{
    // The size comes before the planes here, so ownCheckPlanesThenSize cannot be used: with a null
    // plane and a zero width this member reports StatusBadSize, and the BGR one StatusNullPointer.
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    if (!pSrc[0] || !pSrc[1] || !pSrc[2])
        return StatusNullPointer;
    ownccYCbCrPlanarToPacked<4, 0>(pSrc, srcStep, pDst, dstStep, roiSize, aval, 8, kP13, ownWithK0(kSetB, 32768));
    return StatusOk;
}
ZYLCOLOR_API StatusCode zyliYCbCrToBGR_8u_P3C4R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t aval)
{
    if (StatusCode s = ownCheckPlanesThenSize(pSrc, pDst, roiSize))
        return s;
    // Blocks of 1 leave no remainder, and both forms are the 16-bit one with kP13. The shared
    // helper does not fit because its tail is always the 32-bit form.
    ownccConvertLane(Planar<uint8_t>{pSrc[0], pSrc[1], pSrc[2], srcStep},
                     PackedOut<uint8_t, 4, 2, 1, 0, Alpha::Value>{pDst, dstStep, aval}, ownRoi(roiSize), 1,
                     YcbcrRgb16{kP13}, YcbcrRgb16{kP13});
    return StatusOk;
}
ZYLCOLOR_API StatusCode zyliYCbCrToRGB_8u_P3R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* const pDst[3], int32_t dstStep, RoiSize roiSize)
{
    if (StatusCode s = ownCheckP3R(reinterpret_cast<const void* const*>(pSrc), reinterpret_cast<const void* const*>(pDst), roiSize, true))
        return s;
    // Both sets differ from the interleaved members: kT in the blocks of 4 and kSetA, not kSetB,
    // in the remainder.
    ownccConvertLane(Planar<uint8_t>{pSrc[0], pSrc[1], pSrc[2], srcStep},
                     PlanarOut<uint8_t>{pDst[0], pDst[1], pDst[2], nullptr, dstStep}, ownRoi(roiSize), 4, YcbcrRgb16{kT},
                     YcbcrRgb32{ownWithK0(kSetA, 32768)});
    return StatusOk;
}
ZYLCOLOR_API StatusCode zyliYCbCrToBGR_709CSC_8u_P3C3R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    if (StatusCode s = ownCheckPlanesThenSize(pSrc, pDst, roiSize))
        return s;
    // Blocks of 16 with the 709 sets: a width of 40 has 32 pixels in the kQ form and 8 in the
    // 32-bit form.
    ownccYCbCrPlanarToPacked<3, 2>(pSrc, srcStep, pDst, dstStep, roiSize, 0, 16, kQ, ownWithK0(kSet709, 32768));
    return StatusOk;
}
ZYLCOLOR_API StatusCode zyliYCbCrToBGR_709CSC_8u_P3C4R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t aval)
{
    if (StatusCode s = ownCheckPlanesThenSize(pSrc, pDst, roiSize))
        return s;
    ownccYCbCrPlanarToPacked<4, 2>(pSrc, srcStep, pDst, dstStep, roiSize, aval, 16, kQ, ownWithK0(kSet709, 32768));
    return StatusOk;
}

} // extern "C"
