// Start values of the root kernels.
//
// The kernels' methods begin with a reciprocal-square-root estimate of
// relative error below 2^-14, an instruction of the 512-bit vector set. The
// 256-bit set has only a 12-bit single-precision estimate, whose bits differ
// from one processor maker to the next, so the estimates here are built from
// IEEE operations alone and give the same bits on every x86-64 machine:
//
//   y0 = K - (bits of x) / 2, read as a number: halving the exponent field
//        halves the exponent, and K (the long-known constant of this trick)
//        places the linear piece of the significand so that y0 lies within
//        3.5% of 1/sqrt(x);
//   y  = y0 (1 + e/2 + 3e^2/8 + 5e^3/16), e = 1 - x y0^2, the start of the
//        series of (1 - e)^(-1/2).
//
// Over every significand and both exponent parities y lies within 2^-17.3 of
// 1/sqrt(x), or 2^-13.2 when the series stops at e^2 (the "fast" forms, for
// kernels whose accuracy level asks less; still better than the 12-bit
// estimate). The double forms keep 24 significant bits, so that y*y is
// exact, as the kernels' residuals assume of the estimate. The test program
// checks these bounds.
//
// All of it is branch-free scalar code that the block loops vectorise. Inputs
// must be positive normal numbers; anything else gives some value without a
// trap (the kernels flag such lanes and repair them).
#pragma once

#include "vmath/frame/fpbits.h"

#include <cmath>
#include <cstdint>

inline constexpr uint32_t kVmRsqrtMagic_32f = 0x5F3759DFu;
inline constexpr uint64_t kVmRsqrtMagic_64f = 0x5FE6EB50C7B537A9ull;

// 1/sqrt(x) within 2^-17.3.
inline float ownVmRsqrtEstimate_32f(float x)
{
    const float y0 = ownVmFloat(kVmRsqrtMagic_32f - (ownVmBits(x) >> 1));
    const float t = x * y0;
    const float e = std::fma(-t, y0, 1.0f);
    const float p = std::fma(std::fma(e, 0.3125f, 0.375f), e, 0.5f);
    return std::fma(y0 * e, p, y0);
}

// 1/sqrt(x) within 2^-13.2.
inline float ownVmRsqrtEstimateFast_32f(float x)
{
    const float y0 = ownVmFloat(kVmRsqrtMagic_32f - (ownVmBits(x) >> 1));
    const float t = x * y0;
    const float e = std::fma(-t, y0, 1.0f);
    const float p = std::fma(e, 0.375f, 0.5f);
    return std::fma(y0 * e, p, y0);
}

// sqrt(x) within 2^-13.2: x times the fast estimate, sharing x y0.
inline float ownVmSqrtEstimateFast_32f(float x)
{
    const float y0 = ownVmFloat(kVmRsqrtMagic_32f - (ownVmBits(x) >> 1));
    const float t = x * y0;
    const float e = std::fma(-t, y0, 1.0f);
    const float p = std::fma(e, 0.375f, 0.5f);
    return std::fma(t * e, p, t);
}

// Keeps the leading 24 significant bits (the sign, the exponent and 23
// fraction bits): the square of the result is exact.
inline double ownVmTrunc24(double y)
{
    return ownVmDouble(ownVmBits(y) & 0xFFFFFFFFE0000000ull);
}

// 1/sqrt(x) within 2^-17.3, with 24 significant bits.
inline double ownVmRsqrtEstimate_64f(double x)
{
    const double y0 = ownVmDouble(kVmRsqrtMagic_64f - (ownVmBits(x) >> 1));
    const double t = x * y0;
    const double e = std::fma(-t, y0, 1.0);
    const double p = std::fma(std::fma(e, 0.3125, 0.375), e, 0.5);
    return ownVmTrunc24(std::fma(y0 * e, p, y0));
}

// 1/sqrt(x) within 2^-13.2, with 24 significant bits.
inline double ownVmRsqrtEstimateFast_64f(double x)
{
    const double y0 = ownVmDouble(kVmRsqrtMagic_64f - (ownVmBits(x) >> 1));
    const double t = x * y0;
    const double e = std::fma(-t, y0, 1.0);
    const double p = std::fma(e, 0.375, 0.5);
    return ownVmTrunc24(std::fma(y0 * e, p, y0));
}
