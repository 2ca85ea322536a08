// The constant-shape passes of 240 over the portable vectors of single
// precision, eight lanes, forward (in full builds only: common/instances.h).
// See radix_constant_check.h.
#include "radix_constant_check.h"

namespace zylfft::constantcheck {
namespace {

#if ZYL_TEST_ALL_INSTANCES
TEST(DftConstantShapePasses, Portable8SingleForwardMatchesTheRunTimeShapeBitForBit)
{
    checkDirection<PVec<float, 8>, -1>();
}
#endif

} // namespace
} // namespace zylfft::constantcheck
