// The scalar two-argument arctangent: the special elements of the two-argument
// arctangent and argument kernels, one at a time.
//
// NaNs propagate (the first parameter's NaN wins); infinities give the
// multiples of pi/4 with the sign of y; finite nonzero pairs (subnormals
// included) are computed in double-double arithmetic and rounded once: the
// quotient q = |y|/|x| is reduced either not at all (q < 1/8) or against the
// centre c_k of its half-binade, atan q = atan c_k + atan((q - c_k)/(1 + q c_k)),
// the reduced argument taken as a double-double quotient of operands scaled
// by a common power of two, and its arctangent by a short odd series.
//
// A subnormal x can leave q far above the last centre although the exponent
// fields differ by at most 53 (y = 2^-970, x = 2^-1074 gives q = 2^104): the
// index is then capped at the last row and the centre is that row's centre,
// not one taken from q, so that the identity above still holds and the
// result is the correctly rounded pi/2 for negative x as well.
#include "vmath/invtrig/invtrig.h"

#include "vmath/frame/fpbits.h"
#include "vmath/log/ddouble.h"
#include "vmath/invtrig/tables.h"

#include <cmath>
#include <cstdint>

using vmlane::DD;

namespace {

constexpr double kPi4 = 0x1.921fb54442d18p-1;       // 0x3FE921FB54442D18
constexpr double k3Pi4 = 0x1.2d97c7f3321d2p+1;      // 0x4002D97C7F3321D2
constexpr double kPi2Hi = 0x1.921fb54442d18p+0;     // 0x3FF921FB54442D18
constexpr double kPi2Lo = 0x1.1a62633145c07p-54;    // 0x3C91A62633145C07
constexpr double kPiHi = 0x1.921fb54442d18p+1;      // 0x400921FB54442D18
constexpr double kPiLo = 0x1.1a62633145c07p-53;     // 0x3CA1A62633145C07

// atan T ~ T + T (c1 s + ... + c7 s^7), s = T^2.
constexpr double kC[7] = {-0x1.5555555555555p-2, 0x1.99999999991bbp-3, -0x1.2492492382a27p-3, 0x1.c71c6f9b157d3p-4,
                          -0x1.745be69cca475p-4, 0x1.3ab7c1048afd1p-4, -0x1.029bd34239994p-4};

inline double ownVmAtanSeries(double s)
{
    double p = kC[6];
    for (int i = 5; i >= 0; --i)
        p = std::fma(p, s, kC[i]);
    return s * p;
}

// The arctangent block: T + T w as a double-double, T = (th, tl).
inline DD ownVmAtanBlock(const DD& t, double s)
{
    return vmlane::ownVmMulOnePlus(t.hi, t.lo, ownVmAtanSeries(s));
}

// Centre of row k: 2^(floor(k/2) - 3) times 1.25 (even k) or 1.75 (odd k).
inline double ownVmAtanCentre(int k)
{
    const uint64_t frac = (k & 1) ? 0x000C000000000000ull : 0x0004000000000000ull;
    return ownVmDouble((uint64_t(k >> 1) + 1020) << 52 | frac);
}

// |atan2(y, x)| for finite nonzero y and x as the pair (R, rest): the result
// is R + rest rounded once. Pairs whose exponent fields are far apart return
// an exact or single-rounded value in R and a zero rest.
DD ownVmAtan2Magnitude(double y, double x)
{
    const int ey = ownVmExpField(y), ex = ownVmExpField(x);
    const int d = ey - ex;
    const double a = std::fabs(y), b = std::fabs(x);
    const bool negative = std::signbit(x);
    if (d < -53)
        return {negative ? kPiHi : a / b, 0.0};
    if (d > 53) {
        if (d > 73)
            return {kPi2Hi, 0.0};
        return {(kPi2Lo - x / a) + kPi2Hi, 0.0};
    }
    const double q = a / b;
    // A common power of two brings y into [1, 2) (or the subnormal and the
    // top binades far enough in); the ratio stays exact.
    double S, Y;
    if (ey == 0) {
        S = 0x1p1022;
        Y = a * S;
    } else if (ey == 0x7FE) {
        S = 0x1p-1022;
        Y = a * S;
    } else {
        S = ownVmDouble(uint64_t(0x7FE - ey) << 52); // 2^(1023 - ey)
        Y = ownVmDouble((ownVmBits(a) & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull);
    }
    const double X = b * S;
    DD A;
    if (q < 0.125) {
        const DD t = vmlane::ownVmDivDD(Y, 0.0, X, 0.0);
        A = ownVmAtanBlock(t, q * q);
    } else {
        int k = int((ownVmHi(q) - 0x3FC00000u) >> 19);
        if (k > 113)
            k = 113;
        const double c = ownVmAtanCentre(k);
        const DD xs = vmlane::ownVmSplit(X), ys = vmlane::ownVmSplit(Y);
        const DD m = vmlane::ownVmFast2Sum(-c * xs.hi, -c * xs.lo);
        const DD n = vmlane::ownVmTwoSum2(Y, m.hi);
        const DD g = vmlane::ownVmFast2Sum(c * ys.hi, c * ys.lo);
        const DD e = vmlane::ownVmTwoSum2(X, g.hi);
        const DD t = vmlane::ownVmDivDD(n.hi, m.lo + n.lo, e.hi, g.lo + e.lo);
        const DD B = ownVmAtanBlock(t, t.hi * t.hi);
        const DD h = vmlane::ownVmTwoSum2(B.hi, AtanCentreTable[k][0]);
        A = {h.hi, (B.lo + h.lo) + AtanCentreTable[k][1]};
    }
    if (negative) {
        const DD r = vmlane::ownVmTwoSum2(kPiHi, -A.hi);
        return {r.hi, kPiLo + (-A.lo + r.lo)};
    }
    return A;
}

// The multiples of pi/4 of the pairs with an infinity (or a zero, which the
// kernels finish themselves), and the pairs that are finite and nonzero, as
// the pair (R, rest) without the sign of y.
DD ownVmAtan2NotNan(double y, double x)
{
    const bool negative = std::signbit(x);
    if (ownVmIsInf(y)) {
        if (!ownVmIsInf(x))
            return {kPi2Hi, 0.0};
        return {negative ? k3Pi4 : kPi4, 0.0};
    }
    if (ownVmIsInf(x) || ownVmIsZero(y))
        return {negative ? kPiHi : 0.0, 0.0};
    if (ownVmIsZero(x))
        return {kPi2Hi, 0.0};
    return ownVmAtan2Magnitude(y, x);
}

inline double ownVmAtan2Double(double y, double x)
{
    const DD r = ownVmAtan2NotNan(y, x);
    return ownVmCopySign(r.hi + r.lo, y);
}

// R + rest rounded once to single precision: where rounding to double lands
// exactly half-way between two floats, the rest says on which side the value
// lies. Every value here is zero or a normal float's magnitude.
inline float ownVmAtan2Float(double y, double x)
{
    const DD r = ownVmAtan2NotNan(y, x);
    double s = r.hi + r.lo;
    const double err = r.lo - (s - r.hi);
    const uint64_t b = ownVmBits(s);
    if (err != 0.0 && (b & 0x1FFFFFFFull) == 0x10000000ull)
        s = ownVmDouble(err > 0.0 ? b + 1 : b - 1);
    return ownVmCopySign(float(s), float(y));
}

} // namespace

void ownVmAtan2Special_64f(double y, double x, double* result)
{
    *result = (ownVmIsNan(y) || ownVmIsNan(x)) ? ownVmAddFirstNan(y, x) : ownVmAtan2Double(y, x);
}

void ownVmArgSpecial_64fc_A50(double x, double y, double* result)
{
    *result = (ownVmIsNan(y) || ownVmIsNan(x)) ? ownVmAddFirstNan(x, y) : ownVmAtan2Double(y, x);
}

void ownVmAtan2Special_32f(float y, float x, float* result)
{
    *result = (ownVmIsNan(y) || ownVmIsNan(x)) ? ownVmAddFirstNan(y, x) : ownVmAtan2Float(y, x);
}

void ownVmArgSpecial_32fc_A21(float x, float y, float* result)
{
    *result = (ownVmIsNan(y) || ownVmIsNan(x)) ? ownVmAddFirstNan(x, y) : ownVmAtan2Float(y, x);
}
