// Real FFTs and DFTs against FFTW's r2c and c2r (planned with FFTW_MEASURE,
// one thread): the forward transform into Perm and the inverse from Perm,
// single and double precision, orders 4 to 22, out of place; the forward
// DFT into CCS at smooth (even and odd) and prime lengths, both precisions. Rates are real samples per
// second; the same data and alignment (64 bytes) for both. Arguments: order
// (or length) and the library (0 zyl, 1 FFTW), so that the two run one
// after the other.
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

// Times real-input transforms of the library next to FFTW's on equal data. Each registration
// supplies a size and a library switch; shared templates read both, then run the chosen side's
// setup, timed loop and cleanup. Trait structs map the element type to the library's functions, so
// single and double precision share one body. Size queries and planning happen before timing
// starts, and the input comes from one helper whose blocks the caller must release with free. When
// FFTW is not compiled in, its rows are skipped with an error.
template <class T>
T* alignedReal(size_t n)
{
    // aligned_alloc wants a size that is a multiple of the alignment, hence the rounding: 18
    // floats are 72 bytes and take 128.
    auto* p = static_cast<T*>(std::aligned_alloc(64, (n * sizeof(T) + 63) & ~size_t(63)));
    // Repeatable pattern in [-1, 1): p[0] is -1 and p[1] is 919 / 500 - 1 = 0.838.
    for (size_t i = 0; i < n; ++i)
        p[i] = T(double((i * 7919) % 1000) / 500.0 - 1.0);
    return p;
}

struct Bytes {
    std::vector<uint8_t> v;
    // A size of 0 or less still gets one byte, so p() points at real storage.
    explicit Bytes(int32_t n) : v(size_t(n > 0 ? n : 1)) {}
    uint8_t* p() { return v.data(); }
};

void orders(benchmark::internal::Benchmark* b)
{
    for (int o = 4; o <= 22; ++o)
        for (int lib = 0; lib < 2; ++lib)
            b->Args({o, lib});
}

void lengths(benchmark::internal::Benchmark* b)
{
    // Seven even composites, seven odd ones such as 15015 = 3 * 5 * 7 * 11 * 13 and 59049 = 3^10,
    // then the primes 97, 1009 and 10007.
    for (int n : {60, 96, 360, 1000, 1536, 10000, 46080, 45, 105, 945, 3375, 4095, 15015, 59049, 97, 1009, 10007})
        for (int lib = 0; lib < 2; ++lib)
            b->Args({n, lib});
}

template <class T>
struct Zyl;

template <>
struct Zyl<float> {
    using Spec = FFTSpec_R_32f;
    static constexpr auto getSize = zylsFFTGetSize_R_32f;
    static constexpr auto init = zylsFFTInit_R_32f;
    static constexpr auto fwd = zylsFFTFwd_RToPerm_32f;
    static constexpr auto inv = zylsFFTInv_PermToR_32f;
};

template <>
struct Zyl<double> {
    using Spec = FFTSpec_R_64f;
    static constexpr auto getSize = zylsFFTGetSize_R_64f;
    static constexpr auto init = zylsFFTInit_R_64f;
    static constexpr auto fwd = zylsFFTFwd_RToPerm_64f;
    static constexpr auto inv = zylsFFTInv_PermToR_64f;
};

template <class T, bool Fwd>
void zylReal(benchmark::State& state, int order)
{
    using Z = Zyl<T>;
    const size_t n = size_t(1) << order;
    int32_t s, i, w;
    Z::getSize(order, FftNoDivByAny, 0, &s, &i, &w);
    Bytes spec(s), init(i), work(w);
    typename Z::Spec* fs;
    // The order, flag and hint repeat those of the getSize call, because the buffers were sized
    // for them. spec has to stay in scope for as long as fs is used.
    Z::init(&fs, order, FftNoDivByAny, 0, spec.p(), init.p());
    // The same n + 2 reals as on the FFTW side, where a half spectrum is n / 2 + 1 complex values:
    // order 4 gives 9 pairs, or 18 reals.
    T* x = alignedReal<T>(n + 2);
    T* y = alignedReal<T>(n + 2);
    for (auto _ : state) {
        if (Fwd)
            Z::fwd(x, y, fs, work.p());
        else
            Z::inv(x, y, fs, work.p());
        benchmark::ClobberMemory();
    }
    std::free(x);
    std::free(y);
}

