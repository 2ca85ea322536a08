/*
 * Checks the image scaling conversions between 8-bit and 16-bit, 32-bit integer or float pixels
 * against scalar reference formulas. A registry hands each exported function, tagged with its
 * channel layout, to one of three callbacks according to its trailing arguments: none, a hint, or
 * a pair of range bounds. The callbacks bind those arguments, wrap the function in a conversion
 * case and let the shared kit compare it with the reference and exercise its arguments. The
 * remaining tests call selected functions directly for full 16-bit sweeps, hand-computed values,
 * the order of checks and the floating-point control state.
 */
#include "zylimage.h"

#include "image/convert_kit.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

using namespace zyltest;

namespace {

// Maps 0..65535 onto 0..255 in single precision; the references multiply by this exact bit pattern
// instead of dividing, so their rounding error is reproducible.
const float kK16 = std::bit_cast<float>(0x3B7F00FFu);
const float kK8 = std::bit_cast<float>(0x3B808081u);
const double kK32 = 255.0 / 4294967295.0;
// The offset that moves INT32_MIN to 0. It lies just above 127.5, so an input of 0 rounds to 128
// without depending on how ties are broken.
const double kB32 = 2147483648.0 * 255.0 / 4294967295.0;

// Expects a value that is already rounded: the cast would otherwise truncate. NaN becomes 0, and
// infinities end at 0 or 255.
uint8_t clamp8(double r)
{
    return std::isnan(r) ? 0 : uint8_t(std::fmin(std::fmax(r, 0.0), 255.0));
}

// Integer images onto 8u: hint 2 in floating point rounded to nearest,
// other hints by shifts.
template <class S>
uint8_t refTo8u(S x, int hint)
{
    // The 32-bit case needs double, since a float cannot hold every int32_t. The 16-bit cases are
    // exact in float before the multiplication, and int16_t is widened first so that adding 32768
    // cannot overflow.
    if (hint == 2) {
        if constexpr (std::is_same_v<S, int32_t>)
            return clamp8(std::nearbyint(double(x) * kK32 + kB32));
        else if constexpr (std::is_same_v<S, int16_t>)
            return clamp8(std::nearbyint(float(int32_t(x) + 32768) * kK16));
        else
            return clamp8(std::nearbyint(float(x) * kK16));
    }
    // Subtracting x >> 8 pulls x towards zero, so it cannot overflow and the top stays in range:
    // INT32_MAX gives 127 after the shift, then 255. INT32_MIN gives -128, then 0. The shifts must
    // be arithmetic, as negative inputs round downwards.
    if constexpr (std::is_same_v<S, int32_t>) {
        return uint8_t(((x - (x >> 8)) >> 24) + 128);
    } else {
        // Unsigned input is recentred so that both 16-bit types share one formula: 65535 becomes
        // 32767, less 127 is 32640, shifted is 127, plus 128 is 255. An int16_t of -1 gives 128
        // here, while the rounded path gives 127.
        const int32_t v = std::is_same_v<S, uint16_t> ? int32_t(x) - 32768 : int32_t(x);
        return uint8_t(((v - (v >> 8)) >> 8) + 128);
    }
}

// Widening is exact, so no rounding is involved: 0 and 255 land on the ends of the target type.
// The 32-bit product reaches 4294967295 before the offset is taken off, hence the int64_t.
template <class D>
D refFrom8u(uint8_t x)
{
    if constexpr (std::is_same_v<D, int16_t>)
        return D(int32_t(x) * 257 - 32768);
    else if constexpr (std::is_same_v<D, uint16_t>)
        return D(int32_t(x) * 257);
    else
        return D(int64_t(x) * 16843009 - 2147483648LL);
}

// Left undefined, so a function whose signature does not fit the specialization below fails to
// compile.
template <class F>
struct ScaleTypes;
// Recovers the pixel types from the function pointer itself; the pack A absorbs the hint or the
// two bounds, so one specialization serves all three kinds.
template <class S, class D, class... A>
struct ScaleTypes<StatusCode (*)(const S*, int32_t, D*, int32_t, RoiSize, A...)> {
    using Src = S;
    using Dst = D;
};

struct Range {
    float lo, hi;
};
// Besides the unit range, these cover bounds of mixed sign, a narrow range far from zero where the
// offset cancels most of the product, a very wide one, and one wholly below zero.
const Range kRanges[] = {{0.0f, 1.0f}, {-10.0f, 300.5f}, {1000.0f, 1000.5f}, {-1e6f, 1e6f}, {-3.0f, -2.0f}};

// The layout tag must agree with the function beside it, because the callbacks choose the expected
// formula from the tag. A new function has to be listed here to be covered by the table-driven
// test.
template <class Run, class RunHint, class RunRange>
void forEveryScale(Run runPlain, RunHint runHint, RunRange runRange)
{
    runHint(Lay::C1, "zyliScale_16s8u_C1R", zyliScale_16s8u_C1R);
    runHint(Lay::C3, "zyliScale_16s8u_C3R", zyliScale_16s8u_C3R);
    runHint(Lay::C4, "zyliScale_16s8u_C4R", zyliScale_16s8u_C4R);
    runHint(Lay::AC4, "zyliScale_16s8u_AC4R", zyliScale_16s8u_AC4R);
    runHint(Lay::C1, "zyliScale_16u8u_C1R", zyliScale_16u8u_C1R);
    runHint(Lay::C3, "zyliScale_16u8u_C3R", zyliScale_16u8u_C3R);
    runHint(Lay::C4, "zyliScale_16u8u_C4R", zyliScale_16u8u_C4R);
    runHint(Lay::AC4, "zyliScale_16u8u_AC4R", zyliScale_16u8u_AC4R);
    runHint(Lay::C1, "zyliScale_32s8u_C1R", zyliScale_32s8u_C1R);
    runHint(Lay::C3, "zyliScale_32s8u_C3R", zyliScale_32s8u_C3R);
    runHint(Lay::C4, "zyliScale_32s8u_C4R", zyliScale_32s8u_C4R);
    runHint(Lay::AC4, "zyliScale_32s8u_AC4R", zyliScale_32s8u_AC4R);
    runRange(Lay::C1, "zyliScale_32f8u_C1R", zyliScale_32f8u_C1R);
    runRange(Lay::C3, "zyliScale_32f8u_C3R", zyliScale_32f8u_C3R);
    runRange(Lay::C4, "zyliScale_32f8u_C4R", zyliScale_32f8u_C4R);
    runRange(Lay::AC4, "zyliScale_32f8u_AC4R", zyliScale_32f8u_AC4R);
    runPlain(Lay::C1, "zyliScale_8u16s_C1R", zyliScale_8u16s_C1R);
    runPlain(Lay::C3, "zyliScale_8u16s_C3R", zyliScale_8u16s_C3R);
    runPlain(Lay::C4, "zyliScale_8u16s_C4R", zyliScale_8u16s_C4R);
    runPlain(Lay::AC4, "zyliScale_8u16s_AC4R", zyliScale_8u16s_AC4R);
    runPlain(Lay::C1, "zyliScale_8u16u_C1R", zyliScale_8u16u_C1R);
    runPlain(Lay::C3, "zyliScale_8u16u_C3R", zyliScale_8u16u_C3R);
    runPlain(Lay::C4, "zyliScale_8u16u_C4R", zyliScale_8u16u_C4R);
    runPlain(Lay::AC4, "zyliScale_8u16u_AC4R", zyliScale_8u16u_AC4R);
    runPlain(Lay::C1, "zyliScale_8u32s_C1R", zyliScale_8u32s_C1R);
    runPlain(Lay::C3, "zyliScale_8u32s_C3R", zyliScale_8u32s_C3R);
    runPlain(Lay::C4, "zyliScale_8u32s_C4R", zyliScale_8u32s_C4R);
    runPlain(Lay::AC4, "zyliScale_8u32s_AC4R", zyliScale_8u32s_AC4R);
    runRange(Lay::C1, "zyliScale_8u32f_C1R", zyliScale_8u32f_C1R);
    runRange(Lay::C3, "zyliScale_8u32f_C3R", zyliScale_8u32f_C3R);
    runRange(Lay::C4, "zyliScale_8u32f_C4R", zyliScale_8u32f_C4R);
    runRange(Lay::AC4, "zyliScale_8u32f_AC4R", zyliScale_8u32f_AC4R);
}

} // namespace

