// The affine linear warp: the Init's checks and statuses, the tile calls'
// checks, tiles against the whole, the integer-shift road and a few values
// worked out by hand (the per-pixel reference tests: warp_linear_ref_test).
#include "image/warp_linear_ref.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace zyltest;

namespace {

StatusCode initWith(int sw, int sh, int dw, int dh, int type, const double* m, int dir, int ch, int border,
                    const double* bv, int smooth, bool large = false)
{
    std::vector<unsigned char> raw(1 << 16);
    WarpSpec* spec = reinterpret_cast<WarpSpec*>(raw.data() + 3);
    if (large)
        return zyliWarpAffineLinearInit_L({sw, sh}, {dw, dh}, type, m, dir, ch, border, bv, smooth, spec);
    return zyliWarpAffineLinearInit({sw, sh}, {dw, dh}, type, m, dir, ch, border, bv, smooth, spec);
}

} // namespace

TEST(WarpAffineLinear, InitChecks)
{
    const double m[6] = {0.9, 0.1, 2, -0.1, 0.9, 1};
    const double bv[4] = {1, 2, 3, 4};
    struct Case {
        int sw, sh, dw, dh, type, dir, ch, border, smooth;
        const double* m;
        const double* bv;
        StatusCode want;
    };
    const double singular[6] = {1, 2, 0, 2, 4, 0};
    const double zero[6] = {0, 0, 0, 0, 0, 0};
    const Case cases[] = {
        {20, 20, 20, 20, 13, 0, 1, 1, 0, m, bv, StatusOk},
        {20, 20, 20, 20, 13, 0, 1, 0xF0, 1, m, bv, StatusOk},
        {20, 20, 20, 20, 13, 0, 1, 0x16, 0, m, bv, StatusOk},
        {20, 20, 20, 20, 13, 0, 1, 7, 1, m, nullptr, StatusOk},
        {20, 20, 1, 1, 13, 0, 1, 1, 0, m, bv, StatusOk},
        {20, 20, 20, 20, 13, 0, 1, 0, 0, m, bv, StatusBadBorderType},
        {20, 20, 20, 20, 13, 0, 1, 0x100, 0, m, bv, StatusBadBorderType},
        {20, 20, 20, 20, 13, 0, 1, 1, 0, nullptr, bv, StatusNullPointer},
        {0, 20, 20, 20, 13, 0, 1, 1, 0, m, bv, StatusBadSize},
        {20, 20, 20, 20, 14, 0, 1, 1, 0, m, bv, StatusBadDataType},
        {20, 20, 20, 20, 13, 2, 1, 1, 0, m, bv, StatusBadWarpDirection},
        {20, 20, 20, 20, 13, 0, 1, 1, 0, singular, bv, StatusBadMetrics},
        {20, 20, 20, 20, 13, 0, 1, 1, 0, zero, bv, StatusBadMetrics},
        {20, 20, 20, 20, 13, 0, 1, 6, 0, m, nullptr, StatusNullPointer},
        {20, 20, 20, 20, 13, 0, 2, 1, 0, m, bv, StatusBadChannelCount},
        {20, 20, 20, 20, 13, 0, 1, 1, 1, m, bv, StatusBadMode},
        {20, 20, 20, 20, 13, 0, 1, 6, 1, m, bv, StatusBadMode},
        {1, 20, 20, 20, 13, 0, 1, 1, 0, m, bv, StatusBadSize},
        {20, 20, 33554432, 20, 13, 0, 1, 1, 0, m, bv, StatusSizeOverflow},
    };
    for (const Case& c : cases)
        EXPECT_EQ(initWith(c.sw, c.sh, c.dw, c.dh, c.type, c.m, c.dir, c.ch, c.border, c.bv, c.smooth), c.want)
            << c.sw << "x" << c.sh << " -> " << c.dw << "x" << c.dh << " type " << c.type << " border "
            << c.border;
    // Nothing of the source lands in the destination: a warning for the
    // in-memory borders only.
    const double far[6] = {0.9, 0.1, 500, -0.1, 0.9, 1};
    EXPECT_EQ(initWith(20, 20, 20, 20, 1, far, 0, 1, 7, bv, 0), StatusWarnNoIntersection);
    EXPECT_EQ(initWith(20, 20, 20, 20, 1, far, 0, 1, 0xF0, bv, 0), StatusWarnNoIntersection);
    EXPECT_EQ(initWith(20, 20, 20, 20, 1, far, 0, 1, 1, bv, 0), StatusOk);
    EXPECT_EQ(initWith(20, 20, 20, 20, 1, far, 0, 1, 6, bv, 0), StatusOk);
    const double shiftFar[6] = {1, 0, 500, 0, 1, 0};
    EXPECT_EQ(initWith(20, 20, 20, 20, 1, shiftFar, 0, 1, 7, bv, 0), StatusWarnNoIntersection);
    EXPECT_EQ(initWith(20, 20, 20, 20, 1, shiftFar, 0, 1, 0x17, bv, 0), StatusOk);
}

