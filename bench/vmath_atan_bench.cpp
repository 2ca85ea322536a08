// Arctangent, two-argument arctangent, arcsine and arccosine beside the AVX2
// functions of SLEEF and of glibc's libmvec, on the same 4096 arguments in
// one run, for a narrow and a whole-range set per function. Names follow
// vmath_peers_bench.cpp (Function_type/range/who; rates in elements per
// second), so that its script gives the ratios ours / peer:
//
//   build/bench/bench/zylvmath_bench --benchmark_filter='^(Atan|Atan2|Asin|Acos)_'
//       --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//       --benchmark_format=json > atan.json
//   python3 bench/vmath_peer_ratios.py atan.json
#include "zylvmath.h"

#include <benchmark/benchmark.h>

#include <immintrin.h>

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
// Registers throughput benchmarks for arctangent, two-argument arctangent, arcsine and arccosine
// at run time, pairing each accuracy variant of the library with the vector functions of SLEEF and
// libmvec that the build provides. Adapters turn every candidate into one common callable over
// whole arrays: ours() forwards an array function, while the peer adapters loop over 256-bit
// vectors. addAll() expands a function into its ranges and candidates, and add() registers each
// one under a name. All of this happens while kRegistered is initialised; the arguments are drawn
// later, when a benchmark runs.
__m256 _ZGVdN8v_atanf(__m256);
__m256 _ZGVdN8vv_atan2f(__m256, __m256);
__m256 _ZGVdN8v_acosf(__m256);
// In these names d stands for AVX2, N for unmasked, the digit for the number of lanes, and each v
// for one vector argument. C linkage is required for them to match the library's symbols.
__m256d _ZGVdN4v_asin(__m256d);
__m256d _ZGVdN4v_atan(__m256d);
__m256d _ZGVdN4vv_atan2(__m256d, __m256d);
}
#endif

