// The constant-shape passes of 240 over the portable vectors of double precision, four lanes
// (not in the representative set: common/instances.h). See radix_constant_check.h.
#include "radix_constant_check.h"

namespace zylfft::constantcheck {
namespace {

#if ZYL_TEST_PORTABLE_INSTANCES
TEST(DftConstantShapePasses, Portable4DoubleMatchesTheRunTimeShapeBitForBit)
{
    checkBoth<PVec<double, 4>>();
}
#endif

} // namespace
} // namespace zylfft::constantcheck
