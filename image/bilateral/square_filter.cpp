// Exports of the square-window bilateral filter: the checks every form
// shares, then the driver of its type and layout. The 32-bit forms widen
// their steps and size and run the 64-bit body.
#include "image/bilateral/square.h"

namespace {

// Takes one source and one destination pointer whatever L is, so the one- and three-channel forms
// share this body and differ in the template argument handed to the driver. The checks run in a
// fixed order, pointers first and size last, and the first failure decides the status: a null pDst
// together with a zero width gives StatusNullPointer, not StatusBadSize. Nothing is read through
// the pointers here.
template <class T, BilLayout L>
StatusCode ownBilateralInterleaved(const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep, RoiSizeL roi,
                                   BorderKind word, const T* pValue, const uint8_t* pSpec, uint8_t* pBuffer)
{
    // pValue is left out of this test because it may be null for border kinds that don't need it;
    // the next check deals with it.
    if (!pSrc || !pDst || !pSpec || !pBuffer)
        return StatusNullPointer;
    // The border kind sits in the low four bits of word, so the mask drops higher bits before
    // comparing. A word of 0x16 masks to 6 and needs pValue, while 0x10 masks to 0 and may come
    // with a null one. Comparing the whole word with 6 would let 0x16 through with a null pValue.
    if ((word & 0xF) == 6 && !pValue)
        return StatusNullPointer;
    // A zero or negative extent is an error rather than an empty success: 0 x 5 returns
    // StatusBadSize, and 1 x 1 is the smallest size that passes.
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    // Interleaved data fills slot 0 alone; the other two slots get null pointers and zero steps.
    // This gives the driver the same descriptor type that the planar form fills completely, so
    // code working under a C1 or C3 layout must not touch slots 1 and 2.
    BilPlanes<T> img{{pSrc, nullptr, nullptr}, {srcStep, 0, 0}, {pDst, nullptr, nullptr}, {dstStep, 0, 0}};
    // The driver's status is returned unchanged, so callers can also see codes that the checks
    // above don't produce.
    return ownFilterBilateralRun<T, L>(img, roi, word, pValue, pSpec, pBuffer);
}

// S is the step type of the calling export, int32_t or int64_t. Steps arrive as arrays, which
// can't be converted by an implicit argument conversion as a single step can, so the template
// reads them in their own type and widens them one by one when it builds the descriptor. The
// layout isn't a parameter because every planar call runs as P3.
template <class T, class S>
StatusCode ownBilateralPlanar(const T* const pSrc[3], const S* srcStep, T* const pDst[3], const S* dstStep,
                              RoiSizeL roi, BorderKind word, const T* pValue, const uint8_t* pSpec, uint8_t* pBuffer)
{
    // Array parameters such as srcStep[3] are really pointers in C++, so the step arrays can be
    // null too. All four arrays must be tested before anything below indexes them.
    if (!pSrc || !pDst || !pSpec || !pBuffer || !srcStep || !dstStep)
        return StatusNullPointer;
    // A valid outer array can still hold a null plane, so each of the three is tested on both
    // sides. One missing plane, say pDst[2], rejects the whole call before any filtering starts;
    // there is no way to skip a channel.
    for (int c = 0; c < 3; ++c)
        if (!pSrc[c] || !pDst[c])
            return StatusNullPointer;
    // Same rule and mask as in the interleaved form; keep the two in step so that both layouts
    // accept the same border words.
    if ((word & 0xF) == 6 && !pValue)
        return StatusNullPointer;
    // Tested after every pointer, which keeps the precedence of status codes equal to the
    // interleaved form. One size serves all three planes.
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    // The pointers and steps are copied by value, so the driver doesn't depend on the caller's
    // arrays. Brace initialisation accepts int32_t to int64_t widening and keeps the sign, so a
    // step of -640 stays -640; an S that could lose values would be refused by the compiler.
    BilPlanes<T> img{{pSrc[0], pSrc[1], pSrc[2]},
                     {srcStep[0], srcStep[1], srcStep[2]},
                     {pDst[0], pDst[1], pDst[2]},
                     {dstStep[0], dstStep[1], dstStep[2]}};
    // T is the element type of every plane, and the P3 argument tells the driver that all three
    // slots are filled.
    return ownFilterBilateralRun<T, BilLayout::P3>(img, roi, word, pValue, pSpec, pBuffer);
}

} // namespace


// A single step widens implicitly when it is passed to the int64_t parameter, while the size has
// to be rebuilt as a RoiSizeL because it is a different struct.
ZYLIMAGE_API StatusCode zyliFilterBilateral_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer)
{
    return ownBilateralInterleaved<uint8_t, BilLayout::C1>(pSrc, srcStep, pDst, dstStep,
                                                          RoiSizeL{roiSize.width, roiSize.height}, borderType,
                                                          pBorderValue, pSpec, pBuffer);
}

