// Arctangent of double-precision vectors.
//
// A50 reduces |x| by the nearest multiple b = n/4 below 7.875, atan |x| =
// atan(n/4) + atan((|x| - b)/(1 + b |x|)) with atan(n/4) from a table of 32,
// and above by pi/2 - atan(1/|x|); one quotient and a polynomial of degree 13
// finish every element, NaNs and infinities too. A53 reduces by the
// arctangents of 1/2, 1 and 3/2 (and pi/2), carries the quotient and the
// constants in two parts and leaves |x| < 2^-1020 and |x| >= 2^993 (zeros,
// infinities and NaNs among them) to the scalar routine; A26 folds |x| > 1
// by the reciprocal and leaves the infinities to it. No kernel reports
// anything.
#include "zylvmath.h"

#include "vmath/frame/driver.h"
#include "vmath/invtrig/invtrig.h"
#include "vmath/invtrig/lanes.h"
#include "vmath/invtrig/tables.h"

#include <cmath>

namespace {

constexpr double kPi2 = vmD(0x3FF921FB54442D18ull);
constexpr double kShift = vmD(0x4318000000000000ull); // 1.5 2^50: its last place is 1/4
constexpr double kFar = 7.875;
constexpr double kCap = 0x1p128;

// A50: atan q = q + q^3 (c0 + c1 s + ... + c5 s^5), s = q^2.
constexpr double kC[6] = {vmD(0xBFD555555555554Dull), vmD(0x3FC999999998741Eull), vmD(0xBFC249248EEF04DAull),
                          vmD(0x3FBC71BFEFF916A0ull), vmD(0xBFB74257C46790CCull), vmD(0x3FB2E9B9F5C4FE97ull)};
// A53: atan q = q + q s (f0 + f1 s + ... + f11 s^11).
constexpr double kF[12] = {vmD(0xBFD5555555555552ull), vmD(0x3FC9999999998F43ull), vmD(0xBFC2492492441A21ull),
                           vmD(0x3FBC71C719F99F96ull), vmD(0xBFB745D119677A4Full), vmD(0x3FB3B132B731E73Aull),
                           vmD(0xBFB1108D326C68EDull), vmD(0x3FAE12F1EDF7C393ull), vmD(0xBFAA9E755CA13D23ull),
                           vmD(0x3FA6AD5558FE19C9ull), vmD(0xBFA04CD71F92185Eull), vmD(0x3F8BE4FBE6733718ull)};
// A26: atan t = t (h0 + h1 z + ... + h9 z^9), z = t^2.
constexpr double kH[10] = {vmD(0x3FEFFFFFFEB5A845ull), vmD(0xBFD55553391CE4C9ull), vmD(0x3FC999069C08617Cull),
                           vmD(0xBFC2414862594647ull), vmD(0x3FBC0236E7018BA7ull), vmD(0xBFB56FCD7489159Aull),
                           vmD(0x3FAD6EE2DACE07AFull), vmD(0xBF9F791909CB44C4ull), vmD(0x3F85E36A8CED7474ull),
                           vmD(0xBF5C95B5AB286A02ull)};

// A53 breakpoints (each belongs to the interval below it), and the high and
// low parts of atan 1/2, pi/4, atan 3/2 and pi/2.
constexpr double kB1 = 0.4375, kB2 = 0.6875, kB3 = 1.1875, kB4 = 2.4375;
constexpr double kHi[4] = {vmD(0x3FDDAC670561BB4Full), vmD(0x3FE921FB54442D18ull), vmD(0x3FEF730BD281F69Bull),
                           vmD(0x3FF921FB54442D18ull)};
constexpr double kLo[4] = {vmD(0x3C7A2B7F222F65E2ull), vmD(0x3C81A62633145C07ull), vmD(0x3C7007887AF0CBBDull),
                           vmD(0x3C91A62633145C07ull)};

template <class F>
[[gnu::always_inline]] inline F ownVmAtanLane_64f_A50(F x)
{
    const F a = vabs(x);
    const F y = a + F(kShift);
    const F b = y - F(kShift); // round(4a)/4, ties to even
    // Lanes at or beyond 7.875 (and NaNs) pick some row; it is not used.
    const F T0 = vgather(ownVmAtanTable_64f, vbits(y) & VmUOf<F>(31u));
    const auto far = vge(a, F(kFar));
    const F num = vsel(far, F(-1.0), a - b);
    const F den = vsel(far, vmin(F(kCap), a), vfma(b, a, F(1.0)));
    const F T = vsel(far, F(kPi2), T0);
    const F q = num / den;
    const F s = vsquareNotTiny(q), w = s * s, q3 = s * q;
    const F P = vfma(vfma(vfma(F(kC[5]), s, F(kC[4])), w, vfma(F(kC[3]), s, F(kC[2]))), w, vfma(F(kC[1]), s, F(kC[0])));
    const F V = vfma(P, q3, q);
    return vxorbits(V + T, vsign(x));
}

// 1/den refined twice from the estimate.
template <class F>
[[gnu::always_inline]] inline F ownVmRcpTwice(F den)
{
    const F r = vrcp(den);
    const F g1 = vfma(-r, den, F(1.0));
    const F R1 = vfma(vfma(g1, g1, g1), r, r);
    const F g2 = vfma(-R1, den, F(1.0));
    return vfma(g2, R1, R1);
}

template <class F>
[[gnu::always_inline]] inline F ownVmAtanLane_64f_A53(F x)
{
    const F a = vabs(x);
    const auto i1 = vlt(F(kB1), a), i2 = vlt(F(kB2), a), i3 = vlt(F(kB3), a), i4 = vlt(F(kB4), a);
    F b = vand(i1, F(0.5));
    b = vsel(i2, F(1.0), b);
    b = vsel(i3, F(1.5), b);
    F hi = vand(i1, F(kHi[0])), lo = vand(i1, F(kLo[0]));
    hi = vsel(i2, F(kHi[1]), hi);
    lo = vsel(i2, F(kLo[1]), lo);
    hi = vsel(i3, F(kHi[2]), hi);
    lo = vsel(i3, F(kLo[2]), lo);
    hi = vsel(i4, F(kHi[3]), hi);
    lo = vsel(i4, F(kLo[3]), lo);
    const F num = vsel(i4, F(-1.0), a - b);
    const F den = vsel(i4, a, vfma(b, a, F(1.0)));
    const F R = ownVmRcpTwice(den);
    const F qh = R * num;
    const F ql = vfma(-qh, den, num) * R;
    const F s = vsquareNotTiny(qh), w = s * s;
    F U = vfma(F(kF[11]), w, F(kF[9]));
    F E = vfma(F(kF[10]), w, F(kF[8]));
    U = vfma(U, w, F(kF[7]));
    E = vfma(E, w, F(kF[6]));
    U = vfma(U, w, F(kF[5]));
    E = vfma(E, w, F(kF[4]));
    U = vfma(U, w, F(kF[3]));
    E = vfma(E, w, F(kF[2]));
    U = vfma(U, w, F(kF[1]));
    E = vfma(E, w, F(kF[0]));
    const F P = vfma(s, U, E);
    const F L = ql + lo;
    const F V = vfma(qh, P * s, L);
    const F Y = (qh + V) + hi;
    return vorbits(Y, vsign(x));
}

template <class F>
[[gnu::always_inline]] inline F ownVmAtanLane_64f_A26(F x)
{
    const F a = vabs(x);
    const auto small = vle(a, F(1.0));
    const F base = vxorbits(vsel(small, F(0.0), F(kPi2)), vsign(x));
    // Beyond 2^128 the reciprocal no longer shows in the result; the cap
    // keeps it normal.
    const F d = vmin(F(kCap), a);
    const F r = vrcp(d);
    const F g = vfma(-d, r, F(1.0));
    const F R = vfma(vfma(g, g, g), r, r);
    // A NaN comes back quiet with its sign flipped.
    const F t = vsel(small, x, vsel(vnan(x), vxorbits(x + x, kVmSign<F>), vxorbits(R, vsign(x) ^ kVmSign<F>)));
    const F z = vsquareNotTiny(t), w = z * z;
    F U = vfma(F(kH[9]), w, F(kH[7]));
    F E = vfma(F(kH[8]), w, F(kH[6]));
    U = vfma(U, w, F(kH[5]));
    E = vfma(E, w, F(kH[4]));
    U = vfma(U, w, F(kH[3]));
    E = vfma(E, w, F(kH[2]));
    U = vfma(U, w, F(kH[1]));
    E = vfma(E, w, F(kH[0]));
    const F P = vfma(z, U, E);
    return vfma(t, P, base);
}

// Below 2^-1020 or from 2^993 up (infinities and NaNs included): the bits of
// |x| moved so that both ends meet at the most negative integer.
template <class F>
[[gnu::always_inline]] inline auto ownVmAtanSpecialLane_64f_A53(F x)
{
    return vgts(vbits(vabs(x)) + uint64_t(0x7FD0000000000000ull), uint64_t(0xFDCFFFFFFFFFFFFFull));
}

template <class F>
[[gnu::always_inline]] inline auto ownVmAtanSpecialLane_64f_A26(F x)
{
    return veq(vbits(vabs(x)), uint64_t(0x7FF0000000000000ull));
}

StatusCode ownVmAtanRepair_64f(const double* x, double* r)
{
    ownVmAtanSpecial_64f(x, r);
    return StatusOk;
}

} // namespace

