// Antialiasing resize of 64f images with one channel, in double precision.
#include "image/antialias/compute.h"
#include "zylimage.h"

extern "C" {

ZYLIMAGE_API StatusCode zyliResizeAntialiasing_64f_C1R(const double* pSrc, int32_t srcStep, double* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const double* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    (void)pBorderValue;
    return ownResizeAntialiasing<double, 1, false>(pSrc, srcStep, pDst, dstStep, RoiPointL{dstOffset.x, dstOffset.y}, RoiSizeL{dstSize.width, dstSize.height}, border, pSpec, pBuffer);
}

} // extern "C"
