// The processor features the compression library asks zylcore about, with
// the masks its callers pass. Every caller computes the same result whatever
// the answer; a nonzero answer only lets a faster path run. Each call asks
// anew: nothing is cached.
#pragma once

#include "zylbase.h"

// Called through its address in the global offset table rather than a
// linkage stub: one jump fewer on every call (the checksums of short
// inputs pay for it); the test programs' own definition still takes
// precedence.
extern "C" __attribute__((noplt)) int32_t ownGetFeature(uint64_t featureMask);

// The CRC-32C instruction (mask 0x80).
inline bool ownsHasCrc32c()
{
    return ownGetFeature(FeatureCrc32c) != 0;
}

// Carry-less multiplication (mask 0x800).
inline bool ownsHasClmul()
{
    return ownGetFeature(FeatureClmul) != 0;
}
