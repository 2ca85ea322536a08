// The affine nearest-neighbour warp: Init and the tile exports.
#include "zylimage.h"

#include "image/move/fill.h"
#include "image/warp/geometry.h"
#include "image/warp/nearest.h"
#include "image/warp/spec.h"

#include <cfenv>
#include <cmath>
#include <cstring>
#include <limits>

// Prepares an affine nearest-neighbour warp and runs it one destination tile at a time. An Init
// call comes first and hands its arguments, with pSpec, to the shared ownWarpAffineInit; the tile
// calls then take that spec as const. Each tile export fixes element type, channel count and tag,
// and goes through ownWarpAffineNearestEntry, which checks the tag, to ownWarpAffineNearestDriver,
// which validates, clips the tile and pre-fills a constant border before ownWarpAffineNearestTile
// does the pixel work. The plain and _L families differ only in integer width and tag, so a spec
// belongs to the family that made it.
extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineNearestInit(RoiSize srcSize, RoiSize dstSize, int dataType,
                                                             const double* coeffs, int direction, int numChannels,
                                                             int borderType, const double* pBorderValue,
                                                             int smoothEdge, WarpSpec* pSpec)
{
    // Sizes are widened to 64 bits so that both Init forms can share one implementation. Index 0
    // is the width and index 1 the height, the same x, y order the tile calls use for offset and
    // size.
    const int64_t s[2] = {srcSize.width, srcSize.height}, d[2] = {dstSize.width, dstSize.height};
    // kWarpTag is the tag that the exports without _L ask for, so it must stay paired with them.
    return ownWarpAffineInit(s, d, dataType, coeffs, direction, numChannels, borderType, pBorderValue, smoothEdge,
                             1, kWarpTag, pSpec);
}

// Same preparation for 64-bit sizes. Only the argument types and the tag differ from the plain
// form, so a change to the argument list has to be made in both.
extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineNearestInit_L(RoiSizeL srcSize, RoiSizeL dstSize, int dataType,
                                                               const double* coeffs, int direction,
                                                               int numChannels, int borderType,
                                                               const double* pBorderValue, int smoothEdge,
                                                               WarpSpec* pSpec)
{
    const int64_t s[2] = {srcSize.width, srcSize.height}, d[2] = {dstSize.width, dstSize.height};
    // kWarpTagL pairs this spec with the _L tile exports; a plain export compares against kWarpTag
    // instead.
    return ownWarpAffineInit(s, d, dataType, coeffs, direction, numChannels, borderType, pBorderValue, smoothEdge,
                             1, kWarpTagL, pSpec);
}

// ---- tile calls -------------------------------------------------------------

