/*
 * Compares the square root calls with a long double reference, over the shared layouts and forms
 * and then over each 8-bit and 16-bit element value. Results and status are checked together: a
 * negative element that is computed gives a fixed result and turns the return into
 * StatusWarnSqrtNegArg, while the rest of the region is still processed. The rule object carries
 * both expectations, and single tests replace its fill and status parts to show that negative
 * alpha values raise no warning.
 */
#include "zylimage.h"

#include "image/arith_unary.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

using namespace zyltest;

namespace {

// Nearest integer to sqrt(max(x, 0)) * 2^-sf, ties to even, saturated. In
// long double the root is exact for perfect squares (the only ties) and
// lies far enough from every half-integer otherwise.
template <class T>
T refSqrt(T x, int sf)
{
    if constexpr (std::is_floating_point_v<T>) {
        // -0 and NaN both fail this comparison and go on to std::sqrt, which hands them back as -0
        // and NaN. Negative numbers give one fixed NaN, built from its bits because the tests
        // compare the exact pattern.
        if (x < T(0)) {
            const uint32_t bits = 0xFFC00000u;
            T nan;
            std::memcpy(&nan, &bits, sizeof nan);
            return nan;
        }
        return std::sqrt(x);
    } else {
        const T top = std::numeric_limits<T>::max();
        if (x <= 0)
            return T(0);
        // Both cut-offs must come before -sf is formed, as negating INT_MIN overflows. They change
        // no result: a positive root is at least 1, so 2^41 times it exceeds each integer type
        // tested, and a root below 256 divided by 2^41 rounds to 0.
        if (sf < -40)
            return top;
        if (sf > 40)
            return T(0);
        const long double v = std::ldexp(std::sqrt((long double)x), -sf);
        const long double f = std::floor(v), r = v - f;
        // With 144 and scale factor 3 the value is 12 / 8 = 1.5, so f is 1, the remainder is a
        // tie, and the odd f moves up to 2. With 64 and 4 it is 0.5, and the even f stays 0.
        const long double q = r > 0.5L ? f + 1 : r < 0.5L ? f : (std::fmod(f, 2.0L) == 0 ? f : f + 1);
        // The limit is tested before the cast, because converting a value outside the range of T
        // is undefined.
        return q > top ? top : T(q);
    }
}

// The warning comes from a negative element (an ordered comparison: -0 and
// NaN are no negatives) of the types that can hold one.
template <class T>
StatusCode sqrtRowStatus(const std::vector<T>& row, int)
{
    // One negative element decides the status; how many there are or where they stand makes no
    // difference.
    for (const T x : row)
        if (x < T(0))
            return StatusWarnSqrtNegArg;
    return StatusOk;
}

template <class T>
UnaryRule<T> sqrtRule(std::vector<int> scaleFactors)
{
    UnaryRule<T> r;
    r.ref = refSqrt<T>;
    r.scaleFactors = std::move(scaleFactors);
    // Unsigned types keep the default status, since x < 0 cannot hold for them. std::is_signed_v
    // is true for float as well, so float gets the warning rule too.
    if constexpr (std::is_signed_v<T>)
        r.rowStatus = sqrtRowStatus<T>;
    if constexpr (std::is_floating_point_v<T>)
        r.fill = [](GuardedImage<T>& g) {
            g.fillRandom();
            mixFloatSpecials(g);
        };
    return r;
}

// Collects the C1, C3 and AC4 forms of one integer type in a vector, so that a range-for can walk
// them and keep the temporary alive for the loop.
#define SQRT_INT_FORMS(T, t)                                                                                          \
    std::vector<UnaryForms<T>>                                                                                        \
    {                                                                                                                 \
        ZYLTEST_UNARY_C1(ZYLTEST_UNARY_SFS, T, Sqrt, t), ZYLTEST_UNARY_C3(ZYLTEST_UNARY_SFS, T, Sqrt, t),             \
            ZYLTEST_UNARY_AC4(ZYLTEST_UNARY_SFS, T, Sqrt, t)                                                          \
    }

// C4 is written out by hand because it is given in place alone: its first call is null. It
// computes all four channels, unlike AC4, which leaves the fourth.
std::vector<UnaryForms<float>> sqrtFloatForms()
{
    return {ZYLTEST_UNARY_C1(ZYLTEST_UNARY_PLAIN, float, Sqrt, 32f), ZYLTEST_UNARY_C3(ZYLTEST_UNARY_PLAIN, float, Sqrt, 32f),
            UnaryForms<float>{"Sqrt_32f_C4", 4, 4, nullptr,
                              [](float* d, int32_t sd, RoiSize r, int) { return zyliSqrt_32f_C4IR(d, sd, r); }},
            ZYLTEST_UNARY_AC4(ZYLTEST_UNARY_PLAIN, float, Sqrt, 32f)};
}

} // namespace

