// The vector types the transform kernels are written over. Every butterfly,
// codelet and pass is a template over one of these, so one body of code
// serves single and double precision and the AVX2 and portable builds.
//
// PVec<T, W> is the portable form (an array of W lanes, lane-wise loops); it
// always exists, so the internal tests can run the portable kernels on a
// machine with AVX2 and compare them bit for bit with the vector build.
// AVec<T, W> wraps the AVX2 registers (W = 8 or 4 floats, 4 or 2 doubles).
// Both round every operation the same way: a fused multiply-add is std::fma
// in the portable form and one fused instruction in the vector form.
//
// A complex vector CV<V> holds W complex values as one vector of real parts
// and one of imaginary parts (split lanes): no operation on it needs a lane
// permutation, only the loads and stores that convert from and to the
// interleaved layout, and the transposes, do.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__AVX2__) && defined(__FMA__)
#include <immintrin.h>
#define ZYL_FFT_AVX2 1
#endif

// The small helpers of the kernels are forced inline: a butterfly's values
// must stay in registers across them.
#define ZYL_FFT_INLINE inline __attribute__((always_inline))

namespace zylfft {

// ---- portable lanes ------------------------------------------------------------

template <class T, int Width>
struct PVec {
    using Elem = T;
    static constexpr int W = Width;
    T v[Width];

    ZYL_FFT_INLINE static PVec load(const T* p)
    {
        PVec r;
        std::memcpy(r.v, p, sizeof r.v);
        return r;
    }
    ZYL_FFT_INLINE static void store(T* p, const PVec& a) { std::memcpy(p, a.v, sizeof a.v); }
    ZYL_FFT_INLINE static PVec set1(T x)
    {
        PVec r;
        for (int i = 0; i < W; ++i)
            r.v[i] = x;
        return r;
    }
    ZYL_FFT_INLINE static PVec zero() { return set1(T(0)); }

    ZYL_FFT_INLINE friend PVec operator+(const PVec& a, const PVec& b)
    {
        PVec r;
        for (int i = 0; i < W; ++i)
            r.v[i] = a.v[i] + b.v[i];
        return r;
    }
    ZYL_FFT_INLINE friend PVec operator-(const PVec& a, const PVec& b)
    {
        PVec r;
        for (int i = 0; i < W; ++i)
            r.v[i] = a.v[i] - b.v[i];
        return r;
    }
    ZYL_FFT_INLINE friend PVec operator*(const PVec& a, const PVec& b)
    {
        PVec r;
        for (int i = 0; i < W; ++i)
            r.v[i] = a.v[i] * b.v[i];
        return r;
    }
    // a*b + c and a*b - c, rounded once.
    ZYL_FFT_INLINE static PVec fmadd(const PVec& a, const PVec& b, const PVec& c)
    {
        PVec r;
        for (int i = 0; i < W; ++i)
            r.v[i] = std::fma(a.v[i], b.v[i], c.v[i]);
        return r;
    }
    ZYL_FFT_INLINE static PVec fmsub(const PVec& a, const PVec& b, const PVec& c)
    {
        PVec r;
        for (int i = 0; i < W; ++i)
            r.v[i] = std::fma(a.v[i], b.v[i], -c.v[i]);
        return r;
    }

    // W interleaved complex values at p (2W elements) into real and
    // imaginary lanes, and back.
    ZYL_FFT_INLINE static void loadSplit(const T* p, PVec& re, PVec& im)
    {
        for (int i = 0; i < W; ++i) {
            re.v[i] = p[2 * i];
            im.v[i] = p[2 * i + 1];
        }
    }
    ZYL_FFT_INLINE static void storeSplit(T* p, const PVec& re, const PVec& im)
    {
        for (int i = 0; i < W; ++i) {
            p[2 * i] = re.v[i];
            p[2 * i + 1] = im.v[i];
        }
    }
    // The same with the lanes in the order lane(l) gives (lane l holds
    // value lane(l)): where the order does not matter, a cheaper split.
    static constexpr int lane(int l) { return l; }
    ZYL_FFT_INLINE static void loadSplitAnyOrder(const T* p, PVec& re, PVec& im) { loadSplit(p, re, im); }
    // The inverse of loadSplitAnyOrder: lane l of re and im holds value
    // lane(l).
    ZYL_FFT_INLINE static void storeSplitLanes(T* p, const PVec& re, const PVec& im) { storeSplit(p, re, im); }
    // In-place transpose of W vectors (row r, lane c) -> (row c, lane r).
    ZYL_FFT_INLINE static void transpose(PVec* a)
    {
        for (int r = 0; r < W; ++r)
            for (int c = r + 1; c < W; ++c) {
                T t = a[r].v[c];
                a[r].v[c] = a[c].v[r];
                a[c].v[r] = t;
            }
    }
};

// ---- AVX2 lanes ------------------------------------------------------------------

#if defined(ZYL_FFT_AVX2)

template <class T, int Width>
struct AVec;

template <>
struct AVec<float, 8> {
    using Elem = float;
    static constexpr int W = 8;
    __m256 v;

