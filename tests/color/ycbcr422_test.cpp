// Studio-range 4:2:2 to RGB and gray: lane and scalar forms by column, the
// chroma of a last odd pixel, alpha, planar sources and the checks.
#include "color/ycbcr_refs.h"

#include <functional>

using namespace colortest;
using zyltest::GuardedImage;

namespace {

using Form = Trip (*)(Trip);

// Byte offsets inside the four-byte group that two neighbouring pixels share. ownByte matters only
// for the last pixel of an odd width: it then uses the single chroma byte it has for both Cb and
// Cr.
struct Src422 {
    int y0, cb, y1, cr;
    bool ownByte;
};
const Src422 kYCbCr{0, 1, 2, 3, false}, kYCbCrOwn{0, 1, 2, 3, true}, kYCrCb{0, 3, 2, 1, false}, kCbYCr{1, 0, 3, 2, false};

// (Y, Cb, Cr) of pixel x of a row w wide, from the layout's bytes.
Trip pixelOf(const GuardedImage<uint8_t>& s, const Src422& l, int x, int y, int w)
{
    // The source image has two channels per pixel, so byte i of a row is channel i % 2 of pixel i
    // / 2.
    auto b = [&](int i) { return int(s.at(i / 2, y, i % 2)); };
    const int q = 4 * (x / 2);
    // Both pixels of a complete pair read the same Cb and Cr and differ only in their luma byte.
    if (!(w % 2 && x == w - 1))
        return {b(q + ((x & 1) ? l.y1 : l.y0)), b(q + l.cb), b(q + l.cr)};
    // A last odd pixel has only bytes 0 and 1 of its group, so the chroma it owns is Cb when the
    // Cb offset is below 2 and Cr otherwise.
    const bool ownIsCb = l.cb < 2;
    const int own = b(q + (ownIsCb ? l.cb : l.cr));
    // The missing chroma comes from the previous group: for w = 3 in Y, Cb, Y, Cr order, pixel 2
    // takes luma from byte 4, Cb from byte 5 and Cr from byte 3. At x = 0 there is no previous
    // group, so its own byte serves twice.
    const int other = (l.ownByte || x == 0) ? own : b(q - 4 + (ownIsCb ? l.cr : l.cb));
    return {b(q + l.y0), ownIsCb ? own : other, ownIsCb ? other : own};
}

struct M {
    std::string name;
    Src422 src;
    Lay dst;
    bool bgr;
    // minWidth is 2 for the one member that answers width 1 with StatusBadSize. The blocks are all
    // even, so the last pixel of an odd width falls to the scalar form.
    int minWidth, block;
    Form lane, scalar;
    // Takes both a packed destination and a list of plane pointers; each wrapper forwards the one
    // its export needs and ignores the other.
    std::function<StatusCode(const uint8_t*, int32_t, uint8_t*, uint8_t* const*, int32_t, RoiSize)> call;
    int alpha = -1;
};

#define C3(f) [](const uint8_t* s, int32_t ss, uint8_t* d, uint8_t* const*, int32_t ds, RoiSize r) { return f(s, ss, d, ds, r); }
#define C4(f, a) [](const uint8_t* s, int32_t ss, uint8_t* d, uint8_t* const*, int32_t ds, RoiSize r) { return f(s, ss, d, ds, r, a); }
#define CP(f) [](const uint8_t* s, int32_t ss, uint8_t*, uint8_t* const* dp, int32_t ds, RoiSize r) { return f(s, ss, dp, ds, r); }

std::vector<M> members()
{
    return {
        {"YCbCr422ToRGB_8u_C2C3R", kYCbCr, Lay::C3, false, 1, 16, ycbcrP12, ycbcrTo601B, C3(zyliYCbCr422ToRGB_8u_C2C3R)},
        {"YCbCr422ToBGR_8u_C2C3R", kYCbCr, Lay::C3, true, 2, 16, ycbcrP12, ycbcrTo601B, C3(zyliYCbCr422ToBGR_8u_C2C3R)},
        {"YCrCb422ToRGB_8u_C2C3R", kYCrCb, Lay::C3, false, 1, 16, ycbcrP12, ycbcrTo601B, C3(zyliYCrCb422ToRGB_8u_C2C3R)},
        {"YCrCb422ToBGR_8u_C2C3R", kYCrCb, Lay::C3, true, 1, 16, ycbcrP12, ycbcrTo601B, C3(zyliYCrCb422ToBGR_8u_C2C3R)},
        {"CbYCr422ToRGB_8u_C2C3R", kCbYCr, Lay::C3, false, 1, 32, ycbcrP12, ycbcrTo601B, C3(zyliCbYCr422ToRGB_8u_C2C3R)},
        {"CbYCr422ToBGR_709HDTV_8u_C2C3R", kCbYCr, Lay::C3, true, 1, 8, hdtvLane, hdtvScalar,
         C3(zyliCbYCr422ToBGR_709HDTV_8u_C2C3R)},
        {"CbYCr422ToBGR_709HDTV_8u_C2C4R", kCbYCr, Lay::C4, true, 1, 8, hdtvLane, hdtvScalar,
         C4(zyliCbYCr422ToBGR_709HDTV_8u_C2C4R, 17), 17},
        {"CbYCr422ToBGR_8u_C2C4R", kCbYCr, Lay::C4, true, 1, 8, ycbcrP13, ycbcrTo601B, C4(zyliCbYCr422ToBGR_8u_C2C4R, 0), 0},
        {"YCbCr422ToRGB_8u_C2C4R", kYCbCrOwn, Lay::C4, false, 1, 16, ycbcrP12, ycbcrTo601B,
         C4(zyliYCbCr422ToRGB_8u_C2C4R, 255), 255},
        {"YCbCr422ToBGR_8u_C2C4R", kYCbCrOwn, Lay::C4, true, 1, 16, ycbcrP12, ycbcrTo601B,
         C4(zyliYCbCr422ToBGR_8u_C2C4R, 9), 9},
        {"YCrCb422ToRGB_8u_C2C4R", kYCrCb, Lay::C4, false, 1, 16, ycbcrP12, ycbcrTo601B,
         C4(zyliYCrCb422ToRGB_8u_C2C4R, 128), 128},
        {"YCrCb422ToBGR_8u_C2C4R", kYCrCb, Lay::C4, true, 1, 16, ycbcrP12, ycbcrTo601B,
         C4(zyliYCrCb422ToBGR_8u_C2C4R, 1), 1},
        {"YCbCr422ToRGB_8u_C2P3R", kYCbCr, Lay::P3, false, 1, 4, rgbT, ycbcrTrunc32, CP(zyliYCbCr422ToRGB_8u_C2P3R)},
        {"YCrCb422ToRGB_8u_C2P3R", kYCrCb, Lay::P3, false, 1, 4, rgbT, ycbcrTrunc32, CP(zyliYCrCb422ToRGB_8u_C2P3R)},
    };
}

} // namespace

