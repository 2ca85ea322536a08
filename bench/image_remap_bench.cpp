// Remap against OpenCV's cv::remap (single-threaded, when installed) on the
// same 1920x1080 images and maps: a smooth lens-like map (barrel distortion
// about the centre) and a random map, 8u C1 and C3 and 32f C1, nearest,
// linear, cubic (ours: Lagrange; OpenCV: its cubic), Catmull-Rom (against
// OpenCV's cubic) and Lanczos (against its four-lobe one). OpenCV runs
// with the float maps, and separately with the fixed-point maps its
// convertMaps makes from them (converted outside the timed loop). Bytes
// per second of destination.
#include "zylimage.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

// The size is shared by source, destination and both maps, so a remap here changes positions but
// not dimensions.
constexpr int kW = 1920, kH = 1080;

// One source coordinate pair per destination pixel, stored row by row without padding: entry j *
// kW + i holds where destination pixel (i, j) is read from. Both kinds of map stay inside the
// source image.
struct Maps {
    std::vector<float> x, y;
    explicit Maps(bool lens) : x(size_t(kW) * kH), y(size_t(kW) * kH)
    {
        // The fixed seed gives the same random map on every run, so timings can be compared
        // between runs.
        std::mt19937 g(5);
        std::uniform_real_distribution<float> ux(0, kW - 1), uy(0, kH - 1);
        const double cx = (kW - 1) * 0.5, cy = (kH - 1) * 0.5, r0 = cx * cx + cy * cy;
        for (int j = 0; j < kH; ++j)
            for (int i = 0; i < kW; ++i) {
                const size_t k = size_t(j) * kW + i;
                if (lens) {
                    // r0 is the squared distance from the centre to a corner, so f falls from 1 at
                    // the centre to 0.82 in the corners. Pixel (0, 0) has dx = -959.5 and reads
                    // from x = 959.5 - 959.5 * 0.82, about 172.7.
                    const double dx = i - cx, dy = j - cy, f = 1.0 - 0.18 * (dx * dx + dy * dy) / r0;
                    x[k] = float(cx + dx * f);
                    y[k] = float(cy + dy * f);
                } else {
                    x[k] = ux(g);
                    y[k] = uy(g);
                }
            }
    }
};

const Maps& maps(bool lens)
{
    // Both maps are built on the first call and then shared by all later benchmarks. Callers fetch
    // them before their timed loop, so the construction is not measured.
    static const Maps l(true), r(false);
    return lens ? l : r;
}

struct Images {
    int c, e, step;
    std::vector<uint8_t> src, dst;
    // The step is in bytes, rounded up to a multiple of 64; three 8-bit channels give 5760, which
    // is 90 * 64 already.
    Images(int channels, int elem) : c(channels), e(elem), step((kW * channels * elem + 63) / 64 * 64)
    {
        src.resize(size_t(step) * kH + 64);
        dst.resize(size_t(step) * kH + 64);
        std::mt19937 g(3);
        for (auto& b : src)
            b = uint8_t(g());
        // Raw random bytes read as floats would include NaNs, infinities and denormals, so float
        // images are refilled with ordinary values from 0 to about 142.7.
        if (elem == 4)
            for (size_t i = 0; i + 4 <= src.size(); i += 4) {
                const float v = float(g() % 1000) / 7.0f;
                std::memcpy(&src[i], &v, 4);
            }
    }
    int64_t bytes() const { return int64_t(kW) * kH * c * e; }
};

template <class T>
using Fn = StatusCode (*)(const T*, RoiSize, int, RoiRect, const float*, int, const float*, int, T*, int, RoiSize,
                          int);

