// Kernels and records of the powers: x^y of two vectors, x^c by one constant
// exponent, |x|^(2/3) and x^(3/2), in single and double precision at three
// accuracy levels, and the complex powers. Other libraries that compile
// these kernels in (the signal library the double-precision constant
// exponent, the colour library the single-precision one) build records of
// their own from these declarations.
#pragma once

#include "zylbase.h"
#include "vmath/frame/record.h"

// Kernel signatures of the constant-exponent powers.
template <class T>
using VmKernelPowx = StatusCode(const T* src, T exponent, T* dst, int32_t len);
using VmKernelPowx_64fc = StatusCode(const Zyl64fc* src, const Zyl64fc* exponent, Zyl64fc* dst, int32_t len);

// ---- x^y (pow_32f.cpp, pow_64f.cpp) -------------------------------------------------
StatusCode ownVmPow_32f_A21(const float* src1, const float* src2, float* dst, int32_t len);
StatusCode ownVmPow_32f_A24(const float* src1, const float* src2, float* dst, int32_t len);
StatusCode ownVmPow_32f_A11(const float* src1, const float* src2, float* dst, int32_t len);
StatusCode ownVmPow_64f_A50(const double* src1, const double* src2, double* dst, int32_t len);
StatusCode ownVmPow_64f_A53(const double* src1, const double* src2, double* dst, int32_t len);
StatusCode ownVmPow_64f_A26(const double* src1, const double* src2, double* dst, int32_t len);

// The special-case routines (special_32f.cpp, special_64f.cpp): x^y for any
// x and y, with StatusWarnDomain for a zero base under a negative exponent
// and a negative base under a finite non-integer exponent.
StatusCode ownVmPowSpecial_32f(float x, float y, float* r);
StatusCode ownVmPowSpecial_64f(double x, double y, double* r);
StatusCode ownVmPowxSpecial_32f(float x, float y, float* r);
StatusCode ownVmPowxSpecial_64f(double x, double y, double* r);

extern const VmFunctionRecord<VmKernel2<float>> ownVmRecordPow_32f;
extern const VmFunctionRecord<VmKernel2<double>> ownVmRecordPow_64f;

// ---- x^c (powx_32f.cpp, powx_64f.cpp) -------------------------------------------------
// ownVmPowx_32f_A21 serves the A21 and A24 slots.
StatusCode ownVmPowx_32f_A21(const float* src, float exponent, float* dst, int32_t len);
StatusCode ownVmPowx_32f_A11(const float* src, float exponent, float* dst, int32_t len);
StatusCode ownVmPowx_64f_A50(const double* src, double exponent, double* dst, int32_t len);
StatusCode ownVmPowx_64f_A53(const double* src, double exponent, double* dst, int32_t len);
StatusCode ownVmPowx_64f_A26(const double* src, double exponent, double* dst, int32_t len);

extern const VmFunctionRecord<VmKernelPowx<float>> ownVmRecordPowx_32f;
extern const VmFunctionRecord<VmKernelPowx<double>> ownVmRecordPowx_64f;

// ---- reciprocals of the constant-exponent powers (powx_inv.cpp) ---------------------------
// 1/x; a zero gives the infinity of its sign and StatusWarnSingularity.
StatusCode ownVmPowxInv_32f(const float* src, float* dst, int32_t len);
StatusCode ownVmPowxInv_64f(const double* src, double* dst, int32_t len);

// ---- |x|^(2/3) (pow2o3.cpp) ---------------------------------------------------------------
StatusCode ownVmPow2o3_32f_A21(const float* src, float* dst, int32_t len);
StatusCode ownVmPow2o3_32f_A24(const float* src, float* dst, int32_t len);
StatusCode ownVmPow2o3_32f_A11(const float* src, float* dst, int32_t len);
StatusCode ownVmPow2o3_64f_A50(const double* src, double* dst, int32_t len);
StatusCode ownVmPow2o3_64f_A53(const double* src, double* dst, int32_t len);
StatusCode ownVmPow2o3_64f_A26(const double* src, double* dst, int32_t len);
void ownVmPow2o3Special_32f(float x, float* r);
void ownVmPow2o3Special_64f(const double* x, double* r);

extern const VmFunctionRecord<VmKernel1<float>> ownVmRecordPow2o3_32f;
extern const VmFunctionRecord<VmKernel1<double>> ownVmRecordPow2o3_64f;

// ---- x^(3/2) (pow3o2.cpp) --------------------------------------------------------------------
StatusCode ownVmPow3o2_32f_A21(const float* src, float* dst, int32_t len);
StatusCode ownVmPow3o2_32f_A24(const float* src, float* dst, int32_t len);
StatusCode ownVmPow3o2_32f_A11(const float* src, float* dst, int32_t len);
StatusCode ownVmPow3o2_64f_A50(const double* src, double* dst, int32_t len);
StatusCode ownVmPow3o2_64f_A53(const double* src, double* dst, int32_t len);
StatusCode ownVmPow3o2_64f_A26(const double* src, double* dst, int32_t len);
StatusCode ownVmPow3o2Special_32f(const float* x, float* r);
StatusCode ownVmPow3o2Special_64f(const double* x, double* r);

extern const VmFunctionRecord<VmKernel1<float>> ownVmRecordPow3o2_32f;
extern const VmFunctionRecord<VmKernel1<double>> ownVmRecordPow3o2_64f;

// ---- complex powers (pow_complex.cpp) ---------------------------------------------------------
// One kernel serves all three slots of each record.
StatusCode ownVmPow_32fc_A21(const Zyl32fc* src1, const Zyl32fc* src2, Zyl32fc* dst, int32_t len);
StatusCode ownVmPow_64fc_A50(const Zyl64fc* src1, const Zyl64fc* src2, Zyl64fc* dst, int32_t len);
StatusCode ownVmPowx_32fc_A21(const Zyl32fc* src, Zyl32fc exponent, Zyl32fc* dst, int32_t len);
StatusCode ownVmPowx_64fc_A50(const Zyl64fc* src, const Zyl64fc* exponent, Zyl64fc* dst, int32_t len);

extern const VmFunctionRecord<VmKernel2<Zyl32fc>> ownVmRecordPow_32fc;
extern const VmFunctionRecord<VmKernel2<Zyl64fc>> ownVmRecordPow_64fc;
extern const VmFunctionRecord<VmKernelPowx<Zyl32fc>> ownVmRecordPowx_32fc;
extern const VmFunctionRecord<VmKernelPowx_64fc> ownVmRecordPowx_64fc;

// The forwarding routines of the three 64fc constant-exponent exports:
// each copies the exponent and calls slot 0, 1 or 2 of the record with the
// address of its copy.
StatusCode ownsVmCallPowx_64fc_A50(const Zyl64fc* src, const Zyl64fc* exponent, Zyl64fc* dst, int32_t len);
StatusCode ownsVmCallPowx_64fc_A53(const Zyl64fc* src, const Zyl64fc* exponent, Zyl64fc* dst, int32_t len);
StatusCode ownsVmCallPowx_64fc_A26(const Zyl64fc* src, const Zyl64fc* exponent, Zyl64fc* dst, int32_t len);
