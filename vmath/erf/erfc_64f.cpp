// erfc of double-precision vectors. With x0 the node nearest to |x| (steps
// of 1/128, 1/64 in the fastest slot) and d = |x| - x0,
//   erfc(x0 + d) = erfc(x0) - (2/sqrt pi) e^(-x0^2) d F(x0 d, d^2),
// F(g, s) the integral of e^(-2gu - su^2) over [0, 1]; a polynomial in g and
// s stands for F - 1. The tables hold both node values scaled by 2^128, so
// every intermediate down to the underflow threshold is a normal double;
// one final fused multiply-add unscales and, for negative x, reflects to
// 2 - erfc|x|, the only rounding after the scaled result (it alone makes the
// denormal results). The highest slot extends each node's erfc by a count
// of G 2^-61 and keeps the rounding error of E - G d. Lanes from T =
// 27.226017111108366 up (+Inf included) and NaNs go to the routine: +0 with
// StatusWarnUnderflow for finite ones.
#include "zylvmath.h"

#include "vmath/ainvh/real_frame.h"
#include "vmath/erf/erf.h"

#include <cstdint>

StatusCode ownVmErfcSpecial_64f(const double* x, double* r);

namespace {

#include "vmath/erf/erfc_64f_tables.inc"

enum class Level { Mid, High, Fast }; // A50, A53, A26

constexpr double kThreshold = 27.226017111108366; // 0x403B39DC41E48BFD

// Coefficients of F - 1 by term, as stored: s^k g^n is the term.
namespace a26 {
constexpr double g1 = -0.9999999999906657, g2 = 0.666666673872792, g3 = -0.333333338480978,
                 g4 = 0.13333206178802837, g5 = -0.044443972132526405, g6 = 0.012754484692017214,
                 g7 = -0.003189022073604012;
constexpr double s0 = -0.33330874066796384, s1 = 0.4999655703218589, s2 = -0.40433525657595937,
                 s3 = 0.22449785837592026;
} // namespace a26
namespace a50 {
constexpr double g2 = 0.6666666666666518, g3 = -0.33333333333332205, g4 = 0.13333333335083714,
                 g5 = -0.04444444445125151, g6 = 0.012698407137443355, g7 = -0.0031746016985401237,
                 g8 = 0.0007061216651913071, g9 = -0.00014122675657683972;
constexpr double s0 = -0.33333333333318454, s1 = 0.5000000004044747, s2 = -0.40000000032830796,
                 s3 = 0.22222193667244533, s4 = -0.0952379747145426, s5 = 0.033383725443234175,
                 s6 = -0.009891268056894675;
constexpr double t0 = 0.09999940475169158, t1 = -0.16666580951997398, t2 = 0.1432772753839577,
                 t3 = -0.08356019279349083;
} // namespace a50
namespace a53 {
constexpr double g2 = 0.6666666666666666, g3 = -0.33333333333332643, g4 = 0.13333333333332972,
                 g5 = -0.044444444449306376, g6 = 0.01269841269996854, g7 = -0.003174601973211448,
                 g8 = 0.000705467092246341, g9 = -0.0001412146358348142, g10 = 2.5675727386570868e-05;
constexpr double s0 = -0.33333333333325893, s1 = 0.49999999999987876, s2 = -0.40000000021009396,
                 s3 = 0.22222222233991368, s4 = -0.09523800253623586, s5 = 0.033333301231169614,
                 s6 = -0.009889631094958537, s7 = 0.002543015084349679;
constexpr double t0 = 0.10000000036784655, t1 = -0.16666613107665604, t2 = 0.14285672088530488,
                 t3 = -0.08352235381293759, t4 = 0.03711722516152693;
constexpr double u0 = -0.024019784703071118, u1 = 0.04191893381011647;
} // namespace a53

template <Level L, class D>
__attribute__((always_inline)) inline D erfcLane(D x)
{
    using U = typename VmBitsOf<D>::type;
    constexpr bool kFast = L == Level::Fast;
    const U sign = vbits(x) & 0x8000000000000000ull;
    const D a = vdouble(vbits(x) & 0x7FFFFFFFFFFFFFFFull);
    // The last node; a NaN |x| gives it too.
    const D c = vmin(a, kFast ? ownVmD(0x403B3C0000000000ull) : ownVmD(0x403B3E0000000000ull));
    const double shifter = kFast ? 0x1p46 : 0x1p45;
    const D z = c + shifter;
    const U k = vbits(z) - vbits(shifter); // round(c N), ties to even
    const D x0 = z - shifter;
    const auto e = vpair(L == Level::High ? ErfcTable_64f_A53 : (kFast ? ErfcTable_64f_A26 : ErfcTable_64f_A50), k);
    const D E = vdouble(e.a);
    // Below 2^-128 erfc rounds to 1 whatever d is; the floor keeps g and s
    // clear of the denormal range.
    const D d = vmax(c, ownVmD(0x37F0000000000000ull)) - x0;
    const D g = x0 * d;
    const D s = d * d;
    D R;
    if constexpr (L == Level::Fast) {
        using namespace a26;
        D b = vfma(vfma(vfma(D(s3), g, D(s2)), g, D(s1)), g, D(s0));
        D p = b * s;
        p = vfma(D(g1), g, p);
        D q = vfma(vfma(vfma(vfma(vfma(D(g7), g, D(g6)), g, D(g5)), g, D(g4)), g, D(g3)), g, D(g2));
        const D Q = vfma(g * g, q, p);
        const D t = vdouble(e.b) * d;
        const D u = vfma(t, Q, t);
        R = E - u;
    } else if constexpr (L == Level::Mid) {
        using namespace a50;
        const D q2 = vfma(vfma(vfma(D(t3), g, D(t2)), g, D(t1)), g, D(t0));
        const D b = vfma(vfma(vfma(vfma(vfma(D(s6), g, D(s5)), g, D(s4)), g, D(s3)), g, D(s2)), g, D(s1));
        D p = vfma(q2, s, D(s0));
        p = vfma(g, b, p);
        p = vfma(s, p, -g);
        const D q = vfma(vfma(vfma(vfma(vfma(vfma(vfma(D(g9), g, D(g8)), g, D(g7)), g, D(g6)), g, D(g5)), g, D(g4)),
                              g, D(g3)),
                         g, D(g2));
        const D Q = vfma(g * g, q, p);
        const D t = vdouble(e.b) * d;
        const D u = vfma(t, Q, t);
        R = E - u;
    } else {
        using namespace a53;
        const U W = e.b;
        const D q3 = vfma(D(u1), g, D(u0));
        const D q2 = vfma(vfma(vfma(vfma(D(t4), g, D(t3)), g, D(t2)), g, D(t1)), g, D(t0));
        D p = vfma(s, q3, q2);
        p = vfma(p, s, D(s0));
        const D b = vfma(vfma(vfma(vfma(vfma(vfma(D(s7), g, D(s6)), g, D(s5)), g, D(s4)), g, D(s3)), g, D(s2)),
                         g, D(s1));
        p = vfma(g, b, p);
        // m 2^-61, exactly.
        const D cm = vdouble(vshr<55>(W) | 0x3F60000000000000ull) - 0x1p-9;
        const D p3 = vfma(s * d, p, -cm);
        const D q = vfma(vfma(vfma(vfma(vfma(vfma(vfma(vfma(D(g10), g, D(g9)), g, D(g8)), g, D(g7)), g, D(g6)),
                                        g, D(g5)),
                                   g, D(g4)),
                              g, D(g3)),
                         g, D(g2));
        const D p1 = vfma(g * g, q, -g);
        p = vfma(p1, d, p3);
        const D G = vdouble((W & 0x007FFFFFFFFFFFFFull) + (vbits(E) & 0x7FF0000000000000ull));
        // H = E - G d rounded once, and its rounding error (E - H is exact).
        const D H = vfma(-G, d, E);
        const D err = vfma(d, G, -(E - H));
        p = vfma(p, G, err);
        R = H - p;
    }
    // 2^-128 with the sign of x, and 0 or 2.
    const D scale = vdouble(sign | 0x37F0000000000000ull);
    const D offset = 1.0 - vdouble(sign | 0x3FF0000000000000ull);
    return vfma(scale, R, offset);
}

// Flagged: not x < T (T and above, +Inf, NaNs).
template <class D>
__attribute__((always_inline)) inline auto erfcFlag(D x)
{
    return ~vlt(x, D(kThreshold));
}

template <Level L, int G, int B>
StatusCode erfcKernel(const double* src, double* dst, int32_t len, const int32_t* word)
{
    return ownVmRealKernel<double, G, VmPlan{.block = B, .fill = 0.75}>(
        src, dst, len, word, [](auto x) __attribute__((always_inline)) { return erfcLane<L>(x); },
        [](auto x, auto) { return erfcFlag(x); }, ownVmErfcSpecial_64f);
}

} // namespace

