// Polyphase resamplers (any factor and fixed ratios) against a plain
// double-precision model built in the test from the filter formulas
// (std::sin and std::cyl_bessel_i), against sampled sines, and the positions,
// counts, bank copies, checks and the refusals that keep them finite.
#include "zylsignal.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numeric>
#include <vector>

namespace {

constexpr double kPi = 3.141592653589793;

double besselI0(double x) { return std::cyl_bessel_i(0.0, x); }

// Source with room for history and look-ahead: x[k] for k in [-margin, n + margin).
struct Signal {
    int margin;
    std::vector<double> v;
    std::vector<float> f;
    std::vector<int16_t> s;
    // The samples are rounded to whole numbers once and stored in three types, so the double model
    // and both library forms read identical values. amp must keep them within int16.
    Signal(int n, int m, double amp) : margin(m)
    {
        const auto r = zyltest::randomVector<double>(size_t(n + 2 * m), 1.0);
        for (double a : r) {
            const double q = std::round(a * amp);
            v.push_back(q);
            f.push_back(float(q));
            s.push_back(int16_t(q));
        }
    }
    // k may be negative down to -margin; there is no range check, so the margin has to cover the
    // filter's reach.
    double at(int64_t k) const { return v[size_t(k + margin)]; }
    const float* f0() const { return f.data() + margin; }
    const int16_t* s0() const { return s.data() + margin; }
};

// ---- any factor ---------------------------------------------------------------------

struct HalfFilter {
    int tps;
    int64_t n;
    // w[i] is the filter at a distance of i / tps source samples. The extra value lets the
    // interpolation read w[q + 1] when q is the last real entry.
    std::vector<double> w; // n + 1 values, the last repeated
};

// Builds one half of a Kaiser-windowed sinc, tps entries per source sample; the other half is its
// mirror image. A window of 8.5 with 17 entries per sample gives l = int(4.25 * 17) = 72 and n =
// 73.
HalfFilter halfFilter(float window, int tps, float rolloff, float alpha)
{
    HalfFilter h;
    h.tps = tps;
    const int64_t l = int64_t((window * 0.5f) * float(tps));
    h.n = l + 1;
    h.w.resize(size_t(h.n + 1));
    // The limit of the sinc at 0, where the formula in the loop would divide 0 by 0. The window
    // factor there is 1.
    h.w[0] = rolloff;
    for (int64_t i = 1; i < h.n; ++i) {
        // q reaches 1 at the last entry, where the window falls to 1 / I0(alpha). The max keeps
        // rounding from passing a negative value to sqrt.
        const double q = double(i) / double(l);
        h.w[size_t(i)] = std::sin(kPi * rolloff * double(i) / tps) / (kPi * double(i) / tps) *
                         besselI0(alpha * std::sqrt(std::max(0.0, 1.0 - q * q))) / besselI0(alpha);
    }
    // The centre plus twice the entries one whole sample apart is the gain for an output that
    // falls on a sample. Dividing by it makes that gain 1.
    double s = 0;
    for (int64_t k = tps; k < h.n; k += tps)
        s += h.w[size_t(k)];
    s = h.w[0] + 2 * s;
    for (int64_t i = 0; i < h.n; ++i)
        h.w[size_t(i)] /= s;
    // A repeated value gives slope 0 past the end, so the last entry is returned as it is.
    h.w[size_t(h.n)] = h.w[size_t(h.n - 1)];
    return h;
}

// One output at time t; *absSum receives the sum of |tap * sample|.
double refOutput(const HalfFilter& h, const Signal& x, double t, double factor, double norm, double* absSum)
{
    // floor and not truncation, so a negative time works too: -3.75 gives sample -4 and fraction
    // 0.25.
    const double fi = std::floor(t);
    const int64_t i = int64_t(fi);
    const double f = t - fi;
    double acc = 0, mag = 0;
    // Linear interpolation between neighbouring table entries; p must lie below n.
    auto tap = [&](double p) {
        const int64_t q = int64_t(p);
        return h.w[size_t(q)] + (p - double(q)) * (h.w[size_t(q + 1)] - h.w[size_t(q)]);
    };
    // Wing 0 walks back from the sample at or before t, wing 1 forward from the one after it.
    // Their first distances, f and 1 - f, add up to one sample.
    for (int wing = 0; wing < 2; ++wing) {
        const double frac = wing == 0 ? f : 1.0 - f;
        const int64_t first = wing == 0 ? i : i + 1, dir = wing == 0 ? -1 : 1;
        // When the rate is lowered the filter is stretched: neighbouring samples lie only tps *
        // factor entries apart, so more of them contribute and the cutoff falls with the output
        // rate.
        if (factor < 1) {
            const double s = h.tps * factor;
            int64_t k = 0;
            // The position is a running sum, and the small margin decides whether a tap that lands
            // on the end of the table still counts.
            for (double p = s * frac; p < double(h.n) - 1e-5; p += s, ++k) {
                acc += tap(p) * x.at(first + dir * k);
                mag += std::fabs(tap(p) * x.at(first + dir * k));
            }
        } else {
            const double q = h.tps * frac;
            // A position a hair below a whole entry counts as that entry. This fixes how many taps
            // the wing has; the remainder q - j, possibly just below zero, still goes into the
            // interpolation.
            const int64_t j = int64_t(q + 1e-5);
            int64_t k = 0;
            for (int64_t jj = j; jj < h.n; jj += h.tps, ++k) {
                const double v = tap(double(jj) + (q - double(j)));
                acc += v * x.at(first + dir * k);
                mag += std::fabs(v * x.at(first + dir * k));
            }
        }
    }
    // The stretched filter sums about 1 / factor times as many taps, so the gain is scaled back by
    // factor.
    const double g = factor < 1 ? factor * norm : norm;
    *absSum = mag * std::fabs(g);
    return acc * g;
}

// The filter's shape, then the rate factor, the start time in source samples and the source
// length.
struct PolyCase {
    float window;
    int tps;
    float rolloff, alpha;
    double factor, t0;
    int len;
};

TEST(ResamplePolyphase, MatchesDoubleModel)
{
    const PolyCase cases[] = {
        {16.0f, 64, 0.95f, 9.0f, 1.5, 0.3, 200},  {16.0f, 64, 0.95f, 9.0f, 0.6, 0.1, 300},
        {8.5f, 17, 0.8f, 5.0f, 1.0, 2.0, 100},    {6.0f, 100, 1.0f, 1.0f, 3.7, 0.99, 50},
        {0.5f, 4, 0.5f, 2.0f, 2.0, 0.25, 4},      {12.0f, 32, 0.9f, 12.0f, 0.25, 5.5, 400},
        {10.0f, 48, 0.9f, 8.0f, 1.25, -3.75, 60}, // a negative time, for both forms
    };
    for (const PolyCase& c : cases) {
        const HalfFilter h = halfFilter(c.window, c.tps, c.rolloff, c.alpha);
        // The filter's half length in source samples, longer when factor is below 1, plus room for
        // the start time. For window 12, tps 32 and factor 0.25 it is ceil(193 / 8) + 8 = 33.
        const int hist = int(std::ceil(double(h.n) / (c.tps * std::min(c.factor, 1.0)))) + 8;
        const Signal x(c.len, hist, 8000.0);
        for (int form = 0; form < 3; ++form) { // 32f, 16s float taps, 16s 16-bit taps
            // For the 16-bit functions hint 2 selects float taps and hint 0 selects 16-bit taps.
            const int32_t hint = form == 2 ? 0 : 2;
            int32_t size = 0;
            if (form == 0)
                ASSERT_EQ(zylsResamplePolyphaseGetSize_32f(c.window, c.tps, &size), StatusOk);
            else
                ASSERT_EQ(zylsResamplePolyphaseGetSize_16s(c.window, c.tps, &size, hint), StatusOk);
            // 64-bit elements give the state 8-byte alignment; the division rounds down, hence the
            // extra element.
            std::vector<uint64_t> mem(size_t(size) / 8 + 1);
            auto* st = reinterpret_cast<ResamplePolyphaseState*>(mem.data());
            const StatusCode ist = form == 0 ? zylsResamplePolyphaseInit_32f(c.window, c.tps, c.rolloff, c.alpha, st, hint)
                                             : zylsResamplePolyphaseInit_16s(c.window, c.tps, c.rolloff, c.alpha, st, hint);
            ASSERT_EQ(ist, StatusOk);
            // Outputs lie 1 / factor apart between t0 and trunc(t0) + len; the 2 covers rounding,
            // and the buffers add four marker elements.
            const int cap = int(std::ceil((std::trunc(c.t0) + c.len - c.t0) * c.factor)) + 2;
            std::vector<float> yf(size_t(cap) + 4, -1.0f);
            std::vector<int16_t> ys(size_t(cap) + 4, -1);
            double time = c.t0;
            int32_t n = -1;
            const float norm = 0.75f;
            if (form == 0)
                ASSERT_EQ(zylsResamplePolyphase_32f(x.f0(), c.len, yf.data(), c.factor, norm, &time, &n, st), StatusOk);
            else
                ASSERT_EQ(zylsResamplePolyphase_16s(x.s0(), c.len, ys.data(), c.factor, norm, &time, &n, st), StatusOk);
            // Outputs at t0 + k/factor below trunc(t0) + len.
            const double end = std::trunc(c.t0) + c.len, step = 1.0 / c.factor;
            // The step is added repeatedly rather than multiplied by k, because the final time is
            // compared exactly and the two ways can round differently.
            double t = c.t0;
            int want = 0;
            for (; t < end; t += step)
                ++want;
            ASSERT_EQ(n, want) << c.factor;
            EXPECT_EQ(time, t);
            t = c.t0;
            for (int k = 0; k < n; ++k, t += step) {
                double mag = 0;
                const double ref = refOutput(h, x, t, c.factor, norm, &mag);
                if (form == 0) {
                    ASSERT_NEAR(yf[size_t(k)], ref, 1e-6 * mag + 1e-3) << "32f factor " << c.factor << " k " << k;
                } else {
                    // The model does not saturate, so its value is clamped to the int16 range
                    // before the comparison.
                    const double r = std::clamp(ref, -32768.0, 32767.0);
                    // 16-bit taps are within half a step of 1/16383 of the largest tap.
                    const double tol = form == 2 ? 1.0 + mag * 0.5 / 16383 * 4 : 1.0 + 1e-6 * mag;
                    ASSERT_NEAR(ys[size_t(k)], r, tol) << "16s form " << form << " factor " << c.factor << " k " << k;
                }
            }
            EXPECT_EQ(form == 0 ? yf[size_t(n)] : float(ys[size_t(n)]), -1.0f); // nothing past the count
        }
    }
}

// A slow sine comes out as the same sine at the output times.
TEST(ResamplePolyphase, ResamplesSine)
{
    const int len = 400, hist = 64;
    std::vector<float> x(len + 2 * hist);
    const double w = 2 * kPi * 0.02;
    // Index hist holds time 0, so the filter finds real sine values on both sides of the source
    // range.
    for (int k = 0; k < int(x.size()); ++k)
        x[size_t(k)] = float(std::sin(w * (k - hist)));
    int32_t size = 0;
    ASSERT_EQ(zylsResamplePolyphaseGetSize_32f(24.0f, 128, &size), StatusOk);
    std::vector<uint64_t> mem(size_t(size) / 8 + 1);
    auto* st = reinterpret_cast<ResamplePolyphaseState*>(mem.data());
    ASSERT_EQ(zylsResamplePolyphaseInit_32f(24.0f, 128, 0.9f, 10.0f, st, 0), StatusOk);
    // One factor below, one at and one above 1, so both forms of the filter walk are used.
    for (double factor : {0.45, 1.0, 2.3}) {
        std::vector<float> y(size_t(len * factor) + 8);
        double time = 0.5;
        int32_t n = 0;
        ASSERT_EQ(zylsResamplePolyphase_32f(x.data() + hist, len, y.data(), factor, 1.0f, &time, &n, st), StatusOk);
        // Output k belongs to time 0.5 + k / factor. The sine is far below the cutoff even at
        // 0.45, so it should pass almost unchanged.
        for (int k = 0; k < n; ++k)
            ASSERT_NEAR(y[size_t(k)], std::sin(w * (0.5 + k / factor)), 2e-3) << factor << " " << k;
    }
    // At factor 1 and whole times a constant keeps its level.
    std::vector<float> ones(200, 1.0f), y(120);
    // Time counts from the source pointer, which is itself 40 elements in, so the first output is
    // centred on element 80.
    double time = 40;
    int32_t n = 0;
    ASSERT_EQ(zylsResamplePolyphase_32f(ones.data() + 40, 100, y.data(), 1.0, 1.0f, &time, &n, st), StatusOk);
    // Outputs run from 40 up to but not including trunc(40) + 100 = 140: the start time moves the
    // range and does not shorten it.
    ASSERT_EQ(n, 100 - 40 + 40);
    EXPECT_NEAR(y[0], 1.0f, 1e-6);
}

TEST(ResamplePolyphase, WorkedTimesSaturationAndHint)
{
    int32_t s32 = 0, s16a = 0, s16b = 0;
    ASSERT_EQ(zylsResamplePolyphaseGetSize_32f(16.0f, 64, &s32), StatusOk);
    ASSERT_EQ(zylsResamplePolyphaseGetSize_16s(16.0f, 64, &s16a, 2), StatusOk);
    ASSERT_EQ(zylsResamplePolyphaseGetSize_16s(16.0f, 64, &s16b, 0), StatusOk);
    EXPECT_EQ(s32, 4160 + 2112 + 64); // L = 512
    EXPECT_EQ(s16a, s32);
    // 16-bit taps take less room than float taps.
    EXPECT_LT(s16b, s16a);
    std::vector<uint64_t> m1(size_t(s32) / 8), m2(size_t(s32) / 8);
    auto* a = reinterpret_cast<ResamplePolyphaseState*>(m1.data());
    auto* b = reinterpret_cast<ResamplePolyphaseState*>(m2.data());
    ASSERT_EQ(zylsResamplePolyphaseInit_32f(16.0f, 64, 0.9f, 8.0f, a, 2), StatusOk);
    ASSERT_EQ(zylsResamplePolyphaseInit_32f(16.0f, 64, 0.9f, 8.0f, b, 0), StatusOk);
    const Signal x(40, 20, 10000.0);
    std::vector<float> ya(16), yb(16);
    double ta = 0.25, tb = 0.25;
    int32_t na = 0, nb = 0;
    // The range ends at trunc(0.25) + 4 = 4. Eight steps of 0.5 lead from 0.25 to 4.25, the first
    // time not below the end, and that is what the call leaves in ta.
    ASSERT_EQ(zylsResamplePolyphase_32f(x.f0(), 4, ya.data(), 2.0, 1.0f, &ta, &na, a), StatusOk);
    ASSERT_EQ(zylsResamplePolyphase_32f(x.f0(), 4, yb.data(), 2.0, 1.0f, &tb, &nb, b), StatusOk);
    EXPECT_EQ(na, 8); // outputs at 0.25, 0.75, ..., 3.75
    EXPECT_EQ(ta, 4.25);
    EXPECT_EQ(std::memcmp(ya.data(), yb.data(), 4 * 8), 0); // the 32f hint changes no result

    // 16-bit outputs saturate: a constant 10000 times norm 4 and -4.
    std::vector<uint64_t> m3(size_t(s16b) / 8 + 1);
    auto* c = reinterpret_cast<ResamplePolyphaseState*>(m3.data());
    ASSERT_EQ(zylsResamplePolyphaseInit_16s(16.0f, 64, 0.9f, 8.0f, c, 0), StatusOk);
    std::vector<int16_t> k(60, 10000), y(4);
    // The filter passes the constant at unit gain, so the unclamped results would be 40000 and
    // -40000. Time 25 leaves more than the 8 samples that half the window needs on either side.
    for (float norm : {4.0f, -4.0f}) {
        double t = 25;
        int32_t n = 0;
        ASSERT_EQ(zylsResamplePolyphase_16s(k.data(), 1, y.data(), 1.0, norm, &t, &n, c), StatusOk);
        ASSERT_EQ(n, 1);
        EXPECT_EQ(y[0], norm > 0 ? 32767 : -32768);
    }
    // A NaN time gives no output and keeps the time.
    double t = NAN;
    int32_t n = -1;
    ASSERT_EQ(zylsResamplePolyphase_16s(k.data() + 20, 10, y.data(), 1.0, 1.0f, &t, &n, c), StatusOk);
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(std::isnan(t));
}

TEST(ResamplePolyphase, Checks)
{
    // Stays -1 through the refused calls below, which may not write a size.
    int32_t size = -1;
    EXPECT_EQ(zylsResamplePolyphaseGetSize_32f(16.0f, 64, nullptr), StatusNullPointer);
    EXPECT_EQ(zylsResamplePolyphaseGetSize_32f(16.0f, 0, &size), StatusBadSize);
    EXPECT_EQ(zylsResamplePolyphaseGetSize_16s(0.49f, 4, &size, 0), StatusBadArgument); // below 2/tapsPerSample
    EXPECT_EQ(zylsResamplePolyphaseGetSize_32f(NAN, 4, &size), StatusBadArgument);
    EXPECT_EQ(zylsResamplePolyphaseGetSize_32f(INFINITY, 4, &size), StatusBadArgument);
    EXPECT_EQ(zylsResamplePolyphaseGetSize_32f(1e9f, 4, &size), StatusBadArgument);   // L above 0x0FFFFFFD
    EXPECT_EQ(zylsResamplePolyphaseGetSize_32f(4e8f, 1, &size), StatusBadArgument);   // size beyond the int32 range
    EXPECT_EQ(size, -1);
    // l = 0.25 * 4 = 1, the shortest half filter that is accepted.
    ASSERT_EQ(zylsResamplePolyphaseGetSize_32f(0.5f, 4, &size), StatusOk); // exactly 2/tapsPerSample: L = 1
    std::vector<uint64_t> mem(1024);
    auto* st = reinterpret_cast<ResamplePolyphaseState*>(mem.data());
    struct Bad {
        float window;
        int32_t tps;
        float rolloff, alpha;
        StatusCode want;
    };
    // The valid ranges are approached from outside: rolloff must be above 0 and at most 1, and
    // alpha at least 1. 1.0000001f is the next float above 1.
    const Bad bad[] = {
        {16, 0, 0.9f, 5, StatusBadSize},        {0.49f, 4, 0.9f, 5, StatusBadArgument},
        {8, 4, 0.0f, 5, StatusBadArgument},     {8, 4, 1.0000001f, 5, StatusBadArgument},
        {8, 4, 0.9f, 0.99f, StatusBadArgument}, {8, 4, NAN, 5, StatusBadArgument},
        {8, 4, 0.9f, NAN, StatusBadArgument},   {8, 4, 0.9f, 1000.0f, StatusBadArgument}, // the Bessel sum would overflow
        {8, 4, 0.9f, INFINITY, StatusBadArgument},
    };
    for (const Bad& b : bad) {
        // The pattern shows whether a refused Init has already begun to write the state.
        std::memset(mem.data(), 0x5A, 64);
        EXPECT_EQ(zylsResamplePolyphaseInit_32f(b.window, b.tps, b.rolloff, b.alpha, st, 0), b.want);
        EXPECT_EQ(zylsResamplePolyphaseInit_16s(b.window, b.tps, b.rolloff, b.alpha, st, 0), b.want);
        EXPECT_EQ(reinterpret_cast<uint8_t*>(mem.data())[0], 0x5A);
    }
    EXPECT_EQ(zylsResamplePolyphaseInit_32f(8, 4, 0.9f, 5, nullptr, 0), StatusNullPointer);
    // The end values themselves, rolloff 1 and alpha 1, are accepted, and so is an alpha of 700 in
    // the next call.
    ASSERT_EQ(zylsResamplePolyphaseInit_32f(0.5f, 4, 1.0f, 1.0f, st, 0), StatusOk);
    ASSERT_EQ(zylsResamplePolyphaseInit_16s(0.5f, 4, 1.0f, 700.0f, st, 0), StatusOk);

    std::vector<float> x(64), y(64);
    std::vector<int16_t> xs(64), ys(64);
    double t = 1;
    int32_t n = -1;
    EXPECT_EQ(zylsResamplePolyphase_32f(x.data(), 8, y.data(), 1.0, 1.0f, &t, &n, nullptr), StatusNullPointer);
    EXPECT_EQ(zylsResamplePolyphase_32f(x.data(), 8, y.data(), 1.0, 1.0f, nullptr, &n, st), StatusNullPointer);
    EXPECT_EQ(zylsResamplePolyphase_16s(xs.data(), 8, nullptr, 1.0, 1.0f, &t, &n, st), StatusNullPointer);
    EXPECT_EQ(zylsResamplePolyphase_16s(xs.data(), 8, ys.data(), 1.0, 1.0f, &t, nullptr, st), StatusNullPointer);
    for (double factor : {0.0, -1.0, 1e-12}) // the last would need a history beyond 2^31 samples
        EXPECT_EQ(zylsResamplePolyphase_32f(x.data(), 8, y.data(), factor, 1.0f, &t, &n, st), StatusBadSize);
    EXPECT_EQ(zylsResamplePolyphase_16s(xs.data(), 8, ys.data(), 1e300, 1.0f, &t, &n, st), StatusBadSize); // count beyond int32
    EXPECT_EQ(zylsResamplePolyphase_16s(xs.data(), 0, ys.data(), 1.0, 1.0f, &t, &n, st), StatusBadSize);
    // Failed calls leave both the caller's time and the count as they were.
    EXPECT_EQ(t, 1.0);
    EXPECT_EQ(n, -1);
}

// ---- fixed ratios -------------------------------------------------------------------

struct Bank {
    // in and out are the rates divided by their common factor, lenF the rounded tap count, l half
    // of it, and x the filter's half width in fine positions, out of which make one source sample.
    int64_t in, out, lenF, l, x;
    double ratio;
    // One row of taps for each phase, that is, for each fine position within a source sample.
    std::vector<std::vector<double>> rows;
};

// Computes the filter directly at the distances each phase needs, so unlike the any-factor model
// there is no interpolation between entries.
Bank bank(int32_t inRate, int32_t outRate, int32_t len, float rolloff, float alpha)
{
    Bank b;
    const int32_t g = std::gcd(inRate, outRate);
    b.in = inRate / g;
    b.out = outRate / g;
    // Rounded up to a multiple of 4: 10 becomes 12, 13 becomes 16 and 24 stays.
    b.lenF = (len + 3) / 4 * 4;
    b.l = b.lenF / 2;
    b.ratio = double(b.out) / double(b.in);
    // Fine positions per unit of the sinc: one source sample when the rate rises, one output
    // sample when it falls. The latter widens the filter to match the lower output rate.
    const int64_t m = b.ratio < 1 ? b.in : b.out;
    const float w = b.ratio < 1 ? float(b.ratio * double(b.lenF)) : float(b.lenF);
    // The small addend keeps a product just under a whole number from being truncated to the one
    // below. For 3 to 2 with 24 taps, w = 16 and x = int(8.000005 * 3) = 24, which equals l * out.
    b.x = int64_t(std::fma(0.5f, w, 5e-6f) * float(m));
    // Filter value x fine positions from the centre, before scaling. The rows below ask for
    // distances up to b.x at most; the centre again needs its limit value.
    auto v = [&](int64_t x) {
        if (x == 0)
            return double(rolloff);
        const double q = double(x) / double(b.x);
        return std::sin(kPi * rolloff * double(x) / double(m)) / (kPi * double(x) / double(m)) *
               besselI0(alpha * std::sqrt(std::max(0.0, 1.0 - q * q))) / besselI0(alpha);
    };
    // Sums the taps at spacing m on one side of the centre. When the rate falls, the real taps lie
    // closer than that, and the caller's gain of min(1, ratio) makes up for the difference.
    double s = 0;
    if (b.ratio < 1) {
        for (int64_t k = b.in; k <= b.x; k += b.in)
            s += v(k);
    } else {
        for (int64_t j = 1; j < b.l; ++j)
            s += v(j * b.out);
        s += v(b.x);
    }
    s = rolloff + 2 * s;
    // Rows are 2 * l + 1 wide for the sake of phase 0; in the other rows the last element stays 0
    // and is not read.
    b.rows.assign(size_t(b.out), std::vector<double>(size_t(2 * b.l + 1), 0.0));
    for (int64_t q = 0; q < b.out; ++q) {
        auto& r = b.rows[size_t(q)];
        // Phase 0 falls on a source sample, so its row is symmetric with the centre at index l and
        // has one more tap than the others.
        if (q == 0) {
            for (int64_t j = -(b.l - 1); j < b.l; ++j)
                r[size_t(b.l + j)] = v(std::abs(j) * b.out) / s;
            r[0] = r[size_t(2 * b.l)] = v(b.x) / s;
        } else {
            // Tap i belongs to source sample s + 1 - l + i. Index l - 1 is sample s at distance q,
            // and index l is sample s + 1 at distance out - q.
            for (int64_t i = 0; i < 2 * b.l; ++i)
                r[size_t(i)] = v(std::abs(q + (b.l - 1 - i) * b.out)) / s;
        }
    }
    return b;
}

struct FixedCase {
    int32_t in, out, len;
    float rolloff, alpha;
    double time;
    int32_t srcLen;
};

TEST(ResamplePolyphaseFixed, MatchesDoubleModel)
{
    // The cases cover rising, falling and equal rates. 7 to 7 reduces to 1 to 1 with a single
    // phase, and 13 taps are rounded up to 16.
    const FixedCase cases[] = {
        {1, 2, 10, 0.9f, 8, 0.0, 10},     {3, 2, 24, 0.9f, 9, 0.4, 77},  {160, 147, 32, 0.95f, 10, 0.0, 300},
        {2, 3, 16, 0.9f, 7, 0.999, 50},   {7, 7, 13, 0.8f, 5, 2.2, 40},  {147, 160, 20, 0.9f, 8, 3.7, 200},
        {1, 5, 8, 1.0f, 1, 0.5, 33},      {6, 1, 12, 0.9f, 6, 0.0, 90},
    };
    for (const FixedCase& c : cases) {
        const Bank b = bank(c.in, c.out, c.len, c.rolloff, c.alpha);
        // l samples are needed on each side; the extra 4 cover start times up to 3.7, which move
        // the reads past srcLen.
        const Signal x(c.srcLen, int(b.l) + 4, 8000.0);
        for (int form = 0; form < 4; ++form) { // 32f single, 32f double, 16s float rows, 16s 16-bit rows
            // The hint means different things here: 2 selects double accumulation for the float
            // functions and float rows for the 16-bit ones.
            const int32_t hint = form == 1 || form == 2 ? 2 : 0;
            int32_t size = 0, lenF = 0, height = 0;
            if (form < 2)
                ASSERT_EQ(zylsResamplePolyphaseFixedGetSize_32f(c.in, c.out, c.len, &size, &lenF, &height), StatusOk);
            else
                ASSERT_EQ(zylsResamplePolyphaseFixedGetSize_16s(c.in, c.out, c.len, &size, &lenF, &height, hint), StatusOk);
            ASSERT_EQ(lenF, b.lenF);
            ASSERT_EQ(height, b.out);
            std::vector<uint64_t> mem(size_t(size) / 8 + 1);
            auto* sp = reinterpret_cast<ResamplePolyphaseFixedSpec*>(mem.data());
            if (form < 2)
                ASSERT_EQ(zylsResamplePolyphaseFixedInit_32f(c.in, c.out, c.len, c.rolloff, c.alpha, sp, hint), StatusOk);
            else
                ASSERT_EQ(zylsResamplePolyphaseFixedInit_16s(c.in, c.out, c.len, c.rolloff, c.alpha, sp, hint), StatusOk);
            const int cap = int(double(c.srcLen) * b.ratio) + 8;
            std::vector<float> yf(size_t(cap), -1.0f);
            std::vector<int16_t> ys(size_t(cap), -1);
            double time = c.time;
            int32_t n = -1;
            const float norm = 0.5f;
            if (form < 2)
                ASSERT_EQ(zylsResamplePolyphaseFixed_32f(x.f0(), c.srcLen, yf.data(), norm, &time, &n, sp), StatusOk);
            else
                ASSERT_EQ(zylsResamplePolyphaseFixed_16s(x.s0(), c.srcLen, ys.data(), norm, &time, &n, sp), StatusOk);
            // Fine positions P = t*out + u, u the fraction rounded to a phase.
            const int64_t t = int64_t(c.time);
            const double f = c.time - double(t);
            // Rounds half up to the nearest phase, and the result may equal out: time 0.999 with
            // out = 3 gives int(2.997 + 0.5) = 3, so the first output falls on phase 0 of the next
            // sample.
            const int64_t u = int64_t(std::fma(double(b.out), f, 0.5));
            int64_t p = t * b.out + u;
            int k = 0;
            // Falling rates scale by the ratio, as the closer tap spacing in the bank requires;
            // rising rates use norm alone.
            const double g = norm * std::min(1.0, b.ratio);
            // An output advances in fine positions, and the range ends at sample srcLen + t. For 3
            // to 2 from time 0.4 with 77 samples, p runs 1, 4, ..., 151, which is 51 outputs.
            for (; p < (c.srcLen + t) * b.out; p += b.in, ++k) {
                ASSERT_LT(k, n);
                const int64_t s = p / b.out, q = p % b.out;
                const auto& r = b.rows[size_t(q)];
                // Phase 0 reads 2 * l + 1 samples centred on s; the others read 2 * l, from s + 1
                // - l to s + l.
                const int64_t first = q == 0 ? s - b.l : s + 1 - b.l;
                double acc = 0, mag = 0;
                for (int64_t i = 0; i < 2 * b.l + (q == 0); ++i) {
                    acc += r[size_t(i)] * x.at(first + i);
                    mag += std::fabs(r[size_t(i)] * x.at(first + i));
                }
                const double ref = acc * g;
                mag *= g;
                if (form < 2) {
                    // Single-precision accumulation gets the wider tolerance. Both scale with mag,
                    // the sum of absolute products, because rounding error grows with that and not
                    // with the result.
                    ASSERT_NEAR(yf[size_t(k)], ref, (form == 0 ? 4e-6 : 1e-6) * mag + 1e-3)
                        << c.in << "/" << c.out << " form " << form << " k " << k;
                } else {
                    const double tol = form == 3 ? 1.0 + mag * 0.5 / 16384 * 8 : 1.0 + 1e-6 * mag;
                    ASSERT_NEAR(ys[size_t(k)], std::clamp(ref, -32768.0, 32767.0), tol)
                        << c.in << "/" << c.out << " form " << form << " k " << k;
                }
            }
            EXPECT_EQ(n, k);
            // The time advances by whole steps and keeps the original fraction, not the rounded
            // phase, so repeated calls do not gather rounding error. In the 3 to 2 case it becomes
            // 153 / 2 + 0.4 = 76.9.
            EXPECT_EQ(time, double(p - u) / double(b.out) + f);
        }
    }
}

TEST(ResamplePolyphaseFixed, WorkedCasesAndSine)
{
    int32_t size = 0, lenF = 0, height = 0;
    ASSERT_EQ(zylsResamplePolyphaseFixedGetSize_32f(3, 6, 5, &size, &lenF, &height), StatusOk);
    // 5 taps are rounded up to 8, and 3 to 6 reduces to 1 to 2, which needs two rows.
    EXPECT_EQ(lenF, 8);
    EXPECT_EQ(height, 2);
    ASSERT_EQ(zylsResamplePolyphaseFixedGetSize_16s(7, 7, 8, &size, &lenF, &height, 0), StatusOk);
    EXPECT_EQ(lenF, 8);
    EXPECT_EQ(height, 1);

    // 1 -> 2, len 10, time 0: 20 outputs, the time becomes 10.
    ASSERT_EQ(zylsResamplePolyphaseFixedGetSize_32f(1, 2, 24, &size, &lenF, &height), StatusOk);
    std::vector<uint64_t> mem(size_t(size) / 8 + 1);
    auto* sp = reinterpret_cast<ResamplePolyphaseFixedSpec*>(mem.data());
    ASSERT_EQ(zylsResamplePolyphaseFixedInit_32f(1, 2, 24, 0.9f, 9.0f, sp, 2), StatusOk);
    // Half of the 24 taps reach 12 samples back, so 16 samples of history are enough.
    const int hist = 16, len = 200;
    std::vector<float> x(len + 2 * hist), y(2 * len + 4);
    const double w = 2 * kPi * 0.03;
    for (int k = 0; k < int(x.size()); ++k)
        x[size_t(k)] = float(std::cos(w * (k - hist)));
    double time = 0;
    int32_t n = 0;
    ASSERT_EQ(zylsResamplePolyphaseFixed_32f(x.data() + hist, 10, y.data(), 1.0f, &time, &n, sp), StatusOk);
    EXPECT_EQ(n, 20);
    EXPECT_EQ(time, 10.0);
    // The call above moved the time to 10, so it is set back to begin at the first sample again.
    time = 0;
    ASSERT_EQ(zylsResamplePolyphaseFixed_32f(x.data() + hist, len, y.data(), 1.0f, &time, &n, sp), StatusOk);
    ASSERT_EQ(n, 2 * len);
    // Two outputs per source sample, so output k is at time k / 2.
    for (int k = 0; k < n; ++k)
        ASSERT_NEAR(y[size_t(k)], std::cos(w * k / 2.0), 3e-3) << k;
}

TEST(ResamplePolyphaseFixed, FilterBankCopies)
{
    int32_t size = 0, lenF = 0, height = 0;
    ASSERT_EQ(zylsResamplePolyphaseFixedGetSize_32f(1, 2, 8, &size, &lenF, &height), StatusOk);
    std::vector<uint64_t> mem(size_t(size) / 8 + 1);
    auto* sp = reinterpret_cast<ResamplePolyphaseFixedSpec*>(mem.data());
    ASSERT_EQ(zylsResamplePolyphaseFixedInit_32f(1, 2, 8, 0.9f, 8.0f, sp, 0), StatusOk);
    // The step is wider than a row, so gaps show what the copy touches. With lenF = 8 the step is
    // 13: row 0 fills elements 0 to 8, and row 1 begins at 14.
    const int step = lenF + 5;
    std::vector<float> bankOut(size_t(2 * step + 1), -9.0f);
    ASSERT_EQ(zylsResamplePolyphaseGetFixedFilter_32f(bankOut.data(), step, 2, sp), StatusOk);
    // Row 0 (lenF + 1 taps, symmetric about element lenF/2) at [0 ..], row 1 at [step + 1 ..].
    EXPECT_GT(bankOut[size_t(lenF / 2)], 0.4f);
    // Equality is exact, as mirrored taps of phase 0 must be the same value.
    for (int i = 0; i <= lenF; ++i)
        EXPECT_EQ(bankOut[size_t(i)], bankOut[size_t(lenF - i)]) << i;
    EXPECT_EQ(bankOut[size_t(lenF + 4)], -9.0f); // no more than the row holds
    EXPECT_EQ(bankOut[size_t(step)], -9.0f);
    EXPECT_NE(bankOut[size_t(step + 1)], -9.0f);
    // Rows of deltas: phase 0 returns x[s], phase 1 returns x[s + 1].
    std::vector<float> delta(size_t(2 * step + 1), 0.0f);
    delta[size_t(lenF / 2)] = 1.0f;               // row 0, sample s
    delta[size_t(step + 1 + lenF / 2)] = 1.0f;    // row 1, sample s + 1
    ASSERT_EQ(zylsResamplePolyphaseSetFixedFilter_32f(delta.data(), step, 2, sp), StatusOk);
    std::vector<float> x(40), y(64);
    for (int k = 0; k < 40; ++k)
        x[size_t(k)] = float(k);
    double time = 0;
    int32_t n = 0;
    // The source pointer stands on the value 8. Output 0 is x[s] = 8, output 1 takes x[s + 1] = 9
    // and output 2 is again 9, now as phase 0 of the next sample.
    ASSERT_EQ(zylsResamplePolyphaseFixed_32f(x.data() + 8, 20, y.data(), 1.0f, &time, &n, sp), StatusOk);
    ASSERT_EQ(n, 40);
    for (int k = 0; k < n; ++k)
        EXPECT_EQ(y[size_t(k)], float(8 + k / 2 + k % 2)) << k; // gain min(1, 2) = 1
    // Set with height 1 leaves row 1 alone.
    std::vector<float> ones(size_t(step + 1), 1.0f);
    ASSERT_EQ(zylsResamplePolyphaseSetFixedFilter_32f(ones.data(), step, 1, sp), StatusOk);
    std::fill(bankOut.begin(), bankOut.end(), -9.0f);
    ASSERT_EQ(zylsResamplePolyphaseGetFixedFilter_32f(bankOut.data(), step, 2, sp), StatusOk);
    // Row 1 still holds its delta: 0 at its start and 1 at its centre.
    EXPECT_EQ(bankOut[size_t(step + 1)], 0.0f);
    EXPECT_EQ(bankOut[size_t(step + 1 + lenF / 2)], 1.0f);
    // A short step copies that many elements; checks.
    EXPECT_EQ(zylsResamplePolyphaseGetFixedFilter_32f(bankOut.data(), step, 3, sp), StatusBadSize); // only 2 rows
    // A step of 0 and, in the next call, a height of 0 are refused rather than treated as nothing
    // to copy.
    EXPECT_EQ(zylsResamplePolyphaseGetFixedFilter_32f(bankOut.data(), 0, 1, sp), StatusBadSize);
    EXPECT_EQ(zylsResamplePolyphaseSetFixedFilter_32f(bankOut.data(), 4, 0, sp), StatusBadSize);
    EXPECT_EQ(zylsResamplePolyphaseGetFixedFilter_32f(nullptr, 4, 1, sp), StatusNullPointer);
    EXPECT_EQ(zylsResamplePolyphaseSetFixedFilter_32f(bankOut.data(), 4, 1, nullptr), StatusNullPointer);

    // 16-bit rows: a round trip through Get and Set leaves the outputs as they were.
    ASSERT_EQ(zylsResamplePolyphaseFixedGetSize_16s(2, 3, 12, &size, &lenF, &height, 0), StatusOk);
    std::vector<uint64_t> m16(size_t(size) / 8 + 1);
    auto* s16 = reinterpret_cast<ResamplePolyphaseFixedSpec*>(m16.data());
    ASSERT_EQ(zylsResamplePolyphaseFixedInit_16s(2, 3, 12, 0.9f, 8.0f, s16, 0), StatusOk);
    const int st16 = lenF + 4;
    std::vector<int16_t> b16(size_t(3 * st16 + 1), 0), xs(60), y1(64), y2(64);
    for (int k = 0; k < 60; ++k)
        xs[size_t(k)] = int16_t(1000 * (k % 7) - 3000);
    ASSERT_EQ(zylsResamplePolyphaseGetFixedFilter_16s(b16.data(), st16, 3, s16), StatusOk);
    EXPECT_GT(b16[size_t(lenF / 2)], 8000);
    // Two time variables with the same start, because each call advances the one it is given.
    double t1 = 0.2, t2 = 0.2;
    int32_t n1 = 0, n2 = 0;
    ASSERT_EQ(zylsResamplePolyphaseFixed_16s(xs.data() + 10, 30, y1.data(), 1.0f, &t1, &n1, s16), StatusOk);
    // The taps just read are written back between two identical runs; any rounding or misplaced
    // row in the copies would show as a changed output.
    ASSERT_EQ(zylsResamplePolyphaseSetFixedFilter_16s(b16.data(), st16, 3, s16), StatusOk);
    ASSERT_EQ(zylsResamplePolyphaseFixed_16s(xs.data() + 10, 30, y2.data(), 1.0f, &t2, &n2, s16), StatusOk);
    ASSERT_EQ(n1, n2);
    EXPECT_EQ(std::memcmp(y1.data(), y2.data(), 2 * size_t(n1)), 0);
}

TEST(ResamplePolyphaseFixed, Checks)
{
    int32_t size = -1, lenF = -1, height = -1;
    EXPECT_EQ(zylsResamplePolyphaseFixedGetSize_32f(1, 2, 8, nullptr, &lenF, &height), StatusNullPointer);
    EXPECT_EQ(zylsResamplePolyphaseFixedGetSize_16s(1, 2, 8, &size, &lenF, nullptr, 0), StatusNullPointer);
    EXPECT_EQ(zylsResamplePolyphaseFixedGetSize_32f(0, 2, 8, &size, &lenF, &height), StatusBadSize);
    EXPECT_EQ(zylsResamplePolyphaseFixedGetSize_32f(1, 2, 0, &size, &lenF, &height), StatusBadSize);
    // 100000 rows of 8000 float taps would take 3.2e9 bytes, more than an int32 size can express.
    EXPECT_EQ(zylsResamplePolyphaseFixedGetSize_32f(1, 100000, 8000, &size, &lenF, &height), StatusBadArgument);
    // Rounding this length up to a multiple of 4 would itself exceed int32.
    EXPECT_EQ(zylsResamplePolyphaseFixedGetSize_32f(1, 2, INT32_MAX, &size, &lenF, &height), StatusBadArgument);
    EXPECT_EQ(zylsResamplePolyphaseFixedGetSize_32f(40000, 1, 8, &size, &lenF, &height), StatusBadArgument); // 16-bit advance
    EXPECT_EQ(size, -1);
    EXPECT_EQ(lenF, -1);

    std::vector<uint64_t> mem(4096);
    auto* sp = reinterpret_cast<ResamplePolyphaseFixedSpec*>(mem.data());
    struct Bad {
        int32_t in, out, len;
        float rolloff, alpha;
        StatusCode want;
    };
    const Bad bad[] = {{1, 0, 8, 0.9f, 5, StatusBadSize},          {1, 2, 8, 0.0f, 5, StatusBadArgument},
                       {1, 2, 8, 1.0000001f, 5, StatusBadArgument}, {1, 2, 8, 0.9f, 0.99f, StatusBadArgument},
                       {1, 2, 8, NAN, 5, StatusBadArgument},        {1, 2, 8, 0.9f, NAN, StatusBadArgument},
                       {1, 2, 8, 0.9f, 800.0f, StatusBadArgument},  {40000, 1, 8, 0.9f, 5, StatusBadArgument}};
    for (const Bad& b : bad) {
        // As with the other resampler, a refused Init must leave the memory as it found it.
        std::memset(mem.data(), 0x5A, 64);
        EXPECT_EQ(zylsResamplePolyphaseFixedInit_32f(b.in, b.out, b.len, b.rolloff, b.alpha, sp, 0), b.want);
        EXPECT_EQ(zylsResamplePolyphaseFixedInit_16s(b.in, b.out, b.len, b.rolloff, b.alpha, sp, 0), b.want);
        EXPECT_EQ(reinterpret_cast<uint8_t*>(mem.data())[0], 0x5A);
    }
    EXPECT_EQ(zylsResamplePolyphaseFixedInit_32f(1, 2, 8, 0.9f, 5, nullptr, 0), StatusNullPointer);
    // The limits themselves are valid: rolloff 1 and alpha 1. The calls below reuse this bank.
    ASSERT_EQ(zylsResamplePolyphaseFixedInit_32f(1, 2, 8, 1.0f, 1.0f, sp, 0), StatusOk);

    std::vector<float> x(64), y(64);
    double t = 1;
    int32_t n = -1;
    EXPECT_EQ(zylsResamplePolyphaseFixed_32f(x.data(), 8, y.data(), 1.0f, &t, &n, nullptr), StatusNullPointer);
    EXPECT_EQ(zylsResamplePolyphaseFixed_32f(x.data(), 8, y.data(), 1.0f, nullptr, &n, sp), StatusNullPointer);
    EXPECT_EQ(zylsResamplePolyphaseFixed_32f(x.data(), 0, y.data(), 1.0f, &t, &n, sp), StatusBadSize);
    for (double bt : {-0.25, -1.0, double(NAN), 1e300}) { // phases would fall outside the bank
        t = bt;
        EXPECT_EQ(zylsResamplePolyphaseFixed_32f(x.data() + 8, 8, y.data(), 1.0f, &t, &n, sp), StatusBadArgument);
    }
    // None of the refused calls stored a count.
    EXPECT_EQ(n, -1);
}

} // namespace
