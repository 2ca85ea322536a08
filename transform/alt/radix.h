// The second interface's radix passes on interleaved data: one first pass,
// one twiddle pass, each written once over the butterfly of
// transform/radix/butterfly.h (R = 2 .. 16, or 0 for an odd radix above 16
// at run time), the direction and, for the twiddle pass, the layout of the
// stage factors. The named kernels (radix_fwd.cpp, radix_inv.cpp) and the
// mixed-radix drivers (mixed.cpp) are instantiations.
//
// First pass of radix r: block j, position p < count reads the r inputs
// src[perm[j] + p s + m count s] and writes its r outputs as one run at
// dst[j r count + p r]. Blocks below the stride are gathered, 8 blocks a
// vector (each lane's offset from perm); otherwise the source is read slot
// by slot, 8 consecutive input offsets a vector, and lane q's outputs go to
// slotBase[q] = j r count for perm[j] = q (one block: consecutive positions,
// perm not read).
//
// Twiddle pass of radix r: butterfly k of block b reads x_j at
// b r count + j count + k, multiplies x_1 .. x_(r-1) by the stored forward
// factor w(k, j) (its conjugate when inverse), transforms and writes output
// q in place of input q. Butterflies go 8 to a vector; groups outside,
// blocks inside, so a group's factors are read once for all blocks.
//
// A lane computes the same operations whichever path, mask, lane order or
// vector type brings it in, so every path gives the same bits, and the
// portable vector the same bits as the 256-bit one. The butterflies are the
// first engine's, so are the operations: a pass gives that engine's bits.
#pragma once

#include "transform/radix/passes.h"

#include <cstdint>

