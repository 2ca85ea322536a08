// Float box low-pass with border: every border kind and in-memory side, the
// widths where the row pass changes path and the heights where the blocks of
// rows change, against a plain reference of the mask (3x3 bit for bit with
// its order of additions, 5x5 to rounding); in place; the checks and the
// buffer size.
#include "vision/fixed_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <vector>

using namespace zyltest;
using namespace fixedkit;

namespace {

using Framed = FramedOf<float>;
using Extended = ExtendedOf<float>;

// The 3x3 mean in the filter's order: rows (r1 + l1) + c above ten pixels,
// (l1 + c) + r1 up to ten, constant rows 3v, then ((i0 + i1) + i2) / 9.
float ref3(const Extended& e, int x, int y)
{
    // The sum is multiplied by this rounded reciprocal, not divided by 9, because the two can
    // differ in the last bit.
    const float c9 = std::bit_cast<float>(0x3DE38E39u);
    float r[3];
    for (int i = 0; i < 3; ++i) {
        // The row is mapped before its columns, so a constant row never reaches px and has no
        // source pixels behind it. The marker -1000 cannot be mistaken for a real row, since rows
        // in memory start at -2.
        const int64_t sy = e.row(y - 1 + i);
        if (sy == -1000) {
            r[i] = e.value * 3.0f;
            continue;
        }
        const float l = e.px(x - 1, sy), c = e.px(x, sy), rr = e.px(x + 1, sy);
        // Swapping two terms leaves a float sum unchanged but regrouping does not, so the two
        // paths can differ in the last bit. The widths 10 and 11 in the test below sit on either
        // side of this switch.
        r[i] = e.f.w > 10 ? (rr + l) + c : (l + c) + rr;
    }
    return ((r[0] + r[1]) + r[2]) * c9;
}

double ref5(const Extended& e, int x, int y)
{
    // The sum is kept in double, so its own rounding is negligible beside the tolerance used for
    // 5x5, where the filter's order of additions is not modelled.
    double s = 0;
    for (int i = -2; i <= 2; ++i) {
        const int64_t sy = e.row(y + i);
        for (int j = -2; j <= 2; ++j)
            s += sy == -1000 ? e.value : e.px(x + j, sy);
    }
    return s / 25.0;
}

// 8 bits: the exact window sum, scaled by 7280 / 2^16 after adding 5 (3x3)
// or by 2621 / 2^16 (5x5).
uint8_t ref8u(const ExtendedOf<uint8_t>& e, int x, int y, int k)
{
    int32_t s = 0;
    // The minus applies before the division, which truncates toward zero: -3 / 2 is -1 and -5 / 2
    // is -2, so the window is centred on y.
    for (int i = -k / 2; i <= k / 2; ++i) {
        const int64_t sy = e.row(y + i);
        for (int j = -k / 2; j <= k / 2; ++j)
            s += sy == -1000 ? e.value : e.px(x + j, sy);
    }
    // With all pixels at 255 the 3x3 sum is 2295, and (2300 · 7280) >> 16 gives 255; without the
    // added 5 it would be 254. The largest products are near 16.7 million, well within int32_t.
    const int32_t v = k == 3 ? ((s + 5) * 7280) >> 16 : (s * 2621) >> 16;
    return uint8_t(std::min(v, 255));
}

// Working memory of exactly the size the filter reports, starting at an odd offset. The flag must
// match the filter being called, as the float and 8-bit queries are separate.
struct Buffer {
    std::vector<uint8_t> v;
    Buffer(RoiSize roi, int mask, bool eightBit = false)
    {
        int32_t n = 0;
        // EXPECT is needed because a fatal ASSERT cannot be used in a constructor.
        EXPECT_EQ(eightBit ? zyliFilterLowpassGetBufferSize_8u_C1R(roi, mask, &n)
                           : zyliFilterLowpassGetBufferSize_32f_C1R(roi, mask, &n),
                  StatusOk);
        v.resize(size_t(n) + 3);
    }
    uint8_t* p() { return v.data() + 3; }  // any alignment
};

TEST(FilterLowpass32f, EveryBorderWidthAndHeightMatchesTheMask)
{
    const int borders[] = {1, 3, 6, 0xF0, 0x41, 0x83, 0x36, 0x13, 0x23, 0xC6};
    for (int mask : {33, 55})
        for (int w : {1, 2, 3, 10, 11, 19})
            for (int h : {1, 2, 3, 17, 18, 40})
                for (int b : borders) {
                    Framed f(w, h);
                    GuardedImage<float> d(w, h, 1, 8);
                    Buffer buf({w, h}, mask);
                    const float v = -7.25f;
                    ASSERT_EQ(zyliFilterLowpassBorder_32f_C1R(f.ptr(), f.img.step(), d.ptr(), d.step(), {w, h}, mask,
                                                              b, v, buf.p()),
                              StatusOk);
                    const Extended e{f, b, v};
                    const std::string at = "mask " + std::to_string(mask) + " w " + std::to_string(w) + " h " +
                                           std::to_string(h) + " border " + std::to_string(b);
                    // Mismatches are reported without ending the test, and after three the rest of
                    // this image is skipped, so one broken case does not flood the log and later
                    // cases still run.
                    int bad = 0;
                    for (int y = 0; y < h && bad < 3; ++y)
                        for (int x = 0; x < w && bad < 3; ++x) {
                            const float got = d.at(x, y);
                            // 3x3 must agree in each bit, while 5x5 is allowed an absolute error
                            // of 1e-4. A NaN fails the 5x5 comparison as well, since <= is false
                            // for it.
                            const bool ok = mask == 33 ? sameBits(got, ref3(e, x, y))
                                                       : std::fabs(got - ref5(e, x, y)) <= 1e-4;
                            if (!ok) {
                                ADD_FAILURE() << at << " at (" << x << ", " << y << "): " << got << " want "
                                              << (mask == 33 ? ref3(e, x, y) : ref5(e, x, y));
                                ++bad;
                            }
                        }
                    d.expectGuards(at);
                }
}

TEST(FilterLowpass8u, EveryBorderWidthAndHeightMatchesTheMask)
{
    const int borders[] = {1, 3, 6, 0xF0, 0x41, 0x83, 0x36, 0x13, 0x23};
    for (int mask : {33, 55})
        for (int w : {1, 2, 3, 11, 19})
            for (int h : {1, 2, 18, 40})
                for (int b : borders) {
                    FramedOf<uint8_t> f(w, h);
                    GuardedImage<uint8_t> d(w, h, 1, 3);
                    Buffer buf({w, h}, mask, true);
                    ASSERT_EQ(zyliFilterLowpassBorder_8u_C1R(f.ptr(), f.img.step(), d.ptr(), d.step(), {w, h}, mask, b,
                                                             250, buf.p()),
                              StatusOk);
                    // The reference keeps a reference to f, so f must stay alive while it is in
                    // use.
                    const ExtendedOf<uint8_t> e{f, b, 250};
                    for (int y = 0; y < h; ++y)
                        for (int x = 0; x < w; ++x)
                            ASSERT_EQ(d.at(x, y), ref8u(e, x, y, mask / 11))
                                << mask << " w " << w << " h " << h << " border " << b << " at " << x << ", " << y;
                    d.expectGuards();
                }
    // A window of 25 pixels of 255 scales to 254: the 5x5 factor truncates.
    std::vector<uint8_t> white(64, 255), out(64, 0);
    // This one buffer, sized for the 5x5 mask at 8x8, serves all the calls that follow, including
    // the 3x3 ones and those 7 pixels wide.
    Buffer buf({8, 8}, 55, true);
    ASSERT_EQ(zyliFilterLowpassBorder_8u_C1R(white.data(), 8, out.data(), 8, {8, 8}, 55, 1, 0, buf.p()), StatusOk);
    // Element 27 is column 3 of row 3, whose 5x5 window lies wholly inside the image: (6375 ·
    // 2621) >> 16 = 254.
    EXPECT_EQ(out[27], 254);
    ASSERT_EQ(zyliFilterLowpassBorder_8u_C1R(white.data(), 8, out.data(), 8, {8, 8}, 33, 1, 0, buf.p()), StatusOk);
    EXPECT_EQ(out[27], 255);
    // Odd steps are accepted; short ones are not.
    EXPECT_EQ(zyliFilterLowpassBorder_8u_C1R(white.data(), 7, out.data(), 7, {7, 8}, 33, 1, 0, buf.p()), StatusOk);
    // Six bytes cannot hold a row of seven pixels.
    EXPECT_EQ(zyliFilterLowpassBorder_8u_C1R(white.data(), 6, out.data(), 7, {7, 8}, 33, 1, 0, buf.p()), StatusBadStep);
    EXPECT_EQ(zyliFilterLowpassBorder_8u_C1R(white.data(), 7, out.data(), 7, {7, 8}, 55, 2, 0, buf.p()),
              StatusBadBorderType);
    EXPECT_EQ(zyliFilterLowpassBorder_8u_C1R(white.data(), 7, out.data(), 7, {7, 8}, 53, 1, 0, buf.p()),
              StatusBadMaskSize);
    int32_t n = 0;
    ASSERT_EQ(zyliFilterLowpassGetBufferSize_8u_C1R({20, 3}, 33, &n), StatusOk);
    EXPECT_EQ(n, 21 * 64 + 72 + 368 + 168 + 12 * 20 + 64);
}

TEST(FilterLowpass32f, InPlaceWithReplicatedRows)
{
    for (int mask : {33, 55})
        for (int h : {5, 18, 37}) {
            Framed f(23, h);
            // Taken before either call, so both runs start from the same random pixels.
            Framed copy = f;
            GuardedImage<float> d(23, h, 1);
            Buffer b1({23, h}, mask), b2({23, h}, mask);
            ASSERT_EQ(zyliFilterLowpassBorder_32f_C1R(copy.ptr(), copy.img.step(), d.ptr(), d.step(), {23, h}, mask,
                                                      1, 0.0f, b1.p()),
                      StatusOk);
            // The source is also the destination, so output rows overwrite pixels that the windows
            // of later rows still need. Bitwise agreement with the separate run above shows that
            // no filtered value was read back as input.
            ASSERT_EQ(zyliFilterLowpassBorder_32f_C1R(f.ptr(), f.img.step(), f.ptr(), f.img.step(), {23, h}, mask, 1,
                                                      0.0f, b2.p()),
                      StatusOk);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < 23; ++x)
                    ASSERT_TRUE(sameBits(f.at(x, y), d.at(x, y))) << mask << " h " << h << " at " << x << ", " << y;
        }
}

