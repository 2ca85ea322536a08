// Row kernels of the image conversions, written once over source and
// destination types: exact widening and saturating narrowing as plain loops,
// and the vector pieces the float/integer kernels are built from (loads of
// eight elements as int32, float or double lanes, stores of eight or sixteen
// int32 lanes to an integer type with saturation, and the block driver whose
// last block runs through buffers).
#pragma once

#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

// ---- plain conversions --------------------------------------------------------

// x in D: exact where D holds it, otherwise clamped to D's range (only on
// the sides where S exceeds it, in S, so that the loop vectorises to one
// minimum or maximum and a pack). Integer to float conversions round in the
// caller's rounding mode.
template <class S, class D>
inline D ownSat(S x)
{
    if constexpr (std::is_floating_point_v<D>) {
        return static_cast<D>(x);
    } else {
        using LS = std::numeric_limits<S>;
        using LD = std::numeric_limits<D>;
        constexpr bool clampLo = int64_t(LS::min()) < int64_t(LD::min());
        constexpr bool clampHi = uint64_t(LS::max()) > uint64_t(LD::max());
        S y = x;
        if constexpr (clampLo)
            y = std::max(y, static_cast<S>(LD::min()));
        if constexpr (clampHi)
            y = std::min(y, static_cast<S>(LD::max()));
        return static_cast<D>(y);
    }
}

template <class S, class D>
void ownConvertPlain(const S* __restrict s, D* __restrict d, int64_t n)
{
    for (int64_t i = 0; i < n; ++i)
        d[i] = ownSat<S, D>(s[i]);
}

// ---- the block driver -------------------------------------------------------------

// step(s + i, d + i) for every block of N elements; the last 1 to N - 1
// elements through zero-padded buffers, so that every element goes through
// the same instructions and nothing outside the row is read or written. A
// step reads all its sources before it stores, so a destination that is its
// source (of the same element size) is converted in place.
template <int N, class S, class D, class Step>
inline void ownByBlocks(const S* s, D* d, int64_t n, const Step& stepIn)
{
    // A copy the stores cannot alias, so its constants stay in registers.
    const Step step = stepIn;
    int64_t i = 0;
    for (; i + 2 * N <= n; i += 2 * N) {
        step(s + i, d + i);
        step(s + i + N, d + i + N);
    }
    for (; i + N <= n; i += N)
        step(s + i, d + i);
    if (i < n) {
        alignas(32) S bs[N] = {};
        alignas(32) D bd[N];
        std::memcpy(bs, s + i, size_t(n - i) * sizeof(S));
        step(bs, bd);
        std::memcpy(d + i, bd, size_t(n - i) * sizeof(D));
    }
}

#if defined(__AVX2__)

// ---- loads of eight elements ----------------------------------------------------

// Eight integers as int32 lanes (zero or sign extended).
template <class S>
inline __m256i ownLoad8i(const S* s)
{
    if constexpr (std::is_same_v<S, uint8_t>)
        return _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(s)));
    else if constexpr (std::is_same_v<S, int8_t>)
        return _mm256_cvtepi8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(s)));
    else if constexpr (std::is_same_v<S, uint16_t>)
        return _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s)));
    else if constexpr (std::is_same_v<S, int16_t>)
        return _mm256_cvtepi16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s)));
    else
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s));
}

// Eight elements as floats: integers converted (32-bit ones rounded in the
// current mode), doubles rounded in the current mode.
template <class S>
inline __m256 ownLoad8f(const S* s)
{
    if constexpr (std::is_same_v<S, float>) {
        return _mm256_loadu_ps(s);
    } else if constexpr (std::is_same_v<S, double>) {
        const __m128 a = _mm256_cvtpd_ps(_mm256_loadu_pd(s)), b = _mm256_cvtpd_ps(_mm256_loadu_pd(s + 4));
        return _mm256_insertf128_ps(_mm256_castps128_ps256(a), b, 1);
    } else {
        return _mm256_cvtepi32_ps(ownLoad8i(s));
    }
}

// Thirty-two floats split by position modulo 4: out[t] holds p[4i + t] for
// i in the lane order 0, 2, 4, 6, 1, 3, 5, 7 (a 4x4 transpose inside each
// 128-bit lane); _mm256_permutevar8x32_ps(x, 0, 4, 1, 5, 2, 6, 3, 7) puts a
// vector formed lane by lane from them back in order.
inline void ownSplit4x8f(const float* p, __m256 out[4])
{
    const __m256 v0 = _mm256_loadu_ps(p), v1 = _mm256_loadu_ps(p + 8);
    const __m256 v2 = _mm256_loadu_ps(p + 16), v3 = _mm256_loadu_ps(p + 24);
    const __m256 t0 = _mm256_unpacklo_ps(v0, v1), t1 = _mm256_unpackhi_ps(v0, v1);
    const __m256 t2 = _mm256_unpacklo_ps(v2, v3), t3 = _mm256_unpackhi_ps(v2, v3);
    out[0] = _mm256_shuffle_ps(t0, t2, 0x44);
    out[1] = _mm256_shuffle_ps(t0, t2, 0xEE);
    out[2] = _mm256_shuffle_ps(t1, t3, 0x44);
    out[3] = _mm256_shuffle_ps(t1, t3, 0xEE);
}

