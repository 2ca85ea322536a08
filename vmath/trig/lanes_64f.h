// Lane methods of the double-precision trigonometric kernels (see
// lanes_32f.h for the conventions).
#pragma once

#include "vmath/trig/lanes_32f.h"

inline uint64_t ownVmLo32(uint64_t v) { return v & 0xFFFFFFFFull; }

// c ? a : b by bit masks: a select the vectoriser keeps as one (a conditional
// on a floating-point comparison it would turn into a branch).
inline double ownVmSelectBits(bool c, double a, double b)
{
    const uint64_t m = uint64_t(0) - uint64_t(c);
    return ownVmDouble((ownVmBits(a) & m) | (ownVmBits(b) & ~m));
}
inline uint64_t ownVmHi32(uint64_t v) { return v >> 32; }

// ---- reduction of any double to a point of 512 per turn ------------------------------------

struct VmPoint64 {
    uint32_t j; // the point j mod 512
    double rHi; // remaining angle rHi + rLo
    double rLo;
};

// The 53-bit significand times the 192-bit window of 1/pi its exponent selects
// gives 128 bits of the turn fraction of x/(2 pi), which three doubles carry;
// the top is rounded to 1/512 of a turn and the rest scaled by 2 pi as a
// double-double. The sign of x goes into j and r. |x| <= 2^-20 comes back as it is.
inline VmPoint64 ownVmLargeArgReduce_64f(double x)
{
    const uint64_t X = ownVmBits(x);
    const uint64_t E = (X >> 52) & 0x7FF;
    const uint64_t s = X & 0x8000000000000000ull;
    const uint64_t mh = ((X >> 32) & 0xFFFFF) | 0x100000;
    const uint64_t ml = X & 0xFFFFFFFFull;
    const uint64_t W0 = VmInvPiWindowTable[E][0], W1 = VmInvPiWindowTable[E][1], W2 = VmInvPiWindowTable[E][2];
    const uint64_t a5 = W0 >> 32, a4 = W0 & 0xFFFFFFFFull, a3 = W1 >> 32, a2 = W1 & 0xFFFFFFFFull,
                   a1 = W2 >> 32, a0 = W2 & 0xFFFFFFFFull;
    const uint64_t a2ml = a2 * ml, a1ml = a1 * ml, a3ml = a3 * ml, a4ml = a4 * ml;
    const uint64_t d2acc = ownVmLo32(a2ml) + ownVmHi32(a1ml) + a1 * mh + ownVmHi32(a0 * mh);
    const uint64_t d3acc = a2 * mh + ownVmHi32(a2ml) + ownVmLo32(a3ml) + (d2acc >> 32);
    const uint64_t d4acc = a3 * mh + ownVmLo32(a4ml) + ownVmHi32(a3ml) + (d3acc >> 32);
    const uint64_t d5 = ownVmLo32(a4 * mh + a5 * ml + ownVmHi32(a4ml) + (d4acc >> 32));
    const uint64_t d2 = ownVmLo32(d2acc), d3 = ownVmLo32(d3acc), d4 = ownVmLo32(d4acc);
    const double U1 = ownVmDouble(s | 0x3FF0000000000000ull | (d5 << 20) | (d4 >> 12));
    const double U2 = ownVmDouble(s | 0x3CB0000000000000ull | ((d4 & 0xFFF) << 40) | (d3 << 8) | (d2 >> 24)) -
                      ownVmDouble(s | 0x3CB0000000000000ull);
    const double U3 = ownVmDouble(s | 0x3970000000000000ull | ((d2 & 0xFFFFFF) << 28)) -
                      ownVmDouble(s | 0x3970000000000000ull);
    const double Y = U1 + 13194139533312.0;
    const double N = Y - 13194139533312.0;
    const uint32_t j = uint32_t(ownVmBits(Y)) & 511u;
    const double F = U1 - N;
    const double S = F + U2;
    const double e = (F - S) + U2;
    const double L = e + U3;
    constexpr double Thi = ownVmConstD(0x401921FB54442D18ull), Tlo = ownVmConstD(0x3CB1A62633145C07ull);
    const double rHi = S * Thi;
    double rLo = std::fma(S, Thi, -rHi);
    rLo = std::fma(S, Tlo, rLo);
    rLo = std::fma(L, Thi, rLo);
    const bool small = ownVmAbsBits(x) <= 0x3EB0000000000000ull; // |x| <= 2^-20
    return {small ? 0u : j, small ? x : rHi, small ? 0.0 : rLo};
}

