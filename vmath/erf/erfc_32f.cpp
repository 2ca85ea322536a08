// erfc of single-precision vectors: an expansion around the nearest node of
// a table (steps of 1/64, 1/32 in the fastest slot) scaled by 2^48 (2^64 in
// the highest slot, with a tail count and the rounding error of the leading
// product kept), reflected to 2 - erfc|x| and unscaled in the last step. The
// far upper tail gives +0 with StatusWarnUnderflow.
#include "zylvmath.h"

#include "vmath/erf/erf.h"
#include "vmath/erf/methods.h"

// Reached by x >= 10.0541945, +Inf and NaNs. erfc of 10.0541945 is a little
// above half the smallest denormal and rounds to it; above, erfc rounds to
// zero.
StatusCode ownVmErfcSpecial_32f(const float* px, float* r)
{
    const float x = *px;
    if (ownVmIsNan(x)) {
        *r = x * x;
        return StatusOk;
    }
    if (ownVmBits(x) == 0x7F800000u) {
        *r = 0.0f;
        return StatusOk;
    }
    if (double(x) >= ownVmD(0x40241BBF700DC3FBull)) {
        *r = 0.0f;
        return StatusWarnUnderflow;
    }
    *r = ownVmF(0x00000001u);
    return StatusOk;
}

StatusCode ownVmErfc_32f_A21(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmRealKernel<float, 4, VmPlan{.block = 32, .fill = 0.75}>(
        src, dst, len, &kWord, [](auto x) __attribute__((always_inline)) { return ownVmErfcLane_32f<VmErfAcc::Mid>(x); },
        [](auto x, auto) { return ownVmErfcSpecialLane_32f(x); }, ownVmErfcSpecial_32f);
}

StatusCode ownVmErfc_32f_A24(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmRealKernel<float, 4, VmPlan{.block = 32, .fill = 0.75}>(
        src, dst, len, &kWord, [](auto x) __attribute__((always_inline)) { return ownVmErfcLane_32f<VmErfAcc::High>(x); },
        [](auto x, auto) { return ownVmErfcSpecialLane_32f(x); }, ownVmErfcSpecial_32f);
}

StatusCode ownVmErfc_32f_A11(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmRealKernel<float, 4, VmPlan{.block = 32, .fill = 0.75}>(
        src, dst, len, &kWord, [](auto x) __attribute__((always_inline)) { return ownVmErfcLane_32f<VmErfAcc::Fast>(x); },
        [](auto x, auto) { return ownVmErfcSpecialLane_32f(x); }, ownVmErfcSpecial_32f);
}

constexpr VmFunctionRecord<VmKernel1<float>> ownVmRecordErfc_32f{
    {ownVmErfc_32f_A21, ownVmErfc_32f_A24, ownVmErfc_32f_A11}, {1.893f, 2.199f, 1.865f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsErfc_32f_A21(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordErfc_32f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsErfc_32f_A24(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordErfc_32f.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsErfc_32f_A11(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordErfc_32f.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
