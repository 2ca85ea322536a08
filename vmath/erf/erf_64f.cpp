// erf of double-precision vectors: an expansion around the nearest node of a
// table in steps of 1/128 (erf at the node in two parts in the highest slot),
// clamped at 5.9921875 where erf rounds to 1. No argument is special.
#include "zylvmath.h"

#include "vmath/erf/erf.h"
#include "vmath/erf/methods.h"

StatusCode ownVmErf_64f_A50(const double* src, double* dst, int32_t len)
{
    return ownVmRealKernel<double, 4, VmPlan{.block = 16, .fill = 0.75}>(
        src, dst, len, nullptr, [](auto x) __attribute__((always_inline)) { return ownVmErfLane_64f<VmErfAcc::Mid>(x); });
}

StatusCode ownVmErf_64f_A53(const double* src, double* dst, int32_t len)
{
    return ownVmRealKernel<double, 2, VmPlan{.block = 8, .fill = 0.75}>(
        src, dst, len, nullptr, [](auto x) __attribute__((always_inline)) { return ownVmErfLane_64f<VmErfAcc::High>(x); });
}

StatusCode ownVmErf_64f_A26(const double* src, double* dst, int32_t len)
{
    return ownVmRealKernel<double, 4, VmPlan{.block = 16, .fill = 0.75}>(
        src, dst, len, nullptr, [](auto x) __attribute__((always_inline)) { return ownVmErfLane_64f<VmErfAcc::Fast>(x); });
}

constexpr VmFunctionRecord<VmKernel1<double>> ownVmRecordErf_64f{
    {ownVmErf_64f_A50, ownVmErf_64f_A53, ownVmErf_64f_A26}, {2.875f, 3.851f, 2.33f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsErf_64f_A50(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordErf_64f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsErf_64f_A53(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordErf_64f.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsErf_64f_A26(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordErf_64f.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
