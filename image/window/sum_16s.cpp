// Window sums of signed 16-bit images as floats.
#include "zylimage.h"

#include "image/window/sum.h"

extern "C" {

// The sums use 32-bit accumulators while 65535 times the mask area stays below 2^31, which holds
// up to 32768 mask pixels, and 64-bit ones beyond that. The float result is exact up to a
// magnitude of 2^24, so a mask of at most 512 pixels never rounds: 512 * -32768 is exactly -2^24.
ZYLIMAGE_API StatusCode zyliSumWindow_16s32f_C1R(const int16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const int16_t* borderValue, uint8_t* pBuffer)
{
    return ownSumWindowInt<int16_t, Layout::C1, float>(BoxCheckOrder::BorderFirst, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliSumWindow_16s32f_C3R(const int16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const int16_t* borderValue, uint8_t* pBuffer)
{
    return ownSumWindowInt<int16_t, Layout::C3, float>(BoxCheckOrder::BorderFirst, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliSumWindow_16s32f_C4R(const int16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const int16_t* borderValue, uint8_t* pBuffer)
{
    return ownSumWindowInt<int16_t, Layout::C4, float>(BoxCheckOrder::BorderFirst, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

// Border rows are built with four stored channels, but the argument check is told three for
// borderValue, and the store step leaves the fourth element of each destination pixel as it was.
ZYLIMAGE_API StatusCode zyliSumWindow_16s32f_AC4R(const int16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const int16_t* borderValue, uint8_t* pBuffer)
{
    return ownSumWindowInt<int16_t, Layout::AC4, float>(BoxCheckOrder::BorderFirst, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

} // extern "C"
