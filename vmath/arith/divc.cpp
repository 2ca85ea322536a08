// Quotients of complex vectors, first source over second:
// ((ar br + ai bi) + i (ai br - ar bi)) / (br^2 + bi^2).
//
// The two higher slots share one kernel per type and hand the elements their
// vector path cannot be trusted with to the scalar routines below, which
// follow fixed rules for zero, infinite and NaN parts and (double precision)
// evaluate finite parts of any exponent without intermediate overflow. Those
// kernels warn with StatusWarnOverflow for finite quotients that overflow.
// The fast slots evaluate the plain formula and never warn; a zero divisor
// gives NaN there.
//
// Where the 512-bit instruction set would take a 14-bit reciprocal estimate
// of the squared magnitude, these kernels divide (IEEE): at least that
// accurate, and the same on every machine.
#include "zylvmath.h"

#include "vmath/arith/arith.h"
#include "vmath/frame/fpbits.h"
#include "vmath/frame/driver.h"

#include <cmath>
#include <limits>

namespace {

// a b + c d, one part at a time: GCC 12 fuses the two parts of such complex
// formulas into one alternating-sign fused multiply-add even without
// contraction, so each part is formed out of line.
template <class F>
[[gnu::noinline]] F ownVmSumOfProducts(F a, F b, F c, F d)
{
    return a * b + c * d;
}

template <class F>
inline F ownVmUnitIfInf(F x)
{
    return ownVmCopySign(ownVmIsInf(x) ? F(1) : F(0), x);
}

template <class F>
inline F ownVmUnitIfFinite(F x)
{
    return (ownVmIsNonFinite(x) || ownVmIsZero(x)) ? x : ownVmCopySign(F(1), x);
}

// The rules every divisor and dividend with a zero, infinite or NaN part
// follows. Returns false when the numeric path applies (finite a, finite
// nonzero b).
template <class F, class C>
bool ownVmDivRules(F ar, F ai, F br, F bi, C* out)
{
    constexpr int p = std::numeric_limits<F>::digits;
    constexpr int bigField = sizeof(F) == 4 ? 208 : 1942;
    const F inf = std::numeric_limits<F>::infinity();
    const F nan = std::numeric_limits<F>::quiet_NaN();
    const bool aZero = ownVmIsZero(ar) && ownVmIsZero(ai);
    const bool aInf = ownVmIsInf(ar) || ownVmIsInf(ai);
    const bool aNan = ownVmIsNan(ar) || ownVmIsNan(ai);
    const bool aFinite = !aInf && !aNan;
    const bool bZero = ownVmIsZero(br) && ownVmIsZero(bi);
    const bool bInf = ownVmIsInf(br) || ownVmIsInf(bi);
    const bool bNan = ownVmIsNan(br) || ownVmIsNan(bi);
    if (bZero) {
        if (aZero) {
            *out = C{nan, nan};
        } else if (aInf || aFinite) {
            const F s = ownVmCopySign(inf, br);
            *out = C{ar * s, ai * s};
        } else {
            *out = C{ar * ai, ar * ai};
        }
        return true;
    }
    if (aFinite && !bInf && !bNan)
        return false;
    if (bInf) {
        if (aFinite) {
            const F rb = ownVmUnitIfInf(br), ib = ownVmUnitIfInf(bi);
            if (ownVmIsInf(br) && ownVmIsInf(bi) && ownVmExpField(ar) >= bigField && ownVmExpField(ai) >= bigField) {
                const F scale = F(std::ldexp(1.0, -2 * p));
                ar *= scale;
                ai *= scale;
            }
            *out = C{F(0) * ownVmSumOfProducts(ar, rb, ai, ib), F(0) * ownVmSumOfProducts(ai, rb, -ar, ib)};
        } else {
            *out = C{nan, nan};
        }
        return true;
    }
    if (aInf && !bNan) {
        const F ra = ownVmUnitIfInf(ar), ia = ownVmUnitIfInf(ai);
        *out = C{inf * ownVmSumOfProducts(ra, br, ia, bi), inf * ownVmSumOfProducts(ia, br, -ra, bi)};
        return true;
    }
    // NaN parts: the formula on the parts with every finite nonzero part
    // replaced by its sign, which keeps a NaN of the input.
    ar = ownVmUnitIfFinite(ar), ai = ownVmUnitIfFinite(ai), br = ownVmUnitIfFinite(br), bi = ownVmUnitIfFinite(bi);
    const F d = ownVmSumOfProducts(br, br, bi, bi);
    const F re = ownVmSumOfProducts(ar, br, ai, bi) / d;
    const F im = ownVmSumOfProducts(ai, br, -ar, bi) / d;
    *out = C{std::isnan(re) ? re : nan, std::isnan(im) ? im : nan};
    return true;
}

// One fused multiply-add kept out of line: side by side, the two of the
// formula below become one alternating-sign fused instruction, which gives
// the same bits but is what the build's check for unasked-for fusing looks
// for.
[[gnu::noinline]] double ownVmFmaApart(double a, double b, double c)
{
    return std::fma(a, b, c);
}

// Knuth's error-free sum in the form the quotient kernels use.
inline VmTwo ownVmTwoSumK(double x, double y)
{
    const double s = x + y;
    const double u = x - s;
    return {s, (y + u) + (x - (s + u))};
}

struct VmSplitD {
    double m;
    int k;
};

// x = m 2^k with |m| in [1, 2), sign in m; a zero gives (0, 0).
inline VmSplitD ownVmSplitD(double x)
{
    if (ownVmIsZero(x))
        return {0.0, 0};
    int k;
    if (ownVmExpField(x) == 0) {
        x *= 0x1p53;
        k = ownVmExpField(x) - 1076;
    } else {
        k = ownVmExpField(x) - 1023;
    }
    return {ownVmDouble((ownVmBits(x) & 0x800FFFFFFFFFFFFFull) | 0x3FF0000000000000ull), k};
}

inline double ownVmWithField(double v, int field)
{
    return ownVmDouble((ownVmBits(v) & 0x800FFFFFFFFFFFFFull) | (uint64_t(field) << 52));
}

// One part of the exponent-scaled quotient: numerator x1 y1 + x2 y2
// (already chosen and scaled) with exponent x0, divisor (Rn, cn, eR, K).
double ownVmScaledQuotientPart(double x1, double y1, double x2, double y2, int x0, double rn, double cn, int eR,
                               int k2, bool& overflow)
{
    const double p1 = x1 * y1, f1 = std::fma(x1, y1, -p1);
    const double p2 = x2 * y2, f2 = std::fma(x2, y2, -p2);
    const VmTwo st = ownVmTwoSumK(p1, p2);
    const VmTwo fu = ownVmTwoSumK(f1, f2);
    double nh = st.hi + fu.hi;
    const double v = fu.hi + (st.hi - nh);
    double nl = v + (st.lo + fu.lo);
    if (nh == 0)
        return rn * nh;
    const int eN = ownVmExpField(nh);
    const double s = ownVmPow2(1023 - eN);
    nh *= s;
    nl *= s;
    const int x = x0 + eN - 1023;
    const double pp = rn * nh;
    const double c = pp * 134217729.0;
    const double ph = c + (pp - c);
    const double pl = std::fma(rn, nh, -ph);
    double w = cn * nh;
    w = std::fma(rn, nl, w);
    w = w + pl;
    const double y = ph + w;
    const int eY = ownVmExpField(y);
    const double yn = y * ownVmPow2(1023 - eY);
    const int e = eY + eR - k2 + x - 2046;
    if (e >= 1024) {
        overflow = true;
        return yn * 0x1p1023 * 0x1p1023;
    }
    if (e >= -1022)
        return ownVmWithField(yn, e + 1023);
    if (e >= -1035) {
        const double f = ownVmPow2(1023 - eY);
        const double g = ownVmPow2(e + 53);
        return ((ph * f) * g) * 0x1p-53 + ((w * f) * g) * 0x1p-53;
    }
    if (e >= -1075)
        return ownVmWithField(yn, e + 53 + 1023) * 0x1p-53;
    return yn * 0x1p-1022 * 0x1p-1022;
}

} // namespace

