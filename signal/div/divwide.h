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
        for (int64_t i = 0; i < len; ++i) {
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
inline int ownsDiv_16sc_Sfs(const Zyl16sc* div, const Zyl16sc* dvd, Zyl16sc* dst, int64_t len, int sf)
{
    const double scale = std::ldexp(1.0, -(sf < -64 ? -64 : sf));
    int zero = 0;
    for (int64_t i = 0; i < len; ++i) {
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
