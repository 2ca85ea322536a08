// Geometry queries: quadrangles, bounds, transforms from quadrangles, the
// source rectangle a destination needs, and rotations.
#include "zylimage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

// Exercises the geometry queries on small rectangles and matrices whose results can be worked out
// by hand, comparing both the outputs and the status codes. Bounds are checked against the
// quadrangles the library returns, while the transform tests go the other way, from a quadrangle
// to a matrix, and map the rectangle's corners to see where they land. The source-rectangle query
// gets fixed cases and then random ones, and rotation shifts are fed into the rotation transform.
// Values planted in the outputs beforehand show whether a call that reports an error wrote
// anything.
TEST(WarpGeometry, QuadAndBound)
{
    const double id[2][3] = {{1, 0, 0}, {0, 1, 0}};
    double q[4][2], b[2][2];
    ASSERT_EQ(zyliGetAffineQuad({0, 0, 10, 5}, q, id), StatusOk);
    // Corners run clockwise from the top left and sit on the last pixel, not one past it: x +
    // width - 1 = 9 and y + height - 1 = 4.
    const double want[4][2] = {{0, 0}, {9, 0}, {9, 4}, {0, 4}};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 2; ++j)
            EXPECT_EQ(q[i][j], want[i][j]);
    // A singular matrix: degenerate quadrangle, still written, -56.
    const double sing[2][3] = {{1, 2, 0}, {2, 4, 0}};
    // Corner 1 is (9, 0), which the singular matrix maps to x = 1 * 9 + 2 * 0 = 9, so a 9 in place
    // of this -1 proves the quadrangle was written despite the error status.
    q[1][0] = -1;
    EXPECT_EQ(zyliGetAffineQuad({0, 0, 10, 5}, q, sing), StatusBadMetrics);
    EXPECT_EQ(q[1][0], 9);
    EXPECT_EQ(zyliGetAffineBound({0, 0, 10, 5}, b, sing), StatusBadMetrics);
    // The largest x comes from corner (9, 4): 9 + 2 * 4 = 17.
    EXPECT_EQ(b[1][0], 9 + 2 * 4.0 - 0);
    EXPECT_EQ(zyliGetAffineQuad({-1, 0, 10, 5}, q, id), StatusBadSize);
    EXPECT_EQ(zyliGetAffineQuad({0, 0, 10, 0}, q, id), StatusBadSize);
    EXPECT_EQ(zyliGetAffineQuad({0, 0, 10, 5}, nullptr, id), StatusNullPointer);
    EXPECT_EQ(zyliGetAffineBound({0, 0, 10, 5}, b, nullptr), StatusNullPointer);
    // The 64-bit form cuts each field to its low half.
    ASSERT_EQ(zyliGetAffineQuad_L({int64_t(1) << 32, 0, 10, 5}, q, id), StatusOk);
    // The low half of 2^32 is 0, so this is the rectangle at the origin again.
    EXPECT_EQ(q[0][0], 0);

    // Bilinear and perspective: mirrored corner order gives orientation 0,
    // which is no error; a bow-tie is not convex.
    const double bil[2][4] = {{0.01, 1, 0, 2}, {0, 0, 1, 3}};
    ASSERT_EQ(zyliGetBilinearBound({0, 0, 10, 5}, b, bil), StatusOk);
    // The coefficients of a row go with xy, x, y and 1, so x maps to 0.01xy + x + 2. It is
    // smallest at x = 0, giving 2, and largest at (9, 4), giving 0.36 + 9 + 2 = 11.36.
    EXPECT_EQ(b[0][0], 2);
    EXPECT_DOUBLE_EQ(b[1][0], 0.01 * 9 * 4 + 9 + 2);
    // The quad: the corners (x0, y0), (x1, y0), (x1, y1), (x0, y1) mapped.
    ASSERT_EQ(zyliGetBilinearQuad({1, 2, 10, 5}, q, bil), StatusOk);
    // With the offset (1, 2) the far corner is (1 + 10 - 1, 2 + 5 - 1) = (10, 6), which maps to x
    // = 0.6 + 10 + 2 = 12.6 and y = 9.
    const double corner[4][2] = {{1, 2}, {10, 2}, {10, 6}, {1, 6}};
    for (int i = 0; i < 4; ++i) {
        const double x = corner[i][0], y = corner[i][1];
        EXPECT_DOUBLE_EQ(q[i][0], 0.01 * x * y + x + 2) << "corner " << i;
        EXPECT_DOUBLE_EQ(q[i][1], y + 3) << "corner " << i;
    }
    EXPECT_EQ(zyliGetBilinearQuad({0, 0, 0, 5}, q, bil), StatusBadSize);
    EXPECT_EQ(zyliGetBilinearQuad({0, 0, 10, 5}, nullptr, bil), StatusNullPointer);
    // Negating x turns the corner order from clockwise to counterclockwise while the shape stays
    // convex.
    const double mir[3][3] = {{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    EXPECT_EQ(zyliGetPerspectiveQuad({0, 0, 10, 5}, q, mir), StatusOk);
    // Here w = 1 - 0.5y is 1 on the top row and -1 at y = 4, so the lower corners flip through the
    // origin: (9, 4) lands on (-9, -4) and (0, 4) on (0, -4). The side from (9, 0) to (-9, -4)
    // then crosses the one from (0, -4) to (0, 0).
    const double bow[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, -0.5, 1}};
    EXPECT_EQ(zyliGetPerspectiveQuad({0, 0, 10, 5}, q, bow), StatusBadMetrics);
}

