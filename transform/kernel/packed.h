// One complex value per register, its real part in lane 0 and its imaginary
// part in lane 1 of a 128-bit vector: the form of the single small
// transforms (one transform of n <= 16 values), where the split form CV<V>
// would spend a register (and an operation) on each part.
//
// CP<T> is the "vector" type the butterflies of kernel/dft.h and
// radix/butterfly.h are instantiated over: their real constants (V::set1)
// are CP<T> values, their complex values CV<CP<T>>. Every operation below
// computes each part with the operation the split form uses for it (a sum,
// a difference, a product, one fused multiply-add), so a butterfly over
// CP<T> gives the bits of the same butterfly over CV<V>. A quarter turn is
// an exchange of the lanes and a sign change of one of them, both exact.
#pragma once

#include "transform/kernel/simd.h"

namespace zylfft {

template <class T, int K = 1>
struct CP;

#if defined(ZYL_FFT_AVX2)

template <>
struct CP<float, 1> {
    using Elem = float;
    static constexpr int W = 1;
    __m128 v;
    ZYL_FFT_INLINE static CP set1(float x) { return {_mm_set1_ps(x)}; }
};
template <>
struct CP<double, 1> {
    using Elem = double;
    static constexpr int W = 1;
    __m128d v;
    ZYL_FFT_INLINE static CP set1(double x) { return {_mm_set1_pd(x)}; }
};

// (Lanes 2 and 3 of the single-precision form hold zeros from the loads;
// they stay zeros through every linear operation and are never stored.)
template <>
struct CV<CP<float, 1>> {
    __m128 v;
    // One complex float: 8 bytes a float row may hold at any 4-byte boundary
    // (a load through a double would claim 8-byte alignment).
    ZYL_FFT_INLINE static CV load(const float* p)
    {
        return {_mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(p))};
    }
    ZYL_FFT_INLINE static CV loadSplit(const float* re, const float* im)
    {
        return {_mm_unpacklo_ps(_mm_load_ss(re), _mm_load_ss(im))};
    }
    ZYL_FFT_INLINE void store(float* p) const { _mm_storel_pi(reinterpret_cast<__m64*>(p), v); }
    ZYL_FFT_INLINE void storeSplit(float* re, float* im) const
    {
        _mm_store_ss(re, v);
        _mm_store_ss(im, _mm_movehdup_ps(v));
    }
    ZYL_FFT_INLINE static CV add(CV a, CV b) { return {_mm_add_ps(a.v, b.v)}; }
    ZYL_FFT_INLINE static CV sub(CV a, CV b) { return {_mm_sub_ps(a.v, b.v)}; }
    // (a.re - b.re, a.im + b.im)
    ZYL_FFT_INLINE static CV addsub(CV a, CV b) { return {_mm_addsub_ps(a.v, b.v)}; }
    // (im, re)
    ZYL_FFT_INLINE static CV swap(CV a) { return {_mm_permute_ps(a.v, 0xB1)}; }
    // (re, -im)
    ZYL_FFT_INLINE static CV negIm(CV a) { return {_mm_xor_ps(a.v, _mm_setr_ps(0.0f, -0.0f, 0.0f, -0.0f))}; }
    ZYL_FFT_INLINE static CV mul(CV a, CP<float> c) { return {_mm_mul_ps(a.v, c.v)}; }
    ZYL_FFT_INLINE static CV fmadd(CV a, CP<float> c, CV b) { return {_mm_fmadd_ps(a.v, c.v, b.v)}; }
    // (a.re c - b.re, a.im c + b.im) and (a.re c + b.re, a.im c - b.im)
    ZYL_FFT_INLINE static CV fmaddsub(CV a, CP<float> c, CV b) { return {_mm_fmaddsub_ps(a.v, c.v, b.v)}; }
    ZYL_FFT_INLINE static CV fmsubadd(CV a, CP<float> c, CV b) { return {_mm_fmsubadd_ps(a.v, c.v, b.v)}; }
};

