// The affine nearest-neighbour warp: tiles against the whole, the argument
// checks, the integer-shift road, the rounding rules, smooth edges and
// extreme matrices (the per-pixel reference tests: warp_nearest_ref_*).
#include "image/warp_kit.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <random>

#include <sys/mman.h>
#include <unistd.h>

using namespace zyltest;


// Warping tile by tile, tiles running past the destination's edge, gives the
// whole warp at once.
TEST(WarpAffineNearest, TilesEqualWhole)
{
    const int sw = 53, sh = 31, dw = 67, dh = 45;
    GuardedImage<uint8_t> src(sw, sh, 3);
    src.fillRandom();
    const double a = 0.4;
    // Direction 0 takes the matrix as source to destination: a turn by 0.4 rad, a scale of 1.2 and
    // a shift, so the mapped picture is slanted and tile borders cut through its edges.
    const double m[6] = {std::cos(a) * 1.2, -std::sin(a) * 1.2, 9.3, std::sin(a) * 1.2, std::cos(a) * 1.2, -4.1};
    const double bv[3] = {1, 2, 3};
    for (int border : {1, 6, 7}) {
        WarpSpecBuf sb = nearestSpec({sw, sh}, {dw, dh}, 1, m, 0, 3, border, bv);
        ASSERT_EQ(sb.initStatus, StatusOk);
        GuardedImage<uint8_t> whole(dw, dh, 3), tiled(dw, dh, 3);
        // Both images start from the same pattern because border 7 leaves uncovered pixels alone.
        // With different starting contents the final comparison would fail on pixels that neither
        // warp wrote.
        whole.fill([](int x, int y, int c) { return uint8_t(x * 3 + y * 5 + c); });
        tiled.fill([](int x, int y, int c) { return uint8_t(x * 3 + y * 5 + c); });
        uint8_t buf[128];
        ASSERT_EQ(zyliWarpAffineNearest_8u_C3R(src.ptr(), src.step(), whole.ptr(), whole.step(), {0, 0}, {dw, dh},
                                                sb.spec(), buf),
                  StatusOk);
        // 67 is not a multiple of 23, nor 45 of 16: the last column starts at 46 and would end at
        // 69, the last row starts at 32 and would end at 48.
        for (int ty = 0; ty < dh; ty += 16)
            for (int tx = 0; tx < dw; tx += 23) {
                // The pointer addresses the tile's own first pixel while the offset gives its
                // place in the whole destination. The two must agree, since the mapping uses the
                // offset and the writing uses the pointer.
                const StatusCode st = zyliWarpAffineNearest_8u_C3R(src.ptr(), src.step(), &tiled.at(tx, ty),
                                                                    tiled.step(), {tx, ty}, {23, 16}, sb.spec(),
                                                                    buf);
                // A tile that runs over the edge is cut and still warped, and the positive status
                // reports the cut. Tile (46, 0) gives the warning, tile (23, 16) plain success.
                EXPECT_EQ(st, (tx + 23 > dw || ty + 16 > dh) ? StatusWarnSizeReduced : StatusOk);
            }
        for (int y = 0; y < dh; ++y)
            for (int x = 0; x < dw; ++x)
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(tiled.at(x, y, c), whole.at(x, y, c)) << border << " " << x << " " << y;
        tiled.expectGuards();
    }
}

