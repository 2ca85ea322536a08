// The any-length passes of radix 16 in double precision
// See radix_check.h.
#include "radix_check.h"

namespace zylfft::radixcheck {
namespace {

TEST(DftPasses, DoubleRadix16MatchesTheReferenceAndOneLane)
{
    checkBoth<double, 16>(16);
}

} // namespace
} // namespace zylfft::radixcheck
