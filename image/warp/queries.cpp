// Geometry queries of the warps: where a region lands under a transform,
// which transform takes a rectangle onto a quadrangle, which part of the
// source a destination rectangle needs, and rotations about a point.
#include "zylimage.h"

#include "image/warp/geometry.h"
#include "signal/scalar/scalar.h"

#include <algorithm>
#include <cmath>

namespace {

using RectToQuad = void (*)(const double*, const int64_t*, double*);

StatusCode ownGetQuad(RoiRect roi, double* quad, const double* coeffs, RectToQuad map)
{
    if (!quad || !coeffs)
        return StatusNullPointer;
    if (roi.x < 0 || roi.y < 0 || roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    const int64_t r[4] = {roi.x, roi.y, int64_t(roi.x) + roi.width - 1, int64_t(roi.y) + roi.height - 1};
    map(coeffs, r, quad);
    const int32_t c = ownCheckQuadConvex(quad);
    return (c == -5 || c == -4) ? StatusBadMetrics : StatusOk;
}

StatusCode ownGetBound(RoiRect roi, double* bound, const double* coeffs, RectToQuad map)
{
    if (!bound || !coeffs)
        return StatusNullPointer;
    double q[8];
    const StatusCode st = ownGetQuad(roi, q, coeffs, map);
    if (st == StatusOk || st == StatusBadMetrics)
        ownQuadBoundingBox(q, bound);
    return st;
}

// The quadrangle a transform query is given must bound a convex region.
StatusCode ownTransformChecks(RoiRect roi, const double* quad, const double* coeffs)
{
    if (!quad || !coeffs)
        return StatusNullPointer;
    if (roi.x < 0 || roi.y < 0 || roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    const int32_t c = ownCheckQuadConvex(quad);
    if (c == -5 || c == -4)
        return StatusBadQuadrangle;
    return StatusOk;
}

double ownRelDiff(double A, double B)
{
    return std::fabs(A) <= 1e-200 ? std::fabs(B) : std::fabs((A - B) / A);
}

// The angle reduced to [0, 360].
double ownReduceAngle(double angle)
{
    double a = angle - std::trunc(angle * (1.0 / 360)) * 360;
    if (a < 0)
        a += 360;
    return a;
}

RoiRect ownCut(const RoiRectL& r)
{
    return RoiRect{int32_t(uint32_t(uint64_t(r.x))), int32_t(uint32_t(uint64_t(r.y))),
                   int32_t(uint32_t(uint64_t(r.width))), int32_t(uint32_t(uint64_t(r.height)))};
}

void ownAffineQuadMap(const double* c, const int64_t* r, double* q) { ownAffineRectToQuad(c, r, q); }
void ownBilinearQuadMap(const double* c, const int64_t* r, double* q) { ownBilinearRectToQuad(c, r, q); }
void ownPerspectiveQuadMap(const double* c, const int64_t* r, double* q) { ownPerspectiveRectToQuad(c, r, q); }

StatusCode ownGetAffineSrcRoi(int64_t srcW, int64_t srcH, const double* coeffs, int direction, int64_t ox,
                              int64_t oy, int64_t dw, int64_t dh, int64_t* out)
{
    if (!out || !coeffs)
        return StatusNullPointer;
    if (ox < 0 || oy < 0)
        return StatusOutOfRange;
    if (dw < 1 || dh < 1)
        return StatusBadSize;
    if (direction != 0 && direction != 1)
        return StatusBadWarpDirection;
    double M[6];
    if (direction == 0) {
        if (!ownAffineInvertChecked(coeffs, M))
            return StatusBadMetrics;
    } else {
        if (std::fabs(coeffs[0] * coeffs[4] - coeffs[1] * coeffs[3]) < 2.220446049250313e-16)
            return StatusBadMetrics;
        std::copy(coeffs, coeffs + 6, M);
    }
    const int64_t X = int32_t(ox), Y = int32_t(oy), W = int32_t(dw), H = int32_t(dh);
    const int64_t r[4] = {X, Y, X + W - 1, Y + H - 1};
    double q[8], b[4];
    ownAffineRectToQuad(M, r, q);
    ownQuadBoundingBox(q, b);
    const int64_t unit[4] = {0, 0, 1, 1};
    double uq[8], ub[4];
    ownAffineRectToQuad(M, unit, uq);
    ownQuadBoundingBox(uq, ub);
    // A NaN or infinite coefficient leaves no finite bound: no rectangle. A
    // finite bound can lie beyond the integers: bounds saturate at 2^53.
    for (int i = 0; i < 4; ++i)
        if (!std::isfinite(b[i]) || !std::isfinite(ub[i]))
            return StatusBadMetrics;
    auto whole = [](double v) { return int64_t(std::clamp(v, -9007199254740992.0, 9007199254740992.0)); };
    int64_t x0 = whole(std::floor(b[0] - 1e-7)), y0 = whole(std::floor(b[1] - 1e-7));
    if (x0 <= 0)
        x0 = 0;
    if (y0 <= 0)
        y0 = 0;
    int64_t w = int32_t(std::min<int64_t>(whole(std::ceil(b[2] + 1e-7)) - x0 + 1, srcW - x0));
    int64_t h = int32_t(std::min<int64_t>(whole(std::ceil(b[3] + 1e-7)) - y0 + 1, srcH - y0));
    const int64_t minW = whole(std::ceil(ub[2] + 1e-7)) - whole(std::floor(ub[0] - 1e-7)) + 1;
    const int64_t minH = whole(std::ceil(ub[3] + 1e-7)) - whole(std::floor(ub[1] - 1e-7)) + 1;
    if (w <= 0)
        w = minW;
    if (h <= 0)
        h = minH;
    auto fit = [](int64_t& p, int64_t& n, int64_t minN, int64_t srcN) {
        if (p + n > srcN)
            p = srcN - n > 0 ? srcN - n : 0;
        if (n <= minN) {
            if (p == 0) {
                n = std::min(minN, srcN);
            } else if (uint64_t(p) < uint64_t(srcN - minN)) {
                p = std::max<int64_t>(p - (minN - n), 0);
                n = std::min(minN, srcN);
            } else {
                p = srcN - minN;
                n = srcN - p;
            }
        }
        p = std::max<int64_t>(p, 0);
        n = std::min(n, srcN - p);
    };
    fit(x0, w, minW, srcW);
    fit(y0, h, minH, srcH);
    out[0] = x0, out[1] = y0, out[2] = w, out[3] = h;
    return StatusOk;
}

} // namespace

extern "C" ZYLIMAGE_API StatusCode zyliGetAffineQuad(RoiRect srcRoi, double quad[4][2], const double coeffs[2][3])
{
    return ownGetQuad(srcRoi, quad ? quad[0] : nullptr, coeffs ? coeffs[0] : nullptr, ownAffineQuadMap);
}

extern "C" ZYLIMAGE_API StatusCode zyliGetAffineBound(RoiRect srcRoi, double bound[2][2], const double coeffs[2][3])
{
    return ownGetBound(srcRoi, bound ? bound[0] : nullptr, coeffs ? coeffs[0] : nullptr, ownAffineQuadMap);
}

extern "C" ZYLIMAGE_API StatusCode zyliGetAffineTransform(RoiRect srcRoi, const double quad[4][2],
                                                          double coeffs[2][3])
{
    const double* q = quad ? quad[0] : nullptr;
    const StatusCode st = ownTransformChecks(srcRoi, q, coeffs ? coeffs[0] : nullptr);
    if (st != StatusOk)
        return st;
    StatusCode result = StatusOk;
    const double x0 = q[0], y0 = q[1], x1 = q[2], y1 = q[3], x2 = q[4], y2 = q[5], x3 = q[6], y3 = q[7];
    if (ownRelDiff((y1 - y0) * (x3 - x2), (y3 - y2) * (x1 - x0)) > 1e-10 ||
        ownRelDiff((y0 - y3) * (x2 - x1), (y2 - y1) * (x0 - x3)) > 1e-10)
        result = StatusWarnQuadNotAffine;
    if (srcRoi.width == 1 || srcRoi.height == 1)
        return StatusBadTransform;
    const int64_t r[4] = {srcRoi.x, srcRoi.y, int32_t(uint32_t(srcRoi.x) + uint32_t(srcRoi.width) - 1),
                          int32_t(uint32_t(srcRoi.y) + uint32_t(srcRoi.height) - 1)};
    int32_t orientation = 0;
    ownAffineCoeffsRectQuad(r, q, coeffs[0], &orientation, 1);
    return result;
}

extern "C" ZYLIMAGE_API StatusCode zyliGetAffineQuad_L(RoiRectL srcRoi, double quad[4][2],
                                                       const double coeffs[2][3])
{
    return zyliGetAffineQuad(ownCut(srcRoi), quad, coeffs);
}

extern "C" ZYLIMAGE_API StatusCode zyliGetAffineBound_L(RoiRectL srcRoi, double bound[2][2],
                                                        const double coeffs[2][3])
{
    return zyliGetAffineBound(ownCut(srcRoi), bound, coeffs);
}

extern "C" ZYLIMAGE_API StatusCode zyliGetAffineTransform_L(RoiRectL srcRoi, const double quad[4][2],
                                                            double coeffs[2][3])
{
    return zyliGetAffineTransform(ownCut(srcRoi), quad, coeffs);
}

extern "C" ZYLIMAGE_API StatusCode zyliGetAffineSrcRoi(RoiSize srcSize, const double coeffs[2][3], int direction,
                                                       RoiPoint dstRoiOffset, RoiSize dstRoiSize, RoiRect* pSrcRoi)
{
    if (!pSrcRoi)
        return StatusNullPointer;
    if (dstRoiSize.width >= 0x2000000 || dstRoiSize.height >= 0x2000000)
        return StatusSizeOverflow;
    int64_t r[4];
    const StatusCode st = ownGetAffineSrcRoi(srcSize.width, srcSize.height, coeffs ? coeffs[0] : nullptr, direction,
                                             dstRoiOffset.x, dstRoiOffset.y, dstRoiSize.width, dstRoiSize.height, r);
    if (st == StatusOk)
        *pSrcRoi = RoiRect{int32_t(r[0]), int32_t(r[1]), int32_t(r[2]), int32_t(r[3])};
    return st;
}

extern "C" ZYLIMAGE_API StatusCode zyliGetAffineSrcRoi_L(RoiSizeL srcSize, const double coeffs[2][3], int direction,
                                                         RoiPointL dstRoiOffset, RoiSizeL dstRoiSize,
                                                         RoiRectL* pSrcRoi)
{
    if (dstRoiSize.width > 0x1FFFFFF || dstRoiSize.height > 0x1FFFFFF)
        return StatusSizeOverflow;
    int64_t r[4];
    const StatusCode st = ownGetAffineSrcRoi(srcSize.width, srcSize.height, coeffs ? coeffs[0] : nullptr, direction,
                                             dstRoiOffset.x, dstRoiOffset.y, dstRoiSize.width, dstRoiSize.height,
                                             pSrcRoi ? r : nullptr);
    if (st == StatusOk)
        *pSrcRoi = RoiRectL{r[0], r[1], r[2], r[3]};
    return st;
}

extern "C" ZYLIMAGE_API StatusCode zyliGetBilinearQuad(RoiRect srcRoi, double quad[4][2], const double coeffs[2][4])
{
    return ownGetQuad(srcRoi, quad ? quad[0] : nullptr, coeffs ? coeffs[0] : nullptr, ownBilinearQuadMap);
}

extern "C" ZYLIMAGE_API StatusCode zyliGetBilinearBound(RoiRect srcRoi, double bound[2][2],
                                                        const double coeffs[2][4])
{
    return ownGetBound(srcRoi, bound ? bound[0] : nullptr, coeffs ? coeffs[0] : nullptr, ownBilinearQuadMap);
}

extern "C" ZYLIMAGE_API StatusCode zyliGetBilinearTransform(RoiRect srcRoi, const double quad[4][2],
                                                            double coeffs[2][4])
{
    const double* q = quad ? quad[0] : nullptr;
    const StatusCode st = ownTransformChecks(srcRoi, q, coeffs ? coeffs[0] : nullptr);
    if (st != StatusOk)
        return st;
    const int32_t x0 = srcRoi.x, y0 = srcRoi.y;
    const int32_t x1 = int32_t(uint32_t(x0) + uint32_t(srcRoi.width) - 1);
    const int32_t y1 = int32_t(uint32_t(y0) + uint32_t(srcRoi.height) - 1);
    if (int64_t(x1) - x0 < 1 || int64_t(y1) - y0 < 1)
        return StatusBadTransform;
    const double r[4] = {double(x0), double(y0), double(x1), double(y1)};
    ownBilinearCoeffsRectQuad(r, q, coeffs[0]);
    return StatusOk;
}

extern "C" ZYLIMAGE_API StatusCode zyliGetPerspectiveQuad(RoiRect srcRoi, double quad[4][2],
                                                          const double coeffs[3][3])
{
    return ownGetQuad(srcRoi, quad ? quad[0] : nullptr, coeffs ? coeffs[0] : nullptr, ownPerspectiveQuadMap);
}

extern "C" ZYLIMAGE_API StatusCode zyliGetPerspectiveBound(RoiRect srcRoi, double bound[2][2],
                                                           const double coeffs[3][3])
{
    return ownGetBound(srcRoi, bound ? bound[0] : nullptr, coeffs ? coeffs[0] : nullptr, ownPerspectiveQuadMap);
}

extern "C" ZYLIMAGE_API StatusCode zyliGetPerspectiveTransform(RoiRect srcRoi, const double quad[4][2],
                                                               double coeffs[3][3])
{
    const double* q = quad ? quad[0] : nullptr;
    const StatusCode st = ownTransformChecks(srcRoi, q, coeffs ? coeffs[0] : nullptr);
    if (st != StatusOk)
        return st;
    if (srcRoi.width == 1 || srcRoi.height == 1)
        return StatusBadTransform;
    const double r[4] = {double(srcRoi.x), double(srcRoi.y), double(int64_t(srcRoi.x) + srcRoi.width - 1),
                         double(int64_t(srcRoi.y) + srcRoi.height - 1)};
    int32_t orientation = 0;
    ownPerspectiveCoeffsRectQuad(r, q, coeffs[0], &orientation, 1);
    return StatusOk;
}

extern "C" ZYLIMAGE_API StatusCode zyliGetRotateShift(double xCenter, double yCenter, double angle, double* xShift,
                                                      double* yShift)
{
    if (!xShift || !yShift)
        return StatusNullPointer;
    const double a = ownReduceAngle(angle);
    const double xc = xCenter, yc = yCenter;
    if (a == 0) {
        *xShift = 0, *yShift = 0;
    } else if (a == 90) {
        *xShift = xc - yc, *yShift = yc + xc;
    } else if (a == 180) {
        *xShift = 2 * xc, *yShift = 2 * yc;
    } else if (a == 270) {
        *xShift = yc + xc, *yShift = yc - xc;
    } else {
        const double t = a * 0.017453292519943295;
        const double c = ownsCosAnyArg_64f(t), s = ownsSinAnyArg_64f(t);
        *xShift = xc - xc * c - yc * s;
        *yShift = yc + xc * s - yc * c;
    }
    return StatusOk;
}

extern "C" ZYLIMAGE_API StatusCode zyliGetRotateShift_L(double xCenter, double yCenter, double angle,
                                                        double* xShift, double* yShift)
{
    return zyliGetRotateShift(xCenter, yCenter, angle, xShift, yShift);
}

extern "C" ZYLIMAGE_API StatusCode zyliGetRotateTransform(double angle, double xShift, double yShift,
                                                          double coeffs[2][3])
{
    if (!std::isfinite(angle) || std::isnan(angle))
        return StatusOutOfRange;
    if (!coeffs)
        return StatusNullPointer;
    const double a = ownReduceAngle(angle);
    double c, s;
    if (a == 0)
        c = 1, s = 0;
    else if (a == 90)
        c = 0, s = 1;
    else if (a == 180)
        c = -1, s = 0;
    else if (a == 270)
        c = 0, s = -1;
    else {
        const double t = a * 0.017453292519943295;
        c = ownsCosAnyArg_64f(t), s = ownsSinAnyArg_64f(t);
    }
    coeffs[0][0] = c, coeffs[0][1] = s, coeffs[0][2] = xShift;
    coeffs[1][0] = -s, coeffs[1][1] = c, coeffs[1][2] = yShift;
    return StatusOk;
}

extern "C" ZYLIMAGE_API StatusCode zyliGetRotateTransform_L(double angle, double xShift, double yShift,
                                                            double coeffs[2][3])
{
    return zyliGetRotateTransform(angle, xShift, yShift, coeffs);
}