// The identity with an integral translation takes the block-copy road: the
// covered rectangle is the shifted source, the rest follows the border.
TEST(WarpAffineNearest, IntegerShift)
{
    const int sw = 10, sh = 8, dw = 20, dh = 12;
    GuardedImage<int16_t> src(sw, sh, 1);
    // Columns add at most 9 and rows add 100, so every source pixel has its own value and a copy
    // shifted by one pixel in either direction is noticed.
    src.fill([](int x, int y, int) { return int16_t(100 * y + x - 300); });
    const double m[6] = {1, 0, 3, 0, 1, -2};
    // The value lies below the 16-bit range, so the constant border must arrive as -32768.
    const double bv[1] = {-40000.0};
    uint8_t buf[128];
    // 0x11 shares its low digit with the replicating kind 1, yet the expected result is that of 7:
    // uncovered pixels keep the 1234 they were filled with.
    for (int border : {1, 6, 7, 0x11}) {
        WarpSpecBuf sb = nearestSpec({sw, sh}, {dw, dh}, 7, m, 0, 1, border, bv);
        // The exact size is pinned, so a change to the spec that alters it for this case shows up
        // here.
        ASSERT_EQ(sb.specSize, 416);
        ASSERT_EQ(sb.initStatus, StatusOk);
        GuardedImage<int16_t> dst(dw, dh, 1);
        dst.fill([](int, int, int) { return int16_t(1234); });
        ASSERT_EQ(zyliWarpAffineNearest_16s_C1R(src.ptr(), src.step(), dst.ptr(), dst.step(), {0, 0}, {dw, dh},
                                                 sb.spec(), buf),
                  StatusOk);
        for (int y = 0; y < dh; ++y)
            for (int x = 0; x < dw; ++x) {
                // This undoes the source-to-destination shift (3, -2). Destination (3, 0) takes
                // source (0, 2), which holds -100; the covered rectangle is columns 3 to 12 and
                // rows 0 to 5.
                const int sx = x - 3, sy = y + 2;
                const bool in = sx >= 0 && sx < sw && sy >= 0 && sy < sh;
                int16_t want = 1234;
                if (in)
                    want = src.at(sx, sy);
                else if (border == 1)
                    want = src.at(std::clamp(sx, 0, sw - 1), std::clamp(sy, 0, sh - 1));
                else if (border == 6)
                    want = -32768;
                ASSERT_EQ(dst.at(x, y), want) << border << " " << x << " " << y;
            }
        dst.expectGuards();
    }
    // A tile wholly outside the shifted source.
    for (int border : {1, 6, 7}) {
        WarpSpecBuf sb = nearestSpec({sw, sh}, {dw, dh}, 7, m, 0, 1, border, bv);
        GuardedImage<int16_t> dst(4, 3, 1);
        dst.fill([](int, int, int) { return int16_t(55); });
        // Destination columns 15 to 18 map to source columns 12 to 15 and rows 9 to 11 to source
        // rows 11 to 13, all past the 10 by 8 source. The tile itself fits the 20 by 12
        // destination, so no size warning is due.
        const StatusCode st = zyliWarpAffineNearest_16s_C1R(src.ptr(), src.step(), dst.ptr(), dst.step(), {15, 9},
                                                             {4, 3}, sb.spec(), buf);
        EXPECT_EQ(st, StatusOk); // the tile calls do not pass the road's status on
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) {
                // Being beyond both the right and the bottom edge, every pixel clamps to the
                // source's last corner, (9, 7), which holds 409.
                const int16_t want = border == 1 ? src.at(sw - 1, sh - 1) : border == 6 ? -32768 : 55;
                EXPECT_EQ(dst.at(x, y), want);
            }
    }
    // Moving the source off the destination: status 30 with border 7 only.
    const double far[6] = {1, 0, 500, 0, 1, 0};
    // The ten source columns land on 500 to 509 while the destination ends at 19. Kind 6 still has
    // border pixels to write, so it reports success.
    EXPECT_EQ(nearestSpec({sw, sh}, {dw, dh}, 7, far, 0, 1, 7, bv).initStatus, StatusWarnNoIntersection);
    EXPECT_EQ(nearestSpec({sw, sh}, {dw, dh}, 7, far, 0, 1, 6, bv).initStatus, StatusOk);
    EXPECT_EQ(nearestSpec({sw, sh}, {dw, dh}, 7, far, 0, 1, 0xF0, bv).initStatus, StatusOk);
}

