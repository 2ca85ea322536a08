// The computes of the any-length plans and the routines behind them: the
// compute drivers the direct records hold, the factor-plan drivers, the
// direct DFT, the chirp-z computes and the small-length kernel tables.
// Instantiated by precision in transform/anylen/dft_32f.cpp and dft_64f.cpp.
#pragma once

#include "transform/anylen/plan.h"
#include "transform/pow2/kernels.h"

#include <cstdint>

// ---- compute drivers ----------------------------------------------------------------------------
// (source, destination, plan, work buffer): check the plan, the pointers and
// the work buffer, take the path the plan recorded, apply the scale once.
// Source and destination may be the same arrays.
StatusCode ownsDftFwd_32fc(const Zyl32fc* src, Zyl32fc* dst, const DftPlanAny* plan, uint8_t* work);
StatusCode ownsDftInv_32fc(const Zyl32fc* src, Zyl32fc* dst, const DftPlanAny* plan, uint8_t* work);
StatusCode ownsDftFwd_64fc(const Zyl64fc* src, Zyl64fc* dst, const DftPlanAny* plan, uint8_t* work);
StatusCode ownsDftInv_64fc(const Zyl64fc* src, Zyl64fc* dst, const DftPlanAny* plan, uint8_t* work);
StatusCode ownsDftFwd_C_32f(const float* srcRe, const float* srcIm, float* dstRe, float* dstIm,
                            const DftPlanAny* plan, uint8_t* work);
StatusCode ownsDftInv_C_32f(const float* srcRe, const float* srcIm, float* dstRe, float* dstIm,
                            const DftPlanAny* plan, uint8_t* work);
StatusCode ownsDftFwd_C_64f(const double* srcRe, const double* srcIm, double* dstRe, double* dstIm,
                            const DftPlanAny* plan, uint8_t* work);
StatusCode ownsDftInv_C_64f(const double* srcRe, const double* srcIm, double* dstRe, double* dstIm,
                            const DftPlanAny* plan, uint8_t* work);

// ---- factor-plan drivers ------------------------------------------------------------------------
// Unscaled, no checks; work: 64-byte aligned, the plan's work bytes. The
// intermediate results always live in the work buffer (n real parts, then
// n imaginary parts), so source and destination may be the same arrays.
void ownsDftFactorFwd_32fc(const DftPlanAny* plan, const Zyl32fc* src, Zyl32fc* dst, uint8_t* work);
void ownsDftFactorInv_32fc(const DftPlanAny* plan, const Zyl32fc* src, Zyl32fc* dst, uint8_t* work);
void ownsDftFactorFwd_64fc(const DftPlanAny* plan, const Zyl64fc* src, Zyl64fc* dst, uint8_t* work);
void ownsDftFactorInv_64fc(const DftPlanAny* plan, const Zyl64fc* src, Zyl64fc* dst, uint8_t* work);
void ownsDftFactorFwd_C_32f(const DftPlanAny* plan, const float* srcRe, const float* srcIm, float* dstRe,
                            float* dstIm, uint8_t* work);
void ownsDftFactorInv_C_32f(const DftPlanAny* plan, const float* srcRe, const float* srcIm, float* dstRe,
                            float* dstIm, uint8_t* work);
void ownsDftFactorFwd_C_64f(const DftPlanAny* plan, const double* srcRe, const double* srcIm, double* dstRe,
                            double* dstIm, uint8_t* work);
void ownsDftFactorInv_C_64f(const DftPlanAny* plan, const double* srcRe, const double* srcIm, double* dstRe,
                            double* dstIm, uint8_t* work);

// ---- direct DFT and chirp-z ----------------------------------------------------------------------
// The direct DFT of n values (direction 1 forward, -1 inverse), unscaled,
// from the plan's direct table (the factor table of radix n).
void ownsDftDirect_32fc(const Zyl32fc* src, Zyl32fc* dst, int64_t n, int64_t direction, const void* table,
                        uint8_t* work);
void ownsDftDirect_64fc(const Zyl64fc* src, Zyl64fc* dst, int64_t n, int64_t direction, const void* table,
                        uint8_t* work);
void ownsDftDirect_C_32f(const float* srcRe, const float* srcIm, float* dstRe, float* dstIm, int32_t n,
                         int32_t direction, const void* table, uint8_t* work);
void ownsDftDirect_C_64f(const double* srcRe, const double* srcIm, double* dstRe, double* dstIm, int32_t n,
                         int32_t direction, const void* table, uint8_t* work);
// Chirp-z: the forward result (the inverse one with outputs 1 .. n-1
// reversed), unscaled; the first nonzero status of an inner transform, the
// destination then unwritten.
StatusCode ownsDftChirp_32fc(const DftPlanAny* plan, const Zyl32fc* src, Zyl32fc* dst, int32_t n,
                             int32_t direction, uint8_t* work);
StatusCode ownsDftChirp_64fc(const DftPlanAny* plan, const Zyl64fc* src, Zyl64fc* dst, int32_t n,
                             int32_t direction, uint8_t* work);
StatusCode ownsDftChirp_C_32f(const DftPlanAny* plan, const float* srcRe, const float* srcIm, float* dstRe,
                              float* dstIm, int32_t direction, uint8_t* work);
StatusCode ownsDftChirp_C_64f(const DftPlanAny* plan, const double* srcRe, const double* srcIm, double* dstRe,
                              double* dstIm, int32_t direction, uint8_t* work);

// ---- small lengths ----------------------------------------------------------------------------
// Rows inverse scaled, inverse, forward scaled, forward; entry n - 1 for
// length n (the power-of-two codelets at 1, 2, 4, 8, 16). Every entry takes
// the scale, which the unscaled rows ignore; in place allowed.
extern const FftCodelet32fc DftCodeletTable32fc[4][16];
extern const FftCodeletC32f DftCodeletTableC32f[4][16];
extern const FftCodelet64fc DftCodeletTable64fc[4][16];
extern const FftCodeletC64f DftCodeletTableC64f[4][16];
