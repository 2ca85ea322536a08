// Cross-Sobel with border, float and 8-bit: every border kind and in-memory
// side, widths at the row-path switches, heights at the block switches, and
// the 8-bit 3x3 switch between its two engines at 0xFFFFF pixels, against a
// plain reference (float bit for bit with its order of operations, 8-bit
// exact); the checks and buffer sizes.
#include "vision/fixed_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace zyltest;
using namespace fixedkit;

namespace {

// Compares the cross-Sobel filters with references that compute one output pixel at a time from
// the extended image, where the border kind or the pixels in memory supply what lies outside the
// region. The float reference takes a horizontal difference per row and then combines rows
// vertically, in a fixed order because the results must match bit for bit. The 8-bit reference is
// a plain weighted sum, as integer sums do not depend on order. Work buffers come from the size
// queries, and most calls start three bytes into them.
const int kBorders[] = {1, 3, 6, 0xF0, 0xF1, 0x11, 0x41, 0x43, 0x83, 0x36, 0x13, 0x23, 0xC6};

// The horizontal difference of row y of the extended image (float order:
// 5 taps double by an addition above ten pixels, by a fused multiply-add up
// to ten). `kernelRow` marks the rows that the 3x3 filter's row kernel makes
// (the border rows, and the only row of a one-row image): in a mirrored row
// wider than 20 pixels it stores +0.0 at the right end.
float diff32f(const ExtendedOf<float>& e, int k, int x, int y, bool kernelRow)
{
    // A row made of the border value alone: its difference is taken as value * 0, which keeps the
    // sign. For -7.25 that is -0.0, where subtracting equal pixels would give +0.0, and the bit
    // comparison tells them apart.
    if (e.row(y) == -1000)
        return e.value * 0.0f;
    auto p = [&](int dx) { return ext(e, x + dx, y); };
    const float dn = p(-1) - p(1);
    if (k == 3) {
        // Mirroring without the edge pixel makes the right neighbour of the last pixel equal to
        // its left one, so finite pixels give +0.0 anyway. The case matters for infinities and
        // NaNs, whose difference would be NaN.
        if (kernelRow && e.f.w > 20 && x == e.f.w - 1 && e.kind() == 3 && !e.inR())
            return 0.0f;
        return dn;
    }
    const float df = p(-2) - p(2);
    // Doubling a float is exact unless it overflows, so for finite pixels the two forms can differ
    // only where dn + dn leaves the float range.
    return e.f.w > 10 ? (dn + dn) + df : std::fma(dn, 2.0f, df);
}

// Combines row differences vertically: the row below minus the row above for three taps, and the
// outer pair plus twice the inner pair for five. The centre row has weight zero and is not read.
// Regrouping the terms could change the last bit.
float ref32f(const ExtendedOf<float>& e, int k, int x, int y)
{
    const int h = e.f.h;
    // Rows outside 0..h-1 count as border rows, and with h == 1 so does the row itself.
    auto d = [&](int j) { return diff32f(e, k, x, j, k == 3 && (j < 0 || j >= h || h == 1)); };
    if (k == 3)
        return d(y + 1) - d(y - 1);
    return (d(y + 2) - d(y - 2)) + 2.0f * (d(y + 1) - d(y - 1));
}

// Sums the full k x k mask as the product of a row and a column weight, in int so that nothing
// wraps.
int ref8u(const ExtendedOf<uint8_t>& e, int k, int x, int y)
{
    static const int w3[3] = {1, 0, -1}, w5[5] = {1, 2, 0, -2, -1};
    int s = 0;
    for (int i = 0; i < k; ++i)
        for (int j = 0; j < k; ++j) {
            // The column weights are the row weights negated. For 3x3 this gives -1 at the top
            // left and bottom right corners, +1 at the other two and 0 elsewhere.
            const int wr = k == 3 ? w3[j] : w5[j], wc = -(k == 3 ? w3[i] : w5[i]);
            s += wr * wc * ext(e, x + j - k / 2, y + i - k / 2);
        }
    return s;
}

// Uses EXPECT and not ASSERT because a fatal assertion cannot return from a function that yields a
// value. If the query fails and leaves n at 0, the caller gets three bytes.
std::vector<uint8_t> buffer(RoiSize roi, int mask, bool eightBit)
{
    int32_t n = 0;
    EXPECT_EQ(eightBit ? zyliFilterSobelCrossGetBufferSize_8u16s_C1R(roi, mask, &n)
                       : zyliFilterSobelCrossGetBufferSize_32f_C1R(roi, mask, &n),
              StatusOk);
    return std::vector<uint8_t>(size_t(n) + 3);  // used from byte 3: any alignment
}

TEST(FilterSobelCross32f, EveryBorderAndSizeMatchesTheMask)
{
    for (int mask : {33, 55})
        for (int w : {1, 2, 3, 10, 11, 15, 17, 20, 21, 33})
            for (int h : {1, 2, 3, 5, 17, 18, 40})
                for (int b : kBorders) {
                    FramedOf<float> f(w, h);
                    GuardedImage<float> d(w, h, 1, 8);
                    auto buf = buffer({w, h}, mask, false);
                    ASSERT_EQ(zyliFilterSobelCrossBorder_32f_C1R(f.ptr(), f.img.step(), d.ptr(), d.step(), {w, h},
                                                                 mask, b, -7.25f, buf.data() + 3),
                              StatusOk);
                    // The reference reads the source after the filter has run, so this comparison
                    // also relies on the filter leaving its source unchanged.
                    const ExtendedOf<float> e{f, b, -7.25f};
                    const std::string at = "mask " + std::to_string(mask) + " w " + std::to_string(w) + " h " +
                                           std::to_string(h) + " border " + std::to_string(b);
                    for (int y = 0; y < h; ++y)
                        for (int x = 0; x < w; ++x) {
                            const float want = ref32f(e, mask / 11, x, y);
                            // Compares bit patterns, so +0.0 in place of -0.0 counts as a failure.
                            ASSERT_TRUE(sameBits(d.at(x, y), want))
                                << at << " at (" << x << ", " << y << "): " << d.at(x, y) << " want " << want;
                        }
                    d.expectGuards(at);
                }
}

TEST(FilterSobelCross32f, MirroredBorderRowsEndInPlusZero)
{
    // One mirrored row of 25 pixels with an infinity next to its right end:
    // the border rows store +0.0 there, so the output is 0, not NaN.
    FramedOf<float> f(25, 1);
    // The frame is two pixels wide, so (25, 2) in the framed image is pixel (23, 0) of the region,
    // next to the last column.
    f.img.at(2 + 23, 2) = std::numeric_limits<float>::infinity();
    GuardedImage<float> d(25, 1, 1);
    auto buf = buffer({25, 1}, 33, false);
    ASSERT_EQ(zyliFilterSobelCrossBorder_32f_C1R(f.ptr(), f.img.step(), d.ptr(), d.step(), {25, 1}, 33, 3, 0.0f,
                                                 buf.data() + 3),
              StatusOk);
    EXPECT_TRUE(sameBits(d.at(24, 0), 0.0f));
    // Column 22 has the infinity as its right neighbour, so the rows above and below both give
    // -inf, and -inf - (-inf) is NaN.
    EXPECT_TRUE(std::isnan(d.at(22, 0)));
}

TEST(FilterSobelCross32f, InPlaceWithReplicatedRows)
{
    for (int mask : {33, 55}) {
        FramedOf<float> f(23, 37);
        // Taken before the in-place run overwrites f, so both runs start from the same pixels.
        FramedOf<float> copy = f;
        GuardedImage<float> d(23, 37, 1);
        // Separate buffers, so the in-place run cannot profit from what the first run left behind.
        auto b1 = buffer({23, 37}, mask, false), b2 = buffer({23, 37}, mask, false);
        ASSERT_EQ(zyliFilterSobelCrossBorder_32f_C1R(copy.ptr(), copy.img.step(), d.ptr(), d.step(), {23, 37}, mask,
                                                     1, 0.0f, b1.data()),
                  StatusOk);
        ASSERT_EQ(zyliFilterSobelCrossBorder_32f_C1R(f.ptr(), f.img.step(), f.ptr(), f.img.step(), {23, 37}, mask, 1,
                                                     0.0f, b2.data()),
                  StatusOk);
        for (int y = 0; y < 37; ++y)
            for (int x = 0; x < 23; ++x)
                ASSERT_TRUE(sameBits(f.at(x, y), d.at(x, y))) << mask << " at " << x << ", " << y;
    }
}

TEST(FilterSobelCross8u16s, EveryBorderAndSizeMatchesTheMask)
{
    for (int mask : {33, 55})
        for (int w : {1, 2, 3, 15, 16, 17, 18, 32, 33})
            for (int h : {1, 2, 3, 17, 18, 40})
                for (int b : kBorders) {
                    FramedOf<uint8_t> f(w, h);
                    GuardedImage<int16_t> d(w, h, 1, 2);
                    auto buf = buffer({w, h}, mask, true);
                    ASSERT_EQ(zyliFilterSobelCrossBorder_8u16s_C1R(f.ptr(), f.img.step(), d.ptr(), d.step(), {w, h},
                                                                   mask, b, 250, buf.data() + 3),
                              StatusOk);
                    // The border value 250 must be the one passed to the filter, or constant
                    // borders would disagree.
                    const ExtendedOf<uint8_t> e{f, b, 250};
                    for (int y = 0; y < h; ++y)
                        for (int x = 0; x < w; ++x)
                            ASSERT_EQ(d.at(x, y), ref8u(e, mask / 11, x, y))
                                << mask << " w " << w << " h " << h << " border " << b << " at " << x << ", " << y;
                    d.expectGuards();
                }
}

TEST(FilterSobelCross8u16s, BothEnginesOfTheThreeByThreeMask)
{
    // 0xFFFFF pixels take the three-row engine, one pixel more the ring of
    // rows; a column three pixels wide takes the ring at its
    // narrowest.
    const RoiSize sizes[] = {{1023, 1025}, {1024, 1024}, {3, 349526}};
    // The sizes hold 1048575, 1048576 and 1048578 pixels: one at the limit 0xFFFFF and two just
    // above it.
    for (RoiSize roi : sizes)
        for (int b : {3, 0x16}) {
            FramedOf<uint8_t> f(roi.width, roi.height);
            GuardedImage<int16_t> d(roi.width, roi.height, 1);
            auto buf = buffer(roi, 33, true);
            ASSERT_EQ(zyliFilterSobelCrossBorder_8u16s_C1R(f.ptr(), f.img.step(), d.ptr(), d.step(), roi, 33, b, 9,
                                                           buf.data() + 3),
                      StatusOk);
            const ExtendedOf<uint8_t> e{f, b, 9};
            for (int y = 0; y < roi.height; ++y)
                for (int x = 0; x < roi.width; ++x)
                    ASSERT_EQ(d.at(x, y), ref8u(e, 3, x, y)) << roi.width << " border " << b << " at " << x << ", " << y;
            d.expectGuards();
        }
    // The largest magnitudes, 510 and -510, without saturation.
    const uint8_t plus[9] = {0, 0, 255, 0, 0, 0, 255, 0, 0}, minus[9] = {255, 0, 0, 0, 0, 0, 0, 0, 255};
    // Nine packed pixels, so the steps are 3 bytes for the source and 6 for the destination. The
    // centre, out[4], sees the whole mask inside the image, so the border does not affect it.
    int16_t out[9];
    auto buf = buffer({3, 3}, 33, true);
    ASSERT_EQ(zyliFilterSobelCrossBorder_8u16s_C1R(plus, 3, out, 6, {3, 3}, 33, 6, 0, buf.data()), StatusOk);
    // The two 255s sit on the corners with weight +1: 255 + 255 = 510. In `minus` they sit on the
    // -1 corners.
    EXPECT_EQ(out[4], 510);
    ASSERT_EQ(zyliFilterSobelCrossBorder_8u16s_C1R(minus, 3, out, 6, {3, 3}, 33, 6, 0, buf.data()), StatusOk);
    EXPECT_EQ(out[4], -510);
}

// Most cases break one argument of a valid 4 x 4 call. Where two are wrong, the expected code
// fixes the order of the checks: border 4 with mask 53 must report the border.
TEST(FilterSobelCross, ChecksAndBufferSizes)
{
    float s[64] = {}, d[64] = {};
    uint8_t s8[64] = {}, buf[8192];
    int16_t d16[64] = {};
    struct Case {
        const char* what;
        bool nullSrc;
        RoiSize roi;
        int32_t srcStep, dstStep;
        int mask, border;
        // The expected codes differ for a source step of 17, which is long enough for four pixels
        // of either type but is no multiple of a float's 4 bytes, while 8-bit rows may have any
        // such step.
        StatusCode want32f, want8u;
    } cases[] = {
        {"null", true, {4, 4}, 16, 16, 33, 1, StatusNullPointer, StatusNullPointer},
        {"size", false, {0, 4}, 16, 16, 33, 1, StatusBadSize, StatusBadSize},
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
        EXPECT_EQ(zyliFilterSobelCrossBorder_32f_C1R(c.nullSrc ? nullptr : s, c.srcStep, d, c.dstStep, c.roi, c.mask,
                                                     c.border, 0.0f, buf),
                  c.want32f)
            << c.what;
        EXPECT_EQ(zyliFilterSobelCrossBorder_8u16s_C1R(c.nullSrc ? nullptr : s8, c.srcStep, d16, c.dstStep, c.roi,
                                                       c.mask, c.border, 0, buf),
                  c.want8u)
            << c.what;
    }
    // The table passes a real buffer throughout, so the null buffer is tried here.
    EXPECT_EQ(zyliFilterSobelCrossBorder_32f_C1R(s, 16, d, 16, {4, 4}, 33, 1, 0.0f, nullptr), StatusNullPointer);

    int32_t n = 0;
    ASSERT_EQ(zyliFilterSobelCrossGetBufferSize_32f_C1R({17, 1000}, 33, &n), StatusOk);
    // The sizes are pinned as exact numbers, here 3640, and below 2856 and 2256, so a change in
    // the buffer layout shows up here.
    EXPECT_EQ(n, 21 * 128 + 952);
    ASSERT_EQ(zyliFilterSobelCrossGetBufferSize_32f_C1R({16, 1}, 55, &n), StatusOk);
    EXPECT_EQ(n, 25 * 64 + 1256);
    ASSERT_EQ(zyliFilterSobelCrossGetBufferSize_8u16s_C1R({20, 3}, 33, &n), StatusOk);
    EXPECT_EQ(n, 21 * 64 + 72 + 368 + 168 + 12 * 20 + 64);
    EXPECT_EQ(zyliFilterSobelCrossGetBufferSize_8u16s_C1R({16, 1}, 35, &n), StatusBadMaskSize);
    EXPECT_EQ(zyliFilterSobelCrossGetBufferSize_32f_C1R({16, 0}, 33, &n), StatusBadSize);
    EXPECT_EQ(zyliFilterSobelCrossGetBufferSize_32f_C1R({16, 1}, 33, nullptr), StatusNullPointer);
}

}  // namespace
