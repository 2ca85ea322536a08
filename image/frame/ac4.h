// AC4 rows: four elements a pixel, three computed, the destination's fourth
// (alpha) kept. A row routine written for plain element runs serves AC4 rows
// in one of three ways, in blocks of at most kAc4Block pixels through buffers
// on the stack:
//
//   Merge   compute all four elements of each pixel into a buffer, then copy
//           channels 0-2 into the destination. For operations whose alpha
//           lane can do no harm: no status, no floating-point flags.
//   Gather  copy channels 0-2 of each source into packed three-element
//           buffers, compute those, scatter the results into channels 0-2.
//           Alpha is never read or written, and a status (a zero divisor, a
//           negative root) comes from colour channels only.
//   Neutral for in-place float forms that rewrite alpha as itself combined
//           with a neutral value (alpha + 0, alpha * 1): the source with its
//           fourth element replaced by that value is combined with all four.
#pragma once

#include "image/frame/roi.h"

#include <immintrin.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

enum class Ac4Way { Merge, Gather, Neutral };

// Pixels a block; buffers of four times as many elements.
inline constexpr int64_t kAc4Block = 256;

// Channels 0-2 of n pixels of s into n packed three-element pixels.
template <class T>
inline void ownGatherAC4(const T* __restrict s, T* __restrict d3, int64_t n)
{
    for (int64_t i = 0; i < n; ++i) {
        d3[3 * i] = s[4 * i];
        d3[3 * i + 1] = s[4 * i + 1];
        d3[3 * i + 2] = s[4 * i + 2];
    }
}

// n packed three-element pixels into channels 0-2 of d; the fourth element
// of every pixel is not touched.
template <class T>
inline void ownScatterAC4(const T* __restrict s3, T* __restrict d, int64_t n)
{
    for (int64_t i = 0; i < n; ++i) {
        d[4 * i] = s3[3 * i];
        d[4 * i + 1] = s3[3 * i + 1];
        d[4 * i + 2] = s3[3 * i + 2];
    }
}

// Channels 0-2 of n four-element pixels of s into the same channels of d.
// 32-bit elements are stored under a lane mask (alpha is never written);
// narrower ones are blended with the destination, whose alpha goes back with
// the value it had.
template <class T>
inline void ownMergeAC4(const T* __restrict s, T* __restrict d, int64_t n)
{
    int64_t i = 0;
#if defined(__AVX2__)
    constexpr int64_t perVec = 32 / (4 * int64_t(sizeof(T)));
    const __m256i* src = reinterpret_cast<const __m256i*>(s);
    if constexpr (sizeof(T) == 4) {
        const __m256i lanes = _mm256_setr_epi32(-1, -1, -1, 0, -1, -1, -1, 0);
        for (; i + perVec <= n; i += perVec)
            _mm256_maskstore_epi32(reinterpret_cast<int*>(d + 4 * i), lanes, _mm256_loadu_si256(src + i / perVec));
    } else if constexpr (sizeof(T) <= 2) {
        const __m256i alpha = sizeof(T) == 1 ? _mm256_set1_epi32(int32_t(0xFF000000u))
                                             : _mm256_set1_epi64x(int64_t(0xFFFF000000000000ull));
        for (; i + perVec <= n; i += perVec) {
            __m256i* dst = reinterpret_cast<__m256i*>(d + 4 * i);
            const __m256i x = _mm256_loadu_si256(src + i / perVec);
            _mm256_storeu_si256(dst, _mm256_blendv_epi8(x, _mm256_loadu_si256(dst), alpha));
        }
    }
#endif
    for (; i < n; ++i) {
        d[4 * i] = s[4 * i];
        d[4 * i + 1] = s[4 * i + 1];
        d[4 * i + 2] = s[4 * i + 2];
    }
}

// n pixels of s into d4 with every fourth element replaced by v.
template <class T>
inline void ownWithAlphaAC4(const T* __restrict s, T* __restrict d4, int64_t n, T v)
{
    for (int64_t i = 0; i < n; ++i) {
        d4[4 * i] = s[4 * i];
        d4[4 * i + 1] = s[4 * i + 1];
        d4[4 * i + 2] = s[4 * i + 2];
        d4[4 * i + 3] = v;
    }
}

// One AC4 run of n pixels through a routine k(a, b, d, elements) of two
// sources; b may be d (in place). `neutral` is the fourth element the Neutral
// way gives the first source. Returns the first nonzero status of k.
template <Ac4Way W, class T, class K>
inline StatusCode ownRunAC4(K k, const T* a, const T* b, T* d, int64_t n, T neutral = T())
{
    alignas(32) T ba[4 * kAc4Block];
    alignas(32) T bb[4 * kAc4Block];
    StatusCode status = StatusOk;
    for (int64_t p = 0; p < n; p += kAc4Block) {
        const int64_t m = std::min(kAc4Block, n - p);
        const T* pa = a + 4 * p;
        const T* pb = b + 4 * p;
        T* pd = d + 4 * p;
        StatusCode st;
        if constexpr (W == Ac4Way::Merge) {
            st = k(pa, pb, ba, int32_t(4 * m));
            ownMergeAC4(ba, pd, m);
        } else if constexpr (W == Ac4Way::Gather) {
            ownGatherAC4(pa, ba, m);
            ownGatherAC4(pb, bb, m);
            st = k(ba, bb, bb, int32_t(3 * m));
            ownScatterAC4(bb, pd, m);
        } else {
            ownWithAlphaAC4(pa, ba, m, neutral);
            st = k(ba, pb, pd, int32_t(4 * m));
        }
        if (st != StatusOk && status == StatusOk)
            status = st;
    }
    return status;
}

// The same for a routine k(s, d, elements) of one source; s may be d.
template <Ac4Way W, class T, class K>
inline StatusCode ownRunAC4(K k, const T* s, T* d, int64_t n)
{
    static_assert(W != Ac4Way::Neutral, "one-source routines have no neutral operand");
    alignas(32) T bs[4 * kAc4Block];
    StatusCode status = StatusOk;
    for (int64_t p = 0; p < n; p += kAc4Block) {
        const int64_t m = std::min(kAc4Block, n - p);
        StatusCode st;
        if constexpr (W == Ac4Way::Merge) {
            st = k(s + 4 * p, bs, int32_t(4 * m));
            ownMergeAC4(bs, d + 4 * p, m);
        } else {
            ownGatherAC4(s + 4 * p, bs, m);
            st = k(bs, bs, int32_t(3 * m));
            ownScatterAC4(bs, d + 4 * p, m);
        }
        if (st != StatusOk && status == StatusOk)
            status = st;
    }
    return status;
}
