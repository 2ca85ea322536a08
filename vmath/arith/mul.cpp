// Products of two vectors, element by element. Real products round once;
// complex products follow the rules of the scalar routines below for zero,
// infinite and NaN factors, and the two higher slots report parts that
// overflowed from finite inputs with StatusWarnOverflow.
#include "zylvmath.h"

#include "vmath/arith/arith.h"
#include "vmath/arith/mulc.h"
#include "vmath/frame/driver.h"

#include <cmath>

// ---- single-precision complex rules -----------------------------------------------------

namespace {

// ±1 for an infinity, ±0 (the sign bit kept) for anything else.
template <class F>
inline F ownVmBox(F x)
{
    // A NaN also becomes a signed zero here, so a factor such as (inf, NaN) acts as a pure
    // infinity.
    return ownVmCopySign(ownVmIsInf(x) ? F(1) : F(0), x);
}

// Both parts must be zero, of either sign; (0, 5) is not a zero factor.
template <class F>
inline bool ownVmIsZeroFactor(F re, F im)
{
    return ownVmIsZero(re) && ownVmIsZero(im);
}

// One infinite part is enough, even when the other part is a NaN.
template <class F>
inline bool ownVmHasInfPart(F re, F im)
{
    return ownVmIsInf(re) || ownVmIsInf(im);
}

template <class F>
inline bool ownVmHasNanPart(F re, F im)
{
    return ownVmIsNan(re) || ownVmIsNan(im);
}

// Rule 6: every part that is not a NaN replaced by 1, so the result carries
// the quiet form of an input NaN.
inline Zyl32fc ownVmMulNan_32fc(float ar, float ai, float br, float bi)
{
    // Both result parts use all four values, so a single NaN in the input makes both parts NaN.
    // Infinities are replaced by 1 too and cannot add a NaN of their own.
    const auto one = [](float x) { return ownVmIsNan(x) ? x : 1.0f; };
    ar = one(ar), ai = one(ai), br = one(br), bi = one(bi);
    return Zyl32fc{std::fma(ar, br, -(ai * bi)), std::fma(ai, br, bi * ar)};
}

} // namespace

// The order of the tests is the rule: finite factors first, then a zero factor, then infinities,
// and last the NaNs that no infinity overrides.
StatusCode ownVmMulSpecial_32fc(float ar, float ai, float br, float bi, Zyl32fc* r)
{
    const bool aFinite = !ownVmIsNonFinite(ar) && !ownVmIsNonFinite(ai);
    const bool bFinite = !ownVmIsNonFinite(br) && !ownVmIsNonFinite(bi);
    if (aFinite && bFinite) {
        *r = ownVmMulLane_32fc(ar, ai, br, bi);
        // The inputs are finite here, so an infinite part can only come from overflow.
        return ownVmIsInf(r->re) || ownVmIsInf(r->im) ? StatusWarnOverflow : StatusOk;
    }
    const bool anyNan = ownVmHasNanPart(ar, ai) || ownVmHasNanPart(br, bi);
    // One factor is non-finite at this point, so a zero factor means zero times infinity or a NaN.
    // This must come before the infinity rule, which would otherwise claim the first case.
    if (ownVmIsZeroFactor(ar, ai) || ownVmIsZeroFactor(br, bi)) {
        if (anyNan) {
            *r = ownVmMulNan_32fc(ar, ai, br, bi);
        } else {
            const float nan = std::numeric_limits<float>::quiet_NaN();
            *r = Zyl32fc{nan, nan};
        }
        return StatusOk;
    }
    const bool aInf = ownVmHasInfPart(ar, ai), bInf = ownVmHasInfPart(br, bi);
    // Two infinite factors count as infinite even with a NaN part beside the infinity; a single
    // one needs a finite partner. Whatever falls through has a NaN that decides the result.
    if ((aInf && bInf) || (aInf && bFinite) || (bInf && aFinite)) {
        // Only an infinite factor is reduced to units; a finite one keeps its values. For (inf,
        // inf) times (3, 4) the sums are 3 - 4 = -1 and 3 + 4 = 7, giving (-inf, inf), where the
        // plain formula would meet inf - inf in the real part.
        if (aInf)
            ar = ownVmBox(ar), ai = ownVmBox(ai);
        if (bInf)
            br = ownVmBox(br), bi = ownVmBox(bi);
        // A sum of exactly zero has no direction and turns into NaN: (inf, inf) times (1, 1) gives
        // (NaN, inf).
        const float inf = std::numeric_limits<float>::infinity();
        *r = Zyl32fc{inf * std::fma(ar, br, -(ai * bi)), inf * std::fma(ai, br, ar * bi)};
        return StatusOk;
    }
    *r = ownVmMulNan_32fc(ar, ai, br, bi);
    return StatusOk;
}

