/*
 * Scales an image along its axes with linear interpolation. At Init, ownWarpAffineLinearAxisInit
 * decides whether the warp qualifies, has ownWarpAffineAxisScaleSetup write an index and a
 * fraction per destination row and column into the spec's memory, and stores the record's address
 * in scaleData. Later ownWarpAffineLinearAxisProcess narrows a tile to the part the source
 * reaches, fills the rest for a constant border and hands the rectangle on. There the tables' lead
 * and trail counts separate pixels that blend with the border from the inner block, which is
 * resampled through two row buffers in pBuffer.
 */
#include "image/warp/axis_linear.h"

#include "image/move/fill.h"
#include "image/warp/geometry.h"
#include "image/warp/scale.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

// The size query (size.cpp): the Init places the axis record at the end of
// the bytes it counts.
StatusCode ownWarpAffineGetSize(const int64_t* srcSize, const int64_t* dstSize, int dataType, const double* coeffs,
                                int interpolation, int direction, int border, int64_t* pSpecSize,
                                int64_t* pInitSize);

namespace {

// Source index and fraction of every destination position of one axis.
// Clamped: positions before the source repeat its first pixel, those at or
// past its last pixel the last one. Constant: the pairs that reach beyond
// the source pair the border with the edge pixel (index -1 or length - 1)
// and are counted.
void ownWarpAffineAxisScaleTable(WarpAxisTable& t, bool constant)
{
    const int32_t len = t.srcLength;
    bool seen = false;
    for (int64_t d = t.first; d <= t.last; ++d) {
        const double s = (double(d) - t.offset) * t.invScale;
        int32_t idx;
        float f;
        if (!constant) {
            // The index stops at len - 2 so that index + 1 can be read as well. With len = 10,
            // position 9.3 becomes index 8 at fraction 1, which is pixel 9 alone.
            const double tr = std::trunc(s);
            if (!(s >= 0.0)) // a NaN too
                idx = 0, f = 0.0f;
            else if (tr > double(len) - 2)
                idx = len - 2, f = 1.0f;
            else
                idx = int32_t(tr), f = float(s - tr);
        } else {
            // Floor and not truncation, because positions between -1 and 0 still count: -0.25
            // gives index -1 and fraction 0.75, a quarter border and three quarters pixel 0.
            const double fl = std::floor(s);
            const bool outside = !(s >= 0.0) || fl > double(len) - 2;
            // Positions run in one direction, so those outside form a run at either end, and seen
            // tells which. If none is inside, all of them land in leadCount, a case ownAxisCounts
            // sorts out.
            if (outside)
                ++(seen ? t.trailCount : t.leadCount);
            else
                seen = true;
            // At a whole pixel or more outside, the pair carries the border alone. With len = 10,
            // position 9.25 still keeps three quarters of pixel 9, while 10.5 becomes index 9 at
            // fraction 1.
            if (!(s >= -1.0))
                idx = -1, f = 0.0f;
            else if (fl > double(len) - 1)
                idx = len - 1, f = 1.0f;
            else
                idx = int32_t(fl), f = float(s - fl);
        }
        t.index[d - t.first] = idx;
        t.fraction[d - t.first] = f;
    }
}

// Integers are rounded in the current rounding mode and limited before the cast, because
// converting a float outside T's range is undefined. For uint16_t, 70000 becomes 65535; the
// negated test sends NaN to the minimum.
template <class T>
T ownAxisStore(float v)
{
    if constexpr (std::is_same_v<T, float>) {
        return v;
    } else {
        constexpr float lo = float(std::numeric_limits<T>::min()), hi = float(std::numeric_limits<T>::max());
        const float r = std::nearbyint(v);
        if (!(r > lo))
            return std::numeric_limits<T>::min();
        return r >= hi ? std::numeric_limits<T>::max() : T(r);
    }
}

// Skips up to 31 bytes to reach a multiple of 32, which the buffer has to allow for on top of its
// data.
template <class P>
P* ownAlign32(void* p)
{
    return reinterpret_cast<P*>((reinterpret_cast<uintptr_t>(p) + 31) & ~uintptr_t(31));
}

// The separable two-row resampling of a block whose row pairs and column
// pairs all lie inside the source: each needed source row is interpolated
// across once into a row buffer, each destination row blends two of them.
// Steps in elements.
template <class T, int C>
void ownAxisRows(const T* src, int64_t ss, T* dst, int64_t ds, int32_t w, int32_t h, const int32_t* ri,
                 const int32_t* ce, const float* rf, const float* cf, float* b0, float* b1)
{
    // Filters source row r into b. ce holds element offsets, so q[k + C] is the same channel one
    // pixel to the right.
    auto across = [&](int32_t r, float* __restrict b) {
        const T* p = src + int64_t(r) * ss;
        for (int32_t i = 0; i < w; ++i) {
            const T* q = p + ce[i];
            const float fx = cf[i];
            for (int k = 0; k < C; ++k) {
                const float p0 = float(q[k]), p1 = float(q[k + C]);
                b[int64_t(i) * C + k] = std::fma(p1 - p0, fx, p0);
            }
        }
    };
    bool have = false;
    int32_t cur = 0;
    const int64_t n = int64_t(w) * C;
    for (int32_t j = 0; j < h; ++j) {
        const int32_t r = ri[j];
        // Once have is set, b0 holds source row cur and b1 row cur + 1. Enlarging asks for the
        // same r several times in a row, and then nothing is filtered again.
        if (!have || r != cur) {
            // One row down: after the swap the old lower row is the upper one, and only r + 1 is
            // new.
            if (have && r == cur + 1) {
                std::swap(b0, b1);
                across(r + 1, b1);
            } else if (have && r == cur - 1) {
                // One row up, as with a negative vertical scale: the old upper row becomes the
                // lower one, and only r is new.
                std::swap(b0, b1);
                across(r, b0);
            } else {
                // The first row, or a jump of two or more as when shrinking: neither buffer can be
                // reused.
                across(r, b0);
                across(r + 1, b1);
            }
            have = true;
            cur = r;
        }
        T* __restrict d = dst + int64_t(j) * ds;
        const float fy = rf[j];
        const float* __restrict top = b0;
        const float* __restrict bot = b1;
        for (int64_t e = 0; e < n; ++e)
            d[e] = ownAxisStore<T>(std::fma(fy, bot[e] - top[e], top[e]));
    }
}

// The pixels of a constant-border tile whose row pair or column pair is
// not inside the source: the top and bottom rows over the whole width, the
// side columns of the rows between. A pair with index -1 is (border, first
// line), one with the last index (last line, border).
template <class T, int C>
void ownAxisEdge(const T* src, T* tile, int64_t ss, int64_t ds, int32_t W, int32_t H, int32_t width,
                 int32_t height, const int32_t* ri, const int32_t* ce, const float* rf, const float* cf, int32_t top,
                 int32_t bottom, int32_t left, int32_t right, const T* border)
{
    auto S = [&](int32_t r, int32_t j, int k) { return float(src[int64_t(r) * ss + int64_t(j) * C + k]); };
    auto side = [&](int32_t c) { return c < left || c >= width - right; };
    // Across an edge row R at tile column c.
    auto across = [&](int32_t R, int32_t c, int k, float B) {
        const float fx = cf[c];
        if (!side(c)) {
            // Columns between the sides have indices of 0 or more, so dividing by C restores the
            // pixel index exactly.
            const int32_t j = ce[c] / C;
            const float p0 = S(R, j, k);
            return std::fma(S(R, j + 1, k) - p0, fx, p0);
        }
        // Index -1 pairs the border with pixel 0, index W - 1 pairs that pixel with the border. In
        // both cases fx weighs the right-hand member.
        const float l = ce[c] < 0 ? B : S(R, W - 1, k);
        const float r = ce[c] < 0 ? S(R, 0, k) : B;
        return std::fma(r - l, fx, l);
    };
    // Blends across first, which at the corners already mixes in the border, and then vertically
    // against the border. Such a row has one source row only: 0 for a negative index, otherwise H
    // - 1.
    auto edgeRow = [&](int32_t r, bool lower) {
        T* d = tile + int64_t(r) * ds;
        const bool before = ri[r] < 0;
        const int32_t R = before ? 0 : H - 1;
        const float fy = rf[r];
        for (int32_t c = 0; c < width; ++c)
            for (int k = 0; k < C; ++k) {
                const float B = float(border[k]);
                const float h = across(R, c, k, B);
                float v;
                // The two weights add up to 1, so both branches describe the same blend, but they
                // can round differently and are not interchangeable bit for bit. With border 0, h
                // = 100, index -1 and fy = 0.25 both give 25.
                if (std::is_same_v<T, float> || !lower) {
                    // The source row's weight.
                    const float wS = before ? fy : 1.0f - fy;
                    v = std::fma(wS, h - B, B);
                } else {
                    // The border's weight.
                    const float wB = before ? 1.0f - fy : fy;
                    v = std::fma(wB, B - h, h);
                }
                d[int64_t(c) * C + k] = ownAxisStore<T>(v);
            }
    };
    for (int32_t r = 0; r < top; ++r)
        edgeRow(r, false);
    // These rows have both source rows, so the edge column e is blended vertically first and then
    // with the border. fx is the source's weight before pixel 0 but the border's weight past the
    // last pixel, hence the two formulas.
    auto sideCols = [&](int32_t c0, int32_t c1) {
        for (int32_t r = top; r < height - bottom; ++r) {
            T* d = tile + int64_t(r) * ds;
            const int32_t iy = ri[r];
            const float fy = rf[r];
            for (int32_t c = c0; c < c1; ++c) {
                const bool before = ce[c] < 0;
                const int32_t e = before ? 0 : W - 1;
                const float fx = cf[c];
                for (int k = 0; k < C; ++k) {
                    const float B = float(border[k]);
                    const float s0 = S(iy, e, k);
                    const float v = std::fma(fy, S(iy + 1, e, k) - s0, s0);
                    d[int64_t(c) * C + k] = ownAxisStore<T>(before ? std::fma(fx, v - B, B) : std::fma(fx, B - v, v));
                }
            }
        }
    };
    sideCols(0, left);
    sideCols(width - right, width);
    for (int32_t r = height - bottom; r < height; ++r)
        edgeRow(r, true);
}

// Leading and trailing counts of a tile along one axis; when they cover it
// all, every position lies beyond one end and they are counted from the
// indices again.
void ownAxisCounts(const WarpAxisTable& t, int32_t off, int32_t n, int64_t lastPos, const int32_t* idx,
                   int32_t* lead, int32_t* trail)
{
    *lead = std::min(n, std::max(0, t.leadCount - off));
    *trail = int32_t(std::min<int64_t>(n, std::max<int64_t>(0, int64_t(t.trailCount) - (t.last - lastPos))));
    // The table's counts are cut to the tile: a leadCount of 5 leaves 2 for a tile starting 3
    // positions in. Once they fill the tile, the signs of the indices decide instead, because a
    // table without any inside position counts everything as leading. With a negative scale the
    // positions past the far end come first.
    if (*lead + *trail >= n) {
        int32_t neg = 0;
        for (int32_t i = 0; i < n; ++i)
            neg += idx[i] < 0;
        *lead = t.invScale > 0 ? neg : n - neg;
        *trail = n - *lead;
    }
}

template <class T, int C>
void ownWarpAffineLinearAxis(const T* pSrc, int64_t srcStep, T* pTile, int64_t dstStep, const int64_t* rect,
                             int32_t border, const T* borderValue, const WarpAxisScaleInfo& a, void* pBuffer)
{
    // rect holds inclusive destination coordinates and must lie inside the tables, which are
    // indexed from their own first row and column.
    const int32_t width = int32_t(rect[2] - rect[0] + 1), height = int32_t(rect[3] - rect[1] + 1);
    const int32_t rowOff = int32_t(rect[1] - a.rows.first), colOff = int32_t(rect[0] - a.cols.first);
    // pBuffer takes width column offsets and then two float rows of up to C * width values, each
    // part starting on 32 bytes.
    int32_t* ce = ownAlign32<int32_t>(pBuffer);
    for (int32_t i = 0; i < width; ++i)
        ce[i] = a.cols.index[colOff + i] * C;
    float* b0 = ownAlign32<float>(ce + width);
    // Steps arrive in bytes and go on in elements, so they have to be multiples of sizeof(T).
    const int64_t ss = srcStep / int64_t(sizeof(T)), ds = dstStep / int64_t(sizeof(T));
    const int32_t* ri = a.rows.index + rowOff;
    const float* rf = a.rows.fraction + rowOff;
    const float* cf = a.cols.fraction + colOff;
    // Clamped tables count nothing and so always come this way; constant ones do when no position
    // in them needs the border.
    if (a.rows.leadCount == 0 && a.rows.trailCount == 0 && a.cols.leadCount == 0 && a.cols.trailCount == 0) {
        ownAxisRows<T, C>(pSrc, ss, pTile, ds, width, height, ri, ce, rf, cf, b0,
                          ownAlign32<float>(b0 + int64_t(C) * width));
        return;
    }
    int32_t top, bottom, left, right;
    ownAxisCounts(a.rows, rowOff, height, rect[3], ri, &top, &bottom);
    // ce can stand in for the column indices, since multiplying by C keeps their sign and
    // ownAxisCounts looks at nothing else.
    ownAxisCounts(a.cols, colOff, width, rect[2], ce, &left, &right);
    if ((border & 0xF) == 6)
        ownAxisEdge<T, C>(pSrc, pTile, ss, ds, a.cols.srcLength, a.rows.srcLength, width, height, ri, ce, rf, cf,
                          top, bottom, left, right, borderValue);
    // What the edge rows and side columns leave has all its pairs inside the source, as
    // ownAxisRows requires. It is empty when they cover the whole tile.
    const int32_t ih = height - top - bottom, iw = width - left - right;
    if (ih >= 1 && iw >= 1)
        ownAxisRows<T, C>(pSrc, ss, pTile + top * ds + int64_t(left) * C, ds, iw, ih, ri + top, ce + left,
                          rf + top, cf + left, b0, ownAlign32<float>(b0 + int64_t(C) * iw));
}

} // namespace

