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
//   src.buildRows(ya, yb, d, dStep)
//                           rows ya .. yb - 1 into an image (a band, a tile,
//                           a bordered copy); buildRow(y, d) one of them;
//   src.build(y, d, a, b)   columns a .. b - 1 of row y into d (d receives
//                           column a), for strips left and right;
//   src.sourceRow(y)        the row that row y repeats (kNoRow: constant).
//
// A caller that knows the rule when it is compiled names it to the row
// builders (buildRows<BorderRule::Mirror>), which then test for no other;
// the in-place copies build the rows of the region without their middle
// (buildRows<K, false>), and very large destinations take non-temporal
// stores (buildRows<K, true, true>, the caller fences).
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
// fill with one pixel (the edge pixel, or the constant). The runs of the two
// sides are the same on every row, so they are found once. Runs read only the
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
    // A caller that knows the rule when it is compiled may name it (K) to
    // the row builders; kAnyRule uses the source's own.
    static constexpr BorderRule kAnyRule = BorderRule(0);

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
        if (rule == BorderRule::Const && value) {
            std::memcpy(value_, value, size_t(Pixels::kColour));
            if constexpr (kPattern)
                Pixels::pattern(value_, valuePattern_);
        }
        plan(left_, -m.left - x0_, x0_ + m.left);
        plan(right_, x1_ - x0_, size.width + m.right - x1_);
    }

    int64_t width() const { return m_.left + w_ + m_.right; }

    // The row of the (widened) region that row y repeats; kNoRow for the
    // rows of a constant border.
    template <BorderRule K = kAnyRule>
    int64_t sourceRow(int64_t y) const
    {
        if (y >= y0_ && y < y1_)
            return y;
        if (rule<K>() == BorderRule::Const)
            return kNoRow;
        return y0_ + ownBorderIndex(rule<K>(), y - y0_, y1_ - y0_);
    }

    // Row y from column -left: in memory when all of it is there, else built
    // into buf (width() pixels) and buf returned.
    const uint8_t* row(int64_t y, uint8_t* buf) const
    {
        if (left_.count == 0 && right_.count == 0) {
            const int64_t s = sourceRow(y);
            if (s != kNoRow)
                return base_ + s * step_ - m_.left * kPixel;
        }
        buildRow(y, buf);
        return buf;
    }

    // The whole of row y into d (column -left first). Without Middle the
    // row's in-memory pixels are not written, for a row of the region that
    // is built around itself in place.
    template <BorderRule K = kAnyRule, bool Middle = true>
    void buildRow(int64_t y, uint8_t* d) const
    {
        const int64_t s = sourceRow<K>(y);
        if (s == kNoRow) {
            fillValue(d, width());
            return;
        }
        const uint8_t* first = base_ + s * step_ + x0_ * kPixel;
        d = side<K>(left_, first, d, -m_.left - x0_, x0_ + m_.left);
        if (Middle)
            Pixels::copy(first, d, x1_ - x0_);
        d += (x1_ - x0_) * kPixel;
        side<K>(right_, first, d, x1_ - x0_, w_ + m_.right - x1_);
    }

    // Rows ya .. yb - 1 into the rows of d, dStep bytes apart (row ya at d),
    // as buildRow writes them. The loop keeps what every row shares in
    // registers: the stores into d could otherwise change the source's
    // fields as far as the compiler knows.
    // With Stream the rows' in-memory pixels are copied with non-temporal
    // stores (the caller fences).
    template <BorderRule K = kAnyRule, bool Middle = true, bool Stream = false>
    void buildRows(int64_t ya, int64_t yb, uint8_t* d, int64_t dStep) const
    {
        if (left_.count > 1 || right_.count > 1 || left_.count < 0 || right_.count < 0) {
            for (int64_t y = ya; y < yb; ++y, d += dStep)
                buildRow<K, Middle>(y, d);
            return;
        }
        const Run l = left_.count ? left_.runs[0] : Run{0, 0, Dir::Value};
        const Run r = right_.count ? right_.runs[0] : Run{0, 0, Dir::Value};
        // Mirrors within one period read both sides backward: that loop is
        // compiled on its own, without the tests for the other runs.
        if ((K == BorderRule::Mirror || K == BorderRule::MirrorEdge) && l.dir == Dir::Backward &&
            r.dir == Dir::Backward)
            rowsOfRuns<K, Middle, Stream, Dir::Backward>(ya, yb, d, dStep, l, r);
        else
            rowsOfRuns<K, Middle, Stream, kAnyDir>(ya, yb, d, dStep, l, r);
    }

    // Columns a .. b - 1 of row y into d, which receives column a.
    template <BorderRule K = kAnyRule>
    void build(int64_t y, uint8_t* d, int64_t a, int64_t b) const
    {
        if (a == -m_.left && b == w_ + m_.right) {
            buildRow<K>(y, d);
            return;
        }
        const int64_t s = sourceRow<K>(y);
        if (s == kNoRow) {
            fillValue(d, b - a);
            return;
        }
        const Plan none{};
        const uint8_t* first = base_ + s * step_ + x0_ * kPixel;
        const int64_t lb = std::min(b, x0_);
        if (a < lb) {
            d = side<K>(a == -m_.left && lb == x0_ ? left_ : none, first, d, a - x0_, lb - a);
            a = lb;
        }
        const int64_t mb = std::min(b, x1_);
        if (a < mb) {
            Pixels::copy(first + (a - x0_) * kPixel, d, mb - a);
            d += (mb - a) * kPixel;
            a = mb;
        }
        if (a < b)
            side<K>(a == x1_ && b == w_ + m_.right ? right_ : none, first, d, a - x0_, b - a);
    }

