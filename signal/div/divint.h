// Integer division of two vectors with a power-of-two scale factor: each
// result is the exact quotient n / d * 2^-sf, rounded and saturated to the
// destination type. Shared by the plain and the rounding-mode divisions.
//
// Why the floating-point quotient is exact enough. For integers n, d the
// quotient q = n * 2^-sf / d is either an exact half-integer or lies at
// least 1 / (2 |d| 2^max(sf,0)) away from every half-integer. A correctly
// rounded division keeps q within a relative 2^-24 (float) or 2^-53 (double)
// of its exact value, which never reaches such a boundary when
//   - sf >= 0 and |n| < 2^17 (float; the distance is at least q / (2|n|)),
//   - sf < 0, 8-bit operands (float: |q| < 256 matters, |d| < 256),
//   - sf < 0, 16-bit operands (double: |q| < 2^17 matters, |d| < 2^16),
//   - 32-bit dividends by 16-bit divisors, every scale factor of the band,
//   - 32-bit operands with sf >= -20 (double; beyond, an exact correction),
// so converting the floating-point quotient gives the exact quotient rounded
// to nearest with ties to even. Under a directed rounding mode the division
// and the conversion both round the same way, and a monotone rounding never
// moves a value across an integer, so the result is the exact quotient
// rounded in that direction. Every product formed below (n * 2^m, d * 2^sf)
// is exact.
#pragma once

#include "zylbase.h"

#include <cmath>
#include <cstdint>
#include <limits>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

// How a floating-point quotient becomes an integer: in the processor's
// current rounding direction, or to nearest with ties away from zero.
enum class QuotRound { Current, HalfAway };

// The scale factor as two exact powers of two: the dividend is multiplied
// by ns (sf < 0) or the divisor by ds (sf > 0).
template <class F>
struct DivScale {
    F ns;
    F ds;
};

template <class F>
inline DivScale<F> ownsDivScale(int sf)
{
    return sf >= 0 ? DivScale<F>{F(1), std::ldexp(F(1), sf)} : DivScale<F>{std::ldexp(F(1), -sf), F(1)};
}

template <class T>
inline constexpr int32_t kDivLo = std::numeric_limits<T>::min();
template <class T>
inline constexpr int32_t kDivHi = std::numeric_limits<T>::max();

// The result of a zero divisor: the destination's maximum for a positive
// dividend, its minimum for a negative one, 0 for 0.
template <class T>
inline T ownsDivByZero(int64_t n)
{
    return n > 0 ? std::numeric_limits<T>::max() : (n < 0 ? std::numeric_limits<T>::min() : T(0));
}

template <QuotRound R, class F>
inline int32_t ownsRoundQuot(F q)
{
    if constexpr (R == QuotRound::Current) {
        return static_cast<int32_t>(std::lrint(q));
    } else {
        const F t = std::trunc(q);
        const F f = q - t; // exact: the fraction of a float
        return static_cast<int32_t>(t + (std::fabs(f) >= F(0.5) ? std::copysign(F(1), q) : F(0)));
    }
}

// One element of an 8-bit or 16-bit division with a nonzero divisor.
template <class T, class F, QuotRound R>
inline T ownsDivOne(int32_t d, int32_t n, DivScale<F> s)
{
    F q = (F(n) * s.ns) / (F(d) * s.ds);
    q = q < F(kDivLo<T>) ? F(kDivLo<T>) : q;
    q = q > F(kDivHi<T>) ? F(kDivHi<T>) : q;
    return static_cast<T>(ownsRoundQuot<R>(q));
}

#if defined(__AVX2__)

template <class T>
inline __m256i ownsLoad8Widen(const T* p)
{
    if constexpr (sizeof(T) == 1) {
        return _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)));
    } else if constexpr (sizeof(T) == 2) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        if constexpr (std::is_signed_v<T>)
            return _mm256_cvtepi16_epi32(v);
        else
            return _mm256_cvtepu16_epi32(v);
    } else {
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    }
}

