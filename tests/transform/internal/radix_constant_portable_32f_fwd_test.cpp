// The constant-shape passes of 240 over the portable vectors of single
// precision, eight lanes, forward (not in the representative set; with every
// instance both passes, else one: common/instances.h).
// See radix_constant_check.h.
#include "radix_constant_check.h"

namespace zylfft::constantcheck {
namespace {

#if ZYL_TEST_PORTABLE_INSTANCES
TEST(DftConstantShapePasses, Portable8SingleForwardMatchesTheRunTimeShapeBitForBit)
{
    if constexpr (zyltest::kAllInstances)
        checkDirection<PVec<float, 8>, -1>();
    else
        checkFirst<PVec<float, 8>, -1>();
}
#endif

} // namespace
} // namespace zylfft::constantcheck
