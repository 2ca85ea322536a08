// Layer down of 8-bit layers, one and three channels.
#include "vision/pyramid/down_entry.h"

// Exports the layer-down call for byte layers over the shared template, with int16 filtered
// samples carrying three fraction bits: 255 is held as 2040 and comes back as (2040 + 4) >> 3 =
// 255.
extern "C" ZYLVISION_API StatusCode zyliPyramidLayerDown_8u_C1R(const uint8_t* pSrc, int32_t srcStep,
                                                               RoiSize srcRoiSize, uint8_t* pDst, int32_t dstStep,
                                                               RoiSize dstRoiSize, PyramidDownState* pState)
{
    return ownPyramidLayerDown<uint8_t, int16_t, 1, false>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst,
                                                           dstStep, dstRoiSize.width, dstRoiSize.height, pState);
}

extern "C" ZYLVISION_API StatusCode zyliPyramidLayerDown_8u_C3R(const uint8_t* pSrc, int32_t srcStep,
                                                               RoiSize srcRoiSize, uint8_t* pDst, int32_t dstStep,
                                                               RoiSize dstRoiSize, PyramidDownState* pState)
{
    // Three channels never take the fused road; at rate 2, with a destination of half size rounded
    // up and a kernel shorter than both source sides, they filter straight into pDst.
    return ownPyramidLayerDown<uint8_t, int16_t, 3, false>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst,
                                                           dstStep, dstRoiSize.width, dstRoiSize.height, pState);
}
