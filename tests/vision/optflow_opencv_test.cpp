// Pyramidal Lucas-Kanade tracking beside OpenCV's tracker, when its video
// module is found: the same 8-bit frames (a smooth texture and its
// translation), the same points, window 21 and three levels. Both trackers
// run the same method but build their pyramids and derivative windows
// differently, so the points are compared with each other and with the
// truth within a bound, not bit for bit.
#if defined(ZYL_HAVE_OPENCV_VIDEO)

#include "zylvision.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/video/tracking.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Defined for real coordinates, so a shifted frame can be sampled without interpolating pixels.
// The amplitudes add up to 0.45 around 0.5, so values stay within 0.05 to 0.95; times 250 that is
// 12.5 to 237.5, which fits 8 bits without clamping.
double texture(double x, double y)
{
    return 0.5 + 0.15 * std::sin(0.21 * x + 0.05 * y) + 0.1 * std::cos(0.17 * y - 0.07 * x) +
           0.2 * std::sin(0.43 * x + 0.3) * std::sin(0.37 * y + 1.1);
}

TEST(OptFlowPyrLKOpenCV, SameTranslationSamePoints)
{
    const int W = 320, H = 240, levels = 3, win = 21;
    const double sx = 3.4, sy = -2.2;
    cv::Mat a(H, W, CV_8U), b(H, W, CV_8U);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            a.at<uint8_t>(y, x) = uint8_t(std::lround(250.0 * texture(x, y)));
            // Sampling at x - sx moves the content by +sx: what a shows at (10, 10) lies at (13.4,
            // 7.8) in b. The true target of a point is therefore the point plus (sx, sy).
            b.at<uint8_t>(y, x) = uint8_t(std::lround(250.0 * texture(x - sx, y - sy)));
        }
    std::vector<cv::Point2f> cvPrev;
    // At full size the 30-pixel border keeps the 21-pixel window, 10 to each side, inside both
    // frames even after the shift. The fractional offsets put every point between pixels. The grid
    // has 22 x 15 = 330 points.
    for (int y = 30; y < H - 30; y += 12)
        for (int x = 30; x < W - 30; x += 12)
            cvPrev.push_back({float(x) + 0.3f, float(y) + 0.6f});
    // Our pyramids: 2 x 2 means of the level below, the scale halving.
    std::vector<cv::Mat> pa{a}, pb{b};
    // The sizes 320 x 240, 160 x 120 and 80 x 60 halve without remainder, so each area average
    // covers exactly 2 x 2 pixels.
    for (int L = 1; L < levels; ++L) {
        cv::Mat da, db;
        cv::resize(pa.back(), da, cv::Size(pa.back().cols / 2, pa.back().rows / 2), 0, 0, cv::INTER_AREA);
        cv::resize(pb.back(), db, cv::Size(pb.back().cols / 2, pb.back().rows / 2), 0, 0, cv::INTER_AREA);
        pa.push_back(da);
        pb.push_back(db);
    }
    // The returned struct only points into the caller's vectors and the matrices' pixels, so these
    // must stay alive and unchanged in size while it is used. The pointers are taken after the
    // loop because push_back may move the storage. The rates come out as 1, 0.5 and 0.25, and the
    // last field is the index of the top level, 2, not the count.
    auto state = [](std::vector<cv::Mat>& m, std::vector<uint8_t*>& img, std::vector<RoiSize>& sz,
                    std::vector<double>& rate, std::vector<int32_t>& step) {
        for (size_t L = 0; L < m.size(); ++L) {
            img.push_back(m[L].data);
            sz.push_back({m[L].cols, m[L].rows});
            rate.push_back(std::ldexp(1.0, -int(L)));
            step.push_back(int32_t(m[L].step));
        }
        return PyramidState{img.data(), sz.data(), rate.data(), step.data(), nullptr, int32_t(m.size()) - 1};
    };
    std::vector<uint8_t*> ia, ib;
    std::vector<RoiSize> za, zb;
    std::vector<double> ra, rb;
    std::vector<int32_t> sa, sb;
    const PyramidState P1 = state(pa, ia, za, ra, sa), P2 = state(pb, ib, zb, rb, sb);
    int32_t size = 0;
    ASSERT_EQ(zyliOpticalFlowPyrLKGetSize(win, {W, H}, DataType8u, 0, &size), StatusOk);
    // The caller owns the working memory. It is sized by the query above, handed to Init, and has
    // to outlive the last use of st.
    std::vector<uint8_t> buf(static_cast<size_t>(size));
    OptFlowPyrLKState* st = nullptr;
    ASSERT_EQ(zyliOpticalFlowPyrLKInit_8u_C1R(&st, {W, H}, win, 0, buf.data()), StatusOk);
    const size_t n = cvPrev.size();
    std::vector<ImagePoint32f> prev(n), next(n);
    // next goes in holding the starting points, so the search begins at zero displacement, as
    // OpenCV's does without its initial-flow flag.
    for (size_t i = 0; i < n; ++i)
        prev[i] = next[i] = {cvPrev[i].x, cvPrev[i].y};
    std::vector<int8_t> status(n);
    std::vector<float> err(n);
    ASSERT_EQ(zyliOpticalFlowPyrLK_8u_C1R(&P1, &P2, prev.data(), next.data(), status.data(), err.data(), int32_t(n),
                                          win, levels - 1, 30, 0.01f, st),
              StatusOk);

    cv::setNumThreads(1);
    std::vector<cv::Point2f> cvNext;
    std::vector<uint8_t> cvStatus;
    std::vector<float> cvErr;
    // OpenCV gets the full-size frames and builds its own pyramid; top level, window, iteration
    // limit and epsilon match the call above.
    cv::calcOpticalFlowPyrLK(a, b, cvPrev, cvNext, cvStatus, cvErr, cv::Size(win, win), levels - 1,
                             cv::TermCriteria(cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 30, 0.01));
    double oursWorst = 0, peerWorst = 0, apart = 0, apartWorst = 0;
    for (size_t i = 0; i < n; ++i) {
        // The conventions are opposite: 0 means tracked in our status, 1 in OpenCV's.
        ASSERT_EQ(status[i], 0) << i;
        ASSERT_EQ(cvStatus[i], 1) << i;
        const double tx = prev[i].x + sx, ty = prev[i].y + sy;
        oursWorst = std::max(oursWorst, std::hypot(next[i].x - tx, next[i].y - ty));
        peerWorst = std::max(peerWorst, std::hypot(cvNext[i].x - tx, cvNext[i].y - ty));
        const double d = std::hypot(next[i].x - cvNext[i].x, next[i].y - cvNext[i].y);
        apart += d;
        apartWorst = std::max(apartWorst, d);
    }
    std::printf("[ optflow ] %zu points: worst from truth ours %.4f, peer %.4f; ours to peer mean %.4f, worst %.4f\n",
                n, oursWorst, peerWorst, apart / double(n), apartWorst);
    // Both limits are in pixels and apply to the worst point, not the mean. The peer's own error
    // is only printed, but the two limits together keep it below 0.06.
    EXPECT_LT(oursWorst, 0.05);
    EXPECT_LT(apartWorst, 0.01);
}

}  // namespace

#endif
