// Multiplication of floating-point vectors by a constant, and single
// precision scaled into 16-bit integers.
#include "zylsignal.h"

#include "signal/mul/mulc.h"

#include <cmath>
#include <cstdint>

#if defined(__AVX2__) && defined(__FMA__)
#include <immintrin.h>
#endif

namespace {

// One rounded product per element for float and double. The constant is passed by value and each
// element is read before it is written, so s may equal d.
template <class F>
void ownsMulCKernel(const F* s, F c, F* d, int64_t n)
{
    for (int64_t i = 0; i < n; ++i)
        d[i] = s[i] * c;
}

// Real forms: a constant equal to 1 copies (in place: nothing to do), one
// equal to 0 (either sign) writes +0.0 without reading the source.
template <class F, class Copy, class Zero>
StatusCode ownsMulCReal(const F* s, F c, F* d, int32_t len, Copy copy, Zero zero)
{
    // Checked before the shortcuts below, so a constant of 1 or 0 still reports a null pointer or
    // a bad length.
    if (!s || !d)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    // A NaN constant fails this test and the zero test, so it reaches the kernel and makes the
    // results NaN.
    if (c == F(1)) {
        if (s == d)
            return StatusOk;
        return copy(s, d, len);
    }
    // This differs from real multiplication for some inputs: NaN or infinity times 0 would be NaN
    // and -3 * 0 would be -0.0, yet all become +0.0 here.
    if (c == F(0))
        return zero(d, len);
    ownsMulCKernel(s, c, d, len);
    return StatusOk;
}

// The same decisions over a 64-bit length; copies and zeroing go through the
// byte exports in pieces.
template <class F>
StatusCode ownsMulCReal_L(const F* s, F c, F* d, int64_t len)
{
    if (!s || !d)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if (c == F(1)) {
        if (s == d)
            return StatusOk;
        return ownsCopyPieces_L(s, d, len);
    }
    if (c == F(0))
        return ownsZeroPieces_L(d, len);
    // The kernel counts in 64 bits, so the multiplication itself needs no splitting.
    ownsMulCKernel(s, c, d, len);
    return StatusOk;
}

// Checks shared by the 32-bit and 64-bit length exports; the shorter lengths are simply widened.
// The constant arrives by value, so writing d cannot change it.
StatusCode ownsMulC_32fc_Body(const Zyl32fc* s, Zyl32fc c, Zyl32fc* d, int64_t len)
{
    if (!s || !d)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsMulCKernel_32fc(s, c, d, len);
    return StatusOk;
}

// Products clamped to -32768.0 .. 32767.0 (NaN to 32767.0) and converted
// with ties to even; the caller has set round to nearest.
void ownsMulC_32f16s(const float* s, float c, int16_t* d, int64_t n)
{
    int64_t i = 0;
#if defined(__AVX2__)
    const __m256 vc = _mm256_set1_ps(c), hi = _mm256_set1_ps(32767.0f), lo = _mm256_set1_ps(-32768.0f);
    for (; i + 8 <= n; i += 8) {
        __m256 y = _mm256_mul_ps(_mm256_loadu_ps(s + i), vc);
        y = _mm256_max_ps(_mm256_min_ps(y, hi), lo); // minps takes its second operand for NaN
        // The conversion follows the current rounding mode. After the clamp every lane fits, so
        // the out-of-range result of cvtps cannot occur.
        const __m256i q = _mm256_cvtps_epi32(y);
        // The two halves are packed as separate 128-bit operands to keep the elements in order; a
        // 256-bit pack would work per lane and interleave them.
        const __m128i p = _mm_packs_epi32(_mm256_castsi256_si128(q), _mm256_extracti128_si256(q, 1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), p);
    }
#endif
    for (; i < n; ++i) {
        float y = s[i] * c;
        // The comparison is written so that NaN fails it and takes 32767.0, as in the vector code.
        // Testing y > 32767.0f instead would let NaN through to the cast.
        y = y <= 32767.0f ? y : 32767.0f;
        y = y >= -32768.0f ? y : -32768.0f;
        // Under round to nearest 2.5 gives 2 and 3.5 gives 4; a product of 40000 has already
        // become 32767.
        d[i] = static_cast<int16_t>(std::nearbyint(y));
    }
}

// Products converted in the caller's rounding mode without clamping: every
// value outside the 32-bit range and NaN give the integer indefinite value,
// which narrows to -32768.
void ownsMulCLow_32f16s(const float* s, float c, int16_t* d, int64_t n)
{
    int64_t i = 0;
#if defined(__AVX2__)
    const __m256 vc = _mm256_set1_ps(c);
    for (; i + 8 <= n; i += 8) {
        // Two overflow results are possible: 40000 converts normally and the pack saturates it to
        // 32767, but 3e9 does not fit 32 bits, becomes INT32_MIN and ends as -32768.
        const __m256i q = _mm256_cvtps_epi32(_mm256_mul_ps(_mm256_loadu_ps(s + i), vc));
        const __m128i p = _mm_packs_epi32(_mm256_castsi256_si128(q), _mm256_extracti128_si256(q, 1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), p);
    }
#endif
    for (; i < n; ++i) {
        const float y = s[i] * c;
        // Reproduces the vector conversion for the leftovers. NaN fails the comparison and gives
        // INT32_MIN, and so does exactly -2^31, for which that is the right value.
        const int32_t q = std::fabs(y) < 2147483648.0f ? static_cast<int32_t>(std::nearbyint(y)) : INT32_MIN;
        // Does in scalar form what the saturating pack does, so both paths agree.
        d[i] = static_cast<int16_t>(q < -32768 ? -32768 : (q > 32767 ? 32767 : q));
    }
}

} // namespace