// The arguments already have the body's types, so rebuilding RoiSizeL merely copies width and
// height. This form and the 32-bit one reach the same instantiation and so apply identical checks.
ZYLIMAGE_API StatusCode zyliFilterBilateral_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer)
{
    return ownBilateralInterleaved<uint8_t, BilLayout::C1>(pSrc, srcStep, pDst, dstStep,
                                                          RoiSizeL{roiSize.width, roiSize.height}, borderType,
                                                          pBorderValue, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterBilateral_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer)
{
    return ownBilateralInterleaved<uint8_t, BilLayout::C3>(pSrc, srcStep, pDst, dstStep,
                                                          RoiSizeL{roiSize.width, roiSize.height}, borderType,
                                                          pBorderValue, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterBilateral_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer)
{
    return ownBilateralInterleaved<uint8_t, BilLayout::C3>(pSrc, srcStep, pDst, dstStep,
                                                          RoiSizeL{roiSize.width, roiSize.height}, borderType,
                                                          pBorderValue, pSpec, pBuffer);
}

// The step arrays are forwarded as they are, which is why S is int32_t here and the widening
// happens inside the template.
ZYLIMAGE_API StatusCode zyliFilterBilateral_8u_P3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize, BorderKind borderType, const uint8_t* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer)
{
    return ownBilateralPlanar<uint8_t, int32_t>(pSrc, srcStep, pDst, dstStep, RoiSizeL{roiSize.width, roiSize.height},
                                       borderType, pBorderValue, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterBilateral_8u_P3R_L(const uint8_t* const pSrc[3], const int64_t srcStep[3], uint8_t* const pDst[3], const int64_t dstStep[3], RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer)
{
    return ownBilateralPlanar<uint8_t, int64_t>(pSrc, srcStep, pDst, dstStep, RoiSizeL{roiSize.width, roiSize.height},
                                       borderType, pBorderValue, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterBilateral_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const float* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer)
{
    return ownBilateralInterleaved<float, BilLayout::C1>(pSrc, srcStep, pDst, dstStep,
                                                          RoiSizeL{roiSize.width, roiSize.height}, borderType,
                                                          pBorderValue, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterBilateral_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer)
{
    return ownBilateralInterleaved<float, BilLayout::C1>(pSrc, srcStep, pDst, dstStep,
                                                          RoiSizeL{roiSize.width, roiSize.height}, borderType,
                                                          pBorderValue, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterBilateral_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const float* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer)
{
    return ownBilateralInterleaved<float, BilLayout::C3>(pSrc, srcStep, pDst, dstStep,
                                                          RoiSizeL{roiSize.width, roiSize.height}, borderType,
                                                          pBorderValue, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterBilateral_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer)
{
    return ownBilateralInterleaved<float, BilLayout::C3>(pSrc, srcStep, pDst, dstStep,
                                                          RoiSizeL{roiSize.width, roiSize.height}, borderType,
                                                          pBorderValue, pSpec, pBuffer);
}

// T also fixes the type of pBorderValue, so a float image takes a float border value, with no
// conversion from another type on the way.
ZYLIMAGE_API StatusCode zyliFilterBilateral_32f_P3R(const float* const pSrc[3], const int32_t srcStep[3], float* const pDst[3], const int32_t dstStep[3], RoiSize roiSize, BorderKind borderType, const float* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer)
{
    return ownBilateralPlanar<float, int32_t>(pSrc, srcStep, pDst, dstStep, RoiSizeL{roiSize.width, roiSize.height},
                                       borderType, pBorderValue, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterBilateral_32f_P3R_L(const float* const pSrc[3], const int64_t srcStep[3], float* const pDst[3], const int64_t dstStep[3], RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer)
{
    return ownBilateralPlanar<float, int64_t>(pSrc, srcStep, pDst, dstStep, RoiSizeL{roiSize.width, roiSize.height},
                                       borderType, pBorderValue, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterBilateral_64f_C1R(const double* pSrc, int32_t srcStep, double* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const double* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer)
{
    return ownBilateralInterleaved<double, BilLayout::C1>(pSrc, srcStep, pDst, dstStep,
                                                          RoiSizeL{roiSize.width, roiSize.height}, borderType,
                                                          pBorderValue, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterBilateral_64f_C1R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const double* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer)
{
    return ownBilateralInterleaved<double, BilLayout::C1>(pSrc, srcStep, pDst, dstStep,
                                                          RoiSizeL{roiSize.width, roiSize.height}, borderType,
                                                          pBorderValue, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterBilateral_64f_C3R(const double* pSrc, int32_t srcStep, double* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const double* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer)
{
    return ownBilateralInterleaved<double, BilLayout::C3>(pSrc, srcStep, pDst, dstStep,
                                                          RoiSizeL{roiSize.width, roiSize.height}, borderType,
                                                          pBorderValue, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterBilateral_64f_C3R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const double* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer)
{
    return ownBilateralInterleaved<double, BilLayout::C3>(pSrc, srcStep, pDst, dstStep,
                                                          RoiSizeL{roiSize.width, roiSize.height}, borderType,
                                                          pBorderValue, pSpec, pBuffer);
}

// S follows the width of the step arrays, not the element type, so double planes still use int32_t
// in this form.
ZYLIMAGE_API StatusCode zyliFilterBilateral_64f_P3R(const double* const pSrc[3], const int32_t srcStep[3], double* const pDst[3], const int32_t dstStep[3], RoiSize roiSize, BorderKind borderType, const double* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer)
{
    return ownBilateralPlanar<double, int32_t>(pSrc, srcStep, pDst, dstStep, RoiSizeL{roiSize.width, roiSize.height},
                                       borderType, pBorderValue, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterBilateral_64f_P3R_L(const double* const pSrc[3], const int64_t srcStep[3], double* const pDst[3], const int64_t dstStep[3], RoiSizeL roiSize, BorderKind borderType, const double* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer)
{
    return ownBilateralPlanar<double, int64_t>(pSrc, srcStep, pDst, dstStep, RoiSizeL{roiSize.width, roiSize.height},
                                       borderType, pBorderValue, pSpec, pBuffer);
}
