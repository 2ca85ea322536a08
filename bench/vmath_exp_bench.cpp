// Exponentials and hyperbolic tangent against SLEEF's AVX2 functions and
// glibc's libmvec AVX2 entry points, on the same data in one run. A peer is
// compared with the slots whose error it does not exceed: SLEEF u10 (1 ulp)
// with the highest slot, SLEEF u35 and libmvec (documented up to 4 ulp) with
// the middle slot, every peer with the fastest slot. Rates are elements per
// second; run with --benchmark_repetitions and take medians, the machines
// are shared.
#include "zylvmath.h"

#include <benchmark/benchmark.h>

#include <immintrin.h>

#include <cstdlib>
#include <random>
#include <vector>

#ifdef ZYL_HAVE_SLEEF
#include <sleef.h>
#endif

#ifdef ZYL_HAVE_MVEC
extern "C" {
// Declared by hand with C linkage, under names that follow the x86 vector function ABI: d for
// AVX2, N for unmasked, 8 or 4 for the number of lanes, v for one vector argument, then the scalar
// name. _ZGVdN4v_exp is thus exp on four doubles.
__m256 _ZGVdN8v_expf(__m256);
__m256d _ZGVdN4v_exp(__m256d);
__m256 _ZGVdN8v_expm1f(__m256);
__m256d _ZGVdN4v_expm1(__m256d);
__m256 _ZGVdN8v_tanhf(__m256);
}
#endif

