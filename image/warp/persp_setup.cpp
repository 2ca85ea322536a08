// Perspective warp set-up: the size query every perspective warp shares, the
// region steps (is the perspective well behaved over the destination, which
// source rectangles decide the covered and outer regions, the region of a
// source rectangle whose image is not convex) and the one Init the nearest
// and linear perspective warps share.
#include "zylimage.h"

#include "image/warp/geometry.h"
#include "image/warp/persp.h"
#include "image/warp/spec.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Slack in pixels put around a rectangle before its corners are mapped, so that rounding does not
// drop points lying exactly on its edge.
constexpr double kEps = 1e-10;

// Tells whether the caller asked for the whole source. All four values must match exactly; a
// rectangle that is merely larger than the source counts as a given region and goes through the
// ordinary range checks.
bool ownRectIsInfinite(const int32_t* r)
{
    return r[0] == -0x40000000 && r[1] == -0x40000000 && r[2] == 0x7FFFFFFF && r[3] == 0x7FFFFFFF;
}

// The forward (source to destination) and backward matrices.
void ownPerspectiveMatrices(const double* c, int direction, double* F, double* B)
{
    // Direction 0 means the caller's matrix maps source to destination, otherwise it is already
    // the backward one. The adjugate is the inverse times the determinant, and that factor cancels
    // in the division by w, so no division is needed here. A negative determinant flips the sign
    // of w, which is why later checks accept w of either sign.
    if (direction == 0) {
        std::memcpy(F, c, 9 * sizeof(double));
        ownMatrixAdjugate3x3(F, B);
    } else {
        std::memcpy(B, c, 9 * sizeof(double));
        ownMatrixAdjugate3x3(B, F);
    }
}

} // namespace

// Tests the matrix for singularity in two stages, first the upper left 2x2 block and then, only if
// that block is singular, the rest of the determinant. Rows 1 2 1, 2 4 0 and 1 0 1 give p = q = 4
// but d = -4, so that matrix passes.
bool ownWarpPerspectiveSingular(const double* c)
{
    const double p = c[0] * c[4], q = c[1] * c[3];
    // The comparison is relative to p, so scaling the matrix does not change it. When p is
    // practically zero the division is impossible and q is compared with zero instead.
    const bool equal = std::fabs(p) > 1e-200 ? std::fabs((p - q) / p) <= 1e-10 : std::fabs(q) <= 1e-10;
    if (equal) {
        // With p equal to q the c[8] term of the expansion along the bottom row vanishes, and
        // these two terms are the whole determinant.
        const double d = c[6] * (c[1] * c[5] - c[2] * c[4]) - c[7] * (c[0] * c[5] - c[2] * c[3]);
        if (std::fabs(d) < 1e-10)
            return true;
    }
    // c[8] is the value of w at the origin; a zero there is refused whatever the other entries
    // are.
    return std::fabs(c[8]) <= 1e-200;
}

// Returns 1 when the mapping m misbehaves over the rectangle and 0 when it can be used: w must
// keep one sign and the mapped quadrangle must not be degenerate or non-convex.
int ownPerspectiveCheckRect(const int64_t* r, const double* m)
{
    const double x0 = double(r[0]) - kEps, y0 = double(r[1]) - kEps;
    const double x1 = double(r[2]) - 1 + kEps, y1 = double(r[3]) - 1 + kEps;
    const double xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
    int pos = 0, neg = 0;
    for (int i = 0; i < 4; ++i) {
        const double w = m[6] * xs[i] + m[7] * ys[i] + m[8];
        if (w == 0)
            return 1;
        pos += w > 0;
        neg += w < 0;
    }
    // w is linear in x and y, so one sign at all four corners means it has no zero between them.
    // If w runs from -1 at x = 0 to 1 at x = 200, the line x = 100 goes to infinity and the
    // rectangle is refused. A NaN is counted in neither tally and so fails here too.
    if (pos != 4 && neg != 4)
        return 1;
    const double rect[4] = {x0, y0, x1, y1};
    double q[8];
    ownPerspectiveMapRect(m, rect, q);
    const int32_t c = ownCheckQuadConvex(q);
    return (c == -5 || c == -4) ? 1 : 0;
}

