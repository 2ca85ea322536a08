// Pyramid layers, sub-pixel windows and undistortion against OpenCV when it
// is found. Layer down at rate 2 with 1 4 6 4 1 is the same filter and
// border (mirror without the edge); the byte and word paths round twice
// (fused bytes once, from a quarter), so results may be one apart. Layer up
// doubling uses the same weights and borders (mirror without the edge at the
// top and left, the edge repeated at the bottom and right) and the same
// rounding for bytes; words take the general road, which truncates. Windows
// repeat the edge as the peer's do; the peer's byte form has its own
// rounding. The peer's undistortion evaluates the model in double and
// quantises positions to 1/32 pixel for bytes.
#if defined(ZYL_HAVE_OPENCV)

#include "zylvision.h"

#include "common/image_kit.h"
#include "common/test_data.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#if defined(ZYL_HAVE_OPENCV_CALIB3D)
#include <opencv2/calib3d.hpp>
#endif

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace zyltest;

namespace {

// Whatever is neither uint8_t nor uint16_t becomes CV_32F, so the template must be used with just
// these two and float.
template <class T>
int depthOf()
{
    return std::is_same_v<T, uint8_t> ? CV_8U : std::is_same_v<T, uint16_t> ? CV_16U : CV_32F;
}

// The Mat borrows the image's memory and its byte step without copying, so the image has to
// outlive it and writes through either are seen by both.
template <class T>
cv::Mat matOf(GuardedImage<T>& g)
{
    return cv::Mat(g.height(), g.width(), CV_MAKETYPE(depthOf<T>(), g.elems()), g.ptr(), size_t(g.step()));
}

// The integer images take int16 taps and the float images float taps, so one literal kernel
// initialises both.
template <class T>
using TapOf = std::conditional_t<std::is_floating_point_v<T>, float, int16_t>;

// Each size runs the full sequence of size query, Init and layer call, then compares with pyrDown
// on the same source pixels. The allowed error is absTol plus relTol times the expected value: for
// floats near 200 that is 0.001 + 0.002 = 0.003.
template <class T, int Ch, class GS, class IN, class DN>
void downAgainstPeer(GS gs, IN init, DN down, double absTol, double relTol)
{
    cv::setNumThreads(1);
    // The sizes include odd sides, a wide flat image and 6 x 6, barely larger than the five taps,
    // where the border takes part in much of the result.
    for (RoiSize s : {RoiSize{64, 48}, RoiSize{37, 23}, RoiSize{200, 7}, RoiSize{6, 6}}) {
        GuardedImage<T> src(s.width, s.height, Ch);
        src.fillRandom(255.0);
        RoiSize d;
        // Both sides must agree on the layer size, and odd lengths round up, so 37 x 23 becomes 19
        // x 12. That size is passed to pyrDown explicitly.
        ASSERT_EQ(zyliGetPyramidDownROI(s, &d, 2.0f), StatusOk);
        GuardedImage<T> got(d.width, d.height, Ch);
        int32_t ss, bs;
        ASSERT_EQ(gs(s, 2.0f, 5, &ss, &bs), StatusOk);
        // The buffer is handed over at Init and not again at the layer call, so both vectors stay
        // alive until that call has finished.
        std::vector<uint8_t> mem(static_cast<size_t>(ss)), buf(static_cast<size_t>(bs));
        PyramidDownState* st;
        const TapOf<T> k[5] = {1, 4, 6, 4, 1};
        ASSERT_EQ(init(&st, s, 2.0f, k, 5, 2, mem.data(), buf.data()), StatusOk);
        ASSERT_EQ(down(src.ptr(), src.step(), s, got.ptr(), got.step(), d, st), StatusOk);
        cv::Mat want;
        cv::pyrDown(matOf(src), want, cv::Size(d.width, d.height));
        for (int y = 0; y < d.height; ++y)
            for (int x = 0; x < d.width; ++x)
                for (int c = 0; c < Ch; ++c) {
                    const double w = double(want.ptr<T>(y)[x * Ch + c]);
                    ASSERT_NEAR(double(got.at(x, y, c)), w, absTol + relTol * std::fabs(w)) << sizeName(s) << " " << x << "," << y;
                }
    }
}

// Integer layers may be one count apart because the two sides round at different stages. Floats
// get a small absolute and relative allowance for the order of summation.
TEST(PyramidOpenCV, LayerDownMatchesPyrDown)
{
    downAgainstPeer<uint8_t, 1>(zyliPyramidLayerDownGetSize_8u_C1R, zyliPyramidLayerDownInit_8u_C1R,
                                zyliPyramidLayerDown_8u_C1R, 1, 0);
    downAgainstPeer<uint8_t, 3>(zyliPyramidLayerDownGetSize_8u_C3R, zyliPyramidLayerDownInit_8u_C3R,
                                zyliPyramidLayerDown_8u_C3R, 1, 0);
    downAgainstPeer<uint16_t, 1>(zyliPyramidLayerDownGetSize_16u_C1R, zyliPyramidLayerDownInit_16u_C1R,
                                 zyliPyramidLayerDown_16u_C1R, 1, 0);
    downAgainstPeer<float, 1>(zyliPyramidLayerDownGetSize_32f_C1R, zyliPyramidLayerDownInit_32f_C1R,
                              zyliPyramidLayerDown_32f_C1R, 1e-3, 1e-5);
    downAgainstPeer<float, 3>(zyliPyramidLayerDownGetSize_32f_C3R, zyliPyramidLayerDownInit_32f_C3R,
                              zyliPyramidLayerDown_32f_C3R, 1e-3, 1e-5);
}

// The upward counterpart needs no work buffer: the size query returns a single number, and Init
// writes a spec that the layer call reads.
template <class T, int Ch, class GS, class IN, class UP>
void upAgainstPeer(GS gs, IN init, UP up, double absTol, double relTol)
{
    cv::setNumThreads(1);
    for (RoiSize s : {RoiSize{32, 24}, RoiSize{17, 9}, RoiSize{2, 2}, RoiSize{61, 3}}) {
        GuardedImage<T> src(s.width, s.height, Ch);
        src.fillRandom(255.0);
        // The destination is exactly twice the source, which is the size at which the weights of
        // the two libraries coincide.
        const RoiSize d{2 * s.width, 2 * s.height};
        GuardedImage<T> got(d.width, d.height, Ch);
        int32_t ss;
        ASSERT_EQ(gs(s, 2.0f, 5, &ss), StatusOk);
        std::vector<uint8_t> mem(static_cast<size_t>(ss));
        PyramidLayerUpSpec* sp;
        const TapOf<T> k[5] = {1, 4, 6, 4, 1};
        ASSERT_EQ(init(&sp, s, 2.0f, k, 5, 2, mem.data()), StatusOk);
        ASSERT_EQ(up(src.ptr(), src.step(), s, got.ptr(), got.step(), d, sp), StatusOk);
        cv::Mat want;
        cv::pyrUp(matOf(src), want, cv::Size(d.width, d.height));
        for (int y = 0; y < d.height; ++y)
            for (int x = 0; x < d.width; ++x)
                for (int c = 0; c < Ch; ++c) {
                    const double w = double(want.ptr<T>(y)[x * Ch + c]);
                    ASSERT_NEAR(double(got.at(x, y, c)), w, absTol + relTol * std::fabs(w)) << sizeName(s) << " " << x << "," << y;
                }
    }
}

// Bytes are required to match exactly, since weights, borders and rounding are the same. Words may
// differ by one because they are truncated: an exact value of 10.75 gives 10 here and 11 where it
// is rounded.
TEST(PyramidOpenCV, LayerUpMatchesPyrUp)
{
    upAgainstPeer<uint8_t, 1>(zyliPyramidLayerUpGetSize_8u_C1R, zyliPyramidLayerUpInit_8u_C1R, zyliPyramidLayerUp_8u_C1R, 0, 0);
    upAgainstPeer<uint8_t, 3>(zyliPyramidLayerUpGetSize_8u_C3R, zyliPyramidLayerUpInit_8u_C3R, zyliPyramidLayerUp_8u_C3R, 0, 0);
    upAgainstPeer<uint16_t, 1>(zyliPyramidLayerUpGetSize_16u_C1R, zyliPyramidLayerUpInit_16u_C1R,
                               zyliPyramidLayerUp_16u_C1R, 1, 0);
    upAgainstPeer<float, 1>(zyliPyramidLayerUpGetSize_32f_C1R, zyliPyramidLayerUpInit_32f_C1R,
                            zyliPyramidLayerUp_32f_C1R, 1e-3, 1e-5);
    upAgainstPeer<float, 3>(zyliPyramidLayerUpGetSize_32f_C3R, zyliPyramidLayerUpInit_32f_C3R,
                            zyliPyramidLayerUp_32f_C3R, 1e-3, 1e-5);
}

TEST(PyramidOpenCV, WindowsMatchGetRectSubPix)
{
    cv::setNumThreads(1);
    GuardedImage<float> f(50, 40, 1);
    f.fillRandom(100.0);
    GuardedImage<uint8_t> b(50, 40, 1);
    b.fillRandom();
    // The centres lie inside, near an edge, left of the image and below it, so repeated edge
    // pixels are compared as well as plain interpolation.
    for (ImagePoint32f p : {ImagePoint32f{20.3f, 11.7f}, ImagePoint32f{1.2f, 38.9f}, ImagePoint32f{-5.5f, 3.25f},
                            ImagePoint32f{48.8f, 50.1f}}) {
        // The 64 x 64 window is larger than the 50 x 40 image and must draw on the border for any
        // centre. A window 7 wide centred on x = 20.3 begins at 17.3 and blends columns 17 and 18.
        for (RoiSize w : {RoiSize{64, 64}, RoiSize{7, 5}}) {
            GuardedImage<float> gf(w.width, w.height, 1);
            GuardedImage<uint8_t> gb(w.width, w.height, 1);
            ImagePoint lo, hi;
            ASSERT_EQ(zyliCopySubpixIntersect_32f_C1R(f.ptr(), f.step(), f.roi(), gf.ptr(), gf.step(), w, p, &lo, &hi),
                      StatusOk);
            ASSERT_EQ(zyliCopySubpixIntersect_8u_C1R(b.ptr(), b.step(), b.roi(), gb.ptr(), gb.step(), w, p, &lo, &hi),
                      StatusOk);
            cv::Mat wf, wb;
            cv::getRectSubPix(matOf(f), cv::Size(w.width, w.height), cv::Point2f(p.x, p.y), wf);
            cv::getRectSubPix(matOf(b), cv::Size(w.width, w.height), cv::Point2f(p.x, p.y), wb);
            for (int y = 0; y < w.height; ++y)
                for (int x = 0; x < w.width; ++x) {
                    ASSERT_NEAR(gf.at(x, y), wf.at<float>(y, x), 1e-3) << x << "," << y;
                    ASSERT_NEAR(double(gb.at(x, y)), double(wb.at<uint8_t>(y, x)), 1.0) << x << "," << y;
                }
        }
    }
}

#if defined(ZYL_HAVE_OPENCV_CALIB3D)
TEST(PyramidOpenCV, UndistortionMatchesThePeer)
{
    cv::setNumThreads(1);
    const RoiSize r{96, 64};
    const float fx = 110, fy = 100, cx = 47.5f, cy = 30, k1 = -0.25f, k2 = 0.07f, p1 = 0.004f, p2 = -0.003f;
    // The peer takes the focal lengths and the centre as a 3 x 3 matrix in row order, where the
    // library takes four separate numbers.
    const cv::Matx33d K(fx, 0, cx, 0, fy, cy, 0, 0, 1);
    for (bool tangential : {false, true}) {
        // OpenCV expects the coefficients in the order k1, k2, p1, p2. The first pass sets the
        // tangential pair to zero, so a mismatch in the radial part is seen separately.
        const std::vector<double> dist = {k1, k2, tangential ? p1 : 0.0, tangential ? p2 : 0.0};
        cv::Mat mx, my;
        // The empty matrix means no rectifying rotation, and passing K again as the new camera
        // matrix keeps the output in the same pixel coordinates as the input.
        cv::initUndistortRectifyMap(K, dist, cv::Mat(), K, cv::Size(r.width, r.height), CV_32FC1, mx, my);
        GuardedImage<float> ox(r.width, r.height, 1), oy(r.width, r.height, 1);
        ASSERT_EQ(zyliCreateMapCameraUndistort_32f_C1R(ox.ptr(), ox.step(), oy.ptr(), oy.step(), r, fx, fy, cx, cy, k1,
                                                       k2, tangential ? p1 : 0, tangential ? p2 : 0, nullptr),
                  StatusOk);
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x) {
                ASSERT_NEAR(ox.at(x, y), mx.at<float>(y, x), 2e-3) << x << "," << y;
                ASSERT_NEAR(oy.at(x, y), my.at<float>(y, x), 2e-3) << x << "," << y;
            }
    }
    // Images: inside pixels agree within the peer's position quantisation.
    GuardedImage<uint8_t> src(r.width, r.height, 1), dst(r.width, r.height, 1);
    // The largest value is 2 * 95 + 63 = 253, so the ramp does not wrap. It changes by 2 per
    // column and 1 per row, so a position error of 1/64 pixel on each axis shifts the value by
    // less than 0.05, well within the tolerance of one count.
    src.fill([](int x, int y, int) { return uint8_t(2 * x + y); });
    ASSERT_EQ(zyliUndistortRadial_8u_C1R(src.ptr(), src.step(), dst.ptr(), dst.step(), r, fx, fy, cx, cy, k1, k2,
                                         nullptr),
              StatusOk);
    cv::Mat want;
    cv::undistort(matOf(src), want, K, std::vector<double>{k1, k2, 0, 0});
    // The library's own map is computed again to learn which destination pixels read from inside
    // the source.
    GuardedImage<float> ox(r.width, r.height, 1), oy(r.width, r.height, 1);
    ASSERT_EQ(zyliCreateMapCameraUndistort_32f_C1R(ox.ptr(), ox.step(), oy.ptr(), oy.step(), r, fx, fy, cx, cy, k1, k2,
                                                   0, 0, nullptr),
              StatusOk);
    int compared = 0;
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) {
            const float xs = ox.at(x, y), ys = oy.at(x, y);
            // Near or beyond the edge the result depends on border handling, so those pixels are
            // skipped. Below 94.99 the left column is at most 94 and its right neighbour 95 still
            // exists. Written as a negation, the test skips NaN positions too.
            if (!(xs > 0.01f && ys > 0.01f && xs < r.width - 1.01f && ys < r.height - 1.01f))
                continue;
            ASSERT_NEAR(double(dst.at(x, y)), double(want.at<uint8_t>(y, x)), 1.0) << x << "," << y;
            ++compared;
        }
    // More than half of the 6144 pixels must have been compared, otherwise a map pointing mostly
    // outside would let the loop pass with little checked.
    EXPECT_GT(compared, r.width * r.height / 2);
}
#endif

} // namespace

#endif
