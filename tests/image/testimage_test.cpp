// Test images: the ramps' row and product values exactly by their rules
// (and the column ramp where the generator's sums are exact), every type
// and layout with AC4 alpha kept; the Jaehne pattern's worked values, its
// exact symmetry, its values against a double-precision sine, and the
// argument checks of both.
#include "zylimage.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <immintrin.h>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using zyltest::GuardedImage;

// Arguments in call order: destination, row step in bytes, region, offset, slope, axis. Axis 0
// ramps along x, 1 along y and 2 along x times y. One pointer type per element type lets a single
// loop drive the four layouts.
template <class T>
using RampFn = StatusCode (*)(T*, int32_t, RoiSize, float, float, int32_t);
template <class T>
using JaehneFn = StatusCode (*)(T*, int32_t, RoiSize);

// Parallel tables: index li picks the same layout in all four arrays, in the order C1, C3, C4,
// AC4. AC4 stores four channels like C4, so the ac4 flag is what tells a test to compare three
// channels and expect the fourth unchanged.
template <class T>
struct Forms {
    int channels[4] = {1, 3, 4, 4};
    bool ac4[4] = {false, false, false, true};
    RampFn<T> ramp[4];
    JaehneFn<T> jaehne[4];
};

// Declared without a general body, so an element type needs its own specialization below before
// the test templates can use it.
template <class T>
Forms<T> forms();
// The lists must keep the order C1, C3, C4, AC4, because the tests pair entry li with channels[li]
// and ac4[li]. An AC4 function in slot 2 would be checked as if it wrote its alpha.
template <>
Forms<uint8_t> forms<uint8_t>()
{
    Forms<uint8_t> f;
    const RampFn<uint8_t> r[4] = {zyliImageRamp_8u_C1R, zyliImageRamp_8u_C3R, zyliImageRamp_8u_C4R, zyliImageRamp_8u_AC4R};
    const JaehneFn<uint8_t> j[4] = {zyliImageJaehne_8u_C1R, zyliImageJaehne_8u_C3R, zyliImageJaehne_8u_C4R,
                                    zyliImageJaehne_8u_AC4R};
    std::copy(r, r + 4, f.ramp);
    std::copy(j, j + 4, f.jaehne);
    return f;
}
template <>
Forms<uint16_t> forms<uint16_t>()
{
    Forms<uint16_t> f;
    const RampFn<uint16_t> r[4] = {zyliImageRamp_16u_C1R, zyliImageRamp_16u_C3R, zyliImageRamp_16u_C4R,
                                   zyliImageRamp_16u_AC4R};
    const JaehneFn<uint16_t> j[4] = {zyliImageJaehne_16u_C1R, zyliImageJaehne_16u_C3R, zyliImageJaehne_16u_C4R,
                                     zyliImageJaehne_16u_AC4R};
    std::copy(r, r + 4, f.ramp);
    std::copy(j, j + 4, f.jaehne);
    return f;
}
template <>
Forms<int16_t> forms<int16_t>()
{
    Forms<int16_t> f;
    const RampFn<int16_t> r[4] = {zyliImageRamp_16s_C1R, zyliImageRamp_16s_C3R, zyliImageRamp_16s_C4R,
                                  zyliImageRamp_16s_AC4R};
    const JaehneFn<int16_t> j[4] = {zyliImageJaehne_16s_C1R, zyliImageJaehne_16s_C3R, zyliImageJaehne_16s_C4R,
                                    zyliImageJaehne_16s_AC4R};
    std::copy(r, r + 4, f.ramp);
    std::copy(j, j + 4, f.jaehne);
    return f;
}
template <>
Forms<float> forms<float>()
{
    Forms<float> f;
    const RampFn<float> r[4] = {zyliImageRamp_32f_C1R, zyliImageRamp_32f_C3R, zyliImageRamp_32f_C4R, zyliImageRamp_32f_AC4R};
    const JaehneFn<float> j[4] = {zyliImageJaehne_32f_C1R, zyliImageJaehne_32f_C3R, zyliImageJaehne_32f_C4R,
                                  zyliImageJaehne_32f_AC4R};
    std::copy(r, r + 4, f.ramp);
    std::copy(j, j + 4, f.jaehne);
    return f;
}

