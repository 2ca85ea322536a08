// Horizontal correlation of two LBP code images: for every pixel the number
// of differing code bits between the first image and the second displaced
// by the shift, summed over a 5x5 window. A side whose in-memory flag (0x10
// top, 0x20 bottom, 0x40 left, 0x80 right) is clear repeats the region's
// edge row or column of either image; the kind in the low four bits is not
// used. Each row is summed from its column sums (five rows' popcounts), so a
// pixel costs five counts per column plus a running five-column sum.
#include "zylimage.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace {

template <class T>
void ownLbpHorizCorr(const T* pSrc1, int32_t step1, const T* pSrc2, int32_t step2, T* pDst, int32_t dstStep,
                     RoiSize roi, int32_t shift, int32_t word)
{
    const int64_t w = roi.width, h = roi.height;
    const int64_t s = std::clamp<int64_t>(shift, -w, w);
    const bool top = word & 0x10, bottom = word & 0x20, left = word & 0x40, right = word & 0x80;
    const auto col = [&](int64_t x) {
        if ((x < 0 && !left) || (x >= w && !right))
            return std::clamp<int64_t>(x, 0, w - 1);
        return x;
    };
    constexpr int64_t kChunk = 256;
    uint32_t sums[kChunk + 4];
    for (int64_t y = 0; y < h; ++y) {
        const T* a[5];
        const T* b[5];
        for (int dy = -2; dy <= 2; ++dy) {
            int64_t yy = y + dy;
            if ((yy < 0 && !top) || (yy >= h && !bottom))
                yy = std::clamp<int64_t>(yy, 0, h - 1);
            a[dy + 2] = reinterpret_cast<const T*>(reinterpret_cast<const uint8_t*>(pSrc1) + yy * int64_t(step1));
            b[dy + 2] = reinterpret_cast<const T*>(reinterpret_cast<const uint8_t*>(pSrc2) + yy * int64_t(step2));
        }
        T* d = reinterpret_cast<T*>(reinterpret_cast<uint8_t*>(pDst) + y * int64_t(dstStep));
        for (int64_t x0 = 0; x0 < w; x0 += kChunk) {
            const int64_t n = std::min(kChunk, w - x0);
            // Column sums of the virtual columns x0 - 2 .. x0 + n + 1.
            for (int64_t u = 0; u < n + 4; ++u) {
                const int64_t ca = col(x0 + u - 2), cb = col(x0 + u - 2 + s);
                uint32_t c = 0;
                for (int k = 0; k < 5; ++k)
                    c += uint32_t(std::popcount(unsigned(T(a[k][ca] ^ b[k][cb]))));
                sums[u] = c;
            }
            for (int64_t x = 0; x < n; ++x)
                d[x0 + x] = T(sums[x] + sums[x + 1] + sums[x + 2] + sums[x + 3] + sums[x + 4]);
        }
    }
}

} // namespace

ZYLIMAGE_API StatusCode zyliLBPImageHorizCorr_8u_C1R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2,
                                                     int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize,
                                                     int32_t horShift, int32_t borderType)
{
    if (!pSrc1 || !pSrc2 || !pDst)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    ownLbpHorizCorr(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, horShift, borderType);
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliLBPImageHorizCorr_16u_C1R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2,
                                                      int32_t src2Step, uint16_t* pDst, int32_t dstStep,
                                                      RoiSize roiSize, int32_t horShift, int32_t borderType)
{
    if (!pSrc1 || !pSrc2 || !pDst)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    ownLbpHorizCorr(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, horShift, borderType);
    return StatusOk;
}
