// Vision statistics, accumulation, absolute difference and the background
// model against OpenCV (single-threaded) when it is installed, at 1920x1080:
// masked norms, mean and deviation, extremes with locations (8u and 32f),
// accumulation (8u and 32f sources) and absolute difference (the
// background model and motion history are in vision_video_bench.cpp).
// Each benchmark is Ours/... or Peer/... with the same arguments; bytes per
// second of source.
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

// Times masked norms, masked statistics, accumulation and absolute difference on single-channel
// full-HD images, each library call filling one iteration of the timed loop. A benchmark builds
// its images and mask first, then hands a lambda to run(), which repeats it and turns the source
// size into a byte rate. The benchmark arguments choose the operation, the element type and, for
// accumulation, whether the mask applies. The Peer versions take the same arguments and build
// their inputs with the same seeds, wrapping the same kind of buffer in cv::Mat headers, so both
// sides see equal pixels.
constexpr int W = 1920, H = 1080;

// An image of W x H pixels of `ch` elements of T, random contents.
template <class T>
struct Img {
    // step is the row pitch in bytes, rounded up to a multiple of 64. At this width nothing is
    // added: 1920 bytes for 8u C1 and 7680 for 32f C1 are already multiples of 64.
    int ch, step;
    std::vector<T> v;
    explicit Img(int c = 1, uint32_t seed = 7) : ch(c), step(int((W * c * sizeof(T) + 63) / 64 * 64))
    {
        // The vector counts elements while step counts bytes, hence the division: 7680 / 4 * 1080
        // gives 2073600 floats.
        v.resize(size_t(step) / sizeof(T) * H);
        std::mt19937 g(seed);
        // Floats are tenths from 0.0 to 199.9, so no NaN, infinity or negative value enters the
        // inputs; other types keep the low bits of the generator's output.
        for (auto& x : v)
            x = std::is_same_v<T, float> ? T(float(g() % 2000) / 10.0f) : T(g());
    }
    T* p() { return v.data(); }
    // Counts pixels without row padding. The 64-bit type matters once this is multiplied by the
    // iteration count: at 8294400 bytes per 32f image, 259 iterations already exceed a signed
    // 32-bit integer.
    int64_t bytes() const { return int64_t(W) * H * ch * int64_t(sizeof(T)); }
#ifdef ZYL_HAVE_OPENCV
    // The returned header points into v and copies no pixels, so the Img must outlive it and v
    // must not be resized meanwhile.
    cv::Mat mat()
    {
        // Every T other than float is described as 8-bit unsigned, so only uint8_t and float
        // images can be wrapped correctly.
        const int depth = std::is_same_v<T, float> ? CV_32F : CV_8U;
        return cv::Mat(H, W, CV_MAKETYPE(depth, ch), v.data(), size_t(step));
    }
#endif
};

// The low bit of each random byte decides, so about half the pixels are selected in an irregular
// pattern instead of in long runs.
Img<uint8_t> makeMask()
{
    Img<uint8_t> m(1, 3);
    for (auto& x : m.v)
        x = x & 1 ? 255 : 0;
    return m;
}

// Width and height are in pixels, whereas the steps passed next to it are in bytes.
const RoiSize kRoi{W, H};

// The clobber makes the compiler assume memory is read after each call, so results stored through
// pointers cannot be dropped. bytes is one source image per iteration; masks, second sources and
// accumulators are not counted.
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
// The global object's constructor limits OpenCV to one thread during static initialisation, before
// main starts any benchmark.
struct SingleThread {
    SingleThread() { cv::setNumThreads(1); }
} singleThread;
#endif

// range(0): 0 Inf, 1 L1, 2 L2; range(1): 1 for 32f.
void OursNormMasked(benchmark::State& st)
{
    auto m = makeMask();
    double r;
    // k is fixed for the whole run, so the choice inside the lambda costs two comparisons per
    // image of about two million pixels.
    const int k = int(st.range(0));
    if (st.range(1) == 0) {
        Img<uint8_t> a;
        run(st, a.bytes(), [&] {
            k == 0 ? zyliNorm_Inf_8u_C1MR(a.p(), a.step, m.p(), m.step, kRoi, &r)
            : k == 1 ? zyliNorm_L1_8u_C1MR(a.p(), a.step, m.p(), m.step, kRoi, &r)
                     : zyliNorm_L2_8u_C1MR(a.p(), a.step, m.p(), m.step, kRoi, &r);
        });
    } else {
        Img<float> a;
        run(st, a.bytes(), [&] {
            k == 0 ? zyliNorm_Inf_32f_C1MR(a.p(), a.step, m.p(), m.step, kRoi, &r)
            : k == 1 ? zyliNorm_L1_32f_C1MR(a.p(), a.step, m.p(), m.step, kRoi, &r)
                     : zyliNorm_L2_32f_C1MR(a.p(), a.step, m.p(), m.step, kRoi, &r);
        });
    }
    benchmark::DoNotOptimize(r);
}
BENCHMARK(OursNormMasked)->ArgsProduct({{0, 1, 2}, {0, 1}});

