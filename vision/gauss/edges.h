// Border rules of the Gaussian, separable and pipeline filters: which item of a line
// (a pixel of a row, or a row of an image) stands in for a position outside
// it, a row pass that builds only the two ends of a row in scratch and
// filters the middle straight from the source, and the conversion of float
// sums to the destination types (one element, or eight at a time).
#pragma once

#include <immintrin.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>

// Position i of a line of n items (n >= 1) under kind 1 (replicate), 3
// (mirror without the edge item) or 6 (constant), with the sides lo (before
// item 0) and hi (after item n - 1) in memory when their flags are set.
// Returns false for the constant; otherwise *j is the item to read, which
// lies outside 0 .. n - 1 only on a side that is in memory.
// fold: a mirrored side folds back and forth across the line even when the
// other side is in memory (the row pipelines' rule).
inline bool owncvEdgeMap(int64_t i, int64_t n, int kind, bool lo, bool hi, int64_t* j, bool fold = false)
{
    if ((i >= 0 && i < n) || (i < 0 && lo) || (i >= n && hi)) {
        *j = i;
        return true;
    }
    if (kind == 6)
        return false;
    if (kind == 1) {
        *j = i < 0 ? 0 : n - 1;
        return true;
    }
    // Mirror.
    if (n == 1 && !fold) {
        // A lone item: the other side's memory when it is flagged, else itself.
        *j = (i < 0 ? hi : lo) ? -i : 0;
        return true;
    }
    if (fold || (!lo && !hi)) {
        if (n == 1) {
            *j = 0;
            return true;
        }
        const int64_t p = 2 * (n - 1);
        int64_t m = i % p;
        if (m < 0)
            m += p;
        *j = m >= n ? p - m : m;
        return true;
    }
    // One side in memory: the other reflects once, into that memory if far.
    *j = i < 0 ? -i : 2 * (n - 1) - i;
    return true;
}

// The row pass of one row p of w pixels (Ch elements each) into dst: the
// kernel kern(s, d, count) reads a elements-groups (pixels) left and b right
// of each of its count outputs, s pointing at the first output's own pixel.
// Outside pixels come from the border rule (value: one pixel for kind 6);
// with both side flags the kernel runs on the row itself. scratch holds at
// least w + a + b pixels when w < a + b, else 2a + b and a + 2b pixels.
template <class T, int Ch, bool Fold = false, class O, class K>
void owncvEdgeRow(const T* p, int64_t w, int64_t a, int64_t b, int kind, bool lo, bool hi, const T* value,
                  T* scratch, O* dst, K&& kern)
{
    if (lo && hi) {
        kern(p, dst, w);
        return;
    }
    // Pixels for positions i0 .. i1 - 1 into scratch.
    auto build = [&](int64_t i0, int64_t i1) {
        T* s = scratch;
        for (int64_t i = i0; i < i1; ++i, s += Ch) {
            int64_t j;
            if (owncvEdgeMap(i, w, kind, lo, hi, &j, Fold))
                std::memcpy(s, p + j * Ch, sizeof(T) * Ch);
            else
                std::memcpy(s, value, sizeof(T) * Ch);
        }
    };
    if (w < a + b) {
        build(-a, w + b);
        kern(scratch + a * Ch, dst, w);
        return;
    }
    int64_t start = 0, end = w;
    if (!lo && a > 0) {
        build(-a, a + b);
        kern(scratch + a * Ch, dst, a);
        start = a;
    }
    if (!hi && b > 0)
        end = w - b;
    if (end > start)
        kern(p + start * Ch, dst + start * Ch, end - start);
    if (!hi && b > 0) {
        build(w - b - a, w + b);
        kern(scratch + a * Ch, dst + (w - b) * Ch, b);
    }
}

// The saturating conversion of a float sum: below the range its lower end,
// above it the upper end, else rounded in the current rounding mode. A NaN
// (only from non-finite taps) gives the lower end.
template <class D>
inline D owncvSatRound(float v)
{
    if constexpr (std::is_same_v<D, float>) {
        return v;
    } else {
        constexpr float lo = std::is_same_v<D, int16_t> ? -32768.0f : std::is_same_v<D, int8_t> ? -128.0f : 0.0f;
        constexpr float hi = std::is_same_v<D, uint8_t>   ? 255.0f
                             : std::is_same_v<D, int8_t>  ? 127.0f
                             : std::is_same_v<D, int16_t> ? 32767.0f
                                                          : 65535.0f;
        float r = __builtin_nearbyintf(v);
        r = r > lo ? r : lo;
        r = r < hi ? r : hi;
        return D(int32_t(r));
    }
}

#if defined(__AVX2__) && defined(__FMA__)
// Eight elements widened exactly: integers to int32 lanes, floats as they are.
template <class T>
[[gnu::always_inline]] inline __m256i owncvLoad8i(const T* p)
{
    if constexpr (std::is_same_v<T, uint8_t>)
        return _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)));
    else if constexpr (std::is_same_v<T, uint16_t>)
        return _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
    else
        return _mm256_cvtepi16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
}
// Eight sums converted as owncvSatRound does (rounded in the current mode,
// a NaN to the lower end) and stored.
template <class D>
[[gnu::always_inline]] inline void owncvStore8(D* d, __m256 v)
{
    if constexpr (std::is_same_v<D, float>) {
        _mm256_storeu_ps(d, v);
    } else {
        constexpr float lo = std::is_same_v<D, int16_t> ? -32768.0f : 0.0f;
        constexpr float hi = std::is_same_v<D, uint8_t> ? 255.0f : std::is_same_v<D, int16_t> ? 32767.0f : 65535.0f;
        __m256 r = _mm256_round_ps(v, _MM_FROUND_CUR_DIRECTION);
        r = _mm256_min_ps(_mm256_max_ps(r, _mm256_set1_ps(lo)), _mm256_set1_ps(hi));
        const __m256i i = _mm256_cvttps_epi32(r);
        const __m128i a = _mm256_castsi256_si128(i), b = _mm256_extracti128_si256(i, 1);
        if constexpr (std::is_same_v<D, uint8_t>) {
            const __m128i w = _mm_packus_epi32(a, b);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(d), _mm_packus_epi16(w, w));
        } else if constexpr (std::is_same_v<D, uint16_t>) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_packus_epi32(a, b));
        } else {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_packs_epi32(a, b));
        }
    }
}
#endif
