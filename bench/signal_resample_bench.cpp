// Resamplers, sampling up and down, LMS and sparse FIR filters: ours against
// plain loops compiled with the library's flags, written as a user would
// (the same arithmetic, one output at a time). Rates are output samples per
// second.
#include "zylsignal.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Times rate conversion, adaptive filtering and sparse filtering on synthetic data, pairing
// library calls with straightforward loops. A benchmark prepares its inputs and any library state
// ahead of time, then passes a lambda to the shared timer along with the number of outputs per
// call. Several loops index before the pointer they are given, so their callers allocate extra
// leading samples and pass an offset pointer. The plain resamplers take their coefficients from
// tables the library has initialised, which ties them to how those tables lie in memory.
constexpr int kLen = 65536;

std::vector<float> wave(size_t n, double f)
{
    std::vector<float> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = float(std::sin(double(i) * f) + 0.25 * std::cos(double(i) * 3.7 * f));
    return v;
}

template <class F> void run(benchmark::State& st, int64_t items, F f)
{
    for (auto _ : st) {
        f();
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations() * items);
}

// ---- LMS ----------------------------------------------------------------------------

__attribute__((noinline)) void plainLms(float* h, int t, const float* x, const float* ref, float* y, int n,
                                        float mu)
{
    // x holds t - 1 samples of history before x[0]; h[k] meets x(n - k).
    for (int m = 0; m < n; ++m) {
        // The output is finished with the old taps before any of them changes. With h = {0, 0},
        // x[m] = 1, x[m - 1] = 2, ref[m] = 3 and mu = 0.1, acc is 0, c is 0.6 and h becomes {0.6,
        // 1.2}, which would give exactly 3 for the same input.
        float acc = 0;
        for (int k = 0; k < t; ++k)
            acc += h[k] * x[m - k];
        y[m] = acc;
        const float c = 2 * mu * (ref[m] - acc);
        for (int k = 0; k < t; ++k)
            h[k] += c * x[m - k];
    }
}

void BM_Lms32f(benchmark::State& st)
{
    const int t = int(st.range(0));
    const auto x = wave(kLen + t, 0.01), ref = wave(kLen, 0.013);
    std::vector<float> y(kLen);
    int32_t size = 0;
    zylsFIRLMSGetStateSize_32f(t, 0, &size);
    std::vector<uint8_t> buf(static_cast<size_t>(size));
    FIRLMSState* s = nullptr;
    zylsFIRLMSInit_32f(&s, nullptr, t, nullptr, 0, buf.data());
    run(st, kLen, [&] { zylsFIRLMS_32f(x.data() + t, ref.data(), y.data(), kLen, 1e-4f, s); });
}
void BM_Lms32f_Plain(benchmark::State& st)
{
    const int t = int(st.range(0));
    // The t extra samples come first: with x.data() + t passed below, the lowest index plainLms
    // reads, -(t - 1), stays inside the vector.
    const auto x = wave(kLen + t, 0.01), ref = wave(kLen, 0.013);
    // h lives outside the lambda, so the taps keep adapting from one iteration to the next instead
    // of restarting at 0.
    std::vector<float> y(kLen), h(static_cast<size_t>(t), 0.0f);
    run(st, kLen, [&] { plainLms(h.data(), t, x.data() + t, ref.data(), y.data(), kLen, 1e-4f); });
}
void BM_Lms16s(benchmark::State& st)
{
    const int t = int(st.range(0));
    const auto xf = wave(kLen + t, 0.01), rf = wave(kLen, 0.013);
    std::vector<int16_t> x(xf.size()), ref(rf.size()), y(kLen);
    // wave() stays within 1.25 in magnitude, so the scaled samples reach at most 10000 and fit
    // int16_t.
    for (size_t i = 0; i < x.size(); ++i)
        x[i] = int16_t(xf[i] * 8000);
    for (size_t i = 0; i < ref.size(); ++i)
        ref[i] = int16_t(rf[i] * 8000);
    int32_t size = 0;
    zylsFIRLMSGetStateSize32f_16s(t, 0, &size);
    std::vector<uint8_t> buf(static_cast<size_t>(size));
    FIRLMSState* s = nullptr;
    zylsFIRLMSInit32f_16s(&s, nullptr, t, nullptr, 0, buf.data());
    // In an update like plainLms's, error and input both grow 8000-fold, 6.4e7 together, so the
    // step has to shrink by a similar amount: 1e-4 / 6.4e7 is about 1.6e-12.
    run(st, kLen, [&] { zylsFIRLMS32f_16s(x.data() + t, ref.data(), y.data(), kLen, 1e-12f, s); });
}
BENCHMARK(BM_Lms32f)->Arg(16)->Arg(64)->Arg(256);
BENCHMARK(BM_Lms32f_Plain)->Arg(16)->Arg(64)->Arg(256);
BENCHMARK(BM_Lms16s)->Arg(16)->Arg(64)->Arg(256);

