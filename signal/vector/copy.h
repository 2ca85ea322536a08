// Bodies of the copy and zero exports for other families' short cuts (an
// operation that turns into a copy or a fill of zeros), with 64-bit counts.
#pragma once

#include "signal/memory/memory.h"
#include "signal/memory/small.h"

#include <cstdint>

// Copies `bytes` bytes (at least 1) between non-overlapping ranges. A short
// copy is mostly its branches: 32 to 64 bytes is the straight path, then
// 16 to 31, and one test each for the longer classes; the vector kernel's
// loop runs inline.
inline void ownsCopyBody(const void* src, void* dst, int64_t bytes)
{
    const uint8_t* s = static_cast<const uint8_t*>(src);
    uint8_t* d = static_cast<uint8_t*>(dst);
    const size_t n = static_cast<size_t>(bytes);
    if (__builtin_expect(n <= 64, 1)) {
        if (__builtin_expect(n >= 32, 1))
            ownsCopy32To64(s, d, n);
        else if (n >= 16)
            ownsCopy16To31(s, d, n);
        else
            ownsCopyUpTo64(s, d, n);
    } else if (__builtin_expect(n <= 256, 1)) {
        ownsCopy65To256(s, d, n);
    } else if (__builtin_expect(n < 32768, 1)) {
        ownsCopyOver256(s, d, n);
    } else {
        ownsCopyBytes(src, dst, bytes);
    }
}

// Zeroes n elements of T (n at least 1). Bytes take the string store from
// 32 KiB on; wider elements keep the vector kernel up to 2 MiB.
template <class T>
inline void ownsZeroBody(T* dst, int64_t n)
{
    const size_t bytes = static_cast<size_t>(n) * sizeof(T);
    uint8_t* d = reinterpret_cast<uint8_t*>(dst);
    const ownsmem::V32 z{};
    if (__builtin_expect(bytes <= 64, 1)) {
        if (__builtin_expect(bytes >= 32, 1))
            ownsFill32To64(z, d, bytes);
        else if (bytes >= 16)
            ownsFill16To31(z, d, bytes);
        else
            ownsFillUpTo64(z, d, bytes);
        return;
    }
    if (__builtin_expect(bytes <= 256, 1)) {
        ownsFillUpTo256(z, d, bytes);
        return;
    }
    // The vector kernel's loop inline (the zero pattern fits any element).
    constexpr size_t kernelLimit = sizeof(T) == 1 ? 32768 : 2097152;
    if (__builtin_expect(bytes > kernelLimit, 0))
        ownsZeroBytes(dst, int64_t(bytes));
    else
        ownsFillPattern<1>(z, d, bytes);
}
