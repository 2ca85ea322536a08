// The affine cubic warp: Init, the per-type checks and the tile exports.
#include "zylimage.h"

#include "image/move/fill.h"
#include "image/warp/axis_cubic.h"
#include "image/warp/cubic.h"
#include "image/warp/geometry.h"
#include "image/warp/scale.h"
#include "image/warp/spec.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

namespace {

// The Init behind both exports: the checks in their order, then the
// integral-shift record (B = 0 only: any other B blurs even a whole-pixel
// shift) or the inverse matrix with the inner spans (points whose 4 x 4 taps
// are readable) and, for kinds 6 and 7, the outer spans (points with any tap
// in the source for 6, points inside the source for 7); an axis-aligned
// scale of a type other than 64f adds the separable tables behind the last
// span table.
StatusCode ownWarpAffineCubicInit(const int64_t* srcSize, const int64_t* dstSize, int dataType, const double* coeffs,
                                  int direction, int channels, double B, double C, int border,
                                  const double* borderValue, int smoothEdge, int32_t tag, void* pSpec,
                                  void* pInitBuf)
{
    // The order of these checks is part of the behaviour, since it decides which status a call
    // with several bad arguments gets: a bad border is reported even when pSpec is null.
    if (!ownWarpBorderOk(border))
        return StatusBadBorderType;
    // coeffs is tested this early because the degeneracy check below reads it. The missing-buffer
    // test for pInitBuf comes later, so that fault shows up only once the arguments before it have
    // passed.
    if (!pSpec || !coeffs)
        return StatusNullPointer;
    if (srcSize[0] < 1 || srcSize[1] < 1 || dstSize[0] < 1 || dstSize[1] < 1)
        return StatusBadSize;
    if (!ownWarpTypeOk(dataType))
        return StatusBadDataType;
    // The unsigned cast covers negative values with the same comparison: -1 becomes 4294967295 and
    // is rejected, which leaves just 0 and 1.
    if (uint32_t(direction) > 1)
        return StatusBadWarpDirection;
    // The general branch below needs both the matrix and its inverse, whichever one the caller
    // passes, so a degenerate matrix has to be stopped before ownAffineInvert.
    if (ownWarpAffineDegenerate(coeffs))
        return StatusBadMetrics;
    // The low four bits choose the border kind and the next four are per-side flags. A border of
    // 0xF0 therefore has kind 0 with all four flags set.
    const int kind = border & 0xF;
    // Kind 6 is the one kind that reads borderValue, at the end of this function, so the other
    // kinds may pass null.
    if (kind == 6 && !borderValue)
        return StatusNullPointer;
    if (channels != 1 && channels != 3 && channels != 4)
        return StatusBadChannelCount;
    // Edge smoothing is refused for kinds 1 and 6 whatever their side flags are, because kind has
    // those bits masked off.
    if (smoothEdge != 0 && (kind == 1 || kind == 6))
        return StatusBadMode;
    // The buffer is required in each call that gets this far, although it is used just when the
    // separable tables are built.
    if (!pInitBuf)
        return StatusNullPointer;
    // A side of 1 passes the first size check and is refused here with the same status, so a
    // one-pixel-wide source combined with a bad channel count reports the channel count.
    if (srcSize[0] == 1 || srcSize[1] == 1)
        return StatusBadSize;
    // The limit is 33554432, so the largest accepted side is 33554431. This is what makes the
    // int32_t casts of the sizes at the end of the function lossless.
    if (srcSize[0] >= 0x2000000 || srcSize[1] >= 0x2000000 || dstSize[0] >= 0x2000000 || dstSize[1] >= 0x2000000)
        return StatusSizeOverflow;

    // The caller's block has two parts: the fixed record at base, and from var on either the shift
    // record or the span tables with the optional scale tables behind them.
    char* const base = static_cast<char*>(pSpec);
    char* const var = base + kWarpFixedBytes;
    // The record is copied in at the very end, so an error return after this point leaves the
    // fixed part zeroed instead of half filled.
    std::memset(base, 0, size_t(kWarpFixedBytes));
    WarpSpec s;
    // Zeroing makes shiftInfo, scaleData and outerSpans null until a branch below sets them. The
    // tile entry tests the first two to choose its route, so they must not hold leftovers.
    std::memset(&s, 0, sizeof s);
    s.status = StatusOk;

    const int64_t sw = srcSize[0], sh = srcSize[1], dw = dstSize[0], dh = dstSize[1];
    // These rectangles use inclusive corners: a 640 x 480 source gives {0, 0, 639, 479}. The array
    // called whole further down holds the plain sizes instead.
    const int64_t srcRect[4] = {0, 0, sw - 1, sh - 1};
    const int64_t dstRect[4] = {0, 0, dw - 1, dh - 1};
    double F[6] = {0, 0, 0, 0, 0, 0};
    const char* spansEnd = var;
    int shift = 0;
    // With any other B, shift stays 0 and the general branch runs, even for a matrix that moves
    // the image by whole pixels.
    if (B == 0.0) {
        WarpRightAngleInfo info;
        std::memset(&info, 0, sizeof info);
        // A nonzero result means the shift record applies, and a negative one also means that
        // source and destination do not meet. Zero sends the matrix to the general branch.
        shift = ownWarpAffineRightAngleInfo(coeffs, direction, srcRect, dstRect, &info, border);
        if (shift != 0) {
            // The record takes the place at var where the general branch would put its first span
            // table, so a spec holds one or the other. shiftInfo is an absolute address inside the
            // caller's block, and a bytewise copy of the block would still point into the first
            // one.
            std::memcpy(var, &info, sizeof info);
            s.shiftInfo = reinterpret_cast<const WarpRightAngleInfo*>(var);
            if (shift < 0)
                s.status = StatusWarnNoIntersection;
        }
    }
    // On this road coeffs, the spans and their row numbers stay zero in the record, and a non-null
    // shiftInfo is what marks it.
    if (shift != 0) {
        if (smoothEdge != 0) {
            // Nothing reads them on this road; kept for a complete record.
            ownAffineRectToQuad(coeffs, srcRect, s.edgeQuad);
            s.edgeQuadOrientation = ownQuadOrientation(s.edgeQuad);
        }
    } else {
        // F maps source to destination and G maps destination to source, whatever the direction
        // argument says. If the warp doubles x and adds 10, F holds that and G halves x and
        // subtracts 5. Direction 0 means the caller gave F, direction 1 that the caller gave G.
        double G[6] = {0, 0, 0, 0, 0, 0};
        if (direction == 0) {
            std::memcpy(F, coeffs, sizeof F);
            ownAffineInvert(F, G);
        } else {
            std::memcpy(G, coeffs, sizeof G);
            ownAffineInvert(G, F);
        }
        // Inner source rectangle. The replicate and constant kinds keep one
        // pixel inside on every side, whatever their in-memory flags, so
        // that their direct reads never leave the source; these are the
        // rows the size query reserves.
        double r[4];
        // All four flags with kind 0 let the taps read around the source, so the whole pixel
        // rectangle counts as covered.
        if (border == 0xF0) {
            r[0] = 0, r[1] = 0, r[2] = double(sw - 1), r[3] = double(sh - 1);
        } else if (kind == 7) {
            // Each flag moves its own side out to the source edge: 0x40 left, 0x10 top, 0x80
            // right, 0x20 bottom. In a source 100 wide, setting just 0x40 makes x run from 0 to 98
            // instead of 1 to 98.
            r[0] = (border & 0x40) ? 0 : 1;
            r[1] = (border & 0x10) ? 0 : 1;
            r[2] = double((border & 0x80) ? sw - 1 : sw - 2);
            r[3] = double((border & 0x20) ? sh - 1 : sh - 2);
        } else {
            // A cubic point takes one pixel before its cell and two from the cell's right edge on.
            // In a source 100 wide, x = 1.5 uses columns 0 to 3 and x = 97.5 uses 96 to 99, while
            // x = 0.5 would need column -1.
            r[0] = 1, r[1] = 1, r[2] = double(sw - 2), r[3] = double(sh - 2);
        }
        double quad[8];
        ownWarpAffineCorners(F, r, quad);
        // These two codes reject the matrix here just when all four flags are set. Otherwise the
        // inner rectangle may have no area for a harmless reason: a source 3 wide gives x from 1
        // to 1, and one 2 wide gives 1 to 0. Kinds 6 and 7 are judged again on their outer
        // rectangle.
        const int32_t cv = ownCheckQuadConvex(quad);
        if ((cv == -5 || cv == -4) && (border & 0xF0) == 0xF0)
            return StatusBadMetrics;
        WarpRowSpans* table = reinterpret_cast<WarpRowSpans*>(var);
        // The pair -1, -2 stands for no rows: cl - cf + 1 is then 0, so the size and address sums
        // below work without a special case.
        int32_t cf = -1, cl = -2, f = 0, l = 0;
        // The strict comparisons keep an empty or reversed inner rectangle, from a source 2 or 3
        // pixels across, out of the region code. f and l are used just after a successful call,
        // when the table holds one entry for each row from f to l.
        if (r[0] < r[2] && r[1] < r[3] && ownWarpQuadRegion(quad, dstRect, ownQuadOrientation(quad), table, &f, &l)) {
            cf = f, cl = l;
        } else if (kind != 1 && kind != 6) {
            // Kinds 1 and 6 keep StatusOk although no point is covered, because a stored warning
            // makes the tile entry return before it writes anything. For kind 7 this status is
            // provisional, as the outer spans below can change it.
            s.status = StatusWarnNoIntersection;
        }
        // A separate pointer is kept because the covered rows may be trimmed below, while table
        // must go on marking where the storage starts.
        const WarpRowSpans* covered = table;
        // Rows 10 to 19 take ten entries, so the end lies ten entries after table. spansEnd
        // follows the last span table written and later places the scale tables.
        spansEnd = reinterpret_cast<const char*>(table + std::max<int64_t>(0, int64_t(cl) - cf + 1));
        if (kind == 6 || kind == 7) {
            // For kind 6 the rectangle reaches two pixels past each edge pixel. In a source 100
            // wide that is -2 to 101: x = -1.5 uses columns -3 to 0 and x = 100.5 uses 99 to 102,
            // so both still touch a real pixel. Kind 7 stops at the edge pixels, 0 to 99.
            const int64_t o[4] = {kind == 7 ? 0 : -2, kind == 7 ? 0 : -2, kind == 7 ? sw - 1 : sw + 1,
                                  kind == 7 ? sh - 1 : sh + 1};
            double oq[8];
            ownAffineRectToQuad(F, o, oq);
            const int32_t c2 = ownCheckQuadConvex(oq);
            // Unlike the inner quad, the outer one comes from a rectangle that has area for each
            // accepted source size, so these codes are an error whatever the flags are.
            if (c2 == -5 || c2 == -4)
                return StatusBadMetrics;
            // The outer table starts right behind the inner rows, or at table itself when there
            // are none. It is sized by the untrimmed cf and cl, so this line has to stay ahead of
            // the trimming below.
            WarpRowSpans* outer = table + (int64_t(cl) - cf + 1);
            int32_t of = -1, ol = -2;
            // f and l are reused here, which is fine because the inner result has already been
            // copied to cf and cl.
            if (ownWarpQuadRegion(oq, dstRect, ownQuadOrientation(oq), outer, &f, &l)) {
                of = f, ol = l;
                // Covered rows are held within the outer rows, so that a covered row also has an
                // outer span. The outer rectangle contains the inner one, so this matters just
                // where the computed row limits disagree.
                if (cf <= cl) {
                    // The pointer must move before cf changes, so that entry 0 still belongs to
                    // row cf. With covered rows 10 to 20 and outer rows 12 to 30, it advances by 2
                    // and the rows become 12 to 20.
                    covered += std::max(0, of - cf);
                    cf = std::max(cf, of);
                    cl = std::min(cl, ol);
                } else {
                    // No point has all its taps, but some lie in the outer region, so there is
                    // something to draw. This withdraws the warning that kind 7 got above.
                    s.status = StatusOk;
                }
            } else {
                // With no outer rows, kind 6 still has to paint the whole tile with the border
                // value, and the entry gets to its fill just when the status is StatusOk. Kind 7
                // has nothing to draw and keeps the warning.
                s.status = kind == 6 ? StatusOk : StatusWarnNoIntersection;
            }
            // The pointer is set even when no outer row was found. The rows -1 to -2 then say that
            // it has no entries to read.
            s.outerSpans = outer;
            spansEnd = reinterpret_cast<const char*>(outer + std::max<int64_t>(0, int64_t(ol) - of + 1));
            s.outerFirstRow = of;
            s.outerLastRow = ol;
        }
        // The record keeps the destination-to-source matrix for both directions, so coeffs in the
        // spec can differ from what the caller passed while direction still holds the caller's
        // value.
        std::memcpy(s.coeffs, G, sizeof G);
        // Entry 0 of coveredSpans belongs to coveredFirstRow, not to destination row 0, so a row y
        // is found at index y - coveredFirstRow.
        s.coveredSpans = covered;
        s.coveredFirstRow = cf;
        s.coveredLastRow = cl;
        if (smoothEdge != 0) {
            // The edge quad is the full source rectangle carried into the destination, not the
            // inner quad used for the covered spans.
            ownAffineRectToQuad(F, srcRect, s.edgeQuad);
            s.edgeQuadOrientation = ownQuadOrientation(s.edgeQuad);
        }
        const int64_t whole[4] = {0, 0, dw, dh};
        int64_t R[4];
        // Both tests must pass, and the second also fills R, the destination part that the tables
        // are built for. If either fails, scaleData stays null and tiles take the general route
        // over the spans.
        if (ownWarpAffineIsAxisScale(dataType, F, 6) && ownWarpAffineScaleDstRect(srcSize, whole, F, 6, border, R)) {
            // The tables hold doubles and pointers: at the first 8-byte
            // boundary after the spans (the size query counts the slack).
            auto* place = reinterpret_cast<WarpAxisScaleTables*>(
                (reinterpret_cast<uintptr_t>(spansEnd) + 7) & ~uintptr_t(7));
            // place is the end of the spans rounded up to a multiple of 8: an address ending in
            // 0x04 becomes 0x08, and one already on a boundary stays. B and C are narrowed to
            // float for the tables, while the record below keeps them as doubles.
            const StatusCode st =
                ownWarpAffineCubicScaleTables(srcSize, R, F, border, float(B), float(C), place, pInitBuf);
            // Returning here leaves the zeroed fixed part behind, since the record has not been
            // copied yet.
            if (st != StatusOk)
                return st;
            s.scaleData = place;
        }
    }
    // The tag tells which Init export built the spec, and the tile entry compares it with its own.
    // A spec from the plain Init is therefore refused by the _L functions, and the other way
    // round.
    s.id = tag;
    s.srcSize[0] = int32_t(sw), s.srcSize[1] = int32_t(sh);
    s.srcRoi[0] = 0, s.srcRoi[1] = 0, s.srcRoi[2] = int32_t(sw), s.srcRoi[3] = int32_t(sh);
    s.dstSize[0] = int32_t(dw), s.dstSize[1] = int32_t(dh);
    s.direction = direction;
    // warpKind 0 and interpolation 6 identify an affine cubic spec. The tile entry checks both,
    // along with the data type and channel count stored here.
    s.warpKind = 0;
    s.dataType = dataType;
    s.interpolation = 6;
    s.numChannels = channels;
    s.border = border;
    s.smoothEdge = smoothEdge;
    s.interpParams[0] = B;
    s.interpParams[1] = C;
    // Just the first channels values are read from the caller, so a one-channel call may pass a
    // single double. The remaining slots stay zero.
    if (kind == 6)
        for (int i = 0; i < channels; ++i)
            s.borderValue[i] = borderValue[i];
    // The record goes in as bytes from a local copy once each field is final, so up to here the
    // fixed part of the block holds zeros.
    std::memcpy(base, &s, sizeof s);
    // This may be a warning, and the spec is complete even then: tile calls accept it and hand the
    // same warning back.
    return s.status;
}

// Shared body of the tile exports. It validates the spec against T, C and the tag, clips the tile
// to the destination, fills in the border value where needed and then picks the warp routine. ox
// and oy place the tile in the full destination, while pDst already points at the tile's own first
// pixel, so the offset is not added to it here.
template <class T, int C>
StatusCode ownWarpAffineCubicEntry(const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep, int64_t ox, int64_t oy,
                                   int64_t w, int64_t h, const WarpSpec* pSpec, void* pBuffer, int32_t tag)
{
    // The tag comes before the null checks, so a spec from the wrong family is reported as such
    // even if pSrc is null too. A null pSpec skips this test and is caught by the next one.
    if (pSpec && ownWarpSpecId(pSpec) != tag)
        return StatusBadContext;
    if (!pSrc || !pDst || !pSpec || !pBuffer)
        return StatusNullPointer;
    // An empty tile gives a warning, not an error. A negative side is not empty: 0 x -1 and -1 x 0
    // both fall through to StatusBadSize below.
    if ((w == 0 && h >= 0) || (w > 0 && h == 0))
        return StatusWarnNoOperation;
    const WarpSpec s = ownWarpSpecLoad(pSpec);
    // This ties the spec to one export: an Init done for 16u with three channels cannot drive the
    // 8u or the four-channel function, whose pixel layout differs.
    if (s.interpolation != 6 || s.warpKind != 0 || s.dataType != kWarpDataType<T> || s.numChannels != C)
        return StatusBadContext;
    if (w < 1 || h < 1)
        return StatusBadSize;
    // Both steps must be whole multiples of the element size. The OR tests them together: for
    // float the mask is 3, and a step of 402 leaves 2 and is refused. For 8u the mask is 0, so any
    // step passes. Negative steps work in the same way.
    if (((srcStep | dstStep) & int64_t(sizeof(T) - 1)) != 0)
        return StatusBadStep;
    // The offset must name an existing destination pixel, so ox equal to the destination width is
    // already out of range. After this the remaining width and height are at least 1.
    if (ox < 0 || oy < 0 || s.dstSize[0] - ox <= 0 || s.dstSize[1] - oy <= 0)
        return StatusOutOfRange;
    bool clipped = false;
    // A tile that runs over the edge is cut, not refused. With a destination 100 wide, ox = 90 and
    // w = 20, w becomes 10 and a successful call returns StatusWarnSizeReduced.
    if (w > s.dstSize[0] - ox)
        w = s.dstSize[0] - ox, clipped = true;
    if (h > s.dstSize[1] - oy)
        h = s.dstSize[1] - oy, clipped = true;
    // The warning found by Init ends the call before the first write to pDst, so the tile keeps
    // its old content. It also takes precedence over the clipping warning.
    if (s.status != 0)
        return s.status;
    if (!ownWarpBorderOk(s.border))
        return StatusBadBorderType;
    T value[C];
    // The stored doubles are converted to the pixel type once per tile. For kinds other than 6
    // they are the zeros left by Init.
    for (int i = 0; i < C; ++i)
        value[i] = ownWarpBorderElem<T>(s.borderValue[i]);
    // The fill uses the clipped w and h, which keeps it inside the destination, and has to run
    // before the warp, which would otherwise be painted over. A pixel is C * sizeof(T) bytes, for
    // instance 6 for 16u with three channels. For a shift spec nothing is filled here, and value
    // is passed on to the warp routine.
    if ((s.border & 0xF) == 6 && !s.shiftInfo)
        ownSetRegion(value, int32_t(C * sizeof(T)), pDst, dstStep, w, h);
    const int64_t off[2] = {ox, oy}, size[2] = {w, h};
    StatusCode st;
    // Init builds no scale tables for 64f, so for double the axis-scale template is not even
    // instantiated. For the other types a non-null scaleData selects it, and it is the one route
    // that receives pBuffer.
    if constexpr (!std::is_same_v<T, double>)
        st = s.scaleData ? ownWarpAffineCubicAxisScale<T, C>(pSrc, srcStep, pDst, dstStep, off, size, s, pBuffer, value)
                         : ownWarpAffineCubicProcess<T, C>(pSrc, srcStep, pDst, dstStep, off, size, s, value);
    else
        st = ownWarpAffineCubicProcess<T, C>(pSrc, srcStep, pDst, dstStep, off, size, s, value);
    // A failure in the warp is returned as it is, so the clipping warning below is given just for
    // a tile that was processed.
    if (st != StatusOk)
        return st;
    return clipped ? StatusWarnSizeReduced : StatusOk;
}

} // namespace

