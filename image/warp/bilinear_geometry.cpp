// Geometry of the bilinear warps: the inverse of a rectangle-to-quadrangle
// bilinear map, the quadrangle pair set-up, the edge pass and the two
// work-buffer size queries.
#include "zylimage.h"

#include "image/warp/bilinear.h"
#include "image/warp/geometry.h"
#include "image/warp/smooth.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// With u = (X - X0)/W, v = (Y - Y0)/H, the map is P = p0 + u(p1 - p0) + v(p3 - p0) + uvA. Crossing
// out v leaves a*u*u + (C0 - (P - p0)xA)*u - (P - p0)x(p3 - p0) = 0, and crossing with A gives a*u
// + b*v = (P - p0)xA. The kinds below are these two equations with a, b, both or neither equal to
// zero, scaled to rectangle units.
void ownBilinearInverseRectQuad(const double* rect, const double* q, BilinearInverse* inv, int32_t* orientation)
{
    const double X0 = rect[0], Y0 = rect[1], W = rect[2] - rect[0], H = rect[3] - rect[1];
    const double x0 = q[0], y0 = q[1], x1 = q[2], y1 = q[3], x2 = q[4], y2 = q[5], x3 = q[6], y3 = q[7];
    const int32_t o = ownBilinearOrientation(q);
    *orientation = o;
    const double Ax = x0 - x1 + x2 - x3, Ay = y0 - y1 + y2 - y3;
    // A quadrangle whose corners make a parallelogram to within the
    // rounding of their coordinates is one: there the direction of (Ax, Ay)
    // is rounding noise, and the forms below divide by it.
    double extent = 0;
    for (int i = 0; i < 8; ++i)
        extent = std::max(extent, std::fabs(q[i]));
    // The tolerance scales with the coordinates: with a largest magnitude of 1000, mismatches up
    // to 1e-6 count as none.
    const bool parallelogram = std::max(std::fabs(Ax), std::fabs(Ay)) <= 1e-9 * extent;
    const double pA = (y3 - y2) * (x1 - x0), qA = (x3 - x2) * (y1 - y0);
    // This is the cross product of sides 0-1 and 3-2, zero when they are parallel. Nearly equal
    // products are snapped to exactly 0, because a is a divisor whenever it is nonzero.
    const double a = parallelogram || ownBilinearNear(pA, qA) ? 0.0 : qA - pA;
    const double pB = (y2 - y1) * (x0 - x3), qB = (x2 - x1) * (y0 - y3);
    // The same test for sides 1-2 and 0-3.
    const double b = parallelogram || ownBilinearNear(pB, qB) ? 0.0 : qB - pB;
    // Cross product of the two sides leaving corner 0. Kind 3 divides by it, so those sides must
    // not be collinear.
    const double C0 = (x0 - x3) * (y1 - y0) - (x1 - x0) * (y0 - y3);
    double* r = inv->r;
    // No kind but 0 fills all the slots, so the rest must read as zero.
    std::memset(r, 0, sizeof inv->r);
    inv->root = 0;
    if (a != 0 && b != 0) {
        const double ka = a / W, kb = b / H;
        inv->kind = 0;
        // r[0..2] give half the sum of the two roots for X - X0, and r[4], r[6], r[8] give their
        // product, so X - X0 = h +/- sqrt(h*h - product).
        r[0] = Ay / (2 * ka);
        r[1] = -Ax / (2 * ka);
        r[2] = (Ax * y0 - Ay * x0 - C0) / (2 * ka);
        // Y then follows linearly from X - X0, x and y, with no second square root.
        r[3] = -ka / kb;
        r[4] = W * (y0 - y3) / ka;
        r[5] = Ay / kb;
        r[6] = W * (x3 - x0) / ka;
        r[7] = -Ax / kb;
        r[8] = -r[4] * x0 - r[6] * y0;
        r[9] = Y0 - r[7] * y0 - r[5] * x0;
        r[10] = X0;
        // At corner 0 the wanted root is 0 while h is -C0/(2*ka), so the sign to take before the
        // square root depends on both the winding and the sign of a.
        inv->root = o ? (a > 0) : (a < 0);
    } else if (b != 0) {
        const double kb = b / H;
        inv->kind = 1;
        // With a = 0 the quadratic becomes a quotient: r[0..2] form the denominator, r[4], r[6],
        // r[8] the numerator of X - X0, and Y is linear. Unit rectangle onto (0,0) (4,0) (3,2)
        // (1,2): at (2,1) the denominator is 8 - 2 = 6, the numerator 4 - 1 = 3, so X = 0.5, and Y
        // = 0.5.
        r[0] = -Ay;
        r[1] = Ax;
        r[2] = Ay * x0 - Ax * y0 + C0;
        r[4] = W * (y3 - y0);
        r[5] = Ay / kb;
        r[6] = W * (x0 - x3);
        r[7] = -Ax / kb;
        r[8] = -r[4] * x0 - r[6] * y0;
        r[9] = Y0 - r[7] * y0 - r[5] * x0;
        r[10] = X0;
    } else if (a != 0) {
        const double ka = a / W;
        inv->kind = 2;
        r[0] = -Ay;
        r[1] = Ax;
        // The roles swap here: X is linear and Y - Y0 is the quotient. C0 enters with the opposite
        // sign from kind 1, matched by the signs of r[5] and r[7].
        r[2] = Ay * x0 - Ax * y0 - C0;
        r[4] = Ay / ka;
        r[5] = H * (y1 - y0);
        r[6] = -Ax / ka;
        r[7] = H * (x0 - x1);
        r[8] = X0 - r[4] * x0 - r[6] * y0;
        r[9] = -r[7] * y0 - r[5] * x0;
        r[10] = Y0;
        inv->root = o ? (a > 0) : (a < 0);
    } else {
        inv->kind = 3;
        // Plain affine inverse. Unit rectangle onto (0,0) (2,0) (2,4) (0,4): C0 = 8, r[4] = 0.5,
        // r[7] = 0.25, so (2,4) returns to (1,1).
        r[4] = W * (y3 - y0) / C0;
        r[5] = H * (y0 - y1) / C0;
        r[6] = W * (x0 - x3) / C0;
        r[7] = H * (x1 - x0) / C0;
        r[8] = X0 - r[4] * x0 - r[6] * y0;
        r[9] = Y0 - r[7] * y0 - r[5] * x0;
    }
}

