// The power-of-two plan: the record the engine builds in the specification
// memory for every transform whose length is 2^order, the size and build
// functions, and the compute drivers that pick a kernel by order.
#pragma once

#include "zylbase.h"

#include <cstdint>

// Plan kinds.
enum : int32_t {
    DftPlanKind32fc = 4,
    DftPlanKindC32f = 5,
    DftPlanKindR32f = 6,
    DftPlanKind64fc = 7,
    DftPlanKindC64f = 8,
    DftPlanKindR64f = 9,
};

struct DftPlanPow2 {
    int32_t kind;
    int32_t order;
    int32_t fwdScaled; // 1 when the forward transform multiplies by the scale
    int32_t invScaled;
    float scale32; // the scale of single-precision plans
    int32_t hint;  // stored, read by nothing
    int32_t workBytes;
    int32_t cleared;
    double scale64; // the scale of double-precision plans
    const int32_t* bitrev;
    const void* twiddle;   // mid or big table; the block table of the large layout
    const void* column[2]; // column tables of the large layout, level 0 first
};

// Bytes the header takes before the first table; the size rules reserve 256
// for it and the plan's own alignment.
constexpr int64_t kDftPlanPow2HeaderBytes = 128;
static_assert(sizeof(DftPlanPow2) <= kDftPlanPow2HeaderBytes, "the plan header fits its reservation");

// Order limits of the plans, and where the kernel families switch.
constexpr int kFftMaxOrder32 = 27;
constexpr int kFftMaxOrder64 = 26;

// ---- size and build functions ------------------------------------------------------------
// (order, FftNormFlag, hint, spec bytes, init bytes, work bytes); the split
// plans have the sizes of the interleaved ones.
StatusCode ownsFftPlanGetSize_32fc(int32_t order, int32_t flag, int32_t hint, int32_t* spec, int32_t* init,
                                   int32_t* work);
StatusCode ownsFftPlanGetSize_64fc(int32_t order, int32_t flag, int32_t hint, int32_t* spec, int32_t* init,
                                   int32_t* work);
StatusCode ownsFftPlanGetSize_C_32f(int32_t order, int32_t flag, int32_t hint, int32_t* spec, int32_t* init,
                                    int32_t* work);
StatusCode ownsFftPlanGetSize_C_64f(int32_t order, int32_t flag, int32_t hint, int32_t* spec, int32_t* init,
                                    int32_t* work);
// (plan out, order, flag, hint, plan memory, init buffer)
StatusCode ownsFftPlanInit_32fc(DftPlanPow2** plan, int32_t order, int32_t flag, int32_t hint, uint8_t* mem,
                                uint8_t* init);
StatusCode ownsFftPlanInit_64fc(DftPlanPow2** plan, int32_t order, int32_t flag, int32_t hint, uint8_t* mem,
                                uint8_t* init);
StatusCode ownsFftPlanInit_C_32f(DftPlanPow2** plan, int32_t order, int32_t flag, int32_t hint, uint8_t* mem,
                                 uint8_t* init);
StatusCode ownsFftPlanInit_C_64f(DftPlanPow2** plan, int32_t order, int32_t flag, int32_t hint, uint8_t* mem,
                                 uint8_t* init);

// The work buffer a built plan's computes need: its work bytes plus 64 for
// the alignment, or 0; StatusNullPointer for a null argument,
// StatusBadContext for a plan of another kind (kind 4, kind 7).
StatusCode ownsFftPlanWorkSize_32fc(const DftPlanPow2* plan, int32_t* workBytes);
StatusCode ownsFftPlanWorkSize_64fc(const DftPlanPow2* plan, int32_t* workBytes);

// ---- compute drivers ---------------------------------------------------------------------------
StatusCode ownsFftFwd_32fc(const Zyl32fc* src, Zyl32fc* dst, const DftPlanPow2* plan, uint8_t* work);
StatusCode ownsFftInv_32fc(const Zyl32fc* src, Zyl32fc* dst, const DftPlanPow2* plan, uint8_t* work);
StatusCode ownsFftFwd_64fc(const Zyl64fc* src, Zyl64fc* dst, const DftPlanPow2* plan, uint8_t* work);
StatusCode ownsFftInv_64fc(const Zyl64fc* src, Zyl64fc* dst, const DftPlanPow2* plan, uint8_t* work);
StatusCode ownsFftFwd_C_32f(const float* srcRe, const float* srcIm, float* dstRe, float* dstIm,
                            const DftPlanPow2* plan, uint8_t* work);
StatusCode ownsFftInv_C_32f(const float* srcRe, const float* srcIm, float* dstRe, float* dstIm,
                            const DftPlanPow2* plan, uint8_t* work);
StatusCode ownsFftFwd_C_64f(const double* srcRe, const double* srcIm, double* dstRe, double* dstIm,
                            const DftPlanPow2* plan, uint8_t* work);
StatusCode ownsFftInv_C_64f(const double* srcRe, const double* srcIm, double* dstRe, double* dstIm,
                            const DftPlanPow2* plan, uint8_t* work);
