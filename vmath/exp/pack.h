// Lane methods written once for one element and for a vector of them.
//
// The lane methods of the exponential kernels are templates over the element
// type: float / uint32_t and double / uint64_t for one element, VmF8 / VmI8
// (eight floats and their bit patterns) and VmD4 / VmL4 (four doubles) for
// AVX2 vectors. The helpers below have the same meaning for both, so the
// scalar instance is the portable path and the reference the vector path is
// tested against, bit for bit.
//
// ownVmExpMap1 runs a kernel of one source and one destination: on AVX2
// builds by its own block loop over vectors (blocks of B elements, masked
// chunks for the rest with inactive lanes loaded as 0.75, flagged lanes
// repaired in element order with the frame's warning rule), elsewhere by the
// frame's ownVmMap1 over the scalar instance.
#pragma once

#include "zylbase.h"
#include "vmath/frame/fpbits.h"
#include "vmath/frame/frame.h"

#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

// ---- one element ----------------------------------------------------------------

inline float vfma(float a, float b, float c) { return std::fma(a, b, c); }
// std::fma rounds once, as the AVX2 instruction does; a * b + c with two roundings would break the
// bit-for-bit match between the scalar and the vector path.
inline double vfma(double a, double b, double c) { return std::fma(a, b, c); }
inline uint32_t vbits(float x) { return ownVmBits(x); }
inline uint64_t vbits(double x) { return ownVmBits(x); }
inline float vfloat(uint32_t b) { return ownVmFloat(b); }
inline double vdouble(uint64_t b) { return ownVmDouble(b); }

// Comparison masks: all ones or zero, in the width of the element.
inline uint32_t vlt(float a, float b) { return 0u - uint32_t(a < b); }
// Subtracting the truth value 1 from 0 wraps to all ones, while 0 stays 0. With a NaN operand the
// ordered tests give zero.
inline uint32_t vle(float a, float b) { return 0u - uint32_t(a <= b); }
inline uint32_t vge(float a, float b) { return 0u - uint32_t(a >= b); }
// Unlike the ordered comparisons this one is true when an operand is a NaN, which matches the
// unordered predicate of the vector version.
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
// The signed reading matters for patterns with the top bit set: 0x8000000000000000 counts as the
// lowest value, not the highest. AVX2 itself offers just the signed greater-than.
inline uint64_t vgts(uint64_t a, uint64_t b) { return 0ull - uint64_t(int64_t(a) > int64_t(b)); }
inline uint64_t veq(uint64_t a, uint64_t b) { return 0ull - uint64_t(a == b); }

// Picks a where the mask is set, bit by bit. m has to be all ones or zero per element: the vector
// version looks at top bits of the mask, so a partial mask would give different results on the two
// paths.
inline float vsel(uint32_t m, float a, float b) { return vfloat((m & vbits(a)) | (~m & vbits(b))); }
inline double vsel(uint64_t m, double a, double b) { return vdouble((m & vbits(a)) | (~m & vbits(b))); }
inline uint32_t vsel(uint32_t m, uint32_t a, uint32_t b) { return (m & a) | (~m & b); }
inline uint64_t vsel(uint64_t m, uint64_t a, uint64_t b) { return (m & a) | (~m & b); }

// The shift count is a template argument, which suits the immediate shifts of the vector forms; it
// must be smaller than the element's width, or the scalar shift is undefined.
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
// nearbyint follows the current rounding mode while the vector version fixes
// round-to-nearest-even, so the two agree only while that mode is set; 2.5 gives 2 and 3.5 gives
// 4.
inline double vroundint(double x) { return std::nearbyint(x); }

// For one element the lookups and the gathers are the same plain read. The distinct names matter
// for vectors, where vlookup16 wants indices 0 to 15 and vlookup8 0 to 7.
inline float vlookup16(const float* t, uint32_t j) { return t[j]; }
inline double vlookup8(const double* t, uint64_t j) { return t[j]; }
inline float vgather(const float* t, uint32_t j) { return t[j]; }
inline double vgather(const double* t, uint64_t j) { return t[j]; }
inline uint32_t vgather(const uint32_t* t, uint32_t j) { return t[j]; }
inline uint64_t vgather(const uint64_t* t, uint64_t j) { return t[j]; }

