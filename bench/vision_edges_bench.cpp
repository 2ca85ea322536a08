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

namespace {

constexpr int W = 1920, H = 1080;

const std::vector<uint8_t>& scene()
{
    static const std::vector<uint8_t> img = [] {
        std::vector<uint8_t> v(size_t(W) * H);
        std::mt19937 g(5);
        std::uniform_int_distribution<int> n(-4, 4);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                double p = 100 + 50 * std::sin(x * 0.011) * std::cos(y * 0.017);
                if ((x / 160 + y / 120) % 3 == 0)
                    p += 60;
                const double dx = x - 900, dy = y - 500;
                if (dx * dx + dy * dy < 250.0 * 250.0)
                    p = 220 - std::sqrt(dx * dx + dy * dy) * 0.3;
                if (std::abs(x - 2 * y + 300) < 3 || std::abs(x + y - 1700) < 2)
                    p = 20;
                v[size_t(y) * W + x] = uint8_t(std::clamp(int(p) + n(g), 0, 255));
            }
        return v;
    }();
    return img;
}

void OursCanny(benchmark::State& st)
{
    const int mask = st.range(0) == 3 ? 33 : 55;
    const float low = st.range(0) == 3 ? 50.0f : 400.0f;
    int32_t size = 0;
    zyliCannyBorderGetSize({W, H}, 2, mask, 2, &size);
    std::vector<uint8_t> buf(static_cast<size_t>(size)), dst(size_t(W) * H);
    for (auto _ : st) {
        StatusCode s = zyliCannyBorder_8u_C1R(scene().data(), W, dst.data(), W, {W, H}, 2, mask, 1, 0, low, 3 * low, 2,
                                              buf.data());
        benchmark::DoNotOptimize(s);
    }
    st.SetItemsProcessed(st.iterations() * int64_t(W) * H);
}
BENCHMARK(OursCanny)->Name("Ours/Canny_8u")->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);

#ifdef ZYL_HAVE_OPENCV
void PeerCanny(benchmark::State& st)
{
    cv::setNumThreads(1);
    const int ap = int(st.range(0));
    const double low = ap == 3 ? 50 : 400;
    const cv::Mat src(H, W, CV_8U, const_cast<uint8_t*>(scene().data()));
    cv::Mat dst;
    for (auto _ : st) {
        cv::Canny(src, dst, low, 3 * low, ap, false);
        benchmark::DoNotOptimize(dst.data);
    }
    st.SetItemsProcessed(st.iterations() * int64_t(W) * H);
}
BENCHMARK(PeerCanny)->Name("Peer/Canny_8u")->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);
#endif

} // namespace

BENCHMARK_MAIN();
