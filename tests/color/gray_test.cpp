// Colour to gray with fixed and caller weights, and gray to RGB.
#include "zylcolor.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstring>
#include <functional>

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

using zyltest::GuardedImage;

namespace {

// Weights in R, G, B order, used as the reference wherever a call gets no weights. As
// single-precision values they do not add up to exactly 1, which the 64f checks rely on.
const float kW[3] = {0.299f, 0.587f, 0.114f};

// The reference of one pixel, by type. The float sum: w2 * G, then w1 * R,
// then w3 * B, each fused.
template <class T, class W>
T grayRef(T r, T g, T b, const W* w, int x, int width)
{
    // The 8-bit reference works in integers: a weight becomes a word scaled by 32768, rounded half
    // up by adding 0.5 before the cut. The weights kW give 9798, 19235 and 3736, 32769 together.
    if constexpr (std::is_same_v<T, uint8_t>) {
        int64_t q[3];
        for (int k = 0; k < 3; ++k)
            q[k] = int64_t(std::trunc(w[k] * 32768.0f + 0.5f));
        // A pixel's result depends on its column. Columns in whole groups of 16 cut each product
        // to 8 fewer bits before adding, so up to three fractions are lost; the width % 16 columns
        // at the end add the full products and round once. That is why the reference needs x and
        // width besides the samples.
        if (x < width - width % 16) {
            const int64_t t = (r * q[0]) / 256 + (g * q[1]) / 256 + (b * q[2]) / 256;
            return T(std::min<int64_t>(255, (t + 64) / 128));
        }
        // 16384 is half of 32768, so this form rounds to nearest. The upper clamp matters when the
        // weights add up to more than 1.
        return T(std::min<int64_t>(255, (r * q[0] + g * q[1] + b * q[2] + 16384) / 32768));
    } else if constexpr (std::is_integral_v<T>) {
        // Signed samples are moved up to 0..65535 so that one clamp serves both 16-bit types, and
        // moved back at the end. The shift is weighted too: with weights that do not add up to 1
        // it does not cancel.
        const float off = std::is_signed_v<T> ? 32768.0f : 0.0f;
        const float s = std::fma(w[2], float(b) + off, std::fma(w[0], float(r) + off, w[1] * (float(g) + off)));
        // nearbyint follows the current rounding mode. Rounding comes before the shift back, so
        // ties are decided on the shifted value.
        const float v = std::nearbyint(s);
        return T(std::clamp(v, 0.0f, 65535.0f) - off);
    } else {
        // No rounding or clamping here. Results are compared bit for bit, so another order of the
        // three terms, or an unfused step, could differ in the last bit.
        return std::fma(T(w[2]), b, std::fma(T(w[0]), r, T(w[1]) * g));
    }
}

// A std::function rather than a plain pointer type, so that exports with and without a weights
// parameter fit the same runner.
template <class T, class W>
using GrayCall = std::function<StatusCode(const T*, int32_t, T*, int32_t, RoiSize, const W*)>;

// The call gets weights and the reference gets refWeights. They differ when weights is null: the
// export then has to use its defaults, while grayRef needs them spelled out.
template <class T, class W>
void runGray(const char* name, int ch, GrayCall<T, W> call, const W* weights, const W* refWeights)
{
    std::vector<RoiSize> sizes;
    // Widths 1 to 40 meet every remainder modulo 16 after zero, one and two whole groups; the
    // heights cycle through 2, 3 and 1.
    for (int w = 1; w <= 40; ++w)
        sizes.push_back({w, w % 3 + 1});
    // Just below, at and just above a multiple of 16, and a long row with a single pixel left
    // over.
    for (int w : {63, 64, 65, 257})
        sizes.push_back({w, 2});
    for (RoiSize r : sizes) {
        GuardedImage<T> s(r.width, r.height, ch), d(r.width, r.height, 1);
        s.fillRandom(300.0);
        const auto sBefore = s.snapshot();
        ASSERT_EQ(call(s.ptr(), s.step(), d.ptr(), d.step(), r, weights), StatusOk);
        int bad = 0;
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width && bad < 5; ++x) {
                const T want = grayRef<T, W>(s.at(x, y, 0), s.at(x, y, 1), s.at(x, y, 2), refWeights, x, r.width);
                if (!zyltest::sameBits(d.at(x, y), want)) {
                    ADD_FAILURE() << name << " " << zyltest::sizeName(r) << " pixel " << x << "," << y << " got "
                                  << zyltest::show(d.at(x, y)) << " want " << zyltest::show(want);
                    ++bad;
                }
            }
        d.expectGuards(name);
        s.expectOnlyRegion(sBefore, 0, name);
    }
}

} // namespace

