// Double-double helpers of the scalar complex logarithms: Dekker's split,
// the exact sums, and the quotient and product the arctangents use. All of
// them are exact (or correctly rounded where said) under round to nearest,
// which the kernel frame sets.
#pragma once

#include <cmath>

namespace vmlane {

struct DD {
    double hi;
    double lo;
};

// The high half (26 bits) of a, by Dekker's split.
inline double ownVmSplitHi(double a)
{
    const double t = a * 134217729.0;
    return t - (t - a);
}

inline DD ownVmSplit(double a)
{
    const double h = ownVmSplitHi(a);
    return {h, a - h};
}

// |a| >= |b| (or a zero): s + e == a + b exactly.
inline DD ownVmFast2Sum(double a, double b)
{
    const double s = a + b;
    return {s, b - (s - a)};
}

// Any p, q (Knuth): s + e == p + q exactly.
inline DD ownVmTwoSum2(double p, double q)
{
    const double s = p + q;
    const double d = p - s;
    return {s, (q + d) + (p - (s + d))};
}

// The quotient (nh + nl) / (dh + dl) as a double-double: a 26-bit reciprocal
// of the divisor's high half refined once, and products of halves.
inline DD ownVmDivDD(double nh, double nl, double dh, double dl)
{
    const double g = ownVmSplitHi(dh);
    const double dp = dl + (dh - g);
    const double rh = ownVmSplitHi(1.0 / g);
    const double eps = (1.0 - g * rh) - dp * rh;
    const double rl = ((1.0 + eps) * eps) * rh;
    const double a = ownVmSplitHi(nh);
    const double np = nl + (nh - a);
    const double ph = a * rh;
    const double pl = std::fma(np, rh, std::fma(a, rl, np * rl));
    return ownVmFast2Sum(ph, pl);
}

// (th + tl) (1 + w) for a double w.
inline DD ownVmMulOnePlus(double th, double tl, double w)
{
    const double a = ownVmSplitHi(th);
    const double c = tl + (th - a);
    const DD ws = ownVmSplit(w);
    const double ph = a * ws.hi;
    const double pl = std::fma(a, ws.lo, std::fma(c, ws.hi, c * ws.lo));
    const DD s = ownVmTwoSum2(a, ph);
    return {s.hi, pl + (c + s.lo)};
}

} // namespace vmlane
