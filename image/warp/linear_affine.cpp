// The affine linear warp: Init and the tile exports.
#include "zylimage.h"

#include "image/move/fill.h"
#include "image/warp/axis_linear.h"
#include "image/warp/geometry.h"
#include "image/warp/linear.h"
#include "image/warp/spec.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

// Packs the sizes into int64 pairs so that both Init forms share one set-up. kWarpTag ties the
// record to the tile functions without _L, whose entry compares the spec's id with it.
extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineLinearInit(RoiSize srcSize, RoiSize dstSize, int dataType,
                                                            const double* coeffs, int direction, int numChannels,
                                                            int borderType, const double* pBorderValue,
                                                            int smoothEdge, WarpSpec* pSpec)
{
    const int64_t s[2] = {srcSize.width, srcSize.height}, d[2] = {dstSize.width, dstSize.height};
    const StatusCode st = ownWarpAffineInit(s, d, dataType, coeffs, direction, numChannels, borderType,
                                            pBorderValue, smoothEdge, 2, kWarpTag, pSpec);
    // The axis set-up adds to a finished record, so it runs after the general one and only on
    // StatusOk; another status is returned as it came.
    if (st == StatusOk)
        ownWarpAffineLinearAxisInit(s, d, dataType, coeffs, direction, borderType, pSpec);
    return st;
}

// Differs from the form above in the 64-bit sizes and in kWarpTagL, so a spec made here belongs to
// the _L tile functions.
extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineLinearInit_L(RoiSizeL srcSize, RoiSizeL dstSize, int dataType,
                                                              const double* coeffs, int direction, int numChannels,
                                                              int borderType, const double* pBorderValue,
                                                              int smoothEdge, WarpSpec* pSpec)
{
    const int64_t s[2] = {srcSize.width, srcSize.height}, d[2] = {dstSize.width, dstSize.height};
    const StatusCode st = ownWarpAffineInit(s, d, dataType, coeffs, direction, numChannels, borderType,
                                            pBorderValue, smoothEdge, 2, kWarpTagL, pSpec);
    if (st == StatusOk)
        ownWarpAffineLinearAxisInit(s, d, dataType, coeffs, direction, borderType, pSpec);
    return st;
}

// ---- tile calls -------------------------------------------------------------

