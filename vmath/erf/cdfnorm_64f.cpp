// The normal distribution function Phi(x) = erfc(-x / sqrt 2) / 2 of
// double-precision vectors: the upper tail Q(|x|) expanded around a grid
// point (steps of 1/128, 1/64 in the fastest slot) from a table scaled by
// 2^128 (in the highest slot a head rounded down with a 9-bit tail, and the
// rounding error of the leading product kept), reflected and unscaled in the
// last step. The far lower tail gives +0 with StatusWarnUnderflow.
#include "zylvmath.h"

#include "vmath/erf/erf.h"
#include "vmath/erf/methods.h"

// Reached by x <= -38.485408335567335, -Inf and NaNs. Phi of the bound is
// a little above half the smallest denormal and rounds to it; below, Phi
// rounds to zero.
StatusCode ownVmCdfNormSpecial_64f(const double* px, double* r)
{
    const double x = *px;
    if (ownVmIsNan(x)) {
        *r = x * x;
        return StatusOk;
    }
    if (ownVmBits(x) == 0xFFF0000000000000ull) {
        *r = 0.0;
        return StatusOk;
    }
    if (ownVmBits(x) == 0xc0433e21dc3f3bd7ull) {
        *r = ownVmD(0x0000000000000001ull);
        return StatusOk;
    }
    *r = 0.0;
    return StatusWarnUnderflow;
}

StatusCode ownVmCdfNorm_64f_A50(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmRealKernel<double, 2, VmPlan{.block = 8, .fill = 0.75}>(
        src, dst, len, &kWord, [](auto x) __attribute__((always_inline)) { return ownVmCdfNormLane_64f<VmErfAcc::Mid>(x); },
        [](auto x, auto) { return ownVmCdfNormSpecialLane_64f(x); }, ownVmCdfNormSpecial_64f);
}

StatusCode ownVmCdfNorm_64f_A53(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmRealKernel<double, 4, VmPlan{.block = 32, .fill = 0.75}>(
        src, dst, len, &kWord, [](auto x) __attribute__((always_inline)) { return ownVmCdfNormLane_64f<VmErfAcc::High>(x); },
        [](auto x, auto) { return ownVmCdfNormSpecialLane_64f(x); }, ownVmCdfNormSpecial_64f);
}

StatusCode ownVmCdfNorm_64f_A26(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmRealKernel<double, 4, VmPlan{.block = 16, .fill = 0.75}>(
        src, dst, len, &kWord, [](auto x) __attribute__((always_inline)) { return ownVmCdfNormLane_64f<VmErfAcc::Fast>(x); },
        [](auto x, auto) { return ownVmCdfNormSpecialLane_64f(x); }, ownVmCdfNormSpecial_64f);
}

constexpr VmFunctionRecord<VmKernel1<double>> ownVmRecordCdfNorm_64f{
    {ownVmCdfNorm_64f_A50, ownVmCdfNorm_64f_A53, ownVmCdfNorm_64f_A26}, {4.145f, 5.606f, 3.383f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsCdfNorm_64f_A50(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordCdfNorm_64f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsCdfNorm_64f_A53(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordCdfNorm_64f.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsCdfNorm_64f_A26(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordCdfNorm_64f.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
