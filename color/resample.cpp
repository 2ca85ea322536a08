// Chroma resampled vertically between 4:2:0 and 4:2:2: the interlaced forms
// weigh rows of one field only; the filtered form interpolates the missing
// rows with four taps. Luma is copied unchanged.
#include "zylcolor.h"

#include "image/frame/roi.h"

#include <algorithm>
#include <cstring>

namespace {

// One chroma plane as rows of samples, sample i of a row at byte
// stride * i + offset (planes: 1 and 0; chroma in interleaved 4:2:2 rows or
// in planes of pairs: 4 or 2 and the sample's byte).
struct CView {
    uint8_t* p;
    int64_t step;
    int stride, offset;
    uint8_t& at(int64_t row, int64_t i) const { return ownRowPtr(p, step, row)[stride * i + offset]; }
};

CView ownPlane(const uint8_t* p, int64_t step)
{
    return {const_cast<uint8_t*>(p), step, 1, 0};
}

// Luma rows copied; pixel x of an interleaved CbYCr422 row at byte 2x + 1.
struct LView {
    uint8_t* p;
    int64_t step;
    bool packed;
    uint8_t& at(int64_t x, int64_t y) const { return ownRowPtr(p, step, y)[packed ? 2 * x + 1 : x]; }
};

void ownCopyLuma(const LView& s, const LView& d, int64_t w, int64_t h)
{
    for (int64_t y = 0; y < h; ++y) {
        if (!s.packed && !d.packed)
            std::memcpy(ownRowPtr(d.p, d.step, y), ownRowPtr(s.p, s.step, y), size_t(w));
        else
            for (int64_t x = 0; x < w; ++x)
                d.at(x, y) = s.at(x, y);
    }
}

// Interlaced 4:2:0 to 4:2:2: h/2 source rows to h destination rows, each
// output row from two rows of its own field, the first and last rows of
// each field repeated.
void ownInterlaceUp(const CView& s, const CView& d, int64_t n, int64_t h)
{
    for (int64_t i = 0; i < n; ++i) {
        d.at(0, i) = s.at(0, i);
        d.at(1, i) = s.at(1, i);
        for (int64_t k = 0; k < h / 4 - 1; ++k) {
            const int32_t a = s.at(2 * k, i), b = s.at(2 * k + 1, i), c = s.at(2 * k + 2, i), e = s.at(2 * k + 3, i);
            d.at(4 * k + 2, i) = uint8_t((5 * a + 3 * c + 4) >> 3);
            d.at(4 * k + 3, i) = uint8_t((7 * b + e + 4) >> 3);
            d.at(4 * k + 4, i) = uint8_t((a + 7 * c + 4) >> 3);
            d.at(4 * k + 5, i) = uint8_t((3 * b + 5 * e + 4) >> 3);
        }
        d.at(h - 2, i) = s.at(h / 2 - 2, i);
        d.at(h - 1, i) = s.at(h / 2 - 1, i);
    }
}

// Interlaced 4:2:2 to 4:2:0: four source rows give one row of each field.
void ownInterlaceDown(const CView& s, const CView& d, int64_t n, int64_t h)
{
    for (int64_t j = 0; j < h / 4; ++j)
        for (int64_t i = 0; i < n; ++i) {
            d.at(2 * j, i) = uint8_t((3 * s.at(4 * j, i) + s.at(4 * j + 2, i) + 2) >> 2);
            d.at(2 * j + 1, i) = uint8_t((s.at(4 * j + 1, i) + 3 * s.at(4 * j + 3, i) + 2) >> 2);
        }
}

// Filtered 4:2:0 to 4:2:2: even rows copied, odd rows interpolated half-way
// with taps -1, 9, 9, -1 (edge rows repeated), floored and clamped.
void ownFilterUp(const CView& s, const CView& d, int64_t n, int64_t rows)
{
    for (int64_t m = 0; m < rows; ++m)
        for (int64_t i = 0; i < n; ++i)
            d.at(2 * m, i) = s.at(m, i);
    for (int64_t m = 0; m < rows; ++m) {
        const int64_t m0 = std::max<int64_t>(m - 1, 0), m2 = std::min(m + 1, rows - 1), m3 = std::min(m + 2, rows - 1);
        for (int64_t i = 0; i < n; ++i) {
            const int32_t v = (9 * (d.at(2 * m, i) + d.at(2 * m2, i)) - (d.at(2 * m0, i) + d.at(2 * m3, i)) + 8) >> 4;
            d.at(2 * m + 1, i) = uint8_t(std::clamp(v, 0, 255));
        }
    }
}

// ---- resampling the chroma planes to and from 4:2:0 ----------------------

inline uint8_t ownMean(int32_t a, int32_t b, bool rounded)
{
    return uint8_t((a + b + (rounded ? 1 : 0)) >> 1);
}

// The upsampling rows: whole blocks of 16 samples (each with a sample after
// it) round their means, the rest of the row truncates, the last sample is
// repeated.
inline int64_t ownRoundedColumns(int64_t n)
{
    return n - ((n - 1) % 16 + 1);
}

// One source row of n samples widened to 2n: samples, means, the last twice.
void ownWidenRow(const CView& s, int64_t sj, const CView& d, int64_t dj, int64_t n)
{
    const int64_t rc = ownRoundedColumns(n);
    for (int64_t i = 0; i + 1 < n; ++i) {
        d.at(dj, 2 * i) = s.at(sj, i);
        d.at(dj, 2 * i + 1) = ownMean(s.at(sj, i), s.at(sj, i + 1), i < rc);
    }
    d.at(dj, 2 * n - 2) = d.at(dj, 2 * n - 1) = s.at(sj, n - 1);
}

void ownPlane1620To420(const CView& s, const CView& d, int64_t w, int64_t h)
{
    const int64_t n = w / 4, m = h / 4, rc = ownRoundedColumns(n);
    for (int64_t j = 0; j < m; ++j) {
        ownWidenRow(s, j, d, 2 * j, n);
        if (j + 1 == m) {
            for (int64_t i = 0; i < n; ++i)
                d.at(2 * j + 1, 2 * i) = d.at(2 * j + 1, 2 * i + 1) = s.at(j, i);
            break;
        }
        for (int64_t i = 0; i + 1 < n; ++i) {
            const bool r = i < rc;
            const int32_t a = s.at(j, i), b = s.at(j, i + 1), c = s.at(j + 1, i), e = s.at(j + 1, i + 1);
            d.at(2 * j + 1, 2 * i) = ownMean(a, c, r);
            d.at(2 * j + 1, 2 * i + 1) = ownMean(ownMean(a, b, r), ownMean(c, e, r), r);
        }
        d.at(2 * j + 1, 2 * n - 2) = d.at(2 * j + 1, 2 * n - 1) = ownMean(s.at(j, n - 1), s.at(j + 1, n - 1), false);
    }
}

void ownPlane411To420(const CView& s, const CView& d, int64_t w, int64_t h)
{
    for (int64_t j = 0; j < h / 2; ++j)
        ownWidenRow(s, 2 * j, d, j, w / 4);
}

void ownPlane420To1620(const CView& s, const CView& d, int64_t w, int64_t h)
{
    for (int64_t j = 0; j < h / 4; ++j)
        for (int64_t i = 0; i < w / 4; ++i)
            d.at(j, i) = s.at(2 * j, 2 * i);
}

void ownPlane420To411(const CView& s, const CView& d, int64_t w, int64_t h)
{
    const int64_t n = w / 4, rows = h / 2, k = 32 * (n / 32);
    for (int64_t j = 0; j < rows; ++j)
        for (int64_t i = 0; i < n; ++i) {
            d.at(2 * j, i) = s.at(j, 2 * i);
            d.at(2 * j + 1, i) = j + 1 < rows ? ownMean(s.at(j, 2 * i), s.at(j + 1, 2 * i), i < k) : s.at(j, 2 * i);
        }
}

template <class F>
StatusCode ownccResample(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* const pDst[3],
                         const int32_t dstStep[3], RoiSize roi, int32_t heightMultiple, F plane)
{
    if (!pSrc || !pDst || !pSrc[0] || !pSrc[1] || !pSrc[2] || !pDst[0] || !pDst[1] || !pDst[2])
        return StatusNullPointer;
    if (roi.width < 4 || roi.width % 4 || roi.height < heightMultiple || roi.height % heightMultiple)
        return StatusBadSize;
    // Step arrays are read, so a null one is refused rather than followed.
    if (!srcStep || !dstStep)
        return StatusNullPointer;
    ownCopyLuma({const_cast<uint8_t*>(pSrc[0]), srcStep[0], false}, {pDst[0], dstStep[0], false}, roi.width, roi.height);
    for (int k = 1; k < 3; ++k)
        plane(ownPlane(pSrc[k], srcStep[k]), ownPlane(pDst[k], dstStep[k]), roi.width, roi.height);
    return StatusOk;
}

StatusCode ownInterlaceStatus(RoiSize roi)
{
    return ((roi.width & 1) || (roi.height & 3)) ? StatusWarnOddSize : StatusOk;
}

} // namespace