// Halves round upward, and the two kernel kinds differ just below a half:
// the wide kernel (a step of 2^31 bytes or more) rounds 0.49999999999999994
// to 0, the narrow one to 1. All rows map to source row 0, so the large
// source step never reaches memory beyond the first row.
TEST(WarpAffineNearest, RoundingOfNarrowAndWideKernels)
{
    const int sw = 8, sh = 2, dw = 6, dh = 3;
    std::vector<uint8_t> row(sw);
    for (int i = 0; i < sw; ++i)
        row[i] = uint8_t(10 + i);
    const double bv[1] = {0};
    // Returns the source column that destination pixel (0, 0) was taken from: the source row holds
    // 10 plus the column index, so subtracting 10 gives the index back.
    auto columns = [&](double a02, int64_t srcStep) {
        // Direction 1 takes the matrix as destination to source, so a02 is the exact source x of
        // the first pixel. The 1e-9 keeps the matrix invertible, as a zero there would make it
        // singular, and still sends rows 0 to 2 to source row 0.
        const double m[6] = {1, 0, a02, 0, 1e-9, 0};
        WarpSpecBuf sb = nearestSpec({sw, sh}, {dw, dh}, 1, m, 1, 1, 1, bv, 0, true);
        EXPECT_EQ(sb.initStatus, StatusOk);
        std::vector<uint8_t> d(size_t(dw * dh), 0);
        uint8_t buf[128];
        EXPECT_EQ(zyliWarpAffineNearest_8u_C1R_L(row.data(), srcStep, d.data(), dw, {0, 0}, {dw, dh}, sb.spec(),
                                                  buf),
                  StatusOk);
        return int(d[0]) - 10;
    };
    // These are the two steps on either side of the switch between the kernels: 2^31 - 1 is the
    // last narrow one, 2^31 the first wide one.
    const int64_t narrow = (int64_t(1) << 31) - 1, wide = int64_t(1) << 31;
    EXPECT_EQ(columns(2.5, narrow), 3);
    EXPECT_EQ(columns(2.5, wide), 3);
    // Upward means towards plus infinity, not away from zero: -0.5 goes to 0, not to -1.
    EXPECT_EQ(columns(-0.5, narrow), 0);
    // This is the largest double below 0.5. Adding 0.5 to it in double precision gives exactly
    // 1.0, so rounding by adding a half and taking the floor yields 1.
    EXPECT_EQ(columns(0.49999999999999994, narrow), 1);
    EXPECT_EQ(columns(0.49999999999999994, wide), 0);
    // A negative step of the same magnitude also counts as wide. The far negative coordinate is
    // clamped to the first column by the replicated border.
    EXPECT_EQ(columns(-wide, -wide), 0);
    // The coordinate exceeds the 32-bit integer range, so it has to be clamped without wrapping to
    // end up on the last column, 7.
    EXPECT_EQ(columns(1e12, wide), sw - 1);
}

