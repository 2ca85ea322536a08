// Image norms and statistics against OpenCV (single-threaded) when it is
// installed: norms of 8u and 32f images (C1, C3), sum, mean, minimum and
// maximum with positions, histograms (256 bins of 8u, 64 bins of 32f),
// moments and the dot product, at 1920x1080 (range(0) 0) and 64x64
// (range(0) 1); bytes per second of source.
#include "zylimage.h"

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

// A test image with its geometry: w and h in pixels, elem in bytes per sample, step in bytes per
// row. The pixels belong to v, and the pointers and matrices handed out refer to it, so the object
// must outlive them.
struct Img {
    int w, h, ch, elem, step;
    std::vector<uint8_t> v;
    // Both widths are multiples of 64, so rounding the step adds no padding for these shapes: 64
    // pixels with three 8-bit channels give 192 = 3 * 64.
    Img(bool small, int c, int e)
        : w(small ? 64 : 1920), h(small ? 64 : 1080), ch(c), elem(e), step((w * c * e + 63) / 64 * 64)
    {
        v.resize(size_t(step) * size_t(h) + 64);
        std::mt19937 g(7);
        for (size_t i = 0; i + size_t(e) <= v.size(); i += size_t(e)) {
            if (e == 4) {
                // Yields values from -1.0 to 0.999 in steps of 0.001, all inside the range [-1, 1)
                // that the float histograms use.
                const float x = float(g() % 2000) / 1000.0f - 1.0f;
                std::memcpy(&v[i], &x, 4);
            } else {
                v[i] = uint8_t(g());
            }
        }
    }
    // T has to match elem: uint8_t for 1, float for 4. The cast itself checks nothing.
    template <class T>
    const T* p() const { return reinterpret_cast<const T*>(v.data()); }
    RoiSize roi() const { return {w, h}; }
    int64_t bytes() const { return int64_t(w) * h * ch * elem; }
#ifdef ZYL_HAVE_OPENCV
    // Makes a header over v without copying, so OpenCV reads the very same pixels as this library.
    cv::Mat mat() { return cv::Mat(h, w, CV_MAKETYPE(elem == 4 ? CV_32F : CV_8U, ch), v.data(), size_t(step)); }
#endif
};

// The timed loop shared by all benchmarks here. f does one complete pass, and bytes is the amount
// of source that pass is credited with. Set-up belongs before the call, outside the measured time.
template <class F>
void run(benchmark::State& st, int64_t bytes, F f)
{
    for (auto _ : st) {
        f();
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * bytes);
}

#ifdef ZYL_HAVE_OPENCV
// A global object whose constructor limits OpenCV to one thread before main starts.
struct SingleThread {
    SingleThread() { cv::setNumThreads(1); }
} singleThread;
#endif

// range(1): 0 Inf, 1 L1, 2 L2; range(2): channels; range(3): 1 for 32f.
void Norm(benchmark::State& st)
{
    const bool f = st.range(3) == 1;
    Img im(st.range(0) == 1, int(st.range(2)), f ? 4 : 1);
    // Room for up to four results; the calls here use at most three channels.
    double r[4];
    const int k = int(st.range(1));
    run(st, im.bytes(), [&] {
        if (!f) {
            const uint8_t* p = im.p<uint8_t>();
            if (im.ch == 1)
                k == 0 ? zyliNorm_Inf_8u_C1R(p, im.step, im.roi(), r) : k == 1 ? zyliNorm_L1_8u_C1R(p, im.step, im.roi(), r) : zyliNorm_L2_8u_C1R(p, im.step, im.roi(), r);
            else
                k == 0 ? zyliNorm_Inf_8u_C3R(p, im.step, im.roi(), r) : k == 1 ? zyliNorm_L1_8u_C3R(p, im.step, im.roi(), r) : zyliNorm_L2_8u_C3R(p, im.step, im.roi(), r);
        } else {
            const float* p = im.p<float>();
            // The float L1 and L2 functions take one more argument than the Inf ones, the trailing
            // 0, so the calls cannot share one pointer type.
            if (im.ch == 1)
                k == 0 ? zyliNorm_Inf_32f_C1R(p, im.step, im.roi(), r) : k == 1 ? zyliNorm_L1_32f_C1R(p, im.step, im.roi(), r, 0) : zyliNorm_L2_32f_C1R(p, im.step, im.roi(), r, 0);
            else
                k == 0 ? zyliNorm_Inf_32f_C3R(p, im.step, im.roi(), r) : k == 1 ? zyliNorm_L1_32f_C3R(p, im.step, im.roi(), r, 0) : zyliNorm_L2_32f_C3R(p, im.step, im.roi(), r, 0);
        }
        benchmark::DoNotOptimize(r[0]);
    });
}

