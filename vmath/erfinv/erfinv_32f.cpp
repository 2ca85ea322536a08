// erfinv of single-precision vectors: x g(1 - |x|), g a polynomial in the
// position inside an eighth (A21, A24) or sixteenth (A11) of a binade of
// d = 1 - |x|; the highest slot takes 1 - |x| exactly and carries the
// leading terms in two pieces. |x| <= 2^-24, |x| >= 1 and NaNs go to the
// routine: +-1 give +-Inf (StatusWarnSingularity), |x| > 1 the NaN
// 0xFFC00000 (StatusWarnDomain), tiny x give x sqrt(pi)/2.
#include "zylvmath.h"

#include "vmath/erfinv/erfinv.h"
#include "vmath/erfinv/methods.h"

namespace {

template <VmInvAcc L>
StatusCode kernel(const float* src, float* dst, int32_t len, const int32_t* word)
{
    return ownVmRealKernel<float, 4, VmPlan{.block = 32, .fill = 0.75}>(
        src, dst, len, word, [](auto x) __attribute__((always_inline)) { return ownVmErfInvLane32<L>(x); },
        [](auto x, auto) { return ~ownVmErfInvRegular32(x); }, ownVmValueForm(ownVmErfInvSpecial_32f));
}

} // namespace

StatusCode ownVmErfInv_32f_A21(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return kernel<VmInvAcc::Mid>(src, dst, len, &kWord);
}

StatusCode ownVmErfInv_32f_A24(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return kernel<VmInvAcc::High>(src, dst, len, &kWord);
}

StatusCode ownVmErfInv_32f_A11(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return kernel<VmInvAcc::Fast>(src, dst, len, &kWord);
}

constexpr VmFunctionRecord<VmKernel1<float>> ownVmRecordErfInv_32f{
    {ownVmErfInv_32f_A21, ownVmErfInv_32f_A24, ownVmErfInv_32f_A11}, {1.127f, 2.822f, 0.777f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsErfInv_32f_A11(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordErfInv_32f.kernel[VmSlotFastest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsErfInv_32f_A21(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordErfInv_32f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsErfInv_32f_A24(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordErfInv_32f.kernel[VmSlotHighest](pSrc, pDst, len);
}

} // extern "C"

// NaNs quiet; +-1 give +-Inf, |x| > 1 (the infinities too) the NaN
// 0xFFC00000; 0 < |x| < 2^-24 give x sqrt(pi)/2 in double, rounded once
// (denormals neither flushed nor lost); x = 2^-24 keeps the kernel's result,
// entry 0 at that point.
StatusCode ownVmErfInvSpecial_32f(float x, float* r)
{
    const uint32_t a = ownVmAbsBits(x);
    if (a > 0x7F800000u) {
        *r = x + x;
        return StatusOk;
    }
    if (a == 0x3F800000u) {
        static constexpr float kSign[2] = {1.0f, -1.0f};
        volatile float zero = 0.0f; // the division by zero raises its flag
        *r = kSign[ownVmBits(x) >> 31] / zero;
        return StatusWarnSingularity;
    }
    if (a > 0x3F800000u) {
        volatile float zero = 0.0f;
        *r = zero * ownVmFloat(0x7F800000u); // +0 * +Inf: the default NaN 0xFFC00000
        return StatusWarnDomain;
    }
    if (a == 0) {
        *r = x;
        return StatusOk;
    }
    if (a < 0x33800000u)
        *r = float(double(x) * 0.886226925452758);
    return StatusOk;
}
