// Lane methods written once for one element and for a vector of them.
//
// A lane method is a template over the element type: float / uint32_t and
// double / uint64_t for one element, VmF8 / VmI8 (eight floats and their bit
// patterns) and VmD4 / VmL4 (four doubles) for AVX2 vectors, and VmMulti of
// those for several vectors in flight. The helpers below have the same
// meaning for all of them, so the scalar instance is the portable path and
// the reference the vector path is tested against, bit for bit.
//
// ownVmPackedLanes<T, G>(lane, special) makes such a method a lane form of
// the block driver (vmath/frame/driver.h): G vectors at a time on AVX2
// builds, the scalar instance elsewhere. special(x, y) returns a mask (all
// ones in a flagged lane) of the width of the element.
#pragma once

#include "zylbase.h"
#include "vmath/frame/fpbits.h"
#include "vmath/frame/driver.h"

#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

// ---- one element ----------------------------------------------------------------

inline float vfma(float a, float b, float c) { return std::fma(a, b, c); }
inline double vfma(double a, double b, double c) { return std::fma(a, b, c); }
inline uint32_t vbits(float x) { return ownVmBits(x); }
inline uint64_t vbits(double x) { return ownVmBits(x); }
inline float vfloat(uint32_t b) { return ownVmFloat(b); }
inline double vdouble(uint64_t b) { return ownVmDouble(b); }

// Comparison masks: all ones or zero, in the width of the element.
inline uint32_t vlt(float a, float b) { return 0u - uint32_t(a < b); }
inline uint32_t vle(float a, float b) { return 0u - uint32_t(a <= b); }
inline uint32_t vge(float a, float b) { return 0u - uint32_t(a >= b); }
inline uint32_t vneq(float a, float b) { return 0u - uint32_t(a != b); }
inline uint32_t vnan(float x) { return 0u - uint32_t(x != x); }
inline uint64_t vlt(double a, double b) { return 0ull - uint64_t(a < b); }
inline uint64_t vle(double a, double b) { return 0ull - uint64_t(a <= b); }
inline uint64_t vge(double a, double b) { return 0ull - uint64_t(a >= b); }
inline uint64_t vneq(double a, double b) { return 0ull - uint64_t(a != b); }
inline uint64_t vnan(double x) { return 0ull - uint64_t(x != x); }
// Integer comparisons, the patterns read as signed.
inline uint32_t vgts(uint32_t a, uint32_t b) { return 0u - uint32_t(int32_t(a) > int32_t(b)); }
inline uint32_t veq(uint32_t a, uint32_t b) { return 0u - uint32_t(a == b); }
inline uint64_t vgts(uint64_t a, uint64_t b) { return 0ull - uint64_t(int64_t(a) > int64_t(b)); }
inline uint64_t veq(uint64_t a, uint64_t b) { return 0ull - uint64_t(a == b); }

inline float vsel(uint32_t m, float a, float b) { return vfloat((m & vbits(a)) | (~m & vbits(b))); }
inline double vsel(uint64_t m, double a, double b) { return vdouble((m & vbits(a)) | (~m & vbits(b))); }
inline uint32_t vsel(uint32_t m, uint32_t a, uint32_t b) { return (m & a) | (~m & b); }
inline uint64_t vsel(uint64_t m, uint64_t a, uint64_t b) { return (m & a) | (~m & b); }

template <int N>
inline uint32_t vshl(uint32_t x) { return x << N; }
template <int N>
inline uint32_t vshr(uint32_t x) { return x >> N; }
template <int N>
inline uint32_t vsra(uint32_t x) { return uint32_t(int32_t(x) >> N); }
template <int N>
inline uint64_t vshl(uint64_t x) { return x << N; }
template <int N>
inline uint64_t vshr(uint64_t x) { return x >> N; }
template <int N>
inline uint64_t vsra(uint64_t x) { return uint64_t(int64_t(x) >> N); }

// Rounding to an integral value, to nearest with ties to even (the frame
// runs with rounding to nearest).
inline float vroundint(float x) { return std::nearbyint(x); }
inline double vroundint(double x) { return std::nearbyint(x); }

inline float vsqrt(float x) { return std::sqrt(x); }
inline double vsqrt(double x) { return std::sqrt(x); }
// A signed integer pattern as a float.
inline float vitof(uint32_t i) { return float(int32_t(i)); }
// Single-precision lanes computed in double precision: widen, narrow (to
// nearest in the frame), and a mask of the double lanes narrowed to the
// lanes of the same elements.
inline double vwiden(float x) { return double(x); }
inline float vnarrow(double x) { return float(x); }
inline uint32_t vnarrowMask(uint64_t m) { return uint32_t(m); }

