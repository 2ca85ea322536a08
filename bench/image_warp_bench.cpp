// Affine warps against OpenCV's cv::warpAffine with WARP_INVERSE_MAP
// (single-threaded, when installed) on the same 1920x1080 images and the
// same destination-to-source matrix: rotations by 5 and 30 degrees about the
// centre with scales 0.8 and 1.3, nearest neighbour, constant and replicated
// borders, 8u with one, three and four channels and 32f with one. Bytes per
// second of destination. The spec is built outside the timed loop.
#include "zylimage.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

constexpr int kW = 1920, kH = 1080;

struct Images {
    int c, e, step;
    std::vector<uint8_t> src, dst;
    Images(int channels, int elem) : c(channels), e(elem), step((kW * channels * elem + 63) / 64 * 64)
    {
        src.resize(size_t(step) * kH + 64);
        dst.resize(size_t(step) * kH + 64);
        std::mt19937 g(3);
        for (auto& b : src)
            b = uint8_t(g());
        if (elem == 4)
            for (size_t i = 0; i + 4 <= src.size(); i += 4) {
                const float v = float(g() % 1000) / 7.0f;
                std::memcpy(&src[i], &v, 4);
            }
    }
    int64_t bytes() const { return int64_t(kW) * kH * c * e; }
};

// Destination-to-source matrix of a rotation by deg about the centre with
// the scale s (destination = s * R * source).
void matrix(double deg, double s, double* g)
{
    const double a = deg * 3.14159265358979323846 / 180, c = std::cos(a) / s, d = std::sin(a) / s;
    const double cx = kW * 0.5, cy = kH * 0.5;
    g[0] = c, g[1] = d, g[2] = cx - c * cx - d * cy;
    g[3] = -d, g[4] = c, g[5] = cy + d * cx - c * cy;
}

template <class T, class F>
void ours(benchmark::State& st, double deg, double s, int border, int c, F fn, int interp = 1)
{
    Images im(c, int(sizeof(T)));
    double g[6];
    matrix(deg, s, g);
    const int type = sizeof(T) == 1 ? 1 : 13;
    int specSize = 0, initSize = 0, bufSize = 0;
    if (zyliWarpAffineGetSize({kW, kH}, {kW, kH}, type, g, interp, 1, border, &specSize, &initSize) < 0) {
        st.SkipWithError("size");
        return;
    }
    std::vector<uint8_t> spec(static_cast<size_t>(specSize));
    const double bv[4] = {0, 0, 0, 0};
    WarpSpec* sp = reinterpret_cast<WarpSpec*>(spec.data());
    const auto init = interp == 2 ? zyliWarpAffineLinearInit : zyliWarpAffineNearestInit;
    if (init({kW, kH}, {kW, kH}, type, g, 1, c, border, bv, 0, sp) < 0 ||
        zyliWarpGetBufferSize(sp, {kW, kH}, &bufSize) < 0) {
        st.SkipWithError("init");
        return;
    }
    std::vector<uint8_t> buf(static_cast<size_t>(bufSize));
    for (auto _ : st) {
        fn(reinterpret_cast<const T*>(im.src.data()), im.step, reinterpret_cast<T*>(im.dst.data()), im.step,
           RoiPoint{0, 0}, RoiSize{kW, kH}, sp, buf.data());
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * im.bytes());
}

#ifdef ZYL_HAVE_OPENCV
void peer(benchmark::State& st, double deg, double s, int border, int c, int depth)
{
    Images im(c, depth == CV_8U ? 1 : 4);
    double g[6];
    matrix(deg, s, g);
    const cv::Mat src(kH, kW, CV_MAKETYPE(depth, c), im.src.data(), size_t(im.step));
    cv::Mat dst(kH, kW, CV_MAKETYPE(depth, c), im.dst.data(), size_t(im.step));
    const cv::Mat M(2, 3, CV_64F, g);
    const int cvBorder = border == 1 ? cv::BORDER_REPLICATE : cv::BORDER_CONSTANT;
    for (auto _ : st) {
        cv::warpAffine(src, dst, M, dst.size(), cv::INTER_NEAREST | cv::WARP_INVERSE_MAP, cvBorder, cv::Scalar());
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * im.bytes());
}
#endif

using Fn8 = StatusCode (*)(const uint8_t*, int, uint8_t*, int, RoiPoint, RoiSize, const WarpSpec*, uint8_t*);

Fn8 near8(int c)
{
    return c == 1 ? zyliWarpAffineNearest_8u_C1R : c == 3 ? zyliWarpAffineNearest_8u_C3R : zyliWarpAffineNearest_8u_C4R;
}

Fn8 lin8(int c)
{
    return c == 1 ? zyliWarpAffineLinear_8u_C1R : c == 3 ? zyliWarpAffineLinear_8u_C3R : zyliWarpAffineLinear_8u_C4R;
}

const bool registered = [] {
#ifdef ZYL_HAVE_OPENCV
    cv::setNumThreads(1);
#endif
    for (double deg : {5.0, 30.0})
        for (double s : {0.8, 1.3})
            for (int border : {6, 1})
                for (int c : {1, 3, 4, 0}) { // 0: 32f C1
                    const std::string type = c ? "8u_C" + std::to_string(c) : std::string("32f_C1");
                    char geo[64];
                    std::snprintf(geo, sizeof geo, "rot%g_s%g", deg, s);
                    const std::string tail = std::string("WarpAffineNearest/") + type + "/" + geo +
                                             (border == 1 ? "/repl" : "/const");
                    if (c)
                        benchmark::RegisterBenchmark(("zyl/" + tail).c_str(), [=](benchmark::State& st) {
                            ours<uint8_t>(st, deg, s, border, c, near8(c));
                        });
                    else
                        benchmark::RegisterBenchmark(("zyl/" + tail).c_str(), [=](benchmark::State& st) {
                            ours<float>(st, deg, s, border, 1, zyliWarpAffineNearest_32f_C1R);
                        });
                    // The linear warp beside it, same geometry and border.
                    const std::string ltail = std::string("WarpAffineLinear/") + type + "/" + geo +
                                              (border == 1 ? "/repl" : "/const");
                    if (c)
                        benchmark::RegisterBenchmark(("zyl/" + ltail).c_str(), [=](benchmark::State& st) {
                            ours<uint8_t>(st, deg, s, border, c, lin8(c), 2);
                        });
                    else
                        benchmark::RegisterBenchmark(("zyl/" + ltail).c_str(), [=](benchmark::State& st) {
                            ours<float>(st, deg, s, border, 1, zyliWarpAffineLinear_32f_C1R, 2);
                        });
#ifdef ZYL_HAVE_OPENCV
                    benchmark::RegisterBenchmark(("cv/" + tail).c_str(), [=](benchmark::State& st) {
                        peer(st, deg, s, border, c ? c : 1, c ? CV_8U : CV_32F);
                    });
#endif
                }
    return true;
}();

} // namespace
