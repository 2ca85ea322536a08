// Subsampled YUV (4:2:0 and 4:2:2) to RGB: chroma sited on its pair (and
// row pair) and used unchanged for every pixel it covers.
#include "zylcolor.h"

#include "color/frame/pixel.h"
#include "color/yuv_forms.h"

namespace {

using namespace cc;

// Pointers, size (w and h at least `minSize`), then source and destination
// planes.
StatusCode ownCheckSub(const void* pSrc, const void* pDst, RoiSize roi, int32_t minSize,
                       const uint8_t* const* srcPlanes, uint8_t* const* dstPlanes)
{
    // The order of the checks decides which status wins: pointers, then size, then planes. Planar
    // callers pass the same array as pSrc and srcPlanes, so it must be known to be non-null before
    // its elements are read below.
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (roi.width < minSize || roi.height < minSize)
        return StatusBadSize;
    // A null srcPlanes or dstPlanes means that side is one packed image, with no plane pointers to
    // test.
    if (srcPlanes && (!srcPlanes[0] || !srcPlanes[1] || !srcPlanes[2]))
        return StatusNullPointer;
    if (dstPlanes && (!dstPlanes[0] || !dstPlanes[1] || !dstPlanes[2]))
        return StatusNullPointer;
    return StatusOk;
}

// 4:2:0 converts whole 2x2 blocks only, and warns when a column or a row is
// left over.
Roi64 ownEven(RoiSize roi)
{
    // Clearing the low bit rounds down: 7x5 becomes 6x4, and a width of 1 becomes 0, which leaves
    // no columns to convert.
    return {roi.width & ~int64_t(1), roi.height & ~int64_t(1)};
}
StatusCode ownOddStatus(RoiSize roi)
{
    // The OR has its low bit set when either size is odd, so 6x5 warns. Callers return this after
    // converting, so the warning comes with the even part done.
    return ((roi.width | roi.height) & 1) ? StatusWarnOddSize : StatusOk;
}

// An array parameter is just a pointer, so nothing here guards the reads from p and s: callers
// check both first.
SubPlanar<2> ownSrc420(const uint8_t* const p[3], const int32_t s[3])
{
    return {p[0], p[1], p[2], s[0], s[1], s[2]};
}
SubPlanar<1> ownSrc422(const uint8_t* const p[3], const int32_t s[3])
{
    return {p[0], p[1], p[2], s[0], s[1], s[2]};
}

// A step array is read only after every pointer it goes with has passed.
StatusCode ownCheckSteps(const int32_t* s)
{
    return s ? StatusOk : StatusNullPointer;
}

// Does no checks of its own: the stepped and the tightly packed entry points both validate first.
StatusCode ownYUV420ToRGB_P3C3(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep,
                               RoiSize roi)
{
    ownccConvert(ownSrc420(pSrc, srcStep), PackedOut<uint8_t, 3>{pDst, dstStep}, ownEven(roi), kYuvHalf);
    return ownOddStatus(roi);
}

StatusCode ownYUV420ToRGB_P3(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* const pDst[3],
                             int32_t dstStep, RoiSize roi)
{
    // Planar output takes the 32-bit truncated factors and packed output the half units, so the
    // two need not agree to the last bit. One step serves the three planes.
    ownccConvert(ownSrc420(pSrc, srcStep), PlanarOut<uint8_t>{pDst[0], pDst[1], pDst[2], nullptr, dstStep},
                 ownEven(roi), kYuvTruncatedExact);
    return ownOddStatus(roi);
}

// 4:2:2 rows: 16-pixel blocks in half units, the rest truncated; the last
// pixel of an odd planar row in 13-bit units where `oddLast` says so.
template <class D>
void ownYUV422Rows(const SubPlanar<1>& src, const D& dst, Roi64 roi, bool oddLast)
{
    const int64_t w = roi.width;
    // The two bounds divide a row among the three forms below. Width 37 with oddLast gives 32 and
    // 36, so pixel 36 alone takes the 13-bit form; without oddLast they are 32 and 37 and the
    // third part is empty.
    const RowSplit sp{w - w % 16, (oddLast && (w & 1)) ? w - 1 : w};
    ownccConvertSplit(src, dst, roi, [sp](int64_t) { return sp; }, kYuvHalf, kYuvTruncatedExact, YuvRgb13{});
}

// Tightly packed images of an even width and at least 256 pixels are one
// long row (the planes follow on from row to row); others go row by row.
template <class D>
void ownYUV422Whole(const uint8_t* const pSrc[3], const D& dst, RoiSize roi, bool oddLast)
{
    const int32_t w = roi.width;
    // Rounds up without forming w + 1, which would overflow at the largest int32. Width 7 gives 4,
    // as the last pixel has a chroma sample of its own.
    const int32_t c = (w >> 1) + (w & 1);
    const int32_t steps[3] = {w, c, c};
    const SubPlanar<1> src = ownSrc422(pSrc, steps);
    // The path taken can change the output, since 16-pixel blocks count from the start of a row:
    // 20x13 becomes one row of 260, with 256 pixels in half units and 4 truncated, while row by
    // row it is 16 and 4 in each row. Odd widths can't be joined, as a row's last pixel would
    // share chroma with the next row's first. The test multiplies unsigned, where wrapping is
    // defined; the joined length is computed in 64 bits.
    if (!(w & 1) && uint32_t(w) * uint32_t(roi.height) >= 256u)
        ownYUV422Rows(src, dst, Roi64{int64_t(w) * roi.height, 1}, oddLast);
    else
        ownYUV422Rows(src, dst, ownRoi(roi), oddLast);
}

} // namespace