// ---- ramps -----------------------------------------------------------------------

int32_t cvtt(float v)
{
    // Truncates toward zero, so 2.9 gives 2 and -2.9 gives -2. NaN or a value outside int32 gives
    // the most negative int32, which is why rampElement tests the limits before it calls this.
    return _mm_cvttss_si32(_mm_set_ss(v));
}

template <class T>
T rampElement(float v)
{
    // Reference rounding: add a half away from zero, then truncate. For 8 bits 2.5 becomes 3,
    // 254.5 and above become 255, and negatives become 0. For 16s, -0.5 minus 0.5 is -1. The half
    // is added in float, so that sum can itself round up. Floats pass through unrounded.
    if constexpr (std::is_same_v<T, float>)
        return v;
    else if constexpr (std::is_same_v<T, uint8_t>)
        return v >= 254.5f ? 255 : v < 0.0f ? 0 : T(cvtt(v + 0.5f));
    else if constexpr (std::is_same_v<T, uint16_t>)
        return v >= 65534.5f ? 65535 : v < 0.0f ? 0 : T(cvtt(v + 0.5f));
    else
        return v >= 32766.5f ? 32767 : v < -32768.0f ? -32768 : v > 0.0f ? T(cvtt(v + 0.5f)) : T(cvtt(v - 0.5f));
}

template <class T>
void expectRowAndProductRamps()
{
    const Forms<T> f = forms<T>();
    // Pairs of offset and slope. The fourth starts above every integer type's maximum, and on the
    // product axis at 40 x 33 it falls to about 70000.5 - 123.4 * 1248 = -84003, so it crosses
    // both limits. The last holds a constant -0.5, a tie that 16s turns into -1.
    const float params[][2] = {{0.0f, 1.0f}, {0.5f, 0.75f}, {-3.25f, 13.1f}, {70000.5f, -123.4f}, {-0.5f, 0.0f}};
    for (int li = 0; li < 4; ++li)
        for (int axis : {1, 2})
            for (const auto& p : params)
                for (RoiSize r : {RoiSize{1, 1}, RoiSize{17, 5}, RoiSize{40, 33}}) {
                    GuardedImage<T> img(r.width, r.height, f.channels[li]);
                    img.fillRandom();
                    // Taken after the random fill and before the call, so that the later region
                    // check can tell written elements from untouched ones.
                    const auto before = img.snapshot();
                    ASSERT_EQ(f.ramp[li](img.ptr(), img.step(), r, p[0], p[1], axis), StatusOk);
                    const std::string what = std::string(zyltest::typeName<T>()) + " layout " + std::to_string(li) +
                                             " axis " + std::to_string(axis);
                    zyltest::expectImage(img, f.ac4[li] ? 3 : f.channels[li], [&](int x, int y, int) {
                        // The product is formed in unsigned 32-bit arithmetic and then converted
                        // to float. The largest here is 39 * 32 = 1248, which float holds exactly.
                        const float q = axis == 1 ? float(y) : float(uint32_t(x) * uint32_t(y));
                        // The fused form rounds once. Rounding slope times q before adding the
                        // offset could differ in the last bit, which the float layouts would show.
                        return rampElement<T>(std::fma(p[1], q, p[0]));
                    }, what);
                    // The mask has one bit per channel that must keep its old contents: 8 is bit
                    // 3, the alpha of AC4.
                    img.expectOnlyRegion(before, f.ac4[li] ? 8u : 0u, what);
                }
}