StatusCode ownVmDivSpecial_32fc(float ar, float ai, float br, float bi, Zyl32fc* out)
{
    if (ownVmDivRules(ar, ai, br, bi, out))
        return StatusOk;
    const double xr = ar, xi = ai, yr = br, yi = bi;
    const double nr = std::fma(xr, yr, xi * yi);
    const double ni = std::fma(xi, yr, -(xr * yi));
    const double d = std::fma(yr, yr, yi * yi);
    *out = Zyl32fc{float(nr / d), float(ni / d)};
    return ownVmIsInf(out->re) || ownVmIsInf(out->im) ? StatusWarnOverflow : StatusOk;
}

StatusCode ownVmDivSpecial_64fc(double ar, double ai, double br, double bi, Zyl64fc* out)
{
    if (ownVmDivRules(ar, ai, br, bi, out))
        return StatusOk;
    const double fre = ownVmFmaApart(ar, br, ai * bi);
    const double fim = ownVmFmaApart(ai, br, -(ar * bi));
    if (ownVmIsZero(bi) || ownVmIsZero(br)) {
        double re, im;
        if (ownVmIsZero(bi)) {
            re = ownVmIsZero(ar) ? fre : ar / br;
            im = ownVmIsZero(ai) ? fim : ai / br;
        } else {
            re = ownVmIsZero(ai) ? fre : ai / bi;
            im = ownVmIsZero(ar) ? fim : -ar / bi;
        }
        *out = Zyl64fc{re, im};
        return ownVmIsInf(re) || ownVmIsInf(im) ? StatusWarnOverflow : StatusOk;
    }
    if (ownVmIsZero(ar) && ownVmIsZero(ai)) {
        *out = Zyl64fc{fre, fim};
        return StatusOk;
    }
    const VmSplitD sar = ownVmSplitD(ar), sai = ownVmSplitD(ai), sbr = ownVmSplitD(br), sbi = ownVmSplitD(bi);
    // Scaled divisor: a part whose square is below the other's by more than
    // 2^79 is dropped.
    double Br = sbr.m, Bi = sbi.m * std::ldexp(1.0, sbi.k - sbr.k);
    int K = sbr.k;
    if (2 * sbr.k > 2 * sbi.k + 79) {
        Bi = 0;
    } else if (2 * sbi.k > 2 * sbr.k + 79) {
        Br = 0;
        Bi = sbi.m;
        K = sbi.k;
    }
    const double q1 = Br * Br, e1 = std::fma(Br, Br, -q1);
    const double q2 = Bi * Bi, e2 = std::fma(Bi, Bi, -q2);
    const VmTwo dsum = ownVmTwoSumK(q1, q2);
    const double dh = dsum.hi;
    const double dl = (e1 + e2) + dsum.lo;
    const double R = 1.0 / dh;
    const int eR = ownVmExpField(R);
    const double rn = R * ownVmPow2(1023 - eR);
    double eps = std::fma(-R, dh, 1.0);
    eps = std::fma(-R, dl, eps);
    const double cn = (R * eps) * ownVmPow2(1023 - eR);

    bool overflow = false;
    // Real part: ar br + ai bi.
    double re;
    {
        const int kRR = sar.k + sbr.k, kII = sai.k + sbi.k;
        if (ownVmIsZero(ai) || (!ownVmIsZero(ar) && kRR > kII + 79))
            re = ownVmScaledQuotientPart(sar.m, sbr.m, 0, 0, kRR, rn, cn, eR, 2 * K, overflow);
        else if (ownVmIsZero(ar) || kII > kRR + 79)
            re = ownVmScaledQuotientPart(sai.m, sbi.m, 0, 0, kII, rn, cn, eR, 2 * K, overflow);
        else
            re = ownVmScaledQuotientPart(sar.m, sbr.m, sai.m, sbi.m * std::ldexp(1.0, kII - kRR), kRR, rn, cn, eR,
                                         2 * K, overflow);
    }
    // Imaginary part: ai br - ar bi.
    double im;
    {
        const int kIR = sai.k + sbr.k, kRI = sar.k + sbi.k;
        if (ownVmIsZero(ar) || (!ownVmIsZero(ai) && kIR > kRI + 79))
            im = ownVmScaledQuotientPart(sai.m, sbr.m, 0, 0, kIR, rn, cn, eR, 2 * K, overflow);
        else if (ownVmIsZero(ai) || kRI > kIR + 79)
            im = ownVmScaledQuotientPart(-sar.m, sbi.m, 0, 0, kRI, rn, cn, eR, 2 * K, overflow);
        else
            im = ownVmScaledQuotientPart(sai.m, sbr.m, -sar.m, sbi.m * std::ldexp(1.0, kRI - kIR), kIR, rn, cn, eR,
                                         2 * K, overflow);
    }
    *out = Zyl64fc{re, im};
    return overflow ? StatusWarnOverflow : StatusOk;
}