// Every check of the Init and the tile calls, in order.
TEST(WarpAffineNearest, ArgumentChecks)
{
    // Despite its name this is a scale by 1.1 and 0.9, so specs made from it do not describe a
    // whole-pixel shift.
    const double id[6] = {1.1, 0, 0, 0, 0.9, 0};
    const double bv[4] = {0, 0, 0, 0};
    std::vector<unsigned char> raw(4096);
    WarpSpec* sp = reinterpret_cast<WarpSpec*>(raw.data());
    struct Case {
        RoiSize s, d;
        int type, dir, ch, border, smooth;
        const double* bv;
        const double* m;
        StatusCode want;
    };
    // The determinant is 1 * 1 - 1 * 1 = 0.
    const double sing[6] = {1, 1, 0, 1, 1, 0};
    // Some rows break two rules at once to fix which check comes first: an empty source with type
    // 3 reports the size, and two channels with a singular matrix report the matrix. A null border
    // value is refused for the constant kind 6 but accepted for 7, and smoothing is refused for 6
    // but accepted for 0x17. Reordering the checks in the Init changes these results.
    const Case cases[] = {
        {{8, 8}, {8, 8}, 1, 0, 1, 0x100, 0, bv, id, StatusBadBorderType},
        {{8, 8}, {8, 8}, 1, 0, 1, 2, 0, bv, id, StatusBadBorderType},
        {{8, 8}, {8, 8}, 1, 0, 1, 1, 0, bv, nullptr, StatusNullPointer},
        {{0, 8}, {8, 8}, 3, 0, 1, 1, 0, bv, id, StatusBadSize},
        {{8, 8}, {8, 8}, 3, 0, 1, 1, 0, bv, id, StatusBadDataType},
        {{8, 8}, {8, 8}, 1, 2, 1, 1, 0, bv, id, StatusBadWarpDirection},
        {{8, 8}, {8, 8}, 1, 0, 2, 1, 0, bv, sing, StatusBadMetrics},
        {{8, 8}, {8, 8}, 1, 0, 2, 6, 0, nullptr, id, StatusNullPointer},
        {{8, 8}, {8, 8}, 1, 0, 1, 7, 0, nullptr, id, StatusOk},
        {{8, 8}, {8, 8}, 1, 0, 2, 1, 0, bv, id, StatusBadChannelCount},
        {{8, 8}, {8, 8}, 1, 0, 1, 6, 1, bv, id, StatusBadMode},
        {{8, 8}, {8, 8}, 1, 0, 1, 0x17, 1, bv, id, StatusOk},
        {{1, 8}, {8, 8}, 1, 0, 1, 1, 0, bv, id, StatusBadSize},
        {{8, 8}, {0x2000000, 8}, 1, 0, 1, 1, 0, bv, id, StatusSizeOverflow},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zyliWarpAffineNearestInit(c.s, c.d, c.type, c.m, c.dir, c.ch, c.border, c.bv, c.smooth, sp), c.want)
            << c.border << " " << c.type;

    // Tile calls.
    const RoiSize s{16, 16}, d{20, 10};
    // The spec is for 32f, three channels and the 32-bit form; the calls below depart from it one
    // point at a time.
    WarpSpecBuf sb = nearestSpec(s, d, 13, id, 0, 3, 6, bv);
    ASSERT_EQ(sb.initStatus, StatusOk);
    // The buffers have room for four channels, so the calls with a mismatched channel count get
    // valid memory and must be refused because of the spec.
    std::vector<float> src(16 * 16 * 4), dst(20 * 10 * 4);
    uint8_t buf[128];
    const int ss = 16 * 4 * 4, ds = 20 * 4 * 4;
    EXPECT_EQ(zyliWarpAffineNearest_32f_C4R(src.data(), ss, dst.data(), ds, {0, 0}, d, sb.spec(), buf),
              StatusBadContext);
    // The channel count and type match here; the 64-bit export refuses a spec made for the 32-bit
    // form.
    EXPECT_EQ(zyliWarpAffineNearest_32f_C3R_L(src.data(), ss, dst.data(), ds, {0, 0}, {20, 10}, sb.spec(), buf),
              StatusBadContext);
    EXPECT_EQ(zyliWarpAffineNearest_32f_C3R(src.data(), ss, dst.data(), ds, {0, 0}, d, sb.spec(), nullptr),
              StatusNullPointer);
    // The channel count is wrong here too, but the empty tile is answered first.
    EXPECT_EQ(zyliWarpAffineNearest_32f_C4R(src.data(), ss, dst.data(), ds, {0, 0}, {0, 5}, sb.spec(), buf),
              StatusWarnNoOperation);
    EXPECT_EQ(zyliWarpAffineNearest_32f_C3R(src.data(), ss, dst.data(), ds, {0, 0}, {-1, 5}, sb.spec(), buf),
              StatusBadSize);
    // 301 is not a multiple of the four bytes of a float. The same step is accepted for bytes at
    // the end of this test.
    EXPECT_EQ(zyliWarpAffineNearest_32f_C3R(src.data(), 301, dst.data(), ds, {0, 0}, d, sb.spec(), buf),
              StatusBadStep);
    // Column 20 is the first one outside a destination 20 wide, so the offset is an error. Column
    // 19 is still inside, and the ten-wide tile below is cut to one column.
    EXPECT_EQ(zyliWarpAffineNearest_32f_C3R(src.data(), ss, dst.data(), ds, {20, 0}, {1, 1}, sb.spec(), buf),
              StatusOutOfRange);
    EXPECT_EQ(zyliWarpAffineNearest_32f_C3R(src.data(), ss, dst.data(), ds, {19, 0}, {10, 1}, sb.spec(), buf),
              StatusWarnSizeReduced);
    WarpSpecBuf s8 = nearestSpec(s, d, 1, id, 0, 1, 1, bv);
    std::vector<uint8_t> s8b(16 * 301), d8b(20 * 10);
    EXPECT_EQ(zyliWarpAffineNearest_8u_C1R(s8b.data(), 301, d8b.data(), 20, {0, 0}, d, s8.spec(), buf), StatusOk);
}

