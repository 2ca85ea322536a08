// Burrows-Wheeler transform of a block, forward and inverse, as bzip2 sorts
// it: cyclic rotations in unsigned byte order; the output is the byte before
// each rotation's start, the primary index the place of rotation 0.
//
// Blocks under 100 bytes are sorted by direct comparison alone. Longer ones
// take the main engine: only the B* rotations (type B followed by type A)
// are sorted directly, bucket by bucket, under a budget of compared bytes;
// the type B and then the type A rotations follow from them by induction.
// When the budget runs out (long repeats), prefix doubling sorts the block.
#include "zylcompress.h"

#include "compress/bzip2/blocksort.h"

#include <cstdint>
#include <cstring>

namespace {

// Bytes of wrapped text kept after the doubled block for the four-byte keys.
constexpr int kTextPad = 8;

inline uint8_t* ownsAlign64(uint8_t* p)
{
    return reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(p) + 63) & ~uintptr_t(63));
}

// The block twice in a row and a few wrapped bytes more.
void ownsDoubleText(const uint8_t* src, int32_t len, uint8_t* text)
{
    std::memmove(text, src, size_t(len));
    std::memcpy(text + len, text, size_t(len));
    for (int i = 0; i < kTextPad; ++i)
        text[2 * int64_t(len) + i] = text[i % len];
}

int64_t ownsBudget(int32_t len)
{
    return len < 99900 ? int64_t(len) * 100 : int64_t(len) * 25;
}

// Output of a sorted order array.
void ownsBwtWrite(const uint8_t* text, int32_t len, const int32_t* order, uint8_t* dst, int32_t* pIndex)
{
    for (int32_t k = 0; k < len; ++k) {
        const int32_t p = order[k];
        if (p == 0) {
            *pIndex = k;
            dst[k] = text[len - 1];
        } else {
            dst[k] = text[p - 1];
        }
    }
}

// Small blocks: every rotation by the range sorter. A block that exhausts
// the budget is sorted again without one, so the output is always sorted.
void ownsBwtSmall(const uint8_t* text, int32_t len, int32_t* order, uint8_t* dst, int32_t* pIndex, int64_t budget)
{
    for (int32_t i = 0; i < len; ++i)
        order[i] = i;
    const bool budgeted = budget >= 0;
    ownsBwtRangeSort(text, len, order, 0, len - 1, 0, &budget);
    if (budgeted && budget < 0) {
        for (int32_t i = 0; i < len; ++i)
            order[i] = i;
        int64_t none = -1;
        ownsBwtRangeSort(text, len, order, 0, len - 1, 0, &none);
    }
    ownsBwtWrite(text, len, order, dst, pIndex);
}

