// Hypotenuse sqrt(a^2 + b^2) of two single-precision vectors.
//
// The vector path works on the sum of squares s and serves the sums in
// [1.375 2^-67, 1.25 2^66] (A21, A24) or the normal sums (A11): a start
// value y of 1/sqrt(s) (estimate.h), then one coupled Newton step on
// g ~ sqrt(s) and h ~ 1/(2 sqrt(s)) and a residual correction; A24 carries
// s as a head-and-tail pair and takes the residual against it. A11 is s
// times the start value. Other lanes (zeros, sums that underflow or
// overflow, infinities, NaNs) go to ownVmHypotSpecial_32f, which computes
// in double precision with power-of-two scaling. Nothing warns.
#include "zylvmath.h"

#include "vmath/frame/fpbits.h"
#include "vmath/frame/driver.h"
#include "vmath/root/estimate.h"
#include "vmath/root/hypot_scaled.h"
#include "vmath/root/root.h"
#include "vmath/root/scalar.h"

#include <algorithm>
#include <cmath>

namespace {

inline bool ownVmHypotFlagSum_32f(float s)
{
    const int32_t b = int32_t(ownVmBits(s));
    return b < 0x1E300000 || b > 0x60A00000;
}

// The coupled step and the correction shared by A21 and A24: g1, h1 from s.
struct VmHypotRoot {
    float g1;
    float h1;
};

// The coupled step squares the start value's error, and the residual
// correction squares it again, so the cheaper start value (within 2^-13.2)
// leaves the results as accurate as a 14-bit estimate would.
inline VmHypotRoot ownVmHypotNewton_32f(float s)
{
    const float y = ownVmRsqrtEstimateFast_32f(s);
    const float g = s * y;
    const float h = 0.5f * y;
    const float r = std::fma(-g, h, 0.5f);
    return {std::fma(r, g, g), std::fma(r, h, h)};
}

inline VmFlagged<float> ownVmHypotLane_32f_A21(float a, float b)
{
    const float s = std::fma(b, b, a * a);
    const VmHypotRoot n = ownVmHypotNewton_32f(s);
    const float d = std::fma(n.g1, n.g1, -s);
    return {std::fma(-n.h1, d, n.g1), ownVmHypotFlagSum_32f(s)};
}

struct VmHypotSum32 {
    float H;
    float L;
};

// a^2 + b^2 as H + L: the larger magnitude split at 4 fraction bits, the
// smaller one too when it lies within four binades of it.
inline VmHypotSum32 ownVmHypotSum_32f(float a, float b)
{
    const uint32_t ua = ownVmAbsBits(a), ub = ownVmAbsBits(b);
    const uint32_t ux = std::max(ua, ub), uy = std::min(ua, ub);
    const float X = ownVmFloat(ux), Y = ownVmFloat(uy);
    const float Xh = ownVmFloat(ux & 0xFFF80000u);
    const float Xl = X - Xh;
    const uint32_t keep = 0xFFF80000u & -uint32_t(int32_t(ux - uy) <= 0x02000000); // (a plain select does not vectorise)
    const float Yh = ownVmFloat(uy & keep);
    const float Yl = Y - Yh;
    float H = Xh * Xh;
    H = std::fma(Yh, Yh, H);
    float L = (X + Xh) * Xl;
    L = std::fma(Yl, Y, L);
    L = std::fma(Yl, Yh, L);
    return {H, L};
}

inline VmFlagged<float> ownVmHypotLane_32f_A24(float a, float b)
{
    const VmHypotSum32 q = ownVmHypotSum_32f(a, b);
    const float s = q.H + q.L;
    const VmHypotRoot n = ownVmHypotNewton_32f(s);
    const float gh = ownVmFloat(ownVmBits(n.g1) & 0xFFFFE000u);
    const float gl = n.g1 - gh;
    float R = std::fma(gh, gh, -q.H);
    R = std::fma(gl, gh, R);
    R = std::fma(n.g1, gl, R);
    R = R - q.L;
    return {std::fma(-n.h1, R, n.g1), ownVmHypotFlagSum_32f(s)};
}

inline VmFlagged<float> ownVmHypotLane_32f_A11(float a, float b)
{
    const float s = std::fma(b, b, a * a);
    const int e = ownVmExpField(s);
    return {s * ownVmRsqrtEstimateFast_32f(s), e == 0 || e == 255};
}

} // namespace

void ownVmHypotSpecial_32f(const float* pa, const float* pb, float* r)
{
    const float a = *pa, b = *pb;
    const bool aOdd = ownVmIsNonFinite(a), bOdd = ownVmIsNonFinite(b);
    if (ownVmIsInf(a) || (aOdd && ownVmIsInf(b))) {
        *r = INFINITY;
    } else if (aOdd) {
        *r = ownVmQuiet(a); // a NaN: the first one wins, also over a second NaN
    } else if (bOdd) {
        *r = ownVmIsInf(b) ? INFINITY : ownVmQuiet(b);
    } else if (a == 0.0f && b == 0.0f) {
        *r = 0.0f;
    } else {
        *r = float(ownVmHypotScaled_64f(std::fabs(double(a)), std::fabs(double(b))));
    }
}

namespace {

// The lanes the vector method cannot serve take the scaled procedure of the
// routine four at a time; the routine itself gets the infinities, NaNs and
// pairs of zeros. Nothing warns: the routine's result is the element's.
template <class Lane>
inline StatusCode ownVmHypotRun_32f(const float* a, const float* b, float* dst, int32_t len, Lane lane)
{
    return ownVmDrive2<VmPlan{.block = 64}>(a, b, dst, len, nullptr, ownVmLanes(lane),
                                             [](const float* x, const float* y, float* r) {
                                                 ownVmHypotSpecial_32f(x, y, r);
                                                 return StatusOk;
                                             },
                                             ownVmHypotScaledPath_32f());
}

} // namespace

StatusCode ownVmHypot_32f_A21(const float* a, const float* b, float* dst, int32_t len)
{
    return ownVmHypotRun_32f(a, b, dst, len, [](float x, float y) { return ownVmHypotLane_32f_A21(x, y); });
}

StatusCode ownVmHypot_32f_A24(const float* a, const float* b, float* dst, int32_t len)
{
    return ownVmHypotRun_32f(a, b, dst, len, [](float x, float y) { return ownVmHypotLane_32f_A24(x, y); });
}

StatusCode ownVmHypot_32f_A11(const float* a, const float* b, float* dst, int32_t len)
{
    return ownVmHypotRun_32f(a, b, dst, len, [](float x, float y) { return ownVmHypotLane_32f_A11(x, y); });
}

constexpr VmFunctionRecord<VmKernel2<float>> ownVmRecordHypot_32f{
    {ownVmHypot_32f_A21, ownVmHypot_32f_A24, ownVmHypot_32f_A11}, {0.607f, 0.871f, 0.431f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsHypot_32f_A21(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len)
{
    return ownVmRecordHypot_32f.kernel[VmSlotMiddle](pSrc1, pSrc2, pDst, len);
}

ZYLVMATH_API StatusCode zylsHypot_32f_A24(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len)
{
    return ownVmRecordHypot_32f.kernel[VmSlotHighest](pSrc1, pSrc2, pDst, len);
}

ZYLVMATH_API StatusCode zylsHypot_32f_A11(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len)
{
    return ownVmRecordHypot_32f.kernel[VmSlotFastest](pSrc1, pSrc2, pDst, len);
}

} // extern "C"
