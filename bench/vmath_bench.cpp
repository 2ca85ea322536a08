// Vector-math kernels against plain loops over the scalar C functions,
// compiled with the same flags (the compiler vectorises what it can). Rates
// are elements per second; sizes are element counts (1K fits in L1, 1M
// streams from memory).
#include "zylvmath.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <complex>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

// Measures element rates of the vector-math kernels and of plain scalar loops doing the same
// operations, at a small and a large array length. The macros near the end define and register one
// benchmark per kernel or loop; each passes its function to run1 or run2, which draws the inputs
// here, times the calls and reports elements per second. Fixed seeds give a kernel and its loop
// identical inputs. Real inputs get a random sign and a magnitude from 0.5 to 2, while complex
// ones have both parts positive in that range, so no divisor is zero.
template <class T>
std::vector<T> data(size_t n, int seed, double lo = 0.5, double hi = 2.0)
{
    std::mt19937_64 g(seed);
    std::uniform_real_distribution<double> d(lo, hi);
    std::vector<T> v(n);
    for (auto& x : v) {
        if constexpr (std::is_same_v<T, Zyl32fc>)
            x = {float(d(g)), float(d(g))};
        else if constexpr (std::is_same_v<T, Zyl64fc>)
            x = {d(g), d(g)};
        else
            x = T((g() & 1) ? d(g) : -d(g));
    }
    return v;
}

// Both lengths fit the int32_t count that the kernels take. In bytes an array depends on its type:
// 1024 floats are 4 KB, while 1048576 double-precision complex values are 16 MB.
void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(1024)->Arg(1 << 20);
}

