// Complex power-of-two FFTs against FFTW (planned with FFTW_MEASURE, one
// thread): interleaved single and double precision and split single
// precision (FFTW's guru split interface), orders 4 to 22, out of place and
// in place, forward, and the interleaved inverses at orders 4 to 16. Rates
// are complex values per second; the same data and alignment (64 bytes) for
// both. Arguments: order, in place (0/1), and the library (0 zyl, 1 FFTW),
// so that the two run one after the other (with
// --benchmark_enable_random_interleaving the repetitions interleave).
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

// Returns a filled, 64-byte aligned array that the caller must release with std::free. The mask
// rounds the byte count up to a multiple of 64, as aligned_alloc requires: 33 floats are 132 bytes
// and get 192.
template <class T>
T* alignedArray(size_t n)
{
    auto* p = static_cast<T*>(std::aligned_alloc(64, (n * sizeof(T) + 63) & ~size_t(63)));
    // Fixed pattern in [-1, 0.998], the same on each call, so both libraries start from equal
    // data: i = 0 gives -1, and i = 1 gives 919 / 500 - 1 = 0.838.
    for (size_t i = 0; i < n; ++i)
        p[i] = T(double((i * 7919) % 1000) / 500.0 - 1.0);
    return p;
}

// Owns one of the byte buffers whose sizes the library reports. A size of zero or less still
// yields one byte, so p() points at real storage. The object must outlive the transforms that use
// the buffer.
struct Bytes {
    std::vector<uint8_t> v;
    explicit Bytes(int32_t n) : v(size_t(n > 0 ? n : 1)) {}
    uint8_t* p() { return v.data(); }
};

void orders(benchmark::internal::Benchmark* b)
{
    // The library index varies fastest, which puts the two rivals next to each other: {4,0,0},
    // {4,0,1}, {4,1,0} and so on, 76 sets in all.
    for (int o = 4; o <= 22; ++o)
        for (int inPlace : {0, 1})
            for (int lib = 0; lib < 2; ++lib)
                b->Args({o, inPlace, lib});
}

void ordersInv(benchmark::internal::Benchmark* b)
{
    for (int o = 4; o <= 16; ++o)
        for (int inPlace : {0, 1})
            for (int lib = 0; lib < 2; ++lib)
                b->Args({o, inPlace, lib});
}

// Fwd is a compile-time constant, so the direction test inside the timed loop costs nothing. The
// in-place choice is a run-time test, made once per transform.
template <bool Fwd>
void zyl32fc(benchmark::State& state)
{
    const int order = int(state.range(0));
    const bool inPlace = state.range(1) != 0;
    const size_t n = size_t(1) << order;
    int32_t s, i, w;
    // The order of calls matters: the sizes come first, then the three buffers, then Init, which
    // sets fs. All of this happens before the loop and is not timed.
    zylsFFTGetSize_C_32fc(order, FftNoDivByAny, 0, &s, &i, &w);
    Bytes spec(s), init(i), work(w);
    FFTSpec_C_32fc* fs;
    zylsFFTInit_C_32fc(&fs, order, FftNoDivByAny, 0, spec.p(), init.p());
    // Interleaved complex data takes 2n floats. y is allocated in both modes but stays unused when
    // the transform is in place.
    float* x = alignedArray<float>(2 * n);
    float* y = alignedArray<float>(2 * n);
    auto* cx = reinterpret_cast<Zyl32fc*>(x);
    auto* cy = reinterpret_cast<Zyl32fc*>(y);
    for (auto _ : state) {
        if (Fwd) {
            if (inPlace)
                zylsFFTFwd_CToC_32fc_I(cx, fs, work.p());
            else
                zylsFFTFwd_CToC_32fc(cx, cy, fs, work.p());
        } else {
            if (inPlace)
                zylsFFTInv_CToC_32fc_I(cx, fs, work.p());
            else
                zylsFFTInv_CToC_32fc(cx, cy, fs, work.p());
        }
        benchmark::ClobberMemory();
    }
    // Counts n complex values per transform, whatever the precision or layout, so order 4 adds 16
    // per iteration. The rates can then be compared across all the benchmarks of this file.
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(n));
    std::free(x);
    std::free(y);
}

