// Template matching entries and buffer sizing. The tile is sized from the
// template (twice its side, doubled once while small), so each transform
// stays small; small problems are one tile. The sizes are computed in 64
// bits and a buffer beyond the int32 range is refused.
#include "image/match/match.h"

#include "image/convolve/conv.h"

#include <algorithm>
#include <climits>

namespace {

// Rounds n up to a multiple of m, for non-negative n and positive m: up(400, 64) is 448.
int64_t up(int64_t n, int64_t m) { return (n + m - 1) / m * m; }

// Derives the output size, the tile size and every buffer part from algType, srcSize and tplSize,
// which the caller must have set, with the template no larger than the source. On failure p may be
// partly filled, and *pTotal is left alone.
StatusCode setup(MatchParams* p, bool crossCorr, int64_t* pTotal)
{
    // The codes are tested here as well as in checkAlg, because the two setup functions declared
    // in the header can be called without passing through the public entries.
    const int32_t shape = matchShape(p->algType), norm = matchNorm(p->algType);
    if (shape > 2 || (crossCorr && norm > 2))
        return StatusBadAlgType;
    const int64_t ws = p->srcSize.width, hs = p->srcSize.height, wt = p->tplSize.width, ht = p->tplSize.height;
    int64_t wd, hd;
    // For a source 100 wide and a template 9 wide, the output is 108 wide in the full shape, 92 in
    // the valid shape and 100 in the remaining one.
    if (shape == kMatchShapeFull) {
        wd = ws + wt - 1;
        hd = hs + ht - 1;
    } else if (shape == kMatchShapeValid) {
        wd = ws - wt + 1;
        hd = hs - ht + 1;
    } else {
        wd = ws;
        hd = hs;
    }
    // The full shape can exceed int32 even when both inputs fit. Refusing that here makes the
    // later narrowing into dstSize lossless and keeps the product wd * hd below 2^62.
    if (wd > INT32_MAX || hd > INT32_MAX)
        return StatusSizeOverflow;
    int32_t ox, oy;
    // Cross-correlation uses a single tile when the area to cover is at most eight template areas.
    // A 25 x 25 source with a 16 x 16 template has a full output of 40 x 40 = 1600, within 8 * 256
    // = 2048, so the orders come from the output size.
    if (crossCorr && shape == kMatchShapeFull && wd * hd <= 8 * wt * ht) {
        ox = ownConvOrder(wd);
        oy = ownConvOrder(hd);
    } else if (crossCorr && shape == kMatchShapeValid && ws * hs <= 8 * wt * ht) {
        // In the valid shape the tile is sized from the source, not from the output: a tile side
        // of at least ws yields at least ws - wt + 1 usable columns, which is the whole output
        // width.
        ox = ownConvOrder(ws);
        oy = ownConvOrder(hs);
    } else {
        // All other cases, including every squared-distance call, start from twice the template
        // side. A side still shorter than the output is doubled once if its order is below 10, so
        // this step never takes a side past 1024. Order 6 with an output 500 wide becomes order 7,
        // a side of 128.
        ox = ownConvOrder(2 * wt);
        oy = ownConvOrder(2 * ht);
        if (ox < 10 && (int64_t(1) << ox) < wd)
            ++ox;
        if (oy < 10 && (int64_t(1) << oy) < hd)
            ++oy;
    }
    // Tile sides are stored as int32, and 2^30 is the largest power of two that fits.
    if (ox > 30 || oy > 30)
        return StatusSizeOverflow;
    const int64_t tw = int64_t(1) << ox, th = int64_t(1) << oy;
    p->orderX = ox;
    p->orderY = oy;
    p->tileSize = {int32_t(tw), int32_t(th)};
    p->dstSize = {int32_t(wd), int32_t(hd)};
    // A tile that covers the full output delivers all of it at once. Otherwise, the circular
    // transform spoils wt - 1 columns and ht - 1 rows, so a 64-wide tile with a 17-wide template
    // gives 48 good columns.
    if (shape == kMatchShapeFull && tw >= wd && th >= hd)
        p->tileOutSize = p->dstSize;
    else
        p->tileOutSize = {int32_t(tw - wt + 1), int32_t(th - ht + 1)};
    int32_t s = 0, i = 0, w = 0;
    // The transform's own size query supplies the specification, initialisation and work sizes;
    // its failure is returned as it is.
    const StatusCode st = zyliFFTGetSize_R_32f(ox, oy, 2, 0, &s, &i, &w);
    if (st != StatusOk)
        return st;
    const int64_t bw = p->tileOutSize.width, bh = p->tileOutSize.height;
    int64_t work = w, normBuf = 0;
    // Squared distance always needs room for normalisation, cross-correlation only when its norm
    // code is not 0. The work area is the larger of the transform's need and 8 or 16 bytes per
    // tile output column, so it must serve one use at a time. The norm buffer takes 4 bytes per
    // tile output sample.
    if (!crossCorr || norm != 0) {
        work = std::max(work, (crossCorr && norm == 2 ? 16 : 8) * bw);
        normBuf = up(4 * bw * bh, 64);
    }
    const int64_t tileBuf = up(8 * tw * th, 128);
    const int64_t total = int64_t(s) + i + work + normBuf + tileBuf + 64;
    // Each part and the sum are compared in 64 bits before anything is narrowed, so the int32
    // fields below hold exact sizes.
    if (work > INT32_MAX || normBuf > INT32_MAX || tileBuf > INT32_MAX || total > INT32_MAX)
        return StatusSizeOverflow;
    p->fftSpecSize = s;
    p->fftInitSize = i;
    p->fftWorkSize = int32_t(work);
    p->normBufSize = int32_t(normBuf);
    p->tileBufSize = int32_t(tileBuf);
    *pTotal = total;
    return StatusOk;
}

// Requiring the template to fit inside the source guarantees that the valid shape has at least one
// output row and column.
StatusCode checkSizes(RoiSize src, RoiSize tpl)
{
    if (src.width < 1 || src.height < 1 || tpl.width < 1 || tpl.height < 1 || tpl.width > src.width
        || tpl.height > src.height)
        return StatusBadSize;
    return StatusOk;
}

// algType packs three codes, one per byte: 0x010200 means shape 1, norm 2 and algorithm 0. Norm 2
// is accepted for cross-correlation alone.
StatusCode checkAlg(int32_t alg, bool crossCorr)
{
    if (matchAlg(alg) > 2 || matchShape(alg) > 2 || matchNorm(alg) > (crossCorr ? 2 : 1))
        return StatusBadAlgType;
    return StatusOk;
}

StatusCode sizeQuery(RoiSize src, RoiSize tpl, int32_t alg, int32_t* pSize, bool crossCorr)
{
    if (!pSize)
        return StatusNullPointer;
    StatusCode st = checkSizes(src, tpl);
    if (st == StatusOk)
        st = checkAlg(alg, crossCorr);
    // Bad sizes or codes return with *pSize untouched, whereas a failure in the setup below stores
    // 0 there.
    if (st != StatusOk)
        return st;
    MatchParams p{};
    p.algType = alg;
    p.srcSize = src;
    p.tplSize = tpl;
    int64_t total = 0;
    // This must stay the same setup that matchEntry runs, since the caller allocates pBuffer from
    // this result. Sample types are not set because the sizing does not use them.
    st = crossCorr ? owniCrossCorrNormSetup(&p, &total) : owniSqrDistanceNormSetup(&p, &total);
    *pSize = st == StatusOk ? int32_t(total) : 0;
    return st;
}

// Common path of all the image entries: validate, rebuild the parameters, then hand over to one of
// four drivers. pBuffer must be at least as large as the size query reports for the same sizes and
// algType.
StatusCode matchEntry(const void* pSrc, int32_t srcStep, RoiSize srcSize, const void* pTpl, int32_t tplStep,
                      RoiSize tplSize, void* pDst, int32_t dstStep, int32_t scaleFactor, int32_t alg,
                      uint8_t* pBuffer, int32_t srcType, int32_t dstType, bool crossCorr)
{
    if (!pSrc || !pTpl || !pDst)
        return StatusNullPointer;
    StatusCode st = checkSizes(srcSize, tplSize);
    if (st != StatusOk)
        return st;
    if (srcStep < 1 || tplStep < 1 || dstStep < 1)
        return StatusBadStep;
    // The buffer is tested after sizes and steps, so those errors are reported first when several
    // arguments are wrong.
    if (!pBuffer)
        return StatusNullPointer;
    st = checkAlg(alg, crossCorr);
    if (st != StatusOk)
        return st;
    MatchParams p{};
    p.algType = alg;
    p.srcType = srcType;
    p.dstType = dstType;
    p.srcSize = srcSize;
    p.tplSize = tplSize;
    int64_t total = 0;
    st = crossCorr ? owniCrossCorrNormSetup(&p, &total) : owniSqrDistanceNormSetup(&p, &total);
    if (st != StatusOk)
        return st;
    // The valid shape has its own driver in each family; the full and same shapes share one and
    // are told apart through p.
    const bool valid = matchShape(alg) == kMatchShapeValid;
    if (crossCorr)
        return valid ? owniCrossCorrNormValid(pSrc, srcStep, pTpl, tplStep, pDst, dstStep, scaleFactor, &p, pBuffer)
                     : owniCrossCorrNormFullSame(pSrc, srcStep, pTpl, tplStep, pDst, dstStep, scaleFactor, &p,
                                                 pBuffer);
    return valid ? owniSqrDistanceNormValid(pSrc, srcStep, pTpl, tplStep, pDst, dstStep, scaleFactor, &p, pBuffer)
                 : owniSqrDistanceNormFullSame(pSrc, srcStep, pTpl, tplStep, pDst, dstStep, scaleFactor, &p, pBuffer);
}

}  // namespace

