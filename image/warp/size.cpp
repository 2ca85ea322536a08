// Sizes of the warp spec object and work buffer, and the infinite
// rectangle of the perspective and quadrangle set-up.
#include "zylimage.h"

#include "image/warp/geometry.h"
#include "image/warp/scale.h"
#include "image/warp/spec.h"

#include <cfloat>
#include <cmath>

namespace {

// Every check of the affine size query and Init that does not depend on the
// warp's own options, in the order they share.
StatusCode ownWarpAffineSizeChecks(const int64_t* srcSize, const int64_t* dstSize, int dataType,
                                   const double* coeffs, int interpolation, int direction, int border)
{
    if (!ownWarpBorderOk(border))
        return StatusBadBorderType;
    if (!coeffs)
        return StatusNullPointer;
    if (srcSize[0] < 1 || srcSize[1] < 1 || dstSize[0] < 1 || dstSize[1] < 1)
        return StatusBadSize;
    // The limit is 2^25 per side, which also keeps the 64-bit size sums of the caller far from
    // overflow.
    if (srcSize[0] >= 0x2000000 || srcSize[1] >= 0x2000000 || dstSize[0] >= 0x2000000 || dstSize[1] >= 0x2000000)
        return StatusSizeOverflow;
    if (!ownWarpTypeOk(dataType))
        return StatusBadDataType;
    if (interpolation != 1 && interpolation != 2 && interpolation != 6)
        return StatusBadInterpolation;
    if (direction != 0 && direction != 1)
        return StatusBadWarpDirection;
    if (ownWarpAffineDegenerate(coeffs))
        return StatusBadMetrics;
    // A side of one pixel is refused only after the matrix check, so a degenerate matrix on such a
    // source reports StatusBadMetrics.
    if (srcSize[0] == 1 || srcSize[1] == 1)
        return StatusBadSize;
    return StatusOk;
}

} // namespace

