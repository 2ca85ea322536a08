// Bands around an inner block: how a neighbourhood operation (box and window
// sums, medians, minimum and maximum, ...) filters a region whose border word
// asks for some sides to be built.
//
// The output region is cut into an inner block, whose windows lie wholly in
// memory (the region and the sides the word marks as in memory), and up to
// four bands: top and bottom (full width), left and right (the rows between
// them). A band's source, only the rows or columns its windows read, is built
// into the work buffer by the border source from the whole region, so a band
// reads exactly the pixels the extended image holds there (a mirror reaches
// across the region, not across the band). When no inner block is left (the
// windows reach over built sides everywhere) the whole extended region is
// built once and filtered as one piece. The cost of border handling grows
// with the perimeter, not the area.
//
// A family drives it with a policy object:
//
//   struct Family {
//       BandReach reach() const;                 // rows above and below,
//                                                // columns left and right
//       int64_t workBytes(int64_t width) const;  // its scratch for any piece
//                                                // up to that many pixels
//                                                // wide (not shrinking as
//                                                // the width grows)
//       // Filters a size.width x size.height piece: win is the top-left
//       // pixel of its first window (reach.top rows above, reach.left
//       // columns left of the first output pixel); every pixel of the
//       // (width + left + right) x (height + top + bottom) block is readable.
//       void piece(const uint8_t* win, int64_t winStep, uint8_t* out,
//                  int64_t outStep, Roi64 size, uint8_t* work) const;
//       // The same in place: first is the rectangle's first pixel, the
//       // pixels its windows reach around it are readable, and the piece
//       // overwrites the rectangle.
//       void pieceInPlace(uint8_t* first, int64_t step, Roi64 size,
//                         uint8_t* work) const;
//   };
//
//   // Optional: the same from rows given one at a time (rows(b): band row
//   // b, reach.top rows above the first output row, from its window
//   // column 0), each read only until the next one is asked for.
//   void pieceRows(const BandRows& rows, uint8_t* out, int64_t outStep,
//                  Roi64 size, uint8_t* work) const;
//
//   int64_t need = ownBandsBytes<E, L>(size, fam, word, inPlace);
//   ownBandsRun<E, L>(src, srcStep, dst, dstStep, size, fam, word, value,
//                     buffer, inPlace);
//
// Out of place, a family with pieceRows filters the whole region as one
// piece from rows of the extended image made one at a time (straight from
// memory where a row lies there), when one such row fits where the bands
// would be built: every source row is then summed once, and no narrow band
// pays a row's overheads for a few pixels.
//
// E and L are the element size and layout of the image's pixels; AC4 bands
// are built as four-channel pixels (their fourth element is defined but the
// result leaves the destination's alone). The buffer is used from its first
// 64-byte boundary: the family's scratch, the band being built, and in place
// the bands' results. In place, the bands are filtered first into the buffer
// from their built sources, then the inner block in place, then the bands are
// copied into the image: every window reads only pixels nothing has
// overwritten. The need grows with the region in both directions, so a
// buffer sized for a region serves every smaller one. The band code sees the
// family through function pointers (BandPieces) and is compiled once per
// pixel type.
#pragma once

#include "image/border/pixels.h"
#include "image/border/source.h"
#include "image/frame/roi.h"

#include <algorithm>
#include <cstdint>

// How far the windows of an operation reach beyond their output pixel.
struct BandReach {
    int64_t top, bottom, left, right;
};

// Sums and products that stop at INT64_MAX, for sizes of any region.
inline int64_t ownSatAdd(int64_t a, int64_t b)
{
    return a > INT64_MAX - b ? INT64_MAX : a + b;
}

inline int64_t ownSatMul(int64_t a, int64_t b)
{
    if (a == 0 || b == 0)
        return 0;
    return a > INT64_MAX / b ? INT64_MAX : a * b;
}

inline int64_t ownRound64(int64_t v)
{
    return v > INT64_MAX - 63 ? INT64_MAX : (v + 63) & ~int64_t(63);
}