TEST(ImageRamp, RowAndProductRampsFollowTheirRules)
{
    expectRowAndProductRamps<uint8_t>();
    expectRowAndProductRamps<uint16_t>();
    expectRowAndProductRamps<int16_t>();
    expectRowAndProductRamps<float>();
}

// Integer offsets and slopes make the generator's running sums exact, so
// the column ramp is offset + slope x in every layout, AC4 chunks
// included.
template <class T>
void expectColumnRamps()
{
    const Forms<T> f = forms<T>();
    // Over 1500 columns, 200 - x falls below zero from x = 201 and -7 + 3x passes 255 from x = 88,
    // so the 8-bit runs meet both limits. The extreme values, -1299 and 4490, are small enough for
    // exact floats.
    const float params[][2] = {{0.0f, 1.0f}, {3.0f, 2.0f}, {200.0f, -1.0f}, {-7.0f, 3.0f}};
    for (int li = 0; li < 4; ++li)
        for (const auto& p : params)
            for (RoiSize r : {RoiSize{1, 1}, RoiSize{13, 3}, RoiSize{1500, 2}}) {
                GuardedImage<T> img(r.width, r.height, f.channels[li]);
                img.fillRandom();
                const auto before = img.snapshot();
                ASSERT_EQ(f.ramp[li](img.ptr(), img.step(), r, p[0], p[1], 0), StatusOk);
                const std::string what = std::string(zyltest::typeName<T>()) + " layout " + std::to_string(li) +
                                         " column ramp " + zyltest::sizeName(r);
                zyltest::expectImage(img, f.ac4[li] ? 3 : f.channels[li], [&](int x, int, int) {
                    // Clamping happens in double before the conversion, since converting an
                    // out-of-range double to an integer type is undefined. With 200 - x at x = 300
                    // the value -100 becomes 0 for the unsigned types and stays -100 for 16s.
                    const double v = double(p[0]) + double(p[1]) * x;
                    if constexpr (std::is_same_v<T, float>)
                        return float(v);
                    else
                        return T(std::min<double>(std::max<double>(v, std::numeric_limits<T>::min()),
                                                  std::numeric_limits<T>::max()));
                }, what);
                img.expectOnlyRegion(before, f.ac4[li] ? 8u : 0u, what);
            }
}

TEST(ImageRamp, ColumnRampsCopyTheirFirstRow)
{
    expectColumnRamps<uint8_t>();
    expectColumnRamps<uint16_t>();
    expectColumnRamps<int16_t>();
    expectColumnRamps<float>();
}

