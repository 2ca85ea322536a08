// Real FFTs through the complex FFT of half the length.
//
// With z[n] = x[2n] + i x[2n+1] and Z its M-point transform (M = N/2), the
// spectrum of x is X[k] = E + w^k O, X[M-k] = conj(E - w^k O), where
// E = (Z[k] + conj Z[M-k]) / 2, O = -i (Z[k] - conj Z[M-k]) / 2 and
// w = exp(-2 pi i / N). The inverse runs the same pass backwards.
#include "signal/corr/rfft.h"
#include "signal/vm/vmcalls.h"

#include <cmath>
#include <cstring>
#include <type_traits>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace zyl::corr {

template <class T>
struct RealFft {
    int32_t order;
    int32_t flag;
    T invScale;     // 1/N for flag 2, else 1
    const void* cspec;  // complex FFT of order - 1 (orders >= 2)
    const T* tw;    // w^k, k = 0 .. N/4, as (re, im)
};

namespace {

template <class T>
using CSpec = std::conditional_t<std::is_same_v<T, float>, FFTSpec_C_32fc, FFTSpec_C_64fc>;
template <class T>
using CVal = std::conditional_t<std::is_same_v<T, float>, Zyl32fc, Zyl64fc>;

inline StatusCode ownsCGetSize(float*, int32_t o, int32_t* s, int32_t* i, int32_t* w) { return zylsFFTGetSize_C_32fc(o, FftNoDivByAny, 0, s, i, w); }
inline StatusCode ownsCGetSize(double*, int32_t o, int32_t* s, int32_t* i, int32_t* w) { return zylsFFTGetSize_C_64fc(o, FftNoDivByAny, 0, s, i, w); }
inline StatusCode ownsCInit(FFTSpec_C_32fc** pp, int32_t o, uint8_t* s, uint8_t* i) { return zylsFFTInit_C_32fc(pp, o, FftNoDivByAny, 0, s, i); }
inline StatusCode ownsCInit(FFTSpec_C_64fc** pp, int32_t o, uint8_t* s, uint8_t* i) { return zylsFFTInit_C_64fc(pp, o, FftNoDivByAny, 0, s, i); }
inline StatusCode ownsCFwd(Zyl32fc* d, const FFTSpec_C_32fc* s, uint8_t* w) { return zylsFFTFwd_CToC_32fc(d, d, s, w); }
inline StatusCode ownsCFwd(Zyl64fc* d, const FFTSpec_C_64fc* s, uint8_t* w) { return zylsFFTFwd_CToC_64fc(d, d, s, w); }
inline StatusCode ownsCInv(Zyl32fc* d, const FFTSpec_C_32fc* s, uint8_t* w) { return zylsFFTInv_CToC_32fc(d, d, s, w); }
inline StatusCode ownsCInv(Zyl64fc* d, const FFTSpec_C_64fc* s, uint8_t* w) { return zylsFFTInv_CToC_64fc(d, d, s, w); }

constexpr int64_t kHeader = 64;

template <class T>
StatusCode ownsGetSize(int32_t order, int32_t flag, int32_t* pSpec, int32_t* pInit, int32_t* pWork)
{
    if (order < 0 || order > (sizeof(T) == 4 ? 27 : 26))
        return StatusBadFftOrder;
    if (flag != FftDivInvByN && flag != FftNoDivByAny)
        return StatusBadFftFlag;
    int32_t s = 0, i = 0, w = 0;
    if (order >= 2) {
        const StatusCode st = ownsCGetSize(static_cast<T*>(nullptr), order - 1, &s, &i, &w);
        if (st != StatusOk)
            return st;
    }
    const int64_t n = int64_t(1) << order;
    const int64_t spec = 64 + kHeader + ownsA64(int64_t(2 * sizeof(T)) * (n / 4 + 1)) + s;
    if (spec > INT32_MAX)
        return StatusSizeOverflow;
    *pSpec = int32_t(spec);
    *pInit = i;
    *pWork = w;
    return StatusOk;
}

template <class T>
StatusCode ownsInit(RealFft<T>** pp, int32_t order, int32_t flag, uint8_t* mem, uint8_t* init)
{
    uint8_t* base = reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(mem) + 63) & ~uintptr_t(63));
    auto* r = reinterpret_cast<RealFft<T>*>(base);
    const int64_t n = int64_t(1) << order;
    T* tw = reinterpret_cast<T*>(base + kHeader);
    r->order = order;
    r->flag = flag;
    r->invScale = flag == FftDivInvByN ? T(1.0 / double(n)) : T(1);
    r->tw = tw;
    r->cspec = nullptr;
    // Twiddles w^k, k = 64q + r, as products of two short tables from the
    // most accurate vector sine and cosine, in double (Init runs on every
    // correlation and convolution call, so it evaluates few sines).
    const double step = 6.283185307179586476925286766559 / double(n);
    constexpr int64_t blk = 64;
    const int64_t last = n / 4;
    double ang[blk], s1[blk], c1[blk], s2[blk], c2[blk];
    for (int64_t r = 0; r < blk; ++r)
        ang[r] = step * double(r);
    ownsVmCallSinCos_64f_A53(ang, s1, c1, int32_t(blk));
    for (int64_t q0 = 0; q0 * blk <= last; q0 += blk) {
        const int64_t qn = (last / blk + 1 - q0) < blk ? (last / blk + 1 - q0) : blk;
        for (int64_t j = 0; j < qn; ++j)
            ang[j] = step * double((q0 + j) * blk);
        ownsVmCallSinCos_64f_A53(ang, s2, c2, int32_t(qn));
        for (int64_t j = 0; j < qn; ++j) {
            const int64_t base = (q0 + j) * blk;
            for (int64_t r = 0; r < blk && base + r <= last; ++r) {
                const double c = c2[j] * c1[r] - s2[j] * s1[r];
                const double sn = s2[j] * c1[r] + c2[j] * s1[r];
                tw[2 * (base + r)] = T(c);
                tw[2 * (base + r) + 1] = T(-sn);
            }
        }
    }
    if (order >= 2) {
        CSpec<T>* cs = nullptr;
        uint8_t* cmem = base + kHeader + ownsA64(int64_t(2 * sizeof(T)) * (n / 4 + 1));
        const StatusCode st = ownsCInit(&cs, order - 1, cmem, init);
        if (st != StatusOk)
            return st;
        r->cspec = cs;
    }
    *pp = r;
    return StatusOk;
}

