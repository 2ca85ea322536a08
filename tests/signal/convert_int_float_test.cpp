// Integer to floating-point conversions, and 16-bit integers to halves.
#include "zylsignal.h"

#include "common/core_spy.h"
#include "common/test_data.h"

#include <gtest/gtest.h>

#include <immintrin.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

using zyltest::Guarded;

namespace {

// Used for the scaled forms, where a result of -0.0 must not pass for +0.0.
uint32_t bits32(float x)
{
    uint32_t b;
    std::memcpy(&b, &x, 4);
    return b;
}

// For 8-bit and 16-bit types the result is the whole range in ascending order and the argument is
// ignored, so callers pass 0. For wider types it is the number of random values.
template <class S>
std::vector<S> everyValueOrRandom(size_t random)
{
    std::vector<S> v;
    if constexpr (sizeof(S) <= 2) {
        // The counter is 64 bits wide so that it can step past the maximum of S and end the loop;
        // a counter of type S would wrap around.
        for (int64_t x = std::numeric_limits<S>::min(); x <= std::numeric_limits<S>::max(); ++x)
            v.push_back(S(x));
    } else {
        v = zyltest::randomVector<S>(random);
        // 16777217 is 2^24 + 1, the first integer a float cannot hold, and 2^53 + 1 is the same
        // for double. In a 32-bit S the two values near 2^53 wrap to 1 and -1.
        const S edges[] = {std::numeric_limits<S>::min(), std::numeric_limits<S>::max(), S(0), S(1), S(-1),
                           S(16777217), S(-16777217), S((int64_t(1) << 53) + 1), S(-(int64_t(1) << 53) - 1), S(33554435)};
        // Ten values at a stride of 5 reach index 45, so a caller with a wide type must ask for at
        // least 46 random values.
        for (size_t i = 0; i < std::size(edges); ++i)
            v[i * 5] = edges[i];
        // Values with few significant bits beside random ones.
        for (size_t i = 1; i < v.size(); i += 4)
            v[i] = S(v[i] >> (i % (8 * sizeof(S))));
    }
    return v;
}

// Runs one conversion in two ways: the full source under each rounding direction, then short
// lengths at several destination offsets under the caller's own direction.
template <class S, class F>
void checkPlain(const char* name, StatusCode (*fn)(const S*, F*, int32_t))
{
    const auto src = everyValueOrRandom<S>(70000);
    const int n = int(src.size());
    const int saved = std::fegetround();
    for (int dir : {FE_TONEAREST, FE_DOWNWARD, FE_UPWARD, FE_TOWARDZERO}) {
        std::vector<F> d(n), want(n);
        // The direction is set before the library call and stays for the reference loop, so both
        // round the same way. It is restored before the first assertion, because a failing ASSERT
        // returns at once and would leave the direction changed.
        std::fesetround(dir);
        const StatusCode st = fn(src.data(), d.data(), n);
        // long double holds every source exactly; its conversion rounds once,
        // in the same direction.
        for (int i = 0; i < n; ++i)
            want[i] = static_cast<F>(static_cast<long double>(src[i]));
        std::fesetround(saved);
        ASSERT_EQ(st, StatusOk) << name;
        ASSERT_EQ(d, want) << name << " direction " << dir;
    }
    for (int len : zyltest::kernelLengths<F>()) {
        // An 8-bit source has just 256 values, so lengths that would run past its end are left
        // out.
        if (len + 3 > n)
            continue;
        for (size_t off : {size_t(0), sizeof(F), 5 * sizeof(F)}) {
            Guarded<F> d(len, off);
            // Starting three elements in moves the source off its natural start, independently of
            // the destination offset.
            ASSERT_EQ(fn(src.data() + 3, d.p, len), StatusOk);
            // Here the reference is the compiler's own conversion, done after the direction has
            // been restored.
            for (int i = 0; i < len; ++i)
                ASSERT_EQ(d.p[i], F(src[i + 3])) << name << " len " << len;
            ASSERT_TRUE(d.guardsIntact()) << name << " len " << len;
        }
    }
}

} // namespace

