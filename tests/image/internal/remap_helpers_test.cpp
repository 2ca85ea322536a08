// The remap helpers no export reaches alone: the clamped tap indices, the
// constant weight tables, the exact Lanczos weights, the Catmull-Rom pixel
// conversions, and the clamped 16u bilinear rows the warps call.
#include "image/remap/remap.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace {

TEST(RemapHelpers, TapIndices)
{
    struct Case {
        double x;
        int n;
        std::array<int32_t, 4> four;
        std::array<int32_t, 6> six;
    };
    // The expected indices follow truncation toward zero, not floor, with each tap then clamped to
    // [0, n - 1]: -0.5 gives index 0 and taps -1, 0, 1, 2, stored as 0, 0, 1, 2. The pair near 3
    // fixes the precision: 2.99999995 is 3 once rounded to single precision and takes the taps of
    // 3, while 2.9999998 stays below 3 and takes those of 2.
    const Case cases[] = {
        {0.0, 10, {0, 0, 1, 2}, {0, 0, 0, 1, 2, 3}},        {8.5, 10, {7, 8, 9, 9}, {6, 7, 8, 9, 9, 9}},
        {9.0, 10, {8, 9, 9, 9}, {7, 8, 9, 9, 9, 9}},        {3.7, 6, {2, 3, 4, 5}, {1, 2, 3, 4, 5, 5}},
        {2.99999995, 10, {2, 3, 4, 5}, {1, 2, 3, 4, 5, 6}}, {2.9999998, 10, {1, 2, 3, 4}, {0, 1, 2, 3, 4, 5}},
        {-0.5, 10, {0, 0, 1, 2}, {0, 0, 0, 1, 2, 3}},       {5.5, 1, {0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        std::array<int32_t, 4> f{};
        std::array<int32_t, 6> s{};
        ownTap4Index(c.x, c.n, f.data());
        ownTap6Index(c.x, c.n, s.data());
        EXPECT_EQ(f, c.four) << c.x;
        EXPECT_EQ(s, c.six) << c.x;
    }
    // Any coordinate keeps every index in the image.
    for (double x : {std::nan(""), 1e300, -1e300, 2147483647.5, -2147483649.0, double(INT32_MIN)}) {
        std::array<int32_t, 6> s{};
        ownTap6Index(x, 7, s.data());
        ownTap4Index(x, 7, s.data());
        for (int32_t v : s)
            EXPECT_TRUE(v >= 0 && v <= 6) << x;
    }
}

TEST(RemapHelpers, WeightTables)
{
    EXPECT_EQ(LanczosTable[0], 1.0f);
    EXPECT_EQ(LanczosTable[1], 0.99981719f);
    EXPECT_EQ(LanczosTable[50], 0.60792708f);
    // Negative zero compares equal to 0.0f, so the sign bit is tested as well.
    EXPECT_TRUE(LanczosTable[100] == 0.0f && std::signbit(LanczosTable[100]));
    EXPECT_EQ(LanczosTable[150], -0.13509491f);
    EXPECT_EQ(LanczosTable[250], 0.02431709f);
    EXPECT_EQ(LanczosTable[299], 0.00001118f);
    EXPECT_EQ(LanczosTable[300], 0.0f);
    EXPECT_EQ(LanczosTable[301], 0.0f);
    for (int n = 0; n < 300; ++n) {
        // Entry n belongs to distance n / 100. At n = 0 the quotient would be 0 / 0, hence the
        // separate 1.0. For n = 150 the sines are -1 and 1 and the divisor is about 7.402, which
        // gives -0.1351.
        const double x = n / 100.0, px = M_PI * x;
        const double l3 = n ? std::sin(px) * std::sin(px / 3) / (px * px / 3) : 1.0;
        EXPECT_NEAR(LanczosTable[size_t(n)], l3, 1e-7) << n;
    }
    // The four weights of one offset sum to 16384 within one.
    for (int m = 0; m <= 1536; ++m) {
        // The second half of the weights is the first half of the mirrored offset, so m = 0 also
        // reads entry 1536.
        const int sum = LagrangeWeightTable[size_t(m)].a + LagrangeWeightTable[size_t(m)].b +
                        LagrangeWeightTable[size_t(1536 - m)].b + LagrangeWeightTable[size_t(1536 - m)].a;
        EXPECT_LE(std::abs(sum - 16384), 1) << m;
    }
}

// The normalised exact weights at a half-pixel fraction, read off an
// impulse moved over the six taps; an integer distance gives the tap alone.
TEST(RemapHelpers, LanczosExactWeights)
{
    // These are the table's values at distances 2.5, 1.5 and 0.5 divided by their sum: 2 *
    // (0.024317 - 0.135095 + 0.607927) = 0.994299, and 0.607927 / 0.994299 = 0.611413.
    const double want[6] = {0.024457, -0.135870, 0.611413, 0.611413, -0.135870, 0.024457};
    for (int k = 0; k < 6; ++k) {
        std::vector<double> img(36, 0.0);
        // The impulse lies in row 2, and the row distance -2.0 gives that row the whole vertical
        // weight, so the output is the weight of column k alone.
        img[size_t(2 * 6 + k)] = 1.0;
        double out = -1;
        ownLanczosPixel6x6_64f(img.data(), 6 * 8, 1, &out, 1, -2.5, -2.0);
        EXPECT_NEAR(out, want[k], 1e-6) << k;
        const int32_t cols[6] = {0, 1, 2, 3, 4, 5}, rows[6] = {5, 1, 1, 1, 1, 1};
        float out32 = -1;
        std::vector<float> f(img.begin(), img.end());
        ownLanczosPixel6x6Clamp_32f(f.data(), 6 * 4, 1, &out32, 1, -2.5f, -2.0f, cols, rows);
        EXPECT_NEAR(out32, want[k], 1e-6) << k;
    }
    // Overshoot saturates; NaN distances store 0 (integers) and NaN.
    std::vector<uint8_t> hi(36);
    // Columns 2 and 3 carry 0.611413 each, so the sum is about 1.2228 * 255 = 311.8, above what a
    // byte holds.
    for (int i = 0; i < 36; ++i)
        hi[size_t(i)] = (i % 6 == 2 || i % 6 == 3) ? 255 : 0;
    const int32_t cols[6] = {0, 1, 2, 3, 4, 5}, rows[6] = {5, 1, 1, 1, 1, 1};
    uint8_t o = 7;
    ownLanczosPixel6x6Clamp_8u(hi.data(), 6, 1, &o, 1, -2.5f, -2.0f, cols, rows);
    EXPECT_EQ(o, 255);
    // The output still holds 255 from the call before, so the 0 has to be written by this one.
    ownLanczosPixel6x6Clamp_8u(hi.data(), 6, 1, &o, 1, std::nanf(""), -2.0f, cols, rows);
    EXPECT_EQ(o, 0);
    // A constant -7 stays -7 in 16s at any fraction.
    std::vector<int16_t> c(36, -7);
    int16_t s = 0;
    // The weights sum to 1 only up to rounding, so the result may fall just short of -7; a
    // conversion that truncated would then give -6.
    ownLanczosPixel6x6Clamp_16s(c.data(), 12, 1, &s, 1, -2.3f, -2.7f, cols, rows);
    EXPECT_EQ(s, -7);
}

TEST(RemapHelpers, CatmullRomPixelConversions)
{
    const int32_t cols[4] = {0, 1, 2, 3}, rows[4] = {3, 1, 1, 1};
    std::vector<uint8_t> r(16);
    // At fraction 0.5 the weights are -1/16, 9/16, 9/16, -1/16, so the two right columns give 253
    // * 8/16 = 126.5. Rounding halves to even would store 126.
    for (int i = 0; i < 16; ++i)
        r[size_t(i)] = i % 4 < 2 ? 0 : 253;
    uint8_t o = 0;
    ownInterpCatmullRom4x4_8u(r.data(), 4, 1, &o, 1, 0.5f, 0.0f, cols, rows);
    EXPECT_EQ(o, 127); // 126.5, halves up
    for (int i = 0; i < 16; ++i)
        r[size_t(i)] = i % 4 == 0 ? 0 : 255;
    // Only the first column, of weight -1/16, is 0 now, so the sum is 255 * 17/16, about 270.9,
    // and has to saturate.
    ownInterpCatmullRom4x4_8u(r.data(), 4, 1, &o, 1, 0.5f, 0.0f, cols, rows);
    EXPECT_EQ(o, 255);
    // 1e-39 is subnormal in single precision and must come out as positive zero; the smallest
    // normal number, 2^-126, must survive below.
    std::vector<float> tiny(16, 1e-39f);
    float f = -1;
    ownInterpCatmullRom4x4_32f(tiny.data(), 16, 1, &f, 1, 0.3f, 0.6f, cols, rows);
    EXPECT_TRUE(f == 0.0f && !std::signbit(f));
    std::vector<float> edge(16, 0x1p-126f);
    ownInterpCatmullRom4x4_32f(edge.data(), 16, 1, &f, 1, 0.0f, 0.0f, cols, rows);
    EXPECT_EQ(f, 0x1p-126f);
    // AC4: count 3, stride 4 leaves the fourth element.
    std::vector<uint16_t> px(64, 1000);
    uint16_t d4[4] = {1, 2, 3, 4};
    ownInterpCatmullRom4x4_16u(px.data(), 32, 4, d4, 3, 0.25f, 0.75f, cols, rows);
    EXPECT_EQ(d4[0], 1000);
    EXPECT_EQ(d4[2], 1000);
    EXPECT_EQ(d4[3], 4);
    int16_t n = 5;
    std::vector<int16_t> m2(16, -2);
    ownInterpCatmullRom4x4_16s(m2.data(), 8, 1, &n, 1, 0.4f, 0.9f, cols, rows);
    EXPECT_EQ(n, -2);
}

// Every point of the run is written, the window held below the image's last
// column and row; C1 combines the run's last point vertically first.
TEST(RemapHelpers, ClampedLinearRows)
{
    const int w = 7, h = 5;
    for (int elems : {1, 3, 4}) {
        zyltest::GuardedImage<uint16_t> src(w, h, elems), dst(9, 1, elems);
        src.fillRandom();
        dst.fillRandom();
        // Nine points make one block of eight and a single last point. Some lie exactly on column
        // 6 or row 4, where the window has to step back.
        const float xs[9] = {0.0f, 6.0f, 3.25f, 5.5f, 0.75f, 6.0f, 2.0f, 1.125f, 4.625f};
        const float ys[9] = {0.0f, 4.0f, 1.5f, 3.75f, 4.0f, 0.25f, 2.0f, 3.5f, 0.875f};
        const auto before = dst.snapshot();
        auto fn = elems == 1 ? ownRemapLinearClampRow_16u_C1 : elems == 3 ? ownRemapLinearClampRow_16u_C3
                                                                          : ownRemapLinearClampRow_16u_C4;
        fn(src.ptr(), src.step(), dst.ptr(), xs, ys, 9, w - 1, h - 1);
        dst.expectOnlyRegion(before, 0, "clamped row");
        for (int i = 0; i < 9; ++i) {
            int ix = int(xs[i]), iy = int(ys[i]);
            // A point on the last column keeps a window inside the image: x = 6 gives ix = 5 and
            // dx = 1, so column 6 gets the full weight and column 7 is not read.
            ix = ix == w - 1 ? ix - 1 : ix;
            iy = iy == h - 1 ? iy - 1 : iy;
            const float dx = xs[i] - float(ix), dy = ys[i] - float(iy);
            for (int c = 0; c < elems; ++c) {
                const float p00 = src.at(ix, iy, c), p01 = src.at(ix + 1, iy, c), p10 = src.at(ix, iy + 1, c),
                            p11 = src.at(ix + 1, iy + 1, c);
                // The comparison is exact, so each form keeps its own order of operations;
                // rewriting one into an algebraically equal form can change the last bit and with
                // it a rounded pixel.
                float v;
                if (elems > 1)
                    v = (p00 + (p01 - p00) * dx) + ((p10 + (p11 - p10) * dx) - (p00 + (p01 - p00) * dx)) * dy;
                else if (i < 8)
                    v = (p00 * (1 - dx) + p01 * dx) * (1 - dy) + (p10 * (1 - dx) + p11 * dx) * dy;
                else
                    v = (p00 * (1 - dy) + p10 * dy) * (1 - dx) + (p01 * (1 - dy) + p11 * dy) * dx;
                EXPECT_EQ(dst.at(i, 0, c), uint16_t(std::nearbyint(v))) << elems << " point " << i;
            }
        }
    }
}

} // namespace
