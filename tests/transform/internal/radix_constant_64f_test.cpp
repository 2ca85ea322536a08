// The constant-shape passes of 240 over the AVX2 vectors of double
// precision. See radix_constant_check.h.
#include "radix_constant_check.h"

namespace zylfft::constantcheck {
namespace {

TEST(DftConstantShapePasses, DoubleMatchesTheRunTimeShapeBitForBit)
{
    checkBoth<Vec<double, 4>>();
}

} // namespace
} // namespace zylfft::constantcheck
