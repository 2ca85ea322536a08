// Direct FIR kernels. Each writes y[i] = sum over j of g[j]·x[i + j],
// i = 0..count-1, g the reversed taps read from the tap copies Init laid out;
// it reads x[0 .. count+n-2] and nothing beyond, writes only y[0..count-1],
// and x must not overlap y. count >= 1, n >= 1.
#pragma once

#include "zylbase.h"

#include <cstddef>
#include <cstdint>

// Real taps on real (or interleaved complex) data: g[j] = g0[j·gs]; output k
// of the float or double stream reads x[k + ts·j] (ts 1 for real data, 2 for
// complex data under real taps); count and the reads are in stream elements.
void ownsFIRDirectReal_32f(const float* g0, ptrdiff_t gs, const float* x, float* y, int64_t count, int32_t n, int32_t ts);
void ownsFIRDirectReal_64f(const double* g0, ptrdiff_t gs, const double* x, double* y, int64_t count, int32_t n, int32_t ts);
// Complex taps on complex data: the real part of g[j] at re0[j·gs], the
// imaginary part at im0[j·gs].
void ownsFIRDirectCplx_32fc(const float* re0, const float* im0, ptrdiff_t gs, const Zyl32fc* x, Zyl32fc* y, int64_t count, int32_t n);
void ownsFIRDirectCplx_64fc(const double* re0, const double* im0, ptrdiff_t gs, const Zyl64fc* x, Zyl64fc* y, int64_t count, int32_t n);

// The kernels by tap layout of the single-rate object.
void ownsFIRSRDirectShort_32f(const float* tapCopies, const float* x, float* y, int32_t count, int32_t n);
void ownsFIRSRDirect_32f(const float* tapCopies, const float* x, float* y, int32_t count, int32_t n, int32_t longTaps);
void ownsFIRSRDirect_64f(const double* tapCopies, const double* x, double* y, int32_t count, int32_t n, int32_t longTaps);
void ownsFIRSRDirect_32fc(const float* tapCopies, const Zyl32fc* x, Zyl32fc* y, int32_t count, int32_t n);
void ownsFIRSRDirect_64fc(const double* tapCopies, const Zyl64fc* x, Zyl64fc* y, int32_t count, int32_t n);
void ownsFIRSRDirect32f_32fc(const float* tapCopies, const Zyl32fc* x, Zyl32fc* y, int32_t count, int32_t n);
