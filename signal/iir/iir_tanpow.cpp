// Scalar tangent and power of the IIR design (the pre-warped cutoff
// 4 tan(pi fc) and the Chebyshev gain 10^(-ripple/20)); defined for every
// double, about one unit in the last place.
#include "signal/fp/fpcontrol.h"
#include "signal/iir/iir_design.h"
#include "signal/scalar/scalar.h"
#include "vmath/pow/pow.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

#include "signal/iir/iir_tanpow_tables.inc"

inline double fromBits(uint64_t b)
{
    return std::bit_cast<double>(b);
}
inline uint64_t bitsOf(double x)
{
    return std::bit_cast<uint64_t>(x);
}

const double kInvPi = fromBits(0x3fd45f306dc9c883);
constexpr double kTanShifter = 52776558133248.0; // 3 * 2^44: unit 1/128
// pi in three parts; the middle part is short, so d * part is exact.
const double kPi1 = fromBits(0x400921fb54442d18);
const double kPi2 = fromBits(0x3ca1a62633000000);
const double kPi3 = fromBits(0x3aa45c06e0e68948);
constexpr double kExpShifter = 52776558134271.0; // 3 * 2^44 + 1023

struct Sum2 {
    double hi, lo;
};
// hi + lo == a + b exactly.
inline Sum2 twoSum(double a, double b)
{
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

} // namespace

double ownsTanScalar_64f(double x)
{
    const double a = std::fabs(x);
    if (a < 0x1p-29)
        return x;
    if (!(a < 0x1p17))
        return std::numeric_limits<double>::quiet_NaN();
    // a = d*pi + g, d = k/128; j = k mod 128 picks the row.
    const double b = std::fma(a, kInvPi, kTanShifter);
    const int j = int(bitsOf(b) & 127);
    const double d = b - kTanShifter;
    const double p = std::fma(-d, kPi1, a);
    const double m = d * kPi2;
    const double l = d * kPi3;
    const double r1 = p - m;
    const double g = r1 - l;
    const double gc = ((p - r1) - m) + ((r1 - g) - l);
    const double* L = kIirTanLead[j];
    const double* P = kIirTanPoly[j];
    const double g2 = g * g;
    double res;
    if (j < 32 || j >= 96) {
        // tan(o_j + g) = V + c1 g + g^2 (c2 + c3 g + ... + c9 g^7).
        const double q01 = std::fma(P[1], g, P[0]);
        const double q23 = std::fma(P[3], g, P[2]);
        const double q45 = std::fma(P[5], g, P[4]);
        const double q67 = std::fma(P[7], g, P[6]);
        const double q = std::fma(std::fma(std::fma(q67, g2, q45), g2, q23), g2, q01);
        const double p1 = L[2] * g;
        const double e1 = std::fma(L[2], g, -p1);
        const Sum2 s = twoSum(L[0], p1);
        const double tail = s.lo + e1 + L[1] + std::fma(L[3], g, L[2] * gc) + g2 * q;
        res = s.hi + tail;
    } else {
        // tan x = -cot(h), h = o_j + g: cot h = 1/h + R0 + R1 g + ... + R8 g^8.
        const Sum2 h = twoSum(L[2], g);
        const double hl = h.lo + (L[3] + gc);
        const double rh = 1.0 / h.hi;
        const double err = std::fma(-h.hi, rh, 1.0) - hl * rh;
        const double q01 = std::fma(P[1], g, P[0]);
        const double q23 = std::fma(P[3], g, P[2]);
        const double q45 = std::fma(P[5], g, P[4]);
        const double q67 = std::fma(P[7], g, P[6]);
        const double q = std::fma(std::fma(std::fma(q67, g2, q45), g2, q23), g2, q01);
        const Sum2 s = twoSum(rh, L[0]);
        const double tail = s.lo + std::fma(rh, err, L[1]) + std::fma(q, g, P[0] * gc);
        res = -(s.hi + tail);
    }
    // tan(-x) = -tan(x): the sign of x flips the sign of the result.
    return fromBits(bitsOf(res) ^ (bitsOf(x) & 0x8000000000000000ull));
}

