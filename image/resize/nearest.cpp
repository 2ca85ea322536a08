// Nearest-neighbour resize: every destination pixel copies the source pixel
// under its centre, chosen by the index tables of the spec object; no
// border is ever read (every index lies inside the source).
#include "image/resize/kinds.h"
#include "zylimage.h"

#include <cstring>
#include <type_traits>

namespace {
// Copies a tile by its tables: pixel j of row i is source pixel xIdx[j] / C
// of row yIdx[i], moved as a bit pattern.
template <class T, int C>
void gatherRows(const T* src, int64_t srcStep, T* dst, int64_t dstStep, int32_t w, int32_t h, const int32_t* yIdx,
                const int32_t* xIdx)
{
    using U = std::conditional_t<sizeof(T) == 1, uint8_t, std::conditional_t<sizeof(T) == 2, uint16_t, uint32_t>>;
    for (int32_t i = 0; i < h; ++i) {
        const U* __restrict s = reinterpret_cast<const U*>(ownRowPtr(src, srcStep, yIdx[i]));
        U* __restrict d = reinterpret_cast<U*>(ownRowPtr(dst, dstStep, i));
        if (i > 0 && yIdx[i] == yIdx[i - 1]) {
            std::memcpy(d, ownRowPtr(dst, dstStep, i - 1), size_t(w) * C * sizeof(T));
            continue;
        }
        // Whole pixels moved as one word where they are four or eight bytes
        // (a vector gather is slower on some of these machines than the loads).
        constexpr int kPixel = C * int(sizeof(T));
        int32_t j = 0;
        if constexpr (kPixel == 4 || kPixel == 8) {
            using Word = std::conditional_t<kPixel == 4, uint32_t, uint64_t>;
            for (; j < w; ++j) {
                Word v;
                std::memcpy(&v, s + xIdx[j], sizeof(Word));
                std::memcpy(d + int64_t(j) * C, &v, sizeof(Word));
            }
        }
        for (; j < w; ++j)
            for (int c = 0; c < C; ++c)
                d[int64_t(j) * C + c] = s[xIdx[j] + c];
    }
}

template <class T, int C>
StatusCode nearestEngine(const T* src, int64_t srcStep, T* dst, int64_t dstStep, const ResizeCall& c,
                         uint8_t* buffer)
{
    RoiSizeL size = c.size;
    const ResampleTile t = ownResampleTileInit(c.spec, c.offset, &size, C, buffer);
    gatherRows<T, C>(src, srcStep, dst, dstStep, t.w, t.h, t.yIdx, t.xIdx);
    return StatusOk;
}

template <class T, int C, bool L>
StatusCode nearestResize(const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep, RoiPointL off, RoiSizeL size,
                         const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return ownResizeRun(ownNearestRules<T, L>(), pSrc, srcStep, pDst, dstStep, off, size, 0, pSpec, pBuffer,
                        nearestEngine<T, C>);
}
} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliResizeNearest_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<uint8_t, 1, false>(pSrc, srcStep, pDst, dstStep, ownPointL(dstOffset), ownSizeL(dstSize), pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeNearest_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<uint8_t, 1, true>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeNearest_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<uint8_t, 3, false>(pSrc, srcStep, pDst, dstStep, ownPointL(dstOffset), ownSizeL(dstSize), pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeNearest_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<uint8_t, 3, true>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeNearest_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<uint8_t, 4, false>(pSrc, srcStep, pDst, dstStep, ownPointL(dstOffset), ownSizeL(dstSize), pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeNearest_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<uint8_t, 4, true>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeNearest_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<uint16_t, 1, false>(pSrc, srcStep, pDst, dstStep, ownPointL(dstOffset), ownSizeL(dstSize), pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeNearest_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<uint16_t, 1, true>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeNearest_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<uint16_t, 3, false>(pSrc, srcStep, pDst, dstStep, ownPointL(dstOffset), ownSizeL(dstSize), pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeNearest_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<uint16_t, 3, true>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeNearest_16u_C4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<uint16_t, 4, false>(pSrc, srcStep, pDst, dstStep, ownPointL(dstOffset), ownSizeL(dstSize), pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeNearest_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<uint16_t, 4, true>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeNearest_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<int16_t, 1, false>(pSrc, srcStep, pDst, dstStep, ownPointL(dstOffset), ownSizeL(dstSize), pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeNearest_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<int16_t, 1, true>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeNearest_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<int16_t, 3, false>(pSrc, srcStep, pDst, dstStep, ownPointL(dstOffset), ownSizeL(dstSize), pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeNearest_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<int16_t, 3, true>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeNearest_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<int16_t, 4, false>(pSrc, srcStep, pDst, dstStep, ownPointL(dstOffset), ownSizeL(dstSize), pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeNearest_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<int16_t, 4, true>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeNearest_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<float, 1, false>(pSrc, srcStep, pDst, dstStep, ownPointL(dstOffset), ownSizeL(dstSize), pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeNearest_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<float, 1, true>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeNearest_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<float, 3, false>(pSrc, srcStep, pDst, dstStep, ownPointL(dstOffset), ownSizeL(dstSize), pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeNearest_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<float, 3, true>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeNearest_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<float, 4, false>(pSrc, srcStep, pDst, dstStep, ownPointL(dstOffset), ownSizeL(dstSize), pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeNearest_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<float, 4, true>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, pSpec, pBuffer);
}

} // extern "C"
