// Colour models, gamma and demosaicing at 1920x1080 against OpenCV (single
// thread) on the same images: pixels per second. The demosaicing error
// benchmark mosaics a smooth synthetic scene in each of the four cell
// phases and reports the mean absolute error of every method against the
// scene as counters.
#include "zylcolor.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

// All images here are tightly packed, so each byte step below is kW times the channels times the
// sample size.
constexpr int kW = 1920, kH = 1080;

// Draws uniform values from 0 up to scale and converts them to T. For integers the conversion
// truncates, so a scale of 255.99 makes 255 come up almost as often as any other value; a scale of
// 255 would practically never give it.
template <class T>
std::vector<T> randomImage(size_t n, double scale)
{
    std::vector<T> v(n);
    // The fixed seed gives each run the same images.
    std::mt19937 g(5);
    for (auto& e : v)
        e = T(std::uniform_real_distribution<double>(0, scale)(g));
    return v;
}

// Inputs and outputs shared by the speed benchmarks. Their content is noise, which suits timing
// but not quality, so the error benchmark builds its own scene.
struct Frames {
    std::vector<uint8_t> rgb8 = randomImage<uint8_t>(size_t(kW) * kH * 3, 255.99);
    std::vector<float> rgb32 = randomImage<float>(size_t(kW) * kH * 3, 1.0);
    std::vector<uint16_t> rgb16 = randomImage<uint16_t>(size_t(kW) * kH * 3, 65535.99);
    // Four bytes a pixel, because the VNG results have four channels; three-channel results fill
    // only the first three quarters. out16 is sized the same way in samples.
    std::vector<uint8_t> out8 = std::vector<uint8_t>(size_t(kW) * kH * 4);
    std::vector<float> out32 = std::vector<float>(size_t(kW) * kH * 3);
    std::vector<uint8_t> bayer = randomImage<uint8_t>(size_t(kW) * kH, 255.99);
    std::vector<uint16_t> bayer16 = randomImage<uint16_t>(size_t(kW) * kH, 65535.99);
    std::vector<uint16_t> out16 = std::vector<uint16_t>(size_t(kW) * kH * 4);
};

// Built on first use. Callers take the reference before their timing loop, so filling the images
// is not part of any measured time.
Frames& frames()
{
    static Frames f;
    return f;
}

// Call it after the timing loop, when the iteration count is final. Each iteration counts as
// 2,073,600 pixels, whatever the number of channels.
void pixels(benchmark::State& st)
{
    st.SetItemsProcessed(int64_t(st.iterations()) * kW * kH);
}

using Conv8 = StatusCode (*)(const uint8_t*, int32_t, uint8_t*, int32_t, RoiSize);
using Conv32 = StatusCode (*)(const float*, int32_t, float*, int32_t, RoiSize);

// Times any 8-bit three-channel conversion through a function pointer. The inverse conversions get
// the same random bytes, read as HSV, HLS, Lab, LUV or XYZ codes.
void ours8(benchmark::State& st, Conv8 f)
{
    Frames& fr = frames();
    for (auto _ : st)
        f(fr.rgb8.data(), 3 * kW, fr.out8.data(), 3 * kW, {kW, kH});
    pixels(st);
}
// The float counterpart: the step is 3 channels of 4 bytes, so 23,040 bytes a row. Every
// conversion, inverse ones included, gets inputs from 0 to 1.
void ours32(benchmark::State& st, Conv32 f)
{
    Frames& fr = frames();
    for (auto _ : st)
        f(fr.rgb32.data(), 12 * kW, fr.out32.data(), 12 * kW, {kW, kH});
    pixels(st);
}

