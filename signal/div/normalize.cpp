// Normalisation (x - vSub) / vDiv of real and complex vectors; the 16-bit
// forms also scale by 2^-sf and round. The divisor is inverted once.
#include "zylsignal.h"

#include "signal/frame/length64.h"
#include "signal/vector/copy.h"

#include <cmath>
#include <cstdint>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace {

// Single precision: short vectors subtract and multiply by r = 1/vDiv; from
// 64 elements (128 for complex) one fused multiply-add with a precomputed
// constant. The two paths can differ in the last bit.
void ownsNormalize_32f(const float* src, float* dst, int64_t len, float vSub, float vDiv)
{
    const float r = 1.0f / vDiv;
    if (len < 64) {
        for (int64_t i = 0; i < len; ++i)
            dst[i] = (src[i] - vSub) * r;
    } else {
        const float c = (-vSub) / vDiv;
        for (int64_t i = 0; i < len; ++i)
            dst[i] = std::fma(src[i], r, c);
    }
}

void ownsNormalize_32fc(const Zyl32fc* src, Zyl32fc* dst, int64_t len, Zyl32fc vSub, float vDiv)
{
    const float r = 1.0f / vDiv;
    if (len < 128) {
        for (int64_t i = 0; i < len; ++i)
            dst[i] = Zyl32fc{(src[i].re - vSub.re) * r, (src[i].im - vSub.im) * r};
    } else {
        const float cr = -(vSub.re * r), ci = -(vSub.im * r);
        for (int64_t i = 0; i < len; ++i)
            dst[i] = Zyl32fc{std::fma(src[i].re, r, cr), std::fma(src[i].im, r, ci)};
    }
}

// Double precision: always x*r - c fused, c = vSub*r rounded. The smallest
// denormal divisors (below 2^-1024) have no finite reciprocal; there the
// products would turn every result into an infinity or NaN (0 * Inf for a
// zero offset), so those divide each difference instead.
inline bool ownsReciprocalOverflows(double vDiv)
{
    return vDiv != 0 && std::fabs(vDiv) < 0x1p-1024;
}

void ownsNormalize_64f(const double* src, double* dst, int64_t len, double vSub, double vDiv)
{
    if (ownsReciprocalOverflows(vDiv)) {
        for (int64_t i = 0; i < len; ++i)
            dst[i] = (src[i] - vSub) / vDiv;
        return;
    }
    const double r = 1.0 / vDiv, c = vSub * r;
    for (int64_t i = 0; i < len; ++i)
        dst[i] = std::fma(src[i], r, -c);
}

void ownsNormalize_64fc(const Zyl64fc* src, Zyl64fc* dst, int64_t len, Zyl64fc vSub, double vDiv)
{
    if (ownsReciprocalOverflows(vDiv)) {
        for (int64_t i = 0; i < len; ++i)
            dst[i] = Zyl64fc{(src[i].re - vSub.re) / vDiv, (src[i].im - vSub.im) / vDiv};
        return;
    }
    const double r = 1.0 / vDiv, cr = vSub.re * r, ci = vSub.im * r;
    for (int64_t i = 0; i < len; ++i)
        dst[i] = Zyl64fc{std::fma(src[i].re, r, -cr), std::fma(src[i].im, r, -ci)};
}

// ---- 16-bit with a scale factor --------------------------------------------------------

inline int16_t ownsRoundSat16(float y)
{
    y = y < -32768.0f ? -32768.0f : (y > 32767.0f ? 32767.0f : y);
    return static_cast<int16_t>(std::lrint(y)); // the caller's rounding direction
}

// The kernels run over a stream of 16-bit values, real and imaginary parts
// alternating for complex data: even positions take the real part's
// offset, odd positions the imaginary part's (the same for real data).

// Factors up to 32768 per unit: x*k - c with k = m/vDiv and
// c = (m*vSub)/vDiv, one fused multiply-add in single precision.
void ownsNormalizeStream_Fused(const int16_t* src, int16_t* dst, int64_t n, float k, float cEven, float cOdd)
{
    int64_t i = 0;
#if defined(__AVX2__)
    const __m256 vk = _mm256_set1_ps(k), nc = _mm256_setr_ps(-cEven, -cOdd, -cEven, -cOdd, -cEven, -cOdd, -cEven, -cOdd);
    const __m256 lo = _mm256_set1_ps(-32768.0f), hi = _mm256_set1_ps(32767.0f);
    for (; i + 8 <= n; i += 8) {
        const __m256 x = _mm256_cvtepi32_ps(_mm256_cvtepi16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i))));
        const __m256 y = _mm256_min_ps(_mm256_max_ps(_mm256_fmadd_ps(x, vk, nc), lo), hi);
        const __m256i r = _mm256_cvtps_epi32(y);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packs_epi32(_mm256_castsi256_si128(r), _mm256_extracti128_si256(r, 1)));
    }
