// Fractional parts (Frac) and the split into integral and fractional parts
// (Modf). The fraction is x - trunc(x), exact, with the sign of x also when
// it is zero; infinities give a zero of their sign, NaNs the quiet NaN x + x.
#include "zylvmath.h"

#include "vmath/arith/arith.h"
#include "vmath/frame/fpbits.h"
#include "vmath/frame/driver.h"

#include <cmath>

namespace {

template <class F>
inline F ownVmFracLane(F x)
{
    const F t = ownVmTrunc(x);
    return ownVmCopySign(x - t, x);
}

// Integral part and fraction of one double from its bit pattern.
inline void ownVmModfBits(double x, double* integral, double* fraction)
{
    static constexpr double kSignedZero[2] = {0.0, -0.0};
    const uint64_t bits = ownVmBits(x);
    // The sign and the low 32 bits are left out of hi, so the range tests below work on the
    // magnitude. Telling an infinity from a NaN then needs the low word as well, since a NaN may
    // have its only payload bits there.
    const uint32_t hi = uint32_t(bits >> 32) & 0x7FFFFFFFu;
    // Covers 1 <= |x| < 2^53; smaller magnitudes are all fraction, larger ones all integral.
    if (hi >= 0x3FF00000u && hi <= 0x433FFFFFu) {
        const int j = int(hi >> 20) - 1023; // 0 .. 52
        // With exponent j the low 52 - j mantissa bits lie below the binary point. For 2.5, j is 1
        // and the mask covers the low 51 bits; clearing them leaves 2.0 and the fraction 0.5. At j
        // = 52 the mask is empty.
        const uint64_t fractionBits = j <= 52 ? (uint64_t(1) << (52 - j)) - 1 : 0;
        // With no fractional bit set, x - t would be +0 even for a negative x, so that zero is
        // picked by the sign bit instead.
        if (bits & fractionBits) {
            const double t = ownVmDouble(bits & ~fractionBits);
            *integral = t;
            *fraction = x - t;
        } else {
            *integral = x;
            *fraction = kSignedZero[bits >> 63];
        }
    } else if (hi < 0x3FF00000u) {
        *integral = kSignedZero[bits >> 63];
        *fraction = x;
    } else if (hi < 0x7FF00000u || (hi == 0x7FF00000u && uint32_t(bits) == 0)) {
        *integral = x;
        *fraction = kSignedZero[bits >> 63];
    } else {
        *integral = x + x;
        *fraction = x + x;
    }
}

} // namespace

void ownVmFracSpecial_64f(double x, double* r)
{
    double integral;
    ownVmModfBits(x, &integral, r);
}

// Widening to double and narrowing back are exact.
void ownVmFracSpecial_32f(float x, float* r)
{
    double integral, fraction;
    ownVmModfBits(double(x), &integral, &fraction);
    *r = float(fraction);
}

void ownVmModfSpecial_64f(double x, double* integral, double* fraction)
{
    ownVmModfBits(x, integral, fraction);
}

// The lane is right for finite x, so only infinities and NaNs go to the routine, which reports
// StatusOk for them.
StatusCode ownVmFrac_32f(const float* src, float* dst, int32_t len)
{
    return ownVmMap1<32>(
        src, dst, len, nullptr, [](float x) { return ownVmFracLane(x); },
        [](float x, float) { return ownVmIsNonFinite(x); },
        [](const float* x, float* r) {
            ownVmFracSpecial_32f(*x, r);
            return StatusOk;
        });
}

StatusCode ownVmFrac_64f(const double* src, double* dst, int32_t len)
{
    return ownVmMap1<32>(
        src, dst, len, nullptr, [](double x) { return ownVmFracLane(x); },
        [](double x, double) { return ownVmIsNonFinite(x); },
        [](const double* x, double* r) {
            ownVmFracSpecial_64f(*x, r);
            return StatusOk;
        });
}

// Single precision repairs its non-finite lanes in the lane itself.
StatusCode ownVmModf_32f(const float* src, float* dst1, float* dst2, int32_t len)
{
    return ownVmMap1x2<32>(src, dst1, dst2, len, nullptr, [](float x, float& integral, float& fraction) {
        const float t = ownVmTrunc(x);
        const float f = ownVmCopySign(x - t, x);
        const float twice = x + x;
        const bool nan = ownVmIsNan(x), inf = ownVmIsInf(x);
        integral = ownVmSelect(nan, twice, t);
        // For an infinity f is NaN by now, so the inner select puts a zero of its sign there; the
        // outer one lets x + x win for a NaN. Hence no routine is passed, unlike in the
        // double-precision kernel.
        fraction = ownVmSelect(nan, twice, ownVmSelect(inf, ownVmCopySign(0.0f, x), f));
    });
}

// The lane leaves a NaN fraction for an infinity; the test sends that element to the routine,
// which writes both outputs anew.
StatusCode ownVmModf_64f(const double* src, double* dst1, double* dst2, int32_t len)
{
    return ownVmMap1x2<32>(
        src, dst1, dst2, len, nullptr,
        [](double x, double& integral, double& fraction) {
            integral = ownVmTrunc(x);
            fraction = ownVmCopySign(x - integral, x);
        },
        [](double x, double, double) { return ownVmIsNonFinite(x); },
        [](const double* x, double* integral, double* fraction) {
            ownVmModfSpecial_64f(*x, integral, fraction);
            return StatusOk;
        });
}

// The slots of each record below hold one and the same kernel, so the slot chosen by an entry
// point does not change the result.
constexpr VmFunctionRecord<VmKernel1<float>> ownVmRecordFrac_32f{
    {ownVmFrac_32f, ownVmFrac_32f, ownVmFrac_32f}, {0.268f, 0.268f, 0.268f}};
constexpr VmFunctionRecord<VmKernel1<double>> ownVmRecordFrac_64f{
    {ownVmFrac_64f, ownVmFrac_64f, ownVmFrac_64f}, {0.402f, 0.402f, 0.402f}};
constexpr VmFunctionRecord<VmKernel1x2<float>> ownVmRecordModf_32f{
    {ownVmModf_32f, ownVmModf_32f, ownVmModf_32f}, {0.402f, 0.402f, 0.402f}};
constexpr VmFunctionRecord<VmKernel1x2<double>> ownVmRecordModf_64f{
    {ownVmModf_64f, ownVmModf_64f, ownVmModf_64f}, {0.603f, 0.603f, 0.603f}};

extern "C" {

ZYLVMATH_API StatusCode zylsFrac_32f(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordFrac_32f.kernel[VmSlotHighest](pSrc, pDst, len);
}
ZYLVMATH_API StatusCode zylsFrac_64f(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordFrac_64f.kernel[VmSlotHighest](pSrc, pDst, len);
}
ZYLVMATH_API StatusCode zylsModf_32f(const float* pSrc, float* pDst1, float* pDst2, int32_t len)
{
    return ownVmRecordModf_32f.kernel[VmSlotHighest](pSrc, pDst1, pDst2, len);
}
ZYLVMATH_API StatusCode zylsModf_64f(const double* pSrc, double* pDst1, double* pDst2, int32_t len)
{
    return ownVmRecordModf_64f.kernel[VmSlotHighest](pSrc, pDst1, pDst2, len);
}

} // extern "C"
