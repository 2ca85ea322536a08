// The weighted-centre 3x3 median and the median of three planes.
#include "zylimage.h"

#include "image/median/kernels.h"

#include <cstdint>

namespace {

// Sorts eight values ascending (19 compare-exchanges).
[[gnu::always_inline]] inline void sort8(uint8_t* v)
{
    static constexpr int kPairs[19][2] = {{0, 2}, {1, 3}, {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6},
                                          {3, 7}, {0, 1}, {2, 3}, {4, 5}, {6, 7}, {2, 4}, {3, 5},
                                          {1, 4}, {3, 6}, {1, 2}, {3, 4}, {5, 6}};
    for (const auto& p : kPairs)
        ownmed::cx(v[p[0]], v[p[1]]);
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliFilterMedianWeightedCenter3x3_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize dstRoi, int32_t weight)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (dstRoi.width < 1 || dstRoi.height < 1)
        return StatusBadSize;
    if (srcStep < 1 || dstStep < 1)
        return StatusBadStep;
    if (weight < 1)
        return StatusBadWeight;
    const StatusCode done = weight & 1 ? StatusOk : StatusWarnEvenWeight;
    const int32_t w = weight & 1 ? weight : weight - 1;
    if (w >= 9) {
        const StatusCode st = zyliCopy_8u_C1R(pSrc, srcStep, pDst, dstStep, dstRoi);
        return st != StatusOk ? st : done;
    }
    // The centre clamped to the neighbours' ranks 4 - k and 5 + k (from 1),
    // k = (w - 1) / 2: the ((w + 9) / 2)-th of the 8 + w values.
    const int k = (w - 1) / 2;
    for (int64_t y = 0; y < dstRoi.height; ++y) {
        const uint8_t* r0 = pSrc + (y - 1) * int64_t(srcStep);
        const uint8_t* r1 = r0 + srcStep;
        const uint8_t* r2 = r1 + srcStep;
        uint8_t* d = pDst + y * int64_t(dstStep);
        for (int64_t x = 0; x < dstRoi.width; ++x) {
            uint8_t q[8] = {r0[x - 1], r0[x], r0[x + 1], r1[x - 1], r1[x + 1], r2[x - 1], r2[x], r2[x + 1]};
            sort8(q);
            d[x] = std::min(std::max(r1[x], q[3 - k]), q[4 + k]);
        }
    }
    return done;
}

ZYLIMAGE_API StatusCode zyliMedian_8u_P3C1R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize dstRoi)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (dstRoi.width < 1 || dstRoi.height < 1)
        return StatusBadSize;
    if (!pSrc[0] || !pSrc[1] || !pSrc[2])
        return StatusNullPointer;
    for (int64_t y = 0; y < dstRoi.height; ++y) {
        const uint8_t* a = pSrc[0] + y * int64_t(srcStep);
        const uint8_t* b = pSrc[1] + y * int64_t(srcStep);
        const uint8_t* c = pSrc[2] + y * int64_t(srcStep);
        uint8_t* d = pDst + y * int64_t(dstStep);
        // Each output reads only its own position, so a destination that is
        // one of the planes gives the same result: the loop reads a block of
        // every plane before it stores it.
        constexpr int64_t kChunk = 64;
        for (int64_t x0 = 0; x0 < dstRoi.width; x0 += kChunk) {
            const int64_t n = std::min(kChunk, int64_t(dstRoi.width) - x0);
            uint8_t t[kChunk];
            for (int64_t i = 0; i < n; ++i)
                t[i] = std::min(std::max(std::min(a[x0 + i], b[x0 + i]), c[x0 + i]), std::max(a[x0 + i], b[x0 + i]));
            std::memcpy(d + x0, t, size_t(n));
        }
    }
    return StatusOk;
}

} // extern "C"
