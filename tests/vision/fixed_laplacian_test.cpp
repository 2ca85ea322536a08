// Laplacian with border, float and 8-bit: every border kind and in-memory
// side, widths and heights at the switches between whole copies and bands,
// row paths and blocks of rows, against a plain reference of the mask (float
// bit for bit with its order of operations, 8-bit exact); the checks and
// buffer sizes.
#include "vision/fixed_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace zyltest;
using namespace fixedkit;

namespace {

// The low four bits pick the rule (1 repeats the edge pixel, 3 mirrors about it, 6 gives the
// constant), and 0x10, 0x20, 0x40 and 0x80 mark the top, bottom, left and right as in memory. A
// side bit wins over the rule, so 0xF0 and 0xF1 describe the same extended image. 0xC6 takes real
// pixels at the left and right but constant rows above and below; 0x36 is the reverse.
const int kBorders[] = {1, 3, 6, 0xF0, 0xF1, 0x11, 0x41, 0x43, 0x83, 0x36, 0x13, 0x23, 0xC6};
// Sizes 1 and 2 are within the two-pixel reach of the 5x5 mask, so a mirrored index may need
// folding more than once: column -2 of a two-pixel row goes to 2 and then to 0.
const int kSizes[] = {1, 2, 3, 4, 5, 6, 15, 17, 18, 33};

// 3x3: fma((a[L] + a[R]) + (b[L] + b[R]), 2, -8·c).
float ref3(const ExtendedOf<float>& e, int x, int y)
{
    auto p = [&](int dx, int dy) { return ext(e, x + dx, y + dy); };
    // Float addition is not associative, so the top corners and the bottom corners must stay
    // grouped as pairs. The factors 2 and 8 are powers of two and add no rounding short of
    // overflow or underflow, which leaves the order of the additions to decide the bits.
    return std::fma((p(-1, -1) + p(1, -1)) + (p(-1, 1) + p(1, 1)), 2.0f, -8.0f * p(0, 0));
}

// 5x5: three weighted sums of each row, added down the column in order.
float ref5(const ExtendedOf<float>& e, int x, int y)
{
    // Three sums are formed for each row, though the return takes one per row. Over the columns,
    // sa has the weights 2 4 4 4 2, sb has 4 0 -8 0 4 and sc has 4 -8 -24 -8 4.
    float sa[5], sb[5], sc[5];
    for (int i = 0; i < 5; ++i) {
        auto p = [&](int dx) { return ext(e, x + dx, y - 2 + i); };
        const float n = p(-2) + p(2), k = p(-1) + p(1), c = p(0);
        sa[i] = std::fma(n, 2.0f, 4.0f * (c + k));
        sb[i] = std::fma(-8.0f, c, 4.0f * n);
        // The product -24·c can round, unlike the scalings by 2, 4 and 8, so fusing it matters: a
        // separate multiply and add could differ in the last bit.
        sc[i] = 4.0f * n + std::fma(-24.0f, c, -8.0f * k);
    }
    // Pairing the equal outer rows first would give the same sum on paper but different rounding,
    // so the rows are added strictly from top to bottom.
    return (((sa[0] + sb[1]) + sc[2]) + sb[3]) + sa[4];
}

// The weights of each mask add up to 0, so a flat area gives 0. In the 5x5 mask the positive
// weights total 56 and the negative ones -56, which keeps 8-bit results within ±14280 and inside
// int16_t without saturation.
const int kMask3[3][3] = {{2, 0, 2}, {0, -8, 0}, {2, 0, 2}};
const int kMask5[5][5] = {
    {2, 4, 4, 4, 2}, {4, 0, -8, 0, 4}, {4, -8, -24, -8, 4}, {4, 0, -8, 0, 4}, {2, 4, 4, 4, 2}};

// k is the side of the mask, 3 or 5, and k / 2 turns the indices into offsets around (x, y). The
// sums are integers, so the order of the additions does not matter here.
int ref8u(const ExtendedOf<uint8_t>& e, int x, int y, int k)
{
    int s = 0;
    for (int i = 0; i < k; ++i)
        for (int j = 0; j < k; ++j)
            s += (k == 3 ? kMask3[i][j] : kMask5[i][j]) * ext(e, x + j - k / 2, y + i - k / 2);
    return s;
}

std::vector<uint8_t> buffer32f(RoiSize roi, int mask)
{
    // EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value. From
    // byte 3 to its end the vector holds exactly the n bytes that were asked for.
    int32_t n = 0;
    EXPECT_EQ(zyliFilterLaplacianGetBufferSize_32f_C1R(roi, mask, &n), StatusOk);
    return std::vector<uint8_t>(size_t(n) + 3);  // used from byte 3: any alignment
}

std::vector<uint8_t> buffer8u(RoiSize roi, int mask)
{
    int32_t n = 0;
    EXPECT_EQ(zyliFilterLaplacianGetBufferSize_8u16s_C1R(roi, mask, &n), StatusOk);
    return std::vector<uint8_t>(size_t(n) + 3);
}

TEST(FilterLaplacian32f, EveryBorderAndSizeMatchesTheMask)
{
    for (int mask : {33, 55})
        for (int w : kSizes)
            for (int h : kSizes)
                for (int b : kBorders) {
                    // The pointer passed to the filter lies two pixels inside the frame, so a 5x5
                    // window can read past the region on each side marked as in memory and still
                    // find known values.
                    FramedOf<float> f(w, h);
                    GuardedImage<float> d(w, h, 1, 8);
                    auto buf = buffer32f({w, h}, mask);
                    const float v = -7.25f;
                    ASSERT_EQ(zyliFilterLaplacianBorder_32f_C1R(f.ptr(), f.img.step(), d.ptr(), d.step(), {w, h},
                                                                mask, b, v, buf.data() + 3),
                              StatusOk);
                    const ExtendedOf<float> e{f, b, v};
                    const std::string at = "mask " + std::to_string(mask) + " w " + std::to_string(w) + " h " +
                                           std::to_string(h) + " border " + std::to_string(b);
                    for (int y = 0; y < h; ++y)
                        for (int x = 0; x < w; ++x) {
                            const float want = mask == 33 ? ref3(e, x, y) : ref5(e, x, y);
                            ASSERT_TRUE(sameBits(d.at(x, y), want))
                                << at << " at (" << x << ", " << y << "): " << d.at(x, y) << " want " << want;
                        }
                    // This runs once the pixels have matched, since a failed ASSERT above leaves
                    // the test at once.
                    d.expectGuards(at);
                }
}

TEST(FilterLaplacian32f, WideImageBandsAndInterior)
{
    // Bands of a large image beside its interior, and the 5x5 rings of row
    // sums over many rows.
    for (int mask : {33, 55})
        for (int b : {1, 3, 6, 0x13}) {
            // The border value 3.5 matters to the reference just for kind 6; kinds 1 and 3 never
            // return it. With 0x13 the rows above come from the frame and the other three sides
            // are mirrored.
            const int w = 261, h = 70;
            FramedOf<float> f(w, h);
            GuardedImage<float> d(w, h, 1);
            auto buf = buffer32f({w, h}, mask);
            ASSERT_EQ(zyliFilterLaplacianBorder_32f_C1R(f.ptr(), f.img.step(), d.ptr(), d.step(), {w, h}, mask, b,
                                                        3.5f, buf.data() + 3),
                      StatusOk);
            const ExtendedOf<float> e{f, b, 3.5f};
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    ASSERT_TRUE(sameBits(d.at(x, y), mask == 33 ? ref3(e, x, y) : ref5(e, x, y)))
                        << mask << " border " << b << " at " << x << ", " << y;
            d.expectGuards();
        }
}

TEST(FilterLaplacian8u16s, EveryBorderAndSizeMatchesTheMask)
{
    for (int mask : {33, 55})
        for (int w : {1, 2, 3, 4, 5, 8, 15, 16, 17, 18, 33, 257, 258})
            for (int h : {1, 2, 3, 17, 18, 40})
                for (int b : kBorders) {
                    FramedOf<uint8_t> f(w, h);
                    GuardedImage<int16_t> d(w, h, 1, 2);
                    auto buf = buffer8u({w, h}, mask);
                    ASSERT_EQ(zyliFilterLaplacianBorder_8u16s_C1R(f.ptr(), f.img.step(), d.ptr(), d.step(), {w, h},
                                                                  mask, b, 250, buf.data() + 3),
                              StatusOk);
                    const ExtendedOf<uint8_t> e{f, b, 250};
                    // Dividing the mask code by 11 gives its side: 33 becomes 3 and 55 becomes 5.
                    for (int y = 0; y < h; ++y)
                        for (int x = 0; x < w; ++x)
                            ASSERT_EQ(d.at(x, y), ref8u(e, x, y, mask / 11))
                                << mask << " w " << w << " h " << h << " border " << b << " at " << x << ", " << y;
                    d.expectGuards();
                }
}

TEST(FilterLaplacian8u16s, ExtremesAreExact)
{
    // 255 everywhere with a constant border of 0: the top-left output is
    // the sum of the weights that fall inside, times 255; the centre is 0.
    std::vector<uint8_t> white(8 * 8, 255);
    // Room for the 9x9 image below; the 8x8 calls use the first 64 elements, with a step of 16
    // bytes for 8 outputs.
    std::vector<int16_t> out(9 * 9);
    for (int mask : {33, 55}) {
        auto buf = buffer8u({8, 8}, mask);
        ASSERT_EQ(zyliFilterLaplacianBorder_8u16s_C1R(white.data(), 8, out.data(), 16, {8, 8}, mask, 6, 0,
                                                      buf.data() + 3),
                  StatusOk);
        // For 3x3 the centre and one corner fall inside, -8 + 2 = -6. For 5x5 the lower right
        // quarter does, row by row (-24 - 8 + 4) + (-8 + 0 + 4) + (4 + 4 + 2) = -22.
        EXPECT_EQ(out[0], mask == 33 ? -6 * 255 : -22 * 255) << mask;
        EXPECT_EQ(out[3 * 8 + 3], 0) << mask;
    }
    // A lone 255 in the middle of a 0 image takes the largest magnitude.
    std::vector<uint8_t> dot(9 * 9, 0);
    dot[4 * 9 + 4] = 255;
    auto buf = buffer8u({9, 9}, 55);
    ASSERT_EQ(zyliFilterLaplacianBorder_8u16s_C1R(dot.data(), 9, out.data(), 18, {9, 9}, 55, 1, 0, buf.data() + 3),
              StatusOk);
    // The bright pixel meets just the centre weight, so the result is -24 · 255 = -6120.
    EXPECT_EQ(out[4 * 9 + 4], -24 * 255);
}

TEST(FilterLaplacian, Checks)
{
    float s[64] = {}, d[64] = {};
    uint8_t s8[64] = {}, buf[8192];
    int16_t d16[64] = {};
    struct Case {
        const char* what;
        // A flag rather than a pointer, because each case runs on both the float and the 8-bit
        // source.
        bool nullSrc;
        RoiSize roi;
        int32_t srcStep, dstStep;
        int mask, border;
        StatusCode want32f, want8u;
    } cases[] = {
        {"null", true, {4, 4}, 16, 16, 33, 1, StatusNullPointer, StatusNullPointer},
        {"size", false, {4, 0}, 16, 16, 33, 1, StatusBadSize, StatusBadSize},
        {"source step", false, {4, 4}, 3, 16, 33, 1, StatusBadStep, StatusBadStep},
        {"destination step", false, {4, 4}, 16, 7, 33, 1, StatusBadStep, StatusBadStep},
        {"odd destination step", false, {4, 4}, 18, 17, 33, 1, StatusStepNotMultiple, StatusStepNotMultiple},
        {"odd source step", false, {4, 4}, 17, 16, 33, 1, StatusStepNotMultiple, StatusOk},
        {"kind 2", false, {4, 4}, 16, 16, 33, 2, StatusBadBorderType, StatusBadBorderType},
        {"kind 2 with all sides", false, {4, 4}, 16, 16, 33, 0xF2, StatusBadBorderType, StatusBadBorderType},
        {"above 255", false, {4, 4}, 16, 16, 33, 0x101, StatusBadBorderType, StatusBadBorderType},
        {"border before mask", false, {4, 4}, 16, 16, 53, 4, StatusBadBorderType, StatusBadBorderType},
        {"mask", false, {4, 4}, 16, 16, 53, 1, StatusBadMaskSize, StatusBadMaskSize},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zyliFilterLaplacianBorder_32f_C1R(c.nullSrc ? nullptr : s, c.srcStep, d, c.dstStep, c.roi, c.mask,
                                                    c.border, 0.0f, buf),
                  c.want32f)
            << c.what;
        EXPECT_EQ(zyliFilterLaplacianBorder_8u16s_C1R(c.nullSrc ? nullptr : s8, c.srcStep, d16, c.dstStep, c.roi,
                                                      c.mask, c.border, 0, buf),
                  c.want8u)
            << c.what;
    }
    EXPECT_EQ(zyliFilterLaplacianBorder_32f_C1R(s, 16, d, 16, {4, 4}, 33, 1, 0.0f, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliFilterLaplacianBorder_8u16s_C1R(s8, 16, nullptr, 16, {4, 4}, 33, 1, 0, buf), StatusNullPointer);
}

TEST(FilterLaplacian, BufferSizes)
{
    int32_t n = 0;
    // Float: the strip for bands or a whole copy, and the kernel scratch.
    ASSERT_EQ(zyliFilterLaplacianGetBufferSize_32f_C1R({100, 40}, 33, &n), StatusOk);
    // The 1224 bytes of three 102-float rows round up to 1248, giving 2528 in total. These checks
    // are for equality, so a buffer that is merely large enough fails too.
    EXPECT_EQ(n, (102 * 3 * 4 + 31) / 32 * 32 + 416 * 3 + 32);
    ASSERT_EQ(zyliFilterLaplacianGetBufferSize_32f_C1R({100, 400}, 55, &n), StatusOk);
    // Here 404 · 6 · 4 = 9696 is already a multiple of 32 and needs no rounding.
    EXPECT_EQ(n, 404 * 6 * 4 + 416 * 12 + 32);
    ASSERT_EQ(zyliFilterLaplacianGetBufferSize_32f_C1R({5, 9}, 55, &n), StatusOk);
    // The small image is held whole with two extra pixels on each side, (5 + 4) · (9 + 4) floats,
    // or 468 bytes rounded up to 480.
    EXPECT_EQ(n, (9 * 13 * 4 + 31) / 32 * 32 + 32 * 12 + 32);
    ASSERT_EQ(zyliFilterLaplacianGetBufferSize_8u16s_C1R({20, 3}, 33, &n), StatusOk);
    EXPECT_EQ(n, 21 * 128 + 144 + 576 + 168 + 12 * 20 + 64);
    ASSERT_EQ(zyliFilterLaplacianGetBufferSize_8u16s_C1R({16, 3}, 55, &n), StatusOk);
    EXPECT_EQ(n, 25 * 64 + 240 + 576 + 268 + 12 * 16 + 64);
    EXPECT_EQ(zyliFilterLaplacianGetBufferSize_32f_C1R({16, 1}, 35, &n), StatusBadMaskSize);
    EXPECT_EQ(zyliFilterLaplacianGetBufferSize_8u16s_C1R({0, 1}, 33, &n), StatusBadSize);
    EXPECT_EQ(zyliFilterLaplacianGetBufferSize_8u16s_C1R({16, 1}, 33, nullptr), StatusNullPointer);
    // A width whose size an int cannot hold.
    EXPECT_EQ(zyliFilterLaplacianGetBufferSize_32f_C1R({std::numeric_limits<int32_t>::max(), 40}, 55, &n),
              StatusBadSize);
}

}  // namespace
