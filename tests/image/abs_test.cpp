/*
 * Checks the absolute value functions for 16-bit integers and floats against a scalar reference,
 * through shared helpers that go over all layouts and call forms. The reference and its fill
 * routine travel together in a UnaryRule. A last test pins down by hand the edge values:
 * saturation, signed zero, NaN and the alpha channel.
 */
#include "zylimage.h"

#include "image/arith_unary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

using namespace zyltest;

namespace {

template <class T>
T refAbs(T x, int)
{
    // The float form negates only when that gives a larger value. For -0 and NaN the comparison is
    // false, so they pass through with their sign bit, which std::fabs would clear. The integer
    // minimum has no positive counterpart and saturates: -32768 gives 32767.
    if constexpr (std::is_floating_point_v<T>)
        return -x > x ? -x : x;
    else
        return x == std::numeric_limits<T>::min() ? std::numeric_limits<T>::max() : T(x < 0 ? -x : x);
}

template <class T>
UnaryRule<T> absRule()
{
    UnaryRule<T> r;
    r.ref = refAbs<T>;
    if constexpr (std::is_floating_point_v<T>)
        r.fill = [](GuardedImage<T>& g) {
            // The specials go in after the random fill, which would otherwise overwrite them.
            g.fillRandom();
            mixFloatSpecials(g);
        };
    return r;
}

} // namespace

TEST(ImageAbs, EveryTypeLayoutAndForm)
{
    for (const auto& f : ZYLTEST_UNARY_LAYOUTS(ZYLTEST_UNARY_PLAIN, int16_t, Abs, 16s))
        checkUnaryForms(f, absRule<int16_t>());
    for (const auto& f : ZYLTEST_UNARY_LAYOUTS(ZYLTEST_UNARY_PLAIN, float, Abs, 32f))
        checkUnaryForms(f, absRule<float>());
}

TEST(ImageAbs, ArgumentChecks)
{
    for (const auto& f : ZYLTEST_UNARY_LAYOUTS(ZYLTEST_UNARY_PLAIN, int16_t, Abs, 16s))
        checkUnaryArguments(f, UnaryCheckOrder::SizeThenStep);
    for (const auto& f : ZYLTEST_UNARY_LAYOUTS(ZYLTEST_UNARY_PLAIN, float, Abs, 32f))
        checkUnaryArguments(f, UnaryCheckOrder::SizeThenStep);
}

TEST(ImageAbs, Values)
{
    int16_t v[5] = {-32768, -1, 0, 32767, -300};
    ASSERT_EQ(zyliAbs_16s_C1IR(v, 10, {5, 1}), StatusOk);
    EXPECT_EQ(v[0], 32767);
    EXPECT_EQ(v[1], 1);
    EXPECT_EQ(v[2], 0);
    EXPECT_EQ(v[3], 32767);
    EXPECT_EQ(v[4], 300);

    // -0 and a NaN with its sign bit set come back with the same bits.
    const uint32_t negNanBits = 0xFFC01234u;
    float negNan;
    std::memcpy(&negNan, &negNanBits, 4);
    const float src[4] = {-2.5f, -std::numeric_limits<float>::infinity(), -0.0f, negNan};
    float dst[4];
    ASSERT_EQ(zyliAbs_32f_C1R(src, 16, dst, 16, {4, 1}), StatusOk);
    EXPECT_EQ(dst[0], 2.5f);
    EXPECT_EQ(dst[1], std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::signbit(dst[2]));
    uint32_t bits;
    std::memcpy(&bits, &dst[3], 4);
    // Compared as bits, since a NaN is not equal even to itself.
    EXPECT_EQ(bits, negNanBits);

    // A negative source alpha does not reach the destination.
    const int16_t px[4] = {-1, -2, -3, -5};
    int16_t out[4] = {9, 9, 9, 42};
    ASSERT_EQ(zyliAbs_16s_AC4R(px, 8, out, 8, {1, 1}), StatusOk);
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(out[2], 3);
    EXPECT_EQ(out[3], 42);
}
