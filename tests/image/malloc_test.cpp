/*
 * Tests the zyliMalloc family of image allocators: the row step they write, the byte count they
 * request, the sizes they refuse and the alignment of the blocks they return. Two kinds of check
 * are used. Without a RecordAllocations object, real blocks come back, are filled and go to
 * zyliFree. While one is alive, calls are expected to return null even for accepted sizes, so the
 * tests read the outcome from the step, allocationCalls() and lastAllocationBytes(). That lets
 * sizes near the 32-bit and 64-bit limits be tried without obtaining the memory.
 */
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
    // 22 pixels of 3 bytes make 66 bytes, which round up to a step of 128, so this row carries 62
    // bytes of padding.
    uint8_t* p = zyliMalloc_8u_C3(22, 5, &step);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(step, 128);
    for (int y = 0; y < 5; ++y)
        EXPECT_EQ(reinterpret_cast<uintptr_t>(p + y * step) % 64, 0u);
    // Fills step * 5 bytes, not just the pixels, so the padding of the last row must belong to the
    // block too.
    std::memset(p, 1, size_t(step) * 5);
    zyliFree(p);

    int64_t stepL = -1;
    Zyl32fc* c = zyliMalloc_32fc_C4_L(2, 3, &stepL);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(stepL, 64);
    zyliFree(c);
    // Freeing null must be accepted and do nothing harmful.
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
// The typed functions return different pointer types, so their addresses do not fit one function
// pointer type. A lambda without captures converts to the common signature, and its result
// converts to void*.
#define M(f) [](int32_t w, int32_t h, int32_t* s) -> void* { return f(w, h, s); }
    // The step tells how far a call got. A bad width or height leaves 0, while a row that fits but
    // whose total does not still leaves the rounded step. For example, 64 * 0x1FFFFFF is
    // 0x7FFFFFC0 and is requested, but one more row gives 2^31, which is refused with step 64.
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
        // Counts are compared with a snapshot, so each case is independent of the requests made by
        // earlier ones.
        const int before = allocationCalls();
        // A start value that no case expects shows that the call itself wrote the step, including
        // when it wrote 0.
        int32_t step = 12345;
        // Null is expected for accepted and refused sizes alike, so the checks below are what
        // separate them.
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
    // The row of 2^40 bytes is already a multiple of 64, so the step equals the width and two rows
    // request 2^41 bytes.
    EXPECT_EQ(zyliMalloc_8u_C1_L(int64_t(1) << 40, 2, &step), nullptr);
    EXPECT_EQ(step, int64_t(1) << 40);
    EXPECT_EQ(lastAllocationBytes(), int64_t(1) << 41);
    // Rows or totals beyond 64 bits are refused before any request.
    const int before = allocationCalls();
    EXPECT_EQ(zyliMalloc_32fc_C4_L(INT64_MAX / 16, 1, &step), nullptr);
    EXPECT_EQ(step, 0);
    // INT64_MAX - 62 fits, but adding 63 to round it up would pass INT64_MAX by one.
    EXPECT_EQ(zyliMalloc_8u_C1_L(INT64_MAX - 62, 1, &step), nullptr);
    EXPECT_EQ(step, 0);
    // Here the row fits and only the total, 2^70 bytes, does not, so the step is still written.
    EXPECT_EQ(zyliMalloc_8u_C1_L(int64_t(1) << 40, int64_t(1) << 30, &step), nullptr);
    EXPECT_EQ(step, int64_t(1) << 40);
    EXPECT_EQ(zyliMalloc_16s_AC4_L(0, 1, &step), nullptr);
    EXPECT_EQ(step, 0);
    EXPECT_EQ(allocationCalls(), before);
}

