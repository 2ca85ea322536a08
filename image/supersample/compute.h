// The body of every super-sampling compute export: the resize framework's
// checks in their order (pointers, zero tile, tag, table type, negative
// tile, steps, offset, mode, interpolation), the engine, then the warning
// for a tile larger than the destination.
#pragma once

#include "image/resize/compute.h"
#include "image/supersample/shift.h"

// 8u accepts any step, 16u and 16s even ones, 32f multiples of 4. The 32-bit
// forms take the float tables (13) and the 16s code (7); the _L forms refuse
// 64f (19) and, except for 8u, 7.
template <class T, bool L>
constexpr ResizeRules ownSuperRules()
{
    constexpr bool u8 = std::is_same_v<T, uint8_t>;
    const ResizeSteps st = u8 ? ResizeSteps::Any : std::is_same_v<T, float> ? ResizeSteps::Element : ResizeSteps::Even;
    if (L)
        return ResizeRules{ResizeBorders::None, st, 8, true, true, {DataType64f, u8 ? 0 : DataType16s}};
    return ResizeRules{ResizeBorders::None, st, 8, false, false, {DataType32f, DataType16s}};
}

template <class T, int C, bool L>
StatusCode ownResizeSuper(const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep, RoiPointL off, RoiSizeL size,
                          const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    ResizeCall call;
    const StatusCode st =
        ownResizeCheck(ownSuperRules<T, L>(), pSrc, srcStep, pDst, dstStep, off, size, 0, pSpec, pBuffer, &call);
    if (st != StatusOk)
        return st;
    RoiSizeL clipped = size; // the engine's copy
    const StatusCode e = ownResizeSuperEngine<T, C>(pSrc, srcStep, pDst, dstStep, &off, &clipped, pSpec, pBuffer);
    return ownResizeResult(call.spec, size, e);
}
