// Cross-checks with OpenCV where its definitions are the vision library's:
// masked norms, mean and deviation, minimum and maximum with locations,
// accumulation and absolute differences. Exact where both are exact;
// within the rounding where OpenCV orders or rounds float work otherwise
// (it rounds products and squares before adding them, blends as
// A (1 - alpha) + x alpha, and adds DBL_EPSILON to relative denominators).
#if defined(ZYL_HAVE_OPENCV)

#include "vision/vision_kit.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

using namespace zyltest;

namespace {

// A pixel type that is neither uint8_t nor uint16_t ends in the float branch, so a further element
// type needs a branch of its own; otherwise its bytes would be read as 32-bit floats.
template <class T>
int cvType(int channels)
{
    if constexpr (std::is_same_v<T, uint8_t>)
        return CV_8UC(channels);
    else if constexpr (std::is_same_v<T, uint16_t>)
        return CV_16UC(channels);
    else
        return CV_32FC(channels);
}

// Builds a matrix header over the image's own pixels, without copying. OpenCV therefore reads what
// our functions read, and what it writes shows up in g, which must outlive the returned matrix.
// The row length goes in bytes, padding included.
template <class T>
cv::Mat wrap(GuardedImage<T>& g)
{
    return cv::Mat(g.height(), g.width(), cvType<T>(g.elems()), g.ptr(), size_t(g.step()));
}

// One pixel, a row shorter than 8, a row one pixel past 32, and long rows.
const RoiSize kSizes[] = {{1, 1}, {7, 3}, {33, 5}, {640, 11}};

template <class T>
class OpenCvStats : public ::testing::Test {};
using CvTypes = ::testing::Types<uint8_t, uint16_t, float>;
TYPED_TEST_SUITE(OpenCvStats, CvTypes);

TYPED_TEST(OpenCvStats, MaskedNormsMeanAndExtremes)
{
    using T = TypeParam;
    // One thread keeps OpenCV from splitting the image among workers, so the order of its float
    // sums does not depend on the machine.
    cv::setNumThreads(1);
    for (RoiSize roi : kSizes) {
        GuardedImage<T> a(roi.width, roi.height, 1), b(roi.width, roi.height, 1);
        a.fillRandom(50.0);
        b.fillRandom(50.0);
        auto m = randomMask(roi, 50);
        m.at(0, 0) = 1;  // OpenCV has nothing to report for an empty mask
        cv::Mat ca = wrap(a), cb = wrap(b), cm = wrap(m);
        // Zero turns EXPECT_NEAR into a test for equality, which integer Inf and L1 norms must
        // pass; float norms get a relative margin.
        const double tol = std::is_integral_v<T> ? 0.0 : 1e-5;
        using NormFn1 = StatusCode (*)(const T*, int32_t, const uint8_t*, int32_t, RoiSize, double*);
        using NormFn2 = StatusCode (*)(const T*, int32_t, const T*, int32_t, const uint8_t*, int32_t, RoiSize, double*);
        // Slot k of both arrays must hold the norm that kinds[k] names below: Inf, L1, L2.
        NormFn1 one[3];
        NormFn2 diff[3];
        // The branches have to be if constexpr: the exports take different pixel pointers, so the
        // assignments for the other types would not compile for this T.
        if constexpr (std::is_same_v<T, uint8_t>) {
            one[0] = zyliNorm_Inf_8u_C1MR, one[1] = zyliNorm_L1_8u_C1MR, one[2] = zyliNorm_L2_8u_C1MR;
            diff[0] = zyliNormDiff_Inf_8u_C1MR, diff[1] = zyliNormDiff_L1_8u_C1MR, diff[2] = zyliNormDiff_L2_8u_C1MR;
        } else if constexpr (std::is_same_v<T, uint16_t>) {
            one[0] = zyliNorm_Inf_16u_C1MR, one[1] = zyliNorm_L1_16u_C1MR, one[2] = zyliNorm_L2_16u_C1MR;
            diff[0] = zyliNormDiff_Inf_16u_C1MR, diff[1] = zyliNormDiff_L1_16u_C1MR, diff[2] = zyliNormDiff_L2_16u_C1MR;
        } else {
            one[0] = zyliNorm_Inf_32f_C1MR, one[1] = zyliNorm_L1_32f_C1MR, one[2] = zyliNorm_L2_32f_C1MR;
            diff[0] = zyliNormDiff_Inf_32f_C1MR, diff[1] = zyliNormDiff_L1_32f_C1MR, diff[2] = zyliNormDiff_L2_32f_C1MR;
        }
        const int kinds[3] = {cv::NORM_INF, cv::NORM_L1, cv::NORM_L2};
        for (int k = 0; k < 3; ++k) {
            double v1, v2;
            ASSERT_EQ(one[k](a.ptr(), a.step(), m.ptr(), m.step(), roi, &v1), StatusOk);
            ASSERT_EQ(diff[k](a.ptr(), a.step(), b.ptr(), b.step(), m.ptr(), m.step(), roi, &v2), StatusOk);
            const double w1 = cv::norm(ca, kinds[k], cm), w2 = cv::norm(ca, cb, kinds[k], cm);
            // The margin is a fraction of OpenCV's result, so where that is 0, as for a single
            // black pixel, ours must be exactly 0 too.
            const double t2 = k == 2 ? 1e-12 : 0.0;  // the root of an exact sum
            EXPECT_NEAR(v1, w1, (tol + t2) * w1) << sizeName(roi) << " kind " << k;
            EXPECT_NEAR(v2, w2, (tol + t2) * w2) << sizeName(roi) << " kind " << k;
        }
        // Mean and population deviation; minimum and maximum with the first
        // locations.
        cv::Scalar mean, dev;
        cv::meanStdDev(ca, mean, dev, cm);
        double gm, gd;
        StatusCode st;
        if constexpr (std::is_same_v<T, uint8_t>)
            st = zyliMean_StdDev_8u_C1MR(a.ptr(), a.step(), m.ptr(), m.step(), roi, &gm, &gd);
        else if constexpr (std::is_same_v<T, uint16_t>)
            st = zyliMean_StdDev_16u_C1MR(a.ptr(), a.step(), m.ptr(), m.step(), roi, &gm, &gd);
        else
            st = zyliMean_StdDev_32f_C1MR(a.ptr(), a.step(), m.ptr(), m.step(), roi, &gm, &gd);
        ASSERT_EQ(st, StatusOk);
        // The added 1 keeps the margin above zero when the mean is close to 0.
        EXPECT_NEAR(gm, mean[0], 1e-6 * (std::fabs(mean[0]) + 1));
        // The margin grows with the mean as well as the deviation. A single pixel has deviation 0,
        // and with a mean of 50 it still leaves about 5e-4 for rounding in the subtraction of
        // squares.
        EXPECT_NEAR(gd, dev[0], 1e-5 * (dev[0] + std::fabs(mean[0])) + 1e-9);
        double cmn, cmx;
        cv::Point pmn, pmx;
        cv::minMaxLoc(ca, &cmn, &cmx, &pmn, &pmx, cm);
        float mn, mx;
        PixelPoint qn, qx;
        if constexpr (std::is_same_v<T, uint8_t>)
            st = zyliMinMaxIndx_8u_C1MR(a.ptr(), a.step(), m.ptr(), m.step(), roi, &mn, &mx, &qn, &qx);
        else if constexpr (std::is_same_v<T, uint16_t>)
            st = zyliMinMaxIndx_16u_C1MR(a.ptr(), a.step(), m.ptr(), m.step(), roi, &mn, &mx, &qn, &qx);
        else
            st = zyliMinMaxIndx_32f_C1MR(a.ptr(), a.step(), m.ptr(), m.step(), roi, &mn, &mx, &qn, &qx);
        ASSERT_EQ(st, StatusOk);
        // Our extremes come back as float for every pixel type. 8- and 16-bit values fit its
        // 24-bit significand, so widening to double allows an exact comparison.
        EXPECT_EQ(double(mn), cmn);
        EXPECT_EQ(double(mx), cmx);
        // Ties matter here: 640 x 11 is 7040 pixels, but 8-bit data has at most 256 values, so an
        // extreme can easily occur more than once and both sides must pick the same pixel.
        EXPECT_TRUE(qn.x == pmn.x && qn.y == pmn.y) << sizeName(roi);
        EXPECT_TRUE(qx.x == pmx.x && qx.y == pmx.y) << sizeName(roi);
    }
}

TEST(OpenCvAccumulate, MaskedAccumulationAndAbsDiff)
{
    cv::setNumThreads(1);
    const RoiSize roi{67, 9};
    GuardedImage<uint8_t> a(roi.width, roi.height, 1), b(roi.width, roi.height, 1), d(roi.width, roi.height, 1);
    a.fillRandom();
    b.fillRandom();
    auto m = randomMask(roi, 50);
    cv::Mat ca = wrap(a), cb = wrap(b), cm = wrap(m);
    GuardedImage<float> acc(roi.width, roi.height, 1);
    acc.fillRandom(100.0);
    // Runs one operation on both sides from the same starting accumulator, then compares all
    // pixels, including those the mask leaves out. Each side needs pixels of its own, so that
    // neither sees the other's result and no run builds on the one before.
    auto run = [&](auto ours, auto theirs, double tol, const char* what) {
        GuardedImage<float> mine = acc, peer = acc;
        ours(mine);
        // The matrix already has the size and type OpenCV needs, so it accumulates in place and
        // the result can be read back through peer.
        cv::Mat cp = wrap(peer);
        theirs(cp);
        // The added 255, the largest 8-bit source value, keeps the margin useful near zero; a tol
        // of 0 still demands equality. A failed ASSERT leaves only this lambda, so the later runs
        // still take place.
        for (int y = 0; y < roi.height; ++y)
            for (int x = 0; x < roi.width; ++x)
                ASSERT_NEAR(mine.at(x, y), peer.at(x, y), tol * (std::fabs(peer.at(x, y)) + 255)) << what;
    };
    run([&](GuardedImage<float>& g) { zyliAdd_8u32f_C1IMR(a.ptr(), a.step(), m.ptr(), m.step(), g.ptr(), g.step(), roi); },
        [&](cv::Mat& p) { cv::accumulate(ca, p, cm); }, 0.0, "accumulate");
    // Equality holds even if one side rounds the square before adding it: 255 * 255 = 65025 is
    // exact in single precision, which leaves the addition as the only rounding. The product below
    // has the same bound.
    run([&](GuardedImage<float>& g) {
            zyliAddSquare_8u32f_C1IMR(a.ptr(), a.step(), m.ptr(), m.step(), g.ptr(), g.step(), roi);
        },
        [&](cv::Mat& p) { cv::accumulateSquare(ca, p, cm); }, 0.0, "accumulateSquare");
    run([&](GuardedImage<float>& g) {
            zyliAddProduct_8u32f_C1IMR(a.ptr(), a.step(), b.ptr(), b.step(), m.ptr(), m.step(), g.ptr(), g.step(), roi);
        },
        [&](cv::Mat& p) { cv::accumulateProduct(ca, cb, p, cm); }, 0.0, "accumulateProduct");
    // The two blends round differently, and 0.3f is not the double 0.3, hence a margin: where the
    // peer holds 100 it is 1e-6 * 355, about 3.6e-4.
    run([&](GuardedImage<float>& g) {
            zyliAddWeighted_8u32f_C1IMR(a.ptr(), a.step(), m.ptr(), m.step(), g.ptr(), g.step(), roi, 0.3f);
        },
        [&](cv::Mat& p) { cv::accumulateWeighted(ca, p, 0.3, cm); }, 1e-6, "accumulateWeighted");
    ASSERT_EQ(zyliAbsDiff_8u_C1R(a.ptr(), a.step(), b.ptr(), b.step(), d.ptr(), d.step(), roi), StatusOk);
    cv::Mat want;
    // OpenCV allocates want itself. Its at() takes the row first, while GuardedImage takes x
    // first.
    cv::absdiff(ca, cb, want);
    for (int y = 0; y < roi.height; ++y)
        for (int x = 0; x < roi.width; ++x)
            ASSERT_EQ(d.at(x, y), want.at<uint8_t>(y, x));
}

}  // namespace

#endif
