// Kernels and records of the vector-math arithmetic: absolute value and
// modulus, sums, differences, conjugates, products, quotients, reciprocals,
// squares and rounding. Other libraries that compile these kernels in reach
// them through records of their own, built from these declarations.
#pragma once

#include "zylbase.h"
#include "vmath/frame/record.h"

// ---- absolute value and modulus (abs.cpp) --------------------------------------
StatusCode ownVmAbs_32f(const float* src, float* dst, int32_t len);
// Works on the sign bit alone, with no special elements: -0.0 becomes +0.0 and -inf becomes +inf.
StatusCode ownVmAbs_64f(const double* src, double* dst, int32_t len);
StatusCode ownVmAbs_64f_A26(const double* src, double* dst, int32_t len);

// Lanes serve sums of squares from 1.375 * 2^-67 to 1.25 * 2^66; other sums, zero and NaN
// included, go to ownVmAbsSpecial_32fc. The pair (3, 4) has the sum 25 and stays in the lane.
StatusCode ownVmAbs_32fc_A21(const Zyl32fc* src, float* dst, int32_t len);
// The lane works in double precision, but the window test still uses the single-precision sum. A
// pair such as (3e30, 4e30), whose squares overflow there, therefore takes the scalar routine and
// comes back as about 5e30.
StatusCode ownVmAbs_32fc_A24(const Zyl32fc* src, float* dst, int32_t len);
// Has a wider lane range than the other two slots: (1e12, 0) has the sum 1e24, which they send to
// the scalar routine and this kernel roots directly.
StatusCode ownVmAbs_32fc_A11(const Zyl32fc* src, float* dst, int32_t len);
// Rounds the sum of squares once and the root once. The window runs from 2^-67 to about 2^66,
// judged by the upper word of the sum.
StatusCode ownVmAbs_64fc_A50(const Zyl64fc* src, double* dst, int32_t len);
// Keeps the window of ownVmAbs_64fc_A50, but carries the sum of squares as two doubles and
// corrects the root by what the first rounding left over.
StatusCode ownVmAbs_64fc_A53(const Zyl64fc* src, double* dst, int32_t len);
// Has the same lane arithmetic, window and scalar routine as ownVmAbs_64fc_A50; only the template
// argument given to ownVmMap1 differs, 16 instead of 32.
StatusCode ownVmAbs_64fc_A26(const Zyl64fc* src, double* dst, int32_t len);
// Takes any pair: an infinite part gives +inf even beside a NaN, and two zeros give 0. Of two NaNs
// the real part's is returned. The work is done in double precision and narrowed at the end, so a
// modulus beyond the float range becomes an infinity.
void ownVmAbsSpecial_32fc(const Zyl32fc* x, float* r);
// Differs from ownVmAbsSpecial_32fc only when both parts are NaN: the imaginary part's is
// returned.
void ownVmAbsSpecial_32fc_A11(const Zyl32fc* x, float* r);
// Scales by a power of two before squaring, so a pair like (3e200, 4e200) gives about 5e200
// although its squares would overflow.
void ownVmAbsSpecial_64fc(const Zyl64fc* x, double* r);
// 512 seeds of the scalar root: entry 256 p + i is 1/sqrt(2^p (1 + i/256))
// to the nearest multiple of 2^-11.
extern const double* const VmRsqrtSeedTable;

// The extern declarations give the records external linkage. Their definitions are constexpr,
// which alone would make them local to their source file, so each defining file has to include
// this header.
extern const VmFunctionRecord<VmKernel1<float>> ownVmRecordAbs_32f;
// Two type arguments name source and destination separately, as a modulus turns complex elements
// into real ones. One argument means both are the same.
extern const VmFunctionRecord<VmKernel1<Zyl32fc, float>> ownVmRecordAbs_32fc;
extern const VmFunctionRecord<VmKernel1<double>> ownVmRecordAbs_64f;
extern const VmFunctionRecord<VmKernel1<Zyl64fc, double>> ownVmRecordAbs_64fc;