// Derives two source rectangles from the inclusive rectangle r: A, whose image becomes the covered
// region, and E, whose image becomes the outer one. The outer flag is 1 when the caller has to
// build the outer region as well. Interpolation 1 is nearest, 2 linear and 6 cubic; the low four
// bits of border are the kind, the high four are side flags.
void ownWarpExpandSrcRect(const int64_t* srcSize, const int64_t* r, int border, int infinite, int interpolation,
                          double* A, double* E, int* outer)
{
    const int k = border & 0xF;
    const double rd[4] = {double(r[0]), double(r[1]), double(r[2]), double(r[3])};
    double T[4];
    int f;
    if (infinite && k == 6) {
        // A constant border over the whole source grows the outer rectangle by an amount that
        // depends on the interpolation. For a 100 by 80 source the linear warp gets A = 0, 0, 99,
        // 79 and E = -1, -1, 100, 80, while the nearest one gets E = -0.5, -0.5, 99.5, 79.5.
        const double h = interpolation == 6 ? 2.0 : interpolation == 2 ? 1.0 : 0.5;
        T[0] = rd[0] - h, T[1] = rd[1] - h, T[2] = rd[2] + h, T[3] = rd[3] + h;
        f = 1;
        if (interpolation != 6) {
            std::memcpy(A, rd, sizeof rd);
            std::memcpy(E, T, sizeof T);
            if (outer)
                *outer = f;
            return;
        }
    } else if (interpolation == 6) {
        std::memcpy(T, rd, sizeof rd);
        f = (k == 6 || k == 7) ? 1 : 0;
    } else {
        std::memcpy(A, rd, sizeof rd);
        std::memcpy(E, rd, sizeof rd);
        if (outer)
            *outer = 0;
        return;
    }
    if (outer)
        *outer = f;
    const double W = double(srcSize[0]), H = double(srcSize[1]);
    // Only the cubic warp gets this far. A rectangle at least one pixel away from each source edge
    // has real neighbours around it, so covered and outer are the same: 10..19 in a source 100
    // wide stays 10..19 in both.
    if (T[0] >= 1 && T[2] <= W - 2 && T[1] >= 1 && T[3] <= H - 2) {
        std::memcpy(A, T, sizeof T);
        std::memcpy(E, T, sizeof T);
        return;
    }
    std::memcpy(A, rd, sizeof rd);
    // Cubic interpolation reads neighbours beyond the sample point, so a side at the source edge
    // moves in by one pixel unless its flag is set: 0x40 left, 0x10 top, 0x80 right, 0x20 bottom.
    // Without flags, 0..99 in a source 100 wide becomes 1..98.
    if ((border & 0xF0) != 0xF0) {
        if (!(border & 0x40) && A[0] <= 1)
            A[0] += 1;
        if (!(border & 0x10) && A[1] <= 1)
            A[1] += 1;
        if (!(border & 0x80) && A[2] >= W - 1)
            A[2] -= 1;
        if (!(border & 0x20) && A[3] >= H - 1)
            A[3] -= 1;
    }
    std::memcpy(E, T, sizeof T);
}