// The tile calls check their arguments in order and write nothing when one
// fails; a record of another warp, type or layout is refused.
TEST(WarpAffineLinear, TileChecks)
{
    const int sw = 16, sh = 12, dw = 20, dh = 14;
    const double m[6] = {0.8, 0.1, 1, -0.1, 0.9, 0.5};
    const double bv[3] = {1, 2, 3};
    GuardedImage<float> src(sw, sh, 1);
    src.fillRandom();
    GuardedImage<float> dst(dw, dh, 1);
    const auto before = dst.snapshot();
    WarpWorkBuffer buf;
    WarpSpecBuf sb = linearSpec({sw, sh}, {dw, dh}, 13, m, 0, 1, 1, bv);
    ASSERT_EQ(sb.initStatus, StatusOk);
    WarpSpecBuf s3 = linearSpec({sw, sh}, {dw, dh}, 13, m, 0, 3, 1, bv);
    WarpSpecBuf s8 = linearSpec({sw, sh}, {dw, dh}, 1, m, 0, 1, 1, bv);
    WarpSpecBuf sn = nearestSpec({sw, sh}, {dw, dh}, 13, m, 0, 1, 1, bv);
    auto call = [&](WarpSpec* spec, int srcStep, int dstStep, RoiPoint o, RoiSize s) {
        return zyliWarpAffineLinear_32f_C1R(src.ptr(), srcStep, dst.ptr(), dstStep, o, s, spec, buf);
    };
    EXPECT_EQ(call(sb.spec(), src.step(), dst.step(), {0, 0}, {0, 5}), StatusWarnNoOperation);
    EXPECT_EQ(call(sb.spec(), src.step(), dst.step(), {0, 0}, {0, -1}), StatusBadSize);
    EXPECT_EQ(call(sb.spec(), src.step(), dst.step(), {0, 0}, {-1, 4}), StatusBadSize);
    EXPECT_EQ(call(s3.spec(), src.step(), dst.step(), {0, 0}, {4, 4}), StatusBadContext);
    EXPECT_EQ(call(s8.spec(), src.step(), dst.step(), {0, 0}, {4, 4}), StatusBadContext);
    EXPECT_EQ(call(sn.spec(), src.step(), dst.step(), {0, 0}, {4, 4}), StatusBadContext);
    EXPECT_EQ(zyliWarpAffineLinear_32f_C1R_L(src.ptr(), src.step(), dst.ptr(), dst.step(), {0, 0}, {4, 4},
                                             sb.spec(), buf),
              StatusBadContext);
    EXPECT_EQ(zyliWarpAffineLinear_32f_C1R(src.ptr(), src.step(), dst.ptr(), dst.step(), {0, 0}, {4, 4},
                                           nullptr, buf),
              StatusNullPointer);
    EXPECT_EQ(call(sb.spec(), src.step() + 2, dst.step(), {0, 0}, {4, 4}), StatusBadStep);
    EXPECT_EQ(call(sb.spec(), src.step(), dst.step() - 6, {0, 0}, {4, 4}), StatusBadStep);
    EXPECT_EQ(call(sb.spec(), src.step(), dst.step(), {dw, 0}, {4, 4}), StatusOutOfRange);
    EXPECT_EQ(call(sb.spec(), src.step(), dst.step(), {0, -1}, {4, 4}), StatusOutOfRange);
    dst.expectOnlyRegion(before, 0x1, "failed calls");
    dst.expectGuards("failed calls");
    // Cut to the destination: one column written, 48.
    EXPECT_EQ(zyliWarpAffineLinear_32f_C1R(src.ptr(), src.step(), &dst.at(dw - 1, 0), dst.step(), {dw - 1, 0},
                                           {5, 3}, sb.spec(), buf),
              StatusWarnSizeReduced);
    dst.expectGuards("cut tile");
}

