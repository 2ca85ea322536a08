// Lanczos resize of 8u images: four or six taps with the Lanczos weights of two or three lobes, Q14 or float tables by the mode.
#include "image/resize/kinds.h"
#include "zylimage.h"

extern "C" {

// Exports the Lanczos resize of 8-bit unsigned pixels with one, three or four channels as C
// functions. Callers with 32-bit steps and sizes use the plain names, those with 64-bit ones the
// _L names; either way the call ends in ownLanczosResize, instantiated for uint8_t and the channel
// count, and its status is the result. No state is kept between calls in this code: spec and work
// buffer come from the caller each time and are forwarded as they are.
ZYLIMAGE_API StatusCode zyliResizeLanczos_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    (void)pBorderValue;
    return ownLanczosResize<uint8_t, 1, false>(pSrc, srcStep, pDst, dstStep, ownPointL(dstOffset), ownSizeL(dstSize), border, pSpec, pBuffer);
}
// pBorderValue is neither read nor forwarded, so a null pointer there gives the same result as a
// valid one. The cast to void only keeps the compiler from warning about the unused parameter.
ZYLIMAGE_API StatusCode zyliResizeLanczos_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    (void)pBorderValue;
    return ownLanczosResize<uint8_t, 1, true>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, border, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeLanczos_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    (void)pBorderValue;
    return ownLanczosResize<uint8_t, 3, false>(pSrc, srcStep, pDst, dstStep, ownPointL(dstOffset), ownSizeL(dstSize), border, pSpec, pBuffer);
}
// The choice between Q14 and float tables is not made here: both kinds go through this one
// instantiation, with no argument of their own to tell them apart.
ZYLIMAGE_API StatusCode zyliResizeLanczos_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    (void)pBorderValue;
    return ownLanczosResize<uint8_t, 3, true>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, border, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeLanczos_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    (void)pBorderValue;
    return ownLanczosResize<uint8_t, 4, false>(pSrc, srcStep, pDst, dstStep, ownPointL(dstOffset), ownSizeL(dstSize), border, pSpec, pBuffer);
}
// Four channels are handled alike, with no special treatment of an alpha channel at this level.
ZYLIMAGE_API StatusCode zyliResizeLanczos_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    (void)pBorderValue;
    return ownLanczosResize<uint8_t, 4, true>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, border, pSpec, pBuffer);
}

} // extern "C"