extern "C" {

ZYLCOLOR_API StatusCode zyliYCbCr420To422_Interlace_8u_P3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize)
{
    if (!pSrc || !pDst || !pSrc[0] || !pSrc[1] || !pSrc[2] || !pDst[0] || !pDst[1] || !pDst[2])
        return StatusNullPointer;
    if (roiSize.width < 2 || roiSize.height < 4)
        return StatusBadSize;
    // Step arrays are read, so a null one is refused rather than followed.
    if (!srcStep || !dstStep)
        return StatusNullPointer;
    const int64_t w = roiSize.width & ~1, h = roiSize.height & ~3;
    ownCopyLuma({const_cast<uint8_t*>(pSrc[0]), srcStep[0], false}, {pDst[0], dstStep[0], false}, w, h);
    for (int k = 1; k < 3; ++k)
        ownInterlaceUp(ownPlane(pSrc[k], srcStep[k]), ownPlane(pDst[k], dstStep[k]), w / 2, h);
    return ownInterlaceStatus(roiSize);
}
ZYLCOLOR_API StatusCode zyliYCbCr420ToCbYCr422_Interlace_8u_P3C2R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    if (!pSrc || !pDst || !pSrc[0] || !pSrc[1] || !pSrc[2])
        return StatusNullPointer;
    if (roiSize.width < 2 || roiSize.height < 4)
        return StatusBadSize;
    if (!srcStep)
        return StatusNullPointer;
    const int64_t w = roiSize.width & ~1, h = roiSize.height & ~3;
    ownCopyLuma({const_cast<uint8_t*>(pSrc[0]), srcStep[0], false}, {pDst, dstStep, true}, w, h);
    ownInterlaceUp(ownPlane(pSrc[1], srcStep[1]), {pDst, dstStep, 4, 0}, w / 2, h);
    ownInterlaceUp(ownPlane(pSrc[2], srcStep[2]), {pDst, dstStep, 4, 2}, w / 2, h);
    return ownInterlaceStatus(roiSize);
}
ZYLCOLOR_API StatusCode zyliYCbCr422To420_Interlace_8u_P3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize)
{
    if (!pSrc || !pDst || !pSrc[0] || !pSrc[1] || !pSrc[2] || !pDst[0] || !pDst[1] || !pDst[2])
        return StatusNullPointer;
    if (roiSize.width < 2 || roiSize.height < 4)
        return StatusBadSize;
    if (!srcStep || !dstStep)
        return StatusNullPointer;
    const int64_t w = roiSize.width & ~1, h = roiSize.height & ~3;
    ownCopyLuma({const_cast<uint8_t*>(pSrc[0]), srcStep[0], false}, {pDst[0], dstStep[0], false}, w, h);
    for (int k = 1; k < 3; ++k)
        ownInterlaceDown(ownPlane(pSrc[k], srcStep[k]), ownPlane(pDst[k], dstStep[k]), w / 2, h);
    return ownInterlaceStatus(roiSize);
}
ZYLCOLOR_API StatusCode zyliCbYCr422ToYCbCr420_Interlace_8u_C2P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize)
{
    if (!pSrc || !pDst || !pDst[0] || !pDst[1] || !pDst[2])
        return StatusNullPointer;
    if (roiSize.width < 2 || roiSize.height < 4)
        return StatusBadSize;
    if (!dstStep)
        return StatusNullPointer;
    const int64_t w = roiSize.width & ~1, h = roiSize.height & ~3;
    uint8_t* s = const_cast<uint8_t*>(pSrc);
    ownCopyLuma({s, srcStep, true}, {pDst[0], dstStep[0], false}, w, h);
    ownInterlaceDown({s, srcStep, 4, 0}, ownPlane(pDst[1], dstStep[1]), w / 2, h);
    ownInterlaceDown({s, srcStep, 4, 2}, ownPlane(pDst[2], dstStep[2]), w / 2, h);
    return ownInterlaceStatus(roiSize);
}

