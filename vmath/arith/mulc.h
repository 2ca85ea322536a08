// Complex products shared by Mul and MulByConj: a conjugated second factor
// is the plain product with the sign of its imaginary part flipped (also for
// zeros and NaNs), in every step, test and special rule.
#pragma once

#include "zylbase.h"
#include "vmath/frame/fpbits.h"

#include <cmath>

// ---- single precision -----------------------------------------------------------------

// Slots 0 and 1: the exact parts rounded to double, then to single.
inline Zyl32fc ownVmMulLane_32fc(float ar, float ai, float br, float bi)
{
    const double pi = double(ai) * double(bi);
    const double pr = double(ar) * double(bi);
    return Zyl32fc{float(std::fma(double(ar), double(br), -pi)), float(std::fma(double(ai), double(br), pr))};
}

// Slot 2: single-precision fused multiply-adds; flagged when a part cancelled
// against its rounded product by more than ten bits, overflowed, or is NaN.
struct VmMulFast32 {
    Zyl32fc r;
    bool flagged;
};
inline VmMulFast32 ownVmMulFastLane_32fc(float ar, float ai, float br, float bi)
{
    const float pi = ai * bi;
    const float pr = ar * bi;
    const float re = std::fma(ar, br, -pi);
    const float im = std::fma(ai, br, pr);
    const bool ok = (0x1p-10f * std::fabs(pi) < std::fabs(re)) & (0x1p-10f * std::fabs(pr) < std::fabs(im));
    return {{re, im}, !ok};
}

// The rules for zero, infinite and NaN factors. Returns StatusWarnOverflow
// when all parts were finite and a part rounded to an infinity.
StatusCode ownVmMulSpecial_32fc(float ar, float ai, float br, float bi, Zyl32fc* r);

// ---- double precision -----------------------------------------------------------------

// The element takes the double-length path when every part's upper word
// (sign cleared) lies in [0x23400000, 0x5FD6A09D]: 2^-459 <= |x| < ~1.414 2^510.
inline bool ownVmMulInRange_64fc(double a, double b, double c, double d)
{
    const auto out = [](double x) {
        return int32_t((ownVmHi(x) & 0x7FFFFFFFu) + 0x5CC00000u) > int32_t(0xBC96A09Du);
    };
    return !(out(a) | out(b) | out(c) | out(d));
}

// x1 y1 + x2 y2 in double length, rounded once at the end (hi + lo). A
// difference passes -x2 (exact); a sign factor multiplied into the terms
// instead gave different bits in vectorised and scalar code.
struct VmTwoPart {
    double hi;
    double lo;
};
inline VmTwoPart ownVmDotTwo(double x1, double y1, double x2, double y2)
{
    const double p = x1 * y1, ep = std::fma(x1, y1, -p);
    const double q = x2 * y2, eq = std::fma(x2, y2, -q);
    const double s = p + q, t1 = p - s, t3 = s + t1, es = (t1 + q) + (p - t3);
    const double u = ep + eq, v1 = ep - u, v3 = u + v1, eu = (v1 + eq) + (ep - v3);
    const double h = s + u;
    const double eh = u + (s - h);
    return {h, eh + (es + eu)};
}

// Branch-free lane form of the above for the vector path.
inline double ownVmDotLane(double x1, double y1, double x2, double y2)
{
    const VmTwoPart t = ownVmDotTwo(x1, y1, x2, y2);
    return t.hi + t.lo;
}

inline Zyl64fc ownVmMulLane_64fc(double a, double b, double c, double d)
{
    return Zyl64fc{ownVmDotLane(a, c, -b, d), ownVmDotLane(b, c, a, d)};
}

// Slot 2: one fused multiply-add per part; flagged on cancellation by more
// than twenty bits, overflow or NaN.
struct VmMulFast64 {
    Zyl64fc r;
    bool flagged;
};
inline VmMulFast64 ownVmMulFastLane_64fc(double a, double b, double c, double d)
{
    const double bd = b * d;
    const double ad = a * d;
    const double re = std::fma(a, c, -bd);
    const double im = std::fma(b, c, ad);
    const bool ok = (0x1p-20 * std::fabs(bd) < std::fabs(re)) & (0x1p-20 * std::fabs(ad) < std::fabs(im));
    return {{re, im}, !ok};
}

// The full case analysis: in-range parts, infinities and NaNs, zero parts,
// and the exponent-scaled evaluation for everything else.
StatusCode ownVmMulSpecialCase_64fc_A50(double a, double b, double c, double d, Zyl64fc* r);

void ownVmMulSpecial_32fc_A11(float ar, float ai, float br, float bi, Zyl32fc* r);
void ownVmMulSpecialCase_64fc_A26(double a, double b, double c, double d, Zyl64fc* r);

// Kernel bodies of Mul (Conj false) and MulByConj (Conj true), in mul.cpp.
template <bool Conj>
StatusCode ownVmMulBody_32fc_A21(const Zyl32fc* src1, const Zyl32fc* src2, Zyl32fc* dst, int32_t len,
                                 const int32_t* word);
template <bool Conj>
StatusCode ownVmMulBody_32fc_A11(const Zyl32fc* src1, const Zyl32fc* src2, Zyl32fc* dst, int32_t len);
template <bool Conj>
StatusCode ownVmMulBody_64fc_A50(const Zyl64fc* src1, const Zyl64fc* src2, Zyl64fc* dst, int32_t len,
                                 const int32_t* word);
template <bool Conj>
StatusCode ownVmMulBody_64fc_A26(const Zyl64fc* src1, const Zyl64fc* src2, Zyl64fc* dst, int32_t len);