inline float vlookup16(const float* t, uint32_t j) { return t[j]; }
inline double vlookup8(const double* t, uint64_t j) { return t[j]; }
inline float vgather(const float* t, uint32_t j) { return t[j]; }
inline double vgather(const double* t, uint64_t j) { return t[j]; }

// The N entries t[j], t[j + 1], ... of the row that starts at j (col[k] is
// entry k): for vectors the rows are read whole and transposed, which costs
// far less than a gather per entry.
template <int N, class T, class J, class = std::enable_if_t<std::is_integral_v<J>>>
inline void vrows(const T* t, J j, T (&col)[N])
{
    for (int k = 0; k < N; ++k)
        col[k] = t[j + k];
}
inline uint32_t vgather(const uint32_t* t, uint32_t j) { return t[j]; }
inline uint64_t vgather(const uint64_t* t, uint64_t j) { return t[j]; }

template <class F>
struct VmBitsOf;
template <>
struct VmBitsOf<float> {
    using type = uint32_t;
};
template <>
struct VmBitsOf<double> {
    using type = uint64_t;
};

#if defined(__AVX2__)

// ---- eight floats, four doubles --------------------------------------------------

struct VmF8 {
    __m256 v;
    VmF8() = default;
    VmF8(__m256 a) : v(a) {}
    VmF8(float s) : v(_mm256_set1_ps(s)) {}
};
struct VmI8 {
    __m256i v;
    VmI8() = default;
    VmI8(__m256i a) : v(a) {}
    VmI8(uint32_t s) : v(_mm256_set1_epi32(int32_t(s))) {}
};
struct VmD4 {
    __m256d v;
    VmD4() = default;
    VmD4(__m256d a) : v(a) {}
    VmD4(double s) : v(_mm256_set1_pd(s)) {}
};
struct VmL4 {
    __m256i v;
    VmL4() = default;
    VmL4(__m256i a) : v(a) {}
    VmL4(uint64_t s) : v(_mm256_set1_epi64x(int64_t(s))) {}
};
template <>
struct VmBitsOf<VmF8> {
    using type = VmI8;
};
template <>
struct VmBitsOf<VmD4> {
    using type = VmL4;
};

inline VmF8 operator+(VmF8 a, VmF8 b) { return _mm256_add_ps(a.v, b.v); }
inline VmF8 operator-(VmF8 a, VmF8 b) { return _mm256_sub_ps(a.v, b.v); }
inline VmF8 operator*(VmF8 a, VmF8 b) { return _mm256_mul_ps(a.v, b.v); }
inline VmF8 operator/(VmF8 a, VmF8 b) { return _mm256_div_ps(a.v, b.v); }
inline VmF8 operator-(VmF8 a) { return _mm256_xor_ps(a.v, _mm256_set1_ps(-0.0f)); }
inline VmD4 operator+(VmD4 a, VmD4 b) { return _mm256_add_pd(a.v, b.v); }
inline VmD4 operator-(VmD4 a, VmD4 b) { return _mm256_sub_pd(a.v, b.v); }
inline VmD4 operator*(VmD4 a, VmD4 b) { return _mm256_mul_pd(a.v, b.v); }
inline VmD4 operator/(VmD4 a, VmD4 b) { return _mm256_div_pd(a.v, b.v); }
inline VmD4 operator-(VmD4 a) { return _mm256_xor_pd(a.v, _mm256_set1_pd(-0.0)); }

inline VmI8 operator+(VmI8 a, VmI8 b) { return _mm256_add_epi32(a.v, b.v); }
inline VmI8 operator-(VmI8 a, VmI8 b) { return _mm256_sub_epi32(a.v, b.v); }
inline VmI8 operator&(VmI8 a, VmI8 b) { return _mm256_and_si256(a.v, b.v); }
inline VmI8 operator|(VmI8 a, VmI8 b) { return _mm256_or_si256(a.v, b.v); }
inline VmI8 operator^(VmI8 a, VmI8 b) { return _mm256_xor_si256(a.v, b.v); }
inline VmI8 operator~(VmI8 a) { return _mm256_xor_si256(a.v, _mm256_set1_epi32(-1)); }
inline VmL4 operator+(VmL4 a, VmL4 b) { return _mm256_add_epi64(a.v, b.v); }
inline VmL4 operator-(VmL4 a, VmL4 b) { return _mm256_sub_epi64(a.v, b.v); }
inline VmL4 operator&(VmL4 a, VmL4 b) { return _mm256_and_si256(a.v, b.v); }
inline VmL4 operator|(VmL4 a, VmL4 b) { return _mm256_or_si256(a.v, b.v); }
inline VmL4 operator^(VmL4 a, VmL4 b) { return _mm256_xor_si256(a.v, b.v); }
inline VmL4 operator~(VmL4 a) { return _mm256_xor_si256(a.v, _mm256_set1_epi32(-1)); }

