// The perspective cubic warp against cv::warpPerspective with INTER_CUBIC
// and WARP_INVERSE_MAP (single-threaded), whose kernel is ours with B = 0 and
// C = 0.75, on the same matrix and pixel centres, replicated and constant
// borders. Where the two differ: it rounds the mapped point to 1/32 of a
// pixel and (8u) uses fixed-point weights, so on a smooth image the results
// agree within the image's change over 1/64 of a pixel plus one rounding
// step (at a constant border the step from the image to the border value,
// up to 143 here, takes the place of the image's change).
#ifdef ZYL_HAVE_OPENCV

#include "image/warp_kit.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace zyltest;

namespace {

template <class T>
void comparePerspWithOpenCV(int depth, double tol)
{
    cv::setNumThreads(1);
    std::mt19937 rng(9);
    std::uniform_real_distribution<double> u(-1, 1);
    const int sw = 67, sh = 49, dw = 75, dh = 58;
    const RoiRect whole = zyliWarpGetRectInfinite();
    for (int c : {1, 3}) {
        GuardedImage<T> src(sw, sh, c);
        src.fill([](int x, int y, int ch) { return T(100 + 60 * std::sin(x / 5.0 + ch) * std::cos(y / 7.0)); });
        const cv::Mat s(sh, sw, CV_MAKETYPE(depth, c), src.ptr(), size_t(src.step()));
        for (int k = 0; k < 5; ++k) {
            const double a = u(rng) * 3.1, sc = 1 + 0.4 * u(rng);
            double g[9] = {std::cos(a) / sc, std::sin(a) / sc, 0, -std::sin(a) / sc, std::cos(a) / sc, 0,
                           0.002 * u(rng), 0.002 * u(rng), 1};
            g[2] = sw * 0.5 - g[0] * dw * 0.5 - g[1] * dh * 0.5 + 3 * u(rng);
            g[5] = sh * 0.5 - g[3] * dw * 0.5 - g[4] * dh * 0.5 + 3 * u(rng);
            for (int border : {1, 6}) {
                const double bv[3] = {17, 18, 19};
                int size = 0, init = 0;
                ASSERT_GE(zyliWarpPerspectiveGetSize({sw, sh}, whole, {dw, dh}, warpDataType<T>(), g, 6, 1, border,
                                                     &size, &init),
                          0);
                std::vector<unsigned char> raw(static_cast<size_t>(size)), ib(static_cast<size_t>(init));
                WarpSpec* sp = reinterpret_cast<WarpSpec*>(raw.data());
                ASSERT_EQ(zyliWarpPerspectiveCubicInit({sw, sh}, whole, {dw, dh}, warpDataType<T>(), g, 1, c, 0, 0.75,
                                                       border, bv, 0, sp, ib.data()),
                          StatusOk);
                int bs = 0;
                ASSERT_GE(zyliWarpGetBufferSize(sp, {dw, dh}, &bs), 0);
                std::vector<uint8_t> buf(static_cast<size_t>(bs));
                GuardedImage<T> ours(dw, dh, c);
                StatusCode st;
                if constexpr (std::is_same_v<T, uint8_t>)
                    st = (c == 1 ? zyliWarpPerspectiveCubic_8u_C1R : zyliWarpPerspectiveCubic_8u_C3R)(
                        src.ptr(), src.step(), ours.ptr(), ours.step(), {0, 0}, {dw, dh}, sp, buf.data());
                else
                    st = (c == 1 ? zyliWarpPerspectiveCubic_32f_C1R : zyliWarpPerspectiveCubic_32f_C3R)(
                        src.ptr(), src.step(), ours.ptr(), ours.step(), {0, 0}, {dw, dh}, sp, buf.data());
                ASSERT_EQ(st, StatusOk);
                cv::Mat theirs;
                const cv::Mat M(3, 3, CV_64F, g);
                cv::warpPerspective(s, theirs, M, cv::Size(dw, dh), cv::INTER_CUBIC | cv::WARP_INVERSE_MAP,
                                    border == 1 ? cv::BORDER_REPLICATE : cv::BORDER_CONSTANT,
                                    cv::Scalar(17, 18, 19));
                double worst = 0;
                for (int y = 0; y < dh; ++y)
                    for (int x = 0; x < dw; ++x)
                        for (int ch = 0; ch < c; ++ch)
                            worst = std::max(worst, std::fabs(double(ours.at(x, y, ch)) -
                                                              double(theirs.ptr<T>(y)[x * c + ch])));
                // A unit step between taps changes the cubic by at most
                // 1.125 per pixel.
                const double bound = tol + (border == 6 ? 143.0 * 1.125 / 64 : 0.0);
                EXPECT_LE(worst, bound) << "border " << border << " channels " << c << " case " << k;
            }
        }
    }
}

} // namespace

TEST(WarpPerspectiveCubicOpenCV, WithinTheirRounding)
{
    comparePerspWithOpenCV<uint8_t>(CV_8U, 2.0);
    comparePerspWithOpenCV<float>(CV_32F, 0.3);
}

#endif
