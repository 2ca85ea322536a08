// An independent model of the integer scale-factor rule, and vectors with
// the values where saturation and rounding go wrong first.
#pragma once

#include "common/test_data.h"

#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

namespace zyltest {

using i128 = __int128;

// x / 2^sf rounded to nearest with ties to even (sf > 0), or x * 2^-sf
// (sf < 0), then clamped to T; computed directly on the exact value, which
// must lie within +-2^126 (every sum and product of the tests does).
template <class T>
T refScale(i128 x, int64_t sf)
{
    const i128 lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
    i128 v;
    if (sf > 0) {
        if (sf > 126) {
            v = 0;
        } else {
            const i128 p = i128(1) << sf;
            i128 q = x / p, r = x % p;
            if (r < 0) {
                r += p;
                q -= 1;
            }
            if (r > p / 2 || (r == p / 2 && (q & 1)))
                ++q;
            v = q;
        }
    } else if (sf < 0) {
        const int64_t s = -sf;
        const i128 mag = x < 0 ? -x : x;
        if (x == 0)
            v = 0;
        else if (s >= 64 || mag >= (i128(1) << (126 - s)))
            v = x > 0 ? hi : lo; // far beyond every bound
        else
            v = x * (i128(1) << s);
    } else {
        v = x;
    }
    return static_cast<T>(v < lo ? lo : (v > hi ? hi : v));
}

// Random values with the type's limits, their halves, small values and, for
// signed types, small negative values mixed in.
template <class T>
std::vector<T> withEdges(size_t n)
{
    auto v = randomVector<T>(n);
    using L = std::numeric_limits<T>;
    const T edges[] = {L::min(), L::max(), T(0), T(1), T(2), T(3), T(L::max() / 2), T(L::min() / 2),
                       T(L::max() - 1), T(L::min() + 1), T(L::max() / 2 + 1)};
    constexpr size_t kEdges = sizeof(edges) / sizeof(edges[0]);
    for (size_t i = 0; i < n; i += 3)
        v[i] = edges[(i / 3) % kEdges];
    if constexpr (std::is_signed_v<T>)
        for (size_t i = 1; i < n; i += 7)
            v[i] = T(-T(i % 5));
    return v;
}

} // namespace zyltest
