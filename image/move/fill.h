// Filling a region with one pixel value, channel by channel; AC4 regions get
// channels 0-2 and keep their fourth element. The set exports and every
// family that zeroes its destination use this one body.
#pragma once

#include "image/frame/roi.h"

#include <cstdint>
#include <cstring>

template <Layout L, class T>
inline void ownFillRegion(const T* value, Img<T> d, Roi64 roi)
{
    constexpr int stored = kStored<L>;
    constexpr int computed = kComputed<L>;
    bool zero = true;
    for (int c = 0; c < computed; ++c) {
        const T v = value[c];
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &v, sizeof(T));
        for (unsigned char b : bytes)
            zero = zero && b == 0;
    }
    for (int64_t y = 0; y < roi.height; ++y) {
        T* row = d.row(y);
        if (stored == computed && zero) {
            std::memset(row, 0, size_t(roi.width) * stored * sizeof(T));
            continue;
        }
        for (int64_t x = 0; x < roi.width; ++x)
            for (int c = 0; c < computed; ++c)
                row[x * stored + c] = value[c];
    }
}

// Zeroes channels 0..computed-1 of every pixel of the region.
template <Layout L, class T>
inline void ownZeroRegion(Img<T> d, Roi64 roi)
{
    const T zeros[4] = {};
    ownFillRegion<L>(zeros, d, roi);
}
