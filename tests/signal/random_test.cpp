// Uniform and Gaussian random generators against a one-step-at-a-time
// reference of the combined generator written here (the library makes its
// congruential words eight at a time); seeds, bounds, the continuation of a
// sequence over calls, the cached deviate and the argument checks.
#include "zylsignal.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Adds two generators modulo 2^32: a subtraction with borrow over the last three words, s0 being
// the newest, and a congruential word x. The borrow c is 0 or -1 and starts at -1.
struct Ref32 {
    uint32_t x = 0x436CBAE9u, s0, s1, s2;
    int32_t c = -1;
    // The seed is carried forward by the same congruential step that drives x: s1 is one step from
    // the seed and s2 two steps, with the two steps multiplied out modulo 2^32.
    explicit Ref32(uint32_t seed) : s0(seed), s1(69069u * seed + 1013904243u), s2(475559465u * seed + 924302730u) {}
    int32_t next()
    {
        // For seed 0 the first difference is 1013904243 - 924302730 - 1 = 89601512. Its top bit is
        // clear, so w keeps that value and the borrow becomes 0.
        const uint32_t t = s1 - s2 + uint32_t(c);
        uint32_t w = t;
        c = 0;
        if (t & 0x80000000u) {
            c = -1;
            w = t - 18;
        }
        // The words move from the oldest to the newest; in the reverse order the new word would be
        // copied into all three.
        s2 = s1;
        s1 = s0;
        s0 = w;
        x = 69069u * x + 1013904243u;
        // The sum is read as signed, so the words are centred on zero and the tests can map them
        // as middle plus scale times word.
        return int32_t(w + x);
    }
};

// The 64-bit counterpart of Ref32, with arithmetic modulo 2^64 and bit 63 deciding the borrow. The
// first step adds 4294967295 instead of subtracting 1; after that c is 0 or -1 as in the 32-bit
// form.
struct Ref64 {
    uint64_t x = 0x436CBAE9u, s0, s1, s2;
    int64_t c = 4294967295;
    static constexpr uint64_t M = 0x5851F42D4C957F2Dull, A = 0x14057B7EF767814Full;
    explicit Ref64(uint32_t seed) : s0(seed), s1(M * seed + A), s2(M * (M * seed + A) + A) {}
    int64_t next()
    {
        const uint64_t t = s1 - s2 + uint64_t(c);
        uint64_t w = t;
        c = 0;
        if (t >> 63) {
            c = -1;
            w = t - 18;
        }
        s2 = s1;
        s1 = s0;
        s0 = w;
        x = M * x + A;
        return int64_t(w + x);
    }
};

// The three spare bytes let a test place the state up to three bytes past the start. The nonzero
// fill exposes an Init that relies on cleared memory.
std::vector<uint8_t> stateMemory(int32_t size)
{
    return std::vector<uint8_t>(static_cast<size_t>(size) + 3, 0xCD);
}

TEST(RandUniform, MatchesTheOneStepDefinition)
{
    for (uint32_t seed : {0u, 1u, 12345u, 0xFFFFFFFFu}) {
        int32_t size = 0;
        ASSERT_EQ(zylsRandUniformGetSize_32f(&size), StatusOk);
        EXPECT_EQ(size, 56);
        auto mem = stateMemory(size);
        // An odd address: the state is built exactly where it is given.
        auto* st = reinterpret_cast<UniformRandState*>(mem.data() + 1);
        ASSERT_EQ(zylsRandUniformInit_32f(st, -2.5f, 7.0f, seed), StatusOk);
        Ref32 ref(seed);
        // The signed word spans -2^31 to 2^31 - 1. For -2.5 and 7 the middle is 2.25 and the width
        // 9.5, so the lowest word gives 2.25 - 4.75 = -2.5.
        const double mid = double(7.0f + -2.5f) * 0.5, scale = double(7.0f - -2.5f) * 0x1p-32;
        // The reference is not restarted between lengths, so each call must continue where the
        // last one stopped. The lengths fall on and beside multiples of 8 and 64.
        for (int len : {1, 7, 8, 9, 63, 64, 65, 200, 1000}) {
            std::vector<float> v(static_cast<size_t>(len));
            ASSERT_EQ(zylsRandUniform_32f(v.data(), len, st), StatusOk);
            for (int i = 0; i < len; ++i)
                ASSERT_EQ(v[size_t(i)], float(std::fma(scale, double(ref.next()), mid))) << seed << " " << i;
        }

        // Initialising the same memory again for another type restarts the sequence, hence the
        // fresh reference.
        ASSERT_EQ(zylsRandUniformInit_16s(st, -32768, 32767, seed), StatusOk);
        Ref32 r16(seed);
        std::vector<int16_t> s(3000);
        ASSERT_EQ(zylsRandUniform_16s(s.data(), 3000, st), StatusOk);
        for (int16_t x : s)
            ASSERT_EQ(x, int16_t(std::nearbyint(std::fma(65535.0 * 0x1p-32, double(r16.next()), -0.5))));

        // Reversed bounds make the scale negative: the width is 10 - 250 = -240 and the middle
        // 130, so the lowest word maps to 130 + 120 = 250.
        ASSERT_EQ(zylsRandUniformInit_8u(st, 250, 10, seed), StatusOk); // low above high
        Ref32 r8(seed);
        std::vector<uint8_t> b(300);
        ASSERT_EQ(zylsRandUniform_8u(b.data(), 300, st), StatusOk);
        for (uint8_t x : b) {
            ASSERT_EQ(x, uint8_t(std::nearbyint(std::fma(-240.0 * 0x1p-32, double(r8.next()), 130.0))));
            ASSERT_TRUE(x >= 10 && x <= 250);
        }
    }
}

