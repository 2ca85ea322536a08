// Volume resize set-up, buffer size and cubic weights.
#include "volume/resize/setup.h"

#include "volume/common/cuboid.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Prepares a resize: checks the request, clips the source cuboid to its volume, maps it by dst =
// factor * src + shift onto a destination box, and stores that box with the inverse mapping. A
// separate query gives the work buffer size from the destination cuboid and applies the same
// cuboid and interpolation tests as the set-up. The remaining functions turn sample fractions into
// four cubic weights each, one function per cubic code.
bool ownrCodeAccepted(int32_t interpolation)
{
    // Negative codes become huge unsigned values and fail the range test, which also keeps the
    // shift below 32.
    const uint32_t code = static_cast<uint32_t>(interpolation);
    // The mask has bits 1, 2, 4, 5, 6 and 7 set, so 0 and 3 are refused: 0xF6 >> 3 is 30, whose
    // low bit is 0.
    return code <= 7 && ((0xF6u >> code) & 1u) != 0;
}

// One axis of the box: false when it is empty. The products are fused; the
// comparisons run in double so that no out-of-range value is ever converted
// (a huge factor or a NaN shift gives an empty box, not a wrapped one).
bool ownrBoxAxis(double f, double t, int32_t s0, int32_t n, int32_t d0, int32_t dn, int32_t& start, int32_t& end)
{
    const double lo = std::fma(f, static_cast<double>(s0), t);
    const double hi = std::fma(f, static_cast<double>(static_cast<int64_t>(s0) + n), t);
    const double dlo = static_cast<double>(d0);
    const double dhi = static_cast<double>(static_cast<int64_t>(d0) + dn);
    // Start and exclusive end both round to nearest, with exact halves widening the box: 2.5 to
    // 7.5 gives 2 to 8, while 2.6 to 3.4 gives 3 to 3 and is empty.
    const double a = std::trunc((lo > dlo ? lo : dlo) + 0.4999999999);
    // A box end past the int32 range (a cuboid reaching that far) stops at
    // its last representable sample.
    const double b = std::fmin(std::trunc((hi < dhi ? hi : dhi) + 0.5000000001), 2147483647.0);
    // Past this test dlo <= a < b <= 2147483647, so both casts below are in range.
    if (!(b > a) || !(a >= dlo) || !(b <= dhi)) return false;
    start = static_cast<int32_t>(a);
    end = static_cast<int32_t>(b);
    return true;
}

// Rounds a non-negative v up to a multiple of m: up(17, 16) is 32, up(16, 16) stays 16.
constexpr int64_t up(int64_t v, int64_t m) { return (v + m - 1) / m * m; }
constexpr int64_t down(int64_t v, int64_t m) { return v / m * m; }

} // namespace

// Only the two image pointers and the buffer are tested for null; the other pointers must be
// valid. The order of checks decides which status wins when several fail. srcVoi is clipped in
// place, even if the box then proves empty, whereas g is written only on StatusOk.
StatusCode ownrResizeSetup(const void* pSrc, const VolumeSize* srcVolume, VolumeCuboid* srcVoi, const void* pDst, const VolumeCuboid* dstVoi, double xFactor, double yFactor, double zFactor, double xShift, double yShift, double zShift, int32_t interpolation, const void* pBuffer, VolumeResizeGeometry* g)
{
    if (pSrc == nullptr || pDst == nullptr || pBuffer == nullptr) return StatusNullPointer;
    if (srcVolume->width < 1 || srcVolume->height < 1 || srcVolume->depth < 1) return StatusBadSize;
    if (ownrCheckCuboid(*srcVoi) != StatusOk) return StatusBadSize;
    if (ownrCheckCuboid(*dstVoi) != StatusOk) return StatusBadSize;
    if (xFactor <= 0.0 || yFactor <= 0.0 || zFactor <= 0.0) return StatusBadResizeFactor;
    if (!ownrCodeAccepted(interpolation)) return StatusBadInterpolation;
    // Must precede the clipping: with the origin inside the volume, each remaining extent below is
    // at least 1.
    if (srcVoi->x >= srcVolume->width || srcVoi->y >= srcVolume->height || srcVoi->z >= srcVolume->depth) return StatusWarnVolumeRoiOutside;

    // Comparing with the remaining extent avoids forming x + width, which could overflow. For a
    // volume 100 wide, x = 90 and width = 20 leave 10.
    if (srcVoi->width > srcVolume->width - srcVoi->x) srcVoi->width = srcVolume->width - srcVoi->x;
    if (srcVoi->height > srcVolume->height - srcVoi->y) srcVoi->height = srcVolume->height - srcVoi->y;
    if (srcVoi->depth > srcVolume->depth - srcVoi->z) srcVoi->depth = srcVolume->depth - srcVoi->z;

    int32_t x0, x1, y0, y1, z0, z1;
    // Uses the clipped cuboid, so samples outside the volume never enlarge the box; one empty axis
    // ends the whole operation.
    if (!ownrBoxAxis(xFactor, xShift, srcVoi->x, srcVoi->width, dstVoi->x, dstVoi->width, x0, x1)) return StatusWarnNoOperation;
    if (!ownrBoxAxis(yFactor, yShift, srcVoi->y, srcVoi->height, dstVoi->y, dstVoi->height, y0, y1)) return StatusWarnNoOperation;
    if (!ownrBoxAxis(zFactor, zShift, srcVoi->z, srcVoi->depth, dstVoi->z, dstVoi->depth, z0, z1)) return StatusWarnNoOperation;
    g->dstBoxX = x0; g->dstBoxY = y0; g->dstBoxZ = z0;
    g->dstBoxEndX = x1; g->dstBoxEndY = y1; g->dstBoxEndZ = z1;
    g->dstBoxWidth = x1 - x0; g->dstBoxHeight = y1 - y0; g->dstBoxDepth = z1 - z0;
    g->invFactorX = 1.0 / xFactor; g->invFactorY = 1.0 / yFactor; g->invFactorZ = 1.0 / zFactor;
    // Together these give src = dst * invFactor + invOffset. Factor 2 and shift 3 store 0.5 and
    // -1.5, so dst 13 maps back to 5.
    g->invOffsetX = -xShift / xFactor; g->invOffsetY = -yShift / yFactor; g->invOffsetZ = -zShift / zFactor;
    return StatusOk;
}

