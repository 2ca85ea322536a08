// The two-parameter cubic kernel (B, C; Catmull-Rom is B = 0, C = 0.5): four
// weights per destination position from its fraction t, for the taps at
// index - 1 .. index + 2. Resizes build their axis tables with them; warps and
// volume resizes call the same builders with fractions of their own.
#pragma once

#include <cstdint>

void ownResizeCubicWeightsCatmullRom(const float* fractions, uint32_t count, float* weights);
void ownResizeCubicWeightsBSpline(const float* fractions, uint32_t count, float* weights);
void ownResizeCubicWeightsB05C03(const float* fractions, uint32_t count, float* weights);
void ownResizeCubicWeightsBC(const float* fractions, float b, float c, uint32_t count, float* weights);
// The general weights in Q14: trunc(float(w * 16384) + 1e-7), not corrected to
// sum to 16384.
void ownResizeCubicWeightsBC_Q14(const float* fractions, float b, float c, uint32_t count, int16_t* weights);
// The float builder the pair selects (exact comparisons).
void ownResizeCubicWeights(const float* fractions, float b, float c, uint32_t count, float* weights);
