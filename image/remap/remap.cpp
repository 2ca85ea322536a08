// The remap exports: checks in order, the source region clipped to the
// image, the interpolation lowered for small sources, one table entry
// called for the whole destination region.
#include "zylimage.h"

#include "image/remap/remap.h"

namespace {

// Checks the arguments of an image remap, clips the source rectangle and hands the whole
// destination to one kernel picked from a three-level table: blend flag, layout, interpolation.
// The template holds all the logic, and the functions after it only fix the element type, the
// table and the layout. The zyli functions take the rectangle by value and pass on the address of
// a local copy, while the own functions take a pointer, so their caller gets the clipped rectangle
// back. Rejected arguments return before the rectangle or the destination is touched.
template <class T, class M>
StatusCode remapBody(const RemapTypeTable* tables, RemapLayout layout, const T* pSrc, RoiSize srcSize,
                     int32_t srcStep, RoiRect* srcRoi, const M* pxMap, int32_t xMapStep, const M* pyMap,
                     int32_t yMapStep, T* pDst, int32_t dstStep, RoiSize dstRoiSize, int32_t interpolation)
{
    // The first failing check decides the status, so the order of these tests is part of the
    // behaviour: a null map together with a zero-sized source reports StatusNullPointer, not
    // StatusBadSize.
    if (!pSrc || !pDst || !pxMap || !pyMap)
        return StatusNullPointer;
    if (srcSize.width < 1 || srcSize.height < 1)
        return StatusBadSize;
    // A negative origin is an error even when the rest of the rectangle overlaps the image; only
    // the right and bottom edges are clipped later. An x of -1 with width 50 therefore fails
    // instead of shrinking to 49.
    if (srcRoi->x < 0 || srcRoi->y < 0 || srcRoi->width < 1 || srcRoi->height < 1)
        return StatusBadSize;
    if (dstRoiSize.width < 1 || dstRoiSize.height < 1)
        return StatusBadSize;
    // The top bit of interpolation is a separate flag, read again below to choose the table, so it
    // is masked off before the kind is compared. For example 0x80000002 gives kind 2 with the flag
    // set. The work is done in unsigned arithmetic because a value with that bit set is negative
    // as an int32_t.
    int32_t kind = int32_t(uint32_t(interpolation) & 0x7FFFFFFFu);
    // Exactly one of these values must remain after the mask. They are not combinable here: 3 or 5
    // is rejected, and so is 0. The table index computed below relies on this list.
    if (kind != 1 && kind != 2 && kind != 4 && kind != 6 && kind != 16)
        return StatusBadInterpolation;
    // Zero and negative steps are refused, so an image cannot be walked bottom-up through a
    // negative step. A step is not compared with the row width; the caller has to supply steps
    // that fit its rows.
    if (srcStep < 1 || dstStep < 1 || xMapStep < 1 || yMapStep < 1)
        return StatusBadStep;
    // A rectangle that starts past the right or bottom edge has nothing to read, so the call
    // returns with the destination unwritten and the rectangle as it came in. This has to precede
    // the clipping: with source width 100 and x 120, the subtraction below would give a width of
    // -20.
    if (srcRoi->x >= srcSize.width || srcRoi->y >= srcSize.height)
        return StatusWarnRoiOutsideSource;
    // Comparing with the space left, instead of testing x + width, avoids signed overflow for a
    // huge width. Since x is already known to be below the source width, the result is at least 1.
    // With source width 100, x 90 and width 20, the width becomes 10.
    if (srcRoi->width > srcSize.width - srcRoi->x)
        srcRoi->width = srcSize.width - srcRoi->x;
    if (srcRoi->height > srcSize.height - srcRoi->y)
        srcRoi->height = srcSize.height - srcRoi->y;
    // Kinds the source is too small for, on the whole image's size.
    if (kind == 16 && (srcSize.width < 6 || srcSize.height < 6))
        kind = 4;
    // These steps cascade, so their order matters: the test above can turn 16 into 4, which is
    // then tested again here. A 5x5 source asked for 16 ends at 4, while a 3x3 source goes from 16
    // to 4 to 2. Kind 6 skips 4 and drops straight to 2.
    if ((kind == 4 || kind == 6) && (srcSize.width < 4 || srcSize.height < 4))
        kind = 2;
    // Comes last so that it overrides the earlier steps: a source of 1x100 ends at kind 1 whatever
    // was requested, including a plain 2.
    if (srcSize.width == 1 || srcSize.height == 1)
        kind = 1;
    // Packs the sparse kinds into consecutive indexes: 1, 2, 4 and 6 halve to 0, 1, 2 and 3, and
    // 16 is special-cased to 4 because halving would give 8. It must use the lowered kind, not the
    // requested one.
    const int entry = kind == 16 ? 4 : kind >> 1;
    const bool blend = (uint32_t(interpolation) & 0x80000000u) != 0;
    // The kernel gets the clipped rectangle as inclusive corners, followed by the last valid
    // column and row of the whole image. For source width 100 with x 90 and clipped width 10, it
    // receives 90 and 99 as the rectangle's columns and 99 as the image limit. The argument order
    // differs from this function's own: the destination comes before the maps.
    tables[blend ? 1 : 0][layout][entry](pSrc, srcStep, pDst, dstStep, pxMap, xMapStep, pyMap, yMapStep,
                                        dstRoiSize.width, dstRoiSize.height, srcRoi->x, srcRoi->y,
                                        srcRoi->x + srcRoi->width - 1, srcRoi->y + srcRoi->height - 1,
                                        srcSize.width - 1, srcSize.height - 1);
    // Clipping and a lowered interpolation are not reported; both still return StatusOk.
    return StatusOk;
}

} // namespace

