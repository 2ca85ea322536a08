// The any-length passes of radices 2 to 7 in double precision
// See radix_check.h.
#include "radix_check.h"

namespace zylfft::radixcheck {
namespace {

TEST(DftPasses, DoubleRadices2To7MatchTheReferenceAndOneLane)
{
    checkBoth<double, 2>(2);
    checkBoth<double, 3>(3);
    checkBoth<double, 4>(4);
    checkBoth<double, 5>(5);
    checkBoth<double, 6>(6);
    checkBoth<double, 7>(7);
}

} // namespace
} // namespace zylfft::radixcheck
