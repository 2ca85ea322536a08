// The 64-bit-length (_L) forms of the vector functions: most cut their int64
// length into chunks that the 32-bit function takes and call it once a
// chunk.
#pragma once

#include "zylbase.h"

#include <algorithm>
#include <cstdint>

// Chunk length of a wrapper named after element type T: the largest element
// count whose bytes fit in a positive int32.
template <class T>
inline constexpr int64_t ownsChunkLen = 0x7FFFFFFF / static_cast<int64_t>(sizeof(T));

// Calls call(offset, count) for consecutive chunks of ownsChunkLen<T>
// elements covering [0, len), the wrapper's own length check first (a length
// below 1 is StatusBadSize, whatever the pointers). Stops at the first
// error, which is returned; chunks before it stay written. A warning is kept
// for the caller even when later chunks succeed, so that a zero divisor met
// in an early chunk is still reported.
template <class T, class Call>
StatusCode ownsForChunks_L(int64_t len, Call call)
{
    if (len < 1)
        return StatusBadSize;
    constexpr int64_t K = ownsChunkLen<T>;
    StatusCode warning = StatusOk;
    for (int64_t off = 0; off < len; off += K) {
        const StatusCode st = call(off, static_cast<int32_t>(std::min(K, len - off)));
        if (st < 0)
            return st;
        if (st > 0 && warning == StatusOk)
            warning = st;
    }
    return warning;
}
