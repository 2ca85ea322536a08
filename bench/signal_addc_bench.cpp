// Constants added and products accumulated: ours against plain loops
// compiled with the library's flags and VOLK where it has the kernel (it has
// a scalar add, no multiply-accumulate). Rates are bytes per second of
// destination.
#include "zylsignal.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#ifdef ZYL_HAVE_VOLK
#include <volk/volk.h>
#endif

namespace {

// Compares library routines that add a constant or accumulate products with plain loops and, where
// present, a VOLK kernel. A benchmark function reads its length from the state, creates its
// buffers and passes a lambda to run, which times it and turns bytes per iteration into a rate.
// FloatBuffers owns two patterned inputs and a zeroed output for the float cases; the 16-bit cases
// use vectors and a second argument, the scale factor. The registrations choose the argument list,
// which must supply as many values as the function reads.
struct FloatBuffers {
    float* a;
    float* b;
    float* d;
    explicit FloatBuffers(size_t n)
    {
        // aligned_alloc wants a size that is a multiple of the alignment, so the bytes are rounded
        // up to 64 before another 64 are added: n = 16 gives 128.
        const size_t bytes = (n * sizeof(float) + 63) / 64 * 64 + 64;
        a = static_cast<float*>(std::aligned_alloc(64, bytes));
        b = static_cast<float*>(std::aligned_alloc(64, bytes));
        d = static_cast<float*>(std::aligned_alloc(64, bytes));
        for (size_t i = 0; i < n; ++i) {
            a[i] = float(i % 97) * 0.25f - 3.0f;
            b[i] = float(i % 89) * 0.125f + 1.0f;
            // The product routines read d before writing it, so it needs a defined start. It is
            // not reset between iterations, so their sums keep accumulating.
            d[i] = 0.0f;
        }
    }
    ~FloatBuffers()
    {
        std::free(a);
        std::free(b);
        std::free(d);
    }
};

// Lengths grow by a factor of four, from 16 elements to 4194304, which is 16 MiB per float array.
void sizes(benchmark::internal::Benchmark* b)
{
    for (int64_t n : {16, 64, 256, 1024, 4096, 16384, 65536, 262144, 1 << 20, 1 << 22})
        b->Arg(n);
}

// f is a template parameter so that the lambda can be inlined and adds little to the shortest
// lengths.
template <class F>
void run(benchmark::State& st, int64_t bytesPerIter, F f)
{
    for (auto _ : st) {
        f();
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * bytesPerIter);
}

// Plain loops, as a user would write them.
__attribute__((noinline)) void plainAddC32f(const float* s, float c, float* d, int n)
{
    for (int i = 0; i < n; ++i)
        d[i] = s[i] + c;
}
// std::fma rounds once, after the addition.
__attribute__((noinline)) void plainAddProduct32f(const float* a, const float* b, float* d, int n)
{
    for (int i = 0; i < n; ++i)
        d[i] = std::fma(a[i], b[i], d[i]);
}
// Multiply and add are written apart here, so whether they are fused is left to the compiler and
// its flags.
__attribute__((noinline)) void plainAddProductC32f(const float* s, float c, float* d, int n)
{
    for (int i = 0; i < n; ++i)
        d[i] = d[i] + c * s[i];
}
__attribute__((noinline)) void plainAddC16sSfs(const int16_t* s, int16_t c, int16_t* d, int n, int sf)
{
    for (int i = 0; i < n; ++i) {
        int x = s[i] + c;
        // Divides by 2^sf and rounds halves to even, using the lowest bit of the quotient to break
        // ties: with sf = 1, 5 becomes 5 >> 1 = 2 and 7 becomes 8 >> 1 = 4. The test also avoids a
        // shift by -1 when sf is 0.
        if (sf > 0)
            x = (x + (1 << (sf - 1)) - 1 + ((x >> sf) & 1)) >> sf;
        // Clamping matters for sf = 0, where 32767 + 1 must give 32767; from sf = 1 on the halved
        // sum already fits.
        d[i] = int16_t(x < -32768 ? -32768 : (x > 32767 ? 32767 : x));
    }
}

void BM_AddC_32f(benchmark::State& st)
{
    const int n = int(st.range(0));
    FloatBuffers m(n);
    run(st, int64_t(n) * 4, [&] { zylsAddC_32f(m.a, 1.5f, m.d, n); });
}
void BM_AddC_32f_plain(benchmark::State& st)
{
    const int n = int(st.range(0));
    FloatBuffers m(n);
    run(st, int64_t(n) * 4, [&] { plainAddC32f(m.a, 1.5f, m.d, n); });
}
#ifdef ZYL_HAVE_VOLK
void BM_AddC_32f_volk(benchmark::State& st)
{
    const int n = int(st.range(0));
    FloatBuffers m(n);
    // VOLK takes the destination first, unlike the library call.
    run(st, int64_t(n) * 4, [&] { volk_32f_s32f_add_32f(m.d, m.a, 1.5f, unsigned(n)); });
}
BENCHMARK(BM_AddC_32f_volk)->Apply(sizes);
#endif

void BM_AddProduct_32f(benchmark::State& st)
{
    const int n = int(st.range(0));
    FloatBuffers m(n);
    run(st, int64_t(n) * 4, [&] { zylsAddProduct_32f(m.a, m.b, m.d, n); });
}
void BM_AddProduct_32f_plain(benchmark::State& st)
{
    const int n = int(st.range(0));
    FloatBuffers m(n);
    run(st, int64_t(n) * 4, [&] { plainAddProduct32f(m.a, m.b, m.d, n); });
}
void BM_AddProductC_32f(benchmark::State& st)
{
    const int n = int(st.range(0));
    FloatBuffers m(n);
    run(st, int64_t(n) * 4, [&] { zylsAddProductC_32f(m.a, 0.5f, m.d, n); });
}
void BM_AddProductC_32f_plain(benchmark::State& st)
{
    const int n = int(st.range(0));
    FloatBuffers m(n);
    run(st, int64_t(n) * 4, [&] { plainAddProductC32f(m.a, 0.5f, m.d, n); });
}
void BM_AddProduct_32fc(benchmark::State& st)
{
    const int n = int(st.range(0));
    // A complex element is two floats, so the buffers hold 2n floats and an element counts 8
    // bytes.
    FloatBuffers m(2 * size_t(n));
    run(st, int64_t(n) * 8, [&] {
        zylsAddProduct_32fc(reinterpret_cast<const Zyl32fc*>(m.a), reinterpret_cast<const Zyl32fc*>(m.b),
                            reinterpret_cast<Zyl32fc*>(m.d), n);
    });
}

void BM_AddC_16s_Sfs(benchmark::State& st)
{
    const int n = int(st.range(0)), sf = int(st.range(1));
    // The sum is 1311 throughout, so nothing saturates; sf = 1 gives 656 and sf = 3 gives 164.
    std::vector<int16_t> s(n, 1234), d(n);
    run(st, int64_t(n) * 2, [&] { zylsAddC_16s_Sfs(s.data(), 77, d.data(), n, sf); });
}
void BM_AddC_16s_Sfs_plain(benchmark::State& st)
{
    const int n = int(st.range(0)), sf = int(st.range(1));
    std::vector<int16_t> s(n, 1234), d(n);
    run(st, int64_t(n) * 2, [&] { plainAddC16sSfs(s.data(), 77, d.data(), n, sf); });
}
// Arguments are ordered as the 16-bit functions read them, length in range(0) and scale in
// range(1).
void scaledSizes(benchmark::internal::Benchmark* b)
{
    for (int sf : {0, 1, 3})
        for (int64_t n : {256, 4096, 65536, 1 << 20})
            b->Args({n, sf});
}

BENCHMARK(BM_AddC_32f)->Apply(sizes);
BENCHMARK(BM_AddC_32f_plain)->Apply(sizes);
BENCHMARK(BM_AddProduct_32f)->Apply(sizes);
BENCHMARK(BM_AddProduct_32f_plain)->Apply(sizes);
BENCHMARK(BM_AddProductC_32f)->Apply(sizes);
BENCHMARK(BM_AddProductC_32f_plain)->Apply(sizes);
BENCHMARK(BM_AddProduct_32fc)->Apply(sizes);
BENCHMARK(BM_AddC_16s_Sfs)->Apply(scaledSizes);
BENCHMARK(BM_AddC_16s_Sfs_plain)->Apply(scaledSizes);

} // namespace