#ifdef ZYL_HAVE_OPENCV
void CvNorm(benchmark::State& st)
{
    const bool f = st.range(3) == 1;
    Img im(st.range(0) == 1, int(st.range(2)), f ? 4 : 1);
    const int k = int(st.range(1));
    // Follows the numbering Norm uses for range(1), so equal arguments select the same norm on
    // both sides.
    const int type = k == 0 ? cv::NORM_INF : k == 1 ? cv::NORM_L1 : cv::NORM_L2;
    cv::Mat m = im.mat();
    // cv::norm returns a single value over all channels, also for C3 images.
    run(st, im.bytes(), [&] { benchmark::DoNotOptimize(cv::norm(m, type)); });
}
#endif

// range(1): 0 sum, 1 mean, 2 min/max with positions; range(2): 1 for 32f.
void Stat(benchmark::State& st)
{
    const bool f = st.range(2) == 1;
    // Just one channel, which minMaxLoc in CvStat requires as well when positions are wanted.
    Img im(st.range(0) == 1, 1, f ? 4 : 1);
    const int k = int(st.range(1));
    double r[4];
    run(st, im.bytes(), [&] {
        // Minimum and maximum are two separate calls, so one iteration reads the image twice while
        // its bytes are counted once. CvStat gets both from one minMaxLoc call.
        if (k == 2) {
            int32_t x0, y0, x1, y1;
            if (f) {
                float a, b;
                zyliMinIndx_32f_C1R(im.p<float>(), im.step, im.roi(), &a, &x0, &y0);
                zyliMaxIndx_32f_C1R(im.p<float>(), im.step, im.roi(), &b, &x1, &y1);
                benchmark::DoNotOptimize(a + b);
            } else {
                uint8_t a, b;
                zyliMinIndx_8u_C1R(im.p<uint8_t>(), im.step, im.roi(), &a, &x0, &y0);
                zyliMaxIndx_8u_C1R(im.p<uint8_t>(), im.step, im.roi(), &b, &x1, &y1);
                benchmark::DoNotOptimize(a + b);
            }
            // Leaves the lambda, not the benchmark; run goes on with its next iteration.
            return;
        }
        if (f)
            k == 0 ? zyliSum_32f_C1R(im.p<float>(), im.step, im.roi(), r, 0) : zyliMean_32f_C1R(im.p<float>(), im.step, im.roi(), r, 0);
        else
            k == 0 ? zyliSum_8u_C1R(im.p<uint8_t>(), im.step, im.roi(), r) : zyliMean_8u_C1R(im.p<uint8_t>(), im.step, im.roi(), r);
        benchmark::DoNotOptimize(r[0]);
    });
}

#ifdef ZYL_HAVE_OPENCV
void CvStat(benchmark::State& st)
{
    const bool f = st.range(2) == 1;
    Img im(st.range(0) == 1, 1, f ? 4 : 1);
    const int k = int(st.range(1));
    cv::Mat m = im.mat();
    run(st, im.bytes(), [&] {
        if (k == 2) {
            double a, b;
            cv::Point p, q;
            cv::minMaxLoc(m, &a, &b, &p, &q);
            benchmark::DoNotOptimize(a + b);
        } else {
            benchmark::DoNotOptimize(k == 0 ? cv::sum(m) : cv::mean(m));
        }
    });
}
#endif

// range(1): 1 for 32f (64 bins over [-1, 1)), else 8u (256 bins).
void Hist(benchmark::State& st)
{
    const bool f = st.range(1) == 1;
    Img im(st.range(0) == 1, 1, f ? 4 : 1);
    // The number of bin edges, one more than the number of bins: 257 edges bound 256 bins and 65
    // edges bound 64.
    const int32_t n = f ? 65 : 257;
    int32_t specSize, bufSize;
    zyliHistogramGetBufferSize(f ? DataType32f : DataType8u, im.roi(), &n, 1, 1, &specSize, &bufSize);
    // The extra byte keeps buf non-empty, and its data pointer usable, even if the reported size
    // is 0.
    std::vector<uint8_t> spec(static_cast<size_t>(specSize)), buf(static_cast<size_t>(bufSize) + 1);
    // With 64 bins over [-1, 1) each float bin is 2 / 64 = 0.03125 wide; with 256 bins over [0,
    // 256) each byte value has its own.
    const float lo = f ? -1.0f : 0.0f, hi = f ? 1.0f : 256.0f;
    zyliHistogramUniformInit(f ? DataType32f : DataType8u, &lo, &hi, &n, 1, reinterpret_cast<HistogramSpec*>(spec.data()));
    std::vector<int32_t> h(static_cast<size_t>(n));
    run(st, im.bytes(), [&] {
        if (f)
            zyliHistogram_32f_C1R(im.p<float>(), im.step, im.roi(), h.data(), reinterpret_cast<HistogramSpec*>(spec.data()), nullptr);
        else
            zyliHistogram_8u_C1R(im.p<uint8_t>(), im.step, im.roi(), h.data(), reinterpret_cast<HistogramSpec*>(spec.data()), buf.data());
        benchmark::DoNotOptimize(h[0]);
    });
}

