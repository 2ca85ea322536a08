// The any-length computes, one body for both precisions and both storage
// kinds: the factor-plan drivers over the passes of transform/radix, the
// direct DFT, the chirp-z compute, the small-length kernels and the compute
// drivers. P names the precision's types, kinds, limits and inner
// transforms (transform/anylen/dft_32f.cpp, dft_64f.cpp).
#pragma once

#include "transform/anylen/driver.h"
#include "transform/anylen/short.h"
#include "transform/kernel/packed.h"
#include "transform/pow2/mid.h"
#include "transform/pow2/tables.h"
#include "transform/radix/fused.h"
#include "transform/radix/passes.h"

#include <cstdint>
#include <type_traits>

namespace zylfft {

// ---- factor plans ---------------------------------------------------------------------------

template <class V, int Dir, class Src>
using FirstPassFn = void (*)(const Src&, const SplitData<V>&, int64_t, int32_t, int32_t, const int32_t*,
                             const OddRoots<typename V::Elem>&);
template <class V, int Dir, class Src>
using FirstRowsFn = void (*)(const Src&, const SplitData<V>&, int64_t, int32_t, const int64_t*,
                             const OddRoots<typename V::Elem>&);
template <class V, int Dir, class Src>
using FirstFusedFn = void (*)(const Src&, const SplitData<V>&, int64_t, int32_t, const int64_t*,
                              const OddRoots<typename V::Elem>&, TwiddleRowsFn<V, Dir>, const typename V::Elem*,
                              const OddRoots<typename V::Elem>&);
template <class V, int Dir, class Out>
using TwiddlePassFn = void (*)(const SplitData<V>&, const Out&, int64_t, int64_t, const typename V::Elem*,
                               const OddRoots<typename V::Elem>&);

// The passes by radix: entry r for r = 2 .. 16, entry 0 the run-time odd
// radix (every radix above 16).
template <class V, int Dir, class Src, int... R>
constexpr FirstPassFn<V, Dir, Src> kFirstPasses[] = {&firstPass<V, R, Dir, Src>...};
template <class V, int Dir, class Src, int... R>
constexpr FirstRowsFn<V, Dir, Src> kFirstRowPasses[] = {&firstPassRows<V, R, Dir, Src>...};
// (Entries 0 and 1: none.)
template <class V, int Dir, class Src, int... R>
constexpr FirstFusedFn<V, Dir, Src> kFirstFusedPasses[] = {nullptr, nullptr, &firstPassFused<V, R, Dir, Src>...};
template <class V, int Dir, int... R>
constexpr TwiddleRowsFn<V, Dir> kTwiddleRows[] = {nullptr, nullptr, &twiddleRows<V, R, Dir>...};
template <class V, int Dir, class Src>
using FirstFused3Fn = void (*)(const Src&, const SplitData<V>&, int64_t, int32_t, int32_t, const int64_t*,
                               const OddRoots<typename V::Elem>&, const RowsStage<V, Dir>&, const RowsStage<V, Dir>&);
template <class V, int Dir, class Src, int... R>
constexpr FirstFused3Fn<V, Dir, Src> kFirstFused3Passes[] = {nullptr, nullptr, &firstPassFused3<V, R, Dir, Src>...};
template <class V, int Dir, class Out, int... R>
constexpr TwiddlePassFn<V, Dir, Out> kTwiddlePasses[] = {&twiddlePass<V, R, Dir, Out>...};

template <class V, int Dir, class Src>
ZYL_FFT_INLINE FirstPassFn<V, Dir, Src> firstPassOf(int r)
{
    return kFirstPasses<V, Dir, Src, 0, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16>[r <= 16 ? r : 0];
}
template <class V, int Dir, class Src>
ZYL_FFT_INLINE FirstRowsFn<V, Dir, Src> firstRowsOf(int r)
{
    return kFirstRowPasses<V, Dir, Src, 0, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16>[r <= 16 ? r : 0];
}
// The fused first pass and the twiddle stage over rows of radix r (2 ..
// kDftFusedRadixMax each); null for any other radix.
template <class V, int Dir, class Src>
ZYL_FFT_INLINE FirstFusedFn<V, Dir, Src> firstFusedOf(int r)
{
    static_assert(kDftFusedRadixMax == 8, "the table below lists the fused radices");
    return kFirstFusedPasses<V, Dir, Src, 2, 3, 4, 5, 6, 7, 8>[r <= kDftFusedRadixMax ? r : 0];
}
template <class V, int Dir, class Src>
ZYL_FFT_INLINE FirstFused3Fn<V, Dir, Src> firstFused3Of(int r)
{
    return kFirstFused3Passes<V, Dir, Src, 2, 3, 4, 5, 6, 7, 8>[r <= kDftFusedRadixMax ? r : 0];
}
template <class V, int Dir>
ZYL_FFT_INLINE TwiddleRowsFn<V, Dir> twiddleRowsOf(int r)
{
    return kTwiddleRows<V, Dir, 2, 3, 4, 5, 6, 7, 8>[r <= kDftFusedRadixMax ? r : 0];
}
template <class V, int Dir, class Out>
ZYL_FFT_INLINE TwiddlePassFn<V, Dir, Out> twiddlePassOf(int r)
{
    return kTwiddlePasses<V, Dir, Out, 0, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16>[r <= 16 ? r : 0];
}

template <class T>
ZYL_FFT_INLINE OddRoots<T> oddRootsOf(int32_t r, const void* table)
{
    if (r <= 16 || !table)
        return {r, nullptr, nullptr};
    const DftFactorTableView<T> v = ownsDftFactorTableView<T>(table, r);
    return {r, v.cs, v.sn};
}

// The decimation in time of a factor plan: the first pass of the last
// factor into the working layout, the twiddle passes of the stages from the
// innermost out, the last of them (stage 0) into the destination; above
// `block` values depth first, every piece of at most `block` values
// breadth first.
template <class V, int Dir, class Src, class Dst>
struct FactorRun {
    using T = typename V::Elem;
    using W = SplitData<V>;
    const DftPlanAny* plan;
    int64_t block;
    // Whether an unblocked plan fuses its first pass with two twiddle
    // stages: 1 where that pays (fuse3Pays), 2 wherever it fits, 0 never
    // (at most one stage, the passes it replaces).
    int fuse3 = 1;

