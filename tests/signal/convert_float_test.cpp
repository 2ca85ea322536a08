// Single and double precision conversions.
#include "zylsignal.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

using zyltest::Guarded;

namespace {

// Comparing bits rather than values tells -0.0 from 0.0 and lets NaN results be checked, since NaN
// never compares equal to itself.
uint32_t bits32(float x)
{
    uint32_t b;
    std::memcpy(&b, &x, 4);
    return b;
}
uint64_t bits64(double x)
{
    uint64_t b;
    std::memcpy(&b, &x, 8);
    return b;
}

// Random patterns with the special values mixed in.
template <class F>
std::vector<F> patterns(size_t n)
{
    using U = std::conditional_t<sizeof(F) == 4, uint32_t, uint64_t>;
    std::vector<F> v(n);
    for (auto& x : v) {
        const U b = static_cast<U>(zyltest::rng()());
        std::memcpy(&x, &b, sizeof x);
    }
    const F inf = std::numeric_limits<F>::infinity();
    const F specials[] = {F(0), -F(0), inf, -inf, std::numeric_limits<F>::quiet_NaN(), std::numeric_limits<F>::signaling_NaN(),
                          std::numeric_limits<F>::denorm_min(), -std::numeric_limits<F>::min(), std::numeric_limits<F>::max(),
                          F(0.1), F(-1e-30)};
    // Each seventh element takes the next of the eleven specials, so the first is +0 and the full
    // list appears once n reaches 71. Spacing by seven also puts them in different positions
    // within a vector.
    for (size_t i = 0; i < n; i += 7)
        v[i] = specials[(i / 7) % std::size(specials)];
    return v;
}

// The clamp, then the conversion in the current rounding direction.
float refNarrow(double x)
{
    // NaN must leave before the clamp: fmax and fmin return their other operand when one is NaN,
    // so it would come out as a finite number.
    if (std::isnan(x))
        return static_cast<float>(x);
    // Clamping in double first means the cast cannot overflow, so infinities and large values end
    // at FLT_MAX even when rounding upward. The cast then rounds in whatever direction is set at
    // the time of the call.
    return static_cast<float>(std::fmin(std::fmax(x, -double(FLT_MAX)), double(FLT_MAX)));
}

} // namespace

TEST(Convert32f64f, ExactOnEveryPattern)
{
    for (int len : zyltest::kernelLengths<double>()) {
        const auto src = patterns<float>(len);
        // Multiples of eight keep the doubles aligned while moving the buffer off wider vector
        // boundaries.
        for (size_t off : {size_t(0), size_t(8), size_t(24)}) {
            Guarded<double> d(len, off);
            ASSERT_EQ(zylsConvert_32f64f(src.data(), d.p, len), StatusOk);
            for (int i = 0; i < len; ++i) {
                const uint32_t b = bits32(src[i]);
                uint64_t want = bits64(double(src[i]));
                if (std::isnan(src[i])) // quieted, fraction on top
                    want = (uint64_t(b >> 31) << 63) | 0x7FF8000000000000ull | (uint64_t(b & 0x7FFFFF) << 29);
                ASSERT_EQ(bits64(d.p[i]), want) << "len " << len << " i " << i;
            }
            EXPECT_TRUE(d.guardsIntact()) << len;
        }
    }
    // The smallest single subnormal is a normal number in double, so widening must keep it exactly
    // and not flush it to zero.
    const float ex[3] = {0.1f, 0x1p-149f, -0.0f};
    double d[3];
    ASSERT_EQ(zylsConvert_32f64f(ex, d, 3), StatusOk);
    EXPECT_EQ(d[0], 0.10000000149011612);
    EXPECT_EQ(d[1], 1.401298464324817e-45);
    EXPECT_EQ(bits64(d[2]), 0x8000000000000000ull);
}

