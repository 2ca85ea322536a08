// Principal natural logarithm of double-precision complex numbers:
// ln|z| + i arg z, arg z in [-pi, pi] with the sign of the imaginary part (of
// a zero imaginary part too).
//
// The vector kernels take every element whose parts both lie in
// [2^-500, 2^500), where x^2 + y^2 is a normal double: near |z| = 1 they form
// x^2 + y^2 - 1 without cancellation error, elsewhere they take the logarithm
// of |z|^2 by a table; the angle comes from a reduced arctangent. Every other
// element goes to the scalar routine, which computes ln|z| in x87 extended
// precision (no scaling is needed there for any finite input) and the angle in
// double-double arithmetic.
#include "zylvmath.h"

#include <cstring>

#include "vmath/frame/fpbits.h"
#include "vmath/frame/driver.h"
#include "vmath/invtrig/invtrig.h"
#include "vmath/log/ddouble.h"
#include "vmath/log/lanes.h"
#include "vmath/log/ln_methods.h"
#include "vmath/log/log.h"

using namespace vmlane;

namespace {

// pi rounded to double, about 1.2246e-16 below pi. Only the A53 angle makes up for that gap,
// through its kpi term; the other kernels use this value alone.
constexpr double kPiHi = 3.141592653589793;
constexpr double kPi2Hi = 1.5707963267948966;

// c[0] + c[1] u + ... + c[n-1] u^(n-1), from the highest coefficient down.
template <int N>
inline double ownVmHorner(double u, const double (&c)[N])
{
    // The lowest coefficient comes first here, the reverse of ownVmHornerX, so a table can't be
    // moved between the two without turning it round. Each fma rounds once per step.
    double p = c[N - 1];
    for (int i = N - 2; i >= 0; --i)
        p = std::fma(p, u, c[i]);
    return p;
}

// Takes the highest coefficient first: c[0] belongs to u^(N-1) and c[N-1] is the constant term.
template <int N>
inline long double ownVmHornerX(long double u, const long double (&c)[N])
{
    long double p = c[0];
    for (int i = 1; i < N; ++i)
        p = p * u + c[i];
    return p;
}

} // namespace

// ---- the scalar routine --------------------------------------------------------------------

// The angle: the scalar two-argument arctangent of the inverse
// trigonometric functions.
double ownVmLn_64fc_Atan2(double y, double x)
{
    double r;
    ownVmAtan2Special_64f(y, x, &r);
    return r;
}

