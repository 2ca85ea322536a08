/*
 * Finds the pixel rows and columns a warp covers and builds the coefficients of maps between
 * rectangles and quadrangles. A region call clips the quadrangle to a rectangle; the mapped form
 * then carries the points through a map and clips again. The remaining points give the row range,
 * and if a table is passed the rasteriser writes one span per row. A caller can therefore ask for
 * the rows with a null table first and for the spans afterwards. No state is shared, but the
 * orientation flag must describe the polygon being rasterised, since it decides which edges are
 * the left ones.
 */
#include "image/warp/geometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// Writes b as {xmin, ymin, xmax, ymax}. fmin and fmax return the other operand when one is NaN, so
// a single NaN corner drops out instead of spreading to the box.
void ownQuadBoundingBox(const double* q, double* b)
{
    b[0] = std::fmin(std::fmin(q[0], q[2]), std::fmin(q[4], q[6]));
    b[1] = std::fmin(std::fmin(q[1], q[3]), std::fmin(q[5], q[7]));
    b[2] = std::fmax(std::fmax(q[0], q[2]), std::fmax(q[4], q[6]));
    b[3] = std::fmax(std::fmax(q[1], q[3]), std::fmax(q[5], q[7]));
}

// c is a 2x3 matrix by rows, with the shifts in c[2] and c[5]. The parameter order matches the map
// call in ownWarpQuadMapped, as does ownPerspectiveMapPoint.
void ownAffineMapPoint(const double* c, double x, double y, double* xo, double* yo)
{
    *xo = (c[0] * x + c[1] * y) + c[2];
    *yo = (c[3] * x + c[4] * y) + c[5];
}

void ownAffineRectToQuad(const double* c, const int64_t* r, double* q)
{
    // The corners go round the outline; the turn tests and the clipper rely on neighbours in the
    // array being neighbours on the quadrangle.
    const double X0 = double(r[0]), Y0 = double(r[1]), X1 = double(r[2]), Y1 = double(r[3]);
    ownAffineMapPoint(c, X0, Y0, q + 0, q + 1);
    ownAffineMapPoint(c, X1, Y0, q + 2, q + 3);
    ownAffineMapPoint(c, X1, Y1, q + 4, q + 5);
    ownAffineMapPoint(c, X0, Y1, q + 6, q + 7);
}

// Same result as ownAffineRectToQuad, but the rectangle comes in doubles, so fractional edges are
// kept.
void ownWarpAffineCorners(const double* m, const double* r, double* q)
{
    const double xs[4] = {r[0], r[2], r[2], r[0]};
    const double ys[4] = {r[1], r[1], r[3], r[3]};
    for (int i = 0; i < 4; ++i) {
        q[2 * i] = m[0] * xs[i] + m[1] * ys[i] + m[2];
        q[2 * i + 1] = m[3] * xs[i] + m[4] * ys[i] + m[5];
    }
}

// c_i of the vertex i, indices modulo 4.
static double ownVertexCross(const double* q, int i)
{
    // Adding 3 instead of subtracting 1 keeps the index from going negative: i = 0 gives p = 3 and
    // n = 1.
    const int p = (i + 3) & 3, n = (i + 1) & 3;
    const double xi = q[2 * i], yi = q[2 * i + 1];
    // Cross product of the incoming and the outgoing edge. With y downwards, top-left, top-right,
    // bottom-right turns positive: (0,0), (1,0), (1,1) gives 1 * 1 - 0 * 0 = 1 at the middle
    // point.
    return (xi - q[2 * p]) * (q[2 * n + 1] - yi) - (yi - q[2 * p + 1]) * (q[2 * n] - xi);
}

// Four turns of one sign make the quadrangle convex, and that sign is the result: 1 for positive,
// 0 for negative. A zero turn (three corners in line, or two that coincide) is tested first and
// gives -5, so -4 means turns of both signs, as in a dented or self-crossing shape.
int32_t ownCheckQuadConvex(const double* q)
{
    const double c3 = ownVertexCross(q, 3), c0 = ownVertexCross(q, 0), c1 = ownVertexCross(q, 1),
                 c2 = ownVertexCross(q, 2);
    if (c3 == 0 || c0 == 0 || c1 == 0 || c2 == 0)
        return -5;
    const bool s = c3 > 0;
    if ((c0 > 0) != s || (c1 > 0) != s || (c2 > 0) != s)
        return -4;
    return s ? 1 : 0;
}

// One vertex is enough because the turns of a convex quadrangle agree; for another shape the
// answer would depend on the vertex picked.
int32_t ownQuadOrientation(const double* q)
{
    return ownVertexCross(q, 3) > 0 ? 1 : 0;
}