// Border values reach the element type by rounding to nearest and
// saturation.
TEST(WarpAffineNearest, BorderValueConversion)
{
    const double m[6] = {1, 0, 100.5, 0, 1, 0}; // everything maps outside the source
    uint8_t buf[128];
    {
        const double bv[3] = {300.7, -4.2, 2.5};
        WarpSpecBuf sb = nearestSpec({8, 8}, {4, 2}, 1, m, 1, 3, 6, bv);
        // The destination starts at 9, a value that none of the expected results equals, so a
        // pixel left unwritten fails the check.
        std::vector<uint8_t> src(64 * 3), dst(4 * 2 * 3, 9);
        ASSERT_EQ(zyliWarpAffineNearest_8u_C3R(src.data(), 24, dst.data(), 12, {0, 0}, {4, 2}, sb.spec(), buf),
                  StatusOk);
        EXPECT_EQ(dst[0], 255);
        EXPECT_EQ(dst[1], 0);
        // Border values at a half go to the even neighbour, 2.5 to 2, unlike coordinates, whose
        // halves go upward.
        EXPECT_EQ(dst[2], 2);
    }
    {
        const double bv[1] = {-40000};
        WarpSpecBuf sb = nearestSpec({8, 8}, {4, 2}, 7, m, 1, 1, 6, bv);
        std::vector<int16_t> src(64), dst(8, 9);
        ASSERT_EQ(zyliWarpAffineNearest_16s_C1R(src.data(), 16, dst.data(), 8, {0, 0}, {4, 2}, sb.spec(), buf),
                  StatusOk);
        // Index 7 is the last pixel of the 4 by 2 destination, so the border fill has to reach the
        // end of the second row.
        EXPECT_EQ(dst[7], -32768);
    }
}

