// Cross-checks with OpenCV where its definitions are ours: chamfer
// transforms with the usual masks (OpenCV's float maps round the same sums
// in another order, so within a relative 1e-5), the exact transform (within
// float rounding), connected components (the same partition, labels
// numbered otherwise) and the speckle filter (exact).
#if defined(ZYL_HAVE_OPENCV)

#include "zylvision.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#if defined(ZYL_HAVE_OPENCV_CALIB3D)
#include <opencv2/calib3d.hpp>
#endif

#include <cmath>
#include <map>
#include <random>
#include <vector>

using namespace zyltest;

namespace {

// Draws n filled discs of radius 2 to 13 on a zero background, with values from 1 to 255. Discs
// may overlap with different values, which is harmless because the tests treat every non-zero
// pixel alike.
cv::Mat blobs(int w, int h, uint32_t seed, int n)
{
    cv::Mat m(h, w, CV_8U, cv::Scalar(0));
    std::mt19937 g(seed);
    for (int k = 0; k < n; ++k)
        cv::circle(m, cv::Point(int(g() % w), int(g() % h)), 2 + int(g() % 12), cv::Scalar(1 + g() % 255), cv::FILLED);
    return m;
}

TEST(SegmentOpenCV, ChamferAndExactDistances)
{
    cv::setNumThreads(1);
    struct Case {
        int type, mask;
        std::vector<float> metrics;
    };
    // The metrics are the costs of a straight step, a diagonal step and, for the 5x5 mask, a
    // knight's move, and have to equal the costs OpenCV uses for the same type and mask. For
    // DIST_L1 a diagonal costs 2, the same as two straight steps. The exact transform takes no
    // costs, so its list is empty.
    const Case cases[] = {{cv::DIST_L1, 3, {1, 2}},
                          {cv::DIST_C, 3, {1, 1}},
                          {cv::DIST_L2, 3, {0.955f, 1.3693f}},
                          {cv::DIST_L2, 5, {1, 1.4f, 2.1969f}},
                          {cv::DIST_L2, cv::DIST_MASK_PRECISE, {}}};
    for (RoiSize r : {RoiSize{97, 61}, RoiSize{300, 7}, RoiSize{5, 120}})
        for (const Case& c : cases) {
            // A few zero pixels for sure: OpenCV gives pixels that no zero
            // reaches a capped distance of its own, we give FLT_MAX.
            cv::Mat src = blobs(r.width, r.height, uint32_t(r.width), 40);
            src.at<uint8_t>(r.height / 2, r.width / 2) = 0;
            src.at<uint8_t>(r.height - 1, 0) = 0;
            cv::Mat want;
            cv::distanceTransform(src, want, c.type, c.mask, CV_32F);
            std::vector<float> got(size_t(r.width) * r.height);
            // Steps are in bytes: the output rows are packed floats, while the source step comes
            // from the cv::Mat.
            const int dstep = r.width * 4;
            StatusCode st;
            if (c.mask == 3)
                st = zyliDistanceTransform_3x3_8u32f_C1R(src.data, int(src.step), got.data(), dstep, r, c.metrics.data());
            else if (c.mask == 5)
                st = zyliDistanceTransform_5x5_8u32f_C1R(src.data, int(src.step), got.data(), dstep, r, c.metrics.data());
            else {
                // Of the three transforms, only the exact one needs a work buffer.
                int size = 0;
                zyliTrueDistanceTransformGetBufferSize_8u32f_C1R(r, &size);
                std::vector<uint8_t> buf(static_cast<size_t>(size));
                st = zyliTrueDistanceTransform_8u32f_C1R(src.data, int(src.step), got.data(), dstep, r, buf.data());
            }
            ASSERT_EQ(st, StatusOk);
            int bad = 0;
            for (int y = 0; y < r.height; ++y)
                for (int x = 0; x < r.width; ++x) {
                    const float w = want.at<float>(y, x), g = got[size_t(y) * r.width + x];
                    // The tolerance is relative above a distance of 1 and absolute below it: at 50
                    // it allows 0.0005. The counter moves only on a mismatch, so at most three
                    // pixels are reported per case.
                    if (std::fabs(w - g) > 1e-5f * std::max(1.0f, w) && bad++ < 3)
                        ADD_FAILURE() << "type " << c.type << " mask " << c.mask << " " << sizeName(r) << " at (" << x
                                      << ", " << y << "): " << g << " against " << w;
                }
        }
}

TEST(SegmentOpenCV, ConnectedComponents)
{
    cv::setNumThreads(1);
    for (RoiSize r : {RoiSize{128, 77}, RoiSize{1, 50}, RoiSize{333, 3}})
        for (int norm : {0, 1}) {
            const cv::Mat src = blobs(r.width, r.height, 7, 60);
            cv::Mat want;
            // Norm 0 corresponds to OpenCV's connectivity 8 and norm 1 to its connectivity 4.
            const int n = cv::connectedComponents(src, want, norm == 0 ? 8 : 4, CV_32S);
            std::vector<int32_t> got(size_t(r.width) * r.height);
            int size = 0, count = 0;
            zyliLabelMarkersGetBufferSize_8u32s_C1R(r, &size);
            std::vector<uint8_t> buf(static_cast<size_t>(size));
            // The widest label range keeps labels from being reused, which the one-to-one
            // comparison below needs.
            ASSERT_EQ(zyliLabelMarkers_8u32s_C1R(src.data, int(src.step), got.data(), r.width * 4, r, 1, 0x7FFFFFFE, norm,
                                                 &count, buf.data()),
                      StatusOk);
            EXPECT_EQ(count, n - 1); // OpenCV counts the background
            std::map<int32_t, int32_t> ours, theirs;
            int bad = 0;
            for (int y = 0; y < r.height; ++y)
                for (int x = 0; x < r.width; ++x) {
                    const int32_t a = got[size_t(y) * r.width + x], b = want.at<int32_t>(y, x);
                    // emplace keeps the first partner seen for a label and returns it later. If 3
                    // was first paired with 5, a later pair (3, 6) fails in the first map and (4,
                    // 5) in the second, so a region split or merged by either side is caught. The
                    // zero test in front makes the backgrounds coincide.
                    const bool ok = (a == 0) == (b == 0) && ours.emplace(a, b).first->second == b &&
                                    theirs.emplace(b, a).first->second == a;
                    if (!ok && bad++ < 3)
                        ADD_FAILURE() << "norm " << norm << " " << sizeName(r) << " at (" << x << ", " << y << ")";
                }
        }
}

#if defined(ZYL_HAVE_OPENCV_CALIB3D)
TEST(SegmentOpenCV, Speckles)
{
    std::mt19937 g(3);
    for (RoiSize r : {RoiSize{160, 90}, RoiSize{7, 300}}) {
        cv::Mat img(r.height, r.width, CV_16S);
        // Tiles of 9 x 7 pixels take the levels 0, 40, 80, 120 and 160, so side-by-side tiles
        // differ by at least 40, more than the limit of 16, and a whole tile of 63 pixels is well
        // above the size limit of 12. About one pixel in nine is raised by up to 299, which
        // produces the speckles.
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x)
                img.at<int16_t>(y, x) = int16_t(((x / 9 + y / 7) % 5) * 40 + (g() % 9 == 0 ? int(g() % 300) : 0));
        GuardedImage<int16_t> ours(r.width, r.height, 1);
        // Has to be copied before cv::filterSpeckles, which filters img in place; from then on img
        // holds the expected result.
        ours.fill([&](int x, int y, int) { return img.at<int16_t>(y, x); });
        cv::Mat buf;
        cv::filterSpeckles(img, -7, 12, 16, buf);
        int size = 0;
        zyliMarkSpecklesGetBufferSize(r, 7, 1, &size);
        std::vector<uint8_t> work(static_cast<size_t>(size));
        // The mark -7 does not occur in the input, whose values are never negative, so no pixel is
        // left out of the regions from the start.
        ASSERT_EQ(zyliMarkSpeckles_16s_C1IR(ours.ptr(), ours.step(), r, -7, 12, 16, 1, work.data()), StatusOk);
        expectImage(ours, 1, [&](int x, int y, int) { return img.at<int16_t>(y, x); }, "speckles " + sizeName(r));
    }
}
#endif

} // namespace

#endif
