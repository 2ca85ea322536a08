// Inpainting helpers: hole bounds, fill keys and their order, and the
// gradient-pair kernels' edge rules.
#include "vision/inpaint/inpaint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

namespace {

TEST(InpaintBounds, CountAndRectangle)
{
    std::vector<uint8_t> m(size_t(10 * 9), 0);
    int32_t n = -1, r[4];
    ownInpaintMaskBounds_8u_C1R(m.data(), 10, {10, 9}, &n, r);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(std::vector<int32_t>(r, r + 4), (std::vector<int32_t>{-1, -1, 0, 0}));
    m[size_t(7 * 10 + 5)] = 3;
    ownInpaintMaskBounds_8u_C1R(m.data(), 10, {10, 9}, &n, r);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(std::vector<int32_t>(r, r + 4), (std::vector<int32_t>{5, 7, 1, 1}));
    m[2] = 1;
    ownInpaintMaskBounds_8u_C1R(m.data(), 10, {10, 9}, &n, r);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(std::vector<int32_t>(r, r + 4), (std::vector<int32_t>{2, 0, 4, 8}));
}

TEST(InpaintKeys, OrderTiesAndLimit)
{
    const int W = 4;
    // Row 0: 2, 0, -1, NaN; row 1: 1, 2, inf, 1.
    const float d[8] = {2.0f, 0.0f, -1.0f, NAN, 1.0f, 2.0f, INFINITY, 1.0f};
    std::vector<uint64_t> keys(8, 0);
    const int32_t n = ownInpaintFillKeys_32f_C1R(d, 4 * W, {W, 2}, keys.data(), 8);
    ASSERT_EQ(n, 5);
    std::sort(keys.begin(), keys.begin() + n);
    const uint32_t order[5] = {4, 7, 0, 5, 6};  // by distance, ties by index
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(uint32_t(keys[size_t(i)] & 0xFFFFFFF), order[i]) << i;
    // The upper bits are the distance's.
    EXPECT_EQ(std::bit_cast<double>(keys[0] & ~uint64_t(0xFFFFFFF)), 1.0);
    EXPECT_EQ(ownInpaintFillKeys_32f_C1R(d, 4 * W, {W, 2}, keys.data(), 2), 2);
}

TEST(InpaintGrad, EdgeRules)
{
    // One pixel wide: every horizontal component is 0.
    const uint8_t col[3] = {10, 50, 30};
    const uint8_t band[3] = {1, 1, 1};
    int16_t g[6];
    std::fill(g, g + 6, int16_t(99));
    ownInpaintGrad_8u<true, 1>(col, 1, g, 4, band, 1, {1, 3});
    EXPECT_EQ(g[0], 0);
    EXPECT_EQ(g[1], 80);   // 2 |50 - 10|
    EXPECT_EQ(g[3], 60);   // |30 - 50| + |50 - 10|
    EXPECT_EQ(g[5], 40);   // 2 |30 - 50|
    ownInpaintGrad_8u<false, 1>(col, 1, g, 4, band, 1, {1, 3});
    EXPECT_EQ(g[1], 40);   // one-sided, not doubled
    EXPECT_EQ(g[3], 40);   // 2 (30 - 10)
    // A ring pixel between two hole pixels gets a horizontal 0; one whose
    // neighbours are known keeps the first pass's value.
    const uint8_t row[3] = {10, 50, 30};
    const uint8_t hole[3] = {255, 0, 255}, ringBand[3] = {0, 1, 0}, noHole[3] = {0, 0, 0};
    int16_t h[6] = {0, 0, 77, 77, 0, 0};
    ownInpaintGradKnown_8u<true, 1>(row, 3, h, 12, ringBand, 3, hole, 3, {3, 1});
    EXPECT_EQ(h[2], 0);
    EXPECT_EQ(h[3], 77);  // one row: both vertical neighbours outside, known
    int16_t k[6] = {0, 0, 77, 77, 0, 0};
    ownInpaintGradKnown_8u<false, 1>(row, 3, k, 12, ringBand, 3, noHole, 3, {3, 1});
    EXPECT_EQ(k[2], 77);
    // Distance differences of 1 give 4096 inside and at the edges.
    const float dist[4] = {0.0f, 1.0f, 2.0f, 3.0f};
    const uint8_t all[4] = {1, 1, 1, 1};
    int16_t t[8];
    ownInpaintDistGrad_32f16s_C1R(dist, 16, t, 16, all, 4, {4, 1}, -12);
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(t[2 * x], 4096) << x;
        EXPECT_EQ(t[2 * x + 1], 0) << x;
    }
}

TEST(InpaintGrad, UpdateAfterFill)
{
    // Column of 3 with the middle just filled; above it a known pixel whose
    // own upper neighbour is known: its vertical pair spans both.
    const int W = 1, H = 4;
    const uint8_t img[4] = {10, 40, 100, 0};
    uint8_t flags[4] = {0, 0, 0, 255};
    int16_t g[8] = {};
    ownInpaintGradUpdate_8u<true, 1>(img, 1, g, 4, flags, 1, {W, H}, 2, 0);
    EXPECT_EQ(g[2 * 2 + 1], 120);          // own: only the upper known, 2 |100 - 40|
    EXPECT_EQ(g[2 * 1 + 1], 60 + 30);      // upper: |100 - 40| + |40 - 10|
    EXPECT_EQ(g[2 * 3 + 1], 0);            // lower unfilled: unchanged
    int16_t s[8] = {};
    ownInpaintGradUpdate_8u<false, 1>(img, 1, s, 4, flags, 1, {W, H}, 2, 0);
    EXPECT_EQ(s[2 * 2 + 1], 60);
    EXPECT_EQ(s[2 * 1 + 1], 2 * (100 - 10));
}

}  // namespace