// srcRoi is read and written in place, so it must point to a writable rectangle. It changes only
// once all checks have passed, and then only in width and height.
StatusCode ownRemap_8u_C1R(const uint8_t* pSrc, RoiSize srcSize, int32_t srcStep, RoiRect* srcRoi, const float* pxMap,
                           int32_t xMapStep, const float* pyMap, int32_t yMapStep, uint8_t* pDst, int32_t dstStep,
                           RoiSize dstRoiSize, int32_t interpolation)
{
    return remapBody(RemapKernelTable_8u, RemapC1, pSrc, srcSize, srcStep, srcRoi, pxMap, xMapStep, pyMap, yMapStep,
                     pDst, dstStep, dstRoiSize, interpolation);
}

StatusCode ownRemap_16u_C1R(const uint16_t* pSrc, RoiSize srcSize, int32_t srcStep, RoiRect* srcRoi,
                            const float* pxMap, int32_t xMapStep, const float* pyMap, int32_t yMapStep,
                            uint16_t* pDst, int32_t dstStep, RoiSize dstRoiSize, int32_t interpolation)
{
    return remapBody(RemapKernelTable_16u, RemapC1, pSrc, srcSize, srcStep, srcRoi, pxMap, xMapStep, pyMap, yMapStep,
                     pDst, dstStep, dstRoiSize, interpolation);
}

StatusCode ownRemap_32f_C1R(const float* pSrc, RoiSize srcSize, int32_t srcStep, RoiRect* srcRoi, const float* pxMap,
                            int32_t xMapStep, const float* pyMap, int32_t yMapStep, float* pDst, int32_t dstStep,
                            RoiSize dstRoiSize, int32_t interpolation)
{
    return remapBody(RemapKernelTable_32f, RemapC1, pSrc, srcSize, srcStep, srcRoi, pxMap, xMapStep, pyMap, yMapStep,
                     pDst, dstStep, dstRoiSize, interpolation);
}

extern "C" ZYLIMAGE_API StatusCode zyliRemap_8u_C1R(const uint8_t* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, uint8_t* pDst, int dstStep, RoiSize dstRoiSize, int interpolation)
{
    // The local copy gives remapBody something to clip; the clipped size is discarded on return.
    RoiRect roi = srcRoi;
    return ownRemap_8u_C1R(pSrc, srcSize, srcStep, &roi, pxMap, xMapStep, pyMap, yMapStep, pDst, dstStep, dstRoiSize,
                            interpolation);
}

// The layout constant is the second table index and the only thing that separates this export from
// its C4 and AC4 siblings. The pixel pointers carry just the element type, so the compiler cannot
// notice a wrong layout.
extern "C" ZYLIMAGE_API StatusCode zyliRemap_8u_C3R(const uint8_t* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, uint8_t* pDst, int dstStep, RoiSize dstRoiSize, int interpolation)
{
    RoiRect roi = srcRoi;
    return remapBody(RemapKernelTable_8u, RemapC3, pSrc, srcSize, srcStep, &roi, pxMap, xMapStep, pyMap, yMapStep, pDst,
                     dstStep, dstRoiSize, interpolation);
}

