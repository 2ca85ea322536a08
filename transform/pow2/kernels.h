// The named power-of-two kernels and codelet tables, for the drivers of this
// directory and for the transforms built on them (real transforms, inner
// transforms of the any-length plans). None checks or reports anything; the
// drivers check first.
#pragma once

#include "transform/pow2/plan.h"

#include <cstdint>

// Codelet tables: four rows (0 inverse scaled, 1 inverse, 2 forward scaled,
// 3 forward) by order. Every entry takes the scale, which the unscaled rows
// ignore; source and destination may be the same array. The double tables
// end at order 6 (entry 7 is null).
using FftCodelet32fc = void (*)(const float* src, float* dst, float scale);
using FftCodeletC32f = void (*)(const float* srcRe, const float* srcIm, float* dstRe, float* dstIm, float scale);
using FftCodelet64fc = void (*)(const double* src, double* dst, double scale);
using FftCodeletC64f = void (*)(const double* srcRe, const double* srcIm, double* dstRe, double* dstIm,
                                double scale);

enum : int { FftRowInvScaled = 0, FftRowInv = 1, FftRowFwdScaled = 2, FftRowFwd = 3 };

extern const FftCodelet32fc FftCodeletTable32fc[4][8];
extern const FftCodeletC32f FftCodeletTableC32f[4][8];
extern const FftCodelet64fc FftCodeletTable64fc[4][8];
extern const FftCodeletC64f FftCodeletTableC64f[4][8];

// ---- single precision ------------------------------------------------------------------------
// Mid orders 8 to 16 and big orders 17, 18 (any other n: nothing is written),
// unscaled, with the plan's tables; work: 64-byte aligned, 8n bytes.
void ownsFftInvMid_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t n, const float* twiddles, const int32_t* bitrev,
                        Zyl32fc* work);
void ownsFftFwdMid_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t n, const float* twiddles, const int32_t* bitrev,
                        Zyl32fc* work);
void ownsFftInvBig_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t n, const float* twiddles, const int32_t* bitrev,
                        Zyl32fc* work);
void ownsFftFwdBig_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t n, const float* twiddles, const int32_t* bitrev,
                        Zyl32fc* work);
// Orders 19 to 27, scaled by the plan; work: the plan's work bytes.
void ownsFftInvLarge_32fc(const DftPlanPow2* plan, const Zyl32fc* src, Zyl32fc* dst, int32_t order, Zyl32fc* work);
void ownsFftFwdLarge_32fc(const DftPlanPow2* plan, const Zyl32fc* src, Zyl32fc* dst, int32_t order, Zyl32fc* work);

void ownsFftInvMid_C_32f(const float* srcRe, const float* srcIm, float* dstRe, float* dstIm, int32_t n,
                         const float* twiddles, const int32_t* bitrev, float* work);
void ownsFftFwdMid_C_32f(const float* srcRe, const float* srcIm, float* dstRe, float* dstIm, int32_t n,
                         const float* twiddles, const int32_t* bitrev, float* work);
void ownsFftInvBig_C_32f(const float* srcRe, const float* srcIm, float* dstRe, float* dstIm, int32_t n,
                         const float* twiddles, const int32_t* bitrev, float* work);
void ownsFftFwdBig_C_32f(const float* srcRe, const float* srcIm, float* dstRe, float* dstIm, int32_t n,
                         const float* twiddles, const int32_t* bitrev, float* work);
void ownsFftInvLarge_C_32f(const DftPlanPow2* plan, const float* srcRe, const float* srcIm, float* dstRe,
                           float* dstIm, int32_t order, float* work);
void ownsFftFwdLarge_C_32f(const DftPlanPow2* plan, const float* srcRe, const float* srcIm, float* dstRe,
                           float* dstIm, int32_t order, float* work);

// In-place bit reversal by 64 x 64 tiles (n of at least 4096; work: two
// tiles), of complex values and of floats.
void ownsFftBitRevTilesInPlace_32fc(Zyl32fc* data, int32_t n, const int32_t* bitrev, Zyl32fc* work);
void ownsFftBitRevTilesInPlace_32f(float* data, int32_t n, const int32_t* bitrev, float* work);

// ---- double precision -----------------------------------------------------------------------
// Mid orders 7 to 15, big orders 16 and 17 (work 16n bytes), large 18 to 26.
void ownsFftInvMid_64fc(const Zyl64fc* src, Zyl64fc* dst, int32_t n, const double* twiddles, const int32_t* bitrev,
                        Zyl64fc* work);
void ownsFftFwdMid_64fc(const Zyl64fc* src, Zyl64fc* dst, int32_t n, const double* twiddles, const int32_t* bitrev,
                        Zyl64fc* work);
void ownsFftInvBig_64fc(const Zyl64fc* src, Zyl64fc* dst, int32_t n, const double* twiddles, const int32_t* bitrev,
                        Zyl64fc* work);
void ownsFftFwdBig_64fc(const Zyl64fc* src, Zyl64fc* dst, int32_t n, const double* twiddles, const int32_t* bitrev,
                        Zyl64fc* work);
void ownsFftInvLarge_64fc(const DftPlanPow2* plan, const Zyl64fc* src, Zyl64fc* dst, int32_t order, Zyl64fc* work);
void ownsFftFwdLarge_64fc(const DftPlanPow2* plan, const Zyl64fc* src, Zyl64fc* dst, int32_t order, Zyl64fc* work);

void ownsFftInvMid_C_64f(const double* srcRe, const double* srcIm, double* dstRe, double* dstIm, int32_t n,
                         const double* twiddles, const int32_t* bitrev, double* work);
void ownsFftFwdMid_C_64f(const double* srcRe, const double* srcIm, double* dstRe, double* dstIm, int32_t n,
                         const double* twiddles, const int32_t* bitrev, double* work);
void ownsFftInvBig_C_64f(const double* srcRe, const double* srcIm, double* dstRe, double* dstIm, int32_t n,
                         const double* twiddles, const int32_t* bitrev, double* work);
void ownsFftFwdBig_C_64f(const double* srcRe, const double* srcIm, double* dstRe, double* dstIm, int32_t n,
                         const double* twiddles, const int32_t* bitrev, double* work);
void ownsFftInvLarge_C_64f(const DftPlanPow2* plan, const double* srcRe, const double* srcIm, double* dstRe,
                           double* dstIm, int32_t order, double* work);
void ownsFftFwdLarge_C_64f(const DftPlanPow2* plan, const double* srcRe, const double* srcIm, double* dstRe,
                           double* dstIm, int32_t order, double* work);

void ownsFftBitRevLargeInPlace_64fc(Zyl64fc* data, int32_t n, const int32_t* bitrev, Zyl64fc* work);
void ownsFftBitRevLargeInPlace_64f(double* data, int32_t n, const int32_t* bitrev, double* work);
