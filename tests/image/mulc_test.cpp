/*
 * Checks zyliMulC, which multiplies an image by constants, against a reference that scales the
 * exact product. Each element type has a rule, holding the reference and its scale factors, and a
 * function that lists its forms; the sweeping tests pass both to shared checkers. Tables of worked
 * values then pin down rounding and saturation independently of that reference. The float tests
 * cover overflow, infinities times zero, and what happens to alpha in the two AC4 forms.
 */
#include "zylimage.h"

#include "image/arith_const.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>

using namespace zyltest;

namespace {

// Integer operands are widened first so the product is exact and rounding happens once, in
// refScale; the float form is a plain product that ignores sf.
template <class T>
T refMulC(T x, T c, int sf)
{
    if constexpr (std::is_floating_point_v<T>)
        return T(x * c);
    else
        return refScale<T>(i128(x) * i128(c), sf);
}

template <class T>
ConstRule<T> mulRule(std::vector<int> sfs)
{
    return ConstRule<T>{refMulC<T>, std::move(sfs), T(1)};
}

// The factors bracket the points where behaviour changes. With 255 x 255 = 65025, sf 16 still
// gives 1 and 17 gives 0; at -8 a nonzero product saturates.
const auto kRule8u = mulRule<uint8_t>({0, 1, 2, 8, 15, 16, 17, 18, INT_MAX, -1, -7, -8, -9, INT_MIN});
// The same limits for 16u are 32, where 65535 x 65535 still rounds to 1, and 33, where it gives 0;
// -16 saturates a nonzero product.
const auto kRule16u = mulRule<uint16_t>({0, 1, 2, 16, 17, 31, 32, 33, 34, INT_MAX, -1, -15, -16, -17, INT_MIN});
// The largest magnitude is 2^30, from -32768 squared: 1 at sf 30, and exactly one half at 31,
// which rounds to the even 0.
const auto kRule16s = mulRule<int16_t>({0, 1, 2, 16, 29, 30, 31, 32, INT_MAX, -1, -14, -15, -16, INT_MIN});
const auto kRule32f = mulRule<float>({0});

// These build a fresh list on each call. A range-for keeps the returned list alive for its whole
// loop, and indexing it within a call keeps it alive until that call returns.
auto forms8u() { return ZYLTEST_CONST_LAYOUTS(ZYLTEST_CONST_SFS, uint8_t, MulC, 8u); }
auto forms16u() { return ZYLTEST_CONST_LAYOUTS(ZYLTEST_CONST_SFS, uint16_t, MulC, 16u); }
auto forms16s() { return ZYLTEST_CONST_LAYOUTS(ZYLTEST_CONST_SFS, int16_t, MulC, 16s); }
auto forms32f() { return ZYLTEST_CONST_LAYOUTS(ZYLTEST_CONST_FLT, float, MulC, 32f); }

} // namespace

TEST(ImageMulC, EveryTypeLayoutAndForm)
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

TEST(ImageMulC, ArgumentChecks)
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

TEST(ImageMulC, EveryElementValue)
{
    // The counter is an int because a uint8_t would wrap at 255 and never end the loop.
    std::vector<uint8_t> every8(256);
    for (int c = 0; c < 256; ++c)
        every8[size_t(c)] = uint8_t(c);
    checkConstEveryValue(forms8u()[0], kRule8u, every8);
    // The 16-bit types get a short list of constants instead: the ends of the range, small values
    // and both sides of the sign bit.
    checkConstEveryValue(forms16u()[0], kRule16u, {0, 1, 2, 3, 255, 32767, 32768, 65535});
    checkConstEveryValue(forms16s()[0], kRule16s, {0, 1, 2, -1, -2, 32767, -32768, 12345});
}

