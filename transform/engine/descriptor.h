// The transform descriptor and the memory pool it is created from.
//
// Every FFT and DFT specification holds one DftDescriptor in its own memory.
// The pool either counts bytes (size queries) or places them in the
// caller's memory (initialisation), so one body of creation and commit code
// serves both; every reservation is a multiple of 64 bytes.
#pragma once

#include "zylbase.h"

#include <cstdint>

// Integer codes the engine stores and compares.
enum DftConfigCode : int32_t {
    DftCodeFwdScale = 4,
    DftCodeBwdScale = 5,
    DftCommitted = 30,
    DftNotCommitted = 31,
    DftDomainComplex = 32,
    DftDomainReal = 33,
    DftPrecisionSingle = 35,
    DftPrecisionDouble = 36,
    DftStorageInterleaved = 39,
    DftSetting40 = 40,
    DftStorageSplit = 42,
    DftSetting43 = 43,
    DftSetting48 = 48,
    DftSetting51 = 51,
    DftSetting53 = 53,
    DftFormatCcs = 54,
    DftFormatPack = 55,
    DftFormatPerm = 56,
};

// Results of the engine's operations.
enum DftEngineStatus : int32_t {
    DftEngineOk = 0,
    DftEngineNoMemory = 1, // a reservation found no memory, or a plan reported StatusNoMemory
    DftEngineInvalid = 3,  // a plan reported StatusNullPointer, or the last configuration answered 100
    DftEngineBadFormat = 6,
    DftEngineFailed = 7,
};

// A slot is {cursor, base}: a byte count and no base when counting, the next
// free address and the memory's start when placing.
struct DftPoolSlot {
    intptr_t cursor;
    uint8_t* base;
};

enum : int32_t { DftPoolCounting = 1, DftPoolPlacing = 2 };

struct DftMemoryPool {
    DftPoolSlot* spec;
    DftPoolSlot* init;
    DftPoolSlot* work;
    int32_t mode;
};

// Reserves bytes (rounded up to 64) from a slot: the old cursor when placing
// into memory, null otherwise (counting, or no memory).
uint8_t* ownsDftPoolReserve(const DftMemoryPool* pool, DftPoolSlot* slot, int64_t bytes);

// {length, input stride, output stride} of a dimension, or {count, input
// distance, output distance} of a batch.
struct DftRecord3 {
    int64_t a, b, c;
};

struct DftDescriptor;
struct DftConfiguration;
struct DftDirectRecord;

// Descriptor compute entries: (descriptor, four data arguments, work).
using DftComputeEntry = DftEngineStatus (*)(DftDescriptor*, void*, void*, void*, void*, uint8_t*);

// The static operation table: slots 0 and 1 commit; the accessor slots 2 to
// 20 are not provided (nothing in the library calls them).
struct DftOpTable {
    DftEngineStatus (*op[21])(DftDescriptor*);
};

struct DftDescriptor {
    DftComputeEntry fwd;
    DftComputeEntry inv;
    const DftConfiguration* committed;
    DftDirectRecord* direct;
    DftMemoryPool* pool;
    const DftConfiguration* const* configs; // null-terminated
    char tag[4];                            // "DFT\0"
    int32_t state;                          // DftCommitted or DftNotCommitted
    int64_t* attached;
    int32_t rank;
    int32_t dimCount;
    DftRecord3* dims;
    int32_t batchCount;
    DftRecord3* batch;
    void (*release)(DftDescriptor*);
    void (*destroy)(DftDescriptor*);
    const DftOpTable* ops;
    const void* services;
    char description[10];
    int32_t domain;
    int32_t precision;
    int32_t storage; // 39 interleaved, 42 split
    int32_t setting42;
    int32_t setting40;
    int32_t setting43;
    int32_t realFormat;
    int32_t setting51;
    int32_t setting48;
    int32_t setting53;
    double fwdScale;
    double bwdScale;
    int64_t inOffset;
    int64_t outOffset;
    int32_t hint;
    int32_t workers;
    int32_t requestedWorkers;
};

// The descriptor's reservation. The DFT specification sizes count it at
// 832 bytes, so it is padded to that.
constexpr int64_t kDftDescriptorBytes = 832;
static_assert(sizeof(DftDescriptor) <= kDftDescriptorBytes, "the descriptor fits its reservation");

// Creates a descriptor of the precision, domain and lengths from the pool:
// placed (and cleared) at the spec slot's cursor, or, when counting, in the
// zero-filled descriptor the handle already refers to, whose record
// references point at storage of the caller's. 0, or 1 when a reservation
// found no memory (the handle is then left as it was).
DftEngineStatus ownsDftCreateDescriptor(DftDescriptor** handle, int32_t precision, int32_t domain, int32_t rank,
                                        const int64_t* lengths, DftMemoryPool* pool);
// count records of three int64 values from the spec slot into the field.
int32_t ownsDftReserveRecords(int32_t* countField, DftRecord3** arrayField, int32_t count, DftMemoryPool* pool);
void ownsDftReleaseCommit(DftDescriptor* d);
void ownsDftDestroyDescriptor(DftDescriptor* d);

extern const DftOpTable ownsDftOperations;
