// The quadrangle warp set-up: the statuses and check order of the size query
// and the Inits, the spec it builds run through the affine and perspective
// exports, and a spec of exactly the reported size.
#include "image/warp_kit.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace zyltest;

namespace {

// The spec sits at raw[1] to raw[size], one byte into the vector's storage, so the set-up and the
// warps work on an odd address. A failed size query leaves raw empty, so sizeStatus has to be
// checked before spec() is used.
struct QuadSpec {
    std::vector<unsigned char> raw;
    StatusCode sizeStatus = StatusOk, initStatus = StatusOk;
    int size = 0;
    // Worked out from raw on every call, so the pointer stays right when a QuadSpec is returned or
    // copied; one kept across a raw.assign would dangle.
    WarpSpec* spec() { return reinterpret_cast<WarpSpec*>(raw.data() + 1); }
    // The bytes past the reported size are as they were.
    bool tailIntact() const
    {
        // The spec's last byte is raw[size], so the check starts one further on: a size of 360
        // checks raw[361] to raw[424]. With an empty raw the result is true and proves nothing.
        for (size_t i = size_t(size) + 1; i < raw.size(); ++i)
            if (raw[i] != 0xEE)
                return false;
        return true;
    }
};

// Runs the size query, then the Init that matches interp, and keeps both statuses for the caller.
// An interp of 1 goes to the nearest Init and any other value to the linear one, so cubic specs
// cannot be built here.
QuadSpec quadSpec(RoiSize src, const double (*sq)[2], RoiSize dst, const double (*dq)[2], int kind, int type,
                  int interp, int ch, int border, int smooth = 0)
{
    QuadSpec q;
    int init = 0;
    q.sizeStatus = zyliWarpQuadGetSize(src, sq, dst, dq, kind, type, interp, border, &q.size, &init);
    // Errors are negative and warnings positive, so a warning such as 30 still goes on to the
    // Init. After an early return initStatus keeps its default StatusOk.
    if (q.sizeStatus < 0)
        return q;
    EXPECT_EQ(init, 64);
    // One lead byte for the odd address, the reported size, then 64 tail bytes; the 0xEE fill is
    // what tailIntact() looks for.
    q.raw.assign(size_t(q.size) + 1 + 64, 0xEE);
    q.initStatus = interp == 1 ? zyliWarpQuadNearestInit(src, sq, dst, dq, kind, type, ch, border, nullptr, smooth,
                                                         q.spec())
                               : zyliWarpQuadLinearInit(src, sq, dst, dq, kind, type, ch, border, nullptr, smooth,
                                                        q.spec());
    return q;
}

} // namespace

// A rectangle moved by a whole translation: both kinds copy it pixel for
// pixel into the destination rectangle and keep everything else.
TEST(WarpQuad, TranslatedRectangle)
{
    const int sw = 20, sh = 15, dw = 24, dh = 18;
    GuardedImage<uint8_t> src(sw, sh, 3);
    src.fillRandom();
    const double sq[4][2] = {{2, 3}, {12, 3}, {12, 10}, {2, 10}};
    // Each vertex is the source vertex plus (5, 4), for example (2, 3) goes to (7, 7), so
    // destination pixel (x, y) must come from source pixel (x - 5, y - 4).
    const double dq[4][2] = {{7, 7}, {17, 7}, {17, 14}, {7, 14}};
    for (int kind : {0, 1})
        for (int border : {0xF0, 7}) {
            QuadSpec q = quadSpec({sw, sh}, sq, {dw, dh}, dq, kind, 1, 1, 3, border);
            ASSERT_EQ(q.sizeStatus, StatusOk);
            ASSERT_EQ(q.initStatus, StatusOk);
            EXPECT_TRUE(q.tailIntact());
            GuardedImage<uint8_t> dst(dw, dh, 3);
            dst.fillRandom();
            // The random content is copied before the warp, so pixels outside the quadrangle can
            // be compared with what they held.
            const GuardedImage<uint8_t> before = dst;
            std::vector<uint8_t> buf(8192);
            const StatusCode st =
                kind == 0 ? zyliWarpAffineNearest_8u_C3R(src.ptr(), src.step(), dst.ptr(), dst.step(), {0, 0},
                                                         {dw, dh}, q.spec(), buf.data())
                          : zyliWarpPerspectiveNearest_8u_C3R(src.ptr(), src.step(), dst.ptr(), dst.step(), {0, 0},
                                                              {dw, dh}, q.spec(), buf.data());
            ASSERT_EQ(st, StatusOk);
            for (int y = 0; y < dh; ++y)
                for (int x = 0; x < dw; ++x)
                    for (int c = 0; c < 3; ++c) {
                        // Both edges of the rectangle count as inside: 11 by 8 pixels, with (17,
                        // 14) read from source pixel (12, 10).
                        const bool in = x >= 7 && x <= 17 && y >= 7 && y <= 14;
                        ASSERT_EQ(dst.at(x, y, c), in ? src.at(x - 5, y - 4, c) : before.at(x, y, c))
                            << kind << " " << x << " " << y;
                    }
            dst.expectGuards();
        }
}

