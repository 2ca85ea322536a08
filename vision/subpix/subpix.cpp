// Sub-pixel copies of one-channel images: a region displaced by a fraction
// of a pixel, and a window around a sub-pixel point with the source's edge
// pixels repeated beyond it (plus the rectangle of the window that lies
// wholly inside). Bilinear weights: 14-bit fixed point for byte sources
// into bytes or words, single precision otherwise.
#include "zylvision.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <type_traits>

namespace {

// Steps count bytes, not elements, so the pointer is moved as bytes and then cast back. The offset
// is computed in 64 bits, so large images do not overflow it.
template <class T>
const T* rowAt(const T* p, int64_t step, int64_t y)
{
    return reinterpret_cast<const T*>(reinterpret_cast<const uint8_t*>(p) + step * y);
}
// The same byte arithmetic for rows that are written.
template <class T>
T* rowAt(T* p, int64_t step, int64_t y)
{
    return reinterpret_cast<T*>(reinterpret_cast<uint8_t*>(p) + step * y);
}

// ---- Weights -------------------------------------------------------------------

struct Fixed {
    // Corner weights in units of 1/16384. fixedWeights makes them add up to exactly 16384, so a
    // flat area keeps its value.
    int32_t tl, tr, bl, br;
    // Weights for one axis alone, with ax + qx = 16384 and ay + qy = 16384. The window copy uses
    // them where only two pixels are blended.
    int32_t ax, qx, ay, qy;
};

// 14-bit fraction, saturated: a point beyond the int32 range (or NaN) leaves
// a fraction that no pixel uses, which must still not be converted out of
// range.
int32_t fixedQ(float f)
{
    // Rounds to the nearest step: 0.25 gives floor(4096.5) = 4096.
    const float v = std::floor(std::fma(f, 16384.0f, 0.5f));
    return v >= 16384.0f ? 16384 : v > 0.0f ? int32_t(v) : 0;
}

// Turns two fractions into four corner weights. For 0.5 and 0.5 each product is 8192 * 8192 =
// 2^26, and each weight first comes out as 4097. The sum 16388 is 4 too large, so TL drops to 4093
// and the total is 16384 again.
Fixed fixedWeights(float fx, float fy)
{
    Fixed w;
    w.qx = std::min(std::max(fixedQ(fx), 0), 16384);
    w.qy = std::min(std::max(fixedQ(fy), 0), 16384);
    w.ax = 16384 - w.qx;
    w.ay = 16384 - w.qy;
    // The added 16384 is a whole unit after the shift, so each weight is the truncated product
    // plus one and is never zero. The largest product, 2^28, fits in 32 bits.
    uint32_t v[4] = {(uint32_t(w.ax) * uint32_t(w.ay) + 16384u) >> 14, (uint32_t(w.qx) * uint32_t(w.ay) + 16384u) >> 14,
                     (uint32_t(w.ax) * uint32_t(w.qy) + 16384u) >> 14, (uint32_t(w.qx) * uint32_t(w.qy) + 16384u) >> 14};
    // The excess over 16384 comes off the largest; ties in the order TL,
    // BL, TR, BR.
    const int order[4] = {0, 2, 1, 3};
    // The strict comparison keeps the first of equal weights in the given order.
    int big = 0;
    for (int i : order)
        if (v[i] > v[big])
            big = i;
    // The exact products add up to 2^28, so after truncation and the added units the excess is
    // between 1 and 4. The largest weight is at least 4096 and stays positive.
    const uint32_t sum = v[0] + v[1] + v[2] + v[3];
    v[big] -= sum - 16384u;
    w.tl = int32_t(v[0]);
    w.tr = int32_t(v[1]);
    w.bl = int32_t(v[2]);
    w.br = int32_t(v[3]);
    return w;
}

// The scaled 16-bit result of a 14-bit fixed-point sum: (s + 2^(sf+13)) >>
// (sf + 14); scale factors beyond the meaningful range saturate.
uint16_t scaled(int64_t s, int32_t sf)
{
    // The bounds keep both shifts inside 64 bits. At 62 the rounding term is 2^61, and at -40 a
    // sum of at most 255 * 16384, below 2^22, grows to less than 2^62.
    const int64_t k = std::min<int64_t>(std::max<int64_t>(int64_t(sf) + 14, -40), 62);
    int64_t v;
    // Halves round up: pixel 101 with factor 1 has s = 1654784 and k = 15, and (1654784 + 16384)
    // >> 15 is 51. A k of zero or less multiplies instead, and the clamp below saturates the
    // result.
    if (k > 0)
        v = (s + (int64_t(1) << (k - 1))) >> k;
    else
        v = s * (int64_t(1) << -k);
    return uint16_t(std::min<int64_t>(std::max<int64_t>(v, 0), 65535));
}

struct FloatW {
    // Corner weights in the order top left, top right, bottom left, bottom right. r is the
    // vertical top weight over the bottom one, and only the ratio rows of copyFloatRows read it.
    float w00, w10, w01, w11, r;
};

// Keeps only the distance to the next lower whole pixel: 1.25 gives 0.25 and -0.25 gives 0.75. The
// whole part is dropped, so a caller who wants a whole-pixel shift must move the source pointer.
// The two formulas for negative input agree mathematically but can round differently. A tiny
// negative shift can round up to 1.0.
float fraction(float d, bool fixedForm)
{
    const float t = std::trunc(d);
    float f = d - t;
    if (f < 0.0f)
        f = fixedForm ? (d + 1.0f) - t : f + 1.0f;
    return f;
}

// ---- Sub-pixel copy -------------------------------------------------------------

enum class Form { Fixed8, Fixed16, Word, Float };

// Direct form; integer sources convert exactly.
inline float direct(float s00, float s10, float s01, float s11, const FloatW& w)
{
    const float a = s00 * w.w00;
    const float b = s10 * w.w10;
    const float c = s01 * w.w01;
    const float d = s11 * w.w11;
    // The top pair and the bottom pair are summed separately and then joined. Another grouping
    // could change the last bits.
    return (a + b) + (c + d);
}

// Bilinear rows in single precision. It reads one column to the right of the region and one row
// below it, whatever the fractions are, so the source must hold w + 1 by h + 1 pixels. With pairs
// set, odd rows use the ratio form: for h = 5 these are rows 1 and 3, while 0, 2 and 4 use the
// direct form.
template <class S, class D>
void copyFloatRows(const S* src, int32_t srcStep, D* dst, int32_t dstStep, int64_t w, int64_t h, const FloatW& wt,
                   bool pairs)
{
    for (int64_t y = 0; y < h; ++y) {
        const S* s0 = rowAt(src, srcStep, y);
        const S* s1 = rowAt(src, srcStep, y + 1);
        D* d = rowAt(dst, dstStep, y);
        const bool ratio = pairs && (y % 2 == 1) && y < 2 * (h / 2);
        if (ratio) {
            for (int64_t x = 0; x < w; ++x) {
                // The bottom half of the pair's first row, scaled to the top
                // half of this one.
                const float a = float(s0[x]) * wt.w01 + float(s0[x + 1]) * wt.w11;
                // The lower source row uses the same bottom weights, without the scaling.
                const float b = float(s1[x]) * wt.w01 + float(s1[x + 1]) * wt.w11;
                // The factor r turns bottom weights into top weights. With a vertical fraction of
                // 0.25 it is 0.75 / 0.25 = 3, so 0.25 becomes 0.75. The value equals the direct
                // form except for rounding.
                d[x] = D(a * wt.r + b);
            }
        } else {
            for (int64_t x = 0; x < w; ++x) {
                // Word results are rounded by nearbyint, which takes halves to the even number in
                // the default rounding mode. Float results are stored as they are.
                const float v = direct(float(s0[x]), float(s0[x + 1]), float(s1[x]), float(s1[x + 1]), wt);
                if constexpr (std::is_same_v<D, uint16_t>)
                    d[x] = uint16_t(uint32_t(int32_t(std::nearbyint(v))));
                else
                    d[x] = v;
            }
        }
    }
}

// Shared body of the plain sub-pixel copies. Bytes into bytes or words use the fixed-point
// weights, and the other type pairs go through copyFloatRows. sf matters only for bytes into
// words, and minY only for float destinations. Both forms read one column and one row past the
// region.
template <class S, class D>
StatusCode copySubpix(const S* src, int32_t srcStep, D* dst, int32_t dstStep, RoiSize roi, float dx, float dy,
                      int32_t sf, float minY, int pairRule)
{
    constexpr int64_t ss = sizeof(S), ds = sizeof(D);
    // The order of the checks decides which status a call with several bad arguments gets: null
    // pointer, size, step, then step alignment.
    if (!src || !dst)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    // The width is at least 1 here, so this also rejects zero and negative steps. The 64-bit
    // products cannot overflow.
    if (int64_t(srcStep) < ss * roi.width || int64_t(dstStep) < ds * roi.width)
        return StatusBadStep;
    // Rows of wider elements must begin on a whole element, so a step of 7 bytes is refused for
    // words.
    if ((ss > 1 && srcStep % ss != 0) || (ds > 1 && dstStep % ds != 0))
        return StatusStepNotMultiple;
    const int64_t w = roi.width, h = roi.height;
    constexpr bool fixedForm = std::is_same_v<S, uint8_t> && !std::is_same_v<D, float>;
    const float fx = fraction(dx, fixedForm), fy = fraction(dy, fixedForm);
    if constexpr (fixedForm) {
        const Fixed wt = fixedWeights(fx, fy);
        for (int64_t y = 0; y < h; ++y) {
            const uint8_t* s0 = rowAt(src, srcStep, y);
            const uint8_t* s1 = rowAt(src, srcStep, y + 1);
            D* d = rowAt(dst, dstStep, y);
            for (int64_t x = 0; x < w; ++x) {
                // The weights are positive and add up to 16384, so the sum is at most 255 * 16384
                // = 4177920 and fits in 32 bits.
                const int32_t s = wt.tl * s0[x] + wt.tr * s0[x + 1] + wt.bl * s1[x] + wt.br * s1[x + 1];
                if constexpr (std::is_same_v<D, uint8_t>)
                    d[x] = uint8_t(std::min(std::max((s + 8192) >> 14, 0), 255));
                else
                    d[x] = scaled(s, sf);
            }
        }
        return StatusOk;
    } else {
        float fxx = fx, fyy = fy;
        // Float destinations raise very small fractions to a floor. For fyy this keeps the
        // division b / fyy finite. The comparison is false for NaN, so a NaN fraction becomes the
        // floor as well.
        if constexpr (std::is_same_v<D, float>) {
            fxx = fx > 1e-6f ? fx : 1e-6f;
            fyy = fy > minY ? fy : minY;
        }
        const float a = 1.0f - fxx, b = 1.0f - fyy;
        FloatW wt{b * a, b * fxx, fyy * a, fyy * fxx, b / fyy};
        // Rule 0 never uses the ratio form. Rule 1 uses it up to 64 by 64. Rule 2 needs two rows
        // above a width of 128 and four rows otherwise. Rule 3 needs four rows and a width of at
        // most 128. A region of 200 by 2 is thus paired under rule 2 but not under rule 3.
        bool pairs = false;
        if (pairRule == 1)
            pairs = w <= 64 && h <= 64;
        else if (pairRule == 2)
            pairs = (w > 128 && h >= 2) || (w <= 128 && h >= 4);
        else if (pairRule == 3)
            pairs = w <= 128 && h >= 4;
        copyFloatRows<S, D>(src, srcStep, dst, dstStep, w, h, wt, pairs);
        return StatusOk;
    }
}

// ---- Window with intersection ---------------------------------------------------

// Per member: the arithmetic of the bands' horizontal formula, of the
// middle band's edge parts and of its middle part.
struct Rules {
    bool hFused, edgeFused, midFused;
};

// Copies a window centred on point, repeating the source's edge pixels outside it. The origin is
// found first, then the inclusive range of window pixels whose four neighbours lie in the source,
// and the rows are filled last. pMin and pMax receive that range, and an empty one has a maximum
// one below its minimum. After an error status neither the destination nor the two points have
// been written.
template <class S, class D>
StatusCode copySubpixIntersect(const S* src, int32_t srcStep, RoiSize sroi, D* dst, int32_t dstStep, RoiSize roi,
                               ImagePoint32f point, ImagePoint* pMin, ImagePoint* pMax, int32_t sf, Rules rules)
{
    constexpr int64_t ss = sizeof(S), ds = sizeof(D);
    if (!src || !dst)
        return StatusNullPointer;
    if (!pMin || !pMax)
        return StatusNullPointer;
    if (sroi.width < 1 || sroi.height < 1 || roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (int64_t(srcStep) < ss * sroi.width || int64_t(dstStep) < ds * roi.width)
        return StatusBadStep;
    if ((ss > 1 && srcStep % ss != 0) || (ds > 1 && dstStep % ds != 0))
        return StatusStepNotMultiple;
    const int64_t W = roi.width, H = roi.height, SW = sroi.width, SH = sroi.height;
    // Finds the first source index i and the fraction f for a window of n pixels. With p = 0.25
    // and n = 3, a is -0.75, s is 2.25 and t is 2, so i is -1 and f is 0.25. Adding n before
    // truncating makes the cast act as a floor for origins down to -n. Further left the whole
    // window is outside, and the fraction no longer matters.
    auto origin = [](float p, int64_t n, int64_t& i, float& f) {
        const float a = std::fma(float(n - 1), -0.5f, p);
        const float s = a + float(n);
        int64_t t;
        // The negated test also catches NaN, which gets t = 0 and so puts the window just before
        // the source. Values outside the int32 range are pinned, since converting them would be
        // undefined.
        if (!(s < 2147483648.0f))
            t = s != s ? 0 : INT32_MAX;
        else if (s <= -2147483648.0f)
            t = INT32_MIN;
        else
            t = int64_t(int32_t(s));
        i = t - n;
        f = a - float(i);
    };
    int64_t ix, iy;
    float fx, fy;
    origin(point.x, W, ix, fx);
    origin(point.y, H, iy, fy);
    // Counts the window columns and rows before the source, capped at the window size. With ix =
    // -1, column 0 is outside and column 1 is the first to be interpolated.
    int64_t minX = std::min<int64_t>(std::max<int64_t>(-ix, 0), W), minY = std::min<int64_t>(std::max<int64_t>(-iy, 0), H);
    // Interpolation also needs the right neighbour, so the last usable column is the one that
    // reads SW - 2 and SW - 1. With SW = 10, W = 5 and ix = 7 that is column 1, and columns 2 to 4
    // repeat pixel 9.
    int64_t maxX = ix + W < SW ? W - 1 : SW - 2 - ix;
    int64_t maxY = iy + H < SH ? H - 1 : SH - 2 - iy;
    // A window that starts past the right edge gets the fixed empty range 0 to -1, and its columns
    // then count as right edge.
    if (std::max<int64_t>(ix, 0) >= SW) {
        minX = 0;
        maxX = -1;
    }
    if (std::max<int64_t>(iy, 0) >= SH) {
        minY = 0;
        maxY = -1;
    }
    pMin->x = int32_t(minX);
    pMin->y = int32_t(minY);
    pMax->x = int32_t(maxX);
    pMax->y = int32_t(maxY);

    // At 25 or more interpolated columns, byte sources with a float destination switch to fused
    // arithmetic. Other sources follow the rules without regard to the width, and the fixed-point
    // form does not use fusion.
    const bool wide = maxX - minX + 1 >= 25;
    constexpr bool fixed8 = std::is_same_v<S, uint8_t> && !std::is_same_v<D, float>;
    const Fixed fw = fixedWeights(fx, fy);
    const float ax = 1.0f - fx, ay = 1.0f - fy;
    const float w00 = ay * ax, w10 = ay * fx, w01 = fy * ax, w11 = fy * fx;
    const bool edgeFused = rules.edgeFused && (!std::is_same_v<S, uint8_t> || wide);
    const bool midFused = rules.midFused && (!std::is_same_v<S, uint8_t> || wide);

    // Does no clamping, so callers must pass coordinates inside the source.
    auto s = [&](int64_t x, int64_t y) { return rowAt(src, srcStep, y)[x]; };
    // Stored value of a fixed-point sum.
    auto fixOut = [&](int64_t v) -> D {
        if constexpr (std::is_same_v<D, uint8_t>)
            return D(std::min<int64_t>(std::max<int64_t>((v + 8192) >> 14, 0), 255));
        else
            return D(scaled(v, sf));
    };
    // A repeated pixel is raised to the 14-bit scale and goes through the same rounding and
    // scaling as a blend. With scale factor 1 a pixel of 100 is stored as 50, in step with its
    // neighbours.
    auto one = [&](S v) -> D {
        if constexpr (fixed8)
            return fixOut(int64_t(v) * 16384);
        else
            return D(v);
    };
    // Blends two pixels along one axis: horizontally for the band rows, vertically for the edge
    // columns. The fused form rounds the first product by itself and the second together with the
    // sum.
    auto two = [&](S a, S b, float fa, float fb, int32_t qa, int32_t qb, bool fused, bool band) -> D {
        if constexpr (fixed8) {
            return fixOut(int64_t(qa) * a + int64_t(qb) * b);
        } else {
            const float v = fused ? std::fma(fb, float(b), fa * float(a)) : fa * float(a) + fb * float(b);
            if constexpr (std::is_same_v<D, uint16_t>) {
                // Band rows cut the fraction off, while the edge columns round to nearest: 10.75
                // becomes 10 in a band and 11 at an edge.
                if (band)
                    return D(uint32_t(v));
                // The cap comes before the narrowing to 16 bits, where a value above 65535 would
                // wrap round.
                return D(uint32_t(int32_t(std::nearbyint(std::min(v, 65535.0f)))));
            } else {
                return D(v);
            }
        }
    };
    // Blends four neighbours. The row loop below calls it only for the unfused float form.
    auto four = [&](S s00, S s10, S s01, S s11) -> D {
        if constexpr (fixed8) {
            return fixOut(int64_t(fw.tl) * s00 + int64_t(fw.tr) * s10 + int64_t(fw.bl) * s01 + int64_t(fw.br) * s11);
        } else {
            float v;
            if (midFused) {
                v = w00 * float(s00);
                v = std::fma(w10, float(s10), v);
                v = std::fma(w01, float(s01), v);
                v = std::fma(w11, float(s11), v);
            } else {
                const float a = float(s00) * w00, b = float(s10) * w10, c = float(s01) * w01, d = float(s11) * w11;
                v = (a + b) + (c + d);
            }
            if constexpr (std::is_same_v<D, uint16_t>)
                return D(uint32_t(int32_t(std::nearbyint(std::min(v, 65535.0f)))));
            else
                return D(v);
        }
    };
    // A band row made from one source row.
    auto bandRow = [&](int64_t sy, D* d) {
        // The three cases also cover empty ranges. For 0 to -1 every column is past the maximum
        // and takes the last pixel, and for W to W - 1 every column is before the minimum and
        // takes the first.
        for (int64_t j = 0; j < W; ++j) {
            if (j < minX)
                d[j] = one(s(0, sy));
            else if (j > maxX)
                d[j] = one(s(SW - 1, sy));
            else
                d[j] = two(s(ix + j, sy), s(ix + j + 1, sy), ax, fx, fw.ax, fw.qx, rules.hFused, true);
        }
    };
    // Rows before the range repeat source row 0 and rows after it repeat row SH - 1. There the two
    // vertical neighbours would be the same row, so only the horizontal blend remains. Rows
    // between them use source rows y and y + 1.
    for (int64_t i = 0; i < H; ++i) {
        D* d = rowAt(dst, dstStep, i);
        if (i < minY) {
            bandRow(0, d);
        } else if (i > maxY) {
            bandRow(SH - 1, d);
        } else {
            const int64_t y = iy + i;
            // Left of the source both horizontal neighbours are column 0, so only the vertical
            // blend is needed.
            for (int64_t j = 0; j < std::min(minX, W); ++j)
                d[j] = two(s(0, y), s(0, y + 1), ay, fy, fw.ay, fw.qy, edgeFused, false);
            // Starts right after the interpolated part, so the left, middle and right loops write
            // each column once, even when the middle is empty.
            for (int64_t j = std::max<int64_t>(maxX + 1, 0); j < W; ++j)
                d[j] = two(s(SW - 1, y), s(SW - 1, y + 1), ay, fy, fw.ay, fw.qy, edgeFused, false);
            // With no middle part the pointers below must not be formed, since ix may lie far
            // outside the source.
            if (maxX < minX)
                continue;
            // The middle part straight from the two source rows.
            const S* __restrict a = rowAt(src, srcStep, y) + ix;
            // ix can be negative here, but j starts at minX, which is then at least -ix, so the
            // first pixel read is column 0 or later.
            const S* __restrict b = rowAt(src, srcStep, y + 1) + ix;
            // The qualifier promises that the destination row does not overlap the two source
            // rows, so copying in place is not allowed.
            D* __restrict o = d;
            if constexpr (fixed8) {
                const int32_t tl = fw.tl, tr = fw.tr, bl = fw.bl, br = fw.br;
                for (int64_t j = minX; j <= maxX; ++j) {
                    const int32_t v = tl * a[j] + tr * a[j + 1] + bl * b[j] + br * b[j + 1];
                    if constexpr (std::is_same_v<D, uint8_t>)
                        o[j] = uint8_t(std::min(std::max((v + 8192) >> 14, 0), 255));
                    else
                        o[j] = scaled(v, sf);
                }
            } else if (midFused) {
                // The same chain of fused steps as in four. The order of the corners decides the
                // rounding and must stay the same in both places.
                for (int64_t j = minX; j <= maxX; ++j) {
                    float v = w00 * float(a[j]);
                    v = std::fma(w10, float(a[j + 1]), v);
                    v = std::fma(w01, float(b[j]), v);
                    v = std::fma(w11, float(b[j + 1]), v);
                    if constexpr (std::is_same_v<D, uint16_t>)
                        o[j] = D(uint32_t(int32_t(std::nearbyint(std::min(v, 65535.0f)))));
                    else
                        o[j] = D(v);
                }
            } else {
                for (int64_t j = minX; j <= maxX; ++j)
                    o[j] = four(a[j], a[j + 1], b[j], b[j + 1]);
            }
        }
    }
    return StatusOk;
}

// ---- Line sampling ----------------------------------------------------------------

template <class T, int Ch>
StatusCode sampleLine(const T* src, int32_t srcStep, RoiSize roi, T* dst, ImagePoint p1, ImagePoint p2)
{
    // Element size in bytes, for the step checks. dst has no step: the samples are written one
    // after another, with Ch values per pixel.
    constexpr int64_t e = sizeof(T);
    if (!src || !dst)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (int64_t(srcStep) < Ch * e * roi.width)
        return StatusBadStep;
    if (e > 1 && srcStep % e != 0)
        return StatusStepNotMultiple;
    // Both end points must lie inside the image. The walk never leaves the rectangle they span, so
    // the loop needs no further bounds checks.
    if (p1.x < 0 || p1.y < 0 || p2.x < 0 || p2.y < 0 || p1.x >= roi.width || p2.x >= roi.width ||
        p1.y >= roi.height || p2.y >= roi.height)
        return StatusOutOfRange;
    const int64_t dx = int64_t(p2.x) - p1.x, dy = int64_t(p2.y) - p1.y;
    const int64_t sx = dx >= 0 ? 1 : -1, sy = dy >= 0 ? 1 : -1;
    const int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    // The longer axis advances on every sample and the shorter one only when the error asks for
    // it. Equal lengths count as y-major and move diagonally.
    const bool xMajor = adx > ady;
    const int64_t major = xMajor ? adx : ady, minor = xMajor ? ady : adx;
    // Starting at half of the full turn 2 * major centres the steps. From (0,0) to (5,2) the error
    // starts at 5 and the samples are (0,0), (1,0), (2,1), (3,1), (4,2) and (5,2).
    int64_t err = major;
    int64_t x = p1.x, y = p1.y;
    // Both ends are included, so dst must hold (major + 1) * Ch elements. Two equal points give a
    // single pixel.
    for (int64_t i = 0; i <= major; ++i) {
        const T* px = rowAt(src, srcStep, y) + x * Ch;
        for (int c = 0; c < Ch; ++c)
            dst[i * Ch + c] = px[c];
        // The minor axis steps only when the error falls below zero, so an exact half stays on the
        // starting side. From (0,0) to (2,1) the middle sample is (1,0), but from (2,1) to (0,0)
        // it is (1,1).
        err -= 2 * minor;
        const bool step = err < 0;
        err += step ? 2 * major : 0;
        if (xMajor) {
            y += step ? sy : 0;
            x += sx;
        } else {
            x += step ? sx : 0;
            y += sy;
        }
    }
    return StatusOk;
}

} // namespace

// The fixed-point path ignores the floor and the pair rule, so both are passed as zero.
extern "C" ZYLVISION_API StatusCode zyliCopySubpix_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst,
                                                         int32_t dstStep, RoiSize roiSize, float dx, float dy)
{
    return copySubpix<uint8_t, uint8_t>(pSrc, srcStep, pDst, dstStep, roiSize, dx, dy, 0, 0.0f, 0);
}

