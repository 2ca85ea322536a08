// The antialiasing engine of every element type and channel count: clip the
// tile, find source pixel (0, 0) from the caller's pointer, split the tile
// into a frame (positions whose filter window leaves the source on a side
// not in memory) and an interior, compute the frame pixel by pixel with the
// border rule applied to every tap, and the interior through a ring of
// horizontally filtered source rows combined vertically.
//
// Both roads use one arithmetic, so a pixel has the same bits whichever
// road or tile grid computes it: per tap row the horizontal sum of the taps
// from 0 in tap order, then the vertical taps as a fused multiply-add chain
// from 0 in tap order; integer results rounded by the rounding mode in force
// and saturated. Float tables give float arithmetic, double tables double.
#pragma once

#include "image/antialias/hrow.h"
#include "image/border/source.h"
#include "image/resize/spec.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace ownaa {

template <class T, class W>
inline T store(W v)
{
    if constexpr (std::is_floating_point_v<T>) {
        return T(v);
    } else {
        constexpr W lo = W(std::numeric_limits<T>::min()), hi = W(std::numeric_limits<T>::max());
        return T(int32_t(std::nearbyint(std::min(std::max(v, lo), hi))));
    }
}

// A tap position along an axis of n source pixels, by the border kind:
// folded once on a side that is not in memory, then, for sources shorter
// than the filter, clamped into the source.
inline int64_t fold(int64_t i, int64_t n, int kind, bool lowMem, bool highMem)
{
    if (i < 0 && !lowMem)
        i = kind == 1 ? 0 : kind == 3 ? -i : -i - 1;
    if (i >= n && !highMem)
        i = kind == 1 ? n - 1 : kind == 3 ? 2 * n - 2 - i : 2 * n - 1 - i;
    if (i < 0 && !lowMem)
        i = 0;
    if (i >= n && !highMem)
        i = n - 1;
    return i;
}

template <class W>
const W* weights(const ResizeAxis& a)
{
    if constexpr (std::is_same_v<W, double>)
        return a.frac64f;
    else
        return a.frac32f;
}

// Horizontal sum of one source row at the columns cols (element offsets).
template <class T, class W>
inline W hsum(const T* row, const int64_t* cols, const W* w, int taps)
{
    W s = W(0);
    for (int k = 0; k < taps; ++k)
        s = s + w[k] * W(row[cols[k]]);
    return s;
}

} // namespace ownaa

