// Flood fill and morphological reconstruction at 1920x1080, single-threaded
// peers when OpenCV is installed. Fill: a uniform image (one region of every
// pixel) and a maze (a one-pixel serpentine corridor), 8u one channel, 4- and
// 8-connected, each iteration filling the region back and forth between two
// values. Reconstruction by dilation of 8u images (a marker 40 below a
// blobby mask) against geodesic dilation iterated until stable (3x3 dilate,
// minimum with the mask, compare), the usual way without a reconstruction
// primitive. Ours/... and Peer/... take the same arguments.
#include "zylvision.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

constexpr int W = 1920, H = 1080;

// 0: uniform; 1: serpentine corridor of 1 in walls of 0.
std::vector<uint8_t> fillImage(int kind)
{
    std::vector<uint8_t> v(size_t(W) * H, kind == 0 ? 1 : 0);
    if (kind == 1)
        for (int y = 0; y < H; y += 2) {
            std::memset(&v[size_t(y) * W], 1, W);
            if (y + 1 < H)
                v[size_t(y + 1) * W + ((y / 2) % 2 == 0 ? W - 1 : 0)] = 1;
        }
    return v;
}

void OursFill(benchmark::State& st)
{
    std::vector<uint8_t> img = fillImage(int(st.range(0)));
    const bool eight = st.range(1) == 8;
    int32_t size = 0;
    zyliFloodFillGetSize({W, H}, &size);
    std::vector<uint8_t> buf(static_cast<size_t>(size));
    ConnectedComponentRecord rec{};
    uint8_t v = 2;
    for (auto _ : st) {
        const StatusCode s = eight ? zyliFloodFill_8Con_8u_C1IR(img.data(), W, {W, H}, {0, 0}, v, &rec, buf.data())
                                   : zyliFloodFill_4Con_8u_C1IR(img.data(), W, {W, H}, {0, 0}, v, &rec, buf.data());
        benchmark::DoNotOptimize(s);
        v = v == 2 ? 1 : 2;
    }
    st.counters["area"] = rec.area;
}
BENCHMARK(OursFill)->ArgNames({"maze", "con"})->Args({0, 4})->Args({0, 8})->Args({1, 4})->Args({1, 8});

#ifdef ZYL_HAVE_OPENCV
void PeerFill(benchmark::State& st)
{
    cv::setNumThreads(1);
    std::vector<uint8_t> img = fillImage(int(st.range(0)));
    cv::Mat m(H, W, CV_8U, img.data());
    const int flags = int(st.range(1));
    uint8_t v = 2;
    int area = 0;
    for (auto _ : st) {
        area = cv::floodFill(m, cv::Point(0, 0), cv::Scalar(v), nullptr, cv::Scalar(0), cv::Scalar(0), flags);
        benchmark::DoNotOptimize(area);
        v = v == 2 ? 1 : 2;
    }
    st.counters["area"] = area;
}
BENCHMARK(PeerFill)->ArgNames({"maze", "con"})->Args({0, 4})->Args({0, 8})->Args({1, 4})->Args({1, 8});
#endif

// A mask of overlapping plateaus and slopes, the marker 40 below it.
void reconImages(std::vector<uint8_t>& mask, std::vector<uint8_t>& marker)
{
    mask.assign(size_t(W) * H, 0);
    std::mt19937 g(3);
    for (int b = 0; b < 300; ++b) {
        const int cx = int(g() % W), cy = int(g() % H), r = 20 + int(g() % 80), top = 60 + int(g() % 190);
        for (int y = std::max(0, cy - r); y < std::min(H, cy + r); ++y)
            for (int x = std::max(0, cx - r); x < std::min(W, cx + r); ++x) {
                const int d = std::abs(x - cx) + std::abs(y - cy);
                const int v = top - d;
                uint8_t& e = mask[size_t(y) * W + x];
                if (v > e)
                    e = uint8_t(v);
            }
    }
    marker.resize(mask.size());
    for (size_t i = 0; i < mask.size(); ++i)
        marker[i] = uint8_t(mask[i] > 40 ? mask[i] - 40 : 0);
}

void OursRecon(benchmark::State& st)
{
    std::vector<uint8_t> mask, marker0, marker;
    reconImages(mask, marker0);
    int32_t size = 0;
    zyliMorphReconstructGetBufferSize({W, H}, 1, 1, &size);
    std::vector<uint8_t> buf(static_cast<size_t>(size));
    const int32_t norm = st.range(0) == 8 ? 0 : 1;
    for (auto _ : st) {
        marker = marker0;
        const StatusCode s =
            zyliMorphReconstructDilate_8u_C1IR(mask.data(), W, marker.data(), W, {W, H}, buf.data(), norm);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(OursRecon)->ArgName("con")->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

#ifdef ZYL_HAVE_OPENCV
void PeerRecon(benchmark::State& st)
{
    cv::setNumThreads(1);
    std::vector<uint8_t> mask, marker0;
    reconImages(mask, marker0);
    const cv::Mat k(H, W, CV_8U, mask.data());
    const cv::Mat m0(H, W, CV_8U, marker0.data());
    const cv::Mat se = cv::getStructuringElement(st.range(0) == 8 ? cv::MORPH_RECT : cv::MORPH_CROSS, {3, 3});
    int iterations = 0;
    for (auto _ : st) {
        cv::Mat j = cv::min(m0, k), n, diff;
        iterations = 0;
        for (;;) {
            cv::dilate(j, n, se);
            cv::min(n, k, n);
            cv::compare(n, j, diff, cv::CMP_NE);
            ++iterations;
            const bool done = cv::countNonZero(diff) == 0;
            std::swap(j, n);
            if (done)
                break;
        }
        benchmark::DoNotOptimize(j.data);
    }
    st.counters["iterations"] = iterations;
}
BENCHMARK(PeerRecon)->ArgName("con")->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);
#endif

} // namespace