// ---- double-precision complex rules -------------------------------------------------------

namespace {

// A finite nonzero double as m 2^k, so that significands can be multiplied while exponents are
// added as integers.
struct VmSplitPart {
    double m; // the significand in ±[1, 2)
    int k;    // the exponent
};

// x must be finite and nonzero: a zero would come back as ±1 with a meaningless exponent. A
// denormal is first made normal by 2^53, which k takes back: 2^-1074 becomes 2^-1021 with field 2,
// and 2 - 1023 - 53 = -1074.
inline VmSplitPart ownVmSplitPart(double x)
{
    int shift = 0;
    if (ownVmExpField(x) == 0) {
        x *= 0x1p53;
        shift = 53;
    }
    const uint64_t b = ownVmBits(x);
    return {ownVmDouble((b & 0x800FFFFFFFFFFFFFull) | 0x3FF0000000000000ull), ownVmExpField(x) - 1023 - shift};
}

// Keeps sign and fraction and swaps the exponent without rounding. The field must fit in 11 bits,
// or it would run into the sign bit.
inline double ownVmSetExpField(double v, int field)
{
    return ownVmDouble((ownVmBits(v) & 0x800FFFFFFFFFFFFFull) | (uint64_t(field) << 52));
}

// v scaled into [1, 2) (an exact power-of-two scaling) and its exponent field.
inline double ownVmScaleToOne(double v, int field)
{
    return v * ownVmPow2(1023 - field);
}

// One part x1 y1 + x2 y2 of finite nonzero factors of any exponent,
// rounded once. Sets `overflow` when the part is an infinity.
double ownVmScaledPart(double x1, double y1, double x2, double y2, bool& overflow)
{
    // Products of two significands lie in [1, 4), so neither can overflow or underflow, whatever
    // the original exponents were.
    const VmSplitPart p1 = ownVmSplitPart(x1), q1 = ownVmSplitPart(y1);
    const VmSplitPart p2 = ownVmSplitPart(x2), q2 = ownVmSplitPart(y2);
    const int k1 = p1.k + q1.k, k2 = p2.k + q2.k;
    double m1 = p1.m, n1 = q1.m, m2 = p2.m, n2 = q2.m;
    int base = k1;
    // A product whose exponent is at least 80 lower is less than 2^-78 of the other, far below the
    // last of 53 bits, and is dropped. This also bounds the shift in the remaining case to 79
    // either way, where the scaling of n2 is exact.
    if (k1 > k2 + 79) {
        m2 = n2 = 0;
    } else if (k2 > k1 + 79) {
        m1 = n1 = 0;
        base = k2;
    } else {
        n2 *= std::ldexp(1.0, k2 - k1);
    }
    const VmTwoPart t = ownVmDotTwo(m1, n1, m2, n2);
    double hi = t.hi, lo = t.lo;
    // Full cancellation leaves no exponent to normalize, so the zero is returned before its field
    // is read.
    if (hi == 0)
        return hi;
    const int eh = ownVmExpField(hi) - 1023;
    const double scale = ownVmPow2(-eh);
    // Both halves take the same power of two, so their sum keeps its value relative to the
    // exponent b.
    hi *= scale;
    lo *= scale;
    const int b = base + eh;
    // Multiplying by 2^27 + 1 splits hi so that h holds its upper 26 bits at most; the rest joins
    // lo in tl. The short h is what the denormal case below relies on.
    const double c = hi * 134217729.0;
    const double h = c - (c - hi);
    const double tl = lo + (hi - h);
    const double v = h + tl;
    const int fv = ownVmExpField(v);
    // The biased exponent of the result, which may lie outside 1..2046. With x1 = y1 = 2^600 and a
    // negligible second product, b is 1200 and fv 1023, so e is 2223 and the part overflows.
    const int e = b + fv;
    const double vs = ownVmScaleToOne(v, fv);
    if (e >= 2047) {
        overflow = true;
        // The first factor still gives a finite number, the second overflows, which yields an
        // infinity with the sign of vs.
        return vs * 0x1p1023 * 0x1p1023;
    }
    if (e >= 1)
        return ownVmSetExpField(vs, e);
    // Results from 2^-1035 up to the normal range. h has so few bits that its product lands on the
    // denormal grid exactly; only the tl product is rounded there. Scaling v instead would round a
    // second time.
    if (e >= -12) {
        const double f = ownVmPow2(1023 - fv) * ownVmPow2(e + 53 - 1023);
        return (h * f) * 0x1p-53 + (tl * f) * 0x1p-53;
    }
    // The field e + 53 lies in 1..40, so a normal number is built first and the multiplication by
    // 2^-53 brings it into the denormal range.
    if (e >= -52)
        return ownVmSetExpField(vs, e + 53) * 0x1p-53;
    // Below 2^-1075, under half the smallest denormal: the two factors leave a zero with the sign
    // of vs, without a warning.
    return vs * 0x1p-1022 * 0x1p-1022;
}

} // namespace

