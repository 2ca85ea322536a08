/* zylvision.h - computer vision.
 *
 * This header is also the library's export list: every function declared
 * with ZYLVISION_API is exported by libzylvision, and nothing else is.
 */
#ifndef ZYLVISION_H
#define ZYLVISION_H

#include "zylbase.h"

#define ZYLVISION_API ZYL_EXPORT_ATTR

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Library frame ------------------------------------------------------ */

ZYLVISION_API const LibVersionRecord* zylcvGetLibVersion(void);

/* ---- Vision frame and helpers ------------------------------------------ */

/* -- Masked norms. Over the pixels whose mask byte is non-zero (the mask has
 * its own step, one byte a pixel): the largest magnitude (Inf), the sum of
 * magnitudes (L1) or the root of the sum of squares (L2) of one image
 * (Norm), of the difference of two (NormDiff) or of that difference relative
 * to the second (NormRel). C3CMR forms read channel coi (1 to 3) of a
 * three-channel image. Integer results are exact; float ones are summed in a
 * fixed order. A mask that selects nothing gives +0; NormRel with a zero
 * reference gives NaN, +Inf or -Inf and StatusWarnDivByZero. */
ZYLVISION_API StatusCode zyliNorm_Inf_8u_C1MR(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
ZYLVISION_API StatusCode zyliNorm_Inf_16u_C1MR(const uint16_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
ZYLVISION_API StatusCode zyliNorm_Inf_32f_C1MR(const float* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
ZYLVISION_API StatusCode zyliNorm_Inf_8u_C3CMR(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
ZYLVISION_API StatusCode zyliNorm_Inf_16u_C3CMR(const uint16_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
ZYLVISION_API StatusCode zyliNorm_Inf_32f_C3CMR(const float* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
ZYLVISION_API StatusCode zyliNormDiff_Inf_8u_C1MR(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
ZYLVISION_API StatusCode zyliNormDiff_Inf_16u_C1MR(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
ZYLVISION_API StatusCode zyliNormDiff_Inf_32f_C1MR(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
ZYLVISION_API StatusCode zyliNormDiff_Inf_8u_C3CMR(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
ZYLVISION_API StatusCode zyliNormDiff_Inf_16u_C3CMR(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
ZYLVISION_API StatusCode zyliNormDiff_Inf_32f_C3CMR(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
ZYLVISION_API StatusCode zyliNormRel_Inf_8u_C1MR(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
ZYLVISION_API StatusCode zyliNormRel_Inf_16u_C1MR(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
ZYLVISION_API StatusCode zyliNormRel_Inf_32f_C1MR(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
ZYLVISION_API StatusCode zyliNormRel_Inf_8u_C3CMR(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
ZYLVISION_API StatusCode zyliNormRel_Inf_16u_C3CMR(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
ZYLVISION_API StatusCode zyliNormRel_Inf_32f_C3CMR(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
ZYLVISION_API StatusCode zyliNorm_L1_8u_C1MR(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
ZYLVISION_API StatusCode zyliNorm_L1_16u_C1MR(const uint16_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
ZYLVISION_API StatusCode zyliNorm_L1_32f_C1MR(const float* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
ZYLVISION_API StatusCode zyliNorm_L1_8u_C3CMR(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
ZYLVISION_API StatusCode zyliNorm_L1_16u_C3CMR(const uint16_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
ZYLVISION_API StatusCode zyliNorm_L1_32f_C3CMR(const float* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
ZYLVISION_API StatusCode zyliNormDiff_L1_8u_C1MR(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
ZYLVISION_API StatusCode zyliNormDiff_L1_16u_C1MR(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
ZYLVISION_API StatusCode zyliNormDiff_L1_32f_C1MR(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
ZYLVISION_API StatusCode zyliNormDiff_L1_8u_C3CMR(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
ZYLVISION_API StatusCode zyliNormDiff_L1_16u_C3CMR(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
ZYLVISION_API StatusCode zyliNormDiff_L1_32f_C3CMR(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
ZYLVISION_API StatusCode zyliNormRel_L1_8u_C1MR(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
ZYLVISION_API StatusCode zyliNormRel_L1_16u_C1MR(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
ZYLVISION_API StatusCode zyliNormRel_L1_32f_C1MR(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
ZYLVISION_API StatusCode zyliNormRel_L1_8u_C3CMR(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
ZYLVISION_API StatusCode zyliNormRel_L1_16u_C3CMR(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
ZYLVISION_API StatusCode zyliNormRel_L1_32f_C3CMR(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
ZYLVISION_API StatusCode zyliNorm_L2_8u_C1MR(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
ZYLVISION_API StatusCode zyliNorm_L2_16u_C1MR(const uint16_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
ZYLVISION_API StatusCode zyliNorm_L2_32f_C1MR(const float* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
ZYLVISION_API StatusCode zyliNorm_L2_8u_C3CMR(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
ZYLVISION_API StatusCode zyliNorm_L2_16u_C3CMR(const uint16_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
ZYLVISION_API StatusCode zyliNorm_L2_32f_C3CMR(const float* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
ZYLVISION_API StatusCode zyliNormDiff_L2_8u_C1MR(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
ZYLVISION_API StatusCode zyliNormDiff_L2_16u_C1MR(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
ZYLVISION_API StatusCode zyliNormDiff_L2_32f_C1MR(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
ZYLVISION_API StatusCode zyliNormDiff_L2_8u_C3CMR(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
ZYLVISION_API StatusCode zyliNormDiff_L2_16u_C3CMR(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
ZYLVISION_API StatusCode zyliNormDiff_L2_32f_C3CMR(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
ZYLVISION_API StatusCode zyliNormRel_L2_8u_C1MR(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
ZYLVISION_API StatusCode zyliNormRel_L2_16u_C1MR(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
ZYLVISION_API StatusCode zyliNormRel_L2_32f_C1MR(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
ZYLVISION_API StatusCode zyliNormRel_L2_8u_C3CMR(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
ZYLVISION_API StatusCode zyliNormRel_L2_16u_C3CMR(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
ZYLVISION_API StatusCode zyliNormRel_L2_32f_C3CMR(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);

/* -- Mean and standard deviation of one channel (C1, or channel coi of
 * three), over the pixels whose mask byte is non-zero (MR) or every pixel
 * (R). The deviation is the population one; either output of Mean_StdDev
 * may be null. Nothing selected gives +0 for both. */
ZYLVISION_API StatusCode zyliMean_8u_C1MR(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pMean);
ZYLVISION_API StatusCode zyliMean_8u_C3CMR(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pMean);
ZYLVISION_API StatusCode zyliMean_StdDev_8u_C1MR(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pMean, double* pStdDev);
ZYLVISION_API StatusCode zyliMean_StdDev_8u_C3CMR(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pMean, double* pStdDev);
ZYLVISION_API StatusCode zyliMean_StdDev_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pMean, double* pStdDev);
ZYLVISION_API StatusCode zyliMean_StdDev_8u_C3CR(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, int32_t coi, double* pMean, double* pStdDev);
ZYLVISION_API StatusCode zyliMean_16u_C1MR(const uint16_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pMean);
ZYLVISION_API StatusCode zyliMean_16u_C3CMR(const uint16_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pMean);
ZYLVISION_API StatusCode zyliMean_StdDev_16u_C1MR(const uint16_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pMean, double* pStdDev);
ZYLVISION_API StatusCode zyliMean_StdDev_16u_C3CMR(const uint16_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pMean, double* pStdDev);
ZYLVISION_API StatusCode zyliMean_StdDev_16u_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pMean, double* pStdDev);
ZYLVISION_API StatusCode zyliMean_StdDev_16u_C3CR(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, int32_t coi, double* pMean, double* pStdDev);
ZYLVISION_API StatusCode zyliMean_32f_C1MR(const float* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pMean);
ZYLVISION_API StatusCode zyliMean_32f_C3CMR(const float* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pMean);
ZYLVISION_API StatusCode zyliMean_StdDev_32f_C1MR(const float* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pMean, double* pStdDev);
ZYLVISION_API StatusCode zyliMean_StdDev_32f_C3CMR(const float* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pMean, double* pStdDev);
ZYLVISION_API StatusCode zyliMean_StdDev_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize roiSize, double* pMean, double* pStdDev);
ZYLVISION_API StatusCode zyliMean_StdDev_32f_C3CR(const float* pSrc, int32_t srcStep, RoiSize roiSize, int32_t coi, double* pMean, double* pStdDev);

/* -- Minimum and maximum of one channel (C1, or channel coi of three) with
 * the first location of each in row order, over the pixels whose mask byte
 * is non-zero (MR) or every pixel (R). Every output is optional. A masked
 * form whose mask selects nothing writes 0 and (0, 0) and returns
 * StatusWarnNoOperation. */
ZYLVISION_API StatusCode zyliMinMaxIndx_8u_C1MR(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, float* pMinVal, float* pMaxVal, PixelPoint* pMinIndex, PixelPoint* pMaxIndex);
ZYLVISION_API StatusCode zyliMinMaxIndx_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, float* pMinVal, float* pMaxVal, PixelPoint* pMinIndex, PixelPoint* pMaxIndex);
ZYLVISION_API StatusCode zyliMinMaxIndx_8u_C3CMR(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, float* pMinVal, float* pMaxVal, PixelPoint* pMinIndex, PixelPoint* pMaxIndex);
ZYLVISION_API StatusCode zyliMinMaxIndx_8u_C3CR(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, int32_t coi, float* pMinVal, float* pMaxVal, PixelPoint* pMinIndex, PixelPoint* pMaxIndex);
ZYLVISION_API StatusCode zyliMinMaxIndx_16u_C1MR(const uint16_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, float* pMinVal, float* pMaxVal, PixelPoint* pMinIndex, PixelPoint* pMaxIndex);
ZYLVISION_API StatusCode zyliMinMaxIndx_16u_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, float* pMinVal, float* pMaxVal, PixelPoint* pMinIndex, PixelPoint* pMaxIndex);
ZYLVISION_API StatusCode zyliMinMaxIndx_16u_C3CMR(const uint16_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, float* pMinVal, float* pMaxVal, PixelPoint* pMinIndex, PixelPoint* pMaxIndex);
ZYLVISION_API StatusCode zyliMinMaxIndx_16u_C3CR(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, int32_t coi, float* pMinVal, float* pMaxVal, PixelPoint* pMinIndex, PixelPoint* pMaxIndex);
ZYLVISION_API StatusCode zyliMinMaxIndx_32f_C1MR(const float* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, float* pMinVal, float* pMaxVal, PixelPoint* pMinIndex, PixelPoint* pMaxIndex);
ZYLVISION_API StatusCode zyliMinMaxIndx_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMinVal, float* pMaxVal, PixelPoint* pMinIndex, PixelPoint* pMaxIndex);
ZYLVISION_API StatusCode zyliMinMaxIndx_32f_C3CMR(const float* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, float* pMinVal, float* pMaxVal, PixelPoint* pMinIndex, PixelPoint* pMaxIndex);
ZYLVISION_API StatusCode zyliMinMaxIndx_32f_C3CR(const float* pSrc, int32_t srcStep, RoiSize roiSize, int32_t coi, float* pMinVal, float* pMaxVal, PixelPoint* pMinIndex, PixelPoint* pMaxIndex);

/* -- Accumulation into a 32f image: add an image (Add), its square
 * (AddSquare), the product of two (AddProduct) or move towards an image by
 * the fraction alpha (AddWeighted: A + alpha (x - A)), in place, over the
 * pixels whose mask byte is non-zero (IMR) or every pixel (IR).
 * zyliAddWeighted_32f_C1R writes alpha x1 + (1 - alpha) x2 to a separate
 * destination. Products and squares are fused with the sum. */
ZYLVISION_API StatusCode zyliAdd_8u32f_C1IR(const uint8_t* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLVISION_API StatusCode zyliAdd_16u32f_C1IR(const uint16_t* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLVISION_API StatusCode zyliAdd_8u32f_C1IMR(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLVISION_API StatusCode zyliAdd_16u32f_C1IMR(const uint16_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLVISION_API StatusCode zyliAdd_32f_C1IMR(const float* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLVISION_API StatusCode zyliAddSquare_8u32f_C1IR(const uint8_t* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLVISION_API StatusCode zyliAddSquare_16u32f_C1IR(const uint16_t* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLVISION_API StatusCode zyliAddSquare_32f_C1IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLVISION_API StatusCode zyliAddSquare_8u32f_C1IMR(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLVISION_API StatusCode zyliAddSquare_16u32f_C1IMR(const uint16_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLVISION_API StatusCode zyliAddSquare_32f_C1IMR(const float* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLVISION_API StatusCode zyliAddProduct_8u32f_C1IR(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLVISION_API StatusCode zyliAddProduct_16u32f_C1IR(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLVISION_API StatusCode zyliAddProduct_32f_C1IR(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLVISION_API StatusCode zyliAddProduct_8u32f_C1IMR(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLVISION_API StatusCode zyliAddProduct_16u32f_C1IMR(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLVISION_API StatusCode zyliAddProduct_32f_C1IMR(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLVISION_API StatusCode zyliAddWeighted_8u32f_C1IR(const uint8_t* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float alpha);
ZYLVISION_API StatusCode zyliAddWeighted_16u32f_C1IR(const uint16_t* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float alpha);
ZYLVISION_API StatusCode zyliAddWeighted_32f_C1IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float alpha);
ZYLVISION_API StatusCode zyliAddWeighted_8u32f_C1IMR(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float alpha);
ZYLVISION_API StatusCode zyliAddWeighted_16u32f_C1IMR(const uint16_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float alpha);
ZYLVISION_API StatusCode zyliAddWeighted_32f_C1IMR(const float* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float alpha);
ZYLVISION_API StatusCode zyliAddWeighted_32f_C1R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize, float alpha);

/* -- Absolute difference of two images (C3: of the bytes of three
 * channels), or of an image and a constant (integer constants clamped into
 * the type's range). Float results have the sign bit cleared. */
ZYLVISION_API StatusCode zyliAbsDiff_8u_C1R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLVISION_API StatusCode zyliAbsDiff_8u_C3R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLVISION_API StatusCode zyliAbsDiff_16u_C1R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLVISION_API StatusCode zyliAbsDiff_32f_C1R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLVISION_API StatusCode zyliAbsDiffC_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t value);
ZYLVISION_API StatusCode zyliAbsDiffC_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t value);
ZYLVISION_API StatusCode zyliAbsDiffC_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, float value);

/* -- Motion history: where the silhouette is non-zero the history becomes
 * timestamp; elsewhere a history below timestamp - duration becomes 0. A
 * negative duration is StatusOutOfRange. */
ZYLVISION_API StatusCode zyliUpdateMotionHistory_8u32f_C1IR(const uint8_t* pSilhouette, int32_t silhStep, float* pMHI, int32_t mhiStep, RoiSize roiSize, float timestamp, float duration);
ZYLVISION_API StatusCode zyliUpdateMotionHistory_16u32f_C1IR(const uint16_t* pSilhouette, int32_t silhStep, float* pMHI, int32_t mhiStep, RoiSize roiSize, float timestamp, float duration);
ZYLVISION_API StatusCode zyliUpdateMotionHistory_32f_C1IR(const float* pSilhouette, int32_t silhStep, float* pMHI, int32_t mhiStep, RoiSize roiSize, float timestamp, float duration);

/* -- Gaussian-mixture background model of an 8-bit three-channel stream.
 * GetBufferSize gives the size of the state for a region and at most
 * maxGauss (1 to 255) components a pixel; Init builds the state in that
 * buffer (aligned inside it to 32 bytes); Foreground updates the model with
 * a frame and writes the mask (0 background, 255 foreground, shadowLabel
 * for shadows); Background renders the background. Every call on a state
 * takes the region size Init was given. A learning rate below 0 (or NaN)
 * uses 1 / min(2 frames, learnWindow). */
typedef struct FGMMParams {
    int32_t learnWindow;
    int32_t gaussCount;
    float initialVariance;
    float minVariance;
    float maxVariance;
    float backgroundFactor;
    float backgroundWeight;
    float matchFactor;
    float weightPrior;
    uint8_t shadowLabel;
    uint8_t shadowEnabled;
    float shadowMinRatio;
} FGMMParams;
typedef struct FGMMState FGMMState;
ZYLVISION_API StatusCode zyliFGMMGetBufferSize_8u_C3R(RoiSize roiSize, int32_t maxGauss, int32_t* pBufSize);
ZYLVISION_API StatusCode zyliFGMMInit_8u_C3R(RoiSize roiSize, int32_t maxGauss, const FGMMParams* pParams, FGMMState* pState);
ZYLVISION_API StatusCode zyliFGMMForeground_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pMask, int32_t maskStep, RoiSize roiSize, FGMMState* pState, const FGMMParams* pParams, double learningRate);
ZYLVISION_API StatusCode zyliFGMMBackground_8u_C3R(uint8_t* pDst, int32_t dstStep, RoiSize roiSize, FGMMState* pState);

/* ---- Morphology with border ---------------------------------------------- */

/* Flat dilation (maximum over the mask) and erosion (minimum) with border.
 * The spec object is sized by GetSize (object and work buffer for a
 * region and a w x h mask of bytes, non-zero meaning set) and built by Init in
 * the caller's memory (the mask padded to odd sizes, its rows analysed once);
 * any Init serves every type. Border words: kind 1 (replicate), 3 (mirror),
 * 6 (constant borderValue) or 5 (constant with the operation's neutral
 * value), with the side flags 0x10 top, 0x20 bottom, 0x40 left, 0x80 right
 * for pixels read from memory; or 0xF0. */
typedef struct MorphBorderSpec MorphBorderSpec;
ZYLVISION_API StatusCode zyliMorphologyBorderGetSize_8u_C1R(RoiSize roiSize, RoiSize maskSize, int32_t* pSpecSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliMorphologyBorderGetSize_8u_C3R(RoiSize roiSize, RoiSize maskSize, int32_t* pSpecSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliMorphologyBorderGetSize_8u_C4R(RoiSize roiSize, RoiSize maskSize, int32_t* pSpecSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliMorphologyBorderGetSize_16u_C1R(RoiSize roiSize, RoiSize maskSize, int32_t* pSpecSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliMorphologyBorderGetSize_16s_C1R(RoiSize roiSize, RoiSize maskSize, int32_t* pSpecSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliMorphologyBorderGetSize_32f_C1R(RoiSize roiSize, RoiSize maskSize, int32_t* pSpecSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliMorphologyBorderGetSize_32f_C3R(RoiSize roiSize, RoiSize maskSize, int32_t* pSpecSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliMorphologyBorderGetSize_32f_C4R(RoiSize roiSize, RoiSize maskSize, int32_t* pSpecSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliMorphologyBorderInit_8u_C1R(RoiSize roiSize, const uint8_t* pMask, RoiSize maskSize, MorphBorderSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphologyBorderInit_8u_C3R(RoiSize roiSize, const uint8_t* pMask, RoiSize maskSize, MorphBorderSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphologyBorderInit_8u_C4R(RoiSize roiSize, const uint8_t* pMask, RoiSize maskSize, MorphBorderSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphologyBorderInit_16u_C1R(RoiSize roiSize, const uint8_t* pMask, RoiSize maskSize, MorphBorderSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphologyBorderInit_16s_C1R(RoiSize roiSize, const uint8_t* pMask, RoiSize maskSize, MorphBorderSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphologyBorderInit_32f_C1R(RoiSize roiSize, const uint8_t* pMask, RoiSize maskSize, MorphBorderSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphologyBorderInit_32f_C3R(RoiSize roiSize, const uint8_t* pMask, RoiSize maskSize, MorphBorderSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphologyBorderInit_32f_C4R(RoiSize roiSize, const uint8_t* pMask, RoiSize maskSize, MorphBorderSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliDilateBorder_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, uint8_t borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliDilateBorder_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliDilateBorder_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliDilateBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, float borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliDilateBorder_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const float* borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliDilateBorder_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const float* borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliErodeBorder_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, uint8_t borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliErodeBorder_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliErodeBorder_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliErodeBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, float borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliErodeBorder_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const float* borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliErodeBorder_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const float* borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliDilateBorder_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, uint16_t borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliDilateBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, int16_t borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliErodeBorder_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, uint16_t borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliErodeBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, int16_t borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer);

/* ---- Morphology with 64-bit sizes ---------------------------------------- */

/* ---- Reconstruction and flood fill --------------------------------------- */

/* -- Flood fill. Changes in place the region 4- or 8-connected to the seed
 * whose pixels equal the seed's value (FloodFill), lie within a range fixed
 * around it (Range: seed - lower .. seed + upper, saturated) or step within
 * lower below and upper above the neighbour they are reached from (Grad).
 * Every pixel of it takes the new value; the record gets the pixel count,
 * the new value and the bounding rectangle. Work buffers of the sizes the
 * GetSize functions report; the fills use no other memory. */
typedef struct ConnectedComponentRecord {
    double area;
    double value[3];
    RoiRect rect;
} ConnectedComponentRecord;
/* One entry of a fill's span stack. */
typedef struct FillSpan {
    int32_t row;
    int32_t left;
    int32_t right;
    int32_t parentLeft;
    int32_t parentRight;
    int32_t parentOffset;
} FillSpan;
ZYLVISION_API StatusCode zyliFloodFillGetSize(RoiSize roiSize, int32_t* pBufSize);
ZYLVISION_API StatusCode zyliFloodFillGetSize_Grad(RoiSize roiSize, int32_t* pBufSize);
ZYLVISION_API StatusCode zyliFloodFill_4Con_8u_C1IR(uint8_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, uint8_t newVal, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_8Con_8u_C1IR(uint8_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, uint8_t newVal, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_4Con_16u_C1IR(uint16_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, uint16_t newVal, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_8Con_16u_C1IR(uint16_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, uint16_t newVal, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_4Con_32s_C1IR(int32_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, int32_t newVal, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_8Con_32s_C1IR(int32_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, int32_t newVal, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_4Con_32f_C1IR(float* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, float newVal, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_8Con_32f_C1IR(float* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, float newVal, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_4Con_8u_C3IR(uint8_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const uint8_t* pNewVal, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_8Con_8u_C3IR(uint8_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const uint8_t* pNewVal, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_4Con_16u_C3IR(uint16_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const uint16_t* pNewVal, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_8Con_16u_C3IR(uint16_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const uint16_t* pNewVal, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_4Con_32f_C3IR(float* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const float* pNewVal, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_8Con_32f_C3IR(float* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const float* pNewVal, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_Range4Con_8u_C1IR(uint8_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, uint8_t newVal, uint8_t minDelta, uint8_t maxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_Range8Con_8u_C1IR(uint8_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, uint8_t newVal, uint8_t minDelta, uint8_t maxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_Range4Con_16u_C1IR(uint16_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, uint16_t newVal, uint16_t minDelta, uint16_t maxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_Range8Con_16u_C1IR(uint16_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, uint16_t newVal, uint16_t minDelta, uint16_t maxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_Range4Con_32f_C1IR(float* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, float newVal, float minDelta, float maxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_Range8Con_32f_C1IR(float* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, float newVal, float minDelta, float maxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_Range4Con_8u_C3IR(uint8_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const uint8_t* pNewVal, const uint8_t* pMinDelta, const uint8_t* pMaxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_Range8Con_8u_C3IR(uint8_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const uint8_t* pNewVal, const uint8_t* pMinDelta, const uint8_t* pMaxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_Range4Con_16u_C3IR(uint16_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const uint16_t* pNewVal, const uint16_t* pMinDelta, const uint16_t* pMaxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_Range8Con_16u_C3IR(uint16_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const uint16_t* pNewVal, const uint16_t* pMinDelta, const uint16_t* pMaxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_Range4Con_32f_C3IR(float* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const float* pNewVal, const float* pMinDelta, const float* pMaxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_Range8Con_32f_C3IR(float* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const float* pNewVal, const float* pMinDelta, const float* pMaxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_Grad4Con_8u_C1IR(uint8_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, uint8_t newVal, uint8_t minDelta, uint8_t maxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_Grad8Con_8u_C1IR(uint8_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, uint8_t newVal, uint8_t minDelta, uint8_t maxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_Grad4Con_16u_C1IR(uint16_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, uint16_t newVal, uint16_t minDelta, uint16_t maxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_Grad8Con_16u_C1IR(uint16_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, uint16_t newVal, uint16_t minDelta, uint16_t maxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_Grad4Con_32f_C1IR(float* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, float newVal, float minDelta, float maxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_Grad8Con_32f_C1IR(float* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, float newVal, float minDelta, float maxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_Grad4Con_8u_C3IR(uint8_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const uint8_t* pNewVal, const uint8_t* pMinDelta, const uint8_t* pMaxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_Grad8Con_8u_C3IR(uint8_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const uint8_t* pNewVal, const uint8_t* pMinDelta, const uint8_t* pMaxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_Grad4Con_16u_C3IR(uint16_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const uint16_t* pNewVal, const uint16_t* pMinDelta, const uint16_t* pMaxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_Grad8Con_16u_C3IR(uint16_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const uint16_t* pNewVal, const uint16_t* pMinDelta, const uint16_t* pMaxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_Grad4Con_32f_C3IR(float* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const float* pNewVal, const float* pMinDelta, const float* pMaxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_Grad8Con_32f_C3IR(float* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const float* pNewVal, const float* pMinDelta, const float* pMaxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);

/* -- Morphological reconstruction of a marker under a mask, in place in the
 * marker: by dilation every pixel rises to the highest level at which a path
 * of mask values at least that high joins it to a marker pixel at least that
 * high, never above the mask (erosion the mirror). norm 0: 8 neighbours,
 * 1: 4. Work buffer of the size zyliMorphReconstructGetBufferSize reports
 * (dataType 1 8u, 5 16u, 13 32f, 19 64f; one channel). */
ZYLVISION_API StatusCode zyliMorphReconstructGetBufferSize(RoiSize roiSize, int32_t dataType, int32_t numChannels, int32_t* pBufSize);
ZYLVISION_API StatusCode zyliMorphReconstructDilate_8u_C1IR(const uint8_t* pMask, int32_t maskStep, uint8_t* pMarker, int32_t markerStep, RoiSize roiSize, uint8_t* pBuffer, int32_t norm);
ZYLVISION_API StatusCode zyliMorphReconstructDilate_16u_C1IR(const uint16_t* pMask, int32_t maskStep, uint16_t* pMarker, int32_t markerStep, RoiSize roiSize, uint8_t* pBuffer, int32_t norm);
ZYLVISION_API StatusCode zyliMorphReconstructDilate_32f_C1IR(const float* pMask, int32_t maskStep, float* pMarker, int32_t markerStep, RoiSize roiSize, uint8_t* pBuffer, int32_t norm);
ZYLVISION_API StatusCode zyliMorphReconstructDilate_64f_C1IR(const double* pMask, int32_t maskStep, double* pMarker, int32_t markerStep, RoiSize roiSize, uint8_t* pBuffer, int32_t norm);
ZYLVISION_API StatusCode zyliMorphReconstructErode_8u_C1IR(const uint8_t* pMask, int32_t maskStep, uint8_t* pMarker, int32_t markerStep, RoiSize roiSize, uint8_t* pBuffer, int32_t norm);
ZYLVISION_API StatusCode zyliMorphReconstructErode_16u_C1IR(const uint16_t* pMask, int32_t maskStep, uint16_t* pMarker, int32_t markerStep, RoiSize roiSize, uint8_t* pBuffer, int32_t norm);
ZYLVISION_API StatusCode zyliMorphReconstructErode_32f_C1IR(const float* pMask, int32_t maskStep, float* pMarker, int32_t markerStep, RoiSize roiSize, uint8_t* pBuffer, int32_t norm);
ZYLVISION_API StatusCode zyliMorphReconstructErode_64f_C1IR(const double* pMask, int32_t maskStep, double* pMarker, int32_t markerStep, RoiSize roiSize, uint8_t* pBuffer, int32_t norm);

/* ---- Filter pipelines ---------------------------------------------------- */

/* Column filter pipeline: each destination row the weighted sum of the
 * kernelSize rows of ppSrc from its own index on (tap 0 on the topmost),
 * divided by the divisor (none for 32f), converted and saturated. Row filter
 * pipeline with border: every source row filtered around tap xAnchor into
 * ppDst[y], the pixels beyond the row built by the border word (kind 1, 3 or
 * 6, flags 0x40 and 0x80 for memory; or 0xF0). Low_16s: 16-bit wrapping sums
 * scaled by the integer part of 16384 / divisor and shifted right by 14. */
ZYLVISION_API StatusCode zyliFilterRowBorderPipelineGetBufferSize_8u16s_C1R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliFilterRowBorderPipeline_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t** ppDst, RoiSize roiSize, const int16_t* pKernel, int32_t kernelSize, int32_t xAnchor, BorderKind borderType, uint8_t borderValue, int32_t divisor, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterRowBorderPipelineGetBufferSize_8u16s_C3R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliFilterRowBorderPipeline_8u16s_C3R(const uint8_t* pSrc, int32_t srcStep, int16_t** ppDst, RoiSize roiSize, const int16_t* pKernel, int32_t kernelSize, int32_t xAnchor, BorderKind borderType, const uint8_t* borderValue, int32_t divisor, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterRowBorderPipelineGetBufferSize_16s_C1R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliFilterRowBorderPipeline_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t** ppDst, RoiSize roiSize, const int16_t* pKernel, int32_t kernelSize, int32_t xAnchor, BorderKind borderType, int16_t borderValue, int32_t divisor, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterRowBorderPipelineGetBufferSize_16s_C3R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliFilterRowBorderPipeline_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t** ppDst, RoiSize roiSize, const int16_t* pKernel, int32_t kernelSize, int32_t xAnchor, BorderKind borderType, const int16_t* borderValue, int32_t divisor, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterRowBorderPipelineGetBufferSize_Low_16s_C1R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliFilterRowBorderPipeline_Low_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t** ppDst, RoiSize roiSize, const int16_t* pKernel, int32_t kernelSize, int32_t xAnchor, BorderKind borderType, int16_t borderValue, int32_t divisor, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterRowBorderPipelineGetBufferSize_Low_16s_C3R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliFilterRowBorderPipeline_Low_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t** ppDst, RoiSize roiSize, const int16_t* pKernel, int32_t kernelSize, int32_t xAnchor, BorderKind borderType, const int16_t* borderValue, int32_t divisor, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterRowBorderPipelineGetBufferSize_16u_C1R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliFilterRowBorderPipeline_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t** ppDst, RoiSize roiSize, const uint16_t* pKernel, int32_t kernelSize, int32_t xAnchor, BorderKind borderType, uint16_t borderValue, int32_t divisor, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterRowBorderPipelineGetBufferSize_16u_C3R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliFilterRowBorderPipeline_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t** ppDst, RoiSize roiSize, const uint16_t* pKernel, int32_t kernelSize, int32_t xAnchor, BorderKind borderType, const uint16_t* borderValue, int32_t divisor, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterRowBorderPipelineGetBufferSize_32f_C1R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliFilterRowBorderPipeline_32f_C1R(const float* pSrc, int32_t srcStep, float** ppDst, RoiSize roiSize, const float* pKernel, int32_t kernelSize, int32_t xAnchor, BorderKind borderType, float borderValue, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterRowBorderPipelineGetBufferSize_32f_C3R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliFilterRowBorderPipeline_32f_C3R(const float* pSrc, int32_t srcStep, float** ppDst, RoiSize roiSize, const float* pKernel, int32_t kernelSize, int32_t xAnchor, BorderKind borderType, const float* borderValue, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterColumnPipelineGetBufferSize_16s8s_C1R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliFilterColumnPipeline_16s8s_C1R(const int16_t** ppSrc, int8_t* pDst, int32_t dstStep, RoiSize dstRoiSize, const int16_t* pKernel, int32_t kernelSize, int32_t divisor, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterColumnPipelineGetBufferSize_16s8s_C3R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliFilterColumnPipeline_16s8s_C3R(const int16_t** ppSrc, int8_t* pDst, int32_t dstStep, RoiSize dstRoiSize, const int16_t* pKernel, int32_t kernelSize, int32_t divisor, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterColumnPipelineGetBufferSize_16s8u_C1R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliFilterColumnPipeline_16s8u_C1R(const int16_t** ppSrc, uint8_t* pDst, int32_t dstStep, RoiSize dstRoiSize, const int16_t* pKernel, int32_t kernelSize, int32_t divisor, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterColumnPipelineGetBufferSize_16s8u_C3R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliFilterColumnPipeline_16s8u_C3R(const int16_t** ppSrc, uint8_t* pDst, int32_t dstStep, RoiSize dstRoiSize, const int16_t* pKernel, int32_t kernelSize, int32_t divisor, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterColumnPipelineGetBufferSize_16s_C1R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliFilterColumnPipeline_16s_C1R(const int16_t** ppSrc, int16_t* pDst, int32_t dstStep, RoiSize dstRoiSize, const int16_t* pKernel, int32_t kernelSize, int32_t divisor, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterColumnPipelineGetBufferSize_16s_C3R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliFilterColumnPipeline_16s_C3R(const int16_t** ppSrc, int16_t* pDst, int32_t dstStep, RoiSize dstRoiSize, const int16_t* pKernel, int32_t kernelSize, int32_t divisor, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterColumnPipelineGetBufferSize_Low_16s_C1R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliFilterColumnPipeline_Low_16s_C1R(const int16_t** ppSrc, int16_t* pDst, int32_t dstStep, RoiSize dstRoiSize, const int16_t* pKernel, int32_t kernelSize, int32_t divisor, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterColumnPipelineGetBufferSize_Low_16s_C3R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliFilterColumnPipeline_Low_16s_C3R(const int16_t** ppSrc, int16_t* pDst, int32_t dstStep, RoiSize dstRoiSize, const int16_t* pKernel, int32_t kernelSize, int32_t divisor, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterColumnPipelineGetBufferSize_16u_C1R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliFilterColumnPipeline_16u_C1R(const uint16_t** ppSrc, uint16_t* pDst, int32_t dstStep, RoiSize dstRoiSize, const uint16_t* pKernel, int32_t kernelSize, int32_t divisor, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterColumnPipelineGetBufferSize_16u_C3R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliFilterColumnPipeline_16u_C3R(const uint16_t** ppSrc, uint16_t* pDst, int32_t dstStep, RoiSize dstRoiSize, const uint16_t* pKernel, int32_t kernelSize, int32_t divisor, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterColumnPipelineGetBufferSize_32f_C1R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliFilterColumnPipeline_32f_C1R(const float** ppSrc, float* pDst, int32_t dstStep, RoiSize dstRoiSize, const float* pKernel, int32_t kernelSize, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterColumnPipelineGetBufferSize_32f_C3R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliFilterColumnPipeline_32f_C3R(const float** ppSrc, float* pDst, int32_t dstStep, RoiSize dstRoiSize, const float* pKernel, int32_t kernelSize, uint8_t* pBuffer);

/* ---- Gaussian and separable filters -------------------------------------- */

/* Gaussian filter of 8u, 16u, 16s and 32f images, one or three channels,
 * with an odd kernel size of at least 3 and a standard deviation. The 64-bit
 * interface takes a spec object of zyliFilterGaussianGetSpecSize_L bytes
 * built by zyliFilterGaussianInit_L; the 32-bit one an object of the larger
 * size zyliFilterGaussianGetBufferSize reports, built by
 * zyliFilterGaussianInit, which also keeps the border word for the
 * zyliFilterGaussianBorder forms. Border words: kind 1, 3 or 6 with any side
 * flags, or 0xF0. */
typedef struct FilterGaussianSpec FilterGaussianSpec;
ZYLVISION_API StatusCode zyliFilterGaussianGetSpecSize(int32_t kernelSize, int32_t dataType, int32_t numChannels, int32_t* pSpecSize, int32_t* pInitBufferSize);
ZYLVISION_API StatusCode zyliFilterGaussianGetSpecSize_L(int32_t kernelSize, int32_t dataType, int32_t numChannels, int64_t* pSpecSize, int64_t* pInitBufferSize);
ZYLVISION_API StatusCode zyliFilterGaussianGetBufferSize(RoiSize maxRoi, uint32_t kernelSize, int32_t dataType, int32_t numChannels, int32_t* pSpecSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliFilterGaussianGetBufferSize_L(const RoiSizeL* pMaxRoi, int32_t kernelSize, int32_t dataType, BorderKind borderType, int32_t numChannels, int64_t* pBufferSize);
ZYLVISION_API StatusCode zyliFilterGaussianInit(RoiSize roi, uint32_t kernelSize, float sigma, BorderKind borderType, int32_t dataType, int32_t numChannels, FilterGaussianSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterGaussianInit_L(const RoiSizeL* pRoi, int32_t kernelSize, float sigma, BorderKind borderType, int32_t dataType, int32_t numChannels, FilterGaussianSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterGaussian_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue, FilterGaussianSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterGaussian_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, const RoiSizeL* roiSize, BorderKind borderType, const uint8_t* borderValue, FilterGaussianSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterGaussianBorder_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t borderValue, FilterGaussianSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterGaussian_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue, FilterGaussianSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterGaussian_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, const RoiSizeL* roiSize, BorderKind borderType, const uint8_t* borderValue, FilterGaussianSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterGaussianBorder_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* borderValue, FilterGaussianSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterGaussian_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint16_t* borderValue, FilterGaussianSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterGaussian_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, const RoiSizeL* roiSize, BorderKind borderType, const uint16_t* borderValue, FilterGaussianSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterGaussianBorder_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, uint16_t borderValue, FilterGaussianSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterGaussian_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint16_t* borderValue, FilterGaussianSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterGaussian_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, const RoiSizeL* roiSize, BorderKind borderType, const uint16_t* borderValue, FilterGaussianSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterGaussianBorder_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint16_t* borderValue, FilterGaussianSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterGaussian_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const int16_t* borderValue, FilterGaussianSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterGaussian_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, const RoiSizeL* roiSize, BorderKind borderType, const int16_t* borderValue, FilterGaussianSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterGaussianBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int16_t borderValue, FilterGaussianSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterGaussian_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const int16_t* borderValue, FilterGaussianSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterGaussian_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, const RoiSizeL* roiSize, BorderKind borderType, const int16_t* borderValue, FilterGaussianSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterGaussianBorder_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int16_t* borderValue, FilterGaussianSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterGaussian_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const float* borderValue, FilterGaussianSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterGaussian_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, const RoiSizeL* roiSize, BorderKind borderType, const float* borderValue, FilterGaussianSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterGaussianBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, float borderValue, FilterGaussianSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterGaussian_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const float* borderValue, FilterGaussianSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterGaussian_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, const RoiSizeL* roiSize, BorderKind borderType, const float* borderValue, FilterGaussianSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterGaussianBorder_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const float* borderValue, FilterGaussianSpec* pSpec, uint8_t* pBuffer);

/* Separable filter: a row kernel of kx taps and a column kernel of ky taps
 * (RoiSize {kx, ky}), int16 taps with a divisor (zyliFilterSeparableInit_16s,
 * for the 16s, 8u16s and 8u forms; each pass divides, so the result is
 * divided by the square of the divisor) or float taps
 * (zyliFilterSeparableInit_32f, for 16u and 32f). The spec object holds
 * pointers into itself: it is valid only where Init built it. Border words:
 * kind 1, 3 or 6 with any side flags, or 0xF0. */
typedef struct FilterSeparableSpec FilterSeparableSpec;
ZYLVISION_API StatusCode zyliFilterSeparableGetSpecSize(RoiSize kernelSize, int32_t dataType, int32_t numChannels, int32_t* pSpecSize);
ZYLVISION_API StatusCode zyliFilterSeparableGetSpecSize_L(RoiSize kernelSize, int32_t dataType, int32_t numChannels, int32_t* pSpecSize);
ZYLVISION_API StatusCode zyliFilterSeparableGetBufferSize(RoiSize roiSize, RoiSize kernelSize, int32_t dataType, int32_t computeType, int32_t numChannels, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliFilterSeparableGetBufferSize_L(const RoiSizeL* roiSize, RoiSize kernelSize, int32_t dataType, int32_t computeType, int32_t numChannels, int64_t* pBufferSize);
ZYLVISION_API StatusCode zyliFilterSeparableInit_16s(const int16_t* pRowKernel, const int16_t* pColumnKernel, RoiSize kernelSize, int32_t divisor, int32_t parameter, int32_t dataType, int32_t numChannels, FilterSeparableSpec* pSpec);
ZYLVISION_API StatusCode zyliFilterSeparableInit_16s_L(const int16_t* pRowKernel, const int16_t* pColumnKernel, RoiSize kernelSize, int32_t divisor, int32_t parameter, int32_t dataType, int32_t numChannels, FilterSeparableSpec* pSpec);
ZYLVISION_API StatusCode zyliFilterSeparableInit_32f(const float* pRowKernel, const float* pColumnKernel, RoiSize kernelSize, int32_t dataType, int32_t numChannels, FilterSeparableSpec* pSpec);
ZYLVISION_API StatusCode zyliFilterSeparableInit_32f_L(const float* pRowKernel, const float* pColumnKernel, RoiSize kernelSize, int32_t dataType, int32_t numChannels, FilterSeparableSpec* pSpec);
ZYLVISION_API StatusCode zyliFilterSeparable_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, int16_t borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, const RoiSizeL* roiSize, BorderKind borderType, int16_t borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const int16_t* borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, const RoiSizeL* roiSize, BorderKind borderType, const int16_t* borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const int16_t* borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, const RoiSizeL* roiSize, BorderKind borderType, const int16_t* borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, uint16_t borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, const RoiSizeL* roiSize, BorderKind borderType, uint16_t borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint16_t* borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, const RoiSizeL* roiSize, BorderKind borderType, const uint16_t* borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_16u_C4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint16_t* borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, const RoiSizeL* roiSize, BorderKind borderType, const uint16_t* borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, float borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, const RoiSizeL* roiSize, BorderKind borderType, float borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const float* borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, const RoiSizeL* roiSize, BorderKind borderType, const float* borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const float* borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, const RoiSizeL* roiSize, BorderKind borderType, const float* borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, uint8_t borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_8u16s_C1R_L(const uint8_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, const RoiSizeL* roiSize, BorderKind borderType, uint8_t borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_8u16s_C3R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_8u16s_C3R_L(const uint8_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, const RoiSizeL* roiSize, BorderKind borderType, const uint8_t* borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_8u16s_C4R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_8u16s_C4R_L(const uint8_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, const RoiSizeL* roiSize, BorderKind borderType, const uint8_t* borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, uint8_t borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, const RoiSizeL* roiSize, BorderKind borderType, uint8_t borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, const RoiSizeL* roiSize, BorderKind borderType, const uint8_t* borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, const RoiSizeL* roiSize, BorderKind borderType, const uint8_t* borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);

/* ---- Pyramids, subpixel copy and undistortion ---------------------------- */

/* ---- Edges and corners --------------------------------------------------- */

/* ---- Eigenvalues and derivatives ----------------------------------------- */

/* ---- Fixed filters, optical flow, inpainting, integral images, Haar ------ */

/* ---- Distance transforms and segmentation -------------------------------- */

#ifdef __cplusplus
}
#endif

#endif /* ZYLVISION_H */