// Stores eight 32-bit lanes that already lie in T's range.
template <class T>
inline void ownsStore8Narrow(T* p, __m256i v)
{
    const __m128i lo = _mm256_castsi256_si128(v), hi = _mm256_extracti128_si256(v, 1);
    if constexpr (sizeof(T) == 1) {
        const __m128i w = _mm_packus_epi32(lo, hi);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(w, w));
    } else if constexpr (std::is_signed_v<T>) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_packs_epi32(lo, hi));
    } else {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_packus_epi32(lo, hi));
    }
}

// Zero-divisor results by the dividend's sign, for the lanes of mask z.
template <class T>
inline __m256i ownsDivByZero8(__m256i n)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i pos = _mm256_and_si256(_mm256_cmpgt_epi32(n, zero), _mm256_set1_epi32(kDivHi<T>));
    const __m256i neg = _mm256_and_si256(_mm256_cmpgt_epi32(zero, n), _mm256_set1_epi32(kDivLo<T>));
    return _mm256_or_si256(pos, neg);
}

template <QuotRound R>
inline __m256i ownsRoundQuot8(__m256 q)
{
    if constexpr (R == QuotRound::Current) {
        return _mm256_cvtps_epi32(q);
    } else {
        const __m256 sign = _mm256_set1_ps(-0.0f);
        const __m256 t = _mm256_round_ps(q, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
        const __m256 f = _mm256_andnot_ps(sign, _mm256_sub_ps(q, t));
        const __m256 up = _mm256_or_ps(_mm256_and_ps(q, sign), _mm256_set1_ps(1.0f));
        const __m256 ge = _mm256_cmp_ps(f, _mm256_set1_ps(0.5f), _CMP_GE_OQ);
        return _mm256_cvttps_epi32(_mm256_add_ps(t, _mm256_and_ps(ge, up)));
    }
}

template <QuotRound R>
inline __m128i ownsRoundQuot4(__m256d q)
{
    if constexpr (R == QuotRound::Current) {
        return _mm256_cvtpd_epi32(q);
    } else {
        const __m256d sign = _mm256_set1_pd(-0.0);
        const __m256d t = _mm256_round_pd(q, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
        const __m256d f = _mm256_andnot_pd(sign, _mm256_sub_pd(q, t));
        const __m256d up = _mm256_or_pd(_mm256_and_pd(q, sign), _mm256_set1_pd(1.0));
        const __m256d ge = _mm256_cmp_pd(f, _mm256_set1_pd(0.5), _CMP_GE_OQ);
        return _mm256_cvttpd_epi32(_mm256_add_pd(t, _mm256_and_pd(ge, up)));
    }
}

// Eight quotients of 32-bit lanes n / d (d nonzero) in F, clamped to T.
template <class T, class F, QuotRound R>
inline __m256i ownsDivQuot8(__m256i d, __m256i n, DivScale<F> s)
{
    if constexpr (std::is_same_v<F, float>) {
        __m256 q = _mm256_div_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(n), _mm256_set1_ps(s.ns)),
                                 _mm256_mul_ps(_mm256_cvtepi32_ps(d), _mm256_set1_ps(s.ds)));
        q = _mm256_max_ps(q, _mm256_set1_ps(float(kDivLo<T>)));
        q = _mm256_min_ps(q, _mm256_set1_ps(float(kDivHi<T>)));
        return ownsRoundQuot8<R>(q);
    } else {
        const __m256d ns = _mm256_set1_pd(s.ns), ds = _mm256_set1_pd(s.ds);
        const __m256d lo = _mm256_set1_pd(double(kDivLo<T>)), hi = _mm256_set1_pd(double(kDivHi<T>));
        __m128i r[2];
        for (int h = 0; h < 2; ++h) {
            const __m128i nh = h ? _mm256_extracti128_si256(n, 1) : _mm256_castsi256_si128(n);
            const __m128i dh = h ? _mm256_extracti128_si256(d, 1) : _mm256_castsi256_si128(d);
            __m256d q = _mm256_div_pd(_mm256_mul_pd(_mm256_cvtepi32_pd(nh), ns), _mm256_mul_pd(_mm256_cvtepi32_pd(dh), ds));
            q = _mm256_min_pd(_mm256_max_pd(q, lo), hi);
            r[h] = ownsRoundQuot4<R>(q);
        }
        return _mm256_set_m128i(r[1], r[0]);
    }
}

