// Antialiasing resize of 32f images with 1 channel.
#include "image/antialias/compute.h"
#include "zylimage.h"

extern "C" {

// Both exports pass single-channel float tiles to the shared resize, which stores its sums without
// rounding or clamping and rejects steps that are not multiples of the float size.
ZYLIMAGE_API StatusCode zyliResizeAntialiasing_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    (void)pBorderValue;
    return ownResizeAntialiasing<float, 1, false>(pSrc, srcStep, pDst, dstStep, RoiPointL{dstOffset.x, dstOffset.y}, RoiSizeL{dstSize.width, dstSize.height}, border, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeAntialiasing_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, const RoiPointL* pDstOffset, const RoiSizeL* pDstSize, BorderKind border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    (void)pBorderValue;
    // Null is caught here because the shared template takes the offset and size by value.
    if (pDstOffset == nullptr || pDstSize == nullptr)
        return ownResizeBorderWord(ResizeBorders::CubicSmall, border) < 0 ? StatusBadBorderType : StatusNullPointer;
    // The true asks for a spec tagged kResizeIdL; the export above needs kResizeId instead, and a
    // mismatch gives StatusBadContext.
    return ownResizeAntialiasing<float, 1, true>(pSrc, srcStep, pDst, dstStep, *pDstOffset, *pDstSize, border, pSpec, pBuffer);
}

} // extern "C"
