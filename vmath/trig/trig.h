// Kernels and records of the trigonometric functions: sine, cosine, both at
// once, tangent and CIS (cos x + i sin x) of real and complex vectors. Other
// libraries that compile these kernels in (the signal library's sine-and-
// cosine, for one) build records of their own from these declarations.
#pragma once

#include "zylbase.h"
#include "vmath/frame/record.h"

// ---- single precision: cosine, sine (cos_sin_32f.cpp) ---------------------------------
StatusCode ownVmCos_32f_A21(const float* src, float* dst, int32_t len);
StatusCode ownVmCos_32f_A24(const float* src, float* dst, int32_t len);
StatusCode ownVmCos_32f_A11(const float* src, float* dst, int32_t len);
StatusCode ownVmSin_32f_A21(const float* src, float* dst, int32_t len);
StatusCode ownVmSin_32f_A24(const float* src, float* dst, int32_t len);
StatusCode ownVmSin_32f_A11(const float* src, float* dst, int32_t len);
// Infinite and NaN elements: x*0 (the default NaN) and StatusWarnDomain for an
// infinity, x*x (the NaN made quiet) and StatusOk for a NaN; finite x: nothing.
int32_t ownVmCosSpecial_32f(const float* x, float* y);
int32_t ownVmSinSpecial_32f(float x, float* y);

// ---- single precision: tangent (tan_32f.cpp) --------------------------------------------
StatusCode ownVmTan_32f_A21(const float* src, float* dst, int32_t len);
StatusCode ownVmTan_32f_A24(const float* src, float* dst, int32_t len);
StatusCode ownVmTan_32f_A11(const float* src, float* dst, int32_t len);

// ---- single precision: sine and cosine, CIS (sincos_cis_32f.cpp) ------------------------
StatusCode ownVmSinCos_32f_A21(const float* src, float* dstSin, float* dstCos, int32_t len);
StatusCode ownVmSinCos_32f_A24(const float* src, float* dstSin, float* dstCos, int32_t len);
StatusCode ownVmSinCos_32f_A11(const float* src, float* dstSin, float* dstCos, int32_t len); // the A21 code
StatusCode ownVmCIS_32fc_A21(const float* src, Zyl32fc* dst, int32_t len);
StatusCode ownVmCIS_32fc_A24(const float* src, Zyl32fc* dst, int32_t len);
StatusCode ownVmCIS_32fc_A11(const float* src, Zyl32fc* dst, int32_t len); // the A21 code
int32_t ownVmSinCosSpecial_32f(const float* x, float* sinOut, float* cosOut);
void ownVmCISSpecial_32fc(const float* x, float* pair);

// ---- double precision: cosine, sine (cos_sin_64f.cpp) -----------------------------------
StatusCode ownVmCos_64f_A50(const double* src, double* dst, int32_t len); // also the A26 slot
StatusCode ownVmCos_64f_A53(const double* src, double* dst, int32_t len);
StatusCode ownVmSin_64f_A50(const double* src, double* dst, int32_t len);
StatusCode ownVmSin_64f_A53(const double* src, double* dst, int32_t len);

// ---- double precision: sine and cosine, CIS (sincos_cis_64f.cpp) ------------------------
StatusCode ownVmSinCos_64f_A50(const double* src, double* dstSin, double* dstCos, int32_t len);
StatusCode ownVmSinCos_64f_A53(const double* src, double* dstSin, double* dstCos, int32_t len);
StatusCode ownVmCIS_64fc_A50(const double* src, Zyl64fc* dst, int32_t len);
StatusCode ownVmCIS_64fc_A53(const double* src, Zyl64fc* dst, int32_t len);

// ---- double precision: the fastest level and its scalar routines (fast_64f.cpp) -----------
StatusCode ownVmSin_64f_A26(const double* src, double* dst, int32_t len);
StatusCode ownVmSinCos_64f_A26(const double* src, double* dstSin, double* dstCos, int32_t len);
StatusCode ownVmCIS_64fc_A26(const double* src, Zyl64fc* dst, int32_t len);
// One element to about half a unit in the last place, any size.
int32_t ownVmSinScalar_64f(const double* x, double* y);
int32_t ownVmSinCosScalar_64f(const double* x, double* s, double* c);
void ownVmCISScalar_64fc(const double* x, double* z);

// ---- double precision: tangent (tan_64f.cpp) -------------------------------------------
StatusCode ownVmTan_64f_A50(const double* src, double* dst, int32_t len);
StatusCode ownVmTan_64f_A53(const double* src, double* dst, int32_t len);
StatusCode ownVmTan_64f_A26(const double* src, double* dst, int32_t len);

// ---- complex elements, one at a time (complex.cpp) ----------------------------------------
StatusCode ownVmCos_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t len);
StatusCode ownVmCos_64fc(const Zyl64fc* src, Zyl64fc* dst, int32_t len);
StatusCode ownVmSin_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t len);
StatusCode ownVmSin_64fc(const Zyl64fc* src, Zyl64fc* dst, int32_t len);
StatusCode ownVmTan_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t len);
StatusCode ownVmTan_64fc_A50(const Zyl64fc* src, Zyl64fc* dst, int32_t len);

// ---- records -------------------------------------------------------------------------------------
extern const VmFunctionRecord<VmKernel1<float, Zyl32fc>> ownVmRecordCIS_32fc;
extern const VmFunctionRecord<VmKernel1<double, Zyl64fc>> ownVmRecordCIS_64fc;
extern const VmFunctionRecord<VmKernel1<float>> ownVmRecordCos_32f;
extern const VmFunctionRecord<VmKernel1<Zyl32fc>> ownVmRecordCos_32fc;
extern const VmFunctionRecord<VmKernel1<double>> ownVmRecordCos_64f;
extern const VmFunctionRecord<VmKernel1<Zyl64fc>> ownVmRecordCos_64fc;
extern const VmFunctionRecord<VmKernel1x2<float>> ownVmRecordSinCos_32f;
extern const VmFunctionRecord<VmKernel1x2<double>> ownVmRecordSinCos_64f;
extern const VmFunctionRecord<VmKernel1<float>> ownVmRecordSin_32f;
extern const VmFunctionRecord<VmKernel1<Zyl32fc>> ownVmRecordSin_32fc;
extern const VmFunctionRecord<VmKernel1<double>> ownVmRecordSin_64f;
extern const VmFunctionRecord<VmKernel1<Zyl64fc>> ownVmRecordSin_64fc;
extern const VmFunctionRecord<VmKernel1<float>> ownVmRecordTan_32f;
extern const VmFunctionRecord<VmKernel1<Zyl32fc>> ownVmRecordTan_32fc;
extern const VmFunctionRecord<VmKernel1<double>> ownVmRecordTan_64f;
extern const VmFunctionRecord<VmKernel1<Zyl64fc>> ownVmRecordTan_64fc;
