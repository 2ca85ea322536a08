// Colours of a 2x2 Bayer pattern: the code of the cell at an origin and the
// parities of a pixel's offsets from it give the pixel's colour.
#pragma once

#include <cstdint>

namespace cc {

enum BayerColour : int { kRed = 0, kGreen = 1, kBlue = 2 };

// Codes: 0 = B G / G R, 1 = R G / G B, 2 = G B / R G, 3 = G R / B G.
inline constexpr int kBayerCell[4][2][2] = {
    {{kBlue, kGreen}, {kGreen, kRed}},
    {{kRed, kGreen}, {kGreen, kBlue}},
    {{kGreen, kBlue}, {kRed, kGreen}},
    {{kGreen, kRed}, {kBlue, kGreen}},
};

constexpr int ownBayerColour(int code, int64_t x, int64_t y)
{
    return kBayerCell[code][y & 1][x & 1];
}

// The code of the cell whose first pixel is at offsets (x, y).
constexpr int ownBayerShift(int code, int64_t x, int64_t y)
{
    if (x & 1)
        code ^= 2; // 0 <-> 2, 1 <-> 3
    if (y & 1)
        code = 3 - code; // 0 <-> 3, 1 <-> 2
    return code;
}

// The colour of a green pixel's left and right neighbours.
constexpr int ownRowColour(int code, int64_t x, int64_t y)
{
    return ownBayerColour(code, x + 1, y);
}

} // namespace cc