TEST(FilterLowpass32f, ChecksAndBufferSize)
{
    float s[64] = {}, d[64] = {};
    uint8_t buf[4096];
    const RoiSize roi{4, 4};
    struct Case {
        const char* what;
        const float* src;
        RoiSize roi;
        int32_t step;
        int mask, border;
        StatusCode want;
    } cases[] = {
        {"null", nullptr, roi, 16, 33, 1, StatusNullPointer},
        {"size", s, {0, 4}, 16, 33, 1, StatusBadSize},
        {"step", s, roi, 15, 33, 1, StatusBadStep},
        {"multiple", s, {3, 4}, 14, 33, 1, StatusStepNotMultiple},
        {"kind 2", s, roi, 16, 33, 2, StatusBadBorderType},
        {"kind 2 with all sides", s, roi, 16, 33, 0xF2, StatusBadBorderType},
        {"above 255", s, roi, 16, 33, 0x101, StatusBadBorderType},
        {"border before mask", s, roi, 16, 44, 0x05, StatusBadBorderType},
        {"mask", s, roi, 16, 44, 1, StatusBadMaskSize},
        {"all in memory", s + 18, {2, 2}, 24, 33, 0xF0, StatusOk},
    };
    // In the last case the step of 24 bytes makes rows of six floats, so the 3x3 windows around
    // the 2x2 region at s + 18 read elements 11 to 32, all inside s.
    for (const Case& c : cases)
        EXPECT_EQ(zyliFilterLowpassBorder_32f_C1R(c.src, c.step, d, 16, c.roi, c.mask, c.border, 0.0f, buf), c.want)
            << c.what;
    int32_t n = 0;
    ASSERT_EQ(zyliFilterLowpassGetBufferSize_32f_C1R({17, 1000}, 33, &n), StatusOk);
    // A row of 17 floats takes 68 bytes, just over 64, which agrees with the 128 here against the
    // 64 for width 16 below. The total of 3576 bytes is far less than the 68000 of the image, so
    // the filter cannot be keeping a whole copy.
    EXPECT_EQ(n, 21 * 128 + 888);
    ASSERT_EQ(zyliFilterLowpassGetBufferSize_32f_C1R({16, 1}, 55, &n), StatusOk);
    EXPECT_EQ(n, 25 * 64 + 1192);
    EXPECT_EQ(zyliFilterLowpassGetBufferSize_32f_C1R({16, 1}, 35, &n), StatusBadMaskSize);
    EXPECT_EQ(zyliFilterLowpassGetBufferSize_32f_C1R({16, 0}, 33, &n), StatusBadSize);
    EXPECT_EQ(zyliFilterLowpassGetBufferSize_32f_C1R({16, 1}, 33, nullptr), StatusNullPointer);
}

}  // namespace
