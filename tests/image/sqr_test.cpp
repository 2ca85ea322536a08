/*
 * Compares the squaring calls with a wide-integer reference for integer elements and with plain
 * single-precision products for float. A rule object joins the reference, the scale factors and
 * the fill, and the shared checkers run it over each layout and form. Further tests pin
 * hand-worked values at the rounding and saturation limits. The last two use regions big enough to
 * reach long-run and large-region handling, and look at joined rows, odd alignments and the floats
 * around the destination.
 */
#include "zylimage.h"

#include "image/arith_unary.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

using namespace zyltest;

namespace {

// The integer square is formed in 128 bits, because 65535 squared is already 4294836225, beyond an
// int32_t; refScale then brings it to T. The float branch has no scaling and ignores sf.
template <class T>
T refSqr(T x, int sf)
{
    if constexpr (std::is_floating_point_v<T>)
        return T(x * x);
    else
        return refScale<T>(i128(x) * i128(x), sf);
}

// Integer types keep the rule's own fill. Float images get special values mixed in after the
// random fill, as the reverse order would overwrite them.
template <class T>
UnaryRule<T> sqrRule(std::vector<int> scaleFactors)
{
    UnaryRule<T> r;
    r.ref = refSqr<T>;
    r.scaleFactors = std::move(scaleFactors);
    if constexpr (std::is_floating_point_v<T>)
        r.fill = [](GuardedImage<T>& g) {
            g.fillRandom();
            mixFloatSpecials(g);
        };
    return r;
}

} // namespace

TEST(ImageSqr, EveryTypeLayoutAndForm)
{
    // 255 squared is 65025, which still rounds to 1 at scale factor 16 and to 0 at 17. On the
    // other side 1 becomes 128 at -7 and saturates at -8.
    const auto r8u = sqrRule<uint8_t>({0, 1, 2, 3, 4, 8, 15, 16, 17, 100, INT_MAX, -1, -6, -7, -8, INT_MIN});
    for (const auto& f : ZYLTEST_UNARY_LAYOUTS(ZYLTEST_UNARY_SFS, uint8_t, Sqr, 8u))
        checkUnaryForms(f, r8u);
    // The largest square is just under 2^32, so 32 still gives 1 and 33 gives 0; 1 becomes 32768
    // at -15 and saturates at -16.
    const auto r16u = sqrRule<uint16_t>({0, 1, 3, 16, 31, 32, 33, INT_MAX, -1, -15, -16, INT_MIN});
    for (const auto& f : ZYLTEST_UNARY_LAYOUTS(ZYLTEST_UNARY_SFS, uint16_t, Sqr, 16u))
        checkUnaryForms(f, r16u);
    // The largest square is 2^30, from -32768: it gives 1 at 30 and the tie 0.5, rounded to 0, at
    // 31.
    const auto r16s = sqrRule<int16_t>({0, 1, 2, 15, 16, 29, 30, 31, INT_MAX, -1, -14, -15, INT_MIN});
    for (const auto& f : ZYLTEST_UNARY_LAYOUTS(ZYLTEST_UNARY_SFS, int16_t, Sqr, 16s))
        checkUnaryForms(f, r16s);
    const auto r32f = sqrRule<float>({0});
    for (const auto& f : ZYLTEST_UNARY_LAYOUTS(ZYLTEST_UNARY_PLAIN, float, Sqr, 32f))
        checkUnaryForms(f, r32f);
}

TEST(ImageSqr, ArgumentChecks)
{
    // Squaring expects the size to be judged before the step.
    for (const auto& f : ZYLTEST_UNARY_LAYOUTS(ZYLTEST_UNARY_SFS, uint8_t, Sqr, 8u))
        checkUnaryArguments(f, UnaryCheckOrder::SizeThenStep);
    for (const auto& f : ZYLTEST_UNARY_LAYOUTS(ZYLTEST_UNARY_SFS, uint16_t, Sqr, 16u))
        checkUnaryArguments(f, UnaryCheckOrder::SizeThenStep);
    for (const auto& f : ZYLTEST_UNARY_LAYOUTS(ZYLTEST_UNARY_SFS, int16_t, Sqr, 16s))
        checkUnaryArguments(f, UnaryCheckOrder::SizeThenStep);
    for (const auto& f : ZYLTEST_UNARY_LAYOUTS(ZYLTEST_UNARY_PLAIN, float, Sqr, 32f))
        checkUnaryArguments(f, UnaryCheckOrder::SizeThenStep);
}

