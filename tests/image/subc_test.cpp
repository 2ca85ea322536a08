/*
 * Checks subtraction of a constant from image pixels; integer differences are scaled by 2 to the
 * minus sf, rounded with ties to even and saturated. A rule object pairs refSubC with the scale
 * factors for one element type, and a forms function lists the calls for that type; the sweeps
 * hand both to shared checkers. The later tests leave the rules aside and state their expected
 * numbers outright.
 */
#include "zylimage.h"

#include "image/arith_const.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>

using namespace zyltest;

namespace {

// Pixel minus constant; an unsigned difference below 0 saturates to 0 at
// every scale factor.
template <class T>
T refSubC(T x, T c, int sf)
{
    // Floats ignore sf. Integers widen first, so -32768 - 32767 = -65535 reaches refScale
    // unclipped.
    if constexpr (std::is_floating_point_v<T>)
        return T(x - c);
    else
        return refScale<T>(i128(x) - i128(c), sf);
}

template <class T>
ConstRule<T> subRule(std::vector<int> sfs)
{
    return ConstRule<T>{refSubC<T>, std::move(sfs), T(0)};
}

// The factors straddle the points where results collapse: 255/256 rounds to 1 at 8 and 255/512 to
// 0 at 9, while from -8 down a difference of 1 saturates.
const auto kRule8u = subRule<uint8_t>({0, 1, 2, 7, 8, 9, 10, INT_MAX, -1, -7, -8, -9, INT_MIN});
const auto kRule16u = subRule<uint16_t>({0, 1, 2, 15, 16, 17, 18, INT_MAX, -1, -15, -16, -17, INT_MIN});
// For 16s a difference of 1 saturates from -15 down, as 32768 is one above the maximum, while -1
// at -15 gives exactly -32768.
const auto kRule16s = subRule<int16_t>({0, 1, 2, 15, 16, 17, INT_MAX, -1, -14, -15, -16, INT_MIN});
const auto kRule32f = subRule<float>({0});

// The list is built on each call and returned by value; a range-for keeps that temporary alive
// until its loop ends.
auto forms8u() { return ZYLTEST_CONST_LAYOUTS(ZYLTEST_CONST_SFS, uint8_t, SubC, 8u); }
auto forms16u() { return ZYLTEST_CONST_LAYOUTS(ZYLTEST_CONST_SFS, uint16_t, SubC, 16u); }
auto forms16s() { return ZYLTEST_CONST_LAYOUTS(ZYLTEST_CONST_SFS, int16_t, SubC, 16s); }
auto forms32f() { return ZYLTEST_CONST_LAYOUTS(ZYLTEST_CONST_FLT, float, SubC, 32f); }

} // namespace

TEST(ImageSubC, EveryTypeLayoutAndForm)
{
    for (const auto& f : forms8u()) {
        checkConstForms(f, kRule8u);
        checkConstContiguous(f, kRule8u);
    }
    for (const auto& f : forms16u()) {
        checkConstForms(f, kRule16u);
        checkConstContiguous(f, kRule16u);
    }
    for (const auto& f : forms16s()) {
        checkConstForms(f, kRule16s);
        checkConstContiguous(f, kRule16s);
    }
    for (const auto& f : forms32f()) {
        checkConstForms(f, kRule32f);
        checkConstContiguous(f, kRule32f);
    }
}

TEST(ImageSubC, ArgumentChecks)
{
    for (const auto& f : forms8u())
        checkConstArguments(f);
    for (const auto& f : forms16u())
        checkConstArguments(f);
    for (const auto& f : forms16s())
        checkConstArguments(f);
    for (const auto& f : forms32f())
        checkConstArguments(f);
}

TEST(ImageSubC, EveryElementValue)
{
    std::vector<uint8_t> every8(256);
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would not end.
    for (int c = 0; c < 256; ++c)
        every8[size_t(c)] = uint8_t(c);
    checkConstEveryValue(forms8u()[0], kRule8u, every8);
    // The 16-bit types use picked values: small ones, the ends of the range and, for 16u, both
    // sides of 32768.
    checkConstEveryValue(forms16u()[0], kRule16u, {0, 1, 2, 3, 255, 32767, 32768, 65535});
    checkConstEveryValue(forms16s()[0], kRule16s, {0, 1, 2, -1, -2, 32767, -32768, 12345});
}