    ZYL_FFT_INLINE static AVec load(const float* p) { return {_mm256_loadu_ps(p)}; }
    ZYL_FFT_INLINE static void store(float* p, AVec a) { _mm256_storeu_ps(p, a.v); }
    ZYL_FFT_INLINE static AVec set1(float x) { return {_mm256_set1_ps(x)}; }
    ZYL_FFT_INLINE static AVec zero() { return {_mm256_setzero_ps()}; }
    ZYL_FFT_INLINE friend AVec operator+(AVec a, AVec b) { return {_mm256_add_ps(a.v, b.v)}; }
    ZYL_FFT_INLINE friend AVec operator-(AVec a, AVec b) { return {_mm256_sub_ps(a.v, b.v)}; }
    ZYL_FFT_INLINE friend AVec operator*(AVec a, AVec b) { return {_mm256_mul_ps(a.v, b.v)}; }
    ZYL_FFT_INLINE static AVec fmadd(AVec a, AVec b, AVec c) { return {_mm256_fmadd_ps(a.v, b.v, c.v)}; }
    ZYL_FFT_INLINE static AVec fmsub(AVec a, AVec b, AVec c) { return {_mm256_fmsub_ps(a.v, b.v, c.v)}; }

    ZYL_FFT_INLINE static void loadSplit(const float* p, AVec& re, AVec& im)
    {
        __m256 a = _mm256_loadu_ps(p), b = _mm256_loadu_ps(p + 8);
        // values 0-3 in one register and 4-7 in the other, then one shuffle
        // per part within the 128-bit halves
        __m256 lo = _mm256_permute2f128_ps(a, b, 0x20), hi = _mm256_permute2f128_ps(a, b, 0x31);
        re.v = _mm256_shuffle_ps(lo, hi, 0x88);
        im.v = _mm256_shuffle_ps(lo, hi, 0xDD);
    }
    // Without the exchange of halves the lanes hold values 0 1 4 5 2 3 6 7.
    static constexpr int lane(int l) { return (l & 1) | ((l & 2) << 1) | ((l & 4) >> 1); }
    ZYL_FFT_INLINE static void loadSplitAnyOrder(const float* p, AVec& re, AVec& im)
    {
        __m256 a = _mm256_loadu_ps(p), b = _mm256_loadu_ps(p + 8);
        re.v = _mm256_shuffle_ps(a, b, 0x88);
        im.v = _mm256_shuffle_ps(a, b, 0xDD);
    }
    ZYL_FFT_INLINE static void storeSplit(float* p, AVec re, AVec im)
    {
        __m256 lo = _mm256_unpacklo_ps(re.v, im.v), hi = _mm256_unpackhi_ps(re.v, im.v);
        _mm256_storeu_ps(p, _mm256_permute2f128_ps(lo, hi, 0x20));
        _mm256_storeu_ps(p + 8, _mm256_permute2f128_ps(lo, hi, 0x31));
    }
    // Lanes in the order of loadSplitAnyOrder: the pairs of each half are
    // already in place, no exchange of halves.
    ZYL_FFT_INLINE static void storeSplitLanes(float* p, AVec re, AVec im)
    {
        _mm256_storeu_ps(p, _mm256_unpacklo_ps(re.v, im.v));
        _mm256_storeu_ps(p + 8, _mm256_unpackhi_ps(re.v, im.v));
    }
    ZYL_FFT_INLINE static void transpose(AVec* a)
    {
        __m256 t0 = _mm256_unpacklo_ps(a[0].v, a[1].v), t1 = _mm256_unpackhi_ps(a[0].v, a[1].v);
        __m256 t2 = _mm256_unpacklo_ps(a[2].v, a[3].v), t3 = _mm256_unpackhi_ps(a[2].v, a[3].v);
        __m256 t4 = _mm256_unpacklo_ps(a[4].v, a[5].v), t5 = _mm256_unpackhi_ps(a[4].v, a[5].v);
        __m256 t6 = _mm256_unpacklo_ps(a[6].v, a[7].v), t7 = _mm256_unpackhi_ps(a[6].v, a[7].v);
        __m256 u0 = _mm256_shuffle_ps(t0, t2, 0x44), u1 = _mm256_shuffle_ps(t0, t2, 0xEE);
        __m256 u2 = _mm256_shuffle_ps(t1, t3, 0x44), u3 = _mm256_shuffle_ps(t1, t3, 0xEE);
        __m256 u4 = _mm256_shuffle_ps(t4, t6, 0x44), u5 = _mm256_shuffle_ps(t4, t6, 0xEE);
        __m256 u6 = _mm256_shuffle_ps(t5, t7, 0x44), u7 = _mm256_shuffle_ps(t5, t7, 0xEE);
        a[0].v = _mm256_permute2f128_ps(u0, u4, 0x20);
        a[1].v = _mm256_permute2f128_ps(u1, u5, 0x20);
        a[2].v = _mm256_permute2f128_ps(u2, u6, 0x20);
        a[3].v = _mm256_permute2f128_ps(u3, u7, 0x20);
        a[4].v = _mm256_permute2f128_ps(u0, u4, 0x31);
        a[5].v = _mm256_permute2f128_ps(u1, u5, 0x31);
        a[6].v = _mm256_permute2f128_ps(u2, u6, 0x31);
        a[7].v = _mm256_permute2f128_ps(u3, u7, 0x31);
    }
};

template <>
struct AVec<float, 4> {
    using Elem = float;
    static constexpr int W = 4;
    __m128 v;