extern "C" ZYLIMAGE_API StatusCode zyliRemap_8u_C4R(const uint8_t* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, uint8_t* pDst, int dstStep, RoiSize dstRoiSize, int interpolation)
{
    RoiRect roi = srcRoi;
    return remapBody(RemapKernelTable_8u, RemapC4, pSrc, srcSize, srcStep, &roi, pxMap, xMapStep, pyMap, yMapStep, pDst,
                     dstStep, dstRoiSize, interpolation);
}

extern "C" ZYLIMAGE_API StatusCode zyliRemap_8u_AC4R(const uint8_t* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, uint8_t* pDst, int dstStep, RoiSize dstRoiSize, int interpolation)
{
    RoiRect roi = srcRoi;
    return remapBody(RemapKernelTable_8u, RemapAC4, pSrc, srcSize, srcStep, &roi, pxMap, xMapStep, pyMap, yMapStep, pDst,
                     dstStep, dstRoiSize, interpolation);
}

extern "C" ZYLIMAGE_API StatusCode zyliRemap_16u_C1R(const uint16_t* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, uint16_t* pDst, int dstStep, RoiSize dstRoiSize, int interpolation)
{
    RoiRect roi = srcRoi;
    return ownRemap_16u_C1R(pSrc, srcSize, srcStep, &roi, pxMap, xMapStep, pyMap, yMapStep, pDst, dstStep, dstRoiSize,
                            interpolation);
}

extern "C" ZYLIMAGE_API StatusCode zyliRemap_16u_C3R(const uint16_t* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, uint16_t* pDst, int dstStep, RoiSize dstRoiSize, int interpolation)
{
    RoiRect roi = srcRoi;
    return remapBody(RemapKernelTable_16u, RemapC3, pSrc, srcSize, srcStep, &roi, pxMap, xMapStep, pyMap, yMapStep, pDst,
                     dstStep, dstRoiSize, interpolation);
}

extern "C" ZYLIMAGE_API StatusCode zyliRemap_16u_C4R(const uint16_t* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, uint16_t* pDst, int dstStep, RoiSize dstRoiSize, int interpolation)
{
    RoiRect roi = srcRoi;
    return remapBody(RemapKernelTable_16u, RemapC4, pSrc, srcSize, srcStep, &roi, pxMap, xMapStep, pyMap, yMapStep, pDst,
                     dstStep, dstRoiSize, interpolation);
}

extern "C" ZYLIMAGE_API StatusCode zyliRemap_16u_AC4R(const uint16_t* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, uint16_t* pDst, int dstStep, RoiSize dstRoiSize, int interpolation)
{
    RoiRect roi = srcRoi;
    return remapBody(RemapKernelTable_16u, RemapAC4, pSrc, srcSize, srcStep, &roi, pxMap, xMapStep, pyMap, yMapStep, pDst,
                     dstStep, dstRoiSize, interpolation);
}

// All tables share one type, whatever the element type, so passing another type's table here would
// still compile. The table has to be matched to the pointer type by hand.
extern "C" ZYLIMAGE_API StatusCode zyliRemap_16s_C1R(const int16_t* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, int16_t* pDst, int dstStep, RoiSize dstRoiSize, int interpolation)
{
    RoiRect roi = srcRoi;
    return remapBody(RemapKernelTable_16s, RemapC1, pSrc, srcSize, srcStep, &roi, pxMap, xMapStep, pyMap, yMapStep, pDst,
                     dstStep, dstRoiSize, interpolation);
}

extern "C" ZYLIMAGE_API StatusCode zyliRemap_16s_C3R(const int16_t* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, int16_t* pDst, int dstStep, RoiSize dstRoiSize, int interpolation)
{
    RoiRect roi = srcRoi;
    return remapBody(RemapKernelTable_16s, RemapC3, pSrc, srcSize, srcStep, &roi, pxMap, xMapStep, pyMap, yMapStep, pDst,
                     dstStep, dstRoiSize, interpolation);
}

extern "C" ZYLIMAGE_API StatusCode zyliRemap_16s_C4R(const int16_t* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, int16_t* pDst, int dstStep, RoiSize dstRoiSize, int interpolation)
{
    RoiRect roi = srcRoi;
    return remapBody(RemapKernelTable_16s, RemapC4, pSrc, srcSize, srcStep, &roi, pxMap, xMapStep, pyMap, yMapStep, pDst,
                     dstStep, dstRoiSize, interpolation);
}

