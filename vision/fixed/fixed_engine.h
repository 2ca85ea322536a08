// The frame that every fixed 3x3 and 5x5 filter of this directory runs: a
// row pass filters source rows (building its own left and right border
// columns) into a ring of kh + 15 rows in the caller's buffer, a column pass
// combines kh of them into a destination row, and the two alternate in
// blocks of at most 16 rows. The frame owns the rows above and below the
// region: read from memory, replicated (a pointer to the first or last ring
// row), mirrored (filtered separately) or constant (one shared row).
//
// Only the fixed-filter sources include this header.
#pragma once

#include "vision/frame/frame.h"

#include <cstddef>
#include <cstdint>
#include <climits>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace zylfixed {

inline bool leftInMemory(int border) { return border == 0xF0 || (border & 0x40); }
inline bool rightInMemory(int border) { return border == 0xF0 || (border & 0x80); }

// The border words the fixed filters take: kind 1, 3 or 6 with any of the
// in-memory flags, or 0xF0 alone.
inline bool borderAccepted(int border)
{
    const int kind = border & 0xF;
    return border >= 0 && border <= 255 && (border == 0xF0 || kind == 1 || kind == 3 || kind == 6);
}

// The checks every fixed filter makes before its mask code, in order:
// pointers, size, steps against the row length, steps as whole elements,
// border word.
template <class S, class D>
StatusCode fixedChecks(const S* src, int32_t srcStep, const D* dst, int32_t dstStep, RoiSize roi, const uint8_t* buf,
                       int border)
{
    if (!src || !dst || !buf)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (owncvShortStep(srcStep, sizeof(S), roi.width) || owncvShortStep(dstStep, sizeof(D), roi.width))
        return StatusBadStep;
    if (owncvStepNotMultiple(srcStep, sizeof(S)) || owncvStepNotMultiple(dstStep, sizeof(D)))
        return StatusStepNotMultiple;
    if (!borderAccepted(border))
        return StatusBadBorderType;
    return StatusOk;
}

// The checks of the buffer-size queries.
inline StatusCode sizeChecks(RoiSize roi, MaskSizeCode mask, const int32_t* pSize)
{
    if (!pSize)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (mask != 33 && mask != 55)
        return StatusBadMaskSize;
    return StatusOk;
}

// A buffer size worked out in 64 bits; one that an int cannot hold is
// reported as a bad size rather than wrapped.
inline StatusCode reportSize(int64_t size, int32_t* pSize)
{
    if (size > INT32_MAX)
        return StatusBadSize;
    *pSize = int32_t(size);
    return StatusOk;
}

// The value at position k outside 0 .. w-1 of row s, by the border word.
template <class S>
S outside(const S* s, int32_t w, int64_t k, int border, S value)
{
    const bool inL = leftInMemory(border), inR = rightInMemory(border);
    if ((k < 0 && inL) || (k >= w && inR))
        return s[k];
    const int kind = border & 0xF;
    if (w == 1 && (kind == 1 || kind == 3) && !inL && !inR)
        return s[0];
    if (kind == 1)
        return k < 0 ? s[0] : s[w - 1];
    if (kind == 3) {
        // Reflect until the position is in the row or on a side in memory.
        for (;;) {
            k = k < 0 ? -k : 2 * int64_t(w - 1) - k;
            if ((k >= 0 && k < w) || (k < 0 && inL) || (k >= w && inR))
                return s[k];
        }
    }
    return value;
}

// Mirror of row index j into 0 .. h-1 (period 2h - 2).
inline int64_t reflectRow(int64_t j, int32_t h)
{
    if (h == 1)
        return 0;
    const int64_t period = 2 * int64_t(h) - 2;
    j %= period;
    if (j < 0)
        j += period;
    return j > h - 1 ? period - j : j;
}

// One row pass of a kernel that reaches AX pixels to each side: f(get, x, d)
// writes output x (and any second plane) to d, reading pixel k of the
// extended row as get(k). The ends go through the border rule; the interior
// reads the row straight, in a loop the compiler vectorises.
template <int AX, class S, class R, class F>
inline void rowPass(const S* __restrict s, R* __restrict d, int32_t w, int border, S value, const F& f)
{
    auto ext = [&](int64_t k) -> S { return (k >= 0 && k < w) ? s[k] : outside(s, w, k, border, value); };
    auto raw = [s](int64_t k) -> S { return s[k]; };
    const int32_t lo = w < AX ? w : AX;
    for (int32_t x = 0; x < lo; ++x)
        f(ext, x, d);
    for (int32_t x = AX; x < w - AX; ++x)
        f(raw, x, d);
    for (int32_t x = (w - AX > lo ? w - AX : lo); x < w; ++x)
        f(ext, x, d);
}

// The largest cache in bytes; when the core library cannot tell, as large as
// an int goes, so that every image counts as one that fits.
inline int32_t ownGetMaxCacheSize()
{
    int32_t size = 0;
    if (zylGetMaxCacheSizeB(&size) != StatusOk || size <= 0)
        return INT32_MAX;
    return size;
}

// Set when the region's pixel count is below the largest cache shifted right
// by `shift` (3 for floats, 1 for 8-bit sources): such destinations stay in
// the cache, larger ones are streamed past it where a row allows.
inline bool cacheFlag(RoiSize roi, int shift)
{
    return int64_t(roi.width) * roi.height < int64_t(ownGetMaxCacheSize() >> shift);
}

