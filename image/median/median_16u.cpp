// Median filters with border of 16u images.
#include "zylimage.h"

#include "image/median/border.h"

extern "C" {

// Runs the bordered median on unsigned 16-bit pixels, one entry point per channel layout, with the
// work and the status left to ownMedianBorder. The element type matters because it sets the
// ordering: the bits 0x8000 rank above 1 as 32768 here, but below 1 as the int16_t value -32768.
ZYLIMAGE_API StatusCode zyliFilterMedianBorder_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, uint16_t borderValue, uint8_t* pBuffer)
{
    return ownmed::ownMedianBorder<uint16_t, Layout::C1>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, &borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterMedianBorder_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const uint16_t* pBorderValue, uint8_t* pBuffer)
{
    // The border pointer is handed on as received, null included, whereas the single-channel form
    // can never pass null.
    return ownmed::ownMedianBorder<uint16_t, Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, pBorderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterMedianBorder_16u_C4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const uint16_t* pBorderValue, uint8_t* pBuffer)
{
    return ownmed::ownMedianBorder<uint16_t, Layout::C4>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, pBorderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterMedianBorder_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const uint16_t* pBorderValue, uint8_t* pBuffer)
{
    // AC4 takes the same parameters as C4, so the compiler would not catch a swapped layout
    // argument.
    return ownmed::ownMedianBorder<uint16_t, Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, pBorderValue, pBuffer);
}

} // extern "C"
