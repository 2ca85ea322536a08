// The separable filter: size queries, the Inits that copy the caller's
// kernels into the spec object, and the filtering entries.
#include "vision/sep/sep.h"

#include <immintrin.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

namespace {

// Checks the caller's arguments and sets up the memory the filter runs on. A caller asks for the
// spec and work buffer sizes, builds the spec with the Init that suits its pixel type, then passes
// both to a filtering entry; the exported functions are thin wrappers round the helpers above
// them. owncvSepBody is the common path of the filtering entries: it validates, reads the header
// and calls the driver for its types and channel count. Filtering reads the spec but writes the
// work buffer, so concurrent calls may share a spec while each needs a buffer of its own.
bool owncvSepChannels(int32_t c)
{
    return c == 1 || c == 3 || c == 4;
}

StatusCode owncvSepSpecSize(RoiSize k, int32_t dataType, int32_t ch, int32_t* size)
{
    // The kernel is tested before the pointer, so a call with both wrong gets StatusBadSize.
    if (k.width < 1 || k.height < 1)
        return StatusBadSize;
    if (!size)
        return StatusNullPointer;
    // Here dataType is the type of the taps, int16 or float, not that of the pixels.
    if (dataType != DataType16s && dataType != DataType32f)
        return StatusBadDataType;
    if (!owncvSepChannels(ch))
        return StatusUnsupportedParam;
    // Room for the 64-byte header, the taps and 63 bytes more: a 5 by 5 int16 kernel takes (5 + 5)
    // * 2 + 127 = 147 bytes. The sum is made in 64 bits because two large int32 sides would wrap.
    const int64_t s = (int64_t(k.width) + k.height) * (dataType == DataType16s ? 2 : 4) + 127;
    // The result leaves through an int32, so a larger size is refused instead of being cut short.
    if (s > std::numeric_limits<int32_t>::max())
        return StatusBadSize;
    *size = int32_t(s);
    return StatusOk;
}

StatusCode owncvSepBufferSize(RoiSizeL roi, RoiSize k, int32_t dataType, int32_t computeType, int32_t ch,
                              int64_t* size)
{
    if (roi.width < 1)
        return StatusBadSize;
    // The height is only validated. It does not enter the size, because the driver keeps ky
    // filtered rows at a time however tall the image is.
    if (roi.height < 1 || k.width < 1 || k.height < 1)
        return StatusBadSize;
    if (!size)
        return StatusNullPointer;
    // Unlike in the spec size query, dataType is now the pixel type, so the 8-bit and unsigned
    // 16-bit types are accepted as well.
    if (dataType != DataType8u && dataType != DataType16u && dataType != DataType16s && dataType != DataType32f)
        return StatusBadDataType;
    if (computeType != DataType16s && computeType != DataType32f)
        return StatusBadDataType;
    if (!owncvSepChannels(ch))
        return StatusUnsupportedParam;
    // E is the element size of the compute type and scales only the kx term; the ring part is
    // counted in 4-byte floats whichever type is asked for.
    const int64_t E = computeType == DataType16s ? 2 : 4, kx = k.width, ky = k.height;
    // 4 ch ((W + kx - 1) ky + kx E) + 256 kx + 8 ky, refused where it wraps.
    int64_t rowPix, ring, s;
    // Each operation that could pass 64 bits is checked, and the first overflow ends the chain.
    // For width 640, a 5 by 5 kernel, one channel and float: 644 * 5 = 3220, plus 20, times 4 is
    // 12960, plus 1280 and 40 gives 14280 bytes.
    if (__builtin_add_overflow(roi.width, kx - 1, &rowPix) || __builtin_mul_overflow(rowPix, ky, &ring) ||
        __builtin_add_overflow(ring, kx * E, &s) || __builtin_mul_overflow(s, 4 * int64_t(ch), &s) ||
        __builtin_add_overflow(s, 256 * kx + 8 * ky, &s))
        return StatusBadSize;
    *size = s;
    return StatusOk;
}

StatusCode owncvSepInit16s(const int16_t* row, const int16_t* col, RoiSize k, int32_t divisor, int32_t parameter,
                           int32_t dataType, int32_t ch, FilterSeparableSpec* spec)
{
    // Nothing is written to spec until every check has passed, so a refused call leaves an earlier
    // spec there intact.
    if (!row || !col || !spec)
        return StatusNullPointer;
    if (k.width < 1 || k.height < 1)
        return StatusBadSize;
    // These are the pixel types the driver filters with integer taps; uint16_t and float images
    // need a spec from owncvSepInit32f.
    if (dataType != DataType16s && dataType != DataType8u)
        return StatusBadDataType;
    if (!owncvSepChannels(ch))
        return StatusUnsupportedParam;
    // The driver takes the reciprocal of the divisor without testing it again. A negative divisor
    // is accepted and flips the sign of each pass.
    if (divisor == 0)
        return StatusBadDivisor;
    // Offsets into the object are counted in bytes from here.
    uint8_t* base = reinterpret_cast<uint8_t*>(spec);
    // Zeroed, so both float kernel pointers stay null; owncvSepBody relies on that to refuse this
    // spec for pixel types that need float taps.
    SepHeader h{};
    h.kind = 0;
    h.kx = k.width;
    h.ky = k.height;
    h.divisor = divisor;
    h.parameter = parameter;
    // The taps start at 64 whatever the header's real size, which the static_assert in sep.h keeps
    // within that space.
    h.rowInt = reinterpret_cast<const int16_t*>(base + 64);
    // The column taps follow the row taps without padding: with a width of 5 they start at 64 + 10
    // = 74.
    h.colInt = reinterpret_cast<const int16_t*>(base + 64 + 2 * int64_t(k.width));
    h.channels = ch;
    // Copied as bytes because spec may have any alignment, where storing through a SepHeader
    // pointer would be undefined.
    std::memcpy(base, &h, sizeof h);
    // The kernels are copied into the object, so the caller's arrays need not outlive this call.
    std::memcpy(base + 64, row, size_t(k.width) * 2);
    std::memcpy(base + 64 + 2 * int64_t(k.width), col, size_t(k.height) * 2);
    return StatusOk;
}

StatusCode owncvSepInit32f(const float* row, const float* col, RoiSize k, int32_t dataType, int32_t ch,
                           FilterSeparableSpec* spec)
{
    if (!row || !col || !spec)
        return StatusNullPointer;
    if (k.width < 1 || k.height < 1)
        return StatusBadSize;
    // int16_t images are refused here, since the driver filters them with integer taps.
    if (dataType != DataType8u && dataType != DataType16u && dataType != DataType32f)
        return StatusBadDataType;
    if (!owncvSepChannels(ch))
        return StatusUnsupportedParam;
    uint8_t* base = reinterpret_cast<uint8_t*>(spec);
    // The mirror image of the integer Init: here the int16 kernel pointers stay null and mark the
    // spec as unusable for integer taps.
    SepHeader h{};
    h.kind = 1;
    h.kx = k.width;
    h.ky = k.height;
    // A neutral value: the float path neither divides by it nor takes its reciprocal.
    h.divisor = 1;
    h.rowFloat = reinterpret_cast<const float*>(base + 64);
    // Four bytes a tap, so with a width of 5 the column taps start at 64 + 20 = 84.
    h.colFloat = reinterpret_cast<const float*>(base + 64 + 4 * int64_t(k.width));
    h.channels = ch;
    std::memcpy(base, &h, sizeof h);
    std::memcpy(base + 64, row, size_t(k.width) * 4);
    std::memcpy(base + 64 + 4 * int64_t(k.width), col, size_t(k.height) * 4);
    return StatusOk;
}

// The denormal-operation exception masked for the call; the caller's MXCSR
// back on return when the call changed that mask or the denormal flag.
class SepCsrScope {
public:
    // Masks the exception before any float work, so that a denormal operand cannot trap in the
    // middle of a filter. The register is written only when the mask bit is clear, which saves a
    // slow write in the usual case.
    SepCsrScope() : saved_(_mm_getcsr())
    {
        if (!(saved_ & 0x100))
            _mm_setcsr(saved_ | 0x100);
    }
    ~SepCsrScope()
    {
        // 0x102 joins the mask bit 0x100 and the denormal flag 0x002. If neither changed, the
        // register stays as it is, along with other flags the filter raised, such as inexact; if
        // one did, the whole saved value goes back and those flags are dropped too.
        if ((_mm_getcsr() ^ saved_) & 0x102)
            _mm_setcsr(saved_);
    }
    // A copy would restore the register a second time from its own destructor.
    SepCsrScope(const SepCsrScope&) = delete;
    SepCsrScope& operator=(const SepCsrScope&) = delete;

private:
    // The whole register as found on entry, not just the two bits compared later.
    unsigned saved_;
};

// Shared by the filtering entries. The order of the tests fixes which status a call with several
// faults receives, and dst and buffer stay untouched until all of them pass.
template <class T, class D, int Ch>
StatusCode owncvSepBody(const T* src, int64_t srcStep, D* dst, int64_t dstStep, const RoiSizeL* roi, int32_t border,
                        const T* value, const FilterSeparableSpec* spec, uint8_t* buffer)
{
    // Declared first, so that every return below, error or not, passes through its destructor.
    SepCsrScope csr;
    if (!src || !dst || !buffer || !spec || !roi)
        return StatusNullPointer;
    if (roi->height < 1 || roi->width < 1)
        return StatusBadSize;
    // One-channel entries pass the address of their own by-value parameter, so only three and four
    // channels can arrive with a null here. The pointer is required even for border kinds that do
    // not use the values.
    if (Ch > 1 && !value)
        return StatusNullPointer;
    const int64_t w = roi->width;
    // The width limit is tested first and protects the products after it: 2^58 pixels of four
    // 4-byte channels make 2^62 bytes, which still fits in 64 bits. Negative and zero steps fail
    // too, since a row has at least one byte.
    if (w > (int64_t(1) << 58) || srcStep < w * Ch * int64_t(sizeof(T)) || dstStep < w * Ch * int64_t(sizeof(D)))
        return StatusBadStep;
    // Rows must start on whole elements because the driver casts row addresses to typed pointers.
    // One-byte pixels pass with any step.
    if (sizeof(D) > 1 && dstStep % int64_t(sizeof(D)) != 0)
        return StatusStepNotMultiple;
    if (sizeof(T) > 1 && srcStep % int64_t(sizeof(T)) != 0)
        return StatusStepNotMultiple;
    // A local copy, taken once; the driver works from it and not from the object's possibly
    // unaligned header.
    const SepHeader h = owncvSepHeader(spec);
    // The same condition as Int in owncvSepDriver; changing one without the other would let a null
    // kernel pointer through.
    constexpr bool intTaps = !std::is_same_v<T, float> && !std::is_same_v<T, uint16_t>;
    // Catches a spec built by the Init of the other tap kind, since each Init leaves the pointers
    // it does not use null.
    if (intTaps ? (!h.rowInt || !h.colInt) : (!h.rowFloat || !h.colFloat))
        return StatusNullPointer;
    const int kind = border & 0xF;
    // 0xF0 is accepted although its kind is 0, because with all four sides in memory no kind is
    // needed. 0x31 and 0xF6 pass, while 0x30 is refused: two sides would have no rule.
    if (border < 0 || border > 0xFF || (border != 0xF0 && kind != 1 && kind != 3 && kind != 6))
        return StatusBadBorderType;
    // The driver reports nothing back, so everything that can fail must be caught above.
    owncvSepDriver<T, D, Ch>(src, srcStep, dst, dstStep, *roi, border, value, h, buffer);
    return StatusOk;
}

} // namespace