TEST(ConvertIntToFloat, PlainConversions)
{
    checkPlain<int8_t, float>("8s32f", zylsConvert_8s32f);
    checkPlain<uint8_t, float>("8u32f", zylsConvert_8u32f);
    checkPlain<int16_t, float>("16s32f", zylsConvert_16s32f);
    checkPlain<uint16_t, float>("16u32f", zylsConvert_16u32f);
    checkPlain<int32_t, float>("32s32f", zylsConvert_32s32f);
    checkPlain<int32_t, double>("32s64f", zylsConvert_32s64f);
    // The 64-bit source takes an unsigned count.
    checkPlain<int64_t, double>("64s64f", [](const int64_t* s, double* d, int32_t n) {
        return n < 0 ? StatusBadSize : zylsConvert_64s64f(s, d, uint32_t(n));
    });
    double d = 0;
    // 16777217 lies halfway between 16777216 and 16777218 and goes to the even significand,
    // 16777216. 2147483647 rounds up to 2^31, and INT32_MIN is a power of two and stays exact.
    const int32_t e32[3] = {16777217, 2147483647, INT32_MIN};
    float f[3];
    ASSERT_EQ(zylsConvert_32s32f(e32, f, 3), StatusOk);
    EXPECT_EQ(f[0], 16777216.0f);
    EXPECT_EQ(f[1], 2147483648.0f);
    EXPECT_EQ(f[2], -2147483648.0f);
    // The same tie one format up: 2^53 + 1 lies between 2^53 and 2^53 + 2 and goes to 2^53.
    const int64_t e64 = (int64_t(1) << 53) + 1;
    ASSERT_EQ(zylsConvert_64s64f(&e64, &d, 1), StatusOk);
    EXPECT_EQ(d, 0x1p53);
}

namespace {

// What the multiplier of the 16s32f scaled form is: exactly 2^-sf as far as
// single precision reaches (subnormal from 127 to 149), 0 beyond, infinity
// for -128 and below.
float ref16s32fSfs(int16_t x, int sf)
{
    // A zero multiplier still leaves the sign of x on the result, so negative values give -0.0.
    if (sf >= 150)
        return std::copysign(0.0f, float(x));
    // An infinite multiplier turns 0 into a NaN, because zero times infinity has no value, and
    // turns the other values into an infinity with their own sign.
    if (sf <= -128)
        return x == 0 ? std::numeric_limits<float>::quiet_NaN() : std::copysign(std::numeric_limits<float>::infinity(), float(x));
    // The scaling is exact in long double, so the cast does the only rounding. It also decides
    // overflow: 32767 * 2^113 still fits a float, while -32768 * 2^113 is -2^128 and becomes
    // -infinity.
    return static_cast<float>(std::ldexp(static_cast<long double>(x), -sf));
}

} // namespace