// The second argument is only the label and the third is passed on as f. The cv8 and cv32
// registrations below use the same labels, so ours8/RGBToHSV_8u lines up with cv8/RGBToHSV_8u.
BENCHMARK_CAPTURE(ours8, RGBToHSV_8u, zyliRGBToHSV_8u_C3R);
BENCHMARK_CAPTURE(ours8, RGBToHLS_8u, zyliRGBToHLS_8u_C3R);
BENCHMARK_CAPTURE(ours8, HSVToRGB_8u, zyliHSVToRGB_8u_C3R);
BENCHMARK_CAPTURE(ours8, HLSToRGB_8u, zyliHLSToRGB_8u_C3R);
BENCHMARK_CAPTURE(ours8, RGBToLab_8u, zyliRGBToLab_8u_C3R);
BENCHMARK_CAPTURE(ours8, RGBToLUV_8u, zyliRGBToLUV_8u_C3R);
BENCHMARK_CAPTURE(ours8, RGBToXYZ_8u, zyliRGBToXYZ_8u_C3R);
BENCHMARK_CAPTURE(ours8, LabToRGB_8u, zyliLabToRGB_8u_C3R);
BENCHMARK_CAPTURE(ours8, LUVToRGB_8u, zyliLUVToRGB_8u_C3R);
BENCHMARK_CAPTURE(ours32, RGBToHLS_32f, zyliRGBToHLS_32f_C3R);
BENCHMARK_CAPTURE(ours32, HLSToRGB_32f, zyliHLSToRGB_32f_C3R);
BENCHMARK_CAPTURE(ours32, RGBToLab_32f, zyliRGBToLab_32f_C3R);
BENCHMARK_CAPTURE(ours32, RGBToLUV_32f, zyliRGBToLUV_32f_C3R);
BENCHMARK_CAPTURE(ours32, LabToRGB_32f, zyliLabToRGB_32f_C3R);
BENCHMARK_CAPTURE(ours32, LUVToRGB_32f, zyliLUVToRGB_32f_C3R);
BENCHMARK_CAPTURE(ours32, RGBToXYZ_32f, zyliRGBToXYZ_32f_C3R);
BENCHMARK_CAPTURE(ours8, XYZToRGB_8u, zyliXYZToRGB_8u_C3R);
BENCHMARK_CAPTURE(ours32, XYZToRGB_32f, zyliXYZToRGB_32f_C3R);

// The 16-bit Lab and Luv forms (no peer computes these codes): our speed.
void BM_BGRToLab_8u16u(benchmark::State& st)
{
    // The depth changes on the way, so the steps differ: 5,760 bytes a row in and 11,520 out.
    Frames& f = frames();
    for (auto _ : st)
        zyliBGRToLab_8u16u_C3R(f.rgb8.data(), 3 * kW, f.out16.data(), 6 * kW, {kW, kH});
    pixels(st);
}
void BM_LabToBGR_16u8u(benchmark::State& st)
{
    // Here the wide side is the source, so the steps trade places against the forward conversion.
    Frames& f = frames();
    for (auto _ : st)
        zyliLabToBGR_16u8u_C3R(f.rgb16.data(), 6 * kW, f.out8.data(), 3 * kW, {kW, kH});
    pixels(st);
}
void BM_RGBToLUV_16u(benchmark::State& st)
{
    Frames& f = frames();
    for (auto _ : st)
        zyliRGBToLUV_16u_C3R(f.rgb16.data(), 6 * kW, f.out16.data(), 6 * kW, {kW, kH});
    pixels(st);
}
void BM_LUVToRGB_16u(benchmark::State& st)
{
    // The random 16-bit samples stand for LUV codes here, though the forward benchmark reads the
    // same buffer as RGB.
    Frames& f = frames();
    for (auto _ : st)
        zyliLUVToRGB_16u_C3R(f.rgb16.data(), 6 * kW, f.out16.data(), 6 * kW, {kW, kH});
    pixels(st);
}
BENCHMARK(BM_BGRToLab_8u16u);
BENCHMARK(BM_LabToBGR_16u8u);
BENCHMARK(BM_RGBToLUV_16u);
BENCHMARK(BM_LUVToRGB_16u);

