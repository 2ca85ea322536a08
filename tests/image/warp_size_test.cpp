// Sizes of the warp spec object and work buffer.
#include "image/warp_kit.h"

#include <gtest/gtest.h>

using namespace zyltest;

// Runs a table through the size query, then the argument checks and the _L variant. A whole shift
// of 300 still reports 416 bytes, while 300.5 covers no rows and leaves the bare 360; only border
// 7 turns the missing overlap into a warning.
TEST(WarpAffineGetSize, SizesAndStatuses)
{
    struct Case {
        // Row-major 2x3 affine matrix: x' = m[0] x + m[1] y + m[2]. The row {1, 1, 0, 1, 1, 0} has
        // determinant 1 * 1 - 1 * 1 = 0, so it cannot be inverted and is refused.
        double m[6];
        int interp, border;
        RoiSize s;
        int spec, init;
        StatusCode want;
    };
    // A 10x8 source into a 20x12 destination.
    const Case cases[] = {
        {{1, 0, 3, 0, 1, -2}, 1, 7, {10, 8}, 416, 64, StatusOk},
        {{1, 0, 3, 0, 1, -2}, 2, 7, {10, 8}, 416, 64, StatusOk},
        {{1, 0, 300, 0, 1, 0}, 1, 7, {10, 8}, 416, 64, StatusWarnNoIntersection},
        {{1, 0, 300, 0, 1, 0}, 1, 6, {10, 8}, 416, 64, StatusOk},
        {{1, 0, 300, 0, 1, 0}, 1, 1, {10, 8}, 416, 64, StatusOk},
        {{1, 0, 300.5, 0, 1, 0}, 1, 7, {10, 8}, 360, 64, StatusWarnNoIntersection},
        {{1, 0, 300.5, 0, 1, 0}, 1, 6, {10, 8}, 384, 64, StatusOk},
        // Covered rows 0..7 of the shifted source: 360 + 8 * 7.
        {{1, 0, 3.5, 0, 1, 0}, 1, 7, {10, 8}, 416, 64, StatusOk},
        {{1, 1, 0, 1, 1, 0}, 1, 7, {10, 8}, 0, 0, StatusBadMetrics},
        {{1.5, 0, 0, 0, 1, 0}, 1, 7, {1, 8}, 0, 0, StatusBadSize},
        {{1.5, 0, 0, 0, 1, 0}, 1, 7, {0x2000000, 8}, 0, 0, StatusSizeOverflow},
        {{1.5, 0, 0, 0, 1, 0}, 3, 7, {10, 8}, 0, 0, StatusBadInterpolation},
        {{1.5, 0, 0, 0, 1, 0}, 1, 5, {10, 8}, 0, 0, StatusBadBorderType},
    };
    for (const Case& c : cases) {
        int spec = -1, init = -1;
        const StatusCode st = zyliWarpAffineGetSize(c.s, {20, 12}, 1, c.m, c.interp, 0, c.border, &spec, &init);
        EXPECT_EQ(st, c.want) << c.m[2] << " " << c.border;
        // Warnings are non-negative and still deliver sizes; errors are negative and must leave
        // the -1 set above untouched.
        if (c.want >= 0) {
            EXPECT_EQ(spec, c.spec) << c.m[2] << " " << c.border;
            EXPECT_EQ(init, c.init);
        } else {
            EXPECT_EQ(spec, -1);
        }
    }
    int spec = 0, init = 0;
    const double m[6] = {1.5, 0, 0, 0, 1, 0};
    EXPECT_EQ(zyliWarpAffineGetSize({10, 8}, {20, 12}, 3, m, 1, 0, 7, &spec, &init), StatusBadDataType);
    EXPECT_EQ(zyliWarpAffineGetSize({10, 8}, {20, 12}, 1, m, 1, 0, 7, nullptr, &init), StatusNullPointer);
    // The _L form writes 64-bit sizes, which must agree with the 32-bit ones for the same
    // arguments.
    int64_t sL = 0, iL = 0;
    EXPECT_EQ(zyliWarpAffineGetSize_L({10, 8}, {20, 12}, 1, m, 1, 0, 7, 0, &sL, &iL), StatusOk);
    EXPECT_EQ(zyliWarpAffineGetSize({10, 8}, {20, 12}, 1, m, 1, 0, 7, &spec, &init), StatusOk);
    EXPECT_EQ(sL, spec);
    EXPECT_EQ(iL, init);
}

TEST(WarpGetBufferSize, TagsSizesAndWarnings)
{
    const double m[6] = {1.5, 0.1, 0, 0, 1, 0};
    const double bv[1] = {0};
    // The last argument of nearestSpec chooses the _L flavour. Each query accepts only a spec of
    // its own flavour, which the two StatusBadContext checks below prove.
    WarpSpecBuf s32 = nearestSpec({10, 8}, {20, 12}, 1, m, 0, 1, 7, bv);
    WarpSpecBuf sL = nearestSpec({10, 8}, {20, 12}, 1, m, 0, 1, 7, bv, 0, true);
    ASSERT_EQ(s32.initStatus, StatusOk);
    ASSERT_EQ(sL.initStatus, StatusOk);
    int b = -1;
    int64_t bl = -1;
    EXPECT_EQ(zyliWarpGetBufferSize(sL.spec(), {5, 5}, &b), StatusBadContext);
    EXPECT_EQ(zyliWarpGetBufferSize_L(s32.spec(), {5, 5}, &bl), StatusBadContext);
    EXPECT_EQ(zyliWarpGetBufferSize(s32.spec(), {0, 5}, &b), StatusWarnNoOperation);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(zyliWarpGetBufferSize(s32.spec(), {5, 5}, &b), StatusOk);
    EXPECT_EQ(b, 128);
    // A width of 21 exceeds the 20 of the destination, so the size is cut with a warning and the
    // buffer stays 128.
    EXPECT_EQ(zyliWarpGetBufferSize(s32.spec(), {21, 5}, &b), StatusWarnSizeReduced);
    EXPECT_EQ(b, 128);
    EXPECT_EQ(zyliWarpGetBufferSize_L(sL.spec(), {-1, 5}, &bl), StatusBadSize);
    EXPECT_EQ(zyliWarpGetBufferSize(nullptr, {5, 5}, &b), StatusNullPointer);
    EXPECT_EQ(zyliWarpGetBufferSize(s32.spec(), {5, 5}, nullptr), StatusNullPointer);
}

TEST(WarpGetRectInfinite, Value)
{
    // The origin is -2^30 and the extent 2^31 - 1, so x + width = 1073741823 still fits in int32.
    const RoiRect r = zyliWarpGetRectInfinite();
    EXPECT_EQ(r.x, -1073741824);
    EXPECT_EQ(r.y, -1073741824);
    EXPECT_EQ(r.width, 2147483647);
    EXPECT_EQ(r.height, 2147483647);
}
