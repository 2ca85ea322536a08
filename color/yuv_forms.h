// The fixed-point forms of YUV to RGB (analog BT.601 colour differences),
// shared by the full-resolution and the subsampled conversions.
#pragma once

#include "color/frame/pixel.h"

namespace cc {

// 32 bits at 2^16: kR, kGu, kGv, kB the factors, k the rounding of R and B,
// kG that of G.
struct YuvRgb32 {
    using V = int32_t;
    int32_t kR, kGu, kGv, kB, k, kG;
    Px<int32_t> operator()(const Px<int32_t>& p) const
    {
        const int32_t y = 65536 * p.c0, u = p.c1 - 128, v = p.c2 - 128;
        return {ownSat8((y + kR * v + k) >> 16), ownSat8((y - kGu * u - kGv * v + kG) >> 16),
                ownSat8((y + kB * u + k) >> 16), 0};
    }
};
constexpr YuvRgb32 kYuvRounded{74711, 25821, 38076, 133169, 32768, 32768};
constexpr YuvRgb32 kYuvRoundedRB{74711, 25821, 38076, 133169, 32768, 0};
constexpr YuvRgb32 kYuvTruncated{74710, 25820, 38075, 133168, 0, 0};
constexpr YuvRgb32 kYuvTruncatedExact{74711, 25821, 38076, 133169, 0, 0};

// 16-bit eighth units.
struct YuvRgbEighth {
    using V = int32_t;
    Px<int32_t> operator()(const Px<int32_t>& p) const
    {
        const int32_t y = 8 * p.c0, u = 128 * (p.c1 - 128), v = 128 * (p.c2 - 128);
        return {ownSat8((y + ownHiS(v, 4669) + 4) >> 3), ownSat8((y - ownHiS(v, 2380) - ownHiS(u, 1614) + 4) >> 3),
                ownSat8((y + ownHiS(u, 8323) + 4) >> 3), 0};
    }
};

// 16-bit whole units.
struct YuvRgbWhole {
    using V = int32_t;
    Px<int32_t> operator()(const Px<int32_t>& p) const
    {
        const int32_t y = p.c0, u = 8 * (p.c1 - 128), v = 8 * (p.c2 - 128);
        return {ownSat8(y + ownHiS(v, 9339)), ownSat8(y + ownHiS(u, -3228) + ownHiS(v, -4760)),
                ownSat8(y + ownHiS(u, 16646)), 0};
    }
};

// 16-bit half units, factors for R, the U and V shares of G (negative),
// and B.
struct YuvRgbHalf {
    using V = int32_t;
    int32_t kR = 9338, kGu = -3227, kGv = -4759, kB = 16645;
    Px<int32_t> operator()(const Px<int32_t>& p) const
    {
        const int32_t y = 2 * p.c0, u = 16 * (p.c1 - 128), v = 16 * (p.c2 - 128);
        return {ownSat8((y + ownHiS(v, kR)) >> 1), ownSat8((y + ownHiS(u, kGu) + ownHiS(v, kGv)) >> 1),
                ownSat8((y + ownHiS(u, kB)) >> 1), 0};
    }
};
constexpr YuvRgbHalf kYuvHalf{};
constexpr YuvRgbHalf kYuvHalfUp{9339, -3228, -4760, 16646};

// 16-bit sixteenth units.
struct YuvRgbSixteenth {
    using V = int32_t;
    Px<int32_t> operator()(const Px<int32_t>& p) const
    {
        const int32_t y = 16 * p.c0, u = 128 * (p.c1 - 128), v = 128 * (p.c2 - 128);
        return {ownSat8((y + ownHiS(v, 9338) + 8) >> 4), ownSat8((y - (ownHiS(u, 3227) + ownHiS(v, 4759)) + 8) >> 4),
                ownSat8((y + ownHiS(u, 16646) + 8) >> 4), 0};
    }
};

// 32 bits at 2^13, truncated.
struct YuvRgb13 {
    using V = int32_t;
    Px<int32_t> operator()(const Px<int32_t>& p) const
    {
        const int32_t y = 8192 * p.c0, u = p.c1 - 128, v = p.c2 - 128;
        return {ownSat8((y + 9338 * v) >> 13), ownSat8((y - 3227 * u - 4759 * v) >> 13), ownSat8((y + 16645 * u) >> 13),
                0};
    }
};

// Byte dot products into 32-bit lanes, written out in closed form.
struct YuvRgbDot {
    using V = int32_t;
    Px<int32_t> operator()(const Px<int32_t>& p) const
    {
        const int32_t y = p.c0, u = p.c1 - 128, v = p.c2 - 128;
        return {ownSat8((64 * y + 73 * v + 5) >> 6), ownSat8((65536 * y - 25856 * u - 38016 * v + 3072) >> 16),
                ownSat8((65536 * y + (130 * 1024 + 254) * u + 127 * v + 9856) >> 16), 0};
    }
};

} // namespace cc