// Values where the rounding and the bands show: (x, sf, x^2 scaled).
TEST(ImageSqr, RoundingAndBands)
{
    struct Case {
        int x, sf, want;
    };
    // Ties go to the even neighbour: 1/2 gives 0, 9/2 gives 4 and 25/2 gives 12. At 16 the step
    // from 0 to 1 lies between 181 (32761 / 65536, just under a half) and 182 (33124 / 65536, just
    // over).
    for (const Case c : {Case{15, 0, 225}, {16, 0, 255}, {255, 8, 254}, {1, 1, 0}, {3, 1, 4}, {5, 1, 12},
                         {7, 3, 6}, {181, 16, 0}, {182, 16, 1}, {1, -7, 128}, {2, -7, 255}, {255, 17, 0}}) {
        const uint8_t x = uint8_t(c.x);
        // 77 is none of the wanted results, so an output left unwritten fails the comparison.
        uint8_t d = 77;
        ASSERT_EQ(zyliSqr_8u_C1RSfs(&x, 1, &d, 1, {1, 1}, c.sf), StatusOk);
        EXPECT_EQ(d, c.want) << c.x << " sf " << c.sf;
    }
    // 46340 squared is 2147395600, below 2^31, and 46341 squared is 2147488281, above it, so scale
    // factor 32 rounds them to 0 and 1.
    for (const Case c : {Case{65535, 16, 65534}, {46340, 32, 0}, {46341, 32, 1}, {65535, 32, 1}, {255, 0, 65025},
                         {256, 0, 65535}, {181, -1, 65522}, {182, -1, 65535}, {1, -15, 32768}, {1, -16, 65535}}) {
        const uint16_t x = uint16_t(c.x);
        uint16_t d = 77;
        ASSERT_EQ(zyliSqr_16u_C1RSfs(&x, 2, &d, 2, {1, 1}, c.sf), StatusOk);
        EXPECT_EQ(d, c.want) << c.x << " sf " << c.sf;
    }
    // -32768 squared is 2^30; divided by 2^15 it is 32768, one more than int16_t holds, so 32767
    // is wanted.
    for (const Case c : {Case{-32768, 0, 32767}, {-32768, 15, 32767}, {-32768, 16, 16384}, {-32768, 30, 1},
                         {-32768, 31, 0}, {-3, 1, 4}, {181, 0, 32761}, {182, 0, 32767}, {1, -14, 16384},
                         {1, -15, 32767}, {-1, -15, 32767}, {0, -15, 0}}) {
        const int16_t x = int16_t(c.x);
        int16_t d = 77;
        ASSERT_EQ(zyliSqr_16s_C1RSfs(&x, 2, &d, 2, {1, 1}, c.sf), StatusOk);
        EXPECT_EQ(d, c.want) << c.x << " sf " << c.sf;
    }
    const float inf = std::numeric_limits<float>::infinity();
    float v[6] = {-2.5f, -0.0f, 1e20f, std::numeric_limits<float>::quiet_NaN(), -inf, 3.0f};
    ASSERT_EQ(zyliSqr_32f_C1IR(v, 24, {6, 1}), StatusOk);
    EXPECT_EQ(v[0], 6.25f);
    EXPECT_EQ(v[1], 0.0f);
    // -0.0f compares equal to 0.0f, so the sign needs a check of its own.
    EXPECT_FALSE(std::signbit(v[1]));
    EXPECT_EQ(v[2], inf);
    EXPECT_TRUE(std::isnan(v[3]));
    EXPECT_EQ(v[4], inf);
    EXPECT_EQ(v[5], 9.0f);
}

// A four-channel region whose rows lie back to back and which holds more
// elements than an int32 counts is squared in full.
TEST(ImageSqr, JoinedRunBeyondInt32Elements)
{
    if (!bigTests())
        GTEST_SKIP() << "needs 2 GiB; set ZYL_BIG_TESTS=1";
    const int32_t width = 1 << 14, height = (1 << 15) + 1; // 2^31 + 2^16 elements
    // size_t comes first so that the whole product is formed in 64 bits; in int32_t it would
    // overflow.
    std::vector<uint8_t> img(size_t(4) * width * height, uint8_t(3));
    ASSERT_EQ(zyliSqr_8u_C4IRSfs(img.data(), 4 * width, {width, height}, 0), StatusOk);
    // Looks at both ends and at the two elements on either side of index 2^31, where a 32-bit
    // count would go wrong.
    for (const size_t i : {size_t(0), (size_t(1) << 31) - 1, size_t(1) << 31, img.size() - 1})
        EXPECT_EQ(img[i], 9) << i;
}

// Float regions large enough for streamed stores, rows apart and back to
// back, every row's destination at another alignment.
TEST(ImageSqr, LargeFloatRegions)
{
    UnaryRule<float> rule = sqrRule<float>({0});
    for (const RoiSize roi : {RoiSize{1031, 800}, RoiSize{401, 700}}) {
        GuardedImage<float> s(roi.width, roi.height, 1);
        rule.fill(s);
        GuardedImage<float> d(roi.width, roi.height, 1, 4); // rows one float apart in alignment
        d.fillRandom();
        const auto before = d.snapshot();
        ASSERT_EQ(zyliSqr_32f_C1R(s.ptr(), s.step(), d.ptr(), d.step(), roi), StatusOk);
        expectImage(d, 1, [&](int x, int y, int c) { return refSqr(s.at(x, y, c), 0); }, "C1 " + sizeName(roi));
        d.expectOnlyRegion(before, 0, "C1 " + sizeName(roi));
    }
    const RoiSize roi{513, 777};
    // The spare floats leave room for the offsets of 1 and 3 and for one element after the region
    // that can be checked.
    std::vector<float> src(size_t(4) * roi.width * roi.height + 3), dst(src.size() + 5, 7.0f);
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = float(int(i % 2001) - 1000) * 0.37f;
    // An odd float offset of the destination, and its last float untouched.
    ASSERT_EQ(zyliSqr_32f_C4R(src.data() + 1, roi.width * 16, dst.data() + 3, roi.width * 16, roi), StatusOk);
    int bad = 0;
    // Stops after five mismatches, since ++bad runs just when the bits differ. The bound i + 3 <
    // src.size() covers exactly the elements of the region.
    for (size_t i = 0; i + 3 < src.size() && bad < 5; ++i)
        if (!sameBits(dst[i + 3], src[i + 1] * src[i + 1]) && ++bad)
            ADD_FAILURE() << "C4 packed element " << i;
    EXPECT_EQ(dst[0], 7.0f);
    EXPECT_EQ(dst[2], 7.0f);
    EXPECT_EQ(dst[3 + size_t(4) * roi.width * roi.height], 7.0f);
}
