// Lane methods of the single-precision trigonometric kernels: scalar code for
// one element that the block loops vectorise. Every operation rounds to
// nearest (the kernel frame guarantees it); fused multiply-adds are written
// out where the method fuses, nowhere else.
#pragma once

#include "vmath/frame/fpbits.h"
#include "vmath/trig/trig_tables.h"

#include <bit>
#include <cmath>
#include <cstdint>

constexpr float ownVmConstF(uint32_t b) { return std::bit_cast<float>(b); }
constexpr double ownVmConstD(uint64_t b) { return std::bit_cast<double>(b); }

inline float ownVmXorSign(float x, uint32_t signBit) { return ownVmFloat(ownVmBits(x) ^ signBit); }
inline double ownVmXorSign(double x, uint64_t signBit) { return ownVmDouble(ownVmBits(x) ^ signBit); }

// ---- reduction of any float to a point of 256 per turn ---------------------------------

struct VmTurnPoint {
    uint32_t k; // the point k mod 256
    float rHi;  // remaining angle in radians, rHi + rLo
    float rLo;
};

// x modulo 2*pi exactly: the 24-bit significand times the 96-bit window of 2/pi
// its exponent selects, in 16-bit limbs, gives the first 64 bits of the turn
// fraction; its top is rounded to 1/256 of a turn and the rest scaled by 2*pi
// as a float pair. |x| <= 2^-20 comes back unreduced.
inline VmTurnPoint ownVmLargeReduce_32f(float x)
{
    const uint32_t X = ownVmBits(x);
    const uint32_t sg = X & 0x80000000u;
    const uint32_t e = (X >> 23) & 0xFFu;
    const uint32_t w0 = VmTwoOverPiWindowTable[e][0];
    const uint32_t w1 = VmTwoOverPiWindowTable[e][1];
    const uint32_t w2 = VmTwoOverPiWindowTable[e][2];
    const uint32_t a0 = w0 >> 16, a1 = w0 & 0xFFFFu, a2 = w1 >> 16, a3 = w1 & 0xFFFFu, a4 = w2 >> 16,
                   a5 = w2 & 0xFFFFu;
    const uint32_t mh = 0x80u | ((X >> 16) & 0x7Fu);
    const uint32_t ml = X & 0xFFFFu;
    const uint32_t s32 = ((mh * a5) >> 16) + ((ml * a4) >> 16) + ((ml * a3) & 0xFFFFu) + mh * a4;
    const uint32_t s48 = (s32 >> 16) + ((ml * a2) & 0xFFFFu) + ((ml * a3) >> 16) + mh * a3;
    const uint32_t s64 = (s48 >> 16) + ((ml * a2) >> 16) + ((ml * a1) & 0xFFFFu) + mh * a2;
    const uint32_t F0 = ((((a0 * ml) + (a1 * mh) + ((ml * a1) >> 16)) & 0xFFFFu) << 16) + s64;
    const uint32_t F1 = ((s48 & 0xFFFFu) << 16) | (s32 & 0xFFFFu);
    // Top fraction under the exponent of 1; rounding to 1/256 of a turn by 1.5*2^15.
    const float v = ownVmFloat(sg | 0x3F800000u | (F0 >> 9));
    const float sh = 49152.0f + v;
    const float q = sh - 49152.0f;
    const float rem = v - q;
    const uint32_t k = ownVmBits(sh) & 0xFFu;
    const float mid = ownVmFloat(sg | 0x34000000u | ((F0 << 14) & 0x007FC000u) | (F1 >> 18)) -
                      ownVmFloat(sg | 0x34000000u);
    const float low = ownVmFloat(sg | 0x28800000u | ((F1 << 5) & 0x007FFFE0u)) - ownVmFloat(sg | 0x28800000u);
    const float hi = rem + mid;
    const float lo = (mid + (rem - hi)) + low;
    constexpr float P = ownVmConstF(0x40C90FDBu); // 2*pi, high part
    constexpr float p = ownVmConstF(0xB43BBD2Eu); // 2*pi, low part
    const float rHi = hi * P;
    float c = std::fma(P, hi, -rHi);
    c = std::fma(p, hi, c);
    const float rLo = std::fma(P, lo, c);
    const bool small = ownVmAbsBits(x) <= 0x35800000u; // |x| <= 2^-20
    return {small ? 0u : k, small ? x : rHi, small ? 0.0f : rLo};
}

