// Edges, corners and lines against OpenCV (single-threaded) when it is
// installed, on a 1920x1080 8-bit synthetic scene (shaded blobs, boxes,
// lines and a little noise): Canny with apertures 3 and 5 (replicated
// border, L1), FAST-9 with threshold 20 and suppression, the Harris
// response (block 3, aperture 3) and the Hough line transforms on the
// scene's Canny edge map. Each benchmark is Ours/... or Peer/... with the
// same arguments.
#include "zylvision.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif
#ifdef ZYL_HAVE_OPENCV_FEATURES2D
#include <opencv2/features2d.hpp>
#endif

namespace {

// Runs edge, corner and line detectors on one synthetic image, with OpenCV counterparts compiled
// in when available. scene supplies the image, and edges derives a Canny map from it for the Hough
// benchmarks, so both sides read identical pixels. The library benchmarks ask for buffer sizes,
// allocate, initialise a spec where one is needed, and then time the detector alone. The detectors
// that find corners, lines or segments also report how many they found, which shows whether the
// two sides did comparable work.
constexpr int W = 1920, H = 1080;

// Built once on first use and then shared by reference, so all callers see the same pixels.
const std::vector<uint8_t>& scene()
{
    static const std::vector<uint8_t> img = [] {
        std::vector<uint8_t> v(size_t(W) * H);
        // A fixed seed and row-by-row drawing make the noise, from -4 to 4, repeat for a given
        // standard library.
        std::mt19937 g(5);
        std::uniform_int_distribution<int> n(-4, 4);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                double p = 100 + 50 * std::sin(x * 0.011) * std::cos(y * 0.017);
                // Brightens a third of the 160 by 120 pixel cells, those whose column and row
                // numbers add up to a multiple of 3, such as (0, 0) and (1, 2).
                if ((x / 160 + y / 120) % 3 == 0)
                    p += 60;
                const double dx = x - 900, dy = y - 500;
                // Replaces the background inside a disc of radius 250, fading from 220 at the
                // centre to about 145 at the rim.
                if (dx * dx + dy * dy < 250.0 * 250.0)
                    p = 220 - std::sqrt(dx * dx + dy * dy) * 0.3;
                // Drawn last, so the dark lines cross the disc as well. At y = 200 the first
                // covers x = 98 to 102.
                if (std::abs(x - 2 * y + 300) < 3 || std::abs(x + y - 1700) < 2)
                    p = 20;
                // Clamping precedes the narrowing cast, which would otherwise wrap. The present
                // shapes with noise stay within 16 to 224.
                v[size_t(y) * W + x] = uint8_t(std::clamp(int(p) + n(g), 0, 255));
            }
        return v;
    }();
    return img;
}

void OursCanny(benchmark::State& st)
{
    const int mask = st.range(0) == 3 ? 33 : 55;
    // The larger aperture sums more heavily weighted pixels and gives larger gradients, so its
    // threshold is higher. PeerCanny uses the same pair.
    const float low = st.range(0) == 3 ? 50.0f : 400.0f;
    int32_t size = 0;
    zyliCannyBorderGetSize({W, H}, 2, mask, 2, &size);
    std::vector<uint8_t> buf(static_cast<size_t>(size)), dst(size_t(W) * H);
    for (auto _ : st) {
        // The high threshold is three times the low one: 150 for aperture 3 and 1200 for aperture
        // 5.
        StatusCode s = zyliCannyBorder_8u_C1R(scene().data(), W, dst.data(), W, {W, H}, 2, mask, 1, 0, low, 3 * low, 2,
                                              buf.data());
        benchmark::DoNotOptimize(s);
    }
    st.SetItemsProcessed(st.iterations() * int64_t(W) * H);
}
BENCHMARK(OursCanny)->Name("Ours/Canny_8u")->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);

// An edge map of the scene, for the Hough transforms.
const std::vector<uint8_t>& edges()
{
    static const std::vector<uint8_t> e = [] {
        int32_t size = 0;
        zyliCannyBorderGetSize({W, H}, 2, 33, 2, &size);
        std::vector<uint8_t> buf(static_cast<size_t>(size)), dst(size_t(W) * H);
        // Uses the same mask and thresholds as OursCanny with argument 3. The peer Hough
        // benchmarks read this map too, so differences between Canny implementations do not affect
        // them.
        zyliCannyBorder_8u_C1R(scene().data(), W, dst.data(), W, {W, H}, 2, 33, 1, 0, 50, 150, 2, buf.data());
        return dst;
    }();
    return e;
}

