// The bilinear warps: the size queries' worked values and checks, the
// checks of each road in their order, and every type, layout and
// interpolation of the forward, backward and quadrangle warps (general and
// affine roads, with and without the source-region test) against a
// reference that inverts the mapping by Newton's method.
#include "image/warp_bilinear_ref.h"

#include <algorithm>
#include <cstring>
#include <vector>

using namespace zyltest;

namespace {

// Each row holds the factors of {xy, x, y, 1}, so the first row gives x and the second gives y.
// Both xy factors are 0, which makes the mapping affine; tests that need the general road use a
// matrix with a small xy factor instead.
const double kIdentity[2][4] = {{0, 1, 0, 0}, {0, 0, 1, 0}};

// A work buffer of the size the query reports (at an odd address: the
// warps align what they keep there themselves).
struct Buffer {
    // Filled with 0xEE, so a warp that counts on zeroed work memory does not get it here.
    std::vector<uint8_t> raw;
    // The three skipped bytes are the extra ones allocated below, so exactly `size` bytes follow
    // the returned pointer. With a size of 0 it points just past the end and must not be read or
    // written.
    uint8_t* ptr() { return raw.data() + 3; }
    explicit Buffer(int size) : raw(size_t(size) + 3, 0xEE) {}
};

// One source and two destinations of equal size. Warps write to `dst`; `before` stays as filled
// and shows what a pixel that must be kept should still hold.
template <class T, int C>
struct Images {
    GuardedImage<T> src, dst, before;
    Images(int sw, int sh, int dw, int dh) : src(sw, sh, C), dst(dw, dh, C), before(dw, dh, C)
    {
        src.fillRandom(std::is_same_v<T, float> ? 100.0 : 1000.0);
        // Values run from 0 to 49, which all the tested types hold exactly, so kept pixels can be
        // compared for equality. Pixel (3, 2) in channel 1 gets 21 + 6 + 1 = 28.
        auto pat = [](int x, int y, int c) { return T((x * 7 + y * 3 + c) % 50); };
        dst.fill(pat);
        before.fill(pat);
    }
};

} // namespace

