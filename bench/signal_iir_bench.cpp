// IIR filtering of 64 K single-precision samples: an order-4 filter and
// biquad cascades of 2 and 6 sections, against plain transposed direct form
// II loops over the same taps; items are samples.
#include "zylsignal.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// Times recursive filtering of one fixed two-tone signal, pairing library calls with hand-written
// loops that keep their own delay values. Small generators build the taps first, both halves of a
// pair take the same ones, and all setup stays ahead of the timed loop. The plain loops never
// clear their delay values between passes, so each pass carries on from where the last one
// stopped.
constexpr int kLen = 65536;

std::vector<float> signal()
{
    std::vector<float> x(kLen);
    for (int i = 0; i < kLen; ++i)
        x[i] = std::sin(0.001f * float(i)) + 0.25f * std::cos(0.37f * float(i));
    return x;
}

// Sections of a mildly resonant low-pass, b0..b2, a0..a2 each.
std::vector<float> sections(int s)
{
    std::vector<float> t;
    for (int i = 0; i < s; ++i) {
        // The denominator 1 - 2r cos(w) z^-1 + r^2 z^-2 puts the poles at radius r and angle w.
        // For up to 6 sections r falls from 0.9 to 0.65, inside the unit circle, so the filter is
        // stable.
        const float r = 0.9f - 0.05f * float(i), w = 0.3f + 0.1f * float(i);
        for (float v : {0.1f, 0.2f, 0.1f, 1.0f, -2 * r * std::cos(w), r * r})
            t.push_back(v);
    }
    return t;
}

std::vector<float> order4()
{
    // The product of the first two sections as one transfer function.
    const std::vector<float> s = sections(2);
    std::vector<float> b(5, 0), a(5, 0);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // Multiplying polynomials convolves their taps: b[2] sums the pairs with i + j = 2,
            // which is 0.01 + 0.04 + 0.01 = 0.06.
            b[i + j] += s[i] * s[6 + j];
            a[i + j] += s[3 + i] * s[9 + j];
        }
    std::vector<float> t = b;
    // The a taps follow the five b taps, so a0 sits at index 5, where the plain loop looks for it.
    t.insert(t.end(), a.begin(), a.end());
    return t;
}

void BM_IIR_32f_Order4(benchmark::State& state)
{
    const std::vector<float> x = signal(), taps = order4();
    std::vector<float> y(kLen);
    int32_t size;
    zylsIIRGetStateSize_32f(4, &size);
    std::vector<uint8_t> buf(size);
    IIRState* st;
    zylsIIRInit_32f(&st, taps.data(), 4, nullptr, buf.data());
    for (auto _ : state) {
        zylsIIR_32f(x.data(), y.data(), kLen, st);
        benchmark::DoNotOptimize(y.data());
    }
    state.SetItemsProcessed(state.iterations() * kLen);
}

void BM_PlainTdf2_32f_Order4(benchmark::State& state)
{
    const std::vector<float> x = signal(), taps = order4();
    std::vector<float> y(kLen);
    // z[4] is never written and stays 0, so the last tap needs no special case when it reads z[k +
    // 1].
    float b[5], a[5], z[5] = {};
    for (int i = 0; i < 5; ++i) {
        b[i] = taps[i] / taps[5];
        a[i] = taps[5 + i] / taps[5];
    }
    for (auto _ : state) {
        for (int n = 0; n < kLen; ++n) {
            const float v = x[n];
            const float o = b[0] * v + z[0];
            // Ascending k matters: z[k] has to take the old z[k + 1] before that is overwritten.
            for (int k = 0; k < 4; ++k)
                z[k] = b[k + 1] * v - a[k + 1] * o + z[k + 1];
            y[n] = o;
        }
        benchmark::DoNotOptimize(y.data());
    }
    state.SetItemsProcessed(state.iterations() * kLen);
}

void BM_IIR_32f_BiQuad(benchmark::State& state)
{
    const int s = int(state.range(0));
    const std::vector<float> x = signal(), taps = sections(s);
    std::vector<float> y(kLen);
    int32_t size;
    zylsIIRGetStateSize_BiQuad_32f(s, &size);
    std::vector<uint8_t> buf(size);
    IIRState* st;
    zylsIIRInit_BiQuad_32f(&st, taps.data(), s, nullptr, buf.data());
    for (auto _ : state) {
        zylsIIR_32f(x.data(), y.data(), kLen, st);
        benchmark::DoNotOptimize(y.data());
    }
    state.SetItemsProcessed(state.iterations() * kLen);
}

void BM_PlainTdf2_32f_BiQuad(benchmark::State& state)
{
    const int s = int(state.range(0));
    const std::vector<float> x = signal(), taps = sections(s);
    std::vector<float> y(kLen), c(5 * s), z(2 * s, 0.0f);
    for (int i = 0; i < s; ++i) {
        const float* t = &taps[6 * i];
        for (int k : {0, 1, 2})
            c[5 * i + k] = t[k] / t[3];
        // a0 is divided out and dropped, leaving five values per section: b0, b1, b2, a1, a2.
        c[5 * i + 3] = t[4] / t[3];
        c[5 * i + 4] = t[5] / t[3];
    }
    for (auto _ : state) {
        for (int n = 0; n < kLen; ++n) {
            float v = x[n];
            for (int i = 0; i < s; ++i) {
                const float* t = &c[5 * i];
                const float o = t[0] * v + z[2 * i];
                // Needs the previous sample's z[2 * i + 1], so it has to run before the next line
                // replaces it.
                z[2 * i] = t[1] * v - t[3] * o + z[2 * i + 1];
                z[2 * i + 1] = t[2] * v - t[4] * o;
                v = o;
            }
            y[n] = v;
        }
        benchmark::DoNotOptimize(y.data());
    }
    state.SetItemsProcessed(state.iterations() * kLen);
}

} // namespace

BENCHMARK(BM_IIR_32f_Order4);
BENCHMARK(BM_PlainTdf2_32f_Order4);
// Two sections have the same transfer function as order4(), so those rows compare the two
// structures directly.
BENCHMARK(BM_IIR_32f_BiQuad)->Arg(2)->Arg(6);
BENCHMARK(BM_PlainTdf2_32f_BiQuad)->Arg(2)->Arg(6);
