// Block extrema: the minimum and maximum of every block of a grid over a
// one-channel image (the last block column and row hold what is left), and
// of the whole image from the block results.
//
// A block starts at its top-left pixel; each block row is taken in chunks
// of one 256-bit vector of lanes that start at the running value and are
// folded once per row, then the remaining columns one at a time. For
// integers that is just the exact extreme. For floats the forms decide NaN:
// combining keeps the running value r only where r < x (r > x for the
// maximum), so a NaN element replaces it and a NaN running value gives way;
// the fold of the lanes, from lane 0, passes a NaN lane over unless the
// folded value is NaN itself. The global extremes start at the first pixel
// and take the block results in order; one whose block array is not asked
// for stays the first pixel. 16x16 blocks take the same path.
#include "zylimage.h"

#include "image/stats/simd.h"

#include <cmath>
#include <cstdint>
#include <type_traits>

namespace {

template <class T, bool Max>
inline T ownComb(T r, T x)
{
    if constexpr (Max)
        return r > x ? r : x;
    else
        return r < x ? r : x;
}

template <class T, bool Max>
inline T ownFoldLane(T r, T lane)
{
    if constexpr (std::is_floating_point_v<T>) {
        if (r != r)
            return lane;
    }
    if constexpr (Max)
        return lane > r ? lane : r;
    else
        return lane < r ? lane : r;
}

// The extreme of one block: bw columns of bh rows from `at`.
template <class T, bool Max>
T ownBlockExtreme(const char* at, int64_t step, int64_t bw, int64_t bh)
{
    constexpr int L = 32 / sizeof(T);
    T r = ownLd<T>(at);
    const int64_t chunks = bw / L;
    for (int64_t y = 0; y < bh; ++y) {
        const char* row = at + y * step;
        int64_t x = 0;
        if (chunks > 0) {
            T lane[L];
            for (int k = 0; k < L; ++k)
                lane[k] = r;
            for (; x + L <= bw; x += L)
                for (int k = 0; k < L; ++k)
                    lane[k] = ownComb<T, Max>(lane[k], ownLd<T>(row + (x + k) * int64_t(sizeof(T))));
            r = lane[0];
            for (int k = 1; k < L; ++k)
                r = ownFoldLane<T, Max>(r, lane[k]);
        }
        for (; x < bw; ++x)
            r = ownComb<T, Max>(r, ownLd<T>(row + x * int64_t(sizeof(T))));
    }
    return r;
}

template <class T>
StatusCode ownBlockMinMax(const T* pSrc, int32_t srcStep, RoiSize size, T* pDstMin, int32_t dstMinStep, T* pDstMax,
                          int32_t dstMaxStep, RoiSize block, T* pMinGlobal, T* pMaxGlobal)
{
    constexpr int64_t E = sizeof(T);
    if (!pSrc)
        return StatusNullPointer;
    if (!pDstMin && !pDstMax)
        return StatusNullPointer;
    if (size.width < 1 || size.height < 1 || block.width < 1 || block.height < 1)
        return StatusBadSize;
    const int64_t W = size.width, H = size.height, BW = block.width, BH = block.height;
    if (int64_t(srcStep) < W * E)
        return StatusBadStep;
    const int64_t NX = (W + BW - 1) / BW, NY = (H + BH - 1) / BH;
    if ((pDstMin && dstMinStep < NX * E) || (pDstMax && dstMaxStep < NX * E))
        return StatusBadStep;
    const char* src = reinterpret_cast<const char*>(pSrc);
    const T first = ownLd<T>(src);
    T gmin = first, gmax = first;
    for (int64_t i = 0; i < NY; ++i) {
        const int64_t y0 = i * BH, bh = std::min(BH, H - y0);
        for (int64_t j = 0; j < NX; ++j) {
            const int64_t x0 = j * BW, bw = std::min(BW, W - x0);
            const char* at = src + y0 * srcStep + x0 * E;
            if (pDstMin) {
                const T m = ownBlockExtreme<T, false>(at, srcStep, bw, bh);
                ownSt<T>(reinterpret_cast<char*>(pDstMin) + i * dstMinStep + j * E, m);
                gmin = ownComb<T, false>(gmin, m);
            }
            if (pDstMax) {
                const T m = ownBlockExtreme<T, true>(at, srcStep, bw, bh);
                ownSt<T>(reinterpret_cast<char*>(pDstMax) + i * dstMaxStep + j * E, m);
                gmax = ownComb<T, true>(gmax, m);
            }
        }
    }
    if (pMinGlobal)
        ownSt<T>(pMinGlobal, gmin);
    if (pMaxGlobal)
        ownSt<T>(pMaxGlobal, gmax);
    return StatusOk;
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliBlockMinMax_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize srcSize, uint8_t* pDstMin, int32_t dstMinStep, uint8_t* pDstMax, int32_t dstMaxStep, RoiSize blockSize, uint8_t* pDstGlobalMin, uint8_t* pDstGlobalMax)
{
    return ownBlockMinMax<uint8_t>(pSrc, srcStep, srcSize, pDstMin, dstMinStep, pDstMax, dstMaxStep, blockSize, pDstGlobalMin, pDstGlobalMax);
}

ZYLIMAGE_API StatusCode zyliBlockMinMax_16u_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize srcSize, uint16_t* pDstMin, int32_t dstMinStep, uint16_t* pDstMax, int32_t dstMaxStep, RoiSize blockSize, uint16_t* pDstGlobalMin, uint16_t* pDstGlobalMax)
{
    return ownBlockMinMax<uint16_t>(pSrc, srcStep, srcSize, pDstMin, dstMinStep, pDstMax, dstMaxStep, blockSize, pDstGlobalMin, pDstGlobalMax);
}

ZYLIMAGE_API StatusCode zyliBlockMinMax_16s_C1R(const int16_t* pSrc, int32_t srcStep, RoiSize srcSize, int16_t* pDstMin, int32_t dstMinStep, int16_t* pDstMax, int32_t dstMaxStep, RoiSize blockSize, int16_t* pDstGlobalMin, int16_t* pDstGlobalMax)
{
    return ownBlockMinMax<int16_t>(pSrc, srcStep, srcSize, pDstMin, dstMinStep, pDstMax, dstMaxStep, blockSize, pDstGlobalMin, pDstGlobalMax);
}

ZYLIMAGE_API StatusCode zyliBlockMinMax_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize srcSize, float* pDstMin, int32_t dstMinStep, float* pDstMax, int32_t dstMaxStep, RoiSize blockSize, float* pDstGlobalMin, float* pDstGlobalMax)
{
    return ownBlockMinMax<float>(pSrc, srcStep, srcSize, pDstMin, dstMinStep, pDstMax, dstMaxStep, blockSize, pDstGlobalMin, pDstGlobalMax);
}

} // extern "C"
