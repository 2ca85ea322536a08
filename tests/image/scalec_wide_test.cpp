/*
 * Checks the scale exports with 32- and 64-bit sources.
 */
#include "image/scalec_kit.h"

TEST(ImageScaleC, EveryPairHintAndConstantsFrom32And64Bit)
{
    forScaleCFromWide(checkEveryHintAndConstant, noInPlace);
}
