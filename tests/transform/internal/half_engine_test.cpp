// The half-precision engine called directly: its binary16 rounding against
// the processor's conversion, and for every plan (the 53 mixed lengths and
// the powers of two 4 .. 4096) the properties it guarantees exactly: an
// impulse gives 1 + 0i, a constant 1 gives n in X[0], the inverse is the
// conjugate of the forward transform of the conjugate, in place equals out
// of place, exactly n values read and written; and results against a
// long-double DFT within half-precision rounding.
#include "transform/half/arith.h"
#include "transform/half/engine.h"

#include <gtest/gtest.h>
#include <immintrin.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace {

float widen(uint16_t h)
{
    return _cvtsh_ss(h);
}

uint16_t narrow(float x)
{
    return _cvtss_sh(x, _MM_FROUND_TO_NEAREST_INT);
}

std::vector<int32_t> allLengths()
{
    std::vector<int32_t> v;
    for (int32_t n = 1; n <= 4096; ++n)
        if (ownsHalfPlanOf(n))
            v.push_back(n);
    return v;
}

std::vector<Zyl16fc> randomHalf(int32_t n, uint64_t seed)
{
    std::mt19937_64 g(seed);
    std::uniform_real_distribution<float> d(-1.0f, 1.0f);
    std::vector<Zyl16fc> v(static_cast<size_t>(n));
    for (auto& z : v)
        z = {narrow(d(g)), narrow(d(g))};
    return v;
}

// n values with guards of 8 values on both sides.
struct Guarded {
    std::vector<Zyl16fc> v;
    explicit Guarded(int32_t n) : v(size_t(n) + 16, Zyl16fc{0x7E5A, 0x7E5A}) {}
    Zyl16fc* p() { return v.data() + 8; }
    bool intact(int32_t n) const
    {
        for (size_t i = 0; i < v.size(); ++i)
            if ((i < 8 || i >= size_t(n) + 8) && (v[i].re != 0x7E5A || v[i].im != 0x7E5A))
                return false;
        return true;
    }
};

void conj(std::vector<Zyl16fc>& v)
{
    for (auto& z : v)
        z.im ^= 0x8000;
}

} // namespace

// Correct rounding of the double results: every half-way point and its
// neighbours, across the normal and denormal ranges, overflow and zero.
TEST(HalfEngine, RoundingToBinary16)
{
    for (uint32_t h = 0; h < 0x7BFF; ++h) {
        const double a = ownsHalfToDouble(uint16_t(h)), b = ownsHalfToDouble(uint16_t(h + 1));
        const double mid = (a + b) / 2;
        ASSERT_EQ(ownsHalfFromDouble(a), h);
        ASSERT_EQ(ownsHalfFromDouble(-a), h | 0x8000);
        ASSERT_EQ(ownsHalfFromDouble(mid), (h & 1) ? h + 1 : h) << h;
        ASSERT_EQ(ownsHalfFromDouble(std::nextafter(mid, 0.0)), h) << h;
        ASSERT_EQ(ownsHalfFromDouble(std::nextafter(mid, 1e9)), h + 1) << h;
        // Against the conversion instruction where single precision holds
        // the value exactly.
        ASSERT_EQ(ownsHalfFromDouble(double(float(mid * 1.0000001))), narrow(float(mid * 1.0000001)));
    }
    EXPECT_EQ(ownsHalfFromDouble(65519.99), 0x7BFF);
    EXPECT_EQ(ownsHalfFromDouble(65520.0), 0x7C00);
    EXPECT_EQ(ownsHalfFromDouble(-1e300), 0xFC00);
    EXPECT_EQ(ownsHalfFromDouble(std::ldexp(1.0, -25)), 0x0000);
    EXPECT_EQ(ownsHalfFromDouble(std::nextafter(std::ldexp(1.0, -25), 1.0)), 0x0001);
    EXPECT_EQ(ownsHalfFromDouble(-0.0), 0x8000);
    EXPECT_EQ(ownsHalfFromDouble(std::nan("")) & 0x7E00, 0x7E00);
    // A fused step rounds once: 1 + 2^-11 + 2^-22 rounds up, while rounding
    // the product first would leave the tie and round to 1.
    const double x = 1.0 + std::ldexp(1.0, -11);
    EXPECT_EQ(ownsHalfFromDouble(x * x - std::ldexp(1.0, -11)), 0x3C01);
}