TEST(ImageScale, EveryPairLayoutAndArgument)
{
    forEveryScale(
        [](Lay l, const char* name, auto f) {
            using D = typename ScaleTypes<decltype(f)>::Dst;
            const auto c = convCase<uint8_t, D>(name, l, true, false, f);
            checkConversion(c, refFrom8u<D>);
            checkConversionArgs(c);
        },
        [](Lay l, const char* name, auto f) {
            using S = typename ScaleTypes<decltype(f)>::Src;
            // 2 selects the rounded path; the other three, a negative one included, must all
            // behave as the shift path.
            for (const int hint : {2, 0, 1, -1}) {
                // Binding the hint leaves a callable with the plain conversion signature, so the
                // same kit serves all three kinds; the hint goes into the name to identify a
                // failure.
                const auto c = convCase<S, uint8_t>(std::string(name) + " hint " + std::to_string(hint), l, true, false,
                                                    [f, hint](const S* s, int32_t ss, uint8_t* d, int32_t ds,
                                                              RoiSize r) { return f(s, ss, d, ds, r, hint); });
                checkConversion(c, [hint](S x) { return refTo8u<S>(x, hint); });
                checkConversionArgs(c);
            }
        },
        [](Lay l, const char* name, auto f) {
            using S = typename ScaleTypes<decltype(f)>::Src;
            using D = typename ScaleTypes<decltype(f)>::Dst;
            for (const Range rg : kRanges) {
                // At run time, as the exports compute them.
                volatile float vlo = rg.lo, vhi = rg.hi;
                const float lo = vlo, hi = vhi;
                const auto c = convCase<S, D>(std::string(name) + " " + std::to_string(lo) + ".." + std::to_string(hi),
                                              l, true, false, [f, lo, hi](const S* s, int32_t ss, D* d, int32_t ds,
                                                                          RoiSize r) { return f(s, ss, d, ds, r, lo, hi); });
                if constexpr (std::is_same_v<S, float>) {
                    // Maps lo to 0 and hi to 255. For -3..-2, k is 255 and b is 765, so -2.5 gives
                    // 127.5 and rounds to 128.
                    const float k = 255.0f / (hi - lo), b = k * -lo;
                    if (l == Lay::AC4)
                        checkConversion(c, [=](float x) {
                            // The AC4 form clamps to the range before scaling and sends NaN to hi,
                            // thus to 255. The other layouts scale first and clamp the result, so
                            // NaN ends as 0. They also fuse the multiplication and addition,
                            // whereas AC4 rounds the product separately, which can tip a value
                            // near a half.
                            const float v = std::isnan(x) ? hi : std::fmax(std::fmin(x, hi), lo);
                            return clamp8(std::nearbyint(v * k + b));
                        }, 2e6);
                    else
                        checkConversion(c, [=](float x) { return clamp8(std::nearbyint(std::fma(x, k, b))); }, 2e6);
                } else {
                    // Onto float the roles are reversed: AC4 is the fused form and the other
                    // layouts are written as a multiplication followed by an addition. The results
                    // are not rounded to integers, so a last-bit difference matters here.
                    const float m = (hi - lo) * kK8;
                    if (l == Lay::AC4)
                        checkConversion(c, [=](uint8_t x) { return std::fma(float(x), m, lo); });
                    else
                        checkConversion(c, [=](uint8_t x) { return float(x) * m + lo; });
                }
                checkConversionArgs(c);
            }
        });
}