    ZYL_FFT_INLINE static AVec load(const float* p) { return {_mm_loadu_ps(p)}; }
    ZYL_FFT_INLINE static void store(float* p, AVec a) { _mm_storeu_ps(p, a.v); }
    ZYL_FFT_INLINE static AVec set1(float x) { return {_mm_set1_ps(x)}; }
    ZYL_FFT_INLINE static AVec zero() { return {_mm_setzero_ps()}; }
    ZYL_FFT_INLINE friend AVec operator+(AVec a, AVec b) { return {_mm_add_ps(a.v, b.v)}; }
    ZYL_FFT_INLINE friend AVec operator-(AVec a, AVec b) { return {_mm_sub_ps(a.v, b.v)}; }
    ZYL_FFT_INLINE friend AVec operator*(AVec a, AVec b) { return {_mm_mul_ps(a.v, b.v)}; }
    ZYL_FFT_INLINE static AVec fmadd(AVec a, AVec b, AVec c) { return {_mm_fmadd_ps(a.v, b.v, c.v)}; }
    ZYL_FFT_INLINE static AVec fmsub(AVec a, AVec b, AVec c) { return {_mm_fmsub_ps(a.v, b.v, c.v)}; }

    ZYL_FFT_INLINE static void loadSplit(const float* p, AVec& re, AVec& im)
    {
        __m128 a = _mm_loadu_ps(p), b = _mm_loadu_ps(p + 4);
        re.v = _mm_shuffle_ps(a, b, 0x88);
        im.v = _mm_shuffle_ps(a, b, 0xDD);
    }
    static constexpr int lane(int l) { return l; }
    ZYL_FFT_INLINE static void loadSplitAnyOrder(const float* p, AVec& re, AVec& im) { loadSplit(p, re, im); }
    ZYL_FFT_INLINE static void storeSplit(float* p, AVec re, AVec im)
    {
        _mm_storeu_ps(p, _mm_unpacklo_ps(re.v, im.v));
        _mm_storeu_ps(p + 4, _mm_unpackhi_ps(re.v, im.v));
    }
    ZYL_FFT_INLINE static void storeSplitLanes(float* p, AVec re, AVec im) { storeSplit(p, re, im); }
    ZYL_FFT_INLINE static void transpose(AVec* a) { _MM_TRANSPOSE4_PS(a[0].v, a[1].v, a[2].v, a[3].v); }
};

template <>
struct AVec<double, 4> {
    using Elem = double;
    static constexpr int W = 4;
    __m256d v;