#ifdef ZYL_HAVE_OPENCV
void CvHist(benchmark::State& st)
{
    const bool f = st.range(1) == 1;
    Img im(st.range(0) == 1, 1, f ? 4 : 1);
    cv::Mat m = im.mat(), hist;
    // OpenCV counts bins, not edges, hence 64 and 256 against the 65 and 257 in Hist.
    const int channels[1] = {0}, bins[1] = {f ? 64 : 256};
    // The upper bound is exclusive in calcHist, so 256 is needed to count the value 255.
    const float range[2] = {f ? -1.0f : 0.0f, f ? 1.0f : 256.0f};
    const float* ranges[1] = {range};
    // The empty matrix means no mask. The last two flags ask for uniform bins and no accumulation,
    // so the histogram starts from zero in each iteration.
    run(st, im.bytes(), [&] { cv::calcHist(&m, 1, channels, cv::Mat(), hist, 1, bins, ranges, true, false); });
}
#endif

// range(1): 0 moments of 8u, 1 dot product of 32f.
void Other(benchmark::State& st)
{
    const bool dot = st.range(1) == 1;
    Img im(st.range(0) == 1, 1, dot ? 4 : 1);
    std::vector<uint8_t> state(400);
    zyliMomentInit_64f(reinterpret_cast<MomentState*>(state.data()), 0);
    double r;
    run(st, im.bytes(), [&] {
        if (dot)
            zyliDotProd_32f64f_C1R(im.p<float>(), im.step, im.p<float>(), im.step, im.roi(), &r);
        else
            zyliMoments64f_8u_C1R(im.p<uint8_t>(), im.step, im.roi(), reinterpret_cast<MomentState*>(state.data()));
        benchmark::DoNotOptimize(state[20] + r);
    });
}

#ifdef ZYL_HAVE_OPENCV
void CvOther(benchmark::State& st)
{
    const bool dot = st.range(1) == 1;
    Img im(st.range(0) == 1, 1, dot ? 4 : 1);
    cv::Mat m = im.mat();
    run(st, im.bytes(), [&] {
        if (dot)
            benchmark::DoNotOptimize(m.dot(m));
        else
            benchmark::DoNotOptimize(cv::moments(m, false).m00);
    });
}
#endif

// Registers 24 combinations. The order inside Args fixes what range(0) to range(3) mean in Norm
// and CvNorm: size, norm, channels, type. Changing it here requires changing both functions.
void normArgs(benchmark::internal::Benchmark* b)
{
    for (int small : {0, 1})
        for (int f : {0, 1})
            for (int c : {1, 3})
                for (int k : {0, 1, 2})
                    b->Args({small, k, c, f});
}
// The order is size, operation, type, so the float flag is range(2) here but range(3) in the
// norms.
void statArgs(benchmark::internal::Benchmark* b)
{
    for (int small : {0, 1})
        for (int f : {0, 1})
            for (int k : {0, 1, 2})
                b->Args({small, k, f});
}
// The second value is the float flag for Hist and CvHist; Other and CvOther read it as the choice
// of the dot product, which runs on float data.
void twoArgs(benchmark::internal::Benchmark* b)
{
    for (int small : {0, 1})
        for (int f : {0, 1})
            b->Args({small, f});
}

// The arguments become part of the name: Norm/0/2/3/1 is the L2 norm of a 1920x1080 float image
// with three channels.
BENCHMARK(Norm)->Apply(normArgs);
BENCHMARK(Stat)->Apply(statArgs);
BENCHMARK(Hist)->Apply(twoArgs);
BENCHMARK(Other)->Apply(twoArgs);
#ifdef ZYL_HAVE_OPENCV
// Each OpenCV benchmark uses the same argument function as its counterpart, so the two names
// differ just in the Cv prefix and can be matched line by line.
BENCHMARK(CvNorm)->Apply(normArgs);
BENCHMARK(CvStat)->Apply(statArgs);
BENCHMARK(CvHist)->Apply(twoArgs);
BENCHMARK(CvOther)->Apply(twoArgs);
#endif

} // namespace
