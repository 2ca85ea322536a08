// Direct evaluations for the morphology fuzz targets: the border rules of
// the flat dilation and erosion and the operation itself over a grid of mask
// elements placed with its anchor on each pixel.
#pragma once

#include "guarded.h"
#include "vision_pixels.h"

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

namespace zylfuzz {

// Index of i in a line of n pixels by the border rule (1 replicate, 3
// mirror without the edge pixel), or -1 for a constant.
inline int64_t borderIndex(int kind, int64_t i, int64_t n)
{
    if (i >= 0 && i < n)
        return i;
    if (kind == 1)
        return i < 0 ? 0 : n - 1;
    if (kind != 3)
        return -1;
    if (n == 1)
        return 0;
    const int64_t p = 2 * (n - 1);
    const int64_t f = ((i % p) + p) % p;
    return f < n ? f : p - f;
}

template <class T>
T neutral(bool dilate)
{
    if constexpr (std::is_same_v<T, float>)
        return dilate ? -FLT_MAX : FLT_MAX;
    else
        return dilate ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

// Flat dilation (erosion) of the extended source: the side flags say which
// margins are in memory (`mem`, the source plane with those margins), the
// rule builds the rest relative to the widened region. Grid element (i, j)
// lies over source pixel (x - rx + i, y - ry + j); an empty grid copies.
template <class T>
void flatReference(const Plane<T>& mem, Margins m, int64_t w, int64_t h, int kind, const T* value,
                   const std::vector<uint8_t>& grid, int64_t gw, int64_t gh, int64_t rx, int64_t ry, bool dilate,
                   Plane<T>& out)
{
    const int64_t ww = m.left + w + m.right, wh = m.top + h + m.bottom;
    bool any = false;
    for (uint8_t g : grid)
        any = any || g;
    for (int64_t y = 0; y < h; ++y)
        for (int64_t x = 0; x < w; ++x)
            for (int64_t c = 0; c < mem.elems; ++c) {
                if (!any) {
                    out.at(x, y, c) = mem.at(x + m.left, y + m.top, c);
                    continue;
                }
                T r = neutral<T>(dilate);
                for (int64_t j = 0; j < gh; ++j)
                    for (int64_t i = 0; i < gw; ++i) {
                        if (!grid[size_t(j * gw + i)])
                            continue;
                        const int64_t sx = borderIndex(kind, x - rx + i + m.left, ww);
                        const int64_t sy = borderIndex(kind, y - ry + j + m.top, wh);
                        const T v = (sx < 0 || sy < 0) ? value[c] : mem.at(sx, sy, c);
                        r = dilate ? std::max(r, v) : std::min(r, v);
                    }
                out.at(x, y, c) = r;
            }
}

} // namespace zylfuzz
