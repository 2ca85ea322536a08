// Super-sampling spec objects: per axis the reduced ratio N:M, the span (the
// most source pixels one destination pixel of a period touches) and, for
// each of the M destination positions of one period, span (source offset,
// covered length) entries. The Inits build the whole object with
// ownResizeSuperSpecInit; the engines (image/supersample/engine.h) read it.
#pragma once

#include "image/resize/spec.h"

#include <cstdint>

// floor(N / M) plus 0, 1 or 2 as N mod M is 0, 1 or more.
inline uint32_t ownResizeSuperSpan(uint32_t n, uint32_t m)
{
    const uint32_t r = n % m;
    return n / m + (r == 0 ? 0 : r == 1 ? 1 : 2);
}

// One axis's tables for N > M >= 1, N and M coprime: weights add up to N/M
// per position, padding entries repeat the last offset with weight 0, and no
// offset reaches N.
void ownResizeSuperAxisTables(uint32_t n, uint32_t m, uint32_t span, int32_t* index, float* weight);

// The whole object; the sizes are checked by the caller.
StatusCode ownResizeSuperSpecInit(const RoiSizeL* src, const RoiSizeL* dst, int32_t dataType, int32_t id, void* pSpec);
