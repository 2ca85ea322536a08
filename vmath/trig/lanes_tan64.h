// Lane methods of the double-precision tangent: the reduction of any double
// to a node j*pi/256 of the half turn, the node table's evaluation in double
// and in double-double arithmetic, and the main paths. Quotients and pole
// reciprocals use a correctly rounded division as their estimate, at least
// as accurate as a refined 14-bit estimate.
#pragma once

#include "vmath/trig/lanes_64f.h"

// Computes tan x in double along two routes. Two of the main paths subtract quarter turns and take
// a quotient of polynomials in the remainder; the third main path and the large-argument ones
// subtract multiples of pi/256 and expand tan about one of 256 tabulated nodes. The integer
// reduction hands its result on as a node index with a remainder in radians split in two, high
// part first. The plain evaluator takes that remainder as one double, while the double-double one
// needs both parts and carries each rounding error to a final sum.
struct VmTanNode {
    uint32_t j;
    double rHi;
    double rLo;
};

// x (or |x|) modulo pi to a node j pi/256 plus a double-double remainder.
inline VmTanNode ownVmTanReduceLarge_64f(double x, bool keepSign)
{
    const uint64_t b = keepSign ? ownVmBits(x) : ownVmAbsBits(x);
    const uint64_t s = b & 0x8000000000000000ull;
    const uint64_t e = (b >> 52) & 0x7FF;
    const uint64_t m = (b & 0xFFFFFFFFFFFFFull) | 0x10000000000000ull;
    // The row chosen by the exponent is a window of a long constant, so the product with the
    // 53-bit m is a fixed-point count of full turns of 2 pi.
    const uint64_t w0 = vmTanReductionBits_64f[e][0], w1 = vmTanReductionBits_64f[e][1],
                   w2 = vmTanReductionBits_64f[e][2];
    const uint64_t mh = m >> 32, ml = m & 0xFFFFFFFFull;
    const uint64_t a0 = w0 >> 32, a1 = w0 & 0xFFFFFFFFull, a2 = w1 >> 32, a3 = w1 & 0xFFFFFFFFull, a4 = w2 >> 32,
                   a5 = w2 & 0xFFFFFFFFull;
    const uint64_t mla1 = ml * a1, mla2 = ml * a2, mla3 = ml * a3, mla4 = ml * a4;
    const uint64_t S3 = ownVmLo32(mla3) + mh * a4 + ownVmHi32(mla4) + ownVmHi32(mh * a5);
    const uint64_t S2 = ownVmHi32(mla3) + mh * a3 + ownVmLo32(mla2) + (S3 >> 32);
    const uint64_t S1 = ownVmLo32(mla1) + mh * a2 + ownVmHi32(mla2) + (S2 >> 32);
    // T holds the top 64 bits of the fraction of a turn. Bits above it are whole turns, so mh * a0
    // is left out and the wraparound is harmless.
    const uint64_t T = S1 + (ownVmLo32(ownVmHi32(mla1) + ml * a0 + mh * a1) << 32);
    const double u = ownVmDouble(s | 0x3FF0000000000000ull | (T >> 12));
    const uint64_t F2 = ((T & 0xFFF) << 40) | (ownVmLo32(S2) << 8) | ((S3 >> 24) & 0xFF);
    // F2 continues T with the next 52 bits. Packing them under exponent -52 and subtracting the
    // bare power of two normalises them exactly, giving F2 * 2^-104.
    const double t2 = ownVmDouble(s | 0x3CB0000000000000ull | F2) - ownVmDouble(s | 0x3CB0000000000000ull);
    const uint64_t F3 = S3 & 0xFFFFFF;
    const double t3 = ownVmDouble(s | 0x3970000000000000ull | (F3 << 28)) - ownVmDouble(s | 0x3970000000000000ull);
    // The constant is 1.5 * 2^43, where doubles are 2^-9 apart, so the sum rounds u to 1/512 turn,
    // which is pi/256. A fraction of 0.25 gives 128, the node at pi/2. Keeping 8 bits drops
    // multiples of pi, and a negative u yields the index modulo 256.
    const double v = u + 13194139533312.0;
    const uint32_t j = uint32_t(ownVmBits(v)) & 255u;
    const double rem = u - (v - 13194139533312.0);
    const double hi = rem + t2;
    // Exact, because rem is either zero or at least 2^-52, and t2 is smaller than that.
    double lo = t2 + (rem - hi);
    lo = lo + t3;
    constexpr double Thi = ownVmConstD(0x401921FB54442D18ull), Tlo = ownVmConstD(0x3CB1A62633145C07ull);
    const double rHi = hi * Thi;
    double rLo = std::fma(Thi, hi, -rHi);
    rLo = std::fma(Tlo, hi, rLo);
    rLo = std::fma(Thi, lo, rLo);
    return {j, rHi, rLo};
}