TEST(RandUniform, SplitCallsContinueAndEqualBoundsHold)
{
    std::vector<uint8_t> a(56), b(56);
    auto* sa = reinterpret_cast<UniformRandState*>(a.data());
    auto* sb = reinterpret_cast<UniformRandState*>(b.data());
    zylsRandUniformInit_32f(sa, 0, 1, 99);
    zylsRandUniformInit_32f(sb, 0, 1, 99);
    std::vector<float> one(100), two(100);
    ASSERT_EQ(zylsRandUniform_32f(one.data(), 100, sa), StatusOk);
    // 37 is not a multiple of 8, so the split falls inside a group of eight words and none may be
    // lost or repeated.
    ASSERT_EQ(zylsRandUniform_32f(two.data(), 37, sb), StatusOk);
    ASSERT_EQ(zylsRandUniform_32f(two.data() + 37, 63, sb), StatusOk);
    EXPECT_EQ(one, two);

    // With equal bounds the width is zero, so every word maps to -4.
    zylsRandUniformInit_16s(sa, -4, -4, 5);
    std::vector<int16_t> e(50);
    ASSERT_EQ(zylsRandUniform_16s(e.data(), 50, sa), StatusOk);
    for (int16_t x : e)
        EXPECT_EQ(x, -4);
    // A failed call leaves the state as it was.
    const auto before = a;
    // The whole state is compared byte by byte, so even a partial advance would show.
    EXPECT_EQ(zylsRandUniform_16s(e.data(), 0, sa), StatusBadSize);
    EXPECT_EQ(a, before);
}

// 64f: the one-step definition, except that the values the scale carries
// past a bound are put on that bound. About one value in 2^22 is affected.
TEST(RandUniform, DoublesStayWithinTheBounds)
{
    int32_t size = 0;
    ASSERT_EQ(zylsRandUniformGetSize_64f(&size), StatusOk);
    EXPECT_EQ(size, 80);
    auto mem = stateMemory(size);
    auto* st = reinterpret_cast<UniformRandState*>(mem.data() + 3);
    const double low = -1.0, high = 3.0;
    ASSERT_EQ(zylsRandUniformInit_64f(st, low, high, 7), StatusOk);
    // The factor is given as a bit pattern and copied into a double, which avoids any rounding of
    // a decimal constant.
    uint64_t fb = 0x3BF0000040000000ull;
    double factor;
    std::memcpy(&factor, &fb, 8);
    const double mid = (high + low) * 0.5, scale = (high - low) * factor;
    Ref64 ref(7);
    // Sixteen chunks of 2^20 make 2^24 values. At about one in 2^22, some four of them should need
    // clamping.
    std::vector<double> v(1 << 20);
    int outside = 0;
    for (int chunk = 0; chunk < 16; ++chunk) {
        ASSERT_EQ(zylsRandUniform_64f(v.data(), int32_t(v.size()), st), StatusOk);
        for (double x : v) {
            const double raw = std::fma(scale, double(ref.next()), mid);
            const double want = raw < low ? low : (raw > high ? high : raw);
            // Counts the values the clamp changed; the check after the loop makes sure that this
            // path was really taken.
            outside += raw != want;
            ASSERT_EQ(x, want);
            ASSERT_TRUE(x >= low && x <= high);
        }
    }
    EXPECT_GT(outside, 0) << "no value of this seed reached past a bound";
}

