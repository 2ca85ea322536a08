// Convolution of two images: argument checks, buffer sizes and the path
// choice they reveal, and the exact values of the rounding rules.
#include "convolve_kit.h"

using namespace convtest;

namespace {

// Exact values where the path's rounding rule shows.
TEST(Conv, RoundingRules)
{
    // One-pixel kernel (16s, one channel): products truncated; a 1 x 2
    // kernel rounds to nearest even.
    const int16_t seven[2] = {7, 0}, row[3] = {1, 2, 3};
    uint8_t buf[4096];
    int16_t d[2][3] = {};
    ASSERT_EQ(zyliConv_16s_C1R(seven, 2, {1, 1}, row, 6, {3, 1}, d[0], 6, 2, kDirect, buf), StatusOk);
    EXPECT_EQ(d[0][0], 3);
    EXPECT_EQ(d[0][1], 7);
    EXPECT_EQ(d[0][2], 10);
    ASSERT_EQ(zyliConv_16s_C1R(seven, 2, {1, 2}, row, 6, {3, 1}, &d[0][0], 6, 2, kDirect, buf), StatusOk);
    EXPECT_EQ(d[0][0], 4);
    EXPECT_EQ(d[0][1], 7);
    EXPECT_EQ(d[0][2], 10);
    EXPECT_EQ(d[1][0], 0);
    // 8u three channels: an image 3 pixels wide rounds halves up, 4 wide to even.
    uint8_t img[4 * 3], one[3] = {1, 1, 1}, out[4 * 3];
    std::fill(img, img + 12, uint8_t(5));
    ASSERT_EQ(zyliConv_8u_C3R(img, 9, {3, 1}, one, 3, {1, 1}, out, 9, 2, kDirect, buf), StatusOk);
    EXPECT_EQ(out[0], 3);
    ASSERT_EQ(zyliConv_8u_C3R(img, 12, {4, 1}, one, 3, {1, 1}, out, 12, 2, kDirect, buf), StatusOk);
    EXPECT_EQ(out[0], 2);
}

TEST(Conv, ArgumentChecks)
{
    uint8_t a[64] = {}, b[64] = {}, d[256] = {}, buf[4096];
    const RoiSize s{4, 4}, k{2, 2};
    struct Case {
        const uint8_t *a, *b;
        uint8_t* d;
        RoiSize as, bs;
        int32_t step, div, alg;
        uint8_t* buf;
        StatusCode want;
    } cases[] = {
        {nullptr, b, d, s, k, 8, 1, 0, buf, StatusNullPointer},
        {a, nullptr, d, s, k, 8, 1, 0, buf, StatusNullPointer},
        {a, b, nullptr, s, k, 8, 1, 0, buf, StatusNullPointer},
        {a, b, d, {0, 4}, k, 8, 1, 0, buf, StatusBadSize},
        {a, b, d, s, {2, 0}, 8, 1, 0, buf, StatusBadSize},
        {a, b, d, s, k, 0, 1, 0, nullptr, StatusBadStep},
        {a, b, d, s, k, 8, 0, 3, nullptr, StatusNullPointer},
        {a, b, d, s, k, 8, 0, 3, buf, StatusBadDivisor},
        {a, b, d, s, k, 8, 1, 3, buf, StatusBadAlgType},
        {a, b, d, s, k, 8, 1, 0x20000, buf, StatusBadAlgType},
        {a, b, d, {5, 3}, {3, 5}, 8, 1, kValid, buf, StatusBadSize},
    };
    for (const Case& c : cases) {
        std::fill(d, d + 256, uint8_t(0xEE));
        EXPECT_EQ(zyliConv_8u_C1R(c.a, c.step, c.as, c.b, c.step, c.bs, c.d, c.step, c.div, c.alg, c.buf), c.want);
        EXPECT_EQ(d[0], 0xEE);
    }
    // A top byte and bits 8-15 are not read.
    EXPECT_EQ(zyliConv_8u_C1R(a, 8, s, b, 8, k, d, 8, 1, 0x7F00FF00 | kDirect, buf), StatusOk);

    int32_t n = 77;
    EXPECT_EQ(zyliConvGetBufferSize(s, k, 1, 1, 0, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliConvGetBufferSize({0, 1}, k, 1, 1, 0, &n), StatusBadSize);
    EXPECT_EQ(zyliConvGetBufferSize(s, k, 1, 1, 3, &n), StatusBadAlgType);
    EXPECT_EQ(zyliConvGetBufferSize(s, k, 1, 2, 0, &n), StatusBadChannelCount);
    EXPECT_EQ(n, 77);
    EXPECT_EQ(zyliConvGetBufferSize(s, k, 1, 1, 0x20000, &n), StatusBadAlgType);
    EXPECT_EQ(n, 0);
    n = 77;
    EXPECT_EQ(zyliConvGetBufferSize(s, k, 5, 1, 0, &n), StatusBadDataType);
    EXPECT_EQ(n, 0);
    n = 77;
    EXPECT_EQ(zyliConvGetBufferSize({5, 3}, {3, 5}, 1, 1, kValid, &n), StatusBadSize);
    EXPECT_EQ(n, 0);
    // Sizes that do not fit an int32 are refused, not wrapped.
    EXPECT_EQ(zyliConvGetBufferSize({30000, 30000}, {20000, 20000}, 13, 4, kFft, &n), StatusSizeOverflow);
}

int32_t fftSize(int ox, int oy, int ch)
{
    int32_t s = 0, i = 0, w = 0;
    EXPECT_EQ(zyliFFTGetSize_R_32f(ox, oy, 2, 0, &s, &i, &w), StatusOk);
    auto up = [](int64_t v) { return int32_t((v + 63) / 64 * 64); };
    return up(s) + up(i) + up(w) + up((int64_t(1) << (ox + oy)) * ch * 8) + 64;
}

// The sizes tell the path and the tile: the direct paths have sizes of
// their own, the transform paths the sum of the transform's parts and two
// tiles.
TEST(Conv, BufferSizesAndPathChoice)
{
    EXPECT_EQ(bufferSize({9, 9}, {3, 3}, 13, 1, kAuto), 64);
    EXPECT_EQ(bufferSize({10, 10}, {3, 3}, 1, 3, kAuto), 256);
    EXPECT_EQ(bufferSize({20, 20}, {5, 5}, 1, 1, kValid | kDirect), 528);
    // 32f full: a result of 2960 pixels is direct; at 2961 a kernel of 120
    // pixels stays direct and one of 121 goes through the transform.
    EXPECT_EQ(bufferSize({27, 70}, {11, 11}, 13, 1, kAuto), 64);
    EXPECT_EQ(bufferSize({36, 54}, {12, 10}, 13, 1, kAuto), 64);
    EXPECT_EQ(bufferSize({37, 53}, {11, 11}, 13, 1, kAuto), bufferSize({37, 53}, {11, 11}, 13, 1, kFft));
    EXPECT_EQ(bufferSize({37, 53}, {11, 11}, 13, 1, kAuto), fftSize(6, 6, 1));
    // The tiles: one tile over the whole result, tiles of twice the kernel
    // raised once, and no raise from order 8 on.
    EXPECT_EQ(bufferSize({100, 100}, {50, 50}, 13, 1, kFft), fftSize(8, 8, 1));
    EXPECT_EQ(bufferSize({1000, 1000}, {3, 3}, 1, 3, kFft), fftSize(4, 4, 3));
    EXPECT_EQ(bufferSize({1000, 1000}, {200, 200}, 7, 4, kFft), fftSize(9, 9, 4));
    EXPECT_EQ(bufferSize({1, 1}, {1, 1}, 13, 1, kFft), fftSize(1, 1, 1));
    EXPECT_EQ(bufferSize({300, 40}, {5, 5}, 13, 1, kValid | kFft), fftSize(5, 5, 1));
    EXPECT_EQ(bufferSize({300, 16}, {5, 5}, 13, 1, kValid | kFft), fftSize(5, 4, 1));
    // Valid, automatic: 32f kernel of 224 pixels filters, 225 with a result
    // under 144 pixels goes direct, else through the transform.
    EXPECT_EQ(bufferSize({40, 40}, {14, 16}, 13, 1, kValid), bufferSize({40, 40}, {14, 16}, 13, 1, kValid | kDirect));
    const int32_t v4 = bufferSize({20, 20}, {15, 15}, 13, 1, kValid);
    EXPECT_NE(v4, bufferSize({20, 20}, {15, 15}, 13, 1, kValid | kDirect));
    EXPECT_NE(v4, bufferSize({20, 20}, {15, 15}, 13, 1, kValid | kFft));
    EXPECT_EQ(bufferSize({27, 27}, {15, 15}, 13, 1, kValid), bufferSize({27, 27}, {15, 15}, 13, 1, kValid | kFft));
    // 8u: a valid area of 120 with a 361-pixel kernel is direct, 121 not.
    EXPECT_EQ(bufferSize({28, 30}, {19, 19}, 1, 1, kValid), 128);
    EXPECT_EQ(bufferSize({29, 29}, {19, 19}, 1, 1, kValid), bufferSize({29, 29}, {19, 19}, 1, 1, kValid | kFft));
    // The image is the wider operand for the full shape, whichever is first.
    EXPECT_EQ(bufferSize({5, 8}, {10, 2}, 1, 4, kDirect), bufferSize({10, 2}, {5, 8}, 1, 4, kDirect));
}

}  // namespace
