// Arcsine and arccosine of single-precision vectors.
//
// Both rest on one reduction: below |x| = 0.5 the series asin a = a (1 +
// z P(z)) with z = x^2; from 0.5 to 1 the half-angle form asin a = pi/2 -
// 2 asin sqrt(y), y = (1 - a)/2, with z = y. Every lane takes both branches
// and keeps one by masks; no division, no table. The middle and fastest
// accuracies take the root sqrt(2 (1 - a)) from the IEEE square root; the
// highest carries it in two parts, from a reciprocal-square-root estimate
// corrected by a short series in its error, and pi/2 (pi) in two parts too.
// Every argument in [-1, 1] and every NaN (the arcsine's) is finished on the
// vector path; out of the domain the scalar routine gives the default NaN
// and StatusWarnDomain, one callout each. The arccosine also sends NaNs
// there, which come back quiet and report nothing.
#include "zylvmath.h"

#include "vmath/frame/driver.h"
#include "vmath/invtrig/invtrig.h"
#include "vmath/invtrig/lanes.h"

namespace {

constexpr float kPi2Hi = vmF(0x3FC90FDBu);
constexpr float kPi2Lo = vmF(0xB33BBD2Eu);
constexpr float kPiHi = vmF(0x40490FDBu);
constexpr float kPiLo = vmF(0xB3BBBD2Eu);
constexpr float kQ1 = vmF(0xBDC00004u); // -0.09375..., the second-order root correction
constexpr float kQ0 = vmF(0x3E800001u); // 0.25...
constexpr float kTiny = vmF(0x2F800000u); // 2^-32: below, the estimate is not taken
constexpr float kC[5] = {vmF(0x3E2AAAFFu), vmF(0x3D997C12u), vmF(0x3D3A9AB4u), vmF(0x3CC32A6Bu), vmF(0x3D2EDC07u)};
constexpr float kE[3] = {vmF(0x380561A3u), vmF(0x3E2876B2u), vmF(0x3DC4C6AEu)};

enum class Level { A21, A24, A11 };

// The reciprocal-square-root estimate of y, zero where y is tiny (which in
// the domain means |x| = 1) and for NaNs.
template <class F>
[[gnu::always_inline]] inline F ownVmRootEstimate(F y)
{
    return vand(vge(y, F(kTiny)), vrsqrt(y));
}

// z P(z), the series of both middle and highest accuracies.
template <class F>
[[gnu::always_inline]] inline F ownVmSeries(F z)
{
    const F u = vfma(F(kC[4]), z, F(kC[3]));
    const F v = vfma(F(kC[2]), z, F(kC[1]));
    const F zz = z * z;
    const F P = vfma(z, vfma(u, zz, v), F(kC[0]));
    return P * z;
}

// asin of e0 + e1 z + e2 z^2 over its argument, less one: the fastest's.
template <class F>
[[gnu::always_inline]] inline F ownVmSeriesFast(F z)
{
    return vfma(z, vfma(F(kE[2]), z, F(kE[1])), F(kE[0]));
}

// The root as a pair: s_hi - d, s_hi the product of w's leading 11 bits.
// The estimate here has 24 significant bits, so s_hi is not exact: s_lo
// takes its rounding error too, or half of it would stay in the root.
template <class F>
struct VmRootPair {
    F hi, d;
};
template <class F>
[[gnu::always_inline]] inline VmRootPair<F> ownVmRoot_A24(F w, F r)
{
    const F wh = vfrom<F>(vbits(w) & 0xFFFFE000u);
    const F wl = w - wh;
    const F sh = wh * r, sl = vfma(wl, r, vfma(wh, r, -sh));
    const F e = vfma(sh, r, F(-2.0f)) + sl * r;
    const F s = sh + sl;
    const F q = vfma(F(kQ1), e, F(kQ0));
    return {sh, vfma(s * e, q, -sl)};
}

template <Level L, class F>
[[gnu::always_inline]] inline F ownVmAsinLane_32f(F x)
{
    const F a = vabs(x);
    const auto near0 = vlt(a, F(0.5f));
    const F y = vfma(F(-0.5f), a, F(0.5f));
    const F z = vmin(vsquareNotTiny(a), y);
    const F w = y + y;
    F R;
    if constexpr (L == Level::A24) {
        const F p = ownVmSeries(z);
        const VmRootPair<F> s = ownVmRoot_A24(w, ownVmRootEstimate(y));
        // -sqrt(2 (1 - |x|)) is d - s_hi here; pi/2 in two parts.
        const F T1 = F(kPi2Hi) - s.hi;
        const F E = s.hi - (F(kPi2Hi) - T1);
        const F t1 = s.d - s.hi;
        const F L1 = (F(kPi2Lo) + s.d) - E;
        const F T = vsel(near0, a, T1), t = vsel(near0, a, t1), Lo = vsel(near0, F(0.0f), L1);
        R = T + vfma(p, t, Lo);
    } else {
        const F p = L == Level::A21 ? ownVmSeries(z) : ownVmSeriesFast(z);
        const F t = vsel(near0, a, F(-2.0f) * vsqrt(y));
        R = vfma(p, t, t) + vsel(near0, F(0.0f), F(kPi2Hi));
    }
    // A NaN comes back as the argument made quiet (the negations above
    // would leave its sign to the order of the operands).
    R = vsel(vnan(x), vabs(x + x), R);
    return vxorbits(R, vsign(x));
}

template <Level L, class F>
[[gnu::always_inline]] inline F ownVmAcosLane_32f(F x)
{
    const F sx = vfrom<F>(vsign(x));
    const F a = vorbits(x, kVmSign<F>); // -|x|
    const F y = vfma(a, F(0.5f), F(0.5f));
    const F z = vmin(vsquareNotTiny(a), y);
    const auto near0 = vlt(z, y);
    const F w = y + y;
    const auto neg = vbits(sx);
    if constexpr (L == Level::A24) {
        const F p = ownVmSeries(z);
        const VmRootPair<F> s = ownVmRoot_A24(w, ownVmRootEstimate(y));
        const F d = vand(~near0, s.d);
        const auto pi = ~near0 & ~vlt(z, x); // near one, x negative
        const F Chi = vsel(near0, F(kPi2Hi), vand(pi, F(kPiHi)));
        const F Clo = vsel(near0, F(kPi2Lo), vand(pi, F(kPiLo)));
        const F th = vsel(near0, a, s.hi);
        const F L1 = vxorbits(Clo, neg);
        const F R2 = vfma(p, th - d, L1 - d);
        return vxorbits(R2 + th, neg) + Chi;
    } else {
        const F p = L == Level::A21 ? ownVmSeries(z) : ownVmSeriesFast(z);
        const F t = vxorbits(vsel(near0, a, F(2.0f) * vsqrt(y)), neg);
        const F K = vand(near0, F(kPi2Hi)) + vand(~near0 & vlt(x, z), F(kPiHi));
        return K + vfma(p, t, t);
    }
}

// Out of the domain: finite |x| > 1 and the infinities; the arccosine's
// also NaNs (everything but -1 <= -|x|).
template <class F>
[[gnu::always_inline]] inline auto ownVmAsinFlag_32f(F x)
{
    return vlt(F(1.0f), vabs(x));
}
template <class F>
[[gnu::always_inline]] inline auto ownVmAcosFlag_32f(F x)
{
    return ~vle(F(-1.0f), vorbits(x, kVmSign<F>));
}

template <Level L>
StatusCode ownVmAsinRun_32f(const float* src, float* dst, int32_t len, const int32_t* word)
{
    return ownVmDrive1<VmPlan{.block = 32}>(
        src, dst, len, word,
        ownVmPackedLanes<float, L == Level::A24 ? 1 : 2>([](auto x) __attribute__((always_inline)) { return ownVmAsinLane_32f<L>(x); },
                                   [](auto x, auto) __attribute__((always_inline)) { return ownVmAsinFlag_32f(x); }),
        ownVmAsinSpecial_32f_A21);
}

template <Level L>
StatusCode ownVmAcosRun_32f(const float* src, float* dst, int32_t len, const int32_t* word)
{
    return ownVmDrive1<VmPlan{.block = 32}>(
        src, dst, len, word,
        ownVmPackedLanes<float, L == Level::A24 ? 1 : 2>([](auto x) __attribute__((always_inline)) { return ownVmAcosLane_32f<L>(x); },
                                   [](auto x, auto) __attribute__((always_inline)) { return ownVmAcosFlag_32f(x); }),
        ownVmAcosSpecial_32f_A21);
}

// The callout words of the kernels.
constexpr int32_t kWordAsinA21 = 0, kWordAsinA24 = 0, kWordAsinA11 = 0;
constexpr int32_t kWordAcosA21 = 0, kWordAcosA24 = 0, kWordAcosA11 = 0;

} // namespace

