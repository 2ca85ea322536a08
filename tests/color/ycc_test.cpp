// RGB to and from PhotoYCC, every type and layout.
#include "zylcolor.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using zyltest::GuardedImage;

namespace {

// Doubles hold every 8-bit, 16-bit and float sample exactly, so the later cast back to T adds no
// rounding.
struct F3 {
    double a, b, c;
};

int64_t sh(int64_t a, int n)
{
    // Rounds toward minus infinity where integer division rounds toward zero: sh(-1, 1) is -1, not
    // 0. The 8-bit chroma sums can be negative, so the difference shows.
    return int64_t(std::floor(double(a) / double(int64_t(1) << n)));
}
int64_t c8(int64_t v)
{
    return v < 0 ? 0 : v > 255 ? 255 : v;
}
float c16(float v)
{
    return v < 0 ? 0 : v > 65535 ? 65535 : v;
}

F3 toYcc8(F3 p)
{
    const int64_t r = int64_t(p.a), g = int64_t(p.b), b = int64_t(p.c);
    // White gives a = 255 * 16382 = 4177410, cut to 4079, and 4079 * 2921 >> 16 = 181. Pure red
    // gives d1 = -1248990, then -1220, then -34, and 156 - 34 = 122.
    const int64_t a = 4898 * r + 9617 * g + 1867 * b, d1 = -4898 * r - 9617 * g + 14517 * b,
                  d2 = 11486 * r - 9617 * g - 1867 * b;
    // No clamp is needed: over all 8-bit inputs the results stay within 0..181, 57..254 and
    // 41..232.
    return {double(sh(sh(a, 10) * 2921, 16)), double(sh(sh(d1, 10) * 1789, 16) + 156),
            double(sh(sh(d2, 10) * 2178, 16) + 137)};
}
F3 fromYcc8(F3 p)
{
    // The last channel drives red, the middle one blue, and both pull on green. Green keeps 16
    // fractional bits and the others 12, hence 89024 = 16 * 5564. For 255, 255, 255, green is
    // (22701120 - 2084 * 3438 - 794 * 3512) >> 16 = 194, while red and blue pass 255 and are
    // clamped.
    const int64_t y = int64_t(p.a), pp = 7460 * (int64_t(p.c) - 137), q = 9084 * (int64_t(p.b) - 156);
    return {double(c8(sh(5564 * y + pp, 12))), double(c8(sh(89024 * y - 2084 * sh(pp, 8) - 794 * sh(q, 8), 16))),
            double(c8(sh(5564 * y + q, 12)))};
}
F3 toYcc16u(F3 p)
{
    const float r = float(p.a), g = float(p.b), b = float(p.c);
    // The half in each constant term turns truncation into rounding, which works because no result
    // is negative. The nesting order fixes where single-precision rounding happens, so regrouping
    // the terms can change a result.
    return {std::trunc(std::fma(b, 0.0813124f, std::fma(g, 0.418688f, std::fma(r, 0.213267f, 0.5f)))),
            std::trunc(std::fma(b, 0.387058f, std::fma(g, -0.256437f, std::fma(r, -0.130621f, 40092.5f)))),
            std::trunc(std::fma(b, -0.0606389f, std::fma(g, -0.312237f, std::fma(r, 0.372876f, 35209.5f))))};
}
F3 fromYcc16(F3 p, float off)
{
    // off lifts signed samples into 0..65535, where the formula and the clamp apply, and comes off
    // again at the end. l carries the rounding half for all three channels. With off 32768, three
    // samples of -32768 become 0: red and blue clamp to 0, green is 49894, and the result is
    // -32768, 17126, -32768.
    const float c1 = float(p.b) + off - 40092, c2 = float(p.c) + off - 35209, l = std::fma(float(p.a) + off, 1.3584f, 0.5f);
    return {c16(std::trunc(std::fma(c2, 1.8215f, l))) - off,
            c16(std::trunc(std::fma(c2, -0.92714345f, std::fma(c1, -0.4302726f, l)))) - off,
            c16(std::trunc(std::fma(c1, 2.2179f, l))) - off};
}
F3 fromYcc16u(F3 p)
{
    return fromYcc16(p, 0);
}
F3 fromYcc16s(F3 p)
{
    return fromYcc16(p, 32768);
}
F3 toYcc16sGroup(F3 p)
{
    const float r = float(p.a) + 32768, g = float(p.b) + 32768, b = float(p.c) + 32768;
    const float s = std::fma(0.114f, b, std::fma(0.587f, g, 0.299f * r));
    // nearbyint rounds to nearest by itself, so the constants carry no half. toYcc16sRest groups
    // the sum and rounds differently, so the two are not interchangeable in an exact comparison.
    return {std::nearbyint(0.7132668f * s) - 32768, std::nearbyint(std::fma(0.4368627f, b - s, 40092.0f)) - 32768,
            std::nearbyint(std::fma(0.5319216f, r - s, 35209.0f)) - 32768};
}
F3 toYcc16sRest(F3 p)
{
    const float r = float(p.a) + 32768, g = float(p.b) + 32768, b = float(p.c) + 32768;
    const float s = std::fma(0.114f, b, 0.299f * r + 0.587f * g);
    // The first channel adds 0.49999 before truncating, the others a full half. Samples of 32767
    // give about 46743.94, then 46744, then 13976 after the shift back.
    return {std::trunc(std::fma(0.7132668f, s, 0.49999f)) - 32768,
            std::trunc(std::fma(0.4368627f, b - s, 40092.5f)) - 32768,
            std::trunc(std::fma(0.5319216f, r - s, 35209.5f)) - 32768};
}
F3 toYcc32f(F3 p)
{
    const float r = float(p.a), g = float(p.b), b = float(p.c);
    const float s = std::fma(b, 0.114f, std::fma(g, 0.587f, 0.299f * r));
    // The offsets are 156/255 and 137/255, the 8-bit offsets on a 0..1 scale. Nothing is clamped
    // in this direction.
    return {0.7132668f * s, std::fma(b - s, 0.4368627f, 0.6117647f), std::fma(r - s, 0.53192f, 0.5372549f)};
}
float c01(float v)
{
    // Both comparisons are false for NaN, so NaN passes through the clamp.
    return v < 0 ? 0 : v > 1 ? 1 : v;
}
F3 fromYcc32f(F3 p)
{
    // The offsets are folded in: 1.356833 is 2.2179 * 0.6117647 and 0.9786098 is 1.8215 *
    // 0.5372549, so a grey pixel leaves c1 and c2 near zero.
    const float c1 = std::fma(float(p.b), 2.2179f, -1.356833f), c2 = std::fma(float(p.c), 1.8215f, -0.9786098f);
    const float l = 1.3584f * float(p.a);
    return {c01(c2 + l), c01(std::fma(c1, -0.194f, l) + -0.509f * c2), c01(c1 + l)};
}

// Keep expects the fourth channel to be left unwritten, Zero expects it to be written as 0.
enum class A4 { Keep, Zero };

template <class T>
using Call = StatusCode (*)(const T*, int32_t, T*, int32_t, RoiSize);

// block: pixels of whole blocks from the row start take `bulk`, the rest
// `tail`.
template <class T>
void runYcc(const char* name, int ch, Call<T> call, F3 (*bulk)(F3), F3 (*tail)(F3), int block, A4 alpha, bool inPlace)
{
    // With a block of 4, widths 1 to 3 are all tail, 4, 8, 16 and 64 are all bulk, and the others
    // mix both.
    const std::vector<RoiSize> sizes = {{1, 1}, {2, 3}, {3, 1}, {4, 2}, {5, 9}, {7, 1}, {8, 2},
                                        {15, 3}, {16, 1}, {17, 2}, {33, 2}, {64, 1}, {101, 3}};
    for (RoiSize r : sizes) {
        GuardedImage<T> s(r.width, r.height, ch), d(r.width, r.height, ch);
        // Floats come from a pattern of 23 values from 0 to 1, so no NaN or infinity reaches the
        // references.
        if constexpr (std::is_floating_point_v<T>)
            s.fill([](int x, int y, int c) { return T(((x * 7 + y * 13 + c * 5) % 23) / 22.0); });
        else
            s.fillRandom();
        d.fillRandom();
        const auto dBefore = d.snapshot();
        GuardedImage<T>& out = inPlace ? s : d;
        // An in-place call overwrites s, so the expected values must come from this copy.
        GuardedImage<T> orig(r.width, r.height, ch);
        orig.fill([&](int x, int y, int c) { return s.at(x, y, c); });
        ASSERT_EQ(call(s.ptr(), s.step(), out.ptr(), out.step(), r), StatusOk);
        int bad = 0;
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width && bad < 5; ++x) {
                const F3 in{double(orig.at(x, y, 0)), double(orig.at(x, y, 1)), double(orig.at(x, y, 2))};
                // For width 7 and block 4, pixels 0 to 3 use bulk and 4 to 6 use tail. Block 1
                // leaves no tail.
                const F3 want = x < r.width - r.width % block ? bulk(in) : tail(in);
                const T w3[3] = {T(want.a), T(want.b), T(want.c)};
                for (int c = 0; c < 3; ++c)
                    if (!zyltest::sameBits(out.at(x, y, c), w3[c])) {
                        ADD_FAILURE() << name << (inPlace ? " in place " : " ") << zyltest::sizeName(r) << " pixel "
                                      << x << " channel " << c << " got " << zyltest::show(out.at(x, y, c)) << " want "
                                      << zyltest::show(w3[c]);
                        ++bad;
                    }
                if (ch == 4) {
                    // A kept fourth channel has a known value here only in place, where it is the
                    // source's own. For a separate destination it is left to the region check
                    // below.
                    const T wantA = alpha == A4::Zero ? T(0) : inPlace ? orig.at(x, y, 3) : T(0);
                    if (alpha == A4::Zero || inPlace) {
                        EXPECT_TRUE(zyltest::sameBits(out.at(x, y, 3), wantA)) << name << " alpha";
                    }
                }
            }
        // dBefore describes d, so it is passed only when d is the output. The mask 8 has just bit
        // 3 set, for the untouched fourth channel.
        out.expectOnlyRegion(inPlace ? std::vector<unsigned char>() : dBefore, (ch == 4 && alpha == A4::Keep && !inPlace) ? 8u : 0u, name);
    }
}