// Row bases accumulate from a band's first row and replicate runs start at
// the tile's first column, so tiles reproduce the whole warp exactly when
// the coordinates are exact (dyadic matrix steps).
TEST(WarpAffineLinear, TilesEqualWhole)
{
    const int sw = 37, sh = 29, dw = 53, dh = 41;
    const double dyadic[6] = {0.75, -0.375, 10.3, 0.25, 0.625, -3.7};
    const double bv[4] = {7, 8, 9, 10};
    auto run = [&](auto tag, const double* m, const char* name) {
        using T = decltype(tag);
        GuardedImage<T> src(sw, sh, 3);
        src.fillRandom(250.0);
        for (int border : {1, 6, 7}) {
            WarpSpecBuf sb = linearSpec({sw, sh}, {dw, dh}, warpDataType<T>(), m, 1, 3, border, bv);
            ASSERT_EQ(sb.initStatus, StatusOk);
            GuardedImage<T> whole(dw, dh, 3), tiled(dw, dh, 3);
            auto pat = [](int x, int y, int c) { return T((x * 3 + y * 5 + c) % 101); };
            whole.fill(pat);
            tiled.fill(pat);
            WarpWorkBuffer buf;
            const StatusCode ws = LinearFns<T, 3>::f(src.ptr(), src.step(), whole.ptr(), whole.step(), {0, 0},
                                                     {dw, dh}, sb.spec(), buf);
            ASSERT_EQ(ws, StatusOk);
            for (int ty = 0; ty < dh; ty += 11)
                for (int tx = 0; tx < dw; tx += 17) {
                    const StatusCode st = LinearFns<T, 3>::f(src.ptr(), src.step(), &tiled.at(tx, ty),
                                                              tiled.step(), {tx, ty}, {17, 11}, sb.spec(), buf);
                    EXPECT_TRUE(st == StatusOk || st == StatusWarnSizeReduced || st == StatusWarnNoIntersection);
                }
            for (int y = 0; y < dh; ++y)
                for (int x = 0; x < dw; ++x)
                    for (int c = 0; c < 3; ++c)
                        ASSERT_TRUE(std::memcmp(&tiled.at(x, y, c), &whole.at(x, y, c), sizeof(T)) == 0)
                            << name << " border " << border << " at " << x << "," << y;
            tiled.expectGuards(name);
        }
    };
    run(uint8_t{}, dyadic, "8u");
    run(uint16_t{}, dyadic, "16u");
    run(int16_t{}, dyadic, "16s");
    run(float{}, dyadic, "32f");
    run(double{}, dyadic, "64f");
}