TEST(ImageMulC, TellingValues)
{
    struct Case8 {
        uint8_t x, c;
        int sf;
        uint8_t want;
    };
    // Some rows sit close to a tie: 181 x 181 = 32761 over 65536 is just under one half and gives
    // 0, while 182 x 181 = 32942 is just over and gives 1. With sf 2, the products 2, 6, 10 and 14
    // are the ties 0.5, 1.5, 2.5 and 3.5, giving 0, 2, 2 and 4. A zero constant gives 0 even at
    // INT_MIN.
    for (const Case8 k : {Case8{16, 15, 0, 240}, {16, 16, 0, 255}, {255, 255, 0, 255}, {255, 255, 8, 254},
                          {255, 255, 16, 1}, {255, 255, 17, 0}, {1, 1, 1, 0}, {3, 1, 1, 2}, {5, 1, 1, 2},
                          {7, 1, 1, 4}, {1, 255, 1, 128}, {2, 255, 1, 255}, {2, 1, 2, 0}, {6, 1, 2, 2},
                          {10, 1, 2, 2}, {14, 1, 2, 4}, {128, 1, 8, 0}, {128, 3, 8, 2}, {128, 5, 8, 2},
                          {255, 200, 8, 199}, {181, 181, 16, 0}, {182, 181, 16, 1}, {127, 1, -1, 254},
                          {128, 1, -1, 255}, {1, 1, -7, 128}, {2, 1, -7, 255}, {0, 9, -7, 0}, {1, 1, -8, 255},
                          {0, 1, -8, 0}, {1, 0, INT_MIN, 0}, {3, 0, 0, 0}, {3, 1, 0, 3}})
        checkConstCase(forms8u(), k.x, k.c, k.sf, k.want);
    struct Case16 {
        int16_t x, c;
        int sf;
        int16_t want;
    };
    // 181 x 181 = 32761 is kept and 182 x 181 = 32942 clamps to 32767. At sf 30, -16384 x -32768
    // is exactly one half and goes to 0, and -32768 x 32767 is just short of -1 and rounds to it.
    for (const Case16 k : {Case16{-32768, -32768, 0, 32767}, {-32768, -32768, 29, 2}, {-32768, -32768, 30, 1},
                           {-32768, -32768, 31, 0}, {32767, 32767, 30, 1}, {-32768, 32767, 30, -1},
                           {-16384, -32768, 30, 0}, {16384, 32767, 30, 0}, {3, 1, 1, 2}, {5, 1, 1, 2},
                           {7, 1, 1, 4}, {-3, 1, 1, -2}, {-5, 1, 1, -2}, {-1, 1, 1, 0}, {6, 1, 2, 2}, {7, 1, 2, 2},
                           {10, 1, 2, 2}, {-6, 1, 2, -2}, {181, 181, 0, 32761}, {182, 181, 0, 32767},
                           {300, -200, 0, -32768}, {16383, 1, -1, 32766}, {16384, 1, -1, 32767},
                           {-16384, 1, -1, -32768}, {-16385, 1, -1, -32768}, {1, 1, -14, 16384}, {2, 1, -14, 32767},
                           {-1, 1, -14, -16384}, {-2, 1, -14, -32768}, {1, 1, -15, 32767}, {-1, 1, -15, -32768},
                           {0, 1, -15, 0}, {1, -1, INT_MIN, -32768}, {-32768, -32768, -15, 32767}, {9, 0, -100, 0}})
        checkConstCase(forms16s(), k.x, k.c, k.sf, k.want);
    struct CaseU {
        uint16_t x, c;
        int sf;
        uint16_t want;
    };
    // At sf 31, 32768 x 32768 is exactly one half and gives 0, while a constant one larger tips it
    // to 1. These products pass 2^31 or come near it, so a signed 32-bit intermediate would show.
    for (const CaseU k : {CaseU{65535, 65535, 0, 65535}, {65535, 65535, 15, 65535}, {65535, 65535, 16, 65534},
                          {65535, 65535, 17, 32767}, {65535, 65535, 31, 2}, {65535, 65535, 32, 1},
                          {65535, 65535, 33, 0}, {3, 1, 1, 2}, {5, 1, 1, 2}, {1, 1, 1, 0}, {32768, 32768, 31, 0},
                          {32768, 32769, 31, 1}, {65535, 32768, 32, 0}, {65535, 32769, 32, 1},
                          {49152, 32768, 30, 2}, {1, 1, -15, 32768}, {2, 1, -15, 65535}, {1, 1, -16, 65535},
                          {0, 7, -16, 0}, {7, 0, INT_MIN, 0}, {65535, 65535, -1, 65535}})
        checkConstCase(forms16u(), k.x, k.c, k.sf, k.want);
}

