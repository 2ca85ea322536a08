// The bilinear warps of 16u images: the nine exports of each family.
#include "zylimage.h"

#include "image/warp/bilinear_engine.h"

// Instantiates the engine's two warp bodies for uint16_t with one, three and four channels and
// wraps them in exported C functions. Each wrapper flattens its coefficient or corner arrays to a
// plain double pointer and returns the body's status unchanged; argument checks, buffer layout and
// pixel loops belong to the bodies. The forward and backward exports share one body and differ in
// its last argument, while the quadrangle exports call a second body that builds its map from two
// sets of corners. No state is kept between calls; working memory comes from pBuffer.
ZYL_BILINEAR_INSTANCE(uint16_t, 1)
ZYL_BILINEAR_INSTANCE(uint16_t, 3)
ZYL_BILINEAR_INSTANCE(uint16_t, 4)

extern "C" ZYLIMAGE_API StatusCode zyliWarpBilinear_16u_C1R(const uint16_t* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi,
                                                        uint16_t* pDst, int dstStep, RoiRect dstRoi,
                                                        const double coeffs[2][4], int interpolation, uint8_t* pBuffer)
{
    // The two rows of four lie one behind the other, so elements 0..3 are the x form and 4..7 the
    // y form. A null coeffs stays null through the cast and comes back as StatusNullPointer.
    return ownWarpBilinearBody<uint16_t, 1>(pSrc, srcSize, srcStep, srcRoi, pDst, dstStep, dstRoi, reinterpret_cast<const double*>(coeffs),
                                       interpolation, pBuffer, false);
}

// The coefficients lead from destination to source here, so with xy terms present the destination
// rectangle is walked directly and no inverse is formed.
extern "C" ZYLIMAGE_API StatusCode zyliWarpBilinearBack_16u_C1R(const uint16_t* pSrc, RoiSize srcSize, int srcStep,
                                                            RoiRect srcRoi, uint16_t* pDst, int dstStep, RoiRect dstRoi,
                                                            const double coeffs[2][4], int interpolation,
                                                            uint8_t* pBuffer)
{
    // The sign bit of interpolation, which asks for edge smoothing in the forward warp, is masked
    // off and has no other effect when the last argument is true.
    return ownWarpBilinearBody<uint16_t, 1>(pSrc, srcSize, srcStep, srcRoi, pDst, dstStep, dstRoi, reinterpret_cast<const double*>(coeffs),
                                       interpolation, pBuffer, true);
}

// Each array holds four x, y corner pairs in order; a quadrangle that fails the convexity check
// gives StatusBadQuadrangle.
extern "C" ZYLIMAGE_API StatusCode zyliWarpBilinearQuad_16u_C1R(const uint16_t* pSrc, RoiSize srcSize, int srcStep,
                                                            RoiRect srcRoi, const double srcQuad[4][2], uint16_t* pDst,
                                                            int dstStep, RoiRect dstRoi, const double dstQuad[4][2],
                                                            int interpolation, uint8_t* pBuffer)
{
    // The null test comes before the indexing, so a missing quadrangle reaches the body as a null
    // pointer and returns StatusNullPointer.
    return ownWarpBilinearQuadBody<uint16_t, 1>(pSrc, srcSize, srcStep, srcRoi, srcQuad ? &srcQuad[0][0] : nullptr,
                                           pDst, dstStep, dstRoi, dstQuad ? &dstQuad[0][0] : nullptr,
                                           interpolation, pBuffer);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpBilinear_16u_C3R(const uint16_t* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi,
                                                        uint16_t* pDst, int dstStep, RoiRect dstRoi,
                                                        const double coeffs[2][4], int interpolation, uint8_t* pBuffer)
{
    // The 3 is the number of interleaved samples per pixel: column x starts at sample 3 * x, while
    // the steps are counted in bytes.
    return ownWarpBilinearBody<uint16_t, 3>(pSrc, srcSize, srcStep, srcRoi, pDst, dstStep, dstRoi, reinterpret_cast<const double*>(coeffs),
                                       interpolation, pBuffer, false);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpBilinearBack_16u_C3R(const uint16_t* pSrc, RoiSize srcSize, int srcStep,
                                                            RoiRect srcRoi, uint16_t* pDst, int dstStep, RoiRect dstRoi,
                                                            const double coeffs[2][4], int interpolation,
                                                            uint8_t* pBuffer)
{
    return ownWarpBilinearBody<uint16_t, 3>(pSrc, srcSize, srcStep, srcRoi, pDst, dstStep, dstRoi, reinterpret_cast<const double*>(coeffs),
                                       interpolation, pBuffer, true);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpBilinearQuad_16u_C3R(const uint16_t* pSrc, RoiSize srcSize, int srcStep,
                                                            RoiRect srcRoi, const double srcQuad[4][2], uint16_t* pDst,
                                                            int dstStep, RoiRect dstRoi, const double dstQuad[4][2],
                                                            int interpolation, uint8_t* pBuffer)
{
    // With smoothing requested, the edge pass gets the code 8 * 2 + 1 = 17 for this type and
    // channel count.
    return ownWarpBilinearQuadBody<uint16_t, 3>(pSrc, srcSize, srcStep, srcRoi, srcQuad ? &srcQuad[0][0] : nullptr,
                                           pDst, dstStep, dstRoi, dstQuad ? &dstQuad[0][0] : nullptr,
                                           interpolation, pBuffer);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpBilinear_16u_C4R(const uint16_t* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi,
                                                        uint16_t* pDst, int dstStep, RoiRect dstRoi,
                                                        const double coeffs[2][4], int interpolation, uint8_t* pBuffer)
{
    // All four channels are interpolated with the same weights; the fourth gets no treatment of
    // its own.
    return ownWarpBilinearBody<uint16_t, 4>(pSrc, srcSize, srcStep, srcRoi, pDst, dstStep, dstRoi, reinterpret_cast<const double*>(coeffs),
                                       interpolation, pBuffer, false);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpBilinearBack_16u_C4R(const uint16_t* pSrc, RoiSize srcSize, int srcStep,
                                                            RoiRect srcRoi, uint16_t* pDst, int dstStep, RoiRect dstRoi,
                                                            const double coeffs[2][4], int interpolation,
                                                            uint8_t* pBuffer)
{
    return ownWarpBilinearBody<uint16_t, 4>(pSrc, srcSize, srcStep, srcRoi, pDst, dstStep, dstRoi, reinterpret_cast<const double*>(coeffs),
                                       interpolation, pBuffer, true);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpBilinearQuad_16u_C4R(const uint16_t* pSrc, RoiSize srcSize, int srcStep,
                                                            RoiRect srcRoi, const double srcQuad[4][2], uint16_t* pDst,
                                                            int dstStep, RoiRect dstRoi, const double dstQuad[4][2],
                                                            int interpolation, uint8_t* pBuffer)
{
    return ownWarpBilinearQuadBody<uint16_t, 4>(pSrc, srcSize, srcStep, srcRoi, srcQuad ? &srcQuad[0][0] : nullptr,
                                           pDst, dstStep, dstRoi, dstQuad ? &dstQuad[0][0] : nullptr,
                                           interpolation, pBuffer);
}
