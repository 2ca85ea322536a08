// Body of the affine nearest-neighbour process function; included only by
// the units that instantiate it.
#pragma once

#include "image/move/fill.h"
#include "image/warp/engine.h"
#include "image/warp/nearest.h"
#include "image/warp/smooth.h"
#include "signal/memory/memory.h"

#include <algorithm>
#include <cstring>

// Lanes of the inner part of a covered row per element size and channels,
// and of the clamped parts.
template <class T, int C>
inline constexpr int kWarpInnerLanes = sizeof(T) == 1                ? 8
                                       : sizeof(T) == 2              ? (C == 1 ? 16 : 8)
                                       : sizeof(T) == 4              ? (C == 1 ? 16 : C == 3 ? 8 : 4)
                                                                     : (C == 1 ? 8 : 4);
// One-channel double uses 4 lanes in the clamped parts; every other combination uses 2.
template <class T, int C>
inline constexpr int kWarpClampLanes = (sizeof(T) == 8 && C == 1) ? 4 : 2;

// Takes one of two routes. With shiftInfo the warp is a plain shift, so the overlap is
// block-copied and the rest padded; otherwise the spans in the spec drive ownWarpAffineTile,
// followed by optional edge smoothing. It expects a non-empty tile already clipped to the
// destination, as the driver provides.
template <class T, int C>
StatusCode ownWarpAffineNearestTile(const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep, const int64_t* offset,
                                    const int64_t* size, const WarpSpec& spec, const T* borderValue)
{
    // Bytes per pixel, for example 3 x 4 = 12 for three floats.
    constexpr int P = C * int(sizeof(T));
    const int32_t x0 = int32_t(offset[0]), y0 = int32_t(offset[1]);
    // Last column and row are inclusive: offset 100 with size 50 ends at 149.
    const int32_t x1 = int32_t(offset[0] + size[0] - 1), y1 = int32_t(offset[1] + size[1] - 1);
    // Pixel (0, 0) of the whole destination: only ever used to form row
    // addresses of the tile.
    char* const origin = reinterpret_cast<char*>(pDst) - int64_t(y0) * dstStep - int64_t(x0) * P;
    auto rowAt = [&](int64_t r) { return origin + r * dstStep; };
    const char* src = reinterpret_cast<const char*>(pSrc);
    // The pixel is copied out first because px may point into the very image being filled. Empty
    // strips are ignored, so callers can pass plain differences such as ix0 - x0 = 0.
    auto fill = [&](const void* px, char* d, int64_t w, int64_t h) {
        if (w < 1 || h < 1)
            return;
        unsigned char value[P];
        std::memcpy(value, px, P);
        ownSetRegion(value, P, d, dstStep, w, h);
    };

    if (spec.shiftInfo) {
        WarpRightAngleInfo si;
        std::memcpy(&si, spec.shiftInfo, sizeof si);
        // Overlap of the tile with the mapped rectangle, whose bounds are inclusive like x1 and
        // y1.
        int64_t ix0 = std::max<int64_t>(x0, si.rect[0]), ix1 = std::min<int64_t>(x1, si.rect[2]);
        int64_t iy0 = std::max<int64_t>(y0, si.rect[1]), iy1 = std::min<int64_t>(y1, si.rect[3]);
        const int low = spec.border & 0xFF;
        if (ix1 < ix0 || iy1 < iy0) {
            // The driver does not pre-fill when shiftInfo is set, so a tile wholly outside gets
            // its border colour here.
            if (low == 6) {
                fill(borderValue, reinterpret_cast<char*>(pDst), size[0], size[1]);
                return StatusOk;
            }
            // Border types other than 6 and 1 leave the tile untouched.
            if (low != 1)
                return StatusWarnNoIntersection;
            // Replication needs a seed block even without overlap, so an empty axis collapses to
            // the tile's first column or row. With tile columns 50 to 60 and rectangle columns 0
            // to 20, the seed is column 50, whose source column is clamped to the last one; the
            // padding below spreads it.
            if (ix1 < ix0)
                ix0 = ix1 = x0;
            if (iy1 < iy0)
                iy0 = iy1 = y0;
            for (int64_t y = iy0; y <= iy1; ++y)
                for (int64_t x = ix0; x <= ix1; ++x) {
                    const int64_t sx = std::clamp<int64_t>(x + si.srcShiftX, 0, si.lastSrcCol);
                    const int64_t sy = std::clamp<int64_t>(y + si.srcShiftY, 0, si.lastSrcRow);
                    std::memcpy(rowAt(y) + x * P, src + sy * srcStep + sx * P, P);
                }
        } else {
            // A pure shift moves whole row pieces: with ix0 = 10 and shiftX = 4, copying starts at
            // source column 6.
            const int64_t w = ix1 - ix0 + 1;
            for (int64_t y = iy0; y <= iy1; ++y)
                ownsCopyBytes(src + (y - si.shiftY) * srcStep + (ix0 - si.shiftX) * P, rowAt(y) + ix0 * P, w * P);
        }
        const int64_t tw = size[0];
        if (low == 1) {
            // The corners of the block just written are the sources for the corner areas, so the
            // copy must come first.
            char* d00 = rowAt(iy0) + ix0 * P;
            char* d10 = rowAt(iy0) + ix1 * P;
            char* d01 = rowAt(iy1) + ix0 * P;
            char* d11 = rowAt(iy1) + ix1 * P;
            fill(d00, rowAt(y0) + int64_t(x0) * P, ix0 - x0, iy0 - y0);
            fill(d10, rowAt(y0) + (ix1 + 1) * P, x1 - ix1, iy0 - y0);
            fill(d01, rowAt(iy1 + 1) + int64_t(x0) * P, ix0 - x0, y1 - iy1);
            fill(d11, rowAt(iy1 + 1) + (ix1 + 1) * P, x1 - ix1, y1 - iy1);
            const int64_t w = ix1 - ix0 + 1;
            // Above and below, the block's first and last rows are repeated across its own columns
            // only; corners and sides are filled separately.
            for (int64_t y = y0; y < iy0; ++y)
                ownsCopyBytes(rowAt(iy0) + ix0 * P, rowAt(y) + ix0 * P, w * P);
            for (int64_t y = iy1 + 1; y <= y1; ++y)
                ownsCopyBytes(rowAt(iy1) + ix0 * P, rowAt(y) + ix0 * P, w * P);
            // Narrow side pads pixel by pixel: a region fill per row costs
            // more than the pad itself.
            auto pad = [&](const char* px, char* d, int64_t n) {
                if (n > 32)
                    return fill(px, d, n, 1);
                for (int64_t i = 0; i < n; ++i)
                    std::memcpy(d + i * P, px, P);
            };
            for (int64_t y = iy0; y <= iy1; ++y) {
                pad(rowAt(y) + ix0 * P, rowAt(y) + int64_t(x0) * P, ix0 - x0);
                pad(rowAt(y) + ix1 * P, rowAt(y) + (ix1 + 1) * P, x1 - ix1);
            }
        } else if (low == 6) {
            // Four strips that do not overlap surround the block. For a 10 x 10 tile with the
            // block at columns 3 to 7 and rows 2 to 5 they are 10 x 2, 3 x 4, 2 x 4 and 10 x 4, 80
            // pixels beside the block's 20.
            fill(borderValue, rowAt(y0) + int64_t(x0) * P, tw, iy0 - y0);
            fill(borderValue, rowAt(iy0) + int64_t(x0) * P, ix0 - x0, iy1 - iy0 + 1);
            fill(borderValue, rowAt(iy0) + (ix1 + 1) * P, x1 - ix1, iy1 - iy0 + 1);
            fill(borderValue, rowAt(iy1 + 1) + int64_t(x0) * P, tw, y1 - iy1);
        }
        return StatusOk;
    }

    // Covered and outer rows clipped to the tile.
    int32_t cf = std::max(y0, spec.coveredFirstRow), cl = std::min(y1, spec.coveredLastRow);
    // Spans are stored from coveredFirstRow on, so the pointer moves to the tile's first covered
    // row: y0 = 100 with a first row of 40 gives entry 60.
    const WarpRowSpans* cs = spec.coveredSpans ? spec.coveredSpans + (std::max(y0, spec.coveredFirstRow) - spec.coveredFirstRow) : nullptr;
    // No covered row in this tile: the range is made empty but still starts at a row inside the
    // tile.
    if (cf > cl)
        cf = y0, cl = y0 - 1;
    int32_t of = std::max(y0, spec.outerFirstRow), ol = std::min(y1, spec.outerLastRow);
    const WarpRowSpans* os = spec.outerSpans ? spec.outerSpans + (std::max(y0, spec.outerFirstRow) - spec.outerFirstRow) : nullptr;
    if (of > ol)
        of = y1, ol = y0 - 1;

    WarpBorder kind;
    // The high bits are tested first, so 0xF1 means Mem and not Repl.
    if ((spec.border & 0xF0) == 0xF0)
        kind = WarpBorder::Mem;
    else if ((spec.border & 0xF) == 1)
        kind = WarpBorder::Repl;
    else if ((spec.border & 0xF) == 7)
        kind = WarpBorder::Mem;
    else if ((spec.border & 0xF) == 6)
        kind = WarpBorder::Const;
    else
        return StatusBadBorderType;

    const WarpCoeffs c{spec.coeffs[0], spec.coeffs[1], spec.coeffs[2], spec.coeffs[3], spec.coeffs[4], spec.coeffs[5]};
    const WarpNearestFetch<P> fetch{src, srcStep, spec.srcSize[0] - 1, spec.srcSize[1] - 1};
    // Takes the step's magnitude in unsigned arithmetic, since negating the smallest int64_t would
    // overflow. Steps of 2^31 bytes or more, in either direction, select the wide variant.
    const bool wide = (srcStep < 0 ? 0 - uint64_t(srcStep) : uint64_t(srcStep)) >= (uint64_t(1) << 31) ||
                      (dstStep < 0 ? 0 - uint64_t(dstStep) : uint64_t(dstStep)) >= (uint64_t(1) << 31);
    constexpr int BI = kWarpInnerLanes<T, C>, BC = kWarpClampLanes<T, C>;
    StatusCode st;
    // Turns the run-time flag into a template argument. Repl visits all tile rows, Const the outer
    // rows, Mem only covered ones; the row address passed must belong to the first row of that
    // range.
    auto run = [&](auto wideTag) {
        constexpr bool W = decltype(wideTag)::value;
        switch (kind) {
        case WarpBorder::Repl:
            return ownWarpAffineTile<WarpBorder::Repl, W, BI, BC, P>(fetch, rowAt(y0), dstStep, x0, x1, y0, y1,
                                                                      nullptr, cf, cl, cs, c);
        case WarpBorder::Const:
            return ownWarpAffineTile<WarpBorder::Const, W, BI, BC, P>(fetch, rowAt(of), dstStep, x0, x1, of, ol, os,
                                                                       cf, cl, cs, c);
        default:
            return ownWarpAffineTile<WarpBorder::Mem, W, BI, BC, P>(fetch, rowAt(cf), dstStep, x0, x1, cf, cl, cs,
                                                                     cf, cl, cs, c);
        }
    };
    if (wide)
        st = run(std::true_type{});
    else
        st = run(std::false_type{});

    // Smoothing receives the destination but no source pixels, so it has to follow the warp. It
    // gets origin, not pDst, because the clip is in whole-destination coordinates.
    if (spec.smoothEdge) {
        const int64_t clip[4] = {x0, y0, x1, y1};
        const int32_t layout = kWarpLayout<T, C>;
        ownWarpSmoothEdges(origin, dstStep, layout, spec.edgeQuad, clip, spec.edgeQuadOrientation, spec);
    }
    return st;
}

// Emits the definitions promised by the extern declarations in nearest.h; the channel counts in
// both macros must stay the same.
#define ZYL_WARP_NEAREST_INSTANCE(T)                                                                             \
    template StatusCode ownWarpAffineNearestTile<T, 1>(const T*, int64_t, T*, int64_t, const int64_t*,          \
                                                       const int64_t*, const WarpSpec&, const T*);               \
    template StatusCode ownWarpAffineNearestTile<T, 3>(const T*, int64_t, T*, int64_t, const int64_t*,          \
                                                       const int64_t*, const WarpSpec&, const T*);               \
    template StatusCode ownWarpAffineNearestTile<T, 4>(const T*, int64_t, T*, int64_t, const int64_t*,          \
                                                       const int64_t*, const WarpSpec&, const T*);
