// Kernels and records of the exponential and hyperbolic functions: e^x,
// e^x - 1, cosh, sinh and tanh of real and complex vectors. Other libraries
// that compile these kernels in reach them through records of their own,
// built from these declarations.
#pragma once

#include "zylbase.h"
#include "vmath/frame/record.h"

// ---- e^x, single precision (exp_32f.cpp) ------------------------------------------
StatusCode ownVmExp_32f_A21(const float* src, float* dst, int32_t len);
// The low part of 2^(j/16) is added to r before the closing fma(p, s, s), so it gets multiplied by
// the table value as well. Entries of ownVmExpTable16Lo_32f must therefore be relative
// corrections, not absolute ones.
StatusCode ownVmExp_32f_A24(const float* src, float* dst, int32_t len);
// Saves time by skipping the low part of ln2 and replacing the polynomial with 1 + 1.0219 r. Its
// flagged lanes go to the A21 scalar routine, so a change there alters this kernel too.
StatusCode ownVmExp_32f_A11(const float* src, float* dst, int32_t len);
// NaN and +infinity come back as x * x and -infinity as 0, all with StatusOk; only finite
// arguments above about 88.72 or below -87.3365402 return a warning. At x = 88.5 the exponent m is
// 128, which a float power of two cannot hold, so the code multiplies by 2^127 and doubles. At x =
// -100, m is -144; scaling by 2^-84 keeps the product normal until the last factor 2^-60 rounds
// it.
StatusCode ownVmExpSpecialCase_32f_A21(const float* x, float* r);
// Splits n, the nearest integer to 64 x / ln2, with & 63 and an arithmetic shift, which keeps the
// table index non-negative for negative x: x = -100 gives n = -9233, hence j = 47 and k = -145.
// Range tests and statuses match the A21 routine and must stay in step with it.
StatusCode ownVmExpSpecialCase_32f_A24(const float* x, float* r);

// ---- e^x, double precision (exp_64f.cpp) --------------------------------------------
StatusCode ownVmExp_64f_A50(const double* src, double* dst, int32_t len);
// Adds the table's low part to q r before multiplying by the table value, where the other two
// kernels form T r first and fuse q into the sum with T.
StatusCode ownVmExp_64f_A53(const double* src, double* dst, int32_t len);
// Reduces with the high part of ln2 alone and uses four coefficients instead of seven, but hands
// flagged lanes to the same scalar routine as the other two.
StatusCode ownVmExp_64f_A26(const double* src, double* dst, int32_t len);
// Takes x by value, so the kernels wrap it in a lambda to fit the driver's pointer callback. Below
// 2^-52 in magnitude, zero included, it returns 1 + x. Denormal results depend on eb, the biased
// exponent of 2^(m + 60): x = -745 gives m = -1075 and eb = 8, where the plain sum is scaled down,
// while x = -709 gives eb = 60 and takes the split sum.
StatusCode ownVmExpSpecialCase_64f(double x, double* r);
// e^x for x >= -708.39641853226408 (normal results), the reduction and
// reconstruction of ownVmExpSpecialCase_64f without its range tests.
double ownVmExpCore_64f(double x);

// ---- e^x - 1 (expm1.cpp) -------------------------------------------------------------
StatusCode ownVmExpm1_32f_A21(const float* src, float* dst, int32_t len);
StatusCode ownVmExpm1_32f_A24(const float* src, float* dst, int32_t len);
StatusCode ownVmExpm1_32f_A11(const float* src, float* dst, int32_t len);
StatusCode ownVmExpm1SpecialCase_32f_A21(const float* x, float* r);
StatusCode ownVmExpm1SpecialCase_32f_A24(const float* x, float* r);
StatusCode ownVmExpm1_64f_A50(const double* src, double* dst, int32_t len);
StatusCode ownVmExpm1_64f_A53(const double* src, double* dst, int32_t len);
StatusCode ownVmExpm1_64f_A26(const double* src, double* dst, int32_t len);
// The argument is passed by value here and by pointer in the single-precision routines above, so
// the two forms are not interchangeable as driver callbacks.
StatusCode ownVmExpm1SpecialCase_64f_A50(double x, double* r);
StatusCode ownVmExpm1SpecialCase_64f_A53(double x, double* r);
StatusCode ownVmExpm1SpecialCase_64f_A26(double x, double* r);

