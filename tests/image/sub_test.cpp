/*
 * Checks the image subtraction calls, which compute second operand minus first; integer results
 * are then scaled by 2 to the minus sf, rounded with ties to even and saturated. The sweeps run
 * lists of layouts through shared checkers with refSub as the expected value, while the other
 * tests call single functions with worked numbers. bitsOf and fromBits serve the float alpha test,
 * where float comparison is too weak.
 */
#include "zylimage.h"

#include "image/arith_binary.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>

using namespace zyltest;

namespace {

// Second minus first, exact, then scaled.
template <class T>
T refSub(T a, T b, int sf)
{
    // The float branch ignores sf. Integers are widened before subtracting, so 0 - 255 is still
    // -255 when refScale receives it.
    if constexpr (std::is_floating_point_v<T>)
        return T(b - a);
    else
        return refScale<T>(i128(b) - i128(a), sf);
}

// From 9 up an 8u result is 0, as 255/512 is under one half. From -8 down a difference of 1
// already saturates, since 1 * 256 exceeds 255.
const std::vector<int> kSf8u = {0, 1, 2, 5, 8, 9, 10, 100, INT_MAX, -1, -3, -7, -8, -100, INT_MIN};
// Serves 16u and 16s: the widest difference, 65535, still rounds to 1 at 16 (65535/65536) and
// falls to 0 at 17.
const std::vector<int> kSf16 = {0, 1, 2, 9, 15, 16, 17, 18, INT_MAX, -1, -8, -15, -16, INT_MIN};

uint32_t bitsOf(float f)
{
    // Bits are compared because -0 == +0 holds and a NaN equals nothing, itself included.
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return u;
}

float fromBits(uint32_t u)
{
    float f;
    std::memcpy(&f, &u, 4);
    return f;
}

} // namespace

TEST(ImageSub, EveryTypeLayoutAndForm)
{
    for (const auto& f : ZYLTEST_BINARY_LAYOUTS(ZYLTEST_BINARY_SFS, uint8_t, Sub, 8u))
        checkBinaryForms(f, kSf8u, refSub<uint8_t>);
    for (const auto& f : ZYLTEST_BINARY_LAYOUTS(ZYLTEST_BINARY_SFS, uint16_t, Sub, 16u))
        checkBinaryForms(f, kSf16, refSub<uint16_t>);
    for (const auto& f : ZYLTEST_BINARY_LAYOUTS(ZYLTEST_BINARY_SFS, int16_t, Sub, 16s))
        checkBinaryForms(f, kSf16, refSub<int16_t>);
    for (const auto& f : ZYLTEST_BINARY_LAYOUTS(ZYLTEST_BINARY_FLT, float, Sub, 32f))
        checkBinaryForms(f, {0}, refSub<float>);
}

TEST(ImageSub, ArgumentChecks)
{
    for (const auto& f : ZYLTEST_BINARY_LAYOUTS(ZYLTEST_BINARY_SFS, uint8_t, Sub, 8u))
        checkBinaryArguments(f, false);
    for (const auto& f : ZYLTEST_BINARY_LAYOUTS(ZYLTEST_BINARY_SFS, uint16_t, Sub, 16u))
        checkBinaryArguments(f, true);
    for (const auto& f : ZYLTEST_BINARY_LAYOUTS(ZYLTEST_BINARY_SFS, int16_t, Sub, 16s))
        checkBinaryArguments(f, false);
    for (const auto& f : ZYLTEST_BINARY_LAYOUTS(ZYLTEST_BINARY_FLT, float, Sub, 32f))
        checkBinaryArguments(f, false);
}

// The 16u one-channel forms look at a zero-filling scale factor before the
// pointers; the statuses stay those of the usual order, and nothing is
// zeroed when a check fails.
TEST(ImageSub, ZeroFillingScaleFactorStillChecks)
{
    // Factor 17 turns even 65535 into 0 (65535/131072 is below one half). The 9s in d reveal a
    // failing call that wrote something.
    uint16_t a[4] = {1, 2, 3, 4}, d[4] = {9, 9, 9, 9};
    EXPECT_EQ(zyliSub_16u_C1RSfs(nullptr, 8, a, 8, d, 8, {0, 1}, 17), StatusNullPointer);
    EXPECT_EQ(zyliSub_16u_C1RSfs(a, 8, a, 8, nullptr, 8, {4, 1}, 17), StatusNullPointer);
    EXPECT_EQ(zyliSub_16u_C1RSfs(a, 8, a, 8, d, 8, {4, 0}, 17), StatusBadSize);
    EXPECT_EQ(zyliSub_16u_C1IRSfs(nullptr, 8, d, 8, {4, 1}, 17), StatusNullPointer);
    EXPECT_EQ(zyliSub_16u_C1IRSfs(a, 8, nullptr, 8, {4, 1}, 17), StatusNullPointer);
    EXPECT_EQ(zyliSub_16u_C1IRSfs(a, 8, d, 8, {-1, 1}, 17), StatusBadSize);
    for (uint16_t v : d)
        EXPECT_EQ(v, 9);
    EXPECT_EQ(zyliSub_16u_C1IRSfs(a, 8, d, 8, {4, 1}, 17), StatusOk);
    for (uint16_t v : d)
        EXPECT_EQ(v, 0);
}

