// Magnitude sqrt(re^2 + im^2) of complex data held as two planes or as one
// interleaved vector.
#include "zylsignal.h"

#include "signal/div/cplx16.h"
#include "signal/div/magnitude.h"
#include "signal/frame/length64.h"
#include "signal/fp/fpcontrol.h"
#include "signal/vm/vmcalls.h"

#include <cmath>
#include <cstdint>

namespace {

// The single-precision magnitudes mask every floating-point exception for
// their work; on leaving, the caller's register comes back with the
// overflow and precision flags the computation raised added to its own.
class MagnitudeFpGuard {
public:
    MagnitudeFpGuard() : saved_(ownsGetMxcsr())
    {
        if ((saved_ & 0x1F80u) != 0x1F80u)
            ownsSetMxcsr((saved_ & 0xFFC0u) | 0x1F80u);
    }
    ~MagnitudeFpGuard()
    {
        const uint32_t now = ownsGetMxcsr();
        const uint32_t back = saved_ | (now & 0x28u);
        if (now != back)
            ownsSetMxcsr(back);
    }
    MagnitudeFpGuard(const MagnitudeFpGuard&) = delete;
    MagnitudeFpGuard& operator=(const MagnitudeFpGuard&) = delete;

private:
    uint32_t saved_;
};

// s = re*re + im*im with one fused multiply-add (im*im rounded first), then
// the correctly rounded root: +Inf where a part is infinite or the squares
// overflow, NaN for a NaN part.
void ownsMagnitude_32f(const float* re, const float* im, float* dst, int64_t len)
{
    const MagnitudeFpGuard guard;
    for (int64_t i = 0; i < len; ++i)
        dst[i] = std::sqrt(std::fma(re[i], re[i], im[i] * im[i]));
}

void ownsMagnitude_32fc(const Zyl32fc* src, float* dst, int64_t len)
{
    const MagnitudeFpGuard guard;
    const float* p = &src[0].re;
    int64_t i = 0;
#if defined(__AVX2__)
    for (; i + 8 <= len; i += 8) {
        __m256 re, im;
        ownsSplit8_32fc(p + 2 * i, re, im);
        const __m256 s = _mm256_fmadd_ps(re, re, _mm256_mul_ps(im, im));
        _mm256_storeu_ps(dst + i, ownsUnpermute8(_mm256_sqrt_ps(s)));
    }
#endif
    for (; i < len; ++i)
        dst[i] = std::sqrt(std::fma(p[2 * i], p[2 * i], p[2 * i + 1] * p[2 * i + 1]));
}

void ownsMagnitude_64f(const double* re, const double* im, double* dst, int64_t len)
{
    for (int64_t i = 0; i < len; ++i)
        dst[i] = std::sqrt(std::fma(re[i], re[i], im[i] * im[i]));
}

// The exact integer power, rounded once to single precision, then its
// root: (-32768, -32768) gives sqrt(2^31) = 46340.95.
template <class Src>
void ownsMagnitude16_32f(Src s, float* dst, int64_t len)
{
    const MagnitudeFpGuard guard;
    for (int64_t i = 0; i < len; ++i) {
        const int32_t re = s.real(i), im = s.imag(i);
        const int32_t p = int32_t(uint32_t(re * re) + uint32_t(im * im)); // 2^31 wraps to -2^31
        dst[i] = std::sqrt(std::fabs(float(p)));
    }
}

void ownsMagnitude_16s32f(const int16_t* re, const int16_t* im, float* dst, int64_t len)
{
    ownsMagnitude16_32f(Planar16s{re, im}, dst, len);
}
void ownsMagnitude_16sc32f(const Zyl16sc* src, float* dst, int64_t len)
{
    ownsMagnitude16_32f(Interleaved16sc{src}, dst, len);
}

// Complex 32-bit: in blocks of 128 on the stack, s = re*re + im*im in double
// (each square and the sum rounded), the correctly rounded root, then the
// conversion to 32 bits with scale factor sf and rounding to nearest even.
// The multiplier 2^-sf is exact for every sf that can change a result: from
// 1022 on every root scales below one half, from -1023 down every nonzero
// root saturates.
void ownsSqrtInPlace_64f(double* v, int n)
{
    for (int i = 0; i < n; ++i)
        v[i] = std::sqrt(v[i]);
}

void ownsMagnitude_32sc_Sfs(const Zyl32sc* src, int32_t* dst, int64_t len, int sf)
{
    const int k = sf < -1023 ? -1023 : (sf > 1022 ? 1022 : sf);
    const double scale = std::ldexp(1.0, -k);
    constexpr int kBlock = 128;
    double block[kBlock];
    for (int64_t off = 0; off < len; off += kBlock) {
        const int n = int(len - off < kBlock ? len - off : kBlock);
        for (int i = 0; i < n; ++i) {
            const double re = src[off + i].re, im = src[off + i].im;
            block[i] = re * re + im * im;
        }
        ownsSqrtInPlace_64f(block, n);
        for (int i = 0; i < n; ++i) {
            double v = __builtin_roundeven(block[i] * scale);
            v = v > 2147483647.0 ? 2147483647.0 : v;
            dst[off + i] = static_cast<int32_t>(v);
        }
    }
}

} // namespace