// Maps a floating type to the integer type of its bit patterns. The general template has no
// definition, so an unsupported element type fails to compile.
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
    // The implicit broadcast lets lane methods mix vectors with plain constants, as in a * 0.5f.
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
// Flips the sign bit, as scalar negation does; computing 0 - a would turn +0 into +0 instead of
// -0.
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
// Each 64-bit lane wraps on its own, with no carry into the next, so adding k << 52 to the pattern
// of a normal double multiplies it by 2^k in that lane alone, as long as the exponent stays in
// range.
inline VmL4 operator+(VmL4 a, VmL4 b) { return _mm256_add_epi64(a.v, b.v); }
inline VmL4 operator-(VmL4 a, VmL4 b) { return _mm256_sub_epi64(a.v, b.v); }
inline VmL4 operator&(VmL4 a, VmL4 b) { return _mm256_and_si256(a.v, b.v); }
inline VmL4 operator|(VmL4 a, VmL4 b) { return _mm256_or_si256(a.v, b.v); }
inline VmL4 operator^(VmL4 a, VmL4 b) { return _mm256_xor_si256(a.v, b.v); }
inline VmL4 operator~(VmL4 a) { return _mm256_xor_si256(a.v, _mm256_set1_epi32(-1)); }

inline VmF8 vfma(VmF8 a, VmF8 b, VmF8 c) { return _mm256_fmadd_ps(a.v, b.v, c.v); }
inline VmD4 vfma(VmD4 a, VmD4 b, VmD4 c) { return _mm256_fmadd_pd(a.v, b.v, c.v); }
// The rounding mode is given in the instruction, so the caller's setting has no influence, and no
// inexact exception is raised.
inline VmF8 vroundint(VmF8 x) { return _mm256_round_ps(x.v, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC); }
inline VmD4 vroundint(VmD4 x) { return _mm256_round_pd(x.v, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC); }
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

// blendv takes its second operand where the top bit of a mask lane is set, hence b first and a
// second. The integer forms below decide per byte, which comes to the same for full masks.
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
    // For x = -8 and N = 1, t is 0x7FFFFFFFFFFFFFFC and s is bit 62; the XOR clears that bit and
    // the subtraction then borrows through the top, leaving 0xFFFFFFFFFFFFFFFC, which is -4. For x
    // >= 0 the two steps cancel.
    return _mm256_sub_epi64(_mm256_xor_si256(t, s), s);
}

