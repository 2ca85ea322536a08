// Thresholds: clamping, replacement by a value and two-sided replacement over
// every type, layout and form against the element rules, with NaN, signed
// zero and level order cases, the argument checks in their orders, and the
// forms OpenCV defines alike compared with cv::threshold.
#include "zylimage.h"

#include "common/image_kit.h"
#include "image/arith_unary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

using namespace zyltest;

// The relation codes as the exports take them. The argument test below expects StatusBadMode for
// other numbers such as 1, 2, 3, 5 and -1.
enum : int32_t { Less = 0, Greater = 4 };

// Levels and values for one call: per channel, drawn from the element
// range; floats also from the specials in a few channels.
template <class T>
struct Consts {
    // level and value serve the one-sided forms and the lower side of the two-sided ones; levelGT
    // and valueGT serve its upper side. C1 calls use entry 0, C3 and AC4 calls read three entries
    // and C4 calls four.
    T level[4], value[4], levelGT[4], valueGT[4];
};

// Draws one set of constants from the caller's generator, so a fixed seed repeats the same run.
// Pass ordered as true for the two-sided forms, which reject a lower level above the upper one.
template <class T>
Consts<T> randomConsts(std::mt19937& g, bool ordered)
{
    Consts<T> k;
    for (int c = 0; c < 4; ++c) {
        if constexpr (std::is_floating_point_v<T>) {
            std::uniform_real_distribution<double> u(-1000, 1000);
            k.level[c] = T(u(g));
            k.value[c] = T(u(g));
            k.levelGT[c] = T(u(g));
            k.valueGT[c] = T(u(g));
        } else {
            // Drawn as int64_t because the standard distribution is not defined for 8-bit types,
            // and because it holds the limits of each integer type used here. The whole range is
            // covered, so levels near the ends can occur.
            std::uniform_int_distribution<int64_t> u(std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
            k.level[c] = T(u(g));
            k.value[c] = T(u(g));
            k.levelGT[c] = T(u(g));
            k.valueGT[c] = T(u(g));
        }
        // Only the levels change places: 30 and 10 become 10 and 30, while the replacement values
        // stay where they were drawn. Equal levels are left alone, since they are valid.
        if (ordered && k.levelGT[c] < k.level[c])
            std::swap(k.level[c], k.levelGT[c]);
    }
    return k;
}

// The element rules, as the operand order of each layout has them.
template <class T>
T clampRef(T x, T l, bool greater, bool oneChannel)
{
    // One channel: a failed comparison keeps the element. A NaN element stays NaN, a NaN level
    // changes nothing, and -0 against a level of +0 stays -0 because the two compare equal.
    if (oneChannel)
        return greater ? (l < x ? l : x) : (l > x ? l : x);
    // Several channels: a failed comparison gives the level. A NaN element becomes the level, a
    // NaN level reaches the result, and -0 against a level of +0 becomes +0. For integers both
    // branches agree.
    return greater ? (x < l ? x : l) : (x > l ? x : l);
}

template <class T>
T valRef(T x, T l, T v, bool greater, bool oneChannel)
{
    // The greater form is the same for each layout: an element equal to the level, or NaN on
    // either side, is kept.
    if (greater)
        return l < x ? v : x;
    // With one channel a NaN element or level makes the test false, so the element is kept.
    if (oneChannel)
        return x < l ? v : x;
    // With several channels the test is turned round, so a NaN on either side makes it fail and
    // selects the replacement. For ordinary numbers it matches the one-channel test: with level 5,
    // 5 is kept and 4 replaced.
    return l <= x ? x : v;
}

// a and p are the lower level and its replacement, b and q the upper ones. The upper test comes
// first, and an element from a to b inclusive is kept. NaN fails both tests and ends at p. There
// is no one-channel variant, so a single rule serves every layout.
template <class T>
T twoRef(T x, T a, T p, T b, T q)
{
    return b < x ? q : (a <= x ? x : p);
}

// Random contents, with special float values mixed in afterwards so that the NaN and zero branches
// of the rules are reached. The order matters, because the random fill would overwrite the
// specials.
template <class T>
void fillSource(GuardedImage<T>& s)
{
    s.fillRandom();
    if constexpr (std::is_floating_point_v<T>)
        mixFloatSpecials(s);
}

// Checks every form of one family member over the sizes of the one-image
// table, against `ref(x, channel)`.
template <class T>
void runForms(const UnaryForms<T>& f, std::function<T(T, int)> ref)
{
    UnaryRule<T> rule;
    // The rule passes a third argument that thresholds do not need. ref is captured by value, so
    // the rule holds its own copy of the function.
    rule.refChannel = [ref](T x, int c, int) { return ref(x, c); };
    rule.fill = [](GuardedImage<T>& s) { fillSource(s); };
    checkUnaryForms(f, rule);
}

// The R and IR forms of zyli<name>R / zyli<name>IR with the trailing
// arguments given.
#define FORMS(T, name, st, cp, ...)                                                                                   \
    UnaryForms<T>                                                                                                     \
    {                                                                                                                 \
        #name, st, cp,                                                                                                \
            [&](const T* s, int32_t ss, T* d, int32_t sd, RoiSize r, int) {                                           \
                return zyli##name##R(s, ss, d, sd, r, __VA_ARGS__);                                                   \
            },                                                                                                        \
            [&](T* d, int32_t sd, RoiSize r, int) { return zyli##name##IR(d, sd, r, __VA_ARGS__); }                   \
    }

// Defines three tests for one element type. T is the C++ type and t the suffix pasted into test
// and function names. The form with a relation argument and the dedicated GT or LT form are
// checked against the same rule, so they must agree. AC4 passes 4 stored and 3 processed channels.
// The lambdas made by FORMS capture the constants by reference, so each must run while k and l1
// are in scope, as it does here. Fixed seeds make failures repeatable.
#define THRESHOLD_TESTS(T, t)                                                                                         \
    TEST(ImageThreshold, Clamp_##t)                                                                                   \
    {                                                                                                                 \
        std::mt19937 g(11);                                                                                           \
        for (int rep = 0; rep < 2; ++rep) {                                                                           \
            const Consts<T> k = randomConsts<T>(g, false);                                                            \
            const T l1 = k.level[0];                                                                                  \
            for (const bool gt : {true, false}) {                                                                     \
                const int32_t rel = gt ? Greater : Less;                                                              \
                const auto c1 = [&](T x, int) { return clampRef(x, l1, gt, true); };                                  \
                const auto cn = [&](T x, int c) { return clampRef(x, k.level[c], gt, false); };                       \
                runForms<T>(FORMS(T, Threshold_##t##_C1, 1, 1, l1, rel), c1);                                         \
                runForms<T>(FORMS(T, Threshold_##t##_C3, 3, 3, k.level, rel), cn);                                    \
                runForms<T>(FORMS(T, Threshold_##t##_AC4, 4, 3, k.level, rel), cn);                                   \
                if (gt) {                                                                                             \
                    runForms<T>(FORMS(T, Threshold_GT_##t##_C1, 1, 1, l1), c1);                                       \
                    runForms<T>(FORMS(T, Threshold_GT_##t##_C3, 3, 3, k.level), cn);                                  \
                    runForms<T>(FORMS(T, Threshold_GT_##t##_AC4, 4, 3, k.level), cn);                                 \
                } else {                                                                                              \
                    runForms<T>(FORMS(T, Threshold_LT_##t##_C1, 1, 1, l1), c1);                                       \
                    runForms<T>(FORMS(T, Threshold_LT_##t##_C3, 3, 3, k.level), cn);                                  \
                    runForms<T>(FORMS(T, Threshold_LT_##t##_AC4, 4, 3, k.level), cn);                                 \
                }                                                                                                     \
            }                                                                                                         \
        }                                                                                                             \
    }                                                                                                                 \
    TEST(ImageThreshold, Value_##t)                                                                                   \
    {                                                                                                                 \
        std::mt19937 g(12);                                                                                           \
        for (int rep = 0; rep < 2; ++rep) {                                                                           \
            const Consts<T> k = randomConsts<T>(g, false);                                                            \
            const T l1 = k.level[0], v1 = k.value[0];                                                                 \
            for (const bool gt : {true, false}) {                                                                     \
                const int32_t rel = gt ? Greater : Less;                                                              \
                const auto c1 = [&](T x, int) { return valRef(x, l1, v1, gt, true); };                                \
                const auto cn = [&](T x, int c) { return valRef(x, k.level[c], k.value[c], gt, false); };             \
                runForms<T>(FORMS(T, Threshold_Val_##t##_C1, 1, 1, l1, v1, rel), c1);                                 \
                runForms<T>(FORMS(T, Threshold_Val_##t##_C3, 3, 3, k.level, k.value, rel), cn);                       \
                runForms<T>(FORMS(T, Threshold_Val_##t##_AC4, 4, 3, k.level, k.value, rel), cn);                      \
                if (gt) {                                                                                             \
                    runForms<T>(FORMS(T, Threshold_GTVal_##t##_C1, 1, 1, l1, v1), c1);                                \
                    runForms<T>(FORMS(T, Threshold_GTVal_##t##_C3, 3, 3, k.level, k.value), cn);                      \
                    runForms<T>(FORMS(T, Threshold_GTVal_##t##_AC4, 4, 3, k.level, k.value), cn);                     \
                    runForms<T>(FORMS(T, Threshold_GTVal_##t##_C4, 4, 4, k.level, k.value), cn);                      \
                } else {                                                                                              \
                    runForms<T>(FORMS(T, Threshold_LTVal_##t##_C1, 1, 1, l1, v1), c1);                                \
                    runForms<T>(FORMS(T, Threshold_LTVal_##t##_C3, 3, 3, k.level, k.value), cn);                      \
                    runForms<T>(FORMS(T, Threshold_LTVal_##t##_AC4, 4, 3, k.level, k.value), cn);                     \
                    runForms<T>(FORMS(T, Threshold_LTVal_##t##_C4, 4, 4, k.level, k.value), cn);                      \
                }                                                                                                     \
            }                                                                                                         \
        }                                                                                                             \
    }                                                                                                                 \
    TEST(ImageThreshold, TwoSided_##t)                                                                                \
    {                                                                                                                 \
        std::mt19937 g(13);                                                                                           \
        for (int rep = 0; rep < 2; ++rep) {                                                                           \
            const Consts<T> k = randomConsts<T>(g, true);                                                             \
            const auto cn = [&](T x, int c) { return twoRef(x, k.level[c], k.value[c], k.levelGT[c], k.valueGT[c]); }; \
            runForms<T>(FORMS(T, Threshold_LTValGTVal_##t##_C1, 1, 1, k.level[0], k.value[0], k.levelGT[0],          \
                              k.valueGT[0]),                                                                          \
                        cn);                                                                                          \
            runForms<T>(FORMS(T, Threshold_LTValGTVal_##t##_C3, 3, 3, k.level, k.value, k.levelGT, k.valueGT), cn);   \
            runForms<T>(FORMS(T, Threshold_LTValGTVal_##t##_AC4, 4, 3, k.level, k.value, k.levelGT, k.valueGT), cn);  \
        }                                                                                                             \
    }

// Each line creates Clamp, Value and TwoSided for one type. The suffix has to match the type,
// since it selects the exported functions that are called.
THRESHOLD_TESTS(uint8_t, 8u)
THRESHOLD_TESTS(int16_t, 16s)
THRESHOLD_TESTS(uint16_t, 16u)
THRESHOLD_TESTS(float, 32f)

// The values the element rules fix at their edges.
TEST(ImageThreshold, FixedValues)
{
    // Runs f on a 1 x 1 image with a step of one element and returns the result. f receives the
    // five image arguments as a pack, and the lambdas below append the levels and values, so one
    // helper serves functions with different constants.
    auto one = [](auto f, auto x) {
        decltype(x) d = 0;
        EXPECT_EQ(f(&x, int32_t(sizeof x), &d, int32_t(sizeof x), RoiSize{1, 1}), StatusOk);
        return d;
    };
    // Greater is strict, though a clamp gives 128 for an element of 128 either way. Above the
    // level 200 drops to 128, and below it 5 is unchanged.
    for (const auto& [x, want] : {std::pair{200, 128}, {128, 128}, {5, 5}})
        EXPECT_EQ(one([](auto... a) { return zyliThreshold_GT_8u_C1R(a..., 128); }, uint8_t(x)), want);
    // The lower clamp with a negative level: -100 rises to -5, while 3 stays.
    for (const auto& [x, want] : {std::pair{-100, -5}, {-5, -5}, {3, 3}})
        EXPECT_EQ(one([](auto... a) { return zyliThreshold_LT_16s_C1R(a..., -5); }, int16_t(x)), want);
    // Level and element both lie above 32767, in the upper half of the unsigned range. The clamp
    // returns the level, and the next call returns the replacement 1.
    EXPECT_EQ(one([](auto... a) { return zyliThreshold_GT_16u_C1R(a..., 40000); }, uint16_t(50000)), 40000);
    EXPECT_EQ(one([](auto... a) { return zyliThreshold_GTVal_16u_C1R(a..., 40000, 1); }, uint16_t(50000)), 1);
    // Both levels are inclusive: 50 and 200 are kept, 49 takes the lower value 0 and 201 the upper
    // value 255.
    for (const auto& [x, want] : {std::pair{49, 0}, {50, 50}, {200, 200}, {201, 255}})
        EXPECT_EQ(one([](auto... a) { return zyliThreshold_LTValGTVal_8u_C1R(a..., 50, 0, 200, 255); }, uint8_t(x)), want);
    // Equal levels are accepted and leave a single value, 100, unchanged.
    for (const auto& [x, want] : {std::pair{99, 1}, {100, 100}, {101, 2}})
        EXPECT_EQ(one([](auto... a) { return zyliThreshold_LTValGTVal_8u_C1R(a..., 100, 1, 100, 2); }, uint8_t(x)), want);

    // 32f: NaN elements and levels, and equal zeros, as each layout's operand order gives.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The float version of the helper. The destination starts at 7, a result none of the cases
    // below expects, so a call that writes nothing is caught.
    auto f1 = [](auto f, float x) {
        float d = 7;
        EXPECT_EQ(f(&x, 4, &d, 4, RoiSize{1, 1}), StatusOk);
        return d;
    };
    // One three-channel pixel, so both steps are 12 bytes. The result is returned as a vector so
    // that a case can look at the one channel it is about.
    auto f3 = [](auto f, float x0, float x1, float x2) {
        float s[3] = {x0, x1, x2}, d[3] = {7, 7, 7};
        EXPECT_EQ(f(s, 12, d, 12, RoiSize{1, 1}), StatusOk);
        return std::vector<float>(d, d + 3);
    };
    // The test 1 < NaN is false, so the single channel keeps its NaN.
    EXPECT_TRUE(std::isnan(f1([&](auto... a) { return zyliThreshold_GT_32f_C1R(a..., 1.0f); }, nan)));
    const float lv[3] = {1, 2, 3};
    // Channel 1 holds NaN against level 2. NaN < 2 is false, and in this operand order that
    // selects the level.
    EXPECT_EQ(f3([&](auto... a) { return zyliThreshold_GT_32f_C3R(a..., lv); }, 0, nan, 9)[1], 2.0f);
    // 0 < -0 is false, so the element survives with its sign. signbit is needed because -0 == 0
    // would hide a lost sign.
    EXPECT_TRUE(std::signbit(f1([](auto... a) { return zyliThreshold_GT_32f_C1R(a..., 0.0f); }, -0.0f)));
    const float zeros[3] = {0, 0, 0};
    // The same zeros with three channels: -0 < 0 is false, so the level +0 is returned and the
    // sign is gone.
    EXPECT_FALSE(std::signbit(f3([&](auto... a) { return zyliThreshold_GT_32f_C3R(a..., zeros); }, -0.0f, 0, 0)[0]));
    const float nanLevel[3] = {0, 0, nan};
    // 5 > NaN is false, which selects the level, so channel 2 becomes NaN.
    EXPECT_TRUE(std::isnan(f3([&](auto... a) { return zyliThreshold_LT_32f_C3R(a..., nanLevel); }, 5, 5, 5)[2]));
    // With one channel the same NaN level changes nothing: NaN > 5 is false and 5 is returned.
    EXPECT_EQ(f1([&](auto... a) { return zyliThreshold_LT_32f_C1R(a..., nan); }, 5.0f), 5.0f);
    // Replacement: NaN kept by C1 and by greater, replaced by less in C3.
    const float vals[3] = {10, 20, 30};
    // NaN < 1 is false, so the element is not replaced by 9.
    EXPECT_TRUE(std::isnan(f1([&](auto... a) { return zyliThreshold_LTVal_32f_C1R(a..., 1.0f, 9.0f); }, nan)));
    EXPECT_TRUE(std::isnan(f3([&](auto... a) { return zyliThreshold_GTVal_32f_C3R(a..., lv, vals); }, nan, 0, 0)[0]));
    // The test here is 1 <= NaN, also false, but its false branch is the replacement: channel 0
    // becomes 10.
    EXPECT_EQ(f3([&](auto... a) { return zyliThreshold_LTVal_32f_C3R(a..., lv, vals); }, nan, 5, 5)[0], 10.0f);
    const float nanLevel1[3] = {0, nan, 0};
    // A NaN level replaces too: NaN <= 5 is false, so channel 1 becomes 20 although its element is
    // an ordinary number.
    EXPECT_EQ(f3([&](auto... a) { return zyliThreshold_LTVal_32f_C3R(a..., nanLevel1, vals); }, 5, 5, 5)[1], 20.0f);
    // With one channel a NaN level replaces nothing, not even an element as low as -5.
    EXPECT_EQ(f1([&](auto... a) { return zyliThreshold_LTVal_32f_C1R(a..., nan, 9.0f); }, -5.0f), -5.0f);
    // Two-sided: a NaN element takes the value below; a NaN upper level replaces nothing from above.
    EXPECT_EQ(f1([&](auto... a) { return zyliThreshold_LTValGTVal_32f_C1R(a..., 0.0f, 1.0f, 5.0f, 2.0f); }, nan), 1.0f);
    // NaN < 99 is false, and 0 <= 99 then keeps the element.
    EXPECT_EQ(f1([&](auto... a) { return zyliThreshold_LTValGTVal_32f_C1R(a..., 0.0f, 1.0f, nan, 2.0f); }, 99.0f), 99.0f);
    // A NaN upper level leaves the lower side working: -9 is below 0 and becomes 1.
    EXPECT_EQ(f1([&](auto... a) { return zyliThreshold_LTValGTVal_32f_C1R(a..., 0.0f, 1.0f, nan, 2.0f); }, -9.0f), 1.0f);

    // 16s C4 replacement, per channel.
    const int16_t lev[4] = {0, 0, 0, 100}, val[4] = {1, 2, 3, 4};
    // Channel 3 has its own level of 100, so 99 is replaced by 4, while channel 1 keeps 5 because
    // it is not below 0. Using one channel's level for the rest would fail here.
    int16_t px[4] = {-1, 5, -7, 99};
    EXPECT_EQ(zyliThreshold_LTVal_16s_C4IR(px, 8, RoiSize{1, 1}, lev, val), StatusOk);
    EXPECT_EQ(std::vector<int16_t>(px, px + 4), (std::vector<int16_t>{1, 5, 3, 4}));
}

// Argument checks: images, size, steps, then relation or constants as each
// family orders them; a failed call writes nothing.
TEST(ImageThreshold, ArgumentChecks)
{
    GuardedImage<uint8_t> img(4, 2, 4);
    img.fillRandom();
    // The snapshot is compared after the run of failing calls. A call expected to succeed on this
    // buffer must therefore come after that comparison.
    const auto before = img.snapshot();
    uint8_t* p = img.ptr();
    const int32_t s = img.step();
    // Four by two pixels of up to four bytes fit the buffer, so in the calls that use it the image
    // is valid and the tested argument decides the status.
    const RoiSize ok{4, 2};
    const uint8_t lv[4] = {1, 2, 3, 4};

    // The common image checks of every family, through the one-image table.
    checkUnaryArguments<uint8_t>({"Threshold_8u_C1", 1, 1,
                                  [](const uint8_t* a, int32_t sa, uint8_t* b, int32_t sb, RoiSize r, int) {
                                      // Level 1 with relation 4 is a valid pair, so the statuses
                                      // seen by the shared checker come from the image arguments.
                                      return zyliThreshold_8u_C1R(a, sa, b, sb, r, 1, 4);
                                  },
                                  [](uint8_t* b, int32_t sb, RoiSize r, int) { return zyliThreshold_8u_C1IR(b, sb, r, 1, 4); }},
                                 UnaryCheckOrder::SizeThenStep);
    // The null in place of the second function means that no in-place form is supplied for this
    // entry.
    checkUnaryArguments<uint16_t>({"Threshold_Val_16u_C3", 3, 3,
                                   [](const uint16_t* a, int32_t sa, uint16_t* b, int32_t sb, RoiSize r, int) {
                                       const uint16_t l[3] = {1, 2, 3};
                                       return zyliThreshold_Val_16u_C3R(a, sa, b, sb, r, l, l, 0);
                                   },
                                   nullptr},
                                  UnaryCheckOrder::SizeThenStep);
    checkUnaryArguments<float>({"Threshold_LTValGTVal_32f_AC4", 4, 3,
                                [](const float* a, int32_t sa, float* b, int32_t sb, RoiSize r, int) {
                                    // Each lower level is below its upper one, so the level order
                                    // check cannot be the cause of a failure here.
                                    const float l[3] = {1, 2, 3}, u[3] = {4, 5, 6};
                                    return zyliThreshold_LTValGTVal_32f_AC4R(a, sa, b, sb, r, l, l, u, u);
                                },
                                nullptr},
                               UnaryCheckOrder::SizeThenStep);
    checkUnaryArguments<int16_t>({"Threshold_GTVal_16s_C4", 4, 4,
                                  [](const int16_t* a, int32_t sa, int16_t* b, int32_t sb, RoiSize r, int) {
                                      const int16_t l[4] = {1, 2, 3, 4};
                                      return zyliThreshold_GTVal_16s_C4R(a, sa, b, sb, r, l, l);
                                  },
                                  [](int16_t* b, int32_t sb, RoiSize r, int) {
                                      const int16_t l[4] = {1, 2, 3, 4};
                                      return zyliThreshold_GTVal_16s_C4IR(b, sb, r, l, l);
                                  }},
                                 UnaryCheckOrder::SizeThenStep);

    // Relations: only 0 and 4; checked last in C1 and clamp forms, first in
    // the multi-channel replacement forms.
    for (const int32_t rel : {1, 2, 3, 5, -1}) {
        // Images and levels are valid in these four calls, leaving the relation as the sole fault.
        EXPECT_EQ(zyliThreshold_8u_C1R(p, s, p, s, ok, 9, rel), StatusBadMode);
        EXPECT_EQ(zyliThreshold_8u_C3R(p, s, p, s, ok, lv, rel), StatusBadMode);
        EXPECT_EQ(zyliThreshold_Val_8u_C1IR(p, s, ok, 9, 9, rel), StatusBadMode);
        EXPECT_EQ(zyliThreshold_Val_8u_AC4R(p, s, p, s, ok, lv, lv, rel), StatusBadMode);
    }
    // Source and constants are null too, yet the relation is reported, which shows that this form
    // tests it before the pointers.
    EXPECT_EQ(zyliThreshold_Val_16s_C3R(nullptr, 6, reinterpret_cast<int16_t*>(p), s, ok, nullptr, nullptr, 2), StatusBadMode);
    // The one-channel counterpart with the same bad relation reports the null source, so here the
    // relation comes later.
    EXPECT_EQ(zyliThreshold_Val_16s_C1R(nullptr, 2, reinterpret_cast<int16_t*>(p), s, ok, 0, 0, 2), StatusNullPointer);
    // Levels pointers after size and step.
    EXPECT_EQ(zyliThreshold_8u_C3R(p, s, p, s, ok, nullptr, 4), StatusNullPointer);
    // Zero width and null levels together give the size error, so the size is tested before the
    // levels pointer.
    EXPECT_EQ(zyliThreshold_8u_C3R(p, s, p, s, {0, 2}, nullptr, 4), StatusBadSize);
    // Null levels with a bad relation: in the clamp form the pointer is reported first, the
    // reverse of the multi-channel replacement forms.
    EXPECT_EQ(zyliThreshold_8u_C3R(p, s, p, s, ok, nullptr, 2), StatusNullPointer);
    // The replacement values are tested for null as well as the levels.
    EXPECT_EQ(zyliThreshold_GTVal_8u_AC4R(p, s, p, s, ok, lv, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliThreshold_LTVal_8u_C4IR(p, s, {0, 1}, nullptr, lv), StatusBadSize);
    // Just the last of the four constant arrays is null, so a check that stopped earlier would
    // miss it.
    EXPECT_EQ(zyliThreshold_LTValGTVal_8u_C3R(p, s, p, s, ok, lv, lv, lv, nullptr), StatusNullPointer);
    // The same null with a source step of 0 reports the step, which places the step test before
    // the constants.
    EXPECT_EQ(zyliThreshold_LTValGTVal_8u_C3R(p, 0, p, s, ok, lv, lv, lv, nullptr), StatusBadStep);
    // Level order, per channel: channel 2 alone out of order rejects the call.
    const uint8_t lo[3] = {1, 1, 9}, hi[3] = {5, 5, 8};
    // Channels 0 and 1 have 1 below 5, but channel 2 has 9 above 8.
    EXPECT_EQ(zyliThreshold_LTValGTVal_8u_C3IR(p, s, ok, lo, lo, hi, hi), StatusBadThreshold);
    // The comparison is signed: -10 is above -20, so the call is refused.
    EXPECT_EQ(zyliThreshold_LTValGTVal_16s_C1IR(reinterpret_cast<int16_t*>(p), s, ok, -10, 0, -20, 0), StatusBadThreshold);
    // Mask 0xF marks all four channels as unchanged. It stands before the next call because that
    // one succeeds and may write to the buffer.
    img.expectOnlyRegion(before, 0xF, "failed calls wrote nothing");
    // The levels must be compared as unsigned: 60000 read as a signed 16-bit number would be
    // -5536, below 1000, and the call would be refused.
    EXPECT_EQ(zyliThreshold_LTValGTVal_16u_C1IR(reinterpret_cast<uint16_t*>(p), s, ok, 1000, 0, 60000, 0), StatusOk);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    float f[2] = {1, 2};
    // A NaN lower level is accepted: it is not greater than 1, so the order check does not refuse
    // it.
    EXPECT_EQ(zyliThreshold_LTValGTVal_32f_C1IR(f, 8, {2, 1}, nan, 0, 1, 0), StatusOk);
    // Ordinary float levels out of order, 2 above 1, are still refused.
    EXPECT_EQ(zyliThreshold_LTValGTVal_32f_C1IR(f, 8, {2, 1}, 2, 0, 1, 0), StatusBadThreshold);
}

#ifdef ZYL_HAVE_OPENCV
// The exports OpenCV's forms match, one set per type.
#define CV_FORMS(T, t)                                                                                                \
    StatusCode trunc(const T* s, int32_t ss, T* d, int32_t sd, RoiSize r, T l, int ch)                               \
    {                                                                                                                 \
        const T ls[3] = {l, l, l};                                                                                    \
        return ch == 1 ? zyliThreshold_GT_##t##_C1R(s, ss, d, sd, r, l) : zyliThreshold_GT_##t##_C3R(s, ss, d, sd, r, ls); \
    }                                                                                                                 \
    StatusCode gtVal(const T* s, int32_t ss, T* d, int32_t sd, RoiSize r, T l, T v, int ch)                          \
    {                                                                                                                 \
        const T ls[4] = {l, l, l, l}, vs[4] = {v, v, v, v};                                                           \
        return ch == 1   ? zyliThreshold_GTVal_##t##_C1R(s, ss, d, sd, r, l, v)                                       \
               : ch == 3 ? zyliThreshold_GTVal_##t##_C3R(s, ss, d, sd, r, ls, vs)                                     \
                         : zyliThreshold_GTVal_##t##_C4R(s, ss, d, sd, r, ls, vs);                                    \
    }                                                                                                                 \
    StatusCode ltVal(const T* s, int32_t ss, T* d, int32_t sd, RoiSize r, T l, T v, int ch)                          \
    {                                                                                                                 \
        const T ls[4] = {l, l, l, l}, vs[4] = {v, v, v, v};                                                           \
        return ch == 1   ? zyliThreshold_LTVal_##t##_C1R(s, ss, d, sd, r, l, v)                                       \
               : ch == 3 ? zyliThreshold_LTVal_##t##_C3R(s, ss, d, sd, r, ls, vs)                                     \
                         : zyliThreshold_LTVal_##t##_C4R(s, ss, d, sd, r, ls, vs);                                    \
    }
// Each line adds overloads of trunc, gtVal and ltVal for one type, told apart by their pointer
// types, so the comparison template can call them by one name. trunc handles 1 or 3 channels and
// treats another count as 3, so callers must not pass 4.
CV_FORMS(uint8_t, 8u)
CV_FORMS(int16_t, 16s)
CV_FORMS(uint16_t, 16u)
CV_FORMS(float, 32f)

// cv::threshold over a whole image with one level: TRUNC is the greater
// clamp, TOZERO_INV the greater replacement by 0, and for integers TOZERO
// the less replacement by 0 below level + 1. A three- or four-channel image
// takes the one level in every channel.
template <class T>
void compareWithOpenCv(int cvDepth, int channels)
{
    cv::setNumThreads(1);
    for (const RoiSize roi : {RoiSize{1, 1}, RoiSize{37, 5}, RoiSize{64, 64}, RoiSize{301, 3}}) {
        cv::Mat src(roi.height, roi.width, CV_MAKETYPE(cvDepth, channels));
        const bool fl = std::is_floating_point_v<T>;
        // The upper bound of cv::randu is exclusive, so 1 is added for integers to let the type's
        // maximum occur.
        cv::randu(src, cv::Scalar::all(fl ? -1000 : double(std::numeric_limits<T>::min())),
                  cv::Scalar::all(fl ? 1000 : double(std::numeric_limits<T>::max()) + 1));
        // Taking the level from the image ensures that at least one element equals it, which
        // exercises the boundary between keeping and replacing. With several channels it is
        // channel 0 of the first pixel.
        const T level = src.at<T>(0, 0);
        const int32_t step = int32_t(src.step[0]);
        const std::string what = std::string(typeName<T>()) + " C" + std::to_string(channels) + " " + sizeName(roi);
        for (const int kind : {cv::THRESH_TRUNC, cv::THRESH_TOZERO_INV, cv::THRESH_TOZERO}) {
            // TOZERO keeps elements above the level, which for integers is the same as replacing
            // those below level + 1: with level 10, 10 becomes 0 and 11 stays. Floats have no such
            // next value to use, and at the type's maximum level + 1 would not fit in T.
            if (kind == cv::THRESH_TOZERO && (fl || level == std::numeric_limits<T>::max()))
                continue;
            if (kind == cv::THRESH_TRUNC && channels == 4) // no four-channel clamp
                continue;
            cv::Mat want, got(src.size(), src.type());
            cv::threshold(src, want, double(level), 0, kind);
            const T* s = src.ptr<T>();
            T* d = got.ptr<T>();
            // The kind chooses the matching function. ltVal gets level + 1, so the skip above for
            // the maximum level has to come first.
            const StatusCode st = kind == cv::THRESH_TRUNC      ? trunc(s, step, d, step, roi, level, channels)
                                  : kind == cv::THRESH_TOZERO_INV ? gtVal(s, step, d, step, roi, level, T(0), channels)
                                                                  : ltVal(s, step, d, step, roi, T(level + 1), T(0), channels);
            ASSERT_EQ(st, StatusOk) << what;
            // The infinity norm is the largest absolute difference, so 0 demands equality in every
            // element with no rounding allowance.
            EXPECT_EQ(cv::norm(want, got, cv::NORM_INF), 0.0) << what << " kind " << kind;
        }
    }
}

TEST(ImageThreshold, SameAsOpenCv)
{
    // The counts 1, 3 and 4 match the layouts that gtVal and ltVal choose between. AC4 is left
    // out, since cv::threshold treats the fourth channel like the others.
    for (const int ch : {1, 3, 4}) {
        compareWithOpenCv<uint8_t>(CV_8U, ch);
        compareWithOpenCv<int16_t>(CV_16S, ch);
        compareWithOpenCv<uint16_t>(CV_16U, ch);
        compareWithOpenCv<float>(CV_32F, ch);
    }
}
#endif

} // namespace