// Joins the two quadrangles through the unit square: inv takes a destination point to (s,t), and u
// takes (s,t) on to the source. Both quadrangles must list matching corners in the same order.
void ownBilinearCoeffsQuadQuad(const double* s, const double* d, double* u, BilinearInverse* inv,
                               int32_t* orientation)
{
    for (int c = 0; c < 2; ++c) {
        // Each coordinate is u0*s*t + u1*s + u2*t + u3. At (1,1) the four terms sum to corner 2,
        // at (0,0) to corner 0.
        u[4 * c + 0] = s[c] - s[2 + c] + s[4 + c] - s[6 + c];
        u[4 * c + 1] = s[2 + c] - s[c];
        u[4 * c + 2] = s[6 + c] - s[c];
        u[4 * c + 3] = s[c];
    }
    const double unit[4] = {0, 0, 1, 1};
    ownBilinearInverseRectQuad(unit, d, inv, orientation);
}

// Clips the outline to the inclusive rectangle, then steps along each remaining side one pixel at
// a time, blending the two pixels that straddle it.
void ownWarpBlendQuadEdge(void* pDst, int32_t dstStep, int32_t code, const double* quad, const int64_t* rect,
                          int32_t orientation)
{
    WarpPoint poly[kWarpPolygonRoom], scratch[kWarpPolygonRoom];
    int32_t n = 4;
    for (int i = 0; i < 4; ++i)
        poly[i] = {quad[2 * i], quad[2 * i + 1]};
    ownClipPolygonToRect(poly, scratch, &n, double(rect[0]), double(rect[1]), double(rect[2]), double(rect[3]));
    if (n < 3)
        return;
    for (int i = 0; i < n; ++i) {
        const WarpPoint p = poly[i], q = poly[(i + 1) % n];
        const double dx = q.x - p.x, dy = q.y - p.y;
        // Sides parallel to an axis are not blended, which also drops those that clipping adds
        // along the rectangle's border.
        if (dx == 0 || dy == 0)
            continue;
        // Stepping along the longer axis gives one crossing per row or column, so a shallow side
        // leaves no gaps.
        if (std::fabs(dy) > std::fabs(dx)) {
            // Only whole rows within the side count: from 1.2 to 3.7 these are 2 and 3.
            const double j0 = std::ceil(std::min(p.y, q.y)), j1 = std::floor(std::max(p.y, q.y));
            for (double j = j0; j <= j1; ++j) {
                const double x = p.x + (dx / dy) * (j - p.y);
                const double f = std::floor(x), c = std::ceil(x);
                // A crossing exactly on a pixel has no fraction to blend, and a negative floor
                // would address a column before the image.
                if (f == c || f < 0)
                    continue;
                // The kept pixel is the one on the inner side. With orientation 1 and corners
                // running top left, top right, bottom right, bottom left, the right side goes down
                // and keeps the floor, the left side goes up and keeps the ceiling.
                const bool keepCeil = (orientation == 0) == (dy > 0);
                const double kept = keepCeil ? c : f, changed = keepCeil ? f : c;
                // The two distances sum to 1: x = 3.25 gives 0.25 and 0.75.
                ownWarpBlendPixel(pDst, dstStep, code, int32_t(changed), int32_t(j), int32_t(kept), int32_t(j),
                                  std::fabs(x - changed), std::fabs(x - kept));
            }
        } else {
            const double j0 = std::ceil(std::min(p.x, q.x)), j1 = std::floor(std::max(p.x, q.x));
            for (double j = j0; j <= j1; ++j) {
                const double y = p.y + (dy / dx) * (j - p.x);
                const double f = std::floor(y), c = std::ceil(y);
                if (f == c || f < 0)
                    continue;
                // The sense is reversed against the steep case: under that same corner order the
                // top side runs right and keeps the ceiling, the row below it.
                const bool keepFloor = (orientation == 0) == (dx > 0);
                const double kept = keepFloor ? f : c, changed = keepFloor ? c : f;
                ownWarpBlendPixel(pDst, dstStep, code, int32_t(j), int32_t(changed), int32_t(j), int32_t(kept),
                                  std::fabs(y - changed), std::fabs(y - kept));
            }
        }
    }
}

