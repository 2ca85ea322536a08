// Division of two vectors: the second source over the first, element by
// element. Zero divisors get defined results and the warning
// StatusWarnDivByZero; the whole vector is always computed.
#include "zylsignal.h"

#include "signal/div/divint.h"
#include "signal/div/divwide.h"
#include "signal/frame/length64.h"
#include "signal/frame/rounded.h"
#include "signal/vector/copy.h"

#include <bit>
#include <cmath>
#include <cstdint>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace {

// ---- floating point -------------------------------------------------------------

// The results of a zero divisor: for a zero or NaN dividend this NaN (quiet
// bit clear, every other fraction bit set), otherwise an infinity signed by
// the exclusive or of the two signs.
template <class F>
struct DivSpecial;
// Kept as raw bit patterns because results are assembled with integer operations: the infinity and
// the sign bit are joined by or, and the NaN is copied without passing through arithmetic that
// could set its quiet bit.
template <>
struct DivSpecial<float> {
    using Bits = uint32_t;
    static constexpr Bits nan = 0x7FBFFFFFu;
    static constexpr Bits inf = 0x7F800000u;
    static constexpr Bits sign = 0x80000000u;
};
template <>
struct DivSpecial<double> {
    using Bits = uint64_t;
    static constexpr Bits nan = 0x7FF7FFFFFFFFFFFFull;
    static constexpr Bits inf = 0x7FF0000000000000ull;
    static constexpr Bits sign = 0x8000000000000000ull;
};

// Expects d to be +0 or -0. The signs are taken from the bits, since a comparison cannot tell -0
// from +0; an infinite dividend also ends as a signed infinity.
template <class F>
inline F ownsDivByZeroFloat(F d, F n)
{
    using S = DivSpecial<F>;
    using B = typename S::Bits;
    // Must come before the infinity is built, or 0/0 and NaN/0 would come out as infinities. The
    // comparison with 0 also catches -0.
    if (n == 0 || std::isnan(n))
        return std::bit_cast<F>(S::nan);
    // Example in float: d = -0 is 0x80000000 and n = 3 is 0x40400000; the exclusive or masked to
    // the sign is 0x80000000, and with inf that makes 0xFF800000, minus infinity.
    return std::bit_cast<F>(B(S::inf | ((std::bit_cast<B>(d) ^ std::bit_cast<B>(n)) & S::sign)));
}

#if defined(__AVX2__)
// Vector form of the scalar rule: the ordinary quotient is formed in all lanes, then lanes with a
// zero divisor are replaced. The flag zero is set but not cleared here, so a caller can accumulate
// it over many steps, starting from 0.
inline __m256 ownsDivStep(__m256 d, __m256 n, int& zero)
{
    // The ordered comparison is true for +0 and -0 and false for NaN, so a NaN divisor goes
    // through the plain division and raises no warning.
    const __m256 z = _mm256_cmp_ps(d, _mm256_setzero_ps(), _CMP_EQ_OQ);
    // testz looks at the lanes' sign bits, which is enough because a comparison mask is all ones
    // or all zeros. Without a zero divisor the special values need not be built.
    if (_mm256_testz_ps(z, z))
        return _mm256_div_ps(n, d);
    zero = 1;
    // Zero divisors divide by 1, so the division meets no zero.
    const __m256 q = _mm256_div_ps(n, _mm256_blendv_ps(d, _mm256_set1_ps(1.0f), z));
    // -0.0f has just the sign bit set, so it serves as the sign mask.
    const __m256 sign = _mm256_set1_ps(-0.0f);
    const __m256 inf = _mm256_or_ps(_mm256_and_ps(_mm256_xor_ps(d, n), sign),
                                    _mm256_castsi256_ps(_mm256_set1_epi32(int32_t(DivSpecial<float>::inf))));
    // Lanes whose dividend is 0 or NaN take the NaN pattern; comparing n with itself unordered is
    // true exactly for NaN.
    const __m256 nanLane = _mm256_or_ps(_mm256_cmp_ps(n, _mm256_setzero_ps(), _CMP_EQ_OQ), _mm256_cmp_ps(n, n, _CMP_UNORD_Q));
    const __m256 special = _mm256_blendv_ps(inf, _mm256_castsi256_ps(_mm256_set1_epi32(int32_t(DivSpecial<float>::nan))), nanLane);
    // The infinities and NaNs were computed for all eight lanes, but they survive just where z
    // marks a zero divisor.
    return _mm256_blendv_ps(q, special, z);
}
// Four-lane double counterpart of the float step; the two must keep the same treatment of signed
// zeros, NaN dividends and the accumulated flag.
inline __m256d ownsDivStep(__m256d d, __m256d n, int& zero)
{
    const __m256d z = _mm256_cmp_pd(d, _mm256_setzero_pd(), _CMP_EQ_OQ);
    if (_mm256_testz_pd(z, z))
        return _mm256_div_pd(n, d);
    zero = 1;
    const __m256d q = _mm256_div_pd(n, _mm256_blendv_pd(d, _mm256_set1_pd(1.0), z));
    const __m256d sign = _mm256_set1_pd(-0.0);
    const __m256d inf = _mm256_or_pd(_mm256_and_pd(_mm256_xor_pd(d, n), sign),
                                     _mm256_castsi256_pd(_mm256_set1_epi64x(int64_t(DivSpecial<double>::inf))));
    const __m256d nanLane = _mm256_or_pd(_mm256_cmp_pd(n, _mm256_setzero_pd(), _CMP_EQ_OQ), _mm256_cmp_pd(n, n, _CMP_UNORD_Q));
    const __m256d special = _mm256_blendv_pd(inf, _mm256_castsi256_pd(_mm256_set1_epi64x(int64_t(DivSpecial<double>::nan))), nanLane);
    return _mm256_blendv_pd(q, special, z);
}
#endif