namespace zylfft::alt {

// Whole vectors of a twiddle pass in the cheapest lane order of the vector
// type (the 256-bit one: values 0 1 4 5 2 3 6 7, a shuffle a part each way
// instead of exchanging halves); data and factors take the same order, and
// a lane's arithmetic does not depend on its place.
template <class V>
struct AnyOrder {
    ZYL_FFT_INLINE static CV<V> load(const float* p)
    {
        CV<V> z;
        V::loadSplit(p, z.re, z.im);
        return z;
    }
    ZYL_FFT_INLINE static void store(float* p, const CV<V>& z) { V::storeSplit(p, z.re, z.im); }
    // A vector of natural order into the load order; the value in lane l.
    ZYL_FFT_INLINE static V order(const V& a) { return a; }
    static constexpr int lane(int l) { return l; }
};
#if defined(__AVX2__)
template <>
struct AnyOrder<AVec<float, 8>> {
    using V = AVec<float, 8>;
    ZYL_FFT_INLINE static CV<V> load(const float* p)
    {
        CV<V> z;
        V::loadSplitAnyOrder(p, z.re, z.im);
        return z;
    }
    ZYL_FFT_INLINE static void store(float* p, const CV<V>& z)
    {
        _mm256_storeu_ps(p, _mm256_unpacklo_ps(z.re.v, z.im.v));
        _mm256_storeu_ps(p + 8, _mm256_unpackhi_ps(z.re.v, z.im.v));
    }
    ZYL_FFT_INLINE static V order(const V& a)
    {
        return {_mm256_permutevar8x32_ps(a.v, _mm256_setr_epi32(0, 1, 4, 5, 2, 3, 6, 7))};
    }
    static constexpr int lane(int l) { return V::lane(l); }
};
#endif

// The factor layouts of a twiddle pass; at(k0, j, lanes) gives the factors
// w(k0 .. k0 + W-1, j), lanes past `lanes` zero or not used.
//
// Grouped: per group of 8 butterflies r - 1 vectors of 8 factors, w(k, j) at
// (r - 1) 8 (k / 8) + 8 (j - 1) + k mod 8, whole groups stored (the last one
// is read whole).
template <class V>
struct GroupedFactors {
    const float* t;
    int r;
    ZYL_FFT_INLINE CV<V> at(int64_t k0, int j, int) const
    {
        static_assert(V::W == 8, "a group is one vector of 8 factors");
        CV<V> z;
        V::loadSplit(t + 2 * ((r - 1) * k0 + 8 * (j - 1)), z.re, z.im);
        return z;
    }
    ZYL_FFT_INLINE CV<V> whole(int64_t k0, int j) const { return AnyOrder<V>::load(t + 2 * ((r - 1) * k0 + 8 * (j - 1))); }
};
// Rows: r entries per butterfly, w(k, j) at k r + j.
template <class V>
struct RowFactors {
    const float* t;
    int r;
    ZYL_FFT_INLINE CV<V> at(int64_t k0, int j, int lanes) const
    {
        alignas(64) float re[V::W] = {}, im[V::W] = {};
        for (int l = 0; l < lanes; ++l) {
            re[l] = t[2 * ((k0 + l) * r + j)];
            im[l] = t[2 * ((k0 + l) * r + j) + 1];
        }
        return {V::load(re), V::load(im)};
    }
    ZYL_FFT_INLINE CV<V> whole(int64_t k0, int j) const
    {
        const CV<V> z = at(k0, j, V::W);
        return {AnyOrder<V>::order(z.re), AnyOrder<V>::order(z.im)};
    }
};
// The first engine's split rows: row j - 1 holds the count cosines, then the
// count negated sines.
template <class V>
struct SplitRowFactors {
    const float* t;
    int64_t count;
    ZYL_FFT_INLINE CV<V> at(int64_t k0, int j, int lanes) const
    {
        using M = VecMore<V>;
        const float* c = t + (j - 1) * 2 * count + k0;
        if (lanes == V::W)
            return {V::load(c), V::load(c + count)};
        return {M::loadN(c, lanes), M::loadN(c + count, lanes)};
    }
    ZYL_FFT_INLINE CV<V> whole(int64_t k0, int j) const
    {
        const float* c = t + (j - 1) * 2 * count + k0;
        return {AnyOrder<V>::order(V::load(c)), AnyOrder<V>::order(V::load(c + count))};
    }
};

// Lane l's p outputs (lane l of z[0 .. p-1]) as one run at dst + row[l], for
// the first `lanes` lanes; nothing else is written.
template <class V>
ZYL_FFT_INLINE void storeRuns(const InterleavedData<V>& dst, const CV<V>* z, int p, const int64_t* row, int lanes)
{
    constexpr int W = V::W;
    for (int c0 = 0; c0 < p; c0 += W) {
        const int cols = p - c0 < W ? p - c0 : W;
        V re[W], im[W];
        for (int c = 0; c < W; ++c) {
            re[c] = c < cols ? z[c0 + c].re : V::zero();
            im[c] = c < cols ? z[c0 + c].im : V::zero();
        }
        V::transpose(re);
        V::transpose(im);
        for (int l = 0; l < lanes; ++l) {
            if (cols == W)
                dst.store(row[l] + c0, {re[l], im[l]});
            else
                dst.storeN(row[l] + c0, {re[l], im[l]}, cols);
        }
    }
}

#if defined(__AVX2__)
// The 256-bit form: each output's parts paired into complex values (lanes
// 0 1 4 5 and 2 3 6 7), then 4 x 4 transposes of complex values, so a lane's
// run comes out interleaved without splitting it again.
ZYL_FFT_INLINE void storeRuns(const InterleavedData<AVec<float, 8>>& dst, const CV<AVec<float, 8>>* z, int p,
                              const int64_t* row, int lanes)
{
    for (int c0 = 0; c0 < p; c0 += 4) {
        const int cols = p - c0 < 4 ? p - c0 : 4;
        __m256d lo[4], hi[4];
        for (int c = 0; c < 4; ++c) {
            const __m256 re = c < cols ? z[c0 + c].re.v : _mm256_setzero_ps();
            const __m256 im = c < cols ? z[c0 + c].im.v : _mm256_setzero_ps();
            lo[c] = _mm256_castps_pd(_mm256_unpacklo_ps(re, im)); // lanes 0 1 | 4 5
            hi[c] = _mm256_castps_pd(_mm256_unpackhi_ps(re, im)); // lanes 2 3 | 6 7
        }
        __m256d run[8];
        for (int h = 0; h < 2; ++h) {
            const __m256d* a = h ? hi : lo;
            const __m256d t0 = _mm256_unpacklo_pd(a[0], a[1]), t1 = _mm256_unpackhi_pd(a[0], a[1]);
            const __m256d t2 = _mm256_unpacklo_pd(a[2], a[3]), t3 = _mm256_unpackhi_pd(a[2], a[3]);
            // lanes 2h, 2h + 1, 2h + 4, 2h + 5
            run[2 * h] = _mm256_permute2f128_pd(t0, t2, 0x20);
            run[2 * h + 1] = _mm256_permute2f128_pd(t1, t3, 0x20);
            run[2 * h + 4] = _mm256_permute2f128_pd(t0, t2, 0x31);
            run[2 * h + 5] = _mm256_permute2f128_pd(t1, t3, 0x31);
        }
        for (int l = 0; l < lanes; ++l) {
            float* o = dst.p + 2 * (row[l] + c0);
            if (cols == 4)
                _mm256_storeu_pd(reinterpret_cast<double*>(o), run[l]);
            else
                storeFirst32(o, _mm256_castpd_ps(run[l]), 2 * cols);
        }
    }
}
#endif

// The largest block count of the slot path (its slotBase lives on the
// stack); more blocks, which no plan makes, are gathered, with the same bits.
constexpr int32_t kSlotMax = 1024;

template <class V, int R, int Dir>
void firstPass(const Zyl32fc* src, int64_t stride, Zyl32fc* dst, int32_t count, int32_t blocks,
               const int32_t* perm, const OddRoots<float>& g)
{
    constexpr int W = V::W;
    const int p = R > 0 ? R : g.r;
    constexpr int Zn = R > 0 ? R : kDftMaxRadix;
    if (count <= 0 || blocks <= 0)
        return;
    const InterleavedData<V> in{const_cast<float*>(reinterpret_cast<const float*>(src))};
    const InterleavedData<V> out{reinterpret_cast<float*>(dst)};
    const int64_t c = count, leg = c * stride, run = c * p;
    using A = AnyOrder<V>;
    const float* x = reinterpret_cast<const float*>(src);
    CV<V> z[Zn];
    int64_t row[W];
    if (blocks == 1 && stride == 1) {
        for (int64_t k = 0; k < c; k += W) {
            const int lanes = c - k < W ? int(c - k) : W;
            for (int m = 0; m < p; ++m)
                z[m] = lanes == W ? A::load(x + 2 * (k + leg * m)) : in.loadN(k + leg * m, lanes);
            butterfly<V, R, Dir>(z, g);
            for (int l = 0; l < W; ++l)
                row[l] = (k + (lanes == W ? A::lane(l) : l)) * p;
            storeRuns(out, z, p, row, lanes);
        }
        return;
    }
    if (uint32_t(blocks) >= uint64_t(stride) && blocks <= kSlotMax) {
        alignas(64) uint32_t slotBase[kSlotMax];
        for (int32_t j = 0; j < blocks; ++j)
            slotBase[perm[j]] = uint32_t(j * run);
        for (int64_t pos = 0; pos < c; ++pos)
            for (int32_t q = 0; q < blocks; q += W) {
                const int lanes = blocks - q < W ? blocks - q : W;
                for (int m = 0; m < p; ++m) {
                    const int64_t at = q + pos * stride + leg * m;
                    z[m] = lanes == W ? A::load(x + 2 * at) : in.loadN(at, lanes);
                }
                butterfly<V, R, Dir>(z, g);
                for (int l = 0; l < lanes; ++l)
                    row[l] = slotBase[q + (lanes == W ? A::lane(l) : l)] + pos * p;
                storeRuns(out, z, p, row, lanes);
            }
        return;
    }
    // Gather: 8 blocks a vector; lanes past the last block repeat its first.
    alignas(32) int32_t idx[W];
    for (int32_t j0 = 0; j0 < blocks; j0 += W) {
        const int lanes = blocks - j0 < W ? blocks - j0 : W;
        for (int l = 0; l < W; ++l)
            idx[l] = perm[j0 + (l < lanes ? l : 0)];
        for (int64_t pos = 0; pos < c; ++pos) {
            for (int m = 0; m < p; ++m)
                z[m] = in.gather(pos * stride + leg * m, idx);
            butterfly<V, R, Dir>(z, g);
            for (int l = 0; l < lanes; ++l)
                row[l] = (j0 + l) * run + pos * p;
            storeRuns(out, z, p, row, lanes);
        }
    }
}

template <class V, int R, int Dir, class F>
void twiddlePass(const Zyl32fc* src, Zyl32fc* dst, int32_t count, int64_t blocks, const F& factors,
                 const OddRoots<float>& g)
{
    constexpr int W = V::W;
    const int r = R > 0 ? R : g.r;
    constexpr int Zn = R > 0 ? R : kDftMaxRadix;
    if (count <= 0 || blocks <= 0)
        return;
    const InterleavedData<V> in{const_cast<float*>(reinterpret_cast<const float*>(src))};
    const InterleavedData<V> out{reinterpret_cast<float*>(dst)};
    const int64_t c = count, L = int64_t(r) * c;
    CV<V> z[Zn], w[Zn];
    for (int64_t k = 0; k < c; k += W) {
        const int lanes = c - k < W ? int(c - k) : W;
        using A = AnyOrder<V>;
        for (int j = 1; j < r; ++j)
            w[j] = lanes == W ? factors.whole(k, j) : factors.at(k, j, lanes);
        for (int64_t b = 0; b < blocks; ++b) {
            const int64_t base = b * L + k;
            if (lanes == W) {
                const float* x = reinterpret_cast<const float*>(src) + 2 * base;
                float* y = reinterpret_cast<float*>(dst) + 2 * base;
                z[0] = A::load(x);
                for (int j = 1; j < r; ++j)
                    z[j] = twiddle<Dir>(A::load(x + 2 * j * c), w[j].re, w[j].im);
                butterfly<V, R, Dir>(z, g);
                for (int q = 0; q < r; ++q)
                    A::store(y + 2 * q * c, z[q]);
            } else {
                z[0] = in.loadN(base, lanes);
                for (int j = 1; j < r; ++j)
                    z[j] = twiddle<Dir>(in.loadN(base + j * c, lanes), w[j].re, w[j].im);
                butterfly<V, R, Dir>(z, g);
                for (int q = 0; q < r; ++q)
                    out.storeN(base + q * c, z[q], lanes);
            }
        }
    }
}

// The split roots of an odd radix from a radix table's interleaved roots
// e^(-2 pi i m/r), into caller arrays of r entries.
inline OddRoots<float> rootsOf(int32_t r, const Zyl32fc* roots, float* cs, float* sn)
{
    for (int32_t m = 0; m < r; ++m) {
        cs[m] = roots[m].re;
        sn[m] = roots[m].im;
    }
    return {r, cs, sn};
}

// Dispatch by radix: entry r for r = 2 .. 16, entry 0 the run-time odd radix.
template <class V, int Dir>
using FirstFn = void (*)(const Zyl32fc*, int64_t, Zyl32fc*, int32_t, int32_t, const int32_t*,
                         const OddRoots<float>&);
template <class V, int Dir, class F>
using TwiddleFn = void (*)(const Zyl32fc*, Zyl32fc*, int32_t, int64_t, const F&, const OddRoots<float>&);

template <class V, int Dir, int... R>
constexpr FirstFn<V, Dir> kFirst[] = {&firstPass<V, R, Dir>...};
template <class V, int Dir, class F, int... R>
constexpr TwiddleFn<V, Dir, F> kTwiddle[] = {&twiddlePass<V, R, Dir, F>...};

template <class V, int Dir>
inline FirstFn<V, Dir> firstOf(int r)
{
    return kFirst<V, Dir, 0, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16>[r <= 16 ? r : 0];
}
template <class V, int Dir, class F>
inline TwiddleFn<V, Dir, F> twiddleOf(int r)
{
    return kTwiddle<V, Dir, F, 0, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16>[r <= 16 ? r : 0];
}

// Whether the passes serve a radix: 2 .. 16, or odd up to the run-time
// butterfly's limit.
constexpr bool served(int32_t r)
{
    return (r >= 2 && r <= 16) || (r > 16 && r % 2 == 1 && r <= kDftMaxRadix);
}

using V8 = Vec<float, 8>;

} // namespace zylfft::alt
