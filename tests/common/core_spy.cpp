/*
 * Stands in front of four zylcore functions and either answers a call itself or hands it to the
 * next definition of the same symbol. The setters keep a test's choice in process-wide atomics,
 * which the extern "C" functions read on each call. That state outlives a test, so it must be
 * reset afterwards.
 */
#include "common/core_spy.h"

#include <dlfcn.h>

#include <atomic>

namespace {

std::atomic<bool> gCacheSet{false};
std::atomic<int32_t> gCacheStatus{0};
std::atomic<int32_t> gCacheSize{0};
std::atomic<int> gCacheQueries{0};

std::atomic<bool> gRecord{false};
std::atomic<int> gAllocCalls{0};
std::atomic<int64_t> gAllocBytes{0};

std::atomic<uint64_t> gHidden{0};
std::atomic<uint64_t> gShown{0};

// RTLD_NEXT searches only after the current object, so a hook doesn't find itself and recurse.
template <class F>
F next(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

} // namespace

namespace zyltest {

void setCacheAnswer(StatusCode status, int32_t size)
{
    gCacheStatus = status;
    gCacheSize = size;
    gCacheSet = true;
    gCacheQueries = 0;
}
void clearCacheAnswer() { gCacheSet = false; }
int cacheQueries() { return gCacheQueries; }

// Switching off also clears both counters, so read them first.
void recordAllocations(bool on)
{
    gRecord = on;
    gAllocCalls = 0;
    gAllocBytes = 0;
}
int allocationCalls() { return gAllocCalls; }
int64_t lastAllocationBytes() { return gAllocBytes; }

void hideFeatures(uint64_t hidden) { gHidden = hidden; }
void showFeatures(uint64_t shown) { gShown = shown; }

} // namespace zyltest

extern "C" {

StatusCode zylGetMaxCacheSizeB(int32_t* pSizeBytes)
{
    ++gCacheQueries;
    if (gCacheSet) {
        if (pSizeBytes)
            *pSizeBytes = gCacheSize;
        return gCacheStatus;
    }
    static const auto real = next<StatusCode (*)(int32_t*)>("zylGetMaxCacheSizeB");
    return real(pSizeBytes);
}

void* zylMalloc(int32_t len)
{
    if (gRecord) {
        ++gAllocCalls;
        gAllocBytes = len;
        return nullptr;
    }
    static const auto real = next<void* (*)(int32_t)>("zylMalloc");
    return real(len);
}

void* zylMalloc_L(int64_t len)
{
    if (gRecord) {
        ++gAllocCalls;
        gAllocBytes = len;
        return nullptr;
    }
    static const auto real = next<void* (*)(int64_t)>("zylMalloc_L");
    return real(len);
}

int32_t ownGetFeature(uint64_t featureMask)
{
    // Hidden wins over shown, and one hidden bit is enough for 0.
    if (featureMask & gHidden)
        return 0;
    // With mask 6 and shown 2, only bit 4 is passed on.
    const uint64_t rest = featureMask & ~gShown.load();
    if (rest == 0 && featureMask != 0)
        return 1;
    static const auto real = next<int32_t (*)(uint64_t)>("ownGetFeature");
    return real(rest);
}

} // extern "C"