int64_t ownrResizeBufBytes(int64_t w, int64_t h, int64_t d, int32_t interpolation)
{
    const int64_t S = up(w, 16) + up(h, 16) + up(d, 16);
    const int64_t A = up(w, 64) + up(h, 64) + up(d, 64);
    // A 100 x 50 x 10 destination has S = 112 + 64 + 16 = 192, hence 832 bytes.
    if (interpolation == 1) return 4 * S + 64;
    if (interpolation == 2)
        return 4 * (S + A) + down(8 * w + 508, 256) + 8 * up(w, 64) * h + down(32 * (w + h) + 508, 256) + 64;
    // Reached by every code other than 1 and 2. The product of padded width and height dominates;
    // depth adds only linear terms.
    return 4 * (S + A + down(8 * w + 510, 128) + 4 * up(w, 64) * h) + down(512 * (w + h) + 1020, 256)
        + down(16 * h + 1020, 256) + down(16 * d + 1020, 256) + 64;
}

// srcVoi is validated but does not affect the size. *pSize is written only on success.
ZYLIMAGE_API StatusCode zylrResizeGetBufSize(VolumeCuboid srcVoi, VolumeCuboid dstVoi, int32_t nChannel, int32_t interpolation, int32_t* pSize)
{
    if (pSize == nullptr) return StatusNullPointer;
    if (ownrCheckCuboid(srcVoi) != StatusOk) return StatusBadSize;
    if (ownrCheckCuboid(dstVoi) != StatusOk) return StatusBadSize;
    if (nChannel != 1) return StatusBadChannelCount;
    if (!ownrCodeAccepted(interpolation)) return StatusBadInterpolation;
    // A size past the int32 range would come back wrapped and too small for
    // the engine's regions: it is refused instead.
    const int64_t bytes = ownrResizeBufBytes(dstVoi.width, dstVoi.height, dstVoi.depth, interpolation);
    if (bytes > std::numeric_limits<int32_t>::max()) return StatusSizeOverflow;
    *pSize = static_cast<int32_t>(bytes);
    return StatusOk;
}

namespace {

// The kernel at distance x in [0, 2), evaluated in double with the fused
// forms of each kind; the branch is on the float distance.
template <int Code>
double ownCubicKernel(double x, bool near)
{
    // Both branches reach 0 at distance 1, so the pieces join there.
    if constexpr (Code == 4) {
        return near ? std::fma(std::fma(-x * x, x, x), -0.5, 1.0 - x * x)
                    : std::fma(x, std::fma(x * x, -1.0 / 6.0, -11.0 / 6.0), x * x + 1.0);
    } else if constexpr (Code == 5) {
        return near ? std::fma(x * x, x * 0.5, 2.0 / 3.0 - x * x)
                    : std::fma(x, std::fma(x * x, -1.0 / 6.0, -2.0), x * x + 4.0 / 3.0);
    } else if constexpr (Code == 6) {
        return near ? std::fma(x * x, std::fma(1.5, x, -2.5), 1.0)
                    : std::fma(x, std::fma(x, std::fma(x, -0.5, 2.5), -4.0), 2.0);
    } else {
        return near ? std::fma(x * x, std::fma(0.95, x, -1.7), 5.0 / 6.0)
                    : std::fma(x, std::fma(x, std::fma(x, -23.0 / 60.0, 2.0), -3.4), 28.0 / 15.0);
    }
}

template <int Code>
void ownCubicWeights(const float* fractions, int32_t count, float* weights)
{
    for (int32_t i = 0; i < count; ++i) {
        const float t = fractions[i];
        // Distances from the point t to its neighbours at -1, 0, 1 and 2; t = 0.25 gives 1.25,
        // 0.25, 0.75 and 1.75.
        const float dist[4] = {std::fabs(-1.0f - t), std::fabs(t), std::fabs(1.0f - t), std::fabs(2.0f - t)};
        for (int m = 0; m < 4; ++m) {
            const float d = dist[m];
            // The cutoff matters at t = 0, where the last neighbour lies exactly 2 away. weights
            // must hold 4 * count floats.
            weights[4 * i + m] = d >= 2.0f ? 0.0f : static_cast<float>(ownCubicKernel<Code>(static_cast<double>(d), d < 1.0f));
        }
    }
}

} // namespace

void ownCubicWeightsLagrange(const float* fractions, int32_t count, float* weights) { ownCubicWeights<4>(fractions, count, weights); }
// At t = 0 the weights are 1/6, 2/3, 1/6 and 0, so samples are smoothed even when they fall on the
// source grid.
void ownCubicWeightsBSpline(const float* fractions, int32_t count, float* weights) { ownCubicWeights<5>(fractions, count, weights); }
void ownCubicWeightsCatmullRom(const float* fractions, int32_t count, float* weights) { ownCubicWeights<6>(fractions, count, weights); }
// At t = 0 this gives 1/12, 5/6, 1/12 and 0, a milder smoothing than code 5.
void ownCubicWeightsB05C03(const float* fractions, int32_t count, float* weights) { ownCubicWeights<7>(fractions, count, weights); }