// A positive scaleFactor divides the result by a power of two and a negative one multiplies it,
// with saturation to 0 to 65535.
extern "C" ZYLVISION_API StatusCode zyliCopySubpix_8u16u_C1R_Sfs(const uint8_t* pSrc, int32_t srcStep,
                                                                uint16_t* pDst, int32_t dstStep, RoiSize roiSize,
                                                                float dx, float dy, int32_t scaleFactor)
{
    return copySubpix<uint8_t, uint16_t>(pSrc, srcStep, pDst, dstStep, roiSize, dx, dy, scaleFactor, 0.0f, 0);
}

// Words use single-precision weights with no floor on the fractions, and rule 0 keeps every row in
// the direct form.
extern "C" ZYLVISION_API StatusCode zyliCopySubpix_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst,
                                                          int32_t dstStep, RoiSize roiSize, float dx, float dy)
{
    return copySubpix<uint16_t, uint16_t>(pSrc, srcStep, pDst, dstStep, roiSize, dx, dy, 0, 0.0f, 0);
}

// The vertical floor is 1e-6, the same as the horizontal one, and rule 1 limits the ratio form to
// regions up to 64 by 64.
extern "C" ZYLVISION_API StatusCode zyliCopySubpix_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst,
                                                          int32_t dstStep, RoiSize roiSize, float dx, float dy)
{
    return copySubpix<float, float>(pSrc, srcStep, pDst, dstStep, roiSize, dx, dy, 0, 1e-6f, 1);
}

