// Box filters of float images: one, three and four channels from row sums
// scaled by 1 / area, AC4 from column sums; checks pointers first except for
// AC4, which checks the border word first.
#include "zylimage.h"

#include "image/box/entry.h"

extern "C" {

ZYLIMAGE_API StatusCode zyliFilterBoxBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const float* borderValue, uint8_t* pBuffer)
{
    return ownFilterBoxBorder32f<Layout::C1>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer, BoxCheckOrder::PointersFirst);
}

ZYLIMAGE_API StatusCode zyliFilterBoxBorder_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const float* borderValue, uint8_t* pBuffer)
{
    return ownFilterBoxBorder32f<Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer, BoxCheckOrder::PointersFirst);
}

ZYLIMAGE_API StatusCode zyliFilterBoxBorder_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const float* borderValue, uint8_t* pBuffer)
{
    return ownFilterBoxBorder32f<Layout::C4>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer, BoxCheckOrder::PointersFirst);
}

ZYLIMAGE_API StatusCode zyliFilterBoxBorder_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const float* borderValue, uint8_t* pBuffer)
{
    return ownFilterBoxBorder32f<Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer, BoxCheckOrder::BorderFirst);
}

} // extern "C"
