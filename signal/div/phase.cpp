// Phase atan2(im, re) of complex data in radians (floating-point data by the
// vector-math two-argument arctangent at its middle accuracy; 16-bit data as
// floats or scaled by 2^-sf and rounded to 16 bits), and the Cartesian-to-
// polar conversions.
#include "zylsignal.h"

#include "signal/div/cplx16.h"
#include "signal/div/divint.h"
#include "signal/div/magnitude.h"
#include "signal/vm/vmcalls.h"

#include <algorithm>

#include <cmath>
#include <cstdint>

namespace {

// atan2(y, x) in double precision for integer-valued x and y of magnitude
// at most 32768 (exact, finite, no denormals), with an error of a few units
// in the last place: atan of q = min/max in [0, 1] is reduced by the angles
// pi/8 and pi/4 to an argument of magnitude at most tan(pi/16) = 0.199,
// where eleven terms of the series of atan reach 2^-56 relative. The octant
// then comes from the comparison and the signs of x and y; (0, 0) gives +0.
constexpr double kTan1_16 = 0.19891236737965800691; // tan(pi/16)
constexpr double kTan3_16 = 0.66817863791929891999; // tan(3 pi/16)
constexpr double kTan1_8 = 0.41421356237309504880;  // tan(pi/8)
constexpr double kPi_8 = 0.39269908169872415481;
constexpr double kPi_4 = 0.78539816339744830962;
constexpr double kPi_2 = 1.57079632679489661923;
constexpr double kPi = 3.14159265358979323846;
// Coefficients (-1)^k / (2k + 1) of the series, highest first.
constexpr double kAtanSeries[] = {1.0 / 21, -1.0 / 19, 1.0 / 17, -1.0 / 15, 1.0 / 13, -1.0 / 11,
                                  1.0 / 9,  -1.0 / 7,  1.0 / 5,  -1.0 / 3,  1.0};

inline double ownsAtan2_16s(double y, double x)
{
    const double ax = std::fabs(x), ay = std::fabs(y);
    const bool swap = ay > ax;
    const double lo = swap ? ax : ay, hi = swap ? ay : ax;
    const double q = hi == 0 ? 0.0 : lo / hi;
    double r = q, base = 0.0;
    if (q > kTan3_16) {
        r = (q - 1.0) / (1.0 + q);
        base = kPi_4;
    } else if (q > kTan1_16) {
        r = (q - kTan1_8) / (1.0 + q * kTan1_8);
        base = kPi_8;
    }
    const double u = r * r;
    double p = kAtanSeries[0];
    for (int k = 1; k < 11; ++k)
        p = p * u + kAtanSeries[k];
    double a = base + r * p;
    if (swap)
        a = kPi_2 - a;
    if (x < 0)
        a = kPi - a;
    return y < 0 ? -a : a;
}

#if defined(__AVX2__)
// Four lanes of ownsAtan2_16s, operation for operation (the same bits).
inline __m256d ownsAtan2_16s_4(__m256d y, __m256d x)
{
    const __m256d sign = _mm256_set1_pd(-0.0), one = _mm256_set1_pd(1.0), zero = _mm256_setzero_pd();
    const __m256d ax = _mm256_andnot_pd(sign, x), ay = _mm256_andnot_pd(sign, y);
    const __m256d swap = _mm256_cmp_pd(ay, ax, _CMP_GT_OQ);
    const __m256d lo = _mm256_blendv_pd(ay, ax, swap), hi = _mm256_blendv_pd(ax, ay, swap);
    const __m256d q = _mm256_div_pd(lo, _mm256_blendv_pd(hi, one, _mm256_cmp_pd(hi, zero, _CMP_EQ_OQ)));
    const __m256d big = _mm256_cmp_pd(q, _mm256_set1_pd(kTan3_16), _CMP_GT_OQ);
    const __m256d mid = _mm256_andnot_pd(big, _mm256_cmp_pd(q, _mm256_set1_pd(kTan1_16), _CMP_GT_OQ));
    const __m256d c = _mm256_blendv_pd(_mm256_and_pd(mid, _mm256_set1_pd(kTan1_8)), one, big);
    const __m256d base = _mm256_blendv_pd(_mm256_and_pd(mid, _mm256_set1_pd(kPi_8)), _mm256_set1_pd(kPi_4), big);
    const __m256d reduce = _mm256_or_pd(big, mid);
    const __m256d rr = _mm256_div_pd(_mm256_sub_pd(q, c), _mm256_add_pd(one, _mm256_mul_pd(q, c)));
    const __m256d r = _mm256_blendv_pd(q, rr, reduce);
    const __m256d u = _mm256_mul_pd(r, r);
    __m256d p = _mm256_set1_pd(kAtanSeries[0]);
    for (int k = 1; k < 11; ++k)
        p = _mm256_add_pd(_mm256_mul_pd(p, u), _mm256_set1_pd(kAtanSeries[k]));
    __m256d a = _mm256_add_pd(base, _mm256_mul_pd(r, p));
    a = _mm256_blendv_pd(a, _mm256_sub_pd(_mm256_set1_pd(kPi_2), a), swap);
    a = _mm256_blendv_pd(a, _mm256_sub_pd(_mm256_set1_pd(kPi), a), _mm256_cmp_pd(x, zero, _CMP_LT_OQ));
    return _mm256_blendv_pd(a, _mm256_xor_pd(a, sign), _mm256_cmp_pd(y, zero, _CMP_LT_OQ));
}
#endif

template <class Src>
void ownsPhase16_32f(Src s, float* dst, int64_t len)
{
    int64_t i = 0;
#if defined(__AVX2__)
    for (; i + 4 <= len; i += 4) {
        __m256d re, im;
        ownsLoad4_64f(s, i, re, im);
        _mm_storeu_ps(dst + i, _mm256_cvtpd_ps(ownsAtan2_16s_4(im, re)));
    }
#endif
    for (; i < len; ++i)
        dst[i] = static_cast<float>(ownsAtan2_16s(s.imag(i), s.real(i)));
}

void ownsPhase_16s32f(const int16_t* re, const int16_t* im, float* dst, int64_t len)
{
    ownsPhase16_32f(Planar16s{re, im}, dst, len);
}
void ownsPhase_16sc32f(const Zyl16sc* src, float* dst, int64_t len)
{
    ownsPhase16_32f(Interleaved16sc{src}, dst, len);
}

// The phase times 2^-sf rounded and saturated to 16 bits. From sf = 3 on
// every phase (at most pi) scales below one half. Down to sf = -28 the
// conversion follows the processor's rounding direction; below, ties go
// away from zero, which only matters in a directed mode: no nonzero phase of
// integer points is a multiple of a power of two.
template <class Src>
void ownsPhaseScaled16_Sfs(Src s, int16_t* dst, int64_t len, int sf)
{
    if (sf >= 3) {
        for (int64_t i = 0; i < len; ++i)
            dst[i] = 0;
        return;
    }
    // Beyond 2^1000 every nonzero phase saturates just as it would with the
    // true factor.
    const double factor = std::ldexp(1.0, sf < -1000 ? 1000 : -sf);
    int64_t i = 0;
#if defined(__AVX2__)
    const __m256d f = _mm256_set1_pd(factor), lo = _mm256_set1_pd(-32768.0), hi = _mm256_set1_pd(32767.0);
    for (; i + 4 <= len; i += 4) {
        __m256d re, im;
        ownsLoad4_64f(s, i, re, im);
        const __m256d v = _mm256_min_pd(_mm256_max_pd(_mm256_mul_pd(ownsAtan2_16s_4(im, re), f), lo), hi);
        const __m128i r = sf >= -28 ? ownsRoundQuot4<QuotRound::Current>(v) : ownsRoundQuot4<QuotRound::HalfAway>(v);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(dst + i), _mm_packs_epi32(r, r));
    }
#endif
    for (; i < len; ++i) {
        double v = ownsAtan2_16s(s.imag(i), s.real(i)) * factor;
        v = v < -32768.0 ? -32768.0 : (v > 32767.0 ? 32767.0 : v);
        dst[i] = static_cast<int16_t>(sf >= -28 ? ownsRoundQuot<QuotRound::Current>(v) : ownsRoundQuot<QuotRound::HalfAway>(v));
    }
}

