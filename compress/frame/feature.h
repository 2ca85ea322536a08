// The processor features the compression library asks zylcore about, with
// the masks its callers pass. Every caller computes the same result whatever
// the answer; a nonzero answer only lets a faster path run. Each call asks
// anew: nothing is cached.
#pragma once

#include "zylbase.h"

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
