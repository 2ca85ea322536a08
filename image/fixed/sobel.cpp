// The Sobel filters with border: five kinds at 3x3 and 5x5, their buffer-size
// queries. Each mask is the row factor h and column factor v the derivative
// engine applies (as a correlation, rows counted downwards).
#include "zylimage.h"

#include "image/fixed/deriv_checks.h"
#include "image/fixed/deriv_engine.h"

#include <type_traits>

namespace {

// The values index kSobel3 and kSobel5 directly, so the order here and the order of rows in both
// tables must change together.
enum SobelKind { kHoriz, kHorizSecond, kVert, kNegVert, kVertSecond };

// In each row the first list weights pixels along a row and the second weights rows downwards. One
// of the two always adds up to 0, so a flat area gives 0. For Horiz, rows of 10, 20 and 30 from
// top to bottom give 4 * (30 - 10) = 80, while HorizSecond gives 4 * (10 - 40 + 30) = 0 because
// the slope is constant.
constexpr DerivMask kSobel3[5] = {
    {3, {1, 2, 1}, {-1, 0, 1}},  // Horiz
    {3, {1, 2, 1}, {1, -2, 1}},  // HorizSecond
    {3, {1, 0, -1}, {1, 2, 1}},  // Vert
    {3, {-1, 0, 1}, {1, 2, 1}},  // NegVert
    {3, {1, -2, 1}, {1, 2, 1}},  // VertSecond
};
// Same kind order as kSobel3. The factors are whole numbers without a common scale: on a ramp
// rising by 1 per row, Horiz gives 16 * 8 = 128 here against 4 * 2 = 8 at 3x3, so thresholds do
// not carry over between sizes. The largest 8-bit result is 16 * 3 * 255 = 12240, still within
// int16_t.
constexpr DerivMask kSobel5[5] = {
    {5, {1, 4, 6, 4, 1}, {-1, -2, 0, 2, 1}},
    {5, {1, 4, 6, 4, 1}, {1, 0, -2, 0, 1}},
    {5, {1, 2, 0, -2, -1}, {1, 4, 6, 4, 1}},
    {5, {-1, -2, 0, 2, 1}, {1, 4, 6, 4, 1}},
    {5, {1, 0, -2, 0, 1}, {1, 4, 6, 4, 1}},
};

// Shared body of all the Sobel filters. It differs from the Prewitt and Scharr one in taking a
// kind rather than a finished mask, because the coefficients also depend on the size, which is
// known only at run time.
template <class S, class D>
StatusCode ownSobel(SobelKind kind, const S* pSrc, int32_t srcStep, D* pDst, int32_t dstStep, RoiSize roi,
                    int32_t mask, int32_t border, S value, uint8_t* pBuffer)
{
    // This must come before the table lookup and the engine call, as nothing later in this
    // function tests the pointers, steps, region, mask or border again.
    const StatusCode st = ownDerivFilterCheck(pSrc, srcStep, pDst, dstStep, roi, mask, border, pBuffer,
                                              std::is_same_v<S, uint8_t> ? 1 : int(sizeof(S)), int(sizeof(D)),
                                              true, true);
    if (st != StatusOk)
        return st;
    // Any mask code other than MaskSize5x5 selects the 3x3 table, so turning away unsupported
    // sizes is left to the check above. The reference points into a constant table, so it stays
    // valid for the whole engine call.
    const DerivMask& m = mask == MaskSize5x5 ? kSobel5[kind] : kSobel3[kind];
    // Positional initialisation again: width comes before height, and border before value.
    const DerivCall<S, D> c{pSrc, srcStep, pDst, dstStep, roi.width, roi.height, border, value, pBuffer};
    // Only the source type selects the engine; the 3x3 and 5x5 masks go through the same function,
    // with the mask telling them apart.
    if constexpr (std::is_same_v<S, uint8_t>)
        ownDerivFilter_8u16s(c, m);
    else if constexpr (std::is_same_v<S, int16_t>)
        ownDerivFilter_16s(c, m);
    else
        ownDerivFilter_32f(c, m);
    return StatusOk;
}

// Answers the Horiz and Vert queries directly and the other three kinds through
// ownSobelNegVertSize. The order of tests is pointer, region, mask, then data types, and the first
// failure is the one reported.
StatusCode ownSobelVertSize(RoiSize roi, int32_t mask, int32_t srcType, int32_t dstType, int32_t channels,
                            int32_t* size)
{
    if (!size)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    // Both sizes are accepted here, whereas the Prewitt and Scharr query takes 3x3 only.
    if (mask != MaskSize3x3 && mask != MaskSize5x5)
        return StatusBadMaskSize;
    const StatusCode st = ownDerivPairCheck(srcType, dstType, channels);
    if (st != StatusOk)
        return st;
    // The mask is passed on because it can be either size; a buffer should be requested with the
    // same mask, region and source type as the filter call that will use it.
    return ownDerivRingSize(roi, mask, srcType, size);
}

// The kinds without a 16s form refuse it first.
StatusCode ownSobelNegVertSize(RoiSize roi, int32_t mask, int32_t srcType, int32_t dstType, int32_t channels,
                               int32_t* size)
{
    // Coming before the shared tests, this wins over them: a 16s source with a null size pointer
    // gives StatusBadDataType, not StatusNullPointer.
    if (srcType == DataType16s)
        return StatusBadDataType;
    return ownSobelVertSize(roi, mask, srcType, dstType, channels, size);
}

} // namespace

