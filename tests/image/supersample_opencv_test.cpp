// Super-sampling against OpenCV's INTER_AREA resize, which averages the same
// source areas for integer ratios but sums and rounds in its own order: the
// results agree within one unit (8u) or float rounding (32f).
#ifdef ZYL_HAVE_OPENCV

#include "image/supersample_kit.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace {

using ss::GuardedImage;

template <class T>
void compare(int sw, int sh, int n, int C, double tol)
{
    const int dw = sw / n, dh = sh / n;
    GuardedImage<T> src(sw, sh, C), dst(dw, dh, C);
    src.fillRandom(100.0);
    ss::Spec sp;
    ss::build(sp, {sw, sh}, {dw, dh});
    ASSERT_EQ(ss::runTile<T>(src, dst, {0, 0}, {dw, dh}, sp, C), StatusOk);
    const int depth = std::is_same_v<T, float> ? CV_32F : CV_8U;
    cv::Mat s(sh, sw, CV_MAKETYPE(depth, C), src.ptr(), size_t(src.step())), d;
    cv::resize(s, d, cv::Size(dw, dh), 0, 0, cv::INTER_AREA);
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw * C; ++x)
            ASSERT_NEAR(double(dst.at(x / C, y, x % C)), double(d.ptr<T>(y)[x]), tol)
                << sw << " by " << n << " C" << C << " at " << x / C << ", " << y;
}

TEST(ResizeSuperOpenCV, IntegerRatios)
{
    cv::setNumThreads(1);
    for (int n : {2, 3, 4, 5})
        for (int C : {1, 3, 4}) {
            compare<uint8_t>(120, 60, n, C, 1.0);
            compare<float>(120, 60, n, C, 1e-4);
        }
}

} // namespace

#endif
