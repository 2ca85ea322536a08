#include "zylimage.h"

#include "image/arith_unary.h"
#include "image/explog_ref.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <numeric>
#include <utility>
#include <vector>

using namespace zyltest;

namespace {

// A rule from its reference, scale factors and row status.
template <class T>
UnaryRule<T> makeRule(T (*ref)(T, int), std::vector<int> sfs,
                      std::function<StatusCode(const std::vector<T>&, int)> rowStatus = {})
{
    UnaryRule<T> r;
    r.ref = ref;
    r.scaleFactors = std::move(sfs);
    r.rowStatus = std::move(rowStatus);
    return r;
}

template <class T>
T refExp(T x, int sf)
{
    return T(refScaledExp(int64_t(x), sf, std::numeric_limits<T>::max()));
}

// Scale factors of every band: below, inside and above the tables, the
// computed ranges (with h subnormal and 0 from 1023 and 1075 on) and the
// extremes, whose negation does not fit an int.
const std::vector<int> kSf8u = {INT_MIN, -100, -9, -8, -7, -6, -5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8,
                                9, 10, 12, 15, 20, 100, 1023, 1075, 40000, INT_MAX};
const std::vector<int> kSf16u = {INT_MIN, -40, -17, -16, -15, -14, -13, -12, -11, -10, -9, -8, -7, -6, -5, -4,
                                 -3,      -2,  -1,  0,   1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,
                                 12,      13,  14,  15,  16,  17,  18,  20,  25,  31,  50,  100, 500, 1000,
                                 1008,    1012, 1020, 1023, 1050, 1074, 1075, 1080, 1100, 5000, 94530, 94540,
                                 94548,   94560, INT_MAX};
// The 16s rows are the vector exponential's; its computed cases include
// scale factors near x log2 e where e^x leaves the doubles' range, above
// (x from 710) and below (x up to -708).
const std::vector<int> kSf16s = {INT_MIN, -47300, -47280, -47260, -5000, -1100, -1060, -1040, -40, -20, -17,
                                 -16,     -15,    -8,     -1,     0,     1,     2,     8,     15,  16,  17,
                                 20,      50,     200,    900,    1008,  1012,  1020,  1023,  1050, 1074, 1075,
                                 1080,    1100,   5000,   47000,  47260, 47280, INT_MAX};

// Every source value of the type in one row, against the rule.
template <class T>
void expectEveryValue(StatusCode (*exp)(const T*, int32_t, T*, int32_t, RoiSize, int32_t), const std::vector<int>& sfs)
{
    std::vector<T> src(size_t(std::numeric_limits<T>::max()) - std::numeric_limits<T>::min() + 1);
    std::iota(src.begin(), src.end(), std::numeric_limits<T>::min());
    std::vector<T> dst(src.size());
    const int32_t step = int32_t(src.size() * sizeof(T));
    for (const int sf : sfs) {
        ASSERT_EQ(exp(src.data(), step, dst.data(), step, {int32_t(src.size()), 1}, sf), StatusOk) << sf;
        int reported = 0;
        for (size_t i = 0; i < src.size() && reported < 5; ++i)
            if (dst[i] != refExp(src[i], sf)) {
                ADD_FAILURE() << typeName<T>() << " sf " << sf << ": e^" << int64_t(src[i]) << " gave "
                              << int64_t(dst[i]) << ", want " << int64_t(refExp(src[i], sf));
                ++reported;
            }
    }
}

// The single-precision exponential: about 21 bits, with gradual underflow.
float refExp32f(float x, int)
{
    return float(std::exp(double(x)));
}

bool sameExp32f(float got, float want)
{
    if (std::isnan(want))
        return std::isnan(got);
    if (std::isinf(want))
        return got == want;
    return std::isfinite(got) && std::fabs(double(got) - double(want)) <= 0x1p-20 * std::fabs(double(want)) + 0x1p-148;
}

// The warning of the last element of a row that overflowed or underflowed.
// (Scanned from the end: GCC 12 at -O3 if-converts the forward loop that
// keeps the last of two flagged values into one that keeps the wrong one.)
StatusCode expRowStatus32f(const std::vector<float>& row, int)
{
    for (size_t i = row.size(); i-- > 0;) {
        const float x = row[i];
        if (std::isinf(x))
            continue;
        if (x > 88.72283172607422f)
            return StatusWarnOverflow;
        if (x < -87.33654022216797f)
            return StatusWarnUnderflow;
    }
    return StatusOk;
}

template <class T>
std::vector<UnaryForms<T>> expForms();

template <>
std::vector<UnaryForms<uint8_t>> expForms()
{
    return {ZYLTEST_UNARY_SFS(uint8_t, Exp, 8u, C1, 1, 1), ZYLTEST_UNARY_SFS(uint8_t, Exp, 8u, C3, 3, 3)};
}
template <>
std::vector<UnaryForms<uint16_t>> expForms()
{
    return {ZYLTEST_UNARY_SFS(uint16_t, Exp, 16u, C1, 1, 1), ZYLTEST_UNARY_SFS(uint16_t, Exp, 16u, C3, 3, 3)};
}
template <>
std::vector<UnaryForms<int16_t>> expForms()
{
    return {ZYLTEST_UNARY_SFS(int16_t, Exp, 16s, C1, 1, 1), ZYLTEST_UNARY_SFS(int16_t, Exp, 16s, C3, 3, 3)};
}
template <>
std::vector<UnaryForms<float>> expForms()
{
    return {ZYLTEST_UNARY_PLAIN(float, Exp, 32f, C1, 1, 1), ZYLTEST_UNARY_PLAIN(float, Exp, 32f, C3, 3, 3)};
}

} // namespace

