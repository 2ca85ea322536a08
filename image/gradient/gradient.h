// Gradient vectors: the call the exports hand to the engine of their source
// type.
#pragma once

#include "image/fixed/deriv_engine.h"

#include <cstdint>

struct GradientCall {
    const void* src;
    int64_t srcStep;
    void *dx, *dy, *mag, *angle; // null: not wanted
    int64_t dxStep, dyStep, magStep, angleStep;
    int64_t width, height;
    int channels; // 1 or 3
    int norm;     // 2: |dx| + |dy|, else the Euclidean length
    int word;
    const void* value;   // one value a channel
    bool swappedMeasure; // three channels: the measure fma(dy, dy, dx * dx)
};

void ownGradient_8u16s(const GradientCall& g, const DerivMask& mx, const DerivMask& my);
void ownGradient_16s32f(const GradientCall& g, const DerivMask& mx, const DerivMask& my);
void ownGradient_16u32f(const GradientCall& g, const DerivMask& mx, const DerivMask& my);
void ownGradient_32f(const GradientCall& g, const DerivMask& mx, const DerivMask& my);
