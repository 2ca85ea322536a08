// Multiplication of two vectors, element by element: floating point (complex
// products with one fused operation per part), integers with a scale factor,
// and mixed types.
#include "zylsignal.h"

#include "signal/frame/length64.h"
#include "signal/mul/mulc.h"
#include "signal/mul/scalemul.h"

#include <cmath>
#include <cstdint>

#if defined(__AVX2__) && defined(__FMA__)
#include <immintrin.h>
#endif

namespace {

using i128 = __int128;

// Zero and sign bands of the products of two vectors.
constexpr ScaleBands kBands8u{17, -8};
// The largest 16-bit product is (-32768)^2 = 2^30, so at scale factor 31 a result is at most one
// half, a tie that goes to the even value 0. At -16 even a product of 1 becomes 65536, past 32767,
// so the sign alone decides the result.
constexpr ScaleBands kBands16s{31, -16};
// 65535 * 65535 is just under 2^32. At 32 it would still round to 1, so zeros begin at 33; at -16
// a product of 1 becomes 65536, one past the unsigned limit.
constexpr ScaleBands kBands16u{33, -16};
// The largest magnitude is 65535 * 32768, just under 2^31, hence zero from 32. At -15 a product of
// 1 gives 32768, one above the signed limit, while -1 gives exactly -32768.
constexpr ScaleBands kBands16u16s{32, -15};
// The products are those of kBands16s but the destination is wider: a product of 1 has to reach
// 2^31 before it leaves the 32-bit range, hence -31.
constexpr ScaleBands kBands16s32s{31, -31};
// A complex part is a sum of two products, so it can reach 2 * 2^30 = 2^31, one bit more than the
// real 16-bit case. The zero band therefore starts one step later.
constexpr ScaleBands kBands16sc{32, -16};
// Two products of 2^62 can add up to 2^63, which is one half at scale factor 64.
constexpr ScaleBands kBands32sc{64, -32};
// A single product is at most 2^62, which is one half at 63. These limits must follow the operand
// types: a zero band that starts too early would drop results that still round to 1.
constexpr ScaleBands kBands32s{63, -32};

// ---- floating point ---------------------------------------------------------------

template <class F>
StatusCode ownsMulReal(const F* a, const F* b, F* d, int32_t len)
{
    // Pointers are tested before the length, so a null pointer together with a length of 0 reports
    // the null pointer.
    if (!a || !b || !d)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    // Each element is read before its own slot is written, so d may equal a or b.
    for (int32_t i = 0; i < len; ++i)
        d[i] = a[i] * b[i];
    return StatusOk;
}

// d may be a or b. Four vectors a step, then single vectors; the last
// vector ends at the last element and is computed before anything is
// stored (so an in-place call still reads the original values), the
// elements it shares with the vector before it written twice with the same
// products. Every element is one rounded product whatever the path.
inline void ownsMul_32f(const float* a, const float* b, float* d, int64_t n)
{
#if defined(__AVX2__) && defined(__FMA__)
    // The tail vector starts at n - 8, so this path needs at least 8 elements; shorter inputs go
    // to the 4-wide or scalar code below.
    if (__builtin_expect(n >= 8, 1)) {
        // For n = 20, last is 12: the single-vector loop writes 0..7 and 8..15, and the tail
        // writes 12..19, so elements 12..15 are stored twice.
        const int64_t last = n - 8;
        // If this were computed after the loops, an in-place call with n = 20 would multiply
        // elements 12..15 a second time.
        const __m256 tail = _mm256_mul_ps(_mm256_loadu_ps(a + last), _mm256_loadu_ps(b + last));
        int64_t i = 0;
        // All four products are formed before the first store of the step. With n = 40 one step
        // covers 0..31 and the tail does the rest.
        for (; i + 32 <= n; i += 32) {
            const __m256 p0 = _mm256_mul_ps(_mm256_loadu_ps(a + i), _mm256_loadu_ps(b + i));
            const __m256 p1 = _mm256_mul_ps(_mm256_loadu_ps(a + i + 8), _mm256_loadu_ps(b + i + 8));
            const __m256 p2 = _mm256_mul_ps(_mm256_loadu_ps(a + i + 16), _mm256_loadu_ps(b + i + 16));
            const __m256 p3 = _mm256_mul_ps(_mm256_loadu_ps(a + i + 24), _mm256_loadu_ps(b + i + 24));
            _mm256_storeu_ps(d + i, p0);
            _mm256_storeu_ps(d + i + 8, p1);
            _mm256_storeu_ps(d + i + 16, p2);
            _mm256_storeu_ps(d + i + 24, p3);
        }
        // The bound is last and not n, because the tail covers the final 8 elements. With n = 32
        // the loop above has already passed last = 24, so nothing runs here and the tail rewrites
        // 24..31.
        for (; i < last; i += 8)
            _mm256_storeu_ps(d + i, _mm256_mul_ps(_mm256_loadu_ps(a + i), _mm256_loadu_ps(b + i)));
        _mm256_storeu_ps(d + last, tail);
        return;
    }
    // For 4 to 7 elements two overlapping 4-wide products cover the vector: with n = 5 they span
    // 0..3 and 1..4. Both are computed before either is stored, for the same in-place reason as
    // the tail above.
    if (n >= 4) {
        const __m128 lo = _mm_mul_ps(_mm_loadu_ps(a), _mm_loadu_ps(b));
        const __m128 hi = _mm_mul_ps(_mm_loadu_ps(a + n - 4), _mm_loadu_ps(b + n - 4));
        _mm_storeu_ps(d, lo);
        _mm_storeu_ps(d + n - 4, hi);
        return;
    }
#endif
    // With the vector code compiled in, at most 3 elements get here; without it this loop does the
    // whole vector.
    for (int64_t i = 0; i < n; ++i)
        d[i] = a[i] * b[i];
}

// Real part fma(a.re, b.re, -rnd(a.im*b.im)), imaginary part
// fma(a.re, b.im, rnd(a.im*b.re)); d may be a or b.
void ownsMul_32fc(const Zyl32fc* a, const Zyl32fc* b, Zyl32fc* d, int64_t n)
{
    int64_t i = 0;
#if defined(__AVX2__) && defined(__FMA__)
    // One vector holds four complex values as interleaved (re, im) pairs, so the index moves by 4
    // while 8 floats are processed.
    for (; i + 4 <= n; i += 4) {
        const __m256 x = _mm256_loadu_ps(&a[i].re), y = _mm256_loadu_ps(&b[i].re);
        // movehdup repeats a.im in both lanes of a pair and 0xB1 swaps b to (im, re), so p holds
        // (a.im*b.im, a.im*b.re), already rounded.
        const __m256 p = _mm256_mul_ps(_mm256_movehdup_ps(x), _mm256_permute_ps(y, 0xB1));
        // fmaddsub subtracts p in the even lanes and adds it in the odd ones. For (1+2i)*(3+4i), p
        // is (8, 6) and the result is (3-8, 4+6) = -5+10i.
        _mm256_storeu_ps(&d[i].re, _mm256_fmaddsub_ps(_mm256_moveldup_ps(x), y, p));
    }
#endif
    // The leftovers use the same rounded product and the same fused step as the vector lanes, so a
    // result does not depend on where its element sits in the vector.
    for (; i < n; ++i) {
        // All four parts are copied first, because storing d[i].re in place would overwrite a real
        // part that the imaginary result still needs.
        const float ar = a[i].re, ai = a[i].im, br = b[i].re, bi = b[i].im;
        const float ii = ai * bi, ir = ai * br;
        d[i].re = std::fma(ar, br, -ii);
        d[i].im = std::fma(ar, bi, ir);
    }
}

// Double precision version of ownsMul_32fc with two complex values per vector. The mask 0xF
// repeats the imaginary part of a and 0x5 swaps the parts of b, giving the same rounded cross
// products before the fused step. Like the other kernel it checks no arguments, and d may be a or
// b.
void ownsMul_64fc(const Zyl64fc* a, const Zyl64fc* b, Zyl64fc* d, int64_t n)
{
    int64_t i = 0;
#if defined(__AVX2__) && defined(__FMA__)
    for (; i + 2 <= n; i += 2) {
        const __m256d x = _mm256_loadu_pd(&a[i].re), y = _mm256_loadu_pd(&b[i].re);
        const __m256d p = _mm256_mul_pd(_mm256_permute_pd(x, 0xF), _mm256_permute_pd(y, 0x5));
        _mm256_storeu_pd(&d[i].re, _mm256_fmaddsub_pd(_mm256_movedup_pd(x), y, p));
    }
#endif
    for (; i < n; ++i) {
        const double ar = a[i].re, ai = a[i].im, br = b[i].re, bi = b[i].im;
        const double ii = ai * bi, ir = ai * br;
        d[i].re = std::fma(ar, br, -ii);
        d[i].im = std::fma(ar, bi, ir);
    }
}

// Puts the argument checks in front of a complex kernel, which is a template argument and does no
// checking itself. The 32-bit length is widened to the kernel's 64-bit count, and the in-place
// exports pass their destination as b as well.
template <class C, void (*Kernel)(const C*, const C*, C*, int64_t)>
StatusCode ownsMulVector(const C* a, const C* b, C* d, int32_t len)
{
    if (!a || !b || !d)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    Kernel(a, b, d, len);
    return StatusOk;
}

// ---- integers ---------------------------------------------------------------------------

// d[i] = the exact product of a[i] and b[i] (in W) by the scale rule; the
// zero band is the caller's. d may be a or b.
template <class T, class W, class S1, class S2>
void ownsMulScaled(const S1* a, const S2* b, T* d, int64_t n, int sf, ScaleBands bands)
{
    // The loop is a generic lambda over the scaling operation, so the same body serves each
    // scaling that ownsWithScale passes in, and the loop itself never looks at sf.
    ownsWithScale<T, W>(sf, bands, [&](auto scale) {
        // Both factors are widened before multiplying. Left to the usual promotion to int, 65535 *
        // 65535 = 4294836225 would overflow.
        for (int64_t i = 0; i < n; ++i)
            d[i] = scale(W(a[i]) * W(b[i]));
    });
}

// Common path of the scaled integer exports: check the arguments, send scale factors in the zero
// band to the given zero function, otherwise multiply in W and scale into T. W must hold the
// largest product exactly, and bands must match the operand and result types.
template <class T, class W, class S1, class S2, class Zero>
StatusCode ownsMulSfs(const S1* a, const S2* b, T* d, int32_t len, int sf, ScaleBands bands, Zero zero)
{
    if (!a || !b || !d)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    // Here the result no longer depends on the inputs, so the sources are not read. ownsMulScaled
    // relies on this test having been made.
    if (sf >= bands.zeroFrom)
        return zero(d, len);
    ownsMulScaled<T, W>(a, b, d, len, sf, bands);
    return StatusOk;
}

// Gives byte vectors the zero(d, n) form that ownsMulSfs calls; the returned status goes straight
// back to the caller.
StatusCode ownsZero8u(uint8_t* d, int32_t n)
{
    return zylsZero_8u(d, n);
}
// Zero has the same bit pattern in signed and unsigned 16-bit integers, so one signed routine
// serves both types. T must be 2 bytes wide.
template <class T>
StatusCode ownsZero16(T* d, int32_t n)
{
    return zylsZero_16s(reinterpret_cast<int16_t*>(d), n);
}
// Clears 4-byte elements as pairs of 16-bit parts, so n keeps counting elements for both int32_t
// and Zyl16sc. A T of another size would clear the wrong number of bytes.
template <class T>
StatusCode ownsZero32(T* d, int32_t n)
{
    return zylsZero_16sc(reinterpret_cast<Zyl16sc*>(d), n);
}
// Complex 32-bit elements take 8 bytes, so they have their own function and cannot use ownsZero32.
StatusCode ownsZero32sc(Zyl32sc* d, int32_t n)
{
    return zylsZero_32sc(d, n);
}

// Complex integer products: exact parts in W, each scaled.
template <class C, class T, class W>
void ownsMulScaledComplex(const C* a, const C* b, C* d, int64_t n, int sf, ScaleBands bands)
{
    // W must hold the sum of two products, not just one. Squaring -32768-32768i gives an imaginary
    // part of 2^31, too big for int32_t; the 32-bit equivalent gives 2^63, too big for int64_t.
    ownsWithScale<T, W>(sf, bands, [&](auto scale) {
        for (int64_t i = 0; i < n; ++i) {
            // The four parts are read before either is stored, since d may be a or b.
            const W ar = W(a[i].re), ai = W(a[i].im), br = W(b[i].re), bi = W(b[i].im);
            const W re = ar * br - ai * bi;
            const W im = ar * bi + ai * br;
            d[i].re = scale(re);
            d[i].im = scale(im);
        }
    });
}

// In-place form: bd is both the second factor and the destination, so there are two pointers to
// check. C is the complex type, T the type of its parts and W the exact intermediate.
template <class C, class T, class W, class Zero>
StatusCode ownsMulComplexISfs(const C* a, C* bd, int32_t len, int sf, ScaleBands bands, Zero zero)
{
    if (!a || !bd)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if (sf >= bands.zeroFrom)
        return zero(bd, len);
    ownsMulScaledComplex<C, T, W>(a, bd, bd, len, sf, bands);
    return StatusOk;
}

// A destination equal to a source is the in-place form with the other
// source (only the two pointers used are checked); the values are the same,
// the product being exact and commutative.
template <class C, class T, class W, class Zero>
StatusCode ownsMulComplexSfs(const C* a, const C* b, C* d, int32_t len, int sf, ScaleBands bands, Zero zero)
{
    // A null d that equals a null b also comes this way and is still reported, because the
    // in-place form checks its destination.
    if (d == b)
        return ownsMulComplexISfs<C, T, W>(a, d, len, sf, bands, zero);
    // The other source is now b, which takes the place of a in the in-place form.
    if (d == a)
        return ownsMulComplexISfs<C, T, W>(b, d, len, sf, bands, zero);
    if (!a || !b || !d)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if (sf >= bands.zeroFrom)
        return zero(d, len);
    ownsMulScaledComplex<C, T, W>(a, b, d, len, sf, bands);
    return StatusOk;
}

// 32s: scale factor 0 saturates the exact product; the rounding and left-
// shift bands form (a * 2^-sf) * b in double precision, rounded once to 53
// bits, clamped and converted with ties to even under round to nearest; the
// sign band takes the sign of the exact product.
StatusCode ownsMul_32s_Sfs(const int32_t* a, const int32_t* b, int32_t* d, int32_t len, int sf)
{
    if (!a || !b || !d)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    // The band is found once for the whole vector, because the scale factor picks between three
    // different methods below.
    const ScaleBand band = ownsScaleBand(sf, kBands32s);
    if (band == ScaleBand::Zero)
        return zylsZero_32s(d, len);
    // In these two bands the exact 64-bit product decides the result, so they share the integer
    // path. Double precision could not hold it: a product may need 63 bits and a double carries
    // 53.
    if (band == ScaleBand::Saturate || band == ScaleBand::Sign) {
        ownsMulScaled<int32_t, int64_t>(a, b, d, len, sf, kBands32s);
        return StatusOk;
    }
    // A power of two, so a[i] * f is exact for a 32-bit a[i] and the multiplication by b[i] is the
    // one that can round.
    const double f = std::ldexp(1.0, -sf);
    // Has to be in place before the loop: both the multiplication and nearbyint follow the current
    // rounding mode, which would otherwise be whatever the caller had set.
    ownsNearestScope nearest;
    for (int32_t i = 0; i < len; ++i) {
        // With sf = 1, 3 * 5 becomes 1.5 * 5 = 7.5 and rounds to 8, while 5 * 1 becomes 2.5 and
        // rounds to 2.
        double p = (double(a[i]) * f) * double(b[i]);
        // Clamping comes before the cast because converting an out-of-range double to int32_t is
        // undefined. Both limits are exact in double: with sf = -1, 2^30 * 1 gives 2^31 and ends
        // as 2147483647.
        p = p < -2147483648.0 ? -2147483648.0 : (p > 2147483647.0 ? 2147483647.0 : p);
        d[i] = static_cast<int32_t>(std::nearbyint(p));
    }
    return StatusOk;
}

} // namespace

