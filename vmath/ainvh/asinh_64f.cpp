// asinh of double-precision vectors: sign(x) ln(1 + q), q = |x| + (sqrt(1 +
// x^2) - 1), a series up to 2^-9; from 2^30 on ln(2|x|); the logarithm is
// the table stage of atanh. Infinities and NaNs are given their results in
// the lanes themselves; no argument warns.
#include "zylvmath.h"

#include "vmath/ainvh/ainvh.h"
#include "vmath/ainvh/methods.h"

StatusCode ownVmAsinh_64f_A50(const double* src, double* dst, int32_t len)
{
    return ownVmRealKernel<double, 4, VmPlan{.block = 32, .fill = 0.75}>(
        src, dst, len, nullptr, [](auto x) __attribute__((always_inline)) { return ownVmAsinhLane_64f<VmAcc::Mid>(x); });
}

StatusCode ownVmAsinh_64f_A53(const double* src, double* dst, int32_t len)
{
    return ownVmRealKernel<double, 4, VmPlan{.block = 32, .fill = 0.75}>(
        src, dst, len, nullptr, [](auto x) __attribute__((always_inline)) { return ownVmAsinhLane_64f<VmAcc::High>(x); });
}

StatusCode ownVmAsinh_64f_A26(const double* src, double* dst, int32_t len)
{
    return ownVmRealKernel<double, 4, VmPlan{.block = 32, .fill = 0.75}>(
        src, dst, len, nullptr, [](auto x) __attribute__((always_inline)) { return ownVmAsinhLane_64f<VmAcc::Fast>(x); });
}

constexpr VmFunctionRecord<VmKernel1<double>> ownVmRecordAsinh_64f{
    {ownVmAsinh_64f_A50, ownVmAsinh_64f_A53, ownVmAsinh_64f_A26}, {4.631f, 4.937f, 2.866f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsAsinh_64f_A50(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordAsinh_64f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAsinh_64f_A53(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordAsinh_64f.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAsinh_64f_A26(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordAsinh_64f.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