namespace {

// Checks run from cheapest to most specific, and their order decides which status a caller sees
// when several things are wrong: null pointers, empty tile, spec mismatch, negative size, step,
// offset, the status kept in the spec, then the border type. No destination pixel is written until
// all of them have passed. size is in-out: it is shrunk to fit the destination, and the tile
// function relies on getting the shrunk value.
template <class T, int C>
StatusCode ownWarpAffineNearestDriver(const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep, const int64_t* off,
                                      int64_t* size, const void* pSpec, const void* pBuffer)
{
    // pBuffer has to be non-null as well, although the nearest-neighbour tile function takes no
    // work buffer.
    if (!pSrc || !pDst || !pSpec || !pBuffer)
        return StatusNullPointer;
    // An empty tile is a warning, not an error, and is settled before the spec is read. 0 x 5 and
    // 5 x 0 both end here, while 0 x -1 and -4 x 0 fall through to the StatusBadSize test below.
    if ((size[0] == 0 && size[1] >= 0) || (size[0] > 0 && size[1] == 0))
        return StatusWarnNoOperation;
    // From here on the checks and the warp work on this local object; the caller's pointer is not
    // used again.
    const WarpSpec s = ownWarpSpecLoad(pSpec);
    // The spec has to agree with the export that was called: one prepared for three float channels
    // is refused by the 8u_C3R export with StatusBadContext. Without this, the pixel size in bytes
    // and the border colour would be worked out for the wrong type.
    if (s.interpolation != 1 || s.warpKind != 0 || s.dataType != kWarpDataType<T> || s.numChannels != C)
        return StatusBadContext;
    // Tiles with a zero side and no negative one have already returned, so this catches negative
    // sides such as -4 x 10.
    if (size[0] < 1 || size[1] < 1)
        return StatusBadSize;
    // Rows must start on an element boundary, but not on a pixel boundary. For float a step of
    // 4098 leaves 2 and is refused, while 4100 passes even with three channels. Negative steps
    // pass when divisible, as -4096 % 4 is 0. One-byte types need no test.
    if (sizeof(T) > 1 && (srcStep % int64_t(sizeof(T)) != 0 || dstStep % int64_t(sizeof(T)) != 0))
        return StatusBadStep;
    // The tile's first pixel must lie inside the destination: for a width of 640, x offsets 0 to
    // 639 pass. This also guarantees that the subtractions below give at least 1, so clipping can
    // never leave an empty tile.
    if (off[0] < 0 || off[1] < 0 || off[0] >= s.dstSize[0] || off[1] >= s.dstSize[1])
        return StatusOutOfRange;
    bool clipped = false;
    // A tile hanging over the right edge is cut, not refused: width 100 at offset 600 in a
    // 640-wide destination becomes 40. Comparing with the remaining width avoids adding offset and
    // size, a sum that could overflow for huge 64-bit sizes.
    if (size[0] > s.dstSize[0] - off[0])
        size[0] = s.dstSize[0] - off[0], clipped = true;
    // Height is cut independently, so a tile at the bottom-right corner may lose both columns and
    // rows.
    if (size[1] > s.dstSize[1] - off[1])
        size[1] = s.dstSize[1] - off[1], clipped = true;
    // A nonzero status carried by the spec ends the call with that same status and leaves the
    // destination untouched. It comes after the argument checks, so a bad offset is reported
    // first, and it takes precedence over the clipping warning.
    if (s.status != 0)
        return s.status;
    if (!ownWarpBorderOk(s.border))
        return StatusBadBorderType;
    // The border colour is converted to the element type once per call. Only the first C entries
    // of spec.borderValue are read, so a one-channel warp looks at entry 0 alone.
    T value[C];
    for (int i = 0; i < C; ++i)
        value[i] = ownWarpBorderElem<T>(s.borderValue[i]);
    // For border type 6 the whole clipped tile is painted first, and the warp then writes over the
    // pixels it maps, so it need not fill the outside itself. Specs with shiftInfo skip this
    // because the tile function paints just the strips around its copied block, which avoids
    // writing the block twice. The pattern length is in bytes: three uint16_t channels give 6.
    if ((s.border & 0xF) == 6 && !s.shiftInfo)
        ownSetRegion(value, int32_t(C * sizeof(T)), pDst, dstStep, size[0], size[1]);
    ownWarpAffineNearestTile<T, C>(pSrc, srcStep, pDst, dstStep, off, size, s, value);
    // A clipped tile has still been processed over its reduced area; the warning only says that
    // the requested size was not used.
    return clipped ? StatusWarnSizeReduced : StatusOk;
}

// Common funnel for the exports: plain ones arrive with int values widened to int64_t, _L ones
// with 64-bit values, and from here on a single code path serves both.
template <class T, int C>
StatusCode ownWarpAffineNearestEntry(const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep, int64_t ox,
                                     int64_t oy, int64_t w, int64_t h, const WarpSpec* pSpec, const void* pBuffer,
                                     int32_t tag)
{
    // The tag is compared before anything else, so a spec from the other family gives
    // StatusBadContext even if another argument is null. A null spec skips the comparison, because
    // reading its id would dereference it, and the driver then reports StatusNullPointer.
    if (pSpec && ownWarpSpecId(pSpec) != tag)
        return StatusBadContext;
    const int64_t off[2] = {ox, oy};
    // Not const, since the driver shrinks it in place. The array is local, so the caller learns of
    // a cut through the status code and not through its own size argument.
    int64_t size[2] = {w, h};
    return ownWarpAffineNearestDriver<T, C>(pSrc, srcStep, pDst, dstStep, off, size, pSpec, pBuffer);
}

} // namespace

// The int steps, offset and size widen implicitly at the call, negative steps keeping their sign.
extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineNearest_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpAffineNearestEntry<uint8_t, 1>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                             dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTag);
}

