// Shifts by constants: every type, layout and form against the element rule
// with counts of 0, inside the width, at it and far beyond, equal and
// unequal counts, AC4 alpha on every path, the argument checks, and the
// fixed values of the rules; OpenCV has no shift of its own to compare with
// beyond the identities below.
#include "zylimage.h"

#include "common/image_kit.h"
#include "image/arith_unary.h"

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>
#include <vector>

namespace {

using namespace zyltest;

// Widens the bit pattern without its sign to 64 bits, shifts there and cuts back to the element
// width, so bits pushed past the top are lost: 3 << 7 is 0x180, which leaves 0x80 in a uint8_t.
// Counts from the width up give 0 before any shift is done, since a C++ shift by 64 or more is
// undefined.
template <class T>
T leftRef(T x, uint32_t c)
{
    using U = std::make_unsigned_t<T>;
    constexpr uint32_t w = 8 * sizeof(T);
    return c >= w ? T(0) : T(U(uint64_t(U(x)) << c));
}

// A signed element fills with its sign, so the count is held at w - 1: an int16_t shifted by 16 or
// by 0xFFFFFFFF gives the same 0 or -1 as by 15. An unsigned element has nothing left at w, and
// that case must be cut off before x >> c, which is undefined for large counts.
template <class T>
T rightRef(T x, uint32_t c)
{
    constexpr uint32_t w = 8 * sizeof(T);
    if constexpr (std::is_signed_v<T>)
        return T(int64_t(x) >> std::min(c, w - 1));
    else
        return c >= w ? T(0) : T(x >> c);
}

template <class T>
void runForms(const UnaryForms<T>& f, std::function<T(T, int)> ref)
{
    UnaryRule<T> rule;
    // The rule hands over the element, its channel and a third number; the channel picks the
    // count, and the third number has no meaning for a shift and is dropped.
    rule.refChannel = [ref](T x, int c, int) { return ref(x, c); };
    checkUnaryForms(f, rule);
}

// The counts stand after the source step in the R call and come first in the IR call. Both lambdas
// capture by reference, so the counts named in the argument must outlive the UnaryForms object.
#define FORMS(T, name, st, cp, ...)                                                                                   \
    UnaryForms<T>                                                                                                     \
    {                                                                                                                 \
        #name, st, cp,                                                                                                \
            [&](const T* s, int32_t ss, T* d, int32_t sd, RoiSize r, int) {                                           \
                return zyli##name##R(s, ss, __VA_ARGS__, d, sd, r);                                                   \
            },                                                                                                        \
            [&](T* d, int32_t sd, RoiSize r, int) { return zyli##name##IR(__VA_ARGS__, d, sd, r); }                   \
    }

// Count sets: all equal (0, inside, the width, beyond), mixed.
std::vector<std::vector<uint32_t>> countSets(uint32_t w)
{
    // 256 and 0x10000 have zero low bytes, so a count cut to 8 bits would act as 0 and show up; 64
    // does the same for one taken modulo 32 or 64. With the widths used here (8, 16, 32), 5 % w
    // and 7 % w are plain 5 and 7.
    return {{0, 0, 0, 0},         {1, 1, 1, 1},          {w - 1, w - 1, w - 1, w - 1}, {w, w, w, w},
            {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu}, {0, w, 3, 1},
            {w + 1, 2, 0x10000, w / 2}, {5 % w, 0, w - 1, 64},   {256, 7 % w, 1, 0}};
}

// C1 takes the first count of each set, the other layouts the array. AC4 has four elements per
// pixel but three computed ones, so c[3] plays no part in its expected values. The closing calls
// break two rules at once to fix the order: a null count array wins over the zero step, and the
// zero step wins over the zero width.
#define SHIFT_TESTS(T, t, op, refFn)                                                                                  \
    TEST(ImageShift, op##_##t)                                                                                        \
    {                                                                                                                 \
        for (const auto& cs : countSets(8 * sizeof(T))) {                                                             \
            const uint32_t c[4] = {cs[0], cs[1], cs[2], cs[3]};                                                       \
            const auto ref = [&](T x, int ch) { return refFn(x, c[ch]); };                                            \
            runForms<T>(FORMS(T, op##_##t##_C1, 1, 1, c[0]), ref);                                                    \
            runForms<T>(FORMS(T, op##_##t##_C3, 3, 3, c), ref);                                                       \
            runForms<T>(FORMS(T, op##_##t##_C4, 4, 4, c), ref);                                                       \
            runForms<T>(FORMS(T, op##_##t##_AC4, 4, 3, c), ref);                                                      \
        }                                                                                                             \
        checkUnaryArguments<T>(FORMS(T, op##_##t##_C1, 1, 1, 3u), UnaryCheckOrder::StepThenSize);                     \
        const uint32_t c3[4] = {1, 2, 3, 4};                                                                          \
        checkUnaryArguments<T>(FORMS(T, op##_##t##_AC4, 4, 3, c3), UnaryCheckOrder::StepThenSize);                    \
        T img[8] = {};                                                                                                \
        EXPECT_EQ(zyli##op##_##t##_C3R(img, 0, nullptr, img, 0, RoiSize{0, 1}), StatusNullPointer);                   \
        EXPECT_EQ(zyli##op##_##t##_C4IR(nullptr, img, 0, RoiSize{0, 1}), StatusNullPointer);                          \
        EXPECT_EQ(zyli##op##_##t##_C4IR(c3, img, 0, RoiSize{0, 1}), StatusBadStep);                                   \
    }

SHIFT_TESTS(uint8_t, 8u, LShiftC, leftRef)
SHIFT_TESTS(uint16_t, 16u, LShiftC, leftRef)
SHIFT_TESTS(int32_t, 32s, LShiftC, leftRef)
SHIFT_TESTS(uint8_t, 8u, RShiftC, rightRef)
SHIFT_TESTS(uint16_t, 16u, RShiftC, rightRef)
SHIFT_TESTS(int16_t, 16s, RShiftC, rightRef)
SHIFT_TESTS(int32_t, 32s, RShiftC, rightRef)

TEST(ImageShift, FixedValues)
{
    // 3 << 7 is 0x180; bit 8 falls off and 0x80 stays, with no saturation to 255.
    uint8_t b = 3;
    EXPECT_EQ(zyliLShiftC_8u_C1IR(7, &b, 1, {1, 1}), StatusOk);
    EXPECT_EQ(b, 0x80);
    int16_t h[6] = {32767, -32768, -5, 5, -1, -2};
    int16_t r[6];
    // From 15 upwards all counts give the pure sign fill, 0 for 32767 and -1 for -32768.
    for (const uint32_t c : {15u, 16u, 31u, 32u, 0xFFFFFFFFu}) {
        ASSERT_EQ(zyliRShiftC_16s_C1R(h, 12, c, r, 12, {2, 1}), StatusOk);
        EXPECT_EQ(r[0], 0);
        EXPECT_EQ(r[1], -1);
    }
    // An arithmetic shift rounds towards minus infinity, not towards zero: -5 >> 1 is -3 while 5
    // >> 1 is 2, and -1 stays -1.
    ASSERT_EQ(zyliRShiftC_16s_C1R(h, 12, 1, r, 12, {6, 1}), StatusOk);
    EXPECT_EQ(std::vector<int16_t>(r, r + 6), (std::vector<int16_t>{16383, -16384, -3, 2, -1, -1}));
    int32_t w[3] = {1, 3, -7}, o[3];
    // Just the lowest bit survives a shift by 31, so 1 and 3 both end as INT_MIN.
    ASSERT_EQ(zyliLShiftC_32s_C1R(w, 12, 31, o, 12, {2, 1}), StatusOk);
    EXPECT_EQ(o[0], INT32_MIN);
    EXPECT_EQ(o[1], INT32_MIN);
    // A count taken modulo 32 would leave the 1 unchanged here.
    ASSERT_EQ(zyliLShiftC_32s_C1R(w, 12, 32, o, 12, {2, 1}), StatusOk);
    EXPECT_EQ(o[0], 0);
    ASSERT_EQ(zyliRShiftC_32s_C1R(w + 2, 4, 2, o, 4, {1, 1}), StatusOk);
    EXPECT_EQ(o[0], -2);
    uint16_t u = 0xFFFF;
    // Three counts are enough for AC4; the alpha value 9 must come through unshifted.
    const uint32_t c4[3] = {4, 4, 4};
    uint16_t px[4] = {0xFFFF, 0xFFFF, 0xFFFF, 9};
    EXPECT_EQ(zyliLShiftC_16u_AC4IR(c4, px, 8, {1, 1}), StatusOk);
    EXPECT_EQ(px[0], 0xFFF0);
    EXPECT_EQ(px[3], 9);
    EXPECT_EQ(zyliLShiftC_16u_C1IR(0, &u, 2, {1, 1}), StatusOk);
    EXPECT_EQ(u, 0xFFFF);
}

} // namespace
