// The any-length passes of radices 2 to 7 in single precision
// See radix_check.h.
#include "radix_check.h"

namespace zylfft::radixcheck {
namespace {

TEST(DftPasses, SingleRadices2To7MatchTheReferenceAndOneLane)
{
    checkBoth<float, 2>(2);
    checkBoth<float, 3>(3);
    checkBoth<float, 4>(4);
    checkBoth<float, 5>(5);
    checkBoth<float, 6>(6);
    checkBoth<float, 7>(7);
}

} // namespace
} // namespace zylfft::radixcheck
