// Square roots of float vectors, real and complex. The real kernels take
// the IEEE root of every element (correctly rounded) and report whether an
// element was below zero; the complex kernels form the principal root and
// stay right for huge, tiny and subnormal parts, infinities and NaN.
//
// Floating-point state: the real kernels mask every exception for their
// work (keeping the caller's rounding and flush settings) and give the
// caller's MXCSR back whole; the complex kernels leave it alone.
#include "zylsignal.h"

#include "signal/elem/sqrt.h"
#include "signal/stats/statcommon.h"
#include "vmath/frame/frame.h"

#include <immintrin.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

template <class F>
int ownsSqrtKernelReal(const F* src, F* dst, int64_t len)
{
    const VmEnvGuard<VmEnvRule::MaskOnly> env;
    int neg = 0;
    for (int64_t i = 0; i < len; ++i) {
        const F x = src[i];
        neg |= x < F(0);
        dst[i] = std::sqrt(x);
    }
    return neg;
}

template <class F>
int ownsSqrtKernelRealI(F* p, int64_t len)
{
    const VmEnvGuard<VmEnvRule::MaskOnly> env;
    int neg = 0;
    for (int64_t i = 0; i < len; ++i) {
        const F x = p[i];
        neg |= x < F(0);
        p[i] = std::sqrt(x);
    }
    return neg;
}

// Principal root of x + iy for infinite or NaN parts: an infinite imaginary
// part gives (+Inf, y); -Inf gives (0, +-Inf) and +Inf (+Inf, +-0) against
// a finite y; with a NaN the NaN wins except over an infinity. The
// imaginary part is negative exactly when y < 0.
template <class F>
void ownsSqrtSpecial(F x, F y, F& re, F& im)
{
    const F inf = std::numeric_limits<F>::infinity(), nan = std::numeric_limits<F>::quiet_NaN();
    const F sign = y < F(0) ? F(-1) : F(1);
    if (std::isinf(y)) {
        re = inf;
        im = y;
    } else if (std::isinf(x)) {
        if (x > 0) {
            re = inf;
            im = std::isnan(y) ? nan : sign * F(0);
        } else {
            re = std::isnan(y) ? nan : F(0);
            im = sign * inf;
        }
    } else {
        re = nan;
        im = nan;
    }
}

// The double-precision principal root by halves: a = x/2, b = y/2,
// m = sqrt(a^2 + b^2), t = |a| + m, r = sqrt(t); for x >= 0 the root is
// (r, |b|/r), else (|b|/r, r), |b|/r formed as |b| * (1/r) with r = 1 when
// t is 0. Parts whose halved squares would overflow (from 2^512) or fall
// below the normal range (under 2^-500) are scaled by an even power of two
// first and the root by half of it after, which keeps every other element's
// result the formula's own.
void ownsSqrtOne_64fc(double x, double y, double& re, double& im)
{
    if (!std::isfinite(x) || !std::isfinite(y)) {
        ownsSqrtSpecial(x, y, re, im);
        return;
    }
    const double big = std::fmax(std::fabs(x), std::fabs(y));
    if (big >= 0x1p512) {
        // Scaled by 2^-512 for the roots; |b| / r taken as (|y|/2 * 2^-256) /
        // r' so that a small part is not lost below the normal range.
        const double xs = std::ldexp(x, -512), ys = std::ldexp(y, -512);
        const double a = 0.5 * xs, b = 0.5 * ys;
        const double r = std::sqrt(std::fabs(a) + std::sqrt(a * a + b * b));
        const double q = (0.5 * std::ldexp(std::fabs(y), -256)) * (1.0 / r);
        const double big2 = std::ldexp(r, 256);
        re = x >= 0 ? big2 : q;
        im = x >= 0 ? q : big2;
        im = y < 0 ? -im : im;
        return;
    }
    int half = 0;
    if (big < 0x1p-500 && big != 0) {
        half = -300;
        x = std::ldexp(x, 600);
        y = std::ldexp(y, 600);
    }
    const double a = 0.5 * x, b = 0.5 * y;
    const double m = std::sqrt(a * a + b * b);
    const double t = std::fabs(a) + m;
    const double r = std::sqrt(t);
    const double inv = 1.0 / (t == 0 ? 1.0 : r);
    // A subnormal y would lose bits in the halving: take |y|/2 at a scale.
    const double q = std::fabs(y) < 0x1p-1021 ? std::ldexp((0.5 * std::ldexp(std::fabs(y), 54)) * inv, -54)
                                              : std::fabs(b) * inv;
    double u = x >= 0 ? r : q, v = x >= 0 ? q : r;
    if (half) {
        u = std::ldexp(u, half);
        v = std::ldexp(v, half);
    }
    re = u;
    im = y < 0 ? -v : v;
}