// ---- sparse FIR ---------------------------------------------------------------------

__attribute__((noinline)) void plainSparse(const float* t, const int32_t* p, int n, const float* x, float* y, int len)
{
    for (int m = 0; m < len; ++m) {
        float acc = 0;
        // p[k] is the delay of tap k, so the gaps between taps cost nothing. The caller must make
        // x readable back to the largest delay before x[0].
        for (int k = n - 1; k >= 0; --k)
            acc = std::fma(t[k], x[m - p[k]], acc);
        y[m] = acc;
    }
}
__attribute__((noinline)) void plainSparseC(const Zyl32fc* t, const int32_t* p, int n, const Zyl32fc* x, Zyl32fc* y,
                                            int len)
{
    for (int m = 0; m < len; ++m) {
        float re = 0, im = 0;
        for (int k = n - 1; k >= 0; --k) {
            const Zyl32fc a = t[k], b = x[m - p[k]];
            // Adds one complex product to the sum: a = 0.5 - 0.25i and b = 3 + 2i contribute re =
            // 1.5 + 0.5 = 2 and im = -0.75 + 1 = 0.25.
            re = std::fma(a.re, b.re, re) - a.im * b.im;
            im = std::fma(a.im, b.re, im) + a.re * b.im;
        }
        y[m] = Zyl32fc{re, im};
    }
}

std::vector<int32_t> sparsePositions(int n)
{
    std::vector<int32_t> p(static_cast<size_t>(n));
    // Squares modulo 7 are 0, 1, 2 or 4, so the uneven spacing never breaks the ascending order:
    // four taps land at 0, 62, 126 and 185. Callers depend on that order when they use pos.back()
    // as the longest delay.
    for (int k = 0; k < n; ++k)
        p[static_cast<size_t>(k)] = k * 61 + (k * k) % 7;
    return p;
}

void BM_Sparse32f(benchmark::State& st)
{
    const int n = int(st.range(0));
    const auto pos = sparsePositions(n);
    const auto taps = wave(static_cast<size_t>(n), 0.3), x = wave(kLen, 0.01);
    std::vector<float> y(kLen);
    int32_t size = 0;
    zylsFIRSparseGetStateSize_32f(n, pos.back(), &size);
    std::vector<uint8_t> buf(static_cast<size_t>(size));
    SparseFirState* s = nullptr;
    zylsFIRSparseInit_32f(&s, taps.data(), pos.data(), n, nullptr, buf.data());
    run(st, kLen, [&] { zylsFIRSparse_32f(x.data(), y.data(), kLen, s); });
}
void BM_Sparse32f_Plain(benchmark::State& st)
{
    const int n = int(st.range(0));
    const auto pos = sparsePositions(n);
    const auto taps = wave(static_cast<size_t>(n), 0.3), x = wave(kLen + pos.back(), 0.01);
    std::vector<float> y(kLen);
    run(st, kLen, [&] { plainSparse(taps.data(), pos.data(), n, x.data() + pos.back(), y.data(), kLen); });
}
void BM_Sparse32fc(benchmark::State& st)
{
    const int n = int(st.range(0));
    const auto pos = sparsePositions(n);
    const auto tf = wave(2 * static_cast<size_t>(n), 0.3), xf = wave(2 * kLen, 0.01);
    std::vector<Zyl32fc> taps(static_cast<size_t>(n)), x(kLen), y(kLen);
    for (int k = 0; k < n; ++k)
        taps[static_cast<size_t>(k)] = Zyl32fc{tf[2 * size_t(k)], tf[2 * size_t(k) + 1]};
    for (int k = 0; k < kLen; ++k)
        x[static_cast<size_t>(k)] = Zyl32fc{xf[2 * size_t(k)], xf[2 * size_t(k) + 1]};
    int32_t size = 0;
    zylsFIRSparseGetStateSize_32fc(n, pos.back(), &size);
    std::vector<uint8_t> buf(static_cast<size_t>(size));
    SparseFirState* s = nullptr;
    zylsFIRSparseInit_32fc(&s, taps.data(), pos.data(), n, nullptr, buf.data());
    run(st, kLen, [&] { zylsFIRSparse_32fc(x.data(), y.data(), kLen, s); });
}
void BM_Sparse32fc_Plain(benchmark::State& st)
{
    const int n = int(st.range(0));
    const auto pos = sparsePositions(n);
    // plainSparseC performs the same operations whatever the values are, so simple finite ones
    // will do.
    std::vector<Zyl32fc> taps(static_cast<size_t>(n), Zyl32fc{0.5f, -0.25f}), x(kLen + size_t(pos.back())), y(kLen);
    for (size_t k = 0; k < x.size(); ++k)
        x[k] = Zyl32fc{float(k % 17), float(k % 5)};
    run(st, kLen, [&] { plainSparseC(taps.data(), pos.data(), n, x.data() + pos.back(), y.data(), kLen); });
}
BENCHMARK(BM_Sparse32f)->Arg(4)->Arg(16)->Arg(64);
BENCHMARK(BM_Sparse32f_Plain)->Arg(4)->Arg(16)->Arg(64);
BENCHMARK(BM_Sparse32fc)->Arg(4)->Arg(16)->Arg(64);
BENCHMARK(BM_Sparse32fc_Plain)->Arg(4)->Arg(16)->Arg(64);

