// The Prewitt and Scharr 3x3 derivative filters with border and their
// buffer-size query: masks for the derivative engine the Sobel filters use.
#include "zylimage.h"

#include "image/fixed/deriv_checks.h"
#include "image/fixed/deriv_engine.h"

#include <type_traits>

namespace {

// Horizontal operators: the row below minus the row above; Prewitt
// vertical: left minus right; Scharr vertical: right minus left.
constexpr DerivMask kPrewittHoriz{3, {1, 1, 1}, {-1, 0, 1}};
// Reading the first list as the factor along a row and the second as the factor down the column,
// three rows of 10, 20, 30 give 3 * (10 - 30) = -60: brightness rising to the right comes out
// negative.
constexpr DerivMask kPrewittVert{3, {1, 0, -1}, {1, 1, 1}};
// The row weights add up to 16, so an 8-bit step from 0 in the row above to 255 in the row below
// gives 16 * 255 = 4080, which fits an int16_t destination.
constexpr DerivMask kScharrHoriz{3, {3, 10, 3}, {-1, 0, 1}};
// The sign is opposite to kPrewittVert: three rows of 10, 20, 30 give 16 * (30 - 10) = 320.
// Swapping one vertical mask for the other therefore changes the direction of the result as well
// as its weight.
constexpr DerivMask kScharrVert{3, {-1, 0, 1}, {3, 10, 3}};

// Shared body of the twelve filter entry points: the caller picks the operator through m, and the
// pointer types pick the engine form. S is deduced from both pSrc and value, so an entry point
// whose border value type differs from its source pixel type does not compile.
template <class S, class D>
StatusCode ownPrewittScharr(const DerivMask& m, const S* pSrc, int32_t srcStep, D* pDst, int32_t dstStep, RoiSize roi,
                            int32_t mask, int32_t border, S value, uint8_t* pBuffer)
{
    // Every argument check happens here, before any pixel is handled. The mask argument is looked
    // at only in this call; the coefficients come from m, which is 3x3 whatever the caller asked
    // for. The element sizes passed are 1 and 2 bytes for 8u16s, 2 and 2 for 16s, 4 and 4 for 32f.
    const StatusCode st = ownDerivFilterCheck(pSrc, srcStep, pDst, dstStep, roi, mask, border, pBuffer,
                                              std::is_same_v<S, uint8_t> ? 1 : int(sizeof(S)), int(sizeof(D)),
                                              false, true);
    // A refused call returns the check's own status, and the engine is not entered.
    if (st != StatusOk)
        return st;
    // The fields are filled by position, so this list has to follow the member order of DerivCall.
    // The steps stay as the caller gave them, and pBuffer is handed over as it came, with no
    // alignment done here.
    const DerivCall<S, D> c{pSrc, srcStep, pDst, dstStep, roi.width, roi.height, border, value, pBuffer};
    // The choice is made at compile time, so each instantiation contains only the engine call that
    // matches its DerivCall type. The last branch takes any S that is neither uint8_t nor int16_t;
    // a new pixel type would land in the float engine unless it gets a branch of its own.
    if constexpr (std::is_same_v<S, uint8_t>)
        ownDerivFilter_8u16s(c, m);
    else if constexpr (std::is_same_v<S, int16_t>)
        ownDerivFilter_16s(c, m);
    else
        ownDerivFilter_32f(c, m);
    return StatusOk;
}

// Backs all four buffer-size queries, since the size does not depend on which operator is used.
// The first failing test decides the status, and this function itself leaves *size unwritten on
// those early returns.
StatusCode ownPrewittScharrSize(RoiSize roi, int32_t mask, int32_t srcType, int32_t dstType, int32_t channels,
                                int32_t* size)
{
    // The mask is tested before the pointer, unlike in the Sobel and Roberts queries: a wrong mask
    // together with a null size gives StatusBadMaskSize here and StatusNullPointer there.
    if (mask != MaskSize3x3)
        return StatusBadMaskSize;
    if (!size)
        return StatusNullPointer;
    // An empty region is an error, not a request for zero bytes: 0 x 5 gives StatusBadSize.
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    // The destination type and channel count matter only to this test; the size calculation below
    // receives just the region, mask and source type.
    const StatusCode st = ownDerivPairCheck(srcType, dstType, channels);
    if (st != StatusOk)
        return st;
    return ownDerivRingSize(roi, mask, srcType, size);
}

} // namespace