// Values by hand: a constant-border point half a pixel left of the source
// blends the border value with column 0; replicate points beyond a corner
// give the corner pixel; the last column and row take the whole weight.
TEST(WarpAffineLinear, HandValues)
{
    const int sw = 4, sh = 5;
    GuardedImage<double> src(sw, sh, 1);
    src.fill([](int x, int y, int) { return double(10 * y + x + 1); });
    const double b = 100;
    WarpWorkBuffer buf;
    // Destination (x, y) -> source (x - 0.5, y): destination column 0 maps
    // to -0.5.
    const double m[6] = {1, 0, -0.5, 0, 1, 0};
    GuardedImage<double> dst(6, 5, 1);
    WarpSpecBuf sc = linearSpec({sw, sh}, {6, 5}, 19, m, 1, 1, 6, &b);
    ASSERT_EQ(sc.initStatus, StatusOk);
    ASSERT_EQ(zyliWarpAffineLinear_64f_C1R(src.ptr(), src.step(), dst.ptr(), dst.step(), {0, 0}, {6, 5},
                                           sc.spec(), buf),
              StatusOk);
    EXPECT_EQ(dst.at(0, 2), b + 0.5 * (src.at(0, 2) - b));
    EXPECT_EQ(dst.at(1, 2), src.at(0, 2) + 0.5 * (src.at(1, 2) - src.at(0, 2)));
    EXPECT_EQ(dst.at(4, 2), b + 0.5 * (src.at(3, 2) - b));
    EXPECT_EQ(dst.at(5, 2), b); // beyond the outer region: the pre-fill
    // Replicate: far outside every corner.
    const double m2[6] = {3, 0, -7.3, 0, 3, -6.2};
    GuardedImage<float> fsrc(sw, sh, 1);
    fsrc.fill([](int x, int y, int) { return float(10 * y + x + 1); });
    GuardedImage<float> fdst(6, 6, 1);
    WarpSpecBuf sr = linearSpec({sw, sh}, {6, 6}, 13, m2, 1, 1, 1, &b);
    ASSERT_EQ(sr.initStatus, StatusOk);
    ASSERT_EQ(zyliWarpAffineLinear_32f_C1R(fsrc.ptr(), fsrc.step(), fdst.ptr(), fdst.step(), {0, 0}, {6, 6},
                                           sr.spec(), buf),
              StatusOk);
    EXPECT_EQ(fdst.at(0, 0), fsrc.at(0, 0));
    EXPECT_EQ(fdst.at(5, 0), fsrc.at(sw - 1, 0));
    EXPECT_EQ(fdst.at(0, 5), fsrc.at(0, sh - 1));
    EXPECT_EQ(fdst.at(5, 5), fsrc.at(sw - 1, sh - 1));
    // Identity scaled so that destination corners land on source corners
    // exactly: the last column and row are reproduced.
    const double m3[6] = {double(sw - 1) / 6, 0, 0, 0, double(sh - 1) / 4, 0};
    GuardedImage<uint8_t> bsrc(sw, sh, 1);
    bsrc.fill([](int x, int y, int) { return uint8_t(40 * y + 7 * x); });
    GuardedImage<uint8_t> bdst(7, 5, 1);
    WarpSpecBuf sm = linearSpec({sw, sh}, {7, 5}, 1, m3, 1, 1, 7, &b);
    ASSERT_EQ(sm.initStatus, StatusOk);
    ASSERT_EQ(zyliWarpAffineLinear_8u_C1R(bsrc.ptr(), bsrc.step(), bdst.ptr(), bdst.step(), {0, 0}, {7, 5},
                                          sm.spec(), buf),
              StatusOk);
    EXPECT_EQ(bdst.at(6, 4), bsrc.at(sw - 1, sh - 1));
    EXPECT_EQ(bdst.at(0, 0), bsrc.at(0, 0));
    EXPECT_EQ(bdst.at(6, 0), bsrc.at(sw - 1, 0));
}

// An identity with an integral shift copies; the border completes the rest
// (replicate), or only the covered part is written (in memory); a tile that
// misses the covered part under an in-memory border reports 30.
TEST(WarpAffineLinear, IntegerShift)
{
    const int sw = 10, sh = 8, dw = 20, dh = 12;
    GuardedImage<float> src(sw, sh, 3);
    src.fillRandom();
    const double m[6] = {1, 0, 3, 0, 1, -2};
    const double bv[3] = {0.5, 1.5, 2.5};
    WarpWorkBuffer buf;
    for (int border : {1, 6, 7}) {
        WarpSpecBuf sb = linearSpec({sw, sh}, {dw, dh}, 13, m, 0, 3, border, bv);
        ASSERT_EQ(sb.initStatus, StatusOk);
        GuardedImage<float> dst(dw, dh, 3);
        dst.fill([](int, int, int) { return -1.0f; });
        ASSERT_EQ(zyliWarpAffineLinear_32f_C3R(src.ptr(), src.step(), dst.ptr(), dst.step(), {0, 0}, {dw, dh},
                                               sb.spec(), buf),
                  StatusOk);
        for (int y = 0; y < dh; ++y)
            for (int x = 0; x < dw; ++x)
                for (int c = 0; c < 3; ++c) {
                    const int sx = x - 3, sy = y + 2;
                    const bool in = sx >= 0 && sx < sw && sy >= 0 && sy < sh;
                    const float want = in ? src.at(sx, sy, c)
                                       : border == 1 ? src.at(std::clamp(sx, 0, sw - 1), std::clamp(sy, 0, sh - 1), c)
                                       : border == 6 ? float(bv[c])
                                                     : -1.0f;
                    ASSERT_EQ(dst.at(x, y, c), want) << border << " " << x << "," << y;
                }
        if (border == 7) {
            EXPECT_EQ(zyliWarpAffineLinear_32f_C3R(src.ptr(), src.step(), &dst.at(15, 0), dst.step(), {15, 0},
                                                   {5, 5}, sb.spec(), buf),
                      StatusWarnNoIntersection);
        }
    }
}

