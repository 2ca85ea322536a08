// Sums of a one-dimensional window along each row or down each column, as
// floats. Every sum is kept exactly in integers (32 bits while the largest
// window sum fits, else 64) and converted once, so an output is its
// window's sum correctly rounded whatever the window length, and no path
// choice by alignment or length changes a result. Column sums run down
// blocks of columns with their integer sums on the stack: no work buffer,
// and nothing read back from the destination.
#include "zylimage.h"

#include "image/frame/roi.h"

#include <cstdint>
#include <type_traits>

namespace {

// Row steps count bytes, not elements, so the offset is added to a byte pointer; plain arithmetic
// on T would scale it by sizeof(T).
template <class T>
inline const T* at(const T* p, int64_t bytes)
{
    return reinterpret_cast<const T*>(reinterpret_cast<const uint8_t*>(p) + bytes);
}

template <class T>
inline T* at(T* p, int64_t bytes)
{
    return reinterpret_cast<T*>(reinterpret_cast<uint8_t*>(p) + bytes);
}

// Bound on the size of one element, used to choose the sum type. int16_t also takes 65535, about
// twice its real magnitude, so its choice of 32 bits is conservative.
template <class T>
constexpr int64_t kMaxValue = std::is_same_v<T, uint8_t> ? 255 : 65535;

// Slides the window along each row with one running sum per channel, so the cost of a pixel after
// the first does not depend on mask. Output x sums source pixels x - anchor to x - anchor + mask -
// 1 of its channel, so anchor pixels left of the region and mask - 1 - anchor right of it must be
// readable. W must be at least 1, as the first pixel is written without a test.
template <class T, int N, class A>
void rowSums(const T* src, int64_t srcStep, float* dst, int64_t dstStep, int64_t W, int64_t H, int64_t mask,
             int64_t anchor)
{
    for (int64_t y = 0; y < H; ++y) {
        const T* s = at(src, y * srcStep) - anchor * N;
        float* d = at(dst, y * dstStep);
        A acc[N];
        for (int c = 0; c < N; ++c) {
            // Pixel 0 is summed in full to start the running sum: with mask 3 and source values
            // 10, 20, 30 it is 60.
            A a = 0;
            for (int64_t k = 0; k < mask; ++k)
                a += A(s[k * N + c]);
            acc[c] = a;
            d[c] = float(a);
        }
        // in starts one pixel past the first window and out at its first pixel; they advance
        // together and stay mask pixels apart.
        const T* in = s + mask * N;
        const T* out = s;
        for (int64_t e = N; e < W * N; e += N) {
            for (int c = 0; c < N; ++c) {
                // The difference is taken first, so the sum goes straight from one window to the
                // next and never holds mask + 1 elements, which might not fit A. With 40 entering
                // and 10 leaving, 60 becomes 90.
                acc[c] += A(in[c]) - A(out[c]);
                d[e + c] = float(acc[c]);
            }
            in += N;
            out += N;
        }
    }
}

// Columns in blocks of kBlock elements: the first row's sums from the
// window, each later row's from the one above plus the entering element
// minus the leaving one.
template <class T, class A>
void columnSums(const T* src, int64_t srcStep, float* dst, int64_t dstStep, int64_t count, int64_t H, int64_t mask,
                int64_t anchor)
{
    // The block length bounds the stack array: 2048 bytes when A is int64_t.
    constexpr int64_t kBlock = 256;
    A acc[kBlock];
    for (int64_t e0 = 0; e0 < count; e0 += kBlock) {
        const int64_t n = count - e0 < kBlock ? count - e0 : kBlock;
        // The first window row of output row 0, anchor rows above the region. The last output row
        // reads down to mask - 1 - anchor rows below the region.
        const T* top = at(src, -anchor * srcStep) + e0;
        for (int64_t i = 0; i < n; ++i)
            acc[i] = 0;
        for (int64_t k = 0; k < mask; ++k) {
            const T* r = at(top, k * srcStep);
            for (int64_t i = 0; i < n; ++i)
                acc[i] += A(r[i]);
        }
        // Row 0 is written before any test of H, so H must be at least 1.
        float* d = dst + e0;
        for (int64_t i = 0; i < n; ++i)
            d[i] = float(acc[i]);
        for (int64_t y = 1; y < H; ++y) {
            // For y = 1 and mask = 3, row 3 counted from top enters and row 0 leaves. The leaving
            // row is read again from src, so the source must not change during the call.
            const T* in = at(top, (y + mask - 1) * srcStep);
            const T* out = at(top, (y - 1) * srcStep);
            float* dy = at(d, y * dstStep);
            for (int64_t i = 0; i < n; ++i) {
                acc[i] += A(in[i]) - A(out[i]);
                dy[i] = float(acc[i]);
            }
        }
    }
}

// Where the size test stands among the checks, which decides the code returned when several
// arguments are wrong. With NoSize a bad size is not reported: sumRow and sumColumn return
// StatusOk for an empty region, once pointers, mask and anchor have passed.
enum class Checks { NoSize, SizeAfterPointers, SizeFirst };

template <class T>
StatusCode check(Checks order, const T* src, const float* dst, RoiSize roi, int32_t mask, int32_t anchor)
{
    const bool badSize = roi.width < 1 || roi.height < 1;
    if (order == Checks::SizeFirst && badSize)
        return StatusBadSize;
    if (ownAnyNull(src, dst))
        return StatusNullPointer;
    if (order == Checks::SizeAfterPointers && badSize)
        return StatusBadSize;
    // The mask has to be tested before the anchor, since the cast below would turn a negative mask
    // into a huge limit.
    if (mask < 1)
        return StatusBadMaskSize;
    // An anchor of -1 casts to 4294967295, so this one compare enforces 0 <= anchor < mask.
    if (uint32_t(anchor) >= uint32_t(mask))
        return StatusBadAnchor;
    return StatusOk;
}

template <class T, int N>
StatusCode sumRow(Checks order, const T* src, int32_t srcStep, float* dst, int32_t dstStep, RoiSize roi, int32_t mask,
                  int32_t anchor)
{
    const StatusCode s = check(order, src, dst, roi, mask, anchor);
    if (s != StatusOk)
        return s;
    // Forms without a size check write nothing for an empty region.
    if (roi.width < 1 || roi.height < 1)
        return StatusOk;
    // 32-bit sums serve 8-bit sources up to mask 8421504 and 16-bit ones up to 32768, as 32768 *
    // 65535 = 2147450880 is still below 2^31. The product is formed in 64 bits because it could
    // itself overflow int32_t.
    if (int64_t(mask) * kMaxValue<T> < (int64_t(1) << 31))
        rowSums<T, N, int32_t>(src, srcStep, dst, dstStep, roi.width, roi.height, mask, anchor);
    else
        rowSums<T, N, int64_t>(src, srcStep, dst, dstStep, roi.width, roi.height, mask, anchor);
    return StatusOk;
}

template <class T, int N>
StatusCode sumColumn(Checks order, const T* src, int32_t srcStep, float* dst, int32_t dstStep, RoiSize roi,
                     int32_t mask, int32_t anchor)
{
    const StatusCode s = check(order, src, dst, roi, mask, anchor);
    if (s != StatusOk)
        return s;
    // NoSize forms can get here with an empty region. A height below 1 has to stop before
    // columnSums, which would still write its first row.
    if (roi.width < 1 || roi.height < 1)
        return StatusOk;
    // Channels need no separate handling down a column, since an element and those above and below
    // it belong to the same channel: a C3 row of 100 pixels is treated as 300 columns.
    const int64_t count = int64_t(roi.width) * N;
    if (int64_t(mask) * kMaxValue<T> < (int64_t(1) << 31))
        columnSums<T, int32_t>(src, srcStep, dst, dstStep, count, roi.height, mask, anchor);
    else
        columnSums<T, int64_t>(src, srcStep, dst, dstStep, count, roi.height, mask, anchor);
    return StatusOk;
}

} // namespace

