// Range counts and the Otsu level: against plain counting and a plain scan
// of the histogram, the fixed cases, the argument checks, and OpenCV's
// inRange + countNonZero and THRESH_OTSU level.
#include "zylimage.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

using namespace zyltest;

// Counts, for each computed channel, the pixels with lo <= v <= hi, both ends included. The lower
// test is a negated comparison, so a NaN lower bound sets no limit, while a NaN pixel or a NaN
// upper bound fails v <= hi and adds nothing. Channels from computed up, such as the fourth of an
// AC4 image, are left out.
template <class T>
std::vector<int64_t> plainCounts(const GuardedImage<T>& img, int computed, const T* lo, const T* hi)
{
    std::vector<int64_t> n(computed, 0);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            for (int c = 0; c < computed; ++c) {
                const T v = img.at(x, y, c);
                n[c] += !(v < lo[c]) && v <= hi[c];
            }
    return n;
}

// Compares the counts of f with plainCounts for each size and two row paddings. f takes both
// bounds as arrays, so the one-channel functions, which take plain values, come wrapped in a
// lambda.
template <class T, class F>
void checkCounts(int stored, int computed, F f)
{
    std::mt19937 g(3);
    std::vector<RoiSize> sizes = imageSizes<T>(stored);
    sizes.push_back({97, 91}); // more than 255 vectors a row run
    sizes.push_back({2000, 9});
    for (const RoiSize roi : sizes)
        for (const bool packed : {false, true}) {
            GuardedImage<T> img(roi.width, roi.height, stored, packed ? -2 * GuardedImage<T>::kGuardBytes : 3 * int(sizeof(T)));
            img.fillRandom(300.0);
            // Odd k writes NaN and even k negative zero, which gives at most two NaN pixels and
            // three of -0.0, as draws may hit the same place. NaN has to stay uncounted and -0.0
            // has to compare equal to 0.
            if constexpr (std::is_floating_point_v<T>)
                for (int k = 0; k < 5; ++k)
                    img.at(int(g() % roi.width), int(g() % roi.height), int(g() % computed)) =
                        k % 2 ? std::numeric_limits<T>::quiet_NaN() : T(-0.0);
            T lo[3], hi[3];
            // The bounds are pixels of the image itself, so equality with a bound really occurs.
            // Reversed pairs are swapped because the 8-bit forms refuse them with StatusBadRange.
            // A NaN bound fails hi < lo and stays in place. With one computed channel the modulo
            // fills all three entries from channel 0.
            for (int c = 0; c < 3; ++c) {
                lo[c] = img.at(0, 0, c % computed);
                hi[c] = img.at(roi.width - 1, roi.height - 1, c % computed);
                if (hi[c] < lo[c])
                    std::swap(lo[c], hi[c]);
            }
            // With these bounds each 8-bit channel has to reach 97 * 91 = 8827, far beyond what an
            // 8-bit running count can hold. A float NaN still stays out.
            if (roi.width == 97) { // every value
                for (int c = 0; c < 3; ++c) {
                    lo[c] = std::is_floating_point_v<T> ? T(-1e30) : T(0);
                    hi[c] = std::is_floating_point_v<T> ? T(1e30) : T(255);
                }
            }
            // Taken after the special values are placed, so that a difference found later comes
            // from the call and not from the setup.
            const auto before = img.snapshot();
            int32_t got[3] = {-1, -1, -1};
            ASSERT_EQ(f(img.ptr(), img.step(), roi, got, lo, hi), StatusOk);
            const auto want = plainCounts(img, computed, lo, hi);
            for (int c = 0; c < computed; ++c)
                EXPECT_EQ(got[c], want[c]) << typeName<T>() << " " << stored << " " << sizeName(roi) << " channel " << c;
            img.expectOnlyRegion(before, 0xF, "counting reads only");
        }
}

