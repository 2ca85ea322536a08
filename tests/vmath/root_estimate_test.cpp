// The reciprocal-square-root start values the root kernels build from IEEE
// operations (vmath/root/estimate.h, inline code tested here directly): the
// bounds their kernels' accuracies rest on, over every single-precision
// significand and both exponent parities, and the 24 significant bits of the
// double forms.
#include "vmath/root/estimate.h"

#include "ulp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

using namespace vmtest;

// Relative error of the start values against a double (or long double)
// reference; the error is the same in every pair of binades, so [1, 4)
// covers all positive normal floats (the big sweep checks them all anyway).
TEST(RootEstimate, SinglePrecisionBoundsOverEverySignificand)
{
    double worst = 0, worstFast = 0, worstSqrt = 0;
    for (uint32_t b = 0x3F800000u; b < 0x40800000u; ++b) {
        const float x = floatFromBits(b);
        const double exact = 1.0 / std::sqrt(double(x));
        worst = std::max(worst, std::fabs(ownVmRsqrtEstimate_32f(x) / exact - 1));
        worstFast = std::max(worstFast, std::fabs(ownVmRsqrtEstimateFast_32f(x) / exact - 1));
        worstSqrt = std::max(worstSqrt, std::fabs(ownVmSqrtEstimateFast_32f(x) * exact - 1));
    }
    EXPECT_LT(worst, std::ldexp(1.0, -17)) << std::log2(worst);
    EXPECT_LT(worstFast, std::ldexp(1.0, -13)) << std::log2(worstFast);
    EXPECT_LT(worstSqrt, std::ldexp(1.0, -13)) << std::log2(worstSqrt);
    // The ends of the range behave like the middle.
    for (float x : {std::numeric_limits<float>::min(), std::numeric_limits<float>::max(), 1e-30f, 7e33f}) {
        const double exact = 1.0 / std::sqrt(double(x));
        EXPECT_LT(std::fabs(ownVmRsqrtEstimate_32f(x) / exact - 1), std::ldexp(1.0, -17)) << x;
    }
}

TEST(RootEstimate, DoublePrecisionBoundsAndSignificantBits)
{
    std::mt19937_64 g(0xE57);
    double worst = 0, worstFast = 0;
    for (int e = 1; e <= 2046; ++e)
        for (int k = 0; k < 600; ++k) {
            const double x = doubleFromBits((uint64_t(e) << 52) | (g() & 0xFFFFFFFFFFFFFull));
            const long double exact = 1.0L / std::sqrt((long double)x);
            const double y = ownVmRsqrtEstimate_64f(x), yf = ownVmRsqrtEstimateFast_64f(x);
            worst = std::max(worst, double(std::fabs(y / exact - 1)));
            worstFast = std::max(worstFast, double(std::fabs(yf / exact - 1)));
            ASSERT_EQ(bitsOf(y) & 0x1FFFFFFFull, 0u) << x;
            ASSERT_EQ(bitsOf(yf) & 0x1FFFFFFFull, 0u) << x;
        }
    EXPECT_LT(worst, std::ldexp(1.0, -17)) << std::log2(worst);
    EXPECT_LT(worstFast, std::ldexp(1.0, -13)) << std::log2(worstFast);
}

} // namespace
