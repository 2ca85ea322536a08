/*
 * Tests the conversions from float and double to integers that scale by 2^-sf, round by a mode and
 * saturate. Whole images go through checkConversion against refSfs or, for 32u with its different
 * NaN and cutoff rules, ref32u; both leave ordinary values to refScaled. A case binds mode and
 * scale factor, so the kit sees a plain conversion. Two further tests use literal results and
 * compare exports with themselves under other MXCSR values.
 */
#include "zylimage.h"

#include "image/convert_kit.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

using namespace zyltest;

namespace {

// x * 2^-sf (exact in long double), rounded by the mode and saturated.
template <class D>
D refScaled(long double x, int mode, int sf)
{
    using L = std::numeric_limits<D>;
    // INT_MIN has no negation as an int, so INT_MAX stands in; at that size the outcome is the
    // same, an infinity for a nonzero source and 0 for zero. With sf 2, 10 becomes 2.5.
    const long double y = std::ldexp(x, sf == INT_MIN ? INT_MAX : -sf);
    const long double r = mode == 0 ? std::trunc(y) : (mode == 1 ? __builtin_roundevenl(y) : std::round(y));
    return static_cast<D>(std::fmin(std::fmax(r, (long double)L::min()), (long double)L::max()));
}

template <class S, class D>
D refSfs(S x, int mode, int sf)
{
    using L = std::numeric_limits<D>;
    // A NaN does not reach the scaling. From double it gives the minimum in modes 0 and 1 and the
    // maximum otherwise; from float the mode plays no part, and the result is -32768 for int16_t
    // and 0 for the other types.
    if (std::isnan(x)) {
        if constexpr (std::is_same_v<S, double>)
            return mode == 0 || mode == 1 ? L::min() : L::max();
        else
            return std::is_same_v<D, int16_t> ? L::min() : D(0);
    }
    return refScaled<D>(x, mode, sf);
}

// 32f to 32u by its own rule.
uint32_t ref32u(float x, int mode, int sf)
{
    const uint32_t max = UINT32_MAX;
    // From 129 up a finite float, being below 2^128, scales to less than one half and gives 0 in
    // every mode; infinity gives 0 too, and a NaN the maximum. This must come before the general
    // NaN test, whose answer in mode 0 would be 0.
    if (sf >= 129)
        return std::isnan(x) ? max : 0;
    // From -160 down a positive source gives the maximum whatever its size, even 2^-149, which
    // scaled by 2^160 would be just 2048. A NaN fails the comparison and gives 0.
    if (sf <= -160)
        return x > 0.0f ? max : 0;
    // Between the cutoffs a NaN gives 0 just when mode 0 meets a nonzero scale factor.
    if (std::isnan(x))
        return sf != 0 && mode == 0 ? 0 : max;
    if (x <= 0.0f)
        return 0;
    return refScaled<uint32_t>(x, mode, sf);
}

template <class S, class D>
using SfsFn = StatusCode (*)(const S*, int32_t, D*, int32_t, RoiSize, RoundModeCode, int32_t);

// checksSteps is false here, so checkConversion adds its negative and zero step runs, and
// checkConversionArgs expects such steps to be accepted.
template <class S, class D>
ConvCase<S, D> sfsCase(const char* name, SfsFn<S, D> f, int mode, int sf)
{
    return convCase<S, D>(std::string(name) + " mode " + std::to_string(mode) + " sf " + std::to_string(sf), Lay::C1,
                          false, false, [f, mode, sf](const S* s, int32_t ss, D* d, int32_t ds, RoiSize r) {
                              return f(s, ss, d, ds, r, mode, sf);
                          });
}

const int kModes[] = {0, 1, 2, 3, -1};
// Holds both sides of the 32u cutoffs (128 and 129, -159 and -160) and INT_MIN, which cannot be
// negated as an int.
const int kScaleFactors[] = {0, 1, 2, -1, -2, 7, 15, 16, 24, 31, 32, 100, 126, 127, 128, 129, 150, 200,
                             -30, -126, -127, -128, -130, -159, -160, -200, INT_MAX, INT_MIN};

template <class S, class D>
void checkSfs(const char* name, SfsFn<S, D> f)
{
    for (const int mode : kModes)
        for (const int sf : kScaleFactors) {
            const auto c = sfsCase<S, D>(name, f, mode, sf);
            // Values around the destination's range after scaling.
            const double range = std::ldexp(double(std::numeric_limits<D>::max()) * 1.5, std::clamp(sf, -1000, 1000));
            // For int16_t and sf 2 the range is 32767 * 1.5 * 4 = 196602, which scales to 49150.5,
            // past the bound. The cap keeps the width of the random interval finite, and 1e30
            // replaces a range that overflowed, as for int32_t at INT_MAX.
            checkConversion(c, [mode, sf](S x) { return refSfs<S, D>(x, mode, sf); },
                            std::isfinite(range) && range > 0 ? std::fmin(range, 1e300) : 1e30);
        }
    checkConversionArgs(sfsCase<S, D>(name, f, 1, 0));
}

} // namespace

