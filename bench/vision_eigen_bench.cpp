// Structure-tensor eigenvalues against OpenCV (single-threaded) when it is
// installed: the minimal eigenvalue and both eigenvalues with eigenvectors of
// an 8-bit and a float 1920x1080 image, 3x3 Sobel, 3x3 block, replicated
// edges. Each benchmark is Ours/... or Peer/... on the same image.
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

// Times the library's structure-tensor calls against OpenCV's on one shared random image. Two
// compile-time flags, Vecs and EightBit, pick the call and the pixel type, so each registered
// instantiation runs a loop with no run-time choice in it. Ours sizes and allocates its scratch
// and output memory before the timed loop. Both sides report pixels processed, so their rates
// compare directly.
constexpr int kW = 1920, kH = 1080;

struct Images {
    std::vector<uint8_t> u8;
    std::vector<float> f32;
    Images() : u8(size_t(kW) * kH), f32(size_t(kW) * kH)
    {
        // The fixed seed gives the same pixels in every run, and the float plane copies the 8-bit
        // values, so both depths see the same picture.
        std::mt19937 g(3);
        for (size_t i = 0; i < u8.size(); ++i) {
            u8[i] = uint8_t(g());
            f32[i] = float(u8[i]);
        }
    }
};

const Images& images()
{
    static const Images im;
    return im;
}

template <bool Vecs, bool EightBit>
void Ours(benchmark::State& st)
{
    int32_t n = 0;
    if (EightBit)
        zyliEigenValsVecsGetBufferSize_8u32f_C1R({kW, kH}, 3, 3, &n);
    else
        zyliEigenValsVecsGetBufferSize_32f_C1R({kW, kH}, 3, 3, &n);
    std::vector<uint8_t> buf(static_cast<size_t>(n));
    // With eigenvectors each pixel takes six floats, otherwise one; ds is the matching row step in
    // bytes, 1920 * 4 * 6 = 46080 or 7680.
    std::vector<float> d(size_t(kW) * kH * (Vecs ? 6 : 1));
    const int32_t ds = kW * 4 * (Vecs ? 6 : 1);
    for (auto _ : st) {
        if constexpr (EightBit && Vecs)
            zyliEigenValsVecs_8u32f_C1R(images().u8.data(), kW, d.data(), ds, {kW, kH}, 0, 3, 3, buf.data());
        else if constexpr (EightBit)
            zyliMinEigenVal_8u32f_C1R(images().u8.data(), kW, d.data(), ds, {kW, kH}, 0, 3, 3, buf.data());
        else if constexpr (Vecs)
            zyliEigenValsVecs_32f_C1R(images().f32.data(), kW * 4, d.data(), ds, {kW, kH}, 0, 3, 3, buf.data());
        else
            zyliMinEigenVal_32f_C1R(images().f32.data(), kW * 4, d.data(), ds, {kW, kH}, 0, 3, 3, buf.data());
    }
    st.SetItemsProcessed(int64_t(st.iterations()) * kW * kH);
}

BENCHMARK(Ours<false, true>)->Name("Ours/MinEigenVal_8u32f");
BENCHMARK(Ours<true, true>)->Name("Ours/EigenValsVecs_8u32f");
BENCHMARK(Ours<false, false>)->Name("Ours/MinEigenVal_32f");
BENCHMARK(Ours<true, false>)->Name("Ours/EigenValsVecs_32f");

#ifdef ZYL_HAVE_OPENCV
template <bool Vecs, bool EightBit>
void Peer(benchmark::State& st)
{
    cv::setNumThreads(1);
    // The Mat only wraps the shared pixels. Its constructor wants a non-const pointer, hence the
    // cast, and the image must stay read-only here because other benchmarks use it too.
    const cv::Mat s = EightBit ? cv::Mat(kH, kW, CV_8U, const_cast<uint8_t*>(images().u8.data()))
                               : cv::Mat(kH, kW, CV_32F, const_cast<float*>(images().f32.data()));
    cv::Mat d;
    for (auto _ : st) {
        if constexpr (Vecs)
            cv::cornerEigenValsAndVecs(s, d, 3, 3, cv::BORDER_REPLICATE);
        else
            cv::cornerMinEigenVal(s, d, 3, 3, cv::BORDER_REPLICATE);
    }
    st.SetItemsProcessed(int64_t(st.iterations()) * kW * kH);
}

BENCHMARK(Peer<false, true>)->Name("Peer/MinEigenVal_8u32f");
BENCHMARK(Peer<true, true>)->Name("Peer/EigenValsVecs_8u32f");
BENCHMARK(Peer<false, false>)->Name("Peer/MinEigenVal_32f");
BENCHMARK(Peer<true, false>)->Name("Peer/EigenValsVecs_32f");
#endif

}  // namespace