TEST(YCbCr422ToRGB, EveryMemberByColumn)
{
    // Starting at m.minWidth keeps widths the member rejects out of a loop that expects StatusOk
    // throughout, odd widths included.
    for (const M& m : members())
        for (int w = m.minWidth; w <= 70; ++w)
            for (int h : {1, 3}) {
                GuardedImage<uint8_t> s(w, h, 2);
                s.fillRandom();
                Image d(m.dst, w, h);
                d.fillRandom();
                // Taken after the random fill and before the call, so that it holds the bytes the
                // call must leave alone.
                const auto before = d.snapshot();
                auto dp = d.ptrs();
                const std::string what = m.name + " " + std::to_string(w) + "x" + std::to_string(h);
                ASSERT_EQ(m.call(s.ptr(), s.step(), d.ptr(), dp.data(), d.step(), {w, h}), StatusOk) << what;
                int bad = 0;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w && bad < 5; ++x) {
                        const Trip in = pixelOf(s, m.src, x, y, w);
                        // With w = 37 and block 16, columns 0 to 31 are held to the lane form and
                        // 32 to 36 to the scalar form.
                        const Trip want = (x < w - w % m.block ? m.lane : m.scalar)(in);
                        Trip got{d.at(x, y, 0), d.at(x, y, 1), d.at(x, y, 2)};
                        if (m.bgr)
                            got = {got.c, got.b, got.a};
                        if (!(got == want) || (m.alpha >= 0 && d.at(x, y, 3) != m.alpha)) {
                            ADD_FAILURE() << what << " pixel " << x << " in " << in.a << "," << in.b << "," << in.c
                                          << " got " << got.a << "," << got.b << "," << got.c << " want " << want.a
                                          << "," << want.b << "," << want.c;
                            ++bad;
                        }
                    }
                d.expectOnlyRegion(before, false, what);
            }
}

