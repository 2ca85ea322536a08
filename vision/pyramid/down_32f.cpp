// Layer down of float layers: one and three channels, and one channel with
// 64-bit sizes.
#include "vision/pyramid/down_entry.h"

// Exports the layer-down call for float layers as thin C entry points over one template, which
// does the checks, filtering and resampling and whose status is returned unchanged. Samples stay
// float from source through row buffer to destination, so no fixed-point rounding or saturation
// applies.
extern "C" ZYLVISION_API StatusCode zyliPyramidLayerDown_32f_C1R(const float* pSrc, int32_t srcStep,
                                                                RoiSize srcRoiSize, float* pDst, int32_t dstStep,
                                                                RoiSize dstRoiSize, PyramidDownState* pState)
{
    return ownPyramidLayerDown<float, float, 1, false>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst,
                                                       dstStep, dstRoiSize.width, dstRoiSize.height, pState);
}

extern "C" ZYLVISION_API StatusCode zyliPyramidLayerDown_32f_C3R(const float* pSrc, int32_t srcStep,
                                                                RoiSize srcRoiSize, float* pDst, int32_t dstStep,
                                                                RoiSize dstRoiSize, PyramidDownState* pState)
{
    // Steps are in bytes and must be multiples of 4; a source 5 pixels wide needs a step of at
    // least 5 * 3 * 4 = 60.
    return ownPyramidLayerDown<float, float, 3, false>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst,
                                                       dstStep, dstRoiSize.width, dstRoiSize.height, pState);
}

extern "C" ZYLVISION_API StatusCode zyliPyramidLayerDown_32f_C1R_L(const float* pSrc, int64_t srcStep,
                                                                  RoiSizeL srcRoiSize, float* pDst, int64_t dstStep,
                                                                  RoiSizeL dstRoiSize, PyramidDownState* pState)
{
    // The true argument makes the template read the state as PyrState64, so a state laid out as
    // PyrState32 must not be passed here.
    return ownPyramidLayerDown<float, float, 1, true>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst,
                                                      dstStep, dstRoiSize.width, dstRoiSize.height, pState);
}