// Main engine for len >= 100. False when the budget ran out (nothing
// written to dst).
bool ownsBwtMain(const uint8_t* text, int32_t len, uint8_t* tables, uint8_t* dst, int32_t* pIndex, int64_t budget)
{
    int32_t* start = reinterpret_cast<int32_t*>(tables);  // 65536 bucket starts
    int32_t* fill = start + 65536;                        // 65537 fill pointers
    int32_t* order = fill + 65537;
    std::memset(fill, 0, 65537 * sizeof(int32_t));
    for (int32_t i = 0; i < len; ++i)
        ++fill[(text[i] << 8) | text[i + 1]];
    int lowest = 255, highest = 0;
    for (int32_t b = 0, s = 0; b < 65536; ++b) {
        start[b] = s;
        s += fill[b];
        if (fill[b]) {
            lowest = (b >> 8) < lowest ? b >> 8 : lowest;
            highest = (b >> 8) > highest ? b >> 8 : highest;
        }
    }
    if (lowest == highest) {
        std::memcpy(dst, text, size_t(len));
        *pIndex = 0;
        return true;
    }
    auto bucketEnd = [&](int b) { return b == 65535 ? len : start[b + 1]; };
    // Types from the last position backwards; the type of the last position
    // follows from the first byte that differs from text[0].
    int32_t firstDiff = 1;
    while (text[firstDiff] == text[0])
        ++firstDiff;
    const bool type0A = text[0] > text[firstDiff];
    // Count the type A rotations of each (c, c) bucket and place the B*
    // rotations at the left of their buckets.
    int32_t diagA[256] = {};
    for (int b = 0; b < 65536; ++b)
        fill[b] = start[b];
    bool nextA = type0A; // type of rotation i + 1
    for (int32_t i = len - 1; i >= 0; --i) {
        const uint8_t c0 = text[i], c1 = text[i + 1];
        const bool a = c0 > c1 || (c0 == c1 && nextA);
        if (c0 == c1 && a)
            ++diagA[c0];
        if (!a && nextA) // B*: c0 < c1
            order[fill[(c0 << 8) | c1]++] = i;
        nextA = a;
    }
    // Sort the B* rotations of each bucket from depth 2.
    const bool budgeted = budget >= 0;
    for (int c0 = lowest; c0 <= highest; ++c0)
        for (int c1 = c0 + 1; c1 < 256; ++c1) {
            const int b = (c0 << 8) | c1;
            if (fill[b] - start[b] >= 2) {
                ownsBwtRangeSort(text, len, order, start[b], fill[b] - 1, 2, &budget);
                if (budgeted && budget < 0)
                    return false;
            }
        }
    // Pass 1: type B rotations, right to left, from the highest group down.
    for (int b = 0; b < 65536; ++b)
        fill[b] = bucketEnd(b);
    for (int c = highest; c >= lowest; --c) {
        const int32_t bStart = start[(c << 8) | c] + diagA[c];
        for (int32_t k = bucketEnd((c << 8) | 255) - 1; k >= bStart; --k) {
            const int32_t i = order[k];
            const int32_t p = i == 0 ? len - 1 : i - 1;
            const uint8_t d = text[p];
            if (d <= c)
                order[--fill[(d << 8) | c]] = p;
        }
    }
    // Pass 2: type A rotations left to right, writing the output as each
    // place is passed.
    int32_t groupFill[256];
    for (int c = 0; c < 256; ++c)
        groupFill[c] = start[c << 8];
    for (int c = lowest; c <= highest; ++c) {
        const int32_t gStart = start[c << 8];
        const int32_t bStart = start[(c << 8) | c] + diagA[c];
        const int32_t gEnd = bucketEnd((c << 8) | 255);
        for (int32_t k = gStart; k < gEnd; ++k) {
            const int32_t i = order[k];
            const int32_t p = i == 0 ? len - 1 : i - 1;
            const uint8_t d = text[p];
            if (i == 0)
                *pIndex = k;
            dst[k] = d;
            // The predecessor is type A when its byte is above c, or equal
            // to c with rotation i of type A.
            if (d > c || (d == c && k < bStart))
                order[groupFill[d]++] = p;
        }
    }
    return true;
}

enum class Engine { MainBudget, MainNoBudget, Doubling, MainThenDoubling };

// 47 when kind 0's budget ran out, else StatusOk.
StatusCode ownsBwtFwd(const uint8_t* pSrc, uint8_t* pDst, int32_t len, int32_t* pIndex, uint8_t* pBuffer,
                      Engine engine, int64_t smallBudget)
{
    uint8_t* text = ownsAlign64(pBuffer);
    ownsDoubleText(pSrc, len, text);
    uint8_t* tables = ownsAlign64(text + 2 * int64_t(len) + kTextPad);
    int32_t* work = reinterpret_cast<int32_t*>(text + ((2 * int64_t(len) + kTextPad + 3) & ~int64_t(3)));
    if (len < 100) {
        ownsBwtSmall(text, len, work, pDst, pIndex, smallBudget);
        return StatusOk;
    }
    if (engine == Engine::Doubling) {
        ownsBwtPrefixDoubling(text, len, pDst, pIndex, work);
        return StatusOk;
    }
    const int64_t budget = engine == Engine::MainNoBudget ? -1 : ownsBudget(len);
    if (ownsBwtMain(text, len, tables, pDst, pIndex, budget))
        return StatusOk;
    if (engine == Engine::MainBudget)
        return StatusWarnBwtSortFallback;
    ownsBwtPrefixDoubling(text, len, pDst, pIndex, work);
    return StatusOk;
}

