// Zero-phase filtering against forward-backward filtering in long double
// (odd extension of 3N samples, steady-state start scaled to the first
// sample of each pass), both length paths, in place, a0 other than 1, and
// the state checks.
#include "zylsignal.h"

#include "tests/signal/iir_ref.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace iirtest;

namespace {

using LD = long double;

// Transposed direct form II from the delay line z (normalised taps).
std::vector<LD> tdf2(const std::vector<LD>& b, const std::vector<LD>& a, std::vector<LD> z, const std::vector<LD>& x)
{
    // The count n is the filter order, so a holds n + 1 taps with a[0] taken as 1 and never read.
    // The delay line z arrives by value, which leaves the caller's start state untouched.
    const size_t n = a.size() - 1;
    std::vector<LD> y(x.size());
    // One extra zero slot stands behind the last delay element. At k = n - 1 the update reads
    // z[n], so the last tap needs no special case, and the slot itself is never written.
    z.push_back(0);
    for (size_t i = 0; i < x.size(); ++i) {
        // The output must be formed from z[0] before the loop overwrites it.
        const LD v = b[0] * x[i] + z[0];
        // Ascending k matters: z[k] takes the previous sample's z[k + 1], which has not been
        // overwritten yet. Running downwards would mix two time steps.
        for (size_t k = 0; k < n; ++k)
            z[k] = b[k + 1] * x[i] - a[k + 1] * v + z[k + 1];
        y[i] = v;
    }
    return y;
}

std::vector<LD> steady(const std::vector<LD>& b, const std::vector<LD>& a)
{
    // Delay line left by a constant 1: y = sum b / sum a, z_k = sum_{j>k} (b_j - a_j y).
    LD sb = 0, sa = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        sb += b[i];
        sa += a[i];
    }
    // The tap sums must give a nonzero sa. With b = (0.2, 0.3, 0.1) and a = (1, -0.5, 0.1) both
    // sums are 0.6, so y = 1, z[0] = (0.3 + 0.5) + (0.1 - 0.1) = 0.8 and z[1] = 0.
    const LD y = sb / sa;
    const size_t n = a.size() - 1;
    std::vector<LD> z(n);
    for (size_t k = 0; k < n; ++k)
        for (size_t j = k + 1; j <= n; ++j)
            z[k] += b[j] - a[j] * y;
    return z;
}

std::vector<LD> filtfilt(std::vector<LD> b, std::vector<LD> a, const std::vector<LD>& x)
{
    // Kept as a copy because the second loop changes a[0] itself to 1; dividing by a[0] directly
    // would leave the later taps unscaled.
    const LD a0 = a[0];
    for (auto& v : b)
        v /= a0;
    for (auto& v : a)
        v /= a0;
    // The extension reads x[p] on the left and x[len - 1 - p] on the right, so len must be at
    // least p + 1.
    const size_t n = a.size() - 1, p = 3 * n, len = x.size();
    std::vector<LD> e;
    // Reflects the signal through its first sample. For order 1 and x = (1, 2, 4, 7), p is 3 and
    // the prefix is 2 - 7, 2 - 4, 2 - 2 = -5, -2, 0, which leads on to 1.
    for (size_t k = 0; k < p; ++k)
        e.push_back(2 * x[0] - x[p - k]);
    e.insert(e.end(), x.begin(), x.end());
    // The same reflection through the last sample, starting one before it so that the end point is
    // not repeated: for (1, 2, 4, 7) the suffix is 10, 12, 13.
    for (size_t k = 0; k < p; ++k)
        e.push_back(2 * x[len - 1] - x[len - 2 - k]);
    // Has to follow the normalisation, since tdf2 assumes a[0] = 1 and the delay values scale with
    // the taps.
    const std::vector<LD> zi = steady(b, a);
    // The filter is linear, so the steady state for a constant s is s times the one for a constant
    // 1.
    auto scaled = [&](LD s) {
        std::vector<LD> z = zi;
        for (auto& v : z)
            v *= s;
        return z;
    };
    std::vector<LD> f = tdf2(b, a, scaled(e[0]), e);
    // Filtering the reversed output runs the second pass backwards in time, which cancels the
    // phase shift of the first. After the reversal f[0] is the last forward output, and the second
    // start state is scaled by it.
    std::reverse(f.begin(), f.end());
    std::vector<LD> g = tdf2(b, a, scaled(f[0]), f);
    std::reverse(g.begin(), g.end());
    // Drops the p extension samples at both ends, leaving len outputs aligned with x.
    return std::vector<LD>(g.begin() + p, g.begin() + p + len);
}