// ---- sums (add.cpp) ---------------------------------------------------------------
StatusCode ownVmAdd_32f(const float* src1, const float* src2, float* dst, int32_t len);
// Real sums have no overflow report; the complex sums of the middle and highest slots do.
StatusCode ownVmAdd_64f(const double* src1, const double* src2, double* dst, int32_t len);
// Returns StatusWarnOverflow for elements whose sum became infinite from finite parts, by way of
// ownVmAddSpecial_32fc.
StatusCode ownVmAdd_32fc(const Zyl32fc* src1, const Zyl32fc* src2, Zyl32fc* dst, int32_t len);
StatusCode ownVmAdd_64fc(const Zyl64fc* src1, const Zyl64fc* src2, Zyl64fc* dst, int32_t len);
// Adds the elements as 2 * len reals with no scalar routine, so callers that need the overflow
// warning must use ownVmAdd_32fc.
StatusCode ownVmAdd_32fc_A11(const Zyl32fc* src1, const Zyl32fc* src2, Zyl32fc* dst, int32_t len);
StatusCode ownVmAdd_64fc_A26(const Zyl64fc* src1, const Zyl64fc* src2, Zyl64fc* dst, int32_t len);
// Handles one element, not a vector. The sum is stored in r whether or not the status is a
// warning.
StatusCode ownVmAddSpecial_32fc(const Zyl32fc* a, const Zyl32fc* b, Zyl32fc* r);
StatusCode ownVmAddSpecial_64fc(const Zyl64fc* a, const Zyl64fc* b, Zyl64fc* r);

extern const VmFunctionRecord<VmKernel2<float>> ownVmRecordAdd_32f;
extern const VmFunctionRecord<VmKernel2<Zyl32fc>> ownVmRecordAdd_32fc;
extern const VmFunctionRecord<VmKernel2<double>> ownVmRecordAdd_64f;
extern const VmFunctionRecord<VmKernel2<Zyl64fc>> ownVmRecordAdd_64fc;

// ---- differences (sub.cpp) -----------------------------------------------------------
StatusCode ownVmSub_32f_A24(const float* src1, const float* src2, float* dst, int32_t len);
StatusCode ownVmSub_64f_A53(const double* src1, const double* src2, double* dst, int32_t len);
StatusCode ownVmSub_32fc_A24(const Zyl32fc* src1, const Zyl32fc* src2, Zyl32fc* dst, int32_t len);
StatusCode ownVmSub_64fc_A53(const Zyl64fc* src1, const Zyl64fc* src2, Zyl64fc* dst, int32_t len);
StatusCode ownVmSub_32fc_A11(const Zyl32fc* src1, const Zyl32fc* src2, Zyl32fc* dst, int32_t len);
StatusCode ownVmSub_64fc_A26(const Zyl64fc* src1, const Zyl64fc* src2, Zyl64fc* dst, int32_t len);
// Like the special routines of the sums, these take pointers to single elements and return a
// status.
StatusCode ownVmSubSpecialCase_32fc(const Zyl32fc* a, const Zyl32fc* b, Zyl32fc* r);
StatusCode ownVmSubSpecialCase_64fc(const Zyl64fc* a, const Zyl64fc* b, Zyl64fc* r);

extern const VmFunctionRecord<VmKernel2<float>> ownVmRecordSub_32f;
extern const VmFunctionRecord<VmKernel2<Zyl32fc>> ownVmRecordSub_32fc;
extern const VmFunctionRecord<VmKernel2<double>> ownVmRecordSub_64f;
extern const VmFunctionRecord<VmKernel2<Zyl64fc>> ownVmRecordSub_64fc;

// ---- conjugates (conj.cpp) -----------------------------------------------------------
StatusCode ownVmConj_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t len);
// Source and destination must be the same pointer or not overlap at all: the separate-buffer loop
// uses __restrict pointers. (1, 0) becomes (1, -0.0), since only the sign bit flips.
StatusCode ownVmConj_64fc(const Zyl64fc* src, Zyl64fc* dst, int32_t len);

// All three slots hold the same kernel, so the choice of slot cannot change a conjugate.
extern const VmFunctionRecord<VmKernel1<Zyl32fc>> ownVmRecordConj_32fc;
extern const VmFunctionRecord<VmKernel1<Zyl64fc>> ownVmRecordConj_64fc;

// ---- squares (sqr.cpp) ---------------------------------------------------------------
StatusCode ownVmSqr_32f_A24(const float* src, float* dst, int32_t len);
StatusCode ownVmSqr_64f_A53(const double* src, double* dst, int32_t len);

extern const VmFunctionRecord<VmKernel1<float>> ownVmRecordSqr_32f;
extern const VmFunctionRecord<VmKernel1<double>> ownVmRecordSqr_64f;

