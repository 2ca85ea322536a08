/*
 * Checks image addition against a reference that forms the exact sum and then scales it. Shared
 * helpers run that reference over every layout of the four element types, while the later tests
 * pin down single values worked out by hand: rounding, saturation, alpha handling and odd steps.
 * An exhaustive pass over all 8-bit pairs closes the gaps between the two. Steps are in bytes
 * throughout, and a scale factor sf divides the sum by 2^sf, so negative ones multiply.
 */
#include "zylimage.h"

#include "image/arith_binary.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using namespace zyltest;

namespace {

// Integers are summed in 128 bits, so nothing wraps before refScale rounds and saturates. Floats
// ignore sf.
template <class T>
T refAdd(T a, T b, int sf)
{
    if constexpr (std::is_floating_point_v<T>)
        return T(b + a);
    else
        return refScale<T>(i128(a) + i128(b), sf);
}

// The factors sit around the points where behaviour changes. The largest 8-bit sum is 510, so at 9
// a result can still round to 1, from 10 on everything is 0, and at -8 any sum but 0 saturates.
// The extreme int values catch a shift count that is used or negated unchecked.
const std::vector<int> kSf8u = {0, 1, 2, 5, 8, 9, 10, 100, INT_MAX, -1, -3, -7, -8, -100, INT_MIN};
const std::vector<int> kSf16u = {0, 1, 2, 9, 16, 17, 18, INT_MAX, -1, -8, -15, -16, INT_MIN};
const std::vector<int> kSf16s = {0, 1, 2, 9, 15, 16, 17, INT_MAX, -1, -8, -15, -16, INT_MIN};

} // namespace

TEST(ImageAdd, EveryTypeLayoutAndForm)
{
    for (const auto& f : ZYLTEST_BINARY_LAYOUTS(ZYLTEST_BINARY_SFS, uint8_t, Add, 8u))
        checkBinaryForms(f, kSf8u, refAdd<uint8_t>);
    for (const auto& f : ZYLTEST_BINARY_LAYOUTS(ZYLTEST_BINARY_SFS, uint16_t, Add, 16u))
        checkBinaryForms(f, kSf16u, refAdd<uint16_t>);
    for (const auto& f : ZYLTEST_BINARY_LAYOUTS(ZYLTEST_BINARY_SFS, int16_t, Add, 16s))
        checkBinaryForms(f, kSf16s, refAdd<int16_t>);
    for (const auto& f : ZYLTEST_BINARY_LAYOUTS(ZYLTEST_BINARY_FLT, float, Add, 32f))
        checkBinaryForms(f, {0}, refAdd<float>);
}

TEST(ImageAdd, ArgumentChecks)
{
    for (const auto& f : ZYLTEST_BINARY_LAYOUTS(ZYLTEST_BINARY_SFS, uint8_t, Add, 8u))
        checkBinaryArguments(f, false);
    for (const auto& f : ZYLTEST_BINARY_LAYOUTS(ZYLTEST_BINARY_SFS, uint16_t, Add, 16u))
        checkBinaryArguments(f, true);
    for (const auto& f : ZYLTEST_BINARY_LAYOUTS(ZYLTEST_BINARY_SFS, int16_t, Add, 16s))
        checkBinaryArguments(f, false);
    for (const auto& f : ZYLTEST_BINARY_LAYOUTS(ZYLTEST_BINARY_FLT, float, Add, 32f))
        checkBinaryArguments(f, false);
}

// Values where the rounding and the bands show: (first, second, sf, sum).
TEST(ImageAdd, RoundingAndBands)
{
    struct Case8 {
        uint8_t a, b;
        int sf;
        uint8_t want;
    };
    // Halves go to the even neighbour: 1 + 2 at sf 1 is 1.5 and gives 2, and 2 + 3 is 2.5 and also
    // gives 2. At sf 9, 256 / 512 is a tie and gives 0, while 257 gives 1.
    for (const Case8 c : {Case8{1, 0, 1, 0}, {1, 2, 1, 2}, {2, 3, 1, 2}, {255, 255, 1, 255}, {200, 100, 0, 255},
                          {60, 3, -1, 126}, {100, 50, -1, 255}, {0, 0, -8, 0}, {0, 1, -8, 255}, {255, 1, 9, 0},
                          {255, 2, 9, 1}, {255, 255, 10, 0}}) {
        // 77 is none of the expected results, so a call that writes nothing fails.
        uint8_t d = 77;
        ASSERT_EQ(zyliAdd_8u_C1RSfs(&c.a, 1, &c.b, 1, &d, 1, {1, 1}, c.sf), StatusOk);
        EXPECT_EQ(d, c.want) << int(c.a) << " + " << int(c.b) << " sf " << c.sf;
    }
    struct Case16 {
        int16_t a, b;
        int sf;
        int16_t want;
    };
    // Negative ties also go to even: -3 / 2 gives -2 and -1 / 2 gives 0. At 16 the lowest sum,
    // -65536, still gives -1.
    for (const Case16 c : {Case16{-1, 0, 1, 0}, {-3, 0, 1, -2}, {30000, 10000, 0, 32767}, {-30000, -10000, 0, -32768},
                           {-1, 0, -15, -32768}, {1, 0, -15, 32767}, {-1, 0, -16, -32768}, {0, 0, -16, 0},
                           {-32768, -32768, 16, -1}, {32767, 1, 16, 0}, {32767, 2, 16, 1}}) {
        int16_t d = 77;
        ASSERT_EQ(zyliAdd_16s_C1RSfs(&c.a, 2, &c.b, 2, &d, 2, {1, 1}, c.sf), StatusOk);
        EXPECT_EQ(d, c.want) << c.a << " + " << c.b << " sf " << c.sf;
    }
    struct CaseU {
        uint16_t a, b;
        int sf;
        uint16_t want;
    };
    // The largest sum, 131070, is just under 2^17, so it rounds to 1 at sf 17 and to 0 at 18.
    for (const CaseU c : {CaseU{65535, 1, 17, 0}, {65535, 2, 17, 1}, {65535, 65535, 17, 1}, {65535, 65535, 18, 0},
                          {40000, 1, -1, 65535}, {1000, 1000, -1, 4000}}) {
        uint16_t d = 77;
        ASSERT_EQ(zyliAdd_16u_C1RSfs(&c.a, 2, &c.b, 2, &d, 2, {1, 1}, c.sf), StatusOk);
        EXPECT_EQ(d, c.want) << c.a << " + " << c.b << " sf " << c.sf;
    }
}