#endif
    for (; i < n; ++i)
        dst[i] = ownsRoundSat16(std::fma(float(src[i]), k, -((i & 1) ? cOdd : cEven)));
}

// Larger factors, or sf below -16: the exact difference, then the two
// products. A zero difference is 0 even when m is +Inf (sf of -128 and
// below), where every other difference saturates.
void ownsNormalizeStream_Wide(const int16_t* src, int16_t* dst, int64_t n, int32_t subEven, int32_t subOdd, float r, float m)
{
    int64_t i = 0;
#if defined(__AVX2__)
    const __m256i vsub = _mm256_setr_epi32(subEven, subOdd, subEven, subOdd, subEven, subOdd, subEven, subOdd);
    const __m256 vr = _mm256_set1_ps(r), vm = _mm256_set1_ps(m);
    const __m256 lo = _mm256_set1_ps(-32768.0f), hi = _mm256_set1_ps(32767.0f);
    for (; i + 8 <= n; i += 8) {
        const __m256i d = _mm256_sub_epi32(_mm256_cvtepi16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i))), vsub);
        const __m256i z = _mm256_cmpeq_epi32(d, _mm256_setzero_si256());
        // Zero differences are computed from 1 (no 0 * Inf) and cleared.
        const __m256 df = _mm256_cvtepi32_ps(_mm256_or_si256(d, _mm256_and_si256(z, _mm256_set1_epi32(1))));
        const __m256 y = _mm256_min_ps(_mm256_max_ps(_mm256_mul_ps(_mm256_mul_ps(df, vr), vm), lo), hi);
        const __m256i q = _mm256_andnot_si256(z, _mm256_cvtps_epi32(y));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packs_epi32(_mm256_castsi256_si128(q), _mm256_extracti128_si256(q, 1)));
    }
#endif
    for (; i < n; ++i) {
        const int32_t d = src[i] - ((i & 1) ? subOdd : subEven);
        dst[i] = d == 0 ? int16_t(0) : ownsRoundSat16((float(d) * r) * m);
    }
}

void ownsNormalize_16s_Sfs(int16_t vSub, int32_t vDiv, float f, const int16_t* src, int16_t* dst, int64_t len, float m)
{
    const float c = (m * float(vSub)) / float(vDiv);
    ownsNormalizeStream_Fused(src, dst, len, m * f, c, c);
}
void ownsNormalize_16sc_Sfs(Zyl16sc vSub, int32_t vDiv, float f, const Zyl16sc* src, Zyl16sc* dst, int64_t len, float m)
{
    const float dv = float(vDiv);
    ownsNormalizeStream_Fused(&src[0].re, &dst[0].re, 2 * len, m * f, (m * float(vSub.re)) / dv, (m * float(vSub.im)) / dv);
}
void ownsNormalizeWide_16s_Sfs(int16_t vSub, float f, const int16_t* src, int16_t* dst, int64_t len, float m)
{
    ownsNormalizeStream_Wide(src, dst, len, vSub, vSub, f, m);
}
void ownsNormalizeWide_16sc_Sfs(Zyl16sc vSub, float f, const Zyl16sc* src, Zyl16sc* dst, int64_t len, float m)
{
    ownsNormalizeStream_Wide(&src[0].re, &dst[0].re, 2 * len, vSub.re, vSub.im, f, m);
}

// The band of the 16-bit forms, by e = |2^-sf / vDiv| (single-precision
// factors, their product taken in double).
enum class NormBand { Zero, Fused, Wide };

struct NormSetup {
    float m; // 2^-sf: 0 or +Inf where it leaves the single-precision range
    float f; // 1/vDiv
    NormBand band;
};

inline NormSetup ownsNormalizeSetup(int32_t vDiv, int sf)
{
    const float m = sf > 200 ? 0.0f : (sf < -200 ? INFINITY : std::ldexp(1.0f, -sf));
    const float f = 1.0f / float(vDiv);
    const double e = std::fabs(double(m) * double(f));
    if (e < 0x1p-17) // every |result| is below one half
        return {m, f, NormBand::Zero};
    if (e < 32767.99998474121 && sf >= -16)
        return {m, f, NormBand::Fused};
    return {m, f, NormBand::Wide};
}

// Pointers, then the length, then the divisor.
template <class T>
StatusCode ownsNormalizeChecks(const T* src, const T* dst, int32_t len, bool badDivisor)
{
    if (!src || !dst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    return badDivisor ? StatusDivByZero : StatusOk;
}

// Zero and denormal single-precision divisors cannot be inverted; NaN
// passes.
inline bool ownsBadDivisor32f(float v)
{
    return std::fabs(v) < 0x1p-126f;
}

} // namespace

