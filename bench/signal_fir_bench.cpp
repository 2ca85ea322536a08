// FIR filters on 64 K samples: zylsFIRSR_32f, _32fc and _64f at 16, 64, 256
// and 1024 taps against a plain loop, against VOLK's dot product used once
// per output, and against overlap-save through FFTW (planned with
// FFTW_MEASURE, block length as ours: the power of two above 4·taps
// rounded as 2^(floor(log2 taps) + 2)); zylsFIRMR_32f at ratios 2/3 and 4/1
// against a plain polyphase loop. Rates are input samples per second.
// Arguments: taps, implementation (0 zyl automatic, 1 zyl direct, 2 plain
// loop, 3 VOLK, 4 FFTW overlap-save).
#include "zylsignal.h"

#include <benchmark/benchmark.h>

#include <complex>
#include <cstdint>
#include <cstring>
#include <vector>

#ifdef ZYL_HAVE_FFTW
#include <fftw3.h>
#endif
#ifdef ZYL_HAVE_VOLK
#include <volk/volk.h>
#endif

namespace {

// Outputs per pass for the single-rate filters. The multi-rate benchmark derives its iteration
// count from it.
constexpr int32_t kLen = 65536;

// Repeatable test values in [-1, 1]. The seed shifts the pattern so that taps and signal differ:
// element 0 is -0.323 for seed 1 and 0.354 for seed 2. Complex elements get an imaginary part of
// minus half the real part.
template <class T> std::vector<T> data(size_t n, int seed)
{
    std::vector<T> v(n);
    for (size_t i = 0; i < n; ++i) {
        const double a = double((i * 7919 + size_t(seed) * 104729) % 2001) / 1000.0 - 1.0;
        if constexpr (std::is_same_v<T, Zyl32fc>)
            v[i] = Zyl32fc{float(a), float(-a * 0.5)};
        else
            v[i] = T(a);
    }
    return v;
}

// Maps a sample type to the matching zylsFIRSR calls, so that BM_FIRSR can be written once. There
// is no general definition, so another type fails to compile until it gets a specialization.
template <class T> struct Ops;
template <> struct Ops<float> {
    static StatusCode size(int32_t n, int32_t* s, int32_t* b) { return zylsFIRSRGetSize(n, DataType32f, s, b); }
    static StatusCode init(const float* t, int32_t n, int32_t a, FIRSRSpec* s) { return zylsFIRSRInit_32f(t, n, a, s); }
    static StatusCode run(const float* x, float* y, int32_t n, const FIRSRSpec* s, const float* d, float* e, uint8_t* b) { return zylsFIRSR_32f(x, y, n, s, d, e, b); }
};
template <> struct Ops<double> {
    static StatusCode size(int32_t n, int32_t* s, int32_t* b) { return zylsFIRSRGetSize(n, DataType64f, s, b); }
    static StatusCode init(const double* t, int32_t n, int32_t a, FIRSRSpec* s) { return zylsFIRSRInit_64f(t, n, a, s); }
    static StatusCode run(const double* x, double* y, int32_t n, const FIRSRSpec* s, const double* d, double* e, uint8_t* b) { return zylsFIRSR_64f(x, y, n, s, d, e, b); }
};
template <> struct Ops<Zyl32fc> {
    static StatusCode size(int32_t n, int32_t* s, int32_t* b) { return zylsFIRSRGetSize(n, DataType32fc, s, b); }
    static StatusCode init(const Zyl32fc* t, int32_t n, int32_t a, FIRSRSpec* s) { return zylsFIRSRInit_32fc(t, n, a, s); }
    static StatusCode run(const Zyl32fc* x, Zyl32fc* y, int32_t n, const FIRSRSpec* s, const Zyl32fc* d, Zyl32fc* e, uint8_t* b) { return zylsFIRSR_32fc(x, y, n, s, d, e, b); }
};

// y[i] = sum g[j]·x[i+j] over the history-padded input, g the reversed taps.
template <class T> void plain(const T* g, const T* x, T* y, int32_t count, int32_t n)
{
    for (int32_t i = 0; i < count; ++i) {
        T s{};
        if constexpr (std::is_same_v<T, Zyl32fc>) {
            float re = 0, im = 0;
            for (int32_t j = 0; j < n; ++j) {
                re += g[j].re * x[i + j].re - g[j].im * x[i + j].im;
                im += g[j].re * x[i + j].im + g[j].im * x[i + j].re;
            }
            s = Zyl32fc{re, im};
        } else {
            for (int32_t j = 0; j < n; ++j)
                s += g[j] * x[i + j];
        }
        y[i] = s;
    }
}

#ifdef ZYL_HAVE_FFTW
// Overlap-save through FFTW, real transforms for real data.
template <class T> struct Fftw;
// Holds the plans, the work arrays and the transformed taps for one filter. N is the block length
// and n the tap count; run needs N >= n, which blockFor guarantees. The object frees its arrays
// and plans itself and must not be copied.
template <> struct Fftw<float> {
    int N, n;
    float* buf;
    fftwf_complex *spec, *taps;
    fftwf_plan fwd, inv;
    Fftw(const std::vector<float>& h, int N_) : N(N_), n(int(h.size()))
    {
        buf = fftwf_alloc_real(size_t(N));
        // A real transform of N points has N/2 + 1 distinct bins, the rest being their conjugates,
        // so that is all that gets stored and multiplied.
        spec = fftwf_alloc_complex(size_t(N / 2 + 1));
        taps = fftwf_alloc_complex(size_t(N / 2 + 1));
        // Both plans are made before buf is filled, because FFTW_MEASURE overwrites the arrays
        // while planning.
        fwd = fftwf_plan_dft_r2c_1d(N, buf, spec, FFTW_MEASURE);
        inv = fftwf_plan_dft_c2r_1d(N, spec, buf, FFTW_MEASURE);
        // The taps are padded with zeros to the block length and transformed once. The result is
        // copied out of spec, which each block in run overwrites.
        std::memset(buf, 0, sizeof(float) * size_t(N));
        std::memcpy(buf, h.data(), sizeof(float) * h.size());
        fftwf_execute(fwd);
        std::memcpy(taps, spec, sizeof(fftwf_complex) * size_t(N / 2 + 1));
    }
    ~Fftw()
    {
        fftwf_destroy_plan(fwd);
        fftwf_destroy_plan(inv);
        fftwf_free(buf);
        fftwf_free(spec);
        fftwf_free(taps);
    }
    void run(const float* x, float* y, int count) // x holds n-1 history first
    {
        // Each block yields N - n + 1 good outputs, since the first n - 1 results of the circular
        // convolution wrap around. With 16 taps, N is 64 and L is 49.
        const int L = N - n + 1;
        // FFTW's forward and inverse pair scales by N, so 1/N is folded into the spectrum product
        // and needs no pass of its own.
        const float sc = 1.0f / float(N);
        for (int o = 0; o < count; o += L) {
            // The last block may be short. With 16 taps, 1337 full blocks cover 65513 outputs,
            // leaving m = 23; then 38 inputs are copied and the remaining 26 places are zeroed.
            const int m = count - o < L ? count - o : L;
            const int have = m + n - 1;
            // Neighbouring blocks overlap by n - 1 inputs: o advances by L, while a full block
            // reads L + n - 1 = N values.
            std::memcpy(buf, x + o, sizeof(float) * size_t(have));
            std::memset(buf + have, 0, sizeof(float) * size_t(N - have));
            fftwf_execute(fwd);
            for (int k = 0; k <= N / 2; ++k) {
                const float a = spec[k][0], b = spec[k][1], c = taps[k][0], d = taps[k][1];
                spec[k][0] = (a * c - b * d) * sc;
                spec[k][1] = (a * d + b * c) * sc;
            }
            // A complex-to-real transform may destroy its input. That does no harm, because spec
            // is recomputed for each block and the taps are kept apart.
            fftwf_execute(inv);
            // Skips the n - 1 wrapped results and keeps the m that follow.
            std::memcpy(y + o, buf + n - 1, sizeof(float) * size_t(m));
        }
    }
};
// Same scheme as the float version, in double precision through the fftw_ functions.
template <> struct Fftw<double> {
    int N, n;
    double* buf;
    fftw_complex *spec, *taps;
    fftw_plan fwd, inv;
    Fftw(const std::vector<double>& h, int N_) : N(N_), n(int(h.size()))
    {
        buf = fftw_alloc_real(size_t(N));
        spec = fftw_alloc_complex(size_t(N / 2 + 1));
        taps = fftw_alloc_complex(size_t(N / 2 + 1));
        fwd = fftw_plan_dft_r2c_1d(N, buf, spec, FFTW_MEASURE);
        inv = fftw_plan_dft_c2r_1d(N, spec, buf, FFTW_MEASURE);
        std::memset(buf, 0, sizeof(double) * size_t(N));
        std::memcpy(buf, h.data(), sizeof(double) * h.size());
        fftw_execute(fwd);
        std::memcpy(taps, spec, sizeof(fftw_complex) * size_t(N / 2 + 1));
    }
    ~Fftw()
    {
        fftw_destroy_plan(fwd);
        fftw_destroy_plan(inv);
        fftw_free(buf);
        fftw_free(spec);
        fftw_free(taps);
    }
    void run(const double* x, double* y, int count)
    {
        const int L = N - n + 1;
        const double sc = 1.0 / double(N);
        for (int o = 0; o < count; o += L) {
            const int m = count - o < L ? count - o : L;
            const int have = m + n - 1;
            std::memcpy(buf, x + o, sizeof(double) * size_t(have));
            std::memset(buf + have, 0, sizeof(double) * size_t(N - have));
            fftw_execute(fwd);
            for (int k = 0; k <= N / 2; ++k) {
                const double a = spec[k][0], b = spec[k][1], c = taps[k][0], d = taps[k][1];
                spec[k][0] = (a * c - b * d) * sc;
                spec[k][1] = (a * d + b * c) * sc;
            }
            fftw_execute(inv);
            std::memcpy(y + o, buf + n - 1, sizeof(double) * size_t(m));
        }
    }
};
// Complex data has no conjugate symmetry to exploit, so all N bins are kept. Both transforms run
// in place in buf, and no separate spectrum array is needed.
template <> struct Fftw<Zyl32fc> {
    int N, n;
    fftwf_complex *buf, *taps;
    fftwf_plan fwd, inv;
    Fftw(const std::vector<Zyl32fc>& h, int N_) : N(N_), n(int(h.size()))
    {
        buf = fftwf_alloc_complex(size_t(N));
        taps = fftwf_alloc_complex(size_t(N));
        fwd = fftwf_plan_dft_1d(N, buf, buf, FFTW_FORWARD, FFTW_MEASURE);
        inv = fftwf_plan_dft_1d(N, buf, buf, FFTW_BACKWARD, FFTW_MEASURE);
        std::memset(buf, 0, sizeof(fftwf_complex) * size_t(N));
        // Copies bytes straight across, which relies on Zyl32fc being two packed floats, real part
        // first, like fftwf_complex.
        std::memcpy(buf, h.data(), sizeof(Zyl32fc) * h.size());
        fftwf_execute(fwd);
        std::memcpy(taps, buf, sizeof(fftwf_complex) * size_t(N));
    }
    ~Fftw()
    {
        fftwf_destroy_plan(fwd);
        fftwf_destroy_plan(inv);
        fftwf_free(buf);
        fftwf_free(taps);
    }
    void run(const Zyl32fc* x, Zyl32fc* y, int count)
    {
        const int L = N - n + 1;
        const float sc = 1.0f / float(N);
        for (int o = 0; o < count; o += L) {
            const int m = count - o < L ? count - o : L;
            const int have = m + n - 1;
            std::memcpy(buf, x + o, sizeof(Zyl32fc) * size_t(have));
            std::memset(buf + have, 0, sizeof(fftwf_complex) * size_t(N - have));
            fftwf_execute(fwd);
            for (int k = 0; k < N; ++k) {
                const float a = buf[k][0], b = buf[k][1], c = taps[k][0], d = taps[k][1];
                buf[k][0] = (a * c - b * d) * sc;
                buf[k][1] = (a * d + b * c) * sc;
            }
            fftwf_execute(inv);
            std::memcpy(y + o, buf + n - 1, sizeof(Zyl32fc) * size_t(m));
        }
    }
};
#endif

// Finds the smallest power of two strictly above n and doubles it, so 2n < result <= 4n: 16 gives
// 64, 17 also gives 64, and 1024 gives 4096. Each block therefore yields more than n new outputs.
int blockFor(int n)
{
    int k = 1;
    while ((1 << k) <= n)
        ++k;
    return 1 << (k + 1);
}

// Runs one tap count with one implementation. All of them filter the same signal with the same
// history, and all preparation stays outside the timed loops.
template <class T> void BM_FIRSR(benchmark::State& st)
{
    const int32_t n = int32_t(st.range(0));
    const int impl = int(st.range(1));
    const auto h = data<T>(size_t(n), 1);
    const auto xh = data<T>(size_t(kLen) + size_t(n), 2); // n-1 history first
    // g is the reversed copy of the taps used by the plain loop and VOLK. The library and the FFTW
    // version are given h in its original order.
    std::vector<T> y(kLen), g(h.rbegin(), h.rend());
    if (impl <= 1) {
        int32_t ss = 0, bs = 0;
        Ops<T>::size(n, &ss, &bs);
        // The library reports both sizes in bytes, and the specification is built inside the first
        // buffer, so spec must live as long as s is used.
        std::vector<uint8_t> spec(static_cast<size_t>(ss)), buf(static_cast<size_t>(bs));
        auto* s = reinterpret_cast<FIRSRSpec*>(spec.data());
        Ops<T>::init(h.data(), n, impl == 0 ? 0 : 1, s);
        std::vector<T> dly(static_cast<size_t>(n));
        for (auto _ : st) {
            // The input starts after the n - 1 history samples, which are passed separately as the
            // incoming delay line. The outgoing one goes to dly and is not fed back, so each pass
            // repeats the same work.
            Ops<T>::run(xh.data() + n - 1, y.data(), kLen, s, xh.data(), dly.data(), buf.data());
            benchmark::DoNotOptimize(y.data());
        }
    } else if (impl == 2) {
        for (auto _ : st) {
            plain(g.data(), xh.data(), y.data(), kLen, n);
            benchmark::DoNotOptimize(y.data());
        }
    } else if (impl == 3) {
#ifdef ZYL_HAVE_VOLK
        // The type is chosen at compile time because the VOLK calls would not compile for the
        // other sample types.
        if constexpr (std::is_same_v<T, float>) {
            for (auto _ : st) {
                // One dot product per output over a window that slides by one sample, so the call
                // overhead is paid 65536 times per pass.
                for (int32_t i = 0; i < kLen; ++i)
                    volk_32f_x2_dot_prod_32f(&y[size_t(i)], xh.data() + i, g.data(), unsigned(n));
                benchmark::DoNotOptimize(y.data());
            }
        } else if constexpr (std::is_same_v<T, Zyl32fc>) {
            for (auto _ : st) {
                for (int32_t i = 0; i < kLen; ++i)
                    volk_32fc_x2_dot_prod_32fc(reinterpret_cast<lv_32fc_t*>(&y[size_t(i)]), reinterpret_cast<const lv_32fc_t*>(xh.data() + i),
                                               reinterpret_cast<const lv_32fc_t*>(g.data()), unsigned(n));
                benchmark::DoNotOptimize(y.data());
            }
        } else {
            st.SkipWithError("no double dot product in VOLK");
        }
#else
        st.SkipWithError("VOLK not installed");
#endif
    } else {
#ifdef ZYL_HAVE_FFTW
        // Planning and the transform of the taps happen in this constructor, before timing starts.
        Fftw<T> f(h, blockFor(n));
        for (auto _ : st) {
            f.run(xh.data(), y.data(), kLen);
            benchmark::DoNotOptimize(y.data());
        }
#else
        st.SkipWithError("FFTW not installed");
#endif
    }
    st.SetItemsProcessed(int64_t(st.iterations()) * kLen);
}

void srArgs(benchmark::internal::Benchmark* b)
{
    // Keeps the five implementations of one tap count together, giving 20 rows per sample type.
    for (int n : {16, 64, 256, 1024})
        for (int impl = 0; impl <= 4; ++impl)
            b->Args({n, impl});
}
BENCHMARK_TEMPLATE(BM_FIRSR, float)->Apply(srArgs)->Name("FIRSR_32f");
BENCHMARK_TEMPLATE(BM_FIRSR, Zyl32fc)->Apply(srArgs)->Name("FIRSR_32fc");
BENCHMARK_TEMPLATE(BM_FIRSR, double)->Apply(srArgs)->Name("FIRSR_64f");

// Multi-rate: arguments up, down, taps, implementation (0 zyl, 1 plain).
void BM_FIRMR_32f(benchmark::State& st)
{
    const int32_t U = int32_t(st.range(0)), D = int32_t(st.range(1)), L = int32_t(st.range(2));
    const int impl = int(st.range(3));
    // Each iteration consumes D inputs and produces U outputs. For 2/3 this is 21845 iterations,
    // 65535 inputs and 43690 outputs.
    const int32_t iters = kLen / D;
    // Taps per phase, rounded up, and also the number of history samples placed before the input:
    // 32 taps at U = 2 give 16.
    const int32_t H = (L + U - 1) / U;
    const auto h = data<float>(size_t(L), 3);
    const auto xh = data<float>(size_t(kLen) + size_t(H), 4);
    std::vector<float> y(size_t(U) * iters);
    if (impl == 0) {
        int32_t ss = 0, bs = 0;
        zylsFIRMRGetSize(L, U, D, DataType32f, &ss, &bs);
        std::vector<uint8_t> spec(static_cast<size_t>(ss)), buf(static_cast<size_t>(bs));
        auto* s = reinterpret_cast<MultiRateFirSpec*>(spec.data());
        zylsFIRMRInit_32f(h.data(), L, U, 0, D, 0, s);
        std::vector<float> dly(static_cast<size_t>(H));
        for (auto _ : st) {
            zylsFIRMR_32f(xh.data() + H, y.data(), iters, s, xh.data(), dly.data(), buf.data());
            benchmark::DoNotOptimize(y.data());
        }
    } else {
        const float* x = xh.data() + H;
        for (auto _ : st) {
            for (int64_t nOut = 0; nOut < int64_t(U) * iters; ++nOut) {
                // m is the output's position in the signal upsampled by U. The remainder picks the
                // phase and the quotient the newest input. For U = 2, D = 3 and output 1, m = 3,
                // so the sum is h[1]·x[1] + h[3]·x[0] + h[5]·x[-1] and so on.
                const int64_t m = nOut * D;
                const int64_t phi = m % U, k0 = m / U;
                float s = 0;
                // Stepping the taps by U skips the zeros that upsampling would insert. k falls to
                // -(H - 1) at the lowest, which is still inside the history in front of x.
                for (int64_t i = phi, k = k0; i < L; i += U, --k)
                    s += h[size_t(i)] * x[k];
                y[size_t(nOut)] = s;
            }
            benchmark::DoNotOptimize(y.data());
        }
    }
    // Uses the inputs really consumed, which for D = 3 is 65535 and not kLen.
    st.SetItemsProcessed(int64_t(st.iterations()) * D * iters);
}
// Two products are registered, not one, so that just the ratios 2/3 and 4/1 are run, with four
// rows each.
BENCHMARK(BM_FIRMR_32f)->Name("FIRMR_32f")->ArgsProduct({{2}, {3}, {32, 128}, {0, 1}})->ArgsProduct({{4}, {1}, {32, 128}, {0, 1}});

} // namespace
