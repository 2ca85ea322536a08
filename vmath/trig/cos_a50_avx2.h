// The main path of the middle double cosine, four lanes at a time, with the
// bits and the range flag of ownVmCosMain_64f_A50 (lanes_64f.h).
//
// The quotient n = floor(|x| / pi) comes from one fused multiply-add rounded
// to nearest: S = max(2^52, fma(a, 1/pi, 2^52 - 1/2)). With p = a * (1/pi)
// exact, the sum 2^52 + (p - 1/2) rounds to 2^52 + floor(p) whenever it is
// at least 2^52, unless p - 1/2 lies halfway between two integers, that is
// unless p is an integer. No p in [1/2, 2^52) is: p is the integer
// significand of a times the odd integer significand I of 1/pi (I > 2^52)
// times a power of two, so a nonzero integral p is a multiple of I. For p below
// 1/2 the sum falls under 2^52, where the spacing is 1/2, and the maximum
// puts the lane at n = 0; a NaN sum stays NaN (the maximum returns its
// second operand when either is NaN). Lanes with p at or above 2^23 - 1 give
// S above the limit and are flagged, as on the scalar path.
#pragma once

#include "vmath/trig/lanes_avx2.h"

#if defined(ZYL_TRIG_AVX2)

namespace vmavx {

inline __m256d cosA50(__m256d x, __m256d& large)
{
    const __m256d a = fabs4(x);
    const __m256d S = _mm256_max_pd(cd(4503599627370496.0),
                                    fma(a, cd(ownVmConstD(0x3FD45F306DC9C883ull)), cd(4503599627370495.5)));
    large = _mm256_cmp_pd(S, cd(4503599635759102.0), _CMP_NLE_UQ);
    const __m256d m = _mm256_sub_pd(S, cd(4503599627370495.5)); // n + 1/2, exact
    __m256d y = _mm256_fmsub_pd(m, cd(ownVmConstD(0x400921FB54442D18ull)), a);
    y = fma(m, cd(ownVmConstD(0x3CA1A62633145C06ull)), y);
    const __m256d r2 = _mm256_mul_pd(y, y);
    y = fma(m, cd(ownVmConstD(0x395C1CD129024E09ull)), y);
    y = xorSign(y, _mm256_slli_epi64(_mm256_castpd_si256(S), 63));
    __m256d p = cd(ownVmConstD(0xBD69F0D60811AAC8ull));
    p = fma(p, r2, cd(ownVmConstD(0x3DE60E6857A2F220ull)));
    p = fma(p, r2, cd(ownVmConstD(0xBE5AE63546002231ull)));
    p = fma(p, r2, cd(ownVmConstD(0x3EC71DE38030FEA0ull)));
    p = fma(p, r2, cd(ownVmConstD(0xBF2A01A019A5B87Bull)));
    p = fma(p, r2, cd(ownVmConstD(0x3F8111111110A4A8ull)));
    p = fma(p, r2, cd(ownVmConstD(0xBFC55555555554A7ull)));
    const __m256d res = fma(p, _mm256_mul_pd(y, r2), y);
    return _mm256_blendv_pd(res, cd(1.0), _mm256_cmp_pd(a, cd(7.4505805969238281e-09), _CMP_LT_OQ));
}

} // namespace vmavx

#endif // ZYL_TRIG_AVX2
