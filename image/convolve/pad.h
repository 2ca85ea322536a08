// Zero-padded float staging: a block of an image, converted to float, in the
// top-left corner of a float tile whose rows are contiguous; the rest of the
// tile is 0.0. The transform paths of convolution and matching stage every
// operand this way before a forward transform.
#pragma once

#include "zylimage.h"

#include <algorithm>
#include <cstdint>

template <class T, int CH>
void ownPadTo32f(const T* src, int32_t srcStep, RoiSize block, float* tile, RoiSize tileSize)
{
    const int64_t tw = int64_t(tileSize.width) * CH, n = int64_t(block.width) * CH;
    for (int64_t y = 0; y < block.height; ++y) {
        const T* s = reinterpret_cast<const T*>(reinterpret_cast<const uint8_t*>(src) + y * srcStep);
        float* t = tile + y * tw;
        for (int64_t i = 0; i < n; ++i)
            t[i] = float(s[i]);
        std::fill(t + n, t + tw, 0.0f);
    }
    std::fill(tile + int64_t(std::max(block.height, 0)) * tw, tile + int64_t(tileSize.height) * tw, 0.0f);
}