    const DftFactorStage& st(int i) const { return plan->factors[i]; }
    const T* tw(int i) const { return static_cast<const T*>(st(i).stageTable); }
    OddRoots<T> roots(int i) const { return oddRootsOf<T>(st(i).radix, st(i).factorTable); }

    void first(const Src& src, const W& out, int32_t count) const
    {
        const int e = plan->lastStage;
        const int32_t p = st(e + 1).radix;
        // (240: the radix-16 pass over 15 butterflies with its offsets
        // constant, as the last pass.)
        if (p == 16 && st(e).radix == 15 && count == 1 && st(e).stride == 1) {
            firstPass<V, 16, Dir, Src, 15>(src, out, 1, 15, 1, plan->permutation, OddRoots<T>{16, nullptr, nullptr});
            return;
        }
        firstPassOf<V, Dir, Src>(p)(src, out, st(e).stride, st(e).radix, count, plan->permutation,
                                    oddRootsOf<T>(p, st(e + 1).factorTable));
    }
    void middle(const W& out, int h, int64_t count) const
    {
        twiddlePassOf<V, Dir, W>(st(h).radix)(out, out, st(h).remaining, count, tw(h), roots(h));
    }
    void last(const W& in, const Dst& dst) const
    {
        // (240: the radix-15 pass of span 16 with its offsets constant; the
        // runtime span's leg addresses outlive the integer registers.)
        if (st(0).radix == 15 && st(0).remaining == 16) {
            twiddlePass<V, 15, Dir, Dst, 16>(in, dst, 16, 1, tw(0), roots(0));
            return;
        }
        twiddlePassOf<V, Dir, Dst>(st(0).radix)(in, dst, st(0).remaining, 1, tw(0), roots(0));
    }
    // The stages e .. low breadth first, with the plan's counts.
    void loop(const Src& src, const W& out, int low) const
    {
        const int e = plan->lastStage;
        first(src, out, st(e).blockFactor);
        for (int h = e; h >= low; --h)
            middle(out, h, st(h).blockFactor);
    }
    void blocked(const Src& src, const W& out, int h) const
    {
        const int e = plan->lastStage;
        const int64_t L = int64_t(st(h).radix) * st(h).remaining;
        if (L > block && h < e) {
            for (int32_t k = 0; k < st(h).radix; ++k)
                blocked(src.at(int64_t(k) * st(h).stride), out.at(int64_t(k) * st(h).remaining), h + 1);
            middle(out, h, 1);
        } else if (h == e) {
            first(src, out, 1);
            middle(out, e, 1);
        } else {
            loop(src, out, h);
        }
    }
    // A radix the fused passes take.
    static bool fusable(int32_t r) { return r >= 2 && r <= kDftFusedRadixMax; }
    // The lanes of the vectors that s sub-transforms fill, the last one
    // partly.
    static int64_t vectorLanes(int64_t s) { return (s + V::W - 1) / V::W * V::W; }
    // Whether the fused pass of two stages pays over the table path and the
    // twiddle pass of span p: that pass would run masked tails (p not a
    // multiple of the width), or the fused pass's s lanes fill at least nine
    // tenths of their vectors (the table path's vectors are always full).
    static bool fusePays(int64_t s, int32_t p) { return p % V::W != 0 || 10 * s >= 9 * vectorLanes(s); }
    // The first pass with each lane's rows given (lanes over every offset
    // below the first pass's stride s), fused with the twiddle stage of the
    // last record where its m p values fit and it pays: then 1 is returned
    // (that stage done), else 0.
    int firstWithRows(const Src& src, const W& out, const int64_t* rows) const
    {
        const int e = plan->lastStage;
        const int64_t s = st(e).stride;
        const int32_t m = st(e).radix, p = st(e + 1).radix;
        const OddRoots<T> g = oddRootsOf<T>(p, st(e + 1).factorTable);
        if (fusable(p) && fusable(m) && m * p <= kDftFusedMax && fusePays(s, p)) {
            firstFusedOf<V, Dir, Src>(p)(src, out, s, m, rows, g, twiddleRowsOf<V, Dir>(m), tw(e), roots(e));
            return 1;
        }
        firstRowsOf<V, Dir, Src>(p)(src, out, s, m, rows, g);
        return 0;
    }
    // Where the sub-transform whose inputs start at offset t (t below the
    // stride of record k) sits in the working layout, for every such t:
    // with t = d_0 + r_0 d_1 + r_0 r_1 d_2 + ..., digit d_i weighs the
    // sub-length m_i of its stage. (The permutation is that digit reversal
    // when one block holds every sub-transform, count = s: rows[perm[i]] =
    // i m p, the inverse table, built here by runs without its scatter.)
    void digitRows(int64_t* rows, int k) const
    {
        rows[0] = 0;
        int64_t t = 1;
        for (int i = 0; i < k; ++i) {
            const int32_t r = st(i).radix;
            const int64_t w = st(i).remaining;
            for (int32_t d = 1; d < r; ++d) {
                int64_t* const to = rows + d * t;
                const int64_t add = d * w;
                for (int64_t q = 0; q < t; ++q)
                    to[q] = rows[q] + add;
            }
            t *= r;
        }
    }
    // Whether the three stages in one pay over two and the twiddle pass of
    // span mp: its s2 lanes (fewer than the s of the two-stage pass) must
    // fill at least two thirds of their vectors, and unless they fill them
    // all, the pass it replaces must have had masked tails to save.
    static bool fuse3Pays(int64_t s2, int64_t mp)
    {
        const int64_t lanes = vectorLanes(s2);
        return 3 * s2 >= 2 * lanes && (s2 == lanes || mp % V::W != 0);
    }
    // An unblocked plan whose first pass takes the table path: that pass
    // (fused where it can be) and the stages after it; false (nothing run)
    // otherwise.
    bool whole(const Src& src, const W& out) const
    {
        const int e = plan->lastStage;
        const int32_t count = st(e).blockFactor;
        const int64_t s = st(e).stride;
        if (count != s || s > kDftFirstTableMax)
            return false;
        const int32_t p = st(e + 1).radix, m = st(e).radix;
        alignas(64) int64_t rows[kDftFirstTableMax];
        int top;
        if (fuse3 && e >= 2 && fusable(p) && fusable(m) && fusable(st(e - 1).radix) &&
            st(e - 1).radix * m * p <= kDftFusedMax && (fuse3 == 2 || fuse3Pays(st(e - 1).stride, m * p))) {
            // The first pass and the stages e and e - 1 in one, its lanes the
            // sub-transforms of stage e - 1.
            const int32_t m2 = st(e - 1).radix;
            digitRows(rows, e - 1);
            firstFused3Of<V, Dir, Src>(p)(src, out, st(e - 1).stride, m, m2, rows,
                                          oddRootsOf<T>(p, st(e + 1).factorTable),
                                          RowsStage<V, Dir>{twiddleRowsOf<V, Dir>(m), tw(e), roots(e)},
                                          RowsStage<V, Dir>{twiddleRowsOf<V, Dir>(m2), tw(e - 1), roots(e - 1)});
            top = e - 2;
        } else {
            digitRows(rows, e);
            top = e - firstWithRows(src, out, rows);
        }
        for (int h = top; h >= 1; --h)
            middle(out, h, st(h).blockFactor);
        return true;
    }
    // A plan blocked once (the pieces of stage 0 each run breadth first from
    // stage 1) whose first passes together read every offset below their
    // stride once: their butterflies as one contiguous pass with each
    // lane's rows, instead of one gathering pass per piece, then the stages
    // of each piece. Every butterfly and its operations stay the same; only
    // which share a vector changes. False (nothing run) for any other plan.
    bool pieces(const Src& src, const W& out) const
    {
        const int e = plan->lastStage;
        if (e < 1 || (e > 1 && int64_t(st(1).radix) * st(1).remaining > block))
            return false;
        const int32_t count = e == 1 ? 1 : st(e).blockFactor, r0 = st(0).radix;
        const int64_t s = st(e).stride, piece = st(0).remaining;
        const int32_t m = st(e).radix, p = st(e + 1).radix;
        if (int64_t(count) * r0 != s || s > kDftFirstTableMax || st(0).stride != 1)
            return false;
        alignas(64) int64_t rows[kDftFirstTableMax];
        for (int64_t t = 0; t < s; ++t)
            rows[t] = -1;
        for (int32_t k = 0; k < r0; ++k)
            for (int32_t i = 0; i < count; ++i) {
                const int64_t t = k + int64_t(plan->permutation[i]);
                if (t < 0 || t >= s || rows[t] >= 0)
                    return false;
                rows[t] = k * piece + int64_t(i) * m * p;
            }
        const int top = e - firstWithRows(src, out, rows);
        for (int32_t k = 0; k < r0; ++k) {
            const W at = out.at(int64_t(k) * piece);
            for (int h = top; h >= 1; --h)
                middle(at, h, e == 1 ? 1 : st(h).blockFactor);
        }
        return true;
    }
    void run(const Src& src, const Dst& dst, T* work) const
    {
        const int64_t n = plan->length;
        const W w{work, work + n};
        const int e = plan->lastStage;
        if (e == 0) {
            first(src, w, 1);
        } else if (n <= block) {
            if (!whole(src, w))
                loop(src, w, 1);
        } else if (!pieces(src, w)) {
            for (int32_t k = 0; k < st(0).radix; ++k)
                blocked(src.at(k), w.at(int64_t(k) * st(0).remaining), 1);
        }
        last(w, dst);
    }
};

// ---- direct DFT -------------------------------------------------------------------------------

// Pair sums s_j and differences d_j of x_j and x_(n-j), then, vectorised
// over k, A_k = x_0 + sum s_j cos(2 pi jk/n) (+ (-1)^k x_(n/2)) and
// B_k = -sum d_j sin(2 pi jk/n) from the rows of the table's matrix;
// X_k = A_k -+ i B_k and X_(n-k) = A_k +- i B_k. Lengths up to the direct
// limits of the plans (the pair arrays are sized for 75).
template <class V, int Dir, class Src, class Dst>
void directDft(const Src& x, const Dst& y, int32_t n, const void* table)
{
    using T = typename V::Elem;
    using M = VecMore<V>;
    constexpr int W = V::W;
    constexpr int kPairs = 38;
    const DftFactorTableView<T> t = ownsDftFactorTableView<T>(table, n);
    const bool even = n % 2 == 0;
    const int H = (n + 1) / 2 - 1;
    T sr[kPairs], si[kPairs], dr[kPairs], di[kPairs];
    const T x0r = x.reAt(0), x0i = x.imAt(0);
    const T xhr = even ? x.reAt(n / 2) : T(0), xhi = even ? x.imAt(n / 2) : T(0);
    T y0r = x0r, y0i = x0i, yhr = x0r, yhi = x0i;
    for (int j = 1; j <= H; ++j) {
        const T ar = x.reAt(j), ai = x.imAt(j), br = x.reAt(n - j), bi = x.imAt(n - j);
        sr[j] = ar + br;
        si[j] = ai + bi;
        dr[j] = ar - br;
        di[j] = ai - bi;
        y0r += sr[j];
        y0i += si[j];
        if (j % 2) {
            yhr -= sr[j];
            yhi -= si[j];
        } else {
            yhr += sr[j];
            yhi += si[j];
        }
    }
    if (even) {
        y0r += xhr;
        y0i += xhi;
        if ((n / 2) % 2) {
            yhr -= xhr;
            yhi -= xhi;
        } else {
            yhr += xhr;
            yhi += xhi;
        }
    }
    alignas(64) T hr[W], hi[W];
    for (int k0 = 1; k0 <= H; k0 += W) {
        const int lanes = H - k0 + 1 < W ? H - k0 + 1 : W;
        CV<V> a{V::set1(x0r), V::set1(x0i)};
        if (even) {
            alignas(64) T sg[W];
            for (int l = 0; l < W; ++l)
                sg[l] = (k0 + l) % 2 ? T(-1) : T(1);
            const V g = V::load(sg);
            a = {V::fmadd(g, V::set1(xhr), a.re), V::fmadd(g, V::set1(xhi), a.im)};
        }
        CV<V> b{V::zero(), V::zero()};
        for (int j = 1; j <= H; ++j) {
            const T* row = t.matrix + 2 * int64_t(j) * n + k0;
            const V c = M::loadN(row, lanes), s = M::loadN(row + n, lanes);
            a = fmaReal(CV<V>{V::set1(sr[j]), V::set1(si[j])}, c, a);
            b = fmaReal(CV<V>{V::set1(dr[j]), V::set1(di[j])}, s, b);
        }
        const CV<V> lo = subRot<Dir>(a, b), hiv = addRot<Dir>(a, b);
        SplitData<V>{hr, hi}.store(0, hiv);
        y.storeN(k0, lo, lanes);
        for (int l = 0; l < lanes; ++l)
            y.put(n - k0 - l, hr[l], hi[l]);
    }
    y.put(0, y0r, y0i);
    if (even)
        y.put(n / 2, yhr, yhi);
}

// ---- small lengths ------------------------------------------------------------------------------

// One transform of N values, one value per 128-bit register (real part in
// lane 0, imaginary part in lane 1: kernel/packed.h): the butterflies then
// run on whole values and stay in registers, and each part gets the
// operation the split form would give it, so the bits are those of the
// same butterfly over split vectors.
template <class T, int N, int Dir, bool Scaled>
__attribute__((optimize("no-tree-slp-vectorize"))) void smallInterleaved(const T* src, T* dst, T scale)
{
#if defined(ZYL_FFT_AVX2)
    if constexpr (sizeof(T) == 8 && SmallPfa<N>::n1 > 0) {
        smallPfaWide<N, Dir, Scaled, ShortInterleaved<T>>(src, nullptr, dst, nullptr, scale);
        return;
    }
#endif
    CPV<T> x[N];
    #pragma GCC unroll 16
    for (int i = 0; i < N; ++i)
        x[i] = CPV<T>::load(src + 2 * i);
    dft<N, Dir>(x);
    #pragma GCC unroll 16
    for (int i = 0; i < N; ++i) {
        if constexpr (Scaled)
            x[i] = scaled(x[i], CP<T>::set1(scale));
        x[i].store(dst + 2 * i);
    }
}

template <class T, int N, int Dir, bool Scaled>
__attribute__((optimize("no-tree-slp-vectorize"))) void smallSplit(const T* sr, const T* si, T* dr, T* di, T scale)
{
#if defined(ZYL_FFT_AVX2)
    if constexpr (sizeof(T) == 8 && SmallPfa<N>::n1 > 0) {
        smallPfaWide<N, Dir, Scaled, ShortSplit<T>>(sr, si, dr, di, scale);
        return;
    }
#endif
    CPV<T> x[N];
    #pragma GCC unroll 16
    for (int i = 0; i < N; ++i)
        x[i] = CPV<T>::loadSplit(sr + i, si + i);
    dft<N, Dir>(x);
    #pragma GCC unroll 16
    for (int i = 0; i < N; ++i) {
        if constexpr (Scaled)
            x[i] = scaled(x[i], CP<T>::set1(scale));
        x[i].storeSplit(dr + i, di + i);
    }
}

// ---- chirp-z --------------------------------------------------------------------------------

// c x with one rounding per part as the chirp-z products take it:
// fma(c.re, x.re, -(c.im x.im)) and fma(c.re, x.im, c.im x.re).
template <class V>
ZYL_FFT_INLINE CV<V> chirpProduct(const CV<V>& c, const CV<V>& x)
{
    return {V::fmsub(c.re, x.re, c.im * x.im), V::fmadd(c.re, x.im, c.im * x.re)};
}

// The adaptors through which a mid kernel runs the chirp-z path's inner
// transforms (transform/pow2/mid.h), so that no product takes a pass of
// its own over memory; each product is the one the separate loops form.

// The forward transform's source: x times the chirp below n, zero from n
// up to the convolution length, read in the lane order of the source.
template <class V, class Src>
struct ChirpSource {
    using T = typename V::Elem;
    static constexpr int W = V::W;
    static constexpr bool interleaved = std::is_same_v<Src, InterleavedData<V>>;
    Src x;
    const T* chirp; // interleaved
    int64_t n;

