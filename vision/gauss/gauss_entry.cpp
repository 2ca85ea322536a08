// The Gaussian filter's entries: checks, the border word normalised, then
// the engine of the layout. Every 32-bit form ends in the 64-bit body.
#include "vision/gauss/gauss.h"

#include <cstdint>
#include <cstring>

namespace {

// Validates a Gaussian filter call and hands it to owncvGaussEngine, with element type and channel
// count fixed by the template arguments. The _L entries come straight here with a spec that begins
// with k. The plain 32-bit entries go through owncvGauss32, whose spec carries a header in front
// of such an inner spec, and the Border entries first take the border word out of that header. The
// two spec layouts are therefore not interchangeable. No state is kept between calls, and a failed
// check returns its status before the engine has run, so the destination is left untouched.
template <class T, int Ch>
StatusCode owncvGaussBody(const T* src, int64_t srcStep, T* dst, int64_t dstStep, const RoiSizeL* roi,
                          int32_t border, const T* value, const FilterGaussianSpec* spec, uint8_t* buffer)
{
    // value is left out of this test because only border kind 6 requires it; that case is checked
    // further down, once the kind is known. roi has to be tested here since the next steps read
    // through it.
    if (!src || !dst || !spec || !buffer || !roi)
        return StatusNullPointer;
    // Signed 64-bit, so the products with w below stay in signed arithmetic and compare correctly
    // with the signed steps.
    constexpr int64_t E = int64_t(sizeof(T));
    // The step bound before the size check; a width too large for any step
    // fails it as well.
    const int64_t w = roi->width;
    // The 2^58 cap must come first, as it keeps the products from overflowing: the largest case, 3
    // channels of 4 bytes, gives 12 * 2^58, which is below 2^63. Steps are in bytes, so 100 float
    // pixels with 3 channels need at least 1200. A negative step fails here for a width of 0 or
    // more.
    if (w > (int64_t(1) << 58) || srcStep < w * Ch * E || dstStep < w * Ch * E)
        return StatusBadStep;
    // Reached only when the steps fit the width. A zero width with zero steps passes the bound
    // above and is reported here as a size error.
    if (roi->height < 1 || roi->width < 1)
        return StatusBadSize;
    // Rows must start on whole elements: for float a step of 1202 is refused, 1204 is accepted.
    // Single-byte types skip the test, since any step is a multiple of 1.
    if (E > 1 && (srcStep % E != 0 || dstStep % E != 0))
        return StatusStepNotMultiple;
    // Limits the word to one byte, so the two nibble masks below see all of it.
    if (border < 0 || border > 0xFF)
        return StatusBadBorderType;
    // With all four high bits set the low nibble no longer matters: 0xF3 and 0xF6 both become
    // 0xF0. This has to happen before the kind is taken, otherwise 0xF6 would demand a border
    // value.
    if ((border & 0xF0) == 0xF0)
        border = 0xF0;
    // Taken from the normalised word, so 0xF0 gives kind 0, which the check below lets through
    // only for that exact word.
    const int kind = border & 0xF;
    // Kind 6 is the one kind that cannot go on without a border value. Other kinds pass a null
    // value on to the engine as it is.
    if (kind == 6 && !value)
        return StatusNullPointer;
    // High bits short of a full 0xF are kept and passed on: 0x13 has kind 3 and reaches the engine
    // as 0x13. 0x10 has kind 0 and is refused, as is 0x02.
    if (border != 0xF0 && kind != 1 && kind != 3 && kind != 6)
        return StatusBadBorderType;
    // Signed on purpose of the test below: a stored value with its top bit set reads as negative
    // and fails k < 3. Even values fail too, so 3 and 5 pass while 1, 4 and -1 do not.
    int32_t k;
    std::memcpy(&k, spec, 4); // the object need not be aligned
    if (k < 3 || (k & 1) == 0)
        return StatusBadArgument;
    // The engine receives the normalised border, not the caller's word, and the size by reference.
    // Nothing is read back from it, so the status after this point is always StatusOk.
    owncvGaussEngine<T, Ch>(src, srcStep, dst, dstStep, *roi, border, value, spec, buffer);
    return StatusOk;
}

// Adapts a 32-bit call to the body: widens steps and size, and steps over the header to the inner
// spec. type goes only into the header size, so it has to agree with the type the spec was made
// for. The border word is not examined here.
template <class T, int Ch>
StatusCode owncvGauss32(const T* src, int32_t srcStep, T* dst, int32_t dstStep, RoiSize roi, int32_t border,
                        const T* value, const FilterGaussianSpec* spec, uint8_t* buffer, int32_t type)
{
    // Must precede the read of k, which goes through spec. The body repeats the test on the inner
    // pointer, which would no longer be null once an offset had been added.
    if (!src || !dst || !spec || !buffer)
        return StatusNullPointer;
    if (srcStep < 1 || dstStep < 1)
        return StatusBadStep;
    // Comes before the comparison of step with width, which is left to the body. With width 100,
    // step 50 and height 0 this form returns StatusBadSize, while the _L form returns
    // StatusBadStep.
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    // k is checked before it is used to size the header, because a bad value would place the inner
    // spec at a meaningless address. Read unsigned, 0x80000001 is odd and above 3, so the upper
    // limit is needed to refuse it.
    uint32_t k;
    std::memcpy(&k, spec, 4);
    if (k < 3 || (k & 1) == 0 || k > 0x7FFFFFFFu)
        return StatusBadArgument;
    // Lives on this stack frame; the body gets its address, so its null test on roi cannot fail on
    // this path.
    const RoiSizeL r{roi.width, roi.height};
    // The offset is in bytes, hence the cast to uint8_t before adding. The body then reads k
    // afresh from the inner spec and checks it again.
    const auto* inner = reinterpret_cast<const FilterGaussianSpec*>(reinterpret_cast<const uint8_t*>(spec) +
                                                                    owncvGaussHeaderSize(k, type));
    return owncvGaussBody<T, Ch>(src, srcStep, dst, dstStep, &r, border, value, inner, buffer);
}

// Reads the border word from byte 8 of the outer header, by memcpy so that the spec need not be
// aligned. It does not test for null, so callers must do so first, and it returns the word
// unchecked; the body judges its range and kind later.
int32_t owncvGaussSpecBorder(const FilterGaussianSpec* spec)
{
    int32_t b;
    std::memcpy(&b, reinterpret_cast<const uint8_t*>(spec) + 8, 4);
    return b;
}

} // namespace