void ownVmAtanSpecial_64f(const double* px, double* r)
{
    const double x = *px;
    if (ownVmIsNan(x)) {
        *r = x + x;
        return;
    }
    const double a = std::fabs(x);
    if (a >= 0x1p54) { // the infinities too
        *r = ownVmCopySign(kPi2, x);
        return;
    }
    if (a < 0x1p-53) {
        *r = x;
        return;
    }
    *r = std::atan(x);
}

StatusCode ownVmAtan_64f_A50(const double* src, double* dst, int32_t len)
{
    return ownVmDrive1<VmPlan{.block = 32}>(src, dst, len, nullptr,
                                            ownVmPackedLanes<double, 2>([](auto x) __attribute__((always_inline)) { return ownVmAtanLane_64f_A50(x); }));
}

StatusCode ownVmAtan_64f_A53(const double* src, double* dst, int32_t len)
{
    return ownVmDrive1<VmPlan{.block = 32}>(
        src, dst, len, nullptr,
        ownVmPackedLanes<double, 2>([](auto x) __attribute__((always_inline)) { return ownVmAtanLane_64f_A53(x); },
                                    [](auto x, auto) __attribute__((always_inline)) { return ownVmAtanSpecialLane_64f_A53(x); }),
        ownVmAtanRepair_64f);
}

StatusCode ownVmAtan_64f_A26(const double* src, double* dst, int32_t len)
{
    return ownVmDrive1<VmPlan{.block = 32}>(
        src, dst, len, nullptr,
        ownVmPackedLanes<double, 4>([](auto x) __attribute__((always_inline)) { return ownVmAtanLane_64f_A26(x); },
                                    [](auto x, auto) __attribute__((always_inline)) { return ownVmAtanSpecialLane_64f_A26(x); }),
        ownVmAtanRepair_64f);
}

constexpr VmFunctionRecord<VmKernel1<double>> ownVmRecordAtan_64f{
    {ownVmAtan_64f_A50, ownVmAtan_64f_A53, ownVmAtan_64f_A26}, {2.827f, 3.368f, 1.999f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsAtan_64f_A50(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordAtan_64f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAtan_64f_A53(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordAtan_64f.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAtan_64f_A26(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordAtan_64f.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
