// Logic and shift operations whose constant makes them a copy or a fill of
// zeros hand the work to the copy or zero function of the element size:
// these are those functions' own checks and bodies, so the caller sees the
// same statuses as from zylsCopy_8u/16s/32s and zylsZero_8u/16s/32s.
#pragma once

#include "zylbase.h"

#include "signal/vector/copy.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

// zylsCopy_8u, zylsCopy_16s or zylsCopy_32s (N = 1, 2, 4). A source equal
// to the destination is already the result.
template <size_t N>
inline StatusCode ownsCopyShortcut(const void* src, void* dst, int32_t len)
{
    if (!src || !dst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if (src != dst)
        ownsCopyBody(src, dst, int64_t(len) * int64_t(N));
    return StatusOk;
}

// zylsZero_8u, zylsZero_16s or zylsZero_32s (N = 1, 2, 4).
template <size_t N>
inline StatusCode ownsZeroShortcut(void* dst, int32_t len)
{
    using Z = std::conditional_t<N == 1, uint8_t, std::conditional_t<N == 2, int16_t, int32_t>>;
    static_assert(sizeof(Z) == N);
    if (!dst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsZeroBody(static_cast<Z*>(dst), len);
    return StatusOk;
}
