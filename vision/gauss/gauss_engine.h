// The Gaussian engine: every needed source row filtered once along the row
// into a ring of float rows, each destination row one pass down the ring.
// Both passes fold the symmetric kernel (the two samples of a pair added,
// exactly for integer sources, before the multiply); the terms go from the
// outermost pair inward, the first a plain product, the others fused, the
// centre last. Included only by the per-type files.
#pragma once

#include "vision/gauss/edges.h"
#include "vision/gauss/gauss.h"

#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

namespace {

#if defined(__AVX2__) && defined(__FMA__)
template <class T>
[[gnu::always_inline]] inline __m256 owncvPair8(const T* a, const T* b)
{
    if constexpr (std::is_same_v<T, float>)
        return _mm256_add_ps(_mm256_loadu_ps(a), _mm256_loadu_ps(b));
    else
        return _mm256_cvtepi32_ps(_mm256_add_epi32(owncvLoad8i(a), owncvLoad8i(b)));
}
template <class T>
[[gnu::always_inline]] inline __m256 owncvCentre8(const T* a)
{
    if constexpr (std::is_same_v<T, float>)
        return _mm256_loadu_ps(a);
    else
        return _mm256_cvtepi32_ps(owncvLoad8i(a));
}
// Four vectors of sums (32 consecutive elements), the packs made across
// whole 256-bit registers and put back in element order.
// Lanes: the sums come in the row pass's lane order (vector k, lane i holds
// element 4i + k of the 32), which the packs turn into 4x4 byte blocks of
// each 128-bit half; one in-lane byte shuffle transposes them.
// Bounded (bytes): every sum is known to lie in 0 .. 32767, where the packs
// alone saturate as the clamp does, so the minimum is left out.
template <class D, bool Lanes = false, bool Bounded = false>
[[gnu::always_inline]] inline void owncvStore32(D* d, const __m256 (&v)[4])
{
    if constexpr (std::is_same_v<D, float>) {
        for (int i = 0; i < 4; ++i)
            owncvStore8(d + 8 * i, v[i]);
    } else if constexpr (std::is_same_v<D, uint8_t>) {
        // The same bytes as rounding, clamping to 0 .. 255 and truncating:
        // the conversion rounds in the current mode, the two unsigned packs
        // saturate at 0 and 255, and what it cannot represent (a NaN, a sum
        // below -2^31) becomes the most negative integer, packed to 0 as
        // the clamp does. The minimum with 255 first keeps the large sums
        // (+inf included) at 255 and, with 255 as its first operand, lets a
        // NaN through to the conversion.
        __m256i q[4];
        for (int i = 0; i < 4; ++i)
            q[i] = _mm256_cvtps_epi32(Bounded ? v[i] : _mm256_min_ps(_mm256_set1_ps(255.0f), v[i]));
        const __m256i a = _mm256_packus_epi32(q[0], q[1]), b = _mm256_packus_epi32(q[2], q[3]);
        const __m256i c = _mm256_packus_epi16(a, b);
        if constexpr (Lanes) {
            const __m256i t = _mm256_setr_epi8(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15, 0, 4, 8, 12, 1, 5,
                                               9, 13, 2, 6, 10, 14, 3, 7, 11, 15);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), _mm256_shuffle_epi8(c, t));
        } else {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d),
                                _mm256_permutevar8x32_epi32(c, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7)));
        }
    } else {
        constexpr float lo = std::is_same_v<D, int16_t> ? -32768.0f : 0.0f;
        constexpr float hi = std::is_same_v<D, int16_t> ? 32767.0f : 65535.0f;
        __m256i q[4];
        for (int i = 0; i < 4; ++i) {
            __m256 r = _mm256_round_ps(v[i], _MM_FROUND_CUR_DIRECTION);
            r = _mm256_min_ps(_mm256_max_ps(r, _mm256_set1_ps(lo)), _mm256_set1_ps(hi));
            q[i] = _mm256_cvttps_epi32(r);
        }
        for (int i = 0; i < 4; i += 2) {
            const __m256i a = std::is_same_v<D, uint16_t> ? _mm256_packus_epi32(q[i], q[i + 1])
                                                          : _mm256_packs_epi32(q[i], q[i + 1]);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + 8 * i), _mm256_permute4x64_epi64(a, 0xD8));
        }
    }
}