void ownsPhaseScaled_16s_Sfs(const int16_t* re, const int16_t* im, int16_t* dst, int64_t len, int sf)
{
    ownsPhaseScaled16_Sfs(Planar16s{re, im}, dst, len, sf);
}
void ownsPhaseScaled_16sc_Sfs(const Zyl16sc* src, int16_t* dst, int64_t len, int sf)
{
    ownsPhaseScaled16_Sfs(Interleaved16sc{src}, dst, len, sf);
}

// Interleaved phases in blocks on the stack: the parts of a block apart,
// then the arctangent of the imaginary over the real parts. The block's
// status cannot fail after the checks and is not this function's.
template <int Block, class C, class F>
StatusCode ownsPhaseInterleaved(const C* src, F* dst, int32_t len)
{
    if (!src || !dst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    alignas(16) F re[Block], im[Block];
    for (int64_t base = 0; base < len; base += Block) {
        const int32_t n = int32_t(std::min<int64_t>(Block, len - base));
        if constexpr (sizeof(F) == 4) {
            zylsCplxToReal_32fc(src + base, re, im, n);
            ownsVmCallAtan2_32f_A21(im, re, dst + base, n);
        } else {
            zylsCplxToReal_64fc(src + base, re, im, n);
            ownsVmCallAtan2_64f_A50(im, re, dst + base, n);
        }
    }
    return StatusOk;
}

} // namespace

