// erfinv of double-precision vectors. The middle and highest slots expand
// erfinv around the node at or below |x| of a grid of 64 (128) nodes a
// binade of |x| below 1/2 and of 1 - |x| above, down to 1 - 2^-53: seven
// Taylor terms in w = (|x| - node) e^(y0^2), their coefficients short
// polynomials in y0 (the highest slot carries y0 to 59 bits). The fastest
// slot is x g(1 - |x|), a cubic per sixteenth of a binade of 1 - |x|. The
// routine takes |x| >= 1 and NaNs (and, from the Taylor kernels, 0 < |x| <
// 2^-35, where it rounds x sqrt(pi)/2 once, denormal results included).
#include "zylvmath.h"

#include "vmath/erfinv/erfinv.h"
#include "vmath/erfinv/methods.h"

#include <cmath>

namespace {

template <VmInvAcc L>
StatusCode taylorKernel(const double* src, double* dst, int32_t len, const int32_t* word)
{
    return ownVmRealKernel<double, 4, VmPlan{.block = 32, .fill = 0.75}>(
        src, dst, len, word, [](auto x) __attribute__((always_inline)) { return ownVmErfInvLane64<L>(x); },
        [](auto x, auto) { return ownVmErfInvAside64(x); }, ownVmErfInvSpecial_64f);
}

} // namespace

// x sqrt(pi)/2 for 0 < |x| < 2^-35 with one rounding: scaled by 2^256, an
// exact leading product of 17 and 11 bits plus the correction; a denormal
// result is rounded once at 2^-1074 (2^-818 before the scaling) by adding
// 2^-766 and keeping the fraction bits.
static double erfInvTiny(double t)
{
    constexpr double K1 = 103079215105.0, K2 = -103079215104.0; // 1.5 2^36 + 1, -1.5 2^36
    constexpr double CH = 0.88623046875, CL = -3.543297241986351e-06;
    static constexpr double kOffset[2] = {0x1p-766, -0x1p-766};
    const double s = t * 0x1p256;
    const double sh = (s * K1) + (s * K2);
    const double sl = s - sh;
    const double rh = sh * CH;
    const double rl = sl * CH + s * CL;
    const double z = rh + rl;
    if (std::fabs(z) >= 0x1p-766)
        return z * 0x1p-256;
    const double T = kOffset[ownVmBits(t) >> 63];
    const double u = z + T;
    const double uh = (u * K1) + (u * K2);
    const double S = uh + (rl + (rh - (uh - T)));
    return ownVmDouble(ownVmBits(S) & 0x800FFFFFFFFFFFFFull);
}

// NaNs quiet; the infinities and |x| > 1 the NaN 0x7FF8000000000000 (this
// routine's own pattern, positive); +-1 give +-Inf; zeros themselves.
StatusCode ownVmErfInvSpecial_64f(const double* px, double* r)
{
    const double x = *px;
    const double t = 1.0 * x;
    const uint64_t a = ownVmAbsBits(x);
    if (a > 0x7FF0000000000000ull) {
        *r = t + t;
        return StatusOk;
    }
    if (a == 0x7FF0000000000000ull) {
        *r = ownVmDouble(0x7FF8000000000000ull);
        return StatusWarnDomain;
    }
    if (a == 0) {
        *r = x;
        return StatusOk;
    }
    if (a < 0x3DC0000000000000ull) {
        *r = erfInvTiny(t);
        return StatusOk;
    }
    if (a == 0x3FF0000000000000ull) {
        volatile double zero = 0.0;
        *r = t / zero;
        return StatusWarnSingularity;
    }
    *r = ownVmDouble(0x7FF8000000000000ull);
    return StatusWarnDomain;
}

StatusCode ownVmErfInv_64f_A50(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return taylorKernel<VmInvAcc::Mid>(src, dst, len, &kWord);
}

StatusCode ownVmErfInv_64f_A53(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return taylorKernel<VmInvAcc::High>(src, dst, len, &kWord);
}

// Only |x| >= 1 is set aside (an ordered comparison: NaNs go through the
// cubic, entry 0, and come back quiet).
StatusCode ownVmErfInv_64f_A26(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmRealKernel<double, 4, VmPlan{.block = 16, .fill = 0.75}>(
        src, dst, len, &kWord, [](auto x) __attribute__((always_inline)) { return ownVmErfInvLane64Fast(x); },
        [](auto x, auto) { return vge(vdouble(vbits(x) & 0x7FFFFFFFFFFFFFFFull), decltype(x)(1.0)); },
        ownVmErfInvSpecial_64f);
}

constexpr VmFunctionRecord<VmKernel1<double>> ownVmRecordErfInv_64f{
    {ownVmErfInv_64f_A50, ownVmErfInv_64f_A53, ownVmErfInv_64f_A26}, {5.218f, 6.117f, 4.546f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsErfInv_64f_A26(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordErfInv_64f.kernel[VmSlotFastest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsErfInv_64f_A50(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordErfInv_64f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsErfInv_64f_A53(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordErfInv_64f.kernel[VmSlotHighest](pSrc, pDst, len);
}

} // extern "C"
