// Distance transforms and segmentation against OpenCV (single-threaded)
// when it is installed, at 1920x1080: chamfer transforms of each metric and
// mask and the exact Euclidean transform on a binary image of random blobs
// (float maps), connected-component labelling (4 and 8 neighbours), the
// watershed with a grid of markers, and speckle marking of a 16s disparity-
// like image. Each benchmark is Ours/... or Peer/... on the same data;
// pixels per second.
#include "zylvision.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif
#ifdef ZYL_HAVE_OPENCV_CALIB3D
#include <opencv2/calib3d.hpp>
#endif

namespace {

// Times distance transforms, labelling, watershed and speckle marking on generated 1920x1080
// images. The generators use fixed seeds, so an Ours case and its Peer case see the same pixels;
// the blob and relief images are built once and shared, while markers and disparities are made
// afresh for each caller. Functions that need work memory get it from a size query ahead of the
// loop. The in-place operations restore their input in every iteration, on both sides, so that
// copy is part of their timing. Images have no row padding, so a step is the width times the
// element size.
constexpr int W = 1920, H = 1080;
constexpr int64_t kPixels = int64_t(W) * H;

// Blobs of 255 on a background of 0, about half the image.
const std::vector<uint8_t>& blobs()
{
    // Built on the first call and kept until the program exits, which lets blobMat wrap the
    // pointer without owning it.
    static const std::vector<uint8_t> img = [] {
        std::vector<uint8_t> v(static_cast<size_t>(kPixels), 0);
        std::mt19937 g(5);
        for (int k = 0; k < 900; ++k) {
            // Draws centre and radius in a fixed order; radii run from 8 to 47 and discs may
            // overlap.
            const int cx = int(g() % W), cy = int(g() % H), r = 8 + int(g() % 40);
            // The box is clipped to the image, so discs near an edge are cut off. Excluding cy + r
            // loses nothing, because the strict test below rejects a point at distance r anyway.
            for (int y = std::max(0, cy - r); y < std::min(H, cy + r); ++y)
                for (int x = std::max(0, cx - r); x < std::min(W, cx + r); ++x)
                    if ((x - cx) * (x - cx) + (y - cy) * (y - cy) < r * r)
                        v[size_t(y) * W + x] = 255;
        }
        return v;
    }();
    return img;
}

// A relief with ridges between cells and markers at the cell centres.
const std::vector<uint8_t>& relief()
{
    static const std::vector<uint8_t> img = [] {
        std::vector<uint8_t> v(static_cast<size_t>(kPixels));
        std::mt19937 g(9);
        // The height is three times the city-block distance from the cell centre plus noise of 0
        // to 19. At the centre (32, 32) that gives 0 to 19, and at the corner (0, 0) it gives (32
        // + 32) * 3 = 192 plus noise, at most 211.
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                v[size_t(y) * W + x] = uint8_t(std::min(255, int(std::abs((x % 64) - 32) + std::abs((y % 64) - 32)) * 3 +
                                                                 int(g() % 20)));
        return v;
    }();
    return img;
}

// Places one seed at the centre of each 64x64 relief cell, 30 columns by 17 rows, and leaves the
// other pixels 0 for unlabelled.
template <class T>
std::vector<T> markers()
{
    std::vector<T> m(static_cast<size_t>(kPixels), 0);
    int label = 1;
    for (int y = 32; y < H; y += 64)
        for (int x = 32; x < W; x += 64)
            m[size_t(y) * W + x] = T(label++ % 250 + 1);
    return m;
}

// Step costs for an edge move, a diagonal move and, in the 5x5 mask, a knight's move. The 3x3 rows
// leave the third cost at 0. The row index is the benchmark argument and must follow the order of
// the type and mask tables in PeerChamfer.
const float kMetrics[4][3] = {{1, 2, 0}, {1, 1, 0}, {0.955f, 1.3693f, 0}, {1, 1.4f, 2.1969f}};

void OursChamfer(benchmark::State& st)
{
    const int which = int(st.range(0));
    std::vector<float> dst(static_cast<size_t>(kPixels));
    for (auto _ : st) {
        // Rows 0 to 2 use the 3x3 mask, and only row 3 has the third cost that the 5x5 mask needs.
        // The destination step is in bytes, hence W * 4 for floats.
        if (which < 3)
            zyliDistanceTransform_3x3_8u32f_C1R(blobs().data(), W, dst.data(), W * 4, {W, H}, kMetrics[which]);
        else
            zyliDistanceTransform_5x5_8u32f_C1R(blobs().data(), W, dst.data(), W * 4, {W, H}, kMetrics[which]);
        benchmark::DoNotOptimize(dst.data());
    }
    st.SetItemsProcessed(st.iterations() * kPixels);
}
// 0: city block 3x3, 1: chessboard 3x3, 2: Euclidean 3x3, 3: Euclidean 5x5.
BENCHMARK(OursChamfer)->Name("Ours/DistanceTransform_8u32f")->DenseRange(0, 3);

void OursChamfer8u(benchmark::State& st)
{
    std::vector<uint8_t> dst(static_cast<size_t>(kPixels));
    // Integer costs 1 and 2 give the city-block distance, the counterpart of DIST_L1 in
    // PeerChamfer8u.
    const int32_t m[2] = {1, 2};
    for (auto _ : st) {
        zyliDistanceTransform_3x3_8u_C1R(blobs().data(), W, dst.data(), W, {W, H}, m);
        benchmark::DoNotOptimize(dst.data());
    }
    st.SetItemsProcessed(st.iterations() * kPixels);
}
BENCHMARK(OursChamfer8u)->Name("Ours/DistanceTransform_3x3_8u_L1");

void OursTrue(benchmark::State& st)
{
    std::vector<float> dst(static_cast<size_t>(kPixels));
    int size = 0;
    // The buffer depends only on the image size, so one allocation serves the whole loop.
    zyliTrueDistanceTransformGetBufferSize_8u32f_C1R({W, H}, &size);
    std::vector<uint8_t> buf(static_cast<size_t>(size));
    for (auto _ : st) {
        zyliTrueDistanceTransform_8u32f_C1R(blobs().data(), W, dst.data(), W * 4, {W, H}, buf.data());
        benchmark::DoNotOptimize(dst.data());
    }
    st.SetItemsProcessed(st.iterations() * kPixels);
}
BENCHMARK(OursTrue)->Name("Ours/TrueDistanceTransform_8u32f");

void OursLabel(benchmark::State& st)
{
    // The argument goes straight to the labelling call, while PeerLabel translates the same value
    // into OpenCV's 4 or 8.
    const int norm = int(st.range(0));
    std::vector<int32_t> dst(static_cast<size_t>(kPixels));
    int size = 0, n = 0;
    zyliLabelMarkersGetBufferSize_8u32s_C1R({W, H}, &size);
    std::vector<uint8_t> buf(static_cast<size_t>(size));
    for (auto _ : st) {
        zyliLabelMarkers_8u32s_C1R(blobs().data(), W, dst.data(), W * 4, {W, H}, 1, 0x7FFFFFFE, norm, &n, buf.data());
        benchmark::DoNotOptimize(dst.data());
    }
    st.SetItemsProcessed(st.iterations() * kPixels);
}
// 1: four neighbours, 0: eight.
BENCHMARK(OursLabel)->Name("Ours/LabelMarkers_8u32s")->Arg(1)->Arg(0);

void OursWatershed(benchmark::State& st)
{
    const int flags = int(st.range(0));
    const std::vector<uint16_t> seeds = markers<uint16_t>();
    std::vector<uint16_t> mk(seeds.size());
    int size = 0;
    zyliSegmentWatershedGetBufferSize_8u16u_C1R({W, H}, &size);
    std::vector<uint8_t> buf(static_cast<size_t>(size));
    for (auto _ : st) {
        // Flooding overwrites the markers, so the seeds are restored first; otherwise later
        // iterations would start from a finished labelling. The sizes match, so the assignment
        // reuses the storage.
        mk = seeds;
        zyliSegmentWatershed_8u16u_C1IR(relief().data(), W, mk.data(), W * 2, {W, H}, 1, flags, buf.data());
        benchmark::DoNotOptimize(mk.data());
    }
    st.SetItemsProcessed(st.iterations() * kPixels);
}
// Queue flooding with borders (the peer's method), raster relaxation.
BENCHMARK(OursWatershed)->Name("Ours/SegmentWatershed_8u16u")->Arg(0x41)->Arg(0x42);

std::vector<int16_t> disparity()
{
    std::vector<int16_t> d(static_cast<size_t>(kPixels));
    std::mt19937 g(2);
    // Patches of 40x30 pixels step by 160, far above the tolerance of 16, and their 1200 pixels
    // exceed the speckle limit of 100. About one pixel in 50 is raised by up to 1999, which
    // creates the small outliers to be marked. The largest value, 960 + 1999 = 2959, fits 16 bits.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            d[size_t(y) * W + x] = int16_t(((x / 40 + y / 30) % 7) * 160 + (g() % 50 == 0 ? int(g() % 2000) : 0));
    return d;
}

void OursSpeckles(benchmark::State& st)
{
    const std::vector<int16_t> src = disparity();
    std::vector<int16_t> img(src.size());
    int size = 0;
    zyliMarkSpecklesGetBufferSize({W, H}, 7, 1, &size);
    std::vector<uint8_t> buf(static_cast<size_t>(size));
    for (auto _ : st) {
        // Marking works in place, so without this copy only the first iteration would find the
        // original speckles.
        img = src;
        zyliMarkSpeckles_16s_C1IR(img.data(), W * 2, {W, H}, -16, 100, 16, 1, buf.data());
        benchmark::DoNotOptimize(img.data());
    }
    st.SetItemsProcessed(st.iterations() * kPixels);
}
BENCHMARK(OursSpeckles)->Name("Ours/MarkSpeckles_16s");

#ifdef ZYL_HAVE_OPENCV
// The cast is needed because cv::Mat takes a mutable pointer. The image is shared between
// benchmarks, so use the result only as a source.
cv::Mat blobMat()
{
    return cv::Mat(H, W, CV_8U, const_cast<uint8_t*>(blobs().data()));
}

void PeerChamfer(benchmark::State& st)
{
    cv::setNumThreads(1);
    const int which = int(st.range(0));
    // Entry for entry the same cases as kMetrics; the two Euclidean ones differ only in mask size.
    const int type[4] = {cv::DIST_L1, cv::DIST_C, cv::DIST_L2, cv::DIST_L2};
    const int mask[4] = {3, 3, 3, 5};
    cv::Mat src = blobMat(), dst(H, W, CV_32F);
    for (auto _ : st) {
        cv::distanceTransform(src, dst, type[which], mask[which], CV_32F);
        benchmark::DoNotOptimize(dst.data);
    }
    st.SetItemsProcessed(st.iterations() * kPixels);
}
BENCHMARK(PeerChamfer)->Name("Peer/DistanceTransform_8u32f")->DenseRange(0, 3);

void PeerChamfer8u(benchmark::State& st)
{
    cv::setNumThreads(1);
    cv::Mat src = blobMat(), dst(H, W, CV_8U);
    for (auto _ : st) {
        cv::distanceTransform(src, dst, cv::DIST_L1, 3, CV_8U);
        benchmark::DoNotOptimize(dst.data);
    }
    st.SetItemsProcessed(st.iterations() * kPixels);
}
BENCHMARK(PeerChamfer8u)->Name("Peer/DistanceTransform_3x3_8u_L1");

void PeerTrue(benchmark::State& st)
{
    cv::setNumThreads(1);
    cv::Mat src = blobMat(), dst(H, W, CV_32F);
    for (auto _ : st) {
        // The precise mask selects the exact Euclidean transform instead of a chamfer
        // approximation.
        cv::distanceTransform(src, dst, cv::DIST_L2, cv::DIST_MASK_PRECISE, CV_32F);
        benchmark::DoNotOptimize(dst.data);
    }
    st.SetItemsProcessed(st.iterations() * kPixels);
}
BENCHMARK(PeerTrue)->Name("Peer/TrueDistanceTransform_8u32f");

void PeerLabel(benchmark::State& st)
{
    cv::setNumThreads(1);
    const int conn = st.range(0) == 1 ? 4 : 8;
    cv::Mat src = blobMat(), labels(H, W, CV_32S);
    for (auto _ : st) {
        benchmark::DoNotOptimize(cv::connectedComponents(src, labels, conn, CV_32S));
    }
    st.SetItemsProcessed(st.iterations() * kPixels);
}
BENCHMARK(PeerLabel)->Name("Peer/LabelMarkers_8u32s")->Arg(1)->Arg(0);

void PeerWatershed(benchmark::State& st)
{
    cv::setNumThreads(1);
    // cv::watershed accepts only 8-bit three-channel images and 32-bit markers, so the relief is
    // expanded to BGR and the seeds are int32_t. The conversion happens once, outside the timing.
    cv::Mat grey(H, W, CV_8U, const_cast<uint8_t*>(relief().data())), img;
    cv::cvtColor(grey, img, cv::COLOR_GRAY2BGR);
    const std::vector<int32_t> seeds = markers<int32_t>();
    cv::Mat mk(H, W, CV_32S);
    for (auto _ : st) {
        // A flat copy works because a Mat that allocates its own memory here has no gaps between
        // rows.
        std::copy(seeds.begin(), seeds.end(), mk.ptr<int32_t>());
        cv::watershed(img, mk);
        benchmark::DoNotOptimize(mk.data);
    }
    st.SetItemsProcessed(st.iterations() * kPixels);
}
BENCHMARK(PeerWatershed)->Name("Peer/SegmentWatershed_8u16u");
#endif

#ifdef ZYL_HAVE_OPENCV_CALIB3D
void PeerSpeckles(benchmark::State& st)
{
    cv::setNumThreads(1);
    const std::vector<int16_t> src = disparity();
    cv::Mat img(H, W, CV_16S), buf;
    for (auto _ : st) {
        std::copy(src.begin(), src.end(), img.ptr<int16_t>());
        // New value, largest speckle size and tolerance are the same -16, 100 and 16 as in
        // OursSpeckles. buf is declared outside the loop so OpenCV can reuse its memory.
        cv::filterSpeckles(img, -16, 100, 16, buf);
        benchmark::DoNotOptimize(img.data);
    }
    st.SetItemsProcessed(st.iterations() * kPixels);
}
BENCHMARK(PeerSpeckles)->Name("Peer/MarkSpeckles_16s");
#endif

} // namespace
