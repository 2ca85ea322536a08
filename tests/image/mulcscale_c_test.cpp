// Scaled multiplication by constants (floor(x v / M)) and multiplication by
// double-precision constants with a rounding mode: every type, layout and
// form against the element rules, the fixed values, the checks, and the
// caller's rounding field kept.
#include "zylimage.h"

#include "common/image_kit.h"
#include "image/arith_unary.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <functional>
#include <limits>
#include <type_traits>
#include <vector>

#include <xmmintrin.h>

namespace {

using namespace zyltest;

// The operands go to 64 bits because 65535 x 65535 overflows int, to which uint16_t promotes.
// Unsigned division truncates, which is the floor wanted: 200 x 100 / 255 = 78.4 gives 78.
template <class T>
T scaleRef(T x, T v)
{
    constexpr uint64_t m = std::numeric_limits<T>::max();
    return T(uint64_t(x) * v / m);
}

// Packs the two-image and in-place calls of one layout. st is the elements per pixel and cp how
// many of them are processed, so AC4 is 4 and 3. The lambdas capture val by reference and must not
// outlive the constants; the trailing int they receive is unused, as these functions take no such
// argument.
#define FORMS(T, name, st, cp, val)                                                                                   \
    UnaryForms<T>                                                                                                     \
    {                                                                                                                 \
        #name, st, cp,                                                                                                \
            [&](const T* s, int32_t ss, T* d, int32_t sd, RoiSize r, int) {                                           \
                return zyliMulCScale_##name##R(s, ss, val, d, sd, r);                                                 \
            },                                                                                                        \
            [&](T* d, int32_t sd, RoiSize r, int) { return zyliMulCScale_##name##IR(val, d, sd, r); }                 \
    }

// The rule picks its constant by channel, so swapped constants show up. It copies only the pointer
// v, so the array must live until both checks are done.
template <class T>
void runForms(const UnaryForms<T>& f, const T* v)
{
    UnaryRule<T> rule;
    rule.refChannel = [v](T x, int c, int) { return scaleRef(x, v[c]); };
    checkUnaryForms(f, rule);
    checkUnaryArguments(f, UnaryCheckOrder::StepThenSize);
}

// The first set is equal in all channels. In the second, the maximum leaves x unchanged, 0 clears
// it, and 1 gives 0 except at x = max, where it gives 1. C1 uses the first constant only.
#define SCALE_TESTS(T, t)                                                                                             \
    TEST(ImageMulCScale, Forms_##t)                                                                                   \
    {                                                                                                                 \
        const T mx = std::numeric_limits<T>::max();                                                                   \
        for (const auto& vs : std::vector<std::vector<T>>{{7, 7, 7, 7}, {mx, 0, 1, T(mx / 2)}, {100, 200, mx, 3}}) {  \
            const T v[4] = {vs[0], vs[1], vs[2], vs[3]};                                                              \
            runForms<T>(FORMS(T, t##_C1, 1, 1, v[0]), v);                                                             \
            runForms<T>(FORMS(T, t##_C3, 3, 3, v), v);                                                                \
            runForms<T>(FORMS(T, t##_C4, 4, 4, v), v);                                                                \
            runForms<T>(FORMS(T, t##_AC4, 4, 3, v), v);                                                               \
        }                                                                                                             \
    }

SCALE_TESTS(uint8_t, 8u)
SCALE_TESTS(uint16_t, 16u)

TEST(ImageMulCScale, EveryProduct)
{
    // All 8u pairs, and 16u pairs around the carries of the rule.
    std::vector<uint8_t> x(256), d(256);
    for (int i = 0; i < 256; ++i)
        x[i] = uint8_t(i);
    // One 256-element row per constant covers the 65536 pairs; i * v is at most 65025, so int is
    // enough.
    for (int v = 0; v < 256; ++v) {
        ASSERT_EQ(zyliMulCScale_8u_C1R(x.data(), 256, uint8_t(v), d.data(), 256, {256, 1}), StatusOk);
        for (int i = 0; i < 256; ++i)
            ASSERT_EQ(d[i], i * v / 255) << i << " " << v;
    }
    std::vector<uint16_t> y(4096), e(4096);
    // Sixteen blocks of 4096 walk through the whole 16-bit range for each constant. The step of
    // 8192 is in bytes, two per element.
    for (const uint32_t v : {1u, 2u, 255u, 1000u, 32768u, 65534u, 65535u}) {
        for (uint32_t base = 0; base < 65536; base += 4096) {
            for (int i = 0; i < 4096; ++i)
                y[i] = uint16_t(base + i);
            ASSERT_EQ(zyliMulCScale_16u_C1R(y.data(), 8192, uint16_t(v), e.data(), 8192, {4096, 1}), StatusOk);
            for (int i = 0; i < 4096; ++i)
                ASSERT_EQ(e[i], uint64_t(y[i]) * v / 65535) << y[i] << " " << v;
        }
    }
    uint8_t a = 200, r = 0;
    EXPECT_EQ(zyliMulCScale_8u_C1R(&a, 1, 100, &r, 1, {1, 1}), StatusOk);
    EXPECT_EQ(r, 78);
    // Both the step and the width are zero here, and the step is the one reported. With a null
    // constant pointer as well, the pointer is reported first.
    EXPECT_EQ(zyliMulCScale_8u_C1IR(1, &a, 0, {0, 1}), StatusBadStep);
    EXPECT_EQ(zyliMulCScale_8u_C3IR(nullptr, &a, 0, {0, 1}), StatusNullPointer);
}

// ---- multiplication by 64f constants ------------------------------------------------------

// The rule, under the rounding field of its mode.
template <class T>
T mul64Ref(T x, double c, int hint, int mode)
{
    // Float results are neither rounded to an integer nor clamped, so lo and hi matter only for
    // integer types.
    constexpr bool fl = std::is_floating_point_v<T>;
    const double lo = fl ? 0 : double(std::numeric_limits<T>::min()), hi = fl ? 0 : double(std::numeric_limits<T>::max());
    // Mode 2 rounds halves away from zero and takes the same path for both hints: the product is
    // formed in double, then narrowed to float. That narrowing can itself create a tie.
    if (mode == 2) {
        float f = float(double(x) * c);
        if constexpr (fl) {
            return f;
        } else {
            // NaN fails both comparisons and reaches the isnan test, giving 0. Adding 0.5 to the
            // magnitude and restoring the sign turns -2.5 into -3.
            f = f > float(hi) ? float(hi) : f;
            f = f < float(lo) ? float(lo) : f;
            if (std::isnan(f))
                return T(0);
            return T(std::copysign(std::floor(std::fabs(double(f)) + 0.5), double(f)));
        }
    }
    // Modes other than 0 and 1 leave the caller's rounding field in force, so the reference for
    // mode 7 follows whatever is set at the time.
    const int old = std::fegetround();
    if (mode == 0)
        std::fesetround(FE_TOWARDZERO);
    else if (mode == 1)
        std::fesetround(FE_TONEAREST);
    T r;
    // With hint 2 the product stays in double until the final rounding. Otherwise the constant is
    // narrowed to float first and the product is a float, so 2.49999999 becomes 2.5 before it is
    // used. In both branches a NaN gives the lowest value of an integer type, unlike mode 2, and
    // clamping comes before the cast because converting an out-of-range value is undefined.
    if (hint == 2) {
        // The volatile store and reloads cannot move past the fesetround calls, so the rounding
        // that follows sees the chosen mode.
        volatile double p = double(x) * c;
        if constexpr (fl)
            r = float(p);
        else
            r = std::isnan(p) ? T(lo) : T(std::clamp(std::nearbyint(double(p)), lo, hi));
    } else {
        volatile float cf = float(c);
        volatile float p = float(x) * cf;
        if constexpr (fl)
            r = p;
        else
            r = std::isnan(p) ? T(lo) : T(std::clamp(double(std::nearbyint(float(p))), lo, hi));
    }
    // Without this the chosen mode would leak into later reference values and into the calls being
    // tested.
    std::fesetround(old);
    return r;
}

// Runs the two-image form r and the in-place form ir over the same inputs and compares both with
// mul64Ref, channel by channel.
template <class T, class R, class IR>
void checkMul64(const char* name, int ch, R r, IR ir)
{
    // The sets mix exact halves, a constant large enough to saturate, negative ones, and values
    // such as 1/3 that differ between float and double, which makes the hint matter.
    const double consts[3][4] = {{0.5, 2.5, -1.25, 1e10}, {1.0 / 3, 255.5, 0.999999, -3}, {7, 7, 7, 7}};
    for (const auto& c : consts)
        for (const int hint : {0, 2})
            for (const int mode : {0, 1, 2, 7})
                for (const RoiSize roi : {RoiSize{1, 1}, RoiSize{17, 3}, RoiSize{70, 2}}) {
                    GuardedImage<T> s(roi.width, roi.height, ch), d(roi.width, roi.height, ch, 4 * int(sizeof(T)));
                    s.fillRandom(300.0);
                    d.fillRandom();
                    // Taken before the call, so that expectOnlyRegion can tell whether anything
                    // outside the image changed.
                    const auto before = d.snapshot();
                    const std::string what = std::string(name) + " hint " + std::to_string(hint) + " mode " +
                                             std::to_string(mode) + " " + sizeName(roi);
                    ASSERT_EQ(r(s.ptr(), s.step(), c, d.ptr(), d.step(), roi, hint, mode), StatusOk) << what;
                    // The expected value is computed from s on demand, so s must keep its contents
                    // through both comparisons.
                    const auto want = [&](int x, int y, int k) { return mul64Ref(s.at(x, y, k), c[k], hint, mode); };
                    expectImage(d, ch, want, what);
                    d.expectOnlyRegion(before, 0, what);
                    // The in-place call overwrites its input, so it works on a copy and s stays
                    // available to want.
                    GuardedImage<T> e = s;
                    ASSERT_EQ(ir(e.ptr(), e.step(), c, roi, hint, mode), StatusOk) << what;
                    expectImage(e, ch, want, what + " IR");
                }
    T img[4] = {};
    // A null constant pointer is reported ahead of the empty size.
    EXPECT_EQ(r(img, 4, nullptr, img, 4, RoiSize{0, 0}, 0, 0), StatusNullPointer) << name;
    // With a zero width and a zero destination step together, the size is reported, the reverse of
    // the MulCScale order.
    EXPECT_EQ(r(img, -4, consts[0], img, 0, RoiSize{0, 1}, 0, 0), StatusBadSize) << name;
}

// There is no AC4 layout here. The type suffix is pasted into both the function names and the
// label used in failure messages.
#define MUL64_TESTS(T, t)                                                                                             \
    TEST(ImageMulC64f, Forms_##t)                                                                                     \
    {                                                                                                                 \
        checkMul64<T>(#t "_C1", 1, zyliMulC64f_##t##_C1R, zyliMulC64f_##t##_C1IR);                                    \
        checkMul64<T>(#t "_C3", 3, zyliMulC64f_##t##_C3R, zyliMulC64f_##t##_C3IR);                                    \
        checkMul64<T>(#t "_C4", 4, zyliMulC64f_##t##_C4R, zyliMulC64f_##t##_C4IR);                                    \
    }

MUL64_TESTS(uint8_t, 8u)
MUL64_TESTS(uint16_t, 16u)
MUL64_TESTS(int16_t, 16s)
MUL64_TESTS(float, 32f)

TEST(ImageMulC64f, FixedValuesAndRoundingField)
{
    // Returns int so that a failure prints a number instead of a character. EXPECT is needed
    // inside because ASSERT returns void, which a lambda with a result cannot do.
    auto m8 = [](uint8_t x, double c, int hint, int mode) {
        uint8_t r = 0;
        EXPECT_EQ(zyliMulC64f_8u_C1R(&x, 1, &c, &r, 1, {1, 1}, hint, mode), StatusOk);
        return int(r);
    };
    auto m16 = [](int16_t x, double c, int hint, int mode) {
        int16_t r = 0;
        EXPECT_EQ(zyliMulC64f_16s_C1R(&x, 2, &c, &r, 2, {1, 1}, hint, mode), StatusOk);
        return int(r);
    };
    // 5 x 0.5 = 2.5 separates the modes: toward zero gives 2, nearest-even also 2, and half away
    // from zero 3. The next group uses 3.5, where nearest-even goes up to 4.
    EXPECT_EQ(m8(5, 0.5, 0, 0), 2);
    EXPECT_EQ(m8(5, 0.5, 0, 1), 2);
    EXPECT_EQ(m8(5, 0.5, 0, 2), 3);
    EXPECT_EQ(m8(7, 0.5, 2, 0), 3);
    EXPECT_EQ(m8(7, 0.5, 2, 1), 4);
    EXPECT_EQ(m8(7, 0.5, 2, 2), 4);
    EXPECT_EQ(m16(-5, 0.5, 0, 0), -2);
    EXPECT_EQ(m16(-5, 0.5, 0, 1), -2);
    EXPECT_EQ(m16(-5, 0.5, 0, 2), -3);
    EXPECT_EQ(m16(-7, 0.5, 2, 1), -4);
    // -40000 is below the 16s range and clamps to its lowest value.
    EXPECT_EQ(m16(-20000, 2, 0, 1), -32768);
    EXPECT_EQ(m16(20000, 1e10, 2, 0), 32767);
    EXPECT_EQ(m8(200, -1, 0, 1), 0);
    EXPECT_EQ(m8(1, 1e10, 0, 2), 255);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN becomes the lowest value of the type in modes 0 and 1, which is 0 for 8u and -32768 for
    // 16s, but 0 in mode 2.
    EXPECT_EQ(m8(9, nan, 0, 1), 0);
    EXPECT_EQ(m16(9, nan, 2, 0), -32768);
    EXPECT_EQ(m16(9, nan, 0, 2), 0);
    uint16_t u = 1, ur = 0;
    // The nearest float to this constant is 2.5. Mode 2 therefore sees a tie and gives 3; hint 2
    // keeps the double, which is below the tie, and gives 2; hint 0 with mode 1 sees 2.5 and goes
    // to the even 2.
    const double c = 2.49999999;
    EXPECT_EQ(zyliMulC64f_16u_C1R(&u, 2, &c, &ur, 2, {1, 1}, 0, 2), StatusOk);
    EXPECT_EQ(ur, 3);
    EXPECT_EQ(zyliMulC64f_16u_C1R(&u, 2, &c, &ur, 2, {1, 1}, 2, 1), StatusOk);
    EXPECT_EQ(ur, 2);
    EXPECT_EQ(zyliMulC64f_16u_C1R(&u, 2, &c, &ur, 2, {1, 1}, 0, 1), StatusOk);
    EXPECT_EQ(ur, 2);
    // A caller rounding upward finds its field again; the modes round as theirs.
    const unsigned old = _mm_getcsr();
    // Bits 0x6000 of the register hold the rounding field, and 0x4000 selects rounding upward.
    _mm_setcsr((old & ~0x6000u) | 0x4000u);
    // The results are stored and compared only after the register is restored, so the test
    // framework does not run under upward rounding. Mode 7 keeps the caller's field, hence 2.5
    // gives 3.
    const int up0 = m8(5, 0.5, 0, 0), up1 = m8(5, 0.5, 0, 1), up7 = m8(5, 0.5, 0, 7);
    const unsigned after = _mm_getcsr() & 0x6000u;
    _mm_setcsr(old);
    EXPECT_EQ(up0, 2);
    EXPECT_EQ(up1, 2);
    EXPECT_EQ(up7, 3);
    EXPECT_EQ(after, 0x4000u);
    // Negative steps walk upwards.
    uint8_t rows[4] = {1, 2, 3, 4}, out[4] = {};
    const double two = 2;
    // Both pointers start at the last row, so the first row read is {3, 4} and the second {1, 2}.
    // The destination walks the same way, which puts the results back in memory order.
    EXPECT_EQ(zyliMulC64f_8u_C1R(rows + 2, -2, &two, out + 2, -2, {2, 2}, 0, 1), StatusOk);
    EXPECT_EQ(std::vector<uint8_t>(out, out + 4), (std::vector<uint8_t>{2, 4, 6, 8}));
}

} // namespace