// Inverts the 2x2 part through its determinant and takes the shift back through it. A determinant
// below 2^-52 in magnitude leaves out as it was; ownAffineInvertChecked reports that case. out
// must not overlap m, which is still read after the first writes. Example: {2,0,6, 0,2,4} has d =
// 4 and gives out[0] = 0.5 and out[2] = -12 / 4 = -3, undoing 2x + 6.
void ownAffineInvert(const double* m, double* out)
{
    const double d = m[0] * m[4] - m[1] * m[3];
    if (std::fabs(d) < 2.220446049250313e-16)
        return;
    out[0] = m[4] / d;
    out[1] = -m[1] / d;
    out[2] = (m[1] * m[5] - m[4] * m[2]) / d;
    out[3] = -m[3] / d;
    out[4] = m[0] / d;
    out[5] = (m[3] * m[2] - m[0] * m[5]) / d;
}

// Uses the formulas of ownAffineInvert, but tells whether out was written: 0 leaves it untouched.
// Here too out must not overlap a.
int32_t ownAffineInvertChecked(const double* a, double* out)
{
    const double det = a[4] * a[0] - a[1] * a[3];
    if (std::fabs(det) < 2.220446049250313e-16)
        return 0;
    out[0] = a[4] / det;
    out[1] = -a[1] / det;
    out[3] = -a[3] / det;
    out[4] = a[0] / det;
    out[2] = (a[1] * a[5] - a[4] * a[2]) / det;
    out[5] = (a[3] * a[2] - a[0] * a[5]) / det;
    return 1;
}

// ---- clipping ---------------------------------------------------------------

namespace {

// One pass of the clipper against the line `e` in axis A (0: x, 1: y); Keep
// is +1 for "inside means coordinate >= e", -1 for "<= e".
template <int A, int Keep>
void ownClipPass(const WarpPoint* in, WarpPoint* out, int32_t* count, double extent, double e)
{
    const int n = *count;
    // extent is the polygon's outermost coordinate on this side. If that is already inside, there
    // is nothing to cut, but the points are still copied because the next pass reads them from
    // out.
    const bool skip = Keep > 0 ? extent >= e : extent <= e;
    if (skip) {
        for (int i = 0; i < n; ++i)
            out[i] = in[i];
        return;
    }
    WarpPoint buf[kWarpPolygonRoom + 1];
    for (int i = 0; i < n; ++i)
        buf[i] = in[i];
    // The closing copy makes the edge from the last point to the first an ordinary step of the
    // loop, hence the extra slot in buf. An empty polygon takes no step and stays empty.
    buf[n] = in[0];
    auto coord = [](const WarpPoint& p) { return A == 0 ? p.x : p.y; };
    // The comparisons flip with Keep, so the cases below can be read as if inside meant coordinate
    // >= e.
    auto ge = [](double a, double b) { return Keep > 0 ? a >= b : a <= b; };
    auto lt = [](double a, double b) { return Keep > 0 ? a < b : a > b; };
    auto le = [](double a, double b) { return Keep > 0 ? a <= b : a >= b; };
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const WarpPoint P = buf[i], Q = buf[i + 1];
        const double a = coord(P), b = coord(Q);
        // An edge answers for its end Q and for a crossing, not for P. Here Q is outside and P is
        // outside or on the line; a P on the line was already emitted by the edge before.
        if (le(a, e) && lt(b, e))
            continue;
        if (b == e) {
            out[m++] = Q;
        } else if (ge(a, e) && ge(b, e)) {
            out[m++] = Q;
        } else {
            // P and Q lie strictly on opposite sides here, so b - a is not zero. Example for A = 1
            // and e = 0: P (0,-1) and Q (8,3) give c.x = 0 + 1 * 8 / 4 = 2.
            WarpPoint c;
            if (A == 1) {
                c.x = P.x + (e - a) * (Q.x - P.x) / (b - a);
                // Set to e itself, not interpolated, because ownClipPolygonToRect later compares
                // points with the rectangle's sides by ==.
                c.y = e;
            } else {
                c.y = P.y + (e - a) * (Q.y - P.y) / (b - a);
                c.x = e;
            }
            out[m++] = c;
            // An edge coming in adds its end after the crossing, one going out adds the crossing
            // alone. A convex polygon thus grows by at most one point a pass.
            if (Keep > 0 ? b > e : b < e)
                out[m++] = Q;
        }
    }
    *count = m;
}

int64_t ownBits(double v)
{
    int64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

bool ownNearBits(double v, double e)
{
    // Patterns of opposite signs (a -0 against a positive edge) can differ
    // by more than int64 holds: then they are far apart.
    int64_t d;
    if (__builtin_sub_overflow(ownBits(v), ownBits(e), &d))
        return false;
    // Neighbouring doubles of one sign have bit patterns one apart, so this accepts a v within two
    // representable steps of e.
    return d >= -2 && d <= 2;
}

} // namespace