// ---- polyphase resamplers -----------------------------------------------------------

struct Poly {
    // uint64_t words give the state 8-byte alignment. st points into this vector, so it must not
    // be resized after the init call.
    std::vector<uint64_t> mem;
    ResamplePolyphaseState* st;
    std::vector<float> taps; // the same half filter, read back for the plain loop
    int tps = 128, n = 0;
    Poly()
    {
        int32_t size = 0;
        zylsResamplePolyphaseGetSize_32f(32.0f, tps, &size);
        mem.resize(static_cast<size_t>(size) / 8 + 1);
        st = reinterpret_cast<ResamplePolyphaseState*>(mem.data());
        zylsResamplePolyphaseInit_32f(32.0f, tps, 0.95f, 9.0f, st, 0);
        // Half of the 32-sample window at 128 table steps per sample, plus the end point: 2049
        // entries.
        n = 32 / 2 * tps + 1;
        // The offset of 64 bytes has to match where the library keeps its table; if that moved,
        // the plain loop would silently use wrong numbers.
        const float* t = reinterpret_cast<const float*>(reinterpret_cast<const uint8_t*>(mem.data()) + 64);
        // One entry past n is copied because interpolation reads taps[q + 1] with q as high as n -
        // 1.
        taps.assign(t, t + n + 1);
    }
};

__attribute__((noinline)) int plainPolyphase(const float* taps, int n, int tps, const float* x, int len, float* y,
                                             double factor)
{
    int count = 0;
    // t is the output's position in input samples: a factor of 1.5 visits 0, 0.667, 1.333 and so
    // on. i is the input at or before it and f the distance past that input.
    for (double t = 0; t < len; t += 1.0 / factor, ++count) {
        const int64_t i = int64_t(std::floor(t));
        const double f = t - double(i);
        double acc = 0;
        if (factor < 1) {
            // Lowering the rate stretches the filter: at factor 0.6 an input spans 76.8 table
            // steps instead of 128, so each side covers about 27 inputs rather than 16.
            // Multiplying acc by factor afterwards makes up for the larger sum.
            const double s = tps * factor;
            int k = 0;
            for (double p = s * f; p < n - 1e-5; p += s, ++k) {
                const int64_t q = int64_t(p);
                acc += (taps[q] + (p - double(q)) * (taps[q + 1] - taps[q])) * x[i - k];
            }
            k = 0;
            // The right side starts at x[i + 1], which lies 1 - f away, so x[i] is not counted
            // twice.
            for (double p = s * (1 - f); p < n - 1e-5; p += s, ++k) {
                const int64_t q = int64_t(p);
                acc += (taps[q] + (p - double(q)) * (taps[q + 1] - taps[q])) * x[i + 1 + k];
            }
            acc *= factor;
        } else {
            double q = tps * f;
            // Inputs are exactly tps entries apart, so one weight d serves the whole side. At t =
            // 0.667, q = 85.33 gives j = 85 and d = 0.33. The 1e-5 keeps a q that rounding left
            // just under a whole number from dropping to the entry below.
            int64_t j = int64_t(q + 1e-5);
            double d = q - double(j);
            int k = 0;
            for (int64_t jj = j; jj < n; jj += tps, ++k)
                acc += ((1 - d) * taps[jj] + d * taps[jj + 1]) * x[i - k];
            q = tps * (1 - f);
            j = int64_t(q + 1e-5);
            d = q - double(j);
            k = 0;
            for (int64_t jj = j; jj < n; jj += tps, ++k)
                acc += ((1 - d) * taps[jj] + d * taps[jj + 1]) * x[i + 1 + k];
        }
        y[count] = float(acc);
    }
    return count;
}