namespace {

// ln|z| of finite parts in extended precision (the caller has set 64-bit
// significands and rounding to nearest).
long double ownVmLnModulusX(double x, double y)
{
    // Close to the series of ln(1 + v) / v, highest power first: the last entries are near 1/3,
    // -1/2 and 1, so the sum still has to be multiplied by v.
    static constexpr long double kG[9] = {
        0xE3F8BC84117DE984p-67L, -0x80354062EFDE2951p-66L, 0x924919F2D4991D50p-66L,
        -0xAAAAA1715F801C1Bp-66L, 0xCCCCCCCDA9224723p-66L, -0x800000004BBA21F4p-65L,
        0xAAAAAAAAAAA7910Ap-65L, -0xFFFFFFFFFFFEB04Cp-65L, 0x8000000000000001p-63L};
    // The odd coefficients of ln(1 + F) from F^3 up, as a polynomial in F^2: near 1/5, 1/7 and so
    // on. The last entry is only 1/12288, which is 1/3 - 1365/4096, because kKappa carries the
    // rest of 1/3.
    static constexpr long double kH[7] = {0xDA3EB73F2509BDB7p-68L, 0x9D86222D7A648AC4p-67L, 0xBA2E9A1CE811D305p-67L,
                                          0xE38E38DDBC1754F0p-67L, 0x9249249249A4A0C4p-66L, 0xCCCCCCCCCCCCC236p-66L,
                                          0xAAAAAAAAAAAAADC6p-77L};
    // The even coefficients divided by F^2, again in F^2: near -1/4, -1/6, -1/8. The -1/2 of the
    // F^2 term is applied separately below, so the constant entry is almost zero.
    static constexpr long double kW[7] = {-0x9033450A5189D630p-67L, -0xAAAC2BCE12338B18p-67L,
                                          -0xCCCCCC8103D7E06Ep-67L, -0xFFFFFFFFFF0A3715p-67L,
                                          -0xAAAAAAAAAAAB8F55p-66L, -0xFFFFFFFFFFFFFFEAp-66L,
                                          -0x9F28EA2D2DF7E646p-138L};
    static constexpr long double kOdd[3] = {0x92497ECBBF12A224p-66L, 0xCCCCCCCCB4796149p-66L,
                                            0xAAAAAAAAAAAAABEAp-65L};
    static constexpr long double kEven[3] = {-0xAAAAFBDE6BC3DEDDp-66L, -0xFFFFFFFFEFE6E52Ep-66L,
                                             -0x8000000000000041p-64L};
    const long double a = std::fmax(std::fabs(x), std::fabs(y));
    const long double b = std::fmin(std::fabs(x), std::fabs(y));
    // Neither overflow nor underflow can happen here: the square of the largest double is below
    // 2^2048 and that of the smallest denormal is 2^-2148, both well inside the extended exponent
    // range. The squares do round, since a 53-bit operand needs up to 106 bits.
    const long double c = b * b, d = a * a;
    const long double e = d + c;
    const long double f = e - 1.0L;
    const long double g = f < 0 ? -f : f;
    if (g <= (long double)0.03) {
        // x^2 + y^2 - 1 without cancellation error: the squares' rounding
        // errors by halves of 32 bits, and the sum's by a two-sum.
        constexpr long double kSplit = 8589934593.0L;
        // Multiplying by 2^33 + 1 and subtracting back leaves the leading 31 or so bits in ah and
        // the rest in al, so the partial products below are exact. This relies on 64-bit
        // significands; in another precision the split would fall elsewhere.
        const long double ah = a * kSplit - (a * kSplit - a), al = a - ah;
        // The exact a^2 minus its rounded value d. The terms are taken from the largest down, so
        // that ah * ah - d cancels first.
        const long double i = ((ah * ah - d) + (2.0L * al) * ah) + al * al;
        const long double bh = b * kSplit - (b * kSplit - b), bl = b - bh;
        const long double j = ((bh * bh - c) + (2.0L * bl) * bh) + bl * bl;
        // The two-sum: n is exactly what rounding lost in d + c. Any reassociation of these three
        // lines would turn n into zero.
        const long double m = d + c;
        const long double dl = m - d;
        const long double n = (d - (m - dl)) + (c - dl);
        // m - 1 is exact because m lies within about 0.03 of 1, so the small corrections n, i and
        // j are added to an unrounded difference. With 0.6 + 0.8i nearly all of v comes from these
        // corrections.
        const long double v = (m - 1.0L) + ((n + i) + j);
        return (ownVmHornerX(v, kG) * 0.5L) * v;
    }
    // The sum is zero only when both parts are zero, as no square of a nonzero double underflows
    // here. It must be caught before the table path, which would read the exponent field as that
    // of a normal number.
    if (e == 0.0L)
        return -INFINITY;
    // Values within 0.03 of 1 have already returned, so this branch serves F from -0.03125 to just
    // under -0.03 and from just over 0.03 to about 0.0625.
    if (e >= 0.96875L && e < 1.062530517578125L) {
        // A series in F = E - 1, which is exact here.
        constexpr long double kShift = 6755399441055744.0L;
        constexpr long double kKappa = 0.333251953125L;
        // Adding and removing f * 1.5 * 2^52 rounds F to at most 12 leading bits. With so short an
        // fh, the products s, vv and xx below are exact and only the small terms round.
        const long double fh = (f + f * kShift) - f * kShift;
        const long double fl = f - fh;
        // Equals F^2 - fh^2, written as fl * (F + fh), so that s + r stands for F^2 with s exact.
        const long double r = f * fl + fl * fh;
        const long double s = fh * fh;
        const long double u = r + s;
        const long double yv = ownVmHornerX(u, kH);
        const long double we = ownVmHornerX(u, kW);
        // With vv, this makes vv + w = (ln(1 + F) - F) / F: vv has the large exact terms, w the
        // rest of the series and the parts that depend on fl.
        const long double w = ((f * we + u * yv) + r * kKappa) + (-0.5L) * fl;
        const long double vv = s * kKappa + (-0.5L) * fh;
        const long double xx = fh * vv;
        const long double o = fh + xx;
        // The rounding error of fh + xx, which holds in this short form because |fh| exceeds |xx|.
        const long double np = (fh - o) + xx;
        const long double pp = (fl * (vv + w) + w * fh) + fl;
        return 0.5L * (o + (pp + np));
    }
    // The table path: E = 2^k m, m in [1, 2), ln m = -ln rho + ln(1 + u).
    struct {
        // Mirrors the 80-bit extended format: a 64-bit significand with an explicit leading one,
        // then sign and exponent in 16 bits. Only 10 bytes are copied each way, leaving out any
        // padding.
        uint64_t mant;
        uint16_t se;
    } bits{};
    std::memcpy(&bits, &e, 10);
    const int k = int(bits.se & 0x7FFF) - 16383;
    // The eight bits below the explicit leading one, so i = floor(256 (m - 1)). For E = 25 = 2^4 *
    // 1.5625, k is 4 and i is 144.
    const int i = int((bits.mant >> 55) & 0xFF);
    bits.se = 0x3FFF;
    long double m;
    std::memcpy(&m, &bits, 10);
    const VmLnExtRow& row = ownVmLnExtTable_64fc[i];
    // Adding 1.5 * 2^32 rounds m to a multiple of 2^-31, so mh takes at most 32 bits and leaves as
    // many free in the product with row.rho; ml is at most 2^-32 in size.
    const long double mh = (m + 6442450944.0L) - 6442450944.0L;
    const long double ml = m - mh;
    const long double p = mh * row.rho, q = ml * row.rho;
    const long double uh = p - 1.0L;
    const long double u = q + uh;
    const long double u2 = u * u;
    const long double odd = ownVmHornerX(u2, kOdd) * u2;
    const long double even = ownVmHornerX(u2, kEven);
    // The linear term of ln(1 + u) is never taken from the rounded u: its small part q enters here
    // and its large part uh only in the last sum.
    const long double p1 = (u2 * even + u * odd) + q;
    const long double p2 = p1 + (k * (long double)db(0xBDC718432A1B0E26ull) + row.tauLo);
    // This upper part of ln 2 has 29 significant bits and |k| stays below 2^12, so the product is
    // exact. It is slightly above ln 2, which is why the lower part used in p2 is negative.
    const long double hh = k * (long double)db(0x3FE62E42FF000000ull) + row.tauHi;
    return 0.5L * ((uh + hh) + p2);
}

} // namespace

