// Colour conversions at 1920x1080 and 3840x2160 against OpenCV's cvtColor
// (single thread) and libyuv, when installed, on the same images: pixels per
// second. Each case is registered as Case/ours/WxH, Case/libyuv/WxH and
// Case/opencv/WxH, so one filter times all sides of a case in one process.
#include "zylcolor.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif
#ifdef ZYL_HAVE_LIBYUV
#include <libyuv.h>
#endif

namespace {

// These bound every buffer in Frame, so a larger size in the registration loop at the end needs
// larger values here first. 3840 x 2160 is 8,294,400 pixels.
constexpr int kMaxW = 3840, kMaxH = 2160;

// Each call restarts the generator from the same seed, so runs are repeatable and two buffers of
// equal length hold equal bytes.
std::vector<uint8_t> randomBytes(size_t n)
{
    std::vector<uint8_t> v(n);
    std::mt19937 g(11);
    for (auto& b : v)
        b = uint8_t(g());
    return v;
}

// Sources and destinations big enough for the largest size; planes at the
// step of the size being timed.
struct Frame {
    // The cast comes before the product, so the byte counts derived from it are computed in
    // size_t; the rgb buffer, for one, takes 24,883,200 bytes.
    static constexpr size_t kPix = size_t(kMaxW) * kMaxH;
    // Packed sources at 3, 4 and 2 bytes a pixel. A smaller size reads a tightly packed prefix of
    // the same buffer. The UYVY cases also read yuy2: the bytes are random, so only their
    // interpretation differs.
    std::vector<uint8_t> rgb = randomBytes(kPix * 3), rgba = randomBytes(kPix * 4), yuy2 = randomBytes(kPix * 2);
    // Y, then U and V of 4:2:2 size (4:2:0 uses their first halves), or Y
    // then 4:2:0 U, V contiguously for the peers that take one buffer.
    std::vector<uint8_t> y = randomBytes(kPix), u = randomBytes(kPix / 2), v = randomBytes(kPix / 2),
                         uv = randomBytes(kPix), yuv420 = randomBytes(kPix * 3 / 2);
    // The first buffer holds the widest packed result, 4 bytes a pixel. The other two hold a full
    // plane each, because the P3 cases with one common step w write three full-resolution planes;
    // subsampled chroma uses only a part of them.
    std::vector<uint8_t> out = std::vector<uint8_t>(kPix * 4), out2 = std::vector<uint8_t>(kPix),
                         out3 = std::vector<uint8_t>(kPix);
};

// One instance serves every case and is built on the first call. The cases overwrite the out
// buffers and take their input only from the others, so the order in which they run does not
// change what they read.
Frame& frame()
{
    static Frame f;
    return f;
}

using Run = std::function<void(Frame&, int, int)>;

// Common body of all registered cases. The status of our functions is dropped inside the OURS
// wrapper, so a failing call would still be timed.
void timed(benchmark::State& st, const Run& run, int w, int h)
{
    Frame& f = frame();
    // The call through std::function happens once per image, so its cost is spread over at least
    // 2,073,600 pixels.
    for (auto _ : st)
        run(f, w, h);
    // Widening the iteration count first keeps the product in 64 bits; at 3840x2160 a 32-bit int
    // would overflow after 258 iterations.
    st.SetItemsProcessed(int64_t(st.iterations()) * w * h);
}

// One row of the table: the same conversion for up to three libraries. An empty Run means that
// side has no counterpart or its library is not installed, and registration skips it.
struct Case {
    const char* name;
    Run ours, libyuv, opencv;
};

// Our planes of a w x h image: luma step w, chroma step w / 2.
struct Planes {
    // The pointers refer to Frame's buffers and own nothing; the steps below are in bytes.
    uint8_t* p[3];
    int32_t s[3];
};
// For w = 1920 the steps are 1920, 960 and 960. The same layout serves 4:2:0 and 4:2:2 results,
// which differ only in the number of chroma rows written. The width has to be even for w / 2 to
// cover the row.
Planes outPlanes(Frame& f, int w)
{
    return {{f.out.data(), f.out2.data(), f.out3.data()}, {w, w / 2, w / 2}};
}
struct CPlanes {
    const uint8_t* p[3];
    int32_t s[3];
};
// At the largest size a 4:2:2 chroma plane takes 1920 x 2160 = 4,147,200 bytes, exactly the length
// of u and of v. A 4:2:0 call reads half as many rows.
CPlanes inPlanes(Frame& f, int w)
{
    return {{f.y.data(), f.u.data(), f.v.data()}, {w, w / 2, w / 2}};
}
// The same planes with U and V exchanged, for the layouts that name Cr first.
CPlanes inPlanesVU(Frame& f, int w)
{
    // Only the two chroma pointers trade places. The libyuv calls of the cases that use this still
    // take U before V, as their own signatures expect.
    return {{f.y.data(), f.v.data(), f.u.data()}, {w, w / 2, w / 2}};
}

#ifdef ZYL_HAVE_OPENCV
// Turns a cvtColor code into a Run. The Mat type picks the source buffer and the channel count
// together; the extra flag is needed because gray and 4:2:0 input are both CV_8UC1.
Run cvRun(int code, int type, bool yuv420 = false)
{
    // Captured by value, since the returned function outlives this call and its parameters.
    return [code, type, yuv420](Frame& f, int w, int h) {
        // The type is tested before the flag. A plain CV_8UC1 source, as in GrayToRGB_C3, falls
        // through to rgb and uses its first w * h bytes.
        uint8_t* data = type == CV_8UC2 ? f.yuy2.data()
                        : type == CV_8UC4 ? f.rgba.data()
                        : yuv420          ? f.yuv420.data()
                                          : f.rgb.data();
        // Kept between calls so that cvtColor reuses the allocation while size and type stay the
        // same; otherwise each iteration would also time an allocation. All the OpenCV cases share
        // it, so the first call of a case may reallocate.
        static thread_local cv::Mat dst;
        // OpenCV takes 4:2:0 as one single-channel image with the chroma below the luma: for
        // 1920x1080 that is 1620 rows of 1920 bytes, or 3,110,400 bytes. The Mat wraps the buffer
        // without copying, and with no step given it assumes tightly packed rows.
        cv::Mat src(yuv420 ? h * 3 / 2 : h, w, type, data);
        cv::cvtColor(src, dst, code);
    };
}
// These wrappers are macros so that, without the library, their arguments vanish in preprocessing
// and its names never reach the compiler.
#define CVR(...) cvRun(__VA_ARGS__)
#else
#define CVR(...) Run{}
#endif
#ifdef ZYL_HAVE_LIBYUV
// The argument text becomes the lambda's body and uses its parameters f, w and h by name. It is
// variadic because the calls contain commas that would otherwise split them into several macro
// arguments.
#define YUV(...) Run([](Frame & f, int w, int h) { __VA_ARGS__; })
#else
#define YUV(...) Run{}
#endif
// The body may hold several statements, which the planar cases use to declare their plane arrays
// before the call. The lambda captures nothing, so all data must come through f.
#define OURS(...) Run([](Frame & f, int w, int h) { __VA_ARGS__; })

// Each row gives the name, then our call, libyuv's and OpenCV's, in that order; swapping two would
// report a time under the wrong library. libyuv names packed formats by word order, so its ARGB
// lies in memory as B, G, R, A, which is why the BGRA cases call ARGB functions.
std::vector<Case> cases()
{
    // Steps are in bytes. An interleaved chroma plane has step w, because w / 2 pairs of two bytes
    // fill a row. The full-resolution planar sources take y, uv and yuv420 as their three planes,
    // since u and v are only half a plane long.
    return {
        // Gray
        {"RGBToGray_C3", OURS(zyliRGBToGray_8u_C3C1R(f.rgb.data(), 3 * w, f.out.data(), w, {w, h})),
         YUV(libyuv::RGB24ToJ400(f.rgb.data(), 3 * w, f.out.data(), w, w, h)), CVR(cv::COLOR_RGB2GRAY, CV_8UC3)},
        {"RGBToGray_AC4", OURS(zyliRGBToGray_8u_AC4C1R(f.rgba.data(), 4 * w, f.out.data(), w, {w, h})),
         YUV(libyuv::ARGBToJ400(f.rgba.data(), 4 * w, f.out.data(), w, w, h)), CVR(cv::COLOR_RGBA2GRAY, CV_8UC4)},
        {"GrayToRGB_C3", OURS(zyliGrayToRGB_8u_C1C3R(f.y.data(), w, f.out.data(), 3 * w, {w, h})), Run{},
         CVR(cv::COLOR_GRAY2RGB, CV_8UC1)},
        {"YUY2ToGray", OURS(zyliYCbCr422ToGray_8u_C2C1R(f.yuy2.data(), 2 * w, f.out.data(), w, {w, h})),
         YUV(libyuv::YUY2ToY(f.yuy2.data(), 2 * w, f.out.data(), w, w, h)), CVR(cv::COLOR_YUV2GRAY_YUY2, CV_8UC2)},
        // Full resolution
        {"RGBToYUV", OURS(zyliRGBToYUV_8u_C3R(f.rgb.data(), 3 * w, f.out.data(), 3 * w, {w, h})), Run{},
         CVR(cv::COLOR_RGB2YUV, CV_8UC3)},
        {"YUVToRGB", OURS(zyliYUVToRGB_8u_C3R(f.rgb.data(), 3 * w, f.out.data(), 3 * w, {w, h})), Run{},
         CVR(cv::COLOR_YUV2RGB, CV_8UC3)},
        {"RGBToYCbCr", OURS(zyliRGBToYCbCr_8u_C3R(f.rgb.data(), 3 * w, f.out.data(), 3 * w, {w, h})), Run{},
         CVR(cv::COLOR_RGB2YCrCb, CV_8UC3)},
        {"YCbCrToRGB", OURS(zyliYCbCrToRGB_8u_C3R(f.rgb.data(), 3 * w, f.out.data(), 3 * w, {w, h})), Run{},
         CVR(cv::COLOR_YCrCb2RGB, CV_8UC3)},
        {"RGBAToYCbCr", OURS(zyliRGBToYCbCr_8u_AC4R(f.rgba.data(), 4 * w, f.out.data(), 4 * w, {w, h})), Run{},
         CVR(cv::COLOR_RGB2YCrCb, CV_8UC4)},
        {"RGBToYCbCrP3",
         OURS(uint8_t* d[3] = {f.out.data(), f.out2.data(), f.out3.data()};
              zyliRGBToYCbCr_8u_C3P3R(f.rgb.data(), 3 * w, d, w, {w, h})),
         Run{}, Run{}},
        {"YCbCrP3ToRGB",
         OURS(const uint8_t* s[3] = {f.y.data(), f.uv.data(), f.yuv420.data()};
              zyliYCbCrToRGB_8u_P3C3R(s, w, f.out.data(), 3 * w, {w, h})),
         Run{}, Run{}},
        {"RGBP3ToYUVP3",
         OURS(const uint8_t* s[3] = {f.y.data(), f.uv.data(), f.yuv420.data()};
              uint8_t* d[3] = {f.out.data(), f.out2.data(), f.out3.data()}; zyliRGBToYUV_8u_P3R(s, w, d, w, {w, h})),
         Run{}, Run{}},
        // RGB to and from 4:2:0
        {"RGBToI420", OURS(auto d = outPlanes(f, w); zyliRGBToYCbCr420_8u_C3P3R(f.rgb.data(), 3 * w, d.p, d.s, {w, h})),
         YUV(libyuv::RAWToI420(f.rgb.data(), 3 * w, f.out.data(), w, f.out2.data(), w / 2, f.out3.data(), w / 2, w, h)),
         CVR(cv::COLOR_RGB2YUV_I420, CV_8UC3)},
        {"BGRAToI420", OURS(auto d = outPlanes(f, w); zyliBGRToYCbCr420_8u_AC4P3R(f.rgba.data(), 4 * w, d.p, d.s, {w, h})),
         YUV(libyuv::ARGBToI420(f.rgba.data(), 4 * w, f.out.data(), w, f.out2.data(), w / 2, f.out3.data(), w / 2, w, h)),
         CVR(cv::COLOR_BGRA2YUV_I420, CV_8UC4)},
        {"BGRToNV12",
         OURS(zyliBGRToYCbCr420_8u_C3P2R(f.rgb.data(), 3 * w, f.out.data(), w, f.out2.data(), w, {w, h})), Run{},
         Run{}},
        {"BGRAToNV12",
         OURS(zyliBGRToYCbCr420_8u_AC4P2R(f.rgba.data(), 4 * w, f.out.data(), w, f.out2.data(), w, {w, h})),
         YUV(libyuv::ARGBToNV12(f.rgba.data(), 4 * w, f.out.data(), w, f.out2.data(), w, w, h)), Run{}},
        {"BGRToI420_709",
         OURS(auto d = outPlanes(f, w); zyliBGRToYCbCr420_709CSC_8u_C3P3R(f.rgb.data(), 3 * w, d.p, d.s, {w, h})), Run{},
         Run{}},
        {"I420ToRGB", OURS(auto s = inPlanes(f, w); zyliYCbCr420ToRGB_8u_P3C3R(s.p, s.s, f.out.data(), 3 * w, {w, h})),
         YUV(libyuv::I420ToRGB24(f.y.data(), w, f.u.data(), w / 2, f.v.data(), w / 2, f.out.data(), 3 * w, w, h)),
         CVR(cv::COLOR_YUV2RGB_I420, CV_8UC1, true)},
        {"I420ToBGRA", OURS(auto s = inPlanes(f, w); zyliYCbCr420ToBGR_8u_P3C4R(s.p, s.s, f.out.data(), 4 * w, {w, h}, 255)),
         YUV(libyuv::I420ToARGB(f.y.data(), w, f.u.data(), w / 2, f.v.data(), w / 2, f.out.data(), 4 * w, w, h)),
         CVR(cv::COLOR_YUV2BGRA_I420, CV_8UC1, true)},
        {"NV12ToRGB", OURS(zyliYCbCr420ToRGB_8u_P2C3R(f.y.data(), w, f.uv.data(), w, f.out.data(), 3 * w, {w, h})),
         YUV(libyuv::NV12ToRGB24(f.y.data(), w, f.uv.data(), w, f.out.data(), 3 * w, w, h)),
         CVR(cv::COLOR_YUV2RGB_NV12, CV_8UC1, true)},
        {"NV12ToBGRA", OURS(zyliYCbCr420ToBGR_8u_P2C4R(f.y.data(), w, f.uv.data(), w, f.out.data(), 4 * w, {w, h}, 255)),
         YUV(libyuv::NV12ToARGB(f.y.data(), w, f.uv.data(), w, f.out.data(), 4 * w, w, h)),
         CVR(cv::COLOR_YUV2BGRA_NV12, CV_8UC1, true)},
        {"I422ToRGB", OURS(auto s = inPlanes(f, w); zyliYCbCr422ToRGB_8u_P3C3R(s.p, s.s, f.out.data(), 3 * w, {w, h})),
         YUV(libyuv::I422ToRGB24(f.y.data(), w, f.u.data(), w / 2, f.v.data(), w / 2, f.out.data(), 3 * w, w, h)), Run{}},
        // Packed 4:2:2 and RGB
        {"YUY2ToRGB", OURS(zyliYCbCr422ToRGB_8u_C2C3R(f.yuy2.data(), 2 * w, f.out.data(), 3 * w, {w, h})), Run{},
         CVR(cv::COLOR_YUV2RGB_YUY2, CV_8UC2)},
        {"YUY2ToBGRA", OURS(zyliYCbCr422ToBGR_8u_C2C4R(f.yuy2.data(), 2 * w, f.out.data(), 4 * w, {w, h}, 255)),
         YUV(libyuv::YUY2ToARGB(f.yuy2.data(), 2 * w, f.out.data(), 4 * w, w, h)), CVR(cv::COLOR_YUV2BGRA_YUY2, CV_8UC2)},
        {"YUY2ToRGBP3",
         OURS(uint8_t* d[3] = {f.out.data(), f.out2.data(), f.out3.data()};
              zyliYCbCr422ToRGB_8u_C2P3R(f.yuy2.data(), 2 * w, d, w, {w, h})),
         Run{}, Run{}},
        {"UYVYToRGB", OURS(zyliCbYCr422ToRGB_8u_C2C3R(f.yuy2.data(), 2 * w, f.out.data(), 3 * w, {w, h})), Run{},
         CVR(cv::COLOR_YUV2RGB_UYVY, CV_8UC2)},
        {"UYVYToBGRA", OURS(zyliCbYCr422ToBGR_8u_C2C4R(f.yuy2.data(), 2 * w, f.out.data(), 4 * w, {w, h}, 255)),
         YUV(libyuv::UYVYToARGB(f.yuy2.data(), 2 * w, f.out.data(), 4 * w, w, h)), CVR(cv::COLOR_YUV2BGRA_UYVY, CV_8UC2)},
        {"RGBToYUY2", OURS(zyliRGBToYCbCr422_8u_C3C2R(f.rgb.data(), 3 * w, f.out.data(), 2 * w, {w, h})), Run{}, Run{}},
        {"BGRAToYUY2", OURS(zyliBGRToYCbCr422_8u_AC4C2R(f.rgba.data(), 4 * w, f.out.data(), 2 * w, {w, h})),
         YUV(libyuv::ARGBToYUY2(f.rgba.data(), 4 * w, f.out.data(), 2 * w, w, h)), Run{}},
        {"BGRAToUYVY", OURS(zyliBGRToCbYCr422_8u_AC4C2R(f.rgba.data(), 4 * w, f.out.data(), 2 * w, {w, h})),
         YUV(libyuv::ARGBToUYVY(f.rgba.data(), 4 * w, f.out.data(), 2 * w, w, h)), Run{}},
        // Repacking
        {"YUY2ToI420", OURS(auto d = outPlanes(f, w); zyliYCbCr422ToYCbCr420_8u_C2P3R(f.yuy2.data(), 2 * w, d.p, d.s, {w, h})),
         YUV(libyuv::YUY2ToI420(f.yuy2.data(), 2 * w, f.out.data(), w, f.out2.data(), w / 2, f.out3.data(), w / 2, w, h)),
         Run{}},
        {"UYVYToI420", OURS(auto d = outPlanes(f, w); zyliCbYCr422ToYCbCr420_8u_C2P3R(f.yuy2.data(), 2 * w, d.p, d.s, {w, h})),
         YUV(libyuv::UYVYToI420(f.yuy2.data(), 2 * w, f.out.data(), w, f.out2.data(), w / 2, f.out3.data(), w / 2, w, h)),
         Run{}},
        {"YUY2ToI422", OURS(auto d = outPlanes(f, w); zyliYCbCr422_8u_C2P3R(f.yuy2.data(), 2 * w, d.p, d.s, {w, h})),
         YUV(libyuv::YUY2ToI422(f.yuy2.data(), 2 * w, f.out.data(), w, f.out2.data(), w / 2, f.out3.data(), w / 2, w, h)),
         Run{}},
        {"YUY2ToNV12",
         OURS(zyliYCbCr422ToYCbCr420_8u_C2P2R(f.yuy2.data(), 2 * w, f.out.data(), w, f.out2.data(), w, {w, h})),
         YUV(libyuv::YUY2ToNV12(f.yuy2.data(), 2 * w, f.out.data(), w, f.out2.data(), w, w, h)), Run{}},
        {"YUY2ToUYVY", OURS(zyliYCbCr422ToCbYCr422_8u_C2R(f.yuy2.data(), 2 * w, f.out.data(), 2 * w, {w, h})), Run{},
         Run{}},
        {"I422ToYUY2", OURS(auto s = inPlanes(f, w); zyliYCbCr422_8u_P3C2R(s.p, s.s, f.out.data(), 2 * w, {w, h})),
         YUV(libyuv::I422ToYUY2(f.y.data(), w, f.u.data(), w / 2, f.v.data(), w / 2, f.out.data(), 2 * w, w, h)), Run{}},
        {"I420ToYUY2",
         OURS(auto s = inPlanesVU(f, w); zyliYCrCb420ToYCbCr422_8u_P3C2R(s.p, s.s, f.out.data(), 2 * w, {w, h})),
         YUV(libyuv::I420ToYUY2(f.y.data(), w, f.u.data(), w / 2, f.v.data(), w / 2, f.out.data(), 2 * w, w, h)), Run{}},
        {"I420ToUYVY",
         OURS(auto s = inPlanesVU(f, w); zyliYCrCb420ToCbYCr422_8u_P3C2R(s.p, s.s, f.out.data(), 2 * w, {w, h})),
         YUV(libyuv::I420ToUYVY(f.y.data(), w, f.u.data(), w / 2, f.v.data(), w / 2, f.out.data(), 2 * w, w, h)), Run{}},
        {"I422ToI420",
         OURS(auto s = inPlanes(f, w); auto d = outPlanes(f, w); zyliYCbCr422ToYCbCr420_8u_P3R(s.p, s.s, d.p, d.s, {w, h})),
         YUV(libyuv::I422ToI420(f.y.data(), w, f.u.data(), w / 2, f.v.data(), w / 2, f.out.data(), w, f.out2.data(), w / 2,
                                f.out3.data(), w / 2, w, h)),
         Run{}},
        {"I420ToI422",
         OURS(auto s = inPlanes(f, w); auto d = outPlanes(f, w); zyliYCbCr420ToYCbCr422_8u_P3R(s.p, s.s, d.p, d.s, {w, h})),
         YUV(libyuv::I420ToI422(f.y.data(), w, f.u.data(), w / 2, f.v.data(), w / 2, f.out.data(), w, f.out2.data(), w / 2,
                                f.out3.data(), w / 2, w, h)),
         Run{}},
        {"NV12ToI420", OURS(auto d = outPlanes(f, w); zyliYCbCr420_8u_P2P3R(f.y.data(), w, f.uv.data(), w, d.p, d.s, {w, h})),
         YUV(libyuv::NV12ToI420(f.y.data(), w, f.uv.data(), w, f.out.data(), w, f.out2.data(), w / 2, f.out3.data(), w / 2,
                                w, h)),
         Run{}},
        {"I420ToNV12",
         OURS(auto s = inPlanes(f, w); zyliYCbCr420_8u_P3P2R(s.p, s.s, f.out.data(), w, f.out2.data(), w, {w, h})),
         YUV(libyuv::I420ToNV12(f.y.data(), w, f.u.data(), w / 2, f.v.data(), w / 2, f.out.data(), w, f.out2.data(), w, w,
                                h)),
         Run{}},
        {"NV12ToYUY2",
         OURS(zyliYCbCr420ToYCbCr422_8u_P2C2R(f.y.data(), w, f.uv.data(), w, f.out.data(), 2 * w, {w, h})), Run{}, Run{}},
    };
}

// The initialiser runs during static initialisation, so the cases are registered without any call
// from elsewhere. The value itself carries no information.
const bool kRegistered = [] {
    // The frame is built (and every page of it touched) before the first
    // case runs, not inside its first repetition.
    frame();
    // Both sizes must be even and no larger than kMaxW x kMaxH, because the plane steps halve the
    // width and the buffers are not resized.
    for (const auto& [w, h] : {std::pair{1920, 1080}, std::pair{kMaxW, kMaxH}}) {
        // Ends the case name, as in BGRAToI420/ours/1920x1080.
        const std::string size = "/" + std::to_string(w) + "x" + std::to_string(h);
        // The temporary vector lives until this loop ends and is built again for the next size.
        for (const Case& c : cases()) {
            // These pointers are good only within this iteration, so the registration below passes
            // *run, the function object itself, and not the pointer.
            const std::pair<const char*, const Run*> sides[] = {{"/ours", &c.ours}, {"/libyuv", &c.libyuv}, {"/opencv", &c.opencv}};
            // Testing *run skips the empty sides; calling an empty std::function would throw.
            for (const auto& [side, run] : sides)
                if (*run)
                    benchmark::RegisterBenchmark((std::string(c.name) + side + size).c_str(), timed, *run, w, h)
                        ->Unit(benchmark::kMicrosecond);
        }
    }
#ifdef ZYL_HAVE_OPENCV
    // The setting holds for the whole process, so making it once here covers every OpenCV case
    // that runs later.
    cv::setNumThreads(1);
#endif
    return true;
}();

} // namespace
