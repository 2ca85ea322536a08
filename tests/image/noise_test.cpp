// Additive uniform and Gaussian noise: every type and layout against a
// replay of the generator written here from its recurrence, one draw after
// another, bit for bit, with the seed word written back; the argument
// checks; fixed values, saturation and alpha; the caller's rounding mode;
// and the moments of both distributions on a large image.
#include "zylimage.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using namespace zyltest;

namespace {

// ---- the reference -------------------------------------------------------------

// Lag words l1 (newest) to l3, borrow b (0 or all ones), congruential word w.
struct RefGenerator {
    uint32_t l1, l2, l3, b, w;

    explicit RefGenerator(uint32_t seed)
        : l1(seed), l2(69069u * seed + 1013904243u), l3(475559465u * seed + 924302730u), b(0xFFFFFFFFu),
          w(1131199209u)
    {
    }

    int32_t draw()
    {
        const uint32_t d = l2 - l3 + b;
        uint32_t a;
        if (int32_t(d) < 0) {
            b = 0xFFFFFFFFu;
            a = d - 18u;
        } else {
            b = 0;
            a = d;
        }
        l3 = l2;
        l2 = l1;
        l1 = a;
        w = 69069u * w + 1013904243u;
        return int32_t(a + w);
    }
};

double fromBits(uint64_t b)
{
    double d;
    std::memcpy(&d, &b, 8);
    return d;
}

const double kK = fromBits(0x3DF0000000000007ull);
const double kK2 = fromBits(0x3DFFFFFFFFFFFD09ull);

template <class T>
struct RefUniform {
    RefGenerator g;
    double s, m;

    RefUniform(uint32_t seed, T low, T high) : g(seed)
    {
        if constexpr (std::is_same_v<T, float>) {
            // Single-precision difference and sum, except where they
            // overflow with finite bounds: then in double. Through volatile
            // so that constant bounds are not folded in the default rounding.
            volatile float vh = high, vl = low;
            const float d = vh - vl, a = vh + vl;
            s = (std::isinf(d) && std::isfinite(low) && std::isfinite(high) ? double(high) - double(low) : double(d)) *
                kK;
            m = (std::isinf(a) && std::isfinite(low) && std::isfinite(high) ? double(high) + double(low) : double(a)) *
                0.5;
        } else {
            s = double(int(high) - int(low)) * kK;
            m = double(int(high) + int(low)) * 0.5;
        }
    }
    double next() { return std::fma(double(g.draw()), s, m); }
    uint32_t seed() const { return g.l1; }
};

// std::log stands in for the library's logarithm: both are within about
// half a unit in the last place, and a one-unit difference in the factor
// would show in a stored element only for noise that close to a rounding
// boundary.
struct RefGauss {
    RefGenerator g;
    double mean, sd, m = 0, u2 = 0;
    bool waiting = false;
    uint32_t saved = 0;
    int rejected = 0;

    RefGauss(uint32_t seed, double mu, double sigma) : g(seed), mean(mu), sd(sigma) {}

