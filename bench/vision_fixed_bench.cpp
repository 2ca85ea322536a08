// Laplacian and cross-Sobel with border against OpenCV (single-threaded)
// when it is installed: an 8-bit and a float 1920x1080 image, 3x3 and 5x5
// masks, replicated edges. Each benchmark is Ours/... or Peer/... on the same
// image.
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

// Times the Laplacian and cross-Sobel filters at both depths and mask sizes on one shared random
// image. Ours takes its filter, depth and mask as template arguments, asks the library for the
// scratch size, then repeats the filter call in the timed loop. Peer makes the matching OpenCV
// call on the same pixels. Both report pixels processed, which makes the rates comparable.
constexpr int kW = 1920, kH = 1080;

struct Images {
    std::vector<uint8_t> u8;
    std::vector<float> f32;
    Images() : u8(size_t(kW) * kH), f32(size_t(kW) * kH)
    {
        // Seeded with a constant so that runs are repeatable; f32 is an exact copy of u8 because
        // every 8-bit value fits a float.
        std::mt19937 g(5);
        for (size_t i = 0; i < u8.size(); ++i) {
            u8[i] = uint8_t(g());
            f32[i] = float(u8[i]);
        }
    }
};

const Images& images()
{
    // Built on the first call and kept until the program ends, so the raw pointers and Mat headers
    // taken from it stay valid.
    static const Images im;
    return im;
}

enum Filter { Laplacian, SobelCross };

template <Filter F, bool EightBit, int Mask>
void Ours(benchmark::State& st)
{
    const RoiSize roi{kW, kH};
    int32_t n = 0;
    // Scratch is requested for the same filter, depth, roi and mask as the call in the loop;
    // change one and the other has to follow.
    if constexpr (F == Laplacian)
        EightBit ? zyliFilterLaplacianGetBufferSize_8u16s_C1R(roi, Mask, &n)
                 : zyliFilterLaplacianGetBufferSize_32f_C1R(roi, Mask, &n);
    else
        EightBit ? zyliFilterSobelCrossGetBufferSize_8u16s_C1R(roi, Mask, &n)
                 : zyliFilterSobelCrossGetBufferSize_32f_C1R(roi, Mask, &n);
    std::vector<uint8_t> buf(static_cast<size_t>(n));
    // Each instantiation writes one of the two destinations: d16 with a row step of 1920 * 2 =
    // 3840 bytes, or d32 with 1920 * 4 = 7680.
    std::vector<int16_t> d16(size_t(kW) * kH);
    std::vector<float> d32(size_t(kW) * kH);
    // Fetching the pointers here also makes sure the image is built before timing starts.
    const uint8_t* s8 = images().u8.data();
    const float* s32 = images().f32.data();
    for (auto _ : st) {
        if constexpr (F == Laplacian && EightBit)
            zyliFilterLaplacianBorder_8u16s_C1R(s8, kW, d16.data(), kW * 2, roi, Mask, 1, 0, buf.data());
        else if constexpr (F == Laplacian)
            zyliFilterLaplacianBorder_32f_C1R(s32, kW * 4, d32.data(), kW * 4, roi, Mask, 1, 0.0f, buf.data());
        else if constexpr (EightBit)
            zyliFilterSobelCrossBorder_8u16s_C1R(s8, kW, d16.data(), kW * 2, roi, Mask, 1, 0, buf.data());
        else
            zyliFilterSobelCrossBorder_32f_C1R(s32, kW * 4, d32.data(), kW * 4, roi, Mask, 1, 0.0f, buf.data());
        benchmark::DoNotOptimize(d16.data());
        benchmark::DoNotOptimize(d32.data());
    }
    st.SetItemsProcessed(int64_t(st.iterations()) * kW * kH);
}

// Ours names a mask by both sides, 33 or 55, while Peer passes one side, 3 or 5, to OpenCV; the
// benchmark names pair them up.
BENCHMARK(Ours<Laplacian, true, 33>)->Name("Ours/Laplacian_8u16s_3x3");
BENCHMARK(Ours<Laplacian, true, 55>)->Name("Ours/Laplacian_8u16s_5x5");
BENCHMARK(Ours<Laplacian, false, 33>)->Name("Ours/Laplacian_32f_3x3");
BENCHMARK(Ours<Laplacian, false, 55>)->Name("Ours/Laplacian_32f_5x5");
BENCHMARK(Ours<SobelCross, true, 33>)->Name("Ours/SobelCross_8u16s_3x3");
BENCHMARK(Ours<SobelCross, true, 55>)->Name("Ours/SobelCross_8u16s_5x5");
BENCHMARK(Ours<SobelCross, false, 33>)->Name("Ours/SobelCross_32f_3x3");
BENCHMARK(Ours<SobelCross, false, 55>)->Name("Ours/SobelCross_32f_5x5");

#ifdef ZYL_HAVE_OPENCV
template <Filter F, bool EightBit, int K>
void Peer(benchmark::State& st)
{
    cv::setNumThreads(1);
    const cv::Mat s = EightBit ? cv::Mat(kH, kW, CV_8U, const_cast<uint8_t*>(images().u8.data()))
                               : cv::Mat(kH, kW, CV_32F, const_cast<float*>(images().f32.data()));
    // Second derivatives of 8-bit pixels can be negative or exceed 255, so the 8-bit case writes
    // signed 16-bit results.
    const int depth = EightBit ? CV_16S : CV_32F;
    cv::Mat d(kH, kW, depth);
    for (auto _ : st) {
        // In the Sobel call the two 1s after the depth are the x and y derivative orders, which
        // gives the mixed derivative.
        if constexpr (F == Laplacian)
            cv::Laplacian(s, d, depth, K, 1, 0, cv::BORDER_REPLICATE);
        else
            cv::Sobel(s, d, depth, 1, 1, K, 1, 0, cv::BORDER_REPLICATE);
        benchmark::DoNotOptimize(d.data);
    }
    st.SetItemsProcessed(int64_t(st.iterations()) * kW * kH);
}

BENCHMARK(Peer<Laplacian, true, 3>)->Name("Peer/Laplacian_8u16s_3x3");
BENCHMARK(Peer<Laplacian, true, 5>)->Name("Peer/Laplacian_8u16s_5x5");
BENCHMARK(Peer<Laplacian, false, 3>)->Name("Peer/Laplacian_32f_3x3");
BENCHMARK(Peer<Laplacian, false, 5>)->Name("Peer/Laplacian_32f_5x5");
BENCHMARK(Peer<SobelCross, true, 3>)->Name("Peer/SobelCross_8u16s_3x3");
BENCHMARK(Peer<SobelCross, true, 5>)->Name("Peer/SobelCross_8u16s_5x5");
BENCHMARK(Peer<SobelCross, false, 3>)->Name("Peer/SobelCross_32f_3x3");
BENCHMARK(Peer<SobelCross, false, 5>)->Name("Peer/SobelCross_32f_5x5");
#endif

}  // namespace