    ZYL_FFT_INLINE static AVec load(const double* p) { return {_mm256_loadu_pd(p)}; }
    ZYL_FFT_INLINE static void store(double* p, AVec a) { _mm256_storeu_pd(p, a.v); }
    ZYL_FFT_INLINE static AVec set1(double x) { return {_mm256_set1_pd(x)}; }
    ZYL_FFT_INLINE static AVec zero() { return {_mm256_setzero_pd()}; }
    ZYL_FFT_INLINE friend AVec operator+(AVec a, AVec b) { return {_mm256_add_pd(a.v, b.v)}; }
    ZYL_FFT_INLINE friend AVec operator-(AVec a, AVec b) { return {_mm256_sub_pd(a.v, b.v)}; }
    ZYL_FFT_INLINE friend AVec operator*(AVec a, AVec b) { return {_mm256_mul_pd(a.v, b.v)}; }
    ZYL_FFT_INLINE static AVec fmadd(AVec a, AVec b, AVec c) { return {_mm256_fmadd_pd(a.v, b.v, c.v)}; }
    ZYL_FFT_INLINE static AVec fmsub(AVec a, AVec b, AVec c) { return {_mm256_fmsub_pd(a.v, b.v, c.v)}; }

    ZYL_FFT_INLINE static void loadSplit(const double* p, AVec& re, AVec& im)
    {
        __m256d a = _mm256_loadu_pd(p), b = _mm256_loadu_pd(p + 4);
        // values 0 and 2 in one register, 1 and 3 in the other
        __m256d lo = _mm256_permute2f128_pd(a, b, 0x20), hi = _mm256_permute2f128_pd(a, b, 0x31);
        re.v = _mm256_unpacklo_pd(lo, hi);
        im.v = _mm256_unpackhi_pd(lo, hi);
    }
    // Without the exchange of halves the lanes hold values 0 2 1 3.
    static constexpr int lane(int l) { return ((l & 1) << 1) | ((l & 2) >> 1); }
    ZYL_FFT_INLINE static void loadSplitAnyOrder(const double* p, AVec& re, AVec& im)
    {
        __m256d a = _mm256_loadu_pd(p), b = _mm256_loadu_pd(p + 4);
        re.v = _mm256_unpacklo_pd(a, b);
        im.v = _mm256_unpackhi_pd(a, b);
    }
    ZYL_FFT_INLINE static void storeSplit(double* p, AVec re, AVec im)
    {
        __m256d lo = _mm256_unpacklo_pd(re.v, im.v), hi = _mm256_unpackhi_pd(re.v, im.v);
        _mm256_storeu_pd(p, _mm256_permute2f128_pd(lo, hi, 0x20));
        _mm256_storeu_pd(p + 4, _mm256_permute2f128_pd(lo, hi, 0x31));
    }
    ZYL_FFT_INLINE static void storeSplitLanes(double* p, AVec re, AVec im)
    {
        _mm256_storeu_pd(p, _mm256_unpacklo_pd(re.v, im.v));
        _mm256_storeu_pd(p + 4, _mm256_unpackhi_pd(re.v, im.v));
    }
    ZYL_FFT_INLINE static void transpose(AVec* a)
    {
        __m256d t0 = _mm256_unpacklo_pd(a[0].v, a[1].v), t1 = _mm256_unpackhi_pd(a[0].v, a[1].v);
        __m256d t2 = _mm256_unpacklo_pd(a[2].v, a[3].v), t3 = _mm256_unpackhi_pd(a[2].v, a[3].v);
        a[0].v = _mm256_permute2f128_pd(t0, t2, 0x20);
        a[1].v = _mm256_permute2f128_pd(t1, t3, 0x20);
        a[2].v = _mm256_permute2f128_pd(t0, t2, 0x31);
        a[3].v = _mm256_permute2f128_pd(t1, t3, 0x31);
    }
};

template <>
struct AVec<double, 2> {
    using Elem = double;
    static constexpr int W = 2;
    __m128d v;

