// The Gaussian filter's objects and engines.
//
// Spec object, 64-bit form: int32 kernel size, int32 element type, then the
// half + 1 taps (outermost first, centre last) at the first multiple of 64
// at or after start + 20. The 32-bit form puts a header (kernel size, type,
// border word) of owncvGaussHeaderSize bytes in front of a 64-bit form.
#pragma once

#include "zylvision.h"

#include <cstdint>

inline const float* owncvGaussTaps(const void* spec)
{
    const uintptr_t p = reinterpret_cast<uintptr_t>(spec) + 20;
    return reinterpret_cast<const float*>((p + 63) & ~uintptr_t(63));
}

inline int64_t owncvGaussHeaderSize(int64_t k, int32_t dataType)
{
    return dataType == DataType32f ? 32 + 32 * k : 36 + 16 * k;
}

// Engines, instantiated per element type (gauss_8u.cpp, ...) for one and
// three channels. border: 0xF0, or kind 1, 3 or 6 with any side flags.
template <class T, int Ch>
void owncvGaussEngine(const T* src, int64_t srcStep, T* dst, int64_t dstStep, RoiSizeL roi, int32_t border,
                      const T* value, const void* spec, uint8_t* buffer);
