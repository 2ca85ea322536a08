// Super-sampling downscale of 16u images with 1 channel.
#include "image/supersample/compute.h"
#include "zylimage.h"

extern "C" {

// Exports the uint16_t one-channel super-sampling resize in an int32_t-step and an int64_t-step
// form; both end in ownResizeSuper, so argument handling and the returned status are the same
// code's work.
ZYLIMAGE_API StatusCode zyliResizeSuper_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return ownResizeSuper<uint16_t, 1, false>(pSrc, srcStep, pDst, dstStep, RoiPointL{dstOffset.x, dstOffset.y}, RoiSizeL{dstSize.width, dstSize.height}, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeSuper_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    // Offset and size already have the L types and pass straight through.
    return ownResizeSuper<uint16_t, 1, true>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, pSpec, pBuffer);
}

} // extern "C"
