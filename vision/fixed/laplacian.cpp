// Laplacian of one-channel float and 8-bit images with border, 3x3 mask
// (2 0 2 / 0 -8 0 / 2 0 2) and 5x5 mask (2 4 4 4 2 / 4 0 -8 0 4 /
// 4 -8 -24 -8 4 / 4 0 -8 0 4 / 2 4 4 4 2).
//
// Floats: the kernels read whole neighbourhoods, so the interior is filtered
// straight from the caller's image and only the bands of k/2 pixels along the
// sides not in memory go through small bordered copies in the buffer. The
// order of operations is fixed (below), so a pixel's value does not depend on
// which band it falls in.
//
// 8 bits: the ring-of-rows frame over 16-bit rows, exact. 3x3 in one run
// (row sums of the two neighbours and eight times the centre, then twice the
// neighbour sums of the rows above and below minus the centre), 5x5 in two
// runs over the same destination: the column second difference of the row
// binomial, then the column binomial of the row second difference added.
#include "vision/fixed/fixed_engine.h"

#include <cmath>
#include <cstdint>

namespace {

using zylfixed::FixedLayout;
using zylfixed::rowPass;

// ---- Floats ----------------------------------------------------------------

// Row y of a source whose step (in bytes) may be a bordered copy's, which a
// 32-bit step cannot always hold.
inline const float* rowAt(const float* p, int64_t step, int64_t y)
{
    return reinterpret_cast<const float*>(reinterpret_cast<const char*>(p) + step * y);
}

// out = fma((a[L] + a[R]) + (b[L] + b[R]), 2, -8·c) over `rows` rows; the
// source has a readable pixel around every pixel of the region.
void ownLaplacian3x3_32f(const float* src, int64_t srcStep, float* dst, int32_t dstStep, int32_t w, int32_t rows)
{
    for (int32_t y = 0; y < rows; ++y) {
        const float* __restrict a = rowAt(src, srcStep, int64_t(y) - 1);
        const float* __restrict c = rowAt(src, srcStep, y);
        const float* __restrict b = rowAt(src, srcStep, int64_t(y) + 1);
        float* __restrict d = owncvRow(dst, dstStep, y);
        for (int32_t x = 0; x < w; ++x)
            d[x] = std::fma((a[x - 1] + a[x + 1]) + (b[x - 1] + b[x + 1]), 2.0f, -8.0f * c[x]);
    }
}

// The three weighted row sums of one source row, N = x[-2] + x[2] and
// K = x[-1] + x[1]: Sa = fma(N, 2, 4·(x0 + K)) (2 4 4 4 2),
// Sb = 4·N - 8·x0 (4 0 -8 0 4), Sc = 4·N + fma(-24, x0, -8·K)
// (4 -8 -24 -8 4).
void rowSums5(const float* __restrict s, float* __restrict sa, float* __restrict sb, float* __restrict sc, int32_t w)
{
    for (int32_t x = 0; x < w; ++x) {
        const float n = s[x - 2] + s[x + 2], k = s[x - 1] + s[x + 1], c = s[x];
        sa[x] = std::fma(n, 2.0f, 4.0f * (c + k));
        sb[x] = std::fma(-8.0f, c, 4.0f * n);
        sc[x] = 4.0f * n + std::fma(-24.0f, c, -8.0f * k);
    }
}

// out(r) = Sa(r-2) + Sb(r-1) + Sc(r) + Sb(r+1) + Sa(r+2), added in that order.
// Each source row's sums are formed once, into rings in the scratch (five
// rows of Sa, four of Sb, three of Sc) of `stride` floats a row.
void ownLaplacian5x5_32f(const float* src, int64_t srcStep, float* dst, int32_t dstStep, int32_t w, int32_t rows,
                         float* scratch, size_t stride)
{
    auto sa = [&](int64_t j) { return scratch + size_t((j + 10) % 5) * stride; };
    auto sb = [&](int64_t j) { return scratch + size_t(5 + (j + 8) % 4) * stride; };
    auto sc = [&](int64_t j) { return scratch + size_t(9 + (j + 9) % 3) * stride; };
    auto sums = [&](int64_t j) { rowSums5(rowAt(src, srcStep, j), sa(j), sb(j), sc(j), w); };
    for (int64_t j = -2; j <= 1; ++j)
        sums(j);
    for (int64_t r = 0; r < rows; ++r) {
        sums(r + 2);
        const float *__restrict a0 = sa(r - 2), *__restrict b0 = sb(r - 1), *__restrict c0 = sc(r),
                                *__restrict b1 = sb(r + 1), *__restrict a1 = sa(r + 2);
        float* __restrict d = owncvRow(dst, dstStep, r);
        for (int32_t x = 0; x < w; ++x)
            d[x] = (((a0[x] + b0[x]) + c0[x]) + b1[x]) + a1[x];
    }
}

// The source pixel or border value at (x, y) of the region extended by the
// border word: a side in memory is read, the others built by the kind
// (replicate, mirror without repeating the edge, constant).
struct Extended32f {
    const float* src;
    int32_t step, w, h;
    int border;
    float value;

