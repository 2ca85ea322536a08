// The gamma lookup tables of the integer forms, built by rule: entry i is
// the curve at i / M times M, rounded to single precision and then to the
// nearest integer (ties to even).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace cc {

constexpr double ownGammaFwdCurve(double x)
{
    return x < 0.018 ? 4.5 * x : 1.099 * __builtin_pow(x, 0.45) - 0.099;
}

// The inverse breakpoint is 0.0812, a little below where the forward power
// segment starts.
constexpr double ownGammaInvCurve(double y)
{
    return y < 0.0812 ? y / 4.5 : __builtin_pow((y + 0.099) / 1.099, 1 / 0.45);
}

constexpr int32_t ownNearestEven(float f)
{
    const float fl = float(int64_t(f)); // entries are non-negative
    const float frac = f - fl;
    const int32_t i = int32_t(fl);
    if (frac > 0.5f)
        return i + 1;
    if (frac < 0.5f)
        return i;
    return (i & 1) ? i + 1 : i;
}

template <class T, int kM, bool kFwd>
constexpr std::array<T, kM + 1> ownccGammaTable()
{
    std::array<T, kM + 1> t{};
    for (int i = 0; i <= kM; ++i) {
        const double x = double(i) / double(kM);
        const double v = (kFwd ? ownGammaFwdCurve(x) : ownGammaInvCurve(x)) * double(kM);
        t[std::size_t(i)] = T(ownNearestEven(float(v)));
    }
    return t;
}

extern const std::array<uint16_t, 65536> ownccGammaFwdTable_16u;
extern const std::array<uint16_t, 65536> ownccGammaInvTable_16u;

} // namespace cc
