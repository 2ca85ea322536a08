// The border source: the one place where pixels beyond a region are made.
//
// Every neighbourhood operation (filters, box and window sums, medians,
// minimum and maximum, derivative filters, resizes, warps, morphology,
// pyramids) and the border-copy exports read a region through it as if the
// region were larger:
//
//   BorderSource<E, L> src(ptr, step, {w, h}, {top, bottom, left, right},
//                          rule, inMemory, value);
//
// describes the extended region of rows -top .. h + bottom - 1, each of
// columns -left .. w + right - 1 (coordinates from the region's first pixel).
//
//   src.row(y, buf)         the row's first pixel (column -left): a pointer
//                           straight into memory when the whole row lies
//                           there, else buf after building the row into it;
//   src.build(y, d, a, b)   writes columns a .. b - 1 of row y to d (d
//                           receives column a): a whole row, or the two
//                           margins alone for the in-place copies;
//   src.sourceRow(y)        the row that row y repeats (kNoRow: constant).
//
// The word is decoded once: its rule (BorderRule: the kind of a BorderKind
// word, or Wrap, which no word names) and its in-memory flags. A flag says
// that the margin on that side is real image in memory; the region is then
// widened by that margin and the rule builds what lies beyond the widened
// region, relative to it (so a corner next to a flagged top and a built left
// side is the rule applied to the in-memory row). A constant is read once
// here, so a value that lies in the destination cannot change while the
// border is written.
//
// A built row is a few runs of one code path for every rule: a left part, a
// forward copy of the row's in-memory pixels, a right part; each part is a
// sequence of runs of the row's own pixels (forward or reversed copies) or a
// fill with one pixel (the edge pixel, or the constant). Runs read only the
// widened region, never what an earlier run wrote, so a row may be built
// around its own pixels in place. Rows beyond the widened region read the
// row that ownBorderIndex gives. No division happens per pixel, and per row
// only when a margin is more than a period beyond the region.
//
// Pixels are bit patterns (E-byte elements, kStored<L> a pixel), so one body
// serves every type of a size; AC4 writes channels 0-2 and keeps the
// destination's fourth element. Everything counts in 64 bits.
#pragma once

#include "image/border/pixels.h"
#include "image/frame/roi.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

// The kinds of the low four bits of a BorderKind word, and Wrap (periodic),
// which the wrap copies ask for directly.
enum class BorderRule : int { Replicate = 1, Mirror = 3, MirrorEdge = 4, Const = 6, Wrap = 0x100 };

// In-memory flags of a BorderKind word: the pixels beyond that side are in
// memory and are read instead of built.
inline constexpr unsigned kBorderInMemTop = 0x10;
inline constexpr unsigned kBorderInMemBottom = 0x20;
inline constexpr unsigned kBorderInMemLeft = 0x40;
inline constexpr unsigned kBorderInMemRight = 0x80;

inline BorderRule ownBorderRule(int word)
{
    return static_cast<BorderRule>(word & 0xF);
}

inline unsigned ownBorderInMemory(int word)
{
    return static_cast<unsigned>(word) & 0xF0u;
}

// How far the extended region reaches beyond each side of the region.
struct BorderMargins {
    int64_t top, bottom, left, right;
};

// x mod p in 0 .. p - 1 (p >= 1); no division within one period of the
// range 0 .. p - 1.
inline int64_t ownFold(int64_t x, int64_t p)
{
    if (x >= 0)
        return x < p ? x : x % p;
    if (x >= -p)
        return x + p;
    const int64_t r = x % p;
    return r == 0 ? 0 : r + p;
}

// The repeat period of a rule over n >= 2 pixels.
inline int64_t ownBorderPeriod(BorderRule r, int64_t n)
{
    return r == BorderRule::Mirror ? 2 * n - 2 : r == BorderRule::MirrorEdge ? 2 * n : n;
}

// The pixel that position i (any integer, counted from the first of n >= 1
// pixels) reads: replicate clamps; mirror reflects about the edge pixel
// without repeating it (-1 reads 1), mirror-edge repeats it (-1 reads 0),
// both periodically; wrap is i mod n. For Const the result is -1 outside
// 0 .. n - 1. Any other rule replicates.
inline int64_t ownBorderIndex(BorderRule r, int64_t i, int64_t n)
{
    if (i >= 0 && i < n)
        return i;
    switch (r) {
    case BorderRule::Const:
        return -1;
    case BorderRule::Mirror:
    case BorderRule::MirrorEdge:
    case BorderRule::Wrap: {
        if (n == 1)
            return 0;
        const int64_t p = ownBorderPeriod(r, n);
        const int64_t f = ownFold(i, p);
        if (f < n)
            return f;
        return r == BorderRule::Mirror ? p - f : p - 1 - f;
    }
    default:
        return i < 0 ? 0 : n - 1;
    }
}

