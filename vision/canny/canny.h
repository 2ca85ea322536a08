// What the Canny edge detectors share: the 0x80 candidate mark in a map
// framed by one zero pixel on every side, the edge stack of (row, column)
// pairs and the hysteresis tracer that grows seeds through candidates.
#pragma once

#include "zylbase.h"

#include <cstdint>
#include <cstring>

constexpr uint8_t kCannyCandidate = 0x80;

// The sector bounds: the floats nearest to tan 22.5 and tan 67.5 degrees.
constexpr float kCannyTan22 = 0.41421357f;
constexpr float kCannyTan67 = 2.4142137f;

inline uint8_t* owncvAlign32(uint8_t* p)
{
    return p + ((32 - (reinterpret_cast<uintptr_t>(p) & 31)) & 31);
}

// Region rows of a destination set to 0; the offsets are 64-bit.
inline void owncvClearMask(uint8_t* dst, int64_t dstStep, int64_t w, int64_t h)
{
    for (int64_t y = 0; y < h; ++y)
        std::memset(dst + y * dstStep, 0, size_t(w));
}

// Grows the stacked seeds through the 8-neighbourhood: a candidate whose
// destination byte is still 0 becomes 255 and is pushed, so every pixel is
// pushed once at most and the stack never holds more than w * h entries.
// The map's zero frame keeps the walk inside the region.
template <class E>
void ownCannyTraceEdges(const uint8_t* map, int64_t w, E* stack, int64_t words, uint8_t* dst, int64_t dstStep)
{
    const int64_t ms = w + 2;
    while (words > 0) {
        words -= 2;
        const int64_t y = int64_t(stack[words]), x = int64_t(stack[words + 1]);
        for (int64_t dy = -1; dy <= 1; ++dy) {
            const uint8_t* mrow = map + (y + dy + 1) * ms + x + 1;
            uint8_t* drow = dst + (y + dy) * dstStep + x;
            for (int64_t dx = -1; dx <= 1; ++dx) {
                if ((mrow[dx] & kCannyCandidate) && drow[dx] == 0) {
                    drow[dx] = 255;
                    stack[words] = E(y + dy);
                    stack[words + 1] = E(x + dx);
                    words += 2;
                }
            }
        }
    }
}