// Inverts the 2x3 matrix and sends the rectangle's corners through the inverse. The determinant
// must be nonzero, so callers test for singularity first.
void ownBilinearAffineBackQuad(const double* a, const int64_t* rect, double* quad)
{
    const double e = 1.0 / (a[0] * a[4] - a[3] * a[1]);
    // The fused multiply-add rounds only one of the two products before subtracting, which limits
    // cancellation in the offsets.
    const double b[6] = {a[4] * e, -a[1] * e, std::fma(a[1], a[5], -(a[2] * a[4])) * e,
                         -a[3] * e, a[0] * e, std::fma(a[2], a[3], -(a[0] * a[5])) * e};
    ownAffineRectToQuad(b, rect, quad);
}

namespace {

bool ownRoiBad(RoiRect r)
{
    return r.x < 0 || r.y < 0 || r.width < 1 || r.height < 1;
}

// Rows the quadrangle covers in the destination region: false when none.
bool ownQuadRows(const double* quad, RoiRect dstRoi, int64_t* n)
{
    // Inclusive corners, widened to 64 bits before adding so that a region near the int limit
    // cannot overflow.
    const int64_t rect[4] = {dstRoi.x, dstRoi.y, int64_t(dstRoi.x) + dstRoi.width - 1,
                             int64_t(dstRoi.y) + dstRoi.height - 1};
    int32_t f = 0, l = 0;
    if (!ownWarpQuadRegion(quad, rect, ownBilinearOrientation(quad), nullptr, &f, &l))
        return false;
    *n = int64_t(l) - f;
    return true;
}

// On overflow the caller's value is left untouched. A width of 268435456 at 8 bytes each already
// exceeds the limit.
StatusCode ownStoreSize(int64_t size, int* pBufferSize)
{
    if (size > 0x7FFFFFFF)
        return StatusSizeOverflow;
    *pBufferSize = int(size);
    return StatusOk;
}

} // namespace