TEST(ImageConvertSfsFloat, EveryExportModeAndScaleFactor)
{
    checkSfs<float, int16_t>("zyliConvert_32f16s_C1RSfs", zyliConvert_32f16s_C1RSfs);
    checkSfs<float, uint16_t>("zyliConvert_32f16u_C1RSfs", zyliConvert_32f16u_C1RSfs);
    checkSfs<float, int8_t>("zyliConvert_32f8s_C1RSfs", zyliConvert_32f8s_C1RSfs);
    checkSfs<float, uint8_t>("zyliConvert_32f8u_C1RSfs", zyliConvert_32f8u_C1RSfs);
    checkSfs<float, int32_t>("zyliConvert_32f32s_C1RSfs", zyliConvert_32f32s_C1RSfs);
    checkSfs<double, int16_t>("zyliConvert_64f16s_C1RSfs", zyliConvert_64f16s_C1RSfs);
    checkSfs<double, uint16_t>("zyliConvert_64f16u_C1RSfs", zyliConvert_64f16u_C1RSfs);
    checkSfs<double, int8_t>("zyliConvert_64f8s_C1RSfs", zyliConvert_64f8s_C1RSfs);
    checkSfs<double, uint8_t>("zyliConvert_64f8u_C1RSfs", zyliConvert_64f8u_C1RSfs);
}

TEST(ImageConvertSfsFloat, To32uEveryModeAndScaleFactor)
{
    for (const int mode : kModes)
        for (const int sf : kScaleFactors) {
            const auto c = sfsCase<float, uint32_t>("zyliConvert_32f32u_C1RSfs", zyliConvert_32f32u_C1RSfs, mode, sf);
            const double range = std::ldexp(6e9, std::clamp(sf, -1000, 1000));
            // 6e9 lies above UINT32_MAX, so scaled sources can both fit and saturate; 3e38 stays
            // below the largest float, so the random values fit in one.
            checkConversion(c, [mode, sf](float x) { return ref32u(x, mode, sf); },
                            std::isfinite(range) && range > 0 ? std::fmin(range, 3e38) : 1e30);
            // In place: each float replaced by its result.
            GuardedImage<float> img(29, 3, 1);
            fillFloatCases(img, std::isfinite(range) && range > 0 ? std::fmin(range, 3e38) : 1e30);
            // The call overwrites its sources, so the reference needs this copy taken beforehand.
            const GuardedImage<float> src = img;
            ASSERT_EQ(zyliConvert_32f32u_C1IRSfs(img.ptr(), img.step(), img.roi(), mode, sf), StatusOk);
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 29; ++x) {
                    // The pixel now holds an integer's bits in a float's place; memcpy reads them
                    // without a conversion or an aliasing violation.
                    uint32_t got;
                    std::memcpy(&got, &img.at(x, y), 4);
                    ASSERT_EQ(got, ref32u(src.at(x, y), mode, sf)) << "in place, mode " << mode << " sf " << sf;
                }
        }
    checkConversionArgs(sfsCase<float, uint32_t>("zyliConvert_32f32u_C1RSfs", zyliConvert_32f32u_C1RSfs, 1, 0));
    EXPECT_EQ(zyliConvert_32f32u_C1IRSfs(nullptr, 4, RoiSize{1, 1}, 1, 0), StatusNullPointer);
    float one = 1.0f;
    EXPECT_EQ(zyliConvert_32f32u_C1IRSfs(&one, 4, RoiSize{1, 0}, 1, 0), StatusBadSize);
}