// Warnings: a fourth vertex off the affine map (28, the region taken with
// the vertex moved), a destination quadrangle outside the image (30, and the
// warp then returns 30 at once), a source quadrangle reaching outside the
// source (no warning, the region found through the mapped source).
TEST(WarpQuad, Warnings)
{
    const double sq[4][2] = {{1, 1}, {9, 1}, {9, 7}, {1, 7}};
    // The first three vertex pairs give the map (x, y) to (2x, 2y), which puts the fourth vertex
    // at (2, 14). Here it lies at y = 14.000014, and that small a difference must already raise
    // the warning.
    const double off[4][2] = {{2, 2}, {18, 2}, {18, 14}, {2, 14 * (1 + 1e-6)}};
    QuadSpec a = quadSpec({12, 10}, sq, {20, 16}, off, 0, 13, 2, 1, 0xF0);
    EXPECT_EQ(a.sizeStatus, StatusWarnQuadNotAffine);
    EXPECT_EQ(a.initStatus, StatusWarnQuadNotAffine);
    EXPECT_TRUE(a.tailIntact());

    const double far[4][2] = {{100, 100}, {110, 100}, {110, 108}, {100, 108}};
    QuadSpec f = quadSpec({12, 10}, sq, {20, 16}, far, 1, 5, 1, 1, 0xF0);
    EXPECT_EQ(f.sizeStatus, StatusWarnNoIntersection);
    // The size is filled in although the status is a warning; quadSpec needs it to allocate the
    // spec that the warp below reads.
    EXPECT_EQ(f.size, 360);
    EXPECT_EQ(f.initStatus, StatusWarnNoIntersection);
    GuardedImage<uint16_t> src(12, 10, 1), dst(20, 16, 1);
    std::vector<uint8_t> buf(8192);
    const auto before = dst.snapshot();
    EXPECT_EQ(zyliWarpPerspectiveNearest_16u_C1R(src.ptr(), src.step(), dst.ptr(), dst.step(), {0, 0}, {20, 16},
                                                 f.spec(), buf.data()),
              StatusWarnNoIntersection);
    dst.expectOnlyRegion(before, ~0u);

    // The quadrangle overhangs the 12 by 10 source on all four sides while its image fills the
    // whole destination. Source columns 0 to 11 land on about x = 3.4 to 15.6, so only an inner
    // part of the destination has source pixels behind it.
    const double wide[4][2] = {{-3, -2}, {14, -2}, {14, 12}, {-3, 12}};
    const double dq[4][2] = {{0, 0}, {19, 0}, {19, 15}, {0, 15}};
    for (int kind : {0, 1}) {
        QuadSpec w = quadSpec({12, 10}, wide, {20, 16}, dq, kind, 7, 1, 1, 0xF0, 0);
        EXPECT_EQ(w.initStatus, StatusOk);
        EXPECT_TRUE(w.tailIntact());
    }
}

