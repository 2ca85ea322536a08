// Roots: our square roots, reciprocal square roots, double cube roots and
// single hypotenuses at each accuracy level, against plain loops compiled
// with the library's flags, SLEEF's AVX2 functions (ZYL_HAVE_SLEEF) and
// glibc's libmvec AVX2 entry points (ZYL_HAVE_MVEC) where they have the
// function, on the same data in one run. Rates are elements per second.
//
// Accuracy of the peers, for comparing at equal accuracy: std::sqrt and the
// SLEEF _u05 functions are within 0.5 ulp (correctly rounded for sqrt),
// _u10 within 1 ulp, _u35 within 3.5 ulp; 1/std::sqrt within about 1 ulp;
// libmvec's cbrt and hypotf within a few ulp.
#include "zylvmath.h"

#include <benchmark/benchmark.h>

#include <immintrin.h>

#include <cmath>
#include <cstdlib>
#include <random>

#ifdef ZYL_HAVE_SLEEF
#include <sleef.h>
#endif

#ifdef ZYL_HAVE_MVEC
// Declared by hand under the x86 vector function naming scheme: d is the AVX2 variant, N unmasked,
// 4 the lane count, and one v per vector argument. C linkage keeps the name from being mangled, so
// it resolves to the library symbol.
extern "C" __m256d _ZGVdN4v_cbrt(__m256d);
// Same scheme with 8 float lanes and two vector arguments, hence vv.
extern "C" __m256 _ZGVdN8vv_hypotf(__m256, __m256);
#endif