// A 16-entry table held in two registers, picked by lane permutation.
inline VmF8 vlookup16(const float* t, VmI8 j)
{
    // The permutation uses just the low three index bits, so both halves of the table are looked
    // up with the same j.
    const __m256 lo = _mm256_permutevar8x32_ps(_mm256_loadu_ps(t), j.v);
    const __m256 hi = _mm256_permutevar8x32_ps(_mm256_loadu_ps(t + 8), j.v);
    // Index bit 3 is moved to bit 31, the bit blendv tests: j = 11 reads position 3 in both halves
    // and takes the upper one, t[11].
    return _mm256_blendv_ps(lo, hi, _mm256_castsi256_ps(_mm256_slli_epi32(j.v, 28)));
}
// An 8-entry double table held in four registers (each pair of entries in
// both halves), picked by in-lane permutes and blends on index bits 1 and 2.
inline VmD4 vlookup8(const double* t, VmL4 j)
{
    const __m256i sel = _mm256_slli_epi64(j.v, 1); // bit 1 picks within a pair
    // The in-lane permute cannot reach across the 128-bit halves, so each pair is repeated in
    // both. Its control is bit 1 of a lane, which is why index bit 0 was shifted up by one.
    const __m256d p01 = _mm256_permutevar_pd(_mm256_broadcast_pd(reinterpret_cast<const __m128d*>(t)), sel);
    const __m256d p23 = _mm256_permutevar_pd(_mm256_broadcast_pd(reinterpret_cast<const __m128d*>(t + 2)), sel);
    const __m256d p45 = _mm256_permutevar_pd(_mm256_broadcast_pd(reinterpret_cast<const __m128d*>(t + 4)), sel);
    const __m256d p67 = _mm256_permutevar_pd(_mm256_broadcast_pd(reinterpret_cast<const __m128d*>(t + 6)), sel);
    // Shifts by 62 and 61 bring index bits 1 and 2 to the sign position for the blends. j = 6
    // (binary 110) takes the first of each pair, then t[2] and t[6], then t[6].
    const __m256d b1 = _mm256_castsi256_pd(_mm256_slli_epi64(j.v, 62));
    const __m256d b2 = _mm256_castsi256_pd(_mm256_slli_epi64(j.v, 61));
    return _mm256_blendv_pd(_mm256_blendv_pd(p01, p23, b1), _mm256_blendv_pd(p45, p67, b1), b2);
}
inline VmF8 vgather(const float* t, VmI8 j) { return _mm256_i32gather_ps(t, j.v, 4); }
// Reads t[j] for four independent indices; the last argument is the element size in bytes. No
// bounds are checked, so the caller must have masked or clamped j.
inline VmD4 vgather(const double* t, VmL4 j) { return _mm256_i64gather_pd(t, j.v, 8); }
inline VmI8 vgather(const uint32_t* t, VmI8 j)
{
    return _mm256_i32gather_epi32(reinterpret_cast<const int*>(t), j.v, 4);
}
inline VmL4 vgather(const uint64_t* t, VmL4 j)
{
    return _mm256_i64gather_epi64(reinterpret_cast<const long long*>(t), j.v, 8);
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

// A plain vector or constant counts as size 1, which lets ownVmEach find the size of the pack
// among mixed arguments.
template <class A>
struct VmMultiSize {
    static constexpr int value = 1;
};
template <class P, int N>
struct VmMultiSize<VmMulti<P, N>> {
    static constexpr int value = N;
};
// A plain argument answers every index with itself, so a constant is reused for each vector of the
// pack.
template <class A>
struct VmMultiAt {
    static const A& get(const A& a, int) { return a; }
};
template <class P, int N>
struct VmMultiAt<VmMulti<P, N>> {
    static const P& get(const VmMulti<P, N>& a, int i) { return a.v[i]; }
};

// Applies f to the i-th vectors of its arguments and packs the results. With a pack of 4 and two
// plain constants the sizes are 4, 1 and 1, so N is 4. Packs of different sizes above 1 must not
// be mixed, as the shorter one would be read past its end.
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

// Guards the operator templates below: they are global and would otherwise be candidates for any
// pair of types, the plain vectors included.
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
    // Inside the lambda the arguments are plain vectors or constants, so this call resolves to the
    // overload for one vector and not back to itself.
    return ownVmEach([](auto x, auto y, auto z) { return vfma(x, y, z); }, a, b, c);
}
template <class M, class A, class B, class = std::enable_if_t<kVmAnyMulti<A, B> || VmIsMulti<M>::value>>
inline auto vsel(const M& m, const A& a, const B& b)
{
    return ownVmEach([](auto x, auto y, auto z) { return vsel(x, y, z); }, m, a, b);
}
// Generates the pack overload of a function that already exists for one vector, under the same
// name, so that lane methods are written alike for both.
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
// S comes first because it is written out at the call, as in vshr<49>(d), while P and N are
// deduced.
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
// ---- the block loop over vectors ------------------------------------------------------

