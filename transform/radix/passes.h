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

// Lane l of the p vectors z (its p outputs) to dst at row[l] .. row[l] + p - 1,
// for the first `lanes` lanes.
template <class V>
ZYL_FFT_INLINE void storeRows(const SplitData<V>& dst, const CV<V>* z, int p, const int64_t* row, int lanes)
{
    constexpr int W = V::W;
    using M = VecMore<V>;
    #pragma GCC unroll 16
    for (int c0 = 0; c0 < p; c0 += W) {
        const int cols = p - c0 < W ? p - c0 : W;
        V re[W], im[W];
        #pragma GCC unroll 16
        for (int c = 0; c < W; ++c) {
            re[c] = c < cols ? z[c0 + c].re : V::zero();
            im[c] = c < cols ? z[c0 + c].im : V::zero();
        }
        V::transpose(re);
        V::transpose(im);
        if (cols == W) {
            for (int l = 0; l < lanes; ++l) {
                V::store(dst.re + row[l] + c0, re[l]);
                V::store(dst.im + row[l] + c0, im[l]);
            }
        } else {
            for (int l = 0; l < lanes; ++l) {
                M::storeN(dst.re + row[l] + c0, re[l], cols);
                M::storeN(dst.im + row[l] + c0, im[l], cols);
            }
        }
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
__attribute__((noinline)) void firstPassRows(const Src& src, const SplitData<V>& dst, int64_t s, int32_t m, const int64_t* rows,
                   const OddRoots<typename V::Elem>& g)
{
    constexpr int W = V::W;
    const int p = R > 0 ? R : g.r;
    constexpr int Zn = R > 0 ? R : kDftMaxRadix;
    CV<V> z[Zn];
    int64_t row[W] = {};
    // (Whole vectors and the masked one in separate code: one loop with
    // both bodies keeps the mask and both paths' values live and spills.)
    const int64_t total = s * m, span = s * m;
    if (total >= W) {
        for (int64_t f0 = 0; f0 < total; f0 += W) {
            const int64_t f = tailStart(f0, total, W);
            #pragma GCC unroll 16
            for (int j = 0; j < p; ++j)
                z[j] = src.loadAnyOrder(f + span * j);
            #pragma GCC unroll 16
            for (int l = 0; l < W; ++l) {
                const int64_t at = f + Src::order(l);
                const int64_t k = at / s;
                row[l] = rows[at - k * s] + int64_t(p) * k;
            }
            butterfly<V, R, Dir>(z, g);
            storeRows(dst, z, p, row, W);
        }
        return;
    }
    const int lanes = int(total);
    #pragma GCC unroll 16
    for (int j = 0; j < p; ++j)
        z[j] = src.loadN(span * j, lanes);
    for (int l = 0; l < lanes; ++l) {
        const int64_t k = l / s;
        row[l] = rows[l - k * s] + int64_t(p) * k;
    }
    butterfly<V, R, Dir>(z, g);
    storeRows(dst, z, p, row, lanes);
}

template <class V, int R, int Dir, class Src>
void firstPass(const Src& src, const SplitData<V>& dst, int64_t s, int32_t m, int32_t count, const int32_t* perm,
               const OddRoots<typename V::Elem>& g)
{
    constexpr int W = V::W;
    const int p = R > 0 ? R : g.r;
    constexpr int Zn = R > 0 ? R : kDftMaxRadix;
    CV<V> z[Zn];
    int64_t row[W] = {};
    if (count <= 0 || m <= 0)
        return;
    if (count == 1 && s == 1) {
        for (int32_t k0 = 0; k0 < m; k0 += W) {
            const int32_t k = int32_t(tailStart(k0, m, W));
            const int lanes = m - k < W ? m - k : W;
            if (lanes == W) {
                #pragma GCC unroll 16
                for (int j = 0; j < p; ++j)
                    z[j] = src.loadAnyOrder(k + int64_t(m) * j);
            } else {
                #pragma GCC unroll 16
                for (int j = 0; j < p; ++j)
                    z[j] = src.loadN(k + int64_t(m) * j, lanes);
            }
            butterfly<V, R, Dir>(z, g);
            #pragma GCC unroll 16
            for (int l = 0; l < W; ++l)
                row[l] = int64_t(k + (lanes == W ? Src::order(l) : l)) * p;
            storeRows(dst, z, p, row, lanes);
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
        #pragma GCC unroll 16
        for (int j = 0; j < p; ++j)
            z[j] = src.gather(s * m * j, idx);
        butterfly<V, R, Dir>(z, g);
        storeRows(dst, z, p, row, lanes);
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
void firstPassFused(const Src& src, const SplitData<V>& dst, int64_t s, int32_t m, const int64_t* rows,
                    const OddRoots<typename V::Elem>& g, TwiddleRowsFn<V, Dir> second,
                    const typename V::Elem* tw, const OddRoots<typename V::Elem>& g2)
{
    constexpr int W = V::W;
    const int p = R > 0 ? R : g.r;
    constexpr int Zn = R > 0 ? R : kDftMaxRadix;
    CV<V> z[Zn];
    CV<V> buf[kDftFusedMax];
    int64_t row[W] = {};
    for (int64_t t0 = 0; t0 < s; t0 += W) {
        const int64_t t = tailStart(t0, s, W);
        const int lanes = s - t < W ? int(s - t) : W;
        for (int32_t k = 0; k < m; ++k) {
            #pragma GCC unroll 16
            for (int j = 0; j < p; ++j) {
                const int64_t at = t + s * k + s * m * j;
                z[j] = lanes == W ? src.loadAnyOrder(at) : src.loadN(at, lanes);
            }
            butterfly<V, R, Dir>(z, g);
            #pragma GCC unroll 16
            for (int q = 0; q < p; ++q)
                buf[k * p + q] = z[q];
        }
        second(buf, p, tw, g2);
        for (int l = 0; l < lanes; ++l)
            row[l] = rows[t + (lanes == W ? Src::order(l) : l)];
        storeRows(dst, buf, m * p, row, lanes);
    }
}

template <class V, int R, int Dir, class Out>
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
    for (int64_t j0 = 0; j0 < full; j0 += W) {
        const int64_t j = tailStart(j0, s, W);
        const T* tj = tw + j;
        for (int64_t b = 0; b < count; ++b) {
            const int64_t base = b * L + j;
            int64_t sp = s;
            // (Radix 4 and 8 up: the span hidden from the optimiser at each
            // butterfly, so the legs are addressed from one base and
            // multiples of the span, where a pointer per leg would spill.)
            if constexpr (R == 4 || R >= 8)
                asm("" : "+r"(sp));
            z[0] = in.load(base);
            #pragma GCC unroll 16
            for (int k = 1; k < r; ++k) {
                const T* t = tj + (k - 1) * 2 * sp;
                z[k] = twiddle<Dir>(in.load(base + k * sp), V::load(t), V::load(t + sp));
            }
            butterfly<V, R, Dir>(z, g);
            #pragma GCC unroll 16
            for (int q = 0; q < r; ++q)
                out.store(base + q * sp, z[q]);
        }
    }
    if (full < s) {
        const int64_t j = full;
        const int lanes = int(s - full);
        for (int64_t b = 0; b < count; ++b) {
            const int64_t base = b * L + j;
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
