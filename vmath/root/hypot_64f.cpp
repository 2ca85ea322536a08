// Hypotenuse sqrt(a^2 + b^2) of two double-precision vectors.
//
// The vector path serves the sums of squares s whose upper word lies in
// [0x3BC00000, 0x44100000] (2^-67 up to just above 2^66): a start value y of
// 1/sqrt(s) with 24 significant bits (estimate.h), e = s y^2 - 1, and
// sqrt(s) = s y (1 + e)^(-1/2) with the series of degree 2 (A26) or 4 (A50)
// in e; A53 carries s as a head-and-tail pair, takes e against it and uses
// the series of degree 5. Other lanes go to ownVmHypotSpecial_64f (scaled
// head-and-tail arithmetic). Nothing warns.
#include "zylvmath.h"

#include "vmath/frame/fpbits.h"
#include "vmath/frame/driver.h"
#include "vmath/root/estimate.h"
#include "vmath/root/hypot_scaled.h"
#include "vmath/root/root.h"
#include "vmath/root/scalar.h"

#include <algorithm>
#include <cmath>

namespace {

// The upper word of s outside [0x3BC00000, 0x44100000] (negative NaNs
// included), tested on the whole pattern (64-bit lanes throughout vectorise).
inline bool ownVmHypotFlagSum_64f(double s)
{
    return ownVmBits(s) - 0x3BC0000000000000ull > 0x08500000FFFFFFFFull;
}

inline VmFlagged<double, int64_t> ownVmHypotFinish_64f(double s, double y, double P, double e)
{
    const double t = ((P * e) * y) * s;
    return {std::fma(y, s, t), ownVmHypotFlagSum_64f(s)};
}

inline VmFlagged<double, int64_t> ownVmHypotLane_64f_A50(double a, double b)
{
    const double s = std::fma(b, b, a * a);
    const double y = ownVmRsqrtEstimate_64f(s);
    const double e = std::fma(y * y, s, -1.0);
    double P = std::fma(0.2734375, e, -0.3125);
    P = std::fma(P, e, 0.375);
    P = std::fma(P, e, -0.5);
    return ownVmHypotFinish_64f(s, y, P, e);
}

inline VmFlagged<double, int64_t> ownVmHypotLane_64f_A26(double a, double b)
{
    const double s = std::fma(b, b, a * a);
    const double y = ownVmRsqrtEstimate_64f(s);
    const double e = std::fma(y * y, s, -1.0);
    const double P = std::fma(0.375, e, -0.5);
    return ownVmHypotFinish_64f(s, y, P, e);
}

struct VmHypotSum64 {
    double H;
    double L;
};

// a^2 + b^2 as H + L: the larger magnitude split at 6 fraction bits, the
// smaller one too when it lies within six binades of it.
inline VmHypotSum64 ownVmHypotSum_64f(double a, double b)
{
    const uint64_t ua = ownVmAbsBits(a), ub = ownVmAbsBits(b);
    const uint64_t ux = std::max(ua, ub), uy = std::min(ua, ub);
    const double X = ownVmDouble(ux), Y = ownVmDouble(uy);
    const double Xh = ownVmDouble(ux & 0xFFFFC00000000000ull);
    const double Xl = X - Xh;
    const int64_t apart = int64_t(ux >> 32) - int64_t(uy >> 32); // of the upper words
    const uint64_t keep = 0xFFFFC00000000000ull & -uint64_t(apart <= 0x00600000); // (a plain select does not vectorise)
    const double Yh = ownVmDouble(uy & keep);
    const double Yl = Y - Yh;
    double H = Xh * Xh;
    H = std::fma(Yh, Yh, H);
    double L = (X + Xh) * Xl;
    L = std::fma(Yl, Y, L);
    L = std::fma(Yl, Yh, L);
    return {H, L};
}

inline VmFlagged<double, int64_t> ownVmHypotLane_64f_A53(double a, double b)
{
    const VmHypotSum64 q = ownVmHypotSum_64f(a, b);
    const double s = q.H + q.L;
    const double y = ownVmRsqrtEstimate_64f(s);
    const double yy = y * y;
    double e = std::fma(q.H, yy, -1.0);
    e = std::fma(q.L, yy, e);
    double P = std::fma(-0.24609375, e, 0.2734375);
    P = std::fma(P, e, -0.3125);
    P = std::fma(P, e, 0.375);
    P = std::fma(P, e, -0.5);
    double t = ((P * e) * y) * s;
    t = std::fma(y, q.L, t);
    return {std::fma(y, q.H, t), ownVmHypotFlagSum_64f(s)};
}

} // namespace

void ownVmHypotSpecial_64f(const double* pa, const double* pb, double* r)
{
    const double a = *pa, b = *pb;
    const bool aOdd = ownVmIsNonFinite(a), bOdd = ownVmIsNonFinite(b);
    if (ownVmIsInf(a) || (aOdd && ownVmIsInf(b))) {
        *r = INFINITY;
    } else if (aOdd) {
        *r = ownVmQuiet(a);
    } else if (bOdd) {
        *r = ownVmIsInf(b) ? INFINITY : ownVmQuiet(b);
    } else if (a == 0.0 && b == 0.0) {
        *r = 0.0;
    } else {
        *r = ownVmHypotScaled_64f(std::fabs(a), std::fabs(b));
    }
}

namespace {

// The lanes the vector method cannot serve take the scaled procedure of the
// routine four at a time; the routine itself gets the infinities, NaNs and
// pairs of zeros. Nothing warns: the routine's result is the element's.
template <class Lane>
inline StatusCode ownVmHypotRun_64f(const double* a, const double* b, double* dst, int32_t len, Lane lane)
{
    return ownVmDrive2<VmPlan{.block = 32}>(a, b, dst, len, nullptr, ownVmLanes<int64_t>(lane),
                                             [](const double* x, const double* y, double* r) {
                                                 ownVmHypotSpecial_64f(x, y, r);
                                                 return StatusOk;
                                             },
                                             ownVmHypotScaledPath_64f());
}

} // namespace

StatusCode ownVmHypot_64f_A50(const double* a, const double* b, double* dst, int32_t len)
{
    return ownVmHypotRun_64f(a, b, dst, len, [](double x, double y) { return ownVmHypotLane_64f_A50(x, y); });
}

StatusCode ownVmHypot_64f_A53(const double* a, const double* b, double* dst, int32_t len)
{
    return ownVmHypotRun_64f(a, b, dst, len, [](double x, double y) { return ownVmHypotLane_64f_A53(x, y); });
}

StatusCode ownVmHypot_64f_A26(const double* a, const double* b, double* dst, int32_t len)
{
    return ownVmHypotRun_64f(a, b, dst, len, [](double x, double y) { return ownVmHypotLane_64f_A26(x, y); });
}

constexpr VmFunctionRecord<VmKernel2<double>> ownVmRecordHypot_64f{
    {ownVmHypot_64f_A50, ownVmHypot_64f_A53, ownVmHypot_64f_A26}, {1.291f, 1.917f, 1.101f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsHypot_64f_A50(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len)
{
    return ownVmRecordHypot_64f.kernel[VmSlotMiddle](pSrc1, pSrc2, pDst, len);
}

ZYLVMATH_API StatusCode zylsHypot_64f_A53(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len)
{
    return ownVmRecordHypot_64f.kernel[VmSlotHighest](pSrc1, pSrc2, pDst, len);
}

ZYLVMATH_API StatusCode zylsHypot_64f_A26(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len)
{
    return ownVmRecordHypot_64f.kernel[VmSlotFastest](pSrc1, pSrc2, pDst, len);
}

} // extern "C"
