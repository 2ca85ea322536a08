/*
 * Checks the divisions of one image by another, where the first source holds the divisors and the
 * second the dividends, for 8u, 16u, 16s and 32f. Whole images go through checkDivForms, which
 * compares the pixels with a reference function and works out the expected status from the
 * divisors; the other tests pin argument checks, hand-computed quotients, rounding modes and
 * warnings. A zero divisor is not an error here: its element gets a substitute value, the rest of
 * the image is still divided and the call returns StatusWarnDivByZero. In-place forms overwrite
 * the dividends, so where both forms share buffers the in-place call comes last.
 */
#include "zylimage.h"

#include "image/div_forms.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <xmmintrin.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

using namespace zyltest;

namespace {

// The divisor comes first, as in the image calls: refDiv(2, 5, 0) is 5 / 2 = 2.5, which the
// default NearEven mode takes to 2. The arguments widen to int64_t, so -32768 / -1 is formed as
// 32768 and then saturated to 32767.
template <class T>
T refDiv(T a, T b, int sf)
{
    return refDivExact<T>(a, b, sf);
}

// A zero divisor gives an infinity signed by both signs, or for a zero or NaN
// dividend this NaN, whose quiet bit is clear.
constexpr uint32_t kDivNaN = 0x7FBFFFFFu;

// Takes the divisor first, like refDiv. The unnamed scale factor is there so that checkDivForms
// can call it just as it calls the integer references.
float refDiv32f(float a, float b, int)
{
    // Holds for -0.0f too. A NaN divisor compares unequal to 0 and goes on to the plain division,
    // which gives a NaN.
    if (a == 0) {
        if (b == 0 || std::isnan(b))
            return std::bit_cast<float>(kDivNaN);
        // The sign bits are compared because -0.0f < 0 is false: 1 / -0.0f must give -INFINITY and
        // -1 / -0.0f INFINITY.
        return std::signbit(a) != std::signbit(b) ? -INFINITY : INFINITY;
    }
    return b / a;
}

// True for -0.0f and false for a NaN, so a NaN divisor alone calls for no warning.
template <class T>
bool isZero(T v)
{
    return v == 0;
}

// Zeros of both signs among the divisors; zeros, NaNs, infinities and a
// subnormal among the dividends.
void plantFloatSpecials(GuardedImage<float>& a, GuardedImage<float>& b)
{
    const float dividends[] = {0.0f, -0.0f, INFINITY, -INFINITY, std::bit_cast<float>(0x7FC00001u), -1e-40f, 3.0f};
    // k runs on through channels, pixels and rows, so the planted values move across channels and
    // columns. The patterns repeat every 2, 5 and 21 elements, which share no factor, so in an
    // image of 210 elements each sign of zero divisor meets each of the seven dividends.
    int k = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            for (int c = 0; c < a.elems(); ++c, ++k) {
                // k = 2, 12, 22 give 0.0f and k = 7, 17, 27 give -0.0f.
                if (k % 5 == 2)
                    a.at(x, y, c) = k % 2 ? -0.0f : 0.0f;
                // k = 1, 4, 7 take entries 0, 1, 2, and k = 22 is back at entry 0. At k = 7 the
                // divisor is -0.0f and the dividend INFINITY, so -INFINITY is due; at k = 22 both
                // are 0.0f and kDivNaN is due.
                if (k % 3 == 1)
                    b.at(x, y, c) = dividends[(k / 3) % 7];
            }
}

// The factors lie on both sides of the points where results stop changing. 255 / 1 gives 1 at 8
// (255 / 256) and 0 at 9 (255 / 512), so from 9 up nonzero divisors give 0; at -16 even 1 / 255
// becomes 65536 / 255 = 257 and saturates. INT_MAX and INT_MIN would be invalid as plain shift
// counts, so they have to be limited first.
const std::vector<int> kSf8u = {0, 1, 2, 5, 8, 9, 10, INT_MAX, -1, -3, -8, -15, -16, -100, INT_MIN};
// The same edges for 16 bits: 65535 / 1 gives 1 at 16 and 0 at 17. The smallest nonzero quotient,
// 1 / 65535, gives 32769 at -31, still in range, but 65537 at -32, which saturates.
const std::vector<int> kSf16u = {0, 1, 8, 15, 16, 17, INT_MAX, -1, -4, -5, -15, -16, -31, -32, INT_MIN};
// Signed results vanish one step earlier than 16u ones, since -32768 at 16 is the tie -0.5 and
// goes to the even 0. At -30 the quotient 1 / -32768 is exactly -32768; at -31 it is -65536 and
// saturates.
const std::vector<int> kSf16s = {0, 1, 2, 5, 15, 16, 17, INT_MAX, -1, -5, -6, -15, -30, -31, INT_MIN};

auto forms8u()
{
    return ZYLTEST_BINARY_LAYOUTS(ZYLTEST_BINARY_SFS, uint8_t, Div, 8u);
}
auto forms16u()
{
    return ZYLTEST_BINARY_LAYOUTS(ZYLTEST_BINARY_SFS, uint16_t, Div, 16u);
}
auto forms16s()
{
    return ZYLTEST_BINARY_LAYOUTS(ZYLTEST_BINARY_SFS, int16_t, Div, 16s);
}
// The 32f functions have no scale factor, but their entries are called with one like the integer
// entries, so the same check templates serve all four lists.
auto forms32f()
{
    return ZYLTEST_BINARY_LAYOUTS(ZYLTEST_BINARY_FLT, float, Div, 32f);
}

} // namespace