void BM_GammaFwd_8u(benchmark::State& st)
{
    Frames& f = frames();
    for (auto _ : st)
        zyliGammaFwd_8u_C3R(f.rgb8.data(), 3 * kW, f.out8.data(), 3 * kW, {kW, kH});
    pixels(st);
}
// The last two arguments, 0 and 1, match the range with which rgb32 was filled.
void BM_GammaFwd_32f(benchmark::State& st)
{
    Frames& f = frames();
    for (auto _ : st)
        zyliGammaFwd_32f_C3R(f.rgb32.data(), 12 * kW, f.out32.data(), 12 * kW, {kW, kH}, 0.0f, 1.0f);
    pixels(st);
}
// The region covers the whole image, so the borders are part of the time. The first of the two
// trailing zeros is the cell phase, the position in which BM_DemosaicError passes its code.
void BM_CFAToRGB_8u(benchmark::State& st)
{
    Frames& f = frames();
    for (auto _ : st)
        zyliCFAToRGB_8u_C1C3R(f.bayer.data(), {0, 0, kW, kH}, {kW, kH}, kW, f.out8.data(), 3 * kW, 0, 0);
    pixels(st);
}
void BM_CFAToRGB_16u(benchmark::State& st)
{
    Frames& f = frames();
    for (auto _ : st)
        zyliCFAToRGB_16u_C1C3R(f.bayer16.data(), {0, 0, kW, kH}, {kW, kH}, 2 * kW, f.out16.data(), 6 * kW, 0, 0);
    pixels(st);
}
// The result has four 16-bit channels, hence a step of 8 * kW, or 15,360 bytes, and the four
// samples a pixel in out16.
void BM_VNG_16u(benchmark::State& st)
{
    Frames& f = frames();
    for (auto _ : st)
        zyliCFAToBGRA_VNG_16u_C1C4R(f.bayer16.data(), {0, 0, kW, kH}, {kW, kH}, 2 * kW, nullptr, f.out16.data(), 8 * kW, 0);
    pixels(st);
}
void BM_VNG_8u(benchmark::State& st)
{
    Frames& f = frames();
    for (auto _ : st)
        zyliCFAToBGRA_VNG_8u_C1C4R(f.bayer.data(), {0, 0, kW, kH}, {kW, kH}, kW, nullptr, f.out8.data(), 4 * kW, 0);
    pixels(st);
}
void BM_AHD_8u(benchmark::State& st)
{
    Frames& f = frames();
    // Scratch memory of 30 rows, each kW + 6 = 1,926 samples, 57,780 bytes in all. It is allocated
    // before the loop so that only the demosaicing is timed, and its row step is passed along with
    // it.
    std::vector<uint8_t> work(size_t(30) * (kW + 6));
    for (auto _ : st)
        zyliDemosaicAHD_8u_C1C3R(f.bayer.data(), {0, 0, kW, kH}, {kW, kH}, kW, f.out8.data(), 3 * kW, 0, work.data(), kW + 6);
    pixels(st);
}
BENCHMARK(BM_AHD_8u);
BENCHMARK(BM_GammaFwd_8u);
BENCHMARK(BM_GammaFwd_32f);
BENCHMARK(BM_CFAToRGB_8u);
BENCHMARK(BM_CFAToRGB_16u);
BENCHMARK(BM_VNG_8u);
BENCHMARK(BM_VNG_16u);

// A smooth colour scene and its mosaic in one cell phase.
struct Scene {
    // The full-colour reference, three bytes a pixel in R, G, B order, and the single sample a
    // pixel taken from it.
    std::vector<uint8_t> rgb, mosaic;
};
// Builds both images in one pass, so each mosaic sample equals one channel of the reference at the
// same pixel and any error measured later comes from interpolation.
Scene scene(int code)
{
    // Indexed by code, row parity and column parity; the entry is the channel kept there, 0 for
    // red, 1 for green and 2 for blue. Code 0 is B G over G R, 1 is R G over G B, 2 is G B over R
    // G and 3 is G R over B G.
    static const int cell[4][2][2] = {{{2, 1}, {1, 0}}, {{0, 1}, {1, 2}}, {{1, 2}, {0, 1}}, {{1, 0}, {2, 1}}};
    Scene s{std::vector<uint8_t>(size_t(kW) * kH * 3), std::vector<uint8_t>(size_t(kW) * kH)};
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const double u = x / double(kW), v = y / double(kH);
            // Each channel stays between 127 - 120 = 7 and 127 + 120 = 247, so the rounding below
            // needs no clamping. The three vary differently, so a method cannot score well by
            // copying one channel to another.
            const double c[3] = {127 + 120 * std::sin(7 * u + 3 * v), 127 + 120 * std::sin(5 * v - 4 * u + 1),
                                 127 + 120 * std::cos(9 * u * v + 2 * u)};
            for (int k = 0; k < 3; ++k)
                s.rgb[size_t(3 * (y * kW + x) + k)] = uint8_t(std::lround(c[k]));
            // With code 0, pixel (0, 0) keeps its blue value, its right neighbour green, and the
            // pixel at row 1, column 1 red.
            s.mosaic[size_t(y * kW + x)] = s.rgb[size_t(3 * (y * kW + x) + cell[code][y & 1][x & 1])];
        }
    return s;
}

