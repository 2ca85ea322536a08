// The radix passes of the any-length factor plans, each written once over
// its butterfly (R = 2 .. 16, or 0 for the odd radices above 16 at run
// time), its direction and the layout policies of transform/radix/io.h.
//
// First pass (no twiddles): butterfly k of sub-transform i reads the p
// inputs src[perm[i] + s k + s m j], j < p, and writes its p outputs to the
// working layout at (i m + k) p + q. A vector holds W butterflies, by one of
// three paths that differ only in which butterflies share a vector:
//   single  (count 1, s 1): consecutive k, contiguous loads;
//   table   (count = s > 1, perm a permutation of 0 .. count-1): the
//           butterflies (t, k) of the sub-transforms whose inputs start at
//           offsets t, W consecutive t + s k a vector, contiguous loads,
//           each lane's outputs routed by the inverse table
//           inv[perm[i]] = i m p;
//   gather  (otherwise): consecutive butterflies i m + k, inputs gathered.
// The p output vectors are transposed in W x W blocks so that each lane's
// outputs are stored as one run.
//
// Twiddle pass of radix r over count blocks of r s values: position j of
// block b reads leg k at b r s + k s + j, multiplies legs 1 .. r-1 by the
// stage twiddle (conjugated when inverse), transforms and stores output q at
// b r s + q s + j. Vectors run over W consecutive positions; the last
// partial vector of a block is loaded and stored under a mask (out of
// place, with s >= W, it is the full vector ending at s instead). The last
// pass of a plan is the twiddle pass of stage 0 writing the caller's layout.
//
// Full vectors of an interleaved source are loaded in the cheaper lane
// order of the layout (Src::order); the rows each lane's outputs go to
// follow that order.
//
// Stage twiddle tables: row k - 1 (k = 1 .. r-1) holds the s cosines of
// 2 pi jk/(r s), then the s negated sines, j = 0 .. s-1.
//
// Every butterfly is computed with the same operations whichever path,
// vector width, mask or loop order brings it in, so all of them give the
// same bits.
#pragma once

#include "transform/radix/butterfly.h"
#include "transform/radix/io.h"

#include <cstdint>

