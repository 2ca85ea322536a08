// Gradient vectors: every operator, type pair and layout against the plain
// correlation with the operators' masks (exact derivatives), the channel
// choice of three-channel sources, magnitudes and angles within their
// bounds, outputs left out, the validator's order, buffer sizes, and the
// Sobel magnitude filters built on them.
#include "image/fixed_kit.h"

#include <cmath>

using namespace zyltest;

namespace {

// dx and dy masks, rows from the top, columns from the left.
const int kPrewittDx[] = {1, 0, -1, 1, 0, -1, 1, 0, -1};
// The weights grow downwards, so dy is the bottom row minus the top row. The Scharr and Sobel dy
// masks have the same direction.
const int kPrewittDy[] = {-1, -1, -1, 0, 0, 0, 1, 1, 1};
// Scharr's dx is the right column minus the left, the opposite of Prewitt and Sobel in this table.
// On a picture that brightens to the right it is positive while theirs are negative, so the signs
// must not be made uniform.
const int kScharrDx[] = {-3, 0, 3, -10, 0, 10, -3, 0, 3};
const int kScharrDy[] = {-3, -10, -3, 0, 0, 0, 3, 10, 3};
const int kSobelDx3[] = {1, 0, -1, 2, 0, -2, 1, 0, -1};
const int kSobelDy3[] = {-1, -2, -1, 0, 0, 0, 1, 2, 1};
// The outer product of the column weights 1, 4, 6, 4, 1 and the row weights 1, 2, 0, -2, -1. The
// dy mask below is built the same way, with the difference -1, -2, 0, 2, 1 running down the rows.
const int kSobelDx5[] = {1, 2, 0, -2, -1, 4, 8, 0, -8, -4, 6, 12, 0, -12, -6, 4, 8, 0, -8, -4, 1, 2, 0, -2, -1};
const int kSobelDy5[] = {-1, -4, -6, -4, -1, -2, -8, -12, -8, -2, 0, 0, 0, 0, 0, 2, 8, 12, 8, 2, 1, 4, 6, 4, 1};

// Arguments run: source, dx, dy, magnitude and angle, each followed by its step in bytes, then
// region, mask code, norm code, border word, border value and work buffer. The three-channel type
// below differs only in taking the border value as a pointer to one value per channel.
template <class S, class D>
using GradFn = StatusCode (*)(const S*, int32_t, D*, int32_t, D*, int32_t, D*, int32_t, float*, int32_t, RoiSize,
                              MaskSizeCode, int32_t, BorderKind, S, uint8_t*);
template <class S, class D>
using Grad3Fn = StatusCode (*)(const S*, int32_t, D*, int32_t, D*, int32_t, D*, int32_t, float*, int32_t, RoiSize,
                               MaskSizeCode, int32_t, BorderKind, const S*, uint8_t*);

// A type other than the three named falls through to the 32f code without a compile error, so a
// new source type needs its own branch here.
template <class S>
DataTypeCode srcCode()
{
    return std::is_same_v<S, uint8_t> ? DataType8u
        : std::is_same_v<S, int16_t>  ? DataType16s
        : std::is_same_v<S, uint16_t> ? DataType16u
                                      : DataType32f;
}

// One operator for one type pair, with its one-channel and three-channel entry points. The op
// number picks the reference masks, so it has to agree with the functions beside it.
template <class S, class D>
struct GradCase {
    const char* name;
    GradFn<S, D> c1;
    Grad3Fn<S, D> c3;
    int op; // 0 Prewitt, 1 Scharr, 2 Sobel
};

// Runs one operator over each combination of channels, size, mask, border word and norm, and
// recomputes every output pixel in double from the masks. The helper must return void because
// ASSERT macros return from it; a failure ends this operator's remaining combinations, and the
// caller goes on to its next one.
template <class S, class D>
void checkOperator(const GradCase<S, D>& gc,
                   const std::vector<RoiSize>& sizes = {{1, 1}, {2, 5}, {7, 1}, {9, 9}, {300, 3}},
                   const std::vector<int>& words = {0x01, 0x03, 0x06, 0xF0, 0x53, 0xA6})
{
    std::mt19937 rng(451);
    // Only Sobel is run with the 5x5 mask: Prewitt refuses code 55, as OutputsLeftOutAndChecks
    // expects.
    const std::vector<int> masks = gc.op == 2 ? std::vector<int>{33, 55} : std::vector<int>{33};
    for (const int ch : {1, 3})
        for (const RoiSize roi : sizes)
            for (const int mask : masks)
                for (const int word : words)
                    for (const int norm : {2, 4}) {
                        SourceImage<S> src = derivSource<S>(roi.width, roi.height, rng, ch);
                        // The product is cut to 16 bits, so 10000 becomes 70000 - 65536 = 4464.
                        // This happens before the call, so the function and the reference read the
                        // same changed pixels.
                        if constexpr (std::is_same_v<S, uint16_t>)
                            for (auto& v : src.data)
                                v = uint16_t(v * 7);
                        // Each channel has a different border value, so a value applied to the
                        // wrong channel changes the result. One-channel calls use only the first.
                        const S value[3] = {S(9), S(100), S(30)};
                        // The outputs have one channel even for a three-channel source, since a
                        // single channel's gradient is kept for each pixel.
                        GuardedImage<D> dx(roi.width, roi.height, 1), dy(roi.width, roi.height, 1),
                            mag(roi.width, roi.height, 1);
                        GuardedImage<float> ang(roi.width, roi.height, 1);
                        int32_t size = 0;
                        // The buffer is made exactly as large as the query says for this region,
                        // mask, type and channel count, so the query is tested together with the
                        // function that relies on it.
                        ASSERT_EQ(zyliGradientVectorGetBufferSize(roi, mask, srcCode<S>(), ch, &size), StatusOk);
                        std::vector<uint8_t> buf(static_cast<size_t>(size));
                        const StatusCode st = ch == 1
                            ? gc.c1(src.region(), src.step(), dx.ptr(), dx.step(), dy.ptr(), dy.step(), mag.ptr(),
                                    mag.step(), ang.ptr(), ang.step(), roi, mask, norm, word, value[0], buf.data())
                            : gc.c3(src.region(), src.step(), dx.ptr(), dx.step(), dy.ptr(), dy.step(), mag.ptr(),
                                    mag.step(), ang.ptr(), ang.step(), roi, mask, norm, word, value, buf.data());
                        ASSERT_EQ(st, StatusOk);
                        const std::string what = std::string(gc.name) + " C" + std::to_string(ch) + " "
                            + sizeName(roi) + " mask " + std::to_string(mask) + " word " + std::to_string(word);
                        dx.expectGuards(what);
                        dy.expectGuards(what);
                        mag.expectGuards(what);
                        ang.expectGuards(what);
                        const int k = mask == 33 ? 3 : 5;
                        const int* mx = gc.op == 0 ? kPrewittDx : gc.op == 1 ? kScharrDx : k == 3 ? kSobelDx3 : kSobelDx5;
                        const int* my = gc.op == 0 ? kPrewittDy : gc.op == 1 ? kScharrDy : k == 3 ? kSobelDy3 : kSobelDy5;
                        for (int y = 0; y < roi.height; ++y)
                            for (int x = 0; x < roi.width; ++x) {
                                // The derivatives of the channel chosen so far; the magnitude and
                                // the angle are both derived from this one pair, not from a mix of
                                // channels.
                                double gx = 0, gy = 0;
                                double bestM = 0;
                                for (int c = 0; c < ch; ++c) {
                                    double sx = 0, sy = 0;
                                    for (int i = 0; i < k; ++i)
                                        for (int j = 0; j < k; ++j) {
                                            // The offsets centre the mask on the pixel: with k = 3
                                            // they run from -1 to 1, with k = 5 from -2 to 2. The
                                            // mask is not flipped, so this is correlation; a true
                                            // convolution would turn the sign of both derivatives.
                                            const double p = derivPixel(src, x + j - k / 2, y + i - k / 2, word,
                                                                        double(value[c]), c);
                                            sx += mx[i * k + j] * p;
                                            sy += my[i * k + j] * p;
                                        }
                                    // The measure as each source type forms it.
                                    double m;
                                    // The channel choice can hinge on rounding, so the float
                                    // measures repeat the same order of operations: one square is
                                    // rounded first and the other is fused into the sum. For 5x5
                                    // the fused square is dy's, otherwise dx's. In float 4097 *
                                    // 4097 = 16785409 becomes 16785408, so an exact measure could
                                    // pick another channel. For 8u sources the integers are exact
                                    // in double.
                                    if (std::is_same_v<S, uint8_t>)
                                        m = sx * sx + sy * sy;
                                    else if (k == 5)
                                        m = std::fma(float(sy), float(sy), float(sx) * float(sx));
                                    else
                                        m = std::fma(float(sx), float(sx), float(sy) * float(sy));
                                    // The strict comparison keeps the lowest channel when measures
                                    // tie; with >= the last tied one would win.
                                    if (c == 0 || m > bestM) {
                                        bestM = m;
                                        gx = sx;
                                        gy = sy;
                                    }
                                }
                                // Derivatives are compared without tolerance, for float sources
                                // too.
                                ASSERT_EQ(double(dx.at(x, y)), gx) << what << " dx at " << x << "," << y;
                                ASSERT_EQ(double(dy.at(x, y)), gy) << what << " dy at " << x << "," << y;
                                // Norm code 2 asks for the sum of absolute values and code 4 for
                                // the Euclidean length: (3, -4) gives 7 with the first and 5 with
                                // the second.
                                const double l2 = std::sqrt(gx * gx + gy * gy);
                                if (norm == 2) {
                                    ASSERT_EQ(double(mag.at(x, y)), std::abs(gx) + std::abs(gy)) << what;
                                } else if (std::is_same_v<D, int16_t>) {
                                    // Rounds to the nearest integer: (2, 2) has length 2.83 and
                                    // gives 3. A tie cannot occur, because gx * gx + gy * gy is an
                                    // integer and the square of n + 0.5 never is.
                                    ASSERT_EQ(double(mag.at(x, y)), std::floor(l2 + 0.5)) << what;
                                } else {
                                    // The tolerance is relative, two float epsilons, so a zero
                                    // gradient must give exactly zero.
                                    ASSERT_NEAR(double(mag.at(x, y)), l2, l2 * 0x1p-22) << what;
                                }
                                // Here the tolerance is absolute, in radians. A zero gradient must
                                // give an angle of 0, as atan2(0, 0) does.
                                ASSERT_NEAR(double(ang.at(x, y)), std::atan2(gy, gx), 1e-6) << what;
                                if (gy == 0) {
                                    ASSERT_GE(ang.at(x, y), 0.f) << what; // +0 or +pi, never -pi
                                }
                            }
                    }
}

// 16 bits are enough for this pair: the positive weights of a 5x5 Sobel mask add up to 48, so a
// derivative reaches at most 48 * 255 = 12240 and the sum of two absolute values 24480.
const GradCase<uint8_t, int16_t> k8u[] = {
    {"Prewitt 8u16s", zyliGradientVectorPrewitt_8u16s_C1R, zyliGradientVectorPrewitt_8u16s_C3C1R, 0},
    {"Scharr 8u16s", zyliGradientVectorScharr_8u16s_C1R, zyliGradientVectorScharr_8u16s_C3C1R, 1},
    {"Sobel 8u16s", zyliGradientVectorSobel_8u16s_C1R, zyliGradientVectorSobel_8u16s_C3C1R, 2},
};
// Each type pair needs its own table because its function pointers have their own type. All four
// keep the order Prewitt, Scharr, Sobel, since WideRowsInStrips takes entry 2 as Sobel.
const GradCase<int16_t, float> k16s[] = {
    {"Prewitt 16s32f", zyliGradientVectorPrewitt_16s32f_C1R, zyliGradientVectorPrewitt_16s32f_C3C1R, 0},
    {"Scharr 16s32f", zyliGradientVectorScharr_16s32f_C1R, zyliGradientVectorScharr_16s32f_C3C1R, 1},
    {"Sobel 16s32f", zyliGradientVectorSobel_16s32f_C1R, zyliGradientVectorSobel_16s32f_C3C1R, 2},
};
const GradCase<uint16_t, float> k16u[] = {
    {"Prewitt 16u32f", zyliGradientVectorPrewitt_16u32f_C1R, zyliGradientVectorPrewitt_16u32f_C3C1R, 0},
    {"Scharr 16u32f", zyliGradientVectorScharr_16u32f_C1R, zyliGradientVectorScharr_16u32f_C3C1R, 1},
    {"Sobel 16u32f", zyliGradientVectorSobel_16u32f_C1R, zyliGradientVectorSobel_16u32f_C3C1R, 2},
};
const GradCase<float, float> k32f[] = {
    {"Prewitt 32f", zyliGradientVectorPrewitt_32f_C1R, zyliGradientVectorPrewitt_32f_C3C1R, 0},
    {"Scharr 32f", zyliGradientVectorScharr_32f_C1R, zyliGradientVectorScharr_32f_C3C1R, 1},
    {"Sobel 32f", zyliGradientVectorSobel_32f_C1R, zyliGradientVectorSobel_32f_C3C1R, 2},
};

TEST(GradientVector, Integer8u16s)
{
    for (const auto& c : k8u)
        checkOperator(c);
}

TEST(GradientVector, Integer16sAnd16u)
{
    for (const auto& c : k16s)
        checkOperator(c);
    for (const auto& c : k16u)
        checkOperator(c);
}

TEST(GradientVector, Float32f)
{
    for (const auto& c : k32f)
        checkOperator(c);
}

// Rows wider than the engine's strips (a few hundred to a few thousand
// columns, by type, channels and mask): the strips' seams.
TEST(GradientVector, WideRowsInStrips)
{
    // Two rows keep the case cheap while the width does the work. Sobel alone is run because it
    // covers both mask sizes.
    const std::vector<RoiSize> wide = {{4200, 2}};
    const std::vector<int> words = {0x01, 0x53};
    checkOperator(k8u[2], wide, words);
    checkOperator(k16s[2], wide, words);
    checkOperator(k16u[2], wide, words);
    checkOperator(k32f[2], wide, words);
}

// Worked values: ramps, rounded magnitudes, the channel tie rule.
TEST(GradientVector, WorkedValues)
{
    uint8_t ramp[49];
    // Every row is 0, 10, ..., 60, so dy is zero everywhere and dx depends only on the operator.
    for (int i = 0; i < 49; ++i)
        ramp[i] = uint8_t(10 * (i % 7));
    // The pixel at (3, 3) has three neighbours on each side, more than the two a 5x5 mask reaches,
    // so the word 0xF0 can take all of them from memory.
    const uint8_t* centre = ramp + 3 * 7 + 3;
    uint8_t buf[4096];
    struct Case {
        GradFn<uint8_t, int16_t> fn;
        int mask;
        int16_t dx;
        float angle;
    };
    const float pi = float(M_PI);
    // The centre's neighbours are 20 and 40. Prewitt gives 3 * (20 - 40) = -60, Scharr 16 * (40 -
    // 20) = 320 and Sobel 4 * (20 - 40) = -80. One row of the 5x5 mask gives 10 + 2 * 20 - 2 * 40
    // - 50 = -80, and the column weights add up to 16, so -1280. A negative dx with dy = 0 points
    // at +pi.
    for (const Case c : {Case{zyliGradientVectorPrewitt_8u16s_C1R, 33, -60, pi},
                         Case{zyliGradientVectorScharr_8u16s_C1R, 33, 320, 0.f},
                         Case{zyliGradientVectorSobel_8u16s_C1R, 33, -80, pi},
                         Case{zyliGradientVectorSobel_8u16s_C1R, 55, -1280, pi}}) {
        // Each output starts at a value other than the expected one, so an output that is not
        // written fails.
        int16_t dx = 0, dy = 1, mag = 0;
        float ang = 1;
        ASSERT_EQ(c.fn(centre, 7, &dx, 2, &dy, 2, &mag, 2, &ang, 4, {1, 1}, c.mask, 2, 0xF0, 0, buf), StatusOk);
        EXPECT_EQ(dx, c.dx);
        EXPECT_EQ(dy, 0);
        EXPECT_EQ(mag, std::abs(c.dx));
        EXPECT_FLOAT_EQ(ang, c.angle);
    }
    // Three channels: channel 0 with (dx, dy) = (3, 4) and channel 1 with
    // (-5, 0) both measure 25; channel 0 is kept (Prewitt: dx the left
    // column minus the right one, dy the bottom row minus the top one).
    float img[27] = {};
    // Channels are interleaved: a row of three pixels holds nine floats, which is the step of 36
    // bytes passed below.
    const auto at = [&](int x, int y, int c) -> float& { return img[(y * 3 + x) * 3 + c]; };
    at(0, 1, 0) = 3; // dx = 3
    at(1, 2, 0) = 4; // dy = 4
    at(2, 1, 1) = 5; // dx = -5
    float gx = 0, gy = 0, m = 0;
    // The angle is left out by a null pointer with step 0. The border values are never needed with
    // 0xF0, yet the pointer must not be null, so the picture itself is passed.
    ASSERT_EQ(zyliGradientVectorPrewitt_32f_C3C1R(&at(1, 1, 0), 36, &gx, 4, &gy, 4, &m, 4, nullptr, 0, {1, 1}, 33, 2,
                                                  0xF0, img, buf),
              StatusOk);
    EXPECT_EQ(gx, 3.f);
    EXPECT_EQ(gy, 4.f);
    // 3 + 4 from channel 0; channel 1 would have given 5.
    EXPECT_EQ(m, 7.f);
}

TEST(GradientVector, OutputsLeftOutAndChecks)
{
    uint8_t src[64] = {}, buf[4096];
    int16_t d[64];
    float a[64];
    const RoiSize r{4, 4};
    const auto f = zyliGradientVectorSobel_8u16s_C1R;
    // Nothing wanted: every check passes, the norm is not looked at.
    EXPECT_EQ(f(src, 4, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, r, 33, 9, 1, 0, buf), StatusOk);
    // The source is null as well, so this also fixes that the border word is judged before the
    // source pointer.
    EXPECT_EQ(f(nullptr, 4, d, 8, nullptr, 0, nullptr, 0, nullptr, 0, r, 33, 2, 4, 0, buf), StatusBadBorderType);
    // A zero low digit passes only when all four sides are in memory: 0xF0 is accepted below,
    // while 0x10 is refused here.
    for (const int w : {0x04, 0x07, 0x10, 0xF4, 0x100})
        EXPECT_EQ(f(src, 4, d, 8, nullptr, 0, nullptr, 0, nullptr, 0, r, 33, 2, w, 0, buf), StatusBadBorderType) << w;
    // In-memory sides: the ring around the region lies in the array.
    uint8_t big[6 * 6] = {};
    // big + 7 is pixel (1, 1) of the 6x6 array, which leaves the one-pixel ring that a 3x3 mask
    // reads around the 4x4 region.
    for (const int w : {0x01, 0x13, 0xF6, 0xF1, 0xF0})
        EXPECT_EQ(f(big + 7, 6, d, 8, nullptr, 0, nullptr, 0, nullptr, 0, r, 33, 2, w, 0, buf), StatusOk) << w;
    EXPECT_EQ(f(nullptr, 4, d, 8, nullptr, 0, nullptr, 0, nullptr, 0, r, 33, 2, 1, 0, buf), StatusNullPointer);
    EXPECT_EQ(f(src, 0, d, 8, nullptr, 0, nullptr, 0, nullptr, 0, r, 33, 2, 1, 0, buf), StatusBadStep);
    EXPECT_EQ(f(src, 4, d, 8, nullptr, 0, nullptr, 0, nullptr, 0, r, 33, 2, 1, 0, nullptr), StatusNullPointer);
    EXPECT_EQ(f(src, 4, d, 3, nullptr, 0, nullptr, 0, nullptr, 0, r, 33, 2, 1, 0, buf), StatusStepNotMultiple);
    // The step of an output left out is ignored: dx is null, so its odd step 3 passes and the
    // negative dy step is reported.
    EXPECT_EQ(f(src, 4, nullptr, 3, d, -2, nullptr, 0, nullptr, 0, r, 33, 2, 1, 0, buf), StatusBadStep);
    // Norm code 1 is refused because the magnitude is wanted. The next call passes the same code
    // with only the angle wanted and gets the error of the angle's step instead.
    EXPECT_EQ(f(src, 4, nullptr, 0, nullptr, 0, d, 8, nullptr, 0, r, 33, 1, 1, 0, buf), StatusBadArgument);
    EXPECT_EQ(f(src, 4, nullptr, 0, nullptr, 0, nullptr, 0, a, 2, r, 33, 1, 1, 0, buf), StatusStepNotMultiple);
    // Width 0, mask 44 and norm 1 are all wrong; the size is reported first.
    EXPECT_EQ(f(src, 4, nullptr, 0, nullptr, 0, nullptr, 0, a, 16, {0, 4}, 44, 1, 1, 0, buf), StatusBadSize);
    EXPECT_EQ(f(src, 4, nullptr, 0, nullptr, 0, nullptr, 0, a, 16, r, 13, 1, 1, 0, buf), StatusBadMaskSize);
    EXPECT_EQ(zyliGradientVectorPrewitt_8u16s_C1R(src, 4, d, 8, nullptr, 0, nullptr, 0, nullptr, 0, r, 55, 2, 1, 0, buf),
              StatusBadMaskSize);
    // The three border values are required even with 0xF0, where all neighbours come from memory.
    EXPECT_EQ(zyliGradientVectorScharr_8u16s_C3C1R(src, 12, d, 8, nullptr, 0, nullptr, 0, nullptr, 0, {1, 1}, 33, 2,
                                                   0xF0, nullptr, buf),
              StatusNullPointer);
    uint16_t s16[64] = {};
    float f32[64];
    EXPECT_EQ(zyliGradientVectorSobel_16u32f_C1R(s16, 7, f32, 8, nullptr, 0, nullptr, 0, nullptr, 0, r, 33, 2, 1, 0, buf),
              StatusStepNotMultiple);
    EXPECT_EQ(zyliGradientVectorSobel_32f_C1R(f32, 16, nullptr, 0, nullptr, 0, f32, 6, nullptr, 0, r, 33, 2, 1, 0, buf),
              StatusStepNotMultiple);
    // Only the angle: the derivatives go to scratch, the angle is written.
    float ang[16];
    // The fill differs from the expected zero, so all 16 angles must really be written. Norm code
    // 0 is accepted in this call because no magnitude is asked for.
    std::fill(ang, ang + 16, -9.f);
    EXPECT_EQ(f(src, 4, nullptr, 0, nullptr, 0, nullptr, 0, ang, 16, r, 33, 0, 1, 0, buf), StatusOk);
    for (const float v : ang)
        EXPECT_EQ(v, 0.f);
}

TEST(GradientVectorSize, ValuesAndChecks)
{
    int32_t n = 0;
    EXPECT_EQ(zyliGradientVectorGetBufferSize({640, 480}, 33, DataType32f, 1, &n), StatusOk);
    // Exact sizes are pinned here, so a change to the size formula has to change these numbers
    // too.
    EXPECT_EQ(n, 12824);
    EXPECT_EQ(zyliGradientVectorGetBufferSize({100, 6}, 55, DataType8u, 3, &n), StatusOk);
    EXPECT_EQ(n, 3520);
    EXPECT_EQ(zyliGradientVectorGetBufferSize({3, 3}, 33, DataType16s, 1, &n), StatusOk);
    EXPECT_EQ(n, 74);
    EXPECT_EQ(zyliGradientVectorGetBufferSize({1, 1}, 33, DataType8u, 1, nullptr), StatusNullPointer);
    // Both the size and the mask are wrong, and the size wins; the next call repeats the mask with
    // a valid size.
    EXPECT_EQ(zyliGradientVectorGetBufferSize({0, 1}, 44, DataType8u, 1, &n), StatusBadSize);
    EXPECT_EQ(zyliGradientVectorGetBufferSize({1, 1}, 44, DataType8u, 1, &n), StatusBadMaskSize);
    EXPECT_EQ(zyliGradientVectorGetBufferSize({1, 1}, 33, DataType32s, 1, &n), StatusBadDataType);
    EXPECT_EQ(zyliGradientVectorGetBufferSize({1, 1}, 33, DataType8u, 4, &n), StatusBadChannelCount);
    // The Sobel magnitude filters' query.
    EXPECT_EQ(zyliFilterSobelGetBufferSize({640, 480}, 33, 4, DataType32f, DataType32f, 1, &n), StatusOk);
    EXPECT_EQ(n, 12824);
    // The mask is reported ahead of the bad norm and the null result; with a valid mask, the next
    // call reports the norm ahead of the null result.
    EXPECT_EQ(zyliFilterSobelGetBufferSize({1, 1}, 44, 9, 1, 1, 3, nullptr), StatusBadMaskSize);
    EXPECT_EQ(zyliFilterSobelGetBufferSize({1, 1}, 33, 9, 1, 1, 3, nullptr), StatusBadArgument);
    // An 8u source goes only with a 16s result in this query, and the next call shows that three
    // channels are refused, though the gradient query accepts them.
    EXPECT_EQ(zyliFilterSobelGetBufferSize({1, 1}, 33, 2, DataType8u, DataType32f, 1, &n), StatusBadDataType);
    EXPECT_EQ(zyliFilterSobelGetBufferSize({1, 1}, 33, 2, DataType8u, DataType16s, 3, &n), StatusBadChannelCount);
    EXPECT_EQ(zyliFilterSobelGetBufferSize({1, 1}, 33, 2, DataType8u, DataType16s, 1, nullptr), StatusNullPointer);
}

template <class S, class D>
using SobelMagFn = StatusCode (*)(const S*, int32_t, D*, int32_t, RoiSize, MaskSizeCode, int32_t, BorderKind, S,
                                  uint8_t*);

// One type pair of the magnitude filters against the magnitude output of
// its gradient-vector function, bit for bit, over both masks and norms and
// the border words with a value or the neighbours in memory; then the steps
// its element sizes refuse.
template <class S, class D>
void checkSobelMagnitude(SobelMagFn<S, D> mag, GradFn<S, D> grad, S value, const char* what)
{
    SCOPED_TRACE(what);
    std::mt19937 rng(8);
    const RoiSize roi{37, 6};
    SourceImage<S> src(roi.width, roi.height, 1, 2, rng);
    int32_t size = 0;
    // The size is asked once, for the larger mask, and the one buffer then serves both masks and
    // both functions.
    ASSERT_EQ(zyliFilterSobelGetBufferSize(roi, 55, 2, srcCode<S>(), std::is_same_v<D, float> ? DataType32f : DataType16s,
                                           1, &size),
              StatusOk);
    std::vector<uint8_t> buf(static_cast<size_t>(size));
    const int32_t dstep = roi.width * int32_t(sizeof(D));
    for (const int mask : {33, 55})
        for (const int norm : {2, 4})
            for (const int word : {0x01, 0x06, 0xF0}) {
                // The two fills differ, so an element that neither function writes also breaks the
                // comparison.
                std::vector<D> a(size_t(roi.width) * roi.height, D(-1)), b(a.size(), D(-2));
                ASSERT_EQ(mag(src.region(), src.step(), a.data(), dstep, roi, mask, norm, word, value, buf.data()),
                          StatusOk);
                ASSERT_EQ(grad(src.region(), src.step(), nullptr, 0, nullptr, 0, b.data(), dstep, nullptr, 0, roi, mask,
                               norm, word, value, buf.data()),
                          StatusOk);
                // The rows are packed without padding, so the whole arrays can be compared.
                // Comparing bytes also tells +0 from -0, which == would not.
                ASSERT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(D)), 0)
                    << "mask " << mask << " norm " << norm << " word " << word;
            }
    // The refused calls below must leave the destination as it was; the copy is compared after the
    // last of them.
    std::vector<D> d(8, D(3));
    const std::vector<D> before = d;
    const S* s = src.region();
    // With one-byte pixels every step is a multiple of the element size, so there is nothing to
    // refuse.
    if (sizeof(S) > 1) {
        EXPECT_EQ(mag(s, 2 * sizeof(S) + 1, d.data(), 2 * sizeof(D), {2, 2}, 33, 2, 1, value, buf.data()),
                  StatusStepNotMultiple);
    }
    EXPECT_EQ(mag(s, 2 * sizeof(S), d.data(), 2 * sizeof(D) + 1, {2, 2}, 33, 2, 1, value, buf.data()),
              StatusStepNotMultiple);
    // Border word 3 is refused by the filters although the gradient functions accept it, so the
    // filter needs a border check of its own.
    EXPECT_EQ(mag(s, 2 * sizeof(S), d.data(), 2 * sizeof(D), {2, 2}, 33, 2, 3, value, buf.data()), StatusBadBorderType);
    EXPECT_EQ(d, before);
}

