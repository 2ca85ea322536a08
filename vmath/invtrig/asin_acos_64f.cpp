// Arcsine and arccosine of double-precision vectors.
//
// The reduction of the single-precision kernels (asin_acos_32f.cpp) in
// double precision: t = x^2 below |x| = 0.5 and t = y = (1 - |x|)/2 from
// there on, and one polynomial Q in t for both branches. The middle and
// fastest accuracies take the root 2 sqrt(y) from the IEEE square root; the
// highest carries it in two parts, g - c, from a reciprocal-square-root
// estimate r as g = 2 y r corrected by a series in h = 2 (y r^2 - 1), and
// pi/2 (pi) in two parts too. Every argument in [-1, 1] and every NaN (the arcsine's) is
// finished on the vector path; out of the domain the scalar routine gives
// the default NaN and StatusWarnDomain, one callout each; the arccosine also
// sends NaNs there, which come back quiet and report nothing.
#include "zylvmath.h"

#include "vmath/frame/driver.h"
#include "vmath/invtrig/invtrig.h"
#include "vmath/invtrig/lanes.h"

namespace {

constexpr double kPi2Hi = vmD(0x3FF921FB54442D18ull);
constexpr double kPi2Lo = vmD(0x3C91A62633145C07ull);
constexpr double kPiHi = vmD(0x400921FB54442D18ull);
constexpr double kPiLo = vmD(0x3CA1A62633145C07ull);
constexpr double kTiny = vmD(0x3000000000000000ull); // 2^-255: below, the estimate is not taken

// 1 - h P(h) for (1 + h/2)^(-1/2): P = c4 + c3 h + c2 h^2 + c1 h^3 (the
// highest accuracy's root).
constexpr double kC1 = vmD(0xBF918000993B24C3ull), kC2 = vmD(0x3FA400006F70D42Dull);
constexpr double kC3 = vmD(0xBFB7FFFFFFFFFE97ull), kC4 = vmD(0x3FCFFFFFFFFFFF9Dull);
// Q(t) = (asin(sqrt t)/sqrt t - 1)/t, degree 11 (A50, A53) and 5 (A26).
constexpr double kQ[12] = {vmD(0x3FC555555555529Cull), vmD(0x3FB333333337E0DEull), vmD(0x3FA6DB6DB3B445F8ull),
                           vmD(0x3F9F1C72E13AD8BEull), vmD(0x3F96E89CEBDEFADDull), vmD(0x3F91C6DCF538AD2Eull),
                           vmD(0x3F8C6DBBCB88BD57ull), vmD(0x3F88F8DC2AFCCAD6ull), vmD(0x3F7A583395D45ED5ull),
                           vmD(0x3F943F44BFBC3BAEull), vmD(0xBF90FB17F7DBB0EDull), vmD(0x3FA07520C70EB909ull)};
constexpr double kQFast[6] = {vmD(0x3FC5555480C83A45ull), vmD(0x3FB33399EBF85B6Aull), vmD(0x3FA6C8ED2A4CCE54ull),
                              vmD(0x3FA056B4151FA155ull), vmD(0x3F8CE147EA9E9282ull), vmD(0x3FA36C5AF645A11Eull)};

enum class Level { A50, A53, A26 };

template <Level L, class F>
[[gnu::always_inline]] inline F ownVmSeries(F t)
{
    if constexpr (L == Level::A26) {
        const F t2 = t * t;
        const F E1 = vfma(F(kQFast[5]), t, F(kQFast[4]));
        const F E2 = vfma(F(kQFast[3]), t, F(kQFast[2]));
        const F E3 = vfma(F(kQFast[1]), t, F(kQFast[0]));
        return vfma(vfma(E1, t2, E2), t2, E3);
    } else {
        const F t2 = t * t, t4 = t2 * t2;
        const F E1 = vfma(F(kQ[11]), t, F(kQ[10]));
        const F E2 = vfma(F(kQ[9]), t, F(kQ[8]));
        const F E3 = vfma(F(kQ[7]), t, F(kQ[6]));
        const F E4 = vfma(F(kQ[5]), t, F(kQ[4]));
        const F E5 = vfma(F(kQ[3]), t, F(kQ[2]));
        const F X = vfma(vfma(vfma(E1, t2, E2), t4, vfma(E3, t2, E4)), t2, E5);
        if constexpr (L == Level::A50)
            return vfma(X, t2, vfma(F(kQ[1]), t, F(kQ[0])));
        else
            return vfma(vfma(X, t, F(kQ[1])), t, F(kQ[0]));
    }
}

// The root's parts for the highest accuracy: g = y2 r and the correction
// factor's h and P.
template <class F>
struct VmRootParts {
    F g, h, P;
};
template <class F>
[[gnu::always_inline]] inline VmRootParts<F> ownVmRoot(F y2, F r)
{
    const F g = y2 * r;
    const F h = vfma(y2, r * r, F(-2.0));
    return {g, h, vfma(vfma(vfma(F(kC1), h, F(kC2)), h, F(kC3)), h, F(kC4))};
}

template <class F>
[[gnu::always_inline]] inline F ownVmRootEstimate(F y)
{
    return vand(vge(y, F(kTiny)), vrsqrt(y));
}

template <Level L, class F>
[[gnu::always_inline]] inline F ownVmAsinLane_64f(F x)
{
    const F a = vabs(x);
    const F y = vfma(-a, F(0.5), F(0.5));
    const auto near0 = vlt(a, F(0.5));
    const F t = vmin(vsquareNotTiny(a), y);
    const F y2 = y + y;
    const F u = ownVmSeries<L>(t) * t;
    F R;
    if constexpr (L == Level::A53) {
        const F r = ownVmRootEstimate(y);
        const VmRootParts<F> rp = ownVmRoot(y2, r);
        const F gl = vfma(y2, r, -rp.g);
        const F c = vfma(rp.g * rp.h, rp.P, -gl);
        const F w1 = c - rp.g;
        const F s1 = F(kPi2Hi) - rp.g;
        const F lo1 = (F(kPi2Lo) + c) - (rp.g - (F(kPi2Hi) - s1));
        const F s = vsel(near0, a, s1), w = vsel(near0, a, w1), lo = vsel(near0, F(0.0), lo1);
        R = s + vfma(u, w, lo);
    } else {
        const F w = vsel(near0, a, F(-2.0) * vsqrt(y));
        R = vsel(near0, F(0.0), F(kPi2Hi)) + vfma(u, w, w);
    }
    // A NaN comes back as the argument made quiet.
    R = vsel(vnan(x), vabs(x + x), R);
    return vxorbits(R, vsign(x));
}

template <Level L, class F>
[[gnu::always_inline]] inline F ownVmAcosLane_64f(F x)
{
    const F a = vabs(x);
    const auto neg = vsign(x);
    const F y = vfma(-a, F(0.5), F(0.5));
    const F aa = vsquareNotTiny(a);
    const auto near0 = vlt(aa, y);
    const F t = vmin(aa, y);
    const F u = ownVmSeries<L>(t) * t;
    if constexpr (L == Level::A53) {
        const F y2 = vand(~near0, y + y);
        const F r = ownVmRootEstimate(y);
        const VmRootParts<F> rp = ownVmRoot(y2, r);
        const F gl = vfma(y2, r, -rp.g);
        const F c = vfma(rp.g * rp.h, rp.P, -gl);
        const F w = vsel(near0, -a, rp.g);
        const auto pi = ~near0 & ~vlt(t, x); // near one, x negative
        const F Khi = vsel(near0, F(kPi2Hi), vand(pi, F(kPiHi)));
        const F Klo = vsel(near0, F(kPi2Lo), vand(pi, F(kPiLo)));
        const F Lo = vxorbits(Klo, neg) - c;
        const F M = vfma(w - c, u, Lo);
        return Khi + vxorbits(M + w, neg);
    } else {
        const F w = vxorbits(vsel(near0, -a, F(2.0) * vsqrt(y)), neg);
        const F K = vand(near0, F(kPi2Hi)) + vand(~near0 & vlt(x, t), F(kPiHi));
        return K + vfma(u, w, w);
    }
}

template <class F>
[[gnu::always_inline]] inline auto ownVmAsinFlag_64f(F x)
{
    return vlt(F(1.0), vabs(x));
}
template <class F>
[[gnu::always_inline]] inline auto ownVmAcosFlag_64f(F x)
{
    return ~vle(F(-1.0), -vabs(x));
}

template <Level L>
StatusCode ownVmAsinRun_64f(const double* src, double* dst, int32_t len, const int32_t* word)
{
    return ownVmDrive1<VmPlan{.block = 32}>(
        src, dst, len, word,
        ownVmPackedLanes<double, L == Level::A53 ? 1 : 2>([](auto x) __attribute__((always_inline)) { return ownVmAsinLane_64f<L>(x); },
                                    [](auto x, auto) __attribute__((always_inline)) { return ownVmAsinFlag_64f(x); }),
        ownVmAsinSpecial_64f_A50);
}

template <VmPlan P, Level L>
StatusCode ownVmAcosRun_64f(const double* src, double* dst, int32_t len, const int32_t* word)
{
    return ownVmDrive1<P>(src, dst, len, word,
                          ownVmPackedLanes<double, L == Level::A53 ? 1 : 2>([](auto x) __attribute__((always_inline)) { return ownVmAcosLane_64f<L>(x); },
                                                                [](auto x, auto) __attribute__((always_inline)) { return ownVmAcosFlag_64f(x); }),
                          ownVmAcosSpecial_64f_A50);
}

constexpr int32_t kWordAsinA50 = 0, kWordAsinA53 = 0, kWordAsinA26 = 0;
constexpr int32_t kWordAcosA50 = 0, kWordAcosA53 = 0, kWordAcosA26 = 0;

} // namespace