TEST(Gray, EveryTypeAndLayoutAgainstTheFormulas)
{
    // These add up to 1.21, so bright integer pixels reach the upper clamp: 8-bit white would come
    // to about 308.
    const float custom[3] = {0.21f, 0.7f, 0.3f};
    // This export takes no weights, so the lambda drops that argument and the reference uses kW.
    runGray<uint8_t, float>("RGBToGray_8u_C3C1R", 3, 
                            [](const uint8_t* a, int32_t as, uint8_t* b, int32_t bs, RoiSize r, const float*) {
                                return zyliRGBToGray_8u_C3C1R(a, as, b, bs, r);
                            }, nullptr, kW);
    runGray<uint8_t, float>("ColorToGray_8u_AC4C1R", 4, zyliColorToGray_8u_AC4C1R, custom, custom);
    runGray<uint8_t, float>("ColorToGray_8u_C3C1R", 3, zyliColorToGray_8u_C3C1R, custom, custom);
    runGray<uint16_t, float>("ColorToGray_16u_C3C1R", 3, zyliColorToGray_16u_C3C1R, custom, custom);
    runGray<uint16_t, float>("ColorToGray_16u_AC4C1R", 4, zyliColorToGray_16u_AC4C1R, nullptr, kW);
    runGray<int16_t, float>("ColorToGray_16s_C3C1R", 3, zyliColorToGray_16s_C3C1R, custom, custom);
    runGray<int16_t, float>("ColorToGray_16s_AC4C1R", 4, zyliColorToGray_16s_AC4C1R, nullptr, kW);
    runGray<float, float>("ColorToGray_32f_C3C1R", 3, zyliColorToGray_32f_C3C1R, custom, custom);
    runGray<float, float>("ColorToGray_32f_AC4C1R", 4, zyliColorToGray_32f_AC4C1R, nullptr, kW);
    const double customD[3] = {0.21, 0.7, 0.3};
    // The expected 64f defaults are the float constants widened. Double literals such as 0.299
    // have other low bits and would fail the bitwise comparison.
    const double wideD[3] = {double(kW[0]), double(kW[1]), double(kW[2])};
    runGray<double, double>("ColorToGray_64f_C3C1R", 3, zyliColorToGray_64f_C3C1R, customD, customD);
    runGray<double, double>("ColorToGray_64f_AC4C1R", 4, zyliColorToGray_64f_AC4C1R, nullptr, wideD);
}

