// The separable filter's spec object and drivers.
//
// The object starts at the caller's pointer (no alignment): a 64-byte
// header (SepHeader, read and written as a whole by memcpy), then the row
// kernel's taps and the column kernel's, as the caller gave them (int16 or
// float). The header's kernel pointers point into the object, so it is valid
// only where Init built it.
#pragma once

#include "zylvision.h"

#include <cstdint>
#include <cstring>

struct SepHeader {
    int32_t kind; // 0 integer taps with a divisor, 1 float taps
    int32_t kx, ky;
    int32_t divisor;
    int32_t parameter;
    int32_t reserved;
    const int16_t* rowInt;
    const float* rowFloat;
    const int16_t* colInt;
    const float* colFloat;
    int32_t channels;
};
static_assert(sizeof(SepHeader) <= 64);

inline SepHeader owncvSepHeader(const FilterSeparableSpec* spec)
{
    SepHeader h;
    std::memcpy(&h, spec, sizeof h);
    return h;
}

// Drivers: T source, D destination, Ch channels (1, 3, 4); value is one
// pixel of border values (T). border: 0xF0, or kind 1, 3 or 6 with flags.
template <class T, class D, int Ch>
void owncvSepDriver(const T* src, int64_t srcStep, D* dst, int64_t dstStep, RoiSizeL roi, int32_t border,
                    const T* value, const SepHeader& spec, uint8_t* buffer);
