// Gradient vectors: the x and y derivatives of an image by the Prewitt,
// Scharr or Sobel operator, the magnitude (|dx| + |dy|, or the Euclidean
// length) and the angle atan2(dy, dx) in radians, each written where the
// caller asks for it; three-channel sources give, per pixel, the channel
// with the largest squared gradient. Also the Sobel magnitude filters, which
// run the one-channel Sobel gradient vectors for the magnitude alone.
#include "zylimage.h"

#include "image/gradient/gradient.h"

#include <algorithm>
#include <cstdint>

namespace {

// The values double as indexes: kPrewitt, kScharr and kSobel (0, 1, 2) select the first three rows
// of kDx and kDy in ownGradientVector. Reordering them, or adding one before kSobel, without
// moving the table rows would pair an operator with the wrong weights.
enum GradOp { kPrewitt, kScharr, kSobel };

// dx: Sobel and Prewitt left minus right, Scharr right minus left; dy: the
// rows below minus the rows above.
constexpr DerivMask kDx[4] = {
    {3, {1, 0, -1}, {1, 1, 1}},
    {3, {-1, 0, 1}, {3, 10, 3}},
    {3, {1, 0, -1}, {1, 2, 1}},
    {5, {1, 2, 0, -2, -1}, {1, 4, 6, 4, 1}},
};
// Rows run parallel to kDx: Prewitt, Scharr, Sobel 3x3, then Sobel 5x5, which no GradOp value
// reaches by itself. The first weight list runs along a row and the second down the column, so
// each dy row is smoothing across and a difference down. Where brightness rises by 10 per row, the
// 3x3 Sobel gives (1 + 2 + 1) * (10 + 10) = 80.
constexpr DerivMask kDy[4] = {
    {3, {1, 1, 1}, {-1, 0, 1}},
    {3, {3, 10, 3}, {-1, 0, 1}},
    {3, {1, 2, 1}, {-1, 0, 1}},
    {5, {1, 4, 6, 4, 1}, {-1, -2, 0, 2, 1}},
};

// Bytes per element, used for step checks and buffer sizing. Codes other than the 8-bit and float
// ones give 2, so an unsupported code is not caught here and callers must pass one they have
// already limited. The exports pass literals: 1 with uint8_t, 5 with uint16_t, 7 with int16_t and
// 13 with float.
int ownElemSize(int32_t code)
{
    return code == DataType8u ? 1 : code == DataType32f ? 4 : 2;
}

// The validator of every compute export, in its order.
StatusCode ownGradientVectorCheck(int32_t srcType, int32_t dstType, const void* src, int32_t srcStep, const void* dx,
                                  int32_t dxStep, const void* dy, int32_t dyStep, const void* mag, int32_t magStep,
                                  const void* angle, int32_t angleStep, RoiSize roi, int32_t norm, int32_t word,
                                  const void* buffer)
{
    // The unsigned cast folds two tests into one: a negative word becomes a huge value and is
    // refused together with anything above 255.
    if (uint32_t(word) > 0xFF)
        return StatusBadBorderType;
    // The low four bits hold the border kind; the high four bits are let through unchecked for the
    // accepted kinds.
    const int kind = word & 0xF;
    // 0xF0 is accepted as a whole word, because its low bits are 0 and would otherwise fail the
    // kind test. So 0x16 passes as kind 6, while 0x10 has kind 0 and is refused.
    if (word != 0xF0 && kind != 1 && kind != 3 && kind != 6)
        return StatusBadBorderType;
    // The border word is judged before this pointer, so a call with both a bad border and a null
    // source reports the border. Callers that depend on a particular status rely on this order.
    if (!src)
        return StatusNullPointer;
    const int se = ownElemSize(srcType), de = ownElemSize(dstType);
    if (srcStep < 1)
        return StatusBadStep;
    if (srcStep % se != 0)
        return StatusStepNotMultiple;
    // The work buffer is tested only after the source step, and for null alone, since its size is
    // not passed in. The caller has to allocate what zyliGradientVectorGetBufferSize reports.
    if (!buffer)
        return StatusNullPointer;
    // dx, dy and the magnitude share one element type and so one step rule; the angle is float for
    // every source type and is checked separately below.
    const void* outs[3] = {dx, dy, mag};
    const int32_t steps[3] = {dxStep, dyStep, magStep};
    // A null output means it is not wanted, and its step is then ignored, which lets the Sobel
    // filters pass nullptr with step 0. Leaving out every output also passes validation.
    for (int i = 0; i < 3; ++i)
        if (outs[i]) {
            if (steps[i] < 1)
                return StatusBadStep;
            if (steps[i] % de != 0)
                return StatusStepNotMultiple;
        }
    // The norm matters only to the magnitude, so any value is accepted when no magnitude is
    // requested.
    if (mag && norm != 2 && norm != 4)
        return StatusBadArgument;
    // The angle step must be a multiple of 4, the size of a float, even when the other outputs are
    // 16-bit.
    if (angle) {
        if (angleStep < 1)
            return StatusBadStep;
        if (angleStep % 4 != 0)
            return StatusStepNotMultiple;
    }
    // The size comes last, so an empty region is an error and not a successful no-op, and it is
    // reported only if the pointers, steps and norm passed.
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    return StatusOk;
}

// Shared body of the compute exports. S is the source type and D the type of dx, dy and magnitude,
// while srcType and dstType repeat them as codes for the step checks, so the two must agree at
// each call. It validates, prepares the border constant, picks the weights and hands one
// GradientCall to the kernel for S.
template <class S, class D>
StatusCode ownGradientVector(GradOp op, int channels, int32_t srcType, int32_t dstType, const S* pSrc, int32_t srcStep,
                             D* pGx, int32_t gxStep, D* pGy, int32_t gyStep, D* pMag, int32_t magStep, float* pAngle,
                             int32_t angleStep, RoiSize roi, int32_t mask, int32_t norm, int32_t word,
                             const S* value, uint8_t* pBuffer)
{
    // Runs before the channel and mask checks, so its statuses take precedence: an unsupported
    // mask with a null source reports the null pointer.
    StatusCode st = ownGradientVectorCheck(srcType, dstType, pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep,
                                           pAngle, angleStep, roi, norm, word, pBuffer);
    if (st != StatusOk)
        return st;
    // Three-channel calls need the border values even when the border kind does not use them.
    // One-channel exports pass the address of their own parameter, which cannot be null, so only
    // three channels are tested.
    if (channels == 3 && !value)
        return StatusNullPointer;
    // 5x5 exists for Sobel alone; Prewitt and Scharr with that mask end here with
    // StatusBadMaskSize.
    if (mask != MaskSize3x3 && !(op == kSobel && mask == MaskSize5x5))
        return StatusBadMaskSize;
    // The constant is read only for the constant kind.
    S v[3] = {};
    // Copies one value per channel, so a one-channel call reads a single element and leaves v[1]
    // and v[2] at zero. Word 0xF0 has low bits 0 and does not copy. For other kinds v stays all
    // zero.
    if ((word & 0xF) == 6)
        std::copy(value, value + channels, v);
    // Row 3 is the 5x5 Sobel; otherwise the operator's own value is the row. Sobel 3x3 therefore
    // gives 2 and Scharr gives 1. The mask check above guarantees that no other operator arrives
    // here with 5x5.
    const int m = op == kSobel && mask == MaskSize5x5 ? 3 : int(op);
    // Filled by position, so the order must follow the fields of GradientCall: the pointers with
    // the source step, the output steps, the region, then channels, norm, border word and
    // constant. The last entry tells the kernel that the 5x5 weights are in use. v is a local
    // array, so the constant is valid only until this function returns.
    const GradientCall g{pSrc,   srcStep, pGx,       pGy,        pMag,     pAngle,   gxStep, gyStep,
                         magStep, angleStep, roi.width, roi.height, channels, norm,     word,   v,
                         m == 3};
    // The source type alone decides the kernel, and if constexpr drops the other branches at
    // compile time, so a kernel is never compiled against pointers of the wrong type. A new source
    // type would fall into the float branch unless it gets a branch of its own.
    if constexpr (std::is_same_v<S, uint8_t>)
        ownGradient_8u16s(g, kDx[m], kDy[m]);
    else if constexpr (std::is_same_v<S, int16_t>)
        ownGradient_16s32f(g, kDx[m], kDy[m]);
    else if constexpr (std::is_same_v<S, uint16_t>)
        ownGradient_16u32f(g, kDx[m], kDy[m]);
    else
        ownGradient_32f(g, kDx[m], kDy[m]);
    // Every error return lies before the kernel call, so a status other than StatusOk means that
    // no output was written.
    return StatusOk;
}

// The Sobel magnitude filters' own checks, before the gradient vectors'.
StatusCode ownSobelMagnitudeCheck(const void* src, int32_t srcStep, const void* dst, int32_t dstStep, RoiSize roi,
                                  int32_t mask, int32_t norm, int32_t word, const void* buffer, int srcElem,
                                  int dstElem)
{
    // All three pointers come first here, whereas the gradient validator starts with the border
    // word. A null destination is an error, although the gradient functions would merely skip that
    // output.
    if (!src || !dst || !buffer)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    // Only divisibility is tested. A step of 0, or a negative multiple, passes and is then refused
    // with StatusBadStep by the gradient validator.
    if (srcStep % srcElem != 0 || dstStep % dstElem != 0)
        return StatusStepNotMultiple;
    if (mask != MaskSize3x3 && mask != MaskSize5x5)
        return StatusBadMaskSize;
    if (norm != 2 && norm != 4)
        return StatusBadArgument;
    // Narrower than the gradient functions: kind 3 is refused here although they accept it, so
    // these filters cannot simply drop this check and rely on theirs.
    if (uint32_t(word) > 0xFF || (word != 0xF0 && (word & 0xF) != 1 && (word & 0xF) != 6))
        return StatusBadBorderType;
    return StatusOk;
}

} // namespace