// With r the offset from the node, tan is poleFlag / (poleDist - r) + value + (slopePow2 +
// slopeRest) * r + c2 * r^2 + ... + c7 * r^7. The field order must match the table's columns.
struct VmTanNodeRow {
    double poleDistHi, poleDistLo, poleFlag, valueHi, valueLo, slopePow2, slopeRest, c2, c3, c4, c5, c6, c7;
};

inline VmTanNodeRow ownVmTanNodeRow(uint32_t j)
{
    const double* t = vmTanNodeTable_64f[j & 255u];
    return {t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9], t[10], t[11], t[12]};
}

// Returns slopeRest + c2 * r + ... + c7 * r^6, grouped by powers of r^2 to shorten the dependency
// chain. The caller multiplies by r and adds the slopePow2 term itself.
inline double ownVmTanNodePoly(const VmTanNodeRow& w, double r)
{
    const double g1 = std::fma(w.c2, r, w.slopeRest);
    double g2 = std::fma(w.c4, r, w.c3);
    double g3 = std::fma(w.c6, r, w.c5);
    const double r2 = r * r;
    g3 = std::fma(r2, w.c7, g3);
    g2 = std::fma(g2, r2, g1);
    const double r4 = r2 * r2;
    return std::fma(r4, g3, g2);
}

inline double ownVmTanNodeEval_64f(uint32_t j, double r)
{
    const VmTanNodeRow w = ownVmTanNodeRow(j);
    const double d = w.poleDistHi - r;
    // The division runs whatever poleFlag holds, so d must not be zero: an infinite reciprocal
    // would turn the sum into NaN even with a zero flag.
    const double y0 = 1.0 / d;
    const double eps = std::fma(-d, y0, 1.0);
    const double t = std::fma(eps, eps, eps);
    const double h = std::fma(eps * eps, y0, y0);
    // Equals y0 * (1 + eps + eps^2 + eps^3 + eps^4), the series for 1/d around the estimate.
    const double inv = std::fma(t, h, y0);
    double acc = std::fma(w.slopePow2, r, w.valueHi);
    acc = std::fma(w.poleFlag, inv, acc);
    return std::fma(ownVmTanNodePoly(w, r), r, acc);
}

// Keeps 26 significant bits.
inline double ownVmCut26(double v)
{
    // Clearing 27 of the 52 stored bits leaves 25 and the implicit one, so a product of two cut
    // values fits in a double exactly.
    return ownVmDouble(ownVmBits(v) & 0xFFFFFFFFF8000000ull);
}

inline double ownVmTanNodeEvalDD_64f(uint32_t j, double rHi, double rLo)
{
    const VmTanNodeRow w = ownVmTanNodeRow(j);
    const double wHi = w.poleDistHi - rHi;
    const double w1 = ownVmCut26(wHi);
    // Recovers what the subtraction in wHi rounded away, then takes off rLo. Reassociating this
    // expression would cancel it to nothing but rLo.
    const double err = ((w.poleDistHi - wHi) - rHi) - rLo;
    const double w2 = err + ((wHi - w1) + w.poleDistLo);
    const double y = ownVmCut26(1.0 / w1);
    const double eps = std::fma(-w1, y, 1.0);
    const double inv = std::fma(eps, y, y) * std::fma(eps, eps, 1.0);
    const double delta = w2 * inv;
    // This is 1/(w1 + w2) - y: eps * inv corrects the cut reciprocal y, and delta^2 - delta
    // accounts for the divisor's tail w2.
    const double corr = std::fma(delta, delta, -(delta - eps)) * inv;
    const double s1 = std::fma(rHi, w.slopePow2, w.valueHi);
    double e1 = std::fma(w.slopePow2, rHi, w.valueHi - s1);
    e1 = std::fma(w.poleFlag, corr, e1);
    const double s2 = std::fma(w.poleFlag, y, s1);
    // Rounding error of s2, kept for the tail so that the large terms are rounded together only in
    // the last addition.
    const double e2 = std::fma(y, w.poleFlag, -s2) + s1;
    const double L1 = e1 + e2;
    const double L2 = std::fma(w.slopePow2 + w.slopeRest, rLo, L1);
    const double L3 = std::fma(rHi, ownVmTanNodePoly(w, rHi), w.valueLo + L2);
    return s2 + L3;
}

