// Kernels, per-element routines and records of the inverse error function,
// the inverse complementary error function and the normal quantile of real
// vectors.
#pragma once

#include "zylbase.h"
#include "vmath/frame/record.h"

// ---- erfinv (erfinv_32f.cpp, erfinv_64f.cpp) ------------------------------------------------
StatusCode ownVmErfInv_32f_A21(const float* src, float* dst, int32_t len);
StatusCode ownVmErfInv_32f_A24(const float* src, float* dst, int32_t len);
StatusCode ownVmErfInv_32f_A11(const float* src, float* dst, int32_t len);
// |x| <= 2^-24, |x| >= 1 and NaNs; |x| = 2^-24 keeps the kernel's result.
StatusCode ownVmErfInvSpecial_32f(float x, float* r);
StatusCode ownVmErfInv_64f_A50(const double* src, double* dst, int32_t len);
StatusCode ownVmErfInv_64f_A53(const double* src, double* dst, int32_t len);
StatusCode ownVmErfInv_64f_A26(const double* src, double* dst, int32_t len);
// NaNs, |x| >= 1 and 0 < |x| < 2^-35 (x sqrt(pi)/2 rounded once).
StatusCode ownVmErfInvSpecial_64f(const double* x, double* r);

// ---- erfcinv (erfcinv_32f.cpp, erfcinv_64f.cpp) ----------------------------------------------
StatusCode ownVmErfcInv_32f_A21(const float* src, float* dst, int32_t len);
StatusCode ownVmErfcInv_32f_A24(const float* src, float* dst, int32_t len);
StatusCode ownVmErfcInv_32f_A11(const float* src, float* dst, int32_t len);
// Everything outside 2^-24 < x < 2; the far tail 0 < x <= 2^-24 in double.
StatusCode ownVmErfcInvSpecial_32f(const float* x, float* r);
StatusCode ownVmErfcInv_64f_A50(const double* src, double* dst, int32_t len);
StatusCode ownVmErfcInv_64f_A53(const double* src, double* dst, int32_t len);
StatusCode ownVmErfcInv_64f_A26(const double* src, double* dst, int32_t len);
// Any double: erfcinv in double-double arithmetic, rounded once (tail_64f.cpp).
StatusCode ownVmErfcInvSpecial_64f(const double* x, double* r);

// ---- normal quantile (cdfnorminv_32f.cpp, cdfnorminv_64f.cpp) ---------------------------------
StatusCode ownVmCdfNormInv_32f_A21(const float* src, float* dst, int32_t len);
StatusCode ownVmCdfNormInv_32f_A24(const float* src, float* dst, int32_t len);
StatusCode ownVmCdfNormInv_32f_A11(const float* src, float* dst, int32_t len);
StatusCode ownVmCdfNormInvSpecial_32f(const float* x, float* r);
StatusCode ownVmCdfNormInv_64f_A50(const double* src, double* dst, int32_t len);
StatusCode ownVmCdfNormInv_64f_A53(const double* src, double* dst, int32_t len);
StatusCode ownVmCdfNormInv_64f_A26(const double* src, double* dst, int32_t len);
StatusCode ownVmCdfNormInvSpecial_64f(const double* x, double* r);

// The single-precision far tail: erfcinv(v) for 2^-149 <= v <= 2^-23 by a
// table-driven logarithm and square root and a rational function of
// sqrt(-ln v), in double; negated and times sqrt 2 for the quantile.
double ownVmErfcInvFarTail_32f(double v, bool quantile);

// ---- records ----------------------------------------------------------------------------------
extern const VmFunctionRecord<VmKernel1<float>> ownVmRecordErfInv_32f;
extern const VmFunctionRecord<VmKernel1<double>> ownVmRecordErfInv_64f;
extern const VmFunctionRecord<VmKernel1<float>> ownVmRecordErfcInv_32f;
extern const VmFunctionRecord<VmKernel1<double>> ownVmRecordErfcInv_64f;
extern const VmFunctionRecord<VmKernel1<float>> ownVmRecordCdfNormInv_32f;
extern const VmFunctionRecord<VmKernel1<double>> ownVmRecordCdfNormInv_64f;
