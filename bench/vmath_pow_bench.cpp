// The real powers of libzylvmath against the AVX2 vector powers of SLEEF
// (u10: within 1 ulp) and of glibc's libmvec, on the same data in one run.
// Each benchmark also reports the largest error it made on its data (ulp,
// against the x87 extended-precision power), so that peers are compared at
// the same or better accuracy. Two data sets: "typ", bases spread over
// [1/16, 16] and exponents over [-6, 6]; "wide", results over the whole
// range below overflow (y = w / ln x with |w| up to 85 or 700; for the
// constant exponent 2.375, bases from 2^-50 to 2^50 or 2^-400 to 2^400).
//
//   build/bench/bench/zylvmath_bench --benchmark_filter='^Pow' --benchmark_repetitions=9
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
__m256 _ZGVdN8vv_powf(__m256, __m256);
__m256d _ZGVdN4vv_pow(__m256d, __m256d);
}
#endif

namespace {

constexpr float kConstant = 2.375f; // the constant exponent: a general one on every slot

template <class F>
struct Data {
    std::vector<F> x, y;   // bases and exponents
    std::vector<F> xc, c;  // bases for the constant exponent, and the constant in every element
};

template <class F>
const Data<F>& data(bool wide)
{
    static Data<F> d[2];
    Data<F>& v = d[wide];
    if (v.x.empty()) {
        std::mt19937_64 g(0x9057);
        std::uniform_real_distribution<double> u(-1, 1);
        const size_t n = 16384 / sizeof(F);
        v.x.resize(n);
        v.y.resize(n);
        v.xc.resize(n);
        v.c.assign(n, F(kConstant));
        const double wmax = sizeof(F) == 4 ? 85 : 700;
        for (size_t i = 0; i < n; ++i) {
            v.x[i] = F(std::exp2(4 * u(g)));
            v.y[i] = wide ? F(wmax * u(g) / std::log(double(v.x[i]))) : F(6 * u(g));
            // results over the range: |x|^2.375 up to 2^(+-119) or 2^(+-950)
            v.xc[i] = wide ? F(std::exp2((sizeof(F) == 4 ? 50 : 400) * u(g))) : v.x[i];
        }
    }
    return v;
}

template <class F>
double maxUlp(const std::vector<F>& x, const std::vector<F>& y, const std::vector<F>& r)
{
    double worst = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        const long double e = std::pow((long double)x[i], (long double)y[i]);
        const int p = sizeof(F) == 4 ? 24 : 53;
        const long double ulp = std::ldexp(1.0L, std::ilogb(e) - p + 1);
        worst = std::max(worst, double(std::fabs((long double)r[i] - e) / ulp));
    }
    return worst;
}

template <class F>
using Fn = std::function<void(const F*, const F*, F*, int)>;

template <class F>
void run(benchmark::State& state, bool wide, bool constant, const Fn<F>& f)
{
    const Data<F>& d = data<F>(wide);
    const std::vector<F>& x = constant ? d.xc : d.x;
    const std::vector<F>& y = constant ? d.c : d.y;
    std::vector<F> r(x.size());
    const int n = int(x.size());
    for (auto _ : state) {
        f(x.data(), y.data(), r.data(), n);
        benchmark::DoNotOptimize(r.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * n);
    state.counters["max_ulp"] = maxUlp(x, y, r);
}

template <class F>
Fn<F> ours(StatusCode (*k)(const F*, const F*, F*, int32_t))
{
    return [k](const F* x, const F* y, F* r, int n) { k(x, y, r, n); };
}

// The constant of the peers' calls is the exponent array's, all kConstant.
template <class F>
Fn<F> oursX(StatusCode (*k)(const F*, F, F*, int32_t))
{
    return [k](const F* x, const F* y, F* r, int n) { k(x, y[0], r, n); };
}

template <class V>
Fn<float> peer8(V v)
{
    return [v](const float* x, const float* y, float* r, int n) {
        for (int i = 0; i < n; i += 8)
            _mm256_storeu_ps(r + i, v(_mm256_loadu_ps(x + i), _mm256_loadu_ps(y + i)));
    };
}

template <class V>
Fn<double> peer4(V v)
{
    return [v](const double* x, const double* y, double* r, int n) {
        for (int i = 0; i < n; i += 4)
            _mm256_storeu_pd(r + i, v(_mm256_loadu_pd(x + i), _mm256_loadu_pd(y + i)));
    };
}

template <class F>
void add(const std::string& name, bool constant, const Fn<F>& f)
{
    for (bool wide : {false, true}) {
        const std::string full = name + (wide ? "/wide" : "/typ");
        benchmark::RegisterBenchmark(full.c_str(), [wide, constant, f](benchmark::State& s) {
            run<F>(s, wide, constant, f);
        });
    }
}

template <class F>
void addPeers(const std::string& fn, bool constant)
{
#if defined(ZYL_HAVE_SLEEF)
    if constexpr (sizeof(F) == 4)
        add<float>(fn + "/sleef_u10", constant, peer8([](__m256 a, __m256 b) { return Sleef_powf8_u10avx2(a, b); }));
    else
        add<double>(fn + "/sleef_u10", constant, peer4([](__m256d a, __m256d b) { return Sleef_powd4_u10avx2(a, b); }));
#endif
#if defined(ZYL_HAVE_MVEC)
    if constexpr (sizeof(F) == 4)
        add<float>(fn + "/libmvec", constant, peer8([](__m256 a, __m256 b) { return _ZGVdN8vv_powf(a, b); }));
    else
        add<double>(fn + "/libmvec", constant, peer4([](__m256d a, __m256d b) { return _ZGVdN4vv_pow(a, b); }));
#endif
    (void)fn;
    (void)constant;
}

const bool kRegistered = [] {
    add<float>("Pow_32f/zyl_A24", false, ours(zylsPow_32f_A24));
    add<float>("Pow_32f/zyl_A21", false, ours(zylsPow_32f_A21));
    add<float>("Pow_32f/zyl_A11", false, ours(zylsPow_32f_A11));
    addPeers<float>("Pow_32f", false);
    add<double>("Pow_64f/zyl_A53", false, ours(zylsPow_64f_A53));
    add<double>("Pow_64f/zyl_A50", false, ours(zylsPow_64f_A50));
    add<double>("Pow_64f/zyl_A26", false, ours(zylsPow_64f_A26));
    addPeers<double>("Pow_64f", false);
    add<float>("Powx_32f/zyl_A24", true, oursX(zylsPowx_32f_A24));
    add<float>("Powx_32f/zyl_A11", true, oursX(zylsPowx_32f_A11));
    addPeers<float>("Powx_32f", true);
    add<double>("Powx_64f/zyl_A53", true, oursX(zylsPowx_64f_A53));
    add<double>("Powx_64f/zyl_A50", true, oursX(zylsPowx_64f_A50));
    add<double>("Powx_64f/zyl_A26", true, oursX(zylsPowx_64f_A26));
    addPeers<double>("Powx_64f", true);
    return true;
}();

} // namespace