// tan |x| = N/D or -D/N by the parity of the quadrant; one correctly rounded
// division stands for the estimate-and-correction quotient.
inline double ownVmTanMain_64f_A50(double x)
{
    const double a = std::fabs(x);
    const uint64_t sx = ownVmBits(x) & 0x8000000000000000ull;
    // Adding 1.5 * 2^52 rounds a * 2/pi to an integer k whose parity is the lowest bit of t; this
    // needs a * 2/pi below 2^51. For x = 2 the product is 1.27, so k = 1, r = 0.429 and the result
    // is -D/N = -2.185.
    const double t = std::fma(a, ownVmConstD(0x3FE45F306DC9C883ull), 6755399441055744.0);
    const double k = t - 6755399441055744.0;
    const uint64_t odd = ownVmBits(t) & 1u;
    // pi/2 is subtracted in three parts, largest first, so that the cancellation in the first step
    // leaves room for the smaller ones to count.
    double r = std::fma(-k, ownVmConstD(0x3FF921FB54442D18ull), a);
    r = std::fma(-k, ownVmConstD(0x3C91A62633145C06ull), r);
    r = std::fma(-ownVmConstD(0x394C1CD129024E09ull), k, r);
    const double z = r * r;
    double w = std::fma(z, ownVmConstD(0xBEDF637DCE2A3800ull), ownVmConstD(0x3F66FC6FDCE5D301ull));
    w = std::fma(w, z, ownVmConstD(0xBFC06B97BE36D389ull));
    w = w * z;
    const double N = std::fma(w, r, r);
    const double D = std::fma(std::fma(std::fma(z, ownVmConstD(0xBF2B525B03BC92A6ull), ownVmConstD(0x3F97E7B68AC28A56ull)),
                                       z, ownVmConstD(0xBFDD8B213470BEEEull)),
                              z, 1.0);
    // One quotient of the selected operands (a select the vectoriser keeps,
    // where two conditional quotients would stop it).
    const double q = ownVmSelect(odd != 0, D, N) / ownVmSelect(odd != 0, N, D);
    // An odd quadrant flips the sign and so does a negative x. Working on |x| and restoring the
    // sign here also returns -0.0 for -0.0.
    return ownVmXorSign(q, (odd << 63) ^ sx);
}

inline double ownVmTanMain_64f_A26(double x)
{
    const double a = std::fabs(x);
    const uint64_t sx = ownVmBits(x) & 0x8000000000000000ull;
    const double t = std::fma(a, ownVmConstD(0x3FE45F306DC9C883ull), 6755399441055744.0);
    const double k = t - 6755399441055744.0;
    const uint64_t odd = ownVmBits(t) & 1u;
    double r = std::fma(-k, ownVmConstD(0x3FF921FB54442D18ull), a);
    r = std::fma(-ownVmConstD(0x3C91A62633145C06ull), k, r);
    const double z = r * r;
    // The leading coefficients of N and D are both about 1.156 rather than 1; the common scale
    // cancels in the quotient, so neither polynomial can be rescaled alone.
    const double N = std::fma(std::fma(ownVmConstD(0x3F545C936ED9193Aull), z, ownVmConstD(0xBFC079FF5BF6A4DFull)), z,
                              ownVmConstD(0x3FF27E949512AA02ull)) *
                     r;
    const double D = std::fma(std::fma(ownVmConstD(0x3F92E825CC67D220ull), z, ownVmConstD(0xBFE072E2E400EC37ull)), z,
                              ownVmConstD(0x3FF27E949510E8DEull));
    // One quotient of the selected operands (a select the vectoriser keeps,
    // where two conditional quotients would stop it).
    const double q = ownVmSelect(odd != 0, D, N) / ownVmSelect(odd != 0, N, D);
    return ownVmXorSign(q, (odd << 63) ^ sx);
}

inline double ownVmTanMain_64f_A53(double x)
{
    const double a = std::fabs(x);
    const uint64_t sx = ownVmBits(x) & 0x8000000000000000ull;
    constexpr double Q1 = ownVmConstD(0x3F8921FB54400000ull), Q2 = ownVmConstD(0x3D60B4611A600000ull),
                     Q3 = ownVmConstD(0x3B33198A2E037073ull);
    // The factor is 256/pi, so k counts steps of pi/256 and its low 8 bits name the node. For a =
    // 1 the product is 81.49, giving k = j = 81 and a remainder near 0.00598.
    const double t = std::fma(a, ownVmConstD(0x40545F306DC9C883ull), 6755399441055744.0);
    const double k = t - 6755399441055744.0;
    const uint32_t j = uint32_t(ownVmBits(t)) & 255u;
    const double t1 = std::fma(-k, Q1, a);
    const double t2 = std::fma(-k, Q2, t1);
    // Picks up the rounding error of t2; the third part of pi/256 then joins it, and the pair is
    // renormalised into rHi and rLo.
    double e2 = std::fma(-k, Q2, t1 - t2);
    e2 = std::fma(-Q3, k, e2);
    const double rHi = t2 + e2;
    const double rLo = e2 + (t2 - rHi);
    return ownVmXorSign(ownVmTanNodeEvalDD_64f(j, rHi, rLo), sx);
}

inline double ownVmTanLarge_64f(double x)
{
    // The sign goes through the reduction, so the node and remainder already belong to x and no
    // sign is applied afterwards.
    const VmTanNode n = ownVmTanReduceLarge_64f(x, true);
    return ownVmTanNodeEval_64f(n.j, n.rHi + n.rLo);
}

inline double ownVmTanLarge_64f_A53(double x)
{
    // Reduces |x| instead, so the sign of x has to be put back on the result.
    const VmTanNode n = ownVmTanReduceLarge_64f(x, false);
    return ownVmXorSign(ownVmTanNodeEvalDD_64f(n.j, n.rHi, n.rLo), ownVmBits(x) & 0x8000000000000000ull);
}