// Single precision by the same halves in double precision, where no float
// part can overflow or lose itself in a subnormal square; one rounding to
// float at the end. 0 + 0i gives +0 + 0i.
void ownsSqrtOne_32fc(float xf, float yf, float& re, float& im)
{
    if (!std::isfinite(xf) || !std::isfinite(yf)) {
        ownsSqrtSpecial(xf, yf, re, im);
        return;
    }
    const double x = xf, y = yf;
    const double a = 0.5 * x, b = 0.5 * y;
    const double t = std::fabs(a) + std::sqrt(a * a + b * b);
    const double r = std::sqrt(t);
    const double q = t == 0 ? 0.0 : std::fabs(b) / r;
    const double u = x >= 0 ? r : q, v = x >= 0 ? q : r;
    re = float(u);
    im = float(y < 0 ? -v : v);
}

void ownsSqrt_32fc(const Zyl32fc* src, Zyl32fc* dst, int64_t len)
{
    for (int64_t i = 0; i < len; ++i) {
        float re, im;
        ownsSqrtOne_32fc(src[i].re, src[i].im, re, im);
        dst[i] = Zyl32fc{re, im};
    }
}

void ownsSqrtI_32fc(Zyl32fc* p, int64_t len)
{
    ownsSqrt_32fc(p, p, len);
}

void ownsSqrt_64fc(const Zyl64fc* src, Zyl64fc* dst, int64_t len)
{
    for (int64_t i = 0; i < len; ++i) {
        double re, im;
        ownsSqrtOne_64fc(src[i].re, src[i].im, re, im);
        dst[i] = Zyl64fc{re, im};
    }
}

} // namespace

int ownsSqrtKernel_32f(const float* src, float* dst, int32_t len)
{
    return ownsSqrtKernelReal(src, dst, len);
}

int ownsSqrtKernelI_32f(float* srcDst, int32_t len)
{
    return ownsSqrtKernelRealI(srcDst, len);
}

int ownsSqrtKernel_64f(const double* src, double* dst, int32_t len)
{
    if (src == dst)
        return ownsSqrtKernelRealI(dst, len);
    return ownsSqrtKernelReal(src, dst, len);
}

extern "C" {

ZYLSIGNAL_API StatusCode zylsSqrt_32f(const float* pSrc, float* pDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pDst))
        return st;
    return ownsSqrtKernel_32f(pSrc, pDst, len) ? StatusWarnSqrtNegArg : StatusOk;
}

ZYLSIGNAL_API StatusCode zylsSqrt_32f_I(float* pSrcDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrcDst))
        return st;
    return ownsSqrtKernelI_32f(pSrcDst, len) ? StatusWarnSqrtNegArg : StatusOk;
}

ZYLSIGNAL_API StatusCode zylsSqrt_64f(const double* pSrc, double* pDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pDst))
        return st;
    return ownsSqrtKernel_64f(pSrc, pDst, len) ? StatusWarnSqrtNegArg : StatusOk;
}

ZYLSIGNAL_API StatusCode zylsSqrt_64f_I(double* pSrcDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrcDst))
        return st;
    return ownsSqrtKernel_64f(pSrcDst, pSrcDst, len) ? StatusWarnSqrtNegArg : StatusOk;
}

ZYLSIGNAL_API StatusCode zylsSqrt_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pDst))
        return st;
    ownsSqrt_32fc(pSrc, pDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsSqrt_32fc_I(Zyl32fc* pSrcDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrcDst))
        return st;
    ownsSqrtI_32fc(pSrcDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsSqrt_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pDst))
        return st;
    ownsSqrt_64fc(pSrc, pDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsSqrt_64fc_I(Zyl64fc* pSrcDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrcDst))
        return st;
    ownsSqrt_64fc(pSrcDst, pSrcDst, len);
    return StatusOk;
}

} // extern "C"