// The state remembers which type it was initialised for: one made for 8u is refused by the 32f
// call, and so is a Gaussian state. A length of -1 with that wrong state gives StatusBadSize, so
// the length is checked before the context.
TEST(RandUniform, ArgumentChecks)
{
    std::vector<uint8_t> m(80), g(80);
    auto* st = reinterpret_cast<UniformRandState*>(m.data());
    float f[2];
    EXPECT_EQ(zylsRandUniformGetSize_8u(nullptr), StatusNullPointer);
    EXPECT_EQ(zylsRandUniformInit_64f(nullptr, 0, 1, 0), StatusNullPointer);
    zylsRandUniformInit_8u(st, 0, 1, 0);
    EXPECT_EQ(zylsRandUniform_32f(f, 2, st), StatusBadContext);
    EXPECT_EQ(zylsRandUniform_32f(nullptr, 2, st), StatusNullPointer);
    EXPECT_EQ(zylsRandUniform_32f(f, 0, nullptr), StatusNullPointer);
    EXPECT_EQ(zylsRandUniform_32f(f, -1, st), StatusBadSize);
    zylsRandGaussInit_32f(reinterpret_cast<GaussRandState*>(g.data()), 0, 1, 0);
    EXPECT_EQ(zylsRandUniform_32f(f, 2, reinterpret_cast<UniformRandState*>(g.data())), StatusBadContext);
}

// ---- Gaussian ----------------------------------------------------------------------------

// Deviates of the polar method from the reference generator; the logarithm
// here is the C library's, so the comparison allows a few units in the last
// place.
struct GaussRef {
    Ref32 g;
    // After an odd draw, u1 and h hold the deviate still owed, and cached says so.
    double mu, sigma, h = 0, u1 = 0, u2 = 0;
    bool cached = false;
    GaussRef(uint32_t seed, double m, double s) : g(seed), mu(m), sigma(s) {}
    // Draws points in the square until one lies inside the unit circle. A zero d is refused too,
    // as it would break the logarithm and the division. Each rejected point uses up two words, so
    // the library must reject the same points to stay in step. For u1 = u2 = 0.5, d is 0.5, h
    // about 1.665 and both deviates about 0.833.
    void pair()
    {
        for (;;) {
            u1 = double(g.next()) * 0x1p-31;
            u2 = double(g.next()) * 0x1p-31;
            const double d = std::fma(u2, u2, u1 * u1);
            if (d >= 1 || d == 0)
                continue;
            h = std::sqrt(std::log(d) * -2.0 / d);
            return;
        }
    }
    // The owed deviate goes out first, because pair() overwrites u1 and h. Each pair then gives u2
    // before u1, and an odd remainder takes u2 and leaves u1 for the next call. len must be at
    // least 1, since an owed deviate is returned without looking at it.
    std::vector<double> draw(int len)
    {
        std::vector<double> out;
        if (cached) {
            out.push_back(mu + sigma * (u1 * h));
            cached = false;
        }
        while (int(out.size()) + 2 <= len) {
            pair();
            out.push_back(mu + u2 * (sigma * h));
            out.push_back(mu + u1 * (sigma * h));
        }
        if (int(out.size()) < len) {
            pair();
            out.push_back(mu + h * (u2 * sigma));
            cached = true;
        }
        return out;
    }
};

TEST(RandGauss, PolarMethodAndTheCachedDeviate)
{
    int32_t size = 0;
    ASSERT_EQ(zylsRandGaussGetSize_64f(&size), StatusOk);
    EXPECT_EQ(size, 80);
    auto mem = stateMemory(size);
    auto* st = reinterpret_cast<GaussRandState*>(mem.data() + 1);
    ASSERT_EQ(zylsRandGaussInit_64f(st, 10.0, 2.0, 4242), StatusOk);
    GaussRef ref(4242, 10.0, 2.0);
    // The lengths set and use up the cached deviate: the first 1 leaves one, the second takes it,
    // 3 leaves another for the following 1, and 7 ends with one still owed.
    for (int len : {1, 1, 2, 3, 1, 100, 7}) {
        std::vector<double> v(static_cast<size_t>(len));
        ASSERT_EQ(zylsRandGauss_64f(v.data(), len, st), StatusOk);
        const auto want = ref.draw(len);
        for (int i = 0; i < len; ++i)
            ASSERT_NEAR(v[size_t(i)], want[size_t(i)], 1e-13) << len << " " << i;
    }
    // One call of two and two calls of one: the same deviates up to the
    // last bit.
    std::vector<uint8_t> a(72), b(72);
    auto* sa = reinterpret_cast<GaussRandState*>(a.data());
    auto* sb = reinterpret_cast<GaussRandState*>(b.data());
    zylsRandGaussInit_32f(sa, 1, 3, 5);
    zylsRandGaussInit_32f(sb, 1, 3, 5);
    float two[2], one[2];
    ASSERT_EQ(zylsRandGauss_32f(two, 2, sa), StatusOk);
    ASSERT_EQ(zylsRandGauss_32f(one, 1, sb), StatusOk);
    ASSERT_EQ(zylsRandGauss_32f(one + 1, 1, sb), StatusOk);
    // The three ways of reaching a deviate group their products differently, so a split call may
    // differ in rounding.
    EXPECT_NEAR(two[0], one[0], 1e-6f);
    EXPECT_NEAR(two[1], one[1], 1e-6f);
}