// The good queries come first and are compared with exact numbers, so a change to the work layout
// that alters one of these sizes fails here. The failing queries follow, and they share one `size`
// that must survive them all.
TEST(WarpBilinear, BufferSizes)
{
    int size = 0;
    const RoiSize s{100, 100};
    const RoiRect r{0, 0, 100, 100};
    EXPECT_EQ(zyliWarpBilinearGetBufferSize(s, r, r, 0, kIdentity, 2, &size), StatusOk);
    EXPECT_EQ(size, 1760);
    EXPECT_EQ(zyliWarpBilinearGetBufferSize(s, r, r, 1, kIdentity, 4, &size), StatusOk);
    EXPECT_EQ(size, 1744);
    // Interpolation 1 with the top bit set, the bit that asks for the edge pass. It must be
    // accepted along with the kind and not be read as part of it.
    EXPECT_EQ(zyliWarpBilinearGetBufferSize(s, r, r, 1, kIdentity, 0x80000001, &size), StatusOk);
    EXPECT_EQ(size, 880);
    // An xy factor of 1e-4 is enough to leave the affine case: interpolation 6 is accepted for the
    // identity just below but refused for this matrix in the table.
    const double cross[2][4] = {{1e-4, 1, 0, 0}, {0, 0, 1, 0}};
    EXPECT_EQ(zyliWarpBilinearGetBufferSize(s, r, r, 1, cross, 2, &size), StatusOk);
    EXPECT_EQ(size, 928);
    // Only the status is checked for this call; the size it stores is overwritten by the
    // quadrangle query that follows.
    EXPECT_EQ(zyliWarpBilinearGetBufferSize(s, r, r, 0, kIdentity, 6, &size), StatusOk);
    const double sq[4][2] = {{0, 0}, {99, 0}, {99, 99}, {0, 99}};
    EXPECT_EQ(zyliWarpBilinearQuadGetBufferSize(s, r, sq, r, sq, 2, &size), StatusOk);
    EXPECT_EQ(size, 1088);
    // The corners of `sq` listed from the second one on. The area is the same, but corner i of the
    // source now pairs with a different corner of the destination, and the size grows from 1088 to
    // 1888.
    const double turned[4][2] = {{99, 0}, {99, 99}, {0, 99}, {0, 0}};
    EXPECT_EQ(zyliWarpBilinearQuadGetBufferSize(s, r, sq, r, turned, 2, &size), StatusOk);
    EXPECT_EQ(size, 1888);

    // A marker that none of the failing or warning calls below may overwrite; it is checked after
    // the loop.
    size = -1;
    // The side from (0, 0) to (99, 99) crosses the side from (99, 0) to (0, 99) at (49.5, 49.5),
    // so the outline intersects itself.
    const double bow[4][2] = {{0, 0}, {99, 99}, {99, 0}, {0, 99}};
    // Its x runs from -50 to -10, wholly left of a destination region that starts at 0. The shape
    // itself is valid, so the result is a warning and not a quadrangle error.
    const double left[4][2] = {{-50, 0}, {-10, 0}, {-10, 50}, {-50, 50}};
    struct Case {
        StatusCode got, want;
    };
    // The calls run while the array is being built, in the order listed; the loop below only
    // compares their results. The two regions near the right border show the clipping: from x = 99
    // one column of the 100 is left, which is a bad transform, while from x = 100 nothing is left,
    // which is a warning.
    const Case cases[] = {
        {zyliWarpBilinearGetBufferSize(s, r, r, 0, nullptr, 2, &size), StatusNullPointer},
        {zyliWarpBilinearGetBufferSize(s, r, r, 0, kIdentity, 2, nullptr), StatusNullPointer},
        {zyliWarpBilinearGetBufferSize({0, 5}, r, r, 0, kIdentity, 2, &size), StatusBadSize},
        {zyliWarpBilinearGetBufferSize(s, {-1, 0, 5, 5}, r, 0, kIdentity, 2, &size), StatusBadSize},
        {zyliWarpBilinearGetBufferSize(s, r, r, 2, kIdentity, 2, &size), StatusBadWarpDirection},
        {zyliWarpBilinearGetBufferSize(s, r, r, 0, cross, 6, &size), StatusBadInterpolation},
        {zyliWarpBilinearGetBufferSize(s, r, r, 1, kIdentity, 6, &size), StatusBadInterpolation},
        {zyliWarpBilinearGetBufferSize(s, {99, 0, 5, 5}, r, 0, kIdentity, 2, &size), StatusBadTransform},
        {zyliWarpBilinearGetBufferSize(s, {100, 0, 5, 5}, r, 0, kIdentity, 2, &size), StatusWarnRoiOutsideSource},
        {zyliWarpBilinearQuadGetBufferSize(s, r, nullptr, r, sq, 2, &size), StatusNullPointer},
        {zyliWarpBilinearQuadGetBufferSize(s, r, sq, r, sq, 3, &size), StatusBadInterpolation},
        {zyliWarpBilinearQuadGetBufferSize(s, r, bow, r, sq, 2, &size), StatusBadQuadrangle},
        {zyliWarpBilinearQuadGetBufferSize(s, r, sq, r, left, 2, &size), StatusWarnNoIntersection},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want);
    // Covers the warnings as well as the errors: neither kind of result stores a size.
    EXPECT_EQ(size, -1);
}