// The vertical floor is smaller here, 1e-9, while the horizontal one stays at 1e-6.
extern "C" ZYLVISION_API StatusCode zyliCopySubpix_8u32f_C1R(const uint8_t* pSrc, int32_t srcStep, float* pDst,
                                                            int32_t dstStep, RoiSize roiSize, float dx, float dy)
{
    return copySubpix<uint8_t, float>(pSrc, srcStep, pDst, dstStep, roiSize, dx, dy, 0, 1e-9f, 2);
}

extern "C" ZYLVISION_API StatusCode zyliCopySubpix_16u32f_C1R(const uint16_t* pSrc, int32_t srcStep, float* pDst,
                                                             int32_t dstStep, RoiSize roiSize, float dx, float dy)
{
    return copySubpix<uint16_t, float>(pSrc, srcStep, pDst, dstStep, roiSize, dx, dy, 0, 1e-9f, 3);
}

// The rules have no effect on bytes into bytes, because that form is computed in fixed point.
extern "C" ZYLVISION_API StatusCode zyliCopySubpixIntersect_8u_C1R(const uint8_t* pSrc, int32_t srcStep,
                                                                  RoiSize srcRoiSize, uint8_t* pDst, int32_t dstStep,
                                                                  RoiSize dstRoiSize, ImagePoint32f point,
                                                                  ImagePoint* pMin, ImagePoint* pMax)
{
    return copySubpixIntersect<uint8_t, uint8_t>(pSrc, srcStep, srcRoiSize, pDst, dstStep, dstRoiSize, point, pMin,
                                                 pMax, 0, {false, false, false});
}