extern "C" {

// Gives the bytes of work memory a compute call needs, to be called first with the same region,
// mask, source type and channel count. The operator is not known here, so 5x5 is accepted even
// though only Sobel can run it. On any error *pBufferSize is left untouched.
ZYLIMAGE_API StatusCode zyliGradientVectorGetBufferSize(RoiSize roiSize, MaskSizeCode maskSize, DataTypeCode dataType, int32_t numChannels, int32_t* pBufferSize)
{
    if (!pBufferSize)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    if (maskSize != MaskSize3x3 && maskSize != MaskSize5x5)
        return StatusBadMaskSize;
    if (dataType != DataType8u && dataType != DataType16u && dataType != DataType16s && dataType != DataType32f)
        return StatusBadDataType;
    if (numChannels != 1 && numChannels != 3)
        return StatusBadChannelCount;
    // The mask radius, 1 for 3x3 and 2 for 5x5, which is also the border added on each side.
    const int64_t r = maskSize == MaskSize5x5 ? 2 : 1;
    // Widened to 64 bits so that the products below cannot overflow before they are compared with
    // INT32_MAX.
    const int64_t w = roiSize.width, h = roiSize.height;
    const int64_t lo = std::min(w, h), l = std::max(w, h);
    // Normally m equals the radius, but when the short side is under 4 (3x3) or 8 (5x5) it is the
    // short side itself, which makes room for the whole padded image. The size therefore does not
    // grow steadily: for 8-bit 3x3 one-channel, 100x4 needs 3 * 102 + 400 = 706 bytes but 100x3
    // needs 5 * 102 + 400 = 910. A buffer sized for a larger region may be too small for a smaller
    // one.
    const int64_t m = lo < (r == 1 ? 4 : 8) ? lo : r;
    // Padded lines along the longer side, plus 4 bytes per column for 8-bit sources or 8 for the
    // others. The second part uses the width, not the longer side: 640x480 in 8-bit 3x3
    // one-channel gives 3 * 642 + 640 * 4 = 4486, while 480x640 gives 1926 + 1920 = 3846.
    const int64_t bytes = (m + 2 * r) * (l + 2 * r) * numChannels * ownElemSize(dataType)
        + w * (dataType == DataType8u ? 4 : 8);
    // The result is returned as int32_t, so a larger need is an error and not a truncated number.
    // A 16-bit row 300,000,000 pixels wide already needs over 2.4 billion bytes.
    if (bytes > INT32_MAX)
        return StatusSizeOverflow;
    *pBufferSize = int32_t(bytes);
    return StatusOk;
}

// The border constant arrives by value, and its address stays valid for the whole call. With
// brightness rising by 10 per column, Prewitt dx is 3 * (-20) = -60 and dy is 0, so the magnitude
// is 60 and the angle is pi.
ZYLIMAGE_API StatusCode zyliGradientVectorPrewitt_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pGx, int32_t gxStep, int16_t* pGy, int32_t gyStep, int16_t* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer)
{
    return ownGradientVector(kPrewitt, 1, 1, 7, pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, maskSize, normType, borderType, &borderValue, pBuffer);
}

