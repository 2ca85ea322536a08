// Window sums of 8-bit images as 32-bit integers.
#include "zylimage.h"

#include "image/window/sum.h"

extern "C" {

// The mask picks the accumulator widths. Up to 257 pixels everything fits 16 bits (257 * 255 =
// 65535). A 17x17 mask can reach 73695, so it takes 32-bit window sums over 16-bit row sums, which
// are allowed up to 128 columns; a 200x2 mask uses 32 bits for both.
ZYLIMAGE_API StatusCode zyliSumWindow_8u32s_C1R(const uint8_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const uint8_t* borderValue, uint8_t* pBuffer)
{
    return ownSumWindowInt<uint8_t, Layout::C1, int32_t>(BoxCheckOrder::PointersFirst, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliSumWindow_8u32s_C3R(const uint8_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const uint8_t* borderValue, uint8_t* pBuffer)
{
    return ownSumWindowInt<uint8_t, Layout::C3, int32_t>(BoxCheckOrder::BorderFirst, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliSumWindow_8u32s_C4R(const uint8_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const uint8_t* borderValue, uint8_t* pBuffer)
{
    return ownSumWindowInt<uint8_t, Layout::C4, int32_t>(BoxCheckOrder::BorderFirst, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

// In AVX2 builds alpha is kept by loading the old destination, blending and storing it back, so
// the fourth elements are rewritten with their own values and must not be changed by another
// thread meanwhile.
ZYLIMAGE_API StatusCode zyliSumWindow_8u32s_AC4R(const uint8_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const uint8_t* borderValue, uint8_t* pBuffer)
{
    return ownSumWindowInt<uint8_t, Layout::AC4, int32_t>(BoxCheckOrder::PointersFirst, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

} // extern "C"
