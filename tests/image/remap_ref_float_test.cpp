/*
 * Runs the reference sweep for both floating-point pixel types, float and double.
 */
#include "image/remap_ref_cases.h"

TEST(RemapReference, Float32)
{
    remaptest::referenceSweep<float>();
}

TEST(RemapReference, Float64)
{
    remaptest::referenceSweep<double>();
}
