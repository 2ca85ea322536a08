// Reciprocals after a magnitude threshold: an element whose magnitude is
// below the level becomes the level with the element's sign (real) or phase
// (complex), then every element is inverted. With a level of zero these are
// plain reciprocals that warn (StatusWarnInvZero) when an element is zero.
//
// Every form takes true quotients (and, for complex elements below the
// level, a true square root) rather than the processor's reciprocal
// estimates, whose bits differ between processors: the results are
// correctly rounded steps and the same everywhere. Complex elements whose squared magnitude
// has underflowed to a subnormal or overflowed (parts finite) are inverted
// through scaled parts instead, so their results stay finite and correct.
//
// The real forms mask the floating-point exceptions for their work (64f:
// all but inexact) and give the caller's control and status register back
// unchanged.
#include "zylsignal.h"

#include "signal/fp/fpcontrol.h"
#include "signal/threshold/map.h"

#include <immintrin.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// ---- real --------------------------------------------------------------------------------------

// The thresholded element: x when |x| >= level, else the level with the
// sign bit of x (NaN included). Level zero: x itself.
template <class T>
inline T ownsRaise(T x, T level)
{
    return std::fabs(x) >= level ? x : std::copysign(level, x);
}

inline float ownsRcp(float y)
{
    return 1.0f / y;
}

// One group of up to eight elements.
inline void ownsInvGroup32f(const float* x, float* d, int n, float level)
{
    for (int k = 0; k < n; ++k)
        d[k] = ownsRcp(level > 0 ? ownsRaise(x[k], level) : x[k]);
}

void ownsThresholdInv32f(const float* src, float* dst, int32_t len, float level)
{
    int32_t i = 0;
#if defined(__AVX2__)
    const __m256 signMask = _mm256_set1_ps(-0.0f);
    const __m256 lv = _mm256_set1_ps(level);
    const __m256 one = _mm256_set1_ps(1.0f);
    const bool raise = level > 0;
    for (; i + 8 <= len; i += 8) {
        const __m256 x = _mm256_loadu_ps(src + i);
        __m256 y = x;
        if (raise) {
            const __m256 a = _mm256_andnot_ps(signMask, x);
            const __m256 keep = _mm256_cmp_ps(a, lv, _CMP_GE_OQ);
            const __m256 raised = _mm256_or_ps(_mm256_and_ps(x, signMask), lv);
            y = _mm256_blendv_ps(raised, x, keep);
        }
        _mm256_storeu_ps(dst + i, _mm256_div_ps(one, y));
    }
#endif
    for (; i < len; i += 8) {
        const int n = len - i < 8 ? len - i : 8;
        ownsInvGroup32f(src + i, dst + i, n, level);
    }
}

void ownsThresholdInv64f(const double* src, double* dst, int32_t len, double level)
{
    if (level > 0)
        ownsThresholdMap(src, dst, len, [=](double x) { return 1.0 / ownsRaise(x, level); });
    else
        ownsThresholdMap(src, dst, len, [=](double x) { return 1.0 / x; });
}

template <class T>
bool ownsHasZero(const T* v, int32_t len)
{
    bool z = false;
    for (int32_t i = 0; i < len; ++i)
        z |= v[i] == T(0);
    return z;
}

template <class T>
StatusCode ownsThresholdInvReal(const T* src, T* dst, int32_t len, T level)
{
    if (const StatusCode st = ownsThresholdCheck(src, dst, len))
        return st;
    if (level < 0)
        return StatusNegativeLevel;
    // Masks for the work: 32f all six exceptions, 64f all but inexact.
    const uint32_t masks = sizeof(T) == 4 ? 0x1F80u : 0x0F80u;
    MxcsrGuard guard(ownsGetMxcsr() | masks);
    const bool warn = !(level > 0) && ownsHasZero(src, len);
    if constexpr (sizeof(T) == 4)
        ownsThresholdInv32f(src, dst, len, level);
    else
        ownsThresholdInv64f(src, dst, len, level);
    return warn ? StatusWarnInvZero : StatusOk;
}

// ---- complex -------------------------------------------------------------------------------------

// conj(z) / |z| / level when level > 0, conj(z) / |z|^2 otherwise, from
// parts scaled by their larger magnitude (for m out of the normal range).
template <class C, class R>
inline C ownsInvScaled(C z, R level)
{
    const R s = std::max(std::fabs(z.re), std::fabs(z.im));
    const R a = z.re / s, b = z.im / s;
    if (level > 0) {
        const R h = std::sqrt(a * a + b * b);
        return C{a / h / level, -b / h / level};
    }
    const R m = (a * a + b * b) * s;
    return C{a / m, -b / m};
}

template <class R>
inline bool ownsNormalRange(R m)
{
    return m >= std::numeric_limits<R>::min() && m <= std::numeric_limits<R>::max();
}

inline float ownsRsqrt(float p)
{
    return 1.0f / std::sqrt(p);
}

