/*
 * Checks the scale exports in two ways: against the reference functions of the kit, and against
 * values worked out by hand. The exports with 8- and 16-bit sources go through the shared checker,
 * while the in-place exports are compared with their two-image counterparts. The remaining tests
 * fix the results of the identity constants, ties, saturation and the precision of each hint. They
 * share no state, but the literal values assume the default rounding mode, to nearest with ties to
 * even.
 */
#include "image/scalec_kit.h"

#include <cstring>

TEST(ImageScaleC, EveryPairHintAndConstantsFrom8And16Bit)
{
    forScaleCFromNarrow(checkEveryHintAndConstant, noInPlace);
}

// The in-place forms give what the two-image forms give.
TEST(ImageScaleC, InPlace)
{
    forEveryScaleC([](const char*, auto) {},
                   [](const char* name, auto fir, auto f) {
                       using T = typename ScaleCTypes<decltype(f)>::Src;
                       // The third set is the identity, so the in-place forms are also checked
                       // where no arithmetic is needed.
                       for (const Constants& k : {Constants{2.0, 1.0}, Constants{-0.75, 3.5}, Constants{1.0, 0.0}})
                           for (const int hint : {0, 2}) {
                               GuardedImage<T> img(41, 3, 1);
                               fillSource(img, 1e4);
                               GuardedImage<T> want(41, 3, 1);
                               // The expected pixels must be computed before the in-place call,
                               // which overwrites the source.
                               ASSERT_EQ(f(img.ptr(), img.step(), k.m, k.a, want.ptr(), want.step(), img.roi(), hint),
                                         StatusOk);
                               const auto before = img.snapshot();
                               ASSERT_EQ(fir(img.ptr(), img.step(), k.m, k.a, img.roi(), hint), StatusOk);
                               img.expectOnlyRegion(before, 0, name);
                               expectImage(img, 1, [&](int x, int y, int) { return want.at(x, y); }, name);
                           }
                       // The step and the size are valid here, so only the null pointer can cause
                       // the error.
                       EXPECT_EQ(fir(nullptr, 4, 2.0, 0.0, RoiSize{1, 1}, 0), StatusNullPointer) << name;
                   });
}

// mVal exactly 1 and aVal exactly 0 give what the pair's conversion or copy
// gives (64f sources and destinations have no such shortcut and compute).
TEST(ImageScaleC, IdentityIsTheConversion)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float f[4] = {nan, 2.5f, -3.5f, 1e10f};
    int16_t s16[4];
    ASSERT_EQ(zyliScaleC_32f16s_C1R(f, 16, 1.0, 0.0, s16, 8, RoiSize{4, 1}, 0), StatusOk);
    EXPECT_EQ(s16[0], 32767); // the conversion's NaN, not the transform's minimum
    // Ties go to even: 2.5 gives 2 and -3.5 gives -4.
    EXPECT_EQ(s16[1], 2);
    EXPECT_EQ(s16[2], -4);
    EXPECT_EQ(s16[3], 32767);
    // Negative zero compares equal to zero, so it also counts as the identity, and hint 2 makes no
    // difference.
    ASSERT_EQ(zyliScaleC_32f16s_C1R(f, 16, 1.0, -0.0, s16, 8, RoiSize{4, 1}, 2), StatusOk);
    EXPECT_EQ(s16[0], 32767);
    // With a factor of 2 the transform computes: NaN becomes the lower bound -2^31, which
    // saturates to -32768.
    ASSERT_EQ(zyliScaleC_32f16s_C1R(f, 16, 2.0, 0.0, s16, 8, RoiSize{4, 1}, 0), StatusOk);
    EXPECT_EQ(s16[0], -32768);
    // A float copy keeps negative zeros and NaN payloads.
    const uint32_t bits[2] = {0x80000000u, 0x7FC01234u};
    float in[2], out[2];
    // The patterns are copied in and compared as bytes because a float comparison would treat the
    // two zeros as equal and a NaN as unequal to itself.
    std::memcpy(in, bits, 8);
    ASSERT_EQ(zyliScaleC_32f_C1R(in, 8, 1.0, 0.0, out, 8, RoiSize{2, 1}, 0), StatusOk);
    EXPECT_EQ(std::memcmp(in, out, 8), 0);
    // Any other constants compute, however close to the identity: a 0 source
    // plus 1e-16 is 1e-16 in a float destination.
    const uint8_t zero = 0;
    // Starts at a value that neither call may produce, so a first call that writes nothing fails.
    float g = -1.0f;
    ASSERT_EQ(zyliScaleC_8u32f_C1R(&zero, 1, 1.0, 1e-16, &g, 4, RoiSize{1, 1}, 0), StatusOk);
    EXPECT_EQ(g, 1e-16f);
    ASSERT_EQ(zyliScaleC_8u32f_C1R(&zero, 1, 1.0, 1e-16, &g, 4, RoiSize{1, 1}, 2), StatusOk);
    EXPECT_EQ(g, 1e-16f);
    // 64f: computed, 16777217 kept by hint 2 only.
    const double big = 16777217.0;
    int32_t i32 = 0;
    // 16777217 is 2^24 + 1, which a float cannot hold; single precision rounds it to 16777216.
    ASSERT_EQ(zyliScaleC_64f32s_C1R(&big, 8, 1.0, 0.0, &i32, 4, RoiSize{1, 1}, 2), StatusOk);
    EXPECT_EQ(i32, 16777217);
    ASSERT_EQ(zyliScaleC_64f32s_C1R(&big, 8, 1.0, 0.0, &i32, 4, RoiSize{1, 1}, 0), StatusOk);
    EXPECT_EQ(i32, 16777216);
}

