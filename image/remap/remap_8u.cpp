/*
 * Provides the 8-bit kernel tables and six bounded row functions, linear and cubic for one, three
 * and four channels. Each function gathers its limits in a remap::Bounds and forwards to
 * remap::remapRow, where template arguments fix element type, layout and interpolation at compile
 * time. The table and the rows name the same LinearShared and Cubic8u policies, so a change to
 * either policy reaches both.
 */
#include "image/remap/kernels.h"

// The cubic policy here is Cubic8u, not the CubicLagrange of the 16-bit and 64f tables; the cubic
// rows below must name the same one to keep matching arithmetic.
ZYL_REMAP_TABLE(RemapKernelTable_8u, uint8_t, uint8_t, remap::LinearShared, remap::Cubic8u, remap::Lanczos,
                remap::LinearFused<false>)

void ownRemapLinearRow_8u_C1(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, const float* pxMap, const float* pyMap, int32_t width, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax, int32_t lastSrcX, int32_t lastSrcY)
{
    // The limits go into Bounds by position, minima first, then maxima, then the last column and
    // row of the image; a swap would compile unnoticed.
    remap::remapRow<uint8_t, 1, 1, false, remap::LinearShared>(pSrc, srcStep, pDst, pxMap, pyMap, width,
                                                  remap::Bounds{xMin, yMin, xMax, yMax, lastSrcX, lastSrcY});
}
void ownRemapLinearRow_8u_C3(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, const float* pxMap, const float* pyMap, int32_t width, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax, int32_t lastSrcX, int32_t lastSrcY)
{
    remap::remapRow<uint8_t, 3, 3, false, remap::LinearShared>(pSrc, srcStep, pDst, pxMap, pyMap, width,
                                                  remap::Bounds{xMin, yMin, xMax, yMax, lastSrcX, lastSrcY});
}
void ownRemapLinearRow_8u_C4(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, const float* pxMap, const float* pyMap, int32_t width, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax, int32_t lastSrcX, int32_t lastSrcY)
{
    remap::remapRow<uint8_t, 4, 4, false, remap::LinearShared>(pSrc, srcStep, pDst, pxMap, pyMap, width,
                                                  remap::Bounds{xMin, yMin, xMax, yMax, lastSrcX, lastSrcY});
}
void ownRemapCubicRow_8u_C1(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, const float* pxMap, const float* pyMap, int32_t width, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax, int32_t lastSrcX, int32_t lastSrcY)
{
    // Only the policy differs from the linear row of the same layout; maps, steps and limits pass
    // through unchanged.
    remap::remapRow<uint8_t, 1, 1, false, remap::Cubic8u>(pSrc, srcStep, pDst, pxMap, pyMap, width,
                                                  remap::Bounds{xMin, yMin, xMax, yMax, lastSrcX, lastSrcY});
}
void ownRemapCubicRow_8u_C3(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, const float* pxMap, const float* pyMap, int32_t width, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax, int32_t lastSrcX, int32_t lastSrcY)
{
    remap::remapRow<uint8_t, 3, 3, false, remap::Cubic8u>(pSrc, srcStep, pDst, pxMap, pyMap, width,
                                                  remap::Bounds{xMin, yMin, xMax, yMax, lastSrcX, lastSrcY});
}
void ownRemapCubicRow_8u_C4(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, const float* pxMap, const float* pyMap, int32_t width, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax, int32_t lastSrcX, int32_t lastSrcY)
{
    remap::remapRow<uint8_t, 4, 4, false, remap::Cubic8u>(pSrc, srcStep, pDst, pxMap, pyMap, width,
                                                  remap::Bounds{xMin, yMin, xMax, yMax, lastSrcX, lastSrcY});
}
