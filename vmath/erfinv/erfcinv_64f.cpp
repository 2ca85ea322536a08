// erfcinv of double-precision vectors: (x - 1) g(v), v = x below 1 and
// 2 - x (exact) above, g a polynomial of degree 11 (A50) or 14 (A53, leading
// term and product in two pieces) per quarter of a binade of v, or a cubic
// per sixteenth (A26), down to v = 2^-53. Everything outside
// 2^-53 (1 + 2^-20) <= x < 2 goes to the double-double routine
// (tail_64f.cpp).
#include "zylvmath.h"

#include "vmath/erfinv/erfinv.h"
#include "vmath/erfinv/methods.h"

namespace {

template <VmInvAcc L>
StatusCode kernel(const double* src, double* dst, int32_t len, const int32_t* word)
{
    return ownVmRealKernel<double, 4, VmPlan{.block = 32, .fill = 0.75}>(
        src, dst, len, word, [](auto x) __attribute__((always_inline)) { return ownVmErfcInvLane64<L>(x); },
        [](auto x, auto) { return ~ownVmErfcInvRegular64(x); }, ownVmErfcInvSpecial_64f);
}

} // namespace

StatusCode ownVmErfcInv_64f_A50(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return kernel<VmInvAcc::Mid>(src, dst, len, &kWord);
}

StatusCode ownVmErfcInv_64f_A53(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return kernel<VmInvAcc::High>(src, dst, len, &kWord);
}

StatusCode ownVmErfcInv_64f_A26(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return kernel<VmInvAcc::Fast>(src, dst, len, &kWord);
}

constexpr VmFunctionRecord<VmKernel1<double>> ownVmRecordErfcInv_64f{
    {ownVmErfcInv_64f_A50, ownVmErfcInv_64f_A53, ownVmErfcInv_64f_A26}, {4.619f, 6.31f, 3.89f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsErfcInv_64f_A26(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordErfcInv_64f.kernel[VmSlotFastest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsErfcInv_64f_A50(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordErfcInv_64f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsErfcInv_64f_A53(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordErfcInv_64f.kernel[VmSlotHighest](pSrc, pDst, len);
}

} // extern "C"
