/*
 * Runs the reference sweep for the three integer pixel types: unsigned 8-bit, unsigned 16-bit and
 * signed 16-bit.
 */
#include "image/remap_ref_cases.h"

TEST(RemapReference, Unsigned8)
{
    remaptest::referenceSweep<uint8_t>();
}

TEST(RemapReference, Unsigned16)
{
    remaptest::referenceSweep<uint16_t>();
}

TEST(RemapReference, Signed16)
{
    remaptest::referenceSweep<int16_t>();
}
