// One-channel valid convolution through the general filter. The filter
// correlates with its anchor at the kernel's centre, so the kernel is
// reversed (rows and columns) and the image pointer moved by the anchor:
// the window of d(0, 0) is then the image's top-left kernel-sized block,
// and border 0xF0 tells the filter that every pixel it reads is in memory.
#include "image/convolve/conv.h"

#include <algorithm>

namespace {

constexpr int32_t kInMemory = 0xF0;

uint8_t* aligned(uint8_t* p)
{
    return reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(p) + 63) & ~uintptr_t(63));
}

template <class T>
const T* moved(const T* p, int32_t step, int64_t x, int64_t y)
{
    return reinterpret_cast<const T*>(reinterpret_cast<const uint8_t*>(p) + y * step) + x;
}

}  // namespace

StatusCode ownConvValidFilter_32f_C1R(const ConvPlan* p)
{
    const int32_t kw = p->kernelSize.width, kh = p->kernelSize.height;
    const int64_t kA = int64_t(kw) * kh;
    uint8_t* b = aligned(p->pBuffer);
    auto* taps = reinterpret_cast<float*>(b);
    zyliCopy_32f_C1R(static_cast<const float*>(p->pKernel), p->kernelStep, taps, kw * 4, p->kernelSize);
    int32_t fs = 0, fb = 0;
    zyliFilterBorderGetSize(p->kernelSize, p->dstSize, DataType32f, DataType32f, 1, &fs, &fb);
    std::reverse(taps, taps + kA);
    auto* spec = reinterpret_cast<FilterBorderSpec*>(b + ownRound64(4 * kA));
    zyliFilterBorderInit_32f(taps, p->kernelSize, DataType32f, 1, RoundNear, spec);
    const float zero = 0.0f;
    return zyliFilterBorder_32f_C1R(moved(static_cast<const float*>(p->pImage), p->imageStep, (kw - 1) / 2,
                                          (kh - 1) / 2),
                                    p->imageStep, static_cast<float*>(p->pDst), p->dstStep, p->dstSize, kInMemory,
                                    &zero, spec, reinterpret_cast<uint8_t*>(spec) + fs);
}

StatusCode ownConvValidFilter_16s_C1R(const ConvPlan* p)
{
    const int32_t kw = p->kernelSize.width, kh = p->kernelSize.height;
    const int64_t kA = int64_t(kw) * kh;
    uint8_t* b = aligned(p->pBuffer);
    auto* taps = reinterpret_cast<float*>(b);
    zyliConvert_16s32f_C1R(static_cast<const int16_t*>(p->pKernel), p->kernelStep, taps, kw * 4, p->kernelSize);
    for (int64_t i = 0; i < kA; ++i)
        taps[i] *= p->invDivisor;
    int32_t fs = 0, fb = 0;
    zyliFilterBorderGetSize(p->kernelSize, p->dstSize, DataType16s, DataType32f, 1, &fs, &fb);
    std::reverse(taps, taps + kA);
    auto* spec = reinterpret_cast<FilterBorderSpec*>(b + ownRound64(4 * kA));
    zyliFilterBorderInit_32f(taps, p->kernelSize, DataType16s, 1, RoundNear, spec);
    const int16_t zero = 0;
    return zyliFilterBorder_16s_C1R(moved(static_cast<const int16_t*>(p->pImage), p->imageStep, (kw - 1) / 2,
                                          (kh - 1) / 2),
                                    p->imageStep, static_cast<int16_t*>(p->pDst), p->dstStep, p->dstSize, kInMemory,
                                    &zero, spec, reinterpret_cast<uint8_t*>(spec) + fs);
}

// Large kernel, small result: one kernel row at a time into a row-sum image,
// added up from the last kernel row to the first.
StatusCode ownConvValidDirect_32f_C1R(const ConvPlan* p)
{
    const int32_t kw = p->kernelSize.width, kh = p->kernelSize.height;
    const int64_t rs = ownRound64(int64_t(p->dstSize.width) * 4);
    uint8_t* b = aligned(p->pBuffer);
    auto* rows = reinterpret_cast<float*>(b);
    auto* taps = reinterpret_cast<float*>(b + rs * p->dstSize.height);
    auto* spec = reinterpret_cast<FilterBorderSpec*>(reinterpret_cast<uint8_t*>(taps) + 4 * int64_t(kw));
    auto* dst = static_cast<float*>(p->pDst);
    zyliSet_32f_C1R(0.0f, dst, p->dstStep, p->dstSize);
    const RoiSize rowKernel{kw, 1};
    const float zero = 0.0f;
    StatusCode st = StatusOk;
    for (int32_t r = 0; r < kh; ++r) {
        int32_t fs = 0, fb = 0;
        zyliFilterBorderGetSize(rowKernel, p->dstSize, DataType32f, DataType32f, 1, &fs, &fb);
        const float* krow = moved(static_cast<const float*>(p->pKernel), p->kernelStep, 0, kh - 1 - r);
        std::reverse_copy(krow, krow + kw, taps);
        zyliFilterBorderInit_32f(taps, rowKernel, DataType32f, 1, RoundNear, spec);
        st = zyliFilterBorder_32f_C1R(moved(static_cast<const float*>(p->pImage), p->imageStep, (kw - 1) / 2, r),
                                      p->imageStep, rows, int32_t(rs), p->dstSize, kInMemory, &zero, spec,
                                      reinterpret_cast<uint8_t*>(spec) + fs);
        zyliAdd_32f_C1R(rows, int32_t(rs), dst, p->dstStep, dst, p->dstStep, p->dstSize);
    }
    return st;
}