TEST(ConvertIntToFloat, ScaledForms)
{
    const auto s16 = everyValueOrRandom<int16_t>(0);
    const auto s32 = everyValueOrRandom<int32_t>(5000);
    // The factors come in pairs around the limits of the references: 126 and 127, 149 and 150,
    // -127 and -128 for 16s32f, and -96 and -97, -992 and -993, -1008 and -1009, 1022 and 1023 for
    // the clamped forms. The extremes of int32_t are there because negating INT32_MIN overflows.
    const int sfs[] = {0, 1, 2, 5, 15, 31, 100, 126, 127, 130, 149, 150, 151, 200, 1000, 1022, 1023, 5000, INT32_MAX,
                       -1, -2, -15, -96, -97, -100, -113, -127, -128, -200, -992, -993, -1008, -1009, -5000, INT32_MIN};
    for (int sf : sfs) {
        std::vector<float> f(s16.size());
        ASSERT_EQ(zylsConvert_16s32f_Sfs(s16.data(), f.data(), int(s16.size()), sf), StatusOk);
        for (size_t i = 0; i < s16.size(); ++i) {
            const float want = ref16s32fSfs(s16[i], sf);
            // NaN results are matched as a class, without regard to sign or payload; the rest is
            // compared bit for bit so that the sign of zero counts.
            if (std::isnan(want))
                ASSERT_TRUE(std::isnan(f[i])) << "16s32f sf " << sf;
            else
                ASSERT_EQ(bits32(f[i]), bits32(want)) << "16s32f sf " << sf << " x " << s16[i];
        }
        std::vector<double> g(s16.size());
        ASSERT_EQ(zylsConvert_16s64f_Sfs(s16.data(), g.data(), int(s16.size()), sf), StatusOk);
        // Unlike the 16s32f form, this one clamps the factor. At -1008 the largest magnitude,
        // 32768, becomes 2^1023 and stays finite; at 1022 the multiplier is 2^-1022, the smallest
        // normal double.
        for (size_t i = 0; i < s16.size(); ++i)
            ASSERT_EQ(g[i], std::ldexp(double(s16[i]), -std::clamp(sf, -1008, 1022))) << "16s64f sf " << sf;

        std::vector<float> h(s32.size());
        ASSERT_EQ(zylsConvert_32s32f_Sfs(s32.data(), h.data(), int(s32.size()), sf), StatusOk);
        // The integer is rounded to float first and scaled afterwards, and the scaling adds no
        // second rounding. The limit -96 keeps 2^31 * 2^96 = 2^127 finite, and 126 keeps the
        // multiplier a normal float.
        for (size_t i = 0; i < s32.size(); ++i)
            ASSERT_EQ(h[i], std::ldexp(float(s32[i]), sf ? -std::clamp(sf, -96, 126) : 0)) << "32s32f sf " << sf;
        std::vector<double> k(s32.size());
        ASSERT_EQ(zylsConvert_32s64f_Sfs(s32.data(), k.data(), int(s32.size()), sf), StatusOk);
        // An int32_t is exact in double. The limit -992 follows from the width of the source: 2^31
        // * 2^992 = 2^1023.
        for (size_t i = 0; i < s32.size(); ++i)
            ASSERT_EQ(k[i], std::ldexp(double(s32[i]), -std::clamp(sf, -992, 1022))) << "32s64f sf " << sf;
    }
    // Examples.
    const int32_t one = 1, big = 16777217, lowest = INT32_MIN;
    float f = 0;
    ASSERT_EQ(zylsConvert_32s32f_Sfs(&one, &f, 1, 200), StatusOk);
    EXPECT_EQ(f, 0x1p-126f);
    ASSERT_EQ(zylsConvert_32s32f_Sfs(&lowest, &f, 1, -200), StatusOk);
    EXPECT_EQ(f, -0x1p127f);
    ASSERT_EQ(zylsConvert_32s32f_Sfs(&big, &f, 1, 1), StatusOk);
    EXPECT_EQ(f, 8388608.0f);
    const int16_t m = -32768, p = 32767, three = 3, o = 1;
    double g = 0;
    ASSERT_EQ(zylsConvert_16s64f_Sfs(&m, &g, 1, -1009), StatusOk);
    EXPECT_EQ(g, -0x1p1023);
    ASSERT_EQ(zylsConvert_16s64f_Sfs(&o, &g, 1, 5000), StatusOk);
    EXPECT_EQ(g, 0x1p-1022);
    ASSERT_EQ(zylsConvert_16s32f_Sfs(&three, &f, 1, 1), StatusOk);
    EXPECT_EQ(f, 1.5f);
    ASSERT_EQ(zylsConvert_16s32f_Sfs(&o, &f, 1, 149), StatusOk);
    EXPECT_EQ(f, 0x1p-149f);
    ASSERT_EQ(zylsConvert_16s32f_Sfs(&m, &f, 1, -113), StatusOk);
    EXPECT_EQ(f, -std::numeric_limits<float>::infinity());
    ASSERT_EQ(zylsConvert_16s32f_Sfs(&p, &f, 1, -113), StatusOk);
    EXPECT_EQ(f, 32767 * 0x1p113f);
    // With flush-to-zero the subnormal multiplier and products become 0.
    const uint32_t saved = _mm_getcsr();
    _mm_setcsr(saved | 0x8000);
    // 32767 * 2^-140 is close to 2^-125 and so a normal float, which means that a result of 0
    // cannot come from flushing the product. f still holds 32767 * 2^113 from the call before, so
    // the 0 is a fresh result.
    const StatusCode st = zylsConvert_16s32f_Sfs(&p, &f, 1, 140);
    // Restored before the assertions, so that a failure does not leave flush-to-zero on for later
    // tests.
    _mm_setcsr(saved);
    ASSERT_EQ(st, StatusOk);
    EXPECT_EQ(f, 0.0f);
}

