// Shared by the 8-pixel Lab and Luv kernels: the table cube root and the
// forward matrix lane for lane as the per-pixel code computes them, and a
// driver that runs a row kernel over the whole 8-pixel blocks of every row.
#pragma once

#include "color/model/cbrt.h"
#include "color/model/hsv_hls_avx2.h"
#include "color/model/xyz.h"

namespace cc {

#if defined(__AVX2__)

// ownCbrtSeries on 8 lanes, the anchor pairs looked up by index i.
template <int kDeg>
inline __m256 ownCbrtSeries8(const CbrtEntry* table, __m256i i, __m256 v, float c7 = kCbrtSeries[5],
                             float c8 = kCbrtSeries[6])
{
    static_assert(sizeof(CbrtEntry) == sizeof(double));
    // Each pair loaded whole (8 bytes), two pairs to a 128-bit half: A holds
    // pairs 0 1 | 4 5, B pairs 2 3 | 6 7; even floats are c, odd ones r.
    // The indices go through memory and come back as eight loads: taking
    // them out of the register lane by lane costs more.
    alignas(32) uint32_t k[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(k), i);
    asm("" : "+m"(k));
    auto two = [table](uint32_t a, uint32_t b) {
        return _mm_castpd_ps(_mm_loadh_pd(_mm_load_sd(reinterpret_cast<const double*>(&table[a])), reinterpret_cast<const double*>(&table[b])));
    };
    const __m256 A = _mm256_insertf128_ps(_mm256_castps128_ps256(two(k[0], k[1])), two(k[4], k[5]), 1);
    const __m256 B = _mm256_insertf128_ps(_mm256_castps128_ps256(two(k[2], k[3])), two(k[6], k[7]), 1);
    const __m256 c = _mm256_shuffle_ps(A, B, 0x88), r = _mm256_shuffle_ps(A, B, 0xdd);
    // fma(-(c c), c, v): the negation is exact, so a negated fused product.
    const __m256 t = _mm256_mul_ps(r, _mm256_fnmadd_ps(_mm256_mul_ps(c, c), c, v));
    __m256 s = _mm256_fmadd_ps(t, _mm256_set1_ps(kCbrtThird), _mm256_set1_ps(1.0f));
    __m256 p = t;
    for (int k = 2; k <= kDeg; ++k) {
        p = _mm256_mul_ps(p, t);
        const float ck = k == 7 ? c7 : k == 8 ? c8 : kCbrtSeries[k - 2];
        s = _mm256_fmadd_ps(p, _mm256_set1_ps(ck), s);
    }
    return _mm256_mul_ps(c, s);
}

// ownXyzFwd on 8 lanes.
inline V3 ownXyzFwd8(const V3& p)
{
    auto row = [&p](int k) {
        return _mm256_fmadd_ps(_mm256_set1_ps(kXyzFwd[k][2]), p.c2,
                               _mm256_fmadd_ps(_mm256_set1_ps(kXyzFwd[k][0]), p.c0, _mm256_mul_ps(_mm256_set1_ps(kXyzFwd[k][1]), p.c1)));
    };
    return {row(0), row(1), row(2)};
}

// ownSatF on 8 lanes: max(v, 0) gives 0 for a NaN, as the scalar test does.
inline __m256 ownSat8(__m256 v, float hi)
{
    return _mm256_min_ps(_mm256_max_ps(v, _mm256_setzero_ps()), _mm256_set1_ps(hi));
}

inline __m256 ownRound8(__m256 v)
{
    return _mm256_round_ps(v, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
}

inline V3 ownSwap02(const V3& p)
{
    return {p.c2, p.c1, p.c0};
}

#endif

// Runs `rowKernel(srcRow, dstRow, n)` over the first 8 * floor(width / 8)
// pixels of every row (with 256-bit vectors; none elsewhere) and returns
// how many pixels of each row it took. Steps in bytes.
template <class S, class D, class RowKernel>
int64_t ownccBlockRows(const S* pSrc, int64_t srcStep, D* pDst, int64_t dstStep, RoiSize roi, const RowKernel& rowKernel)
{
    int64_t bulk = 0;
#if defined(__AVX2__)
    bulk = roi.width & ~int64_t(7);
    if (bulk > 0)
        for (int64_t y = 0; y < roi.height; ++y)
            rowKernel(ownRowPtr(pSrc, srcStep, y), ownRowPtr(pDst, dstStep, y), bulk);
#else
    (void)pSrc, (void)srcStep, (void)pDst, (void)dstStep, (void)roi, (void)rowKernel;
#endif
    return bulk;
}

} // namespace cc