extern "C" ZYLVISION_API StatusCode zyliCopySubpixIntersect_8u16u_C1R_Sfs(const uint8_t* pSrc, int32_t srcStep,
                                                                         RoiSize srcRoiSize, uint16_t* pDst,
                                                                         int32_t dstStep, RoiSize dstRoiSize,
                                                                         ImagePoint32f point, ImagePoint* pMin,
                                                                         ImagePoint* pMax, int32_t scaleFactor)
{
    return copySubpixIntersect<uint8_t, uint16_t>(pSrc, srcStep, srcRoiSize, pDst, dstStep, dstRoiSize, point, pMin,
                                                  pMax, scaleFactor, {false, false, false});
}

// Only the band rows above and below the source use fused arithmetic. The edge columns and the
// middle use separate products.
extern "C" ZYLVISION_API StatusCode zyliCopySubpixIntersect_16u_C1R(const uint16_t* pSrc, int32_t srcStep,
                                                                   RoiSize srcRoiSize, uint16_t* pDst,
                                                                   int32_t dstStep, RoiSize dstRoiSize,
                                                                   ImagePoint32f point, ImagePoint* pMin,
                                                                   ImagePoint* pMax)
{
    return copySubpixIntersect<uint16_t, uint16_t>(pSrc, srcStep, srcRoiSize, pDst, dstStep, dstRoiSize, point,
                                                   pMin, pMax, 0, {true, false, false});
}