// The byte row pass in lane order: of 32 bytes c[0 .. 31], vector k holds
// c[4i + k] in its lane i, each tap taken from one 32-byte load by a mask,
// a shift or an in-lane shuffle instead of a widening per tap and vector.
// Byte B of every 32-bit lane of the 32 bytes at p, zero-extended.
template <int B>
[[gnu::always_inline]] inline __m256i owncvByteLane(const uint8_t* p)
{
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    if constexpr (B == 0)
        return _mm256_and_si256(v, _mm256_set1_epi32(0xFF));
    else if constexpr (B == 3)
        return _mm256_srli_epi32(v, 24);
    else
    {
        constexpr int32_t m = int32_t(0x80808000u | B);
        return _mm256_shuffle_epi8(v, _mm256_setr_epi32(m, m + 4, m + 8, m + 12, m, m + 4, m + 8, m + 12));
    }
}
// c[4i + O] in lane i, from a load that stays within c[-R .. 31 + R].
template <int O, int R>
[[gnu::always_inline]] inline __m256i owncvTapLane(const uint8_t* c)
{
    constexpr int f = O >= 0 ? O / 4 * 4 : -((3 - O) / 4 * 4);
    constexpr int p = f < -R ? -R : f > R ? R : f;
    static_assert(O - p >= 0 && O - p <= 3);
    return owncvByteLane<O - p>(c + p);
}
template <int Ch, int H, int K, int D>
[[gnu::always_inline]] inline __m256 owncvPairLane(const uint8_t* c)
{
    return _mm256_cvtepi32_ps(
        _mm256_add_epi32(owncvTapLane<K - D * Ch, H * Ch>(c), owncvTapLane<K + D * Ch, H * Ch>(c)));
}
// The outer pairs of a block for all four vectors k, each lane as the
// float 2^23 + c[4i + k - D] + c[4i + k + D] (exact: the sum is below
// 2^23); the loads stay within c[-D .. 31 + D]. The 16-bit halves of the
// lanes add bytes 0 and 2 (k = 0, 2) and bytes 1 and 3 (k = 1, 3) at once.
template <int D>
[[gnu::always_inline]] inline void owncvBiasedPairs(const uint8_t* c, __m256 (&q)[4])
{
    const __m256i l = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(c - D));
    const __m256i r = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(c + D));
    const __m256i even = _mm256_set1_epi32(0x00FF00FF);
    const __m256i odd = _mm256_setr_epi8(1, -1, 3, -1, 5, -1, 7, -1, 9, -1, 11, -1, 13, -1, 15, -1, 1, -1, 3, -1, 5,
                                         -1, 7, -1, 9, -1, 11, -1, 13, -1, 15, -1);
    const __m256i lo = _mm256_add_epi16(_mm256_and_si256(l, even), _mm256_and_si256(r, even));
    const __m256i hi = _mm256_add_epi16(_mm256_shuffle_epi8(l, odd), _mm256_shuffle_epi8(r, odd));
    const __m256i bias = _mm256_set1_epi32(0x4B000000);
    q[0] = _mm256_castsi256_ps(_mm256_blend_epi16(lo, bias, 0xAA));
    q[1] = _mm256_castsi256_ps(_mm256_blend_epi16(hi, bias, 0xAA));
    q[2] = _mm256_castsi256_ps(_mm256_or_si256(_mm256_srli_epi32(lo, 16), bias));
    q[3] = _mm256_castsi256_ps(_mm256_or_si256(_mm256_srli_epi32(hi, 16), bias));
}
// The first term w[0] * p of a vector from its biased pair b = 2^23 + p:
// one fused step computes w[0] * b - w[0] * 2^23 = w[0] * p exactly and
// rounds it once, the bits of the plain product (w[0] finite; a zero may
// differ only in its sign, which no later step can turn into a different
// byte).
[[gnu::always_inline]] inline __m256 owncvFirstTerm(const float* w, __m256 b)
{
    return _mm256_fmadd_ps(_mm256_set1_ps(w[0]), b, _mm256_set1_ps(-(w[0] * 8388608.0f)));
}
// Vector k of a block: the same terms in the same order as the other steps;
// first: the outer pair's term when already formed.
template <int Ch, int H, int K, int... J>
[[gnu::always_inline]] inline __m256 owncvLaneSum(const uint8_t* c, const float* w, std::integer_sequence<int, J...>,
                                                  const __m256* first = nullptr)
{
    __m256 acc = first ? *first : _mm256_mul_ps(_mm256_set1_ps(w[0]), owncvPairLane<Ch, H, K, H>(c));
    ((acc = _mm256_fmadd_ps(_mm256_set1_ps(w[J + 1]), owncvPairLane<Ch, H, K, H - J - 1>(c), acc)), ...);
    return _mm256_fmadd_ps(_mm256_set1_ps(w[H]), _mm256_cvtepi32_ps(owncvTapLane<K, H * Ch>(c)), acc);
}
// One channel: each element of c[-H .. 35 + H] converted once, F[o + H]
// holding c[4i + o]; a pair's float sum is then the exact integer sum the
// other steps convert.
template <int H, int... I>
[[gnu::always_inline]] inline void owncvLaneFloats(const uint8_t* c, __m256 (&F)[4 + 2 * H],
                                                   std::integer_sequence<int, I...>)
{
    ((F[I] = _mm256_cvtepi32_ps(owncvTapLane<I - H, H>(c))), ...);
}
// Mid: the one-channel any-size rule (9 taps and more), the middle terms
// summed on their own before they join the outer pair.
template <int H, int K, bool Mid>
[[gnu::always_inline]] inline __m256 owncvLaneSum1(const __m256 (&F)[4 + 2 * H], const float* w,
                                                   const __m256* first = nullptr)
{
    __m256 acc = first ? *first : _mm256_mul_ps(_mm256_set1_ps(w[0]), _mm256_add_ps(F[K], F[K + 2 * H]));
    if constexpr (Mid) {
        static_assert(H >= 3);
        __m256 mid = _mm256_mul_ps(_mm256_set1_ps(w[1]), _mm256_add_ps(F[K + 1], F[K + 2 * H - 1]));
#pragma GCC unroll 16
        for (int k = 2; k < H; ++k)
            mid = _mm256_fmadd_ps(_mm256_set1_ps(w[k]), _mm256_add_ps(F[K + k], F[K + 2 * H - k]), mid);
        acc = _mm256_add_ps(acc, mid);
    } else {
#pragma GCC unroll 16
        for (int k = 1; k < H; ++k)
            acc = _mm256_fmadd_ps(_mm256_set1_ps(w[k]), _mm256_add_ps(F[K + k], F[K + 2 * H - k]), acc);
    }
    return _mm256_fmadd_ps(_mm256_set1_ps(w[H]), F[K + H], acc);
}
// The row pass of one block of 32 bytes at c, in lane order.
// One channel with 9 taps or more (H > 3): the any-size rule.
// Biased (w[0] finite): the outer pairs' terms from owncvBiasedPairs, the
// same bits with one conversion and one multiply fewer a vector.
template <int Ch, int H, bool Biased = false>
[[gnu::always_inline]] inline void owncvRowBlock(const uint8_t* c, const float* w, __m256 (&o)[4])
{
    constexpr auto J = std::make_integer_sequence<int, H - 1>{};
    __m256 f[4];
    if constexpr (Biased) {
        owncvBiasedPairs<H * Ch>(c, f);
        for (int k = 0; k < 4; ++k)
            f[k] = owncvFirstTerm(w, f[k]);
    }
    const __m256* first = Biased ? f : nullptr;
    if constexpr (Ch == 1) {
        constexpr bool Mid = H > 3;
        __m256 F[4 + 2 * H];
        owncvLaneFloats<H>(c, F, std::make_integer_sequence<int, 4 + 2 * H>{});
        o[0] = owncvLaneSum1<H, 0, Mid>(F, w, first);
        o[1] = owncvLaneSum1<H, 1, Mid>(F, w, first ? first + 1 : nullptr);
        o[2] = owncvLaneSum1<H, 2, Mid>(F, w, first ? first + 2 : nullptr);
        o[3] = owncvLaneSum1<H, 3, Mid>(F, w, first ? first + 3 : nullptr);
    } else {
        o[0] = owncvLaneSum<Ch, H, 0>(c, w, J, first);
        o[1] = owncvLaneSum<Ch, H, 1>(c, w, J, first ? first + 1 : nullptr);
        o[2] = owncvLaneSum<Ch, H, 2>(c, w, J, first ? first + 2 : nullptr);
        o[3] = owncvLaneSum<Ch, H, 3>(c, w, J, first ? first + 3 : nullptr);
    }
}
#endif

