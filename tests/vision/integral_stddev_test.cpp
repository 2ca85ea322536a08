// Rectangle standard deviations from integral tables: upright forms against
// the deviation of the pixels themselves, tilted forms against the corner
// sums of the tilted tables, the clamp of a negative variance, the scale
// factor of the integer form, and the argument checks.
#include "vision/vision_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace zyltest;

namespace {

// Passing 1 as extra builds the upright tables and any other value takes the tilted branch, whose
// tables need 2 more rows and columns than the source. The added values are all zero, so s32 and
// sf hold the same sums and q32 and q64 the same squares, which is what lets runForms pair s32
// with either squared table. The largest source, 30 x 24, sums to at most 183600, below 2^24, so
// sf is exact too.
struct Tables {
    GuardedImage<int32_t> s32, q32;
    GuardedImage<float> sf;
    GuardedImage<double> q64;
    Tables(const GuardedImage<uint8_t>& src, int extra)
        : s32(src.width() + extra, src.height() + extra, 1), q32(src.width() + extra, src.height() + extra, 1),
          sf(src.width() + extra, src.height() + extra, 1), q64(src.width() + extra, src.height() + extra, 1)
    {
        // EXPECT is needed in a constructor, since the ASSERT macros return from the function and
        // compile only where that is allowed. A failed fill is therefore recorded and the test
        // goes on.
        if (extra == 1) {
            EXPECT_EQ(zyliSqrIntegral_8u32s_C1R(src.ptr(), src.step(), s32.ptr(), s32.step(), q32.ptr(), q32.step(),
                                                src.roi(), 0, 0),
                      StatusOk);
            EXPECT_EQ(zyliSqrIntegral_8u32f64f_C1R(src.ptr(), src.step(), sf.ptr(), sf.step(), q64.ptr(),
                                                   q64.step(), src.roi(), 0.0f, 0.0),
                      StatusOk);
        } else {
            EXPECT_EQ(zyliTiltedSqrIntegral_8u32s_C1R(src.ptr(), src.step(), s32.ptr(), s32.step(), q32.ptr(),
                                                      q32.step(), src.roi(), 0, 0),
                      StatusOk);
            EXPECT_EQ(zyliTiltedSqrIntegral_8u32f64f_C1R(src.ptr(), src.step(), sf.ptr(), sf.step(), q64.ptr(),
                                                         q64.step(), src.roi(), 0.0f, 0.0),
                      StatusOk);
        }
    }
};

// Runs the three forms of one orientation at table offset (r0, c0) and
// checks each output pixel against want(i, j).
template <class Want>
void runForms(Tables& t, bool tilted, int r0, int c0, RoiSize roi, ImageRect rect, Want want, const std::string& what)
{
    GuardedImage<float> d1(roi.width, roi.height, 1), d2(roi.width, roi.height, 1);
    GuardedImage<int32_t> d3(roi.width, roi.height, 1);
    // at() takes the column first. The kernels get a pointer into the table but the step of the
    // whole table, so offsets to the left of c0 still reach valid entries of the same row.
    const float* sf = &t.sf.at(c0, r0);
    const int32_t* s32 = &t.s32.at(c0, r0);
    const int32_t* q32 = &t.q32.at(c0, r0);
    const double* q64 = &t.q64.at(c0, r0);
    auto f1 = tilted ? zyliTiltedRectStdDev_32f_C1R : zyliRectStdDev_32f_C1R;
    auto f2 = tilted ? zyliTiltedRectStdDev_32s32f_C1R : zyliRectStdDev_32s32f_C1R;
    auto f3 = tilted ? zyliTiltedRectStdDev_32s_C1RSfs : zyliRectStdDev_32s_C1RSfs;
    // A failed ASSERT returns from runForms only, so the caller still goes on to its next
    // rectangle.
    ASSERT_EQ(f1(sf, t.sf.step(), q64, t.q64.step(), d1.ptr(), d1.step(), roi, rect), StatusOk);
    ASSERT_EQ(f2(s32, t.s32.step(), q64, t.q64.step(), d2.ptr(), d2.step(), roi, rect), StatusOk);
    ASSERT_EQ(f3(s32, t.s32.step(), q32, t.q32.step(), d3.ptr(), d3.step(), roi, rect, 0), StatusOk);
    int bad = 0;
    for (int i = 0; i < roi.height; ++i)
        for (int j = 0; j < roi.width && bad < 5; ++j) {
            const double w = want(i, j);
            // The tolerance is relative for large deviations and absolute near zero: 1e-4 at w =
            // 0, about 0.005 at w = 50.
            const double tol = 1e-4 * (1.0 + w);
            // The integer form may differ by one from the rounded reference: for w = 7.4 it may
            // give 6, 7 or 8.
            if (std::fabs(d1.at(j, i) - w) > tol || std::fabs(d2.at(j, i) - w) > tol ||
                std::abs(d3.at(j, i) - int32_t(std::floor(w + 0.5))) > 1) {
                ADD_FAILURE() << what << " at (" << i << ", " << j << "): " << d1.at(j, i) << ", " << d2.at(j, i)
                              << ", " << d3.at(j, i) << " want " << w;
                ++bad;
            }
        }
    d1.expectGuards(what);
    d2.expectGuards(what);
    d3.expectGuards(what);
}

TEST(RectStdDev, UprightIsTheDeviationOfThePixels)
{
    GuardedImage<uint8_t> src(23, 17, 1);
    src.fillRandom();
    Tables t(src, 1);
    for (ImageRect r : {ImageRect{0, 0, 1, 1}, ImageRect{2, 1, 5, 4}, ImageRect{0, 3, 11, 2}, ImageRect{1, 0, 3, 16}}) {
        // This is the number of places where the offset rectangle still fits. For {2, 1, 5, 4} it
        // is 17 x 13, and the last column read is 16 + 2 + 4 = 22, the last of the source.
        const RoiSize roi{23 - r.x - r.width + 1, 17 - r.y - r.height + 1};
        auto want = [&](int i, int j) {
            double s = 0, q = 0;
            for (int y = 0; y < r.height; ++y)
                for (int x = 0; x < r.width; ++x) {
                    const double p = src.at(j + r.x + x, i + r.y + y);
                    s += p;
                    q += p * p;
                }
            const double n = double(r.width) * r.height, m = s / n;
            // The clamp keeps rounding in q / n - m * m from putting a tiny negative number under
            // the root.
            return std::sqrt(std::max(0.0, q / n - m * m));
        };
        runForms(t, false, 0, 0, roi, r, want, "rect " + std::to_string(r.width) + "x" + std::to_string(r.height));
    }
}

TEST(RectStdDev, TiltedMatchesItsCornerSums)
{
    const int W = 30, H = 24;
    GuardedImage<uint8_t> src(W, H, 1);
    src.fillRandom();
    Tables t(src, 2);
    for (ImageRect r : {ImageRect{0, 0, 1, 1}, ImageRect{1, 2, 3, 2}, ImageRect{0, 1, 4, 5}}) {
        // The region starts far enough right that the left corner's columns exist.
        const int c0 = r.y + r.height + 1, r0 = 0;
        // The height puts the last bottom corner on the last table row, H + 1, and the width keeps
        // the last right corner at column W + 1 - r.y. For {1, 2, 3, 2}, c0 is 5 and the region is
        // 23 x 18.
        const RoiSize roi{W + 2 - c0 - (r.x + r.width), H + 2 - (r.x + r.y + r.width + r.height)};
        auto want = [&](int i, int j) {
            auto corner = [&](const auto& img, int dr, int dc) { return double(img.at(c0 + j + dc, r0 + i + dr)); };
            const int R = r.x + r.y, C = r.x - r.y;
            // The sum is top minus left minus right plus bottom. For {1, 2, 3, 2} these corners
            // sit at (row, column) offsets (3, -1), (5, -3), (6, 2) and (8, 0).
            auto sum = [&](const auto& img) {
                return corner(img, R, C) - corner(img, R + r.height, C - r.height) -
                       corner(img, R + r.width, C + r.width) + corner(img, R + r.width + r.height, C + r.width - r.height);
            };
            // A tilted rectangle covers two pixels for each unit of width times height, so 3 x 2
            // holds 12.
            const double n = 2.0 * r.width * r.height, m = sum(t.s32) / n;
            return std::sqrt(std::max(0.0, sum(t.q64) / n - m * m));
        };
        runForms(t, true, r0, c0, roi, r, want, "tilted " + std::to_string(r.width) + "x" + std::to_string(r.height));
    }
}

TEST(RectStdDev, ConstantSourceGivesZeroAndScaleFactorsRound)
{
    GuardedImage<uint8_t> flat(9, 9, 1);
    flat.fill([](int, int, int) { return uint8_t(201); });
    Tables t(flat, 1);
    runForms(t, false, 0, 0, {5, 5}, {1, 1, 3, 3}, [](int, int) { return 0.0; }, "flat");

    // Columns alternate 0 and 3: a 2 x 1 rectangle has deviation 1.5.
    GuardedImage<uint8_t> bars(4, 1, 1);
    bars.fill([](int x, int, int) { return uint8_t(x % 2 ? 3 : 0); });
    Tables b(bars, 1);
    // The deviation is scaled by 2^-f before rounding: 1.5 gives 2, 0.75 gives 1, and the negative
    // factors give exactly 3 and 12.
    const struct {
        int32_t f, want;
    } scales[] = {{0, 2}, {1, 1}, {-1, 3}, {-3, 12}};
    for (auto c : scales) {
        int32_t out[3];
        ASSERT_EQ(zyliRectStdDev_32s_C1RSfs(b.s32.ptr(), b.s32.step(), b.q32.ptr(), b.q32.step(), out, 12, {3, 1},
                                            {0, 0, 2, 1}, c.f),
                  StatusOk);
        EXPECT_EQ(out[0], c.want) << "scale " << c.f;
        EXPECT_EQ(out[2], c.want) << "scale " << c.f;
    }
}

TEST(RectStdDev, ArgumentChecks)
{
    // The tables are all zero, since only the returned status matters here.
    float s[256] = {}, d[64];
    double q[256] = {};
    const RoiSize roi{4, 2};
    const ImageRect r{1, 0, 2, 1};  // R = 4 + 1 + 2 = 7
    // The least steps are 7 floats = 28 bytes, 7 doubles = 56 and 4 output floats = 16. Steps of
    // 27, 55 and 15 are both short and not whole, so these cases also fix that the length is
    // tested first. The huge rectangle must not pass by wrapping: x + width is 0xFFFFFFE0, which
    // is -32 as a signed 32-bit value.
    struct Case {
        const char* what;
        int32_t sStep, qStep, dStep;
        RoiSize roi;
        ImageRect rect;
        StatusCode want;
    } cases[] = {
        {"zero width", 28, 56, 16, {0, 2}, r, StatusBadSize},
        {"short sum step", 27, 56, 16, roi, r, StatusBadStep},
        {"short squared step", 28, 55, 16, roi, r, StatusBadStep},
        {"short destination step", 28, 56, 15, roi, r, StatusBadStep},
        {"sum step not whole", 30, 56, 16, roi, r, StatusStepNotMultiple},
        {"squared step not whole", 28, 60, 16, roi, r, StatusStepNotMultiple},
        {"negative x", 64, 128, 16, roi, {-1, 0, 2, 1}, StatusBadSize},
        {"zero height", 64, 128, 16, roi, {1, 0, 2, 0}, StatusBadSize},
        {"huge rectangle", 64, 128, 16, roi, {0x7FFFFFF0, 0, 0x7FFFFFF0, 1}, StatusBadStep},
        {"exact steps", 28, 56, 16, roi, r, StatusOk},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zyliRectStdDev_32f_C1R(s, c.sStep, q, c.qStep, d, c.dStep, c.roi, c.rect), c.want) << c.what;
    EXPECT_EQ(zyliRectStdDev_32f_C1R(s, 28, nullptr, 56, d, 16, roi, r), StatusNullPointer);
    // Tilted: R = 4 + 1 + 0 + 2 + 1 - 1 = 7.
    EXPECT_EQ(zyliTiltedRectStdDev_32f_C1R(s + 8, 28, q + 8, 56, d, 16, roi, r), StatusOk);
    // 24 is a whole number of floats but one short of the seven needed.
    EXPECT_EQ(zyliTiltedRectStdDev_32f_C1R(s + 8, 24, q + 8, 56, d, 16, roi, r), StatusBadStep);
    int32_t si[64] = {}, qi[64] = {}, di[16];
    // Here the squared table is 32-bit as well, so its least step is 28, not 56.
    EXPECT_EQ(zyliRectStdDev_32s_C1RSfs(si, 28, qi, 27, di, 16, roi, r, 0), StatusBadStep);
    EXPECT_EQ(zyliRectStdDev_32s_C1RSfs(si, 28, qi, 30, di, 16, roi, r, 0), StatusStepNotMultiple);
}

}  // namespace