TEST(ImageCountInRange, AgainstPlainCounting)
{
    checkCounts<uint8_t>(1, 1, [](const uint8_t* s, int32_t st, RoiSize r, int32_t* n, const uint8_t* lo, const uint8_t* hi) {
        return zyliCountInRange_8u_C1R(s, st, r, n, lo[0], hi[0]);
    });
    checkCounts<uint8_t>(3, 3, zyliCountInRange_8u_C3R);
    checkCounts<uint8_t>(4, 3, zyliCountInRange_8u_AC4R);
    checkCounts<float>(1, 1, [](const float* s, int32_t st, RoiSize r, int32_t* n, const float* lo, const float* hi) {
        return zyliCountInRange_32f_C1R(s, st, r, n, lo[0], hi[0]);
    });
    checkCounts<float>(3, 3, zyliCountInRange_32f_C3R);
    checkCounts<float>(4, 3, zyliCountInRange_32f_AC4R);
}

TEST(ImageCountInRange, FixedCasesAndChecks)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    float f[6] = {-0.0f, 0.0f, -1.0f, 1.0f, nan, 1.5f};
    int32_t n = -1;
    EXPECT_EQ(zyliCountInRange_32f_C1R(f, 24, {6, 1}, &n, -1.0f, 1.0f), StatusOk);
    EXPECT_EQ(n, 4);
    // A NaN bound is not a bad range: the call succeeds. As the upper bound it matches nothing; as
    // the lower one it sets no limit, so the same four values up to 1.0 count as before.
    EXPECT_EQ(zyliCountInRange_32f_C1R(f, 24, {6, 1}, &n, -1.0f, nan), StatusOk);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(zyliCountInRange_32f_C1R(f, 24, {6, 1}, &n, nan, 1.0f), StatusOk);
    EXPECT_EQ(n, 4);
    uint8_t b[8] = {7, 7, 1, 2, 7, 255, 0, 7};
    EXPECT_EQ(zyliCountInRange_8u_C1R(b, 8, {8, 1}, &n, 7, 7), StatusOk);
    EXPECT_EQ(n, 4);
    n = -5;
    EXPECT_EQ(zyliCountInRange_8u_C1R(b, 8, {8, 1}, &n, 10, 9), StatusBadRange);
    EXPECT_EQ(n, -5);
    // Only the third channel is reversed (5 > 4), yet the whole call fails and n3 keeps its -5.
    const uint8_t lo[3] = {0, 0, 5}, hi[3] = {1, 1, 4};
    int32_t n3[3] = {-5, -5, -5};
    EXPECT_EQ(zyliCountInRange_8u_C3R(b, 6, {2, 1}, n3, lo, hi), StatusBadRange);
    EXPECT_EQ(zyliCountInRange_8u_C3R(b, 6, {2, 1}, n3, nullptr, hi), StatusNullPointer);
    // Calls with several faults at once fix the order of the checks: null pointer first, then
    // step, then size.
    EXPECT_EQ(zyliCountInRange_8u_C1R(b, 0, {0, 1}, &n, 0, 1), StatusBadStep);
    EXPECT_EQ(zyliCountInRange_8u_C1R(b, 8, {0, 1}, &n, 0, 1), StatusBadSize);
    EXPECT_EQ(zyliCountInRange_8u_C1R(b, 0, {0, 1}, nullptr, 0, 1), StatusNullPointer);
    EXPECT_EQ(zyliCountInRange_32f_AC4R(f, 0, {0, 0}, nullptr, nullptr, nullptr), StatusNullPointer);
    EXPECT_EQ(n3[0], -5);
}