    static constexpr int lane(int l) { return Src::order(l); }
    // W interleaved values at p in the lane order of the source.
    ZYL_FFT_INLINE static CV<V> pairs(const T* p)
    {
        CV<V> z;
        if constexpr (interleaved)
            V::loadSplitAnyOrder(p, z.re, z.im);
        else
            V::loadSplit(p, z.re, z.im);
        return z;
    }
    ZYL_FFT_INLINE CV<V> loadAnyOrder(int64_t i) const
    {
        if (i + W <= n)
            return chirpProduct(pairs(chirp + 2 * i), x.loadAnyOrder(i));
        if (i >= n)
            return {V::zero(), V::zero()};
        return straddling(i);
    }
    // The vector across n, through copies padded with zeros.
    __attribute__((noinline)) CV<V> straddling(int64_t i) const
    {
        alignas(64) T xs[2 * W], cs[2 * W];
        for (int l = 0; l < W; ++l) {
            const bool in = i + l < n;
            xs[2 * l] = in ? x.reAt(i + l) : T(0);
            xs[2 * l + 1] = in ? x.imAt(i + l) : T(0);
            cs[2 * l] = in ? chirp[2 * (i + l)] : T(0);
            cs[2 * l + 1] = in ? chirp[2 * (i + l) + 1] : T(0);
        }
        return chirpProduct(pairs(cs), pairs(xs));
    }
};

// The forward transform's last pass: times the filter, stored in place in
// the working layout, which the inverse transform's first pass reads.
template <class V>
struct FilterStore {
    using T = typename V::Elem;
    T* w;
    const T* filter; // interleaved
    ZYL_FFT_INLINE void store(int64_t p, const CV<V>& z) const
    {
        CV<V> f;
        V::loadSplit(filter + 2 * p, f.re, f.im);
        const CV<V> y = chirpProduct(f, z);
        V::store(w + 2 * p, y.re);
        V::store(w + 2 * p + V::W, y.im);
    }
};

// The inverse transform's last pass: values below n times the chirp into
// the destination, at k (Dir < 0) or at n - k (Dir > 0, k > 0); the rest
// dropped.
template <class V, int Dir, class Dst>
struct ChirpStore {
    using T = typename V::Elem;
    static constexpr int W = V::W;
    Dst y;
    const T* chirp; // interleaved
    int64_t n;
    ZYL_FFT_INLINE void store(int64_t p, const CV<V>& z) const
    {
        if (p >= n)
            return;
        const int count = n - p < W ? int(n - p) : W;
        CV<V> c;
        if (count == W)
            V::loadSplit(chirp + 2 * p, c.re, c.im);
        else
            VecMore<V>::loadSplitN(chirp + 2 * p, count, c.re, c.im);
        const CV<V> v = chirpProduct(c, z);
        if constexpr (Dir < 0) {
            if (count == W)
                y.store(p, v);
            else
                y.storeN(p, v, count);
        } else if (count == W && p > 0) {
            y.store(n - p - (W - 1), CV<V>{reversed(v.re), reversed(v.im)});
        } else {
            alignas(64) T r[W], m[W];
            V::store(r, v.re);
            V::store(m, v.im);
            for (int l = 0; l < count; ++l)
                y.put(p + l > 0 ? n - p - l : 0, r[l], m[l]);
        }
    }
    // The lanes in reverse order.
    ZYL_FFT_INLINE static V reversed(const V& a)
    {
#if defined(ZYL_FFT_AVX2)
        if constexpr (std::is_same_v<V, AVec<double, 4>>)
            return {_mm256_permute4x64_pd(a.v, 0x1B)};
        else if constexpr (std::is_same_v<V, AVec<float, 8>>)
            return {_mm256_permutevar8x32_ps(a.v, _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0))};
#endif
        alignas(64) T t[W], u[W];
        V::store(t, a);
        for (int l = 0; l < W; ++l)
            u[l] = t[W - 1 - l];
        return V::load(u);
    }
};

