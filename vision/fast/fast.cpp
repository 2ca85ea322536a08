// FAST-N corners: the segment test on a discrete circle (N contiguous points
// all brighter, or all darker, than the centre by more than the threshold),
// the score (the largest threshold at which the pixel still passes), the
// 3x3 suppression of corners with a stronger neighbour, an orientation bin
// from the circle's intensity moments, and the conversion of the corner
// image into a list of records. The object lives in the caller's block
// behind an offset byte.
#include "zylvision.h"

#include "signal/scalar/scalar.h"
#include "vision/fast/fast_rows.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace {

constexpr int32_t kFastTag = 0x4B617390;

// Circle tables: (dx, dy) pairs, entry 0 below the centre, then clockwise
// on an image drawn first row at the top.
constexpr int32_t kCircle1[] = {0, 1, -1, 1, -1, 0, -1, -1, 0, -1, 1, -1, 1, 0, 1, 1};
constexpr int32_t kCircle2[] = {0, 2, -1, 2, -2, 1, -2, 0, -2, -1, -1, -2, 0, -2, 1, -2, 2, -1, 2, 0, 2, 1, 1, 2};
constexpr int32_t kCircle3[] = {0, 3,  -1, 3,  -2, 2,  -3, 1, -3, 0, -3, -1, -2, -2, -1, -3,
                                0, -3, 1,  -3, 2,  -2, 3,  -1, 3, 0, 3,  1,  2,  2,  1,  3};
constexpr int32_t kCircle5[] = {0,  5,  -1, 5,  -2, 5,  -3, 4,  -4, 3,  -5, 2,  -5, 1,  -5, 0,
                                -5, -1, -5, -2, -4, -3, -3, -4, -2, -5, -1, -5, 0,  -5, 1,  -5,
                                2,  -5, 3,  -4, 4,  -3, 5,  -2, 5,  -1, 5,  0,  5,  1,  5,  2,
                                4,  3,  3,  4,  2,  5,  1,  5};
constexpr int32_t kCircle7[] = {0,  7,  -1, 7,  -2, 7,  -3, 6,  -4, 6,  -5, 5,  -6, 4,  -6, 3,  -7, 2,  -7, 1,
                                -7, 0,  -7, -1, -7, -2, -6, -3, -6, -4, -5, -5, -4, -6, -3, -6, -2, -7, -1, -7,
                                0,  -7, 1,  -7, 2,  -7, 3,  -6, 4,  -6, 5,  -5, 6,  -4, 6,  -3, 7,  -2, 7,  -1,
                                7,  0,  7,  1,  7,  2,  6,  3,  6,  4,  5,  5,  4,  6,  3,  6,  2,  7,  1,  7};
constexpr int32_t kCircle9[] = {
    0,  9,  -1, 9,  -2, 9,  -3, 9,  -4, 8,  -5, 8,  -6, 7,  -7, 6,  -8, 5,  -8, 4,  -9, 3,  -9, 2,  -9, 1,
    -9, 0,  -9, -1, -9, -2, -9, -3, -8, -4, -8, -5, -7, -6, -6, -7, -5, -8, -4, -8, -3, -9, -2, -9, -1, -9,
    0,  -9, 1,  -9, 2,  -9, 3,  -9, 4,  -8, 5,  -8, 6,  -7, 7,  -6, 8,  -5, 8,  -4, 9,  -3, 9,  -2, 9,  -1,
    9,  0,  9,  1,  9,  2,  9,  3,  8,  4,  8,  5,  7,  6,  6,  7,  5,  8,  4,  8,  3,  9,  2,  9,  1,  9};

int ownFastPoints(int32_t r)
{
    switch (r) {
    case 1: return 8;
    case 2: return 12;
    case 3: return 16;
    case 5: return 28;
    case 7: return 40;
    case 9: return 52;
    default: return 0;
    }
}

const int32_t* ownFastTable(int32_t r)
{
    switch (r) {
    case 1: return kCircle1;
    case 2: return kCircle2;
    case 3: return kCircle3;
    case 5: return kCircle5;
    case 7: return kCircle7;
    default: return kCircle9;
    }
}

bool ownFastOptionOk(int32_t o)
{
    return (o & ~0x23) == FastNCorners && !((o & FastNNonMaxSuppression) && !(o & FastNScore));
}

