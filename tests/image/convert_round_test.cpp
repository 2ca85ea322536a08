/*
 * Tests the conversions from 32-bit float to 8 and 16-bit integers that take a rounding mode.
 * forEveryRounding hands each listed export to a generic callback, which recovers the destination
 * type from the function pointer. The first test compares whole images with refRound, told by
 * nanToHi which bound a NaN gives. The second uses literal results, so a mistake in refRound
 * cannot hide one in an export. The third compares an export with itself under different MXCSR
 * values.
 */
#include "zylimage.h"

#include "image/convert_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

using namespace zyltest;

namespace {

// Left undefined, so an export whose signature differs from the specialisation below stops the
// compile.
template <class F>
struct DstOfT;
template <class D>
struct DstOfT<StatusCode (*)(const float*, int32_t, D*, int32_t, RoiSize, RoundModeCode)> {
    using type = D;
};
template <class F>
using DstOf = typename DstOfT<F>::type;

// x rounded by the mode (0 toward zero, 1 to nearest with ties to even,
// anything else ties away from zero) and saturated; a NaN gives the bound
// of its destination and path.
template <class D>
D refRound(float x, int mode, bool nanToHi)
{
    using L = std::numeric_limits<D>;
    // Tested first because fmax drops a NaN: the clamp below would turn it into the low bound even
    // where the export gives the high one.
    if (std::isnan(x))
        return nanToHi ? L::max() : L::min();
    const double v = x;
    const double r = mode == 0 ? std::trunc(v) : (mode == 1 ? __builtin_roundeven(v) : std::round(v));
    // Clamped before the cast, since converting an out-of-range floating value to an integer is
    // undefined: for int16_t, 40000 becomes 32767 first.
    return static_cast<D>(std::fmin(std::fmax(r, double(L::min())), double(L::max())));
}

// Which bound a NaN gives: uint16_t gives 0, the signed types their maximum, and uint8_t gives 255
// for AC4 or for a mode other than 0 and 1. So an 8u C1 NaN is 0 in mode 1 and 255 in mode 2.
template <class D>
bool nanToHi(Lay l, int mode)
{
    if constexpr (std::is_same_v<D, uint16_t>)
        return false;
    else if constexpr (std::is_same_v<D, uint8_t>)
        return l == Lay::AC4 || (mode != 0 && mode != 1);
    else
        return true;
}

// The flag is true just for C3 and C4 of 16u and 8u, the forms that report a bad width before a
// null pointer. run must be generic, as the type of the function pointer changes with the
// destination.
template <class F>
void forEveryRounding(F run)
{
    run(Lay::C1, false, "zyliConvert_32f16s_C1R", zyliConvert_32f16s_C1R);
    run(Lay::C3, false, "zyliConvert_32f16s_C3R", zyliConvert_32f16s_C3R);
    run(Lay::C4, false, "zyliConvert_32f16s_C4R", zyliConvert_32f16s_C4R);
    run(Lay::AC4, false, "zyliConvert_32f16s_AC4R", zyliConvert_32f16s_AC4R);
    run(Lay::C1, false, "zyliConvert_32f16u_C1R", zyliConvert_32f16u_C1R);
    run(Lay::C3, true, "zyliConvert_32f16u_C3R", zyliConvert_32f16u_C3R);
    run(Lay::C4, true, "zyliConvert_32f16u_C4R", zyliConvert_32f16u_C4R);
    run(Lay::AC4, false, "zyliConvert_32f16u_AC4R", zyliConvert_32f16u_AC4R);
    run(Lay::C1, false, "zyliConvert_32f8s_C1R", zyliConvert_32f8s_C1R);
    run(Lay::C3, false, "zyliConvert_32f8s_C3R", zyliConvert_32f8s_C3R);
    run(Lay::C4, false, "zyliConvert_32f8s_C4R", zyliConvert_32f8s_C4R);
    run(Lay::AC4, false, "zyliConvert_32f8s_AC4R", zyliConvert_32f8s_AC4R);
    run(Lay::C1, false, "zyliConvert_32f8u_C1R", zyliConvert_32f8u_C1R);
    run(Lay::C3, true, "zyliConvert_32f8u_C3R", zyliConvert_32f8u_C3R);
    run(Lay::C4, true, "zyliConvert_32f8u_C4R", zyliConvert_32f8u_C4R);
    run(Lay::AC4, false, "zyliConvert_32f8u_AC4R", zyliConvert_32f8u_AC4R);
}

} // namespace

TEST(ImageConvertRound, EveryExportLayoutAndMode)
{
    forEveryRounding([](Lay l, bool widthFirst, const char* name, auto f) {
        using D = DstOf<decltype(f)>;
        // 3, -1 and 0x11 must act as ties away from zero. 0x11 has the low bits of mode 1, so an
        // export that masked the mode would round 2.5 to 2 instead of 3.
        for (const int mode : {0, 1, 2, 3, -1, 0x11}) {
            const auto c = convCase<float, D>(std::string(name) + " mode " + std::to_string(mode), l, true, widthFirst,
                                              [f, mode](const float* s, int32_t ss, D* d, int32_t ds, RoiSize r) {
                                                  return f(s, ss, d, ds, r, mode);
                                              });
            const bool hi = nanToHi<D>(l, mode);
            // The range reaches a little past the destination's bounds (300 against 255, 70000
            // against 65535), so random sources can both fit and saturate.
            checkConversion(c, [mode, hi](float x) { return refRound<D>(x, mode, hi); },
                            sizeof(D) == 1 ? 300.0 : 70000.0);
            if (mode == 1)
                checkConversionArgs(c);
        }
    });
}

