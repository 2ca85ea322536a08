// Quadrangle warps: a source quadrangle onto a destination quadrangle, by
// the affine map of the first three vertices (kind 0) or the perspective
// map of all four (kind 1). The set-up builds an ordinary affine or
// perspective spec that the warp exports then run with.
#include "zylimage.h"

#include "image/warp/geometry.h"
#include "image/warp/spec.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The checks every quadrangle set-up shares up to the convexity tests, in
// their order. interpolation: 0 for the size query (which checks the kind
// and the interpolation itself), else the Init's.
StatusCode ownWarpQuadChecks(const int64_t* src, const double* srcQuad, const int64_t* dst, const double* dstQuad,
                             int warpKind, int dataType, int interpolation, int border, int channels,
                             int smoothEdge, int initInterpolation, const void* required,
                             bool initBufMissing = false)
{
    if (uint32_t(border) > 0xFF)
        return StatusBadBorderType;
    const int k = border & 0xF;
    // The linear and cubic set-ups also take the replicate kind (with every
    // side in memory).
    const bool linear = initInterpolation == 2 || initInterpolation == 6;
    if (border != 0xF0 && k != 6 && k != 7 && !(linear && k == 1))
        return StatusBadBorderType;
    if (!srcQuad || !dstQuad || !required)
        return StatusNullPointer;
    if (src[0] < 1 || src[1] < 1 || dst[0] < 1 || dst[1] < 1)
        return StatusBadSize;
    if (src[0] >= 0x2000000 || src[1] >= 0x2000000 || dst[0] >= 0x2000000 || dst[1] >= 0x2000000)
        return StatusSizeOverflow;
    if (!ownWarpTypeOk(dataType) || (dataType == 19 && warpKind == 1))
        return StatusBadDataType;
    if (initInterpolation == 0) {
        if (uint32_t(warpKind) > 1)
            return StatusBadWarpKind;
        if (interpolation != 1 && interpolation != 2 && interpolation != 6)
            return StatusBadInterpolation;
    }
    const int flags = border & 0xF0;
    if (flags != 0xF0 && !(k == 7 && flags == 0))
        return StatusBadBorderType;
    if (initInterpolation != 0) {
        if (channels != 1 && channels != 3 && channels != 4)
            return StatusBadChannelCount;
        if (smoothEdge != 0 && (k == 6 || (linear && k == 1)))
            return StatusBadMode;
        if (uint32_t(warpKind) > 1)
            return StatusBadWarpKind;
        if (initBufMissing)
            return StatusNullPointer;
    }
    if (src[0] == 1 || src[1] == 1)
        return StatusBadSize;
    return StatusOk;
}

bool ownQuadOutside(const double* q, int64_t w, int64_t h)
{
    double b[4];
    ownQuadBoundingBox(q, b);
    return b[0] > double(w - 1) || b[1] > double(h - 1) || b[2] < 0 || b[3] < 0;
}

// Relative difference of the affine image of the fourth vertex from the
// given one.
bool ownQuadCoordDiffers(double p, double q)
{
    const double ap = std::fabs(p), aq = std::fabs(q);
    const double r = std::min(ap, aq) <= 1e-200 ? std::max(ap, aq) : std::fabs((p - q) / p);
    return r > 1e-10;
}

