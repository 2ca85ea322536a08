/*
 * Checks the base library's services: aligned allocation, pointer rounding, cache queries,
 * processor feature masks and floating-point control bits. Expected values come from arithmetic on
 * addresses or from independent sources: the compiler's CPU builtins, the sysfs cache entries and
 * the MXCSR register read directly. The tests share no data, but the floating-point one changes
 * thread-wide control state and puts back the saved word as its last step.
 */
#include "zylbase.h"

#include <gtest/gtest.h>

#include <immintrin.h>

#include <cstdint>
#include <fstream>
#include <string>

extern "C" int zyltest_headers_c(void);

TEST(Headers, CompileAsC)
{
    EXPECT_EQ(zyltest_headers_c(), 1 + 2 + 48);
}

TEST(Allocation, AlignedBlocksAndRefusals)
{
    for (int32_t len : {1, 3, 63, 64, 65, 4096, 1 << 20}) {
        void* p = zylMalloc(len);
        ASSERT_NE(p, nullptr) << len;
        EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 64, 0u) << len;
        // The last requested byte must be writable; volatile keeps the compiler from dropping a
        // store that nothing reads.
        static_cast<volatile char*>(p)[len - 1] = 1;
        zylFree(p);
        void* q = zylMalloc_L(len);
        ASSERT_NE(q, nullptr) << len;
        EXPECT_EQ(reinterpret_cast<uintptr_t>(q) % 64, 0u) << len;
        zylFree(q);
    }
    EXPECT_EQ(zylMalloc(0), nullptr);
    EXPECT_EQ(zylMalloc(-1), nullptr);
    EXPECT_EQ(zylMalloc_L(0), nullptr);
    EXPECT_EQ(zylMalloc_L(INT64_MIN), nullptr);
    // A count that a caller computed as unsigned and that went above INT64_MAX
    // arrives negative: refused, not passed on.
    EXPECT_EQ(zylMalloc_L(static_cast<int64_t>(UINT64_C(0xFFFFFFFFFFFFFFFC))), nullptr);
    EXPECT_EQ(zylMalloc_L(INT64_MAX), nullptr); // more than any machine has
    zylFree(nullptr);
}

TEST(AlignPtr, RoundsUp)
{
    // The buffer itself starts on a 64-byte boundary, so each expected result is a fixed offset
    // from base: 65 rounded up to a multiple of 32 gives 96.
    alignas(64) char buf[256];
    char* base = buf;
    EXPECT_EQ(zylAlignPtr(base, 64), base);
    EXPECT_EQ(zylAlignPtr(base + 1, 64), base + 64);
    EXPECT_EQ(zylAlignPtr(base + 63, 64), base + 64);
    EXPECT_EQ(zylAlignPtr(base + 65, 32), base + 96);
    EXPECT_EQ(zylAlignPtr(base + 5, 1), base + 5);
    EXPECT_EQ(zylAlignPtr(base + 5, 0), base + 5);
    // Any alignment, not only powers of two.
    const uintptr_t a = reinterpret_cast<uintptr_t>(base + 1);
    // Integer division makes this the next multiple of 3 at or above a: 100 gives 102 / 3 * 3 =
    // 102, and 99 gives 101 / 3 * 3 = 99.
    EXPECT_EQ(reinterpret_cast<uintptr_t>(zylAlignPtr(base + 1, 3)), (a + 2) / 3 * 3);
}

namespace {

// Returns the largest cache size of cpu0 in bytes, scaling the suffix, so "32K" becomes 32768. The
// scan stops at the first index that cannot be read, and a system without these entries yields 0.
int64_t sysfsLargestCache()
{
    int64_t best = 0;
    for (int i = 0; i < 8; ++i) {
        std::ifstream f("/sys/devices/system/cpu/cpu0/cache/index" + std::to_string(i) + "/size");
        std::string s;
        if (!(f >> s))
            break;
        int64_t v = std::stoll(s);
        if (s.back() == 'K') v *= 1024;
        if (s.back() == 'M') v *= 1024 * 1024;
        best = std::max(best, v);
    }
    return best;
}

} // namespace

