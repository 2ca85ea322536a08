// Half-precision arithmetic for the dedicated half-precision kernels, on
// processors without it: every operation rounds once to binary16, to nearest
// even, as the hardware operation would.
//
// Values travel as doubles that hold a binary16 value exactly. A sum,
// difference or product of two such values is exact in double, and so is
// a fused a*b + c unless it is far outside the binary16 range (the product
// has at most 22 significant bits), so rounding the double result once to
// binary16 gives the correctly rounded operation, fused steps included.
#pragma once

#include "signal/convert/half.h"

#include <cstdint>
#include <cstring>

// binary16 pattern nearest to x, ties to even, whatever the caller's MXCSR:
// integer arithmetic on the double's bits.
inline uint16_t ownsHalfFromDouble(double x)
{
    uint64_t b;
    std::memcpy(&b, &x, 8);
    const uint16_t sign = uint16_t((b >> 48) & 0x8000u);
    const uint64_t a = b & 0x7FFFFFFFFFFFFFFFull;
    if (a > 0x7FF0000000000000ull) // NaN: quiet, top fraction bits kept
        return uint16_t(sign | 0x7E00u | ((a >> 42) & 0x3FFu));
    if (a >= 0x40EFFE0000000000ull) // 65520 and up
        return uint16_t(sign | 0x7C00u);
    if (a <= 0x3E60000000000000ull) // 2^-25 and below (the tie goes to 0)
        return sign;
    const int e = int(a >> 52) - 1023;
    const uint64_t m = (a & 0xFFFFFFFFFFFFFull) | (1ull << 52);
    // Normal halves keep 11 bits of m; denormals fewer, at the 2^-24 grid.
    const int shift = e >= -14 ? 42 : 42 + (-14 - e);
    uint64_t r = m >> shift;
    const uint64_t rem = m & ((1ull << shift) - 1), half = 1ull << (shift - 1);
    if (rem > half || (rem == half && (r & 1)))
        ++r;
    // For normals, r holds the implicit bit: adding the biased exponent less
    // one puts it in place, and a carry out of the fraction moves on into
    // the exponent (up to infinity).
    const uint64_t h = e >= -14 ? (uint64_t(e + 14) << 10) + r : r;
    return uint16_t(sign | h);
}

inline double ownsHalfToDouble(uint16_t h)
{
    return double(ownsBitsFloat(ownsHalfToFloatBits(h)));
}

// The value of x rounded to binary16, as a double.
inline double ownsRound16(double x)
{
    return ownsHalfToDouble(ownsHalfFromDouble(x));
}

// One complex value in half precision (each part exactly a binary16).
struct H16c {
    double re, im;
};

inline H16c ownsH16Load(const Zyl16fc& z)
{
    return {ownsHalfToDouble(z.re), ownsHalfToDouble(z.im)};
}

inline void ownsH16Store(Zyl16fc& z, H16c v)
{
    z.re = ownsHalfFromDouble(v.re);
    z.im = ownsHalfFromDouble(v.im);
}

inline H16c hAdd(H16c a, H16c b)
{
    return {ownsRound16(a.re + b.re), ownsRound16(a.im + b.im)};
}

inline H16c hSub(H16c a, H16c b)
{
    return {ownsRound16(a.re - b.re), ownsRound16(a.im - b.im)};
}

// c * a, c real.
inline H16c hMulR(double c, H16c a)
{
    return {ownsRound16(c * a.re), ownsRound16(c * a.im)};
}

// c * a + b, fused.
inline H16c hFmaR(double c, H16c a, H16c b)
{
    return {ownsRound16(c * a.re + b.re), ownsRound16(c * a.im + b.im)};
}

// a * (Dir i): a quarter turn, exact. Dir -1 turns by -i (forward).
template <int Dir>
inline H16c hRot(H16c a)
{
    if constexpr (Dir < 0)
        return {a.im, -a.re};
    else
        return {-a.im, a.re};
}

// The complex multiply of the half-precision units, data first: the real
// part of the constant rounds with each data part, then the imaginary part
// joins fused. Dir +1 multiplies by the conjugate of w, so that the inverse
// kernels mirror the forward ones operation for operation.
template <int Dir>
inline H16c hMulW(H16c a, H16c w)
{
    const double tr = ownsRound16(a.re * w.re), ti = ownsRound16(a.im * w.re);
    if constexpr (Dir < 0)
        return {ownsRound16(tr - a.im * w.im), ownsRound16(ti + a.re * w.im)};
    else
        return {ownsRound16(tr + a.im * w.im), ownsRound16(ti - a.re * w.im)};
}