inline const VmPointRow& ownVmCosPoint(uint32_t j) { return VmCosPointTable[j & 511u]; }
// Row j of the sine table: the cosine's a quarter turn back.
inline const VmPointRow& ownVmSinPoint(uint32_t j) { return VmCosPointTable[(j + 384u) & 511u]; }

constexpr double kVmPointS1 = ownVmConstD(0xBFC5555555554448ull);
constexpr double kVmPointS2 = ownVmConstD(0x3F81110FABB3551Cull);
constexpr double kVmPointC2 = ownVmConstD(0x3FA5555555554CCFull);
constexpr double kVmPointC3 = ownVmConstD(0xBF56C16AB163B2D7ull);

// f(theta_j + rHi + rLo) = f cos r + f' sin r, the head f + f' r formed in two
// exact-product steps with their errors, the rest added as one tail.
inline double ownVmPointEval_64f(const VmPointRow& row, double rHi, double rLo)
{
    const double g0 = row.g0, g1 = row.g1, fh = row.fHi, fl = row.fLo, r = rHi;
    const double t1 = std::fma(g1, r, fh);
    const double A = std::fma(g0, r, t1);
    const double e1 = std::fma(g1, r, fh - t1);
    const double e2 = std::fma(g0, r, t1 - A);
    const double err = e2 + e1;
    const double g = g0 + g1;
    const double r2 = r * r;
    const double ps = (std::fma(kVmPointS2, r2, kVmPointS1) * r2) * r;
    const double u = std::fma(ps, g, err);
    const double pc = std::fma(std::fma(kVmPointC3, r2, kVmPointC2), r2, -0.5) * r2;
    const double v = std::fma(pc, fh, u);
    const double d = std::fma(-r, fh, g);
    const double w = std::fma(d, rLo, fl);
    return A + (v + w);
}

// The same terms summed from the low-part term up (the sine-and-cosine kernels).
inline double ownVmPointEvalSc_64f(const VmPointRow& row, double rHi, double rLo)
{
    const double g0 = row.g0, g1 = row.g1, fh = row.fHi, fl = row.fLo, r = rHi;
    const double g = g0 + g1;
    const double r2 = r * r;
    const double ps = (std::fma(kVmPointS2, r2, kVmPointS1) * r2) * r;
    const double pc = std::fma(std::fma(kVmPointC3, r2, kVmPointC2), r2, -0.5) * r2;
    const double d = std::fma(-r, fh, g);
    double w = std::fma(d, rLo, fl);
    w = std::fma(g, ps, w);
    const double t1 = std::fma(g1, r, fh);
    const double A = std::fma(g0, r, t1);
    const double e2 = std::fma(g0, r, t1 - A);
    const double e1 = std::fma(g1, r, fh - t1);
    w = w + e2;
    w = std::fma(pc, fh, w);
    return A + (e1 + w);
}

inline double ownVmLargeCos_64f(double x)
{
    const VmPoint64 p = ownVmLargeArgReduce_64f(x);
    return ownVmPointEval_64f(ownVmCosPoint(p.j), p.rHi, p.rLo);
}
inline double ownVmLargeSin_64f(double x)
{
    const VmPoint64 p = ownVmLargeArgReduce_64f(std::fabs(x));
    const double y = ownVmPointEval_64f(ownVmSinPoint(p.j), p.rHi, p.rLo);
    return ownVmXorSign(y, ownVmBits(x) & 0x8000000000000000ull);
}
inline void ownVmLargeSinCos_64f(double x, double& s, double& c)
{
    const VmPoint64 p = ownVmLargeArgReduce_64f(std::fabs(x));
    s = ownVmXorSign(ownVmPointEvalSc_64f(ownVmSinPoint(p.j), p.rHi, p.rLo), ownVmBits(x) & 0x8000000000000000ull);
    c = ownVmPointEvalSc_64f(ownVmSinPoint(p.j + 128u), p.rHi, p.rLo);
}

