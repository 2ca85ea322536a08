// The any-length passes of radices 8 to 11 in single precision
// See radix_check.h.
#include "radix_check.h"

namespace zylfft::radixcheck {
namespace {

TEST(DftPasses, SingleRadices8To11MatchTheReferenceAndOneLane)
{
    checkBoth<float, 8>(8);
    checkBoth<float, 9>(9);
    checkBoth<float, 10>(10);
    checkBoth<float, 11>(11);
}

} // namespace
} // namespace zylfft::radixcheck