inline VmF8 vfma(VmF8 a, VmF8 b, VmF8 c) { return _mm256_fmadd_ps(a.v, b.v, c.v); }
inline VmD4 vfma(VmD4 a, VmD4 b, VmD4 c) { return _mm256_fmadd_pd(a.v, b.v, c.v); }
inline VmF8 vroundint(VmF8 x) { return _mm256_round_ps(x.v, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC); }
inline VmD4 vroundint(VmD4 x) { return _mm256_round_pd(x.v, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC); }
inline VmF8 vsqrt(VmF8 x) { return _mm256_sqrt_ps(x.v); }
inline VmD4 vsqrt(VmD4 x) { return _mm256_sqrt_pd(x.v); }
inline VmF8 vitof(VmI8 i) { return _mm256_cvtepi32_ps(i.v); }
inline VmI8 vbits(VmF8 x) { return _mm256_castps_si256(x.v); }
inline VmL4 vbits(VmD4 x) { return _mm256_castpd_si256(x.v); }
inline VmF8 vfloat(VmI8 b) { return _mm256_castsi256_ps(b.v); }
inline VmD4 vdouble(VmL4 b) { return _mm256_castsi256_pd(b.v); }

inline VmI8 vlt(VmF8 a, VmF8 b) { return _mm256_castps_si256(_mm256_cmp_ps(a.v, b.v, _CMP_LT_OQ)); }
inline VmI8 vle(VmF8 a, VmF8 b) { return _mm256_castps_si256(_mm256_cmp_ps(a.v, b.v, _CMP_LE_OQ)); }
inline VmI8 vge(VmF8 a, VmF8 b) { return _mm256_castps_si256(_mm256_cmp_ps(a.v, b.v, _CMP_GE_OQ)); }
inline VmI8 vneq(VmF8 a, VmF8 b) { return _mm256_castps_si256(_mm256_cmp_ps(a.v, b.v, _CMP_NEQ_UQ)); }
inline VmI8 vnan(VmF8 x) { return _mm256_castps_si256(_mm256_cmp_ps(x.v, x.v, _CMP_UNORD_Q)); }
inline VmL4 vlt(VmD4 a, VmD4 b) { return _mm256_castpd_si256(_mm256_cmp_pd(a.v, b.v, _CMP_LT_OQ)); }
inline VmL4 vle(VmD4 a, VmD4 b) { return _mm256_castpd_si256(_mm256_cmp_pd(a.v, b.v, _CMP_LE_OQ)); }
inline VmL4 vge(VmD4 a, VmD4 b) { return _mm256_castpd_si256(_mm256_cmp_pd(a.v, b.v, _CMP_GE_OQ)); }
inline VmL4 vneq(VmD4 a, VmD4 b) { return _mm256_castpd_si256(_mm256_cmp_pd(a.v, b.v, _CMP_NEQ_UQ)); }
inline VmL4 vnan(VmD4 x) { return _mm256_castpd_si256(_mm256_cmp_pd(x.v, x.v, _CMP_UNORD_Q)); }
inline VmI8 vgts(VmI8 a, VmI8 b) { return _mm256_cmpgt_epi32(a.v, b.v); }
inline VmI8 veq(VmI8 a, VmI8 b) { return _mm256_cmpeq_epi32(a.v, b.v); }
inline VmL4 vgts(VmL4 a, VmL4 b) { return _mm256_cmpgt_epi64(a.v, b.v); }
inline VmL4 veq(VmL4 a, VmL4 b) { return _mm256_cmpeq_epi64(a.v, b.v); }

inline VmF8 vsel(VmI8 m, VmF8 a, VmF8 b) { return _mm256_blendv_ps(b.v, a.v, _mm256_castsi256_ps(m.v)); }
inline VmD4 vsel(VmL4 m, VmD4 a, VmD4 b) { return _mm256_blendv_pd(b.v, a.v, _mm256_castsi256_pd(m.v)); }
inline VmI8 vsel(VmI8 m, VmI8 a, VmI8 b) { return _mm256_blendv_epi8(b.v, a.v, m.v); }
inline VmL4 vsel(VmL4 m, VmL4 a, VmL4 b) { return _mm256_blendv_epi8(b.v, a.v, m.v); }

