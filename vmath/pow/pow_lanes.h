// Lane pieces of the power kernels, beside the toolkit of vmath/frame/lanes.h:
// the methods here are templates over the lane type like every method there
// (float / double for one element, VmF8 / VmD4 and VmMulti of them for AVX2
// vectors), and the scalar instance is the portable path and the model the
// vector path is tested against, bit for bit.
//
// What the powers need beyond the toolkit:
//   - a method that returns its own special mask (the range tests of the
//     powers look at y ln x, an intermediate of the method), as a lane form
//     of the driver for one source (Powx: the exponent is captured) and two
//     (Pow): ownVmFlaggedLanes1 / ownVmFlaggedLanes2;
//   - single-precision lanes computed in double precision (widen, narrow),
//     with their masks narrowed to the single-precision lanes;
//   - conversions between integers and floating point, and a reciprocal
//     rounded to an integer (the table index of the logarithms).
#pragma once

#include "vmath/frame/driver.h"
#include "vmath/frame/fpbits.h"
#include "vmath/frame/lanes.h"

#include <immintrin.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

// A method's result with its special mask (all ones in a flagged lane).
template <class F, class M>
struct VmPowLane {
    F value;
    M flag;
};
template <class F, class M>
inline VmPowLane<F, M> ownVmPowLane(F value, M flag)
{
    return {value, flag};
}

// ---- one element ----------------------------------------------------------------------

inline double vwiden(float x) { return double(x); }
inline float vnarrow(double x) { return float(x); } // rounds to nearest in the frame
inline uint32_t vnarrowMask(uint64_t m) { return uint32_t(m); }
inline float vitof(uint32_t i) { return float(int32_t(i)); }
// 1/m rounded to an integer, for m in [2^-10, 2^-9): in 512..1024. The
// quotient is taken in single precision (relative error below 2^-23, where
// the method asks for 2^-14); the table covers every integer of the range.
inline double vrcpInt(double m) { return double(std::nearbyint(1.0f / float(m))); }
inline float vrcpIntF(float m) { return std::nearbyint(1.0f / m); }
// The upper 32 bits of each double, as 32-bit lanes (one element: a word).
inline uint32_t vhi(double x) { return uint32_t(ownVmBits(x) >> 32); }
inline double vsqrt(double x) { return std::sqrt(x); }
inline float vsqrt(float x) { return std::sqrt(x); }
// Table reads: t[i], and the two neighbours t[i], t[i + 1].
inline float vtab(const float* t, uint32_t i) { return t[i]; }
inline double vtab(const double* t, uint64_t i) { return t[i]; }
[[gnu::always_inline]] inline void vtabPair(const float* t, uint32_t i, float& a, float& b)
{
    a = t[i];
    b = t[i + 1];
}
[[gnu::always_inline]] inline void vtabPair(const double* t, uint64_t i, double& a, double& b)
{
    a = t[i];
    b = t[i + 1];
}

#if defined(__AVX2__)

// ---- vectors ----------------------------------------------------------------------------