#if defined(__AVX2__)
// Four (single) or two (double) complex values per vector, interleaved; the
// mirrored group is reversed so its lanes line up with the ascending one.
// Operation for operation the scalar formulas below, so both paths round
// alike.
struct SimdF {
    using V = __m256;
    static constexpr int64_t W = 4;
    static V load(const float* p) { return _mm256_loadu_ps(p); }
    static void store(float* p, V v) { _mm256_storeu_ps(p, v); }
    static V rev(V v) { return _mm256_castpd_ps(_mm256_permute4x64_pd(_mm256_castps_pd(v), 0x1B)); }
    static V swap(V v) { return _mm256_permute_ps(v, 0xB1); }
    static V set1(float x) { return _mm256_set1_ps(x); }
    static V conjMask() { return _mm256_setr_ps(0.f, -0.f, 0.f, -0.f, 0.f, -0.f, 0.f, -0.f); }
    static V reMask() { return _mm256_setr_ps(-0.f, 0.f, -0.f, 0.f, -0.f, 0.f, -0.f, 0.f); }
    static V negMask() { return _mm256_set1_ps(-0.f); }
    static V re(V v) { return _mm256_moveldup_ps(v); }
    static V im(V v) { return _mm256_movehdup_ps(v); }
    static V add(V a, V b) { return _mm256_add_ps(a, b); }
    static V sub(V a, V b) { return _mm256_sub_ps(a, b); }
    static V mul(V a, V b) { return _mm256_mul_ps(a, b); }
    static V addsub(V a, V b) { return _mm256_addsub_ps(a, b); }
    static V xr(V a, V m) { return _mm256_xor_ps(a, m); }
};
struct SimdD {
    using V = __m256d;
    static constexpr int64_t W = 2;
    static V load(const double* p) { return _mm256_loadu_pd(p); }
    static void store(double* p, V v) { _mm256_storeu_pd(p, v); }
    static V rev(V v) { return _mm256_permute2f128_pd(v, v, 1); }
    static V swap(V v) { return _mm256_permute_pd(v, 0x5); }
    static V set1(double x) { return _mm256_set1_pd(x); }
    static V conjMask() { return _mm256_setr_pd(0., -0., 0., -0.); }
    static V reMask() { return _mm256_setr_pd(-0., 0., -0., 0.); }
    static V negMask() { return _mm256_set1_pd(-0.); }
    static V re(V v) { return _mm256_movedup_pd(v); }
    static V im(V v) { return _mm256_permute_pd(v, 0xF); }
    static V add(V a, V b) { return _mm256_add_pd(a, b); }
    static V sub(V a, V b) { return _mm256_sub_pd(a, b); }
    static V mul(V a, V b) { return _mm256_mul_pd(a, b); }
    static V addsub(V a, V b) { return _mm256_addsub_pd(a, b); }
    static V xr(V a, V m) { return _mm256_xor_pd(a, m); }
};
template <class T>
using Simd = std::conditional_t<std::is_same_v<T, float>, SimdF, SimdD>;

