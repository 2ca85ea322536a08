// Multi-rate FIR filters against up-sample, filter, down-sample written out
// in double (phases, factors above and below one, taps shorter than the up
// factor); delay lines across calls; in place for every ratio; the
// one-to-one case; isolation of a non-finite sample; sizes and checks.
#include "zylsignal.h"

#include "signal/fir_types.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace firtest;

namespace {

// Adapter that gives one filter family the same size, init and run signatures, so that the typed
// tests and Filter can use any of them. E is the sample type, H the tap type, and eps a bound just
// above the unit roundoff of the arithmetic, 2^-24 here.
struct MR32f {
    using E = float;
    using H = float;
    static constexpr double eps = 6e-8;
    static StatusCode size(int32_t L, int32_t U, int32_t D, int32_t* s, int32_t* b) { return zylsFIRMRGetSize(L, U, D, DataType32f, s, b); }
    static StatusCode init(const H* t, int32_t L, int32_t U, int32_t pu, int32_t D, int32_t pd, MultiRateFirSpec* s) { return zylsFIRMRInit_32f(t, L, U, pu, D, pd, s); }
    static StatusCode run(const E* x, E* y, int32_t n, const MultiRateFirSpec* s, const E* ds, E* dd, uint8_t* b) { return zylsFIRMR_32f(x, y, n, s, ds, dd, b); }
};
struct MR32fc {
    using E = Zyl32fc;
    using H = Zyl32fc;
    static constexpr double eps = 6e-8;
    static StatusCode size(int32_t L, int32_t U, int32_t D, int32_t* s, int32_t* b) { return zylsFIRMRGetSize(L, U, D, DataType32fc, s, b); }
    static StatusCode init(const H* t, int32_t L, int32_t U, int32_t pu, int32_t D, int32_t pd, MultiRateFirSpec* s) { return zylsFIRMRInit_32fc(t, L, U, pu, D, pd, s); }
    static StatusCode run(const E* x, E* y, int32_t n, const MultiRateFirSpec* s, const E* ds, E* dd, uint8_t* b) { return zylsFIRMR_32fc(x, y, n, s, ds, dd, b); }
};
struct MR64f {
    using E = double;
    using H = double;
    // Just above 2^-53, the unit roundoff of double.
    static constexpr double eps = 1.2e-16;
    static StatusCode size(int32_t L, int32_t U, int32_t D, int32_t* s, int32_t* b) { return zylsFIRMRGetSize(L, U, D, DataType64f, s, b); }
    static StatusCode init(const H* t, int32_t L, int32_t U, int32_t pu, int32_t D, int32_t pd, MultiRateFirSpec* s) { return zylsFIRMRInit_64f(t, L, U, pu, D, pd, s); }
    static StatusCode run(const E* x, E* y, int32_t n, const MultiRateFirSpec* s, const E* ds, E* dd, uint8_t* b) { return zylsFIRMR_64f(x, y, n, s, ds, dd, b); }
};
struct MR64fc {
    using E = Zyl64fc;
    using H = Zyl64fc;
    static constexpr double eps = 1.2e-16;
    static StatusCode size(int32_t L, int32_t U, int32_t D, int32_t* s, int32_t* b) { return zylsFIRMRGetSize(L, U, D, DataType64fc, s, b); }
    static StatusCode init(const H* t, int32_t L, int32_t U, int32_t pu, int32_t D, int32_t pd, MultiRateFirSpec* s) { return zylsFIRMRInit_64fc(t, L, U, pu, D, pd, s); }
    static StatusCode run(const E* x, E* y, int32_t n, const MultiRateFirSpec* s, const E* ds, E* dd, uint8_t* b) { return zylsFIRMR_64fc(x, y, n, s, ds, dd, b); }
};
// Real taps on complex samples: E and H differ, and the size query is a separate function that
// takes no data type.
struct MR32f_32fc {
    using E = Zyl32fc;
    using H = float;
    static constexpr double eps = 6e-8;
    static StatusCode size(int32_t L, int32_t U, int32_t D, int32_t* s, int32_t* b) { return zylsFIRMRGetSize32f_32fc(L, U, D, s, b); }
    static StatusCode init(const H* t, int32_t L, int32_t U, int32_t pu, int32_t D, int32_t pd, MultiRateFirSpec* s) { return zylsFIRMRInit32f_32fc(t, L, U, pu, D, pd, s); }
    static StatusCode run(const E* x, E* y, int32_t n, const MultiRateFirSpec* s, const E* ds, E* dd, uint8_t* b) { return zylsFIRMR32f_32fc(x, y, n, s, ds, dd, b); }
};

// L taps, up factor U, down factor D. Input k sits at position k * U + pu of the up-sampled
// signal, and output n is taken at n * D + pd, with pu in 0..U-1 and pd in 0..D-1.
struct Case {
    int32_t L, U, D, pu, pd;
};
// Where L is less than U, as in {2, 9, 1, 5, 0}, some outputs meet no sample at all and must come
// out as zero. Several rows use the largest phases, U - 1 or D - 1.
const Case kCases[] = {
    {1, 2, 1, 0, 0},  {2, 3, 1, 0, 0},   {2, 3, 1, 2, 0},  {5, 4, 1, 1, 0},   {7, 1, 2, 0, 1},
    {6, 1, 2, 0, 0},  {4, 2, 3, 1, 2},   {3, 2, 3, 0, 0},  {16, 5, 3, 4, 2},  {31, 3, 7, 2, 6},
    {64, 4, 1, 3, 0}, {64, 2, 3, 0, 1},  {13, 1, 5, 0, 4}, {40, 7, 2, 6, 1},  {9, 3, 3, 1, 2},
    {2, 9, 1, 5, 0},  {100, 3, 11, 0, 10},
};

// Rounds towards minus infinity for positive b, where plain division rounds towards zero:
// floorDiv(-1, 3) is -1, not 0. Positions before the first source sample are negative, so the
// difference matters.
inline int64_t floorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// y[n] = sum h[i]·xu[n·D + pd - i], xu[k·U + pu] = x[k], x = hist then src.
template <class E, class H>
std::vector<C> upfirdn(const std::vector<H>& h, const Case& c, const std::vector<E>& hist, const E* src, int32_t iters, std::vector<double>& mag)
{
    const int64_t Hd = int64_t(hist.size());
    // One iteration consumes D samples and produces U, so iters counts neither inputs nor outputs.
    std::vector<C> y(size_t(c.U) * iters);
    mag.assign(y.size(), 0.0);
    for (int64_t n = 0; n < int64_t(y.size()); ++n) {
        C s = 0;
        double a = 0;
        for (int64_t i = 0; i < c.L; ++i) {
            // The position the tap reads, measured from source sample 0 on the up-sampled grid.
            // Only multiples of U hold a sample; the rest are the inserted zeros and are skipped.
            // With U = 4, D = 1, pu = 1 and pd = 0, output 0 and tap 3 give -4, which is the last
            // history sample.
            const int64_t pos = n * c.D + c.pd - i - c.pu;
            if (floorDiv(pos, c.U) * c.U != pos)
                continue;
            // Only multiples of U get here, so the division is exact for negative positions too:
            // -8 / 4 is -2, and the correction term stays 0.
            const int64_t k = pos / c.U - (pos < 0 && pos % c.U ? 1 : 0);
            if (k < -Hd)
                ADD_FAILURE() << "window before the delay line";
            const C v = k < 0 ? toC(hist[size_t(Hd + k)]) : toC(src[k]);
            s += toC(h[size_t(i)]) * v;
            // The sum of the absolute products. Rounding errors grow with this and not with the
            // result, which may be tiny after cancellation, so the tests scale their tolerance by
            // it.
            a += std::abs(toC(h[size_t(i)])) * std::abs(v);
        }
        y[size_t(n)] = s;
        mag[size_t(n)] = a;
    }
    return y;
}

// Owns the memory of one filter. The constructor asks for the sizes, allocates and initialises;
// after that the object is called like a function, any number of times, with the delay lines held
// by the caller.
template <class K> struct Filter {
    std::vector<uint8_t> spec, buf;
    Filter(const std::vector<typename K::H>& h, const Case& c)
    {
        int32_t ss = 0, bs = 0;
        EXPECT_EQ(K::size(c.L, c.U, c.D, &ss, &bs), StatusOk);
        spec.assign(size_t(ss), 0);
        buf.assign(size_t(bs), 0);
        // One byte in: the object starts at the next 64-byte boundary.
        EXPECT_EQ(K::init(h.data(), c.L, c.U, c.pu, c.D, c.pd, s()), StatusOk);
    }
    // Both init and run get their pointer here, so they see the same address. The vector must not
    // be reallocated after construction, because the initialised object lives inside it.
    MultiRateFirSpec* s() { return reinterpret_cast<MultiRateFirSpec*>(spec.data() + 1); }
    StatusCode operator()(const typename K::E* x, typename K::E* y, int32_t n, const typename K::E* ds, typename K::E* dd)
    {
        return K::run(x, y, n, s(), ds, dd, buf.data());
    }
};

template <class K> class FirMr : public ::testing::Test {};
using Kinds = ::testing::Types<MR32f, MR32fc, MR64f, MR64fc, MR32f_32fc>;
TYPED_TEST_SUITE(FirMr, Kinds);

TYPED_TEST(FirMr, MatchesUpFilterDown)
{
    using E = typename TypeParam::E;
    // A fixed seed, so a failure can be repeated with the same data.
    std::mt19937_64 g(31);
    for (const Case& c : kCases)
        for (int32_t iters : {1, 2, 5, 37, 300}) {
            // L / U rounded up, the number of samples one window can span. The earliest position
            // read is -(L + U - 2), at the last tap with pu = U - 1, and that never goes back more
            // than H samples. For L = 100 and U = 3, H is 34.
            const int32_t H = (c.L + c.U - 1) / c.U;
            const auto h = randomData<typename TypeParam::H>(size_t(c.L), g);
            const auto hist = randomData<E>(size_t(H), g);
            const auto x = randomData<E>(size_t(c.D) * iters, g);
            std::vector<double> mag;
            const auto want = upfirdn(h, c, hist, x.data(), iters, mag);
            Filter<TypeParam> f(h, c);
            std::vector<E> y(want.size()), dly(static_cast<size_t>(H));
            ASSERT_EQ(f(x.data(), y.data(), iters, hist.data(), dly.data()), StatusOk);
            // Where no tap meets a sample, mag is 0 and the bound shrinks to 1e-300, so such an
            // output has to be zero.
            for (size_t i = 0; i < y.size(); ++i)
                ASSERT_LE(std::abs(toC(y[i]) - want[i]), 8 * TypeParam::eps * mag[i] + 1e-300)
                    << "L=" << c.L << " U=" << c.U << " D=" << c.D << " pu=" << c.pu << " pd=" << c.pd << " iters=" << iters << " i=" << i;
            // New delay line: the last H samples of history and source.
            const int64_t total = int64_t(c.D) * iters;
            // With few iterations part of the old line survives. For L = 100, U = 3, D = 11 and
            // one iteration, H is 34 and total is 11, so the new line is hist[11] to hist[33]
            // followed by the 11 source samples.
            for (int32_t i = 0; i < H; ++i) {
                const int64_t k = total - H + i;
                const E v = k < 0 ? hist[size_t(H + k)] : x[size_t(k)];
                ASSERT_TRUE(same(dly[size_t(i)], v)) << "delay L=" << c.L << " U=" << c.U << " D=" << c.D << " i=" << i;
            }
        }
}

// Calls of 1, 7 and N-8 iterations continue exactly as one call; in place
// (for more, fewer and as many outputs as inputs) equals out of place.
TYPED_TEST(FirMr, DelayLineAndInPlace)
{
    using E = typename TypeParam::E;
    std::mt19937_64 g(8);
    // The ratios cover more outputs than inputs, fewer, and equal numbers, since working in place
    // may overwrite unread input in different ways for each.
    const Case cases[] = {{30, 3, 2, 1, 1}, {25, 2, 5, 1, 3}, {12, 3, 3, 0, 2}, {64, 4, 1, 0, 0}, {5, 1, 3, 0, 2}};
    for (const Case& c : cases) {
        const int32_t N = 3000; // past the in-place chunk
        const int32_t H = (c.L + c.U - 1) / c.U;
        const auto h = randomData<typename TypeParam::H>(size_t(c.L), g);
        const auto x = randomData<E>(size_t(c.D) * N, g);
        const auto hist = randomData<E>(size_t(H), g);
        Filter<TypeParam> f(h, c);
        std::vector<E> whole(size_t(c.U) * N), d1(static_cast<size_t>(H));
        ASSERT_EQ(f(x.data(), whole.data(), N, hist.data(), d1.data()), StatusOk);

        // d2 starts as the history and is passed as both old and new delay line, so each call
        // picks up where the previous one stopped.
        std::vector<E> parts(whole.size()), d2 = hist;
        int32_t at = 0;
        for (int32_t len : {1, 7, N - 8}) {
            // The offset at counts iterations, so the source moves by D and the output by U for
            // each: with U = 3 and D = 2, the third call starts at source sample 16 and output 24.
            ASSERT_EQ(f(x.data() + int64_t(c.D) * at, parts.data() + int64_t(c.U) * at, len, d2.data(), d2.data()), StatusOk);
            at += len;
        }
        for (size_t i = 0; i < whole.size(); ++i)
            ASSERT_TRUE(same(whole[i], parts[i])) << "U=" << c.U << " D=" << c.D << " i=" << i;
        for (int32_t i = 0; i < H; ++i)
            ASSERT_TRUE(same(d1[size_t(i)], d2[size_t(i)]));

        // The one array first holds D * N inputs and then U * N outputs, so it needs room for the
        // larger. When D is larger, the tail beyond the outputs is not compared.
        std::vector<E> io(size_t(std::max(c.U, c.D)) * N);
        std::copy(x.begin(), x.end(), io.begin());
        std::vector<E> d3 = hist;
        ASSERT_EQ(f(io.data(), io.data(), N, d3.data(), d3.data()), StatusOk);
        for (size_t i = 0; i < whole.size(); ++i)
            ASSERT_TRUE(same(io[i], whole[i])) << "in place U=" << c.U << " D=" << c.D << " i=" << i;
        for (int32_t i = 0; i < H; ++i)
            ASSERT_TRUE(same(d3[size_t(i)], d1[size_t(i)]));
    }
}

// An infinite sample reaches only the outputs whose windows hold it; in
// place the chunks do not carry it into later windows either.
TEST(FirMrIsolation, InfiniteSampleStaysInItsWindows)
{
    const Case c{12, 2, 3, 0, 0};
    // The taps are all positive, so the infinite products share a sign and add up to infinity. A
    // zero tap, or taps of both signs, could turn them into NaN and blur the check.
    std::vector<float> h(12, 0.25f);
    const int32_t N = 3000;
    std::vector<float> x(size_t(c.D) * N, 1.0f);
    // Sample 100 sits at up-sampled position 200. Output n reads positions 3n - 11 to 3n, so
    // exactly outputs 67 to 70 hold it.
    x[100] = std::numeric_limits<float>::infinity();
    Filter<MR32f> f(h, c);
    std::vector<float> y(size_t(c.U) * N);
    // Without delay-line pointers the filter starts from zeros and returns no line; the reference
    // gets the same start from six zero samples, as (12 + 2 - 1) / 2 is 6.
    ASSERT_EQ(f(x.data(), y.data(), N, nullptr, nullptr), StatusOk);
    std::vector<float> io = x;
    ASSERT_EQ(f(io.data(), io.data(), N, nullptr, nullptr), StatusOk);
    std::vector<double> mag;
    std::vector<float> hist(6);
    const auto want = upfirdn(h, c, hist, x.data(), N, mag);
    for (size_t i = 0; i < y.size(); ++i) {
        // The reference decides which outputs must be infinite, so the check catches an infinity
        // that spreads as well as one that is lost.
        const bool touched = std::isinf(want[i].real());
        EXPECT_EQ(std::isinf(y[i]), touched) << i;
        EXPECT_FALSE(std::isnan(y[i])) << i;
        EXPECT_FALSE(std::isnan(io[i])) << i;
    }
}

// Factors beyond a 4096-output chunk, in place and out of place.
TEST(FirMrLargeFactors, InPlaceEqualsOutOfPlace)
{
    std::mt19937_64 g(6);
    // The first two up factors and the first and last down factors exceed 4096, so a single
    // iteration already outgrows a chunk on one side or both. The phases 4999 and 8999 are the
    // largest their factors allow.
    const Case cases[] = {{30, 4100, 4200, 17, 7}, {9000, 5000, 3, 4999, 2}, {20, 2, 9000, 1, 8999}};
    for (const Case& c : cases) {
        const int32_t N = 3, H = (c.L + c.U - 1) / c.U;
        const auto h = randomData<double>(size_t(c.L), g);
        const auto x = randomData<double>(size_t(c.D) * N, g);
        const auto hist = randomData<double>(size_t(H), g);
        Filter<MR64f> f(h, c);
        std::vector<double> y(size_t(c.U) * N), io(size_t(std::max(c.U, c.D)) * N);
        // The old line is read here, but a null pointer in place of the new one means that none is
        // returned.
        ASSERT_EQ(f(x.data(), y.data(), N, hist.data(), nullptr), StatusOk);
        std::copy(x.begin(), x.end(), io.begin());
        ASSERT_EQ(f(io.data(), io.data(), N, hist.data(), nullptr), StatusOk);
        std::vector<double> mag;
        const auto want = upfirdn(h, c, hist, x.data(), N, mag);
        for (size_t i = 0; i < y.size(); ++i) {
            // Out of place and in place must agree exactly; only the comparison with the reference
            // allows for rounding.
            ASSERT_EQ(io[i], y[i]) << "U=" << c.U << " D=" << c.D << " i=" << i;
            ASSERT_LE(std::abs(y[i] - want[i].real()), 1e-15 * mag[i] + 1e-300);
        }
    }
}

// One-to-one: the single-rate filter on delay elements 1..L-1; element 0 of
// the returned line is the sample before them.
TEST(FirMrOneToOne, UsesTheSingleRateFilter)
{
    std::mt19937_64 g(4);
    const int32_t L = 9, N = 50;
    const auto h = randomData<float>(L, g);
    const auto x = randomData<float>(N, g);
    const auto hist = randomData<float>(L, g);
    int32_t s1 = 0, b1 = 0, s2 = 0, b2 = 0;
    ASSERT_EQ(zylsFIRMRGetSize(L, 1, 1, DataType32f, &s1, &b1), StatusOk);
    ASSERT_EQ(zylsFIRSRGetSize(L, DataType32f, &s2, &b2), StatusOk);
    // Equal sizes also let the two filters share one work buffer below.
    EXPECT_EQ(s1, s2);
    EXPECT_EQ(b1, b2);
    std::vector<uint8_t> m1(static_cast<size_t>(s1)), m2(static_cast<size_t>(s2)), buf(static_cast<size_t>(b1));
    auto* mr = reinterpret_cast<MultiRateFirSpec*>(m1.data());
    auto* sr = reinterpret_cast<FIRSRSpec*>(m2.data());
    ASSERT_EQ(zylsFIRMRInit_32f(h.data(), L, 1, 0, 1, 0, mr), StatusOk);
    ASSERT_EQ(zylsFIRSRInit_32f(h.data(), L, 0, sr), StatusOk);
    // Three samples are fewer than the delay line holds and fifty are more, so the new line is
    // once partly old history and once source only.
    for (int32_t n : {3, N}) {
        std::vector<float> y1(static_cast<size_t>(n)), y2(static_cast<size_t>(n)), d1 = hist, d2(L - 1);
        ASSERT_EQ(zylsFIRMR_32f(x.data(), y1.data(), n, mr, d1.data(), d1.data(), buf.data()), StatusOk);
        // The multi-rate line has L elements and the single-rate one L - 1, so the latter starts
        // one element later. The call above reads and writes d1, while hist stays as it was for
        // this one.
        ASSERT_EQ(zylsFIRSR_32f(x.data(), y2.data(), n, sr, hist.data() + 1, d2.data(), buf.data()), StatusOk);
        EXPECT_EQ(y1, y2);
        for (int32_t i = 1; i < L; ++i)
            EXPECT_EQ(d1[size_t(i)], d2[size_t(i - 1)]);
        // The new line is the last L samples of history followed by source, so its first element
        // is number n of that sequence: hist[3] for n = 3, and x[41] for n = 50.
        EXPECT_EQ(d1[0], n >= L ? x[size_t(n - L)] : hist[size_t(n)]);
    }
}

TEST(FirMrChecks, SizesAndArguments)
{
    // The -7 marks show below that a refused query leaves both outputs alone.
    int32_t s = -7, b = -7;
    // These calls have several faults at once and fix the order of the checks: taps length and a
    // negative factor are reported before null pointers, and a null pointer before an unknown data
    // type.
    EXPECT_EQ(zylsFIRMRGetSize(0, 1, 1, 99, nullptr, nullptr), StatusBadTapsLength);
    EXPECT_EQ(zylsFIRMRGetSize(4, -1, 1, 13, nullptr, nullptr), StatusBadFactor);
    EXPECT_EQ(zylsFIRMRGetSize(4, 1, 1, 99, nullptr, &b), StatusNullPointer);
    EXPECT_EQ(zylsFIRMRGetSize(4, 1, 1, 99, &s, &b), StatusBadDataType);
    EXPECT_EQ(zylsFIRMRGetSize(4, 0, 1, 13, &s, &b), StatusBadFactor);
    EXPECT_EQ(zylsFIRMRGetSize32f_32fc(4, 2, 0, &s, &b), StatusBadFactor);
    // A work buffer whose 32-bit size would wrap is refused.
    EXPECT_EQ(zylsFIRMRGetSize(40000000, 1, 2, 13, &s, &b), StatusSizeOverflow);
    EXPECT_EQ(s, -7);
    EXPECT_EQ(b, -7);
    // The sizes by their formulas: L = 1, U = 3, D = 1, 32f (direct): H = 1,
    // N = 6, E = 4, K = 8, S = 16 + 64 + 96 + 16384 + 48 + 160.
    ASSERT_EQ(zylsFIRMRGetSize(1, 3, 1, 13, &s, &b), StatusOk);
    // The sum is 17023, which already ends in 63, so the final OR does not change it.
    EXPECT_EQ(s, (64 + 16768 + 191) | 63);
    // 9 * 16 + 79 is 223, cut down to 192, a multiple of 64; the total is 65919.
    EXPECT_EQ(b, 128 + ((9 * 16 + 79) & ~63) + 65599);
    // The buffer size does not depend on the type.
    int32_t s2 = 0, b2 = 0;
    ASSERT_EQ(zylsFIRMRGetSize(1, 3, 1, 20, &s2, &b2), StatusOk);
    EXPECT_EQ(b2, b);

    const float taps[4] = {1, 2, 3, 4};
    ASSERT_EQ(zylsFIRMRGetSize(4, 3, 2, 13, &s, &b), StatusOk);
    // keep is copied before any init call, so the comparison further down proves that the refused
    // calls wrote nothing to the object.
    std::vector<uint8_t> mem(size_t(s), 0x5A), keep = mem;
    auto* spec = reinterpret_cast<MultiRateFirSpec*>(mem.data());
    EXPECT_EQ(zylsFIRMRInit_32f(nullptr, 0, 3, 0, 2, 0, nullptr), StatusBadTapsLength);
    EXPECT_EQ(zylsFIRMRInit_32f(nullptr, 4, 3, 0, -2, 0, nullptr), StatusBadFactor);
    // Phases run from 0 to the factor minus 1, so with U = 3 and D = 2 the values -1 and 3 are
    // refused for the first and 2 for the second. The null pointers are not reported, since phases
    // are checked earlier.
    EXPECT_EQ(zylsFIRMRInit_32f(nullptr, 4, 3, -1, 2, 0, nullptr), StatusBadPhase);
    EXPECT_EQ(zylsFIRMRInit_32f(nullptr, 4, 3, 3, 2, 0, nullptr), StatusBadPhase);
    EXPECT_EQ(zylsFIRMRInit_32f(nullptr, 4, 3, 0, 2, 2, nullptr), StatusBadPhase);
    EXPECT_EQ(zylsFIRMRInit_32f(nullptr, 4, 0, 0, 2, 0, nullptr), StatusBadPhase); // no phase fits a zero factor
    EXPECT_EQ(zylsFIRMRInit_32f(nullptr, 4, 3, 0, 2, 0, spec), StatusNullPointer);
    // All arguments are in range here, but the product of the factors is 2^29 and the call is
    // refused, again without touching the object.
    EXPECT_EQ(zylsFIRMRInit_32f(taps, 4, 32768, 0, 16384, 0, spec), StatusNoMemory);
    EXPECT_EQ(mem, keep);
    ASSERT_EQ(zylsFIRMRInit_32f(taps, 4, 3, 0, 2, 0, spec), StatusOk);
    float x[4] = {1, 2, 3, 4}, y[6] = {};
    std::vector<uint8_t> buf(static_cast<size_t>(b));
    EXPECT_EQ(zylsFIRMR_32f(x, y, 2, nullptr, nullptr, nullptr, buf.data()), StatusNullPointer);
    EXPECT_EQ(zylsFIRMR_32f(x, y, 2, spec, nullptr, nullptr, nullptr), StatusNullPointer);
    // Zero iterations count as an error and not as an empty call.
    EXPECT_EQ(zylsFIRMR_32f(x, y, 0, spec, nullptr, nullptr, buf.data()), StatusBadSize);
    for (float v : y)
        EXPECT_EQ(v, 0.0f);
}

// 16-bit data: single precision in blocks, rounded and saturated; in place
// with more outputs than inputs; factors beyond one block of 4096 samples.
TEST(FirMr16, BlocksInPlaceAndLargeFactors)
{
    std::mt19937_64 g(13);
    const Case cases[] = {{10, 3, 2, 1, 0}, {21, 2, 7, 0, 3}, {8, 5000, 1, 7, 0}, {30, 1, 5000, 0, 4999}, {4, 3, 3, 0, 1}};
    for (const Case& c : cases) {
        // Large factors need only three iterations to pass a block, while the small ones need
        // 3000. The product is taken in 64 bits so that it cannot overflow.
        const int32_t N = c.U * int64_t(c.D) > 4000 ? 3 : 3000;
        const int32_t H = (c.L + c.U - 1) / c.U;
        std::vector<float> h(size_t(c.L));
        for (auto& v : h)
            v = float(std::uniform_real_distribution<double>(-0.3, 0.3)(g));
        std::vector<int16_t> x(size_t(c.D) * N), hist(static_cast<size_t>(H));
        for (auto& v : x)
            v = int16_t(std::uniform_int_distribution<int>(-30000, 30000)(g));
        for (auto& v : hist)
            v = int16_t(std::uniform_int_distribution<int>(-30000, 30000)(g));
        int32_t ss = 0, bs = 0;
        ASSERT_EQ(zylsFIRMRGetSize(c.L, c.U, c.D, 13, &ss, &bs), StatusOk);
        std::vector<uint8_t> mem(static_cast<size_t>(ss)), buf(static_cast<size_t>(bs));
        auto* spec = reinterpret_cast<MultiRateFirSpec*>(mem.data());
        // The 16-bit filter runs on an object made from single-precision taps; there is no
        // separate init for it.
        ASSERT_EQ(zylsFIRMRInit_32f(h.data(), c.L, c.U, c.pu, c.D, c.pd, spec), StatusOk);
        std::vector<double> mag;
        const auto want = upfirdn(h, c, hist, x.data(), N, mag);
        std::vector<int16_t> io(size_t(std::max(c.U, c.D)) * N), d = hist;
        std::copy(x.begin(), x.end(), io.begin());
        ASSERT_EQ(zylsFIRMR_16s(io.data(), io.data(), N, spec, d.data(), d.data(), buf.data()), StatusOk);
        for (size_t i = 0; i < want.size(); ++i) {
            // The reference is rounded first and then clamped to the 16-bit range, so 40000.4
            // becomes 32767. One unit of difference is allowed, because a single-precision sum
            // near a half may round the other way.
            const double r = std::fmin(32767.0, std::fmax(-32768.0, std::nearbyint(want[i].real())));
            ASSERT_LE(std::fabs(io[i] - r), 1.0) << "U=" << c.U << " D=" << c.D << " i=" << i;
        }
        const int64_t total = int64_t(c.D) * N;
        for (int32_t i = 0; i < H; ++i) {
            const int64_t k = total - H + i;
            ASSERT_EQ(d[size_t(i)], k < 0 ? hist[size_t(H + k)] : x[size_t(k)]);
        }
        // Out of place, complex data with the same taps as complex taps.
        if (N > 3) {
            std::vector<Zyl32fc> hc(h.size());
            for (size_t i = 0; i < h.size(); ++i)
                hc[i] = Zyl32fc{h[i], 0.0f};
            ASSERT_EQ(zylsFIRMRGetSize(c.L, c.U, c.D, 14, &ss, &bs), StatusOk);
            std::vector<uint8_t> m2(static_cast<size_t>(ss)), b2(static_cast<size_t>(bs));
            auto* sc = reinterpret_cast<MultiRateFirSpec*>(m2.data());
            ASSERT_EQ(zylsFIRMRInit_32fc(hc.data(), c.L, c.U, c.pu, c.D, c.pd, sc), StatusOk);
            std::vector<Zyl16sc> xc(x.size()), yc(want.size());
            // The imaginary part differs from the real one, so mixing the two would show. Negation
            // and halving happen in int, and with samples within 30000 the result fits 16 bits.
            for (size_t i = 0; i < x.size(); ++i)
                xc[i] = Zyl16sc{x[i], int16_t(-x[i] / 2)};
            ASSERT_EQ(zylsFIRMR_16sc(xc.data(), yc.data(), N, sc, nullptr, nullptr, b2.data()), StatusOk);
            std::vector<int16_t> zeros(static_cast<size_t>(H));
            // No delay line was passed to the complex call, so the reference starts from zeros and
            // not from hist. The taps have no imaginary part, so the real output must equal the
            // filtered real input.
            const auto w0 = upfirdn(h, c, zeros, x.data(), N, mag);
            for (size_t i = 0; i < w0.size(); ++i)
                ASSERT_LE(std::fabs(yc[i].re - std::fmin(32767.0, std::fmax(-32768.0, std::nearbyint(w0[i].real())))), 1.0) << i;
        }
    }
}

} // namespace
