// atanh of double-precision vectors: sign(x) ln(1 + q) / 2, q = 2|x| / (1 -
// |x|) formed without a division; the logarithm by the table stage (an
// integer reciprocal of the significand, a 513-entry table); below 2^-970 x
// itself. +-1 give signed infinities with StatusWarnSingularity, |x| > 1 the
// quiet NaN 0x7FF8000000000000 with StatusWarnDomain.
#include "zylvmath.h"

#include "vmath/ainvh/ainvh.h"
#include "vmath/ainvh/methods.h"

// Reached only by |x| >= 1 and NaNs: NaNs pass (made quiet), +-1 are the
// poles, everything else gives the quiet NaN with the sign bit clear.
StatusCode ownVmAtanhSpecial_64f(const double* px, double* r)
{
    const double x = *px;
    if (ownVmIsNan(x)) {
        *r = x * x;
        return StatusOk;
    }
    if (ownVmAbsBits(x) == 0x3FF0000000000000ull) {
        *r = ownVmCopySign(ownVmD(0x7FF0000000000000ull), x);
        return StatusWarnSingularity;
    }
    *r = ownVmD(0x7FF8000000000000ull);
    return StatusWarnDomain;
}

StatusCode ownVmAtanh_64f_A50(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmRealKernel<double, 4, VmPlan{.block = 32, .fill = 0.75}>(
        src, dst, len, &kWord, [](auto x) __attribute__((always_inline)) { return ownVmAtanhLane_64f<VmAcc::Mid>(x); },
        [](auto x, auto) { return ownVmAtanhSpecialLane_64f(x); }, ownVmAtanhSpecial_64f);
}

StatusCode ownVmAtanh_64f_A53(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmRealKernel<double, 4, VmPlan{.block = 32, .fill = 0.75}>(
        src, dst, len, &kWord, [](auto x) __attribute__((always_inline)) { return ownVmAtanhLane_64f<VmAcc::High>(x); },
        [](auto x, auto) { return ownVmAtanhSpecialLane_64f(x); }, ownVmAtanhSpecial_64f);
}

StatusCode ownVmAtanh_64f_A26(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmRealKernel<double, 4, VmPlan{.block = 32, .fill = 0.75}>(
        src, dst, len, &kWord, [](auto x) __attribute__((always_inline)) { return ownVmAtanhLane_64f<VmAcc::Fast>(x); },
        [](auto x, auto) { return ownVmAtanhSpecialLane_64f(x); }, ownVmAtanhSpecial_64f);
}

constexpr VmFunctionRecord<VmKernel1<double>> ownVmRecordAtanh_64f{
    {ownVmAtanh_64f_A50, ownVmAtanh_64f_A53, ownVmAtanh_64f_A26}, {3.872f, 4.534f, 2.942f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsAtanh_64f_A50(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordAtanh_64f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAtanh_64f_A53(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordAtanh_64f.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAtanh_64f_A26(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordAtanh_64f.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
