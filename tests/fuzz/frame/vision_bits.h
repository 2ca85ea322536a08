// Bit-packed images for the morphology fuzz targets.
#pragma once

#include "guarded.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace zylfuzz {

// A bit image in a guarded buffer: `rows` rows of `step` bytes (the last
// one exactly as long as it needs), the region starting at bit `bit` of
// row `top`, with `left` and `right` bits of memory beside it.
struct Bits {
    int64_t rows, step, top, bit, w;
    Guarded mem;
    std::vector<uint8_t> before;

    Bits(int64_t rows_, int64_t step_, int64_t lastBytes, int64_t top_, int64_t bit_, int64_t w_, Reader& in)
        : rows(rows_), step(step_), top(top_), bit(bit_), w(w_), mem(size_t(step_ * (rows_ - 1) + lastBytes))
    {
        for (size_t i = 0; i < mem.size(); ++i)
            mem.data()[i] = uint8_t(in.take(1));
        before.assign(mem.data(), mem.data() + mem.size());
    }
    uint8_t* origin() { return mem.data() + top * step; }
    // Bit x of region row y (either may lie in the margins).
    int get(int64_t x, int64_t y) const
    {
        const int64_t b = bit + x;
        return before[size_t((top + y) * step + (b >> 3))] >> (b & 7) & 1;
    }
    int now(int64_t x, int64_t y)
    {
        const int64_t b = bit + x;
        return mem.data()[size_t((top + y) * step + (b >> 3))] >> (b & 7) & 1;
    }
    // Guards intact, and nothing changed but the region's bits (when written).
    void check(bool written, int64_t h)
    {
        mem.checkGuards();
        for (int64_t i = 0; i < int64_t(mem.size()); ++i) {
            uint8_t may = 0;
            const int64_t r = i / step - top, byteInRow = i % step;
            if (written && r >= 0 && r < h)
                for (int k = 0; k < 8; ++k) {
                    const int64_t x = byteInRow * 8 + k - bit;
                    if (x >= 0 && x < w)
                        may |= uint8_t(1 << k);
                }
            if ((mem.data()[i] ^ before[size_t(i)]) & ~may)
                abort();
        }
    }
};

} // namespace zylfuzz
