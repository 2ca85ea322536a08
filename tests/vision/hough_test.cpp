// Standard Hough lines against a whole-grid reference of the voting,
// peak and ordering rules, on synthetic images with known lines, with the
// region form's gates, the capacity and the checks; OpenCV's HoughLines as
// a cross-check of the strongest lines.
#include "zylvision.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#if defined(ZYL_HAVE_OPENCV)
#include <opencv2/imgproc.hpp>
#endif

namespace {

// A packed 8-bit image, row after row without padding, so its width also serves as the step.
struct Img {
    int w, h;
    std::vector<uint8_t> v;
    Img(int w_, int h_) : w(w_), h(h_), v(size_t(w_) * h_, 0) {}
    void line(double x0, double y0, double x1, double y1)
    {
        // The + 1 keeps n above zero even when both ends coincide. Samples are then slightly less
        // than a pixel apart, so some hit the same pixel twice, which only sets it again.
        const int n = int(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0))) + 1;
        for (int i = 0; i <= n; ++i) {
            const int x = int(std::lround(x0 + (x1 - x0) * i / n)), y = int(std::lround(y0 + (y1 - y0) * i / n));
            // Samples outside are dropped. scene() needs this: with w = 62, an end at x = 61.7
            // rounds to column 62.
            if (x >= 0 && y >= 0 && x < w && y < h)
                v[size_t(y) * w + x] = 255;
        }
    }
};

// A peak in grid units; bin includes the offset that places rho 0 in the middle, so rho is (bin -
// off) * d.rho.
struct Found {
    int bin, angle, votes;
};

// The whole (angle, bin) grid voted by the detector's arithmetic, every
// peak of it, then the strongest M in descending votes (stable: found
// first, lower angle then lower bin, first).
std::vector<PolarPoint32f> refHough(const Img& im, PolarPoint32f d, int thr, int m, bool* full,
                                    const PolarPoint32f* range = nullptr)
{
    // Angles run from 0 to t inclusive. For a step of one degree the quotient is just below 180,
    // so t = 179 and pi, which would repeat angle 0, is left out.
    const int t = int(3.14159 / double(d.theta));
    // Bins cover rho from -(w + h) to w + h. A 200 x 100 image at step 1 has r = 601 and off =
    // 300, so rho 40 falls in bin 340.
    const int r = int(float(2 * (im.w + im.h) + 1) / d.rho), off = (r - 1) / 2;
    std::vector<int> ct(size_t(t) + 1), st(size_t(t) + 1);
    // The tables hold cosine and sine already divided by the rho step, with 10 fractional bits;
    // the voting below removes them with + 512 and >> 10.
    const double k = double(1.0f / d.rho) * 1024.0;
    // The table angle is accumulated in float, not computed as i * d.theta. The two can differ in
    // the last bits and so in a truncated table entry, so keep this form.
    float a = 0;
    for (int i = 0; i <= t; ++i, a += d.theta) {
        ct[size_t(i)] = int(std::cos(double(a)) * k);
        st[size_t(i)] = int(std::sin(double(a)) * k);
    }
    // The rho gate is turned into bins, both ends included. With range -20 to 35, step 1 and a 62
    // x 47 image, off is 109 and the gate is bins 89 to 144.
    const int blo = range ? int(std::fma(range[0].rho, 1.0f / d.rho, float(off))) : 0;
    const int bhi = range ? int(std::fma(range[1].rho, 1.0f / d.rho, float(off))) : 0;
    auto angOk = [&](int i) { return !range || (range[0].theta <= float(i) * d.theta && float(i) * d.theta <= range[1].theta); };
    // Each angle row has a guard cell at either end: bin b is stored at b + 1, so bins -1 and r
    // can take votes without touching a neighbouring row.
    std::vector<int> grid(size_t(t + 1) * (r + 2), 0);
    // Reads 0 outside the real bins and angles, the guard cells included.
    auto at = [&](int i, int b) { return i < 0 || i > t || b < 0 || b >= r ? 0 : grid[size_t(i) * (r + 2) + b + 1]; };
    for (int i = 0; i <= t; ++i) {
        if (!angOk(i))
            continue;
        for (int y = 0; y < im.h; ++y)
            for (int x = 0; x < im.w; ++x) {
                if (!im.v[size_t(y) * im.w + x])
                    continue;
                int b;
                // This form sums in float and the region form below in integers. They agree while
                // the values fit a float's 24 bits and may part beyond that. Example at angle 0,
                // step 1: x = 30 gives (30720 + 512) >> 10 = 30, plus off.
                if (!range)
                    b = ((int(std::lrint(float(x) * float(ct[size_t(i)]) + float(y) * float(st[size_t(i)]))) + 512) >> 10) + off;
                else {
                    b = ((ct[size_t(i)] * x + (y * st[size_t(i)] + 512)) >> 10) + off;
                    // Votes outside the gate are never counted, so a bin at its edge is compared
                    // with an empty neighbour in the peak test.
                    if (b < blo || b > bhi)
                        continue;
                }
                if (b >= -1 && b <= r)
                    ++grid[size_t(i) * (r + 2) + b + 1];
            }
    }
    std::vector<Found> f;
    for (int i = 0; i <= t; ++i) {
        if (!angOk(i))
            continue;
        for (int b = 0; b < r; ++b) {
            const int v = at(i, b);
            // Bin 0 is compared with the real votes in the left guard cell. The last bin is not
            // treated alike: at() gives 0 for its right neighbour.
            const int left = b == 0 ? grid[size_t(i) * (r + 2)] : at(i, b - 1);
            // Strict on the lower bin and angle, not on the higher ones, so two equal neighbours
            // yield one peak: with 5 votes in bins 10 and 11, bin 10 passes and bin 11 fails. The
            // threshold is strict too: thr 3 needs 4 votes.
            if (v > thr && v > left && v >= at(i, b + 1) && v > at(i - 1, b) && v >= at(i + 1, b))
                f.push_back({b, i, v});
        }
    }
    std::stable_sort(f.begin(), f.end(), [](const Found& p, const Found& q) { return p.votes > q.votes; });
    *full = int(f.size()) > m;
    std::vector<PolarPoint32f> out;
    for (size_t j = 0; j < f.size() && int(j) < m; ++j)
        out.push_back({float(f[j].bin - off) * d.rho, float(f[j].angle) * d.theta});
    return out;
}

