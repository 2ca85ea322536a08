// Bodies shared by the addition and subtraction exports. Addition computes
// first + second, subtraction second - first; in-place forms pass the
// source-and-destination as the second operand and the destination.
#pragma once

#include "signal/arith/scale.h"
#include "signal/vector/copy.h"

#include <immintrin.h>

#include <cstdint>
#include <type_traits>

enum class AddSub { Add, Sub };

template <AddSub K, class W, class T>
inline W ownsAddSubExact(T a, T b)
{
    return K == AddSub::Add ? W(W(a) + W(b)) : W(W(b) - W(a));
}

#if defined(__AVX2__)
// The 16-bit signed forms, whose loops the compiler widens to 32-bit lanes
// and narrows again less tightly than these: saturating 16-bit arithmetic for
// sf = 0, and for the rounding band the exact sum in 32-bit lanes, the
// rounded shift, and a saturating pack. Returns the number of elements done
// (a multiple of 16); the caller finishes the rest.
template <AddSub K>
int64_t ownsAddSub_16s_Avx2(const int16_t* a, const int16_t* b, int16_t* d, int64_t n, int sf)
{
    const int64_t m = n & ~int64_t(15);
    if (sf == 0) {
        for (int64_t i = 0; i < m; i += 16) {
            const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + i));
            const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + i));
            const __m256i r = K == AddSub::Add ? _mm256_adds_epi16(y, x) : _mm256_subs_epi16(y, x);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), r);
        }
        return m;
    }
    if (sf < 1 || sf > 16)
        return 0;
    const __m256i bias = _mm256_set1_epi32((1 << (sf - 1)) - 1);
    const __m256i one = _mm256_set1_epi32(1);
    const __m128i count = _mm_cvtsi32_si128(sf);
    const auto scale = [&](__m256i x) {
        const __m256i odd = _mm256_and_si256(_mm256_sra_epi32(x, count), one);
        return _mm256_sra_epi32(_mm256_add_epi32(_mm256_add_epi32(x, bias), odd), count);
    };
    for (int64_t i = 0; i < m; i += 16) {
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + i));
        const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + i));
        const __m256i xl = _mm256_cvtepi16_epi32(_mm256_castsi256_si128(x));
        const __m256i xh = _mm256_cvtepi16_epi32(_mm256_extracti128_si256(x, 1));
        const __m256i yl = _mm256_cvtepi16_epi32(_mm256_castsi256_si128(y));
        const __m256i yh = _mm256_cvtepi16_epi32(_mm256_extracti128_si256(y, 1));
        const __m256i lo = scale(K == AddSub::Add ? _mm256_add_epi32(yl, xl) : _mm256_sub_epi32(yl, xl));
        const __m256i hi = scale(K == AddSub::Add ? _mm256_add_epi32(yh, xh) : _mm256_sub_epi32(yh, xh));
        const __m256i r = _mm256_permute4x64_epi64(_mm256_packs_epi32(lo, hi), 0xD8);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), r);
    }
    return m;
}

// The unsigned forms at sf = 0 are one saturating instruction a vector; the
// 8-bit sum at sf = 1 is the rounding average less one where the sum is 1
// modulo 4 (the average then rounded a tie up to an odd value). Returns the
// number of elements done; the caller finishes the rest.
template <AddSub K, class T>
int64_t ownsAddSubUnsigned_Avx2(const T* a, const T* b, T* d, int64_t n, int sf)
{
    constexpr int64_t lanes = 32 / int64_t(sizeof(T));
    const int64_t m = n & ~(lanes - 1);
    const auto load = [](const T* p, int64_t i) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i)); };
    if (sf == 0) {
        for (int64_t i = 0; i < m; i += lanes) {
            const __m256i x = load(a, i), y = load(b, i);
            __m256i r;
            if constexpr (sizeof(T) == 1)
                r = K == AddSub::Add ? _mm256_adds_epu8(y, x) : _mm256_subs_epu8(y, x);
            else
                r = K == AddSub::Add ? _mm256_adds_epu16(y, x) : _mm256_subs_epu16(y, x);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), r);
        }
        return m;
    }
    if constexpr (K == AddSub::Add && sizeof(T) == 1) {
        if (sf == 1) {
            const __m256i one = _mm256_set1_epi8(1);
            for (int64_t i = 0; i < m; i += lanes) {
                const __m256i x = load(a, i), y = load(b, i);
                const __m256i avg = _mm256_avg_epu8(x, y);
                const __m256i tie = _mm256_and_si256(_mm256_and_si256(_mm256_xor_si256(x, y), avg), one);
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_sub_epi8(avg, tie));
            }
            return m;
        }
    }
    return 0;
}
#endif

// Scaled integer form on n elements of T: pointers, then the length, then the
// band; the zero band writes zeros without reading the sources.
template <AddSub K, class T, class W>
StatusCode ownsAddSubSfs(const T* a, const T* b, T* d, int64_t n, int sf, ScaleBands bands)
{
    if (!a || !b || !d)
        return StatusNullPointer;
    if (n < 1)
        return StatusBadSize;
    if (ownsScaleBand(sf, bands) == ScaleBand::Zero) {
        ownsZeroBody(d, n);
        return StatusOk;
    }
    int64_t done = 0;
#if defined(__AVX2__)
    if constexpr (std::is_same_v<T, int16_t>)
        done = ownsAddSub_16s_Avx2<K>(a, b, d, n, sf);
    else if constexpr (std::is_same_v<T, uint8_t> || std::is_same_v<T, uint16_t>)
        done = ownsAddSubUnsigned_Avx2<K>(a, b, d, n, sf);
#endif
    ownsScaleLoop<T, W>(a + done, b + done, d + done, n - done, sf, bands,
                        [](T x, T y) { return ownsAddSubExact<K, W, T>(x, y); });
    return StatusOk;
}

// Complex integer form: the length is checked before the pointers, then the
// base type's body runs on both parts of every element.
template <AddSub K, class T, class C, class W>
StatusCode ownsAddSubSfsComplex(const C* a, const C* b, C* d, int32_t len, int sf, ScaleBands bands)
{
    if (len < 1)
        return StatusBadSize;
    return ownsAddSubSfs<K, T, W>(reinterpret_cast<const T*>(a), reinterpret_cast<const T*>(b),
                                  reinterpret_cast<T*>(d), int64_t(len) * 2, sf, bands);
}

// Floating-point form: one IEEE operation per element in the caller's
// rounding mode; d may be a or b.
template <AddSub K, class F>
StatusCode ownsAddSubFloat(const F* a, const F* b, F* d, int64_t n)
{
    if (!a || !b || !d)
        return StatusNullPointer;
    if (n < 1)
        return StatusBadSize;
    // Several vectors a step keep the loop's own cost (and its placement in
    // the code) out of the throughput.
#pragma GCC unroll 4
    for (int64_t i = 0; i < n; ++i)
        d[i] = K == AddSub::Add ? F(b[i] + a[i]) : F(b[i] - a[i]);
    return StatusOk;
}

// Complex floating-point form: length first, then the real form on both parts.
template <AddSub K, class F, class C>
StatusCode ownsAddSubFloatComplex(const C* a, const C* b, C* d, int32_t len)
{
    if (len < 1)
        return StatusBadSize;
    return ownsAddSubFloat<K, F>(reinterpret_cast<const F*>(a), reinterpret_cast<const F*>(b),
                                 reinterpret_cast<F*>(d), int64_t(len) * 2);
}