// Mean absolute error over the pixels at least 3 from the edges; `bgr`: the
// result's channel order, `stride` its pixel size.
double meanError(const Scene& s, const uint8_t* out, int stride, bool bgr)
{
    // The margin keeps each method's border handling out of the score. That leaves 1914 x 1074 =
    // 2,055,636 pixels.
    double e = 0;
    int64_t n = 0;
    for (int y = 3; y < kH - 3; ++y)
        for (int x = 3; x < kW - 3; ++x, ++n)
            for (int k = 0; k < 3; ++k)
                e += std::abs(int(out[size_t(stride * (y * kW + x) + (bgr ? 2 - k : k))]) - int(s.rgb[size_t(3 * (y * kW + x) + k)]));
    // The counter advances once a pixel, while the sum takes three channels from each. A fourth
    // channel in the result is never read.
    return e / double(3 * n);
}

// The counters are the result here; the time covers all methods and the scoring together, so it
// says nothing about the speed of one.
void BM_DemosaicError(benchmark::State& st)
{
    // Runs from 0 to 3 and picks the cell phase; the same value goes to our functions and indexes
    // the peer's tables below.
    const int code = int(st.range(0));
    const Scene s = scene(code);
    // Sized for the four-channel result. The methods take turns writing to it, so each must be
    // scored before the next one runs.
    std::vector<uint8_t> out(size_t(kW) * kH * 4);
    for (auto _ : st) {
        zyliCFAToRGB_8u_C1C3R(s.mosaic.data(), {0, 0, kW, kH}, {kW, kH}, kW, out.data(), 3 * kW, code, 0);
        st.counters["cfa"] = meanError(s, out.data(), 3, false);
        zyliCFAToBGRA_VNG_8u_C1C4R(s.mosaic.data(), {0, 0, kW, kH}, {kW, kH}, kW, nullptr, out.data(), 4 * kW, code);
        // This result is B, G, R, A: the pixel size is 4 and red is read from byte 2.
        st.counters["vng"] = meanError(s, out.data(), 4, true);
        std::vector<uint8_t> work(size_t(30) * (kW + 6));
        zyliDemosaicAHD_8u_C1C3R(s.mosaic.data(), {0, 0, kW, kH}, {kW, kH}, kW, out.data(), 3 * kW, code, work.data(), kW + 6);
        st.counters["ahd"] = meanError(s, out.data(), 3, false);
#ifdef ZYL_HAVE_OPENCV
        // The pattern names of the peer count from the second pixel of the
        // second row: code 0 (B G / G R) is its RG pattern.
        static const int kCv[4] = {cv::COLOR_BayerRG2BGR, cv::COLOR_BayerBG2BGR, cv::COLOR_BayerGR2BGR, cv::COLOR_BayerGB2BGR};
        // This table and the next must keep the phase order of kCv, since all three share the
        // index.
        static const int kCvVng[4] = {cv::COLOR_BayerRG2BGR_VNG, cv::COLOR_BayerBG2BGR_VNG, cv::COLOR_BayerGR2BGR_VNG,
                                      cv::COLOR_BayerGB2BGR_VNG};
        static const int kCvEa[4] = {cv::COLOR_BayerRG2BGR_EA, cv::COLOR_BayerBG2BGR_EA, cv::COLOR_BayerGR2BGR_EA,
                                     cv::COLOR_BayerGB2BGR_EA};
        cv::setNumThreads(1);
        // The Mat only wraps the mosaic, and demosaicing just reads its source; the cast is there
        // because the constructor takes a non-const pointer.
        cv::Mat m(kH, kW, CV_8UC1, const_cast<uint8_t*>(s.mosaic.data())), d;
        cv::demosaicing(m, d, kCv[code]);
        // meanError indexes d without a row step. That holds because OpenCV allocates this result
        // as one continuous block.
        st.counters["cv_bilinear"] = meanError(s, d.data, 3, true);
        cv::demosaicing(m, d, kCvVng[code]);
        st.counters["cv_vng"] = meanError(s, d.data, 3, true);
        cv::demosaicing(m, d, kCvEa[code]);
        st.counters["cv_ea"] = meanError(s, d.data, 3, true);
#endif
    }
}
// Both ends of the range are included, giving one run for each phase. A single iteration is
// enough, since the scene is fixed and repeating would produce the same errors.
BENCHMARK(BM_DemosaicError)->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kMillisecond);

