// Where the radix passes of the any-length transforms read and write: the
// layout policies. Between passes the data live in the split working
// layout, an array of n real parts and one of n imaginary parts in the work
// buffer, so every middle pass loads and stores plain vectors; only a first
// pass reads the caller's layout (interleaved or split source) and only a
// last pass writes it. A policy reads W values at an index (all lanes, the
// first n lanes with the others zero, or the lanes at W offsets of their
// own) and writes W values or the first n of them.
//
// Partial and gathered forms move data only, so a lane computes the same
// bits whichever form brought its value in.
#pragma once

#include "transform/kernel/simd.h"

#include <cstdint>

namespace zylfft {

// ---- vector helpers beyond kernel/simd.h -----------------------------------------------------

template <class V>
struct VecMore;

template <class T, int W>
struct VecMore<PVec<T, W>> {
    using V = PVec<T, W>;
    ZYL_FFT_INLINE static V loadN(const T* p, int n)
    {
        V r = V::zero();
        for (int i = 0; i < n; ++i)
            r.v[i] = p[i];
        return r;
    }
    ZYL_FFT_INLINE static void storeN(T* p, const V& a, int n)
    {
        for (int i = 0; i < n; ++i)
            p[i] = a.v[i];
    }
    // Lane l from p[idx[l]].
    ZYL_FFT_INLINE static V gather(const T* p, const int32_t* idx)
    {
        V r;
        for (int i = 0; i < W; ++i)
            r.v[i] = p[idx[i]];
        return r;
    }
    // Interleaved complex values: lane l from value idx[l] (elements
    // 2 idx[l] and 2 idx[l] + 1).
    ZYL_FFT_INLINE static void gatherComplex(const T* p, const int32_t* idx, V& re, V& im)
    {
        for (int i = 0; i < W; ++i) {
            re.v[i] = p[2 * int64_t(idx[i])];
            im.v[i] = p[2 * int64_t(idx[i]) + 1];
        }
    }
    // The first n interleaved values (2n elements), the rest zero.
    ZYL_FFT_INLINE static void loadSplitN(const T* p, int n, V& re, V& im)
    {
        re = V::zero();
        im = V::zero();
        for (int i = 0; i < n; ++i) {
            re.v[i] = p[2 * i];
            im.v[i] = p[2 * i + 1];
        }
    }
    ZYL_FFT_INLINE static void storeSplitN(T* p, const V& re, const V& im, int n)
    {
        for (int i = 0; i < n; ++i) {
            p[2 * i] = re.v[i];
            p[2 * i + 1] = im.v[i];
        }
    }
};

#if defined(ZYL_FFT_AVX2)

ZYL_FFT_INLINE __m256i firstLanes32(int n)
{
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(n), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}
ZYL_FFT_INLINE __m256i firstLanes64(int n)
{
    return _mm256_cmpgt_epi64(_mm256_set1_epi64x(n), _mm256_setr_epi64x(0, 1, 2, 3));
}
// The first n lanes of a (n <= W) by plain stores of 4, 2 and 1 values:
// masked stores of 256 bits are slow on some processors, and these partial
// stores sit in the inner loops of every length that is not a multiple of
// the width.
ZYL_FFT_INLINE void storeFirst32(float* p, __m256 a, int n)
{
    if (n >= 8) {
        _mm256_storeu_ps(p, a);
        return;
    }
    __m128 x = _mm256_castps256_ps128(a);
    if (n & 4) {
        _mm_storeu_ps(p, x);
        x = _mm256_extractf128_ps(a, 1);
        p += 4;
    }
    if (n & 2) {
        _mm_storel_pi(reinterpret_cast<__m64*>(p), x);
        x = _mm_movehl_ps(x, x);
        p += 2;
    }
    if (n & 1)
        _mm_store_ss(p, x);
}
ZYL_FFT_INLINE void storeFirst64(double* p, __m256d a, int n)
{
    if (n >= 4) {
        _mm256_storeu_pd(p, a);
        return;
    }
    __m128d x = _mm256_castpd256_pd128(a);
    if (n & 2) {
        _mm_storeu_pd(p, x);
        x = _mm256_extractf128_pd(a, 1);
        p += 2;
    }
    if (n & 1)
        _mm_store_sd(p, x);
}

// Four doubles from p[idx[l]]: the masked form with every lane set and a
// zero source, so no lane of the result is left undefined.
ZYL_FFT_INLINE __m256d gather4(const double* p, __m128i idx)
{
    return _mm256_mask_i32gather_pd(_mm256_setzero_pd(), p, idx, _mm256_castsi256_pd(_mm256_set1_epi64x(-1)), 8);
}

template <>
struct VecMore<AVec<float, 8>> {
    using V = AVec<float, 8>;
    ZYL_FFT_INLINE static V loadN(const float* p, int n) { return {_mm256_maskload_ps(p, firstLanes32(n))}; }
    ZYL_FFT_INLINE static void storeN(float* p, V a, int n) { storeFirst32(p, a.v, n); }
    ZYL_FFT_INLINE static V gather(const float* p, const int32_t* idx)
    {
        return {_mm256_i32gather_ps(p, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(idx)), 4)};
    }
    // Eight values of 8 bytes, then the split of loadSplit.
    ZYL_FFT_INLINE static void gatherComplex(const float* p, const int32_t* idx, V& re, V& im)
    {
        // (Loads of 8 bytes paired into 128-bit halves: cheaper than the
        // gather instructions where those are microcoded.)
        auto pair = [p, idx](int l) {
            const __m128 lo = _mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(p + 2 * int64_t(idx[l])));
            return _mm_loadh_pi(lo, reinterpret_cast<const __m64*>(p + 2 * int64_t(idx[l + 1])));
        };
        __m256 a = _mm256_insertf128_ps(_mm256_castps128_ps256(pair(0)), pair(2), 1);
        __m256 b = _mm256_insertf128_ps(_mm256_castps128_ps256(pair(4)), pair(6), 1);
        __m256 lo = _mm256_permute2f128_ps(a, b, 0x20), hi = _mm256_permute2f128_ps(a, b, 0x31);
        re.v = _mm256_shuffle_ps(lo, hi, 0x88);
        im.v = _mm256_shuffle_ps(lo, hi, 0xDD);
    }
    ZYL_FFT_INLINE static void loadSplitN(const float* p, int n, V& re, V& im)
    {
        __m256 a = _mm256_maskload_ps(p, firstLanes32(2 * n));
        __m256 b = _mm256_maskload_ps(p + 8, firstLanes32(2 * n - 8));
        __m256 lo = _mm256_permute2f128_ps(a, b, 0x20), hi = _mm256_permute2f128_ps(a, b, 0x31);
        re.v = _mm256_shuffle_ps(lo, hi, 0x88);
        im.v = _mm256_shuffle_ps(lo, hi, 0xDD);
    }
    ZYL_FFT_INLINE static void storeSplitN(float* p, V re, V im, int n)
    {
        __m256 lo = _mm256_unpacklo_ps(re.v, im.v), hi = _mm256_unpackhi_ps(re.v, im.v);
        const __m256 a = _mm256_permute2f128_ps(lo, hi, 0x20), b = _mm256_permute2f128_ps(lo, hi, 0x31);
        if (2 * n >= 8) {
            _mm256_storeu_ps(p, a);
            storeFirst32(p + 8, b, 2 * n - 8);
        } else {
            storeFirst32(p, a, 2 * n);
        }
    }
};