namespace {

// Owns the argument and result arrays of one run. The runners below keep it as a local and hand
// out only raw pointers; it must not be copied, because the destructor frees both arrays.
template <class T>
struct Data {
    T* src;
    T* dst;
    int n;
    Data(int count, double lo, double hi) : n(count)
    {
        // 64-byte alignment covers the 32 bytes that the aligned AVX loads and stores in the peer
        // loops demand. The size has to be a multiple of the alignment: 1024 floats give 4096 + 64
        // = 4160 = 65 * 64 bytes, and the other counts in sizes() fit likewise.
        src = static_cast<T*>(std::aligned_alloc(64, sizeof(T) * size_t(n) + 64));
        dst = static_cast<T*>(std::aligned_alloc(64, sizeof(T) * size_t(n) + 64));
        // With a fixed seed, equal type, count and limits give equal arguments, so a kernel and
        // its peers see the same data although each run builds its own arrays.
        std::mt19937_64 g(12345);
        std::uniform_real_distribution<double> d(lo, hi);
        for (int i = 0; i < n; ++i) {
            src[i] = T(d(g));
            // Writing dst here keeps the first touch of its pages out of the timed loop.
            dst[i] = 0;
        }
    }
    ~Data()
    {
        std::free(src);
        std::free(dst);
    }
};

// Each Arg() becomes an entry of its own, whose count the runners read back through st.range(0).
// The float source array then takes 4 KiB, 64 KiB or 4 MiB. Counts must stay multiples of 8, or
// the peer loops leave a tail undone.
void sizes(benchmark::internal::Benchmark* b)
{
    for (int64_t n : {1024, 16384, 1 << 20})
        b->Arg(n);
}

// Times one call over the whole array per iteration. The arrays are built before the loop starts,
// so drawing the arguments costs no measured time.
template <class T, class F>
void runOurs(benchmark::State& st, double lo, double hi, F f)
{
    Data<T> d(int(st.range(0)), lo, hi);
    for (auto _ : st) {
        f(d.src, d.dst, d.n);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations() * d.n);
}

// The peers take one vector per call, so the loop over the array belongs to their measured time.
// The bound i + 8 <= n stops before a partial vector; since the counts are multiples of 8, n is
// also the number of elements really done.
template <class F>
void runPeer8f(benchmark::State& st, double lo, double hi, F f)
{
    Data<float> d(int(st.range(0)), lo, hi);
    for (auto _ : st) {
        for (int i = 0; i + 8 <= d.n; i += 8)
            _mm256_store_ps(d.dst + i, f(_mm256_load_ps(d.src + i)));
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations() * d.n);
}

// The same scheme with four doubles per vector: 1024 elements take 256 calls.
template <class F>
void runPeer4d(benchmark::State& st, double lo, double hi, F f)
{
    Data<double> d(int(st.range(0)), lo, hi);
    for (auto _ : st) {
        for (int i = 0; i + 4 <= d.n; i += 4)
            _mm256_store_pd(d.dst + i, f(_mm256_load_pd(d.src + i)));
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations() * d.n);
}

// Argument ranges: ordinary values, no overflow.
constexpr double kExpF = 80, kExpD = 700, kTanhF = 12;

// ---- e^x ------------------------------------------------------------------------

void BM_Exp_32f_A24(benchmark::State& st) { runOurs<float>(st, -kExpF, kExpF, zylsExp_32f_A24); }
// At the upper limit e^80 is about 5.5e34, well below the largest float, about 3.4e38.
void BM_Exp_32f_A21(benchmark::State& st) { runOurs<float>(st, -kExpF, kExpF, zylsExp_32f_A21); }
void BM_Exp_32f_A11(benchmark::State& st) { runOurs<float>(st, -kExpF, kExpF, zylsExp_32f_A11); }
BENCHMARK(BM_Exp_32f_A24)->Apply(sizes);
BENCHMARK(BM_Exp_32f_A21)->Apply(sizes);
BENCHMARK(BM_Exp_32f_A11)->Apply(sizes);
// For doubles e^700 is about 1e304, still below the overflow limit near 1.8e308.
void BM_Exp_64f_A53(benchmark::State& st) { runOurs<double>(st, -kExpD, kExpD, zylsExp_64f_A53); }
void BM_Exp_64f_A50(benchmark::State& st) { runOurs<double>(st, -kExpD, kExpD, zylsExp_64f_A50); }
void BM_Exp_64f_A26(benchmark::State& st) { runOurs<double>(st, -kExpD, kExpD, zylsExp_64f_A26); }
BENCHMARK(BM_Exp_64f_A53)->Apply(sizes);
BENCHMARK(BM_Exp_64f_A50)->Apply(sizes);
BENCHMARK(BM_Exp_64f_A26)->Apply(sizes);
#ifdef ZYL_HAVE_SLEEF
// Peers must be given the same limits as the slots above, since the limits and the seed together
// determine the arguments.
void BM_Exp_32f_SleefU10(benchmark::State& st) { runPeer8f(st, -kExpF, kExpF, Sleef_expf8_u10avx2); }
void BM_Exp_64f_SleefU10(benchmark::State& st) { runPeer4d(st, -kExpD, kExpD, Sleef_expd4_u10avx2); }
BENCHMARK(BM_Exp_32f_SleefU10)->Apply(sizes);
BENCHMARK(BM_Exp_64f_SleefU10)->Apply(sizes);
#endif
#ifdef ZYL_HAVE_MVEC
void BM_Exp_32f_Mvec(benchmark::State& st) { runPeer8f(st, -kExpF, kExpF, _ZGVdN8v_expf); }
void BM_Exp_64f_Mvec(benchmark::State& st) { runPeer4d(st, -kExpD, kExpD, _ZGVdN4v_exp); }
BENCHMARK(BM_Exp_32f_Mvec)->Apply(sizes);
BENCHMARK(BM_Exp_64f_Mvec)->Apply(sizes);
#endif

// ---- e^x - 1 --------------------------------------------------------------------------

void BM_Expm1_32f_A24(benchmark::State& st) { runOurs<float>(st, -kExpF, kExpF, zylsExpm1_32f_A24); }
// Over this range many results are just -1: in float, e^x is lost beside 1 once x falls below
// about -17.3.
void BM_Expm1_32f_A21(benchmark::State& st) { runOurs<float>(st, -kExpF, kExpF, zylsExpm1_32f_A21); }
void BM_Expm1_32f_A11(benchmark::State& st) { runOurs<float>(st, -kExpF, kExpF, zylsExpm1_32f_A11); }
BENCHMARK(BM_Expm1_32f_A24)->Apply(sizes);
BENCHMARK(BM_Expm1_32f_A21)->Apply(sizes);
BENCHMARK(BM_Expm1_32f_A11)->Apply(sizes);
void BM_Expm1_64f_A53(benchmark::State& st) { runOurs<double>(st, -kExpD, kExpD, zylsExpm1_64f_A53); }
void BM_Expm1_64f_A50(benchmark::State& st) { runOurs<double>(st, -kExpD, kExpD, zylsExpm1_64f_A50); }
void BM_Expm1_64f_A26(benchmark::State& st) { runOurs<double>(st, -kExpD, kExpD, zylsExpm1_64f_A26); }
BENCHMARK(BM_Expm1_64f_A53)->Apply(sizes);
BENCHMARK(BM_Expm1_64f_A50)->Apply(sizes);
BENCHMARK(BM_Expm1_64f_A26)->Apply(sizes);
#ifdef ZYL_HAVE_SLEEF
void BM_Expm1_32f_SleefU10(benchmark::State& st) { runPeer8f(st, -kExpF, kExpF, Sleef_expm1f8_u10avx2); }
void BM_Expm1_64f_SleefU10(benchmark::State& st) { runPeer4d(st, -kExpD, kExpD, Sleef_expm1d4_u10avx2); }
BENCHMARK(BM_Expm1_32f_SleefU10)->Apply(sizes);
BENCHMARK(BM_Expm1_64f_SleefU10)->Apply(sizes);
#endif
#ifdef ZYL_HAVE_MVEC
void BM_Expm1_32f_Mvec(benchmark::State& st) { runPeer8f(st, -kExpF, kExpF, _ZGVdN8v_expm1f); }
void BM_Expm1_64f_Mvec(benchmark::State& st) { runPeer4d(st, -kExpD, kExpD, _ZGVdN4v_expm1); }
BENCHMARK(BM_Expm1_32f_Mvec)->Apply(sizes);
BENCHMARK(BM_Expm1_64f_Mvec)->Apply(sizes);
#endif

// ---- tanh ---------------------------------------------------------------------------

void BM_Tanh_32f_A24(benchmark::State& st) { runOurs<float>(st, -kTanhF, kTanhF, zylsTanh_32f_A24); }
// Float tanh rounds to 1 in magnitude from about |x| = 9, so roughly a quarter of the arguments in
// [-12, 12) lie in the flat part.
void BM_Tanh_32f_A21(benchmark::State& st) { runOurs<float>(st, -kTanhF, kTanhF, zylsTanh_32f_A21); }
void BM_Tanh_32f_A11(benchmark::State& st) { runOurs<float>(st, -kTanhF, kTanhF, zylsTanh_32f_A11); }
BENCHMARK(BM_Tanh_32f_A24)->Apply(sizes);
BENCHMARK(BM_Tanh_32f_A21)->Apply(sizes);
BENCHMARK(BM_Tanh_32f_A11)->Apply(sizes);
#ifdef ZYL_HAVE_SLEEF
void BM_Tanh_32f_SleefU10(benchmark::State& st) { runPeer8f(st, -kTanhF, kTanhF, Sleef_tanhf8_u10avx2); }
void BM_Tanh_32f_SleefU35(benchmark::State& st) { runPeer8f(st, -kTanhF, kTanhF, Sleef_tanhf8_u35avx2); }
BENCHMARK(BM_Tanh_32f_SleefU10)->Apply(sizes);
BENCHMARK(BM_Tanh_32f_SleefU35)->Apply(sizes);
#endif
#ifdef ZYL_HAVE_MVEC
void BM_Tanh_32f_Mvec(benchmark::State& st) { runPeer8f(st, -kTanhF, kTanhF, _ZGVdN8v_tanhf); }
BENCHMARK(BM_Tanh_32f_Mvec)->Apply(sizes);
#endif

} // namespace