// The object's fixed part; the sine and cosine tables and the bin scale
// follow it.
struct FastNObj {
    int32_t id, dataType, numChannels, width, height, circleRadius, N, orientationBins, option;
    float threshold;
    int32_t thresholdInt;
    int32_t pad;
    const int32_t* circleTable;
};
static_assert(sizeof(FastNObj) == 56);

// The object named by byte 0 of the block, copied out (a block copied as a
// whole may sit anywhere). An offset outside 1 to 8 cannot come from Init
// and is not followed.
bool ownFastRead(const FastNSpec* spec, FastNObj& o)
{
    const uint8_t* b = reinterpret_cast<const uint8_t*>(spec);
    const int d = b[0];
    if (d < 1 || d > 8)
        return false;
    std::memcpy(&o, b + d, sizeof o);
    return o.id == kFastTag;
}

// The checks that the size query, Init, the detector and the list share
// after their own first ones: option, bins, radius, arc length.
StatusCode ownFastParamCheck(int32_t option, int32_t bins, int32_t radius, int32_t n, bool withRadius)
{
    if (!ownFastOptionOk(option))
        return StatusBadArgument;
    if ((option & FastNOrientation) && (bins < 1 || bins > 64))
        return StatusOutOfRange;
    if (!withRadius)
        return StatusOk;
    const int l = ownFastPoints(radius);
    if (l == 0)
        return StatusBadArgument;
    if (n < ((l >> 1) | 1) || n > l)
        return StatusOutOfRange;
    return StatusOk;
}

inline uint32_t ownBits(float f)
{
    return std::bit_cast<uint32_t>(f);
}

// One lane of the eight-lane arctangent: an odd polynomial of degree 17 on
// the octant, the special magnitudes settled apart.
float owncvAtan2_32f(float y, float x)
{
    const float ax = std::fabs(x), ay = std::fabs(y);
    const uint32_t lo = ownBits(0x1p-125f), hi = ownBits(0x1p123f);
    const bool special = ownBits(ax) < lo || ownBits(ay) < lo || ownBits(ax) >= hi || ownBits(ay) >= hi;
    const uint32_t sx = ownBits(x) & 0x80000000u, sy = ownBits(y) & 0x80000000u;
    if (!special) {
        float t, base;
        if (ay >= ax) {
            t = -ax / ay;
            base = 1.5707964f;
        } else {
            t = ay / ax;
            base = 0.0f;
        }
        const float s = t * t, s2 = s * s;
        const float e = std::fma(std::fma(std::fma(std::fma(0.0027187318f, s2, 0.041934505f), s2, 0.10614863f), s2,
                                          0.19991921f),
                                 s2, 1.0f);
        const float o = std::fma(std::fma(std::fma(-0.015573070f, s2, -0.074444123f), s2, -0.14197528f), s2,
                                 -0.33333042f);
        const float q = std::fma(s, o, e);
        float r = std::fma(q, t, base);
        r = std::bit_cast<float>(ownBits(r) | sx);
        if (x <= 0)
            r = r + 3.1415927f;
        return std::bit_cast<float>(ownBits(r) | sy);
    }
    if ((ax == 0 || ay == 0) && !std::isnan(x) && !std::isnan(y)) {
        float r = (ay >= ax && !(ax == 0 && ay == 0)) ? 1.5707964f : 0.0f;
        r = std::bit_cast<float>(ownBits(r) | sx);
        if (sx)
            r = r + 3.1415927f;
        return std::bit_cast<float>(ownBits(r) | sy);
    }
    float r;
    ownsAtan2Scalar_32f(&y, &x, &r);
    return r;
}

// Truncation to an integer, 0x80000000 for a value that does not fit.
inline int32_t ownTruncBin(float v)
{
    if (!(std::fabs(v) < 2147483648.0f))
        return INT32_MIN;
    return int32_t(v);
}