// The pieces of a region: band widths on each side (0: that side is read
// from memory, or the windows do not reach over it), the inner block, and
// whether the whole extended region is built instead.
struct BandPlan {
    Roi64 size;
    BandReach reach;
    int64_t t, b, l, r;
    bool whole;

    int64_t innerWidth() const { return size.width - l - r; }
    int64_t innerHeight() const { return size.height - t - b; }
    int64_t extWidth() const { return size.width + reach.left + reach.right; }
    int64_t extHeight() const { return size.height + reach.top + reach.bottom; }
};

inline BandPlan ownBandPlan(Roi64 size, BandReach reach, int word)
{
    const unsigned mem = ownBorderInMemory(word);
    BandPlan p{size, reach, 0, 0, 0, 0, false};
    p.t = mem & kBorderInMemTop ? 0 : reach.top;
    p.b = mem & kBorderInMemBottom ? 0 : reach.bottom;
    p.l = mem & kBorderInMemLeft ? 0 : reach.left;
    p.r = mem & kBorderInMemRight ? 0 : reach.right;
    p.whole = p.innerWidth() < 1 || p.innerHeight() < 1;
    return p;
}

// Where things lie in the work buffer (offsets from its first 64-byte
// boundary): the family's scratch, the built source of the band being
// filtered, and in place the four band results (top, bottom, left, right).
struct BandLayout {
    int64_t work, block, result[4], total;
};

// work: the family's scratch bytes for a piece as wide as the region.
template <int E, Layout L>
BandLayout ownBandLayout(const BandPlan& p, int64_t work, bool inPlace)
{
    constexpr int64_t px = int64_t(E) * kStored<L>;
    const int64_t W = p.size.width;
    const BandReach& m = p.reach;
    const int64_t ew = p.extWidth(), eh = p.extHeight();
    int64_t block = 0;
    int64_t res[4] = {0, 0, 0, 0};
    if (p.whole) {
        block = ownSatMul(ew, eh);
    } else {
        const int64_t v = p.innerHeight();
        if (p.t)
            block = std::max(block, ownSatMul(ew, p.t + m.top + m.bottom));
        if (p.b)
            block = std::max(block, ownSatMul(ew, p.b + m.top + m.bottom));
        if (p.l)
            block = std::max(block, ownSatMul(p.l + m.left + m.right, v + m.top + m.bottom));
        if (p.r)
            block = std::max(block, ownSatMul(p.r + m.left + m.right, v + m.top + m.bottom));
        if (inPlace) {
            res[0] = ownSatMul(W, p.t);
            res[1] = ownSatMul(W, p.b);
            res[2] = ownSatMul(p.l, v);
            res[3] = ownSatMul(p.r, v);
        }
    }
    BandLayout lay{};
    lay.work = 0;
    int64_t at = ownRound64(work);
    lay.block = at;
    at = ownSatAdd(at, ownRound64(ownSatMul(block, px)));
    for (int i = 0; i < 4; ++i) {
        lay.result[i] = at;
        at = ownSatAdd(at, ownRound64(ownSatMul(res[i], px)));
    }
    lay.total = ownSatAdd(at, 64); // the first 64-byte boundary of the buffer
    return lay;
}

// Bytes of work buffer a call needs (INT64_MAX when beyond any buffer).
template <int E, Layout L, class Family>
int64_t ownBandsBytes(Roi64 size, const Family& fam, int word, bool inPlace)
{
    return ownBandLayout<E, L>(ownBandPlan(size, fam.reach(), word), fam.workBytes(size.width), inPlace).total;
}

// Rows of an extended image one at a time: band row b (window row b of
// the piece's first output row).
struct BandRows {
    const void* ctx;
    const uint8_t* (*fn)(const void* ctx, int64_t b);

    const uint8_t* operator()(int64_t b) const { return fn(ctx, b); }
};