// What the two paths of 16s and 16u are: the integer nearest (x + 32768) /
// 257 (x / 257), which the fast path exceeds by one for 128 negative inputs
// (inputs below 32768) and nowhere else.
TEST(ImageScale, AccurateAndFastSixteenBit)
{
    std::vector<int16_t> s(65536);
    std::vector<uint16_t> u(65536);
    for (int i = 0; i < 65536; ++i) {
        // With this offset the index i equals the shifted value x + 32768, so one expected formula
        // serves both the signed and the unsigned sweep.
        s[i] = int16_t(i - 32768);
        u[i] = uint16_t(i);
    }
    std::vector<uint8_t> as(65536), fs(65536), au(65536), fu(65536);
    const RoiSize r{65536, 1};
    ASSERT_EQ(zyliScale_16s8u_C1R(s.data(), 131072, as.data(), 65536, r, 2), StatusOk);
    ASSERT_EQ(zyliScale_16s8u_C1R(s.data(), 131072, fs.data(), 65536, r, 0), StatusOk);
    ASSERT_EQ(zyliScale_16u8u_C1R(u.data(), 131072, au.data(), 65536, r, 2), StatusOk);
    // A hint of 7 stands for the values outside the table's list: whatever is not 2 is expected to
    // take the fast path.
    ASSERT_EQ(zyliScale_16u8u_C1R(u.data(), 131072, fu.data(), 65536, r, 7), StatusOk);
    int aboveS = 0, aboveU = 0;
    for (int i = 0; i < 65536; ++i) {
        // Integer form of rounding i / 257 to nearest. As 257 is odd there are no ties. For i =
        // 32767 it is 65791 / 514, which truncates to 127.
        EXPECT_EQ(as[i], (2 * i + 257) / 514) << s[i];
        EXPECT_EQ(au[i], (2 * i + 257) / 514) << u[i];
        if (fs[i] != as[i]) {
            EXPECT_EQ(fs[i], as[i] + 1) << s[i];
            EXPECT_LT(s[i], 0);
            ++aboveS;
        }
        if (fu[i] != au[i]) {
            EXPECT_EQ(fu[i], au[i] + 1) << u[i];
            EXPECT_LT(u[i], 32768);
            ++aboveU;
        }
    }
    // The exact count also proves that the two paths differ: a fast path replaced by the accurate
    // one would pass the loop but give 0 here.
    EXPECT_EQ(aboveS, 128);
    EXPECT_EQ(aboveU, 128);
}