// Keeps y >= line and takes the smallest y as extent. Of its siblings, Bottom takes the largest y,
// Left the smallest x and Right the largest x.
void ownClipPolygonTop(const WarpPoint* in, WarpPoint* out, int32_t* count, double extent, double line)
{
    ownClipPass<1, 1>(in, out, count, extent, line);
}
void ownClipPolygonBottom(const WarpPoint* in, WarpPoint* out, int32_t* count, double extent, double line)
{
    ownClipPass<1, -1>(in, out, count, extent, line);
}
void ownClipPolygonLeft(const WarpPoint* in, WarpPoint* out, int32_t* count, double extent, double line)
{
    ownClipPass<0, 1>(in, out, count, extent, line);
}
void ownClipPolygonRight(const WarpPoint* in, WarpPoint* out, int32_t* count, double extent, double line)
{
    ownClipPass<0, -1>(in, out, count, extent, line);
}

// Clips poly in place to a rectangle whose sides count as inside, and sets *count to 0 when
// nothing is left. The polygon must have at least one point, and both arrays need room for the
// points the cuts add.
void ownClipPolygonToRect(WarpPoint* poly, WarpPoint* scratch, int32_t* count, double xmin, double ymin,
                          double xmax, double ymax)
{
    int n = *count;
    double pxmin = poly[0].x, pxmax = poly[0].x, pymin = poly[0].y, pymax = poly[0].y;
    for (int i = 1; i < n; ++i) {
        pxmin = std::fmin(pxmin, poly[i].x);
        pxmax = std::fmax(pxmax, poly[i].x);
        pymin = std::fmin(pymin, poly[i].y);
        pymax = std::fmax(pymax, poly[i].y);
    }
    // The comparisons are strict: a polygon that just touches a side goes on and may shrink to a
    // line or a point, which can still hold pixel centres.
    if (ymin > pymax || pymin > ymax || xmin > pxmax || pxmin > xmax) {
        *count = 0;
        return;
    }
    if (pymax <= ymax && pymin >= ymin && pxmax <= xmax && pxmin >= xmin)
        return;
    // Four passes alternate between the two arrays, so the result ends up in poly. The extents
    // date from before the first cut; cutting shrinks a polygon, so they still bound it, rounding
    // aside.
    ownClipPolygonTop(poly, scratch, count, pymin, ymin);
    ownClipPolygonBottom(scratch, poly, count, pymax, ymax);
    ownClipPolygonLeft(poly, scratch, count, pxmin, xmin);
    ownClipPolygonRight(scratch, poly, count, pxmax, xmax);
    n = *count;
    // A pass interpolates the new vertices; with huge coordinates rounding
    // can put one far outside the sides a later pass skips (as the original
    // polygon kept to them). Such a vertex goes onto the rectangle: ordinary
    // rounding never moves one by a pixel.
    auto onto = [](double v, double lo, double hi) { return v < lo - 1 ? lo : v > hi + 1 ? hi : v; };
    for (int i = 0; i < n; ++i)
        poly[i] = {onto(poly[i].x, xmin, xmax), onto(poly[i].y, ymin, ymax)};
    if (n < 2)
        return;
    // Looks for a v whose neighbours both lie on one side and which shares its other coordinate
    // with one of them. If v is off that side by two double steps or fewer, it moves exactly onto
    // it, so that the exact test below can match it. Example: p (10,5), q (10,9) and v one step
    // short of 10 at y = 5 becomes (10,5), a copy of p.
    for (int i = 1; i < n; ++i) {
        const WarpPoint p = poly[i - 1], q = poly[(i + 1) % n];
        WarpPoint& v = poly[i];
        if (p.x == q.x && (p.x == xmin || p.x == xmax) && (p.y == v.y || v.y == q.y)) {
            const double e = p.x == xmin ? xmin : xmax;
            if (ownNearBits(v.x, e))
                v.x = p.x;
        }
        if (p.y == q.y && (p.y == ymin || p.y == ymax) && (p.x == v.x || v.x == q.x)) {
            const double e = p.y == ymin ? ymin : ymax;
            if (ownNearBits(v.y, e))
                v.y = p.y;
        }
    }
    int j = 1;
    while (j < n) {
        if (poly[j].x == poly[j - 1].x && poly[j].y == poly[j - 1].y) {
            for (int k = j; k + 1 < n; ++k)
                poly[k] = poly[k + 1];
            // j stays put, because the point shifted into its place must be compared with poly[j -
            // 1] too. The last point is not compared with the first; the rasteriser steps over
            // such a pair as a horizontal segment.
            --n;
        } else {
            ++j;
        }
    }
    *count = n;
}

