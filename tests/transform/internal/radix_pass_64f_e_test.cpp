// The any-length passes of the run-time odd radix in double precision
// See radix_check.h.
#include "radix_check.h"

namespace zylfft::radixcheck {
namespace {

TEST(DftPasses, DoubleOddRadixMatchesTheReferenceAndOneLane)
{
    // the run-time butterfly, at odd radices the written-out ones also
    // serve and above them
    for (int r : {3, 5, 9, 15, 17, 19, 31, 71, 151})
        checkBoth<double, 0>(r);
}

} // namespace
} // namespace zylfft::radixcheck
