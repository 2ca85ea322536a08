// Division kernels of the wider and mixed integer types: 32-bit by 32-bit,
// 32-bit by 16-bit and complex 16-bit, each the exact quotient times
// 2^-sf rounded in the processor's current direction and saturated.
#pragma once

#include "signal/div/divint.h"
#include "signal/fp/fpcontrol.h"

#include <cmath>
#include <cstdint>

// Exact rounding of N / D (D > 0) in the direction of the MXCSR rounding
// field, from a floating-point estimate q of the quotient (within a few
// units of its last place), saturated to 32 bits.
inline int32_t ownsRoundExact_32s(__int128 N, __int128 D, double q, uint32_t field)
{
    if (q >= 2147483650.0)
        return INT32_MAX;
    if (q <= -2147483651.0)
        return INT32_MIN;
    // k = floor(N / D) from the estimate, corrected by the exact remainder.
    int64_t k = static_cast<int64_t>(std::floor(q));
    __int128 r = N - __int128(k) * D;
    while (r < 0) {
        --k;
        r += D;
    }
    while (r >= D) {
        ++k;
        r -= D;
    }
    if (r != 0) {
        switch (field) {
        case kMxcsrRoundNearest:
            k += (2 * r > D || (2 * r == D && (k & 1))) ? 1 : 0;
            break;
        case kMxcsrRoundDown:
            break;
        case kMxcsrRoundUp:
            ++k;
            break;
        default: // toward zero: up for a negative quotient
            k += N < 0 ? 1 : 0;
            break;
        }
    }
    return k > INT32_MAX ? INT32_MAX : (k < INT32_MIN ? INT32_MIN : static_cast<int32_t>(k));
}

// 32-bit quotients (kernel band -62 .. 32). Down to sf = -20 the double
// quotient is exact enough; below, |n| * 2^-sf passes 2^52 and the estimate
// is corrected exactly.
inline int ownsDiv_32s_Sfs(const int32_t* div, const int32_t* dvd, int32_t* dst, int64_t len, int sf)
{
    int zero = 0;
    const double scale = std::ldexp(1.0, -sf);
    if (sf >= -20) {
        int64_t i = 0;
#if defined(__AVX2__)
        const __m256d vs = _mm256_set1_pd(scale), lo = _mm256_set1_pd(-2147483648.0), hi = _mm256_set1_pd(2147483647.0);
        __m128i anyZero = _mm_setzero_si128();
        for (; i + 4 <= len; i += 4) {
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(div + i));
            const __m128i n = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dvd + i));
            const __m128i z = _mm_cmpeq_epi32(d, _mm_setzero_si128());
            const __m128i dSafe = _mm_or_si128(d, _mm_and_si128(z, _mm_set1_epi32(1)));
            __m256d q = _mm256_div_pd(_mm256_mul_pd(_mm256_cvtepi32_pd(n), vs), _mm256_cvtepi32_pd(dSafe));
            q = _mm256_min_pd(_mm256_max_pd(q, lo), hi);
            const __m128i pos = _mm_and_si128(_mm_cmpgt_epi32(n, _mm_setzero_si128()), _mm_set1_epi32(INT32_MAX));
            const __m128i neg = _mm_and_si128(_mm_cmplt_epi32(n, _mm_setzero_si128()), _mm_set1_epi32(INT32_MIN));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_blendv_epi8(_mm256_cvtpd_epi32(q), _mm_or_si128(pos, neg), z));
            anyZero = _mm_or_si128(anyZero, z);
        }
        zero = !_mm_testz_si128(anyZero, anyZero);
#endif
        for (; i < len; ++i) {
            const int32_t d = div[i], n = dvd[i];
            if (d == 0) {
                dst[i] = ownsDivByZero<int32_t>(n);
                zero = 1;
                continue;
            }
            double q = (double(n) * scale) / double(d);
            q = q < -2147483648.0 ? -2147483648.0 : (q > 2147483647.0 ? 2147483647.0 : q);
            dst[i] = static_cast<int32_t>(std::lrint(q));
        }
        return zero;
    }
    const uint32_t field = ownsGetMxcsr() & kMxcsrRoundMask;
    const int m = -sf;
    for (int64_t i = 0; i < len; ++i) {
        const int32_t d = div[i], n = dvd[i];
        if (d == 0) {
            dst[i] = ownsDivByZero<int32_t>(n);
            zero = 1;
            continue;
        }
        const __int128 N = (d < 0 ? -__int128(n) : __int128(n)) << m;
        const __int128 D = d < 0 ? -int64_t(d) : int64_t(d);
        dst[i] = ownsRoundExact_32s(N, D, (double(n) * scale) / double(d), field);
    }
    return zero;
}

