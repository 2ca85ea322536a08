// The special values of x^y, shared by the four scalar routines of the real
// powers. They differ only in how they compute an ordinary power (the
// `general` argument); the cases, their order and their statuses are one:
//
//   1. x = +1, or y = +-0: 1, also for NaN arguments;
//   2. x or y NaN: x + y, the first operand's NaN (quiet) when both are;
//   3. x = +-0: +-0 for y > 0 (-0 only for x = -0 and an odd integer y);
//      +-Inf for y < 0 (-Inf likewise) with StatusWarnDomain;
//   4. x = -1 and y an integer or infinite: -1 for odd y, else +1;
//   5. x or y infinite: |x| < 1 gives +0 for y = +Inf and +Inf for y = -Inf;
//      otherwise +Inf for y > 0, +0 for y < 0, negated for x < 0 and an odd
//      integer y;
//   6. x < 0 and y finite, not an integer: the default NaN with
//      StatusWarnDomain;
//   7. otherwise sign * |x|^y, the sign negative for x < 0 and an odd
//      integer y; overflow and underflow report nothing.
// Every finite |y| from 2^24 (single) or 2^53 (double) on is an even
// integer.
#pragma once

#include "zylbase.h"
#include "vmath/frame/fpbits.h"

#include <cmath>
#include <cstdint>
#include <limits>

// Integer class of y: 0 not an integer (also zero, infinities and NaNs; the
// cases test zero before they ask), 1 odd, 2 even.
inline int ownVmPowIntClass(float y)
{
    const uint32_t a = ownVmAbsBits(y);
    if (a < 0x3F800000u || a >= 0x7F800000u)
        return 0;
    if (a >= 0x4B800000u) // 2^24
        return 2;
    const uint32_t s = a << ((a >> 23) - 127); // the units bit to bit 23
    if (s & 0x007FFFFFu)
        return 0;
    return (s & 0x00800000u) ? 1 : 2;
}

inline int ownVmPowIntClass(double y)
{
    const uint64_t a = ownVmAbsBits(y);
    if (a < 0x3FF0000000000000ull || a >= 0x7FF0000000000000ull)
        return 0;
    if (a >= 0x4340000000000000ull) // 2^53
        return 2;
    const uint64_t s = a << ((a >> 52) - 1023); // the units bit to bit 52
    if (s & 0x000FFFFFFFFFFFFFull)
        return 0;
    return (s & 0x0010000000000000ull) ? 1 : 2;
}

template <class F>
inline F ownVmPowDefaultNan()
{
    if constexpr (sizeof(F) == 4)
        return ownVmFloat(0xFFC00000u);
    else
        return ownVmDouble(0xFFF8000000000000ull);
}

// general(a, y, sg): sg * a^y for a positive finite a other than 1, sg = +-1.
template <class F, class General>
inline StatusCode ownVmPowCases(F x, F y, F* r, General general)
{
    constexpr F kInf = std::numeric_limits<F>::infinity();
    if (ownVmBits(x) == ownVmBits(F(1)) || y == F(0)) {
        *r = F(1);
        return StatusOk;
    }
    if (ownVmIsNan(x) || ownVmIsNan(y)) {
        *r = ownVmAddFirstNan(x, y);
        return StatusOk;
    }
    const int o = ownVmPowIntClass(y);
    const bool negOdd = std::signbit(x) && o == 1;
    if (x == F(0)) {
        if (!std::signbit(y)) {
            *r = negOdd ? -F(0) : F(0);
            return StatusOk;
        }
        *r = negOdd ? -kInf : kInf;
        return StatusWarnDomain;
    }
    if (x == F(-1) && (o != 0 || ownVmIsInf(y))) {
        *r = o == 1 ? F(-1) : F(1);
        return StatusOk;
    }
    if (ownVmIsInf(x) || ownVmIsInf(y)) {
        if (std::fabs(x) < F(1))
            *r = y > F(0) ? F(0) : kInf;
        else if (y < F(0))
            *r = negOdd ? -F(0) : F(0);
        else
            *r = negOdd ? -kInf : kInf;
        return StatusOk;
    }
    if (x < F(0) && o == 0) {
        *r = ownVmPowDefaultNan<F>();
        return StatusWarnDomain;
    }
    *r = general(std::fabs(x), y, negOdd ? F(-1) : F(1));
    return StatusOk;
}