extern "C" {

// The 8-bit row and column forms use NoSize, so an empty region is not an error for them.
ZYLIMAGE_API StatusCode zyliSumWindowRow_8u32f_C1R(const uint8_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t maskSize, int32_t anchor)
{
    return sumRow<uint8_t, 1>(Checks::NoSize, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor);
}

ZYLIMAGE_API StatusCode zyliSumWindowRow_8u32f_C3R(const uint8_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t maskSize, int32_t anchor)
{
    return sumRow<uint8_t, 3>(Checks::NoSize, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor);
}

ZYLIMAGE_API StatusCode zyliSumWindowRow_8u32f_C4R(const uint8_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t maskSize, int32_t anchor)
{
    return sumRow<uint8_t, 4>(Checks::NoSize, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor);
}

// The unsigned 16-bit row forms do report a bad size, but a null pointer takes precedence over it.
ZYLIMAGE_API StatusCode zyliSumWindowRow_16u32f_C1R(const uint16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t maskSize, int32_t anchor)
{
    return sumRow<uint16_t, 1>(Checks::SizeAfterPointers, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor);
}

ZYLIMAGE_API StatusCode zyliSumWindowRow_16u32f_C3R(const uint16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t maskSize, int32_t anchor)
{
    return sumRow<uint16_t, 3>(Checks::SizeAfterPointers, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor);
}

ZYLIMAGE_API StatusCode zyliSumWindowRow_16u32f_C4R(const uint16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t maskSize, int32_t anchor)
{
    return sumRow<uint16_t, 4>(Checks::SizeAfterPointers, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor);
}

// The signed row forms accept an empty region again. Their sums can be negative: three elements of
// -32768 give -98304.
ZYLIMAGE_API StatusCode zyliSumWindowRow_16s32f_C1R(const int16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t maskSize, int32_t anchor)
{
    return sumRow<int16_t, 1>(Checks::NoSize, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor);
}

ZYLIMAGE_API StatusCode zyliSumWindowRow_16s32f_C3R(const int16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t maskSize, int32_t anchor)
{
    return sumRow<int16_t, 3>(Checks::NoSize, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor);
}

ZYLIMAGE_API StatusCode zyliSumWindowRow_16s32f_C4R(const int16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t maskSize, int32_t anchor)
{
    return sumRow<int16_t, 4>(Checks::NoSize, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor);
}

ZYLIMAGE_API StatusCode zyliSumWindowColumn_8u32f_C1R(const uint8_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t maskSize, int32_t anchor)
{
    return sumColumn<uint8_t, 1>(Checks::NoSize, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor);
}

ZYLIMAGE_API StatusCode zyliSumWindowColumn_8u32f_C3R(const uint8_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t maskSize, int32_t anchor)
{
    return sumColumn<uint8_t, 3>(Checks::NoSize, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor);
}

ZYLIMAGE_API StatusCode zyliSumWindowColumn_8u32f_C4R(const uint8_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t maskSize, int32_t anchor)
{
    return sumColumn<uint8_t, 4>(Checks::NoSize, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor);
}

ZYLIMAGE_API StatusCode zyliSumWindowColumn_16u32f_C1R(const uint16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t maskSize, int32_t anchor)
{
    return sumColumn<uint16_t, 1>(Checks::NoSize, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor);
}

// Unlike the C1 and C4 column forms, this one tests the size first, so an empty region together
// with a null pointer gives StatusBadSize.
ZYLIMAGE_API StatusCode zyliSumWindowColumn_16u32f_C3R(const uint16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t maskSize, int32_t anchor)
{
    return sumColumn<uint16_t, 3>(Checks::SizeFirst, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor);
}

ZYLIMAGE_API StatusCode zyliSumWindowColumn_16u32f_C4R(const uint16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t maskSize, int32_t anchor)
{
    return sumColumn<uint16_t, 4>(Checks::NoSize, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor);
}

ZYLIMAGE_API StatusCode zyliSumWindowColumn_16s32f_C1R(const int16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t maskSize, int32_t anchor)
{
    return sumColumn<int16_t, 1>(Checks::NoSize, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor);
}

// Size first here too, as in the unsigned C3 column form; the signed C1 and C4 column forms return
// StatusOk for an empty region when the other arguments pass.
ZYLIMAGE_API StatusCode zyliSumWindowColumn_16s32f_C3R(const int16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t maskSize, int32_t anchor)
{
    return sumColumn<int16_t, 3>(Checks::SizeFirst, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor);
}

ZYLIMAGE_API StatusCode zyliSumWindowColumn_16s32f_C4R(const int16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t maskSize, int32_t anchor)
{
    return sumColumn<int16_t, 4>(Checks::NoSize, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor);
}

} // extern "C"
