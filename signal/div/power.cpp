// Power spectrum re^2 + im^2 of complex data held as two planes or as one
// interleaved vector.
#include "zylsignal.h"

#include "signal/div/cplx16.h"
#include "signal/frame/length64.h"

#include <cmath>
#include <cstdint>

namespace {

// Single precision: one fused multiply-add, re*re rounded first.
void ownsPowerSpectr_32f(const float* re, const float* im, float* dst, int64_t len)
{
    // fma keeps im * im exact and rounds only the final sum, so re and im are not interchangeable
    // to the last bit. A component of 2e19 squares to 4e38, above the float maximum of about
    // 3.4e38, and the result is infinity.
    for (int64_t i = 0; i < len; ++i)
        dst[i] = std::fma(im[i], im[i], re[i] * re[i]);
}

// Follows the same rounding as the planar form: the real square is rounded first and the imaginary
// square enters the fused step unrounded.
void ownsPowerSpectr_32fc(const Zyl32fc* src, float* dst, int64_t len)
{
    // Views the vector as a flat run re0, im0, re1, im1 and so on, so element i sits at p[2 * i]
    // and p[2 * i + 1]. This relies on re coming first in Zyl32fc with im directly behind it.
    const float* p = &src[0].re;
    int64_t i = 0;
#if defined(__AVX2__)
    // Each pass takes 8 complex elements, or 16 floats, and writes 8 powers. With len 19 the
    // passes start at 0 and 8, and i is left at 16 for the scalar loop. The bound i + 8 <= len
    // keeps reads and writes inside the vectors.
    for (; i + 8 <= len; i += 8) {
        __m256 re, im;
        ownsSplit8_32fc(p + 2 * i, re, im);
        // The operand order matches the scalar loop, with im fused and re * re rounded, so an
        // element's value does not depend on whether it falls in a block or in the tail.
        _mm256_storeu_ps(dst + i, ownsUnpermute8(_mm256_fmadd_ps(im, im, _mm256_mul_ps(re, re))));
    }
#endif
    // Finishes the up to 7 elements left by the blocks, or handles the whole vector when AVX2 is
    // not compiled in.
    for (; i < len; ++i)
        dst[i] = std::fma(p[2 * i + 1], p[2 * i + 1], p[2 * i] * p[2 * i]);
}

// Double precision: both squares and the sum rounded on their own.
void ownsPowerSpectr_64f(const double* re, const double* im, double* dst, int64_t len)
{
    for (int64_t i = 0; i < len; ++i)
        dst[i] = re[i] * re[i] + im[i] * im[i];
}

void ownsPowerSpectr_64fc(const Zyl64fc* src, double* dst, int64_t len)
{
    const double* p = &src[0].re;
    for (int64_t i = 0; i < len; ++i)
        dst[i] = p[2 * i] * p[2 * i] + p[2 * i + 1] * p[2 * i + 1];
}

// The exact power converted once to single precision. Only 2^31, from
// (-32768, -32768), leaves the signed 32-bit range: it wraps to -2^31,
// whose conversion is exact, and the sign is cleared.
template <class Src>
void ownsPowerSpectr16_32f(Src s, float* dst, int64_t len)
{
    // The sum is formed in integers, so the conversion to float is the only rounding. For (-32768,
    // -32767) the power 2147418113 still fits int32_t and becomes 2147418112, as floats of that
    // size are 128 apart.
    for (int64_t i = 0; i < len; ++i)
        dst[i] = std::fabs(float(int32_t(ownsPower16(s, i))));
}

void ownsPowerSpectr_16s32f(const int16_t* re, const int16_t* im, float* dst, int64_t len)
{
    // The small adapter supplies real(i) and imag(i), so one template serves both the planar and
    // the interleaved layout.
    ownsPowerSpectr16_32f(Planar16s{re, im}, dst, len);
}
void ownsPowerSpectr_16sc32f(const Zyl16sc* src, float* dst, int64_t len)
{
    ownsPowerSpectr16_32f(Interleaved16sc{src}, dst, len);
}

// The exact power times 2^-sf, truncated (not rounded) and saturated to
// 32767; shifts of 32 and more give 0.
template <class Src>
void ownsPowerSpectr16_Sfs(Src s, int16_t* dst, int64_t len, int sf)
{
    // Handled apart because shifting a 32-bit value by 32 or more is undefined in C++. The largest
    // power, 2^31, would give 0 here anyway.
    if (sf >= 32) {
        for (int64_t i = 0; i < len; ++i)
            dst[i] = 0;
    } else if (sf >= 0) {
        for (int64_t i = 0; i < len; ++i) {
            // For (3, 4) and sf 1 the power 25 becomes 12, the half being dropped. For (300, 400)
            // the power 250000 gives 15625 at sf 4, but 62500 at sf 2, which is then limited to
            // 32767.
            const uint32_t q = ownsPower16(s, i) >> sf;
            dst[i] = static_cast<int16_t>(q > 32767u ? 32767u : q);
        }
    } else if (sf >= -14) {
        // sf lies in -14 to -1 here, so the negation cannot overflow.
        const int m = -sf;
        for (int64_t i = 0; i < len; ++i) {
            // Widening comes before the shift: the largest case, 2^31 shifted by 14, is 2^45,
            // which would be lost in 32 bits.
            const uint64_t q = uint64_t(ownsPower16(s, i)) << m;
            dst[i] = static_cast<int16_t>(q > 32767u ? 32767u : q);
        }
    } else {
        // From sf -15 down even the smallest nonzero power, 1, scales to 32768 or more, so every
        // nonzero element saturates and no shift is needed. The OR is zero only when both parts
        // are zero. At sf -14 a power of 1 still gives 16384, which is why the shifting branch
        // ends there.
        for (int64_t i = 0; i < len; ++i)
            dst[i] = (s.real(i) | s.imag(i)) != 0 ? 32767 : 0;
    }
}

void ownsPowerSpectr_16s_Sfs(const int16_t* re, const int16_t* im, int16_t* dst, int64_t len, int sf)
{
    ownsPowerSpectr16_Sfs(Planar16s{re, im}, dst, len, sf);
}
void ownsPowerSpectr_16sc_Sfs(const Zyl16sc* src, int16_t* dst, int64_t len, int sf)
{
    ownsPowerSpectr16_Sfs(Interleaved16sc{src}, dst, len, sf);
}

} // namespace

