/*
 * Checks adding a constant to an image, with one constant per channel, against a reference that
 * sums exactly and then scales. Each element type has a rule, made of the reference and its scale
 * factors, and a list of function forms; the shared helpers run the one over the other. The
 * remaining tests cover what the sweep does not show plainly: hand-worked rounding and saturation,
 * float special values and alpha, zero and negative steps, three-channel widths, and rows too long
 * for one pass. Those last ones run only on request.
 */
#include "zylimage.h"

#include "image/arith_const.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace zyltest;

namespace {

// The integer sum is taken in 128 bits and cannot wrap; refScale then rounds and saturates. Floats
// are added as they are and ignore sf.
template <class T>
T refAddC(T x, T c, int sf)
{
    if constexpr (std::is_floating_point_v<T>)
        return T(x + c);
    else
        return refScale<T>(i128(x) + i128(c), sf);
}

template <class T>
ConstRule<T> addRule(std::vector<int> sfs)
{
    return ConstRule<T>{refAddC<T>, std::move(sfs), T(0)};
}

// The lists bracket the factors where results change kind. For 8 bits the largest sum is 510: sf 9
// can still give 1 and sf 10 gives only 0. On the other side, -7 leaves a sum of 1 at 128, and -8
// saturates every sum but 0.
const auto kRule8u = addRule<uint8_t>({0, 1, 2, 5, 9, 10, 11, 100, INT_MAX, -1, -3, -7, -8, -9, -100, INT_MIN});
const auto kRule16u = addRule<uint16_t>({0, 1, 2, 9, 16, 17, 18, 19, INT_MAX, -1, -8, -15, -16, -17, INT_MIN});
// For signed values a sum of 1 becomes 16384 at -14 but is already too large at -15, so both are
// listed.
const auto kRule16s = addRule<int16_t>({0, 1, 2, 9, 15, 16, 17, INT_MAX, -1, -8, -14, -15, -16, INT_MIN});
const auto kRule32f = addRule<float>({0});

auto forms8u() { return ZYLTEST_CONST_LAYOUTS(ZYLTEST_CONST_SFS, uint8_t, AddC, 8u); }
auto forms16u() { return ZYLTEST_CONST_LAYOUTS(ZYLTEST_CONST_SFS, uint16_t, AddC, 16u); }
auto forms16s() { return ZYLTEST_CONST_LAYOUTS(ZYLTEST_CONST_SFS, int16_t, AddC, 16s); }
auto forms32f() { return ZYLTEST_CONST_LAYOUTS(ZYLTEST_CONST_FLT, float, AddC, 32f); }

} // namespace

TEST(ImageAddC, EveryTypeLayoutAndForm)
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

TEST(ImageAddC, ArgumentChecks)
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

TEST(ImageAddC, EveryElementValue)
{
    std::vector<uint8_t> every8(256);
    // The counter is an int because a uint8_t would wrap after 255 and never end the loop.
    for (int c = 0; c < 256; ++c)
        every8[size_t(c)] = uint8_t(c);
    checkConstEveryValue(forms8u()[0], kRule8u, every8);
    checkConstEveryValue(forms16u()[0], kRule16u, {0, 1, 2, 3, 255, 32767, 32768, 65535});
    checkConstEveryValue(forms16s()[0], kRule16s, {0, 1, 2, -1, -2, 32767, -32768, 12345});
}

// The values where rounding, the bands and their borders show.
TEST(ImageAddC, TellingValues)
{
    struct Case8 {
        uint8_t x, c;
        int sf;
        uint8_t want;
    };
    // Ties go to even: 3 + 3 at sf 2 is 1.5 and gives 2, and 5 + 5 is 2.5 and gives 2 as well. At
    // sf 9, 256 / 512 gives 0 and 257 / 512 gives 1.
    for (const Case8 k : {Case8{100, 200, 0, 255}, {100, 200, 1, 150}, {100, 200, 2, 75}, {1, 1, 2, 0}, {3, 3, 2, 2},
                          {5, 5, 2, 2}, {255, 255, 9, 1}, {128, 128, 9, 0}, {129, 128, 9, 1}, {255, 255, 10, 0},
                          {1, 0, -7, 128}, {2, 0, -7, 255}, {0, 0, -8, 0}, {7, 0, -8, 255}, {0, 1, -8, 255},
                          {0, 0, INT_MIN, 0}, {255, 255, 1, 255}, {1, 0, 1, 0}, {2, 1, 1, 2}})
        checkConstCase(forms8u(), k.x, k.c, k.sf, k.want);
    struct Case16 {
        int16_t x, c;
        int sf;
        int16_t want;
    };
    // The sign of the sum decides where a large negative factor saturates: 5 - 4 goes to 32767, 5
    // - 6 to -32768, and -5 + 5 stays 0. At sf 17, 65534 / 131072 is just under a half and gives
    // 0.
    for (const Case16 k : {Case16{-3, 0, 1, -2}, {-1, 0, 1, 0}, {1, 0, 1, 0}, {3, 0, 1, 2}, {-6, 0, 2, -2},
                           {-32768, -32768, 16, -1}, {32767, 32767, 16, 1}, {32767, 32767, 17, 0},
                           {5, -4, -16, 32767}, {5, -6, -16, -32768}, {-5, 5, -16, 0}, {32000, 1000, 0, 32767},
                           {-32000, -1000, 0, -32768}, {16384, 0, -1, 32767}, {-16384, 0, -1, -32768},
                           {32767, 32767, 1, 32767}, {-32768, -32768, 1, -32768}, {1, 0, -15, 32767},
                           {-1, 0, -15, -32768}})
        checkConstCase(forms16s(), k.x, k.c, k.sf, k.want);
    struct CaseU {
        uint16_t x, c;
        int sf;
        uint16_t want;
    };
    // 1 at -15 becomes 32768, which fits here but would saturate in the signed type.
    for (const CaseU k : {CaseU{65535, 65535, 17, 1}, {32768, 32768, 17, 0}, {32768, 32769, 17, 1},
                          {65535, 65535, 18, 0}, {0, 5, -16, 65535}, {0, 0, -16, 0}, {1, 0, -15, 32768},
                          {65535, 65535, 1, 65535}, {40000, 30000, 0, 65535}})
        checkConstCase(forms16u(), k.x, k.c, k.sf, k.want);
}