template <class T>
struct VmVecOf;
template <>
struct VmVecOf<float> {
    using type = VmF8;
    static constexpr int width = 8;
    // Unaligned load and store, so neither source nor destination needs 32-byte alignment.
    static VmF8 load(const float* p) { return _mm256_loadu_ps(p); }
    static void store(float* p, VmF8 v) { _mm256_storeu_ps(p, v.v); }
    static __m256i activeMask(int n)
    {
        // Lane i is active when n > i: n = 3 gives all ones in lanes 0 to 2 and zero in the rest.
        return _mm256_cmpgt_epi32(_mm256_set1_epi32(n), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    }
    static VmF8 loadMasked(const float* p, __m256i m)
    {
        // maskload does not touch memory in inactive lanes, so the tail can be read without
        // running past the source. It leaves zeros there, which the blend replaces by 0.75.
        return _mm256_blendv_ps(_mm256_set1_ps(0.75f), _mm256_maskload_ps(p, m), _mm256_castsi256_ps(m));
    }
    static unsigned laneMask(VmI8 m) { return unsigned(_mm256_movemask_ps(_mm256_castsi256_ps(m.v))); }
};
template <>
struct VmVecOf<double> {
    using type = VmD4;
    static constexpr int width = 4;
    static VmD4 load(const double* p) { return _mm256_loadu_pd(p); }
    static void store(double* p, VmD4 v) { _mm256_storeu_pd(p, v.v); }
    static __m256i activeMask(int n)
    {
        return _mm256_cmpgt_epi64(_mm256_set1_epi64x(n), _mm256_setr_epi64x(0, 1, 2, 3));
    }
    static VmD4 loadMasked(const double* p, __m256i m)
    {
        return _mm256_blendv_pd(_mm256_set1_pd(0.75), _mm256_maskload_pd(p, m), _mm256_castsi256_pd(m));
    }
    static unsigned laneMask(VmL4 m) { return unsigned(_mm256_movemask_pd(_mm256_castsi256_pd(m.v))); }
};

// Repairs the flagged lanes (the bits of `mask`, lowest first) of the
// elements from dst + base on, whose sources are at xs and vector results at
// ys: a warning stores the element, calls the hook, reads it back and
// becomes the kernel's status.
template <VmCalloutFn* Callout, class T, class Repair>
inline void ownVmExpRepair(const T* src, T* dst, int64_t base, const T* xs, T* ys, uint64_t mask,
                           const int32_t* word, Repair& repair, StatusCode& status)
{
    while (mask) {
        // mask is not zero here, as the count of trailing zeros requires. For mask 1010 (binary) j
        // is 1, and the next step clears that bit and leaves 1000.
        const int j = __builtin_ctzll(mask);
        mask &= mask - 1;
        const StatusCode w = repair(xs + j, ys + j);
        if (w != StatusOk) {
            // The hook gets pointers to the whole vectors, so the result has to be in dst before
            // the call. The hook may change the element there; reading it back keeps that change
            // from being overwritten when ys is copied to dst later.
            dst[base + j] = ys[j];
            Callout(w, int32_t(base + j), src, src, dst, dst, word);
            ys[j] = dst[base + j];
            // A later warning replaces an earlier one, so the status is that of the last element
            // that warned.
            status = w;
        }
    }
}

// Blocks of B elements, computed G vectors at a time (the vectors of a group
// interleaved); the rest in masked vectors.
template <int B, int G = 1, VmCalloutFn* Callout = &ownVmErrorCallout, class T, class Lane, class Special,
          class Repair>
StatusCode ownVmExpBlocks1(const T* src, T* dst, int64_t len, const int32_t* word, Lane lane, Special special,
                           Repair repair)
{
    using V = VmVecOf<T>;
    using P = typename V::type;
    constexpr int W = V::width;
    constexpr int K = B / W;
    // The 64-lane limit comes from the flag mask, which has one bit per lane in a uint64_t. With B
    // = 32 doubles, W is 4 and K is 8 vectors.
    static_assert(K * W == B && B <= 64 && K % G == 0, "a block is whole groups of vectors, at most 64 lanes");
    StatusCode status = StatusOk;
    // Results go straight to the destination; in place they go through a
    // block buffer, so that the sources stay for the repairs.
    const bool inPlace = static_cast<const void*>(src) == static_cast<const void*>(dst);
    alignas(64) T res[B];
    // Rounds len down to whole blocks, which takes B to be a power of two: len = 103 with B = 32
    // gives 96, and the masked loop does the remaining 7.
    const int64_t full = len & ~int64_t(B - 1);
    for (int64_t base = 0; base < full; base += B) {
        T* out = inPlace ? res : dst + base;
        uint64_t mask = 0;
        for (int g = 0; g < K; g += G) {
            VmMulti<P, G> x;
#pragma GCC unroll 16
            for (int i = 0; i < G; ++i)
                x.v[i] = V::load(src + base + (g + i) * W);
            const auto y = lane(x);
            const auto f = special(x, y);
#pragma GCC unroll 16
            for (int i = 0; i < G; ++i) {
                V::store(out + (g + i) * W, y.v[i]);
                // Places the vector's lane bits at its position in the block: lane 2 of the fourth
                // double vector becomes bit 3 * 4 + 2 = 14.
                mask |= uint64_t(V::laneMask(f.v[i])) << ((g + i) * W);
            }
        }
        // Repairs wait until the whole block has been stored, and they read the sources, which is
        // why an in-place block stays in res until after them.
        if (mask != 0)
            ownVmExpRepair<Callout>(src, dst, base, src + base, out, mask, word, repair, status);
        if (inPlace)
            std::memcpy(dst + base, res, sizeof(res));
    }
    for (int64_t base = full; base < len; base += W) {
        const int n = int(len - base < W ? len - base : W);
        const __m256i active = V::activeMask(n);
        VmMulti<P, 1> x;
        x.v[0] = V::loadMasked(src + base, active);
        const auto y = lane(x);
        const uint64_t mask = V::laneMask(special(x, y).v[0]) & ((1u << n) - 1u);
        alignas(64) T ys[W];
        V::store(ys, y.v[0]);
        if (mask != 0)
            ownVmExpRepair<Callout>(src, dst, base, src + base, ys, mask, word, repair, status);
        // ys buffers the chunk until the repairs have read the source, and copying n elements
        // leaves memory past the end of dst untouched.
        std::memcpy(dst + base, ys, sizeof(T) * size_t(n));
    }
    return status;
}

#endif // __AVX2__

// Special tests return a mask; the frame's loop wants a truth value.
template <class M>
inline bool ownVmExpAny(M m)
{
    return m != 0;
}

template <int B, int G = 1, class T, class Lane, class Special, class Repair>
StatusCode ownVmExpMap1(const T* src, T* dst, int32_t len, const int32_t* word, Lane lane, Special special,
                        Repair repair)
{
    // A non-zero status from the argument check ends the call before the environment is changed or
    // anything is written.
    if (const StatusCode s = ownVmCheck(len, src, dst))
        return s;
    // Lives until the return, so the loop, the repairs and the hook calls run inside it.
    VmEnvGuard<> env;
#if defined(__AVX2__)
    return ownVmExpBlocks1<B, G>(src, dst, len, word, lane, special, repair);
#else
    // G has no meaning for single elements and is not used here. The lambdas fix the argument type
    // to T and turn the mask of the special test into a bool.
    return ownVmBlocks1<B>(
        src, dst, len, word, [&](T x) { return lane(x); },
        [&](T x, T y) { return ownVmExpAny(special(x, y)); }, repair);
#endif
}

// Kernels without special lanes.
template <int B, int G = 1, class T, class Lane>
StatusCode ownVmExpMap1Plain(const T* src, T* dst, int32_t len, Lane lane)
{
    // The special test yields a zero mask of the matching integer type, 0u being broadcast for a
    // pack, so no lane is flagged and the repair merely fills the parameter.
    return ownVmExpMap1<B, G>(
        src, dst, len, nullptr, lane, [](auto x, auto) { return decltype(vbits(x))(0u); },
        [](const T*, T*) { return StatusOk; });
}