inline Zyl32fc ownsInv32fc(Zyl32fc z, float level, float L)
{
    if (std::isnan(z.re) || std::isnan(z.im))
        return Zyl32fc{NAN, NAN};
    const float m = z.re * z.re + z.im * z.im;
    const bool finite = std::isfinite(z.re) && std::isfinite(z.im);
    if (level > 0) {
        if (m == 0) {
            // The zero element stands for the level on the real axis: real
            // part +-1 (the sign of its zero), m = 1.
            const float f = ownsRsqrt(L);
            return Zyl32fc{std::copysign(1.0f, z.re) * f, -z.im * f};
        }
        if (m >= L) {
            if (!ownsNormalRange(m) && finite)
                return ownsInvScaled(z, 0.0f);
            const float q = ownsRcp(m);
            return Zyl32fc{z.re * q, -z.im * q};
        }
        const float p = m * L;
        if (!ownsNormalRange(p) && finite)
            return ownsInvScaled(z, level);
        const float f = ownsRsqrt(p);
        return Zyl32fc{z.re * f, -z.im * f};
    }
    if (m == 0)
        return Zyl32fc{std::copysign(INFINITY, z.re), -z.im};
    if (!ownsNormalRange(m) && finite)
        return ownsInvScaled(z, 0.0f);
    const float q = ownsRcp(m);
    return Zyl32fc{z.re * q, -z.im * q};
}

inline Zyl64fc ownsInv64fc(Zyl64fc z, double level, double L, double invLevel)
{
    if (std::isnan(z.re) || std::isnan(z.im))
        return Zyl64fc{NAN, NAN};
    const double m = z.re * z.re + z.im * z.im;
    const bool finite = std::isfinite(z.re) && std::isfinite(z.im);
    if (level > 0) {
        if (m == 0)
            return Zyl64fc{invLevel, -z.im};
        if (!ownsNormalRange(m) && finite)
            return ownsInvScaled(z, m >= L ? 0.0 : level);
        const double q = 1.0 / m;
        if (m >= L)
            return Zyl64fc{z.re * q, -z.im * q};
        const double g = q * (std::sqrt(m) * invLevel);
        return Zyl64fc{z.re * g, -z.im * g};
    }
    if (m == 0)
        return Zyl64fc{std::copysign(INFINITY, z.re), -z.im};
    if (!ownsNormalRange(m) && finite)
        return ownsInvScaled(z, 0.0);
    const double q = 1.0 / m;
    return Zyl64fc{z.re * q, -z.im * q};
}

template <class C, class R>
StatusCode ownsThresholdInvCplx(const C* src, C* dst, int32_t len, R level)
{
    if (const StatusCode st = ownsThresholdCheck(src, dst, len))
        return st;
    if (level < 0)
        return StatusNegativeLevel;
    const bool zeroLevel = !(level > 0);
    bool warn = false;
    if (zeroLevel)
        for (int32_t i = 0; i < len; ++i)
            warn |= src[i].re * src[i].re + src[i].im * src[i].im == 0;
    const R L = level * level;
    if constexpr (sizeof(R) == 4) {
        ownsThresholdMap(src, dst, len, [=](C z) { return ownsInv32fc(z, zeroLevel ? 0.0f : level, L); });
    } else {
        const R invLevel = 1.0 / level;
        ownsThresholdMap(src, dst, len, [=](C z) { return ownsInv64fc(z, zeroLevel ? 0.0 : level, L, invLevel); });
    }
    return warn ? StatusWarnInvZero : StatusOk;
}

} // namespace

extern "C" {

ZYLSIGNAL_API StatusCode zylsThreshold_LTInv_32f(const float* pSrc, float* pDst, int32_t len, float level)
{
    return ownsThresholdInvReal(pSrc, pDst, len, level);
}
ZYLSIGNAL_API StatusCode zylsThreshold_LTInv_32f_I(float* pSrcDst, int32_t len, float level)
{
    return ownsThresholdInvReal(pSrcDst, pSrcDst, len, level);
}
ZYLSIGNAL_API StatusCode zylsThreshold_LTInv_64f(const double* pSrc, double* pDst, int32_t len, double level)
{
    return ownsThresholdInvReal(pSrc, pDst, len, level);
}
ZYLSIGNAL_API StatusCode zylsThreshold_LTInv_64f_I(double* pSrcDst, int32_t len, double level)
{
    return ownsThresholdInvReal(pSrcDst, pSrcDst, len, level);
}
ZYLSIGNAL_API StatusCode zylsThreshold_LTInv_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len, float level)
{
    return ownsThresholdInvCplx(pSrc, pDst, len, level);
}
ZYLSIGNAL_API StatusCode zylsThreshold_LTInv_32fc_I(Zyl32fc* pSrcDst, int32_t len, float level)
{
    return ownsThresholdInvCplx(pSrcDst, pSrcDst, len, level);
}
ZYLSIGNAL_API StatusCode zylsThreshold_LTInv_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len, double level)
{
    return ownsThresholdInvCplx(pSrc, pDst, len, level);
}
ZYLSIGNAL_API StatusCode zylsThreshold_LTInv_64fc_I(Zyl64fc* pSrcDst, int32_t len, double level)
{
    return ownsThresholdInvCplx(pSrcDst, pSrcDst, len, level);
}

} // extern "C"