// No short cut for a float constant of 0: -0 + 0 is +0. Ties go to even.
TEST(ImageAddC, FloatValues)
{
    struct CaseF {
        float x, c, want;
    };
    // 1 + 2^-24 lies halfway between 1 and the next float and goes back to 1, the even one. 1 + 3
    // * 2^-24 is the next tie up and goes to 1 + 2^-22.
    for (const CaseF k : {CaseF{2.25f, 1.5f, 3.75f}, {1e30f, -1e30f, 0.0f}, {-0.0f, 0.0f, 0.0f},
                          {-0.0f, -0.0f, -0.0f}, {1.0f, 0x1p-24f, 1.0f}, {1.0f, 3 * 0x1p-24f, 1.0f + 0x1p-22f},
                          {3e38f, 3e38f, INFINITY}})
        checkConstCase(forms32f(), k.x, k.c, 0, k.want);
    for (const auto& f : forms32f()) {
        // Four elements are enough for one pixel of any layout. Only the first is checked, as it
        // is a colour channel in each.
        const float inf[4] = {INFINITY, INFINITY, INFINITY, INFINITY};
        float x[4] = {-INFINITY, NAN, 1.0f, -INFINITY}, d[4] = {};
        ASSERT_EQ(f.r(x, 16, inf, d, 16, {1, 1}, 0), StatusOk);
        EXPECT_TRUE(std::isnan(d[0])) << f.name;
    }
}

// AC4 in place rewrites alpha as alpha + 0: -0 comes back +0, every other
// value (quiet NaN payloads included) unchanged. The other AC4 form neither
// reads the source alpha (a signalling NaN there raises nothing) nor writes
// the destination's.
TEST(ImageAddC, FloatAlpha)
{
    const float c[3] = {1.0f, 2.0f, 3.0f};
    // The two patterns differ in the top mantissa bit, which is set for a quiet NaN and clear for
    // a signalling one. They are copied in as bits so that no arithmetic can quiet the second.
    const uint32_t qnanBits = 0x7FC12345u, snanBits = 0x7F812345u;
    float qnan, snan;
    std::memcpy(&qnan, &qnanBits, 4);
    std::memcpy(&snan, &snanBits, 4);
    float img[16] = {0, 0, 0, -0.0f, 0, 0, 0, 0.5f, 0, 0, 0, qnan, 0, 0, 0, -INFINITY};
    ASSERT_EQ(zyliAddC_32f_AC4IR(c, img, 64, {4, 1}), StatusOk);
    EXPECT_FALSE(std::signbit(img[3]));
    EXPECT_EQ(img[7], 0.5f);
    EXPECT_TRUE(sameBits(img[11], qnan));
    EXPECT_EQ(img[15], -INFINITY);
    EXPECT_EQ(img[4], 1.0f);
    EXPECT_EQ(img[6], 3.0f);

    float src[4 * 9], dst[4 * 9];
    for (int i = 0; i < 36; ++i) {
        src[i] = i % 4 == 3 ? snan : float(i);
        dst[i] = i % 4 == 3 ? -0.0f : 7.0f;
    }
    // Cleared only after the arrays are built and tested before the results are compared, so an
    // invalid flag can come only from the call.
    std::feclearexcept(FE_ALL_EXCEPT);
    ASSERT_EQ(zyliAddC_32f_AC4R(src, 144, c, dst, 144, {9, 1}), StatusOk);
    EXPECT_FALSE(std::fetestexcept(FE_INVALID));
    for (int i = 0; i < 36; ++i) {
        if (i % 4 == 3)
            EXPECT_TRUE(sameBits(dst[i], -0.0f)) << i;
        else
            EXPECT_EQ(dst[i], float(i) + c[i % 4]) << i;
    }
}

