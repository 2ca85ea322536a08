// Arctangent of single-precision vectors.
//
// A21 and A11 fold |x| > 1 onto the unit interval by atan x = +-pi/2 -
// atan(1/x) and evaluate an odd polynomial (degree 17, 7); A21 finishes
// every element on its vector path (NaNs come back with the sign of the
// reciprocal's negation: flipped), A11 leaves the infinities to the scalar
// routine. A24 reduces by the arctangents of 1/2, 1 and 2 (and pi/2), carries
// the quotient and the constants in two parts and leaves |x| < 2^-125 and
// |x| >= 2^123 (zeros, infinities and NaNs among them) to the scalar
// routine. No kernel reports anything.
#include "zylvmath.h"

#include "vmath/frame/driver.h"
#include "vmath/invtrig/invtrig.h"
#include "vmath/invtrig/lanes.h"

#include <cmath>

namespace {

constexpr float kPi2 = vmF(0x3FC90FDBu);

// A21 and the two-argument kernels: atan t = t (c0 + c1 s + ... + c8 s^8).
constexpr float kC[9] = {vmF(0x3F800000u), vmF(0xBEAAAA49u), vmF(0x3E4CB79Fu), vmF(0xBE1161F8u), vmF(0x3DD96474u),
                         vmF(0xBD987629u), vmF(0x3D2BC384u), vmF(0xBC7F2631u), vmF(0x3B322CC0u)};
// A24: atan q = q + q s (p0 + p1 s + p2 s^2 + p3 s^3).
constexpr float kP[4] = {vmF(0xBEAAAA6Cu), vmF(0x3E4CAA3Bu), vmF(0xBE0F4E4Eu), vmF(0x3DAE1329u)};
// A11: atan t = t (e0 + e1 s + e2 s^2 + e3 s^3).
constexpr float kE[4] = {vmF(0x3F7FF145u), vmF(0xBEA6A8A3u), vmF(0x3E1E481Bu), vmF(0xBD324820u)};

// Breakpoints of A24 (each belongs to the interval below it), and the high
// and low parts of the arctangents added back.
constexpr float kB1 = vmF(0x3EC00000u); // 0.375
constexpr float kB2 = vmF(0x3F3851ECu); // 0.72
constexpr float kB3 = vmF(0x3FE00000u); // 1.75
constexpr float kB4 = vmF(0x402C0000u); // 2.6875
constexpr float kHi[4] = {vmF(0x3EED6338u), vmF(0x3F490FD8u), vmF(0x3F8DB710u), vmF(0x3FC90FD8u)};
constexpr float kLo[4] = {vmF(0x31AC3768u), vmF(0x34288858u), vmF(0xB4DA2880u), vmF(0x34A88858u)};

template <class F>
[[gnu::always_inline]] inline F ownVmAtanLane_32f_A21(F x)
{
    const F a = vabs(x);
    const auto small = vle(a, F(1.0f));
    const F base = vxorbits(vsel(small, F(0.0f), F(kPi2)), vsign(x));
    const F t = vsel(small, x, -vrcp(x));
    const F z = vsquareNotTiny(t), w = z * z;
    const F E = vfma(vfma(vfma(F(kC[8]), w, F(kC[6])), w, F(kC[4])), w, F(kC[2]));
    const F O = vfma(vfma(vfma(F(kC[7]), w, F(kC[5])), w, F(kC[3])), w, F(kC[1]));
    const F P = vfma(vfma(z, E, O), z, F(kC[0]));
    return vfma(t, P, base);
}

template <class F>
[[gnu::always_inline]] inline F ownVmAtanLane_32f_A24(F x)
{
    const F a = vabs(x);
    // The interval, and its breakpoint b: num = a - b and den = 1 + b a are
    // then exact or rounded once (I0: b = 0 gives a and 1); I4 takes -1/a.
    const auto i1 = vlt(F(kB1), a), i2 = vlt(F(kB2), a), i3 = vlt(F(kB3), a), i4 = vlt(F(kB4), a);
    F b = vand(i1, F(0.5f));
    b = vsel(i2, F(1.0f), b);
    b = vsel(i3, F(2.0f), b);
    F hi = vand(i1, F(kHi[0])), lo = vand(i1, F(kLo[0]));
    hi = vsel(i2, F(kHi[1]), hi);
    lo = vsel(i2, F(kLo[1]), lo);
    hi = vsel(i3, F(kHi[2]), hi);
    lo = vsel(i3, F(kLo[2]), lo);
    hi = vsel(i4, F(kHi[3]), hi);
    lo = vsel(i4, F(kLo[3]), lo);
    const F num = vsel(i4, F(-1.0f), a - b);
    const F den = vsel(i4, a, vfma(b, a, F(1.0f)));
    const F r = vrcp(den);
    const F g = vfma(-r, den, F(1.0f));
    const F R = vfma(vfma(g, g, g), r, r);
    const F qh = R * num;
    const F ql = vfma(-qh, den, num) * R;
    const F s = vsquareNotTiny(qh), w = s * s;
    const F P = vfma(s, vfma(F(kP[3]), w, F(kP[1])), vfma(F(kP[2]), w, F(kP[0])));
    const F L = ql + lo;
    const F V = vfma(P * s, qh, L);
    const F Y = (V + qh) + hi;
    return vorbits(Y, vsign(x));
}

template <class F>
[[gnu::always_inline]] inline F ownVmAtanLane_32f_A11(F x)
{
    const F a = vabs(x);
    const auto small = vle(a, F(1.0f));
    const F base = vxorbits(vsel(small, F(0.0f), F(kPi2)), vsign(x));
    const F r = vrcp(x);
    const F r1 = vfma(-x, r, F(2.0f)) * r;
    // A NaN comes back quiet with its sign flipped, whichever operand the
    // products above let through.
    const F t = vsel(small, x, vsel(vnan(x), vxorbits(x + x, kVmSign<F>), -r1));
    const F z = vsquareNotTiny(t), w = z * z;
    const F P = vfma(z, vfma(F(kE[3]), w, F(kE[1])), vfma(F(kE[2]), w, F(kE[0])));
    return vfma(t, P, base);
}

// Below 2^-125 or from 2^123 up (infinities and NaNs included).
template <class F>
[[gnu::always_inline]] inline auto ownVmAtanSpecialLane_32f_A24(F x)
{
    return vgts(vbits(vabs(x)) - 0x81000000u, 0xFBFFFFFFu);
}

template <class F>
[[gnu::always_inline]] inline auto ownVmAtanSpecialLane_32f_A11(F x)
{
    return veq(vbits(vabs(x)), 0x7F800000u);
}

StatusCode ownVmAtanRepair_32f(const float* x, float* r)
{
    ownVmAtanSpecial_32f(x, r);
    return StatusOk;
}

} // namespace

