// The power-of-two kernels above the codelets, written once over the vector
// type, the direction and the data layout:
//
// - fftGathered: a first pass with the bit reversal, then the radix passes of
//   a pass list in the working layout, then a last pass into the
//   destination. The mid-order kernels (pass lists of the mid twiddle
//   layout) and the big-order kernels (big layout) are this one routine;
//   passes whose groups fit a cache block run block by block first.
// - fftRow: the same on a row whose values are already bit-reversed, the
//   block transforms of the large orders.
// - fftLarge: the large orders, a tiled bit reversal, the row transforms and
//   the column passes over bands of columns gathered into the work buffer.
//
// The pass lists are data: passesMid and passesBig derive them from the
// order by the rules of the twiddle layouts the plan builds
// (transform/pow2/tables.cpp), so kernel and table always agree.
#pragma once

#include "transform/kernel/pass.h"

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

namespace zylfft {

// Built on every call, so the arrays are left uninitialised beyond count.
struct PassList {
    int count = 0;
    int radix[16];
    int64_t span[16];
    int64_t offset[16]; // of the pass's twiddles in the table, in elements
};

// The radices after a first pass that leaves sub-transforms of span s0:
// radix 4 throughout, with one radix-2 pass first when an odd number of
// bits is left. (The layouts were laid out for radix-8 passes, which need
// sixteen complex vectors at once: on a 256-bit register file of sixteen
// registers radix 4 does more work per pass over memory; the layouts'
// slots and sizes do not depend on the radices.)
constexpr PassList passes42(int64_t n, int64_t s0, bool slotPerPosition, int64_t first, int64_t header)
{
    PassList p;
    if (std::is_constant_evaluated()) // a constant list must be whole
        for (int i = 0; i < 16; ++i)
            p.radix[i] = 0, p.span[i] = 0, p.offset[i] = 0;
    int bits = 0;
    while ((s0 << bits) < n)
        ++bits;
    int64_t s = s0, off = header;
    auto add = [&](int r) {
        p.radix[p.count] = r;
        p.span[p.count] = s;
        p.offset[p.count] = slotPerPosition ? 2 * (s - first) : off;
        ++p.count;
        off += 2 * s * (r - 1);
        s *= r;
    };
    if (bits & 1)
        add(2);
    for (int b = bits & 1; b < bits; b += 2)
        add(4);
    return p;
}

// The mid layout: the pass of span s starts at element 2 (s - first) of the
// table, the layout reserving a slot per position (first pass: span 16
// single, 8 double).
inline PassList passesMid(int64_t n, int64_t s0, int64_t first)
{
    return passes42(n, s0, true, first, 0);
}

// The big layout of single precision: after the first pass (radix 16 here,
// the radix-4 first pass and the span-4 pass of the layout's header joined)
// the passes follow each other in the table after its 24-element header.
inline PassList passesBig32(int order)
{
    return passes42(int64_t(1) << order, 16, false, 0, 24);
}

// The big layout of double precision: after a radix-4 first pass the table
// starts with the span-4 pass.
inline PassList passesBig64(int order)
{
    return passes42(int64_t(1) << order, 4, false, 0, 0);
}

// How many leading passes of a list (the last excluded) have groups that
// fit a block of blockLen values.
inline int passesInBlock(const PassList& pl, int64_t n, int64_t blockLen)
{
    int k = 0;
    if (blockLen < n)
        while (k < pl.count - 1 && pl.radix[k] * pl.span[k] <= blockLen)
            ++k;
    return k;
}

// Legs at least this many bytes apart: the pass runs group by group.
constexpr int64_t kGroupByGroupBytes = 2048;

// Passes [from, to) of a list over len values at w. A pass visits its
// groups position by position; where the legs lie kGroupByGroupBytes or
// more apart, the legs of all groups at one position fall into a few
// first-level cache sets and none of them streams, so such a pass (of more
// than one group) runs one group at a time instead, each a sweep along its
// R legs. The butterflies, and so the results, are the same.
template <class V, int Dir, int G>
void runPassRange(typename V::Elem* w, int64_t len, const PassList& pl, int from, int to,
                  const typename V::Elem* tw)
{
    using T = typename V::Elem;
    for (int k = from; k < to; ++k) {
        const int r = pl.radix[k];
        const int64_t span = pl.span[k], count = len / (r * span), group = 2 * r * span;
        if (count > 1 && span * 2 * int64_t(sizeof(T)) >= kGroupByGroupBytes)
            for (int64_t g = 0; g < count; ++g)
                radixPassRt<V, Dir, G>(r, w + g * group, BlockIO<V>{w + g * group}, span, 1, tw + pl.offset[k]);
        else
            radixPassRt<V, Dir, G>(r, w, BlockIO<V>{w}, span, count, tw + pl.offset[k]);
    }
}

// The passes of a list but the last, in place on the working array w of n
// values; those whose groups fit in a block of blockLen values run block by
// block (each block through all of them) before the others sweep the array.
template <class V, int Dir, int G>
void runPasses(typename V::Elem* w, int64_t n, const PassList& pl, const typename V::Elem* tw, int64_t blockLen)
{
    const int inBlock = passesInBlock(pl, n, blockLen);
    if (inBlock > 0)
        for (int64_t b = 0; b < n; b += blockLen)
            runPassRange<V, Dir, G>(w + 2 * b, blockLen, pl, 0, inBlock, tw);
    runPassRange<V, Dir, G>(w, n, pl, inBlock, pl.count - 1, tw);
}

// A whole transform of n values from in to out through the working array
// tmp, which is neither. When every region of the first pass (n/W values)
// holds whole blocks, the first pass runs in slices that fill one block of
// every region, and the in-block passes follow each slice while its blocks
// are still in cache.
template <class V, int R1, int Dir, int G, class In, class Out>
void fftGathered(In in, typename V::Elem* tmp, Out out, int64_t n, const PassList& pl, const typename V::Elem* tw,
                 const int32_t* bitrev, int64_t blockLen)
{
    constexpr int W = V::W;
    const int64_t groups = n / (R1 * W), region = n / W;
    const int inBlock = passesInBlock(pl, n, blockLen);
    auto first = [&](int64_t i0, int64_t i1) { firstPassGather<V, R1, Dir>(in, tmp, bitrev, n, i0, i1); };
    if (inBlock > 0 && region >= blockLen) {
        const int64_t step = blockLen / R1;
        for (int64_t i0 = 0; i0 < groups; i0 += step) {
            first(i0, i0 + step);
            for (int e = 0; e < W; ++e)
                runPassRange<V, Dir, G>(tmp + 2 * (e * region + R1 * i0), blockLen, pl, 0, inBlock, tw);
        }
        // Then the passes whose groups fit a block of the second-level cache
        // (256 KiB), block by block.
        const int64_t big = 16 * blockLen;
        const int inBig = passesInBlock(pl, n, big);
        if (inBig > inBlock)
            for (int64_t b = 0; b < n; b += big)
                runPassRange<V, Dir, G>(tmp + 2 * b, big, pl, inBlock, inBig, tw);
        runPassRange<V, Dir, G>(tmp, n, pl, inBig > inBlock ? inBig : inBlock, pl.count - 1, tw);
    } else {
        first(0, groups);
        runPasses<V, Dir, G>(tmp, n, pl, tw, blockLen);
    }
    const int l = pl.count - 1;
    radixPassRt<V, Dir, G>(pl.radix[l], tmp, out, pl.span[l], 1, tw + pl.offset[l]);
}

// fftGathered for an order whose n values fit one block (no pass runs by
// blocks or group by group there), the pass list passes42(n, S0, true,
// First, 0) of the mid layout: the same passes in the same order, every
// span, count and table offset a constant, and no set-up at run time (a
// tenth of the time of the smallest orders).
// Lanes: the order of the positions in each block of W values of the
// working array (tw laid out in it, Out storing from it).
template <class V, int R1, int Dir, int G, int Order, int S0, int First, class Lanes = NaturalLanes, class In,
          class Out>
void fftGatheredFixed(In in, typename V::Elem* tmp, Out out, const typename V::Elem* tw, const int32_t* bitrev)
{
    constexpr int64_t n = int64_t(1) << Order;
    constexpr PassList pl = passes42(n, S0, true, First, 0);
    static_assert(pl.count >= 1);
    firstPassGatherInline<V, R1, Dir, In, Lanes>(in, tmp, bitrev, n, 0, n / (R1 * V::W));
    [&]<int... K>(std::integer_sequence<int, K...>) {
        (radixPassInline<V, pl.radix[K], Dir, G>(tmp, BlockIO<V>{tmp}, pl.span[K],
                                                  n / (pl.radix[K] * pl.span[K]), tw + pl.offset[K]),
         ...);
    }(std::make_integer_sequence<int, pl.count - 1>{});
    constexpr int l = pl.count - 1;
    radixPassInline<V, pl.radix[l], Dir, G>(tmp, out, pl.span[l], 1, tw + pl.offset[l]);
}

// cos(2 pi m/1024) and -sin(2 pi m/1024) as the plan tables of orders up
// to 10 hold them (transform/pow2/tables.cpp): single precision puts a
// quadrant boundary into the upper quadrant, double precision into the
// lower one.
template <class T>
constexpr void planRoot1024(int64_t m, T& c, T& t)
{
    if constexpr (sizeof(T) == 4)
        root1024<T>(m, c, t);
    else {
        const T* s = staticSinTable10<T>();
        m &= 1023;
        if (m <= 256)
            c = s[256 - m], t = -s[m];
        else if (m <= 512)
            c = -s[m - 256], t = -s[512 - m];
        else if (m <= 768)
            c = -s[768 - m], t = s[m - 512];
        else
            c = s[m - 768], t = s[1024 - m];
    }
}

// The twiddles of the mid layout of an order up to 10 (the passes of
// passes42(n, S0, true, First, 0), groups of G) with slot l of every block
// of W positions holding position Lanes::lane(l) of the block: the plan
// table's entries, reordered for a working array in that lane order.
template <class T, int Order, int First>
struct MidLaneRoots {
    alignas(64) T v[2 * ((int64_t(1) << Order) - First)];
};

template <class T, int Order, int S0, int First, int G, int W, class Lanes>
constexpr MidLaneRoots<T, Order, First> makeMidLaneRoots()
{
    static_assert(Order <= 10 && G % W == 0);
    MidLaneRoots<T, Order, First> g{};
    const PassList pl = passes42(int64_t(1) << Order, S0, true, First, 0);
    for (int p = 0; p < pl.count; ++p) {
        const int R = pl.radix[p];
        const int64_t s = pl.span[p];
        T* q = g.v + pl.offset[p];
        for (int64_t j0 = 0; j0 < s; j0 += G)
            for (int r = 1; r < R; ++r, q += 2 * G)
                for (int k = 0; k < G; ++k)
                    planRoot1024<T>(r * (j0 + W * (k / W) + Lanes::lane(k % W)) * (1024 / (R * s)), q[k], q[k + G]);
    }
    return g;
}

template <class T, int Order, int S0, int First, int G, int W, class Lanes>
inline constexpr MidLaneRoots<T, Order, First> kMidLaneRoots = makeMidLaneRoots<T, Order, S0, First, G, W, Lanes>();

inline bool aligned64(const void* p)
{
    return (reinterpret_cast<uintptr_t>(p) & 63) == 0;
}

// Interleaved source and destination: the working array is the destination
// when it is 64-byte aligned and not the source, the work buffer otherwise.
// (In place the first pass could run in the destination after exchanging
// its units; the exchange is one more sweep over the data, and through the
// work buffer the transform is faster, with the same results.)
template <class V, int R1, int Dir, int G>
void fftInterleaved(const typename V::Elem* src, typename V::Elem* dst, int64_t n, const PassList& pl,
                    const typename V::Elem* tw, const int32_t* bitrev, typename V::Elem* work, int64_t blockLen)
{
    using T = typename V::Elem;
    T* tmp = aligned64(dst) && src != dst ? dst : work;
    fftGathered<V, R1, Dir, G>(InterleavedIO<V>{const_cast<T*>(src)}, tmp, InterleavedIO<V>{dst}, n, pl, tw, bitrev,
                               blockLen);
}

// Split arrays: the working array is always the work buffer, so the first
// pass has read the whole source before the last pass writes.
template <class V, int R1, int Dir, int G>
void fftSplit(const typename V::Elem* sre, const typename V::Elem* sim, typename V::Elem* dre,
              typename V::Elem* dim, int64_t n, const PassList& pl, const typename V::Elem* tw,
              const int32_t* bitrev, typename V::Elem* work, int64_t blockLen)
{
    using T = typename V::Elem;
    fftGathered<V, R1, Dir, G>(SplitIO<V>{const_cast<T*>(sre), const_cast<T*>(sim)}, work, SplitIO<V>{dre, dim}, n,
                               pl, tw, bitrev, blockLen);
}

// One row of len bit-reversed values: the rows' first pass from in into the
// working array w, the passes of the big layout, the last pass into out.
template <class V, int R1, int Dir, class In, class Out>
void fftRow(In in, typename V::Elem* w, Out out, int64_t len, const PassList& pl, const typename V::Elem* tw,
            int64_t blockLen)
{
    constexpr int G = 8 / (sizeof(typename V::Elem) / 4); // 8 single, 4 double
    firstPassRows<V, R1, Dir>(in, w, len);
    runPasses<V, Dir, G>(w, len, pl, tw, blockLen);
    const int l = pl.count - 1;
    radixPassRt<V, Dir, G>(pl.radix[l], w, out, pl.span[l], 1, tw + pl.offset[l]);
}

} // namespace zylfft
