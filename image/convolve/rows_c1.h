// One-channel valid row kernels with the sums of a block of outputs held in
// registers over every tap of the kernel row: acc[x] += the sum over m of
// s[x + m] * k[kw - 1 - m], x < n. The full row pass uses them for the
// columns every tap reaches. Bytes are multiplied as 16-bit pairs into
// 32-bit sums (exact); floats one tap at a time.
#pragma once

#include <cstdint>
#include <type_traits>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace convdirect {

// Returns the number of outputs done (a multiple of the block); the caller
// finishes the rest.
inline int64_t validRowBlocks(int32_t* acc, const uint8_t* s, const uint8_t* k, int64_t kw, int64_t n)
{
#if defined(__AVX2__)
    int64_t x = 0;
    for (; x + 16 <= n; x += 16) {
        __m256i lo = _mm256_setzero_si256(), hi = _mm256_setzero_si256();
        int64_t m = 0;
        for (; m + 2 <= kw; m += 2) {
            const __m256i a = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x + m)));
            const __m256i b = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x + m + 1)));
            const int32_t w = int32_t(k[kw - 1 - m]) | (int32_t(k[kw - 2 - m]) << 16);
            const __m256i wv = _mm256_set1_epi32(w);
            lo = _mm256_add_epi32(lo, _mm256_madd_epi16(_mm256_unpacklo_epi16(a, b), wv));
            hi = _mm256_add_epi32(hi, _mm256_madd_epi16(_mm256_unpackhi_epi16(a, b), wv));
        }
        if (m < kw) {
            const __m256i a = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x + m)));
            const __m256i wv = _mm256_set1_epi32(int32_t(k[kw - 1 - m]));
            const __m256i z = _mm256_setzero_si256();
            lo = _mm256_add_epi32(lo, _mm256_madd_epi16(_mm256_unpacklo_epi16(a, z), wv));
            hi = _mm256_add_epi32(hi, _mm256_madd_epi16(_mm256_unpackhi_epi16(a, z), wv));
        }
        // lo holds outputs 0-3 and 8-11, hi 4-7 and 12-15.
        auto* p = reinterpret_cast<__m256i*>(acc + x);
        _mm256_storeu_si256(p, _mm256_add_epi32(_mm256_loadu_si256(p), _mm256_permute2x128_si256(lo, hi, 0x20)));
        _mm256_storeu_si256(p + 1,
                            _mm256_add_epi32(_mm256_loadu_si256(p + 1), _mm256_permute2x128_si256(lo, hi, 0x31)));
    }
    return x;
#else
    (void)acc, (void)s, (void)k, (void)kw, (void)n;
    return 0;
#endif
}

inline int64_t validRowBlocks(float* acc, const float* s, const float* k, int64_t kw, int64_t n)
{
#if defined(__AVX2__)
    int64_t x = 0;
    for (; x + 32 <= n; x += 32) {
        __m256 a0 = _mm256_setzero_ps(), a1 = a0, a2 = a0, a3 = a0;
        for (int64_t m = 0; m < kw; ++m) {
            const __m256 w = _mm256_set1_ps(k[kw - 1 - m]);
            const float* p = s + x + m;
            a0 = _mm256_add_ps(a0, _mm256_mul_ps(_mm256_loadu_ps(p), w));
            a1 = _mm256_add_ps(a1, _mm256_mul_ps(_mm256_loadu_ps(p + 8), w));
            a2 = _mm256_add_ps(a2, _mm256_mul_ps(_mm256_loadu_ps(p + 16), w));
            a3 = _mm256_add_ps(a3, _mm256_mul_ps(_mm256_loadu_ps(p + 24), w));
        }
        float* d = acc + x;
        _mm256_storeu_ps(d, _mm256_add_ps(_mm256_loadu_ps(d), a0));
        _mm256_storeu_ps(d + 8, _mm256_add_ps(_mm256_loadu_ps(d + 8), a1));
        _mm256_storeu_ps(d + 16, _mm256_add_ps(_mm256_loadu_ps(d + 16), a2));
        _mm256_storeu_ps(d + 24, _mm256_add_ps(_mm256_loadu_ps(d + 24), a3));
    }
    return x;
#else
    (void)acc, (void)s, (void)k, (void)kw, (void)n;
    return 0;
#endif
}

}  // namespace convdirect