// F(t_k + rHi + rLo) from the turn row of F at t_k: the value and derivative at
// the point, corrected by short polynomials of cos R - 1 and sin R - R.
inline float ownVmTurnEval_32f(const VmTurnRow& row, float rHi, float rLo)
{
    const float g0 = row.derivLow, fH = row.valueHigh, fL = row.valueLow, g1 = row.derivHigh;
    const float R = rHi;
    const float A = g0 + g1;
    const float B = std::fma(-fH, R, A);
    float L = std::fma(B, rLo, fL);
    const float r2 = R * R;
    const float Pc = std::fma(ownVmConstF(0x3D2AAA7Cu), r2, -0.5f) * r2;
    L = std::fma(fH, Pc, L);
    const float T1 = std::fma(g1, R, fH);
    const float E1 = std::fma(g1, R, fH - T1);
    const float T2 = std::fma(g0, R, T1);
    const float E2 = std::fma(g0, R, T1 - T2);
    const float E = E2 + E1;
    const float Ps = (std::fma(ownVmConstF(0x3C08885Cu), r2, ownVmConstF(0xBE2AAAABu)) * r2) * R;
    const float M = std::fma(Ps, B, E);
    return T2 + (L + M);
}

// Cosine and sine by the turn tables (the sine reads the cosine's rows a
// quarter turn back).
inline float ownVmLargeCos_32f(float x)
{
    const VmTurnPoint t = ownVmLargeReduce_32f(x);
    return ownVmTurnEval_32f(VmCosTurnTable[t.k], t.rHi, t.rLo);
}
inline float ownVmLargeSin_32f(float x)
{
    const VmTurnPoint t = ownVmLargeReduce_32f(x);
    return ownVmTurnEval_32f(VmCosTurnTable[(t.k - 64u) & 0xFFu], t.rHi, t.rLo);
}

// ---- cosine main paths --------------------------------------------------------------------

// cos x = (-1)^n sin r with n the integer nearest |x|/pi + 1/2 and r = |x| - (n - 1/2) pi.
inline float ownVmCosMain_32f_A21(float x)
{
    const float a = std::fabs(x);
    const float s = a + ownVmConstF(0x3FC90FDBu);
    const bool tiny = s == ownVmConstF(0x3FC90FDBu);
    const float N = std::fma(s, ownVmConstF(0x3EA2F983u), 12582912.0f);
    const uint32_t sgn = ownVmBits(N) << 31;
    const float n = N - 12582912.0f;
    const float h = n - 0.5f;
    float r = std::fma(h, -ownVmConstF(0x40490FDBu), a);
    r = std::fma(h, -ownVmConstF(0xB3BBBD2Eu), r);
    r = std::fma(-ownVmConstF(0xA7772CEDu), h, r);
    const float r2 = r * r;
    const float sr = ownVmXorSign(r, sgn);
    const float P = std::fma(std::fma(std::fma(ownVmConstF(0x362EC335u), r2, ownVmConstF(0xB94FB6CFu)), r2,
                                      ownVmConstF(0x3C088764u)),
                             r2, ownVmConstF(0xBE2AAAA6u));
    const float y = std::fma(P, r2 * sr, sr);
    return ownVmSelect(tiny, 1.0f, y);
}

inline float ownVmCosMain_32f_A24(float x)
{
    const float a = std::fabs(x);
    const float s = a + ownVmConstF(0x3FC90FDBu);
    const float N = std::fma(s, ownVmConstF(0x3EA2F983u), 12582912.0f);
    const uint32_t sgn = ownVmBits(N) << 31;
    const float n = N - 12582912.0f;
    const double h = double(n - 0.5f);
    double r = std::fma(-h, ownVmConstD(0x400921FB54440000ull), double(a));
    r = std::fma(-h, ownVmConstD(0x3D968C234C4C6629ull), r);
    const double r2 = r * r;
    const double P = std::fma(std::fma(std::fma(ownVmConstD(0x3EC5DBDF0E4C7DEEull), r2,
                                                ownVmConstD(0xBF29F6FFEEA73463ull)),
                                       r2, ownVmConstD(0x3F8110ED3804CA96ull)),
                              r2, ownVmConstD(0xBFC55554BC836587ull));
    const double y = std::fma(r, P * r2, r);
    return ownVmXorSign(float(y), sgn);
}

