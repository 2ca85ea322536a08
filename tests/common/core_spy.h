// Test hooks between the libraries and zylcore.
//
// The test programs define zylGetMaxCacheSizeB, zylMalloc, zylMalloc_L and
// ownGetFeature themselves; the libraries' calls reach these definitions
// first (the program's symbols take precedence) and, unless a test has set an
// answer, are passed on to zylcore unchanged.
#pragma once

#include "zylbase.h"

#include <cstdint>

namespace zyltest {

// Cache query: answer with (status, size) instead of zylcore, and count calls.
void setCacheAnswer(StatusCode status, int32_t size);
void clearCacheAnswer();
int cacheQueries();

// Allocation: when recording, calls are counted and their byte counts kept,
// and null is returned without allocating.
void recordAllocations(bool on);
int allocationCalls();
int64_t lastAllocationBytes(); // as the allocator received it

// Features: bits in `hidden` are reported absent, bits in `shown` present
// (so that paths for features this machine lacks can run).
void hideFeatures(uint64_t hidden);
void showFeatures(uint64_t shown);

// Scoped forms of the above.
struct CacheAnswer {
    CacheAnswer(StatusCode status, int32_t size) { setCacheAnswer(status, size); }
    ~CacheAnswer() { clearCacheAnswer(); }
};
struct RecordAllocations {
    RecordAllocations() { recordAllocations(true); }
    ~RecordAllocations() { recordAllocations(false); }
};
struct HideFeatures {
    explicit HideFeatures(uint64_t hidden) { hideFeatures(hidden); }
    ~HideFeatures() { hideFeatures(0); }
};
struct ShowFeatures {
    explicit ShowFeatures(uint64_t shown) { showFeatures(shown); }
    ~ShowFeatures() { showFeatures(0); }
};

} // namespace zyltest