TEST(ImageScale, ExactValues)
{
    // The ends, the middle and -1, the input on which the two paths disagree: 127 when rounded,
    // 128 by shifts.
    const int16_t s[4] = {-32768, 0, 32767, -1};
    uint8_t d[4];
    ASSERT_EQ(zyliScale_16s8u_C1R(s, 8, d, 4, RoiSize{4, 1}, 2), StatusOk);
    EXPECT_EQ(d[0], 0);
    EXPECT_EQ(d[1], 128);
    EXPECT_EQ(d[2], 255);
    EXPECT_EQ(d[3], 127);
    ASSERT_EQ(zyliScale_16s8u_C1R(s, 8, d, 4, RoiSize{4, 1}, 0), StatusOk);
    EXPECT_EQ(d[0], 0);
    EXPECT_EQ(d[1], 128);
    EXPECT_EQ(d[2], 255);
    EXPECT_EQ(d[3], 128);
    const int32_t w[2] = {INT32_MIN, INT32_MAX};
    // Both ends must be reached exactly on either path, without wrapping in the 8-bit result.
    for (const int hint : {0, 2}) {
        ASSERT_EQ(zyliScale_32s8u_C1R(w, 8, d, 2, RoiSize{2, 1}, hint), StatusOk);
        EXPECT_EQ(d[0], 0);
        EXPECT_EQ(d[1], 255);
    }
    const uint8_t b[2] = {128, 255};
    int16_t h[2];
    uint16_t uh[2];
    int32_t i[2];
    ASSERT_EQ(zyliScale_8u16s_C1R(b, 2, h, 4, RoiSize{2, 1}), StatusOk);
    ASSERT_EQ(zyliScale_8u16u_C1R(b, 2, uh, 4, RoiSize{2, 1}), StatusOk);
    ASSERT_EQ(zyliScale_8u32s_C1R(b, 2, i, 8, RoiSize{2, 1}), StatusOk);
    EXPECT_EQ(h[0], 128);
    EXPECT_EQ(uh[1], 65535);
    EXPECT_EQ(i[1], INT32_MAX);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // In order: a midpoint (127.5, rounded to 128), values below and far above the range, and NaN.
    const float f[4] = {0.5f, -1.0f, 1e10f, nan};
    ASSERT_EQ(zyliScale_32f8u_C1R(f, 16, d, 4, RoiSize{4, 1}, 0.0f, 1.0f), StatusOk);
    EXPECT_EQ(d[0], 128);
    EXPECT_EQ(d[1], 0);
    EXPECT_EQ(d[2], 255);
    EXPECT_EQ(d[3], 0);
    const float q[4] = {1e10f, nan, 0.5f, -1.0f};
    // The fourth byte is a marker: AC4 must leave it at 77 even though the fourth source value is
    // -1.
    uint8_t px[4] = {1, 2, 3, 77};
    ASSERT_EQ(zyliScale_32f8u_AC4R(q, 16, px, 4, RoiSize{1, 1}, 0.0f, 1.0f), StatusOk);
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(px[1], 255); // NaN is the range's top
    EXPECT_EQ(px[2], 128);
    EXPECT_EQ(px[3], 77);
    // A NaN bound passes the range check: 0 (onto 8u) or NaN (onto float).
    ASSERT_EQ(zyliScale_32f8u_C1R(f, 16, d, 4, RoiSize{4, 1}, nan, 1.0f), StatusOk);
    EXPECT_EQ(d[0] | d[1] | d[2] | d[3], 0);
    float g[2];
    ASSERT_EQ(zyliScale_8u32f_C1R(b, 2, g, 8, RoiSize{2, 1}, 0.0f, nan), StatusOk);
    EXPECT_TRUE(std::isnan(g[0]) && std::isnan(g[1]));
    ASSERT_EQ(zyliScale_8u32f_C1R(b, 2, g, 8, RoiSize{2, 1}, -1.0f, 1.0f), StatusOk);
    const uint8_t zero = 0;
    // An input of 0 must return the lower bound itself, since the scaled term vanishes.
    ASSERT_EQ(zyliScale_8u32f_C1R(&zero, 1, g, 4, RoiSize{1, 1}, -1.0f, 1.0f), StatusOk);
    EXPECT_EQ(g[0], -1.0f);
}

