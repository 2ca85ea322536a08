// The scaled double-precision hypotenuse of the root special routines
// (ownVmHypotScaled_64f, scalar.cpp) on four lanes at a time, operation for
// operation, and the second path of the hypotenuse kernels built on it: the
// lanes whose sum of squares the vector method cannot serve are computed
// here, and only infinities, NaNs and pairs of zeros go on to the routine.
#pragma once

#include "vmath/frame/driver.h"
#include "vmath/frame/fpbits.h"
#include "vmath/root/root_tables.h"
#include "vmath/root/scalar.h"

#include <immintrin.h>

#include <cmath>

// Lanes the scaled procedure does not take: an infinity or NaN in either
// source, or two zeros.
template <class T>
inline bool ownVmHypotOdd(T a, T b)
{
    // bitwise, so that the test vectorises
    return ownVmIsNonFinite(a) | ownVmIsNonFinite(b) | ((a == T(0)) & (b == T(0)));
}

#if defined(__AVX2__)

namespace vmhyp {

inline __m256d c64(uint64_t v) { return _mm256_castsi256_pd(_mm256_set1_epi64x(int64_t(v))); }
inline __m256i i64(int64_t v) { return _mm256_set1_epi64x(v); }

// 2^k for integral k in the normal range, k held in 64-bit lanes.
inline __m256d pow2(__m256i k) { return _mm256_castsi256_pd(_mm256_slli_epi64(_mm256_add_epi64(k, i64(1023)), 52)); }
inline __m256i expField(__m256d x) { return _mm256_srli_epi64(_mm256_castpd_si256(x), 52); }

inline void split27(__m256d x, __m256d& hi, __m256d& lo)
{
    const __m256d w = _mm256_mul_pd(x, _mm256_set1_pd(134217729.0));
    const __m256d v = _mm256_sub_pd(w, x);
    hi = _mm256_sub_pd(w, v);
    lo = _mm256_sub_pd(x, hi);
}

// sqrt(a^2 + b^2) for finite a, b >= 0, not both zero (other lanes: any value).
inline __m256d scaled(__m256d a, __m256d b)
{
    const __m256d X = _mm256_max_pd(a, b); // a > b ? a : b
    const __m256d Y = _mm256_min_pd(b, a); // a > b ? b : a
    const __m256i E = expField(X);
    const __m256i big = _mm256_cmpgt_epi64(E, i64(24));
    const __m256i ce = _mm256_sub_epi64(_mm256_blendv_epi8(i64(1002), i64(1025), big), E);
    const __m256d c = pow2(ce);
    const __m256d Xs = _mm256_mul_pd(X, c);
    const __m256d Ys = _mm256_mul_pd(Y, c);
    __m256d Xh, Xl, Yh, Yl;
    split27(Xs, Xh, Xl);
    split27(Ys, Yh, Yl);
    const __m256i apart = _mm256_cmpgt_epi64(_mm256_sub_epi64(expField(Xs), expField(Ys)), i64(6));
    Yh = _mm256_blendv_pd(Yh, _mm256_setzero_pd(), _mm256_castsi256_pd(apart));
    Yl = _mm256_blendv_pd(Yl, Ys, _mm256_castsi256_pd(apart));
    __m256d H = _mm256_mul_pd(Yh, Yh);
    H = _mm256_fmadd_pd(Xh, Xh, H);
    __m256d L = _mm256_mul_pd(Ys, Yl);
    L = _mm256_fmadd_pd(Xl, _mm256_add_pd(Xh, Xs), L);
    L = _mm256_fmadd_pd(Yh, Yl, L);
    const __m256d s = _mm256_add_pd(H, L);

    const __m256i sb = _mm256_castpd_si256(s);
    const __m256i k = _mm256_sub_epi64(_mm256_and_si256(_mm256_srli_epi64(sb, 52), i64(0x7FF)), i64(1023));
    const __m256i p = _mm256_and_si256(k, i64(1));
    const __m256d m = _mm256_castsi256_pd(
        _mm256_or_si256(_mm256_and_si256(sb, i64(0x000FFFFFFFFFFFFFll)), i64(0x3FF0000000000000ll)));
    const __m256d odd = _mm256_castsi256_pd(_mm256_cmpeq_epi64(p, i64(1)));
    const __m256d mp = _mm256_mul_pd(m, _mm256_blendv_pd(_mm256_set1_pd(1.0), _mm256_set1_pd(2.0), odd));
    const __m256i row = _mm256_add_epi64(_mm256_slli_epi64(p, 8), _mm256_and_si256(_mm256_srli_epi64(sb, 44), i64(0xFF)));
    const __m256d y0 = _mm256_i64gather_pd(vmSqrtSeedTable, row, 8);
    __m256d g = _mm256_mul_pd(y0, mp);
    __m256d h = _mm256_mul_pd(y0, _mm256_set1_pd(0.5));
    for (int i = 0; i < 3; ++i) {
        const __m256d r = _mm256_fnmadd_pd(g, h, _mm256_set1_pd(0.5));
        h = _mm256_fmadd_pd(r, h, h);
        g = _mm256_fmadd_pd(r, g, g);
    }
    __m256d gh, gl;
    split27(g, gh, gl);
    const __m256i kp = _mm256_sub_epi64(k, p); // even
    const __m256d F = pow2(_mm256_sub_epi64(_mm256_setzero_si256(), kp));
    const __m256d gg = _mm256_mul_pd(gh, gh);
    __m256d rho = _mm256_fmsub_pd(F, H, gg);
    rho = _mm256_fmadd_pd(gl, _mm256_mul_pd(_mm256_set1_pd(-2.0), gh), rho);
    rho = _mm256_fnmadd_pd(gl, gl, rho);
    rho = _mm256_fmadd_pd(F, L, rho);
    const __m256d root = _mm256_fmadd_pd(rho, h, g);
    // (k - p) / 2 of an even k - p: an arithmetic shift (no 64-bit one in
    // AVX2: shift the low half, whose sign is the number's for these k).
    const __m256i half = _mm256_srai_epi32(kp, 1);
    const __m256i halfK = _mm256_sub_epi64(_mm256_xor_si256(_mm256_and_si256(half, i64(0xFFFFFFFF)), i64(0x80000000)),
                                           i64(0x80000000));
    return _mm256_mul_pd(_mm256_mul_pd(root, pow2(halfK)), pow2(_mm256_sub_epi64(_mm256_setzero_si256(), ce)));
}

inline __m256d absOf(__m256d x) { return _mm256_and_pd(x, c64(0x7FFFFFFFFFFFFFFFull)); }

// The lanes of ownVmHypotOdd, as a mask of four bits.
inline int odd(__m256d a, __m256d b)
{
    const __m256i inf = _mm256_set1_epi64x(0x7FF0000000000000ll);
    const __m256i ea = _mm256_and_si256(_mm256_castpd_si256(a), inf);
    const __m256i eb = _mm256_and_si256(_mm256_castpd_si256(b), inf);
    const __m256i nonFinite = _mm256_or_si256(_mm256_cmpeq_epi64(ea, inf), _mm256_cmpeq_epi64(eb, inf));
    const __m256d zeros = _mm256_and_pd(_mm256_cmp_pd(a, _mm256_setzero_pd(), _CMP_EQ_OQ),
                                        _mm256_cmp_pd(b, _mm256_setzero_pd(), _CMP_EQ_OQ));
    return _mm256_movemask_pd(_mm256_or_pd(_mm256_castsi256_pd(nonFinite), zeros));
}

} // namespace vmhyp