// ---- kernels ---------------------------------------------------------------------------------

// In double precision with one true division 1 / (br^2 + bi^2); products of
// widened single-precision values are exact, so each of the numerators and
// the denominator carries one rounding.
inline Zyl32fc ownVmDivLane_32fc(Zyl32fc a, Zyl32fc b)
{
    const double ar = a.re, ai = a.im, br = b.re, bi = b.im;
    const double nr = std::fma(ar, br, ai * bi);
    const double ni = std::fma(ai, br, -(ar * bi));
    const double rd = 1.0 / std::fma(br, br, bi * bi);
    return Zyl32fc{float(nr * rd), float(ni * rd)};
}

StatusCode ownVmDiv_32fc_A21(const Zyl32fc* src1, const Zyl32fc* src2, Zyl32fc* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmMap2<8>(
        src1, src2, dst, len, &kWord, [](Zyl32fc a, Zyl32fc b) { return ownVmDivLane_32fc(a, b); },
        [](Zyl32fc, Zyl32fc, Zyl32fc r) { return ownVmIsNonFinite(r.re) | ownVmIsNonFinite(r.im); },
        [](const Zyl32fc* a, const Zyl32fc* b, Zyl32fc* r) {
            return ownVmDivSpecial_32fc(a->re, a->im, b->re, b->im, r);
        });
}