// The fixed-weight exports are the weighted ones with no weights.
TEST(Gray, FixedWeightsAreTheNullWeights)
{
    // The last argument only carries the element type. A failed ASSERT leaves just this lambda, so
    // the remaining pairs still run.
    auto same = [](auto fixed, auto weighted, int ch, auto zero) {
        using T = decltype(zero);
        // 37 is two groups of 16 and 5 more, so the 8-bit pairs are compared in both forms.
        GuardedImage<T> s(37, 3, ch), a(37, 3, 1), b(37, 3, 1);
        s.fillRandom(2.0);
        ASSERT_EQ(fixed(s.ptr(), s.step(), a.ptr(), a.step(), s.roi()), StatusOk);
        ASSERT_EQ(weighted(s.ptr(), s.step(), b.ptr(), b.step(), s.roi(), nullptr), StatusOk);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 37; ++x)
                EXPECT_TRUE(zyltest::sameBits(a.at(x, y), b.at(x, y)));
    };
    same(zyliRGBToGray_8u_C3C1R, zyliColorToGray_8u_C3C1R, 3, uint8_t());
    same(zyliRGBToGray_8u_AC4C1R, zyliColorToGray_8u_AC4C1R, 4, uint8_t());
    same(zyliRGBToGray_16u_C3C1R, zyliColorToGray_16u_C3C1R, 3, uint16_t());
    same(zyliRGBToGray_16u_AC4C1R, zyliColorToGray_16u_AC4C1R, 4, uint16_t());
    same(zyliRGBToGray_16s_C3C1R, zyliColorToGray_16s_C3C1R, 3, int16_t());
    same(zyliRGBToGray_16s_AC4C1R, zyliColorToGray_16s_AC4C1R, 4, int16_t());
    same(zyliRGBToGray_32f_C3C1R, zyliColorToGray_32f_C3C1R, 3, float());
    same(zyliRGBToGray_32f_AC4C1R, zyliColorToGray_32f_AC4C1R, 4, float());
    // 64f without weights: the single-precision defaults widened.
    const double src[3] = {1.0, 1.0, 1.0};
    double dst = 0;
    // Steps are in bytes: 24 is one pixel of three doubles.
    ASSERT_EQ(zyliColorToGray_64f_C3C1R(src, 24, &dst, 8, {1, 1}, nullptr), StatusOk);
    EXPECT_EQ(dst, std::fma(double(kW[2]), 1.0, std::fma(double(kW[0]), 1.0, double(kW[1]))));
    EXPECT_NE(dst, 1.0);
}

TEST(Gray, WorkedValues)
{
    // 8u: the block and the remainder forms.
    std::vector<uint8_t> row(17 * 3);
    // Green and blue of 5 tell the two 8-bit forms apart, and 17 columns give 16 of the first and
    // one of the second.
    for (int x = 0; x < 17; ++x) {
        row[size_t(3 * x)] = 0;
        row[size_t(3 * x + 1)] = 5;
        row[size_t(3 * x + 2)] = 5;
    }
    std::vector<uint8_t> g(17);
    ASSERT_EQ(zyliRGBToGray_8u_C3C1R(row.data(), 51, g.data(), 17, {17, 1}), StatusOk);
    // Block form: 5 * 19235 / 256 is 375 and 5 * 3736 / 256 is 72; (447 + 64) / 128 gives 3.
    EXPECT_EQ(g[0], 3);
    EXPECT_EQ(g[15], 3);
    // Remainder form: 96175 + 18680 + 16384 is 131239, and divided by 32768 that gives 4.
    EXPECT_EQ(g[16], 4);
    std::fill(row.begin(), row.end(), 255);
    ASSERT_EQ(zyliRGBToGray_8u_C3C1R(row.data(), 51, g.data(), 17, {17, 1}), StatusOk);
    // The cut products of white are 9759, 19159 and 3721, 32639 in all, one short of 255 * 128;
    // the added 64 brings the result back to 255.
    EXPECT_EQ(g[0], 255);
    EXPECT_EQ(g[16], 255);
    const float ones[3] = {1, 1, 1};
    std::fill(row.begin(), row.end(), 200);
    ASSERT_EQ(zyliColorToGray_8u_C3C1R(row.data(), 51, g.data(), 17, {17, 1}, ones), StatusOk);
    // The weighted sum is 600, so both forms must clamp and not wrap.
    EXPECT_EQ(g[0], 255);
    EXPECT_EQ(g[16], 255);
    const float halves[3] = {0.5f, 0.5f, 0};
    const uint8_t px[3] = {100, 50, 255};
    ASSERT_EQ(zyliColorToGray_8u_C3C1R(px, 3, g.data(), 1, {1, 1}, halves), StatusOk);
    // (100 + 50) / 2; the zero weight has to cancel the blue of 255.
    EXPECT_EQ(g[0], 75);
    // 16-bit white and black.
    const uint16_t w16[3] = {65535, 65535, 65535};
    uint16_t g16 = 0;
    ASSERT_EQ(zyliRGBToGray_16u_C3C1R(w16, 6, &g16, 2, {1, 1}), StatusOk);
    EXPECT_EQ(g16, 65535);
    const int16_t hi16[3] = {32767, 32767, 32767}, lo16[3] = {-32768, -32768, -32768}, zero16[3] = {0, 0, 0};
    int16_t gs = 0;
    ASSERT_EQ(zyliRGBToGray_16s_C3C1R(hi16, 6, &gs, 2, {1, 1}), StatusOk);
    EXPECT_EQ(gs, 32767);
    ASSERT_EQ(zyliRGBToGray_16s_C3C1R(lo16, 6, &gs, 2, {1, 1}), StatusOk);
    EXPECT_EQ(gs, -32768);
    const float half3[3] = {0.5f, 0.5f, 0.5f};
    ASSERT_EQ(zyliColorToGray_16s_C3C1R(zero16, 6, &gs, 2, {1, 1}, half3), StatusOk);
    // Each zero is shifted to 32768; 1.5 times that is 49152, and shifting back leaves 16384.
    // Without the shift the result would be 0.
    EXPECT_EQ(gs, 16384);
}

