#include "zylimage.h"

#include "common/core_spy.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

using namespace zyltest;

// Real blocks: rows 64-byte aligned and writable end to end.
TEST(ImageMalloc, RowsStartOn64ByteBoundaries)
{
    int32_t step = -1;
    uint8_t* p = zyliMalloc_8u_C3(22, 5, &step);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(step, 128);
    for (int y = 0; y < 5; ++y)
        EXPECT_EQ(reinterpret_cast<uintptr_t>(p + y * step) % 64, 0u);
    std::memset(p, 1, size_t(step) * 5);
    zyliFree(p);

    int64_t stepL = -1;
    Zyl32fc* c = zyliMalloc_32fc_C4_L(2, 3, &stepL);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(stepL, 64);
    zyliFree(c);
    zyliFree(nullptr);
}

// What reaches the allocator, and the step written, at the size limits.
TEST(ImageMalloc, SizeLimits)
{
    RecordAllocations rec;
    struct Case {
        const char* what;
        void* (*f)(int32_t, int32_t, int32_t*);
        int32_t w, h;
        int32_t step;   // written through pStep
        int64_t bytes;  // requested, or -1 for no request
    };
#define M(f) [](int32_t w, int32_t h, int32_t* s) -> void* { return f(w, h, s); }
    const Case cases[] = {
        {"8u C1 1x1", M(zyliMalloc_8u_C1), 1, 1, 64, 64},
        {"32fc C4 2x1", M(zyliMalloc_32fc_C4), 2, 1, 64, 64},
        {"8u C1 largest total", M(zyliMalloc_8u_C1), 64, 0x1FFFFFF, 64, 0x7FFFFFC0},
        {"8u C1 total over", M(zyliMalloc_8u_C1), 64, 0x2000000, 64, -1},
        {"16s C1 row rounds to 2^31", M(zyliMalloc_16s_C1), 0x3FFFFFFF, 1, int32_t(0x80000000u), -1},
        {"16s C1 width over", M(zyliMalloc_16s_C1), 0x40000000, 1, 0, -1},
        {"8u C3 width over", M(zyliMalloc_8u_C3), 0x2AAAAAAB, 1, 0, -1},
        {"32sc AC4 width over", M(zyliMalloc_32sc_AC4), 0x4000000, 1, 0, -1},
        {"height 0", M(zyliMalloc_32f_C1), 5, 0, 0, -1},
        {"negative width", M(zyliMalloc_16u_AC4), -5, 3, 0, -1},
    };
#undef M
    for (const Case& c : cases) {
        const int before = allocationCalls();
        int32_t step = 12345;
        EXPECT_EQ(c.f(c.w, c.h, &step), nullptr) << c.what;
        EXPECT_EQ(step, c.step) << c.what;
        if (c.bytes < 0) {
            EXPECT_EQ(allocationCalls(), before) << c.what;
        } else {
            EXPECT_EQ(allocationCalls(), before + 1) << c.what;
            EXPECT_EQ(lastAllocationBytes(), c.bytes) << c.what;
        }
    }
    const int before = allocationCalls();
    EXPECT_EQ(zyliMalloc_8u_C1(4, 4, nullptr), nullptr);
    EXPECT_EQ(zyliMalloc_8u_C1_L(4, 4, nullptr), nullptr);
    EXPECT_EQ(allocationCalls(), before) << "no request without a step pointer";
}

TEST(ImageMalloc, SizeLimits64)
{
    RecordAllocations rec;
    int64_t step = 7;
    EXPECT_EQ(zyliMalloc_8u_C1_L(int64_t(1) << 40, 2, &step), nullptr);
    EXPECT_EQ(step, int64_t(1) << 40);
    EXPECT_EQ(lastAllocationBytes(), int64_t(1) << 41);
    // Rows or totals beyond 64 bits are refused before any request.
    const int before = allocationCalls();
    EXPECT_EQ(zyliMalloc_32fc_C4_L(INT64_MAX / 16, 1, &step), nullptr);
    EXPECT_EQ(step, 0);
    EXPECT_EQ(zyliMalloc_8u_C1_L(INT64_MAX - 62, 1, &step), nullptr);
    EXPECT_EQ(step, 0);
    EXPECT_EQ(zyliMalloc_8u_C1_L(int64_t(1) << 40, int64_t(1) << 30, &step), nullptr);
    EXPECT_EQ(step, int64_t(1) << 40);
    EXPECT_EQ(zyliMalloc_16s_AC4_L(0, 1, &step), nullptr);
    EXPECT_EQ(step, 0);
    EXPECT_EQ(allocationCalls(), before);
}