// ---- the main path by sixteenths of pi ------------------------------------------------------------

// x reduced by the nearest multiple k of pi/16 with the reduction error kept,
// sin and cos of (k mod 16) pi/16 with their low parts, two short polynomials
// and compensated sums: both results within about half a unit in the last place.
inline void ownVmPi16SinCos_64f(double x, double& Ys, double& Yc)
{
    constexpr double Q1 = ownVmConstD(0x3FC921FB54442D18ull), Q2 = ownVmConstD(0x3C61A62633000000ull),
                     Q3 = ownVmConstD(0x3A645C06E0E68948ull);
    const double t = std::fma(x, ownVmConstD(0x40145F306DC9C883ull), 6755399441055744.0);
    const double k = t - 6755399441055744.0;
    const uint64_t tb = ownVmBits(t);
    const uint32_t i = uint32_t(tb) & 15u;
    const uint64_t h = (tb >> 4) & 1u;
    const double y1 = std::fma(-k, Q1, x);
    const double y2 = std::fma(-k, Q2, y1);
    const double r = std::fma(-k, Q3, y2);
    const double rl = std::fma(-k, Q2, y1 - y2) - std::fma(k, Q3, r - y2);
    const double Si = VmSinPi16Table[i], Ci = VmCosPi16Table[i];
    const uint64_t low = VmPi16LowTable[i];
    const double Cl = ownVmDouble(low);
    const double Sl = ownVmDouble(low << 32);
    const double z = r * r;
    const double pc = std::fma(std::fma(std::fma(ownVmConstD(0x3EF9FFD7D9D749BCull), z, ownVmConstD(0xBF56C16C075D73F8ull)),
                                        z, ownVmConstD(0x3FA555555554E8D6ull)),
                               z, ownVmConstD(0xBFDFFFFFFFFFFFFCull));
    const double ps = std::fma(std::fma(std::fma(ownVmConstD(0x3EC71C97D22A73DDull), z, ownVmConstD(0xBF2A01A00ED01EDEull)),
                                        z, ownVmConstD(0x3F8111111110E99Dull)),
                               z, ownVmConstD(0xBFC5555555555555ull));
    const double hs = std::fma(Ci, r, Si);
    const double hc = std::fma(-Si, r, Ci);
    double es = std::fma(Ci, r, -(hs - Si));
    es = std::fma(Cl, r, es);
    double ec = std::fma(Si, r, -(Ci - hc));
    ec = std::fma(Sl, r, ec);
    const double ls = std::fma(rl, hc, Sl);
    const double ys = std::fma(Ci * r, ps, Si * pc);
    const double S = hs + std::fma(ys, z, es + ls);
    const double lc = std::fma(-rl, hs, Cl);
    const double yc = std::fma(-(Si * r), ps, Ci * pc);
    const double C = hc + std::fma(yc, z, lc - ec);
    const uint64_t flip = h << 63;
    Ys = ownVmSelectBits(ownVmIsZero(x), x, ownVmXorSign(S, flip));
    Yc = ownVmXorSign(C, flip);
}

// ---- cosine and sine, middle accuracy ------------------------------------------------------------

