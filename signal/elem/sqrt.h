// The real square-root kernels the magnitude and square-root functions
// share: IEEE roots of every element; the result is nonzero when at least
// one element was below zero (-0 and NaN are not). They mask every
// floating-point exception for their work and give the caller's MXCSR back
// whole. ownsSqrtKernel_64f takes the same array as source and destination
// for in-place work.
#pragma once

#include <cstdint>

int ownsSqrtKernel_32f(const float* src, float* dst, int32_t len);
int ownsSqrtKernelI_32f(float* srcDst, int32_t len);
int ownsSqrtKernel_64f(const double* src, double* dst, int32_t len);