// Checks in their order, each case failing one check only.
TEST(WarpQuad, Checks)
{
    const double sq[4][2] = {{1, 1}, {9, 1}, {9, 7}, {1, 7}};
    // The middle two vertices of a rectangle are swapped, so the two diagonal sides cross at (5,
    // 4) and the quadrangle is not convex.
    const double bow[4][2] = {{1, 1}, {9, 7}, {9, 1}, {1, 7}};
    int s = 0, b = 0;
    auto size = [&](RoiSize src, const double (*q)[2], int kind, int type, int interp, int border) {
        return zyliWarpQuadGetSize(src, q, {20, 16}, sq, kind, type, interp, border, &s, &b);
    };
    // Called directly because the lambda always passes a valid size pointer.
    EXPECT_EQ(zyliWarpQuadGetSize({12, 10}, sq, {20, 16}, sq, 0, 1, 1, 0xF0, nullptr, &b), StatusNullPointer);
    EXPECT_EQ(size({12, 10}, sq, 0, 1, 1, 0x100), StatusBadBorderType);
    EXPECT_EQ(size({12, 10}, sq, 0, 1, 1, 0xF1), StatusBadBorderType);
    EXPECT_EQ(size({12, 10}, nullptr, 0, 1, 1, 0xF0), StatusNullPointer);
    EXPECT_EQ(size({12, 0}, sq, 0, 1, 1, 0xF0), StatusBadSize);
    EXPECT_EQ(size({0x2000000, 10}, sq, 0, 3, 1, 0xF0), StatusSizeOverflow);
    EXPECT_EQ(size({12, 10}, sq, 1, 19, 1, 0xF0), StatusBadDataType);
    // Kind and interpolation are both bad here and the kind is reported; the next case, with a
    // valid kind, shows that 9 is refused by itself.
    EXPECT_EQ(size({12, 10}, sq, 2, 1, 9, 0xF0), -233);
    EXPECT_EQ(size({12, 10}, sq, 0, 1, 9, 0xF0), StatusBadInterpolation);
    EXPECT_EQ(size({12, 10}, sq, 0, 1, 1, 6), StatusBadBorderType);
    EXPECT_EQ(size({12, 10}, sq, 0, 1, 1, 0x17), StatusBadBorderType);
    // The source is one pixel wide and the quadrangle crossed: the size limit is reported ahead of
    // the convexity test.
    EXPECT_EQ(size({1, 10}, bow, 0, 1, 1, 0xF0), StatusBadSize);
    EXPECT_EQ(size({12, 10}, bow, 0, 1, 1, 7), StatusBadQuadrangle);

    // Zero-filled so that any write by a failing Init shows up in the loop further down.
    std::vector<unsigned char> raw(2048, 0);
    WarpSpec* sp = reinterpret_cast<WarpSpec*>(raw.data() + 1);
    auto lin = [&](RoiSize src, int kind, int ch, int border, int smooth) {
        return zyliWarpQuadLinearInit(src, sq, {20, 16}, sq, kind, 1, ch, border, nullptr, smooth, sp);
    };
    auto near = [&](RoiSize src, int kind, int ch, int border, int smooth) {
        return zyliWarpQuadNearestInit(src, sq, {20, 16}, sq, kind, 1, ch, border, nullptr, smooth, sp);
    };
    EXPECT_EQ(near({12, 10}, 0, 1, 0xF1, 0), StatusBadBorderType);
    EXPECT_EQ(lin({12, 10}, 0, 2, 0xF1, 0), StatusBadChannelCount);
    // Channel count, kind and border value are combined to fix the order: the count wins here, and
    // with a valid count the next case reports the smoothing mode ahead of the kind.
    EXPECT_EQ(lin({12, 10}, 2, 2, 0xF1, 0), StatusBadChannelCount);
    EXPECT_EQ(lin({12, 10}, 2, 1, 0xF1, 1), StatusBadMode);
    EXPECT_EQ(near({12, 10}, 0, 1, 0xF6, 1), StatusBadMode);
    EXPECT_EQ(near({12, 10}, 2, 1, 0xF6, 0), -233);
    EXPECT_EQ(near({2, 1}, 0, 1, 0xF0, 0), StatusBadSize);
    // Has to stay ahead of the crossed-quadrangle call and the successful Init, since the claim
    // covers only the checks that come before convexity.
    for (unsigned char c : raw)
        ASSERT_EQ(c, 0); // nothing written before the convexity tests
    EXPECT_EQ(zyliWarpQuadNearestInit({12, 10}, sq, {20, 16}, bow, 0, 1, 1, 0xF0, nullptr, 0, sp),
              StatusBadQuadrangle);
    // Smoothing is accepted with border 0xF7, whereas 0xF6 with smoothing was refused above.
    EXPECT_EQ(near({12, 10}, 1, 4, 0xF7, 1), StatusOk);
}

