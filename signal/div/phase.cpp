// Phase atan2(im, re) of complex 16-bit data, in radians as floats or
// scaled by 2^-sf and rounded to 16 bits, and the Cartesian-to-polar
// conversion of complex 16-bit data.
#include "zylsignal.h"

#include "signal/div/cplx16.h"
#include "signal/div/divint.h"
#include "signal/div/magnitude.h"

#include <cmath>
#include <cstdint>

namespace {

// atan2(y, x) in double precision for integer-valued x and y of magnitude
// at most 32768 (exact, finite, no denormals), with an error of a few units
// in the last place: atan of q = min/max in [0, 1] is reduced by the angles
// pi/8 and pi/4 to an argument of magnitude at most tan(pi/16) = 0.199,
// where eleven terms of the series of atan reach 2^-56 relative. The octant
// then comes from the comparison and the signs of x and y; (0, 0) gives +0.
inline double ownsAtan2_16s(double y, double x)
{
    constexpr double kTan1_16 = 0.19891236737965800691; // tan(pi/16)
    constexpr double kTan3_16 = 0.66817863791929891999; // tan(3 pi/16)
    constexpr double kTan1_8 = 0.41421356237309504880;  // tan(pi/8)
    constexpr double kPi_8 = 0.39269908169872415481;
    constexpr double kPi_4 = 0.78539816339744830962;
    constexpr double kPi_2 = 1.57079632679489661923;
    constexpr double kPi = 3.14159265358979323846;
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
    double p = 1.0 / 21;
    p = p * u - 1.0 / 19;
    p = p * u + 1.0 / 17;
    p = p * u - 1.0 / 15;
    p = p * u + 1.0 / 13;
    p = p * u - 1.0 / 11;
    p = p * u + 1.0 / 9;
    p = p * u - 1.0 / 7;
    p = p * u + 1.0 / 5;
    p = p * u - 1.0 / 3;
    p = p * u + 1.0;
    double a = base + r * p;
    if (swap)
        a = kPi_2 - a;
    if (x < 0)
        a = kPi - a;
    return y < 0 ? -a : a;
}

template <class Src>
void ownsPhase16_32f(Src s, float* dst, int64_t len)
{
    for (int64_t i = 0; i < len; ++i)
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
    for (int64_t i = 0; i < len; ++i) {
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

} // namespace

extern "C" {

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

// Both destinations are checked before either is written.
ZYLSIGNAL_API StatusCode zylsCartToPolar_16sc_Sfs(const Zyl16sc* pSrc, int16_t* pDstMagn, int16_t* pDstPhase, int32_t len, int32_t magnScaleFactor, int32_t phaseScaleFactor)
{
    if (!pSrc || !pDstMagn || !pDstPhase)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsMagnitude_16sc_Sfs(pSrc, pDstMagn, len, magnScaleFactor);
    ownsPhaseScaled_16sc_Sfs(pSrc, pDstPhase, len, phaseScaleFactor);
    return StatusOk;
}

} // extern "C"
