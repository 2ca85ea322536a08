// Probabilistic Hough segments: the fixtures where the drawing order does
// not matter (a lone pixel, a full column, a column with a hole, the
// capacity), segments along known lines, repeatability, the caller's
// rounding mode, the checks, and OpenCV's HoughLinesP as a cross-check.
#include "zylvision.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <vector>

#if defined(ZYL_HAVE_OPENCV)
#include <opencv2/imgproc.hpp>
#endif

namespace {

// Keeps the spec and work buffer for one roi and step. The constructor asks for the sizes and
// initialises the spec, after which run() may be called repeatedly with images of that same roi.
// Rows are packed, so the step passed is simply roi.width.
struct Prob {
    std::vector<uint8_t> spec, buf;
    Prob(RoiSize roi, PolarPoint32f d)
    {
        int32_t ss = 0, bs = 0;
        EXPECT_EQ(zyliHoughProbLineGetSize_8u_C1R(roi, d, &ss, &bs), StatusOk);
        // One byte more than reported in each vector, so that data() + 1 can be handed over with
        // the full reported size still behind it.
        spec.resize(size_t(ss) + 1);
        buf.resize(size_t(bs) + 1);
        EXPECT_EQ(zyliHoughProbLineInit_8u32f_C1R(roi, d, 0, spec.data() + 1), StatusOk); // unaligned on purpose
    }
    StatusCode run(const std::vector<uint8_t>& img, RoiSize roi, int thr, int len, int gap,
                   std::vector<LineSegment32s>& out, int cap)
    {
        // The extra element at index cap is a marker. Segment ends are pixel positions and never
        // -1, so an overrun shows up in the check after the call.
        out.assign(size_t(cap) + 1, LineSegment32s{-1, -1, -1, -1});
        // If the call does not write the count, -1 becomes an empty result through the max with 0
        // below.
        int32_t n = -1;
        const StatusCode st = zyliHoughProbLine_8u32f_C1R(img.data(), roi.width, roi, thr, len, gap, out.data(), cap,
                                                          &n, buf.data() + 1,
                                                          reinterpret_cast<const HoughProbLineSpec*>(spec.data() + 1));
        EXPECT_EQ(out[size_t(cap)].x1, -1) << "wrote past the capacity";
        out.resize(size_t(std::max(n, 0)));
        return st;
    }
};

// One pixel in rho and one degree, pi / 180, in theta.
const PolarPoint32f kDelta{1, 0.017453292f};

TEST(HoughProbLine, Fixtures)
{
    const int w = 20, h = 15;
    std::vector<LineSegment32s> out;
    Prob p({w, h}, kDelta);
    std::vector<uint8_t> img(size_t(w) * h, 0);
    EXPECT_EQ(p.run(img, {w, h}, 1, 0, 0, out, 5), StatusOk);
    EXPECT_TRUE(out.empty());
    img[size_t(6) * w + 9] = 1;
    // The pixel's own vote meets a threshold of 1, and a minimum length of 0 admits a segment
    // whose two ends coincide. With a minimum of 1, the same image must give nothing.
    EXPECT_EQ(p.run(img, {w, h}, 1, 0, 0, out, 5), StatusOk);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].x1, 9);
    EXPECT_EQ(out[0].y1, 6);
    EXPECT_EQ(out[0].x2, 9);
    EXPECT_EQ(out[0].y2, 6);
    EXPECT_EQ(p.run(img, {w, h}, 1, 1, 0, out, 5), StatusOk);
    EXPECT_TRUE(out.empty());
    // A full column: one segment from its bottom to its top.
    std::fill(img.begin(), img.end(), 0);
    for (int y = 0; y < h; ++y)
        img[size_t(y) * w + 4] = 255;
    // Length is the difference of the ends, not the pixel count: the column covers y = 0 to 14,
    // which is 15 pixels but length 14, and a minimum of exactly h - 1 must still accept it.
    EXPECT_EQ(p.run(img, {w, h}, 2, h - 1, 0, out, 5), StatusOk);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].x1, 4);
    EXPECT_EQ(out[0].y1, h - 1);
    EXPECT_EQ(out[0].x2, 4);
    EXPECT_EQ(out[0].y2, 0);
    // A hole in the middle: bridged with a gap of 1, not with 0.
    img[size_t(7) * w + 4] = 0;
    EXPECT_EQ(p.run(img, {w, h}, 2, 0, 1, out, 5), StatusOk);
    ASSERT_GE(out.size(), 1u);
    EXPECT_EQ(out[0].y1, h - 1);
    EXPECT_EQ(out[0].y2, 0);
    // The hole at y = 7 leaves the runs 14 to 8 and 6 to 0. Which one is reported first depends on
    // the pixel drawn first, so either is accepted.
    EXPECT_EQ(p.run(img, {w, h}, 2, 0, 0, out, 5), StatusOk);
    ASSERT_GE(out.size(), 1u);
    EXPECT_TRUE((out[0].y1 == h - 1 && out[0].y2 == 8) || (out[0].y1 == 6 && out[0].y2 == 0))
        << out[0].y1 << " " << out[0].y2;
    // Capacity: four separate pixels, room for two.
    std::fill(img.begin(), img.end(), 0);
    // Sets (2,2), (6,5), (10,8) and (14,11). They lie on one straight line, but with empty columns
    // between them, so a gap of 0 keeps them apart.
    for (int k = 0; k < 4; ++k)
        img[size_t(2 + 3 * k) * w + 2 + 4 * k] = 1;
    // The count stops at the capacity and the status tells that segments were left out. Below, a
    // capacity of exactly four is filled without a warning.
    EXPECT_EQ(p.run(img, {w, h}, 1, 0, 0, out, 2), StatusWarnDstFull);
    EXPECT_EQ(out.size(), 2u);
    EXPECT_EQ(p.run(img, {w, h}, 1, 0, 0, out, 4), StatusOk);
    EXPECT_EQ(out.size(), 4u);
}