// Settles one element of any kind, in this order: NaNs, then infinities, then finite parts. The
// later steps rely on the earlier ones having returned.
void ownVmLn_64fc_SpecialCase(const Zyl64fc* src, Zyl64fc* dst)
{
    const double x = src->re * 1.0, y = src->im * 1.0;
    // When both parts are NaN, the imaginary one is passed on.
    const double nan = std::isnan(y) ? y : x;
    if (std::isnan(x) || std::isnan(y)) {
        // An infinite part makes the modulus infinite whatever the other part is, so the real
        // result is +infinity and only the angle is NaN.
        const bool inf = std::isinf(x) || std::isinf(y);
        *dst = Zyl64fc{inf ? INFINITY : nan, nan};
        return;
    }
    if (std::isinf(x) || std::isinf(y)) {
        *dst = Zyl64fc{INFINITY, ownVmLn_64fc_Atan2(y, x)};
        return;
    }
    double re;
    {
        // The block ends the guard's lifetime before the arctangent is called, so the changed x87
        // mode covers the logarithm only. The rounding to double is inside it.
        VmX87Guard<VmX87Rule::ExtendedNearest> x87;
        double xs = x, ys = y;
        x87.pin(xs, ys);
        re = double(ownVmLnModulusX(xs, ys));
        x87.pin(re);
    }
    *dst = Zyl64fc{re, ownVmLn_64fc_Atan2(y, x)};
}

// ---- vector kernels ---------------------------------------------------------------------------