// Where element e of a ring row of n elements lies under the lane order:
// full blocks of 32 transposed, the tail as it is.
inline int64_t owncvLanePos(int64_t e, int64_t n)
{
    if (e >= n / 32 * 32)
        return e;
    const int64_t r = e & 31;
    return (e - r) + 8 * (r & 3) + (r >> 2);
}

constexpr int64_t kGaussBlock = 64;

template <class T, int Ch>
[[gnu::always_inline]] inline float owncvGaussPair(const T* c, int64_t d)
{
    if constexpr (std::is_same_v<T, float>)
        return c[-d * Ch] + c[d * Ch];
    else
        return float(int32_t(c[-d * Ch]) + int32_t(c[d * Ch]));
}

// Row kernel: count pixels from s (h pixels readable on both sides). HF > 0
// fixes h; Mid: the one-channel any-size rule, whose middle terms are summed
// on their own (in increasing order) before they join the outer pair.
// Lanes (bytes, HF > 0): whole blocks of 32 elements in lane order.
template <class T, int Ch, int HF, bool Mid, bool Lanes = false>
void owncvGaussRow(const T* __restrict s, float* __restrict d, int64_t count, const float* __restrict w, int h)
{
    if constexpr (HF > 0)
        h = HF;
    const int64_t n = count * Ch;
    int64_t start = 0;
#if defined(__AVX2__) && defined(__FMA__)
    if constexpr (Lanes) {
        static_assert(std::is_same_v<T, uint8_t> && HF > 0);
        for (; start + 32 <= n; start += 32) {
            __m256 o[4];
            owncvRowBlock<Ch, HF>(s + start, w, o);
            for (int k = 0; k < 4; ++k)
                _mm256_storeu_ps(d + start + 8 * k, o[k]);
        }
    }
    {
        // Two vectors a step, each element's terms in the same order as below.
        for (; start + 16 <= n; start += 16) {
            __m256 acc[2];
            for (int v = 0; v < 2; ++v) {
                const T* c = s + start + 8 * v;
                acc[v] = _mm256_mul_ps(_mm256_set1_ps(w[0]), owncvPair8(c - h * Ch, c + h * Ch));
            }
            if (Mid && h >= 3) {
                __m256 mid[2];
                for (int v = 0; v < 2; ++v) {
                    const T* c = s + start + 8 * v;
                    mid[v] = _mm256_mul_ps(_mm256_set1_ps(w[1]), owncvPair8(c - (h - 1) * Ch, c + (h - 1) * Ch));
                }
                for (int k = 2; k < h; ++k)
                    for (int v = 0; v < 2; ++v) {
                        const T* c = s + start + 8 * v;
                        mid[v] = _mm256_fmadd_ps(_mm256_set1_ps(w[k]), owncvPair8(c - (h - k) * Ch, c + (h - k) * Ch),
                                                 mid[v]);
                    }
                for (int v = 0; v < 2; ++v)
                    acc[v] = _mm256_add_ps(acc[v], mid[v]);
            } else {
#pragma GCC unroll 4
                for (int k = 1; k < h; ++k)
                    for (int v = 0; v < 2; ++v) {
                        const T* c = s + start + 8 * v;
                        acc[v] = _mm256_fmadd_ps(_mm256_set1_ps(w[k]), owncvPair8(c - (h - k) * Ch, c + (h - k) * Ch),
                                                 acc[v]);
                    }
            }
            for (int v = 0; v < 2; ++v)
                _mm256_storeu_ps(d + start + 8 * v,
                                 _mm256_fmadd_ps(_mm256_set1_ps(w[h]), owncvCentre8(s + start + 8 * v), acc[v]));
        }
    }
#endif
    for (int64_t e0 = start; e0 < n; e0 += kGaussBlock) {
        const int64_t m = std::min(kGaussBlock, n - e0);
        const T* c = s + e0;
        float acc[kGaussBlock];
        for (int64_t j = 0; j < m; ++j)
            acc[j] = w[0] * owncvGaussPair<T, Ch>(c + j, h);
        if (Mid && h >= 3) {
            float mid[kGaussBlock];
            for (int64_t j = 0; j < m; ++j)
                mid[j] = w[1] * owncvGaussPair<T, Ch>(c + j, h - 1);
            for (int k = 2; k < h; ++k)
                for (int64_t j = 0; j < m; ++j)
                    mid[j] = std::fma(w[k], owncvGaussPair<T, Ch>(c + j, h - k), mid[j]);
            for (int64_t j = 0; j < m; ++j)
                acc[j] += mid[j];
        } else {
            for (int k = 1; k < h; ++k)
                for (int64_t j = 0; j < m; ++j)
                    acc[j] = std::fma(w[k], owncvGaussPair<T, Ch>(c + j, h - k), acc[j]);
        }
        for (int64_t j = 0; j < m; ++j)
            d[e0 + j] = std::fma(w[h], float(c[j]), acc[j]);
    }
}