// The cubic set-up: a spec of exactly the reported size (with the outer
// table of the transparent border) runs through the affine and perspective
// cubic exports; its own checks come in their order.
TEST(WarpQuad, CubicInit)
{
    const int sw = 20, sh = 15, dw = 24, dh = 18;
    GuardedImage<uint8_t> src(sw, sh, 3);
    src.fillRandom();
    const double sq[4][2] = {{2, 3}, {12, 3}, {12, 10}, {2, 10}};
    const double dq[4][2] = {{7, 7}, {17, 7}, {17, 14}, {7, 14}};
    // Matches the 64 bytes of init work space that quadSpec expects the size query to report.
    uint8_t ib[64];
    for (int kind : {0, 1})
        for (int border : {0xF0, 7, 0xF1}) {
            int size = 0, init = 0;
            const int sizeBorder = border == 0xF1 ? 0xF0 : border; // the size query takes no replicate kind
            ASSERT_EQ(zyliWarpQuadGetSize({sw, sh}, sq, {dw, dh}, dq, kind, 1, 6, sizeBorder, &size, &init), StatusOk);
            QuadSpec q;
            q.size = size;
            q.raw.assign(size_t(size) + 1 + 64, 0xEE);
            // With the parameters 0 and 0.5 the cubic gives back the pixel itself at whole
            // offsets, so the shift by (5, 4) can be compared exactly rather than within a
            // tolerance.
            ASSERT_EQ(zyliWarpQuadCubicInit({sw, sh}, sq, {dw, dh}, dq, kind, 1, 3, 0, 0.5, border, nullptr, 0,
                                            q.spec(), ib),
                      StatusOk);
            EXPECT_TRUE(q.tailIntact());
            GuardedImage<uint8_t> dst(dw, dh, 3);
            dst.fillRandom();
            const GuardedImage<uint8_t> before = dst;
            std::vector<uint8_t> buf(8192);
            const StatusCode st =
                kind == 0 ? zyliWarpAffineCubic_8u_C3R(src.ptr(), src.step(), dst.ptr(), dst.step(), {0, 0},
                                                       {dw, dh}, q.spec(), buf.data())
                          : zyliWarpPerspectiveCubic_8u_C3R(src.ptr(), src.step(), dst.ptr(), dst.step(), {0, 0},
                                                            {dw, dh}, q.spec(), buf.data());
            ASSERT_EQ(st, StatusOk);
            for (int y = 0; y < dh; ++y)
                for (int x = 0; x < dw; ++x)
                    for (int c = 0; c < 3; ++c) {
                        const bool in = x >= 7 && x <= 17 && y >= 7 && y <= 14;
                        ASSERT_EQ(dst.at(x, y, c), in ? src.at(x - 5, y - 4, c) : before.at(x, y, c))
                            << kind << " " << border << " " << x << " " << y;
                    }
            dst.expectGuards();
        }

    std::vector<unsigned char> raw(2048, 0);
    WarpSpec* sp = reinterpret_cast<WarpSpec*>(raw.data() + 1);
    auto cub = [&](RoiSize s, int kind, int ch, int border, int smooth, uint8_t* b) {
        return zyliWarpQuadCubicInit(s, sq, {20, 16}, sq, kind, 1, ch, 1.0, 0.0, border, nullptr, smooth, sp, b);
    };
    EXPECT_EQ(cub({12, 10}, 0, 1, 0x01, 0, ib), StatusBadBorderType);
    EXPECT_EQ(cub({12, 10}, 0, 2, 0xF1, 0, ib), StatusBadChannelCount);
    EXPECT_EQ(cub({12, 10}, 0, 1, 0xF1, 1, ib), StatusBadMode);
    EXPECT_EQ(cub({12, 10}, 0, 1, 0xF6, 1, ib), StatusBadMode);
    // These three cases peel off one fault at a time: a bad kind hides the null work buffer, the
    // null buffer hides the one-pixel source width, and only with a valid buffer is the width
    // reported.
    EXPECT_EQ(cub({12, 10}, 2, 1, 0xF0, 0, nullptr), -233);
    EXPECT_EQ(cub({1, 10}, 0, 1, 0xF0, 0, nullptr), StatusNullPointer);
    EXPECT_EQ(cub({1, 10}, 0, 1, 0xF0, 0, ib), StatusBadSize);
    for (unsigned char c : raw)
        ASSERT_EQ(c, 0); // nothing written before the convexity tests
    EXPECT_EQ(cub({12, 10}, 1, 4, 0xF7, 1, ib), StatusOk);
    // Nothing of the destination quadrangle in the image: 30, and the warp
    // returns it at once.
    const double far[4][2] = {{100, 100}, {110, 100}, {110, 108}, {100, 108}};
    // Rewrites the spec that the successful Init just filled. The warp below gets its status from
    // this spec, so the two calls must stay in this order.
    EXPECT_EQ(zyliWarpQuadCubicInit({12, 10}, sq, {20, 16}, far, 1, 1, 1, 0, 0.5, 7, nullptr, 0, sp, ib),
              StatusWarnNoIntersection);
    GuardedImage<uint8_t> s1(12, 10, 1), d1(20, 16, 1);
    std::vector<uint8_t> buf(8192);
    EXPECT_EQ(zyliWarpPerspectiveCubic_8u_C1R(s1.ptr(), s1.step(), d1.ptr(), d1.step(), {0, 0}, {20, 16}, sp,
                                              buf.data()),
              StatusWarnNoIntersection);
}

