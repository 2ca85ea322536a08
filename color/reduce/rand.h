// The uniform generators the bit reduction draws its noise tables from: a
// linear congruential word plus a subtract-with-borrow recurrence, mapped to
// the caller's bounds in double precision.
#pragma once

#include "zylcolor.h"

#include <cstdint>

namespace cc {

// The 56-byte state, in caller memory.
struct UniformRandState {
    int32_t kind; // 38 for 16-bit output, 39 for single precision
    uint32_t seed;
    union {
        int16_t i16[2];
        float f32[2];
    } bounds;
    double mean;
    double scale;
    uint32_t w0;       // linear congruential word
    uint32_t w1, w2, w3; // subtract-with-borrow history, newest first
    int32_t w4;        // borrow, 0 or -1
};
static_assert(sizeof(UniformRandState) == 56);

inline constexpr int32_t kRandKind16s = 38;
inline constexpr int32_t kRandKind32f = 39;

StatusCode ownsRandUniformInit_16s(void* state, int16_t low, int16_t high, uint32_t seed);
StatusCode ownsRandUniformInit_32f(void* state, float low, float high, uint32_t seed);
StatusCode ownsRandUniform_16s(int16_t* dst, int32_t len, void* state);
StatusCode ownccRandUniform_32f(float* dst, int32_t len, void* state);

} // namespace cc
