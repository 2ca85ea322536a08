// Reciprocals 1/x. A zero gives the infinity of its sign and the warning
// StatusWarnSingularity (one callout per zero); infinities give zeros, NaNs
// stay NaN, overflow and denormal results are silent.
//
// Every slot is an IEEE division, correctly rounded. The mantissa/exponent
// split, reciprocal estimates and refinement steps that stand here on the
// 512-bit instruction set reach their bounds from a 14-bit estimate this
// machine lacks; its 12-bit single-precision estimate, tried in the fast
// slot, was slower than the division itself.
#include "zylvmath.h"

#include "vmath/arith/arith.h"
#include "vmath/frame/fpbits.h"
#include "vmath/frame/driver.h"

namespace {

// Every special element is recomputed by a scalar division; zeros warn.
template <class F>
inline StatusCode ownVmInvRepair(const F* x, F* r)
{
    *r = F(1) / *x;
    return ownVmIsZero(*x) ? StatusWarnSingularity : StatusOk;
}

} // namespace

StatusCode ownVmInv_32f_A21(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmMap1<32>(
        src, dst, len, &kWord, [](float x) { return 1.0f / x; }, [](float x, float) { return ownVmIsZero(x); },
        ownVmInvRepair<float>);
}

StatusCode ownVmInv_64f_A50(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmMap1<32>(
        src, dst, len, &kWord, [](double x) { return 1.0 / x; },
        [](double x, double) { return ownVmExpField(x) == 0; }, ownVmInvRepair<double>);
}

// The fast slots keep their own special tests (zeros and denormals, and in
// single precision magnitudes above 0x7E7FE800, about 8.5e37; in double
// precision |x| below 2^-1021 or from 2^1022 on, infinities and NaNs): those
// elements take the scalar division. The others divide too: on this machine
// the division is faster than the estimate-and-refine sequences it replaces,
// and exact.
StatusCode ownVmInv_32f_A11(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmMap1<32>(
        src, dst, len, &kWord, [](float x) { return 1.0f / x; },
        [](float x, float) { return int32_t((ownVmBits(x) + 0x7F800000u) & 0x7FFFFFFFu) > 0x7DFFE800; },
        ownVmInvRepair<float>);
}

StatusCode ownVmInv_64f_A26(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmMap1<32>(
        src, dst, len, &kWord, [](double x) { return 1.0 / x; },
        [](double x, double) { return int32_t((ownVmHi(x) & 0x7FFFFFFFu) - 0x80200000u) > int32_t(0xFFAFFFFFu); },
        ownVmInvRepair<double>);
}

constexpr VmFunctionRecord<VmKernel1<float>> ownVmRecordInv_32f{
    {ownVmInv_32f_A21, ownVmInv_32f_A21, ownVmInv_32f_A11}, {0.447f, 0.447f, 0.268f}};
constexpr VmFunctionRecord<VmKernel1<double>> ownVmRecordInv_64f{
    {ownVmInv_64f_A50, ownVmInv_64f_A50, ownVmInv_64f_A26}, {1.059f, 1.059f, 0.917f}};

extern "C" {

ZYLVMATH_API StatusCode zylsInv_32f_A21(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordInv_32f.kernel[VmSlotMiddle](pSrc, pDst, len);
}
ZYLVMATH_API StatusCode zylsInv_32f_A24(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordInv_32f.kernel[VmSlotHighest](pSrc, pDst, len);
}
ZYLVMATH_API StatusCode zylsInv_32f_A11(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordInv_32f.kernel[VmSlotFastest](pSrc, pDst, len);
}
ZYLVMATH_API StatusCode zylsInv_64f_A50(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordInv_64f.kernel[VmSlotMiddle](pSrc, pDst, len);
}
ZYLVMATH_API StatusCode zylsInv_64f_A53(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordInv_64f.kernel[VmSlotHighest](pSrc, pDst, len);
}
ZYLVMATH_API StatusCode zylsInv_64f_A26(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordInv_64f.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
