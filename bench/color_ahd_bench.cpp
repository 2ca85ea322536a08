// Adaptive demosaicing at 1920x1080 beside the peer's edge-aware
// demosaicing (single thread; a different method, so time only): 16-bit
// samples, and an 8-bit region that starts off the cell grid and stops
// short of the edges, so every side stripe and row end is taken.
#include "zylcolor.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

constexpr int kW = 1920, kH = 1080;

template <class T>
const std::vector<T>& mosaic()
{
    static const std::vector<T> v = [] {
        std::vector<T> m(size_t(kW) * kH);
        std::mt19937 g(11);
        for (auto& e : m)
            e = T(g());
        return m;
    }();
    return v;
}

void BM_AHD_16u(benchmark::State& st)
{
    const auto& src = mosaic<uint16_t>();
    std::vector<uint16_t> out(size_t(3) * kW * kH), work(size_t(30) * (kW + 6));
    for (auto _ : st)
        zyliDemosaicAHD_16u_C1C3R(src.data(), {0, 0, kW, kH}, {kW, kH}, 2 * kW, out.data(), 6 * kW, 0, work.data(), 2 * (kW + 6));
    st.SetItemsProcessed(int64_t(st.iterations()) * kW * kH);
}
BENCHMARK(BM_AHD_16u);

void BM_AHD_8u_Region(benchmark::State& st)
{
    const auto& src = mosaic<uint8_t>();
    const RoiRect roi{3, 2, kW - 7, kH - 5};
    std::vector<uint8_t> out(size_t(3) * kW * kH), work(size_t(30) * (kW + 6));
    for (auto _ : st)
        zyliDemosaicAHD_8u_C1C3R(src.data(), roi, {kW, kH}, kW, out.data(), 3 * kW, 1, work.data(), kW + 6);
    st.SetItemsProcessed(int64_t(st.iterations()) * roi.width * roi.height);
}
BENCHMARK(BM_AHD_8u_Region);

#ifdef ZYL_HAVE_OPENCV
void BM_cv_EA_16u(benchmark::State& st)
{
    cv::setNumThreads(1);
    cv::Mat m(kH, kW, CV_16UC1, const_cast<uint16_t*>(mosaic<uint16_t>().data())), d;
    for (auto _ : st)
        cv::demosaicing(m, d, cv::COLOR_BayerRG2BGR_EA);
    st.SetItemsProcessed(int64_t(st.iterations()) * kW * kH);
}
BENCHMARK(BM_cv_EA_16u);
#endif

} // namespace