// Three long lines with noise: every reported long segment lies on one of
// them, each line is covered, and the same call gives the same output.
TEST(HoughProbLine, KnownLinesRepeatably)
{
    const int w = 200, h = 150;
    std::vector<uint8_t> img(size_t(w) * h, 0);
    // Takes one sample per pixel along the longer axis: (30,140) to (170,10) has n = 140, and i =
    // 70 sets (100,75). The end points must differ, since n divides.
    auto line = [&](double x0, double y0, double x1, double y1) {
        const int n = int(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0)));
        for (int i = 0; i <= n; ++i)
            img[size_t(std::lround(y0 + (y1 - y0) * i / n)) * w + size_t(std::lround(x0 + (x1 - x0) * i / n))] = 255;
    };
    line(10, 20, 190, 20);
    line(30, 140, 170, 10);
    line(100, 5, 100, 145);
    // Fixed noise without a random generator. 7919 is a prime that does not divide 30000, so the
    // 60 indices are distinct; k = 1 gives row 39, column 119.
    for (int k = 0; k < 60; ++k)
        img[size_t((k * 7919) % (w * h))] = 255;
    Prob p({w, h}, kDelta);
    std::vector<LineSegment32s> a, b;
    ASSERT_EQ(p.run(img, {w, h}, 40, 60, 3, a, 50), StatusOk);
    ASSERT_EQ(p.run(img, {w, h}, 40, 60, 3, b, 50), StatusOk);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_TRUE(a[i].x1 == b[i].x1 && a[i].y1 == b[i].y1 && a[i].x2 == b[i].x2 && a[i].y2 == b[i].y2);
    // Distance of a point from each drawn line, in pixels.
    auto dist = [](double x, double y, int k) {
        // Must repeat the end points drawn above. The cross product divided by the line's length
        // measures to the infinite line, so (50,22) is 2 away from the first one.
        const double L[3][4] = {{10, 20, 190, 20}, {30, 140, 170, 10}, {100, 5, 100, 145}};
        const double dx = L[k][2] - L[k][0], dy = L[k][3] - L[k][1];
        return std::fabs(dy * (x - L[k][0]) - dx * (y - L[k][1])) / std::hypot(dx, dy);
    };
    bool covered[3] = {};
    ASSERT_GE(a.size(), 3u);
    for (const auto& s : a) {
        // Both ends have to be near the same line; a segment joining two different lines leaves
        // this at -1 and fails.
        int on = -1;
        for (int k = 0; k < 3; ++k)
            if (dist(s.x1, s.y1, k) <= 2 && dist(s.x2, s.y2, k) <= 2)
                on = k;
        EXPECT_GE(on, 0) << s.x1 << "," << s.y1 << " " << s.x2 << "," << s.y2;
        if (on >= 0)
            covered[on] = true;
    }
    EXPECT_TRUE(covered[0] && covered[1] && covered[2]);