#endif

// Kernel band of the 8-bit and 16-bit divisions (also in place: every block
// is read before it is written). Returns 1 when a divisor was 0.
template <class T, class F, QuotRound R>
int ownsDivKernel(const T* div, const T* dvd, T* dst, int64_t len, int sf)
{
    const DivScale<F> s = ownsDivScale<F>(sf);
    int64_t i = 0;
    int zero = 0;
#if defined(__AVX2__)
    __m256i anyZero = _mm256_setzero_si256();
    for (; i + 8 <= len; i += 8) {
        const __m256i d = ownsLoad8Widen(div + i), n = ownsLoad8Widen(dvd + i);
        const __m256i z = _mm256_cmpeq_epi32(d, _mm256_setzero_si256());
        // A zero divisor divides by 1 and takes its own result afterwards.
        const __m256i dSafe = _mm256_or_si256(d, _mm256_and_si256(z, _mm256_set1_epi32(1)));
        const __m256i q = ownsDivQuot8<T, F, R>(dSafe, n, s);
        ownsStore8Narrow(dst + i, _mm256_blendv_epi8(q, ownsDivByZero8<T>(n), z));
        anyZero = _mm256_or_si256(anyZero, z);
    }
    zero = !_mm256_testz_si256(anyZero, anyZero);
#endif
    for (; i < len; ++i) {
        const int32_t d = div[i], n = dvd[i];
        if (d == 0) {
            dst[i] = ownsDivByZero<T>(n);
            zero = 1;
        } else {
            dst[i] = ownsDivOne<T, F, R>(d, n, s);
        }
    }
    return zero;
}

// Zero band: every quotient of a nonzero divisor rounds to 0.
template <class T, class N = T>
int ownsDivZeroBand(const T* div, const N* dvd, T* dst, int64_t len)
{
    int zero = 0;
    for (int64_t i = 0; i < len; ++i) {
        const bool z = div[i] == 0;
        dst[i] = z ? ownsDivByZero<T>(dvd[i]) : T(0);
        zero |= z;
    }
    return zero;
}

// Sign band: every nonzero quotient saturates; a zero divisor counts as
// positive.
template <class T, class N = T, class D = T>
int ownsDivSignBand(const D* div, const N* dvd, T* dst, int64_t len)
{
    int zero = 0;
    for (int64_t i = 0; i < len; ++i) {
        const int64_t d = div[i], n = dvd[i];
        zero |= d == 0;
        dst[i] = ownsDivByZero<T>(d < 0 ? -n : n);
    }
    return zero;
}

// Where a division's scale factor falls.
struct DivBands {
    int signTo;   // sf <= signTo: results by sign
    int zeroFrom; // sf >= zeroFrom: results 0
};

// The two 8-bit and 16-bit kernels of the plain divisions: float where the
// float quotient is exact enough (see the top of this file), else double.
template <class T, QuotRound R>
int ownsDivScaled(const T* div, const T* dvd, T* dst, int64_t len, int sf)
{
    if (sizeof(T) == 1 || sf >= 0)
        return ownsDivKernel<T, float, R>(div, dvd, dst, len, sf);
    return ownsDivKernel<T, double, R>(div, dvd, dst, len, sf);
}

inline StatusCode ownsDivStatus(int zero)
{
    return zero ? StatusWarnDivByZero : StatusOk;
}
