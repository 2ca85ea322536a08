/*
 * Scales an image along its axes with cubic weights. ownWarpAffineCubicScaleTables runs first and
 * lays out indices and weights behind the WarpAxisScaleTables record; ownWarpAffineCubicAxisScale
 * then works tile by tile and finds that record through spec.scaleData.
 * ownWarpAffineCubicSplitTile cuts each tile, the core goes to the separable resampler with
 * pBuffer as scratch, and the strips around it go to ownWarpAffineCubicProcess. A tile whose core
 * is empty or small goes to that general function whole.
 */
#include "image/warp/axis_cubic.h"

#include "image/interp/cubic.h"
#include "image/resize/engine.h"
#include "image/warp/cubic.h"
#include "signal/fp/fpcontrol.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Typed views of the resize's address rounding (image/resize/spec.h).
template <class P>
P* ownAlignAs(void* p, uintptr_t a)
{
    return reinterpret_cast<P*>(ownAlignUp(p, a));
}

// Source index and fraction of every position of one axis. Positions
// before lo (only the Init's tolerance puts any there) take index lo at
// fraction 0, those past hi index hi at fraction 1; a NaN position goes to
// lo rather than being converted.
void ownAxisFractions(const WarpScaleAxis& a, int32_t lo, int32_t hi, float* fraction)
{
    for (int64_t d = a.first; d <= a.last; ++d) {
        // Inverts d = scale * s + offset. With scale 2 and offset 1, destination 4 lands on source
        // 1.5: index 1, fraction 0.5.
        const double s = (double(d) - a.offset) * a.invScale;
        int32_t idx;
        float f;
        if (!(s >= double(lo))) {
            idx = lo, f = 0.0f;
        } else {
            // Truncation equals floor here, because s is at least lo and lo is 0 or 1.
            const double t = std::trunc(s);
            // With hi = 97, position 98.0 becomes index 97 at fraction 1, which is the same point;
            // anything further is held there.
            if (t > double(hi))
                idx = hi, f = 1.0f;
            else
                idx = int32_t(t), f = float(s - t);
        }
        a.index[d - a.first] = idx;
        fraction[d - a.first] = f;
    }
}

// The separable four-tap resampling of a core whose taps all lie in the
// readable source: each source row filtered across once into a ring of four
// float rows, each destination row their weighted sum (the cubic resize's
// single-precision passes).
template <class T, int C>
void ownWarpAffineCubicResample(const T* pSrc, int64_t srcStep, T* pDstCore, int64_t dstStep, const int64_t* core,
                                const WarpAxisScaleTables& t, void* pBuffer)
{
    using P = Pass<T, C, 4, Arith::Fir>;
    // pBuffer takes W column offsets, H row indices and four float rows of W * C values. Its size
    // has to allow for the alignment gaps too.
    const int32_t W = int32_t(core[2] - core[0] + 1), H = int32_t(core[3] - core[1] + 1);
    int32_t* const colOffset = ownAlignAs<int32_t>(pBuffer, 64);
    int32_t* const rowIndex = colOffset + W;
    // Column indices become element offsets (pixel 7 of three channels is element 21), while row
    // indices stay row numbers.
    for (int32_t i = 0; i < W; ++i)
        colOffset[i] = t.cols.index[core[0] + i - t.cols.first] * C;
    for (int32_t j = 0; j < H; ++j)
        rowIndex[j] = t.rows.index[core[1] + j - t.rows.first];
    float* rows[4];
    void* next = rowIndex + H;
    for (int k = 0; k < 4; ++k) {
        rows[k] = ownAlignAs<float>(next, 32);
        next = rows[k] + int64_t(W) * C;
    }
    // The tables start at the rectangle's first row and column, not the core's, so the weights
    // advance by four floats for each position skipped.
    ownResampleBlock<P, T, float, float>(pSrc, srcStep, pDstCore, dstStep, W, H, rowIndex, colOffset,
                                         t.rows.weights + 4 * (core[1] - t.rows.first),
                                         t.cols.weights + 4 * (core[0] - t.cols.first), rows);
}

} // namespace

