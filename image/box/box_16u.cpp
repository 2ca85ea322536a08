// Box filters of 16-bit unsigned images: one and three channels round to
// nearest in the caller's mode, four channels (and AC4) half up.
#include "zylimage.h"

#include "image/box/entry.h"

extern "C" {

// Passing the same pointer as pSrc and pDst selects the in-place engine, yet srcStep must still be
// at least 1 or the call returns StatusBadStep.
ZYLIMAGE_API StatusCode zyliFilterBoxBorder_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const uint16_t* borderValue, uint8_t* pBuffer)
{
    return ownFilterBoxBorder<uint16_t, Layout::C1, ownbox::Mean::Rne, BoxCheckOrder::BorderFirst>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterBoxBorder_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const uint16_t* borderValue, uint8_t* pBuffer)
{
    // StatusSizeOverflow comes back, before filtering starts, when the work bytes needed for this
    // region and mask exceed 0x7FFFFFFF.
    return ownFilterBoxBorder<uint16_t, Layout::C3, ownbox::Mean::Rne, BoxCheckOrder::BorderFirst>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterBoxBorder_16u_C4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const uint16_t* borderValue, uint8_t* pBuffer)
{
    // Unsigned sums cannot go below zero, so the bias is 0 here; a 3 x 3 window reaches at most 9
    // * 65535 = 589815.
    return ownFilterBoxBorder<uint16_t, Layout::C4, ownbox::Mean::HalfUp, BoxCheckOrder::BorderFirst>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterBoxBorder_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const uint16_t* borderValue, uint8_t* pBuffer)
{
    // The pointers, steps and sizes are checked before the border word here, unlike in the other
    // three layouts: a null pSrc with borderType 0x100 gives StatusNullPointer, where those give
    // StatusBadBorderType.
    return ownFilterBoxBorder<uint16_t, Layout::AC4, ownbox::Mean::HalfUp, BoxCheckOrder::PointersFirst>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

} // extern "C"
