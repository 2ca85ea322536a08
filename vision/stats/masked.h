// The pixels a masked statistic reads: one or two sources of one channel or
// of one channel of interest of three, and the mask, row by row.
#pragma once

#include "vision/frame/frame.h"

#include <bit>
#include <cstdint>

// What a norm takes of a pixel: the source value (Norm), the difference of
// the two sources (NormDiff, and the numerator of NormRel) or the second
// source (the denominator of NormRel).
enum class NormQ { Value, Diff, Ref };

template <class T>
struct MaskedRows {
    const T* p1;
    int32_t s1;
    const T* p2;  // null for one-image forms
    int32_t s2;
    const uint8_t* m;
    int32_t ms;
    int channels;  // 1, or 3 for a channel of interest
    int coi;       // 0-based element of the pixel that is read

    const T* row1(int64_t y) const { return owncvRow(p1, s1, y) + coi; }
    const T* row2(int64_t y) const { return owncvRow(p2, s2, y) + coi; }
    const uint8_t* mrow(int64_t y) const { return owncvRow(m, ms, y); }
};

inline float owncvAbsBits(float v)
{
    return std::bit_cast<float>(std::bit_cast<uint32_t>(v) & 0x7FFFFFFFu);
}

// The signed single-precision quantity of pixel x of a row (elements C apart).
template <NormQ Q, int C>
inline float owncvQ32f(const float* a, const float* b, int64_t x)
{
    if constexpr (Q == NormQ::Value)
        return a[x * C];
    else if constexpr (Q == NormQ::Diff)
        return a[x * C] - b[x * C];
    else
        return b[x * C];
}

// The unsigned quantity of pixel x of an integer row, exact.
template <NormQ Q, int C, class T>
inline uint32_t owncvQInt(const T* a, const T* b, int64_t x)
{
    if constexpr (Q == NormQ::Value)
        return a[x * C];
    else if constexpr (Q == NormQ::Diff) {
        const uint32_t u = a[x * C], v = b[x * C];
        return u > v ? u - v : v - u;
    } else
        return b[x * C];
}