template <int N>
inline VmI8 vshl(VmI8 x) { return _mm256_slli_epi32(x.v, N); }
template <int N>
inline VmI8 vshr(VmI8 x) { return _mm256_srli_epi32(x.v, N); }
template <int N>
inline VmI8 vsra(VmI8 x) { return _mm256_srai_epi32(x.v, N); }
template <int N>
inline VmL4 vshl(VmL4 x) { return _mm256_slli_epi64(x.v, N); }
template <int N>
inline VmL4 vshr(VmL4 x) { return _mm256_srli_epi64(x.v, N); }
template <int N>
inline VmL4 vsra(VmL4 x)
{
    // no 64-bit arithmetic shift in AVX2: shift logically, then extend the sign
    const __m256i t = _mm256_srli_epi64(x.v, N);
    const __m256i s = _mm256_set1_epi64x(int64_t(uint64_t(1) << (63 - N)));
    return _mm256_sub_epi64(_mm256_xor_si256(t, s), s);
}

// A 16-entry table held in two registers, picked by lane permutation.
inline VmF8 vlookup16(const float* t, VmI8 j)
{
    const __m256 lo = _mm256_permutevar8x32_ps(_mm256_loadu_ps(t), j.v);
    const __m256 hi = _mm256_permutevar8x32_ps(_mm256_loadu_ps(t + 8), j.v);
    return _mm256_blendv_ps(lo, hi, _mm256_castsi256_ps(_mm256_slli_epi32(j.v, 28)));
}
// An 8-entry double table held in four registers (each pair of entries in
// both halves), picked by in-lane permutes and blends on index bits 1 and 2.
inline VmD4 vlookup8(const double* t, VmL4 j)
{
    const __m256i sel = _mm256_slli_epi64(j.v, 1); // bit 1 picks within a pair
    const __m256d p01 = _mm256_permutevar_pd(_mm256_broadcast_pd(reinterpret_cast<const __m128d*>(t)), sel);
    const __m256d p23 = _mm256_permutevar_pd(_mm256_broadcast_pd(reinterpret_cast<const __m128d*>(t + 2)), sel);
    const __m256d p45 = _mm256_permutevar_pd(_mm256_broadcast_pd(reinterpret_cast<const __m128d*>(t + 4)), sel);
    const __m256d p67 = _mm256_permutevar_pd(_mm256_broadcast_pd(reinterpret_cast<const __m128d*>(t + 6)), sel);
    const __m256d b1 = _mm256_castsi256_pd(_mm256_slli_epi64(j.v, 62));
    const __m256d b2 = _mm256_castsi256_pd(_mm256_slli_epi64(j.v, 61));
    return _mm256_blendv_pd(_mm256_blendv_pd(p01, p23, b1), _mm256_blendv_pd(p45, p67, b1), b2);
}
inline VmF8 vgather(const float* t, VmI8 j)
{
    alignas(32) uint32_t at[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(at), j.v);
    const auto four = [&](int i) {
        __m128 v = _mm_load_ss(t + at[i]);
        v = _mm_insert_ps(v, _mm_load_ss(t + at[i + 1]), 0x10);
        v = _mm_insert_ps(v, _mm_load_ss(t + at[i + 2]), 0x20);
        return _mm_insert_ps(v, _mm_load_ss(t + at[i + 3]), 0x30);
    };
    return _mm256_insertf128_ps(_mm256_castps128_ps256(four(0)), four(4), 1);
}
// Four entries by four scalar loads: on the processors measured a gather of
// four doubles costs more than the index extraction and the loads.
inline VmD4 vgather(const double* t, VmL4 j)
{
    const __m128i lo = _mm256_castsi256_si128(j.v), hi = _mm256_extracti128_si256(j.v, 1);
    const __m128d a = _mm_loadh_pd(_mm_load_sd(t + _mm_cvtsi128_si64(lo)), t + _mm_extract_epi64(lo, 1));
    const __m128d b = _mm_loadh_pd(_mm_load_sd(t + _mm_cvtsi128_si64(hi)), t + _mm_extract_epi64(hi, 1));
    return _mm256_insertf128_pd(_mm256_castpd128_pd256(a), b, 1);
}
template <int N>
inline void vrows(const double* t, VmL4 j, VmD4 (&col)[N])
{
    alignas(32) uint64_t at[4];
    _mm256_store_si256(reinterpret_cast<__m256i*>(at), j.v);
    const double *r0 = t + at[0], *r1 = t + at[1], *r2 = t + at[2], *r3 = t + at[3];
    int k = 0;
    for (; k + 4 <= N; k += 4) {
        const __m256d a = _mm256_loadu_pd(r0 + k), b = _mm256_loadu_pd(r1 + k);
        const __m256d c = _mm256_loadu_pd(r2 + k), d = _mm256_loadu_pd(r3 + k);
        const __m256d ab0 = _mm256_unpacklo_pd(a, b), ab1 = _mm256_unpackhi_pd(a, b);
        const __m256d cd0 = _mm256_unpacklo_pd(c, d), cd1 = _mm256_unpackhi_pd(c, d);
        col[k] = _mm256_permute2f128_pd(ab0, cd0, 0x20);
        col[k + 1] = _mm256_permute2f128_pd(ab1, cd1, 0x20);
        col[k + 2] = _mm256_permute2f128_pd(ab0, cd0, 0x31);
        col[k + 3] = _mm256_permute2f128_pd(ab1, cd1, 0x31);
    }
    for (; k + 2 <= N; k += 2) { // two entries of every row by 16-byte loads
        const __m256d a = _mm256_insertf128_pd(_mm256_castpd128_pd256(_mm_loadu_pd(r0 + k)), _mm_loadu_pd(r2 + k), 1);
        const __m256d b = _mm256_insertf128_pd(_mm256_castpd128_pd256(_mm_loadu_pd(r1 + k)), _mm_loadu_pd(r3 + k), 1);
        col[k] = _mm256_unpacklo_pd(a, b);
        col[k + 1] = _mm256_unpackhi_pd(a, b);
    }
    if (k < N) // the last entry one by one: nothing past the row is read
        col[k] = _mm256_insertf128_pd(_mm256_castpd128_pd256(_mm_loadh_pd(_mm_load_sd(r0 + k), r1 + k)),
                                      _mm_loadh_pd(_mm_load_sd(r2 + k), r3 + k), 1);
}
template <int N>
inline void vrows(const float* t, VmI8 j, VmF8 (&col)[N])
{
    alignas(32) uint32_t at[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(at), j.v);
    int k = 0;
    for (; k + 4 <= N; k += 4) {
        // rows i and i + 4 in the two halves, then a 4 x 4 transpose in each
        const auto row = [&](int a, int b) {
            return _mm256_insertf128_ps(_mm256_castps128_ps256(_mm_loadu_ps(t + at[a] + k)), _mm_loadu_ps(t + at[b] + k), 1);
        };
        const __m256 r04 = row(0, 4), r15 = row(1, 5), r26 = row(2, 6), r37 = row(3, 7);
        const __m256 t0 = _mm256_unpacklo_ps(r04, r15), t1 = _mm256_unpackhi_ps(r04, r15);
        const __m256 t2 = _mm256_unpacklo_ps(r26, r37), t3 = _mm256_unpackhi_ps(r26, r37);
        col[k] = _mm256_shuffle_ps(t0, t2, 0x44);
        col[k + 1] = _mm256_shuffle_ps(t0, t2, 0xEE);
        col[k + 2] = _mm256_shuffle_ps(t1, t3, 0x44);
        col[k + 3] = _mm256_shuffle_ps(t1, t3, 0xEE);
    }
    for (; k + 2 <= N; k += 2) {
        // two entries of every row by 8-byte loads (rows i and i + 4 in the two halves)
        const auto row = [&](int a, int b) {
            const auto two = [&](int r) { // 8 bytes at float alignment
                return _mm_castsi128_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(t + at[r] + k)));
            };
            return _mm256_insertf128_pd(_mm256_castpd128_pd256(two(a)), two(b), 1);
        };
        const __m256 r01 = _mm256_castpd_ps(_mm256_unpacklo_pd(row(0, 4), row(1, 5)));
        const __m256 r23 = _mm256_castpd_ps(_mm256_unpacklo_pd(row(2, 6), row(3, 7)));
        col[k] = _mm256_shuffle_ps(r01, r23, 0x88);
        col[k + 1] = _mm256_shuffle_ps(r01, r23, 0xDD);
    }
    if (k < N)
        col[k] = vgather(t + k, j);
}
template <int N>
inline void vrows(const uint64_t* t, VmL4 j, VmL4 (&col)[N])
{
    VmD4 c[N];
    vrows<N>(reinterpret_cast<const double*>(t), j, c);
    for (int k = 0; k < N; ++k)
        col[k] = _mm256_castpd_si256(c[k].v);
}
template <int N>
inline void vrows(const uint32_t* t, VmI8 j, VmI8 (&col)[N])
{
    VmF8 c[N];
    vrows<N>(reinterpret_cast<const float*>(t), j, c);
    for (int k = 0; k < N; ++k)
        col[k] = _mm256_castps_si256(c[k].v);
}
inline VmI8 vgather(const uint32_t* t, VmI8 j)
{
    return _mm256_castps_si256(vgather(reinterpret_cast<const float*>(t), j).v);
}
inline VmL4 vgather(const uint64_t* t, VmL4 j)
{
    return _mm256_castpd_si256(vgather(reinterpret_cast<const double*>(t), j).v);
}