// Init for images described with int sizes. The spec gets kWarpTag, so it fits the tile functions
// without the _L suffix.
extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineCubicInit(RoiSize srcSize, RoiSize dstSize, int dataType,
                                                           const double* coeffs, int direction, int numChannels,
                                                           double valueB, double valueC, int borderType,
                                                           const double* pBorderValue, int smoothEdge,
                                                           WarpSpec* pSpec, uint8_t* pInitBuf)
{
    const int64_t s[2] = {srcSize.width, srcSize.height}, d[2] = {dstSize.width, dstSize.height};
    return ownWarpAffineCubicInit(s, d, dataType, coeffs, direction, numChannels, valueB, valueC, borderType,
                                  pBorderValue, smoothEdge, kWarpTag, pSpec, pInitBuf);
}

// Init for 64-bit sizes. It runs the same checks, so sides of 33554432 or more are refused here as
// well, and the spec it builds fits just the _L tile functions.
extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineCubicInit_L(RoiSizeL srcSize, RoiSizeL dstSize, int dataType,
                                                             const double* coeffs, int direction, int numChannels,
                                                             double valueB, double valueC, int borderType,
                                                             const double* pBorderValue, int smoothEdge,
                                                             WarpSpec* pSpec, uint8_t* pInitBuf)
{
    const int64_t s[2] = {srcSize.width, srcSize.height}, d[2] = {dstSize.width, dstSize.height};
    return ownWarpAffineCubicInit(s, d, dataType, coeffs, direction, numChannels, valueB, valueC, borderType,
                                  pBorderValue, smoothEdge, kWarpTagL, pSpec, pInitBuf);
}

