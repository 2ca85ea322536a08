// Logic, thresholds, adaptive thresholds and range counts against OpenCV
// (single-threaded, when installed) on the same 8u images: bytes per second
// of source. Sizes 1920x1080 (beyond the caches) and 64x64 (in cache).
#include "zylimage.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

// Two sources and a destination, rows back to back; the first source is a
// smooth picture with noise (so thresholds and Otsu see a real histogram),
// the second random bytes.
struct Images {
    // The width is also the row step in bytes, since the images are one-channel 8u without
    // padding.
    int width, height;
    std::vector<uint8_t> a, b, d;
    // b and d take their size from a, which works because members are initialised in declaration
    // order and a is declared first.
    Images(int w, int h) : width(w), height(h), a(size_t(w) * h), b(a.size()), d(a.size())
    {
        std::mt19937 g(7);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // A diagonal ramp that wraps at 256, plus noise from -20 to 20. At x = 960, y =
                // 540 of 1920x1080 the ramp is 127 + 64 = 191, so the pixel lies in 171..211; the
                // bottom right corner wraps from 254 + 127 = 381 to 125. The draw is converted to
                // int before 20 is subtracted, so the noise can go negative.
                const int v = (x * 255 / w + y * 128 / h) % 256 + int(g() % 41) - 20;
                // The noise is added after the wrap, so v can range from -20 to 275 and is clamped
                // instead of wrapping again.
                a[size_t(y) * w + x] = uint8_t(v < 0 ? 0 : v > 255 ? 255 : v);
                // Shares the generator with the noise above, so changing the order or number of
                // draws changes both images.
                b[size_t(y) * w + x] = uint8_t(g());
            }
    }
    RoiSize roi() const { return {width, height}; }
#ifdef ZYL_HAVE_OPENCV
    // Wraps the vector without copying, so results land in the same memory; the vector must
    // outlive the returned header.
    cv::Mat mat(std::vector<uint8_t>& v) { return cv::Mat(height, width, CV_8UC1, v.data(), size_t(width)); }
#endif
};

// The argument order matters: the benchmark bodies read range(0) as the width and range(1) as the
// height.
void sizes(benchmark::internal::Benchmark* b)
{
    b->Args({1920, 1080});
    // At this size each of the three images takes only 4096 bytes.
    b->Args({64, 64});
}

// The callable is a template parameter, so the compiler can inline the lambda and adds no indirect
// call to the small 64x64 runs.
template <class F>
void run(benchmark::State& st, const Images& im, F f)
{
    for (auto _ : st) {
        f();
        benchmark::ClobberMemory();
    }
    // The iteration count is multiplied by the width and height in 64 bits. One byte per pixel
    // makes this the source size, counted once even for operations with two sources.
    st.SetBytesProcessed(st.iterations() * int64_t(im.width) * im.height);
}

// Defines and registers one benchmark. The body is variadic because the preprocessor splits
// arguments at commas inside braces, as in {11, 11}; __VA_ARGS__ joins them again. The body can
// use st, im, a, b, d, s and r, and the void casts silence warnings for those it leaves out.
// Images and any set-up written before run are not timed.
#define ZYL_BENCH(name, ...)                                                                                         \
    void name(benchmark::State& st)                                                                                   \
    {                                                                                                                 \
        Images im(int(st.range(0)), int(st.range(1)));                                                                \
        uint8_t *a = im.a.data(), *b = im.b.data(), *d = im.d.data();                                                 \
        const int32_t s = im.width;                                                                                   \
        const RoiSize r = im.roi();                                                                                   \
        (void)a, (void)b, (void)d, (void)s, (void)r;                                                                  \
        __VA_ARGS__                                                                                                   \
    }                                                                                                                 \
    BENCHMARK(name)->Apply(sizes);

// Shared with the OpenCV cases. THRESH_TOZERO keeps values above the level, so the LTVal call,
// which replaces values below its threshold, is given 129: 128 becomes 0 and 129 stays. The GT
// forms take the level unchanged.
constexpr uint8_t kLevel = 128;

ZYL_BENCH(And_8u, run(st, im, [&] { zyliAnd_8u_C1R(a, s, b, s, d, s, r); });)
ZYL_BENCH(Xor_8u, run(st, im, [&] { zyliXor_8u_C1R(a, s, b, s, d, s, r); });)
ZYL_BENCH(Not_8u, run(st, im, [&] { zyliNot_8u_C1R(a, s, d, s, r); });)
ZYL_BENCH(ThresholdTrunc_8u, run(st, im, [&] { zyliThreshold_GT_8u_C1R(a, s, d, s, r, kLevel); });)
ZYL_BENCH(ThresholdToZero_8u, run(st, im, [&] { zyliThreshold_LTVal_8u_C1R(a, s, d, s, r, kLevel + 1, 0); });)
ZYL_BENCH(ThresholdToZeroInv_8u, run(st, im, [&] { zyliThreshold_GTVal_8u_C1R(a, s, d, s, r, kLevel, 0); });)
// The Otsu level, then the image set to zero at and below it.
ZYL_BENCH(ThresholdOtsu_8u, run(st, im, [&] {
              // The level is local to the lambda and found again in every iteration, so the time
              // covers both the histogram analysis and the thresholding pass.
              uint8_t t = 0;
              zyliComputeThreshold_Otsu_8u_C1R(a, s, r, &t);
              zyliThreshold_LTVal_8u_C1R(a, s, d, s, r, uint8_t(t + 1), 0);
          });)
