// The colour conversion engine: an image is walked row by row, and every
// pixel of a row goes through one of two pixel forms chosen by its position
// (the vector bulk of the row and its remainder compute the same matrix with
// different fixed-point rounding, and which pixel gets which is part of each
// conversion's result). Layouts say where the three channels of a pixel live
// and what happens to a fourth one; forms say how three values become three.
#pragma once

#include "image/frame/roi.h"

#include <algorithm>
#include <cstdint>

namespace cc {

// Elements are read and written with ownLd and ownSt: byte steps are taken
// as given, so rows of wider elements may start between element boundaries.

// One pixel on its way through a form: three channel values and the
// source's fourth element (alpha), where it has one.
template <class V>
struct Px {
    V c0, c1, c2, a;
};

// What a four-element destination's fourth element receives.
enum class Alpha {
    Keep,  // left as it was
    Zero,  // written as 0
    Value, // the caller's constant
    Src,   // the source pixel's fourth element
};

inline int32_t ownSat8(int32_t v)
{
    return std::clamp(v, 0, 255);
}

// floor(a * c / 65536): the high half of a 16x16-bit product.
inline int32_t ownHiS(int32_t a, int32_t c)
{
    return (a * c) >> 16;
}

inline int32_t ownHiU(uint32_t a, uint32_t c)
{
    return int32_t((a * c) >> 16);
}

// ---- sources ----------------------------------------------------------------

// Interleaved pixels of kCh elements; the three channels are read at element
// positions I0, I1, I2 (so one layout serves RGB and BGR orders), and element
// 3 of a four-element pixel is carried as alpha. A one-element source gives
// its value to all three channels.
template <class T, int kCh, int I0 = 0, int I1 = 1, int I2 = 2>
struct Packed {
    const T* p;
    int64_t step;

    struct Row {
        const T* r;
        template <class V>
        Px<V> load(int64_t x) const
        {
            const T* q = r + x * kCh;
            if constexpr (kCh == 1)
                return {V(ownLd<T>(q)), V(ownLd<T>(q)), V(ownLd<T>(q)), V(0)};
            else if constexpr (kCh == 4)
                return {V(ownLd<T>(q + I0)), V(ownLd<T>(q + I1)), V(ownLd<T>(q + I2)), V(ownLd<T>(q + 3))};
            else
                return {V(ownLd<T>(q + I0)), V(ownLd<T>(q + I1)), V(ownLd<T>(q + I2)), V(0)};
        }
    };
    Row row(int64_t y) const { return {ownRowPtr(p, step, y)}; }
};

// Three planes with one step, channel k in plane k.
template <class T>
struct Planar {
    const T* p0;
    const T* p1;
    const T* p2;
    int64_t step;

    struct Row {
        const T* r0;
        const T* r1;
        const T* r2;
        template <class V>
        Px<V> load(int64_t x) const
        {
            return {V(ownLd<T>(r0 + x)), V(ownLd<T>(r1 + x)), V(ownLd<T>(r2 + x)), V(0)};
        }
    };
    Row row(int64_t y) const { return {ownRowPtr(p0, step, y), ownRowPtr(p1, step, y), ownRowPtr(p2, step, y)}; }
};

// ---- destinations -----------------------------------------------------------

// Interleaved pixels of kCh elements: one channel (C1), three, or four with
// the fourth element handled by kBulkA in the bulk of a row and kTailA in its
// remainder.
template <class T, int kCh, int I0 = 0, int I1 = 1, int I2 = 2, Alpha kBulkA = Alpha::Keep, Alpha kTailA = kBulkA>
struct PackedOut {
    T* p;
    int64_t step;
    T alpha = T(0);

    struct Row {
        T* r;
        T alpha;
        template <bool kBulk, class V>
        void store(int64_t x, const Px<V>& o, const Px<V>& in) const
        {
            T* q = r + x * kCh;
            if constexpr (kCh == 1) {
                ownSt<T>(q, T(o.c0));
            } else {
                // All channels are computed before the first store, so a
                // pixel converted in place reads its source first.
                const T a0 = T(o.c0), a1 = T(o.c1), a2 = T(o.c2);
                ownSt<T>(q + I0, a0);
                ownSt<T>(q + I1, a1);
                ownSt<T>(q + I2, a2);
                if constexpr (kCh == 4) {
                    constexpr Alpha A = kBulk ? kBulkA : kTailA;
                    if constexpr (A == Alpha::Zero)
                        ownSt<T>(q + 3, T(0));
                    else if constexpr (A == Alpha::Value)
                        ownSt<T>(q + 3, alpha);
                    else if constexpr (A == Alpha::Src)
                        ownSt<T>(q + 3, T(in.a));
                }
            }
        }
    };
    Row row(int64_t y) const { return {ownRowPtr(p, step, y), alpha}; }
};

// Three planes with one step, or four where the fourth receives the source's
// alpha.
template <class T, int kPlanes = 3>
struct PlanarOut {
    T* p0;
    T* p1;
    T* p2;
    T* p3;
    int64_t step;

