// The CRC model shared by the CRC library's functions: most significant bit
// first, no reflection, no final inversion, degree 8 to 32. The bit-serial
// register update here is the reference every folding path must equal.
#pragma once

#include "crc/fold.h"
#include "zylbase.h"

#include <cstdint>

// Called through its address in the global offset table rather than a
// linkage stub: one jump fewer on every call; the test programs' own
// definition still takes precedence.
extern "C" __attribute__((noplt)) int32_t ownGetFeature(uint64_t featureMask);

// Register update over n bytes; poly with its top term, degree d. The
// register holds d bits; each byte enters the top 8 bits and is shifted out
// bit by bit.
inline uint32_t ownsCRCBitwise_8u(const uint8_t* p, int64_t n, uint64_t poly, uint32_t init)
{
    const int d = ownsPolyDegree(poly & 0x1FFFFFFFFull);
    const uint64_t top = uint64_t(1) << (d - 1);
    const uint64_t mask = (uint64_t(1) << d) - 1;
    uint64_t r = init & mask;
    int64_t i = 0;
    for (; i + 4 <= n; i += 4)
        for (int b = 0; b < 4; ++b) {
            r ^= uint64_t(p[i + b]) << (d - 8);
            for (int k = 0; k < 8; ++k)
                r = (r & top) ? (r << 1) ^ poly : r << 1;
        }
    for (; i < n; ++i) {
        r ^= uint64_t(p[i]) << (d - 8);
        for (int k = 0; k < 8; ++k)
            r = (r & top) ? (r << 1) ^ poly : r << 1;
    }
    return static_cast<uint32_t>(r & mask);
}

// The built-in records, one per polynomial with fixed constants.
inline constexpr CrcFoldConsts kCrc16Consts = ownsMakeFoldConsts(0x11023);
inline constexpr CrcFoldConsts kCrc16CcittConsts = ownsMakeFoldConsts(0x11021);
inline constexpr CrcFoldConsts kCrc24aConsts = ownsMakeFoldConsts(0x1864CFB);
inline constexpr CrcFoldConsts kCrc24bConsts = ownsMakeFoldConsts(0x1800063);
inline constexpr CrcFoldConsts kCrc24cConsts = ownsMakeFoldConsts(0x1B2B117);
inline constexpr CrcFoldConsts kCrc32Consts = ownsMakeFoldConsts(0x104C11DB7);
inline constexpr CrcFoldConsts kCrc16DifConsts = ownsMakeFoldConsts(0x18BB7);
