// Running medians of 3, 5, 7 and 9 values by fixed networks of minimum and
// maximum operations, a whole vector of outputs per step.
//
// The kernel copies each block of source values behind the M - 1 values
// that precede it into a local array and reads every shifted copy of the
// window from there, so a destination equal to the source is served too.
// Minimum and maximum are the element type's own; for floats min(a, b) is
// a < b ? a : b and max(a, b) is a > b ? a : b, the same in the vector and
// the scalar steps, so a window holding NaN gives the same output on either
// path.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace ownmedian {

// Scalar operations.
template <class T>
struct ScalarOps {
    using V = T;
    static constexpr int L = 1;
    static V load(const T* p) { return *p; }
    static void store(T* p, V v) { *p = v; }
    static V mn(V a, V b) { return a < b ? a : b; }
    static V mx(V a, V b) { return a > b ? a : b; }
};

#if defined(__AVX2__)
template <class T> struct VecOps;
template <> struct VecOps<uint8_t> {
    using V = __m256i;
    static constexpr int L = 32;
    static V load(const uint8_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
    static void store(uint8_t* p, V v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }
    static V mn(V a, V b) { return _mm256_min_epu8(a, b); }
    static V mx(V a, V b) { return _mm256_max_epu8(a, b); }
};
template <> struct VecOps<int16_t> {
    using V = __m256i;
    static constexpr int L = 16;
    static V load(const int16_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
    static void store(int16_t* p, V v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }
    static V mn(V a, V b) { return _mm256_min_epi16(a, b); }
    static V mx(V a, V b) { return _mm256_max_epi16(a, b); }
};
template <> struct VecOps<int32_t> {
    using V = __m256i;
    static constexpr int L = 8;
    static V load(const int32_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
    static void store(int32_t* p, V v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }
    static V mn(V a, V b) { return _mm256_min_epi32(a, b); }
    static V mx(V a, V b) { return _mm256_max_epi32(a, b); }
};
template <> struct VecOps<float> {
    using V = __m256;
    static constexpr int L = 8;
    static V load(const float* p) { return _mm256_loadu_ps(p); }
    static void store(float* p, V v) { _mm256_storeu_ps(p, v); }
    static V mn(V a, V b) { return _mm256_min_ps(a, b); }
    static V mx(V a, V b) { return _mm256_max_ps(a, b); }
};
template <> struct VecOps<double> {
    using V = __m256d;
    static constexpr int L = 4;
    static V load(const double* p) { return _mm256_loadu_pd(p); }
    static void store(double* p, V v) { _mm256_storeu_pd(p, v); }
    static V mn(V a, V b) { return _mm256_min_pd(a, b); }
    static V mx(V a, V b) { return _mm256_max_pd(a, b); }
};
#endif

// The median of any three ordered values.
template <class O>
inline typename O::V med3(typename O::V a, typename O::V b, typename O::V c)
{
    return O::mn(O::mx(a, b), O::mx(O::mn(a, b), c));
}

// One output (or vector of outputs) from the window w[0 .. M-1], w[M-1]
// the newest value; x(k) is the value k places before the newest.
template <class O, int M, class T>
inline typename O::V network(const T* w)
{
    using V = typename O::V;
    auto x = [&](int k) { return O::load(w + (M - 1 - k)); };
    if constexpr (M == 3) {
        return med3<O>(x(2), x(0), x(1));
    } else if constexpr (M == 5) {
        const V x0 = x(0), x2 = x(2), x3 = x(3), x4 = x(4);
        const V p = O::mx(O::mn(x4, x0), O::mn(x3, x2));
        const V q = O::mn(O::mx(x4, x0), O::mx(x3, x2));
        return med3<O>(p, x(1), q);
    } else if constexpr (M == 7) {
        const V x0 = x(0), x2 = x(2), x3 = x(3), x4 = x(4), x5 = x(5), x6 = x(6);
        const V a1 = O::mn(x0, x6), b1 = O::mx(x0, x6);
        const V a2 = O::mn(x5, x4), b2 = O::mx(x5, x4);
        const V a3 = O::mn(x3, x2), b3 = O::mx(x3, x2);
        const V amn = O::mn(a1, a2), amx = O::mx(a1, a2);
        const V bmn = O::mn(b1, b2), bmx = O::mx(b1, b2);
        const V s2 = O::mn(amx, O::mx(a3, amn));
        const V s3 = O::mx(amx, O::mx(a3, amn));
        const V t1 = O::mn(bmn, O::mn(b3, bmx));
        const V t2 = O::mx(bmn, O::mn(b3, bmx));
        return med3<O>(O::mn(s3, t2), x(1), O::mx(s2, t1));
    } else {
        static_assert(M == 9);
        // Sorted triples (x8, x7, x6), (x5, x4, x3), (x2, x0, x1).
        auto sort3 = [](V a, V b, V c, V& lo, V& md, V& hi) {
            const V l = O::mn(a, b), h = O::mx(a, b);
            lo = O::mn(l, c);
            hi = O::mx(h, c);
            md = O::mn(h, O::mx(l, c));
        };
        V l1, m1, h1, l2, m2, h2, l3, m3, h3;
        sort3(x(8), x(7), x(6), l1, m1, h1);
        sort3(x(5), x(4), x(3), l2, m2, h2);
        sort3(x(2), x(0), x(1), l3, m3, h3);
        const V lo = O::mx(O::mx(l1, l2), l3);
        const V hi = O::mn(O::mn(h1, h2), h3);
        const V mid = med3<O>(m1, m2, m3);
        return med3<O>(hi, lo, mid);
    }
}

// y[j] = median of x[j - M + 1 .. j] for j < n, the M - 1 values before
// x[0] taken from hist (oldest first).
template <class T, int M>
void filterMedianNet(const T* src, T* dst, int64_t n, const T* hist)
{
    constexpr int B = 1024 / int(sizeof(T));
    T ext[M - 1 + B];
    std::memcpy(ext, hist, (M - 1) * sizeof(T));
    for (int64_t s = 0; s < n;) {
        const int cnt = int(std::min<int64_t>(B, n - s));
        std::memcpy(ext + M - 1, src + s, size_t(cnt) * sizeof(T));
        T* out = dst + s;
        int j = 0;
#if defined(__AVX2__)
        using O = VecOps<T>;
        for (; j + O::L <= cnt; j += O::L)
            O::store(out + j, network<O, M>(ext + j));
#endif
        for (; j < cnt; ++j)
            out[j] = network<ScalarOps<T>, M>(ext + j);
        std::memmove(ext, ext + cnt, (M - 1) * sizeof(T));
        s += cnt;
    }
}

} // namespace ownmedian
