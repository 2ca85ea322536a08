// The perspective cubic warp's exact cases, tiles against the whole, the
// affine hand-over, the checks of the Init and of the tile exports in their
// order, and extreme matrices.
#include "image/warp_kit.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cstring>
#include <random>
#include <xmmintrin.h>

using namespace zyltest;

namespace {

const RoiRect kInf = {-0x40000000, -0x40000000, 0x7FFFFFFF, 0x7FFFFFFF};

struct CubicSpec {
    std::vector<unsigned char> raw;
    StatusCode sizeStatus = StatusOk, initStatus = StatusOk;
    int specSize = 0;
    WarpSpec* spec() { return reinterpret_cast<WarpSpec*>(raw.data() + 1); }
};

CubicSpec cubicSpec(RoiSize src, RoiRect roi, RoiSize dst, int type, const double* m, int dir, int ch, double B,
                    double C, int border, const double* bv, int blend = 0)
{
    CubicSpec b;
    int init = 0;
    b.sizeStatus = zyliWarpPerspectiveGetSize(src, roi, dst, type, m, 6, dir, border, &b.specSize, &init);
    if (b.sizeStatus < 0)
        return b;
    b.raw.assign(size_t(b.specSize) + 1, 0xCD);
    std::vector<uint8_t> ib(size_t(init) + 1);
    b.initStatus = zyliWarpPerspectiveCubicInit(src, roi, dst, type, m, dir, ch, B, C, border, bv, blend, b.spec(),
                                                ib.data());
    return b;
}

std::vector<uint8_t> workBuffer(const WarpSpec* spec, int w)
{
    int n = 0;
    EXPECT_GE(zyliWarpGetBufferSize(spec, {w, 1}, &n), 0);
    return std::vector<uint8_t>(size_t(n), 0x5A);
}

const double kId[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

} // namespace

// B = 0 reproduces the source at whole-pixel points (any C, every kind, the
// edge and interior paths alike); B = 1, C = 0 blends 1/6, 2/3, 1/6.
TEST(WarpPerspectiveCubic, ExactCases)
{
    const int sw = 11, sh = 7;
    GuardedImage<float> src(sw, sh, 3);
    src.fillRandom();
    for (int border : {1, 6, 7}) {
        for (double C : {0.5, 0.75}) {
            const double bv[3] = {1, 2, 3};
            CubicSpec sb = cubicSpec({sw, sh}, kInf, {sw, sh}, 13, kId, 0, 3, 0.0, C, border, bv);
            ASSERT_EQ(sb.initStatus, StatusOk);
            GuardedImage<float> dst(sw, sh, 3);
            std::vector<uint8_t> buf = workBuffer(sb.spec(), sw);
            ASSERT_EQ(zyliWarpPerspectiveCubic_32f_C3R(src.ptr(), src.step(), dst.ptr(), dst.step(), {0, 0},
                                                       {sw, sh}, sb.spec(), buf.data()),
                      StatusOk);
            for (int y = 0; y < sh; ++y)
                for (int x = 0; x < sw; ++x)
                    for (int c = 0; c < 3; ++c)
                        ASSERT_EQ(dst.at(x, y, c), src.at(x, y, c)) << border << " " << x << " " << y;
        }
    }
    // B-spline on a single bright pixel: 6 * 6 * 36 spreads as 1, 4, 1 by 1, 4, 1.
    GuardedImage<int16_t> s16(9, 9, 1);
    s16.fill([](int x, int y, int) { return int16_t(x == 4 && y == 4 ? 1296 : 0); });
    CubicSpec bs = cubicSpec({9, 9}, kInf, {9, 9}, 7, kId, 0, 1, 1.0, 0.0, 1, nullptr);
    GuardedImage<int16_t> d16(9, 9, 1);
    std::vector<uint8_t> buf = workBuffer(bs.spec(), 9);
    ASSERT_EQ(zyliWarpPerspectiveCubic_16s_C1R(s16.ptr(), s16.step(), d16.ptr(), d16.step(), {0, 0}, {9, 9},
                                               bs.spec(), buf.data()),
              StatusOk);
    const int16_t want[3][3] = {{36, 144, 36}, {144, 576, 144}, {36, 144, 36}};
    for (int y = 3; y <= 5; ++y)
        for (int x = 3; x <= 5; ++x)
            EXPECT_EQ(d16.at(x, y), want[y - 3][x - 3]) << x << " " << y;
    EXPECT_EQ(d16.at(2, 4), 0);
}

// The constant border's blend (Catmull-Rom at x = -0.5 over 100, 100, 200,
// 200 gives 150), 16s saturation, ties to even, and a caller's rounding
// mode, which the warp follows and gives back.
TEST(WarpPerspectiveCubic, BorderRoundingAndSaturation)
{
    const int sw = 8, sh = 9;
    GuardedImage<int16_t> src(sw, sh, 1);
    src.fill([](int x, int, int) { return int16_t(x < 2 ? 200 : x < 4 ? -32768 : 32767); });
    const double bv[1] = {100};
    const double shift[9] = {1, 0, -0.5, 0, 1, 0, 0, 0, 1};
    CubicSpec sb = cubicSpec({sw, sh}, kInf, {sw, sh}, 7, shift, 1, 1, 0.0, 0.5, 6, bv);
    ASSERT_EQ(sb.initStatus, StatusOk);
    GuardedImage<int16_t> dst(sw, sh, 1);
    std::vector<uint8_t> buf = workBuffer(sb.spec(), sw);
    ASSERT_EQ(zyliWarpPerspectiveCubic_16s_C1R(src.ptr(), src.step(), dst.ptr(), dst.step(), {0, 0}, {sw, sh},
                                               sb.spec(), buf.data()),
              StatusOk);
    EXPECT_EQ(dst.at(0, 5), 150);
    EXPECT_EQ(dst.at(5, 5), 32767);  // overshoot after the step up (36863)
    EXPECT_EQ(dst.at(3, 5), -32768); // undershoot before it (-38924)

    // Midway between 2 and 3 (2.5) and between 3 and 4 (3.5) with the
    // linear-like weights of B = 0, C = 0 on a ramp whose outer taps cancel.
    GuardedImage<uint8_t> s8(8, 5, 1);
    s8.fill([](int x, int, int) { return uint8_t(x + 1); });
    const double half[9] = {1, 0, 0.5, 0, 1, 0, 0, 0, 1};
    CubicSpec hb = cubicSpec({8, 5}, kInf, {8, 5}, 1, half, 1, 1, 0.0, 0.0, 1, nullptr);
    GuardedImage<uint8_t> d8(8, 5, 1);
    std::vector<uint8_t> b8 = workBuffer(hb.spec(), 8);
    ASSERT_EQ(zyliWarpPerspectiveCubic_8u_C1R(s8.ptr(), s8.step(), d8.ptr(), d8.step(), {0, 0}, {8, 5},
                                              hb.spec(), b8.data()),
              StatusOk);
    EXPECT_EQ(d8.at(1, 2), 2); // 2.5 to even
    EXPECT_EQ(d8.at(2, 2), 4); // 3.5 to even
    const unsigned saved = _mm_getcsr();
    _mm_setcsr((saved & ~0x6000u) | 0x6000u); // toward zero
    ASSERT_EQ(zyliWarpPerspectiveCubic_8u_C1R(s8.ptr(), s8.step(), d8.ptr(), d8.step(), {0, 0}, {8, 5},
                                              hb.spec(), b8.data()),
              StatusOk);
    const unsigned after = _mm_getcsr();
    _mm_setcsr(saved);
    EXPECT_EQ(d8.at(1, 2), 2);
    EXPECT_EQ(d8.at(2, 2), 3);
    EXPECT_EQ(after & 0xE810u, (saved & ~0x6000u & 0xE810u) | 0x6000u) << "control bits not given back";
}

// Tile by tile equals the whole for every border kind. The source points of
// a run depend in their last bits on where the run starts and ends (the
// shared divisions), so bit equality needs points that are exact: a matrix
// exact in binary with a power-of-two denominator. Three and four channels
// can still differ in the last bit where a tile ends an interior run on an
// odd pixel, and a true perspective in the points' last bits: those are
// compared within one step (1e-3 for floats). A map that keeps the whole
// destination inside the source, cut into tiles two pixels wide, computes
// every pixel by the pixel-pair path that the whole computes eight at a
// time: the two agree bit for bit.
TEST(WarpPerspectiveCubic, TilesEqualWhole)
{
    const int sw = 41, sh = 33, dw = 57, dh = 45;
    const double exact[9] = {0.875, 0.125, -7, -0.0625, 0.9375, 4.5, 0, 0, 2};
    const double persp[9] = {0.875, 0.125, -3.5, -0.0625, 0.9375, 2.25, 0.0009765625, 0.001953125, 1};
    const double inside[9] = {1, 0.25, 5, 0.125, 1, 6.5, 0, 0, 2};
    const double bv[4] = {9, 8, 7, 6};
    auto run = [&](auto tag, int ch, auto fn) {
        using T = typename decltype(tag)::type;
        // A frame of one pixel around the source for the in-memory word.
        GuardedImage<T> framed(sw + 2, sh + 2, ch);
        framed.fillRandom();
        const T* srcPtr = &framed.at(1, 1);
        for (const double* m : {exact, persp, inside})
            for (int border : {1, 6, 7, 0xF0}) {
                CubicSpec sb =
                    cubicSpec({sw, sh}, kInf, {dw, dh}, warpDataType<T>(), m, 1, ch, 0.25, 0.6, border, bv);
                ASSERT_EQ(sb.initStatus, StatusOk) << border;
                GuardedImage<T> whole(dw, dh, ch), tiled(dw, dh, ch);
                whole.fill([](int x, int y, int c) { return T(x * 3 + y * 5 + c); });
                tiled.fill([](int x, int y, int c) { return T(x * 3 + y * 5 + c); });
                std::vector<uint8_t> buf = workBuffer(sb.spec(), dw);
                ASSERT_EQ(fn(srcPtr, framed.step(), whole.ptr(), whole.step(), RoiPoint{0, 0}, RoiSize{dw, dh},
                             sb.spec(), buf.data()),
                          StatusOk);
                const int tw = m == inside ? 2 : 13;
                for (int ty = 0; ty < dh; ty += 16)
                    for (int tx = 0; tx < dw; tx += tw)
                        fn(srcPtr, framed.step(), &tiled.at(tx, ty), tiled.step(), RoiPoint{tx, ty},
                           RoiSize{tw, 16}, sb.spec(), buf.data());
                const bool bits = (ch == 1 && m == exact) || m == inside;
                for (int y = 0; y < dh; ++y)
                    for (int x = 0; x < dw; ++x)
                        for (int c = 0; c < ch; ++c) {
                            if (bits) {
                                ASSERT_TRUE(sameBits(tiled.at(x, y, c), whole.at(x, y, c)))
                                    << border << " " << x << " " << y << " type " << sizeof(T);
                            } else {
                                ASSERT_LE(std::fabs(double(tiled.at(x, y, c)) - double(whole.at(x, y, c))),
                                          std::is_integral_v<T> ? 1.0 : 1e-3)
                                    << border << " " << x << " " << y;
                            }
                        }
                tiled.expectGuards();
            }
    };
    run(std::type_identity<uint8_t>{}, 1, zyliWarpPerspectiveCubic_8u_C1R);
    run(std::type_identity<float>{}, 1, zyliWarpPerspectiveCubic_32f_C1R);
    run(std::type_identity<int16_t>{}, 1, zyliWarpPerspectiveCubic_16s_C1R);
    run(std::type_identity<uint16_t>{}, 4, zyliWarpPerspectiveCubic_16u_C4R);
    run(std::type_identity<uint8_t>{}, 3, zyliWarpPerspectiveCubic_8u_C3R);
    run(std::type_identity<uint8_t>{}, 4, zyliWarpPerspectiveCubic_8u_C4R);
    run(std::type_identity<uint16_t>{}, 1, zyliWarpPerspectiveCubic_16u_C1R);
    run(std::type_identity<float>{}, 3, zyliWarpPerspectiveCubic_32f_C3R);
}

// The Init's checks in their order, its effective border word and its
// statuses.
TEST(WarpPerspectiveCubic, InitChecks)
{
    std::vector<unsigned char> raw(1 << 16);
    WarpSpec* spec = reinterpret_cast<WarpSpec*>(raw.data() + 1);
    uint8_t ib[64];
    const double bv[4] = {1, 2, 3, 4};
    const double flat[9] = {1, 2, 0, 2, 4, 0, 0, 0, 1};
    const double noW[9] = {1, 0, 0, 0, 1, 0, 0, 0, 0};
    struct Case {
        RoiSize src;
        RoiRect roi;
        int type, dir, ch, border;
        const double* m;
        const double* bv;
        int blend;
        bool buf;
        StatusCode want;
    };
    const RoiSize s{20, 15};
    const Case cases[] = {
        {s, kInf, 1, 0, 1, 0x100, kId, bv, 0, true, StatusBadBorderType},
        {s, kInf, 1, 0, 1, 0x02, kId, bv, 0, true, StatusBadBorderType},
        {s, kInf, 1, 0, 1, 6, nullptr, bv, 0, true, StatusNullPointer},
        {{0, 15}, kInf, 1, 0, 1, 6, kId, bv, 0, true, StatusBadSize},
        {s, {-1, 0, 5, 5}, 1, 0, 1, 6, kId, bv, 0, true, StatusBadTransform},
        {s, {0, 0, 5, 0}, 1, 0, 1, 6, kId, bv, 0, true, StatusBadTransform},
        {s, kInf, 19, 0, 1, 6, kId, bv, 0, true, StatusBadDataType},
        {s, kInf, 1, 2, 1, 6, kId, bv, 0, true, StatusBadWarpDirection},
        {s, kInf, 1, 0, 1, 6, kId, nullptr, 0, true, StatusNullPointer},
        {s, kInf, 1, 0, 2, 6, kId, bv, 0, true, StatusBadChannelCount},
        {s, kInf, 1, 0, 1, 6, kId, bv, 1, true, StatusBadMode},
        {s, kInf, 1, 0, 1, 1, kId, bv, 1, true, StatusBadMode},
        {s, kInf, 1, 0, 1, 7, kId, bv, 0, false, StatusNullPointer},
        {{1, 15}, kInf, 1, 0, 1, 7, kId, bv, 0, true, StatusBadSize},
        {s, kInf, 1, 0, 1, 7, flat, bv, 0, true, StatusBadMetrics},
        {s, kInf, 1, 0, 1, 7, noW, bv, 0, true, StatusBadMetrics},
        {s, {3, 3, 1, 5}, 1, 0, 1, 7, kId, bv, 0, true, StatusBadMetrics},
        {s, {3, 3, 1, 5}, 1, 0, 1, 6, kId, bv, 0, true, StatusBadMetrics},
        {s, {3, 3, 1, 5}, 1, 0, 1, 0xF0, kId, bv, 0, true, StatusWarnNoIntersection},
        {s, {10, 3, 40, 5}, 1, 0, 1, 0xF0, kId, bv, 0, true, StatusWarnSizeReduced},
        {s, {10, 3, 40, 5}, 1, 0, 1, 7, kId, bv, 0, true, StatusOk},
        {s, kInf, 1, 0, 1, 7, kId, bv, 1, true, StatusOk},
        {s, kInf, 1, 1, 4, 0xF0, kId, bv, 1, true, StatusOk},
    };
    for (const Case& c : cases) {
        std::memset(raw.data(), 0x3C, raw.size());
        const StatusCode st = zyliWarpPerspectiveCubicInit(c.src, c.roi, {25, 18}, c.type, c.m, c.dir, c.ch, 0, 0.5,
                                                           c.border, c.bv, c.blend, spec, c.buf ? ib : nullptr);
        EXPECT_EQ(st, c.want) << "border " << c.border << " roi " << c.roi.x << "," << c.roi.width;
    }
    EXPECT_EQ(zyliWarpPerspectiveCubicInit(s, kInf, {25, 18}, 1, kId, 0, 1, 0, 0.5, 7, bv, 0, nullptr, ib),
              StatusNullPointer);

    // The effective border word: replicate over a given region is kind 7;
    // the transparent result shows where the source region ends.
    GuardedImage<uint8_t> src(20, 15, 1);
    src.fillRandom();
    for (int border : {0x01, 0x61}) {
        CubicSpec sb = cubicSpec(s, {4, 4, 6, 6}, {20, 15}, 1, kId, 0, 1, 0, 0.5, border, bv);
        ASSERT_EQ(sb.initStatus, StatusOk);
        GuardedImage<uint8_t> dst(20, 15, 1);
        dst.fill([](int, int, int) { return uint8_t(77); });
        std::vector<uint8_t> buf = workBuffer(sb.spec(), 20);
        ASSERT_EQ(zyliWarpPerspectiveCubic_8u_C1R(&src.at(4, 4), src.step(), dst.ptr(), dst.step(), {0, 0},
                                                  {20, 15}, sb.spec(), buf.data()),
                  StatusOk);
        EXPECT_EQ(dst.at(3, 6), 77) << border;
        EXPECT_EQ(dst.at(10, 6), 77) << border;
        EXPECT_EQ(dst.at(5, 6), src.at(5, 6)) << border;
        EXPECT_EQ(dst.at(9, 9), src.at(9, 9)) << border;
    }
    // A constant border over a given region writes only the region.
    CubicSpec cb = cubicSpec(s, {4, 4, 6, 6}, {20, 15}, 1, kId, 0, 1, 0, 0.5, 6, bv);
    ASSERT_EQ(cb.initStatus, StatusOk);
    GuardedImage<uint8_t> dst(20, 15, 1);
    dst.fill([](int, int, int) { return uint8_t(77); });
    std::vector<uint8_t> buf = workBuffer(cb.spec(), 20);
    ASSERT_EQ(zyliWarpPerspectiveCubic_8u_C1R(&src.at(4, 4), src.step(), dst.ptr(), dst.step(), {0, 0}, {20, 15},
                                              cb.spec(), buf.data()),
              StatusOk);
    EXPECT_EQ(dst.at(0, 0), 77);
    EXPECT_EQ(dst.at(6, 6), src.at(6, 6));
}

// The export's checks in order; a stored 30; tile cut to the destination;
// an affine cubic spec runs the affine export on the cut tile; border values
// are rounded and saturated into the element type.
TEST(WarpPerspectiveCubic, ExportChecksAndAffineSpec)
{
    const int sw = 20, sh = 16, dw = 24, dh = 18;
    const double bv[4] = {300.7, -5.5, 3, 4};
    CubicSpec sb = cubicSpec({sw, sh}, kInf, {dw, dh}, 5, kId, 0, 1, 0, 0.5, 6, bv);
    ASSERT_EQ(sb.initStatus, StatusOk);
    GuardedImage<uint16_t> s16(sw, sh, 1), d16(dw, dh, 1);
    s16.fillRandom();
    const auto before = d16.snapshot();
    std::vector<uint8_t> buf(8192);
    auto call = [&](const WarpSpec* spec, int step, RoiPoint off, RoiSize roi, uint8_t* b) {
        return zyliWarpPerspectiveCubic_16u_C1R(s16.ptr(), step, d16.ptr(), d16.step(), off, roi, spec, b);
    };
    EXPECT_EQ(call(sb.spec(), s16.step(), {0, 0}, {dw, dh}, nullptr), StatusNullPointer);
    EXPECT_EQ(call(nullptr, s16.step(), {0, 0}, {0, 5}, buf.data()), StatusNullPointer);
    EXPECT_EQ(call(sb.spec(), s16.step(), {0, 0}, {0, -1}, buf.data()), StatusBadSize);
    EXPECT_EQ(call(sb.spec(), s16.step(), {0, 0}, {0, 5}, buf.data()), StatusWarnNoOperation);
    EXPECT_EQ(call(sb.spec(), s16.step(), {0, 0}, {-1, 0}, buf.data()), StatusBadSize);
    EXPECT_EQ(call(sb.spec(), s16.step(), {0, 0}, {3, 0}, buf.data()), StatusWarnNoOperation);
    EXPECT_EQ(call(sb.spec(), s16.step(), {0, 0}, {3, -2}, buf.data()), StatusBadSize);
    CubicSpec wrong = cubicSpec({sw, sh}, kInf, {dw, dh}, 5, kId, 0, 3, 0, 0.5, 6, bv);
    EXPECT_EQ(call(wrong.spec(), s16.step(), {0, 0}, {dw, dh}, buf.data()), StatusBadContext);
    std::vector<unsigned char> lraw(8192);
    WarpSpec* ls = reinterpret_cast<WarpSpec*>(lraw.data());
    ASSERT_EQ(zyliWarpPerspectiveLinearInit({sw, sh}, kInf, {dw, dh}, 5, kId, 0, 1, 6, bv, 0, ls), StatusOk);
    EXPECT_EQ(call(ls, s16.step(), {0, 0}, {dw, dh}, buf.data()), StatusBadContext);
    EXPECT_EQ(call(sb.spec(), 1001, {0, 0}, {dw, dh}, buf.data()), StatusBadStep);
    EXPECT_EQ(call(sb.spec(), s16.step(), {dw, 0}, {dw, dh}, buf.data()), StatusOutOfRange);
    EXPECT_EQ(call(sb.spec(), s16.step(), {0, -1}, {dw, dh}, buf.data()), StatusOutOfRange);
    d16.expectOnlyRegion(before, ~0u);
    EXPECT_EQ(call(sb.spec(), s16.step(), {dw - 1, 0}, {5, dh}, buf.data()), StatusWarnSizeReduced);

    // Border values: 300.7 saturates to 255 (8u); -5.5 gives 0 (16u) and -6
    // (16s, ties to even).
    const double far[9] = {1, 0, 1000, 0, 1, 0, 0, 0, 1};
    const double v8[1] = {300.7}, v16[1] = {-5.5};
    {
        CubicSpec f8 = cubicSpec({sw, sh}, kInf, {dw, dh}, 1, far, 1, 1, 0, 0.5, 6, v8);
        GuardedImage<uint8_t> s8(sw, sh, 1), d8(dw, dh, 1);
        EXPECT_EQ(zyliWarpPerspectiveCubic_8u_C1R(s8.ptr(), s8.step(), d8.ptr(), d8.step(), {0, 0}, {dw, dh},
                                                  f8.spec(), buf.data()),
                  StatusOk);
        EXPECT_EQ(d8.at(3, 3), 255);
        CubicSpec fu = cubicSpec({sw, sh}, kInf, {dw, dh}, 5, far, 1, 1, 0, 0.5, 6, v16);
        EXPECT_EQ(call(fu.spec(), s16.step(), {0, 0}, {dw, dh}, buf.data()), StatusOk);
        EXPECT_EQ(d16.at(3, 3), 0);
        CubicSpec fs = cubicSpec({sw, sh}, kInf, {dw, dh}, 7, far, 1, 1, 0, 0.5, 6, v16);
        GuardedImage<int16_t> ss(sw, sh, 1), ds(dw, dh, 1);
        EXPECT_EQ(zyliWarpPerspectiveCubic_16s_C1R(ss.ptr(), ss.step(), ds.ptr(), ds.step(), {0, 0}, {dw, dh},
                                                   fs.spec(), buf.data()),
                  StatusOk);
        EXPECT_EQ(ds.at(3, 3), -6);
    }
    // No pixel maps into the source: the Init and every call say 30 and
    // write nothing.
    CubicSpec f7 = cubicSpec({sw, sh}, kInf, {dw, dh}, 5, far, 1, 1, 0, 0.5, 7, bv);
    EXPECT_EQ(f7.initStatus, StatusWarnNoIntersection);
    const auto b2 = d16.snapshot();
    EXPECT_EQ(call(f7.spec(), s16.step(), {0, 0}, {dw, dh}, buf.data()), StatusWarnNoIntersection);
    d16.expectOnlyRegion(b2, ~0u);

    // An affine cubic spec: the affine export on the tile as asked, its
    // status (48 for the cut) unchanged.
    const double a[6] = {0.9, 0.2, 1.5, -0.2, 0.9, 3.0};
    int size = 0, init = 0;
    ASSERT_GE(zyliWarpAffineGetSize({sw, sh}, {dw, dh}, 1, a, 6, 0, 1, &size, &init), 0);
    std::vector<unsigned char> araw(size_t(size) + 1);
    std::vector<uint8_t> ab(size_t(init) + 1);
    WarpSpec* as = reinterpret_cast<WarpSpec*>(araw.data() + 1);
    ASSERT_EQ(zyliWarpAffineCubicInit({sw, sh}, {dw, dh}, 1, a, 0, 4, 0, 0.5, 1, bv, 0, as, ab.data()), StatusOk);
    GuardedImage<uint8_t> src(sw, sh, 4), d1(dw, dh, 4), d2(dw, dh, 4);
    src.fillRandom();
    const StatusCode want = zyliWarpAffineCubic_8u_C4R(src.ptr(), src.step(), &d2.at(2, 3), d2.step(), {2, 3},
                                                       {dw, dh}, as, buf.data());
    EXPECT_EQ(want, StatusWarnSizeReduced);
    EXPECT_EQ(zyliWarpPerspectiveCubic_8u_C4R(src.ptr(), src.step(), &d1.at(2, 3), d1.step(), {2, 3}, {dw, dh}, as,
                                              buf.data()),
              want);
    for (int y = 3; y < dh; ++y)
        for (int x = 2; x < dw; ++x)
            for (int c = 0; c < 4; ++c)
                ASSERT_EQ(d1.at(x, y, c), d2.at(x, y, c)) << x << " " << y << " " << c;
}

// Matrices that send the destination far away, through the horizon or
// close to it: no kind reads or writes outside its buffers (the source sits
// in a guarded image too) and each call ends with a status.
TEST(WarpPerspectiveCubic, ExtremeMatrices)
{
    const int sw = 13, sh = 9, dw = 40, dh = 30;
    const double bv[3] = {5, 6, 7};
    const double ms[][9] = {
        {1, 0, 0, 0, 1, 0, -0.05, 0, 1},
        {1, 0, 0, 0, 1, 0, 0.049999999, 0.0333333, -1},
        {1e9, 3, -5, 2, 1e9, 7, 1, 1, 1},
        {1e-9, 0, 0, 0, 1e-9, 0, 0, 0, 1},
        {0.1, 0.9, 1e6, -0.9, 0.1, -1e6, 1e-3, 1e-3, 1},
        {3, 0.5, -20, 0.25, -2, 15, -0.03, 0.05, 0.4},
        {1, 0, 1e300, 0, 1, -1e300, 0, 0, 1},
    };
    for (const auto& m : ms)
        for (int dir = 0; dir < 2; ++dir)
            for (int border : {1, 6, 7, 0xF0, 0x37, 0xC6}) {
                CubicSpec sb = cubicSpec({sw, sh}, kInf, {dw, dh}, 13, m, dir, 3, 0.5, 0.5, border, bv, border == 7);
                if (sb.sizeStatus < 0 || sb.initStatus < 0)
                    continue;
                GuardedImage<float> src(sw, sh, 3), dst(dw, dh, 3);
                src.fillRandom();
                std::vector<uint8_t> buf = workBuffer(sb.spec(), dw);
                for (RoiPoint off : {RoiPoint{0, 0}, RoiPoint{17, 11}}) {
                    const StatusCode st = zyliWarpPerspectiveCubic_32f_C3R(
                        src.ptr(), src.step(), &dst.at(off.x, off.y), dst.step(), off, {dw, dh}, sb.spec(),
                        buf.data());
                    EXPECT_TRUE(st == StatusOk || st == StatusWarnNoIntersection || st == StatusWarnSizeReduced)
                        << st;
                }
                dst.expectGuards("border " + std::to_string(border));
                src.expectGuards();
            }
}

// Edge blending (transparent border): the pass changes pixels along the
// region's slanted edges only, stays inside the tile, and a tile outside the
// region still reports 30.
TEST(WarpPerspectiveCubic, EdgeBlend)
{
    const int sw = 30, sh = 24, dw = 40, dh = 36;
    GuardedImage<uint8_t> src(sw, sh, 3);
    src.fill([](int x, int y, int c) { return uint8_t(100 + x * 3 + y * 2 + c); });
    // Source to destination: a turn by 30 degrees, scaled by 0.8, moved to
    // the middle, with a slight tilt.
    const double a = 3.14159265358979323846 / 6;
    const double m[9] = {0.8 * std::cos(a), -0.8 * std::sin(a), 14, 0.8 * std::sin(a), 0.8 * std::cos(a), 2,
                         0.001, 0.002, 1};
    CubicSpec plain = cubicSpec({sw, sh}, kInf, {dw, dh}, 1, m, 0, 3, 0, 0.5, 7, nullptr, 0);
    CubicSpec blend = cubicSpec({sw, sh}, kInf, {dw, dh}, 1, m, 0, 3, 0, 0.5, 7, nullptr, 1);
    ASSERT_EQ(plain.initStatus, StatusOk);
    ASSERT_EQ(blend.initStatus, StatusOk);
    GuardedImage<uint8_t> d0(dw, dh, 3), d1(dw, dh, 3);
    d0.fill([](int, int, int) { return uint8_t(0); });
    d1.fill([](int, int, int) { return uint8_t(0); });
    std::vector<uint8_t> buf = workBuffer(blend.spec(), dw);
    ASSERT_EQ(zyliWarpPerspectiveCubic_8u_C3R(src.ptr(), src.step(), d0.ptr(), d0.step(), {0, 0}, {dw, dh},
                                              plain.spec(), buf.data()),
              StatusOk);
    ASSERT_EQ(zyliWarpPerspectiveCubic_8u_C3R(src.ptr(), src.step(), d1.ptr(), d1.step(), {0, 0}, {dw, dh},
                                              blend.spec(), buf.data()),
              StatusOk);
    int changed = 0;
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x) {
            if (d0.at(x, y) == d1.at(x, y))
                continue;
            ++changed;
            // A blended pixel has a neighbour on the other side of the edge.
            bool edge = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int u = x + dx, v = y + dy;
                    if (u >= 0 && v >= 0 && u < dw && v < dh && (d0.at(u, v) == 0) != (d0.at(x, y) == 0))
                        edge = true;
                }
            EXPECT_TRUE(edge) << x << " " << y;
        }
    EXPECT_GT(changed, 10);
    // A tile inside the blended picture changes only itself; a corner tile
    // outside the region reports 30.
    GuardedImage<uint8_t> d2(dw, dh, 3);
    const GuardedImage<uint8_t> before = d2;
    const StatusCode st = zyliWarpPerspectiveCubic_8u_C3R(src.ptr(), src.step(), &d2.at(0, 0), d2.step(), {0, 0},
                                                          {3, 3}, blend.spec(), buf.data());
    EXPECT_EQ(st, StatusWarnNoIntersection);
    EXPECT_EQ(zyliWarpPerspectiveCubic_8u_C3R(src.ptr(), src.step(), &d2.at(10, 8), d2.step(), {10, 8}, {12, 9},
                                              blend.spec(), buf.data()),
              StatusOk);
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x)
            for (int c = 0; c < 3; ++c)
                if (!(x >= 10 && x < 22 && y >= 8 && y < 17)) {
                    ASSERT_EQ(d2.at(x, y, c), before.at(x, y, c)) << x << " " << y;
                }
    d2.expectGuards();
}