// ---- rasterising ------------------------------------------------------------

void ownPolygonToRowSpans(const WarpPoint* poly, int32_t n, int32_t orientation, WarpRowSpans* table)
{
    // Two chains start at a topmost vertex and walk down the two sides of the convex polygon, B
    // through falling indices and F through rising ones; a row's span lies between their
    // crossings. The table needs an entry for each row from the ceil of the smallest y to the
    // floor of the largest.
    int top = 0;
    for (int i = 1; i < n; ++i)
        if (poly[i].y < poly[top].y)
            top = i;
    // Entry 0 of the table belongs to this row. The region functions compute *firstRow with the
    // same ceil, which keeps range and table in step.
    const int32_t firstRow = int32_t(std::ceil(poly[top].y));
    double xlo = poly[0].x, xhi = poly[0].x;
    for (int i = 1; i < n; ++i)
        xlo = std::fmin(xlo, poly[i].x), xhi = std::fmax(xhi, poly[i].x);
    // Copies bytes, so the table needs no alignment. The stride of 8 has to stay equal to the size
    // of WarpRowSpans.
    auto store = [&](int64_t r, int32_t f, int32_t l) {
        const WarpRowSpans p{f, l};
        std::memcpy(reinterpret_cast<char*>(table) + 8 * (r - firstRow), &p, sizeof p);
    };
    if (n == 1) {
        // The region functions let a single point through only when both coordinates are whole, so
        // floor changes nothing for them: x = 4.5 fails their test with floor 4 < ceil 5.
        const int32_t f = int32_t(std::floor(poly[0].x));
        store(firstRow, f, f);
        return;
    }
    // Covers a flat polygon, for which advance ends the routine before a row is reached: the
    // points (2,5) and (7,5) leave the span 2..7. A polygon with height has this row written again
    // below.
    store(firstRow, int32_t(std::ceil(std::fmin(poly[0].x, poly[1].x))),
          int32_t(std::floor(std::fmax(poly[0].x, poly[1].x))));

    // After advance, cur is the vertex where the segment ends, (xs, ys) the one where it starts,
    // and slope the change of x per row.
    struct Chain {
        int cur;
        int dir;
        double xs = 0, ys = 0, slope = 0;
    };
    Chain B{top, -1}, F{top, +1};
    // Adding n keeps the operand of % from going negative when i is 0 and dir is -1.
    auto next = [&](int i, int dir) { return (i + dir + n) % n; };
    bool stop = false;
    // Moves a chain onto its next segment; false when the routine must stop.
    auto advance = [&](Chain& c, const Chain& other) {
        // A horizontal segment would divide by zero in the slope, so the chain steps over it.
        // Meeting the other chain on the way means that no sloping segment is left.
        int nx = next(c.cur, c.dir);
        while (poly[nx].y == poly[c.cur].y) {
            c.cur = nx;
            if (c.cur == other.cur)
                return false;
            nx = next(c.cur, c.dir);
        }
        c.xs = poly[c.cur].x;
        c.ys = poly[c.cur].y;
        c.slope = (poly[nx].x - poly[c.cur].x) / (poly[nx].y - poly[c.cur].y);
        c.cur = nx;
        return true;
    };
    int64_t row = firstRow;
    // Each turn moves a chain by at least one vertex; the bound only guards
    // against input that is not the convex polygon the callers promise.
    for (int turns = 0; !stop && turns < 2 * n + 2; ++turns) {
        // The chain whose segment ends higher up moves on first; with equal ends both move. Both y
        // values are read before either chain moves, so the second test still sees the old end of
        // B.
        const double yF = poly[F.cur].y, yB = poly[B.cur].y;
        if (yF >= yB) {
            if (!advance(B, F))
                break;
            if (yB >= yF && !advance(F, B))
                break;
        } else {
            if (!advance(F, B))
                break;
        }
        // Both segments hold down to the nearer end, including a row exactly through that vertex;
        // the next turn begins one row lower.
        const int32_t end = int32_t(std::floor(std::fmin(poly[B.cur].y, poly[F.cur].y)));
        for (int64_t r = row; r <= end; ++r) {
            // Computed from the segment's start for each row rather than summed, so rounding does
            // not pile up. Example: (2,1) to (8,4) has slope 2 and crosses row 3 at 2 + 2 * 2 = 6.
            const double xb = B.xs + B.slope * (double(r) - B.ys);
            const double xf = F.xs + F.slope * (double(r) - F.ys);
            // With positive turns and y downwards, rising indices run down the right side, so B is
            // the left chain when orientation is 1.
            double left = orientation == 1 ? xb : xf;
            double right = orientation == 1 ? xf : xb;
            // An edge whose ends differ in y by a tiny amount has a huge or
            // infinite slope: a crossing that is not a number leaves the row
            // without a span, one more than a pixel beyond the polygon's
            // extent stops at that extent (rounding never puts one there).
            if (std::isnan(left) || std::isnan(right)) {
                store(r, 1, 0);
                continue;
            }
            auto within = [&](double v) { return v < xlo - 1 ? xlo : v > xhi + 1 ? xhi : v; };
            left = within(left);
            right = within(right);
            // Takes the first whole x at or right of the crossing, allowing for rounding: 5 +
            // 1e-14 has ceil 6, but the gap of 1 - 1e-14 exceeds 1 - 1e-13, so first goes back to
            // 5. The right end mirrors this: 9 - 1e-14 gives 9, not 8.
            double cl = std::ceil(left);
            int32_t first = int32_t(cl);
            if (cl - left > 1 - 1e-13)
                --first;
            double fr = std::floor(right);
            int32_t last = int32_t(fr);
            if (right - fr > 1 - 1e-13)
                ++last;
            // first > last is a valid result for a row without pixels: crossings at 3.2 and 3.8
            // give 4 and 3.
            store(r, first, last);
        }
        // On a convex polygon end does not fall below row - 1, so rows follow without gap or
        // repeat even when a short segment covers none.
        row = int64_t(end) + 1;
        if (B.cur == F.cur)
            stop = true;
    }
}

