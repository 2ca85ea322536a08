// The perspective nearest-neighbour process function and its row kernels,
// one per pixel size (pixels are copied as bytes, so 16s and 16u, and 8u C4
// and 32f C1, share theirs).
//
// Every pixel a kernel writes goes through the clamp into the source region
// (the whole source unless the Init was given a region). For the pixels of a
// covered span the rounded source point already lies inside it, so the clamp
// changes nothing there; elsewhere it gives the nearest edge pixel. Keeping
// it everywhere also means that no matrix, however close to singular, can
// make a kernel read outside the source the caller passed.
#include "image/warp/persp.h"
#include "image/warp/smooth.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

enum class PerspKind { Mem, Const, Repl };

// Columns or rows lo..hi a source coordinate may take.
struct PerspRange {
    double lo, hi;
    // v + 0.5 truncated, clamped (a NaN to lo); exact for lo >= 0.
    int32_t nearest(double v) const { return int32_t(std::min(hi + 0.5, std::max(lo, v + 0.5))); }
};

// The rows rowFirst..rowLast of a tile; spans (the covered table for Mem, the
// outer one for Const) give each row's run, Repl runs the whole tile row.
template <PerspKind K, int PB>
StatusCode ownWarpPerspectiveNearestRows(const char* src, int64_t srcStep, char* dstRow, int64_t dstStep, int32_t x0,
                                         int32_t x1, int32_t rowFirst, int32_t rowLast, const WarpRowSpans* spans,
                                         const double* c, PerspRange cols, PerspRange rows, void* buffer)
{
    double* buf = reinterpret_cast<double*>((reinterpret_cast<uintptr_t>(buffer) + 31) & ~uintptr_t(31));
    std::fill(buf, buf + (2 * (int64_t(x1) - x0) + 18), 0.0);
    if (rowLast < rowFirst)
        return K == PerspKind::Mem ? StatusWarnNoIntersection : StatusOk;
    const double Y0 = double(rowFirst);
    double N[2] = {std::fma(c[4], Y0, c[5]), std::fma(c[1], Y0, c[2])};
    const double W = std::fma(c[7], Y0, c[8]);
    double D[2] = {W, W + c[6]};
    const double dN[2] = {c[3], c[0]}, dD[2] = {c[6], c[6]};
    int64_t written = 0;
    for (int64_t r = rowFirst; r <= rowLast; ++r, dstRow += dstStep) {
        int32_t s = x0, e = x1;
        if constexpr (K != PerspKind::Repl) {
            const WarpRowSpans p = ownSpanAt(spans, r - rowFirst);
            s = std::max(p.first, x0);
            e = std::min(p.last, x1);
        }
        ownWarpPerspectiveNearestRowCoords(s, e, N, dN, D, dD, buf);
        if (e >= s) {
            char* d = dstRow + int64_t(s) * PB;
            const int64_t n = int64_t(e) - s + 1;
            for (int64_t i = 0; i < n; ++i, d += PB) {
                const int32_t ny = rows.nearest(buf[2 * i]);
                const int32_t nx = cols.nearest(buf[2 * i + 1]);
                std::memcpy(d, src + int64_t(ny) * srcStep + int64_t(nx) * PB, PB);
            }
            written += n;
        }
        N[0] += c[4];
        N[1] += c[1];
        D[0] += c[7];
        D[1] += c[7];
    }
    if (K == PerspKind::Mem && written == 0)
        return StatusWarnNoIntersection;
    return StatusOk;
}

} // namespace

template <int PB>
StatusCode ownWarpPerspectiveNearestTile(const void* pSrc, int64_t srcStep, void* pDst, int64_t dstStep,
                                         const int64_t* offset, const int64_t* size, const WarpSpec& spec,
                                         void* buffer, int32_t layoutCode)
{
    const int32_t x0 = int32_t(offset[0]), y0 = int32_t(offset[1]);
    const int32_t x1 = int32_t(offset[0] + size[0] - 1), y1 = int32_t(offset[1] + size[1] - 1);
    const char* src = static_cast<const char*>(pSrc) - int64_t(spec.srcRoi[1]) * srcStep - int64_t(spec.srcRoi[0]) * PB;
    char* const origin = static_cast<char*>(pDst) - int64_t(y0) * dstStep - int64_t(x0) * PB;
    auto rowAt = [&](int64_t r) { return origin + r * dstStep; };

    int32_t cf = std::max(y0, spec.coveredFirstRow), cl = std::min(y1, spec.coveredLastRow);
    const WarpRowSpans* cs = spec.coveredSpans ? spec.coveredSpans + (cf - spec.coveredFirstRow) : nullptr;
    if (cf > cl)
        cf = y0, cl = y0 - 1;
    int32_t of = std::max(y0, spec.outerFirstRow), ol = std::min(y1, spec.outerLastRow);
    const WarpRowSpans* os = spec.outerSpans ? spec.outerSpans + (of - spec.outerFirstRow) : nullptr;
    if (of > ol)
        of = y1, ol = y0 - 1;

    const PerspRange cols{double(spec.srcRoi[0]), double(spec.srcRoi[0]) + spec.srcRoi[2] - 1};
    const PerspRange rows{double(spec.srcRoi[1]), double(spec.srcRoi[1]) + spec.srcRoi[3] - 1};
    StatusCode st;
    if ((spec.border & 0xF0) == 0xF0 || (spec.border & 0xF) == 7)
        st = ownWarpPerspectiveNearestRows<PerspKind::Mem, PB>(src, srcStep, rowAt(cf), dstStep, x0, x1, cf, cl, cs,
                                                              spec.coeffs, cols, rows, buffer);
    else if ((spec.border & 0xF) == 1)
        st = ownWarpPerspectiveNearestRows<PerspKind::Repl, PB>(src, srcStep, rowAt(y0), dstStep, x0, x1, y0, y1,
                                                               nullptr, spec.coeffs, cols, rows, buffer);
    else if ((spec.border & 0xF) == 6)
        st = ownWarpPerspectiveNearestRows<PerspKind::Const, PB>(src, srcStep, rowAt(of), dstStep, x0, x1, of, ol,
                                                                os, spec.coeffs, cols, rows, buffer);
    else
        return StatusBadBorderType;
    if (spec.smoothEdge) {
        const int64_t clip[4] = {x0, y0, x1, y1};
        ownWarpSmoothEdges(origin, dstStep, layoutCode, spec.edgeQuad, clip, spec.edgeQuadOrientation, spec);
    }
    return st;
}

ZYL_WARP_PERSP_NEAREST_ALL(ZYL_WARP_PERSP_NEAREST)