extern "C" {

// Positive where the image brightens downwards, since the rows below carry the positive weights.
ZYLIMAGE_API StatusCode zyliFilterSobelHorizBorder_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer)
{
    return ownSobel(kHoriz, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterSobelHorizBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, int16_t borderValue, uint8_t* pBuffer)
{
    return ownSobel(kHoriz, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterSobelHorizBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, float borderValue, uint8_t* pBuffer)
{
    return ownSobel(kHoriz, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

// A second derivative reacts to a change of slope: a single bright row is negative on the row
// itself and positive on the rows directly above and below at 3x3.
ZYLIMAGE_API StatusCode zyliFilterSobelHorizSecondBorder_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer)
{
    return ownSobel(kHorizSecond, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterSobelHorizSecondBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, float borderValue, uint8_t* pBuffer)
{
    return ownSobel(kHorizSecond, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

// The left columns carry the positive weights, so brightness rising to the right gives a negative
// result; the NegVert filters give the opposite sign.
ZYLIMAGE_API StatusCode zyliFilterSobelVertBorder_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer)
{
    return ownSobel(kVert, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterSobelVertBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, int16_t borderValue, uint8_t* pBuffer)
{
    return ownSobel(kVert, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterSobelVertBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, float borderValue, uint8_t* pBuffer)
{
    return ownSobel(kVert, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

// Each coefficient is the Vert one negated, at both sizes, so brightness rising to the right is
// positive.
ZYLIMAGE_API StatusCode zyliFilterSobelNegVertBorder_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer)
{
    return ownSobel(kNegVert, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterSobelNegVertBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, float borderValue, uint8_t* pBuffer)
{
    return ownSobel(kNegVert, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

// This is the HorizSecond mask with its row and column factors exchanged, so it reacts to thin
// vertical lines instead of horizontal ones.
ZYLIMAGE_API StatusCode zyliFilterSobelVertSecondBorder_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer)
{
    return ownSobel(kVertSecond, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterSobelVertSecondBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, float borderValue, uint8_t* pBuffer)
{
    return ownSobel(kVertSecond, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

// Horiz and Vert have 16s filters, so their queries go straight to the shared function without the
// 16s refusal.
ZYLIMAGE_API StatusCode zyliFilterSobelHorizBorderGetBufferSize(RoiSize roiSize, MaskSizeCode maskSize, DataTypeCode srcDataType, DataTypeCode dstDataType, int32_t numChannels, int32_t* pBufferSize)
{
    return ownSobelVertSize(roiSize, maskSize, srcDataType, dstDataType, numChannels, pBufferSize);
}

ZYLIMAGE_API StatusCode zyliFilterSobelVertBorderGetBufferSize(RoiSize roiSize, MaskSizeCode maskSize, DataTypeCode srcDataType, DataTypeCode dstDataType, int32_t numChannels, int32_t* pBufferSize)
{
    return ownSobelVertSize(roiSize, maskSize, srcDataType, dstDataType, numChannels, pBufferSize);
}

// This query and the two below serve kinds offered only as 8u16s and 32f, which is why they go
// through the function that refuses 16s.
ZYLIMAGE_API StatusCode zyliFilterSobelNegVertBorderGetBufferSize(RoiSize roiSize, MaskSizeCode maskSize, DataTypeCode srcDataType, DataTypeCode dstDataType, int32_t numChannels, int32_t* pBufferSize)
{
    return ownSobelNegVertSize(roiSize, maskSize, srcDataType, dstDataType, numChannels, pBufferSize);
}

ZYLIMAGE_API StatusCode zyliFilterSobelHorizSecondBorderGetBufferSize(RoiSize roiSize, MaskSizeCode maskSize, DataTypeCode srcDataType, DataTypeCode dstDataType, int32_t numChannels, int32_t* pBufferSize)
{
    return ownSobelNegVertSize(roiSize, maskSize, srcDataType, dstDataType, numChannels, pBufferSize);
}

ZYLIMAGE_API StatusCode zyliFilterSobelVertSecondBorderGetBufferSize(RoiSize roiSize, MaskSizeCode maskSize, DataTypeCode srcDataType, DataTypeCode dstDataType, int32_t numChannels, int32_t* pBufferSize)
{
    return ownSobelNegVertSize(roiSize, maskSize, srcDataType, dstDataType, numChannels, pBufferSize);
}

} // extern "C"
