// Box low-pass of one-channel float and 8-bit images with border, 3x3 and
// 5x5: a row pass that sums kw pixels of each source row (building its own left and
// right border columns) into a ring of kh + 15 filtered rows in the caller's
// buffer, and a column pass that sums kh of them and scales by 1/9 or 1/25.
// The passes alternate in blocks of at most 16 rows, so the same image may be
// source and destination when its bottom rows are not mirrored.
//
// The order of the float additions is fixed (it differs between rows of at
// most ten pixels and wider ones, and between the rows of a column pair), so
// results are the same bit for bit whatever the vector width; 8-bit rows sum
// exactly into 16 bits and are scaled to 8 bits in fixed point.
#include "vision/fixed/fixed_engine.h"

#include <bit>
#include <cstdint>

namespace {

using zylfixed::leftInMemory;
using zylfixed::outside;
using zylfixed::rightInMemory;

constexpr float kC9 = std::bit_cast<float>(0x3DE38E39u);
constexpr float kC25 = std::bit_cast<float>(0x3D23D70Au);

// Row pass of K ones into d (width w), one source row. 8-bit rows sum
// exactly into 16 bits.
template <int K, class S, class R>
void rowLowpass(const S* __restrict s, R* __restrict d, int32_t w, int border, S value)
{
    constexpr int ax = K / 2;
    // The row's ends with their outside values: positions -ax .. 2ax-1 and
    // w-2ax .. w+ax-1 (overlapping in a short row).
    auto p = [&](int64_t k) -> R { return R((k >= 0 && k < w) ? s[k] : outside(s, w, k, border, value)); };
    auto q = [&](int64_t k) -> R { return R(s[k]); };
    const bool wide = w > 10;
    auto edge = [&](int64_t x) {
        if constexpr (K == 3)
            return R(wide ? R(p(x + 1) + p(x - 1)) + p(x) : R(p(x - 1) + p(x)) + p(x + 1));
        else
            return R(R(R(p(x - 2) + p(x + 2)) + p(x)) + R(p(x - 1) + p(x + 1)));
    };
    const int32_t lo = w < ax ? w : ax;
    for (int32_t x = 0; x < lo; ++x)
        d[x] = edge(x);
    for (int32_t x = ax; x < w - ax; ++x) {
        if constexpr (K == 3)
            d[x] = R(wide ? R(q(x + 1) + q(x - 1)) + q(x) : R(q(x - 1) + q(x)) + q(x + 1));
        else
            d[x] = R(R(R(q(x - 2) + q(x + 2)) + q(x)) + R(q(x - 1) + q(x + 1)));
    }
    for (int32_t x = (w - ax > lo ? w - ax : lo); x < w; ++x)
        d[x] = edge(x);
    if constexpr (K == 5) {
        if (wide && rightInMemory(border)) {
            const int kind = border & 0xF;
            if (kind != 1 && kind != 2 && kind != 3 && kind != 4) {
                const int64_t x = w - 1;
                d[x] = R(R(R(p(x - 2) + p(x + 1)) + p(x)) + R(p(x - 1) + p(x + 2)));
            } else if (kind == 3) {
                const int64_t x = w - 2;
                d[x] = R(R(R(p(x - 2) + p(x)) + p(x + 2)) + R(p(x - 1) + p(x + 1)));
            }
        }
    }
}

// Column pass: n output rows from the rows behind win[0 .. n + K - 2].
template <int K>
void columnLowpass(float* const* win, float* dst, int32_t dstStep, int32_t w, int32_t n)
{
    int32_t r = 0;
    if constexpr (K == 5) {
        // Pairs share the middle sum of four rows.
        for (; r + 2 <= n; r += 2) {
            const float *i0 = win[r], *i1 = win[r + 1], *i2 = win[r + 2], *i3 = win[r + 3], *i4 = win[r + 4],
                        *i5 = win[r + 5];
            float* __restrict d0 = owncvRow(dst, dstStep, r);
            float* __restrict d1 = owncvRow(dst, dstStep, int64_t(r) + 1);
            for (int32_t x = 0; x < w; ++x) {
                const float m = (i1[x] + i2[x]) + (i3[x] + i4[x]);
                const float a = (m + i0[x]) * kC25, b = (m + i5[x]) * kC25;
                d0[x] = a;
                d1[x] = b;
            }
        }
    }
    for (; r < n; ++r) {
        float* __restrict d = owncvRow(dst, dstStep, r);
        if constexpr (K == 3) {
            const float *i0 = win[r], *i1 = win[r + 1], *i2 = win[r + 2];
            for (int32_t x = 0; x < w; ++x)
                d[x] = ((i0[x] + i1[x]) + i2[x]) * kC9;
        } else {
            const float *i0 = win[r], *i1 = win[r + 1], *i2 = win[r + 2], *i3 = win[r + 3], *i4 = win[r + 4];
            for (int32_t x = 0; x < w; ++x)
                d[x] = (((i1[x] + i2[x]) + (i3[x] + i4[x])) + i0[x]) * kC25;
        }
    }
}

inline uint8_t clamp8(int32_t v) { return uint8_t(v < 0 ? 0 : v > 255 ? 255 : v); }

// 8-bit column pass: the sum S of K exact row sums, scaled by a fixed-point
// 1/9 (rounded) or 1/25 (truncated). S fits 16 bits (at most 25·255), and so
// do S + 5 and the high halves of the products.
template <int K>
void columnLowpass(int16_t* const* win, uint8_t* dst, int32_t dstStep, int32_t w, int32_t n, bool cache)
{
    bool streamed = false;
    for (int32_t r = 0; r < n; ++r) {
        uint8_t* __restrict d = owncvRow(dst, dstStep, r);
        const int16_t* const* rows = win + r;
        auto one = [=](int32_t x0, int32_t x1) {
            uint8_t* __restrict o = d;
            for (int32_t x = x0; x < x1; ++x) {
                int32_t sum = 0;
                for (int i = 0; i < K; ++i)
                    sum += rows[i][x];
                o[x] = K == 3 ? clamp8(((sum + 5) * 7280) >> 16) : clamp8((sum * 2621) >> 16);
            }
        };
#if defined(__AVX2__)
        streamed |= zylfixed::writeRow<16>(d, w, cache, [&](int32_t x) {
            __m256i sum = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rows[0] + x));
            for (int i = 1; i < K; ++i)
                sum = _mm256_add_epi16(sum, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rows[i] + x)));
            const __m256i q = K == 3 ? _mm256_mulhi_epi16(_mm256_add_epi16(sum, _mm256_set1_epi16(5)),
                                                          _mm256_set1_epi16(7280))
                                     : _mm256_mulhi_epi16(sum, _mm256_set1_epi16(2621));
            const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(q, q), 0xD8);
            return _mm256_castsi256_si128(packed);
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