#ifdef ZYL_HAVE_FFTW
template <class T, bool Fwd>
void fftwReal(benchmark::State& state, int n)
{
    T* x = alignedReal<T>(size_t(n) + 2);
    T* y = alignedReal<T>(size_t(n) + 2);
    // Planning with FFTW_MEASURE runs trial transforms that overwrite x and y, so the input is
    // saved here and copied back before timing.
    std::vector<T> keep(x, x + n + 2);
    // The branch not taken is never instantiated, which is needed because the fftwf_ functions
    // accept only float arrays and the fftw_ ones only double.
    if constexpr (std::is_same_v<T, float>) {
        fftwf_plan p = Fwd ? fftwf_plan_dft_r2c_1d(n, x, reinterpret_cast<fftwf_complex*>(y), FFTW_MEASURE)
                           : fftwf_plan_dft_c2r_1d(n, reinterpret_cast<fftwf_complex*>(x), y, FFTW_MEASURE);
        // Restored in place, since the plan is bound to x and y and fftwf_execute takes no arrays.
        std::memcpy(x, keep.data(), keep.size() * sizeof(T));
        for (auto _ : state) {
            fftwf_execute(p);
            benchmark::ClobberMemory();
        }
        fftwf_destroy_plan(p);
    } else {
        fftw_plan p = Fwd ? fftw_plan_dft_r2c_1d(n, x, reinterpret_cast<fftw_complex*>(y), FFTW_MEASURE)
                          : fftw_plan_dft_c2r_1d(n, reinterpret_cast<fftw_complex*>(x), y, FFTW_MEASURE);
        std::memcpy(x, keep.data(), keep.size() * sizeof(T));
        for (auto _ : state) {
            fftw_execute(p);
            benchmark::ClobberMemory();
        }
        fftw_destroy_plan(p);
    }
    std::free(x);
    std::free(y);
}
#endif

template <class T, bool Fwd>
void realFft(benchmark::State& state)
{
    const int order = int(state.range(0));
    if (state.range(1) == 0) {
        zylReal<T, Fwd>(state, order);
    } else {
#ifdef ZYL_HAVE_FFTW
        fftwReal<T, Fwd>(state, 1 << order);
#else
        state.SkipWithError("FFTW not installed");
#endif
    }
    // Shifting by order multiplies by the length: 1000 iterations at order 10 count as 1024000
    // samples.
    state.SetItemsProcessed(int64_t(state.iterations()) << order);
}

void BM_RealFft_Fwd_32f(benchmark::State& state)
{
    realFft<float, true>(state);
}
void BM_RealFft_Inv_32f(benchmark::State& state)
{
    realFft<float, false>(state);
}
void BM_RealFft_Fwd_64f(benchmark::State& state)
{
    realFft<double, true>(state);
}
void BM_RealFft_Inv_64f(benchmark::State& state)
{
    realFft<double, false>(state);
}

template <class T>
struct ZylDft;
template <>
struct ZylDft<float> {
    using Spec = DFTSpec_R_32f;
    static constexpr auto getSize = zylsDFTGetSize_R_32f;
    static constexpr auto init = zylsDFTInit_R_32f;
    static constexpr auto fwd = zylsDFTFwd_RToCCS_32f;
};
template <>
struct ZylDft<double> {
    using Spec = DFTSpec_R_64f;
    static constexpr auto getSize = zylsDFTGetSize_R_64f;
    static constexpr auto init = zylsDFTInit_R_64f;
    static constexpr auto fwd = zylsDFTFwd_RToCCS_64f;
};

template <class T>
void realDftCcs(benchmark::State& state)
{
    using Z = ZylDft<T>;
    const int n = int(state.range(0));
    if (state.range(1) == 0) {
        int32_t s, i, w;
        Z::getSize(n, FftNoDivByAny, 0, &s, &i, &w);
        Bytes spec(s), init(i), work(w);
        // Unlike the FFT init above, this one takes the spec pointer itself rather than its
        // address, so the buffer is cast directly.
        auto* ds = reinterpret_cast<typename Z::Spec*>(spec.p());
        Z::init(n, FftNoDivByAny, 0, ds, init.p());
        T* x = alignedReal<T>(size_t(n) + 2);
        T* y = alignedReal<T>(size_t(n) + 2);
        for (auto _ : state) {
            Z::fwd(x, y, ds, work.p());
            benchmark::ClobberMemory();
        }
        std::free(x);
        std::free(y);
    } else {
#ifdef ZYL_HAVE_FFTW
        fftwReal<T, true>(state, n);
#else
        state.SkipWithError("FFTW not installed");
#endif
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * n);
}

void BM_RealDft_FwdCCS_32f(benchmark::State& state)
{
    realDftCcs<float>(state);
}
void BM_RealDft_FwdCCS_64f(benchmark::State& state)
{
    realDftCcs<double>(state);
}

} // namespace

BENCHMARK(BM_RealFft_Fwd_32f)->Apply(orders);
BENCHMARK(BM_RealFft_Inv_32f)->Apply(orders);
BENCHMARK(BM_RealFft_Fwd_64f)->Apply(orders);
BENCHMARK(BM_RealFft_Inv_64f)->Apply(orders);
// The DFT rows need lengths and not orders, because realDftCcs uses the first argument as n
// itself.
BENCHMARK(BM_RealDft_FwdCCS_32f)->Apply(lengths);
BENCHMARK(BM_RealDft_FwdCCS_64f)->Apply(lengths);