// The plain tile functions take int steps and offsets, which widen to 64 bits without loss. From
// there on they differ from their _L partners just in the tag they expect.
extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineCubic_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                                            RoiPoint dstRoiOffset, RoiSize dstRoiSize,
                                                            const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpAffineCubicEntry<uint8_t, 1>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                           dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTag);
}

// Same pixels and checks as the function above, but it needs a spec made by
// zyliWarpAffineCubicInit_L.
extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineCubic_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst,
                                                              int64_t dstStep, RoiPointL dstRoiOffset,
                                                              RoiSizeL dstRoiSize, const WarpSpec* pSpec,
                                                              uint8_t* pBuffer)
{
    return ownWarpAffineCubicEntry<uint8_t, 1>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                           dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTagL);
}

// The template's channel count must equal the numChannels given to Init, here 3, or the call ends
// with StatusBadContext.
extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineCubic_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                                            RoiPoint dstRoiOffset, RoiSize dstRoiSize,
                                                            const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpAffineCubicEntry<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                           dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTag);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineCubic_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst,
                                                              int64_t dstStep, RoiPointL dstRoiOffset,
                                                              RoiSizeL dstRoiSize, const WarpSpec* pSpec,
                                                              uint8_t* pBuffer)
{
    return ownWarpAffineCubicEntry<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                           dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTagL);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineCubic_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                                            RoiPoint dstRoiOffset, RoiSize dstRoiSize,
                                                            const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpAffineCubicEntry<uint8_t, 4>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                           dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTag);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineCubic_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst,
                                                              int64_t dstStep, RoiPointL dstRoiOffset,
                                                              RoiSizeL dstRoiSize, const WarpSpec* pSpec,
                                                              uint8_t* pBuffer)
{
    return ownWarpAffineCubicEntry<uint8_t, 4>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                           dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTagL);
}