// Returns 1 with the row range, or 0 when no region remains. A null table gives the range alone;
// otherwise it needs lastRow - firstRow + 1 entries. After a 0 the row outputs may or may not have
// been set.
int32_t ownWarpQuadRegion(const double* quad, const int64_t* rect, int32_t orientation, WarpRowSpans* table,
                          int32_t* firstRow, int32_t* lastRow)
{
    WarpPoint poly[kWarpPolygonRoom], scratch[kWarpPolygonRoom];
    for (int i = 0; i < 4; ++i)
        poly[i] = {quad[2 * i], quad[2 * i + 1]};
    int32_t n = 4;
    ownClipPolygonToRect(poly, scratch, &n, double(rect[0]), double(rect[1]), double(rect[2]), double(rect[3]));
    if (n == 0)
        return 0;
    // A non-finite vertex (a NaN or infinite matrix) bounds no region: rows
    // from it would not fit the table the sizes were computed for.
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(poly[i].x) || !std::isfinite(poly[i].y))
            return 0;
    double xmin = poly[0].x, xmax = poly[0].x, ymin = poly[0].y, ymax = poly[0].y;
    for (int i = 1; i < n; ++i) {
        xmin = std::fmin(xmin, poly[i].x);
        xmax = std::fmax(xmax, poly[i].x);
        ymin = std::fmin(ymin, poly[i].y);
        ymax = std::fmax(ymax, poly[i].y);
    }
    *firstRow = int32_t(std::ceil(ymin));
    *lastRow = int32_t(std::floor(ymax));
    // A box without a whole y or a whole x holds no pixel centre: y from 3.2 to 3.8 gives firstRow
    // 4 and lastRow 3.
    if (*lastRow < *firstRow || std::floor(xmax) < std::ceil(xmin))
        return 0;
    if (table)
        ownPolygonToRowSpans(poly, n, orientation, table);
    return 1;
}

int ownWarpAffineRightAngleInfo(const double* c, int direction, const int64_t* s, const int64_t* d,
                                WarpRightAngleInfo* info, int border)
{
    if (!(c[0] == 1 && c[1] == 0 && c[3] == 0 && c[4] == 1))
        return 0;
    // Integral and inside the int32 range (NaN fails every comparison).
    auto integral = [](double v) { return v >= -2147483648.0 && v <= 2147483647.0 && double(int32_t(v)) == v; };
    if (!integral(c[2]) || !integral(c[5]))
        return 0;
    int32_t tx = int32_t(c[2]), ty = int32_t(c[5]);
    // From here on tx and ty lead from source to destination. Coefficients of direction 1 lead the
    // other way, so c[2] = -3 becomes tx = 3.
    if (direction == 1) {
        tx = int32_t(-int64_t(tx));
        ty = int32_t(-int64_t(ty));
    }
    // Cuts the shifted source with the destination, ends inclusive: columns 0..99 shifted by 10
    // against 0..63 leave 10..63.
    const int64_t x0 = std::max<int64_t>(s[0] + tx, d[0]), y0 = std::max<int64_t>(s[1] + ty, d[1]);
    const int64_t x1 = std::min<int64_t>(s[2] + tx, d[2]), y1 = std::min<int64_t>(s[3] + ty, d[3]);
    const bool empty = x0 > x1 || y0 > y1;
    if (empty && border == 7)
        return -1;
    // With a border other than 7 an empty cut still returns 1, and the record then has x0 > x1 or
    // y0 > y1.
    if (info) {
        info->rect[0] = x0;
        info->rect[1] = y0;
        info->rect[2] = x1;
        info->rect[3] = y1;
        info->shiftX = tx;
        info->shiftY = ty;
        info->srcShiftX = -tx;
        info->srcShiftY = -ty;
        info->lastSrcCol = int32_t(s[2] - s[0]);
        info->lastSrcRow = int32_t(s[3] - s[1]);
    }
    return 1;
}