// Finds the destination region of source rectangle R by the backward route, for the case where
// mapping R forward gives no convex quadrangle. The destination is mapped into the source, clipped
// to R, mapped forward again and clipped to D. Returns 1 with the row range, and the table if one
// is passed, or 0 for no usable region.
int ownWarpPerspectiveSetup(const double* R, const int64_t* D, const double* F, const double* B,
                            WarpRowSpans* table, int32_t* first, int32_t* last)
{
    if (ownPerspectiveCheckRect(D, B) == 1)
        return 0;
    const double drect[4] = {double(D[0]) - kEps, double(D[1]) - kEps, double(D[2]) + kEps, double(D[3]) + kEps};
    double q[8];
    ownPerspectiveMapRect(B, drect, q);
    if (ownCheckQuadConvex(q) < 0)
        return 0;
    // Clipping a convex polygon to a rectangle can add one vertex per side, so the four corners
    // may grow to eight after the first clip and twelve after the second.
    WarpPoint poly[kWarpPolygonRoom], scratch[kWarpPolygonRoom];
    for (int i = 0; i < 4; ++i)
        poly[i] = {q[2 * i], q[2 * i + 1]};
    int32_t n = 4;
    ownClipPolygonToRect(poly, scratch, &n, R[0], R[1], R[2], R[3]);
    if (n == 0)
        return 0;
    for (int i = 0; i < n; ++i) {
        const double x = poly[i].x, y = poly[i].y;
        // The division by w belongs to each vertex, so w must be computed before x and y are
        // overwritten.
        const double w = F[6] * x + F[7] * y + F[8];
        poly[i].x = (F[0] * x + F[1] * y + F[2]) / w;
        poly[i].y = (F[3] * x + F[4] * y + F[5]) / w;
    }
    // The second clip uses D without the slack, which removes both the added margin and the
    // rounding of the two mappings.
    ownClipPolygonToRect(poly, scratch, &n, double(D[0]), double(D[1]), double(D[2]), double(D[3]));
    if (n == 0)
        return 0;
    // A non-finite vertex bounds no rows the table could hold.
    double xmin = poly[0].x, xmax = poly[0].x, ymin = poly[0].y, ymax = poly[0].y;
    for (int i = 0; i < n; ++i) {
        if (!std::isfinite(poly[i].x) || !std::isfinite(poly[i].y))
            return 0;
        xmin = std::fmin(xmin, poly[i].x);
        xmax = std::fmax(xmax, poly[i].x);
        ymin = std::fmin(ymin, poly[i].y);
        ymax = std::fmax(ymax, poly[i].y);
    }
    *first = int32_t(std::ceil(ymin));
    *last = int32_t(std::floor(ymax));
    // Only whole rows and columns count: a polygon between y = 3.2 and y = 3.8 gives first = 4 and
    // last = 3, hence no region. Both outputs are written by then, so callers may use them only
    // after a result of 1.
    if (*last < *first || std::floor(xmax) < std::ceil(xmin))
        return 0;
    // The size query passes a null table and needs just the row range.
    if (table)
        ownPolygonToRowSpans(poly, n, 1, table);
    return 1;
}

namespace {

// The region of a source rectangle R: 1 found, 0 none, -5 a degenerate
// image (the caller decides), -56 failure of the non-convex path. `convexPath`
// is set when the image was not convex.
int ownPerspectiveRegion(const double* R, const int64_t* D, const double* F, const double* B, bool testDegenerate,
                         WarpRowSpans* table, int32_t* first, int32_t* last, bool* nonConvex = nullptr)
{
    // A region one pixel wide has equal ends, and the cubic shrinking can even cross them: 0..1 in
    // a source 2 wide becomes 1..0.
    if (testDegenerate && (R[0] >= R[2] || R[1] >= R[3]))
        return -5;
    double q[8];
    ownPerspectiveMapRect(F, R, q);
    const int32_t c = ownCheckQuadConvex(q);
    // The forward image is not convex, so the region is found from the destination side. An empty
    // result on this path is a failure, not a plain 0 as on the path below.
    if (c == -4) {
        if (nonConvex)
            *nonConvex = true;
        return ownWarpPerspectiveSetup(R, D, F, B, table, first, last) ? 1 : StatusBadMetrics;
    }
    if (c == -5 && testDegenerate)
        return -5;
    return ownWarpQuadRegion(q, D, ownQuadOrientation(q), table, first, last) ? 1 : 0;
}

// The checks the size query and the Inits share, from the source region
// on (border, pointers and sizes come before it in both).
StatusCode ownPerspectiveRoiCheck(const int64_t* src, const int32_t* roi)
{
    if (ownRectIsInfinite(roi))
        return StatusOk;
    // The origin must lie inside the source, but the far sides may overhang; ownPerspectiveSrcRect
    // cuts them back.
    if (roi[0] < 0 || roi[0] >= src[0] || roi[1] < 0 || roi[1] >= src[1] || roi[2] < 1 || roi[3] < 1)
        return StatusBadTransform;
    return StatusOk;
}

// The source rectangle S of pixel centres, inclusive.
void ownPerspectiveSrcRect(const int64_t* src, const int32_t* roi, int64_t* S, int64_t* clipped)
{
    if (ownRectIsInfinite(roi)) {
        S[0] = 0, S[1] = 0, S[2] = src[0] - 1, S[3] = src[1] - 1;
        clipped[0] = src[0], clipped[1] = src[1];
        return;
    }
    // Relies on ownPerspectiveRoiCheck having passed, which keeps w and h at 1 or more. With x =
    // 90 and width 20 in a source 100 wide, w is 10 and S runs from 90 to 99.
    const int64_t w = std::min<int64_t>(roi[2], src[0] - roi[0]);
    const int64_t h = std::min<int64_t>(roi[3], src[1] - roi[1]);
    S[0] = roi[0], S[1] = roi[1], S[2] = roi[0] + w - 1, S[3] = roi[1] + h - 1;
    clipped[0] = w, clipped[1] = h;
}

} // namespace