ZYL_BENCH(OtsuLevelOnly_8u, run(st, im, [&] {
              // Times the level search alone; set against the case above it shows how much the
              // thresholding pass adds.
              uint8_t t = 0;
              zyliComputeThreshold_Otsu_8u_C1R(a, s, r, &t);
              // The level is the only result, so it is marked as used.
              benchmark::DoNotOptimize(t);
          });)
ZYL_BENCH(AdaptiveBox11_8u, {
    int32_t n = 0;
    zyliThresholdAdaptiveBoxGetBufferSize(r, {11, 11}, DataType8u, 1, &n);
    std::vector<uint8_t> buf(static_cast<size_t>(n));
    run(st, im, [&] { zyliThresholdAdaptiveBox_8u_C1R(a, s, d, s, r, {11, 11}, 5.0f, 255, 0, BorderReplicate, 0, buf.data()); });
})
ZYL_BENCH(AdaptiveGauss11_8u, {
    int32_t n = 0, ns = 0;
    zyliThresholdAdaptiveGaussGetBufferSize(r, {11, 11}, DataType8u, 1, &ns, &n);
    std::vector<uint8_t> buf(static_cast<size_t>(n)), spec(static_cast<size_t>(ns));
    auto* sp = reinterpret_cast<ThresholdAdaptiveGaussSpec*>(spec.data());
    zyliThresholdAdaptiveGaussInit(r, {11, 11}, DataType8u, 1, 0.0f, sp);
    run(st, im, [&] { zyliThresholdAdaptiveGauss_8u_C1R(a, s, d, s, r, 5.0f, 255, 0, BorderReplicate, 0, sp, buf.data()); });
})
ZYL_BENCH(CountInRange_8u, run(st, im, [&] {
              // The bounds 60 and 190 are the same as in the cv::inRange case, which includes both
              // ends.
              int32_t n = 0;
              zyliCountInRange_8u_C1R(a, s, r, &n, 60, 190);
              benchmark::DoNotOptimize(n);
          });)

#ifdef ZYL_HAVE_OPENCV
struct SingleThread {
    // The constructor of the global object runs before main, so the limit is in place before any
    // benchmark starts.
    SingleThread() { cv::setNumThreads(1); }
} singleThread;

// The counterpart of ZYL_BENCH: here a, b and d are cv::Mat headers over the same generated
// images. d already has the source's size and type, so the OpenCV calls can write into it without
// allocating in the loop.
#define CV_BENCH(name, ...)                                                                                          \
    void name(benchmark::State& st)                                                                                   \
    {                                                                                                                 \
        Images im(int(st.range(0)), int(st.range(1)));                                                                \
        cv::Mat a = im.mat(im.a), b = im.mat(im.b), d = im.mat(im.d);                                                 \
        __VA_ARGS__                                                                                                   \
    }                                                                                                                 \
    BENCHMARK(name)->Apply(sizes);

// In the cases below, the maximum value 255 matters only to the THRESH_BINARY ones; truncation and
// to-zero ignore it. With THRESH_OTSU the level passed, 0, is ignored and computed from the image.
// The adaptive cases use block size 11 and offset 5, matching ours.
CV_BENCH(Cv_And_8u, run(st, im, [&] { cv::bitwise_and(a, b, d); });)
CV_BENCH(Cv_Xor_8u, run(st, im, [&] { cv::bitwise_xor(a, b, d); });)
CV_BENCH(Cv_Not_8u, run(st, im, [&] { cv::bitwise_not(a, d); });)
CV_BENCH(Cv_ThresholdTrunc_8u, run(st, im, [&] { cv::threshold(a, d, kLevel, 255, cv::THRESH_TRUNC); });)
CV_BENCH(Cv_ThresholdToZero_8u, run(st, im, [&] { cv::threshold(a, d, kLevel, 255, cv::THRESH_TOZERO); });)
CV_BENCH(Cv_ThresholdToZeroInv_8u, run(st, im, [&] { cv::threshold(a, d, kLevel, 255, cv::THRESH_TOZERO_INV); });)
CV_BENCH(Cv_ThresholdOtsu_8u, run(st, im, [&] { cv::threshold(a, d, 0, 255, cv::THRESH_TOZERO | cv::THRESH_OTSU); });)
CV_BENCH(Cv_AdaptiveBox11_8u,
         run(st, im, [&] { cv::adaptiveThreshold(a, d, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY, 11, 5); });)
CV_BENCH(Cv_AdaptiveGauss11_8u,
         run(st, im, [&] { cv::adaptiveThreshold(a, d, 255, cv::ADAPTIVE_THRESH_GAUSSIAN_C, cv::THRESH_BINARY, 11, 5); });)
CV_BENCH(Cv_CountInRange_8u, run(st, im, [&] {
             // OpenCV needs two passes here: inRange writes a mask of 0 and 255 into d, and
             // countNonZero then counts it.
             cv::inRange(a, 60, 190, d);
             benchmark::DoNotOptimize(cv::countNonZero(d));
         });)
#endif

} // namespace