// 32-bit dividends by 16-bit divisors into 16 bits (kernel band -29 .. 31):
// one double division per element, so no quotient depends on its
// neighbours.
inline int ownsDiv_32s16s_Sfs(const int16_t* div, const int32_t* dvd, int16_t* dst, int64_t len, int sf)
{
    const double scale = std::ldexp(1.0, -sf);
    int64_t i = 0;
    int zero = 0;
#if defined(__AVX2__)
    const __m256d vs = _mm256_set1_pd(scale), lo = _mm256_set1_pd(-32768.0), hi = _mm256_set1_pd(32767.0);
    __m128i anyZero = _mm_setzero_si128();
    for (; i + 4 <= len; i += 4) {
        const __m128i d = _mm_cvtepi16_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(div + i)));
        const __m128i n = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dvd + i));
        const __m128i z = _mm_cmpeq_epi32(d, _mm_setzero_si128());
        const __m128i dSafe = _mm_or_si128(d, _mm_and_si128(z, _mm_set1_epi32(1)));
        __m256d q = _mm256_div_pd(_mm256_mul_pd(_mm256_cvtepi32_pd(n), vs), _mm256_cvtepi32_pd(dSafe));
        q = _mm256_min_pd(_mm256_max_pd(q, lo), hi);
        const __m128i pos = _mm_and_si128(_mm_cmpgt_epi32(n, _mm_setzero_si128()), _mm_set1_epi32(32767));
        const __m128i neg = _mm_and_si128(_mm_cmplt_epi32(n, _mm_setzero_si128()), _mm_set1_epi32(-32768));
        const __m128i r = _mm_blendv_epi8(_mm256_cvtpd_epi32(q), _mm_or_si128(pos, neg), z);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(dst + i), _mm_packs_epi32(r, r));
        anyZero = _mm_or_si128(anyZero, z);
    }
    zero = !_mm_testz_si128(anyZero, anyZero);
#endif
    for (; i < len; ++i) {
        const int32_t d = div[i], n = dvd[i];
        if (d == 0) {
            dst[i] = ownsDivByZero<int16_t>(n);
            zero = 1;
            continue;
        }
        double q = (double(n) * scale) / double(d);
        q = q < -32768.0 ? -32768.0 : (q > 32767.0 ? 32767.0 : q);
        dst[i] = static_cast<int16_t>(std::lrint(q));
    }
    return zero;
}

// Complex 16-bit quotients: the dividend times the conjugate of the
// divisor over its squared magnitude, each part from exact integers (every
// product and sum fits a double exactly, 2^31 included) by one division.
// Below sf = -64 every nonzero part saturates exactly as it does at -64, so
// the scale stops there; the kernel serves every sf up to 32.
#if defined(__AVX2__)
// Four complex 16-bit values widened to double, real and imaginary parts
// apart.
inline void ownsSplit4_16sc(const Zyl16sc* p, __m256d& re, __m256d& im)
{
    const __m256i v = _mm256_cvtepi16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
    const __m256i split = _mm256_permutevar8x32_epi32(v, _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7));
    re = _mm256_cvtepi32_pd(_mm256_castsi256_si128(split));
    im = _mm256_cvtepi32_pd(_mm256_extracti128_si256(split, 1));
}
#endif

inline int ownsDiv_16sc_Sfs(const Zyl16sc* div, const Zyl16sc* dvd, Zyl16sc* dst, int64_t len, int sf)
{
    const double scale = std::ldexp(1.0, -(sf < -64 ? -64 : sf));
    int zero = 0;
    int64_t i = 0;
#if defined(__AVX2__)
    const __m256d vs = _mm256_set1_pd(scale), lo = _mm256_set1_pd(-32768.0), hi = _mm256_set1_pd(32767.0);
    const __m256d one = _mm256_set1_pd(1.0);
    for (; i + 4 <= len; i += 4) {
        __m256d a, b, c, d;
        ownsSplit4_16sc(dvd + i, a, b);
        ownsSplit4_16sc(div + i, c, d);
        // Products and sums of 16-bit values are exact in double.
        const __m256d m = _mm256_add_pd(_mm256_mul_pd(c, c), _mm256_mul_pd(d, d));
        const __m256d re = _mm256_add_pd(_mm256_mul_pd(a, c), _mm256_mul_pd(b, d));
        const __m256d im = _mm256_sub_pd(_mm256_mul_pd(b, c), _mm256_mul_pd(a, d));
        const __m256d z = _mm256_cmp_pd(m, _mm256_setzero_pd(), _CMP_EQ_OQ);
        const __m256d mSafe = _mm256_blendv_pd(m, one, z);
        const __m256d qr = _mm256_min_pd(_mm256_max_pd(_mm256_div_pd(_mm256_mul_pd(re, vs), mSafe), lo), hi);
        const __m256d qi = _mm256_min_pd(_mm256_max_pd(_mm256_div_pd(_mm256_mul_pd(im, vs), mSafe), lo), hi);
        // A zero divisor is a zero 32-bit word; its lanes give 0 + 0i.
        const __m128i zmask = _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(div + i)), _mm_setzero_si128());
        const __m128i r = _mm_andnot_si128(zmask, _mm256_cvtpd_epi32(qr));
        const __m128i t = _mm_andnot_si128(zmask, _mm256_cvtpd_epi32(qi));
        const __m128i w = _mm_packs_epi32(_mm_unpacklo_epi32(r, t), _mm_unpackhi_epi32(r, t));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), w);
        zero |= !_mm256_testz_pd(z, z);
    }
#endif
    for (; i < len; ++i) {
        const double a = dvd[i].re, b = dvd[i].im, c = div[i].re, d = div[i].im;
        const double m = c * c + d * d;
        if (m == 0) {
            dst[i] = Zyl16sc{0, 0};
            zero = 1;
            continue;
        }
        double re = ((a * c + b * d) * scale) / m;
        double im = ((b * c - a * d) * scale) / m;
        re = re < -32768.0 ? -32768.0 : (re > 32767.0 ? 32767.0 : re);
        im = im < -32768.0 ? -32768.0 : (im > 32767.0 ? 32767.0 : im);
        dst[i] = Zyl16sc{static_cast<int16_t>(std::lrint(re)), static_cast<int16_t>(std::lrint(im))};
    }
    return zero;
}
