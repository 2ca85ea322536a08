// Helpers of the Gaussian and separable filter tests: a source image with
// real pixels around its region (for the sides a border word reads from
// memory), the border rules written out plainly, and the float-to-integer
// conversion of the filters.
#pragma once

#include "zylvision.h"

#include "common/image_kit.h"

#include <cmath>
#include <cstdint>
#include <random>
#include <type_traits>
#include <vector>

namespace zyltest {

// A region of w x h pixels of ch elements with m pixels of random image
// around it on every side.
template <class T>
struct MarginImage {
    int w, h, ch, m;
    int64_t step; // bytes
    std::vector<T> data;
    MarginImage(int w_, int h_, int ch_, int m_) : w(w_), h(h_), ch(ch_), m(m_)
    {
        step = int64_t(w + 2 * m) * ch * int64_t(sizeof(T)) + 2 * int64_t(sizeof(T));
        data.resize(size_t(step / int64_t(sizeof(T)) * (h + 2 * m)));
        std::uniform_int_distribution<int> d8(0, 255), d16(-32768, 32767), du(0, 65535);
        std::uniform_real_distribution<float> df(-300.0f, 300.0f);
        for (auto& v : data) {
            if constexpr (std::is_same_v<T, uint8_t>)
                v = T(d8(rng()));
            else if constexpr (std::is_same_v<T, int16_t>)
                v = T(d16(rng()));
            else if constexpr (std::is_same_v<T, uint16_t>)
                v = T(du(rng()));
            else
                v = df(rng());
        }
    }
    // Element c of pixel (x, y), any x, y within the margin.
    T at(int64_t x, int64_t y, int c) const
    {
        return data[size_t((y + m) * (step / int64_t(sizeof(T))) + (x + m) * ch + c)];
    }
    const T* roi() const { return &data[size_t(m * (step / int64_t(sizeof(T))) + m * ch)]; }
};

// The border rule of one side pair, as the filters state it: positions inside
// and on a side in memory are themselves; kind 1 the edge; kind 6 the
// constant (false); kind 3 the mirror without the edge, folded back and
// forth while neither side is in memory, once otherwise (a lone item being
// its own mirror unless the other side is in memory).
inline bool refEdge(int64_t i, int64_t n, int kind, bool lo, bool hi, int64_t* j)
{
    *j = i;
    if ((i >= 0 && i < n) || (i < 0 && lo) || (i >= n && hi))
        return true;
    if (kind == 6)
        return false;
    if (kind == 1) {
        *j = i < 0 ? 0 : n - 1;
        return true;
    }
    if (n == 1) {
        *j = (i < 0 && hi) || (i > 0 && lo) ? -i : 0;
        return true;
    }
    if (lo || hi) {
        *j = i < 0 ? -i : 2 * n - 2 - i;
        return true;
    }
    while (*j < 0 || *j >= n)
        *j = *j < 0 ? -*j : 2 * n - 2 - *j;
    return true;
}

template <class D>
D refConvert(float v)
{
    if constexpr (std::is_same_v<D, float>) {
        return v;
    } else {
        const float lo = std::is_same_v<D, int16_t> ? -32768.0f : std::is_same_v<D, int8_t> ? -128.0f : 0.0f;
        const float hi = std::is_same_v<D, uint8_t>   ? 255.0f
                         : std::is_same_v<D, int8_t>  ? 127.0f
                         : std::is_same_v<D, int16_t> ? 32767.0f
                                                      : 65535.0f;
        if (v > hi)
            return D(hi);
        if (v < lo)
            return D(lo);
        return D(std::nearbyint(v));
    }
}

} // namespace zyltest
