// Cross-checks of the colour models against the peer's cvtColor, where its
// definitions meet ours: the same XYZ matrix; Lab and Luv of linear RGB (its
// white coordinates of Luv differ from ours in the fourth decimal, and our
// cube roots are table-and-series ones); HSV with the hue compared in
// degrees (its full-range hue counts 256 to the turn, ours 255).
#ifdef ZYL_HAVE_OPENCV

#include "zylcolor.h"

#include <gtest/gtest.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr int kW = 61, kH = 7;

cv::Mat randomFloat(std::mt19937& g)
{
    cv::Mat m(kH, kW, CV_32FC3);
    for (int i = 0; i < kW * kH * 3; ++i)
        m.ptr<float>()[i] = float(std::uniform_real_distribution<double>(0, 1)(g));
    return m;
}

using Conv32 = StatusCode (*)(const float*, int32_t, float*, int32_t, RoiSize);

void compare32(Conv32 ours, int code, double tol, const char* what)
{
    std::mt19937 g(17);
    const cv::Mat src = randomFloat(g);
    cv::Mat peer, mine(kH, kW, CV_32FC3);
    cv::setNumThreads(1);
    cv::cvtColor(src, peer, code);
    ASSERT_EQ(ours(src.ptr<float>(), int32_t(src.step), mine.ptr<float>(), int32_t(mine.step), {kW, kH}), StatusOk);
    for (int i = 0; i < kW * kH * 3; ++i)
        ASSERT_NEAR(mine.ptr<float>()[i], peer.ptr<float>()[i], tol) << what << " element " << i;
}

TEST(ColorPeer, FloatModels)
{
    // XYZ: the same matrix; our Z is held at 1, so inputs stay below where
    // it would pass 1 only for the brightest pixels: compare X and Y there.
    std::mt19937 g(3);
    const cv::Mat src = randomFloat(g) * 0.9;
    cv::Mat peer, mine(kH, kW, CV_32FC3);
    cv::cvtColor(src, peer, cv::COLOR_RGB2XYZ);
    ASSERT_EQ(zyliRGBToXYZ_32f_C3R(src.ptr<float>(), int32_t(src.step), mine.ptr<float>(), int32_t(mine.step), {kW, kH}), StatusOk);
    for (int i = 0; i < kW * kH * 3; ++i)
        ASSERT_NEAR(mine.ptr<float>()[i], peer.ptr<float>()[i], 2e-6) << i;
    compare32(zyliRGBToLab_32f_C3R, cv::COLOR_LRGB2Lab, 0.02, "Lab");
    compare32(zyliRGBToLUV_32f_C3R, cv::COLOR_LRGB2Luv, 0.2, "Luv");
}

TEST(ColorPeer, EightBitHsv)
{
    std::mt19937 g(8);
    cv::Mat src(kH, kW, CV_8UC3), peer, mine(kH, kW, CV_8UC3);
    for (int i = 0; i < kW * kH * 3; ++i)
        src.ptr<uint8_t>()[i] = uint8_t(g());
    cv::cvtColor(src, peer, cv::COLOR_RGB2HSV_FULL);
    ASSERT_EQ(zyliRGBToHSV_8u_C3R(src.ptr<uint8_t>(), int32_t(src.step), mine.ptr<uint8_t>(), int32_t(mine.step), {kW, kH}), StatusOk);
    for (int i = 0; i < kW * kH; ++i) {
        const uint8_t* a = mine.ptr<uint8_t>() + 3 * i;
        const uint8_t* b = peer.ptr<uint8_t>() + 3 * i;
        double dh = std::fabs(a[0] * 360.0 / 255 - b[0] * 360.0 / 256);
        dh = std::min(dh, 360 - dh);
        if (a[1] > 8) { // the hue of near-gray pixels is ill-conditioned
            EXPECT_LE(dh, 2.5) << i;
        }
        EXPECT_NEAR(a[1], b[1], 1) << i;
        EXPECT_EQ(a[2], b[2]) << i;
    }
}

} // namespace

#endif