// Adds up the spec size in layers: a fixed part, 8 bytes for each further row of the covered
// region, an optional outer region, and the tables of the scale path. A missing intersection is
// only a warning, so both sizes are written in that case too.
StatusCode ownWarpAffineGetSize(const int64_t* srcSize, const int64_t* dstSize, int dataType, const double* coeffs,
                                int interpolation, int direction, int border, int64_t* pSpecSize,
                                int64_t* pInitSize)
{
    if (!ownWarpBorderOk(border))
        return StatusBadBorderType;
    if (!pSpecSize || !pInitSize)
        return StatusNullPointer;
    const StatusCode st =
        ownWarpAffineSizeChecks(srcSize, dstSize, dataType, coeffs, interpolation, direction, border);
    if (st != StatusOk)
        return st;
    const int64_t sw = srcSize[0], sh = srcSize[1], dw = dstSize[0], dh = dstSize[1];
    const int64_t srcRect[4] = {0, 0, sw - 1, sh - 1};
    const int64_t dstRect[4] = {0, 0, dw - 1, dh - 1};
    const int shift = ownWarpAffineRightAngleInfo(coeffs, direction, srcRect, dstRect, nullptr, border);
    // Where ownWarpAffineRightAngleInfo returns a non-zero value, interpolations other than 6 need
    // no row tables and take fixed sizes. Interpolation 6 carries on and pays for it with the
    // larger base of 440 below.
    if (shift != 0 && interpolation != 6) {
        *pSpecSize = 416;
        *pInitSize = 64;
        return shift < 0 ? StatusWarnNoIntersection : StatusOk;
    }
    // F maps source to destination whatever the direction, so everything below can work one way.
    // The inversion relies on the degenerate check having passed.
    double F[6] = {0, 0, 0, 0, 0, 0};
    if (direction == 0)
        for (int i = 0; i < 6; ++i)
            F[i] = coeffs[i];
    else
        ownAffineInvert(coeffs, F);

    const int kind = border & 0xF;
    // The four high bits each stand for one side of the source: 0x40 low x, 0x80 high x, 0x10 low
    // y and 0x20 high y. A set bit lets interpolation 6 reach that edge instead of stopping one
    // pixel short.
    const bool allMem = (border & 0xF0) == 0xF0;
    double quad[8];
    bool runRegion = true;
    if (interpolation != 6) {
        ownAffineRectToQuad(F, srcRect, quad);
    } else {
        double r[4];
        if (border == 0xF0) {
            r[0] = 0, r[1] = 0, r[2] = double(sw - 1), r[3] = double(sh - 1);
        } else if (kind == 7) {
            r[0] = (border & 0x40) ? 0 : 1;
            r[1] = (border & 0x10) ? 0 : 1;
            r[2] = double((border & 0x80) ? sw - 1 : sw - 2);
            r[3] = double((border & 0x20) ? sh - 1 : sh - 2);
        } else {
            r[0] = 1, r[1] = 1, r[2] = double(sw - 2), r[3] = double(sh - 2);
        }
        ownWarpAffineCorners(F, r, quad);
        // The inset can use up a small source: a width of 3 leaves 1 to 1, which has no area,
        // while a width of 4 leaves 1 to 2.
        runRegion = r[2] > r[0] && r[3] > r[1];
    }
    const int32_t convex = ownCheckQuadConvex(quad);
    // With interpolation 6 the quad may have collapsed merely because the inset did, so these
    // codes are fatal there only when all four side bits are set.
    if ((convex == -5 || convex == -4) && !(interpolation == 6 && !allMem))
        return StatusBadMetrics;
    int32_t first = -1, last = -1;
    StatusCode status = StatusOk;
    bool region = false;
    if (runRegion) {
        int32_t f = 0, l = 0;
        region = ownWarpQuadRegion(quad, dstRect, ownQuadOrientation(quad), nullptr, &f, &l) != 0;
        if (region)
            first = f, last = l;
    }
    if (!region) {
        // Equal values make the row term below vanish, so an empty region costs just the base
        // size. Borders 1 and 6 do not report it as a warning.
        first = last = -1;
        status = (border == 1 || border == 6) ? StatusOk : StatusWarnNoIntersection;
    }
    // Rows 0 to 99 with shift 0 give 360 + 8 * 99 = 1152.
    int64_t S = (shift != 0 ? 440 : 360) + 8 * (int64_t(last) - first);

    double outer[4];
    bool haveOuter = false;
    // The outer rectangle goes past the outermost pixel centres by half a pixel for interpolation
    // 1, by one for 2 and by two for 6. Border exactly 7 is the exception and keeps the source
    // rectangle itself.
    if (interpolation == 1 && kind == 6) {
        outer[0] = -0.5, outer[1] = -0.5, outer[2] = double(sw) - 0.5, outer[3] = double(sh) - 0.5;
        haveOuter = true;
    } else if (interpolation == 2 && kind == 6) {
        outer[0] = -1, outer[1] = -1, outer[2] = double(sw), outer[3] = double(sh);
        haveOuter = true;
    } else if (interpolation == 6 && (kind == 6 || kind == 7)) {
        if (border == 7)
            outer[0] = 0, outer[1] = 0, outer[2] = double(sw - 1), outer[3] = double(sh - 1);
        else
            outer[0] = -2, outer[1] = -2, outer[2] = double(sw + 1), outer[3] = double(sh + 1);
        haveOuter = true;
    }
    if (haveOuter) {
        double oq[8];
        ownWarpAffineCorners(F, outer, oq);
        const int32_t c2 = ownCheckQuadConvex(oq);
        if (c2 == -5 || c2 == -4)
            return StatusBadMetrics;
        int32_t f2 = 0, l2 = 0;
        // Rows 10 to 59 add 24 + 8 * 49 = 416 bytes; an outer region that misses the destination
        // still adds its 24.
        if (ownWarpQuadRegion(oq, dstRect, ownQuadOrientation(oq), nullptr, &f2, &l2))
            S += 24 + 8 * (int64_t(l2) - f2);
        else
            S += 24;
    }
    int64_t B = 64;
    if (ownWarpAffineIsAxisScale(dataType, F, interpolation)) {
        // ownWarpAffineScaleDstRect expects origin and size, unlike dstRect, which holds inclusive
        // corners. Its result serves only as a gate here, and tmp is not read afterwards.
        const int64_t dRect[4] = {0, 0, dw, dh};
        int64_t tmp[4];
        if (ownWarpAffineScaleDstRect(srcSize, dRect, F, interpolation, border, tmp)) {
            int64_t R[4];
            bool have;
            // Border 6 may read outer because the checks admit only interpolations 1, 2 and 6, and
            // each of them filled it above for that border. Border 1 sizes the tables for the
            // whole destination.
            if (border == 6)
                have = ownWarpScaleTouchedRect(outer, dstRect, F, interpolation, R) != 0;
            else if (border == 1)
                R[0] = 0, R[1] = 0, R[2] = dw - 1, R[3] = dh - 1, have = true;
            else
                have = ownWarpScaleInsideRect(srcSize, dstRect, F, interpolation, R) != 0;
            if (have) {
                int32_t E = 0, B2 = 0;
                if (ownWarpScaleSpecSize(srcSize, R, interpolation, dataType, &E, &B2) == 0) {
                    S += E;
                    B = B2;
                } else {
                    B = 0;
                }
            }
        }
    }
    *pSpecSize = S;
    *pInitSize = B;
    return status;
}