// The level by a plain reading of the rule.
uint8_t plainOtsu(const std::vector<uint8_t>& px)
{
    double h[256] = {};
    for (const uint8_t v : px)
        h[v] += 1;
    double n = 0, sum = 0;
    for (int k = 0; k < 256; ++k) {
        n += h[k];
        // Each bin stands for its centre, k + 0.5, here and in the running sum m below; both must
        // use the same offset.
        sum += h[k] * (k + 0.5);
    }
    const double r = 1.0 / n, total = sum * r, eps = std::ldexp(1.0, -23);
    double w = 0, m = 0, best = 0;
    int level = 0;
    for (int k = 0; k < 256; ++k) {
        const double p = r * h[k];
        w += p;
        const double v = 1 - w;
        // Skips splits that leave one side practically empty, where v * w would be a division by
        // almost zero. An image of one value has no other splits, so its level stays 0.
        if (std::min(w, v) < eps || std::max(w, v) > 1 - eps)
            continue;
        m = std::fma(k + 0.5, p, m);
        // As w + v is 1, d equals m - total * w, and s is the variance between the two classes.
        // For 50 pixels of 10 and 50 of 200, k = 10 gives w = 0.5, m = 5.25, total = 105.5, d =
        // -47.5 and s = 9025.
        const double d = std::fma(m, v, (m - total) * w);
        const double s = d * d / (v * w);
        // The strict comparison keeps the first of equal splits: empty bins leave w and m
        // unchanged, so 10 wins over 11 to 199 in that example. It must come before best is
        // raised.
        if (best < s)
            level = k;
        best = std::max(s, best);
    }
    return uint8_t(level);
}

// Rows are contiguous, so px.size() should be a multiple of width. The preset 99 is what a call
// that writes nothing would return.
uint8_t otsuOf(const std::vector<uint8_t>& px, int width)
{
    uint8_t level = 99;
    EXPECT_EQ(zyliComputeThreshold_Otsu_8u_C1R(px.data(), width, {width, int(px.size()) / width}, &level), StatusOk);
    return level;
}

TEST(ImageOtsu, FixedCases)
{
    std::vector<uint8_t> half(100, 10);
    std::fill(half.begin() + 50, half.end(), 200);
    EXPECT_EQ(otsuOf(half, 10), 10);
    EXPECT_EQ(otsuOf({0, 255, 255, 255}, 2), 0);
    std::vector<uint8_t> groups;
    for (const int v : {20, 30, 200, 210})
        groups.insert(groups.end(), 25, uint8_t(v));
    EXPECT_EQ(otsuOf(groups, 20), 30);
    std::vector<uint8_t> flat(256);
    for (int i = 0; i < 256; ++i)
        flat[i] = uint8_t(i);
    // Equal bins score highest when split into halves, 128 values on each side, so the level is
    // 127.
    EXPECT_EQ(otsuOf(flat, 16), 127);
    EXPECT_EQ(otsuOf(std::vector<uint8_t>(12, 77), 3), 0);
    EXPECT_EQ(otsuOf(std::vector<uint8_t>(12, 77), 1), 0);

    // Only the width bytes of a row count; the checks in order.
    uint8_t rows[8] = {10, 10, 200, 200, 200, 10, 200, 200};
    uint8_t level = 99;
    EXPECT_EQ(zyliComputeThreshold_Otsu_8u_C1R(rows, 4, {2, 2}, &level), StatusOk);
    EXPECT_EQ(level, 10); // the four counted pixels: 10, 10, 200, 10
    EXPECT_EQ(zyliComputeThreshold_Otsu_8u_C1R(rows, 1, {2, 2}, &level), StatusBadStep);
    EXPECT_EQ(zyliComputeThreshold_Otsu_8u_C1R(rows, 2, {0, 2}, nullptr), StatusNullPointer);
    // Size is checked before step here, the reverse of the range counts, where a zero step with a
    // zero width gives StatusBadStep.
    EXPECT_EQ(zyliComputeThreshold_Otsu_8u_C1R(rows, 0, {0, 2}, &level), StatusBadSize);
    EXPECT_EQ(level, 10);
}

TEST(ImageOtsu, AgainstPlainScan)
{
    std::mt19937 g(8);
    for (int rep = 0; rep < 200; ++rep) {
        const int w = 1 + int(g() % 70), h = 1 + int(g() % 40);
        std::vector<uint8_t> px(size_t(w) * h);
        const int kind = rep % 4;
        std::normal_distribution<double> a(60 + rep % 50, 15), b(170, 25);
        for (auto& v : px) {
            // Kind 0 is uniform noise; kinds 1 and 2 draw about two thirds from a and one third
            // from b. Kind 3 replaces the draw with one of 0, 40, 80, 120 and 160, whose empty
            // bins between produce ties.
            double x = kind == 0 ? double(g() % 256) : (g() % 3 ? a(g) : b(g));
            if (kind == 3)
                x = double(g() % 5) * 40;
            // Clamped before the cast, as a draw of 260 would otherwise wrap to 4.
            v = uint8_t(std::clamp(std::lround(x), 0l, 255l));
        }
        EXPECT_EQ(otsuOf(px, w), plainOtsu(px)) << rep;
    }
}