    struct Row {
        T* r0;
        T* r1;
        T* r2;
        T* r3;
        template <bool, class V>
        void store(int64_t x, const Px<V>& o, const Px<V>& in) const
        {
            ownSt<T>(r0 + x, T(o.c0));
            ownSt<T>(r1 + x, T(o.c1));
            ownSt<T>(r2 + x, T(o.c2));
            if constexpr (kPlanes == 4)
                ownSt<T>(r3 + x, T(in.a));
        }
    };
    Row row(int64_t y) const
    {
        return {ownRowPtr(p0, step, y), ownRowPtr(p1, step, y), ownRowPtr(p2, step, y),
                kPlanes == 4 ? ownRowPtr(p3, step, y) : nullptr};
    }
};

// Subsampled YUV sources: luma per pixel, chroma per pair of pixels and,
// with kRows = 2, per pair of rows; every plane has its own step. Chroma is
// sited on the pair and used unchanged for both its pixels.
template <int kRows>
struct SubPlanar {
    static constexpr bool kChunked = true;
    const uint8_t* p0;
    const uint8_t* p1;
    const uint8_t* p2;
    int64_t s0, s1, s2;

    struct Row {
        const uint8_t* r0;
        const uint8_t* r1;
        const uint8_t* r2;
        template <class V>
        Px<V> load(int64_t x) const
        {
            return {V(r0[x]), V(r1[x >> 1]), V(r2[x >> 1]), V(0)};
        }
    };
    Row row(int64_t y) const
    {
        return {ownRowPtr(p0, s0, y), ownRowPtr(p1, s1, y / kRows), ownRowPtr(p2, s2, y / kRows)};
    }
};

// Interleaved 4:2:2 rows: four bytes a pixel pair, kY0, kCb, kY1, kCr the
// byte positions of its samples (U and V in the place of Cb and Cr). The
// last pixel of an odd width has only its luma and the chroma byte of the
// pair's first two bytes: the other chroma comes from the pair before it
// (or, with kOwnByte, and always for a row of one pixel, its own byte
// serves as both).
template <int kY0, int kCb, int kY1, int kCr, bool kOwnByte = false>
struct In422 {
    static constexpr bool kChunked = true;
    const uint8_t* p;
    int64_t step;
    int64_t width;

    static constexpr bool kOwnIsCb = kCb < 2;
    struct Row {
        const uint8_t* r;
        int64_t odd; // the pixel without a second chroma byte, or -1
        template <class V>
        Px<V> load(int64_t x) const
        {
            const uint8_t* q = r + 4 * (x >> 1);
            if (x != odd)
                return {V(q[(x & 1) ? kY1 : kY0]), V(q[kCb]), V(q[kCr]), V(0)};
            const uint8_t own = q[kOwnIsCb ? kCb : kCr];
            const uint8_t other = (kOwnByte || x == 0) ? own : q[(kOwnIsCb ? kCr : kCb) - 4];
            return {V(q[kY0]), V(kOwnIsCb ? own : other), V(kOwnIsCb ? other : own), V(0)};
        }
    };
    Row row(int64_t y) const { return {ownRowPtr(p, step, y), (width & 1) ? width - 1 : -1}; }
};
using Packed422 = In422<0, 1, 2, 3>;

// 4:2:0 with one chroma plane of pairs (Cb first, or Cr first).
template <bool kCrFirst>
struct In420Pairs {
    static constexpr bool kChunked = true;
    const uint8_t* py;
    int64_t sy;
    const uint8_t* pc;
    int64_t sc;

    struct Row {
        const uint8_t* ry;
        const uint8_t* rc;
        template <class V>
        Px<V> load(int64_t x) const
        {
            const uint8_t* c = rc + 2 * (x >> 1);
            return {V(ry[x]), V(c[kCrFirst ? 1 : 0]), V(c[kCrFirst ? 0 : 1]), V(0)};
        }
    };
    Row row(int64_t y) const { return {ownRowPtr(py, sy, y), ownRowPtr(pc, sc, y >> 1)}; }
};

// 4:1:1 planes: chroma sample x / 4, the pixels past the last whole group
// taking the last group's sample.
struct In411 {
    static constexpr bool kChunked = true;
    const uint8_t* p0;
    const uint8_t* p1;
    const uint8_t* p2;
    int64_t s0, s1, s2;
    int64_t groups;

    struct Row {
        const uint8_t* r0;
        const uint8_t* r1;
        const uint8_t* r2;
        int64_t last;
        template <class V>
        Px<V> load(int64_t x) const
        {
            const int64_t k = std::min(x >> 2, last);
            return {V(r0[x]), V(r1[k]), V(r2[k]), V(0)};
        }
    };
    Row row(int64_t y) const
    {
        return {ownRowPtr(p0, s0, y), ownRowPtr(p1, s1, y), ownRowPtr(p2, s2, y), groups - 1};
    }
};

// 4:2:0 planes whose chroma is interpolated across each row: an even pixel
// 2j takes sample j, an odd one the mean of samples j and j + 1 rounded half
// up, the odd pixel of the last pair sample j again.
struct In420Mean {
    static constexpr bool kChunked = true;
    const uint8_t* p0;
    const uint8_t* p1;
    const uint8_t* p2;
    int64_t s0, s1, s2;
    int64_t pairs;