extern "C" {

ZYLSIGNAL_API StatusCode zylsMagnitude_32f(const float* pSrcRe, const float* pSrcIm, float* pDst, int32_t len)
{
    if (const StatusCode st = ownsCheckPlanes(pSrcRe, pSrcIm, pDst, len))
        return st;
    ownsMagnitude_32f(pSrcRe, pSrcIm, pDst, len);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsMagnitude_64f(const double* pSrcRe, const double* pSrcIm, double* pDst, int32_t len)
{
    if (const StatusCode st = ownsCheckPlanes(pSrcRe, pSrcIm, pDst, len))
        return st;
    ownsMagnitude_64f(pSrcRe, pSrcIm, pDst, len);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsMagnitude_16s32f(const int16_t* pSrcRe, const int16_t* pSrcIm, float* pDst, int32_t len)
{
    if (const StatusCode st = ownsCheckPlanes(pSrcRe, pSrcIm, pDst, len))
        return st;
    ownsMagnitude_16s32f(pSrcRe, pSrcIm, pDst, len);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsMagnitude_16s_Sfs(const int16_t* pSrcRe, const int16_t* pSrcIm, int16_t* pDst, int32_t len, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckPlanes(pSrcRe, pSrcIm, pDst, len))
        return st;
    ownsMagnitude_16s_Sfs(pSrcRe, pSrcIm, pDst, len, scaleFactor);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsMagnitude_32fc(const Zyl32fc* pSrc, float* pDst, int32_t len)
{
    if (const StatusCode st = ownsCheckVector(pSrc, pDst, len))
        return st;
    ownsMagnitude_32fc(pSrc, pDst, len);
    return StatusOk;
}
// The complex modulus of the vector-math library (its middle slot): the
// length is tested before the pointers, and its status is returned.
ZYLSIGNAL_API StatusCode zylsMagnitude_64fc(const Zyl64fc* pSrc, double* pDst, int32_t len)
{
    return ownsVmCallAbs_64fc_A50(pSrc, pDst, len);
}

ZYLSIGNAL_API StatusCode zylsMagnitude_16sc32f(const Zyl16sc* pSrc, float* pDst, int32_t len)
{
    if (const StatusCode st = ownsCheckVector(pSrc, pDst, len))
        return st;
    ownsMagnitude_16sc32f(pSrc, pDst, len);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsMagnitude_16sc_Sfs(const Zyl16sc* pSrc, int16_t* pDst, int32_t len, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckVector(pSrc, pDst, len))
        return st;
    ownsMagnitude_16sc_Sfs(pSrc, pDst, len, scaleFactor);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsMagnitude_32sc_Sfs(const Zyl32sc* pSrc, int32_t* pDst, int32_t len, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckVector(pSrc, pDst, len))
        return st;
    ownsMagnitude_32sc_Sfs(pSrc, pDst, len, scaleFactor);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsMagnitude_32f_L(const float* pSrcRe, const float* pSrcIm, float* pDst, int64_t len)
{
    return ownsForChunks_L<float>(len, [&](int64_t off, int32_t n) { return zylsMagnitude_32f(pSrcRe + off, pSrcIm + off, pDst + off, n); });
}
ZYLSIGNAL_API StatusCode zylsMagnitude_32fc_L(const Zyl32fc* pSrc, float* pDst, int64_t len)
{
    return ownsForChunks_L<Zyl32fc>(len, [&](int64_t off, int32_t n) { return zylsMagnitude_32fc(pSrc + off, pDst + off, n); });
}
ZYLSIGNAL_API StatusCode zylsMagnitude_64f_L(const double* pSrcRe, const double* pSrcIm, double* pDst, int64_t len)
{
    return ownsForChunks_L<double>(len, [&](int64_t off, int32_t n) { return zylsMagnitude_64f(pSrcRe + off, pSrcIm + off, pDst + off, n); });
}
ZYLSIGNAL_API StatusCode zylsMagnitude_64fc_L(const Zyl64fc* pSrc, double* pDst, int64_t len)
{
    return ownsForChunks_L<Zyl64fc>(len, [&](int64_t off, int32_t n) { return zylsMagnitude_64fc(pSrc + off, pDst + off, n); });
}

} // extern "C"