extern "C" {

// ---- floating point -----------------------------------------------------------------

// The product of two short vectors is a few instructions: the kernel runs
// inline and the export starts on a 64-byte boundary.
ZYLSIGNAL_API __attribute__((aligned(64))) StatusCode zylsMul_32f(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len)
{
    // The kernel does no checking, so null pointers and lengths below 1 must be stopped here.
    if (!pSrc1 || !pSrc2 || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsMul_32f(pSrc1, pSrc2, pDst, len);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsMul_32f_I(const float* pSrc, float* pSrcDst, int32_t len)
{
    // The destination doubles as the second factor, which the kernel permits because it computes
    // its overlapping tail first.
    return zylsMul_32f(pSrc, pSrcDst, pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsMul_64f(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len)
{
    // Double precision uses the plain loop, with one rounding per element as in the 32-bit float
    // kernel.
    return ownsMulReal(pSrc1, pSrc2, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsMul_64f_I(const double* pSrc, double* pSrcDst, int32_t len)
{
    return ownsMulReal(pSrc, pSrcDst, pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsMul_32fc(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pDst, int32_t len)
{
    return ownsMulVector<Zyl32fc, ownsMul_32fc>(pSrc1, pSrc2, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsMul_32fc_I(const Zyl32fc* pSrc, Zyl32fc* pSrcDst, int32_t len)
{
    return ownsMulVector<Zyl32fc, ownsMul_32fc>(pSrc, pSrcDst, pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsMul_64fc(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, Zyl64fc* pDst, int32_t len)
{
    return ownsMulVector<Zyl64fc, ownsMul_64fc>(pSrc1, pSrc2, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsMul_64fc_I(const Zyl64fc* pSrc, Zyl64fc* pSrcDst, int32_t len)
{
    return ownsMulVector<Zyl64fc, ownsMul_64fc>(pSrc, pSrcDst, pSrcDst, len);
}

// The long form works through pieces with 32-bit lengths, o being the offset in elements and n the
// piece length. The cuts do not affect the values, since each product depends on its own index
// alone.
ZYLSIGNAL_API StatusCode zylsMul_32f_L(const float* pSrc1, const float* pSrc2, float* pDst, int64_t len)
{
    return ownsForChunks_L<float>(len, [&](int64_t o, int32_t n) { return zylsMul_32f(pSrc1 + o, pSrc2 + o, pDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsMul_32f_I_L(const float* pSrc, float* pSrcDst, int64_t len)
{
    return ownsForChunks_L<float>(len, [&](int64_t o, int32_t n) { return zylsMul_32f_I(pSrc + o, pSrcDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsMul_64f_L(const double* pSrc1, const double* pSrc2, double* pDst, int64_t len)
{
    return ownsForChunks_L<double>(len, [&](int64_t o, int32_t n) { return zylsMul_64f(pSrc1 + o, pSrc2 + o, pDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsMul_64f_I_L(const double* pSrc, double* pSrcDst, int64_t len)
{
    return ownsForChunks_L<double>(len, [&](int64_t o, int32_t n) { return zylsMul_64f_I(pSrc + o, pSrcDst + o, n); });
}
// Cutting is harmless for complex values too, because the vector lanes and the scalar leftovers of
// ownsMul_32fc round in the same way.
ZYLSIGNAL_API StatusCode zylsMul_32fc_L(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pDst, int64_t len)
{
    return ownsForChunks_L<Zyl32fc>(len, [&](int64_t o, int32_t n) { return zylsMul_32fc(pSrc1 + o, pSrc2 + o, pDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsMul_32fc_I_L(const Zyl32fc* pSrc, Zyl32fc* pSrcDst, int64_t len)
{
    return ownsForChunks_L<Zyl32fc>(len, [&](int64_t o, int32_t n) { return zylsMul_32fc_I(pSrc + o, pSrcDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsMul_64fc_L(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, Zyl64fc* pDst, int64_t len)
{
    return ownsForChunks_L<Zyl64fc>(len, [&](int64_t o, int32_t n) { return zylsMul_64fc(pSrc1 + o, pSrc2 + o, pDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsMul_64fc_I_L(const Zyl64fc* pSrc, Zyl64fc* pSrcDst, int64_t len)
{
    return ownsForChunks_L<Zyl64fc>(len, [&](int64_t o, int32_t n) { return zylsMul_64fc_I(pSrc + o, pSrcDst + o, n); });
}

// ---- mixed types ----------------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsMul_32f32fc(const float* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pDst, int32_t len)
{
    if (!pSrc1 || !pSrc2 || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    // The real factor scales each part by itself, with one rounded product and no cross terms, so
    // an infinite imaginary part cannot turn the real part into NaN. No part is needed after it is
    // overwritten, which allows the in-place form below.
    for (int32_t i = 0; i < len; ++i) {
        const float r = pSrc1[i];
        pDst[i].re = r * pSrc2[i].re;
        pDst[i].im = r * pSrc2[i].im;
    }
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsMul_32f32fc_I(const float* pSrc, Zyl32fc* pSrcDst, int32_t len)
{
    return zylsMul_32f32fc(pSrc, pSrcDst, pSrcDst, len);
}

// The exact 32-bit product converted in the caller's rounding mode.
ZYLSIGNAL_API StatusCode zylsMul_16s32f(const int16_t* pSrc1, const int16_t* pSrc2, float* pDst, int32_t len)
{
    if (!pSrc1 || !pSrc2 || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    // The product is at most 2^30 and fits int32_t, so the conversion is the single rounding.
    // Above 2^24 it can lose bits: 4097 * 4097 = 16785409 becomes 16785408 under round to nearest.
    for (int32_t i = 0; i < len; ++i)
        pDst[i] = static_cast<float>(int32_t(pSrc1[i]) * int32_t(pSrc2[i]));
    return StatusOk;
}

// The largest product, 255 * 255 = 65025, fits 16 unsigned bits, so neither scaling nor saturation
// is needed.
ZYLSIGNAL_API StatusCode zylsMul_8u16u(const uint8_t* pSrc1, const uint8_t* pSrc2, uint16_t* pDst, int32_t len)
{
    if (!pSrc1 || !pSrc2 || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    for (int32_t i = 0; i < len; ++i)
        pDst[i] = static_cast<uint16_t>(pSrc1[i] * pSrc2[i]);
    return StatusOk;
}

// ---- integers with a scale factor -----------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsMul_16s(const int16_t* pSrc1, const int16_t* pSrc2, int16_t* pDst, int32_t len)
{
    // Scale factor 0 leaves the product unscaled and saturates it: 300 * 300 = 90000 is stored as
    // 32767.
    return ownsMulSfs<int16_t, int32_t>(pSrc1, pSrc2, pDst, len, 0, kBands16s, ownsZero16<int16_t>);
}
ZYLSIGNAL_API StatusCode zylsMul_16s_I(const int16_t* pSrc, int16_t* pSrcDst, int32_t len)
{
    return ownsMulSfs<int16_t, int32_t>(pSrc, pSrcDst, pSrcDst, len, 0, kBands16s, ownsZero16<int16_t>);
}
// A positive factor divides by a power of two and a negative one multiplies: with scaleFactor 4,
// 100 * 100 = 10000 is stored as 625.
ZYLSIGNAL_API StatusCode zylsMul_16s_Sfs(const int16_t* pSrc1, const int16_t* pSrc2, int16_t* pDst, int32_t len, int32_t scaleFactor)
{
    return ownsMulSfs<int16_t, int32_t>(pSrc1, pSrc2, pDst, len, scaleFactor, kBands16s, ownsZero16<int16_t>);
}
ZYLSIGNAL_API StatusCode zylsMul_16s_ISfs(const int16_t* pSrc, int16_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    return ownsMulSfs<int16_t, int32_t>(pSrc, pSrcDst, pSrcDst, len, scaleFactor, kBands16s, ownsZero16<int16_t>);
}
ZYLSIGNAL_API StatusCode zylsMul_16u_Sfs(const uint16_t* pSrc1, const uint16_t* pSrc2, uint16_t* pDst, int32_t len, int32_t scaleFactor)
{
    // The intermediate is 64 bits wide because unsigned 16-bit products go up to 4294836225,
    // beyond int32_t.
    return ownsMulSfs<uint16_t, int64_t>(pSrc1, pSrc2, pDst, len, scaleFactor, kBands16u, ownsZero16<uint16_t>);
}
ZYLSIGNAL_API StatusCode zylsMul_16u_ISfs(const uint16_t* pSrc, uint16_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    return ownsMulSfs<uint16_t, int64_t>(pSrc, pSrcDst, pSrcDst, len, scaleFactor, kBands16u, ownsZero16<uint16_t>);
}
ZYLSIGNAL_API StatusCode zylsMul_8u_Sfs(const uint8_t* pSrc1, const uint8_t* pSrc2, uint8_t* pDst, int32_t len, int32_t scaleFactor)
{
    // An int32_t intermediate is enough here, as byte products stop at 65025.
    return ownsMulSfs<uint8_t, int32_t>(pSrc1, pSrc2, pDst, len, scaleFactor, kBands8u, ownsZero8u);
}
ZYLSIGNAL_API StatusCode zylsMul_8u_ISfs(const uint8_t* pSrc, uint8_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    return ownsMulSfs<uint8_t, int32_t>(pSrc, pSrcDst, pSrcDst, len, scaleFactor, kBands8u, ownsZero8u);
}
// The operand order is fixed by type: the unsigned factor comes first and the result is signed.
// With scaleFactor 2, 40000 * -2 = -80000 is stored as -20000.
ZYLSIGNAL_API StatusCode zylsMul_16u16s_Sfs(const uint16_t* pSrc1, const int16_t* pSrc2, int16_t* pDst, int32_t len, int32_t scaleFactor)
{
    return ownsMulSfs<int16_t, int64_t>(pSrc1, pSrc2, pDst, len, scaleFactor, kBands16u16s, ownsZero16<int16_t>);
}
// At scale factor 0 the product always fits, its magnitude being at most 2^30. Saturation starts
// with negative factors: at -1 that largest product becomes 2^31, one above the limit.
ZYLSIGNAL_API StatusCode zylsMul_16s32s_Sfs(const int16_t* pSrc1, const int16_t* pSrc2, int32_t* pDst, int32_t len, int32_t scaleFactor)
{
    return ownsMulSfs<int32_t, int64_t>(pSrc1, pSrc2, pDst, len, scaleFactor, kBands16s32s, ownsZero32<int32_t>);
}
ZYLSIGNAL_API StatusCode zylsMul_16sc_Sfs(const Zyl16sc* pSrc1, const Zyl16sc* pSrc2, Zyl16sc* pDst, int32_t len, int32_t scaleFactor)
{
    return ownsMulComplexSfs<Zyl16sc, int16_t, int64_t>(pSrc1, pSrc2, pDst, len, scaleFactor, kBands16sc, ownsZero32<Zyl16sc>);
}
ZYLSIGNAL_API StatusCode zylsMul_16sc_ISfs(const Zyl16sc* pSrc, Zyl16sc* pSrcDst, int32_t len, int32_t scaleFactor)
{
    return ownsMulComplexISfs<Zyl16sc, int16_t, int64_t>(pSrc, pSrcDst, len, scaleFactor, kBands16sc, ownsZero32<Zyl16sc>);
}
// Uses the 128-bit intermediate, as an imaginary part can reach 2^63. Passing pDst equal to either
// source is allowed and leads to the in-place form.
ZYLSIGNAL_API StatusCode zylsMul_32sc_Sfs(const Zyl32sc* pSrc1, const Zyl32sc* pSrc2, Zyl32sc* pDst, int32_t len, int32_t scaleFactor)
{
    return ownsMulComplexSfs<Zyl32sc, int32_t, i128>(pSrc1, pSrc2, pDst, len, scaleFactor, kBands32sc, ownsZero32sc);
}
ZYLSIGNAL_API StatusCode zylsMul_32sc_ISfs(const Zyl32sc* pSrc, Zyl32sc* pSrcDst, int32_t len, int32_t scaleFactor)
{
    return ownsMulComplexISfs<Zyl32sc, int32_t, i128>(pSrc, pSrcDst, len, scaleFactor, kBands32sc, ownsZero32sc);
}
ZYLSIGNAL_API StatusCode zylsMul_32s_Sfs(const int32_t* pSrc1, const int32_t* pSrc2, int32_t* pDst, int32_t len, int32_t scaleFactor)
{
    return ownsMul_32s_Sfs(pSrc1, pSrc2, pDst, len, scaleFactor);
}
// The destination is the second factor. Swapping the factors would not change a result, because
// scaling the first one by a power of two is exact.
ZYLSIGNAL_API StatusCode zylsMul_32s_ISfs(const int32_t* pSrc, int32_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    return ownsMul_32s_Sfs(pSrc, pSrcDst, pSrcDst, len, scaleFactor);
}

} // extern "C"