TEST(ImageRamp, WorkedValues)
{
    std::vector<uint8_t> img(300 * 2);
    // Width 1 with a step of 2 leaves a spare byte after each pixel, so row y is found at img[2 *
    // y]. Rows 255 to 299 must stay at 255 and not wrap round.
    ASSERT_EQ(zyliImageRamp_8u_C1R(img.data(), 2, {1, 300}, 0.0f, 1.0f, 1), StatusOk);
    EXPECT_EQ(img[2 * 254], 254);
    EXPECT_EQ(img[2 * 255], 255);
    EXPECT_EQ(img[2 * 299], 255);
    uint8_t row[6];
    // Halves: to even along a row (the generator), away from zero down a
    // column.
    ASSERT_EQ(zyliImageRamp_8u_C1R(row, 6, {6, 1}, 0.5f, 1.0f, 0), StatusOk);
    // The row holds 0.5, 1.5, 2.5, 3.5, 4.5, 5.5 before rounding. Ties to even give 0, 2, 2, 4, 4,
    // 6.
    const uint8_t even[6] = {0, 2, 2, 4, 4, 6};
    EXPECT_EQ(std::memcmp(row, even, 6), 0);
    ASSERT_EQ(zyliImageRamp_8u_C1R(row, 1, {1, 6}, 0.5f, 1.0f, 1), StatusOk);
    // The same six values down a column go through adding a half and truncating: 0.5 gives 1, 1.5
    // gives 2, and so on to 6.
    const uint8_t away[6] = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(std::memcmp(row, away, 6), 0);
    // With slope 0 the same axis gives 1 for 0.5, where the sloped ramp above gave 0. A constant
    // row therefore does not follow the ties-to-even rule.
    ASSERT_EQ(zyliImageRamp_8u_C1R(row, 6, {6, 1}, 0.5f, 0.0f, 0), StatusOk);
    EXPECT_EQ(row[5], 1);
    // The largest float below one half: adding 0.5f falls midway between two floats and rounds to
    // 1.0, so truncation gives 1 although the value is below a half. The reference rounding above
    // has the same effect.
    ASSERT_EQ(zyliImageRamp_8u_C1R(row, 6, {6, 1}, 0.49999997f, 0.0f, 1), StatusOk);
    EXPECT_EQ(row[3], 1);
    int16_t s;
    // Ties go away from zero on both sides, and values beyond the 16-bit range stop at its ends.
    for (auto [o, want] : {std::pair<float, int>{-0.5f, -1}, {0.5f, 1}, {-40000.0f, -32768}, {40000.0f, 32767}}) {
        ASSERT_EQ(zyliImageRamp_16s_C1R(&s, 2, {1, 1}, o, 0.0f, 1), StatusOk);
        EXPECT_EQ(s, want) << o;
    }
    uint16_t u[4 * 4];
    // Each element is x * y - 1. Where x or y is 0 that is -1, clamped to 0, and index 14 is x =
    // 2, y = 3, giving 5.
    ASSERT_EQ(zyliImageRamp_16u_C1R(u, 8, {4, 4}, -1.0f, 1.0f, 2), StatusOk);
    EXPECT_EQ(u[0], 0);
    EXPECT_EQ(u[3], 0);
    EXPECT_EQ(u[12], 0);
    EXPECT_EQ(u[3 * 4 + 2], 5);
}

TEST(ImageRamp, ChecksAndOtherAxes)
{
    uint8_t img[64];
    std::memset(img, 7, sizeof img);
    // These three calls fix the order of the checks: pointer, then step, then size. Each call also
    // breaks the later rules, so another order would return a different status.
    EXPECT_EQ(zyliImageRamp_8u_C1R(nullptr, 0, {0, 0}, 0, 1, 0), StatusNullPointer);
    EXPECT_EQ(zyliImageRamp_8u_C1R(img, 0, {0, 1}, 0, 1, 0), StatusBadStep);
    EXPECT_EQ(zyliImageRamp_8u_C1R(img, 1, {0, 1}, 0, 1, 0), StatusBadSize);
    EXPECT_EQ(zyliImageRamp_32f_AC4R(reinterpret_cast<float*>(img), -16, {1, 1}, 0, 1, 0), StatusBadStep);
    // An axis outside 0 to 2 is not an error: the call returns StatusOk and leaves the image as it
    // was, which the loop below confirms.
    EXPECT_EQ(zyliImageRamp_8u_C1R(img, 8, {8, 8}, 0, 1, 3), StatusOk);
    EXPECT_EQ(zyliImageRamp_8u_C1R(img, 8, {8, 8}, 0, 1, -1), StatusOk);
    for (uint8_t b : img)
        EXPECT_EQ(b, 7);
}

// ---- Jaehne --------------------------------------------------------------------------