// The 16-bit sums round in the caller's rounding mode.
TEST(Gray, SixteenBitFollowsTheRoundingMode)
{
    const float w[3] = {0.5f, 0, 0};
    // Halved, these are 2.5 and 3.5. To even they give 2 and 4, so 5 exposes upward rounding (3)
    // and 7 exposes downward rounding (3).
    const uint16_t five[3] = {5, 0, 0}, seven[3] = {7, 0, 0};
    uint16_t g = 0;
    const int old = std::fegetround();
    ASSERT_EQ(zyliColorToGray_16u_C3C1R(five, 6, &g, 2, {1, 1}, w), StatusOk);
    EXPECT_EQ(g, 2); // 2.5 to even
    ASSERT_EQ(zyliColorToGray_16u_C3C1R(seven, 6, &g, 2, {1, 1}, w), StatusOk);
    EXPECT_EQ(g, 4);
    std::fesetround(FE_UPWARD);
    ASSERT_EQ(zyliColorToGray_16u_C3C1R(five, 6, &g, 2, {1, 1}, w), StatusOk);
    std::fesetround(old);
    EXPECT_EQ(g, 3);
    std::fesetround(FE_DOWNWARD);
    ASSERT_EQ(zyliColorToGray_16u_C3C1R(seven, 6, &g, 2, {1, 1}, w), StatusOk);
    std::fesetround(old);
    EXPECT_EQ(g, 3);
}

TEST(Gray, ArgumentChecks)
{
    uint8_t s[12] = {}, d[4] = {7, 7, 7, 7};
    struct Case {
        const uint8_t* src;
        uint8_t* dst;
        RoiSize roi;
        StatusCode want;
    };
    // The null cases with an empty size fix the order of the checks: pointers are tested before
    // the size.
    const Case cases[] = {{nullptr, d, {1, 1}, StatusNullPointer}, {s, nullptr, {1, 1}, StatusNullPointer},
                          {s, nullptr, {0, 1}, StatusNullPointer}, {nullptr, d, {0, 0}, StatusNullPointer},
                          {s, d, {0, 1}, StatusBadSize},           {s, d, {1, 0}, StatusBadSize},
                          {s, d, {-2, 1}, StatusBadSize}};
    for (const Case& c : cases) {
        EXPECT_EQ(zyliRGBToGray_8u_C3C1R(c.src, 3, c.dst, 1, c.roi), c.want);
        EXPECT_EQ(zyliColorToGray_8u_AC4C1R(c.src, 4, c.dst, 1, c.roi, kW), c.want);
        EXPECT_EQ(zyliGrayToRGB_8u_C1C3R(c.src, 1, c.dst, 3, c.roi), c.want);
        EXPECT_EQ(zyliGrayToRGB_8u_C1C4R(c.src, 1, c.dst, 4, c.roi, 1), c.want);
        // A rejected call must leave the destination's first element as it was.
        EXPECT_EQ(d[0], 7);
    }
    const float fs[4] = {}, fw[3] = {1, 1, 1};
    float fd = 5;
    EXPECT_EQ(zyliColorToGray_32f_C3C1R(fs, 12, &fd, 4, {0, 1}, fw), StatusBadSize);
    EXPECT_EQ(zyliColorToGray_32f_C3C1R(fs, 12, nullptr, 4, {0, 1}, fw), StatusNullPointer);
    const double ds[4] = {};
    double dd = 5;
    EXPECT_EQ(zyliColorToGray_64f_AC4C1R(ds, 32, &dd, 8, {1, -1}, nullptr), StatusBadSize);
    EXPECT_EQ(zyliColorToGray_64f_AC4C1R(nullptr, 32, &dd, 8, {1, 1}, nullptr), StatusNullPointer);
    EXPECT_EQ(fd, 5);
    EXPECT_EQ(dd, 5);
}

