// The any-length passes of radices 8 to 11 in double precision
// See radix_check.h.
#include "radix_check.h"

namespace zylfft::radixcheck {
namespace {

TEST(DftPasses, DoubleRadices8To11MatchTheReferenceAndOneLane)
{
    checkBoth<double, 8>(8);
    checkBoth<double, 9>(9);
    checkBoth<double, 10>(10);
    checkBoth<double, 11>(11);
}

} // namespace
} // namespace zylfft::radixcheck