// Intersects the tile with dstRect and collects the strips left around the result, all corners
// inclusive. A 100 x 50 tile at (0, 0) against (10, 5, 89, 49) gives that rectangle as core, a top
// strip of 100 x 5, left and right strips of 11 x 45, no bottom strip, and returns 4.
int32_t ownWarpAffineCubicSplitTile(const int64_t* offset, const int64_t* size, const WarpAxisScaleTables* tables,
                                    int64_t core[4], int64_t pieceOffset[4][2], int64_t pieceSize[4][2])
{
    const int64_t* D = tables->dstRect;
    const int64_t x = offset[0], y = offset[1], xe = offset[0] + size[0] - 1, ye = offset[1] + size[1] - 1;
    core[0] = std::max(x, D[0]);
    core[1] = std::max(y, D[1]);
    core[2] = std::min(xe, D[2]);
    core[3] = std::min(ye, D[3]);
    if (core[0] > core[2] || core[1] > core[3])
        return 0;
    int64_t piece[4][4];
    int n = 0;
    const auto add = [&](int64_t a, int64_t b, int64_t c, int64_t d) {
        piece[n][0] = a, piece[n][1] = b, piece[n][2] = c, piece[n][3] = d;
        ++n;
    };
    if (y < D[1])
        add(x, y, xe, core[1] - 1);
    // The left strip ends on the core's first column and the right one starts on its last, so each
    // shares one column with the core. The top and bottom strips do not overlap it.
    if (x < D[0])
        add(x, core[1], core[0], core[3]);
    if (xe > D[2])
        add(core[2], core[1], xe, core[3]);
    if (ye > D[3])
        add(x, core[3] + 1, xe, ye);
    for (int k = 0; k < 4; ++k) {
        if (k < n) {
            pieceOffset[k][0] = piece[k][0], pieceOffset[k][1] = piece[k][1];
            pieceSize[k][0] = piece[k][2] - piece[k][0] + 1, pieceSize[k][1] = piece[k][3] - piece[k][1] + 1;
        } else {
            pieceOffset[k][0] = pieceOffset[k][1] = 0;
            pieceSize[k][0] = pieceSize[k][1] = 1;
        }
    }
    return 1 + n;
}

StatusCode ownWarpAffineCubicScaleTables(const int64_t* srcSize, const int64_t* rect, const double* m, int border,
                                         float B, float C, WarpAxisScaleTables* t, void* initBuf)
{
    std::memset(t, 0, sizeof *t);
    // The floating-point control state is changed for the table arithmetic and put back at the
    // end, so a return added in between would have to restore it.
    const uint32_t saved = ownsSetMxcsrMasked(0x8800, 0x8800);
    const int64_t nRows = rect[3] - rect[1] + 1, nCols = rect[2] - rect[0] + 1;
    // Behind the record come row indices, column indices, row weights and column weights, the
    // weights aligned to 32 bytes. m[0] and m[4] are divided by and must not be zero.
    int32_t* const index = reinterpret_cast<int32_t*>(t + 1);
    t->rows = {1.0 / m[4], m[5], int32_t(rect[1]), int32_t(rect[3]), int32_t(srcSize[1]), index, nullptr};
    t->cols = {1.0 / m[0], m[2], int32_t(rect[0]), int32_t(rect[2]), int32_t(srcSize[0]), index + nRows, nullptr};
    t->rows.weights = ownAlignAs<float>(index + nRows + nCols, 32);
    t->cols.weights = ownAlignAs<float>(t->rows.weights + 4 * nRows, 32);

    // Index ranges: a side whose outside pixels are in memory lets the taps
    // reach one pixel beyond it.
    float* const rowFrac = ownAlignAs<float>(initBuf, 4);
    float* const colFrac = rowFrac + nRows;
    const int64_t H = srcSize[1], W = srcSize[0];
    // With H = 100 the last index is 97, whose taps are rows 96 to 99; flag 0x20 allows 98 and so
    // reads row 100. Flag 0x10 lets index 0 read row -1.
    ownAxisFractions(t->rows, (border & 0x10) ? 0 : 1, int32_t((border & 0x20) ? H - 2 : H - 3), rowFrac);
    ownAxisFractions(t->cols, (border & 0x40) ? 0 : 1, int32_t((border & 0x80) ? W - 2 : W - 3), colFrac);
    ownResizeCubicWeights(colFrac, B, C, uint32_t(nCols), t->cols.weights);
    ownResizeCubicWeights(rowFrac, B, C, uint32_t(nRows), t->rows.weights);

    ownsSetMxcsrMasked(saved, 0x8810);
    std::memcpy(t->dstRect, rect, sizeof t->dstRect);
    return StatusOk;
}

