// The RGB-to-XYZ and XYZ-to-RGB matrices in single precision, shared by the
// XYZ, Lab and Luv conversions, with the order of their fused sums.
#pragma once

#include "color/frame/pixel.h"

#include <cmath>

namespace cc {

inline constexpr float kXyzFwd[3][3] = {
    {0.412453f, 0.35758f, 0.180423f},
    {0.212671f, 0.71516f, 0.072169f},
    {0.019334f, 0.119193f, 0.950227f},
};

inline constexpr float kXyzInv[3][3] = {
    {3.240479f, -1.53715f, -0.498535f},
    {-0.969256f, 1.875991f, 0.041556f},
    {0.055648f, -0.204043f, 1.057311f},
};

// G's product first, then the R and B terms fused.
inline Px<float> ownXyzFwd(float r, float g, float b)
{
    Px<float> o;
    o.c0 = std::fma(kXyzFwd[0][2], b, std::fma(kXyzFwd[0][0], r, kXyzFwd[0][1] * g));
    o.c1 = std::fma(kXyzFwd[1][2], b, std::fma(kXyzFwd[1][0], r, kXyzFwd[1][1] * g));
    o.c2 = std::fma(kXyzFwd[2][2], b, std::fma(kXyzFwd[2][0], r, kXyzFwd[2][1] * g));
    o.a = 0;
    return o;
}

// R and G from the rounded middle product, a fused term and a fused
// subtraction; B from its Y product with X and Z terms fused on.
inline Px<float> ownXyzInv(float x, float y, float z)
{
    Px<float> o;
    o.c0 = std::fma(kXyzInv[0][2], z, -std::fma(-kXyzInv[0][0], x, 1.53715f * y));
    o.c1 = std::fma(kXyzInv[1][2], z, -std::fma(-kXyzInv[1][1], y, 0.969256f * x));
    o.c2 = std::fma(kXyzInv[2][2], z, std::fma(kXyzInv[2][0], x, kXyzInv[2][1] * y));
    o.a = 0;
    return o;
}

} // namespace cc