#endif // __AVX2__

// The second path of the hypotenuse kernels.
inline auto ownVmHypotScaledPath_32f()
{
    const auto lane = [](float a, float b) {
        return ownVmHypotOdd(a, b) ? 0.0f
                                   : float(ownVmHypotScaled_64f(std::fabs(double(a)), std::fabs(double(b))));
    };
    const auto odd = [](float a, float b, float) { return ownVmHypotOdd(a, b); };
#if defined(__AVX2__)
    // Two vectors of four a step (their long dependency chains overlap).
    const auto vec = [](const float* a, const float* b, float* r) {
        const __m256 va = _mm256_loadu_ps(a), vb = _mm256_loadu_ps(b);
        const __m256d a0 = _mm256_cvtps_pd(_mm256_castps256_ps128(va)), a1 = _mm256_cvtps_pd(_mm256_extractf128_ps(va, 1));
        const __m256d b0 = _mm256_cvtps_pd(_mm256_castps256_ps128(vb)), b1 = _mm256_cvtps_pd(_mm256_extractf128_ps(vb, 1));
        const __m256d lo = vmhyp::scaled(vmhyp::absOf(a0), vmhyp::absOf(b0));
        const __m256d hi = vmhyp::scaled(vmhyp::absOf(a1), vmhyp::absOf(b1));
        _mm256_storeu_ps(r, _mm256_insertf128_ps(_mm256_castps128_ps256(_mm256_cvtpd_ps(lo)), _mm256_cvtpd_ps(hi), 1));
        return vmhyp::odd(a0, b0) | vmhyp::odd(a1, b1) << 4;
    };
    return ownVmSecondPath(ownVmVectorLanes<8>(vec, lane, odd));
#else
    return ownVmSecondPath(ownVmLanes(lane, odd));
#endif
}

inline auto ownVmHypotScaledPath_64f()
{
    const auto lane = [](double a, double b) {
        return ownVmHypotOdd(a, b) ? 0.0 : ownVmHypotScaled_64f(std::fabs(a), std::fabs(b));
    };
    const auto odd = [](double a, double b, double) { return ownVmHypotOdd(a, b); };
#if defined(__AVX2__)
    // Four vectors a step (their long dependency chains overlap), one for
    // the last block.
    const auto vec = [](auto count, const double* a, const double* b, double* r) {
        constexpr int N = decltype(count)::value;
        int mask = 0;
#pragma GCC unroll 4
        for (int i = 0; i < N; ++i) {
            const __m256d ai = _mm256_loadu_pd(a + 4 * i), bi = _mm256_loadu_pd(b + 4 * i);
            _mm256_storeu_pd(r + 4 * i, vmhyp::scaled(vmhyp::absOf(ai), vmhyp::absOf(bi)));
            mask |= vmhyp::odd(ai, bi) << (4 * i);
        }
        return mask;
    };
    const auto four = [vec](const double* a, const double* b, double* r) {
        return vec(std::integral_constant<int, 4>{}, a, b, r);
    };
    const auto one = [vec](const double* a, const double* b, double* r) {
        return vec(std::integral_constant<int, 1>{}, a, b, r);
    };
    return ownVmSecondPath(ownVmVectorLanes<16, 4>(four, one, lane, odd));
#else
    return ownVmSecondPath(ownVmLanes(lane, odd));
#endif
}
