// The bilinear warps of 32f images: the nine exports of each family.
#include "zylimage.h"

#include "image/warp/bilinear_engine.h"

// Provides the exported C entry points of the bilinear warps for float images and the engine
// instantiations they call. A forward or backward call passes its 2 x 4 coefficients as eight
// doubles to ownWarpBilinearBody, which tests the arguments and picks an affine or a general road;
// a quadrangle call hands eight corner values per quadrangle to ownWarpBilinearQuadBody. The
// wrappers add no checks, hold no state and pass the status through, so a change to the behaviour
// of these functions belongs in the engine.
ZYL_BILINEAR_INSTANCE(float, 1)
ZYL_BILINEAR_INSTANCE(float, 3)
ZYL_BILINEAR_INSTANCE(float, 4)

extern "C" ZYLIMAGE_API StatusCode zyliWarpBilinear_32f_C1R(const float* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi,
                                                        float* pDst, int dstStep, RoiRect dstRoi,
                                                        const double coeffs[2][4], int interpolation, uint8_t* pBuffer)
{
    // If coeffs[0][0] and coeffs[1][0] are both zero the call takes the affine road, where
    // interpolation 6 is accepted besides 1, 2 and 4.
    return ownWarpBilinearBody<float, 1>(pSrc, srcSize, srcStep, srcRoi, pDst, dstStep, dstRoi, reinterpret_cast<const double*>(coeffs),
                                       interpolation, pBuffer, false);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpBilinearBack_32f_C1R(const float* pSrc, RoiSize srcSize, int srcStep,
                                                            RoiRect srcRoi, float* pDst, int dstStep, RoiRect dstRoi,
                                                            const double coeffs[2][4], int interpolation,
                                                            uint8_t* pBuffer)
{
    // A backward call refuses interpolation 6 with StatusBadInterpolation on either road.
    return ownWarpBilinearBody<float, 1>(pSrc, srcSize, srcStep, srcRoi, pDst, dstStep, dstRoi, reinterpret_cast<const double*>(coeffs),
                                       interpolation, pBuffer, true);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpBilinearQuad_32f_C1R(const float* pSrc, RoiSize srcSize, int srcStep,
                                                            RoiRect srcRoi, const double srcQuad[4][2], float* pDst,
                                                            int dstStep, RoiRect dstRoi, const double dstQuad[4][2],
                                                            int interpolation, uint8_t* pBuffer)
{
    // Indexing through a null array pointer must not happen, so null is passed on as null and
    // turned into StatusNullPointer by the body.
    return ownWarpBilinearQuadBody<float, 1>(pSrc, srcSize, srcStep, srcRoi, srcQuad ? &srcQuad[0][0] : nullptr,
                                           pDst, dstStep, dstRoi, dstQuad ? &dstQuad[0][0] : nullptr,
                                           interpolation, pBuffer);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpBilinear_32f_C3R(const float* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi,
                                                        float* pDst, int dstStep, RoiRect dstRoi,
                                                        const double coeffs[2][4], int interpolation, uint8_t* pBuffer)
{
    // Float samples are stored without rounding to integers or limiting to a range, so the
    // overshoot of the cubic weights at sharp edges stays in the output.
    return ownWarpBilinearBody<float, 3>(pSrc, srcSize, srcStep, srcRoi, pDst, dstStep, dstRoi, reinterpret_cast<const double*>(coeffs),
                                       interpolation, pBuffer, false);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpBilinearBack_32f_C3R(const float* pSrc, RoiSize srcSize, int srcStep,
                                                            RoiRect srcRoi, float* pDst, int dstStep, RoiRect dstRoi,
                                                            const double coeffs[2][4], int interpolation,
                                                            uint8_t* pBuffer)
{
    // With xy terms present, a destination pixel whose source point falls outside the source
    // region keeps its old value, so the caller has to prepare the background.
    return ownWarpBilinearBody<float, 3>(pSrc, srcSize, srcStep, srcRoi, pDst, dstStep, dstRoi, reinterpret_cast<const double*>(coeffs),
                                       interpolation, pBuffer, true);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpBilinearQuad_32f_C3R(const float* pSrc, RoiSize srcSize, int srcStep,
                                                            RoiRect srcRoi, const double srcQuad[4][2], float* pDst,
                                                            int dstStep, RoiRect dstRoi, const double dstQuad[4][2],
                                                            int interpolation, uint8_t* pBuffer)
{
    // The edge pass, when requested, receives 8 * 1 + 1 = 9 for three-channel float.
    return ownWarpBilinearQuadBody<float, 3>(pSrc, srcSize, srcStep, srcRoi, srcQuad ? &srcQuad[0][0] : nullptr,
                                           pDst, dstStep, dstRoi, dstQuad ? &dstQuad[0][0] : nullptr,
                                           interpolation, pBuffer);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpBilinear_32f_C4R(const float* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi,
                                                        float* pDst, int dstStep, RoiRect dstRoi,
                                                        const double coeffs[2][4], int interpolation, uint8_t* pBuffer)
{
    // A pixel is four floats, 16 bytes, but srcStep and dstStep still count bytes from row to row.
    return ownWarpBilinearBody<float, 4>(pSrc, srcSize, srcStep, srcRoi, pDst, dstStep, dstRoi, reinterpret_cast<const double*>(coeffs),
                                       interpolation, pBuffer, false);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpBilinearBack_32f_C4R(const float* pSrc, RoiSize srcSize, int srcStep,
                                                            RoiRect srcRoi, float* pDst, int dstStep, RoiRect dstRoi,
                                                            const double coeffs[2][4], int interpolation,
                                                            uint8_t* pBuffer)
{
    return ownWarpBilinearBody<float, 4>(pSrc, srcSize, srcStep, srcRoi, pDst, dstStep, dstRoi, reinterpret_cast<const double*>(coeffs),
                                       interpolation, pBuffer, true);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpBilinearQuad_32f_C4R(const float* pSrc, RoiSize srcSize, int srcStep,
                                                            RoiRect srcRoi, const double srcQuad[4][2], float* pDst,
                                                            int dstStep, RoiRect dstRoi, const double dstQuad[4][2],
                                                            int interpolation, uint8_t* pBuffer)
{
    // pBuffer has to cover up to 63 bytes of alignment and two floats per destination column;
    // unless the destination is an upright rectangle, the row spans follow behind them.
    return ownWarpBilinearQuadBody<float, 4>(pSrc, srcSize, srcStep, srcRoi, srcQuad ? &srcQuad[0][0] : nullptr,
                                           pDst, dstStep, dstRoi, dstQuad ? &dstQuad[0][0] : nullptr,
                                           interpolation, pBuffer);
}