// From here on an element has two bytes, so an odd step in either image is refused with
// StatusBadStep.
extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineCubic_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                                            RoiPoint dstRoiOffset, RoiSize dstRoiSize,
                                                            const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpAffineCubicEntry<uint16_t, 1>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                           dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTag);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineCubic_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst,
                                                              int64_t dstStep, RoiPointL dstRoiOffset,
                                                              RoiSizeL dstRoiSize, const WarpSpec* pSpec,
                                                              uint8_t* pBuffer)
{
    return ownWarpAffineCubicEntry<uint16_t, 1>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                           dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTagL);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineCubic_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                                            RoiPoint dstRoiOffset, RoiSize dstRoiSize,
                                                            const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpAffineCubicEntry<uint16_t, 3>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                           dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTag);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineCubic_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst,
                                                              int64_t dstStep, RoiPointL dstRoiOffset,
                                                              RoiSizeL dstRoiSize, const WarpSpec* pSpec,
                                                              uint8_t* pBuffer)
{
    return ownWarpAffineCubicEntry<uint16_t, 3>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                           dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTagL);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineCubic_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                                            RoiPoint dstRoiOffset, RoiSize dstRoiSize,
                                                            const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpAffineCubicEntry<uint16_t, 4>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                           dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTag);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineCubic_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst,
                                                              int64_t dstStep, RoiPointL dstRoiOffset,
                                                              RoiSizeL dstRoiSize, const WarpSpec* pSpec,
                                                              uint8_t* pBuffer)
{
    return ownWarpAffineCubicEntry<uint16_t, 4>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                           dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTagL);
}

