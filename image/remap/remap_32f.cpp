/*
 * Builds the float kernel tables and the float row functions for callers that bring their own
 * coordinates. The linear rows fix their layout at compile time through remap::remapRow. A single
 * cubic row takes pixel stride and channel count at run time instead, and does its own bounds test
 * before calling remap::Cubic32f::pixel.
 */
#include "image/remap/kernels.h"

ZYL_REMAP_TABLE(RemapKernelTable_32f, float, float, remap::LinearShared, remap::Cubic32f, remap::Lanczos,
                remap::LinearFused<true>)

void ownRemapCubicRow_32f(const float* pSrc, int32_t srcStep, float* pDst, const float* pxMap, const float* pyMap,
                          int32_t width, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax, int32_t lastSrcX,
                          int32_t lastSrcY, int32_t pixelStride, int32_t count)
{
    const remap::Bounds b{xMin, yMin, xMax, yMax, lastSrcX, lastSrcY};
    const float l = float(xMin), t = float(yMin), r = float(xMax), bo = float(yMax);
    for (int32_t i = 0; i < width; ++i) {
        const float x = pxMap[i], y = pyMap[i];
        // The limits are inclusive: with xMin = 2 and xMax = 5, x = 5 is computed, while x = 5.5
        // is skipped and its destination pixel keeps its old content. NaN makes all four range
        // comparisons false, so the self-comparisons are what reject it.
        if (x < l || x > r || y < t || y > bo || x != x || y != y)
            continue;
        // Widening i before the multiplication keeps the offset in 64 bits; at stride 4, point 2
        // starts at element 8.
        remap::Cubic32f::pixel(pSrc, srcStep, pDst + int64_t(i) * pixelStride, x, y, b, pixelStride, count);
    }
}

void ownRemapLinearRow_32f_C1(const float* pSrc, int32_t srcStep, float* pDst, const float* pxMap, const float* pyMap, int32_t width, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax, int32_t lastSrcX, int32_t lastSrcY)
{
    remap::remapRow<float, 1, 1, false, remap::LinearShared>(pSrc, srcStep, pDst, pxMap, pyMap, width,
                                                  remap::Bounds{xMin, yMin, xMax, yMax, lastSrcX, lastSrcY});
}
void ownRemapLinearRow_32f_C3(const float* pSrc, int32_t srcStep, float* pDst, const float* pxMap, const float* pyMap, int32_t width, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax, int32_t lastSrcX, int32_t lastSrcY)
{
    remap::remapRow<float, 3, 3, false, remap::LinearShared>(pSrc, srcStep, pDst, pxMap, pyMap, width,
                                                  remap::Bounds{xMin, yMin, xMax, yMax, lastSrcX, lastSrcY});
}
void ownRemapLinearRow_32f_C4(const float* pSrc, int32_t srcStep, float* pDst, const float* pxMap, const float* pyMap, int32_t width, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax, int32_t lastSrcX, int32_t lastSrcY)
{
    remap::remapRow<float, 4, 4, false, remap::LinearShared>(pSrc, srcStep, pDst, pxMap, pyMap, width,
                                                  remap::Bounds{xMin, yMin, xMax, yMax, lastSrcX, lastSrcY});
}
