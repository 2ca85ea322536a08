// Normalisation (x - vSub) / vDiv of real and complex vectors; the 16-bit
// forms also scale by 2^-sf and round. The divisor is inverted once.
#include "zylsignal.h"

#include "signal/frame/length64.h"
#include "signal/vector/copy.h"

#include <cmath>
#include <cstdint>

namespace {

// Single precision: short vectors subtract and multiply by r = 1/vDiv; from
// 64 elements (128 for complex) one fused multiply-add with a precomputed
// constant. The two paths can differ in the last bit.
void ownsNormalize_32f(const float* src, float* dst, int64_t len, float vSub, float vDiv)
{
    const float r = 1.0f / vDiv;
    if (len < 64) {
        for (int64_t i = 0; i < len; ++i)
            dst[i] = (src[i] - vSub) * r;
    } else {
        const float c = (-vSub) / vDiv;
        for (int64_t i = 0; i < len; ++i)
            dst[i] = std::fma(src[i], r, c);
    }
}

void ownsNormalize_32fc(const Zyl32fc* src, Zyl32fc* dst, int64_t len, Zyl32fc vSub, float vDiv)
{
    const float r = 1.0f / vDiv;
    if (len < 128) {
        for (int64_t i = 0; i < len; ++i)
            dst[i] = Zyl32fc{(src[i].re - vSub.re) * r, (src[i].im - vSub.im) * r};
    } else {
        const float cr = -(vSub.re * r), ci = -(vSub.im * r);
        for (int64_t i = 0; i < len; ++i)
            dst[i] = Zyl32fc{std::fma(src[i].re, r, cr), std::fma(src[i].im, r, ci)};
    }
}

// Double precision: always x*r - c fused, c = vSub*r rounded.
void ownsNormalize_64f(const double* src, double* dst, int64_t len, double vSub, double vDiv)
{
    const double r = 1.0 / vDiv, c = vSub * r;
    for (int64_t i = 0; i < len; ++i)
        dst[i] = std::fma(src[i], r, -c);
}

void ownsNormalize_64fc(const Zyl64fc* src, Zyl64fc* dst, int64_t len, Zyl64fc vSub, double vDiv)
{
    const double r = 1.0 / vDiv, cr = vSub.re * r, ci = vSub.im * r;
    for (int64_t i = 0; i < len; ++i)
        dst[i] = Zyl64fc{std::fma(src[i].re, r, -cr), std::fma(src[i].im, r, -ci)};
}

// ---- 16-bit with a scale factor --------------------------------------------------------

inline int16_t ownsRoundSat16(float y)
{
    y = y < -32768.0f ? -32768.0f : (y > 32767.0f ? 32767.0f : y);
    return static_cast<int16_t>(std::lrint(y)); // the caller's rounding direction
}

// Factors up to 32768 per unit: x*k - c with k = m/vDiv and
// c = (m*vSub)/vDiv, one fused multiply-add in single precision.
struct NormFused {
    float k;
    float c;
    int16_t operator()(int32_t x) const { return ownsRoundSat16(std::fma(float(x), k, -c)); }
};

// Larger factors, or sf below -16: the exact difference, then the two
// products. A zero difference is 0 even when m is +Inf (sf of -128 and
// below), where every other difference saturates.
struct NormWide {
    int32_t sub;
    float r;
    float m;
    int16_t operator()(int32_t x) const
    {
        const int32_t d = x - sub;
        return d == 0 ? int16_t(0) : ownsRoundSat16((float(d) * r) * m);
    }
};

template <class Fn>
void ownsNormalizeLoop_16s(const int16_t* src, int16_t* dst, int64_t len, Fn fn)
{
    for (int64_t i = 0; i < len; ++i)
        dst[i] = fn(src[i]);
}

template <class Fn>
void ownsNormalizeLoop_16sc(const Zyl16sc* src, Zyl16sc* dst, int64_t len, Fn fnRe, Fn fnIm)
{
    for (int64_t i = 0; i < len; ++i)
        dst[i] = Zyl16sc{fnRe(src[i].re), fnIm(src[i].im)};
}

void ownsNormalize_16s_Sfs(int16_t vSub, int32_t vDiv, float f, const int16_t* src, int16_t* dst, int64_t len, float m)
{
    ownsNormalizeLoop_16s(src, dst, len, NormFused{m * f, (m * float(vSub)) / float(vDiv)});
}
void ownsNormalize_16sc_Sfs(Zyl16sc vSub, int32_t vDiv, float f, const Zyl16sc* src, Zyl16sc* dst, int64_t len, float m)
{
    const float k = m * f, dv = float(vDiv);
    ownsNormalizeLoop_16sc(src, dst, len, NormFused{k, (m * float(vSub.re)) / dv}, NormFused{k, (m * float(vSub.im)) / dv});
}
void ownsNormalizeWide_16s_Sfs(int16_t vSub, float f, const int16_t* src, int16_t* dst, int64_t len, float m)
{
    ownsNormalizeLoop_16s(src, dst, len, NormWide{vSub, f, m});
}
void ownsNormalizeWide_16sc_Sfs(Zyl16sc vSub, float f, const Zyl16sc* src, Zyl16sc* dst, int64_t len, float m)
{
    ownsNormalizeLoop_16sc(src, dst, len, NormWide{vSub.re, f, m}, NormWide{vSub.im, f, m});
}

// The band of the 16-bit forms, by e = |2^-sf / vDiv| (single-precision
// factors, their product taken in double).
enum class NormBand { Zero, Fused, Wide };

struct NormSetup {
    float m; // 2^-sf: 0 or +Inf where it leaves the single-precision range
    float f; // 1/vDiv
    NormBand band;
};

inline NormSetup ownsNormalizeSetup(int32_t vDiv, int sf)
{
    const float m = sf > 200 ? 0.0f : (sf < -200 ? INFINITY : std::ldexp(1.0f, -sf));
    const float f = 1.0f / float(vDiv);
    const double e = std::fabs(double(m) * double(f));
    if (e < 0x1p-17) // every |result| is below one half
        return {m, f, NormBand::Zero};
    if (e < 32767.99998474121 && sf >= -16)
        return {m, f, NormBand::Fused};
    return {m, f, NormBand::Wide};
}

// Pointers, then the length, then the divisor.
template <class T>
StatusCode ownsNormalizeChecks(const T* src, const T* dst, int32_t len, bool badDivisor)
{
    if (!src || !dst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    return badDivisor ? StatusDivByZero : StatusOk;
}

// Zero and denormal single-precision divisors cannot be inverted; NaN
// passes.
inline bool ownsBadDivisor32f(float v)
{
    return std::fabs(v) < 0x1p-126f;
}

} // namespace

extern "C" {

ZYLSIGNAL_API StatusCode zylsNormalize_32f(const float* pSrc, float* pDst, int32_t len, float vSub, float vDiv)
{
    if (const StatusCode st = ownsNormalizeChecks(pSrc, pDst, len, ownsBadDivisor32f(vDiv)))
        return st;
    ownsNormalize_32f(pSrc, pDst, len, vSub, vDiv);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsNormalize_32f_I(float* pSrcDst, int32_t len, float vSub, float vDiv)
{
    return zylsNormalize_32f(pSrcDst, pSrcDst, len, vSub, vDiv);
}
ZYLSIGNAL_API StatusCode zylsNormalize_64f(const double* pSrc, double* pDst, int32_t len, double vSub, double vDiv)
{
    if (const StatusCode st = ownsNormalizeChecks(pSrc, pDst, len, vDiv == 0))
        return st;
    ownsNormalize_64f(pSrc, pDst, len, vSub, vDiv);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsNormalize_64f_I(double* pSrcDst, int32_t len, double vSub, double vDiv)
{
    return zylsNormalize_64f(pSrcDst, pSrcDst, len, vSub, vDiv);
}
ZYLSIGNAL_API StatusCode zylsNormalize_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len, Zyl32fc vSub, float vDiv)
{
    if (const StatusCode st = ownsNormalizeChecks(pSrc, pDst, len, ownsBadDivisor32f(vDiv)))
        return st;
    ownsNormalize_32fc(pSrc, pDst, len, vSub, vDiv);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsNormalize_32fc_I(Zyl32fc* pSrcDst, int32_t len, Zyl32fc vSub, float vDiv)
{
    return zylsNormalize_32fc(pSrcDst, pSrcDst, len, vSub, vDiv);
}
ZYLSIGNAL_API StatusCode zylsNormalize_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len, Zyl64fc vSub, double vDiv)
{
    if (const StatusCode st = ownsNormalizeChecks(pSrc, pDst, len, vDiv == 0))
        return st;
    ownsNormalize_64fc(pSrc, pDst, len, vSub, vDiv);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsNormalize_64fc_I(Zyl64fc* pSrcDst, int32_t len, Zyl64fc vSub, double vDiv)
{
    return zylsNormalize_64fc(pSrcDst, pSrcDst, len, vSub, vDiv);
}

ZYLSIGNAL_API StatusCode zylsNormalize_16s_Sfs(const int16_t* pSrc, int16_t* pDst, int32_t len, int16_t vSub, int32_t vDiv, int32_t scaleFactor)
{
    if (const StatusCode st = ownsNormalizeChecks(pSrc, pDst, len, vDiv == 0))
        return st;
    const NormSetup s = ownsNormalizeSetup(vDiv, scaleFactor);
    if (s.band == NormBand::Zero)
        ownsZeroBody(pDst, len);
    else if (s.band == NormBand::Fused)
        ownsNormalize_16s_Sfs(vSub, vDiv, s.f, pSrc, pDst, len, s.m);
    else
        ownsNormalizeWide_16s_Sfs(vSub, s.f, pSrc, pDst, len, s.m);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsNormalize_16s_ISfs(int16_t* pSrcDst, int32_t len, int16_t vSub, int32_t vDiv, int32_t scaleFactor)
{
    return zylsNormalize_16s_Sfs(pSrcDst, pSrcDst, len, vSub, vDiv, scaleFactor);
}
ZYLSIGNAL_API StatusCode zylsNormalize_16sc_Sfs(const Zyl16sc* pSrc, Zyl16sc* pDst, int32_t len, Zyl16sc vSub, int32_t vDiv, int32_t scaleFactor)
{
    if (const StatusCode st = ownsNormalizeChecks(pSrc, pDst, len, vDiv == 0))
        return st;
    const NormSetup s = ownsNormalizeSetup(vDiv, scaleFactor);
    if (s.band == NormBand::Zero)
        ownsZeroBody(pDst, len);
    else if (s.band == NormBand::Fused)
        ownsNormalize_16sc_Sfs(vSub, vDiv, s.f, pSrc, pDst, len, s.m);
    else
        ownsNormalizeWide_16sc_Sfs(vSub, s.f, pSrc, pDst, len, s.m);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsNormalize_16sc_ISfs(Zyl16sc* pSrcDst, int32_t len, Zyl16sc vSub, int32_t vDiv, int32_t scaleFactor)
{
    return zylsNormalize_16sc_Sfs(pSrcDst, pSrcDst, len, vSub, vDiv, scaleFactor);
}

} // extern "C"