// The checks of each road in their order; a failing call writes nothing.
TEST(WarpBilinear, Checks)
{
    Images<uint8_t, 1> im(16, 16, 16, 16);
    uint8_t buf[4096];
    const RoiSize s{16, 16};
    const RoiRect r{0, 0, 16, 16};
    const double cross[2][4] = {{0.001, 1, 0, 0}, {0, 0, 1, 0}};
    // The x and y factors of the two rows are equal, so their determinant is 1 * 1 - 1 * 1 = 0,
    // while the xy factor in the first row keeps the matrix off the affine road.
    const double sing[2][4] = {{0.001, 1, 1, 0}, {0, 1, 1, 0}};
    const double q[4][2] = {{0, 0}, {15, 0}, {15, 15}, {0, 15}};
    const double bow[4][2] = {{0, 0}, {15, 15}, {15, 0}, {0, 15}};
    // The first three corners lie on the line y = 0, so the corner at (5, 0) makes no turn.
    const double coll[4][2] = {{0, 0}, {5, 0}, {10, 0}, {0, 15}};
    // Lies inside the destination region, but between x = 2.2 and x = 2.8 there is no whole
    // number, so no pixel centre falls in it.
    const double thin[4][2] = {{2.2, 5}, {2.8, 5}, {2.8, 9}, {2.2, 9}};
    // Moves x by 100: source points with x and y from 0 up land at x = 100 or more, far from a
    // destination region that ends at x = 3.
    const double far[2][4] = {{0.001, 1, 0, 100}, {0, 0, 1, 0}};
    const uint8_t* S = im.src.ptr();
    uint8_t* D = im.dst.ptr();
    const int ss = im.src.step(), ds = im.dst.step();
    struct Case {
        StatusCode got, want;
        const char* what;
    };
    // Several calls carry two faults at once, and the expected status shows which check comes
    // first. A null source with step 0 gives a step error with the identity but a null pointer
    // error with `cross`, so the affine and general roads check in a different order. Likewise
    // step 0 with an empty destination region reports the size.
    const Case cases[] = {
        {zyliWarpBilinear_8u_C1R(nullptr, s, 0, r, nullptr, 0, r, nullptr, 2, nullptr), StatusNullPointer, "null"},
        {zyliWarpBilinear_8u_C1R(nullptr, s, 0, r, D, ds, r, kIdentity, 2, buf), StatusBadStep, "affine step"},
        {zyliWarpBilinearBack_8u_C1R(nullptr, s, 0, r, D, ds, r, kIdentity, 2, buf), StatusBadStep, "back step"},
        {zyliWarpBilinear_8u_C1R(nullptr, s, 0, r, D, ds, r, cross, 2, buf), StatusNullPointer, "general null"},
        {zyliWarpBilinear_8u_C1R(S, s, ss, r, D, ds, r, kIdentity, 2, nullptr), StatusNullPointer, "buffer"},
        {zyliWarpBilinear_8u_C1R(S, s, ss, {0, 0, 0, 4}, D, ds, r, cross, 2, buf), StatusBadSize, "roi"},
        {zyliWarpBilinear_8u_C1R(S, s, 0, r, D, ds, {0, 0, 0, 4}, cross, 2, buf), StatusBadSize, "size first"},
        {zyliWarpBilinear_8u_C1R(S, s, 0, r, D, ds, r, cross, 2, buf), StatusBadStep, "general step"},
        {zyliWarpBilinear_8u_C1R(S, s, ss, r, D, ds, r, cross, 6, buf), StatusBadInterpolation, "6 general"},
        {zyliWarpBilinear_8u_C1R(S, s, ss, r, D, ds, r, kIdentity, 3 | int(0x80000000), buf),
         StatusBadInterpolation, "3"},
        {zyliWarpBilinearBack_8u_C1R(S, s, ss, r, D, ds, r, kIdentity, 6, buf), StatusBadInterpolation, "6 back"},
        {zyliWarpBilinearBack_8u_C1R(S, s, ss, r, D, ds, r, sing, 2, buf), StatusBadMetrics, "back singular"},
        {zyliWarpBilinearBack_8u_C1R(S, s, ss, r, D, ds, {0, 0, 1, 5}, cross, 2, buf), StatusBadMetrics, "thin"},
        {zyliWarpBilinear_8u_C1R(S, s, ss, {16, 0, 4, 4}, D, ds, r, cross, 2, buf), StatusWarnRoiOutsideSource,
         "outside"},
        {zyliWarpBilinear_8u_C1R(S, s, ss, {15, 0, 4, 4}, D, ds, r, cross, 2, buf), StatusBadTransform, "clip 1"},
        {zyliWarpBilinearBack_8u_C1R(S, s, ss, {15, 0, 4, 4}, D, ds, r, kIdentity, 2, buf), StatusBadMetrics,
         "back clip 1"},
        {zyliWarpBilinear_8u_C1R(S, s, ss, r, D, ds, {0, 0, 4, 4}, far, 2, buf),
         StatusWarnNoIntersection, "miss"},
        {zyliWarpBilinearQuad_8u_C1R(S, s, ss, r, nullptr, D, ds, r, q, 2, buf), StatusNullPointer, "quad null"},
        {zyliWarpBilinearQuad_8u_C1R(S, s, 0, r, q, D, ds, r, q, 2, buf), StatusBadStep, "quad step"},
        {zyliWarpBilinearQuad_8u_C1R(S, s, ss, r, q, D, ds, r, q, 16, buf), StatusBadInterpolation, "quad 16"},
        {zyliWarpBilinearQuad_8u_C1R(S, s, ss, r, coll, D, ds, r, q, 2, buf), StatusBadQuadrangle, "collinear"},
        {zyliWarpBilinearQuad_8u_C1R(S, s, ss, r, q, D, ds, r, bow, 2, buf), StatusBadQuadrangle, "bow-tie"},
        {zyliWarpBilinearQuad_8u_C1R(S, s, ss, {16, 0, 4, 4}, q, D, ds, r, q, 2, buf), StatusWarnRoiOutsideSource,
         "quad outside"},
        {zyliWarpBilinearQuad_8u_C1R(S, s, ss, r, q, D, ds, r, thin, 2, buf), StatusWarnNoIntersection,
         "no centre"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
    im.dst.expectGuards("checks");
    // All the calls share one destination, so a single sweep after them is enough: it still has to
    // equal `before`, which was filled with the same pattern.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(im.dst.at(x, y), im.before.at(x, y)) << "failed calls wrote " << x << "," << y;
}

namespace {

// Forward warps, general and affine, against the reference.
template <class T, int C>
void checkForward()
{
    // Width and height differ in both images, so a mix-up of the two does not go unseen.
    const int sw = 23, sh = 19, dw = 34, dh = 30;
    const RoiRect sroi{2, 1, 19, 40}; // clipped to 19 x 18
    const RoiRect droi{1, 2, 31, 26};
    // The matrix takes source points to the destination. Source (10, 10) goes to x = 0.4 + 13 +
    // 3.5 + 2.5 = 19.4 and y = -0.3 - 3 + 12 + 3.1 = 11.8.
    const double general[2][4] = {{0.004, 1.3, 0.35, 2.5}, {-0.003, -0.3, 1.2, 3.1}};
    const double affine[2][4] = {{0, 1.25, 0.4, 1.7}, {0, -0.35, 1.3, 4.2}};
    for (const auto* m : {general, affine})
        for (int kind : {1, 2, 4, 6}) {
            // The loop's list turns both arrays into row pointers, so this compares addresses and
            // not coefficients.
            const bool isAffine = m == affine;
            // The general road refuses interpolation 6, as the table in the Checks test shows, so
            // there is nothing to compare.
            if (kind == 6 && !isAffine)
                continue;
            // Built anew for each run, so the destination starts from the pattern again and pixels
            // written by the last interpolation cannot pass as kept ones.
            Images<T, C> im(sw, sh, dw, dh);
            int size = 0;
            ASSERT_EQ(zyliWarpBilinearGetBufferSize({sw, sh}, sroi, droi, 0, m, kind, &size), StatusOk);
            Buffer b(size);
            ASSERT_EQ((BilinearFns<T, C>::fwd)(im.src.ptr(), {sw, sh}, im.src.step(), sroi, im.dst.ptr(), im.dst.step(),
                                             droi, m, kind, b.ptr()),
                      StatusOk);
            // First and last pixel of the clipped source region, both inclusive: x from 2 to 2 +
            // 19 - 1 = 20, y from 1 to 18, the last row of the image.
            const double rect[4] = {2, 1, 20, 18};
            const double* mm = &m[0][0];
            // The window is the whole image although the region is smaller. It makes no difference
            // to the checked points: they lie inside `rect`, so floor(u) is at most 19 and its
            // right neighbour at most 20.
            const double win[4] = {0, 0, double(sw - 1), double(sh - 1)};
            expectBilinear<T, C>(im.src, im.dst, im.before, droi, kind, win,
                                 [&](int x, int y) {
                                     // The warp is given the mapping from source to destination,
                                     // so the source point of a pixel has to be solved for. The
                                     // search starts near the middle of the source; if it does not
                                     // settle, state 0 leaves the pixel out of the comparison.
                                     double u, v;
                                     if (!solveBilinear(mm, x, y, 11, 9, &u, &v))
                                         return RefPoint{0, 0, 0};
                                     return RefPoint{side2(u, v, rect), u, v};
                                 },
                                 "forward type " + std::to_string(sizeof(T)) + " C" + std::to_string(C) + " kind " +
                                     std::to_string(kind) + (isAffine ? " affine" : ""));
        }
}

// Backward warps: the general road with and without the region test, and
// the affine road.
template <class T, int C>
void checkBack()
{
    const int sw = 25, sh = 21, dw = 30, dh = 28;
    const RoiRect droi{2, 1, 26, 25};
    // Here the matrix takes destination pixels to the source. Pixel (10, 10) reads from u = 0.3 +
    // 7 + 2.5 + 0.5 = 10.3 and v = -0.2 - 2 + 6.5 + 2 = 6.3.
    const double general[2][4] = {{0.003, 0.7, 0.25, 0.5}, {-0.002, -0.2, 0.65, 2.0}};
    const double affine[2][4] = {{0, 0.72, 0.21, 0.3}, {0, -0.22, 0.68, 2.6}};
    // The second source region is smaller than the image, so some pixels map to valid image points
    // outside the region. Those must be kept, just like pixels that map outside the image.
    for (const auto* m : {general, affine})
        for (const RoiRect sroi : {RoiRect{0, 0, 25, 21}, RoiRect{3, 4, 14, 12}})
            for (int kind : {1, 2, 4}) {
                Images<T, C> im(sw, sh, dw, dh);
                int size = 0;
                const StatusCode qs = zyliWarpBilinearGetBufferSize({sw, sh}, sroi, droi, 1, m, kind, &size);
                ASSERT_EQ(qs, StatusOk);
                Buffer b(size);
                ASSERT_EQ((BilinearFns<T, C>::back)(im.src.ptr(), {sw, sh}, im.src.step(), sroi, im.dst.ptr(),
                                                  im.dst.step(), droi, m, kind, b.ptr()),
                          StatusOk);
                const double* c = &m[0][0];
                // Inclusive bounds: the region {3, 4, 14, 12} becomes x from 3 to 16 and y from 4
                // to 15.
                const double rect[4] = {double(sroi.x), double(sroi.y), double(sroi.x + sroi.width - 1),
                                        double(sroi.y + sroi.height - 1)};
                // Every point written lies in the region, where the window
                // of the region and that of the image give one value.
                const double* win = rect;
                expectBilinear<T, C>(im.src, im.dst, im.before, droi, kind, win,
                                     [&](int x, int y) {
                                         // The mapping already gives the source point, so no
                                         // solving is needed and no pixel is lost to a failed
                                         // search. The coordinates count from the corner of the
                                         // image, not from that of `droi`.
                                         const double u = c[0] * x * y + c[1] * x + c[2] * y + c[3];
                                         const double v = c[4] * x * y + c[5] * x + c[6] * y + c[7];
                                         return RefPoint{side2(u, v, rect), u, v};
                                     },
                                     "back type " + std::to_string(sizeof(T)) + " C" + std::to_string(C) + " kind " +
                                         std::to_string(kind) + " roi " + std::to_string(sroi.width) +
                                         (m == affine ? " affine" : ""));
            }
}

// Quadrangle warps: the rectangle road (with and without the region test),
// the source-rectangle road and the general road.
template <class T, int C>
void checkQuad()
{
    const int sw = 24, sh = 20, dw = 32, dh = 30;
    const RoiRect droi{1, 1, 30, 28};
    // Upright, with corners between pixels: the centres inside are columns 4 to 27 and rows 3 to
    // 25.
    const double rectDst[4][2] = {{3.5, 2.25}, {27.25, 2.25}, {27.25, 25.5}, {3.5, 25.5}};
    const double slanted[4][2] = {{4.5, 3.25}, {28.0, 1.5}, {25.5, 27.0}, {2.0, 24.0}};
    // All corners lie within the source, x from 0 to 23 and y from 0 to 19, so no point of the
    // quadrangle leaves it. The corners of `srcOut` pass the image on all four sides, so part of
    // the destination quadrangle has no source and must be kept.
    const double srcIn[4][2] = {{2.5, 1.5}, {20.25, 3.0}, {19.0, 17.5}, {1.25, 16.0}};
    const double srcOut[4][2] = {{-2.5, 1.5}, {20.25, -3.0}, {26.0, 17.5}, {1.25, 22.0}};
    const double srcRect[4][2] = {{2.0, 1.5}, {21.0, 1.5}, {21.0, 17.25}, {2.0, 17.25}};
    struct Road {
        const double (*s)[2];
        const double (*d)[2];
        const char* name;
    };
    // The shape of the destination and source quadrangles picks the road, and source corners
    // outside the image add the region test. The name ends up in the failure messages.
    const Road roads[] = {{srcIn, rectDst, "rect"},
                          {srcOut, rectDst, "rect tested"},
                          {srcRect, slanted, "source rect"},
                          {srcIn, slanted, "general"},
                          {srcOut, slanted, "general tested"}};
    const RoiRect sroi{0, 0, sw, sh};
    for (const Road& road : roads)
        for (int kind : {1, 2, 4}) {
            Images<T, C> im(sw, sh, dw, dh);
            int size = 0;
            ASSERT_EQ(zyliWarpBilinearQuadGetBufferSize({sw, sh}, sroi, road.s, droi, road.d, kind, &size), StatusOk);
            Buffer b(size);
            ASSERT_EQ((BilinearFns<T, C>::quad)(im.src.ptr(), {sw, sh}, im.src.step(), sroi, road.s, im.dst.ptr(),
                                              im.dst.step(), droi, road.d, kind, b.ptr()),
                      StatusOk)
                << road.name;
            // Both quadrangles are described as images of the unit square, with corner i of one
            // paired with corner i of the other. A pixel is taken back through `dm` to (p, q) and
            // then forward through `sm` to the source. For `rectDst` the x row of `dm` is {0,
            // 23.75, 0, 3.5}, so column 15 gives p = 11.5 / 23.75, about 0.484.
            double dm[8], sm[8];
            unitMap(&road.d[0][0], dm);
            unitMap(&road.s[0][0], sm);
            const double unit[4] = {0, 0, 1, 1};
            const double region[4] = {0, 0, sw - 1.0, sh - 1.0};
            expectBilinear<T, C>(im.src, im.dst, im.before, droi, kind, region,
                                 [&](int x, int y) {
                                     double p, q;
                                     // Starts from the centre of the unit square, since the
                                     // unknowns here are p and q and not source coordinates.
                                     if (!solveBilinear(dm, x, y, 0.5, 0.5, &p, &q))
                                         return RefPoint{0, 0, 0};
                                     const double u = sm[0] * p * q + sm[1] * p + sm[2] * q + sm[3];
                                     const double v = sm[4] * p * q + sm[5] * p + sm[6] * q + sm[7];
                                     const int in = side2(p, q, unit);
                                     const int reg = side2(u, v, region);
                                     // A pixel clearly outside either the quadrangle or the source
                                     // region must be kept, even when the other test is too close
                                     // to tell. It counts as written only when both are clearly
                                     // inside; what remains is undecided and skipped.
                                     return RefPoint{in < 0 || reg < 0 ? -1 : in == 1 && reg == 1 ? 1 : 0, u, v};
                                 },
                                 std::string("quad ") + road.name + " type " + std::to_string(sizeof(T)) + " C" +
                                     std::to_string(C) + " kind " + std::to_string(kind));
        }
}

} // namespace

// Each instantiation runs seven warps: four interpolations on the affine matrix and three on the
// general one. A fatal assertion inside the helper returns from that helper alone, so the
// remaining layouts still run.
TEST(WarpBilinear, Forward8u)
{
    checkForward<uint8_t, 1>();
    checkForward<uint8_t, 3>();
    checkForward<uint8_t, 4>();
}
TEST(WarpBilinear, Forward16u32f)
{
    checkForward<uint16_t, 1>();
    checkForward<uint16_t, 3>();
    checkForward<uint16_t, 4>();
    checkForward<float, 1>();
    checkForward<float, 3>();
    checkForward<float, 4>();
}
// Twelve warps for each type and layout: two matrices, two source regions and three
// interpolations.
TEST(WarpBilinear, Back)
{
    checkBack<uint8_t, 1>();
    checkBack<uint8_t, 3>();
    checkBack<uint8_t, 4>();
    checkBack<uint16_t, 1>();
    checkBack<uint16_t, 3>();
    checkBack<uint16_t, 4>();
    checkBack<float, 1>();
    checkBack<float, 3>();
    checkBack<float, 4>();
}
// Fifteen warps for each type and layout: five pairs of quadrangles with three interpolations
// each.
TEST(WarpBilinear, Quad)
{
    checkQuad<uint8_t, 1>();
    checkQuad<uint8_t, 3>();
    checkQuad<uint8_t, 4>();
    checkQuad<uint16_t, 1>();
    checkQuad<uint16_t, 3>();
    checkQuad<uint16_t, 4>();
    checkQuad<float, 1>();
    checkQuad<float, 3>();
    checkQuad<float, 4>();
}

// A source under 4 pixels wide is warped linearly when cubic is asked, on
// every road; one pixel high is warped by nearest on the backward road.
TEST(WarpBilinear, SmallSourcesFallBack)
{
    // Pixel (4, 4) reads from u = 0.032 + 1.2 + 0.2 + 0.2 = 1.632 and v = 0.016 + 0.08 + 1 + 0.1 =
    // 1.196, inside the 3 x 9 source, so real interpolation takes place and the comparison is not
    // one of kept pixels alone.
    const double cross[2][4] = {{0.002, 0.3, 0.05, 0.2}, {0.001, 0.02, 0.25, 0.1}};
    const double affine[2][4] = {{0, 0.3, 0.05, 0.2}, {0, 0.02, 0.25, 0.1}};
    for (const auto* m : {cross, affine}) {
        Images<uint8_t, 1> a(3, 9, 12, 12), b(3, 9, 12, 12);
        // Both warps have to read the same pixels; otherwise a difference could come from the
        // random fill and not from the interpolation.
        b.src = a.src;
        uint8_t buf[4096];
        const RoiRect sr{0, 0, 3, 9}, dr{0, 0, 12, 12};
        ASSERT_EQ(zyliWarpBilinearBack_8u_C1R(a.src.ptr(), {3, 9}, a.src.step(), sr, a.dst.ptr(), a.dst.step(), dr, m,
                                              4, buf),
                  StatusOk);
        ASSERT_EQ(zyliWarpBilinearBack_8u_C1R(b.src.ptr(), {3, 9}, b.src.step(), sr, b.dst.ptr(), b.dst.step(), dr, m,
                                              2, buf),
                  StatusOk);
        // Compared for exact equality, as both calls should end in the same linear code. Kept
        // pixels match too, because both destinations began with the same pattern.
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x)
                ASSERT_EQ(a.dst.at(x, y), b.dst.at(x, y)) << x << "," << y;
    }
}

// The edge pass changes only pixels next to the slanted edges of the
// destination quadrangle, and nothing on an axis-parallel one.
TEST(WarpBilinear, EdgePass)
{
    const double m[2][4] = {{0.002, 0.9, 0.3, 3}, {-0.001, -0.25, 0.95, 6}};
    const int sw = 20, sh = 18, dw = 32, dh = 30;
    const RoiRect sr{0, 0, sw, sh}, dr{0, 0, dw, dh};
    Images<uint8_t, 1> plain(sw, sh, dw, dh), blended(sw, sh, dw, dh);
    blended.src = plain.src;
    int size = 0;
    ASSERT_EQ(zyliWarpBilinearGetBufferSize({sw, sh}, sr, dr, 0, m, 2, &size), StatusOk);
    Buffer b(size);
    ASSERT_EQ(zyliWarpBilinear_8u_C1R(plain.src.ptr(), {sw, sh}, plain.src.step(), sr, plain.dst.ptr(),
                                      plain.dst.step(), dr, m, 2, b.ptr()),
              StatusOk);
    ASSERT_EQ(zyliWarpBilinear_8u_C1R(blended.src.ptr(), {sw, sh}, blended.src.step(), sr, blended.dst.ptr(),
                                      blended.dst.step(), dr, m, 2 | int(0x80000000), b.ptr()),
              StatusOk);
    // Counts the pixels that differ between the two results. Without it, a flag that did nothing
    // would pass the loop below with no pixel examined.
    int changed = 0;
    const double* c = &m[0][0];
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x) {
            if (plain.dst.at(x, y) == blended.dst.at(x, y))
                continue;
            ++changed;
            // Within a pixel of the outline: some neighbour maps inside
            // and some outside the source rectangle.
            bool in = false, out = false;
            for (int j = -1; j <= 1; ++j)
                for (int i = -1; i <= 1; ++i) {
                    double u, v;
                    // Neighbours may lie outside the destination or map outside the source, and
                    // the mapping is still solved there. Each must settle, because an unsolved
                    // neighbour would leave the pixel unclassified.
                    ASSERT_TRUE(solveBilinear(c, x + i, y + j, 10, 9, &u, &v));
                    const bool k = u >= 0 && u <= sw - 1 && v >= 0 && v <= sh - 1;
                    in = in || k, out = out || !k;
                }
            // A pixel whose 3 x 3 surroundings, itself included, map all inside or all outside is
            // away from the outline, and the edge pass had no reason to touch it.
            EXPECT_TRUE(in && out) << x << "," << y;
        }
    EXPECT_GT(changed, 0);
    blended.dst.expectGuards("edge pass");
    // An upright rectangle on the quadrangle road: no edge pass at all.
    const double q[4][2] = {{2, 3}, {25, 3}, {25, 20}, {2, 20}};
    // The source quadrangle is slanted on purpose: the destination's shape alone has to decide
    // that there are no edges to blend.
    const double s[4][2] = {{1, 1}, {18, 1.5}, {17, 16}, {2, 15}};
    Images<uint8_t, 1> r1(sw, sh, dw, dh), r2(sw, sh, dw, dh);
    r2.src = r1.src;
    uint8_t buf[8192];
    ASSERT_EQ(zyliWarpBilinearQuad_8u_C1R(r1.src.ptr(), {sw, sh}, r1.src.step(), sr, s, r1.dst.ptr(), r1.dst.step(),
                                          dr, q, 2, buf),
              StatusOk);
    ASSERT_EQ(zyliWarpBilinearQuad_8u_C1R(r2.src.ptr(), {sw, sh}, r2.src.step(), sr, s, r2.dst.ptr(), r2.dst.step(),
                                          dr, q, 2 | int(0x80000000), buf),
              StatusOk);
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x)
            ASSERT_EQ(r1.dst.at(x, y), r2.dst.at(x, y));
}

