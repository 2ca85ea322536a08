// What the transform engine takes from the rest of the library: the
// highest-accuracy vector sine and cosine of the vector-math kernels (the
// plans' sine tables) and the scalar square root (the 1/sqrt(N) scales).
#pragma once

#include "zylbase.h"

#include <cstdint>

void ownsVmCallSin_32f_A24(const float* src, float* dst, int32_t len);
void ownsVmCallCos_32f_A24(const float* src, float* dst, int32_t len);
void ownsVmCallSin_64f_A53(const double* src, double* dst, int32_t len);
void ownsVmCallCos_64f_A53(const double* src, double* dst, int32_t len);

// The correctly rounded square root (NaN for negative arguments, -0.0 for -0.0).
double ownsSqrtScalar_64f(double x);