extern "C" {

ZYLCOLOR_API StatusCode zyliYUV420ToBGR_8u_P3C3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    // Halving first makes 2x2 the least size accepted: a width of 1 halves to 0 and gives
    // StatusBadSize, where the 4:2:0 RGB entry points let it through to the odd-size warning.
    if (StatusCode s = ownCheckSub(pSrc, pDst, {roiSize.width / 2, roiSize.height / 2}, 1, pSrc, nullptr))
        return s;
    if (StatusCode s = ownCheckSteps(srcStep))
        return s;
    // The factors of kYuvHalfUp are one larger in magnitude than those of kYuvHalf, so this need
    // not equal the RGB result with its channels reversed.
    ownccConvert(ownSrc420(pSrc, srcStep), PackedOut<uint8_t, 3, 2, 1, 0>{pDst, dstStep}, ownEven(roiSize), kYuvHalfUp);
    return ownOddStatus(roiSize);
}
ZYLCOLOR_API StatusCode zyliYUV420ToRGB_8u_P3C3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    if (StatusCode s = ownCheckSub(pSrc, pDst, roiSize, 1, pSrc, nullptr))
        return s;
    // Comes after ownCheckSub, so a bad size or a null plane is reported ahead of a null step
    // array.
    if (StatusCode s = ownCheckSteps(srcStep))
        return s;
    return ownYUV420ToRGB_P3C3(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLCOLOR_API StatusCode zyliYUV420ToRGB_8u_P3AC4R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    if (StatusCode s = ownCheckSub(pSrc, pDst, roiSize, 1, pSrc, nullptr))
        return s;
    if (StatusCode s = ownCheckSteps(srcStep))
        return s;
    // Two chroma samples a step in sixteenth units; a last odd sample exact.
    ownccConvert(ownSrc420(pSrc, srcStep), PackedOut<uint8_t, 4, 0, 1, 2, Alpha::Zero>{pDst, dstStep},
                 ownEven(roiSize), 4, YuvRgbSixteenth{}, kYuvRounded);
    return ownOddStatus(roiSize);
}
ZYLCOLOR_API StatusCode zyliYUV420ToRGB_8u_P3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* const pDst[3], int32_t dstStep, RoiSize roiSize)
{
    if (StatusCode s = ownCheckSub(pSrc, pDst, roiSize, 1, pSrc, pDst))
        return s;
    if (StatusCode s = ownCheckSteps(srcStep))
        return s;
    return ownYUV420ToRGB_P3(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLCOLOR_API StatusCode zyliYUV420ToRGB_8u_P3C3(const uint8_t* const pSrc[3], uint8_t* pDst, RoiSize roiSize)
{
    if (StatusCode s = ownCheckSub(pSrc, pDst, roiSize, 1, pSrc, nullptr))
        return s;
    // Tight chroma rows round down here, unlike in ownYUV422Whole: width 7 means steps of 7, 3 and
    // 3, enough for the 3 pairs that ownEven leaves.
    const int32_t steps[3] = {roiSize.width, roiSize.width / 2, roiSize.width / 2};
    return ownYUV420ToRGB_P3C3(pSrc, steps, pDst, 3 * roiSize.width, roiSize);
}
ZYLCOLOR_API StatusCode zyliYUV420ToRGB_8u_P3(const uint8_t* const pSrc[3], uint8_t* const pDst[3], RoiSize roiSize)
{
    if (StatusCode s = ownCheckSub(pSrc, pDst, roiSize, 1, pSrc, pDst))
        return s;
    const int32_t steps[3] = {roiSize.width, roiSize.width / 2, roiSize.width / 2};
    return ownYUV420ToRGB_P3(pSrc, steps, pDst, roiSize.width, roiSize);
}

ZYLCOLOR_API StatusCode zyliYUV422ToRGB_8u_C2C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    if (StatusCode s = ownCheckSub(pSrc, pDst, roiSize, 1, nullptr, nullptr))
        return s;
    // A row of one pixel has no V byte: its U serves as both, truncated.
    const int64_t w = roiSize.width;
    // Width 20 gives bounds 16 and 20, so the last 4 pixels use kYuvRounded and the third form
    // gets nothing. Width 1 gives 0 and 0, which sends the single pixel to kYuvTruncatedExact.
    const RowSplit sp{w - w % 16, w == 1 ? 0 : w};
    ownccConvertSplit(Packed422{pSrc, srcStep, w}, PackedOut<uint8_t, 3>{pDst, dstStep}, ownRoi(roiSize),
                      [sp](int64_t) { return sp; }, kYuvHalf, kYuvRounded, kYuvTruncatedExact);
    return StatusOk;
}
ZYLCOLOR_API StatusCode zyliYUV422ToRGB_8u_P3C3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    if (StatusCode s = ownCheckSub(pSrc, pDst, roiSize, 1, pSrc, nullptr))
        return s;
    if (StatusCode s = ownCheckSteps(srcStep))
        return s;
    ownYUV422Rows(ownSrc422(pSrc, srcStep), PackedOut<uint8_t, 3>{pDst, dstStep}, ownRoi(roiSize), false);
    return StatusOk;
}
ZYLCOLOR_API StatusCode zyliYUV422ToRGB_8u_P3AC4R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    if (StatusCode s = ownCheckSub(pSrc, pDst, roiSize, 1, pSrc, nullptr))
        return s;
    if (StatusCode s = ownCheckSteps(srcStep))
        return s;
    // The leftover pixels are truncated here, where the 4:2:0 version rounds: luma 100 with V 228
    // gives (6553600 + 7471100) >> 16 = 213 for R, but 214 once 32768 is added.
    ownccConvert(ownSrc422(pSrc, srcStep), PackedOut<uint8_t, 4, 0, 1, 2, Alpha::Zero>{pDst, dstStep}, ownRoi(roiSize), 4,
                 YuvRgbSixteenth{}, kYuvTruncatedExact);
    return StatusOk;
}
ZYLCOLOR_API StatusCode zyliYUV422ToRGB_8u_P3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* const pDst[3], int32_t dstStep, RoiSize roiSize)
{
    if (StatusCode s = ownCheckSub(pSrc, pDst, roiSize, 1, pSrc, pDst))
        return s;
    if (StatusCode s = ownCheckSteps(srcStep))
        return s;
    ownYUV422Rows(ownSrc422(pSrc, srcStep), PlanarOut<uint8_t>{pDst[0], pDst[1], pDst[2], nullptr, dstStep},
                  ownRoi(roiSize), true);
    return StatusOk;
}
ZYLCOLOR_API StatusCode zyliYUV422ToRGB_8u_P3C3(const uint8_t* const pSrc[3], uint8_t* pDst, RoiSize roiSize)
{
    if (StatusCode s = ownCheckSub(pSrc, pDst, roiSize, 1, pSrc, nullptr))
        return s;
    // The 64-bit step keeps 3 * width from overflowing. It must leave no gap between rows, because
    // ownYUV422Whole may treat the image as one long row.
    ownYUV422Whole(pSrc, PackedOut<uint8_t, 3>{pDst, 3 * int64_t(roiSize.width)}, roiSize, false);
    return StatusOk;
}
ZYLCOLOR_API StatusCode zyliYUV422ToRGB_8u_P3(const uint8_t* const pSrc[3], uint8_t* const pDst[3], RoiSize roiSize)
{
    if (StatusCode s = ownCheckSub(pSrc, pDst, roiSize, 1, pSrc, pDst))
        return s;
    ownYUV422Whole(pSrc, PlanarOut<uint8_t>{pDst[0], pDst[1], pDst[2], nullptr, roiSize.width}, roiSize, true);
    return StatusOk;
}

} // extern "C"