extern "C" {

// Differs from the plain form when the pointer is null and another argument is bad: here the
// kernel size is judged first.
ZYLVISION_API StatusCode zyliFilterSeparableGetSpecSize_L(RoiSize kernelSize, int32_t dataType, int32_t numChannels,
                                                          int32_t* pSpecSize)
{
    return owncvSepSpecSize(kernelSize, dataType, numChannels, pSpecSize);
}

ZYLVISION_API StatusCode zyliFilterSeparableGetSpecSize(RoiSize kernelSize, int32_t dataType, int32_t numChannels,
                                                        int32_t* pSpecSize)
{
    // Tested ahead of the helper's checks, so a null pointer wins over a bad kernel size.
    if (!pSpecSize)
        return StatusNullPointer;
    int32_t s;
    const StatusCode st = owncvSepSpecSize(kernelSize, dataType, numChannels, &s);
    // The local result is copied out only on success, leaving the caller's value alone otherwise.
    if (st == StatusOk)
        *pSpecSize = s;
    return st;
}

ZYLVISION_API StatusCode zyliFilterSeparableGetBufferSize_L(const RoiSizeL* roiSize, RoiSize kernelSize,
                                                            int32_t dataType, int32_t computeType,
                                                            int32_t numChannels, int64_t* pBufferSize)
{
    // The ROI comes by pointer and is dereferenced for the helper, so it has to be tested here.
    if (!roiSize)
        return StatusNullPointer;
    return owncvSepBufferSize(*roiSize, kernelSize, dataType, computeType, numChannels, pBufferSize);
}

ZYLVISION_API StatusCode zyliFilterSeparableGetBufferSize(RoiSize roiSize, RoiSize kernelSize, int32_t dataType,
                                                          int32_t computeType, int32_t numChannels,
                                                          int32_t* pBufferSize)
{
    // Must come before the helper, which is given the address of a local and so cannot notice a
    // null output pointer.
    if (!pBufferSize)
        return StatusNullPointer;
    int64_t s;
    // The braces widen the 32-bit ROI to RoiSizeL, so both queries share one formula and differ
    // only in the range of the result.
    const StatusCode st =
        owncvSepBufferSize({roiSize.width, roiSize.height}, kernelSize, dataType, computeType, numChannels, &s);
    if (st != StatusOk)
        return st;
    // A size that fits 64 bits may not fit the output: width 200000 with a 5 by 2001 kernel and
    // four channels needs over 6 billion bytes and is refused here. The _L query returns such
    // sizes.
    if (s > std::numeric_limits<int32_t>::max())
        return StatusBadSize;
    *pBufferSize = int32_t(s);
    return StatusOk;
}

// The kernel size is 32-bit in both forms, so this and the _L variant do the same work, and the
// spec from either serves the plain and the _L filters alike.
ZYLVISION_API StatusCode zyliFilterSeparableInit_16s(const int16_t* pRowKernel, const int16_t* pColumnKernel,
                                                     RoiSize kernelSize, int32_t divisor, int32_t parameter,
                                                     int32_t dataType, int32_t numChannels,
                                                     FilterSeparableSpec* pSpec)
{
    return owncvSepInit16s(pRowKernel, pColumnKernel, kernelSize, divisor, parameter, dataType, numChannels, pSpec);
}
// Same layout and same checks as the form without _L.
ZYLVISION_API StatusCode zyliFilterSeparableInit_16s_L(const int16_t* pRowKernel, const int16_t* pColumnKernel,
                                                       RoiSize kernelSize, int32_t divisor, int32_t parameter,
                                                       int32_t dataType, int32_t numChannels,
                                                       FilterSeparableSpec* pSpec)
{
    return owncvSepInit16s(pRowKernel, pColumnKernel, kernelSize, divisor, parameter, dataType, numChannels, pSpec);
}
// Takes no divisor: float taps are used as given, so any scaling must already be in them.
ZYLVISION_API StatusCode zyliFilterSeparableInit_32f(const float* pRowKernel, const float* pColumnKernel,
                                                     RoiSize kernelSize, int32_t dataType, int32_t numChannels,
                                                     FilterSeparableSpec* pSpec)
{
    return owncvSepInit32f(pRowKernel, pColumnKernel, kernelSize, dataType, numChannels, pSpec);
}
// Equal to the plain form in every result, for the same reason as the int16 pair.
ZYLVISION_API StatusCode zyliFilterSeparableInit_32f_L(const float* pRowKernel, const float* pColumnKernel,
                                                       RoiSize kernelSize, int32_t dataType, int32_t numChannels,
                                                       FilterSeparableSpec* pSpec)
{
    return owncvSepInit32f(pRowKernel, pColumnKernel, kernelSize, dataType, numChannels, pSpec);
}

// Needs a spec with int16 taps. Steps are in bytes: a row of 100 pixels needs at least 200 in both
// images, and an odd step is refused.
ZYLVISION_API StatusCode zyliFilterSeparable_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep,
                                                    RoiSize roiSize, BorderKind borderType, int16_t borderValue,
                                                    const FilterSeparableSpec* pSpec, uint8_t* pBuffer)
{
    // The widened ROI lives in this frame, which is enough because the body reads it only during
    // the call.
    const RoiSizeL r{roiSize.width, roiSize.height};
    return owncvSepBody<int16_t, int16_t, 1>(pSrc, srcStep, pDst, dstStep, &r, borderType, &borderValue, pSpec, pBuffer);
}
// The caller's ROI pointer goes on as it is, and the body tests it for null before reading it.
ZYLVISION_API StatusCode zyliFilterSeparable_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep,
                                                      const RoiSizeL* roiSize, BorderKind borderType, int16_t borderValue,
                                                      const FilterSeparableSpec* pSpec, uint8_t* pBuffer)
{
    return owncvSepBody<int16_t, int16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, &borderValue, pSpec, pBuffer);
}
// borderValue points to three values, one per channel, and must not be null even with border 0xF0.
ZYLVISION_API StatusCode zyliFilterSeparable_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep,
                                                    RoiSize roiSize, BorderKind borderType, const int16_t* borderValue,
                                                    const FilterSeparableSpec* pSpec, uint8_t* pBuffer)
{
    const RoiSizeL r{roiSize.width, roiSize.height};
    return owncvSepBody<int16_t, int16_t, 3>(pSrc, srcStep, pDst, dstStep, &r, borderType, borderValue, pSpec, pBuffer);
}
// As in the plain form, but steps and sizes may pass the 32-bit range, which the driver can follow
// because its indices are 64-bit.
ZYLVISION_API StatusCode zyliFilterSeparable_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep,
                                                      const RoiSizeL* roiSize, BorderKind borderType, const int16_t* borderValue,
                                                      const FilterSeparableSpec* pSpec, uint8_t* pBuffer)
{
    return owncvSepBody<int16_t, int16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer);
}
// All four channels are filtered alike; the fourth is not treated as alpha and left alone. A row
// of 100 pixels needs a step of at least 800.
ZYLVISION_API StatusCode zyliFilterSeparable_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep,
                                                    RoiSize roiSize, BorderKind borderType, const int16_t* borderValue,
                                                    const FilterSeparableSpec* pSpec, uint8_t* pBuffer)
{
    const RoiSizeL r{roiSize.width, roiSize.height};
    return owncvSepBody<int16_t, int16_t, 4>(pSrc, srcStep, pDst, dstStep, &r, borderType, borderValue, pSpec, pBuffer);
}
// borderValue must hold four values, since the driver reads one for each channel under kind 6.
ZYLVISION_API StatusCode zyliFilterSeparable_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep,
                                                      const RoiSizeL* roiSize, BorderKind borderType, const int16_t* borderValue,
                                                      const FilterSeparableSpec* pSpec, uint8_t* pBuffer)
{
    return owncvSepBody<int16_t, int16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer);
}
// Needs a spec from the float Init; one with int16 taps ends in StatusNullPointer, because its
// float kernel pointers are null.
ZYLVISION_API StatusCode zyliFilterSeparable_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep,
                                                    RoiSize roiSize, BorderKind borderType, uint16_t borderValue,
                                                    const FilterSeparableSpec* pSpec, uint8_t* pBuffer)
{
    const RoiSizeL r{roiSize.width, roiSize.height};
    return owncvSepBody<uint16_t, uint16_t, 1>(pSrc, srcStep, pDst, dstStep, &r, borderType, &borderValue, pSpec, pBuffer);
}
// The by-value border value lives as long as this call, so passing its address down is enough.
ZYLVISION_API StatusCode zyliFilterSeparable_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep,
                                                      const RoiSizeL* roiSize, BorderKind borderType, uint16_t borderValue,
                                                      const FilterSeparableSpec* pSpec, uint8_t* pBuffer)
{
    return owncvSepBody<uint16_t, uint16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, &borderValue, pSpec, pBuffer);
}
// Filters each channel from samples three elements apart, so channels do not mix. A row of 100
// pixels needs at least 600 bytes.
ZYLVISION_API StatusCode zyliFilterSeparable_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep,
                                                    RoiSize roiSize, BorderKind borderType, const uint16_t* borderValue,
                                                    const FilterSeparableSpec* pSpec, uint8_t* pBuffer)
{
    const RoiSizeL r{roiSize.width, roiSize.height};
    return owncvSepBody<uint16_t, uint16_t, 3>(pSrc, srcStep, pDst, dstStep, &r, borderType, borderValue, pSpec, pBuffer);
}
// Takes the same float-tap spec as the 32-bit form; only ROI and steps are wider.
ZYLVISION_API StatusCode zyliFilterSeparable_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep,
                                                      const RoiSizeL* roiSize, BorderKind borderType, const uint16_t* borderValue,
                                                      const FilterSeparableSpec* pSpec, uint8_t* pBuffer)
{
    return owncvSepBody<uint16_t, uint16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer);
}
// Sums are rounded and then saturated: a column sum of 70000 is stored as 65535 and a negative one
// as 0.
ZYLVISION_API StatusCode zyliFilterSeparable_16u_C4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep,
                                                    RoiSize roiSize, BorderKind borderType, const uint16_t* borderValue,
                                                    const FilterSeparableSpec* pSpec, uint8_t* pBuffer)
{
    const RoiSizeL r{roiSize.width, roiSize.height};
    return owncvSepBody<uint16_t, uint16_t, 4>(pSrc, srcStep, pDst, dstStep, &r, borderType, borderValue, pSpec, pBuffer);
}
// The ROI is checked after the pointers, so a null ROI gives StatusNullPointer and an empty one
// StatusBadSize.
ZYLVISION_API StatusCode zyliFilterSeparable_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep,
                                                      const RoiSizeL* roiSize, BorderKind borderType, const uint16_t* borderValue,
                                                      const FilterSeparableSpec* pSpec, uint8_t* pBuffer)
{
    return owncvSepBody<uint16_t, uint16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer);
}
// Both steps must be multiples of 4 as well as long enough: for 10 pixels 40 and 44 pass, while 42
// gives StatusStepNotMultiple.
ZYLVISION_API StatusCode zyliFilterSeparable_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep,
                                                    RoiSize roiSize, BorderKind borderType, float borderValue,
                                                    const FilterSeparableSpec* pSpec, uint8_t* pBuffer)
{
    const RoiSizeL r{roiSize.width, roiSize.height};
    return owncvSepBody<float, float, 1>(pSrc, srcStep, pDst, dstStep, &r, borderType, &borderValue, pSpec, pBuffer);
}
// A constant border contributes the tap sum times borderValue, with no division, because float
// taps carry their own scale.
ZYLVISION_API StatusCode zyliFilterSeparable_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep,
                                                      const RoiSizeL* roiSize, BorderKind borderType, float borderValue,
                                                      const FilterSeparableSpec* pSpec, uint8_t* pBuffer)
{
    return owncvSepBody<float, float, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, &borderValue, pSpec, pBuffer);
}
// A row of 10 pixels needs at least 120 bytes, twelve for each pixel.
ZYLVISION_API StatusCode zyliFilterSeparable_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep,
                                                    RoiSize roiSize, BorderKind borderType, const float* borderValue,
                                                    const FilterSeparableSpec* pSpec, uint8_t* pBuffer)
{
    const RoiSizeL r{roiSize.width, roiSize.height};
    return owncvSepBody<float, float, 3>(pSrc, srcStep, pDst, dstStep, &r, borderType, borderValue, pSpec, pBuffer);
}
// The three border values are read as floats in channel order.
ZYLVISION_API StatusCode zyliFilterSeparable_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep,
                                                      const RoiSizeL* roiSize, BorderKind borderType, const float* borderValue,
                                                      const FilterSeparableSpec* pSpec, uint8_t* pBuffer)
{
    return owncvSepBody<float, float, 3>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer);
}
// At 16 bytes a pixel this is the widest case, the one for which the body's width limit keeps the
// step products within 64 bits.
ZYLVISION_API StatusCode zyliFilterSeparable_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep,
                                                    RoiSize roiSize, BorderKind borderType, const float* borderValue,
                                                    const FilterSeparableSpec* pSpec, uint8_t* pBuffer)
{
    const RoiSizeL r{roiSize.width, roiSize.height};
    return owncvSepBody<float, float, 4>(pSrc, srcStep, pDst, dstStep, &r, borderType, borderValue, pSpec, pBuffer);
}
// The work buffer grows with the channel count, so it must be sized for four channels here.
ZYLVISION_API StatusCode zyliFilterSeparable_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep,
                                                      const RoiSizeL* roiSize, BorderKind borderType, const float* borderValue,
                                                      const FilterSeparableSpec* pSpec, uint8_t* pBuffer)
{
    return owncvSepBody<float, float, 4>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer);
}
// Source and destination steps have different minimums: 100 pixels need 100 bytes a row in and 200
// out. Only the destination step has to be even.
ZYLVISION_API StatusCode zyliFilterSeparable_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep,
                                                    RoiSize roiSize, BorderKind borderType, uint8_t borderValue,
                                                    const FilterSeparableSpec* pSpec, uint8_t* pBuffer)
{
    const RoiSizeL r{roiSize.width, roiSize.height};
    return owncvSepBody<uint8_t, int16_t, 1>(pSrc, srcStep, pDst, dstStep, &r, borderType, &borderValue, pSpec, pBuffer);
}
// The signed output keeps negative sums that uint8_t could not hold, as a derivative kernel such
// as -1, 0, 1 produces.
ZYLVISION_API StatusCode zyliFilterSeparable_8u16s_C1R_L(const uint8_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep,
                                                      const RoiSizeL* roiSize, BorderKind borderType, uint8_t borderValue,
                                                      const FilterSeparableSpec* pSpec, uint8_t* pBuffer)
{
    return owncvSepBody<uint8_t, int16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, &borderValue, pSpec, pBuffer);
}
// The border values have the source's type, uint8_t, because they stand for pixels before
// filtering.
ZYLVISION_API StatusCode zyliFilterSeparable_8u16s_C3R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep,
                                                    RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue,
                                                    const FilterSeparableSpec* pSpec, uint8_t* pBuffer)
{
    const RoiSizeL r{roiSize.width, roiSize.height};
    return owncvSepBody<uint8_t, int16_t, 3>(pSrc, srcStep, pDst, dstStep, &r, borderType, borderValue, pSpec, pBuffer);
}
// An odd source step is fine for byte pixels, but 100 pixels still need 300 bytes in and 600 out.
ZYLVISION_API StatusCode zyliFilterSeparable_8u16s_C3R_L(const uint8_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep,
                                                      const RoiSizeL* roiSize, BorderKind borderType, const uint8_t* borderValue,
                                                      const FilterSeparableSpec* pSpec, uint8_t* pBuffer)
{
    return owncvSepBody<uint8_t, int16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer);
}
// Uses the same int16-tap spec kind as the other 8-bit source entries; here 100 pixels need 400
// bytes in and 800 out.
ZYLVISION_API StatusCode zyliFilterSeparable_8u16s_C4R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep,
                                                    RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue,
                                                    const FilterSeparableSpec* pSpec, uint8_t* pBuffer)
{
    const RoiSizeL r{roiSize.width, roiSize.height};
    return owncvSepBody<uint8_t, int16_t, 4>(pSrc, srcStep, pDst, dstStep, &r, borderType, borderValue, pSpec, pBuffer);
}
// The two steps are tested separately, each against its own pixel size, and either one too short
// gives StatusBadStep.
ZYLVISION_API StatusCode zyliFilterSeparable_8u16s_C4R_L(const uint8_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep,
                                                      const RoiSizeL* roiSize, BorderKind borderType, const uint8_t* borderValue,
                                                      const FilterSeparableSpec* pSpec, uint8_t* pBuffer)
{
    return owncvSepBody<uint8_t, int16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer);
}
// Takes int16 taps, and results saturate to 0 to 255: a sum of 300 is stored as 255 and one of -3
// as 0.
ZYLVISION_API StatusCode zyliFilterSeparable_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep,
                                                    RoiSize roiSize, BorderKind borderType, uint8_t borderValue,
                                                    const FilterSeparableSpec* pSpec, uint8_t* pBuffer)
{
    const RoiSizeL r{roiSize.width, roiSize.height};
    return owncvSepBody<uint8_t, uint8_t, 1>(pSrc, srcStep, pDst, dstStep, &r, borderType, &borderValue, pSpec, pBuffer);
}
// With one-byte pixels on both sides neither step has a multiple to respect, only the minimum of
// one row.
ZYLVISION_API StatusCode zyliFilterSeparable_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep,
                                                      const RoiSizeL* roiSize, BorderKind borderType, uint8_t borderValue,
                                                      const FilterSeparableSpec* pSpec, uint8_t* pBuffer)
{
    return owncvSepBody<uint8_t, uint8_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, &borderValue, pSpec, pBuffer);
}
// The minimum step is three bytes a pixel, and padding at the row ends is neither filtered nor
// written.
ZYLVISION_API StatusCode zyliFilterSeparable_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep,
                                                    RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue,
                                                    const FilterSeparableSpec* pSpec, uint8_t* pBuffer)
{
    const RoiSizeL r{roiSize.width, roiSize.height};
    return owncvSepBody<uint8_t, uint8_t, 3>(pSrc, srcStep, pDst, dstStep, &r, borderType, borderValue, pSpec, pBuffer);
}
// Runs the same driver instance as the plain three-channel form, so both give identical pixels for
// the same arguments.
ZYLVISION_API StatusCode zyliFilterSeparable_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep,
                                                      const RoiSizeL* roiSize, BorderKind borderType, const uint8_t* borderValue,
                                                      const FilterSeparableSpec* pSpec, uint8_t* pBuffer)
{
    return owncvSepBody<uint8_t, uint8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer);
}
// Each pixel's fourth byte is filtered and overwritten too, so a caller wanting to keep it must
// save it first.
ZYLVISION_API StatusCode zyliFilterSeparable_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep,
                                                    RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue,
                                                    const FilterSeparableSpec* pSpec, uint8_t* pBuffer)
{
    const RoiSizeL r{roiSize.width, roiSize.height};
    return owncvSepBody<uint8_t, uint8_t, 4>(pSrc, srcStep, pDst, dstStep, &r, borderType, borderValue, pSpec, pBuffer);
}
// borderValue is tested for null ahead of the steps and the border kind, so a missing one hides
// faults in those.
ZYLVISION_API StatusCode zyliFilterSeparable_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep,
                                                      const RoiSizeL* roiSize, BorderKind borderType, const uint8_t* borderValue,
                                                      const FilterSeparableSpec* pSpec, uint8_t* pBuffer)
{
    return owncvSepBody<uint8_t, uint8_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer);
}
} // extern "C"
