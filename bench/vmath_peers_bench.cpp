// Every real exponential, logarithm, root and trigonometric kernel beside
// the AVX2 functions of SLEEF and of glibc's libmvec, on the same 4096
// arguments in one run, for a narrow and a whole-range set of arguments per
// function; for the double logarithms also each band of magnitudes alone
// and the whole range with random signs, and for those and the fastest
// double cosine also short vectors (range@n: the range's first n
// arguments). Names: Function_type/range/who, who being A24 A21 A11 (A53
// A50 A26) or the peer (sleef_u10 stands for SLEEF's most accurate variant,
// u05 where that is the one it has). Rates are elements per second. For
// the ratios ours / peer:
//
//   build/bench/bench/zylvmath_bench --benchmark_filter='/(narrow|whole)/'
//       --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//       --benchmark_format=json > peers.json
//   python3 bench/vmath_peer_ratios.py peers.json
//
// (the bands, signs and lengths of the double logarithms and cosine:
// --benchmark_filter='^(Ln|Log10|Cos)_64f/(low|mid|high|signed|whole|narrow)(@[0-9]+)?/(A53|A26|sleef)').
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
// Hand-written declarations following the x86 vector ABI: after _ZGV come d for AVX2, N for
// unmasked, the lane count, and one v per vector argument. Hypot therefore has vv in its names and
// takes two vectors.
__m256 _ZGVdN8v_expf(__m256);
__m256 _ZGVdN8v_expm1f(__m256);
__m256 _ZGVdN8v_coshf(__m256);
__m256 _ZGVdN8v_sinhf(__m256);
__m256 _ZGVdN8v_tanhf(__m256);
__m256 _ZGVdN8v_logf(__m256);
__m256 _ZGVdN8v_log10f(__m256);
__m256 _ZGVdN8v_log1pf(__m256);
__m256 _ZGVdN8v_cbrtf(__m256);
__m256 _ZGVdN8vv_hypotf(__m256, __m256);
__m256 _ZGVdN8v_sinf(__m256);
__m256 _ZGVdN8v_cosf(__m256);
__m256 _ZGVdN8v_tanf(__m256);
__m256d _ZGVdN4v_exp(__m256d);
__m256d _ZGVdN4v_expm1(__m256d);
__m256d _ZGVdN4v_cosh(__m256d);
__m256d _ZGVdN4v_sinh(__m256d);
__m256d _ZGVdN4v_tanh(__m256d);
__m256d _ZGVdN4v_log(__m256d);
__m256d _ZGVdN4v_log10(__m256d);
__m256d _ZGVdN4v_log1p(__m256d);
__m256d _ZGVdN4v_cbrt(__m256d);
__m256d _ZGVdN4vv_hypot(__m256d, __m256d);
__m256d _ZGVdN4v_sin(__m256d);
__m256d _ZGVdN4v_cos(__m256d);
__m256d _ZGVdN4v_tan(__m256d);
}
#endif

