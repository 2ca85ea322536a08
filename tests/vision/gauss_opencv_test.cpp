// Gaussian and separable filters against OpenCV when it is found. The
// definitions agree (kernel exp(-x^2 / 2 sigma^2) normalised, correlation,
// mirror without the edge, replicate, constant 0); they differ in kernel
// construction (OpenCV in double, this library in single precision with
// pair-folded sums) and in its fixed-point 8-bit path, so integer results
// may be one apart (a few in 10^5 of the value for 16u) and float results
// differ by the rounding of their sums.
#if defined(ZYL_HAVE_OPENCV)

#include "vision/sep_kit.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace zyltest;

namespace {

// Any T other than the three integer types falls through to CV_32F, so a new element type needs
// its own branch here and in kType, or its pixels would be compared as floats.
template <class T>
int cvDepth()
{
    return std::is_same_v<T, uint8_t> ? CV_8U : std::is_same_v<T, int16_t> ? CV_16S : std::is_same_v<T, uint16_t> ? CV_16U : CV_32F;
}

template <class T>
constexpr int32_t kType = std::is_same_v<T, uint8_t> ? DataType8u
                          : std::is_same_v<T, uint16_t> ? DataType16u
                          : std::is_same_v<T, int16_t> ? DataType16s
                                                       : DataType32f;

// Runs the library's calls in the order they depend on each other: the two size queries, Init into
// the spec storage, then the filter with that spec and a work buffer sized for the same region and
// border. A fatal assertion returns from this function only, so the caller goes on with whatever
// out holds.
template <class T, int Ch>
void gauss(const MarginImage<T>& img, std::vector<T>& out, int k, float sigma, int border)
{
    const RoiSizeL roi{img.w, img.h};
    int64_t specSize = 0, initSize = 0, bufSize = 0;
    ASSERT_EQ(zyliFilterGaussianGetSpecSize_L(k, kType<T>, Ch, &specSize, &initSize), StatusOk);
    ASSERT_EQ(zyliFilterGaussianGetBufferSize_L(&roi, k, kType<T>, border, Ch, &bufSize), StatusOk);
    std::vector<uint8_t> spec(static_cast<size_t>(specSize)), init(static_cast<size_t>(initSize)),
        buf(static_cast<size_t>(bufSize));
    auto* sp = reinterpret_cast<FilterGaussianSpec*>(spec.data());
    ASSERT_EQ(zyliFilterGaussianInit_L(&roi, k, sigma, border, kType<T>, Ch, sp, init.data()), StatusOk);
    // The output is packed, with a step of w * Ch * sizeof(T) bytes (128 for 64 one-channel
    // uint16_t pixels), because expectClose walks it as one flat array.
    out.assign(size_t(img.w) * img.h * Ch, T(0));
    const T zero[3] = {};
    const int64_t step = int64_t(img.w) * Ch * int64_t(sizeof(T));
    StatusCode st;
    // Only the branch for T is compiled, since the entries of the other types would not take these
    // pointers. The channel choice inside a branch is an ordinary conditional, so both channel
    // forms must compile.
    if constexpr (std::is_same_v<T, uint8_t>)
        st = Ch == 1 ? zyliFilterGaussian_8u_C1R_L(img.roi(), img.step, out.data(), step, &roi, border, zero, sp, buf.data())
                     : zyliFilterGaussian_8u_C3R_L(img.roi(), img.step, out.data(), step, &roi, border, zero, sp, buf.data());
    else if constexpr (std::is_same_v<T, uint16_t>)
        st = Ch == 1 ? zyliFilterGaussian_16u_C1R_L(img.roi(), img.step, out.data(), step, &roi, border, zero, sp, buf.data())
                     : zyliFilterGaussian_16u_C3R_L(img.roi(), img.step, out.data(), step, &roi, border, zero, sp, buf.data());
    else if constexpr (std::is_same_v<T, int16_t>)
        st = Ch == 1 ? zyliFilterGaussian_16s_C1R_L(img.roi(), img.step, out.data(), step, &roi, border, zero, sp, buf.data())
                     : zyliFilterGaussian_16s_C3R_L(img.roi(), img.step, out.data(), step, &roi, border, zero, sp, buf.data());
    else
        st = Ch == 1 ? zyliFilterGaussian_32f_C1R_L(img.roi(), img.step, out.data(), step, &roi, border, zero, sp, buf.data())
                     : zyliFilterGaussian_32f_C3R_L(img.roi(), img.step, out.data(), step, &roi, border, zero, sp, buf.data());
    ASSERT_EQ(st, StatusOk);
}

// Both images are read as one run of elements, which needs rows without padding: out is packed,
// and a matrix that OpenCV allocates itself is continuous. The loop gives up after five mismatches
// to keep the log short.
template <class T>
void expectClose(const std::vector<T>& got, const cv::Mat& want, const std::string& what)
{
    const T* w = want.ptr<T>();
    int bad = 0;
    for (size_t i = 0; i < got.size() && bad < 5; ++i) {
        const double g = double(got[i]), r = double(w[i]);
        // Floats: the rounding of sums of terms up to 300 (the images' range);
        // integers: one unit, or a few in 10^5 where OpenCV's 16-bit path
        // rounds its kernel to fixed point.
        const double tol = std::is_same_v<T, float> ? 2e-5 * std::fabs(r) + 3e-4 : std::max(1.0, 1e-4 * std::fabs(r));
        // For integers the relative part takes over above 10000: a 16-bit value of 60000 may be 6
        // apart, one of 8000 only 1. A float of 300 may be 0.0063 apart.
        if (std::fabs(g - r) > tol) {
            ADD_FAILURE() << what << ": element " << i << " got " << g << ", OpenCV " << r;
            ++bad;
        }
    }
}

template <class T, int Ch>
void crossGauss()
{
    // Pairs a border word of this library with the OpenCV constant for the same rule. The high
    // four bits of each word are clear, so no side is flagged for special treatment.
    struct Border {
        int ours, cv;
    } borders[] = {{3, cv::BORDER_REFLECT_101}, {1, cv::BORDER_REPLICATE}, {6, cv::BORDER_CONSTANT}};
    for (int k : {3, 5, 11})
        for (float sigma : {0.8f, 2.0f})
            for (Border b : borders)
                for (RoiSize s : {RoiSize{64, 33}, RoiSize{7, 5}}) {
                    // Drops only k 11 on the 7 by 5 image. Of the 36 combinations of size, sigma,
                    // border and image, 30 remain for each type.
                    if (k > s.width)
                        continue;
                    const MarginImage<T> img(s.width, s.height, Ch, 0);
                    std::vector<T> out;
                    gauss<T, Ch>(img, out, k, sigma, b.ours);
                    // This Mat is a header over the image's own pixels and copies nothing, so img
                    // must outlive it. The const_cast only satisfies the constructor, as the blur
                    // writes to ref. Since src is not a submatrix of a larger Mat, OpenCV applies
                    // the border rule at its edges.
                    cv::Mat src(s.height, s.width, CV_MAKETYPE(cvDepth<T>(), Ch), const_cast<T*>(img.roi()),
                                size_t(img.step));
                    cv::Mat ref;
                    cv::GaussianBlur(src, ref, cv::Size(k, k), sigma, sigma, b.cv);
                    expectClose(out, ref,
                                std::string(typeName<T>()) + " C" + std::to_string(Ch) + " k " + std::to_string(k) +
                                    " sigma " + std::to_string(sigma) + " border " + std::to_string(b.ours));
                }
}

TEST(OpenCvGauss, GaussianBlurWithinKernelRounding)
{
    // The thread count is a setting of the whole process, not of this test, so it stays in force
    // for tests that run later.
    cv::setNumThreads(1);
    crossGauss<uint8_t, 1>();
    crossGauss<uint8_t, 3>();
    crossGauss<uint16_t, 1>();
    crossGauss<int16_t, 3>();
    crossGauss<float, 1>();
    crossGauss<float, 3>();
}

TEST(OpenCvSep, SepFilter2DWithFloatKernels)
{
    cv::setNumThreads(1);
    // Random taps make the kernels asymmetric and the row kernel unlike the column kernel, so a
    // reversed kernel or exchanged passes would show, which a Gaussian would hide.
    std::uniform_real_distribution<float> dk(-0.5f, 1.0f);
    for (int n : {3, 7, 15}) {
        std::vector<float> kr(static_cast<size_t>(n)), kc(static_cast<size_t>(n));
        for (auto& v : kr)
            v = dk(rng());
        for (auto& v : kc)
            v = dk(rng());
        const RoiSize ks{n, n};
        int32_t specSize = 0;
        ASSERT_EQ(zyliFilterSeparableGetSpecSize(ks, DataType32f, 1, &specSize), StatusOk);
        std::vector<uint8_t> spec(static_cast<size_t>(specSize));
        auto* sp = reinterpret_cast<FilterSeparableSpec*>(spec.data());
        ASSERT_EQ(zyliFilterSeparableInit_32f(kr.data(), kc.data(), ks, DataType32f, 1, sp), StatusOk);
        const MarginImage<float> img(71, 29, 1, 0);
        const RoiSizeL roi{71, 29};
        int64_t bytes = 0;
        ASSERT_EQ(zyliFilterSeparableGetBufferSize_L(&roi, ks, DataType32f, DataType32f, 1, &bytes), StatusOk);
        std::vector<uint8_t> buf(static_cast<size_t>(bytes));
        std::vector<float> out(71 * 29);
        ASSERT_EQ(zyliFilterSeparable_32f_C1R_L(img.roi(), img.step, out.data(), 71 * 4, &roi, 3, 0.0f, sp, buf.data()),
                  StatusOk);
        cv::Mat src(29, 71, CV_32F, const_cast<float*>(img.roi()), size_t(img.step)), ref;
        // The vectors become one-column matrices, which sepFilter2D takes for either direction.
        // The order is row kernel, then column kernel, as in Init, and the anchor (-1, -1) is the
        // kernel centre.
        cv::sepFilter2D(src, ref, CV_32F, cv::Mat(kr), cv::Mat(kc), cv::Point(-1, -1), 0, cv::BORDER_REFLECT_101);
        // Sums of mixed signs: the bound follows the magnitude of the terms.
        float mag = 0;
        for (float a : kr)
            for (float b : kc)
                mag += std::fabs(a * b);
        const float* w = ref.ptr<float>();
        // The factor 4e-7 is a little over three float epsilons, applied to the largest sum the
        // terms can reach. With mag 4 the bound is 300 * 4 * 4e-7 = 4.8e-4. The first element
        // outside it ends the test.
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_NEAR(out[i], w[i], 300.0f * mag * 4e-7f) << "taps " << n << " element " << i;
    }
}

} // namespace

#endif