// The in-place float AC4 form adds +0 to alpha (a negative zero comes back
// positive); the other form never writes alpha.
TEST(ImageAdd, FloatAlpha)
{
    float src[4] = {1.0f, 2.0f, 3.0f, -7.0f};
    float dst[4] = {0.5f, 0.25f, 0.125f, -0.0f};
    ASSERT_EQ(zyliAdd_32f_AC4IR(src, 16, dst, 16, {1, 1}), StatusOk);
    EXPECT_EQ(dst[0], 1.5f);
    EXPECT_EQ(dst[2], 3.125f);
    EXPECT_FALSE(std::signbit(dst[3]));
    EXPECT_EQ(dst[3], 0.0f);

    // Negative zero marks the alpha: it equals 0.0f in a comparison, so only its sign bit shows
    // whether it was written.
    float out[4] = {9.0f, 9.0f, 9.0f, -0.0f};
    ASSERT_EQ(zyliAdd_32f_AC4R(src, 16, src, 16, out, 16, {1, 1}), StatusOk);
    EXPECT_EQ(out[0], 2.0f);
    EXPECT_TRUE(std::signbit(out[3]));

    const float big = 3e38f;
    float s = 0;
    ASSERT_EQ(zyliAdd_32f_C1R(&big, 4, &big, 4, &s, 4, {1, 1}), StatusOk);
    EXPECT_TRUE(std::isinf(s));
}

// Steps are used as given: a zero destination step makes every row land in
// one row (the last one wins), a negative step walks upwards.
TEST(ImageAdd, ZeroAndNegativeSteps)
{
    const uint8_t a[3][2] = {{1, 2}, {3, 4}, {5, 6}};
    const uint8_t b[3][2] = {{10, 20}, {30, 40}, {50, 60}};
    uint8_t d[2] = {0, 0};
    ASSERT_EQ(zyliAdd_8u_C1RSfs(&a[0][0], 2, &b[0][0], 2, d, 0, {2, 3}, 0), StatusOk);
    // The last row wins: 5 + 50 is 55.
    EXPECT_EQ(d[0], 55);
    EXPECT_EQ(d[1], 66);

    uint8_t up[3][2] = {};
    // Each pointer starts at the last row, as a negative step needs.
    ASSERT_EQ(zyliAdd_8u_C1RSfs(&a[2][0], -2, &b[2][0], -2, &up[2][0], -2, {2, 3}, 0), StatusOk);
    EXPECT_EQ(up[0][0], 11);
    EXPECT_EQ(up[2][1], 66);
}

// Every pair of 8-bit values, at the scale factors with paths of their own.
TEST(ImageAdd, Every8BitPair)
{
    std::vector<uint8_t> a(65536), b(65536), d(65536);
    // The low byte of i runs along a row and the high byte picks the row, so the 256 x 256 image
    // holds each pair once.
    for (int i = 0; i < 65536; ++i) {
        a[i] = uint8_t(i);
        b[i] = uint8_t(i >> 8);
    }
    for (const int sf : {0, 1, 2, 3, 9, -1, -7, -8}) {
        ASSERT_EQ(zyliAdd_8u_C1RSfs(a.data(), 256, b.data(), 256, d.data(), 256, {256, 256}, sf), StatusOk);
        for (int i = 0; i < 65536; ++i)
            ASSERT_EQ(d[i], refAdd<uint8_t>(a[i], b[i], sf)) << int(a[i]) << " + " << int(b[i]) << " sf " << sf;
    }
}
