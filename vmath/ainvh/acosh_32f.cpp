// acosh of single-precision vectors: ln(1 + u), u = (x - 1) + sqrt(x^2 - 1),
// from x = 2^30 on ln(x 2^-30) + 31 ln 2. The middle and fastest slots take
// the logarithm by a polynomial on [2/3, 4/3) (degree 9, 5), the highest one
// carries the rounding errors of every step and reads a 129-entry table.
// Arguments below 1 give the default NaN and StatusWarnDomain.
#include "zylvmath.h"

#include "vmath/ainvh/ainvh.h"
#include "vmath/ainvh/methods.h"

// x <= 1 and -Inf lie outside the domain (the default NaN, as 0 times +Inf
// gives it); 1 gives +0; +Inf and NaNs (made quiet) pass.
StatusCode ownVmAcoshSpecial_32f(float x, float* r)
{
    const uint32_t b = ownVmBits(x);
    if ((b & 0x7F800000u) == 0x7F800000u) {
        if (b & 0x007FFFFFu) {
            *r = x * x;
            return StatusOk;
        }
        if (b == 0x7F800000u) {
            *r = x;
            return StatusOk;
        }
        *r = ownVmF(0xFFC00000u);
        return StatusWarnDomain;
    }
    if (b == 0x3F800000u) {
        *r = 0.0f;
        return StatusOk;
    }
    *r = ownVmF(0xFFC00000u);
    return StatusWarnDomain;
}

StatusCode ownVmAcosh_32f_A21(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmRealKernel<float, 4, VmPlan{.block = 32, .fill = 2.5}>(
        src, dst, len, &kWord, [](auto x) __attribute__((always_inline)) { return ownVmAcoshLane_32f<VmAcc::Mid>(x); },
        [](auto x, auto) { return ownVmAcoshSpecialLane_32f(x); }, ownVmValueForm(ownVmAcoshSpecial_32f));
}

StatusCode ownVmAcosh_32f_A24(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmRealKernel<float, 4, VmPlan{.block = 32, .fill = 2.5}>(
        src, dst, len, &kWord, [](auto x) __attribute__((always_inline)) { return ownVmAcoshLane_32f<VmAcc::High>(x); },
        [](auto x, auto) { return ownVmAcoshSpecialLane_32f(x); }, ownVmValueForm(ownVmAcoshSpecial_32f));
}

StatusCode ownVmAcosh_32f_A11(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmRealKernel<float, 4, VmPlan{.block = 32, .fill = 2.5}>(
        src, dst, len, &kWord, [](auto x) __attribute__((always_inline)) { return ownVmAcoshLane_32f<VmAcc::Fast>(x); },
        [](auto x, auto) { return ownVmAcoshSpecialLane_32f(x); }, ownVmValueForm(ownVmAcoshSpecial_32f));
}

constexpr VmFunctionRecord<VmKernel1<float>> ownVmRecordAcosh_32f{
    {ownVmAcosh_32f_A21, ownVmAcosh_32f_A24, ownVmAcosh_32f_A11}, {2.274f, 3.143f, 1.363f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsAcosh_32f_A21(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordAcosh_32f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAcosh_32f_A24(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordAcosh_32f.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAcosh_32f_A11(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordAcosh_32f.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
