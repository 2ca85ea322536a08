// YUV to RGB fixed-point forms written out from their formulas, for the
// full-resolution and the subsampled tests.
#pragma once

#include "color/color_kit.h"

namespace colortest {

// ---- YUV to RGB --------------------------------------------------------------

inline Trip rgbFromYuv32(Trip p, int64_t kR, int64_t kGu, int64_t kGv, int64_t kB, int64_t k, int64_t kG)
{
    const int64_t y = 65536 * p.a, u = p.b - 128, v = p.c - 128;
    return {sat8(floorDiv(y + kR * v + k, 65536)), sat8(floorDiv(y - kGu * u - kGv * v + kG, 65536)),
            sat8(floorDiv(y + kB * u + k, 65536))};
}
inline Trip rgbYuv1(Trip p)
{
    return rgbFromYuv32(p, 74711, 25821, 38076, 133169, 32768, 32768);
}
inline Trip rgbYuv2(Trip p)
{
    return rgbFromYuv32(p, 74711, 25821, 38076, 133169, 32768, 0);
}
inline Trip rgbYuv3(Trip p)
{
    return rgbFromYuv32(p, 74710, 25820, 38075, 133168, 0, 0);
}
inline Trip rgbYuv4(Trip p)
{
    const int64_t y = 8 * p.a, u = 128 * (p.b - 128), v = 128 * (p.c - 128);
    return {sat8(floorDiv(y + hi(v, 4669) + 4, 8)), sat8(floorDiv(y - hi(v, 2380) - hi(u, 1614) + 4, 8)),
            sat8(floorDiv(y + hi(u, 8323) + 4, 8))};
}
inline Trip rgbYuv5(Trip p)
{
    const int64_t y = p.a, u = 8 * (p.b - 128), v = 8 * (p.c - 128);
    return {sat8(y + hi(v, 9339)), sat8(y + hi(u, -3228) + hi(v, -4760)), sat8(y + hi(u, 16646))};
}
inline Trip rgbYuv6(Trip p)
{
    const int64_t y = 2 * p.a, u = 16 * (p.b - 128), v = 16 * (p.c - 128);
    return {sat8(floorDiv(y + hi(v, 9338), 2)), sat8(floorDiv(y + hi(u, -3227) + hi(v, -4759), 2)),
            sat8(floorDiv(y + hi(u, 16645), 2))};
}
// The byte dot products as they are computed: group (Y, U, U, V), byte
// weights, a bias, scaled by 1024, a second group sum, clamped to
// 0..0xFF0000.
inline Trip rgbYuv7(Trip p)
{
    const int64_t Y = p.a, U = p.b, V = p.c;
    auto take = [](int64_t acc) { return int((acc < 0 ? 0 : acc > 0xFF0000 ? 0xFF0000 : acc) >> 16); };
    const int64_t r = (64 * Y + 73 * V - 9339) * 1024;
    const int64_t g = (64 * Y - 25 * U - 37 * V + 7987) * 1024 - 128 * U - 128 * U - 128 * V;
    const int64_t b = (64 * Y + 65 * U + 65 * U - 16678) * 1024 + 127 * U + 127 * U + 127 * V;
    return {take(r), take(g), take(b)};
}

// Truncated, with the exact factors (the subsampled members' form 2).
inline Trip rgbYuv2t(Trip p)
{
    return rgbFromYuv32(p, 74711, 25821, 38076, 133169, 0, 0);
}
// Half units with factors one larger.
inline Trip rgbYuv6up(Trip p)
{
    const int64_t y = 2 * p.a, u = 16 * (p.b - 128), v = 16 * (p.c - 128);
    return {sat8(floorDiv(y + hi(v, 9339), 2)), sat8(floorDiv(y + hi(u, -3228) + hi(v, -4760), 2)),
            sat8(floorDiv(y + hi(u, 16646), 2))};
}
// Sixteenth units.
inline Trip rgbYuv16th(Trip p)
{
    const int64_t y = 16 * p.a, u = 128 * (p.b - 128), v = 128 * (p.c - 128);
    return {sat8(floorDiv(y + hi(v, 9338) + 8, 16)), sat8(floorDiv(y - (hi(u, 3227) + hi(v, 4759)) + 8, 16)),
            sat8(floorDiv(y + hi(u, 16646) + 8, 16))};
}
// 13-bit units, 32 bits.
inline Trip rgbYuv13(Trip p)
{
    const int64_t y = 8192 * p.a, u = p.b - 128, v = p.c - 128;
    return {sat8(floorDiv(y + 9338 * v, 8192)), sat8(floorDiv(y - 3227 * u - 4759 * v, 8192)),
            sat8(floorDiv(y + 16645 * u, 8192))};
}

} // namespace colortest