// The float warp passes on the in-memory kernel's 30 for a tile that holds
// no covered pixel; the 8u and 64f warps report only the clipping.
TEST(WarpAffineLinear, NothingCoveredStatus)
{
    const int sw = 10, sh = 10, dw = 30, dh = 30;
    const double m[6] = {0.9, 0.2, 1, -0.2, 0.9, 2};
    const double bv[1] = {0};
    WarpWorkBuffer buf;
    WarpSpecBuf sf = linearSpec({sw, sh}, {dw, dh}, 13, m, 0, 1, 7, bv);
    WarpSpecBuf s8 = linearSpec({sw, sh}, {dw, dh}, 1, m, 0, 1, 7, bv);
    ASSERT_EQ(sf.initStatus, StatusOk);
    GuardedImage<float> fsrc(sw, sh, 1), fdst(dw, dh, 1);
    GuardedImage<uint8_t> bsrc(sw, sh, 1), bdst(dw, dh, 1);
    const auto fb = fdst.snapshot();
    EXPECT_EQ(zyliWarpAffineLinear_32f_C1R(fsrc.ptr(), fsrc.step(), &fdst.at(20, 20), fdst.step(), {20, 20},
                                           {10, 10}, sf.spec(), buf),
              StatusWarnNoIntersection);
    EXPECT_EQ(zyliWarpAffineLinear_8u_C1R(bsrc.ptr(), bsrc.step(), &bdst.at(20, 20), bdst.step(), {20, 20},
                                          {10, 10}, s8.spec(), buf),
              StatusOk);
    fdst.expectOnlyRegion(fb, 0x1);
    // The 16-bit warps pass it on too.
    WarpSpecBuf s16 = linearSpec({sw, sh}, {dw, dh}, 7, m, 0, 1, 7, bv);
    GuardedImage<int16_t> ssrc(sw, sh, 1), sdst(dw, dh, 1);
    EXPECT_EQ(zyliWarpAffineLinear_16s_C1R(ssrc.ptr(), ssrc.step(), &sdst.at(20, 20), sdst.step(), {20, 20},
                                           {10, 10}, s16.spec(), buf),
              StatusWarnNoIntersection);
}