StatusCode ownWarpAffineAxisScaleSetup(const int64_t* srcSize, const int64_t* rect, const double* m, int border,
                                       WarpAxisScaleInfo* record)
{
    // Each axis needs two pixels, or the clamped index srcLength - 2 would fall below 0.
    if (srcSize[0] < 2 || srcSize[1] < 2)
        return StatusBadSize;
    std::memset(record, 0, sizeof *record);
    // A nonzero or NaN cross term is refused, because a source row would then depend on the column
    // too. The record has been cleared by this point.
    if (!(m[1] == 0.0) || !(m[3] == 0.0))
        return StatusFailed;
    WarpAxisTable& r = record->rows;
    WarpAxisTable& c = record->cols;
    // m maps source to destination, for rows d = m[4] * s + m[5]. The tables go the other way, so
    // the factor is inverted and the offset is subtracted first.
    r.invScale = 1.0 / m[4], r.offset = m[5], r.first = int32_t(rect[1]), r.last = int32_t(rect[3]);
    r.srcLength = int32_t(srcSize[1]);
    c.invScale = 1.0 / m[0], c.offset = m[2], c.first = int32_t(rect[0]), c.last = int32_t(rect[2]);
    c.srcLength = int32_t(srcSize[0]);
    const int64_t ny = int64_t(r.last) - r.first + 1, nx = int64_t(c.last) - c.first + 1;
    // The four arrays lie directly behind the record, indices before fractions and rows before
    // columns. Together they take 8 * (ny + nx) bytes.
    r.index = reinterpret_cast<int32_t*>(record + 1);
    c.index = r.index + ny;
    r.fraction = reinterpret_cast<float*>(c.index + nx);
    c.fraction = r.fraction + ny;
    // Only border 6 without flag bits builds constant tables; any other value gets the clamped
    // form.
    ownWarpAffineAxisScaleTable(r, border == 6);
    ownWarpAffineAxisScaleTable(c, border == 6);
    return StatusOk;
}