#ifdef ZYL_HAVE_OPENCV
// The peer of ours8, reading the same input. The destination is allocated by the first cvtColor
// call and reused afterwards.
void cv8(benchmark::State& st, int code)
{
    Frames& f = frames();
    cv::setNumThreads(1);
    cv::Mat src(kH, kW, CV_8UC3, f.rgb8.data()), dst;
    for (auto _ : st)
        cv::cvtColor(src, dst, code);
    pixels(st);
}
void cv32(benchmark::State& st, int code)
{
    Frames& f = frames();
    cv::setNumThreads(1);
    cv::Mat src(kH, kW, CV_32FC3, f.rgb32.data()), dst;
    for (auto _ : st)
        cv::cvtColor(src, dst, code);
    pixels(st);
}
// The _FULL codes spread 8-bit hue over the whole byte range; the plain ones stop short of 180.
BENCHMARK_CAPTURE(cv8, RGBToHSV_8u, cv::COLOR_RGB2HSV_FULL);
BENCHMARK_CAPTURE(cv8, RGBToHLS_8u, cv::COLOR_RGB2HLS_FULL);
BENCHMARK_CAPTURE(cv8, HSVToRGB_8u, cv::COLOR_HSV2RGB_FULL);
BENCHMARK_CAPTURE(cv8, HLSToRGB_8u, cv::COLOR_HLS2RGB_FULL);
BENCHMARK_CAPTURE(cv8, RGBToLab_8u, cv::COLOR_RGB2Lab);
BENCHMARK_CAPTURE(cv8, RGBToLUV_8u, cv::COLOR_RGB2Luv);
BENCHMARK_CAPTURE(cv8, RGBToXYZ_8u, cv::COLOR_RGB2XYZ);
BENCHMARK_CAPTURE(cv8, LabToRGB_8u, cv::COLOR_Lab2RGB);
BENCHMARK_CAPTURE(cv8, LUVToRGB_8u, cv::COLOR_Luv2RGB);
BENCHMARK_CAPTURE(cv32, RGBToHLS_32f, cv::COLOR_RGB2HLS);
BENCHMARK_CAPTURE(cv32, HLSToRGB_32f, cv::COLOR_HLS2RGB);
BENCHMARK_CAPTURE(cv32, RGBToLab_32f, cv::COLOR_RGB2Lab);
BENCHMARK_CAPTURE(cv32, RGBToLUV_32f, cv::COLOR_RGB2Luv);
BENCHMARK_CAPTURE(cv32, LabToRGB_32f, cv::COLOR_Lab2RGB);
BENCHMARK_CAPTURE(cv32, LUVToRGB_32f, cv::COLOR_Luv2RGB);
BENCHMARK_CAPTURE(cv32, RGBToXYZ_32f, cv::COLOR_RGB2XYZ);
BENCHMARK_CAPTURE(cv8, XYZToRGB_8u, cv::COLOR_XYZ2RGB);
BENCHMARK_CAPTURE(cv32, XYZToRGB_32f, cv::COLOR_XYZ2RGB);