// Pairs k = 1 .. kEnd - 1 (and their mirrors) of the split pass; returns
// the first k left to the scalar loop.
template <class T>
int64_t ownsSplitSimd(T* p, const T* tw, int64_t m)
{
    using S = Simd<T>;
    using V = typename S::V;
    const V half = S::set1(T(0.5)), cm = S::conjMask();
    int64_t k = 1;
    for (; 2 * k + 2 * S::W <= m; k += S::W) {
        const int64_t j = m - k - (S::W - 1);
        const V a = S::load(p + 2 * k), b = S::rev(S::load(p + 2 * j));
        const V cb = S::xr(b, cm);
        const V e = S::mul(half, S::add(a, cb));
        const V d = S::sub(a, cb);
        // O = 0.5 (D.im, -D.re)
        const V o = S::mul(half, S::xr(S::swap(d), cm));
        const V w = S::load(tw + 2 * k);
        const V t = S::addsub(S::mul(S::re(w), o), S::mul(S::im(w), S::swap(o)));
        S::store(p + 2 * k, S::add(e, t));
        S::store(p + 2 * j, S::rev(S::xr(S::sub(e, t), cm)));
    }
    return k;
}

template <class T>
int64_t ownsJoinSimd(const T* src, T* p, const T* tw, int64_t m, T sc)
{
    using S = Simd<T>;
    using V = typename S::V;
    const V cm = S::conjMask(), rm = S::reMask(), s = S::set1(sc);
    int64_t k = 1;
    for (; 2 * k + 2 * S::W <= m; k += S::W) {
        const int64_t j = m - k - (S::W - 1);
        const V a = S::load(src + 2 * k), b = S::rev(S::load(src + 2 * j));
        const V cb = S::xr(b, cm);
        const V f = S::add(a, cb), g = S::sub(a, cb);
        const V w = S::load(tw + 2 * k);
        // H = conj(w) G; i H = (-H.im, H.re)
        const V h = S::addsub(S::mul(S::re(w), g), S::xr(S::mul(S::im(w), S::swap(g)), S::negMask()));
        const V ih = S::xr(S::swap(h), rm);
        S::store(p + 2 * k, S::mul(s, S::add(f, ih)));
        S::store(p + 2 * j, S::rev(S::mul(s, S::xr(S::sub(f, ih), cm))));
    }
    return k;
}
#endif