namespace {

// The half of integer x: exact up to 2048, then rounded to the spacing of
// its binade (2, 4, 8, 16), nearest with ties to even or toward zero.
uint16_t refIntToHalf(int x, bool nearest)
{
    // Zero has no leading bit for the exponent loops below to find, and they would give it an
    // exponent of 0 as if it were 1.
    if (x == 0)
        return 0;
    // Working in int keeps the magnitude of -32768 in range.
    const int a = std::abs(x);
    int e = 0;
    while ((2 << e) <= a)
        ++e; // 2^e <= a < 2^(e+1)
    // A half has 11 significant bits, so from 2048 on the spacing is 2^(e - 10). For 2051, e = 11
    // and the spacing is 2, which gives q = 1025 and r = 1.
    const int ulp = e > 10 ? 1 << (e - 10) : 1;
    int q = a / ulp;
    const int r = a % ulp;
    // A remainder of exactly half the spacing moves an odd q up: for 2051 it goes from 1025 to
    // 1026, and the value becomes 2052. Truncation leaves 2050.
    if (nearest && (2 * r > ulp || (2 * r == ulp && (q & 1))))
        ++q;
    // Rounding can carry into the next power of two, so the exponent is found again from the
    // rounded value. 32767 has q = 2047 and r = 15, rounds to 2048 * 16 = 32768, and needs
    // exponent 15 instead of 14.
    const int v = q * ulp;
    int ev = 0;
    while ((2 << ev) <= v)
        ++ev;
    // The scaled value lies in [1, 2), so taking 1024 away removes the hidden bit. For 2052 that
    // is 1026 - 1024 = 2, and with the exponent field 11 + 15 = 26 the half is 0x6802.
    const int frac = int(std::ldexp(double(v), -ev) * 1024) - 1024;
    return uint16_t((x < 0 ? 0x8000 : 0) | ((ev + 15) << 10) | frac);
}

} // namespace

TEST(Convert16s16f, EveryValueOnBothPaths)
{
    const auto src = everyValueOrRandom<int16_t>(0);
    const int n = int(src.size());
    // Modes 5 and -1 are expected to behave like RoundZero, since the reference rounds to nearest
    // for RoundNear alone.
    for (int mode : {int(RoundZero), int(RoundNear), 5, -1}) {
        std::vector<uint16_t> want(n);
        for (int i = 0; i < n; ++i)
            want[i] = refIntToHalf(src[i], mode == RoundNear);
        for (bool emulate : {false, true}) {
            zyltest::HideFeatures hide(emulate ? FeatureF16c : 0);
            std::vector<uint16_t> got(n);
            const uint32_t saved = _mm_getcsr();
            // The exceptions are masked, the flags clear and the direction toward zero. The
            // nearest mode must still round to nearest, so the result may not depend on the
            // caller's direction, and a raised flag would show in the value read back.
            _mm_setcsr(0x1F80 | 0x6000);
            const StatusCode st = zylsConvert_16s16f(src.data(), got.data(), n, mode);
            const uint32_t after = _mm_getcsr();
            // The caller's settings return before the assertions, which may leave the test early.
            _mm_setcsr(saved);
            ASSERT_EQ(st, StatusOk);
            EXPECT_EQ(after, 0x1F80u | 0x6000u) << "the caller's register untouched, no flags";
            for (int i = 0; i < n; ++i)
                ASSERT_EQ(got[i], want[i]) << "mode " << mode << " emulated " << emulate << " x " << src[i];
            for (int len : zyltest::kernelLengths<uint16_t>()) {
                if (len + 7 > n)
                    continue;
                Guarded<uint16_t> d(len, 2);
                // Source and destination both start off a round position, and the expected slice
                // is shifted by the same seven elements.
                ASSERT_EQ(zylsConvert_16s16f(src.data() + 7, d.p, len, mode), StatusOk);
                ASSERT_EQ(std::memcmp(d.p, want.data() + 7, len * 2), 0) << "len " << len;
                ASSERT_TRUE(d.guardsIntact());
            }
        }
    }
    // 2049 is a tie between 2048 and 2050 and goes to the even 0x6800, while 2051 separates the
    // modes: 0x6802 to nearest, 0x6801 truncated. 32767 truncates to 2047 * 16 = 32752, which is
    // 0x77FF.
    const struct {
        int16_t x;
        int mode;
        uint16_t want;
    } cases[] = {{2049, 1, 0x6800}, {2049, 0, 0x6800}, {2051, 1, 0x6802}, {2051, 0, 0x6801}, {-2051, 1, 0xE802},
                 {-2051, 0, 0xE801}, {32767, 1, 0x7800}, {32767, 0, 0x77FF}, {-32768, 1, 0xF800}, {-32768, 0, 0xF800},
                 {0, 1, 0x0000}, {2051, 5, 0x6801}};
    for (const auto& c : cases) {
        uint16_t h = 0;
        ASSERT_EQ(zylsConvert_16s16f(&c.x, &h, 1, c.mode), StatusOk);
        EXPECT_EQ(h, c.want) << c.x << " mode " << c.mode;
    }
}

