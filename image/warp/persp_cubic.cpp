// The perspective cubic warp: Init and the twelve tile exports. A spec of
// the affine kind (the affine cubic Init's) goes to the affine cubic export
// of the same type and layout.
#include "zylimage.h"

#include "image/warp/nearest_tile.h"
#include "image/warp/persp.h"
#include "image/warp/persp_entry.h"
#include "image/warp/spec.h"

// Only repackages its arguments: no pointer, size or channel count is tested here, so every status
// a caller sees comes from ownWarpPerspectiveInit.
extern "C" ZYLIMAGE_API StatusCode zyliWarpPerspectiveCubicInit(RoiSize srcSize, RoiRect srcRoi, RoiSize dstSize,
                                                                int dataType, const double* coeffs, int direction,
                                                                int numChannels, double valueB, double valueC,
                                                                int borderType, const double* pBorderValue,
                                                                int smoothEdge, WarpSpec* pSpec, uint8_t* pInitBuf)
{
    // Sizes are widened to 64 bits in {width, height} order, which is the order the kernel later
    // reads back from spec.srcSize.
    const int64_t s[2] = {srcSize.width, srcSize.height}, d[2] = {dstSize.width, dstSize.height};
    const int32_t r[4] = {srcRoi.x, srcRoi.y, srcRoi.width, srcRoi.height};
    // The 6 selects cubic interpolation; it is unrelated to the 6 that marks a constant border in
    // the tile kernel. B and C move behind pSpec because they are defaulted parameters there. The
    // tile kernel takes its weight parameters from the spec, not from its arguments, so they can't
    // be changed per tile.
    return ownWarpPerspectiveInit(s, r, d, dataType, coeffs, direction, numChannels, borderType, pBorderValue,
                                  smoothEdge, 6, pSpec, valueB, valueC, pInitBuf);
}

namespace {

// Common body of the tile exports: it rejects null pointers and unusable sizes, then passes on
// both routes, the affine export and a lambda around the perspective kernel. WarpAffineTileFn
// depends on T alone, so the compiler won't notice an affine export with the wrong channel count;
// each caller must match it to C by hand.
template <class T, int C>
StatusCode ownWarpPerspectiveCubicEntry(const T* pSrc, int srcStep, T* pDst, int dstStep, RoiPoint off, RoiSize roi,
                                        const WarpSpec* pSpec, uint8_t* pBuffer, WarpAffineTileFn<T> affine)
{
    // Pointers are tested before sizes, so a null pointer is reported even for an empty tile.
    if (!pSrc || !pDst || !pSpec || !pBuffer)
        return StatusNullPointer;
    // A negative side outranks an empty one: {0, -1} is a bad size, while {0, 5} and {0, 0} only
    // give the no-operation warning.
    if (roi.width == 0)
        return roi.height < 0 ? StatusBadSize : StatusWarnNoOperation;
    // Must stay ahead of the height == 0 test, so that {-1, 0} is a bad size and not a warning.
    if (roi.width < 0)
        return StatusBadSize;
    if (roi.height == 0)
        return StatusWarnNoOperation;
    if (roi.height < 0)
        return StatusBadSize;
    // Both sides are at least 1 from here on. The lambda captures by reference and must not be
    // kept beyond this call.
    return ownWarpPerspectiveTileEntry<T, C>(
        pSrc, srcStep, pDst, dstStep, off, roi, pSpec, pBuffer, 6, affine,
        [&](const int64_t* o, const int64_t* sz, const WarpSpec& s, const T* value) {
            // The kernel steps back from pDst by o to find destination pixel (0, 0), so o has to
            // be the whole-destination position of the pixel at pDst. It aligns pBuffer up to 32
            // bytes and clears 2 * (width - 1) + 10 doubles: a tile 100 wide takes 208 doubles,
            // 1664 bytes, plus up to 31 for alignment.
            return ownWarpPerspectiveCubicProcess<T, C>(pSrc, srcStep, pDst, dstStep, o, sz, s, value, pBuffer,
                                                        kWarpLayout<T, C>);
        });
}

} // namespace

// Cubic weights can overshoot the range of the taps, so 8-bit results are rounded in the current
// mode and saturated to 0..255.
extern "C" ZYLIMAGE_API StatusCode zyliWarpPerspectiveCubic_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpPerspectiveCubicEntry<uint8_t, 1>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec,
                                                 pBuffer, zyliWarpAffineCubic_8u_C1R);
}

// With three channels the last pixel of an odd interior run is summed in another order than paired
// pixels, so splitting a tile differently can change low-order bits before rounding.
extern "C" ZYLIMAGE_API StatusCode zyliWarpPerspectiveCubic_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpPerspectiveCubicEntry<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec,
                                                 pBuffer, zyliWarpAffineCubic_8u_C3R);
}

// The fourth channel is filtered like the other three; it neither weights them nor is skipped.
extern "C" ZYLIMAGE_API StatusCode zyliWarpPerspectiveCubic_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpPerspectiveCubicEntry<uint8_t, 4>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec,
                                                 pBuffer, zyliWarpAffineCubic_8u_C4R);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpPerspectiveCubic_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpPerspectiveCubicEntry<uint16_t, 1>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec,
                                                 pBuffer, zyliWarpAffineCubic_16u_C1R);
}

// A pixel's four taps in a row span six 32-bit words here, above the limit of four for the AVX2
// path, so interior pixels go through the scalar code.
extern "C" ZYLIMAGE_API StatusCode zyliWarpPerspectiveCubic_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpPerspectiveCubicEntry<uint16_t, 3>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec,
                                                 pBuffer, zyliWarpAffineCubic_16u_C3R);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpPerspectiveCubic_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpPerspectiveCubicEntry<uint16_t, 4>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec,
                                                 pBuffer, zyliWarpAffineCubic_16u_C4R);
}

// Signed results saturate to -32768..32767, and a NaN is stored as -32768.
extern "C" ZYLIMAGE_API StatusCode zyliWarpPerspectiveCubic_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpPerspectiveCubicEntry<int16_t, 1>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec,
                                                 pBuffer, zyliWarpAffineCubic_16s_C1R);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpPerspectiveCubic_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpPerspectiveCubicEntry<int16_t, 3>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec,
                                                 pBuffer, zyliWarpAffineCubic_16s_C3R);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpPerspectiveCubic_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpPerspectiveCubicEntry<int16_t, 4>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec,
                                                 pBuffer, zyliWarpAffineCubic_16s_C4R);
}

// Float results are stored as computed, with no rounding or clamping, so overshoot and NaN reach
// the destination.
extern "C" ZYLIMAGE_API StatusCode zyliWarpPerspectiveCubic_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpPerspectiveCubicEntry<float, 1>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec,
                                                 pBuffer, zyliWarpAffineCubic_32f_C1R);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpPerspectiveCubic_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpPerspectiveCubicEntry<float, 3>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec,
                                                 pBuffer, zyliWarpAffineCubic_32f_C3R);
}

// The order of the sums for paired interior pixels also depends on the border kind here: replicate
// and transparent sum along rows first, the others along columns.
extern "C" ZYLIMAGE_API StatusCode zyliWarpPerspectiveCubic_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpPerspectiveCubicEntry<float, 4>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec,
                                                 pBuffer, zyliWarpAffineCubic_32f_C4R);
}