inline float ownVmCosMain_32f_A11(float x)
{
    const float a = std::fabs(x);
    const float s = a + ownVmConstF(0x3FC90FDBu);
    const bool tiny = s == ownVmConstF(0x3FC90FDBu);
    const float N = std::fma(s, ownVmConstF(0x3EA2F983u), 12582912.0f);
    const uint32_t sgn = ownVmBits(N) << 31;
    const float n = N - 12582912.0f;
    const float h = n - 0.5f;
    float r = std::fma(h, -ownVmConstF(0x40490FDBu), a);
    r = std::fma(h, -ownVmConstF(0xB3BBBD2Eu), r);
    const float r2 = r * r;
    const float sr = ownVmXorSign(r, sgn);
    const float y = std::fma(sr * r2, std::fma(ownVmConstF(0x3BF84524u), r2, ownVmConstF(0xBE29E73Fu)),
                             sr * ownVmConstF(0x3F7FF87Cu));
    return ownVmSelect(tiny, 1.0f, y);
}

// ---- sine main paths ----------------------------------------------------------------------

// sin |x| = (-1)^n sin r with n the integer nearest |x|/pi; the sign of x last.
inline float ownVmSinMain_32f_A21(float x)
{
    const float a = std::fabs(x);
    const uint32_t sx = ownVmBits(x) & 0x80000000u;
    const float t = std::fma(a, ownVmConstF(0x3EA2F983u), 12582912.0f);
    const float n = t - 12582912.0f;
    const uint32_t q = ownVmBits(t) << 31;
    float r = std::fma(n, -ownVmConstF(0x40490FDBu), a);
    r = std::fma(n, -ownVmConstF(0xB3BBBD2Eu), r);
    r = std::fma(n, -ownVmConstF(0xA7772CEDu), r);
    const float r2 = r * r;
    const float v = ownVmXorSign(r, q);
    float p = std::fma(r2, ownVmConstF(0x362EDEF8u), ownVmConstF(0xB94FB7FFu));
    p = std::fma(p, r2, ownVmConstF(0x3C088766u));
    p = std::fma(p, r2, ownVmConstF(0xBE2AAAA6u));
    p = p * r2;
    return ownVmXorSign(std::fma(p, v, v), sx);
}

inline float ownVmSinMain_32f_A24(float x)
{
    const float a = std::fabs(x);
    const uint32_t sx = ownVmBits(x) & 0x80000000u;
    const float t = std::fma(a, ownVmConstF(0x3EA2F983u), 12582912.0f);
    const float n = t - 12582912.0f;
    const uint32_t q = ownVmBits(t) << 31;
    const double m = double(n);
    double r = std::fma(-m, ownVmConstD(0x400921FB54440000ull), double(a));
    r = std::fma(-m, ownVmConstD(0x3D968C234C4C6629ull), r);
    const double r2 = r * r;
    double p = std::fma(r2, ownVmConstD(0x3EC5DBDF0E4C7DEEull), ownVmConstD(0xBF29F6FFEEA73463ull));
    p = std::fma(p, r2, ownVmConstD(0x3F8110ED3804CA96ull));
    p = std::fma(p, r2, ownVmConstD(0xBFC55554BC836587ull));
    p = p * r2;
    const double y = std::fma(p, r, r);
    return ownVmXorSign(float(y), q ^ sx);
}

inline float ownVmSinMain_32f_A11(float x)
{
    const float a = std::fabs(x);
    const uint32_t sx = ownVmBits(x) & 0x80000000u;
    const float t = std::fma(a, ownVmConstF(0x3EA2F983u), 12582912.0f);
    const float n = t - 12582912.0f;
    const uint32_t q = ownVmBits(t) << 31;
    float r = std::fma(n, -ownVmConstF(0x40490FDBu), a);
    r = std::fma(n, -ownVmConstF(0xB3BBBD2Eu), r);
    const float r2 = r * r;
    const float v = ownVmXorSign(r, q);
    const float w = v * ownVmConstF(0x3F7FF87Cu);
    float p = std::fma(r2, ownVmConstF(0x3BF84524u), ownVmConstF(0xBE29E72Fu));
    p = p * r2;
    return ownVmXorSign(std::fma(p, v, w), sx);
}

// ---- tangent ---------------------------------------------------------------------------------

// The low twelve significand bits cleared (twelve significant bits kept).
inline float ownVmTrunc12(float x) { return ownVmFloat(ownVmBits(x) & 0xFFFFF000u); }