namespace zylfft {

// The split root table of an odd radix above 16 (cos, then -sin, of
// 2 pi q/r) for the run-time butterfly.
template <class T>
struct OddRoots {
    int r;
    const T* cs;
    const T* sn;
};

template <class V, int R, int Dir>
ZYL_FFT_INLINE void butterfly(CV<V>* z, const OddRoots<typename V::Elem>& g)
{
    if constexpr (R > 0)
        dft<R, Dir>(z);
    else
        dftOdd<Dir>(z, g.r, g.cs, g.sn);
}

// Where the vector of W lanes starting at i < n starts: i, or n - W for
// a partial last vector when n >= W. The full vector then ending at n
// computes a few lanes a second time, with the same bits, in place of the
// masked loads and stores; only passes whose output does not overlap
// their input may do so (so that those lanes read what they read before).
ZYL_FFT_INLINE int64_t tailStart(int64_t i, int64_t n, int W)
{
    return i + W > n && n >= W ? n - W : i;
}

// Groups of four lanes, for the row stores: transpose turns the four
// vectors a[k] (lane l) into four whose lanes 4h .. 4h + 3 of vector c
// hold a[0 .. 3] of lane 4h + c (a 4 x 4 transpose within each group of
// four lanes); store stores group h of a vector (storeN its first n < 4
// values, storePair group h of a and then of b); neg flips the sign bits.
template <class V>
struct RowQuads {
    static constexpr bool ok = false;
};

template <class T, int W>
struct RowQuads<PVec<T, W>> {
    using V = PVec<T, W>;
    static constexpr bool ok = W == 4 || W == 8;
    ZYL_FFT_INLINE static void transpose(V* a)
    {
        for (int h = 0; h < W; h += 4)
            for (int r = 0; r < 4; ++r)
                for (int c = r + 1; c < 4; ++c) {
                    const T t = a[r].v[h + c];
                    a[r].v[h + c] = a[c].v[h + r];
                    a[c].v[h + r] = t;
                }
    }
    ZYL_FFT_INLINE static void store(T* p, const V& a, int h) { std::memcpy(p, a.v + 4 * h, 4 * sizeof(T)); }
    ZYL_FFT_INLINE static V neg(const V& a)
    {
        V r;
        for (int i = 0; i < W; ++i)
            r.v[i] = -a.v[i];
        return r;
    }
    ZYL_FFT_INLINE static void storeN(T* p, const V& a, int h, int n) { std::memcpy(p, a.v + 4 * h, n * sizeof(T)); }
    ZYL_FFT_INLINE static void storePair(T* p, const V& a, const V& b, int h)
    {
        store(p, a, h);
        store(p + 4, b, h);
    }
};

#if defined(ZYL_FFT_AVX2)
template <>
struct RowQuads<AVec<float, 8>> {
    using V = AVec<float, 8>;
    static constexpr bool ok = true;
    ZYL_FFT_INLINE static void transpose(V* a)
    {
        const __m256 t0 = _mm256_unpacklo_ps(a[0].v, a[1].v), t1 = _mm256_unpackhi_ps(a[0].v, a[1].v);
        const __m256 t2 = _mm256_unpacklo_ps(a[2].v, a[3].v), t3 = _mm256_unpackhi_ps(a[2].v, a[3].v);
        a[0].v = _mm256_shuffle_ps(t0, t2, 0x44);
        a[1].v = _mm256_shuffle_ps(t0, t2, 0xEE);
        a[2].v = _mm256_shuffle_ps(t1, t3, 0x44);
        a[3].v = _mm256_shuffle_ps(t1, t3, 0xEE);
    }
    ZYL_FFT_INLINE static void store(float* p, V a, int h)
    {
        _mm_storeu_ps(p, h ? _mm256_extractf128_ps(a.v, 1) : _mm256_castps256_ps128(a.v));
    }
    ZYL_FFT_INLINE static V neg(V a) { return {_mm256_xor_ps(a.v, _mm256_set1_ps(-0.0f))}; }
    // (n < 4: only the low half of what storeFirst32 gets is stored.)
    ZYL_FFT_INLINE static void storeN(float* p, V a, int h, int n)
    {
        storeFirst32(p, _mm256_castps128_ps256(h ? _mm256_extractf128_ps(a.v, 1) : _mm256_castps256_ps128(a.v)), n);
    }
    // (One exchange of halves and a whole store: cheaper than two stores
    // of half vectors.)
    ZYL_FFT_INLINE static void storePair(float* p, V a, V b, int h)
    {
        _mm256_storeu_ps(p, h ? _mm256_permute2f128_ps(a.v, b.v, 0x31) : _mm256_permute2f128_ps(a.v, b.v, 0x20));
    }
};

template <>
struct RowQuads<AVec<double, 4>> {
    using V = AVec<double, 4>;
    static constexpr bool ok = true;
    ZYL_FFT_INLINE static void transpose(V* a) { V::transpose(a); }
    ZYL_FFT_INLINE static void store(double* p, V a, int) { _mm256_storeu_pd(p, a.v); }
    ZYL_FFT_INLINE static V neg(V a) { return {_mm256_xor_pd(a.v, _mm256_set1_pd(-0.0))}; }
    ZYL_FFT_INLINE static void storeN(double* p, V a, int, int n) { storeFirst64(p, a.v, n); }
    ZYL_FFT_INLINE static void storePair(double* p, V a, V b, int)
    {
        _mm256_storeu_pd(p, a.v);
        _mm256_storeu_pd(p + 4, b.v);
    }
};
#endif

// The rows of W consecutive butterflies k .. k + W-1 loaded in the lane
// order of Src: lane l's at (k + order(l)) p, a constant offset from k p
// when p is a constant (the rows passed as indices instead of an array,
// so that no store reads a row back from memory).
template <class Src, int P>
struct RunRows {
    int64_t base;
    ZYL_FFT_INLINE int64_t operator[](int l) const { return base + int64_t(Src::order(l)) * P; }
};

// Lane l of the p vectors z (its p outputs) to dst at row[l] .. row[l] + p - 1,
// for the first `lanes` lanes (row: an array, or RunRows). P: p when it is a
// constant, else 0.
template <int P, class V, class Rows>
ZYL_FFT_INLINE void storeRows(const SplitData<V>& dst, const CV<V>* z, int p, const Rows& row, int lanes)
{
    using T = typename V::Elem;
    constexpr int W = V::W;
    using M = VecMore<V>;
    // (Each block's offset goes in the bases and each lane's row is read
    // once, so that a lane's two stores share one index register: the
    // stores may alias any memory, and row[l] + c0 would be formed afresh
    // for each. The blocks' vectors are arrays of their own, so that they
    // can stay in registers, and the blocks are forced inline: left to the
    // compiler, some first passes called them, 140 and 210 a third slower.)
    auto whole = [&](int c0) __attribute__((always_inline)) {
        V re[W], im[W];
        #pragma GCC unroll 16
        for (int c = 0; c < W; ++c) {
            re[c] = z[c0 + c].re;
            im[c] = z[c0 + c].im;
        }
        V::transpose(re);
        V::transpose(im);
        T* const br = dst.re + c0;
        T* const bi = dst.im + c0;
        #pragma GCC unroll 16
        for (int l = 0; l < lanes; ++l) {
            const int64_t at = row[l];
            V::store(br + at, re[l]);
            V::store(bi + at, im[l]);
        }
    };
    // (Whole blocks of W outputs in a loop of their own, unrolled only for
    // a constant p.)
    int c0 = 0;
    if constexpr (P > 0) {
        #pragma GCC unroll 16
        for (; c0 + W <= P; c0 += W)
            whole(c0);
    } else {
        #pragma GCC unroll 1
        for (; c0 + W <= p; c0 += W)
            whole(c0);
    }
    if (c0 == p)
        return;
    if constexpr (RowQuads<V>::ok) {
        // Blocks of four outputs by groups of four lanes (with eight lanes
        // a third of the shuffles of a zero-filled block of eight), the
        // last one partial.
        using Q = RowQuads<V>;
        auto quad = [&](int cols) __attribute__((always_inline)) {
            V re[4], im[4];
            #pragma GCC unroll 4
            for (int c = 0; c < 4; ++c) {
                re[c] = c < cols ? z[c0 + c].re : V::zero();
                im[c] = c < cols ? z[c0 + c].im : V::zero();
            }
            Q::transpose(re);
            Q::transpose(im);
            T* const br = dst.re + c0;
            T* const bi = dst.im + c0;
            #pragma GCC unroll 8
            for (int l = 0; l < lanes; ++l) {
                const int64_t at = row[l];
                if (cols == 4) {
                    Q::store(br + at, re[l % 4], l / 4);
                    Q::store(bi + at, im[l % 4], l / 4);
                } else {
                    Q::storeN(br + at, re[l % 4], l / 4, cols);
                    Q::storeN(bi + at, im[l % 4], l / 4, cols);
                }
            }
        };
        if (p - c0 >= 4) {
            quad(4);
            c0 += 4;
        }
        if (c0 < p)
            quad(p - c0);
        return;
    }
    const int cols = p - c0;
    V re[W], im[W];
    #pragma GCC unroll 16
    for (int c = 0; c < W; ++c) {
        re[c] = c < cols ? z[c0 + c].re : V::zero();
        im[c] = c < cols ? z[c0 + c].im : V::zero();
    }
    V::transpose(re);
    V::transpose(im);
    for (int l = 0; l < lanes; ++l) {
        M::storeN(dst.re + row[l] + c0, re[l], cols);
        M::storeN(dst.im + row[l] + c0, im[l], cols);
    }
}

// The 16-point butterfly of W lanes, input j from load(j), with lane l's
// outputs stored to dst at row[l] .. row[l] + 15 for the first `lanes`
// lanes. The operations of dft<16> (kernel/dft.h), ordered so that the
// outputs need no transpose: the 4-point transforms of the columns and
// their factors run over the lanes as there; each column is then
// transposed in groups of four lanes, so that the 4-point transforms of
// the rows run over the four rows k of a lane, and their outputs k + 4j
// are four contiguous values. The quarter turns the rows fold into their
// sums (which would differ from lane to lane here) are applied to the
// columns instead, as an exchange of the parts and a sign flip: x - y is
// x + (-y) exactly, so every sum keeps its bits.
template <class V, int Dir, class Load, class Rows>
ZYL_FFT_INLINE void dft16Rows(const Load& load, const SplitData<V>& dst, const Rows& row, int lanes)
{
    using T = typename V::Elem;
    using Q = RowQuads<V>;
    constexpr int W = V::W;
    const V r2 = V::set1(Roots<T>::r2), c8 = V::set1(Roots<T>::c8), s8 = V::set1(Roots<T>::s8);
    const V nc8 = V::set1(-Roots<T>::c8), ns8 = V::set1(-Roots<T>::s8);
    // b + q with q = quarter(b) is addRot<Dir>(a, b), a - q is subRot<Dir>(a, b).
    auto quarter = [](const CV<V>& b) -> CV<V> {
        if constexpr (Dir > 0)
            return {Q::neg(b.im), b.re};
        else
            return {b.im, Q::neg(b.re)};
    };
    V re[4][4], im[4][4]; // column n, vector c
    // (The bases read once: the stores may alias any memory.)
    T* const br = dst.re;
    T* const bi = dst.im;
    #pragma GCC unroll 4
    for (int n = 0; n < 4; ++n) {
        CV<V> a[4] = {load(n), load(n + 4), load(n + 8), load(n + 12)};
        DftR<4, Dir, V>::run(a);
        // a[k] is entry (k, n) of dft<16>, whose factor is w^(nk).
        if (n == 1) {
            a[1] = rootMul<Dir>(a[1], c8, s8);
            a[2] = rot8<Dir>(a[2], r2);
            a[3] = rootMul<Dir>(a[3], s8, c8);
        } else if (n == 2) {
            a[1] = rot8<Dir>(a[1], r2);
            a[2] = quarter(a[2]);
            a[3] = quarter(rot8<Dir>(a[3], r2));
        } else if (n == 3) {
            a[1] = rootMul<Dir>(a[1], s8, c8);
            a[2] = quarter(rot8<Dir>(a[2], r2));
            a[3] = rootMul<Dir>(a[3], nc8, ns8);
        }
        #pragma GCC unroll 4
        for (int k = 0; k < 4; ++k) {
            re[n][k] = a[k].re;
            im[n][k] = a[k].im;
        }
        Q::transpose(re[n]);
        Q::transpose(im[n]);
    }
    #pragma GCC unroll 4
    for (int c = 0; c < 4; ++c) {
        const CV<V> b0{re[0][c], im[0][c]}, b1{re[1][c], im[1][c]}, b2{re[2][c], im[2][c]}, b3{re[3][c], im[3][c]};
        const CV<V> s = b0 + b2, d = b0 - b2, t = b1 + b3, e = b1 - b3;
        const CV<V> y[4] = {s + t, addRot<Dir>(d, e), s - t, subRot<Dir>(d, e)};
        #pragma GCC unroll 2
        for (int h = 0; h < W / 4; ++h) {
            const int l = 4 * h + c;
            if (l >= lanes)
                break;
            const int64_t at = row[l];
            #pragma GCC unroll 2
            for (int j = 0; j < 4; j += 2) {
                Q::storePair(br + at + 4 * j, y[j].re, y[j + 1].re, h);
                Q::storePair(bi + at + 4 * j, y[j].im, y[j + 1].im, h);
            }
        }
    }
}

// One vector of W butterflies: input j from load(j), lane l's p outputs to
// dst at row[l] .. row[l] + p - 1, for the first `lanes` lanes.
template <class V, int R, int Dir, class Load, class Rows>
ZYL_FFT_INLINE void butterflyRows(const Load& load, const SplitData<V>& dst, const Rows& row, int lanes,
                                  const OddRoots<typename V::Elem>& g)
{
    if constexpr (R == 16 && RowQuads<V>::ok) {
        dft16Rows<V, Dir>(load, dst, row, lanes);
    } else {
        const int p = R > 0 ? R : g.r;
        constexpr int Zn = R > 0 ? R : kDftMaxRadix;
        CV<V> z[Zn];
        #pragma GCC unroll 16
        for (int j = 0; j < p; ++j)
            z[j] = load(j);
        butterfly<V, R, Dir>(z, g);
        storeRows<R>(dst, z, p, row, lanes);
    }
}

// The largest count of the table path: its inverse table lives on the
// stack. Plans give the path counts of at most 2000 / (m p) <= 500; a larger
// count (which no plan makes) takes the gather path instead.
constexpr int kDftFirstTableMax = 1024;

// The table path with each lane's rows given: butterfly (t, k), t < s,
// k < m, reads src[t + s k + s m j], j < p, and its outputs go to rows[t] +
// p k + q. The butterflies are taken in the order of f = t + s k, W
// consecutive f a vector: their inputs for each j are then contiguous
// whatever s is, so a small or odd s fills whole vectors (the last vector is
// the full one ending at s m, or partial when s m < W). The factor drivers
// also call it directly with the rows of several pieces of a blocked plan at
// once, which would otherwise each gather.
template <class V, int R, int Dir, class Src>
__attribute__((noinline)) void firstPassRows(const Src& srcRef, const SplitData<V>& dstRef, int64_t s, int32_t m,
                                             const int64_t* rows, const OddRoots<typename V::Elem>& g)
{
    constexpr int W = V::W;
    const int p = R > 0 ? R : g.r;
    // (Local copies: the vector stores may alias any memory, so pointers
    // read through the references would be reloaded after every store.)
    const Src src = srcRef;
    const SplitData<V> dst = dstRef;
    alignas(64) int64_t row[W] = {};
    // (Whole vectors and the masked one in separate code: one loop with
    // both bodies keeps the mask and both paths' values live and spills.)
    const int64_t total = s * m, span = s * m;
    if (total >= W) {
        // f = q s + u, carried from one vector to the next (the tail vector
        // divides afresh).
        int64_t q = 0, u = 0;
        for (int64_t f0 = 0; f0 < total; f0 += W) {
            const int64_t f = tailStart(f0, total, W);
            if (f != f0) {
                q = f / s;
                u = f - q * s;
            }
            #pragma GCC unroll 16
            for (int l = 0; l < W; ++l) {
                int64_t t = u + Src::order(l), k = q;
                while (t >= s) {
                    t -= s;
                    ++k;
                }
                row[l] = rows[t] + int64_t(p) * k;
            }
            // (The legs from the vector's own base: their offsets are then
            // multiples of the span alone.)
            const Src at = src.at(f);
            butterflyRows<V, R, Dir>([&](int j) { return at.loadAnyOrder(span * j); }, dst, row, W, g);
            u += W;
            while (u >= s) {
                u -= s;
                ++q;
            }
        }
        return;
    }
    const int lanes = int(total);
    for (int l = 0; l < lanes; ++l) {
        const int64_t k = l / s;
        row[l] = rows[l - k * s] + int64_t(p) * k;
    }
    butterflyRows<V, R, Dir>([&](int j) { return src.loadN(span * j, lanes); }, dst, row, lanes, g);
}

// M: m as a constant for the single path (0: m as given; else m must equal
// it and R be fixed), so that every leg of a vector sits at a fixed offset
// from one base and the rows are constant offsets (RunRows): the plan of
// 240 takes it (FactorRun::first). The same operations either way.
template <class V, int R, int Dir, class Src, int M = 0>
void firstPass(const Src& srcRef, const SplitData<V>& dstRef, int64_t s, int32_t m, int32_t count,
               const int32_t* perm, const OddRoots<typename V::Elem>& g)
{
    constexpr int W = V::W;
    const int p = R > 0 ? R : g.r;
    const Src src = srcRef;
    const SplitData<V> dst = dstRef;
    alignas(64) int64_t row[W] = {};
    if (count <= 0 || m <= 0)
        return;
    if (count == 1 && s == 1) {
        if (m < W) {
            for (int l = 0; l < m; ++l)
                row[l] = int64_t(l) * p;
            butterflyRows<V, R, Dir>([&](int j) { return src.loadN(int64_t(m) * j, m); }, dst, row, m, g);
            return;
        }
        if constexpr (R > 0 && M > 0) {
            const int64_t span = M;
            for (int64_t k0 = 0; k0 < span; k0 += W) {
                const int64_t k = tailStart(k0, span, W);
                const Src at = src.at(k);
                butterflyRows<V, R, Dir>([&](int j) { return at.loadAnyOrder(span * j); }, dst,
                                         RunRows<Src, R>{k * R}, W, g);
            }
            return;
        }
        for (int32_t k0 = 0; k0 < m; k0 += W) {
            const int64_t k = tailStart(k0, m, W);
            #pragma GCC unroll 16
            for (int l = 0; l < W; ++l)
                row[l] = (k + Src::order(l)) * p;
            const Src at = src.at(k);
            butterflyRows<V, R, Dir>([&](int j) { return at.loadAnyOrder(int64_t(m) * j); }, dst, row, W, g);
        }
        return;
    }
    if (count == s && count <= kDftFirstTableMax) {
        alignas(64) int64_t inv[kDftFirstTableMax];
        for (int32_t i = 0; i < count; ++i)
            inv[perm[i]] = int64_t(i) * m * p;
        firstPassRows<V, R, Dir>(src, dst, s, m, inv, g);
        return;
    }
    // Gather: butterflies b = i m + k, b0 .. b0 + W-1.
    const int64_t total = int64_t(count) * m;
    alignas(32) int32_t idx[W] = {};
    for (int64_t b0 = 0; b0 < total; b0 += W) {
        const int lanes = total - b0 < W ? int(total - b0) : W;
        int64_t i = b0 / m, k = b0 % m;
        #pragma GCC unroll 16
        for (int l = 0; l < W; ++l) {
            if (l < lanes) {
                idx[l] = int32_t(perm[i] + s * k);
                row[l] = (b0 + l) * p;
                if (++k == m) {
                    k = 0;
                    ++i;
                }
            } else {
                idx[l] = idx[0];
            }
        }
        butterflyRows<V, R, Dir>([&](int j) { return src.gather(s * m * j, idx); }, dst, row, lanes, g);
    }
}

// ---- the first pass and the first twiddle stage in one -------------------------------------

// The largest radices and m p of the fused pass (its rows live on the
// stack): above them the rows cost more than the pass they save (and the
// instantiations more compile time than they are worth).
constexpr int kDftFusedRadixMax = 8;
constexpr int kDftFusedMax = 64;

// The twiddle stage of radix M (0: the run-time odd radix) over the rows of
// W sub-transforms held in buf: leg k of position j (j < p) at buf[k p + j],
// one sub-transform a lane, the twiddles of position j broadcast from the
// stage table of span p; the outputs back in place. Each lane computes what
// twiddlePass computes for that block and position. M = 2 ..
// kDftFusedRadixMax.
template <class V, int M, int Dir>
void twiddleRows(CV<V>* buf, int p, const typename V::Elem* tw, const OddRoots<typename V::Elem>& g)
{
    using T = typename V::Elem;
    const int r = M > 0 ? M : g.r;
    constexpr int Zn = M > 0 ? M : kDftMaxRadix;
    CV<V> z[Zn];
    for (int j = 0; j < p; ++j) {
        z[0] = buf[j];
        #pragma GCC unroll 16
        for (int k = 1; k < r; ++k) {
            const T* t = tw + (k - 1) * 2 * p + j;
            z[k] = twiddle<Dir>(buf[k * p + j], V::set1(t[0]), V::set1(t[p]));
        }
        butterfly<V, M, Dir>(z, g);
        #pragma GCC unroll 16
        for (int q = 0; q < r; ++q)
            buf[q * p + j] = z[q];
    }
}

template <class V, int Dir>
using TwiddleRowsFn = void (*)(CV<V>*, int, const typename V::Elem*, const OddRoots<typename V::Elem>&);

// The first pass of radix R with the table path's loads (lanes t .. t+W-1,
// t < s, read src[t + s k + s m j]) followed by the twiddle stage of radix m
// and span p over each lane's m p outputs (`second`, its table tw and roots
// g2), before they leave the registers and stack: lane t's m p results go to
// rows[t] .. rows[t] + m p - 1, as the two passes one after the other would
// leave them, with the same bits. R = 2 .. kDftFusedRadixMax, m p <=
// kDftFusedMax.
template <class V, int R, int Dir, class Src>
void firstPassFused(const Src& srcRef, const SplitData<V>& dstRef, int64_t s, int32_t m, const int64_t* rows,
                    const OddRoots<typename V::Elem>& g, TwiddleRowsFn<V, Dir> second,
                    const typename V::Elem* tw, const OddRoots<typename V::Elem>& g2)
{
    constexpr int W = V::W;
    const int p = R > 0 ? R : g.r;
    constexpr int Zn = R > 0 ? R : kDftMaxRadix;
    const Src src = srcRef;
    const SplitData<V> dst = dstRef;
    CV<V> z[Zn];
    CV<V> buf[kDftFusedMax];
    alignas(64) int64_t row[W] = {};
    // The m butterflies of each lane into buf, then the stage.
    auto rowsOf = [&](auto load) {
        for (int32_t k = 0; k < m; ++k) {
            #pragma GCC unroll 16
            for (int j = 0; j < p; ++j)
                z[j] = load(s * k + s * m * j);
            butterfly<V, R, Dir>(z, g);
            #pragma GCC unroll 16
            for (int q = 0; q < p; ++q)
                buf[k * p + q] = z[q];
        }
        second(buf, p, tw, g2);
    };
    // (Whole vectors and the masked one in separate code, as in
    // firstPassRows.)
    if (s >= W) {
        for (int64_t t0 = 0; t0 < s; t0 += W) {
            const int64_t t = tailStart(t0, s, W);
            const Src from = src.at(t);
            rowsOf([&](int64_t at) { return from.loadAnyOrder(at); });
            #pragma GCC unroll 16
            for (int l = 0; l < W; ++l)
                row[l] = rows[t + Src::order(l)];
            storeRows<0>(dst, buf, m * p, row, W);
        }
        return;
    }
    const int lanes = int(s);
    rowsOf([&](int64_t at) { return src.loadN(at, lanes); });
    for (int l = 0; l < lanes; ++l)
        row[l] = rows[l];
    storeRows<0>(dst, buf, m * p, row, lanes);
}

// Span: the span s as a constant (0: s as given; else s must equal it),
// so that every leg, twiddle and output of a position sits at a fixed
// offset from one base: the few plans whose last pass is worth a copy of
// its own take it (FactorRun::last). The same operations either way.
template <class V, int R, int Dir, class Out, int Span = 0>
void twiddlePass(const SplitData<V>& inRef, const Out& outRef, int64_t s, int64_t count, const typename V::Elem* tw,
                 const OddRoots<typename V::Elem>& g)
{
    using T = typename V::Elem;
    using M = VecMore<V>;
    constexpr int W = V::W;
    const int r = R > 0 ? R : g.r;
    constexpr int Zn = R > 0 ? R : kDftMaxRadix;
    const int64_t L = r * s;
    // (Local copies: the vector stores may alias any memory, so pointers
    // read through the references would be reloaded after every store.)
    const SplitData<V> in = inRef;
    const Out out = outRef;
    CV<V> z[Zn];
    // Whole vectors, then the partial one of each block: one loop with
    // both bodies keeps the mask and both paths' values live and spills.
    // Out of place, a partial last vector becomes the full one ending at s.
    const int64_t full = in.base() != out.base() && s >= W ? s : s - s % W;
    // The whole vectors, in one of two orders (a separate function each,
    // so that each loop gets the registers to itself): blocks of several
    // vectors block by block, the positions inner, so that only j advances
    // and the legs keep their offsets from it; one vector a block (or the
    // plan's single-vector blocks), the blocks inner, the twiddles of the
    // position then fixed.
    auto whole = [=](auto byBlock) __attribute__((noinline)) {
        const SplitData<V> from = in;
        const Out to = out;
        const T* const tab = tw;
        const OddRoots<T> roots = g;
        const int64_t span = Span > 0 ? Span : s, blocks = count, end = full, len = R > 0 && Span > 0 ? R * Span : L;
        const int legs = R > 0 ? R : roots.r;
        CV<V> y[Zn];
        auto one = [&](int64_t b, int64_t j) __attribute__((always_inline)) {
            // (A constant span: the legs and outputs from bases of their
            // own, each access then a register and a constant offset.)
            const int64_t base = Span > 0 ? 0 : b + j;
            const SplitData<V> src = Span > 0 ? from.at(b + j) : from;
            const Out dst = Span > 0 ? to.at(b + j) : to;
            const T* tj = tab + j;
            int64_t sp = span;
            // (Radix 4 and 8 up: the span hidden from the optimiser at
            // each butterfly, so the legs are addressed from one base and
            // multiples of the span, where a pointer per leg would spill.)
            if constexpr (Span == 0 && (R == 4 || R >= 8))
                asm("" : "+r"(sp));
            // (And the position's twiddles from one pointer, not formed
            // afresh from the table and j for each leg.)
            if constexpr (Span > 0)
                asm("" : "+r"(tj));
            if constexpr (kDftStreamed<R, V>) {
                dftStream<R, Dir, V>(
                    [&](int k) __attribute__((always_inline)) {
                        if (k == 0)
                            return src.load(base);
                        const T* t = tj + (k - 1) * 2 * sp;
                        return twiddle<Dir>(src.load(base + k * sp), V::load(t), V::load(t + sp));
                    },
                    [&](int q, const CV<V>& v) __attribute__((always_inline)) { dst.store(base + q * sp, v); });
            } else {
                y[0] = src.load(base);
                #pragma GCC unroll 16
                for (int k = 1; k < legs; ++k) {
                    const T* t = tj + (k - 1) * 2 * sp;
                    y[k] = twiddle<Dir>(src.load(base + k * sp), V::load(t), V::load(t + sp));
                }
                butterfly<V, R, Dir>(y, roots);
                #pragma GCC unroll 16
                for (int q = 0; q < legs; ++q)
                    dst.store(base + q * sp, y[q]);
            }
        };
        if constexpr (decltype(byBlock)::value) {
            for (int64_t b = 0; b < blocks * len; b += len)
                for (int64_t j0 = 0; j0 < end; j0 += W)
                    one(b, tailStart(j0, span, W));
        } else {
            for (int64_t j0 = 0; j0 < end; j0 += W) {
                const int64_t j = tailStart(j0, span, W);
                for (int64_t b = 0; b < blocks; ++b)
                    one(b * len, j);
            }
        }
    };
    if (full > W)
        whole(std::true_type{});
    else if (full == W)
        whole(std::false_type{});
    // (A constant span that the vectors divide leaves no partial vector.)
    if constexpr (Span > 0 && Span % W == 0)
        return;
    if (full < s) {
        const int64_t j = full;
        const int lanes = int(s - full);
        for (int64_t b = 0; b < count; ++b) {
            const int64_t base = b * L + j;
            if constexpr (kDftStreamed<R, V>) {
                dftStream<R, Dir, V>(
                    [&](int k) __attribute__((always_inline)) {
                        if (k == 0)
                            return in.loadN(base, lanes);
                        const T* t = tw + (k - 1) * 2 * s + j;
                        return twiddle<Dir>(in.loadN(base + k * s, lanes), M::loadN(t, lanes), M::loadN(t + s, lanes));
                    },
                    [&](int q, const CV<V>& v) __attribute__((always_inline)) { out.storeN(base + q * s, v, lanes); });
                continue;
            }
            z[0] = in.loadN(base, lanes);
            #pragma GCC unroll 16
            for (int k = 1; k < r; ++k) {
                const T* t = tw + (k - 1) * 2 * s + j;
                z[k] = twiddle<Dir>(in.loadN(base + k * s, lanes), M::loadN(t, lanes), M::loadN(t + s, lanes));
            }
            butterfly<V, R, Dir>(z, g);
            #pragma GCC unroll 16
            for (int q = 0; q < r; ++q)
                out.storeN(base + q * s, z[q], lanes);
        }
    }
}

} // namespace zylfft