// Direction 1 takes the coefficients as destination to source, direction 0 as source to
// destination. The size is written only on StatusOk, and the order of the checks decides which
// status wins when several apply.
extern "C" ZYLIMAGE_API StatusCode zyliWarpBilinearGetBufferSize(RoiSize srcSize, RoiRect srcRoi, RoiRect dstRoi,
                                                                 int direction, const double coeffs[2][4],
                                                                 int interpolation, int* pBufferSize)
{
    if (!pBufferSize || !coeffs)
        return StatusNullPointer;
    if (srcSize.width < 1 || srcSize.height < 1 || ownRoiBad(srcRoi) || ownRoiBad(dstRoi))
        return StatusBadSize;
    if (direction != 0 && direction != 1)
        return StatusBadWarpDirection;
    // The top bit is dropped, so it affects neither validation nor size.
    const int k = interpolation & 0x7FFFFFFF;
    const double* c = &coeffs[0][0];
    const bool affine = c[0] == 0.0 && c[4] == 0.0;
    const double m[6] = {c[1], c[2], c[3], c[5], c[6], c[7]};
    // Relative test of the determinant's two products; it must precede the inversion, which
    // divides by their difference.
    auto singular = [&] { return ownBilinearNear(m[0] * m[4], m[1] * m[3]); };
    // Trims the source region to the image: x = 90, width 20 in a 100 wide image leaves 10. Fails
    // when the region starts beyond the image.
    auto clip = [&](int64_t* w, int64_t* h) {
        if (srcRoi.x >= srcSize.width || srcRoi.y >= srcSize.height)
            return false;
        *w = std::min<int64_t>(srcRoi.width, int64_t(srcSize.width) - srcRoi.x);
        *h = std::min<int64_t>(srcRoi.height, int64_t(srcSize.height) - srcRoi.y);
        return true;
    };
    int64_t w = 0, h = 0, n = 0;
    const int64_t dstW = dstRoi.width;
    if (direction == 1) {
        if (k != 1 && k != 2 && k != 4)
            return StatusBadInterpolation;
        if (!clip(&w, &h))
            return StatusWarnRoiOutsideSource;
        // Sized by destination width alone, so no quadrangle is computed: width 100 gives 928.
        if (!affine)
            return ownStoreSize(8 * dstW + 128, pBufferSize);
        if (singular())
            return StatusBadMetrics;
        const int64_t r[4] = {srcRoi.x, srcRoi.y, srcRoi.x + w - 1, srcRoi.y + h - 1};
        double quad[8];
        ownBilinearAffineBackQuad(m, r, quad);
        const int32_t cv = ownCheckQuadConvex(quad);
        if (cv == -5 || cv == -4)
            return StatusBadMetrics;
        if (!ownQuadRows(quad, dstRoi, &n))
            return StatusWarnNoIntersection;
        // For n = 10 and width 100 this is 1032 when k is 4, otherwise 168.
        return ownStoreSize(k == 4 ? 8 * n + 8 * dstW + 152 : 8 * n + 88, pBufferSize);
    }
    if (affine) {
        if (k != 1 && k != 2 && k != 4 && k != 6)
            return StatusBadInterpolation;
        if (singular())
            return StatusBadMetrics;
    } else if (k != 1 && k != 2 && k != 4) {
        return StatusBadInterpolation;
    }
    if (!clip(&w, &h))
        return StatusWarnRoiOutsideSource;
    // Inclusive corners of a one-pixel side coincide, so the quadrangle would collapse.
    if (w < 2 || h < 2)
        return StatusBadTransform;
    const RoiRect cr{srcRoi.x, srcRoi.y, int32_t(w), int32_t(h)};
    double quad[8];
    if (affine)
        zyliGetAffineQuad(cr, reinterpret_cast<double(*)[2]>(quad), reinterpret_cast<const double(*)[3]>(m));
    else
        zyliGetBilinearQuad(cr, reinterpret_cast<double(*)[2]>(quad), coeffs);
    const int32_t cv = ownCheckQuadConvex(quad);
    if (cv == -5 || cv == -4)
        return StatusBadMetrics;
    if (!ownQuadRows(quad, dstRoi, &n))
        return StatusWarnNoIntersection;
    // The row part is 8n + 24 rounded up to a multiple of 32: n = 10 gives 128, and width 100
    // brings the total to 1056.
    return ownStoreSize(((8 * n + 55) & ~int64_t(31)) + 8 * dstW + 128, pBufferSize);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpBilinearQuadGetBufferSize(RoiSize srcSize, RoiRect srcRoi,
                                                                     const double srcQuad[4][2], RoiRect dstRoi,
                                                                     const double dstQuad[4][2], int interpolation,
                                                                     int* pBufferSize)
{
    if (!pBufferSize || !srcQuad || !dstQuad)
        return StatusNullPointer;
    if (srcSize.width < 1 || srcSize.height < 1 || ownRoiBad(srcRoi) || ownRoiBad(dstRoi))
        return StatusBadSize;
    const int k = interpolation & 0x7FFFFFFF;
    if (k != 1 && k != 2 && k != 4)
        return StatusBadInterpolation;
    const double* s = &srcQuad[0][0];
    const double* d = &dstQuad[0][0];
    int32_t cv = ownCheckQuadConvex(s);
    if (cv == -5 || cv == -4)
        return StatusBadQuadrangle;
    cv = ownCheckQuadConvex(d);
    if (cv == -5 || cv == -4)
        return StatusBadQuadrangle;
    if (int64_t(srcSize.width) - srcRoi.x <= 0 || int64_t(srcSize.height) - srcRoi.y <= 0)
        return StatusWarnRoiOutsideSource;
    const int64_t w = std::min<int64_t>(srcRoi.width, int64_t(srcSize.width) - srcRoi.x);
    const int64_t h = std::min<int64_t>(srcRoi.height, int64_t(srcSize.height) - srcRoi.y);
    const double sx1 = double(srcRoi.x + w - 1), sy1 = double(srcRoi.y + h - 1);
    const double dx1 = double(int64_t(dstRoi.x) + dstRoi.width - 1), dy1 = double(int64_t(dstRoi.y) + dstRoi.height - 1);
    // Strict comparisons, so boxes that merely touch still count as meeting.
    auto misses = [](const double* q, double x0, double y0, double x1, double y1) {
        double b[4];
        ownQuadBoundingBox(q, b);
        return b[0] > x1 || b[1] > y1 || x0 > b[2] || y0 > b[3];
    };
    if (misses(s, srcRoi.x, srcRoi.y, sx1, sy1) || misses(d, dstRoi.x, dstRoi.y, dx1, dy1))
        return StatusWarnNoIntersection;
    // Axis-aligned either with side 0-1 horizontal or with side 0-1 vertical.
    const bool rect = (ownBilinearNear(d[0], d[6]) && ownBilinearNear(d[2], d[4]) && ownBilinearNear(d[1], d[3]) &&
                       ownBilinearNear(d[5], d[7])) ||
                      (ownBilinearNear(d[1], d[7]) && ownBilinearNear(d[3], d[5]) && ownBilinearNear(d[0], d[2]) &&
                       ownBilinearNear(d[4], d[6]));
    if (rect && d[7] > d[1] && d[2] > d[0] && ownBilinearOrientation(d) == 1) {
        const double xlo = std::max(d[0], double(dstRoi.x)), xhi = std::min(d[4], dx1);
        const double ylo = std::max(d[1], double(dstRoi.y)), yhi = std::min(d[5], dy1);
        if (xhi < xlo || yhi < ylo)
            return StatusWarnNoIntersection;
        // Rounds inward to whole pixels. A span from 2.3 to 2.8 gives start 3 and end 2, so it
        // holds none and is reported as no intersection.
        const int64_t xs = int64_t(std::ceil(xlo)), ys = int64_t(std::ceil(ylo));
        const int64_t xe = int64_t(std::floor(xhi)), ye = int64_t(std::floor(yhi));
        if (xe - xs < 0 || ye < ys)
            return StatusWarnNoIntersection;
        // The span is rounded down to a multiple of 32: 0 to 99 gives 96, hence 1088.
        return ownStoreSize(8 * ((xe - xs) & ~int64_t(31)) + 320, pBufferSize);
    }
    int64_t n = 0;
    if (!ownQuadRows(d, dstRoi, &n))
        return StatusWarnNoIntersection;
    // The width part is rounded up to a multiple of 256: width 100 gives 1024, and n = 10 makes
    // 1176.
    return ownStoreSize(((8 * int64_t(dstRoi.width) + 248) & ~int64_t(255)) + 8 * n + 72, pBufferSize);
}