// Differences where the rounding, the operand order and the bands show:
// (first, second, sf, second - first scaled).
TEST(ImageSub, RoundingAndBands)
{
    struct Case8 {
        uint8_t a, b;
        int sf;
        uint8_t want;
    };
    // 3/2 = 1.5 and 5/2 = 2.5 both give 2, the even neighbour; 128/256 is a tie that goes to 0,
    // and 129/256 rounds up to 1.
    for (const Case8 c : {Case8{20, 10, 0, 0}, {10, 20, 0, 10}, {0, 1, 1, 0}, {0, 3, 1, 2}, {0, 5, 1, 2},
                          {0, 255, 8, 1}, {0, 128, 8, 0}, {0, 129, 8, 1}, {0, 255, 9, 0}, {0, 1, -7, 128},
                          {0, 2, -7, 255}, {1, 2, -8, 255}, {2, 2, -8, 0}, {3, 2, -100, 0}}) {
        // 77 is no expected value in the table, so a call that writes nothing fails.
        uint8_t d = 77;
        ASSERT_EQ(zyliSub_8u_C1RSfs(&c.a, 1, &c.b, 1, &d, 1, {1, 1}, c.sf), StatusOk);
        EXPECT_EQ(d, c.want) << int(c.b) << " - " << int(c.a) << " sf " << c.sf;
    }
    struct Case16 {
        int16_t a, b;
        int sf;
        int16_t want;
    };
    // At factor 1, 32767 - -32768 = 65535 halves to 32767.5, rounds to 32768 and saturates to
    // 32767; the opposite difference gives -32768, which fits.
    for (const Case16 c : {Case16{1, 0, 1, 0}, {3, 0, 1, -2}, {0, 3, 1, 2}, {-32768, 32767, 1, 32767},
                           {32767, -32768, 1, -32768}, {-32768, 32767, 16, 1}, {-32768, 0, 16, 0},
                           {-32768, 1, 16, 1}, {-1, 0, -15, 32767}, {1, 0, -15, -32768}, {5, 5, -16, 0},
                           {5, 4, -16, -32768}, {-32768, 32767, 17, 0}}) {
        int16_t d = 77;
        ASSERT_EQ(zyliSub_16s_C1RSfs(&c.a, 2, &c.b, 2, &d, 2, {1, 1}, c.sf), StatusOk);
        EXPECT_EQ(d, c.want) << c.b << " - " << c.a << " sf " << c.sf;
    }
    struct CaseU {
        uint16_t a, b;
        int sf;
        uint16_t want;
    };
    // 1 * 32768 fits here, though the signed table clips it to 32767; 2 * 32768 = 65536 is clipped
    // to 65535.
    for (const CaseU c : {CaseU{7, 7, -16, 0}, {7, 8, -16, 65535}, {8, 7, -16, 0}, {0, 65535, 16, 1},
                          {0, 32768, 16, 0}, {0, 32769, 16, 1}, {0, 1, -15, 32768}, {0, 2, -15, 65535}}) {
        uint16_t d = 77;
        ASSERT_EQ(zyliSub_16u_C1RSfs(&c.a, 2, &c.b, 2, &d, 2, {1, 1}, c.sf), StatusOk);
        EXPECT_EQ(d, c.want) << c.b << " - " << c.a << " sf " << c.sf;
    }
}

// The in-place float AC4 form subtracts +0 from alpha: -0 stays -0 and a
// signalling NaN comes back quiet; the two-source form never writes alpha.
TEST(ImageSub, FloatAlpha)
{
    // A set exponent with the top mantissa bit clear makes the NaN signalling; arithmetic sets
    // that bit, giving 0x7FC00001.
    const float snan = fromBits(0x7F800001u);
    const float src[8] = {1.0f, 2.0f, 3.0f, 5.0f, 1.0f, 1.0f, 1.0f, -9.0f};
    float dst[8] = {0.5f, 0.25f, 0.125f, -0.0f, 4.0f, 4.0f, 4.0f, snan};
    ASSERT_EQ(zyliSub_32f_AC4IR(src, 32, dst, 32, {2, 1}), StatusOk);
    EXPECT_EQ(dst[0], -0.5f);
    EXPECT_EQ(dst[2], -2.875f);
    EXPECT_EQ(bitsOf(dst[3]), 0x80000000u);
    EXPECT_EQ(dst[6], 3.0f);
    EXPECT_EQ(bitsOf(dst[7]), 0x7FC00001u);

    // The signalling NaN would come back quiet if alpha went through any arithmetic, so its
    // unchanged bits show that alpha was not written.
    float out[8] = {9.0f, 9.0f, 9.0f, -0.0f, 9.0f, 9.0f, 9.0f, snan};
    ASSERT_EQ(zyliSub_32f_AC4R(src, 32, src, 32, out, 32, {2, 1}), StatusOk);
    EXPECT_EQ(out[0], 0.0f);
    EXPECT_EQ(bitsOf(out[3]), 0x80000000u);
    EXPECT_EQ(bitsOf(out[7]), 0x7F800001u);

    const float inf = INFINITY;
    float s = 0;
    ASSERT_EQ(zyliSub_32f_C1R(&inf, 4, &inf, 4, &s, 4, {1, 1}), StatusOk);
    EXPECT_TRUE(std::isnan(s));
}
