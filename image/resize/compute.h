// The argument checks of the resize compute exports, one checker for every
// kind (nearest, linear, cubic, Lanczos) in the order they share: border word,
// pointers, zero size, tag, table type, negative size, steps, tile offset,
// antialiasing, interpolation. The kinds differ in the border words, table
// types and steps they accept, which the Rules of each export name.
#pragma once

#include "image/resize/spec.h"

#include <cstdint>
#include <type_traits>

enum class ResizeBorders {
    None,         // nearest: no border word
    LinearSmall,  // kinds 1 and 3, kind 4 rewritten to 1, and 0xF0
    ReplOnly,     // kind 1 and 0xF0
    CubicSmall,   // kinds 1, 3 and 4, and 0xF0
};

enum class ResizeSteps { Any, Element, Even };

struct ResizeRules {
    ResizeBorders borders;
    ResizeSteps steps;
    int32_t interpolation;
    bool large;          // an _L export
    bool byRefusal;      // table types checked by what is refused, not accepted
    int32_t types[2];    // the accepted (or refused) workType values; 0 for none
};

// The border word a compute call runs with, or -1 when it is refused.
inline int32_t ownResizeBorderWord(ResizeBorders b, int32_t word)
{
    const uint32_t w = uint32_t(word);
    if (b == ResizeBorders::LinearSmall && (w & 0xF) == 4)
        return int32_t((w & 0xF0) | 1);
    if (w > 0xFF)
        return -1;
    if (w == 0xF0)
        return int32_t(w);
    const uint32_t kind = w & 0xF;
    switch (b) {
    case ResizeBorders::LinearSmall:
        return kind == 1 || kind == 3 ? int32_t(w) : -1;
    case ResizeBorders::CubicSmall:
        return kind == 1 || kind == 3 || kind == 4 ? int32_t(w) : -1;
    default:
        return kind == 1 ? int32_t(w) : -1;
    }
}

struct ResizeCall {
    const ResizeSpec* spec; // aligned
    int32_t border;
    RoiPointL offset;
    RoiSizeL size;
};

// Runs the checks; on StatusOk the call's fields are filled.
template <class T>
StatusCode ownResizeCheck(const ResizeRules& r, const T* pSrc, int64_t srcStep, const T* pDst, int64_t dstStep,
                          RoiPointL off, RoiSizeL size, int32_t border, const ResizeSpec* pSpec, const uint8_t* pBuffer,
                          ResizeCall* call)
{
    if (r.borders != ResizeBorders::None) {
        border = ownResizeBorderWord(r.borders, border);
        if (border < 0)
            return StatusBadBorderType;
    }
    if (ownAnyNull(pSrc, pDst, pSpec, pBuffer))
        return StatusNullPointer;
    if (size.width == 0 || size.height == 0)
        return StatusWarnNoOperation;
    const ResizeSpec* s = ownResizeSpec(pSpec);
    if (s->id != (r.large ? kResizeIdL : kResizeId))
        return StatusBadContext;
    const bool listed = (r.types[0] != 0 && s->workType == r.types[0]) || (r.types[1] != 0 && s->workType == r.types[1]);
    if (r.byRefusal ? listed : !listed)
        return StatusBadContext;
    if (size.width < 1 || size.height < 1)
        return StatusBadSize;
    const int64_t e = r.steps == ResizeSteps::Element ? int64_t(sizeof(T)) : r.steps == ResizeSteps::Even ? 2 : 1;
    if (srcStep % e != 0 || dstStep % e != 0)
        return StatusBadStep;
    if (off.x < 0 || off.y < 0 || off.x >= s->axisX.dstLen || off.y >= s->axisY.dstLen)
        return StatusOutOfRange;
    if (s->antialiasing != 0)
        return StatusBadMode;
    if (s->interpolation != r.interpolation)
        return StatusBadContext;
    call->spec = s;
    call->border = border;
    call->offset = off;
    call->size = size;
    return StatusOk;
}

// The status of a call whose engine returned st: the warning when the tile
// itself is larger than the destination.
inline StatusCode ownResizeResult(const ResizeSpec* s, RoiSizeL given, StatusCode st)
{
    if (given.width > s->axisX.dstLen || given.height > s->axisY.dstLen)
        return StatusWarnSizeReduced;
    return st;
}

// Rules of the families, by element type.
template <class T>
constexpr int32_t ownResizeTypeCode()
{
    return std::is_same_v<T, uint8_t> ? DataType8u : std::is_same_v<T, uint16_t> ? DataType16u
         : std::is_same_v<T, int16_t> ? DataType16s : std::is_same_v<T, float> ? DataType32f : DataType64f;
}

template <class T, bool L>
constexpr ResizeRules ownLinearRules()
{
    constexpr bool u8 = std::is_same_v<T, uint8_t>, f64 = std::is_same_v<T, double>;
    return ResizeRules{L ? ResizeBorders::ReplOnly : ResizeBorders::LinearSmall, ResizeSteps::Element, 2, L, false,
                       {f64 ? DataType64f : DataType32f, u8 ? DataType16s : 0}};
}

// Cubic (interpolation 6) and Lanczos (16): the 32-bit forms accept the
// float and the 8-bit fixed-point tables, the _L forms refuse 64f tables and,
// except for 8u, the fixed-point ones.
template <class T, bool L>
constexpr ResizeRules ownFirRules(int32_t interpolation)
{
    constexpr bool u8 = std::is_same_v<T, uint8_t>;
    const bool cubic = interpolation == 6;
    const ResizeBorders b = cubic && !L ? ResizeBorders::CubicSmall : ResizeBorders::ReplOnly;
    const ResizeSteps st = std::is_same_v<T, float> ? (cubic ? ResizeSteps::Any : ResizeSteps::Element)
                         : u8 ? ResizeSteps::Any : ResizeSteps::Even;
    if (L)
        return ResizeRules{b, st, interpolation, L, true, {DataType64f, u8 ? 0 : DataType16s}};
    return ResizeRules{b, st, interpolation, L, false, {DataType32f, DataType16s}};
}

template <class T, bool L>
constexpr ResizeRules ownNearestRules()
{
    constexpr bool u8 = std::is_same_v<T, uint8_t>;
    const ResizeSteps st = u8 ? ResizeSteps::Any : std::is_same_v<T, float> ? ResizeSteps::Element : ResizeSteps::Even;
    if (L)
        return ResizeRules{ResizeBorders::None, st, 1, L, true, {DataType64f, u8 ? 0 : DataType16s}};
    return ResizeRules{ResizeBorders::None, st, 1, L, false, {DataType32f, DataType16s}};
}
