// The radix passes of the any-length factor plans, each written once over
// its butterfly (R = 2 .. 16, or 0 for the odd radices above 16 at run
// time), its direction and the layout policies of transform/radix/io.h.
//
// First pass (no twiddles): butterfly k of sub-transform i reads the p
// inputs src[perm[i] + s k + s m j], j < p, and writes its p outputs to the
// working layout at (i m + k) p + q. A vector holds W butterflies, by one of
// three paths that differ only in which butterflies share a vector:
//   single  (count 1, s 1): consecutive k, contiguous loads;
//   table   (count = s > 1, perm a permutation of 0 .. count-1): the same k
//           of the sub-transforms whose inputs start at consecutive offsets
//           t, contiguous loads, each lane's outputs routed by the inverse
//           table inv[perm[i]] = i m p;
//   gather  (otherwise): consecutive butterflies i m + k, inputs gathered.
// The p output vectors are transposed in W x W blocks so that each lane's
// outputs are stored as one run.
//
// Twiddle pass of radix r over count blocks of r s values: position j of
// block b reads leg k at b r s + k s + j, multiplies legs 1 .. r-1 by the
// stage twiddle (conjugated when inverse), transforms and stores output q at
// b r s + q s + j. Vectors run over W consecutive positions; the last
// partial vector of a block is loaded and stored under a mask. The last pass
// of a plan is the twiddle pass of stage 0 writing the caller's layout.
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
            #pragma GCC unroll 16
            for (int l = 0; l < lanes; ++l) {
                V::store(dst.re + row[l] + c0, re[l]);
                V::store(dst.im + row[l] + c0, im[l]);
            }
        } else {
            #pragma GCC unroll 16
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

template <class V, int R, int Dir, class Src>
void firstPass(const Src& src, const SplitData<V>& dst, int64_t s, int32_t m, int32_t count, const int32_t* perm,
               const OddRoots<typename V::Elem>& g)
{
    constexpr int W = V::W;
    const int p = R > 0 ? R : g.r;
    constexpr int Zn = R > 0 ? R : kDftMaxRadix;
    CV<V> z[Zn];
    int64_t row[W];
    if (count <= 0 || m <= 0)
        return;
    if (count == 1 && s == 1) {
        for (int32_t k = 0; k < m; k += W) {
            const int lanes = m - k < W ? m - k : W;
            #pragma GCC unroll 16
            for (int j = 0; j < p; ++j)
                z[j] = lanes == W ? src.load(k + int64_t(m) * j) : src.loadN(k + int64_t(m) * j, lanes);
            butterfly<V, R, Dir>(z, g);
            #pragma GCC unroll 16
            for (int l = 0; l < W; ++l)
                row[l] = int64_t(k + l) * p;
            storeRows(dst, z, p, row, lanes);
        }
        return;
    }
    if (count == s && count <= kDftFirstTableMax) {
        alignas(64) int64_t inv[kDftFirstTableMax];
        for (int32_t i = 0; i < count; ++i)
            inv[perm[i]] = int64_t(i) * m * p;
        for (int32_t k = 0; k < m; ++k)
            for (int32_t t = 0; t < count; t += W) {
                const int lanes = count - t < W ? count - t : W;
                #pragma GCC unroll 16
                for (int j = 0; j < p; ++j) {
                    const int64_t at = t + s * k + s * m * j;
                    z[j] = lanes == W ? src.load(at) : src.loadN(at, lanes);
                }
                butterfly<V, R, Dir>(z, g);
                #pragma GCC unroll 16
                for (int l = 0; l < lanes; ++l)
                    row[l] = inv[t + l] + int64_t(p) * k;
                storeRows(dst, z, p, row, lanes);
            }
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

template <class V, int R, int Dir, class Out>
void twiddlePass(const SplitData<V>& in, const Out& out, int64_t s, int64_t count, const typename V::Elem* tw,
                 const OddRoots<typename V::Elem>& g)
{
    using T = typename V::Elem;
    using M = VecMore<V>;
    constexpr int W = V::W;
    const int r = R > 0 ? R : g.r;
    constexpr int Zn = R > 0 ? R : kDftMaxRadix;
    const int64_t L = r * s;
    CV<V> z[Zn];
    for (int64_t j = 0; j < s; j += W) {
        const int lanes = s - j < W ? int(s - j) : W;
        for (int64_t b = 0; b < count; ++b) {
            const int64_t base = b * L + j;
            if (lanes == W) {
                z[0] = in.load(base);
                #pragma GCC unroll 16
                for (int k = 1; k < r; ++k) {
                    const T* t = tw + (k - 1) * 2 * s + j;
                    z[k] = twiddle<Dir>(in.load(base + k * s), V::load(t), V::load(t + s));
                }
                butterfly<V, R, Dir>(z, g);
                #pragma GCC unroll 16
                for (int q = 0; q < r; ++q)
                    out.store(base + q * s, z[q]);
            } else {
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
}

} // namespace zylfft
