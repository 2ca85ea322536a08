// The LutSpec object in the caller's memory: a 224-byte
// header at the caller's address as given (so read and written through
// memcpy, never as an aligned struct), then a data area from the next
// 64-byte boundary. Integer types hold a full table per mapped channel;
// 32f holds copies of the levels and values and the slopes or cubic
// coefficients of every interval.
#pragma once

#include "zylbase.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>

namespace lut {

struct Header {
    int32_t kindTag;
    int32_t unused;
    void* tables;
    void* valueCopies[4];
    void* levelCopies[4];
    int32_t levelCounts[4];
    void* slopes[4];
    void* cubicCoeff3[4];
    void* cubicCoeff2[4];
    void* cubicCoeff1[4];
};
static_assert(sizeof(Header) == 224, "the header is 224 bytes");

inline constexpr int64_t kHeaderBytes = 224;
inline constexpr int64_t kTable16Bytes = 0x20000;
inline constexpr int32_t kTagBase = 0x1234567;

enum Kind { Nearest = 0, Linear = 1, Cubic = 2 };
enum Type { T8u = 0, T16u = 1, T16s = 2, T32f = 3 };
enum Lay { LC1 = 0, LC3 = 1, LC4 = 2, LAC4 = 3 };

inline int32_t tag(int kind, int type, int layout)
{
    return kTagBase + 16 * kind + 4 * type + layout;
}

// Interpolation code to kind; -1 for a code the family refuses.
inline int kindOf(int32_t interpolation)
{
    return interpolation == 1 ? Nearest : interpolation == 2 ? Linear : interpolation == 6 ? Cubic : -1;
}

// Layout code to layout and mapped channels; -1 for a code refused.
inline int layoutOf(int32_t code)
{
    return code == 1 ? LC1 : code == 3 ? LC3 : code == 4 ? LC4 : code == 9 ? LAC4 : -1;
}

inline int mappedChannels(int layout)
{
    return layout == LC1 ? 1 : layout == LC4 ? 4 : 3;
}

inline Header readHeader(const void* spec)
{
    Header h;
    std::memcpy(&h, spec, sizeof h);
    return h;
}

// Writes one field of the header in the caller's memory.
template <class F>
inline void writeField(void* spec, size_t offset, const F& value)
{
    std::memcpy(static_cast<unsigned char*>(spec) + offset, &value, sizeof value);
}

inline unsigned char* dataArea(void* spec)
{
    const uintptr_t a = reinterpret_cast<uintptr_t>(spec) + uintptr_t(kHeaderBytes);
    return reinterpret_cast<unsigned char*>((a + 63) / 64 * 64);
}

inline int64_t roundUp64(int64_t x)
{
    return (x + 63) / 64 * 64;
}

} // namespace lut

namespace lut {

// The checks every application function makes, in order: pointers, steps
// below 1, sizes, then the kind tag (any kind of the function's own type
// and layout).
inline StatusCode checkApply(std::initializer_list<const void*> ptrs, std::initializer_list<int32_t> steps,
                             RoiSize roi, const void* spec, int type, int layout)
{
    for (const void* p : ptrs)
        if (!p)
            return StatusNullPointer;
    if (!spec)
        return StatusNullPointer;
    for (int32_t s : steps)
        if (s < 1)
            return StatusBadStep;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    int32_t t;
    std::memcpy(&t, spec, 4);
    if (t != tag(Nearest, type, layout) && t != tag(Linear, type, layout) && t != tag(Cubic, type, layout))
        return StatusBadArgument;
    return StatusOk;
}

} // namespace lut
