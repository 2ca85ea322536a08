// The fixed-mask filters with border (high-pass, Laplace, sharpening): the
// call the exports hand to the engine of their element type.
#pragma once

#include <cstdint>

enum class FixedMask { Laplace3, Laplace5, Sharpen3, Hipass5 };

struct FixedMaskCall {
    const void* src;
    int64_t srcStep;
    void* dst;
    int64_t dstStep;
    int64_t width, height;
    int word;
    const void* value; // the constant's pixel (all stored channels), or null when not needed
    FixedMask mask;
    int channels;      // 1, 3, 4
    bool ac4;          // four stored channels, the fourth left as it is
};

void ownFixedMask_8u(const FixedMaskCall& c);
void ownFixedMask_16s(const FixedMaskCall& c);
void ownFixedMask_32f(const FixedMaskCall& c);