// NaNs come back quiet, +Inf gives +0; finite x from T up (the kernels pass
// nothing else) give +0 with the underflow warning.
StatusCode ownVmErfcSpecial_64f(const double* px, double* r)
{
    const double x = *px;
    if (ownVmIsNonFinite(x)) {
        *r = ownVmIsNan(x) ? x * x : 0.0;
        return StatusOk;
    }
    *r = 0.0;
    return StatusWarnUnderflow;
}

StatusCode ownVmErfc_64f_A50(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return erfcKernel<Level::Mid, 4, 32>(src, dst, len, &kWord);
}

StatusCode ownVmErfc_64f_A53(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return erfcKernel<Level::High, 4, 32>(src, dst, len, &kWord);
}

StatusCode ownVmErfc_64f_A26(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return erfcKernel<Level::Fast, 4, 16>(src, dst, len, &kWord);
}

constexpr VmFunctionRecord<VmKernel1<double>> ownVmRecordErfc_64f{
    {ownVmErfc_64f_A50, ownVmErfc_64f_A53, ownVmErfc_64f_A26}, {3.944f, 5.51f, 3.247f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsErfc_64f_A50(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordErfc_64f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsErfc_64f_A53(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordErfc_64f.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsErfc_64f_A26(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordErfc_64f.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
