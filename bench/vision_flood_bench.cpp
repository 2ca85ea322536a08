// Flood fill and morphological reconstruction at 1920x1080, single-threaded
// peers when OpenCV is installed. Fill: a uniform image (one region of every
// pixel) and a maze (a one-pixel serpentine corridor), 8u one channel, 4- and
// 8-connected, each iteration filling the region back and forth between two
// values; the gradient fill likewise against the floating range.
// Reconstruction by dilation of 8u and 32f images (a marker 40 below a
// blobby mask) against geodesic dilation iterated until stable (3x3 dilate,
// minimum with the mask, compare), the usual way without a reconstruction
// primitive. Ours/... and Peer/... take the same arguments.
#include "zylvision.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <type_traits>
#include <vector>

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

// Times flood fill and morphological reconstruction, whose library calls overwrite their input, so
// each loop has to renew it. The fill loops do so by alternating the fill value, which leaves a
// region the next iteration can fill again; the reconstruction loops start again from a saved
// marker. The image builders are shared by the library and OpenCV versions, and the area counters
// let a reader compare what both filled.
constexpr int W = 1920, H = 1080;

// 0: uniform; 1: serpentine corridor of 1 in walls of 0.
std::vector<uint8_t> fillImage(int kind)
{
    std::vector<uint8_t> v(size_t(W) * H, kind == 0 ? 1 : 0);
    if (kind == 1)
        for (int y = 0; y < H; y += 2) {
            std::memset(&v[size_t(y) * W], 1, W);
            // Even rows are open from end to end and each odd row opens one pixel, at the right
            // end after rows 0, 4, 8 and at the left end after rows 2, 6, 10. That joins all rows
            // into one path of 540 * 1920 + 540 = 1037340 pixels.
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
    // The region starts at 1, so the first fill writes 2 and later ones swap between 1 and 2. Each
    // fill therefore changes the whole region, and neither value equals the 0 of the maze walls,
    // so the corridor never merges with them.
    uint8_t v = 2;
    for (auto _ : st) {
        const StatusCode s = eight ? zyliFloodFill_8Con_8u_C1IR(img.data(), W, {W, H}, {0, 0}, v, &rec, buf.data())
                                   : zyliFloodFill_4Con_8u_C1IR(img.data(), W, {W, H}, {0, 0}, v, &rec, buf.data());
        benchmark::DoNotOptimize(s);
        v = v == 2 ? 1 : 2;
    }
    st.counters["area"] = rec.area;
}
// The first argument picks the image and the second the connectivity, where anything but 8 would
// run the 4-connected call.
BENCHMARK(OursFill)->ArgNames({"maze", "con"})->Args({0, 4})->Args({0, 8})->Args({1, 4})->Args({1, 8});

// The gradient fill (differences 1 both ways) against OpenCV's floating
// range, which keeps its own mask.
void OursGradFill(benchmark::State& st)
{
    std::vector<uint8_t> img = fillImage(int(st.range(0)));
    const bool eight = st.range(1) == 8;
    int32_t size = 0;
    zyliFloodFillGetSize_Grad({W, H}, &size);
    std::vector<uint8_t> buf(static_cast<size_t>(size));
    ConnectedComponentRecord rec{};
    // 20 and 10 alternate for the same reason as in OursFill: each iteration has to write a value
    // the region does not already hold.
    uint8_t v = 20;
    for (auto _ : st) {
        const StatusCode s =
            eight ? zyliFloodFill_Grad8Con_8u_C1IR(img.data(), W, {W, H}, {0, 0}, v, 1, 1, &rec, buf.data())
                  : zyliFloodFill_Grad4Con_8u_C1IR(img.data(), W, {W, H}, {0, 0}, v, 1, 1, &rec, buf.data());
        benchmark::DoNotOptimize(s);
        v = v == 20 ? 10 : 20;
    }
    st.counters["area"] = rec.area;
}
BENCHMARK(OursGradFill)->ArgNames({"maze", "con"})->Args({0, 4})->Args({0, 8})->Args({1, 4})->Args({1, 8});

#ifdef ZYL_HAVE_OPENCV
void PeerGradFill(benchmark::State& st)
{
    cv::setNumThreads(1);
    std::vector<uint8_t> img = fillImage(int(st.range(0)));
    cv::Mat m(H, W, CV_8U, img.data());
    // OpenCV requires a mask one pixel larger than the image on every side.
    cv::Mat mask(H + 2, W + 2, CV_8U);
    const int flags = int(st.range(1));
    uint8_t v = 20;
    int area = 0;
    for (auto _ : st) {
        // floodFill marks the pixels it fills in the mask and treats marked pixels as barriers, so
        // without this reset the second iteration would fill nothing. The reset is part of the
        // timed work.
        mask.setTo(0);
        // With no fixed-range flag a pixel is compared with its already filled neighbour, not with
        // the seed; a difference of 1 up or down is accepted.
        area = cv::floodFill(m, mask, cv::Point(0, 0), cv::Scalar(v), nullptr, cv::Scalar(1), cv::Scalar(1), flags);
        benchmark::DoNotOptimize(area);
        v = v == 20 ? 10 : 20;
    }
    st.counters["area"] = area;
}
BENCHMARK(PeerGradFill)->ArgNames({"maze", "con"})->Args({0, 4})->Args({0, 8})->Args({1, 4})->Args({1, 8});

void PeerFill(benchmark::State& st)
{
    cv::setNumThreads(1);
    std::vector<uint8_t> img = fillImage(int(st.range(0)));
    cv::Mat m(H, W, CV_8U, img.data());
    const int flags = int(st.range(1));
    uint8_t v = 2;
    int area = 0;
    for (auto _ : st) {
        // Zero differences restrict the fill to neighbours of equal value, which keeps the
        // corridor apart from the walls.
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
        // Each blob takes four draws in declaration order, so reordering them would change the
        // image. Radii run from 20 to 99 and peaks from 60 to 249, which keeps heights within 8
        // bits.
        const int cx = int(g() % W), cy = int(g() % H), r = 20 + int(g() % 80), top = 60 + int(g() % 190);
        for (int y = std::max(0, cy - r); y < std::min(H, cy + r); ++y)
            for (int x = std::max(0, cx - r); x < std::min(W, cx + r); ++x) {
                const int d = std::abs(x - cx) + std::abs(y - cy);
                // The height falls by one per step of city-block distance: a peak of 100 gives 50
                // at 30 across and 20 down. Keeping the larger value lets blobs overlap, and
                // negative heights fail the test because e is at least 0.
                const int v = top - d;
                uint8_t& e = mask[size_t(y) * W + x];
                if (v > e)
                    e = uint8_t(v);
            }
    }
    marker.resize(mask.size());
    // Clamping at 0 avoids wrap-around: mask 100 gives marker 60, mask 30 gives 0. The marker thus
    // never exceeds the mask, as reconstruction by dilation expects.
    for (size_t i = 0; i < mask.size(); ++i)
        marker[i] = uint8_t(mask[i] > 40 ? mask[i] - 40 : 0);
}

template <class T>
void OursRecon(benchmark::State& st)
{
    std::vector<uint8_t> mask8, marker8;
    reconImages(mask8, marker8);
    const std::vector<T> mask(mask8.begin(), mask8.end()), marker0(marker8.begin(), marker8.end());
    std::vector<T> marker;
    int32_t size = 0;
    zyliMorphReconstructGetBufferSize({W, H}, std::is_same_v<T, float> ? 13 : 1, 1, &size);
    std::vector<uint8_t> buf(static_cast<size_t>(size));
    const int32_t norm = st.range(0) == 8 ? 0 : 1;
    const int32_t step = W * int32_t(sizeof(T));
    for (auto _ : st) {
        // The call overwrites the marker, so each iteration restores it. This copy is timed, but
        // it reuses the vector's memory after the first one.
        marker = marker0;
        StatusCode s;
        if constexpr (std::is_same_v<T, float>)
            s = zyliMorphReconstructDilate_32f_C1IR(mask.data(), step, marker.data(), step, {W, H}, buf.data(), norm);
        else
            s = zyliMorphReconstructDilate_8u_C1IR(mask.data(), step, marker.data(), step, {W, H}, buf.data(), norm);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(OursRecon<uint8_t>)->ArgName("con")->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(OursRecon<float>)->ArgName("con")->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

#ifdef ZYL_HAVE_OPENCV
template <class T>
void PeerRecon(benchmark::State& st)
{
    cv::setNumThreads(1);
    std::vector<uint8_t> mask8, marker8;
    reconImages(mask8, marker8);
    const int type = std::is_same_v<T, float> ? CV_32F : CV_8U;
    cv::Mat k, m0;
    cv::Mat(H, W, CV_8U, mask8.data()).convertTo(k, type);
    cv::Mat(H, W, CV_8U, marker8.data()).convertTo(m0, type);
    // The full square spreads to 8 neighbours and the cross to 4, so the argument means the same
    // as in OursRecon.
    const cv::Mat se = cv::getStructuringElement(st.range(0) == 8 ? cv::MORPH_RECT : cv::MORPH_CROSS, {3, 3});
    int iterations = 0;
    for (auto _ : st) {
        cv::Mat j = cv::min(m0, k), n, diff;
        iterations = 0;
        // Each pass grows j by one pixel, clips it to the mask and counts changed pixels. The last
        // pass only confirms stability and is counted too: after three passes that change
        // something, the counter shows 4.
        for (;;) {
            cv::dilate(j, n, se);
            cv::min(n, k, n);
            cv::compare(n, j, diff, cv::CMP_NE);
            ++iterations;
            const bool done = cv::countNonZero(diff) == 0;
            // Swapping before the exit test leaves the newest result in j, and n becomes scratch
            // for the next dilation.
            std::swap(j, n);
            if (done)
                break;
        }
        benchmark::DoNotOptimize(j.data);
    }
    st.counters["iterations"] = iterations;
}
BENCHMARK(PeerRecon<uint8_t>)->ArgName("con")->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(PeerRecon<float>)->ArgName("con")->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);
#endif

} // namespace
