// Local binary pattern images: for every pixel a code whose bits say which of
// a fixed set of neighbours are not below the pixel, in one of four bit
// orders. A side whose in-memory flag (0x10 top, 0x20 bottom, 0x40 left,
// 0x80 right) is clear repeats the region's edge row or column; the kind in
// the low four bits is not used. Every pixel is one evaluation of the same
// rule, whether its neighbours lie inside or not: rows and columns are
// clamped only where they leave the region on a side that is not in memory.
#include "zylimage.h"

#include <algorithm>
#include <cstdint>

namespace {

struct LbpOffset {
    int dy, dx;
};

constexpr LbpOffset k3x3[8] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}};
constexpr LbpOffset k5x5Of8[8] = {{-1, -1}, {-2, 0}, {-1, 1}, {0, 2}, {1, 1}, {2, 0}, {1, -1}, {0, -2}};
constexpr LbpOffset k5x5Of16[16] = {{-1, -2}, {-1, -1}, {-2, -1}, {-2, 0}, {-2, 1}, {-1, 1}, {-1, 2}, {0, 2},
                                    {1, 2},   {1, 1},   {2, 1},   {2, 0},   {2, -1}, {1, -1}, {1, -2}, {0, -2}};

// Bit position of neighbour k of n in each mode: 0 counter-clockwise from
// neighbour 0, 1 clockwise, 2 clockwise reversed, 3 clockwise rotated by one.
constexpr int ownLbpPosition(int mode, int k, int n)
{
    switch (mode) {
    case 0: return k == 0 ? 0 : n - k;
    case 1: return k;
    case 2: return n - 1 - k;
    default: return (k + 1) % n;
    }
}

template <class S>
inline bool ownLbpBit(S neighbour, S centre)
{
    if constexpr (std::is_same_v<S, float>)
        return neighbour - centre >= 0.f; // a NaN difference gives 0
    else
        return neighbour >= centre;
}

template <class S, class D, int N>
void ownLbpImage(const S* pSrc, int32_t srcStep, D* pDst, int32_t dstStep, RoiSize roi, int mode, int word,
                 const LbpOffset (&nb)[N])
{
    const int64_t w = roi.width, h = roi.height;
    const bool top = word & 0x10, bottom = word & 0x20, left = word & 0x40, right = word & 0x80;
    const auto row = [&](int64_t y) {
        return reinterpret_cast<const S*>(reinterpret_cast<const uint8_t*>(pSrc) + y * int64_t(srcStep));
    };
    D pos[N];
    for (int k = 0; k < N; ++k)
        pos[k] = D(D(1) << ownLbpPosition(mode, k, N));
    for (int64_t y = 0; y < h; ++y) {
        const S* rows[N];
        for (int k = 0; k < N; ++k) {
            int64_t yy = y + nb[k].dy;
            if ((yy < 0 && !top) || (yy >= h && !bottom))
                yy = std::clamp<int64_t>(yy, 0, h - 1);
            rows[k] = row(yy);
        }
        const S* c = row(y);
        D* d = reinterpret_cast<D*>(reinterpret_cast<uint8_t*>(pDst) + y * int64_t(dstStep));
        for (int64_t x = 0; x < w; ++x) {
            D code = 0;
            for (int k = 0; k < N; ++k) {
                int64_t xx = x + nb[k].dx;
                if ((xx < 0 && !left) || (xx >= w && !right))
                    xx = std::clamp<int64_t>(xx, 0, w - 1);
                if (ownLbpBit(rows[k][xx], c[x]))
                    code = D(code | pos[k]);
            }
            d[x] = code;
        }
    }
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliLBPImageMode3x3_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t mode, int32_t borderType)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    ownLbpImage(pSrc, srcStep, pDst, dstStep, roiSize, mode & 3, borderType, k3x3);
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliLBPImageMode3x3_32f8u_C1R(const float* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t mode, int32_t borderType)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    // Only the four modes themselves select an order; any other leaves
    // the destination as it is.
    if (mode < 0 || mode > 3)
        return StatusOk;
    ownLbpImage(pSrc, srcStep, pDst, dstStep, roiSize, mode, borderType, k3x3);
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliLBPImageMode5x5_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t mode, int32_t borderType)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    ownLbpImage(pSrc, srcStep, pDst, dstStep, roiSize, mode & 3, borderType, k5x5Of8);
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliLBPImageMode5x5_8u16u_C1R(const uint8_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t mode, int32_t borderType)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    ownLbpImage(pSrc, srcStep, pDst, dstStep, roiSize, mode & 3, borderType, k5x5Of16);
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliLBPImageMode5x5_32f8u_C1R(const float* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t mode, int32_t borderType)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    ownLbpImage(pSrc, srcStep, pDst, dstStep, roiSize, mode & 3, borderType, k5x5Of8);
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliLBPImageMode5x5_32f16u_C1R(const float* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t mode, int32_t borderType)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    ownLbpImage(pSrc, srcStep, pDst, dstStep, roiSize, mode & 3, borderType, k5x5Of16);
    return StatusOk;
}

} // extern "C"
