// Reciprocals for the constant-exponent powers of exponent -1 (the fast
// single-precision kernel and the A50 double one): 1/x, a zero giving the
// infinity of its sign and StatusWarnSingularity; infinities give zeros,
// NaNs stay NaN, and overflowing or subnormal quotients are silent.
//
// Both are IEEE divisions, correctly rounded: the estimate-and-refine
// sequences of the 512-bit instruction set they stand for start from a
// 14-bit reciprocal estimate this machine lacks, and the division is
// exact, the same on every processor and faster here than the 12-bit
// estimate with its refinement.
#include "vmath/frame/driver.h"
#include "vmath/frame/fpbits.h"
#include "vmath/pow/pow.h"

namespace {

template <class F>
inline StatusCode ownVmPowxInvRepair(const F* x, F* r)
{
    *r = F(1) / *x;
    return ownVmIsZero(*x) ? StatusWarnSingularity : StatusOk;
}

} // namespace

StatusCode ownVmPowxInv_32f(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmMap1<32>(
        src, dst, len, &kWord, [](float x) { return 1.0f / x; }, [](float x, float) { return ownVmIsZero(x); },
        ownVmPowxInvRepair<float>);
}

StatusCode ownVmPowxInv_64f(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmMap1<32>(
        src, dst, len, &kWord, [](double x) { return 1.0 / x; },
        [](double x, double) { return ownVmExpField(x) == 0; }, ownVmPowxInvRepair<double>);
}