// ---- several vectors at once ---------------------------------------------------------

// N independent vectors side by side: every operation is applied to each in
// turn, so the instruction stream interleaves N dependency chains and the
// processor overlaps their latencies.
template <class P, int N>
struct VmMulti {
    P v[N];
    VmMulti() = default;
    template <class S, class = std::enable_if_t<std::is_arithmetic_v<S>>>
    VmMulti(S s)
    {
        for (int i = 0; i < N; ++i)
            v[i] = P(s);
    }
};
template <class P, int N>
struct VmBitsOf<VmMulti<P, N>> {
    using type = VmMulti<typename VmBitsOf<P>::type, N>;
};
template <class P>
struct VmIsMulti : std::false_type {};
template <class P, int N>
struct VmIsMulti<VmMulti<P, N>> : std::true_type {};

template <class A>
struct VmMultiSize {
    static constexpr int value = 1;
};
template <class P, int N>
struct VmMultiSize<VmMulti<P, N>> {
    static constexpr int value = N;
};
template <class A>
struct VmMultiAt {
    static const A& get(const A& a, int) { return a; }
};
template <class P, int N>
struct VmMultiAt<VmMulti<P, N>> {
    static const P& get(const VmMulti<P, N>& a, int i) { return a.v[i]; }
};

template <class F, class... A>
inline auto ownVmEach(F f, const A&... a)
{
    constexpr int N = (std::max)({VmMultiSize<A>::value...});
    using R = decltype(f(VmMultiAt<A>::get(a, 0)...));
    VmMulti<R, N> r;
#pragma GCC unroll 16
    for (int i = 0; i < N; ++i)
        r.v[i] = f(VmMultiAt<A>::get(a, i)...);
    return r;
}

