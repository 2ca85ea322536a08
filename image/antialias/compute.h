// The body of every antialiasing compute export: the checks in their order
// (border word, pointers, zero tile, tag and table type, negative tile,
// steps, offset, antialiasing flag), then the engine.
#pragma once

#include "image/antialias/engine.h"
#include "image/resize/compute.h"

template <class T, int C, bool L>
StatusCode ownResizeAntialiasing(const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep, RoiPointL off,
                                 RoiSizeL size, int32_t border, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    if (ownResizeBorderWord(ResizeBorders::CubicSmall, border) < 0)
        return StatusBadBorderType;
    if (ownAnyNull(pSrc, pDst, pSpec, pBuffer))
        return StatusNullPointer;
    if (size.width == 0 || size.height == 0)
        return StatusWarnNoOperation;
    const ResizeSpec* s = ownResizeSpec(pSpec);
    constexpr bool f64 = std::is_same_v<T, double>;
    if (s->id != (L ? kResizeIdL : kResizeId))
        return StatusBadContext;
    if (f64 ? s->workType != DataType64f : s->workType != DataType32f && s->workType != DataType16s)
        return StatusBadContext;
    if (size.width < 1 || size.height < 1)
        return StatusBadSize;
    constexpr int64_t e = std::is_same_v<T, uint8_t> ? 1 : int64_t(sizeof(T));
    if (srcStep % e != 0 || dstStep % e != 0)
        return StatusBadStep;
    if (off.x < 0 || off.y < 0 || off.x >= s->axisX.dstLen || off.y >= s->axisY.dstLen)
        return StatusOutOfRange;
    if (s->antialiasing == 0)
        return StatusBadMode;
    RoiSizeL clipped = size;
    return ownResizeAntialiasingEngine<T, C>(pSrc, srcStep, pDst, dstStep, &off, &clipped, border, pSpec, pBuffer);
}
