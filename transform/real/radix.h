// The radix passes of the odd-length real DFT. Every stage keeps its data as
// half-complex blocks (an odd length L stored as L reals: X0, then Re Xk,
// Im Xk for k = 1 .. (L-1)/2), so no pass ever handles the mirrored half.
//
// Forward (decimation in time): a first pass takes the real DFT of every
// group of p inputs (p the plan's last factor) gathered through the
// permutation; each twiddle pass of radix r then merges r neighbouring
// spectra of length m, the parts times e^(-2 pi i kq/(rm)), into one of
// length rm. Inverse (decimation in frequency): each twiddle pass splits a
// block of length rm into r blocks of length m (an r-point inverse
// butterfly, then the conjugated twiddles), and a last pass turns the
// blocks of the last factor into samples scattered through the permutation.
//
// The complex part of a twiddle pass (bins 1 .. (m-1)/2) is the complex
// butterfly of the radix (transform/radix/butterfly.h) over vectors of bins
// (twiddles grouped by the vector width for radices 3 and 5, gathered from
// bin-major rows for 7, 11 and 13); bin 0 and the first and last passes are
// real butterflies, one block a vector lane where there are enough blocks.
// Radices without a dedicated pass take the generic passes, one block a
// call, with the plan's root table
// (r pairs (cos, -sin) of 2 pi j/r) and a caller's scratch.
//
// Twiddle tables (pairs (re, im) of e^(-2 pi i kq/(rm)), bins q = 0 .. m-1):
// radices 3 and 5 in groups of G bins (8 single, 4 double), a group holding
// the rows k = 1 .. r-1 of G entries, the last group padded with zeros;
// 7, 11 and 13 bin-major with the r-1 entries k = 1 .. r-1 per bin; other
// radices bin-major with the r entries k = 0 .. r-1 per bin.
#pragma once

#include "transform/radix/butterfly.h"

#include <cstdint>