extern "C" {

ZYLSIGNAL_API StatusCode zylsNormalize_32f(const float* pSrc, float* pDst, int32_t len, float vSub, float vDiv)
{
    if (const StatusCode st = ownsNormalizeChecks(pSrc, pDst, len, ownsBadDivisor32f(vDiv)))
        return st;
    ownsNormalize_32f(pSrc, pDst, len, vSub, vDiv);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsNormalize_32f_I(float* pSrcDst, int32_t len, float vSub, float vDiv)
{
    return zylsNormalize_32f(pSrcDst, pSrcDst, len, vSub, vDiv);
}
ZYLSIGNAL_API StatusCode zylsNormalize_64f(const double* pSrc, double* pDst, int32_t len, double vSub, double vDiv)
{
    if (const StatusCode st = ownsNormalizeChecks(pSrc, pDst, len, vDiv == 0))
        return st;
    ownsNormalize_64f(pSrc, pDst, len, vSub, vDiv);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsNormalize_64f_I(double* pSrcDst, int32_t len, double vSub, double vDiv)
{
    return zylsNormalize_64f(pSrcDst, pSrcDst, len, vSub, vDiv);
}
ZYLSIGNAL_API StatusCode zylsNormalize_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len, Zyl32fc vSub, float vDiv)
{
    if (const StatusCode st = ownsNormalizeChecks(pSrc, pDst, len, ownsBadDivisor32f(vDiv)))
        return st;
    ownsNormalize_32fc(pSrc, pDst, len, vSub, vDiv);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsNormalize_32fc_I(Zyl32fc* pSrcDst, int32_t len, Zyl32fc vSub, float vDiv)
{
    return zylsNormalize_32fc(pSrcDst, pSrcDst, len, vSub, vDiv);
}
ZYLSIGNAL_API StatusCode zylsNormalize_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len, Zyl64fc vSub, double vDiv)
{
    if (const StatusCode st = ownsNormalizeChecks(pSrc, pDst, len, vDiv == 0))
        return st;
    ownsNormalize_64fc(pSrc, pDst, len, vSub, vDiv);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsNormalize_64fc_I(Zyl64fc* pSrcDst, int32_t len, Zyl64fc vSub, double vDiv)
{
    return zylsNormalize_64fc(pSrcDst, pSrcDst, len, vSub, vDiv);
}

ZYLSIGNAL_API StatusCode zylsNormalize_16s_Sfs(const int16_t* pSrc, int16_t* pDst, int32_t len, int16_t vSub, int32_t vDiv, int32_t scaleFactor)
{
    if (const StatusCode st = ownsNormalizeChecks(pSrc, pDst, len, vDiv == 0))
        return st;
    const NormSetup s = ownsNormalizeSetup(vDiv, scaleFactor);
    if (s.band == NormBand::Zero)
        ownsZeroBody(pDst, len);
    else if (s.band == NormBand::Fused)
        ownsNormalize_16s_Sfs(vSub, vDiv, s.f, pSrc, pDst, len, s.m);
    else
        ownsNormalizeWide_16s_Sfs(vSub, s.f, pSrc, pDst, len, s.m);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsNormalize_16s_ISfs(int16_t* pSrcDst, int32_t len, int16_t vSub, int32_t vDiv, int32_t scaleFactor)
{
    return zylsNormalize_16s_Sfs(pSrcDst, pSrcDst, len, vSub, vDiv, scaleFactor);
}
ZYLSIGNAL_API StatusCode zylsNormalize_16sc_Sfs(const Zyl16sc* pSrc, Zyl16sc* pDst, int32_t len, Zyl16sc vSub, int32_t vDiv, int32_t scaleFactor)
{
    if (const StatusCode st = ownsNormalizeChecks(pSrc, pDst, len, vDiv == 0))
        return st;
    const NormSetup s = ownsNormalizeSetup(vDiv, scaleFactor);
    if (s.band == NormBand::Zero)
        ownsZeroBody(pDst, len);
    else if (s.band == NormBand::Fused)
        ownsNormalize_16sc_Sfs(vSub, vDiv, s.f, pSrc, pDst, len, s.m);
    else
        ownsNormalizeWide_16sc_Sfs(vSub, s.f, pSrc, pDst, len, s.m);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsNormalize_16sc_ISfs(Zyl16sc* pSrcDst, int32_t len, Zyl16sc vSub, int32_t vDiv, int32_t scaleFactor)
{
    return zylsNormalize_16sc_Sfs(pSrcDst, pSrcDst, len, vSub, vDiv, scaleFactor);
}

} // extern "C"