// Integer images get no planted zeros; as the expected status is read from the divisors, it is
// right whether or not the random fill produced one. The float images get theirs from
// plantFloatSpecials.
TEST(ImageDiv, EveryTypeLayoutAndForm)
{
    for (const auto& f : forms8u())
        checkDivForms(f, kSf8u, refDiv<uint8_t>, isZero<uint8_t>);
    for (const auto& f : forms16u())
        checkDivForms(f, kSf16u, refDiv<uint16_t>, isZero<uint16_t>);
    for (const auto& f : forms16s())
        checkDivForms(f, kSf16s, refDiv<int16_t>, isZero<int16_t>);
    for (const auto& f : forms32f())
        checkDivForms(f, {0}, refDiv32f, isZero<float>, plantFloatSpecials);
}

// The checks in their order. 8u, 16s and 32f test pointers, sizes and then
// steps below 1 in every layout, also in the 64-bit walk; 16u tests no steps,
// and its C3 and C4 forms test the sizes before the pointers.
template <class T>
void checkDivArguments(const BinaryForms<T>& f, bool stepsTested)
{
    // One image stands in for both sources and the destination. That is enough because each call
    // below must fail, and so leave it as it was.
    GuardedImage<T> img(4, 2, f.stored);
    img.fillRandom();
    const auto before = img.snapshot();
    T* p = img.ptr();
    const int32_t s = img.step();
    // True for the C3 and C4 layouts of 16u. C1 stores one channel and AC4 stores four but
    // computes three, so both of these must report the null pointer first.
    const bool sizeFirst = !stepsTested && f.stored == f.computed && f.stored > 1;
    const StatusCode nullAndBadSize = sizeFirst ? StatusBadSize : StatusNullPointer;
    const std::string n = f.name;

    EXPECT_EQ(f.r(nullptr, s, p, s, p, s, {4, 2}, 0), StatusNullPointer) << n;
    EXPECT_EQ(f.r(p, s, nullptr, s, p, s, {4, 2}, 0), StatusNullPointer) << n;
    EXPECT_EQ(f.r(p, s, p, s, nullptr, s, {4, 2}, 0), StatusNullPointer) << n;
    EXPECT_EQ(f.ir(nullptr, s, p, s, {4, 2}, 0), StatusNullPointer) << n;
    EXPECT_EQ(f.ir(p, s, nullptr, s, {4, 2}, 0), StatusNullPointer) << n;
    // With a height of 1 no second row is addressed, so the huge kWalkStep can be combined with
    // this small image.
    EXPECT_EQ(f.irl(nullptr, kWalkStep, p, kWalkStep, RoiSizeL{4, 1}, 0), StatusNullPointer) << n;
    EXPECT_EQ(f.rl(p, kWalkStep, p, s, nullptr, s, RoiSizeL{4, 1}, 0), StatusNullPointer) << n;
    // Zero and negative values are tried in each dimension, since a check for 0 alone would let -1
    // and -3 through.
    for (const RoiSize bad : {RoiSize{0, 2}, RoiSize{4, 0}, RoiSize{-1, 2}, RoiSize{4, -3}}) {
        EXPECT_EQ(f.r(p, s, p, s, p, s, bad, 0), StatusBadSize) << n;
        EXPECT_EQ(f.ir(p, s, p, s, bad, 0), StatusBadSize) << n;
        EXPECT_EQ(f.rl(p, s, p, s, p, s, RoiSizeL{bad.width, bad.height}, 0), StatusBadSize) << n;
        EXPECT_EQ(f.irl(p, kWalkStep, p, kWalkStep, RoiSizeL{bad.width, bad.height}, 0), StatusBadSize) << n;
        // Sizes come before steps.
        EXPECT_EQ(f.r(p, 0, p, s, p, s, bad, 0), StatusBadSize) << n;
    }
    // Two faults in one call show which check runs first: the 16u C3 and C4 forms answer
    // StatusBadSize, the others StatusNullPointer.
    EXPECT_EQ(f.r(nullptr, s, p, s, p, s, {0, 2}, 0), nullAndBadSize) << n;
    EXPECT_EQ(f.r(nullptr, s, p, s, p, s, {4, 0}, 0), nullAndBadSize) << n;
    EXPECT_EQ(f.ir(p, s, nullptr, s, {0, 2}, 0), nullAndBadSize) << n;
    // Cut to 32 bits, both dimensions would become 1: 2^32 + 1 leaves 1, and -(2^32 - 1) is 1
    // modulo 2^32. The negative height must therefore be found in the 64-bit values, before any
    // narrowing.
    EXPECT_EQ(f.rl(p, s, p, s, p, s, RoiSizeL{(int64_t(1) << 32) + 1, -((int64_t(1) << 32) - 1)}, 0), StatusBadSize)
        << n;
    if (stepsTested) {
        // All three steps are 0 here, yet the null pointer must win.
        EXPECT_EQ(f.r(nullptr, 0, p, 0, p, 0, {4, 2}, 0), StatusNullPointer) << n;
        // Each step argument is made bad in turn while the others stay valid, so a check that
        // overlooks one of them shows up.
        for (const int32_t bad : {0, -s, INT_MIN}) {
            EXPECT_EQ(f.r(p, bad, p, s, p, s, {4, 2}, 0), StatusBadStep) << n << " step " << bad;
            EXPECT_EQ(f.r(p, s, p, bad, p, s, {4, 2}, 0), StatusBadStep) << n << " step " << bad;
            EXPECT_EQ(f.r(p, s, p, s, p, bad, {4, 2}, 0), StatusBadStep) << n << " step " << bad;
            EXPECT_EQ(f.ir(p, bad, p, s, {4, 2}, 0), StatusBadStep) << n << " step " << bad;
            EXPECT_EQ(f.ir(p, s, p, bad, {4, 2}, 0), StatusBadStep) << n << " step " << bad;
            EXPECT_EQ(f.rl(p, s, p, s, p, bad, RoiSizeL{4, 2}, 0), StatusBadStep) << n << " step " << bad;
        }
        // A region too large for the 32-bit forms is refused the same steps.
        EXPECT_EQ(f.irl(p, kWalkStep, p, -kWalkStep, RoiSizeL{4, 1}, 0), StatusBadStep) << n;
        EXPECT_EQ(f.rl(p, -kWalkStep, p, s, p, s, RoiSizeL{4, 1}, 0), StatusBadStep) << n;
        EXPECT_EQ(f.rl(p, kWalkStep, p, 0, p, s, RoiSizeL{4, 1}, 0), StatusBadStep) << n;
    }
    // The mask has one bit per channel, as 8u stands for alpha elsewhere; 0xF demands that no
    // channel changed, even inside the region.
    img.expectOnlyRegion(before, 0xF, n + " failed calls wrote nothing");
}

