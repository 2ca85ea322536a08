// The inverse factor-plan driver of the second interface (mixed.h).
#include "transform/alt/mixed.h"


// Runs the plan in the inverse direction from the same forward factors, conjugated as they are
// applied, under the same radix check as the forward driver.
void ownFftAltMixedInv_32fc(const AltDftSpec_32fc* spec, const Zyl32fc* src, Zyl32fc* dst, uint8_t* work)
{
    if (ownFftAltMixedServed(spec))
        zylfft::alt::MixedRun<1>{spec}.run(src, dst, work);
    else
        ownsDftFactorInv_32fc(spec, src, dst, work);
}

// Leaves the radix check to the caller; dst receives only the sub-transform of stage depth.
void ownFftAltMixedBlockInv_32fc(const AltDftSpec_32fc* spec, const Zyl32fc* src, Zyl32fc* dst, int32_t depth,
                                 uint8_t*)
{
    zylfft::alt::MixedRun<1>{spec}.blocked(src, dst, depth);
}
