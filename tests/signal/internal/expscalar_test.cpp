// The scalar exponentials against the extended-precision exponential (a
// long double carries 11 more bits than a double, enough to judge one unit
// in the last place), and their special values and range limits.
#include "signal/fir/expscalar.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <random>

namespace {

// Measures the error in units of the gap between |ref|, rounded to double, and the next double
// above. The difference is taken against the unrounded ref, so fractions survive: near 1 an error
// of 2^-53 counts as 0.5.
double ulpErr64(double got, long double ref)
{
    const double r = double(ref);
    const double ulp = std::nextafter(std::fabs(r), INFINITY) - std::fabs(r);
    return double(fabsl((long double)got - ref) / ulp);
}

TEST(ExpScalar, DoubleWithinOneUlp)
{
    std::mt19937_64 g(7);
    std::uniform_real_distribution<double> d(-745.0, 709.7);
    double worstFast = 0, worstAny = 0;
    for (int i = 0; i < 200000; ++i) {
        // The first 1000 arguments step evenly from -0.5 to 0.499 and include 0 at i = 500; the
        // rest are random draws from a fixed seed, so a failure repeats.
        const double x = i < 1000 ? (i - 500) * 1e-3 : d(g);
        const long double ref = expl((long double)x);
        if (ref < 2.2250738585072014e-308L)
            continue; // subnormal results are checked below
        worstFast = std::max(worstFast, ulpErr64(ownsExpScalar_64f(x), ref));
        worstAny = std::max(worstAny, ulpErr64(ownsExpAnyArg_64f(x), ref));
    }
    EXPECT_LT(worstFast, 1.0);
    EXPECT_LT(worstAny, 1.0);
    EXPECT_EQ(ownsCallExpScalar_64f(1.0), ownsExpScalar_64f(1.0));
}

TEST(ExpScalar, DoubleSpecialValues)
{
    EXPECT_EQ(ownsExpScalar_64f(0.0), 1.0);
    EXPECT_EQ(ownsExpScalar_64f(-0.0), 1.0);
    EXPECT_TRUE(std::isfinite(ownsExpScalar_64f(700.0)));
    EXPECT_NEAR(ownsExpScalar_64f(700.0) / double(expl(700.0L)), 1.0, 1e-15);
    // Exception flags are sticky, so they are cleared first; otherwise an earlier overflow could
    // satisfy the check below.
    std::feclearexcept(FE_ALL_EXCEPT);
    // The largest finite double is about exp(709.78), so 710 is just past the limit.
    EXPECT_EQ(ownsExpScalar_64f(710.0), INFINITY);
    EXPECT_TRUE(std::fetestexcept(FE_OVERFLOW));
    EXPECT_EQ(ownsExpScalar_64f(1024.0), INFINITY);
    EXPECT_EQ(ownsExpScalar_64f(1e300), INFINITY);
    const double m700 = ownsExpScalar_64f(-700.0);
    EXPECT_NEAR(m700 / double(expl(-700.0L)), 1.0, 1e-15);
    // exp(-740) lies below the smallest normal double but above the smallest subnormal, so it must
    // be neither flushed to zero nor rounded up to a normal number.
    const double m740 = ownsExpScalar_64f(-740.0);
    EXPECT_GT(m740, 0.0);
    EXPECT_LT(m740, std::numeric_limits<double>::min());
    EXPECT_EQ(m740, double(expl(-740.0L))); // one rounding, gradual underflow
    std::feclearexcept(FE_ALL_EXCEPT);
    EXPECT_EQ(ownsExpScalar_64f(-1024.0), 0.0);
    EXPECT_TRUE(std::fetestexcept(FE_UNDERFLOW));
    EXPECT_EQ(ownsExpScalar_64f(INFINITY), INFINITY);
    EXPECT_EQ(ownsExpScalar_64f(-INFINITY), 0.0);
    EXPECT_TRUE(std::isnan(ownsExpScalar_64f(NAN)));
    EXPECT_EQ(ownsExpScalar_64f(1e-300), 1.0);
    // Subnormals are evenly spaced, so the bound is one absolute step rather than a relative
    // error, which would grow as bits are lost.
    for (double x = -744.0; x < -708.0; x += 0.37) // split scaling, subnormal results
        EXPECT_LE(double(fabsl((long double)ownsExpScalar_64f(x) - expl((long double)x))),
                  std::numeric_limits<double>::denorm_min()) << x;
}

TEST(ExpScalar, Single)
{
    std::mt19937 g(3);
    // Stays inside the normal float range, which ends near -87.3 and 88.7.
    std::uniform_real_distribution<float> d(-87.0f, 88.7f);
    for (int i = 0; i < 100000; ++i) {
        const float x = d(g);
        const double ref = double(expl((long double)x));
        const float want = float(ref);
        const float got = ownsExpScalar_32f(x);
        // Computed in double and rounded once: the correctly rounded value or its neighbour.
        ASSERT_LE(std::fabs(double(got) - ref), std::fabs(double(std::nextafter(want, INFINITY)) - double(want))) << x;
        // The second function may differ from the first, provided its relative error stays within
        // about 2^-23.
        ASSERT_EQ(ownsExpAnyArg_32f(x) == got || std::fabs(double(ownsExpAnyArg_32f(x)) - ref) <= 1.2e-7 * ref, true)
            << x;
    }
    std::feclearexcept(FE_ALL_EXCEPT);
    EXPECT_EQ(ownsExpScalar_32f(88.8f), INFINITY);
    EXPECT_TRUE(std::fetestexcept(FE_OVERFLOW));
    // exp(-100) is about 3.8e-44, a subnormal float, whereas exp(-200) below is too small even for
    // that and gives 0.
    const float m100 = ownsExpScalar_32f(-100.0f);
    EXPECT_GT(m100, 0.0f);
    EXPECT_LT(m100, std::numeric_limits<float>::min());
    EXPECT_EQ(ownsExpScalar_32f(200.0f), INFINITY);
    EXPECT_EQ(ownsExpScalar_32f(-200.0f), 0.0f);
    EXPECT_EQ(ownsExpScalar_32f(-INFINITY), 0.0f);
    EXPECT_EQ(ownsExpScalar_32f(0.0f), 1.0f);
    EXPECT_TRUE(std::isnan(ownsExpScalar_32f(NAN)));
}

} // namespace
