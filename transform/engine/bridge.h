// The size and init bridges the FFT and DFT front ends share, one pair per
// transform type. The size bridge runs creation and commit over a counting
// pool; the init bridge creates the descriptor in the transform spec memory
// over a placing pool and leaves a copy of the pool there, through which the
// front end's commit then builds the plan.
#pragma once

#include "transform/engine/descriptor.h"

#include <cstdint>

// (rank (1, not read), length, hint, forward scale, backward scale, spec,
// init and work byte counts out). The counts are written only on success;
// a count that would not leave room for the front end's 64 bytes of
// alignment in an int32 fails (engine status 7).
DftEngineStatus ownsDftPlanGetSize_C_32fc(int32_t rank, const int64_t* length, int32_t hint, double fwdScale,
                                          double bwdScale, int32_t* spec, int32_t* init, int32_t* work);
DftEngineStatus ownsDftPlanGetSize_C_32f(int32_t rank, const int64_t* length, int32_t hint, double fwdScale,
                                         double bwdScale, int32_t* spec, int32_t* init, int32_t* work);
DftEngineStatus ownsDftPlanGetSize_C_64fc(int32_t rank, const int64_t* length, int32_t hint, double fwdScale,
                                          double bwdScale, int32_t* spec, int32_t* init, int32_t* work);
DftEngineStatus ownsDftPlanGetSize_C_64f(int32_t rank, const int64_t* length, int32_t hint, double fwdScale,
                                         double bwdScale, int32_t* spec, int32_t* init, int32_t* work);
DftEngineStatus ownsDftPlanGetSize_R_32f(int32_t rank, const int64_t* length, int32_t hint, double fwdScale,
                                         double bwdScale, int32_t* spec, int32_t* init, int32_t* work);
DftEngineStatus ownsDftPlanGetSize_R_64f(int32_t rank, const int64_t* length, int32_t hint, double fwdScale,
                                         double bwdScale, int32_t* spec, int32_t* init, int32_t* work);

// (rank, length, hint, descriptor memory, init buffer): the descriptor lands
// at the descriptor memory.
DftEngineStatus ownsDftPlanInit_C_32fc(int32_t rank, const int64_t* length, int32_t hint, uint8_t* mem,
                                       uint8_t* init);
DftEngineStatus ownsDftPlanInit_C_32f(int32_t rank, const int64_t* length, int32_t hint, uint8_t* mem,
                                      uint8_t* init);
DftEngineStatus ownsDftPlanInit_C_64fc(int32_t rank, const int64_t* length, int32_t hint, uint8_t* mem,
                                       uint8_t* init);
DftEngineStatus ownsDftPlanInit_C_64f(int32_t rank, const int64_t* length, int32_t hint, uint8_t* mem,
                                      uint8_t* init);
DftEngineStatus ownsDftPlanInit_R_32f(int32_t rank, const int64_t* length, int32_t hint, uint8_t* mem,
                                      uint8_t* init);
DftEngineStatus ownsDftPlanInit_R_64f(int32_t rank, const int64_t* length, int32_t hint, uint8_t* mem,
                                      uint8_t* init);

// The two bridges over any kind wrapper (a rank-1 descriptor of the length
// with its configuration list): what the functions above run with theirs.
using DftKindWrapper = DftEngineStatus (*)(DftDescriptor**, int64_t, DftMemoryPool*);
DftEngineStatus ownsDftBridgeGetSize(DftKindWrapper wrap, bool split, const int64_t* length, int32_t hint,
                                     double fwdScale, double bwdScale, int32_t* spec, int32_t* init, int32_t* work);
DftEngineStatus ownsDftBridgeInit(DftKindWrapper wrap, const int64_t* length, int32_t hint, uint8_t* mem,
                                  uint8_t* init);

// Bytes of the pool copy in the transform spec memory.
constexpr int64_t kDftPoolCopyBytes = 192;