template <class T>
void runAll(const char* name, int ch, Call<T> call, F3 (*f)(F3), A4 alpha)
{
    runYcc<T>(name, ch, call, f, f, 1, alpha, false);
    runYcc<T>(name, ch, call, f, f, 1, alpha, true);
}

} // namespace

TEST(PhotoYCC, EveryMemberAgainstTheFormulas)
{
    runAll<uint8_t>("RGBToYCC_8u_C3R", 3, zyliRGBToYCC_8u_C3R, toYcc8, A4::Keep);
    runAll<uint8_t>("RGBToYCC_8u_AC4R", 4, zyliRGBToYCC_8u_AC4R, toYcc8, A4::Zero);
    runAll<uint16_t>("RGBToYCC_16u_C3R", 3, zyliRGBToYCC_16u_C3R, toYcc16u, A4::Keep);
    runAll<uint16_t>("RGBToYCC_16u_AC4R", 4, zyliRGBToYCC_16u_AC4R, toYcc16u, A4::Zero);
    // The signed forward pair is the one that needs two formulas, split at groups of four pixels.
    // Its four-channel member keeps alpha, while the signed inverse below zeroes it.
    for (bool inPlace : {false, true}) {
        runYcc<int16_t>("RGBToYCC_16s_C3R", 3, zyliRGBToYCC_16s_C3R, toYcc16sGroup, toYcc16sRest, 4, A4::Keep, inPlace);
        runYcc<int16_t>("RGBToYCC_16s_AC4R", 4, zyliRGBToYCC_16s_AC4R, toYcc16sGroup, toYcc16sRest, 4, A4::Keep, inPlace);
    }
    runAll<float>("RGBToYCC_32f_C3R", 3, zyliRGBToYCC_32f_C3R, toYcc32f, A4::Keep);
    runAll<float>("RGBToYCC_32f_AC4R", 4, zyliRGBToYCC_32f_AC4R, toYcc32f, A4::Keep);
    runAll<uint8_t>("YCCToRGB_8u_C3R", 3, zyliYCCToRGB_8u_C3R, fromYcc8, A4::Keep);
    runAll<uint8_t>("YCCToRGB_8u_AC4R", 4, zyliYCCToRGB_8u_AC4R, fromYcc8, A4::Zero);
    runAll<uint16_t>("YCCToRGB_16u_C3R", 3, zyliYCCToRGB_16u_C3R, fromYcc16u, A4::Keep);
    runAll<uint16_t>("YCCToRGB_16u_AC4R", 4, zyliYCCToRGB_16u_AC4R, fromYcc16u, A4::Zero);
    runAll<int16_t>("YCCToRGB_16s_C3R", 3, zyliYCCToRGB_16s_C3R, fromYcc16s, A4::Keep);
    runAll<int16_t>("YCCToRGB_16s_AC4R", 4, zyliYCCToRGB_16s_AC4R, fromYcc16s, A4::Zero);
    runAll<float>("YCCToRGB_32f_C3R", 3, zyliYCCToRGB_32f_C3R, fromYcc32f, A4::Keep);
    runAll<float>("YCCToRGB_32f_AC4R", 4, zyliYCCToRGB_32f_AC4R, fromYcc32f, A4::Keep);
}

