// The object of the 4:2:0 two-plane resizes, shared by the sizing
// functions, the super-sampling downscale and the Lanczos resize.
#pragma once

#include "zylimage.h"

#include "image/resize_yuv/common.h"

#include <cstddef>
#include <cstdint>

namespace yuvresize {

constexpr int32_t kYuv420Id = 0x4B61738A;

struct Yuv420Axis {
    int32_t srcLen, dstLen;        // even luma lengths
    uint32_t srcPeriod, dstPeriod; // the reduced ratio
    int32_t* index;
    float* weight;
    int32_t leadCount, trailCount;
};

struct Yuv420Obj {
    int32_t id;
    int32_t interpolation;
    int32_t lobes;
    ResizeBorderSize border;
    Yuv420Axis v, h;
};
constexpr size_t kHeader = 336 - 4 * 32; // the fixed fields and room to align the tables
static_assert(sizeof(Yuv420Obj) <= kHeader);

inline const Yuv420Obj* objOf(const ResizeYUV420Spec* p) { return objectAt<const Yuv420Obj>(p); }
inline Yuv420Obj* objOf(ResizeYUV420Spec* p) { return objectAt<Yuv420Obj>(p); }

inline void periods(int32_t src, int32_t dst, uint32_t* ps, uint32_t* pd)
{
    const uint32_t s = uint32_t(even(src)), d = uint32_t(even(dst));
    const uint32_t g = gcd(s, d);
    *ps = s / g;
    *pd = d / g;
}

// The tile origin of a Lanczos axis: floor(x * srcPeriod / dstPeriod).
int32_t lanczosStart(const Yuv420Axis& a, int32_t x);

// Lengths and reduced ratio of one axis.
inline void initAxis(Yuv420Axis& a, int32_t src, int32_t dst)
{
    a.srcLen = even(src);
    a.dstLen = even(dst);
    periods(src, dst, &a.srcPeriod, &a.dstPeriod);
}

// The checks both compute calls begin with, in their order, up to the tile
// offset; `interpolation` is the object kind the call can use.
inline StatusCode computeChecks(RoiSize size, bool anyNull, const ResizeYUV420Spec* pSpec, int32_t interpolation,
                                ImagePoint off, const Yuv420Obj** po)
{
    if (size.width == 0 || size.height == 0)
        return StatusWarnNoOperation;
    if (size.width < 2 || size.height < 2)
        return StatusBadSize;
    if (anyNull)
        return StatusNullPointer;
    const Yuv420Obj* o = objOf(pSpec);
    // Both kinds share the tag; each compute call reads its own tables.
    if (o->id != kYuv420Id || o->interpolation != interpolation)
        return StatusBadContext;
    if (off.x < 0 || off.y < 0 || off.x >= o->h.dstLen || off.y >= o->v.dstLen)
        return StatusOutOfRange;
    if ((off.x | off.y) & 1)
        return StatusBadSrcOffset;
    *po = o;
    return StatusOk;
}

// The tile cut at the destination's edges.
inline void clipTile(const Yuv420Obj* o, ImagePoint off, RoiSize size, int32_t* w, int32_t* h)
{
    *w = (uint32_t(off.x) + uint32_t(size.width) > uint32_t(o->h.dstLen)) ? o->h.dstLen - off.x : size.width;
    *h = (int64_t(off.y) + size.height > o->v.dstLen) ? o->v.dstLen - off.y : size.height;
}

inline StatusCode tileResult(const Yuv420Obj* o, RoiSize size)
{
    return ((size.width | size.height) & 1 || size.width > o->h.dstLen || size.height > o->v.dstLen)
               ? StatusWarnSizeReduced
               : StatusOk;
}

} // namespace yuvresize
