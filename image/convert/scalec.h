// The two kernels of the linear transform dst = src x mVal + aVal, over
// every pair of source and destination types, sixteen elements a step
// (thirty-two in the fast one):
//
//   accurate  the source widened exactly to double, one fused multiply-add
//             in double precision; a float destination takes it rounded to
//             single precision, an integer one clamped to [lo, 2^31 - 1]
//             (lo is 0 for unsigned destinations, -2^31 otherwise, and a
//             NaN becomes lo), converted to int32 and saturated.
//   fast      mVal, aVal and the source rounded to single precision, one
//             fused multiply-add in single precision; a double destination
//             takes it widened, an integer one clamped to [lo, 2^31] (2^31
//             and above give the destination's maximum), converted and
//             saturated.
//
// Every rounding is in the caller's rounding mode; the kernels never touch
// the control register.
#pragma once

#include "zylimage.h"

#include "image/convert/frame.h"
#include "image/convert/rows.h"

#include <immintrin.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

template <class D>
inline constexpr double kScaleCLo = std::is_unsigned_v<D> ? 0.0 : -2147483648.0;

// One element of each kernel: the portable path.
template <class S, class D>
inline D ownScaleCAccurateOne(S x, double m, double a)
{
    const double r = std::fma(m, double(x), a);
    if constexpr (std::is_floating_point_v<D>) {
        return static_cast<D>(r);
    } else {
        const double c = std::isnan(r) ? kScaleCLo<D> : std::fmin(std::fmax(r, kScaleCLo<D>), 2147483647.0);
        return ownSat<int64_t, D>(int64_t(std::nearbyint(c)));
    }
}

template <class S, class D>
inline D ownScaleCFastOne(S x, float m, float a)
{
    const float r = std::fma(m, static_cast<float>(x), a);
    if constexpr (std::is_floating_point_v<D>) {
        return static_cast<D>(r);
    } else {
        const float c = std::isnan(r) ? float(kScaleCLo<D>) : std::fmin(std::fmax(r, float(kScaleCLo<D>)), 2147483648.0f);
        if (c >= 2147483648.0f)
            return std::numeric_limits<D>::max();
        return ownSat<int64_t, D>(int64_t(std::nearbyint(c)));
    }
}

template <class S, class D>
struct ScaleCAccurateStep {
    double m, a;

#if defined(__AVX2__)
    // Eight results as int32 lanes (integer destinations). Only the upper
    // clamp is made: a NaN, and anything below -2^31, converts to the
    // integer -2^31, which the lower clamp would give (and which saturates
    // to the minimum of a narrower destination, 0 for an unsigned one); a
    // narrow destination is clamped at 65536, which saturates as 2^31 - 1
    // would. The minimum returns its second operand, r, for a NaN.
    static __m128i toInt(__m256d r)
    {
        constexpr double hi = sizeof(D) <= 2 ? 65536.0 : 2147483647.0;
        return _mm256_cvtpd_epi32(_mm256_min_pd(_mm256_set1_pd(hi), r));
    }
    static __m256i lanes(__m256d r0, __m256d r1)
    {
        return _mm256_inserti128_si256(_mm256_castsi128_si256(toInt(r0)), toInt(r1), 1);
    }

    void eight(const S* s, __m256d& r0, __m256d& r1) const
    {
        __m256d x0, x1;
        ownLoad8d(s, x0, x1);
        const __m256d mv = _mm256_set1_pd(m), av = _mm256_set1_pd(a);
        r0 = _mm256_fmadd_pd(mv, x0, av);
        r1 = _mm256_fmadd_pd(mv, x1, av);
    }

    void operator()(const S* s, D* d) const
    {
        __m256d r0, r1, r2, r3;
        eight(s, r0, r1);
        eight(s + 8, r2, r3);
        if constexpr (std::is_same_v<D, double>) {
            _mm256_storeu_pd(d, r0);
            _mm256_storeu_pd(d + 4, r1);
            _mm256_storeu_pd(d + 8, r2);
            _mm256_storeu_pd(d + 12, r3);
        } else if constexpr (std::is_same_v<D, float>) {
            _mm_storeu_ps(d, _mm256_cvtpd_ps(r0));
            _mm_storeu_ps(d + 4, _mm256_cvtpd_ps(r1));
            _mm_storeu_ps(d + 8, _mm256_cvtpd_ps(r2));
            _mm_storeu_ps(d + 12, _mm256_cvtpd_ps(r3));
        } else {
            ownStore16i(d, lanes(r0, r1), lanes(r2, r3));
        }
    }
#else
    void operator()(const S* s, D* d) const
    {
        for (int i = 0; i < 16; ++i)
            d[i] = ownScaleCAccurateOne<S, D>(s[i], m, a);
    }
#endif
};

