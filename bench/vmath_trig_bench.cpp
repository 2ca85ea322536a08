// Sine, cosine, sine-and-cosine and tangent against the vector-math peers on
// the same data in one run: arguments in [-pi, pi] and in [-1e6, 1e6]. Peers
// at the same or better accuracy: A24/A53 against the 1-ulp variants, A21/A50
// and A11/A26 also against the 3.5-ulp ones and the C library's vector entry
// points (4 ulp).
#include "zylvmath.h"

#include <benchmark/benchmark.h>

#include <immintrin.h>

#include <cmath>
#include <random>
#include <vector>

#if defined(ZYL_HAVE_SLEEF)
#include <sleef.h>
#endif

#if defined(ZYL_HAVE_MVEC)
// Declared by hand with C linkage, so the names link unmangled. In the x86-64 vector function ABI,
// d means AVX2, N unmasked, 8 or 4 the lane count and v a vector argument.
extern "C" __m256 _ZGVdN8v_sinf(__m256);
extern "C" __m256 _ZGVdN8v_cosf(__m256);
extern "C" __m256 _ZGVdN8v_tanf(__m256);
extern "C" __m256d _ZGVdN4v_cos(__m256d);
#endif

namespace {

// Must stay a multiple of 8: the peer loops step by 8 floats or 4 doubles with no tail, so another
// length would make the last group run past the end of the vectors.
constexpr int kLen = 4096;

// Returns the shared input for one element type, filled on first use and reused afterwards. The
// range is an index, 0 for the narrow interval and 1 for the wide one.
template <class T>
const std::vector<T>& data(int range)
{
    static std::vector<T> v[2];
    std::vector<T>& d = v[range];
    if (d.empty()) {
        // Fixed seeds give the same arguments in each run. Values are drawn as double and then
        // converted, so the float and double sets hold the same numbers up to rounding.
        std::mt19937_64 g(range ? 77 : 42);
        const double r = range ? 1e6 : 3.141592653589793;
        // With r = 1e6, only about 3 in a million draws fall inside [-pi, pi], so the wide set
        // consists almost wholly of arguments that need range reduction.
        std::uniform_real_distribution<double> u(-r, r);
        d.resize(kLen);
        for (auto& x : d)
            x = T(u(g));
    }
    return d;
}

// Follows the same 0 and 1 coding as data(); change the two together or the labels will misstate
// the interval.
const char* rangeName(int r) { return r ? "[-1e6,1e6]" : "[-pi,pi]"; }

// Times an array function that does its own looping: one call covers all kLen elements. T can't be
// deduced from the arguments, so callers spell it out.
template <class T, class F>
void runOurs(benchmark::State& st, F f, int range)
{
    // Fetched before the timed loop, so generating the numbers is not measured.
    const auto& x = data<T>(range);
    std::vector<T> y(kLen);
    for (auto _ : st) {
        f(x.data(), y.data(), kLen);
        // Exposing the pointer and then clobbering memory makes the stores count as observed;
        // without the pair the compiler could drop work whose result is never read.
        benchmark::DoNotOptimize(y.data());
        benchmark::ClobberMemory();
    }
    // Items are elements, not calls, so rates compare directly between array functions and 4- or
    // 8-lane peers.
    st.SetItemsProcessed(int64_t(st.iterations()) * kLen);
    st.SetLabel(rangeName(range));
}

// An item here is one sine and cosine pair, so compare its rate with other pair benchmarks.
template <class F>
void runOurs2(benchmark::State& st, F f, int range)
{
    const auto& x = data<float>(range);
    std::vector<float> s(kLen), c(kLen);
    for (auto _ : st) {
        f(x.data(), s.data(), c.data(), kLen);
        benchmark::DoNotOptimize(s.data());
        benchmark::DoNotOptimize(c.data());
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(int64_t(st.iterations()) * kLen);
    st.SetLabel(rangeName(range));
}

// Peers work on one register, so this loop supplies the loads and stores: 4096 / 8 = 512 calls per
// iteration.
template <class F>
void runPeer8(benchmark::State& st, F f, int range)
{
    const auto& x = data<float>(range);
    std::vector<float> y(kLen);
    for (auto _ : st) {
        for (int i = 0; i < kLen; i += 8)
            _mm256_storeu_ps(&y[i], f(_mm256_loadu_ps(&x[i])));
        benchmark::DoNotOptimize(y.data());
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(int64_t(st.iterations()) * kLen);
    st.SetLabel(rangeName(range));
}

// The double counterpart, with 4 lanes and therefore 1024 calls per iteration.
template <class F>
void runPeer4(benchmark::State& st, F f, int range)
{
    const auto& x = data<double>(range);
    std::vector<double> y(kLen);
    for (auto _ : st) {
        for (int i = 0; i < kLen; i += 4)
            _mm256_storeu_pd(&y[i], f(_mm256_loadu_pd(&x[i])));
        benchmark::DoNotOptimize(y.data());
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(int64_t(st.iterations()) * kLen);
    st.SetLabel(rangeName(range));
}

// Registers each benchmark twice, with arguments 0 and 1. The body must use the name st, and
// st.range(0) in it reads argument number 0, not range 0. Commas in the body must sit inside
// parentheses, or the preprocessor splits it.
#define ZYL_BENCH_RANGES(name, body)                                                                          \
    void name(benchmark::State& st) { body; }                                                                \
    BENCHMARK(name)->Arg(0)->Arg(1)

// ---- ours ------------------------------------------------------------------------------------

ZYL_BENCH_RANGES(Sin_32f_A24, runOurs<float>(st, zylsSin_32f_A24, int(st.range(0))));
ZYL_BENCH_RANGES(Sin_32f_A21, runOurs<float>(st, zylsSin_32f_A21, int(st.range(0))));
ZYL_BENCH_RANGES(Sin_32f_A11, runOurs<float>(st, zylsSin_32f_A11, int(st.range(0))));
ZYL_BENCH_RANGES(Cos_64f_A53, runOurs<double>(st, zylsCos_64f_A53, int(st.range(0))));
ZYL_BENCH_RANGES(Cos_64f_A50, runOurs<double>(st, zylsCos_64f_A50, int(st.range(0))));
ZYL_BENCH_RANGES(Cos_64f_A26, runOurs<double>(st, zylsCos_64f_A26, int(st.range(0))));
ZYL_BENCH_RANGES(SinCos_32f_A24, runOurs2(st, zylsSinCos_32f_A24, int(st.range(0))));
ZYL_BENCH_RANGES(SinCos_32f_A21, runOurs2(st, zylsSinCos_32f_A21, int(st.range(0))));
ZYL_BENCH_RANGES(SinCos_32f_A11, runOurs2(st, zylsSinCos_32f_A11, int(st.range(0))));
ZYL_BENCH_RANGES(Tan_32f_A24, runOurs<float>(st, zylsTan_32f_A24, int(st.range(0))));
ZYL_BENCH_RANGES(Tan_32f_A21, runOurs<float>(st, zylsTan_32f_A21, int(st.range(0))));
ZYL_BENCH_RANGES(Tan_32f_A11, runOurs<float>(st, zylsTan_32f_A11, int(st.range(0))));

// ---- peers -----------------------------------------------------------------------------------

#if defined(ZYL_HAVE_SLEEF)
ZYL_BENCH_RANGES(Sin_32f_SleefU10, runPeer8(st, Sleef_sinf8_u10avx2, int(st.range(0))));
ZYL_BENCH_RANGES(Sin_32f_SleefU35, runPeer8(st, Sleef_sinf8_u35avx2, int(st.range(0))));
ZYL_BENCH_RANGES(Cos_64f_SleefU10, runPeer4(st, Sleef_cosd4_u10avx2, int(st.range(0))));
ZYL_BENCH_RANGES(Cos_64f_SleefU35, runPeer4(st, Sleef_cosd4_u35avx2, int(st.range(0))));
ZYL_BENCH_RANGES(Tan_32f_SleefU10, runPeer8(st, Sleef_tanf8_u10avx2, int(st.range(0))));
ZYL_BENCH_RANGES(Tan_32f_SleefU35, runPeer8(st, Sleef_tanf8_u35avx2, int(st.range(0))));

// The function is a template argument, so each instantiation calls a target fixed at compile time.
template <auto F>
void runSleefSinCos(benchmark::State& st, int range)
{
    const auto& x = data<float>(range);
    std::vector<float> s(kLen), c(kLen);
    for (auto _ : st) {
        for (int i = 0; i < kLen; i += 8) {
            // One call returns both results, sine in x and cosine in y.
            const Sleef___m256_2 r = F(_mm256_loadu_ps(&x[i]));
            _mm256_storeu_ps(&s[i], r.x);
            _mm256_storeu_ps(&c[i], r.y);
        }
        benchmark::DoNotOptimize(s.data());
        benchmark::DoNotOptimize(c.data());
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(int64_t(st.iterations()) * kLen);
    st.SetLabel(rangeName(range));
}
ZYL_BENCH_RANGES(SinCos_32f_SleefU10, runSleefSinCos<Sleef_sincosf8_u10avx2>(st, int(st.range(0))));
ZYL_BENCH_RANGES(SinCos_32f_SleefU35, runSleefSinCos<Sleef_sincosf8_u35avx2>(st, int(st.range(0))));
#endif

#if defined(ZYL_HAVE_MVEC)
ZYL_BENCH_RANGES(Sin_32f_Mvec, runPeer8(st, _ZGVdN8v_sinf, int(st.range(0))));
ZYL_BENCH_RANGES(Cos_64f_Mvec, runPeer4(st, _ZGVdN4v_cos, int(st.range(0))));
ZYL_BENCH_RANGES(Tan_32f_Mvec, runPeer8(st, _ZGVdN8v_tanf, int(st.range(0))));
// The C library's vector sine-and-cosine takes vectors of pointers; two calls
// of its sine and cosine stand in for it.
void runMvecSinCos(benchmark::State& st, int range)
{
    const auto& x = data<float>(range);
    std::vector<float> s(kLen), c(kLen);
    for (auto _ : st) {
        for (int i = 0; i < kLen; i += 8) {
            // Loaded once and passed to both calls, so the pair costs two function calls but a
            // single load.
            const __m256 v = _mm256_loadu_ps(&x[i]);
            _mm256_storeu_ps(&s[i], _ZGVdN8v_sinf(v));
            _mm256_storeu_ps(&c[i], _ZGVdN8v_cosf(v));
        }
        benchmark::DoNotOptimize(s.data());
        benchmark::DoNotOptimize(c.data());
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(int64_t(st.iterations()) * kLen);
    st.SetLabel(rangeName(range));
}
ZYL_BENCH_RANGES(SinCos_32f_Mvec, runMvecSinCos(st, int(st.range(0))));
#endif

} // namespace