// cos x = (-1)^n sin((n + 1/2) pi - |x|), n = floor(|x|/pi) taken exactly (the
// floor of the exact product, as a fused multiply-add rounded toward zero
// would give it). Lanes with n above 2^23 - 2 are left to the large path.
struct VmCosA50 {
    double y;
    bool large;
};
inline VmCosA50 ownVmCosMain_64f_A50(double x)
{
    constexpr double INVPI = ownVmConstD(0x3FD45F306DC9C883ull);
    const double a = std::fabs(x);
    const double ph = a * INVPI;
    const double pl = std::fma(a, INVPI, -ph);
    double n = std::floor(ph);
    n = (n == ph && pl < 0) ? n - 1.0 : n;
    const double S = 4503599627370496.0 + n;
    const bool large = !(n <= 8388606.0);
    const double m = n + 0.5;
    double y = std::fma(m, ownVmConstD(0x400921FB54442D18ull), -a);
    y = std::fma(m, ownVmConstD(0x3CA1A62633145C06ull), y);
    const double r2 = y * y;
    y = std::fma(m, ownVmConstD(0x395C1CD129024E09ull), y);
    y = ownVmXorSign(y, ownVmBits(S) << 63);
    double p = ownVmConstD(0xBD69F0D60811AAC8ull);
    p = std::fma(p, r2, ownVmConstD(0x3DE60E6857A2F220ull));
    p = std::fma(p, r2, ownVmConstD(0xBE5AE63546002231ull));
    p = std::fma(p, r2, ownVmConstD(0x3EC71DE38030FEA0ull));
    p = std::fma(p, r2, ownVmConstD(0xBF2A01A019A5B87Bull));
    p = std::fma(p, r2, ownVmConstD(0x3F8111111110A4A8ull));
    p = std::fma(p, r2, ownVmConstD(0xBFC55555555554A7ull));
    const double res = std::fma(p, y * r2, y);
    return {ownVmSelectBits(ownVmAbsBits(x) < 0x3E40000000000000ull, 1.0, res), large};
}

inline double ownVmSinMain_64f_A50(double x)
{
    const double s = std::fma(x, ownVmConstD(0x3FD45F306DC9C883ull), 6755399441055744.0);
    const double n = s - 6755399441055744.0;
    double r = std::fma(-n, ownVmConstD(0x400921FB54442D18ull), x);
    r = std::fma(-n, ownVmConstD(0x3CA1A62633145C06ull), r);
    const double r2 = r * r;
    r = std::fma(-n, ownVmConstD(0x395C1CD129024E09ull), r);
    double p = std::fma(ownVmConstD(0xBD69F1517E9F65F0ull), r2, ownVmConstD(0x3DE60E6BEE01D83Eull));
    p = std::fma(p, r2, ownVmConstD(0xBE5AE6355AAA4A53ull));
    p = std::fma(p, r2, ownVmConstD(0x3EC71DE3806ADD1Aull));
    p = std::fma(p, r2, ownVmConstD(0xBF2A01A019A659DDull));
    p = std::fma(p, r2, ownVmConstD(0x3F8111111110A573ull));
    p = std::fma(p, r2, ownVmConstD(0xBFC55555555554A8ull));
    const double y = std::fma(r2 * r, p, r);
    uint64_t flip = ownVmBits(s) << 63;
    flip ^= ownVmIsZero(x) ? (ownVmBits(x) & 0x8000000000000000ull) : 0;
    return ownVmXorSign(y, flip);
}

// Both from one quotient: sin on r = |x| - N pi, cos on r' = r -+ pi/2.
inline double ownVmSinPoly15_64f(double u)
{
    const double z = u * u;
    double p = std::fma(ownVmConstD(0xBD69F0D60811AAC8ull), z, ownVmConstD(0x3DE60E6857A2F220ull));
    p = std::fma(p, z, ownVmConstD(0xBE5AE63546002231ull));
    p = std::fma(p, z, ownVmConstD(0x3EC71DE38030FEA0ull));
    p = std::fma(p, z, ownVmConstD(0xBF2A01A019A5B86Dull));
    p = std::fma(p, z, ownVmConstD(0x3F8111111110A4A6ull));
    p = std::fma(p, z, ownVmConstD(0xBFC55555555554A7ull));
    const double q = p * z;
    return std::fma(q, u, u);
}