namespace {

// All the kQ and kP tables approximate (ln(1 + v) - v) / v^2, lowest power first, starting near
// -1/2, 1/3, -1/4. The caller therefore adds v itself. The kP tables serve the smaller arguments
// left by the table reduction and need fewer terms.
constexpr double kQ50[9] = {db(0xBFE0000000000007ull), db(0x3FD555555554C16Cull), db(0xBFCFFFFFFFFDC885ull),
                            db(0x3FC99999A2D22D18ull), db(0xBFC5555561F1E3E6ull), db(0x3FC2490AD3E330CBull),
                            db(0xBFBFFFC5BB8BC335ull), db(0x3FBCAC65688071E1ull), db(0xBFB9D43EE94FE2FCull)};
constexpr double kQ53[10] = {db(0xBFE0000000000008ull), db(0x3FD5555555555584ull), db(0xBFCFFFFFFFFD7E87ull),
                             db(0x3FC9999999955B1Dull), db(0xBFC555556314A98Eull), db(0x3FC24924A446D630ull),
                             db(0xBFBFFFC27495CE53ull), db(0x3FBC71826BA0DDF7ull), db(0xBFB9D5CF64C0CD03ull),
                             db(0x3FB7820E9766E2B0ull)};
constexpr double kQ26[5] = {db(0xBFE000000065CC63ull), db(0x3FD5555025388A5Eull), db(0xBFCFFFF296D2991Full),
                            db(0x3FC9B52E67C4D001ull), db(0xBFC570ED54C3DECEull)};
constexpr double kP50[6] = {db(0xBFDFFFFFFFFFFFF0ull), db(0x3FD555555554DAABull), db(0xBFCFFFFFFD84A062ull),
                            db(0x3FC99996A49ACEC3ull), db(0xBFC5538CCE361AE5ull), db(0x3FC1C14B148DC8DCull)};
constexpr double kP53[7] = {db(0xBFE0000000000000ull), db(0x3FD5555555555613ull), db(0xBFD0000000000262ull),
                            db(0x3FC9999997B36C81ull), db(0xBFC555555228B38Full), db(0x3FC249C02481059Dull),
                            db(0xBFC000B405A2836Dull)};

// Either part below 2^-500 or at least 2^500.
inline bool ownVmSpecial_64fc(Zyl64fc z)
{
    // The unsigned subtraction wraps for anything below 2^-500, so one comparison covers both
    // ends, along with infinities and NaNs. A zero part gives 0xDF500000, above the width
    // 0x3E800000, so 3 + 0i is flagged although its modulus is ordinary.
    const uint32_t hx = ownVmHi(z.re) & 0x7FFFFFFFu, hy = ownVmHi(z.im) & 0x7FFFFFFFu;
    return hx - 0x20B00000u >= 0x5F300000u - 0x20B00000u || hy - 0x20B00000u >= 0x5F300000u - 0x20B00000u;
}

// Keeps the leading 26 of 53 significant bits, so the product of two such values is exact in a
// double.
inline double ownVmMaskLow27(double v) { return asD(asU(v) & 0xFFFFFFFFF8000000ull); }

// Near |z| = 1: ln(a^2 + b^2) from v = a^2 + b^2 - 1 formed without
// cancellation error. Returns false when the condition does not hold.
template <int N>
inline bool ownVmLnNearOne_64fc(double a, double b, const double (&q)[N], double& ln)
{
    // Expects a >= b >= 0. The bounds on a are sqrt(0.9375 / 2) and sqrt(1.0625), the extremes the
    // larger part can reach when a^2 + b^2 is within 1/16 of 1. The fma test then checks the sum
    // itself.
    if (!(a > db(0x3FE5E8ADD236A58Full) && a <= db(0x3FF07E0F66AFED07ull) &&
          std::fabs(std::fma(b, b, std::fma(a, a, -1.0))) <= 0.0625))
        return false;
    // Two cuts give a = ah + alh + all with at most 26, 26 and 1 bits, so each product of two
    // pieces is exact and a^2 can be built up without an fma.
    const double ah = ownVmMaskLow27(a), al = a - ah;
    const double alh = ownVmMaskLow27(al), all = al - alh;
    const double bh = ownVmMaskLow27(b), bl = b - bh;
    const double blh = ownVmMaskLow27(bl), bll = bl - blh;
    const double ah2 = ah * ah, bh2 = bh * bh;
    const double s = ah2 + bh2;
    // The rounding error of ah2 + bh2; this short form needs ah2 >= bh2, hence the ordering of a
    // and b.
    const double e1 = bh2 - (s - ah2);
    const double ma = 2.0 * (ah * alh);
    const double ta = 2.0 * (ah * all) + alh * alh;
    const double amid = ma + ta;
    // Holds what rounding lost in ma + ta together with the smallest products, so amid + alow is
    // a^2 - ah^2 almost exactly.
    const double alow = (ta - (amid - ma)) + (2.0 * (alh * all) + all * all);
    const double mb = 2.0 * (bh * blh);
    const double tb = 2.0 * (bh * bll) + blh * blh;
    const double bmid = mb + tb;
    const double blow = (tb - (bmid - mb)) + (2.0 * (blh * bll) + bll * bll);
    // s - 1 is exact with s this close to 1. The chain then adds the terms by falling size and
    // gathers every rounding error in vlo.
    const DD v1 = ownVmTwoSum2(s - 1.0, e1);
    const DD v2 = ownVmTwoSum2(v1.hi, amid);
    const DD v3 = ownVmTwoSum2(v2.hi, bmid);
    const double vlo = (((v1.lo + v2.lo) + v3.lo) + alow) + blow;
    ln = v3.hi + std::fma(v3.hi * v3.hi, ownVmHorner(v3.hi, q), vlo);
    return true;
}

// ln(a^2 + b^2) elsewhere (A50, A53): |z|^2 as a double-double and the shared
// reciprocal table.
template <int N>
inline double ownVmLnTable_64fc(double a, double b, const double (&c)[N])
{
    const double ah = ownVmMaskLow27(a), al = a - ah;
    const double bh = ownVmMaskLow27(b), bl = b - bh;
    // ah * ah is exact, and al * a + ah * al = al (a + ah) is the remainder a^2 - ah^2.
    const double a2h = ah * ah, a2l = std::fma(al, a, ah * al);
    const double b2h = bh * bh, b2l = std::fma(bl, b, bh * bl);
    // Three sums with their errors kept, so that s3 + l is |z|^2 to about twice double precision.
    // The form of e1 again needs a >= b.
    const double s1 = a2h + b2h, e1 = b2h - (s1 - a2h);
    const double s2 = s1 + a2l, e2 = a2l - (s2 - s1);
    const double s3 = s2 + b2l, e3 = b2l - (s3 - s2);
    const double l = e1 + (e2 + e3);
    const uint64_t sb = asU(s3);
    const int ee = int(sb >> 52) - 1023;
    const double e = double(ee);
    const double m = asD((sb & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull);
    // The constant is 2^46 + 1, where doubles are 1/64 apart, so the low seven bits become 64 (m -
    // 1) rounded to nearest. m = 1.5 gives 32, and m just below 2 gives 64, so the table needs 65
    // rows.
    const uint64_t k = asU(m + 70368744177665.0) & 0x7F;
    const double* row = ownVmLnRcpTable_64f[k];
    // Rounds m to a multiple of 2^-31, which keeps the product with row[0] short; the remainder
    // goes to ml, where l joins it scaled by the same 2^-ee as m.
    const double mh = (m + 2097152.0) - 2097152.0;
    const double ml = std::fma(l, ownVmPow2(-ee), m - mh);
    const double uh = std::fma(row[0], mh, -1.0);
    const double u = std::fma(row[0], ml, uh);
    const double low = std::fma(ownVmHorner(u, c), u * u,
                                std::fma(row[0], ml, std::fma(e, db(0x3D2EF35793C76730ull), row[2])));
    // This part of ln 2 ends in 11 zero bits and |e| is at most about 1000, so e times it is
    // exact. uh is added last, and everything small is already in low.
    const double high = std::fma(e, db(0x3FE62E42FEFA3800ull), row[1]) + uh;
    return high + low;
}

// ln(a^2 + b^2) elsewhere (A26): a 257-entry table by the top fraction bits.
inline double ownVmLnSmallTable_64fc(double a, double b)
{
    const double s = std::fma(b, b, a * a);
    const uint64_t sb = asU(s);
    const double e = double(int(sb >> 52) - 1023);
    const double m = asD((sb & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull);
    // Nine fraction bits rounded half up to eight, giving 0 to 256; the carry for m near 2 is why
    // the table has one row more than 256.
    const uint32_t k = ((uint32_t(sb >> 43) & 0x1FF) + 1) >> 1;
    // Rounds m to the multiple of 1/256 that k names. The bits set first lie below the rounding
    // position and push ties upward as k does: 1 + 1/512 gives k = 1 and mk = 1 + 1/256, where
    // ties to even would give mk = 1.
    const double mk = (asD(asU(m) | 0x000003FF000003FFull) + 17592186044416.0) - 17592186044416.0;
    const double u = (m - mk) * ownVmLnTable_64fc_A26[k][1];
    const double q = std::fma(std::fma(u, db(0x3FD5555856DF3D52ull), db(0xBFE0000180C4E9ADull)), u,
                              db(0x3FEFFFFFFFFFF65Dull));
    return std::fma(u, q, std::fma(e, db(0x3FE62E42FEFA39EFull), ownVmLnTable_64fc_A26[k][0]));
}

// 1/d to about 20 bits from the single-precision reciprocal of d's top
// fraction bits, with d's exponent given back.
inline double ownVmRcp20(double d)
{
    const uint32_t hd = ownVmHi(d);
    const float f = asF(0x3F800000u | ((hd & 0x000FFFFFu) << 3));
    const uint32_t r = asU(rcp(f));
    // Subtracting d's exponent field from the biased sum negates the exponent. For d = 4 the high
    // word 0x40100000 gives 0x77F00000 + 0x07F00000 - 0x40100000 = 0x3FD00000, which is 0.25. d
    // must be positive and normal.
    return asD(uint64_t(0x77F00000u + (r >> 3) - (hd & 0xFFF00000u)) << 32);
}

// Octant swap of the A50 and A26 arctangents.
inline void ownVmOctant(double x, double y, double& n, double& d, double& off)
{
    const double ax = std::fabs(x), ay = std::fabs(y);
    // Uses atan(ay / ax) = pi/2 - atan(ax / ay) to keep |n / d| at most 1; the minus sign travels
    // in n. Equal parts are swapped too.
    const bool swap = !(ay < ax);
    n = swap ? -ax : ay;
    d = swap ? ay : ax;
    off = swap ? kPi2Hi : 0.0;
}

// Significand in [1, 2) with the sign, and the exponent (normal v).
inline double ownVmMant_64f(double v, int& e)
{
    const uint64_t b = asU(v);
    e = int((b >> 52) & 0x7FF) - 1023;
    return asD((b & 0x800FFFFFFFFFFFFFull) | 0x3FF0000000000000ull);
}

inline double ownVmAngle_64fc_A50(double x, double y)
{
    static constexpr double kC[20] = {
        0.0,                      db(0xBFD55555555553C5ull), db(0x3FC999999997EE34ull), db(0xBFC2492491EE55C7ull),
        db(0x3FBC71C707F7D5B5ull), db(0xBFB745D009BADA94ull), db(0x3FB3B12A49295651ull), db(0xBFB11084009435E0ull),
        db(0x3FAE1749BD612DCFull), db(0xBFAAD261EAA09954ull), db(0x3FA7EC0FBC50683Bull), db(0xBFA4EFA2E563C1BCull),
        db(0x3FA169980CB6AD4Full), db(0xBF9A5E83B081F69Cull), db(0x3F914F4C661116A5ull), db(0xBF82B2EC618E4BADull),
        db(0x3F6F5A1DAE82AFB3ull), db(0xBF52E67C93954C23ull), db(0x3F2CED0A36665209ull), db(0xBEF4FDB537ABC7A3ull)};
    double n, d, off;
    ownVmOctant(x, y, n, d, off);
    int en, ed;
    // Dividing the significands alone keeps the reciprocal and the residual clear of range limits;
    // 2^(en - ed), with an exponent from -999 to 0, is put back into t afterwards.
    const double mn = ownVmMant_64f(n, en), md = ownVmMant_64f(d, ed);
    const double y0 = rcp(md);
    const double eps = std::fma(-md, y0, 1.0);
    // Multiplies y0 by 1 + eps + eps^2, leaving a relative error of the order of eps^3.
    const double yy = std::fma(std::fma(eps, eps, eps), y0, y0);
    const double q0 = mn * y0;
    // The residual of the first quotient, exact through the fma, corrects q0 in the next line.
    const double r = std::fma(-q0, md, mn);
    const double q = std::fma(r, yy, q0);
    const double t = q * ownVmPow2(en - ed);
    const double x2 = t * t, x4 = x2 * x2, x8 = x4 * x4;
    // kC[i] belongs to t^(2i). The terms are split into four chains by i mod 4, each stepping by
    // t^8, and recombined in u, v and p. kC[0] is zero since the leading t is added on its own.
    const double e0 = std::fma(std::fma(std::fma(std::fma(kC[19], x8, kC[15]), x8, kC[11]), x8, kC[7]), x8, kC[3]);
    const double e1 = std::fma(std::fma(std::fma(std::fma(kC[18], x8, kC[14]), x8, kC[10]), x8, kC[6]), x8, kC[2]);
    const double o0 = std::fma(std::fma(std::fma(std::fma(kC[17], x8, kC[13]), x8, kC[9]), x8, kC[5]), x8, kC[1]);
    const double o1 = std::fma(std::fma(std::fma(kC[16], x8, kC[12]), x8, kC[8]), x8, kC[4]) * x8;
    const double u = std::fma(x2, e0, e1), v = std::fma(x2, o0, o1);
    const double p = std::fma(x4, u, v);
    return std::fma(p, t, t) + off;
}

// Uses atan(ay / ax) = atan c + atan((ay - c ax) / (ax + c ay)) with c chosen near the quotient.
// The zero mask of the first row drops the added terms, leaving -ax / ay and the offset pi/2.
inline double ownVmAngle_64fc_A53(double x, double y)
{
    // {c, atan c high, atan c low, mask}
    static constexpr double kRows[5][4] = {
        {1.0, db(0x3FF921FB54442D18ull), db(0x3C91A62633145C07ull), db(0)},
        {1.5, db(0x3FEF730BD281F69Bull), db(0x3C7007887AF0CBBDull), db(0xFFFFFFFFFFFFFFFFull)},
        {1.0, db(0x3FE921FB54442D18ull), db(0x3C81A62633145C07ull), db(0xFFFFFFFFFFFFFFFFull)},
        {0.5, db(0x3FDDAC670561BB4Full), db(0x3C7A2B7F222F65E2ull), db(0xFFFFFFFFFFFFFFFFull)},
        {0.0, 0.0, 0.0, db(0xFFFFFFFFFFFFFFFFull)}};
    static constexpr double kA[13] = {
        0.0,                      db(0xBFD5555555555552ull), db(0x3FC9999999998F43ull), db(0xBFC2492492441A21ull),
        db(0x3FBC71C719F99F96ull), db(0xBFB745D119677A4Full), db(0x3FB3B132B731E73Aull), db(0xBFB1108D326C68EDull),
        db(0x3FAE12F1EDF7C393ull), db(0xBFAA9E755CA13D23ull), db(0x3FA6AD5558FE19C9ull), db(0xBFA04CD71F92185Eull),
        db(0x3F8BE4FBE6733718ull)};
    const double ax = std::fabs(x), ay = std::fabs(y);
    const uint32_t hy = ownVmHi(ay);
    // Counts the thresholds passed, comparing high words only; a slip right at a threshold just
    // picks the neighbouring row, which is valid there too. Equal parts pass two, so row 2
    // applies: num = 0 and the angle is pi/4.
    const int count = int(hy > ownVmHi(0.4375 * ax)) + int(hy > ownVmHi(0.6875 * ax)) +
                      int(hy > ownVmHi(1.1875 * ax)) + int(hy > ownVmHi(2.4375 * ax));
    const double* row = kRows[4 - count];
    const uint64_t mask = asU(row[3]);
    const double num = std::fma(-row[0], ax, asD(asU(ay) & mask));
    const double den = std::fma(ay, row[0], asD(asU(ax) & mask));
    const double y0 = ownVmRcp20(den);
    const double e0 = std::fma(-den, y0, 1.0);
    const double y1 = std::fma(std::fma(e0, e0, e0), y0, y0);
    const double e1 = std::fma(-den, y1, 1.0);
    const double y2 = std::fma(e1, y1, y1);
    const double th = num * y2;
    // The part of the quotient that th misses, carried into lo with the low half of atan c.
    const double tl = std::fma(-den, th, num) * y2;
    const double x2 = th * th, x4 = x2 * x2;
    const double ev =
        std::fma(std::fma(std::fma(std::fma(std::fma(kA[12], x4, kA[10]), x4, kA[8]), x4, kA[6]), x4, kA[4]), x4, kA[2]);
    const double od =
        std::fma(std::fma(std::fma(std::fma(std::fma(kA[11], x4, kA[9]), x4, kA[7]), x4, kA[5]), x4, kA[3]), x4, kA[1]);
    const double p = std::fma(x2, ev, od);
    const double xp = p * x2;
    // pi - 3.141592653589793 cut to 15 significant bits, folded in here for a
    // negative x.
    const double kpi = std::signbit(x) ? -db(0x3CA1A64000000000ull) : 0.0;
    const double lo = std::fma(th, xp, (tl + row[2]) + kpi);
    return (th + lo) + row[1];
}

inline double ownVmAngle_64fc_A26(double x, double y)
{
    static constexpr double kB[10] = {db(0x3FEFFFFFFEB5A845ull), db(0xBFD55553391CE4C9ull), db(0x3FC999069C08617Cull),
                                      db(0xBFC2414862594647ull), db(0x3FBC0236E7018BA7ull), db(0xBFB56FCD7489159Aull),
                                      db(0x3FAD6EE2DACE07AFull), db(0xBF9F791909CB44C4ull), db(0x3F85E36A8CED7474ull),
                                      db(0xBF5C95B5AB286A02ull)};
    double n, d, off;
    ownVmOctant(x, y, n, d, off);
    const double y0 = ownVmRcp20(d);
    const double e = std::fma(d, y0, -1.0);
    // Here e is d * y0 - 1, the opposite sign to the other kernels, so the factor is 1 - e + e^2.
    const double yy = std::fma(std::fma(e, e, -e), y0, y0);
    const double t = n * yy;
    const double x2 = t * t, x4 = x2 * x2;
    // kB[0] is close to 1 and stands for the leading term, so p is multiplied by t without a
    // separate t being added.
    const double ev = std::fma(std::fma(std::fma(std::fma(kB[8], x4, kB[6]), x4, kB[4]), x4, kB[2]), x4, kB[0]);
    const double od = std::fma(std::fma(std::fma(std::fma(kB[9], x4, kB[7]), x4, kB[5]), x4, kB[3]), x4, kB[1]);
    const double p = std::fma(x2, od, ev);
    return std::fma(p, t, off);
}

// pi - g for a negative x (g >= 0), then the sign of y.
inline double ownVmQuadrant(double g, double x, double y, bool flip)
{
    // flip matters for A53, whose g can be slightly below zero once the tail of pi is folded in,
    // as for x = -1 and a tiny y. Plain negation keeps that correction's direction, while copying
    // x's sign would reverse it.
    if (std::signbit(x))
        g = (flip ? -g : ownVmCopySign(g, x)) + kPiHi;
    return ownVmCopySign(g, y);
}

// Slot 0 is A50, 1 is A53 and 2 is A26. Each tries the near-one form first, as the table paths
// would lose relative accuracy when ln|z| is close to zero, and halves the result since it is the
// logarithm of |z|^2.
template <int Slot>
inline Zyl64fc ownVmLnLane_64fc(Zyl64fc z)
{
    const double ax = std::fabs(z.re), ay = std::fabs(z.im);
    const double a = ax > ay ? ax : ay, b = ax > ay ? ay : ax;
    double ln;
    if constexpr (Slot == 0) {
        if (!ownVmLnNearOne_64fc(a, b, kQ50, ln))
            ln = ownVmLnTable_64fc(a, b, kP50);
        return Zyl64fc{0.5 * ln, ownVmQuadrant(ownVmAngle_64fc_A50(z.re, z.im), z.re, z.im, false)};
    } else if constexpr (Slot == 1) {
        if (!ownVmLnNearOne_64fc(a, b, kQ53, ln))
            ln = ownVmLnTable_64fc(a, b, kP53);
        return Zyl64fc{0.5 * ln, ownVmQuadrant(ownVmAngle_64fc_A53(z.re, z.im), z.re, z.im, true)};
    } else {
        if (!ownVmLnNearOne_64fc(a, b, kQ26, ln))
            ln = ownVmLnSmallTable_64fc(a, b);
        return Zyl64fc{0.5 * ln, ownVmQuadrant(ownVmAngle_64fc_A26(z.re, z.im), z.re, z.im, false)};
    }
}

// The routine's result, and the singularity of a zero argument reported.
StatusCode ownVmLnSettle_64fc(const Zyl64fc* src, Zyl64fc* dst)
{
    ownVmLn_64fc_SpecialCase(src, dst);
    return src->re == 0.0 && src->im == 0.0 ? StatusWarnSingularity : StatusOk;
}

} // namespace

StatusCode ownVmLn_64fc_A50(const Zyl64fc* src, Zyl64fc* dst, int32_t len)
{
    static constexpr VmKernelTagWord kTag = 0;
    // The second lambda decides on the operand alone and ignores its other argument, so flagging
    // doesn't depend on what the lane computed.
    return ownVmMap1<32>(
        src, dst, len, &kTag, [](Zyl64fc z) { return ownVmLnLane_64fc<0>(z); },
        [](Zyl64fc z, Zyl64fc) { return ownVmSpecial_64fc(z); }, ownVmLnSettle_64fc);
}

StatusCode ownVmLn_64fc_A53(const Zyl64fc* src, Zyl64fc* dst, int32_t len)
{
    static constexpr VmKernelTagWord kTag = 0;
    return ownVmMap1<32>(
        src, dst, len, &kTag, [](Zyl64fc z) { return ownVmLnLane_64fc<1>(z); },
        [](Zyl64fc z, Zyl64fc) { return ownVmSpecial_64fc(z); }, ownVmLnSettle_64fc);
}

StatusCode ownVmLn_64fc_A26(const Zyl64fc* src, Zyl64fc* dst, int32_t len)
{
    static constexpr VmKernelTagWord kTag = 0;
    return ownVmMap1<32>(
        src, dst, len, &kTag, [](Zyl64fc z) { return ownVmLnLane_64fc<2>(z); },
        [](Zyl64fc z, Zyl64fc) { return ownVmSpecial_64fc(z); }, ownVmLnSettle_64fc);
}

// The kernels stand in slot order, not by accuracy, and must match the VmSlot constants the
// exports index with.
constexpr VmFunctionRecord<VmKernel1<Zyl64fc>> ownVmRecordLn_64fc{
    {ownVmLn_64fc_A50, ownVmLn_64fc_A53, ownVmLn_64fc_A26}, {20.166f, 24.652f, 16.116f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

// The exports differ only in the slot they pick, and return the kernel's status unchanged.
ZYLVMATH_API StatusCode zylsLn_64fc_A26(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordLn_64fc.kernel[VmSlotFastest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsLn_64fc_A50(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordLn_64fc.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsLn_64fc_A53(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordLn_64fc.kernel[VmSlotHighest](pSrc, pDst, len);
}

} // extern "C"