// Adds the axis tables to a spec that is already filled. It works on a copy, so every early return
// leaves the stored record as it was, scaleData included.
void ownWarpAffineLinearAxisInit(const int64_t* srcSize, const int64_t* dstSize, int dataType, const double* coeffs,
                                 int direction, int border, void* pSpec)
{
    WarpSpec s = ownWarpSpecLoad(pSpec);
    // An integral shift or any status other than StatusOk, the warning included, gets no tables.
    if (s.shiftInfo || s.status != StatusOk)
        return;
    double F[6];
    if (direction == 0)
        std::memcpy(F, coeffs, sizeof F);
    else
        ownAffineInvert(coeffs, F);
    if (!ownWarpAffineIsAxisScale(dataType, F, 2))
        return;
    const int64_t dw = dstSize[0], dh = dstSize[1];
    const int64_t whole[4] = {0, 0, dw, dh}, dstRect[4] = {0, 0, dw - 1, dh - 1};
    int64_t D[4], R[4];
    if (!ownWarpAffineScaleDstRect(srcSize, whole, F, 2, border, D))
        return;
    bool have;
    // R is the destination rectangle the tables serve. Border 6 takes the source grown by one
    // pixel per side, since positions that close still mix with edge pixels. Border 1 gives every
    // destination pixel a value and takes them all; the rest stay inside the source.
    if (border == 6) {
        const double outer[4] = {-1, -1, double(srcSize[0]), double(srcSize[1])};
        have = ownWarpScaleTouchedRect(outer, dstRect, F, 2, R) != 0;
    } else if (border == 1) {
        std::memcpy(R, dstRect, sizeof R);
        have = true;
    } else {
        have = ownWarpScaleInsideRect(srcSize, dstRect, F, 2, R) != 0;
    }
    if (!have)
        return;
    int32_t extra = 0, initBytes = 0;
    int64_t S = 0, B = 0;
    // extra is taken off the end of the S counted bytes, so an S below it would put the record in
    // front of the spec.
    if (ownWarpScaleSpecSize(srcSize, R, 2, dataType, &extra, &initBytes) != 0 ||
        ownWarpAffineGetSize(srcSize, dstSize, dataType, coeffs, 2, direction, border, &S, &B) < 0 || S < extra)
        return;
    // The record's own bytes and slack end the counted size; its start is
    // rounded up to 8 bytes (the spec itself may lie at any address).
    char* at = static_cast<char*>(pSpec) + (S - extra);
    auto* rec = reinterpret_cast<WarpAxisScaleInfo*>((reinterpret_cast<uintptr_t>(at) + 7) & ~uintptr_t(7));
    if (ownWarpAffineAxisScaleSetup(srcSize, R, F, border, rec) < 0)
        return;
    // scaleData is an address within the spec's own memory, so the spec must stay where it was
    // initialised.
    s.scaleData = rec;
    std::memcpy(pSpec, &s, sizeof s);
}

