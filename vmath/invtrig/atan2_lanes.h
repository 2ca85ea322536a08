// The vector methods of the two-argument arctangent, shared by the
// two-argument arctangent kernels (y from the first source, x from the
// second) and the argument kernels (y the imaginary part, x the real part).
//
// A pair is ordinary when both magnitudes lie in the working range: [2^-125,
// 2^123) in single precision ([2^-124, 2^123) for the highest accuracy),
// [2^-1020, 2^993) in double precision. Every other pair is flagged: those
// with a zero and no NaN take the zero rule in vector form (the driver's
// second path), the rest go to the scalar routine.
//
// For an ordinary pair the methods form the arctangent A of |y|/|x| in
// [0, pi/2] (a reduced quotient and an odd polynomial), then v = pi - A
// for negative x, and the sign of y on the result.
#pragma once

#include "vmath/invtrig/lanes.h"

namespace vminv {

constexpr float kPi_32f = vmF(0x40490FDBu);
constexpr float kPi2_32f = vmF(0x3FC90FDBu);
constexpr double kPi_64f = vmD(0x400921FB54442D18ull);
constexpr double kPi2_64f = vmD(0x3FF921FB54442D18ull);

// All ones where the sign bit of x is set.
template <class F>
[[gnu::always_inline]] inline auto vnegative(F x)
{
    if constexpr (sizeof(VmElem<F>) == 4)
        return vsra<31>(vbits(x));
    else
        return vgts(uint64_t(0), vbits(x));
}

// v = A with the sign of x, pi - A for negative x (A >= 0), then the sign
// of y: the reconstruction of the middle and fastest accuracies.
template <class F, class E>
[[gnu::always_inline]] inline F ownVmAtan2Quadrant(F A, F x, F y, E pi)
{
    const F v = vorbits(A, vsign(x));
    return vorbits(v + vand(vnegative(x), F(pi)), vsign(y));
}

// ---- single precision ----------------------------------------------------------------------

constexpr float kC_32f[9] = {vmF(0x3F800000u), vmF(0xBEAAAA49u), vmF(0x3E4CB79Fu), vmF(0xBE1161F8u), vmF(0x3DD96474u),
                             vmF(0xBD987629u), vmF(0x3D2BC384u), vmF(0xBC7F2631u), vmF(0x3B322CC0u)};
constexpr float kA_32f[4] = {vmF(0x3F7FF145u), vmF(0xBEA6A8A3u), vmF(0x3E1E481Bu), vmF(0xBD324820u)};
constexpr float kF_32f[4] = {vmF(0xBEAAAA6Cu), vmF(0x3E4CAA3Bu), vmF(0xBE0F4E4Eu), vmF(0x3DAE1329u)};
constexpr float kHi_32f[4] = {vmF(0x3EED6338u), vmF(0x3F490FD8u), vmF(0x3F8DB710u), vmF(0x3FC90FD8u)};
constexpr float kLo_32f[4] = {vmF(0x31AC3768u), vmF(0x34288858u), vmF(0xB4DA2880u), vmF(0x34A88858u)};
constexpr float kPiHi19_32f = vmF(0x40490FE0u); // pi to 19 bits; its excess is carried in the low part
constexpr float kPiExcess_32f = vmF(0x35ABBBD3u);

// The fraction of the middle and fastest accuracies: the smaller magnitude
// over the larger, negated when |y| >= |x| (base pi/2 then).
template <class F>
struct VmAtan2Fraction {
    F num, den, base;
};
template <class F, class E>
[[gnu::always_inline]] inline VmAtan2Fraction<F> ownVmAtan2Fraction(F ay, F ax, E pi2)
{
    const auto below = vlt(ay, ax);
    return {vsel(below, ay, -ax), vsel(below, ax, ay), vand(~below, F(pi2))};
}

template <class F>
[[gnu::always_inline]] inline F ownVmAtan2Lane_32f_A21(F y, F x)
{
    const F ay = vabs(y), ax = vabs(x);
    const auto f = ownVmAtan2Fraction(ay, ax, kPi2_32f);
    const F q = f.num / f.den;
    const F s = q * q, w = s * s;
    const F E = vfma(vfma(vfma(vfma(F(kC_32f[8]), w, F(kC_32f[6])), w, F(kC_32f[4])), w, F(kC_32f[2])), w,
                     F(kC_32f[0]));
    const F O = vfma(vfma(vfma(F(kC_32f[7]), w, F(kC_32f[5])), w, F(kC_32f[3])), w, F(kC_32f[1]));
    const F P = vfma(s, O, E);
    return ownVmAtan2Quadrant(vfma(q, P, f.base), x, y, kPi_32f);
}

template <class F>
[[gnu::always_inline]] inline F ownVmAtan2Lane_32f_A11(F y, F x)
{
    const F ay = vabs(y), ax = vabs(x);
    const auto f = ownVmAtan2Fraction(ay, ax, kPi2_32f);
    const F r = vrcp(f.den);
    const F R = r * vfma(-f.den, r, F(2.0f));
    const F q = f.num * R;
    const F s = q * q, w = s * s;
    const F P = vfma(s, vfma(F(kA_32f[3]), w, F(kA_32f[1])), vfma(F(kA_32f[2]), w, F(kA_32f[0])));
    return ownVmAtan2Quadrant(vfma(q, P, f.base), x, y, kPi_32f);
}

template <class F>
[[gnu::always_inline]] inline F ownVmAtan2Lane_32f_A24(F y, F x)
{
    const F ay = vabs(y), ax = vabs(x);
    // Which of 0.375, 0.72, 1.75 and 2.6875 times |x| lie below |y|.
    const auto i1 = vlt(F(0.375f) * ax, ay), i2 = vlt(F(vmF(0x3F3851ECu)) * ax, ay);
    const auto i3 = vlt(F(1.75f) * ax, ay), i4 = vlt(F(2.6875f) * ax, ay);
    F c = vand(i1, F(0.5f));
    c = vsel(i2, F(1.0f), c);
    c = vsel(i3, F(2.0f), c);
    F hi = vand(i1, F(kHi_32f[0])), lo = vand(i1, F(kLo_32f[0]));
    hi = vsel(i2, F(kHi_32f[1]), hi);
    lo = vsel(i2, F(kLo_32f[1]), lo);
    hi = vsel(i3, F(kHi_32f[2]), hi);
    lo = vsel(i3, F(kLo_32f[2]), lo);
    hi = vsel(i4, F(kHi_32f[3]), hi);
    lo = vsel(i4, F(kLo_32f[3]), lo);
    const F N = vsel(i4, -ax, vfma(-c, ax, ay));
    const F D = vsel(i4, ay, vfma(c, ay, ax));
    const F r0 = vrcp(D);
    const F e = vfma(-D, r0, F(1.0f));
    const F R = vfma(r0, vfma(e, e, e), r0);
    const F q0 = R * N;
    const F q = vfma(R, vfma(-D, q0, N), q0);
    const auto neg = vnegative(x);
    F l = R * vfma(-D, q, N);
    l = (l + lo) + vand(neg, F(kPiExcess_32f));
    const F s = q * q, w = s * s;
    const F P = vfma(s, vfma(F(kF_32f[3]), w, F(kF_32f[1])), vfma(F(kF_32f[2]), w, F(kF_32f[0])));
    l = vfma(q, s * P, l);
    const F T = (l + q) + hi;
    const F v = vorbits(T, vsign(x));
    return vorbits(v + vand(neg, F(kPiHi19_32f)), vsign(y));
}

// Not ordinary: a magnitude pattern outside [B, 2^123), B the pattern of the
// smallest ordinary magnitude.
template <uint32_t B, class F>
[[gnu::always_inline]] inline auto ownVmAtan2Outside_32f(F v)
{
    return vgts(vbits(vabs(v)) - (B + 0x80000000u), 0x7D000000u - B + 0x7FFFFFFFu);
}
template <uint32_t B, class F>
[[gnu::always_inline]] inline auto ownVmAtan2Flag_32f(F y, F x)
{
    return ownVmAtan2Outside_32f<B>(y) | ownVmAtan2Outside_32f<B>(x);
}

// ---- the zero rule, and which special pairs it does not finish --------------------------------

// atan2 of pairs with a zero and no NaN: +-0 for x of positive sign, +-pi
// for x of negative sign when y is zero, +-pi/2 when x is zero and y is not.
template <class F, class E>
[[gnu::always_inline]] inline F ownVmAtan2ZeroRule(F y, F x, E pi2, E pi)
{
    const F ay = vabs(y), ax = vabs(x);
    const auto upright = ~vlt(ay, ax) & ~veq(vbits(ay), VmUOf<F>(0u));
    return ownVmAtan2Quadrant(vand(upright, F(pi2)), x, y, pi);
}

// Pairs with a NaN, or two nonzero parts: the scalar routine's.
template <class F>
[[gnu::always_inline]] inline auto ownVmAtan2NotZeroRule(F y, F x)
{
    using U = VmUOf<F>;
    const U by = vbits(vabs(y)), bx = vbits(vabs(x));
    constexpr auto inf = kVmSign<F> == 0x80000000u ? 0x7F800000ull : 0x7FF0000000000000ull;
    using E = std::remove_const_t<decltype(kVmSign<F>)>;
    return vgts(by, E(inf)) | vgts(bx, E(inf)) | (~veq(by, U(0u)) & ~veq(bx, U(0u)));
}

// ---- double precision ----------------------------------------------------------------------

constexpr double kC_64f[19] = {
    vmD(0xBFD55555555553C5ull), vmD(0x3FC999999997EE34ull), vmD(0xBFC2492491EE55C7ull), vmD(0x3FBC71C707F7D5B5ull),
    vmD(0xBFB745D009BADA94ull), vmD(0x3FB3B12A49295651ull), vmD(0xBFB11084009435E0ull), vmD(0x3FAE1749BD612DCFull),
    vmD(0xBFAAD261EAA09954ull), vmD(0x3FA7EC0FBC50683Bull), vmD(0xBFA4EFA2E563C1BCull), vmD(0x3FA169980CB6AD4Full),
    vmD(0xBF9A5E83B081F69Cull), vmD(0x3F914F4C661116A5ull), vmD(0xBF82B2EC618E4BADull), vmD(0x3F6F5A1DAE82AFB3ull),
    vmD(0xBF52E67C93954C23ull), vmD(0x3F2CED0A36665209ull), vmD(0xBEF4FDB537ABC7A3ull)}; // c1 .. c19
constexpr double kA_64f[10] = {vmD(0x3FEFFFFFFEB5A845ull), vmD(0xBFD55553391CE4C9ull), vmD(0x3FC999069C08617Cull),
                               vmD(0xBFC2414862594647ull), vmD(0x3FBC0236E7018BA7ull), vmD(0xBFB56FCD7489159Aull),
                               vmD(0x3FAD6EE2DACE07AFull), vmD(0xBF9F791909CB44C4ull), vmD(0x3F85E36A8CED7474ull),
                               vmD(0xBF5C95B5AB286A02ull)}; // a0 .. a9
constexpr double kP_64f[12] = {vmD(0xBFD5555555555552ull), vmD(0x3FC9999999998F43ull), vmD(0xBFC2492492441A21ull),
                               vmD(0x3FBC71C719F99F96ull), vmD(0xBFB745D119677A4Full), vmD(0x3FB3B132B731E73Aull),
                               vmD(0xBFB1108D326C68EDull), vmD(0x3FAE12F1EDF7C393ull), vmD(0xBFAA9E755CA13D23ull),
                               vmD(0x3FA6AD5558FE19C9ull), vmD(0xBFA04CD71F92185Eull), vmD(0x3F8BE4FBE6733718ull)}; // c1 .. c12
constexpr double kHi_64f[4] = {vmD(0x3FDDAC670561BB4Full), vmD(0x3FE921FB54442D18ull), vmD(0x3FEF730BD281F69Bull),
                               vmD(0x3FF921FB54442D18ull)};
constexpr double kLo_64f[4] = {vmD(0x3C7A2B7F222F65E2ull), vmD(0x3C81A62633145C07ull), vmD(0x3C7007887AF0CBBDull),
                               vmD(0x3C91A62633145C07ull)};
constexpr double kPiLo_64f = vmD(0x3CA1A64000000000ull);

// The reconstruction of the double-precision kernels: r, and pi - r for
// negative x (one rounding), then the sign of y.
template <class F>
[[gnu::always_inline]] inline F ownVmAtan2Turn_64f(F r, F x, F y)
{
    const auto neg = vnegative(x);
    return vorbits(vsel(neg, F(kPi_64f) - r, r), vsign(y));
}

template <class F>
[[gnu::always_inline]] inline F ownVmAtan2Lane_64f_A50(F y, F x)
{
    const F ay = vabs(y), ax = vabs(x);
    const auto f = ownVmAtan2Fraction(ay, ax, kPi2_64f);
    const F t = f.num / f.den;
    const F s = t * t, s2 = s * s, u = s2 * s2;
    const F H1 = vfma(vfma(vfma(vfma(F(kC_64f[18]), u, F(kC_64f[14])), u, F(kC_64f[10])), u, F(kC_64f[6])), u,
                      F(kC_64f[2]));
    const F H2 = vfma(vfma(vfma(vfma(F(kC_64f[17]), u, F(kC_64f[13])), u, F(kC_64f[9])), u, F(kC_64f[5])), u,
                      F(kC_64f[1]));
    const F H3 = vfma(vfma(vfma(vfma(F(kC_64f[16]), u, F(kC_64f[12])), u, F(kC_64f[8])), u, F(kC_64f[4])), u,
                      F(kC_64f[0]));
    const F H4 = vfma(vfma(vfma(F(kC_64f[15]), u, F(kC_64f[11])), u, F(kC_64f[7])), u, F(kC_64f[3]));
    const F R1 = vfma(s, H1, H2);
    const F R4 = u * H4;
    const F E0 = vfma(s, H3, R4);
    const F E = vfma(s2, R1, E0);
    const F r = vfma(t, E, t) + f.base;
    return ownVmAtan2Turn_64f(r, x, y);
}

template <class F>
[[gnu::always_inline]] inline F ownVmAtan2Lane_64f_A26(F y, F x)
{
    const F ay = vabs(y), ax = vabs(x);
    const auto f = ownVmAtan2Fraction(ay, ax, kPi2_64f);
    const F r0 = vrcp(f.den);
    const F e0 = vfma(-f.den, r0, F(1.0));
    const F r1 = vfma(r0, vfma(e0, e0, e0), r0);
    const F t = f.num * r1;
    const F s = t * t, s2 = s * s;
    const F V = vfma(vfma(vfma(vfma(F(kA_64f[8]), s2, F(kA_64f[6])), s2, F(kA_64f[4])), s2, F(kA_64f[2])), s2,
                     F(kA_64f[0]));
    const F O = vfma(vfma(vfma(vfma(F(kA_64f[9]), s2, F(kA_64f[7])), s2, F(kA_64f[5])), s2, F(kA_64f[3])), s2,
                     F(kA_64f[1]));
    const F Q = vfma(s, O, V);
    return ownVmAtan2Turn_64f(vfma(t, Q, f.base), x, y);
}

template <class F>
[[gnu::always_inline]] inline F ownVmAtan2Lane_64f_A53(F y, F x)
{
    const F a = vabs(y), b = vabs(x);
    const auto i1 = vlt(F(0.4375) * b, a), i2 = vlt(F(0.6875) * b, a);
    const auto i3 = vlt(F(1.1875) * b, a), i4 = vlt(F(2.4375) * b, a);
    F c = vand(i1, F(0.5));
    c = vsel(i2, F(1.0), c);
    c = vsel(i3, F(1.5), c);
    F hi = vand(i1, F(kHi_64f[0])), lo = vand(i1, F(kLo_64f[0]));
    hi = vsel(i2, F(kHi_64f[1]), hi);
    lo = vsel(i2, F(kLo_64f[1]), lo);
    hi = vsel(i3, F(kHi_64f[2]), hi);
    lo = vsel(i3, F(kLo_64f[2]), lo);
    hi = vsel(i4, F(kHi_64f[3]), hi);
    lo = vsel(i4, F(kLo_64f[3]), lo);
    const F num = vsel(i4, -b, vfma(-c, b, a));
    const F den = vsel(i4, a, vfma(c, a, b));
    const F r0 = vrcp(den);
    const F e0 = vfma(-den, r0, F(1.0));
    const F r1 = vfma(r0, vfma(e0, e0, e0), r0);
    const F e1 = vfma(-den, r1, F(1.0));
    const F r2 = vfma(r1, e1, r1);
    const F th = num * r2;
    const F tl = vfma(-th, den, num) * r2;
    const F s = th * th, s2 = s * s;
    const F O = vfma(vfma(vfma(vfma(vfma(F(kP_64f[10]), s2, F(kP_64f[8])), s2, F(kP_64f[6])), s2, F(kP_64f[4])), s2,
                          F(kP_64f[2])),
                     s2, F(kP_64f[0]));
    const F V = vfma(vfma(vfma(vfma(vfma(F(kP_64f[11]), s2, F(kP_64f[9])), s2, F(kP_64f[7])), s2, F(kP_64f[5])), s2,
                          F(kP_64f[3])),
                     s2, F(kP_64f[1]));
    const F P = vfma(s, V, O);
    const F w = s * P;
    const auto neg = vnegative(x);
    F l = (tl + lo) - vand(neg, F(kPiLo_64f));
    l = vfma(th, w, l);
    const F r = (th + l) + hi;
    return ownVmAtan2Turn_64f(r, x, y);
}

// Not ordinary: the upper word of a magnitude outside [0x00300000,
// 0x7E000000), by the bits of the whole magnitude moved so that both ends
// meet at the most negative integer.
template <class F>
[[gnu::always_inline]] inline auto ownVmAtan2Outside_64f(F v)
{
    return vgts(vbits(vabs(v)) + uint64_t(0x7FD0000000000000ull), uint64_t(0xFDCFFFFFFFFFFFFFull));
}
template <class F>
[[gnu::always_inline]] inline auto ownVmAtan2Flag_64f(F y, F x)
{
    return ownVmAtan2Outside_64f(y) | ownVmAtan2Outside_64f(x);
}

} // namespace vminv
