// Box filters of 8-bit images: every layout rounds the sum times the
// single-precision reciprocal of the area to nearest in the caller's mode;
// the one-channel 3 x 3, 5 x 5 and 7 x 7 masks by a fixed-point reciprocal.
#include "zylimage.h"

#include "image/box/entry.h"

extern "C" {

ZYLIMAGE_API StatusCode zyliFilterBoxBorder_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const uint8_t* borderValue, uint8_t* pBuffer)
{
    return ownFilterBoxBorder<uint8_t, Layout::C1, ownbox::Mean::Rne, BoxCheckOrder::PointersFirst>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterBoxBorder_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const uint8_t* borderValue, uint8_t* pBuffer)
{
    return ownFilterBoxBorder<uint8_t, Layout::C3, ownbox::Mean::Rne, BoxCheckOrder::BorderFirst>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterBoxBorder_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const uint8_t* borderValue, uint8_t* pBuffer)
{
    return ownFilterBoxBorder<uint8_t, Layout::C4, ownbox::Mean::Rne, BoxCheckOrder::BorderFirst>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterBoxBorder_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const uint8_t* borderValue, uint8_t* pBuffer)
{
    return ownFilterBoxBorder<uint8_t, Layout::AC4, ownbox::Mean::Rne, BoxCheckOrder::PointersFirst>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

} // extern "C"