// IEEE quotients in the caller's rounding mode; nonzero when a divisor was
// +0 or -0. The destination may be the dividend vector.
template <class F>
int ownsDivReal(const F* div, const F* dvd, F* dst, int64_t len)
{
    int64_t i = 0;
    int zero = 0;
#if defined(__AVX2__)
    // The block sizes step down until the scalar loop takes the rest: 29 floats go as 16, 8 and 5
    // single elements, 15 doubles as 8, 4 and 3.
    if constexpr (std::is_same_v<F, float>) {
        for (; i + 16 <= len; i += 16) {
            // Both quotients are computed before either store, so when dst is dvd the second half
            // of the dividend is still unmodified when it is loaded.
            const __m256 q0 = ownsDivStep(_mm256_loadu_ps(div + i), _mm256_loadu_ps(dvd + i), zero);
            const __m256 q1 = ownsDivStep(_mm256_loadu_ps(div + i + 8), _mm256_loadu_ps(dvd + i + 8), zero);
            _mm256_storeu_ps(dst + i, q0);
            _mm256_storeu_ps(dst + i + 8, q1);
        }
        for (; i + 8 <= len; i += 8)
            _mm256_storeu_ps(dst + i, ownsDivStep(_mm256_loadu_ps(div + i), _mm256_loadu_ps(dvd + i), zero));
    } else {
        for (; i + 8 <= len; i += 8) {
            const __m256d q0 = ownsDivStep(_mm256_loadu_pd(div + i), _mm256_loadu_pd(dvd + i), zero);
            const __m256d q1 = ownsDivStep(_mm256_loadu_pd(div + i + 4), _mm256_loadu_pd(dvd + i + 4), zero);
            _mm256_storeu_pd(dst + i, q0);
            _mm256_storeu_pd(dst + i + 4, q1);
        }
        for (; i + 4 <= len; i += 4)
            _mm256_storeu_pd(dst + i, ownsDivStep(_mm256_loadu_pd(div + i), _mm256_loadu_pd(dvd + i), zero));
    }
#endif
    // Takes the remainder after the vector loops, or the whole vector without AVX2. It follows the
    // same rules as ownsDivStep, so a result does not depend on where its element falls.
    for (; i < len; ++i) {
        const F d = div[i], n = dvd[i];
        // True for -0 as well as +0. A NaN divisor compares unequal and yields NaN through the
        // division, without the flag.
        if (d == 0) {
            dst[i] = ownsDivByZeroFloat(d, n);
            zero = 1;
        } else {
            dst[i] = n / d;
        }
    }
    return zero;
}

