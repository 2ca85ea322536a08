// Bit images for the bit-packed morphology tests: byte sources of 0 and 1
// packed at a bit offset, destinations of random bits and their unpacking.
#pragma once

#include "morph_kit.h"

#include <random>
#include <vector>

namespace morphbits {

using morphkit::kMargin;
using morphkit::Source;

// A bit image holding the pixels of a byte source, margins included, with
// its first region pixel at bit offset `off` of a byte.
struct Bits {
    int64_t step;
    int64_t first; // bit of region pixel (0, 0) within its row
    std::vector<uint8_t> data;
    const uint8_t* region() const { return data.data() + int64_t(kMargin) * step + first / 8; }
    int32_t offset() const { return int32_t(first % 8); }
};

inline Bits pack(const Source<uint8_t>& s, int off)
{
    const int64_t rowBits = off + s.W + 2 * kMargin;
    Bits b{s.W + 64, off + kMargin, {}};
    b.data.assign(size_t(b.step) * (s.H + 2 * kMargin), 0);
    std::mt19937 g{unsigned(off)};
    for (auto& v : b.data)
        v = uint8_t(g());
    for (int y = -kMargin; y < s.H + kMargin; ++y)
        for (int x = -kMargin; x < s.W + kMargin; ++x) {
            const int64_t bit = off + kMargin + x;
            uint8_t& byte = b.data[size_t((y + kMargin) * b.step + bit / 8)];
            const uint8_t m = uint8_t(1u << (bit % 8));
            byte = uint8_t(s.at(x, y, 0) ? byte | m : byte & ~m);
        }
    (void)rowBits;
    return b;
}

inline Source<uint8_t> binarySource(int W, int H, unsigned seed, int percent)
{
    auto s = morphkit::makeSource<uint8_t>(W, H, 1, seed);
    for (auto& v : s.data)
        v = uint8_t(v % 100 < unsigned(percent));
    return s;
}

// A destination of random bits; the region starts at bit `off`.
struct Dst {
    int64_t step;
    int off;
    std::vector<uint8_t> data;
};

inline Dst randomDst(int W, int H, int off)
{
    Dst d{(off + W + 7) / 8 + 40, off, {}};
    d.data.resize(size_t(d.step) * H);
    std::mt19937 g(7u + unsigned(off));
    for (auto& v : d.data)
        v = uint8_t(g());
    return d;
}

// The region unpacked, and every bit outside it compared with the original.
inline std::vector<uint8_t> unpack(const Dst& d, const Dst& before, int W, int H, bool* outsideKept)
{
    std::vector<uint8_t> v(size_t(W) * H);
    *outsideKept = true;
    for (int y = 0; y < H; ++y)
        for (int64_t bit = 0; bit < d.step * 8; ++bit) {
            const int b = (d.data[size_t(y * d.step + bit / 8)] >> (bit % 8)) & 1;
            const int o = (before.data[size_t(y * d.step + bit / 8)] >> (bit % 8)) & 1;
            if (bit >= d.off && bit < d.off + W)
                v[size_t(y * W + bit - d.off)] = uint8_t(b);
            else if (b != o)
                *outsideKept = false;
        }
    return v;
}

} // namespace morphbits