template <class T, int C>
StatusCode ownWarpAffineLinearAxisProcess(const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep,
                                          const int64_t* offset, const int64_t* size, const WarpSpec& spec,
                                          void* pBuffer, const T* borderValue)
{
    constexpr int32_t P = int32_t(C * sizeof(T));
    const int64_t x = offset[0], y = offset[1], xEnd = x + size[0] - 1, yEnd = y + size[1] - 1;
    const WarpAxisScaleInfo& a = *static_cast<const WarpAxisScaleInfo*>(spec.scaleData);
    int64_t x0 = x, x1 = xEnd, y0 = y, y1 = yEnd;
    // Border 1 keeps the whole tile at this point; the other kinds are first cut to the span
    // table, the outer one where it exists.
    if (spec.border != 1) {
        const bool outer = spec.outerSpans != nullptr;
        const WarpRowSpans* t = outer ? spec.outerSpans : spec.coveredSpans;
        const int32_t tf = outer ? spec.outerFirstRow : spec.coveredFirstRow;
        const int32_t tl = outer ? spec.outerLastRow : spec.coveredLastRow;
        if (tf <= tl && t) {
            // The first span stands for all rows, because an axis-aligned scale maps the source
            // rectangle to a rectangle.
            const WarpRowSpans p = ownSpanAt(t, 0);
            x0 = std::max<int64_t>(x, p.first), x1 = std::min<int64_t>(xEnd, p.last);
            y0 = std::max<int64_t>(y, tf), y1 = std::min<int64_t>(yEnd, tl);
        } else {
            // Without any rows, the empty x range leads to the exit below.
            x1 = x0 - 1;
        }
    }
    // The tables cover the rectangle: a constant kind with in-memory flags
    // has tables over the inner rectangle while its outer spans reach one
    // pixel further; those pixels are left as they are.
    x0 = std::max<int64_t>(x0, a.cols.first), x1 = std::min<int64_t>(x1, a.cols.last);
    y0 = std::max<int64_t>(y0, a.rows.first), y1 = std::min<int64_t>(y1, a.rows.last);
    char* const d = reinterpret_cast<char*>(pDst);
    // The source does not reach this tile: border 6 fills it whole, any other border leaves pDst
    // untouched.
    if (x1 < x0 || y1 < y0) {
        if (spec.border == 6)
            ownSetRegion(borderValue, P, pDst, dstStep, size[0], size[1]);
        return StatusOk;
    }
    // Four strips surround the rectangle. The side strips cover only rows y0 to y1, so no pixel is
    // filled twice. For 100 columns at x = 0 with x0 = 10 and x1 = 89 both sides are 10 wide; a
    // strip may also be 0 wide or high.
    if (spec.border == 6) {
        ownSetRegion(borderValue, P, d, dstStep, size[0], y0 - y);
        ownSetRegion(borderValue, P, d + (y0 - y) * dstStep, dstStep, x0 - x, y1 - y0 + 1);
        ownSetRegion(borderValue, P, d + (y0 - y) * dstStep + (x1 + 1 - x) * P, dstStep, xEnd - x1, y1 - y0 + 1);
        ownSetRegion(borderValue, P, d + (y1 + 1 - y) * dstStep, dstStep, size[0], yEnd - y1);
    }
    const int64_t rect[4] = {x0, y0, x1, y1};
    T* tile = reinterpret_cast<T*>(d + (y0 - y) * dstStep + (x0 - x) * P);
    ownWarpAffineLinearAxis<T, C>(pSrc, srcStep, tile, dstStep, rect, spec.border, borderValue, a, pBuffer);
    return StatusOk;
}

// The template body is in this file alone, so callers elsewhere link against these instances;
// uint8_t has none here.
#define ZYL_WARP_AXIS_INSTANCE(T)                                                                                \
    template StatusCode ownWarpAffineLinearAxisProcess<T, 1>(const T*, int64_t, T*, int64_t, const int64_t*,    \
                                                             const int64_t*, const WarpSpec&, void*, const T*); \
    template StatusCode ownWarpAffineLinearAxisProcess<T, 3>(const T*, int64_t, T*, int64_t, const int64_t*,    \
                                                             const int64_t*, const WarpSpec&, void*, const T*); \
    template StatusCode ownWarpAffineLinearAxisProcess<T, 4>(const T*, int64_t, T*, int64_t, const int64_t*,    \
                                                             const int64_t*, const WarpSpec&, void*, const T*);
ZYL_WARP_AXIS_INSTANCE(uint16_t)
ZYL_WARP_AXIS_INSTANCE(int16_t)
ZYL_WARP_AXIS_INSTANCE(float)
