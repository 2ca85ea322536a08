// Polar to Cartesian conversion: re = magnitude * cos(phase), im = magnitude
// * sin(phase), with the sines and cosines of the vector-math library at its
// middle accuracy.
//
// The work goes in blocks of 128 elements through two planes on the stack:
// the sines and cosines of a block first, then both parts of each element
// from one read of its magnitude, so a destination may be one of the sources.
#include "zylsignal.h"

#include "signal/vm/vmcalls.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr int kBlock = 128;

template <class F>
StatusCode ownsVmCallSinCos(const F* phase, F* s, F* c, int32_t n)
{
    if constexpr (sizeof(F) == 4)
        return ownsVmCallSinCos_32f_A21(phase, s, c, n);
    else
        return ownsVmCallSinCos_64f_A50(phase, s, c, n);
}

// Planar (re, im both non-null) or interleaved (cplx) destination.
template <class F, class C>
StatusCode ownsPolarToCart(const F* magn, const F* phase, F* re, F* im, C* cplx, int32_t len)
{
    if (!magn || !phase || (cplx ? false : (!re || !im)))
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    F s[kBlock], c[kBlock];
    for (int64_t base = 0; base < len; base += kBlock) {
        const int32_t n = int32_t(std::min<int64_t>(kBlock, len - base));
        // The sine-and-cosine of a valid block cannot fail after these
        // checks; its status (warnings included) is not this function's.
        ownsVmCallSinCos(phase + base, s, c, n);
        for (int32_t i = 0; i < n; ++i) {
            const F m = magn[base + i];
            const F x = c[i] * m, y = s[i] * m;
            if (cplx) {
                cplx[base + i].re = x;
                cplx[base + i].im = y;
            } else {
                re[base + i] = x;
                im[base + i] = y;
            }
        }
    }
    return StatusOk;
}

// 2^-sf as a single-precision factor: 0 or +Inf beyond the range.
float ownsScaleFactor32f(int32_t sf)
{
    const int64_t e = std::clamp<int64_t>(-int64_t(sf), -400, 400);
    return std::ldexp(1.0f, int(e));
}

} // namespace

extern "C" {

ZYLSIGNAL_API StatusCode zylsPolarToCart_32f(const float* pSrcMagn, const float* pSrcPhase, float* pDstRe, float* pDstIm, int32_t len)
{
    return ownsPolarToCart<float, Zyl32fc>(pSrcMagn, pSrcPhase, pDstRe, pDstIm, nullptr, len);
}

ZYLSIGNAL_API StatusCode zylsPolarToCart_64f(const double* pSrcMagn, const double* pSrcPhase, double* pDstRe, double* pDstIm, int32_t len)
{
    return ownsPolarToCart<double, Zyl64fc>(pSrcMagn, pSrcPhase, pDstRe, pDstIm, nullptr, len);
}

ZYLSIGNAL_API StatusCode zylsPolarToCart_32fc(const float* pSrcMagn, const float* pSrcPhase, Zyl32fc* pDst, int32_t len)
{
    if (!pDst)
        return StatusNullPointer;
    return ownsPolarToCart<float, Zyl32fc>(pSrcMagn, pSrcPhase, nullptr, nullptr, pDst, len);
}

ZYLSIGNAL_API StatusCode zylsPolarToCart_64fc(const double* pSrcMagn, const double* pSrcPhase, Zyl64fc* pDst, int32_t len)
{
    if (!pDst)
        return StatusNullPointer;
    return ownsPolarToCart<double, Zyl64fc>(pSrcMagn, pSrcPhase, nullptr, nullptr, pDst, len);
}

// In single precision: phase * 2^-phaseSf and magnitude * 2^-magnSf, the two
// products, each rounded to the nearest 16-bit integer (ties to even) and
// saturated as zylsConvert_32f16s_Sfs does with rounding to nearest.
ZYLSIGNAL_API StatusCode zylsPolarToCart_16sc_Sfs(const int16_t* pSrcMagn, const int16_t* pSrcPhase, Zyl16sc* pDst, int32_t len,
                                                  int32_t magnScaleFactor, int32_t phaseScaleFactor)
{
    if (!pSrcMagn || !pSrcPhase || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    const float fm = ownsScaleFactor32f(magnScaleFactor), fp = ownsScaleFactor32f(phaseScaleFactor);
    float ph[kBlock], s[kBlock], c[kBlock], x[kBlock], y[kBlock];
    int16_t xr[kBlock], yi[kBlock];
    for (int64_t base = 0; base < len; base += kBlock) {
        const int32_t n = int32_t(std::min<int64_t>(kBlock, len - base));
        for (int32_t i = 0; i < n; ++i)
            ph[i] = float(pSrcPhase[base + i]) * fp;
        ownsVmCallSinCos_32f_A21(ph, s, c, n);
        for (int32_t i = 0; i < n; ++i) {
            const float m = float(pSrcMagn[base + i]) * fm;
            x[i] = m * c[i];
            y[i] = m * s[i];
        }
        zylsConvert_32f16s_Sfs(x, xr, n, RoundNear, 0);
        zylsConvert_32f16s_Sfs(y, yi, n, RoundNear, 0);
        for (int32_t i = 0; i < n; ++i)
            pDst[base + i] = Zyl16sc{xr[i], yi[i]};
    }
    return StatusOk;
}

} // extern "C"
