// Principal square roots of double-precision complex vectors.
//
// A50 (also slot 2) evaluates R = sqrt((|z| + |a|)/2), I = |b|/(2R) in double
// precision after scaling both parts by a power of two chosen from their
// exponents (a part more than 2^62 times smaller is left out of the
// modulus), with the IEEE square root for the modulus, 1/sqrt(T) = y + c
// from a start value y (estimate.h) and a fitted cubic in the residual, R
// and I each taken from y and c in one fused step, and assembles w as the
// single-precision kernels do. Elements with a zero, denormal, infinite or
// NaN part go to ownVmSqrtSpecial_64fc, which gives the special values and
// computes the rest in x87 extended precision; the kernel runs that with
// the x87 unit in 64-bit precision, rounding to nearest, whatever the
// caller's control word.
//
// A53 computes every element by that extended-precision routine. (The
// platform's complex square root is up to 2 units in the last place off,
// measured against MPC; the routine's 64-bit significand keeps the result
// within about half a unit.)
#include "zylvmath.h"

#include "vmath/frame/fpbits.h"
#include "vmath/frame/driver.h"
#include "vmath/root/csqrt.h"
#include "vmath/root/estimate.h"
#include "vmath/root/root.h"
#include "vmath/root/scalar.h"

#include <cmath>
#include <optional>

namespace {

constexpr double kR0 = 0x1.8000004600000p-2; // 0.37500000407453626
constexpr double kR1 = 0x1.4000005e80013p-2; // 0.312500005500625

// A part that is +-0, denormal, infinite or NaN: exponent field 0 or 2047.
inline bool ownVmCsqrtOddPart_64f(double x)
{
    return ((ownVmBits(x) >> 52) & 0x7FF) - 1 > 2045;
}

// floor((E - 1023) / 2) from the exponent field.
inline int32_t ownVmCsqrtHalfExp_64f(double x)
{
    return int32_t((ownVmHi(x) & 0x7FF00000u) - 0x3FF00000u) >> 21;
}

inline double ownVmHighWord(uint32_t hi) { return ownVmDouble(uint64_t(hi) << 32); }

inline Zyl64fc ownVmSqrtLane_64fc_A50(Zyl64fc z)
{
    const double a = z.re, b = z.im;
    const double absA = ownVmDouble(ownVmAbsBits(a)), absB = ownVmDouble(ownVmAbsBits(b));
    const int32_t ka = ownVmCsqrtHalfExp_64f(a), kb = ownVmCsqrtHalfExp_64f(b);
    const int32_t delta = ka - kb;
    const int32_t k = delta < -31 ? kb : ka;
    const double Ap = delta < -31 ? 0.0 : absA;
    const double Bp = delta > 31 ? 0.0 : absB;
    const double down = ownVmHighWord(uint32_t(0x3FF00000 - k * 0x00200000)); // 2^(-2k)
    const double A = Ap * down, B = Bp * down;
    const double Q = std::fma(B, B, A * A);
    const double M = std::sqrt(Q);
    const double T = (M + A) * 0.5;
    const double y = ownVmRsqrtEstimate_64f(T);
    const double g = T * y;
    const double eps = std::fma(T, y, -g); // the rounding error of g
    double e = std::fma(-y, g, 1.0);
    e = std::fma(-y, eps, e); // 1 - T y^2, nearly exactly
    double p = std::fma(e, kR1, kR0);
    p = std::fma(p, e, 0.5);
    const double u = y * e;
    const double c = p * u; // 1/sqrt(T) = y + c
    const double up = ownVmHighWord(uint32_t(0x3FF00000 + k * 0x00100000));   // 2^k
    const double back = ownVmHighWord(uint32_t(0x3FF00000 - k * 0x00100000)); // 2^-k
    const double Tk = T * up;
    const double Bk = absB * (0.5 * back);
    const double R = std::fma(Tk, y, Tk * c);
    const double I = std::fma(Bk, y, Bk * c);
    return ownVmCsqrtAssemble<double, Zyl64fc>(a, b, R, I);
}

inline bool ownVmSqrtFlag_64fc_A50(Zyl64fc z)
{
    return ownVmCsqrtOddPart_64f(z.re) | ownVmCsqrtOddPart_64f(z.im);
}

inline double ownVmSqrtExtendedToDouble(long double x)
{
    long double r;
    ownVmSqrtExtended(&r, &x);
    return double(r);
}

} // namespace

// Runs with the x87 unit in 64-bit precision (the kernel sees to it).
void ownVmSqrtSpecial_64fc(const Zyl64fc* z, Zyl64fc* w)
{
    const double a = z->re, b = z->im;
    const auto root = [](double v, bool half) {
        const long double x = half ? (long double)v * 0.5L : (long double)v;
        return ownVmSqrtExtendedToDouble(x);
    };
    if (ownVmCsqrtSpecialValue(a, b, w, root))
        return;
    const long double la = a, lb = b;
    const long double aa = std::fabs(la), ab = std::fabs(lb);
    const long double Q = lb * lb + la * la;
    long double M, R;
    ownVmSqrtExtended(&M, &Q);
    const long double T = (M + aa) * 0.5L;
    ownVmSqrtExtended(&R, &T);
    const double Rd = double(R);
    const double Id = double((ab * 0.5L) / R);
    *w = ownVmCsqrtAssemble<double, Zyl64fc>(a, b, Rd, Id);
}

StatusCode ownVmSqrt_64fc_A50(const Zyl64fc* src, Zyl64fc* dst, int32_t len)
{
    if (const StatusCode s = ownVmCheck(len, src, dst))
        return s;
    VmEnvGuard<> env;
    // The x87 state is set once, at the first element that needs it.
    std::optional<VmX87Guard<VmX87Rule::ExtendedNearest>> x87;
    return ownVmRun<VmPlan{.block = 16}>(
        VmIo1<Zyl64fc, Zyl64fc>{src, dst}, len, nullptr,
        ownVmLanes<int64_t>([](Zyl64fc z) { return ownVmSqrtLane_64fc_A50(z); },
                            [](Zyl64fc z, Zyl64fc) { return ownVmSqrtFlag_64fc_A50(z); }),
        [&x87](const Zyl64fc* z, Zyl64fc* w) {
            if (!x87)
                x87.emplace();
            ownVmSqrtSpecial_64fc(z, w);
            return StatusOk;
        });
}

// One element at a time in x87 extended precision, the general formula of the
// special routine for every element.
StatusCode ownVmSqrt_64fc_A53(const Zyl64fc* src, Zyl64fc* dst, int32_t len)
{
    if (const StatusCode s = ownVmCheck(len, src, dst))
        return s;
    VmEnvGuard<> env;
    VmX87Guard<VmX87Rule::ExtendedNearest> x87;
    for (int64_t i = 0; i < len; ++i) {
        const Zyl64fc z = ownVmLoad(src, i);
        Zyl64fc w;
        ownVmSqrtSpecial_64fc(&z, &w);
        ownVmStore(dst, i, w);
    }
    return StatusOk;
}

constexpr VmFunctionRecord<VmKernel1<Zyl64fc>> ownVmRecordSqrt_64fc{
    {ownVmSqrt_64fc_A50, ownVmSqrt_64fc_A53, ownVmSqrt_64fc_A50}, {10.594f, 207.31f, 10.594f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsSqrt_64fc_A50(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordSqrt_64fc.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsSqrt_64fc_A53(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordSqrt_64fc.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsSqrt_64fc_A26(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordSqrt_64fc.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
