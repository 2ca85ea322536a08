// Pixels for the vision fuzz targets: images built from values the target
// chose (not straight from the input's bytes), so that a target can keep its
// own copy of every value as the reference reads it, and the decoding of
// element values, row padding and hostile steps shared by those targets.
#pragma once

#include "guarded.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

namespace zylfuzz {

// Row-major values, `elems` elements a pixel.
template <class T>
struct Plane {
    int64_t w = 0, h = 0, elems = 1;
    std::vector<T> v;
    Plane(int64_t w_, int64_t h_, int64_t elems_) : w(w_), h(h_), elems(elems_), v(size_t(w_ * h_ * elems_)) {}
    T& at(int64_t x, int64_t y, int64_t e = 0) { return v[size_t((y * w + x) * elems + e)]; }
    const T& at(int64_t x, int64_t y, int64_t e = 0) const { return v[size_t((y * w + x) * elems + e)]; }
};

// A guarded image holding the plane's values, `pad` bytes after each row but
// the last, optionally walked upwards, with in-memory margins filled from
// `fill` (a margin byte source; the input usually).
template <class T>
std::unique_ptr<Image> imageOf(const Plane<T>& p, int64_t pad, bool up = false, Margins m = Margins{},
                               Reader* fill = nullptr)
{
    const int64_t px = p.elems * int64_t(sizeof(T));
    const int64_t rows = m.top + p.h + m.bottom, cols = m.left + p.w + m.right;
    std::vector<uint8_t> bytes(size_t(rows * cols * px));
    for (int64_t r = 0; r < rows; ++r)
        for (int64_t c = 0; c < cols; ++c) {
            uint8_t* d = bytes.data() + (r * cols + c) * px;
            const int64_t x = c - m.left, y = r - m.top;
            if (x >= 0 && x < p.w && y >= 0 && y < p.h)
                std::memcpy(d, &p.at(x, y), size_t(px));
            else
                for (int64_t b = 0; b < px; ++b)
                    d[b] = uint8_t(fill ? fill->take(1) : 0);
        }
    // The rows are stored top first in `bytes`; an upward image keeps its
    // top row last in memory, so the rows are handed over in memory order.
    if (up) {
        std::vector<uint8_t> flipped(bytes.size());
        for (int64_t r = 0; r < rows; ++r)
            std::memcpy(flipped.data() + r * cols * px, bytes.data() + (rows - 1 - r) * cols * px, size_t(cols * px));
        bytes.swap(flipped);
    }
    Reader r{bytes.data(), bytes.size()};
    return std::make_unique<Image>(p.w, p.h, px, m, pad, up, 0, r);
}

// A float from the input: mostly small multiples of 1/16 (exact squares and
// sums a reference can follow), now and then any bit pattern.
inline float niceFloat(Reader& in)
{
    return float(int16_t(in.take(2))) / 16.0f;
}

inline float wildFloat(Reader& in)
{
    const uint32_t k = in.take(1);
    static const float special[] = {std::numeric_limits<float>::quiet_NaN(),
                                    std::numeric_limits<float>::infinity(),
                                    -std::numeric_limits<float>::infinity(),
                                    -0.0f,
                                    std::numeric_limits<float>::denorm_min(),
                                    std::numeric_limits<float>::max(),
                                    -std::numeric_limits<float>::max(),
                                    1e30f};
    if (k < 8)
        return special[k];
    if (k < 16) {
        const uint32_t b = in.take(4);
        float f;
        std::memcpy(&f, &b, 4);
        return f;
    }
    return niceFloat(in);
}

template <class T>
T element(Reader& in, bool wild)
{
    if constexpr (std::is_same_v<T, float>)
        return wild ? wildFloat(in) : niceFloat(in);
    else if constexpr (std::is_same_v<T, double>)
        return wild ? double(wildFloat(in)) : double(niceFloat(in));
    else if constexpr (sizeof(T) == 1)
        return T(in.take(1));
    else {
        // Now and then near the ends of the range.
        const uint32_t k = in.take(1);
        if (k >= 0xF0)
            return T(k & 1 ? std::numeric_limits<T>::max() - T(k & 7) : std::numeric_limits<T>::min() + T(k & 7));
        return T(k | in.take(1) << 8);
    }
}

template <class T>
void fillPlane(Plane<T>& p, Reader& in, bool wild)
{
    for (T& t : p.v)
        t = element<T>(in, wild);
}

// A mask of bytes: all set, none set, every other, or from the input (sparse
// or dense).
inline void fillMask(Plane<uint8_t>& m, Reader& in, uint32_t kind)
{
    for (int64_t y = 0; y < m.h; ++y)
        for (int64_t x = 0; x < m.w; ++x) {
            uint8_t b;
            switch (kind % 6) {
            case 0: b = 0xFF; break;
            case 1: b = 0; break;
            case 2: b = uint8_t((x + y) & 1); break;
            case 3: b = uint8_t(in.take(1) < 40 ? 1 + (x & 0x7F) : 0); break;
            default: b = uint8_t(in.take(1) & (kind & 0x80 ? 0x80 : 0x01)); break;
            }
            m.at(x, y) = b;
        }
}

} // namespace zylfuzz
