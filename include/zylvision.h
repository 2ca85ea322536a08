/* zylvision.h - computer vision.
 *
 * This header is also the library's export list: every function declared
 * with ZYLVISION_API is exported by libzylvision, and nothing else is.
 */
#ifndef ZYLVISION_H
#define ZYLVISION_H

#include "zylbase.h"

/* Declares the C interface of an image-processing library: masked statistics, accumulation,
   morphology, flood fill, filters, pyramids, corner and line detection, optical flow, distance
   transforms and segmentation. Apart from the version query, each function returns a status code
   and hands its results back through pointers. Heavier operations work in the caller's memory in a
   fixed order: a size query, then an Init where there is an opaque object, then the processing
   calls with that object and often a scratch buffer. Name suffixes give the pixel type, the
   channel count, a mask (M), in-place work (I) and 64-bit sizes (_L). */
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
/* An unsigned pixel is its own magnitude, so the result is simply the largest selected value:
   selected pixels 12, 700 and 65535 give 65535.0, which a double holds exactly. A 65535 under a
   zero mask byte does not count. */
ZYLVISION_API StatusCode zyliNorm_Inf_16u_C1MR(const uint16_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
/* Signed pixels count by magnitude, so a negative one can decide the result: selected values 0.5,
   -3.25 and 2 give 3.25. Each float converts to double without rounding, so the wider result type
   loses nothing. */
ZYLVISION_API StatusCode zyliNorm_Inf_32f_C1MR(const float* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
/* coi counts from 1, so the sample taken from each pixel is the one at index coi - 1: with coi 2
   the pixel (10, 200, 30) contributes 200 and the other two samples are ignored. The mask has one
   byte a pixel, not one a channel, so a mask row covers the same width with a third of the
   samples. */
ZYLVISION_API StatusCode zyliNorm_Inf_8u_C3CMR(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
/* One call gives the norm of one channel. The norms of all three channels take three calls with
   coi 1, 2 and 3 over the same source, mask and region. */
ZYLVISION_API StatusCode zyliNorm_Inf_16u_C3CMR(const uint16_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
/* In an interleaved row, channel coi of pixel x sits at sample index 3 * x + coi - 1. For x = 4
   and coi = 3 that is sample 14, the last one of the fifth pixel. */
ZYLVISION_API StatusCode zyliNorm_Inf_32f_C3CMR(const float* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
/* The result is the largest |a - b|: selected pairs (10, 250) and (90, 40) differ by 240 and 50,
   so the norm is 240. The difference has to be formed in a type wider than uint8_t, because 10 -
   250 would wrap to 16 in eight bits and the larger difference would be lost. */
ZYLVISION_API StatusCode zyliNormDiff_Inf_8u_C1MR(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
/* Each source carries its own step, so the two may be regions cut from larger images of different
   widths. The region size and the mask are shared: mask pixel (x, y) selects pixel (x, y) of both
   sources. */
ZYLVISION_API StatusCode zyliNormDiff_Inf_16u_C1MR(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
/* Swapping the sources leaves this norm unchanged, because |a - b| equals |b - a|. The NormRel
   forms lack that symmetry, since they divide by the norm of the second source. */
ZYLVISION_API StatusCode zyliNormDiff_Inf_32f_C1MR(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
/* The single coi picks the channel in both sources, so one call cannot compare channel 1 of one
   image with channel 3 of the other. */
ZYLVISION_API StatusCode zyliNormDiff_Inf_8u_C3CMR(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
ZYLVISION_API StatusCode zyliNormDiff_Inf_16u_C3CMR(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
ZYLVISION_API StatusCode zyliNormDiff_Inf_32f_C3CMR(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
/* The largest difference is divided by the largest reference value, and the two may come from
   different pixels. Selected pairs (110, 100) and (45, 50) give a largest difference of 10 and a
   largest reference of 100, hence 0.1. */
ZYLVISION_API StatusCode zyliNormRel_Inf_8u_C1MR(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
/* The order of the sources matters, because pSrc2 is the reference. The single pair (110, 100)
   gives 10 / 100 = 0.1, while the swapped call gives 10 / 110, about 0.0909. */
ZYLVISION_API StatusCode zyliNormRel_Inf_16u_C1MR(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
/* A zero reference is reported twice, by the warning status and by the value itself. The NaN or
   infinity would spread through later arithmetic, so look at the status before using *pNorm. For
   an Inf norm the reference is zero when each selected pixel of pSrc2 is zero. */
ZYLVISION_API StatusCode zyliNormRel_Inf_32f_C1MR(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
/* Both the difference and the reference are taken from channel coi over the same selected pixels.
   A channel that is blank in pSrc2 therefore gives the zero-reference warning even when the other
   two channels hold data. */
ZYLVISION_API StatusCode zyliNormRel_Inf_8u_C3CMR(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
ZYLVISION_API StatusCode zyliNormRel_Inf_16u_C3CMR(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
ZYLVISION_API StatusCode zyliNormRel_Inf_32f_C3CMR(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
/* Each pixel adds at most 255. A 1920 x 1080 region has 2,073,600 pixels, so an all-255 image with
   a full mask gives 528,768,000, which still fits 32 bits; larger regions can outgrow that, so an
   exact result needs a wider sum. */
ZYLVISION_API StatusCode zyliNorm_L1_8u_C1MR(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
/* A fully selected 1920 x 1080 region of 65535 sums to 135,893,376,000, far past the 32-bit limit
   of 4,294,967,295, so the sum has to be kept in 64 bits to stay exact. A double holds integers up
   to 2^53 exactly, so handing the sum back as a double costs nothing at such sizes. */
ZYLVISION_API StatusCode zyliNorm_L1_16u_C1MR(const uint16_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
/* The order of summing is part of the contract, because float addition is not associative. In
   single precision 2^24 + 1 + 1 stays 2^24, while 1 + 1 + 2^24 gives 2^24 + 2. Regrouping the
   terms, for instance by changing the number of partial sums, would change the last bits of
   existing results. */
ZYLVISION_API StatusCode zyliNorm_L1_32f_C1MR(const float* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
/* Only the selected samples of channel coi enter the sum. Over the pixels (1, 20, 3) and (4, 50,
   6), coi 2 gives 70 and coi 3 gives 9. */
ZYLVISION_API StatusCode zyliNorm_L1_8u_C3CMR(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
ZYLVISION_API StatusCode zyliNorm_L1_16u_C3CMR(const uint16_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
ZYLVISION_API StatusCode zyliNorm_L1_32f_C3CMR(const float* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
/* The magnitude is taken before the summing, so differences of opposite sign do not cancel. Pairs
   (10, 250) and (90, 40) give 240 + 50 = 290, whereas a signed sum would give -190. */
ZYLVISION_API StatusCode zyliNormDiff_L1_8u_C1MR(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
ZYLVISION_API StatusCode zyliNormDiff_L1_16u_C1MR(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
/* The summing order is fixed here too, so the same inputs give the same bits. Swapping the two
   sources changes only the sign of each difference, which the magnitude removes. */
ZYLVISION_API StatusCode zyliNormDiff_L1_32f_C1MR(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
ZYLVISION_API StatusCode zyliNormDiff_L1_8u_C3CMR(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
ZYLVISION_API StatusCode zyliNormDiff_L1_16u_C3CMR(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
ZYLVISION_API StatusCode zyliNormDiff_L1_32f_C3CMR(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
/* This is a ratio of two sums, not a mean of per-pixel ratios. Pairs (110, 100) and (20, 10) give
   (10 + 10) / (100 + 10), about 0.182, while averaging 0.1 and 1.0 would give 0.55. Dark reference
   pixels therefore weigh little. */
ZYLVISION_API StatusCode zyliNormRel_L1_8u_C1MR(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
ZYLVISION_API StatusCode zyliNormRel_L1_16u_C1MR(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
/* The numerator sums |a - b| and the denominator |b|, so negative reference values add to the
   denominator instead of cancelling. References 5 and -5 give a denominator of 10, not the zero a
   signed sum would give. */
ZYLVISION_API StatusCode zyliNormRel_L1_32f_C1MR(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
ZYLVISION_API StatusCode zyliNormRel_L1_8u_C3CMR(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
ZYLVISION_API StatusCode zyliNormRel_L1_16u_C3CMR(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
ZYLVISION_API StatusCode zyliNormRel_L1_32f_C3CMR(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
/* The squares are summed first and the root is taken once at the end: selected pixels 3 and 4 give
   sqrt(9 + 16) = 5. The integer sum is exact, so the root is the only step that can round. */
ZYLVISION_API StatusCode zyliNorm_L2_8u_C1MR(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
/* One squared pixel can reach 65535 * 65535 = 4,294,836,225, which just fits an unsigned 32-bit
   integer, and two of them already do not. Exact sums therefore need a 64-bit accumulator. */
ZYLVISION_API StatusCode zyliNorm_L2_16u_C1MR(const uint16_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
/* Large pixels dominate because of the squaring: selected values 1, -1 and 10 give sqrt(102),
   about 10.1, against 12 for the L1 norm and 10 for the Inf norm. For the same pixels the L2 norm
   lies between those two. */
ZYLVISION_API StatusCode zyliNorm_L2_32f_C1MR(const float* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
ZYLVISION_API StatusCode zyliNorm_L2_8u_C3CMR(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
ZYLVISION_API StatusCode zyliNorm_L2_16u_C3CMR(const uint16_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
ZYLVISION_API StatusCode zyliNorm_L2_32f_C3CMR(const float* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
/* Squaring removes the sign of each difference, so no separate magnitude step is needed in the
   mathematics. Pairs (7, 4) and (1, 5) differ by 3 and -4 and give sqrt(9 + 16) = 5. */
ZYLVISION_API StatusCode zyliNormDiff_L2_8u_C1MR(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
ZYLVISION_API StatusCode zyliNormDiff_L2_16u_C1MR(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
ZYLVISION_API StatusCode zyliNormDiff_L2_32f_C1MR(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
ZYLVISION_API StatusCode zyliNormDiff_L2_8u_C3CMR(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
ZYLVISION_API StatusCode zyliNormDiff_L2_16u_C3CMR(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
ZYLVISION_API StatusCode zyliNormDiff_L2_32f_C3CMR(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
/* The root of the squared differences is divided by the root of the squared references. Pairs (7,
   4) and (1, 5) give 5 / sqrt(16 + 25), about 0.781. The reference is zero when each selected
   pixel of pSrc2 is zero, as with the other relative norms. */
ZYLVISION_API StatusCode zyliNormRel_L2_8u_C1MR(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
ZYLVISION_API StatusCode zyliNormRel_L2_16u_C1MR(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
ZYLVISION_API StatusCode zyliNormRel_L2_32f_C1MR(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm);
ZYLVISION_API StatusCode zyliNormRel_L2_8u_C3CMR(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
ZYLVISION_API StatusCode zyliNormRel_L2_16u_C3CMR(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);
/* Relative norms do not depend on a common scale: multiplying both sources by the same non-zero
   factor scales numerator and denominator alike. That makes the result comparable between dim and
   bright images, apart from float rounding. */
ZYLVISION_API StatusCode zyliNormRel_L2_32f_C3CMR(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm);

/* -- Mean and standard deviation of one channel (C1, or channel coi of
 * three), over the pixels whose mask byte is non-zero (MR) or every pixel
 * (R). The deviation is the population one; either output of Mean_StdDev
 * may be null. Nothing selected gives +0 for both. */
ZYLVISION_API StatusCode zyliMean_8u_C1MR(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pMean);
/* The sum is divided by the number of selected pixels, not by the area of the region. Three
   selected samples 10, 20 and 60 in a region of 100 pixels have the mean 30, not 0.9. */
ZYLVISION_API StatusCode zyliMean_8u_C3CMR(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pMean);
/* The population form divides the squared deviations by the pixel count N, not by N - 1. The
   values 2, 4, 4, 4, 5, 5, 7, 9 have mean 5 and squared deviations summing to 32, so the deviation
   is sqrt(32 / 8) = 2; the sample form would give about 2.14. */
ZYLVISION_API StatusCode zyliMean_StdDev_8u_C1MR(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pMean, double* pStdDev);
/* A caller who wants only the deviation can pass null for pMean, and the reverse. Asking for both
   in one call avoids a second pass over the same pixels. */
ZYLVISION_API StatusCode zyliMean_StdDev_8u_C3CMR(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pMean, double* pStdDev);
/* With no mask the divisor is the area of the region: a 640 x 480 region always divides by
   307,200. */
ZYLVISION_API StatusCode zyliMean_StdDev_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pMean, double* pStdDev);
ZYLVISION_API StatusCode zyliMean_StdDev_8u_C3CR(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, int32_t coi, double* pMean, double* pStdDev);
/* The mean of integer pixels is generally not an integer, so it is returned as a double without
   rounding back to the pixel type: selected pixels 1 and 2 give 1.5. */
ZYLVISION_API StatusCode zyliMean_16u_C1MR(const uint16_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pMean);
ZYLVISION_API StatusCode zyliMean_16u_C3CMR(const uint16_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pMean);
ZYLVISION_API StatusCode zyliMean_StdDev_16u_C1MR(const uint16_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pMean, double* pStdDev);
ZYLVISION_API StatusCode zyliMean_StdDev_16u_C3CMR(const uint16_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pMean, double* pStdDev);
/* Adding a constant to each pixel moves the mean by that constant and leaves the deviation alone:
   10, 20, 30 and 1010, 1020, 1030 both deviate by about 8.165. Multiplying the pixels by a factor
   scales both outputs, the deviation by its magnitude. */
ZYLVISION_API StatusCode zyliMean_StdDev_16u_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pMean, double* pStdDev);
ZYLVISION_API StatusCode zyliMean_StdDev_16u_C3CR(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, int32_t coi, double* pMean, double* pStdDev);
/* A mean of +0 is both the answer for an empty mask and a possible true mean, for example of 5 and
   -5. A caller who must tell them apart has to look at the mask itself. */
ZYLVISION_API StatusCode zyliMean_32f_C1MR(const float* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pMean);
ZYLVISION_API StatusCode zyliMean_32f_C3CMR(const float* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pMean);
ZYLVISION_API StatusCode zyliMean_StdDev_32f_C1MR(const float* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pMean, double* pStdDev);
ZYLVISION_API StatusCode zyliMean_StdDev_32f_C3CMR(const float* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pMean, double* pStdDev);
/* A region of one pixel has deviation 0, because the population form divides by 1; dividing by N -
   1 would divide by zero there. */
ZYLVISION_API StatusCode zyliMean_StdDev_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize roiSize, double* pMean, double* pStdDev);
ZYLVISION_API StatusCode zyliMean_StdDev_32f_C3CR(const float* pSrc, int32_t srcStep, RoiSize roiSize, int32_t coi, double* pMean, double* pStdDev);

/* -- Minimum and maximum of one channel (C1, or channel coi of three) with
 * the first location of each in row order, over the pixels whose mask byte
 * is non-zero (MR) or every pixel (R). Every output is optional. A masked
 * form whose mask selects nothing writes 0 and (0, 0) and returns
 * StatusWarnNoOperation. */
ZYLVISION_API StatusCode zyliMinMaxIndx_8u_C1MR(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, float* pMinVal, float* pMaxVal, PixelPoint* pMinIndex, PixelPoint* pMaxIndex);
/* Of equal extremes the first in row order is reported, so a later equal value must not replace an
   earlier one. In the single row 5 9 5 9 the minimum is reported at column 0 and the maximum at
   column 1. */
ZYLVISION_API StatusCode zyliMinMaxIndx_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, float* pMinVal, float* pMaxVal, PixelPoint* pMinIndex, PixelPoint* pMaxIndex);
/* The extremes come back as float even for integer images. A float has 24 significant bits, so
   each 8-bit and 16-bit pixel value is represented exactly. */
ZYLVISION_API StatusCode zyliMinMaxIndx_8u_C3CMR(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, float* pMinVal, float* pMaxVal, PixelPoint* pMinIndex, PixelPoint* pMaxIndex);
ZYLVISION_API StatusCode zyliMinMaxIndx_8u_C3CR(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, int32_t coi, float* pMinVal, float* pMaxVal, PixelPoint* pMinIndex, PixelPoint* pMaxIndex);
/* Masked-out pixels take no part in either extreme or its position. In the row 1 8 65535 with the
   last mask byte zero the maximum is 8, at column 1. */
ZYLVISION_API StatusCode zyliMinMaxIndx_16u_C1MR(const uint16_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, float* pMinVal, float* pMaxVal, PixelPoint* pMinIndex, PixelPoint* pMaxIndex);
/* The function receives only the pointer to the region, so it cannot know where the region lies in
   a larger image. Positions are relative to pSrc, and the caller adds the region's own origin to
   get whole-image coordinates. */
ZYLVISION_API StatusCode zyliMinMaxIndx_16u_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, float* pMinVal, float* pMaxVal, PixelPoint* pMinIndex, PixelPoint* pMaxIndex);
ZYLVISION_API StatusCode zyliMinMaxIndx_16u_C3CMR(const uint16_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, float* pMinVal, float* pMaxVal, PixelPoint* pMinIndex, PixelPoint* pMaxIndex);
ZYLVISION_API StatusCode zyliMinMaxIndx_16u_C3CR(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, int32_t coi, float* pMinVal, float* pMaxVal, PixelPoint* pMinIndex, PixelPoint* pMaxIndex);
/* An empty mask writes the same outputs as a real extreme of 0 at the first pixel. Only the
   returned StatusWarnNoOperation separates the two cases, so the status must be read before the
   values are used. */
ZYLVISION_API StatusCode zyliMinMaxIndx_32f_C1MR(const float* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, float* pMinVal, float* pMaxVal, PixelPoint* pMinIndex, PixelPoint* pMaxIndex);
ZYLVISION_API StatusCode zyliMinMaxIndx_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMinVal, float* pMaxVal, PixelPoint* pMinIndex, PixelPoint* pMaxIndex);
ZYLVISION_API StatusCode zyliMinMaxIndx_32f_C3CMR(const float* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, float* pMinVal, float* pMaxVal, PixelPoint* pMinIndex, PixelPoint* pMaxIndex);
/* One scan yields up to four results. Passing null for the positions leaves the extremes alone,
   and the reverse, so a caller need not supply dummy variables. */
ZYLVISION_API StatusCode zyliMinMaxIndx_32f_C3CR(const float* pSrc, int32_t srcStep, RoiSize roiSize, int32_t coi, float* pMinVal, float* pMaxVal, PixelPoint* pMinIndex, PixelPoint* pMaxIndex);

/* -- Accumulation into a 32f image: add an image (Add), its square
 * (AddSquare), the product of two (AddProduct) or move towards an image by
 * the fraction alpha (AddWeighted: A + alpha (x - A)), in place, over the
 * pixels whose mask byte is non-zero (IMR) or every pixel (IR).
 * zyliAddWeighted_32f_C1R writes alpha x1 + (1 - alpha) x2 to a separate
 * destination. Products and squares are fused with the sum. */
ZYLVISION_API StatusCode zyliAdd_8u32f_C1IR(const uint8_t* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
/* The accumulator is a float with 24 significant bits, so integer sums are exact only up to 2^24 =
   16,777,216. Starting from zero, 256 frames of 65535 reach 16,776,960 and are still exact; from
   the 257th on, low bits can be rounded away. */
ZYLVISION_API StatusCode zyliAdd_16u32f_C1IR(const uint16_t* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
/* Pixels selected in different frames collect different numbers of terms. A per-pixel mean
   therefore needs its own count of selections, for example a second accumulator fed with an image
   of ones under the same mask. 8-bit sums stay exact for 65,793 frames of 255, which reach 2^24 -
   1. */
ZYLVISION_API StatusCode zyliAdd_8u32f_C1IMR(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLVISION_API StatusCode zyliAdd_16u32f_C1IMR(const uint16_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
/* A pixel whose mask byte is zero keeps its old accumulator value bit for bit, since nothing is
   added to it. Clear the accumulator before the first frame, because the function has no way to
   tell the first call from later ones. */
ZYLVISION_API StatusCode zyliAdd_32f_C1IMR(const float* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
/* Together with a plain sum this gives a per-pixel variance. Values 3 and 5 sum to 8 with squares
   summing to 34, so the variance is 34 / 2 - (8 / 2)^2 = 1. A square reaches 65,025, so exact
   accumulation from zero lasts for 258 frames of 255. */
ZYLVISION_API StatusCode zyliAddSquare_8u32f_C1IR(const uint8_t* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
/* One squared pixel can need 32 bits: 65535^2 = 4,294,836,225 has no exact float representation.
   Even the first frame may therefore be rounded, unlike in the 8-bit form. */
ZYLVISION_API StatusCode zyliAddSquare_16u32f_C1IR(const uint16_t* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
/* Because square and sum are fused, the exact square meets the accumulator and only the final sum
   is rounded. Splitting this into a multiplication and an addition would round twice and change
   the last bits. */
ZYLVISION_API StatusCode zyliAddSquare_32f_C1IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLVISION_API StatusCode zyliAddSquare_8u32f_C1IMR(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLVISION_API StatusCode zyliAddSquare_16u32f_C1IMR(const uint16_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLVISION_API StatusCode zyliAddSquare_32f_C1IMR(const float* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
/* Accumulates pSrc1 * pSrc2 pixel by pixel, so passing the same image twice gives the result of
   AddSquare. With plain sums of both images it yields a per-pixel covariance: pairs (1, 2) and (3,
   6) have a product sum of 20, so the covariance is 20 / 2 - 2 * 4 = 2. */
ZYLVISION_API StatusCode zyliAddProduct_8u32f_C1IR(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLVISION_API StatusCode zyliAddProduct_16u32f_C1IR(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
/* The fused form shows its effect under cancellation. 4097 * 4097 = 16,785,409 needs 25 bits and
   rounds to 16,785,408 as a float. With the accumulator at -16,785,408 the fused sum gives 1,
   while a rounded product followed by an addition gives 0. */
ZYLVISION_API StatusCode zyliAddProduct_32f_C1IR(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLVISION_API StatusCode zyliAddProduct_8u32f_C1IMR(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLVISION_API StatusCode zyliAddProduct_16u32f_C1IMR(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLVISION_API StatusCode zyliAddProduct_32f_C1IMR(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
/* With the accumulator at 100, a pixel of 200 and alpha 0.25, the new value is 100 + 0.25 * (200 -
   100) = 125. Alpha 0 leaves the accumulator as it is, and alpha 1 moves it to the new frame. */
ZYLVISION_API StatusCode zyliAddWeighted_8u32f_C1IR(const uint8_t* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float alpha);
/* Repeated calls form an exponentially fading average: a frame k calls old still counts with
   weight alpha * (1 - alpha)^k. For alpha 0.25 that is 0.25, 0.1875, 0.1406 and so on, so no frame
   history has to be stored, but the frames must be fed in order. */
ZYLVISION_API StatusCode zyliAddWeighted_16u32f_C1IR(const uint16_t* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float alpha);
ZYLVISION_API StatusCode zyliAddWeighted_32f_C1IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float alpha);
/* Where the mask is zero the average stands still; it does not fade towards anything. A pixel
   hidden for ten frames resumes from the value it had before, which suits a background average
   that must ignore moving objects. */
ZYLVISION_API StatusCode zyliAddWeighted_8u32f_C1IMR(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float alpha);
ZYLVISION_API StatusCode zyliAddWeighted_16u32f_C1IMR(const uint16_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float alpha);
ZYLVISION_API StatusCode zyliAddWeighted_32f_C1IMR(const float* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float alpha);
/* Alpha belongs to the first source: with alpha 0.25, x1 = 100 and x2 = 200 the result is 25 + 150
   = 175. In exact arithmetic this is the in-place form with pSrc2 as the old average and pSrc1 as
   the new frame. */
ZYLVISION_API StatusCode zyliAddWeighted_32f_C1R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize, float alpha);

/* -- Absolute difference of two images (C3: of the bytes of three
 * channels), or of an image and a constant (integer constants clamped into
 * the type's range). Float results have the sign bit cleared. */
ZYLVISION_API StatusCode zyliAbsDiff_8u_C1R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
/* The channels do not mix, so this is the one-channel operation over rows three times as long.
   Pixels (3, 10, 20) and (250, 10, 25) give (247, 0, 5). */
ZYLVISION_API StatusCode zyliAbsDiff_8u_C3R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
/* The smaller value has to be subtracted from the larger, or the difference formed in a wider
   type: in 16 bits 3 - 65000 wraps to 539, while the true distance is 64997. */
ZYLVISION_API StatusCode zyliAbsDiff_16u_C1R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
/* Clearing the sign bit turns -1.5 into 1.5 and -0 into +0, without a comparison. It works on a
   NaN as well, which stays a NaN but loses its sign. */
ZYLVISION_API StatusCode zyliAbsDiff_32f_C1R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize);
/* The constant arrives as an int32_t and is clamped to 0..255 before use. Against a pixel of 200
   the constant 300 acts as 255 and gives 55, and -5 acts as 0 and gives 200. Results therefore
   stay within a byte. */
ZYLVISION_API StatusCode zyliAbsDiffC_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t value);
/* The clamp range follows the pixel type, here 0..65535, so 70000 acts as 65535. The same int32_t
   constant can therefore give different results in the 8-bit and the 16-bit form. */
ZYLVISION_API StatusCode zyliAbsDiffC_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t value);
/* The constant has the pixel type already, so it is subtracted as given, with no clamp: pixel 0.5
   against -2 gives 2.5. */
ZYLVISION_API StatusCode zyliAbsDiffC_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, float value);

/* -- Motion history: where the silhouette is non-zero the history becomes
 * timestamp; elsewhere a history below timestamp - duration becomes 0. A
 * negative duration is StatusOutOfRange. */
ZYLVISION_API StatusCode zyliUpdateMotionHistory_8u32f_C1IR(const uint8_t* pSilhouette, int32_t silhStep, float* pMHI, int32_t mhiStep, RoiSize roiSize, float timestamp, float duration);
/* With timestamp 10 and duration 3 the limit is 7. An unmarked pixel with history 6.9 becomes 0,
   one with exactly 7 keeps it, and a marked pixel becomes 10. Any non-zero silhouette value marks
   a pixel, so 1 and 65535 act alike. */
ZYLVISION_API StatusCode zyliUpdateMotionHistory_16u32f_C1IR(const uint16_t* pSilhouette, int32_t silhStep, float* pMHI, int32_t mhiStep, RoiSize roiSize, float timestamp, float duration);
/* Timestamps must rise from call to call for the history to read as age: after calls at 8, 9 and
   10 the pixels that moved last hold 10 and older motion holds less. A duration of 0 puts the
   limit at the timestamp, so all older history is cleared. */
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
    /* Caps the automatic learning rate. With learnWindow 500 the rate after 10 frames is 1 /
       min(20, 500) = 0.05, and from frame 250 on it stays at 1 / 500 = 0.002. The model adapts
       fast at the start and slowly later. */
    int32_t learnWindow;
    int32_t gaussCount;
    float initialVariance;
    float minVariance;
    float maxVariance;
    float backgroundFactor;
    float backgroundWeight;
    float matchFactor;
    float weightPrior;
    /* The label is written into the same mask as 0 and 255. Choosing either of those here would
       make shadows indistinguishable from background or foreground; a value between them, such as
       127, keeps three classes apart. */
    uint8_t shadowLabel;
    uint8_t shadowEnabled;
    /* The two bytes before this float leave two bytes of padding on common ABIs, putting it at
       offset 40 of a 44-byte struct. Callers build this struct themselves, so reordering or
       inserting fields breaks programs built against the old layout. */
    float shadowMinRatio;
} FGMMParams;
/* Only the name is declared, so callers can hold a pointer but cannot take the size of the type or
   reach its fields. The memory comes from the size query, and the layout can change without
   touching callers' source. */
typedef struct FGMMState FGMMState;
/* The reported size has to cover the model of each pixel for up to maxGauss components, so it
   grows with both arguments. It also has to leave room for aligning: a buffer that starts at an
   address ending in 0x14 puts its first 32-byte boundary 12 bytes in. */
ZYLVISION_API StatusCode zyliFGMMGetBufferSize_8u_C3R(RoiSize roiSize, int32_t maxGauss, int32_t* pBufSize);
/* Run this once on a buffer of the reported size, with the same region and maxGauss as the size
   query. The state lives inside the caller's block, so the block must outlive the last Foreground
   or Background call. Running it again on the same block starts a new model. */
ZYLVISION_API StatusCode zyliFGMMInit_8u_C3R(RoiSize roiSize, int32_t maxGauss, const FGMMParams* pParams, FGMMState* pState);
/* Each call both classifies and learns, which is why the state is not const: the frames must come
   in stream order, and two threads must not feed one state at once. A learningRate of -1 selects
   the automatic rate; a rate of 0 is not negative, so it is taken as given. */
ZYLVISION_API StatusCode zyliFGMMForeground_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pMask, int32_t maskStep, RoiSize roiSize, FGMMState* pState, const FGMMParams* pParams, double learningRate);
/* Renders the learned model, not a stored frame, so it takes no source image. Its output is three
   bytes a pixel, unlike the one-byte mask of the Foreground call. */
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
/* The work buffer is reported for this pixel layout. Even though one object serves all types, take
   the buffer size from the query whose suffix matches the filter call. */
ZYLVISION_API StatusCode zyliMorphologyBorderGetSize_8u_C3R(RoiSize roiSize, RoiSize maskSize, int32_t* pSpecSize, int32_t* pBufferSize);
/* Masks with an even side are padded, so a 4 x 2 mask is stored and applied as 5 x 3. The added
   cells are not set, so they do not change which pixels contribute. */
ZYLVISION_API StatusCode zyliMorphologyBorderGetSize_8u_C4R(RoiSize roiSize, RoiSize maskSize, int32_t* pSpecSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliMorphologyBorderGetSize_16u_C1R(RoiSize roiSize, RoiSize maskSize, int32_t* pSpecSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliMorphologyBorderGetSize_16s_C1R(RoiSize roiSize, RoiSize maskSize, int32_t* pSpecSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliMorphologyBorderGetSize_32f_C1R(RoiSize roiSize, RoiSize maskSize, int32_t* pSpecSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliMorphologyBorderGetSize_32f_C3R(RoiSize roiSize, RoiSize maskSize, int32_t* pSpecSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliMorphologyBorderGetSize_32f_C4R(RoiSize roiSize, RoiSize maskSize, int32_t* pSpecSize, int32_t* pBufferSize);
/* Mask bytes are flags, not weights: 1 and 255 both mean set. The cross 0 1 0 / 1 1 1 / 0 1 0
   makes each result the maximum or minimum of five pixels. Init analyses the mask once so that
   repeated filter calls need not. */
ZYLVISION_API StatusCode zyliMorphologyBorderInit_8u_C1R(RoiSize roiSize, const uint8_t* pMask, RoiSize maskSize, MorphBorderSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphologyBorderInit_8u_C3R(RoiSize roiSize, const uint8_t* pMask, RoiSize maskSize, MorphBorderSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphologyBorderInit_8u_C4R(RoiSize roiSize, const uint8_t* pMask, RoiSize maskSize, MorphBorderSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphologyBorderInit_16u_C1R(RoiSize roiSize, const uint8_t* pMask, RoiSize maskSize, MorphBorderSpec* pSpec, uint8_t* pBuffer);
/* The object records neither an operation nor a pixel type the caller must match, so an object
   built here can go to a dilation or an erosion, and to the float or byte forms as well. */
ZYLVISION_API StatusCode zyliMorphologyBorderInit_16s_C1R(RoiSize roiSize, const uint8_t* pMask, RoiSize maskSize, MorphBorderSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphologyBorderInit_32f_C1R(RoiSize roiSize, const uint8_t* pMask, RoiSize maskSize, MorphBorderSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphologyBorderInit_32f_C3R(RoiSize roiSize, const uint8_t* pMask, RoiSize maskSize, MorphBorderSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphologyBorderInit_32f_C4R(RoiSize roiSize, const uint8_t* pMask, RoiSize maskSize, MorphBorderSpec* pSpec, uint8_t* pBuffer);
/* With a 3 x 1 mask and replicated border the row 0 0 5 0 0 becomes 0 5 5 5 0. Side flags are
   added to the kind: 1 + 0x10 + 0x40 = 0x51 replicates at the bottom and right but reads real
   pixels above and to the left, as a tile in the bottom right corner of an image needs. */
ZYLVISION_API StatusCode zyliDilateBorder_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, uint8_t borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer);
/* A multi-channel image takes its constant through a pointer, one value a channel, so borderValue
   must point at three bytes here. The one-channel form takes the value itself. */
ZYLVISION_API StatusCode zyliDilateBorder_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer);
/* Each channel is filtered on its own, so the maxima of one result pixel may come from four
   different source pixels. A colour absent from the source can appear for that reason. */
ZYLVISION_API StatusCode zyliDilateBorder_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer);
/* Kind 5 uses the value that cannot win a maximum, so pixels outside the image have no influence
   on a dilation. Kind 6 uses borderValue, which does win wherever it exceeds the pixels inside. */
ZYLVISION_API StatusCode zyliDilateBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, float borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliDilateBorder_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const float* borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliDilateBorder_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const float* borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer);
/* For an erosion the neutral border value of kind 5 is the top of the range, 255 for bytes,
   because it cannot win a minimum. With a 3 x 1 mask and replicated border the row 9 9 2 9 9
   becomes 9 2 2 2 9. */
ZYLVISION_API StatusCode zyliErodeBorder_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, uint8_t borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer);
/* The word 0xF0 is the four side flags together and names no kind, since no pixel is made up. The
   caller must then own the pixels around the region: for a 5 x 3 mask two columns left and right
   and one row above and below. */
ZYLVISION_API StatusCode zyliErodeBorder_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliErodeBorder_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer);
/* Erosion mirrors dilation: for a mask that is its own reflection, eroding an image gives the
   negative of dilating its negative. This makes a handy test of one form against the other. */
ZYLVISION_API StatusCode zyliErodeBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, float borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliErodeBorder_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const float* borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliErodeBorder_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const float* borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliDilateBorder_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, uint16_t borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer);
/* The pixels are compared as signed numbers, so -5 loses to 3 in a maximum. Passing the same bits
   through the 16u form would read -5 as 65531 and let it win. The neutral value for a signed
   dilation is -32768. */
ZYLVISION_API StatusCode zyliDilateBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, int16_t borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliErodeBorder_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, uint16_t borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer);
/* For signed erosion the neutral border value is 32767, where the unsigned form has 65535. Using
   borderValue 0 with kind 6 instead would pull positive pixels near the edge down to 0. */
ZYLVISION_API StatusCode zyliErodeBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, int16_t borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer);

/* -- Advanced morphology, gray-scale morphology, bit images with border -- */

/* Opening, closing, top-hat, black-hat and gradient with border. The object
 * (AdvGetSize, AdvInit) holds the flat object of the mask and that of its
 * point reflection; the work buffer holds the pass work areas and an
 * intermediate image. The border words of the flat exports, with 0xF0 read
 * from memory for the first pass only. Top-hat and black-hat refuse the
 * same image as source and destination. */
typedef struct MorphAdvSpec MorphAdvSpec;
ZYLVISION_API StatusCode zyliMorphAdvGetSize_8u_C1R(RoiSize roiSize, RoiSize maskSize, int32_t* pSpecSize, int32_t* pBufferSize);
/* The reported work buffer covers an intermediate image as well as the pass work areas, so it
   grows with the area of the region and not only with its width. Pass the region that will be
   filtered. */
ZYLVISION_API StatusCode zyliMorphAdvGetSize_8u_C3R(RoiSize roiSize, RoiSize maskSize, int32_t* pSpecSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliMorphAdvGetSize_8u_C4R(RoiSize roiSize, RoiSize maskSize, int32_t* pSpecSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliMorphAdvGetSize_16u_C1R(RoiSize roiSize, RoiSize maskSize, int32_t* pSpecSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliMorphAdvGetSize_16s_C1R(RoiSize roiSize, RoiSize maskSize, int32_t* pSpecSize, int32_t* pBufferSize);
/* These sizes are for a MorphAdvSpec and its compound operations. Take the sizes for a plain
   dilation or erosion from the zyliMorphologyBorderGetSize functions, which describe a different
   object. */
ZYLVISION_API StatusCode zyliMorphAdvGetSize_32f_C1R(RoiSize roiSize, RoiSize maskSize, int32_t* pSpecSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliMorphAdvGetSize_32f_C3R(RoiSize roiSize, RoiSize maskSize, int32_t* pSpecSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliMorphAdvGetSize_32f_C4R(RoiSize roiSize, RoiSize maskSize, int32_t* pSpecSize, int32_t* pBufferSize);
/* Builds two flat objects from one mask. The mask row 1 1 0 has the reflection 0 1 1, and a
   symmetric mask such as 1 1 1 is its own. Pairing a pass with the reflected mask in the next one
   keeps a lopsided mask from shifting the image. */
ZYLVISION_API StatusCode zyliMorphAdvInit_8u_C1R(RoiSize roiSize, const uint8_t* pMask, RoiSize maskSize, MorphAdvSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphAdvInit_8u_C3R(RoiSize roiSize, const uint8_t* pMask, RoiSize maskSize, MorphAdvSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphAdvInit_8u_C4R(RoiSize roiSize, const uint8_t* pMask, RoiSize maskSize, MorphAdvSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphAdvInit_16u_C1R(RoiSize roiSize, const uint8_t* pMask, RoiSize maskSize, MorphAdvSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphAdvInit_16s_C1R(RoiSize roiSize, const uint8_t* pMask, RoiSize maskSize, MorphAdvSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphAdvInit_32f_C1R(RoiSize roiSize, const uint8_t* pMask, RoiSize maskSize, MorphAdvSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphAdvInit_32f_C3R(RoiSize roiSize, const uint8_t* pMask, RoiSize maskSize, MorphAdvSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphAdvInit_32f_C4R(RoiSize roiSize, const uint8_t* pMask, RoiSize maskSize, MorphAdvSpec* pSpec, uint8_t* pBuffer);
/* Opening is an erosion followed by a dilation. With a 3 x 1 mask the row 0 0 9 0 0 erodes to
   zeros and stays zero, so the narrow spot goes, while 0 9 9 9 0 erodes to 0 0 9 0 0 and dilates
   back to 0 9 9 9 0. */
ZYLVISION_API StatusCode zyliMorphOpenBorder_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, uint8_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphOpenBorder_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphOpenBorder_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
/* The order of the passes matters: dilating first would give a closing instead. With the reflected
   mask in the second pass, and leaving border effects aside, the opening does not exceed the
   source at any pixel. */
ZYLVISION_API StatusCode zyliMorphOpenBorder_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, uint16_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphOpenBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, int16_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphOpenBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, float borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphOpenBorder_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const float* borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
/* With the word 0xF0 only the first pass can read around the region, because the second pass reads
   the intermediate image, which exists only in the work buffer. Near the edge the result can
   therefore differ from cutting the region out of a filtered larger image. */
ZYLVISION_API StatusCode zyliMorphOpenBorder_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const float* borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
/* Closing dilates first and erodes second, so it fills dark gaps narrower than the mask: with a 3
   x 1 mask the row 9 9 0 9 9 becomes all 9. Bright detail stays, in contrast to the opening. */
ZYLVISION_API StatusCode zyliMorphCloseBorder_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, uint8_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphCloseBorder_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphCloseBorder_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphCloseBorder_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, uint16_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
/* Repeating an opening or a closing with the same mask gives nothing new away from the border,
   since the second run finds no more detail of that size. That holds because the second pass uses
   the reflected mask. */
ZYLVISION_API StatusCode zyliMorphCloseBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, int16_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphCloseBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, float borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphCloseBorder_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const float* borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphCloseBorder_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const float* borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
/* The result is the source minus its opening, which keeps just the bright detail the opening
   removed: with a 3 x 1 mask the row 0 0 9 0 0 gives itself, and a wide flat area gives 0. */
ZYLVISION_API StatusCode zyliMorphTophatBorder_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, uint8_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphTophatBorder_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphTophatBorder_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphTophatBorder_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, uint16_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
/* The source is needed again after the opening, for the subtraction. If the result went over the
   source, the pixels to subtract from would be gone, which is why the two must be different
   images. */
ZYLVISION_API StatusCode zyliMorphTophatBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, int16_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphTophatBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, float borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphTophatBorder_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const float* borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphTophatBorder_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const float* borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
/* The result is the closing minus the source, so it shows dark detail as bright: with a 3 x 1 mask
   the row 9 9 0 9 9 gives 0 0 9 0 0. */
ZYLVISION_API StatusCode zyliMorphBlackhatBorder_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, uint8_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphBlackhatBorder_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphBlackhatBorder_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphBlackhatBorder_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, uint16_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
/* The top-hat and the black-hat of one image show opposite detail, so adding the first and
   subtracting the second is a common way to raise local contrast. Both calls can share one object,
   since it depends on the mask and region, not on the operation. */
ZYLVISION_API StatusCode zyliMorphBlackhatBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, int16_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphBlackhatBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, float borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphBlackhatBorder_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const float* borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphBlackhatBorder_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const float* borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
/* The gradient is the dilation minus the erosion, which marks both sides of an edge. With a 3 x 1
   mask and replicated border the row 0 0 9 9 dilates to 0 9 9 9 and erodes to 0 0 0 9, so the
   result is 0 9 9 0. */
ZYLVISION_API StatusCode zyliMorphGradientBorder_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, uint8_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphGradientBorder_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphGradientBorder_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphGradientBorder_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, uint16_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphGradientBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, int16_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphGradientBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, float borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphGradientBorder_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const float* borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
/* Each channel gets its own gradient, so the output has four samples a pixel. A single edge map
   needs a further step that combines the channels. */
ZYLVISION_API StatusCode zyliMorphGradientBorder_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const float* borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);

/* Bit-packed images (pixel x of a row at bit offset o is bit (o + x) mod 8
 * of byte (o + x) div 8, least significant first): the flat object, the
 * dilation and erosion (border kinds 1, 5, 6 with the side flags, or 0xF0;
 * a constant pixel is 1 for a non-zero value; regions up to the width given
 * to Init) and the compound operations. */
typedef struct MorphBorderSpec_1u MorphBorderSpec_1u;
/* The object type is separate from the byte-image one, so the compiler rejects a MorphBorderSpec
   passed to the bit-packed filters and the reverse. */
ZYLVISION_API StatusCode zyliMorphologyBorderGetSize_1u_C1R(RoiSize roiSize, RoiSize maskSize, int32_t* pSpecSize, int32_t* pBufferSize);
/* The structuring mask still has one whole byte a cell; only the images are packed. The width
   given here is an upper limit for later calls, so build the object for the widest region to come. */
ZYLVISION_API StatusCode zyliMorphologyBorderInit_1u_C1R(RoiSize roiSize, const uint8_t* pMask, RoiSize maskSize, MorphBorderSpec_1u* pSpec, uint8_t* pBuffer);
/* The two bit offsets are independent. With srcBitOffset 3, pixel 10 of a source row is bit 13, so
   bit 5 of byte 1; with dstBitOffset 0 the same pixel is bit 2 of byte 1 in the destination. On
   single bits the maximum over the mask is the OR of the selected neighbours. */
ZYLVISION_API StatusCode zyliDilateBorder_1u_C1R(const uint8_t* pSrc, int32_t srcStep, int32_t srcBitOffset, uint8_t* pDst, int32_t dstStep, int32_t dstBitOffset, RoiSize roiSize, BorderKind borderType, uint8_t borderValue, const MorphBorderSpec_1u* pSpec, uint8_t* pBuffer);
/* On bits the minimum is the AND of the selected neighbours, so one zero under the mask clears the
   pixel. A borderValue of 7 acts as 1, since only zero or non-zero matters. */
ZYLVISION_API StatusCode zyliErodeBorder_1u_C1R(const uint8_t* pSrc, int32_t srcStep, int32_t srcBitOffset, uint8_t* pDst, int32_t dstStep, int32_t dstBitOffset, RoiSize roiSize, BorderKind borderType, uint8_t borderValue, const MorphBorderSpec_1u* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphAdvGetSize_1u_C1R(RoiSize roiSize, RoiSize maskSize, int32_t* pSpecSize, int32_t* pBufferSize);
/* The object has the same C type as the one built for byte images, so the compiler does not check
   which Init built it. Keep the bit-packed object and its work buffer with the 1u calls they were
   sized for. */
ZYLVISION_API StatusCode zyliMorphAdvInit_1u_C1R(RoiSize roiSize, const uint8_t* pMask, RoiSize maskSize, MorphAdvSpec* pSpec, uint8_t* pBuffer);
/* On bit images an opening deletes set areas that cannot hold the mask: with a 3 x 1 mask 00100
   becomes 00000 and 01110 stays as it is. */
ZYLVISION_API StatusCode zyliMorphOpenBorder_1u_C1R(const uint8_t* pSrc, int32_t srcStep, int32_t srcBitOffset, uint8_t* pDst, int32_t dstStep, int32_t dstBitOffset, RoiSize roiSize, BorderKind borderType, uint8_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphCloseBorder_1u_C1R(const uint8_t* pSrc, int32_t srcStep, int32_t srcBitOffset, uint8_t* pDst, int32_t dstStep, int32_t dstBitOffset, RoiSize roiSize, BorderKind borderType, uint8_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
/* With values of 0 and 1 the subtraction becomes logic: a result bit is set where the source bit
   is set and the opened bit is not. For 0100111 and a 3 x 1 mask only the lone bit is left,
   0100000. */
ZYLVISION_API StatusCode zyliMorphTophatBorder_1u_C1R(const uint8_t* pSrc, int32_t srcStep, int32_t srcBitOffset, uint8_t* pDst, int32_t dstStep, int32_t dstBitOffset, RoiSize roiSize, BorderKind borderType, uint8_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
/* A result bit is set where the closed bit is set and the source bit is not, so the output holds
   just the filled gaps: with a 3 x 1 mask 11011 closes to 11111 and gives 00100. */
ZYLVISION_API StatusCode zyliMorphBlackhatBorder_1u_C1R(const uint8_t* pSrc, int32_t srcStep, int32_t srcBitOffset, uint8_t* pDst, int32_t dstStep, int32_t dstBitOffset, RoiSize roiSize, BorderKind borderType, uint8_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
/* A bit is set where the neighbourhood under the mask holds both a 0 and a 1, because then the OR
   is 1 and the AND is 0. Uniform areas of either value give 0. */
ZYLVISION_API StatusCode zyliMorphGradientBorder_1u_C1R(const uint8_t* pSrc, int32_t srcStep, int32_t srcBitOffset, uint8_t* pDst, int32_t dstStep, int32_t dstBitOffset, RoiSize roiSize, BorderKind borderType, uint8_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);

/* Gray-scale dilation (maximum of source plus value over a rectangle of
 * values) and erosion (minimum of source plus value), replicated border only
 * (border word 1); the object serves regions up to the size given to Init. */
typedef struct MorphGraySpec MorphGraySpec;
ZYLVISION_API StatusCode zyliMorphGrayGetSize_8u_C1R(RoiSize roiSize, const int32_t* pMask, RoiSize maskSize, int32_t* pSize);
/* There is one size only, with no separate work buffer, and the filter calls take no scratch
   pointer either. The values in pMask are part of the query, so pass the same ones here and to
   Init. */
ZYLVISION_API StatusCode zyliMorphGrayGetSize_32f_C1R(RoiSize roiSize, const float* pMask, RoiSize maskSize, int32_t* pSize);
/* The anchor names the mask cell that lies over the pixel being computed. The flat objects take no
   anchor, so here the caller decides how the neighbourhood is placed. Note that the object comes
   first in the argument list, while the flat Inits take it near the end. */
ZYLVISION_API StatusCode zyliMorphGrayInit_8u_C1R(MorphGraySpec* pState, RoiSize roiSize, const int32_t* pMask, RoiSize maskSize, ImagePoint anchor);
/* The float values may be fractional or negative, which makes sloped or curved shapes possible. A
   table of zeros turns the filter into the flat maximum or minimum over the whole rectangle. */
ZYLVISION_API StatusCode zyliMorphGrayInit_32f_C1R(MorphGraySpec* pState, RoiSize roiSize, const float* pMask, RoiSize maskSize, ImagePoint anchor);
/* With the row 10 20 10, values 0 5 0 anchored in the middle and replicated border, the middle
   result is max(10, 25, 10) = 25 and each end is max(10 + 0, 10 + 5, 20 + 0) = 20, so the row
   becomes 20 25 20. */
ZYLVISION_API StatusCode zyliGrayDilateBorder_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind border, const MorphGraySpec* pState);
ZYLVISION_API StatusCode zyliGrayDilateBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind border, const MorphGraySpec* pState);
/* The value is added here too, whereas the usual definition of grey-scale erosion subtracts it.
   With the row 10 20 10 and values 0 5 0 the middle is min(10, 25, 10) = 10. For the textbook
   erosion build a second object from the negated values. */
ZYLVISION_API StatusCode zyliGrayErodeBorder_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind border, const MorphGraySpec* pState);
/* One object serves both the dilation and the erosion, and smaller regions than the one given to
   Init. The float object goes with the 32f calls, as its values came in as float. */
ZYLVISION_API StatusCode zyliGrayErodeBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind border, const MorphGraySpec* pState);

/* ---- Morphology with 64-bit sizes ---------------------------------------- */

/* Flat dilation and erosion with 64-bit sizes and steps (sides and steps
 * below 0x7FFFFFFF) and the composite operations on them. A basic object
 * (GetSpecSize, GetBufferSize, Init) serves every type; the composite object
 * holds the mask and its point reflection. Border words as above, with bits
 * 8-11 as further in-memory sides (0x100 top, 0x200 bottom, 0x400 left,
 * 0x800 right); no member works in place. */
typedef struct MorphBasicSpec_L MorphBasicSpec_L;
/* The composite object is a type of its own, so it cannot be passed where a basic one is expected.
   A caller who needs both a plain dilation and an opening builds one of each. */
typedef struct MorphSpec_L MorphSpec_L;
ZYLVISION_API StatusCode zyliDilateGetSpecSize_L(RoiSizeL roiSize, RoiSizeL maskSize, int64_t* pSpecSize);
/* The query takes no pixel type, because the basic object serves every type. The work buffer does
   depend on it, which is why the buffer query has two more arguments. */
ZYLVISION_API StatusCode zyliErodeGetSpecSize_L(RoiSizeL roiSize, RoiSizeL maskSize, int64_t* pSpecSize);
/* The data type and the channel count must describe the images of the later filter call, since
   wider pixels need more scratch space per column. The result is an int64_t, so it can pass the 2
   GiB limit of the 32-bit queries. */
ZYLVISION_API StatusCode zyliDilateGetBufferSize_L(RoiSizeL roiSize, RoiSizeL maskSize, int32_t dataType, int32_t numChannels, int64_t* pBufferSize);
ZYLVISION_API StatusCode zyliErodeGetBufferSize_L(RoiSizeL roiSize, RoiSizeL maskSize, int32_t dataType, int32_t numChannels, int64_t* pBufferSize);
/* Dilation and erosion have twin functions for sizes and Init, while the object type is shared.
   Unlike the 32-bit Init, no scratch buffer is taken here. */
ZYLVISION_API StatusCode zyliDilateInit_L(RoiSizeL roiSize, const uint8_t* pMask, RoiSizeL maskSize, MorphBasicSpec_L* pSpec);
ZYLVISION_API StatusCode zyliErodeInit_L(RoiSizeL roiSize, const uint8_t* pMask, RoiSizeL maskSize, MorphBasicSpec_L* pSpec);
/* Unlike the basic query, this one asks for the type and the channel count. Give the same pair to
   the size queries and to zyliMorphInit_L, so that object and buffer fit together. */
ZYLVISION_API StatusCode zyliMorphGetSpecSize_L(RoiSizeL roiSize, RoiSizeL maskSize, int32_t dataType, int32_t numChannels, int64_t* pSpecSize);
ZYLVISION_API StatusCode zyliMorphGetBufferSize_L(RoiSizeL roiSize, RoiSizeL maskSize, int32_t dataType, int32_t numChannels, int64_t* pBufferSize);
/* The filters take the finished object as const, so Init and an optional zyliMorphSetMode_L must
   both come before the first filter call. */
ZYLVISION_API StatusCode zyliMorphInit_L(RoiSizeL roiSize, const uint8_t* pMask, RoiSizeL maskSize, int32_t dataType, int32_t numChannels, MorphSpec_L* pSpec);
/* Writes into an existing object, so it must follow zyliMorphInit_L and lasts until the next
   change. It matters for lopsided masks only: for a mask equal to its own reflection the choice
   changes nothing. */
ZYLVISION_API StatusCode zyliMorphSetMode_L(int32_t mode, MorphSpec_L* pSpec);
/* The border value is a pointer in all these forms, even for one channel. The word 0x211 is kind 1
   with 0x10 and 0x200: the top is read from memory through the first group of flags, the bottom
   through the second, and the left and right are replicated. */
ZYLVISION_API StatusCode zyliDilate_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphBasicSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliDilate_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphBasicSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliDilate_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphBasicSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliDilate_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint16_t* pBorderValue, const MorphBasicSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliDilate_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const int16_t* pBorderValue, const MorphBasicSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliDilate_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const MorphBasicSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliDilate_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const MorphBasicSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliDilate_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const MorphBasicSpec_L* pSpec, uint8_t* pBuffer);
/* Source and destination must be different images. A result depends on neighbours in rows above
   and below, so writing over the source would feed already filtered pixels into later minima. */
ZYLVISION_API StatusCode zyliErode_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphBasicSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliErode_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphBasicSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliErode_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphBasicSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliErode_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint16_t* pBorderValue, const MorphBasicSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliErode_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const int16_t* pBorderValue, const MorphBasicSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliErode_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const MorphBasicSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliErode_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const MorphBasicSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliErode_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const MorphBasicSpec_L* pSpec, uint8_t* pBuffer);
/* Erosion then dilation, as in the 32-bit interface, but the sizes and steps are 64-bit and the
   size structure is RoiSizeL, passed by value. The mode of the object decides which mask the
   second pass uses. */
ZYLVISION_API StatusCode zyliMorphOpen_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphOpen_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphOpen_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphOpen_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint16_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphOpen_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const int16_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphOpen_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphOpen_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphOpen_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer);
/* Dilation then erosion. With the default mode the result is nowhere below the source, apart from
   border effects; with the mask as given in both passes a lopsided mask can break that. */
ZYLVISION_API StatusCode zyliMorphClose_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphClose_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphClose_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphClose_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint16_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphClose_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const int16_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphClose_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphClose_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphClose_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer);
/* Subtracts the opening from the source. That difference cannot go negative as long as the opening
   stays at or below the source, which rests on the second pass using the reflected mask, the
   default after Init. */
ZYLVISION_API StatusCode zyliMorphTophat_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphTophat_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphTophat_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphTophat_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint16_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphTophat_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const int16_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphTophat_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphTophat_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphTophat_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphBlackhat_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphBlackhat_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphBlackhat_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphBlackhat_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint16_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphBlackhat_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const int16_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphBlackhat_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphBlackhat_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphBlackhat_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer);
/* Only one dilation and one erosion of the source are combined here, so neither pass builds on the
   other, in contrast to opening and closing. */
ZYLVISION_API StatusCode zyliMorphGradient_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphGradient_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphGradient_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphGradient_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint16_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphGradient_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const int16_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphGradient_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphGradient_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphGradient_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer);
/* Bit-packed images: pixel x of a row at bit offset o is bit (o + x) mod 8 of
 * byte (o + x) div 8, least significant first. */
ZYLVISION_API StatusCode zyliDilate_1u_C1R_L(const uint8_t* pSrc, int64_t srcStep, int32_t srcBitOffset, uint8_t* pDst, int64_t dstStep, int32_t dstBitOffset, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphBasicSpec_L* pSpec, uint8_t* pBuffer);
/* The step is 64-bit while the bit offset stays an int32_t, as it only places the first pixel.
   With offset 5, a row of 10 pixels covers bits 5 to 14 and so touches two bytes. */
ZYLVISION_API StatusCode zyliErode_1u_C1R_L(const uint8_t* pSrc, int64_t srcStep, int32_t srcBitOffset, uint8_t* pDst, int64_t dstStep, int32_t dstBitOffset, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphBasicSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphOpen_1u_C1R_L(const uint8_t* pSrc, int64_t srcStep, int32_t srcBitOffset, uint8_t* pDst, int64_t dstStep, int32_t dstBitOffset, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer);
/* Fills clear gaps that are narrower than the mask: with a 3 x 1 mask 11011 becomes 11111. The
   border value comes through a pointer here, where the 32-bit form takes a byte. */
ZYLVISION_API StatusCode zyliMorphClose_1u_C1R_L(const uint8_t* pSrc, int64_t srcStep, int32_t srcBitOffset, uint8_t* pDst, int64_t dstStep, int32_t dstBitOffset, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphTophat_1u_C1R_L(const uint8_t* pSrc, int64_t srcStep, int32_t srcBitOffset, uint8_t* pDst, int64_t dstStep, int32_t dstBitOffset, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphBlackhat_1u_C1R_L(const uint8_t* pSrc, int64_t srcStep, int32_t srcBitOffset, uint8_t* pDst, int64_t dstStep, int32_t dstBitOffset, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMorphGradient_1u_C1R_L(const uint8_t* pSrc, int64_t srcStep, int32_t srcBitOffset, uint8_t* pDst, int64_t dstStep, int32_t dstBitOffset, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer);

/* -- Morphology mode -- */

/* Modes 0 and 4: the second pass of the compound operations uses the
 * reflected mask (as after Init); 1 and 5: the mask as given. */
ZYLVISION_API StatusCode zyliMorphSetMode(int32_t mode, MorphAdvSpec* pSpec);

/* ---- Reconstruction and flood fill --------------------------------------- */

/* -- Flood fill. Changes in place the region 4- or 8-connected to the seed
 * whose pixels equal the seed's value (FloodFill), lie within a range fixed
 * around it (Range: seed - lower .. seed + upper, saturated) or step within
 * lower below and upper above the neighbour they are reached from (Grad).
 * Every pixel of it takes the new value; the record gets the pixel count,
 * the new value and the bounding rectangle. Work buffers of the sizes the
 * GetSize functions report; the fills use no other memory. */
typedef struct ConnectedComponentRecord {
    /* A count stored as a double. Since a double holds whole numbers up to 2^53 exactly, no region
       of a 32-bit sized image can round it. */
    double area;
    /* There is room for three channels, and double holds each of the supported pixel types,
       int32_t and float included, without loss. */
    double value[3];
    /* The rectangle covers the outermost filled pixels. For pixels (2, 3), (4, 3) and (3, 5) it
       starts at (2, 3) and is 4 - 2 + 1 = 3 wide and 5 - 3 + 1 = 3 high. Its area is generally
       larger than the count, since it also covers unfilled pixels. */
    RoiRect rect;
} ConnectedComponentRecord;
/* One entry of a fill's span stack. */
typedef struct FillSpan {
    /* Six int32_t fields make an entry of 24 bytes without padding. The fills keep their stack in
       the caller's buffer, so a change to this struct must go with a change to what the size
       queries report. */
    int32_t row;
    int32_t left;
    int32_t right;
    int32_t parentLeft;
    int32_t parentRight;
    int32_t parentOffset;
} FillSpan;
ZYLVISION_API StatusCode zyliFloodFillGetSize(RoiSize roiSize, int32_t* pBufSize);
/* The gradient fills have a query of their own. Use it for the functions with Grad in their name,
   and do not assume that a buffer sized by the plain query is large enough for them. */
ZYLVISION_API StatusCode zyliFloodFillGetSize_Grad(RoiSize roiSize, int32_t* pBufSize);
/* In the rows 1 1 0 / 0 1 0 / 0 0 1 with the seed at the top left, three pixels are joined by
   their sides. The record gets area 3 and a 2 x 2 rectangle; the 1 at the bottom right touches
   only by a corner and stays. */
ZYLVISION_API StatusCode zyliFloodFill_4Con_8u_C1IR(uint8_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, uint8_t newVal, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
/* In the rows 1 1 0 / 0 1 0 / 0 0 1 the bottom right 1 is reached through its corner, so all four
   are filled and the rectangle grows to 3 x 3. Thin diagonal lines do not stop this form, while
   they do stop the four-neighbour one. */
ZYLVISION_API StatusCode zyliFloodFill_8Con_8u_C1IR(uint8_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, uint8_t newVal, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_4Con_16u_C1IR(uint16_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, uint16_t newVal, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_8Con_16u_C1IR(uint16_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, uint16_t newVal, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
/* Signed 32-bit images have only this plain fill with its eight-neighbour twin; the range and
   gradient forms cover 8u, 16u and 32f. */
ZYLVISION_API StatusCode zyliFloodFill_4Con_32s_C1IR(int32_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, int32_t newVal, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_8Con_32s_C1IR(int32_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, int32_t newVal, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
/* Pixels must equal the seed's value exactly, which computed float images rarely do: neighbours
   0.3 and 0.30001 are different regions. The range and gradient forms take tolerances for such
   images. */
ZYLVISION_API StatusCode zyliFloodFill_4Con_32f_C1IR(float* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, float newVal, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_8Con_32f_C1IR(float* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, float newVal, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
/* The new colour comes through a pointer to three values. Colour pixels belong to the region only
   if all three channels equal those of the seed, so (10, 20, 30) and (10, 20, 31) are kept apart. */
ZYLVISION_API StatusCode zyliFloodFill_4Con_8u_C3IR(uint8_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const uint8_t* pNewVal, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_8Con_8u_C3IR(uint8_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const uint8_t* pNewVal, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_4Con_16u_C3IR(uint16_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const uint16_t* pNewVal, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_8Con_16u_C3IR(uint16_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const uint16_t* pNewVal, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_4Con_32f_C3IR(float* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const float* pNewVal, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_8Con_32f_C3IR(float* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const float* pNewVal, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
/* The limits are set once from the seed and do not move. A seed of 100 with minDelta 10 and
   maxDelta 20 accepts 90 to 120. A seed of 5 with minDelta 10 accepts from 0, because the lower
   limit saturates instead of wrapping to 251. */
ZYLVISION_API StatusCode zyliFloodFill_Range4Con_8u_C1IR(uint8_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, uint8_t newVal, uint8_t minDelta, uint8_t maxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
/* A fixed range also stops slow drift: along 100, 110, 120, 130 with both deltas 20 the fill takes
   the first three and stops before 130, however small each step is. */
ZYLVISION_API StatusCode zyliFloodFill_Range8Con_8u_C1IR(uint8_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, uint8_t newVal, uint8_t minDelta, uint8_t maxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_Range4Con_16u_C1IR(uint16_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, uint16_t newVal, uint16_t minDelta, uint16_t maxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_Range8Con_16u_C1IR(uint16_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, uint16_t newVal, uint16_t minDelta, uint16_t maxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
/* Deltas of 0 leave a range of one value, so the call then selects the same pixels as the plain
   fill. */
ZYLVISION_API StatusCode zyliFloodFill_Range4Con_32f_C1IR(float* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, float newVal, float minDelta, float maxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_Range8Con_32f_C1IR(float* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, float newVal, float minDelta, float maxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
/* Each channel has its own lower and upper delta, three values behind each pointer, and a pixel
   must pass in all three. With deltas of 5 a seed of (100, 50, 50) rejects (100, 50, 60) because
   of the last channel alone. */
ZYLVISION_API StatusCode zyliFloodFill_Range4Con_8u_C3IR(uint8_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const uint8_t* pNewVal, const uint8_t* pMinDelta, const uint8_t* pMaxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_Range8Con_8u_C3IR(uint8_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const uint8_t* pNewVal, const uint8_t* pMinDelta, const uint8_t* pMaxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_Range4Con_16u_C3IR(uint16_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const uint16_t* pNewVal, const uint16_t* pMinDelta, const uint16_t* pMaxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_Range8Con_16u_C3IR(uint16_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const uint16_t* pNewVal, const uint16_t* pMinDelta, const uint16_t* pMaxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_Range4Con_32f_C3IR(float* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const float* pNewVal, const float* pMinDelta, const float* pMaxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_Range8Con_32f_C3IR(float* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const float* pNewVal, const float* pMinDelta, const float* pMaxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
/* Each step is compared with the neighbour it comes from, not with the seed. Along 100, 110, 120,
   130 with both deltas 10 the whole run is filled, while the range form with the same deltas stops
   after 110. */
ZYLVISION_API StatusCode zyliFloodFill_Grad4Con_8u_C1IR(uint8_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, uint8_t newVal, uint8_t minDelta, uint8_t maxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
/* With more neighbours a pixel can be reached from more sides, and one accepted step is enough. A
   pixel too far from its left neighbour may still be filled from a diagonal one. */
ZYLVISION_API StatusCode zyliFloodFill_Grad8Con_8u_C1IR(uint8_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, uint8_t newVal, uint8_t minDelta, uint8_t maxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_Grad4Con_16u_C1IR(uint16_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, uint16_t newVal, uint16_t minDelta, uint16_t maxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_Grad8Con_16u_C1IR(uint16_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, uint16_t newVal, uint16_t minDelta, uint16_t maxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
/* The two deltas are not interchangeable. With minDelta 1 and maxDelta 10 the fill climbs from 20
   to 30 but does not go down from 30 to 20, so the region can depend on which pixel is the seed. */
ZYLVISION_API StatusCode zyliFloodFill_Grad4Con_32f_C1IR(float* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, float newVal, float minDelta, float maxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFloodFill_Grad8Con_32f_C1IR(float* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, float newVal, float minDelta, float maxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer);
/* The step has to be small enough in all three channels at once. A gentle colour gradient is
   followed across the image, while an edge in a single channel stops it. */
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
/* Here pMask is a grey-scale image that limits the result, not a selector of pixels. With four
   neighbours, the marker row 0 5 0 0 0 under the mask row 3 8 6 2 7 becomes 3 5 5 2 2: the last
   pixel could hold 7, but the only path to it passes through a 2. */
ZYLVISION_API StatusCode zyliMorphReconstructDilate_8u_C1IR(const uint8_t* pMask, int32_t maskStep, uint8_t* pMarker, int32_t markerStep, RoiSize roiSize, uint8_t* pBuffer, int32_t norm);
/* norm decides which pixels a path may link. Two bright mask areas that meet only at a corner are
   joined with norm 0 and stay apart with norm 1, so the marker's level crosses in one case and not
   in the other. */
ZYLVISION_API StatusCode zyliMorphReconstructDilate_16u_C1IR(const uint16_t* pMask, int32_t maskStep, uint16_t* pMarker, int32_t markerStep, RoiSize roiSize, uint8_t* pBuffer, int32_t norm);
/* A common use takes an eroded copy of an image as the marker and the image itself as the mask.
   Objects that survive the erosion anywhere get their exact shape back, unlike in an opening, and
   the others are removed. */
ZYLVISION_API StatusCode zyliMorphReconstructDilate_32f_C1IR(const float* pMask, int32_t maskStep, float* pMarker, int32_t markerStep, RoiSize roiSize, uint8_t* pBuffer, int32_t norm);
/* The buffer depends on the pixel type, so query it with dataType 19 for this form. The pixel type
   appears only as that code in the query, and the compiler cannot check the match. */
ZYLVISION_API StatusCode zyliMorphReconstructDilate_64f_C1IR(const double* pMask, int32_t maskStep, double* pMarker, int32_t markerStep, RoiSize roiSize, uint8_t* pBuffer, int32_t norm);
/* The mirror image sinks the marker as far as the mask allows. With four neighbours, the marker 9
   4 9 9 over the mask 6 1 3 8 becomes 6 4 4 8: the level 4 spreads, and the mask holds it up at 6
   and 8. */
ZYLVISION_API StatusCode zyliMorphReconstructErode_8u_C1IR(const uint8_t* pMask, int32_t maskStep, uint8_t* pMarker, int32_t markerStep, RoiSize roiSize, uint8_t* pBuffer, int32_t norm);
ZYLVISION_API StatusCode zyliMorphReconstructErode_16u_C1IR(const uint16_t* pMask, int32_t maskStep, uint16_t* pMarker, int32_t markerStep, RoiSize roiSize, uint8_t* pBuffer, int32_t norm);
/* Usable for filling holes: a marker equal to the image on its border and very high inside sinks
   to the level at which each dark area connects to the border, so enclosed dark areas stay raised. */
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
/* Results go through an array of row pointers, one for each source row, so output rows need not
   lie next to each other. With taps 1 2 1, xAnchor 1 and divisor 4 the pixels 10 20 30 give (10 +
   40 + 30) / 4 = 20 for the middle one. */
ZYLVISION_API StatusCode zyliFilterRowBorderPipeline_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t** ppDst, RoiSize roiSize, const int16_t* pKernel, int32_t kernelSize, int32_t xAnchor, BorderKind borderType, uint8_t borderValue, int32_t divisor, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterRowBorderPipelineGetBufferSize_8u16s_C3R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize);
/* The rows written here can serve as input rows of the column pipeline, which takes pointers to
   rows as well. A caller can keep a small ring of rows and rotate the pointers instead of copying
   pixels. */
ZYLVISION_API StatusCode zyliFilterRowBorderPipeline_8u16s_C3R(const uint8_t* pSrc, int32_t srcStep, int16_t** ppDst, RoiSize roiSize, const int16_t* pKernel, int32_t kernelSize, int32_t xAnchor, BorderKind borderType, const uint8_t* borderValue, int32_t divisor, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterRowBorderPipelineGetBufferSize_16s_C1R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize);
/* The anchor says which tap lies over the output pixel. With five taps and xAnchor 1 the filter
   reaches one pixel to the left and three to the right, so with the side flags or 0xF0 that many
   real pixels must exist on each side. */
ZYLVISION_API StatusCode zyliFilterRowBorderPipeline_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t** ppDst, RoiSize roiSize, const int16_t* pKernel, int32_t kernelSize, int32_t xAnchor, BorderKind borderType, int16_t borderValue, int32_t divisor, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterRowBorderPipelineGetBufferSize_16s_C3R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize);
/* The border value has three entries, one a channel. The taps are applied within each channel, so
   the next sample of a channel lies three positions further on in the row. */
ZYLVISION_API StatusCode zyliFilterRowBorderPipeline_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t** ppDst, RoiSize roiSize, const int16_t* pKernel, int32_t kernelSize, int32_t xAnchor, BorderKind borderType, const int16_t* borderValue, int32_t divisor, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterRowBorderPipelineGetBufferSize_Low_16s_C1R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize);
/* Division is replaced by a multiplication and a shift. Divisor 4 gives the factor 4096, and a sum
   of 80 gives 80 * 4096 >> 14 = 20. Divisor 3 gives 5461, and a sum of 300 gives 1,638,300 >> 14 =
   99 instead of 100. A divisor above 16384 makes the factor 0. */
ZYLVISION_API StatusCode zyliFilterRowBorderPipeline_Low_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t** ppDst, RoiSize roiSize, const int16_t* pKernel, int32_t kernelSize, int32_t xAnchor, BorderKind borderType, int16_t borderValue, int32_t divisor, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterRowBorderPipelineGetBufferSize_Low_16s_C3R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize);
/* The sums wrap instead of saturating: a sum of 40000 turns into -25536 before the scaling. Kernel
   and pixel range must keep each sum within -32768..32767 for a meaningful result. */
ZYLVISION_API StatusCode zyliFilterRowBorderPipeline_Low_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t** ppDst, RoiSize roiSize, const int16_t* pKernel, int32_t kernelSize, int32_t xAnchor, BorderKind borderType, const int16_t* borderValue, int32_t divisor, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterRowBorderPipelineGetBufferSize_16u_C1R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize);
/* The taps are unsigned here, so derivative kernels with negative weights cannot be expressed;
   such filters need the 16s or 32f forms. */
ZYLVISION_API StatusCode zyliFilterRowBorderPipeline_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t** ppDst, RoiSize roiSize, const uint16_t* pKernel, int32_t kernelSize, int32_t xAnchor, BorderKind borderType, uint16_t borderValue, int32_t divisor, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterRowBorderPipelineGetBufferSize_16u_C3R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliFilterRowBorderPipeline_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t** ppDst, RoiSize roiSize, const uint16_t* pKernel, int32_t kernelSize, int32_t xAnchor, BorderKind borderType, const uint16_t* borderValue, int32_t divisor, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterRowBorderPipelineGetBufferSize_32f_C1R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize);
/* No divisor argument exists for float, so the taps must carry the scale themselves: 0.25 0.5 0.25
   keeps a constant image unchanged, while 1 2 1 multiplies it by 4. */
ZYLVISION_API StatusCode zyliFilterRowBorderPipeline_32f_C1R(const float* pSrc, int32_t srcStep, float** ppDst, RoiSize roiSize, const float* pKernel, int32_t kernelSize, int32_t xAnchor, BorderKind borderType, float borderValue, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterRowBorderPipelineGetBufferSize_32f_C3R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliFilterRowBorderPipeline_32f_C3R(const float* pSrc, int32_t srcStep, float** ppDst, RoiSize roiSize, const float* pKernel, int32_t kernelSize, int32_t xAnchor, BorderKind borderType, const float* borderValue, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterColumnPipelineGetBufferSize_16s8s_C1R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize);
/* Output row y is built from ppSrc[y] to ppSrc[y + kernelSize - 1], so the pointer array needs
   dstRoiSize.height + kernelSize - 1 entries: 4 output rows with 5 taps read 8 input rows. There
   is no border word, so the caller supplies the rows above and below, for instance by repeating
   pointers. */
ZYLVISION_API StatusCode zyliFilterColumnPipeline_16s8s_C1R(const int16_t** ppSrc, int8_t* pDst, int32_t dstStep, RoiSize dstRoiSize, const int16_t* pKernel, int32_t kernelSize, int32_t divisor, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterColumnPipelineGetBufferSize_16s8s_C3R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliFilterColumnPipeline_16s8s_C3R(const int16_t** ppSrc, int8_t* pDst, int32_t dstStep, RoiSize dstRoiSize, const int16_t* pKernel, int32_t kernelSize, int32_t divisor, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterColumnPipelineGetBufferSize_16s8u_C1R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize);
/* The destination type sets the clamp: a weighted result of 300 is stored as 255 and -20 as 0. The
   16s8s form would store 127 and -20 for the same two. */
ZYLVISION_API StatusCode zyliFilterColumnPipeline_16s8u_C1R(const int16_t** ppSrc, uint8_t* pDst, int32_t dstStep, RoiSize dstRoiSize, const int16_t* pKernel, int32_t kernelSize, int32_t divisor, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterColumnPipelineGetBufferSize_16s8u_C3R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliFilterColumnPipeline_16s8u_C3R(const int16_t** ppSrc, uint8_t* pDst, int32_t dstStep, RoiSize dstRoiSize, const int16_t* pKernel, int32_t kernelSize, int32_t divisor, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterColumnPipelineGetBufferSize_16s_C1R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize);
/* Filtering rows first into int16 and then columns divides twice, once by each call's divisor.
   Taps 1 2 1 with divisor 4 in both passes give the 3 x 3 kernel whose weights sum to 16, divided
   by 16. */
ZYLVISION_API StatusCode zyliFilterColumnPipeline_16s_C1R(const int16_t** ppSrc, int16_t* pDst, int32_t dstStep, RoiSize dstRoiSize, const int16_t* pKernel, int32_t kernelSize, int32_t divisor, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterColumnPipelineGetBufferSize_16s_C3R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliFilterColumnPipeline_16s_C3R(const int16_t** ppSrc, int16_t* pDst, int32_t dstStep, RoiSize dstRoiSize, const int16_t* pKernel, int32_t kernelSize, int32_t divisor, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterColumnPipelineGetBufferSize_Low_16s_C1R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize);
/* Matches the row form of the same name: 16-bit wrapping sums and a truncated reciprocal. It suits
   small kernels over 8-bit data: with taps 1 4 6 4 1 a sum is at most 16 * 255 = 4080, far from
   wrapping. */
ZYLVISION_API StatusCode zyliFilterColumnPipeline_Low_16s_C1R(const int16_t** ppSrc, int16_t* pDst, int32_t dstStep, RoiSize dstRoiSize, const int16_t* pKernel, int32_t kernelSize, int32_t divisor, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterColumnPipelineGetBufferSize_Low_16s_C3R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliFilterColumnPipeline_Low_16s_C3R(const int16_t** ppSrc, int16_t* pDst, int32_t dstStep, RoiSize dstRoiSize, const int16_t* pKernel, int32_t kernelSize, int32_t divisor, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterColumnPipelineGetBufferSize_16u_C1R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize);
/* The row pointers are uint16_t, so this continues the 16u row pipeline and not the int16 output
   of the 8u16s one. */
ZYLVISION_API StatusCode zyliFilterColumnPipeline_16u_C1R(const uint16_t** ppSrc, uint16_t* pDst, int32_t dstStep, RoiSize dstRoiSize, const uint16_t* pKernel, int32_t kernelSize, int32_t divisor, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterColumnPipelineGetBufferSize_16u_C3R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliFilterColumnPipeline_16u_C3R(const uint16_t** ppSrc, uint16_t* pDst, int32_t dstStep, RoiSize dstRoiSize, const uint16_t* pKernel, int32_t kernelSize, int32_t divisor, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterColumnPipelineGetBufferSize_32f_C1R(RoiSize roiSize, int32_t kernelSize, int32_t* pBufferSize);
/* As in the float row form, the taps carry the scale and nothing is divided or clamped. With tap 0
   on the topmost row, an asymmetric kernel is applied in the order written, not flipped. */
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
/* Two sizes come back because Init needs a scratch area of its own. This one serves only while
   Init runs; the filter calls take a buffer sized by the separate buffer query. */
ZYLVISION_API StatusCode zyliFilterGaussianGetSpecSize_L(int32_t kernelSize, int32_t dataType, int32_t numChannels, int64_t* pSpecSize, int64_t* pInitBufferSize);
/* The kernel size is a uint32_t in this query and in zyliFilterGaussianInit, but an int32_t in the
   64-bit interface, so a variable shared between the two interfaces is converted on one side. The
   region is an upper limit, as maxRoi says. */
ZYLVISION_API StatusCode zyliFilterGaussianGetBufferSize(RoiSize maxRoi, uint32_t kernelSize, int32_t dataType, int32_t numChannels, int32_t* pSpecSize, int32_t* pBufferSize);
/* The region is passed as a pointer, unlike in the 64-bit morphology functions, which take
   RoiSizeL by value. The border type is part of this query, so ask again when it changes. */
ZYLVISION_API StatusCode zyliFilterGaussianGetBufferSize_L(const RoiSizeL* pMaxRoi, int32_t kernelSize, int32_t dataType, BorderKind borderType, int32_t numChannels, int64_t* pBufferSize);
/* Stores the border word in the object, so the zyliFilterGaussianBorder forms take only a border
   value. Changing the border handling therefore means another Init. Size the object with
   zyliFilterGaussianGetBufferSize, as this interface needs the larger one. */
ZYLVISION_API StatusCode zyliFilterGaussianInit(RoiSize roi, uint32_t kernelSize, float sigma, BorderKind borderType, int32_t dataType, int32_t numChannels, FilterGaussianSpec* pSpec, uint8_t* pBuffer);
/* Sigma sets how fast the weights fall with distance. For three taps and sigma 1 the relative
   weights exp(-d * d / 2) are 0.607, 1, 0.607, which scaled to a sum of 1 are about 0.274, 0.452,
   0.274. A kernel that is short for its sigma comes close to a plain mean. */
ZYLVISION_API StatusCode zyliFilterGaussianInit_L(const RoiSizeL* pRoi, int32_t kernelSize, float sigma, BorderKind borderType, int32_t dataType, int32_t numChannels, FilterGaussianSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterGaussian_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue, FilterGaussianSpec* pSpec, uint8_t* pBuffer);
/* The data type and channel count given to Init should match the suffix of the filter called; the
   object has one C type for all of them, so the compiler does not check this. */
ZYLVISION_API StatusCode zyliFilterGaussian_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, const RoiSizeL* roiSize, BorderKind borderType, const uint8_t* borderValue, FilterGaussianSpec* pSpec, uint8_t* pBuffer);
/* No border type is passed: it comes from the object. This form also takes the constant as a
   value, where zyliFilterGaussian_8u_C1R takes a pointer. */
ZYLVISION_API StatusCode zyliFilterGaussianBorder_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t borderValue, FilterGaussianSpec* pSpec, uint8_t* pBuffer);
/* The border value points at three bytes, one a channel. It has an effect only with the constant
   border kind 6. */
ZYLVISION_API StatusCode zyliFilterGaussian_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue, FilterGaussianSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterGaussian_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, const RoiSizeL* roiSize, BorderKind borderType, const uint8_t* borderValue, FilterGaussianSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterGaussianBorder_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* borderValue, FilterGaussianSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterGaussian_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint16_t* borderValue, FilterGaussianSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterGaussian_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, const RoiSizeL* roiSize, BorderKind borderType, const uint16_t* borderValue, FilterGaussianSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterGaussianBorder_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, uint16_t borderValue, FilterGaussianSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterGaussian_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint16_t* borderValue, FilterGaussianSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterGaussian_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, const RoiSizeL* roiSize, BorderKind borderType, const uint16_t* borderValue, FilterGaussianSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterGaussianBorder_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint16_t* borderValue, FilterGaussianSpec* pSpec, uint8_t* pBuffer);
/* Signed pixels make this usable on derivative images, for example to smooth the output of an
   8u16s filter. */
ZYLVISION_API StatusCode zyliFilterGaussian_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const int16_t* borderValue, FilterGaussianSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterGaussian_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, const RoiSizeL* roiSize, BorderKind borderType, const int16_t* borderValue, FilterGaussianSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterGaussianBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int16_t borderValue, FilterGaussianSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterGaussian_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const int16_t* borderValue, FilterGaussianSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterGaussian_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, const RoiSizeL* roiSize, BorderKind borderType, const int16_t* borderValue, FilterGaussianSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterGaussianBorder_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int16_t* borderValue, FilterGaussianSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterGaussian_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const float* borderValue, FilterGaussianSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterGaussian_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, const RoiSizeL* roiSize, BorderKind borderType, const float* borderValue, FilterGaussianSpec* pSpec, uint8_t* pBuffer);
/* The object is not const in these calls, so the prototype does not promise that it is left
   unchanged. Give concurrent threads separate objects and separate work buffers. */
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
/* Despite the _L suffix this query has the same parameters as the plain one, with an int32_t
   result: the object depends on the kernel and the pixel type, not on the region. */
ZYLVISION_API StatusCode zyliFilterSeparableGetSpecSize_L(RoiSize kernelSize, int32_t dataType, int32_t numChannels, int32_t* pSpecSize);
/* The work buffer, unlike the object, depends on the region, so it can be asked for again for a
   larger image without rebuilding the object. */
ZYLVISION_API StatusCode zyliFilterSeparableGetBufferSize(RoiSize roiSize, RoiSize kernelSize, int32_t dataType, int32_t computeType, int32_t numChannels, int32_t* pBufferSize);
/* Only the region and the result widen to 64 bits; the kernel size stays a RoiSize, as kernels
   remain small. */
ZYLVISION_API StatusCode zyliFilterSeparableGetBufferSize_L(const RoiSizeL* roiSize, RoiSize kernelSize, int32_t dataType, int32_t computeType, int32_t numChannels, int64_t* pBufferSize);
/* Each pass divides, so pass the divisor of one pass. With taps 1 2 1 both ways and divisor 4 a
   constant image of 100 gives 400 / 4 = 100 after the rows and 100 again after the columns.
   Passing the total weight 16 would give 25 and then about 6. */
ZYLVISION_API StatusCode zyliFilterSeparableInit_16s(const int16_t* pRowKernel, const int16_t* pColumnKernel, RoiSize kernelSize, int32_t divisor, int32_t parameter, int32_t dataType, int32_t numChannels, FilterSeparableSpec* pSpec);
ZYLVISION_API StatusCode zyliFilterSeparableInit_16s_L(const int16_t* pRowKernel, const int16_t* pColumnKernel, RoiSize kernelSize, int32_t divisor, int32_t parameter, int32_t dataType, int32_t numChannels, FilterSeparableSpec* pSpec);
/* There is no divisor for float taps, so each kernel should sum to 1 to keep the brightness: 0.25
   0.5 0.25 in both directions. The object built here goes with the 16u and 32f filters. */
ZYLVISION_API StatusCode zyliFilterSeparableInit_32f(const float* pRowKernel, const float* pColumnKernel, RoiSize kernelSize, int32_t dataType, int32_t numChannels, FilterSeparableSpec* pSpec);
/* Do not copy or move the finished object with memcpy or realloc: its internal pointers would
   still aim at the old block. To have it elsewhere, run Init again at the new address. */
ZYLVISION_API StatusCode zyliFilterSeparableInit_32f_L(const float* pRowKernel, const float* pColumnKernel, RoiSize kernelSize, int32_t dataType, int32_t numChannels, FilterSeparableSpec* pSpec);
/* Splitting a kernel into a row and a column pass saves work: a 9 x 9 kernel takes 9 + 9 = 18
   multiplications a pixel instead of 81. It requires a kernel that is the product of one column
   and one row, as a box or a Gaussian is. */
ZYLVISION_API StatusCode zyliFilterSeparable_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, int16_t borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, const RoiSizeL* roiSize, BorderKind borderType, int16_t borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
/* The object is const here, so one object can serve several images. The work buffer is written
   during the call, so concurrent calls need one each. */
ZYLVISION_API StatusCode zyliFilterSeparable_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const int16_t* borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, const RoiSizeL* roiSize, BorderKind borderType, const int16_t* borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const int16_t* borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, const RoiSizeL* roiSize, BorderKind borderType, const int16_t* borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
/* 16-bit unsigned images use float taps, so this form needs an object from
   zyliFilterSeparableInit_32f. An object with int16 taps belongs to the 16s, 8u16s and 8u forms. */
ZYLVISION_API StatusCode zyliFilterSeparable_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, uint16_t borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, const RoiSizeL* roiSize, BorderKind borderType, uint16_t borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint16_t* borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, const RoiSizeL* roiSize, BorderKind borderType, const uint16_t* borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_16u_C4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint16_t* borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, const RoiSizeL* roiSize, BorderKind borderType, const uint16_t* borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, float borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, const RoiSizeL* roiSize, BorderKind borderType, float borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
/* The kernel sides may differ, for example {5, 1} for a pure row filter of five taps beside a
   single column tap. */
ZYLVISION_API StatusCode zyliFilterSeparable_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const float* borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, const RoiSizeL* roiSize, BorderKind borderType, const float* borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const float* borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, const RoiSizeL* roiSize, BorderKind borderType, const float* borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
/* The signed destination lets a derivative keep its sign: with row taps -1 0 1, a column tap of 1
   and divisor 1, neighbours 10 and 200 give 190 and the reverse gives -190, which uint8_t could
   not hold. */
ZYLVISION_API StatusCode zyliFilterSeparable_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, uint8_t borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_8u16s_C1R_L(const uint8_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, const RoiSizeL* roiSize, BorderKind borderType, uint8_t borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_8u16s_C3R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_8u16s_C3R_L(const uint8_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, const RoiSizeL* roiSize, BorderKind borderType, const uint8_t* borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_8u16s_C4R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_8u16s_C4R_L(const uint8_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, const RoiSizeL* roiSize, BorderKind borderType, const uint8_t* borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
/* Suits smoothing kernels with non-negative taps, whose results stay in the range of the source
   when each pass divides by the sum of its taps. For derivatives the 8u16s forms offer a signed
   destination. */
ZYLVISION_API StatusCode zyliFilterSeparable_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, uint8_t borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, const RoiSizeL* roiSize, BorderKind borderType, uint8_t borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, const RoiSizeL* roiSize, BorderKind borderType, const uint8_t* borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSeparable_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, const RoiSizeL* roiSize, BorderKind borderType, const uint8_t* borderValue, const FilterSeparableSpec* pSpec, uint8_t* pBuffer);

/* ---- Pyramids, subpixel copy and undistortion ---------------------------- */

/* -- Layer sizes of image pyramids for a rate in (1, 10]: the range of
 * sizes the next larger layer may have, and the next smaller layer (the one
 * size whose up range holds the given one). */
ZYLVISION_API StatusCode zyliGetPyramidUpROI(RoiSize srcRoi, RoiSize* pDstRoiMin, RoiSize* pDstRoiMax, float rate);
/* Going up is ambiguous, because several larger sizes shrink to the same smaller one, so a minimum
   and a maximum are reported instead of one size. The caller picks a size between them, usually
   the one the larger layer had. */
ZYLVISION_API StatusCode zyliGetPyramidUpROI_L(RoiSizeL srcRoi, RoiSizeL* pDstRoiMin, RoiSizeL* pDstRoiMax, float rate);
/* Going down has a single answer. Since the up range of that answer contains srcRoi, a layer
   reduced and enlarged again can get back its exact original size. */
ZYLVISION_API StatusCode zyliGetPyramidDownROI(RoiSize srcRoi, RoiSize* pDstRoi, float rate);
/* Width and height are each treated with the same rate, so one call covers both directions.
   Repeated calls with the result as the next source give the sizes of a whole pyramid. */
ZYLVISION_API StatusCode zyliGetPyramidDownROI_L(RoiSizeL srcRoi, RoiSizeL* pDstRoi, float rate);

/* -- Pyramid descriptor, laid out from the first byte of the caller's block
 * (not aligned): every layer's first pixel, size, scale against the base and
 * row step. The _L form keeps RoiSizeL sizes and int64 steps behind
 * layerSizes and layerSteps. */
typedef struct PyramidState {
    /* The pointers are bytes whatever the pixel type, so cast an entry to the image's type before
       reading pixels, and advance from row to row with the matching entry of layerSteps. */
    uint8_t** layerImages;
    /* For a pyramid from the _L functions cast this to RoiSizeL pointer first. Reading it as
       declared would take the 64-bit fields apart: entry 1 would then show the two halves of a
       field of layer 0 instead of layer 1. */
    RoiSize* layerSizes;
    /* The scales are against the base layer and not against the next larger one, so they build up
       by one factor of the rate a level. */
    double* layerRates;
    /* The _L form stores int64_t steps behind this int32_t pointer. The struct has no marker for
       which form built it, so the caller must remember. */
    int32_t* layerSteps;
    void* layerState;
    int32_t topLevel;
} PyramidState;
ZYLVISION_API StatusCode zyliPyramidGetSize(int32_t* pPyrSize, int32_t* pBufSize, int32_t level, RoiSize roiSize, float rate);
/* The results come first in the argument list and the inputs after them, unlike in most size
   queries of this interface. */
ZYLVISION_API StatusCode zyliPyramidGetSize_L(int64_t* pPyrSize, int64_t* pBufSize, int32_t level, RoiSizeL roiSize, float rate);
/* Hands back a pointer to a descriptor that lies inside the caller's block, so that block must
   live as long as the pyramid is used and must not be freed through *pPyrStruct. As the start is
   not aligned for you, pass a block aligned for pointers and doubles. */
ZYLVISION_API StatusCode zyliPyramidInit(PyramidState** pPyrStruct, int32_t level, RoiSize roiSize, float rate, uint8_t* pPyrBuffer, uint8_t* pBuffer);
/* The descriptor has the same C type as the 32-bit one, though its sizes and steps are wider. Hand
   it only to code that reads them as RoiSizeL and int64_t. */
ZYLVISION_API StatusCode zyliPyramidInit_L(PyramidState** pPyrStruct, int32_t level, RoiSizeL roiSize, float rate, uint8_t* pPyrBuffer, uint8_t* pBuffer);

/* -- Layer down: smooth a layer with a symmetric odd kernel (mode 2, linear)
 * and resample it by the rate into the next smaller layer. The state lives
 * from the first byte of the caller's memory; Init caches the chain of layer
 * sizes of its source size, and one state serves one call at a time. */
typedef struct PyramidDownState PyramidDownState;
ZYLVISION_API StatusCode zyliPyramidLayerDownGetSize_8u_C1R(RoiSize srcRoi, float rate, int32_t kernelSize, int32_t* pStateSize, int32_t* pBufSize);
/* Two sizes are reported, one for the state that must persist and one for the second buffer that
   Init takes. The kernel size is part of the query, so a longer kernel needs a new one. */
ZYLVISION_API StatusCode zyliPyramidLayerDownGetSize_8u_C3R(RoiSize srcRoi, float rate, int32_t kernelSize, int32_t* pStateSize, int32_t* pBufSize);
ZYLVISION_API StatusCode zyliPyramidLayerDownGetSize_16u_C1R(RoiSize srcRoi, float rate, int32_t kernelSize, int32_t* pStateSize, int32_t* pBufSize);
ZYLVISION_API StatusCode zyliPyramidLayerDownGetSize_16u_C3R(RoiSize srcRoi, float rate, int32_t kernelSize, int32_t* pStateSize, int32_t* pBufSize);
ZYLVISION_API StatusCode zyliPyramidLayerDownGetSize_32f_C1R(RoiSize srcRoi, float rate, int32_t kernelSize, int32_t* pStateSize, int32_t* pBufSize);
ZYLVISION_API StatusCode zyliPyramidLayerDownGetSize_32f_C3R(RoiSize srcRoi, float rate, int32_t kernelSize, int32_t* pStateSize, int32_t* pBufSize);
/* Of the layer functions only the one-channel float form has a 64-bit version; the others are
   limited to 32-bit sizes. */
ZYLVISION_API StatusCode zyliPyramidLayerDownGetSize_32f_C1R_L(RoiSizeL srcRoi, float rate, int32_t kernelSize, int64_t* pStateSize, int64_t* pBufSize);
ZYLVISION_API StatusCode zyliPyramidLayerDownInit_8u_C1R(PyramidDownState** ppState, RoiSize srcRoi, float rate, const int16_t* pKernel, int32_t kernelSize, int32_t mode, uint8_t* pMemState, uint8_t* pBuffer);
/* Integer images take int16_t taps, float images float ones. The kernel must read the same in both
   directions, as 1 4 6 4 1 does, since an asymmetric one would shift each layer against the one
   before. */
ZYLVISION_API StatusCode zyliPyramidLayerDownInit_8u_C3R(PyramidDownState** ppState, RoiSize srcRoi, float rate, const int16_t* pKernel, int32_t kernelSize, int32_t mode, uint8_t* pMemState, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliPyramidLayerDownInit_16u_C1R(PyramidDownState** ppState, RoiSize srcRoi, float rate, const int16_t* pKernel, int32_t kernelSize, int32_t mode, uint8_t* pMemState, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliPyramidLayerDownInit_16u_C3R(PyramidDownState** ppState, RoiSize srcRoi, float rate, const int16_t* pKernel, int32_t kernelSize, int32_t mode, uint8_t* pMemState, uint8_t* pBuffer);
/* *ppState points into pMemState, which starts the state at its first byte. Keep that memory until
   the last layer call, and pass a block with suitable alignment. */
ZYLVISION_API StatusCode zyliPyramidLayerDownInit_32f_C1R(PyramidDownState** ppState, RoiSize srcRoi, float rate, const float* pKernel, int32_t kernelSize, int32_t mode, uint8_t* pMemState, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliPyramidLayerDownInit_32f_C3R(PyramidDownState** ppState, RoiSize srcRoi, float rate, const float* pKernel, int32_t kernelSize, int32_t mode, uint8_t* pMemState, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliPyramidLayerDownInit_32f_C1R_L(PyramidDownState** ppState, RoiSizeL srcRoi, float rate, const float* pKernel, int32_t kernelSize, int32_t mode, uint8_t* pMemState, uint8_t* pBuffer);
/* Since Init caches the sizes that follow from its source size, one state can walk the whole
   chain: 640 x 480 at rate 2 goes to 320 x 240, then 160 x 120, each call reading the layer the
   last one wrote. */
ZYLVISION_API StatusCode zyliPyramidLayerDown_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize srcRoiSize, uint8_t* pDst, int32_t dstStep, RoiSize dstRoiSize, PyramidDownState* pState);
ZYLVISION_API StatusCode zyliPyramidLayerDown_8u_C3R(const uint8_t* pSrc, int32_t srcStep, RoiSize srcRoiSize, uint8_t* pDst, int32_t dstStep, RoiSize dstRoiSize, PyramidDownState* pState);
ZYLVISION_API StatusCode zyliPyramidLayerDown_16u_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize srcRoiSize, uint16_t* pDst, int32_t dstStep, RoiSize dstRoiSize, PyramidDownState* pState);
/* The smoothing before the resampling keeps fine detail from turning into false patterns:
   alternating pixels 0 and 100 sampled at every second place would give all 0 or all 100, while
   smoothed first they give about 50. */
ZYLVISION_API StatusCode zyliPyramidLayerDown_16u_C3R(const uint16_t* pSrc, int32_t srcStep, RoiSize srcRoiSize, uint16_t* pDst, int32_t dstStep, RoiSize dstRoiSize, PyramidDownState* pState);
ZYLVISION_API StatusCode zyliPyramidLayerDown_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize srcRoiSize, float* pDst, int32_t dstStep, RoiSize dstRoiSize, PyramidDownState* pState);
ZYLVISION_API StatusCode zyliPyramidLayerDown_32f_C3R(const float* pSrc, int32_t srcStep, RoiSize srcRoiSize, float* pDst, int32_t dstStep, RoiSize dstRoiSize, PyramidDownState* pState);
/* The pixels and steps follow the 64-bit convention, so it needs a state built by the _L Init. The
   state is written during the call, so concurrent calls need separate states. */
ZYLVISION_API StatusCode zyliPyramidLayerDown_32f_C1R_L(const float* pSrc, int64_t srcStep, RoiSizeL srcRoiSize, float* pDst, int64_t dstStep, RoiSizeL dstRoiSize, PyramidDownState* pState);

/* -- Layer up: enlarge a layer by the rate into a destination inside the up
 * range, smoothing with a normalised symmetric kernel (mode 2). The object
 * starts at the first byte of the caller's buffer; its work area serves one
 * call at a time. */
typedef struct PyramidLayerUpSpec PyramidLayerUpSpec;
ZYLVISION_API StatusCode zyliPyramidLayerUpGetSize_8u_C1R(RoiSize srcRoi, float rate, int32_t kernelSize, int32_t* pSpecSize);
/* Only one size comes back, since the work area is inside the object. The downward direction
   reports two. */
ZYLVISION_API StatusCode zyliPyramidLayerUpGetSize_8u_C3R(RoiSize srcRoi, float rate, int32_t kernelSize, int32_t* pSpecSize);
ZYLVISION_API StatusCode zyliPyramidLayerUpGetSize_16u_C1R(RoiSize srcRoi, float rate, int32_t kernelSize, int32_t* pSpecSize);
ZYLVISION_API StatusCode zyliPyramidLayerUpGetSize_16u_C3R(RoiSize srcRoi, float rate, int32_t kernelSize, int32_t* pSpecSize);
ZYLVISION_API StatusCode zyliPyramidLayerUpGetSize_32f_C1R(RoiSize srcRoi, float rate, int32_t kernelSize, int32_t* pSpecSize);
ZYLVISION_API StatusCode zyliPyramidLayerUpGetSize_32f_C3R(RoiSize srcRoi, float rate, int32_t kernelSize, int32_t* pSpecSize);
ZYLVISION_API StatusCode zyliPyramidLayerUpGetSize_32f_C1R_L(RoiSizeL srcRoi, float rate, int32_t kernelSize, int64_t* pSpecSize);
/* The source size here is that of the smaller layer, the one being enlarged. Enlarging several
   levels means the source grows from call to call, so size and build the object with that in mind. */
ZYLVISION_API StatusCode zyliPyramidLayerUpInit_8u_C1R(PyramidLayerUpSpec** ppSpec, RoiSize srcRoi, float rate, const int16_t* pKernel, int32_t kernelSize, int32_t mode, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliPyramidLayerUpInit_8u_C3R(PyramidLayerUpSpec** ppSpec, RoiSize srcRoi, float rate, const int16_t* pKernel, int32_t kernelSize, int32_t mode, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliPyramidLayerUpInit_16u_C1R(PyramidLayerUpSpec** ppSpec, RoiSize srcRoi, float rate, const int16_t* pKernel, int32_t kernelSize, int32_t mode, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliPyramidLayerUpInit_16u_C3R(PyramidLayerUpSpec** ppSpec, RoiSize srcRoi, float rate, const int16_t* pKernel, int32_t kernelSize, int32_t mode, uint8_t* pBuffer);
/* *ppSpec points to the first byte of pBuffer, so the buffer must stay alive while the object is
   used. No separate scratch pointer appears in the layer calls. */
ZYLVISION_API StatusCode zyliPyramidLayerUpInit_32f_C1R(PyramidLayerUpSpec** ppSpec, RoiSize srcRoi, float rate, const float* pKernel, int32_t kernelSize, int32_t mode, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliPyramidLayerUpInit_32f_C3R(PyramidLayerUpSpec** ppSpec, RoiSize srcRoi, float rate, const float* pKernel, int32_t kernelSize, int32_t mode, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliPyramidLayerUpInit_32f_C1R_L(PyramidLayerUpSpec** ppSpec, RoiSizeL srcRoi, float rate, const float* pKernel, int32_t kernelSize, int32_t mode, uint8_t* pBuffer);
/* dstRoi must lie between the limits zyliGetPyramidUpROI reports for srcRoi and the rate. Passing
   the size of the original larger layer allows a pixel-by-pixel difference between the two, as a
   Laplacian pyramid needs. */
ZYLVISION_API StatusCode zyliPyramidLayerUp_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize srcRoi, uint8_t* pDst, int32_t dstStep, RoiSize dstRoi, const PyramidLayerUpSpec* pSpec);
ZYLVISION_API StatusCode zyliPyramidLayerUp_8u_C3R(const uint8_t* pSrc, int32_t srcStep, RoiSize srcRoi, uint8_t* pDst, int32_t dstStep, RoiSize dstRoi, const PyramidLayerUpSpec* pSpec);
/* The object is const in the prototype, yet its work area is written through it. One object must
   therefore not serve two calls at the same time, even though the signature looks shareable. */
ZYLVISION_API StatusCode zyliPyramidLayerUp_16u_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize srcRoi, uint16_t* pDst, int32_t dstStep, RoiSize dstRoi, const PyramidLayerUpSpec* pSpec);
ZYLVISION_API StatusCode zyliPyramidLayerUp_16u_C3R(const uint16_t* pSrc, int32_t srcStep, RoiSize srcRoi, uint16_t* pDst, int32_t dstStep, RoiSize dstRoi, const PyramidLayerUpSpec* pSpec);
ZYLVISION_API StatusCode zyliPyramidLayerUp_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize srcRoi, float* pDst, int32_t dstStep, RoiSize dstRoi, const PyramidLayerUpSpec* pSpec);
ZYLVISION_API StatusCode zyliPyramidLayerUp_32f_C3R(const float* pSrc, int32_t srcStep, RoiSize srcRoi, float* pDst, int32_t dstStep, RoiSize dstRoi, const PyramidLayerUpSpec* pSpec);
ZYLVISION_API StatusCode zyliPyramidLayerUp_32f_C1R_L(const float* pSrc, int64_t srcStep, RoiSizeL srcRoi, float* pDst, int64_t dstStep, RoiSizeL dstRoi, const PyramidLayerUpSpec* pSpec);

/* -- Sub-pixel copies of one-channel images: a region displaced by the
 * fractions of (dx, dy) (the caller moves the source pointer by the whole
 * part; W + 1 columns and H + 1 rows are read), and a window centred on a
 * sub-pixel point with the source's edge pixels repeated beyond it, which
 * also reports the inclusive window rectangle whose neighbourhoods lie
 * wholly inside the source. */
typedef struct ImagePoint32f { float x; float y; } ImagePoint32f;
/* Reading one extra column and row is what interpolation between two neighbours in each direction
   takes, so an 8 x 8 window touches 9 x 9 source pixels, and all of them must exist. For a shift
   of (5.25, 3.5) the caller advances pSrc by 5 columns and 3 rows. */
ZYLVISION_API StatusCode zyliCopySubpix_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, float dx, float dy);
ZYLVISION_API StatusCode zyliCopySubpix_8u16u_C1R_Sfs(const uint8_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, float dx, float dy, int32_t scaleFactor);
/* For fractions 0.25 and 0.5, linear interpolation weighs the four pixels around a position with
   0.375, 0.125, 0.375 and 0.125. The weights sum to 1, so constant areas keep their value, up to
   rounding to the integer type. */
ZYLVISION_API StatusCode zyliCopySubpix_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, float dx, float dy);
ZYLVISION_API StatusCode zyliCopySubpix_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, float dx, float dy);
/* With a float destination the interpolated value keeps its fraction: halfway between 10 and 11 it
   is 10.5, which an 8-bit result could not store. Trackers that subtract two such windows profit
   from it. */
ZYLVISION_API StatusCode zyliCopySubpix_8u32f_C1R(const uint8_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, float dx, float dy);
ZYLVISION_API StatusCode zyliCopySubpix_16u32f_C1R(const uint16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, float dx, float dy);
/* Takes the size of the source as well, so it can handle windows that hang over the edge, which
   zyliCopySubpix cannot. The whole position is in point, so pSrc stays at the first pixel of the
   image. */
ZYLVISION_API StatusCode zyliCopySubpixIntersect_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize srcRoiSize, uint8_t* pDst, int32_t dstStep, RoiSize dstRoiSize, ImagePoint32f point, ImagePoint* pMin, ImagePoint* pMax);
ZYLVISION_API StatusCode zyliCopySubpixIntersect_8u16u_C1R_Sfs(const uint8_t* pSrc, int32_t srcStep, RoiSize srcRoiSize, uint16_t* pDst, int32_t dstStep, RoiSize dstRoiSize, ImagePoint32f point, ImagePoint* pMin, ImagePoint* pMax, int32_t scaleFactor);
ZYLVISION_API StatusCode zyliCopySubpixIntersect_16u_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize srcRoiSize, uint16_t* pDst, int32_t dstStep, RoiSize dstRoiSize, ImagePoint32f point, ImagePoint* pMin, ImagePoint* pMax);
/* The corners are inclusive: the width of the usable part is pMax->x - pMin->x + 1. For a 7 x 7
   window that lies well inside the source they are (0, 0) and (6, 6). Results outside that
   rectangle rest partly on repeated edge pixels. */
ZYLVISION_API StatusCode zyliCopySubpixIntersect_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize srcRoiSize, float* pDst, int32_t dstStep, RoiSize dstRoiSize, ImagePoint32f point, ImagePoint* pMin, ImagePoint* pMax);
ZYLVISION_API StatusCode zyliCopySubpixIntersect_8u32f_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize srcRoiSize, float* pDst, int32_t dstStep, RoiSize dstRoiSize, ImagePoint32f point, ImagePoint* pMin, ImagePoint* pMax);
ZYLVISION_API StatusCode zyliCopySubpixIntersect_16u32f_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize srcRoiSize, float* pDst, int32_t dstStep, RoiSize dstRoiSize, ImagePoint32f point, ImagePoint* pMin, ImagePoint* pMax);

/* -- The pixels of the digital straight line from pt1 to pt2 (both inside
 * the region, both included), copied in order into max(|dx|, |dy|) + 1
 * destination pixels. */
ZYLVISION_API StatusCode zyliSampleLine_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pDst, ImagePoint pt1, ImagePoint pt2);
/* No destination size is passed, so the caller must provide room for the whole line: from (2, 1)
   to (7, 3) that is max(5, 2) + 1 = 6 pixels, 18 bytes for three 8-bit channels. */
ZYLVISION_API StatusCode zyliSampleLine_8u_C3R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pDst, ImagePoint pt1, ImagePoint pt2);
ZYLVISION_API StatusCode zyliSampleLine_16u_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pDst, ImagePoint pt1, ImagePoint pt2);
/* The output is one packed run of pixels without a row step. Its first entry is the pixel at pt1,
   so swapping the points reverses the direction of the profile. */
ZYLVISION_API StatusCode zyliSampleLine_16u_C3R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pDst, ImagePoint pt1, ImagePoint pt2);
/* Equal points give one pixel, since max(0, 0) + 1 = 1. The spacing along the line is not constant
   in length: a diagonal step covers about 1.414 pixel widths, which matters when distances are
   read off the profile. */
ZYLVISION_API StatusCode zyliSampleLine_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pDst, ImagePoint pt1, ImagePoint pt2);
ZYLVISION_API StatusCode zyliSampleLine_32f_C3R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pDst, ImagePoint pt1, ImagePoint pt2);

/* -- Lens undistortion with focal lengths fx, fy, principal point cx, cy
 * and radial coefficients k1, k2 (pixel units): images resampled
 * bilinearly, rounded toward zero, positions outside the usable source left
 * unwritten; and the coordinate maps with tangential coefficients p1, p2.
 * The optional buffer has zyliUndistortGetSize bytes. */
ZYLVISION_API StatusCode zyliUndistortGetSize(RoiSize roiSize, int32_t* pBufferSize);
/* In the usual radial model a pixel is looked up further in or out by 1 + k1 * r^2 + k2 * r^4.
   With fx = fy = 500, cx = 320, cy = 240, k1 = -0.2 and k2 = 0, output pixel (570, 240) has r =
   0.5, factor 0.95, and reads the source at x = 320 + 500 * 0.475 = 557.5. */
ZYLVISION_API StatusCode zyliUndistortRadial_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, float fx, float fy, float cx, float cy, float k1, float k2, uint8_t* pBuffer);
/* Pixels whose position falls outside the source keep what the destination held before, so clear
   the destination first or leftovers of an earlier frame show along the rim. */
ZYLVISION_API StatusCode zyliUndistortRadial_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, float fx, float fy, float cx, float cy, float k1, float k2, uint8_t* pBuffer);
/* Rounding toward zero stores an interpolated 99.9 as 99, so integer results are on average
   slightly darker than with rounding to nearest. */
ZYLVISION_API StatusCode zyliUndistortRadial_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, float fx, float fy, float cx, float cy, float k1, float k2, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliUndistortRadial_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, float fx, float fy, float cx, float cy, float k1, float k2, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliUndistortRadial_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, float fx, float fy, float cx, float cy, float k1, float k2, uint8_t* pBuffer);
/* The coefficients apply to all three channels alike, so the lens is taken to bend all colours
   equally. */
ZYLVISION_API StatusCode zyliUndistortRadial_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, float fx, float fy, float cx, float cy, float k1, float k2, uint8_t* pBuffer);
/* The maps depend on the camera and the image size, not on pixel values. They can be computed once
   and then used for each frame by a remapping step, and they are the way to include the tangential
   terms, which the direct functions do not take. */
ZYLVISION_API StatusCode zyliCreateMapCameraUndistort_32f_C1R(float* pxMap, int32_t xStep, float* pyMap, int32_t yStep, RoiSize roiSize, float fx, float fy, float cx, float cy, float k1, float k2, float p1, float p2, uint8_t* pBuffer);

/* ---- Edges and corners --------------------------------------------------- */
ZYLVISION_API StatusCode zyliCannyGetSize(RoiSize roiSize, int32_t* pBufferSize);
/* Works on finished derivatives, so the caller runs a horizontal and a vertical filter first. The
   two thresholds act together: with 50 and 100, strength 120 starts an edge, 70 survives only when
   linked to one, and 40 is dropped. */
ZYLVISION_API StatusCode zyliCanny_16s8u_C1R(const int16_t* pSrcDx, int32_t srcDxStep, const int16_t* pSrcDy, int32_t srcDyStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, float lowThreshold, float highThreshold, uint8_t* pBuffer);
/* The derivative type does not change the buffer, as zyliCannyGetSize takes the region alone.
   Thresholds are floats on the scale of the derivatives, so they must change when the derivative
   filter's gain does. */
ZYLVISION_API StatusCode zyliCanny_32f8u_C1R(const float* pSrcDx, int32_t srcDxStep, const float* pSrcDy, int32_t srcDyStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, float lowThreshold, float highThreshold, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliCannyGetSize_L(RoiSizeL roiSize, int64_t* pBufferSize);
/* The 64-bit forms let the caller choose the gradient norm. For derivatives (3, 4) the L1 norm is
   7 and the L2 norm 5, so thresholds tuned for one do not carry over to the other. */
ZYLVISION_API StatusCode zyliCanny_16s8u_C1R_L(const int16_t* pSrcDx, int64_t srcDxStep, const int16_t* pSrcDy, int64_t srcDyStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, float lowThreshold, float highThreshold, int32_t normType, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliCanny_32f8u_C1R_L(const float* pSrcDx, int64_t srcDxStep, const float* pSrcDy, int64_t srcDyStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, float lowThreshold, float highThreshold, int32_t normType, uint8_t* pBuffer);
/* The filter, mask size and norm are part of the query, because this variant also needs room for
   the derivatives it computes itself. */
ZYLVISION_API StatusCode zyliCannyBorderGetSize(RoiSize roiSize, int32_t filterType, MaskSizeCode maskSize, int32_t normType, int32_t* pBufferSize);
/* Starts from the image and does the derivative step internally, so no gradient images are passed.
   The buffer must come from zyliCannyBorderGetSize with the same filter, mask and norm, not from
   zyliCannyGetSize. */
ZYLVISION_API StatusCode zyliCannyBorder_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t filterType, MaskSizeCode maskSize, BorderKind borderType, uint8_t borderValue, float lowThreshold, float highThreshold, int32_t normType, uint8_t* pBuffer);
/* FAST-N corners. The object sits in the caller's block behind an offset
 * byte (byte 0); the corner byte holds the class in bits 6 and 7 and the
 * orientation bin in bits 0 to 5. */
typedef struct FastNSpec FastNSpec;
/* Each value is a single bit, so options combine with OR: orientation, suppression and corner
   output together are 1 | 2 | 4 = 7. The last two share their positions with the class bits of the
   corner byte, so a byte of 0x85 means darker with orientation bin 5. */
enum {
    FastNOrientation = 1,
    FastNNonMaxSuppression = 2,
    FastNCorners = 4,
    FastNScore = 0x20,
    FastNBrighter = 0x40,
    FastNDarker = 0x80
};
/* One corner as a list entry, as opposed to the per-pixel maps of the detector. The six 4-byte
   fields leave no padding on common ABIs, so a record takes 24 bytes. */
typedef struct FastNCornerRecord {
    int32_t x;
    int32_t y;
    int32_t cornerType;
    /* The bin index comes from the low six bits of the corner byte, which can hold 0 to 63, so no
       more than 64 orientations can be told apart. */
    int32_t orientation;
    float angle;
    float score;
} FastNCornerRecord;
/* No threshold is asked for here though Init takes one: the threshold does not influence the size.
   The remaining arguments should be the same in both calls. */
ZYLVISION_API StatusCode zyliFastNGetSize(RoiSize srcSize, int32_t circleRadius, int32_t N, int32_t orientationBins, int32_t option, int32_t dataType, int32_t nChannels, int32_t* pSpecSize);
/* Building the object fixes the detector's settings, so a new threshold or option set needs
   another Init. The block it writes must have at least the size the query reported. */
ZYLVISION_API StatusCode zyliFastNInit(RoiSize srcSize, int32_t circleRadius, int32_t N, int32_t orientationBins, int32_t option, float threshold, int32_t dataType, int32_t nChannels, FastNSpec* pSpec);
/* Reads the object, so it can be called only after zyliFastNInit, unlike most buffer queries here,
   which come before Init. Ask again when the destination region grows. */
ZYLVISION_API StatusCode zyliFastNGetBufferSize(const FastNSpec* pSpec, RoiSize dstRoiSize, int32_t* pBufSize);
/* Fills a corner map and a score map of the same region and counts the corners. The source offset
   and a separate destination size let an image be processed in tiles while the detector can still
   look beyond a tile's edge. */
ZYLVISION_API StatusCode zyliFastN_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDstCorner, int32_t dstCornerStep, uint8_t* pDstScore, int32_t dstScoreStep, int32_t* pNumCorner, RoiPoint srcRoiOffset, RoiSize dstRoiSize, const FastNSpec* pSpec, uint8_t* pBuffer);
/* Second stage: turns the two maps written by zyliFastN_8u_C1R into a compact list, using the same
   object. pDst needs room for maxLen records, so allocate from the count the detector reported or
   choose a limit. */
ZYLVISION_API StatusCode zyliFastN2DToVec_8u(const uint8_t* pSrcCorner, int32_t srcCornerStep, const uint8_t* pSrcScore, int32_t srcScoreStep, FastNCornerRecord* pDst, RoiSize roiSize, int32_t maxLen, int32_t* pNumCorner, const FastNSpec* pSpec);
ZYLVISION_API StatusCode zyliFindPeaks3x3GetBufferSize_32f_C1R(int32_t roiWidth, int32_t* pBufferSize);
/* Only the width is asked for, so one buffer serves images of any height up to that width. The
   float and integer forms have separate queries. */
ZYLVISION_API StatusCode zyliFindPeaks3x3GetBufferSize_32s_C1R(int32_t roiWidth, int32_t* pBufferSize);
/* A peak is judged against its neighbours within the 3 x 3 square. maxPeakCount is the capacity of
   pPeak, so if *pPeakCount comes back equal to it the list may be incomplete. Positions only are
   returned; read the values from the source. */
ZYLVISION_API StatusCode zyliFindPeaks3x3_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float threshold, RoiPoint* pPeak, int32_t maxPeakCount, int32_t* pPeakCount, int32_t norm, int32_t border, uint8_t* pBuffer);
/* The threshold is an integer of the image's own type, which suits accumulators and integer
   response maps. */
ZYLVISION_API StatusCode zyliFindPeaks3x3_32s_C1R(const int32_t* pSrc, int32_t srcStep, RoiSize roiSize, int32_t threshold, RoiPoint* pPeak, int32_t maxPeakCount, int32_t* pPeakCount, int32_t norm, int32_t border, uint8_t* pBuffer);
/* Reduces three samples to one, so the destination has a third of the samples a row. The norm
   decides how channels combine: for magnitudes 3, 4 and 0 the maximum is 4, the sum 7 and the
   Euclidean length 5. */
ZYLVISION_API StatusCode zyliGradientColorToGray_8u_C3C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t norm);
ZYLVISION_API StatusCode zyliGradientColorToGray_16u_C3C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t norm);
ZYLVISION_API StatusCode zyliGradientColorToGray_32f_C3C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t norm);
ZYLVISION_API StatusCode zyliHarrisCornerGetBufferSize(RoiSize roiSize, int32_t filterMask, int32_t avgWndSize, int32_t dataType, int32_t numChannels, int32_t* pBufferSize);
/* A corner response is built from derivative products averaged over a window. Where the averaged
   tensor has eigenvalues 10 and 9 its determinant is 90, while along an edge with 10 and 0 it is
   0, which is what separates corners from edges. */
ZYLVISION_API StatusCode zyliHarrisCorner_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t filterType, int32_t filterMask, int32_t avgWndSize, float k, float scale, int32_t borderType, float borderValue, uint8_t* pBuffer);
/* The response is a float image even for 8-bit sources, since it can be negative and spans a wide
   range. It can go straight to zyliFindPeaks3x3_32f_C1R to get corner positions. */
ZYLVISION_API StatusCode zyliHarrisCorner_8u32f_C1R(const uint8_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t filterType, int32_t filterMask, int32_t avgWndSize, float k, float scale, int32_t borderType, uint8_t borderValue, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliLineSuppressionGetBufferSize(RoiSize roiSize, int32_t filterMask, int32_t avgWndSize, int32_t dataType, int32_t numChannels, int32_t* pBufferSize);
/* Takes a second image besides the source, with its own step and the same region. Both are const
   and the result goes to a third image, so the feature map can be reused after the call. */
ZYLVISION_API StatusCode zyliLineSuppression_8u_C1R(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pFeature, int32_t featureStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t filterType, int32_t filterMask, int32_t avgWndSize, float threshold, int32_t borderType, uint8_t borderValue, uint8_t* pBuffer);
/* Hough lines: a point of the (rho, theta) plane; lines are
 * rho = x cos theta + y sin theta, x the column and y the row. */
typedef struct PolarPoint32f { float rho; float theta; } PolarPoint32f;
/* Finer steps need more memory. A 640 x 480 image has a diagonal of 800, so at a rho step of 1
   distances run from -800 to 800, and an angle step of one degree divides half a turn into 180:
   together about 288,000 counters. Halving both steps roughly quadruples that. */
ZYLVISION_API StatusCode zyliHoughLineGetSize_8u_C1R(RoiSize roiSize, PolarPoint32f delta, int32_t maxLineCount, int32_t* pBufSize);
/* Column 5 of the image is the line theta = 0, rho = 5, and row 7 is theta = pi / 2, rho = 7. The
   threshold counts supporting pixels, so it should scale with the length of the lines sought.
   pLine needs room for maxLineCount entries. */
ZYLVISION_API StatusCode zyliHoughLine_8u32f_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, PolarPoint32f delta, int32_t threshold, PolarPoint32f* pLine, int32_t maxLineCount, int32_t* pLineCount, uint8_t* pBuffer);
/* The arguments are ordered differently from zyliHoughLine_8u32f_C1R: delta and threshold come
   after the line count. Changing a call from one to the other therefore takes more than a new
   name. */
ZYLVISION_API StatusCode zyliHoughLine_Region_8u32f_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, PolarPoint32f* pLine, PolarPoint32f* dstRoi, int32_t maxLineCount, int32_t* pLineCount, PolarPoint32f delta, int32_t threshold, uint8_t* pBuffer);
/* Probabilistic Hough segments: the object holds the steps and a direction
 * table, unaligned and untagged; a segment runs from its forward end to its
 * backward end. */
typedef struct HoughProbLineSpec HoughProbLineSpec;
/* The ends are ordered by the search and not by coordinate, so do not assume x1 <= x2 or y1 <= y2.
   For a horizontal segment from (9, 4) to (2, 4) take absolute differences before computing its
   length. */
typedef struct LineSegment32s { int32_t x1; int32_t y1; int32_t x2; int32_t y2; } LineSegment32s;
/* Reports the object and the work buffer separately. The angle step sets the size of the direction
   table, so the same delta must go to Init. */
ZYLVISION_API StatusCode zyliHoughProbLineGetSize_8u_C1R(RoiSize roiSize, PolarPoint32f delta, int32_t* pSpecSize, int32_t* pBufSize);
/* Takes the object as bytes, while the search takes a HoughProbLineSpec pointer, so the caller
   casts between them. With no tag inside, a block that Init has not filled cannot be recognised
   later. */
ZYLVISION_API StatusCode zyliHoughProbLineInit_8u32f_C1R(RoiSize roiSize, PolarPoint32f delta, int32_t hint, uint8_t* pSpec);
/* Returns segments with ends instead of endless lines, so it also needs a least length and a
   largest gap. With a generous gap a dashed line comes back as one segment, with a small one as
   several. delta is not passed again, as the object holds it. */
ZYLVISION_API StatusCode zyliHoughProbLine_8u32f_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, int32_t threshold, int32_t lineLength, int32_t lineGap, LineSegment32s* pLine, int32_t maxLineCount, int32_t* pLineCount, uint8_t* pBuffer, const HoughProbLineSpec* pSpec);

/* ---- Eigenvalues and derivatives ----------------------------------------- */

/* -- Structure tensor of every pixel: the box-smoothed products of the
 * horizontal and vertical derivatives (kernel type 0 Sobel, 1 Scharr, 2 Sobel
 * with the negated vertical filter; aperture 3 or 5; averaging window 3 or
 * 5), then both eigenvalues with their unit eigenvectors (six floats a
 * pixel: l1, l2, x1, y1, x2, y2) or the smaller eigenvalue. The forms
 * without border arguments replicate the edge and read nothing outside the
 * region. */
typedef int32_t DerivKernelType;
/* If the derivatives around a pixel are 2 across and 1 down throughout, their products are 4, 2
   and 1, and the matrix 4 2 / 2 1 has the eigenvalues 5 and 0. The unit vector for 5 is (0.894,
   0.447), the direction of the strongest change. */
ZYLVISION_API StatusCode zyliEigenValsVecsBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pEigenVV, int32_t eigStep, RoiSize roiSize, DerivKernelType kernType, int32_t apertureSize, int32_t avgWindow, BorderKind borderType, float borderValue, uint8_t* pBuffer);
/* The destination has six floats a pixel, so a row 640 wide takes 3840 floats or 15,360 bytes. A
   step meant for a one-channel float image would make the rows overlap. */
ZYLVISION_API StatusCode zyliEigenValsVecsBorder_8u32f_C1R(const uint8_t* pSrc, int32_t srcStep, float* pEigenVV, int32_t eigStep, RoiSize roiSize, DerivKernelType kernType, int32_t apertureSize, int32_t avgWindow, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer);
/* Replicating inside the region makes the result independent of neighbouring memory, so a tile
   computed alone differs near its rim from the same area computed within the whole image. Use the
   Border form with side flags for tiles. */
ZYLVISION_API StatusCode zyliEigenValsVecs_32f_C1R(const float* pSrc, int32_t srcStep, float* pEigenVV, int32_t eigStep, RoiSize roiSize, DerivKernelType kernType, int32_t apertureSize, int32_t avgWindow, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliEigenValsVecs_8u32f_C1R(const uint8_t* pSrc, int32_t srcStep, float* pEigenVV, int32_t eigStep, RoiSize roiSize, DerivKernelType kernType, int32_t apertureSize, int32_t avgWindow, uint8_t* pBuffer);
/* For a matrix a b / b c the smaller eigenvalue is (a + c) / 2 - sqrt(((a - c) / 2)^2 + b^2). With
   4 2 / 2 1 that is 2.5 - 2.5 = 0: an edge scores nothing, and only places with change in two
   directions score high. */
ZYLVISION_API StatusCode zyliMinEigenValBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pMinEigenVal, int32_t minValStep, RoiSize roiSize, DerivKernelType kernType, int32_t apertureSize, int32_t avgWindow, BorderKind borderType, float borderValue, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMinEigenValBorder_8u32f_C1R(const uint8_t* pSrc, int32_t srcStep, float* pMinEigenVal, int32_t minValStep, RoiSize roiSize, DerivKernelType kernType, int32_t apertureSize, int32_t avgWindow, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer);
/* One float a pixel instead of six, which is enough to choose points to track: large values mark
   corners. zyliFindPeaks3x3_32f_C1R can then pick the local maxima. */
ZYLVISION_API StatusCode zyliMinEigenVal_32f_C1R(const float* pSrc, int32_t srcStep, float* pMinEigenVal, int32_t minValStep, RoiSize roiSize, DerivKernelType kernType, int32_t apertureSize, int32_t avgWindow, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMinEigenVal_8u32f_C1R(const uint8_t* pSrc, int32_t srcStep, float* pMinEigenVal, int32_t minValStep, RoiSize roiSize, DerivKernelType kernType, int32_t apertureSize, int32_t avgWindow, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliEigenValsVecsGetBufferSize_32f_C1R(RoiSize roiSize, int32_t apertureSize, int32_t avgWindow, int32_t* pBufferSize);
/* The aperture and averaging window widen the neighbourhood, so the query needs both. Each of the
   two families has a query for each source type; pair them by name. */
ZYLVISION_API StatusCode zyliEigenValsVecsGetBufferSize_8u32f_C1R(RoiSize roiSize, int32_t apertureSize, int32_t avgWindow, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliMinEigenValGetBufferSize_32f_C1R(RoiSize roiSize, int32_t apertureSize, int32_t avgWindow, int32_t* pBufferSize);
ZYLVISION_API StatusCode zyliMinEigenValGetBufferSize_8u32f_C1R(RoiSize roiSize, int32_t apertureSize, int32_t avgWindow, int32_t* pBufferSize);

/* ---- Fixed filters, optical flow, inpainting, integral images, Haar ------ */

/* -- Box low-pass (mean over 3x3 or 5x5, mask code 33 or 55) of a float or
 * 8-bit image with border: kind 1, 3 or 6 with any in-memory flags, or 0xF0. */
ZYLVISION_API StatusCode zyliFilterLowpassBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode mask, BorderKind borderType, float borderValue, uint8_t* pBuffer);
/* The query depends on the mask code as well as the region. Codes 33 and 55 stand for the two
   sides written one after the other, so 3 or 5 alone is not a valid code. */
ZYLVISION_API StatusCode zyliFilterLowpassGetBufferSize_32f_C1R(RoiSize roiSize, MaskSizeCode mask, int32_t* pBufferSize);
/* The sum over 5 x 5 bytes is at most 25 * 255 = 6375, so 16-bit sums are enough. A single 90
   among zeros spreads to 90 / 9 = 10 over a 3 x 3 area. */
ZYLVISION_API StatusCode zyliFilterLowpassBorder_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode mask, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterLowpassGetBufferSize_8u_C1R(RoiSize roiSize, MaskSizeCode mask, int32_t* pBufferSize);

/* -- One-dimensional Sobel kernel of an odd size and a derivative order below
 * it: the coefficients of (1 + z)^(size - 1 - order) (1 - z)^order, negated
 * for a negative sign. 16-bit coefficients wrap. */
ZYLVISION_API StatusCode zyliGenSobelKernel_16s(int16_t* pDst, int32_t kernelSize, int32_t dx, int32_t sign);
/* Size 5 and order 1 give (1 + z)^3 (1 - z), so the taps 1 2 0 -2 -1, and a negative sign gives -1
   -2 0 2 1. Size 3 and order 2 give 1 -2 1. Order 0 is a smoothing row such as 1 4 6 4 1. Float
   taps avoid the wrap of the 16-bit form, where size 19 and order 0 would need 48,620. */
ZYLVISION_API StatusCode zyliGenSobelKernel_32f(float* pDst, int32_t kernelSize, int32_t dx, int32_t sign);

/* -- Integral images: (W + 1) x (H + 1) tables whose element (y, x) is the
 * added value plus the sum (or the sum of squares) of the source pixels in
 * rows 0 .. y-1 and columns 0 .. x-1. 32-bit integer sums wrap. */
ZYLVISION_API StatusCode zyliIntegral_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
/* For the image 1 2 / 3 4 and val 0 the table is 0 0 0 / 0 1 3 / 0 4 10. Any rectangle comes from
   four corners, the last pixel as 10 - 3 - 4 + 1 = 4. val cancels in such a difference. As float,
   sums are exact only up to 2^24, reached after 65,793 white pixels. */
ZYLVISION_API StatusCode zyliIntegral_8u32f_C1R(const uint8_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, float val);
/* Wrapping does no harm as long as the sum over the rectangle asked for fits 32 bits, because the
   errors cancel when the four corners are combined with wrapping arithmetic. A rectangle can hold
   8,421,504 white pixels before that fails. */
ZYLVISION_API StatusCode zyliIntegral_8u32s_C1R(const uint8_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t val);
/* The sum and the squared sum are built in one pass, because together they give the variance of
   any rectangle from eight table reads. The squares go to double, as they outgrow a float quickly. */
ZYLVISION_API StatusCode zyliSqrIntegral_8u32f64f_C1R(const uint8_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, double* pSqr, int32_t sqrStep, RoiSize roiSize, float val, double valSqr);
ZYLVISION_API StatusCode zyliSqrIntegral_8u32s64f_C1R(const uint8_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, double* pSqr, int32_t sqrStep, RoiSize roiSize, int32_t val, double valSqr);
/* Squares reach 65,025 a pixel, so the 32-bit squared sum of a rectangle is reliable for at most
   33,025 white pixels, about 181 x 181. Larger rectangles need the form with a double table. */
ZYLVISION_API StatusCode zyliSqrIntegral_8u32s_C1R(const uint8_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, int32_t* pSqr, int32_t sqrStep, RoiSize roiSize, int32_t val, int32_t valSqr);

/* -- Tilted integral images: (W + 2) x (H + 2) tables for sums over
 * rectangles turned by 45 degrees; rows 0 and 1 hold the added value. */
ZYLVISION_API StatusCode zyliTiltedIntegral_8u32f_C1R(const uint8_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, float val);
/* The table is one column and one row larger than the upright one: 642 x 482 for a 640 x 480
   image, against 641 x 481. A buffer sized for the upright table is too small here. */
ZYLVISION_API StatusCode zyliTiltedIntegral_8u32s_C1R(const uint8_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t val);
/* A turned rectangle reaches its sum through four table reads, just as an upright one does, so its
   cost does not depend on its size. The tilted squares let the deviation functions for turned
   rectangles work the same way. */
ZYLVISION_API StatusCode zyliTiltedSqrIntegral_8u32f64f_C1R(const uint8_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, double* pSqr, int32_t sqrStep, RoiSize roiSize, float val, double valSqr);
ZYLVISION_API StatusCode zyliTiltedSqrIntegral_8u32s64f_C1R(const uint8_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, double* pSqr, int32_t sqrStep, RoiSize roiSize, int32_t val, double valSqr);
/* The squares share the 32-bit range of the upright integer form, so the same limit of 33,025
   white pixels a rectangle applies before a difference of entries turns wrong. */
ZYLVISION_API StatusCode zyliTiltedSqrIntegral_8u32s_C1R(const uint8_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, int32_t* pSqr, int32_t sqrStep, RoiSize roiSize, int32_t val, int32_t valSqr);

/* -- Standard deviation, for every pixel of roiSize, of the source pixels of
 * a rectangle at a fixed offset from it, from a sum and a squared-sum table
 * (upright or tilted). The tables must hold the rows the corners reach. */
typedef struct ImageRect { int32_t x; int32_t y; int32_t width; int32_t height; } ImageRect;
/* The deviation is the root of the mean square minus the squared mean: pixels 1, 3, 3, 5 sum to 12
   with squares 44, so sqrt(11 - 9) is about 1.414. With 10 result rows and a rectangle at y 2 of
   height 4 the lowest corner is table row 9 + 2 + 4 = 15, so 16 rows are needed. */
ZYLVISION_API StatusCode zyliRectStdDev_32f_C1R(const float* pSrc, int32_t srcStep, const double* pSqr, int32_t sqrStep, float* pDst, int32_t dstStep, RoiSize roiSize, ImageRect rect);
/* Pairs with the tables of zyliSqrIntegral_8u32s64f_C1R, whose types match. A constant added to
   either table drops out, since only differences between corners enter. */
ZYLVISION_API StatusCode zyliRectStdDev_32s32f_C1R(const int32_t* pSrc, int32_t srcStep, const double* pSqr, int32_t sqrStep, float* pDst, int32_t dstStep, RoiSize roiSize, ImageRect rect);
/* Both tables and the result are integers, so the fractional part of the deviation cannot be kept
   as it can in the float forms. scaleFactor is the one extra argument. */
ZYLVISION_API StatusCode zyliRectStdDev_32s_C1RSfs(const int32_t* pSrc, int32_t srcStep, const int32_t* pSqr, int32_t sqrStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize, ImageRect rect, int32_t scaleFactor);
/* Needs tables from the tilted functions. The types equal those of the upright form, so passing
   upright tables compiles but sums other pixels. */
ZYLVISION_API StatusCode zyliTiltedRectStdDev_32f_C1R(const float* pSrc, int32_t srcStep, const double* pSqr, int32_t sqrStep, float* pDst, int32_t dstStep, RoiSize roiSize, ImageRect rect);
ZYLVISION_API StatusCode zyliTiltedRectStdDev_32s32f_C1R(const int32_t* pSrc, int32_t srcStep, const double* pSqr, int32_t sqrStep, float* pDst, int32_t dstStep, RoiSize roiSize, ImageRect rect);
ZYLVISION_API StatusCode zyliTiltedRectStdDev_32s_C1RSfs(const int32_t* pSrc, int32_t srcStep, const int32_t* pSqr, int32_t sqrStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize, ImageRect rect, int32_t scaleFactor);

/* -- Laplacian and cross-Sobel filters with border -- */

/* Laplacian (3x3: 2 0 2 / 0 -8 0 / 2 0 2; 5x5: 2 4 4 4 2 / 4 0 -8 0 4 /
 * 4 -8 -24 -8 4 / 4 0 -8 0 4 / 2 4 4 4 2) and cross-Sobel (the outer product of
 * the row weights 1 0 -1 or 1 2 0 -2 -1 and the same weights negated down the
 * column) of a float or 8-bit image, mask code 33 or 55, border kind 1, 3 or
 * 6 with any in-memory flags, or 0xF0. 8-bit results are exact in 16 bits. */
ZYLVISION_API StatusCode zyliFilterLaplacianBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode mask, BorderKind borderType, float borderValue, uint8_t* pBuffer);
/* The query depends on the mask code, since a 5 x 5 filter needs more rows around the region than
   a 3 x 3 one. Each filter here has its own query for each source type. */
ZYLVISION_API StatusCode zyliFilterLaplacianGetBufferSize_32f_C1R(RoiSize roiSize, MaskSizeCode mask, int32_t* pBufferSize);
/* The weights of both masks sum to zero, so flat areas give 0. The positive weights sum to 8 for 3
   x 3 and 56 for 5 x 5, so byte images give at most 2040 and 14,280 in magnitude, well inside
   int16_t. */
ZYLVISION_API StatusCode zyliFilterLaplacianBorder_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode mask, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterLaplacianGetBufferSize_8u16s_C1R(RoiSize roiSize, MaskSizeCode mask, int32_t* pBufferSize);
/* For 3 x 3 the weights work out to -1 0 1 / 0 0 0 / 1 0 -1. They respond to change along both
   axes at once, so a straight horizontal or vertical edge gives 0 while a corner or a diagonal
   does not. */
ZYLVISION_API StatusCode zyliFilterSobelCrossBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode mask, BorderKind borderType, float borderValue, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSobelCrossGetBufferSize_32f_C1R(RoiSize roiSize, MaskSizeCode mask, int32_t* pBufferSize);
/* For 5 x 5 the positive weights sum to 18, so a byte image gives results between -4590 and 4590.
   The sign tells which diagonal is brighter, which is why the destination is signed. */
ZYLVISION_API StatusCode zyliFilterSobelCrossBorder_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode mask, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliFilterSobelCrossGetBufferSize_8u16s_C1R(RoiSize roiSize, MaskSizeCode mask, int32_t* pBufferSize);

/* -- Haar classifiers, optical flow, inpainting -- */

/* -- Haar classifier stages: features of weighted rectangles (upright, or
 * turned by 45 degrees) in an object built at the caller's pointer; apply
 * clears the positive mask pixels whose stage sum is below the threshold. */
typedef struct HaarClassifierSpec HaarClassifierSpec;
ZYLVISION_API StatusCode zyliHaarClassifierGetSize(DataTypeCode dataType, RoiSize roiSize, const int32_t* pNum, int32_t length, int32_t* pSize);
/* Weights, thresholds and values have the type in the suffix, and the 32f and 32s objects share
   one C type. Use the object only with functions of the same suffix family. */
ZYLVISION_API StatusCode zyliHaarClassifierInit_32f(HaarClassifierSpec* pState, const ImageRect* pFeature, const float* pWeight, const float* pThreshold, const float* pVal1, const float* pVal2, const int32_t* pNum, int32_t length);
ZYLVISION_API StatusCode zyliHaarClassifierInit_32s(HaarClassifierSpec* pState, const ImageRect* pFeature, const int32_t* pWeight, const int32_t* pThreshold, const int32_t* pVal1, const int32_t* pVal2, const int32_t* pNum, int32_t length);
/* Builds the same kind of object for rectangles turned by 45 degrees, which read a tilted table.
   The features are described by the same ImageRect type, so only the Init tells the two apart. */
ZYLVISION_API StatusCode zyliTiltedHaarClassifierInit_32f(HaarClassifierSpec* pState, const ImageRect* pFeature, const float* pWeight, const float* pThreshold, const float* pVal1, const float* pVal2, const int32_t* pNum, int32_t length);
ZYLVISION_API StatusCode zyliTiltedHaarClassifierInit_32s(HaarClassifierSpec* pState, const ImageRect* pFeature, const int32_t* pWeight, const int32_t* pThreshold, const int32_t* pVal1, const int32_t* pVal2, const int32_t* pNum, int32_t length);
/* Reports the extent that the stage's rectangles cover, so the caller can keep the scan away from
   places where a feature would read beyond the integral table. */
ZYLVISION_API StatusCode zyliGetHaarClassifierSize_32f(HaarClassifierSpec* pState, RoiSize* pSize);
ZYLVISION_API StatusCode zyliGetHaarClassifierSize_32s(HaarClassifierSpec* pState, RoiSize* pSize);
/* Changes an existing object under control of a mask, so it has to come after Init and before the
   stage is applied. It makes stages possible that mix upright and turned features. */
ZYLVISION_API StatusCode zyliTiltHaarFeatures_32f(const uint8_t* pMask, int32_t flag, HaarClassifierSpec* pState);
ZYLVISION_API StatusCode zyliTiltHaarFeatures_32s(const uint8_t* pMask, int32_t flag, HaarClassifierSpec* pState);
/* The mask carries state from stage to stage: start with non-zero bytes at all positions, then
   apply the stages in order with the same mask. Each stage can only clear pixels, so the work
   shrinks, and once *pPositive reaches 0 the remaining stages can be skipped. */
ZYLVISION_API StatusCode zyliApplyHaarClassifier_32f_C1R(const float* pSrc, int32_t srcStep, const float* pNorm, int32_t normStep, uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t* pPositive, float threshold, HaarClassifierSpec* pState);
ZYLVISION_API StatusCode zyliApplyHaarClassifier_32s32f_C1R(const int32_t* pSrc, int32_t srcStep, const float* pNorm, int32_t normStep, uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t* pPositive, float threshold, HaarClassifierSpec* pState);
/* Everything is in integers, the threshold and the normalising image included, so the tables,
   object and threshold must all come from the integer family. */
ZYLVISION_API StatusCode zyliApplyHaarClassifier_32s_C1RSfs(const int32_t* pSrc, int32_t srcStep, const int32_t* pNorm, int32_t normStep, uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t* pPositive, int32_t threshold, HaarClassifierSpec* pState, int32_t scaleFactor);
/* Takes an upright and a tilted table side by side, each with its own step. Use it for stages that
   contain both kinds of feature; a stage with upright ones alone needs just the plain form. */
ZYLVISION_API StatusCode zyliApplyMixedHaarClassifier_32f_C1R(const float* pSrc, int32_t srcStep, const float* pTilt, int32_t tiltStep, const float* pNorm, int32_t normStep, uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t* pPositive, float threshold, HaarClassifierSpec* pState);
ZYLVISION_API StatusCode zyliApplyMixedHaarClassifier_32s32f_C1R(const int32_t* pSrc, int32_t srcStep, const int32_t* pTilt, int32_t tiltStep, const float* pNorm, int32_t normStep, uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t* pPositive, float threshold, HaarClassifierSpec* pState);
ZYLVISION_API StatusCode zyliApplyMixedHaarClassifier_32s_C1RSfs(const int32_t* pSrc, int32_t srcStep, const int32_t* pTilt, int32_t tiltStep, const int32_t* pNorm, int32_t normStep, uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t* pPositive, int32_t threshold, HaarClassifierSpec* pState, int32_t scaleFactor);

/* -- Pyramidal Lucas-Kanade optical flow: points of a first image followed
 * into a second one through their pyramids, coarsest level first; status 0
 * for a point tracked through level 0, k for one lost at level k - 1. */
typedef struct OptFlowPyrLKState OptFlowPyrLKState;
ZYLVISION_API StatusCode zyliOpticalFlowPyrLKGetSize(int32_t winSize, RoiSize roi, DataTypeCode dataType, int32_t hint, int32_t* pStateSize);
/* The size query takes a data type code and serves all three Inits, so pass the code of the image
   type used here. *ppState points into pStateBuf, which must outlive the tracking calls. */
ZYLVISION_API StatusCode zyliOpticalFlowPyrLKInit_8u_C1R(OptFlowPyrLKState** ppState, RoiSize roi, int32_t winSize, int32_t hint, uint8_t* pStateBuf);
/* The window size sets the work areas inside the state. The tracking call takes winSize again, so
   keep the two equal. */
ZYLVISION_API StatusCode zyliOpticalFlowPyrLKInit_16u_C1R(OptFlowPyrLKState** ppState, RoiSize roi, int32_t winSize, int32_t hint, uint8_t* pStateBuf);
ZYLVISION_API StatusCode zyliOpticalFlowPyrLKInit_32f_C1R(OptFlowPyrLKState** ppState, RoiSize roi, int32_t winSize, int32_t hint, uint8_t* pStateBuf);
/* Zero means success here, so the status must not be read as a yes-or-no flag: 0 is tracked, 3 was
   lost at level 2. Starting coarse is what allows large motion, since a shift of 8 pixels at rate
   2 is just 1 pixel at level 3. */
ZYLVISION_API StatusCode zyliOpticalFlowPyrLK_8u_C1R(const PyramidState* pPyr1, const PyramidState* pPyr2, const ImagePoint32f* pPrev, ImagePoint32f* pNext, int8_t* pStatus, float* pError, int32_t numFeat, int32_t winSize, int32_t maxLev, int32_t maxIter, float threshold, OptFlowPyrLKState* pState);
/* Both descriptors come from zyliPyramidInit and need their layers filled before tracking, for
   example with the layer-down functions. They should share rate and level count, because a point
   moves between levels by the same scale in both. */
ZYLVISION_API StatusCode zyliOpticalFlowPyrLK_16u_C1R(const PyramidState* pPyr1, const PyramidState* pPyr2, const ImagePoint32f* pPrev, ImagePoint32f* pNext, int8_t* pStatus, float* pError, int32_t numFeat, int32_t winSize, int32_t maxLev, int32_t maxIter, float threshold, OptFlowPyrLKState* pState);
/* maxIter bounds the refinement steps at a level and threshold ends them early once a step is
   small. The state is written during the call, so split the points between threads only with one
   state each. */
ZYLVISION_API StatusCode zyliOpticalFlowPyrLK_32f_C1R(const PyramidState* pPyr1, const PyramidState* pPyr2, const ImagePoint32f* pPrev, ImagePoint32f* pNext, int8_t* pStatus, float* pError, int32_t numFeat, int32_t winSize, int32_t maxLev, int32_t maxIter, float threshold, OptFlowPyrLKState* pState);

/* -- Inpainting: the pixels a mask marks are filled one by one in order of
 * the caller's distance map, each from the known pixels within the radius
 * (flag 0: weights from the distance map; flag 1: from the neighbours'
 * isophotes). The state is built once per mask and distance map. */
typedef struct InpaintState InpaintState;
ZYLVISION_API StatusCode zyliInpaintGetSize(const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, float radius, int32_t flag, int32_t channels, int32_t* pStateSize, int32_t* pBufSize);
/* The size query reads the mask too, because the state depends on which pixels are marked. Pass
   the same mask, region, radius and flag here, or the state may not fit its buffer. */
ZYLVISION_API StatusCode zyliInpaintInit_8u_C1R(InpaintState** ppState, const float* pDist, int32_t distStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, float radius, int32_t flag, uint8_t* pStateBuf, uint8_t* pBuf);
/* The channel count is chosen by name here but by an argument in the query, so ask with channels
   3. A distance map that grows from the rim of the hole, such as one from
   zyliFastMarching_8u32f_C1R, makes the filling run from the known pixels inwards. */
ZYLVISION_API StatusCode zyliInpaintInit_8u_C3R(InpaintState** ppState, const float* pDist, int32_t distStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, float radius, int32_t flag, uint8_t* pStateBuf, uint8_t* pBuf);
/* Neither the mask nor the distance map is passed again, since the state already holds what it
   needs. For a video with a fixed blemish, such as a logo, one Init serves all frames of that
   size. */
ZYLVISION_API StatusCode zyliInpaint_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, InpaintState* pState, uint8_t* pBuf);
/* The fill is sequential by nature: a pixel deep in the hole may have no known pixel within the
   radius until nearer ones are filled. Processing pixels in another order, or in parallel, would
   change the result. */
ZYLVISION_API StatusCode zyliInpaint_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, InpaintState* pState, uint8_t* pBuf);

/* ---- Distance transforms and segmentation -------------------------------- */

/* -- Chamfer step costs: edge, diagonal and (5x5) knight's-move steps of a
 * mask of side 3 or 5 for norm 0 (chessboard), 1 (city block) or 2
 * (Euclidean). The combined form takes 10 x side + norm. */
ZYLVISION_API StatusCode zyliGetDistanceTransformMask_32f(int kerSize, int norm, float* pMetrics);
/* A side of 3 gives two costs, edge and diagonal, and a side of 5 adds the knight's move, so
   pMetrics needs two or three entries. Integer costs have their own scale, and distances come out
   in that scale, not in pixels. */
ZYLVISION_API StatusCode zyliGetDistanceTransformMask_32s(int kerSize, int norm, int32_t* pMetrics);
/* The code packs both choices into one number: 32 is a 3 x 3 mask with the Euclidean norm, 51 a 5
   x 5 mask with the city-block norm. It fills the same costs as the float form with two arguments. */
ZYLVISION_API StatusCode zyliGetDistanceTransformMask(int maskType, float* pMetrics);

/* -- Chamfer distance transforms: the distance of every pixel to the nearest
 * zero pixel of the source through steps of the given costs; integer maps
 * saturate at the largest value of their type, float maps mark unreached
 * pixels with FLT_MAX. */
ZYLVISION_API StatusCode zyliDistanceTransform_3x3_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiSize roiSize, const int32_t* pMetrics);
/* With edge cost 3 and diagonal cost 4 the row 0 9 9 9 becomes 0 3 6 9. Only zero or non-zero
   matters in the input, so the 9s could be any other value. The source mask is gone afterwards. */
ZYLVISION_API StatusCode zyliDistanceTransform_3x3_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, RoiSize roiSize, const int32_t* pMetrics);
/* Eight bits fill up quickly: at edge cost 3 a byte map saturates 85 pixels from the nearest zero,
   a 16-bit map after 21,845. Choose this form for large empty areas. */
ZYLVISION_API StatusCode zyliDistanceTransform_3x3_8u16u_C1R(const uint8_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, RoiSize roiSize, const int32_t* pMetrics);
/* The extra step lowers the error between the axes. For an offset of (2, 1) the true length is
   2.236. With costs 5, 7 and 11 the knight's move gives 11 / 5 = 2.2, while an edge plus a
   diagonal gives 12 / 5 = 2.4. */
ZYLVISION_API StatusCode zyliDistanceTransform_5x5_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiSize roiSize, const int32_t* pMetrics);
ZYLVISION_API StatusCode zyliDistanceTransform_5x5_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, RoiSize roiSize, const int32_t* pMetrics);
ZYLVISION_API StatusCode zyliDistanceTransform_5x5_8u16u_C1R(const uint8_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, RoiSize roiSize, const int32_t* pMetrics);
/* With float costs the distances can be in pixels directly. An image without any zero pixel gives
   FLT_MAX throughout, so check for it before scaling or averaging the map. */
ZYLVISION_API StatusCode zyliDistanceTransform_3x3_8u32f_C1R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, RoiSize roiSize, const float* pMetrics);
/* Takes three costs where the 3 x 3 form takes two. The result is still an approximation;
   zyliTrueDistanceTransform_8u32f_C1R gives the exact distance at the price of a work buffer. */
ZYLVISION_API StatusCode zyliDistanceTransform_5x5_8u32f_C1R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, RoiSize roiSize, const float* pMetrics);

/* -- Exact Euclidean distance of every pixel to the nearest zero pixel, in
 * pixels (the root of FLT_MAX where there is none), through a work buffer of
 * the size the GetBufferSize function reports. */
ZYLVISION_API StatusCode zyliTrueDistanceTransformGetBufferSize_8u32f_C1R(RoiSize roiSize, int* pBufferSize);
/* The straight-line distance is exact up to float rounding: a pixel 3 columns and 4 rows from the
   nearest zero gets 5. Where no zero exists the value is about 1.84e19, so a test for the FLT_MAX
   of the chamfer forms does not find it here. */
ZYLVISION_API StatusCode zyliTrueDistanceTransform_8u32f_C1R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, RoiSize roiSize, uint8_t* pBuffer);

/* -- Eikonal distance of every non-zero pixel to the zero pixels, by
 * repeated sweeps until nothing changes; with a positive radius also a band
 * of negative distances around the objects. */
ZYLVISION_API StatusCode zyliFastMarchingGetBufferSize_8u32f_C1R(RoiSize roiSize, int* pBufferSize);
/* The number of sweeps depends on the shape: open areas settle quickly, while winding corridors
   need more passes, so the run time varies with the content. With a radius of 0 or below no
   negative band is written. */
ZYLVISION_API StatusCode zyliFastMarching_8u32f_C1R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, RoiSize roiSize, float radius, uint8_t* pBuffer);

/* -- Watershed of an 8-bit relief from the seeds (non-zero labels) of a
 * marker image, rewritten in place: flags bit 0 floods by grey level (norm 1
 * four, 0 eight neighbours), else bit 1 relaxes path costs by raster passes
 * (norms 0 to 3); bits 6 and 7 draw borders (255 or 65535) between regions
 * of four- or eight-neighbours. */
ZYLVISION_API StatusCode zyliSegmentWatershedGetBufferSize_8u_C1R(RoiSize roiSize, int* pBufSize);
/* The marker type is part of the name, since the buffer may depend on it. Ask with the query that
   matches the watershed form to be called. */
ZYLVISION_API StatusCode zyliSegmentWatershedGetBufferSize_8u16u_C1R(RoiSize roiSize, int* pBufSize);
/* Flags 1 floods without borders, 0x41 floods and draws borders between four-neighbours, and 0x82
   relaxes and draws them between eight-neighbours. If bits 0 and 1 are both set, flooding is used.
   With borders on, a seed label of 255 could not be told from a border. */
ZYLVISION_API StatusCode zyliSegmentWatershed_8u_C1IR(const uint8_t* pSrc, int srcStep, uint8_t* pMarker, int markerStep, RoiSize roiSize, int norm, int flags, uint8_t* pBuffer);
/* Sixteen-bit labels allow far more regions than bytes do; with borders drawn, 1 to 65534 remain
   usable. zyliLabelMarkers_16u_C1IR can number separate seeds for it. */
ZYLVISION_API StatusCode zyliSegmentWatershed_8u16u_C1IR(const uint8_t* pSrc, int srcStep, uint16_t* pMarker, int markerStep, RoiSize roiSize, int norm, int flags, uint8_t* pBuffer);

/* -- Watershed of a float relief with 16-bit labels by raster relaxation
 * (flags bit 1; norms 0 to 3), borders (0xFFFF) with bits 6 and 7. */
ZYLVISION_API StatusCode zyliSegmentWatershedGetBufferSize_32f16u_C1R(RoiSize roiSize, int* pBufSize);
/* Only the relaxation method exists for float, so set bit 1: flags 0x42 relaxes and draws borders
   between four-neighbours. Flooding by grey level relies on a small set of levels, which a float
   image does not have. */
ZYLVISION_API StatusCode zyliSegmentWatershed_32f16u_C1IR(const float* pSrc, int srcStep, uint16_t* pMarker, int markerStep, RoiSize roiSize, int norm, int flag, uint8_t* pBuffer);

/* -- Gradient segmentation: labels 1..253 grow over the 0 pixels of the
 * marker image in order of intensity difference (largest channel difference
 * for three channels); 254 marks boundaries (flags 0x40, 0x80), 255 is a
 * barrier. */
ZYLVISION_API StatusCode zyliSegmentGradientGetBufferSize_8u_C1R(RoiSize roiSize, int* pBufSize);
/* The three-channel form has its own query; the marker image stays one byte a pixel in both cases. */
ZYLVISION_API StatusCode zyliSegmentGradientGetBufferSize_8u_C3R(RoiSize roiSize, int* pBufSize);
/* The byte values have other roles than in the watershed: borders are 254 here, not 255, and 255
   keeps regions from growing through. Set pixels to 255 to shut an area off, and give seeds only
   labels from 1 to 253. */
ZYLVISION_API StatusCode zyliSegmentGradient_8u_C1IR(const uint8_t* pSrc, int srcStep, uint8_t* pMarker, int markerStep, RoiSize roiSize, int norm, int flags, uint8_t* pBuffer);
/* The largest channel difference decides: between (10, 20, 30) and (12, 50, 25) the differences
   are 2, 30 and 5, so the step counts as 30. A change in one channel alone is therefore enough to
   hold a region back. */
ZYLVISION_API StatusCode zyliSegmentGradient_8u_C3IR(const uint8_t* pSrc, int srcStep, uint8_t* pMarker, int markerStep, RoiSize roiSize, int norm, int flags, uint8_t* pBuffer);

/* -- Marker labelling: every 4- (norm 1) or 8-connected (norm 0) region of
 * non-zero pixels gets a label, handed out cyclically from minLabel to
 * maxLabel; *pNumber receives the number of regions. */
ZYLVISION_API StatusCode zyliLabelMarkersGetBufferSize_8u_C1R(RoiSize roiSize, int* pBufSize);
/* Each query matches one labelling form by its types; the 8u32s name is for the form that writes
   its labels to a separate image. */
ZYLVISION_API StatusCode zyliLabelMarkersGetBufferSize_8u32s_C1R(RoiSize roiSize, int* pBufSize);
ZYLVISION_API StatusCode zyliLabelMarkersGetBufferSize_16u_C1R(RoiSize roiSize, int* pBufSize);
/* Labels repeat once the range is used up. With labels 1 to 254 and 300 regions, region 255 gets
   label 1 again and region 300 gets 46, while *pNumber still reports 300. Compare *pNumber with
   maxLabel - minLabel + 1 to see whether the labels are unique. */
ZYLVISION_API StatusCode zyliLabelMarkers_8u_C1IR(uint8_t* pMarker, int markerStep, RoiSize roiSize, int minLabel, int maxLabel, int norm, int* pNumber, uint8_t* pBuffer);
/* The wider pixel makes unique labels for up to 65,535 regions possible. A range that includes 0
   would give one region the value of the background. */
ZYLVISION_API StatusCode zyliLabelMarkers_16u_C1IR(uint16_t* pMarker, int markerStep, RoiSize roiSize, int minLabel, int maxLabel, int norm, int* pNumber, uint8_t* pBuffer);
/* Writes to a separate image, so the source mask is kept, and the 32-bit labels practically remove
   the need for reuse. */
ZYLVISION_API StatusCode zyliLabelMarkers_8u32s_C1R(const uint8_t* pSrc, int srcStep, int32_t* pDst, int dstStep, RoiSize roiSize, int minLabel, int maxLabel, int norm, int* pNumber, uint8_t* pBuffer);

/* -- Speckle marking: 4-connected regions of neighbours differing by at most
 * maxPixDiff and holding at most maxSpeckleSize pixels take newVal. */
ZYLVISION_API StatusCode zyliMarkSpecklesGetBufferSize(RoiSize roiSize, DataTypeCode dataType, int numChannels, int* pBufSize);
/* Neighbours are compared with each other and not with a common value: with maxPixDiff 2 the run
   10 12 14 is one region of three, though its ends differ by 4. It is replaced with maxSpeckleSize
   3 and kept with 2. */
ZYLVISION_API StatusCode zyliMarkSpeckles_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, RoiSize roiSize, uint8_t newVal, int maxSpeckleSize, uint8_t maxPixDiff, int norm, uint8_t* pBuffer);
ZYLVISION_API StatusCode zyliMarkSpeckles_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, RoiSize roiSize, uint16_t newVal, int maxSpeckleSize, uint16_t maxPixDiff, int norm, uint8_t* pBuffer);
/* Signed pixels allow a newVal outside the valid range, such as -1 for cleared places in a map of
   non-negative values, so they can be recognised later. */
ZYLVISION_API StatusCode zyliMarkSpeckles_16s_C1IR(int16_t* pSrcDst, int srcDstStep, RoiSize roiSize, int16_t newVal, int maxSpeckleSize, int16_t maxPixDiff, int norm, uint8_t* pBuffer);
/* With a float difference limit, small noise between neighbours does not split a region. A
   maxPixDiff of 0 links only neighbours with equal values. */
ZYLVISION_API StatusCode zyliMarkSpeckles_32f_C1IR(float* pSrcDst, int srcDstStep, RoiSize roiSize, float newVal, int maxSpeckleSize, float maxPixDiff, int norm, uint8_t* pBuffer);

/* -- Segment boundaries: a pixel becomes val where an already visited
 * neighbour (left and up; with norm 0 also the upper diagonals) holds a
 * different value other than val. */
ZYLVISION_API StatusCode zyliBoundSegments_8u_C1IR(uint8_t* pMarker, int markerStep, RoiSize roiSize, uint8_t val, int norm);
/* Scanning in row order keeps the line one pixel wide. In the row 1 1 2 2 with val 65535 the third
   pixel differs from its left neighbour and becomes 65535; the fourth sees only val on its left,
   which does not count, and stays 2. The image is changed in place, so the scan order is part of
   the result. */
ZYLVISION_API StatusCode zyliBoundSegments_16u_C1IR(uint16_t* pMarker, int markerStep, RoiSize roiSize, uint16_t val, int norm);

#ifdef __cplusplus
}
#endif

#endif /* ZYLVISION_H */
