// The affine nearest warp against cv::warpAffine with INTER_NEAREST and
// WARP_INVERSE_MAP (single-threaded): the same destination-to-source matrix,
// the same pixel centres, and in both a destination pixel takes the source
// pixel nearest to its mapped centre (constant border: the border value when
// that pixel lies outside the source; replicated border: the clamped pixel).
// Where the two differ: it rounds the mapped coordinate to 1/1024 of a
// pixel first, so pixels whose mapped centre lies within that of a pixel
// edge (a rounding tie) may take the neighbour; those are skipped.
#ifdef ZYL_HAVE_OPENCV

#include "image/warp_kit.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace zyltest;

TEST(WarpAffineNearestOpenCV, SameAwayFromTies)
{
    cv::setNumThreads(1);
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> u(-1, 1);
    const int sw = 71, sh = 53, dw = 80, dh = 60;
    for (int c : {1, 3}) {
        GuardedImage<uint8_t> src(sw, sh, c);
        src.fillRandom();
        const cv::Mat s(sh, sw, CV_MAKETYPE(CV_8U, c), src.ptr(), size_t(src.step()));
        for (int k = 0; k < 12; ++k) {
            const double a = u(rng) * 3.1, sc = 1 + 0.5 * u(rng);
            double g[6] = {std::cos(a) / sc, std::sin(a) / sc, 0, -std::sin(a) / sc, std::cos(a) / sc, 0};
            g[2] = sw * 0.5 - g[0] * dw * 0.5 - g[1] * dh * 0.5 + 3 * u(rng);
            g[5] = sh * 0.5 - g[3] * dw * 0.5 - g[4] * dh * 0.5 + 3 * u(rng);
            for (int border : {1, 6}) {
                const double bv[3] = {17, 18, 19};
                WarpSpecBuf sb = nearestSpec({sw, sh}, {dw, dh}, 1, g, 1, c, border, bv);
                ASSERT_EQ(sb.initStatus, StatusOk);
                GuardedImage<uint8_t> ours(dw, dh, c);
                uint8_t buf[128];
                const auto fn = c == 1 ? zyliWarpAffineNearest_8u_C1R : zyliWarpAffineNearest_8u_C3R;
                ASSERT_EQ(fn(src.ptr(), src.step(), ours.ptr(), ours.step(), {0, 0}, {dw, dh}, sb.spec(), buf),
                          StatusOk);
                cv::Mat theirs;
                const cv::Mat M(2, 3, CV_64F, g);
                cv::warpAffine(s, theirs, M, cv::Size(dw, dh), cv::INTER_NEAREST | cv::WARP_INVERSE_MAP,
                               border == 1 ? cv::BORDER_REPLICATE : cv::BORDER_CONSTANT, cv::Scalar(17, 18, 19));
                int compared = 0;
                for (int y = 0; y < dh; ++y)
                    for (int x = 0; x < dw; ++x) {
                        const double xs = g[0] * x + g[1] * y + g[2], ys = g[3] * x + g[4] * y + g[5];
                        auto nearTie = [](double v) { return std::fabs(v - std::floor(v) - 0.5) < 2e-3; };
                        if (nearTie(xs) || nearTie(ys))
                            continue;
                        ++compared;
                        for (int ch = 0; ch < c; ++ch)
                            ASSERT_EQ(ours.at(x, y, ch), theirs.ptr<uint8_t>(y)[x * c + ch])
                                << "border " << border << " pixel " << x << " " << y;
                    }
                EXPECT_GT(compared, dw * dh * 9 / 10);
            }
        }
    }
}

#endif
