// Conversions between element types against VOLK (where it has the kernel)
// and plain loops compiled with the library's flags. Rates are elements per
// second.
#include "zylsignal.h"

#include <benchmark/benchmark.h>

#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#ifdef ZYL_HAVE_VOLK
#include <volk/volk.h>
#endif

namespace {

// Source and destination of n elements each, 64-byte aligned, the source
// filled with values inside every destination's range.
struct Vectors {
    // Untyped, because one allocation serves whichever element types a benchmark asks for through
    // src and dst. The object owns both blocks.
    void* s;
    void* d;
    explicit Vectors(size_t bytes)
    {
        // Rounds up to a multiple of 64, as aligned_alloc expects, and adds a further 64 bytes: 64
        // becomes 128 and 100 becomes 192.
        s = std::aligned_alloc(64, (bytes + 127) & ~size_t(63));
        d = std::aligned_alloc(64, (bytes + 127) & ~size_t(63));
        // Only the destination is initialised here. The source holds indeterminate bytes until the
        // benchmark fills it, which has to happen before run.
        std::memset(d, 0, bytes);
    }
    ~Vectors()
    {
        std::free(s);
        std::free(d);
    }
    // Performs no size check: the caller must keep n * sizeof(T) within the byte count given to
    // the constructor.
    template <class T>
    T* src() { return static_cast<T*>(s); }
    template <class T>
    T* dst() { return static_cast<T*>(d); }
};

template <class T>
void fill(T* p, int64_t n)
{
    // The remainder less 30000 spans -30000 to 30000, and the factor stretches that to about 30003
    // either way, inside the range of int16_t and of a half. It also adds fractions, so rounding
    // has work to do: i = 1 gives -22081 * 1.0001, about -22083.2.
    for (int64_t i = 0; i < n; ++i)
        p[i] = static_cast<T>(((i * 7919) % 60001) - 30000) * T(1.0001);
}

void fillHalves(uint16_t* p, int64_t n)
{
    // Builds half-precision bit patterns directly. The mask 0x7BFF clears the lowest exponent bit,
    // so the exponent is never all ones and neither infinity nor NaN appears, while zeros and
    // subnormals can. Odd indices are negative: i = 1 keeps 0x79B1 and becomes 0xF9B1.
    for (int64_t i = 0; i < n; ++i)
        p[i] = static_cast<uint16_t>((i * 2654435761u) & 0x7BFF) | (i & 1 ? 0x8000 : 0);
}

void sizes(benchmark::internal::Benchmark* b)
{
    for (int64_t n : {16, 64, 256, 4096, 65536, 1 << 20})
        b->Arg(n);
}

// Takes the element count from range(0), so every benchmark using it must register its length as
// the first argument.
template <class F>
void run(benchmark::State& st, F f)
{
    for (auto _ : st) {
        f();
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations() * st.range(0));
}

// ---- 16s -> 32f ----------------------------------------------------------------

void BM_Convert_16s32f(benchmark::State& st)
{
    const int n = int(st.range(0));
    // Sized for the wider side, four bytes per float; the 16-bit source uses just the first half
    // of its block.
    Vectors v(size_t(n) * 4);
    for (int i = 0; i < n; ++i)
        v.src<int16_t>()[i] = int16_t(i * 7919);
    run(st, [&] { zylsConvert_16s32f(v.src<int16_t>(), v.dst<float>(), n); });
}
// With __restrict the compiler may vectorise without first testing whether the arrays overlap.
__attribute__((noinline)) void plain16s32f(const int16_t* __restrict s, float* __restrict d, int n)
{
    for (int i = 0; i < n; ++i)
        d[i] = s[i];
}
void BM_Convert_16s32f_plain(benchmark::State& st)
{
    const int n = int(st.range(0));
    Vectors v(size_t(n) * 4);
    for (int i = 0; i < n; ++i)
        v.src<int16_t>()[i] = int16_t(i * 7919);
    run(st, [&] { plain16s32f(v.src<int16_t>(), v.dst<float>(), n); });
}
BENCHMARK(BM_Convert_16s32f)->Apply(sizes);
BENCHMARK(BM_Convert_16s32f_plain)->Apply(sizes);
#ifdef ZYL_HAVE_VOLK
void BM_Convert_16s32f_volk(benchmark::State& st)
{
    const int n = int(st.range(0));
    Vectors v(size_t(n) * 4);
    for (int i = 0; i < n; ++i)
        v.src<int16_t>()[i] = int16_t(i * 7919);
    // The scalar 1.0f leaves the values unscaled, so the work matches the two conversions above.
    // VOLK wants the destination first and an unsigned count.
    run(st, [&] { volk_16i_s32f_convert_32f(v.dst<float>(), v.src<int16_t>(), 1.0f, unsigned(n)); });
}
BENCHMARK(BM_Convert_16s32f_volk)->Apply(sizes);
#endif

// ---- 32f -> 16s, to nearest, scale factor 0 ---------------------------------------

void BM_Convert_32f16s_Sfs(benchmark::State& st)
{
    const int n = int(st.range(0));
    Vectors v(size_t(n) * 4);
    // Filling is done before run, so its cost stays out of the measurement.
    fill(v.src<float>(), n);
    run(st, [&] { zylsConvert_32f16s_Sfs(v.src<float>(), v.dst<int16_t>(), n, RoundNear, 0); });
}
__attribute__((noinline)) void plain32f16s(const float* __restrict s, int16_t* __restrict d, int n)
{
    // Clamping comes before rounding so that the integer fits int16_t when it is narrowed. lrint
    // follows the current rounding mode, by default to nearest with ties to even, so 2.5 becomes
    // 2. The fill never reaches the limits, but the loop still pays for the comparisons.
    for (int i = 0; i < n; ++i)
        d[i] = int16_t(std::lrint(std::clamp(s[i], -32768.0f, 32767.0f)));
}
void BM_Convert_32f16s_plain(benchmark::State& st)
{
    const int n = int(st.range(0));
    Vectors v(size_t(n) * 4);
    fill(v.src<float>(), n);
    run(st, [&] { plain32f16s(v.src<float>(), v.dst<int16_t>(), n); });
}
BENCHMARK(BM_Convert_32f16s_Sfs)->Apply(sizes);
BENCHMARK(BM_Convert_32f16s_plain)->Apply(sizes);
#ifdef ZYL_HAVE_VOLK
void BM_Convert_32f16s_volk(benchmark::State& st)
{
    const int n = int(st.range(0));
    Vectors v(size_t(n) * 4);
    fill(v.src<float>(), n);
    // Here too 1.0f means no scaling, the counterpart of scale factor 0 in the library call.
    run(st, [&] { volk_32f_s32f_convert_16i(v.dst<int16_t>(), v.src<float>(), 1.0f, unsigned(n)); });
}
BENCHMARK(BM_Convert_32f16s_volk)->Apply(sizes);
#endif

// ---- halves ---------------------------------------------------------------------

void BM_Convert_16f32f(benchmark::State& st)
{
    const int n = int(st.range(0));
    Vectors v(size_t(n) * 4);
    // The patterns are written as uint16_t and read back as the half type, so no conversion from
    // float takes place during setup.
    fillHalves(v.src<uint16_t>(), n);
    run(st, [&] { zylsConvert_16f32f(v.src<Zyl16f>(), v.dst<float>(), n); });
}
__attribute__((noinline)) void plain16f32f(const _Float16* __restrict s, float* __restrict d, int n)
{
    // Widening is exact, since every half value has a float equal to it.
    for (int i = 0; i < n; ++i)
        d[i] = s[i];
}
void BM_Convert_16f32f_plain(benchmark::State& st)
{
    const int n = int(st.range(0));
    Vectors v(size_t(n) * 4);
    fillHalves(v.src<uint16_t>(), n);
    run(st, [&] { plain16f32f(v.src<_Float16>(), v.dst<float>(), n); });
}
BENCHMARK(BM_Convert_16f32f)->Apply(sizes);
BENCHMARK(BM_Convert_16f32f_plain)->Apply(sizes);

void BM_Convert_32f16f(benchmark::State& st)
{
    const int n = int(st.range(0));
    Vectors v(size_t(n) * 4);
    fill(v.src<float>(), n);
    run(st, [&] { zylsConvert_32f16f(v.src<float>(), v.dst<Zyl16f>(), n, RoundNear); });
}
__attribute__((noinline)) void plain32f16f(const float* __restrict s, _Float16* __restrict d, int n)
{
    // Narrowing keeps 11 significant bits. Around 30000 neighbouring halves are 16 apart, so
    // -30003 becomes -30000.
    for (int i = 0; i < n; ++i)
        d[i] = static_cast<_Float16>(s[i]);
}
void BM_Convert_32f16f_plain(benchmark::State& st)
{
    const int n = int(st.range(0));
    Vectors v(size_t(n) * 4);
    fill(v.src<float>(), n);
    run(st, [&] { plain32f16f(v.src<float>(), v.dst<_Float16>(), n); });
}
BENCHMARK(BM_Convert_32f16f)->Apply(sizes);
BENCHMARK(BM_Convert_32f16f_plain)->Apply(sizes);

// ---- 32f <-> 64f -----------------------------------------------------------------

void BM_Convert_32f64f(benchmark::State& st)
{
    const int n = int(st.range(0));
    // Eight bytes per element, for the double side. The reverse direction needs the same size for
    // its source.
    Vectors v(size_t(n) * 8);
    fill(v.src<float>(), n);
    run(st, [&] { zylsConvert_32f64f(v.src<float>(), v.dst<double>(), n); });
}
__attribute__((noinline)) void plain32f64f(const float* __restrict s, double* __restrict d, int n)
{
    for (int i = 0; i < n; ++i)
        d[i] = s[i];
}
void BM_Convert_32f64f_plain(benchmark::State& st)
{
    const int n = int(st.range(0));
    Vectors v(size_t(n) * 8);
    fill(v.src<float>(), n);
    run(st, [&] { plain32f64f(v.src<float>(), v.dst<double>(), n); });
}
BENCHMARK(BM_Convert_32f64f)->Apply(sizes);
BENCHMARK(BM_Convert_32f64f_plain)->Apply(sizes);

void BM_Convert_64f32f(benchmark::State& st)
{
    const int n = int(st.range(0));
    Vectors v(size_t(n) * 8);
    // T is deduced as double, so 1.0001 keeps double precision and the products generally have to
    // be rounded on the way to float.
    fill(v.src<double>(), n);
    run(st, [&] { zylsConvert_64f32f(v.src<double>(), v.dst<float>(), n); });
}
__attribute__((noinline)) void plain64f32f(const double* __restrict s, float* __restrict d, int n)
{
    // Rounds to the nearest float in the default mode; the inputs are far too small to overflow.
    for (int i = 0; i < n; ++i)
        d[i] = static_cast<float>(s[i]);
}
void BM_Convert_64f32f_plain(benchmark::State& st)
{
    const int n = int(st.range(0));
    Vectors v(size_t(n) * 8);
    fill(v.src<double>(), n);
    run(st, [&] { plain64f32f(v.src<double>(), v.dst<float>(), n); });
}
BENCHMARK(BM_Convert_64f32f)->Apply(sizes);
BENCHMARK(BM_Convert_64f32f_plain)->Apply(sizes);

#ifdef ZYL_HAVE_VOLK
void BM_Convert_32f64f_volk(benchmark::State& st)
{
    const int n = int(st.range(0));
    Vectors v(size_t(n) * 8);
    fill(v.src<float>(), n);
    // These two VOLK conversions take no scale argument, unlike the 16-bit ones.
    run(st, [&] { volk_32f_convert_64f(v.dst<double>(), v.src<float>(), unsigned(n)); });
}
void BM_Convert_64f32f_volk(benchmark::State& st)
{
    const int n = int(st.range(0));
    Vectors v(size_t(n) * 8);
    fill(v.src<double>(), n);
    run(st, [&] { volk_64f_convert_32f(v.dst<float>(), v.src<double>(), unsigned(n)); });
}
BENCHMARK(BM_Convert_32f64f_volk)->Apply(sizes);
BENCHMARK(BM_Convert_64f32f_volk)->Apply(sizes);
#endif

} // namespace