class HalfPlanTest : public ::testing::TestWithParam<int32_t> {};

TEST_P(HalfPlanTest, ExactProperties)
{
    const int32_t n = GetParam();
    const HalfPlan& p = *ownsHalfPlanOf(n);
    int64_t prod = 1;
    for (int32_t i = 0; i < p.count; ++i)
        prod *= p.radix[i];
    ASSERT_EQ(prod, n);
    for (int dir : {-1, 1}) {
        // Impulse at 0.
        std::vector<Zyl16fc> x(size_t(n), Zyl16fc{0, 0});
        x[0].re = 0x3C00;
        Guarded y(n);
        ownsHalfDft(p, x.data(), y.p(), dir);
        ASSERT_TRUE(y.intact(n));
        for (int32_t k = 0; k < n; ++k)
            ASSERT_TRUE(widen(y.p()[k].re) == 1.0f && widen(y.p()[k].im) == 0.0f) << n << " k " << k;
        // A constant 1 gives exactly n in X[0].
        std::fill(x.begin(), x.end(), Zyl16fc{0x3C00, 0});
        ownsHalfDft(p, x.data(), y.p(), dir);
        ASSERT_EQ(widen(y.p()[0].re), float(n));
        ASSERT_EQ(widen(y.p()[0].im), 0.0f);
    }
    // The inverse mirrors the forward transform, and in place equals out of
    // place (apart from the signs of zeros, compared as values).
    auto x = randomHalf(n, uint64_t(n));
    Guarded fwd(n), inv(n);
    ownsHalfDft(p, x.data(), fwd.p(), -1);
    auto cx = x;
    conj(cx);
    ownsHalfDft(p, cx.data(), inv.p(), 1);
    ASSERT_TRUE(fwd.intact(n) && inv.intact(n));
    for (int32_t k = 0; k < n; ++k) {
        ASSERT_EQ(widen(fwd.p()[k].re), widen(inv.p()[k].re)) << n << " k " << k;
        ASSERT_EQ(widen(fwd.p()[k].im), -widen(inv.p()[k].im)) << n << " k " << k;
    }
    Guarded io(n);
    std::memcpy(io.p(), x.data(), size_t(n) * sizeof(Zyl16fc));
    ownsHalfDft(p, io.p(), io.p(), -1);
    ASSERT_TRUE(io.intact(n));
    ASSERT_EQ(std::memcmp(io.p(), fwd.p(), size_t(n) * sizeof(Zyl16fc)), 0);
    // Overlapping by part of the vector, in both directions of the shift.
    for (int32_t shift : {-3, 5}) {
        std::vector<Zyl16fc> buf(size_t(n) + 16);
        Zyl16fc* s = buf.data() + 8;
        std::memcpy(s, x.data(), size_t(n) * sizeof(Zyl16fc));
        ownsHalfDft(p, s, s + shift, -1);
        ASSERT_EQ(std::memcmp(s + shift, fwd.p(), size_t(n) * sizeof(Zyl16fc)), 0) << shift;
    }
}