// ---- bilinear and perspective maps, transforms from quadrangles --------------

void ownBilinearRectToQuad(const double* b, const int64_t* r, double* q)
{
    // Four corners describe the image of the rectangle: with x or y fixed the xy term is linear,
    // so its sides map to straight lines.
    const double xs[4] = {double(r[0]), double(r[2]), double(r[2]), double(r[0])};
    const double ys[4] = {double(r[1]), double(r[1]), double(r[3]), double(r[3])};
    for (int i = 0; i < 4; ++i) {
        const double x = xs[i], y = ys[i];
        q[2 * i] = b[0] * x * y + b[1] * x + b[2] * y + b[3];
        q[2 * i + 1] = b[4] * x * y + b[5] * x + b[6] * y + b[7];
    }
}

// The division by w makes the map projective; scaling all nine coefficients by one factor changes
// nothing. A w of 0 gives infinity or NaN, and ownWarpQuadMapped returns 0 if such a vertex
// remains after clipping.
void ownPerspectiveMapPoint(const double* m, double x, double y, double* xo, double* yo)
{
    const double w = m[6] * x + m[7] * y + m[8];
    *xo = (m[0] * x + m[1] * y + m[2]) / w;
    *yo = (m[3] * x + m[4] * y + m[5]) / w;
}

void ownPerspectiveRectToQuad(const double* m, const int64_t* r, double* q)
{
    const double X0 = double(r[0]), Y0 = double(r[1]), X1 = double(r[2]), Y1 = double(r[3]);
    ownPerspectiveMapPoint(m, X0, Y0, q + 0, q + 1);
    ownPerspectiveMapPoint(m, X1, Y0, q + 2, q + 3);
    ownPerspectiveMapPoint(m, X1, Y1, q + 4, q + 5);
    ownPerspectiveMapPoint(m, X0, Y1, q + 6, q + 7);
}

void ownPerspectiveMapRect(const double* m, const double* r, double* q)
{
    ownPerspectiveMapPoint(m, r[0], r[1], q + 0, q + 1);
    ownPerspectiveMapPoint(m, r[2], r[1], q + 2, q + 3);
    ownPerspectiveMapPoint(m, r[2], r[3], q + 4, q + 5);
    ownPerspectiveMapPoint(m, r[0], r[3], q + 6, q + 7);
}

// The inverse up to the factor of the determinant, which cancels in the division by w, so no
// division is needed here. Example: diag(2,4,1) gives diag(4,2,8), which maps x to 4x / 8 = x / 2.
// o must not overlap m.
void ownMatrixAdjugate3x3(const double* m, double* o)
{
    o[0] = m[4] * m[8] - m[7] * m[5];
    o[1] = m[7] * m[2] - m[1] * m[8];
    o[2] = m[1] * m[5] - m[4] * m[2];
    o[3] = m[6] * m[5] - m[3] * m[8];
    o[4] = m[0] * m[8] - m[6] * m[2];
    o[5] = m[3] * m[2] - m[0] * m[5];
    o[6] = m[3] * m[7] - m[6] * m[4];
    o[7] = m[6] * m[1] - m[0] * m[7];
    o[8] = m[0] * m[4] - m[3] * m[1];
}