void BM_cv_GammaLUT_8u(benchmark::State& st)
{
    Frames& f = frames();
    cv::setNumThreads(1);
    // One table entry for each byte value, filled before the timing loop. cv::LUT applies a
    // single-channel table to all three channels.
    cv::Mat lut(1, 256, CV_8U);
    for (int i = 0; i < 256; ++i) {
        const double x = i / 255.0;
        // The curve is linear below 0.018 and a power above it. Entry 4 gives x = 0.0157 and 255 *
        // 4.5 * x = 18; entry 255 gives 1.099 - 0.099 = 1, so 255.
        lut.at<uint8_t>(i) = uint8_t(std::lround(255 * (x < 0.018 ? 4.5 * x : 1.099 * std::pow(x, 0.45) - 0.099)));
    }
    cv::Mat src(kH, kW, CV_8UC3, f.rgb8.data()), dst;
    for (auto _ : st)
        cv::LUT(src, lut, dst);
    pixels(st);
}
void BM_cv_GammaPow_32f(benchmark::State& st)
{
    Frames& f = frames();
    cv::setNumThreads(1);
    // The three channels are laid out as a single-channel image three times as wide, so the mask
    // gets one entry for each sample.
    cv::Mat src(kH, kW * 3, CV_32F, f.rgb32.data()), p, lin, mask, dst;
    for (auto _ : st) {
        // Both branches are computed for the whole image and the mask then chooses between them,
        // as Mat expressions have no per-element branch.
        cv::pow(src, 0.45, p);
        p = p * 1.099 - 0.099;
        lin = src * 4.5;
        mask = src < 0.018;
        p.copyTo(dst);
        // Must come after the unmasked copy: it replaces just the samples below 0.018, and in the
        // other order the power values would overwrite them.
        lin.copyTo(dst, mask);
    }
    pixels(st);
}
void BM_cv_Bilinear_8u(benchmark::State& st)
{
    Frames& f = frames();
    cv::setNumThreads(1);
    cv::Mat m(kH, kW, CV_8UC1, f.bayer.data()), d;
    // This code names the phase that our benchmarks pass as 0, so both sides decode the same cell
    // layout.
    for (auto _ : st)
        cv::demosaicing(m, d, cv::COLOR_BayerRG2BGR);
    pixels(st);
}
void BM_cv_Bilinear_16u(benchmark::State& st)
{
    Frames& f = frames();
    cv::setNumThreads(1);
    // Wraps the buffer that BM_CFAToRGB_16u and BM_VNG_16u read, so the bilinear peer sees the
    // same samples.
    cv::Mat m(kH, kW, CV_16UC1, f.bayer16.data()), d;
    for (auto _ : st)
        cv::demosaicing(m, d, cv::COLOR_BayerRG2BGR);
    pixels(st);
}
void BM_cv_VNG_8u(benchmark::State& st)
{
    Frames& f = frames();
    cv::setNumThreads(1);
    cv::Mat m(kH, kW, CV_8UC1, f.bayer.data()), d;
    for (auto _ : st)
        cv::demosaicing(m, d, cv::COLOR_BayerRG2BGR_VNG);
    pixels(st);
}
void BM_cv_EA_8u(benchmark::State& st)
{
    Frames& f = frames();
    cv::setNumThreads(1);
    cv::Mat m(kH, kW, CV_8UC1, f.bayer.data()), d;
    for (auto _ : st)
        cv::demosaicing(m, d, cv::COLOR_BayerRG2BGR_EA);
    pixels(st);
}
BENCHMARK(BM_cv_GammaLUT_8u);
BENCHMARK(BM_cv_GammaPow_32f);
BENCHMARK(BM_cv_Bilinear_8u);
BENCHMARK(BM_cv_Bilinear_16u);
BENCHMARK(BM_cv_VNG_8u);
BENCHMARK(BM_cv_EA_8u);
#endif

} // namespace
