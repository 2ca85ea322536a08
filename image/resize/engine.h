// The tile engine every separable resize kind shares (linear, cubic,
// Lanczos; super-sampling and antialiasing reuse its pieces): clip the
// destination tile to the spec object, find its source origin, build the
// tile's index tables in the work buffer, split the tile into a border frame
// and an interior block, compute the frame pixel by pixel with the taps
// beyond a built edge placed by the border source's per-coordinate rule, and
// run the interior through a ring of K filtered rows combined by column
// passes (image/resize/passes.h).
//
// Which path computes a destination pixel depends only on its absolute
// position (the frame is the leading and trailing positions whose taps leave
// the source), and every weight is read by absolute position, so any tile
// grid gives the pixels of the whole image computed at once, bit for bit.
//
// How another family drives it: build a Pass<...> for its element type,
// channels, taps and arithmetic, and call ownResampleTile with the axis
// weight tables; warps with an axis-aligned scale call ownResampleBlock with
// tables of their own.
#pragma once

#include "image/border/source.h"
#include "image/resize/passes.h"
#include "image/resize/spec.h"

#include <algorithm>
#include <cstdint>

// The rows of a ring are filtered once each: a block's source rows are
// visited in ascending order whichever way its row table runs. rowPass(row,
// out, ahead) filters one source row; ahead is a row to fetch on the way or
// null (see P::row).
template <class P, class T, class W, class Row, class RowPass>
void ownResampleBlockRows(const T* src, int64_t srcStep, T* dst, int64_t dstStep, int32_t w, int32_t h,
                          const int32_t* yIdx, const W* yw, Row* const* bufs, RowPass rowPass)
{
    constexpr int K = P::kTaps;
    const int64_t count = int64_t(w) * P::kC;
    Row* win[K];
    for (int k = 0; k < K; ++k)
        win[k] = bufs[k];
    const bool down = yIdx[h - 1] < yIdx[0];
    // Where the next destination row's window starts, and from which row on
    // that window is not filtered yet: where the next window skips rows (the
    // memory streams do not run there), a row filtered now fetches the row at
    // the same place in that window.
    int64_t next = 0, fresh = 0, cur = 0;
    bool more = false;
    const auto filter = [&](int64_t r, Row* b) {
        const int64_t a = next + (r - cur);
        rowPass(ownRowPtr(src, srcStep, r), b, more && next > fresh ? ownRowPtr(src, srcStep, a) : nullptr);
    };
    int64_t s = 0;
    for (int32_t n = 0; n < h; ++n) {
        const int32_t j = down ? h - 1 - n : n;
        const int64_t r = int64_t(yIdx[j]) - P::kFirst;
        cur = r;
        fresh = n == 0 ? r + K : std::max(s, r) + K;
        more = n + 1 < h;
        next = more ? int64_t(yIdx[down ? j - 1 : j + 1]) - P::kFirst : 0;
        if (n == 0) {
            for (int k = 0; k < K; ++k)
                filter(r + k, win[k]);
            s = r;
        } else if (r > s) {
            const int64_t d = r - s;
            if (d >= K) {
                for (int k = 0; k < K; ++k)
                    filter(r + k, win[k]);
            } else {
                Row* freed[K];
                for (int k = 0; k < d; ++k)
                    freed[k] = win[k];
                for (int k = 0; k + d < K; ++k)
                    win[k] = win[k + d];
                for (int k = 0; k < d; ++k) {
                    win[K - d + k] = freed[k];
                    filter(s + K + k, freed[k]);
                }
            }
            s = r;
        }
        W wy[K];
        P::rowWeights(yw + int64_t(j) * P::kYW, wy);
        P::col(ownRowPtr(dst, dstStep, j), count, wy, win);
    }
}

template <class P, class T, class W, class Row>
void ownResampleBlock(const T* src, int64_t srcStep, T* dst, int64_t dstStep, int32_t w, int32_t h,
                      const int32_t* yIdx, const int32_t* xIdx, const W* yw, const W* xw, Row* const* bufs)
{
    ownResampleBlockRows<P>(src, srcStep, dst, dstStep, w, h, yIdx, yw, bufs,
                            [&](const T* row, Row* out, const T* ahead) {
                                // (Passes of other families take no ahead row.)
                                if constexpr (requires { P::row(row, w, xIdx, xw, out, ahead); })
                                    P::row(row, w, xIdx, xw, out, ahead);
                                else
                                    P::row(row, w, xIdx, xw, out);
                            });
}

// The frame of a tile: its first `top` and last `bottom` rows across the
// tile, and its first `left` and last `right` columns of the rows between.
struct ResampleFrame {
    int32_t top, bottom, left, right;
};