// Bounds are the extremes over all four mapped corners, for the affine and
// the perspective forms; the 64-bit affine forms run the 32-bit ones on the
// low halves of the rectangle's fields.
TEST(WarpGeometry, BoundsOfQuadrangles)
{
    // Compares without a tolerance, so a bound has to be formed with the same rounding as the
    // corners of the quadrangle.
    auto expectBoundOf = [](const double q[4][2], const double b[2][2], const char* what) {
        for (int j = 0; j < 2; ++j) {
            double lo = q[0][j], hi = q[0][j];
            for (int i = 1; i < 4; ++i) {
                lo = std::min(lo, q[i][j]);
                hi = std::max(hi, q[i][j]);
            }
            EXPECT_EQ(b[0][j], lo) << what << " axis " << j;
            EXPECT_EQ(b[1][j], hi) << what << " axis " << j;
        }
    };
    // A rotation: each extreme comes from a different corner.
    const double rot[2][3] = {{0.6, -0.8, 1}, {0.8, 0.6, 2}};
    const RoiRect roi{3, 1, 10, 5};
    double q[4][2], b[2][2], bl[2][2];
    ASSERT_EQ(zyliGetAffineQuad(roi, q, rot), StatusOk);
    ASSERT_EQ(zyliGetAffineBound(roi, b, rot), StatusOk);
    expectBoundOf(q, b, "affine");
    // The rectangle spans x 3..12 and y 1..5. The smallest x comes from the bottom left corner,
    // 1.8 - 4 + 1 = -1.2, and the largest y from the bottom right, 9.6 + 3 + 2 = 14.6.
    EXPECT_EQ(b[0][0], 0.6 * 3 - 0.8 * 5 + 1);
    EXPECT_EQ(b[1][1], 0.8 * 12 + 0.6 * 5 + 2);
    const int64_t hi = int64_t(1) << 32;
    // The low halves are 3, 1, 10 and 5, the same rectangle as roi, so the two bounds must match
    // bit for bit.
    ASSERT_EQ(zyliGetAffineBound_L({hi + 3, 3 * hi + 1, hi + 10, 5}, bl, rot), StatusOk);
    EXPECT_EQ(std::memcmp(b, bl, sizeof b), 0);
    // x = 2^32 - 1 cuts to -1.
    bl[0][0] = 77;
    EXPECT_EQ(zyliGetAffineBound_L({hi - 1, 1, 10, 5}, bl, rot), StatusBadSize);
    // The planted 77 survives, so a refused rectangle leaves the bound unwritten.
    EXPECT_EQ(bl[0][0], 77);
    EXPECT_EQ(zyliGetAffineBound_L({0, 0, 10, 5}, nullptr, rot), StatusNullPointer);

    const double persp[3][3] = {{-0.9, 0.2, 40}, {-0.1, 1.1, 2}, {0.01, -0.02, 1}};
    ASSERT_EQ(zyliGetPerspectiveQuad(roi, q, persp), StatusOk);
    ASSERT_EQ(zyliGetPerspectiveBound(roi, b, persp), StatusOk);
    expectBoundOf(q, b, "perspective");
    // If the first corner held the minimum, a bound that merely copied it would pass. Here corner
    // (3, 1) maps to about 37.1 and (12, 1) to about 26.7.
    EXPECT_NE(b[0][0], q[0][0]) << "the fixture should put an extreme off the first corner";
    // A bow-tie is still bounded, with -56; null outputs leave the bound alone.
    const double bow[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, -0.5, 1}};
    EXPECT_EQ(zyliGetPerspectiveQuad({0, 0, 10, 5}, q, bow), StatusBadMetrics);
    EXPECT_EQ(zyliGetPerspectiveBound({0, 0, 10, 5}, b, bow), StatusBadMetrics);
    expectBoundOf(q, b, "bow-tie");
    // Keeps the bow-tie bound so that the comparison at the end can show that the refused calls
    // left b as it was.
    std::memcpy(bl, b, sizeof b);
    EXPECT_EQ(zyliGetPerspectiveBound({0, 0, 10, 5}, b, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliGetPerspectiveBound({0, 0, 10, 5}, nullptr, persp), StatusNullPointer);
    EXPECT_EQ(zyliGetPerspectiveBound({0, -1, 10, 5}, b, persp), StatusBadSize);
    EXPECT_EQ(std::memcmp(b, bl, sizeof b), 0);
}

