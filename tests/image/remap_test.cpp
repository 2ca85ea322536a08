// Remap: argument checks and their order, worked values that pin the pixel
// rules (and so the reference the sweeps compare with), and a cross-check
// with OpenCV on smooth images.
#include "image/remap_kit.h"

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/imgproc.hpp>
#endif

#include <cmath>

namespace {

using remaptest::Map;
using remaptest::MapImage;

// Cases with two bad arguments fix the order of the checks: null pointers, then sizes, then the
// interpolation kind, then steps, and last a region outside the source. The others have one bad
// argument each.
TEST(Remap, ArgumentChecksInOrder)
{
    zyltest::GuardedImage<uint8_t> src(8, 8, 1), dst(4, 3, 1);
    src.fillRandom();
    dst.fillRandom();
    MapImage<float> mx(4, 3), my(4, 3);
    const RoiSize ss{8, 8}, ds{4, 3};
    const RoiRect roi{0, 0, 8, 8};
    struct Case {
        const char* what;
        bool nullSrc, nullDst, nullX, nullY;
        RoiSize src, dst;
        RoiRect roi;
        int interp, srcStep, dstStep, xStep, yStep;
        StatusCode want;
    };
    // Valid steps under short names, so that a bad step stands out in the table.
    const int s = src.step(), d = dst.step(), x = mx.step(), y = my.step();
    const Case cases[] = {
        {"null source", true, false, false, false, ss, ds, roi, 2, s, d, x, y, StatusNullPointer},
        {"null destination", false, true, false, false, ss, ds, roi, 2, s, d, x, y, StatusNullPointer},
        {"null x map", false, false, true, false, ss, ds, roi, 2, s, d, x, y, StatusNullPointer},
        {"null y map and zero step", false, false, false, true, ss, ds, roi, 2, 0, d, x, y, StatusNullPointer},
        {"source width 0", false, false, false, false, {0, 8}, ds, roi, 2, s, d, x, y, StatusBadSize},
        {"source height 0", false, false, false, false, {8, 0}, ds, roi, 2, s, d, x, y, StatusBadSize},
        {"region x < 0", false, false, false, false, ss, ds, {-1, 0, 8, 8}, 2, s, d, x, y, StatusBadSize},
        {"region y < 0", false, false, false, false, ss, ds, {0, -1, 8, 8}, 2, s, d, x, y, StatusBadSize},
        {"region width 0", false, false, false, false, ss, ds, {0, 0, 0, 8}, 2, s, d, x, y, StatusBadSize},
        {"region height 0", false, false, false, false, ss, ds, {0, 0, 8, 0}, 2, s, d, x, y, StatusBadSize},
        {"destination width 0", false, false, false, false, ss, {0, 3}, roi, 2, s, d, x, y, StatusBadSize},
        {"destination height 0", false, false, false, false, ss, {4, 0}, roi, 2, s, d, x, y, StatusBadSize},
        {"bad size before bad kind", false, false, false, false, ss, {4, 0}, roi, 3, s, d, x, y, StatusBadSize},
        {"flag alone", false, false, false, false, ss, ds, roi, int(0x80000000u), s, d, x, y, StatusBadInterpolation},
        {"kind 3", false, false, false, false, ss, ds, roi, 3, s, d, x, y, StatusBadInterpolation},
        {"kind 5", false, false, false, false, ss, ds, roi, 5, s, d, x, y, StatusBadInterpolation},
        {"kind 7", false, false, false, false, ss, ds, roi, 7, s, d, x, y, StatusBadInterpolation},
        {"kind 8", false, false, false, false, ss, ds, roi, 8, s, d, x, y, StatusBadInterpolation},
        {"kind 17", false, false, false, false, ss, ds, roi, 17, s, d, x, y, StatusBadInterpolation},
        {"kind 0 and zero step", false, false, false, false, ss, ds, roi, 0, 0, d, x, y, StatusBadInterpolation},
        {"source step 0", false, false, false, false, ss, ds, roi, 2, 0, d, x, y, StatusBadStep},
        {"destination step -1", false, false, false, false, ss, ds, roi, 2, s, -1, x, y, StatusBadStep},
        {"x map step 0", false, false, false, false, ss, ds, roi, 2, s, d, 0, y, StatusBadStep},
        {"y map step 0 and region outside", false, false, false, false, ss, ds, {8, 0, 1, 1}, 2, s, d, x, 0,
         StatusBadStep},
        {"region x at width", false, false, false, false, ss, ds, {8, 0, 1, 1}, 2, s, d, x, y,
         StatusWarnRoiOutsideSource},
        {"region y at height", false, false, false, false, ss, ds, {0, 8, 1, 1}, 2, s, d, x, y,
         StatusWarnRoiOutsideSource},
    };
    // A rejected call must also leave the destination as it was, hence the snapshot before each
    // one.
    for (const Case& c : cases) {
        const auto before = dst.snapshot();
        const StatusCode st = zyliRemap_8u_C1R(c.nullSrc ? nullptr : src.ptr(), c.src, c.srcStep, c.roi,
                                               c.nullX ? nullptr : mx.ptr(), c.xStep, c.nullY ? nullptr : my.ptr(),
                                               c.yStep, c.nullDst ? nullptr : dst.ptr(), c.dstStep, c.dst, c.interp);
        EXPECT_EQ(st, c.want) << c.what;
        dst.expectOnlyRegion(before, 1u, c.what);
    }
    // The flag is accepted together with a valid kind, as in the last two values, though the table
    // above rejects it alone.
    for (int ok : {1, 2, 4, 6, 16, int(0x80000001u), int(0x80000010u)})
        EXPECT_EQ(zyliRemap_8u_C1R(src.ptr(), ss, src.step(), roi, mx.ptr(), mx.step(), my.ptr(), my.step(),
                                   dst.ptr(), dst.step(), ds, ok),
                  StatusOk)
            << ok;
    // The 64f forms check alike and read double maps.
    zyltest::GuardedImage<double> s64(8, 8, 4), d64(4, 3, 4);
    // One map serves for both axes, since these calls are about the status and not the pixels.
    MapImage<double> m64(4, 3);
    EXPECT_EQ(zyliRemap_64f_AC4R(s64.ptr(), ss, s64.step(), roi, m64.ptr(), m64.step(), nullptr, m64.step(),
                                 d64.ptr(), d64.step(), ds, 2),
              StatusNullPointer);
    EXPECT_EQ(zyliRemap_64f_AC4R(s64.ptr(), ss, s64.step(), roi, m64.ptr(), m64.step(), m64.ptr(), m64.step(),
                                 d64.ptr(), d64.step(), ds, 9),
              StatusBadInterpolation);
}

// One destination pixel from a point on a small image of identical rows
// (or columns).
template <class T>
T onePixel(int layout, int interp, int w, int h, const std::vector<T>& pixels, Map<T> x, Map<T> y, T before,
           RoiRect roi = {0, 0, 1 << 20, 1 << 20})
{
    // The layout index picks both the function and the element stride of the two images.
    const auto li = remaptest::kLayouts[layout];
    zyltest::GuardedImage<T> src(w, h, li.stride), dst(1, 1, li.stride);
    // The element index is ignored, so all channels of a pixel hold the same value and checking
    // the first one is enough.
    src.fill([&](int px, int py, int) { return pixels[size_t(py) * w + px]; });
    dst.fill([&](int, int, int) { return before; });
    // Each map is a single variable, and its own size serves as the row step. The default region
    // is far larger than the sources, so the whole image counts as inside unless a test passes its
    // own.
    Map<T> mx = x, my = y;
    EXPECT_EQ(remaptest::remapFn<T>(layout)(src.ptr(), RoiSize{w, h}, src.step(), roi, &mx, int(sizeof mx), &my,
                                            int(sizeof my), dst.ptr(), dst.step(), RoiSize{1, 1}, interp),
              StatusOk);
    return dst.at(0, 0, 0);
}

// Builds h copies of one row, so the result depends on x alone. The list must hold exactly w
// values: w is not checked, and onePixel indexes by it.
template <class T>
std::vector<T> rows(int w, int h, std::initializer_list<double> row)
{
    std::vector<T> v;
    for (int y = 0; y < h; ++y)
        for (double e : row)
            v.push_back(T(e));
    (void)w;
    return v;
}

// The top bit, combined with a kind by OR, turns on the band blend. It goes through unsigned
// because the value does not fit a positive int.
constexpr int kBlend = int(0x80000000u);

TEST(Remap, WorkedValues)
{
    // Lagrange cubic off centre at both edges: fixed point (plain) and
    // float (blend set) agree here.
    for (int set : {0, kBlend}) {
        const auto r = rows<uint8_t>(4, 4, {10, 20, 40, 80});
        // The weights at 0.5 are 0.3125, 0.9375, -0.3125 and 0.0625: 3.125 + 18.75 - 12.5 + 5 =
        // 14.375.
        EXPECT_EQ(onePixel<uint8_t>(0, 4 | set, 4, 4, r, 0.5f, 1.0f, 0), 14);
        // The middle weights are -0.0625, 0.5625, 0.5625, -0.0625, which give 28.125.
        EXPECT_EQ(onePixel<uint8_t>(0, 4 | set, 4, 4, r, 1.5f, 1.0f, 0), 28);
        // The mirrored weights of 0.5 apply here: 0.625 - 6.25 + 37.5 + 25 = 56.875, rounded to
        // 57.
        EXPECT_EQ(onePixel<uint8_t>(0, 4 | set, 4, 4, r, 2.5f, 1.0f, 0), 57);
        EXPECT_EQ(onePixel<uint8_t>(0, 4 | set, 4, 4, r, 3.0f, 1.0f, 0), 80);
        std::vector<uint8_t> t(16);
        // Transposes the image so that the values vary with y. The same fraction must then give
        // the same 14 through the vertical pass.
        for (int i = 0; i < 16; ++i)
            t[size_t(i)] = r[size_t((i % 4) * 4 + i / 4)];
        EXPECT_EQ(onePixel<uint8_t>(0, 4 | set, 4, 4, t, 1.0f, 0.5f, 0), 14);
    }
    // Ties to even and saturation of the float cubic.
    EXPECT_EQ(onePixel<uint8_t>(0, 4 | kBlend, 4, 4, rows<uint8_t>(4, 4, {0, 0, 253, 253}), 1.5f, 1.0f, 0), 126);
    // The two right-hand weights add up to 0.5, so this is 127.5 and goes up to the even 128,
    // whereas the 126.5 before it goes down.
    EXPECT_EQ(onePixel<uint8_t>(0, 4 | kBlend, 4, 4, rows<uint8_t>(4, 4, {0, 0, 255, 255}), 1.5f, 1.0f, 0), 128);
    // The last three weights total 1.0625, so the sum is about 271 and has to saturate. The signed
    // case below does the same at the lower end, with -34816.
    EXPECT_EQ(onePixel<uint8_t>(0, 4 | kBlend, 4, 4, rows<uint8_t>(4, 4, {0, 255, 255, 255}), 1.5f, 1.0f, 9), 255);
    EXPECT_EQ(onePixel<int16_t>(0, 4, 4, 4, rows<int16_t>(4, 4, {0, -32768, -32768, -32768}), 1.5f, 1.0f, 9),
              -32768);
    // 32f Lagrange at the last column: w0 = -2^-24 at t = 2.
    EXPECT_EQ(onePixel<float>(0, 4 | kBlend, 4, 4, rows<float>(4, 4, {1000000, 0, 0, 7}), 3.0f, 1.0f, 0),
              6.940395355224609375f);
    // Bilinear: float (rounded) against the 8u fixed point (floored).
    {
        std::vector<uint8_t> p(25, 0);
        p[3 * 5 + 2] = 10, p[3 * 5 + 3] = 20, p[4 * 5 + 2] = 30, p[4 * 5 + 3] = 41;
        // The two rows give 12.5 and 32.75, and halfway between them is 22.625. The float form
        // rounds this to 23, and the fixed point in the next check floors it to 22.
        EXPECT_EQ(onePixel<uint8_t>(0, 2 | kBlend, 5, 5, p, 2.25f, 3.5f, 0), 23);
        EXPECT_EQ(onePixel<uint8_t>(0, 2, 5, 5, p, 2.25f, 3.5f, 0), 22);
        EXPECT_EQ(onePixel<uint8_t>(0, 2, 2, 2, {10, 11, 10, 11}, 0.5f, 0.0f, 0), 10);
        // 16-bit pixels use float here, so 10.5 goes to the even 10 and 11.5 in the next check to
        // 12. Flooring would give 11 for the second.
        EXPECT_EQ(onePixel<uint16_t>(0, 2, 2, 2, {10, 11, 10, 11}, 0.5f, 0.0f, 0), 10);
        EXPECT_EQ(onePixel<uint16_t>(0, 2, 2, 2, {11, 12, 11, 12}, 0.5f, 0.0f, 0), 12);
    }
    // Catmull-Rom: ties to even on the fast path, halves up on the border
    // path; NaN inside gives 0 (integers) or NaN (floats).
    {
        const auto r = rows<uint8_t>(5, 5, {0, 0, 253, 253, 253});
        // Both points compute 126.5. Row 2 of five leaves room for all four taps and rounds to
        // even; row 0 needs clamped taps, so it takes the helper and rounds up to 127.
        EXPECT_EQ(onePixel<uint8_t>(0, 6, 5, 5, r, 1.5f, 2.0f, 7), 126);
        EXPECT_EQ(onePixel<uint8_t>(0, 6, 5, 5, r, 1.5f, 0.0f, 7), 127);
        const float nan = std::numeric_limits<float>::quiet_NaN();
        // The valid coordinate decides for a NaN point: row 2 is inside and gives 0. In the next
        // check 4.5 lies past the last row, and even the blend leaves the 7 alone.
        EXPECT_EQ(onePixel<uint8_t>(0, 6, 5, 5, r, nan, 2.0f, 7), 0);
        EXPECT_EQ(onePixel<uint8_t>(0, 6 | kBlend, 5, 5, r, nan, 4.5f, 7), 7);
        EXPECT_TRUE(std::isnan(onePixel<float>(0, 6, 5, 5, rows<float>(5, 5, {1, 2, 3, 4, 5}), 2.0f, nan, 7.0f)));
        EXPECT_EQ(onePixel<float>(0, 6, 5, 5, rows<float>(5, 5, {0, 0, 1, 1, 1}), 1.5f, 2.0f, 7.0f), 0.5f);
    }
    // Lanczos: whole numbers reproduce the pixel, overshoot saturates, NaN
    // inside gives 0 or NaN, beyond the region leaves the pixel.
    {
        // Scrambled values, so a tap that is off by a row or column is unlikely to find the same
        // number.
        std::vector<uint8_t> p(100);
        for (int i = 0; i < 100; ++i)
            p[size_t(i)] = uint8_t(i * 37 % 251);
        EXPECT_EQ(onePixel<uint8_t>(0, 16, 10, 10, p, 4.0f, 5.0f, 0), p[54]);
        // A corner pixel, where most of the six taps clamp to the edge. The weights at a whole
        // coordinate must still single out the pixel itself.
        EXPECT_EQ(onePixel<uint8_t>(0, 16, 10, 10, p, 9.0f, 0.0f, 0), p[9]);
        const auto hi = rows<uint8_t>(10, 10, {0, 0, 0, 255, 255, 0, 0, 0, 0, 0});
        // The two middle weights are each about 0.611 after normalising, so the sum is near 312
        // and saturates.
        EXPECT_EQ(onePixel<uint8_t>(0, 16, 10, 10, hi, 3.5f, 5.0f, 0), 255);
        const float nan = std::numeric_limits<float>::quiet_NaN();
        // The row decides again: 5 is inside and gives 0, while 11 in the next check is outside
        // and keeps the 9.
        EXPECT_EQ(onePixel<uint8_t>(0, 16, 10, 10, p, nan, 5.0f, 9), 0);
        EXPECT_EQ(onePixel<uint8_t>(0, 16, 10, 10, p, nan, 11.0f, 9), 9);
        std::vector<double> q(p.begin(), p.end());
        EXPECT_EQ(onePixel<double>(0, 16, 10, 10, q, 4.0, 5.0, 0), q[54]);
        // Double Lanczos takes no NaN in, so the old value stays even though the other coordinate
        // is inside.
        EXPECT_EQ(onePixel<double>(0, 16, 10, 10, q, std::nan(""), 5.0, 9), 9.0);
        // A point a quarter pixel right of the region: left alone plain,
        // 0.75 E + 0.25 D with the blend.
        EXPECT_EQ(onePixel<double>(0, 16, 10, 10, q, 5.25, 5.0, 8, RoiRect{2, 2, 4, 4}), 8.0);
        // The region ends at column 5, a quarter pixel away, so the pixel at (5, 5) has weight
        // 0.75. With q[55] = 27 the result is 22.25.
        EXPECT_EQ(onePixel<double>(0, 16 | kBlend, 10, 10, q, 5.25, 5.0, 8, RoiRect{2, 2, 4, 4}),
                  0.75 * q[55] + 0.25 * 8);
    }
    // The band: s + w (d - s) from the region's edge pixel, rounded to even.
    {
        const auto r = rows<uint8_t>(6, 6, {0, 0, 10, 10, 10, 10});
        // Columns 2 to 5 are inside, so the blends below use the 10 at column 2, never the zeros
        // to its left.
        const RoiRect roi{2, 0, 4, 6};
        // Half a pixel outside: 10 + 0.5 * 3 = 11.5, which goes to the even 12. The next check
        // gives 10.5, which goes to 10.
        EXPECT_EQ(onePixel<uint8_t>(0, 1 | kBlend, 6, 6, r, 1.5f, 2.0f, 13, roi), 12);
        EXPECT_EQ(onePixel<uint8_t>(0, 2 | kBlend, 6, 6, r, 1.5f, 2.0f, 11, roi), 10);
        // Exactly one pixel out, the destination has weight 1. At 0.999 in the next check the
        // point has left the band, and without the flag in the last one there is no band at all;
        // 13 stays in all three.
        EXPECT_EQ(onePixel<uint8_t>(0, 16 | kBlend, 6, 6, r, 1.0f, 2.0f, 13, roi), 13);
        EXPECT_EQ(onePixel<uint8_t>(0, 6 | kBlend, 6, 6, r, 0.999f, 2.0f, 13, roi), 13);
        EXPECT_EQ(onePixel<uint8_t>(0, 6, 6, 6, r, 1.5f, 2.0f, 13, roi), 13);
    }
    // Nearest rounds halves up inside, truncates in the band.
    {
        std::vector<uint8_t> p(36);
        for (int i = 0; i < 36; ++i)
            p[size_t(i)] = uint8_t(i);
        EXPECT_EQ(onePixel<uint8_t>(0, 1, 6, 6, p, 2.5f, 0.0f, 99), 3);
        // The largest float below 2.5 still gives column 2. The one below 0.5 gives column 1,
        // because adding 0.5 to it rounds up to 1 in float.
        EXPECT_EQ(onePixel<uint8_t>(0, 1, 6, 6, p, 2.4999998f, 0.0f, 99), 2);
        EXPECT_EQ(onePixel<uint8_t>(0, 1, 6, 6, p, 0.49999997f, 0.0f, 99), 1);
        // Half a pixel below the region, 3.7 and the last row give pixel (3, 2) = 15, and its mean
        // with 3 is 9. Rounding to column 4 would give 9.5 and so 10.
        EXPECT_EQ(onePixel<uint8_t>(0, 1 | kBlend, 6, 6, p, 3.7f, 2.5f, 3, RoiRect{0, 0, 6, 3}), 9);
    }
}

// Every kind on a source too small for it runs as the kind it is lowered
// to; a 100 x 100 source with a 3 x 3 region keeps the requested one.
TEST(Remap, SmallSourcesLowerTheKind)
{
    struct Case {
        int w, h, asked, runs;
    };
    // Width, height, the kind asked for and the kind expected to run. One short side is enough to
    // lower it, several steps can follow each other (3 x 3 goes from 16 to 2), and the last two
    // rows have just enough pixels to keep their kind.
    const Case cases[] = {{5, 100, 16, 4}, {3, 100, 4, 2}, {3, 3, 16, 2}, {1, 100, 6, 1},
                          {100, 1, 2, 1},  {4, 4, 6, 6},   {6, 6, 16, 16}};
    for (const Case& c : cases) {
        zyltest::GuardedImage<float> src(c.w, c.h, 1);
        src.fillRandom();
        MapImage<float> mx(8, 8), my(8, 8);
        // The seed comes from the size alone, so each case repeats the same points on every run.
        std::mt19937 g(uint32_t(c.w * 7 + c.h));
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                // Points stay between the first and last pixel, so all of them are inside. With
                // one column or row the range shrinks to 0.
                mx.at(x, y) = std::uniform_real_distribution<float>(0, float(c.w - 1))(g);
                my.at(x, y) = std::uniform_real_distribution<float>(0, float(c.h - 1))(g);
            }
        zyltest::GuardedImage<float> asked(8, 8, 1), runs(8, 8, 1);
        // Both destinations start with the same value, so a pixel written in one and skipped in
        // the other shows up as a difference.
        asked.fill([](int, int, int) { return -1.0f; });
        runs.fill([](int, int, int) { return -1.0f; });
        const RoiRect roi{0, 0, c.w, c.h};
        // Stops the test on an error, since comparing images after a failed call would mean
        // nothing.
        ASSERT_EQ(zyliRemap_32f_C1R(src.ptr(), {c.w, c.h}, src.step(), roi, mx.ptr(), mx.step(), my.ptr(),
                                    my.step(), asked.ptr(), asked.step(), {8, 8}, c.asked),
                  StatusOk);
        ASSERT_EQ(zyliRemap_32f_C1R(src.ptr(), {c.w, c.h}, src.step(), roi, mx.ptr(), mx.step(), my.ptr(),
                                    my.step(), runs.ptr(), runs.step(), {8, 8}, c.runs),
                  StatusOk);
        zyltest::expectImage(asked, 1, [&](int x, int y, int) { return runs.at(x, y); },
                             "asked " + std::to_string(c.asked) + " on " + std::to_string(c.w) + "x" +
                                 std::to_string(c.h));
    }
}