// Signed and unsigned 16-bit data have the same size but separate instantiations, and the spec has
// to be made for the matching type.
extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineCubic_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                                            RoiPoint dstRoiOffset, RoiSize dstRoiSize,
                                                            const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpAffineCubicEntry<int16_t, 1>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                           dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTag);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineCubic_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst,
                                                              int64_t dstStep, RoiPointL dstRoiOffset,
                                                              RoiSizeL dstRoiSize, const WarpSpec* pSpec,
                                                              uint8_t* pBuffer)
{
    return ownWarpAffineCubicEntry<int16_t, 1>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                           dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTagL);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineCubic_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                                            RoiPoint dstRoiOffset, RoiSize dstRoiSize,
                                                            const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpAffineCubicEntry<int16_t, 3>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                           dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTag);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineCubic_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst,
                                                              int64_t dstStep, RoiPointL dstRoiOffset,
                                                              RoiSizeL dstRoiSize, const WarpSpec* pSpec,
                                                              uint8_t* pBuffer)
{
    return ownWarpAffineCubicEntry<int16_t, 3>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                           dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTagL);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineCubic_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                                            RoiPoint dstRoiOffset, RoiSize dstRoiSize,
                                                            const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpAffineCubicEntry<int16_t, 4>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                           dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTag);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineCubic_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst,
                                                              int64_t dstStep, RoiPointL dstRoiOffset,
                                                              RoiSizeL dstRoiSize, const WarpSpec* pSpec,
                                                              uint8_t* pBuffer)
{
    return ownWarpAffineCubicEntry<int16_t, 4>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                           dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTagL);
}