TEST(ImageDiv, ArgumentChecks)
{
    for (const auto& f : forms8u())
        checkDivArguments(f, true);
    for (const auto& f : forms16u())
        checkDivArguments(f, false);
    for (const auto& f : forms16s())
        checkDivArguments(f, true);
    for (const auto& f : forms32f())
        checkDivArguments(f, true);
}

// 16u uses its steps as given: a zero destination step leaves the last row's
// quotients, negative steps walk upwards, also in the 64-bit walk.
TEST(ImageDiv, Steps16uAsGiven)
{
    // The first source is the divisor, so every quotient is 10 except the last element, 60 / 0,
    // which gives 65535 and the warning. Rows are two uint16_t wide, hence steps of 4 bytes.
    const uint16_t a[3][2] = {{1, 2}, {3, 4}, {5, 0}};
    const uint16_t b[3][2] = {{10, 20}, {30, 40}, {50, 60}};
    // With a destination step of 0 the three rows are written over each other. d[1] tells which
    // came last: rows 0 and 1 give 20 / 2 = 40 / 4 = 10, row 2 gives 65535.
    uint16_t d[2] = {7, 7};
    EXPECT_EQ(zyliDiv_16u_C1RSfs(&a[0][0], 4, &b[0][0], 4, d, 0, {2, 3}, 0), StatusWarnDivByZero);
    EXPECT_EQ(d[0], 10);
    EXPECT_EQ(d[1], 65535);

    // All three pointers start at the last row and move up together, so quotients land in the row
    // of their operands: up[0][0] is 10 / 1 and up[1][1] is 40 / 4.
    uint16_t up[3][2] = {};
    EXPECT_EQ(zyliDiv_16u_C1RSfs(&a[2][0], -4, &b[2][0], -4, &up[2][0], -4, {2, 3}, 0), StatusWarnDivByZero);
    EXPECT_EQ(up[0][0], 10);
    EXPECT_EQ(up[1][1], 10);

    // In place with scale factor 1: 20 / 1 / 2 = 10 and 20 / 2 / 2 = 5.
    uint16_t e[2] = {20, 20};
    EXPECT_EQ(zyliDiv_16u_C1IRSfs_L(&a[0][0], kWalkStep, e, 0, RoiSizeL{2, 1}, 1), StatusOk);
    EXPECT_EQ(e[0], 10);
    EXPECT_EQ(e[1], 5);
}