#ifdef ZYL_HAVE_OPENCV
// OpenCV's remap on a smooth image, points whose neighbourhoods lie inside:
// its float maps are quantised to 1/32 pixel, its cubic kernel is a = -0.75
// and its Lanczos has four lobes, so on a smooth image every kind agrees
// with ours within a level or two of 8u (a small fraction for 32f).
TEST(Remap, AgreesWithOpenCvOnSmoothImages)
{
    const int w = 64, h = 48;
    cv::Mat s8(h, w, CV_8UC1), s32(h, w, CV_32FC1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The wave stays between 38 and 218, so rounding to 8 bits never saturates.
            const double v = 128 + 90 * std::sin(x / 9.0) * std::cos(y / 7.0);
            s8.at<uint8_t>(y, x) = uint8_t(std::lround(v));
            s32.at<float>(y, x) = float(v);
        }
    const int dw = 40, dh = 30;
    cv::Mat mx(dh, dw, CV_32FC1), my(dh, dw, CV_32FC1);
    std::mt19937 g(7);
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x) {
            // The margin of four pixels keeps even OpenCV's eight Lanczos taps inside the image,
            // so the border mode passed to it below has no effect.
            mx.at<float>(y, x) = std::uniform_real_distribution<float>(4, w - 5)(g);
            my.at<float>(y, x) = std::uniform_real_distribution<float>(4, h - 5)(g);
        }
    cv::setNumThreads(1);
    // The kind's number here, OpenCV's constant for it, and the largest difference allowed for
    // 8-bit and float pixels.
    struct Kind {
        int ours, cv;
        double tol8, tol32;
    };
    // Both cubic kinds are compared with OpenCV's single cubic. Differences between 8-bit pixels
    // are whole numbers, so 1.5 allows one level.
    const Kind kinds[] = {{2, cv::INTER_LINEAR, 1.5, 0.3}, {4, cv::INTER_CUBIC, 1.5, 1.0},
                          {6, cv::INTER_CUBIC, 1.5, 1.0},  {16, cv::INTER_LANCZOS4, 1.5, 1.0}};
    for (const Kind& k : kinds) {
        // OpenCV allocates its own results, but our functions write through a raw pointer, so o8
        // and o32 need their full size beforehand.
        cv::Mat c8, c32, o8(dh, dw, CV_8UC1, cv::Scalar(0)), o32(dh, dw, CV_32FC1, cv::Scalar(0));
        cv::remap(s8, c8, mx, my, k.cv, cv::BORDER_REPLICATE);
        cv::remap(s32, c32, mx, my, k.cv, cv::BORDER_REPLICATE);
        ASSERT_EQ(zyliRemap_8u_C1R(s8.ptr<uint8_t>(), {w, h}, int(s8.step), {0, 0, w, h}, mx.ptr<float>(),
                                   int(mx.step), my.ptr<float>(), int(my.step), o8.ptr<uint8_t>(), int(o8.step),
                                   {dw, dh}, k.ours),
                  StatusOk);
        ASSERT_EQ(zyliRemap_32f_C1R(s32.ptr<float>(), {w, h}, int(s32.step), {0, 0, w, h}, mx.ptr<float>(),
                                    int(mx.step), my.ptr<float>(), int(my.step), o32.ptr<float>(), int(o32.step),
                                    {dw, dh}, k.ours),
                  StatusOk);
        // Keeps the largest difference over the image, so a failing kind is reported once with its
        // worst value and not pixel by pixel.
        double worst8 = 0, worst32 = 0;
        for (int y = 0; y < dh; ++y)
            for (int x = 0; x < dw; ++x) {
                // Converting to double first keeps the subtraction signed before the absolute
                // value is taken.
                worst8 = std::max(worst8, std::fabs(double(o8.at<uint8_t>(y, x)) - c8.at<uint8_t>(y, x)));
                worst32 = std::max(worst32, std::fabs(double(o32.at<float>(y, x)) - c32.at<float>(y, x)));
            }
        EXPECT_LE(worst8, k.tol8) << "kind " << k.ours;
        EXPECT_LE(worst32, k.tol32) << "kind " << k.ours;
    }
}
#endif

} // namespace