// The window of a column pass: ring rows first, first + 1, ... (mod K).
struct GaussWindow {
    const uint8_t* base;
    int64_t step;
    int64_t first;
    int64_t K;
    const float* operator[](int64_t j) const
    {
        return reinterpret_cast<const float*>(base + ((first + j) % K) * step);
    }
};

// Column kernel: the window rows r[0 .. 2h] into count destination
// elements. CentreFirst: the three-tap float form under the streaming flag,
// whose centre product is rounded first.
// The scalar form of the column kernel, elements start .. count - 1.
template <class D, bool CentreFirst>
void owncvGaussColTail(const GaussWindow& r, D* __restrict d, int64_t start, int64_t count, const float* __restrict w,
                       int h)
{
    for (int64_t e0 = start; e0 < count; e0 += kGaussBlock) {
        const int64_t m = std::min(kGaussBlock, count - e0);
        float acc[kGaussBlock];
        const float* __restrict top = r[0] + e0;
        const float* __restrict bot = r[2 * h] + e0;
        const float* __restrict mid = r[h] + e0;
        if constexpr (CentreFirst) {
            for (int64_t j = 0; j < m; ++j)
                d[e0 + j] = std::fma(w[0], top[j] + bot[j], w[1] * mid[j]);
            continue;
        }
        for (int64_t j = 0; j < m; ++j)
            acc[j] = w[0] * (top[j] + bot[j]);
        for (int k = 1; k < h; ++k) {
            const float* __restrict a = r[k] + e0;
            const float* __restrict b = r[2 * h - k] + e0;
            for (int64_t j = 0; j < m; ++j)
                acc[j] = std::fma(w[k], a[j] + b[j], acc[j]);
        }
        for (int64_t j = 0; j < m; ++j)
            d[e0 + j] = owncvSatRound<D>(std::fma(w[h], mid[j], acc[j]));
    }
}