template <class A, class B>
inline constexpr bool kVmAnyMulti = VmIsMulti<A>::value || VmIsMulti<B>::value;

template <class A, class B, class = std::enable_if_t<kVmAnyMulti<A, B>>>
inline auto operator+(const A& a, const B& b) { return ownVmEach([](auto x, auto y) { return x + y; }, a, b); }
template <class A, class B, class = std::enable_if_t<kVmAnyMulti<A, B>>>
inline auto operator-(const A& a, const B& b) { return ownVmEach([](auto x, auto y) { return x - y; }, a, b); }
template <class A, class B, class = std::enable_if_t<kVmAnyMulti<A, B>>>
inline auto operator*(const A& a, const B& b) { return ownVmEach([](auto x, auto y) { return x * y; }, a, b); }
template <class A, class B, class = std::enable_if_t<kVmAnyMulti<A, B>>>
inline auto operator/(const A& a, const B& b) { return ownVmEach([](auto x, auto y) { return x / y; }, a, b); }
template <class A, class B, class = std::enable_if_t<kVmAnyMulti<A, B>>>
inline auto operator&(const A& a, const B& b) { return ownVmEach([](auto x, auto y) { return x & y; }, a, b); }
template <class A, class B, class = std::enable_if_t<kVmAnyMulti<A, B>>>
inline auto operator|(const A& a, const B& b) { return ownVmEach([](auto x, auto y) { return x | y; }, a, b); }
template <class A, class B, class = std::enable_if_t<kVmAnyMulti<A, B>>>
inline auto operator^(const A& a, const B& b) { return ownVmEach([](auto x, auto y) { return x ^ y; }, a, b); }
template <class P, int N>
inline auto operator-(const VmMulti<P, N>& a) { return ownVmEach([](auto x) { return -x; }, a); }
template <class P, int N>
inline auto operator~(const VmMulti<P, N>& a) { return ownVmEach([](auto x) { return ~x; }, a); }