// 16-bit values by hand: blends of exactly k + 0.5 round to even, a
// constant border fades without wrapping, border values saturate, odd
// steps are refused and negative ones accepted.
TEST(WarpAffineLinear, ShortValues)
{
    const int sw = 6, sh = 4;
    const double half[6] = {1, 0, 0.5, 0, 1, 0};
    const double zero = 0;
    WarpWorkBuffer buf;
    GuardedImage<uint16_t> usrc(sw, sh, 1), udst(sw - 1, sh, 1);
    usrc.fill([](int x, int, int) { return uint16_t(x + 1); });
    WarpSpecBuf su = linearSpec({sw, sh}, {sw - 1, sh}, 5, half, 1, 1, 7, &zero);
    ASSERT_EQ(su.initStatus, StatusOk);
    ASSERT_EQ(zyliWarpAffineLinear_16u_C1R(usrc.ptr(), usrc.step(), udst.ptr(), udst.step(), {0, 0}, {sw - 1, sh},
                                           su.spec(), buf),
              StatusOk);
    const uint16_t want[5] = {2, 2, 4, 4, 6}; // 1.5, 2.5, 3.5, 4.5, 5.5
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw - 1; ++x)
            ASSERT_EQ(udst.at(x, y), want[x]) << x << "," << y;

    GuardedImage<int16_t> ssrc(sw, sh, 1), sdst(sw - 1, sh, 1);
    ssrc.fill([](int x, int, int) { return int16_t(-x - 1); });
    WarpSpecBuf ss = linearSpec({sw, sh}, {sw - 1, sh}, 7, half, 1, 1, 7, &zero);
    EXPECT_EQ(zyliWarpAffineLinear_16s_C1R(ssrc.ptr(), 1001, sdst.ptr(), sdst.step(), {0, 0}, {2, 2}, ss.spec(),
                                           buf),
              StatusBadStep);
    // The rows bottom up (all rows alike here).
    ASSERT_EQ(zyliWarpAffineLinear_16s_C1R(&ssrc.at(0, sh - 1), -ssrc.step(), sdst.ptr(), sdst.step(), {0, 0},
                                           {sw - 1, sh}, ss.spec(), buf),
              StatusOk);
    EXPECT_EQ(sdst.at(0, 3), -2);
    EXPECT_EQ(sdst.at(1, 3), -2);
    EXPECT_EQ(sdst.at(2, 0), -4);

    // A border of 65535 beside zeros: destination column 0 maps to -0.5,
    // half border, half source; column sw to sw - 0.5.
    const double white = 65535, left[6] = {1, 0, -0.5, 0, 1, 0};
    GuardedImage<uint16_t> zsrc(sw, sh, 1), zdst(sw + 2, sh, 1);
    zsrc.fill([](int, int, int) { return uint16_t(0); });
    WarpSpecBuf sc = linearSpec({sw, sh}, {sw + 2, sh}, 5, left, 1, 1, 6, &white);
    ASSERT_EQ(zyliWarpAffineLinear_16u_C1R(zsrc.ptr(), zsrc.step(), zdst.ptr(), zdst.step(), {0, 0}, {sw + 2, sh},
                                           sc.spec(), buf),
              StatusOk);
    EXPECT_EQ(zdst.at(0, 1), 32768); // 32767.5 to even
    EXPECT_EQ(zdst.at(1, 1), 0);
    EXPECT_EQ(zdst.at(sw, 1), 32768);
    EXPECT_EQ(zdst.at(sw + 1, 1), 65535);
    // Border values beyond the type saturate: 40000 for 16s, -5 for 16u.
    const double far[6] = {1, 0, 500.5, 0, 1, 0};
    const double big = 40000, neg = -5;
    WarpSpecBuf fs = linearSpec({sw, sh}, {sw, sh}, 7, far, 1, 1, 6, &big);
    WarpSpecBuf fu = linearSpec({sw, sh}, {sw, sh}, 5, far, 1, 1, 6, &neg);
    GuardedImage<int16_t> fsd(sw, sh, 1);
    GuardedImage<uint16_t> fud(sw, sh, 1);
    ASSERT_EQ(zyliWarpAffineLinear_16s_C1R(ssrc.ptr(), ssrc.step(), fsd.ptr(), fsd.step(), {0, 0}, {sw, sh},
                                           fs.spec(), buf),
              StatusOk);
    ASSERT_EQ(zyliWarpAffineLinear_16u_C1R(zsrc.ptr(), zsrc.step(), fud.ptr(), fud.step(), {0, 0}, {sw, sh},
                                           fu.spec(), buf),
              StatusOk);
    EXPECT_EQ(fsd.at(3, 2), 32767);
    EXPECT_EQ(fud.at(3, 2), 0);
}

// The perspective linear warp hands a record of the affine Init to the
// affine warp of the same type and layout.
TEST(WarpAffineLinear, PerspectiveHandsOver)
{
    const int sw = 23, sh = 19, dw = 27, dh = 21;
    const double m[6] = {0.8, 0.15, 1.5, -0.2, 0.9, 2.25};
    const double bv[3] = {100, 2000, 30000};
    auto run = [&](auto tag, auto affine, auto persp, const char* name) {
        using T = decltype(tag);
        GuardedImage<T> src(sw, sh, 3);
        src.fillRandom();
        WarpSpecBuf sb = linearSpec({sw, sh}, {dw, dh}, warpDataType<T>(), m, 0, 3, 6, bv);
        ASSERT_EQ(sb.initStatus, StatusOk);
        GuardedImage<T> a(dw, dh, 3), p(dw, dh, 3);
        a.fill([](int, int, int) { return T(3); });
        p.fill([](int, int, int) { return T(3); });
        WarpWorkBuffer buf;
        ASSERT_EQ(affine(src.ptr(), src.step(), &a.at(2, 1), a.step(), {2, 1}, {dw - 2, dh - 1}, sb.spec(), buf),
                  StatusOk);
        ASSERT_EQ(persp(src.ptr(), src.step(), &p.at(2, 1), p.step(), {2, 1}, {dw - 2, dh - 1}, sb.spec(), buf),
                  StatusOk);
        for (int y = 0; y < dh; ++y)
            for (int x = 0; x < dw; ++x)
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(p.at(x, y, c), a.at(x, y, c)) << name << " " << x << "," << y;
    };
    run(uint16_t{}, zyliWarpAffineLinear_16u_C3R, zyliWarpPerspectiveLinear_16u_C3R, "16u");
    run(int16_t{}, zyliWarpAffineLinear_16s_C3R, zyliWarpPerspectiveLinear_16s_C3R, "16s");
}