// ---- complex kernels ----------------------------------------------------------

void ownsMulCKernel_32fc(const Zyl32fc* s, Zyl32fc c, Zyl32fc* d, int64_t n)
{
    int64_t i = 0;
#if defined(__AVX2__) && defined(__FMA__)
    // x = (a, b) pairs; p = (b*d, a*d) rounded; fmaddsub gives a*c - p0 in
    // the even lanes and b*c + p1 in the odd ones, each fused.
    const __m256 cr = _mm256_set1_ps(c.re), ci = _mm256_set1_ps(c.im);
    // Two vectors of four complex values per step, both loaded before the first store, so s may
    // equal d.
    for (; i + 8 <= n; i += 8) {
        const __m256 x0 = _mm256_loadu_ps(&s[i].re);
        const __m256 x1 = _mm256_loadu_ps(&s[i + 4].re);
        // 0xB1 swaps each pair to (b, a). For (1+2i) times the constant 3+4i, p0 is (2*4, 1*4) =
        // (8, 4), and fmaddsub then gives (3-8, 6+4) = -5+10i.
        const __m256 p0 = _mm256_mul_ps(_mm256_permute_ps(x0, 0xB1), ci);
        const __m256 p1 = _mm256_mul_ps(_mm256_permute_ps(x1, 0xB1), ci);
        _mm256_storeu_ps(&d[i].re, _mm256_fmaddsub_ps(x0, cr, p0));
        _mm256_storeu_ps(&d[i + 4].re, _mm256_fmaddsub_ps(x1, cr, p1));
    }
#endif
    // Up to 7 leftovers after the vector loop, or all elements without it, rounded exactly as in
    // the lanes.
    for (; i < n; ++i) {
        const float a = s[i].re, b = s[i].im;
        const float bd = b * c.im, ad = a * c.im;
        d[i].re = std::fma(c.re, a, -bd);
        d[i].im = std::fma(c.re, b, ad);
    }
}

