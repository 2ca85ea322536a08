// The per-pixel forms of the Luv inverse (and the white's u', v'), shared
// with the test that holds the 8-pixel kernels to them.
#pragma once

#include "color/model/model.h"
#include "color/model/xyz.h"

#include <algorithm>
#include <cmath>

namespace cc {

inline constexpr float kUn = 0.197839f;
inline constexpr float kVn = 0.468342f;

// ---- inverse ------------------------------------------------------------------

// Decoded L, u, v from the codes of each type.
struct LuvIn {
    float l, u, v;
};

// What the inverse does with a result channel.
enum class OutRule {
    Float,      // stored as computed
    FloatClamp, // clamped to [0, 1], NaN kept
    Round,      // x full, rounded to nearest, saturated
    Trunc,      // x full, truncated, saturated
    HalfUp,     // trunc(c + 0.5) of an already scaled value, saturated
};

// An integer code of c, saturated to 0..full; values beyond 32-bit integers
// and NaN give 0.
inline float ownLuvCode(float c, float full)
{
    if (!(c > -2147483648.0f && c < 2147483648.0f))
        return 0.0f;
    return ownSatF(c, full);
}

// XYZ from L, u, v, the luminance and its quotient scaled by `scale`.
inline void ownLuvXyz(float l, float u, float v, float scale, bool groupGuard, float singleGuard, float& x, float& y,
                      float& z)
{
    const float r = 1.0f / (13.0f * l);
    const float up = std::fma(u, r, kUn);
    float vp = std::fma(v, r, kVn);
    if (groupGuard) {
        if (std::fabs(vp) <= 1.1920929e-05f)
            vp += 9.0e-5f;
    } else if (singleGuard > 0.0f && std::fabs(vp) < singleGuard) {
        vp = std::fma(v, r, 0.468432f);
    }
    float yy;
    if (l < 7.999625f) {
        yy = l * 0.001107052f;
    } else {
        const float f = std::fma(l, 0.00862069f, 0.137931f);
        yy = (f * f) * f;
    }
    yy = yy * scale;
    const float q = yy / vp;
    x = up * (q * 2.25f);
    z = std::fma(x, -0.33333334f, std::fma(q, 3.0f, yy * -5.0f));
    y = yy;
}

// R from the Y term, then X, then Z; G from X, then Y, then Z; B from Y,
// then X, then Z; with `start` added first (0.5 in the single pixels).
inline void ownLuvRgb(float x, float y, float z, float start, float& r, float& g, float& b)
{
    r = std::fma(z, kXyzInv[0][2], std::fma(x, kXyzInv[0][0], std::fma(y, kXyzInv[0][1], start)));
    g = std::fma(z, kXyzInv[1][2], std::fma(y, kXyzInv[1][1], std::fma(x, kXyzInv[1][0], start)));
    b = std::fma(z, kXyzInv[2][2], std::fma(x, kXyzInv[2][0], std::fma(y, kXyzInv[2][1], start)));
}

// The whole groups of a row: L raised off zero, reciprocals (here exact),
// the group guard on v'.
template <OutRule kOut>
inline Px<float> ownLuvGroup(LuvIn in, bool lowL, float full)
{
    float l = in.l;
    if (lowL)
        l += 9.0e-5f;
    float x, y, z, r, g, b;
    ownLuvXyz(l, in.u, in.v, 1.0f, true, 0.0f, x, y, z);
    ownLuvRgb(x, y, z, 0.0f, r, g, b);
    if constexpr (kOut == OutRule::Float)
        return {r, g, b, 0};
    auto code = [full](float c) {
        c = c * full;
        return ownLuvCode(kOut == OutRule::Round ? std::nearbyint(c) : std::trunc(c), full);
    };
    return {code(r), code(g), code(b), 0};
}

// Single pixels: black below 9e-5, exact divisions on the scaled luminance,
// the type's guard on v', and half-up codes with blue's Z term in double.
template <OutRule kOut>
inline Px<float> ownLuvSingle(LuvIn in, float full, float guard)
{
    if (!(in.l >= 9.0e-5f))
        return {0, 0, 0, 0};
    float x, y, z, r, g, b;
    ownLuvXyz(in.l, in.u, in.v, kOut == OutRule::HalfUp ? full : 1.0f, false, guard, x, y, z);
    if constexpr (kOut != OutRule::HalfUp) {
        ownLuvRgb(x, y, z, 0.0f, r, g, b);
        auto c01 = [](float c) {
            c = c > 1.0f ? 1.0f : c;
            return c < 0.0f ? 0.0f : c;
        };
        return {c01(r), c01(g), c01(b), 0};
    } else {
        ownLuvRgb(x, y, z, 0.5f, r, g, b);
        const double bs = double(std::fma(x, kXyzInv[2][0], kXyzInv[2][1] * y)) + std::fma(1.057311, double(z), 0.5);
        const double bt = std::trunc(bs);
        const float bc = !(bt > -2147483648.0 && bt < 2147483648.0) ? 0.0f : float(std::clamp(bt, 0.0, double(full)));
        return {ownLuvCode(std::trunc(r), full), ownLuvCode(std::trunc(g), full), bc, 0};
    }
}

struct FromLuv32fGroup {
    using V = float;
    Px<float> operator()(const Px<float>& p) const
    {
        return ownLuvGroup<OutRule::Float>({p.c0, p.c1, p.c2}, !(p.c0 > 9.0e-5f), 1.0f);
    }
};
struct FromLuv32fSingle {
    using V = float;
    Px<float> operator()(const Px<float>& p) const
    {
        return ownLuvSingle<OutRule::FloatClamp>({p.c0, p.c1, p.c2}, 1.0f, 1.1920929e-07f);
    }
};

inline LuvIn ownLuvDecode8(float lc, float uc, float vc)
{
    return {lc * 0.39215687f, std::fma(uc, 1.3882353f, -134.0f), std::fma(vc, 1.0274510f, -140.0f)};
}
inline LuvIn ownLuvDecode16(float lc, float uc, float vc)
{
    return {lc * 0.0015259022f, std::fma(uc, 0.0054016938f, -134.0f), std::fma(vc, 0.0039978637f, -140.0f)};
}

// 8u groups: C3 raises a zero code and rounds, AC4 raises L and truncates.
template <bool kAC4>
struct FromLuv8Group {
    using V = float;
    Px<float> operator()(const Px<float>& p) const
    {
        const bool zero = p.c0 == 0.0f;
        const LuvIn in = ownLuvDecode8(zero && !kAC4 ? 9.0e-5f : p.c0, p.c1, p.c2);
        return ownLuvGroup<kAC4 ? OutRule::Trunc : OutRule::Round>(in, zero && kAC4, 255.0f);
    }
};
struct FromLuv8Single {
    using V = float;
    Px<float> operator()(const Px<float>& p) const
    {
        return ownLuvSingle<OutRule::HalfUp>(ownLuvDecode8(p.c0, p.c1, p.c2), 255.0f, 0.0f);
    }
};

template <bool kSigned>
struct FromLuv16Group {
    using V = float;
    Px<float> operator()(const Px<float>& p) const
    {
        constexpr float kBias = kSigned ? 32768.0f : 0.0f;
        const float lc = p.c0 + kBias;
        const LuvIn in = ownLuvDecode16(lc == 0.0f ? 9.0e-5f : lc, p.c1 + kBias, p.c2 + kBias);
        const Px<float> o = ownLuvGroup<OutRule::Trunc>(in, false, 65535.0f);
        return {o.c0 - kBias, o.c1 - kBias, o.c2 - kBias, 0};
    }
};
template <bool kSigned>
struct FromLuv16Single {
    using V = float;
    Px<float> operator()(const Px<float>& p) const
    {
        constexpr float kBias = kSigned ? 32768.0f : 0.0f;
        const Px<float> o =
            ownLuvSingle<OutRule::HalfUp>(ownLuvDecode16(p.c0 + kBias, p.c1 + kBias, p.c2 + kBias), 65535.0f, 1.1920929e-05f);
        return {o.c0 - kBias, o.c1 - kBias, o.c2 - kBias, 0};
    }
};

} // namespace cc
