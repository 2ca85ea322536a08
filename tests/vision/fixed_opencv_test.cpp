// Laplacian and cross-Sobel against OpenCV when it is found, with the
// matching border (replicate, mirror without the edge pixel, constant 0):
// 8-bit results agree exactly, and float results too on whole-number pixels,
// whose sums are exact in any order. OpenCV's mixed Sobel derivative has the
// opposite sign of ours.
#if defined(ZYL_HAVE_OPENCV)

#include "vision/vision_kit.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zyltest;

namespace {

// Runs our Laplacian and cross-Sobel and OpenCV's on the same random pixels, for each pairing of
// region size, border and mask, and compares the outputs pixel by pixel. The 8-bit source is
// generated first and the float source copied from it, so both element types see the same values.
// The destination images and work buffers serve the Laplacian first and the cross-Sobel after it,
// so each comparison has to come before the next filter overwrites its result.
struct Border {
    int ours, theirs;
};
// Our border code beside OpenCV's constant for the same rule. OpenCV's two filters take no border
// value and use 0 for a constant border, so our calls must pass 0 as well.
const Border kBorders[] = {{1, cv::BORDER_REPLICATE}, {3, cv::BORDER_REFLECT_101}, {6, cv::BORDER_CONSTANT}};
const RoiSize kSizes[] = {{7, 5}, {64, 33}, {333, 47}};

// T must be the element type of `want`, since at<T> reads raw memory: int16_t for CV_16S, float
// for CV_32F. Comparing as double makes a negated zero equal to a plain one.
template <class T>
void expectSame(const cv::Mat& want, const GuardedImage<T>& got, double sign, const std::string& what)
{
    // Both loops test the count, so a filter that is wrong everywhere reports five pixels and not
    // thousands.
    int bad = 0;
    for (int y = 0; y < want.rows && bad < 5; ++y)
        for (int x = 0; x < want.cols && bad < 5; ++x)
            if (sign * double(want.at<T>(y, x)) != double(got.at(x, y))) {
                ADD_FAILURE() << what << " at (" << x << ", " << y << "): " << double(got.at(x, y)) << " want "
                              << sign * double(want.at<T>(y, x));
                ++bad;
            }
}

TEST(FixedFiltersOpenCV, LaplacianAndCrossSobelAgree)
{
    cv::setNumThreads(1);
    for (RoiSize roi : kSizes)
        for (const Border& b : kBorders)
            for (int mask : {33, 55}) {
                // The mask code repeats its size as two digits: 33 / 11 = 3 and 55 / 11 = 5, the
                // aperture OpenCV expects.
                const int k = mask / 11;
                const std::string at = std::to_string(roi.width) + "x" + std::to_string(roi.height) + " border " +
                                       std::to_string(b.ours) + " mask " + std::to_string(mask);
                GuardedImage<uint8_t> s(roi.width, roi.height, 1);
                s.fillRandom();
                GuardedImage<float> sf(roi.width, roi.height, 1);
                sf.fill([&](int x, int y, int) { return float(s.at(x, y)); });
                // These headers wrap the images' memory without copying it, with the step in
                // bytes, so s and sf must outlive them.
                const cv::Mat m(roi.height, roi.width, CV_8U, s.ptr(), size_t(s.step()));
                const cv::Mat mf(roi.height, roi.width, CV_32F, sf.ptr(), size_t(sf.step()));
                GuardedImage<int16_t> d(roi.width, roi.height, 1);
                GuardedImage<float> df(roi.width, roi.height, 1);
                int32_t n8 = 0, n32 = 0;
                cv::Mat want, wantf;

                ASSERT_EQ(zyliFilterLaplacianGetBufferSize_8u16s_C1R(roi, mask, &n8), StatusOk);
                ASSERT_EQ(zyliFilterLaplacianGetBufferSize_32f_C1R(roi, mask, &n32), StatusOk);
                std::vector<uint8_t> buf8(static_cast<size_t>(n8)), buf32(static_cast<size_t>(n32));
                ASSERT_EQ(zyliFilterLaplacianBorder_8u16s_C1R(s.ptr(), s.step(), d.ptr(), d.step(), roi, mask, b.ours,
                                                              0, buf8.data()),
                          StatusOk);
                ASSERT_EQ(zyliFilterLaplacianBorder_32f_C1R(sf.ptr(), sf.step(), df.ptr(), df.step(), roi, mask,
                                                            b.ours, 0.0f, buf32.data()),
                          StatusOk);
                cv::Laplacian(m, want, CV_16S, k, 1, 0, b.theirs);
                cv::Laplacian(mf, wantf, CV_32F, k, 1, 0, b.theirs);
                expectSame(want, d, 1, "Laplacian 8u16s " + at);
                expectSame(wantf, df, 1, "Laplacian 32f " + at);

                ASSERT_EQ(zyliFilterSobelCrossGetBufferSize_8u16s_C1R(roi, mask, &n8), StatusOk);
                ASSERT_EQ(zyliFilterSobelCrossGetBufferSize_32f_C1R(roi, mask, &n32), StatusOk);
                // The cross-Sobel reports its own sizes, so the Laplacian's buffers are resized
                // before they are used again.
                buf8.resize(size_t(n8));
                buf32.resize(size_t(n32));
                ASSERT_EQ(zyliFilterSobelCrossBorder_8u16s_C1R(s.ptr(), s.step(), d.ptr(), d.step(), roi, mask,
                                                               b.ours, 0, buf8.data()),
                          StatusOk);
                ASSERT_EQ(zyliFilterSobelCrossBorder_32f_C1R(sf.ptr(), sf.step(), df.ptr(), df.step(), roi, mask,
                                                             b.ours, 0.0f, buf32.data()),
                          StatusOk);
                // One derivative in x and one in y, unscaled and without an offset.
                cv::Sobel(m, want, CV_16S, 1, 1, k, 1, 0, b.theirs);
                cv::Sobel(mf, wantf, CV_32F, 1, 1, k, 1, 0, b.theirs);
                expectSame(want, d, -1, "cross-Sobel 8u16s " + at);
                expectSame(wantf, df, -1, "cross-Sobel 32f " + at);
            }
}

}  // namespace

#endif