// Values where the method, the bands and the zero divisor show:
// (divisor, dividend, sf, quotient, status).
TEST(ImageDiv, TellingValues)
{
    constexpr StatusCode W = StatusWarnDivByZero, O = StatusOk;
    struct Case8 {
        uint8_t a, b;
        int sf;
        uint8_t want;
        StatusCode st;
    };
    // A zero divisor ignores the scale factor, so 3 / 0 is 255 even at INT_MAX, where other
    // quotients vanish. Ties go to even: 1 / 2 gives 0, 3 / 2 gives 2 and 5 / 2 gives 2. 1 / 255
    // at -7 is 128 / 255, just over a half, so 1.
    for (const Case8 c : {Case8{0, 0, 0, 0, W}, {0, 1, 0, 255, W}, {0, 200, -15, 255, W}, {0, 3, INT_MAX, 255, W},
                          {1, 255, 8, 1, O}, {1, 255, 9, 0, O}, {1, 1, -15, 255, O}, {200, 1, -16, 255, O},
                          {200, 0, -16, 0, O}, {2, 1, 0, 0, O}, {2, 3, 0, 2, O}, {2, 5, 0, 2, O}, {3, 255, -1, 170, O},
                          {255, 1, -7, 1, O}, {255, 1, -8, 1, O}, {170, 255, 1, 1, O}}) {
        // 77 is none of the expected quotients, so a call that writes nothing is noticed.
        uint8_t d = 77;
        EXPECT_EQ(zyliDiv_8u_C1RSfs(&c.a, 1, &c.b, 1, &d, 1, {1, 1}, c.sf), c.st);
        EXPECT_EQ(d, c.want) << int(c.b) << " / " << int(c.a) << " sf " << c.sf;
    }
    struct Case16 {
        int16_t a, b;
        int sf;
        int16_t want;
        StatusCode st;
    };
    // The sign of the dividend picks the limit for a zero divisor. -32768 / -1 is 32768, one past
    // the maximum, and saturates. -5 / 2 and -7 / 2 are ties and go to -2 and -4. 3 / -32768 at
    // -14 is 49152 / -32768 = -1.5, so -2, while at -6 it is too small and gives 0.
    for (const Case16 c : {Case16{0, 0, 0, 0, W}, {0, 1, 0, 32767, W}, {0, -1, 0, -32768, W}, {0, -5, 16, -32768, W},
                           {0, 5, -31, 32767, W}, {-1, -32768, 0, 32767, O}, {2, 5, 0, 2, O}, {2, 7, 0, 4, O},
                           {2, -5, 0, -2, O}, {2, -7, 0, -4, O}, {1, -32768, 15, -1, O}, {1, -32768, 16, 0, O},
                           {-7, 32767, 16, 0, O}, {-1, 1, -31, -32768, O}, {1, 1, -31, 32767, O},
                           {-1, -1, -31, 32767, O}, {1, 0, -31, 0, O}, {-32768, 1, -30, -32768, O},
                           {-32768, 3, -14, -2, O}, {-32768, 3, -6, 0, O}, {3, 1, -5, 11, O}}) {
        int16_t d = 77;
        EXPECT_EQ(zyliDiv_16s_C1RSfs(&c.a, 2, &c.b, 2, &d, 2, {1, 1}, c.sf), c.st);
        EXPECT_EQ(d, c.want) << c.b << " / " << c.a << " sf " << c.sf;
    }
    // 16u in every layout and both forms.
    struct CaseU {
        uint16_t a, b;
        int sf;
        uint16_t want;
        StatusCode st;
    };
    for (const auto& f : forms16u()) {
        for (const CaseU c : {CaseU{0, 0, 0, 0, W}, {0, 1, 0, 65535, W}, {0, 1, -1, 65535, W}, {0, 9, 20, 65535, W},
                              {1, 65535, 16, 1, O}, {1, 65535, 17, 0, O}, {3, 1, -32, 65535, O}, {3, 0, -32, 0, O},
                              {65535, 65535, -31, 65535, O}, {2, 3, 0, 2, O}, {2, 5, 0, 2, O}}) {
            // Four elements hold one pixel of any layout, and the step of 8 bytes covers them all.
            // Element 0 is computed in each layout, so it alone is compared.
            std::vector<uint16_t> a(4, c.a), b(4, c.b), d(4, 7);
            a[3] = 1; // AC4 takes no divisor from alpha; the C4 fourth channel divides by 1
            EXPECT_EQ(f.r(a.data(), 8, b.data(), 8, d.data(), 8, {1, 1}, c.sf), c.st) << f.name << " sf " << c.sf;
            EXPECT_EQ(d[0], c.want) << f.name << " " << c.b << " / " << c.a << " sf " << c.sf;
            // Comes after the out-of-place call because it replaces the dividends in b.
            EXPECT_EQ(f.ir(a.data(), 8, b.data(), 8, {1, 1}, c.sf), c.st) << f.name << " sf " << c.sf;
            EXPECT_EQ(b[0], c.want) << f.name << " IR " << c.a << " sf " << c.sf;
        }
    }
}