    ZYL_FFT_INLINE static AVec load(const double* p) { return {_mm_loadu_pd(p)}; }
    ZYL_FFT_INLINE static void store(double* p, AVec a) { _mm_storeu_pd(p, a.v); }
    ZYL_FFT_INLINE static AVec set1(double x) { return {_mm_set1_pd(x)}; }
    ZYL_FFT_INLINE static AVec zero() { return {_mm_setzero_pd()}; }
    ZYL_FFT_INLINE friend AVec operator+(AVec a, AVec b) { return {_mm_add_pd(a.v, b.v)}; }
    ZYL_FFT_INLINE friend AVec operator-(AVec a, AVec b) { return {_mm_sub_pd(a.v, b.v)}; }
    ZYL_FFT_INLINE friend AVec operator*(AVec a, AVec b) { return {_mm_mul_pd(a.v, b.v)}; }
    ZYL_FFT_INLINE static AVec fmadd(AVec a, AVec b, AVec c) { return {_mm_fmadd_pd(a.v, b.v, c.v)}; }
    ZYL_FFT_INLINE static AVec fmsub(AVec a, AVec b, AVec c) { return {_mm_fmsub_pd(a.v, b.v, c.v)}; }

    ZYL_FFT_INLINE static void loadSplit(const double* p, AVec& re, AVec& im)
    {
        __m128d a = _mm_loadu_pd(p), b = _mm_loadu_pd(p + 2);
        re.v = _mm_unpacklo_pd(a, b);
        im.v = _mm_unpackhi_pd(a, b);
    }
    static constexpr int lane(int l) { return l; }
    ZYL_FFT_INLINE static void loadSplitAnyOrder(const double* p, AVec& re, AVec& im) { loadSplit(p, re, im); }
    ZYL_FFT_INLINE static void storeSplit(double* p, AVec re, AVec im)
    {
        _mm_storeu_pd(p, _mm_unpacklo_pd(re.v, im.v));
        _mm_storeu_pd(p + 2, _mm_unpackhi_pd(re.v, im.v));
    }
    ZYL_FFT_INLINE static void storeSplitLanes(double* p, AVec re, AVec im) { storeSplit(p, re, im); }
    ZYL_FFT_INLINE static void transpose(AVec* a)
    {
        __m128d t = _mm_unpacklo_pd(a[0].v, a[1].v);
        a[1].v = _mm_unpackhi_pd(a[0].v, a[1].v);
        a[0].v = t;
    }
};

template <class T, int W>
using Vec = AVec<T, W>;
#else
template <class T, int W>
using Vec = PVec<T, W>;
#endif

// ---- complex vectors ---------------------------------------------------------------

template <class V>
struct CV {
    V re, im;
};

template <class V>
ZYL_FFT_INLINE CV<V> operator+(const CV<V>& a, const CV<V>& b) { return {a.re + b.re, a.im + b.im}; }
template <class V>
ZYL_FFT_INLINE CV<V> operator-(const CV<V>& a, const CV<V>& b) { return {a.re - b.re, a.im - b.im}; }

// a + s*i*b and a - s*i*b, with s = +1 (Dir > 0) or -1: a rotation by a
// quarter turn is an exchange of the parts merged into the sum.
template <int Dir, class V>
ZYL_FFT_INLINE CV<V> addRot(const CV<V>& a, const CV<V>& b)
{
    if constexpr (Dir > 0)
        return {a.re - b.im, a.im + b.re};
    else
        return {a.re + b.im, a.im - b.re};
}
template <int Dir, class V>
ZYL_FFT_INLINE CV<V> subRot(const CV<V>& a, const CV<V>& b)
{
    if constexpr (Dir > 0)
        return {a.re + b.im, a.im - b.re};
    else
        return {a.re - b.im, a.im + b.re};
}

// z times (c + i*s): each part one product and one fused multiply-add.
template <class V>
ZYL_FFT_INLINE CV<V> cmul(const CV<V>& z, const V& c, const V& s)
{
    return {V::fmsub(z.re, c, z.im * s), V::fmadd(z.im, c, z.re * s)};
}
// z times (c - i*s), the conjugate of the stored factor.
template <class V>
ZYL_FFT_INLINE CV<V> cmulConj(const CV<V>& z, const V& c, const V& s)
{
    return {V::fmadd(z.re, c, z.im * s), V::fmsub(z.im, c, z.re * s)};
}
// z times a stored forward twiddle (c, t) = (cos, -sin): unchanged in the
// forward direction, conjugated in the inverse one.
template <int Dir, class V>
ZYL_FFT_INLINE CV<V> twiddle(const CV<V>& z, const V& c, const V& t)
{
    if constexpr (Dir < 0)
        return cmul(z, c, t);
    else
        return cmulConj(z, c, t);
}

template <class V>
ZYL_FFT_INLINE CV<V> scaled(const CV<V>& z, const V& s)
{
    return {z.re * s, z.im * s};
}

} // namespace zylfft