// ---- cosh, sinh, tanh, single precision (hyperbolic_32f.cpp) ------------------------
StatusCode ownVmCosh_32f_A21(const float* src, float* dst, int32_t len);
StatusCode ownVmCosh_32f_A24(const float* src, float* dst, int32_t len);
StatusCode ownVmCosh_32f_A11(const float* src, float* dst, int32_t len);
StatusCode ownVmCoshSpecialCase_32f_A21(const float* x, float* r);
StatusCode ownVmCoshSpecialCase_32f_A24(const float* x, float* r);
StatusCode ownVmCoshSpecialCase_32f_A11(const float* x, float* r);
StatusCode ownVmSinh_32f_A21(const float* src, float* dst, int32_t len);
StatusCode ownVmSinh_32f_A24(const float* src, float* dst, int32_t len);
StatusCode ownVmSinh_32f_A11(const float* src, float* dst, int32_t len);
StatusCode ownVmSinhSpecialCase_32f_A21(const float* x, float* r);
StatusCode ownVmSinhSpecialCase_32f_A24(const float* x, float* r);
StatusCode ownVmSinhSpecialCase_32f_A11(const float* x, float* r);
StatusCode ownVmTanh_32f_A21(const float* src, float* dst, int32_t len);
StatusCode ownVmTanh_32f_A24(const float* src, float* dst, int32_t len);
StatusCode ownVmTanh_32f_A11(const float* src, float* dst, int32_t len);

// ---- cosh, sinh, tanh, double precision (hyperbolic_64f.cpp) ------------------------
StatusCode ownVmCosh_64f_A50(const double* src, double* dst, int32_t len);
StatusCode ownVmCosh_64f_A53(const double* src, double* dst, int32_t len);
// The second instance of the slot-0 kernel, standing in slot 2.
StatusCode ownVmCosh_64f_A26(const double* src, double* dst, int32_t len);
// Takes its argument by pointer, unlike ownVmSinhSpecialCase_64f, so it has the callback shape the
// driver accepts without a wrapper.
StatusCode ownVmCoshSpecialCase_64f(const double* x, double* r);
StatusCode ownVmSinh_64f_A50(const double* src, double* dst, int32_t len);
StatusCode ownVmSinh_64f_A53(const double* src, double* dst, int32_t len);
StatusCode ownVmSinhSpecialCase_64f(double x, double* r);
StatusCode ownVmTanh_64f_A50(const double* src, double* dst, int32_t len);
StatusCode ownVmTanh_64f_A53(const double* src, double* dst, int32_t len);
StatusCode ownVmTanh_64f_A26(const double* src, double* dst, int32_t len);
// Returns void, so a caller learns nothing about overflow or underflow from the call, whereas the
// e^x scalar routines report both through their status.
void ownVmTanhSpecialCase_64f_A50(const double* x, double* r);
void ownVmTanhSpecialCase_64f_A53(const double* x, double* r);
void ownVmTanhSpecialCase_64f_A26(const double* x, double* r);