TEST(Convert64f32f, ClampsAndRoundsInTheCallersDirection)
{
    const int saved = std::fegetround();
    for (int dir : {FE_TONEAREST, FE_DOWNWARD, FE_UPWARD, FE_TOWARDZERO}) {
        for (int len : zyltest::kernelLengths<double>()) {
            auto src = patterns<double>(len);
            for (int i = 0; i < len; i += 3) // values near the single range
                src[i] = std::ldexp(src[i] == src[i] ? std::fmod(std::fabs(src[i]), 2.0) + 0.5 : 1.0, 127 + i % 3) *
                         (i % 2 ? -1 : 1);
            for (size_t off : {size_t(0), size_t(4), size_t(12)}) {
                // The direction is set before the two conversions and the reference, since all
                // three depend on it. It is restored before the assertions, so a failing ASSERT
                // cannot leave it changed for later tests.
                std::fesetround(dir);
                Guarded<float> d(len, off);
                const StatusCode st = zylsConvert_64f32f(src.data(), d.p, len);
                // In place: the floats land over the first half of the doubles.
                Guarded<double> io(len, off * 2);
                std::memcpy(io.p, src.data(), len * sizeof(double));
                const StatusCode sti = zylsConvert_64f32f(io.p, reinterpret_cast<float*>(io.p), len);
                std::vector<float> want(len);
                for (int i = 0; i < len; ++i)
                    want[i] = refNarrow(src[i]);
                std::fesetround(saved);
                ASSERT_EQ(st, StatusOk);
                ASSERT_EQ(sti, StatusOk);
                const float* inPlace = reinterpret_cast<const float*>(io.p);
                for (int i = 0; i < len; ++i) {
                    // A NaN is checked just for being NaN; its sign and payload are left open,
                    // while other results must match bit for bit.
                    if (std::isnan(want[i])) {
                        ASSERT_TRUE(std::isnan(d.p[i]) && std::isnan(inPlace[i]));
                        continue;
                    }
                    ASSERT_EQ(bits32(d.p[i]), bits32(want[i]))
                        << "direction " << dir << " len " << len << " x " << src[i];
                    ASSERT_EQ(bits32(inPlace[i]), bits32(want[i])) << "in place";
                }
                EXPECT_TRUE(d.guardsIntact());
                EXPECT_TRUE(io.guardsIntact());
            }
        }
    }
}

TEST(Convert64f32f, Examples)
{
    const double inf = std::numeric_limits<double>::infinity();
    // 1.0e-50 is below half the smallest single subnormal and rounds to +0 in the default
    // direction, while -0.0 must keep its sign; both are checked through their bits.
    const double src[10] = {1.0e39, -1.0e39, inf, -inf, 0.1, 1.0e-50, -0.0, std::nan(""), DBL_MAX, inf};
    float d[10];
    ASSERT_EQ(zylsConvert_64f32f(src, d, 10), StatusOk);
    EXPECT_EQ(d[0], FLT_MAX);
    EXPECT_EQ(d[1], -FLT_MAX);
    EXPECT_EQ(d[2], FLT_MAX);
    EXPECT_EQ(d[3], -FLT_MAX);
    EXPECT_EQ(d[4], 0.100000001490116f);
    EXPECT_EQ(bits32(d[5]), 0u);
    EXPECT_EQ(bits32(d[6]), 0x80000000u);
    EXPECT_TRUE(std::isnan(d[7]));
    EXPECT_EQ(d[8], FLT_MAX);
    EXPECT_EQ(d[9], FLT_MAX) << "the single-element tail clamps too";
    // Five elements: the fifth by the single step.
    const double five[5] = {1, 2, 3, 4, inf};
    ASSERT_EQ(zylsConvert_64f32f(five, d, 5), StatusOk);
    EXPECT_EQ(d[4], FLT_MAX);
}

TEST(ConvertSingleDouble, ArgumentChecks)
{
    float f[1] = {1};
    double g[1] = {2};
    EXPECT_EQ(zylsConvert_32f64f(nullptr, g, 1), StatusNullPointer);
    // With a null pointer and a zero length together, the null pointer is reported, so the pointer
    // check comes first.
    EXPECT_EQ(zylsConvert_32f64f(f, nullptr, 0), StatusNullPointer);
    EXPECT_EQ(zylsConvert_32f64f(f, g, 0), StatusBadSize);
    EXPECT_EQ(zylsConvert_32f64f(f, g, -1), StatusBadSize);
    EXPECT_EQ(zylsConvert_64f32f(nullptr, f, 1), StatusNullPointer);
    EXPECT_EQ(zylsConvert_64f32f(g, nullptr, 1), StatusNullPointer);
    EXPECT_EQ(zylsConvert_64f32f(g, f, 0), StatusBadSize);
    EXPECT_EQ(zylsConvert_64f32f(g, f, INT32_MIN), StatusBadSize);
    // The calls above all fail, so the original values show that neither array was written.
    EXPECT_EQ(f[0], 1.0f);
    EXPECT_EQ(g[0], 2.0);
}