template <class D, int HF, bool CentreFirst, bool Lanes = false, bool Bounded = false>
void owncvGaussCol(const GaussWindow& r, D* __restrict d, int64_t count, const float* __restrict w, int h)
{
    if constexpr (HF > 0)
        h = HF;
    int64_t start = 0;
#if defined(__AVX2__) && defined(__FMA__)
    if (!CentreFirst && h <= 31) {
        const float* rows[63];
        for (int j = 0; j <= 2 * h; ++j)
            rows[j] = r[j];
        for (; start + 32 <= count; start += 32) {
            __m256 acc[4];
            for (int v = 0; v < 4; ++v) {
                const int64_t e = start + 8 * v;
                acc[v] = _mm256_mul_ps(_mm256_set1_ps(w[0]),
                                       _mm256_add_ps(_mm256_loadu_ps(rows[0] + e), _mm256_loadu_ps(rows[2 * h] + e)));
            }
#pragma GCC unroll 4
            for (int k = 1; k < h; ++k)
                for (int v = 0; v < 4; ++v) {
                    const int64_t e = start + 8 * v;
                    acc[v] = _mm256_fmadd_ps(
                        _mm256_set1_ps(w[k]),
                        _mm256_add_ps(_mm256_loadu_ps(rows[k] + e), _mm256_loadu_ps(rows[2 * h - k] + e)), acc[v]);
                }
            for (int v = 0; v < 4; ++v) {
                const int64_t e = start + 8 * v;
                acc[v] = _mm256_fmadd_ps(_mm256_set1_ps(w[h]), _mm256_loadu_ps(rows[h] + e), acc[v]);
            }
            owncvStore32<D, Lanes, Bounded>(d + start, acc);
        }
    }
#endif
    owncvGaussColTail<D, CentreFirst>(r, d, start, count, w, h);
}

// Two destination rows at once, from the window rows r[0 .. 2h + 1]: d0
// from r[0 .. 2h], d1 from r[1 .. 2h + 1], each element by the same terms
// in the same order as owncvGaussCol; each window row is read once for
// both.
template <class D, int HF, bool Lanes = false, bool Bounded = false>
void owncvGaussCol2(const GaussWindow& r, D* __restrict d0, D* __restrict d1, int64_t count, const float* __restrict w,
                    int h)
{
    if constexpr (HF > 0)
        h = HF;
    int64_t start = 0;
#if defined(__AVX2__) && defined(__FMA__)
    if (h <= 31) {
        const float* rows[64];
        for (int j = 0; j <= 2 * h + 1; ++j)
            rows[j] = r[j];
        for (; start + 32 <= count; start += 32) {
            __m256 a0[4], a1[4];
            for (int v = 0; v < 4; ++v) {
                const int64_t e = start + 8 * v;
                const __m256 w0 = _mm256_set1_ps(w[0]);
                a0[v] = _mm256_mul_ps(w0, _mm256_add_ps(_mm256_loadu_ps(rows[0] + e), _mm256_loadu_ps(rows[2 * h] + e)));
                a1[v] = _mm256_mul_ps(w0,
                                      _mm256_add_ps(_mm256_loadu_ps(rows[1] + e), _mm256_loadu_ps(rows[2 * h + 1] + e)));
            }
#pragma GCC unroll 4
            for (int k = 1; k < h; ++k)
                for (int v = 0; v < 4; ++v) {
                    const int64_t e = start + 8 * v;
                    const __m256 wk = _mm256_set1_ps(w[k]);
                    const __m256 lo = _mm256_loadu_ps(rows[k] + e), hi = _mm256_loadu_ps(rows[2 * h + 1 - k] + e);
                    a0[v] = _mm256_fmadd_ps(wk, _mm256_add_ps(lo, _mm256_loadu_ps(rows[2 * h - k] + e)), a0[v]);
                    a1[v] = _mm256_fmadd_ps(wk, _mm256_add_ps(_mm256_loadu_ps(rows[k + 1] + e), hi), a1[v]);
                }
            for (int v = 0; v < 4; ++v) {
                const int64_t e = start + 8 * v;
                const __m256 wh = _mm256_set1_ps(w[h]);
                a0[v] = _mm256_fmadd_ps(wh, _mm256_loadu_ps(rows[h] + e), a0[v]);
                a1[v] = _mm256_fmadd_ps(wh, _mm256_loadu_ps(rows[h + 1] + e), a1[v]);
            }
            owncvStore32<D, Lanes, Bounded>(d0 + start, a0);
            owncvStore32<D, Lanes, Bounded>(d1 + start, a1);
        }
    }
#endif
    owncvGaussColTail<D, false>(r, d0, start, count, w, h);
    const GaussWindow r1{r.base, r.step, r.first + 1, r.K};
    owncvGaussColTail<D, false>(r1, d1, start, count, w, h);
}