// Rows at a fixed step, for the pieces' own use of the same code.
struct StridedRows {
    const uint8_t* win;
    int64_t step;

    const uint8_t* operator()(int64_t b) const { return win + b * step; }
};

// A family seen through plain function pointers, so that the band code is
// compiled once per pixel type, not once per family.
struct BandPieces {
    const void* fam;
    void (*piece)(const void* fam, const uint8_t* win, int64_t winStep, uint8_t* out, int64_t outStep, Roi64 size,
                  uint8_t* work);
    void (*pieceInPlace)(const void* fam, uint8_t* first, int64_t step, Roi64 size, uint8_t* work);
    void (*pieceRows)(const void* fam, const BandRows& rows, uint8_t* out, int64_t outStep, Roi64 size,
                      uint8_t* work); // or null

    template <class Family>
    static BandPieces of(const Family& f)
    {
        BandPieces b{&f,
                     [](const void* p, const uint8_t* win, int64_t winStep, uint8_t* out, int64_t outStep, Roi64 size,
                        uint8_t* work) {
                         static_cast<const Family*>(p)->piece(win, winStep, out, outStep, size, work);
                     },
                     [](const void* p, uint8_t* first, int64_t step, Roi64 size, uint8_t* work) {
                         static_cast<const Family*>(p)->pieceInPlace(first, step, size, work);
                     },
                     nullptr};
        if constexpr (requires(const Family& g, const BandRows& r, uint8_t* o, Roi64 s) {
                          g.pieceRows(r, o, int64_t(0), s, o);
                      })
            b.pieceRows = [](const void* p, const BandRows& rows, uint8_t* out, int64_t outStep, Roi64 size,
                             uint8_t* work) { static_cast<const Family*>(p)->pieceRows(rows, out, outStep, size, work); };
        return b;
    }
};

template <int E, Layout L>
void ownBandsRunPieces(const uint8_t* src, int64_t srcStep, uint8_t* dst, int64_t dstStep, Roi64 size,
                       BandReach reach, int64_t workBytes, const BandPieces& fam, int word, const void* value,
                       uint8_t* buffer, bool inPlace);

// Filters the region at src (rows srcStep bytes apart) into dst; in place
// when inPlace (src is dst, rows dstStep apart). value: one pixel of the
// constant (four elements for AC4 as for C4), read only for a constant
// border.
template <int E, Layout L, class Family>
void ownBandsRun(const uint8_t* src, int64_t srcStep, uint8_t* dst, int64_t dstStep, Roi64 size, const Family& fam,
                 int word, const void* value, uint8_t* buffer, bool inPlace)
{
    ownBandsRunPieces<E, L>(src, srcStep, dst, dstStep, size, fam.reach(), fam.workBytes(size.width),
                            BandPieces::of(fam), word, value, buffer, inPlace);
}