    // Index of a coordinate, or -1 << 40 when it falls on a constant side.
    static int64_t map(int64_t k, int32_t n, bool lo, bool hi, int kind)
    {
        if ((k >= 0 && k < n) || (k < 0 && lo) || (k >= n && hi))
            return k;
        if (kind == 1)
            return k < 0 ? 0 : n - 1;
        if (kind == 3) {
            if (n == 1 && !lo && !hi)
                return 0;
            while (!((k >= 0 && k < n) || (k < 0 && lo) || (k >= n && hi)))
                k = k < 0 ? -k : 2 * int64_t(n - 1) - k;
            return k;
        }
        return int64_t(-1) << 40;
    }
    float at(int64_t x, int64_t y) const
    {
        const int kind = border & 0xF;
        const int64_t mx = map(x, w, zylfixed::leftInMemory(border), zylfixed::rightInMemory(border), kind);
        const int64_t my = map(y, h, border & 0x10, border & 0x20, kind);
        if (mx == int64_t(-1) << 40 || my == int64_t(-1) << 40)
            return value;
        return owncvRow(src, step, my)[mx];
    }
};

// Runs the kernel over the destination rectangle (x0, y0, cw, ch), from a
// bordered copy in the strip area when `copy` is set.
template <int K>
void laplacianRect(const Extended32f& e, float* dst, int32_t dstStep, int32_t x0, int32_t y0, int32_t cw, int32_t ch,
                   bool copy, float* strip, float* scratch, size_t stride)
{
    constexpr int ay = K / 2;
    if (cw < 1 || ch < 1)
        return;
    const float* s = owncvRow(e.src, e.step, y0) + x0;
    int64_t sStep = e.step;
    if (copy) {
        const int64_t sw = int64_t(cw) + 2 * ay, sh = int64_t(ch) + 2 * ay;
        for (int64_t y = 0; y < sh; ++y)
            for (int64_t x = 0; x < sw; ++x)
                strip[y * sw + x] = e.at(x0 + x - ay, y0 + y - ay);
        s = strip + ay * sw + ay;
        sStep = sw * 4;
    }
    float* d = owncvRow(dst, dstStep, y0) + x0;
    if constexpr (K == 3)
        ownLaplacian3x3_32f(s, sStep, d, dstStep, cw, ch);
    else
        ownLaplacian5x5_32f(s, sStep, d, dstStep, cw, ch, scratch, stride);
}

template <int K>
void laplacianBorder32f(const float* src, int32_t srcStep, float* dst, int32_t dstStep, RoiSize roi, int border,
                        float value, uint8_t* buf)
{
    constexpr int ay = K / 2;
    const int32_t w = roi.width, h = roi.height;
    const uintptr_t base = zylfixed::alignUp(reinterpret_cast<uintptr_t>(buf), 32);
    const size_t r32 = (size_t(w) * 4 + 31) / 32 * 32;
    float* scratch = reinterpret_cast<float*>(base);
    float* strip = reinterpret_cast<float*>(base + r32 * (K == 3 ? 3 : 12));
    const size_t stride = r32 / 4;
    const Extended32f e{src, srcStep, w, h, border, value};
    const bool inT = border & 0x10, inB = border & 0x20;
    const bool inL = zylfixed::leftInMemory(border), inR = zylfixed::rightInMemory(border);
    if (inT && inB && inL && inR) {
        laplacianRect<K>(e, dst, dstStep, 0, 0, w, h, false, strip, scratch, stride);
        return;
    }
    if (w <= K || h <= K) {
        laplacianRect<K>(e, dst, dstStep, 0, 0, w, h, true, strip, scratch, stride);
        return;
    }
    const int32_t top = inT ? 0 : ay, bottom = inB ? h : h - ay;
    const int32_t left = inL ? 0 : ay, right = inR ? w : w - ay;
    if (!inT)
        laplacianRect<K>(e, dst, dstStep, 0, 0, w, ay, true, strip, scratch, stride);
    if (!inB)
        laplacianRect<K>(e, dst, dstStep, 0, h - ay, w, ay, true, strip, scratch, stride);
    if (!inL)
        laplacianRect<K>(e, dst, dstStep, 0, top, ay, bottom - top, true, strip, scratch, stride);
    if (!inR)
        laplacianRect<K>(e, dst, dstStep, w - ay, top, ay, bottom - top, true, strip, scratch, stride);
    laplacianRect<K>(e, dst, dstStep, left, top, right - left, bottom - top, false, strip, scratch, stride);
}

// ---- 8 bits ----------------------------------------------------------------

inline int32_t roundUp8(int32_t w) { return (w + 7) & ~7; }

// Row pass of the 3x3 mask: plane A the neighbour sums p(x-1) + p(x+1),
// plane B (from element W8) eight times the centre.
void ownFixedRowLaplacian3x3_8u16s(const uint8_t* s, int16_t* d, int32_t w, int border, uint8_t value)
{
    const int32_t planeB = roundUp8(w);
    rowPass<1>(s, d, w, border, value, [planeB](auto g, int64_t x, int16_t* o) {
        o[x] = int16_t(int(g(x - 1)) + int(g(x + 1)));
        o[planeB + x] = int16_t(8 * int(g(x)));
    });
}

// Row binomial 1 4 6 4 1.
void ownFixedRowLaplacian5x5Smooth_8u16s(const uint8_t* s, int16_t* d, int32_t w, int border, uint8_t value)
{
    rowPass<2>(s, d, w, border, value, [](auto g, int64_t x, int16_t* o) {
        o[x] = int16_t(int(g(x - 2)) + 4 * int(g(x - 1)) + 6 * int(g(x)) + 4 * int(g(x + 1)) + int(g(x + 2)));
    });
}

// Row second difference 1 0 -2 0 1.
void ownFixedRowLaplacian5x5Diff_8u16s(const uint8_t* s, int16_t* d, int32_t w, int border, uint8_t value)
{
    rowPass<2>(s, d, w, border, value, [](auto g, int64_t x, int16_t* o) {
        o[x] = int16_t(int(g(x - 2)) - 2 * int(g(x)) + int(g(x + 2)));
    });
}

#if defined(__AVX2__)
inline __m256i load32(const int16_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
#endif

// 2·(R0 + R2) - R1 from plane B of the centre row.
void ownFixedColumnLaplacian3_16s(int16_t* const* win, int16_t* dst, int32_t dstStep, int32_t w, int32_t n,
                                  bool cache)
{
    const int32_t planeB = roundUp8(w);
    bool streamed = false;
    for (int32_t r = 0; r < n; ++r) {
        const int16_t *__restrict r0 = win[r], *__restrict r1 = win[r + 1] + planeB, *__restrict r2 = win[r + 2];
        int16_t* __restrict d = owncvRow(dst, dstStep, r);
        auto one = [=](int32_t x0, int32_t x1) {
            const int16_t *__restrict a0 = r0, *__restrict a1 = r1, *__restrict a2 = r2;
            int16_t* __restrict o = d;
            for (int32_t x = x0; x < x1; ++x)
                o[x] = int16_t(2 * (a0[x] + a2[x]) - a1[x]);
        };
#if defined(__AVX2__)
        streamed |= zylfixed::writeRow<32>(d, w, cache, [&](int32_t x) {
            return _mm256_sub_epi16(_mm256_slli_epi16(_mm256_add_epi16(load32(r0 + x), load32(r2 + x)), 1),
                                    load32(r1 + x));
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

// R0 + R4 - 2·R2, written.
void ownFixedColumnSecondDeriv5_16s(int16_t* const* win, int16_t* dst, int32_t dstStep, int32_t w, int32_t n,
                                    bool cache)
{
    bool streamed = false;
    for (int32_t r = 0; r < n; ++r) {
        const int16_t *__restrict r0 = win[r], *__restrict r2 = win[r + 2], *__restrict r4 = win[r + 4];
        int16_t* __restrict d = owncvRow(dst, dstStep, r);
        auto one = [=](int32_t x0, int32_t x1) {
            const int16_t *__restrict a0 = r0, *__restrict a2 = r2, *__restrict a4 = r4;
            int16_t* __restrict o = d;
            for (int32_t x = x0; x < x1; ++x)
                o[x] = int16_t(a0[x] + a4[x] - 2 * a2[x]);
        };
#if defined(__AVX2__)
        streamed |= zylfixed::writeRow<32>(d, w, cache, [&](int32_t x) {
            return _mm256_sub_epi16(_mm256_add_epi16(load32(r0 + x), load32(r4 + x)),
                                    _mm256_slli_epi16(load32(r2 + x), 1));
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

// R0 + 4·R1 + 6·R2 + 4·R3 + R4, added to the destination with 16-bit
// wrap-around.
void ownFixedColumnBinomialAdd5_16s(int16_t* const* win, int16_t* dst, int32_t dstStep, int32_t w, int32_t n)
{
    for (int32_t r = 0; r < n; ++r) {
        const int16_t *__restrict r0 = win[r], *__restrict r1 = win[r + 1], *__restrict r2 = win[r + 2],
                      *__restrict r3 = win[r + 3], *__restrict r4 = win[r + 4];
        int16_t* __restrict d = owncvRow(dst, dstStep, r);
        for (int32_t x = 0; x < w; ++x)
            d[x] = int16_t(uint16_t(d[x]) +
                           uint16_t(r0[x] + 4 * r1[x] + 6 * r2[x] + 4 * r3[x] + r4[x]));
    }
}

void ownFilterFixedBorderLaplacian_8u16s(const uint8_t* src, int32_t srcStep, int16_t* dst, int32_t dstStep,
                                         RoiSize roi, int k, int border, uint8_t value, uint8_t* buf)
{
    const int32_t w = roi.width;
    const size_t rowScratch = 32 * (k + k / 4) + 2 * k + 66, colScratch = 12 * ((size_t(w) + 3) / 4 * 4) + 64;
    // Room for the two planes of the 3x3 row pass.
    const FixedLayout lay = zylfixed::fixedLayout(buf, k, rowScratch, colScratch, (size_t(w) * 4 + 63) & ~size_t(63));
    const bool cache = zylfixed::cacheFlag(roi, 1);
    // A constant row of v filters to v times the tap sum.
    auto constOf = [value](int sum) {
        const int v = int(value) * sum;
        return int16_t(v > 32767 ? 32767 : v < -32768 ? -32768 : v);
    };
    if (k == 3) {
        zylfixed::runFixedBorder<3, uint8_t, int16_t, int16_t>(
            src, srcStep, dst, dstStep, roi, border, constOf(2), w, lay,
            [&](const uint8_t* s, int16_t* d) { ownFixedRowLaplacian3x3_8u16s(s, d, w, border, value); },
            [&](int16_t* const* win, int16_t* d, int32_t n) { ownFixedColumnLaplacian3_16s(win, d, dstStep, w, n, cache); });
        return;
    }
    zylfixed::runFixedBorder<5, uint8_t, int16_t, int16_t>(
        src, srcStep, dst, dstStep, roi, border, constOf(16), w, lay,
        [&](const uint8_t* s, int16_t* d) { ownFixedRowLaplacian5x5Smooth_8u16s(s, d, w, border, value); },
        [&](int16_t* const* win, int16_t* d, int32_t n) { ownFixedColumnSecondDeriv5_16s(win, d, dstStep, w, n, cache); });
    zylfixed::runFixedBorder<5, uint8_t, int16_t, int16_t>(
        src, srcStep, dst, dstStep, roi, border, constOf(0), w, lay,
        [&](const uint8_t* s, int16_t* d) { ownFixedRowLaplacian5x5Diff_8u16s(s, d, w, border, value); },
        [&](int16_t* const* win, int16_t* d, int32_t n) { ownFixedColumnBinomialAdd5_16s(win, d, dstStep, w, n); });
}

}  // namespace

extern "C" {

ZYLVISION_API StatusCode zyliFilterLaplacianBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst,
                                                           int32_t dstStep, RoiSize roiSize, MaskSizeCode mask,
                                                           BorderKind borderType, float borderValue, uint8_t* pBuffer)
{
    if (const StatusCode st = zylfixed::fixedChecks(pSrc, srcStep, pDst, dstStep, roiSize, pBuffer, borderType);
        st != StatusOk)
        return st;
    if (mask == 33)
        laplacianBorder32f<3>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pBuffer);
    else if (mask == 55)
        laplacianBorder32f<5>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pBuffer);
    else
        return StatusBadMaskSize;
    return StatusOk;
}

ZYLVISION_API StatusCode zyliFilterLaplacianBorder_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst,
                                                             int32_t dstStep, RoiSize roiSize, MaskSizeCode mask,
                                                             BorderKind borderType, uint8_t borderValue,
                                                             uint8_t* pBuffer)
{
    if (const StatusCode st = zylfixed::fixedChecks(pSrc, srcStep, pDst, dstStep, roiSize, pBuffer, borderType);
        st != StatusOk)
        return st;
    if (mask != 33 && mask != 55)
        return StatusBadMaskSize;
    ownFilterFixedBorderLaplacian_8u16s(pSrc, srcStep, pDst, dstStep, roiSize, mask / 11, borderType, borderValue,
                                        pBuffer);
    return StatusOk;
}

ZYLVISION_API StatusCode zyliFilterLaplacianGetBufferSize_32f_C1R(RoiSize roiSize, MaskSizeCode mask,
                                                                  int32_t* pBufferSize)
{
    const StatusCode st = zylfixed::sizeChecks(roiSize, mask, pBufferSize);
    if (st != StatusOk)
        return st;
    const int64_t k = mask / 11, w = roiSize.width, h = roiSize.height;
    const int64_t a = w > k && h > k ? ((w > h ? w : h) + k - 1) * (k + k / 4) : (w + k - 1) * (h + k - 1);
    const int64_t a32 = (4 * a + 31) / 32 * 32, r32 = (4 * w + 31) / 32 * 32;
    return zylfixed::reportSize(a32 + r32 * (k == 3 ? 3 : 12) + 32, pBufferSize);
}

ZYLVISION_API StatusCode zyliFilterLaplacianGetBufferSize_8u16s_C1R(RoiSize roiSize, MaskSizeCode mask,
                                                                    int32_t* pBufferSize)
{
    const StatusCode st = zylfixed::sizeChecks(roiSize, mask, pBufferSize);
    if (st != StatusOk)
        return st;
    const int64_t k = mask / 11, w = roiSize.width;
    const int64_t r64 = (4 * w + 63) / 64 * 64;
    return zylfixed::reportSize((2 * k + 15) * r64 + 48 * k + 576 + (32 * (k + k / 4) + 2 * k + 66) + (12 * ((w + 3) / 4 * 4) + 64),
                      pBufferSize);
}

}  // extern "C"
