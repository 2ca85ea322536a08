// Cosine transform, convolution and cross-correlation against their peers:
// zylsDCTFwd_32f against FFTW's REDFT10 (single precision, FFTW_MEASURE) at
// 8, 64, 256, 1000 and 4096 points; zylsConvolve_32f and
// zylsCrossCorrNorm_32f against a direct loop and an FFTW overlap-add
// (real transforms of 2^k >= 2 * kernel points) at short and long kernels.
// Rates are output values per second.
#include "zylsignal.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#ifdef ZYL_HAVE_FFTW
#include <fftw3.h>
#endif

namespace {

// Compares a cosine transform, a full convolution and a cross-correlation from the library with
// FFTW and with direct loops. Inputs come from a deterministic generator, and equal seeds give
// both sides of a comparison the same signal. Size queries, initialisation and FFTW planning all
// precede the timed loop, so only the transforms themselves are measured. One overlap-add class
// serves both convolution and correlation, the latter by reversing the kernel.
std::vector<float> data(size_t n, int seed)
{
    std::vector<float> v(n);
    // The remainder 0 to 1999 maps to -1.0 to 0.999 in steps of 0.001. With seed 1 and i = 0,
    // (7919 + 104729) % 2000 = 648, giving -0.352.
    for (size_t i = 0; i < n; ++i)
        v[i] = float(double(((i + 1) * 7919 + size_t(seed) * 104729) % 2000) / 1000.0 - 1.0);
    return v;
}

void dctZyl(benchmark::State& state)
{
    const int n = int(state.range(0));
    int32_t s, i, w;
    // Sizes are asked first because the caller supplies all the memory. The extra byte on the init
    // and work buffers keeps them non-empty if a reported size is 0.
    zylsDCTFwdGetSize_32f(n, 0, &s, &i, &w);
    std::vector<uint8_t> spec(static_cast<size_t>(s)), init(size_t(i) + 1), work(size_t(w) + 1);
    DCTSpec* p = nullptr;
    // p is set by this call, and the spec buffer has to stay alive as long as p is used.
    zylsDCTFwdInit_32f(&p, n, 0, spec.data(), init.data());
    std::vector<float> x = data(size_t(n), 1), y(static_cast<size_t>(n));
    for (auto _ : state) {
        zylsDCTFwd_32f(x.data(), y.data(), p, work.data());
        benchmark::DoNotOptimize(y.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * n);
}
BENCHMARK(dctZyl)->Arg(8)->Arg(64)->Arg(256)->Arg(1000)->Arg(4096);

#ifdef ZYL_HAVE_FFTW
void dctFftw(benchmark::State& state)
{
    const int n = int(state.range(0));
    float* x = fftwf_alloc_real(size_t(n));
    float* y = fftwf_alloc_real(size_t(n));
    // Planning with FFTW_MEASURE runs trial transforms that overwrite x and y, which is why the
    // input is copied in afterwards. The plan remembers both arrays, so fftwf_execute needs
    // nothing else.
    fftwf_plan p = fftwf_plan_r2r_1d(n, x, y, FFTW_REDFT10, FFTW_MEASURE);
    std::vector<float> v = data(size_t(n), 1);
    std::memcpy(x, v.data(), size_t(n) * 4);
    for (auto _ : state) {
        fftwf_execute(p);
        benchmark::DoNotOptimize(y);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * n);
    fftwf_destroy_plan(p);
    fftwf_free(x);
    fftwf_free(y);
}
BENCHMARK(dctFftw)->Arg(8)->Arg(64)->Arg(256)->Arg(1000)->Arg(4096);
#endif

// Signal length and kernel length: short and long kernels.
void convArgs(benchmark::internal::Benchmark* b)
{
    b->Args({65536, 16})->Args({65536, 128})->Args({65536, 1024})->Args({4096, 4096});
}

void convZyl(benchmark::State& state)
{
    const int m = int(state.range(0)), k = int(state.range(1));
    // A full convolution has m + k - 1 outputs; 65536 samples with 16 taps give 65551. The rate
    // below counts these, not the input samples.
    std::vector<float> x = data(size_t(m), 2), h = data(size_t(k), 3), y(size_t(m + k - 1));
    int32_t bs = 0;
    zylsConvolveGetBufferSize(m, k, 13, 0, &bs);
    std::vector<uint8_t> buf(static_cast<size_t>(bs));
    for (auto _ : state) {
        zylsConvolve_32f(x.data(), m, h.data(), k, y.data(), 0, buf.data());
        benchmark::DoNotOptimize(y.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * (m + k - 1));
}
BENCHMARK(convZyl)->Apply(convArgs);

void convLoop(benchmark::State& state)
{
    const int m = int(state.range(0)), k = int(state.range(1));
    std::vector<float> x = data(size_t(m), 2), h = data(size_t(k), 3), y(size_t(m + k - 1));
    for (auto _ : state) {
        // The loop accumulates into y, so it has to be cleared on every pass, and that cost is
        // part of the result.
        std::memset(y.data(), 0, y.size() * 4);
        // Adds one scaled, shifted copy of the signal per kernel value. With m = 3 and k = 2, j =
        // 0 touches y[0..2] and j = 1 touches y[1..3].
        for (int j = 0; j < k; ++j) {
            const float hj = h[size_t(j)];
            float* yj = y.data() + j;
            for (int i = 0; i < m; ++i)
                yj[i] += hj * x[size_t(i)];
        }
        benchmark::DoNotOptimize(y.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * (m + k - 1));
}
BENCHMARK(convLoop)->Apply(convArgs);

#ifdef ZYL_HAVE_FFTW
// Overlap-add with FFTW real transforms: blocks of B = L - k + 1 samples.
struct FftwOla {
    int L, k, B;
    float *t, *hk;
    fftwf_complex *F, *H;
    fftwf_plan fwd, inv;
    FftwOla(const std::vector<float>& h, int k_) : k(k_)
    {
        // Finds the smallest power of two that is at least 2 * k, with a floor of 64. For k = 16
        // this gives L = 64 and B = 49; for k = 1024 it gives L = 2048 and B = 1025.
        L = 2;
        while (L < 2 * k)
            L *= 2;
        if (L < 64)
            L = 64;
        // B is the largest block whose convolution, B + k - 1 values, still fits in L points; a
        // longer one would wrap around and corrupt the start.
        B = L - k + 1;
        t = fftwf_alloc_real(size_t(L));
        hk = fftwf_alloc_real(size_t(L));
        F = fftwf_alloc_complex(size_t(L / 2 + 1));
        H = fftwf_alloc_complex(size_t(L / 2 + 1));
        // Both plans are made before the kernel is loaded, since measuring overwrites t and F.
        fwd = fftwf_plan_dft_r2c_1d(L, t, F, FFTW_MEASURE);
        inv = fftwf_plan_dft_c2r_1d(L, F, t, FFTW_MEASURE);
        std::memset(t, 0, size_t(L) * 4);
        std::memcpy(t, h.data(), size_t(k) * 4);
        fftwf_execute(fwd);
        // The spectrum is copied out because F is reused for every block. H then stays fixed for
        // the life of the object.
        std::memcpy(H, F, sizeof(fftwf_complex) * size_t(L / 2 + 1));
    }
    ~FftwOla()
    {
        fftwf_destroy_plan(fwd);
        fftwf_destroy_plan(inv);
        fftwf_free(t);
        fftwf_free(hk);
        fftwf_free(F);
        fftwf_free(H);
    }
    // Full convolution of x (m samples) into y (m + k - 1).
    void run(const float* x, int m, float* y)
    {
        // Neighbouring blocks overlap by k - 1 outputs and are summed, so y must start at zero.
        std::memset(y, 0, size_t(m + k - 1) * 4);
        // FFTW's forward and inverse transforms together multiply by L, which this factor cancels.
        const float s = 1.0f / float(L);
        for (int at = 0; at < m; at += B) {
            const int n = m - at < B ? m - at : B;
            std::memcpy(t, x + at, size_t(n) * 4);
            // Zeros the rest of the block, which also removes the previous inverse result left in
            // t.
            std::memset(t + n, 0, size_t(L - n) * 4);
            fftwf_execute(fwd);
            for (int i = 0; i <= L / 2; ++i) {
                // Both parts are read into locals first, because F[i][0] is overwritten before
                // F[i][1] is computed.
                const float ar = F[i][0], ai = F[i][1], br = H[i][0], bi = H[i][1];
                F[i][0] = (ar * br - ai * bi) * s;
                F[i][1] = (ar * bi + ai * br) * s;
            }
            fftwf_execute(inv);
            // The last block ends exactly at the end of y: for m = 65536 and k = 16 it starts at
            // 65513 with n = 23, and 65513 + 38 = 65551.
            const int outs = n + k - 1;
            for (int i = 0; i < outs; ++i)
                y[at + i] += t[i];
        }
    }
};

void convFftw(benchmark::State& state)
{
    const int m = int(state.range(0)), k = int(state.range(1));
    std::vector<float> x = data(size_t(m), 2), h = data(size_t(k), 3), y(size_t(m + k - 1));
    FftwOla ola(h, k);
    for (auto _ : state) {
        ola.run(x.data(), m, y.data());
        benchmark::DoNotOptimize(y.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * (m + k - 1));
}
BENCHMARK(convFftw)->Apply(convArgs);
#endif

// Cross-correlation of a kernel against a signal over every lag with
// products (no normalisation).
void xcorrZyl(benchmark::State& state)
{
    const int m = int(state.range(0)), k = int(state.range(1));
    std::vector<float> x = data(size_t(k), 4), y = data(size_t(m), 5), d(size_t(m + k - 1));
    int32_t bs = 0;
    // Lags start at 1 - k and number m + k - 1, which covers every overlap: for k = 16 and m =
    // 65536 they run from -15 to 65535.
    zylsCrossCorrNormGetBufferSize(k, m, m + k - 1, 1 - k, 13, 0, &bs);
    std::vector<uint8_t> buf(size_t(bs) + 1);
    for (auto _ : state) {
        zylsCrossCorrNorm_32f(x.data(), k, y.data(), m, d.data(), m + k - 1, 1 - k, 0, buf.data());
        benchmark::DoNotOptimize(d.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * (m + k - 1));
}
BENCHMARK(xcorrZyl)->Apply(convArgs);

void xcorrLoop(benchmark::State& state)
{
    const int m = int(state.range(0)), k = int(state.range(1));
    std::vector<float> x = data(size_t(k), 4), y = data(size_t(m), 5), d(size_t(m + k - 1));
    for (auto _ : state) {
        // r[tau] = sum_n x[n] y[n + tau], tau = 1 - k .. m - 1, as d[tau + k - 1]
        std::memset(d.data(), 0, d.size() * 4);
        for (int n = 0; n < k; ++n) {
            const float xn = x[size_t(n)];
            // Since tau = i - n, the product belongs at index i + (k - 1 - n). With k = 3, n = 0
            // starts at d[2] and n = 2 at d[0].
            float* dn = d.data() + (k - 1 - n);
            for (int i = 0; i < m; ++i)
                dn[i] += xn * y[size_t(i)];
        }
        benchmark::DoNotOptimize(d.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * (m + k - 1));
}
BENCHMARK(xcorrLoop)->Apply(convArgs);

#ifdef ZYL_HAVE_FFTW
// The same overlap-add with the kernel reversed.
void xcorrFftw(benchmark::State& state)
{
    const int m = int(state.range(0)), k = int(state.range(1));
    std::vector<float> x = data(size_t(k), 4), y = data(size_t(m), 5), d(size_t(m + k - 1));
    // Convolving y with the reversed x gives the correlation, lag tau landing at index tau + k - 1
    // as in the direct loop. The reversal is done once, outside the timing.
    std::vector<float> xr(x.rbegin(), x.rend());
    FftwOla ola(xr, k);
    for (auto _ : state) {
        ola.run(y.data(), m, d.data());
        benchmark::DoNotOptimize(d.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * (m + k - 1));
}
BENCHMARK(xcorrFftw)->Apply(convArgs);
#endif

} // namespace
