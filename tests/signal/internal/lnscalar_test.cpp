// The Gaussian generator's scalar logarithm: error in units in the last
// place against MPFR over many arguments, and its special values.
#include "signal/gen/lnscalar.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#ifdef ZYL_HAVE_MPFR
#include <mpfr.h>
#endif

namespace {

TEST(LnScalar, SpecialValues)
{
    EXPECT_EQ(ownsLnScalar_64f(1.0), 0.0);
    EXPECT_FALSE(std::signbit(ownsLnScalar_64f(1.0)));
    EXPECT_EQ(ownsLnScalar_64f(0.0), -INFINITY);
    EXPECT_EQ(ownsLnScalar_64f(-0.0), -INFINITY);
    EXPECT_TRUE(std::isnan(ownsLnScalar_64f(-1.0)));
    EXPECT_TRUE(std::isnan(ownsLnScalar_64f(-INFINITY)));
    EXPECT_EQ(ownsLnScalar_64f(INFINITY), INFINITY);
    EXPECT_TRUE(std::isnan(ownsLnScalar_64f(NAN)));
    EXPECT_NEAR(ownsLnScalar_64f(std::numeric_limits<double>::denorm_min()), -744.44007192138127, 1e-12);
    EXPECT_NEAR(ownsLnScalar_64f(2.0), 0.69314718055994531, 1e-16);
}

#ifdef ZYL_HAVE_MPFR
double ulpError(double x)
{
    mpfr_t m;
    mpfr_init2(m, 128);
    mpfr_set_d(m, x, MPFR_RNDN);
    mpfr_log(m, m, MPFR_RNDN);
    const double ref = mpfr_get_d(m, MPFR_RNDN);
    const double got = ownsLnScalar_64f(x);
    mpfr_sub_d(m, m, got, MPFR_RNDN);
    const double ulp = std::ldexp(1.0, std::ilogb(ref) - 52);
    const double e = std::fabs(mpfr_get_d(m, MPFR_RNDN)) / ulp;
    mpfr_clear(m);
    return e;
}

TEST(LnScalar, WithinHalfAnUlpAndABit)
{
    double worst = 0;
    for (int i = 0; i < 30000; ++i) {
        uint64_t b = zyltest::rng()() & 0x7FFFFFFFFFFFFFFFull;
        if ((b >> 52) == 0x7FF)
            continue;
        double x;
        std::memcpy(&x, &b, 8);
        if (x == 0 || x == 1)
            continue;
        worst = std::max(worst, ulpError(x));
        // The Gaussian generator's arguments: (0, 1).
        const double d = double(zyltest::rng()() >> 11) * 0x1p-53;
        if (d > 0)
            worst = std::max(worst, ulpError(d));
    }
    // Just below 1 (and below other powers of two) the table row of ln 2
    // and the split of ln 2 cancel.
    for (double x : {1 - 1e-3, 1 - 1e-6, 1 - 1e-9, 1 - 0x1p-53, 1 + 0x1p-52, 0.5 - 1e-12, 4 - 1e-15})
        worst = std::max(worst, ulpError(x));
    EXPECT_LT(worst, 0.52);
}
#endif

} // namespace
