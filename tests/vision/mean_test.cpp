// Masked and unmasked mean and standard deviation of one channel, against
// a plain reference; the float summation order where it shows; the checks.
#include "vision/vision_kit.h"

#include <cmath>

using namespace zyltest;

namespace {

// Every export of a type behind one shape: src, step, mask (null for the
// unmasked forms), mask step, size, coi, mean, deviation (null for Mean).
template <class T>
using MeanCall = std::function<StatusCode(const T*, int32_t, const uint8_t*, int32_t, RoiSize, int32_t, double*,
                                          double*)>;

// One export together with what the tests need to know about it. The flags tell which arguments
// the call really uses, and so which checks apply; the name goes into failure messages.
template <class T>
struct MeanFn {
    std::string name;
    int channels;
    bool masked, dev;
    MeanCall<T> call;
};

// Builds the table of six exports for one type; the suffix t is pasted into both the function name
// and the text name. Each lambda accepts the full argument list and drops what its export lacks,
// so the tests can pass a mask step or a channel of interest to forms that have none.
#define MEAN_SET(T, t)                                                                                               \
    std::vector<MeanFn<T>>                                                                                            \
    {                                                                                                                 \
        {"Mean_" #t "_C1MR", 1, true, false,                                                                          \
         [](const T* s, int32_t ss, const uint8_t* m, int32_t ms, RoiSize r, int32_t, double* a, double*) {          \
             return zyliMean_##t##_C1MR(s, ss, m, ms, r, a);                                                          \
         }},                                                                                                          \
            {"Mean_" #t "_C3CMR", 3, true, false,                                                                     \
             [](const T* s, int32_t ss, const uint8_t* m, int32_t ms, RoiSize r, int32_t c, double* a, double*) {     \
                 return zyliMean_##t##_C3CMR(s, ss, m, ms, r, c, a);                                                  \
             }},                                                                                                      \
            {"Mean_StdDev_" #t "_C1MR", 1, true, true,                                                                \
             [](const T* s, int32_t ss, const uint8_t* m, int32_t ms, RoiSize r, int32_t, double* a, double* d) {     \
                 return zyliMean_StdDev_##t##_C1MR(s, ss, m, ms, r, a, d);                                            \
             }},                                                                                                      \
            {"Mean_StdDev_" #t "_C3CMR", 3, true, true,                                                               \
             [](const T* s, int32_t ss, const uint8_t* m, int32_t ms, RoiSize r, int32_t c, double* a, double* d) {   \
                 return zyliMean_StdDev_##t##_C3CMR(s, ss, m, ms, r, c, a, d);                                        \
             }},                                                                                                      \
            {"Mean_StdDev_" #t "_C1R", 1, false, true,                                                                \
             [](const T* s, int32_t ss, const uint8_t*, int32_t, RoiSize r, int32_t, double* a, double* d) {          \
                 return zyliMean_StdDev_##t##_C1R(s, ss, r, a, d);                                                    \
             }},                                                                                                      \
        {                                                                                                             \
            "Mean_StdDev_" #t "_C3CR", 3, false, true,                                                                \
                [](const T* s, int32_t ss, const uint8_t*, int32_t, RoiSize r, int32_t c, double* a, double* d) {     \
                    return zyliMean_StdDev_##t##_C3CR(s, ss, r, c, a, d);                                             \
                }                                                                                                     \
        }                                                                                                             \
    }

// The general template is declared but not defined, so using a type without a specialisation fails
// at link time.
template <class T>
std::vector<MeanFn<T>> means();
template <>
std::vector<MeanFn<uint8_t>> means()
{
    return MEAN_SET(uint8_t, 8u);
}
template <>
std::vector<MeanFn<uint16_t>> means()
{
    return MEAN_SET(uint16_t, 16u);
}
template <>
std::vector<MeanFn<float>> means()
{
    return MEAN_SET(float, 32f);
}

// The fixture carries no state; it exists so that each test below runs once per element type.
template <class T>
class MeanStdDev : public ::testing::Test {};
using MeanTypes = ::testing::Types<uint8_t, uint16_t, float>;
TYPED_TEST_SUITE(MeanStdDev, MeanTypes);

// Random data over edge and random sizes, every channel of interest: the
// integer mean exactly, deviations and float results within rounding.
TYPED_TEST(MeanStdDev, MatchesPlainDefinition)
{
    using T = TypeParam;
    for (const auto& f : means<T>())
        for (RoiSize roi : imageSizes<T>(f.channels)) {
            // The loop variable is a copy, so the change stays within this round.
            roi.height += 1;
            GuardedImage<T> a(roi.width, roi.height, f.channels, 2 * int(sizeof(T)));
            a.fillRandom(100.0);
            // The reference loops consult the mask for the unmasked forms too, so for them it has
            // to select all pixels.
            const auto m = randomMask(roi, f.masked ? 60 : 100);
            for (int coi = 1; coi <= f.channels; ++coi) {
                long double s = 0, ss = 0;
                int64_t n = 0;
                for (int y = 0; y < roi.height; ++y)
                    for (int x = 0; x < roi.width; ++x)
                        if (m.at(x, y)) {
                            const long double v = a.at(x, y, f.channels == 3 ? coi - 1 : 0);
                            s += v, ss += v * v, ++n;
                        }
                // An empty selection is expected to give mean 0 and deviation 0, with an ok
                // status.
                const long double mean = n ? s / n : 0;
                // The variance comes from a second pass over the differences from the mean.
                // Subtracting two large, nearly equal sums would lose digits that the comparison
                // needs.
                long double var = 0;
                if (n)
                    for (int y = 0; y < roi.height; ++y)
                        for (int x = 0; x < roi.width; ++x)
                            if (m.at(x, y)) {
                                const long double d = a.at(x, y, f.channels == 3 ? coi - 1 : 0) - mean;
                                var += d * d;
                            }
                const double dev = n ? double(std::sqrt(var / n)) : 0.0;
                // A deviation cannot be negative, so an output that was not written stands out.
                double gm = -1, gd = -1;
                const StatusCode st = f.call(a.ptr(), a.step(), f.masked ? m.ptr() : nullptr, m.step(), roi, coi,
                                             &gm, f.dev ? &gd : nullptr);
                const std::string what = f.name + " " + sizeName(roi) + " coi " + std::to_string(coi);
                ASSERT_EQ(st, StatusOk) << what;
                // The sum of integer pixels is exact, and a single division of exact values has
                // one correctly rounded result, so the plain mean has to match to the last bit.
                // The forms that also return a deviation are given a tolerance for the mean.
                if (std::is_integral_v<T> && !f.dev) {
                    EXPECT_EQ(gm, double(s) / double(n ? n : 1)) << what;
                } else {
                    // The added 1 keeps the tolerance useful near a zero mean; for a mean of 50 it
                    // is 0.00051.
                    EXPECT_NEAR(gm, double(mean), 1e-5 * (std::fabs(double(mean)) + 1)) << what;
                }
                if (f.dev) {
                    // The allowance grows with the mean as well as the deviation, since a small
                    // spread around a large mean is harder to compute. With deviation 3 and mean
                    // 100 it is about 0.00103.
                    EXPECT_NEAR(gd, dev, 1e-5 * (dev + std::fabs(double(mean))) + 1e-9) << what;
                }
            }
        }
}

// The checks in order; an empty mask; optional outputs.
TYPED_TEST(MeanStdDev, ChecksAndEmptySelection)
{
    using T = TypeParam;
    constexpr int e = int(sizeof(T));
    const int w = 5;
    for (const auto& f : means<T>()) {
        const int c = f.channels;
        std::vector<T> a(size_t(4 * c * w) + 8);
        // The mask selects nothing, which matters for the one successful masked call further down.
        std::vector<uint8_t> m(64, 0);
        // The smallest valid step in bytes, for example 3 * 2 * 5 = 30 for three 16-bit channels.
        const int32_t ok = c * e * w;
        const uint8_t* mk = f.masked ? m.data() : nullptr;
        // The 7 marks an untouched output: after all the rejected calls both must still hold it.
        double mean = 7, dev = 7;
        auto call = [&](const T* s, int32_t ss, const uint8_t* mm, int32_t ms, RoiSize r, int32_t coi) {
            return f.call(s, ss, mm, ms, r, coi, &mean, f.dev ? &dev : nullptr);
        };
        EXPECT_EQ(call(nullptr, ok, mk, w, {w, 2}, 1), StatusNullPointer) << f.name;
        if (f.masked) {
            // The width is 0 as well, so this also shows that a null mask is reported before a bad
            // size.
            EXPECT_EQ(call(a.data(), ok, nullptr, w, {0, 2}, 1), StatusNullPointer) << f.name;
        }
        EXPECT_EQ(call(a.data(), ok, mk, w, {0, 2}, 1), StatusBadSize) << f.name;
        EXPECT_EQ(call(a.data(), ok, mk, w, {w, -1}, 1), StatusBadSize) << f.name;
        // Three things can be wrong at once: the step is too short, it is unaligned for the wider
        // types, and channel 0 does not exist. The short step has to win.
        EXPECT_EQ(call(a.data(), ok - 1, mk, w, {w, 2}, 0), StatusBadStep) << f.name;
        if (f.masked) {
            // An unaligned step with a short mask step: 16u tests alignment
            // first, 32f the bounds first.
            const StatusCode want = e == 2 ? StatusStepNotMultiple : StatusBadStep;
            EXPECT_EQ(call(a.data(), ok + 1, mk, w - 1, {w, 2}, 1), want) << f.name;
        }
        // With one-byte elements any step is a multiple of the element size, so this status cannot
        // occur.
        if (e > 1) {
            EXPECT_EQ(call(a.data(), ok + 1, mk, w, {w, 2}, 1), StatusStepNotMultiple) << f.name;
        }
        if (c == 3) {
            // Channels of interest count from 1, so 0 and 4 lie just outside the valid range.
            EXPECT_EQ(call(a.data(), ok, mk, w, {w, 2}, 0), StatusBadChannelOfInterest) << f.name;
            EXPECT_EQ(call(a.data(), ok, mk, w, {w, 2}, 4), StatusBadChannelOfInterest) << f.name;
        }
        EXPECT_EQ(mean, 7.0) << f.name;
        EXPECT_EQ(dev, 7.0) << f.name;
        if (f.masked) {
            EXPECT_EQ(call(a.data(), ok, mk, w, {w, 2}, 1), StatusOk) << f.name;
            // Comparing the bits demands positive zero; an ordinary comparison would also accept
            // -0.0.
            EXPECT_EQ(bitsOf(mean), 0u) << f.name;
            if (f.dev) {
                EXPECT_EQ(bitsOf(dev), 0u) << f.name;
            }
        }
        // Forms with a deviation accept null for both outputs, whereas the plain mean insists on
        // its single output.
        if (f.dev) {
            EXPECT_EQ(f.call(a.data(), ok, mk, w, {w, 2}, 1, nullptr, nullptr), StatusOk) << f.name;
        } else {
            EXPECT_EQ(f.call(a.data(), ok, mk, w, {w, 2}, 1, nullptr, nullptr), StatusNullPointer) << f.name;
        }
    }
}

// Exact values: an integer variance that rounds below zero gives the root
// of its magnitude; float rows narrower than 8 are summed in single
// precision except in the unmasked one-channel form; a constant float
// region is refined to a zero deviation.
TEST(MeanStdDevValues, OrderAndRefinement)
{
    const uint8_t ones[64] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                              1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                              1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    double mean, dev;
    // 16777216 is 2 to the power 24, where neighbouring floats are 2 apart. Adding 1 in single
    // precision rounds back to the same value, so both ones are lost; in double the sum becomes
    // 16777218. The two expected means below tell which precision was used.
    const float row[3] = {16777216.0f, 1.0f, 1.0f};
    ASSERT_EQ(zyliMean_32f_C1MR(row, 12, ones, 3, {3, 1}, &mean), StatusOk);
    EXPECT_EQ(mean, 16777216.0 / 3);
    ASSERT_EQ(zyliMean_StdDev_32f_C1R(row, 12, {3, 1}, &mean, nullptr), StatusOk);
    // The expected value is the sum times a rounded reciprocal, not a division by 3; the two can
    // differ in the last bit, and the comparison is exact.
    EXPECT_EQ(mean, 16777218.0 * (1.0 / 3));
    // Constant region of 37 x 2: the first pass leaves a rounding residue,
    // the second pass finds exactly zero.
    std::vector<float> k(74, 0.1f);
    for (auto fn : {zyliMean_StdDev_32f_C1R}) {
        ASSERT_EQ(fn(k.data(), 37 * 4, {37, 2}, &mean, &dev), StatusOk);
        EXPECT_EQ(bitsOf(dev), 0u);
        EXPECT_NEAR(mean, 0.1f, 1e-8);
    }
    const std::vector<uint8_t> all(74, 1);
    // A mask that selects all pixels must lead to the same zero deviation as the unmasked form.
    ASSERT_EQ(zyliMean_StdDev_32f_C1MR(k.data(), 37 * 4, all.data(), 37, {37, 2}, &mean, &dev), StatusOk);
    EXPECT_EQ(bitsOf(dev), 0u);
    std::vector<float> z(74, 0.0f);
    // Six pixels of three floats make a step of 72 bytes; the 36 values used fit into the 74
    // allocated.
    ASSERT_EQ(zyliMean_StdDev_32f_C3CR(z.data(), 12 * 6, {6, 2}, 2, &mean, &dev), StatusOk);
    EXPECT_EQ(bitsOf(dev), 0u);
    // 8u: a constant image has a variance of exactly 0 or a tiny rounding
    // residue of either sign, never NaN.
    std::vector<uint8_t> c8(3 * 31, 77);
    std::vector<uint8_t> mk(31 * 3, 1);
    ASSERT_EQ(zyliMean_StdDev_8u_C1MR(c8.data(), 31, mk.data(), 31, {31, 3}, &mean, &dev), StatusOk);
    // The sum 77 * 93 divided by 93 is exact, so no tolerance is needed.
    EXPECT_EQ(mean, 77.0);
    EXPECT_FALSE(std::isnan(dev));
    // The root enlarges a small residue: a variance off by 1e-12 already shows as a deviation of
    // 1e-6, hence the loose bound.
    EXPECT_LT(dev, 1e-5);
}

}  // namespace