// Maps a sample type D and a tap type T to the matching functions and error bound. The primary
// template has no definition, so an unsupported pair fails to compile.
template <class D, class T>
struct Zp;
template <>
struct Zp<float, float> {
    static constexpr auto size = zylsIIRIIRGetStateSize_32f;
    static constexpr auto init = zylsIIRIIRInit_32f;
    static constexpr auto run = zylsIIRIIR_32f;
    static constexpr auto runI = zylsIIRIIR_32f_I;
    static constexpr auto get = zylsIIRIIRGetDlyLine_32f;
    static constexpr auto set = zylsIIRIIRSetDlyLine_32f;
    // Bound on the largest error divided by the largest reference magnitude, not on each sample's
    // own relative error.
    static constexpr LD tol = 2e-4L;
};
template <>
struct Zp<double, double> {
    static constexpr auto size = zylsIIRIIRGetStateSize_64f;
    static constexpr auto init = zylsIIRIIRInit_64f;
    static constexpr auto run = zylsIIRIIR_64f;
    static constexpr auto runI = zylsIIRIIR_64f_I;
    static constexpr auto get = zylsIIRIIRGetDlyLine_64f;
    static constexpr auto set = zylsIIRIIRSetDlyLine_64f;
    static constexpr LD tol = 1e-11L;
};
// Float samples with double taps, held to a bound a hundred times tighter than the all-float
// variant.
template <>
struct Zp<float, double> {
    static constexpr auto size = zylsIIRIIRGetStateSize64f_32f;
    static constexpr auto init = zylsIIRIIRInit64f_32f;
    static constexpr auto run = zylsIIRIIR64f_32f;
    static constexpr auto runI = zylsIIRIIR64f_32f_I;
    static constexpr auto get = zylsIIRIIRGetDlyLine64f_32f;
    static constexpr auto set = zylsIIRIIRSetDlyLine64f_32f;
    static constexpr LD tol = 2e-6L;
};

template <class P>
class IirZeroPhase : public ::testing::Test {};
// A typed test receives a single type, so each sample and tap pair is wrapped in a struct.
struct Z32 {
    using D = float;
    using T = float;
};
struct Z64 {
    using D = double;
    using T = double;
};
struct Z6432 {
    using D = float;
    using T = double;
};
using ZpTypes = ::testing::Types<Z32, Z64, Z6432>;
TYPED_TEST_SUITE(IirZeroPhase, ZpTypes);

TYPED_TEST(IirZeroPhase, MatchesForwardBackwardReference)
{
    using D = typename TypeParam::D;
    using T = typename TypeParam::T;
    using Z = Zp<D, T>;
    for (int order : {1, 2, 4, 9}) {
        // The first length, 3 * order + 1, is the shortest the odd extension allows, for example
        // 28 samples at order 9.
        for (int len : {3 * order + 1, 300, 1024, 1025, 3000}) {
            std::vector<LC> bl = randomNumerator(order, false), al = stableDenominator(order, false, 0.8);
            std::vector<T> taps;
            for (auto& v : bl)
                taps.push_back(T(v.real() * 2));
            for (auto& v : al)
                taps.push_back(T(v.real() * 2)); // a0 = 2: the steady state uses normalised taps
            // The reference taps are read back from the rounded T values, so both sides filter
            // with the same coefficients and tap rounding does not count as error.
            std::vector<LD> b(taps.begin(), taps.begin() + order + 1), a(taps.begin() + order + 1, taps.end());
            std::vector<D> x(len);
            for (auto& v : x)
                v = D(uni(-1, 1) + 3);
            const std::vector<LD> ref = filtfilt(b, a, std::vector<LD>(x.begin(), x.end()));
            int32_t size;
            ASSERT_EQ(Z::size(order, &size), StatusOk);
            // The state starts 3 bytes into the buffer, so Init must cope with an unaligned
            // address. The 64 bytes after its reported size keep the fill value 0xA5 and reveal a
            // write past the end.
            std::vector<uint8_t> buf(size + 3 + 64, 0xA5);
            IIRState* st;
            ASSERT_EQ(Z::init(&st, taps.data(), order, nullptr, buf.data() + 3), StatusOk);
            std::vector<D> y(len), y2 = x, y3(len);
            ASSERT_EQ(Z::run(x.data(), y.data(), len, st), StatusOk);
            ASSERT_EQ(Z::runI(y2.data(), len, st), StatusOk);
            ASSERT_EQ(Z::run(x.data(), y3.data(), len, st), StatusOk);
            LD err = 0, mx = 0;
            for (int i = 0; i < len; ++i) {
                err = std::max(err, std::abs(LD(y[i]) - ref[i]));
                mx = std::max(mx, std::abs(ref[i]));
            }
            EXPECT_LT(err / mx, Z::tol) << "order " << order << " len " << len;
            // In place matches, and a second call repeats the first.
            EXPECT_EQ(y2, y) << "order " << order << " len " << len;
            EXPECT_EQ(y3, y) << "order " << order << " len " << len;
            for (size_t i = 3 + size; i < buf.size(); ++i)
                ASSERT_EQ(buf[i], 0xA5) << "order " << order << " len " << len;
        }
    }
}