TEST(RandGauss, MomentsAndClamps)
{
    std::vector<uint8_t> m(80);
    auto* st = reinterpret_cast<GaussRandState*>(m.data());
    zylsRandGaussInit_32f(st, -3.0f, 0.5f, 77);
    // With 200000 samples and sigma 0.5, the standard error of the mean is about 0.0011, so the
    // limit of 0.01 is wide. The fixed seed makes the outcome repeatable.
    std::vector<float> v(200000);
    ASSERT_EQ(zylsRandGauss_32f(v.data(), int32_t(v.size()), st), StatusOk);
    double s = 0, s2 = 0;
    for (float x : v) {
        s += x;
        s2 += double(x) * x;
    }
    const double mean = s / double(v.size()), var = s2 / double(v.size()) - mean * mean;
    EXPECT_NEAR(mean, -3.0, 0.01);
    EXPECT_NEAR(std::sqrt(var), 0.5, 0.01);

    // The mean sits on the upper limit, so about half of the deviates are clamped to 32767. The
    // count has a standard deviation of 50, and 300 is six of those.
    zylsRandGaussInit_16s(st, 32767, 1000, 1);
    std::vector<int16_t> w(10000);
    ASSERT_EQ(zylsRandGauss_16s(w.data(), 10000, st), StatusOk);
    int top = 0;
    for (int16_t x : w)
        top += x == 32767;
    EXPECT_NEAR(top, 5000, 300);
    // Here the negative half clamps to 0. Positive deviates below 1 that also end as 0 can add
    // only about 100 to the count at sigma 40.
    zylsRandGaussInit_8u(st, 0, 40, 1);
    std::vector<uint8_t> b(10000);
    ASSERT_EQ(zylsRandGauss_8u(b.data(), 10000, st), StatusOk);
    int zeros = 0;
    for (uint8_t x : b)
        zeros += x == 0;
    EXPECT_NEAR(zeros, 5000, 300);
    // With sigma 0 every deviate is exactly the mean. The odd length also takes the path that
    // leaves a deviate cached.
    zylsRandGaussInit_64f(st, 4.5, 0.0, 9);
    std::vector<double> d(33);
    ASSERT_EQ(zylsRandGauss_64f(d.data(), 33, st), StatusOk);
    for (double x : d)
        EXPECT_EQ(x, 4.5);
}

TEST(RandGauss, ArgumentChecks)
{
    int32_t size = 0;
    EXPECT_EQ(zylsRandGaussGetSize_8u(&size), StatusOk);
    EXPECT_EQ(size, 64);
    EXPECT_EQ(zylsRandGaussGetSize_16s(&size), StatusOk);
    EXPECT_EQ(size, 64);
    EXPECT_EQ(zylsRandGaussGetSize_32f(&size), StatusOk);
    EXPECT_EQ(size, 72);
    EXPECT_EQ(zylsRandGaussGetSize_32f(nullptr), StatusNullPointer);
    // 80 bytes is the largest of the state sizes, that of 64f, so one buffer serves each type in
    // turn.
    std::vector<uint8_t> m(80);
    auto* st = reinterpret_cast<GaussRandState*>(m.data());
    EXPECT_EQ(zylsRandGaussInit_16s(nullptr, 0, 1, 0), StatusNullPointer);
    // The memory holds a valid uniform state, which the Gaussian call must tell apart from its
    // own.
    zylsRandUniformInit_64f(reinterpret_cast<UniformRandState*>(m.data()), 0, 1, 0);
    double d[1];
    EXPECT_EQ(zylsRandGauss_64f(d, 1, st), StatusBadContext);
    zylsRandGaussInit_8u(st, 0, 1, 0);
    EXPECT_EQ(zylsRandGauss_16s(reinterpret_cast<int16_t*>(d), 1, st), StatusBadContext);
    EXPECT_EQ(zylsRandGauss_8u(nullptr, 1, st), StatusNullPointer);
    EXPECT_EQ(zylsRandGauss_8u(reinterpret_cast<uint8_t*>(d), 0, st), StatusBadSize);
}

} // namespace
