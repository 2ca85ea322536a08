// Lanczos resize of 32f images: four or six taps with the Lanczos weights of two or three lobes, float tables.
#include "image/resize/kinds.h"
#include "zylimage.h"

extern "C" {

// Exports the Lanczos resize of float pixels with one, three or four channels as C functions, each
// channel count in a 32-bit form and a 64-bit _L form. The functions do no filtering and check
// nothing themselves: each picks the template arguments of ownLanczosResize and hands its status
// back unchanged. The 32-bit forms first convert offset and size to the L types, so both forms
// meet in the same template. The border kind is passed on, but the border value is dropped.
ZYLIMAGE_API StatusCode zyliResizeLanczos_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    (void)pBorderValue;
    return ownLanczosResize<float, 1, false>(pSrc, srcStep, pDst, dstStep, ownPointL(dstOffset), ownSizeL(dstSize), border, pSpec, pBuffer);
}
// The offset and size arrive in the L types already and go through unconverted; the third template
// argument is true in the _L forms and false in the others.
ZYLIMAGE_API StatusCode zyliResizeLanczos_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    (void)pBorderValue;
    return ownLanczosResize<float, 1, true>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, border, pSpec, pBuffer);
}
// The pointer type is the same for each channel count, so only the 3 in the template arguments
// says that a pixel is three floats, 12 bytes.
ZYLIMAGE_API StatusCode zyliResizeLanczos_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    (void)pBorderValue;
    return ownLanczosResize<float, 3, false>(pSrc, srcStep, pDst, dstStep, ownPointL(dstOffset), ownSizeL(dstSize), border, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeLanczos_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    (void)pBorderValue;
    return ownLanczosResize<float, 3, true>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, border, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeLanczos_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    (void)pBorderValue;
    return ownLanczosResize<float, 4, false>(pSrc, srcStep, pDst, dstStep, ownPointL(dstOffset), ownSizeL(dstSize), border, pSpec, pBuffer);
}
// No parameter gives the source size or the number of lobes, so both have to come with pSpec.
ZYLIMAGE_API StatusCode zyliResizeLanczos_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    (void)pBorderValue;
    return ownLanczosResize<float, 4, true>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, border, pSpec, pBuffer);
}

} // extern "C"