void ownsMulCKernel_64fc(const Zyl64fc* s, Zyl64fc c, Zyl64fc* d, int64_t n)
{
    // The split point is fixed by n alone, not by the instruction set: for n = 10, elements 0..7
    // use one rounding order and 8..9 the other, whichever loop runs. Moving it would change last
    // bits of the results.
    const int64_t blocks = n - n % 4;
    int64_t i = 0;
#if defined(__AVX2__) && defined(__FMA__)
    const __m256d cr = _mm256_set1_pd(c.re), ci = _mm256_set1_pd(c.im);
    for (; i < blocks; i += 4) {
        const __m256d x0 = _mm256_loadu_pd(&s[i].re);
        const __m256d x1 = _mm256_loadu_pd(&s[i + 2].re);
        const __m256d p0 = _mm256_mul_pd(_mm256_permute_pd(x0, 0x5), ci);
        const __m256d p1 = _mm256_mul_pd(_mm256_permute_pd(x1, 0x5), ci);
        _mm256_storeu_pd(&d[i].re, _mm256_fmaddsub_pd(x0, cr, p0));
        _mm256_storeu_pd(&d[i + 2].re, _mm256_fmaddsub_pd(x1, cr, p1));
    }
#endif
    // After the vector loop i already equals blocks and this does nothing; without vector code it
    // computes those elements with the same rounding.
    for (; i < blocks; ++i) {
        const double a = s[i].re, b = s[i].im;
        const double bd = b * c.im, ad = a * c.im;
        d[i].re = std::fma(c.re, a, -bd);
        d[i].im = std::fma(c.re, b, ad);
    }
    // The last n mod 4 elements fuse d*a and round c*b in the imaginary part.
    for (; i < n; ++i) {
        // Both parts are saved first because the store to d[i].re may overwrite s[i].re, which the
        // imaginary part still uses.
        const double a = s[i].re, b = s[i].im;
        const double bd = b * c.im, cb = c.re * b;
        d[i].re = std::fma(c.re, a, -bd);
        d[i].im = std::fma(c.im, a, cb);
    }
}

// Widens the length and leaves the checks to ownsMulC_64fc_L, so both lengths share one path.
StatusCode ownsMulC_64fc(const Zyl64fc* pSrc, const Zyl64fc* pVal, Zyl64fc* pDst, int32_t len)
{
    return ownsMulC_64fc_L(pSrc, pVal, pDst, len);
}

StatusCode ownsMulCI_64fc(const Zyl64fc* pVal, Zyl64fc* pSrcDst, int32_t len)
{
    return ownsMulC_64fc_L(pSrcDst, pVal, pSrcDst, len);
}

