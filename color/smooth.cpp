// 4:2:0 pictures from a luma plane and a plane of chroma pairs, smoothed
// vertically on the way: luma by the [1 2 1]/4 mean of each row and its
// neighbours, chroma by the mean of each row and the next, the whole picture
// or one strip of it at a time. The forms of the means differ between the
// vector blocks and the rest of a row and between the picture's edges and its
// inside; which applies where is part of the result.
#include "zylcolor.h"

#include "image/frame/roi.h"

#include <cstdint>

namespace {

inline int32_t ownR(int32_t a, int32_t b)
{
    return (a + b + 1) >> 1;
}
inline int32_t ownF(int32_t a, int32_t b)
{
    return (a + b) >> 1;
}

// Luma forms of a centre c with u above and d below.
enum class Luma { T0, V1, V2 };
inline int32_t ownLuma(Luma f, int32_t u, int32_t c, int32_t d)
{
    switch (f) {
    case Luma::V1:
        return ownR(ownR(c, u), ownR(c, d));
    case Luma::V2:
        return ownR(c, ownR(u, d));
    default:
        return (u + 2 * c + d) >> 2;
    }
}
enum class Mean { R, F };
inline int32_t ownMean(Mean m, int32_t a, int32_t b)
{
    return m == Mean::R ? ownR(a, b) : ownF(a, b);
}

// One luma row: the form of the block columns and of the rest; a picture
// edge above or below replaces the missing row by the centre row.
struct LumaRule {
    Luma block, rest;
    bool top = false, bottom = false;
};

struct Src {
    const uint8_t* y;
    int64_t sy;
    const uint8_t* c;
    int64_t sc;
};

// Luma row r (relative rows may be negative) into put(x, value), x < w,
// block columns x < blockEnd.
template <class Put>
void ownLumaRow(const Src& s, int64_t r, int64_t w, int64_t blockEnd, const LumaRule& rule, Put put)
{
    const uint8_t* c = ownRowPtr(s.y, s.sy, r);
    const uint8_t* u = rule.top ? c : ownRowPtr(s.y, s.sy, r - 1);
    const uint8_t* d = rule.bottom ? c : ownRowPtr(s.y, s.sy, r + 1);
    for (int64_t x = 0; x < w; ++x)
        put(x, ownLuma(x < blockEnd ? rule.block : rule.rest, u[x], c[x], d[x]));
}

// Chroma pair bytes b < 2 * pairs of the mean of source chroma rows a and b
// (or row a copied), block bytes below blockEnd.
struct ChromaRule {
    int64_t a, b;
    Mean block, rest;
    bool copy = false;
};
template <class Put>
void ownChromaRow(const Src& s, int64_t bytes, int64_t blockEnd, const ChromaRule& rule, Put put)
{
    const uint8_t* ra = ownRowPtr(s.c, s.sc, rule.a);
    const uint8_t* rb = ownRowPtr(s.c, s.sc, rule.b);
    for (int64_t x = 0; x < bytes; ++x)
        put(x, rule.copy ? ra[x] : ownMean(x < blockEnd ? rule.block : rule.rest, ra[x], rb[x]));
}

int64_t ownBlocks(int64_t len, int64_t block)
{
    return len >= block ? len / block * block : 0;
}

} // namespace

