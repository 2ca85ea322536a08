// Row passes of the direct convolution paths, and the row loop that drives
// them. A destination row (or a run of its columns, when the accumulator
// row holds fewer) is summed in an accumulator row, one row pair (image row,
// kernel row) at a time, then handed to a store policy that scales, rounds
// and saturates it. Channels are interleaved: a row is one run of ch x w
// values and a tap shifts it by ch values, so every channel is convolved
// with its own kernel channel in the same loop. Included only by the
// per-type driver units.
#pragma once

#include "image/convolve/conv.h"
#include "image/convolve/rows_c1.h"

#include <algorithm>
#include <cstring>

namespace convdirect {

// Values per block of the pattern loops: a multiple of every channel count
// and of the vector widths, so that a tap's weights repeat blockwise.
constexpr int kBlock = 24;

template <class T>
inline T* rowAt(T* base, int64_t step, int64_t y)
{
    using B = std::conditional_t<std::is_const_v<T>, const uint8_t, uint8_t>;
    return reinterpret_cast<T*>(reinterpret_cast<B*>(base) + y * step);
}

// a[i] += src[i] * w[i mod ch] over n values; w holds kBlock weights.
template <class S, class A, int CH>
inline void axpyPattern(A* __restrict a, const S* __restrict src, const A* __restrict w, int64_t n)
{
    int64_t i = 0;
    for (; i + kBlock <= n; i += kBlock)
        for (int j = 0; j < kBlock; ++j)
            a[i + j] += A(src[i + j]) * w[j];
    for (int j = 0; i < n; ++i, ++j)
        a[i] += A(src[i]) * w[j];
}

// Four taps at once: a[i] += sum over t of src_t[i] * w_t[i mod ch].
template <class S, class A, int CH>
inline void axpyPattern4(A* __restrict a, const S* __restrict s0, const S* __restrict s1, const S* __restrict s2,
                         const S* __restrict s3, const A* __restrict w, int64_t n)
{
    const A* w0 = w;
    const A* w1 = w + kBlock;
    const A* w2 = w + 2 * kBlock;
    const A* w3 = w + 3 * kBlock;
    int64_t i = 0;
    for (; i + kBlock <= n; i += kBlock)
        for (int j = 0; j < kBlock; ++j)
            a[i + j] += (A(s0[i + j]) * w0[j] + A(s1[i + j]) * w1[j]) + (A(s2[i + j]) * w2[j] + A(s3[i + j]) * w3[j]);
    for (int j = 0; i < n; ++i, ++j)
        a[i] += (A(s0[i]) * w0[j] + A(s1[i]) * w1[j]) + (A(s2[i]) * w2[j] + A(s3[i]) * w3[j]);
}

template <class S, class A, int CH>
inline void fillPattern(A* w, const S* kpx)
{
    for (int j = 0; j < kBlock; ++j)
        w[j] = A(kpx[j % CH]);
}

template <class S, class A, int CH>
void validRowAdd(A* acc, const S* s, const S* k, int64_t kw, int64_t x0, int64_t x1);

// Full row pass: acc (destination columns x0 .. x1 - 1) += the full 1-D
// convolution of image row s (W pixels) with kernel row k (kw pixels).
template <class S, class A, int CH>
void fullRowAdd(A* acc, const S* s, int64_t W, const S* k, int64_t kw, int64_t x0, int64_t x1)
{
    alignas(32) A w[4 * kBlock];
    if constexpr (CH == 1 && ((std::is_same_v<S, uint8_t> && std::is_same_v<A, int32_t>)
                              || (std::is_same_v<S, float> && std::is_same_v<A, float>))) {
        // The columns every tap reaches (kw - 1 .. W - 1) are a valid pass;
        // the edges go tap by tap.
        const int64_t lo = std::max<int64_t>(x0, kw - 1), hi = std::min<int64_t>(x1, W);
        if (hi - lo >= 32) {
            validRowAdd<S, A, 1>(acc + (lo - x0), s, k, kw, lo - kw + 1, hi - kw + 1);
            for (int64_t m = 0; m < kw; ++m) {
                fillPattern<S, A, CH>(w, k + m);
                const int64_t a0 = std::max<int64_t>(x0, m), a1 = std::min<int64_t>(x1, W + m);
                const int64_t l1 = std::min(a1, lo);
                if (a0 < l1)
                    axpyPattern<S, A, CH>(acc + (a0 - x0), s + (a0 - m), w, l1 - a0);
                const int64_t h0 = std::max(a0, hi);
                if (h0 < a1)
                    axpyPattern<S, A, CH>(acc + (h0 - x0), s + (h0 - m), w, a1 - h0);
            }
            return;
        }
    }
    int64_t m = 0;
    // Groups of four taps over the columns all four reach inside the row.
    for (; m + 4 <= kw; m += 4) {
        const int64_t lo = std::max<int64_t>(x0, m + 3), hi = std::min<int64_t>(x1, W + m);
        for (int t = 0; t < 4; ++t)
            fillPattern<S, A, CH>(w + t * kBlock, k + (m + t) * CH);
        if (lo < hi) {
            axpyPattern4<S, A, CH>(acc + (lo - x0) * CH, s + (lo - m) * CH, s + (lo - m - 1) * CH,
                                   s + (lo - m - 2) * CH, s + (lo - m - 3) * CH, w, (hi - lo) * CH);
        }
        // The edges, tap by tap: columns below lo and from hi on.
        for (int t = 0; t < 4; ++t) {
            const int64_t mt = m + t;
            const int64_t a0 = std::max<int64_t>(x0, mt), a1 = std::min<int64_t>(x1, W + mt);
            const int64_t l1 = std::min(a1, std::max(lo, a0));
            if (a0 < l1)
                axpyPattern<S, A, CH>(acc + (a0 - x0) * CH, s + (a0 - mt) * CH, w + t * kBlock, (l1 - a0) * CH);
            const int64_t h0 = std::max(a0, std::max(hi, lo));
            if (h0 < a1)
                axpyPattern<S, A, CH>(acc + (h0 - x0) * CH, s + (h0 - mt) * CH, w + t * kBlock, (a1 - h0) * CH);
        }
    }
    for (; m < kw; ++m) {
        const int64_t a0 = std::max<int64_t>(x0, m), a1 = std::min<int64_t>(x1, W + m);
        if (a0 >= a1)
            continue;
        fillPattern<S, A, CH>(w, k + m * CH);
        axpyPattern<S, A, CH>(acc + (a0 - x0) * CH, s + (a0 - m) * CH, w, (a1 - a0) * CH);
    }
}

// Valid row pass: acc (destination columns x0 .. x1 - 1) += for each column
// x the dot product of image pixels x .. x + kw - 1 with the kernel row
// taken backwards.
template <class S, class A, int CH>
void validRowAdd(A* acc, const S* s, const S* k, int64_t kw, int64_t x0, int64_t x1)
{
    alignas(32) A w[4 * kBlock];
    int64_t n = (x1 - x0) * CH;
    const S* base = s + x0 * CH;
    if constexpr (CH == 1 && ((std::is_same_v<S, uint8_t> && std::is_same_v<A, int32_t>)
                              || (std::is_same_v<S, float> && std::is_same_v<A, float>))) {
        const int64_t done = validRowBlocks(acc, base, k, kw, n);
        acc += done;
        base += done;
        n -= done;
        if (n == 0)
            return;
    }
    int64_t m = 0;
    for (; m + 4 <= kw; m += 4) {
        for (int t = 0; t < 4; ++t)
            fillPattern<S, A, CH>(w + t * kBlock, k + (kw - 1 - m - t) * CH);
        axpyPattern4<S, A, CH>(acc, base + m * CH, base + (m + 1) * CH, base + (m + 2) * CH, base + (m + 3) * CH, w,
                               n);
    }
    for (; m < kw; ++m) {
        fillPattern<S, A, CH>(w, k + (kw - 1 - m) * CH);
        axpyPattern<S, A, CH>(acc, base + m * CH, w, n);
    }
}

// The row loop. Acc rows live in `acc` (chunkPx pixels of CH values), or in
// the destination row itself when InDst (float results). store(acc, dstRow,
// nValues) writes a finished run.
template <class S, class A, int CH, bool Full, bool InDst, class Store>
void convRows(const ConvPlan* p, A* acc, int64_t chunkPx, Store store)
{
    const S* img = static_cast<const S*>(p->pImage);
    const S* ker = static_cast<const S*>(p->pKernel);
    auto* dst = static_cast<std::conditional_t<InDst, A, uint8_t>*>(p->pDst);
    const int64_t W = p->imageSize.width, H = p->imageSize.height;
    const int64_t kw = p->kernelSize.width, kh = p->kernelSize.height;
    const int64_t dw = p->dstSize.width, dh = p->dstSize.height;
    if (InDst)
        chunkPx = dw;
    for (int64_t y = 0; y < dh; ++y) {
        for (int64_t x0 = 0; x0 < dw; x0 += chunkPx) {
            const int64_t x1 = std::min(dw, x0 + chunkPx);
            A* a = acc;
            if constexpr (InDst)
                a = rowAt(dst, p->dstStep, y) + x0 * CH;
            constexpr bool kFastC1 = CH == 1
                && ((std::is_same_v<S, uint8_t> && std::is_same_v<A, int32_t>)
                    || (std::is_same_v<S, float> && std::is_same_v<A, float>));
            if constexpr (kFastC1) {
                // Blocks of columns every row pair reaches fully, summed over
                // all pairs in registers; the rest pair by pair.
                const int64_t i0 = Full ? std::max<int64_t>(0, y - kh + 1) : y;
                const int64_t pairs = Full ? std::min(y, H - 1) - i0 + 1 : kh;
                const int64_t lo = Full ? std::max<int64_t>(x0, kw - 1) : x0;
                const int64_t hi = Full ? std::min<int64_t>(x1, W) : x1;
                // The blocks are stored, so only the columns around them are
                // cleared first.
                const int64_t done = hi > lo && kBlock2D<S> > 0 ? (hi - lo) / kBlock2D<S> * kBlock2D<S> : 0;
                if (done > 0) {
                    std::fill(a, a + (lo - x0), A(0));
                    std::fill(a + (lo + done - x0), a + (x1 - x0), A(0));
                    const S* s0 = rowAt(img, p->imageStep, i0) + (Full ? lo - (kw - 1) : lo);
                    const S* k0 = rowAt(ker, p->kernelStep, Full ? y - i0 : kh - 1);
                    validBlock2D<true>(a + (lo - x0), s0, p->imageStep, k0, -int64_t(p->kernelStep), pairs, kw,
                                       hi - lo);
                } else {
                    std::fill(a, a + (x1 - x0), A(0));
                }
                const int64_t r0 = lo + done;
                for (int64_t t = 0; t < pairs; ++t) {
                    const S* srow = rowAt(img, p->imageStep, i0 + t);
                    const S* krow = rowAt(ker, p->kernelStep, Full ? y - i0 - t : kh - 1 - t);
                    if constexpr (Full) {
                        if (lo > x0)
                            fullRowAdd<S, A, CH>(a, srow, W, krow, kw, x0, std::min(lo, x1));
                        if (r0 < x1)
                            fullRowAdd<S, A, CH>(a + (std::max(r0, x0) - x0), srow, W, krow, kw, std::max(r0, x0), x1);
                    } else {
                        if (r0 < x1)
                            validRowAdd<S, A, CH>(a + (r0 - x0), srow, krow, kw, r0, x1);
                    }
                }
            } else if constexpr (Full) {
                std::fill(a, a + (x1 - x0) * CH, A(0));
                const int64_t i0 = std::max<int64_t>(0, y - kh + 1), i1 = std::min(y, H - 1);
                for (int64_t i = i0; i <= i1; ++i)
                    fullRowAdd<S, A, CH>(a, rowAt(img, p->imageStep, i), W, rowAt(ker, p->kernelStep, y - i), kw, x0,
                                         x1);
            } else {
                std::fill(a, a + (x1 - x0) * CH, A(0));
                for (int64_t j = 0; j < kh; ++j)
                    validRowAdd<S, A, CH>(a, rowAt(img, p->imageStep, y + j), rowAt(ker, p->kernelStep, kh - 1 - j),
                                          kw, x0, x1);
            }
            if constexpr (!InDst)
                store(a, rowAt(dst, p->dstStep, y) + x0 * CH * int64_t(sizeof(S)), (x1 - x0) * CH);
        }
    }
}

// v rounded to an integer in the rounding mode in force, for |v| < 2^22:
// adding and taking away 1.5 * 2^23 leaves no fraction bits (a loop of
// these vectorises, a loop of nearbyint calls does not).
inline float roundCurrent(float v)
{
    constexpr float kShift = 12582912.0f;
    return (v + kShift) - kShift;
}

// The accumulator row, aligned inside the caller's buffer (the reported size
// holds 64 bytes beyond the planned parts for this).
template <class A>
inline A* accRow(const ConvPlan* p)
{
    const uintptr_t b = reinterpret_cast<uintptr_t>(p->pBuffer);
    return reinterpret_cast<A*>((b + 63) & ~uintptr_t(63));
}

}  // namespace convdirect