inline void ownVmSinCosMain_64f_A50(double x, double& sOut, double& cOut)
{
    constexpr double PI1 = ownVmConstD(0x400921FB54442D18ull), PI2 = ownVmConstD(0x3CA1A62633145C06ull),
                     PI3 = ownVmConstD(0x395C1CD129024E09ull);
    const double a = std::fabs(x);
    const uint64_t sx = ownVmBits(x) & 0x8000000000000000ull;
    const double t = std::fma(a, ownVmConstD(0x3FD45F306DC9C883ull), 6755399441055744.0);
    const double N = t - 6755399441055744.0;
    const uint64_t par = ownVmBits(t) << 63;
    double r = std::fma(-N, PI1, a);
    r = std::fma(-N, PI2, r);
    const uint64_t sr = ownVmBits(r) & 0x8000000000000000ull;
    const double N2 = N + ownVmDouble(sr | 0x3FE0000000000000ull);
    double r2 = std::fma(-N2, PI1, a);
    r2 = std::fma(-N2, PI2, r2);
    r2 = std::fma(-N2, PI3, r2);
    r = std::fma(-N, PI3, r);
    sOut = ownVmXorSign(ownVmSinPoly15_64f(r), par ^ sx);
    const double c = ownVmXorSign(ownVmSinPoly15_64f(r2), 0x8000000000000000ull ^ par ^ sr);
    cOut = ownVmSelectBits(ownVmIsZero(x), 1.0, c);
}

// ---- the fastest level ---------------------------------------------------------------------------------

inline double ownVmSinPoly9_64f(double t)
{
    const double t2 = t * t;
    const double p = std::fma(std::fma(std::fma(ownVmConstD(0x3EC5D4567512BBD5ull), t2, ownVmConstD(0xBF29F67D9395D587ull)),
                                       t2, ownVmConstD(0x3F8110EA968A0185ull)),
                              t2, ownVmConstD(0xBFC55554AD3EAF1Full));
    return std::fma(t, p * t2, t);
}

inline void ownVmSinCosMain_64f_A26(double x, double& sOut, double& cOut)
{
    constexpr double P1 = ownVmConstD(0x400921FB54442D18ull), P2 = ownVmConstD(0x3CA1A62633145C06ull);
    const double a = std::fabs(x);
    const uint64_t sx = ownVmBits(x) & 0x8000000000000000ull;
    const double w = std::fma(a, ownVmConstD(0x3FD45F306DC9C883ull), 6755399441055744.0);
    const double n = w - 6755399441055744.0;
    const uint64_t par = ownVmBits(w) << 63;
    double r = std::fma(-n, P1, a);
    r = std::fma(-n, P2, r);
    sOut = ownVmXorSign(ownVmSinPoly9_64f(r), par ^ sx);
    const uint64_t sr = ownVmBits(r) & 0x8000000000000000ull;
    const double m = n + ownVmDouble(sr | 0x3FE0000000000000ull);
    double r2 = std::fma(-m, P1, a);
    r2 = std::fma(-m, P2, r2);
    const double c = ownVmXorSign(ownVmSinPoly9_64f(r2), 0x8000000000000000ull ^ par ^ sr);
    cOut = ownVmSelectBits(ownVmIsZero(x), 1.0, c);
}

inline double ownVmSinMain_64f_A26(double x)
{
    constexpr double P1 = ownVmConstD(0x400921FB54442D18ull), P2 = ownVmConstD(0x3CA1A62633145C06ull);
    const double a = std::fabs(x);
    const uint64_t sx = ownVmBits(x) & 0x8000000000000000ull;
    const double w = std::fma(a, ownVmConstD(0x3FD45F306DC9C883ull), 6755399441055744.0);
    const double n = w - 6755399441055744.0;
    double r = std::fma(-n, P1, a);
    r = std::fma(-n, P2, r);
    // The sign goes on the result, not on r: the same bits, except that a zero
    // keeps its sign (sin(-0) = -0).
    return ownVmXorSign(ownVmSinPoly9_64f(r), (ownVmBits(w) << 63) ^ sx);
}
