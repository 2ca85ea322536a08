// Linear resize of 16s images: two taps along each axis, single-precision fractions.
#include "image/resize/kinds.h"
#include "zylimage.h"

extern "C" {

// Exports the linear resize of signed 16-bit pixels with one, three or four channels as C
// functions over the one template ownLinearResize. An entry point fixes three things at compile
// time: the element type, the channel count and whether it is the 64-bit form. All else, including
// the border kind, the spec and the work buffer, is passed on at run time, and the template's
// status is returned as it is. The border value has no influence on the result.
ZYLIMAGE_API StatusCode zyliResizeLinear_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    (void)pBorderValue;
    return ownLinearResize<int16_t, 1, false>(pSrc, srcStep, pDst, dstStep, ownPointL(dstOffset), ownSizeL(dstSize), border, pSpec, pBuffer);
}
// Steps are int64_t here and int32_t in the plain form, so an image whose step exceeds 2147483647
// can only be described through the _L form.
ZYLIMAGE_API StatusCode zyliResizeLinear_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    (void)pBorderValue;
    return ownLinearResize<int16_t, 1, true>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, border, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeLinear_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    (void)pBorderValue;
    return ownLinearResize<int16_t, 3, false>(pSrc, srcStep, pDst, dstStep, ownPointL(dstOffset), ownSizeL(dstSize), border, pSpec, pBuffer);
}
// Functions with C linkage cannot be overloaded, so element type, channel count and width have to
// be part of the name, and the template arguments must be kept in agreement with it: 16s, C3 and
// _L give int16_t, 3 and true.
ZYLIMAGE_API StatusCode zyliResizeLinear_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    (void)pBorderValue;
    return ownLinearResize<int16_t, 3, true>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, border, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeLinear_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    (void)pBorderValue;
    return ownLinearResize<int16_t, 4, false>(pSrc, srcStep, pDst, dstStep, ownPointL(dstOffset), ownSizeL(dstSize), border, pSpec, pBuffer);
}
// A pixel is four int16_t elements here, 8 bytes.
ZYLIMAGE_API StatusCode zyliResizeLinear_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    (void)pBorderValue;
    return ownLinearResize<int16_t, 4, true>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, border, pSpec, pBuffer);
}

} // extern "C"
