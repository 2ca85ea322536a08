// Division by constants: every type, layout and form, the _L forms through
// the 32-bit path and through the 64-bit walk, against the exact quotient
// rounded half to even and saturated over the whole range of scale factors
// (32f: the product by the rounded reciprocal); the checks in their orders,
// AC4 alpha, and the fixed values of the rule.
#include "zylimage.h"

#include "common/image_kit.h"
#include "image/arith_unary.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <type_traits>
#include <vector>

namespace {

using namespace zyltest;

// x * 2^-sf / v rounded half to even, saturated to T.
template <class T>
T divRef(T x, T v, int sf)
{
    // Two roundings, first of 1 / v and then of the product, so the result can differ in the last
    // bit from x / v. The order of operations is part of what is compared.
    if constexpr (std::is_floating_point_v<T>) {
        return x * (1.0f / v);
    } else {
        using I = __int128;
        // A scale factor moves into the numerator or the denominator as a whole power of two, so
        // nothing is lost before the one rounding at the end. With 16-bit values and factors up to
        // 40 either way the numbers stay far inside 128 bits.
        I num = I(x), den = I(v);
        if (sf < 0)
            num <<= -sf;
        else
            den <<= sf;
        // With a positive denominator the sign of the remainder depends on the numerator alone.
        if (den < 0) {
            num = -num;
            den = -den;
        }
        I q = num / den, r = num % den; // truncated
        // Turns truncation into floor, so that 0 <= r < den and one comparison rounds both signs.
        // For -7 / 2, q = -3 and r = -1 become q = -4 and r = 1.
        if (r < 0) {
            q -= 1;
            r += den;
        }
        // On a tie an odd floor moves up and an even one stays: -7 / 2 keeps -4, 5 / 2 keeps 2 and
        // 7 / 2 goes from 3 to 4.
        if (2 * r > den || (2 * r == den && (q & 1)))
            q += 1;
        const I lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
        // Limits are applied in the wide type; narrowing first would wrap 32768 to -32768 instead
        // of giving 32767.
        return T(q < lo ? lo : q > hi ? hi : q);
    }
}

// The factors for each type reach past both ends. For 8u, 255 / 512 is already 0 at 9 and 65536 /
// 255 saturates at -16; for 16 bits the ends are 17 and -32. Float has no scaling, so its single 0
// just makes the loops run once.
template <class T>
std::vector<int> scaleFactors()
{
    if constexpr (std::is_same_v<T, float>)
        return {0};
    else if constexpr (std::is_same_v<T, uint8_t>)
        return {0, 1, -1, 3, -7, 8, 9, -15, -16, 30, -40};
    else
        return {0, 1, -1, 5, -9, 15, 16, 17, -30, -31, -32, -40, 40};
}

// Runs one layout through checkUnaryForms with divRef as the rule for each channel, c choosing the
// constant. The rule keeps the pointer v, not a copy, so the array must outlive the call; it needs
// a constant for every computed channel.
template <class T>
void runForms(const UnaryForms<T>& f, const T* v)
{
    UnaryRule<T> rule;
    rule.scaleFactors = scaleFactors<T>();
    rule.refChannel = [v](T x, int c, int sf) { return divRef(x, v[c], sf); };
    checkUnaryForms(f, rule);
}

// Builds the UnaryForms entry of one layout from the pasted function name: st stored channels, cp
// computed ones. val is a single value for C1 and a pointer for the other layouts, and lands in
// the same argument place either way. The lambdas capture by reference, so the entry must not
// outlive the scope that holds val.
#define SFS_FORMS(T, name, st, cp, val)                                                                               \
    UnaryForms<T>                                                                                                     \
    {                                                                                                                 \
        #name, st, cp,                                                                                                \
            [&](const T* s, int32_t ss, T* d, int32_t sd, RoiSize r, int sf) {                                        \
                return zyliDivC_##name##RSfs(s, ss, val, d, sd, r, sf);                                               \
            },                                                                                                        \
            [&](T* d, int32_t sd, RoiSize r, int sf) { return zyliDivC_##name##IRSfs(val, d, sd, r, sf); }            \
    }
// As SFS_FORMS, but the 32f functions take no scale factor; the lambdas accept one and drop it, so
// UnaryForms has the same shape for all types.
#define FLT_FORMS(T, name, st, cp, val)                                                                               \
    UnaryForms<T>                                                                                                     \
    {                                                                                                                 \
        #name, st, cp,                                                                                                \
            [&](const T* s, int32_t ss, T* d, int32_t sd, RoiSize r, int) {                                           \
                return zyliDivC_##name##R(s, ss, val, d, sd, r);                                                      \
            },                                                                                                        \
            [&](T* d, int32_t sd, RoiSize r, int) { return zyliDivC_##name##IR(val, d, sd, r); }                      \
    }

// The _L forms: the 32-bit path with the image's own steps, and the walk
// (a step no int32 holds, one row a call) for the R and IR forms.
template <class T, class RL, class IRL>
void checkL(const char* name, int stored, int computed, const T* v, int sf, RL rl, IRL irl)
{
    // 2^33 does not fit an int32_t. The calls that use it with an image pass one row each, so the
    // step is never added to reach memory outside the image.
    const int64_t walk = int64_t(1) << 33;
    // A single pixel, a short image of several rows and a long row.
    for (const RoiSize roi : {RoiSize{1, 1}, RoiSize{33, 3}, RoiSize{1030, 2}}) {
        GuardedImage<T> s(roi.width, roi.height, stored), d(roi.width, roi.height, stored, 2 * int(sizeof(T)));
        s.fillRandom();
        d.fillRandom();
        const auto before = d.snapshot();
        // Reads s, which stays unchanged throughout, so the same reference serves the in-place
        // runs made on copies.
        const auto want = [&](int x, int y, int c) { return divRef(s.at(x, y, c), v[c], sf); };
        const std::string what = std::string(name) + " " + sizeName(roi);
        ASSERT_EQ(rl(s.ptr(), s.step(), d.ptr(), d.step(), RoiSizeL{roi.width, roi.height}), StatusOk) << what;
        expectImage(d, computed, want, what + " R_L");
        // The mask 8u names channel 3, which an AC4 call must leave as it was; the other layouts
        // must leave just the surroundings untouched.
        d.expectOnlyRegion(before, stored == computed ? 0u : 8u, what + " R_L");
        // The copy supplies both the operands of the in-place call and the alpha values it has to
        // keep.
        GuardedImage<T> e = s;
        const auto eBefore = e.snapshot();
        // The walk step cannot address the image's second row, so the loop moves the pointer
        // itself and makes a call per row.
        for (int y = 0; y < roi.height; ++y)
            ASSERT_EQ(irl(&e.at(0, y), walk, RoiSizeL{roi.width, 1}), StatusOk) << what;
        expectImage(e, computed, want, what + " IR_L walk");
        e.expectOnlyRegion(eBefore, stored == computed ? 0u : 8u, what + " IR_L walk");
        GuardedImage<T> g = d;
        for (int y = 0; y < roi.height; ++y)
            ASSERT_EQ(rl(&s.at(0, y), walk, &g.at(0, y), walk, RoiSizeL{roi.width, 1}), StatusOk) << what;
        expectImage(g, computed, want, what + " R_L walk");
    }
    T img[8] = {};
    // Size and pointer checks have to hold with steps beyond 32 bits too.
    EXPECT_EQ(rl(img, walk, img, walk, RoiSizeL{0, 1}), StatusBadSize) << name;
    EXPECT_EQ(rl(nullptr, walk, img, walk, RoiSizeL{4, 1}), StatusNullPointer) << name;
    // The height of 0 makes the region empty, so a width of 2^32 with an ordinary step must still
    // be refused.
    EXPECT_EQ(irl(img, 4, RoiSizeL{int64_t(1) << 32, 0}), StatusBadSize) << name;
}

// Defines one TEST per integer type: every divisor set goes through the four layouts, first the
// 32-bit forms over all scale factors, then the _L forms at 0, -3 and 4. T(-7) stays -7 for 16s
// but is 249 for 8u and 65529 for 16u, so one list gives negative and large divisors. The sets
// contain no zero, since these calls must return StatusOk. C1 uses v[0] alone; AC4 is handed all
// four constants but compared on three channels.
#define INT_TESTS(T, t)                                                                                               \
    TEST(ImageDivC, Forms_##t)                                                                                        \
    {                                                                                                                 \
        for (const auto& vs : std::vector<std::vector<T>>{{3, 3, 3, 3}, {1, 2, 5, 7}, {T(-7), 255, 1, 2},             \
                                                          {std::numeric_limits<T>::max(), 1, 3, 14}}) {              \
            const T v[4] = {vs[0], vs[1], vs[2], vs[3]};                                                              \
            runForms<T>(SFS_FORMS(T, t##_C1, 1, 1, v[0]), v);                                                         \
            runForms<T>(SFS_FORMS(T, t##_C3, 3, 3, v), v);                                                            \
            runForms<T>(SFS_FORMS(T, t##_C4, 4, 4, v), v);                                                            \
            runForms<T>(SFS_FORMS(T, t##_AC4, 4, 3, v), v);                                                           \
            for (const int sf : {0, -3, 4}) {                                                                         \
                checkL<T>(#t "_C1", 1, 1, v, sf,                                                                      \
                          [&](const T* s, int64_t ss, T* d, int64_t sd, RoiSizeL r) {                                 \
                              return zyliDivC_##t##_C1RSfs_L(s, ss, v[0], d, sd, r, sf);                              \
                          },                                                                                          \
                          [&](T* d, int64_t sd, RoiSizeL r) { return zyliDivC_##t##_C1IRSfs_L(v[0], d, sd, r, sf); }); \
                checkL<T>(#t "_C3", 3, 3, v, sf,                                                                      \
                          [&](const T* s, int64_t ss, T* d, int64_t sd, RoiSizeL r) {                                 \
                              return zyliDivC_##t##_C3RSfs_L(s, ss, v, d, sd, r, sf);                                 \
                          },                                                                                          \
                          [&](T* d, int64_t sd, RoiSizeL r) { return zyliDivC_##t##_C3IRSfs_L(v, d, sd, r, sf); });   \
                checkL<T>(#t "_C4", 4, 4, v, sf,                                                                      \
                          [&](const T* s, int64_t ss, T* d, int64_t sd, RoiSizeL r) {                                 \
                              return zyliDivC_##t##_C4RSfs_L(s, ss, v, d, sd, r, sf);                                 \
                          },                                                                                          \
                          [&](T* d, int64_t sd, RoiSizeL r) { return zyliDivC_##t##_C4IRSfs_L(v, d, sd, r, sf); });   \
                checkL<T>(#t "_AC4", 4, 3, v, sf,                                                                     \
                          [&](const T* s, int64_t ss, T* d, int64_t sd, RoiSizeL r) {                                 \
                              return zyliDivC_##t##_AC4RSfs_L(s, ss, v, d, sd, r, sf);                                \
                          },                                                                                          \
                          [&](T* d, int64_t sd, RoiSizeL r) { return zyliDivC_##t##_AC4IRSfs_L(v, d, sd, r, sf); });  \
            }                                                                                                         \
        }                                                                                                             \
    }

// The second argument is pasted into both the test name and the function names, so it has to be
// the type suffix of the library functions.
INT_TESTS(uint8_t, 8u)
INT_TESTS(int16_t, 16s)
INT_TESTS(uint16_t, 16u)

TEST(ImageDivC, Forms_32f)
{
    // 1e-30f has a reciprocal near 1e30, which can push products to infinity, and 1e30f one near
    // 1e-30, which can push them towards zero; the function and divRef have to agree there as
    // well.
    for (const auto& vs : std::vector<std::vector<float>>{{3, 3, 3, 3}, {-0.5f, 7, 1e-30f, 3}, {1e30f, -3, 0.1f, 9}}) {
        const float v[4] = {vs[0], vs[1], vs[2], vs[3]};
        runForms<float>(FLT_FORMS(float, 32f_C1, 1, 1, v[0]), v);
        runForms<float>(FLT_FORMS(float, 32f_C3, 3, 3, v), v);
        runForms<float>(FLT_FORMS(float, 32f_C4, 4, 4, v), v);
        runForms<float>(FLT_FORMS(float, 32f_AC4, 4, 3, v), v);
        // The 0 stands for the scale factor of divRef, which its float branch does not use.
        checkL<float>("32f_C1", 1, 1, v, 0,
                      [&](const float* s, int64_t ss, float* d, int64_t sd, RoiSizeL r) {
                          return zyliDivC_32f_C1R_L(s, ss, v[0], d, sd, r);
                      },
                      [&](float* d, int64_t sd, RoiSizeL r) { return zyliDivC_32f_C1IR_L(v[0], d, sd, r); });
        checkL<float>("32f_C3", 3, 3, v, 0,
                      [&](const float* s, int64_t ss, float* d, int64_t sd, RoiSizeL r) {
                          return zyliDivC_32f_C3R_L(s, ss, v, d, sd, r);
                      },
                      [&](float* d, int64_t sd, RoiSizeL r) { return zyliDivC_32f_C3IR_L(v, d, sd, r); });
        checkL<float>("32f_AC4", 4, 3, v, 0,
                      [&](const float* s, int64_t ss, float* d, int64_t sd, RoiSizeL r) {
                          return zyliDivC_32f_AC4R_L(s, ss, v, d, sd, r);
                      },
                      [&](float* d, int64_t sd, RoiSizeL r) { return zyliDivC_32f_AC4IR_L(v, d, sd, r); });
        checkL<float>("32f_C4", 4, 4, v, 0,
                      [&](const float* s, int64_t ss, float* d, int64_t sd, RoiSizeL r) {
                          return zyliDivC_32f_C4R_L(s, ss, v, d, sd, r);
                      },
                      [&](float* d, int64_t sd, RoiSizeL r) { return zyliDivC_32f_C4IR_L(v, d, sd, r); });
    }
}

// Pins quotients worked out by hand, independent of divRef, then the order of the argument checks
// and the freedom 16u has in its steps.
TEST(ImageDivC, FixedValuesAndChecks)
{
    // Divides a single pixel and checks the status on the way. The int result makes a failure
    // print as a number, not as a character.
    auto d8 = [](uint8_t x, uint8_t v, int sf) {
        uint8_t r = 0;
        EXPECT_EQ(zyliDivC_8u_C1RSfs(&x, 1, v, &r, 1, {1, 1}, sf), StatusOk);
        return int(r);
    };
    // 200 / 3 = 66.67 gives 67; 5 / 2 and 7 / 2 are ties and go to the even 2 and 4. Further down,
    // 255 doubled saturates, 255 / 512 falls to 0, 65536 / 255 = 257 saturates and 91 / 14 is
    // exactly 6.5, so 6.
    EXPECT_EQ(d8(200, 3, 0), 67);
    EXPECT_EQ(d8(5, 2, 0), 2);
    EXPECT_EQ(d8(7, 2, 0), 4);
    EXPECT_EQ(d8(255, 1, -1), 255);
    EXPECT_EQ(d8(255, 1, 9), 0);
    EXPECT_EQ(d8(1, 255, -16), 255);
    EXPECT_EQ(d8(91, 14, 0), 6);
    auto d16 = [](int16_t x, int16_t v, int sf) {
        int16_t r = 0;
        EXPECT_EQ(zyliDivC_16s_C1RSfs(&x, 2, v, &r, 2, {1, 1}, sf), StatusOk);
        return int(r);
    };
    // -3.5 goes to the even -4 and -333.33 to -333. -32768 / -1 would be 32768 and saturates, 5 *
    // 2^31 / -3 saturates downwards, and 0 stays 0 however large the scale.
    EXPECT_EQ(d16(-7, 2, 0), -4);
    EXPECT_EQ(d16(1000, -3, 0), -333);
    EXPECT_EQ(d16(32767, -1, 0), -32767);
    EXPECT_EQ(d16(-32768, -1, 0), 32767);
    EXPECT_EQ(d16(5, -3, -31), -32768);
    EXPECT_EQ(d16(0, -3, -31), 0);
    // Exact halves round to even on every route.
    EXPECT_EQ(d16(91, 14, 0), 6);
    // 147 / 98 is exactly 1.5 and goes to 2; 65535 / 2 = 32767.5 goes to the even 32768.
    uint16_t u[2] = {147, 65535}, ur[2];
    EXPECT_EQ(zyliDivC_16u_C1RSfs(u, 4, 98, ur, 4, {1, 1}, 0), StatusOk);
    EXPECT_EQ(ur[0], 2);
    EXPECT_EQ(zyliDivC_16u_C1RSfs(u + 1, 4, 2, ur, 4, {1, 1}, 0), StatusOk);
    EXPECT_EQ(ur[0], 32768);
    // 60985 / 60984 halved lies just above 0.5, by about 0.000008, so it must give 1. A quotient
    // slightly too small would land on the tie or below it and give 0.
    const uint16_t dv[3] = {60984, 1, 1};
    uint16_t px[3] = {60985, 5, 6};
    EXPECT_EQ(zyliDivC_16u_C3IRSfs(dv, px, 6, {1, 1}, 1), StatusOk);
    EXPECT_EQ(px[0], 1);
    float f = 5, fr = 0;
    EXPECT_EQ(zyliDivC_32f_C1R(&f, 4, 3, &fr, 4, {1, 1}), StatusOk);
    // Compared exactly with the product by the rounded reciprocal, not with 5.0f / 3.
    EXPECT_EQ(fr, 5 * (1.0f / 3));

    // Checks: pointers, size, step, then divisors; 16u takes any step.
    uint8_t img[16] = {};
    // The single zero is in the second constant, so a check of the first one alone would miss it.
    const uint8_t zeros[4] = {2, 0, 5, 1};
    // The calls that follow carry several faults at once and drop them one by one: null pointer
    // and bad size, then size and divisor, then step and divisor, then the divisor alone. Each
    // status thus shows which check comes first. A zero constant is an error that stops the call,
    // not a warning.
    EXPECT_EQ(zyliDivC_8u_C3RSfs(img, 3, nullptr, img, 3, {0, 1}, 0), StatusNullPointer);
    EXPECT_EQ(zyliDivC_8u_C1RSfs(img, 3, 0, img, 3, {0, 1}, 0), StatusBadSize);
    EXPECT_EQ(zyliDivC_8u_C1RSfs(img, 0, 0, img, 3, {1, 1}, 0), StatusBadStep);
    EXPECT_EQ(zyliDivC_8u_C1RSfs(img, 3, 0, img, 3, {1, 1}, 0), StatusDivByZero);
    EXPECT_EQ(zyliDivC_8u_C3RSfs(img, 3, zeros, img, 3, {1, 1}, 0), StatusDivByZero);
    // -0.0f equals zero and must be refused like 0.0f.
    EXPECT_EQ(zyliDivC_32f_C1IR(-0.0f, reinterpret_cast<float*>(img), 4, {1, 1}), StatusDivByZero);
    uint16_t* w = reinterpret_cast<uint16_t*>(img);
    // At 20 all 16u quotients round to 0, since 65535 / 2^20 is below a half. Pointers and divisor
    // must be checked all the same.
    EXPECT_EQ(zyliDivC_16u_C1RSfs(nullptr, 2, 3, w, 2, {1, 1}, 20), StatusNullPointer);
    EXPECT_EQ(zyliDivC_16u_C1RSfs(w, 2, 3, nullptr, 2, {1, 1}, 20), StatusNullPointer);
    EXPECT_EQ(zyliDivC_16u_C1RSfs(w, 2, 0, w, 2, {1, 1}, 20), StatusDivByZero);
    const uint16_t zz[4] = {0, 0, 0, 0};
    EXPECT_EQ(zyliDivC_16u_C4IRSfs(zz, w, 8, {1, 1}, 0), StatusDivByZero);
    // Eight bytes cover the largest pixel these failed calls could have written, one 16u C4 pixel.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(img[i], 0) << "failed calls wrote nothing";
    // A zero or negative step walks the same or earlier rows (16u only).
    uint16_t rows[4] = {10, 20, 30, 40};
    // The walk starts at the second row, {30, 40}, and steps back 4 bytes to {10, 20}; divided by
    // 10 in place, the rows become 1, 2, 3, 4 in memory order.
    EXPECT_EQ(zyliDivC_16u_C1IRSfs(10, rows + 2, -4, {2, 2}, 0), StatusOk);
    EXPECT_EQ(std::vector<uint16_t>(rows, rows + 4), (std::vector<uint16_t>{1, 2, 3, 4}));
    // A source step of 0 has to be accepted by 16u, where the 8u call above returned
    // StatusBadStep.
    EXPECT_EQ(zyliDivC_16u_C1RSfs(rows, 0, 1, rows + 2, 4, {2, 1}, 0), StatusOk);
}

} // namespace