#if defined(__AVX2__) && defined(__FMA__)
// Two destination rows a block over the whole blocks of count elements,
// from the window as owncvGaussCol2 does; in the blocks of elements
// start .. end - 1 the two new ring rows n0 and n1 (window rows 2h and
// 2h + 1) are made on the way, the source rows s0 and s1 filtered along the
// row as owncvGaussRow does, their sums taken from the registers. The rest
// of n0 and n1 is already made.
template <int Ch, int H, bool Bounded>
void owncvGaussFused(const uint8_t* __restrict s0, const uint8_t* __restrict s1, float* __restrict n0,
                     float* __restrict n1, const GaussWindow& r, uint8_t* __restrict d0, uint8_t* __restrict d1,
                     int64_t start, int64_t end, int64_t count, const float* __restrict w)
{
    const float* rows[2 * H];
    for (int j = 0; j < 2 * H; ++j)
        rows[j] = r[j];
    auto block = [&](int64_t e, auto made) __attribute__((always_inline)) {
        __m256 a[4], b[4];
        if constexpr (made) {
            for (int v = 0; v < 4; ++v) {
                a[v] = _mm256_loadu_ps(n0 + e + 8 * v);
                b[v] = _mm256_loadu_ps(n1 + e + 8 * v);
            }
        } else {
            owncvRowBlock<Ch, H, Bounded && Ch == 3>(s0 + e, w, a);
            owncvRowBlock<Ch, H, Bounded && Ch == 3>(s1 + e, w, b);
            for (int v = 0; v < 4; ++v) {
                _mm256_storeu_ps(n0 + e + 8 * v, a[v]);
                _mm256_storeu_ps(n1 + e + 8 * v, b[v]);
            }
        }
        // Window row j, vector v.
        auto R = [&](int j, int v) {
            return j < 2 * H ? _mm256_loadu_ps(rows[j] + e + 8 * v) : j == 2 * H ? a[v] : b[v];
        };
        // Destination row q (0 or 1): window rows q .. q + 2h.
        auto out = [&](auto q, uint8_t* d) {
            __m256 acc[4];
#pragma GCC unroll 4
            for (int v = 0; v < 4; ++v) {
                acc[v] = _mm256_mul_ps(_mm256_set1_ps(w[0]), _mm256_add_ps(R(q, v), R(q + 2 * H, v)));
#pragma GCC unroll 4
                for (int k = 1; k < H; ++k)
                    acc[v] = _mm256_fmadd_ps(_mm256_set1_ps(w[k]), _mm256_add_ps(R(q + k, v), R(q + 2 * H - k, v)),
                                             acc[v]);
                acc[v] = _mm256_fmadd_ps(_mm256_set1_ps(w[H]), R(q + H, v), acc[v]);
            }
            owncvStore32<uint8_t, true, Bounded>(d + e, acc);
        };
        out(std::integral_constant<int, 0>{}, d0);
        out(std::integral_constant<int, 1>{}, d1);
    };
    const int64_t whole = count / 32 * 32;
    for (int64_t e = 0; e < start; e += 32)
        block(e, std::true_type{});
    for (int64_t e = start; e < end; e += 32)
        block(e, std::false_type{});
    for (int64_t e = end; e < whole; e += 32)
        block(e, std::true_type{});
}
#endif

template <class T>
inline const T* owncvGaussRowAt(const T* p, int64_t step, int64_t y)
{
    return reinterpret_cast<const T*>(reinterpret_cast<const uint8_t*>(p) + y * step);
}

} // namespace

