// The general filter's engine: one block whose every window is readable,
// filtered by the kernel of an aligned FilterBorderSpec. The entries call it
// for the inner block in place and for each bordered copy of a band.
#pragma once

#include "image/filter/filter_spec.h"

#include <cstdint>

struct FilterBlock {
    const uint8_t* src; // top-left element of the first pixel's window
    int64_t srcStep;
    uint8_t* dst;
    int64_t dstStep;
    int64_t width, height;
};

// Instantiated for 8u, 16u, 16s and 32f with 1, 3 and 4 channels and for
// one-channel 64f, one element type a translation unit.
template <class T, int Ch>
void ownFilterBorderEngine(const FilterBorderSpec* spec, const FilterBlock& b);