// The lowpass instance of the frame: kw ones across, kh ones down.
template <int K, class S, class R, class D>
void fixedBorder(const S* src, int32_t srcStep, D* dst, int32_t dstStep, RoiSize roi, int border, S value,
                 uint8_t* buf)
{
    const int32_t w = roi.width;
    constexpr bool f32 = sizeof(R) == 4;
    const size_t rowBytes = f32 ? (size_t(w) * 4 + 63) & ~size_t(63) : (size_t(w) * 2 + 31) & ~size_t(31);
    const size_t rowScratch = f32 ? 96 * K + 96 : 32 * (K + K / 4) + 2 * K + 66;
    const size_t colScratch = f32 ? 32 * K + 32 : 12 * ((size_t(w) + 3) / 4 * 4) + 64;
    const zylfixed::FixedLayout lay = zylfixed::fixedLayout(buf, K, rowScratch, colScratch, rowBytes);
    zylfixed::runFixedBorder<K, S, R, D>(
        src, srcStep, dst, dstStep, roi, border, R(R(value) * R(K)), w, lay,
        [&](const S* s, R* d) { rowLowpass<K>(s, d, w, border, value); },
        [&, cache = zylfixed::cacheFlag(roi, 1)](R* const* win, D* d, int32_t n) {
            if constexpr (sizeof(R) == 2)
                columnLowpass<K>(win, d, dstStep, w, n, cache);
            else
                columnLowpass<K>(win, d, dstStep, w, n);
        });
}

}  // namespace

extern "C" {

ZYLVISION_API StatusCode zyliFilterLowpassBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst,
                                                         int32_t dstStep, RoiSize roiSize, MaskSizeCode mask,
                                                         BorderKind borderType, float borderValue, uint8_t* pBuffer)
{
    if (const StatusCode st = zylfixed::fixedChecks(pSrc, srcStep, pDst, dstStep, roiSize, pBuffer, borderType);
        st != StatusOk)
        return st;
    if (mask == 33)
        fixedBorder<3, float, float>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pBuffer);
    else if (mask == 55)
        fixedBorder<5, float, float>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pBuffer);
    else
        return StatusBadMaskSize;
    return StatusOk;
}

ZYLVISION_API StatusCode zyliFilterLowpassBorder_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst,
                                                       int32_t dstStep, RoiSize roiSize, MaskSizeCode mask,
                                                       BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer)
{
    if (const StatusCode st = zylfixed::fixedChecks(pSrc, srcStep, pDst, dstStep, roiSize, pBuffer, borderType);
        st != StatusOk)
        return st;
    if (mask == 33)
        fixedBorder<3, uint8_t, int16_t>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pBuffer);
    else if (mask == 55)
        fixedBorder<5, uint8_t, int16_t>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pBuffer);
    else
        return StatusBadMaskSize;
    return StatusOk;
}

ZYLVISION_API StatusCode zyliFilterLowpassGetBufferSize_8u_C1R(RoiSize roiSize, MaskSizeCode mask, int32_t* pBufferSize)
{
    if (const StatusCode st = zylfixed::sizeChecks(roiSize, mask, pBufferSize); st != StatusOk)
        return st;
    const int64_t k = mask / 11, w = roiSize.width;
    const int64_t s32 = (2 * w + 31) / 32 * 32;
    const int64_t size = (2 * k + 15) * s32 + 24 * k + 368 + (32 * (k + k / 4) + 2 * k + 66) + (12 * ((w + 3) / 4 * 4) + 64);
    return zylfixed::reportSize(size, pBufferSize);
}

ZYLVISION_API StatusCode zyliFilterLowpassGetBufferSize_32f_C1R(RoiSize roiSize, MaskSizeCode mask,
                                                                int32_t* pBufferSize)
{
    if (const StatusCode st = zylfixed::sizeChecks(roiSize, mask, pBufferSize); st != StatusOk)
        return st;
    const int64_t k = mask / 11;
    const int64_t r64 = (4 * int64_t(roiSize.width) + 63) / 64 * 64;
    const int64_t size = (2 * k + 15) * r64 + 24 * k + 304 + (96 * k + 96) + (32 * k + 32);
    return zylfixed::reportSize(size, pBufferSize);
}

}  // extern "C"
