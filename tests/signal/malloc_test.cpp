#include "zylsignal.h"

#include "common/core_spy.h"

#include <gtest/gtest.h>

using zyltest::allocationCalls;
using zyltest::lastAllocationBytes;

#define M32(fn) [](int64_t n) -> void* { return fn(static_cast<int32_t>(n)); }
#define M64(fn) [](int64_t n) -> void* { return fn(n); }

TEST(Malloc, BlocksAreAlignedAndFreed)
{
    float* f = zylsMalloc_32f(1000);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(f) % 64, 0u);
    f[999] = 1.0f;
    zylsFree(f);
    Zyl64fc* c = zylsMalloc_64fc_L(3);
    ASSERT_NE(c, nullptr);
    c[2].im = 2.0;
    zylsFree(c);
    zylsFree(nullptr);
    // Real blocks of every other name, written to their last byte.
    struct Real {
        const char* name;
        void* (*call)(int64_t);
        size_t elem;
    } const real[] = {
        {"8s", M32(zylsMalloc_8s), 1},        {"16u", M32(zylsMalloc_16u), 2},     {"32s", M32(zylsMalloc_32s), 4},
        {"32u", M32(zylsMalloc_32u), 4},      {"64f", M32(zylsMalloc_64f), 8},     {"64s", M32(zylsMalloc_64s), 8},
        {"32fc", M32(zylsMalloc_32fc), 8},    {"8sc_L", M64(zylsMalloc_8sc_L), 2}, {"16u_L", M64(zylsMalloc_16u_L), 2},
        {"16sc_L", M64(zylsMalloc_16sc_L), 4}, {"32s_L", M64(zylsMalloc_32s_L), 4}, {"32u_L", M64(zylsMalloc_32u_L), 4},
        {"64s_L", M64(zylsMalloc_64s_L), 8},  {"32fc_L", M64(zylsMalloc_32fc_L), 8}, {"32sc_L", M64(zylsMalloc_32sc_L), 8},
        {"64sc_L", M64(zylsMalloc_64sc_L), 16},
    };
    for (const auto& r : real) {
        auto* p = static_cast<uint8_t*>(r.call(33));
        ASSERT_NE(p, nullptr) << r.name;
        EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 64, 0u) << r.name;
        p[33 * r.elem - 1] = 1;
        zylsFree(p);
    }
}

// Length -> byte count handed to zylcore, or -1 for a refusal without a call.
struct MallocCase {
    const char* name;
    void* (*call)(int64_t);
    int64_t len;
    int64_t bytes;
};