StatusCode ownVmDiv_32fc_A11(const Zyl32fc* src1, const Zyl32fc* src2, Zyl32fc* dst, int32_t len)
{
    return ownVmMap2<32>(src1, src2, dst, len, nullptr, [](Zyl32fc a, Zyl32fc b) {
        const float d = b.re * b.re + b.im * b.im;
        const float rc = 1.0f / d;
        const float t1 = a.re * b.re, t2 = a.re * b.im;
        const float nr = std::fma(a.im, b.im, t1);
        const float ni = std::fma(a.im, b.re, -t2);
        return Zyl32fc{nr * rc, ni * rc};
    });
}

// Components outside [2^-459, ~2^471.25), zeros, denormals, infinities and
// NaNs go to the routine.
inline bool ownVmDivOutOfRange_64fc(double x)
{
    const uint32_t h = ownVmHi(x) & 0x7FFFFFFFu;
    return (h < 0x23400000u) | (h > 0x5D6306FDu);
}

// The double-double quotient: the squared magnitude as dh + dl, its
// reciprocal R corrected by c, both numerators in double length.
inline Zyl64fc ownVmDivLane_64fc(Zyl64fc a, Zyl64fc b)
{
    const double ar = a.re, ai = a.im, br = b.re, bi = b.im;
    const double p1 = br * br, e1 = std::fma(br, br, -p1);
    const double p2 = bi * bi, e2 = std::fma(bi, bi, -p2);
    const VmTwo d = ownVmTwoSumK(p1, p2);
    const double dh = d.hi, dl = d.lo + (e1 + e2);
    const double R = 1.0 / dh;
    double eps = std::fma(-R, dh, 1.0);
    eps = std::fma(-R, dl, eps);
    const double c = R * eps;
    const auto part = [&](double x1, double y1, double x2, double y2) {
        const double P1 = x1 * y1, f1 = std::fma(x1, y1, -P1);
        const double P2 = x2 * y2, f2 = std::fma(x2, y2, -P2);
        const VmTwo st = ownVmTwoSumK(P1, P2);
        const VmTwo fu = ownVmTwoSumK(f1, f2);
        const double nh = st.hi + fu.hi;
        const double v = fu.hi + (st.hi - nh);
        const double nl = v + (st.lo + fu.lo);
        double x = nh * c;
        x = std::fma(R, nl, x);
        return std::fma(R, nh, x);
    };
    return Zyl64fc{part(ar, br, ai, bi), part(ai, br, -ar, bi)};
}

