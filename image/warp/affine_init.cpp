// The Init every affine warp shares: the checks in their order, the
// integral-shift record or the inverse matrix with the destination's row
// spans (and, for constant borders, the spans of the source's outer
// frame), then the fixed record. interpolation: 1 nearest, 2 linear.
#include "image/warp/geometry.h"
#include "image/warp/spec.h"

#include <algorithm>
#include <cstring>

StatusCode ownWarpAffineInit(const int64_t* srcSize, const int64_t* dstSize, int dataType, const double* coeffs,
                             int direction, int channels, int border, const double* borderValue, int smoothEdge,
                             int interpolation, int32_t tag, void* pSpec)
{
    // The first check that fails decides the status, so moving one changes what a caller sees: a
    // bad border is reported even when pSpec is null.
    if (!ownWarpBorderOk(border))
        return StatusBadBorderType;
    if (!pSpec || !coeffs)
        return StatusNullPointer;
    if (srcSize[0] < 1 || srcSize[1] < 1 || dstSize[0] < 1 || dstSize[1] < 1)
        return StatusBadSize;
    if (!ownWarpTypeOk(dataType))
        return StatusBadDataType;
    if (direction != 0 && direction != 1)
        return StatusBadWarpDirection;
    if (ownWarpAffineDegenerate(coeffs))
        return StatusBadMetrics;
    // The low four bits choose the border kind and the higher ones are flags, so a value such as
    // 0x16 still gives kind 6 and needs a borderValue.
    const int kind = border & 0xF;
    if (kind == 6 && !borderValue)
        return StatusNullPointer;
    if (channels != 1 && channels != 3 && channels != 4)
        return StatusBadChannelCount;
    if (smoothEdge != 0 && (kind == 1 || kind == 6) && border != 0xF0)
        return StatusBadMode;
    // A side of one pixel passes the size check above and is refused only here, after the type,
    // direction, matrix and channel checks.
    if (srcSize[0] == 1 || srcSize[1] == 1)
        return StatusBadSize;
    // Keeping sides below 2^25 makes the int32_t casts further down lossless.
    if (srcSize[0] >= 0x2000000 || srcSize[1] >= 0x2000000 || dstSize[0] >= 0x2000000 || dstSize[1] >= 0x2000000)
        return StatusSizeOverflow;

    char* const base = static_cast<char*>(pSpec);
    char* const var = base + kWarpFixedBytes;
    // The record is built in the local s and copied in at the end, so an error return below this
    // line leaves the fixed part all zero.
    std::memset(base, 0, size_t(kWarpFixedBytes));
    WarpSpec s;
    std::memset(&s, 0, sizeof s);
    s.status = StatusOk;

    const int64_t sw = srcSize[0], sh = srcSize[1], dw = dstSize[0], dh = dstSize[1];
    const int64_t srcRect[4] = {0, 0, sw - 1, sh - 1};
    const int64_t dstRect[4] = {0, 0, dw - 1, dh - 1};
    WarpRightAngleInfo info;
    std::memset(&info, 0, sizeof info);
    // A nonzero result selects the shift record instead of the matrix and spans; a negative one
    // also means that source and destination do not meet.
    const int shift = ownWarpAffineRightAngleInfo(coeffs, direction, srcRect, dstRect, &info, border);
    double F[6] = {0, 0, 0, 0, 0, 0};
    if (shift != 0) {
        std::memcpy(var, &info, sizeof info);
        s.shiftInfo = reinterpret_cast<const WarpRightAngleInfo*>(var);
        if (shift < 0)
            s.status = StatusWarnNoIntersection;
    } else {
        double G[6] = {0, 0, 0, 0, 0, 0};
        // Whichever matrix the caller passed, F ends up mapping source to destination and G the
        // reverse.
        if (direction == 0) {
            std::memcpy(F, coeffs, sizeof F);
            ownAffineInvert(F, G);
        } else {
            std::memcpy(G, coeffs, sizeof G);
            ownAffineInvert(G, F);
        }
        double quad[8];
        ownAffineRectToQuad(F, srcRect, quad);
        const int32_t cv = ownCheckQuadConvex(quad);
        if (cv == -5 || cv == -4)
            return StatusBadMetrics;
        // First -1 and last -2 form an empty range, since last - first + 1 is 0. Without covered
        // rows the outer table below therefore starts at var itself.
        int32_t cf = -1, cl = -2;
        int32_t f = 0, l = 0;
        WarpRowSpans* table = reinterpret_cast<WarpRowSpans*>(var);
        if (ownWarpQuadRegion(quad, dstRect, ownQuadOrientation(quad), table, &f, &l)) {
            cf = f, cl = l;
        } else if (kind != 1 && kind != 6) {
            // Kinds 1 and 6 keep StatusOk here and go on with the empty covered range.
            s.status = StatusWarnNoIntersection;
        }
        const WarpRowSpans* covered = table;
        if (kind == 6) {
            // The source as the interpolation reads it: half a pixel
            // beyond the edge pixels for nearest (1), a whole one for
            // linear (2). (Exact: the sides are below 2^25.)
            const double m = interpolation == 1 ? 0.5 : 1.0;
            const double r[4] = {-m, -m, double(sw) - 1.0 + m, double(sh) - 1.0 + m};
            double oq[8];
            ownWarpAffineCorners(F, r, oq);
            const int32_t c2 = ownCheckQuadConvex(oq);
            if (c2 == -5 || c2 == -4)
                return StatusBadMetrics;
            // A span takes 8 bytes and the outer table follows the covered one directly: with rows
            // 3 to 9 covered it starts 56 bytes after var.
            WarpRowSpans* outer = reinterpret_cast<WarpRowSpans*>(var + 8 * (int64_t(cl) - cf + 1));
            int32_t of = -1, ol = -2;
            if (ownWarpQuadRegion(oq, dstRect, ownQuadOrientation(oq), outer, &f, &l))
                of = f, ol = l;
            if (cf <= cl && of <= ol) {
                // The covered rows are cut to those the outer table also has. The pointer moves
                // along so that its first entry still belongs to coveredFirstRow: cf = 3 and of =
                // 5 skip two entries and give cf = 5.
                covered += std::max(0, of - cf);
                const int32_t nf = std::max(cf, of), nl = std::min(cl, ol);
                cf = nf, cl = nl;
            }
            s.outerSpans = outer;
            s.outerFirstRow = of;
            s.outerLastRow = ol;
        }
        std::memcpy(s.coeffs, G, sizeof G);
        s.coveredSpans = covered;
        s.coveredFirstRow = cf;
        s.coveredLastRow = cl;
    }
    s.id = tag;
    s.srcSize[0] = int32_t(sw), s.srcSize[1] = int32_t(sh);
    s.srcRoi[0] = 0, s.srcRoi[1] = 0, s.srcRoi[2] = int32_t(sw), s.srcRoi[3] = int32_t(sh);
    s.dstSize[0] = int32_t(dw), s.dstSize[1] = int32_t(dh);
    s.direction = direction;
    s.warpKind = 0;
    s.dataType = dataType;
    s.interpolation = interpolation;
    s.numChannels = channels;
    s.border = border;
    s.smoothEdge = smoothEdge;
    if (smoothEdge != 0) {
        ownAffineRectToQuad(F, srcRect, s.edgeQuad);
        s.edgeQuadOrientation = ownQuadOrientation(s.edgeQuad);
    }
    if (kind == 6)
        for (int i = 0; i < channels; ++i)
            s.borderValue[i] = borderValue[i];
    // The pointers in the record lead into the bytes behind it, so a filled spec must stay at its
    // address. The returned status is also stored in it and may be the warning.
    std::memcpy(base, &s, sizeof s);
    return s.status;
}