// ---- complex e^z (exp_complex.cpp) ------------------------------------------------
StatusCode ownVmExp_32fc_A21(const Zyl32fc* src, Zyl32fc* dst, int32_t len);
StatusCode ownVmExp_32fc_A24(const Zyl32fc* src, Zyl32fc* dst, int32_t len);
StatusCode ownVmExpSpecialCase_32fc(const Zyl32fc* x, Zyl32fc* r);
// sin x and cos x of a finite non-zero double.
void ownVmExpSinCos_64f(double x, double* s, double* c);
// e^x of a double, every argument.
double ownVmExpScalar_64f(double x);
StatusCode ownVmExp_64fc_A50(const Zyl64fc* src, Zyl64fc* dst, int32_t len);
StatusCode ownVmExp_64fc_A53(const Zyl64fc* src, Zyl64fc* dst, int32_t len);
StatusCode ownVmExpSpecialCase_64fc_A50(const Zyl64fc* z, Zyl64fc* r);
StatusCode ownVmExpSpecialCase_64fc_A53(const Zyl64fc* z, Zyl64fc* r);
// The precision of long double depends on the compiler: a 64-bit significand with GCC or Clang on
// x86 Linux, but no more than double with MSVC.
long double ownVmExpExtended_64fc(long double v);
void ownVmExpSinCosExtended_64fc(long double v, long double* s, long double* c);

// ---- complex cosh, sinh, tanh (hyperbolic_complex.cpp) ------------------------------
StatusCode ownVmCosh_32fc_A21(const Zyl32fc* src, Zyl32fc* dst, int32_t len);
StatusCode ownVmSinh_32fc_A21(const Zyl32fc* src, Zyl32fc* dst, int32_t len);
StatusCode ownVmTanh_32fc_A21(const Zyl32fc* src, Zyl32fc* dst, int32_t len);
StatusCode ownVmCosh_64fc_A50(const Zyl64fc* src, Zyl64fc* dst, int32_t len);
StatusCode ownVmSinh_64fc_A50(const Zyl64fc* src, Zyl64fc* dst, int32_t len);
StatusCode ownVmTanh_64fc_A50(const Zyl64fc* src, Zyl64fc* dst, int32_t len);

// ---- records ---------------------------------------------------------------------------
extern const VmFunctionRecord<VmKernel1<float>> ownVmRecordExp_32f;
// The extern matters: a constexpr object at namespace scope has internal linkage by default, and
// the earlier declaration here is what gives the definition external linkage. A source file that
// defines a record must include this header first.
extern const VmFunctionRecord<VmKernel1<Zyl32fc>> ownVmRecordExp_32fc;
// Kernel order is part of the contract. The initializer lists A50, A53, A26, and the exports index
// it by VmSlotMiddle, VmSlotHighest and VmSlotFastest, so swapping two entries would still compile
// yet make zylsExp_64f_A50 run another kernel.
extern const VmFunctionRecord<VmKernel1<double>> ownVmRecordExp_64f;
extern const VmFunctionRecord<VmKernel1<Zyl64fc>> ownVmRecordExp_64fc;
extern const VmFunctionRecord<VmKernel1<float>> ownVmRecordExpm1_32f;
extern const VmFunctionRecord<VmKernel1<double>> ownVmRecordExpm1_64f;
extern const VmFunctionRecord<VmKernel1<float>> ownVmRecordCosh_32f;
extern const VmFunctionRecord<VmKernel1<Zyl32fc>> ownVmRecordCosh_32fc;
extern const VmFunctionRecord<VmKernel1<double>> ownVmRecordCosh_64f;
extern const VmFunctionRecord<VmKernel1<Zyl64fc>> ownVmRecordCosh_64fc;
extern const VmFunctionRecord<VmKernel1<float>> ownVmRecordSinh_32f;
extern const VmFunctionRecord<VmKernel1<Zyl32fc>> ownVmRecordSinh_32fc;
extern const VmFunctionRecord<VmKernel1<double>> ownVmRecordSinh_64f;
extern const VmFunctionRecord<VmKernel1<Zyl64fc>> ownVmRecordSinh_64fc;
extern const VmFunctionRecord<VmKernel1<float>> ownVmRecordTanh_32f;
extern const VmFunctionRecord<VmKernel1<Zyl32fc>> ownVmRecordTanh_32fc;
extern const VmFunctionRecord<VmKernel1<double>> ownVmRecordTanh_64f;
extern const VmFunctionRecord<VmKernel1<Zyl64fc>> ownVmRecordTanh_64fc;