namespace {

template <class T>
void runGrayToRgb(const char* name, StatusCode (*c3)(const T*, int32_t, T*, int32_t, RoiSize),
                  StatusCode (*c4)(const T*, int32_t, T*, int32_t, RoiSize, T), T alpha)
{
    for (int w : {1, 2, 3, 4, 5, 6, 7, 8, 9, 16, 17, 33, 100})
        for (int h : {1, 3, 9}) {
            GuardedImage<T> s(w, h, 1), d3(w, h, 3), d4(w, h, 4);
            s.fillRandom();
            // The test pattern has its quiet bit clear, so passing it through float arithmetic
            // could change it; it also never equals itself, hence the bitwise comparisons below.
            if constexpr (std::is_same_v<T, float>) {
                // A NaN with a payload and an infinity are copied as they are.
                uint32_t bits = 0x7FA12345u;
                std::memcpy(&s.at(0, 0), &bits, 4);
                // One-pixel rows have no second column.
                if (w > 1)
                    s.at(1, 0) = -INFINITY;
            }
            ASSERT_EQ(c3(s.ptr(), s.step(), d3.ptr(), d3.step(), s.roi()), StatusOk);
            ASSERT_EQ(c4(s.ptr(), s.step(), d4.ptr(), d4.step(), s.roi(), alpha), StatusOk);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    for (int c = 0; c < 3; ++c) {
                        EXPECT_TRUE(zyltest::sameBits(d3.at(x, y, c), s.at(x, y))) << name << " " << w;
                        EXPECT_TRUE(zyltest::sameBits(d4.at(x, y, c), s.at(x, y))) << name << " " << w;
                    }
                    EXPECT_TRUE(zyltest::sameBits(d4.at(x, y, 3), alpha)) << name << " " << w;
                }
            d3.expectGuards(name);
            d4.expectGuards(name);
        }
}

} // namespace

TEST(GrayToRGB, EveryTypeCopiesValueAndAlpha)
{
    runGrayToRgb<uint8_t>("8u", zyliGrayToRGB_8u_C1C3R, zyliGrayToRGB_8u_C1C4R, 255);
    runGrayToRgb<uint16_t>("16u", zyliGrayToRGB_16u_C1C3R, zyliGrayToRGB_16u_C1C4R, 65535);
    // A negative alpha shows that the value is stored as given, not clamped to 0..1.
    runGrayToRgb<float>("32f", zyliGrayToRGB_32f_C1C3R, zyliGrayToRGB_32f_C1C4R, -0.5f);
}

#ifdef ZYL_HAVE_OPENCV
// OpenCV's RGB to gray has the same weights at 2^14 with one rounding: our
// remainder form is within one of it, our block form within two.
TEST(Gray, AgreesWithOpenCV)
{
    cv::setNumThreads(1);
    // 61 columns are 48 in the block form and 13 in the remainder form.
    cv::Mat rgb(48, 61, CV_8UC3), gray, ours(48, 61, CV_8UC1);
    cv::randu(rgb, 0, 256);
    cv::cvtColor(rgb, gray, cv::COLOR_RGB2GRAY);
    ASSERT_EQ(zyliRGBToGray_8u_C3C1R(rgb.data, int(rgb.step), ours.data, int(ours.step), {61, 48}), StatusOk);
    // The infinity norm is the largest difference at a single pixel, so one limit covers both
    // kinds of column.
    EXPECT_LE(cv::norm(gray, ours, cv::NORM_INF), 1.0);
    cv::Mat f, fg, fours(48, 61, CV_32FC1);
    // Scaled to 0..1, the range the 1e-6 limit below refers to.
    rgb.convertTo(f, CV_32FC3, 1.0 / 255);
    cv::cvtColor(f, fg, cv::COLOR_RGB2GRAY);
    ASSERT_EQ(zyliRGBToGray_32f_C3C1R(f.ptr<float>(), int(f.step), fours.ptr<float>(), int(fours.step), {61, 48}),
              StatusOk);
    EXPECT_LE(cv::norm(fg, fours, cv::NORM_INF), 1e-6);
}
#endif

