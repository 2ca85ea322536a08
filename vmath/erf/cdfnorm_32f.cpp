// The normal distribution function Phi(x) = erfc(-x / sqrt 2) / 2 of
// single-precision vectors: the upper tail Q(|x|) expanded around a grid
// point (steps of 1/64, 1/32 in the fastest slot) from a table scaled by
// 2^48 (2^64 in the highest slot, with the rounding error of the leading
// product kept), reflected and unscaled in the last step. The far lower tail
// gives +0 with StatusWarnUnderflow.
#include "zylvmath.h"

#include "vmath/erf/erf.h"
#include "vmath/erf/methods.h"

// Reached by x <= -14.170185089111328, -Inf and NaNs. Phi of the bound is a
// little above half the smallest denormal and rounds to it; below, Phi
// rounds to zero.
StatusCode ownVmCdfNormSpecial_32f(const float* px, float* r)
{
    const float x = *px;
    if (ownVmIsNan(x)) {
        *r = x * x;
        return StatusOk;
    }
    if (ownVmBits(x) == 0xFF800000u) {
        *r = 0.0f;
        return StatusOk;
    }
    if (ownVmBits(x) == 0xC162B914u) {
        *r = ownVmF(0x00000001u);
        return StatusOk;
    }
    *r = 0.0f;
    return StatusWarnUnderflow;
}

StatusCode ownVmCdfNorm_32f_A21(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmRealKernel<float, 4, VmPlan{.block = 32, .fill = 0.75}>(
        src, dst, len, &kWord, [](auto x) __attribute__((always_inline)) { return ownVmCdfNormLane_32f<VmErfAcc::Mid>(x); },
        [](auto x, auto) { return ownVmCdfNormSpecialLane_32f(x); }, ownVmCdfNormSpecial_32f);
}

StatusCode ownVmCdfNorm_32f_A24(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmRealKernel<float, 4, VmPlan{.block = 32, .fill = 0.75}>(
        src, dst, len, &kWord, [](auto x) __attribute__((always_inline)) { return ownVmCdfNormLane_32f<VmErfAcc::High>(x); },
        [](auto x, auto) { return ownVmCdfNormSpecialLane_32f(x); }, ownVmCdfNormSpecial_32f);
}

StatusCode ownVmCdfNorm_32f_A11(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmRealKernel<float, 4, VmPlan{.block = 32, .fill = 0.75}>(
        src, dst, len, &kWord, [](auto x) __attribute__((always_inline)) { return ownVmCdfNormLane_32f<VmErfAcc::Fast>(x); },
        [](auto x, auto) { return ownVmCdfNormSpecialLane_32f(x); }, ownVmCdfNormSpecial_32f);
}

constexpr VmFunctionRecord<VmKernel1<float>> ownVmRecordCdfNorm_32f{
    {ownVmCdfNorm_32f_A21, ownVmCdfNorm_32f_A24, ownVmCdfNorm_32f_A11}, {1.91f, 2.255f, 1.829f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsCdfNorm_32f_A21(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordCdfNorm_32f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsCdfNorm_32f_A24(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordCdfNorm_32f.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsCdfNorm_32f_A11(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordCdfNorm_32f.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
