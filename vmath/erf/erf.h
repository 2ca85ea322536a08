// Kernels, per-element routines and records of the error function, the
// complementary error function and the normal distribution function of
// real vectors.
#pragma once

#include "zylbase.h"
#include "vmath/frame/record.h"

// ---- erf (erf_32f.cpp, erf_64f.cpp): no argument is special -----------------------------
StatusCode ownVmErf_32f_A21(const float* src, float* dst, int32_t len);
StatusCode ownVmErf_32f_A24(const float* src, float* dst, int32_t len);
StatusCode ownVmErf_32f_A11(const float* src, float* dst, int32_t len);
StatusCode ownVmErf_64f_A50(const double* src, double* dst, int32_t len);
StatusCode ownVmErf_64f_A53(const double* src, double* dst, int32_t len);
StatusCode ownVmErf_64f_A26(const double* src, double* dst, int32_t len);

// ---- normal distribution function (cdfnorm_32f.cpp, cdfnorm_64f.cpp) ---------------------
StatusCode ownVmCdfNorm_32f_A21(const float* src, float* dst, int32_t len);
StatusCode ownVmCdfNorm_32f_A24(const float* src, float* dst, int32_t len);
StatusCode ownVmCdfNorm_32f_A11(const float* src, float* dst, int32_t len);
// The lanes at or below -14.170185089111328, -Inf and NaNs: below the bound
// +0 with StatusWarnUnderflow, the bound itself 2^-149.
StatusCode ownVmCdfNormSpecial_32f(const float* x, float* r);
StatusCode ownVmCdfNorm_64f_A50(const double* src, double* dst, int32_t len);
StatusCode ownVmCdfNorm_64f_A53(const double* src, double* dst, int32_t len);
StatusCode ownVmCdfNorm_64f_A26(const double* src, double* dst, int32_t len);
// The same at -38.485408335567335, the bound itself giving 2^-1074.
StatusCode ownVmCdfNormSpecial_64f(const double* x, double* r);

// ---- complementary error function (erfc_32f.cpp; 64f with its kernels) -------------------
StatusCode ownVmErfc_32f_A21(const float* src, float* dst, int32_t len);
StatusCode ownVmErfc_32f_A24(const float* src, float* dst, int32_t len);
StatusCode ownVmErfc_32f_A11(const float* src, float* dst, int32_t len);
// The lanes at or above 10.0541945, +Inf and NaNs: from 10.054194928818097
// on +0 with StatusWarnUnderflow, 10.0541945 itself 2^-149.
StatusCode ownVmErfcSpecial_32f(const float* x, float* r);
// The double-precision kernels, and the record whose slots hold them, come
// with their own source file (erfc_64f.cpp); the exports zylsErfc_64f_A50,
// _A53 and _A26 and the table entry "Erfc_64f" come with them.
StatusCode ownVmErfc_64f_A50(const double* src, double* dst, int32_t len);
StatusCode ownVmErfc_64f_A53(const double* src, double* dst, int32_t len);
StatusCode ownVmErfc_64f_A26(const double* src, double* dst, int32_t len);

// ---- records --------------------------------------------------------------------------------
extern const VmFunctionRecord<VmKernel1<float>> ownVmRecordCdfNorm_32f;
extern const VmFunctionRecord<VmKernel1<double>> ownVmRecordCdfNorm_64f;
extern const VmFunctionRecord<VmKernel1<float>> ownVmRecordErf_32f;
extern const VmFunctionRecord<VmKernel1<double>> ownVmRecordErf_64f;
extern const VmFunctionRecord<VmKernel1<float>> ownVmRecordErfc_32f;
// {ownVmErfc_64f_A50, ownVmErfc_64f_A53, ownVmErfc_64f_A26}, {3.944f, 5.51f, 3.247f}
extern const VmFunctionRecord<VmKernel1<double>> ownVmRecordErfc_64f;