// Runs the whole-image form, or the region form when a range is given. The range is not const
// because the region form may clamp it in place.
std::vector<PolarPoint32f> runHough(const Img& im, PolarPoint32f d, int thr, int m, StatusCode* st,
                                    PolarPoint32f* range = nullptr)
{
    int32_t size = 0;
    EXPECT_EQ(zyliHoughLineGetSize_8u_C1R({im.w, im.h}, d, m, &size), StatusOk);
    std::vector<uint8_t> buf(static_cast<size_t>(size));
    // The element at index m is a marker that the call must leave alone.
    std::vector<PolarPoint32f> out(size_t(m) + 1, PolarPoint32f{-99, -99});
    int32_t n = -1;
    *st = range ? zyliHoughLine_Region_8u32f_C1R(im.v.data(), im.w, {im.w, im.h}, out.data(), range, m, &n, d, thr,
                                                 buf.data())
                : zyliHoughLine_8u32f_C1R(im.v.data(), im.w, {im.w, im.h}, d, thr, out.data(), m, &n, buf.data());
    EXPECT_EQ(out[size_t(m)].rho, -99.0f) << "wrote past the capacity";
    out.resize(size_t(std::max(n, 0)));
    return out;
}

// The evaluation order of the u(g) arguments is up to the compiler, so the picture may vary
// between builds. That does not matter, as reference and detector are given the same Img.
Img scene(int w, int h, int seed)
{
    Img im(w, h);
    std::mt19937 g{uint32_t(seed)};
    std::uniform_real_distribution<double> u(0, 1);
    for (int k = 0; k < 5; ++k)
        im.line(u(g) * w, u(g) * h, u(g) * w, u(g) * h);
    // A noise pixel may land on a line and turn 255 into 1; a pixel votes once for any non-zero
    // value.
    for (int k = 0; k < 40; ++k)
        im.v[size_t(g() % uint32_t(w * h))] = 1;
    return im;
}

void expectSame(const std::vector<PolarPoint32f>& a, const std::vector<PolarPoint32f>& b)
{
    // The sizes must match before b is indexed. The values are then compared exactly, since the
    // reference scales bins and angles by the same float products.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].rho, b[i].rho) << i;
        EXPECT_EQ(a[i].theta, b[i].theta) << i;
    }
}

