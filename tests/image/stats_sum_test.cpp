// Image sums and means: every export against an exact or long-double sum,
// the double-precision order of narrow float rows bit for bit, the float
// accumulation the hint chooses, any step, the argument checks, and
// OpenCV's cv::sum and cv::mean.
#include "zylimage.h"

#include "image/stats_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace zyltest;

namespace {

using SumFn = std::function<StatusCode(const void*, int32_t, RoiSize, double*, int32_t)>;

// The source pointer is untyped and the hint is always passed, so exports of every pixel type
// share one signature and one list type.
struct SumCall {
    std::string name;
    bool mean;
    int channels;
    SumFn f;
};

#define ZS_NOHINT
// The comma belongs to the macro: pasted after the last common argument, it adds a fifth argument
// for exports that take a hint, while ZS_NOHINT adds nothing.
#define ZS_HINT , hint
// Builds name, flags and call from the same tokens, so they cannot disagree. ZS_ENTRY(Sum, 32f,
// float, 3, HINT) is named zyliSum_32f_C3R and calls that function with the hint. The cast to void
// keeps the variant without a hint free of an unused-parameter warning.
#define ZS_ENTRY(fam, t, T, C, H)                                                              \
    SumCall{"zyli" #fam "_" #t "_C" #C "R", std::string(#fam) == "Mean", C,                    \
            [](const void* s, int32_t st, RoiSize r, double* o, int32_t hint) {                \
                (void)hint;                                                                    \
                return zyli##fam##_##t##_C##C##R(static_cast<const T*>(s), st, r, o ZS_##H);   \
            }}
#define ZS_TYPE(t, T, H)                                                                                     \
    std::vector<SumCall>                                                                                     \
    {                                                                                                        \
        ZS_ENTRY(Sum, t, T, 1, H), ZS_ENTRY(Sum, t, T, 3, H), ZS_ENTRY(Sum, t, T, 4, H),                     \
            ZS_ENTRY(Mean, t, T, 1, H), ZS_ENTRY(Mean, t, T, 3, H), ZS_ENTRY(Mean, t, T, 4, H)               \
    }

template <class T>
std::vector<SumCall> sumCalls()
{
    // The float exports are the ones that take a hint; the integer lists drop it.
    if constexpr (std::is_same_v<T, uint8_t>)
        return ZS_TYPE(8u, uint8_t, NOHINT);
    else if constexpr (std::is_same_v<T, uint16_t>)
        return ZS_TYPE(16u, uint16_t, NOHINT);
    else if constexpr (std::is_same_v<T, int16_t>)
        return ZS_TYPE(16s, int16_t, NOHINT);
    else
        return ZS_TYPE(32f, float, HINT);
}

// The pairs 13 and 14, and 16 and 17, lie on both sides of the narrow-row limits for three
// channels and for one or four. The other widths mix multiples of 8 with ones that leave a
// remainder.
const std::vector<RoiSize> kSizes = {{1, 1}, {1, 9}, {5, 1}, {8, 2}, {13, 3}, {14, 2}, {16, 3}, {17, 2},
                                     {31, 2}, {33, 3}, {64, 2}, {100, 3}, {257, 2}, {1031, 2}};

// The narrow-row order of float sums in double precision.
std::vector<double> narrowModel(const GuardedImage<float>& a, int C)
{
    std::vector<double> tot(size_t(C), 0.0);
    // Whole groups of 8 pixels go through eight partial sums; the pixels left over are added
    // singly. Width 13 makes one group and 5 single pixels.
    const int w = a.width(), groups = w / 8;
    for (int y = 0; y < a.height(); ++y) {
        for (int c = 0; c < C; ++c) {
            // The partial sums start afresh in each row and for each channel.
            double p[8] = {};
            for (int g = 0; g < groups; ++g)
                for (int j = 0; j < 8; ++j)
                    p[j] += double(a.at(8 * g + j, y, c));
            // Folds eight sums to four, to two, to one: ((p0 + p4) + (p2 + p6)) + ((p1 + p5) + (p3
            // + p7)). Double addition is not associative, so another grouping could change the
            // last bit, and the callers compare bits.
            double q[4], r[2];
            for (int i = 0; i < 4; ++i)
                q[i] = p[i] + p[i + 4];
            for (int i = 0; i < 2; ++i)
                r[i] = q[i] + q[i + 2];
            tot[size_t(c)] += r[0] + r[1];
        }
        // The single pixels are added straight to the running total, after the folded groups of
        // the same row. Adding them to the row's sum first would round differently.
        for (int x = 8 * groups; x < w; ++x)
            for (int c = 0; c < C; ++c)
                tot[size_t(c)] += double(a.at(x, y, c));
    }
    return tot;
}

// Takes the sums of all channels and uses their number to choose the arithmetic: one channel is
// divided, several are multiplied by a shared reciprocal. The two can differ in the last bit,
// which the bitwise comparisons would notice.
std::vector<double> toMeans(std::vector<double> s, RoiSize roi)
{
    // Widening before the product keeps a large pixel count from overflowing 32 bits.
    const double n = double(int64_t(roi.width) * roi.height);
    if (s.size() == 1) {
        s[0] /= n;
    } else {
        const double r = 1.0 / n;
        for (double& x : s)
            x *= r;
    }
    return s;
}

template <class T>
void checkAllSums()
{
    constexpr bool kFloat = std::is_same_v<T, float>;
    for (const SumCall& f : sumCalls<T>())
        for (const RoiSize roi : kSizes) {
            GuardedImage<T> a(roi.width, roi.height, f.channels, 8);
            a.fillRandom(1000.0);
            const int C = f.channels;
            // Integer exports ignore the hint, so one pass is enough for them.
            for (const int32_t hint : kFloat ? std::vector<int32_t>{0, 1, 2} : std::vector<int32_t>{0}) {
                const std::string what = f.name + " " + sizeName(roi) + " hint " + std::to_string(hint);
                ResultArray<double> out(C);
                ASSERT_EQ(f.f(a.ptr(), a.step(), roi, out.data(), hint), StatusOk) << what;
                EXPECT_TRUE(out.guardsIntact()) << what;
                // Integer sums are exact in 64 bits and convert to double without loss at these
                // sizes, so even the means can be compared bit for bit.
                if constexpr (!kFloat) {
                    std::vector<double> want(static_cast<size_t>(C));
                    for (int c = 0; c < C; ++c) {
                        int64_t s = 0;
                        for (int y = 0; y < roi.height; ++y)
                            for (int x = 0; x < roi.width; ++x)
                                s += a.at(x, y, c);
                        want[size_t(c)] = double(s);
                    }
                    if (f.mean)
                        want = toMeans(want, roi);
                    for (int c = 0; c < C; ++c)
                        EXPECT_EQ(bitsOf(out[c]), bitsOf(want[size_t(c)])) << what << " channel " << c;
                } else {
                    // Up to this width the double-precision order applies whatever the hint, so
                    // all three hints must give the model's bits.
                    const bool narrow = roi.width <= (C == 3 ? 13 : 16);
                    if (narrow) {
                        auto want = narrowModel(a, C);
                        if (f.mean)
                            want = toMeans(want, roi);
                        for (int c = 0; c < C; ++c)
                            EXPECT_EQ(bitsOf(out[c]), bitsOf(want[size_t(c)])) << what << " channel " << c;
                    }
                    // Against the long-double sum, relative to the sum of
                    // magnitudes: double lanes, or float lanes over a row (C3)
                    // or the whole image.
                    const double n = double(roi.width) * roi.height;
                    // A narrow row or hint 2 means double precision. Otherwise the bound grows
                    // with the number of additions in float, at about 2^-24 each: for 1031x2 that
                    // is 2062 * 6e-8 + 1e-7, about 1.2e-4, with one or four channels, and half as
                    // much with three. Hint 0 gets the loose bound, so either accumulation would
                    // pass.
                    const double per = (narrow || hint == 2) ? 1e-15 : (C == 3 ? roi.width : n) * 6e-8 + 1e-7;
                    for (int c = 0; c < C; ++c) {
                        long double s = 0, m = 0;
                        for (int y = 0; y < roi.height; ++y)
                            for (int x = 0; x < roi.width; ++x) {
                                s += a.at(x, y, c);
                                // The error is measured against the sum of magnitudes, because a
                                // sum near zero after cancellation would make a plain relative
                                // error meaningless.
                                m += std::fabs(a.at(x, y, c));
                            }
                        const double scale = f.mean ? 1.0 / n : 1.0;
                        EXPECT_LE(std::fabs(double(s) * scale - out[c]), double(m) * scale * per) << what << " channel " << c;
                    }
                }
            }
        }
}

TEST(ImageSum, EveryExportAgainstReference)
{
    checkAllSums<uint8_t>();
    checkAllSums<uint16_t>();
    checkAllSums<int16_t>();
    checkAllSums<float>();
}

// Any step: zero repeats the first row, negative walks up; an image read
// without padding gives what the padded one gives.
template <class T>
void checkSteps()
{
    for (const SumCall& f : sumCalls<T>()) {
        const int C = f.channels;
        // 37 pixels is past the narrow limit of every channel count, so the float exports take
        // their wide path here.
        GuardedImage<T> a(37, 4, C);
        a.fillRandom(100.0);
        double zero[4], first[4], up[4], down[4], tight[4];
        ASSERT_EQ(f.f(a.ptr(), 0, {37, 4}, zero, 0), StatusOk);
        ASSERT_EQ(f.f(a.ptr(), a.step(), {37, 1}, first, 0), StatusOk);
        // Starting at the last row with the step negated visits the same four rows from bottom to
        // top.
        const T* last = &a.at(0, 3);
        ASSERT_EQ(f.f(last, -a.step(), {37, 4}, up, 0), StatusOk);
        ASSERT_EQ(f.f(a.ptr(), a.step(), {37, 4}, down, 0), StatusOk);
        TightImage<T> t(37, 4, C);
        t.copyFrom(a);
        ASSERT_EQ(f.f(t.ptr(), t.step(), {37, 4}, tight, 0), StatusOk);
        for (int c = 0; c < C; ++c) {
            // Step 0 reads the first row four times: the sum is four times that of one row and the
            // mean is unchanged. Both hold exactly for integers, since scaling by 4 costs no
            // rounding.
            const double want = f.mean ? first[c] : 4.0 * first[c];
            if constexpr (std::is_same_v<T, float>) {
                EXPECT_NEAR(zero[c], want, 1e-3 * std::fabs(want) + 1e-3) << f.name;
            } else {
                EXPECT_EQ(zero[c], want) << f.name;
                EXPECT_EQ(up[c], down[c]) << f.name;
            }
            // Same pixels in the same order, with a different step: the bits must agree even for
            // float.
            EXPECT_EQ(bitsOf(tight[c]), bitsOf(down[c])) << f.name;
        }
    }
}

TEST(ImageSum, AnyStepAndNoReadPastTheRegion)
{
    checkSteps<uint8_t>();
    checkSteps<uint16_t>();
    checkSteps<int16_t>();
    checkSteps<float>();
}

template <class T>
void checkArguments()
{
    for (const SumCall& f : sumCalls<T>()) {
        GuardedImage<T> a(3, 2, f.channels);
        struct Case {
            bool nullSrc, nullOut;
            RoiSize roi;
            StatusCode want;
        };
        // Two of the cases also have an empty region, and the null pointer must win over it. The
        // last two have valid pointers and leave the size as the sole error.
        for (const Case& k : {Case{true, false, {3, 2}, StatusNullPointer}, Case{false, true, {3, 2}, StatusNullPointer},
                              Case{false, true, {0, 2}, StatusNullPointer}, Case{true, false, {0, 0}, StatusNullPointer},
                              Case{false, false, {0, 2}, StatusBadSize}, Case{false, false, {3, -2}, StatusBadSize}}) {
            // A fresh array for each case, so a write by one refused call cannot be blamed on
            // another.
            ResultArray<double> out(f.channels);
            EXPECT_EQ(f.f(k.nullSrc ? nullptr : a.ptr(), a.step(), k.roi, k.nullOut ? nullptr : out.data(), 0), k.want)
                << f.name;
            EXPECT_TRUE(out.untouched()) << f.name;
        }
    }
}

TEST(ImageSum, ArgumentChecks)
{
    checkArguments<uint8_t>();
    checkArguments<uint16_t>();
    checkArguments<int16_t>();
    checkArguments<float>();
}

// Bands keep the integer sums exact past every 32-bit and 64-bit lane.
TEST(ImageSum, ExactBands)
{
    // One pixel per row and 100000 rows. The sums are -3276800000 and 3276700000, outside a signed
    // 32-bit integer, and 6553500000 for 16u, past 2^32.
    std::vector<int16_t> lo(100000, -32768), hi(100000, 32767);
    std::vector<uint16_t> u(100000, 65535);
    double v = 0;
    EXPECT_EQ(zyliSum_16s_C1R(lo.data(), 2, {1, 100000}, &v), StatusOk);
    EXPECT_EQ(v, -32768.0 * 100000);
    EXPECT_EQ(zyliSum_16s_C1R(hi.data(), 2, {1, 100000}, &v), StatusOk);
    EXPECT_EQ(v, 32767.0 * 100000);
    EXPECT_EQ(zyliSum_16u_C1R(u.data(), 2, {1, 100000}, &v), StatusOk);
    EXPECT_EQ(v, 65535.0 * 100000);
    double v3[3];
    // 33333 pixels of three channels use 99999 of the 100000 values.
    EXPECT_EQ(zyliSum_16s_C3R(lo.data(), 6, {33333, 1}, v3), StatusOk);
    for (double x : v3)
        EXPECT_EQ(x, -32768.0 * 33333);
    // 70000 x 70000 bytes of 255 through a step of 0 (one row in memory).
    std::vector<uint8_t> row(70000, 255);
    // About 1.25e12, far past 32 bits yet exact in a double. Step 0 keeps the memory at 70000
    // bytes.
    EXPECT_EQ(zyliSum_8u_C1R(row.data(), 0, {70000, 70000}, &v), StatusOk);
    EXPECT_EQ(v, 255.0 * 70000 * 70000);
    std::vector<uint8_t> row3(3 * 5000, 255);
    EXPECT_EQ(zyliSum_8u_C3R(row3.data(), 0, {5000, 5000}, v3), StatusOk);
    for (double x : v3)
        EXPECT_EQ(x, 255.0 * 5000 * 5000);
    // 65536 x 65536 pixels of 7: the count is a 64-bit product.
    std::vector<uint8_t> sevens(65536, 7);
    // 65536 * 65536 is 2^32, which would wrap to 0 in 32 bits and ruin the division.
    EXPECT_EQ(zyliMean_8u_C1R(sevens.data(), 0, {65536, 65536}, &v), StatusOk);
    EXPECT_EQ(v, 7.0);
    // The contiguous image as one long row and with a padded step.
    GuardedImage<uint8_t> g(97, 31, 1, 5);
    g.fillRandom();
    TightImage<uint8_t> t(97, 31, 1);
    t.copyFrom(g);
    double a = 0, b = 0;
    EXPECT_EQ(zyliSum_8u_C1R(g.ptr(), g.step(), g.roi(), &a), StatusOk);
    EXPECT_EQ(zyliSum_8u_C1R(t.ptr(), t.step(), t.roi(), &b), StatusOk);
    // Integer sums are exact, so splitting the pixels differently cannot change the result.
    EXPECT_EQ(a, b);
}

TEST(ImageSum, MeansDivideOrMultiplyByTheReciprocal)
{
    // 196 bytes are enough for the four-channel call; the calls with fewer channels read the front
    // of the same buffer.
    std::vector<uint8_t> ones(7 * 7 * 4, 1);
    double m[4];
    EXPECT_EQ(zyliMean_8u_C1R(ones.data(), 7, {7, 7}, m), StatusOk);
    EXPECT_EQ(m[0], 1.0);
    EXPECT_EQ(zyliMean_8u_C3R(ones.data(), 21, {7, 7}, m), StatusOk);
    // 1 / 49 is rounded when stored, and multiplying it by 49 lands just below 1, where the
    // one-channel division 49 / 49 gives exactly 1.
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(m[c], 0.9999999999999999);
    EXPECT_EQ(zyliMean_8u_C4R(ones.data(), 28, {7, 7}, m), StatusOk);
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(m[c], 0.9999999999999999);
}

// The hint decides the float accumulation of rows wider than 16 pixels (13
// for three channels): single-precision lanes (over the whole image for one
// and four channels, over a row for three) or double precision.
TEST(ImageSum, FloatAccumulationByHint)
{
    std::vector<float> big(17 * 10 * 4, 3e37f);
    double v = 0, v4[4], v3[3];
    // 170 values of 3e37 add up to 5.1e39, past the float maximum of about 3.4e38, so an infinite
    // result shows that the sum was held in single precision. The same call with hint 2 stays
    // finite.
    EXPECT_EQ(zyliSum_32f_C1R(big.data(), 68, {17, 10}, &v, 1), StatusOk);
    EXPECT_TRUE(std::isinf(v));
    EXPECT_EQ(zyliSum_32f_C1R(big.data(), 68, {17, 10}, &v, 2), StatusOk);
    EXPECT_NEAR(v, 170 * double(3e37f), 1e25);
    // At 16 pixels the row is narrow, so even hint 1 must stay finite on values that overflowed at
    // 17.
    for (const int32_t hint : {0, 1, 2}) {
        EXPECT_EQ(zyliSum_32f_C1R(big.data(), 64, {16, 10}, &v, hint), StatusOk);
        EXPECT_EQ(v, 160 * double(3e37f)) << hint;
    }
    // The step is 17 pixels of four 4-byte floats, 272 bytes.
    EXPECT_EQ(zyliSum_32f_C4R(big.data(), 17 * 16, {17, 10}, v4, 1), StatusOk);
    for (double x : v4)
        EXPECT_TRUE(std::isinf(x));
    // Three channels: each row's sum fits a float, the whole sum does not.
    std::vector<float> rows(20 * 3 * 40, 1e37f);
    EXPECT_EQ(zyliSum_32f_C3R(rows.data(), 240, {20, 40}, v3, 1), StatusOk);
    for (double x : v3)
        EXPECT_NEAR(x, 800 * double(1e37f), 1e-6 * 8e39);
    // Special values stay in their channel.
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    std::vector<float> sp(3 * 20, 1.0f);
    // Index 1 is channel 1 of the first pixel; 5 and 8 are both channel 2, in the second and
    // third. There the two infinities of opposite sign meet and make NaN, while channel 0 keeps
    // its twenty ones.
    sp[1] = nan;
    sp[5] = inf;
    sp[8] = -inf;
    for (const int32_t hint : {1, 2}) {
        EXPECT_EQ(zyliSum_32f_C3R(sp.data(), 240, {20, 1}, v3, hint), StatusOk);
        EXPECT_EQ(v3[0], 20.0);
        EXPECT_TRUE(std::isnan(v3[1]));
        EXPECT_TRUE(std::isnan(v3[2]));
    }
}

#ifdef ZYL_HAVE_OPENCV
template <class T>
void checkOpenCV()
{
    cv::setNumThreads(1);
    for (const int C : {1, 3, 4})
        for (const RoiSize roi : {RoiSize{123, 45}, RoiSize{8, 9}}) {
            GuardedImage<T> a(roi.width, roi.height, C, 4);
            a.fillRandom(100.0);
            // cv::Scalar holds four doubles, enough for each channel count in the loop.
            const cv::Scalar s = cv::sum(cvView(a)), m = cv::mean(cvView(a));
            // OpenCV sums floats partly in single precision.
            const double mags = double(roi.width) * roi.height * 100.0;
            for (const SumCall& f : sumCalls<T>()) {
                if (f.channels != C)
                    continue;
                double out[4];
                // Hint 2 asks for double precision, so that the float allowance below is left for
                // OpenCV's own rounding.
                ASSERT_EQ(f.f(a.ptr(), a.step(), roi, out, 2), StatusOk);
                for (int c = 0; c < C; ++c) {
                    const double want = f.mean ? m[c] : s[c];
                    // Integer sums must agree exactly and integer means to 1e-13 relative. Float
                    // sums may differ by a millionth of the pixel count times 100, about 0.55 for
                    // 123x45, and float means by 1e-4.
                    EXPECT_NEAR(out[c], want, (std::is_same_v<T, float> ? 1e-6 * (f.mean ? 100.0 : mags) : f.mean ? 1e-13 * std::fabs(want) : 0.0))
                        << f.name << " channel " << c;
                }
            }
        }
}

TEST(ImageSum, AgreesWithOpenCV)
{
    checkOpenCV<uint8_t>();
    checkOpenCV<uint16_t>();
    checkOpenCV<int16_t>();
    checkOpenCV<float>();
}
#endif

} // namespace