// ---- the computes -------------------------------------------------------------------------------

template <class P>
struct AnyComputes {
    using T = typename P::T;
    using C = typename P::C;
    using V = typename P::V;

    static bool directPath(const DftPlanAny* p) { return !p->factored && !p->pow2 && p->length <= P::directMax; }

    // Steps 1 to 3 of both kinds: plan, kind, work size, pointers.
    static StatusCode checkPlan(const DftPlanAny* plan, int32_t kind)
    {
        if (!plan)
            return StatusNullPointer;
        if (plan->kind != kind)
            return StatusBadContext;
        if (plan->length >= 17 && !plan->pow2 && (plan->factored || plan->length <= P::directMax) &&
            plan->workBytes <= 0)
            return StatusNoMemory;
        return StatusOk;
    }

    // The chirp-z path: the source times the chirp, zero-padded to the
    // convolution length m, transformed, times the filter, transformed back,
    // times the chirp. Where the inner plan runs a mid kernel the products
    // are formed inside its first and last passes, with the same bits.
    template <int Dir, class Src, class Dst>
    static StatusCode chirp(const DftPlanAny* plan, const Src& src, const Dst& dst, uint8_t* work)
    {
        const int32_t n = plan->length, m = plan->convLength;
        C* w = reinterpret_cast<C*>(work);
        const C* c = static_cast<const C*>(plan->chirp);
        uint8_t* innerWork = reinterpret_cast<uint8_t*>(w + m);
        const DftPlanAny* inner = plan->chirpPlan;
        if constexpr (std::is_same_v<V, typename MidShape<T>::V>) {
            if (inner->pow2 && inner->pow2Plan && midOrder<T>(inner->pow2Plan->order)) {
                T* a = reinterpret_cast<T*>(w);
                const T* ct = reinterpret_cast<const T*>(c);
                fftMidWith<T, -1>(ChirpSource<V, Src>{src, ct, n}, a,
                                  FilterStore<V>{a, static_cast<const T*>(plan->chirpFilter)}, inner->pow2Plan);
                fftMidWith<T, 1>(BlockIO<V>{a}, ownsAlign64(reinterpret_cast<T*>(innerWork)),
                                 ChirpStore<V, Dir, Dst>{dst, ct, n}, inner->pow2Plan);
                return StatusOk;
            }
        }
        // Any other inner plan: the steps one after the other, the products
        // W values at a time.
        constexpr int W = V::W;
        T* a = reinterpret_cast<T*>(w);
        const T* ct = reinterpret_cast<const T*>(c);
        const int32_t whole = n - n % W;
        for (int32_t k = 0; k < whole; k += W) {
            CV<V> cv;
            V::loadSplit(ct + 2 * k, cv.re, cv.im);
            const CV<V> y = chirpProduct(cv, src.load(k));
            V::storeSplit(a + 2 * k, y.re, y.im);
        }
        for (int32_t k = whole; k < n; ++k) {
            const T xr = src.reAt(k), xi = src.imAt(k);
            w[k].re = std::fma(c[k].re, xr, -(c[k].im * xi));
            w[k].im = std::fma(c[k].re, xi, c[k].im * xr);
        }
        P::zero(w + n, m - n);
        StatusCode st = P::fwd(w, w, plan->chirpPlan, innerWork);
        if (st != StatusOk)
            return st;
        P::mulI(static_cast<const C*>(plan->chirpFilter), w, m);
        st = P::inv(w, w, plan->chirpPlan, innerWork);
        if (st != StatusOk)
            return st;
        // (m > n + W: every vector read below lies inside the m values.)
        const ChirpStore<V, Dir, Dst> out{dst, ct, n};
        for (int32_t k = 0; k < n; k += W) {
            CV<V> z;
            V::loadSplit(a + 2 * k, z.re, z.im);
            out.store(k, z);
        }
        return StatusOk;
    }