// Runs the kernel once over the whole length. Cutting the vector into pieces whose length is not a
// multiple of 4 would move elements into the differently rounded tail. The constant is passed on
// by value, so pVal may point into pDst.
StatusCode ownsMulC_64fc_L(const Zyl64fc* pSrc, const Zyl64fc* pVal, Zyl64fc* pDst, int64_t len)
{
    if (!pSrc || !pVal || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsMulCKernel_64fc(pSrc, *pVal, pDst, len);
    return StatusOk;
}

StatusCode ownsMulCI_64fc_L(const Zyl64fc* pVal, Zyl64fc* pSrcDst, int64_t len)
{
    return ownsMulC_64fc_L(pSrcDst, pVal, pSrcDst, len);
}

extern "C" {

// ---- real forms ---------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsMulC_32f(const float* pSrc, float val, float* pDst, int32_t len)
{
    // The copy and zero functions passed here must match the element type; they serve the
    // constants 1 and 0.
    return ownsMulCReal(pSrc, val, pDst, len, zylsCopy_32f, zylsZero_32f);
}
ZYLSIGNAL_API StatusCode zylsMulC_32f_I(float val, float* pSrcDst, int32_t len)
{
    // Source and destination are the same pointer, so a constant of 1 returns at once after the
    // checks.
    return ownsMulCReal(pSrcDst, val, pSrcDst, len, zylsCopy_32f, zylsZero_32f);
}
ZYLSIGNAL_API StatusCode zylsMulC_32f_L(const float* pSrc, float val, float* pDst, int64_t len)
{
    return ownsMulCReal_L(pSrc, val, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsMulC_32f_I_L(float val, float* pSrcDst, int64_t len)
{
    return ownsMulCReal_L(pSrcDst, val, pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsMulC_64f(const double* pSrc, double val, double* pDst, int32_t len)
{
    return ownsMulCReal(pSrc, val, pDst, len, zylsCopy_64f, zylsZero_64f);
}
ZYLSIGNAL_API StatusCode zylsMulC_64f_I(double val, double* pSrcDst, int32_t len)
{
    return ownsMulCReal(pSrcDst, val, pSrcDst, len, zylsCopy_64f, zylsZero_64f);
}
ZYLSIGNAL_API StatusCode zylsMulC_64f_L(const double* pSrc, double val, double* pDst, int64_t len)
{
    return ownsMulCReal_L(pSrc, val, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsMulC_64f_I_L(double val, double* pSrcDst, int64_t len)
{
    return ownsMulCReal_L(pSrcDst, val, pSrcDst, len);
}

// ---- complex forms: every element computed, no short cuts ------------------------

ZYLSIGNAL_API StatusCode zylsMulC_32fc(const Zyl32fc* pSrc, Zyl32fc val, Zyl32fc* pDst, int32_t len)
{
    // A constant of 0 is still multiplied out, so an infinite or NaN part in the source shows up
    // in the result, unlike in the real forms.
    return ownsMulC_32fc_Body(pSrc, val, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsMulC_32fc_I(Zyl32fc val, Zyl32fc* pSrcDst, int32_t len)
{
    return ownsMulC_32fc_Body(pSrcDst, val, pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsMulC_32fc_L(const Zyl32fc* pSrc, Zyl32fc val, Zyl32fc* pDst, int64_t len)
{
    return ownsMulC_32fc_Body(pSrc, val, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsMulC_32fc_I_L(Zyl32fc val, Zyl32fc* pSrcDst, int64_t len)
{
    return ownsMulC_32fc_Body(pSrcDst, val, pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsMulC_64fc(const Zyl64fc* pSrc, const Zyl64fc* pVal, Zyl64fc* pDst, int32_t len)
{
    // Tested here because the constant is dereferenced before the inner function makes its own
    // checks.
    if (!pVal)
        return StatusNullPointer;
    const Zyl64fc val = *pVal;
    return ownsMulC_64fc(pSrc, &val, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsMulC_64fc_I(const Zyl64fc* pVal, Zyl64fc* pSrcDst, int32_t len)
{
    if (!pVal)
        return StatusNullPointer;
    const Zyl64fc val = *pVal;
    return ownsMulCI_64fc(&val, pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsMulC_64fc_L(const Zyl64fc* pSrc, const Zyl64fc* pVal, Zyl64fc* pDst, int64_t len)
{
    if (!pVal)
        return StatusNullPointer;
    // A local copy keeps the constant fixed for the whole call, even when it lies inside the
    // vector being written.
    const Zyl64fc val = *pVal;
    return ownsMulC_64fc_L(pSrc, &val, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsMulC_64fc_I_L(const Zyl64fc* pVal, Zyl64fc* pSrcDst, int64_t len)
{
    if (!pVal)
        return StatusNullPointer;
    const Zyl64fc val = *pVal;
    return ownsMulCI_64fc_L(&val, pSrcDst, len);
}

// ---- single precision into 16-bit integers ----------------------------------------

ZYLSIGNAL_API StatusCode zylsMulC_32f16s_Sfs(const float* pSrc, float val, int16_t* pDst, int32_t len, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if (scaleFactor != 0) {
        // 2^-k for k clamped to -127 .. 126: exponent field 127 - k.
        const int32_t k = scaleFactor < -127 ? -127 : (scaleFactor > 126 ? 126 : scaleFactor);
        // The scale is folded into the constant, so each element still costs one product: with val
        // = 1 and scaleFactor 3, a sample of 100 gives 12.5 and is stored as 12. The clamp keeps
        // the power of two a normal float, from 2^-126 to 2^127.
        val *= std::ldexp(1.0f, -k);
    }
    // Must stay alive across the kernel call, which relies on round to nearest for its
    // ties-to-even conversion.
    ownsNearestScope nearest;
    ownsMulC_32f16s(pSrc, val, pDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMulC_Low_32f16s(const float* pSrc, float val, int16_t* pDst, int32_t len)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    // No rounding mode is set here, so 2.5 may become 2 or 3 depending on the caller's mode.
    ownsMulCLow_32f16s(pSrc, val, pDst, len);
    return StatusOk;
}

} // extern "C"