#if defined(__AVX2__)
// Writes one destination row of w elements with the cache flag clear and the
// row start on an `Align`-byte boundary (16 or 32): whole blocks of Align
// bytes are computed by vec(x) (elements x .. x + Align / sizeof(T) - 1, as
// __m128 for floats, __m128i or __m256i for integers) and streamed past the
// cache, the rest by the plain loop one(x0, x1). Otherwise the plain loop
// does the whole row. Returns whether it streamed, so that the caller fences
// once after its rows.
template <int Align, class T, class Vec, class One>
inline bool writeRow(T* d, int32_t w, bool cache, const Vec& vec, const One& one)
{
    constexpr int32_t n = Align / int32_t(sizeof(T));
    if (cache || (reinterpret_cast<uintptr_t>(d) & (Align - 1)) != 0 || w < n) {
        one(0, w);
        return false;
    }
    int32_t x = 0;
    for (; x + n <= w; x += n) {
        if constexpr (Align == 32)
            _mm256_stream_si256(reinterpret_cast<__m256i*>(d + x), vec(x));
        else if constexpr (sizeof(T) == 4)
            _mm_stream_ps(reinterpret_cast<float*>(d + x), vec(x));
        else
            _mm_stream_si128(reinterpret_cast<__m128i*>(d + x), vec(x));
    }
    one(x, w);
    return true;
}

inline void fenceStreams(bool streamed)
{
    if (streamed)
        _mm_sfence();
}
#endif

inline uintptr_t alignUp(uintptr_t v, uintptr_t a) { return (v + a - 1) & ~(a - 1); }

// Where the areas of the work buffer lie: the two kernel scratch areas, the
// pointer array of 3·kh + 30 entries and the row area of 2·kh + 15 rows.
struct FixedLayout {
    uint8_t* scratch;
    uint8_t* rows;
    size_t rowBytes;
};

inline FixedLayout fixedLayout(uint8_t* buf, int k, size_t rowScratch, size_t colScratch, size_t rowBytes)
{
    const uintptr_t base = reinterpret_cast<uintptr_t>(buf);
    const uintptr_t ptrs = alignUp(base + rowScratch + colScratch, 32);
    const uintptr_t rows = alignUp(ptrs + size_t(3 * k + 30) * sizeof(void*), 32);
    return {buf, reinterpret_cast<uint8_t*>(rows), rowBytes};
}

// The engine over source type S, filtered-row type R and destination D.
// rowK(const S* row, R* out) filters one source row (both planes where a
// kernel has two); colK(R* const* window, D* dstRow, n) writes n destination
// rows from the rows behind window[0 .. n + K - 2]. constRow is what rowK
// makes of a row of constant pixels; it fills the first `constElems`
// elements of a constant border row.
template <int K, class S, class R, class D, class RowK, class ColK>
void runFixedBorder(const S* src, int32_t srcStep, D* dst, int32_t dstStep, RoiSize roi, int border, R constRow,
                    int64_t constElems, const FixedLayout& lay, const RowK& rowK, const ColK& colK)
{
    constexpr int ay = K / 2, ring = K + 15;
    const int32_t h = roi.height;
    auto areaRow = [&](int i) { return reinterpret_cast<R*>(lay.rows + size_t(i) * lay.rowBytes); };
    auto ringRow = [&](int64_t j) { return areaRow(K + int(j % ring)); };
    auto srcRow = [&](int64_t j) { return owncvRow(src, srcStep, j); };
    auto fillConst = [&](R* r) {
        for (int64_t x = 0; x < constElems; ++x)
            r[x] = constRow;
        return r;
    };

    R* top[ay] = {};
    R* bottom[ay] = {};
    const int kind = border & 0xF;
    // Top border rows, nearest the image last.
    for (int d = 1; d <= ay; ++d) {
        R* r = areaRow(ay - d);
        if (border & 0x10)
            rowK(srcRow(-d), r);
        else if (kind == 1)
            r = ringRow(0);
        else if (kind == 6)
            r = fillConst(areaRow(0));
        else
            rowK(srcRow((border & 0x20) ? d : reflectRow(d, h)), r);
        top[ay - d] = r;
    }

    auto filterRows = [&](int64_t from, int64_t n) {
        for (int64_t j = from; j < from + n; ++j)
            rowK(srcRow(j), ringRow(j));
    };
    auto rowPtr = [&](int64_t j) -> R* {
        if (j < 0)
            return top[j + ay];
        if (j >= h)
            return bottom[j - h];
        return ringRow(j);
    };
    auto columns = [&](int64_t first, int64_t n) {
        R* win[16 + K];
        for (int64_t i = 0; i < n + K - 1; ++i)
            win[i] = rowPtr(first - ay + i);
        colK(win, owncvRow(dst, dstStep, first), int32_t(n));
    };

    int64_t filtered = h < ay + 16 ? h : ay + 16;
    filterRows(0, filtered);
    int64_t written = h >= ay + 16 ? 16 : (h - ay > 0 ? h - ay : 0);
    columns(0, written);
    while (filtered < h) {
        const int64_t n = h - filtered < 16 ? h - filtered : 16;
        filterRows(filtered, n);
        filtered += n;
        columns(written, n);
        written += n;
    }
    for (int d = 1; d <= ay; ++d) {
        R* r = areaRow(ay + d);
        if (border & 0x20)
            rowK(srcRow(int64_t(h) - 1 + d), r);
        else if (kind == 1)
            r = ringRow(int64_t(h) - 1);
        else if (kind == 6)
            r = fillConst(areaRow(ay));
        else
            rowK(srcRow((border & 0x10) ? int64_t(h) - 1 - d : reflectRow(int64_t(h) - 1 - d, h)), r);
        bottom[d - 1] = r;
    }
    columns(written, h - written);
}

}  // namespace zylfixed