#ifdef ZYL_HAVE_OPENCV
TEST(ImageOtsu, SameAsOpenCv)
{
    cv::setNumThreads(1);
    std::mt19937 g(9);
    int differ = 0;
    for (int rep = 0; rep < 300; ++rep) {
        cv::Mat m(8 + int(g() % 60), 8 + int(g() % 90), CV_8UC1);
        std::normal_distribution<double> a(40 + rep % 90, 10 + rep % 20), b(150 + rep % 60, 20);
        for (int y = 0; y < m.rows; ++y)
            for (int x = 0; x < m.cols; ++x)
                m.at<uint8_t>(y, x) = uint8_t(std::clamp(std::lround(g() % 2 ? a(g) : b(g)), 0l, 255l));
        cv::Mat dst;
        // With THRESH_OTSU the threshold argument 0 is ignored and the computed level is returned;
        // dst is not looked at.
        const double cvLevel = cv::threshold(m, dst, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
        uint8_t level = 0;
        ASSERT_EQ(zyliComputeThreshold_Otsu_8u_C1R(m.ptr<uint8_t>(), int32_t(m.step[0]), {m.cols, m.rows}, &level), StatusOk);
        differ += level != uint8_t(cvLevel);
    }
    EXPECT_EQ(differ, 0);
}

TEST(ImageCountInRange, SameAsOpenCv)
{
    cv::setNumThreads(1);
    std::mt19937 g(10);
    for (const RoiSize roi : {RoiSize{1, 1}, RoiSize{64, 64}, RoiSize{333, 7}}) {
        for (const int ch : {1, 3}) {
            cv::Mat m8(roi.height, roi.width, CV_8UC(ch)), m32(roi.height, roi.width, CV_32FC(ch));
            cv::randu(m8, 0, 256);
            cv::randu(m32, -100, 100);
            // The second channel accepts every byte and the third only the value 100, so the
            // widest and the narrowest range are both compared.
            const uint8_t lo8[3] = {40, 0, 100}, hi8[3] = {200, 255, 100};
            const float lo32[3] = {-20, -100, 0}, hi32[3] = {50, 0, 0.5f};
            int32_t n8[3], n32[3];
            const int32_t s8 = int32_t(m8.step[0]), s32 = int32_t(m32.step[0]);
            if (ch == 1) {
                ASSERT_EQ(zyliCountInRange_8u_C1R(m8.ptr<uint8_t>(), s8, roi, n8, lo8[0], hi8[0]), StatusOk);
                ASSERT_EQ(zyliCountInRange_32f_C1R(m32.ptr<float>(), s32, roi, n32, lo32[0], hi32[0]), StatusOk);
            } else {
                ASSERT_EQ(zyliCountInRange_8u_C3R(m8.ptr<uint8_t>(), s8, roi, n8, lo8, hi8), StatusOk);
                ASSERT_EQ(zyliCountInRange_32f_C3R(m32.ptr<float>(), s32, roi, n32, lo32, hi32), StatusOk);
            }
            // The planes are split because inRange on a multi-channel image gives one mask that
            // needs all channels in range, while the counts here are per channel.
            std::vector<cv::Mat> p8, p32;
            cv::split(m8, p8);
            cv::split(m32, p32);
            for (int c = 0; c < ch; ++c) {
                cv::Mat mask;
                cv::inRange(p8[c], lo8[c], hi8[c], mask);
                EXPECT_EQ(n8[c], cv::countNonZero(mask)) << c;
                cv::inRange(p32[c], lo32[c], hi32[c], mask);
                EXPECT_EQ(n32[c], cv::countNonZero(mask)) << c;
            }
        }
    }
}
#endif

} // namespace