template <class T>
void expectJaehneSymmetryAndValues()
{
    const Forms<T> f = forms<T>();
    float halfPi;
    // The float nearest to pi/2, given by its bits so that the reference multiplies by exactly
    // this value.
    const uint32_t bits = 0x3FC90FDB;
    std::memcpy(&halfPi, &bits, 4);
    for (int li = 0; li < 4; ++li)
        for (RoiSize r : {RoiSize{1, 1}, RoiSize{2, 2}, RoiSize{3, 1}, RoiSize{1, 3}, RoiSize{16, 9}, RoiSize{17, 10},
                          RoiSize{600, 3}, RoiSize{1031, 4}, RoiSize{5, 1001}, RoiSize{21, 999}}) {
            const int ch = f.channels[li], computed = f.ac4[li] ? 3 : ch;
            GuardedImage<T> img(r.width, r.height, ch);
            img.fillRandom();
            const auto before = img.snapshot();
            const std::string what = std::string(zyltest::typeName<T>()) + " layout " + std::to_string(li) + " " +
                                     zyltest::sizeName(r);
            ASSERT_EQ(f.jaehne[li](img.ptr(), img.step(), r), StatusOk) << what;
            img.expectOnlyRegion(before, f.ac4[li] ? 8u : 0u, what);
            const int w = r.width, h = r.height;
            // The centre lies between pixels for even sizes: width 4 gives 1.5. Mirrored columns
            // then have offsets of equal size and opposite sign, so their squares match exactly.
            const float xc = float(w - 1) * 0.5f, yc = float(h - 1) * 0.5f, invH = 1.0f / float(h);
            // Shared by the symmetry and the value check, so one bad image prints at most three
            // failures.
            int reported = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    for (int c = 0; c < computed; ++c) {
                        const T v = img.at(x, y, c);
                        // Exactly symmetric, and equal in every channel.
                        if (!(zyltest::sameBits(v, img.at(w - 1 - x, y, c)) && zyltest::sameBits(v, img.at(x, h - 1 - y, c)) &&
                              zyltest::sameBits(v, img.at(x, y, 0)))) {
                            if (reported++ < 3)
                                ADD_FAILURE() << what << ": not symmetric at (" << x << ", " << y << ")";
                        }
                        // Within a rounding of the sine in double precision
                        // of the argument as the rules round it: pixels take
                        // the values of the computed top-left block; in it
                        // whole groups of eight columns of a 256-column chunk
                        // multiply r^2 by invH x pi/2 rounded once, the rest
                        // (and every column of 32f C1) by pi/2 and by invH.
                        const int cx = std::min(x, w - 1 - x), cy = std::min(y, h - 1 - y);
                        // kx is the width of the computed left half, i the column within its chunk
                        // and n the chunk's length. For width 600, kx is 300; column 299 has i =
                        // 43 and n = 44, and whole groups end at 40, so it takes the two-step
                        // product. Column 255 has n = 256 and takes the single one.
                        const int kx = (w + 1) / 2, i = cx % 256, n = std::min(256, kx - (cx - i));
                        const bool twoStep = (std::is_same_v<T, float> && li == 0) || i >= n / 8 * 8;
                        const float dx = float(cx) - xc, dy = float(cy) - yc;
                        // dy * dy is rounded first and dx * dx is then fused onto it, so swapping
                        // the two could change the last bit.
                        const float r2 = std::fma(dx, dx, dy * dy);
                        const float arg = twoStep ? (r2 * halfPi) * invH : r2 * (invH * halfPi);
                        const double s = std::sin(double(arg));
                        // The tolerance is half a unit for rounding to an integer plus a small
                        // allowance for the float sine. Floats have no integer rounding, so only
                        // 1e-6 is allowed.
                        double want, tol;
                        if constexpr (std::is_same_v<T, uint8_t>)
                            want = 128 * s + 128, tol = 0.5 + 1e-4;
                        else if constexpr (std::is_same_v<T, uint16_t>)
                            want = 32768 * s + 32768, tol = 0.5 + 1e-2;
                        else if constexpr (std::is_same_v<T, int16_t>)
                            want = 16384 * s, tol = 0.5 + 1e-2;
                        else
                            want = 0.5 * s + 0.5, tol = 1e-6;
                        // Needed where the sine reaches 1: 128 + 128 is 256 and 32768 + 32768 is
                        // 65536, one above the type's maximum.
                        if constexpr (!std::is_same_v<T, float>)
                            want = std::min<double>(std::max<double>(want, std::numeric_limits<T>::min()), std::numeric_limits<T>::max());
                        if (std::fabs(double(v) - want) > tol && reported++ < 3)
                            ADD_FAILURE() << what << ": at (" << x << ", " << y << ") " << double(v) << ", want about " << want;
                    }
        }
}