TEST(ImageMulC, FloatValues)
{
    struct CaseF {
        float x, c, want;
    };
    // Multiplying -5 by 0 gives -0, doubling the largest float overflows to infinity, and a
    // denormal times 1 must not be flushed.
    for (const CaseF k : {CaseF{1.5f, 2.0f, 3.0f}, {5.0f, 0.0f, 0.0f}, {-5.0f, 0.0f, -0.0f},
                          {3.4028235e38f, 2.0f, INFINITY}, {-0.0f, 1.0f, -0.0f}, {1e-40f, 1.0f, 1e-40f}})
        checkConstCase(forms32f(), k.x, k.c, 0, k.want);
    // Infinity times zero is NaN under IEEE rules, and a NaN stays one; only the last channel has
    // an ordinary product.
    const float zero[4] = {0, 0, 0, 0};
    const float src[4] = {INFINITY, NAN, -INFINITY, 1.0f};
    float d[4] = {};
    ASSERT_EQ(zyliMulC_32f_C4R(src, 16, zero, d, 16, {1, 1}), StatusOk);
    EXPECT_TRUE(std::isnan(d[0]) && std::isnan(d[1]) && std::isnan(d[2]));
    EXPECT_EQ(d[3], 0.0f);
}

// AC4 in place multiplies alpha by 1: every value (-0, infinities, quiet NaN
// payloads) comes back as it was, a signalling NaN quiet; the other AC4
// form leaves the destination alpha alone.
TEST(ImageMulC, FloatAlpha)
{
    // Three constants suffice for AC4, since alpha takes none from the caller.
    const float c[3] = {2.0f, 3.0f, 4.0f};
    const uint32_t qnanBits = 0xFFC0BEEFu, snanBits = 0x7F800001u;
    float qnan, snan;
    std::memcpy(&qnan, &qnanBits, 4);
    std::memcpy(&snan, &snanBits, 4);
    // Alphas sit at indices 3, 7, 11, 15 and 19; the step of 80 is five pixels of four 4-byte
    // floats.
    float img[20] = {1, 1, 1, -0.0f, 1, 1, 1, INFINITY, 1, 1, 1, qnan, 1, 1, 1, snan, 1, 1, 1, 1e-40f};
    ASSERT_EQ(zyliMulC_32f_AC4IR(c, img, 80, {5, 1}), StatusOk);
    EXPECT_TRUE(sameBits(img[3], -0.0f));
    EXPECT_EQ(img[7], INFINITY);
    EXPECT_TRUE(sameBits(img[11], qnan));
    uint32_t got;
    std::memcpy(&got, &img[15], 4);
    // Read as an integer, the NaN must differ from its input only in the quiet bit, giving
    // 0x7FC00001.
    EXPECT_EQ(got, snanBits | 0x00400000u);
    EXPECT_EQ(img[19], 1e-40f);
    EXPECT_EQ(img[0], 2.0f);
    EXPECT_EQ(img[18], 4.0f);

    // The destination alpha is a signalling NaN and the source alpha is 1, so both a
    // multiplication by 1 and a copy from the source would change its bits.
    float dst[4] = {9, 9, 9, snan};
    const float s4[4] = {1, 1, 1, 1};
    ASSERT_EQ(zyliMulC_32f_AC4R(s4, 16, c, dst, 16, {1, 1}), StatusOk);
    std::memcpy(&got, &dst[3], 4);
    EXPECT_EQ(got, snanBits);
}