// An infinity: inf/inf; finite |x| > 1: 0/0. Both the default NaN.
int32_t ownVmAsinSpecial_32f_A21(const float* px, float* r)
{
    const float x = *px;
    *r = ownVmIsInf(x) ? x / x : (x - x) / (x - x);
    return StatusWarnDomain;
}

// NaNs: x/x, the NaN made quiet, and no warning; the rest as the arcsine's.
int32_t ownVmAcosSpecial_32f_A21(const float* px, float* r)
{
    const float x = *px;
    if (ownVmIsNonFinite(x)) {
        *r = x / x;
        return ownVmIsNan(x) ? StatusOk : StatusWarnDomain;
    }
    *r = (x - x) / (x - x);
    return StatusWarnDomain;
}

StatusCode ownVmAsin_32f_A21(const float* src, float* dst, int32_t len)
{
    return ownVmAsinRun_32f<Level::A21>(src, dst, len, &kWordAsinA21);
}
StatusCode ownVmAsin_32f_A24(const float* src, float* dst, int32_t len)
{
    return ownVmAsinRun_32f<Level::A24>(src, dst, len, &kWordAsinA24);
}
StatusCode ownVmAsin_32f_A11(const float* src, float* dst, int32_t len)
{
    return ownVmAsinRun_32f<Level::A11>(src, dst, len, &kWordAsinA11);
}
StatusCode ownVmAcos_32f_A21(const float* src, float* dst, int32_t len)
{
    return ownVmAcosRun_32f<Level::A21>(src, dst, len, &kWordAcosA21);
}
StatusCode ownVmAcos_32f_A24(const float* src, float* dst, int32_t len)
{
    return ownVmAcosRun_32f<Level::A24>(src, dst, len, &kWordAcosA24);
}
StatusCode ownVmAcos_32f_A11(const float* src, float* dst, int32_t len)
{
    return ownVmAcosRun_32f<Level::A11>(src, dst, len, &kWordAcosA11);
}

constexpr VmFunctionRecord<VmKernel1<float>> ownVmRecordAsin_32f{
    {ownVmAsin_32f_A21, ownVmAsin_32f_A24, ownVmAsin_32f_A11}, {1.072f, 1.488f, 0.878f}};
constexpr VmFunctionRecord<VmKernel1<float>> ownVmRecordAcos_32f{
    {ownVmAcos_32f_A21, ownVmAcos_32f_A24, ownVmAcos_32f_A11}, {1.139f, 1.588f, 0.954f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsAsin_32f_A21(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordAsin_32f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAsin_32f_A24(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordAsin_32f.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAsin_32f_A11(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordAsin_32f.kernel[VmSlotFastest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAcos_32f_A21(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordAcos_32f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAcos_32f_A24(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordAcos_32f.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsAcos_32f_A11(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordAcos_32f.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
