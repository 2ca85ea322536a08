// The normal quantile of double-precision vectors: (2p - 1) g(x) with
// x = 2 min(p, 1 - p) (exact), g as for erfcinv per quarter (sixteenth) of
// a binade of x, down to x = 2^-52. Everything outside
// 2^-53 (1 + 2^-20) <= p < 1 goes to the double-double routine
// (tail_64f.cpp).
#include "zylvmath.h"

#include "vmath/erfinv/erfinv.h"
#include "vmath/erfinv/methods.h"

namespace {

template <VmInvAcc L>
StatusCode kernel(const double* src, double* dst, int32_t len, const int32_t* word)
{
    return ownVmRealKernel<double, 4, VmPlan{.block = 32, .fill = 0.75}>(
        src, dst, len, word, [](auto x) __attribute__((always_inline)) { return ownVmCdfNormInvLane64<L>(x); },
        [](auto x, auto) { return ~ownVmCdfNormInvRegular64(x); }, ownVmCdfNormInvSpecial_64f);
}

} // namespace

StatusCode ownVmCdfNormInv_64f_A50(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return kernel<VmInvAcc::Mid>(src, dst, len, &kWord);
}

StatusCode ownVmCdfNormInv_64f_A53(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return kernel<VmInvAcc::High>(src, dst, len, &kWord);
}

StatusCode ownVmCdfNormInv_64f_A26(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return kernel<VmInvAcc::Fast>(src, dst, len, &kWord);
}

constexpr VmFunctionRecord<VmKernel1<double>> ownVmRecordCdfNormInv_64f{
    {ownVmCdfNormInv_64f_A50, ownVmCdfNormInv_64f_A53, ownVmCdfNormInv_64f_A26}, {4.967f, 6.766f, 3.925f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsCdfNormInv_64f_A26(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordCdfNormInv_64f.kernel[VmSlotFastest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsCdfNormInv_64f_A50(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordCdfNormInv_64f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsCdfNormInv_64f_A53(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordCdfNormInv_64f.kernel[VmSlotHighest](pSrc, pDst, len);
}

} // extern "C"