// ---- rounding to integral values (rounding.cpp) ----------------------------------------
StatusCode ownVmCeil_32f(const float* src, float* dst, int32_t len);
StatusCode ownVmCeil_64f(const double* src, double* dst, int32_t len);
StatusCode ownVmFloor_32f(const float* src, float* dst, int32_t len);
StatusCode ownVmFloor_64f(const double* src, double* dst, int32_t len);
StatusCode ownVmNearbyInt_32f(const float* src, float* dst, int32_t len);
StatusCode ownVmNearbyInt_64f(const double* src, double* dst, int32_t len);
StatusCode ownVmRint_32f(const float* src, float* dst, int32_t len);
StatusCode ownVmRint_64f(const double* src, double* dst, int32_t len);
StatusCode ownVmRound_32f(const float* src, float* dst, int32_t len);
StatusCode ownVmRound_64f(const double* src, double* dst, int32_t len);
StatusCode ownVmTrunc_32f(const float* src, float* dst, int32_t len);
StatusCode ownVmTrunc_64f(const double* src, double* dst, int32_t len);

// One record per function and precision, all with equal source and destination types.
extern const VmFunctionRecord<VmKernel1<float>> ownVmRecordCeil_32f;
extern const VmFunctionRecord<VmKernel1<double>> ownVmRecordCeil_64f;
extern const VmFunctionRecord<VmKernel1<float>> ownVmRecordFloor_32f;
extern const VmFunctionRecord<VmKernel1<double>> ownVmRecordFloor_64f;
extern const VmFunctionRecord<VmKernel1<float>> ownVmRecordNearbyInt_32f;
extern const VmFunctionRecord<VmKernel1<double>> ownVmRecordNearbyInt_64f;
extern const VmFunctionRecord<VmKernel1<float>> ownVmRecordRint_32f;
extern const VmFunctionRecord<VmKernel1<double>> ownVmRecordRint_64f;
extern const VmFunctionRecord<VmKernel1<float>> ownVmRecordRound_32f;
extern const VmFunctionRecord<VmKernel1<double>> ownVmRecordRound_64f;
extern const VmFunctionRecord<VmKernel1<float>> ownVmRecordTrunc_32f;
extern const VmFunctionRecord<VmKernel1<double>> ownVmRecordTrunc_64f;

// ---- fractional parts (frac.cpp) -------------------------------------------------------
StatusCode ownVmFrac_32f(const float* src, float* dst, int32_t len);
StatusCode ownVmFrac_64f(const double* src, double* dst, int32_t len);
// Writes two results per source element, so both destinations need room for len elements.
StatusCode ownVmModf_32f(const float* src, float* dst1, float* dst2, int32_t len);
StatusCode ownVmModf_64f(const double* src, double* dst1, double* dst2, int32_t len);
// The fraction routines return void, so they cannot pass back a status for the element.
void ownVmFracSpecial_32f(float x, float* r);
void ownVmFracSpecial_64f(double x, double* r);
void ownVmModfSpecial_64f(double x, double* integral, double* fraction);

extern const VmFunctionRecord<VmKernel1<float>> ownVmRecordFrac_32f;
extern const VmFunctionRecord<VmKernel1<double>> ownVmRecordFrac_64f;
// Two destinations need a kernel type of their own, so these records are not interchangeable with
// the VmKernel1 ones.
extern const VmFunctionRecord<VmKernel1x2<float>> ownVmRecordModf_32f;
extern const VmFunctionRecord<VmKernel1x2<double>> ownVmRecordModf_64f;

// ---- reciprocals (inv.cpp) -------------------------------------------------------------
StatusCode ownVmInv_32f_A21(const float* src, float* dst, int32_t len);
StatusCode ownVmInv_32f_A11(const float* src, float* dst, int32_t len);
StatusCode ownVmInv_64f_A50(const double* src, double* dst, int32_t len);
StatusCode ownVmInv_64f_A26(const double* src, double* dst, int32_t len);

extern const VmFunctionRecord<VmKernel1<float>> ownVmRecordInv_32f;
extern const VmFunctionRecord<VmKernel1<double>> ownVmRecordInv_64f;

// ---- real quotients (div.cpp) ------------------------------------------------------------
StatusCode ownVmDiv_32f_A21(const float* src1, const float* src2, float* dst, int32_t len);
// Only zero divisors leave the lane here. The quotient is the same IEEE division in every slot of
// the real Div; the slots differ in which divisors are checked one by one.
StatusCode ownVmDiv_32f_A24(const float* src1, const float* src2, float* dst, int32_t len);
// Sends the same divisors to the scalar path as ownVmDiv_32f_A21, by another bit test. A denormal
// divisor is divided there and returns StatusOk, since only a zero divisor warns.
StatusCode ownVmDiv_32f_A11(const float* src1, const float* src2, float* dst, int32_t len);
StatusCode ownVmDiv_64f_A50(const double* src1, const double* src2, double* dst, int32_t len);
// Tests for a zero exponent field, so zeros and denormals take the scalar path while infinite and
// NaN divisors stay in the lane.
StatusCode ownVmDiv_64f_A53(const double* src1, const double* src2, double* dst, int32_t len);
// Uses the same divisor test as ownVmDiv_64f_A50, which also catches divisors of 2^1022 and more.
StatusCode ownVmDiv_64f_A26(const double* src1, const double* src2, double* dst, int32_t len);

