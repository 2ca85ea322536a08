// Scaled integer narrowing: x * 2^-sf of an integer x, rounded by a mode,
// saturated to [Lo, Hi]. The bands are those of the scale-factor rule
// (signal/arith/scale.h): sf = 0 saturates, a positive sf rounds, a negative
// one shifts left with saturation, and beyond each end a zero band (the
// caller writes zeros without reading the source) and a sign band. W holds
// every x and every rounding sum of the rounding band.
#pragma once

#include "signal/arith/scale.h"

#include <algorithm>
#include <cstdint>

enum class IntRound { Zero, Near, Away };

// Mode 0 toward zero, 1 to nearest even, every other value half away from
// zero.
inline IntRound ownsIntRoundOf(int mode)
{
    return mode == RoundZero ? IntRound::Zero : (mode == RoundNear ? IntRound::Near : IntRound::Away);
}

// min and max, which vectorise to one instruction each.
template <int64_t Lo, int64_t Hi, class W>
inline W ownsClampTo(W x)
{
    return std::min(std::max(x, W(Lo)), W(Hi));
}

// x / 2^sf rounded, for 1 <= sf < the width of W.
template <IntRound R, class W>
inline W ownsRoundDown(W x, int sf)
{
    if constexpr (R == IntRound::Zero) {
        return x >= 0 ? W(x >> sf) : W(-((-x) >> sf));
    } else if constexpr (R == IntRound::Near) {
        return (x + ((W(1) << (sf - 1)) - 1) + ((x >> sf) & 1)) >> sf;
    } else {
        const W half = W(1) << (sf - 1);
        return x >= 0 ? W((x + half) >> sf) : W(-((-x + half) >> sf));
    }
}

template <int64_t Lo, int64_t Hi, IntRound R, class W, class S, class T>
void ownsNarrowRound(const S* __restrict s, T* __restrict d, int64_t n, int sf)
{
    for (int64_t i = 0; i < n; ++i)
        d[i] = static_cast<T>(ownsClampTo<Lo, Hi>(ownsRoundDown<R>(W(s[i]), sf)));
}

template <int64_t Lo, int64_t Hi, class W, class S, class T>
void ownsNarrowSaturate(const S* __restrict s, T* __restrict d, int64_t n)
{
    for (int64_t i = 0; i < n; ++i)
        d[i] = static_cast<T>(ownsClampTo<Lo, Hi>(W(s[i])));
}

// x * 2^k, 1 <= k: x is compared with the bounds shifted right first, so
// the shift cannot overflow; a value that lands exactly on a bound is it.
template <int64_t Lo, int64_t Hi, class W, class S, class T>
void ownsNarrowShiftLeft(const S* __restrict s, T* __restrict d, int64_t n, int k)
{
    const W hiLimit = W(Hi) >> k, loLimit = W(Lo) >> k;
    for (int64_t i = 0; i < n; ++i) {
        const W x = W(s[i]);
        d[i] = static_cast<T>(x > hiLimit ? W(Hi) : (x < loLimit ? W(Lo) : W(x * (W(1) << k))));
    }
}

template <int64_t Lo, int64_t Hi, class W, class S, class T>
void ownsNarrowSign(const S* __restrict s, T* __restrict d, int64_t n)
{
    for (int64_t i = 0; i < n; ++i) {
        const W x = W(s[i]);
        d[i] = static_cast<T>(x > 0 ? W(Hi) : (x < 0 ? W(Lo) : W(0)));
    }
}

// The whole rule but the zero band, one loop per band and mode.
template <int64_t Lo, int64_t Hi, class W, class S, class T>
void ownsNarrowScaled(const S* s, T* d, int64_t n, int sf, IntRound r, ScaleBand band)
{
    switch (band) {
    case ScaleBand::Saturate:
        ownsNarrowSaturate<Lo, Hi, W>(s, d, n);
        break;
    case ScaleBand::RoundShift:
        if (r == IntRound::Zero)
            ownsNarrowRound<Lo, Hi, IntRound::Zero, W>(s, d, n, sf);
        else if (r == IntRound::Near)
            ownsNarrowRound<Lo, Hi, IntRound::Near, W>(s, d, n, sf);
        else
            ownsNarrowRound<Lo, Hi, IntRound::Away, W>(s, d, n, sf);
        break;
    case ScaleBand::ShiftLeft:
        ownsNarrowShiftLeft<Lo, Hi, W>(s, d, n, -sf);
        break;
    case ScaleBand::Sign:
        ownsNarrowSign<Lo, Hi, W>(s, d, n);
        break;
    case ScaleBand::Zero:
        break;
    }
}