template <int E, Layout L>
void ownBandsRunPieces(const uint8_t* src, int64_t srcStep, uint8_t* dst, int64_t dstStep, Roi64 size,
                       BandReach reach, int64_t workBytes, const BandPieces& fam, int word, const void* value,
                       uint8_t* buffer, bool inPlace)
{
    // Bands are built as whole pixels; AC4 as four channels, so that every
    // element a piece reads is defined.
    constexpr Layout LB = L == Layout::AC4 ? Layout::C4 : L;
    constexpr int64_t px = int64_t(E) * kStored<L>;
    using Pixels = BorderPixels<E, L>;

    const BandPlan p = ownBandPlan(size, reach, word);
    const BandLayout lay = ownBandLayout<E, L>(p, workBytes, inPlace);
    uint8_t* const base = buffer + ((0 - reinterpret_cast<uintptr_t>(buffer)) & 63);
    uint8_t* const work = base + lay.work;
    uint8_t* const block = base + lay.block;
    const BandReach m = p.reach;
    const int64_t W = size.width, H = size.height;
    const int64_t ew = p.extWidth();
    if (inPlace)
        srcStep = dstStep;

    if (p.t == 0 && p.b == 0 && p.l == 0 && p.r == 0) {
        // Everything the windows read is in memory.
        if (inPlace)
            fam.pieceInPlace(fam.fam, dst, dstStep, size, work);
        else
            fam.piece(fam.fam, src - m.top * srcStep - m.left * px, srcStep, dst, dstStep, size, work);
        return;
    }

    const BorderSource<E, LB> bs(src, srcStep, size, BorderMargins{m.top, m.bottom, m.left, m.right},
                                 ownBorderRule(word), ownBorderInMemory(word), value);
    if (!inPlace && fam.pieceRows && ownSatMul(ew, px) <= lay.result[0] - lay.block) {
        struct Ctx {
            const BorderSource<E, LB>* bs;
            int64_t top;
            uint8_t* buf;
        } ctx{&bs, m.top, block};
        const BandRows rows{&ctx, [](const void* c, int64_t b) {
                                const Ctx& x = *static_cast<const Ctx*>(c);
                                return x.bs->row(b - x.top, x.buf);
                            }};
        fam.pieceRows(fam.fam, rows, dst, dstStep, size, work);
        return;
    }
    if (p.whole) {
        const int64_t step = ew * px;
        bs.buildRows(-m.top, H + m.bottom, block, step);
        fam.piece(fam.fam, block, step, dst, dstStep, size, work);
        return;
    }

    const int64_t v = p.innerHeight();
    // Band k's output: straight into the image, or in place into its result
    // area (copied back at the end).
    const auto target = [&](int k, uint8_t* at, int64_t width, int64_t& step) {
        if (!inPlace) {
            step = dstStep;
            return at;
        }
        step = width * px;
        return base + lay.result[k];
    };
    const auto rows = [&](int k, int64_t y0, int64_t nOut, int64_t x0, int64_t width) {
        // Output rows y0 .. y0 + nOut - 1, columns x0 .. x0 + width - 1.
        const int64_t bw = width + m.left + m.right, step = bw * px;
        const int64_t ya = y0 - m.top, yb = y0 + nOut + m.bottom;
        if (x0 == 0 && width == W) {
            bs.buildRows(ya, yb, block, step);
        } else {
            uint8_t* d = block;
            for (int64_t y = ya; y < yb; ++y, d += step)
                bs.build(y, d, x0 - m.left, x0 + width + m.right);
        }
        int64_t outStep;
        uint8_t* out = target(k, dst + y0 * dstStep + x0 * px, width, outStep);
        fam.piece(fam.fam, block, step, out, outStep, Roi64{width, nOut}, work);
    };
    if (p.t)
        rows(0, 0, p.t, 0, W);
    if (p.b)
        rows(1, H - p.b, p.b, 0, W);
    if (p.l)
        rows(2, p.t, v, 0, p.l);
    if (p.r)
        rows(3, p.t, v, W - p.r, p.r);

    const Roi64 inner{p.innerWidth(), v};
    if (inPlace) {
        fam.pieceInPlace(fam.fam, dst + p.t * dstStep + p.l * px, dstStep, inner, work);
        const auto back = [&](int k, int64_t y0, int64_t nOut, int64_t x0, int64_t width) {
            const uint8_t* s = base + lay.result[k];
            uint8_t* d = dst + y0 * dstStep + x0 * px;
            for (int64_t y = 0; y < nOut; ++y, s += width * px, d += dstStep)
                Pixels::copy(s, d, width);
        };
        if (p.t)
            back(0, 0, p.t, 0, W);
        if (p.b)
            back(1, H - p.b, p.b, 0, W);
        if (p.l)
            back(2, p.t, v, 0, p.l);
        if (p.r)
            back(3, p.t, v, W - p.r, p.r);
    } else {
        fam.piece(fam.fam, src + (p.t - m.top) * srcStep + (p.l - m.left) * px, srcStep, dst + p.t * dstStep + p.l * px,
                  dstStep, inner, work);
    }
}
