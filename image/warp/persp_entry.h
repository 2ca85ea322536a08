// What the perspective tile exports share after their size checks (whose
// order differs by interpolation): the spec's kind, interpolation, type and
// layout, the steps, the offset, the Init's status and the cut to the
// destination; a spec of the affine kind goes, with the tile uncut, to the
// affine export of the same type and layout; otherwise the border fill and
// the family's tile function, whose success becomes 48 when the tile was cut.
#pragma once

#include "zylimage.h"

#include "image/move/fill.h"
#include "image/warp/spec.h"

#include <cstdint>

template <class T>
using WarpAffineTileFn = StatusCode (*)(const T*, int, T*, int, RoiPoint, RoiSize, const WarpSpec*, uint8_t*);

// tile(o, sz, spec, value): o and sz the cut tile's offset and size.
template <class T, int C, class Tile>
StatusCode ownWarpPerspectiveTileEntry(const T* pSrc, int srcStep, T* pDst, int dstStep, RoiPoint off, RoiSize roi,
                                       const WarpSpec* pSpec, uint8_t* pBuffer, int interpolation,
                                       WarpAffineTileFn<T> affine, Tile tile)
{
    const WarpSpec s = ownWarpSpecLoad(pSpec);
    if (s.interpolation != interpolation || (s.warpKind != 0 && s.warpKind != 1) ||
        s.dataType != kWarpDataType<T> || s.numChannels != C)
        return StatusBadContext;
    if (sizeof(T) > 1 && (srcStep % int(sizeof(T)) != 0 || dstStep % int(sizeof(T)) != 0))
        return StatusBadStep;
    if (off.x < 0 || off.y < 0 || off.x >= s.dstSize[0] || off.y >= s.dstSize[1])
        return StatusOutOfRange;
    if (s.status != 0)
        return s.status;
    // The affine export gets the tile as asked: it cuts it and says so (48)
    // as it does when called directly.
    if (s.warpKind == 0)
        return affine(pSrc, srcStep, pDst, dstStep, off, roi, pSpec, pBuffer);
    bool clipped = false;
    if (roi.width > s.dstSize[0] - off.x)
        roi.width = s.dstSize[0] - off.x, clipped = true;
    if (roi.height > s.dstSize[1] - off.y)
        roi.height = s.dstSize[1] - off.y, clipped = true;
    if (!ownWarpBorderOk(s.border))
        return StatusBadBorderType;
    T value[C];
    for (int i = 0; i < C; ++i)
        value[i] = ownWarpBorderElem<T>(s.borderValue[i]);
    if ((s.border & 0xF) == 6 && s.srcRoiGiven == 0)
        ownSetRegion(value, int32_t(C * sizeof(T)), pDst, dstStep, roi.width, roi.height);
    const int64_t o[2] = {off.x, off.y}, sz[2] = {roi.width, roi.height};
    const StatusCode st = tile(o, sz, s, value);
    if (st != StatusOk)
        return st;
    return clipped ? StatusWarnSizeReduced : StatusOk;
}
