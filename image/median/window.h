// Row windows of the median filters: the rows of the extended image that the
// window of one output row covers, handed to a row kernel one output row at a
// time.
//
// A row of the extended image is taken straight from memory when all of it
// lies there (the caller's margins, a replicated source row), and is built
// by the border source into a ring slot otherwise. In place every row is
// copied into the ring before any output row that could overwrite it is
// written: output row y overwrites source row y only after the rows
// y - top .. y + bottom have been taken, and every later window reads source
// rows above y only through the ring (the median borders replicate or hold
// a constant, so a row beyond the region repeats a row that is still to be
// written or the constant).
//
// Masks of one row are filtered along the row in chunks through a sliding
// copy of the extended row instead, which needs only the chunk and the
// 2 * left pixels the next chunk shares with it: that is what fits the work
// buffer of the three- and four-channel filters, in place as well.
#pragma once

#include "image/border/source.h"
#include "image/frame/roi.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace ownmed {

// Elements as the kernels address them: any byte alignment, so that rows in
// a work buffer or an image at any address are read as they are.
template <class T>
struct Unaligned {
    typedef T __attribute__((aligned(1))) type;
};
template <class T>
using UA = typename Unaligned<T>::type;

// The rows of one output row's window: row i (0 .. n - 1, top first) from
// its window column 0 (the reach left of the output row's first pixel).
template <class T>
struct Rows {
    const UA<T>* const* tab; // tab[first + i] when the rows are listed
    const uint8_t* ring; // else ring slot (first + i) mod n
    int64_t stride;
    int64_t first;
    int64_t n;

    const UA<T>* operator()(int64_t i) const
    {
        if (tab)
            return tab[first + i];
        int64_t s = first + i;
        if (s >= n)
            s -= n;
        return reinterpret_cast<const UA<T>*>(ring + s * stride);
    }
};

struct Reach {
    int64_t top, bottom, left, right;
};

// Bytes of the ring a region of width w needs (the sliding chunk for one-row
// masks is sized from what is there).
template <int PX>
inline int64_t ownRingBytes(int64_t w, Reach m)
{
    const int64_t rows = m.top + 1 + m.bottom;
    if (rows == 1)
        return 0;
    return rows * ((w + m.left + m.right) * PX);
}

