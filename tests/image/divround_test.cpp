/*
 * Checks rounding division of 8-bit unsigned and 16-bit signed and unsigned pixels, in two-source
 * and in-place forms. A macro gathers the function pointers of one pixel type into a table with an
 * entry per channel layout, and the tests loop over such tables. The broad sweep binds a rounding
 * mode into each entry so that checkDivForms, which knows no modes, can compare it with
 * refDivExact. The other tests call the pointers directly to pin worked quotients, the order of
 * argument checks, the caller's SSE control register and the handling of alpha. The divisor comes
 * before the dividend throughout, in the reference too.
 */
#include "zylimage.h"

#include "image/div_forms.h"

#include <gtest/gtest.h>

#include <xmmintrin.h>

#include <climits>
#include <string>
#include <vector>

using namespace zyltest;

namespace {

template <class T>
struct RoundForms {
    const char* name;
    // Elements per pixel in memory, and how many of them are divided; they differ only for AC4 (4
    // and 3), whose alpha is left as it was.
    int stored, computed;
    StatusCode (*r)(const T*, int32_t, const T*, int32_t, T*, int32_t, RoiSize, RoundModeCode, int32_t);
    // The second image holds the dividend on entry and the quotient afterwards, so a caller must
    // refill it before the next call.
    StatusCode (*ir)(const T*, int32_t, T*, int32_t, RoiSize, RoundModeCode, int32_t);
};

// T is the element type and t the suffix pasted into the function names; the two must agree or the
// pointers do not match RoundForms<T>. Tests pick entries by index (0 is C1, 2 is C4, 3 is AC4),
// so the order matters.
#define ZYLTEST_ROUND_LAYOUTS(T, t)                                                                                   \
    std::vector<RoundForms<T>>                                                                                        \
    {                                                                                                                 \
        {"Div_Round_" #t "_C1", 1, 1, zyliDiv_Round_##t##_C1RSfs, zyliDiv_Round_##t##_C1IRSfs},                       \
            {"Div_Round_" #t "_C3", 3, 3, zyliDiv_Round_##t##_C3RSfs, zyliDiv_Round_##t##_C3IRSfs},                   \
            {"Div_Round_" #t "_C4", 4, 4, zyliDiv_Round_##t##_C4RSfs, zyliDiv_Round_##t##_C4IRSfs},                   \
        {                                                                                                             \
            "Div_Round_" #t "_AC4", 4, 3, zyliDiv_Round_##t##_AC4RSfs, zyliDiv_Round_##t##_AC4IRSfs                   \
        }                                                                                                             \
    }

// The exports of one layout with the mode bound, as the form test takes them
// (no _L forms).
template <class T>
BinaryForms<T> withMode(const RoundForms<T>& f, RoundModeCode m)
{
    BinaryForms<T> b;
    b.name = f.name;
    b.stored = f.stored;
    b.computed = f.computed;
    // Captures f by value, since the returned forms can outlive the entry they were made from.
    b.r = [f, m](const T* a, int32_t sa, const T* s, int32_t ss, T* d, int32_t sd, RoiSize r, int sf) {
        return f.r(a, sa, s, ss, d, sd, r, m, sf);
    };
    b.ir = [f, m](const T* a, int32_t sa, T* d, int32_t sd, RoiSize r, int sf) { return f.ir(a, sa, d, sd, r, m, sf); };
    return b;
}

// Any value other than RoundZero and RoundNear maps to HalfAway, so pass only the three valid
// modes. The modes differ on ties: 2.5 becomes 2, 2 and 3.
RefRound refMode(RoundModeCode m)
{
    return m == RoundZero ? RefRound::Zero : (m == RoundNear ? RefRound::NearEven : RefRound::HalfAway);
}

template <class T>
bool isZero(T v)
{
    return v == 0;
}

template <class T>
void checkEveryForm(const std::vector<RoundForms<T>>& forms, const std::vector<int>& sfs)
{
    for (const auto& f : forms)
        for (const RoundModeCode m : {RoundZero, RoundNear, RoundFinancial})
            checkDivForms(
                withMode(f, m), sfs, [m](T a, T b, int sf) { return refDivExact<T>(a, b, sf, refMode(m)); },
                isZero<T>);
}

} // namespace

TEST(ImageDivRound, EveryTypeLayoutModeAndForm)
{
    // The quotient is multiplied by 2^-sf, and the lists straddle the points where results become
    // constant. For 8u, 255/1 at sf 8 is 0.996 and can still round to 1, while at 9 it is 0.498
    // and gives 0. The smallest nonzero quotient, 1/255, gives 128.5 at sf -15 but 257 at -16,
    // which saturates.
    checkEveryForm(ZYLTEST_ROUND_LAYOUTS(uint8_t, 8u), {0, 1, 2, 8, 9, 10, INT_MAX, -1, -4, -15, -16, INT_MIN});
    checkEveryForm(ZYLTEST_ROUND_LAYOUTS(uint16_t, 16u),
                   {0, 1, 15, 16, 17, INT_MAX, -1, -4, -5, -16, -31, -32, INT_MIN});
    // The signed limits lie elsewhere: -32768/1 at sf 16 is exactly -0.5, a tie, and 1/-32768 at
    // sf -30 is exactly -32768, the last value that fits.
    checkEveryForm(ZYLTEST_ROUND_LAYOUTS(int16_t, 16s), {0, 1, 15, 16, 17, INT_MAX, -1, -4, -5, -30, -31, INT_MIN});
}

// (divisor, dividend, sf) and the quotient in modes 0, 1 and 2.
TEST(ImageDivRound, TellingValues)
{
    constexpr StatusCode W = StatusWarnDivByZero, O = StatusOk;
    struct Case {
        int a, b, sf;
        // Indexed directly by the mode's value, so the order must stay zero, near, financial.
        int want[3];
        StatusCode st;
    };
    // Only the type of tag matters; it selects T, and its value is not used.
    const auto check = [](auto tag, const std::vector<Case>& cases) {
        using T = decltype(tag);
        std::vector<RoundForms<T>> forms;
        // The choice must be made at compile time, because the tables of the other types do not
        // convert to this vector.
        if constexpr (std::is_same_v<T, uint8_t>)
            forms = ZYLTEST_ROUND_LAYOUTS(uint8_t, 8u);
        else if constexpr (std::is_same_v<T, uint16_t>)
            forms = ZYLTEST_ROUND_LAYOUTS(uint16_t, 16u);
        else
            forms = ZYLTEST_ROUND_LAYOUTS(int16_t, 16s);
        for (const auto& f : forms)
            for (const Case& c : cases)
                for (const RoundModeCode m : {RoundZero, RoundNear, RoundFinancial}) {
                    // Every element of the pixel the same pair; AC4 alpha a
                    // zero divisor that must not count.
                    T a[4] = {T(c.a), T(c.a), T(c.a), T(f.computed == 3 ? 0 : c.a)};
                    // Built anew for each mode because the in-place call below overwrites the
                    // dividend.
                    T b[4] = {T(c.b), T(c.b), T(c.b), T(c.b)};
                    // The 7s mark elements that must stay untouched: AC4 alpha, and whatever lies
                    // past the pixel in C1 and C3.
                    T d[4] = {7, 7, 7, 7};
                    const std::string what = std::string(f.name) + " " + std::to_string(c.b) + " / " +
                                             std::to_string(c.a) + " sf " + std::to_string(c.sf) + " mode " +
                                             std::to_string(m);
                    // Steps are in bytes; 8 holds four 16-bit elements, enough for the widest
                    // pixel here.
                    EXPECT_EQ(f.r(a, 8, b, 8, d, 8, {1, 1}, m, c.sf), c.st) << what;
                    EXPECT_EQ(d[0], T(c.want[m])) << what;
                    EXPECT_EQ(d[f.computed - 1], T(c.want[m])) << what;
                    EXPECT_EQ(d[3], f.computed == 4 ? T(c.want[m]) : T(7)) << what;
                    EXPECT_EQ(f.ir(a, 8, b, 8, {1, 1}, m, c.sf), c.st) << what;
                    EXPECT_EQ(b[0], T(c.want[m])) << what << " IR";
                }
    };
    // Division by zero ignores the scale factor: 0/0 gives 0, and other dividends saturate by
    // their sign, so -5/0 is -32768 even at sf 3. Without a zero divisor, -32768/-1 is 32768 and
    // clamps to 32767.
    check(int16_t(), {{2, 5, 0, {2, 2, 3}, O},
                      {2, 7, 0, {3, 4, 4}, O},
                      {2, -5, 0, {-2, -2, -3}, O},
                      {-1, -32768, 0, {32767, 32767, 32767}, O},
                      {1, -32768, 16, {0, 0, -1}, O},
                      {1, 32767, 16, {0, 0, 0}, O},
                      {-1, 32767, 17, {0, 0, 0}, O},
                      {-32768, 1, -30, {-32768, -32768, -32768}, O},
                      {-32768, 1, -31, {-32768, -32768, -32768}, O},
                      {32767, 1, -31, {32767, 32767, 32767}, O},
                      {-3, 1, -1, {0, -1, -1}, O},
                      {3, -32768, 2, {-2730, -2731, -2731}, O},
                      {0, 0, 0, {0, 0, 0}, W},
                      {0, 5, 1000, {32767, 32767, 32767}, W},
                      {0, -5, -1000, {-32768, -32768, -32768}, W},
                      {0, -5, 3, {-32768, -32768, -32768}, W}});
    check(uint8_t(), {{2, 1, 0, {0, 0, 1}, O},
                      {2, 3, 0, {1, 2, 2}, O},
                      {1, 255, 8, {0, 1, 1}, O},
                      {1, 255, 9, {0, 0, 0}, O},
                      {1, 255, -1, {255, 255, 255}, O},
                      {255, 1, -15, {128, 129, 129}, O},
                      {255, 1, -16, {255, 255, 255}, O},
                      {3, 0, -16, {0, 0, 0}, O},
                      {0, 0, 0, {0, 0, 0}, W},
                      {0, 9, 9, {255, 255, 255}, W}});
    // 2^31/65535 is about 32768.500008, barely above a tie. Rounding it first to single precision
    // would lose the excess and give 32768 in mode 1 instead of 32769.
    check(uint16_t(), {{65535, 1, -31, {32768, 32769, 32769}, O},
                       {65535, 1, -32, {65535, 65535, 65535}, O},
                       {7, 0, -32, {0, 0, 0}, O},
                       {1, 65535, 16, {0, 1, 1}, O},
                       {1, 65535, 17, {0, 0, 0}, O},
                       {2, 3, 0, {1, 2, 2}, O},
                       {4, 10, -4, {40, 40, 40}, O},
                       {3, 1, -5, {10, 11, 11}, O},
                       {0, 0, 5, {0, 0, 0}, W},
                       {0, 1, -40, {65535, 65535, 65535}, W}});
}

// Pointers, sizes, steps below 1 and then the mode, in every type and layout
// (C3 and C4 test the pointers first, like C1); nothing is written.
template <class T>
void checkRoundArguments(const std::vector<RoundForms<T>>& forms)
{
    for (const auto& f : forms) {
        GuardedImage<T> img(4, 2, f.stored);
        img.fillRandom();
        const auto before = img.snapshot();
        // One image serves as both sources and the destination, so a write through any of the
        // pointers would show in the final comparison.
        T* p = img.ptr();
        const int32_t s = img.step();
        const std::string n = f.name;
        // Modes 3 and -1 are invalid, yet the earlier errors must still be the ones reported.
        for (const RoundModeCode m : {RoundModeCode(RoundNear), RoundModeCode(3), RoundModeCode(-1)}) {
            EXPECT_EQ(f.r(nullptr, s, p, s, p, s, {4, 2}, m, 0), StatusNullPointer) << n;
            EXPECT_EQ(f.r(p, s, nullptr, s, p, s, {4, 2}, m, 0), StatusNullPointer) << n;
            EXPECT_EQ(f.r(p, s, p, s, nullptr, s, {4, 2}, m, 0), StatusNullPointer) << n;
            EXPECT_EQ(f.ir(nullptr, s, p, s, {4, 2}, m, 0), StatusNullPointer) << n;
            EXPECT_EQ(f.ir(p, s, nullptr, s, {4, 2}, m, 0), StatusNullPointer) << n;
            // Null pointer, zero step and zero width at once: the pointer error wins.
            EXPECT_EQ(f.r(nullptr, 0, p, s, p, s, {0, 2}, m, 0), StatusNullPointer) << n;
            EXPECT_EQ(f.ir(p, s, nullptr, s, {4, 0}, m, 0), StatusNullPointer) << n;
            for (const RoiSize bad : {RoiSize{0, 2}, RoiSize{4, 0}, RoiSize{-1, 2}, RoiSize{4, INT_MIN}}) {
                EXPECT_EQ(f.r(p, s, p, s, p, s, bad, m, 0), StatusBadSize) << n;
                // The zero step shows that the size is tested before the steps.
                EXPECT_EQ(f.ir(p, 0, p, s, bad, m, 0), StatusBadSize) << n;
            }
            for (const int32_t bad : {0, -s, INT_MIN}) {
                EXPECT_EQ(f.r(p, bad, p, s, p, s, {4, 2}, m, 0), StatusBadStep) << n << " step " << bad;
                EXPECT_EQ(f.r(p, s, p, bad, p, s, {4, 2}, m, 0), StatusBadStep) << n << " step " << bad;
                EXPECT_EQ(f.r(p, s, p, s, p, bad, {4, 2}, m, 0), StatusBadStep) << n << " step " << bad;
                EXPECT_EQ(f.ir(p, bad, p, s, {4, 2}, m, 0), StatusBadStep) << n << " step " << bad;
                EXPECT_EQ(f.ir(p, s, p, bad, {4, 2}, m, 0), StatusBadStep) << n << " step " << bad;
            }
        }
        // Everything but the mode is valid here, so the calls get as far as the mode check.
        for (const RoundModeCode m : {3, 4, -1, INT_MIN, INT_MAX}) {
            EXPECT_EQ(f.r(p, s, p, s, p, s, {4, 2}, m, 0), StatusBadRoundMode) << n << " mode " << m;
            EXPECT_EQ(f.ir(p, s, p, s, {4, 2}, m, 1000), StatusBadRoundMode) << n << " mode " << m;
        }
        // The mask has one bit per channel that must be unchanged; 0xF covers up to four.
        img.expectOnlyRegion(before, 0xF, n + " failed calls wrote nothing");
    }
}

TEST(ImageDivRound, ArgumentChecks)
{
    checkRoundArguments(ZYLTEST_ROUND_LAYOUTS(uint8_t, 8u));
    checkRoundArguments(ZYLTEST_ROUND_LAYOUTS(uint16_t, 16u));
    checkRoundArguments(ZYLTEST_ROUND_LAYOUTS(int16_t, 16s));
}

// Modes 0 and 1 round as asked whatever the caller's rounding field holds,
// and the caller's register, flags included, is as it was afterwards; mode 2
// leaves the rounding field alone.
TEST(ImageDivRound, CallersControlRegisterKept)
{
    const unsigned saved = _mm_getcsr();
    const auto forms = ZYLTEST_ROUND_LAYOUTS(int16_t, 16s);
    // Bits 13 and 14 of MXCSR select rounding: down, up and toward zero here. Round to nearest,
    // the usual default, is left out because it could hide a dependence on the caller's setting.
    for (const unsigned field : {0x2000u, 0x4000u, 0x6000u}) {
        for (const auto& f : {forms[0], forms[3]}) {
            GuardedImage<int16_t> a(77, 3, f.stored), b(77, 3, f.stored), d(77, 3, f.stored);
            a.fillRandom();
            b.fillRandom();
            for (const RoundModeCode m : {RoundZero, RoundNear, RoundFinancial}) {
                for (const int sf : {0, 3, -2, -9, 16}) {
                    // Clears the rounding field and the six sticky exception flags but keeps the
                    // exception masks. Starting with clear flags, any flag the call leaves behind
                    // shows up in the comparison.
                    const unsigned caller = (saved & ~0x603Fu) | field;
                    _mm_setcsr(caller);
                    const StatusCode st = f.r(a.ptr(), a.step(), b.ptr(), b.step(), d.ptr(), d.step(), a.roi(), m, sf);
                    const unsigned after = _mm_getcsr();
                    // Restored before the strings, the assertions and the reference run, so that
                    // none of them works under the altered rounding.
                    _mm_setcsr(saved);
                    const std::string what = std::string(f.name) + " field " + std::to_string(field) + " mode " +
                                             std::to_string(m) + " sf " + std::to_string(sf);
                    // Random divisors may include zero, so a warning is accepted as well as
                    // StatusOk.
                    EXPECT_GE(st, StatusOk) << what;
                    // For mode 2 only the rounding field is compared; the exception flags may
                    // change.
                    if (m == RoundFinancial)
                        EXPECT_EQ(after & 0x6000u, field) << what;
                    else
                        EXPECT_EQ(after, caller) << what;
                    // The expected image does not depend on field, so the quotients must be the
                    // same under all three settings, in mode 2 as well.
                    expectImage(
                        d, f.computed,
                        [&](int x, int y, int c) {
                            return refDivExact<int16_t>(a.at(x, y, c), b.at(x, y, c), sf, refMode(m));
                        },
                        what);
                }
            }
        }
    }
}

// A zero in the fourth element of an AC4 divisor is no divisor: no warning,
// alpha kept; in C4 it divides and warns.
TEST(ImageDivRound, AlphaZeroIsNoDivisor)
{
    const auto forms = ZYLTEST_ROUND_LAYOUTS(uint8_t, 8u);
    for (const auto& f : {forms[2], forms[3]}) {
        GuardedImage<uint8_t> a(345, 2, 4), b(345, 2, 4), d(345, 2, 4);
        // Colour divisors run from 1 to 9, so alpha holds the only zeros and alone decides the
        // status.
        a.fill([](int x, int, int c) { return c == 3 ? uint8_t(0) : uint8_t(x % 9 + 1); });
        // Dividends run from 1 to 200 and are never 0, so in C4 the alpha quotient saturates to
        // 255.
        b.fill([](int x, int y, int) { return uint8_t((x + y) % 200 + 1); });
        d.fillRandom();
        const auto before = d.snapshot();
        const bool ac4 = f.computed == 3;
        EXPECT_EQ(f.r(a.ptr(), a.step(), b.ptr(), b.step(), d.ptr(), d.step(), a.roi(), RoundFinancial, 0),
                  ac4 ? StatusOk : StatusWarnDivByZero)
            << f.name;
        // Mask 8 is bit 3, the alpha channel, which must keep its random fill in AC4; C4 has no
        // channel to keep.
        d.expectOnlyRegion(before, ac4 ? 8u : 0u, f.name);
        expectImage(
            d, f.computed,
            [&](int x, int y, int c) { return refDivExact<uint8_t>(a.at(x, y, c), b.at(x, y, c), 0, RefRound::HalfAway); },
            f.name);
    }
}
