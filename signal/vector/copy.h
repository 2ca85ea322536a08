// Bodies of the copy and zero exports for other families' short cuts (an
// operation that turns into a copy or a fill of zeros), with 64-bit counts.
#pragma once

#include "signal/memory/memory.h"
#include "signal/memory/small.h"

#include <cstdint>

// Copies `bytes` bytes (at least 1) between non-overlapping ranges.
inline void ownsCopyBody(const void* src, void* dst, int64_t bytes)
{
    if (__builtin_expect(bytes <= 64, 1))
        ownsCopyUpTo64(static_cast<const uint8_t*>(src), static_cast<uint8_t*>(dst), static_cast<size_t>(bytes));
    else if (bytes <= 256)
        ownsCopySmall(static_cast<const uint8_t*>(src), static_cast<uint8_t*>(dst), static_cast<size_t>(bytes));
    else if (bytes < 32768)
        ownsCopyKernel_8u(src, dst, bytes);
    else
        ownsCopyBytes(src, dst, bytes);
}

// Zeroes n elements of T (n at least 1). Bytes take the string store from
// 32 KiB on; wider elements keep the vector kernel up to 2 MiB.
template <class T>
inline void ownsZeroBody(T* dst, int64_t n)
{
    const int64_t bytes = n * int64_t(sizeof(T));
    if (bytes <= 256) {
        ownsFillUpTo256(ownsmem::V32{}, reinterpret_cast<uint8_t*>(dst), static_cast<size_t>(bytes));
        return;
    }
    constexpr int64_t kernelLimit = sizeof(T) == 1 ? 32768 : 2097152;
    if (bytes > kernelLimit)
        ownsZeroBytes(dst, bytes);
    else
        ownsZeroKernel_8u(dst, bytes);
}
