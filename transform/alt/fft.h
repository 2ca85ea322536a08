// The power-of-two half of the second transform interface: a second back end
// of the engine for interleaved single-precision complex data, attached to a
// descriptor as one configuration (transform/alt/config.h).
//
// Its spec, size rules, tables and kernels are those of the engine's own
// single-precision interleaved plan (transform/pow2): the record, the check
// orders, the sizes, the table layouts and the kernel choices by order are
// the same, so the names below are thin entries over that code. What is its
// own is the post-scaling (ownFftAltScale_32f) and the binding.
#pragma once

#include "transform/engine/commit.h"
#include "transform/pow2/kernels.h"
#include "transform/pow2/plan.h"

#include <cstdint>

// The spec is the engine's power-of-two record (kind 4); one layout for both
// back ends, so a spec of either is read alike by both.
using AltFftSpec_32fc = DftPlanPow2;

// Codelets by direction and scaling (row 0 inverse scaled, 1 inverse, 2
// forward scaled, 3 forward) and order 0 .. 7; every entry takes the scale,
// which the unscaled rows ignore.
extern const FftCodelet32fc (&AltPow2CodeletTable)[4][8];

// 1 and the FftNormFlag of the descriptor's scales, or 0 (nothing written).
int32_t ownFftAltNormFlag(const DftDescriptor* d, int32_t* flag);
// 0 -> 0, StatusNoMemory -> 1, StatusNullPointer -> 3, others -> 7.
DftEngineStatus ownFftAltStatusToCode(StatusCode s);

// (order, flag, hint, spec bytes, init bytes, work bytes), slack included.
StatusCode ownFftAltGetSize_32fc(int32_t order, int32_t flag, int32_t hint, int32_t* specBytes, int32_t* initBytes,
                                 int32_t* workBytes);
// (spec out, order, flag, hint, spec memory, init buffer); the spec is built
// at the spec memory rounded up to 64.
StatusCode ownFftAltInit_32fc(AltFftSpec_32fc** spec, int32_t order, int32_t flag, int32_t hint, uint8_t* mem,
                              uint8_t* init);
StatusCode ownFftAltFwd_32fc(const Zyl32fc* src, Zyl32fc* dst, const AltFftSpec_32fc* spec, uint8_t* work);
StatusCode ownFftAltInv_32fc(const Zyl32fc* src, Zyl32fc* dst, const AltFftSpec_32fc* spec, uint8_t* work);

// data[k] *= scale, k < count, in place: StatusNullPointer, StatusBadSize for
// count < 1; scale 1 leaves the data alone, scale +-0 writes +0.
StatusCode ownFftAltScale_32f(float scale, float* data, int32_t count);

// Unscaled kernels of orders 8 to 16 (Mid), 17 and 18 (Big): (source,
// destination, n, twiddle table, permutation table, work rounded up to 64).
void ownFftAltMidInv_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t n, const float* twiddles,
                          const int32_t* perm, Zyl32fc* work);
void ownFftAltMidFwd_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t n, const float* twiddles,
                          const int32_t* perm, Zyl32fc* work);
void ownFftAltBigInv_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t n, const float* twiddles,
                          const int32_t* perm, Zyl32fc* work);
void ownFftAltBigFwd_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t n, const float* twiddles,
                          const int32_t* perm, Zyl32fc* work);
// Orders 19 to 27, scaled by the spec: (spec, source, destination, order, work
// rounded up to 64).
void ownFftAltLargeInv_32fc(const AltFftSpec_32fc* spec, const Zyl32fc* src, Zyl32fc* dst, int32_t order,
                            Zyl32fc* work);
void ownFftAltLargeFwd_32fc(const AltFftSpec_32fc* spec, const Zyl32fc* src, Zyl32fc* dst, int32_t order,
                            Zyl32fc* work);

// The tile permutation table of 2^(order - 2b) tiles (entry i = rev(i) << b)
// and the swap list of a tile of 2^(2b) elements right after it; returns the
// next 64-byte boundary.
int32_t* ownFftAltLargeBitRevTable(int32_t order, int32_t b, int32_t* table);