// Source geometry of a call: the tile's origin and the whole source, with
// the border rule and the sides whose outside pixels are in memory.
struct ResampleSource {
    int64_t x0, y0;          // source pixel at the source pointer
    int64_t width, height;   // the whole source
    BorderRule rule;
    unsigned inMemory;
};

// A tap position along an axis of n pixels: beyond a built side the border
// rule places it; beyond a side in memory it is read where it lies.
inline int64_t ownResampleTap(int64_t p, int64_t n, BorderRule rule, bool lowInMem, bool highInMem)
{
    if ((p < 0 && !lowInMem) || (p >= n && !highInMem))
        return ownBorderIndex(rule, p, n);
    return p;
}

template <class P, class T, class W>
void ownResampleFrame(const T* src, int64_t srcStep, T* dst, int64_t dstStep, int64_t dx, int64_t dy, int32_t w,
                      int32_t h, const int32_t* yIdx, const int32_t* xIdx, const W* ywTab, const W* xwTab,
                      const ResampleSource& g, const ResampleFrame& f)
{
    constexpr int K = P::kTaps, C = P::kC;
    const bool top = g.inMemory & kBorderInMemTop, bottom = g.inMemory & kBorderInMemBottom;
    const bool left = g.inMemory & kBorderInMemLeft, right = g.inMemory & kBorderInMemRight;
    const auto rows = [&](int32_t i0, int32_t i1, int32_t j0, int32_t j1) {
        for (int32_t i = i0; i < i1; ++i) {
            const int64_t Y = g.y0 + yIdx[i] - P::kFirst;
            int64_t ry[K];
            const T* rp[K];
            for (int k = 0; k < K; ++k) {
                ry[k] = ownResampleTap(Y + k, g.height, g.rule, top, bottom);
                rp[k] = ownRowPtr(src, srcStep, ry[k] - g.y0);
            }
            W wy[K];
            P::rowWeights(ywTab + (dy + i) * P::kYW, wy);
            T* d = ownRowPtr(dst, dstStep, i);
            for (int32_t j = j0; j < j1; ++j) {
                const int64_t X = g.x0 + xIdx[j] / C - P::kFirst;
                int64_t cx[K], ce[K];
                for (int k = 0; k < K; ++k) {
                    cx[k] = ownResampleTap(X + k, g.width, g.rule, left, right);
                    ce[k] = (cx[k] - g.x0) * C;
                }
                const W* xw = xwTab + (dx + j) * P::kXW;
                for (int c = 0; c < C; ++c) {
                    const T* rc[K];
                    for (int k = 0; k < K; ++k)
                        rc[k] = rp[k] + c;
                    d[int64_t(j) * C + c] = P::pixel(rc, ry, ce, cx, wy, xw);
                }
            }
        }
    };
    const int32_t mid0 = f.top, mid1 = h - f.bottom;
    rows(0, f.top, 0, w);
    if (mid0 < mid1) {
        rows(mid0, mid1, 0, f.left);
        rows(mid0, mid1, w - f.right, w);
    }
    rows(h - f.bottom, h, 0, w);
}

// The tile of one call after clipping, and its tables in the work buffer.
struct ResampleTile {
    int64_t x, y;   // offset in the destination
    int32_t w, h;   // size inside the destination
    int64_t x0, y0; // source origin
    int32_t* xIdx;  // w element offsets of the source pixels the indices name
    int32_t* yIdx;  // h source rows relative to the source pointer
    uint8_t* rest;  // the work buffer after the tables (32-byte aligned)
};

// Clips the tile (the clipped size is written back), finds its origin and
// writes the index tables at the work buffer's first 64-byte boundary.
inline ResampleTile ownResampleTileInit(const ResizeSpec* s, const RoiPointL& off, RoiSizeL* size, int C,
                                        uint8_t* buffer)
{
    ResampleTile t;
    t.x = off.x;
    t.y = off.y;
    size->width = std::min<int64_t>(size->width, s->axisX.dstLen - off.x);
    size->height = std::min<int64_t>(size->height, s->axisY.dstLen - off.y);
    t.w = int32_t(size->width);
    t.h = int32_t(size->height);
    t.x0 = ownResizeSrcOrigin(s->axisX, t.x);
    t.y0 = ownResizeSrcOrigin(s->axisY, t.y);
    uint8_t* p = ownAlignUp(buffer, 64);
    t.xIdx = reinterpret_cast<int32_t*>(p);
    t.yIdx = reinterpret_cast<int32_t*>(p + ownA32(4 * int64_t(t.w)));
    t.rest = reinterpret_cast<uint8_t*>(t.yIdx) + ownA32(4 * int64_t(t.h));
    const int32_t* ix = s->axisX.index + t.x;
    const int32_t* iy = s->axisY.index + t.y;
    const int32_t cx0 = int32_t(t.x0) * C, y0 = int32_t(t.y0);
    for (int32_t j = 0; j < t.w; ++j)
        t.xIdx[j] = ix[j] * C - cx0;
    for (int32_t i = 0; i < t.h; ++i)
        t.yIdx[i] = iy[i] - y0;
    return t;
}

