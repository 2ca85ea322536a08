// The real radix passes in single precision (real_radix_check.h).
#include "real_radix_check.h"

namespace {

using namespace realradixcheck;

// Each test runs one shared check template for float, so the reference stays long double while the
// tables and samples are rounded to float.
TEST(RealRadix32fTest, TwiddlePassesForward)
{
    twiddlePassesForward<float>();
}
TEST(RealRadix32fTest, TwiddlePassesInverse)
{
    twiddlePassesInverse<float>();
}
TEST(RealRadix32fTest, FirstAndLastPasses)
{
    firstAndLastPasses<float>();
}
TEST(RealRadix32fTest, VectorAndScalarRoadsAgree)
{
    // For strides above 1 memcmp compares the outputs, so even a zero of opposite sign fails.
    vectorAndScalarRoadsAgree<float>();
}
TEST(RealRadix32fTest, CosineSpectrumGivesEvenSamples)
{
    cosineSpectrumGivesEvenSamples<float>();
}

} // namespace
