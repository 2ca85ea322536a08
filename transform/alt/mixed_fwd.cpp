// The forward factor-plan driver of the second interface (mixed.h).
#include "transform/alt/mixed.h"


// Runs a forward factor plan with the interleaved passes if they serve each of its radices, else
// hands the whole call to ownsDftFactorFwd_32fc.
void ownFftAltMixedFwd_32fc(const AltDftSpec_32fc* spec, const Zyl32fc* src, Zyl32fc* dst, uint8_t* work)
{
    if (ownFftAltMixedServed(spec))
        zylfft::alt::MixedRun<-1>{spec}.run(src, dst, work);
    else
        ownsDftFactorFwd_32fc(spec, src, dst, work);
}

// Takes depth as the stage index, without the radix check or an in-place buffer, so src and dst
// must differ.
void ownFftAltMixedBlockFwd_32fc(const AltDftSpec_32fc* spec, const Zyl32fc* src, Zyl32fc* dst, int32_t depth,
                                 uint8_t*)
{
    zylfft::alt::MixedRun<-1>{spec}.blocked(src, dst, depth);
}

bool ownFftAltMixedServed(const AltDftSpec_32fc* spec)
{
    // The first pass's radix sits at lastStage + 1, hence the inclusive bound.
    for (int i = 0; i <= spec->lastStage + 1; ++i)
        if (!zylfft::alt::served(spec->factors[i].radix))
            return false;
    return true;
}
