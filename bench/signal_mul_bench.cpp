// Multiplication, conjugation and division by a constant against VOLK (where
// it has the kernel) and plain loops compiled with the same flags. Rates are
// bytes per second of destination.
#include "zylsignal.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#ifdef ZYL_HAVE_VOLK
#include <volk/volk.h>
#endif

namespace {

// Feeds the library, the plain loops and the optional VOLK kernels from identically filled,
// 64-byte aligned buffers, so that rows of a group differ in the code called and not in the data.
// A benchmark reads the element count, and for scaled kernels the shift, from its arguments, sizes
// two sources and a destination in bytes, then hands a lambda to the shared timing loop. The
// lambda captures the buffers by reference, and they are freed when the benchmark returns. The
// byte count passed to the timing loop must match the element size, since the reported rate rests
// on it.
struct MulBuffers {
    uint8_t* a;
    uint8_t* b;
    uint8_t* d;
    explicit MulBuffers(size_t bytes)
    {
        a = static_cast<uint8_t*>(std::aligned_alloc(64, bytes + 64));
        b = static_cast<uint8_t*>(std::aligned_alloc(64, bytes + 64));
        d = static_cast<uint8_t*>(std::aligned_alloc(64, bytes + 64));
        // Small finite values for every element type.
        for (size_t i = 0; i < bytes + 64; ++i) {
            // The mask keeps each byte in 0 to 63, so a float has its sign bit clear and a top
            // byte of at most 0x3F: below 1, and neither infinite nor NaN. An int16_t element is
            // at most 0x3F3F, or 16191.
            a[i] = uint8_t((i * 7 + 1) & 0x3F);
            b[i] = uint8_t((i * 13 + 5) & 0x3F);
            d[i] = 0;
        }
    }
    ~MulBuffers()
    {
        std::free(a);
        std::free(b);
        std::free(d);
    }
    // Unchecked view of the raw bytes: the caller must choose a T whose n elements fit in the size
    // given to the constructor.
    template <class T>
    T* A() const { return reinterpret_cast<T*>(a); }
    template <class T>
    T* B() const { return reinterpret_cast<T*>(b); }
    template <class T>
    T* D() const { return reinterpret_cast<T*>(d); }
};

void mulSizes(benchmark::internal::Benchmark* b)
{
    // These are element counts, not bytes: with 8-byte complex values the largest makes each
    // buffer 8 MiB.
    for (int64_t n : {16, 64, 256, 4096, 65536, 1 << 20})
        b->Arg(n);
}

void mulScaledSizes(benchmark::internal::Benchmark* b)
{
    // A shift of 0 skips the rounding step in plainMul16sSfs and 3 runs it, so both paths get
    // timed.
    for (int sf : {0, 3})
        for (int64_t n : {16, 256, 4096, 65536, 1 << 20})
            b->Args({n, sf});
}

template <class F>
void runMul(benchmark::State& st, int64_t bytes, F f)
{
    for (auto _ : st) {
        f();
        // Makes the compiler assume that memory is read here, so the stores of a plain loop cannot
        // be dropped as unused.
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * bytes);
}

// ---- plain loops ----------------------------------------------------------------

__attribute__((noinline)) void plainMul32f(const float* a, const float* b, float* d, int n)
{
    for (int i = 0; i < n; ++i)
        d[i] = a[i] * b[i];
}
__attribute__((noinline)) void plainMul32fc(const Zyl32fc* a, const Zyl32fc* b, Zyl32fc* d, int n)
{
    for (int i = 0; i < n; ++i) {
        // Both parts go through locals so that d could also be the a or b array; storing re early
        // would then spoil the im computation.
        const float re = a[i].re * b[i].re - a[i].im * b[i].im;
        const float im = a[i].re * b[i].im + a[i].im * b[i].re;
        d[i].re = re;
        d[i].im = im;
    }
}
__attribute__((noinline)) void plainMulC32fc(const Zyl32fc* a, Zyl32fc c, Zyl32fc* d, int n)
{
    for (int i = 0; i < n; ++i) {
        // With c = 0.5 - 1.25i, the input 2 + 4i gives re = 1 + 5 = 6 and im = -2.5 + 2 = -0.5.
        const float re = a[i].re * c.re - a[i].im * c.im;
        const float im = a[i].re * c.im + a[i].im * c.re;
        d[i].re = re;
        d[i].im = im;
    }
}
__attribute__((noinline)) void plainConj32fc(const Zyl32fc* a, Zyl32fc* d, int n)
{
    for (int i = 0; i < n; ++i) {
        d[i].re = a[i].re;
        d[i].im = -a[i].im;
    }
}
__attribute__((noinline)) void plainMul16sSfs(const int16_t* a, const int16_t* b, int16_t* d, int n, int sf)
{
    for (int i = 0; i < n; ++i) {
        int x = a[i] * b[i];
        // Rounds halves to even by adding one less than half, plus one more if the floored
        // quotient is odd. With sf = 3, 12 (1.5) becomes (12 + 3 + 1) >> 3 = 2 and 20 (2.5)
        // becomes (20 + 3 + 0) >> 3 = 2. The guard is needed because sf = 0 would shift by -1.
        if (sf > 0)
            x = (x + (1 << (sf - 1)) - 1 + ((x >> sf) & 1)) >> sf;
        // Saturates instead of wrapping. On a little-endian machine the first elements are 2049
        // and 4613; their product, 9452037, is above 32767 even after a shift of 3.
        d[i] = int16_t(x < -32768 ? -32768 : (x > 32767 ? 32767 : x));
    }
}
// The obvious way: one single-precision reciprocal, a product and a
// conversion (which misrounds some exact halves).
__attribute__((noinline)) void plainDivC16sSfs(const int16_t* s, int16_t v, int16_t* d, int n, int sf)
{
    // Scaling and division fold into one factor, so v must not be 0. For v = -7 and sf = 3 it is
    // about -1/56: an input of 100 gives -1.79, which rounds to -2.
    const float c = std::ldexp(1.0f, -sf) / float(v);
    for (int i = 0; i < n; ++i) {
        const float y = std::nearbyint(float(s[i]) * c);
        // Clamped while still a float, because converting an out-of-range float to int16_t is
        // undefined.
        d[i] = int16_t(y < -32768.0f ? -32768.0f : (y > 32767.0f ? 32767.0f : y));
    }
}

// ---- benchmarks --------------------------------------------------------------------

void BM_Mul_32f(benchmark::State& st)
{
    const int n = int(st.range(0));
    MulBuffers m(size_t(n) * 4);
    runMul(st, int64_t(n) * 4, [&] { zylsMul_32f(m.A<float>(), m.B<float>(), m.D<float>(), n); });
}
void BM_Mul_32f_plain(benchmark::State& st)
{
    const int n = int(st.range(0));
    MulBuffers m(size_t(n) * 4);
    runMul(st, int64_t(n) * 4, [&] { plainMul32f(m.A<float>(), m.B<float>(), m.D<float>(), n); });
}
void BM_Mul_32fc(benchmark::State& st)
{
    const int n = int(st.range(0));
    MulBuffers m(size_t(n) * 8);
    runMul(st, int64_t(n) * 8, [&] { zylsMul_32fc(m.A<Zyl32fc>(), m.B<Zyl32fc>(), m.D<Zyl32fc>(), n); });
}
void BM_Mul_32fc_plain(benchmark::State& st)
{
    const int n = int(st.range(0));
    MulBuffers m(size_t(n) * 8);
    runMul(st, int64_t(n) * 8, [&] { plainMul32fc(m.A<Zyl32fc>(), m.B<Zyl32fc>(), m.D<Zyl32fc>(), n); });
}
void BM_MulC_32fc(benchmark::State& st)
{
    const int n = int(st.range(0));
    MulBuffers m(size_t(n) * 8);
    runMul(st, int64_t(n) * 8, [&] { zylsMulC_32fc(m.A<Zyl32fc>(), Zyl32fc{0.5f, -1.25f}, m.D<Zyl32fc>(), n); });
}
void BM_MulC_32fc_plain(benchmark::State& st)
{
    const int n = int(st.range(0));
    MulBuffers m(size_t(n) * 8);
    runMul(st, int64_t(n) * 8, [&] { plainMulC32fc(m.A<Zyl32fc>(), Zyl32fc{0.5f, -1.25f}, m.D<Zyl32fc>(), n); });
}
void BM_Conj_32fc(benchmark::State& st)
{
    const int n = int(st.range(0));
    MulBuffers m(size_t(n) * 8);
    runMul(st, int64_t(n) * 8, [&] { zylsConj_32fc(m.A<Zyl32fc>(), m.D<Zyl32fc>(), n); });
}
void BM_Conj_32fc_plain(benchmark::State& st)
{
    const int n = int(st.range(0));
    MulBuffers m(size_t(n) * 8);
    runMul(st, int64_t(n) * 8, [&] { plainConj32fc(m.A<Zyl32fc>(), m.D<Zyl32fc>(), n); });
}
void BM_Mul_16s_Sfs(benchmark::State& st)
{
    const int n = int(st.range(0)), sf = int(st.range(1));
    MulBuffers m(size_t(n) * 2);
    runMul(st, int64_t(n) * 2, [&] { zylsMul_16s_Sfs(m.A<int16_t>(), m.B<int16_t>(), m.D<int16_t>(), n, sf); });
}
void BM_Mul_16s_Sfs_plain(benchmark::State& st)
{
    const int n = int(st.range(0)), sf = int(st.range(1));
    MulBuffers m(size_t(n) * 2);
    runMul(st, int64_t(n) * 2, [&] { plainMul16sSfs(m.A<int16_t>(), m.B<int16_t>(), m.D<int16_t>(), n, sf); });
}
void BM_DivC_16s_Sfs(benchmark::State& st)
{
    const int n = int(st.range(0)), sf = int(st.range(1));
    MulBuffers m(size_t(n) * 2);
    runMul(st, int64_t(n) * 2, [&] { zylsDivC_16s_Sfs(m.A<int16_t>(), -7, m.D<int16_t>(), n, sf); });
}
void BM_DivC_16s_Sfs_plain(benchmark::State& st)
{
    const int n = int(st.range(0)), sf = int(st.range(1));
    MulBuffers m(size_t(n) * 2);
    runMul(st, int64_t(n) * 2, [&] { plainDivC16sSfs(m.A<int16_t>(), -7, m.D<int16_t>(), n, sf); });
}

BENCHMARK(BM_Mul_32f)->Apply(mulSizes);
BENCHMARK(BM_Mul_32f_plain)->Apply(mulSizes);
BENCHMARK(BM_Mul_32fc)->Apply(mulSizes);
BENCHMARK(BM_Mul_32fc_plain)->Apply(mulSizes);
BENCHMARK(BM_MulC_32fc)->Apply(mulSizes);
BENCHMARK(BM_MulC_32fc_plain)->Apply(mulSizes);
BENCHMARK(BM_Conj_32fc)->Apply(mulSizes);
BENCHMARK(BM_Conj_32fc_plain)->Apply(mulSizes);
BENCHMARK(BM_Mul_16s_Sfs)->Apply(mulScaledSizes);
BENCHMARK(BM_Mul_16s_Sfs_plain)->Apply(mulScaledSizes);
BENCHMARK(BM_DivC_16s_Sfs)->Apply(mulScaledSizes);
BENCHMARK(BM_DivC_16s_Sfs_plain)->Apply(mulScaledSizes);

#ifdef ZYL_HAVE_VOLK
void BM_Mul_32f_volk(benchmark::State& st)
{
    const int n = int(st.range(0));
    MulBuffers m(size_t(n) * 4);
    // VOLK takes the destination first, unlike the calls above.
    runMul(st, int64_t(n) * 4, [&] { volk_32f_x2_multiply_32f(m.D<float>(), m.A<float>(), m.B<float>(), n); });
}
void BM_Mul_32fc_volk(benchmark::State& st)
{
    const int n = int(st.range(0));
    MulBuffers m(size_t(n) * 8);
    // lv_32fc_t is two adjacent floats, real then imaginary, so the same bytes serve both types.
    runMul(st, int64_t(n) * 8, [&] { volk_32fc_x2_multiply_32fc(m.D<lv_32fc_t>(), m.A<lv_32fc_t>(), m.B<lv_32fc_t>(), n); });
}
void BM_MulC_32fc_volk(benchmark::State& st)
{
    const int n = int(st.range(0));
    MulBuffers m(size_t(n) * 8);
    const lv_32fc_t c(0.5f, -1.25f);
    runMul(st, int64_t(n) * 8, [&] { volk_32fc_s32fc_multiply_32fc(m.D<lv_32fc_t>(), m.A<lv_32fc_t>(), c, n); });
}
void BM_Conj_32fc_volk(benchmark::State& st)
{
    const int n = int(st.range(0));
    MulBuffers m(size_t(n) * 8);
    runMul(st, int64_t(n) * 8, [&] { volk_32fc_conjugate_32fc(m.D<lv_32fc_t>(), m.A<lv_32fc_t>(), n); });
}
BENCHMARK(BM_Mul_32f_volk)->Apply(mulSizes);
BENCHMARK(BM_Mul_32fc_volk)->Apply(mulSizes);
BENCHMARK(BM_MulC_32fc_volk)->Apply(mulSizes);
BENCHMARK(BM_Conj_32fc_volk)->Apply(mulSizes);
#endif

} // namespace