extern "C" ZYLVISION_API StatusCode zyliCopySubpixIntersect_32f_C1R(const float* pSrc, int32_t srcStep,
                                                                   RoiSize srcRoiSize, float* pDst, int32_t dstStep,
                                                                   RoiSize dstRoiSize, ImagePoint32f point,
                                                                   ImagePoint* pMin, ImagePoint* pMax)
{
    return copySubpixIntersect<float, float>(pSrc, srcStep, srcRoiSize, pDst, dstStep, dstRoiSize, point, pMin, pMax,
                                             0, {true, true, true});
}

// Fusion is asked for everywhere, but the edge columns and the middle of a byte source use it only
// from 25 interpolated columns on. The band rows are fused at any width.
extern "C" ZYLVISION_API StatusCode zyliCopySubpixIntersect_8u32f_C1R(const uint8_t* pSrc, int32_t srcStep,
                                                                     RoiSize srcRoiSize, float* pDst,
                                                                     int32_t dstStep, RoiSize dstRoiSize,
                                                                     ImagePoint32f point, ImagePoint* pMin,
                                                                     ImagePoint* pMax)
{
    return copySubpixIntersect<uint8_t, float>(pSrc, srcStep, srcRoiSize, pDst, dstStep, dstRoiSize, point, pMin,
                                               pMax, 0, {true, true, true});
}