// Transforms found from a quadrangle map the rectangle's corners onto it.
TEST(WarpGeometry, TransformsFromQuadrangles)
{
    const RoiRect roi{3, 2, 11, 6};
    // The far corner is inclusive: 3 + 11 - 1 = 13 and 2 + 6 - 1 = 7.
    const double x0 = 3, y0 = 2, x1 = 13, y1 = 7;
    const double quad[4][2] = {{1, 1}, {20, 3}, {18, 15}, {-2, 12}};
    double p[3][3];
    ASSERT_EQ(zyliGetPerspectiveTransform(roi, quad, p), StatusOk);
    const double cs[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    for (int i = 0; i < 4; ++i) {
        // The homogeneous divisor; both mapped coordinates must be divided by it before they can
        // be compared with the quadrangle.
        const double w = p[2][0] * cs[i][0] + p[2][1] * cs[i][1] + p[2][2];
        EXPECT_NEAR((p[0][0] * cs[i][0] + p[0][1] * cs[i][1] + p[0][2]) / w, quad[i][0], 1e-9);
        EXPECT_NEAR((p[1][0] * cs[i][0] + p[1][1] * cs[i][1] + p[1][2]) / w, quad[i][1], 1e-9);
    }
    // Scaling all nine coefficients by one factor maps points identically, so the corner checks
    // cannot see the scale. This pins it: w is 1 at the rectangle's first corner.
    EXPECT_NEAR(p[2][0] * x0 + p[2][1] * y0 + p[2][2], 1.0, 1e-12);
    double bl[2][4];
    ASSERT_EQ(zyliGetBilinearTransform(roi, quad, bl), StatusOk);
    for (int i = 0; i < 4; ++i) {
        const double x = cs[i][0], y = cs[i][1];
        EXPECT_NEAR(bl[0][0] * x * y + bl[0][1] * x + bl[0][2] * y + bl[0][3], quad[i][0], 1e-9);
        EXPECT_NEAR(bl[1][0] * x * y + bl[1][1] * x + bl[1][2] * y + bl[1][3], quad[i][1], 1e-9);
    }
    double a[2][3];
    EXPECT_EQ(zyliGetAffineTransform(roi, quad, a), StatusWarnQuadNotAffine);
    // An affine map has six coefficients, so three corners fix it and only those are met. The
    // fourth would have to be (1 + 18 - 20, 1 + 15 - 3) = (-1, 13), but the quadrangle has (-2,
    // 12), hence the warning with a matrix still written.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(a[0][0] * cs[i][0] + a[0][1] * cs[i][1] + a[0][2], quad[i][0], 1e-9);
        EXPECT_NEAR(a[1][0] * cs[i][0] + a[1][1] * cs[i][1] + a[1][2], quad[i][1], 1e-9);
    }
    const double par[4][2] = {{0, 0}, {10, 0}, {10, 5}, {0, 5}};
    EXPECT_EQ(zyliGetAffineTransform({0, 0, 11, 6}, par, a), StatusOk);
    EXPECT_EQ(a[0][0], 1);
    // Moving the fourth corner by one millionth is already enough for the warning.
    const double par2[4][2] = {{0, 0}, {10, 0}, {10, 5}, {0, 5.000001}};
    EXPECT_EQ(zyliGetAffineTransform({0, 0, 11, 6}, par2, a), StatusWarnQuadNotAffine);
    // With width 1 the left and right corners coincide, so no x scale can be found; this error
    // takes precedence over the warning par2 would give.
    EXPECT_EQ(zyliGetAffineTransform({0, 0, 1, 6}, par2, a), StatusBadTransform);
    // The sides (0, 0)-(10, 5) and (10, 0)-(0, 5) cross, which is refused outright rather than
    // warned about.
    const double bowtie[4][2] = {{0, 0}, {10, 5}, {10, 0}, {0, 5}};
    EXPECT_EQ(zyliGetAffineTransform(roi, bowtie, a), StatusBadQuadrangle);
    // The 64-bit form on the low halves of the fields: the same matrix and
    // warning, and a width that cuts to 1 gives -57.
    const int64_t hi = int64_t(1) << 32;
    double a32[2][3], a64[2][3];
    ASSERT_EQ(zyliGetAffineTransform(roi, quad, a32), StatusWarnQuadNotAffine);
    // The low half of 5 * 2^32 + 2 is 2, so the fields cut down to roi.
    ASSERT_EQ(zyliGetAffineTransform_L({hi + 3, 5 * hi + 2, hi + 11, 6}, quad, a64), StatusWarnQuadNotAffine);
    EXPECT_EQ(std::memcmp(a32, a64, sizeof a32), 0);
    EXPECT_EQ(zyliGetAffineTransform_L({0, 0, hi + 1, 6}, par, a64), StatusBadTransform);
    EXPECT_EQ(zyliGetAffineTransform_L({0, 0, 11, 6}, nullptr, a64), StatusNullPointer);
    EXPECT_EQ(zyliGetPerspectiveTransform(roi, bowtie, p), StatusBadQuadrangle);
    EXPECT_EQ(zyliGetBilinearTransform({0, 0, 1, 4}, quad, bl), StatusBadTransform);
}