TEST(ImageSqrt, EveryTypeLayoutAndForm)
{
    // The root of 255 is about 15.97: scale factor 4 gives 0.998 and so 1, while 5 gives 0.499 and
    // so 0. At -8 an element of 1 becomes 256 and saturates.
    const auto r8u = sqrtRule<uint8_t>({0, 1, 2, 3, 4, 5, 100, INT_MAX, -1, -7, -8, INT_MIN});
    for (const auto& f : SQRT_INT_FORMS(uint8_t, 8u))
        checkUnaryForms(f, r8u);
    // The largest root is just under 256, so the results reach down to 1 at 8 and vanish at 9.
    const auto r16u = sqrtRule<uint16_t>({0, 1, 4, 8, 9, INT_MAX, -1, -8, -15, -16, INT_MIN});
    for (const auto& f : SQRT_INT_FORMS(uint16_t, 16u))
        checkUnaryForms(f, r16u);
    // The root of 32767 is about 181.02, which gives 0.71 at 8 and 0.35 at 9, hence 1 and 0. At
    // -15 an element of 1 becomes 32768, one above the limit.
    const auto r16s = sqrtRule<int16_t>({0, 1, 3, 8, 9, INT_MAX, -1, -14, -15, INT_MIN});
    for (const auto& f : SQRT_INT_FORMS(int16_t, 16s))
        checkUnaryForms(f, r16s);
    for (const auto& f : sqrtFloatForms())
        checkUnaryForms(f, sqrtRule<float>({0}));
}

// Without negative colour elements the call returns StatusOk, whatever the
// alpha elements hold: they never reach the root.
TEST(ImageSqrt, NoWarningWithoutNegativeColour)
{
    const auto colourOnly = [](auto& g) {
        g.fillRandom();
        for (int y = 0; y < g.height(); ++y)
            for (int x = 0; x < g.width(); ++x)
                for (int c = 0; c < g.elems(); ++c) {
                    auto& v = g.at(x, y, c);
                    using T = std::remove_reference_t<decltype(v)>;
                    // Alpha is forced negative, 0 to -1 and 5 to -6, so a call that looked at it
                    // would return the warning.
                    if (c == 3)
                        v = v >= 0 ? T(-v - 1) : v;
                    else if (v < 0)
                        v = std::is_floating_point_v<T> ? T(-v) : T(-(v + 1));
                }
    };
    auto r16s = sqrtRule<int16_t>({0, 2, -3});
    // Must follow sqrtRule, which sets a status function for int16_t and, for float, a fill with
    // special values; both have to be replaced here.
    r16s.fill = colourOnly;
    r16s.rowStatus = nullptr; // every call StatusOk
    for (const auto& f : SQRT_INT_FORMS(int16_t, 16s))
        checkUnaryForms(f, r16s);
    auto r32f = sqrtRule<float>({0});
    r32f.fill = colourOnly;
    r32f.rowStatus = nullptr;
    for (const auto& f : sqrtFloatForms())
        if (f.computed != 4) // C4 roots its fourth channel too
            checkUnaryForms(f, r32f);
}

TEST(ImageSqrt, ArgumentChecks)
{
    // As with the squares, the size is judged before the step.
    for (const auto& f : SQRT_INT_FORMS(uint8_t, 8u))
        checkUnaryArguments(f, UnaryCheckOrder::SizeThenStep);
    for (const auto& f : SQRT_INT_FORMS(uint16_t, 16u))
        checkUnaryArguments(f, UnaryCheckOrder::SizeThenStep);
    for (const auto& f : SQRT_INT_FORMS(int16_t, 16s))
        checkUnaryArguments(f, UnaryCheckOrder::SizeThenStep);
    for (const auto& f : sqrtFloatForms())
        checkUnaryArguments(f, UnaryCheckOrder::SizeThenStep);
}

// Every element value of the integer types, at the scale factors where the
// rounding and the limits show.
TEST(ImageSqrt, EveryIntegerValue)
{
    // The 65536 values form a 256 x 256 image with a step of 512 bytes.
    std::vector<uint16_t> u(65536), du(65536);
    std::vector<int16_t> s(65536), ds(65536);
    for (int i = 0; i < 65536; ++i) {
        u[size_t(i)] = uint16_t(i);
        s[size_t(i)] = int16_t(i - 32768);
    }
    for (const int sf : {0, 1, 2, 4, 7, 8, 9, -1, -7, -8, -14, -15, -16}) {
        ASSERT_EQ(zyliSqrt_16u_C1RSfs(u.data(), 256 * 2, du.data(), 256 * 2, {256, 256}, sf), StatusOk);
        // The signed image holds -32768 to 32767, so the warning is due at each scale factor, even
        // where the results are all 0 or saturated.
        ASSERT_EQ(zyliSqrt_16s_C1RSfs(s.data(), 256 * 2, ds.data(), 256 * 2, {256, 256}, sf), StatusWarnSqrtNegArg);
        std::vector<uint8_t> b(256), db(256);
        for (int i = 0; i < 256; ++i)
            b[size_t(i)] = uint8_t(i);
        ASSERT_EQ(zyliSqrt_8u_C1RSfs(b.data(), 16, db.data(), 16, {16, 16}, sf), StatusOk);
        int bad = 0;
        // Reporting ends once five mismatches are counted for a scale factor. The 8-bit arrays
        // hold 256 elements, hence the test of i before they are indexed.
        for (int i = 0; i < 65536 && bad < 5; ++i) {
            if (du[size_t(i)] != refSqrt<uint16_t>(u[size_t(i)], sf) && ++bad)
                ADD_FAILURE() << "16u " << i << " sf " << sf << " got " << du[size_t(i)];
            if (ds[size_t(i)] != refSqrt<int16_t>(s[size_t(i)], sf) && ++bad)
                ADD_FAILURE() << "16s " << s[size_t(i)] << " sf " << sf << " got " << ds[size_t(i)];
            if (i < 256 && db[size_t(i)] != refSqrt<uint8_t>(b[size_t(i)], sf) && ++bad)
                ADD_FAILURE() << "8u " << i << " sf " << sf << " got " << int(db[size_t(i)]);
        }
    }
}