TEST(HoughLine, MatchesReference)
{
    const PolarPoint32f steps[] = {{1, float(M_PI / 180)}, {2.5f, 0.05f}, {0.7f, 0.3f}};
    int seed = 1;
    for (PolarPoint32f d : steps)
        for (int m : {1, 4, 200})
            for (int thr : {3, 12}) {
                // The seed also changes the width, from 62 to 79 over the 18 cases, so row lengths
                // vary.
                const Img im = scene(61 + seed, 47, seed);
                ++seed;
                bool full = false;
                StatusCode st;
                const auto want = refHough(im, d, thr, m, &full);
                const auto got = runHough(im, d, thr, m, &st);
                SCOPED_TRACE("step " + std::to_string(d.rho) + "," + std::to_string(d.theta) + " m " + std::to_string(m));
                EXPECT_EQ(st, full ? StatusWarnDstFull : StatusOk);
                expectSame(got, want);
                // Built afresh in each round, and read by the reference before the detector gets a
                // chance to alter it.
                PolarPoint32f range[2] = {{-20, 0.4f}, {35, 2.0f}};
                const auto wantR = refHough(im, d, thr, m, &full, range);
                const auto gotR = runHough(im, d, thr, m, &st, range);
                EXPECT_EQ(st, full ? StatusWarnDstFull : StatusOk);
                expectSame(gotR, wantR);
            }
}

TEST(HoughLine, KnownLines)
{
    Img im(200, 100);
    im.line(0, 40, 199, 40);  // rho 40 at pi/2
    im.line(30, 0, 30, 99);   // rho 30 at 0
    im.line(0, 0, 99, 99);    // the diagonal through the origin: rho 0 at 3 pi / 4
    const PolarPoint32f d{1, float(M_PI / 180)};
    StatusCode st;
    // The row has 200 pixels, the column and the diagonal 100 each. That tie goes to the lower
    // angle, so the column at 0 precedes the diagonal at 3 pi / 4.
    const auto got = runHough(im, d, 50, 3, &st);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_NEAR(got[0].theta, M_PI / 2, 0.02);
    EXPECT_NEAR(got[0].rho, 40, 1.01);
    EXPECT_NEAR(got[1].theta, 0, 0.02);
    EXPECT_NEAR(got[1].rho, 30, 1.01);
    EXPECT_NEAR(got[2].theta, 3 * M_PI / 4, 0.02);
    EXPECT_NEAR(got[2].rho, 0, 1.01);
    // An empty image finds nothing.
    Img empty(30, 20);
    EXPECT_TRUE(runHough(empty, d, 1, 5, &st).empty());
    EXPECT_EQ(st, StatusOk);
    // The region form with a theta range beyond pi is clamped in place; a
    // rho range that covers no bin finds nothing.
    PolarPoint32f range[2] = {{-500, -1}, {500, 10}};
    // After clamping, the gates exclude nothing: rho within 500 exceeds w + h = 300. The result
    // must therefore equal that of the whole-image form.
    const auto all = runHough(im, d, 50, 3, &st, range);
    EXPECT_EQ(range[0].theta, 0.0f);
    EXPECT_EQ(range[1].theta, 3.1415901f);
    expectSame(all, got);
    PolarPoint32f none[2] = {{1000, 0}, {2000, 3}};
    EXPECT_TRUE(runHough(im, d, 50, 3, &st, none).empty());
}