// Steps, offset and size are 64-bit here, so rows may lie 2 GiB or more apart; the tile function
// switches to its wide variant for such steps.
extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineNearest_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep,
    RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpAffineNearestEntry<uint8_t, 1>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                             dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTagL);
}

// A pixel is 3 bytes, and the row step may be any byte count because the element size is 1.
extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineNearest_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpAffineNearestEntry<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                             dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTag);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineNearest_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep,
    RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpAffineNearestEntry<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                             dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTagL);
}

// The fourth channel is treated like the others: it is sampled with the pixel and also written by
// a constant border fill.
extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineNearest_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpAffineNearestEntry<uint8_t, 4>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                             dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTag);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineNearest_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep,
    RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpAffineNearestEntry<uint8_t, 4>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                             dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTagL);
}

// Two-byte elements bring the step test into play: a step of 101 is refused, 102 is accepted.
extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineNearest_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpAffineNearestEntry<uint16_t, 1>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                             dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTag);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineNearest_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep,
    RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpAffineNearestEntry<uint16_t, 1>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                             dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTagL);
}

// Pixels are 6 bytes wide, yet the step need only be even; 1922 is valid though not a multiple of
// 6.
extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineNearest_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpAffineNearestEntry<uint16_t, 3>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                             dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTag);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineNearest_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep,
    RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpAffineNearestEntry<uint16_t, 3>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                             dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTagL);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineNearest_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpAffineNearestEntry<uint16_t, 4>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                             dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTag);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineNearest_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep,
    RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpAffineNearestEntry<uint16_t, 4>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                             dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTagL);
}

// Signed and unsigned 16-bit pixels move as the same bytes; the type matters for the spec's
// dataType check and for converting the border colour.
extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineNearest_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpAffineNearestEntry<int16_t, 1>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                             dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTag);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineNearest_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep,
    RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpAffineNearestEntry<int16_t, 1>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                             dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTagL);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineNearest_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpAffineNearestEntry<int16_t, 3>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                             dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTag);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineNearest_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep,
    RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpAffineNearestEntry<int16_t, 3>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                             dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTagL);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineNearest_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpAffineNearestEntry<int16_t, 4>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                             dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTag);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineNearest_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep,
    RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpAffineNearestEntry<int16_t, 4>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                             dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTagL);
}

// Steps must be multiples of 4 bytes. Pixel values are copied, not blended, unless edge smoothing
// is on.
extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineNearest_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpAffineNearestEntry<float, 1>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                             dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTag);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineNearest_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep,
    RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpAffineNearestEntry<float, 1>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                             dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTagL);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineNearest_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpAffineNearestEntry<float, 3>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                             dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTag);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineNearest_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep,
    RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpAffineNearestEntry<float, 3>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                             dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTagL);
}

// Each pixel is 16 bytes, so a 10-pixel row covers 160 bytes.
extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineNearest_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpAffineNearestEntry<float, 4>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                             dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTag);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineNearest_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep,
    RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpAffineNearestEntry<float, 4>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                             dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTagL);
}

// Steps must be multiples of 8: 1004 is accepted by the float exports but refused here.
extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineNearest_64f_C1R(const double* pSrc, int srcStep, double* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpAffineNearestEntry<double, 1>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                             dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTag);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineNearest_64f_C1R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep,
    RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpAffineNearestEntry<double, 1>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                             dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTagL);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineNearest_64f_C3R(const double* pSrc, int srcStep, double* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpAffineNearestEntry<double, 3>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                             dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTag);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineNearest_64f_C3R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep,
    RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpAffineNearestEntry<double, 3>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                             dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTagL);
}

// The largest pixel of the set, 4 x 8 = 32 bytes.
extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineNearest_64f_C4R(const double* pSrc, int srcStep, double* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpAffineNearestEntry<double, 4>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                             dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTag);
}

// A new type or channel count needs a plain and an _L export like these, plus matching entries in
// both instantiation macros.
extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineNearest_64f_C4R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep,
    RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpAffineNearestEntry<double, 4>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                             dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTagL);
}