// The slanted edges of a rotated image are blended with their inside
// neighbours; pixels away from the edges and outside the edge rim keep what
// the warp wrote.
TEST(WarpAffineNearest, SmoothEdgesBlendOnlyTheRim)
{
    const int sw = 20, sh = 20, dw = 40, dh = 40;
    GuardedImage<uint8_t> src(sw, sh, 1);
    // A flat source of 200 over a zero destination makes the plain warp a mask: 200 inside the
    // turned picture, 0 outside. Any other value in the second image can then come only from
    // smoothing.
    src.fill([](int, int, int) { return uint8_t(200); });
    const double a = 0.3;
    // The turned square lies wholly within the 40 by 40 destination, its corners near (10, 5),
    // (28, 11), (22, 29) and (4, 23), so all four slanted edges are visible.
    const double m[6] = {std::cos(a), -std::sin(a), 10, std::sin(a), std::cos(a), 5};
    const double bv[1] = {0};
    uint8_t buf[128];
    WarpSpecBuf plain = nearestSpec({sw, sh}, {dw, dh}, 1, m, 0, 1, 7, bv, 0);
    WarpSpecBuf smooth = nearestSpec({sw, sh}, {dw, dh}, 1, m, 0, 1, 7, bv, 1);
    GuardedImage<uint8_t> d0(dw, dh, 1), d1(dw, dh, 1);
    d0.fill([](int, int, int) { return uint8_t(0); });
    d1.fill([](int, int, int) { return uint8_t(0); });
    ASSERT_EQ(zyliWarpAffineNearest_8u_C1R(src.ptr(), src.step(), d0.ptr(), d0.step(), {0, 0}, {dw, dh},
                                            plain.spec(), buf),
              StatusOk);
    ASSERT_EQ(zyliWarpAffineNearest_8u_C1R(src.ptr(), src.step(), d1.ptr(), d1.step(), {0, 0}, {dw, dh},
                                            smooth.spec(), buf),
              StatusOk);
    int blended = 0;
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x) {
            if (d0.at(x, y) == 200) {
                EXPECT_EQ(d1.at(x, y), 200); // inside pixels are only read
            } else if (d1.at(x, y) != 0) {
                ++blended;
                EXPECT_LT(d1.at(x, y), 200);
            }
        }
    // The four sides are about 20 pixels long each; this asks for more than ten blended pixels per
    // side on average.
    EXPECT_GT(blended, 4 * 10);
    d1.expectGuards();
}

// Non-finite and extreme matrices get a status and never write outside the
// destination (or read outside the source).
TEST(WarpAffineNearest, NonFiniteAndExtremeMatrices)
{
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    // Besides the non-finite entries there are finite ones that break down in the arithmetic: the
    // determinant of the 1e300 scale overflows to infinity, that of the 1e-150 scale is 1e-300,
    // and the last matrix has one of about zero.
    const double mats[][6] = {{nan, 0, 0, 0, 1, 0},       {1, 0, nan, 0, 1, 0},  {inf, 0, 0, 0, 1, 0},
                              {1, 0, 0, 0, 1, -inf},      {1e300, 0, 0, 0, 1e300, 0},
                              {1e-150, 0, 3, 0, 1e-150, 2}, {1e200, 1, -1e200, 3, 1e200, 5},
                              {1, 1e-12, 0, 1e-12, 1e-24, 0}};
    GuardedImage<uint8_t> src(9, 7, 3);
    src.fillRandom();
    const double bv[3] = {1, 2, 3};
    uint8_t buf[128];
    for (const auto& m : mats)
        for (int dir = 0; dir < 2; ++dir)
            for (int border : {1, 6, 7, 0xF0}) {
                int specSize = 0, init = 0;
                // Negative statuses are errors and positive ones warnings. A matrix may be refused
                // by the size call or later by the Init, and in both places the metrics error is
                // the one accepted.
                const StatusCode sz = zyliWarpAffineGetSize({9, 7}, {13, 11}, 1, m, 1, dir, border, &specSize, &init);
                if (sz < 0) {
                    EXPECT_EQ(sz, StatusBadMetrics);
                    continue;
                }
                WarpSpecBuf sb = nearestSpec({9, 7}, {13, 11}, 1, m, dir, 3, border, bv);
                if (sb.initStatus < 0) {
                    EXPECT_EQ(sb.initStatus, StatusBadMetrics);
                    continue;
                }
                GuardedImage<uint8_t> dst(13, 11, 3);
                const StatusCode st = zyliWarpAffineNearest_8u_C3R(src.ptr(), src.step(), dst.ptr(), dst.step(), {0, 0},
                                                                    {13, 11}, sb.spec(), buf);
                // Border 7 may find that no pixel maps into the source, which is a warning and not
                // a failure here.
                EXPECT_TRUE(st == StatusOk || st == StatusWarnNoIntersection) << st;
                dst.expectGuards();
                src.expectGuards();
            }
}

