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
// for stays the first pixel. Float 16x16 blocks have their own path below;
// integer 16x16 blocks take the general one, which gives the same values.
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

// ---- 32f, 16x16 blocks ----------------------------------------------------------
// Eight lanes a block, lane i for columns i and i + 8, combined with the
// two-operand forms max(a, b) = a > b ? a : b (min: a < b ? a : b) in a
// fixed order; blocks are folded by xor-pairs of lanes, neighbouring full
// blocks two at a time, and the global values are eight lanes folded at
// the end. Without NaN the results equal the general path's.

template <bool Max>
inline float ownF(float a, float b)
{
    return Max ? (a > b ? a : b) : (a < b ? a : b);
}

// The lanes of one block of bw (1..16) columns and bh rows.
template <bool Max>
void ownLanes16(const char* at, int64_t step, int64_t bw, int64_t bh, float (&lane)[8])
{
    const auto px = [&](int64_t y, int64_t x) { return ownLd<float>(at + y * step + x * 4); };
    const float corner = px(0, 0);
    for (int i = 0; i < 8; ++i) {
        if (i >= bw) {
            lane[i] = corner;
            continue;
        }
        float a = px(0, i);
        a = i + 8 < bw ? ownF<Max>(a, px(0, i + 8)) : ownF<Max>(a, a);
        for (int64_t y = 1; y < bh; ++y) {
            a = ownF<Max>(a, px(y, i));
            if (i + 8 < bw)
                a = ownF<Max>(a, px(y, i + 8));
        }
        lane[i] = a;
    }
}

template <bool Max>
void ownFoldOne(const float (&a)[8], float (&o)[8])
{
    float m[8], n[8];
    for (int i = 0; i < 8; ++i)
        m[i] = ownF<Max>(a[i], a[i ^ 4]);
    for (int i = 0; i < 8; ++i)
        n[i] = ownF<Max>(m[i], m[i ^ 1]);
    for (int i = 0; i < 8; ++i)
        o[i] = ownF<Max>(n[i ^ 2], n[i]);
}

template <bool Max>
void ownFoldPair(const float (&A)[8], const float (&B)[8], float (&w)[8])
{
    float p[8], q[8], u[8], v[8];
    for (int i = 0; i < 8; ++i) {
        p[i] = (i & 1) ? B[i] : A[i];
        q[i] = (i & 1) ? B[i - 1] : A[i + 1];
    }
    for (int i = 0; i < 8; ++i)
        u[i] = ownF<Max>(p[i], q[i]);
    for (int i = 0; i < 8; ++i)
        v[i] = ownF<Max>(u[i], u[i ^ 2]);
    for (int i = 0; i < 8; ++i)
        w[i] = ownF<Max>(v[i ^ 4], v[i]);
}

// One extreme (Max or min) of every 16x16 block into dst; returns the global.
template <bool Max>
float ownBlocks16x16_32f(const char* src, int64_t step, int64_t W, int64_t H, char* dst, int64_t dstStep)
{
    const float first = ownLd<float>(src);
    float g[8];
    for (float& x : g)
        x = first;
    const int64_t F = W / 16, NY = (H + 15) / 16;
    for (int64_t by = 0; by < NY; ++by) {
        const int64_t bh = std::min<int64_t>(16, H - 16 * by);
        const char* row = src + 16 * by * step;
        char* out = dst + by * dstStep;
        int64_t bx = 0;
        for (; bx + 2 <= F; bx += 2) {
            float A[8], B[8], w[8];
            ownLanes16<Max>(row + 16 * bx * 4, step, 16, bh, A);
            ownLanes16<Max>(row + 16 * (bx + 1) * 4, step, 16, bh, B);
            ownFoldPair<Max>(A, B, w);
            ownSt<float>(out + bx * 4, w[0]);
            ownSt<float>(out + (bx + 1) * 4, w[1]);
            for (int i = 0; i < 8; ++i)
                g[i] = ownF<Max>(g[i], w[i]);
        }
        const int64_t NX = (W + 15) / 16;
        for (; bx < NX; ++bx) {
            float a[8], o[8];
            ownLanes16<Max>(row + 16 * bx * 4, step, std::min<int64_t>(16, W - 16 * bx), bh, a);
            ownFoldOne<Max>(a, o);
            ownSt<float>(out + bx * 4, o[0]);
            for (int i = 0; i < 8; ++i)
                g[i] = ownF<Max>(g[i], o[i]);
        }
    }
    return ownF<Max>(g[1], g[0]);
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
    if constexpr (std::is_floating_point_v<T>) {
        if (BW == 16 && BH == 16) {
            const float first = ownLd<float>(src);
            float gmin = first, gmax = first;
            if (pDstMin)
                gmin = ownBlocks16x16_32f<false>(src, srcStep, W, H, reinterpret_cast<char*>(pDstMin), dstMinStep);
            if (pDstMax)
                gmax = ownBlocks16x16_32f<true>(src, srcStep, W, H, reinterpret_cast<char*>(pDstMax), dstMaxStep);
            if (pMinGlobal)
                ownSt<float>(pMinGlobal, gmin);
            if (pMaxGlobal)
                ownSt<float>(pMaxGlobal, gmax);
            return StatusOk;
        }
    }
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
