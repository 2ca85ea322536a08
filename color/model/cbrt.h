// The table cube root of the Lab and Luv conversions: an anchor pair
// (c, 1/c^3) from a table of 128 (or 129) entries, then the binomial series
// of (1 + t)^(1/3) around it. Each family builds its own table at compile
// time by the same rule.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cmath>

namespace cc {

struct CbrtEntry {
    float c; // cube root of the anchor
    float r; // reciprocal of the anchor
};

// Rounded to single precision, then to six decimals, then stored as the
// nearest single-precision value.
constexpr float ownSixDecimals(double v)
{
    return float(__builtin_round(double(float(v)) * 1e6) / 1e6);
}

// Anchors x_i = (i + 1) / s + 0.0001, s = 127.998046875 (so that 1 selects
// the last entry); with kLuv, s = 128 from entry 124 on and a last entry
// (1, 1) beyond the 128.
template <bool kLuv>
constexpr std::array<CbrtEntry, kLuv ? 129 : 128> ownccCbrtTable()
{
    std::array<CbrtEntry, kLuv ? 129 : 128> t{};
    for (int i = 0; i < 128; ++i) {
        const double s = (kLuv && i >= 124) ? 128.0 : 127.998046875;
        const double x = (i + 1) / s + 0.0001;
        t[size_t(i)] = {ownSixDecimals(__builtin_cbrt(x)), ownSixDecimals(1.0 / x)};
    }
    if constexpr (kLuv)
        t[128] = {1.0f, 1.0f};
    return t;
}

// Signed coefficients of t^2 .. t^8.
inline constexpr float kCbrtSeries[7] = {
    -std::bit_cast<float>(0x3DE38E39u), std::bit_cast<float>(0x3D7CD6EAu),  -std::bit_cast<float>(0x3D288F47u),
    std::bit_cast<float>(0x3CF7388Au),  -std::bit_cast<float>(0x3CC0486Bu), std::bit_cast<float>(0x3C9BA857u),
    -std::bit_cast<float>(0x3C81B6F3u)};
inline constexpr float kCbrtThird = std::bit_cast<float>(0x3EAAAAABu);

// c x S, S the series through t^kDeg with the coefficients k2..k8 (the
// last two replaceable); powers of t accumulated by fused multiply-adds.
template <int kDeg>
inline float ownCbrtSeries(CbrtEntry e, float v, float c7 = kCbrtSeries[5], float c8 = kCbrtSeries[6])
{
    const float t = e.r * std::fma(-(e.c * e.c), e.c, v);
    float s = std::fma(t, kCbrtThird, 1.0f);
    float p = t;
    for (int k = 2; k <= kDeg; ++k) {
        p = p * t;
        const float ck = k == 7 ? c7 : k == 8 ? c8 : kCbrtSeries[k - 2];
        s = std::fma(p, ck, s);
    }
    return e.c * s;
}

} // namespace cc