// The orientation bin of a corner (its low six bits go into the byte).
int ownFastOrientation(const uint8_t* p, int32_t step, const FastCtx& c, const int* d)
{
    float theta;
    if (c.r == 3 && c.n == 9) {
        int I[16];
        for (int i = 0; i < 16; ++i)
            I[i] = p[c.off[i]];
        (void)step;
        const float b1 = float((I[1] + I[15]) - (I[7] + I[9])), b2 = float((I[2] + I[14]) - (I[6] + I[10]));
        const float b3 = float((I[3] + I[13]) - (I[5] + I[11]));
        const float a1 = float((I[1] + I[7]) - (I[9] + I[15])), a2 = float((I[2] + I[6]) - (I[10] + I[14]));
        const float a3 = float((I[3] + I[5]) - (I[11] + I[13]));
        const float Y = std::fma(b3, 0.38268343f, std::fma(b2, 0.70710677f, std::fma(b1, 0.9238795f, float(I[0] - I[8]))));
        const float X = (std::fma(a3, 0.9238795f, std::fma(a2, 0.70710677f, a1 * 0.38268343f)) + float(I[4] - I[12])) +
                        9.99999997e-07f;
        theta = owncvAtan2_32f(Y, X);
        if (theta < 0)
            theta = theta + 6.2831855f;
    } else {
        float ss = 0, sc = 0;
        for (int i = 0; i < c.l; ++i) {
            ss = ss + float(double(d[i]) * c.sinA[i]);
            sc = sc + float(double(d[i]) * c.cosA[i]);
        }
        theta = float(std::atan2(double(sc), double(ss)));
        if (theta < 0)
            theta = float(double(theta) + 6.283185307179586);
    }
    return ownTruncBin(theta * c.binScale) & 63;
}

void ownFastFill(uint8_t* p, int32_t step, int64_t w, int64_t h)
{
    for (int64_t y = 0; y < h; ++y)
        std::memset(p + y * step, 0, size_t(w));
}

} // namespace