// range(0): 0 mean and deviation, 1 extremes with locations; range(1): 1 for 32f.
void OursStatsMasked(benchmark::State& st)
{
    auto m = makeMask();
    double mean, dev;
    float mn, mx;
    PixelPoint pn, px;
    // Both operations share one benchmark, and the results go to locals whose addresses are passed
    // to the library, which run()'s clobber keeps alive.
    const bool ext = st.range(0) == 1;
    if (st.range(1) == 0) {
        Img<uint8_t> a;
        run(st, a.bytes(), [&] {
            ext ? zyliMinMaxIndx_8u_C1MR(a.p(), a.step, m.p(), m.step, kRoi, &mn, &mx, &pn, &px)
                : zyliMean_StdDev_8u_C1MR(a.p(), a.step, m.p(), m.step, kRoi, &mean, &dev);
        });
    } else {
        Img<float> a;
        run(st, a.bytes(), [&] {
            ext ? zyliMinMaxIndx_32f_C1MR(a.p(), a.step, m.p(), m.step, kRoi, &mn, &mx, &pn, &px)
                : zyliMean_StdDev_32f_C1MR(a.p(), a.step, m.p(), m.step, kRoi, &mean, &dev);
        });
    }
}
BENCHMARK(OursStatsMasked)->ArgsProduct({{0, 1}, {0, 1}});

// range(0): 0 Add, 1 AddSquare, 2 AddProduct, 3 AddWeighted; range(1): 1
// for 32f sources; range(2): 1 masked.
void OursAccumulate(benchmark::State& st)
{
    auto m = makeMask();
    // The accumulator is made once, outside the timed loop, so each iteration continues from the
    // values the one before left in it.
    Img<float> acc(1, 9);
    const int k = int(st.range(0));
    const bool masked = st.range(2) == 1;
    const int s = acc.step;
    if (st.range(1) == 0) {
        // b has its own seed because equal seeds give equal images, which would turn the product
        // into a square.
        Img<uint8_t> a, b(1, 5);
        run(st, a.bytes(), [&] {
            if (masked)
                k == 0   ? zyliAdd_8u32f_C1IMR(a.p(), a.step, m.p(), m.step, acc.p(), s, kRoi)
                : k == 1 ? zyliAddSquare_8u32f_C1IMR(a.p(), a.step, m.p(), m.step, acc.p(), s, kRoi)
                : k == 2 ? zyliAddProduct_8u32f_C1IMR(a.p(), a.step, b.p(), b.step, m.p(), m.step, acc.p(), s, kRoi)
                         : zyliAddWeighted_8u32f_C1IMR(a.p(), a.step, m.p(), m.step, acc.p(), s, kRoi, 0.01f);
            else
                k == 0   ? zyliAdd_8u32f_C1IR(a.p(), a.step, acc.p(), s, kRoi)
                : k == 1 ? zyliAddSquare_8u32f_C1IR(a.p(), a.step, acc.p(), s, kRoi)
                : k == 2 ? zyliAddProduct_8u32f_C1IR(a.p(), a.step, b.p(), b.step, acc.p(), s, kRoi)
                         : zyliAddWeighted_8u32f_C1IR(a.p(), a.step, acc.p(), s, kRoi, 0.01f);
        });
    } else {
        // The argument product has 16 combinations, and this one has no function to call.
        // Returning before run() leaves the timed loop unentered, and the run is reported as an
        // error with this text.
        if (k == 0 && !masked) {
            st.SkipWithError("no unmasked 32f Add in this library");
            return;
        }
        Img<float> a, b(1, 5);
        run(st, a.bytes(), [&] {
            if (masked)
                k == 0   ? zyliAdd_32f_C1IMR(a.p(), a.step, m.p(), m.step, acc.p(), s, kRoi)
                : k == 1 ? zyliAddSquare_32f_C1IMR(a.p(), a.step, m.p(), m.step, acc.p(), s, kRoi)
                : k == 2 ? zyliAddProduct_32f_C1IMR(a.p(), a.step, b.p(), b.step, m.p(), m.step, acc.p(), s, kRoi)
                         : zyliAddWeighted_32f_C1IMR(a.p(), a.step, m.p(), m.step, acc.p(), s, kRoi, 0.01f);
            else
                k == 1   ? zyliAddSquare_32f_C1IR(a.p(), a.step, acc.p(), s, kRoi)
                : k == 2 ? zyliAddProduct_32f_C1IR(a.p(), a.step, b.p(), b.step, acc.p(), s, kRoi)
                         : zyliAddWeighted_32f_C1IR(a.p(), a.step, acc.p(), s, kRoi, 0.01f);
        });
    }
}
BENCHMARK(OursAccumulate)->ArgsProduct({{0, 1, 2, 3}, {0, 1}, {0, 1}});

