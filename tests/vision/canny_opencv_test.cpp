// Canny with a replicated border against OpenCV's Canny (same aperture,
// thresholds and norm). The rules agree; the masks differ only at a few
// pixels whose gradient direction lies at a sector bound, where the two
// libraries' tangent comparisons round differently, and the edges grown
// from them. The bound below holds that to well under 1% of the edges.
#if defined(ZYL_HAVE_OPENCV)

#include "zylvision.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

cv::Mat cannyScene(int w, int h)
{
    cv::Mat img(h, w, CV_8U);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double v = 120 + 60 * std::sin(x * 0.05) * std::cos(y * 0.04) + ((x / 40 + y / 30) % 2) * 50 + (x * y % 7);
            img.at<uint8_t>(y, x) = uint8_t(std::min(255.0, v));
        }
    cv::circle(img, {w / 2, h / 2}, h / 5, cv::Scalar(250), -1);
    cv::line(img, {10, h - 20}, {w - 30, 30}, cv::Scalar(10), 3);
    return img;
}

TEST(CannyOpenCV, EdgeMapsAgree)
{
    const int w = 320, h = 240;
    const cv::Mat img = cannyScene(w, h);
    for (int aperture : {3, 5})
        for (bool l2 : {false, true}) {
            const double low = aperture == 3 ? 50 : 400, high = 3 * low;
            cv::Mat ref;
            cv::Canny(img, ref, low, high, aperture, l2);
            const int mask = aperture == 3 ? 33 : 55;
            int32_t size = 0;
            ASSERT_EQ(zyliCannyBorderGetSize({w, h}, 2, mask, l2 ? 4 : 2, &size), StatusOk);
            std::vector<uint8_t> buf(static_cast<size_t>(size)), dst(size_t(w) * h);
            ASSERT_EQ(zyliCannyBorder_8u_C1R(img.data, int32_t(img.step), dst.data(), w, {w, h}, 2, mask, 1, 0,
                                             float(low), float(high), l2 ? 4 : 2, buf.data()),
                      StatusOk);
            int edges = 0, differ = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    edges += ref.at<uint8_t>(y, x) != 0;
                    differ += dst[size_t(y) * w + x] != ref.at<uint8_t>(y, x);
                }
            EXPECT_GT(edges, 1000);
            EXPECT_LT(differ, edges / 100) << "aperture " << aperture << " L2 " << l2;
        }
}

} // namespace

#endif