// Multiplies (a, b) by (c, d). Each test removes a class of input, so that ownVmScaledPart at the
// end sees only finite nonzero parts.
StatusCode ownVmMulSpecialCase_64fc_A50(double a, double b, double c, double d, Zyl64fc* r)
{
    const auto inRange = [](double x) {
        const int f = ownVmExpField(x);
        // Magnitudes from 2^-459 to below 2^510. Products stay below 2^1020, so their sum cannot
        // overflow and no check follows; the lowest bit of an exact product is no smaller than
        // 2^-1022.
        return f >= 564 && f <= 1532;
    };
    if (inRange(a) && inRange(b) && inRange(c) && inRange(d)) {
        *r = ownVmMulLane_64fc(a, b, c, d);
        return StatusOk;
    }
    const bool anyNonFinite = ownVmIsNonFinite(a) || ownVmIsNonFinite(b) || ownVmIsNonFinite(c) || ownVmIsNonFinite(d);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    if (anyNonFinite) {
        // Unlike the single-precision routine, this one returns the default quiet NaN and does not
        // carry over a NaN of the input.
        if (ownVmIsZeroFactor(a, b) || ownVmIsZeroFactor(c, d)) {
            *r = Zyl64fc{nan, nan};
            return StatusOk;
        }
        const bool aInf = ownVmHasInfPart(a, b), bInf = ownVmHasInfPart(c, d);
        const bool aNan = ownVmHasNanPart(a, b), bNan = ownVmHasNanPart(c, d);
        // As in single precision, two infinities override NaN parts: (inf, NaN) times (inf, 1)
        // reduces to (1, 0) times (1, 0) and gives (inf, NaN), the NaN coming from inf times 0.
        if ((aInf && bInf) || (aInf && !bNan) || (bInf && !aNan)) {
            if (aInf)
                a = ownVmBox(a), b = ownVmBox(b);
            if (bInf)
                c = ownVmBox(c), d = ownVmBox(d);
            const double inf = std::numeric_limits<double>::infinity();
            *r = Zyl64fc{std::fma(a, c, -(b * d)) * inf, std::fma(b, c, a * d) * inf};
            return StatusOk;
        }
        *r = Zyl64fc{nan, nan};
        return StatusOk;
    }
    // A zero among the four removes one product from each part, so at most one nonzero product
    // remains and a plain multiplication rounds it once.
    if (ownVmIsZero(a) || ownVmIsZero(b) || ownVmIsZero(c) || ownVmIsZero(d)) {
        const bool ac = !ownVmIsZero(a) && !ownVmIsZero(c);
        const bool bd = !ownVmIsZero(b) && !ownVmIsZero(d);
        // Taking the lone product directly keeps its sign on underflow. With a = 0, c = 1 and b =
        // d = 2^-600 this gives -0, while the fused form would add +0 and lose the sign. The fused
        // form is left for two zero products.
        const double re = ac ? a * c : bd ? -(b * d) : std::fma(a, c, -(b * d));
        const bool bc = !ownVmIsZero(b) && !ownVmIsZero(c);
        const bool ad = !ownVmIsZero(a) && !ownVmIsZero(d);
        const double im = bc ? b * c : ad ? a * d : std::fma(b, c, a * d);
        *r = Zyl64fc{re, im};
        return ownVmIsInf(re) || ownVmIsInf(im) ? StatusWarnOverflow : StatusOk;
    }
    // Both calls share the flag, which is set but not cleared, so overflow in either part gives
    // the warning. Negating b turns the difference of the real part into the sum the helper forms.
    bool overflow = false;
    const double re = ownVmScaledPart(a, c, -b, d, overflow);
    const double im = ownVmScaledPart(b, c, a, d, overflow);
    *r = Zyl64fc{re, im};
    return overflow ? StatusWarnOverflow : StatusOk;
}

