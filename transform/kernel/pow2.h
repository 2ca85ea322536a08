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

namespace zylfft {

struct PassList {
    int count = 0;
    int radix[16];
    int64_t span[16];
    int64_t offset[16]; // of the pass's twiddles in the table, in elements
};

// Radices after a first pass that leaves span s0 of n: radix 8 while at
// least 32 is left to do, then radix 4 if 16 is, then a last pass of the
// rest (4 or 8). Passes of span s start at element 2 (s - first) of the
// table (the mid layout reserves a slot per position).
inline PassList passesMid(int64_t n, int64_t s0, int64_t first)
{
    PassList p;
    int64_t s = s0, c = n / s0;
    auto add = [&](int r) {
        p.radix[p.count] = r;
        p.span[p.count] = s;
        p.offset[p.count] = 2 * (s - first);
        ++p.count;
        s *= r;
        c /= r;
    };
    while (c >= 32)
        add(8);
    if (c == 16)
        add(4);
    add(int(c));
    return p;
}

// The big layout of single precision: after the first pass (radix 16 here,
// the radix-4 first pass and the span-4 pass of the layout's header joined)
// radix 8 at span 16 for odd orders, radix 4 otherwise; passes follow each
// other in the table after its 24-element header.
inline PassList passesBig32(int order)
{
    PassList p;
    int64_t s = 16, off = 24;
    int bits = 4;
    while (bits < order) {
        int r = (bits == 4 && (order & 1)) ? 8 : 4;
        p.radix[p.count] = r;
        p.span[p.count] = s;
        p.offset[p.count] = off;
        ++p.count;
        off += 2 * s * (r - 1);
        s *= r;
        bits += (r == 8) ? 3 : 2;
    }
    return p;
}

// The big layout of double precision: after a radix-4 first pass, a stage
// with b bits done is radix 4 when 2 or 4 bits are left, the order is even
// or b is 8, else radix 8; the table starts with the span-4 stage.
inline PassList passesBig64(int order)
{
    PassList p;
    int64_t s = 4, off = 0;
    int b = 2;
    while (b < order) {
        int left = order - b;
        int r = (left == 2 || left == 4 || (order & 1) == 0 || b == 8) ? 4 : 8;
        p.radix[p.count] = r;
        p.span[p.count] = s;
        p.offset[p.count] = off;
        ++p.count;
        off += 2 * s * (r - 1);
        s *= r;
        b += (r == 8) ? 3 : 2;
    }
    return p;
}

// The passes of a list but the last, in place on the working array w of n
// values; those whose groups fit in a block of blockLen values run block by
// block (each block through all of them) before the others sweep the array.
template <class V, int Dir, int G>
void runPasses(typename V::Elem* w, int64_t n, const PassList& pl, const typename V::Elem* tw, int64_t blockLen)
{
    BlockIO<V> io{w};
    int k = 0;
    const int last = pl.count - 1;
    if (blockLen < n) {
        int inBlock = 0;
        while (inBlock < last && pl.radix[inBlock] * pl.span[inBlock] <= blockLen)
            ++inBlock;
        if (inBlock > 0) {
            for (int64_t b = 0; b < n; b += blockLen) {
                BlockIO<V> bio{w + 2 * b};
                for (int i = 0; i < inBlock; ++i)
                    radixPassRt<V, Dir, G>(pl.radix[i], w + 2 * b, bio, pl.span[i],
                                           blockLen / (pl.radix[i] * pl.span[i]), tw + pl.offset[i]);
            }
            k = inBlock;
        }
    }
    for (; k < last; ++k)
        radixPassRt<V, Dir, G>(pl.radix[k], w, io, pl.span[k], n / (pl.radix[k] * pl.span[k]), tw + pl.offset[k]);
}

// A whole transform of n values from in to out through the working array
// tmp. inPlace: the data are already in tmp as interleaved values (the
// source was the 64-byte aligned destination), and the first pass runs in
// place with the unit exchange.
template <class V, int R1, int Dir, int G, class In, class Out>
void fftGathered(In in, bool inPlace, typename V::Elem* tmp, Out out, int64_t n, const PassList& pl,
                 const typename V::Elem* tw, const int32_t* bitrev, int64_t blockLen)
{
    if (inPlace)
        firstPassInPlace<V, R1, Dir>(tmp, bitrev, n);
    else
        firstPassGather<V, R1, Dir>(in, tmp, bitrev, n);
    runPasses<V, Dir, G>(tmp, n, pl, tw, blockLen);
    const int l = pl.count - 1;
    radixPassRt<V, Dir, G>(pl.radix[l], tmp, out, pl.span[l], 1, tw + pl.offset[l]);
}

inline bool aligned64(const void* p)
{
    return (reinterpret_cast<uintptr_t>(p) & 63) == 0;
}

// Interleaved source and destination: the working array is the destination
// when it is 64-byte aligned, the work buffer otherwise.
template <class V, int R1, int Dir, int G>
void fftInterleaved(const typename V::Elem* src, typename V::Elem* dst, int64_t n, const PassList& pl,
                    const typename V::Elem* tw, const int32_t* bitrev, typename V::Elem* work, int64_t blockLen)
{
    using T = typename V::Elem;
    T* tmp = aligned64(dst) ? dst : work;
    fftGathered<V, R1, Dir, G>(InterleavedIO<V>{const_cast<T*>(src)}, src == tmp, tmp, InterleavedIO<V>{dst}, n,
                               pl, tw, bitrev, blockLen);
}

// Split arrays: the working array is always the work buffer, so the first
// pass has read the whole source before the last pass writes.
template <class V, int R1, int Dir, int G>
void fftSplit(const typename V::Elem* sre, const typename V::Elem* sim, typename V::Elem* dre,
              typename V::Elem* dim, int64_t n, const PassList& pl, const typename V::Elem* tw,
              const int32_t* bitrev, typename V::Elem* work, int64_t blockLen)
{
    using T = typename V::Elem;
    fftGathered<V, R1, Dir, G>(SplitIO<V>{const_cast<T*>(sre), const_cast<T*>(sim)}, false, work,
                               SplitIO<V>{dre, dim}, n, pl, tw, bitrev, blockLen);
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