template <>
struct CV<CP<double, 1>> {
    __m128d v;
    ZYL_FFT_INLINE static CV load(const double* p) { return {_mm_loadu_pd(p)}; }
    ZYL_FFT_INLINE static CV loadSplit(const double* re, const double* im) { return {_mm_loadh_pd(_mm_load_sd(re), im)}; }
    ZYL_FFT_INLINE void store(double* p) const { _mm_storeu_pd(p, v); }
    ZYL_FFT_INLINE void storeSplit(double* re, double* im) const
    {
        _mm_storel_pd(re, v);
        _mm_storeh_pd(im, v);
    }
    ZYL_FFT_INLINE static CV add(CV a, CV b) { return {_mm_add_pd(a.v, b.v)}; }
    ZYL_FFT_INLINE static CV sub(CV a, CV b) { return {_mm_sub_pd(a.v, b.v)}; }
    ZYL_FFT_INLINE static CV addsub(CV a, CV b) { return {_mm_addsub_pd(a.v, b.v)}; }
    ZYL_FFT_INLINE static CV swap(CV a) { return {_mm_permute_pd(a.v, 1)}; }
    ZYL_FFT_INLINE static CV negIm(CV a) { return {_mm_xor_pd(a.v, _mm_setr_pd(0.0, -0.0))}; }
    ZYL_FFT_INLINE static CV mul(CV a, CP<double> c) { return {_mm_mul_pd(a.v, c.v)}; }
    ZYL_FFT_INLINE static CV fmadd(CV a, CP<double> c, CV b) { return {_mm_fmadd_pd(a.v, c.v, b.v)}; }
    ZYL_FFT_INLINE static CV fmaddsub(CV a, CP<double> c, CV b) { return {_mm_fmaddsub_pd(a.v, c.v, b.v)}; }
    ZYL_FFT_INLINE static CV fmsubadd(CV a, CP<double> c, CV b) { return {_mm_fmsubadd_pd(a.v, c.v, b.v)}; }
};

