// 0xFF for every nonzero byte, 0 for every zero byte (the sign band of the
// unsigned 8-bit scaled operations). d may be s: each byte is read before it
// is written.
#pragma once

#include <cstdint>

inline void ownsNonZeroMask_8u(const uint8_t* s, uint8_t* d, int64_t n)
{
    for (int64_t i = 0; i < n; ++i)
        d[i] = s[i] ? 0xFF : 0x00;
}