// S and D are given explicitly, as they cannot be deduced from fn; they differ for complex
// magnitudes, which read pairs and write reals.
template <class S, class D, class Fn>
void run1(benchmark::State& st, Fn fn)
{
    const size_t n = size_t(st.range(0));
    auto a = data<S>(n, 1);
    // Allocated and zeroed before timing, so the first timed call does not meet untouched output
    // pages.
    std::vector<D> d(n);
    for (auto _ : st) {
        fn(a.data(), d.data(), int32_t(n));
        // This lets the output pointer escape, and the clobber below then counts as a read of what
        // it points to. Without the pair, a loop that the compiler inlines could be removed as
        // having no effect.
        benchmark::DoNotOptimize(d.data());
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(int64_t(st.iterations()) * int64_t(n));
}

// Works like run1 with a second source.
template <class S, class D, class Fn>
void run2(benchmark::State& st, Fn fn)
{
    const size_t n = size_t(st.range(0));
    // Different seeds keep b from repeating a, which would make every quotient 1.
    auto a = data<S>(n, 1), b = data<S>(n, 2);
    std::vector<D> d(n);
    for (auto _ : st) {
        fn(a.data(), b.data(), d.data(), int32_t(n));
        benchmark::DoNotOptimize(d.data());
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(int64_t(st.iterations()) * int64_t(n));
}

// ---- plain loops over the C functions (the peers) ---------------------------------

void loopAbs32f(const float* a, float* d, int32_t n)
{
    for (int32_t i = 0; i < n; ++i)
        d[i] = std::fabs(a[i]);
}
void loopAdd32f(const float* a, const float* b, float* d, int32_t n)
{
    for (int32_t i = 0; i < n; ++i)
        d[i] = a[i] + b[i];
}
void loopDiv32f(const float* a, const float* b, float* d, int32_t n)
{
    for (int32_t i = 0; i < n; ++i)
        d[i] = a[i] / b[i];
}
// Finite for these inputs, since magnitudes start at 0.5; a zero would give an infinity and not a
// trap under default floating-point settings.
void loopInv64f(const double* a, double* d, int32_t n)
{
    for (int32_t i = 0; i < n; ++i)
        d[i] = 1.0 / a[i];
}
void loopDiv64f(const double* a, const double* b, double* d, int32_t n)
{
    for (int32_t i = 0; i < n; ++i)
        d[i] = a[i] / b[i];
}
// Rounds toward minus infinity, so -0.5 becomes -1 and not 0.
void loopFloor32f(const float* a, float* d, int32_t n)
{
    for (int32_t i = 0; i < n; ++i)
        d[i] = std::floor(a[i]);
}
// std::round takes halves away from zero whatever the rounding mode: 2.5 gives 3 and -2.5 gives
// -3. The usual vector rounding instruction has no such mode, which makes this loop harder to
// vectorise than the floor one.
void loopRound64f(const double* a, double* d, int32_t n)
{
    for (int32_t i = 0; i < n; ++i)
        d[i] = std::round(a[i]);
}
// hypot avoids overflow and underflow in the squares, so it does more work than the square root of
// re * re + im * im. For 3 and 4 both give 5, but with parts near 1e30 the float squares would
// overflow.
void loopHypot32fc(const Zyl32fc* a, float* d, int32_t n)
{
    for (int32_t i = 0; i < n; ++i)
        d[i] = std::hypot(a[i].re, a[i].im);
}
void loopHypot64fc(const Zyl64fc* a, double* d, int32_t n)
{
    for (int32_t i = 0; i < n; ++i)
        d[i] = std::hypot(a[i].re, a[i].im);
}
// The C library's complex product and quotient (with their special-value rules).
void loopMul32fc(const Zyl32fc* a, const Zyl32fc* b, Zyl32fc* d, int32_t n)
{
    for (int32_t i = 0; i < n; ++i) {
        // The structs are converted to std::complex and back only to reach its operator; how much
        // checking that operator does depends on the floating-point flags of the build.
        const std::complex<float> z = std::complex<float>(a[i].re, a[i].im) * std::complex<float>(b[i].re, b[i].im);
        d[i] = {z.real(), z.imag()};
    }
}
void loopMul64fc(const Zyl64fc* a, const Zyl64fc* b, Zyl64fc* d, int32_t n)
{
    for (int32_t i = 0; i < n; ++i) {
        const std::complex<double> z = std::complex<double>(a[i].re, a[i].im) * std::complex<double>(b[i].re, b[i].im);
        d[i] = {z.real(), z.imag()};
    }
}
void loopDiv64fc(const Zyl64fc* a, const Zyl64fc* b, Zyl64fc* d, int32_t n)
{
    for (int32_t i = 0; i < n; ++i) {
        const std::complex<double> z = std::complex<double>(a[i].re, a[i].im) / std::complex<double>(b[i].re, b[i].im);
        d[i] = {z.real(), z.imag()};
    }
}
void loopDiv32fc(const Zyl32fc* a, const Zyl32fc* b, Zyl32fc* d, int32_t n)
{
    for (int32_t i = 0; i < n; ++i) {
        const std::complex<float> z = std::complex<float>(a[i].re, a[i].im) / std::complex<float>(b[i].re, b[i].im);
        d[i] = {z.real(), z.imag()};
    }
}

// The name serves as both the function's identifier and the reported benchmark name, so it must be
// unique in this namespace. The semicolon is left to the place of use.
#define VM_BENCH1(name, S, D, fn) \
    void name(benchmark::State& st) { run1<S, D>(st, fn); } \
    BENCHMARK(name)->Apply(sizes)
// For functions with two sources; b is the right-hand operand, so it is the divisor in the Div
// entries.
#define VM_BENCH2(name, S, D, fn) \
    void name(benchmark::State& st) { run2<S, D>(st, fn); } \
    BENCHMARK(name)->Apply(sizes)

// Entries of one operation stand together, with the plain loop last under the suffix _Loop as the
// baseline for those above it.
VM_BENCH1(Abs_32f_A24, float, float, zylsAbs_32f_A24);
VM_BENCH1(Abs_32f_Loop, float, float, loopAbs32f);
VM_BENCH2(Add_32f_A24, float, float, zylsAdd_32f_A24);
VM_BENCH2(Add_32f_Loop, float, float, loopAdd32f);
VM_BENCH1(Floor_32f, float, float, zylsFloor_32f);
VM_BENCH1(Floor_32f_Loop, float, float, loopFloor32f);
VM_BENCH1(Round_64f, double, double, zylsRound_64f);
VM_BENCH1(Round_64f_Loop, double, double, loopRound64f);
VM_BENCH2(Div_32f_A21, float, float, zylsDiv_32f_A21);
VM_BENCH2(Div_32f_A24, float, float, zylsDiv_32f_A24);
VM_BENCH2(Div_32f_A11, float, float, zylsDiv_32f_A11);
VM_BENCH2(Div_32f_Loop, float, float, loopDiv32f);
VM_BENCH2(Div_64f_A50, double, double, zylsDiv_64f_A50);
VM_BENCH2(Div_64f_A53, double, double, zylsDiv_64f_A53);
VM_BENCH2(Div_64f_A26, double, double, zylsDiv_64f_A26);
VM_BENCH2(Div_64f_Loop, double, double, loopDiv64f);
VM_BENCH1(Inv_64f_A50, double, double, zylsInv_64f_A50);
VM_BENCH1(Inv_64f_A26, double, double, zylsInv_64f_A26);
VM_BENCH1(Inv_64f_Loop, double, double, loopInv64f);
// Complex source and real destination; one item is one complex number, so these rates count pairs
// and not single floats.
VM_BENCH1(Abs_32fc_A21, Zyl32fc, float, zylsAbs_32fc_A21);
VM_BENCH1(Abs_32fc_A24, Zyl32fc, float, zylsAbs_32fc_A24);
VM_BENCH1(Abs_32fc_A11, Zyl32fc, float, zylsAbs_32fc_A11);
VM_BENCH1(Abs_32fc_Loop, Zyl32fc, float, loopHypot32fc);
VM_BENCH1(Abs_64fc_A50, Zyl64fc, double, zylsAbs_64fc_A50);
VM_BENCH1(Abs_64fc_A53, Zyl64fc, double, zylsAbs_64fc_A53);
VM_BENCH1(Abs_64fc_A26, Zyl64fc, double, zylsAbs_64fc_A26);
VM_BENCH1(Abs_64fc_Loop, Zyl64fc, double, loopHypot64fc);
// In the complex products and quotients an item is again one complex result, so rates compare
// within a group but not with the real-valued entries.
VM_BENCH2(Mul_32fc_A21, Zyl32fc, Zyl32fc, zylsMul_32fc_A21);
VM_BENCH2(Mul_32fc_A11, Zyl32fc, Zyl32fc, zylsMul_32fc_A11);
VM_BENCH2(Mul_32fc_Loop, Zyl32fc, Zyl32fc, loopMul32fc);
VM_BENCH2(Mul_64fc_A50, Zyl64fc, Zyl64fc, zylsMul_64fc_A50);
VM_BENCH2(Mul_64fc_A26, Zyl64fc, Zyl64fc, zylsMul_64fc_A26);
VM_BENCH2(Mul_64fc_Loop, Zyl64fc, Zyl64fc, loopMul64fc);
VM_BENCH2(Div_32fc_A21, Zyl32fc, Zyl32fc, zylsDiv_32fc_A21);
VM_BENCH2(Div_32fc_A11, Zyl32fc, Zyl32fc, zylsDiv_32fc_A11);
VM_BENCH2(Div_32fc_Loop, Zyl32fc, Zyl32fc, loopDiv32fc);
VM_BENCH2(Div_64fc_A50, Zyl64fc, Zyl64fc, zylsDiv_64fc_A50);
VM_BENCH2(Div_64fc_A26, Zyl64fc, Zyl64fc, zylsDiv_64fc_A26);
VM_BENCH2(Div_64fc_Loop, Zyl64fc, Zyl64fc, loopDiv64fc);

} // namespace