// Single-precision lanes computed in double precision: VmMulti<VmF8, N>
// widens to VmMulti<VmD4, 2N> (each vector of eight to two of four, in lane
// order) and narrows back; masks of the double lanes narrow to the 32-bit
// lanes of the same elements.
template <int N>
[[gnu::always_inline]] inline VmMulti<VmD4, 2 * N> vwiden(const VmMulti<VmF8, N>& x)
{
    VmMulti<VmD4, 2 * N> r;
    for (int i = 0; i < N; ++i) {
        r.v[2 * i] = _mm256_cvtps_pd(_mm256_castps256_ps128(x.v[i].v));
        r.v[2 * i + 1] = _mm256_cvtps_pd(_mm256_extractf128_ps(x.v[i].v, 1));
    }
    return r;
}
template <int N>
[[gnu::always_inline]] inline VmMulti<VmF8, N / 2> vnarrow(const VmMulti<VmD4, N>& x)
{
    static_assert(N % 2 == 0, "pairs of double vectors");
    VmMulti<VmF8, N / 2> r;
    for (int i = 0; i < N / 2; ++i)
        r.v[i] = _mm256_set_m128(_mm256_cvtpd_ps(x.v[2 * i + 1].v), _mm256_cvtpd_ps(x.v[2 * i].v));
    return r;
}
template <int N>
[[gnu::always_inline]] inline VmMulti<VmI8, N / 2> vnarrowMask(const VmMulti<VmL4, N>& m)
{
    static_assert(N % 2 == 0, "pairs of double vectors");
    const __m256i pick = _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7);
    VmMulti<VmI8, N / 2> r;
    for (int i = 0; i < N / 2; ++i) {
        const __m256i a = _mm256_permutevar8x32_epi32(m.v[2 * i].v, pick); // low half: the four masks
        const __m256i b = _mm256_permutevar8x32_epi32(m.v[2 * i + 1].v, pick);
        r.v[i] = _mm256_permute2x128_si256(a, b, 0x20);
    }
    return r;
}
[[gnu::always_inline]] inline VmF8 vitof(VmI8 i) { return _mm256_cvtepi32_ps(i.v); }
[[gnu::always_inline]] inline VmF8 vsqrt(VmF8 x) { return _mm256_sqrt_ps(x.v); }
[[gnu::always_inline]] inline VmD4 vsqrt(VmD4 x) { return _mm256_sqrt_pd(x.v); }
[[gnu::always_inline]] inline VmF8 vrcpIntF(VmF8 m)
{
    const __m256 q = _mm256_div_ps(_mm256_set1_ps(1.0f), m.v);
    return _mm256_round_ps(q, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
}
[[gnu::always_inline]] inline VmD4 vrcpInt(VmD4 m)
{
    const __m128 q = _mm_div_ps(_mm_set1_ps(1.0f), _mm256_cvtpd_ps(m.v));
    return _mm256_cvtps_pd(_mm_round_ps(q, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC));
}

// Table reads by scalar loads: the gather instructions of the processors
// at hand take more than twice as long. Pairs of neighbours come in one
// load each.
[[gnu::always_inline]] inline VmD4 vtab(const double* t, VmL4 i)
{
    alignas(32) uint64_t k[4];
    _mm256_store_si256(reinterpret_cast<__m256i*>(k), i.v);
    const __m128d a = _mm_loadh_pd(_mm_load_sd(t + k[0]), t + k[1]);
    const __m128d b = _mm_loadh_pd(_mm_load_sd(t + k[2]), t + k[3]);
    return _mm256_insertf128_pd(_mm256_castpd128_pd256(a), b, 1);
}
[[gnu::always_inline]] inline void vtabPair(const double* t, VmL4 i, VmD4& a, VmD4& b)
{
    alignas(32) uint64_t k[4];
    _mm256_store_si256(reinterpret_cast<__m256i*>(k), i.v);
    const __m256d p = _mm256_insertf128_pd(_mm256_castpd128_pd256(_mm_loadu_pd(t + k[0])), _mm_loadu_pd(t + k[2]), 1);
    const __m256d q = _mm256_insertf128_pd(_mm256_castpd128_pd256(_mm_loadu_pd(t + k[1])), _mm_loadu_pd(t + k[3]), 1);
    a = _mm256_unpacklo_pd(p, q);
    b = _mm256_unpackhi_pd(p, q);
}
[[gnu::always_inline]] inline VmF8 vtab(const float* t, VmI8 i)
{
    alignas(32) uint32_t k[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(k), i.v);
    return _mm256_setr_ps(t[k[0]], t[k[1]], t[k[2]], t[k[3]], t[k[4]], t[k[5]], t[k[6]], t[k[7]]);
}
[[gnu::always_inline]] inline void vtabPair(const float* t, VmI8 i, VmF8& a, VmF8& b)
{
    alignas(32) uint32_t k[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(k), i.v);
    // a pair of floats as one 8-byte load (the rows need not be 8-byte aligned)
    const auto pair = [t](uint32_t j) {
        uint64_t v;
        std::memcpy(&v, t + j, sizeof v);
        return int64_t(v);
    };
    const __m128 p0 = _mm_castsi128_ps(_mm_set_epi64x(pair(k[1]), pair(k[0])));
    const __m128 p1 = _mm_castsi128_ps(_mm_set_epi64x(pair(k[3]), pair(k[2])));
    const __m128 p2 = _mm_castsi128_ps(_mm_set_epi64x(pair(k[5]), pair(k[4])));
    const __m128 p3 = _mm_castsi128_ps(_mm_set_epi64x(pair(k[7]), pair(k[6])));
    const __m256 p = _mm256_insertf128_ps(_mm256_castps128_ps256(p0), p2, 1); // pairs 0 1 | 4 5
    const __m256 q = _mm256_insertf128_ps(_mm256_castps128_ps256(p1), p3, 1); // pairs 2 3 | 6 7
    a = _mm256_shuffle_ps(p, q, 0x88);
    b = _mm256_shuffle_ps(p, q, 0xDD);
}
template <class T, class P, int N>
[[gnu::always_inline]] inline auto vtab(const T* t, const VmMulti<P, N>& i) { return ownVmEach([t](auto j) { return vtab(t, j); }, i); }
template <class T, class P, class Q, int N>
[[gnu::always_inline]] inline void vtabPair(const T* t, const VmMulti<P, N>& i, VmMulti<Q, N>& a, VmMulti<Q, N>& b)
{
    for (int k = 0; k < N; ++k)
        vtabPair(t, i.v[k], a.v[k], b.v[k]);
}

template <class P, int N>
[[gnu::always_inline]] inline auto vitof(const VmMulti<P, N>& a) { return ownVmEach([](auto x) { return vitof(x); }, a); }
template <class P, int N>
[[gnu::always_inline]] inline auto vsqrt(const VmMulti<P, N>& a) { return ownVmEach([](auto x) { return vsqrt(x); }, a); }
template <class P, int N>
[[gnu::always_inline]] inline auto vrcpInt(const VmMulti<P, N>& a) { return ownVmEach([](auto x) { return vrcpInt(x); }, a); }
template <class P, int N>
[[gnu::always_inline]] inline auto vrcpIntF(const VmMulti<P, N>& a) { return ownVmEach([](auto x) { return vrcpIntF(x); }, a); }

#endif // __AVX2__

// ---- lane forms of flagged methods --------------------------------------------------------

// method(x) (one source) or method(x, y) (two) returns VmPowLane{value,
// mask}. On AVX2 builds G vectors are computed at a time for whole blocks
// and one for the padded last block; the one-element instance serves other
// targets.
template <class T, int G, class Method>
inline auto ownVmFlaggedLanes1(Method method)
{
    const auto one = [method](T x) {
        const auto r = method(x);
        return VmFlagged<T>{r.value, VmFlagWord(r.flag != 0)};
    };
#if defined(__AVX2__)
    using V = VmVecOf<T>;
    constexpr int W = V::width;
    const auto vec = [method](auto g, const T* x, T* y) {
        constexpr int N = decltype(g)::value;
        VmMulti<typename V::type, N> v;
#pragma GCC unroll 16
        for (int i = 0; i < N; ++i)
            v.v[i] = V::load(x + i * W);
        const auto r = method(v);
        uint64_t mask = 0;
#pragma GCC unroll 16
        for (int i = 0; i < N; ++i) {
            V::store(y + i * W, r.value.v[i]);
            mask |= uint64_t(V::laneMask(r.flag.v[i])) << (i * W);
        }
        return mask;
    };
    const auto many = [vec](const T* x, T* y) { return vec(std::integral_constant<int, G>{}, x, y); };
    const auto single = [vec](const T* x, T* y) { return vec(std::integral_constant<int, 1>{}, x, y); };
    return VmVectorLanes<G * W, decltype(many), decltype(one), VmNoSpecial, W, decltype(single)>{many, one, {},
                                                                                                   single};
#else
    return ownVmLanes(one);
#endif
}

template <class T, int G, class Method>
inline auto ownVmFlaggedLanes2(Method method)
{
    const auto one = [method](T a, T b) {
        const auto r = method(a, b);
        return VmFlagged<T>{r.value, VmFlagWord(r.flag != 0)};
    };
#if defined(__AVX2__)
    using V = VmVecOf<T>;
    constexpr int W = V::width;
    const auto vec = [method](auto g, const T* a, const T* b, T* y) {
        constexpr int N = decltype(g)::value;
        VmMulti<typename V::type, N> va, vb;
#pragma GCC unroll 16
        for (int i = 0; i < N; ++i) {
            va.v[i] = V::load(a + i * W);
            vb.v[i] = V::load(b + i * W);
        }
        const auto r = method(va, vb);
        uint64_t mask = 0;
#pragma GCC unroll 16
        for (int i = 0; i < N; ++i) {
            V::store(y + i * W, r.value.v[i]);
            mask |= uint64_t(V::laneMask(r.flag.v[i])) << (i * W);
        }
        return mask;
    };
    const auto many = [vec](const T* a, const T* b, T* y) { return vec(std::integral_constant<int, G>{}, a, b, y); };
    const auto single = [vec](const T* a, const T* b, T* y) {
        return vec(std::integral_constant<int, 1>{}, a, b, y);
    };
    return VmVectorLanes<G * W, decltype(many), decltype(one), VmNoSpecial, W, decltype(single)>{many, one, {},
                                                                                                   single};
#else
    return ownVmLanes(one);
#endif
}