StatusCode owniCrossCorrNormSetup(MatchParams* p, int64_t* pTotal) { return setup(p, true, pTotal); }
StatusCode owniSqrDistanceNormSetup(MatchParams* p, int64_t* pTotal) { return setup(p, false, pTotal); }

ZYLIMAGE_API StatusCode zyliCrossCorrNormGetBufferSize(RoiSize srcRoiSize, RoiSize tplRoiSize, int32_t algType,
                                                       int32_t* pBufferSize)
{
    return sizeQuery(srcRoiSize, tplRoiSize, algType, pBufferSize, true);
}

ZYLIMAGE_API StatusCode zyliSqrDistanceNormGetBufferSize(RoiSize srcRoiSize, RoiSize tplRoiSize, int32_t algType,
                                                         int32_t* pBufferSize)
{
    return sizeQuery(srcRoiSize, tplRoiSize, algType, pBufferSize, false);
}

// Entries with float output pass a scale factor of 0; the 8-bit output entries pass on the
// caller's.
ZYLIMAGE_API StatusCode zyliCrossCorrNorm_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize srcRoiSize,
                                                  const float* pTpl, int32_t tplStep, RoiSize tplRoiSize, float* pDst,
                                                  int32_t dstStep, int32_t algType, uint8_t* pBuffer)
{
    return matchEntry(pSrc, srcStep, srcRoiSize, pTpl, tplStep, tplRoiSize, pDst, dstStep, 0, algType, pBuffer,
                      DataType32f, DataType32f, true);
}

