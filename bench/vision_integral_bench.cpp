// Integral images against OpenCV (single-threaded) when it is installed: the
// sum, the sum with squares, and the tilted sum of an 8-bit 1920x1080 image.
// Each benchmark is Ours/... or Peer/... on the same image; bytes per second
// of the source.
#include "zylvision.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

// Times integral images on one shared random 8-bit image. Each benchmark declares its outputs
// before the loop, repeats a single call and then reports source bytes through setBytes, so
// variants with different output sizes stay comparable. The library calls write into vectors sized
// here, while OpenCV sizes its own Mats.
constexpr int kW = 1920, kH = 1080;

struct Source {
    std::vector<uint8_t> v;
    Source() : v(size_t(kW) * kH)
    {
        std::mt19937 g(11);
        for (auto& x : v)
            x = uint8_t(g());
    }
};

const Source& source()
{
    static const Source s;
    return s;
}

void setBytes(benchmark::State& st)
{
    // A source pixel is one byte; call this after the loop, when the iteration count is final.
    st.SetBytesProcessed(int64_t(st.iterations()) * kW * kH);
}

void OursSum(benchmark::State& st)
{
    // An integral image has one more row and column than its source. The largest possible sum, 255
    // * 2073600 = 528768000, fits in 32 bits.
    std::vector<int32_t> d(size_t(kW + 1) * (kH + 1));
    for (auto _ : st)
        zyliIntegral_8u32s_C1R(source().v.data(), kW, d.data(), (kW + 1) * 4, {kW, kH}, 0);
    setBytes(st);
}

void OursSqSum(benchmark::State& st)
{
    std::vector<int32_t> d(size_t(kW + 1) * (kH + 1));
    // Squares can add up to 65025 * 2073600, about 1.35e11, far beyond 32 bits, hence doubles.
    std::vector<double> q(size_t(kW + 1) * (kH + 1));
    for (auto _ : st)
        zyliSqrIntegral_8u32s64f_C1R(source().v.data(), kW, d.data(), (kW + 1) * 4, q.data(), (kW + 1) * 8,
                                     {kW, kH}, 0, 0.0);
    setBytes(st);
}

void OursTilted(benchmark::State& st)
{
    // The tilted sum gets two extra rows and columns, so its step is 1922 * 4 = 7688 bytes.
    std::vector<int32_t> d(size_t(kW + 2) * (kH + 2));
    for (auto _ : st)
        zyliTiltedIntegral_8u32s_C1R(source().v.data(), kW, d.data(), (kW + 2) * 4, {kW, kH}, 0);
    setBytes(st);
}

BENCHMARK(OursSum)->Name("Ours/Integral_8u32s");
BENCHMARK(OursSqSum)->Name("Ours/SqrIntegral_8u32s64f");
BENCHMARK(OursTilted)->Name("Ours/TiltedIntegral_8u32s");

#ifdef ZYL_HAVE_OPENCV
cv::Mat srcMat()
{
    return cv::Mat(kH, kW, CV_8U, const_cast<uint8_t*>(source().v.data()));
}

void PeerSum(benchmark::State& st)
{
    cv::setNumThreads(1);
    const cv::Mat s = srcMat();
    cv::Mat d;
    for (auto _ : st)
        cv::integral(s, d, CV_32S);
    setBytes(st);
}

void PeerSqSum(benchmark::State& st)
{
    cv::setNumThreads(1);
    const cv::Mat s = srcMat();
    cv::Mat d, q;
    for (auto _ : st)
        cv::integral(s, d, q, CV_32S, CV_64F);
    setBytes(st);
}

void PeerTilted(benchmark::State& st)
{
    cv::setNumThreads(1);
    const cv::Mat s = srcMat();
    // OpenCV's tilted overload also computes the plain and squared sums, which is why the
    // benchmark's name lists all three.
    cv::Mat d, q, t;
    for (auto _ : st)
        cv::integral(s, d, q, t, CV_32S, CV_64F);
    setBytes(st);
}

BENCHMARK(PeerSum)->Name("Peer/Integral_8u32s");
BENCHMARK(PeerSqSum)->Name("Peer/SqrIntegral_8u32s64f");
BENCHMARK(PeerTilted)->Name("Peer/SumSqTiltedIntegral_8u32s64f");
#endif

}  // namespace