TEST(PhotoYCC, WorkedValues)
{
    auto one8 = [](Call<uint8_t> f, std::array<uint8_t, 3> in) {
        std::array<uint8_t, 3> out{};
        EXPECT_EQ(f(in.data(), 3, out.data(), 3, {1, 1}), StatusOk);
        return out;
    };
    using A = std::array<uint8_t, 3>;
    // Literal results do not depend on the reference functions, so they also catch an error that a
    // reference and the library share.
    EXPECT_EQ(one8(zyliRGBToYCC_8u_C3R, {255, 255, 255}), (A{181, 156, 137}));
    EXPECT_EQ(one8(zyliRGBToYCC_8u_C3R, {0, 0, 0}), (A{0, 156, 137}));
    EXPECT_EQ(one8(zyliRGBToYCC_8u_C3R, {255, 0, 0}), (A{54, 122, 232}));
    EXPECT_EQ(one8(zyliRGBToYCC_8u_C3R, {0, 0, 255}), (A{20, 254, 121}));
    EXPECT_EQ(one8(zyliYCCToRGB_8u_C3R, {181, 156, 137}), (A{245, 245, 245}));
    EXPECT_EQ(one8(zyliYCCToRGB_8u_C3R, {255, 255, 255}), (A{255, 194, 255}));
    EXPECT_EQ(one8(zyliYCCToRGB_8u_C3R, {0, 0, 0}), (A{0, 194, 0}));
    using B = std::array<uint16_t, 3>;
    B w16{65535, 65535, 65535}, o16{};
    ASSERT_EQ(zyliRGBToYCC_16u_C3R(w16.data(), 6, o16.data(), 6, {1, 1}), StatusOk);
    EXPECT_EQ(o16, (B{46744, 40092, 35209}));
    ASSERT_EQ(zyliYCCToRGB_16u_C3R(o16.data(), 6, o16.data(), 6, {1, 1}), StatusOk);
    EXPECT_EQ(o16, (B{63497, 63497, 63497}));
    using C = std::array<int16_t, 15>;
    C w{}, o{};
    w.fill(32767);
    // Five pixels put four in the group formula and one in the remainder formula; both must give
    // the same values here.
    ASSERT_EQ(zyliRGBToYCC_16s_C3R(w.data(), 30, o.data(), 30, {5, 1}), StatusOk);
    for (int x = 0; x < 5; ++x) {
        EXPECT_EQ(o[size_t(3 * x)], 13976);
        EXPECT_EQ(o[size_t(3 * x + 1)], 7324);
        EXPECT_EQ(o[size_t(3 * x + 2)], 2441);
    }
    std::array<int16_t, 3> lo{-32768, -32768, -32768}, back{};
    ASSERT_EQ(zyliYCCToRGB_16s_C3R(lo.data(), 6, back.data(), 6, {1, 1}), StatusOk);
    EXPECT_EQ(back, (std::array<int16_t, 3>{-32768, 17126, -32768}));
    std::array<float, 3> f1{1, 1, 1}, fy{};
    // The three luma weights sum to exactly 1 in float, so both differences are 0 and the chroma
    // results equal their offsets.
    ASSERT_EQ(zyliRGBToYCC_32f_C3R(f1.data(), 12, fy.data(), 12, {1, 1}), StatusOk);
    EXPECT_EQ(fy[0], 0.7132668f);
    EXPECT_EQ(fy[1], 0.6117647f);
    EXPECT_EQ(fy[2], 0.5372549f);
    ASSERT_EQ(zyliYCCToRGB_32f_C3R(fy.data(), 12, fy.data(), 12, {1, 1}), StatusOk);
    EXPECT_NEAR(fy[0], 0.9689, 1e-3);
    // NaN in the first channel reaches red through the luma term, and the clamp must not turn it
    // into 0 or 1.
    const float nan[3] = {NAN, 0.5f, 0.5f};
    float fo[3];
    ASSERT_EQ(zyliYCCToRGB_32f_C3R(nan, 12, fo, 12, {1, 1}), StatusOk);
    EXPECT_TRUE(std::isnan(fo[0]));
}