TYPED_TEST(IirZeroPhase, StateChecksAndDelayLine)
{
    using D = typename TypeParam::D;
    using T = typename TypeParam::T;
    using Z = Zp<D, T>;
    const T taps[6] = {T(0.2), T(0.3), T(0.1), 1, T(-0.5), T(0.1)};
    int32_t size;
    ASSERT_EQ(Z::size(2, &size), StatusOk);
    std::vector<uint8_t> buf(size);
    IIRState* st;
    ASSERT_EQ(Z::init(&st, taps, 2, nullptr, buf.data()), StatusOk);
    // Seven samples is the minimum for order 2, as 3 * 2 + 1 = 7; the call with six must be
    // refused.
    std::vector<D> x(7, D(1)), y(7);
    EXPECT_EQ(Z::run(x.data(), y.data(), 6, st), StatusIirIirShortLength);
    EXPECT_EQ(Z::run(x.data(), y.data(), 7, st), StatusOk);
    EXPECT_EQ(Z::run(nullptr, y.data(), 7, st), StatusNullPointer);
    // The line reads back the steady state; null restores it.
    T z[2], z2[2] = {5, 6}, z3[2];
    ASSERT_EQ(Z::get(st, z), StatusOk);
    // For a constant 1 the output is b0 + z[0] = 1, so z[0] is 1 - 0.2 = 0.8. The tolerance leaves
    // room for float taps.
    EXPECT_NEAR(double(z[0]), 0.6 / 0.6 - 0.2, 1e-6);
    ASSERT_EQ(Z::set(st, z2), StatusOk);
    ASSERT_EQ(Z::get(st, z3), StatusOk);
    EXPECT_EQ(z3[0], T(5));
    ASSERT_EQ(Z::set(st, nullptr), StatusOk);
    ASSERT_EQ(Z::get(st, z3), StatusOk);
    EXPECT_EQ(z3[0], z[0]);
    EXPECT_EQ(Z::size(0, &size), StatusBadFilterOrder);
    EXPECT_EQ(Z::size(1, nullptr), StatusNullPointer);

    // A failed Init leaves nothing to filter with; null then zeroes the line.
    const T bad[6] = {1, 0, 0, 0, 1, 1};
    // The numerator comes first, so bad[3] is a0, and its zero is what Init must reject. The same
    // buffer held a valid state before, yet the run that follows must not filter with it.
    EXPECT_EQ(Z::init(&st, bad, 2, nullptr, buf.data()), StatusDivByZero);
    EXPECT_EQ(Z::run(x.data(), y.data(), 7, st), StatusBadContext);
}

// A state built by the plain Init has no zero-phase buffers: refused.
TEST(IirZeroPhase, PlainStateIsRefused)
{
    const float taps[4] = {0.5f, 0.5f, 1, 0};
    std::vector<uint8_t> buf(20000);
    IIRState* st;
    ASSERT_EQ(zylsIIRInit_32f(&st, taps, 1, nullptr, buf.data()), StatusOk);
    std::vector<float> x(100, 1.0f), y(100);
    EXPECT_EQ(zylsIIRIIR_32f(x.data(), y.data(), 100, st), StatusBadContext);
    EXPECT_EQ(zylsIIRIIR_32f_I(x.data(), 100, st), StatusBadContext);
    // A constant through b = (0.5, 0.5) comes out exactly.
    ASSERT_EQ(zylsIIRIIRInit_32f(&st, taps, 1, nullptr, buf.data()), StatusOk);
    ASSERT_EQ(zylsIIRIIR_32f(x.data(), y.data(), 100, st), StatusOk);
    // The start value is z[0] = 0.5, so each output is 0.5 * 1 + 0.5 = 1. These values are exact
    // in float, hence the equality without a tolerance.
    EXPECT_EQ(y, x);
}

} // namespace