// Eight elements as two vectors of four doubles, exactly.
template <class S>
inline void ownLoad8d(const S* s, __m256d& a, __m256d& b)
{
    if constexpr (std::is_same_v<S, double>) {
        a = _mm256_loadu_pd(s);
        b = _mm256_loadu_pd(s + 4);
    } else if constexpr (std::is_same_v<S, float>) {
        a = _mm256_cvtps_pd(_mm_loadu_ps(s));
        b = _mm256_cvtps_pd(_mm_loadu_ps(s + 4));
    } else {
        const __m256i x = ownLoad8i(s);
        a = _mm256_cvtepi32_pd(_mm256_castsi256_si128(x));
        b = _mm256_cvtepi32_pd(_mm256_extracti128_si256(x, 1));
    }
}

// ---- stores of int32 lanes with saturation -------------------------------------

// Eight int32 lanes to D, saturated to its range.
template <class D>
inline void ownStore8i(D* d, __m256i w)
{
    const __m128i lo = _mm256_castsi256_si128(w), hi = _mm256_extracti128_si256(w, 1);
    if constexpr (std::is_same_v<D, int8_t>) {
        const __m128i p = _mm_packs_epi32(lo, hi);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(d), _mm_packs_epi16(p, p));
    } else if constexpr (std::is_same_v<D, uint8_t>) {
        const __m128i p = _mm_packs_epi32(lo, hi);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(d), _mm_packus_epi16(p, p));
    } else if constexpr (std::is_same_v<D, int16_t>) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_packs_epi32(lo, hi));
    } else if constexpr (std::is_same_v<D, uint16_t>) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_packus_epi32(lo, hi));
    } else {
        static_assert(sizeof(D) == 4);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), w);
    }
}

// Sixteen lanes (a, then b) to D, saturated, in one store where D is narrow.
template <class D>
inline void ownStore16i(D* d, __m256i a, __m256i b)
{
    if constexpr (sizeof(D) <= 2) {
        // The packs work within 128-bit halves: a0-3 b0-3 | a4-7 b4-7.
        const __m256i p = std::is_same_v<D, uint16_t> ? _mm256_packus_epi32(a, b) : _mm256_packs_epi32(a, b);
        const __m256i q = _mm256_permute4x64_epi64(p, 0xD8);
        if constexpr (sizeof(D) == 2) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), q);
        } else {
            const __m128i lo = _mm256_castsi256_si128(q), hi = _mm256_extracti128_si256(q, 1);
            const __m128i r = std::is_same_v<D, uint8_t> ? _mm_packus_epi16(lo, hi) : _mm_packs_epi16(lo, hi);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d), r);
        }
    } else {
        ownStore8i(d, a);
        ownStore8i(d + 8, b);
    }
}

// Thirty-two lanes (a, b, c, e in order) to D, saturated: for bytes one
// 32-byte store (two packs to 16 bits, one to 8, one lane reordering).
template <class D>
inline void ownStore32i(D* d, __m256i a, __m256i b, __m256i c, __m256i e)
{
    if constexpr (sizeof(D) == 1) {
        // Within 128-bit halves: a0-3 b0-3 c0-3 e0-3 | a4-7 b4-7 c4-7 e4-7.
        const __m256i p = _mm256_packs_epi32(a, b), q = _mm256_packs_epi32(c, e);
        const __m256i r = std::is_same_v<D, uint8_t> ? _mm256_packus_epi16(p, q) : _mm256_packs_epi16(p, q);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d),
                            _mm256_permutevar8x32_epi32(r, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7)));
    } else {
        ownStore16i(d, a, b);
        ownStore16i(d + 16, c, e);
    }
}

// ---- float to integer with a rounding of its own -----------------------------------

// How a float becomes an integer: toward zero; to nearest with ties to even
// by the rounding instruction, or by the conversion itself when the
// register rounds to nearest; ties away from zero as t + trunc(2 (v - t))
// with t = trunc(v), every step exact.
enum class Rounding { Zero, Near, NearCsr, Away };

template <Rounding R>
inline __m256i ownToInt(__m256 v)
{
    if constexpr (R == Rounding::Zero) {
        return _mm256_cvttps_epi32(v);
    } else if constexpr (R == Rounding::NearCsr) {
        return _mm256_cvtps_epi32(v);
    } else if constexpr (R == Rounding::Near) {
        return _mm256_cvttps_epi32(_mm256_round_ps(v, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC));
    } else {
        const __m256 t = _mm256_round_ps(v, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
        const __m256 f = _mm256_sub_ps(v, t);
        return _mm256_cvttps_epi32(
            _mm256_add_ps(t, _mm256_round_ps(_mm256_add_ps(f, f), _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC)));
    }
}

#endif // __AVX2__

// Scalar twins of the roundings above (portable builds).
template <class F>
inline F ownRoundScalar(F v, int kind) // 0 toward zero, 1 nearest even, 2 ties away
{
    if (kind == 0)
        return std::trunc(v);
    if (kind == 1)
        return sizeof(F) == 4 ? F(__builtin_roundevenf(float(v))) : F(__builtin_roundeven(double(v)));
    return std::round(v);
}