TEST(WarpGeometry, AffineSrcRoi)
{
    const double id[2][3] = {{1, 0, 0}, {0, 1, 0}};
    RoiRect r{};
    ASSERT_EQ(zyliGetAffineSrcRoi({100, 100}, id, 1, {10, 20}, {5, 5}, &r), StatusOk);
    // Destination columns 10..14 map onto themselves and the result is 9..15, one pixel more on
    // either side: x = 9 and width = 5 + 2 = 7. Rows work the same way.
    EXPECT_EQ(r.x, 9);
    EXPECT_EQ(r.y, 19);
    EXPECT_EQ(r.width, 7);
    EXPECT_EQ(r.height, 7);
    // Mapped wholly right of the source: the last strip of the source.
    const double right[2][3] = {{1, 0, 500}, {0, 1, 0}};
    ASSERT_EQ(zyliGetAffineSrcRoi({100, 100}, right, 1, {10, 20}, {5, 5}, &r), StatusOk);
    EXPECT_GE(r.x, 0);
    // Columns 10..14 map to 510..514, past a source 100 wide. The answer is still a nonempty
    // rectangle that touches the right border, not an error.
    EXPECT_EQ(r.x + r.width, 100);
    EXPECT_GE(r.width, 1);
    EXPECT_EQ(zyliGetAffineSrcRoi({100, 100}, id, 2, {10, 20}, {5, 5}, &r), StatusBadWarpDirection);
    EXPECT_EQ(zyliGetAffineSrcRoi({100, 100}, id, 1, {10, 20}, {0x2000000, 5}, &r), StatusSizeOverflow);
    EXPECT_EQ(zyliGetAffineSrcRoi({100, 100}, id, 1, {-1, 20}, {5, 5}, &r), StatusOutOfRange);
    EXPECT_EQ(zyliGetAffineSrcRoi({100, 100}, id, 1, {1, 20}, {0, 5}, &r), StatusBadSize);
    EXPECT_EQ(zyliGetAffineSrcRoi({100, 100}, nullptr, 1, {1, 20}, {5, 5}, &r), StatusNullPointer);
    const double sing[2][3] = {{1, 2, 0}, {2, 4, 0}};
    // Direction 0 needs the matrix inverted, and its determinant is 1 * 4 - 2 * 2 = 0.
    EXPECT_EQ(zyliGetAffineSrcRoi({100, 100}, sing, 0, {1, 2}, {5, 5}, &r), StatusBadMetrics);
    // A NaN or infinite coefficient leaves no bound: refused, nothing
    // written; a huge one maps beyond the integers: still inside the source.
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const double noBound[3][2][3] = {{{nan, 0, 0}, {0, 1, 0}}, {{1, 0, inf}, {0, 1, 0}}, {{inf, 0, 0}, {0, 1, 0}}};
    for (const auto& m : noBound)
        for (int dir : {0, 1}) {
            // Planted before each call, so the checks below see a write by this call and not one
            // left from the previous round.
            r = {-7, -7, -7, -7};
            EXPECT_EQ(zyliGetAffineSrcRoi({100, 100}, m, dir, {0, 2}, {5, 5}, &r), StatusBadMetrics) << m[0][0];
            EXPECT_EQ(r.x, -7);
            EXPECT_EQ(r.width, -7);
        }
    // Row 2 maps to y = 2e300 + 5e299, far beyond any int, so the bound must be limited to the
    // source before it becomes integers.
    const double huge[2][3] = {{1e300, 0, 0}, {0, 1e300, 5e299}};
    ASSERT_EQ(zyliGetAffineSrcRoi({100, 100}, huge, 1, {3, 2}, {5, 5}, &r), StatusOk);
    EXPECT_GE(r.x, 0);
    EXPECT_GE(r.y, 0);
    EXPECT_GE(r.width, 1);
    EXPECT_LE(r.x + r.width, 100);
    EXPECT_LE(r.y + r.height, 100);
    RoiRectL rl{};
    // The output pointer is null too, yet the size error is reported, so the size is tested first.
    EXPECT_EQ(zyliGetAffineSrcRoi_L({100, 100}, id, 1, {10, 20}, {0x2000000, 5}, nullptr), StatusSizeOverflow);
    ASSERT_EQ(zyliGetAffineSrcRoi_L({100, 100}, id, 1, {10, 20}, {5, 5}, &rl), StatusOk);
    EXPECT_EQ(rl.x, 9);

    // For random matrices and rectangles the result lies in the source and
    // holds every source pixel the destination rectangle maps to.
    std::mt19937 rng(5);
    // The seed is fixed, so runs with the same standard library repeat the same cases.
    std::uniform_real_distribution<double> u(-1, 1);
    for (int k = 0; k < 300; ++k) {
        // Diagonal terms lie in 0..2, the others in -1..1 and the shifts in -20..60, so the tiles
        // fall inside, across and outside the 64 x 48 source.
        const double m[2][3] = {{1 + u(rng), u(rng), 40 * u(rng) + 20}, {u(rng), 1 + u(rng), 40 * u(rng) + 20}};
        const int ox = int(30 * (u(rng) + 1)), oy = int(30 * (u(rng) + 1));
        const int w = 1 + int(10 * (u(rng) + 1)), h = 1 + int(10 * (u(rng) + 1));
        // The property concerns returned rectangles only, so a refused combination is passed over.
        if (zyliGetAffineSrcRoi({64, 48}, m, 1, {ox, oy}, {w, h}, &r) != StatusOk)
            continue;
        ASSERT_GE(r.x, 0);
        ASSERT_GE(r.y, 0);
        ASSERT_GE(r.width, 1);
        ASSERT_LE(r.x + r.width, 64);
        ASSERT_LE(r.y + r.height, 48);
        for (int y = oy; y < oy + h; ++y)
            for (int x = ox; x < ox + w; ++x) {
                // Direction 1 means the matrix already maps destination to source, so it is
                // applied as it stands.
                const double xs = m[0][0] * x + m[0][1] * y + m[0][2], ys = m[1][0] * x + m[1][1] * y + m[1][2];
                // Floor and not a plain cast: -0.3 must become -1, outside the source, whereas
                // truncation would count it as column 0.
                const int fx = int(std::floor(xs)), fy = int(std::floor(ys));
                if (fx >= 0 && fx < 64 && fy >= 0 && fy < 48) {
                    ASSERT_GE(fx, r.x);
                    ASSERT_LT(fx, r.x + r.width);
                    ASSERT_GE(fy, r.y);
                    ASSERT_LT(fy, r.y + r.height);
                }
            }
    }
}

