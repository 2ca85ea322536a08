// Real transforms: the power-of-two real plan (the FFT exports, and the DFT
// exports at powers of two) and the any-length real plan (every other DFT
// length), their size and build functions and the twelve computes of each
// (forward and inverse, three spectrum layouts, two precisions).
//
// Both plans hold a complex plan of their own and run the same two steps:
// n real samples read as n/2 complex values, a complex transform of half the
// length, and a split pass that turns its result into the half spectrum
// (transform/real/passes.h); the inverse runs the steps backwards. Odd
// lengths, which have no half, run the complex DFT of the whole length on a
// staged copy in the work buffer. Every compute works in the Perm layout;
// Pack and CCS are reorders around it. The scale is folded into the split
// pass (or the staging copy), so the inner transforms always run unscaled.
#pragma once

#include "transform/anylen/plan.h"
#include "transform/real/odd.h"
#include "transform/pow2/plan.h"

#include "zylbase.h"

#include <cstdint>

// ---- power-of-two real plan ------------------------------------------------------------------
// The power-of-two header (kind 6 or 9, the real order, scales, work bytes)
// followed by the split tables and the half-length complex plan.
struct DftPlanPow2Real {
    DftPlanPow2 base;
    const void* splitFwd; // table A: N/4 entries (cos t / 2, 1/2 - sin t / 2), t = 2 pi (k+1)/N
    const void* splitInv; // table B: N/4 entries (cos t, -sin t)
    DftPlanPow2* half;    // the unscaled complex plan of order - 1 (null for order 0)
};
static_assert(sizeof(DftPlanPow2Real) <= kDftPlanPow2HeaderBytes, "the real header fits its reservation");

// (order, FftNormFlag, hint, spec bytes, init bytes, work bytes)
StatusCode ownsFftRealGetSize_32f(int32_t order, int32_t flag, int32_t hint, int32_t* spec, int32_t* init,
                                  int32_t* work);
StatusCode ownsFftRealGetSize_64f(int32_t order, int32_t flag, int32_t hint, int32_t* spec, int32_t* init,
                                  int32_t* work);
// (plan out, order, flag, hint, plan memory, init buffer)
StatusCode ownsFftRealInit_32f(DftPlanPow2** plan, int32_t order, int32_t flag, int32_t hint, uint8_t* mem,
                               uint8_t* init);
StatusCode ownsFftRealInit_64f(DftPlanPow2** plan, int32_t order, int32_t flag, int32_t hint, uint8_t* mem,
                               uint8_t* init);

// Computes: (source, destination, plan, work buffer). Forward ones read N
// reals and write the layout, inverse ones the reverse; a CCS array holds
// N+2 elements. Source and destination may be the same array.
StatusCode ownsFftFwd_RToPerm_32f(const float* src, float* dst, const DftPlanPow2* plan, uint8_t* work);
StatusCode ownsFftFwd_RToPack_32f(const float* src, float* dst, const DftPlanPow2* plan, uint8_t* work);
StatusCode ownsFftFwd_RToCCS_32f(const float* src, float* dst, const DftPlanPow2* plan, uint8_t* work);
StatusCode ownsFftInv_PermToR_32f(const float* src, float* dst, const DftPlanPow2* plan, uint8_t* work);
StatusCode ownsFftInv_PackToR_32f(const float* src, float* dst, const DftPlanPow2* plan, uint8_t* work);
StatusCode ownsFftInv_CCSToR_32f(const float* src, float* dst, const DftPlanPow2* plan, uint8_t* work);
StatusCode ownsFftFwd_RToPerm_64f(const double* src, double* dst, const DftPlanPow2* plan, uint8_t* work);
StatusCode ownsFftFwd_RToPack_64f(const double* src, double* dst, const DftPlanPow2* plan, uint8_t* work);
StatusCode ownsFftFwd_RToCCS_64f(const double* src, double* dst, const DftPlanPow2* plan, uint8_t* work);
StatusCode ownsFftInv_PermToR_64f(const double* src, double* dst, const DftPlanPow2* plan, uint8_t* work);
StatusCode ownsFftInv_PackToR_64f(const double* src, double* dst, const DftPlanPow2* plan, uint8_t* work);
StatusCode ownsFftInv_CCSToR_64f(const double* src, double* dst, const DftPlanPow2* plan, uint8_t* work);