template <class T>
void ours(benchmark::State& st, bool lens, int c, int interp, Fn<T> fn)
{
    Images im(c, int(sizeof(T)));
    const Maps& m = maps(lens);
    for (auto _ : st) {
        // The map steps are in bytes too: kW floats of 4 bytes, with no padding.
        fn(reinterpret_cast<const T*>(im.src.data()), {kW, kH}, im.step, {0, 0, kW, kH}, m.x.data(), kW * 4,
           m.y.data(), kW * 4, reinterpret_cast<T*>(im.dst.data()), im.step, {kW, kH}, interp);
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * im.bytes());
}

#ifdef ZYL_HAVE_OPENCV
void peer(benchmark::State& st, bool lens, int c, int depth, int interp, bool fixed)
{
    Images im(c, depth == CV_8U ? 1 : 4);
    const Maps& m = maps(lens);
    // The matrices are headers over the buffers of im and the shared maps; no pixels are copied.
    // The const_cast is needed because the constructor takes a non-const pointer.
    const cv::Mat src(kH, kW, CV_MAKETYPE(depth, c), im.src.data(), size_t(im.step));
    cv::Mat dst(kH, kW, CV_MAKETYPE(depth, c), im.dst.data(), size_t(im.step));
    const cv::Mat mx(kH, kW, CV_32FC1, const_cast<float*>(m.x.data())), my(kH, kW, CV_32FC1, const_cast<float*>(m.y.data()));
    // m1 and m2 first share the float maps. convertMaps gives them new storage, since the type
    // differs, and leaves the shared maps as they were.
    cv::Mat m1 = mx, m2 = my;
    if (fixed)
        cv::convertMaps(mx, my, m1, m2, CV_16SC2, interp == cv::INTER_NEAREST);
    for (auto _ : st) {
        cv::remap(src, dst, m1, m2, interp, cv::BORDER_TRANSPARENT);
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * im.bytes());
}
#endif

template <class T>
Fn<T> pick(int c)
{
    // The test must be constexpr: the two branches return different pointer types, and just one of
    // them converts to Fn<T>.
    if constexpr (sizeof(T) == 1)
        return c == 1 ? zyliRemap_8u_C1R : zyliRemap_8u_C3R;
    else
        return zyliRemap_32f_C1R;
}

// Initialising this constant registers the benchmarks during static initialisation, before main
// starts.
const bool registered = [] {
#ifdef ZYL_HAVE_OPENCV
    cv::setNumThreads(1);
#endif
    struct Kind {
        const char* name;
        int ours, cv;
    };
    const Kind kinds[] = {{"nearest", 1, 0}, {"linear", 2, 1}, {"cubic", 4, 2}, {"catmullrom", 6, 2},
                          {"lanczos", 16, 4}};
    for (bool lens : {true, false})
        for (int c : {1, 3, 0}) { // 0: 32f C1
            const std::string type = c ? "8u_C" + std::to_string(c) : std::string("32f_C1");
            for (const Kind& k : kinds) {
                const std::string tail = std::string("Remap/") + type + "/" + k.name + (lens ? "/lens" : "/random");
                if (c)
                    benchmark::RegisterBenchmark(("zyl/" + tail).c_str(), [=](benchmark::State& st) {
                        ours<uint8_t>(st, lens, c, k.ours, pick<uint8_t>(c));
                    });
                else
                    benchmark::RegisterBenchmark(("zyl/" + tail).c_str(), [=](benchmark::State& st) {
                        ours<float>(st, lens, 1, k.ours, pick<float>(1));
                    });
#ifdef ZYL_HAVE_OPENCV
                if (k.ours == 6)
                    continue; // the same OpenCV runs as for cubic
                benchmark::RegisterBenchmark(("cv/" + tail).c_str(), [=](benchmark::State& st) {
                    peer(st, lens, c ? c : 1, c ? CV_8U : CV_32F, k.cv, false);
                });
                benchmark::RegisterBenchmark(("cvfixed/" + tail).c_str(), [=](benchmark::State& st) {
                    peer(st, lens, c ? c : 1, c ? CV_8U : CV_32F, k.cv, true);
                });
#endif
            }
        }
    return true;
}();

} // namespace
