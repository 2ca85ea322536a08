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

// Table reads: any index (gather), or a table of 8 / 16 entries.
inline float lut(const float* t, uint32_t i) { return t[i]; }
inline double lut(const double* t, uint64_t i) { return t[i]; }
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

// 1.0f / x, and the same quotient for doubles through single precision. These
// stand for the 14-bit reciprocal estimate of the 512-bit instruction set: any
// estimate with relative error below 2^-14 is valid there; these have error
// below 2^-22 and are reproducible on every processor.
inline float rcp(float x) { return 1.0f / x; }
inline double rcp(double x) { return double(1.0f / float(x)); }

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
inline uint32_t maskBits(VL4 m) { return uint32_t(_mm256_movemask_pd((VD4)m)); }

inline VF8 lut(const float* t, VU8 i) { return _mm256_i32gather_ps(t, (__m256i)i, 4); }
inline VD4 lut(const double* t, VQ4 i) { return _mm256_i64gather_pd(t, (__m256i)i, 8); }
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

} // namespace vmlane