template <class T, int C>
StatusCode ownResizeAntialiasingEngine(const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep, const RoiPointL* off,
                                       RoiSizeL* size, int32_t border, const ResizeSpec* spec, uint8_t* buffer)
{
    using W = std::conditional_t<std::is_same_v<T, double>, double, float>;
    using namespace ownaa;
    const ResizeSpec* s = ownResizeSpec(spec);
    const ResizeAxis &ax = s->axisX, &ay = s->axisY;
    const int64_t x = off->x, y = off->y, W0 = size->width, H0 = size->height;
    const int64_t Wd = x + W0 > ax.dstLen ? ax.dstLen - x : W0;
    const int64_t Hd = y + H0 > ay.dstLen ? ay.dstLen - y : H0;
    size->width = Wd;
    size->height = Hd;
    const int rx = s->supportX, ry = s->supportY, xt = 2 * rx, yt = 2 * ry;
    const int64_t sx0 = ownResizeSrcOrigin(ax, x), sy0 = ownResizeSrcOrigin(ay, y);
    const int64_t sw = ax.srcLen, sh = ay.srcLen;
    const W* xw = weights<W>(ax) + x * xt;
    const W* yw = weights<W>(ay) + y * yt;
    const int32_t* xa = ax.index + x;
    const int32_t* ya = ay.index + y;
    // Source rows and columns are absolute; row r lies (r - sy0) steps from pSrc.
    const auto srcRow = [&](int64_t r) {
        return reinterpret_cast<const T*>(reinterpret_cast<const uint8_t*>(pSrc) + (r - sy0) * srcStep) - sx0 * C;
    };
    const auto dstRow = [&](int64_t i) { return reinterpret_cast<T*>(reinterpret_cast<uint8_t*>(pDst) + i * dstStep); };

    const unsigned mem = unsigned(border) & 0xF0u;
    const int kind = border & 0xF;
    const bool top = mem & kBorderInMemTop, bottom = mem & kBorderInMemBottom;
    const bool left = mem & kBorderInMemLeft, right = mem & kBorderInMemRight;
    int64_t T0 = 0, B0 = 0, L0 = 0, R0 = 0;
    if (mem != 0xF0u) {
        if (kind != 1 && kind != 3 && kind != 4)
            return StatusBadBorderType;
        T0 = top ? 0 : std::max<int64_t>(ay.leadCount - y, 0);
        L0 = left ? 0 : std::max<int64_t>(ax.leadCount - x, 0);
        B0 = bottom ? 0 : std::max<int64_t>(ay.trailCount - (ay.dstLen - y - Hd), 0);
        R0 = right ? 0 : std::max<int64_t>(ax.trailCount - (ax.dstLen - x - Wd), 0);
        T0 = std::min(T0, Hd);
        B0 = std::min(B0, Hd);
        L0 = std::min(L0, Wd);
        R0 = std::min(R0, Wd);
        if (T0 + B0 > Hd)
            B0 = Hd - T0;
        if (L0 + R0 > Wd)
            R0 = Wd - L0;
    }

    // Work buffer: column tables of the frame (taps per column, element
    // offsets), row pointers of the ring, the ring rows.
    uint8_t* p = ownAlignUp(buffer, 32);
    int64_t* leftCols = reinterpret_cast<int64_t*>(p);
    int64_t* rightCols = leftCols + L0 * xt;
    p = ownAlignUp(rightCols + R0 * xt, 32);

    // The ring of yt filtered rows of the interior's columns; in the
    // interior rows are filtered once each as the windows move down.
    const int64_t bw = Wd - L0 - R0, bh = Hd - T0 - B0;
    W** ring = reinterpret_cast<W**>(p);
    W* rows = reinterpret_cast<W*>(ownAlignUp(ring + yt + 1, 32));
    const int64_t n = bw * C, rowLen = (n + 7) & ~int64_t(7);
    for (int k = 0; k <= yt; ++k)
        ring[k] = rows + k * rowLen;
    W* acc = ring[yt]; // the vertical sums of one destination row
    // One past the last source column the interior's pixels read.
    int64_t colEnd = INT64_MIN;
    for (int64_t j = 0; j < bw; ++j)
        colEnd = std::max<int64_t>(colEnd, int64_t(xa[L0 + j]) - rx + 1 + xt);
    const auto filter = [&](int64_t r, W* out) {
        const T* row = srcRow(r);
        int64_t j = 0;
        if constexpr (std::is_same_v<W, float>) {
            if constexpr (C == 1)
                j = hrowVector1<T>(row, xa + L0, xw + L0 * xt, bw, rx, xt, out);
            else
                j = hrowVector<T, C>(row, xa + L0, xw + L0 * xt, bw, rx, xt, colEnd, out);
        }
        if constexpr (C == 1) {
            // Four columns side by side, each its own sum in tap order.
            for (; j + 4 <= bw; j += 4) {
                const T* b[4];
                const W* wq[4];
                for (int q = 0; q < 4; ++q) {
                    b[q] = row + (int64_t(xa[L0 + j + q]) - rx + 1);
                    wq[q] = xw + (L0 + j + q) * xt;
                }
                W h[4] = {};
                for (int k = 0; k < xt; ++k)
                    for (int q = 0; q < 4; ++q)
                        h[q] = h[q] + wq[q][k] * W(b[q][k]);
                for (int q = 0; q < 4; ++q)
                    out[j + q] = h[q];
            }
        }
        for (; j < bw; ++j) {
            const int64_t jj = L0 + j;
            const T* base = row + (int64_t(xa[jj]) - rx + 1) * C;
            const W* wj = xw + jj * xt;
            W h[C] = {};
            for (int k = 0; k < xt; ++k)
                for (int c = 0; c < C; ++c)
                    h[c] = h[c] + wj[k] * W(base[k * C + c]);
            for (int c = 0; c < C; ++c)
                out[j * C + c] = h[c];
        }
    };
    // Destination row i's interior columns from the ring's rows.
    const auto vertical = [&](int64_t i) {
        const W* wy = yw + i * yt;
        T* d = dstRow(i) + L0 * C;
        int64_t e0 = 0;
        if constexpr (std::is_same_v<W, float>)
            e0 = vrowVector<T>(ring, wy, yt, n, d);
        // Tap after tap over the rest of the row: each element's chain keeps its order.
        for (int64_t e = e0; e < n; ++e)
            acc[e] = W(0);
        for (int t = 0; t < yt; ++t) {
            const W wt = wy[t];
            const W* __restrict r = ring[t];
            W* __restrict a = acc;
            for (int64_t e = e0; e < n; ++e)
                a[e] = std::fma(wt, r[e], a[e]);
        }
        for (int64_t e = e0; e < n; ++e)
            d[e] = store<T, W>(acc[e]);
    };

    // Frame: every tap placed by the border rule.
    const auto framePixels = [&](int64_t i, int64_t j0, int64_t j1, const int64_t* cols) {
        const int64_t r0 = int64_t(ya[i]) - ry + 1;
        T* d = dstRow(i);
        for (int64_t j = j0; j < j1; ++j) {
            const int64_t* cj = cols + (j - j0) * xt;
            for (int c = 0; c < C; ++c) {
                W v = W(0);
                for (int t = 0; t < yt; ++t) {
                    const T* row = srcRow(fold(r0 + t, sh, kind, top, bottom)) + c;
                    v = std::fma(yw[i * yt + t], hsum<T, W>(row, cj, xw + j * xt, xt), v);
                }
                d[j * C + c] = store<T, W>(v);
            }
        }
    };
    const auto columns = [&](int64_t j0, int64_t j1, int64_t* out) {
        for (int64_t j = j0; j < j1; ++j)
            for (int k = 0; k < xt; ++k)
                out[(j - j0) * xt + k] = fold(int64_t(xa[j]) - rx + 1 + k, sw, kind, left, right) * C;
    };
    if (mem != 0xF0u) {
        columns(0, L0, leftCols);
        columns(Wd - R0, Wd, rightCols);
        // The full rows of the top and bottom bands fold each column's taps
        // as they go.
        const auto fullRow = [&](int64_t i) {
            const int64_t r0 = int64_t(ya[i]) - ry + 1;
            for (int64_t j = 0; j < Wd; ++j) {
                const int64_t c0 = int64_t(xa[j]) - rx + 1;
                const W* wj = xw + j * xt;
                if (c0 >= 0 && c0 + xt <= sw) {
                    // Every tap column inside the source: folding leaves it.
                    for (int c = 0; c < C; ++c) {
                        W v = W(0);
                        for (int t = 0; t < yt; ++t) {
                            const T* row = srcRow(fold(r0 + t, sh, kind, top, bottom)) + c0 * C + c;
                            W h = W(0);
                            for (int k = 0; k < xt; ++k)
                                h = h + wj[k] * W(row[k * C]);
                            v = std::fma(yw[i * yt + t], h, v);
                        }
                        dstRow(i)[j * C + c] = store<T, W>(v);
                    }
                    continue;
                }
                for (int c = 0; c < C; ++c) {
                    W v = W(0);
                    for (int t = 0; t < yt; ++t) {
                        const T* row = srcRow(fold(r0 + t, sh, kind, top, bottom)) + c;
                        W h = W(0);
                        for (int k = 0; k < xt; ++k)
                            h = h + wj[k] * W(row[fold(c0 + k, sw, kind, left, right) * C]);
                        v = std::fma(yw[i * yt + t], h, v);
                    }
                    dstRow(i)[j * C + c] = store<T, W>(v);
                }
            }
        };
        // With interior columns, a band row's are those of the ring filled
        // with its folded rows, and its frame columns are frame pixels.
        const auto bandRow = [&](int64_t i) {
            if (bw < 1) {
                fullRow(i);
                return;
            }
            const int64_t r0 = int64_t(ya[i]) - ry + 1;
            for (int k = 0; k < yt; ++k)
                filter(fold(r0 + k, sh, kind, top, bottom), ring[k]);
            vertical(i);
            framePixels(i, 0, L0, leftCols);
            framePixels(i, Wd - R0, Wd, rightCols);
        };
        for (int64_t i = 0; i < T0; ++i)
            bandRow(i);
        for (int64_t i = Hd - B0; i < Hd; ++i)
            bandRow(i);
        for (int64_t i = T0; i < Hd - B0; ++i) {
            framePixels(i, 0, L0, leftCols);
            framePixels(i, Wd - R0, Wd, rightCols);
        }
    }

    if (bw < 1 || bh < 1)
        return W0 > ax.dstLen || H0 > ay.dstLen ? StatusWarnSizeReduced : StatusOk;
    int64_t have = INT64_MIN; // source row of ring[0]
    for (int64_t i = T0; i < Hd - B0; ++i) {
        const int64_t r0 = int64_t(ya[i]) - ry + 1;
        if (have == INT64_MIN || r0 - have >= yt || r0 < have) {
            for (int k = 0; k < yt; ++k)
                filter(r0 + k, ring[k]);
        } else if (r0 > have) {
            const int64_t dlt = r0 - have;
            W* freed[128];
            W** fr = dlt <= 128 ? freed : nullptr;
            if (fr == nullptr) {
                for (int k = 0; k < yt; ++k)
                    filter(r0 + k, ring[k]);
            } else {
                for (int64_t k = 0; k < dlt; ++k)
                    freed[k] = ring[k];
                for (int64_t k = 0; k + dlt < yt; ++k)
                    ring[k] = ring[k + dlt];
                for (int64_t k = 0; k < dlt; ++k) {
                    ring[yt - dlt + k] = freed[k];
                    filter(r0 + yt - dlt + k, freed[k]);
                }
            }
        }
        have = r0;
        vertical(i);
    }
    return W0 > ax.dstLen || H0 > ay.dstLen ? StatusWarnSizeReduced : StatusOk;
}