// The magnitude filters give the magnitude output of the gradient vectors.
TEST(SobelMagnitude, EqualsGradientMagnitude)
{
    // The border values suit each source type: -1234 needs a signed type, and 51234 lies above the
    // int16_t range, so treating it as signed would turn it into -14302.
    checkSobelMagnitude<uint8_t, int16_t>(zyliFilterSobel_8u16s_C1R, zyliGradientVectorSobel_8u16s_C1R, 40, "8u16s");
    checkSobelMagnitude<int16_t, float>(zyliFilterSobel_16s32f_C1R, zyliGradientVectorSobel_16s32f_C1R, -1234,
                                        "16s32f");
    checkSobelMagnitude<uint16_t, float>(zyliFilterSobel_16u32f_C1R, zyliGradientVectorSobel_16u32f_C1R, 51234,
                                         "16u32f");
    checkSobelMagnitude<float, float>(zyliFilterSobel_32f_C1R, zyliGradientVectorSobel_32f_C1R, -7.5f, "32f");

    std::vector<uint8_t> buf(100000);
    int16_t d[8];
    uint8_t s[8] = {};
    EXPECT_EQ(zyliFilterSobel_8u16s_C1R(s, 2, d, 4, {2, 2}, 33, 2, 3, 0, buf.data()), StatusBadBorderType);
    EXPECT_EQ(zyliFilterSobel_8u16s_C1R(s, 2, d, 3, {2, 2}, 33, 2, 1, 0, buf.data()), StatusStepNotMultiple);
    // This call and the next two stack up errors to fix the order of the checks: norm 3 alone,
    // then mask 44 ahead of it, then width 0 ahead of both.
    EXPECT_EQ(zyliFilterSobel_8u16s_C1R(s, 2, d, 4, {2, 2}, 33, 3, 1, 0, buf.data()), StatusBadArgument);
    EXPECT_EQ(zyliFilterSobel_8u16s_C1R(s, 2, d, 4, {2, 2}, 44, 3, 1, 0, buf.data()), StatusBadMaskSize);
    EXPECT_EQ(zyliFilterSobel_8u16s_C1R(s, 2, d, 4, {0, 2}, 44, 3, 1, 0, buf.data()), StatusBadSize);
    EXPECT_EQ(zyliFilterSobel_8u16s_C1R(s, 2, d, 4, {2, 2}, 33, 2, 1, 0, nullptr), StatusNullPointer);
    // Steps of zero pass the filter's own checks and are refused by the
    // gradient vectors.
    EXPECT_EQ(zyliFilterSobel_8u16s_C1R(s, 0, d, 4, {2, 2}, 33, 2, 1, 0, buf.data()), StatusBadStep);
    float f[8] = {};
    EXPECT_EQ(zyliFilterSobel_32f_C1R(f, 8, f, 8, {2, 2}, 33, 2, 3, 0.f, buf.data()), StatusBadBorderType);
}

} // namespace