template <class S, class D>
struct ScaleCFastStep {
    float m, a;

#if defined(__AVX2__)
    __m256 eight(const S* s) const
    {
        return _mm256_fmadd_ps(_mm256_set1_ps(m), ownLoad8f(s), _mm256_set1_ps(a));
    }

    // As in the accurate kernel, only the upper clamp: at 65536 for a narrow
    // destination; at 2^31 for 32s, whose conversion gives -2^31 there and
    // is inverted into 2^31 - 1 where r reached 2^31 (not for a NaN).
    static __m256i lanes(__m256 r)
    {
        if constexpr (sizeof(D) <= 2) {
            return _mm256_cvtps_epi32(_mm256_min_ps(_mm256_set1_ps(65536.0f), r));
        } else {
            const __m256 top = _mm256_set1_ps(2147483648.0f);
            const __m256i i = _mm256_cvtps_epi32(_mm256_min_ps(top, r));
            return _mm256_xor_si256(i, _mm256_castps_si256(_mm256_cmp_ps(r, top, _CMP_GE_OQ)));
        }
    }

    void operator()(const S* s, D* d) const
    {
        if constexpr (sizeof(D) == 1) {
            ownStore32i(d, lanes(eight(s)), lanes(eight(s + 8)), lanes(eight(s + 16)), lanes(eight(s + 24)));
            return;
        } else {
            half(s, d);
            half(s + 16, d + 16);
        }
    }

    void half(const S* s, D* d) const
    {
        const __m256 r0 = eight(s), r1 = eight(s + 8);
        if constexpr (std::is_same_v<D, float>) {
            _mm256_storeu_ps(d, r0);
            _mm256_storeu_ps(d + 8, r1);
        } else if constexpr (std::is_same_v<D, double>) {
            _mm256_storeu_pd(d, _mm256_cvtps_pd(_mm256_castps256_ps128(r0)));
            _mm256_storeu_pd(d + 4, _mm256_cvtps_pd(_mm256_extractf128_ps(r0, 1)));
            _mm256_storeu_pd(d + 8, _mm256_cvtps_pd(_mm256_castps256_ps128(r1)));
            _mm256_storeu_pd(d + 12, _mm256_cvtps_pd(_mm256_extractf128_ps(r1, 1)));
        } else {
            ownStore16i(d, lanes(r0), lanes(r1));
        }
    }
#else
    void operator()(const S* s, D* d) const
    {
        for (int i = 0; i < 32; ++i)
            d[i] = ownScaleCFastOne<S, D>(s[i], m, a);
    }
#endif
};

// ---- the export body ------------------------------------------------------------

struct ownNoShortcut {};

// Checks (pointers, sizes, steps below 1), then the identity: mVal exactly 1
// and aVal exactly 0 hand the call to the pair's conversion or copy. Then
// the accurate kernel for hint 2 (and always for 64f to 64f), the fast one
// for every other hint, over rows of width elements, byte steps as given.
template <class S, class D, class Shortcut>
StatusCode ownScaleCBody(const S* pSrc, int32_t srcStep, double mVal, double aVal, D* pDst, int32_t dstStep, RoiSize roi,
                         int32_t hint, Shortcut shortcut)
{
    if (const StatusCode st = ownCheck<Checks::Steps>(pSrc, pDst, roi, srcStep, dstStep))
        return st;
    if constexpr (!std::is_same_v<Shortcut, ownNoShortcut>) {
        if (mVal == 1.0 && aVal == 0.0)
            return shortcut();
    }
    const ownFpScope fp;
    ownFpFence(mVal, aVal);
    if (hint == 2 || (std::is_same_v<S, double> && std::is_same_v<D, double>)) {
        const ScaleCAccurateStep<S, D> step{mVal, aVal};
        ownConvertRegion<Layout::C1>(pSrc, srcStep, pDst, dstStep, roi, true,
                                     [step](const S* s, D* d, int64_t n) { ownByBlocks<16>(s, d, n, step); });
    } else {
        const ScaleCFastStep<S, D> step{static_cast<float>(mVal), static_cast<float>(aVal)};
        ownConvertRegion<Layout::C1>(pSrc, srcStep, pDst, dstStep, roi, true,
                                     [step](const S* s, D* d, int64_t n) { ownByBlocks<32>(s, d, n, step); });
    }
    return StatusOk;
}
