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

} // namespace yuvresize