// Split pass: Z (M complex values in p, in the Perm slots) into X.
template <class T>
void ownsSplit(T* p, const T* tw, int64_t n)
{
    const int64_t m = n / 2;
    const T z0r = p[0], z0i = p[1];
    p[0] = z0r + z0i;
    p[1] = z0r - z0i;
    int64_t k0 = 1;
#if defined(__AVX2__)
    k0 = ownsSplitSimd(p, tw, m);
#endif
    for (int64_t k = k0; k <= m / 2; ++k) {
        const int64_t j = m - k;
        const T ar = p[2 * k], ai = p[2 * k + 1], br = p[2 * j], bi = p[2 * j + 1];
        const T er = T(0.5) * (ar + br), ei = T(0.5) * (ai - bi);
        // O = -i (a - conj b) / 2 = ((ai + bi) / 2, -(ar - br) / 2)
        const T orr = T(0.5) * (ai + bi), oi = T(-0.5) * (ar - br);
        const T wr = tw[2 * k], wi = tw[2 * k + 1];
        const T tr = wr * orr - wi * oi, ti = wr * oi + wi * orr;
        p[2 * k] = er + tr;
        p[2 * k + 1] = ei + ti;
        p[2 * j] = er - tr;
        p[2 * j + 1] = ti - ei;
    }
}

// The inverse pass, scaled by s: Z[k] = s (F + i conj(w^k) G) with
// F = X[k] + conj X[M-k], G = X[k] - conj X[M-k].
template <class T>
void ownsJoin(const T* src, T* p, const T* tw, int64_t n, T s)
{
    const int64_t m = n / 2;
    const T x0 = src[0], xm = src[1];
    int64_t k0 = 1;
#if defined(__AVX2__)
    k0 = ownsJoinSimd(src, p, tw, m, s);
#endif
    for (int64_t k = k0; k <= m / 2; ++k) {
        const int64_t j = m - k;
        const T ar = src[2 * k], ai = src[2 * k + 1], br = src[2 * j], bi = src[2 * j + 1];
        const T fr = ar + br, fi = ai - bi, gr = ar - br, gi = ai + bi;
        const T wr = tw[2 * k], wi = -tw[2 * k + 1];
        // conj(w) G, then times i
        const T hr = wr * gr - wi * gi, hi = wr * gi + wi * gr;
        const T zr = fr - hi, zi = fi + hr;
        // 2 Z[M-k] = conj F + i conj H, H = conj(w^k) G (w^(M-k) = -conj w^k)
        const T z2r = fr + hi, z2i = hr - fi;
        p[2 * k] = s * zr;
        p[2 * k + 1] = s * zi;
        p[2 * j] = s * z2r;
        p[2 * j + 1] = s * z2i;
    }
    p[0] = s * (x0 + xm);
    p[1] = s * (x0 - xm);
}

template <class T>
StatusCode ownsFwdPerm(const T* src, T* dst, const RealFft<T>* r, uint8_t* work)
{
    const int64_t n = int64_t(1) << r->order;
    if (n == 1) {
        dst[0] = src[0];
        return StatusOk;
    }
    if (n == 2) {
        const T a = src[0], b = src[1];
        dst[0] = a + b;
        dst[1] = a - b;
        return StatusOk;
    }
    if (src != dst)
        std::memcpy(dst, src, size_t(n) * sizeof(T));
    const StatusCode st = ownsCFwd(reinterpret_cast<CVal<T>*>(dst), static_cast<const CSpec<T>*>(r->cspec), work);
    if (st < 0)
        return st;
    ownsSplit(dst, r->tw, n);
    return st;
}

