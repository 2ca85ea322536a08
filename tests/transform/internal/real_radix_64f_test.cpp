// The real radix passes in double precision (real_radix_check.h).
#include "real_radix_check.h"

namespace {

using namespace realradixcheck;

// Each test runs one shared check template for double, which also selects the group width of the
// radix 3 and 5 twiddle tables.
TEST(RealRadix64fTest, TwiddlePassesForward)
{
    twiddlePassesForward<double>();
}
TEST(RealRadix64fTest, TwiddlePassesInverse)
{
    twiddlePassesInverse<double>();
}
TEST(RealRadix64fTest, FirstAndLastPasses)
{
    firstAndLastPasses<double>();
}
TEST(RealRadix64fTest, VectorAndScalarRoadsAgree)
{
    vectorAndScalarRoadsAgree<double>();
}
TEST(RealRadix64fTest, CosineSpectrumGivesEvenSamples)
{
    // Mirrored samples may differ by less than or exactly 32 * p epsilons, 416 for p = 13, in
    // absolute terms.
    cosineSpectrumGivesEvenSamples<double>();
}

} // namespace
