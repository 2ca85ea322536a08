// atanh of single-precision vectors: sign(x) ln(1 + t) / 2, t = 2|x| / (1 -
// |x|) formed without a division; below 2^-103 x itself. +-1 give signed
// infinities with StatusWarnSingularity, |x| > 1 the default NaN with
// StatusWarnDomain.
#include "zylvmath.h"

#include "vmath/ainvh/ainvh.h"
#include "vmath/ainvh/methods.h"

// NaNs pass (made quiet); +-1 are the poles; every other argument that gets
// here lies outside [-1, 1] and gives the default NaN (0 times +Inf).
StatusCode ownVmAtanhSpecial_32f(float x, float* r)
{
    if (ownVmIsNan(x)) {
        *r = x * x;
        return StatusOk;
    }
    if (ownVmAbsBits(x) == 0x3F800000u) {
        *r = ownVmCopySign(ownVmF(0x7F800000u), x);
        return StatusWarnSingularity;
    }
    *r = ownVmF(0xFFC00000u);
    return StatusWarnDomain;
}

StatusCode ownVmAtanh_32f_A21(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmRealKernel<float, 4, VmPlan{.block = 32, .fill = 0.75}>(
        src, dst, len, &kWord, [](auto x) __attribute__((always_inline)) { return ownVmAtanhLane_32f<VmAcc::Mid>(x); },
        [](auto x, auto) { return ownVmAtanhSpecialLane_32f(x); }, ownVmValueForm(ownVmAtanhSpecial_32f));
}

StatusCode ownVmAtanh_32f_A24(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmRealKernel<float, 4, VmPlan{.block = 32, .fill = 0.75}>(
        src, dst, len, &kWord, [](auto x) __attribute__((always_inline)) { return ownVmAtanhLane_32f<VmAcc::High>(x); },
        [](auto x, auto) { return ownVmAtanhSpecialLane_32f(x); }, ownVmValueForm(ownVmAtanhSpecial_32f));
}

StatusCode ownVmAtanh_32f_A11(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmRealKernel<float, 4, VmPlan{.block = 32, .fill = 0.75}>(
        src, dst, len, &kWord, [](auto x) __attribute__((always_inline)) { return ownVmAtanhLane_32f<VmAcc::Fast>(x); },
        [](auto x, auto) { return ownVmAtanhSpecialLane_32f(x); }, ownVmValueForm(ownVmAtanhSpecial_32f));
}

constexpr VmFunctionRecord<VmKernel1<float>> ownVmRecordAtanh_32f{
    {ownVmAtanh_32f_A21, ownVmAtanh_32f_A24, ownVmAtanh_32f_A11}, {1.650f, 1.948f, 1.353f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsAtanh_32f_A21(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordAtanh_32f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAtanh_32f_A24(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordAtanh_32f.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAtanh_32f_A11(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordAtanh_32f.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