struct QuadSetup {
    StatusCode status = StatusOk;
    double F[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    double D[8];
    int32_t orientation = 0;
};

// Steps 1 and 2 of every set-up: the warnings of quadrangles outside their
// images, the forward map and the destination quadrangle used for the region.
QuadSetup ownWarpQuadForward(const int64_t* src, const double* srcQuad, const int64_t* dst, const double* dstQuad,
                             int warpKind)
{
    QuadSetup q;
    if (ownQuadOutside(srcQuad, src[0], src[1]) || ownQuadOutside(dstQuad, dst[0], dst[1]))
        q.status = StatusWarnNoIntersection;
    std::memcpy(q.D, dstQuad, sizeof q.D);
    int32_t o = 0;
    if (warpKind == 1) {
        ownPerspectiveQuadToQuad(dstQuad, srcQuad, q.F, &o);
    } else {
        ownAffineQuadToQuad(dstQuad, srcQuad, q.F, &o);
        double px, py;
        ownAffineMapPoint(q.F, srcQuad[6], srcQuad[7], &px, &py);
        if (ownQuadCoordDiffers(px, dstQuad[6]) || ownQuadCoordDiffers(py, dstQuad[7])) {
            q.status = StatusWarnQuadNotAffine;
            q.D[6] = px;
            q.D[7] = py;
        }
    }
    q.orientation = ownQuadOrientation(q.D);
    return q;
}

bool ownQuadInside(const double* q, double lo, double hix, double hiy)
{
    for (int i = 0; i < 4; ++i)
        if (!(q[2 * i] >= lo && q[2 * i] <= hix && q[2 * i + 1] >= lo && q[2 * i + 1] <= hiy))
            return false;
    return true;
}

StatusCode ownWarpQuadInit(RoiSize srcSize, const double* srcQuad, RoiSize dstSize, const double* dstQuad,
                           int warpKind, int dataType, int channels, int border, int smoothEdge, int interpolation,
                           WarpSpec* pSpec, double valueB = 0, double valueC = 0, const void* initBuf = nullptr)
{
    const int64_t src[2] = {srcSize.width, srcSize.height}, dst[2] = {dstSize.width, dstSize.height};
    const StatusCode chk = ownWarpQuadChecks(src, srcQuad, dst, dstQuad, warpKind, dataType, interpolation, border,
                                             channels, smoothEdge, interpolation, pSpec,
                                             interpolation == 6 && !initBuf);
    if (chk != StatusOk)
        return chk;
    char* const base = reinterpret_cast<char*>(pSpec);
    std::memset(base, 0, size_t(kWarpFixedBytes));
    const int32_t cs = ownCheckQuadConvex(srcQuad);
    if (cs == -5 || cs == -4)
        return StatusBadQuadrangle;
    const int32_t cd = ownCheckQuadConvex(dstQuad);
    if (cd == -5 || cd == -4)
        return StatusBadQuadrangle;

    QuadSetup q = ownWarpQuadForward(src, srcQuad, dst, dstQuad, warpKind);
    WarpSpec s;
    std::memset(&s, 0, sizeof s);
    int32_t o = 0;
    if (warpKind == 1)
        ownPerspectiveQuadToQuad(srcQuad, dstQuad, s.coeffs, &o);
    else
        ownAffineQuadToQuad(srcQuad, q.D, s.coeffs, &o);

    const int64_t srcRect[4] = {0, 0, src[0] - 1, src[1] - 1};
    const int64_t dstRect[4] = {0, 0, dst[0] - 1, dst[1] - 1};
    WarpRowSpans* table = reinterpret_cast<WarpRowSpans*>(base + kWarpFixedBytes);
    int32_t first = -1, last = -2;
    int32_t found;
    // The cubic transparent border keeps its covered points one pixel inside
    // the source, where all 16 taps are readable.
    const bool cubic7 = interpolation == 6 && border == 7;
    const double lo = cubic7 ? 1 : 0;
    const int64_t area[4] = {int64_t(lo), int64_t(lo), src[0] - 1 - int64_t(lo), src[1] - 1 - int64_t(lo)};
    if (ownQuadInside(srcQuad, lo, double(area[2]), double(area[3]))) {
        found = ownWarpQuadRegion(q.D, dstRect, q.orientation, table, &first, &last);
    } else {
        found = ownWarpQuadMappedSpans(srcQuad, area, dstRect, q.orientation,
                                       warpKind == 1 ? ownPerspectiveMapPoint : ownAffineMapPoint, q.F, table,
                                       &first, &last);
        smoothEdge = 0;
    }
    if (!found) {
        first = -1, last = -2;
        q.status = StatusWarnNoIntersection;
    }
    const WarpRowSpans* covered = table;
    if (cubic7) {
        // The outer region: every point inside the source, written with its
        // taps clamped.
        WarpRowSpans* outer = table + (int64_t(last) - first + 1);
        int32_t of = -1, ol = -2;
        if (ownWarpQuadMappedSpans(srcQuad, srcRect, dstRect, q.orientation,
                                   warpKind == 1 ? ownPerspectiveMapPoint : ownAffineMapPoint, q.F, outer, &of,
                                   &ol)) {
            if (found) {
                covered += std::max(0, of - first);
                first = std::max(first, of);
                last = std::min(last, ol);
            } else {
                q.status = StatusOk;
            }
        } else {
            of = -1, ol = -2;
            q.status = StatusWarnNoIntersection;
        }
        s.outerFirstRow = of;
        s.outerLastRow = ol;
        s.outerSpans = outer;
    }
    if (interpolation == 6) {
        s.interpParams[0] = valueB;
        s.interpParams[1] = valueC;
    }
    s.id = warpKind == 0 ? kWarpTag : kWarpTagQuadPersp;
    s.srcSize[0] = srcSize.width, s.srcSize[1] = srcSize.height;
    s.srcRoi[2] = srcSize.width, s.srcRoi[3] = srcSize.height;
    s.dstSize[0] = dstSize.width, s.dstSize[1] = dstSize.height;
    s.warpKind = warpKind;
    s.dataType = dataType;
    s.interpolation = interpolation;
    s.coveredFirstRow = first;
    s.coveredLastRow = last;
    s.coveredSpans = covered;
    s.smoothEdge = smoothEdge;
    s.border = border;
    s.numChannels = channels;
    s.status = q.status == StatusWarnNoIntersection ? q.status : StatusOk;
    if (smoothEdge != 0) {
        if (warpKind == 1)
            ownPerspectiveRectToQuad(q.F, srcRect, s.edgeQuad);
        else
            ownAffineRectToQuad(q.F, srcRect, s.edgeQuad);
        s.edgeQuadOrientation = ownQuadOrientation(s.edgeQuad);
    }
    std::memcpy(base, &s, sizeof s);
    return q.status;
}

} // namespace

