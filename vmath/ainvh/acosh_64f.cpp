// acosh of double-precision vectors: ln(1 + t), t = (x - 1) + sqrt(x^2 - 1),
// from 2^30 on ln(x 2^-30) + 31 ln 2; the logarithm by an integer reciprocal
// of the significand and a 513-entry table (two-part in the highest slot).
// Arguments below 1 give the quiet NaN 0x7FF8000000000000 and
// StatusWarnDomain.
#include "zylvmath.h"

#include "vmath/ainvh/ainvh.h"
#include "vmath/ainvh/methods.h"

// Reached only by x <= 1, +Inf and NaNs: NaNs pass (made quiet), +Inf
// gives itself, 1 gives +0, everything else the quiet NaN with the sign bit
// clear.
StatusCode ownVmAcoshSpecial_64f(const double* px, double* r)
{
    const double x = *px;
    if (ownVmIsNonFinite(x)) {
        if (ownVmIsNan(x)) {
            *r = x * x;
            return StatusOk;
        }
        if (ownVmBits(x) == 0x7FF0000000000000ull) {
            *r = x;
            return StatusOk;
        }
    } else if (ownVmBits(x) == 0x3FF0000000000000ull) {
        *r = 0.0;
        return StatusOk;
    }
    *r = ownVmD(0x7FF8000000000000ull);
    return StatusWarnDomain;
}

StatusCode ownVmAcosh_64f_A50(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmRealKernel<double, 4, VmPlan{.block = 32, .fill = 2.5}>(
        src, dst, len, &kWord, [](auto x) __attribute__((always_inline)) { return ownVmAcoshLane_64f<VmAcc::Mid>(x); },
        [](auto x, auto) { return ownVmAcoshSpecialLane_64f(x); }, ownVmAcoshSpecial_64f);
}

StatusCode ownVmAcosh_64f_A53(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmRealKernel<double, 4, VmPlan{.block = 32, .fill = 2.5}>(
        src, dst, len, &kWord, [](auto x) __attribute__((always_inline)) { return ownVmAcoshLane_64f<VmAcc::High>(x); },
        [](auto x, auto) { return ownVmAcoshSpecialLane_64f(x); }, ownVmAcoshSpecial_64f);
}

StatusCode ownVmAcosh_64f_A26(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmRealKernel<double, 4, VmPlan{.block = 32, .fill = 2.5}>(
        src, dst, len, &kWord, [](auto x) __attribute__((always_inline)) { return ownVmAcoshLane_64f<VmAcc::Fast>(x); },
        [](auto x, auto) { return ownVmAcoshSpecialLane_64f(x); }, ownVmAcoshSpecial_64f);
}

constexpr VmFunctionRecord<VmKernel1<double>> ownVmRecordAcosh_64f{
    {ownVmAcosh_64f_A50, ownVmAcosh_64f_A53, ownVmAcosh_64f_A26}, {4.106f, 5.097f, 2.897f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsAcosh_64f_A50(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordAcosh_64f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAcosh_64f_A53(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordAcosh_64f.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAcosh_64f_A26(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordAcosh_64f.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