    struct Row {
        const uint8_t* r0;
        const uint8_t* r1;
        const uint8_t* r2;
        int64_t last;
        static int32_t at(const uint8_t* c, int64_t x, int64_t last)
        {
            const int64_t j = x >> 1;
            return ((x & 1) && j < last) ? (c[j] + c[j + 1] + 1) >> 1 : c[j];
        }
        template <class V>
        Px<V> load(int64_t x) const
        {
            return {V(r0[x]), V(at(r1, x, last)), V(at(r2, x, last)), V(0)};
        }
    };
    Row row(int64_t y) const
    {
        return {ownRowPtr(p0, s0, y), ownRowPtr(p1, s1, y >> 1), ownRowPtr(p2, s2, y >> 1), pairs - 1};
    }
};

// ---- the walk ---------------------------------------------------------------

// Where the forms of one row change: pixels [0, bulkEnd) take the bulk form,
// [bulkEnd, lastStart) the tail form, [lastStart, width) the last form.
struct RowSplit {
    int64_t bulkEnd;
    int64_t lastStart;
};

// Pixels [from, to) of one row through `form`, in chunks: the channels of a
// chunk are gathered into arrays, the form runs over the arrays (a plain
// loop the compiler vectorises) and the results are scattered back. A chunk
// is read whole before it is written, and every pixel writes only its own
// elements, so a conversion in place reads each pixel before it changes.
template <bool kBulk, bool kChunked, class V, class Row, class DRow, class Form>
inline void ownccRun(const Row& s, const DRow& d, int64_t from, int64_t to, const Form& form)
{
    // Full-resolution layouts vectorise as one plain loop; the subsampled
    // sources (chroma by halves, odd last pixels) go through the arrays.
    if constexpr (!kChunked) {
        for (int64_t x = from; x < to; ++x) {
            const Px<V> in = s.template load<V>(x);
            d.template store<kBulk>(x, form(in), in);
        }
        return;
    }
    constexpr int64_t kChunk = 64;
    alignas(32) V i0[kChunk], i1[kChunk], i2[kChunk], ia[kChunk];
    alignas(32) V o0[kChunk], o1[kChunk], o2[kChunk];
    for (int64_t x0 = from; x0 < to; x0 += kChunk) {
        const int64_t n = std::min(kChunk, to - x0);
        for (int64_t i = 0; i < n; ++i) {
            const Px<V> p = s.template load<V>(x0 + i);
            i0[i] = p.c0;
            i1[i] = p.c1;
            i2[i] = p.c2;
            ia[i] = p.a;
        }
        for (int64_t i = 0; i < n; ++i) {
            const Px<V> o = form(Px<V>{i0[i], i1[i], i2[i], ia[i]});
            o0[i] = o.c0;
            o1[i] = o.c1;
            o2[i] = o.c2;
        }
        for (int64_t i = 0; i < n; ++i)
            d.template store<kBulk>(x0 + i, Px<V>{o0[i], o1[i], o2[i], V(0)}, Px<V>{V(0), V(0), V(0), ia[i]});
    }
}

template <class S>
constexpr bool ownChunked()
{
    if constexpr (requires { S::kChunked; })
        return S::kChunked;
    else
        return false;
}

template <class S, class D, class SplitOf, class Bulk, class Tail, class Last>
void ownccConvertSplit(const S& src, const D& dst, Roi64 roi, SplitOf splitOf, const Bulk& bulk, const Tail& tail,
                       const Last& last)
{
    using V = typename Bulk::V;
    const int64_t w = roi.width;
    for (int64_t y = 0; y < roi.height; ++y) {
        const auto s = src.row(y);
        const auto d = dst.row(y);
        // The split never reaches past the row.
        const RowSplit sp = splitOf(y);
        const int64_t bulkEnd = std::max<int64_t>(0, std::min(sp.bulkEnd, w));
        const int64_t lastStart = std::max(bulkEnd, std::min(sp.lastStart, w));
        constexpr bool kChunked = ownChunked<S>();
        ownccRun<true, kChunked, V>(s, d, 0, bulkEnd, bulk);
        ownccRun<false, kChunked, V>(s, d, bulkEnd, lastStart, tail);
        ownccRun<false, kChunked, V>(s, d, lastStart, w, last);
    }
}

// Converts every row of the region: in each row the first
// block * floor(width / block) pixels go through `bulk`, the rest through
// `tail`. Both forms take and give Px<typename Form::V>.
template <class S, class D, class Bulk, class Tail>
void ownccConvert(const S& src, const D& dst, Roi64 roi, int64_t block, const Bulk& bulk, const Tail& tail)
{
    const RowSplit sp{roi.width - roi.width % block, roi.width};
    ownccConvertSplit(src, dst, roi, [sp](int64_t) { return sp; }, bulk, tail, tail);
}

// Every pixel through one form.
template <class S, class D, class Form>
void ownccConvert(const S& src, const D& dst, Roi64 roi, const Form& form)
{
    ownccConvert(src, dst, roi, 1, form, form);
}

} // namespace cc