extern "C" {

ZYLVISION_API StatusCode zyliFastNGetSize(RoiSize srcSize, int32_t circleRadius, int32_t N, int32_t orientationBins, int32_t option, int32_t dataType, int32_t nChannels, int32_t* pSpecSize)
{
    if (!pSpecSize)
        return StatusNullPointer;
    if (srcSize.width < 1 || srcSize.height < 1)
        return StatusBadSize;
    if (dataType != DataType8u)
        return StatusBadDataType;
    if (nChannels != 1)
        return StatusBadChannelCount;
    const StatusCode st = ownFastParamCheck(option, orientationBins, circleRadius, N, true);
    if (st != StatusOk)
        return st;
    *pSpecSize = ownFastPoints(circleRadius) * 8 + 68;
    return StatusOk;
}

ZYLVISION_API StatusCode zyliFastNInit(RoiSize srcSize, int32_t circleRadius, int32_t N, int32_t orientationBins, int32_t option, float threshold, int32_t dataType, int32_t nChannels, FastNSpec* pSpec)
{
    if (!pSpec)
        return StatusNullPointer;
    if (srcSize.width < 1 || srcSize.height < 1)
        return StatusBadSize;
    if (threshold < 0)
        return StatusBadThreshold;
    if (dataType != DataType8u)
        return StatusBadDataType;
    if (nChannels != 1)
        return StatusBadChannelCount;
    const StatusCode st = ownFastParamCheck(option, orientationBins, circleRadius, N, true);
    if (st != StatusOk)
        return st;
    uint8_t* b = reinterpret_cast<uint8_t*>(pSpec);
    const int d = 8 - int(reinterpret_cast<uintptr_t>(b) % 8);
    b[0] = uint8_t(d);
    FastNObj o{};
    o.id = kFastTag;
    o.dataType = DataType8u;
    o.numChannels = 1;
    o.width = srcSize.width;
    o.height = srcSize.height;
    o.circleRadius = circleRadius;
    o.N = N;
    o.orientationBins = orientationBins;
    o.option = option;
    o.threshold = threshold;
    // A NaN threshold admits no corner.
    o.thresholdInt = !(threshold < 255.0f) ? 255 : int32_t(threshold);
    o.circleTable = ownFastTable(circleRadius);
    std::memcpy(b + d, &o, sizeof o);
    if (option & FastNOrientation) {
        const int l = ownFastPoints(circleRadius);
        const float inv = 1.0f / float(l);
        for (int i = 0; i < l; ++i) {
            const double a = double((float(i) * 6.2831855f) * inv);
            const float s = float(ownsSinAnyArg_64f(a)), c = float(ownsCosAnyArg_64f(a));
            std::memcpy(b + d + 56 + 4 * i, &s, 4);
            std::memcpy(b + d + 56 + 4 * (l + i), &c, 4);
        }
        const float scale = float(double(orientationBins) * 0.15915494309189535);
        std::memcpy(b + d + 56 + 8 * l, &scale, 4);
    }
    return StatusOk;
}

ZYLVISION_API StatusCode zyliFastNGetBufferSize(const FastNSpec* pSpec, RoiSize dstRoiSize, int32_t* pBufSize)
{
    if (!pSpec || !pBufSize)
        return StatusNullPointer;
    if (dstRoiSize.width < 1 || dstRoiSize.height < 1)
        return StatusBadSize;
    const int64_t s = 6 * int64_t(dstRoiSize.width) + 636;
    if (s > 0x7FFFFFFF)
        return StatusSizeOverflow;
    *pBufSize = int32_t(s);
    return StatusOk;
}

ZYLVISION_API StatusCode zyliFastN_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDstCorner, int32_t dstCornerStep, uint8_t* pDstScore, int32_t dstScoreStep, int32_t* pNumCorner, RoiPoint srcRoiOffset, RoiSize dstRoiSize, const FastNSpec* pSpec, uint8_t* pBuffer)
{
    if (!pSrc || !pDstCorner || !pSpec || !pBuffer || !pNumCorner)
        return StatusNullPointer;
    if (dstRoiSize.width < 1 || dstRoiSize.height < 1)
        return StatusBadSize;
    FastNObj o;
    if (!ownFastRead(pSpec, o))
        return StatusBadContext;
    if (o.dataType != DataType8u)
        return StatusBadDataType;
    if (o.numChannels != 1)
        return StatusBadChannelCount;
    if (o.width < 1 || o.height < 1)
        return StatusBadSize;
    StatusCode st = ownFastParamCheck(o.option, o.orientationBins, 0, 0, false);
    if (st != StatusOk)
        return st;
    const bool wantScore = (o.option & FastNScore) != 0;
    if (wantScore && !pDstScore)
        return StatusNullPointer;
    st = ownFastParamCheck(o.option, o.orientationBins, o.circleRadius, o.N, true);
    if (st != StatusOk)
        return st;
    const int64_t W = o.width, H = o.height, r = o.circleRadius;
    int64_t x = srcRoiOffset.x, y = srcRoiOffset.y, w = dstRoiSize.width, h = dstRoiSize.height;
    if (x >= W || y >= H)
        return StatusWarnSizeReduced;
    st = StatusOk;
    if (x < 0) {
        w += x;
        x = 0;
        st = StatusWarnSizeReduced;
    }
    if (y < 0) {
        h += y;
        y = 0;
        st = StatusWarnSizeReduced;
    }
    if (w < 1 || h < 1)
        return StatusWarnSizeReduced;
    if (x + w > W) {
        w = W - x;
        st = StatusWarnSizeReduced;
    }
    if (y + h > H) {
        h = H - y;
        st = StatusWarnSizeReduced;
    }
    // The whole region is written: zeros, then the corners. Rows without
    // a detectable pixel are cleared here, the others as they are reached
    // (while in cache).
    const int64_t fw = w, fh = h;
    auto clear = [&](int64_t j0, int64_t n) {
        ownFastFill(pDstCorner + j0 * dstCornerStep, dstCornerStep, fw, n);
        if (wantScore)
            ownFastFill(pDstScore + j0 * dstScoreStep, dstScoreStep, fw, n);
    };
    // The detectable area: the pixels whose whole circle lies in the image.
    int64_t ox = 0, oy = 0;
    if (y < r) {
        oy = r - y;
        h -= r - y;
        y = r;
    }
    h = std::min(h, H - r - y);
    if (x < r) {
        ox = r - x;
        w -= r - x;
        x = r;
    }
    w = std::min(w, W - r - x);
    if (w < 1 || h < 1) {
        clear(0, fh);
        *pNumCorner = 0;
        return st;
    }
    clear(0, oy);
    clear(oy + h, fh - oy - h);
    uint8_t* dc = pDstCorner + oy * dstCornerStep + ox;
    uint8_t* ds = wantScore ? pDstScore + oy * dstScoreStep + ox : nullptr;

    FastCtx c;
    c.l = ownFastPoints(o.circleRadius);
    c.n = o.N;
    c.t = o.thresholdInt;
    c.r = o.circleRadius;
    c.score = wantScore;
    c.orient = (o.option & FastNOrientation) != 0;
    c.binScale = 0;
    const int32_t* tab = ownFastTable(o.circleRadius);
    for (int i = 0; i < c.l; ++i)
        c.off[i] = tab[2 * i] + tab[2 * i + 1] * srcStep;
    if (c.orient) {
        c.binScale = float(double(o.orientationBins) * 0.15915494309189535);
        const float stepA = 6.2831855f / float(c.l);
        for (int i = 0; i < c.l; ++i) {
            const double a = double(float(i) * stepA);
            c.sinA[i] = ownsSinAnyArg_64f(a);
            c.cosA[i] = ownsCosAnyArg_64f(a);
        }
    }
    auto srcRow = [&](int64_t yy) { return pSrc + yy * srcStep; };
    // The kernel writes the classes and scores of the detectable columns
    // straight into the output rows (zeros included, so those rows need no
    // clearing pass); only the frame columns outside them are cleared here.
    const int64_t rightW = fw - ox - w;
    // (At most the radius on either side: a few fixed-size stores, not a
    // library call per row.)
    auto zeroFew = [](uint8_t* p, int64_t n) {
        const uint64_t z = 0;
        if (n > 16)
            std::memset(p, 0, size_t(n));
        else if (n >= 8) {
            std::memcpy(p, &z, 8);
            std::memcpy(p + n - 8, &z, 8);
        } else if (n >= 4) {
            std::memcpy(p, &z, 4);
            std::memcpy(p + n - 4, &z, 4);
        } else if (n > 0) {
            p[0] = 0;
            p[n / 2] = 0;
            p[n - 1] = 0;
        }
    };
    auto clearFrame = [&](int64_t j) {
        uint8_t* cr = pDstCorner + (oy + j) * dstCornerStep;
        zeroFew(cr, ox);
        zeroFew(cr + ox + w, rightW);
        if (wantScore) {
            uint8_t* sr = pDstScore + (oy + j) * dstScoreStep;
            zeroFew(sr, ox);
            zeroFew(sr + ox + w, rightW);
        }
    };
    int d[52];
    // The orientation bits of the corner at (xx, yy).
    auto orientBits = [&](int64_t yy, int64_t xx) {
        const uint8_t* p = srcRow(yy) + xx;
        for (int i = 0; i < c.l; ++i)
            d[i] = p[c.off[i]] - p[0];
        return ownFastOrientation(p, srcStep, c, d);
    };
    int64_t count = 0;
    if (!(o.option & FastNNonMaxSuppression)) {
        for (int64_t j = 0; j < h; ++j) {
            clearFrame(j);
            uint8_t* cRow = dc + j * dstCornerStep;
            const int64_t n = ownFastRow(srcRow(y + j), x, x + w, c, cRow, ds ? ds + j * dstScoreStep : nullptr);
            count += n;
            if (!n || !c.orient)
                continue;
            for (int64_t i = 0; i < w; ++i)
                if (cRow[i])
                    cRow[i] = uint8_t(cRow[i] | orientBits(y + j, x + i));
        }
        *pNumCorner = int32_t(count);
        return st;
    }
    // Suppression, one row behind the detection: the scores of three rows
    // of w + 2 (the ring column on either side) in turn, copied there by
    // the kernel; a row or ring column outside the detectable area stays
    // all 0. The rows above and below the output keep their classes in a
    // row buffer too.
    const int64_t rw = w + 2;
    uint8_t* cb = pBuffer;
    uint8_t* sb[3] = {pBuffer + 3 * rw, pBuffer + 4 * rw, pBuffer + 5 * rw};
    std::memset(pBuffer, 0, size_t(6 * rw));
    int64_t found[3] = {0, 0, 0}; // the nonzero classes of each row
    const bool left = x > r, right = x + w + r < W;
    // Row yy (output row j when 0 <= j < h) into slot `slot`.
    auto detect = [&](int64_t yy, int64_t j, int slot) {
        uint8_t* s = sb[slot];
        const uint8_t* src = srcRow(yy);
        if (j >= 0 && j < h) {
            clearFrame(j);
            // The kernel writes the scores there only around candidates: the
            // slot's last row must not show through (it is all 0 when that
            // row had no corner).
            if (found[slot])
                std::memset(s + 1, 0, size_t(w));
            found[slot] = ownFastRow(src, x, x + w, c, dc + j * dstCornerStep, ds + j * dstScoreStep, s + 1);
        } else {
            found[slot] = ownFastRow(src, x, x + w, c, cb + 1, s + 1);
        }
        int sv = 0;
        if (left)
            s[0] = uint8_t(ownFastTest(src + x - 1, c, &sv, d) ? sv : 0);
        if (right)
            s[w + 1] = uint8_t(ownFastTest(src + x + w, c, &sv, d) ? sv : 0);
    };
    const bool above = y > r, below = y + h + r < H;
    if (above)
        detect(y - 1, -1, 0);
    detect(y, 0, 1);
    for (int64_t j = 0; j < h; ++j) {
        const int up = int((j + 0) % 3), mid = int((j + 1) % 3), dn = int((j + 2) % 3);
        if (j + 1 < h || below)
            detect(y + j + 1, j + 1, dn);
        else {
            std::memset(sb[dn], 0, size_t(rw));
            found[dn] = 0;
        }
        if (!found[mid])
            continue;
        const uint8_t *su = sb[up], *sm = sb[mid], *sd = sb[dn];
        uint8_t* cRow = dc + j * dstCornerStep;
        uint8_t* sRow = ds + j * dstScoreStep;
        // A corner stays unless a neighbour scores higher (every corner
        // scores at least 1).
        auto keep = [&](int64_t i) {
            const uint8_t s = sm[i];
            if (s < su[i - 1] || s < su[i] || s < su[i + 1] || s < sm[i - 1] || s < sm[i + 1] || s < sd[i - 1] ||
                s < sd[i] || s < sd[i + 1]) {
                cRow[i - 1] = 0;
                sRow[i - 1] = 0;
                return;
            }
            if (c.orient)
                cRow[i - 1] = uint8_t(cRow[i - 1] | orientBits(y + j, x + i - 1));
            ++count;
        };
        // The row's scores are nonzero at its `found` corners: the scan
        // ends at the last one.
        int64_t i = 1, left = found[mid];
#if defined(__AVX2__)
        for (; left && i + 32 <= w + 1; i += 32) {
            const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(sm + i));
            uint32_t m = ~uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(v, _mm256_setzero_si256())));
            for (; m; m &= m - 1, --left)
                keep(i + std::countr_zero(m));
        }