// An affine map is fixed by three corners, so the fourth, q[6] and q[7], is not read. forward maps
// rectangle to quadrangle, otherwise back. Example: the rectangle 0..10 by 0..5 with corners
// (0,0), (20,0), (20,15) gives a[0] = 2 and a[4] = 3 forward, 0.5 and 1/3 back.
void ownAffineCoeffsRectQuad(const int64_t* r, const double* q, double* a, int32_t* orientation, int32_t forward)
{
    const double W = double(int32_t(uint32_t(r[2]) - uint32_t(r[0])));
    const double H = double(int32_t(uint32_t(r[3]) - uint32_t(r[1])));
    const double X0 = double(r[0]), Y0 = double(r[1]);
    const double qx0 = q[0], qy0 = q[1], qx1 = q[2], qy1 = q[3], qx2 = q[4], qy2 = q[5];
    // The turn at the second corner, as in ownVertexCross; its sign gives the orientation in both
    // branches, and the backward one divides by it.
    const double det = (qx1 - qx0) * (qy2 - qy1) - (qx2 - qx1) * (qy1 - qy0);
    if (forward) {
        a[0] = (qx1 - qx0) * (1 / W);
        a[1] = (qx2 - qx1) * (1 / H);
        a[3] = (qy1 - qy0) * (1 / W);
        a[4] = (qy2 - qy1) * (1 / H);
        a[2] = qx0 - a[0] * X0 - a[1] * Y0;
        a[5] = qy0 - a[3] * X0 - a[4] * Y0;
        *orientation = det > 0 ? 1 : 0;
    } else {
        const double k = 1 / det;
        a[0] = (k * W) * (qy2 - qy1);
        a[1] = (k * W) * (-(qx2 - qx1));
        a[3] = (k * H) * (-(qy1 - qy0));
        a[4] = (k * H) * (qx1 - qx0);
        a[2] = X0 - a[0] * qx0 - a[1] * qy0;
        a[5] = Y0 - a[3] * qx0 - a[4] * qy0;
        *orientation = k > 0 ? 1 : 0;
    }
}

// Solves the map from the unit square to the quadrangle first, then rescales and shifts it to the
// rectangle r. Both extents of r and the turn at the third corner must be nonzero, as they are
// divided by.
void ownPerspectiveCoeffsRectQuad(const double* r, const double* q, double* out, int32_t* orientation,
                                  int32_t forward)
{
    const double x0 = q[0], y0 = q[1], x1 = q[2], y1 = q[3], x2 = q[4], y2 = q[5], x3 = q[6], y3 = q[7];
    const double D = (x3 - x2) * (y2 - y1) - (x2 - x1) * (y3 - y2);
    // Both sums are 0 for a parallelogram; then g and h are 0 and the map is affine.
    const double sx = x0 - x1 + x2 - x3, sy = y0 - y1 + y2 - y3;
    const double rD = 1 / D;
    const double g = (sx * (y3 - y2) - sy * (x3 - x2)) * rD;
    const double h = (sx * (y2 - y1) - sy * (x2 - x1)) * rD;
    const double a = (x1 - x0) + g * x1, b = (x3 - x0) + h * x3;
    const double d = (y1 - y0) + g * y1, e = (y3 - y0) + h * y3;
    const double rx = 1 / (r[2] - r[0]), ry = 1 / (r[3] - r[1]);
    double m[9];
    m[0] = a * rx, m[1] = b * ry, m[3] = d * rx, m[4] = e * ry, m[6] = g * rx, m[7] = h * ry;
    // The shifts make the corner (r[0], r[1]) come out with w = 1 and land on (x0, y0).
    m[2] = x0 - m[0] * r[0] - m[1] * r[1];
    m[5] = y0 - m[3] * r[0] - m[4] * r[1];
    m[8] = 1 - m[6] * r[0] - m[7] * r[1];
    if (forward)
        for (int i = 0; i < 9; ++i)
            out[i] = m[i];
    else
        ownMatrixAdjugate3x3(m, out);
    *orientation = ownQuadOrientation(q);
}

// Expands q0 + du (x - x0) + dv (y - y0) + k (x - x0)(y - y0) into powers of x and y, once for
// each coordinate. k is the part a parallelogram lacks. Example: extents 2 by 2 from the origin
// and corner values 0, 2, 4, 0 give k = 0.5, du = 1, dv = 0, and at (2,2) 0.5 * 4 + 2 = 4.
void ownBilinearCoeffsRectQuad(const double* r, const double* q, double* b)
{
    const double W = r[2] - r[0], H = r[3] - r[1], x0 = r[0], y0 = r[1];
    for (int c = 0; c < 2; ++c) {
        const double q0 = q[c], q1 = q[2 + c], q2 = q[4 + c], q3 = q[6 + c];
        const double k = (q0 - q1 + q2 - q3) / (W * H);
        const double du = (q1 - q0) / W, dv = (q3 - q0) / H;
        double* o = b + 4 * c;
        o[0] = k;
        o[1] = du - k * y0;
        o[2] = dv - k * x0;
        o[3] = q0 - du * x0 - dv * y0 + k * x0 * y0;
    }
}

// Goes from s back to the unit square and on to t, by multiplying the matrix of t with the
// adjugate for s. The orientation reported is that of s.
void ownPerspectiveQuadToQuad(const double* t, const double* s, double* out, int32_t* orientation)
{
    const double unit[4] = {0, 0, 1, 1};
    double ut[9], us[9], adj[9];
    int32_t o = 0;
    ownPerspectiveCoeffsRectQuad(unit, t, ut, &o, 1);
    ownPerspectiveCoeffsRectQuad(unit, s, us, &o, 1);
    ownMatrixAdjugate3x3(us, adj);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            out[3 * i + j] = ut[3 * i] * adj[j] + ut[3 * i + 1] * adj[3 + j] + ut[3 * i + 2] * adj[6 + j];
    *orientation = ownQuadOrientation(s);
}

