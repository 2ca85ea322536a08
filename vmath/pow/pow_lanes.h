// Lane pieces of the power kernels beside the toolkit of vmath/frame/lanes.h
// (templates over the lane type like every method there; the scalar
// instance is the portable path and the model the vector path is tested
// against, bit for bit): the reciprocal of a significand rounded to an
// integer, the table index of the logarithms.
#pragma once

#include "vmath/frame/lanes.h"

#include <immintrin.h>

#include <cmath>

// ---- one element ----------------------------------------------------------------------

// 1/m rounded to an integer, for m in [2^-10, 2^-9): in 512..1024. The
// quotient is taken in single precision (relative error below 2^-23, where
// the method asks for 2^-14); the table covers every integer of the range.
inline double vrcpInt(double m) { return double(std::nearbyint(1.0f / float(m))); }
inline float vrcpIntF(float m) { return std::nearbyint(1.0f / m); }

#if defined(__AVX2__)

// ---- vectors ----------------------------------------------------------------------------

[[gnu::always_inline]] inline VmF8 vrcpIntF(VmF8 m)
{
    const __m256 q = _mm256_div_ps(_mm256_set1_ps(1.0f), m.v);
    return _mm256_round_ps(q, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
}
[[gnu::always_inline]] inline VmD4 vrcpInt(VmD4 m)
{
    const __m128 q = _mm_div_ps(_mm_set1_ps(1.0f), _mm256_cvtpd_ps(m.v));
    return _mm256_cvtps_pd(_mm_round_ps(q, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC));
}
template <class P, int N>
[[gnu::always_inline]] inline auto vrcpInt(const VmMulti<P, N>& a) { return ownVmEach([](auto x) { return vrcpInt(x); }, a); }
template <class P, int N>
[[gnu::always_inline]] inline auto vrcpIntF(const VmMulti<P, N>& a) { return ownVmEach([](auto x) { return vrcpIntF(x); }, a); }

#endif // __AVX2__