// Within half-precision rounding of a long-double DFT (the model of one
// rounding per operation gives a relative RMS error near 1e-3 at the
// largest lengths).
TEST_P(HalfPlanTest, AgainstLongDouble)
{
    const int32_t n = GetParam();
    if (n > 1024 && n != 3240)
        return; // the others against FFTW through the exports
    const auto x = randomHalf(n, 7 * uint64_t(n) + 1);
    std::vector<Zyl16fc> y(static_cast<size_t>(n));
    ownsHalfDft(*ownsHalfPlanOf(n), x.data(), y.data(), -1);
    // The reference by the definition, angles reduced exactly.
    std::vector<long double> wr(static_cast<size_t>(n)), wi(static_cast<size_t>(n)), xr(static_cast<size_t>(n)), xi(static_cast<size_t>(n));
    for (int32_t k = 0; k < n; ++k) {
        const long double t = -2.0L * 3.14159265358979323846264338327950288L * k / n;
        wr[size_t(k)] = std::cos(t);
        wi[size_t(k)] = std::sin(t);
        xr[size_t(k)] = widen(x[size_t(k)].re);
        xi[size_t(k)] = widen(x[size_t(k)].im);
    }
    long double e = 0, r = 0;
    for (int32_t k = 0; k < n; ++k) {
        long double sr = 0, si = 0;
        int32_t m = 0;
        for (int32_t j = 0; j < n; ++j) {
            sr += xr[size_t(j)] * wr[size_t(m)] - xi[size_t(j)] * wi[size_t(m)];
            si += xr[size_t(j)] * wi[size_t(m)] + xi[size_t(j)] * wr[size_t(m)];
            m += k;
            if (m >= n)
                m -= n;
        }
        const long double dr = widen(y[size_t(k)].re) - sr, di = widen(y[size_t(k)].im) - si;
        e += dr * dr + di * di;
        r += sr * sr + si * si;
    }
    EXPECT_LT(double(std::sqrt(e / r)), 2.5e-3) << n;
}

INSTANTIATE_TEST_SUITE_P(Lengths, HalfPlanTest, ::testing::ValuesIn(allLengths()));

// An overflowing sum goes to infinity and stays there: a constant of 76 at
// length 864 sums past 65504 in X[0] only; 75 sums to 64800 exactly.
TEST(HalfEngine, OverflowToInfinity)
{
    const HalfPlan& p = *ownsHalfPlanOf(864);
    for (auto [c, want] : {std::pair<float, float>{76.0f, INFINITY}, {75.0f, 64800.0f}}) {
        std::vector<Zyl16fc> x(864, Zyl16fc{narrow(c), 0}), y(864);
        ownsHalfDft(p, x.data(), y.data(), -1);
        EXPECT_EQ(widen(y[0].re), want);
        for (int32_t k = 1; k < 864; ++k)
            ASSERT_TRUE(std::isfinite(widen(y[size_t(k)].re)) && std::isfinite(widen(y[size_t(k)].im))) << k;
    }
}

// The named kernels are the engine with their plans.
TEST(HalfEngine, NamedKernels)
{
    EXPECT_FALSE(ownsHalfIsDftLength(4096));
    EXPECT_FALSE(ownsHalfIsDftLength(13));
    const auto x = randomHalf(3240, 3);
    std::vector<Zyl16fc> a(3240), b(3240);
    for (const HalfDftEntry& e : ownsHalfDftEntries) {
        ASSERT_TRUE(ownsHalfIsDftLength(e.n));
        e.inv(x.data(), a.data());
        ownsHalfDft(*ownsHalfPlanOf(e.n), x.data(), b.data(), 1);
        ASSERT_EQ(std::memcmp(a.data(), b.data(), size_t(e.n) * sizeof(Zyl16fc)), 0) << e.n;
    }
    ownsDftFwd_L972_16fc(x.data(), a.data());
    ownsHalfDft(*ownsHalfPlanOf(972), x.data(), b.data(), -1);
    EXPECT_EQ(std::memcmp(a.data(), b.data(), 972 * sizeof(Zyl16fc)), 0);
    // Scaled codelets: one rounding per value after the transform.
    ownsFftFwd_N16_16fc(x.data(), a.data());
    ownsFftFwdScale_N16_16fc(x.data(), b.data(), 0x2C00); // 1/16
    for (int k = 0; k < 16; ++k)
        ASSERT_EQ(widen(b[size_t(k)].re), widen(narrow(widen(a[size_t(k)].re) / 16)));
    ownsFftInv_N128_16fc(x.data(), a.data(), 0, 0x2000);
    ownsFftInvPow2_16fc(x.data(), b.data(), 128);
    EXPECT_EQ(std::memcmp(a.data(), b.data(), 128 * sizeof(Zyl16fc)), 0);
}