TEST(ImageJaehne, SymmetricAndCloseToThePattern)
{
    expectJaehneSymmetryAndValues<uint8_t>();
    expectJaehneSymmetryAndValues<uint16_t>();
    expectJaehneSymmetryAndValues<int16_t>();
    expectJaehneSymmetryAndValues<float>();
}

TEST(ImageJaehne, WorkedValues)
{
    uint8_t a8[4];
    uint16_t a16[4];
    int16_t a16s[4];
    float a32[4];
    // Runs the four C1 functions on tightly packed images, hence steps of width times element
    // size, and checks the integer results at index i. The float result stays in a32 for the
    // caller. The buffers hold four elements, which bounds the sizes that can be passed.
    auto all = [&](RoiSize r, int i, int v8, int v16, int v16s) {
        ASSERT_EQ(zyliImageJaehne_8u_C1R(a8, r.width, r), StatusOk);
        ASSERT_EQ(zyliImageJaehne_16u_C1R(a16, 2 * r.width, r), StatusOk);
        ASSERT_EQ(zyliImageJaehne_16s_C1R(a16s, 2 * r.width, r), StatusOk);
        ASSERT_EQ(zyliImageJaehne_32f_C1R(a32, 4 * r.width, r), StatusOk);
        EXPECT_EQ(a8[i], v8) << zyltest::sizeName(r);
        EXPECT_EQ(a16[i], v16) << zyltest::sizeName(r);
        EXPECT_EQ(a16s[i], v16s) << zyltest::sizeName(r);
    };
    // The single pixel is the centre, so the sine is 0 and each type gives its middle value.
    all({1, 1}, 0, 128, 32768, 0);
    EXPECT_EQ(a32[0], 0.5f);
    // Pixel (1, 1) is 0.5 from the centre both ways, so r^2 is 0.5 and the angle is 0.5 * pi/2 / 2
    // = pi/8. Its sine 0.38268 gives 176.98, 45307.8 and 6269.9 before rounding.
    all({2, 2}, 3, 177, 45308, 6270);
    EXPECT_NEAR(a32[3], 0.6913418f, 1e-7f);
    // The end pixel has r^2 = 1 and height 1, so the angle is pi/2 and the sine 1. The unsigned
    // types are clamped from 256 and 65536.
    all({3, 1}, 0, 255, 65535, 16384);
    EXPECT_EQ(a8[1], 128);
    // Here r^2 is 1 and the height 3, so the angle is pi/6 and the sine 0.5: 128 * 0.5 + 128 =
    // 192.
    all({1, 3}, 2, 192, 49152, 8192);
    EXPECT_NEAR(a32[0], 0.75f, 1e-7f);
}

TEST(ImageJaehne, Checks)
{
    uint8_t img[16];
    std::memset(img, 3, sizeof img);
    // Same order as the ramps: pointer, step, size. The first call breaks all three rules and the
    // second the last two. The final call has a step of exactly one 16-byte pixel, leaving just
    // the zero width to reject.
    EXPECT_EQ(zyliImageJaehne_8u_C1R(nullptr, 0, {0, 0}), StatusNullPointer);
    EXPECT_EQ(zyliImageJaehne_8u_C3R(img, 0, {0, 0}), StatusBadStep);
    EXPECT_EQ(zyliImageJaehne_16s_AC4R(reinterpret_cast<int16_t*>(img), -2, {1, 1}), StatusBadStep);
    EXPECT_EQ(zyliImageJaehne_32f_C4R(reinterpret_cast<float*>(img), 16, {0, 1}), StatusBadSize);
    for (uint8_t b : img)
        EXPECT_EQ(b, 3);
}

} // namespace