namespace zylreal {

using zylfft::CV;

// Bins per group of the grouped twiddle tables: one vector of complex values.
template <class T>
constexpr int kRealGroup = sizeof(T) == 4 ? 8 : 4;

// cos and sin of 2 pi q/R (q taken modulo R) from the constants of a dedicated radix.
template <class T, int R>
struct FixedRoots {
    static constexpr int r = R;
    static constexpr int h = (R - 1) / 2;
    using P = zylfft::PrimeRoots<T, R>;
    static T cs(int q) { return q <= h ? P::c[q] : P::c[R - q]; }
    static T sn(int q) { return q <= h ? P::s[q] : -P::s[R - q]; }
};

// The same from a root table of r pairs (cos, -sin).
template <class T>
struct TableRoots {
    int r;
    const T* t;
    T cs(int q) const { return t[2 * q]; }
    T sn(int q) const { return -t[2 * q + 1]; }
};

// The real DFT of r reals x[0], x[xs], ... into the half-complex out[0 .. r-1];
// u, v: (r-1)/2 + 1 reals of room each.
template <class T, class Ro>
inline void realFwd(const Ro& ro, int r, const T* x, int64_t xs, T* out, T* u, T* v)
{
    const int h = (r - 1) / 2;
    const T x0 = x[0];
    T y0 = x0;
    for (int j = 1; j <= h; ++j) {
        const T a = x[j * xs], b = x[(r - j) * xs];
        u[j] = a + b;
        v[j] = a - b;
        y0 += u[j];
    }
    out[0] = y0;
    for (int q = 1; q <= h; ++q) {
        T re = x0, im = 0;
        int i = q;
        for (int j = 1; j <= h; ++j) {
            re = std::fma(ro.cs(i), u[j], re);
            im = std::fma(-ro.sn(i), v[j], im);
            i += q;
            if (i >= r)
                i -= r;
        }
        out[2 * q - 1] = re;
        out[2 * q] = im;
    }
}

// The r samples of a half-complex block x[0 .. r-1]: out[j * os],
// x_j = X0 + 2 sum_q (Re Xq cos(2 pi jq/r) - Im Xq sin(2 pi jq/r)).
template <class T, class Ro>
inline void realInv(const Ro& ro, int r, const T* x, T* out, int64_t os)
{
    const int h = (r - 1) / 2;
    const T x0 = x[0];
    T y0 = x0;
    for (int q = 1; q <= h; ++q)
        y0 += T(2) * x[2 * q - 1];
    out[0] = y0;
    for (int j = 1; j <= h; ++j) {
        T p = x0, qv = 0;
        int i = j;
        for (int q = 1; q <= h; ++q) {
            p = std::fma(T(2) * ro.cs(i), x[2 * q - 1], p);
            qv = std::fma(T(-2) * ro.sn(i), x[2 * q], qv);
            i += j;
            if (i >= r)
                i -= r;
        }
        out[j * os] = p + qv;
        out[(r - j) * os] = p - qv;
    }
}

// The same two butterflies over vectors, lane by lane, with the operations
// of the scalar forms in the same order (the two roads agree bit for bit).
template <class V, int R>
ZYL_FFT_INLINE void realFwdVec(const V* x, V* out)
{
    using T = typename V::Elem;
    using Ro = FixedRoots<T, R>;
    constexpr int h = (R - 1) / 2;
    V u[h + 1], v[h + 1];
    V y0 = x[0];
    for (int j = 1; j <= h; ++j) {
        u[j] = x[j] + x[R - j];
        v[j] = x[j] - x[R - j];
        y0 = y0 + u[j];
    }
    out[0] = y0;
    for (int q = 1; q <= h; ++q) {
        V re = x[0], im = V::zero();
        int i = q;
        for (int j = 1; j <= h; ++j) {
            re = V::fmadd(V::set1(Ro::cs(i)), u[j], re);
            im = V::fmadd(V::set1(-Ro::sn(i)), v[j], im);
            i += q;
            if (i >= R)
                i -= R;
        }
        out[2 * q - 1] = re;
        out[2 * q] = im;
    }
}

template <class V, int R>
ZYL_FFT_INLINE void realInvVec(const V* x, V* out)
{
    using T = typename V::Elem;
    using Ro = FixedRoots<T, R>;
    constexpr int h = (R - 1) / 2;
    const V two = V::set1(T(2));
    V y0 = x[0];
    for (int q = 1; q <= h; ++q)
        y0 = y0 + two * x[2 * q - 1];
    out[0] = y0;
    for (int j = 1; j <= h; ++j) {
        V p = x[0], qv = V::zero();
        int i = j;
        for (int q = 1; q <= h; ++q) {
            p = V::fmadd(V::set1(T(2) * Ro::cs(i)), x[2 * q - 1], p);
            qv = V::fmadd(V::set1(T(-2) * Ro::sn(i)), x[2 * q], qv);
            i += j;
            if (i >= R)
                i -= R;
        }
        out[j] = p + qv;
        out[R - j] = p - qv;
    }
}

// Lanes of the vector roads of the dedicated first and last passes, and the
// longest block count their stack tables take (the roads run where blocks =
// stride, which the plans give only for n up to 2000 or a single block).
template <class T>
constexpr int kRealLanes = sizeof(T) == 4 ? 8 : 4;
constexpr int32_t kRealRoadTable = 512;

// ---- forward first passes --------------------------------------------------------------------

// Block i, group k: the p inputs src[perm[i] + stride k + stride g j] to
// dst[i g p + k p .. + p-1] (p: the pass's own radix, the last factor; g:
// the radix of the twiddle pass that follows).
// Vector road: one block a lane (the inputs of neighbouring block starts
// are neighbours), the outputs placed through the table of block offsets.
template <class T, int P>
inline void firstFwdLanes(const T* src, int32_t stride, T* dst, int32_t g, int32_t blocks, const int32_t* perm)
{
    constexpr int W = kRealLanes<T>;
    using V = zylfft::Vec<T, W>;
    alignas(64) int32_t off[kRealRoadTable];
    for (int32_t i = 0; i < blocks; ++i)
        off[perm[i]] = int32_t(int64_t(i) * g * P);
    const int64_t gs = int64_t(stride) * g;
    for (int64_t k = 0; k < g; ++k)
        for (int32_t c = 0; c < blocks; c += W) {
            const int lanes = blocks - c < W ? blocks - c : W;
            V x[P], y[P];
            for (int j = 0; j < P; ++j) {
                const T* at = src + k * stride + c + j * gs;
                if (lanes == W) {
                    x[j] = V::load(at);
                } else {
                    alignas(64) T t[W] = {};
                    for (int l = 0; l < lanes; ++l)
                        t[l] = at[l];
                    x[j] = V::load(t);
                }
            }
            realFwdVec<V, P>(x, y);
            alignas(64) T out[P][W];
            for (int q = 0; q < P; ++q)
                V::store(out[q], y[q]);
            for (int l = 0; l < lanes; ++l) {
                T* d = dst + off[c + l] + k * P;
                for (int q = 0; q < P; ++q)
                    d[q] = out[q][l];
            }
        }
}

// Fewer blocks than block starts (the depth-first stages): still one block
// a lane, its inputs gathered from its own start.
template <class T, int P>
inline void firstFwdGather(const T* src, int32_t stride, T* dst, int32_t g, int32_t blocks, const int32_t* perm)
{
    constexpr int W = kRealLanes<T>;
    using V = zylfft::Vec<T, W>;
    const int64_t gs = int64_t(stride) * g;
    for (int32_t i = 0; i < blocks; i += W) {
        const int lanes = blocks - i < W ? blocks - i : W;
        for (int64_t k = 0; k < g; ++k) {
            alignas(64) T in[P][W] = {};
            for (int l = 0; l < lanes; ++l) {
                const T* at = src + perm[i + l] + k * stride;
                for (int j = 0; j < P; ++j)
                    in[j][l] = at[j * gs];
            }
            V x[P], y[P];
            for (int j = 0; j < P; ++j)
                x[j] = V::load(in[j]);
            realFwdVec<V, P>(x, y);
            alignas(64) T out[P][W];
            for (int q = 0; q < P; ++q)
                V::store(out[q], y[q]);
            for (int l = 0; l < lanes; ++l) {
                T* d = dst + (int64_t(i) + l) * g * P + k * P;
                for (int q = 0; q < P; ++q)
                    d[q] = out[q][l];
            }
        }
    }
}

template <class T, int P>
inline void firstFwd(const T* src, int32_t stride, T* dst, int32_t g, int32_t blocks, const int32_t* perm)
{
    if (blocks >= stride && blocks >= 4 && blocks <= kRealRoadTable) {
        firstFwdLanes<T, P>(src, stride, dst, g, blocks, perm);
        return;
    }
    if (blocks >= 4) {
        firstFwdGather<T, P>(src, stride, dst, g, blocks, perm);
        return;
    }
    FixedRoots<T, P> ro;
    T u[P / 2 + 1], v[P / 2 + 1];
    const int64_t f = stride, gs = int64_t(stride) * g;
    for (int64_t i = 0; i < blocks; ++i) {
        const T* s = src + perm[i];
        T* d = dst + i * g * P;
        for (int64_t k = 0; k < g; ++k)
            realFwd(ro, P, s + k * f, gs, d + k * P, u, v);
    }
}

// One block of any odd radix p: src and dst already at the block.
// scratch: p - 1 reals.
template <class T>
inline void firstFwdAny(const T* src, int32_t stride, T* dst, int32_t p, int32_t g, const T* roots, T* scratch)
{
    TableRoots<T> ro{p, roots};
    const int64_t f = stride, gs = int64_t(stride) * g;
    // u[1 .. h] and v[1 .. h] in the scratch's p - 1 reals
    T* u = scratch - 1;
    T* v = scratch + (p - 1) / 2 - 1;
    for (int64_t k = 0; k < g; ++k)
        realFwd(ro, p, src + k * f, gs, dst + k * p, u, v);
}

// ---- last passes (inverse) ----------------------------------------------------------------------

// Block h of src (r sub-blocks of the last factor p): sample j of sub-block
// l to dst[perm[h] + l f + j r f].
// Vector road: the output offsets in order, one a lane, each gathering its
// block through the inverse of the permutation; whole-vector stores.
template <class T, int P>
inline void lastInvLanes(const T* src, int32_t stride, T* dst, int32_t r, int32_t blocks, const int32_t* perm)
{
    constexpr int W = kRealLanes<T>;
    using V = zylfft::Vec<T, W>;
    alignas(64) int32_t inv[kRealRoadTable];
    for (int32_t h = 0; h < blocks; ++h)
        inv[perm[h]] = int32_t(int64_t(h) * r * P);
    const int64_t f = stride, rf = int64_t(r) * stride;
    for (int64_t l = 0; l < r; ++l)
        for (int32_t q0 = 0; q0 < blocks; q0 += W) {
            const int lanes = blocks - q0 < W ? blocks - q0 : W;
            alignas(64) T in[P][W] = {};
            for (int ln = 0; ln < lanes; ++ln) {
                const T* s = src + inv[q0 + ln] + l * P;
                for (int j = 0; j < P; ++j)
                    in[j][ln] = s[j];
            }
            V x[P], y[P];
            for (int j = 0; j < P; ++j)
                x[j] = V::load(in[j]);
            realInvVec<V, P>(x, y);
            for (int j = 0; j < P; ++j) {
                T* d = dst + q0 + l * f + j * rf;
                if (lanes == W) {
                    V::store(d, y[j]);
                } else {
                    alignas(64) T t[W];
                    V::store(t, y[j]);
                    for (int ln = 0; ln < lanes; ++ln)
                        d[ln] = t[ln];
                }
            }
        }
}

// Fewer blocks than output starts: one block a lane, scattered from its start.
template <class T, int P>
inline void lastInvGather(const T* src, int32_t stride, T* dst, int32_t r, int32_t blocks, const int32_t* perm)
{
    constexpr int W = kRealLanes<T>;
    using V = zylfft::Vec<T, W>;
    const int64_t f = stride, rf = int64_t(r) * stride;
    for (int32_t h = 0; h < blocks; h += W) {
        const int lanes = blocks - h < W ? blocks - h : W;
        for (int64_t l = 0; l < r; ++l) {
            alignas(64) T in[P][W] = {};
            for (int ln = 0; ln < lanes; ++ln) {
                const T* s = src + (int64_t(h) + ln) * r * P + l * P;
                for (int j = 0; j < P; ++j)
                    in[j][ln] = s[j];
            }
            V x[P], y[P];
            for (int j = 0; j < P; ++j)
                x[j] = V::load(in[j]);
            realInvVec<V, P>(x, y);
            alignas(64) T out[P][W];
            for (int j = 0; j < P; ++j)
                V::store(out[j], y[j]);
            for (int ln = 0; ln < lanes; ++ln) {
                T* d = dst + perm[h + ln] + l * f;
                for (int j = 0; j < P; ++j)
                    d[j * rf] = out[j][ln];
            }
        }
    }
}

template <class T, int P>
inline void lastInv(const T* src, int32_t stride, T* dst, int32_t r, int32_t blocks, const int32_t* perm)
{
    if (blocks >= stride && blocks >= 4 && blocks <= kRealRoadTable) {
        lastInvLanes<T, P>(src, stride, dst, r, blocks, perm);
        return;
    }
    if (blocks >= 4) {
        lastInvGather<T, P>(src, stride, dst, r, blocks, perm);
        return;
    }
    FixedRoots<T, P> ro;
    const int64_t f = stride, rf = int64_t(r) * stride;
    for (int64_t h = 0; h < blocks; ++h) {
        const T* s = src + h * r * P;
        T* d = dst + perm[h];
        for (int64_t l = 0; l < r; ++l)
            realInv(ro, P, s + l * P, d + l * f, rf);
    }
}

template <class T>
inline void lastInvAny(const T* src, int32_t stride, T* dst, int32_t p, int32_t r, const T* roots, T*)
{
    TableRoots<T> ro{p, roots};
    const int64_t f = stride, rf = int64_t(r) * stride;
    for (int64_t l = 0; l < r; ++l)
        realInv(ro, p, src + l * p, dst + l * f, rf);
}

// ---- twiddle passes ------------------------------------------------------------------------------

// Bin 0 of a forward block: the real butterfly of the parts' X0.
template <class T, class Ro>
inline void binZeroFwd(const Ro& ro, int r, const T* s, T* d, int64_t m, T* u, T* v, T* z)
{
    realFwd(ro, r, s, m, z, u, v);
    d[0] = z[0];
    for (int64_t q = 1; 2 * q < r; ++q) {
        d[2 * q * m - 1] = z[2 * q - 1];
        d[2 * q * m] = z[2 * q];
    }
}

// Bin 0 of an inverse block: X0, X(m), .. X(hm) of the block to dst[s m].
template <class T, class Ro>
inline void binZeroInv(const Ro& ro, int r, const T* s, T* d, int64_t m, T* z)
{
    z[0] = s[0];
    for (int64_t q = 1; 2 * q < r; ++q) {
        z[2 * q - 1] = s[2 * q * m - 1];
        z[2 * q] = s[2 * q * m];
    }
    realInv(ro, r, z, d, m);
}

// The complex values of lanes la .. lb (a partial vector), short enough
// for a plain loop.
template <class T>
ZYL_FFT_INLINE void copySpan(T* to, const T* from, int la, int lb)
{
    for (int e = 2 * la; e < 2 * lb + 2; ++e)
        to[e] = from[e];
}

// The twiddles of part k (1 .. R-1) for the bins q0 .. q0+G-1 as one
// complex vector: a row of the group (radices 3 and 5), else gathered from
// the bin-major rows (bins past the last one read as zero).
template <class V, int R>
ZYL_FFT_INLINE void loadTwiddles(const typename V::Elem* tw, int64_t q0, int k, int64_t hm, V& c, V& t)
{
    using T = typename V::Elem;
    constexpr int G = V::W;
    if constexpr (R == 3 || R == 5) {
        V::loadSplit(tw + 2 * (q0 * (R - 1) + (k - 1) * G), c, t);
    } else {
        alignas(64) T tmp[2 * G];
        for (int l = 0; l < G; ++l) {
            const int64_t q = q0 + l;
            const T* w = tw + 2 * (q * (R - 1) + (k - 1));
            tmp[2 * l] = q <= hm ? w[0] : T(0);
            tmp[2 * l + 1] = q <= hm ? w[1] : T(0);
        }
        V::loadSplit(tmp, c, t);
    }
}

// Short blocks (all bins in less than a vector) with many of them: one
// block a lane instead, bin by bin, the twiddles of a bin broadcast. The
// arithmetic of every value is that of the bin-vector road.
template <class T, int R>
ZYL_FFT_INLINE const T* twiddleAt(const T* tw, int64_t q, int k)
{
    constexpr int G = kRealGroup<T>;
    if constexpr (R == 3 || R == 5)
        return tw + 2 * ((q / G) * G * (R - 1) + (k - 1) * G + q % G);
    else
        return tw + 2 * (q * (R - 1) + (k - 1));
}

template <class T, int R>
inline void twiddleFwdAcross(const T* src, T* dst, int64_t M, int64_t b0, int lanes, const T* tw)
{
    constexpr int W = kRealLanes<T>;
    constexpr int H = (R - 1) / 2;
    using V = zylfft::Vec<T, W>;
    const int64_t L = R * M, hm = (M - 1) / 2;
    const T* s = src + b0 * L;
    T* d = dst + b0 * L;
    {
        alignas(64) T in[R][W] = {};
        for (int l = 0; l < lanes; ++l)
            for (int k = 0; k < R; ++k)
                in[k][l] = s[l * L + k * M];
        V x[R], y[R];
        for (int k = 0; k < R; ++k)
            x[k] = V::load(in[k]);
        realFwdVec<V, R>(x, y);
        alignas(64) T out[R][W];
        for (int k = 0; k < R; ++k)
            V::store(out[k], y[k]);
        for (int l = 0; l < lanes; ++l) {
            T* o = d + l * L;
            o[0] = out[0][l];
            for (int q = 1; q <= H; ++q) {
                o[2 * q * M - 1] = out[2 * q - 1][l];
                o[2 * q * M] = out[2 * q][l];
            }
        }
    }
    for (int64_t q = 1; q <= hm; ++q) {
        alignas(64) T re[R][W] = {}, im[R][W] = {};
        for (int l = 0; l < lanes; ++l)
            for (int k = 0; k < R; ++k) {
                re[k][l] = s[l * L + k * M + 2 * q - 1];
                im[k][l] = s[l * L + k * M + 2 * q];
            }
        CV<V> x[R];
        for (int k = 0; k < R; ++k) {
            x[k] = {V::load(re[k]), V::load(im[k])};
            if (k > 0) {
                const T* w = twiddleAt<T, R>(tw, q, k);
                x[k] = zylfft::cmul(x[k], V::set1(w[0]), V::set1(w[1]));
            }
        }
        zylfft::DftR<R, -1, V>::run(x);
        for (int k = 0; k < R; ++k) {
            V::store(re[k], x[k].re);
            V::store(im[k], x[k].im);
        }
        for (int l = 0; l < lanes; ++l) {
            T* o = d + l * L;
            o[2 * q - 1] = re[0][l];
            o[2 * q] = im[0][l];
            for (int sI = 1; sI <= H; ++sI) {
                const int64_t a = q + sI * M, bI = sI * M - q;
                o[2 * a - 1] = re[sI][l];
                o[2 * a] = im[sI][l];
                o[2 * bI - 1] = re[R - sI][l];
                o[2 * bI] = -im[R - sI][l];
            }
        }
    }
}

template <class T, int R>
inline void twiddleInvAcross(const T* src, T* dst, int64_t M, int64_t b0, int lanes, const T* tw)
{
    constexpr int W = kRealLanes<T>;
    constexpr int H = (R - 1) / 2;
    using V = zylfft::Vec<T, W>;
    const int64_t L = R * M, hm = (M - 1) / 2;
    const T* s = src + b0 * L;
    T* d = dst + b0 * L;
    {
        alignas(64) T in[R][W] = {};
        for (int l = 0; l < lanes; ++l) {
            const T* a = s + l * L;
            in[0][l] = a[0];
            for (int q = 1; q <= H; ++q) {
                in[2 * q - 1][l] = a[2 * q * M - 1];
                in[2 * q][l] = a[2 * q * M];
            }
        }
        V x[R], y[R];
        for (int k = 0; k < R; ++k)
            x[k] = V::load(in[k]);
        realInvVec<V, R>(x, y);
        alignas(64) T out[R][W];
        for (int k = 0; k < R; ++k)
            V::store(out[k], y[k]);
        for (int l = 0; l < lanes; ++l)
            for (int sI = 0; sI < R; ++sI)
                d[l * L + sI * M] = out[sI][l];
    }
    for (int64_t k = 1; k <= hm; ++k) {
        alignas(64) T re[R][W] = {}, im[R][W] = {};
        for (int l = 0; l < lanes; ++l) {
            const T* a = s + l * L;
            for (int q = 0; q <= H; ++q) {
                re[q][l] = a[2 * (k + q * M) - 1];
                im[q][l] = a[2 * (k + q * M)];
            }
            for (int q = H + 1; q < R; ++q) {
                const int64_t i = (R - q) * M - k;
                re[q][l] = a[2 * i - 1];
                im[q][l] = -a[2 * i];
            }
        }
        CV<V> x[R];
        for (int q = 0; q < R; ++q)
            x[q] = {V::load(re[q]), V::load(im[q])};
        zylfft::DftR<R, 1, V>::run(x);
        for (int sI = 1; sI < R; ++sI) {
            const T* w = twiddleAt<T, R>(tw, k, sI);
            x[sI] = zylfft::cmulConj(x[sI], V::set1(w[0]), V::set1(w[1]));
        }
        for (int q = 0; q < R; ++q) {
            V::store(re[q], x[q].re);
            V::store(im[q], x[q].im);
        }
        for (int l = 0; l < lanes; ++l)
            for (int sI = 0; sI < R; ++sI) {
                T* o = d + l * L + sI * M;
                o[2 * k - 1] = re[sI][l];
                o[2 * k] = im[sI][l];
            }
    }
}

// Dedicated forward twiddle pass of radix R over `blocks` blocks of R m.
template <class T, int R>
inline void twiddleFwd(const T* src, T* dst, int32_t m, int32_t blocks, const T* tw)
{
    FixedRoots<T, R> ro;
    constexpr int G = kRealGroup<T>;
    const int64_t M = m, L = int64_t(R) * m, hm = (M - 1) / 2;
    T u[R / 2 + 1], v[R / 2 + 1], z[R];
    int64_t b = 0;
    if (hm < 4)
        for (; b + kRealLanes<T> <= blocks; b += kRealLanes<T>)
            twiddleFwdAcross<T, R>(src, dst, M, b, kRealLanes<T>, tw);
    for (; b < blocks; ++b) {
        const T* s = src + b * L;
        T* d = dst + b * L;
        binZeroFwd(ro, R, s, d, M, u, v, z);
        {
            using V = zylfft::Vec<T, G>;
            for (int64_t q0 = 0; q0 <= hm; q0 += G) {
                const bool full = q0 >= 1 && q0 + G - 1 <= hm;
                // the lanes of bins 1 .. hm: la .. lb
                const int la = q0 == 0 ? 1 : 0;
                const int lb = hm - q0 < G - 1 ? int(hm - q0) : G - 1;
                CV<V> x[R];
                for (int k = 0; k < R; ++k) {
                    const T* p = s + k * M + 2 * q0 - 1;
                    if (full) {
                        V::loadSplit(p, x[k].re, x[k].im);
                    } else {
                        alignas(64) T tmp[2 * G] = {};
                        copySpan(tmp, p, la, lb);
                        V::loadSplit(tmp, x[k].re, x[k].im);
                    }
                    if (k > 0) {
                        V c, t;
                        loadTwiddles<V, R>(tw, q0, k, hm, c, t);
                        x[k] = zylfft::cmul(x[k], c, t);
                    }
                }
                zylfft::DftR<R, -1, V>::run(x);
                alignas(64) T yre[R][G], yim[R][G];
                for (int k = (R + 1) / 2; k < R; ++k) {
                    V::store(yre[k], x[k].re);
                    V::store(yim[k], x[k].im);
                }
                // Y(q) and Y(q + s m) at increasing indices, the mirrors
                // Y(s m - q) conjugated in reversed bin order
                for (int sI = 0; 2 * sI < R; ++sI) {
                    T* at = d + 2 * (q0 + sI * M) - 1;
                    if (full) {
                        V::storeSplit(at, x[sI].re, x[sI].im);
                    } else {
                        alignas(64) T tmp[2 * G];
                        V::storeSplit(tmp, x[sI].re, x[sI].im);
                        copySpan(at, tmp, la, lb);
                    }
                    if (sI == 0)
                        continue;
                    for (int l = la; l <= lb; ++l) {
                        const int64_t bI = sI * M - q0 - l;
                        d[2 * bI - 1] = yre[R - sI][l];
                        d[2 * bI] = -yim[R - sI][l];
                    }
                }
            }
        }
    }
}

// Generic forward twiddle pass, one block of r m. tw: r entries per bin
// (k = 0 .. r-1); scratch: 2 (r-1) reals.
template <class T>
inline void twiddleFwdAny(const T* s, T* d, int32_t r, int32_t m, const T* roots, const T* tw, T* scratch)
{
    TableRoots<T> ro{r, roots};
    const int h = (r - 1) / 2;
    const int64_t M = m, hm = (M - 1) / 2;
    {
        // bin 0: the pair sums and differences in the scratch
        T* u = scratch - 1;
        T* v = scratch + h - 1;
        T y0 = s[0];
        for (int j = 1; j <= h; ++j) {
            const T a = s[j * M], b = s[(r - j) * M];
            u[j] = a + b;
            v[j] = a - b;
            y0 += u[j];
        }
        d[0] = y0;
        for (int q = 1; q <= h; ++q) {
            T re = s[0], im = 0;
            int i = q;
            for (int j = 1; j <= h; ++j) {
                re = std::fma(ro.cs(i), u[j], re);
                im = std::fma(-ro.sn(i), v[j], im);
                i += q;
                if (i >= r)
                    i -= r;
            }
            d[2 * q * M - 1] = re;
            d[2 * q * M] = im;
        }
    }
    for (int64_t q = 1; q <= hm; ++q) {
        const T* w = tw + 2 * (q * r);
        const T t0r = s[2 * q - 1], t0i = s[2 * q];
        T y0r = t0r, y0i = t0i;
        for (int j = 1; j <= h; ++j) {
            const T* a = s + j * M + 2 * q - 1;
            const T* b = s + (r - j) * M + 2 * q - 1;
            const T* wa = w + 2 * j;
            const T* wb = w + 2 * (r - j);
            const T ar = std::fma(a[0], wa[0], -a[1] * wa[1]), ai = std::fma(a[1], wa[0], a[0] * wa[1]);
            const T br = std::fma(b[0], wb[0], -b[1] * wb[1]), bi = std::fma(b[1], wb[0], b[0] * wb[1]);
            T* c = scratch + 4 * (j - 1);
            c[0] = ar + br;
            c[1] = ai + bi;
            c[2] = ar - br;
            c[3] = ai - bi;
            y0r += c[0];
            y0i += c[1];
        }
        d[2 * q - 1] = y0r;
        d[2 * q] = y0i;
        for (int sI = 1; sI <= h; ++sI) {
            // A = T0 + sum cs (sum), B' = -B = sum Im R (difference)
            T are = t0r, aim = t0i, bre = 0, bim = 0;
            int i = sI;
            for (int j = 1; j <= h; ++j) {
                const T* c = scratch + 4 * (j - 1);
                const T cr = ro.cs(i), ci = roots[2 * i + 1]; // cos, -sin
                are = std::fma(cr, c[0], are);
                aim = std::fma(cr, c[1], aim);
                bre = std::fma(ci, c[2], bre);
                bim = std::fma(ci, c[3], bim);
                i += sI;
                if (i >= r)
                    i -= r;
            }
            // Y(q + s m) = A - i B = A + i B', Y(q + (r-s) m) = A - i B'
            const int64_t a = q + sI * M, b = sI * M - q;
            d[2 * a - 1] = are - bim;
            d[2 * a] = aim + bre;
            d[2 * b - 1] = are + bim;
            d[2 * b] = -(aim - bre);
        }
    }
}

// Dedicated inverse twiddle pass of radix R over `blocks` blocks of R m.
template <class T, int R>
inline void twiddleInv(const T* src, T* dst, int32_t m, int32_t blocks, const T* tw)
{
    FixedRoots<T, R> ro;
    constexpr int G = kRealGroup<T>;
    constexpr int H = (R - 1) / 2;
    const int64_t M = m, L = int64_t(R) * m, hm = (M - 1) / 2;
    T z[R];
    int64_t b = 0;
    if (hm < 4)
        for (; b + kRealLanes<T> <= blocks; b += kRealLanes<T>)
            twiddleInvAcross<T, R>(src, dst, M, b, kRealLanes<T>, tw);
    for (; b < blocks; ++b) {
        const T* s = src + b * L;
        T* d = dst + b * L;
        binZeroInv(ro, R, s, d, M, z);
        {
            using V = zylfft::Vec<T, G>;
            for (int64_t q0 = 0; q0 <= hm; q0 += G) {
                const bool full = q0 >= 1 && q0 + G - 1 <= hm;
                const int la = q0 == 0 ? 1 : 0;
                const int lb = hm - q0 < G - 1 ? int(hm - q0) : G - 1;
                CV<V> x[R];
                for (int q = 0; q < R; ++q) {
                    alignas(64) T tmp[2 * G] = {};
                    if (q <= H) {
                        const T* p = s + 2 * (q0 + q * M) - 1;
                        if (full) {
                            V::loadSplit(p, x[q].re, x[q].im);
                            continue;
                        }
                        copySpan(tmp, p, la, lb);
                    } else {
                        // conj(X((R-q) m - k)), walking backwards
                        for (int l = la; l <= lb; ++l) {
                            const int64_t i = (R - q) * M - q0 - l;
                            tmp[2 * l] = s[2 * i - 1];
                            tmp[2 * l + 1] = -s[2 * i];
                        }
                    }
                    V::loadSplit(tmp, x[q].re, x[q].im);
                }
                zylfft::DftR<R, 1, V>::run(x);
                for (int sI = 1; sI < R; ++sI) {
                    V c, t;
                    loadTwiddles<V, R>(tw, q0, sI, hm, c, t);
                    x[sI] = zylfft::cmulConj(x[sI], c, t);
                }
                for (int sI = 0; sI < R; ++sI) {
                    T* at = d + sI * M + 2 * q0 - 1;
                    if (full) {
                        V::storeSplit(at, x[sI].re, x[sI].im);
                    } else {
                        alignas(64) T tmp[2 * G];
                        V::storeSplit(tmp, x[sI].re, x[sI].im);
                        copySpan(at, tmp, la, lb);
                    }
                }
            }
        }
    }
}

// Generic inverse twiddle pass, one block of r m; scratch 4 (r-1)/2 reals.
template <class T>
inline void twiddleInvAny(const T* s, T* d, int32_t r, int32_t m, const T* roots, const T* tw, T* scratch)
{
    TableRoots<T> ro{r, roots};
    const int h = (r - 1) / 2;
    const int64_t M = m, hm = (M - 1) / 2;
    {
        // bin 0
        const T x0 = s[0];
        T y0 = x0;
        for (int q = 1; q <= h; ++q) {
            scratch[2 * (q - 1)] = T(2) * s[2 * q * M - 1];
            scratch[2 * (q - 1) + 1] = T(2) * s[2 * q * M];
            y0 += scratch[2 * (q - 1)];
        }
        d[0] = y0;
        for (int sI = 1; sI <= h; ++sI) {
            T er = 0, ei = 0;
            int i = sI;
            for (int q = 1; q <= h; ++q) {
                er = std::fma(scratch[2 * (q - 1)], ro.cs(i), er);
                ei = std::fma(scratch[2 * (q - 1) + 1], roots[2 * i + 1], ei);
                i += sI;
                if (i >= r)
                    i -= r;
            }
            d[sI * M] = x0 + er + ei;
            d[(r - sI) * M] = x0 + er - ei;
        }
    }
    for (int64_t k = 1; k <= hm; ++k) {
        const T* w = tw + 2 * (k * r);
        const T xr = s[2 * k - 1], xi = s[2 * k];
        T y0r = xr, y0i = xi;
        for (int q = 1; q <= h; ++q) {
            const T* a = s + 2 * (q * M + k) - 1; // X(qm + k)
            const T* b = s + 2 * (q * M - k) - 1; // X(qm - k), conjugated
            T* c = scratch + 4 * (q - 1);
            c[0] = a[0] + b[0];
            c[1] = a[1] - b[1];
            c[2] = a[0] - b[0];
            c[3] = a[1] + b[1];
            y0r += c[0];
            y0i += c[1];
        }
        d[2 * k - 1] = y0r;
        d[2 * k] = y0i;
        for (int sI = 1; sI <= h; ++sI) {
            T s0 = 0, s1 = 0, s2 = 0, s3 = 0;
            int i = sI;
            for (int q = 1; q <= h; ++q) {
                const T* c = scratch + 4 * (q - 1);
                const T cr = ro.cs(i), ci = roots[2 * i + 1];
                s0 = std::fma(c[0], cr, s0);
                s1 = std::fma(c[1], cr, s1);
                s2 = std::fma(c[2], ci, s2);
                s3 = std::fma(c[3], ci, s3);
                i += sI;
                if (i >= r)
                    i -= r;
            }
            const T ar = xr + s0 + s3, ai = xi + s1 - s2; // Y(s)
            const T br = xr + s0 - s3, bi = xi + s1 + s2; // Y(r-s)
            const T* wa = w + 2 * sI;
            const T* wb = w + 2 * (r - sI);
            T* da = d + sI * M + 2 * k - 1;
            T* db = d + (r - sI) * M + 2 * k - 1;
            da[0] = std::fma(ar, wa[0], ai * wa[1]);
            da[1] = std::fma(ai, wa[0], -ar * wa[1]);
            db[0] = std::fma(br, wb[0], bi * wb[1]);
            db[1] = std::fma(bi, wb[0], -br * wb[1]);
        }
    }
}

} // namespace zylreal
