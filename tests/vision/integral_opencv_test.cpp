// Upright integral images against OpenCV when it is found: sums and squared
// sums of 8-bit images agree exactly (and single-precision sums too while
// they stay below 2^24). Tilted tables are not compared: OpenCV's have one
// row and column fewer and another apex, so they hold other sums.
#if defined(ZYL_HAVE_OPENCV)

#include "vision/vision_kit.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

#include <string>

using namespace zyltest;

namespace {

template <class T>
void expectSame(const cv::Mat& want, const GuardedImage<T>& got, const std::string& what)
{
    int bad = 0;
    for (int y = 0; y < want.rows && bad < 5; ++y)
        for (int x = 0; x < want.cols && bad < 5; ++x)
            if (double(want.at<T>(y, x)) != double(got.at(x, y))) {
                ADD_FAILURE() << what << " at (" << y << ", " << x << "): " << show(got.at(x, y)) << " want "
                              << show(want.at<T>(y, x));
                ++bad;
            }
}

TEST(IntegralOpenCV, SumsAndSquaredSumsAreEqual)
{
    for (RoiSize roi : {RoiSize{1, 1}, RoiSize{17, 5}, RoiSize{64, 33}, RoiSize{333, 47}}) {
        const std::string at = std::to_string(roi.width) + "x" + std::to_string(roi.height);
        GuardedImage<uint8_t> s(roi.width, roi.height, 1);
        s.fillRandom();
        const cv::Mat m(roi.height, roi.width, CV_8U, s.ptr(), size_t(s.step()));
        cv::Mat sum, sq, sumf, f;
        cv::integral(m, sum, sq, CV_32S, CV_64F);
        cv::integral(m, sumf, CV_32F);
        GuardedImage<int32_t> d(roi.width + 1, roi.height + 1, 1);
        GuardedImage<double> q(roi.width + 1, roi.height + 1, 1);
        GuardedImage<float> df(roi.width + 1, roi.height + 1, 1), ff(roi.width + 1, roi.height + 1, 1);
        ASSERT_EQ(zyliSqrIntegral_8u32s64f_C1R(s.ptr(), s.step(), d.ptr(), d.step(), q.ptr(), q.step(), roi, 0, 0.0),
                  StatusOk);
        expectSame(sum, d, "sum " + at);
        expectSame(sq, q, "squares " + at);
        ASSERT_EQ(zyliIntegral_8u32f_C1R(s.ptr(), s.step(), df.ptr(), df.step(), roi, 0.0f), StatusOk);
        expectSame(sumf, df, "32f sum " + at);

        m.convertTo(f, CV_32F);
        cv::Mat ffsum;
        cv::integral(f, ffsum, CV_32F);
        ASSERT_EQ(zyliIntegral_32f_C1R(f.ptr<float>(), int32_t(f.step), ff.ptr(), ff.step(), roi), StatusOk);
        expectSame(ffsum, ff, "32f source " + at);
    }
}

}  // namespace

#endif
