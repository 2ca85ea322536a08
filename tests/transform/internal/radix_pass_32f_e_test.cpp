// The any-length passes of the run-time odd radix in single precision
// See radix_check.h.
#include "radix_check.h"

namespace zylfft::radixcheck {
namespace {

TEST(DftPasses, SingleOddRadixMatchesTheReferenceAndOneLane)
{
    // the run-time butterfly, at odd radices the written-out ones also
    // serve and above them
    for (int r : {3, 5, 9, 15, 17, 19, 31, 71, 151})
        checkBoth<float, 0>(r);
}

} // namespace
} // namespace zylfft::radixcheck
