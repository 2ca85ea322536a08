// The error function and the inverse hyperbolic sine and tangent beside the
// AVX2 functions of SLEEF (erf, asinh, atanh at 1.0 ulp) and of glibc's
// libmvec, on the same 4096 arguments in one run, for a narrow and a whole
// range of arguments per function. Names: Function_type/range/who, who being
// A24 A21 A11 (A53 A50 A26), sleef_u10 or mvec. Rates are elements per
// second (Erfc_64f, against SLEEF's erfc at 1.5 ulp, joins with its kernels).
// For the ratios ours / peer:
//
//   build/bench/bench/zylvmath_bench --benchmark_filter='^(Erf|Asinh|Atanh)_'
//       --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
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
__m256 _ZGVdN8v_erff(__m256);
__m256 _ZGVdN8v_asinhf(__m256);
__m256d _ZGVdN4v_atanh(__m256d);
}
#endif

namespace {

constexpr int kLen = 4096;

struct Range {
    const char* name;
    double lo, hi;
    bool logUniform; // magnitudes log-uniform over [lo, hi) with random signs, else uniform
};

template <class T>
std::vector<T> draw(const Range& r)
{
    std::mt19937_64 g(0x5EED);
    std::vector<T> v(kLen);
    if (r.logUniform) {
        std::uniform_real_distribution<double> u(std::log2(r.lo), std::log2(r.hi));
        for (auto& x : v)
            x = T(((g() & 1) ? -1.0 : 1.0) * std::exp2(u(g)));
    } else {
        std::uniform_real_distribution<double> u(r.lo, r.hi);
        for (auto& x : v)
            x = T(u(g));
    }
    return v;
}

template <class T>
using Body = std::function<void(const T* a, T* y, int n)>;

template <class T>
void add(const std::string& fn, const Range& r, const char* who, Body<T> f)
{
    if (!f)
        return;
    const std::string name = fn + "/" + r.name + "/" + who;
    benchmark::RegisterBenchmark(name.c_str(), [r, f](benchmark::State& st) {
        const std::vector<T> a = draw<T>(r);
        std::vector<T> y(kLen);
        for (auto _ : st) {
            f(a.data(), y.data(), kLen);
            benchmark::DoNotOptimize(y.data());
            benchmark::ClobberMemory();
        }
        st.SetItemsProcessed(int64_t(st.iterations()) * kLen);
    });
}

template <class T>
Body<T> ours(StatusCode (*k)(const T*, T*, int32_t))
{
    return [k](const T* a, T* y, int n) { k(a, y, n); };
}

template <class V>
[[maybe_unused]] Body<float> peerF(V v)
{
    return [v](const float* a, float* y, int n) {
        for (int i = 0; i < n; i += 8)
            _mm256_storeu_ps(y + i, v(_mm256_loadu_ps(a + i)));
    };
}
template <class V>
[[maybe_unused]] Body<double> peerD(V v)
{
    return [v](const double* a, double* y, int n) {
        for (int i = 0; i < n; i += 4)
            _mm256_storeu_pd(y + i, v(_mm256_loadu_pd(a + i)));
    };
}

template <class T>
struct Entry {
    const char* fn;
    Range narrow, whole;
    Body<T> slot[3]; // highest, middle, fastest
    Body<T> u10, mvec;
};

template <class T>
void addAll(const Entry<T>& e)
{
    const bool single = sizeof(T) == 4;
    const char* slots[3] = {single ? "A24" : "A53", single ? "A21" : "A50", single ? "A11" : "A26"};
    for (const Range& r : {e.narrow, e.whole}) {
        for (int s = 0; s < 3; ++s)
            add<T>(e.fn, r, slots[s], e.slot[s]);
        add<T>(e.fn, r, "sleef_u10", e.u10);
        add<T>(e.fn, r, "mvec", e.mvec);
    }
}

#if defined(ZYL_HAVE_SLEEF)
#define ZYL_SLEEF(x) x
#else
#define ZYL_SLEEF(x) nullptr
#endif
#if defined(ZYL_HAVE_MVEC)
#define ZYL_MVEC(x) x
#else
#define ZYL_MVEC(x) nullptr
#endif

const int kRegistered = [] {
    addAll<float>({"Erf_32f",
                   {"narrow", -3.0, 3.0, false},
                   {"whole", 1e-30, 1e30, true},
                   {ours(zylsErf_32f_A24), ours(zylsErf_32f_A21), ours(zylsErf_32f_A11)},
                   ZYL_SLEEF(peerF(Sleef_erff8_u10avx2)),
                   ZYL_MVEC(peerF(_ZGVdN8v_erff))});
    addAll<float>({"Asinh_32f",
                   {"narrow", -4.0, 4.0, false},
                   {"whole", 1e-30, 1e30, true},
                   {ours(zylsAsinh_32f_A24), ours(zylsAsinh_32f_A21), ours(zylsAsinh_32f_A11)},
                   ZYL_SLEEF(peerF(Sleef_asinhf8_u10avx2)),
                   ZYL_MVEC(peerF(_ZGVdN8v_asinhf))});
    addAll<double>({"Atanh_64f",
                    {"narrow", -0.9, 0.9, false},
                    {"whole", 1e-300, 0.999999, true},
                    {ours(zylsAtanh_64f_A53), ours(zylsAtanh_64f_A50), ours(zylsAtanh_64f_A26)},
                    ZYL_SLEEF(peerD(Sleef_atanhd4_u10avx2)),
                    ZYL_MVEC(peerD(_ZGVdN4v_atanh))});
    return 0;
}();

} // namespace
