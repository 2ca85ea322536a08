// Single and double precision: exact widening, and narrowing that clamps to
// the largest finite single first, so that no element becomes infinite.
#include "zylsignal.h"

#include <immintrin.h>

#include <cfloat>
#include <cstdint>

namespace {

void ownsConvert_32f64f(const float* __restrict s, double* __restrict d, int64_t n)
{
    for (int64_t i = 0; i < n; ++i)
        d[i] = s[i];
}

constexpr double kMaxSingle = FLT_MAX; // 0x47EFFFFFE0000000

// A NaN passes both comparisons and is converted (quieted) as it is.
inline float narrowOne(double x)
{
    if (x < -kMaxSingle)
        x = -kMaxSingle;
    if (x > kMaxSingle)
        x = kMaxSingle;
    return static_cast<float>(x);
}

// In the caller's rounding direction. Each group is read before its results
// are stored at no higher addresses, so d may be s.
void ownsConvert_64f32f(const double* s, float* d, int64_t n)
{
#if defined(__AVX2__)
    // min and max return their second operand for a NaN: the element.
    const __m256d hi = _mm256_set1_pd(kMaxSingle), lo = _mm256_set1_pd(-kMaxSingle);
    auto narrow4 = [&](__m256d v) { return _mm256_cvtpd_ps(_mm256_max_pd(lo, _mm256_min_pd(hi, v))); };
    if (n < 4) {
        // One masked group: the lanes past the end are neither read nor
        // stored.
        const __m256i lane = _mm256_setr_epi64x(0, 1, 2, 3);
        const __m256i m = _mm256_cmpgt_epi64(_mm256_set1_epi64x(n), lane);
        const __m128 f = narrow4(_mm256_maskload_pd(s, m));
        _mm_maskstore_ps(d, _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(m, _mm256_setr_epi32(0, 2, 4, 6, 0, 0, 0, 0))), f);
        return;
    }
    // The last group is read first and stored last, over results of the
    // same values where it overlaps the groups before it; when d is s, the
    // stores before it stay below its source.
    const __m128 last = narrow4(_mm256_loadu_pd(s + n - 4));
    int64_t i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m256d a = _mm256_loadu_pd(s + i), b = _mm256_loadu_pd(s + i + 4);
        const __m256d c = _mm256_loadu_pd(s + i + 8), e = _mm256_loadu_pd(s + i + 12);
        const __m128 fa = narrow4(a), fb = narrow4(b), fc = narrow4(c), fe = narrow4(e);
        _mm_storeu_ps(d + i, fa);
        _mm_storeu_ps(d + i + 4, fb);
        _mm_storeu_ps(d + i + 8, fc);
        _mm_storeu_ps(d + i + 12, fe);
    }
    for (; i + 4 < n; i += 4)
        _mm_storeu_ps(d + i, narrow4(_mm256_loadu_pd(s + i)));
    _mm_storeu_ps(d + n - 4, last);
#else
    for (int64_t i = 0; i < n; ++i)
        d[i] = narrowOne(s[i]);
#endif
}

} // namespace

extern "C" {

ZYLSIGNAL_API StatusCode zylsConvert_32f64f(const float* pSrc, double* pDst, int32_t len)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsConvert_32f64f(pSrc, pDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsConvert_64f32f(const double* pSrc, float* pDst, int32_t len)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsConvert_64f32f(pSrc, pDst, len);
    return StatusOk;
}

} // extern "C"
