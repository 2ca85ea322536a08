// The any-length passes of radices 12 to 15 in single precision
// See radix_check.h.
#include "radix_check.h"

namespace zylfft::radixcheck {
namespace {

TEST(DftPasses, SingleRadices12To15MatchTheReferenceAndOneLane)
{
    checkBoth<float, 12>(12);
    checkBoth<float, 13>(13);
    checkBoth<float, 14>(14);
    checkBoth<float, 15>(15);
}

} // namespace
} // namespace zylfft::radixcheck
