// The any-length passes of radices 15 and 16 in double precision
// See radix_check.h.
#include "radix_check.h"

namespace zylfft::radixcheck {
namespace {

TEST(DftPasses, DoubleRadices15And16MatchTheReferenceAndOneLane)
{
    checkBoth<double, 15>(15);
    checkBoth<double, 16>(16);
}

} // namespace
} // namespace zylfft::radixcheck
