// Statistics against VOLK where it has the kernel and against plain loops
// compiled with the library's flags (no reassociation, so a plain
// reduction runs one addition at a time). Rates are bytes of source per
// second.
#include "zylsignal.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

#ifdef ZYL_HAVE_VOLK
#include <volk/volk.h>
#endif

namespace {

// Measures sums, dot products, norms, maxima and deviations, each as a group of benchmarks over
// the same lengths. Each benchmark builds its inputs with Buf, which repeats the same pattern for
// the same length and base, then passes a lambda to run, which times it and converts iterations
// into bytes. Contenders within a group use equal bases and equal byte counts, so their rates
// compare directly. The plain functions are the scalar baselines, and the VOLK variants are
// compiled and registered only when ZYL_HAVE_VOLK is defined.
void statSizes(benchmark::internal::Benchmark* b)
{
    for (int64_t n : {16, 256, 4096, 65536, 1 << 20, 1 << 24})
        b->Arg(n);
}

// Owns a 64-byte aligned array filled with a repeatable pattern, and frees it on destruction.
template <class T>
struct Buf {
    T* p;
    explicit Buf(size_t n, double base)
    {
        // aligned_alloc expects a size that is a multiple of the alignment, so the byte count is
        // rounded up, then 64 spare bytes are added. For 16 floats that is 64 bytes rounded to 64,
        // then 128 in total.
        p = static_cast<T*>(std::aligned_alloc(64, (n * sizeof(T) + 63) / 64 * 64 + 64));
        // The remainders run through 0 to 1012 in scattered order and repeat every 1013 elements,
        // so values stay between base and base + 1.012. With base 1.0 the first three are 1.0,
        // 1.828 and 1.643.
        for (size_t i = 0; i < n; ++i)
            p[i] = T(base + double((i * 7919) % 1013) * 0.001);
    }
    ~Buf() { std::free(p); }
    // Copying is disabled because two objects holding the same pointer would both free it.
    Buf(const Buf&) = delete;
    Buf& operator=(const Buf&) = delete;
};

// bytesPerIter must cover all source arrays read by one call of f, since it alone determines the
// reported rate.
template <class F>
void run(benchmark::State& st, int64_t bytesPerIter, F f)
{
    for (auto _ : st) {
        f();
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * bytesPerIter);
}

// Kept out of line so the loop stays a real call and is not merged into the benchmark body. An
// empty input gives 0.
__attribute__((noinline)) float plainSum(const float* x, int n)
{
    float s = 0;
    for (int i = 0; i < n; ++i)
        s += x[i];
    return s;
}
// fma rounds once per element instead of once for the product and again for the sum.
__attribute__((noinline)) float plainDot(const float* a, const float* b, int n)
{
    float s = 0;
    for (int i = 0; i < n; ++i)
        s = std::fma(a[i], b[i], s);
    return s;
}
__attribute__((noinline)) double plainDot64(const double* a, const double* b, int n)
{
    double s = 0;
    for (int i = 0; i < n; ++i)
        s = std::fma(a[i], b[i], s);
    return s;
}
// Accumulates in double. The product of two floats fits a double exactly, so only the additions
// round before the final narrowing to float.
__attribute__((noinline)) float plainNormL2(const float* x, int n)
{
    double s = 0;
    for (int i = 0; i < n; ++i)
        s += double(x[i]) * x[i];
    return float(std::sqrt(s));
}
// Needs n of at least 1, because x[0] seeds the result. A comparison with NaN is false and picks
// x[i], so a NaN is taken and then displaced by the next element.
__attribute__((noinline)) float plainMax(const float* x, int n)
{
    float m = x[0];
    for (int i = 1; i < n; ++i)
        m = m > x[i] ? m : x[i];
    return m;
}
// The strict comparison keeps the first of equal maxima: {1, 3, 3} gives 1. Ties do occur here, as
// Buf's pattern repeats in long arrays.
__attribute__((noinline)) int plainMaxIndx(const float* x, int n)
{
    int k = 0;
    for (int i = 1; i < n; ++i)
        if (x[i] > x[k])
            k = i;
    return k;
}
__attribute__((noinline)) void plainMeanStdDev(const float* x, int n, float* m, float* d)
{
    // One pass gathers the sum and the sum of squares. For {1, 2, 3}, s = 6 and q = 14, so the
    // mean is 2 and the deviation is sqrt((42 - 36) / (3 * 2)) = 1. The n - 1 divisor needs n of
    // at least 2, and the product is formed in double because n * (n - 1) would overflow int at
    // 65536.
    double s = 0, q = 0;
    for (int i = 0; i < n; ++i) {
        s += x[i];
        q += double(x[i]) * x[i];
    }
    *m = float(s / n);
    *d = float(std::sqrt((q * n - s * s) / (double(n) * (n - 1))));
}

// ---- sums ------------------------------------------------------------------------------

void BM_Sum_32f_accurate(benchmark::State& st)
{
    const int n = int(st.range(0));
    Buf<float> x(n, 1.0);
    float r;
    run(st, int64_t(n) * 4, [&] { zylsSum_32f(x.p, n, &r, AlgHintAccurate); });
}
BENCHMARK(BM_Sum_32f_accurate)->Apply(statSizes);
void BM_Sum_32f_fast(benchmark::State& st)
{
    const int n = int(st.range(0));
    Buf<float> x(n, 1.0);
    float r;
    // Same data as the accurate variant; only the hint differs, so the gap between the two is the
    // price of accuracy.
    run(st, int64_t(n) * 4, [&] { zylsSum_32f(x.p, n, &r, AlgHintFast); });
}
BENCHMARK(BM_Sum_32f_fast)->Apply(statSizes);
void BM_Sum_32f_plain(benchmark::State& st)
{
    const int n = int(st.range(0));
    Buf<float> x(n, 1.0);
    float r;
    // DoNotOptimize keeps the returned value in use, so the call cannot be discarded.
    run(st, int64_t(n) * 4, [&] { benchmark::DoNotOptimize(r = plainSum(x.p, n)); });
}
BENCHMARK(BM_Sum_32f_plain)->Apply(statSizes);
#ifdef ZYL_HAVE_VOLK
void BM_Sum_32f_volk(benchmark::State& st)
{
    const int n = int(st.range(0));
    Buf<float> x(n, 1.0);
    float r;
    run(st, int64_t(n) * 4, [&] { volk_32f_accumulator_s32f(&r, x.p, unsigned(n)); });
}
BENCHMARK(BM_Sum_32f_volk)->Apply(statSizes);
#endif

// ---- dot products ------------------------------------------------------------------------

void BM_DotProd_32f(benchmark::State& st)
{
    const int n = int(st.range(0));
    // b follows the same pattern as a, shifted by -1.5, so it runs from -0.5 to 0.512 and the
    // products have mixed signs.
    Buf<float> a(n, 1.0), b(n, -0.5);
    float r;
    // Eight bytes per element: one float from each of two sources.
    run(st, int64_t(n) * 8, [&] { zylsDotProd_32f(a.p, b.p, n, &r); });
}
BENCHMARK(BM_DotProd_32f)->Apply(statSizes);
void BM_DotProd_32f_plain(benchmark::State& st)
{
    const int n = int(st.range(0));
    Buf<float> a(n, 1.0), b(n, -0.5);
    float r;
    run(st, int64_t(n) * 8, [&] { benchmark::DoNotOptimize(r = plainDot(a.p, b.p, n)); });
}
BENCHMARK(BM_DotProd_32f_plain)->Apply(statSizes);
#ifdef ZYL_HAVE_VOLK
void BM_DotProd_32f_volk(benchmark::State& st)
{
    const int n = int(st.range(0));
    Buf<float> a(n, 1.0), b(n, -0.5);
    float r;
    run(st, int64_t(n) * 8, [&] { volk_32f_x2_dot_prod_32f(&r, a.p, b.p, unsigned(n)); });
}
BENCHMARK(BM_DotProd_32f_volk)->Apply(statSizes);
#endif
void BM_DotProd_64f(benchmark::State& st)
{
    const int n = int(st.range(0));
    Buf<double> a(n, 1.0), b(n, -0.5);
    double r;
    // Sixteen bytes per element, for two sources of doubles.
    run(st, int64_t(n) * 16, [&] { zylsDotProd_64f(a.p, b.p, n, &r); });
}
BENCHMARK(BM_DotProd_64f)->Apply(statSizes);
void BM_DotProd_64f_plain(benchmark::State& st)
{
    const int n = int(st.range(0));
    Buf<double> a(n, 1.0), b(n, -0.5);
    double r;
    run(st, int64_t(n) * 16, [&] { benchmark::DoNotOptimize(r = plainDot64(a.p, b.p, n)); });
}
BENCHMARK(BM_DotProd_64f_plain)->Apply(statSizes);

// ---- norms and extrema --------------------------------------------------------------------

void BM_Norm_L2_32f(benchmark::State& st)
{
    const int n = int(st.range(0));
    Buf<float> x(n, -2.0);
    float r;
    run(st, int64_t(n) * 4, [&] { zylsNorm_L2_32f(x.p, n, &r); });
}
BENCHMARK(BM_Norm_L2_32f)->Apply(statSizes);
void BM_Norm_L2_32f_plain(benchmark::State& st)
{
    const int n = int(st.range(0));
    Buf<float> x(n, -2.0);
    float r;
    run(st, int64_t(n) * 4, [&] { benchmark::DoNotOptimize(r = plainNormL2(x.p, n)); });
}
BENCHMARK(BM_Norm_L2_32f_plain)->Apply(statSizes);

void BM_Max_32f(benchmark::State& st)
{
    const int n = int(st.range(0));
    // With base -2.0 all values are negative, from -2.0 to -0.988, so the maximum is below zero.
    Buf<float> x(n, -2.0);
    float r;
    run(st, int64_t(n) * 4, [&] { zylsMax_32f(x.p, n, &r); });
}
BENCHMARK(BM_Max_32f)->Apply(statSizes);
void BM_Max_32f_plain(benchmark::State& st)
{
    const int n = int(st.range(0));
    Buf<float> x(n, -2.0);
    float r;
    run(st, int64_t(n) * 4, [&] { benchmark::DoNotOptimize(r = plainMax(x.p, n)); });
}
BENCHMARK(BM_Max_32f_plain)->Apply(statSizes);

void BM_MaxIndx_32f(benchmark::State& st)
{
    const int n = int(st.range(0));
    Buf<float> x(n, -2.0);
    float r;
    int32_t k;
    // Returns the value together with its index, while the plain peer returns the index alone.
    run(st, int64_t(n) * 4, [&] { zylsMaxIndx_32f(x.p, n, &r, &k); });
}
BENCHMARK(BM_MaxIndx_32f)->Apply(statSizes);
void BM_MaxIndx_32f_plain(benchmark::State& st)
{
    const int n = int(st.range(0));
    Buf<float> x(n, -2.0);
    int k;
    run(st, int64_t(n) * 4, [&] { benchmark::DoNotOptimize(k = plainMaxIndx(x.p, n)); });
}
BENCHMARK(BM_MaxIndx_32f_plain)->Apply(statSizes);
#ifdef ZYL_HAVE_VOLK
void BM_MaxIndx_32f_volk(benchmark::State& st)
{
    const int n = int(st.range(0));
    Buf<float> x(n, -2.0);
    uint32_t k;
    run(st, int64_t(n) * 4, [&] { volk_32f_index_max_32u(&k, x.p, unsigned(n)); });
}
BENCHMARK(BM_MaxIndx_32f_volk)->Apply(statSizes);
#endif

// ---- mean and standard deviation ---------------------------------------------------------

void BM_MeanStdDev_32f(benchmark::State& st)
{
    const int n = int(st.range(0));
    Buf<float> x(n, 3.0);
    float m, d;
    run(st, int64_t(n) * 4, [&] { zylsMeanStdDev_32f(x.p, n, &m, &d); });
}
BENCHMARK(BM_MeanStdDev_32f)->Apply(statSizes);
void BM_StdDev_32f_fast(benchmark::State& st)
{
    const int n = int(st.range(0));
    Buf<float> x(n, 3.0);
    float d;
    // Asks for the deviation without the mean, so it delivers one result fewer than the benchmarks
    // around it.
    run(st, int64_t(n) * 4, [&] { zylsStdDev_32f(x.p, n, &d, AlgHintFast); });
}
BENCHMARK(BM_StdDev_32f_fast)->Apply(statSizes);
void BM_MeanStdDev_32f_plain(benchmark::State& st)
{
    const int n = int(st.range(0));
    Buf<float> x(n, 3.0);
    float m, d;
    // The results leave through pointers, so run's ClobberMemory takes the place of DoNotOptimize.
    run(st, int64_t(n) * 4, [&] { plainMeanStdDev(x.p, n, &m, &d); });
}
BENCHMARK(BM_MeanStdDev_32f_plain)->Apply(statSizes);
#ifdef ZYL_HAVE_VOLK
void BM_MeanStdDev_32f_volk(benchmark::State& st)
{
    const int n = int(st.range(0));
    Buf<float> x(n, 3.0);
    float m, d;
    // VOLK takes the deviation pointer before the mean, the reverse of the other two calls.
    run(st, int64_t(n) * 4, [&] { volk_32f_stddev_and_mean_32f_x2(&d, &m, x.p, unsigned(n)); });
}
BENCHMARK(BM_MeanStdDev_32f_volk)->Apply(statSizes);
#endif

} // namespace