// A transform with a huge coefficient sends the inverse of some destination
// pixels to infinity: the 8u linear weights stay within their range (no
// conversion or sum overflows), so a uniform source stays uniform.
TEST(WarpBilinear, HugeCoefficientsKeepWeightsInRange)
{
    // Source row 0 lands at y = 2.63x + 1.445 while row 1 is already near 1e300. Pixel (1, 6)
    // therefore comes from x = 0.9 / 0.715, about 1.26, and y of about 1e-300, just inside the
    // source.
    const double c[2][4] = {{-1.837, -0.715, 0.785, 1.9}, {-1e-12, 2.63, 1e300, 1.445}};
    const RoiSize src{8, 12};
    // The source region reaches past the 8 columns of the image and is clipped to columns 1 to 7.
    const RoiRect srcRoi{1, 0, 12, 12}, dstRoi{0, 0, 12, 12};
    int size = 0;
    ASSERT_EQ(zyliWarpBilinearGetBufferSize(src, srcRoi, dstRoi, 0, c, 2, &size), StatusOk);
    Buffer buf(size);
    std::vector<uint8_t> s(8 * 12, 77), d(12 * 12, 5);
    ASSERT_EQ(zyliWarpBilinear_8u_C1R(s.data(), src, 8, srcRoi, d.data(), 12, dstRoi, c, 2, buf.ptr()), StatusOk);
    int written = 0;
    // Linear weights that add up to one turn equal neighbours of 77 into 77 again, and untouched
    // pixels hold 5. Any third value means that a weight or a sum went wrong.
    for (uint8_t v : d) {
        EXPECT_TRUE(v == 77 || v == 5) << int(v);
        written += v == 77;
    }
    EXPECT_GT(written, 0);
}