// The frame widths of a tile: the leading and trailing positions of each
// axis whose taps leave the source, on the sides not in memory.
inline ResampleFrame ownResampleFrameOf(const ResizeSpec* s, const ResampleTile& t, unsigned inMemory)
{
    const auto lead = [](int64_t count, int64_t off, int32_t n) {
        return int32_t(std::clamp<int64_t>(count - off, 0, n));
    };
    ResampleFrame f;
    f.top = inMemory & kBorderInMemTop ? 0 : lead(s->axisY.leadCount, t.y, t.h);
    f.bottom = inMemory & kBorderInMemBottom ? 0 : lead(s->axisY.trailCount, s->axisY.dstLen - t.y - t.h, t.h);
    f.left = inMemory & kBorderInMemLeft ? 0 : lead(s->axisX.leadCount, t.x, t.w);
    f.right = inMemory & kBorderInMemRight ? 0 : lead(s->axisX.trailCount, s->axisX.dstLen - t.x - t.w, t.w);
    return f;
}

// K row buffers of n elements from p on, each on a 32-byte boundary. 16-bit
// rows get 8 bytes of slack for the vector row passes' last store; the work
// buffer holds them, as 16-bit rows use half of what it sizes for float ones.
template <class Row, int K>
inline void ownResampleRows(uint8_t* p, int64_t n, Row* (&rows)[K])
{
    const int64_t bytes = ownA32(n * int64_t(sizeof(Row)) + (sizeof(Row) == 2 ? 8 : 0));
    for (int k = 0; k < K; ++k)
        rows[k] = reinterpret_cast<Row*>(p + k * bytes);
}

// One tile of a separable resize: frame, then interior. Interior is the
// block routine (ownResampleBlock<P> unless a kind has a faster exact one).
template <class P, class T, class W, class Interior>
void ownResampleTile(const T* src, int64_t srcStep, T* dst, int64_t dstStep, const RoiPointL& off, RoiSizeL* size,
                     unsigned border, const ResizeSpec* s, const W* ywTab, const W* xwTab, uint8_t* buffer,
                     Interior interior)
{
    using Row = typename P::Row;
    constexpr int K = P::kTaps, C = P::kC;
    const ResampleTile t = ownResampleTileInit(s, off, size, C, buffer);
    const unsigned inMem = ownBorderInMemory(int(border));
    ResampleFrame f{0, 0, 0, 0};
    if (inMem != 0xF0u) {
        f = ownResampleFrameOf(s, t, inMem);
        const ResampleSource g{t.x0, t.y0, s->axisX.srcLen, s->axisY.srcLen, ownBorderRule(int(border)), inMem};
        ownResampleFrame<P>(src, srcStep, dst, dstStep, t.x, t.y, t.w, t.h, t.yIdx, t.xIdx, ywTab, xwTab, g, f);
    }
    const int32_t bw = t.w - f.left - f.right, bh = t.h - f.top - f.bottom;
    if (bw < 1 || bh < 1)
        return;
    Row* rows[K];
    ownResampleRows<Row, K>(t.rest, int64_t(bw) * C, rows);
    interior(src, srcStep, ownRowPtr(dst, dstStep, f.top) + int64_t(f.left) * C, dstStep, bw, bh, t.yIdx + f.top,
             t.xIdx + f.left, ywTab + (t.y + f.top) * P::kYW, xwTab + (t.x + f.left) * P::kXW, rows);
}

template <class P, class T, class W>
void ownResampleTile(const T* src, int64_t srcStep, T* dst, int64_t dstStep, const RoiPointL& off, RoiSizeL* size,
                     unsigned border, const ResizeSpec* s, const W* ywTab, const W* xwTab, uint8_t* buffer)
{
    using Row = typename P::Row;
    ownResampleTile<P>(src, srcStep, dst, dstStep, off, size, border, s, ywTab, xwTab, buffer,
                       [](const T* a, int64_t as, T* b, int64_t bs, int32_t w, int32_t h, const int32_t* yi,
                          const int32_t* xi, const W* yw, const W* xw, Row* const* r) {
                           ownResampleBlock<P>(a, as, b, bs, w, h, yi, xi, yw, xw, r);
                       });
}