void OursFast(benchmark::State& st)
{
    int32_t specSize = 0, bufSize = 0, num = 0;
    zyliFastNGetSize({W, H}, 3, 9, 0, 0x26, 1, 1, &specSize);
    std::vector<uint8_t> spec(static_cast<size_t>(specSize)), corner(size_t(W) * H), score(size_t(W) * H);
    auto* sp = reinterpret_cast<FastNSpec*>(spec.data());
    // The order matters: the spec is sized and allocated, then initialised here, and only then can
    // it be passed to the buffer size query. The detector settings repeat those given to the size
    // query.
    zyliFastNInit({W, H}, 3, 9, 0, 0x26, 20, 1, 1, sp);
    zyliFastNGetBufferSize(sp, {W, H}, &bufSize);
    std::vector<uint8_t> buf(static_cast<size_t>(bufSize));
    for (auto _ : st) {
        StatusCode s = zyliFastN_8u_C1R(scene().data(), W, corner.data(), W, score.data(), W, &num, {0, 0}, {W, H}, sp,
                                        buf.data());
        benchmark::DoNotOptimize(s);
    }
    // The count left by the last iteration; since the input never changes, one call is
    // representative.
    st.counters["corners"] = num;
}
BENCHMARK(OursFast)->Name("Ours/FAST9_nms")->Unit(benchmark::kMillisecond);