void BM_Polyphase32f(benchmark::State& st)
{
    // Being static, the table is built on the first call and reused when the benchmark function is
    // entered again.
    static Poly p;
    const double factor = double(st.range(0)) / 100.0;
    const int hist = 64;
    const auto x = wave(kLen + 2 * hist * 8, 0.01);
    std::vector<float> y(size_t(kLen * factor) + 16);
    int32_t n = 0;
    run(st, int64_t(kLen * factor), [&] {
        // t goes in by address, so it is set to 0 for each call to give them all the same starting
        // point.
        double t = 0;
        zylsResamplePolyphase_32f(x.data() + hist * 8, kLen, y.data(), factor, 1.0f, &t, &n, p.st);
    });
}
void BM_Polyphase32f_Plain(benchmark::State& st)
{
    static Poly p;
    const double factor = double(st.range(0)) / 100.0;
    const int hist = 64;
    const auto x = wave(kLen + 2 * hist * 8, 0.01);
    // The spare 16 outputs cover the fraction cut off here: at factor 0.6, kLen * factor is
    // 39321.6, but the loop writes a 39322nd value.
    std::vector<float> y(size_t(kLen * factor) + 16);
    run(st, int64_t(kLen * factor),
        [&] { plainPolyphase(p.taps.data(), p.n, p.tps, x.data() + hist * 8, kLen, y.data(), factor); });
}
// The arguments are percentages: 0.6 and 1.5 take the two different branches of plainPolyphase.
BENCHMARK(BM_Polyphase32f)->Arg(60)->Arg(150);
BENCHMARK(BM_Polyphase32f_Plain)->Arg(60)->Arg(150);

__attribute__((noinline)) void plainFixed(const float* const* rows, const int16_t* adv, int in, int out, int l,
                                          const float* x, int len, float* y)
{
    const float* d = x + 1 - l - 1;
    int k = 0;
    // p counts time in steps of 1 / out of an input sample, which keeps the position exact. For
    // 147 in and 160 out, p = 0, 147, 294 selects rows 0, 147 and 134.
    for (int64_t p = 0; p < int64_t(len) * out; p += in, ++k) {
        const int64_t q = p % out;
        float acc = 0;
        // Phase 0 has one tap more than the others, 2 * l + 1 in total.
        for (int i = 0; i < 2 * l + (q == 0); ++i)
            acc += rows[q][i] * d[i];
        y[k] = acc;
        d += adv[q];
    }
}

struct FixedHeader {
    // Read-only view of the start of the library's spec. Field order and types must match it: a
    // mismatch would still compile but yield wrong rates and pointers.
    int32_t inRate, outRate;
    float outScale;
    int32_t halfLength, mode;
    int16_t* phaseAdvance;
    float** rows;
};