extern "C" {

ZYLCOLOR_API StatusCode zyliYCbCr420ToYCrCb420_Filter_8u_P2P3R(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcCbCr, int32_t srcCbCrStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize, int32_t slicePosition)
{
    if (!pSrcY || !pSrcCbCr || !pDst)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    if (!pDst[0] || !pDst[1] || !pDst[2])
        return StatusNullPointer;
    if (roiSize.width == 1 || roiSize.height == 1)
        return StatusBadSize;
    // The step array is read, so a null one is refused rather than followed.
    if (!dstStep)
        return StatusNullPointer;
    const int64_t w = roiSize.width & ~1, h = roiSize.height & ~1, n = h / 2;
    const int32_t pos = slicePosition;
    const bool whole = pos != SliceBottom && pos != SliceMiddle && pos != SliceTop && (pos & 21) == 21;
    if (!whole && pos != SliceBottom && pos != SliceMiddle && pos != SliceTop)
        return StatusOk;
    const Src s{pSrcY, srcYStep, pSrcCbCr, srcCbCrStep};
    auto luma = [&](int64_t r, int64_t blockEnd, const LumaRule& rule) {
        uint8_t* d = ownRowPtr(pDst[0], dstStep[0], r);
        ownLumaRow(s, r, w, blockEnd, rule, [d](int64_t x, int32_t v) { d[x] = uint8_t(v); });
    };
    auto chroma = [&](int64_t j, int64_t blockEnd, const ChromaRule& rule) {
        uint8_t* p1 = ownRowPtr(pDst[1], dstStep[1], j);
        uint8_t* p2 = ownRowPtr(pDst[2], dstStep[2], j);
        ownChromaRow(s, w, blockEnd, rule, [p1, p2](int64_t x, int32_t v) {
            uint8_t* plane = (x & 1) ? p2 : p1;
            plane[x / 2] = uint8_t(v);
        });
    };
    const int64_t lb = ownBlocks(w, 16), cb = 2 * ownBlocks(w / 2, 16);
    if (whole) {
        if (h == 2) {
            luma(0, 0, {Luma::T0, Luma::T0, true, false});
            luma(1, 0, {Luma::T0, Luma::T0, false, true});
            chroma(0, 0, {0, 0, Mean::F, Mean::F, true});
            return StatusOk;
        }
        luma(0, 0, {Luma::T0, Luma::T0, true, false});
        for (int64_t r = 1; r + 1 < h; ++r)
            luma(r, lb, {Luma::V1, Luma::T0});
        luma(h - 1, 0, {Luma::T0, Luma::T0, false, true});
        for (int64_t j = 0; j + 1 < n; ++j)
            chroma(j, cb, {j, j + 1, Mean::R, Mean::F});
        chroma(n - 1, 0, {n - 1, n - 2, Mean::F, Mean::F});
        return StatusOk;
    }
    // Aligned data takes the block forms in every column.
    uint32_t bits = uint32_t(srcYStep) | uint32_t(reinterpret_cast<uintptr_t>(pSrcY)) |
                    uint32_t(reinterpret_cast<uintptr_t>(pSrcCbCr));
    uint32_t bits32 = uint32_t(srcCbCrStep);
    for (int k = 0; k < 3; ++k) {
        bits |= uint32_t(reinterpret_cast<uintptr_t>(pDst[k]));
        bits32 |= uint32_t(dstStep[k]);
    }
    const bool aligned = w % 64 == 0 && h % 16 == 0 && (bits & 15) == 0 && (bits32 & 31) == 0;
    const int64_t alb = aligned ? w : lb, acb = aligned ? w : cb;
    const Luma inner = aligned ? Luma::V1 : Luma::V2;
    if (pos == SliceTop) {
        luma(0, alb, {Luma::V1, Luma::T0, true, false});
        for (int64_t r = 1; r + 2 < h; ++r)
            luma(r, alb, {inner, Luma::T0});
        for (int64_t j = 0; j + 1 < n; ++j)
            chroma(j, acb, {j, j + 1, Mean::R, Mean::F});
    } else if (pos == SliceMiddle) {
        for (int64_t r = -2; r + 2 < h; ++r)
            luma(r, alb, {Luma::V1, Luma::T0});
        for (int64_t j = -1; j + 1 < n; ++j)
            chroma(j, acb, {j, j + 1, Mean::R, Mean::F});
    } else {
        const Luma body = aligned ? Luma::V1 : Luma::T0;
        const Mean mean = aligned ? Mean::R : Mean::F;
        for (int64_t r = -2; r + 1 < h; ++r)
            luma(r, alb, {body, Luma::T0});
        luma(h - 1, alb, {body, Luma::T0, false, true});
        for (int64_t j = -1; j + 1 < n; ++j)
            chroma(j, acb, {j, j + 1, mean, Mean::F});
        chroma(n - 1, acb, {n - 1, n - 2, mean, Mean::F});
    }
    return StatusOk;
}

ZYLCOLOR_API StatusCode zyliYCbCr420ToYCbCr422_Filter_8u_P2C2R(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcCbCr, int32_t srcCbCrStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t slicePosition)
{
    if (!pSrcY || !pSrcCbCr || !pDst)
        return StatusNullPointer;
    if (roiSize.width < 2 || roiSize.height <= 1)
        return StatusBadSize;
    const int64_t w = roiSize.width & ~1, h = roiSize.height & ~1, n = h / 2;
    const int32_t pos = slicePosition;
    const bool whole = pos != SliceBottom && pos != SliceMiddle && pos != SliceTop && (pos & 21) == 21;
    if (!whole && pos != SliceBottom && pos != SliceMiddle && pos != SliceTop)
        return StatusOk;
    const Src s{pSrcY, srcYStep, pSrcCbCr, srcCbCrStep};
    // Destination row r: luma at bytes 4i and 4i + 2, chroma bytes 2i and
    // 2i + 1 of the row's mean at 4i + 1 and 4i + 3.
    auto row = [&](int64_t r, int64_t blockEnd, const LumaRule& l, const ChromaRule& c) {
        uint8_t* d = ownRowPtr(pDst, dstStep, r);
        ownLumaRow(s, r, w, blockEnd, l, [d](int64_t x, int32_t v) { d[2 * x] = uint8_t(v); });
        ownChromaRow(s, w, blockEnd, c, [d](int64_t x, int32_t v) { d[2 * x + 1] = uint8_t(v); });
    };
    const int64_t b32 = ownBlocks(w, 32), b8 = ownBlocks(w, 8);
    auto middle = [&](int64_t r) {
        const int64_t k = r >= 0 ? r / 2 : -1;
        row(r, b32, {Luma::V1, Luma::T0}, {k, k + 1, Mean::R, Mean::F});
    };
    if (whole) {
        if (h == 2) {
            row(0, 0, {Luma::T0, Luma::T0, true, false}, {0, 0, Mean::F, Mean::F, true});
            row(1, 0, {Luma::T0, Luma::T0, false, true}, {0, 0, Mean::F, Mean::F, true});
            return StatusOk;
        }
        row(0, 0, {Luma::T0, Luma::T0, true, false}, {0, 1, Mean::F, Mean::F});
        row(1, 0, {Luma::T0, Luma::T0}, {0, 1, Mean::F, Mean::F});
        for (int64_t r = 2; r + 2 < h; ++r)
            middle(r);
        row(h - 2, 0, {Luma::T0, Luma::T0}, {n - 1, n - 2, Mean::F, Mean::F});
        row(h - 1, 0, {Luma::T0, Luma::T0, false, true}, {n - 1, n - 2, Mean::F, Mean::F});
        return StatusOk;
    }
    if (pos == SliceTop) {
        row(0, b8, {Luma::V1, Luma::T0, true, false}, {0, 1, Mean::R, Mean::F});
        row(1, b8, {Luma::V1, Luma::T0}, {0, 1, Mean::R, Mean::F});
        for (int64_t r = 2; r + 2 < h; ++r)
            middle(r);
    } else {
        for (int64_t r = -2; r + 2 < h; ++r)
            middle(r);
        if (pos == SliceBottom) {
            row(h - 2, b8, {Luma::V1, Luma::T0}, {n - 1, n - 2, Mean::R, Mean::F});
            // The last row's chroma equals the row above it in every column.
            row(h - 1, b8, {Luma::V1, Luma::T0, false, true}, {n - 1, n - 2, Mean::R, Mean::F});
        }
    }
    return StatusOk;
}

} // extern "C"