// A cross term of 1e-12 leaves the quadrangle a parallelogram to within
// its corners' rounding: the inverse takes it as one. Taken as a trapezoid,
// it read the direction of its parallel sides from rounding noise and sent
// points a pixel and more outside the source (8u weights below 0, wrapped
// values). A source linear in x and y interpolates to that linear function
// exactly, so every written pixel is checked against the true inverse (to
// within the 8u weights' truncations).
TEST(WarpBilinear, NearParallelogramInverse)
{
    // Hexadecimal literals fix the exact bits, on which the rounding this case depends on rests.
    // In decimals the rows are about {0, -0.715, 0.785, 1.898} and {-1e-12, -0.0132, 1.125,
    // -2.858}.
    const double c[2][4] = {{0, -0x1.6ep-1, 0x1.92p-1, 0x1.e6p+0}, {-0x1.19799812dea11p-40, -0x1.bp-7, 0x1.2p+0, -0x1.6ddp+1}};
    const RoiSize src{8, 12};
    const RoiRect srcRoi{1, 0, 12, 12}, dstRoi{0, 0, 12, 12};
    int size = 0;
    ASSERT_EQ(zyliWarpBilinearGetBufferSize(src, srcRoi, dstRoi, 0, c, 2, &size), StatusOk);
    Buffer buf(size);
    // 255 marks a pixel as not written. The source's largest value is 10 * 7 + 5 * 11 = 125, so no
    // correct result can be mistaken for it.
    std::vector<uint8_t> s(8 * 12), d(12 * 12, 255);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 8; ++x)
            s[size_t(y) * 8 + size_t(x)] = uint8_t(10 * x + 5 * y);
    ASSERT_EQ(zyliWarpBilinear_8u_C1R(s.data(), src, 8, srcRoi, d.data(), 12, dstRoi, c, 2, buf.ptr()), StatusOk);
    int written = 0;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            const int v = d[size_t(y) * 12 + size_t(x)];
            if (v == 255)
                continue;
            ++written;
            double u = 0, w = 0;
            ASSERT_TRUE(solveBilinear(&c[0][0], x, y, 4, 5, &u, &w));
            // The factors 10 and 5 make misplaced points visible: one pixel off in x changes the
            // value by 10 and in y by 5, both well above the tolerance. Source (4, 5), with value
            // 65, lands at about (2.96, 2.71).
            EXPECT_NEAR(v, 10 * u + 5 * w, 1.5) << x << "," << y;
        }
    // Unwritten pixels are skipped above, so a warp that wrote little or nothing would pass
    // without this count.
    EXPECT_GT(written, 20);
}

