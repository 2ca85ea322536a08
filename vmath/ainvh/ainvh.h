// Kernels, per-element routines and records of the inverse hyperbolic
// functions: acosh, asinh and atanh of real and complex vectors.
#pragma once

#include "zylbase.h"
#include "vmath/frame/record.h"

// ---- acosh (acosh_32f.cpp, acosh_64f.cpp) ---------------------------------------------
StatusCode ownVmAcosh_32f_A21(const float* src, float* dst, int32_t len);
// The three kernels of a real function share one signature, since they are stored side by side in
// a VmFunctionRecord, and differ only in the VmAcc argument of their lane routine. In single
// precision A21 takes Mid, A24 takes High and A11 takes Fast.
StatusCode ownVmAcosh_32f_A24(const float* src, float* dst, int32_t len);
StatusCode ownVmAcosh_32f_A11(const float* src, float* dst, int32_t len);
// x <= 1, -Inf: the default NaN, StatusWarnDomain; 1: +0; +Inf, NaN: themselves.
StatusCode ownVmAcoshSpecial_32f(float x, float* r);
// In double precision the suffixes A50, A53 and A26 stand for the Mid, High and Fast lanes, in
// that order.
StatusCode ownVmAcosh_64f_A50(const double* src, double* dst, int32_t len);
StatusCode ownVmAcosh_64f_A53(const double* src, double* dst, int32_t len);
StatusCode ownVmAcosh_64f_A26(const double* src, double* dst, int32_t len);
// As the single-precision routine, the NaN written being the positive one.
StatusCode ownVmAcoshSpecial_64f(const double* x, double* r);

// ---- asinh (asinh_32f.cpp, asinh_64f.cpp) -----------------------------------------------
StatusCode ownVmAsinh_32f_A21(const float* src, float* dst, int32_t len);
StatusCode ownVmAsinh_32f_A24(const float* src, float* dst, int32_t len);
StatusCode ownVmAsinh_32f_A11(const float* src, float* dst, int32_t len);
// Infinities and NaNs; reports nothing.
void ownVmAsinhSpecial_32f(float x, float* r);
// Double-precision asinh has no special routine beside its kernels: they pass a null pointer where
// the others pass an index word, and no handlers, so the lanes must give the final result for
// every argument.
StatusCode ownVmAsinh_64f_A50(const double* src, double* dst, int32_t len);
StatusCode ownVmAsinh_64f_A53(const double* src, double* dst, int32_t len);
StatusCode ownVmAsinh_64f_A26(const double* src, double* dst, int32_t len);

// ---- atanh (atanh_32f.cpp, atanh_64f.cpp) ------------------------------------------------
StatusCode ownVmAtanh_32f_A21(const float* src, float* dst, int32_t len);
StatusCode ownVmAtanh_32f_A24(const float* src, float* dst, int32_t len);
StatusCode ownVmAtanh_32f_A11(const float* src, float* dst, int32_t len);
// |x| = 1: a signed infinity, StatusWarnSingularity; |x| > 1: the default
// NaN, StatusWarnDomain; NaN: itself.
StatusCode ownVmAtanhSpecial_32f(float x, float* r);
StatusCode ownVmAtanh_64f_A50(const double* src, double* dst, int32_t len);
StatusCode ownVmAtanh_64f_A53(const double* src, double* dst, int32_t len);
StatusCode ownVmAtanh_64f_A26(const double* src, double* dst, int32_t len);
// Takes its argument by pointer, unlike the single-precision routine. The statuses are the same,
// but the NaN written for |x| > 1 has its sign bit clear (0x7FF8000000000000), where single
// precision writes 0xFFC00000 with the bit set.
StatusCode ownVmAtanhSpecial_64f(const double* x, double* r);

// ---- complex (complex.cpp) ------------------------------------------------------------------
StatusCode ownVmAcosh_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t len);
// The complex functions have one kernel per precision instead of three; its address fills all the
// slots of the record.
StatusCode ownVmAsinh_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t len);
StatusCode ownVmAtanh_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t len);
StatusCode ownVmAcosh_64fc(const Zyl64fc* src, Zyl64fc* dst, int32_t len);
StatusCode ownVmAsinh_64fc(const Zyl64fc* src, Zyl64fc* dst, int32_t len);
StatusCode ownVmAtanh_64fc(const Zyl64fc* src, Zyl64fc* dst, int32_t len);

// ---- records --------------------------------------------------------------------------------
extern const VmFunctionRecord<VmKernel1<float>> ownVmRecordAcosh_32f;
// These extern declarations give the records external linkage. The definitions are constexpr,
// hence const, and would be local to their source files if this header were not included before
// them.
extern const VmFunctionRecord<VmKernel1<Zyl32fc>> ownVmRecordAcosh_32fc;
extern const VmFunctionRecord<VmKernel1<double>> ownVmRecordAcosh_64f;
extern const VmFunctionRecord<VmKernel1<Zyl64fc>> ownVmRecordAcosh_64fc;
extern const VmFunctionRecord<VmKernel1<float>> ownVmRecordAsinh_32f;
extern const VmFunctionRecord<VmKernel1<Zyl32fc>> ownVmRecordAsinh_32fc;
extern const VmFunctionRecord<VmKernel1<double>> ownVmRecordAsinh_64f;
extern const VmFunctionRecord<VmKernel1<Zyl64fc>> ownVmRecordAsinh_64fc;
extern const VmFunctionRecord<VmKernel1<float>> ownVmRecordAtanh_32f;
extern const VmFunctionRecord<VmKernel1<Zyl32fc>> ownVmRecordAtanh_32fc;
extern const VmFunctionRecord<VmKernel1<double>> ownVmRecordAtanh_64f;
extern const VmFunctionRecord<VmKernel1<Zyl64fc>> ownVmRecordAtanh_64fc;