// tan |x| by the nearest multiple n of pi/2 and a [3/4] rational function of the
// remainder, numerator and denominator swapped for odd n (-cot r); the sign of
// x and the parity of n go on at the end. The quotient is one correctly
// rounded division (at least as accurate as an estimate with a correction).
inline float ownVmTanRational_32f(float x, bool twoPartPi)
{
    const float a = std::fabs(x);
    const uint32_t sx = ownVmBits(x) & 0x80000000u;
    const float u = std::fma(a, ownVmConstF(0x3F22F983u), 12582912.0f);
    const float n = u - 12582912.0f;
    const uint32_t odd = ownVmBits(u) & 1u;
    float r = std::fma(n, -ownVmConstF(0x3FC90FDBu), a);
    r = std::fma(n, -ownVmConstF(0xB33BBD2Eu), r);
    if (!twoPartPi)
        r = std::fma(n, -ownVmConstF(0xA6F72CEDu), r);
    const float z = r * r;
    const float N = r * std::fma(z, ownVmConstF(0xBDC433B4u), ownVmConstF(0x3F7FFFFCu));
    const float D = std::fma(std::fma(z, ownVmConstF(0x3C1F336Bu), ownVmConstF(0xBEDBB7ABu)), z,
                             ownVmConstF(0x3F7FFFFCu));
    const float num = odd ? D : N;
    const float den = odd ? N : D;
    const float y = num / den;
    return ownVmXorSign(y, sx ^ (odd << 31));
}

// A21 takes pi/2 in three parts; A11 in two (its quotient is the same
// correctly rounded division, more accurate than the estimate it stands for).
inline float ownVmTanMain_32f_A21(float x) { return ownVmTanRational_32f(x, false); }
inline float ownVmTanMain_32f_A11(float x) { return ownVmTanRational_32f(x, true); }

inline float ownVmTanMain_32f_A24(float x)
{
    const float a = std::fabs(x);
    const uint32_t sx = ownVmBits(x) & 0x80000000u;
    const float u = std::fma(a, ownVmConstF(0x3F22F983u), 12582912.0f);
    const float n = u - 12582912.0f;
    const uint32_t odd = ownVmBits(u) & 1u;
    const double m = double(n);
    double r = std::fma(-m, ownVmConstD(0x3FF921FB54440000ull), double(a));
    r = std::fma(-m, ownVmConstD(0x3D868C234C4C6629ull), r);
    const double z = r * r;
    const double N = std::fma(z, r * ownVmConstD(0xBFB8867706ED6612ull), r);
    const double D = std::fma(std::fma(z, ownVmConstD(0x3F83E66EA6AA37F2ull), ownVmConstD(0xBFDB76F5E7F08C11ull)),
                              z, 1.0);
    const double num = odd ? D : N;
    const double den = odd ? N : D;
    const float y = float(num / den);
    return ownVmXorSign(y, sx ^ (odd << 31));
}

// Large path: |x| reduced to a point j*pi/128 (the tangent has period pi) plus
// r; the row holds the distance to the pole and the polynomial of what is left
// of the tangent once the pole term poleWeight/(pole - r) is taken away.
struct VmTanRow32 {
    float poleHi, poleLo, poleWeight, c0Hi, c0Lo, c1Pow2, c1Rest, c2, c3, c4;
};

inline VmTanRow32 ownVmTanRow_32f(uint32_t j)
{
    const float* t = VmTanRowTable[j & 127u];
    return {t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9]};
}

inline float ownVmTanLarge_32f_A21(float x)
{
    const uint32_t sx = ownVmBits(x) & 0x80000000u;
    const VmTurnPoint t = ownVmLargeReduce_32f(std::fabs(x));
    const float r = t.rHi + t.rLo;
    const VmTanRow32 w = ownVmTanRow_32f(t.k);
    const float d = w.poleHi - r;
    const float dHi = ownVmTrunc12(d);
    const float dLo = ((w.poleHi - d) - r) + ((d - dHi) + w.poleLo);
    const float R = ownVmTrunc12(1.0f / dHi);
    const float e = std::fma(-R, dHi, 1.0f);
    const float Ri = std::fma(e, R, R) * std::fma(e, e, 1.0f);
    const float q = dLo * Ri;
    const float Rlo = Ri * std::fma(q, q, -(q - e));
    const float S = std::fma(w.c1Pow2, r, w.c0Hi);
    float Serr = std::fma(w.c1Pow2, r, w.c0Hi - S);
    Serr = std::fma(w.poleWeight, Rlo, Serr);
    const float H = std::fma(w.poleWeight, R, S);
    const float Herr = std::fma(w.poleWeight, R, -H) + S;
    const float z = r * r;
    const float P = std::fma(z, std::fma(r, w.c4, w.c3), std::fma(r, w.c2, w.c1Rest));
    float L = (Serr + Herr) + w.c0Lo;
    L = std::fma(r, P, L);
    return ownVmXorSign(H + L, sx);
}