// Steps are used as given: a zero step makes every row the same row (the
// constant is added once a row), a negative step walks upwards.
TEST(ImageAddC, ZeroAndNegativeSteps)
{
    uint8_t row[5] = {1, 2, 3, 4, 250};
    ASSERT_EQ(zyliAddC_8u_C1IRSfs(2, row, 0, {5, 3}, 0), StatusOk);
    // Three passes over the same row add 2 each time: 1 becomes 7, and 250 goes through 252 and
    // 254 and then saturates at 255.
    EXPECT_EQ(row[0], 7);
    EXPECT_EQ(row[3], 10);
    EXPECT_EQ(row[4], 255);

    int16_t img[3][4] = {{1, 2, 3, 9}, {4, 5, 6, 9}, {7, 8, 9, 9}};
    int16_t out[3][4] = {};
    const int16_t c[3] = {10, 20, 30};
    // Eight bytes is one row of four elements, and both pointers start at the last row. A
    // one-pixel row takes three elements, so the fourth column must stay 0.
    ASSERT_EQ(zyliAddC_16s_C3RSfs(&img[2][0], -8, c, &out[2][0], -8, {1, 3}, 0), StatusOk);
    EXPECT_EQ(out[0][0], 11);
    EXPECT_EQ(out[1][1], 25);
    EXPECT_EQ(out[2][2], 39);
    EXPECT_EQ(out[0][3], 0);
}

// The constant pattern of every width of a three-channel row (vector
// passes, leftover vectors and the tail) against the rule, at every start
// alignment of the destination.
TEST(ImageAddC, ThreeChannelWidthsAndAlignments)
{
    const uint8_t c[3] = {10, 200, 77};
    // The last element looked at is 30 + 3 * 140 = 450, which the 40 spare bytes cover.
    std::vector<uint8_t> src(3 * 140 + 40), dst(src.size());
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = uint8_t(i * 37 + 11);
    for (int w = 1; w <= 140; ++w)
        for (int off = 0; off < 32; off += 5) {
            // Refilled for each call, so the element just past the row must still be 3 afterwards.
            std::fill(dst.begin(), dst.end(), uint8_t(3));
            ASSERT_EQ(zyliAddC_8u_C3RSfs(src.data() + off, 0, c, dst.data() + off, 0, {w, 1}, 0), StatusOk);
            for (int i = 0; i < 3 * w; ++i)
                ASSERT_EQ(dst[size_t(off + i)], refAddC<uint8_t>(src[size_t(off + i)], c[i % 3], 0))
                    << "width " << w << " offset " << off << " element " << i;
            ASSERT_EQ(dst[size_t(off + 3 * w)], 3) << "width " << w;
        }
}

// Rows beyond what one row routine call takes (ZYL_BIG_TESTS=1: 3 GiB): a
// three-channel row of the 64-bit walk in two chunks of whole pixels, and a
// 32-bit four-channel call whose row holds 2^31 elements.
TEST(ImageAddC, RowsBeyondOneChunk)
{
    // Any value of the variable turns the test on, even 0; only its absence skips it.
    if (!std::getenv("ZYL_BIG_TESTS"))
        GTEST_SKIP() << "set ZYL_BIG_TESTS=1 (needs 3 GiB)";
    {
        // The row takes just under 1 GiB. The braces free it before the second part allocates 2
        // GiB.
        const int64_t w = 0x15555555; // one pixel more than a chunk
        std::vector<uint8_t> img(size_t(w) * 3);
        for (size_t i = 0; i < img.size(); ++i)
            img[i] = uint8_t(i % 251);
        const uint8_t c[3] = {1, 2, 3};
        ASSERT_EQ(zyliAddC_8u_C3IRSfs_L(c, img.data(), kWalkStep, RoiSizeL{w, 1}, 0), StatusOk);
        // Using i % 3 over the whole row also catches a second chunk that starts with the wrong
        // channel's constant.
        for (size_t i = 0; i < img.size(); ++i)
            ASSERT_EQ(img[i], uint8_t(std::min<int>(255, int(i % 251) + c[i % 3]))) << i;
    }
    {
        // Times four channels this is 2^31 elements, one more than an int32 can hold, although the
        // width itself fits.
        const int32_t w = 0x20000000;
        std::vector<uint8_t> img(size_t(w) * 4);
        for (size_t i = 0; i < img.size(); ++i)
            img[i] = uint8_t(i % 253);
        const uint8_t c[4] = {1, 2, 3, 4};
        ASSERT_EQ(zyliAddC_8u_C4IRSfs(c, img.data(), 0, {w, 1}, 0), StatusOk);
        // The cap matters here: 252 + 4 is 256 and must give 255.
        for (size_t i = 0; i < img.size(); ++i)
            ASSERT_EQ(img[i], uint8_t(std::min<int>(255, int(i % 253) + c[i % 4]))) << i;
    }
}
