// Deconvolution of a 512x512 one-channel image by a 9x9 kernel: one FFT
// deconvolution call (1024x1024 frame) and one Lucy-Richardson call of 1 and
// 10 iterations. No peer does the same job; times are per call.
#include "zylimage.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

constexpr int kSide = 512, kK = 9;

std::vector<float> image()
{
    // The fixed seed repeats the image, so both deconvolution methods work on the same pixels.
    // They start at 1, so none is zero or negative.
    std::mt19937 g(3);
    std::uniform_real_distribution<float> d(1.0f, 100.0f);
    std::vector<float> v(size_t(kSide) * kSide);
    for (auto& x : v)
        x = d(g);
    return v;
}

std::vector<float> kernel()
{
    // The 81 weights share one half and the centre gets the other half on top, so the sum is 1 and
    // brightness is kept. The strong centre also keeps the kernel's spectrum away from zero, where
    // a deconvolution would have nothing to divide by.
    std::vector<float> K(kK * kK, 0.5f / float(kK * kK));
    K[(kK / 2) * kK + kK / 2] += 0.5f;
    return K;
}

void BM_DeconvFFT_32f_C1R(benchmark::State& state)
{
    const auto src = image(), K = kernel();
    std::vector<float> dst(src.size());
    int32_t size = 0;
    // The size comes first, then the memory, then the init on that memory; p points into mem,
    // which must live through the loop. Order 10 means a side of 1024: image and kernel together
    // span 512 + 9 - 1 = 520, too much for 512.
    zyliDeconvFFTGetSize_32f(1, kK, 10, &size);
    std::vector<uint8_t> mem(static_cast<size_t>(size));
    auto* p = reinterpret_cast<DeconvFFTState*>(mem.data());
    zyliDeconvFFTInit_32f_C1R(p, K.data(), kK, 10, 1e-4f);
    for (auto _ : state) {
        // Steps are in bytes, 4 * 512 = 2048 for a row of floats.
        zyliDeconvFFT_32f_C1R(src.data(), 4 * kSide, dst.data(), 4 * kSide, {kSide, kSide}, p);
        benchmark::DoNotOptimize(dst.data());
    }
    state.SetItemsProcessed(state.iterations() * int64_t(kSide) * kSide);
}
BENCHMARK(BM_DeconvFFT_32f_C1R)->Unit(benchmark::kMillisecond);

void BM_DeconvLR_32f_C1R(benchmark::State& state)
{
    const auto src = image(), K = kernel();
    std::vector<float> dst(src.size());
    // The image side plus the kernel's overlap, 512 + 9 - 1 = 520. The same value goes to the size
    // query and to the init, so the memory matches the state built in it.
    const RoiSize maxRoi = {kSide + kK - 1, kSide + kK - 1};
    int32_t size = 0;
    zyliDeconvLRGetSize_32f(1, kK, maxRoi, &size);
    std::vector<uint8_t> mem(static_cast<size_t>(size));
    auto* p = reinterpret_cast<DeconvLRState*>(mem.data());
    zyliDeconvLRInit_32f_C1R(p, K.data(), kK, maxRoi, 1e-4f);
    const int iters = int(state.range(0));
    for (auto _ : state) {
        zyliDeconvLR_32f_C1R(src.data(), 4 * kSide, dst.data(), 4 * kSide, {kSide, kSide}, iters, p);
        benchmark::DoNotOptimize(dst.data());
    }
    // Pixels are counted once per call whatever the iteration count, so the rate of the run with
    // 10 iterations covers all ten passes.
    state.SetItemsProcessed(state.iterations() * int64_t(kSide) * kSide);
}
BENCHMARK(BM_DeconvLR_32f_C1R)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
