// Super-sampling downscale of 8u images with 3 channels.
#include "image/supersample/compute.h"
#include "zylimage.h"

extern "C" {

// Exports the uint8_t three-channel super-sampling resize as two entries that differ in step,
// offset and size types; the channel count is fixed at compile time through ownResizeSuper's
// second template argument.
ZYLIMAGE_API StatusCode zyliResizeSuper_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return ownResizeSuper<uint8_t, 3, false>(pSrc, srcStep, pDst, dstStep, RoiPointL{dstOffset.x, dstOffset.y}, RoiSizeL{dstSize.width, dstSize.height}, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeSuper_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    // Only the third template argument and the missing conversions differ from the entry above.
    return ownResizeSuper<uint8_t, 3, true>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, pSpec, pBuffer);
}

} // extern "C"
