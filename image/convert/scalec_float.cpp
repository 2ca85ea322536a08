// The linear transform with constants from float and double images: dst =
// src x mVal + aVal through the two kernels of scalec.h (a double source
// rounded to single precision first in the fast one); float and double
// destinations take infinities and NaN as they come.
#include "zylimage.h"

#include "image/convert/scalec.h"

#include <cstdint>

extern "C" {

// Public entries that scale float and double images by mVal and add aVal, writing integer, float
// or double pixels. Each entry passes its arguments to ownScaleCBody, which deduces the source and
// destination types from the pointers and picks the kernel from hint. What differs between entries
// is the last argument: a lambda that does the identity case by conversion or copy, or
// ownNoShortcut, which leaves that case to the kernels. The in-place entries forward to their
// two-image counterparts.
ZYLIMAGE_API StatusCode zyliScaleC_32f8u_C1R(const float* pSrc, int32_t srcStep, double mVal, double aVal, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    // The lambda runs after the argument checks, and just for mVal exactly 1 and aVal exactly 0;
    // hint is then ignored and RoundNear governs the rounding, not the caller's rounding mode.
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         [=] { return zyliConvert_32f8u_C1R(pSrc, srcStep, pDst, dstStep, roiSize, RoundNear); });
}
ZYLIMAGE_API StatusCode zyliScaleC_32f8s_C1R(const float* pSrc, int32_t srcStep, double mVal, double aVal, int8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    // With mVal 2 and aVal 0 a pixel of 100 gives 200, which saturates to 127.
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         [=] { return zyliConvert_32f8s_C1R(pSrc, srcStep, pDst, dstStep, roiSize, RoundNear); });
}
ZYLIMAGE_API StatusCode zyliScaleC_32f16u_C1R(const float* pSrc, int32_t srcStep, double mVal, double aVal, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         [=] { return zyliConvert_32f16u_C1R(pSrc, srcStep, pDst, dstStep, roiSize, RoundNear); });
}
ZYLIMAGE_API StatusCode zyliScaleC_32f16s_C1R(const float* pSrc, int32_t srcStep, double mVal, double aVal, int16_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         [=] { return zyliConvert_32f16s_C1R(pSrc, srcStep, pDst, dstStep, roiSize, RoundNear); });
}
ZYLIMAGE_API StatusCode zyliScaleC_32f32s_C1R(const float* pSrc, int32_t srcStep, double mVal, double aVal, int32_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    // The 32s conversion takes one argument more than the narrower ones; it is passed as 0 here.
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         [=] { return zyliConvert_32f32s_C1RSfs(pSrc, srcStep, pDst, dstStep, roiSize, RoundNear, 0); });
}
ZYLIMAGE_API StatusCode zyliScaleC_32f64f_C1R(const float* pSrc, int32_t srcStep, double mVal, double aVal, double* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    // Hint matters even though the destination is double: for a pixel of 1 and mVal 0.1 the fast
    // kernel stores 0.1 rounded to single precision and widened, about 0.1000000015.
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         ownNoShortcut());
}
ZYLIMAGE_API StatusCode zyliScaleC_32f_C1R(const float* pSrc, int32_t srcStep, double mVal, double aVal, float* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         [=] { return zyliCopy_32f_C1R(pSrc, srcStep, pDst, dstStep, roiSize); });
}
ZYLIMAGE_API StatusCode zyliScaleC_32f_C1IR(float* pSrcDst, int32_t srcDstStep, double mVal, double aVal, RoiSize roiSize, HintAlgorithm hint)
{
    // Source and destination are the same memory with the same step, so the identity case copies
    // the image onto itself.
    return zyliScaleC_32f_C1R(pSrcDst, srcDstStep, mVal, aVal, pSrcDst, srcDstStep, roiSize, hint);
}
ZYLIMAGE_API StatusCode zyliScaleC_64f8u_C1R(const double* pSrc, int32_t srcStep, double mVal, double aVal, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    // Without a shortcut, 1 and 0 still go through a kernel. Rounding to nearest, 2.5000000001
    // gives 3 with hint 2, but 2 in the fast kernel, which first turns it into 2.5.
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         ownNoShortcut());
}
ZYLIMAGE_API StatusCode zyliScaleC_64f8s_C1R(const double* pSrc, int32_t srcStep, double mVal, double aVal, int8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         ownNoShortcut());
}
ZYLIMAGE_API StatusCode zyliScaleC_64f16u_C1R(const double* pSrc, int32_t srcStep, double mVal, double aVal, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         ownNoShortcut());
}
ZYLIMAGE_API StatusCode zyliScaleC_64f16s_C1R(const double* pSrc, int32_t srcStep, double mVal, double aVal, int16_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         ownNoShortcut());
}
ZYLIMAGE_API StatusCode zyliScaleC_64f32s_C1R(const double* pSrc, int32_t srcStep, double mVal, double aVal, int32_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    // Single precision holds 24 significant bits, so in the fast kernel a pixel of 16777217 under
    // the identity becomes 16777216; hint 2 keeps it.
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         ownNoShortcut());
}
ZYLIMAGE_API StatusCode zyliScaleC_64f32f_C1R(const double* pSrc, int32_t srcStep, double mVal, double aVal, float* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    // The fast kernel narrows the source before multiplying: 1e39 becomes infinity there even with
    // mVal 0.001, where hint 2 gives about 1e36.
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         ownNoShortcut());
}
ZYLIMAGE_API StatusCode zyliScaleC_64f_C1R(const double* pSrc, int32_t srcStep, double mVal, double aVal, double* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    // For this type pair the body takes the accurate kernel whatever hint says.
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         ownNoShortcut());
}
ZYLIMAGE_API StatusCode zyliScaleC_64f_C1IR(double* pSrcDst, int32_t srcDstStep, double mVal, double aVal, RoiSize roiSize, HintAlgorithm hint)
{
    return zyliScaleC_64f_C1R(pSrcDst, srcDstStep, mVal, aVal, pSrcDst, srcDstStep, roiSize, hint);
}

} // extern "C"
