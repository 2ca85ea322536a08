// Antialiasing resize of 8u images with 3 channels.
#include "image/antialias/compute.h"
#include "zylimage.h"

extern "C" {

// Both exports resize three-channel 8-bit tiles through the shared template, which sums in float,
// then rounds and saturates: a filter overshoot of 260.4 is stored as 255.
ZYLIMAGE_API StatusCode zyliResizeAntialiasing_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    (void)pBorderValue;
    // A negative offset stays negative in the wider type, so the shared range check can still
    // answer StatusOutOfRange.
    return ownResizeAntialiasing<uint8_t, 3, false>(pSrc, srcStep, pDst, dstStep, RoiPointL{dstOffset.x, dstOffset.y}, RoiSizeL{dstSize.width, dstSize.height}, border, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeAntialiasing_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, const RoiPointL* pDstOffset, const RoiSizeL* pDstSize, BorderKind border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    (void)pBorderValue;
    if (pDstOffset == nullptr || pDstSize == nullptr)
        return ownResizeBorderWord(ResizeBorders::CubicSmall, border) < 0 ? StatusBadBorderType : StatusNullPointer;
    // A tile reaching past the destination is clipped in a copy, so the caller's *pDstSize is not
    // changed.
    return ownResizeAntialiasing<uint8_t, 3, true>(pSrc, srcStep, pDst, dstStep, *pDstOffset, *pDstSize, border, pSpec, pBuffer);
}

} // extern "C"