// The vector rows read each pixel through a 32-bit word that ends with it
// (or starts at the image's first byte): a source whose first byte starts a
// page and whose last byte ends one, between unreadable pages, is warped
// without a fault and as the same source elsewhere in memory.
template <class T, int C, class Fn>
void checkFencedSource(Fn fn)
{
    const int W = 64, H = 64;
    // 64 * 64 is 4096, so one-byte pixels fill exactly one page of 4 KB. The size must be a whole
    // number of pages for both ends of the source to touch a fence.
    const size_t page = size_t(sysconf(_SC_PAGESIZE)), bytes = size_t(W) * H * C * sizeof(T);
    ASSERT_EQ(bytes % page, 0u);
    // Everything is reserved without access first, then the middle is opened, which leaves one
    // unreadable page before the source and one after it.
    char* map = static_cast<char*>(mmap(nullptr, bytes + 2 * page, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(map, MAP_FAILED);
    ASSERT_EQ(mprotect(map + page, bytes, PROT_READ | PROT_WRITE), 0);
    T* fenced = reinterpret_cast<T*>(map + page);
    GuardedImage<T> plain(W, H, C);
    plain.fillRandom();
    // Rows are copied one at a time because the fenced source is packed with no padding, while the
    // guarded image has its own step. Padding after the last row would keep the last pixel away
    // from the fence.
    for (int y = 0; y < H; ++y)
        std::memcpy(fenced + size_t(y) * W * C, &plain.at(0, y), size_t(W) * C * sizeof(T));
    // The map enlarges by about 1.3 and keeps both ends of the source in view: destination (0, 0)
    // takes source pixel (0, 0), and the last pixel, (63, 63), lands near (83, 79). Both fenced
    // ends are therefore really read.
    const double m[6] = {1.31, 0.02, -0.4, -0.03, 1.29, -0.6};
    const double bv[4] = {1, 2, 3, 4};
    const int dw = 90, dh = 88;
    // Kinds 1 and 6 write every destination pixel, so the two results can be compared whole
    // without filling them first. Kind 7 would leave pixels unwritten.
    for (int border : {1, 6}) {
        WarpSpecBuf sb = nearestSpec({W, H}, {dw, dh}, warpDataType<T>(), m, 0, C, border, bv);
        ASSERT_EQ(sb.initStatus, StatusOk);
        GuardedImage<T> a(dw, dh, C), b(dw, dh, C);
        uint8_t buf[128];
        ASSERT_GE(fn(fenced, W * C * int(sizeof(T)), a.ptr(), a.step(), RoiPoint{0, 0}, RoiSize{dw, dh}, sb.spec(), buf), 0);
        ASSERT_GE(fn(plain.ptr(), plain.step(), b.ptr(), b.step(), RoiPoint{0, 0}, RoiSize{dw, dh}, sb.spec(), buf), 0);
        for (int y = 0; y < dh; ++y)
            ASSERT_EQ(std::memcmp(&a.at(0, y), &b.at(0, y), size_t(dw) * C * sizeof(T)), 0) << "row " << y << " border " << border;
    }
    munmap(map, bytes + 2 * page);
}

// Pixels of one and three bytes are narrower than the 32-bit word, so a word ending with the very
// first pixel would begin three bytes or one byte before the image, in the unreadable page. Pixels
// of four bytes fill the word exactly.
TEST(WarpAffineNearest, SourceBetweenUnreadablePages)
{
    checkFencedSource<uint8_t, 1>(zyliWarpAffineNearest_8u_C1R);
    checkFencedSource<uint8_t, 3>(zyliWarpAffineNearest_8u_C3R);
    checkFencedSource<uint8_t, 4>(zyliWarpAffineNearest_8u_C4R);
    checkFencedSource<float, 1>(zyliWarpAffineNearest_32f_C1R);
}
