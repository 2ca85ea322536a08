// The normal quantile of single-precision vectors: (2p - 1) g(y) with
// y = 2 min(p, 1 - p) (exact), g a polynomial per eighth (sixteenth) of a
// binade of y. p <= 2^-24, p >= 1, negative values and NaNs go to the
// routine: the far tail in double, 0 and 1 give -Inf and +Inf
// (StatusWarnSingularity), the rest of the outside the NaN 0xFFC00000
// (StatusWarnDomain).
#include "zylvmath.h"

#include "vmath/erfinv/erfinv.h"
#include "vmath/erfinv/methods.h"

namespace {

template <VmInvAcc L>
StatusCode kernel(const float* src, float* dst, int32_t len, const int32_t* word)
{
    return ownVmRealKernel<float, 4, VmPlan{.block = 32, .fill = 0.75}>(
        src, dst, len, word, [](auto x) __attribute__((always_inline)) { return ownVmCdfNormInvLane32<L>(x); },
        [](auto x, auto) { return ~ownVmCdfNormInvRegular32(x); }, ownVmCdfNormInvSpecial_32f);
}

} // namespace

StatusCode ownVmCdfNormInv_32f_A21(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return kernel<VmInvAcc::Mid>(src, dst, len, &kWord);
}

StatusCode ownVmCdfNormInv_32f_A24(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return kernel<VmInvAcc::High>(src, dst, len, &kWord);
}

StatusCode ownVmCdfNormInv_32f_A11(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return kernel<VmInvAcc::Fast>(src, dst, len, &kWord);
}

constexpr VmFunctionRecord<VmKernel1<float>> ownVmRecordCdfNormInv_32f{
    {ownVmCdfNormInv_32f_A21, ownVmCdfNormInv_32f_A24, ownVmCdfNormInv_32f_A11}, {2.103f, 3.007f, 1.02f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsCdfNormInv_32f_A11(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordCdfNormInv_32f.kernel[VmSlotFastest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsCdfNormInv_32f_A21(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordCdfNormInv_32f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsCdfNormInv_32f_A24(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordCdfNormInv_32f.kernel[VmSlotHighest](pSrc, pDst, len);
}

} // extern "C"

// NaNs quiet; the infinities and the rest of the outside the NaN 0xFFC00000;
// 0 and 1 the poles; the far tail 0 < p <= 2^-24 through erfcinv(2p).
StatusCode ownVmCdfNormInvSpecial_32f(const float* px, float* r)
{
    const float p = *px;
    volatile double zero = 0.0;
    if (ownVmIsNan(p)) {
        *r = p * p;
        return StatusOk;
    }
    if (ownVmIsInf(p)) {
        *r = float(zero / zero);
        return StatusWarnDomain;
    }
    if (ownVmIsZero(p) || p == 1.0f) {
        *r = float((2.0 * double(p) - 1.0) / zero);
        return StatusWarnSingularity;
    }
    if ((ownVmBits(p) >> 31) != 0 || p > 1.0f) {
        *r = float(zero / zero);
        return StatusWarnDomain;
    }
    *r = float(ownVmErfcInvFarTail_32f(2.0 * double(p), true));
    return StatusOk;
}