namespace {

// A multiple of 8 and of 4, so the peer loops end exactly at the end of the arrays. One array
// takes 16 KiB in float and 32 KiB in double.
constexpr int kLen = 4096;

// How the arguments of a range are drawn.
struct Range {
    // Becomes the middle part of the benchmark's name, so it also decides which filters match.
    const char* name;
    // With logUniform set, both limits have to be positive, because draw() takes their base-2
    // logarithms; negative arguments then come only from signs.
    double lo, hi;
    bool logUniform; // magnitudes log-uniform over [lo, hi), else uniform
    bool signs;      // random signs (log-uniform ranges)
};

// Returns kLen arguments that depend only on the type, the range and the seed. Each benchmark
// draws its own copy, yet all entries for one function and range get identical values.
template <class T>
std::vector<T> draw(const Range& r, uint64_t seed)
{
    std::mt19937_64 g(seed);
    std::vector<T> v(kLen);
    if (r.logUniform) {
        // Drawing the exponent uniformly gives every binade the same share. For [1e-3, 1e3) it
        // runs from about -9.97 to 9.97, while a uniform draw over the same interval would put
        // about 99.9 % of the arguments above 1.
        std::uniform_real_distribution<double> u(std::log2(r.lo), std::log2(r.hi));
        for (auto& x : v)
            x = T((r.signs && (g() & 1) ? -1.0 : 1.0) * std::exp2(u(g)));
    } else {
        std::uniform_real_distribution<double> u(r.lo, r.hi);
        for (auto& x : v)
            x = T(u(g));
    }
    return v;
}

// One signature for all kinds of function: a and b are inputs, y and z outputs. The wrappers below
// leave unnamed whatever their kind does not use, such as b and z for a function of one argument.
template <class T>
using Body = std::function<void(const T* a, const T* b, T* y, T* z, int n)>;

// The first n of the drawn arguments, n a multiple of eight.
template <class T>
void run(benchmark::State& st, const Range& r, const Body<T>& f, int n)
{
    // Two seeds, so that the operands of a two-argument function differ. All kLen values are drawn
    // even for a small n, which makes a short run use a prefix of the full run's arguments.
    const std::vector<T> a = draw<T>(r, 0x5EED), b = draw<T>(r, 0xB0B);
    std::vector<T> y(kLen), z(kLen);
    for (auto _ : st) {
        f(a.data(), b.data(), y.data(), z.data(), n);
        benchmark::DoNotOptimize(y.data());
        benchmark::DoNotOptimize(z.data());
        benchmark::ClobberMemory();
    }
    // Counts n elements per pass, not kLen, so the rates of short and full vectors can be compared
    // directly. A sine and cosine pair counts as one element.
    st.SetItemsProcessed(int64_t(st.iterations()) * n);
}

// ---- how each kind of entry runs over the vector ---------------------------------------

template <class T>
Body<T> ours1(StatusCode (*k)(const T*, T*, int32_t))
{
    // Our kernels take the whole vector in one call, so their own loop and fixed costs are part of
    // the measured time. The returned status is ignored.
    return [k](const T* a, const T*, T* y, T*, int n) { k(a, y, n); };
}
template <class T>
Body<T> ours2(StatusCode (*k)(const T*, const T*, T*, int32_t))
{
    // Two inputs and one output, as for Hypot.
    return [k](const T* a, const T* b, T* y, T*, int n) { k(a, b, y, n); };
}
template <class T>
Body<T> ours12(StatusCode (*k)(const T*, T*, T*, int32_t))
{
    // One input and two outputs, as for SinCos.
    return [k](const T* a, const T*, T* y, T* z, int n) { k(a, y, z, n); };
}

// Turns a function on eight floats into a Body that loops over the array. V is deduced as a
// function pointer, which the lambda keeps by value. The full length takes 4096 / 8 = 512 calls.
template <class V>
Body<float> peer1f(V v)
{
    return [v](const float* a, const float*, float* y, float*, int n) {
        // There is no tail loop, so n must be a multiple of 8; otherwise the last load and store
        // would run beyond n. The lengths registered below are 16, 64, 256, 1024 and 4096.
        for (int i = 0; i < n; i += 8)
            _mm256_storeu_ps(y + i, v(_mm256_loadu_ps(a + i)));
    };
}
// The double form takes four elements per call and so twice as many calls for the same n.
template <class V>
Body<double> peer1d(V v)
{
    return [v](const double* a, const double*, double* y, double*, int n) {
        for (int i = 0; i < n; i += 4)
            _mm256_storeu_pd(y + i, v(_mm256_loadu_pd(a + i)));
    };
}
template <class V>
Body<float> peer2f(V v)
{
    // Both operands are loaded at the same index, pairing a[i] with b[i] just as ours2 lets the
    // kernel do.
    return [v](const float* a, const float* b, float* y, float*, int n) {
        for (int i = 0; i < n; i += 8)
            _mm256_storeu_ps(y + i, v(_mm256_loadu_ps(a + i), _mm256_loadu_ps(b + i)));
    };
}
template <class V>
Body<double> peer2d(V v)
{
    return [v](const double* a, const double* b, double* y, double*, int n) {
        for (int i = 0; i < n; i += 4)
            _mm256_storeu_pd(y + i, v(_mm256_loadu_pd(a + i), _mm256_loadu_pd(b + i)));
    };
}
// Sine and cosine from one call returning both, or from two calls.
template <class V>
Body<float> peerPairf(V v)
{
    return [v](const float* a, const float*, float* y, float* z, int n) {
        for (int i = 0; i < n; i += 8) {
            // The vector pair returned by SLEEF's sincos holds the sine in x and the cosine in y,
            // so y[] receives sines and z[] cosines. The type is left to auto, as the float and
            // double pairs are different structs.
            const auto r = v(_mm256_loadu_ps(a + i));
            _mm256_storeu_ps(y + i, r.x);
            _mm256_storeu_ps(z + i, r.y);
        }
    };
}
// Same as peerPairf for four doubles; n has to be a multiple of 4.
template <class V>
Body<double> peerPaird(V v)
{
    return [v](const double* a, const double*, double* y, double* z, int n) {
        for (int i = 0; i < n; i += 4) {
            const auto r = v(_mm256_loadu_pd(a + i));
            _mm256_storeu_pd(y + i, r.x);
            _mm256_storeu_pd(z + i, r.y);
        }
    };
}
// For a library used through separate sine and cosine functions. The argument is loaded once, but
// both calls are paid for, and this sum is what a combined kernel is measured against.
template <class S, class C>
Body<float> peerTwof(S s, C c)
{
    return [s, c](const float* a, const float*, float* y, float* z, int n) {
        for (int i = 0; i < n; i += 8) {
            const __m256 x = _mm256_loadu_ps(a + i);
            _mm256_storeu_ps(y + i, s(x));
            _mm256_storeu_ps(z + i, c(x));
        }
    };
}
template <class S, class C>
Body<double> peerTwod(S s, C c)
{
    // The order of s and c decides which output gets which function: the first goes to y, the
    // second to z. Callers therefore pass the sine first, matching peerPaird.
    return [s, c](const double* a, const double*, double* y, double* z, int n) {
        for (int i = 0; i < n; i += 4) {
            const __m256d x = _mm256_loadu_pd(a + i);
            _mm256_storeu_pd(y + i, s(x));
            _mm256_storeu_pd(z + i, c(x));
        }
    };
}

// Function/range/who, the range as range@n for vectors shorter than kLen.
template <class T>
void add(const std::string& fn, const Range& r, const char* who, Body<T> f, int n = kLen)
{
    // The full length keeps the bare range name, so Ln_64f on 16 elements becomes
    // Ln_64f/whole@16/A53, while 4096 elements give Ln_64f/whole/A53.
    const std::string range = n == kLen ? std::string(r.name) : std::string(r.name) + "@" + std::to_string(n);
    const std::string name = fn + "/" + range + "/" + who;
    // Range, function and length are captured by value, since the benchmark runs after the
    // caller's objects are gone. Only the pointer in r.name is copied, so it should point to a
    // string literal, as it does throughout this table.
    benchmark::RegisterBenchmark(name.c_str(), [r, f, n](benchmark::State& st) { run<T>(st, r, f, n); });
}

// One of our slots beside one peer (if there is one) on a range at a length.
void addPair(const char* fn, const Range& r, int n, const char* slot, Body<double> ours, const char* who,
             Body<double> peer)
{
    // Our entry is registered in any case; the peer only if its Body is not empty, which it is
    // when the library was not built in.
    add<double>(fn, r, slot, ours, n);
    if (peer)
        add<double>(fn, r, who, peer, n);
}

// One function and type: our three slots (highest, middle, fastest), then
// the peers that exist.
template <class T>
struct Entry {
    // Filled by position in the table below, so the order of the fields matters. A peer that does
    // not exist still needs its nullptr, or the ones after it would move into the wrong field.
    const char* fn;
    Range narrow, whole;
    // The order must match the slot names in addAll(), which are assigned by index.
    Body<T> slot[3];
    // Each may be empty; a nullptr in the table converts to an empty std::function.
    Body<T> u10, u35, mvec;
};

// Registers three slots and up to three peers on both ranges. Exp_32f, with two peers built in,
// gives (3 + 2) * 2 = 10 benchmarks.
template <class T>
void addAll(const Entry<T>& e)
{
    // The element size selects the slot names: 4 bytes means A24, A21 and A11, otherwise A53, A50
    // and A26.
    const bool single = sizeof(T) == 4;
    const char* slots[3] = {single ? "A24" : "A53", single ? "A21" : "A50", single ? "A11" : "A26"};
    for (const Range& r : {e.narrow, e.whole}) {
        for (int s = 0; s < 3; ++s)
            add<T>(e.fn, r, slots[s], e.slot[s]);
        // An empty Body has to be skipped here, because calling it during the run would throw
        // std::bad_function_call.
        if (e.u10)
            add<T>(e.fn, r, "sleef_u10", e.u10);
        if (e.u35)
            add<T>(e.fn, r, "sleef_u35", e.u35);
        if (e.mvec)
            add<T>(e.fn, r, "mvec", e.mvec);
    }
}

#if defined(ZYL_HAVE_SLEEF)
// Without the library the macro discards its argument unseen, so the names inside need no
// declaration and the table needs no #if of its own.
#define ZYL_SLEEF(x) x
#else
#define ZYL_SLEEF(x) nullptr
#endif
#if defined(ZYL_HAVE_MVEC)
// A call such as peerTwof(s, c) still counts as a single macro argument, since its comma stands
// inside parentheses.
#define ZYL_MVEC(x) x
#else
#define ZYL_MVEC(x) nullptr
#endif

// Ranges: narrow is where the functions are mostly used, whole spans every
// binade (or the whole finite range) the function takes without overflow.
constexpr Range kUnit{"narrow", -1.0, 1.0, false, false};
// e^88 is about 1.7e38, below the largest float of 3.4e38, and e^-87 is about 1.6e-38, just above
// the smallest normal one. Cosh and Sinh share this range, their results being about half as large
// at the ends.
constexpr Range kExpF{"whole", -87.0, 88.0, false, false};
// The same limits for double: e^709 is about 8.2e307 and e^-708 about 3.3e-308, both still normal
// numbers.
constexpr Range kExpD{"whole", -708.0, 709.0, false, false};
// Float tanh rounds to 1 in magnitude from about |x| = 9, so more than half of these arguments
// give a saturated result.
constexpr Range kTanhF{"whole", -20.0, 20.0, false, false};
// In double the result saturates from about |x| = 19, hence the wider limits.
constexpr Range kTanhD{"whole", -40.0, 40.0, false, false};
constexpr Range kLogNarrow{"narrow", 1e-3, 1e3, true, false};
// Stays within the normal floats, which run from about 1.2e-38 to 3.4e38, so no denormal arguments
// occur.
constexpr Range kLogF{"whole", 1e-37, 1e38, true, false};
constexpr Range kLogD{"whole", 1e-300, 1e300, true, false};
// Uniform and across zero, where log1p matters most, with the lower limit well away from the pole
// at -1.
constexpr Range kLog1pNarrow{"narrow", -0.5, 1.0, false, false};
// Log-uniform without signs, so these arguments are positive and cannot reach -1.
constexpr Range kLog1pF{"whole", 1e-30, 1e30, true, false};
constexpr Range kLog1pD{"whole", 1e-300, 1e300, true, false};
// Signed, because a cube root is defined for negative arguments too.
constexpr Range kRootF{"whole", 1e-37, 1e38, true, true};
constexpr Range kRootD{"whole", 1e-300, 1e300, true, true};
// The squares lie between 1e-36 and 1e36, so even their sum is a finite, normal float.
constexpr Range kHypotF{"whole", 1e-18, 1e18, true, true};
// Likewise in double, with squares between 1e-300 and 1e300.
constexpr Range kHypotD{"whole", 1e-150, 1e150, true, true};
// One full period around zero.
constexpr Range kPi{"narrow", -3.141592653589793, 3.141592653589793, false, false};
// About 159000 periods to either side of zero, so nearly every argument has to be reduced first.
constexpr Range kWide{"whole", -1e6, 1e6, false, false};

// Runs during static initialization and so fills the benchmark list before main. The bool exists
// only to give the lambda a place to run.
const bool kRegistered = [] {
    // Square roots of negative numbers are not what anyone measures.
    constexpr Range kRootNarrowPos{"narrow", 1e-3, 1e3, true, false};
    constexpr Range kRootFPos{"whole", 1e-37, 1e38, true, false};
    constexpr Range kRootDPos{"whole", 1e-300, 1e300, true, false};
    // Magnitudes as in kRootNarrowPos but with random signs, for the cube roots and Hypot.
    constexpr Range kRootNarrow{"narrow", 1e-3, 1e3, true, true};

    // The fields are name, narrow range, whole range, our slots from highest to fastest, then
    // SLEEF u10, SLEEF u35 and libmvec. The nullptr here stands in the u35 place.
    addAll<float>({"Exp_32f", kUnit, kExpF,
                   {ours1(zylsExp_32f_A24), ours1(zylsExp_32f_A21), ours1(zylsExp_32f_A11)},
                   ZYL_SLEEF(peer1f(Sleef_expf8_u10avx2)), nullptr, ZYL_MVEC(peer1f(_ZGVdN8v_expf))});
    addAll<double>({"Exp_64f", kUnit, kExpD,
                    {ours1(zylsExp_64f_A53), ours1(zylsExp_64f_A50), ours1(zylsExp_64f_A26)},
                    ZYL_SLEEF(peer1d(Sleef_expd4_u10avx2)), nullptr, ZYL_MVEC(peer1d(_ZGVdN4v_exp))});
    addAll<float>({"Expm1_32f", kUnit, kExpF,
                   {ours1(zylsExpm1_32f_A24), ours1(zylsExpm1_32f_A21), ours1(zylsExpm1_32f_A11)},
                   ZYL_SLEEF(peer1f(Sleef_expm1f8_u10avx2)), nullptr, ZYL_MVEC(peer1f(_ZGVdN8v_expm1f))});
    addAll<double>({"Expm1_64f", kUnit, kExpD,
                    {ours1(zylsExpm1_64f_A53), ours1(zylsExpm1_64f_A50), ours1(zylsExpm1_64f_A26)},
                    ZYL_SLEEF(peer1d(Sleef_expm1d4_u10avx2)), nullptr, ZYL_MVEC(peer1d(_ZGVdN4v_expm1))});
    addAll<float>({"Cosh_32f", kUnit, kExpF,
                   {ours1(zylsCosh_32f_A24), ours1(zylsCosh_32f_A21), ours1(zylsCosh_32f_A11)},
                   ZYL_SLEEF(peer1f(Sleef_coshf8_u10avx2)), ZYL_SLEEF(peer1f(Sleef_coshf8_u35avx2)),
                   ZYL_MVEC(peer1f(_ZGVdN8v_coshf))});
    addAll<double>({"Cosh_64f", kUnit, kExpD,
                    {ours1(zylsCosh_64f_A53), ours1(zylsCosh_64f_A50), ours1(zylsCosh_64f_A26)},
                    ZYL_SLEEF(peer1d(Sleef_coshd4_u10avx2)), ZYL_SLEEF(peer1d(Sleef_coshd4_u35avx2)),
                    ZYL_MVEC(peer1d(_ZGVdN4v_cosh))});
    addAll<float>({"Sinh_32f", kUnit, kExpF,
                   {ours1(zylsSinh_32f_A24), ours1(zylsSinh_32f_A21), ours1(zylsSinh_32f_A11)},
                   ZYL_SLEEF(peer1f(Sleef_sinhf8_u10avx2)), ZYL_SLEEF(peer1f(Sleef_sinhf8_u35avx2)),
                   ZYL_MVEC(peer1f(_ZGVdN8v_sinhf))});
    addAll<double>({"Sinh_64f", kUnit, kExpD,
                    {ours1(zylsSinh_64f_A53), ours1(zylsSinh_64f_A50), ours1(zylsSinh_64f_A26)},
                    ZYL_SLEEF(peer1d(Sleef_sinhd4_u10avx2)), ZYL_SLEEF(peer1d(Sleef_sinhd4_u35avx2)),
                    ZYL_MVEC(peer1d(_ZGVdN4v_sinh))});
    addAll<float>({"Tanh_32f", kUnit, kTanhF,
                   {ours1(zylsTanh_32f_A24), ours1(zylsTanh_32f_A21), ours1(zylsTanh_32f_A11)},
                   ZYL_SLEEF(peer1f(Sleef_tanhf8_u10avx2)), ZYL_SLEEF(peer1f(Sleef_tanhf8_u35avx2)),
                   ZYL_MVEC(peer1f(_ZGVdN8v_tanhf))});
    addAll<double>({"Tanh_64f", kUnit, kTanhD,
                    {ours1(zylsTanh_64f_A53), ours1(zylsTanh_64f_A50), ours1(zylsTanh_64f_A26)},
                    ZYL_SLEEF(peer1d(Sleef_tanhd4_u10avx2)), ZYL_SLEEF(peer1d(Sleef_tanhd4_u35avx2)),
                    ZYL_MVEC(peer1d(_ZGVdN4v_tanh))});

    addAll<float>({"Ln_32f", kLogNarrow, kLogF,
                   {ours1(zylsLn_32f_A24), ours1(zylsLn_32f_A21), ours1(zylsLn_32f_A11)},
                   ZYL_SLEEF(peer1f(Sleef_logf8_u10avx2)), ZYL_SLEEF(peer1f(Sleef_logf8_u35avx2)),
                   ZYL_MVEC(peer1f(_ZGVdN8v_logf))});
    addAll<double>({"Ln_64f", kLogNarrow, kLogD,
                    {ours1(zylsLn_64f_A53), ours1(zylsLn_64f_A50), ours1(zylsLn_64f_A26)},
                    ZYL_SLEEF(peer1d(Sleef_logd4_u10avx2)), ZYL_SLEEF(peer1d(Sleef_logd4_u35avx2)),
                    ZYL_MVEC(peer1d(_ZGVdN4v_log))});
    addAll<float>({"Log10_32f", kLogNarrow, kLogF,
                   {ours1(zylsLog10_32f_A24), ours1(zylsLog10_32f_A21), ours1(zylsLog10_32f_A11)},
                   ZYL_SLEEF(peer1f(Sleef_log10f8_u10avx2)), nullptr, ZYL_MVEC(peer1f(_ZGVdN8v_log10f))});
    addAll<double>({"Log10_64f", kLogNarrow, kLogD,
                    {ours1(zylsLog10_64f_A53), ours1(zylsLog10_64f_A50), ours1(zylsLog10_64f_A26)},
                    ZYL_SLEEF(peer1d(Sleef_log10d4_u10avx2)), nullptr, ZYL_MVEC(peer1d(_ZGVdN4v_log10))});
    addAll<float>({"Log1p_32f", kLog1pNarrow, kLog1pF,
                   {ours1(zylsLog1p_32f_A24), ours1(zylsLog1p_32f_A21), ours1(zylsLog1p_32f_A11)},
                   ZYL_SLEEF(peer1f(Sleef_log1pf8_u10avx2)), nullptr, ZYL_MVEC(peer1f(_ZGVdN8v_log1pf))});
    addAll<double>({"Log1p_64f", kLog1pNarrow, kLog1pD,
                    {ours1(zylsLog1p_64f_A53), ours1(zylsLog1p_64f_A50), ours1(zylsLog1p_64f_A26)},
                    ZYL_SLEEF(peer1d(Sleef_log1pd4_u10avx2)), nullptr, ZYL_MVEC(peer1d(_ZGVdN4v_log1p))});

    // Uses the positive ranges, so no element is an invalid argument. The libmvec place stays
    // empty, and the u05 function fills the u10 field and is reported under that name.
    addAll<float>({"Sqrt_32f", kRootNarrowPos, kRootFPos,
                   {ours1(zylsSqrt_32f_A24), ours1(zylsSqrt_32f_A21), ours1(zylsSqrt_32f_A11)},
                   ZYL_SLEEF(peer1f(Sleef_sqrtf8_u05avx2)), ZYL_SLEEF(peer1f(Sleef_sqrtf8_u35avx2)), nullptr});
    addAll<double>({"Sqrt_64f", kRootNarrowPos, kRootDPos,
                    {ours1(zylsSqrt_64f_A53), ours1(zylsSqrt_64f_A50), ours1(zylsSqrt_64f_A26)},
                    ZYL_SLEEF(peer1d(Sleef_sqrtd4_u05avx2)), ZYL_SLEEF(peer1d(Sleef_sqrtd4_u35avx2)), nullptr});
    // No peers at all, so only our three slots appear on each range, six benchmarks in total.
    addAll<float>({"InvSqrt_32f", kRootNarrowPos, kRootFPos,
                   {ours1(zylsInvSqrt_32f_A24), ours1(zylsInvSqrt_32f_A21), ours1(zylsInvSqrt_32f_A11)},
                   nullptr, nullptr, nullptr});
    addAll<double>({"InvSqrt_64f", kRootNarrowPos, kRootDPos,
                    {ours1(zylsInvSqrt_64f_A53), ours1(zylsInvSqrt_64f_A50), ours1(zylsInvSqrt_64f_A26)},
                    nullptr, nullptr, nullptr});
    addAll<float>({"Cbrt_32f", kRootNarrow, kRootF,
                   {ours1(zylsCbrt_32f_A24), ours1(zylsCbrt_32f_A21), ours1(zylsCbrt_32f_A11)},
                   ZYL_SLEEF(peer1f(Sleef_cbrtf8_u10avx2)), ZYL_SLEEF(peer1f(Sleef_cbrtf8_u35avx2)),
                   ZYL_MVEC(peer1f(_ZGVdN8v_cbrtf))});
    addAll<double>({"Cbrt_64f", kRootNarrow, kRootD,
                    {ours1(zylsCbrt_64f_A53), ours1(zylsCbrt_64f_A50), ours1(zylsCbrt_64f_A26)},
                    ZYL_SLEEF(peer1d(Sleef_cbrtd4_u10avx2)), ZYL_SLEEF(peer1d(Sleef_cbrtd4_u35avx2)),
                    ZYL_MVEC(peer1d(_ZGVdN4v_cbrt))});
    addAll<float>({"InvCbrt_32f", kRootNarrow, kRootF,
                   {ours1(zylsInvCbrt_32f_A24), ours1(zylsInvCbrt_32f_A21), ours1(zylsInvCbrt_32f_A11)},
                   nullptr, nullptr, nullptr});
    addAll<double>({"InvCbrt_64f", kRootNarrow, kRootD,
                    {ours1(zylsInvCbrt_64f_A53), ours1(zylsInvCbrt_64f_A50), ours1(zylsInvCbrt_64f_A26)},
                    nullptr, nullptr, nullptr});
    // The one table entry type with two inputs: ours2 and peer2f read both drawn vectors, whose
    // signs are independent of each other.
    addAll<float>({"Hypot_32f", kRootNarrow, kHypotF,
                   {ours2(zylsHypot_32f_A24), ours2(zylsHypot_32f_A21), ours2(zylsHypot_32f_A11)},
                   ZYL_SLEEF(peer2f(Sleef_hypotf8_u05avx2)), ZYL_SLEEF(peer2f(Sleef_hypotf8_u35avx2)),
                   ZYL_MVEC(peer2f(_ZGVdN8vv_hypotf))});
    addAll<double>({"Hypot_64f", kRootNarrow, kHypotD,
                    {ours2(zylsHypot_64f_A53), ours2(zylsHypot_64f_A50), ours2(zylsHypot_64f_A26)},
                    ZYL_SLEEF(peer2d(Sleef_hypotd4_u05avx2)), ZYL_SLEEF(peer2d(Sleef_hypotd4_u35avx2)),
                    ZYL_MVEC(peer2d(_ZGVdN4vv_hypot))});

    addAll<float>({"Sin_32f", kPi, kWide,
                   {ours1(zylsSin_32f_A24), ours1(zylsSin_32f_A21), ours1(zylsSin_32f_A11)},
                   ZYL_SLEEF(peer1f(Sleef_sinf8_u10avx2)), ZYL_SLEEF(peer1f(Sleef_sinf8_u35avx2)),
                   ZYL_MVEC(peer1f(_ZGVdN8v_sinf))});
    addAll<double>({"Sin_64f", kPi, kWide,
                    {ours1(zylsSin_64f_A53), ours1(zylsSin_64f_A50), ours1(zylsSin_64f_A26)},
                    ZYL_SLEEF(peer1d(Sleef_sind4_u10avx2)), ZYL_SLEEF(peer1d(Sleef_sind4_u35avx2)),
                    ZYL_MVEC(peer1d(_ZGVdN4v_sin))});
    addAll<float>({"Cos_32f", kPi, kWide,
                   {ours1(zylsCos_32f_A24), ours1(zylsCos_32f_A21), ours1(zylsCos_32f_A11)},
                   ZYL_SLEEF(peer1f(Sleef_cosf8_u10avx2)), ZYL_SLEEF(peer1f(Sleef_cosf8_u35avx2)),
                   ZYL_MVEC(peer1f(_ZGVdN8v_cosf))});
    addAll<double>({"Cos_64f", kPi, kWide,
                    {ours1(zylsCos_64f_A53), ours1(zylsCos_64f_A50), ours1(zylsCos_64f_A26)},
                    ZYL_SLEEF(peer1d(Sleef_cosd4_u10avx2)), ZYL_SLEEF(peer1d(Sleef_cosd4_u35avx2)),
                    ZYL_MVEC(peer1d(_ZGVdN4v_cos))});
    addAll<float>({"Tan_32f", kPi, kWide,
                   {ours1(zylsTan_32f_A24), ours1(zylsTan_32f_A21), ours1(zylsTan_32f_A11)},
                   ZYL_SLEEF(peer1f(Sleef_tanf8_u10avx2)), ZYL_SLEEF(peer1f(Sleef_tanf8_u35avx2)),
                   ZYL_MVEC(peer1f(_ZGVdN8v_tanf))});
    addAll<double>({"Tan_64f", kPi, kWide,
                    {ours1(zylsTan_64f_A53), ours1(zylsTan_64f_A50), ours1(zylsTan_64f_A26)},
                    ZYL_SLEEF(peer1d(Sleef_tand4_u10avx2)), ZYL_SLEEF(peer1d(Sleef_tand4_u35avx2)),
                    ZYL_MVEC(peer1d(_ZGVdN4v_tan))});
    // SLEEF returns both results from one call and goes through peerPairf, while libmvec is called
    // once for each and goes through peerTwof, sine first.
    addAll<float>({"SinCos_32f", kPi, kWide,
                   {ours12(zylsSinCos_32f_A24), ours12(zylsSinCos_32f_A21), ours12(zylsSinCos_32f_A11)},
                   ZYL_SLEEF(peerPairf(Sleef_sincosf8_u10avx2)), ZYL_SLEEF(peerPairf(Sleef_sincosf8_u35avx2)),
                   ZYL_MVEC(peerTwof(_ZGVdN8v_sinf, _ZGVdN8v_cosf))});
    addAll<double>({"SinCos_64f", kPi, kWide,
                    {ours12(zylsSinCos_64f_A53), ours12(zylsSinCos_64f_A50), ours12(zylsSinCos_64f_A26)},
                    ZYL_SLEEF(peerPaird(Sleef_sincosd4_u10avx2)), ZYL_SLEEF(peerPaird(Sleef_sincosd4_u35avx2)),
                    ZYL_MVEC(peerTwod(_ZGVdN4v_sin, _ZGVdN4v_cos))});

    // The double logarithms on one band of magnitudes at a time (the whole
    // range mixes them within every vector) and on the whole range with
    // random signs (half the elements then warn one by one), and the double
    // logarithms and the fastest double cosine on short vectors, where the
    // fixed cost of a call shows.
    constexpr Range kLogBands[] = {{"low", 1e-300, 1e-200, true, false},
                                   {"mid", 1e-100, 1e100, true, false},
                                   {"high", 1e200, 1e300, true, false},
                                   {"signed", 1e-300, 1e300, true, true}};
    // Always at full length, so the names carry no @n, as in Ln_64f/low/A53.
    for (const Range& r : kLogBands) {
        addPair("Ln_64f", r, kLen, "A53", ours1(zylsLn_64f_A53), "sleef_u10", ZYL_SLEEF(peer1d(Sleef_logd4_u10avx2)));
        addPair("Log10_64f", r, kLen, "A53", ours1(zylsLog10_64f_A53), "sleef_u10",
                ZYL_SLEEF(peer1d(Sleef_log10d4_u10avx2)));
    }
    // All lengths are multiples of 8, as run() asks. The full length is left out because addAll()
    // has already registered it under the plain range name, such as Ln_64f/whole/A53.
    for (int n : {16, 64, 256, 1024}) {
        addPair("Ln_64f", kLogD, n, "A53", ours1(zylsLn_64f_A53), "sleef_u10", ZYL_SLEEF(peer1d(Sleef_logd4_u10avx2)));
        addPair("Log10_64f", kLogD, n, "A53", ours1(zylsLog10_64f_A53), "sleef_u10",
                ZYL_SLEEF(peer1d(Sleef_log10d4_u10avx2)));
        // The fastest slot is set against SLEEF's u35 variant here, not u10 as for the logarithms.
        // The range is kPi, so the names read Cos_64f/narrow@16/A26.
        addPair("Cos_64f", kPi, n, "A26", ours1(zylsCos_64f_A26), "sleef_u35", ZYL_SLEEF(peer1d(Sleef_cosd4_u35avx2)));
    }
    return true;
}();

} // namespace