TEST(ImageExp, EveryIntegerValueAndScaleFactorBand)
{
    expectEveryValue<uint8_t>(zyliExp_8u_C1RSfs, kSf8u);
    expectEveryValue<uint16_t>(zyliExp_16u_C1RSfs, kSf16u);
    expectEveryValue<int16_t>(zyliExp_16s_C1RSfs, kSf16s);
}

TEST(ImageExp, EveryTypeLayoutAndForm)
{
    for (const auto& f : expForms<uint8_t>())
        checkUnaryForms(f, makeRule<uint8_t>(refExp<uint8_t>, {0, 1, 8, -6, -7, -8, 9, 11, INT_MIN}));
    for (const auto& f : expForms<uint16_t>())
        checkUnaryForms(f, makeRule<uint16_t>(refExp<uint16_t>, {0, 3, 16, -15, -16, 17, 1075, INT_MAX}));
    for (const auto& f : expForms<int16_t>())
        checkUnaryForms(f, makeRule<int16_t>(refExp<int16_t>, {0, -16, 16, -20, 200}));
    UnaryRule<float> r32 = makeRule<float>(refExp32f, {0}, expRowStatus32f);
    r32.fill = [](GuardedImage<float>& img) {
        img.fillRandom(120.0);
        mixFloatSpecials(img);
    };
    r32.same = sameExp32f;
    for (const auto& f : expForms<float>())
        checkUnaryForms(f, r32);
}

TEST(ImageExp, ArgumentChecks)
{
    for (const auto& f : expForms<uint8_t>())
        checkUnaryArguments(f, UnaryCheckOrder::SizeThenStep);
    for (const auto& f : expForms<uint16_t>())
        checkUnaryArguments(f, UnaryCheckOrder::SizeThenStep);
    for (const auto& f : expForms<int16_t>())
        checkUnaryArguments(f, UnaryCheckOrder::SizeThenStep);
    for (const auto& f : expForms<float>())
        checkUnaryArguments(f, UnaryCheckOrder::SizeThenStep);
}

// The values that show each band: (x, sf, result).
TEST(ImageExp, TellingValues)
{
    struct Case {
        int x, sf, want;
    };
    for (const Case c : {Case{0, 0, 1}, {1, 0, 3}, {5, 0, 148}, {6, 0, 255}, {0, 1, 1}, {4, 8, 0}, {5, 8, 1},
                         {11, 8, 234}, {12, 8, 255}, {0, -7, 128}, {1, -7, 255}, {0, -8, 255}, {5, 9, 0},
                         {6, 9, 1}, {11, 9, 117}, {12, 9, 255}, {255, 40000, 0}, {0, INT_MIN, 255},
                         {255, INT_MAX, 0}}) {
        const uint8_t x = uint8_t(c.x);
        uint8_t d = 77;
        ASSERT_EQ(zyliExp_8u_C1RSfs(&x, 1, &d, 1, {1, 1}, c.sf), StatusOk);
        EXPECT_EQ(d, c.want) << "8u e^" << c.x << " sf " << c.sf;
    }
    const int e21 = int(std::floor(std::ldexp(std::exp(21.0), -17) + 0.5));
    const int e22 = int(std::floor(std::ldexp(std::exp(22.0), -17) + 0.5));
    for (const Case c : {Case{10, 16, 0}, {11, 16, 1}, {22, 16, 54701}, {23, 16, 65535}, {21, 17, e21},
                         {22, 17, e22}, {23, 17, 65535}, {0, -16, 65535}, {0, -15, 32768},
                         // Beyond e^709: e^710 * 2^-1074 is about 2^-50, e^745 * 2^-1075
                         // about 0.87, e^760 * 2^-1075 about 2^21.
                         {709, 1074, 0}, {710, 1074, 0}, {745, 1075, 1}, {760, 1075, 65535}, {65535, 94548, 1},
                         {65535, INT_MAX, 0}, {65535, INT_MIN, 65535}}) {
        const uint16_t x = uint16_t(c.x);
        uint16_t d = 77;
        ASSERT_EQ(zyliExp_16u_C1RSfs(&x, 2, &d, 2, {1, 1}, c.sf), StatusOk);
        EXPECT_EQ(d, c.want) << "16u e^" << c.x << " sf " << c.sf;
    }
    for (const Case c : {Case{-1, 0, 0}, {0, 0, 1}, {10, 0, 22026}, {11, 0, 32767}, {-12, -16, 0}, {-11, -16, 1},
                         {-1, -16, 24109}, {-15, -20, 0}, {-14, -20, 1}, {-10, -20, 48}, {14, 20, 1}, {21, 20, 1258},
                         {137, 200, 0}, {138, 200, 1}, {140, 200, 4}, {149, 200, 31906}, {150, 200, 32767},
                         {32767, 200, 32767}, {-32768, INT_MAX, 0},
                         // e^710 * 2^-1020 is about 19.9, e^720 * 2^-1030 about 427.7,
                         // e^-32768 * 2^47280 about 54.5.
                         {710, 1020, 20}, {710, 1030, 0}, {720, 1030, 428}, {-32768, -47280, 55},
                         {32767, 47000, 32767}, {710, INT_MAX, 0}}) {
        const int16_t x = int16_t(c.x);
        int16_t d = 77;
        ASSERT_EQ(zyliExp_16s_C1RSfs(&x, 2, &d, 2, {1, 1}, c.sf), StatusOk);
        EXPECT_EQ(d, c.want) << "16s e^" << c.x << " sf " << c.sf;
    }
}