// The three-channel form takes a pointer to three border values, required for every border kind.
// The outputs remain single-channel.
ZYLIMAGE_API StatusCode zyliGradientVectorPrewitt_8u16s_C3C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pGx, int32_t gxStep, int16_t* pGy, int32_t gyStep, int16_t* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, const uint8_t* borderValue, uint8_t* pBuffer)
{
    return ownGradientVector(kPrewitt, 3, 1, 7, pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, maskSize, normType, borderType, borderValue, pBuffer);
}

// Sources of 16 bits write float, since a Prewitt derivative can reach 3 * 65535 = 196605, far
// beyond int16_t. The output steps must then be multiples of 4.
ZYLIMAGE_API StatusCode zyliGradientVectorPrewitt_16s32f_C1R(const int16_t* pSrc, int32_t srcStep, float* pGx, int32_t gxStep, float* pGy, int32_t gyStep, float* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, int16_t borderValue, uint8_t* pBuffer)
{
    return ownGradientVector(kPrewitt, 1, 7, 13, pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, maskSize, normType, borderType, &borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliGradientVectorPrewitt_16s32f_C3C1R(const int16_t* pSrc, int32_t srcStep, float* pGx, int32_t gxStep, float* pGy, int32_t gyStep, float* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, const int16_t* borderValue, uint8_t* pBuffer)
{
    return ownGradientVector(kPrewitt, 3, 7, 13, pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, maskSize, normType, borderType, borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliGradientVectorPrewitt_16u32f_C1R(const uint16_t* pSrc, int32_t srcStep, float* pGx, int32_t gxStep, float* pGy, int32_t gyStep, float* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, uint16_t borderValue, uint8_t* pBuffer)
{
    return ownGradientVector(kPrewitt, 1, 5, 13, pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, maskSize, normType, borderType, &borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliGradientVectorPrewitt_16u32f_C3C1R(const uint16_t* pSrc, int32_t srcStep, float* pGx, int32_t gxStep, float* pGy, int32_t gyStep, float* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, const uint16_t* borderValue, uint8_t* pBuffer)
{
    return ownGradientVector(kPrewitt, 3, 5, 13, pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, maskSize, normType, borderType, borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliGradientVectorPrewitt_32f_C1R(const float* pSrc, int32_t srcStep, float* pGx, int32_t gxStep, float* pGy, int32_t gyStep, float* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, float borderValue, uint8_t* pBuffer)
{
    return ownGradientVector(kPrewitt, 1, 13, 13, pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, maskSize, normType, borderType, &borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliGradientVectorPrewitt_32f_C3C1R(const float* pSrc, int32_t srcStep, float* pGx, int32_t gxStep, float* pGy, int32_t gyStep, float* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, const float* borderValue, uint8_t* pBuffer)
{
    return ownGradientVector(kPrewitt, 3, 13, 13, pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, maskSize, normType, borderType, borderValue, pBuffer);
}

// Scharr's dx has the opposite sign to Prewitt's and Sobel's: brightness rising by 10 per column
// gives 16 * 20 = 320 and an angle of 0, not pi. Code that swaps operators has to allow for the
// flipped angle.
ZYLIMAGE_API StatusCode zyliGradientVectorScharr_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pGx, int32_t gxStep, int16_t* pGy, int32_t gyStep, int16_t* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer)
{
    return ownGradientVector(kScharr, 1, 1, 7, pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, maskSize, normType, borderType, &borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliGradientVectorScharr_8u16s_C3C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pGx, int32_t gxStep, int16_t* pGy, int32_t gyStep, int16_t* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, const uint8_t* borderValue, uint8_t* pBuffer)
{
    return ownGradientVector(kScharr, 3, 1, 7, pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, maskSize, normType, borderType, borderValue, pBuffer);
}

// Scharr weights sum to 16 on each side of the difference, so 16-bit input can give up to 16 *
// 65535 = 1048560, a whole number that float holds exactly.
ZYLIMAGE_API StatusCode zyliGradientVectorScharr_16s32f_C1R(const int16_t* pSrc, int32_t srcStep, float* pGx, int32_t gxStep, float* pGy, int32_t gyStep, float* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, int16_t borderValue, uint8_t* pBuffer)
{
    return ownGradientVector(kScharr, 1, 7, 13, pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, maskSize, normType, borderType, &borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliGradientVectorScharr_16s32f_C3C1R(const int16_t* pSrc, int32_t srcStep, float* pGx, int32_t gxStep, float* pGy, int32_t gyStep, float* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, const int16_t* borderValue, uint8_t* pBuffer)
{
    return ownGradientVector(kScharr, 3, 7, 13, pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, maskSize, normType, borderType, borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliGradientVectorScharr_16u32f_C1R(const uint16_t* pSrc, int32_t srcStep, float* pGx, int32_t gxStep, float* pGy, int32_t gyStep, float* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, uint16_t borderValue, uint8_t* pBuffer)
{
    return ownGradientVector(kScharr, 1, 5, 13, pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, maskSize, normType, borderType, &borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliGradientVectorScharr_16u32f_C3C1R(const uint16_t* pSrc, int32_t srcStep, float* pGx, int32_t gxStep, float* pGy, int32_t gyStep, float* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, const uint16_t* borderValue, uint8_t* pBuffer)
{
    return ownGradientVector(kScharr, 3, 5, 13, pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, maskSize, normType, borderType, borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliGradientVectorScharr_32f_C1R(const float* pSrc, int32_t srcStep, float* pGx, int32_t gxStep, float* pGy, int32_t gyStep, float* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, float borderValue, uint8_t* pBuffer)
{
    return ownGradientVector(kScharr, 1, 13, 13, pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, maskSize, normType, borderType, &borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliGradientVectorScharr_32f_C3C1R(const float* pSrc, int32_t srcStep, float* pGx, int32_t gxStep, float* pGy, int32_t gyStep, float* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, const float* borderValue, uint8_t* pBuffer)
{
    return ownGradientVector(kScharr, 3, 13, 13, pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, maskSize, normType, borderType, borderValue, pBuffer);
}

// The int16_t outputs are wide enough for both masks: a 5x5 derivative of 8-bit data is at most
// 255 * 3 * 16 = 12240, and |dx| + |dy| is at most 24480.
ZYLIMAGE_API StatusCode zyliGradientVectorSobel_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pGx, int32_t gxStep, int16_t* pGy, int32_t gyStep, int16_t* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer)
{
    return ownGradientVector(kSobel, 1, 1, 7, pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, maskSize, normType, borderType, &borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliGradientVectorSobel_8u16s_C3C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pGx, int32_t gxStep, int16_t* pGy, int32_t gyStep, int16_t* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, const uint8_t* borderValue, uint8_t* pBuffer)
{
    return ownGradientVector(kSobel, 3, 1, 7, pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, maskSize, normType, borderType, borderValue, pBuffer);
}

// The only operator here that takes both masks. The results differ in scale: a rise of 10 per
// column gives dx = -80 with 3x3 and -1280 with 5x5, so thresholds do not carry over between them.
ZYLIMAGE_API StatusCode zyliGradientVectorSobel_16s32f_C1R(const int16_t* pSrc, int32_t srcStep, float* pGx, int32_t gxStep, float* pGy, int32_t gyStep, float* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, int16_t borderValue, uint8_t* pBuffer)
{
    return ownGradientVector(kSobel, 1, 7, 13, pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, maskSize, normType, borderType, &borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliGradientVectorSobel_16s32f_C3C1R(const int16_t* pSrc, int32_t srcStep, float* pGx, int32_t gxStep, float* pGy, int32_t gyStep, float* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, const int16_t* borderValue, uint8_t* pBuffer)
{
    return ownGradientVector(kSobel, 3, 7, 13, pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, maskSize, normType, borderType, borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliGradientVectorSobel_16u32f_C1R(const uint16_t* pSrc, int32_t srcStep, float* pGx, int32_t gxStep, float* pGy, int32_t gyStep, float* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, uint16_t borderValue, uint8_t* pBuffer)
{
    return ownGradientVector(kSobel, 1, 5, 13, pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, maskSize, normType, borderType, &borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliGradientVectorSobel_16u32f_C3C1R(const uint16_t* pSrc, int32_t srcStep, float* pGx, int32_t gxStep, float* pGy, int32_t gyStep, float* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, const uint16_t* borderValue, uint8_t* pBuffer)
{
    return ownGradientVector(kSobel, 3, 5, 13, pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, maskSize, normType, borderType, borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliGradientVectorSobel_32f_C1R(const float* pSrc, int32_t srcStep, float* pGx, int32_t gxStep, float* pGy, int32_t gyStep, float* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, float borderValue, uint8_t* pBuffer)
{
    return ownGradientVector(kSobel, 1, 13, 13, pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, maskSize, normType, borderType, &borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliGradientVectorSobel_32f_C3C1R(const float* pSrc, int32_t srcStep, float* pGx, int32_t gxStep, float* pGy, int32_t gyStep, float* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, const float* borderValue, uint8_t* pBuffer)
{
    return ownGradientVector(kSobel, 3, 13, 13, pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, maskSize, normType, borderType, borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterSobel_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer)
{
    // The last two arguments are the source and destination element sizes in bytes, and must match
    // the pointer types of each filter.
    const StatusCode st = ownSobelMagnitudeCheck(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, normType, borderType, pBuffer, 1, 2);
    if (st != StatusOk)
        return st;
    // Only the magnitude is requested; the null dx, dy and angle are skipped together with their
    // zero steps. The gradient function validates again, which is where steps below 1 are refused.
    return zyliGradientVectorSobel_8u16s_C1R(pSrc, srcStep, nullptr, 0, nullptr, 0, pDst, dstStep, nullptr, 0, roiSize, maskSize, normType, borderType, borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterSobel_16s32f_C1R(const int16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, int16_t borderValue, uint8_t* pBuffer)
{
    const StatusCode st = ownSobelMagnitudeCheck(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, normType, borderType, pBuffer, 2, 4);
    if (st != StatusOk)
        return st;
    // The filter's destination takes the magnitude slot, between the dy and angle arguments. As
    // pointers of the same type sit next to each other, a shifted argument would compile and yield
    // a derivative instead.
    return zyliGradientVectorSobel_16s32f_C1R(pSrc, srcStep, nullptr, 0, nullptr, 0, pDst, dstStep, nullptr, 0, roiSize, maskSize, normType, borderType, borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterSobel_16u32f_C1R(const uint16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, uint16_t borderValue, uint8_t* pBuffer)
{
    const StatusCode st = ownSobelMagnitudeCheck(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, normType, borderType, pBuffer, 2, 4);
    if (st != StatusOk)
        return st;
    return zyliGradientVectorSobel_16u32f_C1R(pSrc, srcStep, nullptr, 0, nullptr, 0, pDst, dstStep, nullptr, 0, roiSize, maskSize, normType, borderType, borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterSobel_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, float borderValue, uint8_t* pBuffer)
{
    const StatusCode st = ownSobelMagnitudeCheck(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, normType, borderType, pBuffer, 4, 4);
    if (st != StatusOk)
        return st;
    // With float input the outputs keep the scale of the source, since the weights are whole
    // numbers that are not normalised: a step of 1.0 across a vertical edge gives a 3x3 magnitude
    // of 4.0.
    return zyliGradientVectorSobel_32f_C1R(pSrc, srcStep, nullptr, 0, nullptr, 0, pDst, dstStep, nullptr, 0, roiSize, maskSize, normType, borderType, borderValue, pBuffer);
}

// Checks the filter-specific arguments, then delegates the arithmetic. A null pBufferSize or an
// empty region is found only by the delegate, so a bad mask, norm, type pair or channel count is
// reported ahead of them.
ZYLIMAGE_API StatusCode zyliFilterSobelGetBufferSize(RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, DataTypeCode srcDataType, DataTypeCode dstDataType, int32_t numChannels, int32_t* pBufferSize)
{
    if (maskSize != MaskSize3x3 && maskSize != MaskSize5x5)
        return StatusBadMaskSize;
    if (normType != 2 && normType != 4)
        return StatusBadArgument;
    // Accepts just the pairs that have a filter above: 8u to 16s, and 16u, 16s or 32f to 32f. An
    // 8-bit source with float output is refused.
    const bool pairOk = dstDataType == DataType32f
        ? (srcDataType == DataType16u || srcDataType == DataType16s || srcDataType == DataType32f)
        : dstDataType == DataType16s && srcDataType == DataType8u;
    if (!pairOk)
        return StatusBadDataType;
    if (numChannels != 1)
        return StatusBadChannelCount;
    // The norm and destination type are validated but do not affect the size, which follows from
    // the region, mask and source type with one channel.
    return zyliGradientVectorGetBufferSize(roiSize, maskSize, srcDataType, 1, pBufferSize);
}

} // extern "C"
