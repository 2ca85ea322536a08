// The special values of the principal complex square root, shared by the
// single- and double-precision special routines. NaN results are quiet and
// carry the payload of the NaN part they come from (the real part when both
// are NaN).
#pragma once

#include "vmath/frame/fpbits.h"

#include <cmath>

// Writes w and returns true for the rows of the table that do not need the
// general formula; `root` is the square root the routine takes its roots
// with (of |a|, or of |b|/2, both positive finite), given as a double or
// long double computation that the caller rounds.
template <class F, class C, class Root>
inline bool ownVmCsqrtSpecialValue(F a, F b, C* w, Root root)
{
    const F inf = F(INFINITY);
    if (ownVmIsInf(b)) {
        *w = C{inf, b};
        return true;
    }
    if (ownVmIsNan(a)) {
        *w = C{ownVmQuiet(a), ownVmQuiet(a)};
        return true;
    }
    if (ownVmIsInf(a)) {
        const bool neg = ownVmBits(a) >> (8 * sizeof(F) - 1);
        if (ownVmIsNan(b))
            *w = neg ? C{ownVmQuiet(b), inf} : C{inf, ownVmQuiet(b)};
        else
            *w = neg ? C{F(0), ownVmCopySign(inf, b)} : C{inf, ownVmCopySign(F(0), b)};
        return true;
    }
    if (ownVmIsNan(b)) {
        *w = C{ownVmQuiet(b), ownVmQuiet(b)};
        return true;
    }
    const bool za = a == F(0), zb = b == F(0);
    if (za && zb) {
        *w = C{F(0), ownVmCopySign(F(0), b)};
        return true;
    }
    if (za) {
        const F s = root(std::fabs(b), true);
        *w = C{s, ownVmCopySign(s, b)};
        return true;
    }
    if (zb) {
        const F s = root(std::fabs(a), false);
        if (ownVmBits(a) >> (8 * sizeof(F) - 1))
            *w = C{F(0), ownVmCopySign(s, b)};
        else
            *w = C{s, ownVmCopySign(F(0), b)};
        return true;
    }
    return false;
}

// w from R = sqrt((|z| + |a|)/2) and I = |b|/(2R): (R, +-I) when the sign bit
// of a is clear, (I, +-R) when it is set, the second part with the sign of b.
template <class F, class C>
inline C ownVmCsqrtAssemble(F a, F b, F R, F I)
{
    const bool neg = ownVmBits(a) >> (8 * sizeof(F) - 1);
    return neg ? C{I, ownVmCopySign(R, b)} : C{R, ownVmCopySign(I, b)};
}
