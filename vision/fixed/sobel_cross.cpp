// Cross-Sobel (mixed second derivative) of one-channel float and 8-bit images
// with border, 3x3 and 5x5: a horizontal difference of each source row
// (weights 1, 0, -1 or 1, 2, 0, -2, -1) followed by a vertical difference of
// the filtered rows (weights -1, 0, 1 or -1, -2, 0, 2, 1 from the top).
//
// The 3x3 mask keeps three difference rows in rotation and writes each
// output row as D(y + 1) - D(y - 1) in one pass; the 8-bit form does so for
// regions of at most 0xFFFFF pixels and runs the ring-of-rows frame above
// that, with the same result. The 5x5 mask always runs the frame. 8-bit
// results are exact in 16 bits; float results keep the order of operations
// below, so they are the same bit for bit whatever the width or path.
#include "vision/fixed/fixed_engine.h"

#include <cmath>
#include <cstdint>

namespace {

using zylfixed::FixedLayout;
using zylfixed::rightInMemory;
using zylfixed::rowPass;

// Horizontal 3-tap difference p(x-1) - p(x+1). The float row kernel that
// makes the border rows stores +0.0 at the right end of a mirrored row wider
// than 20 pixels instead of subtracting p(w-2) from itself.
template <class S, class R>
void ownFixedRowSobelCross3x3(const S* s, R* d, int32_t w, int border, S value, bool borderRow)
{
    rowPass<1>(s, d, w, border, value, [](auto g, int64_t x, R* o) { o[x] = R(g(x - 1) - g(x + 1)); });
    if constexpr (sizeof(R) == 4)
        if (borderRow && w > 20 && (border & 0xF) == 3 && !rightInMemory(border))
            d[w - 1] = 0.0f;
}

// Horizontal 5-tap derivative 2·(l1 - r1) + (l2 - r2): floats wider than ten
// pixels double by an addition, narrower ones by a fused multiply-add (the
// same value unless the doubling overflows).
template <bool Wide>
void rowCross5Float(const float* s, float* d, int32_t w, int border, float value)
{
    rowPass<2>(s, d, w, border, value, [](auto g, int64_t x, float* o) {
        const float dn = g(x - 1) - g(x + 1), df = g(x - 2) - g(x + 2);
        o[x] = Wide ? (dn + dn) + df : std::fma(dn, 2.0f, df);
    });
}

void ownFixedRowSobelCross5x5_32f(const float* s, float* d, int32_t w, int border, float value)
{
    if (w > 10)
        rowCross5Float<true>(s, d, w, border, value);
    else
        rowCross5Float<false>(s, d, w, border, value);
}

void ownFixedRowSobelCross5x5_8u16s(const uint8_t* s, int16_t* d, int32_t w, int border, uint8_t value)
{
    rowPass<2>(s, d, w, border, value, [](auto g, int64_t x, int16_t* o) {
        o[x] = int16_t((int(g(x - 2)) - int(g(x + 2))) + 2 * (int(g(x - 1)) - int(g(x + 1))));
    });
}

#if defined(__AVX2__)
template <class R>
inline auto load16(const R* p)
{
    if constexpr (sizeof(R) == 4)
        return _mm_loadu_ps(reinterpret_cast<const float*>(p));
    else
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
#endif

// Vertical 3-tap difference of two filtered rows: the row below minus the
// row above. Returns whether the row was streamed past the cache.
template <class R>
bool deriv3Row(const R* __restrict above, const R* __restrict below, R* __restrict d, int32_t w, bool cache)
{
    auto one = [=](int32_t x0, int32_t x1) {
        const R *__restrict a = above, *__restrict b = below;
        R* __restrict o = d;
        for (int32_t x = x0; x < x1; ++x)
            o[x] = R(b[x] - a[x]);
    };
#if defined(__AVX2__)
    return zylfixed::writeRow<16>(d, w, cache, [&](int32_t x) {
        if constexpr (sizeof(R) == 4)
            return _mm_sub_ps(load16(below + x), load16(above + x));
        else
            return _mm_sub_epi16(load16(below + x), load16(above + x));
    }, one);
#else
    (void)cache;
    one(0, w);
    return false;
#endif
}

template <class R>
void ownFixedColumnDeriv3(R* const* win, R* dst, int32_t dstStep, int32_t w, int32_t n, bool cache)
{
    bool streamed = false;
    for (int32_t r = 0; r < n; ++r)
        streamed |= deriv3Row(win[r], win[r + 2], owncvRow(dst, dstStep, r), w, cache);
#if defined(__AVX2__)
    zylfixed::fenceStreams(streamed);
#endif
}

// Vertical 5-tap derivative (i4 - i0) + 2·(i3 - i1).
template <class R>
void ownFixedColumnDeriv5(R* const* win, R* dst, int32_t dstStep, int32_t w, int32_t n, bool cache)
{
    bool streamed = false;
    for (int32_t r = 0; r < n; ++r) {
        const R *__restrict i0 = win[r], *__restrict i1 = win[r + 1], *__restrict i3 = win[r + 3],
                            *__restrict i4 = win[r + 4];
        R* __restrict d = owncvRow(dst, dstStep, r);
        auto one = [=](int32_t x0, int32_t x1) {
            const R *__restrict a0 = i0, *__restrict a1 = i1, *__restrict a3 = i3, *__restrict a4 = i4;
            R* __restrict o = d;
            for (int32_t x = x0; x < x1; ++x)
                o[x] = R((a4[x] - a0[x]) + R(2) * R(a3[x] - a1[x]));
        };
#if defined(__AVX2__)
        streamed |= zylfixed::writeRow<16>(d, w, cache, [&](int32_t x) {
            if constexpr (sizeof(R) == 4)
                return _mm_add_ps(_mm_sub_ps(load16(i4 + x), load16(i0 + x)),
                                  _mm_mul_ps(_mm_set1_ps(2.0f), _mm_sub_ps(load16(i3 + x), load16(i1 + x))));
            else
                return _mm_add_epi16(_mm_sub_epi16(load16(i4 + x), load16(i0 + x)),
                                     _mm_slli_epi16(_mm_sub_epi16(load16(i3 + x), load16(i1 + x)), 1));
        }, one);
#else
        (void)cache;
        one(0, w);
#endif
    }
#if defined(__AVX2__)
    zylfixed::fenceStreams(streamed);
#endif
}

// The 3x3 mask with three difference rows in rotation. Layout: both
// scratch areas, the pointer array, then at a 64-byte boundary five rows of
// W16 elements: the row above, a constant row below, a row below read or
// mirrored, and the first two rows of the rotation.
template <class S, class R>
void crossSobel3x3(const S* src, int32_t srcStep, R* dst, int32_t dstStep, RoiSize roi, int border, S value,
                   uint8_t* buf, size_t scratchBytes, bool cache, bool cacheInRows)
{
    const int32_t w = roi.width, h = roi.height;
    const uintptr_t ptrs = zylfixed::alignUp(reinterpret_cast<uintptr_t>(buf) + scratchBytes, 32);
    const uintptr_t area = zylfixed::alignUp(ptrs + 39 * sizeof(void*), 64);
    const size_t rowBytes = (size_t(w) + 15) / 16 * 16 * sizeof(R);
    auto areaRow = [&](int i) { return reinterpret_cast<R*>(area + size_t(i) * rowBytes); };
    auto srcRow = [&](int64_t j) { return owncvRow(src, srcStep, j); };
    auto filter = [&](int64_t j, R* d, bool borderRow) {
        ownFixedRowSobelCross3x3(srcRow(j), d, w, border, value, borderRow);
        return d;
    };
    auto constRow = [&](R* d) {
        // The border value times the tap sum 1 + 0 - 1.
        const R c = R(R(value) * R(0));
        for (int32_t x = 0; x < w; ++x)
            d[x] = c;
        return d;
    };
    const int kind = border & 0xF;

    R* prev;  // D(y - 1)
    if (border & 0x10)
        prev = filter(-1, areaRow(0), true);
    else if (kind == 1)
        prev = filter(0, areaRow(0), true);
    else if (kind == 3)
        prev = filter((h == 1 && !(border & 0x20)) ? 0 : 1, areaRow(0), true);
    else
        prev = constRow(areaRow(0));

    R* cur;  // D(y)
    bool streamed = false;
    if (h >= 2) {
        R* spare = areaRow(4);
        cur = filter(0, areaRow(3), false);
        for (int32_t y = 0; y + 1 < h; ++y) {
            R* next = filter(int64_t(y) + 1, spare, false);
            streamed |= deriv3Row(prev, next, owncvRow(dst, dstStep, y), w, cacheInRows);
            spare = prev;
            prev = cur;
            cur = next;
        }
    } else
        cur = filter(0, areaRow(3), true);

    R* below;  // D(h)
    if (border & 0x20)
        below = filter(h, areaRow(2), true);
    else if (kind == 1)
        below = cur;
    else if (kind == 3)
        below = filter((h == 1 && !(border & 0x10)) ? 0 : int64_t(h) - 2, areaRow(2), true);
    else
        below = constRow(areaRow(1));
    streamed |= deriv3Row(prev, below, owncvRow(dst, dstStep, int64_t(h) - 1), w, cache);
#if defined(__AVX2__)
    zylfixed::fenceStreams(streamed);
#endif
}

void ownFilterSobelCross3x3_32f(const float* src, int32_t srcStep, float* dst, int32_t dstStep, RoiSize roi,
                                int border, float value, uint8_t* buf)
{
    // The rows but the last are written with ordinary stores.
    crossSobel3x3<float, float>(src, srcStep, dst, dstStep, roi, border, value, buf, (96 * 3 + 96) + (32 * 3 + 32),
                                zylfixed::cacheFlag(roi, 3), true);
}

void ownFilterSobelCross3x3Small_8u16s(const uint8_t* src, int32_t srcStep, int16_t* dst, int32_t dstStep,
                                       RoiSize roi, int border, uint8_t value, uint8_t* buf)
{
    const size_t scratch = (32 * 3 + 2 * 3 + 66) + (12 * ((size_t(roi.width) + 3) / 4 * 4) + 64);
    const bool cache = zylfixed::cacheFlag(roi, 1);
    crossSobel3x3<uint8_t, int16_t>(src, srcStep, dst, dstStep, roi, border, value, buf, scratch, cache, cache);
}

void ownFilterSobelCross5x5_32f(const float* src, int32_t srcStep, float* dst, int32_t dstStep, RoiSize roi,
                                int border, float value, uint8_t* buf)
{
    const int32_t w = roi.width;
    const FixedLayout lay =
        zylfixed::fixedLayout(buf, 5, 96 * 5 + 96, 32 * 5 + 32, (size_t(w) * 4 + 63) & ~size_t(63));
    // A constant row filters to the border value times the tap sum, 0.
    zylfixed::runFixedBorder<5, float, float, float>(
        src, srcStep, dst, dstStep, roi, border, value * 0.0f, w, lay,
        [&](const float* s, float* d) { ownFixedRowSobelCross5x5_32f(s, d, w, border, value); },
        [&, cache = zylfixed::cacheFlag(roi, 3)](float* const* win, float* d, int32_t n) {
            ownFixedColumnDeriv5(win, d, dstStep, w, n, cache);
        });
}

// The frame over 16-bit filtered rows, for the 5x5 mask and for 3x3 regions
// above 0xFFFFF pixels.
void ownFilterFixedBorderSobelCross_8u16s(const uint8_t* src, int32_t srcStep, int16_t* dst, int32_t dstStep,
                                          RoiSize roi, int k, int border, uint8_t value, uint8_t* buf)
{
    const int32_t w = roi.width;
    const size_t rowScratch = 32 * (k + k / 4) + 2 * k + 66, colScratch = 12 * ((size_t(w) + 3) / 4 * 4) + 64;
    const FixedLayout lay = zylfixed::fixedLayout(buf, k, rowScratch, colScratch, (size_t(w) * 2 + 31) & ~size_t(31));
    const bool cache = zylfixed::cacheFlag(roi, 1);
    if (k == 3)
        zylfixed::runFixedBorder<3, uint8_t, int16_t, int16_t>(
            src, srcStep, dst, dstStep, roi, border, int16_t(0), w, lay,
            [&](const uint8_t* s, int16_t* d) { ownFixedRowSobelCross3x3(s, d, w, border, value, false); },
            [&](int16_t* const* win, int16_t* d, int32_t n) {
                ownFixedColumnDeriv3(win, d, dstStep, w, n, cache);
            });
    else
        zylfixed::runFixedBorder<5, uint8_t, int16_t, int16_t>(
            src, srcStep, dst, dstStep, roi, border, int16_t(0), w, lay,
            [&](const uint8_t* s, int16_t* d) { ownFixedRowSobelCross5x5_8u16s(s, d, w, border, value); },
            [&](int16_t* const* win, int16_t* d, int32_t n) {
                ownFixedColumnDeriv5(win, d, dstStep, w, n, cache);
            });
}

// (2k + 15) filtered rows with the pointer area and both scratch areas.
StatusCode bufferSize(RoiSize roi, MaskSizeCode mask, int32_t* pSize, bool eightBit)
{
    if (const StatusCode st = zylfixed::sizeChecks(roi, mask, pSize); st != StatusOk)
        return st;
    const int64_t k = mask / 11, w = roi.width;
    int64_t size;
    if (eightBit) {
        const int64_t s32 = (2 * w + 31) / 32 * 32;
        size = (2 * k + 15) * s32 + 24 * k + 368 + (32 * (k + k / 4) + 2 * k + 66) + (12 * ((w + 3) / 4 * 4) + 64);
    } else {
        const int64_t r64 = (4 * w + 63) / 64 * 64;
        size = (2 * k + 15) * r64 + 24 * k + 368 + (96 * k + 96) + (32 * k + 32);
    }
    return zylfixed::reportSize(size, pSize);
}

}  // namespace

extern "C" {

ZYLVISION_API StatusCode zyliFilterSobelCrossBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst,
                                                            int32_t dstStep, RoiSize roiSize, MaskSizeCode mask,
                                                            BorderKind borderType, float borderValue,
                                                            uint8_t* pBuffer)
{
    if (const StatusCode st = zylfixed::fixedChecks(pSrc, srcStep, pDst, dstStep, roiSize, pBuffer, borderType);
        st != StatusOk)
        return st;
    if (mask == 33)
        ownFilterSobelCross3x3_32f(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pBuffer);
    else if (mask == 55)
        ownFilterSobelCross5x5_32f(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pBuffer);
    else
        return StatusBadMaskSize;
    return StatusOk;
}

ZYLVISION_API StatusCode zyliFilterSobelCrossBorder_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst,
                                                              int32_t dstStep, RoiSize roiSize, MaskSizeCode mask,
                                                              BorderKind borderType, uint8_t borderValue,
                                                              uint8_t* pBuffer)
{
    if (const StatusCode st = zylfixed::fixedChecks(pSrc, srcStep, pDst, dstStep, roiSize, pBuffer, borderType);
        st != StatusOk)
        return st;
    if (mask == 33) {
        if (uint32_t(roiSize.width) * uint32_t(roiSize.height) <= 0xFFFFFu)
            ownFilterSobelCross3x3Small_8u16s(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue,
                                              pBuffer);
        else
            ownFilterFixedBorderSobelCross_8u16s(pSrc, srcStep, pDst, dstStep, roiSize, 3, borderType, borderValue,
                                                 pBuffer);
    } else if (mask == 55)
        ownFilterFixedBorderSobelCross_8u16s(pSrc, srcStep, pDst, dstStep, roiSize, 5, borderType, borderValue,
                                             pBuffer);
    else
        return StatusBadMaskSize;
    return StatusOk;
}

ZYLVISION_API StatusCode zyliFilterSobelCrossGetBufferSize_32f_C1R(RoiSize roiSize, MaskSizeCode mask,
                                                                   int32_t* pBufferSize)
{
    return bufferSize(roiSize, mask, pBufferSize, false);
}

ZYLVISION_API StatusCode zyliFilterSobelCrossGetBufferSize_8u16s_C1R(RoiSize roiSize, MaskSizeCode mask,
                                                                     int32_t* pBufferSize)
{
    return bufferSize(roiSize, mask, pBufferSize, true);
}

}  // extern "C"
