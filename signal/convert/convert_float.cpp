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
    int64_t i = 0;
#if defined(__AVX__)
    // min and max return their second operand for a NaN: the element.
    const __m256d hi = _mm256_set1_pd(kMaxSingle), lo = _mm256_set1_pd(-kMaxSingle);
    for (; i + 16 <= n; i += 16) {
        const __m256d a = _mm256_loadu_pd(s + i), b = _mm256_loadu_pd(s + i + 4);
        const __m256d c = _mm256_loadu_pd(s + i + 8), e = _mm256_loadu_pd(s + i + 12);
        const __m128 fa = _mm256_cvtpd_ps(_mm256_max_pd(lo, _mm256_min_pd(hi, a)));
        const __m128 fb = _mm256_cvtpd_ps(_mm256_max_pd(lo, _mm256_min_pd(hi, b)));
        const __m128 fc = _mm256_cvtpd_ps(_mm256_max_pd(lo, _mm256_min_pd(hi, c)));
        const __m128 fe = _mm256_cvtpd_ps(_mm256_max_pd(lo, _mm256_min_pd(hi, e)));
        _mm_storeu_ps(d + i, fa);
        _mm_storeu_ps(d + i + 4, fb);
        _mm_storeu_ps(d + i + 8, fc);
        _mm_storeu_ps(d + i + 12, fe);
    }
    for (; i + 8 <= n; i += 8) {
        const __m256d a = _mm256_loadu_pd(s + i), b = _mm256_loadu_pd(s + i + 4);
        const __m128 fa = _mm256_cvtpd_ps(_mm256_max_pd(lo, _mm256_min_pd(hi, a)));
        const __m128 fb = _mm256_cvtpd_ps(_mm256_max_pd(lo, _mm256_min_pd(hi, b)));
        _mm_storeu_ps(d + i, fa);
        _mm_storeu_ps(d + i + 4, fb);
    }
    if (i + 4 <= n) {
        const __m256d a = _mm256_loadu_pd(s + i);
        _mm_storeu_ps(d + i, _mm256_cvtpd_ps(_mm256_max_pd(lo, _mm256_min_pd(hi, a))));
        i += 4;
    }
#endif
    for (; i < n; ++i)
        d[i] = narrowOne(s[i]);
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