TEST(ConvertIntToFloat, ArgumentChecks)
{
    // Pointers first (also with a bad length), then the length, then the
    // rounding mode; nothing written. The 64-bit source takes an unsigned
    // count, so only 0 is a bad size there.
    const int8_t s8[2] = {1, 2};
    const uint8_t u8[2] = {1, 2};
    const int16_t s16[2] = {1, 2};
    const uint16_t u16[2] = {1, 2};
    const int32_t s32[2] = {1, 2};
    const int64_t s64[2] = {1, 2};
    // One buffer serves as the destination for all the calls below, viewed as float, double or
    // half. The alignment of 8 is what the double view needs, and the 16 bytes hold two doubles.
    alignas(8) uint8_t d[16];
    std::memset(d, 0x5A, sizeof d);
    auto* f = reinterpret_cast<float*>(d);
    auto* g = reinterpret_cast<double*>(d);
    auto* h = reinterpret_cast<Zyl16f*>(d);
    // The calls are made while the table is initialised, so by the time of the final loop over d
    // each of them has had its chance to write. The count 0x80000000u, paired with a null source,
    // would be negative as an int32_t.
    const struct {
        StatusCode got, want;
    } cases[] = {
        {zylsConvert_8s32f(nullptr, f, 1), StatusNullPointer},      {zylsConvert_8s32f(s8, nullptr, 0), StatusNullPointer},
        {zylsConvert_8s32f(s8, f, 0), StatusBadSize},               {zylsConvert_8s32f(s8, f, -1), StatusBadSize},
        {zylsConvert_8u32f(nullptr, f, 0), StatusNullPointer},      {zylsConvert_8u32f(u8, f, INT32_MIN), StatusBadSize},
        {zylsConvert_16s32f(s16, nullptr, 1), StatusNullPointer},   {zylsConvert_16s32f(s16, f, 0), StatusBadSize},
        {zylsConvert_16u32f(nullptr, f, 1), StatusNullPointer},     {zylsConvert_16u32f(u16, f, -7), StatusBadSize},
        {zylsConvert_32s32f(s32, nullptr, 1), StatusNullPointer},   {zylsConvert_32s32f(s32, f, 0), StatusBadSize},
        {zylsConvert_32s64f(nullptr, g, 1), StatusNullPointer},     {zylsConvert_32s64f(s32, g, -1), StatusBadSize},
        {zylsConvert_64s64f(nullptr, g, 0x80000000u), StatusNullPointer},
        {zylsConvert_64s64f(s64, nullptr, 0), StatusNullPointer},   {zylsConvert_64s64f(s64, g, 0), StatusBadSize},
        {zylsConvert_16s32f_Sfs(nullptr, f, 1, 0), StatusNullPointer}, {zylsConvert_16s32f_Sfs(s16, f, 0, 0), StatusBadSize},
        {zylsConvert_32s32f_Sfs(s32, nullptr, 1, 0), StatusNullPointer}, {zylsConvert_32s32f_Sfs(s32, f, -1, 5), StatusBadSize},
        {zylsConvert_16s64f_Sfs(nullptr, g, 0, 0), StatusNullPointer}, {zylsConvert_16s64f_Sfs(s16, g, 0, 0), StatusBadSize},
        {zylsConvert_32s64f_Sfs(s32, nullptr, 1, 0), StatusNullPointer}, {zylsConvert_32s64f_Sfs(s32, g, -4, 0), StatusBadSize},
        {zylsConvert_16s16f(nullptr, h, 1, 1), StatusNullPointer},  {zylsConvert_16s16f(s16, nullptr, 0, 2), StatusNullPointer},
        {zylsConvert_16s16f(s16, h, 0, 2), StatusBadSize},          {zylsConvert_16s16f(s16, h, 1, RoundFinancial), StatusBadRoundMode},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
    // The whole buffer is checked, so a stray write of one byte through any of the three views is
    // noticed.
    for (uint8_t b : d)
        ASSERT_EQ(b, 0x5A) << "nothing written on a failed check";
}