StatusCode ownVmDiv_64fc_A50(const Zyl64fc* src1, const Zyl64fc* src2, Zyl64fc* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmMap2<16>(
        src1, src2, dst, len, &kWord, [](Zyl64fc a, Zyl64fc b) { return ownVmDivLane_64fc(a, b); },
        [](Zyl64fc a, Zyl64fc b, Zyl64fc) {
            return ownVmDivOutOfRange_64fc(a.re) | ownVmDivOutOfRange_64fc(a.im) | ownVmDivOutOfRange_64fc(b.re) |
                   ownVmDivOutOfRange_64fc(b.im);
        },
        [](const Zyl64fc* a, const Zyl64fc* b, Zyl64fc* r) {
            return ownVmDivSpecial_64fc(a->re, a->im, b->re, b->im, r);
        });
}

StatusCode ownVmDiv_64fc_A26(const Zyl64fc* src1, const Zyl64fc* src2, Zyl64fc* dst, int32_t len)
{
    return ownVmMap2<16>(src1, src2, dst, len, nullptr, [](Zyl64fc a, Zyl64fc b) {
        const double d = std::fma(b.re, b.re, b.im * b.im);
        const double r0 = 1.0 / d;
        const double e = std::fma(-d, r0, 1.0);
        const double r = std::fma(r0, std::fma(e, e, e), r0);
        const double nr = std::fma(a.re, b.re, a.im * b.im);
        const double ni = std::fma(a.im, b.re, -(a.re * b.im));
        return Zyl64fc{nr * r, ni * r};
    });
}

constexpr VmFunctionRecord<VmKernel2<Zyl32fc>> ownVmRecordDiv_32fc{
    {ownVmDiv_32fc_A21, ownVmDiv_32fc_A21, ownVmDiv_32fc_A11}, {5.608f, 5.608f, 0.842f}};
constexpr VmFunctionRecord<VmKernel2<Zyl64fc>> ownVmRecordDiv_64fc{
    {ownVmDiv_64fc_A50, ownVmDiv_64fc_A50, ownVmDiv_64fc_A26}, {11.064f, 11.064f, 1.831f}};

extern "C" {

ZYLVMATH_API StatusCode zylsDiv_32fc_A21(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordDiv_32fc.kernel[VmSlotMiddle](pSrc1, pSrc2, pDst, len);
}
ZYLVMATH_API StatusCode zylsDiv_32fc_A24(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordDiv_32fc.kernel[VmSlotHighest](pSrc1, pSrc2, pDst, len);
}
ZYLVMATH_API StatusCode zylsDiv_32fc_A11(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordDiv_32fc.kernel[VmSlotFastest](pSrc1, pSrc2, pDst, len);
}
ZYLVMATH_API StatusCode zylsDiv_64fc_A50(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordDiv_64fc.kernel[VmSlotMiddle](pSrc1, pSrc2, pDst, len);
}
ZYLVMATH_API StatusCode zylsDiv_64fc_A53(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordDiv_64fc.kernel[VmSlotHighest](pSrc1, pSrc2, pDst, len);
}
ZYLVMATH_API StatusCode zylsDiv_64fc_A26(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordDiv_64fc.kernel[VmSlotFastest](pSrc1, pSrc2, pDst, len);
}

} // extern "C"