extern "C" ZYLIMAGE_API StatusCode zyliWarpQuadGetSize(RoiSize srcSize, const double srcQuad[4][2], RoiSize dstSize,
                                                       const double dstQuad[4][2], int warpKind, int dataType,
                                                       int interpolation, int border, int* pSpecSize,
                                                       int* pInitBufSize)
{
    if (!pSpecSize || !pInitBufSize)
        return StatusNullPointer;
    const int64_t src[2] = {srcSize.width, srcSize.height}, dst[2] = {dstSize.width, dstSize.height};
    const double* sq = srcQuad ? srcQuad[0] : nullptr;
    const double* dq = dstQuad ? dstQuad[0] : nullptr;
    const StatusCode chk =
        ownWarpQuadChecks(src, sq, dst, dq, warpKind, dataType, interpolation, border, 1, 0, 0, pSpecSize);
    if (chk != StatusOk)
        return chk;
    const int32_t cs = ownCheckQuadConvex(sq);
    if (cs == -5 || cs == -4)
        return StatusBadQuadrangle;
    const int32_t cd = ownCheckQuadConvex(dq);
    if (cd == -5 || cd == -4)
        return StatusBadQuadrangle;

    QuadSetup q = ownWarpQuadForward(src, sq, dst, dq, warpKind);
    const WarpPointMap map = warpKind == 1 ? ownPerspectiveMapPoint : ownAffineMapPoint;
    const bool cubic7 = interpolation == 6 && border == 7;
    const int64_t lo = cubic7 ? 1 : 0;
    const int64_t hix = cubic7 ? src[0] - 2 : src[0] - 1, hiy = cubic7 ? src[1] - 2 : src[1] - 1;
    const int64_t dstRect[4] = {0, 0, dst[0] - 1, dst[1] - 1};
    int32_t first = -1, last = -1;
    int32_t found;
    if (ownQuadInside(sq, double(lo), double(hix), double(hiy))) {
        found = ownWarpQuadRegion(q.D, dstRect, q.orientation, nullptr, &first, &last);
    } else {
        const int64_t area[4] = {lo, lo, hix, hiy};
        found = ownWarpQuadMappedRows(sq, area, dstRect, map, q.F, &first, &last);
    }
    if (!found) {
        first = last = -1;
        q.status = StatusWarnNoIntersection;
    }
    int64_t size = 8 * (int64_t(last) - first) + 360;
    if (cubic7) {
        const int64_t whole[4] = {0, 0, src[0] - 1, src[1] - 1};
        int32_t f2 = 0, l2 = 0;
        int64_t e = 0;
        if (ownWarpQuadMappedRows(sq, whole, dstRect, map, q.F, &f2, &l2))
            e = int64_t(l2) - f2;
        else
            q.status = StatusWarnNoIntersection;
        size = 8 * (int64_t(last) - first) + 8 * e + 384;
    }
    *pSpecSize = int(size);
    *pInitBufSize = 64;
    return q.status;
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpQuadNearestInit(RoiSize srcSize, const double srcQuad[4][2],
                                                           RoiSize dstSize, const double dstQuad[4][2], int warpKind,
                                                           int dataType, int numChannels, int border,
                                                           const double* borderValue, int smoothEdge,
                                                           WarpSpec* pSpec)
{
    (void)borderValue; // the set-up takes no border value: the warp exports fill from the spec
    return ownWarpQuadInit(srcSize, srcQuad ? srcQuad[0] : nullptr, dstSize, dstQuad ? dstQuad[0] : nullptr,
                           warpKind, dataType, numChannels, border, smoothEdge, 1, pSpec);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpQuadLinearInit(RoiSize srcSize, const double srcQuad[4][2],
                                                          RoiSize dstSize, const double dstQuad[4][2], int warpKind,
                                                          int dataType, int numChannels, int border,
                                                          const double* borderValue, int smoothEdge,
                                                          WarpSpec* pSpec)
{
    (void)borderValue;
    return ownWarpQuadInit(srcSize, srcQuad ? srcQuad[0] : nullptr, dstSize, dstQuad ? dstQuad[0] : nullptr,
                           warpKind, dataType, numChannels, border, smoothEdge, 2, pSpec);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpQuadCubicInit(RoiSize srcSize, const double srcQuad[4][2], RoiSize dstSize,
                                                         const double dstQuad[4][2], int warpKind, int dataType,
                                                         int numChannels, double valueB, double valueC, int border,
                                                         const double* borderValue, int smoothEdge, WarpSpec* pSpec,
                                                         uint8_t* pInitBuf)
{
    (void)borderValue;
    return ownWarpQuadInit(srcSize, srcQuad ? srcQuad[0] : nullptr, dstSize, dstQuad ? dstQuad[0] : nullptr,
                           warpKind, dataType, numChannels, border, smoothEdge, 6, pSpec, valueB, valueC, pInitBuf);
}
