// The general filter with border against cv::filter2D (single-threaded, when
// installed) on the same 1920x1080 images: float kernels of 3x3, 5x5, 7x7
// and 15x15 over 8u, 16s and 32f images of one and three channels, borders
// replicated on both sides; for 8u also the integer kernel with a divisor.
// Bytes per second of destination; "zyl/..." and "cv/..." run on the same
// data, so the ratio comes from one run.
#include "zylimage.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

constexpr int kW = 1920, kH = 1080;

// Source and destination share one element type, channel count and step. The rows are 1920
// elements times channels and bytes, already a multiple of 64, so the rounding adds no padding
// here.
struct FilterImages {
    int channels, elemBytes, step;
    std::vector<uint8_t> src, dst;
    FilterImages(int c, int e) : channels(c), elemBytes(e), step((kW * c * e + 63) / 64 * 64)
    {
        src.resize(size_t(step) * kH + 64);
        dst.resize(size_t(step) * kH + 64);
        std::mt19937 g(3);
        for (auto& b : src)
            b = uint8_t(g());
        // Overwrites the random bytes, which as floats could be NaN or infinite, with values from
        // -100 to 99.99 in steps of 0.01; a draw of 12345 gives 23.45.
        if (e == 4)
            for (size_t i = 0; i + 4 <= src.size(); i += 4) {
                const float v = float(g() % 20000) / 100.0f - 100.0f;
                std::memcpy(&src[i], &v, 4);
            }
    }
    int64_t bytes() const { return int64_t(kW) * kH * channels * elemBytes; }
};

// Draws whole weights from 1 to 16 and divides them by their sum, so the kernel sums to 1 up to
// rounding. The fixed seed gives the library and OpenCV the same kernel for a given k.
std::vector<float> smoothKernel(int k)
{
    std::vector<float> v(static_cast<size_t>(k * k));
    std::mt19937 g(5);
    float sum = 0;
    for (auto& t : v)
        sum += (t = float(1 + g() % 16));
    for (auto& t : v)
        t /= sum;
    return v;
}

// The common signature of the filter functions for one pixel type. The one- and three-channel
// variants both fit it, so a caller can choose between them with a plain conditional.
template <class T>
using Entry = StatusCode (*)(const T*, int32_t, T*, int32_t, RoiSize, int32_t, const T*, const FilterBorderSpec*, uint8_t*);

// Prepares the spec and the work buffer once, then times only the filter call. T, type and ch must
// agree with the entry passed in, since they set the image layout and the spec separately.
template <class T>
void zylFilter(benchmark::State& st, Entry<T> entry, DataTypeCode type, int ch, int k, bool integer)
{
    FilterImages im(ch, int(sizeof(T)));
    int32_t specSize = 0, bufSize = 0;
    // The kernel type named here must be the one of the init called below, 16s for the integer
    // kernel and 32f for the float one, because the spec's memory is sized from it.
    zyliFilterBorderGetSize({k, k}, {kW, kH}, type, integer ? DataType16s : DataType32f, ch, &specSize, &bufSize);
    std::vector<uint8_t> spec(static_cast<size_t>(specSize)), buf(static_cast<size_t>(bufSize));
    auto* p = reinterpret_cast<FilterBorderSpec*>(spec.data());
    if (integer) {
        std::vector<int16_t> ik(static_cast<size_t>(k * k));
        // Same seed and same draws as smoothKernel, so these are its weights before the division.
        // With their sum as divisor the integer kernel describes the same filter as the float one.
        std::mt19937 g(5);
        int sum = 0;
        for (auto& t : ik)
            sum += (t = int16_t(1 + g() % 16));
        zyliFilterBorderInit_16s(ik.data(), {k, k}, sum, type, ch, 1, p);
    } else {
        const auto kf = smoothKernel(k);
        zyliFilterBorderInit_32f(kf.data(), {k, k}, type, ch, 1, p);
    }
    for (auto _ : st) {
        entry(reinterpret_cast<const T*>(im.src.data()), im.step, reinterpret_cast<T*>(im.dst.data()), im.step,
              {kW, kH}, 1, nullptr, p, buf.data());
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * im.bytes());
}