// The 16u AC4 forms give the nearest integer as the other layouts do, also
// where a 16.16 fixed-point quotient would round otherwise.
TEST(ImageDiv, Rounding16uAC4AsC1)
{
    struct Case {
        uint16_t a, b;
        int sf;
        uint16_t want;
    };
    // 49153 / 32769 lies 1/65538 below 1.5 and must give 1, though a single 16.16 unit, 1/65536,
    // would carry it past the tie. 32768 / 65535 lies just above a half and must give 1, but cut
    // to 16 fraction bits it is exactly 0.5 and would go to 0. 1 / 65535 at -31 is just above
    // 32768.5, so 32769.
    for (const Case c : {Case{32769, 3 * 16384 + 1, 0, 1}, {65535, 32768, 0, 1}, {65535, 1, -31, 32769},
                         {2, 3, 0, 2}, {2, 5, 0, 2}, {65535, 65535, -16, 65535}, {1, 1, -31, 65535},
                         {3, 1, 1, 0}, {3, 3, 1, 0}, {1, 3, 1, 2}}) {
        // A row long enough for whole vectors and a tail.
        constexpr int kPixels = 11;
        GuardedImage<uint16_t> a(kPixels, 1, 4), b(kPixels, 1, 4), d(kPixels, 1, 4);
        // The divisor's alpha is 0 throughout, so the StatusOk expected below also shows that
        // alpha is not taken for a divisor.
        a.fill([&](int, int, int ch) { return ch == 3 ? uint16_t(0) : c.a; });
        b.fill([&](int, int, int) { return c.b; });
        d.fillRandom();
        const auto before = d.snapshot();
        EXPECT_EQ(zyliDiv_16u_AC4RSfs(a.ptr(), a.step(), b.ptr(), b.step(), d.ptr(), d.step(), a.roi(), c.sf), StatusOk);
        d.expectOnlyRegion(before, 8u);
        // The same operands as a one-channel image, so both layouts are held to one expected
        // value.
        GuardedImage<uint16_t> a1(kPixels, 1, 1), b1(kPixels, 1, 1), e(kPixels, 1, 1);
        a1.fill([&](int, int, int) { return c.a; });
        b1.fill([&](int, int, int) { return c.b; });
        EXPECT_EQ(zyliDiv_16u_C1RSfs(a1.ptr(), a1.step(), b1.ptr(), b1.step(), e.ptr(), e.step(), a1.roi(), c.sf),
                  StatusOk);
        for (int x = 0; x < kPixels; ++x) {
            for (int ch = 0; ch < 3; ++ch)
                EXPECT_EQ(d.at(x, 0, ch), c.want) << c.b << " / " << c.a << " sf " << c.sf << " at " << x;
            EXPECT_EQ(e.at(x, 0), c.want) << c.b << " / " << c.a << " sf " << c.sf << " at " << x;
        }
    }
    // Above the computed range only zero divisors of nonzero dividends give
    // a value (and the warning).
    const uint16_t a[8] = {0, 5, 0, 0, 1, 0, 7, 9}, b[8] = {4, 60000, 0, 1, 65535, 8, 1, 2};
    uint16_t d[8] = {};
    // At 20 the largest ordinary quotient, 65535 / 2^20, rounds to 0. Elements 0 and 5 divide 4
    // and 8 by 0 and give 65535, 0 / 0 at element 2 stays 0, and the zero divisor at element 3 is
    // alpha, so d[3] keeps its 0.
    EXPECT_EQ(zyliDiv_16u_AC4RSfs(a, 16, b, 16, d, 16, {2, 1}, 20), StatusWarnDivByZero);
    const uint16_t want[8] = {65535, 0, 0, 0, 0, 65535, 0, 0};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(d[i], want[i]) << i;
}