inline float ownVmTanLarge_32f_A24(float x)
{
    const uint32_t sx = ownVmBits(x) & 0x80000000u;
    const VmTurnPoint t = ownVmLargeReduce_32f(std::fabs(x));
    const float rHi = t.rHi, rLo = t.rLo;
    const VmTanRow32 w = ownVmTanRow_32f(t.k);
    const float d = w.poleHi - rHi;
    const float dHi = ownVmTrunc12(d);
    const float dLo = (((w.poleHi - d) - rHi) - rLo) + ((d - dHi) + w.poleLo);
    const float R = ownVmTrunc12(1.0f / dHi);
    const float e = std::fma(-R, dHi, 1.0f);
    const float u = std::fma(R, e, R);
    const float Ri = std::fma(e * e, u, u);
    const float q = dLo * Ri;
    const float Rlo = Ri * std::fma(q, q, -(q - e));
    const float S = std::fma(w.c1Pow2, rHi, w.c0Hi);
    float Serr = std::fma(w.c1Pow2, rHi, w.c0Hi - S);
    Serr = std::fma(w.poleWeight, Rlo, Serr);
    const float H = std::fma(w.poleWeight, R, S);
    const float Herr = std::fma(w.poleWeight, R, -H) + S;
    const float z = rHi * rHi;
    const float P = std::fma(z, std::fma(rHi, w.c4, w.c3), std::fma(rHi, w.c2, w.c1Rest));
    float L = std::fma(rLo, w.c1Pow2 + w.c1Rest, Serr + Herr);
    L = L + w.c0Lo;
    L = std::fma(rHi, P, L);
    return ownVmXorSign(H + L, sx);
}

inline float ownVmTanLarge_32f_A11(float x)
{
    const uint32_t sx = ownVmBits(x) & 0x80000000u;
    const VmTurnPoint t = ownVmLargeReduce_32f(std::fabs(x));
    const float r = t.rHi + t.rLo;
    const VmTanRow32 w = ownVmTanRow_32f(t.k);
    const float D = w.poleHi - r;
    const float R = 1.0f / D;
    const float e = std::fma(-R, D, 1.0f);
    const float W = R * w.poleWeight;
    const float pole = std::fma(e, W, W);
    const float z = r * r;
    const float P = std::fma(z, std::fma(r, w.c4, w.c3), std::fma(r, w.c2, w.c1Rest));
    float S = std::fma(r, w.c1Pow2, w.c0Hi);
    S = std::fma(r, P, S);
    return ownVmXorSign(S + pole, sx);
}

// ---- sine and cosine at once (reduction by quarter turns) ------------------------------------

struct VmQuarter32 {
    float r;
    uint32_t n; // low bits of the quarter count
};
struct VmQuarter64 {
    double r;
    uint32_t n;
};

inline VmQuarter32 ownVmQuarterSmall_32f(float a)
{
    const float t = std::fma(a, ownVmConstF(0x3F22F983u), 12582912.0f);
    const float n = t - 12582912.0f;
    float r = std::fma(n, ownVmConstF(0xBFC90FDBu), a);
    r = std::fma(n, ownVmConstF(0x333BBD2Eu), r);
    r = std::fma(n, ownVmConstF(0x26F72CEDu), r);
    return {r, ownVmBits(t)};
}

inline VmQuarter64 ownVmQuarterSmall_32f_A24(float a)
{
    const double d = double(a);
    const double t = std::fma(d, ownVmConstD(0x3FE45F306DC9C883ull), 6755399441055744.0);
    const double n = t - 6755399441055744.0;
    double r = std::fma(n, ownVmConstD(0xBFF921FB54442D18ull), d);
    r = std::fma(n, ownVmConstD(0xBC91A62633145C07ull), r);
    return {r, uint32_t(ownVmBits(t))};
}

