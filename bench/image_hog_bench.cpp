// Oriented-gradient descriptors against OpenCV's descriptor computation
// (single-threaded, when its object-detection module is linked) on the same
// 1920x1080 8-bit image: 64x128 windows, 8-pixel cells, 16-pixel blocks at
// a stride of 8, 9 bins, windows every 8 pixels. Windows per second; "zyl/"
// and "cv/" run on the same data, so the ratio comes from one run. The LBP
// horizontal correlation runs on its own for its throughput.
#include "zylimage.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#ifdef ZYL_HAVE_OPENCV_OBJDETECT
#include <opencv2/core.hpp>
#include <opencv2/objdetect.hpp>
#endif

namespace {

constexpr int kW = 1920, kH = 1080, kWinW = 64, kWinH = 128, kStep = 8;

struct Data {
    std::vector<uint8_t> src, spec, buf;
    std::vector<RoiPoint> loc;
    std::vector<float> dst;
    Data() : src(size_t(kW) * kH)
    {
        std::mt19937 g(45);
        for (size_t i = 0; i < src.size(); ++i)
            src[i] = uint8_t((i % kW) / 3 + (i / kW) / 5 + g() % 32);
        const HogConfig cfg{0, 8, 16, 8, 9, 4.f, 0.2f, kWinW, kWinH};
        int32_t n = 0;
        zyliHOGGetSize(&cfg, &n);
        spec.resize(size_t(n));
        zyliHOGInit(&cfg, reinterpret_cast<HogSpec*>(spec.data()));
        zyliHOGGetBufferSize(reinterpret_cast<HogSpec*>(spec.data()), {kW, kH}, &n);
        buf.resize(size_t(n));
        for (int y = 0; y + kWinH <= kH; y += kStep)
            for (int x = 0; x + kWinW <= kW; x += kStep)
                loc.push_back({x, y});
        zyliHOGGetDescriptorSize(reinterpret_cast<HogSpec*>(spec.data()), &n);
        dst.resize(size_t(n) / 4 * loc.size());
    }
};

Data& data()
{
    static Data d;
    return d;
}

void BM_ZylHog8u(benchmark::State& st)
{
    Data& d = data();
    for (auto _ : st)
        zyliHOG_8u32f_C1R(d.src.data(), kW, {kW, kH}, d.loc.data(), int32_t(d.loc.size()), d.dst.data(),
                          reinterpret_cast<const HogSpec*>(d.spec.data()), 1, 0, d.buf.data());
    st.SetItemsProcessed(st.iterations() * int64_t(d.loc.size()));
}
BENCHMARK(BM_ZylHog8u)->Name("zyl/hog_8u/64x128")->Unit(benchmark::kMillisecond);

#ifdef ZYL_HAVE_OPENCV_OBJDETECT
void BM_CvHog8u(benchmark::State& st)
{
    Data& d = data();
    cv::setNumThreads(1);
    const cv::Mat img(kH, kW, CV_8UC1, d.src.data());
    cv::HOGDescriptor hog(cv::Size(kWinW, kWinH), cv::Size(16, 16), cv::Size(8, 8), cv::Size(8, 8), 9);
    std::vector<cv::Point> loc;
    for (const RoiPoint& p : d.loc)
        loc.emplace_back(p.x, p.y);
    std::vector<float> out;
    for (auto _ : st)
        hog.compute(img, out, cv::Size(), cv::Size(), loc);
    st.SetItemsProcessed(st.iterations() * int64_t(loc.size()));
}
BENCHMARK(BM_CvHog8u)->Name("cv/hog_8u/64x128")->Unit(benchmark::kMillisecond);
#endif

void BM_ZylLbpCorr8u(benchmark::State& st)
{
    Data& d = data();
    std::vector<uint8_t> out(size_t(kW) * kH);
    for (auto _ : st)
        zyliLBPImageHorizCorr_8u_C1R(d.src.data(), kW, d.src.data() + 1, kW, out.data(), kW, {kW - 8, kH}, 3, 0);
    st.SetItemsProcessed(st.iterations() * int64_t(kW) * kH);
}
BENCHMARK(BM_ZylLbpCorr8u)->Name("zyl/lbp_corr_8u")->Unit(benchmark::kMillisecond);

} // namespace
