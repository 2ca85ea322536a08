// Window sums of unsigned 16-bit images as floats.
#include "zylimage.h"

#include "image/window/sum.h"

extern "C" {

// A mask of up to 256 pixels gives an exact float, since 256 * 65535 = 16776960 is below 2^24;
// with a larger one the sum may be rounded when it is converted.
ZYLIMAGE_API StatusCode zyliSumWindow_16u32f_C1R(const uint16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const uint16_t* borderValue, uint8_t* pBuffer)
{
    return ownSumWindowInt<uint16_t, Layout::C1, float>(BoxCheckOrder::BorderFirst, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliSumWindow_16u32f_C3R(const uint16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const uint16_t* borderValue, uint8_t* pBuffer)
{
    return ownSumWindowInt<uint16_t, Layout::C3, float>(BoxCheckOrder::BorderFirst, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

// pBuffer may have any alignment: the shared body moves up to the next multiple of 64 bytes before
// using it.
ZYLIMAGE_API StatusCode zyliSumWindow_16u32f_C4R(const uint16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const uint16_t* borderValue, uint8_t* pBuffer)
{
    return ownSumWindowInt<uint16_t, Layout::C4, float>(BoxCheckOrder::BorderFirst, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliSumWindow_16u32f_AC4R(const uint16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const uint16_t* borderValue, uint8_t* pBuffer)
{
    // PointersFirst here, BorderFirst in the other three: the order settles which status is
    // returned when several arguments are wrong, so callers can notice a change.
    return ownSumWindowInt<uint16_t, Layout::AC4, float>(BoxCheckOrder::PointersFirst, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

} // extern "C"
