// zylcore: aligned allocation, processor features, cache sizes and the
// flush-to-zero / denormals-are-zero switches the other libraries call.
//
// The processor is asked once per process: the identification instruction
// traps to the hypervisor on virtual machines (microseconds a call), and
// kernels query features on every call. The answers are facts of the
// machine, computed on first use: the feature word into one atomic word
// (its query is on every call's fixed cost), the cache sizes into
// function-local constants.

#include "zylbase.h"

#include <cpuid.h>
#include <immintrin.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr size_t kAlign = 64;

struct CpuidRegs {
    uint32_t a = 0, b = 0, c = 0, d = 0;
};

CpuidRegs cpuid(uint32_t leaf, uint32_t subleaf = 0)
{
    CpuidRegs r;
    __cpuid_count(leaf, subleaf, r.a, r.b, r.c, r.d);
    return r;
}

uint32_t maxLeaf(uint32_t base)
{
    return cpuid(base).a;
}

uint64_t xgetbv0()
{
    uint32_t lo, hi;
    __asm__ volatile("xgetbv" : "=a"(lo), "=d"(hi) : "c"(0));
    return (uint64_t(hi) << 32) | lo;
}

bool bit(uint32_t reg, int n) { return (reg >> n) & 1u; }

// The feature word of this processor, in the bits of the masks that
// zylbase.h documents.
uint64_t featureWord()
{
    uint64_t f = 0;
    const uint32_t top = maxLeaf(0);
    if (top < 1)
        return 0;
    const CpuidRegs l1 = cpuid(1);
    const bool osxsave = bit(l1.c, 27);
    const uint64_t xcr0 = osxsave ? xgetbv0() : 0;
    const bool ymmState = (xcr0 & 0x6) == 0x6;          // SSE and AVX state
    const bool zmmState = ymmState && (xcr0 & 0xE0) == 0xE0; // opmask, ZMM

    if (bit(l1.c, 20)) f |= FeatureCrc32c;
    if (bit(l1.c, 1)) f |= FeatureClmul;
    const bool avx = bit(l1.c, 28) && ymmState;
    if (avx && bit(l1.c, 29)) f |= FeatureF16c;
    if (avx && bit(l1.c, 12)) f |= FeatureFma;

    if (top >= 7) {
        const CpuidRegs l7 = cpuid(7, 0);
        const CpuidRegs l71 = l7.a >= 1 ? cpuid(7, 1) : CpuidRegs{};
        if (avx && bit(l7.b, 5)) f |= FeatureAvx2;
        if (bit(l7.b, 8)) f |= FeatureBmi2;
        const bool avx512 = zmmState && bit(l7.b, 16) /*F*/ && bit(l7.b, 17) /*DQ*/ &&
                            bit(l7.b, 30) /*BW*/ && bit(l7.b, 31) /*VL*/;
        if (avx512) {
            f |= FeatureAvx512 | FeatureWidePermute;
            if (bit(l7.c, 1)) f |= FeatureBytePermute;   // VBMI
            if (bit(l7.c, 10)) f |= FeatureWideClmul;    // VPCLMULQDQ
            if (bit(l7.c, 11)) f |= FeatureDotBytes;     // AVX512-VNNI
            if (bit(l7.d, 23)) f |= FeatureHalfArith;    // AVX512-FP16
        }
        if (avx && bit(l71.a, 4)) f |= FeatureDotBytes;  // AVX-VNNI
    }
    return f;
}

// Walks a deterministic cache-parameters leaf (4, or its extended twin
// 0x8000001D) and returns the largest cache in bytes, or 0 if the leaf is
// absent.
int64_t largestCacheFromCpuid(uint32_t leaf)
{
    int64_t best = 0;
    for (uint32_t i = 0; i < 32; ++i) {
        const CpuidRegs r = cpuid(leaf, i);
        const uint32_t type = r.a & 0x1F;
        if (type == 0)
            break;
        if (type == 2) // instruction cache
            continue;
        const int64_t ways = ((r.b >> 22) & 0x3FF) + 1;
        const int64_t parts = ((r.b >> 12) & 0x3FF) + 1;
        const int64_t line = (r.b & 0xFFF) + 1;
        const int64_t sets = int64_t(r.c) + 1;
        const int64_t size = ways * parts * line * sets;
        if (size > best)
            best = size;
    }
    return best;
}

// Processors that describe their caches in extended leaf 0x8000001D say so
// with the topology-extensions bit (leaf 0x80000001, ECX bit 22); on them
// leaf 4 is reserved and reads as zeros.
bool hasExtendedCacheLeaf()
{
    if (maxLeaf(0x80000000) < 0x8000001D)
        return false;
    return (cpuid(0x80000001).c >> 22) & 1;
}

int64_t largestCacheFromSysfs()
{
    int64_t best = 0;
    for (int i = 0; i < 8; ++i) {
        char path[96];
        std::snprintf(path, sizeof path, "/sys/devices/system/cpu/cpu0/cache/index%d/size", i);
        FILE* f = std::fopen(path, "r");
        if (!f)
            break;
        long long v = 0;
        char unit = 0;
        const int n = std::fscanf(f, "%lld%c", &v, &unit);
        std::fclose(f);
        if (n < 1)
            continue;
        int64_t size = v;
        if (n == 2 && (unit == 'K' || unit == 'k')) size *= 1024;
        if (n == 2 && unit == 'M') size *= 1024 * 1024;
        if (size > best)
            best = size;
    }
    return best;
}

