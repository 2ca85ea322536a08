// Helpers of the 4:2:2 and 4:2:0 tiled resizes: object placement, the
// reduced ratios and the size rounding both families use.
#pragma once

#include "zylbase.h"

#include <cstdint>

namespace yuvresize {

inline int64_t up32(int64_t v) { return (v + 31) & ~int64_t{31}; }
inline int32_t even(int32_t v) { return v & ~1; }

// Euclid on unsigned values.
inline uint32_t gcd(uint32_t a, uint32_t b)
{
    while (b != 0) {
        const uint32_t t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// Objects live at the caller's pointer rounded up to 64 bytes.
template <class Obj, class P>
Obj* objectAt(P* p)
{
    const auto a = reinterpret_cast<uintptr_t>(p);
    return reinterpret_cast<Obj*>(a + ((0 - a) & 63));
}

} // namespace yuvresize
