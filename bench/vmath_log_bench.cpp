// The real logarithms of libzylvmath against the AVX2 vector logarithms of
// SLEEF and of glibc's libmvec, on the same data in one run. Each benchmark
// also reports the largest error it made on its data (ulp, against the x87
// extended-precision logarithm), so that peers are compared at the same or
// better accuracy:
//
//   build/bench/bench/zylvmath_bench --benchmark_filter='^L' --benchmark_repetitions=9
//       --benchmark_report_aggregates_only=true
#include "zylvmath.h"

#include <benchmark/benchmark.h>
#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#if defined(ZYL_HAVE_SLEEF)
#include <sleef.h>
#endif

#if defined(ZYL_HAVE_MVEC)
extern "C" {
// C linkage keeps these names as written, which the linker needs to find them in libmvec. An N8v
// entry maps eight floats to eight results, an N4v entry four doubles.
__m256 _ZGVdN8v_logf(__m256);
__m256 _ZGVdN8v_log10f(__m256);
__m256 _ZGVdN8v_log1pf(__m256);
__m256d _ZGVdN4v_log(__m256d);
__m256d _ZGVdN4v_log10(__m256d);
__m256d _ZGVdN4v_log1p(__m256d);
}
#endif

namespace {

// The values 0, 1 and 2 also index the cache in data(), so a new function needs a larger array
// there and a branch of its own in exact(), where whatever is not Ln or Log10 counts as Log1p.
enum class Fn { Ln, Log10, Log1p };

// 16 KiB of arguments: logarithmically spread over [1e-3, 1e3] (ln, log10),
// over (-1, 1e3] with many small ones (log1p).
template <class F>
const std::vector<F>& data(Fn fn)
{
    // One cache per element type and function, filled on first use and then returned by reference,
    // so that all candidates for a function read the very same arguments.
    static std::vector<F> d[3];
    std::vector<F>& v = d[int(fn)];
    if (v.empty()) {
        std::mt19937_64 g(0x10C);
        std::uniform_real_distribution<double> u(-3, 3);
        // 16384 bytes make 4096 floats or 2048 doubles, both whole numbers of AVX vectors, as the
        // peer loops require.
        v.resize(16384 / sizeof(F));
        for (auto& x : v) {
            x = F(std::pow(10.0, u(g)));
            // For log1p about half the elements are replaced. The quotient lies in [0, 1), as 3 /
            // 3.0001 is about 0.99997, and half of these are then shifted down by 0.999. The
            // lowest value is -0.999, which stays above the pole at -1.
            if (fn == Fn::Log1p && g() % 2)
                x = F(std::fabs(u(g)) / 3.0001 - (g() % 2 ? 0.999 : 0.0));
        }
    }
    return v;
}

// Widening x to long double is exact, so the reference is the logarithm of the very argument the
// kernel received, and its own rounding is small beside an ulp of F.
template <class F>
long double exact(Fn fn, F x)
{
    const long double v = x;
    return fn == Fn::Ln ? std::log(v) : fn == Fn::Log10 ? std::log10(v) : std::log1p(v);
}

template <class F>
double maxUlp(Fn fn, const std::vector<F>& x, const std::vector<F>& y)
{
    double worst = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        const long double e = exact(fn, x[i]);
        const int p = sizeof(F) == 4 ? 24 : 53;
        // One unit in the last place of a p-bit result in the binade of e. For e = -6.9 in float,
        // ilogb gives 2 and the unit is 2^(2 - 24 + 1) = 2^-21, about 4.8e-7.
        const long double ulp = std::ldexp(1.0L, std::ilogb(e) - p + 1);
        worst = std::max(worst, double(std::fabs((long double)y[i] - e) / ulp));
    }
    return worst;
}

