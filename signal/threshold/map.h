// The element loop every threshold runs: dst[i] = f(src[i]) from the first
// element to the last, the in-place form (src == dst) over one pointer so
// that the compiler vectorises both.
#pragma once

#include "zylbase.h"

#include <cstdint>

template <class T, class F>
inline void ownsThresholdMap(const T* src, T* dst, int64_t len, F f)
{
    if (src == dst) {
        for (int64_t i = 0; i < len; ++i)
            dst[i] = f(dst[i]);
    } else {
        const T* __restrict s = src;
        T* __restrict d = dst;
        for (int64_t i = 0; i < len; ++i)
            d[i] = f(s[i]);
    }
}

// The checks every threshold starts with: the pointers, then the length.
template <class T>
inline StatusCode ownsThresholdCheck(const T* src, const T* dst, int64_t len)
{
    if (!src || !dst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    return StatusOk;
}