namespace {

// The constant border's value over the tile's pixels that the rows of the
// warp do not write: rows outside the outer band, and in its rows the
// columns outside the band's span (those inside are all written).
void ownWarpFillOutsideOuter(const void* value, int32_t pixelBytes, char* pDst, int64_t dstStep, const int64_t* off,
                             const int64_t* size, const WarpSpec& s)
{
    // Without a span table there is no band to leave out, and the whole tile gets the value.
    if (!s.outerSpans) {
        ownSetRegion(value, pixelBytes, pDst, dstStep, size[0], size[1]);
        return;
    }
    // 96 bytes hold whole pixels of every layout (1 to 32 bytes).
    unsigned char pat[96];
    // pixelBytes has to divide 96, or the last copy would run past pat. The layouts here, 1, 3 or
    // 4 channels of 1, 2, 4 or 8 bytes, all do.
    for (int i = 0; i < 96; i += pixelBytes)
        std::memcpy(pat + i, value, size_t(pixelBytes));
    // Whole pixels per block mean that the next block starts at a pixel boundary again. Ten pixels
    // of 12 bytes are 120 bytes: one block of 96 and a tail of 24.
    auto fill = [&](char* d, int64_t pixels) {
        int64_t n = pixels * pixelBytes;
        for (; n >= 96; n -= 96, d += 96)
            std::memcpy(d, pat, 96);
        std::memcpy(d, pat, size_t(n));
    };
    const int64_t x0 = off[0], x1 = off[0] + size[0] - 1;
    for (int64_t y = 0; y < size[1]; ++y) {
        char* row = pDst + y * dstStep;
        const int64_t r = off[1] + y;
        if (r < s.outerFirstRow || r > s.outerLastRow) {
            fill(row, size[0]);
            continue;
        }
        const WarpRowSpans p = ownSpanAt(s.outerSpans, r - s.outerFirstRow);
        // Cuts the row's span to the tile, ends inclusive; b < a means that the span is empty or
        // misses the tile, so the row is filled throughout.
        const int64_t a = std::max<int64_t>(p.first, x0), b = std::min<int64_t>(p.last, x1);
        if (b < a) {
            fill(row, size[0]);
            continue;
        }
        // Example: tile columns 100..163 and the span 110..150 give 10 pixels on the left, then
        // 163 - 150 = 13 pixels starting 51 pixels into the row.
        fill(row, a - x0);
        fill(row + (b + 1 - x0) * pixelBytes, x1 - b);
    }
}

template <class T, int C>
StatusCode ownWarpAffineLinearDriver(const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep, const int64_t* off,
                                      int64_t* size, const void* pSpec, const void* pBuffer)
{
    // The order of the checks decides which status a call with several problems gets. Pointers
    // come first because the spec is read below.
    if (!pSrc || !pDst || !pSpec || !pBuffer)
        return StatusNullPointer;
    // An empty tile returns before the spec is looked at. Negative sizes pass through here and end
    // as StatusBadSize.
    if ((size[0] == 0 && size[1] >= 0) || (size[0] > 0 && size[1] == 0))
        return StatusWarnNoOperation;
    const WarpSpec s = ownWarpSpecLoad(pSpec);
    // The element type and channel count must be those the spec was made for; the rows are read
    // and written as T with C channels.
    if (s.interpolation != 2 || s.warpKind != 0 || s.dataType != kWarpDataType<T> || s.numChannels != C)
        return StatusBadContext;
    if (size[0] < 1 || size[1] < 1)
        return StatusBadSize;
    if (sizeof(T) > 1 && (srcStep % int64_t(sizeof(T)) != 0 || dstStep % int64_t(sizeof(T)) != 0))
        return StatusBadStep;
    // An offset beyond the destination is an error, while a tile that merely reaches over the edge
    // is cut below.
    if (off[0] < 0 || off[1] < 0 || off[0] >= s.dstSize[0] || off[1] >= s.dstSize[1])
        return StatusOutOfRange;
    bool clipped = false;
    // Comparing with the difference avoids adding offset and size, which could overflow. Example:
    // width 100, offset 90 and size 20 leave 10. The cut is written to the caller's size array.
    if (size[0] > s.dstSize[0] - off[0])
        size[0] = s.dstSize[0] - off[0], clipped = true;
    if (size[1] > s.dstSize[1] - off[1])
        size[1] = s.dstSize[1] - off[1], clipped = true;
    // A status stored in the spec ends the call here, before a pixel is written.
    if (s.status != 0)
        return s.status;
    if (!ownWarpBorderOk(s.border))
        return StatusBadBorderType;
    T value[C];
    for (int i = 0; i < C; ++i)
        value[i] = ownWarpBorderElem<T>(s.borderValue[i]);
    // 16-bit and float records may hold the axis-aligned scale path, which
    // fills what it does not compute itself.
    constexpr bool kAxis = !std::is_same_v<T, uint8_t> && !std::is_same_v<T, double>;
    const bool axis = kAxis && s.scaleData;
    // The low four bits of the border word select the mode. The fill comes before the process
    // function, which then writes the rows inside the band; the shift and axis paths are left out.
    if ((s.border & 0xF) == 6 && !s.shiftInfo && !axis)
        ownWarpFillOutsideOuter(value, int32_t(C * sizeof(T)), reinterpret_cast<char*>(pDst), dstStep, off, size, s);
    StatusCode st;
    // if constexpr keeps the axis function from being instantiated for 8u and 64f, where kAxis is
    // false.
    if constexpr (kAxis)
        st = axis ? ownWarpAffineLinearAxisProcess<T, C>(pSrc, srcStep, pDst, dstStep, off, size, s,
                                                         const_cast<void*>(pBuffer), value)
                  : ownWarpAffineLinearProcess<T, C>(pSrc, srcStep, pDst, dstStep, off, size, s, value);
    else
        st = ownWarpAffineLinearProcess<T, C>(pSrc, srcStep, pDst, dstStep, off, size, s, value);
    // The 16-bit and float warps pass on their process status (a 30 when
    // the in-memory rows wrote nothing); 8u and 64f report the clipping only.
    if (kAxis && st != StatusOk)
        return st;
    return clipped ? StatusWarnSizeReduced : StatusOk;
}

template <class T, int C>
StatusCode ownWarpAffineLinearEntry(const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep, int64_t ox,
                                     int64_t oy, int64_t w, int64_t h, const WarpSpec* pSpec, const void* pBuffer,
                                     int32_t tag)
{
    // A null spec skips the tag test and is reported by the driver as StatusNullPointer.
    if (pSpec && ownWarpSpecId(pSpec) != tag)
        return StatusBadContext;
    const int64_t off[2] = {ox, oy};
    // A local copy, since the driver cuts size in place.
    int64_t size[2] = {w, h};
    return ownWarpAffineLinearDriver<T, C>(pSrc, srcStep, pDst, dstStep, off, size, pSpec, pBuffer);
}

} // namespace

// Defines two exports for a type and channel count. They share one entry and differ in the width
// of steps and sizes and in the tag, so a spec from one Init form gives StatusBadContext in the
// other's tile call.
#define ZYL_WARP_LINEAR_EXPORTS(N, T, C)                                                                         \
    extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineLinear_##N##_C##C##R(                                       \
        const T* pSrc, int srcStep, T* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize,              \
        const WarpSpec* pSpec, uint8_t* pBuffer)                                                                  \
    {                                                                                                            \
        return ownWarpAffineLinearEntry<T, C>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,      \
                                              dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTag);    \
    }                                                                                                            \
    extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineLinear_##N##_C##C##R_L(                                     \
        const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize,    \
        const WarpSpec* pSpec, uint8_t* pBuffer)                                                                  \
    {                                                                                                            \
        return ownWarpAffineLinearEntry<T, C>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,      \
                                              dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTagL);   \
    }

// This list has to agree with the extern templates in linear.h.
ZYL_WARP_LINEAR_EXPORTS(8u, uint8_t, 1)
ZYL_WARP_LINEAR_EXPORTS(8u, uint8_t, 3)
ZYL_WARP_LINEAR_EXPORTS(8u, uint8_t, 4)
ZYL_WARP_LINEAR_EXPORTS(16u, uint16_t, 1)
ZYL_WARP_LINEAR_EXPORTS(16u, uint16_t, 3)
ZYL_WARP_LINEAR_EXPORTS(16u, uint16_t, 4)
ZYL_WARP_LINEAR_EXPORTS(16s, int16_t, 1)
ZYL_WARP_LINEAR_EXPORTS(16s, int16_t, 3)
ZYL_WARP_LINEAR_EXPORTS(16s, int16_t, 4)
ZYL_WARP_LINEAR_EXPORTS(32f, float, 1)
ZYL_WARP_LINEAR_EXPORTS(32f, float, 3)
ZYL_WARP_LINEAR_EXPORTS(32f, float, 4)
ZYL_WARP_LINEAR_EXPORTS(64f, double, 1)
ZYL_WARP_LINEAR_EXPORTS(64f, double, 3)
ZYL_WARP_LINEAR_EXPORTS(64f, double, 4)