namespace {

// Owns the arrays for one benchmark run: two sources and one destination of n elements each,
// allocated and filled in the constructor and freed in the destructor.
template <class T>
struct Buffers {
    T* a;
    // Filled for one-source runs too, though only run2 passes it on.
    T* b;
    T* d;
    // Both bounds must be positive, since they go through log2, and lo must not exceed hi.
    explicit Buffers(size_t n, double lo, double hi)
    {
        // aligned_alloc wants a size that is a multiple of the alignment, so the byte count is
        // rounded up to 64 and one more block is added. Five floats take 20 bytes, round to 64 and
        // allocate 128; 256 floats take 1024 and allocate 1088.
        const size_t bytes = (n * sizeof(T) + 63) / 64 * 64 + 64;
        a = static_cast<T*>(std::aligned_alloc(64, bytes));
        b = static_cast<T*>(std::aligned_alloc(64, bytes));
        d = static_cast<T*>(std::aligned_alloc(64, bytes));
        // Seeding with the length makes the data repeatable: functions run with the same type,
        // range and n see identical inputs, which is what makes their rates comparable.
        std::mt19937_64 g(n);
        // log-uniform over [lo, hi): every binade of the range alike
        std::uniform_real_distribution<double> u(std::log2(lo), std::log2(hi));
        for (size_t i = 0; i < n; ++i) {
            // Draws alternate between a and b, so reordering these two lines changes the data of
            // every benchmark. exp2 yields positive values only, so zeros, negatives and NaNs are
            // not part of what is timed.
            a[i] = T(std::exp2(u(g)));
            b[i] = T(std::exp2(u(g)));
            // Writing the destination here touches its pages before timing starts, so first-use
            // page faults do not fall into the measured loop.
            d[i] = T(0);
        }
    }
    ~Buffers()
    {
        std::free(a);
        std::free(b);
        std::free(d);
    }
    // A copy would hold the same raw pointers and free them a second time.
    Buffers(const Buffers&) = delete;
    Buffers& operator=(const Buffers&) = delete;
};

void sizes(benchmark::internal::Benchmark* b)
{
    // Each length becomes a separate run, read back through range(0). For floats one array spans 1
    // KiB to 4 MiB, for doubles 2 KiB to 8 MiB. All four are multiples of 8, so the scalar tails
    // of the vector peers stay idle.
    for (int64_t n : {256, 4096, 65536, 1 << 20})
        b->Arg(n);
}

// T is named by the caller because it can't be deduced from the arguments. F is anything callable
// with source, destination and length; its return value is dropped, so void loops fit as well as
// functions that return a status.
template <class T, class F>
void run1(benchmark::State& st, double lo, double hi, F f)
{
    const int n = int(st.range(0));
    // Built ahead of the loop, so allocation and random number generation are not timed, and each
    // iteration works on the same data.
    Buffers<T> buf(size_t(n), lo, hi);
    for (auto _ : st) {
        f(buf.a, buf.d, n);
        // A compiler barrier that emits no instruction: the compiler must assume memory is read or
        // changed here.
        benchmark::ClobberMemory();
    }
    // Must follow the loop, when the iteration count is final. 1000 iterations over 4096 elements
    // count as 4,096,000 items.
    st.SetItemsProcessed(st.iterations() * n);
}

// Two-source counterpart of run1; both sources are drawn independently from the same range.
template <class T, class F>
void run2(benchmark::State& st, double lo, double hi, F f)
{
    const int n = int(st.range(0));
    Buffers<T> buf(size_t(n), lo, hi);
    for (auto _ : st) {
        f(buf.a, buf.b, buf.d, n);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations() * n);
}

// ---- plain loops ------------------------------------------------------------------------

__attribute__((noinline)) void plainSqrt32f(const float* s, float* d, int n)
{
    // Kept out of line so that the loop is compiled on its own and reached by a call, as a library
    // function is.
    for (int i = 0; i < n; ++i)
        d[i] = std::sqrt(s[i]);
}
__attribute__((noinline)) void plainInvSqrt32f(const float* s, float* d, int n)
{
    // The float literal keeps the division in single precision; 1.0 would promote it to double.
    for (int i = 0; i < n; ++i)
        d[i] = 1.0f / std::sqrt(s[i]);
}
__attribute__((noinline)) void plainCbrt64f(const double* s, double* d, int n)
{
    for (int i = 0; i < n; ++i)
        d[i] = std::cbrt(s[i]);
}
__attribute__((noinline)) void plainHypotNaive32f(const float* a, const float* b, float* d, int n)
{
    // Squares and sum stay in float, with no scaling before the root.
    for (int i = 0; i < n; ++i)
        d[i] = std::sqrt(a[i] * a[i] + b[i] * b[i]);
}
__attribute__((noinline)) void plainHypot32f(const float* a, const float* b, float* d, int n)
{
    // Resolves to the float overload, which avoids overflow and underflow in the intermediate
    // squares.
    for (int i = 0; i < n; ++i)
        d[i] = std::hypot(a[i], b[i]);
}

// ---- vector peers -----------------------------------------------------------------------

template <class V>
inline void map8(const float* s, float* d, int n, V v, float (*tail)(float))
{
    // The index is shared by both loops, so the tail starts where the last full vector ended. With
    // n = 20, vectors cover 0 to 7 and 8 to 15, then the tail does 16 to 19.
    int i = 0;
    for (; i + 8 <= n; i += 8)
        _mm256_storeu_ps(d + i, v(_mm256_loadu_ps(s + i)));
    for (; i < n; ++i)
        d[i] = tail(s[i]);
}
template <class V>
inline void map8x2(const float* a, const float* b, float* d, int n, V v, float (*tail)(float, float))
{
    int i = 0;
    for (; i + 8 <= n; i += 8)
        _mm256_storeu_ps(d + i, v(_mm256_loadu_ps(a + i), _mm256_loadu_ps(b + i)));
    for (; i < n; ++i)
        d[i] = tail(a[i], b[i]);
}
template <class V>
inline void map4d(const double* s, double* d, int n, V v, double (*tail)(double))
{
    // Four doubles per vector: with n = 10, vectors start at 0 and 4 and the tail does 8 and 9.
    int i = 0;
    for (; i + 4 <= n; i += 4)
        _mm256_storeu_pd(d + i, v(_mm256_loadu_pd(s + i)));
    for (; i < n; ++i)
        d[i] = tail(s[i]);
}

// std::sqrt is overloaded; a named wrapper fixes the float version and gives a plain pointer for
// the tail parameter.
float tailSqrt(float x) { return std::sqrt(x); }
float tailHypot(float x, float y) { return std::hypot(x, y); }
double tailCbrt(double x) { return std::cbrt(x); }

// Data: log-uniform magnitudes over the ranges these functions see in use;
// the hypotenuse's sources stay where the sum of squares neither overflows
// nor underflows (its vector path serves sums from about 2^-67 to 2^66).
constexpr double kLo = 1e-30, kHi = 1e30;
// For double runs only, as these bounds lie outside the float range. Cube roots of this data lie
// between 1e-100 and 1e100.
constexpr double kLo64 = 1e-300, kHi64 = 1e300;
// With both sources at 1e4 the sum of squares is 2e8, about 2^27.6; with both at 1e-4 it is 2e-8,
// about 2^-25.6.
constexpr double kHypotLo = 1e-4, kHypotHi = 1e4;

// ---- square root, single precision ---------------------------------------------------

void BM_Root_Sqrt32f_A24(benchmark::State& st) { run1<float>(st, kLo, kHi, zylsSqrt_32f_A24); }
void BM_Root_Sqrt32f_A21(benchmark::State& st) { run1<float>(st, kLo, kHi, zylsSqrt_32f_A21); }
void BM_Root_Sqrt32f_A11(benchmark::State& st) { run1<float>(st, kLo, kHi, zylsSqrt_32f_A11); }
void BM_Root_Sqrt32f_PlainLoop(benchmark::State& st) { run1<float>(st, kLo, kHi, plainSqrt32f); }
// Registration happens during static initialization; Apply calls sizes once to attach the four
// lengths.
BENCHMARK(BM_Root_Sqrt32f_A24)->Apply(sizes);
BENCHMARK(BM_Root_Sqrt32f_A21)->Apply(sizes);
BENCHMARK(BM_Root_Sqrt32f_A11)->Apply(sizes);
BENCHMARK(BM_Root_Sqrt32f_PlainLoop)->Apply(sizes);
#ifdef ZYL_HAVE_SLEEF
void BM_Root_Sqrt32f_SleefU05(benchmark::State& st)
{
    // The outer lambda gives the peer the signature run1 expects. The inner one has its own type,
    // so map8 is instantiated per peer and needs no function pointer for the vector step.
    run1<float>(st, kLo, kHi, [](const float* s, float* d, int n) {
        map8(s, d, n, [](__m256 x) { return Sleef_sqrtf8_u05avx2(x); }, tailSqrt);
    });
}
void BM_Root_Sqrt32f_SleefU35(benchmark::State& st)
{
    run1<float>(st, kLo, kHi, [](const float* s, float* d, int n) {
        map8(s, d, n, [](__m256 x) { return Sleef_sqrtf8_u35avx2(x); }, tailSqrt);
    });
}
BENCHMARK(BM_Root_Sqrt32f_SleefU05)->Apply(sizes);
BENCHMARK(BM_Root_Sqrt32f_SleefU35)->Apply(sizes);
#endif

// ---- reciprocal square root, single precision -----------------------------------------

void BM_Root_InvSqrt32f_A24(benchmark::State& st) { run1<float>(st, kLo, kHi, zylsInvSqrt_32f_A24); }
void BM_Root_InvSqrt32f_A21(benchmark::State& st) { run1<float>(st, kLo, kHi, zylsInvSqrt_32f_A21); }
void BM_Root_InvSqrt32f_A11(benchmark::State& st) { run1<float>(st, kLo, kHi, zylsInvSqrt_32f_A11); }
void BM_Root_InvSqrt32f_PlainLoop(benchmark::State& st) { run1<float>(st, kLo, kHi, plainInvSqrt32f); }
BENCHMARK(BM_Root_InvSqrt32f_A24)->Apply(sizes);
BENCHMARK(BM_Root_InvSqrt32f_A21)->Apply(sizes);
BENCHMARK(BM_Root_InvSqrt32f_A11)->Apply(sizes);
BENCHMARK(BM_Root_InvSqrt32f_PlainLoop)->Apply(sizes);
#ifdef ZYL_HAVE_SLEEF
// SLEEF has no reciprocal square root: its square root, then a quotient.
void BM_Root_InvSqrt32f_SleefU05Div(benchmark::State& st)
{
    run1<float>(st, kLo, kHi, [](const float* s, float* d, int n) {
        // The tail repeats the vector formula, root then quotient, so leftover elements would get
        // the same operation. Having no captures, the lambda converts to the function pointer map8
        // takes.
        map8(
            s, d, n, [](__m256 x) { return _mm256_div_ps(_mm256_set1_ps(1.0f), Sleef_sqrtf8_u05avx2(x)); },
            [](float x) { return 1.0f / std::sqrt(x); });
    });
}
BENCHMARK(BM_Root_InvSqrt32f_SleefU05Div)->Apply(sizes);
#endif

// ---- cube root, double precision ------------------------------------------------------

void BM_Root_Cbrt64f_A53(benchmark::State& st) { run1<double>(st, kLo64, kHi64, zylsCbrt_64f_A53); }
void BM_Root_Cbrt64f_A50(benchmark::State& st) { run1<double>(st, kLo64, kHi64, zylsCbrt_64f_A50); }
void BM_Root_Cbrt64f_A26(benchmark::State& st) { run1<double>(st, kLo64, kHi64, zylsCbrt_64f_A26); }
void BM_Root_Cbrt64f_PlainLoop(benchmark::State& st) { run1<double>(st, kLo64, kHi64, plainCbrt64f); }
BENCHMARK(BM_Root_Cbrt64f_A53)->Apply(sizes);
BENCHMARK(BM_Root_Cbrt64f_A50)->Apply(sizes);
BENCHMARK(BM_Root_Cbrt64f_A26)->Apply(sizes);
BENCHMARK(BM_Root_Cbrt64f_PlainLoop)->Apply(sizes);
#ifdef ZYL_HAVE_SLEEF
void BM_Root_Cbrt64f_SleefU10(benchmark::State& st)
{
    run1<double>(st, kLo64, kHi64, [](const double* s, double* d, int n) {
        map4d(s, d, n, [](__m256d x) { return Sleef_cbrtd4_u10avx2(x); }, tailCbrt);
    });
}
void BM_Root_Cbrt64f_SleefU35(benchmark::State& st)
{
    run1<double>(st, kLo64, kHi64, [](const double* s, double* d, int n) {
        map4d(s, d, n, [](__m256d x) { return Sleef_cbrtd4_u35avx2(x); }, tailCbrt);
    });
}
BENCHMARK(BM_Root_Cbrt64f_SleefU10)->Apply(sizes);
BENCHMARK(BM_Root_Cbrt64f_SleefU35)->Apply(sizes);
#endif
#ifdef ZYL_HAVE_MVEC
void BM_Root_Cbrt64f_Mvec(benchmark::State& st)
{
    // Compiled under the same macro that guards the hand-written declaration; the two conditions
    // must stay in step.
    run1<double>(st, kLo64, kHi64, [](const double* s, double* d, int n) {
        map4d(s, d, n, [](__m256d x) { return _ZGVdN4v_cbrt(x); }, tailCbrt);
    });
}
BENCHMARK(BM_Root_Cbrt64f_Mvec)->Apply(sizes);
#endif

// ---- hypotenuse, single precision -----------------------------------------------------

void BM_Root_Hypot32f_A24(benchmark::State& st) { run2<float>(st, kHypotLo, kHypotHi, zylsHypot_32f_A24); }
void BM_Root_Hypot32f_A21(benchmark::State& st) { run2<float>(st, kHypotLo, kHypotHi, zylsHypot_32f_A21); }
void BM_Root_Hypot32f_A11(benchmark::State& st) { run2<float>(st, kHypotLo, kHypotHi, zylsHypot_32f_A11); }
// sqrt(a*a + b*b) without scaling overflows and underflows on this data; it
// is here as the speed of the bare formula.
void BM_Root_Hypot32f_PlainNaive(benchmark::State& st) { run2<float>(st, kHypotLo, kHypotHi, plainHypotNaive32f); }
void BM_Root_Hypot32f_PlainHypot(benchmark::State& st) { run2<float>(st, kHypotLo, kHypotHi, plainHypot32f); }
BENCHMARK(BM_Root_Hypot32f_A24)->Apply(sizes);
BENCHMARK(BM_Root_Hypot32f_A21)->Apply(sizes);
BENCHMARK(BM_Root_Hypot32f_A11)->Apply(sizes);
BENCHMARK(BM_Root_Hypot32f_PlainNaive)->Apply(sizes);
BENCHMARK(BM_Root_Hypot32f_PlainHypot)->Apply(sizes);
#ifdef ZYL_HAVE_SLEEF
void BM_Root_Hypot32f_SleefU05(benchmark::State& st)
{
    // map8x2 loads both sources at the same index, so lanes pair a[i] with b[i].
    run2<float>(st, kHypotLo, kHypotHi, [](const float* a, const float* b, float* d, int n) {
        map8x2(a, b, d, n, [](__m256 x, __m256 y) { return Sleef_hypotf8_u05avx2(x, y); }, tailHypot);
    });
}
void BM_Root_Hypot32f_SleefU35(benchmark::State& st)
{
    run2<float>(st, kHypotLo, kHypotHi, [](const float* a, const float* b, float* d, int n) {
        map8x2(a, b, d, n, [](__m256 x, __m256 y) { return Sleef_hypotf8_u35avx2(x, y); }, tailHypot);
    });
}
BENCHMARK(BM_Root_Hypot32f_SleefU05)->Apply(sizes);
BENCHMARK(BM_Root_Hypot32f_SleefU35)->Apply(sizes);
#endif
#ifdef ZYL_HAVE_MVEC
void BM_Root_Hypot32f_Mvec(benchmark::State& st)
{
    run2<float>(st, kHypotLo, kHypotHi, [](const float* a, const float* b, float* d, int n) {
        map8x2(a, b, d, n, [](__m256 x, __m256 y) { return _ZGVdN8vv_hypotf(x, y); }, tailHypot);
    });
}
BENCHMARK(BM_Root_Hypot32f_Mvec)->Apply(sizes);
#endif

} // namespace