template <class A, class B, class C, class = std::enable_if_t<kVmAnyMulti<A, B> || VmIsMulti<C>::value>>
inline auto vfma(const A& a, const B& b, const C& c)
{
    return ownVmEach([](auto x, auto y, auto z) { return vfma(x, y, z); }, a, b, c);
}
template <class M, class A, class B, class = std::enable_if_t<kVmAnyMulti<A, B> || VmIsMulti<M>::value>>
inline auto vsel(const M& m, const A& a, const B& b)
{
    return ownVmEach([](auto x, auto y, auto z) { return vsel(x, y, z); }, m, a, b);
}
#define VM_MULTI_UNARY(name)                                                                                 \
    template <class P, int N>                                                                               \
    inline auto name(const VmMulti<P, N>& a)                                                                \
    {                                                                                                       \
        return ownVmEach([](auto x) { return name(x); }, a);                                                \
    }
VM_MULTI_UNARY(vbits)
VM_MULTI_UNARY(vfloat)
VM_MULTI_UNARY(vdouble)
VM_MULTI_UNARY(vnan)
VM_MULTI_UNARY(vroundint)
VM_MULTI_UNARY(vsqrt)
VM_MULTI_UNARY(vitof)
#undef VM_MULTI_UNARY
#define VM_MULTI_COMPARE(name)                                                                               \
    template <class A, class B, class = std::enable_if_t<kVmAnyMulti<A, B>>>                                \
    inline auto name(const A& a, const B& b)                                                                \
    {                                                                                                       \
        return ownVmEach([](auto x, auto y) { return name(x, y); }, a, b);                                  \
    }
VM_MULTI_COMPARE(vlt)
VM_MULTI_COMPARE(vle)
VM_MULTI_COMPARE(vge)
VM_MULTI_COMPARE(vneq)
VM_MULTI_COMPARE(vgts)
VM_MULTI_COMPARE(veq)
#undef VM_MULTI_COMPARE
template <int S, class P, int N>
inline auto vshl(const VmMulti<P, N>& a) { return ownVmEach([](auto x) { return vshl<S>(x); }, a); }
template <int S, class P, int N>
inline auto vshr(const VmMulti<P, N>& a) { return ownVmEach([](auto x) { return vshr<S>(x); }, a); }
template <int S, class P, int N>
inline auto vsra(const VmMulti<P, N>& a) { return ownVmEach([](auto x) { return vsra<S>(x); }, a); }
template <class T, class P, int N>
inline auto vlookup16(const T* t, const VmMulti<P, N>& j) { return ownVmEach([t](auto x) { return vlookup16(t, x); }, j); }
template <class T, class P, int N>
inline auto vlookup8(const T* t, const VmMulti<P, N>& j) { return ownVmEach([t](auto x) { return vlookup8(t, x); }, j); }
template <class T, class P, int N>
inline auto vgather(const T* t, const VmMulti<P, N>& j) { return ownVmEach([t](auto x) { return vgather(t, x); }, j); }
template <int K, class T, class P, int N, class F>
inline void vrows(const T* t, const VmMulti<P, N>& j, F (&col)[K])
{
#pragma GCC unroll 16
    for (int i = 0; i < N; ++i) {
        std::remove_reference_t<decltype(col[0].v[0])> c[K];
        vrows<K>(t, j.v[i], c);
        for (int k = 0; k < K; ++k)
            col[k].v[i] = c[k];
    }
}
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

// ---- loads and stores of whole vectors --------------------------------------------------

template <class T>
struct VmVecOf;
template <>
struct VmVecOf<float> {
    using type = VmF8;
    static constexpr int width = 8;
    static VmF8 load(const float* p) { return _mm256_loadu_ps(p); }
    static void store(float* p, VmF8 v) { _mm256_storeu_ps(p, v.v); }
    static unsigned laneMask(VmI8 m) { return unsigned(_mm256_movemask_ps(_mm256_castsi256_ps(m.v))); }
};
template <>
struct VmVecOf<double> {
    using type = VmD4;
    static constexpr int width = 4;
    static VmD4 load(const double* p) { return _mm256_loadu_pd(p); }
    static void store(double* p, VmD4 v) { _mm256_storeu_pd(p, v.v); }
    static unsigned laneMask(VmL4 m) { return unsigned(_mm256_movemask_pd(_mm256_castsi256_pd(m.v))); }
};

#endif // __AVX2__

// ---- the lane form ---------------------------------------------------------------------------

// A method that has its special test at hand (an intermediate of the
// method, such as y ln x of a power) returns its result with its mask, all
// ones in a flagged lane, and needs no separate test.
template <class F, class M>
inline VmFlagged<F, M> ownVmFlagged(F value, M flag)
{
    return {value, flag};
}