TEST(CacheSizes, RealValues)
{
    int32_t size = -1;
    ASSERT_EQ(zylGetMaxCacheSizeB(&size), StatusOk);
    EXPECT_GE(size, 256 * 1024);
    const int64_t sysfs = sysfsLargestCache();
    // Zero means sysfs gave no answer, so there is nothing to compare with.
    if (sysfs > 0) {
        EXPECT_EQ(size, sysfs) << "the processor's and the system's answers agree";
    }
    int32_t line = -1;
    ASSERT_EQ(zyl_get_cache_line_size(&line), StatusOk);
    EXPECT_GE(line, 32);
    EXPECT_EQ(line & (line - 1), 0) << "a power of two";
    EXPECT_EQ(zylGetMaxCacheSizeB(nullptr), StatusNullPointer);
    EXPECT_EQ(zyl_get_cache_line_size(nullptr), StatusNullPointer);
}

TEST(Features, MatchTheProcessor)
{
    __builtin_cpu_init();
    EXPECT_EQ(ownGetFeature(FeatureF16c) != 0, __builtin_cpu_supports("f16c") != 0);
    EXPECT_EQ(ownGetFeature(FeatureAvx2) != 0, __builtin_cpu_supports("avx2") != 0);
    EXPECT_EQ(ownGetFeature(FeatureFma) != 0, __builtin_cpu_supports("fma") != 0);
    EXPECT_EQ(ownGetFeature(FeatureCrc32c) != 0, __builtin_cpu_supports("sse4.2") != 0);
    EXPECT_EQ(ownGetFeature(FeatureClmul) != 0, __builtin_cpu_supports("pclmul") != 0);
    // The single AVX-512 feature stands for four instruction subsets together; a processor with
    // only some of them must report it as absent.
    EXPECT_EQ(ownGetFeature(FeatureAvx512) != 0, __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                                                     __builtin_cpu_supports("avx512dq") && __builtin_cpu_supports("avx512vl"));
    EXPECT_EQ(ownGetFeature(FeatureBytePermute) != 0, ownGetFeature(FeatureAvx512) && __builtin_cpu_supports("avx512vbmi"));
    // A combined mask needs every one of its features.
    EXPECT_EQ(ownGetFeature(FeatureF16c | FeatureAvx512) != 0,
              ownGetFeature(FeatureF16c) && ownGetFeature(FeatureAvx512));
    EXPECT_NE(ownGetFeature(0), 0) << "the empty mask asks for nothing";
}

TEST(FloatControl, FlushToZeroAndDenormalsAreZero)
{
    const unsigned saved = _mm_getcsr();
    // 0x1F80 masks every floating-point exception; clearing 0x0800 leaves underflow unmasked, a
    // state the call must both report and change.
    _mm_setcsr(0x1F80 & ~0x0800u); // underflow unmasked, FTZ and DAZ off
    uint32_t umask = 7;
    ASSERT_EQ(zylSetFlushToZero(1, &umask), StatusOk);
    EXPECT_EQ(umask, 0u) << "underflow was unmasked before the call";
    EXPECT_EQ(_mm_getcsr() & 0x8800u, 0x8800u) << "flush-to-zero set, underflow masked";
    // The product, 1e-40, lies below the smallest normal float (about 1.18e-38), so it is nonzero
    // unless results are flushed. The volatile operands force the multiplication to happen at run
    // time, under the current control word.
    volatile float tiny = 1e-30f;
    volatile float r = tiny * 1e-10f;
    EXPECT_EQ(r, 0.0f);
    ASSERT_EQ(zylSetFlushToZero(0, &umask), StatusOk);
    // The first call masked underflow, so the second reports 1 as the previous state.
    EXPECT_EQ(umask, 1u);
    EXPECT_EQ(_mm_getcsr() & 0x8000u, 0u);
    ASSERT_EQ(zylSetFlushToZero(1, nullptr), StatusOk);

    ASSERT_EQ(zylSetDenormAreZeros(1), StatusOk);
    EXPECT_NE(_mm_getcsr() & 0x40u, 0u);
    ASSERT_EQ(zylSetDenormAreZeros(0), StatusOk);
    EXPECT_EQ(_mm_getcsr() & 0x40u, 0u);
    _mm_setcsr(saved);
}