// The integer divisions round in the caller's rounding direction and leave
// it as it was; the 16u AC4 forms round as the one-channel form does.
TEST(ImageDiv, CallersRoundingMode)
{
    // The rounding direction is held in bits 13 and 14 of the MXCSR register, mask 0x6000. It is
    // state of the whole thread, so the saved value has to be put back after each change.
    const unsigned saved = _mm_getcsr();
    struct Mode {
        unsigned field;
        int16_t q; // -5 / 2
    };
    // The fields mean nearest even, toward zero, down and up. -2.5 goes to -2 in all but the
    // downward mode, which gives -3.
    for (const Mode m : {Mode{0x0000, -2}, {0x6000, -2}, {0x2000, -3}, {0x4000, -2}}) {
        _mm_setcsr((saved & ~0x6000u) | m.field);
        const int16_t a = 2, b = -5;
        int16_t d = 0;
        EXPECT_EQ(zyliDiv_16s_C1RSfs(&a, 2, &b, 2, &d, 2, {1, 1}, 0), StatusOk);
        // Read before the restore below, or it would show the test's own value instead of what the
        // call left behind.
        EXPECT_EQ(_mm_getcsr() & 0x6000u, m.field);
        _mm_setcsr(saved);
        EXPECT_EQ(d, m.q) << "field " << m.field;
    }
    GuardedImage<uint16_t> a(300, 3, 4), b(300, 3, 4), d(300, 3, 4), e(300, 3, 4);
    a.fillRandom();
    b.fillRandom();
    for (const unsigned field : {0x2000u, 0x4000u, 0x6000u}) {
        for (const int sf : {0, 5, 16, -1, -16, -31}) {
            // The mode covers just the two calls and is restored before the comparison, so the
            // checking code runs in the usual mode.
            _mm_setcsr((saved & ~0x6000u) | field);
            const StatusCode st = zyliDiv_16u_AC4RSfs(a.ptr(), a.step(), b.ptr(), b.step(), d.ptr(), d.step(), a.roi(), sf);
            const StatusCode st4 = zyliDiv_16u_C4RSfs(a.ptr(), a.step(), b.ptr(), b.step(), e.ptr(), e.step(), a.roi(), sf);
            _mm_setcsr(saved);
            // A random divisor may be 0, so the warning is accepted as well. The two statuses are
            // not compared: a zero in the fourth channel warns for C4 but not for AC4.
            EXPECT_GE(st, StatusOk);
            EXPECT_GE(st4, StatusOk);
            // The C4 result serves as the reference for the three colour channels.
            expectImage(d, 3, [&](int x, int y, int c) { return e.at(x, y, c); },
                        "16u AC4 field " + std::to_string(field) + " sf " + std::to_string(sf));
        }
    }
}