int ownsDiv_32f(const float* div, const float* dvd, float* dst, int64_t len)
{
    return ownsDivReal(div, dvd, dst, len);
}
int ownsDiv_64f(const double* div, const double* dvd, double* dst, int64_t len)
{
    return ownsDivReal(div, dvd, dst, len);
}

// Complex single precision, computed in double: the products of two floats
// are exact there, and a squared magnitude of nonzero float parts can
// neither underflow to 0 nor overflow, so only a divisor with both parts
// zero is a zero divisor (both result parts NaN). One rounding to float at
// the end.
inline Zyl32fc ownsDivOne_32fc(Zyl32fc dv, Zyl32fc x, int& zero)
{
    // With dividend a + bi and divisor c + di the quotient is ((ac + bd) + (bc - ad)i) / (cc +
    // dd). Example: (1 + 2i) / (3 + 4i) has m = 25, real sum 3 + 8 = 11 and imaginary difference 6
    // - 4 = 2, giving 0.44 + 0.08i.
    const double a = x.re, b = x.im, c = dv.re, d = dv.im;
    const double m = c * c + d * d;
    // A NaN part makes m NaN, which is not equal to 0, so it runs on into the division and does
    // not count as a zero divisor.
    if (m == 0) {
        zero = 1;
        // This is the quiet NaN 0x7FC00000, not the pattern DivSpecial holds for real division, so
        // the two constants cannot be merged.
        const float nan = std::bit_cast<float>(0x7FC00000u);
        return Zyl32fc{nan, nan};
    }
    const double re = ownsRounded(a * c) + ownsRounded(b * d), im = ownsRounded(b * c) - ownsRounded(a * d);
    return Zyl32fc{float(re / m), float(im / m)};
}

int ownsDiv_32fc(const Zyl32fc* div, const Zyl32fc* dvd, Zyl32fc* dst, int64_t len)
{
    int64_t i = 0;
    int zero = 0;
#if defined(__AVX2__)
    // Two complex elements per double vector: [c0 d0 c1 d1].
    const __m256d one = _mm256_set1_pd(1.0);
    const __m256d nan = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7FF8000000000000)); // 0x7FC00000 as float
    for (; i + 2 <= len; i += 2) {
        // Loads two whole elements through the address of the first real part, which relies on re
        // and im being adjacent floats with no padding.
        const __m256d v = _mm256_cvtps_pd(_mm_loadu_ps(&div[i].re));
        const __m256d w = _mm256_cvtps_pd(_mm_loadu_ps(&dvd[i].re));
        const __m256d sq = _mm256_mul_pd(v, v);
        // hadd works inside each 128-bit half, and each half is one complex element, so both of
        // its lanes receive that element's own squared magnitude and the later division needs no
        // shuffle.
        const __m256d m = _mm256_hadd_pd(sq, sq);               // c*c + d*d, twice
        const __m256d p = _mm256_mul_pd(w, v);                  // a*c, b*d
        // The control value 5 swaps the two parts of each element, turning [a0 b0 a1 b1] into [b0
        // a0 b1 a1] before the multiplication by [c0 d0 c1 d1].
        const __m256d x = _mm256_mul_pd(_mm256_permute_pd(w, 5), v); // b*c, a*d
        // Mask 0xA is binary 1010: lanes 1 and 3 take the differences bc - ad as imaginary parts,
        // lanes 0 and 2 keep the sums ac + bd as real parts.
        const __m256d num = _mm256_blend_pd(_mm256_hadd_pd(p, p), _mm256_hsub_pd(x, x), 0xA);
        // Because m holds the same value in both lanes of an element, a zero divisor marks both,
        // and both result parts become NaN.
        const __m256d z = _mm256_cmp_pd(m, _mm256_setzero_pd(), _CMP_EQ_OQ);
        __m256d q = _mm256_div_pd(num, _mm256_blendv_pd(m, one, z));
        if (!_mm256_testz_pd(z, z)) {
            zero = 1;
            q = _mm256_blendv_pd(q, nan, z);
        }
        _mm_storeu_ps(&dst[i].re, _mm256_cvtpd_ps(q));
    }