// An empty or inverted range is reported before the pointers are looked at;
// the accurate path and the AC4 float form give the caller's rounding mode
// back on every return.
TEST(ImageScale, RangeChecksAndRoundingMode)
{
    // Null pointers accompany the bad ranges, so a pointer check placed first would show as a
    // different status. The same holds for the zero width in the next call. 0.0 and -0.0 compare
    // equal and thus form an empty range.
    EXPECT_EQ(zyliScale_32f8u_C1R(nullptr, 4, nullptr, 1, RoiSize{1, 1}, 1.0f, 1.0f), StatusBadScaleRange);
    EXPECT_EQ(zyliScale_32f8u_C3R(nullptr, 4, nullptr, 1, RoiSize{0, 1}, 2.0f, 1.0f), StatusBadScaleRange);
    EXPECT_EQ(zyliScale_32f8u_AC4R(nullptr, 4, nullptr, 1, RoiSize{1, 1}, 1.0f, -1.0f), StatusBadScaleRange);
    EXPECT_EQ(zyliScale_8u32f_C4R(nullptr, 4, nullptr, 1, RoiSize{1, 1}, 0.0f, 0.0f), StatusBadScaleRange);
    EXPECT_EQ(zyliScale_8u32f_AC4R(nullptr, 4, nullptr, 1, RoiSize{1, 1}, 0.0f, -0.0f), StatusBadScaleRange);
    // The counterpart: with a valid range the null pointers are what is reported.
    EXPECT_EQ(zyliScale_8u32f_C1R(nullptr, 4, nullptr, 1, RoiSize{1, 1}, 0.0f, 1.0f), StatusNullPointer);
    const int16_t s[2] = {-1, 5};
    uint8_t d[2];
    // Control words with rounding towards zero, the same with the exceptions unmasked, and
    // rounding down. Under the second, an inexact operation run in the caller's state would trap.
    for (const uint32_t csr : {0x7F80u, 0x6000u, 0x3F80u}) {
        StatusCode bad = 0, good = 0, range = 0;
        // Early returns (zero step, empty range) and completed conversions share one run, so a
        // control state left changed by any of them can surface in the value returned. Statuses
        // are recorded inside and compared afterwards, keeping the test framework out of the
        // altered state.
        const uint32_t after = runUnderMxcsr(csr, [&] {
            bad = zyliScale_16s8u_C1R(s, 0, d, 2, RoiSize{2, 1}, 2);
            good = zyliScale_16s8u_C1R(s, 4, d, 2, RoiSize{2, 1}, 2);
            const float f[4] = {0.5f, 0.25f, 0.75f, 0.125f};
            uint8_t px[4] = {};
            range = zyliScale_32f8u_AC4R(f, 16, px, 4, RoiSize{1, 1}, 0.0f, 0.0f);
            zyliScale_32f8u_AC4R(f, 16, px, 4, RoiSize{1, 1}, 0.0f, 1.0f);
        });
        EXPECT_EQ(bad, StatusBadStep);
        EXPECT_EQ(good, StatusOk);
        EXPECT_EQ(range, StatusBadScaleRange);
        EXPECT_EQ(after & kMxcsrControl, csr);
        EXPECT_EQ(d[0], 127);
    }
}
