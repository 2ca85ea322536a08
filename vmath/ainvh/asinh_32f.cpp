// asinh of single-precision vectors: sign(x) ln(1 + q), q = |x| + (sqrt(1 +
// x^2) - 1), a series below 2^-4; from 2^30 on ln(2|x|). The logarithms are
// those of acosh. No argument warns.
#include "zylvmath.h"

#include "vmath/ainvh/ainvh.h"
#include "vmath/ainvh/methods.h"

// Infinities give themselves, NaNs their quiet forms.
void ownVmAsinhSpecial_32f(float x, float* r)
{
    *r = ownVmIsNan(x) ? x * x : x;
}

// Middle slot. The special routine returns void, so it is handed over through ownVmResultOnly;
// acosh and atanh, whose single-precision routines return a status, use ownVmValueForm in the same
// place.
StatusCode ownVmAsinh_32f_A21(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    // The fill value 0.75 is an ordinary argument of asinh. The acosh kernels use 2.5 instead,
    // because 0.75 lies below their domain, which starts at 1.
    return ownVmRealKernel<float, 4, VmPlan{.block = 32, .fill = 0.75}>(
        src, dst, len, &kWord, [](auto x) __attribute__((always_inline)) { return ownVmAsinhLane_32f<VmAcc::Mid>(x); },
        [](auto x, auto) { return ownVmAsinhSpecialLane_32f(x); }, ownVmResultOnly(ownVmAsinhSpecial_32f));
}

// Highest slot: only the VmAcc argument differs from the middle one, so a change to the plan or
// the special handling has to be made in all three kernels.
StatusCode ownVmAsinh_32f_A24(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmRealKernel<float, 4, VmPlan{.block = 32, .fill = 0.75}>(
        src, dst, len, &kWord, [](auto x) __attribute__((always_inline)) { return ownVmAsinhLane_32f<VmAcc::High>(x); },
        [](auto x, auto) { return ownVmAsinhSpecialLane_32f(x); }, ownVmResultOnly(ownVmAsinhSpecial_32f));
}

StatusCode ownVmAsinh_32f_A11(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmRealKernel<float, 4, VmPlan{.block = 32, .fill = 0.75}>(
        src, dst, len, &kWord, [](auto x) __attribute__((always_inline)) { return ownVmAsinhLane_32f<VmAcc::Fast>(x); },
        [](auto x, auto) { return ownVmAsinhSpecialLane_32f(x); }, ownVmResultOnly(ownVmAsinhSpecial_32f));
}

// The order must be middle, highest, fastest, because the exports pick their kernel by the VmSlot
// index. Swapping two entries would still compile, as all have the same type, and would silently
// exchange accuracies. The numbers of the second list follow the same order.
constexpr VmFunctionRecord<VmKernel1<float>> ownVmRecordAsinh_32f{
    {ownVmAsinh_32f_A21, ownVmAsinh_32f_A24, ownVmAsinh_32f_A11}, {2.445f, 2.620f, 1.326f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

// The exports call through the record and hand back the kernel's status unchanged, so the table
// alone decides which kernel a public name runs.
ZYLVMATH_API StatusCode zylsAsinh_32f_A21(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordAsinh_32f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAsinh_32f_A24(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordAsinh_32f.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAsinh_32f_A11(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordAsinh_32f.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