ZYLCOLOR_API StatusCode zyliYCbCr420ToYCbCr422_Filter_8u_P2P3R(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcCbCr, int32_t srcCbCrStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize)
{
    if (!pDst || !pDst[0] || !pDst[1] || !pDst[2] || !pSrcY || !pSrcCbCr)
        return StatusNullPointer;
    if (roiSize.width < 2 || roiSize.height < 8)
        return StatusBadSize;
    if (!dstStep)
        return StatusNullPointer;
    const int64_t w = roiSize.width & ~1, h = roiSize.height & ~7;
    ownCopyLuma({const_cast<uint8_t*>(pSrcY), srcYStep, false}, {pDst[0], dstStep[0], false}, w, h);
    uint8_t* c = const_cast<uint8_t*>(pSrcCbCr);
    ownFilterUp({c, srcCbCrStep, 2, 0}, ownPlane(pDst[1], dstStep[1]), w / 2, h / 2);
    ownFilterUp({c, srcCbCrStep, 2, 1}, ownPlane(pDst[2], dstStep[2]), w / 2, h / 2);
    return StatusOk;
}
ZYLCOLOR_API StatusCode zyliYCbCr420ToYCbCr422_Filter_8u_P3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize)
{
    if (!pSrc || !pDst || !pSrc[0] || !pSrc[1] || !pSrc[2] || !pDst[0] || !pDst[1] || !pDst[2])
        return StatusNullPointer;
    if (roiSize.width < 2 || roiSize.height < 8)
        return StatusBadSize;
    if (!srcStep || !dstStep)
        return StatusNullPointer;
    const int64_t w = roiSize.width & ~1, h = roiSize.height & ~7;
    ownCopyLuma({const_cast<uint8_t*>(pSrc[0]), srcStep[0], false}, {pDst[0], dstStep[0], false}, w, h);
    for (int k = 1; k < 3; ++k)
        ownFilterUp(ownPlane(pSrc[k], srcStep[k]), ownPlane(pDst[k], dstStep[k]), w / 2, h / 2);
    return StatusOk;
}
ZYLCOLOR_API StatusCode zyliYCrCb420ToYCbCr422_Filter_8u_P3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize)
{
    if (!pSrc || !pDst || !pSrc[0] || !pSrc[1] || !pSrc[2] || !pDst[0] || !pDst[1] || !pDst[2])
        return StatusNullPointer;
    if (roiSize.width < 2 || roiSize.height < 8)
        return StatusBadSize;
    if (!srcStep || !dstStep)
        return StatusNullPointer;
    const int64_t w = roiSize.width & ~1, h = roiSize.height & ~7;
    ownCopyLuma({const_cast<uint8_t*>(pSrc[0]), srcStep[0], false}, {pDst[0], dstStep[0], false}, w, h);
    ownFilterUp(ownPlane(pSrc[2], srcStep[2]), ownPlane(pDst[1], dstStep[1]), w / 2, h / 2);
    ownFilterUp(ownPlane(pSrc[1], srcStep[1]), ownPlane(pDst[2], dstStep[2]), w / 2, h / 2);
    return StatusOk;
}

ZYLCOLOR_API StatusCode zyliYCbCr1620To420_8u_P3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize)
{
    return ownccResample(pSrc, srcStep, pDst, dstStep, roiSize, 4, ownPlane1620To420);
}
ZYLCOLOR_API StatusCode zyliYCbCr420To1620_8u_P3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize)
{
    return ownccResample(pSrc, srcStep, pDst, dstStep, roiSize, 4, ownPlane420To1620);
}
ZYLCOLOR_API StatusCode zyliYCbCr411To420_8u_P3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize)
{
    return ownccResample(pSrc, srcStep, pDst, dstStep, roiSize, 4, ownPlane411To420);
}
ZYLCOLOR_API StatusCode zyliYCbCr420To411_8u_P3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize)
{
    return ownccResample(pSrc, srcStep, pDst, dstStep, roiSize, 2, ownPlane420To411);
}

} // extern "C"