#ifdef ZYL_HAVE_OPENCV
void cvFilter(benchmark::State& st, int depth, int ch, int k)
{
    // Set at each call, as this file has no global object that does it; it stays outside the timed
    // loop.
    cv::setNumThreads(1);
    FilterImages im(ch, depth == CV_8U ? 1 : depth == CV_16S ? 2 : 4);
    const auto kf = smoothKernel(k);
    // The Mat constructor takes a non-const pointer; filter2D only reads the kernel, so casting
    // the const away changes nothing. kf must outlive the Mat, which does not copy it.
    cv::Mat kernel(k, k, CV_32F, const_cast<float*>(kf.data()));
    cv::Mat s(kH, kW, CV_MAKETYPE(depth, ch), im.src.data(), size_t(im.step));
    cv::Mat d(kH, kW, CV_MAKETYPE(depth, ch), im.dst.data(), size_t(im.step));
    for (auto _ : st) {
        // A depth of -1 keeps the source depth, which matches d, so the result goes into im.dst.
        // The anchor is the centre, for example (7, 7) for 15x15.
        cv::filter2D(s, d, -1, kernel, cv::Point((k - 1) / 2, (k - 1) / 2), 0, cv::BORDER_REPLICATE);
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * im.bytes());
}
#endif

const int kKernels[] = {3, 5, 7, 15};

// Registers the runs by name, with the library and OpenCV variants of one kernel size and channel
// count next to each other in the output.
int registerAll()
{
    for (int ch : {1, 3})
        for (int k : kKernels) {
            const std::string tail = "/" + std::to_string(k) + "x" + std::to_string(k) + "/C" + std::to_string(ch);
            const auto reg = [&](const std::string& name, std::function<void(benchmark::State&)> f) {
                benchmark::RegisterBenchmark(name.c_str(), f)->Unit(benchmark::kMillisecond);
            };
            // Captures by value, since ch, k and the other loop variables are gone by the time the
            // benchmark runs.
            reg("zyl/filter/8u" + tail, [=](benchmark::State& s) {
                zylFilter<uint8_t>(s, ch == 1 ? zyliFilterBorder_8u_C1R : zyliFilterBorder_8u_C3R, DataType8u, ch, k, false);
            });
            // The integer kernel has no OpenCV run of its own; its natural partner is the 8u run
            // with float weights above.
            reg("zyl/filter/8u-int" + tail, [=](benchmark::State& s) {
                zylFilter<uint8_t>(s, ch == 1 ? zyliFilterBorder_8u_C1R : zyliFilterBorder_8u_C3R, DataType8u, ch, k, true);
            });
            reg("zyl/filter/16s" + tail, [=](benchmark::State& s) {
                zylFilter<int16_t>(s, ch == 1 ? zyliFilterBorder_16s_C1R : zyliFilterBorder_16s_C3R, DataType16s, ch, k, false);
            });
            reg("zyl/filter/32f" + tail, [=](benchmark::State& s) {
                zylFilter<float>(s, ch == 1 ? zyliFilterBorder_32f_C1R : zyliFilterBorder_32f_C3R, DataType32f, ch, k, false);
            });
#ifdef ZYL_HAVE_OPENCV
            reg("cv/filter/8u" + tail, [=](benchmark::State& s) { cvFilter(s, CV_8U, ch, k); });
            reg("cv/filter/16s" + tail, [=](benchmark::State& s) { cvFilter(s, CV_16S, ch, k); });
            reg("cv/filter/32f" + tail, [=](benchmark::State& s) { cvFilter(s, CV_32F, ch, k); });
#endif
        }
    return 0;
}

// The variable exists for its initializer, which registers the benchmarks during start-up. The
// returned 0 has no other use.
const int kRegistered = registerAll();

} // namespace
