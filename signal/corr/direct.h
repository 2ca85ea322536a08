// Direct sums of the correlation and convolution families: the kernels their
// exports call after the argument checks (they check nothing themselves).
#pragma once

#include "zylsignal.h"

#include <cstdint>

namespace zyl::corr {

// Full linear convolution, m >= k >= 1, y of m + k - 1 elements not
// overlapping x or h. Summation order fixed (blocks of W taps, two chains).
void ownsConvDirect_32f(const float* x, int32_t m, const float* h, int32_t k, float* y);
void ownsConvDirect_64f(const double* x, int32_t m, const double* h, int32_t k, double* y);

// y[i] = sum_k conj(a[k]) b[k + L0 + i] for i < n over the valid k; every lag
// of the window must overlap: 1 - la <= L0 and L0 + n - 1 <= lb - 1.
void ownsCrossCorrDirect_32f(const float* a, int32_t la, const float* b, int32_t lb, float* y, int32_t n, int32_t L0);
void ownsCrossCorrDirect_64f(const double* a, int32_t la, const double* b, int32_t lb, double* y, int32_t n, int32_t L0);
void ownsCrossCorrDirect_32fc(const Zyl32fc* a, int32_t la, const Zyl32fc* b, int32_t lb, Zyl32fc* y, int32_t n, int32_t L0);
void ownsCrossCorrDirect_64fc(const Zyl64fc* a, int32_t la, const Zyl64fc* b, int32_t lb, Zyl64fc* y, int32_t n, int32_t L0);

// r[k] = sum_n conj(x[n]) x[n + k], k < nLags <= srcLen.
void ownsAutoCorrDirect_32f(const float* x, int32_t srcLen, float* r, int32_t nLags);
void ownsAutoCorrDirect_64f(const double* x, int32_t srcLen, double* r, int32_t nLags);
void ownsAutoCorrDirect_32fc(const Zyl32fc* x, int32_t srcLen, Zyl32fc* r, int32_t nLags);
void ownsAutoCorrDirect_64fc(const Zyl64fc* x, int32_t srcLen, Zyl64fc* r, int32_t nLags);

// Products of packed real spectra: y = a * conj(b) in the Pack layout (real
// part fused, imaginary part a fused difference), and n complex products
// (four separately rounded products). y may be either source.
StatusCode ownsMulPackConj_32f(const float* a, const float* b, float* y, int32_t N);
StatusCode ownsMulPackConj_64f(const double* a, const double* b, double* y, int32_t N);
void ownsMulComplexPairs_32fc(const float* a, const float* b, float* y, uint32_t n);
void ownsMulComplexPairs_64fc(const double* a, const double* b, double* y, uint32_t n);

} // namespace zyl::corr