double ownsTanAnyArg_64f(double x)
{
    // Below 12800 in magnitude: the top 16 bits without the sign are at most
    // those of 12288.0.
    if (((bitsOf(x) >> 48) & 0x7FFF) <= 0x40C8)
        return ownsTanScalar_64f(x);
    if (std::isfinite(x)) {
        double out[2];
        ownsTanCotExt_64f(x, out, 2);
        return out[0];
    }
    return x - x;
}

double ownsPowSpecial_64f(double x, double y)
{
    double r;
    (void)ownVmPowSpecial_64f(x, y, &r);
    return r;
}

double ownsPowScalar_64f(double x, double y)
{
    if (!(x >= 0x1p-1022 && x <= std::numeric_limits<double>::max()))
        return ownsPowSpecial_64f(x, y);
    // log2 x = e + log2(1/r_i) + log2(1 + u), u = m r_i - 1 (exact).
    const uint64_t bx = bitsOf(x);
    const int e = int(bx >> 52) - 1023;
    const int i = int((bx >> 45) & 127);
    const double mant = fromBits((bx & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull);
    const double* T = kIirPowLog[i];
    const double u = std::fma(mant, T[0], -1.0);
    const double lin = u * kIirInvLn2[0];
    const double linLo = std::fma(u, kIirInvLn2[0], -lin) + u * kIirInvLn2[1];
    const double u2 = u * u;
    const double* C = kIirLog2Poly;
    const double q = std::fma(std::fma(std::fma(std::fma(std::fma(std::fma(std::fma(C[7], u, C[6]), u, C[5]), u, C[4]),
                                                         u, C[3]),
                                                u, C[2]),
                                       u, C[1]),
                              u, C[0]);
    const Sum2 s1 = twoSum(double(e), T[2]);
    const Sum2 s2 = twoSum(s1.hi, lin);
    const double lo = s1.lo + s2.lo + T[3] + linLo + u2 * q;
    const Sum2 lg = twoSum(s2.hi, lo);

    // h = y log2 x under rounding to nearest with flush-to-zero, the
    // caller's flags kept.
    double h, hl;
    {
        const MxcsrGuard guard((ownsGetMxcsr() & 0x3F) | 0x9F80);
        h = y * lg.hi;
        hl = std::fma(y, lg.hi, -h) + y * lg.lo;
    }
    if (std::fabs(h) < 0x1p-56)
        return 1.0 + h;
    if (!(std::fabs(h) < 1024.0))
        return ownsPowSpecial_64f(x, y);

    // 2^h = 2^(k/128) 2^r, |r| <= 1/256.
    const double b = h + kExpShifter;
    const int64_t kb = int64_t(bitsOf(b) & 0x000FFFFFFFFFFFFFull) - (int64_t(1) << 51); // 1023*128 + k
    const double r = (h - (b - kExpShifter)) + hl;
    const double* E = kIirPowExp[kb & 127];
    const double* Q = kIirExp2Poly;
    const double pr = r * std::fma(std::fma(std::fma(std::fma(Q[4], r, Q[3]), r, Q[2]), r, Q[1]), r, Q[0]);
    const double v = E[0] + std::fma(E[0], pr, E[1]);
    const int64_t biased = kb >> 7; // 1023 + floor(k/128)
    if (biased >= 1 && biased <= 2046)
        return v * fromBits(uint64_t(biased) << 52);
    // Results next to the ends of the range: scale in two exact-or-once
    // rounded steps.
    if (biased < 1)
        return (v * fromBits(uint64_t(biased + 200) << 52)) * 0x1p-200;
    return (v * fromBits(uint64_t(biased - 1) << 52)) * 2.0;
}

double ownsPowStub_64f(double x, double y)
{
    return ownsPowScalar_64f(x, y);
}
