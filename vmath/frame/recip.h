// Reciprocal start values of the double-precision quotient kernels.
//
// The 512-bit instruction set has a 14-bit reciprocal estimate; this one has
// only a 12-bit one for single precision. The start value here takes the
// upper 20 fraction bits of x as the single-precision f = 1.f20 in [1, 2),
// divides 1 by f in single precision (correctly rounded, so better than 14
// bits) and moves that into the exponent range of 1/x with the sign of x.
// Its relative error is below 2^-19 (the truncation of x to f); the kernels'
// refinements start from e = 1 - x r0 with the full x.
#pragma once

#include "vmath/frame/fpbits.h"

// Valid for 2^-1021 <= |x| < 2^1022; the kernels send the rest elsewhere.
inline double ownVmRecipStart(double x)
{
    const uint32_t hi = ownVmHi(x);
    const float f = ownVmFloat(0x3F800000u | ((hi << 3) & 0x007FFFFFu));
    const float r = 1.0f / f; // in (0.5, 1]
    const uint32_t upper = ((ownVmBits(r) >> 3) + 0x77F00000u) - (hi & 0xFFF00000u);
    return ownVmDouble(uint64_t(upper) << 32);
}

// The divisors the start value cannot serve: |x| below 2^-1021 (zeros,
// denormals, the lowest normal binade), 2^1022 and above, infinities, NaNs.
inline bool ownVmRecipStartOutOfRange(double x)
{
    return int32_t((ownVmHi(x) & 0x7FFFFFFFu) - 0x80200000u) > int32_t(0xFFAFFFFFu);
}