TEST(YCbCr422ToRGB, PlanarSourceAndGray)
{
    // Width 1 is left out because w / 2 would make empty chroma planes, and the export rejects it
    // with StatusBadSize.
    for (int w = 2; w <= 70; ++w)
        for (int bgr = 0; bgr < 2; ++bgr) {
            const int h = 3;
            GuardedImage<uint8_t> y(w, h, 1, 3), u(w / 2, h, 1, 7), v(w / 2, h, 1, 1), d(w, h, 3);
            y.fillRandom();
            u.fillRandom();
            v.fillRandom();
            d.fillRandom();
            // Saves the last column, three bytes per row, for the odd widths, where the call
            // returns StatusOk without converting that column.
            std::vector<uint8_t> lastBefore;
            for (int r = 0; r < h; ++r)
                for (int c = 0; c < 3; ++c)
                    lastBefore.push_back(d.at(w - 1, r, c));
            const uint8_t* planes[3] = {y.ptr(), u.ptr(), v.ptr()};
            const int32_t steps[3] = {y.step(), u.step(), v.step()};
            const StatusCode st = bgr ? zyliYCbCr422ToBGR_8u_P3C3R(planes, steps, d.ptr(), d.step(), {w, h})
                                      : zyliYCbCr422ToRGB_8u_P3C3R(planes, steps, d.ptr(), d.step(), {w, h});
            ASSERT_EQ(st, StatusOk);
            // The two exports switch form at different columns: at w = 50 the RGB one leaves its
            // lanes at 32 and the BGR one at 48.
            const int block = bgr ? 16 : 32, even = w & ~1;
            for (int r = 0; r < h; ++r)
                for (int x = 0; x < even; ++x) {
                    const Trip in{y.at(x, r), u.at(x / 2, r), v.at(x / 2, r)};
                    // The remainder here follows ycbcrTrunc32, which floors, whereas the packed C3
                    // and C4 members use rounded scalar forms.
                    const Trip want = (x < w - w % block ? ycbcrP12 : ycbcrTrunc32)(in);
                    Trip got{d.at(x, r, 0), d.at(x, r, 1), d.at(x, r, 2)};
                    if (bgr)
                        got = {got.c, got.b, got.a};
                    EXPECT_EQ(got, want) << w << " " << x;
                }
            // A last odd column keeps its bytes.
            if (w % 2) {
                for (int r = 0; r < h; ++r)
                    for (int c = 0; c < 3; ++c)
                        EXPECT_EQ(d.at(w - 1, r, c), lastBefore[size_t(3 * r + c)]) << "odd column written";
            }
            d.expectGuards("planar 4:2:2");
        }
    // Gray: the luma bytes as they are.
    const uint8_t row[6] = {0x10, 0x80, 0x11, 0x90, 0x12, 0x88};
    uint8_t g[3] = {};
    // Three pixels take six bytes, and only bytes 0, 2 and 4 reach the output. There is no
    // studio-range expansion, so 0x10 stays 0x10 instead of becoming 0.
    ASSERT_EQ(zyliYCbCr422ToGray_8u_C2C1R(row, 6, g, 3, {3, 1}), StatusOk);
    EXPECT_EQ(g[0], 0x10);
    EXPECT_EQ(g[1], 0x11);
    EXPECT_EQ(g[2], 0x12);
}