TEST(ImageConvertSfsFloat, ExactValues)
{
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // EXPECT and not ASSERT, since a lambda that returns a value cannot hold ASSERT's bare return.
    const auto s16 = [](float x, int mode, int sf) {
        int16_t d = 0;
        EXPECT_EQ(zyliConvert_32f16s_C1RSfs(&x, 4, &d, 2, RoiSize{1, 1}, mode, sf), StatusOk);
        return d;
    };
    // 10 / 4 is 2.5: 2 to even, 3 away from zero, 2 cut. With sf -2, 10000 * 4 = 40000 saturates.
    EXPECT_EQ(s16(10.0f, 1, 2), 2);
    EXPECT_EQ(s16(10.0f, 2, 2), 3);
    EXPECT_EQ(s16(10.0f, 0, 2), 2);
    EXPECT_EQ(s16(10000.0f, 1, -2), 32767);
    EXPECT_EQ(s16(nan, 1, 0), -32768);
    const auto u32 = [](float x, int mode, int sf) {
        // Starts at 7, so an expected 0 shows that the call wrote it.
        uint32_t d = 7;
        EXPECT_EQ(zyliConvert_32f32u_C1RSfs(&x, 4, &d, 4, RoiSize{1, 1}, mode, sf), StatusOk);
        return d;
    };
    EXPECT_EQ(u32(4294967296.0f, 0, 0), UINT32_MAX);
    EXPECT_EQ(u32(inf, 1, 0), UINT32_MAX);
    EXPECT_EQ(u32(2.5f, 1, 0), 2u);
    EXPECT_EQ(u32(2.5f, 2, 0), 3u);
    EXPECT_EQ(u32(-1.0f, 1, 0), 0u);
    for (const int mode : {0, 1, 2})
        EXPECT_EQ(u32(nan, mode, 0), UINT32_MAX);
    EXPECT_EQ(u32(nan, 0, 1), 0u);
    EXPECT_EQ(u32(8589934592.0f, 0, 1), UINT32_MAX);
    EXPECT_EQ(u32(0.4f, 0, 1), 0u);
    EXPECT_EQ(u32(inf, 1, 129), 0u);
    EXPECT_EQ(u32(nan, 1, 129), UINT32_MAX);
    EXPECT_EQ(u32(1.0e-30f, 1, -160), UINT32_MAX);
    EXPECT_EQ(u32(nan, 1, -160), 0u);
    // 2^-100 * 2^130 = 2^30; the subnormal below gives 2^-140 * 2^150 = 2^10.
    EXPECT_EQ(u32(std::ldexp(1.0f, -100), 1, -130), 1073741824u);
    // Subnormal sources scale exactly too.
    EXPECT_EQ(u32(std::ldexp(1.0f, -140), 1, -150), 1024u);
    const auto d16 = [](double x, int mode) {
        int16_t d = 0;
        EXPECT_EQ(zyliConvert_64f16s_C1RSfs(&x, 8, &d, 2, RoiSize{1, 1}, mode, 0), StatusOk);
        return d;
    };
    EXPECT_EQ(d16(std::nan(""), 0), -32768);
    EXPECT_EQ(d16(std::nan(""), 1), -32768);
    EXPECT_EQ(d16(std::nan(""), 2), 32767);
    // A mode beyond 2 rounds ties away from zero in every form.
    const float half = 2.5f;
    // 0x11 ends in the same bits as mode 1, so a masked mode would give 2 here.
    uint8_t u8 = 0;
    int8_t s8 = 0;
    int32_t s32 = 0;
    EXPECT_EQ(zyliConvert_32f8u_C1RSfs(&half, 4, &u8, 1, RoiSize{1, 1}, 7, 0), StatusOk);
    EXPECT_EQ(zyliConvert_32f8s_C1RSfs(&half, 4, &s8, 1, RoiSize{1, 1}, -1, 0), StatusOk);
    EXPECT_EQ(zyliConvert_32f32s_C1RSfs(&half, 4, &s32, 4, RoiSize{1, 1}, 0x11, 0), StatusOk);
    EXPECT_EQ(u8, 3);
    EXPECT_EQ(s8, 3);
    EXPECT_EQ(s32, 3);
}

// Results independent of the caller's rounding field and masks, no trap
// with every exception unmasked, the register as it was.
TEST(ImageConvertSfsFloat, CallersFloatingPointStateIsKept)
{
    GuardedImage<float> src(37, 2, 1);
    fillFloatCases(src, 1e10);
    GuardedImage<double> srcd(37, 2, 1);
    fillFloatCases(srcd, 1e6);
    const auto check = [&](auto f, const auto& s, auto dstTag, const char* name) {
        using D = decltype(dstTag);
        for (const int mode : {0, 1, 2})
            for (const int sf : {0, 3, -3}) {
                // The reference is the export's own result under the test's register, so this
                // checks sameness and leaves the values to the tests above.
                GuardedImage<D> want(37, 2, 1), got(37, 2, 1);
                ASSERT_EQ(f(s.ptr(), s.step(), want.ptr(), want.step(), s.roi(), mode, sf), StatusOk);
                for (const uint32_t csr : {0x0000u, 0x6000u, 0x5F80u, 0x9FC0u}) {
                    StatusCode st = -1;
                    const uint32_t after = runUnderMxcsr(
                        csr, [&] { st = f(s.ptr(), s.step(), got.ptr(), got.step(), s.roi(), mode, sf); });
                    ASSERT_EQ(st, StatusOk);
                    EXPECT_EQ(after & kMxcsrControl, csr) << name;
                    expectImage(got, 1, [&](int x, int y, int) { return want.at(x, y); }, name);
                }
            }
    };
    check(zyliConvert_32f16s_C1RSfs, src, int16_t(), "32f16s");
    check(zyliConvert_32f16u_C1RSfs, src, uint16_t(), "32f16u");
    check(zyliConvert_32f8s_C1RSfs, src, int8_t(), "32f8s");
    check(zyliConvert_32f8u_C1RSfs, src, uint8_t(), "32f8u");
    check(zyliConvert_32f32s_C1RSfs, src, int32_t(), "32f32s");
    check(zyliConvert_32f32u_C1RSfs, src, uint32_t(), "32f32u");
    check(zyliConvert_64f16s_C1RSfs, srcd, int16_t(), "64f16s");
    check(zyliConvert_64f16u_C1RSfs, srcd, uint16_t(), "64f16u");
    check(zyliConvert_64f8s_C1RSfs, srcd, int8_t(), "64f8s");
    check(zyliConvert_64f8u_C1RSfs, srcd, uint8_t(), "64f8u");
}