template <class T>
StatusCode ownsInvPerm(const T* src, T* dst, const RealFft<T>* r, uint8_t* work)
{
    const int64_t n = int64_t(1) << r->order;
    const T s = r->invScale;
    if (n == 1) {
        dst[0] = src[0] * s;
        return StatusOk;
    }
    if (n == 2) {
        const T a = src[0], b = src[1];
        dst[0] = (a + b) * s;
        dst[1] = (a - b) * s;
        return StatusOk;
    }
    if (src == dst) {
        // The pass reads pairs (k, M-k) before it writes them, so it can run
        // in place.
        ownsJoin(dst, dst, r->tw, n, s);
    } else {
        ownsJoin(src, dst, r->tw, n, s);
    }
    return ownsCInv(reinterpret_cast<CVal<T>*>(dst), static_cast<const CSpec<T>*>(r->cspec), work);
}

template <class T>
StatusCode ownsFwdPack(const T* src, T* dst, const RealFft<T>* r, uint8_t* work)
{
    const StatusCode st = ownsFwdPerm(src, dst, r, work);
    if (st < 0)
        return st;
    const int64_t n = int64_t(1) << r->order;
    if (n > 2) {
        const T xm = dst[1];
        std::memmove(dst + 1, dst + 2, size_t(n - 2) * sizeof(T));
        dst[n - 1] = xm;
    }
    return st;
}

template <class T>
StatusCode ownsInvPack(const T* src, T* dst, const RealFft<T>* r, uint8_t* work)
{
    const int64_t n = int64_t(1) << r->order;
    if (n > 2) {
        const T x0 = src[0], xm = src[n - 1];
        std::memmove(dst + 2, src + 1, size_t(n - 2) * sizeof(T));
        dst[0] = x0;
        dst[1] = xm;
        return ownsInvPerm(dst, dst, r, work);
    }
    return ownsInvPerm(src, dst, r, work);
}

} // namespace

StatusCode ownsRealFftGetSize_32f(int32_t o, int32_t f, int32_t* s, int32_t* i, int32_t* w) { return ownsGetSize<float>(o, f, s, i, w); }
StatusCode ownsRealFftGetSize_64f(int32_t o, int32_t f, int32_t* s, int32_t* i, int32_t* w) { return ownsGetSize<double>(o, f, s, i, w); }
StatusCode ownsRealFftInit_32f(RealFft<float>** pp, int32_t o, int32_t f, uint8_t* s, uint8_t* i) { return ownsInit(pp, o, f, s, i); }
StatusCode ownsRealFftInit_64f(RealFft<double>** pp, int32_t o, int32_t f, uint8_t* s, uint8_t* i) { return ownsInit(pp, o, f, s, i); }

StatusCode ownsRealFftFwdPerm(const float* a, float* b, const RealFft<float>* s, uint8_t* w) { return ownsFwdPerm(a, b, s, w); }
StatusCode ownsRealFftFwdPerm(const double* a, double* b, const RealFft<double>* s, uint8_t* w) { return ownsFwdPerm(a, b, s, w); }
StatusCode ownsRealFftFwdPack(const float* a, float* b, const RealFft<float>* s, uint8_t* w) { return ownsFwdPack(a, b, s, w); }
StatusCode ownsRealFftFwdPack(const double* a, double* b, const RealFft<double>* s, uint8_t* w) { return ownsFwdPack(a, b, s, w); }
StatusCode ownsRealFftInvPerm(const float* a, float* b, const RealFft<float>* s, uint8_t* w) { return ownsInvPerm(a, b, s, w); }
StatusCode ownsRealFftInvPerm(const double* a, double* b, const RealFft<double>* s, uint8_t* w) { return ownsInvPerm(a, b, s, w); }
StatusCode ownsRealFftInvPack(const float* a, float* b, const RealFft<float>* s, uint8_t* w) { return ownsInvPack(a, b, s, w); }
StatusCode ownsRealFftInvPack(const double* a, double* b, const RealFft<double>* s, uint8_t* w) { return ownsInvPack(a, b, s, w); }

} // namespace zyl::corr