private:
    template <BorderRule K>
    BorderRule rule() const
    {
        return K == kAnyRule ? rule_ : K;
    }

    // A piece of a built side: len pixels that copy the widened region's
    // pixels forward from pixel `from`, backward from it, or repeat it, or
    // repeat the constant.
    enum class Dir : int8_t { Forward, Backward, Repeat, Value };
    struct Run {
        int64_t from, len;
        Dir dir;
    };
    // The runs of a whole side, found once; a side of more runs (a margin
    // several periods wide) is found again on each row (count -1).
    static constexpr int kPlanRuns = 8;
    struct Plan {
        int count = -1;
        Run runs[kPlanRuns];
    };

    // Calls f(run) for the runs of count pixels from position x (counted
    // from the widened region's first pixel, outside it). Within a period,
    // positions 0 .. n - 1 read forward and the rest (mirrors only)
    // backward.
    template <BorderRule K, class F>
    void forRuns(int64_t x, int64_t count, F f) const
    {
        const BorderRule r0 = rule<K>();
        const int64_t n = x1_ - x0_;
        if (r0 == BorderRule::Const) {
            f(Run{0, count, Dir::Value});
            return;
        }
        const bool periodic = r0 == BorderRule::Mirror || r0 == BorderRule::MirrorEdge || r0 == BorderRule::Wrap;
        if (!periodic || n == 1) {
            f(Run{x < 0 ? 0 : n - 1, count, Dir::Repeat});
            return;
        }
        const int64_t p = ownBorderPeriod(r0, n);
        int64_t k = ownFold(x, p);
        while (count > 0) {
            Run r;
            if (k < n)
                r = {k, std::min(n - k, count), Dir::Forward};
            else
                r = {r0 == BorderRule::Mirror ? p - k : p - 1 - k, std::min(p - k, count), Dir::Backward};
            f(r);
            count -= r.len;
            k += r.len;
            if (k == p)
                k = 0;
        }
    }

    void plan(Plan& pl, int64_t x, int64_t count) const
    {
        pl.count = 0;
        if (count <= 0)
            return;
        forRuns<kAnyRule>(x, count, [&](const Run& r) {
            if (pl.count >= 0 && pl.count < kPlanRuns)
                pl.runs[pl.count++] = r;
            else
                pl.count = -1;
        });
    }

    // The runs a rule can make: K (and D, a direction known to the caller)
    // narrow what is tested for.
    static constexpr Dir kAnyDir = Dir(-1);
    template <BorderRule K, Dir D = kAnyDir>
    [[gnu::always_inline]] void emit(const Run& r, const uint8_t* first, uint8_t* d) const
    {
        if constexpr (D == Dir::Backward) {
            Pixels::copyReversed(first + r.from * kPixel, d, r.len);
        } else if (K == BorderRule::Const || (K == kAnyRule && r.dir == Dir::Value)) {
            fillValue(d, r.len);
        } else if (K == BorderRule::Replicate || r.dir == Dir::Repeat) {
            Pixels::fill(first + r.from * kPixel, d, r.len);
        } else if (r.dir == Dir::Forward) {
            Pixels::copy(first + r.from * kPixel, d, r.len);
        } else {
            Pixels::copyReversed(first + r.from * kPixel, d, r.len);
        }
    }

    // The rows of buildRows whose sides are one run each (D: both runs'
    // direction, when the caller knows it).
    template <BorderRule K, bool Middle, bool Stream, Dir D>
    void rowsOfRuns(int64_t ya, int64_t yb, uint8_t* d, int64_t dStep, const Run l, const Run r) const
    {
        const uint8_t* const base = base_ + x0_ * kPixel;
        const int64_t step = step_, mid = x1_ - x0_, lb = l.len * kPixel, rb = lb + mid * kPixel;
        const int64_t y0 = y0_, y1 = y1_, w = width();
        for (int64_t y = ya; y < yb; ++y, d += dStep) {
            int64_t s = y;
            if (y < y0 || y >= y1) {
                if (rule<K>() == BorderRule::Const) {
                    fillValue(d, w);
                    continue;
                }
                s = y0 + ownBorderIndex(rule<K>(), y - y0, y1 - y0);
            }
            const uint8_t* first = base + s * step;
            if (l.len)
                emit<K, D>(l, first, d);
            if (Middle && Stream)
                Pixels::copyStream(first, d + lb, mid);
            else if (Middle)
                Pixels::copy(first, d + lb, mid);
            if (r.len)
                emit<K, D>(r, first, d + rb);
        }
    }

    // count pixels of one side from position x (outside the widened region,
    // whose first pixel is at first) into d, by the plan when it has one;
    // returns the end of what was written.
    template <BorderRule K>
    [[gnu::always_inline]] uint8_t* side(const Plan& pl, const uint8_t* first, uint8_t* d, int64_t x,
                                         int64_t count) const
    {
        if (pl.count >= 0) {
            for (int i = 0; i < pl.count; ++i) {
                emit<K>(pl.runs[i], first, d);
                d += pl.runs[i].len * kPixel;
            }
            return d;
        }
        return sideByRuns<K>(first, d, x, count);
    }

    template <BorderRule K>
    [[gnu::noinline]] uint8_t* sideByRuns(const uint8_t* first, uint8_t* d, int64_t x, int64_t count) const
    {
        forRuns<K>(x, count, [&](const Run& r) {
            emit<K>(r, first, d);
            d += r.len * kPixel;
        });
        return d;
    }

    // n constant pixels; three-channel ones from a pattern made once.
    void fillValue(uint8_t* d, int64_t n) const
    {
        if constexpr (kPattern)
            Pixels::fillFrom(valuePattern_, d, n);
        else
            Pixels::fill(value_, d, n);
    }

    static constexpr bool kPattern = !Pixels::kPow2 && !Pixels::kAlpha;

    const uint8_t* base_;
    int64_t step_;
    int64_t w_;
    BorderMargins m_;
    BorderRule rule_;
    int64_t x0_, x1_, y0_, y1_; // the widened region
    Plan left_, right_;
    alignas(16) uint8_t value_[kPixel] = {};
    alignas(32) uint8_t valuePattern_[kPattern ? Pixels::kPatternBytes : 1];
};