// Every layout, against the pixel bytes its name implies: the widest row the
// 32-bit form accepts, the step of a small and of a 64-bit wide row, and a
// real block that is aligned and writable end to end.
TEST(ImageMalloc, EveryLayoutUsesItsPixelBytes)
{
    struct Layout {
        int64_t pixelBytes;
        const char* name;
        void* (*f)(int32_t, int32_t, int32_t*);
        void* (*fL)(int64_t, int64_t, int64_t*);
    };
// Expands to three initializers, the name text and the two wrappers, so the member order in Layout
// must stay name, f, fL.
#define M(f, fL)                                                                   \
    #f, [](int32_t w, int32_t h, int32_t* s) -> void* { return f(w, h, s); },     \
        [](int64_t w, int64_t h, int64_t* s) -> void* { return fL(w, h, s); }
    const Layout layouts[] = {
        {1, M(zyliMalloc_8u_C1, zyliMalloc_8u_C1_L)},
        {2, M(zyliMalloc_8u_C2, zyliMalloc_8u_C2_L)},
        {3, M(zyliMalloc_8u_C3, zyliMalloc_8u_C3_L)},
        {4, M(zyliMalloc_8u_C4, zyliMalloc_8u_C4_L)},
        {4, M(zyliMalloc_8u_AC4, zyliMalloc_8u_AC4_L)},
        {2, M(zyliMalloc_16u_C1, zyliMalloc_16u_C1_L)},
        {4, M(zyliMalloc_16u_C2, zyliMalloc_16u_C2_L)},
        {6, M(zyliMalloc_16u_C3, zyliMalloc_16u_C3_L)},
        {8, M(zyliMalloc_16u_C4, zyliMalloc_16u_C4_L)},
        {8, M(zyliMalloc_16u_AC4, zyliMalloc_16u_AC4_L)},
        {2, M(zyliMalloc_16s_C1, zyliMalloc_16s_C1_L)},
        {4, M(zyliMalloc_16s_C2, zyliMalloc_16s_C2_L)},
        {6, M(zyliMalloc_16s_C3, zyliMalloc_16s_C3_L)},
        {8, M(zyliMalloc_16s_C4, zyliMalloc_16s_C4_L)},
        {8, M(zyliMalloc_16s_AC4, zyliMalloc_16s_AC4_L)},
        {4, M(zyliMalloc_32f_C1, zyliMalloc_32f_C1_L)},
        {8, M(zyliMalloc_32f_C2, zyliMalloc_32f_C2_L)},
        {12, M(zyliMalloc_32f_C3, zyliMalloc_32f_C3_L)},
        {16, M(zyliMalloc_32f_C4, zyliMalloc_32f_C4_L)},
        {16, M(zyliMalloc_32f_AC4, zyliMalloc_32f_AC4_L)},
        {4, M(zyliMalloc_32s_C1, zyliMalloc_32s_C1_L)},
        {8, M(zyliMalloc_32s_C2, zyliMalloc_32s_C2_L)},
        {12, M(zyliMalloc_32s_C3, zyliMalloc_32s_C3_L)},
        {16, M(zyliMalloc_32s_C4, zyliMalloc_32s_C4_L)},
        {16, M(zyliMalloc_32s_AC4, zyliMalloc_32s_AC4_L)},
        {8, M(zyliMalloc_32fc_C1, zyliMalloc_32fc_C1_L)},
        {16, M(zyliMalloc_32fc_C2, zyliMalloc_32fc_C2_L)},
        {24, M(zyliMalloc_32fc_C3, zyliMalloc_32fc_C3_L)},
        {32, M(zyliMalloc_32fc_C4, zyliMalloc_32fc_C4_L)},
        {32, M(zyliMalloc_32fc_AC4, zyliMalloc_32fc_AC4_L)},
        {8, M(zyliMalloc_32sc_C1, zyliMalloc_32sc_C1_L)},
        {16, M(zyliMalloc_32sc_C2, zyliMalloc_32sc_C2_L)},
        {24, M(zyliMalloc_32sc_C3, zyliMalloc_32sc_C3_L)},
        {32, M(zyliMalloc_32sc_C4, zyliMalloc_32sc_C4_L)},
        {32, M(zyliMalloc_32sc_AC4, zyliMalloc_32sc_AC4_L)},
    };
#undef M
    // Computes the expected step independently of the library: 99 becomes 162, and clearing the
    // low six bits gives 128.
    const auto rounded = [](int64_t bytes) { return (bytes + 63) & ~int64_t(63); };
    for (const Layout& l : layouts) {
        SCOPED_TRACE(l.name);
        const int64_t px = l.pixelBytes;
        {
            RecordAllocations rec;
            const int before = allocationCalls();
            // The widest accepted row rounds to 2^31 and is refused by its total;
            // one pixel more is refused by the width check.
            const int32_t widest = int32_t(INT32_MAX / px);
            int32_t step = 1;
            EXPECT_EQ(l.f(widest, 1, &step), nullptr);
            // The rounded row is 2^31, which is negative as int32_t, so the step is compared as
            // unsigned.
            EXPECT_EQ(uint32_t(step), rounded(widest * px));
            EXPECT_EQ(l.f(widest + 1, 1, &step), nullptr);
            EXPECT_EQ(step, 0);
            EXPECT_EQ(allocationCalls(), before);

            // 33 times any pixel size in the table is never a multiple of 64, so rounding matters
            // for each layout. With 24 bytes, 792 rounds to 832 and three rows request 2496.
            EXPECT_EQ(l.f(33, 3, &step), nullptr);
            EXPECT_EQ(step, rounded(33 * px));
            EXPECT_EQ(allocationCalls(), before + 1);
            EXPECT_EQ(lastAllocationBytes(), 3 * rounded(33 * px));

            // A width above 2^36 exposes any cut to 32 bits: with one byte per pixel the step must
            // be 2^36 + 64, not 64.
            const int64_t wide = (int64_t(1) << 36) + 1;
            int64_t stepL = 1;
            EXPECT_EQ(l.fL(wide, 2, &stepL), nullptr);
            EXPECT_EQ(stepL, rounded(wide * px));
            EXPECT_EQ(allocationCalls(), before + 2);
            EXPECT_EQ(lastAllocationBytes(), 2 * rounded(wide * px));
            // A row whose rounding leaves the signed 64-bit range.
            EXPECT_EQ(l.fL((INT64_MAX - 63) / px + 1, 1, &stepL), nullptr);
            EXPECT_EQ(stepL, 0);
            EXPECT_EQ(l.fL(5, 0, &stepL), nullptr);
            EXPECT_EQ(stepL, 0);
            EXPECT_EQ(allocationCalls(), before + 2);
        }
        // The recorder went out of scope with the block above, so these calls return real memory.
        int32_t step = 0;
        void* p = l.f(33, 3, &step);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 64, 0u);
        std::memset(p, 0x5A, size_t(step) * 3);
        zyliFree(p);
        int64_t stepL = 0;
        void* q = l.fL(33, 3, &stepL);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(stepL, rounded(33 * px));
        EXPECT_EQ(reinterpret_cast<uintptr_t>(q) % 64, 0u);
        std::memset(q, 0x5A, size_t(stepL) * 3);
        zyliFree(q);
    }
}
