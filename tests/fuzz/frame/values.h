// Numbers for the arguments the image fuzz targets decode beside pixels
// (coefficients, quadrangle points, border values, levels): mostly spread
// over a range the caller would use, now and then a value that breaks the
// arithmetic (NaN, infinities, huge and tiny magnitudes, values a hair
// from an integer).
#pragma once

#include "guarded.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

namespace zylfuzz {

// Two bytes: a value in [lo, hi) (in 1/4096 steps of the range), or, when
// the top four bits are zero, one of sixteen special values.
inline double number(Reader& in, double lo, double hi)
{
    const uint32_t v = in.take(2);
    constexpr double inf = std::numeric_limits<double>::infinity();
    static constexpr double special[16] = {std::numeric_limits<double>::quiet_NaN(),
                                           inf,
                                           -inf,
                                           1e300,
                                           -1e300,
                                           1e-300,
                                           -0.0,
                                           0.0,
                                           std::numeric_limits<double>::denorm_min(),
                                           2147483648.0,
                                           -2147483649.0,
                                           4294967296.5,
                                           1e10,
                                           0.49999999999999994,
                                           1.0000000000000002,
                                           -1e-12};
    if (v >> 12 == 0)
        return special[v & 15];
    return lo + double(v & 0xFFF) / 4096.0 * (hi - lo);
}

// A border word: mostly one of the family's sixteen words (its kinds with
// and without in-memory sides), else any byte (the refused kinds and flags
// alone among them), a word above 0xFF or a negative one.
inline int32_t borderWord(Reader& in, const int32_t (&words)[16])
{
    const uint32_t v = in.take(1);
    if (v < 0xE0)
        return words[v & 15];
    if (v < 0xF8)
        return int32_t(in.take(1));
    return v & 1 ? int32_t(0x100 | in.take(1)) : -int32_t(in.take(1)) - 1;
}

// A quadrangle {x0, y0, ..., x3, y3} over an image of w x h pixels: a point,
// an axis-aligned rectangle (a line when two sides meet), the rectangle with
// corners moved by up to 1.5 pixels, or any four points.
inline void quadrangle(Reader& in, int32_t w, int32_t h, double* q)
{
    const uint32_t form = in.take(1) % 4;
    if (form == 3) {
        for (int i = 0; i < 8; ++i)
            q[i] = number(in, -4, double(std::max(w, h)) + 4);
        return;
    }
    const double x0 = double(in.range(1, -3, uint32_t(w + 6))), y0 = double(in.range(1, -3, uint32_t(h + 6)));
    const double x1 = form == 0 ? x0 : double(in.range(1, -3, uint32_t(w + 6)));
    const double y1 = form == 0 ? y0 : double(in.range(1, -3, uint32_t(h + 6)));
    const double v[8] = {x0, y0, x1, y0, x1, y1, x0, y1};
    std::memcpy(q, v, sizeof v);
    if (form == 2)
        for (int i = 0; i < 8; ++i)
            q[i] += double(int(in.take(1) % 7) - 3) * 0.5;
}

} // namespace zylfuzz
