// Any-length complex DFTs against FFTW (planned with FFTW_MEASURE, one
// thread): interleaved single and double precision, forward, out of place,
// at smooth lengths and primes. Rates are complex values per second; the
// same data and alignment (64 bytes) for both. Arguments: length and the
// library (0 zyl, 1 FFTW), so that the two run one after the other.
#include "zylsignal.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#ifdef ZYL_HAVE_FFTW
#include <fftw3.h>
#endif

namespace {

template <class T>
T* alignedArray(size_t n)
{
    auto* p = static_cast<T*>(std::aligned_alloc(64, (n * sizeof(T) + 63) & ~size_t(63)));
    for (size_t i = 0; i < n; ++i)
        p[i] = T(double((i * 7919) % 1000) / 500.0 - 1.0);
    return p;
}

struct Bytes {
    std::vector<uint8_t> v;
    explicit Bytes(int32_t n) : v(size_t(n > 0 ? n : 1) + 64) {}
    uint8_t* p() { return v.data(); }
};

void lengths(benchmark::internal::Benchmark* b)
{
    for (int n : {12, 60, 100, 240, 360, 1000, 1536, 2000, 4000, 10000, 17, 101, 1009, 4093})
        for (int lib = 0; lib < 2; ++lib)
            b->Args({n, lib});
}

// The short lengths that are not powers of two: the small kernels (up to
// 16) and the plans of two or three factors up to 64.
void shortLengths(benchmark::internal::Benchmark* b)
{
    for (int n : {6, 10, 15, 20, 24, 30, 36, 40, 48, 56, 63})
        for (int lib = 0; lib < 2; ++lib)
            b->Args({n, lib});
}

template <class T, class C, class Spec, class GetSize, class Init, class Fwd>
void zylRun(benchmark::State& state, GetSize getSize, Init init, Fwd fwd)
{
    const int n = int(state.range(0));
    int32_t s, i, w;
    getSize(n, 8, 0, &s, &i, &w);
    Bytes spec(s), ib(i), work(w);
    init(n, 8, 0, reinterpret_cast<Spec*>(spec.p()), ib.p());
    T* x = alignedArray<T>(2 * size_t(n));
    T* y = alignedArray<T>(2 * size_t(n));
    uint8_t* wp = reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(work.p()) + 63) & ~uintptr_t(63));
    for (auto _ : state) {
        fwd(reinterpret_cast<const C*>(x), reinterpret_cast<C*>(y), reinterpret_cast<const Spec*>(spec.p()), wp);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * n);
    std::free(x);
    std::free(y);
}

void dft32fc(benchmark::State& state)
{
#ifdef ZYL_HAVE_FFTW
    if (state.range(1)) {
        const int n = int(state.range(0));
        float* x = alignedArray<float>(2 * size_t(n));
        float* y = alignedArray<float>(2 * size_t(n));
        std::vector<float> keep(x, x + 2 * size_t(n));
        fftwf_plan p = fftwf_plan_dft_1d(n, reinterpret_cast<fftwf_complex*>(x), reinterpret_cast<fftwf_complex*>(y),
                                         FFTW_FORWARD, FFTW_MEASURE);
        std::memcpy(x, keep.data(), keep.size() * sizeof(float));
        for (auto _ : state) {
            fftwf_execute(p);
            benchmark::ClobberMemory();
        }
        state.SetItemsProcessed(int64_t(state.iterations()) * n);
        fftwf_destroy_plan(p);
        std::free(x);
        std::free(y);
        return;
    }
#else
    if (state.range(1)) {
        state.SkipWithError("FFTW not installed");
        return;
    }
#endif
    zylRun<float, Zyl32fc, DFTSpec_C_32fc>(state, zylsDFTGetSize_C_32fc, zylsDFTInit_C_32fc, zylsDFTFwd_CToC_32fc);
}

void dft64fc(benchmark::State& state)
{
#ifdef ZYL_HAVE_FFTW
    if (state.range(1)) {
        const int n = int(state.range(0));
        double* x = alignedArray<double>(2 * size_t(n));
        double* y = alignedArray<double>(2 * size_t(n));
        std::vector<double> keep(x, x + 2 * size_t(n));
        fftw_plan p = fftw_plan_dft_1d(n, reinterpret_cast<fftw_complex*>(x), reinterpret_cast<fftw_complex*>(y),
                                       FFTW_FORWARD, FFTW_MEASURE);
        std::memcpy(x, keep.data(), keep.size() * sizeof(double));
        for (auto _ : state) {
            fftw_execute(p);
            benchmark::ClobberMemory();
        }
        state.SetItemsProcessed(int64_t(state.iterations()) * n);
        fftw_destroy_plan(p);
        std::free(x);
        std::free(y);
        return;
    }
#else
    if (state.range(1)) {
        state.SkipWithError("FFTW not installed");
        return;
    }
#endif
    zylRun<double, Zyl64fc, DFTSpec_C_64fc>(state, zylsDFTGetSize_C_64fc, zylsDFTInit_C_64fc, zylsDFTFwd_CToC_64fc);
}

} // namespace

BENCHMARK(dft32fc)->Apply(lengths);
BENCHMARK(dft64fc)->Apply(lengths);
BENCHMARK(dft32fc)->Apply(shortLengths);
BENCHMARK(dft64fc)->Apply(shortLengths);

// More smooth lengths between 65 and 999 (factor plans of one to three
// twiddle stages), registered under the same names.
namespace {
void midLengths(benchmark::internal::Benchmark* b)
{
    for (int n : {72, 90, 150, 180, 300, 480, 600, 750, 864, 960})
        for (int lib = 0; lib < 2; ++lib)
            b->Args({n, lib});
}
} // namespace
BENCHMARK(dft32fc)->Apply(midLengths);
BENCHMARK(dft64fc)->Apply(midLengths);