    template <int Dir, class Src, class Dst>
    static StatusCode compute(const DftPlanAny* plan, const Src& src, const Dst& dst, uint8_t* work, T* scaleOut,
                              bool* scaled)
    {
        const bool sc = Dir < 0 ? plan->forwardScaled : plan->inverseScaled;
        *scaled = sc;
        *scaleOut = P::scaleOf(plan);
        uint8_t* w = plan->workBytes > 0 ? ownsAlign64(work) : nullptr;
        if (plan->factored) {
            FactorRun<V, Dir, Src, Dst>{plan, P::block(plan->kind)}.run(src, dst, reinterpret_cast<T*>(w));
        } else if (plan->length <= P::directMax) {
            directDft<V, Dir>(src, dst, plan->length, plan->directTable);
        } else {
            // (Through the precision's named chirp-z computes, which alone
            // instantiate the path.)
            StatusCode st = P::chirp(plan, src, dst, w, Dir);
            if (st != StatusOk) {
                *scaled = false;
                return st;
            }
        }
        return StatusOk;
    }

    template <bool Fwd>
    static StatusCode interleaved(const C* src, C* dst, const DftPlanAny* plan, uint8_t* work)
    {
        constexpr int Dir = Fwd ? -1 : 1;
        StatusCode st = checkPlan(plan, P::kindInterleaved);
        if (st != StatusOk)
            return st;
        if (!src || !dst)
            return StatusNullPointer;
        if (!work && plan->workBytes > 0)
            return StatusNullPointer;
        const int32_t n = plan->length;
        const bool sc = Fwd ? plan->forwardScaled : plan->inverseScaled;
        if (n <= 16) {
            P::smallInterleaved[Fwd ? (sc ? 2 : 3) : (sc ? 0 : 1)][n - 1](
                reinterpret_cast<const T*>(src), reinterpret_cast<T*>(dst), P::scaleOf(plan));
            return StatusOk;
        }
        if (plan->pow2)
            return Fwd ? P::fftFwd(src, dst, plan->pow2Plan, work) : P::fftInv(src, dst, plan->pow2Plan, work);
        // The register paths straight from here: for their lengths the
        // set-up of the driver's arguments is a noticeable part of the time.
        if (plan->factored &&
            shortFactorRun<T, Dir, ShortInterleaved<T>>(plan, reinterpret_cast<const T*>(src), nullptr,
                                                        reinterpret_cast<T*>(dst), nullptr)) {
            if (sc)
                P::mulC(P::scaleOf(plan), reinterpret_cast<T*>(dst), 2 * int64_t(n));
            return StatusOk;
        }
        using IO = InterleavedData<V>;
        T scale;
        bool scaled;
        st = compute<Dir>(plan, IO{const_cast<T*>(reinterpret_cast<const T*>(src))}, IO{reinterpret_cast<T*>(dst)},
                          work, &scale, &scaled);
        if (st != StatusOk)
            return st;
        if (scaled)
            P::mulC(scale, reinterpret_cast<T*>(dst), 2 * int64_t(n));
        return StatusOk;
    }