// Same sequence as zyl32fc, with double data and the 64fc entry points.
template <bool Fwd>
void zyl64fc(benchmark::State& state)
{
    const int order = int(state.range(0));
    const bool inPlace = state.range(1) != 0;
    const size_t n = size_t(1) << order;
    int32_t s, i, w;
    zylsFFTGetSize_C_64fc(order, FftNoDivByAny, 0, &s, &i, &w);
    Bytes spec(s), init(i), work(w);
    FFTSpec_C_64fc* fs;
    zylsFFTInit_C_64fc(&fs, order, FftNoDivByAny, 0, spec.p(), init.p());
    double* x = alignedArray<double>(2 * n);
    double* y = alignedArray<double>(2 * n);
    auto* cx = reinterpret_cast<Zyl64fc*>(x);
    auto* cy = reinterpret_cast<Zyl64fc*>(y);
    for (auto _ : state) {
        if (Fwd) {
            if (inPlace)
                zylsFFTFwd_CToC_64fc_I(cx, fs, work.p());
            else
                zylsFFTFwd_CToC_64fc(cx, cy, fs, work.p());
        } else {
            if (inPlace)
                zylsFFTInv_CToC_64fc_I(cx, fs, work.p());
            else
                zylsFFTInv_CToC_64fc(cx, cy, fs, work.p());
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(n));
    std::free(x);
    std::free(y);
}

// Real and imaginary parts live in separate arrays of n floats each, and the in-place call
// overwrites both xr and xi. There is no inverse variant, so this is no template.
void zyl32fSplit(benchmark::State& state)
{
    const int order = int(state.range(0));
    const bool inPlace = state.range(1) != 0;
    const size_t n = size_t(1) << order;
    int32_t s, i, w;
    zylsFFTGetSize_C_32f(order, FftNoDivByAny, 0, &s, &i, &w);
    Bytes spec(s), init(i), work(w);
    FFTSpec_C_32f* fs;
    zylsFFTInit_C_32f(&fs, order, FftNoDivByAny, 0, spec.p(), init.p());
    float* xr = alignedArray<float>(n);
    float* xi = alignedArray<float>(n);
    float* yr = alignedArray<float>(n);
    float* yi = alignedArray<float>(n);
    for (auto _ : state) {
        if (inPlace)
            zylsFFTFwd_CToC_32f_I(xr, xi, fs, work.p());
        else
            zylsFFTFwd_CToC_32f(xr, xi, yr, yi, fs, work.p());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(n));
    std::free(xr);
    std::free(xi);
    std::free(yr);
    std::free(yi);
}

#ifdef ZYL_HAVE_FFTW

// FFTW binds the arrays to the plan, so placement is settled when planning and the timed loop has
// just one execute call. FFTW's backward transform does not divide by n.
template <bool Fwd>
void fftw32fc(benchmark::State& state)
{
    const int order = int(state.range(0));
    const bool inPlace = state.range(1) != 0;
    const int n = 1 << order;
    float* x = alignedArray<float>(2 * size_t(n));
    // In place, y is an alias of x, and equal pointers are what make FFTW plan an in-place
    // transform. The alias also means y may be freed only when it was allocated separately.
    float* y = inPlace ? x : alignedArray<float>(2 * size_t(n));
    // FFTW_MEASURE runs trial transforms on the arrays it is given, so the input has to be copied
    // before planning and put back afterwards.
    std::vector<float> keep(x, x + 2 * size_t(n));
    auto* cx = reinterpret_cast<fftwf_complex*>(x);
    auto* cy = reinterpret_cast<fftwf_complex*>(y);
    fftwf_plan p = fftwf_plan_dft_1d(n, cx, cy, Fwd ? FFTW_FORWARD : FFTW_BACKWARD, FFTW_MEASURE);
    std::memcpy(x, keep.data(), keep.size() * sizeof(float)); // planning overwrote the arrays
    for (auto _ : state) {
        fftwf_execute(p);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(n));
    fftwf_destroy_plan(p);
    std::free(x);
    if (!inPlace)
        std::free(y);
}

template <bool Fwd>
void fftw64fc(benchmark::State& state)
{
    const int order = int(state.range(0));
    const bool inPlace = state.range(1) != 0;
    const int n = 1 << order;
    double* x = alignedArray<double>(2 * size_t(n));
    double* y = inPlace ? x : alignedArray<double>(2 * size_t(n));
    std::vector<double> keep(x, x + 2 * size_t(n));
    auto* cx = reinterpret_cast<fftw_complex*>(x);
    auto* cy = reinterpret_cast<fftw_complex*>(y);
    fftw_plan p = fftw_plan_dft_1d(n, cx, cy, Fwd ? FFTW_FORWARD : FFTW_BACKWARD, FFTW_MEASURE);
    // Restores the input that planning destroyed. It must stay after the plan call and before the
    // loop.
    std::memcpy(x, keep.data(), keep.size() * sizeof(double));
    for (auto _ : state) {
        fftw_execute(p);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(n));
    fftw_destroy_plan(p);
    std::free(x);
    if (!inPlace)
        std::free(y);
}

// Split counterpart of fftw32fc: both input halves are saved before planning and restored after
// it.
void fftw32fSplit(benchmark::State& state)
{
    const int order = int(state.range(0));
    const bool inPlace = state.range(1) != 0;
    const int n = 1 << order;
    float* xr = alignedArray<float>(size_t(n));
    float* xi = alignedArray<float>(size_t(n));
    // Both output halves alias their inputs together, as an in-place split plan needs.
    float* yr = inPlace ? xr : alignedArray<float>(size_t(n));
    float* yi = inPlace ? xi : alignedArray<float>(size_t(n));
    std::vector<float> kr(xr, xr + n), ki(xi, xi + n);
    // One dimension of n points, with input and output stride 1. The rank 0 and null pointer in
    // the plan call below mean a single transform, not a batch.
    fftwf_iodim dim{n, 1, 1};
    // The guru split interface takes no sign argument and computes the forward transform. A
    // backward one is obtained by swapping the real and imaginary pointers.
    fftwf_plan p = fftwf_plan_guru_split_dft(1, &dim, 0, nullptr, xr, xi, yr, yi, FFTW_MEASURE);
    std::memcpy(xr, kr.data(), size_t(n) * sizeof(float));
    std::memcpy(xi, ki.data(), size_t(n) * sizeof(float));
    for (auto _ : state) {
        fftwf_execute(p);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(n));
    fftwf_destroy_plan(p);
    std::free(xr);
    std::free(xi);
    if (!inPlace) {
        std::free(yr);
        std::free(yi);
    }
}

#endif

// One benchmark per type: the third argument picks the library.
#ifdef ZYL_HAVE_FFTW
#define ZYL_FFT_PEER(call) call
#else
// The argument is dropped unexpanded, so the fftw functions need not exist in this build and the
// row is reported as skipped. The macro relies on a variable called state at the place of use.
#define ZYL_FFT_PEER(call) state.SkipWithError("FFTW not installed")
#endif

// Registered once for both libraries, so that argument 2 becomes part of the benchmark's name and
// the pairs stay adjacent in the output.
void BM_Fft_32fc(benchmark::State& state)
{
    if (state.range(2) == 0)
        zyl32fc<true>(state);
    else
        ZYL_FFT_PEER(fftw32fc<true>(state));
}
BENCHMARK(BM_Fft_32fc)->Apply(orders);

void BM_Fft_64fc(benchmark::State& state)
{
    if (state.range(2) == 0)
        zyl64fc<true>(state);
    else
        ZYL_FFT_PEER(fftw64fc<true>(state));
}
BENCHMARK(BM_Fft_64fc)->Apply(orders);

void BM_FftInv_32fc(benchmark::State& state)
{
    if (state.range(2) == 0)
        zyl32fc<false>(state);
    else
        ZYL_FFT_PEER(fftw32fc<false>(state));
}
// The inverses use the shorter list, orders 4 to 16, which makes 52 argument sets.
BENCHMARK(BM_FftInv_32fc)->Apply(ordersInv);

void BM_FftInv_64fc(benchmark::State& state)
{
    if (state.range(2) == 0)
        zyl64fc<false>(state);
    else
        ZYL_FFT_PEER(fftw64fc<false>(state));
}
BENCHMARK(BM_FftInv_64fc)->Apply(ordersInv);

void BM_Fft_32f_split(benchmark::State& state)
{
    if (state.range(2) == 0)
        zyl32fSplit(state);
    else
        ZYL_FFT_PEER(fftw32fSplit(state));
}
BENCHMARK(BM_Fft_32f_split)->Apply(orders);

} // namespace