// Steps must be multiples of 4 here. The scale tables remain available, so an axis-aligned float
// warp can take the separable route.
extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineCubic_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                                            RoiPoint dstRoiOffset, RoiSize dstRoiSize,
                                                            const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpAffineCubicEntry<float, 1>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                           dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTag);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineCubic_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst,
                                                              int64_t dstStep, RoiPointL dstRoiOffset,
                                                              RoiSizeL dstRoiSize, const WarpSpec* pSpec,
                                                              uint8_t* pBuffer)
{
    return ownWarpAffineCubicEntry<float, 1>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                           dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTagL);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineCubic_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                                            RoiPoint dstRoiOffset, RoiSize dstRoiSize,
                                                            const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpAffineCubicEntry<float, 3>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                           dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTag);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineCubic_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst,
                                                              int64_t dstStep, RoiPointL dstRoiOffset,
                                                              RoiSizeL dstRoiSize, const WarpSpec* pSpec,
                                                              uint8_t* pBuffer)
{
    return ownWarpAffineCubicEntry<float, 3>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                           dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTagL);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineCubic_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                                            RoiPoint dstRoiOffset, RoiSize dstRoiSize,
                                                            const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpAffineCubicEntry<float, 4>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                           dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTag);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineCubic_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst,
                                                              int64_t dstStep, RoiPointL dstRoiOffset,
                                                              RoiSizeL dstRoiSize, const WarpSpec* pSpec,
                                                              uint8_t* pBuffer)
{
    return ownWarpAffineCubicEntry<float, 4>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                           dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTagL);
}

