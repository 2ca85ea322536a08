// Table reads of the hand-written vector lanes. On these machines a gather
// costs more than scalar loads of the same entries with the shuffles that
// assemble them (measured on the cube-root kernels), so the indices go
// through a stack slot and each entry is one load.
#pragma once

#include "vmath/root/root_tables.h"

#if defined(__AVX2__)

#include <immintrin.h>

#include <cstdint>

// t[index[k]] for the four 64-bit indices.
inline __m256d ownVmLookup4(const double* t, __m256i index)
{
    alignas(32) int64_t k[4];
    _mm256_store_si256(reinterpret_cast<__m256i*>(k), index);
    return _mm256_set_pd(t[k[3]], t[k[2]], t[k[1]], t[k[0]]);
}

// The heads and the tails of four rows, one 16-byte load per row.
inline void ownVmLookupPairs4(const VmDoublePair* t, __m256i index, __m256d& hi, __m256d& lo)
{
    alignas(32) int64_t k[4];
    _mm256_store_si256(reinterpret_cast<__m256i*>(k), index);
    const __m128d p0 = _mm_loadu_pd(&t[k[0]].hi), p1 = _mm_loadu_pd(&t[k[1]].hi);
    const __m128d p2 = _mm_loadu_pd(&t[k[2]].hi), p3 = _mm_loadu_pd(&t[k[3]].hi);
    const __m256d r02 = _mm256_set_m128d(p2, p0), r13 = _mm256_set_m128d(p3, p1);
    hi = _mm256_unpacklo_pd(r02, r13);
    lo = _mm256_unpackhi_pd(r02, r13);
}

// t[index[k]] for the eight 32-bit indices.
inline __m256 ownVmLookup8(const float* t, __m256i index)
{
    alignas(32) int32_t k[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(k), index);
    return _mm256_set_ps(t[k[7]], t[k[6]], t[k[5]], t[k[4]], t[k[3]], t[k[2]], t[k[1]], t[k[0]]);
}

// The heads and the tails of eight rows, one 8-byte load per row.
inline void ownVmLookupPairs8(const VmFloatPair* t, __m256i index, __m256& hi, __m256& lo)
{
    alignas(32) int32_t k[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(k), index);
    const auto row = [t](int32_t i) { return _mm_castpd_ps(_mm_load_sd(reinterpret_cast<const double*>(&t[i]))); };
    // rows 0, 1 | 4, 5 and 2, 3 | 6, 7 as (h, l, h, l) pairs
    const __m128 r01 = _mm_movelh_ps(row(k[0]), row(k[1]));
    const __m128 r23 = _mm_movelh_ps(row(k[2]), row(k[3]));
    const __m128 r45 = _mm_movelh_ps(row(k[4]), row(k[5]));
    const __m128 r67 = _mm_movelh_ps(row(k[6]), row(k[7]));
    const __m256 a = _mm256_set_m128(r45, r01); // h0 l0 h1 l1 | h4 l4 h5 l5
    const __m256 b = _mm256_set_m128(r67, r23); // h2 l2 h3 l3 | h6 l6 h7 l7
    hi = _mm256_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0)); // h0 h1 h2 h3 | h4 h5 h6 h7
    lo = _mm256_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1));
}

#endif