namespace convdirect {

template <class T>
inline const T* byteStep(const T* p, int64_t bytes)
{
    return reinterpret_cast<const T*>(reinterpret_cast<const uint8_t*>(p) + bytes);
}

// Several row pairs at once: acc[x] += the sum over pairs p of the valid
// row product of image row s0 + p sStep bytes with kernel row k0 + p kStep
// bytes, the sums held in registers over all pairs. Returns the outputs
// done.
// Outputs per block of validBlock2D (0: no blocks on this target).
template <class S>
constexpr int64_t kBlock2D =
#if defined(__AVX2__)
    std::is_same_v<S, uint8_t> ? 16 : 32;
#else
    0;
#endif

// With Store the block sums are written, else added.
template <bool Store>
inline int64_t validBlock2D(int32_t* acc, const uint8_t* s0, int64_t sStep, const uint8_t* k0, int64_t kStep,
                            int64_t pairs, int64_t kw, int64_t n)
{
#if defined(__AVX2__)
    int64_t x = 0;
    for (; x + 16 <= n; x += 16) {
        __m256i lo = _mm256_setzero_si256(), hi = _mm256_setzero_si256();
        for (int64_t p = 0; p < pairs; ++p) {
            const uint8_t* s = byteStep(s0, p * sStep) + x;
            const uint8_t* k = byteStep(k0, p * kStep);
            int64_t m = 0;
            for (; m + 2 <= kw; m += 2) {
                const __m256i a = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + m)));
                const __m256i b = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + m + 1)));
                const __m256i wv = _mm256_set1_epi32(int32_t(k[kw - 1 - m]) | (int32_t(k[kw - 2 - m]) << 16));
                lo = _mm256_add_epi32(lo, _mm256_madd_epi16(_mm256_unpacklo_epi16(a, b), wv));
                hi = _mm256_add_epi32(hi, _mm256_madd_epi16(_mm256_unpackhi_epi16(a, b), wv));
            }
            if (m < kw) {
                const __m256i a = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + m)));
                const __m256i wv = _mm256_set1_epi32(int32_t(k[kw - 1 - m]));
                const __m256i z = _mm256_setzero_si256();
                lo = _mm256_add_epi32(lo, _mm256_madd_epi16(_mm256_unpacklo_epi16(a, z), wv));
                hi = _mm256_add_epi32(hi, _mm256_madd_epi16(_mm256_unpackhi_epi16(a, z), wv));
            }
        }
        auto* q = reinterpret_cast<__m256i*>(acc + x);
        __m256i r0 = _mm256_permute2x128_si256(lo, hi, 0x20), r1 = _mm256_permute2x128_si256(lo, hi, 0x31);
        if constexpr (!Store) {
            r0 = _mm256_add_epi32(_mm256_loadu_si256(q), r0);
            r1 = _mm256_add_epi32(_mm256_loadu_si256(q + 1), r1);
        }
        _mm256_storeu_si256(q, r0);
        _mm256_storeu_si256(q + 1, r1);
    }
    return x;
#else
    (void)acc, (void)s0, (void)sStep, (void)k0, (void)kStep, (void)pairs, (void)kw, (void)n;
    return 0;
#endif
}

template <bool Store>
inline int64_t validBlock2D(float* acc, const float* s0, int64_t sStep, const float* k0, int64_t kStep, int64_t pairs,
                            int64_t kw, int64_t n)
{
#if defined(__AVX2__)
    int64_t x = 0;
    for (; x + 32 <= n; x += 32) {
        __m256 a0 = _mm256_setzero_ps(), a1 = a0, a2 = a0, a3 = a0;
        for (int64_t p = 0; p < pairs; ++p) {
            const float* s = byteStep(s0, p * sStep) + x;
            const float* k = byteStep(k0, p * kStep);
            for (int64_t m = 0; m < kw; ++m) {
                const __m256 w = _mm256_set1_ps(k[kw - 1 - m]);
                a0 = _mm256_add_ps(a0, _mm256_mul_ps(_mm256_loadu_ps(s + m), w));
                a1 = _mm256_add_ps(a1, _mm256_mul_ps(_mm256_loadu_ps(s + m + 8), w));
                a2 = _mm256_add_ps(a2, _mm256_mul_ps(_mm256_loadu_ps(s + m + 16), w));
                a3 = _mm256_add_ps(a3, _mm256_mul_ps(_mm256_loadu_ps(s + m + 24), w));
            }
        }
        float* d = acc + x;
        if constexpr (!Store) {
            a0 = _mm256_add_ps(_mm256_loadu_ps(d), a0);
            a1 = _mm256_add_ps(_mm256_loadu_ps(d + 8), a1);
            a2 = _mm256_add_ps(_mm256_loadu_ps(d + 16), a2);
            a3 = _mm256_add_ps(_mm256_loadu_ps(d + 24), a3);
        }
        _mm256_storeu_ps(d, a0);
        _mm256_storeu_ps(d + 8, a1);
        _mm256_storeu_ps(d + 16, a2);
        _mm256_storeu_ps(d + 24, a3);
    }
    return x;
#else
    (void)acc, (void)s0, (void)sStep, (void)k0, (void)kStep, (void)pairs, (void)kw, (void)n;
    return 0;
#endif
}

}  // namespace convdirect
