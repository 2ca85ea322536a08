// Super-sampling downscale of 16s images with 1 channel.
#include "image/supersample/compute.h"
#include "zylimage.h"

extern "C" {

// Exports the int16_t one-channel super-sampling resize as two thin entries over ownResizeSuper,
// whose status they return unchanged; this one rebuilds the offset and size as RoiPointL and
// RoiSizeL first.
ZYLIMAGE_API StatusCode zyliResizeSuper_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return ownResizeSuper<int16_t, 1, false>(pSrc, srcStep, pDst, dstStep, RoiPointL{dstOffset.x, dstOffset.y}, RoiSizeL{dstSize.width, dstSize.height}, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeSuper_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    // Nothing to convert here; true as third template argument sets this entry apart.
    return ownResizeSuper<int16_t, 1, true>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, pSpec, pBuffer);
}

} // extern "C"
