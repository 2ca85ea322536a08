// Median filters with border of 32f images.
#include "zylimage.h"

#include "image/median/border.h"

extern "C" {

ZYLIMAGE_API StatusCode zyliFilterMedianBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, float borderValue, uint8_t* pBuffer)
{
    return ownmed::ownMedianBorder<float, Layout::C1>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, &borderValue, pBuffer);
}

} // extern "C"
