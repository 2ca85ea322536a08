// Half-precision FFTs and DFTs (the converting path: widen, single-precision
// transform, round back) against FFTW single precision (FFTW_MEASURE, one
// thread) with and without the two conversions (F16C, the same loops for
// both), forward, out of place. Rates are complex values per second; 64-byte
// aligned data. Arguments: order or length, and the variant (0 zyl, 1 FFTW
// with the conversions, 2 FFTW alone), so that they run one after the other.
#include "zylsignal.h"

#include <benchmark/benchmark.h>
#include <immintrin.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#ifdef ZYL_HAVE_FFTW
#include <fftw3.h>
#endif

namespace {

// Leaves the memory uninitialized; halfData or a transform fills it. The size is rounded up to a
// multiple of 64 for aligned_alloc, and the caller releases it with std::free.
template <class T>
T* alignedArray(size_t n)
{
    return static_cast<T*>(std::aligned_alloc(64, (n * sizeof(T) + 63) & ~size_t(63)));
}

Zyl16fc* halfData(size_t n)
{
    auto* p = alignedArray<Zyl16fc>(n);
    for (size_t i = 0; i < n; ++i) {
        // Values lie in [-1, 0.998] before rounding to half precision; the 0 selects rounding to
        // nearest. Different multipliers make the two parts differ: element 1 is about 0.838 and
        // 0.458.
        p[i].re = _cvtss_sh(float(double((i * 7919) % 1000) / 500.0 - 1.0), 0);
        p[i].im = _cvtss_sh(float(double((i * 104729) % 1000) / 500.0 - 1.0), 0);
    }
    return p;
}

struct Bytes {
    std::vector<uint8_t> v;
    explicit Bytes(int32_t n) : v(size_t(n > 0 ? n : 1)) {}
    uint8_t* p() { return v.data(); }
};

void fftArgs(benchmark::internal::Benchmark* b)
{
    for (int o = 4; o <= 16; ++o)
        for (int v = 0; v < 3; ++v)
            b->Args({o, v});
}

void dftArgs(benchmark::internal::Benchmark* b)
{
    // None of these lengths is a power of two, and all have just the prime factors 2, 3 and 5.
    for (int n : {12, 60, 100, 240, 1000, 1536, 3240, 10000, 30000})
        for (int v = 0; v < 3; ++v)
            b->Args({n, v});
}

#ifdef ZYL_HAVE_FFTW
// The peer's conversions: the same instructions the library uses.
void widen(const Zyl16fc* s, float* d, size_t n)
{
    const auto* h = reinterpret_cast<const uint16_t*>(s);
    size_t i = 0;
    for (; i + 8 <= 2 * n; i += 8)
        _mm256_store_ps(d + i, _mm256_cvtph_ps(_mm_load_si128(reinterpret_cast<const __m128i*>(h + i))));
    // Handles 2n not divisible by 8. All registered lengths are multiples of 4, so they leave
    // nothing for this loop.
    for (; i < 2 * n; ++i)
        d[i] = _cvtsh_ss(h[i]);
}

void narrow(const float* s, Zyl16fc* d, size_t n)
{
    auto* h = reinterpret_cast<uint16_t*>(d);
    size_t i = 0;
    for (; i + 8 <= 2 * n; i += 8)
        _mm_store_si128(reinterpret_cast<__m128i*>(h + i), _mm256_cvtps_ph(_mm256_load_ps(s + i), 0));
    for (; i < 2 * n; ++i)
        h[i] = _cvtss_sh(s[i], 0);
}

// Serves variants 1 and 2 for both the FFT and the DFT benchmark, since FFTW plans any length
// through the same call.
void fftwHalf(benchmark::State& state, size_t n)
{
    const bool convert = state.range(1) == 1;
    Zyl16fc* x = halfData(n);
    Zyl16fc* y = alignedArray<Zyl16fc>(n);
    auto* a = fftwf_alloc_complex(n);
    auto* b = fftwf_alloc_complex(n);
    fftwf_plan p = fftwf_plan_dft_1d(int(n), a, b, FFTW_FORWARD, FFTW_MEASURE);
    // Must follow planning, which overwrites a. For variant 2 this is the one time the input is
    // filled; the out-of-place transform leaves it intact between iterations.
    widen(x, reinterpret_cast<float*>(a), n);
    for (auto _ : state) {
        if (convert)
            widen(x, reinterpret_cast<float*>(a), n);
        fftwf_execute(p);
        if (convert)
            narrow(reinterpret_cast<const float*>(b), y, n);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(n));
    fftwf_destroy_plan(p);
    fftwf_free(a);
    fftwf_free(b);
    std::free(x);
    std::free(y);
}
#endif

void fft16fc(benchmark::State& state)
{
    const int order = int(state.range(0));
    const size_t n = size_t(1) << order;
    // The FFTW variants return before any library buffer is set up.
    if (state.range(1) != 0) {
#ifdef ZYL_HAVE_FFTW
        fftwHalf(state, n);
#else
        state.SkipWithError("FFTW not found");
#endif
        return;
    }
    int32_t s, i, w;
    zylsFFTGetSize_C_16fc(order, FftNoDivByAny, 0, &s, &i, &w);
    // The 64 spare bytes leave room to move the work pointer up to the next boundary.
    Bytes spec(s), init(i), work(w + 64);
    FFTSpec_C_16fc* fs;
    zylsFFTInit_C_16fc(&fs, order, FftNoDivByAny, 0, spec.p(), init.p());
    Zyl16fc* x = halfData(n);
    Zyl16fc* y = alignedArray<Zyl16fc>(n);
    // The work buffer at a 64-byte boundary, as a caller would give it.
    uint8_t* wk = work.p() + ((64 - (reinterpret_cast<uintptr_t>(work.p()) & 63)) & 63);
    for (auto _ : state) {
        zylsFFTFwd_CToC_16fc(x, y, fs, wk);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(n));
    std::free(x);
    std::free(y);
}

void dft16fc(benchmark::State& state)
{
    const int32_t n = int32_t(state.range(0));
    if (state.range(1) != 0) {
#ifdef ZYL_HAVE_FFTW
        fftwHalf(state, size_t(n));
#else
        state.SkipWithError("FFTW not found");
#endif
        return;
    }
    int32_t s, i, w;
    zylsDFTGetSize_C_16fc(n, FftNoDivByAny, 0, &s, &i, &w);
    Bytes spec(s), init(i), work(w + 64);
    // Here the caller's buffer itself is the specification, whereas the FFT's Init hands back a
    // pointer through its first argument.
    auto* ds = reinterpret_cast<DFTSpec_C_16fc*>(spec.p());
    zylsDFTInit_C_16fc(n, FftNoDivByAny, 0, ds, init.p());
    Zyl16fc* x = halfData(size_t(n));
    Zyl16fc* y = alignedArray<Zyl16fc>(size_t(n));
    uint8_t* wk = work.p() + ((64 - (reinterpret_cast<uintptr_t>(work.p()) & 63)) & 63);
    for (auto _ : state) {
        zylsDFTFwd_CToC_16fc(x, y, ds, wk);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(n));
    std::free(x);
    std::free(y);
}

} // namespace

BENCHMARK(fft16fc)->Apply(fftArgs);
BENCHMARK(dft16fc)->Apply(dftArgs);