#endif
    // With AVX2 at most one element is left here; without it this loop does all the work.
    for (; i < len; ++i)
        dst[i] = ownsDivOne_32fc(div[i], dvd[i], zero);
    return zero;
}

// Complex double precision: the dividend times the conjugate of the
// divisor over the squared magnitude, every product and sum rounded on its
// own. Where a part lies outside [2^-400, 2^400] (and is not 0) those
// intermediates could overflow or lose bits below the normal range, so such
// elements are formed in extended precision, whose exponent range holds
// every square; a squared magnitude of 0 then means both parts are 0.
inline bool ownsInSafeRange(double v)
{
    // Shifting out the 52 fraction bits and masking off the sign leaves the biased exponent,
    // accepted from 623 to 1423. Products of accepted nonzero parts then lie between 2^-800 and
    // 2^802, well inside the normal double range. Infinities and NaN (2047) and subnormals (0) are
    // refused, while a true zero has field 0 too and needs its own test.
    const uint64_t e = (std::bit_cast<uint64_t>(v) >> 52) & 0x7FF;
    return v == 0 || (e >= 1023 - 400 && e <= 1023 + 400);
}

inline Zyl64fc ownsDivOne_64fc(Zyl64fc dv, Zyl64fc x, int& zero)
{
    const double a = x.re, b = x.im, c = dv.re, d = dv.im;
    // Tests the parts and not a squared magnitude: a divisor part of 1e-200 is not zero, but its
    // square, 1e-400, would underflow to 0 in double.
    if (c == 0 && d == 0) {
        zero = 1;
        const double nan = std::bit_cast<double>(0x7FF8000000000000ull);
        return Zyl64fc{nan, nan};
    }
    // One part out of range is enough to send the element to the extended path, since each part
    // enters two of the products.
    if (ownsInSafeRange(a) && ownsInSafeRange(b) && ownsInSafeRange(c) && ownsInSafeRange(d)) {
        const double m = c * c + d * d;
        const double re = ownsRounded(a * c) + ownsRounded(b * d);
        const double im = ownsRounded(b * c) - ownsRounded(a * d);
        return Zyl64fc{re / m, im / m};
    }
    // Widened before multiplying; converting afterwards would be too late, because the products
    // would already have overflowed or underflowed in double.
    const long double la = a, lb = b, lc = c, ld = d;
    const long double m = lc * lc + ld * ld;
    return Zyl64fc{double((la * lc + lb * ld) / m), double((lb * lc - la * ld) / m)};
}

#if defined(__AVX2__)
// Lanes that are 0 or of magnitude in [2^-400, 2^400].
inline __m256i ownsInSafeRange4(__m256d v)
{
    // Clearing the sign bit does two jobs: the shift below leaves the bare exponent, and -0
    // becomes all zero bits for the equality test at the end.
    const __m256i bits = _mm256_and_si256(_mm256_castpd_si256(v), _mm256_set1_epi64x(0x7FFFFFFFFFFFFFFF));
    const __m256i e = _mm256_srli_epi64(bits, 52);
    // The compare is strictly greater, so the limits sit one outside the scalar ones: e > 622 and
    // e < 1424 accept the same 623 to 1423 as ownsInSafeRange.
    const __m256i in = _mm256_and_si256(_mm256_cmpgt_epi64(e, _mm256_set1_epi64x(1023 - 401)),
                                        _mm256_cmpgt_epi64(_mm256_set1_epi64x(1023 + 401), e));
    return _mm256_or_si256(in, _mm256_cmpeq_epi64(bits, _mm256_setzero_si256()));
}
#endif

