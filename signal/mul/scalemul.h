// Band scalers for the integer multiplications and divisions: one small
// function object per scale-factor band, so that each band runs its own loop
// with the shift count and rounding constant fixed before the loop (no
// per-element test of the scale factor). The rule itself is scale.h's.
#pragma once

#include "signal/arith/scale.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

// x clamped to T, written as min and max: GCC 12 turns the nested
// conditional form into masks and blends, three times slower.
template <class T, class W>
inline T ownsClampTo(W x)
{
    constexpr W lo = static_cast<W>(std::numeric_limits<T>::min());
    constexpr W hi = static_cast<W>(std::numeric_limits<T>::max());
    return static_cast<T>(std::min(std::max(x, lo), hi));
}

template <class T, class W>
struct ownsSatScale {
    T operator()(W x) const { return ownsClampTo<T>(x); }
};

// x / 2^sf rounded half to even (sf >= 1), then clamped.
template <class T, class W>
struct ownsRoundScale {
    W bias;
    int sf;
    T operator()(W x) const { return ownsClampTo<T>((x + bias + ((x >> sf) & 1)) >> sf); }
};

// x * 2^s clamped without overflow (s >= 1).
template <class T, class W>
struct ownsLeftScale {
    int s;
    W hi, lo;
    T operator()(W x) const { return ownsShiftLeftSat<T>(x, s, hi, lo); }
};

template <class T, class W>
struct ownsSignScale {
    T operator()(W x) const { return ownsSignSat<T, W>(x); }
};

// Calls run(scaler) once with the scaler of sf's band. The zero band is the
// caller's: it writes zeros without reading the sources and never gets here.
template <class T, class W, class Run>
inline void ownsWithScale(int sf, ScaleBands bands, Run run)
{
    switch (ownsScaleBand(sf, bands)) {
    case ScaleBand::Saturate:
        run(ownsSatScale<T, W>{});
        break;
    case ScaleBand::RoundShift:
        run(ownsRoundScale<T, W>{W((W(1) << (sf - 1)) - 1), sf});
        break;
    case ScaleBand::ShiftLeft: {
        const int s = -sf;
        run(ownsLeftScale<T, W>{s, W(W(std::numeric_limits<T>::max()) >> s), W(W(std::numeric_limits<T>::min()) >> s)});
        break;
    }
    case ScaleBand::Sign:
        run(ownsSignScale<T, W>{});
        break;
    case ScaleBand::Zero:
        break;
    }
}