#if defined(__AVX2__)
// G vectors a step for whole blocks, one for the last block; the method is
// called right in the driver's walk, where the compiler inlines it (inside
// a small wrapper, the frame of VmMulti values keeps it out of line). S
// sources: lane(x) or lane(a, b).
template <class T, int G, int S, class Lane, class Special>
struct VmPackedLanes {
    using V = VmVecOf<T>;
    static constexpr bool kVector = true;
    static constexpr int kWidth = G * V::width, kLastWidth = V::width;
    Lane lane;       // the method: its scalar instance for one element
    Special special; // the special test (mask), or VmNoSpecial

    // C vectors from element i: their results stored, their mask bits.
    template <int C, class U, int D>
    __attribute__((always_inline)) uint64_t step(const VmPtrs<const T, S>& in, const VmPtrs<U, D>& out, int i)
    {
        constexpr int W = V::width;
        VmMulti<typename V::type, C> v[S];
#pragma GCC unroll 16
        for (int s = 0; s < S; ++s)
#pragma GCC unroll 16
            for (int k = 0; k < C; ++k)
                v[s].v[k] = V::load(in.p[s] + i + k * W);
        const auto r = [&]() __attribute__((always_inline)) {
            if constexpr (S == 1)
                return lane(v[0]);
            else
                return lane(v[0], v[1]);
        }();
        uint64_t mask = 0;
        const auto& value = [&]() -> const auto& {
            if constexpr (VmIsFlagged<std::remove_cv_t<decltype(r)>>::value)
                return r.value;
            else
                return r;
        }();
        if constexpr (VmIsFlagged<std::remove_cv_t<decltype(r)>>::value) {
#pragma GCC unroll 16
            for (int k = 0; k < C; ++k)
                mask |= uint64_t(V::laneMask(r.flag.v[k])) << (i + k * W);
        } else if constexpr (!kVmNone<Special>) {
            const auto f = [&]() __attribute__((always_inline)) {
                if constexpr (S == 1)
                    return special(v[0], r);
                else
                    return special(v[0], v[1], r);
            }();
#pragma GCC unroll 16
            for (int k = 0; k < C; ++k)
                mask |= uint64_t(V::laneMask(f.v[k])) << (i + k * W);
        }
#pragma GCC unroll 16
        for (int k = 0; k < C; ++k)
            V::store(out.p[0] + i + k * W, value.v[k]);
        return mask;
    }

    // n elements, a multiple of the vector width: G vectors a step while
    // they fit (not in the last block), then one at a time (the padded last
    // block, and a second path's share of it).
    template <bool Last, class U, int S2, int D, class N>
    __attribute__((always_inline)) uint64_t block(const VmPtrs<const T, S2>& in, const VmPtrs<U, D>& out, N n)
    {
        static_assert(S2 == S && D == 1, "the form's sources, one destination");
        constexpr int W = V::width;
        uint64_t mask = 0;
        int i = 0;
        if constexpr (!Last && G > 1)
            for (; i + G * W <= int(n); i += G * W)
                mask |= step<G>(in, out, i);
        for (; i + W <= int(n); i += W)
            mask |= step<1>(in, out, i);
        return mask;
    }
};
#endif

// The method as a lane form of the driver: G vectors in flight on AVX2
// builds, its scalar instance elsewhere. S sources (1 or 2); special(x..., y)
// returns a mask, or the method returns ownVmFlagged(value, mask) and there
// is no special test.
template <class T, int G, int S = 1, class Lane, class Special = VmNoSpecial>
inline auto ownVmPackedLanes(Lane lane, Special special = {})
{
    static_assert(S == 1 || S == 2, "one or two sources");
#if defined(__AVX2__)
    return VmPackedLanes<T, G, S, Lane, Special>{lane, special};
#else
    // one element: a flagged method's mask becomes the driver's flag word
    const auto flagged = [](auto r) {
        if constexpr (VmIsFlagged<decltype(r)>::value)
            return VmFlagged<T>{r.value, VmFlagWord(r.flag != 0)};
        else
            return r;
    };
    if constexpr (S == 1) {
        const auto one = [lane, flagged](T x) { return flagged(lane(x)); };
        if constexpr (kVmNone<Special>)
            return ownVmLanes(one);
        else
            return ownVmLanes(one, [special](T x, T y) { return special(x, y) != 0; });
    } else {
        const auto one = [lane, flagged](T a, T b) { return flagged(lane(a, b)); };
        if constexpr (kVmNone<Special>)
            return ownVmLanes(one);
        else
            return ownVmLanes(one, [special](T a, T b, T y) { return special(a, b, y) != 0; });
    }
#endif
}
