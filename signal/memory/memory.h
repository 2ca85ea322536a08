// Byte-range workers behind every copy, move, set and zero of the libraries.
//
// They take plain addresses and counts, check nothing and report nothing
// (except ownsZeroFill); counts must be at least 1. Large copies and fills
// switch to non-temporal stores when the range is big against the largest
// cache that zylcore reports; see memory.cpp for the thresholds.
#pragma once

#include "zylbase.h"

#include <cstdint>

// Copies n bytes; source and destination must not overlap. Returns d.
void* ownsCopyBytes(const void* s, void* d, int64_t n);
// The vector copy kernel: strictly front to back, so a move whose source lies
// more than 256 bytes above its destination may use it.
void* ownsCopyKernel_8u(const void* s, void* d, int64_t n);
// Forward copy with the string-move instruction.
void ownsCopyString_8u(const void* s, void* d, int64_t n);
// 64-byte blocks (n a positive multiple of 64): forward with non-temporal
// stores to a 32-byte aligned d; backward with aligned stores to a d whose
// end is 32-byte aligned.
void ownsCopyBlocksFwd_8u(const void* s, void* d, int64_t n);
void ownsCopyBlocksBwd_8u(const void* s, void* d, int64_t n);

// Copies n bytes correctly for any overlap.
void ownsMoveBytes(const void* s, void* d, int64_t n);

void* ownsZeroKernel_8u(void* d, int64_t n);
void ownsZeroString_8u(void* d, int64_t n);
// Up to 32768 bytes the vector kernel, above it the string store.
void* ownsZeroBytes(void* d, int64_t n);
// The same as ownsZeroBytes, under the name the transform engine calls.
void* ownsZeroDispatch(void* d, int64_t n);
// Zeroing with argument checks: StatusNullPointer, StatusBadSize, StatusOk.
StatusCode ownsZeroFill(void* d, int32_t n);

// Fills with a value (n elements); values are raw bit patterns.
void* ownsFillKernel_8u(uint8_t v, void* d, int64_t n);
void* ownsFillKernel_16s(uint16_t v, void* d, int64_t n);
void* ownsFillKernel_32s(uint32_t v, void* d, int64_t n);
// Fills n 16-byte elements with the value at pVal (read once, first).
void* ownsFillKernel_64sc(const void* pVal, void* d, int64_t n);

// Fills that stream past the cache when the range is large against it.
void ownsSetLarge_8u(uint8_t v, void* d, int64_t n);
void ownsSetLarge_16s(uint16_t v, void* d, int64_t n);
void ownsSetLarge_32s(uint32_t v, void* d, int64_t n);
void ownsSetLarge_64s(uint64_t v, void* d, int64_t n);
void* ownsSetLarge_64sc(const void* pVal, void* d, int64_t n);