TEST(ImageScaleC, ExactValues)
{
    const int16_t h[4] = {1, 3, 5, -5};
    int16_t d[4];
    for (const int hint : {0, 2}) {
        // The products are 0.5, 1.5, 2.5 and -2.5, all ties, which go to the even neighbours 0, 2,
        // 2 and -2.
        ASSERT_EQ(zyliScaleC_16s_C1R(h, 8, 0.5, 0.0, d, 8, RoiSize{4, 1}, hint), StatusOk);
        EXPECT_EQ(d[0], 0);
        EXPECT_EQ(d[1], 2);
        EXPECT_EQ(d[2], 2);
        EXPECT_EQ(d[3], -2);
    }
    const int32_t p = 16777217;
    int32_t q = 0;
    // In double the sum is 16777217.5, a tie that goes to 16777218. In float the source is already
    // 16777216, and adding 0.5 is lost because neighbouring floats there are 2 apart.
    ASSERT_EQ(zyliScaleC_32s_C1R(&p, 4, 1.0, 0.5, &q, 4, RoiSize{1, 1}, 2), StatusOk);
    EXPECT_EQ(q, 16777218);
    ASSERT_EQ(zyliScaleC_32s_C1R(&p, 4, 1.0, 0.5, &q, 4, RoiSize{1, 1}, 1), StatusOk);
    EXPECT_EQ(q, 16777216);
    const int32_t mx = INT32_MAX;
    for (const int hint : {0, 2}) {
        ASSERT_EQ(zyliScaleC_32s_C1R(&mx, 4, 2.0, 0.0, &q, 4, RoiSize{1, 1}, hint), StatusOk);
        EXPECT_EQ(q, INT32_MAX);
    }
    const float f3e9 = 3e9f;
    uint8_t u8 = 0;
    uint16_t u16 = 0;
    for (const int hint : {0, 2}) {
        // 3e9 does not fit in an int32_t, so the clamp has to act before any conversion to that
        // type.
        ASSERT_EQ(zyliScaleC_32f8u_C1R(&f3e9, 4, 1.0, 1.0, &u8, 1, RoiSize{1, 1}, hint), StatusOk);
        ASSERT_EQ(zyliScaleC_32f16u_C1R(&f3e9, 4, 1.0, 1.0, &u16, 2, RoiSize{1, 1}, hint), StatusOk);
        EXPECT_EQ(u8, 255);
        EXPECT_EQ(u16, 65535);
    }
    const double huge = 1e300;
    float r = 0;
    // In double 0 times 1e300 is 0 and the sum is 5. As a float 1e300 becomes infinity, and 0
    // times infinity is NaN.
    ASSERT_EQ(zyliScaleC_64f32f_C1R(&huge, 8, 0.0, 5.0, &r, 4, RoiSize{1, 1}, 2), StatusOk);
    EXPECT_EQ(r, 5.0f);
    ASSERT_EQ(zyliScaleC_64f32f_C1R(&huge, 8, 0.0, 5.0, &r, 4, RoiSize{1, 1}, 0), StatusOk);
    EXPECT_TRUE(std::isnan(r));
    uint8_t px[2] = {100, 200};
    // 100 gives 201, and 200 gives 401, which saturates to 255.
    ASSERT_EQ(zyliScaleC_8u_C1IR(px, 2, 2.0, 1.0, RoiSize{2, 1}, 0), StatusOk);
    EXPECT_EQ(px[0], 201);
    EXPECT_EQ(px[1], 255);
}

