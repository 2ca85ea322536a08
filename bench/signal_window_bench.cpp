// Windows against plain loops that evaluate the same window with one cosine
// (or one product) per element; items are elements.
#include "zylsignal.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// Applies Bartlett, Hann and Kaiser windows to a constant signal, pairing each library call with a
// scalar loop for the same window. Source and destination are separate vectors allocated before
// timing, so each iteration windows the same unchanged input. The plain loops derive their scale
// factors inside the timed loop, so that setup is counted in every iteration.
void BM_WinBartlett_32f(benchmark::State& state)
{
    const int32_t n = int32_t(state.range(0));
    std::vector<float> src(n, 1.25f), dst(n);
    for (auto _ : state) {
        zylsWinBartlett_32f(src.data(), dst.data(), n);
        // Lets the destination's address escape, so the compiler must keep the writes to it.
        benchmark::DoNotOptimize(dst.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_PlainBartlett_32f(benchmark::State& state)
{
    const int32_t n = int32_t(state.range(0));
    std::vector<float> src(n, 1.25f), dst(n);
    for (auto _ : state) {
        const float s = 2.0f / float(n - 1);
        for (int32_t k = 0; k < n; ++k) {
            // m is the distance to the nearer end. For n = 5 it runs 0, 1, 2, 1, 0, and with s =
            // 0.5 the weights are 0, 0.5, 1, 0.5, 0. The scale divides by n - 1, so n must be at
            // least 2.
            const int32_t m = k < n - 1 - k ? k : n - 1 - k;
            dst[k] = src[k] * (float(m) * s);
        }
        benchmark::DoNotOptimize(dst.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_WinBartlett_64f(benchmark::State& state)
{
    const int32_t n = int32_t(state.range(0));
    std::vector<double> src(n, 1.25), dst(n);
    for (auto _ : state) {
        zylsWinBartlett_64f(src.data(), dst.data(), n);
        benchmark::DoNotOptimize(dst.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_PlainBartlett_64f(benchmark::State& state)
{
    const int32_t n = int32_t(state.range(0));
    std::vector<double> src(n, 1.25), dst(n);
    for (auto _ : state) {
        const double s = 2.0 / double(n - 1);
        for (int32_t k = 0; k < n; ++k) {
            const int32_t m = k < n - 1 - k ? k : n - 1 - k;
            dst[k] = src[k] * (double(m) * s);
        }
        benchmark::DoNotOptimize(dst.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_WinHann_64f(benchmark::State& state)
{
    const int32_t n = int32_t(state.range(0));
    std::vector<double> src(n, 1.25), dst(n);
    for (auto _ : state) {
        zylsWinHann_64f(src.data(), dst.data(), n);
        benchmark::DoNotOptimize(dst.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_PlainHann_64f(benchmark::State& state)
{
    const int32_t n = int32_t(state.range(0));
    std::vector<double> src(n, 1.25), dst(n);
    for (auto _ : state) {
        // One full cosine period spans n - 1 steps. For n = 5 the weight is 0 at both ends and 1
        // at k = 2, where the cosine is -1.
        const double t = 6.283185307179586 / double(n - 1);
        for (int32_t k = 0; k < n; ++k)
            dst[k] = src[k] * (0.5 - 0.5 * std::cos(t * k));
        benchmark::DoNotOptimize(dst.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_WinKaiser_32f(benchmark::State& state)
{
    const int32_t n = int32_t(state.range(0));
    std::vector<float> src(n, 1.25f), dst(n);
    // Dividing by n - 1 keeps alpha * (n - 1) / 2 at 10, so the window's shape does not depend on
    // the length.
    const float alpha = 20.0f / float(n - 1);
    for (auto _ : state) {
        zylsWinKaiser_32f(src.data(), dst.data(), n, alpha);
        benchmark::DoNotOptimize(dst.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_PlainKaiser_32f(benchmark::State& state)
{
    const int32_t n = int32_t(state.range(0));
    std::vector<float> src(n, 1.25f), dst(n);
    const float alpha = 20.0f / float(n - 1);
    for (auto _ : state) {
        // Normalises by the Bessel value at the window's centre, so the peak weight approaches 1.
        const float norm = 1.0f / std::cyl_bessel_i(0.0f, alpha * float(n - 1) * 0.5f);
        // The square root is 0 at both ends, where the Bessel function is 1 and the weight equals
        // norm. It grows towards (n - 1) / 2 in the middle.
        for (int32_t k = 0; k < n; ++k)
            dst[k] = src[k] * norm * std::cyl_bessel_i(0.0f, alpha * std::sqrt(float(k) * float(n - 1 - k)));
        benchmark::DoNotOptimize(dst.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

} // namespace

BENCHMARK(BM_WinBartlett_32f)->Arg(1024)->Arg(65536);
BENCHMARK(BM_PlainBartlett_32f)->Arg(1024)->Arg(65536);
BENCHMARK(BM_WinBartlett_64f)->Arg(1024)->Arg(65536);
BENCHMARK(BM_PlainBartlett_64f)->Arg(1024)->Arg(65536);
BENCHMARK(BM_WinHann_64f)->Arg(1024)->Arg(65536);
BENCHMARK(BM_PlainHann_64f)->Arg(1024)->Arg(65536);
BENCHMARK(BM_WinKaiser_32f)->Arg(1024);
BENCHMARK(BM_PlainKaiser_32f)->Arg(1024);
