// The square-window bilateral filter against OpenCV's bilateralFilter
// (single-threaded, when installed) on the same 1920x1080 8u images, one and
// three channels, windows of side 5 and 9, the border replicated. The
// peer's window is the disc inside the square and the weights are the same
// Gaussians (range sigma 30, spatial sigma 3; three channels by the sum of
// absolute channel differences). Pixels per second of destination; each
// case runs ours ("zyl/...") and the peer ("cv/...").
#include "zylimage.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

constexpr int kWidth = 1920, kHeight = 1080;
constexpr double kSigmaRange = 30.0, kSigmaSpace = 3.0;

struct Images {
    int step;
    std::vector<uint8_t> a, d;
    explicit Images(int c) : step((kWidth * c + 63) / 64 * 64)
    {
        const size_t n = size_t(step) * kHeight + 64;
        a.resize(n);
        d.resize(n);
        // A smooth ramp with noise, so that the range weights vary.
        std::mt19937 g(11);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth * c; ++x)
                a[size_t(y) * step + x] = uint8_t((x / c + 2 * y) / 16 % 200 + g() % 40);
    }
};

void ours(int c, int side)
{
    const std::string name = "zyl/Bilateral_8u_C" + std::to_string(c) + "/" + std::to_string(side);
    benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& st) {
        Images im(c);
        const RoiSize roi{kWidth, kHeight};
        int32_t specSize = 0, bufSize = 0;
        if (zyliFilterBilateralGetBufferSize(100, roi, side, DataType8u, c, 2, &specSize, &bufSize) != StatusOk) {
            st.SkipWithError("size");
            return;
        }
        std::vector<uint8_t> spec(static_cast<size_t>(specSize)), buf(static_cast<size_t>(bufSize));
        if (zyliFilterBilateralInit(100, roi, side, DataType8u, c, 2, kSigmaRange * kSigmaRange,
                                    kSigmaSpace * kSigmaSpace, spec.data()) != StatusOk) {
            st.SkipWithError("init");
            return;
        }
        const uint8_t value[3] = {0, 0, 0};
        for (auto _ : st) {
            if (c == 1)
                zyliFilterBilateral_8u_C1R(im.a.data(), im.step, im.d.data(), im.step, roi, BorderReplicate, value,
                                           spec.data(), buf.data());
            else
                zyliFilterBilateral_8u_C3R(im.a.data(), im.step, im.d.data(), im.step, roi, BorderReplicate, value,
                                           spec.data(), buf.data());
            benchmark::ClobberMemory();
        }
        st.SetItemsProcessed(st.iterations() * int64_t(kWidth) * kHeight);
    });
}

#ifdef ZYL_HAVE_OPENCV
void peer(int c, int side)
{
    const std::string name = "cv/Bilateral_8u_C" + std::to_string(c) + "/" + std::to_string(side);
    benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& st) {
        Images im(c);
        cv::Mat a(kHeight, kWidth, CV_8UC(c), im.a.data(), size_t(im.step));
        cv::Mat d(kHeight, kWidth, CV_8UC(c), im.d.data(), size_t(im.step));
        for (auto _ : st) {
            cv::bilateralFilter(a, d, side, kSigmaRange, kSigmaSpace, cv::BORDER_REPLICATE);
            benchmark::ClobberMemory();
        }
        st.SetItemsProcessed(st.iterations() * int64_t(kWidth) * kHeight);
    });
}
#endif

const bool registered = [] {
    for (int c : {1, 3})
        for (int side : {5, 9})
            ours(c, side);
#ifdef ZYL_HAVE_OPENCV
    cv::setNumThreads(1);
    for (int c : {1, 3})
        for (int side : {5, 9})
            peer(c, side);
#endif
    return true;
}();

} // namespace