namespace {

// Must stay a multiple of 8: the peer loops handle full vectors only and have no tail, so another
// length would read and write past the end of the arrays.
constexpr int kLen = 4096;

// Magnitudes uniform in [lo, hi) (or log-uniform), random signs.
struct Range {
    const char* name;
    double lo, hi;
    // When set, lo must be above zero, because draw() takes its logarithm.
    bool logUniform;
};

// The same range and seed give the same values, which is what puts all candidates on equal
// arguments.
template <class T>
std::vector<T> draw(const Range& r, uint64_t seed)
{
    std::mt19937_64 g(seed);
    std::vector<T> v(kLen);
    // For the logarithmic case the exponent is what is uniform: 1e-30 to 1e30 becomes about -99.66
    // to 99.66, so tiny and huge magnitudes are equally likely.
    std::uniform_real_distribution<double> u(r.logUniform ? std::log2(r.lo) : r.lo, r.logUniform ? std::log2(r.hi) : r.hi);
    for (auto& x : v)
        x = T(((g() & 1) ? -1.0 : 1.0) * (r.logUniform ? std::exp2(u(g)) : u(g)));
    return v;
}

// One call over the arrays (a second source for the two-argument forms).
template <class T>
using Body = std::function<void(const T* a, const T* b, T* y, int n)>;

template <class T>
void add(const char* fn, const Range& r, const char* who, Body<T> f)
{
    const std::string name = std::string(fn) + "/" + r.name + "/" + who;
    // r and f are captured by value because the lambda runs long after add() has returned.
    benchmark::RegisterBenchmark(name.c_str(), [r, f](benchmark::State& st) {
        // Drawn before the timed loop. One-argument bodies ignore b, but still receive it so that
        // all share one signature.
        const std::vector<T> a = draw<T>(r, 11), b = draw<T>(r, 12);
        std::vector<T> y(kLen);
        for (auto _ : st) {
            f(a.data(), b.data(), y.data(), kLen);
            benchmark::DoNotOptimize(y.data());
            benchmark::ClobberMemory();
        }
        st.SetItemsProcessed(int64_t(st.iterations()) * kLen);
    });
}

// The overload is chosen by the function's signature, one source here and two below; the returned
// status is dropped.
template <class T>
Body<T> ours(StatusCode (*f)(const T*, T*, int32_t))
{
    return [f](const T* a, const T*, T* y, int n) { f(a, y, n); };
}
template <class T>
Body<T> ours(StatusCode (*f)(const T*, const T*, T*, int32_t))
{
    return [f](const T* a, const T* b, T* y, int n) { f(a, b, y, n); };
}

// The time includes a load, a call and a store per 8 elements. Unaligned moves are needed, since a
// vector's buffer is not guaranteed to be 32-byte aligned.
template <class P>
Body<float> peerf(P f)
{
    return [f](const float* a, const float*, float* y, int n) {
        for (int i = 0; i < n; i += 8)
            _mm256_storeu_ps(y + i, f(_mm256_loadu_ps(a + i)));
    };
}
template <class P>
Body<float> peerf2(P f)
{
    return [f](const float* a, const float* b, float* y, int n) {
        for (int i = 0; i < n; i += 8)
            _mm256_storeu_ps(y + i, f(_mm256_loadu_ps(a + i), _mm256_loadu_ps(b + i)));
    };
}
// Doubles fill four lanes, so the step is 4.
template <class P>
Body<double> peerd(P f)
{
    return [f](const double* a, const double*, double* y, int n) {
        for (int i = 0; i < n; i += 4)
            _mm256_storeu_pd(y + i, f(_mm256_loadu_pd(a + i)));
    };
}
template <class P>
Body<double> peerd2(P f)
{
    return [f](const double* a, const double* b, double* y, int n) {
        for (int i = 0; i < n; i += 4)
            _mm256_storeu_pd(y + i, f(_mm256_loadu_pd(a + i), _mm256_loadu_pd(b + i)));
    };
}

// Our three slots (highest, middle, fastest), then the peers that exist.
template <class T>
void addAll(const char* fn, const Range& narrow, const Range& whole, const Body<T> (&slot)[3], Body<T> u10,
            Body<T> u35, Body<T> mvec)
{
    // These labels must follow the order of slot, so callers pass the A24 or A53 function first.
    const bool single = sizeof(T) == 4;
    const char* names[3] = {single ? "A24" : "A53", single ? "A21" : "A50", single ? "A11" : "A26"};
    for (const Range& r : {narrow, whole}) {
        for (int s = 0; s < 3; ++s)
            add<T>(fn, r, names[s], slot[s]);
        // An empty std::function tests false, so a peer absent from the build registers nothing.
        if (u10)
            add<T>(fn, r, "sleef_u10", u10);
        if (u35)
            add<T>(fn, r, "sleef_u35", u35);
        if (mvec)
            add<T>(fn, r, "mvec", mvec);
    }
}

#if defined(ZYL_HAVE_SLEEF)
#define ZYL_SLEEF(x) x
#else
// The argument is discarded, so the Sleef names need no declaration; nullptr then converts to an
// empty Body.
#define ZYL_SLEEF(x) nullptr
#endif
#if defined(ZYL_HAVE_MVEC)
#define ZYL_MVEC(x) x
#else
#define ZYL_MVEC(x) nullptr
#endif

constexpr Range kTen{"narrow", 0.0, 10.0, false};
constexpr Range kAtanWhole{"whole", 1e-30, 1e30, true};
// Double needs its own range, as 1e300 overflows a float and 1e-300 becomes zero in one.
constexpr Range kAtanWholeD{"whole", 1e-300, 1e300, true};
constexpr Range kUnit{"narrow", 0.0, 1.0, false};
constexpr Range kUnitWholeF{"whole", 1e-30, 1.0, true};
constexpr Range kUnitWholeD{"whole", 1e-300, 1.0, true};

// The initialiser's side effect is the point: everything is registered before main starts. Six
// functions with two ranges give 36 benchmarks of our own, and up to 72 with all peers.
const bool kRegistered = [] {
    // T is spelled out because it could not be deduced from a nullptr peer.
    addAll<float>("Atan_32f", kTen, kAtanWhole,
                  {ours(zylsAtan_32f_A24), ours(zylsAtan_32f_A21), ours(zylsAtan_32f_A11)},
                  ZYL_SLEEF(peerf(Sleef_atanf8_u10avx2)), ZYL_SLEEF(peerf(Sleef_atanf8_u35avx2)),
                  ZYL_MVEC(peerf(_ZGVdN8v_atanf)));
    addAll<float>("Atan2_32f", kTen, kAtanWhole,
                  {ours(zylsAtan2_32f_A24), ours(zylsAtan2_32f_A21), ours(zylsAtan2_32f_A11)},
                  ZYL_SLEEF(peerf2(Sleef_atan2f8_u10avx2)), ZYL_SLEEF(peerf2(Sleef_atan2f8_u35avx2)),
                  ZYL_MVEC(peerf2(_ZGVdN8vv_atan2f)));
    addAll<double>("Atan_64f", kTen, kAtanWholeD,
                   {ours(zylsAtan_64f_A53), ours(zylsAtan_64f_A50), ours(zylsAtan_64f_A26)},
                   ZYL_SLEEF(peerd(Sleef_atand4_u10avx2)), ZYL_SLEEF(peerd(Sleef_atand4_u35avx2)),
                   ZYL_MVEC(peerd(_ZGVdN4v_atan)));
    addAll<double>("Atan2_64f", kTen, kAtanWholeD,
                   {ours(zylsAtan2_64f_A53), ours(zylsAtan2_64f_A50), ours(zylsAtan2_64f_A26)},
                   ZYL_SLEEF(peerd2(Sleef_atan2d4_u10avx2)), ZYL_SLEEF(peerd2(Sleef_atan2d4_u35avx2)),
                   ZYL_MVEC(peerd2(_ZGVdN4vv_atan2)));
    addAll<double>("Asin_64f", kUnit, kUnitWholeD,
                   {ours(zylsAsin_64f_A53), ours(zylsAsin_64f_A50), ours(zylsAsin_64f_A26)},
                   ZYL_SLEEF(peerd(Sleef_asind4_u10avx2)), ZYL_SLEEF(peerd(Sleef_asind4_u35avx2)),
                   ZYL_MVEC(peerd(_ZGVdN4v_asin)));
    addAll<float>("Acos_32f", kUnit, kUnitWholeF,
                  {ours(zylsAcos_32f_A24), ours(zylsAcos_32f_A21), ours(zylsAcos_32f_A11)},
                  ZYL_SLEEF(peerf(Sleef_acosf8_u10avx2)), ZYL_SLEEF(peerf(Sleef_acosf8_u35avx2)),
                  ZYL_MVEC(peerf(_ZGVdN8v_acosf)));
    return true;
}();

} // namespace