// 32f: the special arguments and warnings, one row at a time, and the first
// row's warning over the region with every row computed.
TEST(ImageExp, FloatWarnings)
{
    struct Case {
        float x;
        StatusCode st;
    };
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    for (const Case c : {Case{89.0f, StatusWarnOverflow}, {-90.0f, StatusWarnUnderflow}, {-104.0f, StatusWarnUnderflow},
                         {nan, StatusOk}, {inf, StatusOk}, {-inf, StatusOk}, {1.0f, StatusOk}}) {
        float d = 7.0f;
        ASSERT_EQ(zyliExp_32f_C1R(&c.x, 4, &d, 4, {1, 1}), c.st) << c.x;
        if (c.x == 89.0f || c.x == inf)
            EXPECT_EQ(d, inf);
        else if (c.x == -90.0f)
            EXPECT_TRUE(d > 0.0f && d < std::numeric_limits<float>::min()) << d;
        else if (c.x == -104.0f || c.x == -inf)
            EXPECT_TRUE(d == 0.0f && !std::signbit(d)) << d;
        else if (std::isnan(c.x))
            EXPECT_TRUE(std::isnan(d));
        else
            EXPECT_NEAR(d, 2.7182817f, 1e-5f);
    }
    // Rows: {overflow, underflow} -> underflow (the row's last), then
    // {underflow, overflow}; the first row decides, the second is computed.
    GuardedImage<float> s(2, 3, 1), d(2, 3, 1);
    s.fill([](int x, int y, int) { return y == 2 ? 0.0f : ((x + y) % 2 == 0 ? 100.0f : -100.0f); });
    EXPECT_EQ(zyliExp_32f_C1R(s.ptr(), s.step(), d.ptr(), d.step(), s.roi()), StatusWarnUnderflow);
    EXPECT_EQ(d.at(1, 1), inf);
    EXPECT_EQ(d.at(0, 2), 1.0f);
    EXPECT_EQ(zyliExp_32f_C1IR(s.ptr(), s.step(), {2, 1}), StatusWarnUnderflow);
    // Overflow in the first row only.
    s.fill([](int x, int y, int) { return y == 0 && x == 1 ? 95.0f : 0.5f; });
    EXPECT_EQ(zyliExp_32f_C1R(s.ptr(), s.step(), d.ptr(), d.step(), s.roi()), StatusWarnOverflow);
    EXPECT_NEAR(d.at(1, 2), 1.6487213f, 1e-5f);
}

// A C3 region of width w is a C1 region of width 3w.
TEST(ImageExp, ThreeChannelsAreElements)
{
    GuardedImage<uint16_t> s(7, 3, 3), a(7, 3, 3), b(21, 3, 1);
    s.fill([](int x, int y, int c) { return uint16_t(x * 3 + c + y * 5); });
    ASSERT_EQ(zyliExp_16u_C3RSfs(s.ptr(), s.step(), a.ptr(), a.step(), {7, 3}, 1), StatusOk);
    ASSERT_EQ(zyliExp_16u_C1RSfs(s.ptr(), s.step(), b.ptr(), b.step(), {21, 3}, 1), StatusOk);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 21; ++x)
            EXPECT_EQ(a.at(x / 3, y, x % 3), b.at(x, y)) << x << ", " << y;
}
