// The large-order kernels (single precision orders 19 to 27, double 18 to
// 26), written once over the vector type, the direction and the layout:
//
// 1. Bit reversal by square tiles (64 x 64 single, 32 x 32 double): the tile
//    table moves the middle index bits, the in-tile swap list reverses and
//    exchanges the top and bottom ones. Out of place the tiles are copied
//    from the source; from order 23 on the source is copied first and
//    permuted in place.
// 2. The level's rows (2^c of them, contiguous) are transformed one by one
//    by the row kernel of the big layout (its first pass reads the
//    bit-reversed row), and scaled right after when the plan asks; rows of
//    order 19 (18) and more are split once more (order 27, 26 only).
// 3. The last c stages run on bands of columns gathered from all rows into
//    the work buffer, with the level's column table, and the bands go back
//    (interleaved again at level 0 of an interleaved transform).
#pragma once

#include "zylsignal.h"

#include "transform/kernel/pow2.h"
#include "transform/pow2/tables.h"

#include <cstring>

namespace zylfft {

template <class T>
struct LargeShape;
template <>
struct LargeShape<float> {
    static constexpr int tileBits = 6, band = 64, group = 8, rowFirst = 16, recurse = kFftLargeRecurse32;
    static constexpr int copyFirst = 23;
    static constexpr int64_t block = 2048;
    static int rowBits(int k) { return ownsFftLargeRowBits32(k); }
    static PassList rowPasses(int d) { return passesBig32(d); }
    static void scale(float s, float* p, int64_t n) { zylsMulC_32f_I(s, p, int32_t(n)); }
};
template <>
struct LargeShape<double> {
    static constexpr int tileBits = 5, band = 32, group = 4, rowFirst = 4, recurse = kFftLargeRecurse64;
    static constexpr int copyFirst = 23;
    static constexpr int64_t block = 1024;
    static int rowBits(int k) { return ownsFftLargeRowBits64(k); }
    static PassList rowPasses(int a) { return passesBig64(a); }
    static void scale(double s, double* p, int64_t n) { zylsMulC_64f_I(s, p, int32_t(n)); }
};

// ---- tiles --------------------------------------------------------------------------------

// Elements as raw bytes of their size: 8 (a 32fc value or a double), 4 (a
// float) or 16 (a 64fc value).
template <int Bytes>
struct Raw {
    unsigned char b[Bytes];
};

template <class E, int TS>
void tileGather(const E* src, E* tile, int64_t stride)
{
    for (int r = 0; r < TS; ++r)
        std::memcpy(tile + r * TS, src + r * stride, sizeof(E) * TS);
}

template <class E, int TS>
void tileScatter(E* dst, const E* tile, int64_t stride)
{
    for (int r = 0; r < TS; ++r)
        std::memcpy(dst + r * stride, tile + r * TS, sizeof(E) * TS);
}

// The in-tile permutation of a gathered tile of count = 2^k elements: the
// element at index v moves to rev_k(v). The list holds, for pairs of 2 x 2
// groups (elements e, e+1, H+e, H+e+1 for an entry 2e, H = count/2), the
// two entries; a group pair is exchanged with each group transposed. After
// the terminating 0, group 0 and the self-paired groups are transposed.
template <class E>
void tileSwap(E* t, int64_t count, const int32_t* list)
{
    if (count < 4)
        return;
    const int64_t h = count / 2;
    int i = 0;
    for (; list[i] > 0; i += 2) {
        const int64_t a = list[i] / 2, b = list[i + 1] / 2;
        E x0 = t[a], x1 = t[a + 1], x2 = t[h + a], x3 = t[h + a + 1];
        E y0 = t[b], y1 = t[b + 1], y2 = t[h + b], y3 = t[h + b + 1];
        t[a] = y0, t[a + 1] = y2, t[h + a] = y1, t[h + a + 1] = y3;
        t[b] = x0, t[b + 1] = x2, t[h + b] = x1, t[h + b + 1] = x3;
    }
    ++i;
    auto transposeGroup = [&](int64_t e) {
        E x = t[e + 1];
        t[e + 1] = t[h + e];
        t[h + e] = x;
    };
    transposeGroup(0);
    for (; list[i] > 0; ++i)
        transposeGroup(list[i] / 2);
}

// Bit reversal of n elements in place, through two tiles of work.
template <class E, int TB>
void bitRevTilesInPlace(E* data, int64_t n, const int32_t* tiles, E* work)
{
    constexpr int TS = 1 << TB;
    const int64_t count = n >> (2 * TB), stride = n >> TB;
    const int32_t* list = tiles + count;
    E* a = work;
    E* b = work + TS * TS;
    for (int64_t q = 0; q < count; ++q) {
        const int64_t mine = TS * q, partner = tiles[q];
        if (mine < partner) {
            tileGather<E, TS>(data + mine, a, stride);
            tileSwap(a, TS * TS, list);
            tileGather<E, TS>(data + partner, b, stride);
            tileSwap(b, TS * TS, list);
            tileScatter<E, TS>(data + partner, a, stride);
            tileScatter<E, TS>(data + mine, b, stride);
        } else if (mine == partner) {
            tileGather<E, TS>(data + mine, a, stride);
            tileSwap(a, TS * TS, list);
            tileScatter<E, TS>(data + mine, a, stride);
        }
    }
}

// Bit reversal of n elements from src into dst (different arrays). Orders
// from copyFirst on copy the source in pieces of 64 MiB first and permute in
// place, so that only one pass strides through the whole array.
template <class E, int TB>
void bitRevTiles(const E* src, E* dst, int64_t n, int order, int copyFirst, const int32_t* tiles, E* work)
{
    constexpr int TS = 1 << TB;
    if (src == dst) {
        bitRevTilesInPlace<E, TB>(dst, n, tiles, work);
        return;
    }
    if (order >= copyFirst) {
        const int64_t piece = (int64_t(64) << 20) / int64_t(sizeof(E));
        for (int64_t i = 0; i < n; i += piece) {
            const int64_t m = n - i < piece ? n - i : piece;
            zylsCopy_8u(reinterpret_cast<const uint8_t*>(src + i), reinterpret_cast<uint8_t*>(dst + i),
                        int32_t(m * int64_t(sizeof(E))));
        }
        bitRevTilesInPlace<E, TB>(dst, n, tiles, work);
        return;
    }
    const int64_t count = n >> (2 * TB), stride = n >> TB;
    const int32_t* list = tiles + count;
    for (int64_t q = 0; q < count; ++q) {
        tileGather<E, TS>(src + tiles[q], work, stride);
        tileSwap(work, TS * TS, list);
        tileScatter<E, TS>(dst + TS * q, work, stride);
    }
}

// ---- column passes ------------------------------------------------------------------------

// The last c stages of a level of 2^c rows on one gathered band (rows of bw
// values one after the other in the working layout), reading the band's
// stretch of the column table; returns where the next band's begins.
template <class V, int Dir, int G>
const typename V::Elem* columnPasses(typename V::Elem* band, int c, int bw, const typename V::Elem* tw)
{
    BlockIO<V> io{band};
    int64_t span = bw, count = int64_t(1) << c;
    for (int i = 0; i < c;) {
        const int R = (c - i == 2 || c - i == 4 || c - i == 6) ? 4 : 8;
        const int bits = R == 8 ? 3 : 2;
        count /= R;
        if (i + bits == c) {
            compactPass4<V, Dir, G>(band, io, span, tw);
            tw += 2 * span;
        } else {
            radixPassRt<V, Dir, G>(R, band, io, span, count, tw);
            tw += 2 * span * (R - 1);
        }
        span *= R;
        i += bits;
    }
    return tw;
}

// ---- the levels -----------------------------------------------------------------------------

// Interleaved data: the rows are transformed in place into the working
// layout; the bands go back in the working layout below level 0 and as
// interleaved values at level 0.
template <class V, int Dir>
void largePassesInterleaved(const DftPlanPow2* plan, typename V::Elem* data, int k, int level,
                            typename V::Elem* work)
{
    using T = typename V::Elem;
    using S = LargeShape<T>;
    constexpr int W = V::W;
    const int c = S::rowBits(k), d = k - c;
    const int64_t len = int64_t(1) << d, rows = int64_t(1) << c;
    const bool scaled = Dir < 0 ? plan->fwdScaled : plan->invScaled;
    if (d >= S::recurse && level == 0) { // one more level at most (orders 27, 26)
        for (int64_t r = 0; r < rows; ++r)
            largePassesInterleaved<V, Dir>(plan, data + 2 * r * len, d, level + 1, work);
    } else {
        const PassList pl = S::rowPasses(d);
        const T* tw = static_cast<const T*>(plan->twiddle);
        for (int64_t r = 0; r < rows; ++r) {
            T* row = data + 2 * r * len;
            fftRow<V, S::rowFirst, Dir>(InterleavedIO<V>{row}, row, BlockIO<V>{row}, len, pl, tw, S::block);
            if (scaled)
                S::scale(sizeof(T) == 4 ? T(plan->scale32) : T(plan->scale64), row, 2 * len);
        }
    }
    const T* tw = static_cast<const T*>(plan->column[level]);
    for (int64_t w0 = 0; w0 < len; w0 += S::band) {
        for (int64_t r = 0; r < rows; ++r)
            std::memcpy(work + 2 * r * S::band, data + 2 * (r * len + w0), sizeof(T) * 2 * S::band);
        tw = columnPasses<V, Dir, S::group>(work, c, S::band, tw);
        if (level == 0) {
            for (int64_t r = 0; r < rows; ++r)
                for (int v = 0; v < S::band; v += W) {
                    const T* p = work + 2 * (r * S::band + v);
                    V::storeSplit(data + 2 * (r * len + w0 + v), V::load(p), V::load(p + W));
                }
        } else {
            for (int64_t r = 0; r < rows; ++r)
                std::memcpy(data + 2 * (r * len + w0), work + 2 * r * S::band, sizeof(T) * 2 * S::band);
        }
    }
}

// Split arrays: each row runs through the work buffer back into the arrays;
// the bands are gathered from and scattered to the arrays.
template <class V, int Dir>
void largePassesSplit(const DftPlanPow2* plan, typename V::Elem* re, typename V::Elem* im, int k, int level,
                      typename V::Elem* work)
{
    using T = typename V::Elem;
    using S = LargeShape<T>;
    constexpr int W = V::W;
    const int c = S::rowBits(k), d = k - c;
    const int64_t len = int64_t(1) << d, rows = int64_t(1) << c;
    const bool scaled = Dir < 0 ? plan->fwdScaled : plan->invScaled;
    if (d >= S::recurse && level == 0) { // one more level at most (orders 27, 26)
        for (int64_t r = 0; r < rows; ++r)
            largePassesSplit<V, Dir>(plan, re + r * len, im + r * len, d, level + 1, work);
    } else {
        const PassList pl = S::rowPasses(d);
        const T* tw = static_cast<const T*>(plan->twiddle);
        const T s = sizeof(T) == 4 ? T(plan->scale32) : T(plan->scale64);
        for (int64_t r = 0; r < rows; ++r) {
            SplitIO<V> io{re + r * len, im + r * len};
            fftRow<V, S::rowFirst, Dir>(io, work, io, len, pl, tw, S::block);
            if (scaled) {
                S::scale(s, re + r * len, len);
                S::scale(s, im + r * len, len);
            }
        }
    }
    const T* tw = static_cast<const T*>(plan->column[level]);
    for (int64_t w0 = 0; w0 < len; w0 += S::band) {
        for (int64_t r = 0; r < rows; ++r)
            for (int v = 0; v < S::band; v += W) {
                T* p = work + 2 * (r * S::band + v);
                V::store(p, V::load(re + r * len + w0 + v));
                V::store(p + W, V::load(im + r * len + w0 + v));
            }
        tw = columnPasses<V, Dir, S::group>(work, c, S::band, tw);
        for (int64_t r = 0; r < rows; ++r)
            for (int v = 0; v < S::band; v += W) {
                const T* p = work + 2 * (r * S::band + v);
                V::store(re + r * len + w0 + v, V::load(p));
                V::store(im + r * len + w0 + v, V::load(p + W));
            }
    }
}

template <class V, int Dir>
void fftLargeInterleaved(const DftPlanPow2* plan, const typename V::Elem* src, typename V::Elem* dst, int order,
                         typename V::Elem* work)
{
    using T = typename V::Elem;
    using S = LargeShape<T>;
    using E = Raw<2 * sizeof(T)>;
    const int64_t n = int64_t(1) << order;
    bitRevTiles<E, S::tileBits>(reinterpret_cast<const E*>(src), reinterpret_cast<E*>(dst), n, order, S::copyFirst,
                                plan->bitrev, reinterpret_cast<E*>(work));
    largePassesInterleaved<V, Dir>(plan, dst, order, 0, work);
}

template <class V, int Dir>
void fftLargeSplit(const DftPlanPow2* plan, const typename V::Elem* sre, const typename V::Elem* sim,
                   typename V::Elem* dre, typename V::Elem* dim, int order, typename V::Elem* work)
{
    using T = typename V::Elem;
    using S = LargeShape<T>;
    using E = Raw<sizeof(T)>;
    const int64_t n = int64_t(1) << order;
    E* w = reinterpret_cast<E*>(work);
    bitRevTiles<E, S::tileBits>(reinterpret_cast<const E*>(sre), reinterpret_cast<E*>(dre), n, order, S::copyFirst,
                                plan->bitrev, w);
    bitRevTiles<E, S::tileBits>(reinterpret_cast<const E*>(sim), reinterpret_cast<E*>(dim), n, order, S::copyFirst,
                                plan->bitrev, w);
    largePassesSplit<V, Dir>(plan, dre, dim, order, 0, work);
}

} // namespace zylfft