// Unlike the byte and float sources with a float result, words fuse only the band rows.
extern "C" ZYLVISION_API StatusCode zyliCopySubpixIntersect_16u32f_C1R(const uint16_t* pSrc, int32_t srcStep,
                                                                      RoiSize srcRoiSize, float* pDst,
                                                                      int32_t dstStep, RoiSize dstRoiSize,
                                                                      ImagePoint32f point, ImagePoint* pMin,
                                                                      ImagePoint* pMax)
{
    return copySubpixIntersect<uint16_t, float>(pSrc, srcStep, srcRoiSize, pDst, dstStep, dstRoiSize, point, pMin,
                                                pMax, 0, {true, false, false});
}

// pDst receives max(|dx|, |dy|) + 1 pixels without gaps, running from pt1 to pt2.
extern "C" ZYLVISION_API StatusCode zyliSampleLine_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize,
                                                         uint8_t* pDst, ImagePoint pt1, ImagePoint pt2)
{
    return sampleLine<uint8_t, 1>(pSrc, srcStep, roiSize, pDst, pt1, pt2);
}

// Three interleaved values are written per sample, so the buffer must be three times as long as
// for one channel.
extern "C" ZYLVISION_API StatusCode zyliSampleLine_8u_C3R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize,
                                                         uint8_t* pDst, ImagePoint pt1, ImagePoint pt2)
{
    return sampleLine<uint8_t, 3>(pSrc, srcStep, roiSize, pDst, pt1, pt2);
}

extern "C" ZYLVISION_API StatusCode zyliSampleLine_16u_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize,
                                                          uint16_t* pDst, ImagePoint pt1, ImagePoint pt2)
{
    return sampleLine<uint16_t, 1>(pSrc, srcStep, roiSize, pDst, pt1, pt2);
}

extern "C" ZYLVISION_API StatusCode zyliSampleLine_16u_C3R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize,
                                                          uint16_t* pDst, ImagePoint pt1, ImagePoint pt2)
{
    return sampleLine<uint16_t, 3>(pSrc, srcStep, roiSize, pDst, pt1, pt2);
}

extern "C" ZYLVISION_API StatusCode zyliSampleLine_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize roiSize,
                                                          float* pDst, ImagePoint pt1, ImagePoint pt2)
{
    return sampleLine<float, 1>(pSrc, srcStep, roiSize, pDst, pt1, pt2);
}

extern "C" ZYLVISION_API StatusCode zyliSampleLine_32f_C3R(const float* pSrc, int32_t srcStep, RoiSize roiSize,
                                                          float* pDst, ImagePoint pt1, ImagePoint pt2)
{
    return sampleLine<float, 3>(pSrc, srcStep, roiSize, pDst, pt1, pt2);
}