template <class T, int Ch>
void owncvGaussEngine(const T* src, int64_t srcStep, T* dst, int64_t dstStep, RoiSizeL roi, int32_t border,
                      const T* value, const void* spec, uint8_t* buffer)
{
    int32_t K;
    std::memcpy(&K, spec, 4);
    const float* w = owncvGaussTaps(spec);
    const int h = K / 2;
    const int64_t W = roi.width, H = roi.height;

    using RowFn = void (*)(const T*, float*, int64_t, const float*, int);
    using ColFn = void (*)(const GaussWindow&, T*, int64_t, const float*, int);
    using Col2Fn = void (*)(const GaussWindow&, T*, T*, int64_t, const float*, int);
    RowFn row, rowPlain;
    ColFn col;
    Col2Fn col2 = nullptr;
    using FusedFn = void (*)(const T*, const T*, float*, float*, const GaussWindow&, T*, T*, int64_t, int64_t,
                             int64_t, const float*);
    FusedFn fused = nullptr;
    switch (K) {
    case 3: row = owncvGaussRow<T, Ch, 1, false>; col = owncvGaussCol<T, 1, false>; break;
    case 5: row = owncvGaussRow<T, Ch, 2, false>; col = owncvGaussCol<T, 2, false>; break;
    case 7: row = owncvGaussRow<T, Ch, 3, false>; col = owncvGaussCol<T, 3, false>; break;
    default: row = owncvGaussRow<T, Ch, 0, Ch == 1>; col = owncvGaussCol<T, 0, false>; break;
    }
    rowPlain = row;
    // Bytes with 3 to 11 taps: the ring rows in the row pass's lane order.
    bool lanes = false;
    if constexpr (std::is_same_v<T, uint8_t>) {
        // Finite taps, none negative, whose full kernel sums to at most 2:
        // a row sum is at most 255 * 2 and a column sum 255 * 4, times a
        // rounding factor below 1.0001 (the vector loops, h <= 31, round at
        // most 3h + 3 times along a sum of terms none negative, each with a
        // relative error below 2^-23), well inside 0 .. 32767.
        bool bounded = true;
        double sum = 0.0;
        for (int i = 0; i <= h; ++i) {
            bounded = bounded && std::isfinite(w[i]) && w[i] >= 0.0f;
            sum += (i < h ? 2.0 : 1.0) * double(w[i]);
        }
        bounded = bounded && sum <= 2.0;
        auto pick = [&]<int HF, bool B, bool L>() {
            if constexpr (L) {
                row = owncvGaussRow<T, Ch, HF, (Ch == 1 && HF > 3), true>;
                col = owncvGaussCol<T, HF, false, true, B>;
#if defined(__AVX2__) && defined(__FMA__)
                fused = owncvGaussFused<Ch, HF, B>;
#endif
            }
            col2 = owncvGaussCol2<T, HF, L, B>;
        };
        auto pickK = [&]<bool B, bool L>() {
            switch (K) {
            case 3: pick.template operator()<1, B, L>(); break;
            case 5: pick.template operator()<2, B, L>(); break;
            case 7: pick.template operator()<3, B, L>(); break;
            case 9: pick.template operator()<4, B, L>(); break;
            case 11: pick.template operator()<5, B, L>(); break;
            default: pick.template operator()<0, B, false>(); break;
            }
        };
#if defined(__AVX2__) && defined(__FMA__)
        lanes = K <= 11;
        if (bounded)
            pickK.template operator()<true, true>();
        else
            pickK.template operator()<false, true>();
#else
        pickK.template operator()<false, false>();
#endif
    }
    if constexpr (std::is_same_v<T, float>) {
        // The three-tap float column rounds its centre product first when
        // the image is at least as large as the largest cache.
        constexpr int64_t F = Ch == 1 ? 8 : 24;
        const int64_t bytes = W * H * F;
        if (K == 3 && bytes >= 0x80000) {
            int32_t cache = 0;
            (void)zylGetMaxCacheSizeB(&cache);
            if (bytes >= int64_t(cache))
                col = owncvGaussCol<T, 1, true>;
        }
    }

    uint8_t* base = reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(buffer) + 63) & ~uintptr_t(63));
    const int64_t RS = (4 * Ch * W + 63) / 64 * 64;
    // 8u: K + 1 ring rows, for two destination rows a column pass; the
    // byte scratch of the row ends (at most 12 K bytes: 3h pixels, or the
    // row and 2h when it is shorter than 2h) then lies in the buffer's tail.
    const int64_t S = col2 ? int64_t(K) + 1 : int64_t(K);
    auto ring = [&](int64_t slot) { return reinterpret_cast<float*>(base + slot * RS); };
    T* spare = reinterpret_cast<T*>(base + S * RS);

    const int kind = border & 0xF;
    const bool all = (border & 0xF0) == 0xF0;
    const bool top = border & 0x10, bottom = border & 0x20, left = border & 0x40, right = border & 0x80;
    auto kern = [&](const T* s, float* d, int64_t n) { row(s, d, n, w, h); };

    // The part of a ring row left to the fused passes: the row pass of
    // source elements s[e0 .. e1 - 1] (whole groups of 32 pixels, starting
    // on a block) into d[e0 .. e1 - 1].
    struct Later {
        const T* s = nullptr;
        float* d = nullptr;
        int64_t e0 = 0, e1 = 0;
    };
    // The row pass of pixels a .. z - 1 of a source row s into d, with
    // pixels a .. a + m - 1 (m a multiple of 32) left to *later when given.
    auto middle = [&](const T* s, float* d, int64_t a, int64_t z, Later* later) {
        const int64_t m = later ? (z - a) / 32 * 32 : 0;
        if (m > 0)
            *later = Later{s, d, a * Ch, (a + m) * Ch};
        if (z > a + m)
            kern(s + (a + m) * Ch, d + (a + m) * Ch, z - a - m);
    };
    // Logical row v (any index) into ring slot (v + h) mod K.
    auto fetch = [&](int64_t v, Later* later = nullptr) {
        float* d = ring((v + h) % S);
        if (all) {
            middle(owncvGaussRowAt(src, srcStep, v), d, 0, W, later);
            return;
        }
        int64_t j;
        if (!owncvEdgeMap(v, H, kind, top, bottom, &j)) {
            for (int64_t x = 0; x < W; ++x)
                for (int c = 0; c < Ch; ++c)
                    d[lanes ? owncvLanePos(x * Ch + c, W * Ch) : x * Ch + c] = float(value[c]);
            return;
        }
        const T* p = owncvGaussRowAt(src, srcStep, j);
        if (!lanes) {
            owncvEdgeRow<T, Ch>(p, W, h, h, kind, left, right, value, spare, d, kern);
            return;
        }
        // Lane order: every segment by the lane kernel, starting on a
        // 32-pixel boundary (whole blocks) with the last one ending the row,
        // so that the segments' blocks and tail are the row's. The pixels of
        // the two end segments are built in the part of the ring row the
        // middle segment fills last. A short row: the plain kernel, its whole
        // blocks then put in lane order.
        auto build = [&](T* q, int64_t i0, int64_t i1) {
            auto one = [&](int64_t i) {
                int64_t m;
                if (owncvEdgeMap(i, W, kind, left, right, &m))
                    std::memcpy(q + (i - i0) * Ch, p + m * Ch, sizeof(T) * Ch);
                else
                    std::memcpy(q + (i - i0) * Ch, value, sizeof(T) * Ch);
            };
            const int64_t a = std::max<int64_t>(i0, 0), z = std::min(i1, W);
            for (int64_t i = i0; i < a; ++i)
                one(i);
            std::memcpy(q + (a - i0) * Ch, p + a * Ch, sizeof(T) * size_t((z - a) * Ch));
            for (int64_t i = z; i < i1; ++i)
                one(i);
        };
        if (left && right) {
            middle(p, d, 0, W, later);
        } else if (W < 64 + 2 * h) {
            owncvEdgeRow<T, Ch>(p, W, h, h, kind, left, right, value, spare, d,
                                [&](const T* s, float* q, int64_t n) { rowPlain(s, q, n, w, h); });
            const int64_t n = W * Ch / 32 * 32;
            for (int64_t o = 0; o < n; o += 32) {
                float t[32];
                std::memcpy(t, d + o, sizeof t);
                for (int r = 0; r < 32; ++r)
                    d[o + 8 * (r & 3) + (r >> 2)] = t[r];
            }
        } else {
            // b >= 32 > h and e >= 64, so the middle spans at least 32
            // pixels: 128 Ch bytes for at most (32 + 3h) Ch.
            const int64_t b = left ? 0 : 32, e = right ? W : (W - h) / 32 * 32;
            T* q = reinterpret_cast<T*>(d + b * Ch);
            if (b > 0) {
                build(q, -h, b + h);
                kern(q + h * Ch, d, b);
            }
            if (e < W) {
                build(q, e - h, W + h);
                kern(q + h * Ch, d + e * Ch, W - e);
            }
            middle(p, d, b, e, later);
        }
    };

    for (int64_t v = -h; v < h; ++v)
        fetch(v);
    auto out = [&](int64_t y) { return reinterpret_cast<T*>(reinterpret_cast<uint8_t*>(dst) + y * dstStep); };
    int64_t y = 0;
    if (col2)
        for (; y + 2 <= H; y += 2) {
            const GaussWindow r{base, RS, y % S, S};
            Later a, b;
            fetch(y + h, fused ? &a : nullptr);
            fetch(y + h + 1, fused ? &b : nullptr);
            if (a.e1 > a.e0 && a.e0 == b.e0 && a.e1 == b.e1) {
                // The same pixels of both rows (the segments depend on the
                // width and side flags only): fused, and the tail after the
                // last whole block (in element order) by the scalar column.
                fused(a.s, b.s, a.d, b.d, r, out(y), out(y + 1), a.e0, a.e1, W * Ch, w);
                const int64_t whole = W * Ch / 32 * 32;
                if (whole < W * Ch) {
                    owncvGaussColTail<T, false>(r, out(y), whole, W * Ch, w, h);
                    owncvGaussColTail<T, false>(GaussWindow{base, RS, y % S + 1, S}, out(y + 1), whole, W * Ch, w, h);
                }
                continue;
            }
            for (const Later* l : {&a, &b})
                if (l->e1 > l->e0)
                    kern(l->s + l->e0, l->d + l->e0, (l->e1 - l->e0) / Ch);
            col2(r, out(y), out(y + 1), W * Ch, w, h);
        }
    for (; y < H; ++y) {
        fetch(y + h);
        col(GaussWindow{base, RS, y % S, S}, out(y), W * Ch, w, h);
    }
}
