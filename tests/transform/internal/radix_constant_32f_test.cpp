// The constant-shape passes of 240 over the AVX2 vectors of single
// precision. See radix_constant_check.h.
#include "radix_constant_check.h"

namespace zylfft::constantcheck {
namespace {

TEST(DftConstantShapePasses, SingleMatchesTheRunTimeShapeBitForBit)
{
    checkBoth<Vec<float, 8>>();
}

} // namespace
} // namespace zylfft::constantcheck
