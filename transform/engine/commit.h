// Commit: turning a configured descriptor into one that computes.
//
// Each transform kind has one configuration; its commit sizes (counting
// pool) or builds (placing pool) the kind's plan, a power-of-two plan for
// lengths 2^k and an any-length plan otherwise, and places a DftDirectRecord
// in front of it. The record lets the FFT and DFT exports call the plan's
// compute directly. What a kind plugs in is a DftKindOps: its layout code,
// its record size, the size and build functions of its two plan families and
// their computes, and the descriptor's compute entries.
#pragma once

#include "transform/engine/descriptor.h"

#include <cstddef>
#include <cstdint>

// Plan computes, by the kind's data form.
using DftComputeInterleaved = StatusCode (*)(const void* src, void* dst, const void* plan, uint8_t* work);
using DftComputeSplit = StatusCode (*)(const void* srcRe, const void* srcIm, void* dstRe, void* dstIm,
                                       const void* plan, uint8_t* work);
union DftComputeRef {
    DftComputeInterleaved interleaved; // complex interleaved and real kinds
    DftComputeSplit split;
    const void* any;
};

// The record in front of the plan. Complex kinds (64 bytes): compute 0, 1
// the FFT forward and inverse, 2, 3 the DFT ones. Real kinds (128 bytes):
// 0 .. 5 the FFT computes CCS forward, CCS inverse, Pack forward, Pack
// inverse, Perm forward, Perm inverse, 6 .. 11 the DFT ones. Only one
// family's references are set: that of the plan the commit built.
struct DftDirectRecord {
    int32_t layout; // 1 32fc, 2 C_32f, 3 R_32f, 4 64fc, 5 C_64f, 6 R_64f
    struct DftPlanPow2* pow2;
    void* any;
    DftComputeRef compute[12];
};
static_assert(sizeof(DftDirectRecord) <= 128, "the real kinds' record takes 128 bytes");
static_assert(offsetof(DftDirectRecord, compute) + 4 * sizeof(DftComputeRef) <= 64,
              "the complex kinds' record takes 64 bytes");

enum : int32_t {
    DftLayout32fc = 1,
    DftLayoutC32f = 2,
    DftLayoutR32f = 3,
    DftLayout64fc = 4,
    DftLayoutC64f = 5,
    DftLayoutR64f = 6,
};

using DftPlanSizeFn = StatusCode (*)(int32_t orderOrLength, int32_t flag, int32_t hint, int32_t* spec, int32_t* init,
                                     int32_t* work);
// Power-of-two build: (plan reference out, order, flag, hint, plan memory,
// init buffer). Any-length build: the plan memory is the plan itself.
using DftPow2InitFn = StatusCode (*)(struct DftPlanPow2** plan, int32_t order, int32_t flag, int32_t hint,
                                     uint8_t* mem, uint8_t* init);
using DftAnyInitFn = StatusCode (*)(int32_t length, int32_t flag, int32_t hint, uint8_t* plan, uint8_t* init);

struct DftKindOps {
    int32_t layout;
    int32_t recordBytes;
    int32_t computes; // per family: 2 complex, 6 real
    DftPlanSizeFn pow2Size;
    DftPow2InitFn pow2Init;
    DftComputeRef pow2[6];
    DftPlanSizeFn anySize; // null until the any-length plans of the kind exist
    DftAnyInitFn anyInit;
    DftComputeRef any[6];
    DftComputeEntry entryFwd;
    DftComputeEntry entryInv;
};

struct DftConfiguration {
    DftEngineStatus (*commit)(const DftConfiguration*, DftDescriptor*);
    DftEngineStatus (*reset)(const DftConfiguration*, DftDescriptor*);
    const DftKindOps* ops;
};

// The commit and reset of every configuration: what a configuration adds is
// its DftKindOps.
DftEngineStatus ownsDftCommitKind(const DftConfiguration* cfg, DftDescriptor* d);
DftEngineStatus ownsDftResetKind(const DftConfiguration* cfg, DftDescriptor* d);

// The configurations, in the order split single, interleaved single, split
// double, interleaved double, real single, real double.
extern const DftConfiguration ownsDftConfigurations[6];

DftEngineStatus ownsDftCommitOp(DftDescriptor* d);

// Kind wrappers: a rank-1 descriptor of the length with the kind's
// precision, domain and configuration list.
DftEngineStatus ownsDftDescriptor_C_32f(DftDescriptor** handle, int64_t length, DftMemoryPool* pool);
DftEngineStatus ownsDftDescriptor_C_32fc(DftDescriptor** handle, int64_t length, DftMemoryPool* pool);
DftEngineStatus ownsDftDescriptor_C_64f(DftDescriptor** handle, int64_t length, DftMemoryPool* pool);
DftEngineStatus ownsDftDescriptor_C_64fc(DftDescriptor** handle, int64_t length, DftMemoryPool* pool);
DftEngineStatus ownsDftDescriptor_R_32f(DftDescriptor** handle, int64_t length, DftMemoryPool* pool);
DftEngineStatus ownsDftDescriptor_R_64f(DftDescriptor** handle, int64_t length, DftMemoryPool* pool);

// 1 and the FftNormFlag (8, 2, 1 or 4) when the scales express one, else 0.
int32_t ownsDftScaleFlag(const DftDescriptor* d, int32_t* flag);

// Library status -> engine status: 0 -> 0, -9 -> 1, -8 -> 3, other -> 7.
DftEngineStatus ownsDftStatusToEngine(StatusCode s);
// Engine status -> library status (the export mapping): 0 and 100 to 102 ->
// StatusOk, 1 -> StatusNoMemory, 3 and 5 -> StatusNullPointer, 2 ->
// StatusBadContext, anything else -> StatusFailed.
StatusCode ownsDftEngineToStatus(int32_t e);

// Descriptor compute entries.
DftEngineStatus ownsDftEntryFwd_Interleaved(DftDescriptor* d, void* src, void* dst, void*, void*, uint8_t* work);
DftEngineStatus ownsDftEntryInv_Interleaved(DftDescriptor* d, void* src, void* dst, void*, void*, uint8_t* work);
DftEngineStatus ownsDftEntryFwd_Split(DftDescriptor* d, void* srcRe, void* srcIm, void* dstRe, void* dstIm,
                                      uint8_t* work);
DftEngineStatus ownsDftEntryInv_Split(DftDescriptor* d, void* srcRe, void* srcIm, void* dstRe, void* dstIm,
                                      uint8_t* work);