// Only the calls of f are timed. The arguments come from the cache in data(), and y lives on after
// the loop so that its last contents can be checked.
template <class F>
void run(benchmark::State& state, Fn fn, const std::function<void(const F*, F*, int)>& f)
{
    const std::vector<F>& x = data<F>(fn);
    std::vector<F> y(x.size());
    const int n = int(x.size());
    for (auto _ : state) {
        f(x.data(), y.data(), n);
        benchmark::DoNotOptimize(y.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * n);
    // Computed after the timing loop, so the slow extended-precision logarithms do not count
    // towards the rate.
    state.counters["max_ulp"] = maxUlp(fn, x, y);
}

// Wraps a kernel in the signature shared with the peers and drops its status code.
template <class F>
std::function<void(const F*, F*, int)> ours(StatusCode (*k)(const F*, F*, int32_t))
{
    return [k](const F* x, F* y, int n) { k(x, y, n); };
}

// A peer's eight-float (four-double) entry over the whole array.
template <class V>
std::function<void(const float*, float*, int)> peer8(V v)
{
    // Unaligned loads and stores, since std::vector promises no 32-byte alignment. The step has no
    // tail handling and relies on the array length being a multiple of 8.
    return [v](const float* x, float* y, int n) {
        for (int i = 0; i < n; i += 8)
            _mm256_storeu_ps(y + i, v(_mm256_loadu_ps(x + i)));
    };
}

template <class V>
std::function<void(const double*, double*, int)> peer4(V v)
{
    return [v](const double* x, double* y, int n) {
        for (int i = 0; i < n; i += 4)
            _mm256_storeu_pd(y + i, v(_mm256_loadu_pd(x + i)));
    };
}

template <class F>
void add(const std::string& name, Fn fn, std::function<void(const F*, F*, int)> f)
{
    // The lambda captures fn and f by value because the benchmark runs long after add() has
    // returned.
    benchmark::RegisterBenchmark(name.c_str(), [fn, f](benchmark::State& s) { run<F>(s, fn, f); });
}

// The initializer runs before main, which puts the benchmarks in the library's list before it is
// asked to run them. The value itself carries nothing.
const bool kRegistered = [] {
    add<float>("Ln_32f/zyl_A24", Fn::Ln, ours(zylsLn_32f_A24));
    add<float>("Ln_32f/zyl_A21", Fn::Ln, ours(zylsLn_32f_A21));
    add<float>("Ln_32f/zyl_A11", Fn::Ln, ours(zylsLn_32f_A11));
    add<double>("Ln_64f/zyl_A53", Fn::Ln, ours(zylsLn_64f_A53));
    add<double>("Ln_64f/zyl_A50", Fn::Ln, ours(zylsLn_64f_A50));
    add<double>("Ln_64f/zyl_A26", Fn::Ln, ours(zylsLn_64f_A26));
    add<float>("Log10_32f/zyl_A24", Fn::Log10, ours(zylsLog10_32f_A24));
    add<float>("Log10_32f/zyl_A21", Fn::Log10, ours(zylsLog10_32f_A21));
    add<float>("Log10_32f/zyl_A11", Fn::Log10, ours(zylsLog10_32f_A11));
    add<double>("Log10_64f/zyl_A53", Fn::Log10, ours(zylsLog10_64f_A53));
    add<double>("Log10_64f/zyl_A50", Fn::Log10, ours(zylsLog10_64f_A50));
    add<double>("Log10_64f/zyl_A26", Fn::Log10, ours(zylsLog10_64f_A26));
    add<float>("Log1p_32f/zyl_A24", Fn::Log1p, ours(zylsLog1p_32f_A24));
    add<float>("Log1p_32f/zyl_A21", Fn::Log1p, ours(zylsLog1p_32f_A21));
    add<float>("Log1p_32f/zyl_A11", Fn::Log1p, ours(zylsLog1p_32f_A11));
    add<double>("Log1p_64f/zyl_A53", Fn::Log1p, ours(zylsLog1p_64f_A53));
    add<double>("Log1p_64f/zyl_A50", Fn::Log1p, ours(zylsLog1p_64f_A50));
    add<double>("Log1p_64f/zyl_A26", Fn::Log1p, ours(zylsLog1p_64f_A26));
#if defined(ZYL_HAVE_SLEEF)
    // The part before the slash matches that of our own entries, so one filter selects a kernel
    // together with its peers.
    add<float>("Ln_32f/sleef_u10", Fn::Ln, peer8(Sleef_logf8_u10avx2));
    add<float>("Ln_32f/sleef_u35", Fn::Ln, peer8(Sleef_logf8_u35avx2));
    add<double>("Ln_64f/sleef_u10", Fn::Ln, peer4(Sleef_logd4_u10avx2));
    add<double>("Ln_64f/sleef_u35", Fn::Ln, peer4(Sleef_logd4_u35avx2));
    add<float>("Log10_32f/sleef_u10", Fn::Log10, peer8(Sleef_log10f8_u10avx2));
    add<double>("Log10_64f/sleef_u10", Fn::Log10, peer4(Sleef_log10d4_u10avx2));
    add<float>("Log1p_32f/sleef_u10", Fn::Log1p, peer8(Sleef_log1pf8_u10avx2));
    add<double>("Log1p_64f/sleef_u10", Fn::Log1p, peer4(Sleef_log1pd4_u10avx2));
#endif
#if defined(ZYL_HAVE_MVEC)
    add<float>("Ln_32f/mvec", Fn::Ln, peer8(_ZGVdN8v_logf));
    add<double>("Ln_64f/mvec", Fn::Ln, peer4(_ZGVdN4v_log));
    add<float>("Log10_32f/mvec", Fn::Log10, peer8(_ZGVdN8v_log10f));
    add<double>("Log10_64f/mvec", Fn::Log10, peer4(_ZGVdN4v_log10));
    add<float>("Log1p_32f/mvec", Fn::Log1p, peer8(_ZGVdN8v_log1pf));
    add<double>("Log1p_64f/mvec", Fn::Log1p, peer4(_ZGVdN4v_log1p));
#endif
    return true;
}();

} // namespace