extern "C" {

// The two-argument arctangent alone: its checks (the length first) and its
// status.
ZYLSIGNAL_API StatusCode zylsPhase_32f(const float* pSrcRe, const float* pSrcIm, float* pDst, int32_t len)
{
    return ownsVmCallAtan2_32f_A21(pSrcIm, pSrcRe, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsPhase_64f(const double* pSrcRe, const double* pSrcIm, double* pDst, int32_t len)
{
    return ownsVmCallAtan2_64f_A50(pSrcIm, pSrcRe, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsPhase_32fc(const Zyl32fc* pSrc, float* pDst, int32_t len)
{
    return ownsPhaseInterleaved<128>(pSrc, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsPhase_64fc(const Zyl64fc* pSrc, double* pDst, int32_t len)
{
    return ownsPhaseInterleaved<64>(pSrc, pDst, len);
}

// The magnitude, then the phase, both always: the magnitude's status when it
// is not StatusOk, else the phase's.
ZYLSIGNAL_API StatusCode zylsCartToPolar_32f(const float* pSrcRe, const float* pSrcIm, float* pDstMagn, float* pDstPhase, int32_t len)
{
    const StatusCode m = zylsMagnitude_32f(pSrcRe, pSrcIm, pDstMagn, len);
    const StatusCode p = zylsPhase_32f(pSrcRe, pSrcIm, pDstPhase, len);
    return m != StatusOk ? m : p;
}
ZYLSIGNAL_API StatusCode zylsCartToPolar_64f(const double* pSrcRe, const double* pSrcIm, double* pDstMagn, double* pDstPhase, int32_t len)
{
    const StatusCode m = zylsMagnitude_64f(pSrcRe, pSrcIm, pDstMagn, len);
    const StatusCode p = zylsPhase_64f(pSrcRe, pSrcIm, pDstPhase, len);
    return m != StatusOk ? m : p;
}
ZYLSIGNAL_API StatusCode zylsCartToPolar_32fc(const Zyl32fc* pSrc, float* pDstMagn, float* pDstPhase, int32_t len)
{
    const StatusCode m = zylsMagnitude_32fc(pSrc, pDstMagn, len);
    const StatusCode p = zylsPhase_32fc(pSrc, pDstPhase, len);
    return m != StatusOk ? m : p;
}
ZYLSIGNAL_API StatusCode zylsCartToPolar_64fc(const Zyl64fc* pSrc, double* pDstMagn, double* pDstPhase, int32_t len)
{
    const StatusCode m = zylsMagnitude_64fc(pSrc, pDstMagn, len);
    const StatusCode p = zylsPhase_64fc(pSrc, pDstPhase, len);
    return m != StatusOk ? m : p;
}

ZYLSIGNAL_API StatusCode zylsPhase_16s32f(const int16_t* pSrcRe, const int16_t* pSrcIm, float* pDst, int32_t len)
{
    if (const StatusCode st = ownsCheckPlanes(pSrcRe, pSrcIm, pDst, len))
        return st;
    ownsPhase_16s32f(pSrcRe, pSrcIm, pDst, len);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsPhase_16s_Sfs(const int16_t* pSrcRe, const int16_t* pSrcIm, int16_t* pDst, int32_t len, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckPlanes(pSrcRe, pSrcIm, pDst, len))
        return st;
    ownsPhaseScaled_16s_Sfs(pSrcRe, pSrcIm, pDst, len, scaleFactor);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsPhase_16sc32f(const Zyl16sc* pSrc, float* pDst, int32_t len)
{
    if (const StatusCode st = ownsCheckVector(pSrc, pDst, len))
        return st;
    ownsPhase_16sc32f(pSrc, pDst, len);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsPhase_16sc_Sfs(const Zyl16sc* pSrc, int16_t* pDst, int32_t len, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckVector(pSrc, pDst, len))
        return st;
    ownsPhaseScaled_16sc_Sfs(pSrc, pDst, len, scaleFactor);
    return StatusOk;
}

// The magnitude's checks, then the phase destination's, all before
// anything is written.
ZYLSIGNAL_API StatusCode zylsCartToPolar_16sc_Sfs(const Zyl16sc* pSrc, int16_t* pDstMagn, int16_t* pDstPhase, int32_t len, int32_t magnScaleFactor, int32_t phaseScaleFactor)
{
    if (const StatusCode st = ownsCheckVector(pSrc, pDstMagn, len))
        return st;
    if (!pDstPhase)
        return StatusNullPointer;
    ownsMagnitude_16sc_Sfs(pSrc, pDstMagn, len, magnScaleFactor);
    ownsPhaseScaled_16sc_Sfs(pSrc, pDstPhase, len, phaseScaleFactor);
    return StatusOk;
}

} // extern "C"