extern "C" {

ZYLSIGNAL_API StatusCode zylsPowerSpectr_32f(const float* pSrcRe, const float* pSrcIm, float* pDst, int32_t len)
{
    // A nonzero status from the check is returned before anything is written to pDst; the other
    // 32-bit-length exports follow the same pattern.
    if (const StatusCode st = ownsCheckPlanes(pSrcRe, pSrcIm, pDst, len))
        return st;
    ownsPowerSpectr_32f(pSrcRe, pSrcIm, pDst, len);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsPowerSpectr_64f(const double* pSrcRe, const double* pSrcIm, double* pDst, int32_t len)
{
    if (const StatusCode st = ownsCheckPlanes(pSrcRe, pSrcIm, pDst, len))
        return st;
    ownsPowerSpectr_64f(pSrcRe, pSrcIm, pDst, len);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsPowerSpectr_16s32f(const int16_t* pSrcRe, const int16_t* pSrcIm, float* pDst, int32_t len)
{
    if (const StatusCode st = ownsCheckPlanes(pSrcRe, pSrcIm, pDst, len))
        return st;
    ownsPowerSpectr_16s32f(pSrcRe, pSrcIm, pDst, len);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsPowerSpectr_16s_Sfs(const int16_t* pSrcRe, const int16_t* pSrcIm, int16_t* pDst, int32_t len, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckPlanes(pSrcRe, pSrcIm, pDst, len))
        return st;
    ownsPowerSpectr_16s_Sfs(pSrcRe, pSrcIm, pDst, len, scaleFactor);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsPowerSpectr_32fc(const Zyl32fc* pSrc, float* pDst, int32_t len)
{
    if (const StatusCode st = ownsCheckVector(pSrc, pDst, len))
        return st;
    ownsPowerSpectr_32fc(pSrc, pDst, len);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsPowerSpectr_64fc(const Zyl64fc* pSrc, double* pDst, int32_t len)
{
    if (const StatusCode st = ownsCheckVector(pSrc, pDst, len))
        return st;
    ownsPowerSpectr_64fc(pSrc, pDst, len);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsPowerSpectr_16sc32f(const Zyl16sc* pSrc, float* pDst, int32_t len)
{
    if (const StatusCode st = ownsCheckVector(pSrc, pDst, len))
        return st;
    ownsPowerSpectr_16sc32f(pSrc, pDst, len);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsPowerSpectr_16sc_Sfs(const Zyl16sc* pSrc, int16_t* pDst, int32_t len, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckVector(pSrc, pDst, len))
        return st;
    ownsPowerSpectr_16sc_Sfs(pSrc, pDst, len, scaleFactor);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsPowerSpectr_32f_L(const float* pSrcRe, const float* pSrcIm, float* pDst, int64_t len)
{
    // Each chunk goes through the 32-bit-length export, so its argument check runs again per
    // chunk. All three pointers advance by the same element offset.
    return ownsForChunks_L<float>(len, [&](int64_t off, int32_t n) { return zylsPowerSpectr_32f(pSrcRe + off, pSrcIm + off, pDst + off, n); });
}
ZYLSIGNAL_API StatusCode zylsPowerSpectr_32fc_L(const Zyl32fc* pSrc, float* pDst, int64_t len)
{
    // off counts elements, not floats: one step moves pSrc by a complex pair and pDst by a single
    // float. The template argument names the source element type.
    return ownsForChunks_L<Zyl32fc>(len, [&](int64_t off, int32_t n) { return zylsPowerSpectr_32fc(pSrc + off, pDst + off, n); });
}
ZYLSIGNAL_API StatusCode zylsPowerSpectr_64f_L(const double* pSrcRe, const double* pSrcIm, double* pDst, int64_t len)
{
    return ownsForChunks_L<double>(len, [&](int64_t off, int32_t n) { return zylsPowerSpectr_64f(pSrcRe + off, pSrcIm + off, pDst + off, n); });
}
ZYLSIGNAL_API StatusCode zylsPowerSpectr_64fc_L(const Zyl64fc* pSrc, double* pDst, int64_t len)
{
    return ownsForChunks_L<Zyl64fc>(len, [&](int64_t off, int32_t n) { return zylsPowerSpectr_64fc(pSrc + off, pDst + off, n); });
}

} // extern "C"