#if defined(ZYL_HAVE_OPENCV)
    // OpenCV draws in another order, but finds segments on the same lines.
    const cv::Mat m(h, w, CV_8U, img.data());
    std::vector<cv::Vec4i> cv;
    // The vector named cv does not get in the way of cv::, because a name before :: is looked up
    // among namespaces and types only.
    cv::HoughLinesP(m, cv, 1, CV_PI / 180, 40, 60, 3);
    bool cvCovered[3] = {};
    for (const auto& s : cv)
        for (int k = 0; k < 3; ++k)
            if (dist(s[0], s[1], k) <= 2 && dist(s[2], s[3], k) <= 2)
                cvCovered[k] = true;
    EXPECT_TRUE(cvCovered[0] && cvCovered[1] && cvCovered[2]);
#endif
}

TEST(HoughProbLine, RoundingModeAndChecks)
{
    const int w = 30, h = 20;
    std::vector<uint8_t> img(size_t(w) * h, 0);
    for (int x = 0; x < w; ++x)
        img[size_t(5) * w + x] = 1;
    Prob p({w, h}, kDelta);
    std::vector<LineSegment32s> out;
    const int saved = std::fegetround();
    std::fesetround(FE_UPWARD);
    EXPECT_EQ(p.run(img, {w, h}, 3, 10, 0, out, 4), StatusOk);
    EXPECT_EQ(std::fegetround(), FE_UPWARD);
    // Restored before the first ASSERT, which could otherwise return early and leave upward
    // rounding on for later tests.
    std::fesetround(saved);
    ASSERT_GE(out.size(), 1u);
    EXPECT_EQ(out[0].y1, 5);
    EXPECT_EQ(out[0].y2, 5);

    int32_t s = 0, b = 0;
    EXPECT_EQ(zyliHoughProbLineGetSize_8u_C1R({w, h}, kDelta, nullptr, &b), StatusNullPointer);
    EXPECT_EQ(zyliHoughProbLineGetSize_8u_C1R({0, h}, kDelta, &s, &b), StatusBadSize);
    EXPECT_EQ(zyliHoughProbLineGetSize_8u_C1R({w, h}, {0, 0.1f}, &s, &b), StatusBadArgument);
    EXPECT_EQ(zyliHoughProbLineGetSize_8u_C1R({w, h}, {1, 0.1f}, &s, &b), StatusOk);
    // 3.14159 / 0.1 truncates to 31 angle steps, giving 8 * 31 + 20 = 268 bytes.
    EXPECT_EQ(s, 8 * 31 + 20);
    // There are 2 * (30 + 20) + 1 = 101 rho bins and 31 + 1 = 32 angle rows. So 4 * (600 + 3232) =
    // 15328, plus 20 rows of (30 >> 3) + 1 = 4 bytes, makes 15408.
    EXPECT_EQ(b, 4 * (w * h + 32 * 101) + h * ((w >> 3) + 1));
    EXPECT_EQ(zyliHoughProbLineGetSize_8u_C1R({40000, 40000}, kDelta, &s, &b), StatusSizeOverflow);
    uint8_t spec[64];
    // Both the size and the pointer are bad here, which pins the order of the checks: size first.
    // The next call has only the null pointer.
    EXPECT_EQ(zyliHoughProbLineInit_8u32f_C1R({0, 1}, kDelta, 0, nullptr), StatusBadSize);
    EXPECT_EQ(zyliHoughProbLineInit_8u32f_C1R({1, 1}, kDelta, 0, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliHoughProbLineInit_8u32f_C1R({1, 1}, {1, 4.0f}, 0, spec), StatusOk); // one angle
    // A recognisable value: the four refused calls below must leave the count untouched.
    int32_t n = 9;
    LineSegment32s seg[1];
    const auto* sp = reinterpret_cast<const HoughProbLineSpec*>(p.spec.data() + 1);
    EXPECT_EQ(zyliHoughProbLine_8u32f_C1R(img.data(), w, {w, h}, 0, 1, 1, seg, 1, &n, p.buf.data(), sp), StatusBadArgument);
    EXPECT_EQ(zyliHoughProbLine_8u32f_C1R(img.data(), w, {w, h}, 1, -1, 1, seg, 1, &n, p.buf.data(), sp), StatusBadArgument);
    EXPECT_EQ(zyliHoughProbLine_8u32f_C1R(img.data(), w, {0, h}, 1, 1, 1, seg, 1, &n, p.buf.data(), sp), StatusBadSize);
    EXPECT_EQ(zyliHoughProbLine_8u32f_C1R(img.data(), w, {w, h}, 1, 1, 1, seg, 1, &n, p.buf.data(), nullptr), StatusNullPointer);
    EXPECT_EQ(n, 9);
}

// The sizes hold whatever rounding mode the caller runs the detector in
// (13 / 0.001f gives one rho bin more when rounded upward).
TEST(HoughProbLine, SizesServeEveryRoundingMode)
{
    const RoiSize roi{1, 5};
    const PolarPoint32f d{0.001f, 0.3f};
    int32_t ss = 0, bs = 0;
    ASSERT_EQ(zyliHoughProbLineGetSize_8u_C1R(roi, d, &ss, &bs), StatusOk);
    std::vector<uint8_t> spec(static_cast<size_t>(ss));
    ASSERT_EQ(zyliHoughProbLineInit_8u32f_C1R(roi, d, 0, spec.data()), StatusOk);
    const uint8_t img[5] = {1, 0, 1, 1, 0};
    for (int mode : {FE_TONEAREST, FE_DOWNWARD, FE_UPWARD, FE_TOWARDZERO}) {
        // The 64 filler bytes after the reported size reveal a detector that lays out its buffer
        // for one rho bin more than the size query counted.
        std::vector<uint8_t> buf(size_t(bs) + 64, 0xA5);
        LineSegment32s seg[2];
        int32_t n = -1, s2 = 0, b2 = 0;
        // The spec was initialised once in the default mode, while the size query and the detector
        // run in each mode in turn. Default rounding returns before the checks.
        std::fesetround(mode);
        const StatusCode q = zyliHoughProbLineGetSize_8u_C1R(roi, d, &s2, &b2);
        const StatusCode st = zyliHoughProbLine_8u32f_C1R(img, 1, roi, 1, 0, 0, seg, 2, &n, buf.data(),
                                                          reinterpret_cast<const HoughProbLineSpec*>(spec.data()));
        std::fesetround(FE_TONEAREST);
        EXPECT_EQ(q, StatusOk);
        EXPECT_EQ(s2, ss);
        EXPECT_EQ(b2, bs) << mode;
        EXPECT_GE(st, 0);
        for (size_t i = size_t(bs); i < buf.size(); ++i)
            ASSERT_EQ(buf[i], 0xA5) << "wrote past the reported size, mode " << mode;
    }
}

} // namespace