// range(0): 1 for 32f.
void OursAbsDiff(benchmark::State& st)
{
    if (st.range(0) == 0) {
        // With the default seed d starts out equal to a, which has no effect on the result since
        // it is the destination; b must differ, or every difference would be zero.
        Img<uint8_t> a, b(1, 5), d;
        run(st, a.bytes(), [&] { zyliAbsDiff_8u_C1R(a.p(), a.step, b.p(), b.step, d.p(), d.step, kRoi); });
    } else {
        Img<float> a, b(1, 5), d;
        run(st, a.bytes(), [&] { zyliAbsDiff_32f_C1R(a.p(), a.step, b.p(), b.step, d.p(), d.step, kRoi); });
    }
}
BENCHMARK(OursAbsDiff)->Arg(0)->Arg(1);

#ifdef ZYL_HAVE_OPENCV
void PeerNormMasked(benchmark::State& st)
{
    auto m = makeMask();
    // Indexed by range(0), so the order has to stay Inf, L1, L2 as in OursNormMasked.
    const int kinds[3] = {cv::NORM_INF, cv::NORM_L1, cv::NORM_L2};
    const int k = kinds[st.range(0)];
    double r = 0;
    cv::Mat cm = m.mat();
    if (st.range(1) == 0) {
        Img<uint8_t> a;
        cv::Mat ca = a.mat();
        run(st, a.bytes(), [&] { r = cv::norm(ca, k, cm); });
    } else {
        Img<float> a;
        cv::Mat ca = a.mat();
        run(st, a.bytes(), [&] { r = cv::norm(ca, k, cm); });
    }
    benchmark::DoNotOptimize(r);
}
BENCHMARK(PeerNormMasked)->ArgsProduct({{0, 1, 2}, {0, 1}});

void PeerStatsMasked(benchmark::State& st)
{
    auto m = makeMask();
    cv::Mat cm = m.mat();
    cv::Scalar mean, dev;
    double mn, mx;
    cv::Point pn, px;
    const bool ext = st.range(0) == 1;
    // One lambda serves both element types, since a cv::Mat carries its depth at run time; Ours
    // needs a separate function for each type.
    auto body = [&](cv::Mat& ca) {
        if (ext)
            cv::minMaxLoc(ca, &mn, &mx, &pn, &px, cm);
        else
            cv::meanStdDev(ca, mean, dev, cm);
    };
    if (st.range(1) == 0) {
        Img<uint8_t> a;
        cv::Mat ca = a.mat();
        run(st, a.bytes(), [&] { body(ca); });
    } else {
        Img<float> a;
        cv::Mat ca = a.mat();
        run(st, a.bytes(), [&] { body(ca); });
    }
}
BENCHMARK(PeerStatsMasked)->ArgsProduct({{0, 1}, {0, 1}});

void PeerAccumulate(benchmark::State& st)
{
    auto m = makeMask();
    Img<float> acc(1, 9);
    cv::Mat cacc = acc.mat(), cm = m.mat();
    // OpenCV takes an empty Mat as "no mask", so one call form covers the masked and unmasked
    // runs.
    cv::Mat none;
    const int k = int(st.range(0));
    // Both operands are lvalues of the same type, so the reference binds to cm or none directly
    // and no temporary header is made.
    const cv::Mat& mk = st.range(2) == 1 ? cm : none;
    // b is used by the product alone. Unlike in OursAccumulate, unmasked 32f Add does run here, so
    // that result has no counterpart.
    auto body = [&](cv::Mat& a, cv::Mat& b) {
        k == 0   ? cv::accumulate(a, cacc, mk)
        : k == 1 ? cv::accumulateSquare(a, cacc, mk)
        : k == 2 ? cv::accumulateProduct(a, b, cacc, mk)
                 : cv::accumulateWeighted(a, cacc, 0.01, mk);
    };
    if (st.range(1) == 0) {
        Img<uint8_t> a, b(1, 5);
        cv::Mat ca = a.mat(), cb = b.mat();
        run(st, a.bytes(), [&] { body(ca, cb); });
    } else {
        Img<float> a, b(1, 5);
        cv::Mat ca = a.mat(), cb = b.mat();
        run(st, a.bytes(), [&] { body(ca, cb); });
    }
}
BENCHMARK(PeerAccumulate)->ArgsProduct({{0, 1, 2, 3}, {0, 1}, {0, 1}});

void PeerAbsDiff(benchmark::State& st)
{
    if (st.range(0) == 0) {
        Img<uint8_t> a, b(1, 5), d;
        // cd already has the size and type absdiff needs, so the output goes into d's buffer and
        // no allocation is timed.
        cv::Mat ca = a.mat(), cb = b.mat(), cd = d.mat();
        run(st, a.bytes(), [&] { cv::absdiff(ca, cb, cd); });
    } else {
        Img<float> a, b(1, 5), d;
        cv::Mat ca = a.mat(), cb = b.mat(), cd = d.mat();
        run(st, a.bytes(), [&] { cv::absdiff(ca, cb, cd); });
    }
}
BENCHMARK(PeerAbsDiff)->Arg(0)->Arg(1);

#endif

}  // namespace