// The backward affine road and its size query form the destination
// quadrangle with the same arithmetic: for a matrix whose image of the
// source is a sliver along a pixel row (a coefficient of 1e300) both find
// the same rows. The query reported no region (and no size) while the warp
// found one and wrote its work rows past the buffer the caller could size.
TEST(WarpBilinear, BackAffineQueryAgreesWithWarp)
{
    const double c[2][4] = {{0, 0x1.194p+0, 0x1.33p-3, 0x1.5aep+2}, {0, -0x1.9ap-4, 0x1.7e43c8800759cp+996, 0}};
    const RoiSize src{8, 8};
    const RoiRect roi{0, 0, 8, 8};
    // Cubic interpolation with the edge pass bit. The literal is unsigned and converted, since it
    // does not fit a positive int.
    const int interp = int(0x80000004u);
    int size = -1;
    const StatusCode qs = zyliWarpBilinearGetBufferSize(src, roi, roi, 1, c, interp, &size);
    // Either status is accepted: the test asks that the query and the warp agree, not which of the
    // two they find.
    ASSERT_TRUE(qs == StatusOk || qs == StatusWarnNoIntersection) << qs;
    // With a warning there is no usable size and `size` may still be -1, so the buffer gets 0
    // bytes. The warp then has no work memory at all and must return before touching it.
    Buffer buf(qs == StatusOk ? size : 0);
    std::vector<uint8_t> s(8 * 8 * 4, 9), d(8 * 8 * 4, 5);
    EXPECT_EQ(zyliWarpBilinearBack_8u_C4R(s.data(), src, 32, roi, d.data(), 32, roi, c, interp, buf.ptr()), qs);
    if (qs != StatusOk) {
        // 8 * 8 pixels of 4 channels make 256 bytes, so the whole destination must still hold its
        // fill value after a warning.
        EXPECT_EQ(std::count(d.begin(), d.end(), 5), 256);
    }
}