// Four (single) or two (double precision) complex values per 256-bit
// register, interleaved as in memory, for the transforms of two factors:
// the same operations lane by lane. CP<T, K> here is a register of real
// constants, one per complex lane (each in both of its parts); pairs()
// builds it from K consecutive stored constants. The partial forms read and
// write the first `lanes` values only, the other lanes zero.
template <>
struct CP<float, 4> {
    using Elem = float;
    static constexpr int W = 4;
    __m256 v;
    ZYL_FFT_INLINE static CP set1(float x) { return {_mm256_set1_ps(x)}; }
    // (A whole register: the four constants in both halves, then a shuffle
    // within each half, which more pipes take than one across the halves.)
    ZYL_FFT_INLINE static CP pairs(const float* c, int lanes)
    {
        if (lanes >= 4)
            return {_mm256_permutevar_ps(_mm256_broadcast_ps(reinterpret_cast<const __m128*>(c)),
                                         _mm256_setr_epi32(0, 0, 1, 1, 2, 2, 3, 3))};
        const __m128 a = _mm_maskload_ps(c, _mm256_castsi256_si128(firstLanes32Packed(lanes)));
        return {_mm256_permutevar8x32_ps(_mm256_castps128_ps256(a), _mm256_setr_epi32(0, 0, 1, 1, 2, 2, 3, 3))};
    }
    // The four constants c[0 .. 3] from the eight stored values from c
    // (ahead) or from c - 4 (behind): one shuffle with its load folded in.
    ZYL_FFT_INLINE static CP pairsAhead(const float* c)
    {
        return {_mm256_permutevar8x32_ps(_mm256_loadu_ps(c), _mm256_setr_epi32(0, 0, 1, 1, 2, 2, 3, 3))};
    }
    ZYL_FFT_INLINE static CP pairsBehind(const float* c)
    {
        return {_mm256_permutevar8x32_ps(_mm256_loadu_ps(c - 4), _mm256_setr_epi32(4, 4, 5, 5, 6, 6, 7, 7))};
    }
    ZYL_FFT_INLINE static __m256i firstLanes32Packed(int n)
    {
        return _mm256_cmpgt_epi32(_mm256_set1_epi32(n), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    }
};
template <>
struct CP<double, 2> {
    using Elem = double;
    static constexpr int W = 2;
    __m256d v;
    ZYL_FFT_INLINE static CP set1(double x) { return {_mm256_set1_pd(x)}; }
    ZYL_FFT_INLINE static CP pairs(const double* c, int lanes)
    {
        if (lanes >= 2)
            return {_mm256_permute_pd(_mm256_broadcast_pd(reinterpret_cast<const __m128d*>(c)), 0xC)};
        return {_mm256_broadcast_sd(c)};
    }
    ZYL_FFT_INLINE static CP pairsAhead(const double* c) { return {_mm256_permute4x64_pd(_mm256_loadu_pd(c), 0x50)}; }
    ZYL_FFT_INLINE static CP pairsBehind(const double* c)
    {
        return {_mm256_permute4x64_pd(_mm256_loadu_pd(c - 2), 0xFA)};
    }
};

template <>
struct CV<CP<float, 4>> {
    __m256 v;
    ZYL_FFT_INLINE static __m256i first(int n) { return CP<float, 4>::firstLanes32Packed(n); }
    ZYL_FFT_INLINE static CV zero() { return {_mm256_setzero_ps()}; }
    ZYL_FFT_INLINE static CV loadN(const float* p, int lanes)
    {
        return {lanes >= 4 ? _mm256_loadu_ps(p) : _mm256_maskload_ps(p, first(2 * lanes))};
    }
    ZYL_FFT_INLINE static CV loadSplitN(const float* re, const float* im, int lanes)
    {
        const __m128 r = lanes >= 4 ? _mm_loadu_ps(re) : _mm_maskload_ps(re, _mm256_castsi256_si128(first(lanes)));
        const __m128 i = lanes >= 4 ? _mm_loadu_ps(im) : _mm_maskload_ps(im, _mm256_castsi256_si128(first(lanes)));
        return {_mm256_insertf128_ps(_mm256_castps128_ps256(_mm_unpacklo_ps(r, i)), _mm_unpackhi_ps(r, i), 1)};
    }
    ZYL_FFT_INLINE void storeN(float* p, int lanes) const
    {
        if (lanes >= 4) {
            _mm256_storeu_ps(p, v);
            return;
        }
        const __m128 lo = _mm256_castps256_ps128(v);
        if (lanes >= 2) {
            _mm_storeu_ps(p, lo);
            if (lanes == 3)
                _mm_storel_pi(reinterpret_cast<__m64*>(p + 4), _mm256_extractf128_ps(v, 1));
        } else {
            _mm_storel_pi(reinterpret_cast<__m64*>(p), lo);
        }
    }
    ZYL_FFT_INLINE void storeSplitN(float* re, float* im, int lanes) const
    {
        const __m128 lo = _mm256_castps256_ps128(v), hi = _mm256_extractf128_ps(v, 1);
        const __m128 r = _mm_shuffle_ps(lo, hi, 0x88), i = _mm_shuffle_ps(lo, hi, 0xDD);
        if (lanes >= 4) {
            _mm_storeu_ps(re, r);
            _mm_storeu_ps(im, i);
            return;
        }
        alignas(16) float tr[4], ti[4];
        _mm_store_ps(tr, r);
        _mm_store_ps(ti, i);
        for (int l = 0; l < lanes; ++l) {
            re[l] = tr[l];
            im[l] = ti[l];
        }
    }
    ZYL_FFT_INLINE static CV add(CV a, CV b) { return {_mm256_add_ps(a.v, b.v)}; }
    ZYL_FFT_INLINE static CV sub(CV a, CV b) { return {_mm256_sub_ps(a.v, b.v)}; }
    ZYL_FFT_INLINE static CV addsub(CV a, CV b) { return {_mm256_addsub_ps(a.v, b.v)}; }
    ZYL_FFT_INLINE static CV swap(CV a) { return {_mm256_permute_ps(a.v, 0xB1)}; }
    ZYL_FFT_INLINE static CV negIm(CV a)
    {
        return {_mm256_xor_ps(a.v, _mm256_setr_ps(0.0f, -0.0f, 0.0f, -0.0f, 0.0f, -0.0f, 0.0f, -0.0f))};
    }
    ZYL_FFT_INLINE static CV mul(CV a, CP<float, 4> c) { return {_mm256_mul_ps(a.v, c.v)}; }
    ZYL_FFT_INLINE static CV fmadd(CV a, CP<float, 4> c, CV b) { return {_mm256_fmadd_ps(a.v, c.v, b.v)}; }
    ZYL_FFT_INLINE static CV fmaddsub(CV a, CP<float, 4> c, CV b) { return {_mm256_fmaddsub_ps(a.v, c.v, b.v)}; }
    ZYL_FFT_INLINE static CV fmsubadd(CV a, CP<float, 4> c, CV b) { return {_mm256_fmsubadd_ps(a.v, c.v, b.v)}; }
};

template <>
struct CV<CP<double, 2>> {
    __m256d v;
    ZYL_FFT_INLINE static CV zero() { return {_mm256_setzero_pd()}; }
    ZYL_FFT_INLINE static CV loadN(const double* p, int lanes)
    {
        return {lanes >= 2 ? _mm256_loadu_pd(p) : _mm256_zextpd128_pd256(_mm_loadu_pd(p))};
    }
    ZYL_FFT_INLINE static CV loadSplitN(const double* re, const double* im, int lanes)
    {
        if (lanes < 2)
            return {_mm256_zextpd128_pd256(_mm_loadh_pd(_mm_load_sd(re), im))};
        const __m128d r = _mm_loadu_pd(re), i = _mm_loadu_pd(im);
        return {_mm256_insertf128_pd(_mm256_castpd128_pd256(_mm_unpacklo_pd(r, i)), _mm_unpackhi_pd(r, i), 1)};
    }
    ZYL_FFT_INLINE void storeN(double* p, int lanes) const
    {
        if (lanes >= 2)
            _mm256_storeu_pd(p, v);
        else
            _mm_storeu_pd(p, _mm256_castpd256_pd128(v));
    }
    ZYL_FFT_INLINE void storeSplitN(double* re, double* im, int lanes) const
    {
        const __m128d lo = _mm256_castpd256_pd128(v), hi = _mm256_extractf128_pd(v, 1);
        if (lanes >= 2) {
            _mm_storeu_pd(re, _mm_unpacklo_pd(lo, hi));
            _mm_storeu_pd(im, _mm_unpackhi_pd(lo, hi));
        } else {
            _mm_storel_pd(re, lo);
            _mm_storeh_pd(im, lo);
        }
    }
    ZYL_FFT_INLINE static CV add(CV a, CV b) { return {_mm256_add_pd(a.v, b.v)}; }
    ZYL_FFT_INLINE static CV sub(CV a, CV b) { return {_mm256_sub_pd(a.v, b.v)}; }
    ZYL_FFT_INLINE static CV addsub(CV a, CV b) { return {_mm256_addsub_pd(a.v, b.v)}; }
    ZYL_FFT_INLINE static CV swap(CV a) { return {_mm256_permute_pd(a.v, 0x5)}; }
    ZYL_FFT_INLINE static CV negIm(CV a) { return {_mm256_xor_pd(a.v, _mm256_setr_pd(0.0, -0.0, 0.0, -0.0))}; }
    ZYL_FFT_INLINE static CV mul(CV a, CP<double, 2> c) { return {_mm256_mul_pd(a.v, c.v)}; }
    ZYL_FFT_INLINE static CV fmadd(CV a, CP<double, 2> c, CV b) { return {_mm256_fmadd_pd(a.v, c.v, b.v)}; }
    ZYL_FFT_INLINE static CV fmaddsub(CV a, CP<double, 2> c, CV b) { return {_mm256_fmaddsub_pd(a.v, c.v, b.v)}; }
    ZYL_FFT_INLINE static CV fmsubadd(CV a, CP<double, 2> c, CV b) { return {_mm256_fmsubadd_pd(a.v, c.v, b.v)}; }
};

// The K x K transpose of complex values: value l of a[c] becomes value c
// of a[l] (moves only, so exact).
ZYL_FFT_INLINE void transposeValues(CV<CP<float, 4>>* a)
{
    const __m256d b0 = _mm256_castps_pd(a[0].v), b1 = _mm256_castps_pd(a[1].v);
    const __m256d b2 = _mm256_castps_pd(a[2].v), b3 = _mm256_castps_pd(a[3].v);
    const __m256d t0 = _mm256_unpacklo_pd(b0, b1), t1 = _mm256_unpackhi_pd(b0, b1);
    const __m256d t2 = _mm256_unpacklo_pd(b2, b3), t3 = _mm256_unpackhi_pd(b2, b3);
    a[0].v = _mm256_castpd_ps(_mm256_permute2f128_pd(t0, t2, 0x20));
    a[1].v = _mm256_castpd_ps(_mm256_permute2f128_pd(t1, t3, 0x20));
    a[2].v = _mm256_castpd_ps(_mm256_permute2f128_pd(t0, t2, 0x31));
    a[3].v = _mm256_castpd_ps(_mm256_permute2f128_pd(t1, t3, 0x31));
}
ZYL_FFT_INLINE void transposeValues(CV<CP<double, 2>>* a)
{
    const __m256d b0 = a[0].v, b1 = a[1].v;
    a[0].v = _mm256_permute2f128_pd(b0, b1, 0x20);
    a[1].v = _mm256_permute2f128_pd(b0, b1, 0x31);
}

#else

template <class T>
struct CP<T, 1> {
    using Elem = T;
    static constexpr int W = 1;
    T v;
    ZYL_FFT_INLINE static CP set1(T x) { return {x}; }
};

template <class T>
struct CV<CP<T, 1>> {
    T r, i;
    ZYL_FFT_INLINE static CV load(const T* p) { return {p[0], p[1]}; }
    ZYL_FFT_INLINE static CV loadSplit(const T* re, const T* im) { return {*re, *im}; }
    ZYL_FFT_INLINE void store(T* p) const
    {
        p[0] = r;
        p[1] = i;
    }
    ZYL_FFT_INLINE void storeSplit(T* re, T* im) const
    {
        *re = r;
        *im = i;
    }
    ZYL_FFT_INLINE static CV add(CV a, CV b) { return {a.r + b.r, a.i + b.i}; }
    ZYL_FFT_INLINE static CV sub(CV a, CV b) { return {a.r - b.r, a.i - b.i}; }
    ZYL_FFT_INLINE static CV addsub(CV a, CV b) { return {a.r - b.r, a.i + b.i}; }
    ZYL_FFT_INLINE static CV swap(CV a) { return {a.i, a.r}; }
    ZYL_FFT_INLINE static CV negIm(CV a) { return {a.r, -a.i}; }
    ZYL_FFT_INLINE static CV mul(CV a, CP<T> c) { return {a.r * c.v, a.i * c.v}; }
    ZYL_FFT_INLINE static CV fmadd(CV a, CP<T> c, CV b) { return {std::fma(a.r, c.v, b.r), std::fma(a.i, c.v, b.i)}; }
    ZYL_FFT_INLINE static CV fmaddsub(CV a, CP<T> c, CV b)
    {
        return {std::fma(a.r, c.v, -b.r), std::fma(a.i, c.v, b.i)};
    }
    ZYL_FFT_INLINE static CV fmsubadd(CV a, CP<T> c, CV b)
    {
        return {std::fma(a.r, c.v, b.r), std::fma(a.i, c.v, -b.i)};
    }
};

#endif

template <class T, int K = 1>
using CPV = CV<CP<T, K>>;

// The operations of CV<V> the butterflies use, for one packed value.
template <class T, int K>
ZYL_FFT_INLINE CPV<T, K> operator+(const CPV<T, K>& a, const CPV<T, K>& b) { return CPV<T, K>::add(a, b); }
template <class T, int K>
ZYL_FFT_INLINE CPV<T, K> operator-(const CPV<T, K>& a, const CPV<T, K>& b) { return CPV<T, K>::sub(a, b); }

// a + Dir i b and a - Dir i b: (a.re - b.im, a.im + b.re) is an
// alternating sum with the lanes of b exchanged, (a.re + b.im, a.im - b.re)
// a sum with them exchanged and one negated.
template <int Dir, class T, int K>
ZYL_FFT_INLINE CPV<T, K> addRot(const CPV<T, K>& a, const CPV<T, K>& b)
{
    if constexpr (Dir > 0)
        return CPV<T, K>::addsub(a, CPV<T, K>::swap(b));
    else
        return CPV<T, K>::add(a, CPV<T, K>::negIm(CPV<T, K>::swap(b)));
}
template <int Dir, class T, int K>
ZYL_FFT_INLINE CPV<T, K> subRot(const CPV<T, K>& a, const CPV<T, K>& b)
{
    if constexpr (Dir > 0)
        return CPV<T, K>::add(a, CPV<T, K>::negIm(CPV<T, K>::swap(b)));
    else
        return CPV<T, K>::addsub(a, CPV<T, K>::swap(b));
}

// z (c + i s) = (z.re c - z.im s, z.im c + z.re s) and z (c - i s).
template <class T, int K>
ZYL_FFT_INLINE CPV<T, K> cmul(const CPV<T, K>& z, const CP<T, K>& c, const CP<T, K>& s)
{
    return CPV<T, K>::fmaddsub(z, c, CPV<T, K>::mul(CPV<T, K>::swap(z), s));
}
template <class T, int K>
ZYL_FFT_INLINE CPV<T, K> cmulConj(const CPV<T, K>& z, const CP<T, K>& c, const CP<T, K>& s)
{
    return CPV<T, K>::fmsubadd(z, c, CPV<T, K>::mul(CPV<T, K>::swap(z), s));
}

template <class T, int K>
ZYL_FFT_INLINE CPV<T, K> scaled(const CPV<T, K>& z, const CP<T, K>& s)
{
    return CPV<T, K>::mul(z, s);
}
template <class T, int K>
ZYL_FFT_INLINE CPV<T, K> fmaReal(const CPV<T, K>& z, const CP<T, K>& c, const CPV<T, K>& acc)
{
    return CPV<T, K>::fmadd(z, c, acc);
}
template <class T, int K>
ZYL_FFT_INLINE CPV<T, K> mulReal(const CPV<T, K>& z, const CP<T, K>& c)
{
    return CPV<T, K>::mul(z, c);
}

// z e^(Dir i pi/4): (z.re -+ z.im, z.im +- z.re) times sqrt(1/2).
template <int Dir, class T, int K>
ZYL_FFT_INLINE CPV<T, K> rot8(const CPV<T, K>& z, const CP<T, K>& r2)
{
    if constexpr (Dir > 0)
        return CPV<T, K>::mul(CPV<T, K>::addsub(z, CPV<T, K>::swap(z)), r2);
    else
        return CPV<T, K>::mul(CPV<T, K>::add(z, CPV<T, K>::negIm(CPV<T, K>::swap(z))), r2);
}

} // namespace zylfft