extern "C" {

// With these weights an 8-bit source gives results from -765 to 765 (3 * 255), hence the signed
// 16-bit destination.
ZYLIMAGE_API StatusCode zyliFilterPrewittHorizBorder_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer)
{
    return ownPrewittScharr(kPrewittHoriz, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterPrewittVertBorder_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer)
{
    return ownPrewittScharr(kPrewittVert, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterScharrHorizMaskBorder_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer)
{
    return ownPrewittScharr(kScharrHoriz, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

// Brightness rising to the right is positive here but negative in the Prewitt vertical filter.
ZYLIMAGE_API StatusCode zyliFilterScharrVertMaskBorder_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer)
{
    return ownPrewittScharr(kScharrVert, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterPrewittHorizBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, int16_t borderValue, uint8_t* pBuffer)
{
    return ownPrewittScharr(kPrewittHoriz, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterPrewittVertBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, int16_t borderValue, uint8_t* pBuffer)
{
    return ownPrewittScharr(kPrewittVert, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterScharrHorizMaskBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, int16_t borderValue, uint8_t* pBuffer)
{
    return ownPrewittScharr(kScharrHoriz, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterScharrVertMaskBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, int16_t borderValue, uint8_t* pBuffer)
{
    return ownPrewittScharr(kScharrVert, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

// For the float forms the border value is a float too, so it can be fractional or negative.
ZYLIMAGE_API StatusCode zyliFilterPrewittHorizBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, float borderValue, uint8_t* pBuffer)
{
    return ownPrewittScharr(kPrewittHoriz, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterPrewittVertBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, float borderValue, uint8_t* pBuffer)
{
    return ownPrewittScharr(kPrewittVert, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterScharrHorizMaskBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, float borderValue, uint8_t* pBuffer)
{
    return ownPrewittScharr(kScharrHoriz, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterScharrVertMaskBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, float borderValue, uint8_t* pBuffer)
{
    return ownPrewittScharr(kScharrVert, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

// A buffer sized by any one of these four queries also suits the other three operators for the
// same region, mask and data types.
ZYLIMAGE_API StatusCode zyliFilterPrewittHorizBorderGetBufferSize(RoiSize roiSize, MaskSizeCode maskSize, DataTypeCode srcDataType, DataTypeCode dstDataType, int32_t numChannels, int32_t* pBufferSize)
{
    return ownPrewittScharrSize(roiSize, maskSize, srcDataType, dstDataType, numChannels, pBufferSize);
}

ZYLIMAGE_API StatusCode zyliFilterPrewittVertBorderGetBufferSize(RoiSize roiSize, MaskSizeCode maskSize, DataTypeCode srcDataType, DataTypeCode dstDataType, int32_t numChannels, int32_t* pBufferSize)
{
    return ownPrewittScharrSize(roiSize, maskSize, srcDataType, dstDataType, numChannels, pBufferSize);
}

ZYLIMAGE_API StatusCode zyliFilterScharrHorizMaskBorderGetBufferSize(RoiSize roiSize, MaskSizeCode maskSize, DataTypeCode srcDataType, DataTypeCode dstDataType, int32_t numChannels, int32_t* pBufferSize)
{
    return ownPrewittScharrSize(roiSize, maskSize, srcDataType, dstDataType, numChannels, pBufferSize);
}

ZYLIMAGE_API StatusCode zyliFilterScharrVertMaskBorderGetBufferSize(RoiSize roiSize, MaskSizeCode maskSize, DataTypeCode srcDataType, DataTypeCode dstDataType, int32_t numChannels, int32_t* pBufferSize)
{
    return ownPrewittScharrSize(roiSize, maskSize, srcDataType, dstDataType, numChannels, pBufferSize);
}

} // extern "C"
