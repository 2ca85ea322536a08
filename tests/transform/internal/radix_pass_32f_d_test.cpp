// The any-length passes of radix 16 in single precision
// See radix_check.h.
#include "radix_check.h"

namespace zylfft::radixcheck {
namespace {

TEST(DftPasses, SingleRadix16MatchesTheReferenceAndOneLane)
{
    checkBoth<float, 16>(16);
}

} // namespace
} // namespace zylfft::radixcheck
