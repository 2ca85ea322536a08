// The double-precision sine and cosine of the complex exponential's scalar
// routine, against MPFR, over every binade (its three reductions) and at the
// doubles closest to multiples of pi/2.
#include "vmath/exp/exp.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>
#include <vector>

#if defined(ZYL_HAVE_MPFR)
#include <mpfr.h>

namespace {

// |got - exact| in units of 2^-52 (an ulp at 1): the sine and cosine are
// judged on their absolute error, like the products they feed.
double absError(double got, mpfr_srcptr exact)
{
    mpfr_t d;
    mpfr_init2(d, 200);
    mpfr_set_d(d, got, MPFR_RNDN);
    mpfr_sub(d, d, exact, MPFR_RNDN);
    mpfr_abs(d, d, MPFR_RNDN);
    mpfr_mul_2si(d, d, 52, MPFR_RNDN);
    const double e = mpfr_get_d(d, MPFR_RNDU);
    mpfr_clear(d);
    return e;
}

TEST(ExpSinCos, EveryBinadeAgainstMpfr)
{
    std::mt19937_64 g(77);
    std::vector<double> xs;
    const int n = zyltest::bigTests() ? 400000 : 20000;
    for (int i = 0; i < n; ++i) {
        const int e = int(g() % 2046) - 1022;
        double x = std::ldexp(1.0 + double(g() >> 11) * 0x1p-53, e);
        xs.push_back(g() & 1 ? -x : x);
    }
    // near multiples of pi/2: reductions that cancel many bits
    for (double x : {0x1.921fb54442d18p+0, 0x1.921fb54442d18p+1, 6381956970095103.0 * 0x1p797, 0x1.5b3d7cfc9a3c8p+999,
                     1e22, 355.0, 3.0 * 0x1p17, 1073741823.9, 0x1p30, 8388607.5, 8388608.5, 131071.0, 131072.0})
        for (double s : {x, -x})
            xs.push_back(s);
    mpfr_t mx, ms, mc;
    mpfr_inits2(200, ms, mc, (mpfr_ptr)0);
    mpfr_init2(mx, 53);
    double worst = 0, at = 0;
    for (double x : xs) {
        double s, c;
        ownVmExpSinCos_64f(x, &s, &c);
        mpfr_set_d(mx, x, MPFR_RNDN);
        mpfr_sin_cos(ms, mc, mx, MPFR_RNDN);
        const double e = std::max(absError(s, ms), absError(c, mc));
        if (e > worst) {
            worst = e;
            at = x;
        }
    }
    mpfr_clears(mx, ms, mc, (mpfr_ptr)0);
    EXPECT_LE(worst, 1.0) << "at " << at;
    RecordProperty("worst", std::to_string(worst));
}

} // namespace

#endif