// Same values as the A50 routine, but the status is discarded, so the fast slot stays silent on
// overflow.
void ownVmMulSpecialCase_64fc_A26(double a, double b, double c, double d, Zyl64fc* r)
{
    ownVmMulSpecialCase_64fc_A50(a, b, c, d, r);
}

void ownVmMulSpecial_32fc_A11(float ar, float ai, float br, float bi, Zyl32fc* r)
{
    ownVmMulSpecial_32fc(ar, ai, br, bi, r);
}

// ---- kernels ---------------------------------------------------------------------------------

StatusCode ownVmMul_32f(const float* src1, const float* src2, float* dst, int32_t len)
{
    // IEEE multiplication already settles zeros, infinities and NaNs, so no test or repair routine
    // is passed.
    return ownVmMap2<32>(src1, src2, dst, len, nullptr, [](float x, float y) { return x * y; });
}

StatusCode ownVmMul_64f(const double* src1, const double* src2, double* dst, int32_t len)
{
    return ownVmMap2<32>(src1, src2, dst, len, nullptr, [](double x, double y) { return x * y; });
}

// Conj flips the second factor's imaginary part: the plain product of a and
// conj(b) (MulByConj shares these bodies).
template <bool Conj>
StatusCode ownVmMulBody_32fc_A21(const Zyl32fc* src1, const Zyl32fc* src2, Zyl32fc* dst, int32_t len,
                                 const int32_t* word)
{
    return ownVmMap2<16>(
        src1, src2, dst, len, word,
        [](Zyl32fc a, Zyl32fc b) { return ownVmMulLane_32fc(a.re, a.im, b.re, Conj ? -b.im : b.im); },
        [](Zyl32fc, Zyl32fc, Zyl32fc r) {
            // An exponent field of all ones means infinity or NaN. Testing the result suffices to
            // find elements for the routine, which then sorts overflow from special input.
            return ((ownVmBits(r.re) & 0x7F800000u) == 0x7F800000u) | ((ownVmBits(r.im) & 0x7F800000u) == 0x7F800000u);
        },
        [](const Zyl32fc* a, const Zyl32fc* b, Zyl32fc* r) {
            return ownVmMulSpecial_32fc(a->re, a->im, b->re, Conj ? ownVmFlipSign(b->im) : b->im, r);
        });
}

