// The destination box of a volume resize by given factors and shifts: the
// numbers alone, no volume.
#include "volume/common/cuboid.h"
#include "volume/remap/sampling.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace {

// The doubles nearest 0.4999999999 and 0.5000000001: an exact half rounds
// the start down and the end up.
constexpr double kStartBias = std::bit_cast<double>(uint64_t{0x3FDFFFFFFFE48320});
constexpr double kEndBias = std::bit_cast<double>(uint64_t{0x3FE00000000DBE70});

struct AxisRange {
    int32_t start, end;
};

// o + n is summed in 64 bits: a box reaching past 2^31 - 1 keeps its true
// end rather than wrapping (its converted end is then out of range).
AxisRange axisRange(int32_t o, int32_t n, double f, double s)
{
    int32_t start = ownrTruncI32(std::fma(f, static_cast<double>(o), s + kStartBias));
    if (start < 0)
        start = 0;
    const int32_t end = ownrTruncI32(std::fma(f, static_cast<double>(int64_t{o} + n), s + kEndBias));
    return {start, end};
}

StatusCode ownrGetResizeCuboid(const VolumeCuboid* src, VolumeCuboid* dst, double xf, double yf, double zf,
                               double xs, double ys, double zs, int32_t code)
{
    if (!dst)
        return StatusNullPointer;
    if (ownrCheckCuboid(*src) != StatusOk)
        return StatusBadSize;
    if (xf <= 0.0 || yf <= 0.0 || zf <= 0.0)
        return StatusBadResizeFactor;
    const uint32_t c = static_cast<uint32_t>(code);
    if (c > 7 || c == 0 || c == 3)
        return StatusBadInterpolation;
    const AxisRange x = axisRange(src->x, src->width, xf, xs);
    const AxisRange y = axisRange(src->y, src->height, yf, ys);
    if (x.end <= x.start || y.end <= y.start)
        return StatusWarnNoOperation;
    const AxisRange z = axisRange(src->z, src->depth, zf, zs);
    if (z.end <= z.start)
        return StatusWarnNoOperation;
    *dst = VolumeCuboid{x.start, y.start, z.start, x.end - x.start, y.end - y.start, z.end - z.start};
    return StatusOk;
}

}  // namespace

extern "C" ZYLIMAGE_API StatusCode zylrGetResizeCuboid(VolumeCuboid srcVoi, VolumeCuboid* pDstVoi, double xFactor,
                                                       double yFactor, double zFactor, double xShift, double yShift,
                                                       double zShift, int32_t interpolation)
{
    const VolumeCuboid copy = srcVoi;
    return ownrGetResizeCuboid(&copy, pDstVoi, xFactor, yFactor, zFactor, xShift, yShift, zShift, interpolation);
}
