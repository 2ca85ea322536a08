// Colour gradients to gray: the three norms of each element type on the
// values where their fixed-point and rounding rules show, and the checks.
#include "zylvision.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

TEST(GradientColorToGray, Norms)
{
    // want is indexed by norm: 0 takes the largest channel, 1 the mean by a fixed-point third, 2
    // the root of the mean square. For {1, 0, 0} the mean is (1 * 1365 + 2048) >> 12 = 0, while
    // the root, 0.577, rounds up to 1.
    struct C8 {
        uint8_t c[3];
        uint8_t want[3];
    } c8[] = {{{10, 20, 30}, {30, 20, 22}}, {{255, 255, 255}, {255, 255, 255}}, {{1, 0, 0}, {1, 0, 1}},
              {{1, 1, 0}, {1, 1, 1}},      {{0, 0, 0}, {0, 0, 0}}};
    for (const C8& k : c8)
        for (int norm = 0; norm < 3; ++norm) {
            // 0x5A is none of the expected values, so a call that reports success without writing
            // still fails.
            uint8_t d = 0x5A;
            ASSERT_EQ(zyliGradientColorToGray_8u_C3C1R(k.c, 3, &d, 1, {1, 1}, norm), StatusOk);
            EXPECT_EQ(d, k.want[norm]) << int(k.c[0]) << " norm " << norm;
        }
    // The 16-bit mean uses a finer third than the 8-bit one, yet still falls short: full scale
    // gives 65531, where 1365 / 4096 would give 65519.
    struct C16 {
        uint16_t c[3];
        uint16_t want[3];
    } c16[] = {{{65535, 65535, 65535}, {65535, 65531, 65535}}, {{40000, 40000, 40000}, {40000, 39998, 40000}},
               {{3, 4, 0}, {4, 2, 3}}};
    for (const C16& k : c16)
        for (int norm = 0; norm < 3; ++norm) {
            uint16_t d = 0x5A;
            ASSERT_EQ(zyliGradientColorToGray_16u_C3C1R(k.c, 6, &d, 2, {1, 1}, norm), StatusOk);
            EXPECT_EQ(d, k.want[norm]) << k.c[0] << " norm " << norm;
        }
    const float f[3] = {-3, 4, 0};
    // In float, norm 1 is the plain sum of magnitudes, 3 + 4 = 7, with no division by three; norm
    // 2 is still sqrt(25 / 3).
    const float want[3] = {4.0f, 7.0f, 2.8867514f};
    for (int norm = 0; norm < 3; ++norm) {
        float d = 0;
        ASSERT_EQ(zyliGradientColorToGray_32f_C3C1R(f, 12, &d, 4, {1, 1}, norm), StatusOk);
        EXPECT_EQ(d, want[norm]) << norm;
    }
}

// A wide region with padded steps: every pixel of every row, the second
// chunk of a 257-pixel row included, by the pixel rule; nothing beyond the
// row written.
TEST(GradientColorToGray, Rows)
{
    // Steps are in bytes and differ from the packed row sizes, so advancing by the width instead
    // of the step lands on wrong pixels.
    const int w = 257, h = 3, ss = 3 * w + 5, ds = w + 3;
    std::vector<uint8_t> src(size_t(ss) * h);
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = uint8_t(i * 37 + i / 7);
    for (int norm = 0; norm < 3; ++norm) {
        std::vector<uint8_t> dst(size_t(ds) * h, 0xEE);
        ASSERT_EQ(zyliGradientColorToGray_8u_C3C1R(src.data(), ss, dst.data(), ds, {w, h}, norm), StatusOk);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const uint8_t* p = &src[size_t(y) * ss + 3 * x];
                const int s = p[0] + p[1] + p[2], q = p[0] * p[0] + p[1] * p[1] + p[2] * p[2];
                // q is at most 3 * 255 * 255 = 195075, which a float holds exactly, so only the
                // product and the root round before nearbyint.
                const int want = norm == 0 ? std::max({p[0], p[1], p[2]})
                                 : norm == 1 ? (s * 1365 + 2048) >> 12
                                             : int(std::nearbyint(std::sqrt(float(q) * 0.33333334f)));
                ASSERT_EQ(dst[size_t(y) * ds + x], want) << x << "," << y << " norm " << norm;
            }
            for (int x = w; x < ds; ++x)
                EXPECT_EQ(dst[size_t(y) * ds + x], 0xEE);
        }
    }
}

TEST(GradientColorToGray, Checks)
{
    uint16_t s[12] = {}, d[4] = {7, 7, 7, 7};
    EXPECT_EQ(zyliGradientColorToGray_16u_C3C1R(s, 12, d, 4, {2, 2}, 0), StatusOk);
    // 13 bytes is no whole number of 16-bit elements; 10 is, but is shorter than the 12 bytes two
    // pixels need.
    EXPECT_EQ(zyliGradientColorToGray_16u_C3C1R(s, 13, d, 4, {2, 2}, 0), StatusStepNotMultiple);
    EXPECT_EQ(zyliGradientColorToGray_16u_C3C1R(s, 10, d, 4, {2, 2}, 0), StatusBadStep);
    EXPECT_EQ(zyliGradientColorToGray_16u_C3C1R(s, 12, d, 4, {2, 2}, 3), StatusBadArgument);
    EXPECT_EQ(zyliGradientColorToGray_16u_C3C1R(s, 12, d, 4, {2, 2}, -1), StatusBadArgument);
    // This call and the next also pass the bad norm 3: the null pointer and the empty size must be
    // reported ahead of it.
    EXPECT_EQ(zyliGradientColorToGray_16u_C3C1R(s, 12, nullptr, 4, {2, 2}, 3), StatusNullPointer);
    EXPECT_EQ(zyliGradientColorToGray_16u_C3C1R(s, 12, d, 4, {0, 2}, 3), StatusBadSize);
    uint8_t s8[8] = {}, d8[2] = {};
    EXPECT_EQ(zyliGradientColorToGray_8u_C3C1R(s8, 7, d8, 2, {2, 1}, 0), StatusOk);
    float f[6] = {}, fd[2] = {};
    EXPECT_EQ(zyliGradientColorToGray_32f_C3C1R(f, 24, fd, 10, {2, 1}, 0), StatusStepNotMultiple);
    // The first, valid call turned the 7 into 0; setting it back shows that a rejected call leaves
    // the destination alone.
    EXPECT_EQ(d[0], 0);
    d[0] = 7;
    EXPECT_EQ(zyliGradientColorToGray_16u_C3C1R(s, 12, d, 4, {2, 2}, 5), StatusBadArgument);
    EXPECT_EQ(d[0], 7);
}

} // namespace
