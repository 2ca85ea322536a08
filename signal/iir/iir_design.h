// Internals of the IIR design: the small dense-matrix routines that carry the
// poles (pole matrix, inverse by cofactors, bilinear map, eigenvalues) and
// the scalar tangent and power the design calls. Matrices are row-major
// N x N doubles, N at most 12.
#pragma once

#include "zylbase.h"

#include <cstdint>

// Orders the n prototype poles in place (complex poles by real part, each
// conjugate pair with its negative imaginary part first, then the real
// poles) and writes the real block lower-bidiagonal matrix a whose
// eigenvalues they are. Scratch: index list of n int32, two complex arrays
// of n.
void ownsIirGenPoleMatrix_64f(Zyl64fc* poles, int32_t n, double* a, int32_t* index, Zyl64fc* complexPart,
                              Zyl64fc* realPart);

// Inverse by cofactors; strides in bytes. work holds n*n doubles. Minors are
// taken without row exchanges (a minor that would need one counts as 0), so
// this is right for the design's matrices, not for every matrix. On failure
// nothing is written to dst.
StatusCode ownsInvertMatrix_64f(const double* src, int32_t srcRowStride, int32_t srcColStride, double* work,
                                double* dst, int32_t dstRowStride, int32_t dstColStride, int32_t n);

// a <- (I - a/4)^-1 (I + a/4); work holds 4 n*n doubles.
void ownsIirGenBilinear_64f(double* a, int32_t n, double* work);

// All eigenvalues of the n x n matrix h (destroyed): real parts wr,
// imaginary parts wi, a complex pair with its negative imaginary part at the
// lower index. Returns 0. A matrix whose iteration does not settle (NaN
// entries, say) gets NaN for the eigenvalues not found.
int32_t ownsEigenvalues_64f(double* h, int32_t n, double* wr, double* wi);

// tan x for every double (table kernel below 12800 in magnitude, the
// extended-precision routine above, NaN for infinities and NaN).
double ownsTanAnyArg_64f(double x);
// tan x for |x| < 2^17, NaN beyond.
double ownsTanScalar_64f(double x);

// x^y: the fast kernel for positive normal x, the general routine for the
// rest and for results out of range.
double ownsPowStub_64f(double x, double y);
double ownsPowScalar_64f(double x, double y);
double ownsPowSpecial_64f(double x, double y);