// Maps u to v from three corners by solving for the two edge vectors between them; the shift is
// then fixed at the third corner. r divides by the turn of u, so those corners must not lie in
// line; its sign is the orientation.
void ownAffineQuadToQuad(const double* v, const double* u, double* m, int32_t* orientation)
{
    const double ux0 = u[0], uy0 = u[1], ux1 = u[2], uy1 = u[3], ux2 = u[4], uy2 = u[5];
    const double vx0 = v[0], vy0 = v[1], vx1 = v[2], vy1 = v[3], vx2 = v[4], vy2 = v[5];
    const double r = 1 / ((ux1 - ux0) * (uy2 - uy1) - (uy1 - uy0) * (ux2 - ux1));
    m[0] = ((vx1 - vx0) * (uy2 - uy1) - (vx2 - vx1) * (uy1 - uy0)) * r;
    m[1] = ((ux1 - ux0) * (vx2 - vx1) - (vx1 - vx0) * (ux2 - ux1)) * r;
    m[3] = ((vy1 - vy0) * (uy2 - uy1) - (vy2 - vy1) * (uy1 - uy0)) * r;
    m[4] = ((ux1 - ux0) * (vy2 - vy1) - (vy1 - vy0) * (ux2 - ux1)) * r;
    m[2] = vx2 - m[0] * ux2 - m[1] * uy2;
    m[5] = vy2 - m[3] * ux2 - m[4] * uy2;
    *orientation = r > 0 ? 1 : 0;
}

namespace {

// Clips q to sr, maps the points left and clips them to dr, then answers like ownWarpQuadRegion.
// Mapping keeps the vertex order but a mirroring map reverses the turns, so orientation must be
// that of the mapped polygon.
int32_t ownWarpQuadMapped(const double* q, const int64_t* sr, const int64_t* dr, int32_t orientation, WarpPointMap map,
                          const double* c, WarpRowSpans* table, int32_t* firstRow, int32_t* lastRow)
{
    WarpPoint poly[kWarpPolygonRoom], scratch[kWarpPolygonRoom];
    for (int i = 0; i < 4; ++i)
        poly[i] = {q[2 * i], q[2 * i + 1]};
    int32_t n = 4;
    ownClipPolygonToRect(poly, scratch, &n, double(sr[0]), double(sr[1]), double(sr[2]), double(sr[3]));
    if (n == 0)
        return 0;
    for (int i = 0; i < n; ++i) {
        double x, y;
        map(c, poly[i].x, poly[i].y, &x, &y);
        poly[i] = {x, y};
    }
    ownClipPolygonToRect(poly, scratch, &n, double(dr[0]), double(dr[1]), double(dr[2]), double(dr[3]));
    if (n == 0)
        return 0;
    // A non-finite vertex bounds no rows a table could hold.
    double xmin = poly[0].x, xmax = poly[0].x, ymin = poly[0].y, ymax = poly[0].y;
    for (int i = 0; i < n; ++i) {
        if (!std::isfinite(poly[i].x) || !std::isfinite(poly[i].y))
            return 0;
        xmin = std::fmin(xmin, poly[i].x);
        xmax = std::fmax(xmax, poly[i].x);
        ymin = std::fmin(ymin, poly[i].y);
        ymax = std::fmax(ymax, poly[i].y);
    }
    *firstRow = int32_t(std::ceil(ymin));
    *lastRow = int32_t(std::floor(ymax));
    if (*lastRow < *firstRow || std::floor(xmax) < std::ceil(xmin))
        return 0;
    if (table)
        ownPolygonToRowSpans(poly, n, orientation, table);
    return 1;
}

} // namespace

int32_t ownWarpQuadMappedRows(const double* q, const int64_t* sr, const int64_t* dr, WarpPointMap map,
                              const double* c, int32_t* firstRow, int32_t* lastRow)
{
    // With a null table nothing is rasterised, so the orientation of 0 has no effect.
    return ownWarpQuadMapped(q, sr, dr, 0, map, c, nullptr, firstRow, lastRow);
}

// The table must hold the rows that ownWarpQuadMappedRows reports for the same arguments.
int32_t ownWarpQuadMappedSpans(const double* q, const int64_t* sr, const int64_t* dr, int32_t orientation,
                               WarpPointMap map, const double* c, WarpRowSpans* table, int32_t* firstRow,
                               int32_t* lastRow)
{
    return ownWarpQuadMapped(q, sr, dr, orientation, map, c, table, firstRow, lastRow);
}
