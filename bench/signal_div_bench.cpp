// Division, magnitude and power spectrum against VOLK where it has the
// kernel and plain loops compiled with the library's flags. Rates are bytes
// of destination per second.
#include "zylsignal.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <complex>
#include <cstdlib>
#include <vector>

#ifdef ZYL_HAVE_VOLK
#include <volk/volk.h>
#endif

namespace {

// Every benchmark here applies this list, so library, plain and VOLK rows line up at equal n. The
// range runs from 16 floats (64 bytes) to 4194304 floats (16 MiB) in each real buffer.
void divSizes(benchmark::internal::Benchmark* b)
{
    for (int64_t n : {16, 64, 256, 1024, 4096, 16384, 65536, 262144, 1 << 20, 1 << 22})
        b->Arg(n);
}

// 64-byte aligned float buffers with nonzero, varied values.
struct Floats {
    float* p;
    explicit Floats(size_t n, float base)
    {
        // aligned_alloc wants a size that is a multiple of the alignment, so the byte count is
        // rounded up to 64 and one more 64-byte block is added: n = 16 gives 64 + 64 = 128 bytes.
        p = static_cast<float*>(std::aligned_alloc(64, (n * 4 + 63) / 64 * 64 + 64));
        // The values repeat every 97 elements and span base to base + 35.52. With base 1.5 the
        // divisor therefore stays between 1.5 and 37.02 and never reaches zero.
        for (size_t i = 0; i < n; ++i)
            p[i] = base + float(i % 97) * 0.37f;
    }
    ~Floats() { std::free(p); }
    // The destructor frees p, so a copy would free the same block twice.
    Floats(const Floats&) = delete;
    Floats& operator=(const Floats&) = delete;
};

template <class F>
void run(benchmark::State& st, int64_t bytesPerIter, F f)
{
    for (auto _ : st) {
        f();
        // Makes the compiler treat memory as read here, so the stores into the destination can't
        // be dropped or merged across iterations.
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * bytesPerIter);
}

// The first argument is the divisor, the order in which the library call is also given its
// buffers. noinline keeps the loop a real call, compiled without knowledge of the caller's n or
// buffers.
__attribute__((noinline)) void plainDiv32f(const float* a, const float* b, float* d, int n)
{
    for (int i = 0; i < n; ++i)
        d[i] = b[i] / a[i];
}
__attribute__((noinline)) void plainMagnitude32fc(const float* z, float* d, int n)
{
    for (int i = 0; i < n; ++i)
        d[i] = std::sqrt(z[2 * i] * z[2 * i] + z[2 * i + 1] * z[2 * i + 1]);
}
__attribute__((noinline)) void plainPower32fc(const float* z, float* d, int n)
{
    for (int i = 0; i < n; ++i)
        d[i] = z[2 * i] * z[2 * i] + z[2 * i + 1] * z[2 * i + 1];
}

void BM_Div_32f(benchmark::State& st)
{
    const int n = int(st.range(0));
    Floats a(n, 1.5f), b(n, -7.0f), d(n, 0.0f);
    run(st, int64_t(n) * 4, [&] { zylsDiv_32f(a.p, b.p, d.p, n); });
}
void BM_Div_32f_plain(benchmark::State& st)
{
    const int n = int(st.range(0));
    Floats a(n, 1.5f), b(n, -7.0f), d(n, 0.0f);
    run(st, int64_t(n) * 4, [&] { plainDiv32f(a.p, b.p, d.p, n); });
}
void BM_Magnitude_32fc(benchmark::State& st)
{
    const int n = int(st.range(0));
    // n complex values are 2n interleaved floats, real part first. The result is one float per
    // value, so the rate counts 4 bytes per element although 8 are read.
    Floats z(2 * n, -3.0f), d(n, 0.0f);
    run(st, int64_t(n) * 4, [&] { zylsMagnitude_32fc(reinterpret_cast<const Zyl32fc*>(z.p), d.p, n); });
}
void BM_Magnitude_32fc_plain(benchmark::State& st)
{
    const int n = int(st.range(0));
    Floats z(2 * n, -3.0f), d(n, 0.0f);
    run(st, int64_t(n) * 4, [&] { plainMagnitude32fc(z.p, d.p, n); });
}
void BM_PowerSpectr_32fc(benchmark::State& st)
{
    const int n = int(st.range(0));
    Floats z(2 * n, -3.0f), d(n, 0.0f);
    run(st, int64_t(n) * 4, [&] { zylsPowerSpectr_32fc(reinterpret_cast<const Zyl32fc*>(z.p), d.p, n); });
}
void BM_PowerSpectr_32fc_plain(benchmark::State& st)
{
    const int n = int(st.range(0));
    Floats z(2 * n, -3.0f), d(n, 0.0f);
    run(st, int64_t(n) * 4, [&] { plainPower32fc(z.p, d.p, n); });
}

BENCHMARK(BM_Div_32f)->Apply(divSizes);
BENCHMARK(BM_Div_32f_plain)->Apply(divSizes);
BENCHMARK(BM_Magnitude_32fc)->Apply(divSizes);
BENCHMARK(BM_Magnitude_32fc_plain)->Apply(divSizes);
BENCHMARK(BM_PowerSpectr_32fc)->Apply(divSizes);
BENCHMARK(BM_PowerSpectr_32fc_plain)->Apply(divSizes);

#ifdef ZYL_HAVE_VOLK
void BM_Div_32f_volk(benchmark::State& st)
{
    const int n = int(st.range(0));
    Floats a(n, 1.5f), b(n, -7.0f), d(n, 0.0f);
    // VOLK takes the destination first, then numerator and denominator, so b comes before a to
    // compute the same b / a.
    run(st, int64_t(n) * 4, [&] { volk_32f_x2_divide_32f(d.p, b.p, a.p, unsigned(n)); });
}
void BM_Magnitude_32fc_volk(benchmark::State& st)
{
    const int n = int(st.range(0));
    Floats z(2 * n, -3.0f), d(n, 0.0f);
    run(st, int64_t(n) * 4, [&] { volk_32fc_magnitude_32f(d.p, reinterpret_cast<const lv_32fc_t*>(z.p), unsigned(n)); });
}
void BM_PowerSpectr_32fc_volk(benchmark::State& st)
{
    const int n = int(st.range(0));
    Floats z(2 * n, -3.0f), d(n, 0.0f);
    run(st, int64_t(n) * 4, [&] { volk_32fc_magnitude_squared_32f(d.p, reinterpret_cast<const lv_32fc_t*>(z.p), unsigned(n)); });
}
BENCHMARK(BM_Div_32f_volk)->Apply(divSizes);
BENCHMARK(BM_Magnitude_32fc_volk)->Apply(divSizes);
BENCHMARK(BM_PowerSpectr_32fc_volk)->Apply(divSizes);
#endif

} // namespace
