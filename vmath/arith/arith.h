// Kernels and records of the vector-math arithmetic: absolute value and
// modulus, sums, differences, conjugates, products, quotients, reciprocals,
// squares and rounding. Other libraries that compile these kernels in reach
// them through records of their own, built from these declarations.
#pragma once

#include "zylbase.h"
#include "vmath/frame/record.h"

// ---- absolute value and modulus (abs.cpp) --------------------------------------
StatusCode ownVmAbs_32f(const float* src, float* dst, int32_t len);
StatusCode ownVmAbs_64f(const double* src, double* dst, int32_t len);
StatusCode ownVmAbs_64f_A26(const double* src, double* dst, int32_t len);

extern const VmFunctionRecord<VmKernel1<float>> ownVmRecordAbs_32f;
extern const VmFunctionRecord<VmKernel1<double>> ownVmRecordAbs_64f;

// ---- sums (add.cpp) ---------------------------------------------------------------
StatusCode ownVmAdd_32f(const float* src1, const float* src2, float* dst, int32_t len);
StatusCode ownVmAdd_64f(const double* src1, const double* src2, double* dst, int32_t len);
StatusCode ownVmAdd_32fc(const Zyl32fc* src1, const Zyl32fc* src2, Zyl32fc* dst, int32_t len);
StatusCode ownVmAdd_64fc(const Zyl64fc* src1, const Zyl64fc* src2, Zyl64fc* dst, int32_t len);
StatusCode ownVmAdd_32fc_A11(const Zyl32fc* src1, const Zyl32fc* src2, Zyl32fc* dst, int32_t len);
StatusCode ownVmAdd_64fc_A26(const Zyl64fc* src1, const Zyl64fc* src2, Zyl64fc* dst, int32_t len);
StatusCode ownVmAddSpecial_32fc(const Zyl32fc* a, const Zyl32fc* b, Zyl32fc* r);
StatusCode ownVmAddSpecial_64fc(const Zyl64fc* a, const Zyl64fc* b, Zyl64fc* r);

extern const VmFunctionRecord<VmKernel2<float>> ownVmRecordAdd_32f;
extern const VmFunctionRecord<VmKernel2<Zyl32fc>> ownVmRecordAdd_32fc;
extern const VmFunctionRecord<VmKernel2<double>> ownVmRecordAdd_64f;
extern const VmFunctionRecord<VmKernel2<Zyl64fc>> ownVmRecordAdd_64fc;
