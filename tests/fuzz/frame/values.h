// Numbers for the arguments the image fuzz targets decode beside pixels
// (coefficients, quadrangle points, border values, levels): mostly spread
// over a range the caller would use, now and then a value that breaks the
// arithmetic (NaN, infinities, huge and tiny magnitudes, values a hair
// from an integer).
#pragma once

#include "guarded.h"

#include <cstdint>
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

} // namespace zylfuzz