template <bool Conj>
StatusCode ownVmMulBody_32fc_A11(const Zyl32fc* src1, const Zyl32fc* src2, Zyl32fc* dst, int32_t len)
{
    return ownVmMap2<16>(
        src1, src2, dst, len, nullptr,
        [](Zyl32fc a, Zyl32fc b) { return ownVmMulFastLane_32fc(a.re, a.im, b.re, Conj ? -b.im : b.im).r; },
        [](Zyl32fc a, Zyl32fc b, Zyl32fc) {
            // The lane is evaluated again for its flag, because the test receives only the stored
            // result type. Lane, test and routine must apply the same Conj sign, or they would
            // judge different products.
            return ownVmMulFastLane_32fc(a.re, a.im, b.re, Conj ? -b.im : b.im).flagged;
        },
        [](const Zyl32fc* a, const Zyl32fc* b, Zyl32fc* r) {
            ownVmMulSpecial_32fc_A11(a->re, a->im, b->re, Conj ? ownVmFlipSign(b->im) : b->im, r);
            return StatusOk;
        });
}

// Here the inputs decide, not the result: elements outside the range test are recomputed by the
// scaled routine, whose status is passed on.
template <bool Conj>
StatusCode ownVmMulBody_64fc_A50(const Zyl64fc* src1, const Zyl64fc* src2, Zyl64fc* dst, int32_t len,
                                 const int32_t* word)
{
    return ownVmMap2<16>(
        src1, src2, dst, len, word,
        [](Zyl64fc a, Zyl64fc b) { return ownVmMulLane_64fc(a.re, a.im, b.re, Conj ? -b.im : b.im); },
        [](Zyl64fc a, Zyl64fc b, Zyl64fc) { return !ownVmMulInRange_64fc(a.re, a.im, b.re, b.im); },
        [](const Zyl64fc* a, const Zyl64fc* b, Zyl64fc* r) {
            return ownVmMulSpecialCase_64fc_A50(a->re, a->im, b->re, Conj ? ownVmFlipSign(b->im) : b->im, r);
        });
}

template <bool Conj>
StatusCode ownVmMulBody_64fc_A26(const Zyl64fc* src1, const Zyl64fc* src2, Zyl64fc* dst, int32_t len)
{
    return ownVmMap2<8>(
        src1, src2, dst, len, nullptr,
        [](Zyl64fc a, Zyl64fc b) { return ownVmMulFastLane_64fc(a.re, a.im, b.re, Conj ? -b.im : b.im).r; },
        [](Zyl64fc a, Zyl64fc b, Zyl64fc) {
            return ownVmMulFastLane_64fc(a.re, a.im, b.re, Conj ? -b.im : b.im).flagged;
        },
        [](const Zyl64fc* a, const Zyl64fc* b, Zyl64fc* r) {
            ownVmMulSpecialCase_64fc_A26(a->re, a->im, b->re, Conj ? ownVmFlipSign(b->im) : b->im, r);
            return StatusOk;
        });
}

// The bodies are defined in this source file, so the conjugating variants are instantiated
// explicitly for users elsewhere; the kernels below instantiate the plain ones themselves.
template StatusCode ownVmMulBody_32fc_A21<true>(const Zyl32fc*, const Zyl32fc*, Zyl32fc*, int32_t, const int32_t*);
template StatusCode ownVmMulBody_32fc_A11<true>(const Zyl32fc*, const Zyl32fc*, Zyl32fc*, int32_t);
template StatusCode ownVmMulBody_64fc_A50<true>(const Zyl64fc*, const Zyl64fc*, Zyl64fc*, int32_t, const int32_t*);
template StatusCode ownVmMulBody_64fc_A26<true>(const Zyl64fc*, const Zyl64fc*, Zyl64fc*, int32_t);