template <>
struct VecMore<AVec<double, 4>> {
    using V = AVec<double, 4>;
    ZYL_FFT_INLINE static V loadN(const double* p, int n) { return {_mm256_maskload_pd(p, firstLanes64(n))}; }
    ZYL_FFT_INLINE static void storeN(double* p, V a, int n) { storeFirst64(p, a.v, n); }
    ZYL_FFT_INLINE static V gather(const double* p, const int32_t* idx)
    {
        return {gather4(p, _mm_loadu_si128(reinterpret_cast<const __m128i*>(idx)))};
    }
    // Values of 16 bytes, loaded whole and split.
    ZYL_FFT_INLINE static void gatherComplex(const double* p, const int32_t* idx, V& re, V& im)
    {
        auto at = [p, idx](int l) { return _mm_loadu_pd(p + 2 * int64_t(idx[l])); };
        const __m256d a = _mm256_insertf128_pd(_mm256_castpd128_pd256(at(0)), at(2), 1);
        const __m256d b = _mm256_insertf128_pd(_mm256_castpd128_pd256(at(1)), at(3), 1);
        re.v = _mm256_unpacklo_pd(a, b);
        im.v = _mm256_unpackhi_pd(a, b);
    }
    ZYL_FFT_INLINE static void loadSplitN(const double* p, int n, V& re, V& im)
    {
        __m256d a = _mm256_maskload_pd(p, firstLanes64(2 * n));
        __m256d b = _mm256_maskload_pd(p + 4, firstLanes64(2 * n - 4));
        __m256d lo = _mm256_permute2f128_pd(a, b, 0x20), hi = _mm256_permute2f128_pd(a, b, 0x31);
        re.v = _mm256_unpacklo_pd(lo, hi);
        im.v = _mm256_unpackhi_pd(lo, hi);
    }
    ZYL_FFT_INLINE static void storeSplitN(double* p, V re, V im, int n)
    {
        __m256d lo = _mm256_unpacklo_pd(re.v, im.v), hi = _mm256_unpackhi_pd(re.v, im.v);
        const __m256d a = _mm256_permute2f128_pd(lo, hi, 0x20), b = _mm256_permute2f128_pd(lo, hi, 0x31);
        if (2 * n >= 4) {
            _mm256_storeu_pd(p, a);
            storeFirst64(p + 4, b, 2 * n - 4);
        } else {
            storeFirst64(p, a, 2 * n);
        }
    }
};