// |x| >= 2^19: the exact product with the piece of 2/pi whose bits above the
// quarter-turn count of the product are whole multiples of 4. The row index
// is clamped into the table for infinities (their result is replaced).
inline VmQuarter64 ownVmQuarterLarge_32f(float a)
{
    const double d = double(a);
    const double m = d > 8388608.0 ? d : 8388608.0;
    uint32_t j = (uint32_t((ownVmBits(m) >> 52) & 0x7FF) - 1046u) >> 3;
    j = j < 15u ? j : 15u;
    const double hi = VmTwoOverPiRows[j];
    const double lo = VmTwoOverPiRows[16 + j];
    const double p = d * hi;
    double e = std::fma(d, hi, -p);
    e = std::fma(d, lo, e);
    const double t = p + 6755399441055744.0;
    const double n = t - 6755399441055744.0;
    const double f = (p - n) + e;
    return {f * ownVmConstD(0x3FF921FB54442D18ull), uint32_t(ownVmBits(t))};
}

// Both polynomials, then the choice by the quadrant and the signs.
inline void ownVmSinCosFinish_32f_A21(float r, uint32_t n, uint32_t sx, float& sinOut, float& cosOut)
{
    const float r2 = r * r;
    float p = std::fma(ownVmConstF(0xB94C7DCEu), r2, ownVmConstF(0x3C088303u));
    p = std::fma(p, r2, ownVmConstF(0xBE2AAAA0u));
    p = std::fma(p, r2, ownVmConstF(0xB15E870Du));
    const float Sr = std::fma(p, r, r);
    float q = std::fma(ownVmConstF(0xBAB1FCEBu), r2, ownVmConstF(0x3D2A9DD3u));
    q = std::fma(q, r2, ownVmConstF(0xBEFFFFCBu));
    const float Cr = std::fma(q, r2, 1.0f);
    const uint32_t b0 = n & 1u, b1 = (n >> 1) & 1u;
    sinOut = ownVmXorSign(b0 ? Cr : Sr, ((sx >> 31) ^ b1) << 31);
    cosOut = ownVmXorSign(b0 ? Sr : Cr, (b0 ^ b1) << 31);
}

inline void ownVmSinCosFinish_32f_A24(double r, uint32_t n, uint32_t sx, float& sinOut, float& cosOut)
{
    const double r2 = r * r;
    double q = std::fma(ownVmConstD(0x3EF9906FFD58BF6Dull), r2, ownVmConstD(0xBF56C078624DF59Aull));
    q = std::fma(q, r2, ownVmConstD(0x3FA55553A875B0C5ull));
    q = std::fma(q, r2, ownVmConstD(0xBFDFFFFFFBDEE95Eull));
    const float Cr = float(std::fma(q, r2, ownVmConstD(0x3FEFFFFFFFF97C47ull)));
    double p = std::fma(ownVmConstD(0xBF298FB9C157FF94ull), r2, ownVmConstD(0x3F8110605167BE08ull));
    p = std::fma(p, r2, ownVmConstD(0xBFC55553F43C228Bull));
    p = std::fma(p, r2, ownVmConstD(0xBE2BD0E1AA962554ull));
    const float Sr = float(std::fma(p, r, r));
    const uint32_t b0 = n & 1u, b1 = (n >> 1) & 1u;
    sinOut = ownVmXorSign(b0 ? Cr : Sr, ((sx >> 31) ^ b1) << 31);
    cosOut = ownVmXorSign(b0 ? Sr : Cr, (b0 ^ b1) << 31);
}

inline void ownVmSinCosMain_32f_A21(float x, float& s, float& c)
{
    const VmQuarter32 q = ownVmQuarterSmall_32f(std::fabs(x));
    ownVmSinCosFinish_32f_A21(q.r, q.n, ownVmBits(x) & 0x80000000u, s, c);
}
inline void ownVmSinCosLarge_32f_A21(float x, float& s, float& c)
{
    const VmQuarter64 q = ownVmQuarterLarge_32f(std::fabs(x));
    ownVmSinCosFinish_32f_A21(float(q.r), q.n, ownVmBits(x) & 0x80000000u, s, c);
}
inline void ownVmSinCosMain_32f_A24(float x, float& s, float& c)
{
    const VmQuarter64 q = ownVmQuarterSmall_32f_A24(std::fabs(x));
    ownVmSinCosFinish_32f_A24(q.r, q.n, ownVmBits(x) & 0x80000000u, s, c);
}
inline void ownVmSinCosLarge_32f_A24(float x, float& s, float& c)
{
    const VmQuarter64 q = ownVmQuarterLarge_32f(std::fabs(x));
    ownVmSinCosFinish_32f_A24(q.r, q.n, ownVmBits(x) & 0x80000000u, s, c);
}
