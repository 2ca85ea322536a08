#include "zylimage.h"

#include "image/arith_unary.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <vector>

using namespace zyltest;

namespace {

// Two's complement to sign and magnitude: a negative x becomes |x| with the
// sign bit set; the most negative value, which has no magnitude of its own,
// stays.
template <class T>
T refComplement(T x, int)
{
    if (x >= 0 || x == std::numeric_limits<T>::min())
        return x;
    return T(std::numeric_limits<T>::min() - int64_t(x));
}

template <class T>
UnaryRule<T> complementRule()
{
    UnaryRule<T> r;
    r.ref = refComplement<T>;
    return r;
}

} // namespace

TEST(ImageComplement, EveryTypeLayoutAndForm)
{
    for (const auto& f : ZYLTEST_UNARY_LAYOUTS(ZYLTEST_UNARY_PLAIN, int8_t, Complement, 8s))
        checkUnaryForms(f, complementRule<int8_t>());
    for (const auto& f : ZYLTEST_UNARY_LAYOUTS(ZYLTEST_UNARY_PLAIN, int16_t, Complement, 16s))
        checkUnaryForms(f, complementRule<int16_t>());
    for (const auto& f : ZYLTEST_UNARY_LAYOUTS(ZYLTEST_UNARY_PLAIN, int32_t, Complement, 32s))
        checkUnaryForms(f, complementRule<int32_t>());
}

// Steps are tested before the size in this family.
TEST(ImageComplement, ArgumentChecks)
{
    for (const auto& f : ZYLTEST_UNARY_LAYOUTS(ZYLTEST_UNARY_PLAIN, int8_t, Complement, 8s))
        checkUnaryArguments(f, UnaryCheckOrder::StepThenSize);
    for (const auto& f : ZYLTEST_UNARY_LAYOUTS(ZYLTEST_UNARY_PLAIN, int16_t, Complement, 16s))
        checkUnaryArguments(f, UnaryCheckOrder::StepThenSize);
    for (const auto& f : ZYLTEST_UNARY_LAYOUTS(ZYLTEST_UNARY_PLAIN, int32_t, Complement, 32s))
        checkUnaryArguments(f, UnaryCheckOrder::StepThenSize);
}

TEST(ImageComplement, Values)
{
    const int8_t s8[7] = {0, 5, 127, -1, -127, -64, -128};
    const int8_t w8[7] = {0, 5, 127, -127, -1, -64, -128};
    int8_t d8[7];
    ASSERT_EQ(zyliComplement_8s_C1R(s8, 7, d8, 7, {7, 1}), StatusOk);
    EXPECT_EQ(0, std::memcmp(d8, w8, 7));

    const int16_t s16[5] = {-1, -2, -32768, 32767, -16384};
    const int16_t w16[5] = {-32767, -32766, -32768, 32767, -16384};
    int16_t d16[5];
    ASSERT_EQ(zyliComplement_16s_C1R(s16, 10, d16, 10, {5, 1}), StatusOk);
    EXPECT_EQ(0, std::memcmp(d16, w16, 10));

    // The most negative 32s value stays as it is in every form, as in the
    // narrower types; odd widths put it in the last pixel of an AC4 row.
    const int32_t s32[12] = {-1, -2147483647, INT32_MIN, 7, INT32_MIN, -3, INT32_MIN, 0, -1, INT32_MIN, -5, 1};
    const int32_t w32[12] = {-2147483647, -1, INT32_MIN, 7, INT32_MIN, -2147483645, INT32_MIN, 0, -2147483647,
                             INT32_MIN, -2147483643, 1};
    int32_t d32[12];
    ASSERT_EQ(zyliComplement_32s_C1R(s32, 48, d32, 48, {12, 1}), StatusOk);
    EXPECT_EQ(0, std::memcmp(d32, w32, 48));
    ASSERT_EQ(zyliComplement_32s_C3R(s32, 48, d32, 48, {4, 1}), StatusOk);
    EXPECT_EQ(0, std::memcmp(d32, w32, 48));
    int32_t i32[12];
    std::memcpy(i32, s32, 48);
    ASSERT_EQ(zyliComplement_32s_C4IR(i32, 48, {3, 1}), StatusOk);
    EXPECT_EQ(0, std::memcmp(i32, w32, 48));
    int32_t a32[12] = {0, 0, 0, -9, 0, 0, 0, -9, 0, 0, 0, -9};
    ASSERT_EQ(zyliComplement_32s_AC4R(s32, 48, a32, 48, {3, 1}), StatusOk);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(a32[i], i % 4 == 3 ? -9 : w32[i]) << i;
}

// Recoding twice gives every element back, in every type.
TEST(ImageComplement, TwiceIsIdentity)
{
    std::vector<int16_t> all(65536), back(65536);
    for (int i = 0; i < 65536; ++i)
        all[size_t(i)] = int16_t(i - 32768);
    ASSERT_EQ(zyliComplement_16s_C1R(all.data(), 512, back.data(), 512, {256, 256}), StatusOk);
    ASSERT_EQ(zyliComplement_16s_C1IR(back.data(), 512, {256, 256}), StatusOk);
    EXPECT_EQ(all, back);
    std::vector<int8_t> b8(256), r8(256);
    for (int i = 0; i < 256; ++i)
        b8[size_t(i)] = int8_t(i - 128);
    ASSERT_EQ(zyliComplement_8s_C4R(b8.data(), 64, r8.data(), 64, {16, 4}), StatusOk);
    ASSERT_EQ(zyliComplement_8s_C4IR(r8.data(), 64, {16, 4}), StatusOk);
    EXPECT_EQ(b8, r8);
}

// A row whose element count does not fit an int32 is recoded in full.
TEST(ImageComplement, RowBeyondInt32Elements)
{
    if (!bigTests())
        GTEST_SKIP() << "needs 2 GiB; set ZYL_BIG_TESTS=1";
    const int32_t width = 0x2AAAAAAB; // 3 x width = 2^31 + 1 elements
    std::vector<int8_t> img(size_t(3) * width, int8_t(-1));
    ASSERT_EQ(zyliComplement_8s_C3IR(img.data(), INT32_MAX /* one row */, {width, 1}), StatusOk);
    for (const size_t i : {size_t(0), size_t(1) << 30, (size_t(1) << 31) - 1, size_t(1) << 31, img.size() - 1})
        EXPECT_EQ(img[i], -127) << i;
}