#endif

// ---- layouts ----------------------------------------------------------------------------------

// Split arrays (the working layout, and the split kinds' source and
// destination). Indices count complex values.
template <class V>
struct SplitData {
    using T = typename V::Elem;
    using M = VecMore<V>;
    T* re;
    T* im;
    ZYL_FFT_INLINE SplitData at(int64_t i) const { return {re + i, im + i}; }
    // Where the data start (the passes compare it to tell in place from
    // out of place).
    ZYL_FFT_INLINE const void* base() const { return re; }
    // loadAnyOrder(i): W values with lane l holding value i + order(l),
    // where the lanes' order does not matter and another is cheaper.
    static constexpr int order(int l) { return l; }
    ZYL_FFT_INLINE CV<V> loadAnyOrder(int64_t i) const { return load(i); }
    ZYL_FFT_INLINE T reAt(int64_t i) const { return re[i]; }
    ZYL_FFT_INLINE T imAt(int64_t i) const { return im[i]; }
    ZYL_FFT_INLINE void put(int64_t i, T r, T m) const
    {
        re[i] = r;
        im[i] = m;
    }
    ZYL_FFT_INLINE CV<V> load(int64_t i) const { return {V::load(re + i), V::load(im + i)}; }
    ZYL_FFT_INLINE CV<V> loadN(int64_t i, int n) const { return {M::loadN(re + i, n), M::loadN(im + i, n)}; }
    ZYL_FFT_INLINE CV<V> gather(int64_t i, const int32_t* idx) const
    {
        return {M::gather(re + i, idx), M::gather(im + i, idx)};
    }
    ZYL_FFT_INLINE void store(int64_t i, const CV<V>& z) const
    {
        V::store(re + i, z.re);
        V::store(im + i, z.im);
    }
    ZYL_FFT_INLINE void storeN(int64_t i, const CV<V>& z, int n) const
    {
        M::storeN(re + i, z.re, n);
        M::storeN(im + i, z.im, n);
    }
};

// Interleaved complex values.
template <class V>
struct InterleavedData {
    using T = typename V::Elem;
    using M = VecMore<V>;
    T* p;
    ZYL_FFT_INLINE InterleavedData at(int64_t i) const { return {p + 2 * i}; }
    ZYL_FFT_INLINE const void* base() const { return p; }
    static constexpr int order(int l) { return V::lane(l); }
    ZYL_FFT_INLINE CV<V> loadAnyOrder(int64_t i) const
    {
        CV<V> z;
        V::loadSplitAnyOrder(p + 2 * i, z.re, z.im);
        return z;
    }
    ZYL_FFT_INLINE T reAt(int64_t i) const { return p[2 * i]; }
    ZYL_FFT_INLINE T imAt(int64_t i) const { return p[2 * i + 1]; }
    ZYL_FFT_INLINE void put(int64_t i, T r, T m) const
    {
        p[2 * i] = r;
        p[2 * i + 1] = m;
    }
    ZYL_FFT_INLINE CV<V> load(int64_t i) const
    {
        CV<V> z;
        V::loadSplit(p + 2 * i, z.re, z.im);
        return z;
    }
    ZYL_FFT_INLINE CV<V> loadN(int64_t i, int n) const
    {
        CV<V> z;
        M::loadSplitN(p + 2 * i, n, z.re, z.im);
        return z;
    }
    ZYL_FFT_INLINE CV<V> gather(int64_t i, const int32_t* idx) const
    {
        CV<V> z;
        M::gatherComplex(p + 2 * i, idx, z.re, z.im);
        return z;
    }
    ZYL_FFT_INLINE void store(int64_t i, const CV<V>& z) const { V::storeSplit(p + 2 * i, z.re, z.im); }
    ZYL_FFT_INLINE void storeN(int64_t i, const CV<V>& z, int n) const { M::storeSplitN(p + 2 * i, z.re, z.im, n); }
};

} // namespace zylfft
