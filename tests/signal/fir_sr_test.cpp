// Single-rate FIR filters against a plain double convolution over taps
// lengths and call lengths that reach every kernel block and both methods;
// delay lines across calls of any length; in-place and aliased calls; the
// direct and transform methods agreeing where the automatic choice
// switches; reads that end at the last needed sample; the argument checks.
#include "zylsignal.h"

#include "tests/common/fenced.h"
#include "signal/fir_types.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

using namespace firtest;

namespace {

// y[m] = sum h[k]·x[m-k], x = history (n-1) then src.
template <class E, class H>
std::vector<C> reference(const std::vector<H>& h, const std::vector<E>& hist, const E* src, int32_t count, std::vector<double>* mag)
{
    const int32_t n = int32_t(h.size());
    std::vector<C> x;
    for (auto& v : hist)
        x.push_back(toC(v));
    for (int32_t i = 0; i < count; ++i)
        x.push_back(toC(src[i]));
    std::vector<C> y(count);
    if (mag)
        mag->assign(count, 0.0);
    for (int32_t m = 0; m < count; ++m) {
        C s = 0;
        double a = 0;
        for (int32_t k = 0; k < n; ++k) {
            s += toC(h[k]) * x[m + n - 1 - k];
            a += std::abs(toC(h[k])) * std::abs(x[m + n - 1 - k]);
        }
        y[m] = s;
        if (mag)
            (*mag)[m] = a;
    }
    return y;
}

template <class K> struct Filter {
    using E = typename K::E;
    std::vector<uint8_t> spec, buf;
    int32_t n;
    Filter(const std::vector<typename K::H>& h, int32_t alg, int specOffset = 0) : n(int32_t(h.size()))
    {
        int32_t ss = 0, bs = 0;
        EXPECT_EQ(K::size(n, &ss, &bs), StatusOk);
        spec.assign(size_t(ss) + 64, 0);
        buf.assign(size_t(bs), 0);
        EXPECT_EQ(K::init(h.data(), n, alg, s(specOffset)), StatusOk);
        off = specOffset;
    }
    int off = 0;
    FIRSRSpec* s(int o) { return reinterpret_cast<FIRSRSpec*>(spec.data() + o); }
    StatusCode operator()(const E* x, E* y, int32_t count, const E* ds, E* dd)
    {
        return K::run(x, y, count, s(off), ds, dd, buf.data());
    }
};

// Error bound of a float or double result: a few units of the precision
// over the magnitude sum of the output; the transform spreads its error over
// the block, so it is measured against the largest magnitude sum.
template <class K> double bound(double mag, bool fft) { return K::eps * mag * (fft ? 60.0 : 8.0) + 1e-300; }
double largest(const std::vector<double>& v)
{
    double m = 0;
    for (double x : v)
        m = x > m ? x : m;
    return m;
}

template <class K> void checkAgainstReference(int32_t n, int32_t count, int32_t alg, std::mt19937_64& g)
{
    using E = typename K::E;
    const auto h = randomData<typename K::H>(size_t(n), g);
    const auto hist = randomData<E>(size_t(n - 1), g);
    // One element of slack on each side: the source starts off its natural
    // alignment.
    auto xs = randomData<E>(size_t(count) + 2, g);
    const E* x = xs.data() + 1;
    std::vector<double> mag;
    const auto want = reference(h, hist, x, count, &mag);
    Filter<K> f(h, alg, 3);
    std::vector<E> y(size_t(count) + 1), dly(static_cast<size_t>(n));
    ASSERT_EQ(f(x, y.data() + 1, count, hist.data(), dly.data()), StatusOk);
    const bool fft = alg != 1;
    const double top = largest(mag);
    for (int32_t i = 0; i < count; ++i)
        ASSERT_LE(std::abs(toC(y[size_t(i) + 1]) - want[size_t(i)]), bound<K>(fft ? top : mag[size_t(i)], fft))
            << K::name << " n=" << n << " count=" << count << " alg=" << alg << " i=" << i;
    // The new delay line: the last n-1 samples of history and source.
    for (int32_t i = 0; i < n - 1; ++i) {
        const int32_t at = count + i; // index in history ++ source
        const E v = at < n - 1 ? hist[size_t(at)] : x[at - (n - 1)];
        ASSERT_TRUE(same(dly[size_t(i)], v)) << K::name << " n=" << n << " count=" << count << " i=" << i;
    }
}

template <class K> class FirSr : public ::testing::Test {};
using Kinds = ::testing::Types<SR32f, SR32fc, SR64f, SR64fc, SR32f_32fc>;
TYPED_TEST_SUITE(FirSr, Kinds);

TYPED_TEST(FirSr, MatchesConvolutionAcrossLengthsAndMethods)
{
    std::mt19937_64 g(17);
    for (int32_t alg : {1, 2, 0})
        for (int32_t n : {1, 2, 3, 4, 5, 7, 8, 9, 16, 31, 32, 33, 35, 52, 70})
            for (int32_t count : {1, 3, 8, 13, 31, 64, 67, 130, 300})
                checkAgainstReference<TypeParam>(n, count, alg, g);
}

TYPED_TEST(FirSr, DelayLineCarriesAcrossCallsOfAnyLength)
{
    using E = typename TypeParam::E;
    std::mt19937_64 g(5);
    for (int32_t alg : {1, 2})
        for (int32_t n : {1, 6, 40, 90}) {
            const int32_t N = 1000;
            const auto h = randomData<typename TypeParam::H>(size_t(n), g);
            const auto x = randomData<E>(size_t(N), g);
            Filter<TypeParam> f(h, alg);
            std::vector<E> whole(N), parts(N), d1(static_cast<size_t>(n)), d2(static_cast<size_t>(n));
            ASSERT_EQ(f(x.data(), whole.data(), N, nullptr, d1.data()), StatusOk);
            // Calls of 1, 7 and N-8, each continuing from the last delay line
            // (the same array in and out).
            int32_t at = 0;
            for (int32_t len : {1, 7, N - 8}) {
                ASSERT_EQ(f(x.data() + at, parts.data() + at, len, at ? d2.data() : nullptr, d2.data()), StatusOk);
                at += len;
            }
            std::vector<double> mag;
            reference(h, std::vector<E>(size_t(n - 1)), x.data(), N, &mag);
            for (int32_t i = 0; i < N; ++i) {
                if (alg == 1)
                    ASSERT_TRUE(same(whole[size_t(i)], parts[size_t(i)])) << "n=" << n << " i=" << i;
                else
                    ASSERT_LE(std::abs(toC(whole[size_t(i)]) - toC(parts[size_t(i)])), 2 * bound<TypeParam>(largest(mag), true));
            }
            for (int32_t i = 0; i < n - 1; ++i)
                ASSERT_TRUE(same(d1[size_t(i)], d2[size_t(i)]));
        }
}

// In place, the destination over the source delay line, the same delay line
// in and out, and no delay lines at all: each equals the plain call.
TYPED_TEST(FirSr, AliasedCallsEqualThePlainCall)
{
    using E = typename TypeParam::E;
    std::mt19937_64 g(9);
    for (int32_t alg : {1, 2})
        for (int32_t n : {3, 60}) {
            const int32_t N = 20000; // several blocks of the in-place path
            const auto h = randomData<typename TypeParam::H>(size_t(n), g);
            const auto x = randomData<E>(size_t(N), g);
            const auto hist = randomData<E>(size_t(n - 1), g);
            Filter<TypeParam> f(h, alg);
            std::vector<E> want(N), wantDly(size_t(n - 1));
            ASSERT_EQ(f(x.data(), want.data(), N, hist.data(), wantDly.data()), StatusOk);

            std::vector<double> mag;
            reference(h, hist, x.data(), N, &mag);
            // The in-place path cuts the call into blocks: the same sums for
            // the direct method, other transform blocks for the transform.
            const double b = alg == 1 ? 0.0 : 2 * bound<TypeParam>(largest(mag), true);
            std::vector<E> io = x, dly = hist;
            ASSERT_EQ(f(io.data(), io.data(), N, dly.data(), dly.data()), StatusOk);
            for (int32_t i = 0; i < N; ++i)
                ASSERT_LE(std::abs(toC(io[size_t(i)]) - toC(want[size_t(i)])), b) << "in place n=" << n << " i=" << i;
            for (int32_t i = 0; i < n - 1; ++i)
                ASSERT_TRUE(same(dly[size_t(i)], wantDly[size_t(i)]));

            // The destination over the source delay line (short call).
            const int32_t M = n - 1 > 0 ? n - 1 : 1;
            std::vector<E> w2(static_cast<size_t>(M)), d2(static_cast<size_t>(n));
            ASSERT_EQ(f(x.data(), w2.data(), M, hist.data(), nullptr), StatusOk);
            std::vector<E> over = hist;
            over.resize(size_t(M));
            ASSERT_EQ(f(x.data(), over.data(), M, over.data(), nullptr), StatusOk);
            if (n > 1) {
                for (int32_t i = 0; i < M; ++i)
                    ASSERT_TRUE(same(over[size_t(i)], w2[size_t(i)]));
            }

            // No delay lines: zeros in, nothing out.
            std::vector<E> z(N), zr(N), zeros(size_t(n - 1));
            ASSERT_EQ(f(x.data(), z.data(), N, nullptr, nullptr), StatusOk);
            ASSERT_EQ(f(x.data(), zr.data(), N, zeros.data(), nullptr), StatusOk);
            for (int32_t i = 0; i < N; ++i)
                ASSERT_TRUE(same(z[size_t(i)], zr[size_t(i)]));
        }
}

// The automatic choice switches on taps and length; either side of the
// switch the results agree with the forced methods within rounding.
TYPED_TEST(FirSr, AutomaticSwitchIsInvisible)
{
    using E = typename TypeParam::E;
    std::mt19937_64 g(11);
    for (int32_t n : {17, 18, 20, 21, 33, 34, 51, 52})
        for (int32_t count : {127, 128, 255, 256, 511, 512}) {
            const auto h = randomData<typename TypeParam::H>(size_t(n), g);
            const auto x = randomData<E>(size_t(count), g);
            const auto hist = randomData<E>(size_t(n - 1), g);
            std::vector<double> mag;
            reference(h, hist, x.data(), count, &mag);
            std::vector<E> y[3];
            for (int32_t alg : {0, 1, 2}) {
                Filter<TypeParam> f(h, alg);
                y[alg].resize(size_t(count));
                ASSERT_EQ(f(x.data(), y[alg].data(), count, hist.data(), nullptr), StatusOk);
            }
            const double b = bound<TypeParam>(largest(mag), true);
            for (int32_t i = 0; i < count; ++i) {
                ASSERT_LE(std::abs(toC(y[0][size_t(i)]) - toC(y[1][size_t(i)])), b);
                ASSERT_LE(std::abs(toC(y[0][size_t(i)]) - toC(y[2][size_t(i)])), b);
            }
        }
}

// The source ends at a protected page: neither method reads past the last
// sample.
TYPED_TEST(FirSr, ReadsEndAtTheLastSample)
{
    using E = typename TypeParam::E;
    std::mt19937_64 g(3);
    for (int32_t alg : {1, 2})
        for (int32_t n : {1, 4, 9, 33})
            for (int32_t count : {1, 5, 16, 77, 301}) {
                zyltest::Fenced mem(sizeof(E) * size_t(count));
                E* x = reinterpret_cast<E*>(mem.data());
                const auto v = randomData<E>(size_t(count), g);
                std::memcpy(static_cast<void*>(x), v.data(), sizeof(E) * size_t(count));
                const auto h = randomData<typename TypeParam::H>(size_t(n), g);
                Filter<TypeParam> f(h, alg);
                std::vector<E> y(static_cast<size_t>(count)), d(static_cast<size_t>(n));
                ASSERT_EQ(f(x, y.data(), count, nullptr, d.data()), StatusOk);
            }
}

TEST(FirSrChecks, ArgumentsInOrderAndNothingWrittenOnFailure)
{
    int32_t s = -5, b = -5;
    EXPECT_EQ(zylsFIRSRGetSize(0, 7, nullptr, nullptr), StatusBadSize);
    EXPECT_EQ(zylsFIRSRGetSize(4, 7, nullptr, nullptr), StatusBadDataType);
    EXPECT_EQ(zylsFIRSRGetSize(4, DataType32f, nullptr, &b), StatusNullPointer);
    EXPECT_EQ(zylsFIRSRGetSize32f_32fc(0, nullptr, nullptr), StatusBadSize);
    EXPECT_EQ(zylsFIRSRGetSize32f_32fc(3, &s, nullptr), StatusNullPointer);
    EXPECT_EQ(s, -5);
    EXPECT_EQ(b, -5);
    // Lengths whose sizes leave 32 bits are refused.
    EXPECT_EQ(zylsFIRSRGetSize(1 << 28, DataType64fc, &s, &b), StatusSizeOverflow);
    EXPECT_EQ(s, -5);

    const float taps[4] = {1, 2, 3, 4};
    ASSERT_EQ(zylsFIRSRGetSize(4, DataType32f, &s, &b), StatusOk);
    std::vector<uint8_t> mem(size_t(s), 0xA5), keep = mem, buf(static_cast<size_t>(b));
    FIRSRSpec* spec = reinterpret_cast<FIRSRSpec*>(mem.data());
    EXPECT_EQ(zylsFIRSRInit_32f(nullptr, 0, 9, nullptr), StatusBadSize);
    EXPECT_EQ(zylsFIRSRInit_32f(nullptr, 4, 9, spec), StatusNullPointer);
    EXPECT_EQ(zylsFIRSRInit_32f(taps, 4, 3, spec), StatusBadAlgType);
    EXPECT_EQ(zylsFIRSRInit_32f(taps, 4, -1, spec), StatusBadAlgType);
    EXPECT_EQ(mem, keep);
    ASSERT_EQ(zylsFIRSRInit_32f(taps, 4, 0, spec), StatusOk);

    float x[8] = {1, 2, 3, 4, 5, 6, 7, 8}, y[8] = {}, d[3] = {9, 9, 9};
    EXPECT_EQ(zylsFIRSR_32f(nullptr, y, 8, spec, nullptr, d, buf.data()), StatusNullPointer);
    EXPECT_EQ(zylsFIRSR_32f(x, nullptr, 8, spec, nullptr, d, buf.data()), StatusNullPointer);
    EXPECT_EQ(zylsFIRSR_32f(x, y, 8, nullptr, nullptr, d, buf.data()), StatusNullPointer);
    EXPECT_EQ(zylsFIRSR_32f(x, y, 8, spec, nullptr, d, nullptr), StatusNullPointer);
    EXPECT_EQ(zylsFIRSR_32f(x, y, 0, spec, nullptr, d, buf.data()), StatusBadSize);
    for (float v : y)
        EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(d[0], 9.0f);
    // 4-tap filter of 1..8 with zero history: worked values.
    ASSERT_EQ(zylsFIRSR_32f(x, y, 8, spec, nullptr, d, buf.data()), StatusOk);
    const float want[8] = {1, 4, 10, 20, 30, 40, 50, 60};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(y[i], want[i]);
    EXPECT_EQ(d[0], 6.0f);
    EXPECT_EQ(d[2], 8.0f);
}

// 16-bit data: filtered in single precision, rounded to nearest even and
// saturated; delay lines and blocks as for the float filters.
TEST(FirSr16, RoundsSaturatesAndContinues)
{
    int32_t s = 0, b = 0;
    ASSERT_EQ(zylsFIRSRGetSize(1, DataType32f, &s, &b), StatusOk);
    std::vector<uint8_t> mem(static_cast<size_t>(s)), buf(static_cast<size_t>(b));
    FIRSRSpec* spec = reinterpret_cast<FIRSRSpec*>(mem.data());
    const float half = 0.5f;
    ASSERT_EQ(zylsFIRSRInit_32f(&half, 1, 2, spec), StatusOk); // direct all the same
    int16_t x[6] = {5, 7, -5, -7, 32767, -32768}, y[6];
    ASSERT_EQ(zylsFIRSR_16s(x, y, 6, spec, nullptr, nullptr, buf.data()), StatusOk);
    const int16_t want[6] = {2, 4, -2, -4, 16384, -16384};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(y[i], want[i]) << i;
    const float two = 2.0f;
    ASSERT_EQ(zylsFIRSRInit_32f(&two, 1, 0, spec), StatusOk);
    int16_t big[2] = {20000, -20000};
    ASSERT_EQ(zylsFIRSR_16s(big, big, 2, spec, nullptr, nullptr, buf.data()), StatusOk);
    EXPECT_EQ(big[0], 32767);
    EXPECT_EQ(big[1], -32768);

    // Random data over several blocks, in place, split in two calls.
    std::mt19937_64 g(21);
    for (int32_t n : {5, 40}) {
        const int32_t N = 9000;
        std::vector<float> h(static_cast<size_t>(n));
        for (auto& v : h)
            v = float(std::uniform_real_distribution<double>(-0.2, 0.2)(g));
        std::vector<int16_t> xs(N), ys(N);
        for (auto& v : xs)
            v = int16_t(std::uniform_int_distribution<int>(-20000, 20000)(g));
        int32_t ss = 0, bb = 0;
        ASSERT_EQ(zylsFIRSRGetSize(n, DataType32f, &ss, &bb), StatusOk);
        std::vector<uint8_t> m2(static_cast<size_t>(ss)), b2(static_cast<size_t>(bb));
        FIRSRSpec* sp = reinterpret_cast<FIRSRSpec*>(m2.data());
        ASSERT_EQ(zylsFIRSRInit_32f(h.data(), n, 0, sp), StatusOk);
        ys = xs;
        std::vector<int16_t> d(size_t(n - 1));
        ASSERT_EQ(zylsFIRSR_16s(ys.data(), ys.data(), 5000, sp, nullptr, d.data(), b2.data()), StatusOk);
        ASSERT_EQ(zylsFIRSR_16s(ys.data() + 5000, ys.data() + 5000, N - 5000, sp, d.data(), d.data(), b2.data()), StatusOk);
        for (int32_t m = 0; m < N; ++m) {
            double acc = 0;
            for (int32_t k = 0; k < n && k <= m; ++k)
                acc += double(h[size_t(k)]) * xs[size_t(m - k)];
            const double r = std::fmin(32767.0, std::fmax(-32768.0, std::nearbyint(acc)));
            ASSERT_LE(std::fabs(ys[size_t(m)] - r), 1.0) << "n=" << n << " m=" << m;
        }
        for (int32_t i = 0; i < n - 1; ++i)
            ASSERT_EQ(d[size_t(i)], xs[size_t(N - (n - 1) + i)]);
    }

    // Complex 16-bit with complex taps.
    {
        const Zyl32fc t[2] = {{0.5f, 0.25f}, {-1.0f, 0.5f}};
        int32_t ss = 0, bb = 0;
        ASSERT_EQ(zylsFIRSRGetSize(2, DataType32fc, &ss, &bb), StatusOk);
        std::vector<uint8_t> m3(static_cast<size_t>(ss)), b3(static_cast<size_t>(bb));
        FIRSRSpec* sp = reinterpret_cast<FIRSRSpec*>(m3.data());
        ASSERT_EQ(zylsFIRSRInit_32fc(t, 2, 0, sp), StatusOk);
        const Zyl16sc dl[1] = {{100, -40}};
        Zyl16sc xc[3] = {{8, 4}, {-12, 6}, {1000, 3000}}, yc[3], dd[1];
        ASSERT_EQ(zylsFIRSR_16sc(xc, yc, 3, sp, dl, dd, b3.data()), StatusOk);
        C prev(100, -40);
        for (int i = 0; i < 3; ++i) {
            const C cur(xc[i].re, xc[i].im);
            const C v = C(0.5, 0.25) * cur + C(-1.0, 0.5) * prev;
            EXPECT_EQ(yc[i].re, int16_t(std::nearbyint(v.real()))) << i;
            EXPECT_EQ(yc[i].im, int16_t(std::nearbyint(v.imag()))) << i;
            prev = cur;
        }
        EXPECT_EQ(dd[0].re, 1000);
        EXPECT_EQ(dd[0].im, 3000);
    }
}

} // namespace
