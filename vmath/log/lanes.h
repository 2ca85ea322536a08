// Lane arithmetic of the logarithm kernels, written once for two lane types:
// plain scalars (float, double), and 256-bit vectors (__m256, __m256d) where
// the target has AVX2. A kernel's method is a template over the lane type; its
// scalar instance is the portable path and the model the tests hold the
// vector instance to, bit for bit. Every operation here is an exactly
// specified IEEE operation, an integer operation on the encodings, or a table
// read, so both instances give the same bits.
//
// Masks: comparisons of scalars give bool, of vectors all-ones / all-zeros
// lanes; combine them with mOr / mAnd / mNot and pick with sel().
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "vmath/frame/driver.h"

#if defined(__AVX2__) && defined(__FMA__)
#include <immintrin.h>
#define ZYL_VMLOG_AVX2 1
#endif

namespace vmlane {

// ---- lane types ---------------------------------------------------------------

template <class F>
struct Lane;

template <>
struct Lane<float> {
    using U = uint32_t; // encoding
    using I = int32_t;  // signed view of the encoding
    using M = bool;
    static constexpr int width = 1;
    static constexpr bool single = true;
};

template <>
struct Lane<double> {
    using U = uint64_t;
    using I = int64_t;
    using M = bool;
    static constexpr int width = 1;
    static constexpr bool single = false;
};

#if defined(ZYL_VMLOG_AVX2)
// The lane types proper (the intrinsics' __m256 / __m256d carry an aliasing
// attribute that templates drop); values convert to and from them freely.
typedef float VF8 __attribute__((vector_size(32)));
typedef double VD4 __attribute__((vector_size(32)));
typedef int32_t VI8 __attribute__((vector_size(32)));
typedef uint32_t VU8 __attribute__((vector_size(32)));
typedef int64_t VL4 __attribute__((vector_size(32)));
typedef uint64_t VQ4 __attribute__((vector_size(32)));

template <>
struct Lane<VF8> {
    using U = VU8;
    using I = VI8;
    using M = VI8;
    static constexpr int width = 8;
    static constexpr bool single = true;
};

template <>
struct Lane<VD4> {
    using U = VQ4;
    using I = VL4;
    using M = VL4;
    static constexpr int width = 4;
    static constexpr bool single = false;
};
#endif

template <class F>
using UOf = typename Lane<F>::U;
template <class F>
using IOf = typename Lane<F>::I;
template <class F>
using MOf = typename Lane<F>::M;

// A constant in every lane.
template <class T, class S>
inline T K(S c)
{
    if constexpr (std::is_arithmetic_v<T>)
        return T(c);
    else
        return T{} + c;
}

// ---- scalar lanes ------------------------------------------------------------------

inline uint32_t asU(float x) { return std::bit_cast<uint32_t>(x); }
inline uint64_t asU(double x) { return std::bit_cast<uint64_t>(x); }
inline float asF(uint32_t b) { return std::bit_cast<float>(b); }
inline double asD(uint64_t b) { return std::bit_cast<double>(b); }
inline int32_t asI(uint32_t b) { return int32_t(b); }
inline int64_t asI(uint64_t b) { return int64_t(b); }
inline uint32_t asU(int32_t b) { return uint32_t(b); }
inline uint64_t asU(int64_t b) { return uint64_t(b); }
inline float toF(int32_t i) { return float(i); }

inline float vfma(float a, float b, float c) { return std::fma(a, b, c); }
inline double vfma(double a, double b, double c) { return std::fma(a, b, c); }
// Round to an integral value, ties to even, whatever the rounding mode.
inline float rint(float x) { return __builtin_roundevenf(x); }
inline double rint(double x) { return __builtin_roundeven(x); }

template <class T, class V>
inline T sel(bool m, T a, V b)
{
    return m ? a : T(b);
}
inline bool mOr(bool a, bool b) { return a || b; }
inline bool mAnd(bool a, bool b) { return a && b; }
inline bool mNot(bool a) { return !a; }
inline uint32_t maskBits(bool m) { return m ? 1u : 0u; }
// Signed comparison of an encoding with a constant.
inline bool gtI(int32_t a, int32_t c) { return a > c; }
inline bool gtI(int64_t a, int64_t c) { return a > c; }

// Table reads: any index, a pair of neighbours {t[i], t[i + 1]}, or a table
// of 8 / 16 entries.
inline float lut(const float* t, uint32_t i) { return t[i]; }
inline double lut(const double* t, uint64_t i) { return t[i]; }
inline void lut2(const float* t, uint32_t i, float& a, float& b)
{
    a = t[i];
    b = t[i + 1];
}
inline void lut2(const double* t, uint64_t i, double& a, double& b)
{
    a = t[i];
    b = t[i + 1];
}
inline float lut16(const float* t, uint32_t i) { return t[i]; }
inline double lut8(const double* t, uint64_t i) { return t[i]; }

// Exact conversion of a small integer (|k| < 2^51) held in an encoding-sized
// integer to double, by the 1.5 * 2^52 shifter.
inline double smallToD(int64_t k)
{
    return asD(uint64_t(k) + 0x4338000000000000ull) - 6755399441055744.0;
}
// The other way: the integral double d (|d| < 2^51) as an integer.
inline int64_t dToSmall(double d)
{
    return int64_t(asU(d + 6755399441055744.0) - 0x4338000000000000ull);
}

// Reciprocal estimates, standing for the 14-bit estimate of the 512-bit
// instruction set: the kernels accept any estimate with relative error below
// 2^-14. These are IEEE operations, reproducible on every processor:
// rcp is 1.0f / x (error 2^-24), and for doubles the same quotient in single
// precision (error below 2^-22); rcpSignificand takes a significand in
// [1, 2] by a linear start and two Newton steps (error below 2^-16), which
// costs no division.
inline float rcp(float x) { return 1.0f / x; }
inline double rcp(double x) { return double(1.0f / float(x)); }
inline double rcpSignificand(double m)
{
    const double y0 = std::fma(-0x1.e1e1e1e1e1e1ep-2, m, 0x1.6969696969697p+0); // (24 - 8 m) / 17
    const double y1 = std::fma(y0, std::fma(-m, y0, 1.0), y0);
    return std::fma(y1, std::fma(-m, y1, 1.0), y1);
}

// IEEE max / min with the second operand's value when either is NaN, as the
// processor's max and min instructions give it.
inline float vmax(float a, float b) { return a > b ? a : b; }
inline float vmin(float a, float b) { return a < b ? a : b; }
inline double vmax(double a, double b) { return a > b ? a : b; }
inline double vmin(double a, double b) { return a < b ? a : b; }

// ---- vector lanes ------------------------------------------------------------------

#if defined(ZYL_VMLOG_AVX2)

inline VU8 asU(VF8 x) { return (VU8)x; }
inline VQ4 asU(VD4 x) { return (VQ4)x; }
inline VF8 asF(VU8 b) { return (VF8)b; }
inline VD4 asD(VQ4 b) { return (VD4)b; }
inline VI8 asI(VU8 b) { return (VI8)b; }
inline VL4 asI(VQ4 b) { return (VL4)b; }
inline VU8 asU(VI8 b) { return (VU8)b; }
inline VQ4 asU(VL4 b) { return (VQ4)b; }
inline VF8 toF(VI8 i) { return _mm256_cvtepi32_ps((__m256i)i); }

inline VF8 vfma(VF8 a, VF8 b, VF8 c) { return _mm256_fmadd_ps(a, b, c); }
inline VD4 vfma(VD4 a, VD4 b, VD4 c) { return _mm256_fmadd_pd(a, b, c); }
inline VF8 rint(VF8 x) { return _mm256_round_ps(x, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC); }
inline VD4 rint(VD4 x) { return _mm256_round_pd(x, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC); }

inline VF8 sel(VI8 m, VF8 a, VF8 b) { return _mm256_blendv_ps(b, a, (VF8)m); }
inline VD4 sel(VL4 m, VD4 a, VD4 b) { return _mm256_blendv_pd(b, a, (VD4)m); }
inline VU8 sel(VI8 m, VU8 a, VU8 b) { return (VU8)_mm256_blendv_ps((VF8)b, (VF8)a, (VF8)m); }
inline VI8 sel(VI8 m, VI8 a, VI8 b) { return (VI8)_mm256_blendv_ps((VF8)b, (VF8)a, (VF8)m); }
inline VQ4 sel(VL4 m, VQ4 a, VQ4 b) { return (VQ4)_mm256_blendv_pd((VD4)b, (VD4)a, (VD4)m); }
inline VL4 sel(VL4 m, VL4 a, VL4 b) { return (VL4)_mm256_blendv_pd((VD4)b, (VD4)a, (VD4)m); }
inline VI8 mOr(VI8 a, VI8 b) { return a | b; }
inline VI8 mAnd(VI8 a, VI8 b) { return a & b; }
inline VI8 mNot(VI8 a) { return ~a; }
inline VL4 mOr(VL4 a, VL4 b) { return a | b; }
inline VL4 mAnd(VL4 a, VL4 b) { return a & b; }
inline VL4 mNot(VL4 a) { return ~a; }
inline uint32_t maskBits(VI8 m) { return uint32_t(_mm256_movemask_ps((VF8)m)); }
inline VI8 gtI(VI8 a, int32_t c) { return (VI8)_mm256_cmpgt_epi32((__m256i)a, _mm256_set1_epi32(c)); }
inline VL4 gtI(VL4 a, int64_t c) { return (VL4)_mm256_cmpgt_epi64((__m256i)a, _mm256_set1_epi64x(c)); }
inline uint32_t maskBits(VL4 m) { return uint32_t(_mm256_movemask_pd((VD4)m)); }

// Arbitrary indices by scalar loads: the processors at hand run their
// gather instructions at less than half that speed.
inline VD4 lut(const double* t, VQ4 i)
{
    const __m128i lo = _mm256_castsi256_si128((__m256i)i), hi = _mm256_extracti128_si256((__m256i)i, 1);
    const uint64_t k[4] = {uint64_t(_mm_cvtsi128_si64(lo)), uint64_t(_mm_extract_epi64(lo, 1)),
                           uint64_t(_mm_cvtsi128_si64(hi)), uint64_t(_mm_extract_epi64(hi, 1))};
    const __m128d a = _mm_loadh_pd(_mm_load_sd(t + k[0]), t + k[1]);
    const __m128d b = _mm_loadh_pd(_mm_load_sd(t + k[2]), t + k[3]);
    return _mm256_insertf128_pd(_mm256_castpd128_pd256(a), b, 1);
}
inline void lut2(const double* t, VQ4 i, VD4& a, VD4& b)
{
    const __m128i lo = _mm256_castsi256_si128((__m256i)i), hi = _mm256_extracti128_si256((__m256i)i, 1);
    const uint64_t k[4] = {uint64_t(_mm_cvtsi128_si64(lo)), uint64_t(_mm_extract_epi64(lo, 1)),
                           uint64_t(_mm_cvtsi128_si64(hi)), uint64_t(_mm_extract_epi64(hi, 1))};
    const __m256d p = _mm256_insertf128_pd(_mm256_castpd128_pd256(_mm_loadu_pd(t + k[0])), _mm_loadu_pd(t + k[2]), 1);
    const __m256d q = _mm256_insertf128_pd(_mm256_castpd128_pd256(_mm_loadu_pd(t + k[1])), _mm_loadu_pd(t + k[3]), 1);
    a = _mm256_unpacklo_pd(p, q);
    b = _mm256_unpackhi_pd(p, q);
}
inline void lut2(const float* t, VU8 i, VF8& a, VF8& b)
{
    alignas(32) uint32_t k[8];
    std::memcpy(k, &i, sizeof k);
    const auto pair = [t](uint32_t j) { return _mm_castpd_ps(_mm_load_sd(reinterpret_cast<const double*>(t + j))); };
    const auto pairs = [t](__m128 lo, uint32_t j) {
        return _mm_loadh_pi(lo, reinterpret_cast<const __m64*>(t + j));
    };
    const __m128 p0 = pairs(pair(k[0]), k[1]), p1 = pairs(pair(k[2]), k[3]);
    const __m128 p2 = pairs(pair(k[4]), k[5]), p3 = pairs(pair(k[6]), k[7]);
    const __m256 p = _mm256_insertf128_ps(_mm256_castps128_ps256(p0), p2, 1); // pairs 0 1 | 4 5
    const __m256 q = _mm256_insertf128_ps(_mm256_castps128_ps256(p1), p3, 1); // pairs 2 3 | 6 7
    a = _mm256_shuffle_ps(p, q, 0x88);
    b = _mm256_shuffle_ps(p, q, 0xDD);
}
// Sixteen entries held in two registers (the compiler keeps the loads out of
// the loop): a permute of each half and a blend on bit 3 of the index.
inline VF8 lut16(const float* t, VU8 i)
{
    const VF8 lo = _mm256_permutevar8x32_ps(_mm256_loadu_ps(t), (__m256i)i);
    const VF8 hi = _mm256_permutevar8x32_ps(_mm256_loadu_ps(t + 8), (__m256i)i);
    return _mm256_blendv_ps(lo, hi, (VF8)(i << 28));
}
// Eight doubles in two registers, each double picked as a pair of dwords.
inline VD4 lut8(const double* t, VQ4 i)
{
    const VQ4 d = (i & 3) << 1;
    const __m256i pair = (__m256i)(d | ((d + 1) << 32));
    const VD4 lo = (VD4)_mm256_permutevar8x32_ps(_mm256_loadu_ps((const float*)t), pair);
    const VD4 hi = (VD4)_mm256_permutevar8x32_ps(_mm256_loadu_ps((const float*)(t + 4)), pair);
    return _mm256_blendv_pd(lo, hi, (VD4)(i << 61));
}

inline VD4 smallToD(VL4 k)
{
    return (VD4)((VQ4)k + 0x4338000000000000ull) - 6755399441055744.0;
}
inline VL4 dToSmall(VD4 d)
{
    return (VL4)((VQ4)(d + 6755399441055744.0) - 0x4338000000000000ull);
}

inline VF8 rcp(VF8 x) { return _mm256_div_ps(_mm256_set1_ps(1.0f), x); }
inline VD4 rcpSignificand(VD4 m)
{
    const VD4 one = _mm256_set1_pd(1.0);
    const VD4 y0 = _mm256_fmadd_pd(_mm256_set1_pd(-0x1.e1e1e1e1e1e1ep-2), m, _mm256_set1_pd(0x1.6969696969697p+0));
    const VD4 y1 = _mm256_fmadd_pd(y0, _mm256_fnmadd_pd(m, y0, one), y0);
    return _mm256_fmadd_pd(y1, _mm256_fnmadd_pd(m, y1, one), y1);
}
inline VD4 rcp(VD4 x)
{
    return _mm256_cvtps_pd(_mm_div_ps(_mm_set1_ps(1.0f), _mm256_cvtpd_ps(x)));
}

// (a > b) ? a : b and (a < b) ? a : b, which is what the instructions give.
inline VF8 vmax(VF8 a, VF8 b) { return _mm256_max_ps(a, b); }
inline VF8 vmin(VF8 a, VF8 b) { return _mm256_min_ps(a, b); }
inline VD4 vmax(VD4 a, VD4 b) { return _mm256_max_pd(a, b); }
inline VD4 vmin(VD4 a, VD4 b) { return _mm256_min_pd(a, b); }

#endif // ZYL_VMLOG_AVX2

// ---- the lane form of the block driver ---------------------------------------------------

// method(x, special) over these lanes as a lane form of the driver
// (vmath/frame/driver.h): two vectors a call for whole blocks (their
// dependency chains overlap), one for the last block, the scalar instance on
// other targets.
template <class T, class Method>
inline auto ownVmLogLanes(Method method)
{
    const auto one = [method](T x) {
        bool special;
        const T y = method(x, special);
        return VmFlagged<T>{y, special};
    };
#if defined(ZYL_VMLOG_AVX2)
    using V = std::conditional_t<sizeof(T) == 4, VF8, VD4>;
    constexpr int W = Lane<V>::width;
    const auto vec = [method](auto count, const T* x, T* y) {
        uint64_t mask = 0;
#pragma GCC unroll 2
        for (int v = 0; v < decltype(count)::value; ++v) {
            MOf<V> special;
            V xv;
            std::memcpy(&xv, x + v * W, sizeof xv);
            const V yv = method(xv, special);
            std::memcpy(y + v * W, &yv, sizeof yv);
            mask |= uint64_t(maskBits(special)) << (v * W);
        }
        return mask;
    };
    const auto two = [vec](const T* x, T* y) { return vec(std::integral_constant<int, 2>{}, x, y); };
    const auto single = [vec](const T* x, T* y) { return vec(std::integral_constant<int, 1>{}, x, y); };
    return VmVectorLanes<2 * W, decltype(two), decltype(one), VmNoSpecial, W, decltype(single)>{two, one, {}, single};
#else
    return ownVmLanes(one);
#endif
}

// Positive denormals and NaNs: flagged by the methods that keep their vector
// path to positive normal numbers, and computed by the full scalar instance.
inline bool ownVmLogOwnLane(float x) { return x != x || (x > 0.0f && x < 0x1p-126f); }
inline bool ownVmLogOwnLane(double x) { return x != x || (x > 0.0 && x < 0x1p-1022); }

} // namespace vmlane