// 32f zero divisors: infinities by the signs, the NaN 0x7FBFFFFF for zero
// and NaN dividends; the warning.
TEST(ImageDiv, FloatZeroDivisor)
{
    const float qnan = std::bit_cast<float>(0x7FC00000u);
    struct Case {
        float a, b;
        uint32_t want;
    };
    // Signs multiply as usual, so -1 / -0.0f is +infinity, 0x7F800000. The smallest subnormal,
    // 1e-45f, must count as nonzero and give an infinity; flushed to zero it would give the NaN.
    for (const Case c : {Case{0.0f, 0.0f, kDivNaN}, {-0.0f, -0.0f, kDivNaN}, {0.0f, qnan, kDivNaN}, {-0.0f, -qnan, kDivNaN},
                         {0.0f, 1.0f, 0x7F800000u}, {0.0f, -1.0f, 0xFF800000u}, {-0.0f, 1.0f, 0xFF800000u},
                         {-0.0f, -1.0f, 0x7F800000u}, {0.0f, INFINITY, 0x7F800000u}, {-0.0f, INFINITY, 0xFF800000u},
                         {0.0f, 1e-45f, 0x7F800000u}}) {
        for (const auto& f : forms32f()) {
            // The fourth elements tell the layouts apart: C4 divides 5 by 1 and stores 5.0f,
            // 0x40A00000, while the others leave the -0.0f, 0x80000000. Likewise d[2] keeps its
            // 1.0f, 0x3F800000, in C1.
            float a[4] = {c.a, c.a, c.a, 1.0f}, b[4] = {c.b, c.b, c.b, 5.0f}, d[4] = {1, 1, 1, -0.0f};
            EXPECT_EQ(f.r(a, 16, b, 16, d, 16, {1, 1}, 0), StatusWarnDivByZero) << f.name;
            // Bits are compared because a NaN is unequal even to itself and the payload of kDivNaN
            // matters.
            EXPECT_EQ(std::bit_cast<uint32_t>(d[0]), c.want) << f.name << " " << c.b << " / " << c.a;
            EXPECT_EQ(std::bit_cast<uint32_t>(d[2]), f.stored == 1 ? 0x3F800000u : c.want) << f.name;
            EXPECT_EQ(std::bit_cast<uint32_t>(d[3]), f.stored == 4 && f.computed == 4 ? 0x40A00000u : 0x80000000u)
                << f.name;
            EXPECT_EQ(f.ir(a, 16, b, 16, {1, 1}, 0), StatusWarnDivByZero) << f.name;
            EXPECT_EQ(std::bit_cast<uint32_t>(b[0]), c.want) << f.name << " IR";
        }
    }
    // Without a zero divisor the status is StatusOk again.
    const float a = 4.0f, b = 1.0f;
    float d = 0;
    EXPECT_EQ(zyliDiv_32f_C1R(&a, 4, &b, 4, &d, 4, {1, 1}), StatusOk);
    EXPECT_EQ(d, 0.25f);
}

// A zero divisor in one row warns for the whole call and every row, before
// and after it, is divided; a zero in an AC4 alpha is no divisor, while in a
// C4 image the fourth channel is one.
TEST(ImageDiv, WarningsFromColourChannelsOnly)
{
    GuardedImage<int16_t> a(40, 5, 1), b(40, 5, 1), d(40, 5, 1);
    // The divisors run from 1 to 44, so the zero planted next is the only one. Its dividend -9
    // must give the minimum, -32768.
    a.fill([](int x, int y, int) { return int16_t(x + y + 1); });
    b.fillRandom();
    a.at(17, 2) = 0;
    b.at(17, 2) = -9;
    auto before = d.snapshot();
    EXPECT_EQ(zyliDiv_16s_C1RSfs(a.ptr(), a.step(), b.ptr(), b.step(), d.ptr(), d.step(), a.roi(), 1),
              StatusWarnDivByZero);
    expectImage(d, 1, [&](int x, int y, int) { return refDiv<int16_t>(a.at(x, y), b.at(x, y), 1); }, "one zero");
    d.expectOnlyRegion(before);
    EXPECT_EQ(d.at(17, 2), -32768);

    // zeroValue supplies both the element type T and the value a positive dividend over zero must
    // give. r picks the AC4 or C4 function, so one body checks both readings of the fourth
    // channel.
    const auto alphaZero = [](auto r, auto zeroValue) {
        using T = std::remove_cvref_t<decltype(zeroValue)>;
        for (const bool ac4 : {true, false}) {
            GuardedImage<T> a(345, 2, 4), b(345, 2, 4), d(345, 2, 4);
            // Colour divisors are 1 to 7 and dividends 1 to 100, so zeros occur in the fourth
            // channel alone and each of them has a positive dividend.
            a.fill([](int x, int, int c) { return c == 3 ? T(0) : T(x % 7 + 1); });
            b.fill([](int x, int y, int) { return T((x + y) % 100 + 1); });
            d.fillRandom();
            const auto before = d.snapshot();
            EXPECT_EQ(r(ac4, a.ptr(), a.step(), b.ptr(), b.step(), d.ptr(), d.step(), a.roi()),
                      ac4 ? StatusOk : StatusWarnDivByZero)
                << typeName<T>();
            d.expectOnlyRegion(before, ac4 ? 8u : 0u, "alpha");
            if (!ac4) {
                // The fourth channel of the very last pixel, 46 / 0, so the end of the row is
                // covered too.
                EXPECT_TRUE(sameBits(d.at(344, 1, 3), zeroValue)) << typeName<T>();
            }
        }
    };
    alphaZero(
        [](bool ac4, auto... args) {
            return ac4 ? zyliDiv_8u_AC4RSfs(args..., 0) : zyliDiv_8u_C4RSfs(args..., 0);
        },
        uint8_t(255));
    alphaZero(
        [](bool ac4, auto... args) {
            return ac4 ? zyliDiv_16u_AC4RSfs(args..., 0) : zyliDiv_16u_C4RSfs(args..., 0);
        },
        uint16_t(65535));
    alphaZero(
        [](bool ac4, auto... args) {
            return ac4 ? zyliDiv_16s_AC4RSfs(args..., 0) : zyliDiv_16s_C4RSfs(args..., 0);
        },
        int16_t(32767));
    alphaZero([](bool ac4, auto... args) { return ac4 ? zyliDiv_32f_AC4R(args...) : zyliDiv_32f_C4R(args...); },
              INFINITY);
}