int ownsDiv_64fc(const Zyl64fc* div, const Zyl64fc* dvd, Zyl64fc* dst, int64_t len)
{
    int zero = 0;
    int64_t i = 0;
#if defined(__AVX2__)
    // Two elements a step, as the scalar loop below forms them: products
    // rounded, the two sums, one division per part.
    const __m256d one = _mm256_set1_pd(1.0), vnan = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7FF8000000000000));
    for (; i + 2 <= len; i += 2) {
        const __m256d v = _mm256_loadu_pd(&div[i].re), w = _mm256_loadu_pd(&dvd[i].re);
        // All four parts of divisor and dividend must be in range; otherwise the pair goes to the
        // scalar routine. An in-range neighbour loses nothing there, as it passes the range test
        // again and gets the plain double formula.
        if (_mm256_movemask_pd(_mm256_castsi256_pd(_mm256_and_si256(ownsInSafeRange4(v), ownsInSafeRange4(w)))) != 0xF) {
            for (int64_t k = i; k < i + 2; ++k)
                dst[k] = ownsDivOne_64fc(div[k], dvd[k], zero);
            continue;
        }
        const __m256d sq = _mm256_mul_pd(v, v);
        const __m256d m = _mm256_hadd_pd(sq, sq);
        const __m256d p = _mm256_mul_pd(w, v);
        const __m256d x = _mm256_mul_pd(_mm256_permute_pd(w, 5), v);
        const __m256d num = _mm256_blend_pd(_mm256_hadd_pd(p, p), _mm256_hsub_pd(x, x), 0xA);
        // Testing m is enough here, unlike in the scalar routine: after the range test a nonzero
        // part has a square of at least 2^-800, so m is 0 exactly when both divisor parts are 0.
        const __m256d z = _mm256_cmp_pd(m, _mm256_setzero_pd(), _CMP_EQ_OQ);
        __m256d q = _mm256_div_pd(num, _mm256_blendv_pd(m, one, z));
        if (!_mm256_testz_pd(z, z)) {
            zero = 1;
            q = _mm256_blendv_pd(q, vnan, z);
        }
        _mm256_storeu_pd(&dst[i].re, q);
    }
#endif
    // Handles an odd last element, or the whole vector without AVX2.
    for (; i < len; ++i)
        dst[i] = ownsDivOne_64fc(div[i], dvd[i], zero);
    return zero;
}