// Each slot has its own kernel, listed as middle, highest, fastest.
extern const VmFunctionRecord<VmKernel2<float>> ownVmRecordDiv_32f;
extern const VmFunctionRecord<VmKernel2<double>> ownVmRecordDiv_64f;

// ---- products (mul.cpp) and products by the conjugate (mulbyconj.cpp) ----------------------
StatusCode ownVmMul_32f(const float* src1, const float* src2, float* dst, int32_t len);
StatusCode ownVmMul_64f(const double* src1, const double* src2, double* dst, int32_t len);
StatusCode ownVmMul_32fc_A21(const Zyl32fc* src1, const Zyl32fc* src2, Zyl32fc* dst, int32_t len);
StatusCode ownVmMul_32fc_A11(const Zyl32fc* src1, const Zyl32fc* src2, Zyl32fc* dst, int32_t len);
StatusCode ownVmMul_64fc_A50(const Zyl64fc* src1, const Zyl64fc* src2, Zyl64fc* dst, int32_t len);
StatusCode ownVmMul_64fc_A26(const Zyl64fc* src1, const Zyl64fc* src2, Zyl64fc* dst, int32_t len);
StatusCode ownVmMulByConj_32fc_A21(const Zyl32fc* src1, const Zyl32fc* src2, Zyl32fc* dst, int32_t len);
StatusCode ownVmMulByConj_32fc_A11(const Zyl32fc* src1, const Zyl32fc* src2, Zyl32fc* dst, int32_t len);
StatusCode ownVmMulByConj_64fc_A50(const Zyl64fc* src1, const Zyl64fc* src2, Zyl64fc* dst, int32_t len);
StatusCode ownVmMulByConj_64fc_A26(const Zyl64fc* src1, const Zyl64fc* src2, Zyl64fc* dst, int32_t len);
// Takes the two elements as four scalar parts, unlike the special routines of the sums, and writes
// the result through r.
StatusCode ownVmMulByConjSpecial_32fc(float ar, float ai, float br, float bi, Zyl32fc* r);
// Returns void where the routine above returns a status, so a caller gets only the value from it.
void ownVmMulByConjSpecial_32fc_A11(float ar, float ai, float br, float bi, Zyl32fc* r);
StatusCode ownVmMulByConjSpecial_64fc(double ar, double ai, double br, double bi, Zyl64fc* r);
void ownVmMulByConjSpecial_64fc_A26(double ar, double ai, double br, double bi, Zyl64fc* r);

extern const VmFunctionRecord<VmKernel2<float>> ownVmRecordMul_32f;
extern const VmFunctionRecord<VmKernel2<Zyl32fc>> ownVmRecordMul_32fc;
extern const VmFunctionRecord<VmKernel2<double>> ownVmRecordMul_64f;
extern const VmFunctionRecord<VmKernel2<Zyl64fc>> ownVmRecordMul_64fc;
extern const VmFunctionRecord<VmKernel2<Zyl32fc>> ownVmRecordMulByConj_32fc;
extern const VmFunctionRecord<VmKernel2<Zyl64fc>> ownVmRecordMulByConj_64fc;

// ---- complex quotients (divc.cpp) ------------------------------------------------------
StatusCode ownVmDiv_32fc_A21(const Zyl32fc* src1, const Zyl32fc* src2, Zyl32fc* dst, int32_t len);
StatusCode ownVmDiv_32fc_A11(const Zyl32fc* src1, const Zyl32fc* src2, Zyl32fc* dst, int32_t len);
StatusCode ownVmDiv_64fc_A50(const Zyl64fc* src1, const Zyl64fc* src2, Zyl64fc* dst, int32_t len);
StatusCode ownVmDiv_64fc_A26(const Zyl64fc* src1, const Zyl64fc* src2, Zyl64fc* dst, int32_t len);
// The status is the return value and the quotient goes through out, so both have to be passed on
// by the caller.
StatusCode ownVmDivSpecial_32fc(float ar, float ai, float br, float bi, Zyl32fc* out);
StatusCode ownVmDivSpecial_64fc(double ar, double ai, double br, double bi, Zyl64fc* out);

// Complex quotients have records separate from the real ones of div.cpp; only the element suffix
// tells the names apart.
extern const VmFunctionRecord<VmKernel2<Zyl32fc>> ownVmRecordDiv_32fc;
extern const VmFunctionRecord<VmKernel2<Zyl64fc>> ownVmRecordDiv_64fc;