template <int E, Layout L>
class BorderSource {
public:
    using Pixels = BorderPixels<E, L>;
    static constexpr int64_t kPixel = Pixels::kBytes;
    static constexpr int64_t kNoRow = INT64_MIN;

    // src: the region's first pixel, rows step bytes apart; value: one pixel
    // (Const only: kStored<L> elements, three for AC4), read here once.
    BorderSource(const void* src, int64_t step, Roi64 size, BorderMargins m, BorderRule rule,
                 unsigned inMemory = 0, const void* value = nullptr)
        : base_(static_cast<const uint8_t*>(src)), step_(step), w_(size.width), m_(m), rule_(rule)
    {
        x0_ = inMemory & kBorderInMemLeft ? -m.left : 0;
        x1_ = size.width + (inMemory & kBorderInMemRight ? m.right : 0);
        y0_ = inMemory & kBorderInMemTop ? -m.top : 0;
        y1_ = size.height + (inMemory & kBorderInMemBottom ? m.bottom : 0);
        if (rule == BorderRule::Const && value)
            std::memcpy(value_, value, size_t(Pixels::kColour));
        wholeRows_ = x0_ == -m.left && x1_ == size.width + m.right;
    }

    int64_t width() const { return m_.left + w_ + m_.right; }

    // The row of the (widened) region that row y repeats; kNoRow for the
    // rows of a constant border.
    int64_t sourceRow(int64_t y) const
    {
        if (y >= y0_ && y < y1_)
            return y;
        if (rule_ == BorderRule::Const)
            return kNoRow;
        return y0_ + ownBorderIndex(rule_, y - y0_, y1_ - y0_);
    }

    // Row y from column -left: in memory when all of it is there, else built
    // into buf (width() pixels) and buf returned.
    const uint8_t* row(int64_t y, uint8_t* buf) const
    {
        if (wholeRows_) {
            const int64_t s = sourceRow(y);
            if (s != kNoRow)
                return base_ + s * step_ - m_.left * kPixel;
        }
        build(y, buf, -m_.left, w_ + m_.right);
        return buf;
    }

    // Columns a .. b - 1 of row y into d, which receives column a.
    void build(int64_t y, uint8_t* d, int64_t a, int64_t b) const
    {
        const int64_t s = sourceRow(y);
        if (s == kNoRow) {
            Pixels::fill(value_, d, b - a);
            return;
        }
        const uint8_t* r = base_ + s * step_;
        const int64_t lb = std::min(b, x0_);
        if (a < lb) {
            side(r, d, a, lb);
            d += (lb - a) * kPixel;
            a = lb;
        }
        const int64_t mb = std::min(b, x1_);
        if (a < mb) {
            Pixels::copy(r + a * kPixel, d, mb - a);
            d += (mb - a) * kPixel;
            a = mb;
        }
        if (a < b)
            side(r, d, a, b);
    }

private:
    // Columns a .. b - 1 of row r, all on one side beyond the widened region.
    void side(const uint8_t* r, uint8_t* d, int64_t a, int64_t b) const
    {
        const int64_t n = x1_ - x0_;
        const uint8_t* first = r + x0_ * kPixel;
        switch (rule_) {
        case BorderRule::Const:
            Pixels::fill(value_, d, b - a);
            return;
        case BorderRule::Mirror:
        case BorderRule::MirrorEdge:
        case BorderRule::Wrap:
            if (n > 1) {
                runs(first, d, a - x0_, b - a, n);
                return;
            }
            [[fallthrough]];
        default:
            Pixels::fill(a < x0_ ? first : first + (n - 1) * kPixel, d, b - a);
        }
    }

    // count pixels from position x (relative to the first of the n pixels
    // at first) by the runs of a periodic rule: within a period, positions
    // 0 .. n - 1 read forward, the rest (mirrors only) read backward.
    void runs(const uint8_t* first, uint8_t* d, int64_t x, int64_t count, int64_t n) const
    {
        const int64_t p = ownBorderPeriod(rule_, n);
        int64_t f = ownFold(x, p);
        while (count > 0) {
            int64_t len;
            if (f < n) {
                len = std::min(n - f, count);
                Pixels::copy(first + f * kPixel, d, len);
            } else {
                const int64_t top = rule_ == BorderRule::Mirror ? p - f : p - 1 - f;
                len = std::min(p - f, count);
                Pixels::copyReversed(first + top * kPixel, d, len);
            }
            d += len * kPixel;
            count -= len;
            f += len;
            if (f == p)
                f = 0;
        }
    }

    const uint8_t* base_;
    int64_t step_;
    int64_t w_;
    BorderMargins m_;
    BorderRule rule_;
    int64_t x0_, x1_, y0_, y1_; // the widened region
    bool wholeRows_;
    alignas(16) uint8_t value_[kPixel] = {};
};
