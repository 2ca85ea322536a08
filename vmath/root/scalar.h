// Scalar algorithms shared by the special routines of the root kernels.
// Each is one fixed sequence of IEEE operations (fused where it says so), so
// it gives the same bits wherever it runs; callers run them in the standard
// environment of the kernel frame (round to nearest).
#pragma once

#include <cstdint>

// Square root of a positive finite nonzero double from vmSqrtSeedTable:
// three coupled Newton steps on the reduced argument and a residual taken
// with a split root. `denormal`: scale by 2^200 first (the input is a
// denormal of its own precision). Within a hair of correct rounding.
double ownVmSqrtSeeded_64f(double d, bool denormal);

// sqrt(x) for x >= 0 or -0 (which gives -0); NaNs and +Inf come back as
// x + x, negative values as the quiet NaN 0x7FF8000000000000. A double
// denormal goes through the scaled path.
double ownVmSqrtScalar_64f(double x);

// sqrt(x^2 + y^2) for finite x, y >= 0, not both zero, without overflow or
// underflow of the sum: both scaled by a power of two into range, squared in
// head-and-tail form, rooted from the seed table with a residual taken
// against that pair, scaled back. Only the last multiplication can overflow
// or round into the denormal range.
double ownVmHypotScaled_64f(double x, double y);

// Square root of an x87 extended value (64-bit significand), correctly
// rounded under the caller's precision control; for x >= 0 or -0. Callers
// run it with the x87 unit in 64-bit precision, rounding to nearest.
void ownVmSqrtExtended(long double* result, const long double* x);

// 1/sqrt(x 2^(-2c)) for a positive normal double x, from the 65-entry table
// vmInvSqrtTable_64f: t near 1/sqrt of the reduced argument y, rho = 1 - t^2 y
// from a split y, then t (1 - rho)^(-1/2) = t + t rho/2 + t rho^2 P(rho) with
// the rho/2 term split and t + v carried as a two-term sum. Within a hair of
// correct rounding; the result never overflows or underflows for the
// kernels' arguments.
double ownVmInvSqrtSeeded_64f(double x, int c);

// |x|^(-1/3) of a positive normal double a = 2^(3q + rho) y, as
// result0 2^(-q) with result0 returned and q stored: T from the seed table
// vmInvCbrtSeedTable, eps = 1 - T^3 y from a split y, then
// T (1 - eps)^(-1/3) = T + T eps/3 + T eps^2 p(eps) with T eps/3 carried
// mostly by an exact product and T + H as a two-term sum.
double ownVmInvCbrtSeeded_64f(double a, int& q);