    template <bool Fwd>
    static StatusCode split(const T* sr, const T* si, T* dr, T* di, const DftPlanAny* plan, uint8_t* work)
    {
        constexpr int Dir = Fwd ? -1 : 1;
        StatusCode st = checkPlan(plan, P::kindSplit);
        if (st != StatusOk)
            return st;
        if (!sr || !si || !dr || !di)
            return StatusNullPointer;
        if (!work && plan->workBytes > 0)
            return StatusNullPointer;
        const int32_t n = plan->length;
        const bool sc = Fwd ? plan->forwardScaled : plan->inverseScaled;
        if (n <= 16) {
            P::smallSplit[Fwd ? (sc ? 2 : 3) : (sc ? 0 : 1)][n - 1](sr, si, dr, di, P::scaleOf(plan));
            return StatusOk;
        }
        if (plan->factored && shortFactorRun<T, Dir, ShortSplit<T>>(plan, sr, si, dr, di)) {
            if (sc) {
                P::mulC(P::scaleOf(plan), dr, n);
                P::mulC(P::scaleOf(plan), di, n);
            }
            return StatusOk;
        }
        using IO = SplitData<V>;
        T scale;
        bool scaled;
        st = compute<Dir>(plan, IO{const_cast<T*>(sr), const_cast<T*>(si)}, IO{dr, di}, work, &scale, &scaled);
        if (st != StatusOk)
            return st;
        if (scaled) {
            P::mulC(scale, dr, n);
            P::mulC(scale, di, n);
        }
        return StatusOk;
    }
};

} // namespace zylfft
