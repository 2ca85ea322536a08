// Antialiasing resize of 16s images with 3 channels.
#include "image/antialias/compute.h"
#include "zylimage.h"

extern "C" {

// Two exports resize three-channel 16-bit signed tiles through one shared template, differing in
// the width of their steps and sizes and in the spec they accept; pBorderValue plays no part in
// the result.
ZYLIMAGE_API StatusCode zyliResizeAntialiasing_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    (void)pBorderValue;
    return ownResizeAntialiasing<int16_t, 3, false>(pSrc, srcStep, pDst, dstStep, RoiPointL{dstOffset.x, dstOffset.y}, RoiSizeL{dstSize.width, dstSize.height}, border, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeAntialiasing_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, const RoiPointL* pDstOffset, const RoiSizeL* pDstSize, BorderKind border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    (void)pBorderValue;
    // Both pointers must be tested before the call below dereferences them. A bad border is still
    // reported first, which keeps the order of the shared checks.
    if (pDstOffset == nullptr || pDstSize == nullptr)
        return ownResizeBorderWord(ResizeBorders::CubicSmall, border) < 0 ? StatusBadBorderType : StatusNullPointer;
    return ownResizeAntialiasing<int16_t, 3, true>(pSrc, srcStep, pDst, dstStep, *pDstOffset, *pDstSize, border, pSpec, pBuffer);
}

} // extern "C"
