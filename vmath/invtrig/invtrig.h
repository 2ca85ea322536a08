// Kernels and records of the inverse trigonometric functions: arctangent,
// two-argument arctangent, argument of complex numbers, arcsine and
// arccosine of real vectors, and the complex arccosine, arcsine and
// arctangent. The signal library compiles these kernels in and reaches the
// two-argument arctangent through records of its own.
#pragma once

#include "zylbase.h"
#include "vmath/frame/record.h"

// ---- arctangent (atan_32f.cpp, atan_64f.cpp) ---------------------------------------------
StatusCode ownVmAtan_32f_A21(const float* src, float* dst, int32_t len);
StatusCode ownVmAtan_32f_A24(const float* src, float* dst, int32_t len);
StatusCode ownVmAtan_32f_A11(const float* src, float* dst, int32_t len);
StatusCode ownVmAtan_64f_A50(const double* src, double* dst, int32_t len);
StatusCode ownVmAtan_64f_A53(const double* src, double* dst, int32_t len);
StatusCode ownVmAtan_64f_A26(const double* src, double* dst, int32_t len);
// NaNs (x + x), infinities and the magnitudes the vector paths leave out.
void ownVmAtanSpecial_32f(const float* x, float* r);
void ownVmAtanSpecial_64f(const double* x, double* r);

// ---- two-argument arctangent: y over x (atan2_32f.cpp, atan2_64f.cpp) --------------------
StatusCode ownVmAtan2_32f_A21(const float* src1, const float* src2, float* dst, int32_t len);
StatusCode ownVmAtan2_32f_A24(const float* src1, const float* src2, float* dst, int32_t len);
StatusCode ownVmAtan2_32f_A11(const float* src1, const float* src2, float* dst, int32_t len);
StatusCode ownVmAtan2_64f_A50(const double* src1, const double* src2, double* dst, int32_t len);
StatusCode ownVmAtan2_64f_A53(const double* src1, const double* src2, double* dst, int32_t len);
StatusCode ownVmAtan2_64f_A26(const double* src1, const double* src2, double* dst, int32_t len);

// ---- argument of complex numbers (arg_32fc.cpp, arg_64fc.cpp) ------------------------------
StatusCode ownVmArg_32fc_A21(const Zyl32fc* src, float* dst, int32_t len);
StatusCode ownVmArg_32fc_A24(const Zyl32fc* src, float* dst, int32_t len);
StatusCode ownVmArg_32fc_A11(const Zyl32fc* src, float* dst, int32_t len);
StatusCode ownVmArg_64fc_A50(const Zyl64fc* src, double* dst, int32_t len);
StatusCode ownVmArg_64fc_A53(const Zyl64fc* src, double* dst, int32_t len);
StatusCode ownVmArg_64fc_A26(const Zyl64fc* src, double* dst, int32_t len);

// ---- the scalar two-argument arctangent (atan2_special.cpp) ---------------------------------
// atan2(y, x) of one pair, correctly rounded but in the rarest cases: NaNs
// give the first parameter plus the second (y's NaN for the two-argument
// arctangent, the real part's for the argument), infinities the multiples of
// pi/4, finite nonzero pairs a double-double result rounded once. Every
// kernel of both families finishes its special pairs here (the argument
// kernels of every accuracy through the Arg names).
void ownVmAtan2Special_64f(double y, double x, double* result);
void ownVmArgSpecial_64fc_A50(double x, double y, double* result);
void ownVmAtan2Special_32f(float y, float x, float* result);
void ownVmArgSpecial_32fc_A21(float x, float y, float* result);

// ---- arcsine and arccosine (asin_acos_32f.cpp, asin_acos_64f.cpp) ----------------------------
StatusCode ownVmAsin_32f_A21(const float* src, float* dst, int32_t len);
StatusCode ownVmAsin_32f_A24(const float* src, float* dst, int32_t len);
StatusCode ownVmAsin_32f_A11(const float* src, float* dst, int32_t len);
StatusCode ownVmAsin_64f_A50(const double* src, double* dst, int32_t len);
StatusCode ownVmAsin_64f_A53(const double* src, double* dst, int32_t len);
StatusCode ownVmAsin_64f_A26(const double* src, double* dst, int32_t len);
StatusCode ownVmAcos_32f_A21(const float* src, float* dst, int32_t len);
StatusCode ownVmAcos_32f_A24(const float* src, float* dst, int32_t len);
StatusCode ownVmAcos_32f_A11(const float* src, float* dst, int32_t len);
StatusCode ownVmAcos_64f_A50(const double* src, double* dst, int32_t len);
StatusCode ownVmAcos_64f_A53(const double* src, double* dst, int32_t len);
StatusCode ownVmAcos_64f_A26(const double* src, double* dst, int32_t len);
// Out of the domain (infinite, or finite with |x| > 1): the default NaN and
// StatusWarnDomain. The arccosine routines also take NaNs: the NaN made
// quiet and StatusOk. One routine serves every accuracy of a function.
int32_t ownVmAsinSpecial_32f_A21(const float* x, float* r);
int32_t ownVmAsinSpecial_64f_A50(const double* x, double* r);
int32_t ownVmAcosSpecial_32f_A21(const float* x, float* r);
int32_t ownVmAcosSpecial_64f_A50(const double* x, double* r);

// ---- complex arccosine, arcsine and arctangent (complex.cpp) ---------------------------------
StatusCode ownVmAcos_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t len);
StatusCode ownVmAcos_64fc(const Zyl64fc* src, Zyl64fc* dst, int32_t len);
StatusCode ownVmAsin_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t len);
StatusCode ownVmAsin_64fc(const Zyl64fc* src, Zyl64fc* dst, int32_t len);
StatusCode ownVmAtan_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t len);
StatusCode ownVmAtan_64fc(const Zyl64fc* src, Zyl64fc* dst, int32_t len);

// ---- records ----------------------------------------------------------------------------------
extern const VmFunctionRecord<VmKernel1<float>> ownVmRecordAcos_32f;
extern const VmFunctionRecord<VmKernel1<Zyl32fc>> ownVmRecordAcos_32fc;
extern const VmFunctionRecord<VmKernel1<double>> ownVmRecordAcos_64f;
extern const VmFunctionRecord<VmKernel1<Zyl64fc>> ownVmRecordAcos_64fc;
extern const VmFunctionRecord<VmKernel1<Zyl32fc, float>> ownVmRecordArg_32fc;
extern const VmFunctionRecord<VmKernel1<Zyl64fc, double>> ownVmRecordArg_64fc;
extern const VmFunctionRecord<VmKernel1<float>> ownVmRecordAsin_32f;
extern const VmFunctionRecord<VmKernel1<Zyl32fc>> ownVmRecordAsin_32fc;
extern const VmFunctionRecord<VmKernel1<double>> ownVmRecordAsin_64f;
extern const VmFunctionRecord<VmKernel1<Zyl64fc>> ownVmRecordAsin_64fc;
extern const VmFunctionRecord<VmKernel2<float>> ownVmRecordAtan2_32f;
extern const VmFunctionRecord<VmKernel2<double>> ownVmRecordAtan2_64f;
extern const VmFunctionRecord<VmKernel1<float>> ownVmRecordAtan_32f;
extern const VmFunctionRecord<VmKernel1<Zyl32fc>> ownVmRecordAtan_32fc;
extern const VmFunctionRecord<VmKernel1<double>> ownVmRecordAtan_64f;
extern const VmFunctionRecord<VmKernel1<Zyl64fc>> ownVmRecordAtan_64fc;