// A clip that leaves a vertex at -0 beside a positive edge compares their
// bit patterns without overflowing (the difference exceeds int64): the
// cubic quadrangle set-up of this pair sizes, builds and warps.
TEST(WarpQuad, NegativeZeroVertexAtClipEdge)
{
    // Source and destination are related by x to 1.4x and y to 3(y + 2). The destination
    // quadrangle spans y = -2 to 0, so after clipping only its bottom edge, along row 0 of the
    // image, remains. Read as an int64 the bits of -0.0 are the lowest value there is, so
    // subtracting them from those of a positive double goes past the range.
    const double sq[4][2] = {{14, 0}, {0, 0}, {0, 6}, {14, 6}};
    const double dq[4][2] = {{10, -2}, {0, -2}, {0, 0}, {10, 0}};
    int specSize = 0, initSize = 0;
    const StatusCode qs = zyliWarpQuadGetSize({20, 8}, sq, {8, 8}, dq, 1, 1, 6, 7, &specSize, &initSize);
    // Warnings are let through, since only a negative status would stop the spec from being built.
    ASSERT_GE(qs, 0);
    std::vector<unsigned char> spec(size_t(specSize) + 1), init(size_t(initSize) + 1);
    auto* ps = reinterpret_cast<WarpSpec*>(spec.data() + 1);
    const StatusCode is = zyliWarpQuadCubicInit({20, 8}, sq, {8, 8}, dq, 1, 1, 1, 0, 0.5, 7, nullptr, 0, ps, init.data());
    ASSERT_GE(is, 0);
    int bufSize = 0;
    // The query reads the spec, so it can only follow the Init.
    ASSERT_GE(zyliWarpGetBufferSize(ps, {8, 8}, &bufSize), 0);
    std::vector<uint8_t> buf(size_t(bufSize) + 1), src(20 * 8, 40), dst(8 * 8, 3);
    const StatusCode st = zyliWarpPerspectiveCubic_8u_C1R(src.data(), 20, dst.data(), 8, {0, 0}, {8, 8}, ps, buf.data());
    EXPECT_GE(st, 0);
    // The source is 40 throughout, so an interpolated pixel is 40 and an untouched one stays 3;
    // any other value means that pixels from outside the source, or wrong weights, got in.
    for (uint8_t v : dst)
        EXPECT_TRUE(v == 3 || v == 40) << int(v);
}