TEST(Malloc, ByteCountsAndRanges)
{
    const MallocCase cases[] = {
        {"32f len 0", M32(zylsMalloc_32f), 0, -1},
        {"32f len -1", M32(zylsMalloc_32f), -1, -1},
        {"32f largest", M32(zylsMalloc_32f), 0x1FFFFFFF, 0x7FFFFFFC},
        {"32f one past", M32(zylsMalloc_32f), 0x20000000, -1},
        {"8u largest", M32(zylsMalloc_8u), 0x7FFFFFFF, 0x7FFFFFFF},
        {"8sc", M32(zylsMalloc_8sc), 5, 10},
        {"16s one past", M32(zylsMalloc_16s), 0x40000000, -1},
        {"16sc", M32(zylsMalloc_16sc), 3, 12},
        {"32sc", M32(zylsMalloc_32sc), 3, 24},
        {"64fc largest", M32(zylsMalloc_64fc), 0x07FFFFFF, 0x7FFFFFF0},
        {"64fc one past", M32(zylsMalloc_64fc), 0x08000000, -1},
        {"64sc", M32(zylsMalloc_64sc), 2, 32},
        {"16s_L beyond 32 bits", M64(zylsMalloc_16s_L), 0x40000000, 0x80000000},
        {"8u_L 0", M64(zylsMalloc_8u_L), 0, -1},
        {"8s_L negative", M64(zylsMalloc_8s_L), -5, -1},
        {"32f_L one past", M64(zylsMalloc_32f_L), 0x4000000000000000, -1},
        {"32f_L negative", M64(zylsMalloc_32f_L), -1, -1},
        // Above INT64_MAX bytes the count reaches zylcore negative and is
        // refused there.
        {"32f_L largest", M64(zylsMalloc_32f_L), 0x3FFFFFFFFFFFFFFF, int64_t(UINT64_C(0xFFFFFFFFFFFFFFFC))},
        {"64fc_L one past", M64(zylsMalloc_64fc_L), 0x1000000000000000, -1},
        {"64f_L", M64(zylsMalloc_64f_L), 7, 56},
        // Every other name: its element size, and the first length refused.
        {"8s largest", M32(zylsMalloc_8s), 0x7FFFFFFF, 0x7FFFFFFF},
        {"8s 0", M32(zylsMalloc_8s), 0, -1},
        {"16u", M32(zylsMalloc_16u), 5, 10},
        {"16u one past", M32(zylsMalloc_16u), 0x40000000, -1},
        {"32s", M32(zylsMalloc_32s), 5, 20},
        {"32s one past", M32(zylsMalloc_32s), 0x20000000, -1},
        {"32u", M32(zylsMalloc_32u), 5, 20},
        {"32u one past", M32(zylsMalloc_32u), 0x20000000, -1},
        {"64f largest", M32(zylsMalloc_64f), 0x0FFFFFFF, 0x7FFFFFF8},
        {"64f one past", M32(zylsMalloc_64f), 0x10000000, -1},
        {"64s", M32(zylsMalloc_64s), 5, 40},
        {"64s one past", M32(zylsMalloc_64s), 0x10000000, -1},
        {"32fc", M32(zylsMalloc_32fc), 5, 40},
        {"32fc negative", M32(zylsMalloc_32fc), -1, -1},
        {"16u_L beyond 32 bits", M64(zylsMalloc_16u_L), 0x40000000, 0x80000000},
        {"16u_L negative", M64(zylsMalloc_16u_L), -1, -1},
        {"8sc_L largest", M64(zylsMalloc_8sc_L), INT64_MAX, int64_t(UINT64_C(0xFFFFFFFFFFFFFFFE))},
        {"8sc_L 0", M64(zylsMalloc_8sc_L), 0, -1},
        {"16sc_L", M64(zylsMalloc_16sc_L), 5, 20},
        {"16sc_L one past", M64(zylsMalloc_16sc_L), 0x4000000000000000, -1},
        {"32s_L", M64(zylsMalloc_32s_L), 5, 20},
        {"32s_L one past", M64(zylsMalloc_32s_L), 0x4000000000000000, -1},
        {"32u_L", M64(zylsMalloc_32u_L), 0x20000000, 0x80000000},
        {"32u_L negative", M64(zylsMalloc_32u_L), -1, -1},
        {"64s_L", M64(zylsMalloc_64s_L), 5, 40},
        {"64s_L one past", M64(zylsMalloc_64s_L), 0x2000000000000000, -1},
        {"32fc_L largest", M64(zylsMalloc_32fc_L), 0x1FFFFFFFFFFFFFFF, int64_t(UINT64_C(0xFFFFFFFFFFFFFFF8))},
        {"32fc_L one past", M64(zylsMalloc_32fc_L), 0x2000000000000000, -1},
        {"32sc_L", M64(zylsMalloc_32sc_L), 5, 40},
        {"32sc_L negative", M64(zylsMalloc_32sc_L), -8, -1},
        {"64sc_L", M64(zylsMalloc_64sc_L), 5, 80},
        {"64sc_L one past", M64(zylsMalloc_64sc_L), 0x1000000000000000, -1},
    };
    for (const auto& c : cases) {
        zyltest::RecordAllocations rec;
        EXPECT_EQ(c.call(c.len), nullptr) << c.name; // recording returns null
        if (c.bytes == -1) {
            EXPECT_EQ(allocationCalls(), 0) << c.name;
        } else {
            EXPECT_EQ(allocationCalls(), 1) << c.name;
            EXPECT_EQ(lastAllocationBytes(), c.bytes) << c.name;
        }
    }
}

TEST(Malloc, WideRequestAboveInt64MaxIsRefused)
{
    // Without the spy the oversized request goes to zylcore, which refuses it.
    EXPECT_EQ(zylsMalloc_32f_L(0x3FFFFFFFFFFFFFFF), nullptr);
    EXPECT_EQ(zylsMalloc_8u_L(INT64_MAX), nullptr);
}