#endif
        for (; left && i <= w; ++i)
            if (sm[i]) {
                keep(i);
                --left;
            }
    }
    *pNumCorner = int32_t(count);
    return st;
}

ZYLVISION_API StatusCode zyliFastN2DToVec_8u(const uint8_t* pSrcCorner, int32_t srcCornerStep, const uint8_t* pSrcScore, int32_t srcScoreStep, FastNCornerRecord* pDst, RoiSize roiSize, int32_t maxLen, int32_t* pNumCorner, const FastNSpec* pSpec)
{
    if (!pSrcCorner || !pDst || !pNumCorner || !pSpec)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1 || maxLen < 0)
        return StatusBadSize;
    FastNObj o;
    if (!ownFastRead(pSpec, o))
        return StatusBadContext;
    if (o.dataType != DataType8u)
        return StatusBadDataType;
    if (o.numChannels != 1)
        return StatusBadChannelCount;
    const StatusCode st = ownFastParamCheck(o.option, o.orientationBins, 0, 0, false);
    if (st != StatusOk)
        return st;
    const bool orient = (o.option & FastNOrientation) != 0, score = (o.option & FastNScore) != 0;
    if (score && !pSrcScore)
        return StatusNullPointer;
    const float binWidth = orient ? 360.0f / float(o.orientationBins) : 0.0f;
    int64_t count = 0;
    for (int64_t y = 0; y < roiSize.height; ++y) {
        const uint8_t* row = pSrcCorner + y * srcCornerStep;
        for (int64_t x = 0; x < roiSize.width; ++x) {
            const uint8_t cb = row[x];
            if (!cb)
                continue;
            if (count < maxLen) {
                FastNCornerRecord& rec = pDst[count];
                rec.x = int32_t(x);
                rec.y = int32_t(y);
                rec.cornerType = cb >> 7;
                rec.orientation = orient ? (cb & 63) : -1;
                rec.angle = orient ? float(cb & 63) * binWidth : -1.0f;
                rec.score = score ? float(pSrcScore[y * srcScoreStep + x]) : -1.0f;
            }
            ++count;
        }
    }
    *pNumCorner = int32_t(std::min<int64_t>(count, INT32_MAX));
    return StatusOk;
}

} // extern "C"