TEST(WarpGeometry, Rotations)
{
    double c[2][3];
    ASSERT_EQ(zyliGetRotateTransform(-90, 1.5, 2.5, c), StatusOk);
    // The expected values are compared exactly, so quarter turns must give true zeros and not the
    // roughly 6e-17 that a floating-point cosine of pi/2 leaves.
    const double want[2][3] = {{0, -1, 1.5}, {1, 0, 2.5}};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(c[i][j], want[i][j]);
    // 450 degrees is 90 after a full turn is taken off, so the sine term has the opposite sign to
    // the -90 case.
    ASSERT_EQ(zyliGetRotateTransform(450, 0, 0, c), StatusOk);
    EXPECT_EQ(c[0][0], 0);
    EXPECT_EQ(c[0][1], 1);
    // The angle is examined before the pointer: an infinite angle with a null output reports the
    // range error, while a finite one reports the null.
    EXPECT_EQ(zyliGetRotateTransform(INFINITY, 0, 0, nullptr), StatusOutOfRange);
    EXPECT_EQ(zyliGetRotateTransform(NAN, 0, 0, c), StatusOutOfRange);
    EXPECT_EQ(zyliGetRotateTransform(10, 0, 0, nullptr), StatusNullPointer);
    // Starting from 1 shows that the zeros for a full turn were written.
    double xs = 1, ys = 1;
    ASSERT_EQ(zyliGetRotateShift(7, 9, 360, &xs, &ys), StatusOk);
    EXPECT_EQ(xs, 0);
    EXPECT_EQ(ys, 0);
    // The shift keeps the centre fixed under the rotation.
    for (double angle : {33.0, 90.0, 180.0, 270.0, -17.5}) {
        // At 90 degrees the rotation sends (7, 9) to (9, -7), so the shift has to be (-2, 16) to
        // bring it back. The same angle must go to both calls.
        ASSERT_EQ(zyliGetRotateShift_L(7, 9, angle, &xs, &ys), StatusOk);
        ASSERT_EQ(zyliGetRotateTransform_L(angle, xs, ys, c), StatusOk);
        EXPECT_NEAR(c[0][0] * 7 + c[0][1] * 9 + c[0][2], 7, 1e-12) << angle;
        EXPECT_NEAR(c[1][0] * 7 + c[1][1] * 9 + c[1][2], 9, 1e-12) << angle;
    }
    EXPECT_EQ(zyliGetRotateShift(7, 9, 10, nullptr, &ys), StatusNullPointer);
}
