// Element helpers shared by the window families.
#pragma once

#include "zylbase.h"

#include <cmath>
#include <cstdint>

namespace zylwin {

// 16-bit product: rounded in the current mode, then saturated.
inline int16_t roundSat16(float p)
{
    const float r = std::nearbyint(p);
    if (!(r < 32767.0f))
        return r != r ? int16_t(-32768) : int16_t(32767);
    if (r < -32768.0f)
        return int16_t(-32768);
    return int16_t(int32_t(r));
}

inline float scale(float x, float w) { return x * w; }
inline double scale(double x, double w) { return x * w; }
inline Zyl32fc scale(Zyl32fc x, float w) { return Zyl32fc{x.re * w, x.im * w}; }
inline Zyl64fc scale(Zyl64fc x, double w) { return Zyl64fc{x.re * w, x.im * w}; }
inline int16_t scale(int16_t x, float w) { return roundSat16(float(x) * w); }
inline Zyl16sc scale(Zyl16sc x, float w)
{
    return Zyl16sc{roundSat16(float(x.re) * w), roundSat16(float(x.im) * w)};
}

template <class E> inline E zeroOf() { return E{}; }

} // namespace zylwin
