// Bit-level and error-free helpers of the vector-math kernels. Everything here
// is plain scalar code the block loops vectorise; all of it is exact under
// round to nearest, which the kernel frame guarantees.
#pragma once

#include "zylbase.h"

#include <bit>
#include <cmath>
#include <cstdint>

inline uint32_t ownVmBits(float x) { return std::bit_cast<uint32_t>(x); }
inline uint64_t ownVmBits(double x) { return std::bit_cast<uint64_t>(x); }
inline float ownVmFloat(uint32_t b) { return std::bit_cast<float>(b); }
inline double ownVmDouble(uint64_t b) { return std::bit_cast<double>(b); }

// Upper 32 bits of a double's pattern.
inline uint32_t ownVmHi(double x) { return uint32_t(ownVmBits(x) >> 32); }

// Magnitude bits (sign cleared).
inline uint32_t ownVmAbsBits(float x) { return ownVmBits(x) & 0x7FFFFFFFu; }
inline uint64_t ownVmAbsBits(double x) { return ownVmBits(x) & 0x7FFFFFFFFFFFFFFFull; }

// Biased exponent field.
inline int ownVmExpField(float x) { return int((ownVmBits(x) >> 23) & 0xFF); }
inline int ownVmExpField(double x) { return int((ownVmBits(x) >> 52) & 0x7FF); }

// Infinity (either sign) by the pattern; NaN-safe.
inline bool ownVmIsInf(float x) { return ownVmAbsBits(x) == 0x7F800000u; }
inline bool ownVmIsInf(double x) { return ownVmAbsBits(x) == 0x7FF0000000000000ull; }
// Exponent field all ones: infinity or NaN.
inline bool ownVmIsNonFinite(float x) { return ownVmAbsBits(x) >= 0x7F800000u; }
inline bool ownVmIsNonFinite(double x) { return ownVmAbsBits(x) >= 0x7FF0000000000000ull; }
inline bool ownVmIsNan(float x) { return ownVmAbsBits(x) > 0x7F800000u; }
inline bool ownVmIsNan(double x) { return ownVmAbsBits(x) > 0x7FF0000000000000ull; }
inline bool ownVmIsZero(float x) { return ownVmAbsBits(x) == 0; }
inline bool ownVmIsZero(double x) { return ownVmAbsBits(x) == 0; }

// x with the sign bit of s (also for NaN s), by bits.
inline float ownVmCopySign(float x, float s)
{
    return ownVmFloat((ownVmBits(x) & 0x7FFFFFFFu) | (ownVmBits(s) & 0x80000000u));
}
inline double ownVmCopySign(double x, double s)
{
    return ownVmDouble((ownVmBits(x) & 0x7FFFFFFFFFFFFFFFull) | (ownVmBits(s) & 0x8000000000000000ull));
}
inline float ownVmFlipSign(float x) { return ownVmFloat(ownVmBits(x) ^ 0x80000000u); }
inline double ownVmFlipSign(double x) { return ownVmDouble(ownVmBits(x) ^ 0x8000000000000000ull); }

// c ? a : b on the bit patterns. Lane code selects with this rather than ?:
// because the compiler does not if-convert floating-point work that might
// trap, and a branch in the lane loop stops vectorisation.
inline float ownVmSelect(bool c, float a, float b)
{
    const uint32_t m = 0u - uint32_t(c);
    return ownVmFloat((m & ownVmBits(a)) | (~m & ownVmBits(b)));
}
inline double ownVmSelect(bool c, double a, double b)
{
    const uint64_t m = 0ull - uint64_t(c);
    return ownVmDouble((m & ownVmBits(a)) | (~m & ownVmBits(b)));
}

// A NaN made quiet (its payload and sign kept).
inline float ownVmQuiet(float x) { return ownVmFloat(ownVmBits(x) | 0x00400000u); }
inline double ownVmQuiet(double x) { return ownVmDouble(ownVmBits(x) | 0x0008000000000000ull); }

// x + y, and the first operand's NaN (quiet) when both are NaNs: the
// compiler may order the operands of the addition either way.
template <class F>
inline F ownVmAddFirstNan(F x, F y)
{
    const F s = x + y;
    return ownVmSelect(x != x, ownVmQuiet(x), s);
}

// trunc(x) by additions the compiler vectorises: below 2^(p-1) the shifter
// rounds |x| to an integer (round to nearest, which the frame guarantees),
// one is taken off where that went up; larger values, infinities and NaNs
// are integral already (NaNs come out quiet through the final sign copy of
// x + 0). The sign of x stays, zeros included.
template <class F>
inline F ownVmTrunc(F x)
{
    constexpr F kShift = sizeof(F) == 4 ? F(8388608.0) : F(4503599627370496.0);
    const F a = std::fabs(x);
    F r = (a + kShift) - kShift;
    r = ownVmSelect(r > a, r - F(1), r);
    return ownVmCopySign(ownVmSelect(a < kShift, r, x + F(0)), x);
}

// 2^k as a double for -1022 <= k <= 1023.
inline double ownVmPow2(int k) { return ownVmDouble(uint64_t(int64_t(k) + 1023) << 52); }

// Error-free sum (Knuth): s + t == x + y exactly.
struct VmTwo {
    double hi;
    double lo;
};
inline VmTwo ownVmTwoSum(double x, double y)
{
    const double s = x + y;
    const double xv = s - y;
    const double yv = s - xv;
    return {s, (x - xv) + (y - yv)};
}
// Error-free product: p + e == x * y exactly (barring underflow).
inline VmTwo ownVmTwoProd(double x, double y)
{
    const double p = x * y;
    return {p, std::fma(x, y, -p)};
}
