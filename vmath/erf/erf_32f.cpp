// erf of single-precision vectors. The middle and highest slots expand
// around the nearest node of a table (steps of 1/128 and 1/256, erf at the
// node in two parts in the highest slot), clamped at 3.9296875 where erf
// rounds to 1; the fastest slot is x p(x^2)^2 up to its saturation point.
// No argument is special: NaNs go through the arithmetic, and nothing warns.
#include "zylvmath.h"

#include "vmath/erf/erf.h"
#include "vmath/erf/methods.h"

StatusCode ownVmErf_32f_A21(const float* src, float* dst, int32_t len)
{
    return ownVmRealKernel<float, 4, VmPlan{.block = 32, .fill = 0.75}>(
        src, dst, len, nullptr, [](auto x) __attribute__((always_inline)) { return ownVmErfLane_32f<VmErfAcc::Mid>(x); });
}

StatusCode ownVmErf_32f_A24(const float* src, float* dst, int32_t len)
{
    return ownVmRealKernel<float, 4, VmPlan{.block = 32, .fill = 0.75}>(
        src, dst, len, nullptr, [](auto x) __attribute__((always_inline)) { return ownVmErfLane_32f<VmErfAcc::High>(x); });
}

StatusCode ownVmErf_32f_A11(const float* src, float* dst, int32_t len)
{
    return ownVmRealKernel<float, 4, VmPlan{.block = 32, .fill = 0.75}>(
        src, dst, len, nullptr, [](auto x) __attribute__((always_inline)) { return ownVmErfLane_32f<VmErfAcc::Fast>(x); });
}

constexpr VmFunctionRecord<VmKernel1<float>> ownVmRecordErf_32f{
    {ownVmErf_32f_A21, ownVmErf_32f_A24, ownVmErf_32f_A11}, {1.755f, 2.009f, 0.409f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsErf_32f_A21(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordErf_32f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsErf_32f_A24(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordErf_32f.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsErf_32f_A11(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordErf_32f.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