    double next()
    {
        double u;
        if (waiting) {
            u = u2;
            waiting = false;
        } else {
            for (;;) {
                const double u1 = double(g.draw()) * kK2;
                u2 = double(g.draw()) * kK2;
                const double s = std::fma(u2, u2, u1 * u1);
                if (s < 1.0 && s != 0.0) {
                    m = std::sqrt((-2.0 * std::log(s)) / s);
                    saved = g.l1;
                    u = u1;
                    waiting = true;
                    break;
                }
                ++rejected;
            }
        }
        return std::fma(m, u * sd, mean);
    }
    uint32_t seed() const { return saved; }
};

template <class T>
T refAdd(T e, double v)
{
    if constexpr (std::is_same_v<T, float>) {
        return e + float(v);
    } else {
        const long long r = (long long)(e) + std::lrint(v);
        const long long lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
        return T(r < lo ? lo : r > hi ? hi : r);
    }
}

// ---- the exports ---------------------------------------------------------------

// Both families share one signature: (image, step, size, a, b, seed).
template <class T>
struct NoiseForm {
    std::string name;
    int stored, computed;
    StatusCode (*fn)(T*, int32_t, RoiSize, T, T, uint32_t*);
};

#define NOISE_FORMS(fam, t, T)                                                                                        \
    std::vector<NoiseForm<T>>                                                                                         \
    {                                                                                                                 \
        {#fam "_" #t "_C1IR", 1, 1, zyli##fam##_##t##_C1IR}, {#fam "_" #t "_C3IR", 3, 3, zyli##fam##_##t##_C3IR},     \
            {#fam "_" #t "_C4IR", 4, 4, zyli##fam##_##t##_C4IR}, {                                                    \
            #fam "_" #t "_AC4IR", 4, 3, zyli##fam##_##t##_AC4IR                                                       \
        }                                                                                                             \
    }

const uint32_t kSeeds[] = {0u, 1u, 0xDEADBEEFu, 0x80000000u, 0xFFFFFFFFu, 0x2545F491u};
constexpr int kSeedCount = int(sizeof(kSeeds) / sizeof(kSeeds[0]));

// One call of `f` on a random (or zero) guarded image against what the
// replay `ref` makes of it: every computed element in draw order, the seed
// word, and nothing else written. `alphaPlusZero`: the uniform float AC4 form rewrites alpha
// as alpha + 0; every other AC4 form leaves it as it was.
template <class T, class Ref>
void expectReplay(const NoiseForm<T>& f, RoiSize roi, T a, T b, uint32_t seed, Ref ref, bool alphaPlusZero,
                  const std::string& what, bool zeroImage = false)
{
    GuardedImage<T> img(roi.width, roi.height, f.stored, 3 * sizeof(T));
    if (zeroImage)
        img.fill([](int, int, int) { return T(0); });
    else
        img.fillRandom();
    const GuardedImage<T> orig = img;
    const auto before = img.snapshot();
    uint32_t s = seed;
    ASSERT_EQ(f.fn(img.ptr(), img.step(), roi, a, b, &s), StatusOk) << what;

    std::vector<T> want(size_t(roi.width) * roi.height * f.stored);
    size_t k = 0;
    for (int y = 0; y < roi.height; ++y)
        for (int x = 0; x < roi.width; ++x)
            for (int c = 0; c < f.stored; ++c, ++k)
                want[k] = c < f.computed ? refAdd(orig.at(x, y, c), ref.next())
                                         : (alphaPlusZero ? T(orig.at(x, y, c) + T(0)) : orig.at(x, y, c));
    expectImage(img, f.stored, [&](int x, int y, int c) { return want[(size_t(y) * roi.width + x) * f.stored + c]; },
                what);
    EXPECT_EQ(s, ref.seed()) << what << ": seed word";
    img.expectOnlyRegion(before, f.stored != f.computed && !alphaPlusZero ? 8u : 0u, what);
}

template <class T>
struct Pair {
    T a, b;
};

template <class T>
void checkUniform(const std::vector<NoiseForm<T>>& forms, const std::vector<Pair<T>>& bounds)
{
    for (const auto& f : forms) {
        const auto sizes = imageSizes<T>(f.stored);
        for (size_t si = 0; si < sizes.size(); ++si)
            for (size_t bi = 0; bi < bounds.size(); ++bi) {
                const uint32_t seed = kSeeds[(si + bi) % kSeedCount];
                const auto [lo, hi] = bounds[bi];
                const std::string what = f.name + " " + sizeName(sizes[si]) + " bounds " + show(lo) + ", " +
                                         show(hi) + " seed " + std::to_string(seed);
                expectReplay(f, sizes[si], lo, hi, seed, RefUniform<T>(seed, lo, hi),
                             std::is_same_v<T, float> && f.stored != f.computed, what);
            }
    }
}

template <class T>
void checkGauss(const std::vector<NoiseForm<T>>& forms, const std::vector<Pair<T>>& params)
{
    for (const auto& f : forms) {
        const auto sizes = imageSizes<T>(f.stored);
        for (size_t si = 0; si < sizes.size(); ++si)
            for (size_t pi = 0; pi < params.size(); ++pi) {
                const uint32_t seed = kSeeds[(si + pi) % kSeedCount];
                const auto [mean, sd] = params[pi];
                const std::string what = f.name + " " + sizeName(sizes[si]) + " mean " + show(mean) + " stDev " +
                                         show(sd) + " seed " + std::to_string(seed);
                expectReplay(f, sizes[si], mean, sd, seed, RefGauss(seed, double(mean), double(sd)), false, what);
            }
    }
}

} // namespace

TEST(ImageNoise, ReferenceOfTheRecurrence)
{
    // The worked start: seed 0 gives the lag words 0, 1013904243 and
    // 924302730, and its first pair of draws lies outside the unit circle.
    RefGauss g(0, 0.0, 1.0);
    EXPECT_EQ(g.g.l2, 1013904243u);
    EXPECT_EQ(g.g.l3, 924302730u);
    g.next();
    EXPECT_EQ(g.rejected, 1);
}

TEST(ImageNoise, UniformReplaysTheGenerator)
{
    checkUniform(NOISE_FORMS(AddRandUniform, 8u, uint8_t), {{0, 255}, {10, 40}, {200, 30}, {7, 7}, {0, 1}});
    checkUniform(NOISE_FORMS(AddRandUniform, 16u, uint16_t), {{0, 65535}, {1000, 3000}, {60000, 5}, {65535, 65535}});
    checkUniform(NOISE_FORMS(AddRandUniform, 16s, int16_t),
                 {{-32768, 32767}, {-100, 50}, {300, -300}, {-32768, -32768}, {32767, -32768}});
    checkUniform(NOISE_FORMS(AddRandUniform, 32f, float),
                 {{-1.0f, 1.0f}, {0.1f, 1e7f}, {5.0f, -2.5f}, {3.25f, 3.25f}, {-FLT_MAX, FLT_MAX}});
}

TEST(ImageNoise, GaussReplaysThePolarMethod)
{
    checkGauss(NOISE_FORMS(AddRandGauss, 8u, uint8_t), {{0, 10}, {128, 40}, {20, 0}, {255, 255}});
    checkGauss(NOISE_FORMS(AddRandGauss, 16u, uint16_t), {{0, 1000}, {30000, 5000}, {0, 65535}});
    checkGauss(NOISE_FORMS(AddRandGauss, 16s, int16_t), {{0, 1000}, {-500, -300}, {32767, 32767}, {-32768, -32768}});
    checkGauss(NOISE_FORMS(AddRandGauss, 32f, float), {{0.0f, 1.0f}, {100.0f, -2.5f}, {1e6f, 1e-3f}, {0.0f, 0.0f}});
}

// The uniform scale of the polar method lies 759 units below 2^-31; the
// deviates it gives differ from those of 2^-31 by about 1e-13 of their
// size, which a few float elements in a few million show when the noise
// is added to zeros.
TEST(ImageNoise, GaussScaleOnALargeImage)
{
    const auto f = NOISE_FORMS(AddRandGauss, 32f, float);
    expectReplay(f[0], {2048, 2048}, 0.0f, 1.0f, 99u, RefGauss(99u, 0.0, 1.0), false, "Gauss 32f 2048x2048",
                 true);
}

// C1 and AC4 test the pointers first, C3 and C4 the width; then pointers,
// sizes, step. A failed call leaves the image and the seed word alone.
template <class T>
void checkNoiseArguments(const NoiseForm<T>& f)
{
    GuardedImage<T> img(4, 2, f.stored);
    img.fillRandom();
    const auto before = img.snapshot();
    T* p = img.ptr();
    const int32_t s = img.step();
    const bool widthFirst = f.stored == f.computed && f.stored > 1;
    const StatusCode nullZeroWidth = widthFirst ? StatusBadSize : StatusNullPointer;
    struct Case {
        T* p;
        int32_t step;
        RoiSize roi;
        bool nullSeed;
        StatusCode want;
    };
    const Case cases[] = {
        {nullptr, s, {4, 2}, false, StatusNullPointer},
        {p, s, {4, 2}, true, StatusNullPointer},
        {p, s, {0, 2}, false, StatusBadSize},
        {p, s, {4, 0}, false, StatusBadSize},
        {p, s, {-1, 2}, false, StatusBadSize},
        {p, s, {4, -3}, false, StatusBadSize},
        {p, 0, {4, 2}, false, StatusBadStep},
        {p, -s, {4, 2}, false, StatusBadStep},
        {p, INT32_MIN, {4, 2}, false, StatusBadStep},
        {nullptr, s, {0, 2}, false, nullZeroWidth},
        {p, s, {0, 2}, true, nullZeroWidth},
        {p, s, {-5, 2}, true, nullZeroWidth},
        {nullptr, s, {4, 0}, false, StatusNullPointer},
        {nullptr, 0, {4, 2}, false, StatusNullPointer},
        {p, 0, {0, 2}, false, StatusBadSize},
        {p, -1, {4, -1}, false, StatusBadSize},
    };
    for (const Case& c : cases) {
        uint32_t seed = 0x1234567u;
        EXPECT_EQ(f.fn(c.p, c.step, c.roi, T(1), T(2), c.nullSeed ? nullptr : &seed), c.want)
            << f.name << " size " << sizeName(c.roi) << " step " << c.step << (c.nullSeed ? " null seed" : "");
        EXPECT_EQ(seed, 0x1234567u) << f.name;
    }
    img.expectOnlyRegion(before, 0xF, f.name + " failed calls wrote nothing");
}

TEST(ImageNoise, ArgumentChecks)
{
    for (const auto& f : NOISE_FORMS(AddRandUniform, 8u, uint8_t))
        checkNoiseArguments(f);
    for (const auto& f : NOISE_FORMS(AddRandUniform, 16u, uint16_t))
        checkNoiseArguments(f);
    for (const auto& f : NOISE_FORMS(AddRandUniform, 16s, int16_t))
        checkNoiseArguments(f);
    for (const auto& f : NOISE_FORMS(AddRandUniform, 32f, float))
        checkNoiseArguments(f);
    for (const auto& f : NOISE_FORMS(AddRandGauss, 8u, uint8_t))
        checkNoiseArguments(f);
    for (const auto& f : NOISE_FORMS(AddRandGauss, 16u, uint16_t))
        checkNoiseArguments(f);
    for (const auto& f : NOISE_FORMS(AddRandGauss, 16s, int16_t))
        checkNoiseArguments(f);
    for (const auto& f : NOISE_FORMS(AddRandGauss, 32f, float))
        checkNoiseArguments(f);
}

// Exact results that do not need the generator: a zero-width distribution
// adds exactly its value (and the seed word still moves), saturation, and a
// negated standard deviation negating every deviate.
TEST(ImageNoise, FixedValuesAndSaturation)
{
    uint32_t seed = 5;
    uint8_t e8[3] = {250, 0, 100};
    ASSERT_EQ(zyliAddRandUniform_8u_C1IR(e8, 3, {3, 1}, 10, 10, &seed), StatusOk);
    EXPECT_EQ(e8[0], 255);
    EXPECT_EQ(e8[1], 10);
    EXPECT_EQ(e8[2], 110);
    RefGenerator g(5);
    g.draw(), g.draw(), g.draw();
    EXPECT_EQ(seed, g.l1) << "the seed word takes the lag word of the last draw";

    int16_t e16[2] = {-32768, 5};
    seed = 9;
    ASSERT_EQ(zyliAddRandUniform_16s_C1IR(e16, 4, {2, 1}, -5, -5, &seed), StatusOk);
    EXPECT_EQ(e16[0], -32768);
    EXPECT_EQ(e16[1], 0);

    float f[2] = {1.5f, -3.25f};
    seed = 9;
    ASSERT_EQ(zyliAddRandUniform_32f_C1IR(f, 8, {2, 1}, 3.25f, 3.25f, &seed), StatusOk);
    EXPECT_EQ(f[0], 4.75f);
    EXPECT_EQ(f[1], 0.0f);

    // The scale lies 7 units above 2^-32, so the draw -2^31 lands a little
    // below the lower bound (the mid-point here is 5e7, the float sum).
    RefGenerator lowest(0x108C2CA4u);
    ASSERT_EQ(lowest.draw(), INT32_MIN);
    float z = 0.0f;
    seed = 0x108C2CA4u;
    ASSERT_EQ(zyliAddRandUniform_32f_C1IR(&z, 4, {1, 1}, 1.0f, 1e8f, &seed), StatusOk);
    EXPECT_LT(z, 0.0f);
    EXPECT_GT(z, -1e-6f);

    uint8_t g8[2] = {250, 3};
    seed = 0;
    ASSERT_EQ(zyliAddRandGauss_8u_C1IR(g8, 1, {1, 2}, 20, 0, &seed), StatusOk);
    EXPECT_EQ(g8[0], 255);
    EXPECT_EQ(g8[1], 23);
    EXPECT_NE(seed, 0u);

    // Seed 0 skips its first pair: two elements take draws 3 and 4, and the
    // seed word is the lag word of draw 4.
    g = RefGenerator(0);
    for (int i = 0; i < 4; ++i)
        g.draw();
    EXPECT_EQ(seed, g.l1);

    std::vector<uint16_t> w(4096, 10);
    seed = 77;
    ASSERT_EQ(zyliAddRandGauss_16u_C1IR(w.data(), 2 * 64, {64, 64}, 0, 65535, &seed), StatusOk);
    size_t zeros = 0, tops = 0;
    for (uint16_t v : w) {
        zeros += v == 0;
        tops += v == 65535;
    }
    EXPECT_GT(zeros, 1000u) << "negative noise saturates at 0";
    EXPECT_GT(tops, 300u);

    std::vector<float> plus(999, 0.0f), minus(999, 0.0f);
    uint32_t s1 = 31, s2 = 31;
    ASSERT_EQ(zyliAddRandGauss_32f_C3IR(plus.data(), 999 * 4, {333, 1}, 0.0f, 1.5f, &s1), StatusOk);
    ASSERT_EQ(zyliAddRandGauss_32f_C3IR(minus.data(), 999 * 4, {333, 1}, 0.0f, -1.5f, &s2), StatusOk);
    EXPECT_EQ(s1, s2);
    for (size_t i = 0; i < plus.size(); ++i)
        ASSERT_EQ(minus[i], -plus[i]) << i;
}

// Float alpha: the uniform form adds +0 (a negative zero turns positive, a
// signalling NaN is quieted), the Gaussian form never touches it.
TEST(ImageNoise, FloatAlpha)
{
    const uint32_t snan = 0x7F800001u, qnan = 0x7FC00001u;
    float sn;
    std::memcpy(&sn, &snan, 4);
    const float alpha[4] = {-0.0f, sn, 1.5f, 1e-40f};
    for (int form = 0; form < 2; ++form) {
        float img[16] = {};
        for (int i = 0; i < 4; ++i)
            img[4 * i + 3] = alpha[i];
        uint32_t seed = 3;
        ASSERT_EQ(form == 0 ? zyliAddRandUniform_32f_AC4IR(img, 64, {4, 1}, -1.0f, 1.0f, &seed)
                            : zyliAddRandGauss_32f_AC4IR(img, 64, {4, 1}, 0.0f, 1.0f, &seed),
                  StatusOk);
        uint32_t bits[4];
        for (int i = 0; i < 4; ++i)
            std::memcpy(&bits[i], &img[4 * i + 3], 4);
        if (form == 0) {
            EXPECT_EQ(bits[0], 0u) << "uniform: -0 + 0 is +0";
            EXPECT_EQ(bits[1], qnan);
        } else {
            EXPECT_EQ(bits[0], 0x80000000u) << "Gaussian: alpha untouched";
            EXPECT_EQ(bits[1], snan);
        }
        EXPECT_EQ(img[11], 1.5f);
        EXPECT_EQ(img[15], 1e-40f);
    }
}

// Finite float bounds whose single-precision difference or sum overflows
// still give finite noise between them.
TEST(ImageNoise, UniformFloatBoundsNearTheRange)
{
    struct Case {
        float low, high;
    };
    for (const Case c : {Case{-FLT_MAX, FLT_MAX}, {FLT_MAX, -FLT_MAX}, {FLT_MAX, FLT_MAX}, {FLT_MAX / 2, FLT_MAX},
                         {-FLT_MAX, -FLT_MAX / 3}}) {
        std::vector<float> v(2000, 0.0f);
        uint32_t seed = 11;
        ASSERT_EQ(zyliAddRandUniform_32f_C1IR(v.data(), 4 * 1000, {1000, 2}, c.low, c.high, &seed), StatusOk);
        const float lo = std::fmin(c.low, c.high), hi = std::fmax(c.low, c.high);
        for (float x : v) {
            ASSERT_TRUE(x >= lo && x <= hi) << x << " for bounds " << c.low << ", " << c.high;
        }
        if (c.low == c.high) {
            EXPECT_EQ(v[1999], c.low);
        }
    }
}

// Integers and floats take the noise in the caller's rounding mode, which
// the call leaves as it was.
TEST(ImageNoise, CallersRoundingMode)
{
    const int modes[] = {FE_TOWARDZERO, FE_UPWARD, FE_DOWNWARD};
    for (const int mode : modes) {
        const std::string what = "mode " + std::to_string(mode);
        ASSERT_EQ(std::fesetround(mode), 0);
        const auto f8 = NOISE_FORMS(AddRandUniform, 8u, uint8_t);
        const auto f16 = NOISE_FORMS(AddRandUniform, 16s, int16_t);
        const auto f32 = NOISE_FORMS(AddRandUniform, 32f, float);
        for (int l : {0, 3}) {
            expectReplay(f8[l], {67, 3}, uint8_t(0), uint8_t(9), 21u, RefUniform<uint8_t>(21u, 0, 9), false, what);
            expectReplay(f16[l], {67, 3}, int16_t(-7), int16_t(7), 22u, RefUniform<int16_t>(22u, -7, 7), false,
                         what);
            expectReplay(f32[l], {67, 3}, 0.1f, 0.7f, 23u, RefUniform<float>(23u, 0.1f, 0.7f), l == 3, what);
        }
        const auto g16 = NOISE_FORMS(AddRandGauss, 16s, int16_t);
        expectReplay(g16[0], {67, 3}, int16_t(0), int16_t(3), 24u, RefGauss(24u, 0.0, 3.0), false, what);
        EXPECT_EQ(std::fegetround(), mode);
        std::fesetround(FE_TONEAREST);

        // The mode shows in the results: 0 + v rounded to nearest and
        // toward zero differ for about half the elements.
        std::vector<int16_t> a(1000, 0), b(1000, 0);
        uint32_t sa = 8, sb = 8;
        ASSERT_EQ(zyliAddRandUniform_16s_C1IR(a.data(), 2000, {1000, 1}, -4, 4, &sa), StatusOk);
        std::fesetround(mode);
        ASSERT_EQ(zyliAddRandUniform_16s_C1IR(b.data(), 2000, {1000, 1}, -4, 4, &sb), StatusOk);
        std::fesetround(FE_TONEAREST);
        EXPECT_NE(a, b) << what;
    }
}

// Sample moments of a large image: these catch a wrong transform even if
// the replay above shared the mistake.
TEST(ImageNoise, MomentsOfTheDistributions)
{
    const int w = 1024, h = 1024;
    const double n = double(w) * h;
    std::vector<float> v(size_t(w) * h, 0.0f);
    uint32_t seed = 2024;
    ASSERT_EQ(zyliAddRandGauss_32f_C1IR(v.data(), 4 * w, {w, h}, 3.0f, 2.0f, &seed), StatusOk);
    double sum = 0, sq = 0, within = 0, quart = 0;
    for (float x : v) {
        const double d = x - 3.0;
        sum += d;
        sq += d * d;
        quart += d * d * d * d;
        within += std::fabs(d) < 2.0;
    }
    EXPECT_NEAR(sum / n, 0.0, 0.01);
    EXPECT_NEAR(sq / n, 4.0, 0.03);
    EXPECT_NEAR(quart / n / 16.0, 3.0, 0.05) << "kurtosis of a normal distribution";
    EXPECT_NEAR(within / n, 0.682689, 0.0025);

    std::fill(v.begin(), v.end(), 0.0f);
    ASSERT_EQ(zyliAddRandUniform_32f_C1IR(v.data(), 4 * w, {w, h}, -1.0f, 3.0f, &seed), StatusOk);
    sum = sq = 0;
    float lo = 10, hi = -10;
    for (float x : v) {
        sum += x;
        sq += (x - 1.0) * (x - 1.0);
        lo = std::fmin(lo, x);
        hi = std::fmax(hi, x);
    }
    EXPECT_NEAR(sum / n, 1.0, 0.006);
    EXPECT_NEAR(sq / n, 16.0 / 12.0, 0.006);
    EXPECT_GE(lo, -1.0f);
    EXPECT_LT(lo, -0.999f);
    EXPECT_LE(hi, 3.0f);
    EXPECT_GT(hi, 2.999f);
}

// A C4 row of 2^29 pixels has 2^31 elements, more than an int32 counts:
// every one takes its draw.
TEST(ImageNoise, RowBeyondThirtyTwoBitElementCount)
{
    if (!bigTests())
        GTEST_SKIP() << "set ZYL_BIG_TESTS=1 (needs 2 GiB)";
    const int32_t w = 1 << 29;
    std::vector<uint8_t> img(size_t(w) * 4, 0);
    uint32_t seed = 4;
    ASSERT_EQ(zyliAddRandUniform_8u_C4IR(img.data(), 1 << 30, {w, 1}, 1, 1, &seed), StatusOk);
    size_t ones = 0;
    for (uint8_t x : img)
        ones += x == 1;
    EXPECT_EQ(ones, img.size());
    RefGenerator g(4);
    for (size_t i = 0; i < img.size(); ++i)
        g.draw();
    EXPECT_EQ(seed, g.l1);
}