TEST(YCbCr422ToRGB, WorkedValuesAndChecks)
{
    EXPECT_EQ(ycbcrTrunc32({235, 128, 128}), (Trip{254, 254, 254}));
    EXPECT_EQ(hdtvLane({16, 128, 128}), (Trip{16, 16, 16}));
    EXPECT_EQ(hdtvScalar({235, 128, 128}), (Trip{235, 235, 235}));
    // The two forms part by one: the lane sum is 4088 - (371 + 932) = 2785, and 2785 / 16 floors
    // to 174, while the scalar sum 11401050 over 65536 floors to 173.
    EXPECT_EQ(hdtvLane({255, 255, 255}).b, 174);
    EXPECT_EQ(hdtvScalar({255, 255, 255}).b, 173);
    // The lane terms add up to -150 + 402 + 768 + 4 = 1024, and 1024 / 8 = 128. The truncating
    // form gets 8887730 - 532810 = 8354920, which floors to 127.
    EXPECT_EQ(ycbcrP12({0, 0, 10}).b, 128);
    EXPECT_EQ(ycbcrTrunc32({0, 0, 10}).b, 127);
    // Red sums to 12968280 + 1673520 - 14608761 = 33039, just over half a unit, so flooring gives
    // 0. The rounded set B form below reaches 33012 + 32768 = 65780 and gives 1.
    EXPECT_EQ(ycbcrTrunc32({170, 166, 16}).a, 0);
    EXPECT_EQ(ycbcrTo601B({170, 166, 16}).a, 1);
    uint8_t s[8] = {}, d[16] = {};
    // The null middle plane shows whether the size or the plane entries are checked first.
    uint8_t* planes[3] = {d, nullptr, d + 8};
    EXPECT_EQ(zyliYCbCr422ToBGR_8u_C2C3R(s, 4, d, 6, {1, 1}), StatusBadSize);
    // A null destination outranks the zero width here.
    EXPECT_EQ(zyliYCbCr422ToRGB_8u_C2C3R(s, 4, nullptr, 6, {0, 1}), StatusNullPointer);
    // The zero height is reported ahead of the null plane; with a valid size the next call reports
    // the plane.
    EXPECT_EQ(zyliYCbCr422ToRGB_8u_C2P3R(s, 4, planes, 2, {2, 0}), StatusBadSize);
    EXPECT_EQ(zyliYCbCr422ToRGB_8u_C2P3R(s, 4, planes, 2, {2, 1}), StatusNullPointer);
    const uint8_t* sp[3] = {s, s, nullptr};
    const int32_t steps[3] = {4, 2, 2};
    // Unlike the planar destination above, a null source plane outranks the zero width. Once sp[2]
    // is filled in, the size check is reached.
    EXPECT_EQ(zyliYCbCr422ToRGB_8u_P3C3R(sp, steps, d, 6, {0, 1}), StatusNullPointer);
    sp[2] = s;
    EXPECT_EQ(zyliYCbCr422ToRGB_8u_P3C3R(sp, steps, d, 6, {1, 1}), StatusBadSize);
    EXPECT_EQ(zyliYCbCr422ToGray_8u_C2C1R(s, 4, nullptr, 2, {0, 1}), StatusNullPointer);
    EXPECT_EQ(zyliYCbCr422ToGray_8u_C2C1R(s, 4, d, 2, {0, 1}), StatusBadSize);
    // None of the rejected calls may have written to the destination.
    for (uint8_t b : d)
        EXPECT_EQ(b, 0);
}

// 4:2:2 to gray over every width to 70: the vector groups of 32 and the
// bytes after them take the even bytes of each row, nothing else.
TEST(YCbCr422ToRGB, GrayEveryWidth)
{
    for (int w = 1; w <= 70; ++w)
        for (int h : {1, 3}) {
            GuardedImage<uint8_t> s(w, h, 2, 5), d(w, h, 1, 3);
            s.fillRandom();
            d.fillRandom();
            ASSERT_EQ(zyliYCbCr422ToGray_8u_C2C1R(s.ptr(), s.step(), d.ptr(), d.step(), {w, h}), StatusOk);
            // Covers groups and remainder with one rule, since a copied luma byte has no rounding
            // that could differ between them.
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    ASSERT_EQ(d.at(x, y), s.at(x, y, 0)) << w << "x" << h << " at " << x << "," << y;
            d.expectGuards("4:2:2 to gray");
        }
}
