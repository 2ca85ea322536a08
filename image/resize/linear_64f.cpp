// Linear resize of 64f images: two taps along each axis, double-precision fractions.
#include "image/resize/kinds.h"
#include "zylimage.h"

extern "C" {

// Exports the linear resize of double pixels with one, three or four channels as C functions, in
// 32-bit and 64-bit forms. Control goes straight from the entry point into ownLinearResize and its
// status comes straight back; the only work done on the way is the conversion of offset and size
// to the L types in the 32-bit forms. Pointers, steps, border kind, spec and buffer are forwarded
// without a check, so a bad argument is not caught at this level.
ZYLIMAGE_API StatusCode zyliResizeLinear_64f_C1R(const double* pSrc, int32_t srcStep, double* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const double* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    (void)pBorderValue;
    return ownLinearResize<double, 1, false>(pSrc, srcStep, pDst, dstStep, ownPointL(dstOffset), ownSizeL(dstSize), border, pSpec, pBuffer);
}
// The border value stays in the signature although it is ignored; removing it would shift the
// later arguments and break callers of the exported function.
ZYLIMAGE_API StatusCode zyliResizeLinear_64f_C1R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const double* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    (void)pBorderValue;
    return ownLinearResize<double, 1, true>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, border, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeLinear_64f_C3R(const double* pSrc, int32_t srcStep, double* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const double* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    (void)pBorderValue;
    return ownLinearResize<double, 3, false>(pSrc, srcStep, pDst, dstStep, ownPointL(dstOffset), ownSizeL(dstSize), border, pSpec, pBuffer);
}
// The 3 must match the C3 in the name: the compiler cannot notice a wrong count, as const double*
// fits one, three and four channels alike. A pixel takes 24 bytes here.
ZYLIMAGE_API StatusCode zyliResizeLinear_64f_C3R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const double* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    (void)pBorderValue;
    return ownLinearResize<double, 3, true>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, border, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeLinear_64f_C4R(const double* pSrc, int32_t srcStep, double* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const double* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    (void)pBorderValue;
    return ownLinearResize<double, 4, false>(pSrc, srcStep, pDst, dstStep, ownPointL(dstOffset), ownSizeL(dstSize), border, pSpec, pBuffer);
}
// The source size is not an argument, so the spec has to belong to the image passed in pSrc.
ZYLIMAGE_API StatusCode zyliResizeLinear_64f_C4R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const double* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    (void)pBorderValue;
    return ownLinearResize<double, 4, true>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, border, pSpec, pBuffer);
}

} // extern "C"
