// The last samples of a fast-mode double tone: the samples after its last
// whole block, made exactly as a block starting at the same index makes
// its first ones.
#pragma once

#include <cstdint>

// pDst[j] ~ magn·cos(w·(first + j) + phase), w = 2·pi·rFreq, j < len
// (len >= 1); no checks, no status.
void ownsToneTail_64f(double magn, double rFreq, double phase, double* pDst, int32_t len, int32_t first);

// The tone's four-step recurrence (with the tone generator):
// p[j] = K·p[j-4] - p[j-8], j < count, from the eight samples before p.
void ownsToneRecur4_64f(double* p, int64_t count, const double* pK);