// ---- any-length real plan --------------------------------------------------------------------
// Kinds 15 (single) and 18 (double), after the any-length complex kinds.
struct DftPlanAnyReal {
    int32_t kind;
    int32_t length;
    int32_t fwdScaled;
    int32_t invScaled;
    float scale32;
    int32_t hint;
    double scale64;
    int32_t workBytes;  // work buffer the computes need before its alignment; 0 for none
    const void* splitFwd; // even lengths: floor((n+3)/4) entries from k = 0, theta = 2 pi k/n
    const void* splitInv;
    const DftPlanAny* inner; // the unscaled complex plan of n/2 (even) or n (odd up to 16)
    DftRealOdd odd;          // odd n from 17 on: the factor plan, direct table or chirp-z data
};

constexpr int64_t kDftPlanAnyRealHeaderBytes = 832;
static_assert(sizeof(DftPlanAnyReal) <= kDftPlanAnyRealHeaderBytes, "the real header fits its reservation");

// (n, flag, hint, spec, init, work bytes): each a multiple of 64.
StatusCode ownsDftRealGetSize_32f(int32_t n, int32_t flag, int32_t hint, int32_t* spec, int32_t* init,
                                  int32_t* work);
StatusCode ownsDftRealGetSize_64f(int32_t n, int32_t flag, int32_t hint, int32_t* spec, int32_t* init,
                                  int32_t* work);
// (n, flag, hint, plan memory (64-byte aligned), init buffer)
StatusCode ownsDftRealInit_32f(int32_t n, int32_t flag, int32_t hint, uint8_t* plan, uint8_t* init);
StatusCode ownsDftRealInit_64f(int32_t n, int32_t flag, int32_t hint, uint8_t* plan, uint8_t* init);

StatusCode ownsDftFwd_RToPerm_32f(const float* src, float* dst, const DftPlanAnyReal* plan, uint8_t* work);
StatusCode ownsDftFwd_RToPack_32f(const float* src, float* dst, const DftPlanAnyReal* plan, uint8_t* work);
StatusCode ownsDftFwd_RToCCS_32f(const float* src, float* dst, const DftPlanAnyReal* plan, uint8_t* work);
StatusCode ownsDftInv_PermToR_32f(const float* src, float* dst, const DftPlanAnyReal* plan, uint8_t* work);
StatusCode ownsDftInv_PackToR_32f(const float* src, float* dst, const DftPlanAnyReal* plan, uint8_t* work);
StatusCode ownsDftInv_CCSToR_32f(const float* src, float* dst, const DftPlanAnyReal* plan, uint8_t* work);
StatusCode ownsDftFwd_RToPerm_64f(const double* src, double* dst, const DftPlanAnyReal* plan, uint8_t* work);
StatusCode ownsDftFwd_RToPack_64f(const double* src, double* dst, const DftPlanAnyReal* plan, uint8_t* work);
StatusCode ownsDftFwd_RToCCS_64f(const double* src, double* dst, const DftPlanAnyReal* plan, uint8_t* work);
StatusCode ownsDftInv_PermToR_64f(const double* src, double* dst, const DftPlanAnyReal* plan, uint8_t* work);
StatusCode ownsDftInv_PackToR_64f(const double* src, double* dst, const DftPlanAnyReal* plan, uint8_t* work);
StatusCode ownsDftInv_CCSToR_64f(const double* src, double* dst, const DftPlanAnyReal* plan, uint8_t* work);

// ---- IIR look-ahead matrices -------------------------------------------------------------------
// For filter orders 1 to 8: the (2N+8) x 8 matrix that gives a block of
// eight outputs from the inputs x[n-N] .. x[n+7] (rows 0 .. N+7) and the
// outputs y[n-N] .. y[n-1] (rows N+8 .. 2N+7), built in double precision at
// the buffer aligned to 64 and converted to single precision in place (the
// complex form followed by a copy with the parts of every entry exchanged).
// taps: b0 .. bN, a1 .. aN, divided by a0. 1 when built, 0 (nothing
// written) for other orders.
int32_t ownsIirLookAheadMatrix_32f(int32_t order, const float* taps, void* buffer);
int32_t ownsIirLookAheadMatrix_32fc(int32_t order, const Zyl32fc* taps, void* buffer);
