// Inpainting beside OpenCV's fast-marching inpainting (INPAINT_TELEA), when
// its photo module is found: method 0 weighs the neighbours the same way
// (direction, level and distance factors and the gradient correction), but
// OpenCV marches its own distance while ours takes the library's
// fast-marching map, so the filled pixels are compared within a bound.
#if defined(ZYL_HAVE_OPENCV_PHOTO)

#include "zylvision.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The source goes in undamaged, so its values under the mask serve as the truth that both fills
// are measured against.
TEST(InpaintOpenCV, MaskedStripeBesideTelea)
{
    const int W = 96, H = 64;
    const float radius = 3.0f;
    cv::Mat src(H, W, CV_8UC3), mask(H, W, CV_8U, cv::Scalar(0));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Each channel gets the same wave and ramp with its phase shifted by 0.5, so the
            // gradients differ between channels.
            for (int k = 0; k < 3; ++k)
                src.at<cv::Vec3b>(y, x)[k] =
                    uint8_t(std::clamp(100.0 + 60.0 * std::sin(0.09 * x + 0.5 * k) + 1.2 * y, 0.0, 255.0));
            // A 76 by 6 bar crossed by a 4 by 48 bar: 456 + 192 - 24 shared = 624 hole pixels, so
            // n below ends at 1872 values.
            if ((y >= 28 && y < 34 && x >= 10 && x < 86) || (x >= 40 && x < 44 && y >= 8 && y < 56))
                mask.at<uint8_t>(y, x) = 255;
        }
    int32_t bsize = 0;
    ASSERT_EQ(zyliFastMarchingGetBufferSize_8u32f_C1R({W, H}, &bsize), StatusOk);
    std::vector<uint8_t> fbuf(static_cast<size_t>(bsize));
    std::vector<float> dist(size_t(W * H));
    ASSERT_EQ(zyliFastMarching_8u32f_C1R(mask.data, int(mask.step), dist.data(), 4 * W, {W, H}, 0.0f, fbuf.data()),
              StatusOk);
    int32_t ss = 0, bs = 0;
    // The size query and the set-up must get the same mask, radius, method and channel count,
    // because the buffers are allocated from the sizes returned here.
    ASSERT_EQ(zyliInpaintGetSize(mask.data, int32_t(mask.step), {W, H}, radius, 0, 3, &ss, &bs), StatusOk);
    std::vector<uint8_t> state(static_cast<size_t>(ss)), buf(static_cast<size_t>(bs));
    InpaintState* st = nullptr;
    ASSERT_EQ(zyliInpaintInit_8u_C3R(&st, dist.data(), 4 * W, mask.data, int32_t(mask.step), {W, H}, radius, 0,
                                     state.data(), buf.data()),
              StatusOk);
    cv::Mat ours(H, W, CV_8UC3);
    ASSERT_EQ(zyliInpaint_8u_C3R(src.data, int32_t(src.step), ours.data, int32_t(ours.step), {W, H}, st, buf.data()),
              StatusOk);
    // This sets OpenCV's thread count for the whole process, not just for this test.
    cv::setNumThreads(1);
    cv::Mat peer;
    cv::inpaint(src, mask, peer, radius, cv::INPAINT_TELEA);
    double sum = 0, sumTruth = 0, sumPeerTruth = 0;
    int worst = 0, n = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int k = 0; k < 3; ++k) {
                const int o = ours.at<cv::Vec3b>(y, x)[k], p = peer.at<cv::Vec3b>(y, x)[k],
                          t = src.at<cv::Vec3b>(y, x)[k];
                // Outside the hole the output must be an exact copy of the source; only hole
                // values enter the sums.
                if (!mask.at<uint8_t>(y, x)) {
                    ASSERT_EQ(o, t);
                    continue;
                }
                sum += std::abs(o - p);
                sumTruth += std::abs(o - t);
                sumPeerTruth += std::abs(p - t);
                worst = std::max(worst, std::abs(o - p));
                ++n;
            }
    std::printf("[ inpaint ] %d filled values: ours to peer mean %.3f, worst %d; from the original ours %.3f, "
                "peer %.3f\n",
                n, sum / n, worst, sumTruth / n, sumPeerTruth / n);
    EXPECT_LT(sum / n, 1.5);
    EXPECT_LE(worst, 12);
    // The bound scales with the peer's own error: if the peer is off by 2.0 on average, ours has
    // to stay below 1.25 * 2.0 + 0.5 = 3.0.
    EXPECT_LT(sumTruth / n, 1.25 * sumPeerTruth / n + 0.5);
}

}  // namespace

#endif
