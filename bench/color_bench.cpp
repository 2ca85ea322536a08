// Colour conversions at 1920x1080 against OpenCV's cvtColor (single thread)
// and libyuv, when installed, on the same images: pixels per second.
#include "zylcolor.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif
#ifdef ZYL_HAVE_LIBYUV
#include <libyuv.h>
#endif

namespace {

constexpr int kW = 1920, kH = 1080;

std::vector<uint8_t> randomBytes(size_t n)
{
    std::vector<uint8_t> v(n);
    std::mt19937 g(11);
    for (auto& b : v)
        b = uint8_t(g());
    return v;
}

struct Frame {
    std::vector<uint8_t> rgb = randomBytes(size_t(kW) * kH * 3);
    std::vector<uint8_t> rgba = randomBytes(size_t(kW) * kH * 4);
    std::vector<uint8_t> yuy2 = randomBytes(size_t(kW) * kH * 2);
    std::vector<uint8_t> y = randomBytes(size_t(kW) * kH), u = randomBytes(size_t(kW / 2) * kH),
                         v = randomBytes(size_t(kW / 2) * kH);
    std::vector<uint8_t> out = std::vector<uint8_t>(size_t(kW) * kH * 4), out2 = std::vector<uint8_t>(size_t(kW) * kH),
                         out3 = std::vector<uint8_t>(size_t(kW) * kH);
};

Frame& frame()
{
    static Frame f;
    return f;
}

void pixels(benchmark::State& st)
{
    st.SetItemsProcessed(int64_t(st.iterations()) * kW * kH);
}

// ---- ours ------------------------------------------------------------------

void BM_RGBToGray(benchmark::State& st)
{
    Frame& f = frame();
    for (auto _ : st)
        zyliRGBToGray_8u_C3C1R(f.rgb.data(), 3 * kW, f.out.data(), kW, {kW, kH});
    pixels(st);
}
void BM_RGBToYUV(benchmark::State& st)
{
    Frame& f = frame();
    for (auto _ : st)
        zyliRGBToYUV_8u_C3R(f.rgb.data(), 3 * kW, f.out.data(), 3 * kW, {kW, kH});
    pixels(st);
}
void BM_YUVToRGB(benchmark::State& st)
{
    Frame& f = frame();
    for (auto _ : st)
        zyliYUVToRGB_8u_C3R(f.rgb.data(), 3 * kW, f.out.data(), 3 * kW, {kW, kH});
    pixels(st);
}
void BM_RGBToYCbCr(benchmark::State& st)
{
    Frame& f = frame();
    for (auto _ : st)
        zyliRGBToYCbCr_8u_C3R(f.rgb.data(), 3 * kW, f.out.data(), 3 * kW, {kW, kH});
    pixels(st);
}
void BM_YCbCrToRGB(benchmark::State& st)
{
    Frame& f = frame();
    for (auto _ : st)
        zyliYCbCrToRGB_8u_C3R(f.rgb.data(), 3 * kW, f.out.data(), 3 * kW, {kW, kH});
    pixels(st);
}
void BM_RGBToI420(benchmark::State& st)
{
    Frame& f = frame();
    uint8_t* planes[3] = {f.out.data(), f.out2.data(), f.out3.data()};
    const int32_t steps[3] = {kW, kW / 2, kW / 2};
    for (auto _ : st)
        zyliRGBToYCbCr420_8u_C3P3R(f.rgb.data(), 3 * kW, planes, steps, {kW, kH});
    pixels(st);
}
void BM_I420ToRGB(benchmark::State& st)
{
    Frame& f = frame();
    const uint8_t* planes[3] = {f.y.data(), f.u.data(), f.v.data()};
    const int32_t steps[3] = {kW, kW / 2, kW / 2};
    for (auto _ : st)
        zyliYCbCr420ToRGB_8u_P3C3R(planes, steps, f.out.data(), 3 * kW, {kW, kH});
    pixels(st);
}
void BM_YUY2ToRGB(benchmark::State& st)
{
    Frame& f = frame();
    for (auto _ : st)
        zyliYCbCr422ToRGB_8u_C2C3R(f.yuy2.data(), 2 * kW, f.out.data(), 3 * kW, {kW, kH});
    pixels(st);
}
void BM_UYVYToRGB(benchmark::State& st)
{
    Frame& f = frame();
    for (auto _ : st)
        zyliCbYCr422ToRGB_8u_C2C3R(f.yuy2.data(), 2 * kW, f.out.data(), 3 * kW, {kW, kH});
    pixels(st);
}
void BM_RGBToYUY2(benchmark::State& st)
{
    Frame& f = frame();
    for (auto _ : st)
        zyliRGBToYCbCr422_8u_C3C2R(f.rgb.data(), 3 * kW, f.out.data(), 2 * kW, {kW, kH});
    pixels(st);
}
void BM_YUY2ToI420(benchmark::State& st)
{
    Frame& f = frame();
    uint8_t* planes[3] = {f.out.data(), f.out2.data(), f.out3.data()};
    const int32_t steps[3] = {kW, kW / 2, kW / 2};
    for (auto _ : st)
        zyliYCbCr422ToYCbCr420_8u_C2P3R(f.yuy2.data(), 2 * kW, planes, steps, {kW, kH});
    pixels(st);
}
BENCHMARK(BM_RGBToGray);
BENCHMARK(BM_RGBToYUV);
BENCHMARK(BM_YUVToRGB);
BENCHMARK(BM_RGBToYCbCr);
BENCHMARK(BM_YCbCrToRGB);
BENCHMARK(BM_RGBToI420);
BENCHMARK(BM_I420ToRGB);
BENCHMARK(BM_YUY2ToRGB);
BENCHMARK(BM_UYVYToRGB);
BENCHMARK(BM_RGBToYUY2);
BENCHMARK(BM_YUY2ToI420);

#ifdef ZYL_HAVE_OPENCV
void cv(benchmark::State& st, int code, int srcType, int rows, int cols)
{
    cv::setNumThreads(1);
    Frame& f = frame();
    cv::Mat src(rows, cols, srcType, srcType == CV_8UC2 ? f.yuy2.data() : f.rgb.data()), dst;
    for (auto _ : st)
        cv::cvtColor(src, dst, code);
    pixels(st);
}
void BM_OpenCV_RGBToGray(benchmark::State& st)
{
    cv(st, cv::COLOR_RGB2GRAY, CV_8UC3, kH, kW);
}
void BM_OpenCV_RGBToYUV(benchmark::State& st)
{
    cv(st, cv::COLOR_RGB2YUV, CV_8UC3, kH, kW);
}
void BM_OpenCV_YUVToRGB(benchmark::State& st)
{
    cv(st, cv::COLOR_YUV2RGB, CV_8UC3, kH, kW);
}
void BM_OpenCV_RGBToYCrCb(benchmark::State& st)
{
    cv(st, cv::COLOR_RGB2YCrCb, CV_8UC3, kH, kW);
}
void BM_OpenCV_YCrCbToRGB(benchmark::State& st)
{
    cv(st, cv::COLOR_YCrCb2RGB, CV_8UC3, kH, kW);
}
void BM_OpenCV_RGBToI420(benchmark::State& st)
{
    cv(st, cv::COLOR_RGB2YUV_I420, CV_8UC3, kH, kW);
}
void BM_OpenCV_I420ToRGB(benchmark::State& st)
{
    cv(st, cv::COLOR_YUV2RGB_I420, CV_8UC1, kH * 3 / 2, kW);
}
void BM_OpenCV_YUY2ToRGB(benchmark::State& st)
{
    cv(st, cv::COLOR_YUV2RGB_YUY2, CV_8UC2, kH, kW);
}
void BM_OpenCV_UYVYToRGB(benchmark::State& st)
{
    cv(st, cv::COLOR_YUV2RGB_UYVY, CV_8UC2, kH, kW);
}
BENCHMARK(BM_OpenCV_RGBToGray);
BENCHMARK(BM_OpenCV_RGBToYUV);
BENCHMARK(BM_OpenCV_YUVToRGB);
BENCHMARK(BM_OpenCV_RGBToYCrCb);
BENCHMARK(BM_OpenCV_YCrCbToRGB);
BENCHMARK(BM_OpenCV_RGBToI420);
BENCHMARK(BM_OpenCV_I420ToRGB);
BENCHMARK(BM_OpenCV_YUY2ToRGB);
BENCHMARK(BM_OpenCV_UYVYToRGB);
#endif

#ifdef ZYL_HAVE_LIBYUV
void BM_libyuv_RGB24ToI420(benchmark::State& st)
{
    Frame& f = frame();
    for (auto _ : st)
        libyuv::RGB24ToI420(f.rgb.data(), 3 * kW, f.out.data(), kW, f.out2.data(), kW / 2, f.out3.data(), kW / 2, kW, kH);
    pixels(st);
}
void BM_libyuv_I420ToRGB24(benchmark::State& st)
{
    Frame& f = frame();
    for (auto _ : st)
        libyuv::I420ToRGB24(f.y.data(), kW, f.u.data(), kW / 2, f.v.data(), kW / 2, f.out.data(), 3 * kW, kW, kH);
    pixels(st);
}
void BM_libyuv_YUY2ToARGB(benchmark::State& st)
{
    Frame& f = frame();
    for (auto _ : st)
        libyuv::YUY2ToARGB(f.yuy2.data(), 2 * kW, f.out.data(), 4 * kW, kW, kH);
    pixels(st);
}
void BM_libyuv_YUY2ToI420(benchmark::State& st)
{
    Frame& f = frame();
    for (auto _ : st)
        libyuv::YUY2ToI420(f.yuy2.data(), 2 * kW, f.out.data(), kW, f.out2.data(), kW / 2, f.out3.data(), kW / 2, kW, kH);
    pixels(st);
}
BENCHMARK(BM_libyuv_RGB24ToI420);
BENCHMARK(BM_libyuv_I420ToRGB24);
BENCHMARK(BM_libyuv_YUY2ToARGB);
BENCHMARK(BM_libyuv_YUY2ToI420);
#endif

} // namespace
