// MPFR references of the inverse error functions, which MPFR lacks: Newton
// steps on mpfr_erf and mpfr_erfc (in the logarithm, for the far tails),
// first at 64 bits and then at 128.
#pragma once

#include "ulp.h"

#include <algorithm>
#include <cmath>

#if defined(ZYL_HAVE_MPFR)

namespace vmtest {

constexpr mpfr_prec_t kNewtonPrec = 128; // 75 bits beyond a double, ample for errors in ulps

// Newton steps y += (ln erfc y - ln v) erfc(y) / ((2/sqrt pi) e^(-y^2)) at
// precision prec until the step is below the last 24 bits of y (quadratic convergence: the
// result is then exact to the precision).
inline void newtonErfc(mpfr_ptr y, mpfr_srcptr v, mpfr_prec_t prec)
{
    VmRef e(prec), g(prec), t(prec), lv(prec), c(prec);
    mpfr_prec_round(y, prec, MPFR_RNDN);
    mpfr_log(lv, v, MPFR_RNDN);
    mpfr_const_pi(c, MPFR_RNDN);
    mpfr_sqrt(c, c, MPFR_RNDN);
    mpfr_ui_div(c, 2, c, MPFR_RNDN); // 2 / sqrt(pi)
    for (int it = 0; it < 100; ++it) {
        mpfr_erfc(e, y, MPFR_RNDN);
        mpfr_log(t, e, MPFR_RNDN);
        mpfr_sub(t, t, lv, MPFR_RNDN);
        mpfr_mul(t, t, e, MPFR_RNDN);
        mpfr_sqr(g, y, MPFR_RNDN);
        mpfr_neg(g, g, MPFR_RNDN);
        mpfr_exp(g, g, MPFR_RNDN);
        mpfr_mul(g, g, c, MPFR_RNDN);
        mpfr_div(t, t, g, MPFR_RNDN);
        mpfr_add(y, y, t, MPFR_RNDN);
        if (mpfr_zero_p(t) || mpfr_get_exp(t) < mpfr_get_exp(y) - prec + 24)
            break;
    }
}

// erfcinv(v), 0 < v < 2, by Newton steps on ln erfc (v <= 1; the
// reflection above), started from the tail's asymptotics or the linear
// term, first at 64 bits and then at the full precision.
inline void mpfrErfcInvOf(mpfr_ptr r, mpfr_srcptr v0)
{
    VmRef v(kNewtonPrec), y(kNewtonPrec), t(kNewtonPrec);
    bool neg = false;
    mpfr_set(v, v0, MPFR_RNDN);
    if (mpfr_cmp_ui(v, 1) > 0) {
        mpfr_ui_sub(v, 2, v, MPFR_RNDN);
        neg = true;
    }
    if (mpfr_cmp_ui(v, 1) == 0) {
        mpfr_set_zero(r, 1);
        return;
    }
    double y0;
    if (mpfr_cmp_d(v, 0.5) > 0) {
        mpfr_ui_sub(t, 1, v, MPFR_RNDN);
        y0 = mpfr_get_d(t, MPFR_RNDN) * 0.886226925452758;
    } else {
        mpfr_log(t, v, MPFR_RNDN);
        const double L = -mpfr_get_d(t, MPFR_RNDN);
        y0 = std::sqrt(L);
        for (int i = 0; i < 4; ++i)
            y0 = std::sqrt(std::max(L - std::log(y0 * 1.7724538509055159), 0.01));
    }
    mpfr_set_d(y, y0, MPFR_RNDN);
    newtonErfc(y, v, 64);
    newtonErfc(y, v, kNewtonPrec);
    mpfr_set(r, y, MPFR_RNDN);
    if (neg)
        mpfr_neg(r, r, MPFR_RNDN);
}

// erfinv(x): Newton on erf below 1/2 (relative precision for tiny x), the
// complement (1 - |x| exact) above.
inline int mpfrErfInv(mpfr_ptr r, mpfr_srcptr x, mpfr_rnd_t)
{
    VmRef a(kNewtonPrec), y(kNewtonPrec), e(kNewtonPrec), c(kNewtonPrec);
    mpfr_abs(a, x, MPFR_RNDN);
    if (mpfr_zero_p(a)) {
        mpfr_set(r, x, MPFR_RNDN);
        return 0;
    }
    if (mpfr_cmp_d(a, 0.5) >= 0) {
        mpfr_ui_sub(e, 1, a, MPFR_RNDN);
        mpfrErfcInvOf(y, e);
    } else {
        mpfr_const_pi(c, MPFR_RNDN);
        mpfr_sqrt(c, c, MPFR_RNDN);
        mpfr_ui_div(c, 2, c, MPFR_RNDN);
        mpfr_div(y, a, c, MPFR_RNDN);
        for (mpfr_prec_t prec : {mpfr_prec_t(64), kNewtonPrec}) {
            VmRef ep(prec), gp(prec);
            mpfr_prec_round(y, prec, MPFR_RNDN);
            for (int it = 0; it < 100; ++it) {
                mpfr_erf(ep, y, MPFR_RNDN);
                mpfr_sub(ep, ep, a, MPFR_RNDN);
                mpfr_sqr(gp, y, MPFR_RNDN);
                mpfr_neg(gp, gp, MPFR_RNDN);
                mpfr_exp(gp, gp, MPFR_RNDN);
                mpfr_mul(gp, gp, c, MPFR_RNDN);
                mpfr_div(ep, ep, gp, MPFR_RNDN);
                mpfr_sub(y, y, ep, MPFR_RNDN);
                if (mpfr_zero_p(ep) || mpfr_get_exp(ep) < mpfr_get_exp(y) - prec + 24)
                    break;
            }
        }
    }
    mpfr_set(r, y, MPFR_RNDN);
    if (mpfr_sgn(x) < 0)
        mpfr_neg(r, r, MPFR_RNDN);
    return 0;
}

inline int mpfrErfcInv(mpfr_ptr r, mpfr_srcptr x, mpfr_rnd_t)
{
    mpfrErfcInvOf(r, x);
    return 0;
}

// Phi^-1(p) = -sqrt 2 erfcinv(2p), 2p exact.
inline int mpfrCdfNormInv(mpfr_ptr r, mpfr_srcptr p, mpfr_rnd_t)
{
    VmRef v(kNewtonPrec), s(kNewtonPrec);
    mpfr_mul_2ui(v, p, 1, MPFR_RNDN);
    mpfrErfcInvOf(v, v);
    mpfr_sqrt_ui(s, 2, MPFR_RNDN);
    mpfr_mul(v, v, s, MPFR_RNDN);
    mpfr_neg(r, v, MPFR_RNDN);
    return 0;
}

} // namespace vmtest

#endif // ZYL_HAVE_MPFR