void fixedBench(benchmark::State& st, bool plain)
{
    const int in = int(st.range(0)), out = int(st.range(1)), len = 32;
    int32_t size = 0, lenF = 0, height = 0;
    zylsResamplePolyphaseFixedGetSize_32f(in, out, len, &size, &lenF, &height);
    std::vector<uint64_t> mem(static_cast<size_t>(size) / 8 + 1);
    auto* sp = reinterpret_cast<ResamplePolyphaseFixedSpec*>(mem.data());
    zylsResamplePolyphaseFixedInit_32f(in, out, len, 0.95f, 9.0f, sp, 0);
    const auto* h = reinterpret_cast<const FixedHeader*>(mem.data());
    const auto x = wave(kLen + 2 * len, 0.01);
    const int64_t outs = int64_t(kLen) * out / in;
    std::vector<float> y(static_cast<size_t>(outs) + 16);
    int32_t n = 0;
    // Both variants use the spec initialised above, so they share coefficients, and the choice
    // between them stays outside the timed loop.
    if (plain)
        run(st, outs, [&] { plainFixed(h->rows, h->phaseAdvance, h->inRate, h->outRate, h->halfLength, x.data() + len, kLen, y.data()); });
    else
        run(st, outs, [&] {
            double t = 0;
            zylsResamplePolyphaseFixed_32f(x.data() + len, kLen, y.data(), 1.0f, &t, &n, sp);
        });
}
void BM_PolyphaseFixed32f(benchmark::State& st) { fixedBench(st, false); }
void BM_PolyphaseFixed32f_Plain(benchmark::State& st) { fixedBench(st, true); }
// 147 to 160 is the step from 44.1 kHz to 48 kHz; 2 to 1 halves the rate and uses phase 0 alone.
BENCHMARK(BM_PolyphaseFixed32f)->Args({147, 160})->Args({2, 1});
BENCHMARK(BM_PolyphaseFixed32f_Plain)->Args({147, 160})->Args({2, 1});

// ---- sampling up and down ---------------------------------------------------------------

template <class T> __attribute__((noinline)) void plainUp(const T* s, int n, T* d, int factor, int phase)
{
    // With factor 3 and phase 1, an input of 7 becomes 0, 7, 0. phase must lie in 0 to factor - 1,
    // or the sample is never written.
    for (int k = 0; k < n; ++k)
        for (int j = 0; j < factor; ++j)
            d[k * factor + j] = j == phase ? s[k] : T(0);
}
template <class T> __attribute__((noinline)) int plainDown(const T* s, int n, T* d, int factor, int phase)
{
    int k = 0;
    // With n = 10, factor 3 and phase 1 this picks indexes 1, 4 and 7 and returns 3.
    for (int i = phase; i < n; i += factor)
        d[k++] = s[i];
    return k;
}

void BM_SampleUp16s(benchmark::State& st)
{
    const int f = int(st.range(0));
    std::vector<int16_t> s(kLen, 7), d(size_t(kLen) * size_t(f));
    int32_t n = 0, ph = 1;
    run(st, int64_t(kLen) * f, [&] { zylsSampleUp_16s(s.data(), kLen, d.data(), &n, f, &ph); });
}
void BM_SampleUp16s_Plain(benchmark::State& st)
{
    const int f = int(st.range(0));
    std::vector<int16_t> s(kLen, 7), d(size_t(kLen) * size_t(f));
    run(st, int64_t(kLen) * f, [&] { plainUp(s.data(), kLen, d.data(), f, 1); });
}
void BM_SampleDown32f(benchmark::State& st)
{
    const int f = int(st.range(0));
    // f inputs per output make the result kLen samples long at either factor, so the rates compare
    // directly.
    std::vector<float> s(size_t(kLen) * size_t(f), 1.0f), d(kLen + 1);
    int32_t n = 0;
    run(st, kLen, [&] {
        int32_t ph = 1;
        zylsSampleDown_32f(s.data(), kLen * f, d.data(), &n, f, &ph);
    });
}
void BM_SampleDown32f_Plain(benchmark::State& st)
{
    const int f = int(st.range(0));
    std::vector<float> s(size_t(kLen) * size_t(f), 1.0f), d(kLen + 1);
    run(st, kLen, [&] { plainDown(s.data(), kLen * f, d.data(), f, 1); });
}
BENCHMARK(BM_SampleUp16s)->Arg(2)->Arg(3);
BENCHMARK(BM_SampleUp16s_Plain)->Arg(2)->Arg(3);
BENCHMARK(BM_SampleDown32f)->Arg(2)->Arg(3);
BENCHMARK(BM_SampleDown32f_Plain)->Arg(2)->Arg(3);

} // namespace
