// Walks that subsample chroma: a pair form turns two horizontally adjacent
// pixels into two lumas and one chroma pair (4:2:2), a block form turns a
// 2x2 block into four lumas and one chroma pair (4:2:0). The bulk of a row
// and its remainder take different forms, as in the full-resolution walk.
#pragma once

#include "color/frame/pixel.h"

namespace cc {

struct Pair {
    int32_t y0, y1, u, v;
};

struct Quad {
    int32_t y00, y01, y10, y11, u, v;
};

// Pixels [0, bulkEnd) by `bulk` (bulkEnd even), the following whole pairs by
// `tail`, and a last pixel of an odd width alone by `odd` (its chroma from
// itself).
template <class S, class D, class Bulk, class Tail, class Odd>
void ownccConvertPairs(const S& src, const D& dst, Roi64 roi, int64_t bulkEnd, const Bulk& bulk, const Tail& tail,
                       const Odd& odd)
{
    const int64_t w = roi.width;
    for (int64_t y = 0; y < roi.height; ++y) {
        const auto s = src.row(y);
        const auto d = dst.row(y);
        int64_t x = 0;
        for (; x < bulkEnd; x += 2)
            d.store(x, bulk(s.template load<int32_t>(x), s.template load<int32_t>(x + 1)));
        for (; x + 1 < w; x += 2)
            d.store(x, tail(s.template load<int32_t>(x), s.template load<int32_t>(x + 1)));
        if (x < w)
            d.storeOdd(x, odd(s.template load<int32_t>(x)));
    }
}

// Interleaved 4:2:2 rows, kY0, kCb, kY1, kCr the byte positions of a pair's
// samples (U and V in the place of Cb and Cr). A last odd pixel gets the
// first two bytes of the pattern: its luma and the chroma that sits there.
template <int kY0, int kCb, int kY1, int kCr>
struct Out422Packed {
    uint8_t* p;
    int64_t step;

    struct Row {
        uint8_t* r;
        void store(int64_t x, const Pair& q) const
        {
            uint8_t* o = r + 2 * x;
            o[kY0] = uint8_t(q.y0);
            o[kCb] = uint8_t(q.u);
            o[kY1] = uint8_t(q.y1);
            o[kCr] = uint8_t(q.v);
        }
        void storeOdd(int64_t x, const Pair& q) const
        {
            uint8_t* o = r + 2 * x;
            o[kY0] = uint8_t(q.y0);
            if constexpr (kCb < 2)
                o[kCb] = uint8_t(q.u);
            else
                o[kCr] = uint8_t(q.v);
        }
    };
    Row row(int64_t y) const { return {ownRowPtr(p, step, y)}; }
};
using Out422Yuv = Out422Packed<0, 1, 2, 3>;

// Y, U, V planes with a step each; chroma sample i belongs to pixels 2i and
// 2i + 1.
struct Out422Planes {
    uint8_t* py;
    uint8_t* pu;
    uint8_t* pv;
    int64_t sy, su, sv;

    struct Row {
        uint8_t* ry;
        uint8_t* ru;
        uint8_t* rv;
        void store(int64_t x, const Pair& q) const
        {
            ry[x] = uint8_t(q.y0);
            ry[x + 1] = uint8_t(q.y1);
            ru[x >> 1] = uint8_t(q.u);
            rv[x >> 1] = uint8_t(q.v);
        }
        // An odd form that gives no chroma (negative) leaves the chroma
        // rows without a sample for the last pixel.
        void storeOdd(int64_t x, const Pair& q) const
        {
            ry[x] = uint8_t(q.y0);
            if (q.u >= 0)
                ru[x >> 1] = uint8_t(q.u);
            if (q.v >= 0)
                rv[x >> 1] = uint8_t(q.v);
        }
    };
    Row row(int64_t y) const { return {ownRowPtr(py, sy, y), ownRowPtr(pu, su, y), ownRowPtr(pv, sv, y)}; }
};

// 4:2:0 destinations: block (i, j) writes luma bytes 2i and 2i + 1 of rows
// 2j and 2j + 1 and chroma sample i of chroma row j, in two planes or as
// the pair i of one chroma plane (Cb first, or Cr first).
struct Out420Planes {
    uint8_t* py;
    uint8_t* pu;
    uint8_t* pv;
    int64_t sy, su, sv;
    void store(int64_t j, int64_t i, const Quad& q) const
    {
        uint8_t* y0 = ownRowPtr(py, sy, 2 * j) + 2 * i;
        uint8_t* y1 = ownRowPtr(py, sy, 2 * j + 1) + 2 * i;
        y0[0] = uint8_t(q.y00);
        y0[1] = uint8_t(q.y01);
        y1[0] = uint8_t(q.y10);
        y1[1] = uint8_t(q.y11);
        ownRowPtr(pu, su, j)[i] = uint8_t(q.u);
        ownRowPtr(pv, sv, j)[i] = uint8_t(q.v);
    }
};

template <bool kCrFirst = false>
struct Out420Pairs {
    uint8_t* py;
    int64_t sy;
    uint8_t* pc;
    int64_t sc;
    void store(int64_t j, int64_t i, const Quad& q) const
    {
        uint8_t* y0 = ownRowPtr(py, sy, 2 * j) + 2 * i;
        uint8_t* y1 = ownRowPtr(py, sy, 2 * j + 1) + 2 * i;
        y0[0] = uint8_t(q.y00);
        y0[1] = uint8_t(q.y01);
        y1[0] = uint8_t(q.y10);
        y1[1] = uint8_t(q.y11);
        uint8_t* c = ownRowPtr(pc, sc, j) + 2 * i;
        c[kCrFirst ? 1 : 0] = uint8_t(q.u);
        c[kCrFirst ? 0 : 1] = uint8_t(q.v);
    }
};

// Whole 2x2 blocks of the region: blocks [0, bulkBlocks) of each row pair by
// `bulk`, the rest by `tail`. A last odd column or row is neither read nor
// written.
template <class S, class D, class Bulk, class Tail>
void ownccConvertBlocks(const S& src, const D& dst, Roi64 roi, int64_t bulkBlocks, const Bulk& bulk, const Tail& tail)
{
    const int64_t blocks = roi.width / 2;
    for (int64_t j = 0; j < roi.height / 2; ++j) {
        const auto s0 = src.row(2 * j);
        const auto s1 = src.row(2 * j + 1);
        auto run = [&](int64_t from, int64_t to, const auto& form) {
            for (int64_t i = from; i < to; ++i) {
                const int64_t x = 2 * i;
                dst.store(j, i,
                          form(s0.template load<int32_t>(x), s0.template load<int32_t>(x + 1),
                               s1.template load<int32_t>(x), s1.template load<int32_t>(x + 1)));
            }
        };
        const int64_t nb = std::max<int64_t>(0, std::min(bulkBlocks, blocks));
        run(0, nb, bulk);
        run(nb, blocks, tail);
    }
}

} // namespace cc