extern "C" {

// The smallest step is the width itself: 640 pixels need 640 bytes. pSpec must be the spec with
// the outer header.
ZYLVISION_API StatusCode zyliFilterGaussian_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep,
                                                  RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue,
                                                  FilterGaussianSpec* pSpec, uint8_t* pBuffer)
{
    return owncvGauss32<uint8_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer,
                                   DataType8u);
}
// Takes the spec without the outer header; k is read directly from its first four bytes. The size
// comes by pointer, and null is reported as StatusNullPointer.
ZYLVISION_API StatusCode zyliFilterGaussian_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep,
                                                    const RoiSizeL* roiSize, BorderKind borderType,
                                                    const uint8_t* borderValue, FilterGaussianSpec* pSpec,
                                                    uint8_t* pBuffer)
{
    return owncvGaussBody<uint8_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer);
}
// The border kind comes from the spec instead of an argument. borderValue is a by-value parameter
// whose address is passed on, so it lasts for the whole call and the null test for kind 6 cannot
// fail.
ZYLVISION_API StatusCode zyliFilterGaussianBorder_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep,
                                                     RoiSize roiSize, uint8_t borderValue, FilterGaussianSpec* pSpec,
                                                     uint8_t* pBuffer)
{
    // Needed here although owncvGauss32 tests the spec too, because the border word is read from
    // it before that call is made.
    if (!pSpec)
        return StatusNullPointer;
    return zyliFilterGaussian_8u_C1R(pSrc, srcStep, pDst, dstStep, roiSize, owncvGaussSpecBorder(pSpec), &borderValue,
                                   pSpec, pBuffer);
}
// Three interleaved bytes per pixel, so 640 pixels need a step of at least 1920.
ZYLVISION_API StatusCode zyliFilterGaussian_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep,
                                                  RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue,
                                                  FilterGaussianSpec* pSpec, uint8_t* pBuffer)
{
    return owncvGauss32<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer,
                                   DataType8u);
}
ZYLVISION_API StatusCode zyliFilterGaussian_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep,
                                                    const RoiSizeL* roiSize, BorderKind borderType,
                                                    const uint8_t* borderValue, FilterGaussianSpec* pSpec,
                                                    uint8_t* pBuffer)
{
    return owncvGaussBody<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer);
}
// Here the border value is the caller's pointer, unlike in the C1R form. Null is accepted unless
// the kind stored in the spec is 6, which gives StatusNullPointer.
ZYLVISION_API StatusCode zyliFilterGaussianBorder_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep,
                                                     RoiSize roiSize, const uint8_t* borderValue,
                                                     FilterGaussianSpec* pSpec, uint8_t* pBuffer)
{
    if (!pSpec)
        return StatusNullPointer;
    return zyliFilterGaussian_8u_C3R(pSrc, srcStep, pDst, dstStep, roiSize, owncvGaussSpecBorder(pSpec), borderValue,
                                   pSpec, pBuffer);
}
// Steps remain byte counts for 16-bit data: 640 pixels need at least 1280, and an odd step returns
// StatusStepNotMultiple.
ZYLVISION_API StatusCode zyliFilterGaussian_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep,
                                                  RoiSize roiSize, BorderKind borderType, const uint16_t* borderValue,
                                                  FilterGaussianSpec* pSpec, uint8_t* pBuffer)
{
    return owncvGauss32<uint16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer,
                                   DataType16u);
}
ZYLVISION_API StatusCode zyliFilterGaussian_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep,
                                                    const RoiSizeL* roiSize, BorderKind borderType,
                                                    const uint16_t* borderValue, FilterGaussianSpec* pSpec,
                                                    uint8_t* pBuffer)
{
    return owncvGaussBody<uint16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer);
}
ZYLVISION_API StatusCode zyliFilterGaussianBorder_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep,
                                                     RoiSize roiSize, uint16_t borderValue, FilterGaussianSpec* pSpec,
                                                     uint8_t* pBuffer)
{
    if (!pSpec)
        return StatusNullPointer;
    return zyliFilterGaussian_16u_C1R(pSrc, srcStep, pDst, dstStep, roiSize, owncvGaussSpecBorder(pSpec), &borderValue,
                                   pSpec, pBuffer);
}
// Six bytes per pixel, though the step need only be a multiple of 2: for 640 pixels 3840 is the
// minimum and 3842 is also accepted.
ZYLVISION_API StatusCode zyliFilterGaussian_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep,
                                                  RoiSize roiSize, BorderKind borderType, const uint16_t* borderValue,
                                                  FilterGaussianSpec* pSpec, uint8_t* pBuffer)
{
    return owncvGauss32<uint16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer,
                                   DataType16u);
}
ZYLVISION_API StatusCode zyliFilterGaussian_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep,
                                                    const RoiSizeL* roiSize, BorderKind borderType,
                                                    const uint16_t* borderValue, FilterGaussianSpec* pSpec,
                                                    uint8_t* pBuffer)
{
    return owncvGaussBody<uint16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer);
}
ZYLVISION_API StatusCode zyliFilterGaussianBorder_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep,
                                                     RoiSize roiSize, const uint16_t* borderValue,
                                                     FilterGaussianSpec* pSpec, uint8_t* pBuffer)
{
    if (!pSpec)
        return StatusNullPointer;
    return zyliFilterGaussian_16u_C3R(pSrc, srcStep, pDst, dstStep, roiSize, owncvGaussSpecBorder(pSpec), borderValue,
                                   pSpec, pBuffer);
}
// The checks match those of the 16u form, as both elements are two bytes wide; the differences are
// the engine instance and the type tag that goes into the header size.
ZYLVISION_API StatusCode zyliFilterGaussian_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep,
                                                  RoiSize roiSize, BorderKind borderType, const int16_t* borderValue,
                                                  FilterGaussianSpec* pSpec, uint8_t* pBuffer)
{
    return owncvGauss32<int16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer,
                                   DataType16s);
}
ZYLVISION_API StatusCode zyliFilterGaussian_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep,
                                                    const RoiSizeL* roiSize, BorderKind borderType,
                                                    const int16_t* borderValue, FilterGaussianSpec* pSpec,
                                                    uint8_t* pBuffer)
{
    return owncvGaussBody<int16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer);
}
ZYLVISION_API StatusCode zyliFilterGaussianBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep,
                                                     RoiSize roiSize, int16_t borderValue, FilterGaussianSpec* pSpec,
                                                     uint8_t* pBuffer)
{
    if (!pSpec)
        return StatusNullPointer;
    return zyliFilterGaussian_16s_C1R(pSrc, srcStep, pDst, dstStep, roiSize, owncvGaussSpecBorder(pSpec), &borderValue,
                                   pSpec, pBuffer);
}
ZYLVISION_API StatusCode zyliFilterGaussian_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep,
                                                  RoiSize roiSize, BorderKind borderType, const int16_t* borderValue,
                                                  FilterGaussianSpec* pSpec, uint8_t* pBuffer)
{
    return owncvGauss32<int16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer,
                                   DataType16s);
}
ZYLVISION_API StatusCode zyliFilterGaussian_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep,
                                                    const RoiSizeL* roiSize, BorderKind borderType,
                                                    const int16_t* borderValue, FilterGaussianSpec* pSpec,
                                                    uint8_t* pBuffer)
{
    return owncvGaussBody<int16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer);
}
ZYLVISION_API StatusCode zyliFilterGaussianBorder_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep,
                                                     RoiSize roiSize, const int16_t* borderValue,
                                                     FilterGaussianSpec* pSpec, uint8_t* pBuffer)
{
    if (!pSpec)
        return StatusNullPointer;
    return zyliFilterGaussian_16s_C3R(pSrc, srcStep, pDst, dstStep, roiSize, owncvGaussSpecBorder(pSpec), borderValue,
                                   pSpec, pBuffer);
}
// Steps must be multiples of 4 and cover 4 bytes per pixel. Pixel values are not inspected by the
// checks.
ZYLVISION_API StatusCode zyliFilterGaussian_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep,
                                                  RoiSize roiSize, BorderKind borderType, const float* borderValue,
                                                  FilterGaussianSpec* pSpec, uint8_t* pBuffer)
{
    return owncvGauss32<float, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer,
                                   DataType32f);
}
ZYLVISION_API StatusCode zyliFilterGaussian_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep,
                                                    const RoiSizeL* roiSize, BorderKind borderType,
                                                    const float* borderValue, FilterGaussianSpec* pSpec,
                                                    uint8_t* pBuffer)
{
    return owncvGaussBody<float, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer);
}
ZYLVISION_API StatusCode zyliFilterGaussianBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep,
                                                     RoiSize roiSize, float borderValue, FilterGaussianSpec* pSpec,
                                                     uint8_t* pBuffer)
{
    if (!pSpec)
        return StatusNullPointer;
    return zyliFilterGaussian_32f_C1R(pSrc, srcStep, pDst, dstStep, roiSize, owncvGaussSpecBorder(pSpec), &borderValue,
                                   pSpec, pBuffer);
}
// Twelve bytes per pixel make this the form whose 32-bit step runs out first: at most 178956970
// pixels fit in a row, and a larger width returns StatusBadStep.
ZYLVISION_API StatusCode zyliFilterGaussian_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep,
                                                  RoiSize roiSize, BorderKind borderType, const float* borderValue,
                                                  FilterGaussianSpec* pSpec, uint8_t* pBuffer)
{
    return owncvGauss32<float, 3>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer,
                                   DataType32f);
}
// 64-bit steps lift the row limit of the form above; the width is then bounded by the 2^58 cap in
// the body.
ZYLVISION_API StatusCode zyliFilterGaussian_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep,
                                                    const RoiSizeL* roiSize, BorderKind borderType,
                                                    const float* borderValue, FilterGaussianSpec* pSpec,
                                                    uint8_t* pBuffer)
{
    return owncvGaussBody<float, 3>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer);
}
// A bad border word in the spec shows up late: steps, size and k are checked first, so a call with
// several faults reports one of those before StatusBadBorderType.
ZYLVISION_API StatusCode zyliFilterGaussianBorder_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep,
                                                     RoiSize roiSize, const float* borderValue,
                                                     FilterGaussianSpec* pSpec, uint8_t* pBuffer)
{
    if (!pSpec)
        return StatusNullPointer;
    return zyliFilterGaussian_32f_C3R(pSrc, srcStep, pDst, dstStep, roiSize, owncvGaussSpecBorder(pSpec), borderValue,
                                   pSpec, pBuffer);
}
} // extern "C"
