// The perspective nearest-neighbour warp: the twelve tile exports. A spec of
// the affine kind is handed to the affine export of the same type and layout.
#include "zylimage.h"

#include "image/warp/persp.h"
#include "image/warp/persp_entry.h"
#include "image/warp/spec.h"

#include <cstring>

namespace {

// Checks the arguments, then gives ownWarpPerspectiveTileEntry two ways to do the work: the affine
// export of the same T and C, and a lambda that runs the nearest kernel on one tile. pSrc must
// address the first pixel of the spec's source region and pDst the pixel at the tile offset,
// because the tile function subtracts both origins before it indexes.
template <class T, int C>
StatusCode ownWarpPerspectiveNearestEntry(const T* pSrc, int srcStep, T* pDst, int dstStep, RoiPoint off,
                                          RoiSize roi, const WarpSpec* pSpec, uint8_t* pBuffer,
                                          WarpAffineTileFn<T> affine)
{
    // Pointers are tested before sizes, so a null pointer is reported even when the tile is empty.
    if (!pSrc || !pDst || !pSpec || !pBuffer)
        return StatusNullPointer;
    if (roi.width < 0 || roi.height < 0)
        return StatusBadSize;
    // An empty tile is a warning, not an error, and returns before the spec or the buffer is
    // touched. A width of 0 with a height of -1 has already failed above as a bad size.
    if (roi.width == 0 || roi.height == 0)
        return StatusWarnNoOperation;
    // The 1 equals the interpolation value that zyliWarpPerspectiveNearestInit puts in the spec.
    // The lambda captures by reference, so it may be called only while this function is still
    // running.
    return ownWarpPerspectiveTileEntry<T, C>(
        pSrc, srcStep, pDst, dstStep, off, roi, pSpec, pBuffer, 1, affine,
        [&](const int64_t* o, const int64_t* sz, const WarpSpec& s, const T*) {
            // The kernel is picked by bytes per pixel: uint16_t with three channels gives 3 * 2 =
            // 6. The layout code is passed as well because edge smoothing takes it, and a byte
            // count alone does not tell the sample type.
            return ownWarpPerspectiveNearestTile<C * int(sizeof(T))>(pSrc, srcStep, pDst, dstStep, o, sz, s, pBuffer,
                                                                     kWarpLayout<T, C>);
        });
}

} // namespace

// pBuffer is scratch for one row of source coordinates. The tile function rounds it up to a
// 32-byte boundary and clears 2 * (w - 1) + 18 doubles for a tile w pixels wide, so w = 100 takes
// 216 doubles, or 1728 bytes, plus up to 31 for the alignment. Calls that run at the same time
// need separate buffers.
extern "C" ZYLIMAGE_API StatusCode zyliWarpPerspectiveNearest_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpPerspectiveNearestEntry<uint8_t, 1>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec,
                                                 pBuffer, zyliWarpAffineNearest_8u_C1R);
}

// The three channels move as one unit, so they all come from the same source position.
extern "C" ZYLIMAGE_API StatusCode zyliWarpPerspectiveNearest_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpPerspectiveNearestEntry<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec,
                                                 pBuffer, zyliWarpAffineNearest_8u_C3R);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpPerspectiveNearest_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpPerspectiveNearestEntry<uint8_t, 4>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec,
                                                 pBuffer, zyliWarpAffineNearest_8u_C4R);
}

// Steps count bytes, not samples, as the tile function adds them to char pointers: 640 packed
// uint16_t pixels make a step of 1280.
extern "C" ZYLIMAGE_API StatusCode zyliWarpPerspectiveNearest_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpPerspectiveNearestEntry<uint16_t, 1>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec,
                                                 pBuffer, zyliWarpAffineNearest_16u_C1R);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpPerspectiveNearest_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpPerspectiveNearestEntry<uint16_t, 3>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec,
                                                 pBuffer, zyliWarpAffineNearest_16u_C3R);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpPerspectiveNearest_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpPerspectiveNearestEntry<uint16_t, 4>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec,
                                                 pBuffer, zyliWarpAffineNearest_16u_C4R);
}

// Only the coordinates are rounded; the two bytes of a signed sample are copied without
// conversion.
extern "C" ZYLIMAGE_API StatusCode zyliWarpPerspectiveNearest_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpPerspectiveNearestEntry<int16_t, 1>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec,
                                                 pBuffer, zyliWarpAffineNearest_16s_C1R);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpPerspectiveNearest_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpPerspectiveNearestEntry<int16_t, 3>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec,
                                                 pBuffer, zyliWarpAffineNearest_16s_C3R);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpPerspectiveNearest_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpPerspectiveNearestEntry<int16_t, 4>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec,
                                                 pBuffer, zyliWarpAffineNearest_16s_C4R);
}

// Floats are copied with memcpy, so NaN and negative zero keep their bits unless edge smoothing
// changes the pixel afterwards.
extern "C" ZYLIMAGE_API StatusCode zyliWarpPerspectiveNearest_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpPerspectiveNearestEntry<float, 1>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec,
                                                 pBuffer, zyliWarpAffineNearest_32f_C1R);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpPerspectiveNearest_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpPerspectiveNearestEntry<float, 3>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec,
                                                 pBuffer, zyliWarpAffineNearest_32f_C3R);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpPerspectiveNearest_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpPerspectiveNearestEntry<float, 4>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec,
                                                 pBuffer, zyliWarpAffineNearest_32f_C4R);
}
