// The any-length passes of radices 15 and 16 and of the run-time odd radix in double precision
// See radix_check.h.
#include "radix_check.h"

namespace zylfft::radixcheck {
namespace {

TEST(DftPasses, DoubleRadices15And16AndTheOddRadixMatchTheReferenceAndOneLane)
{
    checkBoth<double, 15>(15);
    checkBoth<double, 16>(16);
    // the run-time butterfly, at odd radices the written-out ones also
    // serve and above them
    for (int r : {3, 5, 9, 15, 17, 19, 31, 71, 151})
        checkBoth<double, 0>(r);
}

} // namespace
} // namespace zylfft::radixcheck
