// Body of the affine linear process function; included only by the units
// that instantiate it.
#pragma once

#include "image/warp/linear.h"
#include "image/warp/linear_engine.h"
#include "image/warp/nearest.h"
#include "image/warp/nearest_tile.h"
#include "image/warp/smooth.h"

#include <algorithm>
#include <cstring>

// Warps one destination tile with bilinear sampling. Integral translations leave at once through
// the nearest tile function. Otherwise the spec's row ranges are cut to the tile, the border code
// selects one of three kernel modes, and the step sizes select the kernel's narrow or wide form.
// Edge smoothing comes last, over pixels the kernel has already written, and the kernel's status
// is returned.
template <class T, int C>
StatusCode ownWarpAffineLinearProcess(const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep,
                                      const int64_t* offset, const int64_t* size, const WarpSpec& spec,
                                      const T* borderValue)
{
    // An integral translation is a copy with the border completion, the
    // same for every interpolation.
    if (spec.shiftInfo)
        return ownWarpAffineNearestTile<T, C>(pSrc, srcStep, pDst, dstStep, offset, size, spec, borderValue);

    constexpr int P = C * int(sizeof(T));
    const int32_t x0 = int32_t(offset[0]), y0 = int32_t(offset[1]);
    const int32_t x1 = int32_t(offset[0] + size[0] - 1), y1 = int32_t(offset[1] + size[1] - 1);
    // Pixel (0, 0) of the whole destination: only ever used to form row
    // addresses of the tile.
    char* const origin = reinterpret_cast<char*>(pDst) - int64_t(y0) * dstStep - int64_t(x0) * P;
    // Takes a row of the whole destination and yields its column 0, not x0, so x0..x1 stay
    // absolute columns.
    auto rowAt = [&](int64_t r) { return reinterpret_cast<T*>(origin + r * dstStep); };

    // cs[0] must describe row cf: with y0 = 10 and a first covered row of 4 the spans advance by
    // 6, with y0 = 2 by 0.
    int32_t cf = std::max(y0, spec.coveredFirstRow), cl = std::min(y1, spec.coveredLastRow);
    const WarpRowSpans* cs =
        spec.coveredSpans ? spec.coveredSpans + (std::max(y0, spec.coveredFirstRow) - spec.coveredFirstRow) : nullptr;
    // No covered row in the tile: the range becomes empty, but cf stays a tile row so rowAt(cf) is
    // still a tile address.
    if (cf > cl)
        cf = y0, cl = y0 - 1;
    int32_t of = std::max(y0, spec.outerFirstRow), ol = std::min(y1, spec.outerLastRow);
    const WarpRowSpans* os =
        spec.outerSpans ? spec.outerSpans + (std::max(y0, spec.outerFirstRow) - spec.outerFirstRow) : nullptr;
    if (of > ol)
        of = y1, ol = y0 - 1;

    WarpBorder kind;
    // The high nibble is tested first, so 0xF1 gives Mem although its low nibble alone would give
    // Repl.
    if ((spec.border & 0xF0) == 0xF0 || (spec.border & 0xF) == 7)
        kind = WarpBorder::Mem;
    else if ((spec.border & 0xF) == 1)
        kind = WarpBorder::Repl;
    else if ((spec.border & 0xF) == 6)
        kind = WarpBorder::Const;
    else
        return StatusBadBorderType;

    const WarpCoeffs c{spec.coeffs[0], spec.coeffs[1], spec.coeffs[2], spec.coeffs[3], spec.coeffs[4], spec.coeffs[5]};
    // Magnitudes are taken unsigned because negating the smallest int64_t would overflow. A narrow
    // step therefore always fits 32 signed bits.
    const bool wide = (srcStep < 0 ? 0 - uint64_t(srcStep) : uint64_t(srcStep)) >= (uint64_t(1) << 31) ||
                      (dstStep < 0 ? 0 - uint64_t(dstStep) : uint64_t(dstStep)) >= (uint64_t(1) << 31);
    auto run = [&](auto wideTag) {
        constexpr bool W = decltype(wideTag)::value;
        const WarpLinearKernel<T, C, W> k{reinterpret_cast<const char*>(pSrc), srcStep, spec.srcSize[0] - 1,
                                          spec.srcSize[1] - 1, borderValue, c};
        // Each mode's start address and first row must agree. Repl visits all tile rows, Const the
        // outer ones, Mem only the covered ones.
        switch (kind) {
        case WarpBorder::Repl:
            return k.template rows<WarpBorder::Repl>(rowAt(y0), dstStep, x0, x1, y0, y1, nullptr, cf, cl, cs);
        case WarpBorder::Const:
            return k.template rows<WarpBorder::Const>(rowAt(of), dstStep, x0, x1, of, ol, os, cf, cl, cs);
        default:
            return k.template rows<WarpBorder::Mem>(rowAt(cf), dstStep, x0, x1, cf, cl, cs, cf, cl, cs);
        }
    };
    const StatusCode st = wide ? run(std::true_type{}) : run(std::false_type{});

    if (spec.smoothEdge) {
        // Inclusive corners in whole-destination coordinates, matching origin: offset (64, 32) and
        // size 16 x 8 give {64, 32, 79, 39}.
        const int64_t clip[4] = {x0, y0, x1, y1};
        const int32_t layout = kWarpLayout<T, C>;
        ownWarpSmoothEdges(origin, dstStep, layout, spec.edgeQuad, clip, spec.edgeQuadOrientation, spec);
    }
    return st;
}

#define ZYL_WARP_LINEAR_INSTANCE(T)                                                                              \
    template StatusCode ownWarpAffineLinearProcess<T, 1>(const T*, int64_t, T*, int64_t, const int64_t*,        \
                                                         const int64_t*, const WarpSpec&, const T*);             \
    template StatusCode ownWarpAffineLinearProcess<T, 3>(const T*, int64_t, T*, int64_t, const int64_t*,        \
                                                         const int64_t*, const WarpSpec&, const T*);             \
    template StatusCode ownWarpAffineLinearProcess<T, 4>(const T*, int64_t, T*, int64_t, const int64_t*,        \
                                                         const int64_t*, const WarpSpec&, const T*);