StatusCode ownVmMul_32fc_A21(const Zyl32fc* src1, const Zyl32fc* src2, Zyl32fc* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmMulBody_32fc_A21<false>(src1, src2, dst, len, &kWord);
}

StatusCode ownVmMul_32fc_A11(const Zyl32fc* src1, const Zyl32fc* src2, Zyl32fc* dst, int32_t len)
{
    return ownVmMulBody_32fc_A11<false>(src1, src2, dst, len);
}

StatusCode ownVmMul_64fc_A50(const Zyl64fc* src1, const Zyl64fc* src2, Zyl64fc* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmMulBody_64fc_A50<false>(src1, src2, dst, len, &kWord);
}

StatusCode ownVmMul_64fc_A26(const Zyl64fc* src1, const Zyl64fc* src2, Zyl64fc* dst, int32_t len)
{
    return ownVmMulBody_64fc_A26<false>(src1, src2, dst, len);
}

// Entries stand in the order the slot indices address. Real products use one kernel throughout;
// complex ones share a kernel between the middle and highest slots and have their own for the
// fastest.
constexpr VmFunctionRecord<VmKernel2<float>> ownVmRecordMul_32f{
    {ownVmMul_32f, ownVmMul_32f, ownVmMul_32f}, {0.142f, 0.142f, 0.142f}};
constexpr VmFunctionRecord<VmKernel2<Zyl32fc>> ownVmRecordMul_32fc{
    {ownVmMul_32fc_A21, ownVmMul_32fc_A21, ownVmMul_32fc_A11}, {3.334f, 3.334f, 0.578f}};
constexpr VmFunctionRecord<VmKernel2<double>> ownVmRecordMul_64f{
    {ownVmMul_64f, ownVmMul_64f, ownVmMul_64f}, {0.244f, 0.244f, 0.244f}};
constexpr VmFunctionRecord<VmKernel2<Zyl64fc>> ownVmRecordMul_64fc{
    {ownVmMul_64fc_A50, ownVmMul_64fc_A50, ownVmMul_64fc_A26}, {8.868f, 8.868f, 1.794f}};

extern "C" {

ZYLVMATH_API StatusCode zylsMul_32f_A24(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len)
{
    return ownVmRecordMul_32f.kernel[VmSlotHighest](pSrc1, pSrc2, pDst, len);
}
ZYLVMATH_API StatusCode zylsMul_64f_A53(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len)
{
    return ownVmRecordMul_64f.kernel[VmSlotHighest](pSrc1, pSrc2, pDst, len);
}
// The A21 and A24 entry points reach the same kernel and return equal results; only A11 takes the
// fast lane without overflow warnings. The double-precision entries A50, A53 and A26 follow the
// same pattern.
ZYLVMATH_API StatusCode zylsMul_32fc_A21(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordMul_32fc.kernel[VmSlotMiddle](pSrc1, pSrc2, pDst, len);
}
ZYLVMATH_API StatusCode zylsMul_32fc_A24(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordMul_32fc.kernel[VmSlotHighest](pSrc1, pSrc2, pDst, len);
}
ZYLVMATH_API StatusCode zylsMul_32fc_A11(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordMul_32fc.kernel[VmSlotFastest](pSrc1, pSrc2, pDst, len);
}
ZYLVMATH_API StatusCode zylsMul_64fc_A50(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordMul_64fc.kernel[VmSlotMiddle](pSrc1, pSrc2, pDst, len);
}
ZYLVMATH_API StatusCode zylsMul_64fc_A53(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordMul_64fc.kernel[VmSlotHighest](pSrc1, pSrc2, pDst, len);
}
ZYLVMATH_API StatusCode zylsMul_64fc_A26(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordMul_64fc.kernel[VmSlotFastest](pSrc1, pSrc2, pDst, len);
}

} // extern "C"
