// Median filters with border of 16s images.
#include "zylimage.h"

#include "image/median/border.h"

extern "C" {

// Runs the bordered median on signed 16-bit pixels in four channel layouts. Each entry point fixes
// the element type and layout as template arguments, checks no argument itself and returns the
// status of ownMedianBorder unchanged.
ZYLIMAGE_API StatusCode zyliFilterMedianBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, int16_t borderValue, uint8_t* pBuffer)
{
    // The constant arrives by value here, so its address gives the template the pointer form the
    // other layouts pass; that pointer is valid only until this call returns.
    return ownmed::ownMedianBorder<int16_t, Layout::C1>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, &borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterMedianBorder_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const int16_t* pBorderValue, uint8_t* pBuffer)
{
    return ownmed::ownMedianBorder<int16_t, Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, pBorderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterMedianBorder_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const int16_t* pBorderValue, uint8_t* pBuffer)
{
    return ownmed::ownMedianBorder<int16_t, Layout::C4>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, pBorderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterMedianBorder_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const int16_t* pBorderValue, uint8_t* pBuffer)
{
    // Only the layout argument differs from the C4 call, so it alone selects the AC4 handling.
    return ownmed::ownMedianBorder<int16_t, Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, pBorderValue, pBuffer);
}

} // extern "C"