// In double precision, rounded to single at the end.
void ownVmAtanSpecial_32f(const float* px, float* r)
{
    const float x = *px;
    if (ownVmIsNan(x)) {
        *r = x + x;
        return;
    }
    const double a = std::fabs(double(x));
    if (a >= 0x1p54) { // the infinities too
        *r = float(ownVmCopySign(0x1.921fb54442d18p+0, double(x)));
        return;
    }
    if (a < 0x1p-53) {
        *r = x;
        return;
    }
    *r = float(std::atan(double(x)));
}

StatusCode ownVmAtan_32f_A21(const float* src, float* dst, int32_t len)
{
    return ownVmDrive1<VmPlan{.block = 32}>(src, dst, len, nullptr,
                                            ownVmPackedLanes<float, 4>([](auto x) __attribute__((always_inline)) { return ownVmAtanLane_32f_A21(x); }));
}

StatusCode ownVmAtan_32f_A24(const float* src, float* dst, int32_t len)
{
    return ownVmDrive1<VmPlan{.block = 32}>(
        src, dst, len, nullptr,
        ownVmPackedLanes<float, 2>([](auto x) __attribute__((always_inline)) { return ownVmAtanLane_32f_A24(x); },
                                   [](auto x, auto) __attribute__((always_inline)) { return ownVmAtanSpecialLane_32f_A24(x); }),
        ownVmAtanRepair_32f);
}

StatusCode ownVmAtan_32f_A11(const float* src, float* dst, int32_t len)
{
    return ownVmDrive1<VmPlan{.block = 32}>(
        src, dst, len, nullptr,
        ownVmPackedLanes<float, 4>([](auto x) __attribute__((always_inline)) { return ownVmAtanLane_32f_A11(x); },
                                   [](auto x, auto) __attribute__((always_inline)) { return ownVmAtanSpecialLane_32f_A11(x); }),
        ownVmAtanRepair_32f);
}

constexpr VmFunctionRecord<VmKernel1<float>> ownVmRecordAtan_32f{
    {ownVmAtan_32f_A21, ownVmAtan_32f_A24, ownVmAtan_32f_A11}, {1.092f, 1.42f, 0.764f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsAtan_32f_A21(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordAtan_32f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAtan_32f_A24(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordAtan_32f.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAtan_32f_A11(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordAtan_32f.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
