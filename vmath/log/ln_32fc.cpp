// Principal natural logarithm of single-precision complex numbers:
// ln|z| + i arg z, arg z in [-pi, pi] with the sign of the imaginary part.
//
// All kernels form |z|^2 in double precision (the squares of floats are exact
// there), take its logarithm and halve it, and compute the angle from |re| and
// |im| with quadrant corrections; they differ in the logarithm and arctangent
// approximations. Elements with a part below 2^-125 or at least 2^123 (zeros,
// denormals, infinities and NaNs among them) go to the scalar routine, which
// works in double precision with a double-double arctangent.
#include "zylvmath.h"

#include "vmath/frame/fpbits.h"
#include "vmath/frame/driver.h"
#include "vmath/invtrig/invtrig.h"
#include "vmath/log/ddouble.h"
#include "vmath/log/lanes.h"
#include "vmath/log/ln_methods.h"
#include "vmath/log/log.h"

using namespace vmlane;

// ---- the scalar routine and its arctangent ----------------------------------------------

namespace {

// Near one: ln(1 + t) by a polynomial in t, in double precision.
inline double ownVmLnNearOne_32fc(double t)
{
    // The result is the quotient ln(1 + t) / t, with a constant term close to 1, so the callers
    // multiply by t themselves. Leaving the factor out keeps the relative accuracy as t shrinks,
    // and t = 0 gives exactly 0.
    return std::fma(std::fma(std::fma(t, db(0xBFD002F5040E29D7ull), db(0x3FD5584A45EEEF6Full)), t,
                             db(0xBFDFFFFFD7F0886Aull)),
                    t, db(0x3FEFFFFFF513801Bull));
}

// ln s for a positive normal double s, by the shared reciprocal table.
inline double ownVmLnTable_32fcRoutine(double s)
{
    // The fields are split without a test, so s must be positive, normal and finite. Sums of
    // squares of finite floats that are not both zero meet this: they lie between 2^-298 and
    // 2^257.
    const uint64_t b = asU(s);
    const double e = double(int(b >> 52) - 1023);
    const double m = asD((b & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull);
    // The addend is 2^46 + 1, where doubles are 1/64 apart, so the low bits of the sum count
    // sixty-fourths of m + 1. Masking leaves j = round((m - 1) * 64), from 0 to 64: m = 1.5 gives
    // 160, and 160 & 127 = 32.
    const uint64_t j = asU(m + 70368744177665.0) & 0x7F;
    const double* row = ownVmLnRcpTable_64f[j];
    // Adding and then subtracting 2^21 rounds m to 31 fraction bits, and mlo is the exact rest.
    // Folding the two constants together would leave mhi = m.
    const double mhi = (m + 2097152.0) - 2097152.0;
    const double mlo = m - mhi;
    const double v = std::fma(row[0], mhi, -1.0);
    const double w = row[0] * mlo;
    const double u = v + w;
    double p = db(0xBFC000B405A2836Dull);
    p = std::fma(p, u, db(0x3FC249C02481059Dull));
    p = std::fma(p, u, db(0xBFC555555228B38Full));
    p = std::fma(p, u, db(0x3FC9999997B36C81ull));
    p = std::fma(p, u, db(0xBFD0000000000262ull));
    p = std::fma(p, u, db(0x3FD5555555555613ull));
    p = std::fma(p, u, -0.5);
    // The linear term is left out here: its parts v and w join h and lo separately, which keeps
    // the small terms together until the last addition.
    const double poly = u * (u * p);
    double h = e * db(0x3FE62E42FEFA3800ull) + row[1];
    double lo = e * db(0x3D2EF35793C76730ull) + row[2];
    h = h + v;
    lo = (lo + w) + poly;
    return h + lo;
}

} // namespace

// The angle: the scalar two-argument arctangent of the inverse
// trigonometric functions.
float ownVmLn_32fc_Atan2(float y, float x)
{
    float r;
    ownVmAtan2Special_32f(y, x, &r);
    return r;
}

void ownVmLn_32fc_SpecialCase(const Zyl32fc* src, Zyl32fc* dst)
{
    const float re = src->re * 1.0f;
    const float im = src->im * 1.0f;
    // A NaN part of the result is the argument's NaN, the imaginary part's first.
    const float nan = std::isnan(im) ? im : re;
    if (std::isnan(re) || std::isnan(im)) {
        // An infinite part makes |z| infinite whatever the other part is, so (infinity, NaN) gives
        // +infinity and a NaN angle.
        const bool inf = std::isinf(re) || std::isinf(im);
        *dst = Zyl32fc{inf ? INFINITY : nan, nan};
        return;
    }
    const float angle = ownVmLn_32fc_Atan2(im, re);
    if (std::isinf(re) || std::isinf(im)) {
        *dst = Zyl32fc{INFINITY, angle};
        return;
    }
    const double r2 = double(re) * double(re), i2 = double(im) * double(im);
    const double s = std::fma(double(re), double(re), i2);
    // Near one, taking 1 from the larger square is exact. For z = 1 + 2^-30 i the sum s rounds to
    // 1 and s - 1 would be 0, while t = (1 - 1) + 2^-60 keeps the small square.
    const double t = (std::fmax(r2, i2) - 1.0) + std::fmin(r2, i2);
    float real;
    if (std::fabs(s - 1.0) <= db(0x3F9EB851EB851EB8ull))
        real = float(t * (0.5 * ownVmLnNearOne_32fc(t)));
    else if (s == 0.0)
        real = -INFINITY;
    else
        real = float(0.5 * ownVmLnTable_32fcRoutine(s));
    *dst = Zyl32fc{real, angle};
}

// ---- vector kernels ---------------------------------------------------------------------

namespace {

// A lane takes its polynomial in t when near1 is set and a logarithm of s otherwise.
struct VmSquares32fc {
    double s;    // |z|^2 rounded
    double t;    // |z|^2 - 1, with one rounding
    bool near1;  // |s - 1| <= 0.03
};

inline VmSquares32fc ownVmSquares_32fc(float re, float im)
{
    const double r2 = double(re) * double(re), i2 = double(im) * double(im);
    const double s = std::fma(double(re), double(re), i2);
    // Both choices use the same comparison, so each square enters once even when the two are
    // equal.
    const double t = ((r2 > i2 ? r2 : i2) - 1.0) + (r2 > i2 ? i2 : r2);
    return {s, t, std::fabs(s - 1.0) <= db(0x3F9EB851EB851EB8ull)};
}

// Either part below 2^-125 or at least 2^123.
inline bool ownVmSpecial_32fc(Zyl32fc z)
{
    // The wrapping subtraction lets one signed comparison test both ends of the range. Magnitudes
    // below 0x01000000 (2^-125) wrap to positive values, and those from 0x7D000000 (2^123) give at
    // least -0x04000000. An ordinary 1.0f gives 0x3F800000 - 0x81000000 = -0x41800000 and passes.
    const int32_t a = int32_t((asU(z.re) & 0x7FFFFFFFu) - 0x81000000u);
    const int32_t b = int32_t((asU(z.im) & 0x7FFFFFFFu) - 0x81000000u);
    return a >= -0x04000000 || b >= -0x04000000;
}

// ln s by the 65-entry table in single precision (A21, A24).
inline float ownVmLnTableSingle_32fc(double s)
{
    const uint64_t b = asU(s);
    const float e = float(int(b >> 52) - 1023);
    const double m = asD((b & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull);
    // Seven fraction bits, plus one and halved, round m to the nearest 1/64: m = 1.5 has k7 = 64
    // and takes row 32. The reciprocal is column 2 here, not column 0 as in ownVmLnRcpTable_64f.
    const uint32_t k7 = uint32_t(b >> 45) & 0x7F;
    const float* row = ownVmLnTable_32fc[(k7 + 1) >> 1];
    // The mask keeps eight fraction bits, so mhi is exact as a float, and mlo, below 2^-8, carries
    // the rest.
    const float mhi = float(asD(asU(m) & 0xFFFFF00000000000ull));
    const float mlo = float(m - double(mhi));
    const float w = std::fma(mhi, row[2], -1.0f);
    float hi = w + row[0];
    const float u = std::fma(mlo, row[2], w);
    const float p = std::fma(std::fma(u, -0.25f, fb(0x3EAAAAABu)), u, -0.5f);
    const float u2 = u * u;
    // lo gathers the small terms, among them mlo * row[2], the share of u that w lacks; hi takes e
    // times the leading part of ln 2.
    float lo = std::fma(fb(0x3A485FDFu), e, row[1]);
    lo = std::fma(p, u2, lo);
    lo = std::fma(mlo, row[2], lo);
    hi = std::fma(e, fb(0x3F314000u), hi);
    return lo + hi;
}

// m and e with v = m 2^e, m in [1, 2) with the sign of v (v a normal float).
inline float ownVmMant_32f(float v, int& e)
{
    // The exponent field is replaced by that of 1 while sign and fraction stay: v = -6 gives m =
    // -1.5 and e = 2.
    const uint32_t b = asU(v);
    e = int((b >> 23) & 0xFF) - 127;
    return asF((b & 0x807FFFFFu) | 0x3F800000u);
}

inline float ownVmWithSign(float v, float s)
{
    // The sign is ORed in, so v must have a clear sign bit. The lanes provide that by computing
    // the angle from |re| and |im| in the upper half-plane.
    return asF(asU(v) | (asU(s) & 0x80000000u));
}

inline Zyl32fc ownVmLnLane_32fc_A21(Zyl32fc z)
{
    const VmSquares32fc sq = ownVmSquares_32fc(z.re, z.im);
    float l;
    if (sq.near1) {
        const float tf = float(sq.t);
        const float q = std::fma(
            std::fma(std::fma(tf, fb(0xBE8017A8u), fb(0x3EAAC252u)), tf, fb(0xBEFFFFFFu)), tf, 1.0f);
        l = q * tf;
    } else {
        l = ownVmLnTableSingle_32fc(sq.s);
    }
    const float x = std::fabs(z.re), y = std::fabs(z.im);
    const bool swap = y > x;
    // With y > x the angle is pi/2 - atan(x / y), which keeps the quotient in [-1, 1]. For z = 1 +
    // 2i, q = -0.5 and the angle is 1.5708 - 0.4636 = 1.1071.
    const float num = swap ? -x : y, den = swap ? y : x;
    const float off = swap ? fb(0x3FC90FDBu) : 0.0f;
    int en, ed;
    // Dividing the significands keeps the reciprocal and the residual away from underflow. The
    // exponent difference can reach -247, beyond the range of float, so it is applied in double
    // before the final cast.
    const float mn = ownVmMant_32f(num, en), md = ownVmMant_32f(den, ed);
    const float rho = rcp(md);
    const float q0 = mn * rho;
    // One correction step: the fused residual mn - q0 * md, times rho, is added to q0.
    const float q1 = std::fma(std::fma(-q0, md, mn), rho, q0);
    const float q = float(double(q1) * ownVmPow2(en - ed));
    const float q2 = q * q, q4 = q2 * q2;
    // atan(q) / q is split into ev, with powers q^0, q^4 and so on, and q2 * od, with the powers
    // between.
    const float ev = std::fma(
        std::fma(std::fma(std::fma(q4, fb(0x3B322CC0u), fb(0x3D2BC384u)), q4, fb(0x3DD96474u)), q4, fb(0x3E4CB79Fu)),
        q4, 1.0f);
    const float od =
        std::fma(std::fma(std::fma(q4, fb(0xBC7F2631u), fb(0xBD987629u)), q4, fb(0xBE1161F8u)), q4, fb(0xBEAAAA49u));
    const float t = std::fma(std::fma(q2, od, ev), q, off);
    // A negative real part reflects the angle to pi - t: z = -1 + 2i gives 3.1416 - 1.1071 =
    // 2.0344.
    const float tp = std::signbit(z.re) ? std::fma(-1.0f, t, fb(0x40490FDBu)) : t;
    return Zyl32fc{0.5f * l, ownVmWithSign(tp, z.im)};
}

inline Zyl32fc ownVmLnLane_32fc_A24(Zyl32fc z)
{
    const VmSquares32fc sq = ownVmSquares_32fc(z.re, z.im);
    const float l = sq.near1 ? float(sq.t * ownVmLnNearOne_32fc(sq.t)) : ownVmLnTableSingle_32fc(sq.s);
    const float x = std::fabs(z.re), y = std::fabs(z.im);
    float n, d, bhi, blo;
    // Uses atan(y / x) = atan(c) + atan((y - c x) / (x + c y)) with c = 0, 0.5, 1, 2 or infinity,
    // and bhi + blo = atan(c). This holds |n / d| to about 0.375. For y = 2.5, x = 2, c is 1, n /
    // d = 0.5 / 4.5, and the angle is 0.7854 + 0.1107 = 0.8961.
    if (y < 0.375f * x) {
        n = y, d = x, bhi = 0.0f, blo = 0.0f;
    } else if (y < fb(0x3F3851ECu) * x) {
        n = std::fma(-0.5f, x, y), d = std::fma(0.5f, y, x), bhi = fb(0x3EED6338u), blo = fb(0x31AC3768u);
    } else if (y < 1.75f * x) {
        n = std::fma(-1.0f, x, y), d = std::fma(1.0f, y, x), bhi = fb(0x3F490FD8u), blo = fb(0x34288858u);
    } else if (y <= 2.6875f * x) {
        n = std::fma(-2.0f, x, y), d = std::fma(2.0f, y, x), bhi = fb(0x3F8DB710u), blo = fb(0xB4DA2880u);
    } else {
        n = -x, d = y, bhi = fb(0x3FC90FD8u), blo = fb(0x34A88858u);
    }
    const double rho = double(rcp(d));
    const double dd = double(d);
    const double p = rho * dd;
    // With p = 1 - r, g is 1 + r and h ends as 1 + r^2, so rho * g * h equals 1 / d up to a
    // relative r^4. That makes the single-precision estimate good enough for a double quotient.
    const double g = std::fma(-rho, dd, 2.0);
    double h = std::fma(-rho, dd, g);
    h = std::fma(p, p, h);
    const double qd = ((h * g) * rho) * double(n);
    const float q = float(qd);
    const float qlo = float(qd - double(q));
    const float q2 = q * q, q4 = q2 * q2;
    const float r = std::fma(q4, std::fma(q4, fb(0x3DAE1329u), fb(0x3E4CAA3Bu)),
                             std::fma(q4, fb(0xBE0F4E4Eu), fb(0xBEAAAA6Cu)) * q2);
    const bool neg = std::signbit(z.re);
    // The constant 0x40490FE0 used below lies above pi by this c. It is added here because acc is
    // negated before that constant joins. Terms are then summed from small to large.
    const float c = neg ? fb(0x35ABBBD3u) : 0.0f;
    float acc = c + (blo + qlo);
    acc = std::fma(q, r, acc);
    acc = acc + q;
    acc = acc + bhi;
    const float tp = neg ? asF(asU(acc) | 0x80000000u) + fb(0x40490FE0u) : acc;
    return Zyl32fc{0.5f * l, ownVmWithSign(tp, z.im)};
}

inline Zyl32fc ownVmLnLane_32fc_A11(Zyl32fc z)
{
    const VmSquares32fc sq = ownVmSquares_32fc(z.re, z.im);
    float l;
    if (sq.near1) {
        const float tf = float(sq.t);
        l = std::fma(tf, fb(0xBF0009DBu), fb(0x3F8004EDu)) * tf;
    } else {
        const uint32_t hw = ownVmHi(sq.s);
        int e = int(hw >> 20) - 1023;
        const uint32_t f = hw & 0xFFFFFu;
        float g;
        // The test holds for f >= 0x6A09F, that is, for a significand from about sqrt(2) up, which
        // is halved to keep g between about -0.293 and 0.414. For s = 3, f = 0x80000 gives g =
        // -0.25 and e = 2.
        if (f + 0x95F61u >= 0x100000u) {
            g = (1.0f + float(f) * 0x1p-20f) * 0.5f - 1.0f;
            e += 1;
        } else {
            g = float(f) * 0x1p-20f;
        }
        const float el = float(e) * fb(0x3F317218u);
        float p = std::fma(g, fb(0x3E3623C0u), fb(0xBE8B912Bu));
        p = std::fma(p, g, fb(0x3EAC4F2Au));
        p = std::fma(p, g, fb(0xBEFFACF8u));
        p = std::fma(p, g, fb(0x3F7FFD83u));
        l = std::fma(p, g, el);
    }
    const float x = std::fabs(z.re), y = std::fabs(z.im);
    const bool swap = y > x;
    const float num = swap ? -x : y, den = swap ? y : x;
    const float off = swap ? fb(0x3FC90FDBu) : 0.0f;
    const float rho = rcp(den);
    // One Newton step refines the reciprocal. The exponents need no splitting here, since den in
    // [2^-125, 2^123) has a normal reciprocal.
    const float rho1 = std::fma(-den, rho, 2.0f) * rho;
    const float q = num * rho1;
    const float q2 = q * q, q4 = q2 * q2;
    const float p = std::fma(q2, std::fma(q4, fb(0xBD324820u), fb(0xBEA6A8A3u)),
                             std::fma(q4, fb(0x3E1E481Bu), fb(0x3F7FF145u)));
    const float t = std::fma(p, q, off);
    const float tp = std::signbit(z.re) ? std::fma(-1.0f, t, fb(0x40490FDBu)) : t;
    return Zyl32fc{0.5f * l, ownVmWithSign(tp, z.im)};
}

// The routine's result, and the singularity of a zero argument reported.
StatusCode ownVmLnSettle_32fc(const Zyl32fc* src, Zyl32fc* dst)
{
    ownVmLn_32fc_SpecialCase(src, dst);
    // Both parts must be zero, of either sign: 0 + 2i has the finite logarithm ln 2 + i pi/2.
    return src->re == 0.0f && src->im == 0.0f ? StatusWarnSingularity : StatusOk;
}

} // namespace

StatusCode ownVmLn_32fc_A21(const Zyl32fc* src, Zyl32fc* dst, int32_t len)
{
    static constexpr VmKernelTagWord kTag = 0;
    return ownVmMap1<16>(
        src, dst, len, &kTag, [](Zyl32fc z) { return ownVmLnLane_32fc_A21(z); },
        [](Zyl32fc z, Zyl32fc) { return ownVmSpecial_32fc(z); }, ownVmLnSettle_32fc);
}

StatusCode ownVmLn_32fc_A24(const Zyl32fc* src, Zyl32fc* dst, int32_t len)
{
    static constexpr VmKernelTagWord kTag = 0;
    return ownVmMap1<16>(
        src, dst, len, &kTag, [](Zyl32fc z) { return ownVmLnLane_32fc_A24(z); },
        [](Zyl32fc z, Zyl32fc) { return ownVmSpecial_32fc(z); }, ownVmLnSettle_32fc);
}

StatusCode ownVmLn_32fc_A11(const Zyl32fc* src, Zyl32fc* dst, int32_t len)
{
    static constexpr VmKernelTagWord kTag = 0;
    return ownVmMap1<32>(
        src, dst, len, &kTag, [](Zyl32fc z) { return ownVmLnLane_32fc_A11(z); },
        [](Zyl32fc z, Zyl32fc) { return ownVmSpecial_32fc(z); }, ownVmLnSettle_32fc);
}

// The exports index this list by slot constants, so reordering it would change which kernel each
// export runs. The numbers follow the same order as the kernels.
constexpr VmFunctionRecord<VmKernel1<Zyl32fc>> ownVmRecordLn_32fc{
    {ownVmLn_32fc_A21, ownVmLn_32fc_A24, ownVmLn_32fc_A11}, {7.29f, 11.331f, 5.092f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsLn_32fc_A11(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordLn_32fc.kernel[VmSlotFastest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsLn_32fc_A21(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordLn_32fc.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsLn_32fc_A24(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordLn_32fc.kernel[VmSlotHighest](pSrc, pDst, len);
}

} // extern "C"
