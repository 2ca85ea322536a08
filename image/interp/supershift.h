// Coverage tables of a super-sampling axis whose destination grid is shifted
// against the source: for each of the dstRatio destination positions of one
// period, taps (source index, covered length) entries. The shifted
// super-sampling Init builds its axes with it; the super-sampling engines
// walk the tables.
#pragma once

#include <cstdint>

// shiftFrac: the covered part of the first source pixel, in [0, 1); 0 (or
// anything not above 1e-10) covers the whole pixel. Entries whose source
// index would reach srcLength are not emitted; every row is padded to taps
// entries with its last index and weight 0.
void ownResizeSuperShiftWeights(uint32_t srcRatio, uint32_t dstRatio, uint32_t taps, double shiftFrac,
                                int32_t* pIndex, float* pWeights, uint32_t srcLength);