// Computes how many bytes the spec needs by running the same region steps as
// ownWarpPerspectiveInit without storing tables. A change to the border rewriting, the rectangles
// or the regions has to be made in both functions, or the size will no longer fit what Init
// writes. The outputs are left alone on an error but are filled in when a warning is returned.
StatusCode ownWarpPerspectiveGetSize(const int64_t* src, const int32_t* roi, const int64_t* dst, int dataType,
                                     const double* c, int interpolation, int direction, int border,
                                     int32_t* pSpecSize, int32_t* pInitBufSize)
{
    if (!ownWarpBorderOk(border))
        return StatusBadBorderType;
    if (!pSpecSize || !pInitBufSize || !c)
        return StatusNullPointer;
    if (src[0] < 1 || src[1] < 1 || dst[0] < 1 || dst[1] < 1)
        return StatusBadSize;
    if (const StatusCode st = ownPerspectiveRoiCheck(src, roi); st != StatusOk)
        return st;
    if (dataType != 1 && dataType != 5 && dataType != 7 && dataType != 13)
        return StatusBadDataType;
    if (interpolation != 1 && interpolation != 2 && interpolation != 6)
        return StatusBadInterpolation;
    if (direction != 0 && direction != 1)
        return StatusBadWarpDirection;
    if (src[0] == 1 || src[1] == 1)
        return StatusBadSize;
    if (ownWarpPerspectiveSingular(c))
        return StatusBadMetrics;

    const bool infinite = ownRectIsInfinite(roi);
    // Init makes the same rewrite, so both work out their regions for the same border kind. The
    // side flags survive it.
    if (!infinite && (interpolation != 6 || (border & 0xF) == 1))
        border = (border & 0xF0) | 7;
    const int k = border & 0xF;
    double F[9], B[9];
    ownPerspectiveMatrices(c, direction, F, B);
    const int64_t D[4] = {0, 0, dst[0] - 1, dst[1] - 1};
    // The replicate border writes the whole destination, so the backward mapping must hold over
    // all of it and not just over the covered part.
    if (k == 1 && ownPerspectiveCheckRect(D, B) == 1)
        return StatusBadMetrics;
    int64_t S[4], clipped[2];
    ownPerspectiveSrcRect(src, roi, S, clipped);
    double A[4], E[4];
    int f = 0;
    ownWarpExpandSrcRect(src, S, border, infinite ? 1 : 0, interpolation, A, E, &f);

    StatusCode st = StatusOk;
    int32_t first = 0, last = 0;
    int r = ownPerspectiveRegion(A, D, F, B, true, nullptr, &first, &last);
    if (r == StatusBadMetrics)
        return StatusBadMetrics;
    if (r == -5) {
        // The cubic Init takes a degenerate covered rectangle as an empty
        // region whatever the side flags (its outer one decides the rest),
        // so the query sizes that spec too.
        if (k != 1 && k != 6 && !infinite && interpolation != 6)
            return StatusBadMetrics;
        r = 0;
    }
    int64_t s1 = 0;
    if (r == 1) {
        s1 = int64_t(last) - first;
    } else if (k != 1 && k != 6) {
        st = StatusWarnNoIntersection;
    }
    // s1 is the row count less one, at 8 bytes a row. Covered rows 0..479 give 360 + 8 * 479 =
    // 4192.
    int64_t size = 360 + 8 * s1;
    if (f) {
        bool nonConvex = false;
        // This overwrites first and last, which is harmless because s1 has already been taken from
        // them.
        int r2 = ownPerspectiveRegion(E, D, F, B, false, nullptr, &first, &last, &nonConvex);
        if (r2 == StatusBadMetrics)
            return StatusBadMetrics;
        double q[8];
        ownPerspectiveMapRect(F, E, q);
        if (ownCheckQuadConvex(q) == -5 && (k == 7 || (k == 6 && !infinite)))
            return StatusBadMetrics;
        // A non-convex outer image that gets here did produce a region, since its failure has
        // returned above, so a warning about the covered region is dropped.
        if (nonConvex)
            st = StatusOk;
        int64_t s2 = 0;
        if (r2 != 1) {
            st = k == 7 ? StatusWarnNoIntersection : StatusOk;
        } else {
            s2 = int64_t(last) - first;
        }
        size = 384 + 8 * s1 + 8 * s2;
    }
    // The sum is kept in 64 bits and tested before it is narrowed to the int the caller receives.
    if (size >= 0x7FFFFFFF)
        return StatusBadSize;
    *pSpecSize = int32_t(size);
    *pInitBufSize = 64;
    return st;
}