extern "C" ZYLIMAGE_API StatusCode zyliRemap_16s_AC4R(const int16_t* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, int16_t* pDst, int dstStep, RoiSize dstRoiSize, int interpolation)
{
    RoiRect roi = srcRoi;
    return remapBody(RemapKernelTable_16s, RemapAC4, pSrc, srcSize, srcStep, &roi, pxMap, xMapStep, pyMap, yMapStep, pDst,
                     dstStep, dstRoiSize, interpolation);
}

extern "C" ZYLIMAGE_API StatusCode zyliRemap_32f_C1R(const float* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, float* pDst, int dstStep, RoiSize dstRoiSize, int interpolation)
{
    RoiRect roi = srcRoi;
    return ownRemap_32f_C1R(pSrc, srcSize, srcStep, &roi, pxMap, xMapStep, pyMap, yMapStep, pDst, dstStep, dstRoiSize,
                            interpolation);
}

extern "C" ZYLIMAGE_API StatusCode zyliRemap_32f_C3R(const float* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, float* pDst, int dstStep, RoiSize dstRoiSize, int interpolation)
{
    RoiRect roi = srcRoi;
    return remapBody(RemapKernelTable_32f, RemapC3, pSrc, srcSize, srcStep, &roi, pxMap, xMapStep, pyMap, yMapStep, pDst,
                     dstStep, dstRoiSize, interpolation);
}

extern "C" ZYLIMAGE_API StatusCode zyliRemap_32f_C4R(const float* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, float* pDst, int dstStep, RoiSize dstRoiSize, int interpolation)
{
    RoiRect roi = srcRoi;
    return remapBody(RemapKernelTable_32f, RemapC4, pSrc, srcSize, srcStep, &roi, pxMap, xMapStep, pyMap, yMapStep, pDst,
                     dstStep, dstRoiSize, interpolation);
}

extern "C" ZYLIMAGE_API StatusCode zyliRemap_32f_AC4R(const float* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, float* pDst, int dstStep, RoiSize dstRoiSize, int interpolation)
{
    RoiRect roi = srcRoi;
    return remapBody(RemapKernelTable_32f, RemapAC4, pSrc, srcSize, srcStep, &roi, pxMap, xMapStep, pyMap, yMapStep, pDst,
                     dstStep, dstRoiSize, interpolation);
}

// The 64f exports take double maps where the others take float. Both maps must have the same type,
// since remapBody deduces a single map type from the two.
extern "C" ZYLIMAGE_API StatusCode zyliRemap_64f_C1R(const double* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const double* pxMap, int xMapStep, const double* pyMap, int yMapStep, double* pDst, int dstStep, RoiSize dstRoiSize, int interpolation)
{
    RoiRect roi = srcRoi;
    return remapBody(RemapKernelTable_64f, RemapC1, pSrc, srcSize, srcStep, &roi, pxMap, xMapStep, pyMap, yMapStep, pDst,
                     dstStep, dstRoiSize, interpolation);
}

extern "C" ZYLIMAGE_API StatusCode zyliRemap_64f_C3R(const double* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const double* pxMap, int xMapStep, const double* pyMap, int yMapStep, double* pDst, int dstStep, RoiSize dstRoiSize, int interpolation)
{
    RoiRect roi = srcRoi;
    return remapBody(RemapKernelTable_64f, RemapC3, pSrc, srcSize, srcStep, &roi, pxMap, xMapStep, pyMap, yMapStep, pDst,
                     dstStep, dstRoiSize, interpolation);
}

extern "C" ZYLIMAGE_API StatusCode zyliRemap_64f_C4R(const double* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const double* pxMap, int xMapStep, const double* pyMap, int yMapStep, double* pDst, int dstStep, RoiSize dstRoiSize, int interpolation)
{
    RoiRect roi = srcRoi;
    return remapBody(RemapKernelTable_64f, RemapC4, pSrc, srcSize, srcStep, &roi, pxMap, xMapStep, pyMap, yMapStep, pDst,
                     dstStep, dstRoiSize, interpolation);
}

extern "C" ZYLIMAGE_API StatusCode zyliRemap_64f_AC4R(const double* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const double* pxMap, int xMapStep, const double* pyMap, int yMapStep, double* pDst, int dstStep, RoiSize dstRoiSize, int interpolation)
{
    RoiRect roi = srcRoi;
    return remapBody(RemapKernelTable_64f, RemapAC4, pSrc, srcSize, srcStep, &roi, pxMap, xMapStep, pyMap, yMapStep, pDst,
                     dstStep, dstRoiSize, interpolation);
}