TEST(ImageSqrt, TiesLimitsAndSpecialValues)
{
    struct Case {
        int x, sf, want;
    };
    // Ties go to even: 3 / 2 gives 2, 5 / 2 gives 2 and 1 / 2 gives 0. 65 at scale factor 4 is
    // 8.06 / 16, just over a half, and so gives 1 where 64 gives 0.
    for (const Case c : {Case{64, 4, 0}, {65, 4, 1}, {144, 3, 2}, {1, 1, 0}, {9, 1, 2}, {25, 1, 2}, {255, 5, 0},
                         {1, -8, 255}, {0, -8, 0}, {255, 0, 16}}) {
        const uint8_t x = uint8_t(c.x);
        uint8_t d = 77;
        ASSERT_EQ(zyliSqrt_8u_C1RSfs(&x, 1, &d, 1, {1, 1}, c.sf), StatusOk);
        EXPECT_EQ(d, c.want) << c.x << " sf " << c.sf;
    }
    // At -15 the roots are multiplied by 32768, so even 1 passes the limit and saturates; 0 stays
    // 0, and -5 gives 0 along with the warning.
    int16_t v[4] = {32767, 1, 0, -5};
    ASSERT_EQ(zyliSqrt_16s_C1IRSfs(v, 8, {4, 1}, -15), StatusWarnSqrtNegArg);
    EXPECT_EQ(v[0], 32767);
    EXPECT_EQ(v[1], 32767);
    EXPECT_EQ(v[2], 0);
    EXPECT_EQ(v[3], 0);
    int16_t w = 32767;
    ASSERT_EQ(zyliSqrt_16s_C1IRSfs(&w, 2, {1, 1}, 9), StatusOk);
    EXPECT_EQ(w, 0);
    uint16_t one = 1;
    ASSERT_EQ(zyliSqrt_16u_C1IRSfs(&one, 2, {1, 1}, -16), StatusOk);
    EXPECT_EQ(one, 65535);

    const float inf = std::numeric_limits<float>::infinity();
    // StatusOk shows that neither -0 nor NaN counts as negative. The sign of -0 is tested apart,
    // because it compares equal to 0.
    float f[5] = {-0.0f, std::numeric_limits<float>::quiet_NaN(), inf, 2.25f, 0.0f};
    ASSERT_EQ(zyliSqrt_32f_C1IR(f, 20, {5, 1}), StatusOk);
    EXPECT_TRUE(std::signbit(f[0]));
    EXPECT_EQ(f[0], 0.0f);
    EXPECT_TRUE(std::isnan(f[1]));
    EXPECT_EQ(f[2], inf);
    EXPECT_EQ(f[3], 1.5f);
    float neg[2] = {-1.0f, -inf}, out[2];
    ASSERT_EQ(zyliSqrt_32f_C1R(neg, 8, out, 8, {2, 1}), StatusWarnSqrtNegArg);
    for (const float o : out) {
        // A NaN is unequal to itself, so the outputs are compared as bits.
        uint32_t bits;
        std::memcpy(&bits, &o, 4);
        EXPECT_EQ(bits, 0xFFC00000u);
    }
}

// A warning of an early row is kept, and the rows after it are still done.
TEST(ImageSqrt, WarningOfOneRowAndEveryRowDone)
{
    // The negative element stands in the first row here and in the last row of the int16_t image
    // below, so the status must survive later clean rows and also be picked up at the very end.
    float img[3][2] = {{-4.0f, 4.0f}, {9.0f, 16.0f}, {25.0f, 36.0f}};
    ASSERT_EQ(zyliSqrt_32f_C1IR(&img[0][0], 8, {2, 3}), StatusWarnSqrtNegArg);
    EXPECT_EQ(img[2][1], 6.0f);
    int16_t a[3][2] = {{4, 9}, {16, 25}, {36, -1}};
    ASSERT_EQ(zyliSqrt_16s_C1IRSfs(&a[0][0], 4, {2, 3}, 0), StatusWarnSqrtNegArg);
    EXPECT_EQ(a[0][0], 2);
    EXPECT_EQ(a[2][0], 6);
    EXPECT_EQ(a[2][1], 0);
}