int32_t ownVmAsinSpecial_64f_A50(const double* px, double* r)
{
    const double x = *px;
    *r = ownVmIsInf(x) ? x / x : (x - x) / (x - x);
    return StatusWarnDomain;
}

int32_t ownVmAcosSpecial_64f_A50(const double* px, double* r)
{
    const double x = *px;
    if (ownVmIsNonFinite(x)) {
        *r = x / x;
        return ownVmIsNan(x) ? StatusOk : StatusWarnDomain;
    }
    *r = (x - x) / (x - x);
    return StatusWarnDomain;
}

StatusCode ownVmAsin_64f_A50(const double* src, double* dst, int32_t len)
{
    return ownVmAsinRun_64f<Level::A50>(src, dst, len, &kWordAsinA50);
}
StatusCode ownVmAsin_64f_A53(const double* src, double* dst, int32_t len)
{
    return ownVmAsinRun_64f<Level::A53>(src, dst, len, &kWordAsinA53);
}
StatusCode ownVmAsin_64f_A26(const double* src, double* dst, int32_t len)
{
    return ownVmAsinRun_64f<Level::A26>(src, dst, len, &kWordAsinA26);
}
StatusCode ownVmAcos_64f_A50(const double* src, double* dst, int32_t len)
{
    return ownVmAcosRun_64f<VmPlan{.block = 32}, Level::A50>(src, dst, len, &kWordAcosA50);
}
StatusCode ownVmAcos_64f_A53(const double* src, double* dst, int32_t len)
{
    return ownVmAcosRun_64f<VmPlan{.block = 16}, Level::A53>(src, dst, len, &kWordAcosA53);
}
StatusCode ownVmAcos_64f_A26(const double* src, double* dst, int32_t len)
{
    return ownVmAcosRun_64f<VmPlan{.block = 32}, Level::A26>(src, dst, len, &kWordAcosA26);
}

constexpr VmFunctionRecord<VmKernel1<double>> ownVmRecordAsin_64f{
    {ownVmAsin_64f_A50, ownVmAsin_64f_A53, ownVmAsin_64f_A26}, {2.685f, 3.129f, 1.988f}};
constexpr VmFunctionRecord<VmKernel1<double>> ownVmRecordAcos_64f{
    {ownVmAcos_64f_A50, ownVmAcos_64f_A53, ownVmAcos_64f_A26}, {2.891f, 3.464f, 2.195f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsAsin_64f_A50(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordAsin_64f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAsin_64f_A53(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordAsin_64f.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAsin_64f_A26(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordAsin_64f.kernel[VmSlotFastest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAcos_64f_A50(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordAcos_64f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAcos_64f_A53(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordAcos_64f.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAcos_64f_A26(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordAcos_64f.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
