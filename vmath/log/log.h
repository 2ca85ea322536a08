// Kernels, per-element routines and records of the logarithms: Ln and Log10 of
// 32f, 64f, 32fc and 64fc, and Log1p of 32f and 64f. Other libraries that
// compile these kernels in reach them through records of their own, built
// from these declarations.
//
// Real kernels: ln 0 is -Inf with StatusWarnSingularity, the logarithm of a
// negative number (or -Inf) the default NaN with StatusWarnDomain, both also
// reported to ownVmErrorCallout; ln +Inf is +Inf and a NaN comes back quiet,
// without a warning. The complex kernels report a zero argument, whose real
// part is -Inf, the same way with StatusWarnSingularity.
#pragma once

#include "zylbase.h"
#include "vmath/frame/record.h"

// The word each warning kernel owns; its address identifies the kernel to
// ownVmErrorCallout, and nothing reads or writes it.
using VmKernelTagWord = int32_t;

// ---- natural logarithm of 64f (ln_64f.cpp) --------------------------------------------
StatusCode ownVmLn_64f_A50(const double* src, double* dst, int32_t len);
StatusCode ownVmLn_64f_A53(const double* src, double* dst, int32_t len);
StatusCode ownVmLn_64f_A26(const double* src, double* dst, int32_t len);
StatusCode ownVmLn_64f_SpecialCase(const double* arg, double* result);

// ---- natural logarithm of 32f (ln_32f.cpp) --------------------------------------------
StatusCode ownVmLn_32f_A21(const float* src, float* dst, int32_t len);
StatusCode ownVmLn_32f_A24(const float* src, float* dst, int32_t len);
StatusCode ownVmLn_32f_A11(const float* src, float* dst, int32_t len);
StatusCode ownVmLn_32f_SpecialCase(const float* x, float* y);

// ---- complex natural logarithm of 32fc (ln_32fc.cpp) ----------------------------------
StatusCode ownVmLn_32fc_A21(const Zyl32fc* src, Zyl32fc* dst, int32_t len);
StatusCode ownVmLn_32fc_A24(const Zyl32fc* src, Zyl32fc* dst, int32_t len);
StatusCode ownVmLn_32fc_A11(const Zyl32fc* src, Zyl32fc* dst, int32_t len);
void ownVmLn_32fc_SpecialCase(const Zyl32fc* src, Zyl32fc* dst);
float ownVmLn_32fc_Atan2(float y, float x);

// ---- complex natural logarithm of 64fc (ln_64fc.cpp) ----------------------------------
StatusCode ownVmLn_64fc_A50(const Zyl64fc* src, Zyl64fc* dst, int32_t len);
StatusCode ownVmLn_64fc_A53(const Zyl64fc* src, Zyl64fc* dst, int32_t len);
StatusCode ownVmLn_64fc_A26(const Zyl64fc* src, Zyl64fc* dst, int32_t len);
void ownVmLn_64fc_SpecialCase(const Zyl64fc* src, Zyl64fc* dst);
double ownVmLn_64fc_Atan2(double y, double x);

// ---- decimal logarithm of 32f (log10_32f.cpp) -----------------------------------------
StatusCode ownVmLog10_32f_A21(const float* src, float* dst, int32_t len);
StatusCode ownVmLog10_32f_A24(const float* src, float* dst, int32_t len);
StatusCode ownVmLog10_32f_A11(const float* src, float* dst, int32_t len);
StatusCode ownVmLog10_32f_SpecialCase(const float* src, float* dst);

// ---- decimal logarithm of 64f (log10_64f.cpp) -----------------------------------------
StatusCode ownVmLog10_64f_A50(const double* src, double* dst, int32_t len);
StatusCode ownVmLog10_64f_A53(const double* src, double* dst, int32_t len);
StatusCode ownVmLog10_64f_A26(const double* src, double* dst, int32_t len);
StatusCode ownVmLog10_64f_SpecialCase(const double* x, double* y);

// ---- complex decimal logarithm (log10_complex.cpp) ------------------------------------
StatusCode ownVmLog10_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t len);
StatusCode ownVmLog10_64fc(const Zyl64fc* src, Zyl64fc* dst, int32_t len);
// The complex base-10 logarithm of one element, in x87 extended precision;
// the caller has set 64-bit precision and rounding to nearest.
Zyl64fc ownVmLog10Complex_64fc(double re, double im);

// ---- shifted logarithm (log1p_32f.cpp, log1p_64f.cpp) ---------------------------------
StatusCode ownVmLog1p_32f_A21(const float* src, float* dst, int32_t len);
StatusCode ownVmLog1p_32f_A24(const float* src, float* dst, int32_t len);
StatusCode ownVmLog1p_32f_A11(const float* src, float* dst, int32_t len);
StatusCode ownVmLog1p_32f_SpecialCase(float x, float* result);
StatusCode ownVmLog1p_64f_A50(const double* src, double* dst, int32_t len);
StatusCode ownVmLog1p_64f_A53(const double* src, double* dst, int32_t len);
StatusCode ownVmLog1p_64f_A26(const double* src, double* dst, int32_t len);
StatusCode ownVmLog1p_64f_SpecialCase(double x, double* result);

// ---- records --------------------------------------------------------------------------------
extern const VmFunctionRecord<VmKernel1<float>> ownVmRecordLn_32f;
extern const VmFunctionRecord<VmKernel1<Zyl32fc>> ownVmRecordLn_32fc;
extern const VmFunctionRecord<VmKernel1<double>> ownVmRecordLn_64f;
extern const VmFunctionRecord<VmKernel1<Zyl64fc>> ownVmRecordLn_64fc;
extern const VmFunctionRecord<VmKernel1<float>> ownVmRecordLog10_32f;
extern const VmFunctionRecord<VmKernel1<Zyl32fc>> ownVmRecordLog10_32fc;
extern const VmFunctionRecord<VmKernel1<double>> ownVmRecordLog10_64f;
extern const VmFunctionRecord<VmKernel1<Zyl64fc>> ownVmRecordLog10_64fc;
extern const VmFunctionRecord<VmKernel1<float>> ownVmRecordLog1p_32f;
extern const VmFunctionRecord<VmKernel1<double>> ownVmRecordLog1p_64f;