// The smooth-edge pass runs after the 16-bit kernels: it changes pixels
// along the mapped edge only, and nothing outside the destination.
TEST(WarpAffineLinear, ShortSmoothEdge)
{
    const int sw = 21, sh = 17, dw = 30, dh = 26;
    const double m[6] = {0.8, 0.35, -4.5, -0.3, 0.85, 5.25};
    const double bv[3] = {0, 0, 0};
    GuardedImage<int16_t> src(sw, sh, 3);
    src.fillRandom();
    WarpSpecBuf plain = linearSpec({sw, sh}, {dw, dh}, 7, m, 1, 3, 7, bv, 0);
    WarpSpecBuf smooth = linearSpec({sw, sh}, {dw, dh}, 7, m, 1, 3, 7, bv, 1);
    ASSERT_EQ(smooth.initStatus, StatusOk);
    GuardedImage<int16_t> a(dw, dh, 3), b(dw, dh, 3);
    a.fill([](int, int, int) { return int16_t(-1000); });
    b.fill([](int, int, int) { return int16_t(-1000); });
    WarpWorkBuffer buf;
    ASSERT_EQ(zyliWarpAffineLinear_16s_C3R(src.ptr(), src.step(), a.ptr(), a.step(), {0, 0}, {dw, dh}, plain.spec(),
                                           buf),
              StatusOk);
    ASSERT_EQ(zyliWarpAffineLinear_16s_C3R(src.ptr(), src.step(), b.ptr(), b.step(), {0, 0}, {dw, dh},
                                           smooth.spec(), buf),
              StatusOk);
    const RefTables t = refTables(plain.spec(), dh);
    int changed = 0;
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x) {
            const bool deepInside = y > t.innerFirst + 1 && y < t.innerLast - 1 &&
                                    x > t.inner[size_t(y)].first + 1 && x < t.inner[size_t(y)].last - 1;
            for (int c = 0; c < 3; ++c) {
                if (a.at(x, y, c) != b.at(x, y, c)) {
                    ++changed;
                    EXPECT_FALSE(deepInside) << x << "," << y;
                }
            }
        }
    EXPECT_GT(changed, 0);
    b.expectGuards("smooth");
}

// A source edge whose ends differ by a subnormal amount in the destination
// has an infinite slope: the row it lies on gets no covered span that is
// not a number (it became the whole row, and those pixels extrapolated far
// past the source); with the replicate border every value stays within the
// source's range.
TEST(WarpAffineLinear, SubnormalEdgeLeavesNoWildSpan)
{
    const double m[6] = {0x1.f3cp+1, 0x1.f3cp+1, 0x1.f3cp+1, -0x1.00000002p+31, 0x0.0000000000001p-1022, 0};
    int64_t specSize = 0, initSize = 0;
    ASSERT_EQ(zyliWarpAffineGetSize_L({10, 6}, {17, 2}, 1, m, 2, 0, 1, 0, &specSize, &initSize), StatusOk);
    std::vector<unsigned char> spec(size_t(specSize) + 1);
    auto* ps = reinterpret_cast<WarpSpec*>(spec.data() + 1);
    ASSERT_EQ(zyliWarpAffineLinearInit_L({10, 6}, {17, 2}, 1, m, 0, 1, 1, nullptr, 0, ps), StatusOk);
    int64_t bufSize = 0;
    ASSERT_GE(zyliWarpGetBufferSize_L(ps, {17, 2}, &bufSize), 0);
    std::vector<uint8_t> buf(size_t(bufSize) + 1), src(10 * 6), dst(17 * 2, 7);
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = uint8_t(100 + (i * 37) % 50);
    ASSERT_EQ(zyliWarpAffineLinear_8u_C1R_L(src.data(), 10, dst.data(), 17, {0, 0}, {17, 2}, ps, buf.data()), StatusOk);
    for (uint8_t v : dst) {
        EXPECT_GE(v, 100);
        EXPECT_LE(v, 149);
    }
}