// Checks the arguments, finds the regions and fills pSpec, which must have the size reported by
// the query for the same arguments. The row tables are written straight into the block behind the
// fixed part, while the fixed fields are collected in a local WarpSpec and copied in last. The
// finished spec holds pointers into its own block, so a byte copy at another address still points
// to the old tables.
StatusCode ownWarpPerspectiveInit(const int64_t* src, const int32_t* roi, const int64_t* dst, int dataType,
                                  const double* c, int direction, int channels, int border,
                                  const double* borderValue, int smoothEdge, int interpolation, void* pSpec,
                                  double cubicB, double cubicC, const void* initBuffer)
{
    if (!ownWarpBorderOk(border))
        return StatusBadBorderType;
    if (!pSpec || !c)
        return StatusNullPointer;
    if (src[0] < 1 || src[1] < 1 || dst[0] < 1 || dst[1] < 1)
        return StatusBadSize;
    if (const StatusCode st = ownPerspectiveRoiCheck(src, roi); st != StatusOk)
        return st;
    if (dataType != 1 && dataType != 5 && dataType != 7 && dataType != 13)
        return StatusBadDataType;
    if (direction != 0 && direction != 1)
        return StatusBadWarpDirection;
    const int kind0 = border & 0xF;
    // This looks at the kind the caller gave, before a given region can rewrite it, so the values
    // are required even if the rewritten border does not use them.
    if (kind0 == 6 && !borderValue)
        return StatusNullPointer;
    if (channels != 1 && channels != 3 && channels != 4)
        return StatusBadChannelCount;
    if (smoothEdge != 0 && (kind0 == 1 || kind0 == 6))
        return StatusBadMode;
    if (interpolation == 6 && !initBuffer)
        return StatusNullPointer;
    if (src[0] == 1 || src[1] == 1)
        return StatusBadSize;
    if (ownWarpPerspectiveSingular(c))
        return StatusBadMetrics;

    char* const base = static_cast<char*>(pSpec);
    char* const var = base + kWarpFixedBytes;
    // Clearing comes before the remaining checks, so a later failure leaves a zeroed header and
    // not the fields of an earlier spec. The zeroed local copy also keeps outerSpans null when no
    // outer region is built, which the nearest tile function tests for.
    std::memset(base, 0, size_t(kWarpFixedBytes));
    WarpSpec s;
    std::memset(&s, 0, sizeof s);

    const bool infinite = ownRectIsInfinite(roi);
    int64_t S[4], clipped[2];
    ownPerspectiveSrcRect(src, roi, S, clipped);
    StatusCode st = StatusOk;
    if (infinite) {
        s.srcRoi[0] = 0, s.srcRoi[1] = 0, s.srcRoi[2] = int32_t(src[0]), s.srcRoi[3] = int32_t(src[1]);
    } else {
        s.srcRoi[0] = roi[0], s.srcRoi[1] = roi[1];
        s.srcRoi[2] = int32_t(clipped[0]), s.srcRoi[3] = int32_t(clipped[1]);
        s.srcRoiGiven = 1;
        // The cubic warp keeps its constant border over a given region and
        // turns only the replicate kind into the transparent one.
        if (interpolation != 6 || kind0 == 1)
            border = (border & 0xF0) | 7;
        // The sums are taken in 64 bits so that a large width cannot overflow. The warning tells
        // the caller that the region was cut to the source.
        if (int64_t(roi[0]) + roi[2] > src[0] || int64_t(roi[1]) + roi[3] > src[1])
            st = StatusWarnSizeReduced;
    }
    const int k = border & 0xF;
    double F[9], B[9];
    ownPerspectiveMatrices(c, direction, F, B);
    const int64_t D[4] = {0, 0, dst[0] - 1, dst[1] - 1};
    if (k == 1 && ownPerspectiveCheckRect(D, B) == 1)
        return StatusBadMetrics;
    double A[4], E[4];
    int f = 0;
    ownWarpExpandSrcRect(src, S, border, infinite ? 1 : 0, interpolation, A, E, &f);

    WarpRowSpans* covered = reinterpret_cast<WarpRowSpans*>(var);
    // The pair -1 and -2 is an empty range: it counts as zero rows, so an outer table would then
    // start at the beginning of the variable part.
    int32_t cf = -1, cl = -2, first = 0, last = 0;
    int r = ownPerspectiveRegion(A, D, F, B, true, covered, &first, &last);
    if (r == StatusBadMetrics || (r == -5 && !infinite && interpolation != 6))
        return StatusBadMetrics;
    if (r == 1) {
        cf = first, cl = last;
    } else if (interpolation == 6 ? (k != 1 && k != 6)
                                  : interpolation == 1 ? !infinite : (border != 1 && border != 6)) {
        // The nearest warp reports an empty region only for a given source
        // region; the linear one whenever its border does not fill.
        st = StatusWarnNoIntersection;
    }
    const WarpRowSpans* cs = covered;
    if (f) {
        // The outer table follows the covered one: covered rows 10..19 put it 80 bytes further on.
        // The offset must be taken before cf and cl are trimmed below, as the table still holds
        // all its rows.
        WarpRowSpans* outer = reinterpret_cast<WarpRowSpans*>(var + 8 * (int64_t(cl) - cf + 1));
        int32_t of = -1, ol = -2;
        if (interpolation == 6 && !(k == 6 && infinite)) {
            // A zero edge of the outer quadrangle leaves no band to write.
            double q[8];
            ownPerspectiveMapRect(F, E, q);
            if (ownCheckQuadConvex(q) == -5)
                return StatusBadMetrics;
        }
        const int r2 = ownPerspectiveRegion(E, D, F, B, false, outer, &first, &last);
        if (r2 == StatusBadMetrics)
            return StatusBadMetrics;
        if (r2 == 1) {
            of = first, ol = last;
            if (cf <= cl) {
                // Limits the covered rows to the outer ones and moves the pointer along, so that
                // cs[0] still belongs to row cf. With cf = 10 and of = 12 it skips two entries and
                // cf becomes 12.
                cs += std::max(0, of - cf);
                const int32_t nf = std::max(cf, of), nl = std::min(cl, ol);
                cf = nf, cl = nl;
            }
        }
        st = (interpolation == 6 && r2 != 1 && k == 7) ? StatusWarnNoIntersection : StatusOk;
        s.outerSpans = outer;
        s.outerFirstRow = of;
        s.outerLastRow = ol;
    }
    // Only the missing intersection is remembered in the spec; a reduced region is reported just
    // once, through the return value.
    s.status = st == StatusWarnNoIntersection ? st : StatusOk;
    s.srcSize[0] = int32_t(src[0]), s.srcSize[1] = int32_t(src[1]);
    s.dstSize[0] = int32_t(dst[0]), s.dstSize[1] = int32_t(dst[1]);
    s.direction = direction;
    s.warpKind = 1;
    s.dataType = dataType;
    s.interpolation = interpolation;
    if (interpolation == 6) {
        s.interpParams[0] = cubicB;
        s.interpParams[1] = cubicC;
    }
    // The backward matrix is stored whichever direction was given, because the tile code steps
    // through destination pixels and looks up their source points.
    std::memcpy(s.coeffs, B, sizeof B);
    s.coveredFirstRow = cf;
    s.coveredLastRow = cl;
    s.coveredSpans = cs;
    s.smoothEdge = smoothEdge;
    s.border = border;
    s.numChannels = channels;
    // The values are copied, so the caller's array need not outlive this call. It must hold one
    // double per channel.
    if (k == 6)
        std::memmove(s.borderValue, borderValue, size_t(channels) * sizeof(double));
    // The quadrangle comes from S itself, not from the shrunk or grown rectangles, so smoothing
    // follows the true outline of the source region.
    if (smoothEdge != 0) {
        ownPerspectiveRectToQuad(F, S, s.edgeQuad);
        s.edgeQuadOrientation = ownQuadOrientation(s.edgeQuad);
    }
    // sizeof(WarpSpec) must not exceed kWarpFixedBytes, or this copy would overwrite the first
    // rows of the covered table.
    std::memcpy(base, &s, sizeof s);
    return st;
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpPerspectiveGetSize(RoiSize srcSize, RoiRect srcRoi, RoiSize dstSize,
                                                              int dataType, const double* coeffs, int interpolation,
                                                              int direction, int border, int* pSpecSize,
                                                              int* pInitBufSize)
{
    const int64_t s[2] = {srcSize.width, srcSize.height}, d[2] = {dstSize.width, dstSize.height};
    const int32_t r[4] = {srcRoi.x, srcRoi.y, srcRoi.width, srcRoi.height};
    return ownWarpPerspectiveGetSize(s, r, d, dataType, coeffs, interpolation, direction, border, pSpecSize,
                                     pInitBufSize);
}

// Runs the shared Init with interpolation 1. The block at pSpec has to be sized by
// zyliWarpPerspectiveGetSize with that same value, and pBorderValue may be null unless the border
// kind is 6.
extern "C" ZYLIMAGE_API StatusCode zyliWarpPerspectiveNearestInit(RoiSize srcSize, RoiRect srcRoi, RoiSize dstSize,
                                                                  int dataType, const double* coeffs,
                                                                  int direction, int numChannels, int borderType,
                                                                  const double* pBorderValue, int smoothEdge,
                                                                  WarpSpec* pSpec)
{
    const int64_t s[2] = {srcSize.width, srcSize.height}, d[2] = {dstSize.width, dstSize.height};
    const int32_t r[4] = {srcRoi.x, srcRoi.y, srcRoi.width, srcRoi.height};
    return ownWarpPerspectiveInit(s, r, d, dataType, coeffs, direction, numChannels, borderType, pBorderValue,
                                  smoothEdge, 1, pSpec);
}
