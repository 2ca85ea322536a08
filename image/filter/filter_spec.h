// The spec object of the general filter with border: its fields, where
// its kernel copies lie, and the sizes of its memory.
//
// The object sits at the caller's pointer rounded up to 64 bytes: 128 bytes
// of fields, then the kernel reversed (int16 for the integer kinds, float,
// or double for 64f), then, for the integer kinds only, the taps as doubles
// and as floats (reversed too), which the tap engine sums exactly. The
// filter entries find every copy from the aligned start and the kernel size,
// never through the stored pointers, so a block that was moved or built for
// another kind is read inside its own size.
#pragma once

#include "zylimage.h"

#include <cstdint>

enum FilterBorderKind : int32_t {
    kFilterInt8u = 0,
    kFilterInt16s = 1,
    kFilterInt16u = 2,
    kFilterFloat8u = 3,
    kFilterFloat16s = 4,
    kFilterFloat16u = 5,
    kFilterFloat32f = 6,
    kFilterDouble64f = 7,
};

inline constexpr int32_t kFilterAccuracyFlag = 0x10;

struct FilterBorderSpec {
    int32_t kind;
    int32_t kernelWidth;
    int32_t kernelHeight;
    int32_t divMode;
    int32_t divShift;
    int32_t divHalf;
    float divScale;
    float divValue;
    int32_t divisor;
    int32_t reserved0;
    double divValueD;
    int32_t divMask;
    float divisorF;
    int32_t roundMode;
    int32_t offset;
    float offsetF;
    int32_t reserved1;
    const void* kernelInt;
    const void* kernelRev;
    const void* kernelRev64;
    const void* kernelPairs;
    const void* kernelBcast;
    int32_t pairsUsable;
    int32_t channels;
    // Sum of the integer taps' magnitudes: how large a kernel sum can grow.
    int64_t tapMagnitude;
};
static_assert(sizeof(FilterBorderSpec) == 128, "the fields take the first 128 bytes");

inline constexpr int64_t kFilterSpecFields = 128;

inline uint8_t* ownFilterSpecAlign(void* p)
{
    return reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(p) + 63) & ~uintptr_t(63));
}
inline const uint8_t* ownFilterSpecAlign(const void* p)
{
    return ownFilterSpecAlign(const_cast<void*>(p));
}

inline constexpr int64_t ownUp(int64_t v, int64_t m)
{
    return (v + m - 1) / m * m;
}
inline constexpr int64_t ownDown(int64_t v, int64_t m)
{
    return v / m * m;
}

// Offsets from the aligned start: the reversed copy, and for the integer
// kinds the double and float copies.
inline int64_t ownFilterSpecSecond(int64_t n)
{
    return kFilterSpecFields + ownUp(2 * n, 64);
}
inline int64_t ownFilterSpecFloatCopy(int64_t n)
{
    return ownFilterSpecSecond(n) + ownUp(8 * n, 64);
}

// The pixel count of the border area of the work buffer: the band copies
// of a region smaller than the kernel in neither direction, or the whole
// bordered region.
int64_t ownFilterBorderAreaCount(int64_t kw, int64_t kh, int64_t w, int64_t h, bool* small);
// The band-copy count alone, for any region: with the whole bordered region
// it bounds what the filter entries copy at a time (the smaller of the two),
// which never grows when the region shrinks, so a buffer sized for a region
// serves every smaller one.
int64_t ownFilterBorderBandCount(int64_t kw, int64_t kh, int64_t w, int64_t h);

inline int64_t ownFilterElementSize(int32_t dataType)
{
    switch (dataType) {
    case DataType16u:
    case DataType16s: return 2;
    case DataType32f: return 4;
    case DataType64f: return 8;
    default: return 1;
    }
}
