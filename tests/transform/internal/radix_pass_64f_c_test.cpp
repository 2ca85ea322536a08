// The any-length passes of radices 12 to 15 in double precision
// See radix_check.h.
#include "radix_check.h"

namespace zylfft::radixcheck {
namespace {

TEST(DftPasses, DoubleRadices12To15MatchTheReferenceAndOneLane)
{
    checkBoth<double, 12>(12);
    checkBoth<double, 13>(13);
    checkBoth<double, 14>(14);
    checkBoth<double, 15>(15);
}

} // namespace
} // namespace zylfft::radixcheck