template <class T, int C>
StatusCode ownWarpAffineCubicAxisScale(const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep,
                                       const int64_t* offset, const int64_t* size, const WarpSpec& spec,
                                       void* pBuffer, const T* borderValue)
{
    const WarpAxisScaleTables& t = *static_cast<const WarpAxisScaleTables*>(spec.scaleData);
    int64_t core[4], po[4][2], ps[4][2];
    const int32_t n = ownWarpAffineCubicSplitTile(offset, size, &t, core, po, ps);
    // 32 core columns have a last minus first of 31 and send the whole tile to the general
    // function; 33 are the fewest that pass. The same holds for rows.
    if (n <= 0 || core[2] - core[0] < kWarpCubicMinCore || core[3] - core[1] < kWarpCubicMinCore)
        return ownWarpAffineCubicProcess<T, C>(pSrc, srcStep, pDst, dstStep, offset, size, spec, borderValue);
    constexpr int64_t P = C * int64_t(sizeof(T));
    const auto at = [&](int64_t x, int64_t y) {
        return reinterpret_cast<T*>(reinterpret_cast<char*>(pDst) + (y - offset[1]) * dstStep + (x - offset[0]) * P);
    };
    ownWarpAffineCubicResample<T, C>(pSrc, srcStep, at(core[0], core[1]), dstStep, core, t, pBuffer);
    // n counts the core as well, so n = 3 means pieces 0 and 1. They run after the core, so what
    // they write in a shared column replaces the core's values.
    for (int k = 0; k + 1 < n; ++k) {
        const StatusCode st =
            ownWarpAffineCubicProcess<T, C>(pSrc, srcStep, at(po[k][0], po[k][1]), dstStep, po[k], ps[k], spec,
                                            borderValue);
        // Only a negative status ends the tile; a positive one from a piece is dropped.
        if (st < 0)
            return st;
    }
    return StatusOk;
}

// The template body is in this file alone, so a new type or channel count needs an instance here
// and an extern line in the header.
#define ZYL_WARP_CUBIC_AXIS_INSTANCE(T)                                                                          \
    template StatusCode ownWarpAffineCubicAxisScale<T, 1>(const T*, int64_t, T*, int64_t, const int64_t*,       \
                                                          const int64_t*, const WarpSpec&, void*, const T*);     \
    template StatusCode ownWarpAffineCubicAxisScale<T, 3>(const T*, int64_t, T*, int64_t, const int64_t*,       \
                                                          const int64_t*, const WarpSpec&, void*, const T*);     \
    template StatusCode ownWarpAffineCubicAxisScale<T, 4>(const T*, int64_t, T*, int64_t, const int64_t*,       \
                                                          const int64_t*, const WarpSpec&, void*, const T*);
ZYL_WARP_CUBIC_AXIS_INSTANCE(uint8_t)
ZYL_WARP_CUBIC_AXIS_INSTANCE(uint16_t)
ZYL_WARP_CUBIC_AXIS_INSTANCE(int16_t)
ZYL_WARP_CUBIC_AXIS_INSTANCE(float)
#undef ZYL_WARP_CUBIC_AXIS_INSTANCE