int64_t ownsBwtMainSize(int64_t len)
{
    return 6 * len + 524484;
}
int64_t ownsBwtDoublingSize(int64_t len)
{
    return 18 * len + 80;
}

// Sizes beyond int32 are refused rather than wrapped.
StatusCode ownsStoreSize(int64_t size, int* pSize)
{
    if (size > INT32_MAX)
        return StatusBadSize;
    *pSize = static_cast<int>(size);
    return StatusOk;
}

} // namespace

extern "C" ZYLCOMPRESS_API StatusCode zylsBWTFwdGetSize_8u(int len, int* pSize)
{
    if (!pSize)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    const int64_t a = ownsBwtMainSize(len), b = ownsBwtDoublingSize(len);
    return ownsStoreSize(a > b ? a : b, pSize);
}

extern "C" ZYLCOMPRESS_API StatusCode zylsBWTFwd_8u(const uint8_t* pSrc, uint8_t* pDst, int len, int* pIndex,
                                                   uint8_t* pBuffer)
{
    if (!pSrc || !pDst || !pIndex || !pBuffer)
        return StatusNullPointer;
    if (len < 1 || ownsBwtDoublingSize(len) > INT32_MAX)
        return StatusBadSize;
    return ownsBwtFwd(pSrc, pDst, len, pIndex, pBuffer, Engine::MainThenDoubling, 110 * int64_t(len));
}

extern "C" ZYLCOMPRESS_API StatusCode zylsBWTFwdGetBufSize_SelectSort_8u(int len, int* pSize, int sortKind)
{
    if (!pSize)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    const int64_t a = ownsBwtMainSize(len), b = ownsBwtDoublingSize(len);
    switch (sortKind) {
    case 0:
    case 1:
        return ownsStoreSize(a, pSize);
    case 2:
        return ownsStoreSize(b, pSize);
    case 3:
        return ownsStoreSize(a > b ? a : b, pSize);
    default:
        return StatusBadArgument;
    }
}

extern "C" ZYLCOMPRESS_API StatusCode zylsBWTFwd_SelectSort_8u(const uint8_t* pSrc, uint8_t* pDst, int len,
                                                              int* pIndex, uint8_t* pBuffer, int sortKind)
{
    if (!pSrc || !pDst || !pIndex || !pBuffer)
        return StatusNullPointer;
    if (len < 1 || ownsBwtDoublingSize(len) > INT32_MAX)
        return StatusBadSize;
    if (sortKind < 0 || sortKind > 3)
        return StatusBadArgument;
    static constexpr Engine kEngines[4] = {Engine::MainBudget, Engine::MainNoBudget, Engine::Doubling,
                                           Engine::MainThenDoubling};
    return ownsBwtFwd(pSrc, pDst, len, pIndex, pBuffer, kEngines[sortKind], 100 * int64_t(len));
}

extern "C" ZYLCOMPRESS_API StatusCode zylsBWTInvGetSize_8u(int len, int* pSize)
{
    if (!pSize)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    return ownsStoreSize(4 * int64_t(len) + 1024, pSize);
}

extern "C" ZYLCOMPRESS_API StatusCode zylsBWTInv_8u(const uint8_t* pSrc, uint8_t* pDst, int len, int index,
                                                   uint8_t* pBuffer)
{
    if (!pSrc || !pDst || !pBuffer)
        return StatusNullPointer;
    if (len < 1 || index >= len || index < 0)
        return StatusBadSize;
    if (len == 1) {
        pDst[0] = pSrc[0];
        return StatusOk;
    }
    uint32_t counter[256] = {};
    uint32_t* next = reinterpret_cast<uint32_t*>(pBuffer) + 256;
    for (int i = 0; i < len; ++i)
        ++counter[pSrc[i]];
    for (uint32_t c = 0, s = 0; c < 256; ++c) {
        const uint32_t n = counter[c];
        counter[c] = s;
        s += n;
    }
    for (int i = 0; i < len; ++i)
        next[counter[pSrc[i]]++] = static_cast<uint32_t>(i);
    uint32_t p = static_cast<uint32_t>(index);
    for (int i = 0; i < len; ++i) {
        p = next[p];
        pDst[i] = pSrc[p];
    }
    return StatusOk;
}