TEST(HoughLine, Checks)
{
    int32_t s = 0, n = 7;
    const PolarPoint32f d{1, 0.1f};
    // The size is bad as well, so this pins the order: the null pointer is reported first.
    EXPECT_EQ(zyliHoughLineGetSize_8u_C1R({0, 1}, d, 1, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliHoughLineGetSize_8u_C1R({0, 1}, d, 1, &s), StatusBadSize);
    EXPECT_EQ(zyliHoughLineGetSize_8u_C1R({1, 1}, {0, 0.1f}, 1, &s), StatusBadArgument);
    EXPECT_EQ(zyliHoughLineGetSize_8u_C1R({1, 1}, {1, NAN}, 1, &s), StatusBadArgument);
    EXPECT_EQ(zyliHoughLineGetSize_8u_C1R({30000, 30000}, d, 1, &s), StatusSizeOverflow);
    uint8_t img[16] = {}, buf[4096];
    PolarPoint32f out[4];
    struct C {
        int32_t step;
        RoiSize roi;
        PolarPoint32f d;
        int32_t thr, m;
        StatusCode want;
    } cases[] = {
        {0, {4, 4}, d, 1, 1, StatusBadStep},
        {4, {4, 4}, d, 1, 0, StatusBadSize},
        {4, {4, 4}, {-1, 0.1f}, 1, 1, StatusBadArgument},
        {4, {4, 4}, {9, 0.1f}, 1, 1, StatusBadArgument}, // rho step above w + h
        {4, {4, 4}, {8, 0.1f}, 1, 1, StatusOk},
        {4, {4, 4}, {1, 3.14159f}, 1, 1, StatusBadArgument},
        {4, {4, 4}, d, 0, 1, StatusBadArgument},
    };
    for (const C& c : cases) {
        // Sized with rho step 1 and four lines. The one accepted case has rho step 8, equal to w +
        // h, and needs fewer bins and lines than that.
        ASSERT_EQ(zyliHoughLineGetSize_8u_C1R(c.roi, {1, 0.1f}, 4, &s), StatusOk);
        ASSERT_LE(s, int32_t(sizeof buf));
        EXPECT_EQ(zyliHoughLine_8u32f_C1R(img, c.step, c.roi, c.d, c.thr, out, c.m, &n, buf), c.want);
    }
    // The theta limits are reversed. The call must set the count to 0, replacing the earlier 7,
    // and leave the range as it was.
    PolarPoint32f bad[2] = {{0, 2}, {5, 1}};
    EXPECT_EQ(zyliHoughLine_Region_8u32f_C1R(img, 4, {4, 4}, out, bad, 4, &n, d, 1, buf), StatusBadRange);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(bad[0].theta, 2.0f);
    EXPECT_EQ(zyliHoughLine_Region_8u32f_C1R(img, 4, {4, 4}, out, nullptr, 4, &n, d, 1, buf), StatusNullPointer);
}

// The grid fixes the buffer's layout: a size asked for in one rounding mode
// serves a detector run in any other. 13 / 0.001f rounds to 12999.999 in the
// default mode but to 13000 upward, one rho bin more.
TEST(HoughLine, SizeServesEveryRoundingMode)
{
    const RoiSize roi{1, 5};
    const PolarPoint32f d{0.001f, 0.3f};
    const int32_t m = 2;
    int32_t size = 0;
    ASSERT_EQ(zyliHoughLineGetSize_8u_C1R(roi, d, m, &size), StatusOk);
    const uint8_t img[5] = {1, 0, 1, 1, 0};
    for (int mode : {FE_TONEAREST, FE_DOWNWARD, FE_UPWARD, FE_TOWARDZERO}) {
        std::vector<uint8_t> buf(size_t(size) + 64, 0xA5);
        PolarPoint32f out[m];
        // Declared inside the loop so that each mode starts from an unclamped range.
        PolarPoint32f range[2] = {{-5, 0}, {5, 3}};
        int32_t n = -1, again = 0;
        std::fesetround(mode);
        const StatusCode q = zyliHoughLineGetSize_8u_C1R(roi, d, m, &again);
        const StatusCode a = zyliHoughLine_8u32f_C1R(img, 1, roi, d, 1, out, m, &n, buf.data());
        // Reuses the buffer as the previous call left it, so the filler check below covers both
        // forms.
        const StatusCode b = zyliHoughLine_Region_8u32f_C1R(img, 1, roi, out, range, m, &n, d, 1, buf.data());
        std::fesetround(FE_TONEAREST);
        EXPECT_EQ(q, StatusOk);
        EXPECT_EQ(again, size) << mode;
        EXPECT_GE(a, 0);
        EXPECT_GE(b, 0);
        for (size_t i = size_t(size); i < buf.size(); ++i)
            ASSERT_EQ(buf[i], 0xA5) << "wrote past the reported size, mode " << mode;
    }
}

#if defined(ZYL_HAVE_OPENCV)
// OpenCV's HoughLines finds the same strongest lines (its peak and
// ordering rules differ in ties, so only lines well apart are compared).
TEST(HoughLine, AgreesWithOpenCV)
{
    Img im(320, 240);
    im.line(0, 100, 319, 100);
    im.line(50, 0, 250, 239);
    im.line(300, 10, 20, 200);
    const PolarPoint32f d{1, float(CV_PI / 180)};
    StatusCode st;
    const auto got = runHough(im, d, 80, 3, &st);
    const cv::Mat m(im.h, im.w, CV_8U, im.v.data());
    std::vector<cv::Vec2f> cv;
    cv::HoughLines(m, cv, 1, CV_PI / 180, 80);
    ASSERT_GE(cv.size(), 3u);
    ASSERT_EQ(got.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        bool match = false;
        // Ours may match any of OpenCV's first three, whatever their order. The tolerances allow
        // about one step each way, and none of the lines has an angle near 0 or pi, where rho
        // could change sign.
        for (size_t j = 0; j < 3; ++j)
            match |= std::fabs(cv[j][0] - got[size_t(i)].rho) <= 1.5f && std::fabs(cv[j][1] - got[size_t(i)].theta) <= 0.02f;
        EXPECT_TRUE(match) << got[size_t(i)].rho << " " << got[size_t(i)].theta;
    }
}
#endif

} // namespace