// The 64f functions go through the general routine in each case, even for a pure axis scale, and
// their steps must be multiples of 8. pBuffer must still be non-null, although the warp does not
// receive it.
extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineCubic_64f_C1R(const double* pSrc, int srcStep, double* pDst, int dstStep,
                                                            RoiPoint dstRoiOffset, RoiSize dstRoiSize,
                                                            const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpAffineCubicEntry<double, 1>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                           dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTag);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineCubic_64f_C1R_L(const double* pSrc, int64_t srcStep, double* pDst,
                                                              int64_t dstStep, RoiPointL dstRoiOffset,
                                                              RoiSizeL dstRoiSize, const WarpSpec* pSpec,
                                                              uint8_t* pBuffer)
{
    return ownWarpAffineCubicEntry<double, 1>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                           dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTagL);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineCubic_64f_C3R(const double* pSrc, int srcStep, double* pDst, int dstStep,
                                                            RoiPoint dstRoiOffset, RoiSize dstRoiSize,
                                                            const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpAffineCubicEntry<double, 3>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                           dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTag);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineCubic_64f_C3R_L(const double* pSrc, int64_t srcStep, double* pDst,
                                                              int64_t dstStep, RoiPointL dstRoiOffset,
                                                              RoiSizeL dstRoiSize, const WarpSpec* pSpec,
                                                              uint8_t* pBuffer)
{
    return ownWarpAffineCubicEntry<double, 3>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                           dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTagL);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineCubic_64f_C4R(const double* pSrc, int srcStep, double* pDst, int dstStep,
                                                            RoiPoint dstRoiOffset, RoiSize dstRoiSize,
                                                            const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpAffineCubicEntry<double, 4>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                           dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTag);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineCubic_64f_C4R_L(const double* pSrc, int64_t srcStep, double* pDst,
                                                              int64_t dstStep, RoiPointL dstRoiOffset,
                                                              RoiSizeL dstRoiSize, const WarpSpec* pSpec,
                                                              uint8_t* pBuffer)
{
    return ownWarpAffineCubicEntry<double, 4>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,
                                           dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTagL);
}
