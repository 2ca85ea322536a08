// The odd lengths from 17 on of the any-length real plan: the factor plan
// (the radix passes of transform/real/radix.h over half-complex blocks),
// the direct real DFT for short lengths without one, and the chirp-z path
// for the rest. Kernels work in the Perm layout and do not scale.
#pragma once

#include "transform/anylen/plan.h"

#include "zylbase.h"

#include <cstdint>

struct DftPlanAnyReal;

// The roads of an odd length.
enum : int32_t { DftRealRoadNone = 0, DftRealRoadFactor = 1, DftRealRoadDirect = 2, DftRealRoadChirp = 3 };

// The data behind the header of the real plan for an odd length.
struct DftRealOdd {
    int32_t road;
    int32_t lastStage;   // c: records 0 .. c are the stages, record c + 1 holds the last factor
    int32_t convLength;  // chirp-z: L
    int32_t pad;
    const int32_t* perm; // factor plan: the offsets of the blocks of the last stage
    const void* direct;  // direct DFT: n entries e^(-2 pi i k/n)
    const void* chirp;   // chirp-z: n entries e^(-pi i k^2/n)
    const void* chirpKernel; // L entries, the transformed conjugate chirp times 1/L
    const DftPlanAny* convPlan; // the unscaled complex plan of L
    // radix, m, stride, blocks, root table (generic radices), twiddle table
    DftFactorStage stages[kDftMaxFactors + 1];
};

// Byte counts of an odd n >= 17: the plan memory after the real header,
// the init buffer and the work buffer, each without the final 64 of the
// alignment; the road. StatusBadSize when n has no road.
StatusCode ownsDftRealOddSize_32f(int32_t n, int64_t* spec, int64_t* init, int64_t* work, int32_t* road);
StatusCode ownsDftRealOddSize_64f(int32_t n, int64_t* spec, int64_t* init, int64_t* work, int32_t* road);
// Builds into plan memory mem (64-byte aligned) with the init buffer; the
// work bytes the computes need.
StatusCode ownsDftRealOddInit_32f(DftRealOdd* odd, int32_t n, uint8_t* mem, uint8_t* init, int32_t* work);
StatusCode ownsDftRealOddInit_64f(DftRealOdd* odd, int32_t n, uint8_t* mem, uint8_t* init, int32_t* work);
// Perm spectrum from n reals and back, unscaled; src = dst allowed; work
// aligned to 64 by the callee. StatusOk or the chirp-z path's inner status
// (dst then unwritten).
StatusCode ownsDftRealOddFwd_32f(const DftRealOdd* odd, int32_t n, const float* src, float* dst, uint8_t* work);
StatusCode ownsDftRealOddInv_32f(const DftRealOdd* odd, int32_t n, const float* src, float* dst, uint8_t* work);
StatusCode ownsDftRealOddFwd_64f(const DftRealOdd* odd, int32_t n, const double* src, double* dst, uint8_t* work);
StatusCode ownsDftRealOddInv_64f(const DftRealOdd* odd, int32_t n, const double* src, double* dst, uint8_t* work);
