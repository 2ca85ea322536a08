// Integer scale factors: an exact intermediate x is scaled by 2^-sf, rounded
// half to even and saturated to the destination type.
//
//   sf = 0   x clamped to the destination's bounds
//   sf > 0   (x + 2^(sf-1) - 1 + bit sf of x) >> sf, arithmetic shift, clamped:
//            x / 2^sf rounded to nearest, ties to even, negative x as well
//   sf < 0   x * 2^-sf, clamped without overflow
//
// Each operation has a zero band (from where every result rounds to 0; the
// destination is zeroed without reading the sources) and a sign band (from
// where every nonzero result saturates: max, min or 0 by the sign of x).
// The bands never change a value; they keep shift counts within the width
// of the intermediate. W must hold every x and x + 2^(sf-1) for the rounding
// band of the operation.
#pragma once

#include "zylbase.h"

#include <algorithm>
#include <cstdint>
#include <limits>

template <class T, class W>
inline T ownsSaturate(W x)
{
    // min and max rather than a chain of conditionals: GCC turns them into
    // one vector instruction each, the conditionals into compares and blends.
    return static_cast<T>(std::min(std::max(x, W(std::numeric_limits<T>::min())), W(std::numeric_limits<T>::max())));
}

// x / 2^sf rounded half to even, for 1 <= sf < bit width of W.
template <class W>
inline W ownsRoundShift(W x, int sf)
{
    const W bias = (W(1) << (sf - 1)) - 1;
    return (x + bias + ((x >> sf) & 1)) >> sf;
}

// x * 2^s clamped to T, for 1 <= s; (max >> s) and (min >> s) must be exact
// enough, which holds for every left-shift band.
template <class T, class W>
inline T ownsShiftLeftSat(W x, int s, W hiLimit, W loLimit)
{
    constexpr W lo = static_cast<W>(std::numeric_limits<T>::min());
    constexpr W hi = static_cast<W>(std::numeric_limits<T>::max());
    if (x > hiLimit)
        return static_cast<T>(hi);
    if (x < loLimit)
        return static_cast<T>(lo);
    return static_cast<T>(x * (W(1) << s));
}

template <class T, class W>
inline T ownsSignSat(W x)
{
    return x > 0 ? std::numeric_limits<T>::max() : (x < 0 ? std::numeric_limits<T>::min() : T(0));
}

// Where a scale factor falls for one operation.
struct ScaleBands {
    int zeroFrom; // sf >= zeroFrom: every result is 0
    int signTo;   // sf <= signTo: every result depends on the sign of x only
};

enum class ScaleBand { Saturate, RoundShift, ShiftLeft, Sign, Zero };

inline ScaleBand ownsScaleBand(int sf, ScaleBands b)
{
    if (sf == 0)
        return ScaleBand::Saturate;
    if (sf >= b.zeroFrom)
        return ScaleBand::Zero;
    if (sf > 0)
        return ScaleBand::RoundShift;
    if (sf <= b.signTo)
        return ScaleBand::Sign;
    return ScaleBand::ShiftLeft;
}

// One element by the whole rule (bands included): the reference the loops
// below agree with, and the path of operations whose elements come one at a
// time.
template <class T, class W>
inline T ownsScaleOne(W x, int sf, ScaleBands b)
{
    switch (ownsScaleBand(sf, b)) {
    case ScaleBand::Saturate:
        return ownsSaturate<T>(x);
    case ScaleBand::RoundShift:
        return ownsSaturate<T>(ownsRoundShift(x, sf));
    case ScaleBand::ShiftLeft: {
        const int s = -sf;
        return ownsShiftLeftSat<T>(x, s, W(std::numeric_limits<T>::max()) >> s,
                                   W(std::numeric_limits<T>::min()) >> s);
    }
    case ScaleBand::Sign:
        return ownsSignSat<T, W>(x);
    case ScaleBand::Zero:
        break;
    }
    return T(0);
}

// Applies the rule to x = op(a[i], b[i]) over a whole vector, one loop per
// band with its constants fixed before the loop. The zero band is the
// caller's (it writes zeros without reading the sources). d may be a or b.
template <class T, class W, class Op>
void ownsScaleLoop(const T* a, const T* b, T* d, int64_t n, int sf, ScaleBands bands, Op op)
{
    switch (ownsScaleBand(sf, bands)) {
    case ScaleBand::Saturate:
        for (int64_t i = 0; i < n; ++i)
            d[i] = ownsSaturate<T>(op(a[i], b[i]));
        break;
    case ScaleBand::RoundShift: {
        const W bias = (W(1) << (sf - 1)) - 1;
        for (int64_t i = 0; i < n; ++i) {
            const W x = op(a[i], b[i]);
            d[i] = ownsSaturate<T>((x + bias + ((x >> sf) & 1)) >> sf);
        }
        break;
    }
    case ScaleBand::ShiftLeft: {
        const int s = -sf;
        const W hiLimit = W(std::numeric_limits<T>::max()) >> s;
        const W loLimit = W(std::numeric_limits<T>::min()) >> s;
        for (int64_t i = 0; i < n; ++i)
            d[i] = ownsShiftLeftSat<T>(op(a[i], b[i]), s, hiLimit, loLimit);
        break;
    }
    case ScaleBand::Sign:
        for (int64_t i = 0; i < n; ++i)
            d[i] = ownsSignSat<T, W>(op(a[i], b[i]));
        break;
    case ScaleBand::Zero:
        break;
    }
}
