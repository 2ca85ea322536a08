// What the two polyphase resamplers share: the Bessel sum of their Kaiser
// windows, the rounding of their 16-bit outputs and the limits that keep
// their set-up finite.
#pragma once

#include <cmath>
#include <cstdint>

namespace zylresample {

constexpr double kPi = 3.141592653589793;

// Largest Kaiser alpha accepted: I0 exceeds the double range a little above
// 713, and its sum would then never meet its stopping test.
constexpr double kMaxAlpha = 700.0;

// rolloff in (0, 1] and alpha in [1, kMaxAlpha]; NaN fails.
inline bool ownsFilterParamsOk(float rolloff, float alpha)
{
    return rolloff > 0.0f && rolloff <= 1.0f && alpha >= 1.0f && double(alpha) <= kMaxAlpha;
}

// I0(x) by its power series: term_k = term_(k-1) * ((x/2)/k)^2, stopping
// after the first term below 1e-21 times the sum that includes it.
inline double ownsBesselI0Series(double x)
{
    double sum = 1.0, term = 1.0;
    const double h = x * 0.5;
    for (int k = 1;; ++k) {
        const double r = h / k;
        term = term * (r * r);
        sum = sum + term;
        if (term < 1e-21 * sum || k > 100000) // the bound only guards a non-finite x
            return sum;
    }
}

// 16-bit store of the resamplers: saturate, else round half away from zero.
inline int16_t ownsRoundHalfAwaySat16(double y)
{
    if (y > 32767.0)
        return int16_t(32767);
    if (y < -32768.0)
        return int16_t(-32768);
    if (y > 0.0)
        return int16_t(int32_t(y + 0.5));
    if (y == y)
        return int16_t(int32_t(y - 0.5));
    return int16_t(0);
}

inline int16_t ownsRoundTap16(double v)
{
    const double r = v > 0.0 ? std::trunc(v + 0.5) : std::trunc(v - 0.5);
    if (r >= 32767.0)
        return int16_t(32767);
    if (r <= -32768.0)
        return int16_t(-32768);
    return int16_t(r);
}

} // namespace zylresample