int64_t largestCache()
{
    int64_t size = 0;
    if (hasExtendedCacheLeaf()) {
        size = largestCacheFromCpuid(0x8000001D);
    } else if (maxLeaf(0) >= 4) {
        size = largestCacheFromCpuid(4);
    }
    if (size <= 0)
        size = largestCacheFromSysfs();
    return size;
}

// CLFLUSH line size of leaf 1, or 0 when the processor does not report it.
int32_t cacheLineSize()
{
    if (maxLeaf(0) < 1)
        return 0;
    const CpuidRegs l1 = cpuid(1);
    if (!bit(l1.d, 19))
        return 0;
    return static_cast<int32_t>(((l1.b >> 8) & 0xFF) * 8);
}

// The feature word with a known bit above every feature bit: the one answer
// kept between calls that every kernel asks for. Threads that race to fill
// it compute and store the same value, so it needs no lock and no
// initialisation guard, and the query's fast path is a load and a test.
constexpr uint64_t kFeaturesKnown = uint64_t(1) << 63;
std::atomic<uint64_t> gFeatures{0};

bool hasAll(uint64_t word, uint64_t mask)
{
    return (word & ~kFeaturesKnown & mask) == mask;
}

// The first query: fills the word (a tail call, so that the fast path
// saves nothing).
__attribute__((noinline)) int32_t fillFeaturesAndAnswer(uint64_t mask)
{
    const uint64_t f = featureWord() | kFeaturesKnown;
    gFeatures.store(f, std::memory_order_relaxed);
    return hasAll(f, mask) ? 1 : 0;
}

void* allocate(int64_t len)
{
    if (len < 1)
        return nullptr;
    void* p = nullptr;
    if (posix_memalign(&p, kAlign, static_cast<size_t>(len)) != 0)
        return nullptr;
    return p;
}

} // namespace

extern "C" {

ZYLCORE_API void* zylMalloc(int32_t len)
{
    return allocate(len);
}

ZYLCORE_API void* zylMalloc_L(int64_t len)
{
    return allocate(len);
}

ZYLCORE_API void zylFree(void* ptr)
{
    std::free(ptr);
}

ZYLCORE_API void* zylAlignPtr(void* ptr, int32_t alignBytes)
{
    if (alignBytes < 2)
        return ptr;
    const uintptr_t a = static_cast<uintptr_t>(alignBytes);
    const uintptr_t p = reinterpret_cast<uintptr_t>(ptr);
    const uintptr_t r = p % a;
    return r ? static_cast<char*>(ptr) + (a - r) : ptr;
}

ZYLCORE_API StatusCode zylGetMaxCacheSizeB(int32_t* pSizeBytes)
{
    if (!pSizeBytes)
        return StatusNullPointer;
    static const int64_t size = largestCache();
    if (size <= 0)
        return StatusNotSupported;
    *pSizeBytes = size > INT32_MAX ? INT32_MAX : static_cast<int32_t>(size);
    return StatusOk;
}

ZYLCORE_API StatusCode zyl_get_cache_line_size(int32_t* pSizeBytes)
{
    if (!pSizeBytes)
        return StatusNullPointer;
    static const int32_t line = cacheLineSize();
    if (line <= 0)
        return StatusNotSupported;
    *pSizeBytes = line;
    return StatusOk;
}

ZYLCORE_API int32_t ownGetFeature(uint64_t featureMask)
{
    const uint64_t f = gFeatures.load(std::memory_order_relaxed);
    if (__builtin_expect(!(f & kFeaturesKnown), 0))
        return fillFeaturesAndAnswer(featureMask);
    return hasAll(f, featureMask) ? 1 : 0;
}

ZYLCORE_API StatusCode zylSetFlushToZero(int32_t value, uint32_t* pUMask)
{
    constexpr uint32_t kFtz = 0x8000, kUnderflowMask = 0x0800;
    uint32_t csr = _mm_getcsr();
    if (pUMask)
        *pUMask = (csr & kUnderflowMask) ? 1u : 0u;
    if (value)
        csr |= kFtz | kUnderflowMask;
    else
        csr &= ~kFtz;
    _mm_setcsr(csr);
    return StatusOk;
}

ZYLCORE_API StatusCode zylSetDenormAreZeros(int32_t value)
{
    constexpr uint32_t kDaz = 0x0040;
    if (value) {
        // MXCSR_MASK of the FXSAVE image says whether the DAZ bit is writable.
        alignas(16) unsigned char area[512];
        std::memset(area, 0, sizeof area);
        _fxsave(area);
        uint32_t mask;
        std::memcpy(&mask, area + 28, 4);
        if (mask == 0)
            mask = 0xFFBF; // processors that leave it 0 have the default mask
        if (!(mask & kDaz))
            return StatusNotSupported;
        _mm_setcsr(_mm_getcsr() | kDaz);
    } else {
        _mm_setcsr(_mm_getcsr() & ~kDaz);
    }
    return StatusOk;
}

} // extern "C"
