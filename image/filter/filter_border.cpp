// The general filter with border: the thirteen entries, their checks, and
// the cut of a region into the inner block, read in place, and the bands
// along the sides whose outside is built.
//
// A side flagged in the border word is read where it lies; every other side
// gets a band as wide as the kernel reaches past it (ay rows at the top, bb
// at the bottom with the corners, ax and rb columns between them). A band is
// filtered from bordered copies that the border source builds in the work
// buffer, tile by tile: a tile never holds more pixels than the smaller of
// the band-copy count and the whole bordered region for this region, which
// is what the buffer size reported for any region at least as large covers.
// The engine sees only readable windows, so a pixel of a band and the same
// pixel computed in the inner block are one arithmetic.
#include "zylimage.h"

#include "image/border/source.h"
#include "image/filter/filter_engine.h"
#include "image/frame/roi.h"

#include <algorithm>

namespace {

template <class T, int Ch>
constexpr Layout kLayout = Ch == 1 ? Layout::C1 : Ch == 3 ? Layout::C3 : Layout::C4;

// The checks of every entry, in their order.
template <class T, int Ch>
StatusCode ownFilterBorderCheck(const void* pSrc, int32_t srcStep, const void* pDst, int32_t dstStep, RoiSize roi,
                                int32_t borderType, const void* borderValue, const void* pSpec, const void* pBuffer)
{
    if (!pSrc || !pDst || !pSpec || !pBuffer)
        return StatusNullPointer;
    if ((borderType & 0xF) == int(BorderRule::Const) && !borderValue)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    // A destination row must hold its pixels, all channels of them.
    if (srcStep < 1 || int64_t(dstStep) < int64_t(roi.width) * int64_t(sizeof(T)) * Ch)
        return StatusBadStep;
    if (uint32_t(borderType) > 255)
        return StatusBadBorderType;
    const int kind = borderType & 0xF;
    if (borderType != 0xF0 && kind != int(BorderRule::Replicate) && kind != int(BorderRule::Mirror)
        && kind != int(BorderRule::Const))
        return StatusBadBorderType;
    return StatusOk;
}

template <class T, int Ch>
StatusCode ownFilterBorder(const T* pSrc, int32_t srcStep, T* pDst, int32_t dstStep, RoiSize roi, int32_t borderType,
                           const T* borderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer)
{
    const StatusCode st = ownFilterBorderCheck<T, Ch>(pSrc, srcStep, pDst, dstStep, roi, borderType, borderValue,
                                                      pSpec, pBuffer);
    if (st != StatusOk)
        return st;
    const auto* spec = reinterpret_cast<const FilterBorderSpec*>(ownFilterSpecAlign(pSpec));
    const int64_t kw = spec->kernelWidth, kh = spec->kernelHeight;
    if (kw < 1 || kh < 1)
        return StatusOk;
    const int64_t w = roi.width, h = roi.height, px = int64_t(sizeof(T)) * Ch;
    const int64_t ax = (kw - 1) / 2, rb = kw - 1 - ax, ay = (kh - 1) / 2, bb = kh - 1 - ay;
    const unsigned mem = ownBorderInMemory(borderType);
    const auto* src = reinterpret_cast<const uint8_t*>(pSrc);
    auto* dst = reinterpret_cast<uint8_t*>(pDst);

    // The bands: what the kernel reaches past a side that is not in memory.
    const int64_t top = mem & kBorderInMemTop ? 0 : std::min(ay, h);
    const int64_t bottom = mem & kBorderInMemBottom ? 0 : std::min(bb, h - top);
    const int64_t left = mem & kBorderInMemLeft ? 0 : std::min(ax, w);
    const int64_t right = mem & kBorderInMemRight ? 0 : std::min(rb, w - left);

    const auto engine = [&](const uint8_t* s, int64_t sStep, int64_t x, int64_t y, int64_t bw, int64_t bh) {
        if (bw > 0 && bh > 0)
            ownFilterBorderEngine<T, Ch>(spec, FilterBlock{s, sStep, dst + y * dstStep + x * px, dstStep, bw, bh});
    };
    // The inner block, read where it lies (after the bands, whose copies
    // read the source first).
    const auto inner = [&] {
        engine(src + (top - ay) * srcStep + (left - ax) * px, srcStep, left, top, w - left - right, h - top - bottom);
        return StatusOk;
    };
    if (top == 0 && bottom == 0 && left == 0 && right == 0)
        return inner();

    const BorderSource<int(sizeof(T)), kLayout<T, Ch>> border(src, srcStep, Roi64{w, h}, BorderMargins{ay, bb, ax, rb},
                                                              ownBorderRule(borderType), mem, borderValue);
    uint8_t* area = reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(pBuffer) + 31) & ~uintptr_t(31));
    const __int128 whole = __int128(w + kw - 1) * (h + kh - 1);
    const int64_t bandCount = ownFilterBorderBandCount(kw, kh, w, h);
    const int64_t budget = whole < bandCount ? int64_t(whole) : bandCount;
    // Output pixels x0 .. x1 - 1 of rows y0 .. y1 - 1 from bordered copies
    // of at most budget pixels.
    const auto band = [&](int64_t x0, int64_t x1, int64_t y0, int64_t y1) {
        if (x0 >= x1 || y0 >= y1)
            return;
        int64_t cols = x1 - x0, rows;
        if ((cols + kw - 1) * kh <= budget) {
            rows = std::min(y1 - y0, budget / (cols + kw - 1) - (kh - 1));
        } else {
            cols = budget / kh - (kw - 1);
            rows = 1;
        }
        // A buffer sized for this kernel always holds one window; a
        // spec object that says otherwise is not filtered.
        if (cols < 1 || rows < 1)
            return;
        for (int64_t y = y0; y < y1; y += rows) {
            const int64_t r = std::min(rows, y1 - y);
            for (int64_t x = x0; x < x1; x += cols) {
                const int64_t c = std::min(cols, x1 - x);
                const int64_t step = (c + kw - 1) * px;
                for (int64_t t = 0; t < r + kh - 1; ++t)
                    border.build(y - ay + t, area + t * step, x - ax, x + c + rb);
                engine(area, step, x, y, c, r);
            }
        }
    };
    band(0, w, 0, top);
    band(0, w, h - bottom, h);
    band(0, left, top, h - bottom);
    band(w - right, w, top, h - bottom);
    return inner();
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliFilterBorder_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t borderType, const uint8_t* borderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer)
{
    return ownFilterBorder<uint8_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliFilterBorder_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t borderType, const uint8_t* borderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer)
{
    return ownFilterBorder<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliFilterBorder_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t borderType, const uint8_t* borderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer)
{
    return ownFilterBorder<uint8_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliFilterBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t borderType, const int16_t* borderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer)
{
    return ownFilterBorder<int16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliFilterBorder_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t borderType, const int16_t* borderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer)
{
    return ownFilterBorder<int16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliFilterBorder_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t borderType, const int16_t* borderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer)
{
    return ownFilterBorder<int16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliFilterBorder_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t borderType, const uint16_t* borderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer)
{
    return ownFilterBorder<uint16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliFilterBorder_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t borderType, const uint16_t* borderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer)
{
    return ownFilterBorder<uint16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliFilterBorder_16u_C4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t borderType, const uint16_t* borderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer)
{
    return ownFilterBorder<uint16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliFilterBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t borderType, const float* borderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer)
{
    return ownFilterBorder<float, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliFilterBorder_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t borderType, const float* borderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer)
{
    return ownFilterBorder<float, 3>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliFilterBorder_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t borderType, const float* borderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer)
{
    return ownFilterBorder<float, 4>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliFilterBorder_64f_C1R(const double* pSrc, int32_t srcStep, double* pDst, int32_t dstStep, RoiSize roiSize, int32_t borderType, const double* borderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer)
{
    return ownFilterBorder<double, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer);
}

} // extern "C"
