// The constant-shape passes of 240 over the portable vectors of one lane
// (not in the representative set: common/instances.h). See radix_constant_check.h.
#include "radix_constant_check.h"

namespace zylfft::constantcheck {
namespace {

#if ZYL_TEST_PORTABLE_INSTANCES
TEST(DftConstantShapePasses, PortableOneLaneMatchesTheRunTimeShapeBitForBit)
{
    checkBoth<PVec<float, 1>>();
}
#endif

} // namespace
} // namespace zylfft::constantcheck
