// Where the regions of a layer-down state lie in the caller's block.
#pragma once

#include "vision/pyramid/pyramid.h"

struct PyrKind {
    int32_t dataType; // DataType8u, DataType16u or DataType32f
    int ch;
    bool is64;
};

struct PyrLayout {
    uintptr_t taps, rowBuffer, recordAfter;
    uintptr_t slot, levelSizes, record, arrays;
    uintptr_t filtered, left, right, tapTable, tapFloat, tapWide;
    int64_t filteredStride, stripStride;
};

// Bytes of the table-case row buffer region.
int64_t ownPyrDownRowBytes(const PyrKind& kd, int64_t w, int64_t h, int64_t k);
// Lays the state out from `base`; returns the bytes used (independent of base).
int64_t ownPyrDownLayout(const PyrKind& kd, int64_t w, int64_t h, int64_t k, int64_t n, uintptr_t base,
                         PyrLayout* out);
// The state size reported for these arguments.
int64_t ownPyrDownStateBytes(const PyrKind& kd, int64_t w, int64_t h, int64_t k, int64_t n);
// The chain of layer sizes from `base` down to 1x1 into `out` (if given,
// unaligned), returning the number of steps.
template <class Size>
int64_t ownPyrChain(Size base, float rate, Size* out);