// Does the arithmetic in 64 bits and narrows at the end, so 0x7FFFFFFE is the largest size it can
// report. A negative status leaves both outputs untouched; any other one comes back with the sizes
// filled in.
extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineGetSize(RoiSize srcSize, RoiSize dstSize, int dataType,
                                                         const double* coeffs, int interpolation, int direction,
                                                         int border, int* pSpecSize, int* pInitBufSize)
{
    if (!pSpecSize || !pInitBufSize)
        return StatusNullPointer;
    const int64_t s[2] = {srcSize.width, srcSize.height}, d[2] = {dstSize.width, dstSize.height};
    int64_t S = 0, B = 0;
    const StatusCode st = ownWarpAffineGetSize(s, d, dataType, coeffs, interpolation, direction, border, &S, &B);
    if (st < 0)
        return st;
    if (S >= 0x7FFFFFFF || B >= 0x7FFFFFFF)
        return StatusSizeOverflow;
    *pSpecSize = int(S);
    *pInitBufSize = int(B);
    return st;
}

// Reports 64-bit sizes, so it has no narrowing step that could fail.
extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineGetSize_L(RoiSizeL srcSize, RoiSizeL dstSize, int dataType,
                                                           const double* coeffs, int interpolation, int direction,
                                                           int border, int unused, int64_t* pSpecSize,
                                                           int64_t* pInitBufSize)
{
    (void)unused;
    if (!pSpecSize || !pInitBufSize)
        return StatusNullPointer;
    const int64_t s[2] = {srcSize.width, srcSize.height}, d[2] = {dstSize.width, dstSize.height};
    int64_t S = 0, B = 0;
    const StatusCode st = ownWarpAffineGetSize(s, d, dataType, coeffs, interpolation, direction, border, &S, &B);
    if (st < 0)
        return st;
    *pSpecSize = S;
    *pInitBufSize = B;
    return st;
}

StatusCode ownWarpGetBufferSize(const void* pSpec, const int64_t* size, int64_t* pSize)
{
    if (!pSpec || !pSize)
        return StatusNullPointer;
    if (size[0] < 0 || size[1] < 0)
        return StatusBadSize;
    // pSize is not written for an empty tile; the exported callers recognise this status and store
    // 0 themselves.
    if (size[0] == 0 || size[1] == 0)
        return StatusWarnNoOperation;
    const WarpSpec s = ownWarpSpecLoad(pSpec);
    *pSize = 64;
    if (s.warpKind == 1) {
        // Tiles wider than the destination are sized as if they ended at its width. For m = 101,
        // 12928 bytes round up to 13312, and 256 more make 13568.
        const int64_t m = std::min<int64_t>(size[0], s.dstSize[0]);
        *pSize = ((m * 128 + 496) / 512 * 512) + 256;
    } else if (s.warpKind == 0) {
        if (!s.scaleData) {
            *pSize = 128;
        } else {
            int64_t b = 0;
            ownWarpScaleBufferSize(size, s.interpolation, s.dataType, s.numChannels, &b);
            *pSize = 64 + b;
        }
    } else {
        return StatusBadContext;
    }
    // An oversized tile still gets a buffer size, with the status telling the caller that it
    // exceeds the destination.
    return (size[0] > s.dstSize[0] || size[1] > s.dstSize[1]) ? StatusWarnSizeReduced : StatusOk;
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpGetBufferSize(const WarpSpec* pSpec, RoiSize dstSize, int* pBufSize)
{
    if (!pBufSize)
        return StatusNullPointer;
    // Setting bit 1 makes one comparison cover two ids, 0x4B617395 and 0x4B617397. A null spec
    // skips the test and is reported by ownWarpGetBufferSize.
    if (pSpec && (ownWarpSpecId(pSpec) | 2) == 0x4B617397)
        return StatusBadContext;
    const int64_t sz[2] = {dstSize.width, dstSize.height};
    int64_t b = 0;
    const StatusCode st = ownWarpGetBufferSize(pSpec, sz, &b);
    if (st == StatusWarnNoOperation) {
        *pBufSize = 0;
        return st;
    }
    if (st < 0)
        return st;
    if (b >= 0x7FFFFFFF)
        return StatusSizeOverflow;
    *pBufSize = int(b);
    return st;
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpGetBufferSize_L(const WarpSpec* pSpec, RoiSizeL dstSize,
                                                           int64_t* pBufSize)
{
    if (!pBufSize)
        return StatusNullPointer;
    // Refuses the even neighbours, 0x4B617394 and 0x4B617396, so of these four ids each entry
    // point turns away the two that the other lets through.
    if (pSpec && (ownWarpSpecId(pSpec) | 2) == 0x4B617396)
        return StatusBadContext;
    const int64_t sz[2] = {dstSize.width, dstSize.height};
    int64_t b = 0;
    const StatusCode st = ownWarpGetBufferSize(pSpec, sz, &b);
    if (st == StatusWarnNoOperation) {
        *pBufSize = 0;
        return st;
    }
    if (st < 0)
        return st;
    *pBufSize = b;
    return st;
}

extern "C" ZYLIMAGE_API RoiRect zyliWarpGetRectInfinite(void)
{
    // Origin plus extent is 0x3FFFFFFF, so adding them does not overflow a 32-bit int.
    return RoiRect{-0x40000000, -0x40000000, 0x7FFFFFFF, 0x7FFFFFFF};
}
