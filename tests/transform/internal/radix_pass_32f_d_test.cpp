// The any-length passes of radices 15 and 16 in single precision
// See radix_check.h.
#include "radix_check.h"

namespace zylfft::radixcheck {
namespace {

TEST(DftPasses, SingleRadices15And16MatchTheReferenceAndOneLane)
{
    checkBoth<float, 15>(15);
    checkBoth<float, 16>(16);
}

} // namespace
} // namespace zylfft::radixcheck