void OursHarris(benchmark::State& st)
{
    int32_t size = 0;
    zyliHarrisCornerGetBufferSize({W, H}, 33, 3, 1, 1, &size);
    std::vector<uint8_t> buf(static_cast<size_t>(size));
    std::vector<float> dst(size_t(W) * H);
    for (auto _ : st) {
        // The destination step is in bytes, hence 4 * W for a row of floats.
        StatusCode s = zyliHarrisCorner_8u32f_C1R(scene().data(), W, dst.data(), 4 * W, {W, H}, 2, 33, 3, 0.04f, 1.0f,
                                                  3, 0, buf.data());
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(OursHarris)->Name("Ours/Harris_8u32f")->Unit(benchmark::kMillisecond);

void OursHough(benchmark::State& st)
{
    // Steps of one pixel in distance and one degree in angle (pi / 180 = 0.017453292), matching
    // the peer's arguments.
    const PolarPoint32f d{1, 0.017453292f};
    int32_t size = 0, n = 0;
    zyliHoughLineGetSize_8u_C1R({W, H}, d, 64, &size);
    std::vector<uint8_t> buf(static_cast<size_t>(size));
    // Room for 64 lines, the same limit given to the size query and the call. The peer's vector
    // grows as needed, so the two line counts need not agree.
    std::vector<PolarPoint32f> lines(64);
    for (auto _ : st) {
        StatusCode s = zyliHoughLine_8u32f_C1R(edges().data(), W, {W, H}, d, 150, lines.data(), 64, &n, buf.data());
        benchmark::DoNotOptimize(s);
    }
    st.counters["lines"] = n;
}
BENCHMARK(OursHough)->Name("Ours/HoughLines")->Unit(benchmark::kMillisecond);

void OursHoughP(benchmark::State& st)
{
    const PolarPoint32f d{1, 0.017453292f};
    int32_t specSize = 0, bufSize = 0, n = 0;
    zyliHoughProbLineGetSize_8u_C1R({W, H}, d, &specSize, &bufSize);
    std::vector<uint8_t> spec(static_cast<size_t>(specSize)), buf(static_cast<size_t>(bufSize));
    zyliHoughProbLineInit_8u32f_C1R({W, H}, d, 0, spec.data());
    std::vector<LineSegment32s> segs(4096);
    for (auto _ : st) {
        // The values 80, 50 and 5 are the ones PeerHoughP passes as vote threshold, minimum length
        // and largest gap.
        StatusCode s = zyliHoughProbLine_8u32f_C1R(edges().data(), W, {W, H}, 80, 50, 5, segs.data(), 4096, &n,
                                                   buf.data(), reinterpret_cast<const HoughProbLineSpec*>(spec.data()));
        benchmark::DoNotOptimize(s);
    }
    st.counters["segments"] = n;
}
BENCHMARK(OursHoughP)->Name("Ours/HoughLinesP")->Unit(benchmark::kMillisecond);

#ifdef ZYL_HAVE_OPENCV
void PeerCanny(benchmark::State& st)
{
    // Limits OpenCV to one thread, so the comparison is between single cores.
    cv::setNumThreads(1);
    const int ap = int(st.range(0));
    const double low = ap == 3 ? 50 : 400;
    // The Mat wraps the existing pixels without copying them. Its constructor takes a non-const
    // pointer, hence the cast; the image is only read.
    const cv::Mat src(H, W, CV_8U, const_cast<uint8_t*>(scene().data()));
    // Allocated by the first Canny call and reused afterwards, because size and type stay the
    // same.
    cv::Mat dst;
    for (auto _ : st) {
        // The final false selects the L1 gradient norm.
        cv::Canny(src, dst, low, 3 * low, ap, false);
        benchmark::DoNotOptimize(dst.data);
    }
    st.SetItemsProcessed(st.iterations() * int64_t(W) * H);
}
BENCHMARK(PeerCanny)->Name("Peer/Canny_8u")->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);

#ifdef ZYL_HAVE_OPENCV_FEATURES2D
void PeerFast(benchmark::State& st)
{
    cv::setNumThreads(1);
    const cv::Mat src(H, W, CV_8U, const_cast<uint8_t*>(scene().data()));
    std::vector<cv::KeyPoint> kp;
    for (auto _ : st) {
        // Threshold 20 with non-maximum suppression switched on, on the 16-pixel circle with 9
        // contiguous pixels.
        cv::FAST(src, kp, 20, true, cv::FastFeatureDetector::TYPE_9_16);
        benchmark::DoNotOptimize(kp.data());
    }
    st.counters["corners"] = double(kp.size());
}
BENCHMARK(PeerFast)->Name("Peer/FAST9_nms")->Unit(benchmark::kMillisecond);
#endif

void PeerHarris(benchmark::State& st)
{
    cv::setNumThreads(1);
    const cv::Mat src(H, W, CV_8U, const_cast<uint8_t*>(scene().data()));
    cv::Mat dst;
    for (auto _ : st) {
        cv::cornerHarris(src, dst, 3, 3, 0.04, cv::BORDER_REFLECT_101);
        benchmark::DoNotOptimize(dst.data);
    }
}
BENCHMARK(PeerHarris)->Name("Peer/Harris_8u32f")->Unit(benchmark::kMillisecond);

void PeerHough(benchmark::State& st)
{
    cv::setNumThreads(1);
    const cv::Mat src(H, W, CV_8U, const_cast<uint8_t*>(edges().data()));
    std::vector<cv::Vec2f> lines;
    for (auto _ : st) {
        // An accumulator threshold of 150 votes, as in OursHough.
        cv::HoughLines(src, lines, 1, CV_PI / 180, 150);
        benchmark::DoNotOptimize(lines.data());
    }
    st.counters["lines"] = double(lines.size());
}
BENCHMARK(PeerHough)->Name("Peer/HoughLines")->Unit(benchmark::kMillisecond);

void PeerHoughP(benchmark::State& st)
{
    cv::setNumThreads(1);
    const cv::Mat src(H, W, CV_8U, const_cast<uint8_t*>(edges().data()));
    std::vector<cv::Vec4i> segs;
    for (auto _ : st) {
        cv::HoughLinesP(src, segs, 1, CV_PI / 180, 80, 50, 5);
        benchmark::DoNotOptimize(segs.data());
    }
    st.counters["segments"] = double(segs.size());
}
BENCHMARK(PeerHoughP)->Name("Peer/HoughLinesP")->Unit(benchmark::kMillisecond);
#endif

} // namespace

// Defines main, which runs the registered benchmarks. A filter such as --benchmark_filter=Canny_8u
// selects both sides of one comparison.
BENCHMARK_MAIN();
