// Kernels and records of the roots: square root of real and complex vectors,
// reciprocal square root, cube root, reciprocal cube root and hypotenuse, in
// single and double precision at three accuracy levels. The power kernels
// call several of these kernels directly, and other libraries that compile
// them in build records of their own from these declarations.
#pragma once

#include "zylbase.h"
#include "vmath/frame/record.h"

// ---- square root (sqrt_32f.cpp, sqrt_64f.cpp) ---------------------------------------
StatusCode ownVmSqrt_32f_A21(const float* src, float* dst, int32_t len);
StatusCode ownVmSqrt_32f_A24(const float* src, float* dst, int32_t len);
StatusCode ownVmSqrt_32f_A11(const float* src, float* dst, int32_t len);
StatusCode ownVmSqrtSpecial_32f(const float* x, float* r);

StatusCode ownVmSqrt_64f_A50(const double* src, double* dst, int32_t len);
StatusCode ownVmSqrt_64f_A53(const double* src, double* dst, int32_t len);
StatusCode ownVmSqrt_64f_A26(const double* src, double* dst, int32_t len);
StatusCode ownVmSqrtSpecial_64f(const double* x, double* r);

extern const VmFunctionRecord<VmKernel1<float>> ownVmRecordSqrt_32f;
extern const VmFunctionRecord<VmKernel1<double>> ownVmRecordSqrt_64f;

// ---- complex square root (sqrt_32fc.cpp, sqrt_64fc.cpp) -------------------------------
StatusCode ownVmSqrt_32fc_A21(const Zyl32fc* src, Zyl32fc* dst, int32_t len);
StatusCode ownVmSqrt_32fc_A24(const Zyl32fc* src, Zyl32fc* dst, int32_t len);
void ownVmSqrtSpecial_32fc(const Zyl32fc* z, Zyl32fc* w);

StatusCode ownVmSqrt_64fc_A50(const Zyl64fc* src, Zyl64fc* dst, int32_t len);
StatusCode ownVmSqrt_64fc_A53(const Zyl64fc* src, Zyl64fc* dst, int32_t len);
void ownVmSqrtSpecial_64fc(const Zyl64fc* z, Zyl64fc* w);

extern const VmFunctionRecord<VmKernel1<Zyl32fc>> ownVmRecordSqrt_32fc;
extern const VmFunctionRecord<VmKernel1<Zyl64fc>> ownVmRecordSqrt_64fc;

// ---- reciprocal square root (invsqrt_32f.cpp, invsqrt_64f.cpp) ------------------------
// ownVmInvSqrt_32f_A11 is a second instance of ownVmInvSqrt_32f_A21 (the same
// computation and results, its own callout word).
StatusCode ownVmInvSqrt_32f_A21(const float* src, float* dst, int32_t len);
StatusCode ownVmInvSqrt_32f_A24(const float* src, float* dst, int32_t len);
StatusCode ownVmInvSqrt_32f_A11(const float* src, float* dst, int32_t len);
StatusCode ownVmInvSqrtSpecial_32f(const float* x, float* r);

StatusCode ownVmInvSqrt_64f_A50(const double* src, double* dst, int32_t len);
StatusCode ownVmInvSqrt_64f_A53(const double* src, double* dst, int32_t len);
StatusCode ownVmInvSqrt_64f_A26(const double* src, double* dst, int32_t len);
StatusCode ownVmInvSqrtSpecial_64f(const double* x, double* r);

extern const VmFunctionRecord<VmKernel1<float>> ownVmRecordInvSqrt_32f;
extern const VmFunctionRecord<VmKernel1<double>> ownVmRecordInvSqrt_64f;

// ---- cube root (cbrt_32f.cpp, cbrt_64f.cpp) -------------------------------------------
StatusCode ownVmCbrt_32f_A21(const float* src, float* dst, int32_t len);
StatusCode ownVmCbrt_32f_A24(const float* src, float* dst, int32_t len);
StatusCode ownVmCbrt_32f_A11(const float* src, float* dst, int32_t len);
void ownVmCbrtSpecial_32f(float x, float* r);

StatusCode ownVmCbrt_64f_A50(const double* src, double* dst, int32_t len);
StatusCode ownVmCbrt_64f_A53(const double* src, double* dst, int32_t len);
StatusCode ownVmCbrt_64f_A26(const double* src, double* dst, int32_t len);
void ownVmCbrtSpecial_64f(double x, double* r);

extern const VmFunctionRecord<VmKernel1<float>> ownVmRecordCbrt_32f;
extern const VmFunctionRecord<VmKernel1<double>> ownVmRecordCbrt_64f;

// ---- reciprocal cube root (invcbrt_32f.cpp, invcbrt_64f.cpp) --------------------------
StatusCode ownVmInvCbrt_32f_A21(const float* src, float* dst, int32_t len);
StatusCode ownVmInvCbrt_32f_A24(const float* src, float* dst, int32_t len);
StatusCode ownVmInvCbrt_32f_A11(const float* src, float* dst, int32_t len);
StatusCode ownVmInvCbrtSpecial_32f(const float* x, float* r);

StatusCode ownVmInvCbrt_64f_A50(const double* src, double* dst, int32_t len);
StatusCode ownVmInvCbrt_64f_A53(const double* src, double* dst, int32_t len);
StatusCode ownVmInvCbrt_64f_A26(const double* src, double* dst, int32_t len);
StatusCode ownVmInvCbrtSpecial_64f(const double* x, double* r);

extern const VmFunctionRecord<VmKernel1<float>> ownVmRecordInvCbrt_32f;
extern const VmFunctionRecord<VmKernel1<double>> ownVmRecordInvCbrt_64f;

// ---- hypotenuse (hypot_32f.cpp, hypot_64f.cpp) ----------------------------------------
StatusCode ownVmHypot_32f_A21(const float* a, const float* b, float* dst, int32_t len);
StatusCode ownVmHypot_32f_A24(const float* a, const float* b, float* dst, int32_t len);
StatusCode ownVmHypot_32f_A11(const float* a, const float* b, float* dst, int32_t len);
void ownVmHypotSpecial_32f(const float* a, const float* b, float* r);

StatusCode ownVmHypot_64f_A50(const double* a, const double* b, double* dst, int32_t len);
StatusCode ownVmHypot_64f_A53(const double* a, const double* b, double* dst, int32_t len);
StatusCode ownVmHypot_64f_A26(const double* a, const double* b, double* dst, int32_t len);
void ownVmHypotSpecial_64f(const double* a, const double* b, double* r);

extern const VmFunctionRecord<VmKernel2<float>> ownVmRecordHypot_32f;
extern const VmFunctionRecord<VmKernel2<double>> ownVmRecordHypot_64f;