TEST(ImageConvertRound, ExactValues)
{
    struct Case {
        float x;
        int mode;
        int16_t s16;
        uint16_t u16;
        int8_t s8;
        uint8_t u8;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {2.5f, 1, 2, 2, 2, 2},          {2.5f, 2, 3, 3, 3, 3},          {2.5f, 0, 2, 2, 2, 2},
        {-2.5f, 1, -2, 0, -2, 0},       {-2.5f, 2, -3, 0, -3, 0},       {-2.5f, 0, -2, 0, -2, 0},
        {0.49999997f, 2, 0, 0, 0, 0},   {0.49999997f, 1, 0, 0, 0, 0},   {1.7f, 0, 1, 1, 1, 1},
        {-1.7f, 0, -1, 0, -1, 0},       {0.5f, 1, 0, 0, 0, 0},          {0.5f, 2, 1, 1, 1, 1},
        {-0.5f, 1, 0, 0, 0, 0},         {-0.5f, 2, -1, 0, -1, 0},       {-0.5f, 16, -1, 0, -1, 0},
        {40000.0f, 1, 32767, 40000, 127, 255}, {-40000.0f, 1, -32768, 0, -128, 0},
        {3.0e9f, 0, 32767, 65535, 127, 255},   {inf, 2, 32767, 65535, 127, 255},
        {-inf, 1, -32768, 0, -128, 0},  {nan, 1, 32767, 0, 127, 0},     {nan, 2, 32767, 0, 127, 255},
        {2.5f, 17, 3, 3, 3, 3},         {-2.5f, -1, -3, 0, -3, 0},
    };
    for (const Case& c : cases) {
        int16_t s16 = 0;
        uint16_t u16 = 0;
        int8_t s8 = 0;
        uint8_t u8 = 0;
        ASSERT_EQ(zyliConvert_32f16s_C1R(&c.x, 4, &s16, 2, RoiSize{1, 1}, c.mode), StatusOk);
        ASSERT_EQ(zyliConvert_32f16u_C1R(&c.x, 4, &u16, 2, RoiSize{1, 1}, c.mode), StatusOk);
        ASSERT_EQ(zyliConvert_32f8s_C1R(&c.x, 4, &s8, 1, RoiSize{1, 1}, c.mode), StatusOk);
        ASSERT_EQ(zyliConvert_32f8u_C1R(&c.x, 4, &u8, 1, RoiSize{1, 1}, c.mode), StatusOk);
        EXPECT_EQ(s16, c.s16) << c.x << " mode " << c.mode;
        EXPECT_EQ(u16, c.u16) << c.x << " mode " << c.mode;
        EXPECT_EQ(s8, c.s8) << c.x << " mode " << c.mode;
        EXPECT_EQ(u8, c.u8) << c.x << " mode " << c.mode;
    }
    // 8u AC4: a NaN gives 255 in every mode.
    const float px[4] = {nan, nan, nan, 1.0f};
    // The source alpha is 1, so an export that converted it would leave 1 where 44 must stay.
    uint8_t d[4] = {1, 2, 3, 44};
    ASSERT_EQ(zyliConvert_32f8u_AC4R(px, 16, d, 4, RoiSize{1, 1}, 1), StatusOk);
    EXPECT_EQ(d[0], 255);
    EXPECT_EQ(d[3], 44);
}

// The results do not depend on the caller's rounding field or exception
// masks (every exception unmasked included: nothing traps), and the
// caller's register is as it was afterwards.
TEST(ImageConvertRound, CallersFloatingPointStateIsKept)
{
    // The low six bits, where the sticky flags lie, are clear in these values; the comparison with
    // the masked register below could not hold otherwise.
    const uint32_t states[] = {0x1F80, 0x5F80, 0x3F80 | 0x8040, 0x0000, 0x6000, 0x1F00};
    forEveryRounding([&](Lay l, bool, const char* name, auto f) {
        using D = DstOf<decltype(f)>;
        const int stored = storedOf(l);
        GuardedImage<float> src(23, 3, stored);
        fillFloatCases(src, 70000.0);
        for (const int mode : {0, 1, 2}) {
            // want is filled under the register the test started with, so it is the export's own
            // answer; the tests above settle whether that answer is right.
            GuardedImage<D> want(23, 3, stored), got(23, 3, stored);
            ASSERT_EQ(f(src.ptr(), src.step(), want.ptr(), want.step(), src.roi(), mode), StatusOk);
            for (const uint32_t csr : states) {
                StatusCode st = -1;
                // Just the call goes in the lambda: a test assertion run with exceptions unmasked
                // could itself trap.
                const uint32_t after = runUnderMxcsr(csr, [&] {
                    st = f(src.ptr(), src.step(), got.ptr(), got.step(), src.roi(), mode);
                });
                ASSERT_EQ(st, StatusOk) << name;
                EXPECT_EQ(after & kMxcsrControl, csr) << name << " mode " << mode << " csr " << csr;
                expectImage(got, computedOf(l), [&](int x, int y, int c) { return want.at(x, y, c); },
                            std::string(name) + " under csr " + std::to_string(csr));
            }
        }
    });
}