// Common frame of the real and complex exports. Null pointers are tested before the length, so a
// null pointer with length 0 reports StatusNullPointer. The kernel returns nonzero for a zero
// divisor, which becomes a warning after the results are written. In-place callers pass the same
// pointer as dvd and dst.
template <class F, class Kernel>
StatusCode ownsDivFloatBody(const F* div, const F* dvd, F* dst, int32_t len, Kernel kernel)
{
    if (!div || !dvd || !dst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    return ownsDivStatus(kernel(div, dvd, dst, len));
}

// ---- integers ------------------------------------------------------------------------

constexpr DivBands kBands8u{-16, 9};
// The largest quotient is 32768 / 1; at sf = 16 it scales to 0.5, which ties to even 0. The
// smallest nonzero one is 1 / 32768; at sf = -31 it scales to 65536, beyond the 16-bit range.
constexpr DivBands kBands16s{-31, 16};
// At sf = 17 the largest quotient, 65535, scales to just under 0.5 and rounds to 0. At sf = -32
// the smallest, 1 / 65535, scales to just over 65537 and saturates; at -31 it would be about
// 32768.5 and still fit.
constexpr DivBands kBands16u{-32, 17};
// The largest quotient 2^31 scales to 0.25 at sf = 33; the smallest nonzero one, 2^-31, scales to
// 2^32 at sf = -63 and saturates.
constexpr DivBands kBands32s{-63, 33};
// ownsDiv16scBody reads just zeroFrom, so signTo is a placeholder that no comparison uses.
constexpr DivBands kBands16sc{INT32_MIN, 33}; // no sign band: the kernel goes on down
// 32-bit dividends over 16-bit divisors: 2^31 scales to 0.5 at sf = 32 and ties to 0, while 1 /
// 32768 scales to 32768 at sf = -30, past the maximum 32767; its negative lands exactly on the
// minimum.
constexpr DivBands kBands32s16s{-30, 32};

int ownsDiv_8u_Sfs(const uint8_t* div, const uint8_t* dvd, uint8_t* dst, int64_t len, int sf)
{
    // 8-bit data uses the float kernel at each scale factor. In the default rounding mode ties go
    // to even: 5 / 2 at sf = 0 is 2.5 and gives 2, 7 / 2 is 3.5 and gives 4.
    return ownsDivScaled<uint8_t, QuotRound::Current>(div, dvd, dst, len, sf);
}
int ownsDiv_16s_Sfs(const int16_t* div, const int16_t* dvd, int16_t* dst, int64_t len, int sf)
{
    // 16-bit data uses float for sf >= 0 and double for sf < 0, where a float quotient could land
    // on the wrong side of a tie. Example: 7 / 3 at sf = -2 is 28 / 3 = 9.33 and gives 9.
    return ownsDivScaled<int16_t, QuotRound::Current>(div, dvd, dst, len, sf);
}
int ownsDiv_16u_Sfs(const uint16_t* div, const uint16_t* dvd, uint16_t* dst, int64_t len, int sf)
{
    return ownsDivScaled<uint16_t, QuotRound::Current>(div, dvd, dst, len, sf);
}
// The in-place kernel is the out-of-place one: each block is read before it
// is written, and every element gets the same exact result wherever it lies.
int ownsDiv_16u_ISfs(const uint16_t* div, uint16_t* srcDst, int64_t len, int sf)
{
    return ownsDiv_16u_Sfs(div, srcDst, srcDst, len, sf);
}

// Checks, then the band: the zero and sign bands are written here, the
// kernel band by the kernel.
template <class T, class N, class Kernel>
StatusCode ownsDivIntBody(const T* div, const N* dvd, T* dst, int32_t len, int sf, DivBands bands, Kernel kernel)
{
    if (!div || !dvd || !dst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    // Zero divisors keep their own results even in this band: the type's maximum, minimum or 0 by
    // the dividend's sign.
    if (sf >= bands.zeroFrom)
        return ownsDivStatus(ownsDivZeroBand<T, N>(div, dvd, dst, len));
    if (sf <= bands.signTo)
        return ownsDivStatus(ownsDivSignBand<T, N, T>(div, dvd, dst, len));
    // Reached just for signTo < sf < zeroFrom. The kernels depend on this, since they form 2^|sf|
    // as a floating-point factor and an unbounded sf could overflow it or the negation of sf.
    return ownsDivStatus(kernel(div, dvd, dst, len, sf));
}

StatusCode ownsDiv16scBody(const Zyl16sc* div, const Zyl16sc* dvd, Zyl16sc* dst, int32_t len, int sf)
{
    if (!div || !dvd || !dst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    // Unlike the real integer types, a zero divisor here does not saturate: the whole destination
    // is cleared and the zero divisor shows just in the status.
    if (sf >= kBands16sc.zeroFrom) {
        int zero = 0;
        // An element counts as a zero divisor when both parts are 0. The scan finishes before the
        // destination is written.
        for (int32_t i = 0; i < len; ++i)
            zero |= div[i].re == 0 && div[i].im == 0;
        ownsZeroBody(dst, len);
        return ownsDivStatus(zero);
    }
    // There is no lower cut-off, so the kernel receives scale factors down to the most negative
    // value.
    return ownsDivStatus(ownsDiv_16sc_Sfs(div, dvd, dst, len, sf));
}

} // namespace

extern "C" {

// ---- floating point -------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsDiv_32f(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len)
{
    // The divisor comes first: pSrc1 = 2 and pSrc2 = 6 give 3. The other out-of-place exports keep
    // this order.
    return ownsDivFloatBody(pSrc1, pSrc2, pDst, len, ownsDiv_32f);
}
ZYLSIGNAL_API StatusCode zylsDiv_32f_I(const float* pSrc, float* pSrcDst, int32_t len)
{
    // pSrc holds the divisors and pSrcDst the dividends, which the quotients overwrite.
    return ownsDivFloatBody(pSrc, pSrcDst, pSrcDst, len, ownsDiv_32f);
}
ZYLSIGNAL_API StatusCode zylsDiv_32f_L(const float* pSrc1, const float* pSrc2, float* pDst, int64_t len)
{
    // One offset, counted in elements, moves all three pointers so that divisor, dividend and
    // result stay paired. Each chunk runs through the 32-bit-length export, including its checks.
    return ownsForChunks_L<float>(len, [&](int64_t off, int32_t n) { return zylsDiv_32f(pSrc1 + off, pSrc2 + off, pDst + off, n); });
}
ZYLSIGNAL_API StatusCode zylsDiv_32f_I_L(const float* pSrc, float* pSrcDst, int64_t len)
{
    return ownsForChunks_L<float>(len, [&](int64_t off, int32_t n) { return zylsDiv_32f_I(pSrc + off, pSrcDst + off, n); });
}
ZYLSIGNAL_API StatusCode zylsDiv_64f(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len)
{
    return ownsDivFloatBody(pSrc1, pSrc2, pDst, len, ownsDiv_64f);
}
ZYLSIGNAL_API StatusCode zylsDiv_64f_I(const double* pSrc, double* pSrcDst, int32_t len)
{
    return ownsDivFloatBody(pSrc, pSrcDst, pSrcDst, len, ownsDiv_64f);
}
ZYLSIGNAL_API StatusCode zylsDiv_64f_L(const double* pSrc1, const double* pSrc2, double* pDst, int64_t len)
{
    return ownsForChunks_L<double>(len, [&](int64_t off, int32_t n) { return zylsDiv_64f(pSrc1 + off, pSrc2 + off, pDst + off, n); });
}
ZYLSIGNAL_API StatusCode zylsDiv_64f_I_L(const double* pSrc, double* pSrcDst, int64_t len)
{
    return ownsForChunks_L<double>(len, [&](int64_t off, int32_t n) { return zylsDiv_64f_I(pSrc + off, pSrcDst + off, n); });
}
ZYLSIGNAL_API StatusCode zylsDiv_32fc(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pDst, int32_t len)
{
    return ownsDivFloatBody(pSrc1, pSrc2, pDst, len, ownsDiv_32fc);
}
ZYLSIGNAL_API StatusCode zylsDiv_32fc_I(const Zyl32fc* pSrc, Zyl32fc* pSrcDst, int32_t len)
{
    return ownsDivFloatBody(pSrc, pSrcDst, pSrcDst, len, ownsDiv_32fc);
}
ZYLSIGNAL_API StatusCode zylsDiv_32fc_L(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pDst, int64_t len)
{
    // Offsets count whole complex elements, so a chunk boundary cannot fall between a real and an
    // imaginary part.
    return ownsForChunks_L<Zyl32fc>(len, [&](int64_t off, int32_t n) { return zylsDiv_32fc(pSrc1 + off, pSrc2 + off, pDst + off, n); });
}
ZYLSIGNAL_API StatusCode zylsDiv_32fc_I_L(const Zyl32fc* pSrc, Zyl32fc* pSrcDst, int64_t len)
{
    return ownsForChunks_L<Zyl32fc>(len, [&](int64_t off, int32_t n) { return zylsDiv_32fc_I(pSrc + off, pSrcDst + off, n); });
}
ZYLSIGNAL_API StatusCode zylsDiv_64fc(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, Zyl64fc* pDst, int32_t len)
{
    return ownsDivFloatBody(pSrc1, pSrc2, pDst, len, ownsDiv_64fc);
}
ZYLSIGNAL_API StatusCode zylsDiv_64fc_I(const Zyl64fc* pSrc, Zyl64fc* pSrcDst, int32_t len)
{
    return ownsDivFloatBody(pSrc, pSrcDst, pSrcDst, len, ownsDiv_64fc);
}
ZYLSIGNAL_API StatusCode zylsDiv_64fc_L(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, Zyl64fc* pDst, int64_t len)
{
    return ownsForChunks_L<Zyl64fc>(len, [&](int64_t off, int32_t n) { return zylsDiv_64fc(pSrc1 + off, pSrc2 + off, pDst + off, n); });
}
ZYLSIGNAL_API StatusCode zylsDiv_64fc_I_L(const Zyl64fc* pSrc, Zyl64fc* pSrcDst, int64_t len)
{
    return ownsForChunks_L<Zyl64fc>(len, [&](int64_t off, int32_t n) { return zylsDiv_64fc_I(pSrc + off, pSrcDst + off, n); });
}

// ---- integers with a scale factor --------------------------------------------------

ZYLSIGNAL_API StatusCode zylsDiv_8u_Sfs(const uint8_t* pSrc1, const uint8_t* pSrc2, uint8_t* pDst, int32_t len, int32_t scaleFactor)
{
    // The result is multiplied by 2^-scaleFactor before rounding: 3 / 2 with scaleFactor -4 gives
    // 24, and with scaleFactor 1 it is 0.75 and gives 1.
    return ownsDivIntBody(pSrc1, pSrc2, pDst, len, scaleFactor, kBands8u, ownsDiv_8u_Sfs);
}
ZYLSIGNAL_API StatusCode zylsDiv_8u_ISfs(const uint8_t* pSrc, uint8_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    return ownsDivIntBody(pSrc, pSrcDst, pSrcDst, len, scaleFactor, kBands8u, ownsDiv_8u_Sfs);
}
ZYLSIGNAL_API StatusCode zylsDiv_16s_Sfs(const int16_t* pSrc1, const int16_t* pSrc2, int16_t* pDst, int32_t len, int32_t scaleFactor)
{
    return ownsDivIntBody(pSrc1, pSrc2, pDst, len, scaleFactor, kBands16s, ownsDiv_16s_Sfs);
}
ZYLSIGNAL_API StatusCode zylsDiv_16s_ISfs(const int16_t* pSrc, int16_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    return ownsDivIntBody(pSrc, pSrcDst, pSrcDst, len, scaleFactor, kBands16s, ownsDiv_16s_Sfs);
}
ZYLSIGNAL_API StatusCode zylsDiv_16u_Sfs(const uint16_t* pSrc1, const uint16_t* pSrc2, uint16_t* pDst, int32_t len, int32_t scaleFactor)
{
    return ownsDivIntBody(pSrc1, pSrc2, pDst, len, scaleFactor, kBands16u, ownsDiv_16u_Sfs);
}
ZYLSIGNAL_API StatusCode zylsDiv_16u_ISfs(const uint16_t* pSrc, uint16_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    // ownsDivIntBody calls its kernel with separate dividend and destination pointers, while the
    // in-place kernel takes one. The lambda drops the dividend, which is the same pointer as
    // srcDst here.
    return ownsDivIntBody(pSrc, pSrcDst, pSrcDst, len, scaleFactor, kBands16u,
                          [](const uint16_t* div, const uint16_t*, uint16_t* srcDst, int64_t n, int sf) {
                              return ownsDiv_16u_ISfs(div, srcDst, n, sf);
                          });
}
ZYLSIGNAL_API StatusCode zylsDiv_32s_Sfs(const int32_t* pSrc1, const int32_t* pSrc2, int32_t* pDst, int32_t len, int32_t scaleFactor)
{
    return ownsDivIntBody(pSrc1, pSrc2, pDst, len, scaleFactor, kBands32s, ownsDiv_32s_Sfs);
}
ZYLSIGNAL_API StatusCode zylsDiv_32s_ISfs(const int32_t* pSrc, int32_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    return ownsDivIntBody(pSrc, pSrcDst, pSrcDst, len, scaleFactor, kBands32s, ownsDiv_32s_Sfs);
}
ZYLSIGNAL_API StatusCode zylsDiv_16sc_Sfs(const Zyl16sc* pSrc1, const Zyl16sc* pSrc2, Zyl16sc* pDst, int32_t len, int32_t scaleFactor)
{
    return ownsDiv16scBody(pSrc1, pSrc2, pDst, len, scaleFactor);
}
ZYLSIGNAL_API StatusCode zylsDiv_16sc_ISfs(const Zyl16sc* pSrc, Zyl16sc* pSrcDst, int32_t len, int32_t scaleFactor)
{
    return ownsDiv16scBody(pSrc, pSrcDst, pSrcDst, len, scaleFactor);
}
ZYLSIGNAL_API StatusCode zylsDiv_32s16s_Sfs(const int16_t* pSrc1, const int32_t* pSrc2, int16_t* pDst, int32_t len, int32_t scaleFactor)
{
    // The divisor vector is the 16-bit one although it comes first. The body is instantiated with
    // 16-bit divisors and results and 32-bit dividends, whose differing widths rule out sharing
    // one buffer element for element.
    return ownsDivIntBody(pSrc1, pSrc2, pDst, len, scaleFactor, kBands32s16s, ownsDiv_32s16s_Sfs);
}

} // extern "C"