TEST(ImageSubC, TellingValues)
{
    struct Case8 {
        uint8_t x, c;
        int sf;
        uint8_t want;
    };
    // Ties go to even: 5/2 = 2.5 gives 2 but 7/2 = 3.5 gives 4. A negative difference such as 4 -
    // 5 stays 0 even at INT_MIN.
    for (const Case8 k : {Case8{10, 20, 0, 0}, {200, 20, 0, 180}, {7, 255, 0, 0}, {1, 0, 1, 0}, {2, 0, 1, 1},
                          {3, 0, 1, 2}, {5, 0, 1, 2}, {7, 0, 1, 4}, {255, 0, 1, 128}, {10, 20, 1, 0}, {2, 0, 2, 0},
                          {6, 0, 2, 2}, {10, 0, 2, 2}, {14, 0, 2, 4}, {127, 0, 8, 0}, {128, 0, 8, 0}, {129, 0, 8, 1},
                          {255, 0, 8, 1}, {255, 0, 9, 0}, {127, 0, -1, 254}, {128, 0, -1, 255}, {1, 0, -7, 128},
                          {2, 0, -7, 255}, {4, 9, -7, 0}, {5, 5, -8, 0}, {6, 5, -8, 255}, {4, 5, INT_MIN, 0}})
        checkConstCase(forms8u(), k.x, k.c, k.sf, k.want);
    struct Case16 {
        int16_t x, c;
        int sf;
        int16_t want;
    };
    // The constant 32768 - 65536 is -32768, so -32767 minus it is 1, and 1/2 is a tie that goes to
    // 0. The difference 65535 saturates at factor 1, but at factor 2 it is 16383.75 and rounds to
    // 16384.
    for (const Case16 k : {Case16{-32768, 1, 0, -32768}, {32767, -1, 0, 32767}, {32767, -32768, 0, 32767},
                           {-32768, 32767, 0, -32768}, {100, 300, 0, -200}, {32767, -32768, 1, 32767},
                           {-32767, 32768 - 65536, 1, 0}, {-32768, 32767, 1, -32768}, {-32768, 1, 1, -16384},
                           {32767, -32768, 2, 16384}, {-3, 0, 1, -2}, {-1, 0, 1, 0}, {0, 32767, 16, 0},
                           {0, -32768, 16, 0}, {1, -32768, 16, 1}, {-32768, 32767, 16, -1}, {32767, -32768, 17, 0},
                           {16383, 0, -1, 32766}, {16384, 0, -1, 32767}, {-16385, 0, -1, -32768},
                           {1, 0, -15, 32767}, {-1, 0, -15, -32768}, {-32768, 1, -3, -32768}, {9, 9, -16, 0},
                           {10, 9, -16, 32767}, {8, 9, INT_MIN, -32768}})
        checkConstCase(forms16s(), k.x, k.c, k.sf, k.want);
    struct CaseU {
        uint16_t x, c;
        int sf;
        uint16_t want;
    };
    // 65535/2 = 32767.5 goes to 32768, which is even and in range. 8 - 7 at -16 is 65536, clipped
    // to 65535, while 7 - 7 stays 0 at -100.
    for (const CaseU k : {CaseU{100, 300, 0, 0}, {65535, 1, 0, 65534}, {65535, 0, 16, 1}, {32768, 0, 16, 0},
                          {32769, 0, 16, 1}, {65535, 0, 17, 0}, {1, 0, 1, 0}, {2, 0, 1, 1}, {3, 0, 1, 2},
                          {65535, 0, 1, 32768}, {32767, 0, -1, 65534}, {32768, 0, -1, 65535}, {1, 0, -15, 32768},
                          {2, 0, -15, 65535}, {8, 7, -16, 65535}, {7, 7, -100, 0}, {6, 7, -16, 0}})
        checkConstCase(forms16u(), k.x, k.c, k.sf, k.want);
}

TEST(ImageSubC, FloatValues)
{
    struct CaseF {
        float x, c, want;
    };
    // 1e-40 is subnormal and would come back as 0 if the calculation flushed such values; the last
    // case overflows to infinity.
    for (const CaseF k : {CaseF{1.5f, 0.25f, 1.25f}, {1e-40f, 0.0f, 1e-40f}, {-0.0f, 0.0f, -0.0f},
                          {0.0f, 0.0f, 0.0f}, {3.4028235e38f, -3.4028235e38f, INFINITY}})
        checkConstCase(forms32f(), k.x, k.c, 0, k.want);
    const float inf = INFINITY;
    float x = INFINITY, d = 0;
    // Infinity minus infinity is NaN, which no equality test can match, so this case is checked
    // with isnan.
    ASSERT_EQ(zyliSubC_32f_C1R(&x, 4, inf, &d, 4, {1, 1}), StatusOk);
    EXPECT_TRUE(std::isnan(d));
}

// AC4 in place subtracts +0 from alpha: every value, -0 included, comes
// back as it was; the other AC4 form leaves the destination alpha alone.
TEST(ImageSubC, FloatAlpha)
{
    const float c[3] = {1.0f, 2.0f, 3.0f};
    // Three pixels of four floats make the 48-byte row; the colours start at 0, so they end as the
    // negated constants.
    float img[12] = {0, 0, 0, -0.0f, 0, 0, 0, 0.5f, 0, 0, 0, 3.0e38f};
    ASSERT_EQ(zyliSubC_32f_AC4IR(c, img, 48, {3, 1}), StatusOk);
    EXPECT_TRUE(sameBits(img[3], -0.0f));
    EXPECT_EQ(img[7], 0.5f);
    EXPECT_EQ(img[11], 3.0e38f);
    EXPECT_EQ(img[4], -1.0f);
    EXPECT_EQ(img[6], -3.0f);
    // Arithmetic on alpha would set the quiet bit and give 0x7FC00001, so identical bits
    // afterwards show it was left alone.
    uint32_t bits = 0x7F800001u; // a signalling NaN
    float dst[4] = {9, 9, 9, 0};
    std::memcpy(&dst[3], &bits, 4);
    const float src[4] = {1, 1, 1, 1};
    ASSERT_EQ(zyliSubC_32f_AC4R(src, 16, c, dst, 16, {1, 1}), StatusOk);
    uint32_t got;
    std::memcpy(&got, &dst[3], 4);
    EXPECT_EQ(got, bits);
}