// The 64-bit walk keeps the warning of whichever row had a zero divisor and
// divides every row. Rows 2^31 bytes apart, in address space reserved only.
TEST(ImageDiv, WalkKeepsTheWarningOfAnyRow)
{
    // 2^31 is one more than an int32_t holds, so the call cannot pass this step on to a 32-bit
    // form.
    const int64_t step = int64_t(1) << 31;
    // Row 1 starts at 2^31 and its three 32-byte stretches end at offset 160, so one extra page is
    // enough. Pages are backed by memory only once touched, so the gap between the rows costs
    // address space alone.
    const size_t span = size_t(step) + 4096;
    void* mem = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (mem == MAP_FAILED)
        GTEST_SKIP() << "no address space";
    char* base = static_cast<char*>(mem);
    const auto row = [&](int off, int y) { return reinterpret_cast<float*>(base + off + y * step); };
    // The zero goes into the first row, then the second: a walk that kept just the last row's
    // status would fail at 0, one that kept just the first row's at 1.
    for (const int zeroRow : {0, 1}) {
        for (int y = 0; y < 2; ++y)
            for (int i = 0; i < 8; ++i) {
                row(0, y)[i] = float(i + 1 + y);
                row(64, y)[i] = float(3 * i + y);
                row(128, y)[i] = -1.0f;
            }
        row(0, zeroRow)[1] = 0.0f;  // colour channel 1 of pixel 0
        row(0, 1 - zeroRow)[3] = 0.0f; // alpha: no divisor
        EXPECT_EQ(zyliDiv_32f_AC4R_L(row(0, 0), step, row(64, 0), step, row(128, 0), step, RoiSizeL{2, 2}),
                  StatusWarnDivByZero)
            << zeroRow;
        for (int y = 0; y < 2; ++y)
            for (int i = 0; i < 8; ++i) {
                // Alpha must keep the -1.0f stored beforehand, also in the row where its divisor
                // is 0.
                const float want = i % 4 == 3 ? -1.0f : refDiv32f(row(0, y)[i], row(64, y)[i], 0);
                EXPECT_TRUE(sameBits(row(128, y)[i], want)) << "row " << y << " element " << i;
            }
        // C1 takes the fourth elements for divisors too.
        row(0, zeroRow)[1] = 1.0f;
        // The remaining zero is element 3 of the other row, which the AC4 call did not count.
        EXPECT_EQ(zyliDiv_32f_C1IR_L(row(0, 0), step, row(64, 0), step, RoiSizeL{8, 2}), StatusWarnDivByZero);
        // With the last zero gone the same call must return StatusOk; its dividends are the
        // previous quotients, so just the status is checked.
        row(0, 1 - zeroRow)[3] = 1.0f;
        EXPECT_EQ(zyliDiv_32f_C1IR_L(row(0, 0), step, row(64, 0), step, RoiSizeL{8, 2}), StatusOk);
    }
    // The checks above are EXPECTs, which go on after a failure, so the mapping is released in
    // either case.
    munmap(mem, span);
}
