// Packed 10-bit 4:2:2 rows to 5-6-5 colour words and to gray.
#include "zylcolor.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using zyltest::GuardedImage;

namespace {

// Fields of pixel j of a group, as (word, field) of Y, Cb and Cr.
struct Where {
    int yw, yf, bw, bf, rw, rf;
};
// Neighbouring pixels share one Cb and one Cr, so six pixels take 6 + 3 + 3 = 12 fields, three in
// each of four words. A pair's chroma may straddle words: pixels 2 and 3 read Cb from word 1 and
// Cr from word 2.
const Where kWhere[6] = {{0, 1, 0, 0, 0, 2}, {1, 0, 0, 0, 0, 2}, {1, 2, 1, 1, 2, 0},
                         {2, 1, 1, 1, 2, 0}, {3, 0, 2, 2, 3, 1}, {3, 2, 2, 2, 3, 1}};

int field(const uint32_t* g, int w, int f)
{
    // The mask keeps 10 bits, so bits 30 and 31 never reach a result.
    return int((g[w] >> (10 * f)) & 1023);
}

// The channel values on the 10-bit scale.
std::array<int, 3> channels(int y, int cb, int cr)
{
    // Chroma is centred on 512. Each fma rounds once, so the nesting order for green is part of
    // the expected result. Values may fall below 0 or above 1023; reduce deals with that.
    const float Y = float(y), B = float(cb - 512), R = float(cr - 512);
    return {int(std::nearbyint(std::fma(1.54f, R, Y))), int(std::nearbyint(std::fma(-0.183f, B, std::fma(-0.459f, R, Y)))),
            int(std::nearbyint(std::fma(1.816f, B, Y)))};
}

int reduce(int v, int bits)
{
    // Negative values become 0, and large ones saturate after the shift: 1200 at 5 bits gives 37,
    // then 31.
    const int r = v < 0 ? 0 : v >> (10 - bits);
    return std::min(r, (1 << bits) - 1);
}

} // namespace

TEST(V210, EveryMemberAgainstTheFields)
{
    std::mt19937 rng(7);
    for (int w : {1, 2, 5, 6, 7, 11, 12, 13, 23, 24, 25, 47, 48, 49, 100})
        for (int h : {1, 3}) {
            // A started group occupies all four words, so width 7 needs two groups.
            const int groups = (w + 5) / 6;
            GuardedImage<uint32_t> s(groups, h, 4);
            s.fill([&](int, int, int) { return uint32_t(rng()); }); // bits 30 and 31 random too
            GuardedImage<uint16_t> bgr(w, h, 1), rgb(w, h, 1), gray(w, h, 1);
            // Steps are passed in elements, not bytes: 32-bit words for the source and 16-bit
            // words for the destinations.
            const int32_t ss = s.step() / 4;
            ASSERT_EQ(zyliYUV422v210ToBGR_709HDTV_32u16u_C3(s.ptr(), ss, bgr.ptr(), bgr.step() / 2, {w, h}), StatusOk);
            ASSERT_EQ(zyliYUV422v210ToRGB_709HDTV_32u16u_C3(s.ptr(), ss, rgb.ptr(), rgb.step() / 2, {w, h}), StatusOk);
            ASSERT_EQ(zyliYUV422v210ToGray_709HDTV_32u16u_C3C1(s.ptr(), ss, gray.ptr(), gray.step() / 2, {w, h}), StatusOk);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const uint32_t* g = &s.at(x / 6, y, 0);
                    const Where& k = kWhere[x % 6];
                    const int Y = field(g, k.yw, k.yf), cb = field(g, k.bw, k.bf), cr = field(g, k.rw, k.rf);
                    const auto c = channels(Y, cb, cr);
                    const int r5 = reduce(c[0], 5), g6 = reduce(c[1], 6), b5 = reduce(c[2], 5);
                    EXPECT_EQ(bgr.at(x, y), uint16_t(r5 << 11 | g6 << 5 | b5)) << w << " " << x;
                    EXPECT_EQ(rgb.at(x, y), uint16_t(b5 << 11 | g6 << 5 | r5)) << w << " " << x;
                    // Gray is the 10-bit luma field itself, neither scaled nor shortened.
                    EXPECT_EQ(gray.at(x, y), Y) << w << " " << x;
                }
            bgr.expectGuards("bgr");
            rgb.expectGuards("rgb");
            gray.expectGuards("gray");
        }
}

TEST(V210, WorkedValues)
{
    // Red is 500 - 1.54 * 112 = 327.52, rounded to 328; blue is 500 + 1.816 * 88 = 659.81, rounded
    // to 660.
    EXPECT_EQ(channels(500, 600, 400), (std::array<int, 3>{328, 535, 660}));
    EXPECT_EQ(channels(512, 512, 513), (std::array<int, 3>{514, 512, 512}));
    EXPECT_EQ(channels(700, 512, 512), (std::array<int, 3>{700, 700, 700}));
    // One pixel: word 0 holds Cb0, Y0, Cr0.
    const uint32_t g[4] = {600u | 500u << 10 | 400u << 20 | 3u << 30, 0, 0, 0};
    uint16_t out = 0;
    ASSERT_EQ(zyliYUV422v210ToBGR_709HDTV_32u16u_C3(g, 4, &out, 1, {1, 1}), StatusOk);
    // The fields are 10, 33 and 20, which pack to 21556.
    EXPECT_EQ(out, uint16_t((328 >> 5) << 11 | (535 >> 4) << 5 | (660 >> 5)));
    ASSERT_EQ(zyliYUV422v210ToGray_709HDTV_32u16u_C3C1(g, 4, &out, 1, {1, 1}), StatusOk);
    EXPECT_EQ(out, 500);
}

TEST(V210, ArgumentChecks)
{
    const uint32_t s[8] = {};
    uint16_t d[6] = {9, 9, 9, 9, 9, 9};
    // A null source is reported ahead of the zero width.
    EXPECT_EQ(zyliYUV422v210ToRGB_709HDTV_32u16u_C3(nullptr, 4, d, 6, {0, 1}), StatusNullPointer);
    EXPECT_EQ(zyliYUV422v210ToRGB_709HDTV_32u16u_C3(s, 4, nullptr, 6, {6, 1}), StatusNullPointer);
    // Zero and negative steps count as size errors.
    EXPECT_EQ(zyliYUV422v210ToRGB_709HDTV_32u16u_C3(s, 0, d, 6, {6, 1}), StatusBadSize);
    EXPECT_EQ(zyliYUV422v210ToBGR_709HDTV_32u16u_C3(s, 4, d, -6, {6, 1}), StatusBadSize);
    EXPECT_EQ(zyliYUV422v210ToGray_709HDTV_32u16u_C3C1(s, 4, d, 6, {0, 1}), StatusBadSize);
    EXPECT_EQ(zyliYUV422v210ToGray_709HDTV_32u16u_C3C1(s, 4, d, 6, {6, -1}), StatusBadSize);
    // None of the refused calls may have written to d.
    for (uint16_t v : d)
        EXPECT_EQ(v, 9);
}