// Every 8-bit triple through the 8u conversions of three- and four-element
// pixels under weights whose Q15 words add up to less than, exactly and more
// than 65535 (the largest sums the 16-bit bulk can hold, and past them), and
// where one word alone passes 32767: the cube fills the first 4096 columns of
// 4096 rows, 13 further columns of scattered triples take the remainder; the
// fourth element is noise the result must ignore.
TEST(Gray, EveryTripleThroughTheBulk)
{
    // Here kW is the image width and hides the weights of the same name. 4109 % 16 is 13, so
    // exactly the 4096 cube columns take the block form.
    constexpr int kCube = 4096, kW = kCube + 13, kH = 4096;
    // As Q15 words, 1.99997 is 65535, and 16384 + 32768 + 16383 is also 65535; the fourth set
    // reaches 73728. In the last set 39322 alone passes 32767 while the sum is only 39355.
    const float weights[][3] = {{0.299f, 0.587f, 0.114f}, {1.99997f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.49997f},
                                {1.0f, 0.75f, 0.5f},       {0.0f, 0.0f, 1.99997f}, {0.001f, 1.2f, 0.0f}};
    const struct {
        const char* name;
        int ch;
        StatusCode (*call)(const uint8_t*, int32_t, uint8_t*, int32_t, RoiSize, const float*);
    } layouts[] = {{"C3", 3, zyliColorToGray_8u_C3C1R}, {"AC4", 4, zyliColorToGray_8u_AC4C1R}};
    for (const auto& l : layouts) {
        // Elements are single bytes, so this count is also the step in bytes.
        const size_t row = size_t(kW) * size_t(l.ch);
        std::vector<uint8_t> src(row * kH), dst(size_t(kW) * kH);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // In the cube n is the triple itself: y = 1, x = 2 gives 4098, that is 0, 16, 2.
                // Over 4096 rows each of the 2^24 triples comes up once. The other product wraps
                // modulo 2^32, which is well defined for unsigned values.
                const uint32_t n =
                    x < kCube ? uint32_t(y) * kCube + uint32_t(x) : (uint32_t(y) * 13 + uint32_t(x)) * 2654435761u;
                uint8_t* p = &src[size_t(y) * row + size_t(x) * size_t(l.ch)];
                p[0] = uint8_t(n >> 16);
                p[1] = uint8_t(n >> 8);
                p[2] = uint8_t(n);
                if (l.ch == 4)
                    p[3] = uint8_t(n * 2654435761u >> 24);
            }
        for (const auto& w : weights) {
            ASSERT_EQ(l.call(src.data(), int32_t(row), dst.data(), kW, {kW, kH}, w), StatusOk);
            int bad = 0;
            // Both loops stop at five mismatches, and the count starts again for the next set of
            // weights.
            for (int y = 0; y < kH && bad < 5; ++y)
                for (int x = 0; x < kW && bad < 5; ++x) {
                    const uint8_t* p = &src[size_t(y) * row + size_t(x) * size_t(l.ch)];
                    // Passing the real column and full width lets grayRef choose the same form as
                    // the conversion.
                    const uint8_t want = grayRef<uint8_t, float>(p[0], p[1], p[2], w, x, kW);
                    const uint8_t got = dst[size_t(y) * kW + size_t(x)];
                    if (got != want) {
                        ADD_FAILURE() << l.name << " weights " << w[0] << "," << w[1] << "," << w[2] << " at " << x
                                      << "," << y << " got " << int(got) << " want " << int(want);
                        ++bad;
                    }
                }
        }
    }
}