// Runs k.row(rows, out, width) for every output row (K::kRows: the rows
// its windows have, 0 for any). L is the layout of the
// caller's pixels (AC4 rows are built as four-channel pixels, so every
// element a kernel reads is defined); value: the constant as one pixel of
// the built layout. ring: ringBytes of scratch.
template <class T, Layout L, class K>
void ownWindowRows(const T* src, int64_t srcStep, T* dst, int64_t dstStep, Roi64 size, Reach m, int word,
                   const T* value, uint8_t* ring, int64_t ringBytes, bool inPlace, const K& k)
{
    constexpr Layout LB = L == Layout::AC4 ? Layout::C4 : L;
    constexpr int64_t ch = kStored<L>;
    constexpr int64_t px = int64_t(sizeof(T)) * ch;
    const int64_t W = size.width, H = size.height;
    const BorderSource<int(sizeof(T)), LB> bs(src, srcStep, size, BorderMargins{m.top, m.bottom, m.left, m.right},
                                              ownBorderRule(word), ownBorderInMemory(word), value);
    uint8_t* const d0 = reinterpret_cast<uint8_t*>(dst);
    const int64_t n = m.top + 1 + m.bottom;

    if constexpr (K::kRows <= 1) {
        if (n == 1) {
            // Sliding chunks of one row: buf holds extended columns
            // x0 - left .. x0 + c + right - 1 of the row.
            const int64_t span = m.left + m.right;
            const int64_t cap = ringBytes / px - span;
            const int64_t c = std::max<int64_t>(1, std::min<int64_t>(cap, 4096));
            uint8_t* const buf = ring;
            const UA<T>* tab[1];
            for (int64_t y = 0; y < H; ++y) {
                int64_t x0 = 0;
                int64_t w = std::min(c, W);
                bs.build(y, buf, -m.left, w + m.right);
                for (;;) {
                    tab[0] = reinterpret_cast<const UA<T>*>(buf);
                    k.row(Rows<T>{tab, nullptr, 0, 0, 1}, reinterpret_cast<UA<T>*>(d0 + y * dstStep + x0 * px), w);
                    if (x0 + w >= W)
                        break;
                    // Keep the span the next chunk shares, then take the new
                    // columns, none of which an output has overwritten yet.
                    std::memmove(buf, buf + w * px, size_t(span * px));
                    x0 += w;
                    w = std::min(c, W - x0);
                    bs.build(y, buf + span * px, x0 + m.right, x0 + w + m.right);
                }
            }
            return;
        }
    }

    const int64_t stride = (W + m.left + m.right) * px;
    if constexpr (K::kSplit) {
        // Out of place with a built side: the columns whose windows lie in
        // memory are filtered from the rows where they are, and only the
        // kx columns next to a built side from short built segments, so no
        // row is copied whole.
        const unsigned mem = ownBorderInMemory(word);
        const bool lb = !(mem & kBorderInMemLeft) && m.left > 0, rb = !(mem & kBorderInMemRight) && m.right > 0;
        const int64_t kx = m.left;
        if (!inPlace && (lb || rb) && n >= 3 && n <= 8 && m.left == m.right && W >= 8 * kx) {
            const T* const s0 = src;
            const int64_t xa = lb ? kx : 0, xb = rb ? W - kx : W;
            uint8_t* const cst = ring; // a constant row, column -kx first
            uint8_t* const seg = ring + (W + 2 * kx) * px;
            const int64_t sl = 3 * kx * px; // a segment of 3 * kx columns
            if (ownBorderRule(word) == BorderRule::Const)
                bs.buildRow(-m.top - 1 - (H + m.bottom), cst);
            const UA<T>* ti[9];
            const UA<T>* tl[16];
            const UA<T>* tr[16];
            // The segments of each extended row, built once when it enters
            // the window (slot (yy + top) mod n), listed twice over.
            const auto enter = [&](int64_t yy) {
                const int64_t sl0 = (yy + m.top) % n;
                if (lb) {
                    uint8_t* p = seg + sl0 * sl;
                    bs.build(yy, p, -kx, 2 * kx);
                    tl[sl0] = tl[sl0 + n] = reinterpret_cast<const UA<T>*>(p);
                }
                if (rb) {
                    uint8_t* p = seg + (n + sl0) * sl;
                    bs.build(yy, p, W - 2 * kx, W + kx);
                    tr[sl0] = tr[sl0 + n] = reinterpret_cast<const UA<T>*>(p);
                }
            };
            for (int64_t yy = -m.top; yy < m.bottom; ++yy)
                enter(yy);
            const auto outRow = [&](int64_t y) { return reinterpret_cast<UA<T>*>(d0 + y * dstStep); };
            for (int64_t y = 0; y < H;) {
                // Kernels that take two rows at once get the n + 1 rows of
                // both windows.
                const bool two = K::kPair && y + 1 < H;
                for (int64_t i = 0; i < n + (two ? 1 : 0); ++i) {
                    const int64_t r = bs.sourceRow(y - m.top + i);
                    ti[i] = r == bs.kNoRow ? reinterpret_cast<const UA<T>*>(cst + xa * px)
                                           : reinterpret_cast<const UA<T>*>(
                                                 reinterpret_cast<const uint8_t*>(s0) + r * srcStep + (xa - kx) * px);
                }
                if constexpr (K::kPair)
                    if (two)
                        k.row2(Rows<T>{ti, nullptr, 0, 0, n + 1}, outRow(y) + xa * kStored<L>,
                               outRow(y + 1) + xa * kStored<L>, xb - xa);
                if (!two)
                    k.row(Rows<T>{ti, nullptr, 0, 0, n}, outRow(y) + xa * kStored<L>, xb - xa);
                for (const int64_t y1 = y + (two ? 2 : 1); y < y1; ++y) {
                    enter(y + m.bottom);
                    const int64_t first = y % n;
                    UA<T>* const o = outRow(y);
                    if (lb)
                        k.row(Rows<T>{tl, nullptr, 0, first, n}, o, kx);
                    if (rb)
                        k.row(Rows<T>{tr, nullptr, 0, first, n}, o + (W - kx) * kStored<L>, kx);
                }
            }
            return;
        }
    }
    // Small windows list their rows (straight from memory where possible);
    // tall ones read every row from the ring.
    constexpr int64_t kTab = 128;
    const UA<T>* tab[2 * kTab];
    const bool listed = n <= kTab && !inPlace;
    const auto take = [&](int64_t yy) {
        const int64_t s = (yy + m.top) % n;
        uint8_t* slot = ring + s * stride;
        if (listed) {
            const UA<T>* p = reinterpret_cast<const UA<T>*>(bs.row(yy, slot));
            tab[s] = p;
            tab[s + n] = p;
        } else {
            bs.buildRow(yy, slot);
        }
    };
    for (int64_t yy = -m.top; yy < m.bottom; ++yy)
        take(yy);
    for (int64_t y = 0; y < H; ++y) {
        // A kernel that keeps state from row to row sees the row that leaves
        // the window before its slot is reused.
        if constexpr (requires { k.leave(static_cast<const UA<T>*>(nullptr), W); })
            if (y > 0)
                k.leave(Rows<T>{listed ? tab : nullptr, ring, stride, (y - 1) % n, n}(0), W);
        take(y + m.bottom);
        const int64_t first = (y) % n; // slot of row y - top
        k.row(Rows<T>{listed ? tab : nullptr, ring, stride, first, n}, reinterpret_cast<UA<T>*>(d0 + y * dstStep), W);
    }
}

} // namespace ownmed
