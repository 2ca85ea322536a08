// Helpers of the vision tests: masks, and the masked functions of one
// element type behind one calling shape.
#pragma once

#include "zylvision.h"

#include "common/image_kit.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <string>

namespace zyltest {

// A mask of the region's size with about `percent` of its bytes non-zero
// (random non-zero values, not only 1 or 255).
inline GuardedImage<uint8_t> randomMask(RoiSize roi, int percent, int extraStep = 3)
{
    GuardedImage<uint8_t> m(roi.width, roi.height, 1, extraStep);
    std::uniform_int_distribution<int> d(0, 99), v(1, 255);
    m.fill([&](int, int, int) { return uint8_t(d(rng()) < percent ? v(rng()) : 0); });
    return m;
}

inline uint64_t bitsOf(double v)
{
    return std::bit_cast<uint64_t>(v);
}

constexpr uint64_t kDefaultNaN64 = 0xFFF8000000000000ull;

}  // namespace zyltest