ZYLIMAGE_API StatusCode zyliCrossCorrNorm_16u32f_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize srcRoiSize,
                                                     const uint16_t* pTpl, int32_t tplStep, RoiSize tplRoiSize,
                                                     float* pDst, int32_t dstStep, int32_t algType, uint8_t* pBuffer)
{
    return matchEntry(pSrc, srcStep, srcRoiSize, pTpl, tplStep, tplRoiSize, pDst, dstStep, 0, algType, pBuffer,
                      DataType16u, DataType32f, true);
}

ZYLIMAGE_API StatusCode zyliCrossCorrNorm_8u32f_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize srcRoiSize,
                                                    const uint8_t* pTpl, int32_t tplStep, RoiSize tplRoiSize,
                                                    float* pDst, int32_t dstStep, int32_t algType, uint8_t* pBuffer)
{
    return matchEntry(pSrc, srcStep, srcRoiSize, pTpl, tplStep, tplRoiSize, pDst, dstStep, 0, algType, pBuffer,
                      DataType8u, DataType32f, true);
}

ZYLIMAGE_API StatusCode zyliCrossCorrNorm_8u_C1RSfs(const uint8_t* pSrc, int32_t srcStep, RoiSize srcRoiSize,
                                                    const uint8_t* pTpl, int32_t tplStep, RoiSize tplRoiSize,
                                                    uint8_t* pDst, int32_t dstStep, int32_t scaleFactor,
                                                    int32_t algType, uint8_t* pBuffer)
{
    return matchEntry(pSrc, srcStep, srcRoiSize, pTpl, tplStep, tplRoiSize, pDst, dstStep, scaleFactor, algType,
                      pBuffer, DataType8u, DataType8u, true);
}

ZYLIMAGE_API StatusCode zyliSqrDistanceNorm_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize srcRoiSize,
                                                    const float* pTpl, int32_t tplStep, RoiSize tplRoiSize,
                                                    float* pDst, int32_t dstStep, int32_t algType, uint8_t* pBuffer)
{
    return matchEntry(pSrc, srcStep, srcRoiSize, pTpl, tplStep, tplRoiSize, pDst, dstStep, 0, algType, pBuffer,
                      DataType32f, DataType32f, false);
}

ZYLIMAGE_API StatusCode zyliSqrDistanceNorm_16u32f_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize srcRoiSize,
                                                       const uint16_t* pTpl, int32_t tplStep, RoiSize tplRoiSize,
                                                       float* pDst, int32_t dstStep, int32_t algType,
                                                       uint8_t* pBuffer)
{
    return matchEntry(pSrc, srcStep, srcRoiSize, pTpl, tplStep, tplRoiSize, pDst, dstStep, 0, algType, pBuffer,
                      DataType16u, DataType32f, false);
}

ZYLIMAGE_API StatusCode zyliSqrDistanceNorm_8u32f_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize srcRoiSize,
                                                      const uint8_t* pTpl, int32_t tplStep, RoiSize tplRoiSize,
                                                      float* pDst, int32_t dstStep, int32_t algType,
                                                      uint8_t* pBuffer)
{
    return matchEntry(pSrc, srcStep, srcRoiSize, pTpl, tplStep, tplRoiSize, pDst, dstStep, 0, algType, pBuffer,
                      DataType8u, DataType32f, false);
}

ZYLIMAGE_API StatusCode zyliSqrDistanceNorm_8u_C1RSfs(const uint8_t* pSrc, int32_t srcStep, RoiSize srcRoiSize,
                                                      const uint8_t* pTpl, int32_t tplStep, RoiSize tplRoiSize,
                                                      uint8_t* pDst, int32_t dstStep, int32_t scaleFactor,
                                                      int32_t algType, uint8_t* pBuffer)
{
    return matchEntry(pSrc, srcStep, srcRoiSize, pTpl, tplStep, tplRoiSize, pDst, dstStep, scaleFactor, algType,
                      pBuffer, DataType8u, DataType8u, false);
}
