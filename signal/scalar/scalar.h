// Scalar square root, sine, cosine and tangent for the signal library's
// set-up code (windows, transform tables, filter design): one value a call,
// no status, NaN for non-finite arguments of the trigonometric routines.
#pragma once

#include "zylbase.h"

#include <cstdint>

// Square roots: correctly rounded for +0, positive values and +Inf; -0
// gives -0, a NaN comes back quieted, anything negative gives the default
// NaN (raising invalid).
double ownsSqrtScalar_64f(double x);
float ownsSqrtScalar_32f(float x);
// The entry points the other families call.
double ownsSqrtStub_64f(double x);
float ownsSqrtStub_32f(float x);

// cos x and sin x of every double: the table-driven kernels below 90112 in
// magnitude, the extended-precision routine above; NaN for +-Inf and NaN.
// cos(-x) == cos(x) and sin(-x) == -sin(x) bit for bit.
double ownsCosAnyArg_64f(double x);
double ownsSinAnyArg_64f(double x);

// Table-driven kernels for |x| < 2^20, error below one unit in the last
// place (under rounding to nearest).
double ownsCosScalar_64f(double x);
double ownsSinScalar_64f(double x);

// Extended precision (x87, 64-bit significands) for finite x: mode bit 0
// writes out[0] = cos x, bit 1 out[1] = sin x. Below 2^30 the reduction by a
// 64-bit pi/4 leaves an absolute error of about |x| * 2^-64.
void ownsSinCosExt_64f(double x, double* out, int mode);
// mode bit 1 writes out[0] = tan x, bit 0 out[1] = cot x.
void ownsTanCotExt_64f(double x, double* out, int mode);

// Reduction of a finite x >= 2^30 modulo pi/4: returns n + offset with n
// congruent to floor(4x/pi) modulo 8, and writes r = x - k*pi/4 (k = n + 1
// rounded down to even, so -pi/4 <= r < pi/4) as a rounded double and its
// remainder; r keeps well over 64 significant bits.
int32_t ownsReduceArgPi4_80f(const long double* x, int32_t offset, double* reduced);

// atan2(y, x) of single-precision values, the angle of (x, y) in -pi..pi,
// rounded once to single precision from an extended-precision value
// (correctly rounded but for arguments within about 2^-40 of a rounding
// boundary); a NaN in either gives y + x; signed zeros and infinities as
// C's atan2. Returns 0.
int32_t ownsAtan2Scalar_32f(const float* y, const float* x, float* result);