TEST(PhotoYCC, ArgumentChecks)
{
    uint8_t s[8] = {}, d[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    for (auto f : {zyliRGBToYCC_8u_C3R, zyliRGBToYCC_8u_AC4R, zyliYCCToRGB_8u_C3R, zyliYCCToRGB_8u_AC4R}) {
        // The width is also zero here, so this fixes the order: null pointers are reported before
        // a bad size.
        EXPECT_EQ(f(nullptr, 3, d, 3, {0, 1}), StatusNullPointer);
        EXPECT_EQ(f(s, 3, nullptr, 3, {1, 1}), StatusNullPointer);
        EXPECT_EQ(f(s, 3, d, 3, {0, 1}), StatusBadSize);
        EXPECT_EQ(f(s, 3, d, 3, {1, -1}), StatusBadSize);
    }
    float fs[4] = {}, fd[4] = {2, 2, 2, 2};
    EXPECT_EQ(zyliYCCToRGB_32f_AC4R(fs, 16, fd, 16, {0, 0}), StatusBadSize);
    EXPECT_EQ(zyliRGBToYCC_32f_C3R(fs, 16, nullptr, 16, {0, 0}), StatusNullPointer);
    // Rejected calls must leave the destination as it was filled.
    for (uint8_t v : d)
        EXPECT_EQ(v, 1);
    for (float v : fd)
        EXPECT_EQ(v, 2);
}
