/* zylimage.h - image and volume processing.
 *
 * This header is also the library's export list: every function declared
 * with ZYLIMAGE_API is exported by libzylimage, and nothing else is.
 */
#ifndef ZYLIMAGE_H
#define ZYLIMAGE_H

#include "zylbase.h"

#define ZYLIMAGE_API ZYL_EXPORT_ATTR

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Library frame ------------------------------------------------------ */

ZYLIMAGE_API const LibVersionRecord* zyliGetLibVersion(void);

/* Images whose rows start on 64-byte boundaries: *pStep receives the row
 * step in bytes; null when the size is out of range or memory is short. */
ZYLIMAGE_API uint8_t* zyliMalloc_8u_C1(int32_t width, int32_t height, int32_t* pStep);
ZYLIMAGE_API uint8_t* zyliMalloc_8u_C1_L(int64_t width, int64_t height, int64_t* pStep);
ZYLIMAGE_API uint8_t* zyliMalloc_8u_C2(int32_t width, int32_t height, int32_t* pStep);
ZYLIMAGE_API uint8_t* zyliMalloc_8u_C2_L(int64_t width, int64_t height, int64_t* pStep);
ZYLIMAGE_API uint16_t* zyliMalloc_16u_C1(int32_t width, int32_t height, int32_t* pStep);
ZYLIMAGE_API uint16_t* zyliMalloc_16u_C1_L(int64_t width, int64_t height, int64_t* pStep);
ZYLIMAGE_API int16_t* zyliMalloc_16s_C1(int32_t width, int32_t height, int32_t* pStep);
ZYLIMAGE_API int16_t* zyliMalloc_16s_C1_L(int64_t width, int64_t height, int64_t* pStep);
ZYLIMAGE_API uint8_t* zyliMalloc_8u_C3(int32_t width, int32_t height, int32_t* pStep);
ZYLIMAGE_API uint8_t* zyliMalloc_8u_C3_L(int64_t width, int64_t height, int64_t* pStep);
ZYLIMAGE_API uint8_t* zyliMalloc_8u_C4(int32_t width, int32_t height, int32_t* pStep);
ZYLIMAGE_API uint8_t* zyliMalloc_8u_C4_L(int64_t width, int64_t height, int64_t* pStep);
ZYLIMAGE_API uint8_t* zyliMalloc_8u_AC4(int32_t width, int32_t height, int32_t* pStep);
ZYLIMAGE_API uint8_t* zyliMalloc_8u_AC4_L(int64_t width, int64_t height, int64_t* pStep);
ZYLIMAGE_API uint16_t* zyliMalloc_16u_C2(int32_t width, int32_t height, int32_t* pStep);
ZYLIMAGE_API uint16_t* zyliMalloc_16u_C2_L(int64_t width, int64_t height, int64_t* pStep);
ZYLIMAGE_API int16_t* zyliMalloc_16s_C2(int32_t width, int32_t height, int32_t* pStep);
ZYLIMAGE_API int16_t* zyliMalloc_16s_C2_L(int64_t width, int64_t height, int64_t* pStep);
ZYLIMAGE_API float* zyliMalloc_32f_C1(int32_t width, int32_t height, int32_t* pStep);
ZYLIMAGE_API float* zyliMalloc_32f_C1_L(int64_t width, int64_t height, int64_t* pStep);
ZYLIMAGE_API int32_t* zyliMalloc_32s_C1(int32_t width, int32_t height, int32_t* pStep);
ZYLIMAGE_API int32_t* zyliMalloc_32s_C1_L(int64_t width, int64_t height, int64_t* pStep);
ZYLIMAGE_API uint16_t* zyliMalloc_16u_C3(int32_t width, int32_t height, int32_t* pStep);
ZYLIMAGE_API uint16_t* zyliMalloc_16u_C3_L(int64_t width, int64_t height, int64_t* pStep);
ZYLIMAGE_API int16_t* zyliMalloc_16s_C3(int32_t width, int32_t height, int32_t* pStep);
ZYLIMAGE_API int16_t* zyliMalloc_16s_C3_L(int64_t width, int64_t height, int64_t* pStep);
ZYLIMAGE_API uint16_t* zyliMalloc_16u_C4(int32_t width, int32_t height, int32_t* pStep);
ZYLIMAGE_API uint16_t* zyliMalloc_16u_C4_L(int64_t width, int64_t height, int64_t* pStep);
ZYLIMAGE_API uint16_t* zyliMalloc_16u_AC4(int32_t width, int32_t height, int32_t* pStep);
ZYLIMAGE_API uint16_t* zyliMalloc_16u_AC4_L(int64_t width, int64_t height, int64_t* pStep);
ZYLIMAGE_API int16_t* zyliMalloc_16s_C4(int32_t width, int32_t height, int32_t* pStep);
ZYLIMAGE_API int16_t* zyliMalloc_16s_C4_L(int64_t width, int64_t height, int64_t* pStep);
ZYLIMAGE_API int16_t* zyliMalloc_16s_AC4(int32_t width, int32_t height, int32_t* pStep);
ZYLIMAGE_API int16_t* zyliMalloc_16s_AC4_L(int64_t width, int64_t height, int64_t* pStep);
ZYLIMAGE_API float* zyliMalloc_32f_C2(int32_t width, int32_t height, int32_t* pStep);
ZYLIMAGE_API float* zyliMalloc_32f_C2_L(int64_t width, int64_t height, int64_t* pStep);
ZYLIMAGE_API int32_t* zyliMalloc_32s_C2(int32_t width, int32_t height, int32_t* pStep);
ZYLIMAGE_API int32_t* zyliMalloc_32s_C2_L(int64_t width, int64_t height, int64_t* pStep);
ZYLIMAGE_API Zyl32fc* zyliMalloc_32fc_C1(int32_t width, int32_t height, int32_t* pStep);
ZYLIMAGE_API Zyl32fc* zyliMalloc_32fc_C1_L(int64_t width, int64_t height, int64_t* pStep);
ZYLIMAGE_API Zyl32sc* zyliMalloc_32sc_C1(int32_t width, int32_t height, int32_t* pStep);
ZYLIMAGE_API Zyl32sc* zyliMalloc_32sc_C1_L(int64_t width, int64_t height, int64_t* pStep);
ZYLIMAGE_API float* zyliMalloc_32f_C3(int32_t width, int32_t height, int32_t* pStep);
ZYLIMAGE_API float* zyliMalloc_32f_C3_L(int64_t width, int64_t height, int64_t* pStep);
ZYLIMAGE_API int32_t* zyliMalloc_32s_C3(int32_t width, int32_t height, int32_t* pStep);
ZYLIMAGE_API int32_t* zyliMalloc_32s_C3_L(int64_t width, int64_t height, int64_t* pStep);
ZYLIMAGE_API float* zyliMalloc_32f_C4(int32_t width, int32_t height, int32_t* pStep);
ZYLIMAGE_API float* zyliMalloc_32f_C4_L(int64_t width, int64_t height, int64_t* pStep);
ZYLIMAGE_API float* zyliMalloc_32f_AC4(int32_t width, int32_t height, int32_t* pStep);
ZYLIMAGE_API float* zyliMalloc_32f_AC4_L(int64_t width, int64_t height, int64_t* pStep);
ZYLIMAGE_API int32_t* zyliMalloc_32s_C4(int32_t width, int32_t height, int32_t* pStep);
ZYLIMAGE_API int32_t* zyliMalloc_32s_C4_L(int64_t width, int64_t height, int64_t* pStep);
ZYLIMAGE_API int32_t* zyliMalloc_32s_AC4(int32_t width, int32_t height, int32_t* pStep);
ZYLIMAGE_API int32_t* zyliMalloc_32s_AC4_L(int64_t width, int64_t height, int64_t* pStep);
ZYLIMAGE_API Zyl32fc* zyliMalloc_32fc_C2(int32_t width, int32_t height, int32_t* pStep);
ZYLIMAGE_API Zyl32fc* zyliMalloc_32fc_C2_L(int64_t width, int64_t height, int64_t* pStep);
ZYLIMAGE_API Zyl32sc* zyliMalloc_32sc_C2(int32_t width, int32_t height, int32_t* pStep);
ZYLIMAGE_API Zyl32sc* zyliMalloc_32sc_C2_L(int64_t width, int64_t height, int64_t* pStep);
ZYLIMAGE_API Zyl32fc* zyliMalloc_32fc_C3(int32_t width, int32_t height, int32_t* pStep);
ZYLIMAGE_API Zyl32fc* zyliMalloc_32fc_C3_L(int64_t width, int64_t height, int64_t* pStep);
ZYLIMAGE_API Zyl32sc* zyliMalloc_32sc_C3(int32_t width, int32_t height, int32_t* pStep);
ZYLIMAGE_API Zyl32sc* zyliMalloc_32sc_C3_L(int64_t width, int64_t height, int64_t* pStep);
ZYLIMAGE_API Zyl32fc* zyliMalloc_32fc_C4(int32_t width, int32_t height, int32_t* pStep);
ZYLIMAGE_API Zyl32fc* zyliMalloc_32fc_C4_L(int64_t width, int64_t height, int64_t* pStep);
ZYLIMAGE_API Zyl32fc* zyliMalloc_32fc_AC4(int32_t width, int32_t height, int32_t* pStep);
ZYLIMAGE_API Zyl32fc* zyliMalloc_32fc_AC4_L(int64_t width, int64_t height, int64_t* pStep);
ZYLIMAGE_API Zyl32sc* zyliMalloc_32sc_C4(int32_t width, int32_t height, int32_t* pStep);
ZYLIMAGE_API Zyl32sc* zyliMalloc_32sc_C4_L(int64_t width, int64_t height, int64_t* pStep);
ZYLIMAGE_API Zyl32sc* zyliMalloc_32sc_AC4(int32_t width, int32_t height, int32_t* pStep);
ZYLIMAGE_API Zyl32sc* zyliMalloc_32sc_AC4_L(int64_t width, int64_t height, int64_t* pStep);
ZYLIMAGE_API void zyliFree(void* ptr);

/* ---- Image arithmetic ------------------------------------------------------
 * Two-image forms compute the second source combined with the first
 * (pSrc2 - pSrc1, pSrc2 / pSrc1); in-place (IR) forms combine pSrcDst with
 * pSrc. Steps are in bytes. Integer forms scale by 2^-scaleFactor, round and
 * saturate. _L forms take 64-bit steps and sizes.
 */

/* Addition */
ZYLIMAGE_API StatusCode zyliAdd_8u_C1RSfs(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_8u_C1RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_8u_C1IRSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_8u_C1IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_8u_C3RSfs(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_8u_C3RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_8u_C3IRSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_8u_C3IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_8u_C4RSfs(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_8u_C4RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_8u_C4IRSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_8u_C4IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_8u_AC4RSfs(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_8u_AC4RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_8u_AC4IRSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_8u_AC4IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_16u_C1RSfs(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_16u_C1RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_16u_C1IRSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_16u_C1IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_16u_C3RSfs(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_16u_C3RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_16u_C3IRSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_16u_C3IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_16u_C4RSfs(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_16u_C4RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_16u_C4IRSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_16u_C4IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_16u_AC4RSfs(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_16u_AC4RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_16u_AC4IRSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_16u_AC4IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_16s_C1RSfs(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_16s_C1RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_16s_C1IRSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_16s_C1IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_16s_C3RSfs(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_16s_C3RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_16s_C3IRSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_16s_C3IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_16s_C4RSfs(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_16s_C4RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_16s_C4IRSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_16s_C4IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_16s_AC4RSfs(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_16s_AC4RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_16s_AC4IRSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_16s_AC4IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAdd_32f_C1R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAdd_32f_C1R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliAdd_32f_C1IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAdd_32f_C1IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliAdd_32f_C3R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAdd_32f_C3R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliAdd_32f_C3IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAdd_32f_C3IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliAdd_32f_C4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAdd_32f_C4R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliAdd_32f_C4IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAdd_32f_C4IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliAdd_32f_AC4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAdd_32f_AC4R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliAdd_32f_AC4IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAdd_32f_AC4IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize);

/* Subtraction */
ZYLIMAGE_API StatusCode zyliSub_8u_C1RSfs(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_8u_C1RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_8u_C1IRSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_8u_C1IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_8u_C3RSfs(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_8u_C3RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_8u_C3IRSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_8u_C3IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_8u_C4RSfs(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_8u_C4RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_8u_C4IRSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_8u_C4IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_8u_AC4RSfs(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_8u_AC4RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_8u_AC4IRSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_8u_AC4IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_16u_C1RSfs(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_16u_C1RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_16u_C1IRSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_16u_C1IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_16u_C3RSfs(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_16u_C3RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_16u_C3IRSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_16u_C3IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_16u_C4RSfs(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_16u_C4RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_16u_C4IRSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_16u_C4IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_16u_AC4RSfs(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_16u_AC4RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_16u_AC4IRSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_16u_AC4IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_16s_C1RSfs(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_16s_C1RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_16s_C1IRSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_16s_C1IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_16s_C3RSfs(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_16s_C3RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_16s_C3IRSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_16s_C3IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_16s_C4RSfs(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_16s_C4RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_16s_C4IRSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_16s_C4IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_16s_AC4RSfs(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_16s_AC4RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_16s_AC4IRSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_16s_AC4IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSub_32f_C1R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSub_32f_C1R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliSub_32f_C1IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSub_32f_C1IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliSub_32f_C3R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSub_32f_C3R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliSub_32f_C3IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSub_32f_C3IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliSub_32f_C4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSub_32f_C4R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliSub_32f_C4IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSub_32f_C4IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliSub_32f_AC4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSub_32f_AC4R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliSub_32f_AC4IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSub_32f_AC4IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize);

/* Multiplication */
ZYLIMAGE_API StatusCode zyliMul_8u_C1RSfs(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_8u_C1RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_8u_C1IRSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_8u_C1IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_8u_C3RSfs(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_8u_C3RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_8u_C3IRSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_8u_C3IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_8u_C4RSfs(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_8u_C4RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_8u_C4IRSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_8u_C4IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_8u_AC4RSfs(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_8u_AC4RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_8u_AC4IRSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_8u_AC4IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_16u_C1RSfs(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_16u_C1RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_16u_C1IRSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_16u_C1IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_16u_C3RSfs(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_16u_C3RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_16u_C3IRSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_16u_C3IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_16u_C4RSfs(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_16u_C4RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_16u_C4IRSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_16u_C4IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_16u_AC4RSfs(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_16u_AC4RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_16u_AC4IRSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_16u_AC4IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_16s_C1RSfs(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_16s_C1RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_16s_C1IRSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_16s_C1IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_16s_C3RSfs(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_16s_C3RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_16s_C3IRSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_16s_C3IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_16s_C4RSfs(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_16s_C4RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_16s_C4IRSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_16s_C4IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_16s_AC4RSfs(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_16s_AC4RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_16s_AC4IRSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_16s_AC4IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMul_32f_C1R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMul_32f_C1R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliMul_32f_C1IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMul_32f_C1IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliMul_32f_C3R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMul_32f_C3R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliMul_32f_C3IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMul_32f_C3IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliMul_32f_C4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMul_32f_C4R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliMul_32f_C4IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMul_32f_C4IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliMul_32f_AC4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMul_32f_AC4R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliMul_32f_AC4IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMul_32f_AC4IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize);

/* Scaled multiplication */
ZYLIMAGE_API StatusCode zyliMulScale_8u_C1R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulScale_8u_C1IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulScale_8u_C3R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulScale_8u_C3IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulScale_8u_C4R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulScale_8u_C4IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulScale_8u_AC4R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulScale_8u_AC4IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulScale_16u_C1R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulScale_16u_C1IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulScale_16u_C3R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulScale_16u_C3IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulScale_16u_C4R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulScale_16u_C4IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulScale_16u_AC4R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulScale_16u_AC4IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);

/* Division */
ZYLIMAGE_API StatusCode zyliDiv_8u_C1RSfs(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_8u_C1RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_8u_C1IRSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_8u_C1IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_8u_C3RSfs(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_8u_C3RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_8u_C3IRSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_8u_C3IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_8u_C4RSfs(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_8u_C4RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_8u_C4IRSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_8u_C4IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_8u_AC4RSfs(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_8u_AC4RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_8u_AC4IRSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_8u_AC4IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_16u_C1RSfs(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_16u_C1RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_16u_C1IRSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_16u_C1IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_16u_C3RSfs(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_16u_C3RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_16u_C3IRSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_16u_C3IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_16u_C4RSfs(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_16u_C4RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_16u_C4IRSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_16u_C4IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_16u_AC4RSfs(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_16u_AC4RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_16u_AC4IRSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_16u_AC4IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_16s_C1RSfs(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_16s_C1RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_16s_C1IRSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_16s_C1IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_16s_C3RSfs(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_16s_C3RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_16s_C3IRSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_16s_C3IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_16s_C4RSfs(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_16s_C4RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_16s_C4IRSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_16s_C4IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_16s_AC4RSfs(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_16s_AC4RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_16s_AC4IRSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_16s_AC4IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_32f_C1R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliDiv_32f_C1R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliDiv_32f_C1IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliDiv_32f_C1IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliDiv_32f_C3R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliDiv_32f_C3R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliDiv_32f_C3IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliDiv_32f_C3IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliDiv_32f_C4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliDiv_32f_C4R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliDiv_32f_C4IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliDiv_32f_C4IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliDiv_32f_AC4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliDiv_32f_AC4R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliDiv_32f_AC4IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliDiv_32f_AC4IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize);

/* Division with a rounding mode */
ZYLIMAGE_API StatusCode zyliDiv_Round_8u_C1RSfs(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_Round_8u_C1IRSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_Round_8u_C3RSfs(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_Round_8u_C3IRSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_Round_8u_C4RSfs(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_Round_8u_C4IRSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_Round_8u_AC4RSfs(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_Round_8u_AC4IRSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_Round_16u_C1RSfs(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_Round_16u_C1IRSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_Round_16u_C3RSfs(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_Round_16u_C3IRSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_Round_16u_C4RSfs(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_Round_16u_C4IRSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_Round_16u_AC4RSfs(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_Round_16u_AC4IRSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_Round_16s_C1RSfs(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_Round_16s_C1IRSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_Round_16s_C3RSfs(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_Round_16s_C3IRSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_Round_16s_C4RSfs(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_Round_16s_C4IRSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_Round_16s_AC4RSfs(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDiv_Round_16s_AC4IRSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor);

/* Square */
ZYLIMAGE_API StatusCode zyliSqr_8u_C1RSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSqr_8u_C1IRSfs(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSqr_8u_C3RSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSqr_8u_C3IRSfs(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSqr_8u_C4RSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSqr_8u_C4IRSfs(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSqr_8u_AC4RSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSqr_8u_AC4IRSfs(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSqr_16u_C1RSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSqr_16u_C1IRSfs(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSqr_16u_C3RSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSqr_16u_C3IRSfs(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSqr_16u_C4RSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSqr_16u_C4IRSfs(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSqr_16u_AC4RSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSqr_16u_AC4IRSfs(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSqr_16s_C1RSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSqr_16s_C1IRSfs(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSqr_16s_C3RSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSqr_16s_C3IRSfs(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSqr_16s_C4RSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSqr_16s_C4IRSfs(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSqr_16s_AC4RSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSqr_16s_AC4IRSfs(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSqr_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSqr_32f_C1IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSqr_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSqr_32f_C3IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSqr_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSqr_32f_C4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSqr_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSqr_32f_AC4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);

/* Square root */
ZYLIMAGE_API StatusCode zyliSqrt_8u_C1RSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSqrt_8u_C1IRSfs(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSqrt_8u_C3RSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSqrt_8u_C3IRSfs(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSqrt_8u_AC4RSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSqrt_8u_AC4IRSfs(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSqrt_16u_C1RSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSqrt_16u_C1IRSfs(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSqrt_16u_C3RSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSqrt_16u_C3IRSfs(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSqrt_16u_AC4RSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSqrt_16u_AC4IRSfs(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSqrt_16s_C1RSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSqrt_16s_C1IRSfs(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSqrt_16s_C3RSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSqrt_16s_C3IRSfs(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSqrt_16s_AC4RSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSqrt_16s_AC4IRSfs(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSqrt_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSqrt_32f_C1IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSqrt_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSqrt_32f_C3IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSqrt_32f_C4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSqrt_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSqrt_32f_AC4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);

/* Exponent */
/* e^x of every element; integer results times 2^-scaleFactor, rounded half
 * up and saturated (every scale factor is taken). Steps below 1 are
 * StatusBadStep. 32f: the first row warning (StatusWarnOverflow,
 * StatusWarnUnderflow) is returned, every row computed. */
ZYLIMAGE_API StatusCode zyliExp_8u_C1RSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliExp_8u_C1IRSfs(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliExp_8u_C3RSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliExp_8u_C3IRSfs(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliExp_16u_C1RSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliExp_16u_C1IRSfs(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliExp_16u_C3RSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliExp_16u_C3IRSfs(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliExp_16s_C1RSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliExp_16s_C1IRSfs(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliExp_16s_C3RSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliExp_16s_C3IRSfs(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliExp_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliExp_32f_C1IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliExp_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliExp_32f_C3IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);

/* Natural logarithm */
/* ln x of every element; integer results times 2^-scaleFactor, rounded half
 * up and saturated; a zero gives the type's lowest value (0 for 8u and 16u,
 * -32768 for 16s, which negative 16s elements get too), a 32f zero -Inf and
 * a negative 32f element NaN. The first row warning (StatusWarnLnZeroArg,
 * StatusWarnLnNegArg) is returned, every row computed. */
ZYLIMAGE_API StatusCode zyliLn_8u_C1RSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliLn_8u_C1IRSfs(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliLn_8u_C3RSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliLn_8u_C3IRSfs(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliLn_16u_C1RSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliLn_16u_C1IRSfs(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliLn_16u_C3RSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliLn_16u_C3IRSfs(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliLn_16s_C1RSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliLn_16s_C1IRSfs(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliLn_16s_C3RSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliLn_16s_C3IRSfs(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliLn_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliLn_32f_C1IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliLn_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliLn_32f_C3IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);

/* Absolute value */
ZYLIMAGE_API StatusCode zyliAbs_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAbs_16s_C1IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAbs_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAbs_16s_C3IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAbs_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAbs_16s_C4IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAbs_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAbs_16s_AC4IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAbs_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAbs_32f_C1IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAbs_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAbs_32f_C3IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAbs_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAbs_32f_C4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAbs_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAbs_32f_AC4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);

/* Complement */
ZYLIMAGE_API StatusCode zyliComplement_8s_C1R(const int8_t* pSrc, int32_t srcStep, int8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliComplement_8s_C1IR(int8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliComplement_8s_C3R(const int8_t* pSrc, int32_t srcStep, int8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliComplement_8s_C3IR(int8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliComplement_8s_C4R(const int8_t* pSrc, int32_t srcStep, int8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliComplement_8s_C4IR(int8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliComplement_8s_AC4R(const int8_t* pSrc, int32_t srcStep, int8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliComplement_8s_AC4IR(int8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliComplement_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliComplement_16s_C1IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliComplement_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliComplement_16s_C3IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliComplement_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliComplement_16s_C4IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliComplement_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliComplement_16s_AC4IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliComplement_32s_C1R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliComplement_32s_C1IR(int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliComplement_32s_C3R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliComplement_32s_C3IR(int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliComplement_32s_C4R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliComplement_32s_C4IR(int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliComplement_32s_AC4R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliComplement_32s_AC4IR(int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);

/* Additive noise */
ZYLIMAGE_API StatusCode zyliAddRandUniform_8u_C1IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t low, uint8_t high, uint32_t* pSeed);
ZYLIMAGE_API StatusCode zyliAddRandUniform_8u_C3IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t low, uint8_t high, uint32_t* pSeed);
ZYLIMAGE_API StatusCode zyliAddRandUniform_8u_C4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t low, uint8_t high, uint32_t* pSeed);
ZYLIMAGE_API StatusCode zyliAddRandUniform_8u_AC4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t low, uint8_t high, uint32_t* pSeed);
ZYLIMAGE_API StatusCode zyliAddRandUniform_16u_C1IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint16_t low, uint16_t high, uint32_t* pSeed);
ZYLIMAGE_API StatusCode zyliAddRandUniform_16u_C3IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint16_t low, uint16_t high, uint32_t* pSeed);
ZYLIMAGE_API StatusCode zyliAddRandUniform_16u_C4IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint16_t low, uint16_t high, uint32_t* pSeed);
ZYLIMAGE_API StatusCode zyliAddRandUniform_16u_AC4IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint16_t low, uint16_t high, uint32_t* pSeed);
ZYLIMAGE_API StatusCode zyliAddRandUniform_16s_C1IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int16_t low, int16_t high, uint32_t* pSeed);
ZYLIMAGE_API StatusCode zyliAddRandUniform_16s_C3IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int16_t low, int16_t high, uint32_t* pSeed);
ZYLIMAGE_API StatusCode zyliAddRandUniform_16s_C4IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int16_t low, int16_t high, uint32_t* pSeed);
ZYLIMAGE_API StatusCode zyliAddRandUniform_16s_AC4IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int16_t low, int16_t high, uint32_t* pSeed);
ZYLIMAGE_API StatusCode zyliAddRandUniform_32f_C1IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float low, float high, uint32_t* pSeed);
ZYLIMAGE_API StatusCode zyliAddRandUniform_32f_C3IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float low, float high, uint32_t* pSeed);
ZYLIMAGE_API StatusCode zyliAddRandUniform_32f_C4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float low, float high, uint32_t* pSeed);
ZYLIMAGE_API StatusCode zyliAddRandUniform_32f_AC4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float low, float high, uint32_t* pSeed);
ZYLIMAGE_API StatusCode zyliAddRandGauss_8u_C1IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t mean, uint8_t stDev, uint32_t* pSeed);
ZYLIMAGE_API StatusCode zyliAddRandGauss_8u_C3IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t mean, uint8_t stDev, uint32_t* pSeed);
ZYLIMAGE_API StatusCode zyliAddRandGauss_8u_C4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t mean, uint8_t stDev, uint32_t* pSeed);
ZYLIMAGE_API StatusCode zyliAddRandGauss_8u_AC4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t mean, uint8_t stDev, uint32_t* pSeed);
ZYLIMAGE_API StatusCode zyliAddRandGauss_16u_C1IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint16_t mean, uint16_t stDev, uint32_t* pSeed);
ZYLIMAGE_API StatusCode zyliAddRandGauss_16u_C3IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint16_t mean, uint16_t stDev, uint32_t* pSeed);
ZYLIMAGE_API StatusCode zyliAddRandGauss_16u_C4IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint16_t mean, uint16_t stDev, uint32_t* pSeed);
ZYLIMAGE_API StatusCode zyliAddRandGauss_16u_AC4IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint16_t mean, uint16_t stDev, uint32_t* pSeed);
ZYLIMAGE_API StatusCode zyliAddRandGauss_16s_C1IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int16_t mean, int16_t stDev, uint32_t* pSeed);
ZYLIMAGE_API StatusCode zyliAddRandGauss_16s_C3IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int16_t mean, int16_t stDev, uint32_t* pSeed);
ZYLIMAGE_API StatusCode zyliAddRandGauss_16s_C4IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int16_t mean, int16_t stDev, uint32_t* pSeed);
ZYLIMAGE_API StatusCode zyliAddRandGauss_16s_AC4IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int16_t mean, int16_t stDev, uint32_t* pSeed);
ZYLIMAGE_API StatusCode zyliAddRandGauss_32f_C1IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float mean, float stDev, uint32_t* pSeed);
ZYLIMAGE_API StatusCode zyliAddRandGauss_32f_C3IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float mean, float stDev, uint32_t* pSeed);
ZYLIMAGE_API StatusCode zyliAddRandGauss_32f_C4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float mean, float stDev, uint32_t* pSeed);
ZYLIMAGE_API StatusCode zyliAddRandGauss_32f_AC4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float mean, float stDev, uint32_t* pSeed);

/* ---- Data movement -------------------------------------------------------- */

/* Set */
ZYLIMAGE_API StatusCode zyliSet_8u_C1R(uint8_t value, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSet_8u_C3R(const uint8_t value[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSet_8u_C4R(const uint8_t value[4], uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSet_8u_AC4R(const uint8_t value[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSet_16s_C1R(int16_t value, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSet_16s_C3R(const int16_t value[3], int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSet_16s_C4R(const int16_t value[4], int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSet_16s_AC4R(const int16_t value[3], int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSet_16u_C1R(uint16_t value, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSet_16u_C3R(const uint16_t value[3], uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSet_16u_C4R(const uint16_t value[4], uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSet_16u_AC4R(const uint16_t value[3], uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSet_32s_C1R(int32_t value, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSet_32s_C3R(const int32_t value[3], int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSet_32s_C4R(const int32_t value[4], int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSet_32s_AC4R(const int32_t value[3], int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSet_32f_C1R(float value, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSet_32f_C3R(const float value[3], float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSet_32f_C4R(const float value[4], float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSet_32f_AC4R(const float value[3], float* pDst, int32_t dstStep, RoiSize roiSize);

/* Set of one channel (the pointer addresses the channel of the first pixel) */
ZYLIMAGE_API StatusCode zyliSet_8u_C3CR(uint8_t value, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSet_8u_C4CR(uint8_t value, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSet_16s_C3CR(int16_t value, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSet_16s_C4CR(int16_t value, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSet_16u_C3CR(uint16_t value, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSet_16u_C4CR(uint16_t value, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSet_32s_C3CR(int32_t value, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSet_32s_C4CR(int32_t value, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSet_32f_C3CR(float value, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSet_32f_C4CR(float value, float* pDst, int32_t dstStep, RoiSize roiSize);

/* Set under a mask (a nonzero mask byte selects its pixel) */
ZYLIMAGE_API StatusCode zyliSet_8u_C1MR(uint8_t value, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep);
ZYLIMAGE_API StatusCode zyliSet_8u_C3MR(const uint8_t value[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep);
ZYLIMAGE_API StatusCode zyliSet_8u_C4MR(const uint8_t value[4], uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep);
ZYLIMAGE_API StatusCode zyliSet_8u_AC4MR(const uint8_t value[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep);
ZYLIMAGE_API StatusCode zyliSet_16s_C1MR(int16_t value, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep);
ZYLIMAGE_API StatusCode zyliSet_16s_C3MR(const int16_t value[3], int16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep);
ZYLIMAGE_API StatusCode zyliSet_16s_C4MR(const int16_t value[4], int16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep);
ZYLIMAGE_API StatusCode zyliSet_16s_AC4MR(const int16_t value[3], int16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep);
ZYLIMAGE_API StatusCode zyliSet_16u_C1MR(uint16_t value, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep);
ZYLIMAGE_API StatusCode zyliSet_16u_C3MR(const uint16_t value[3], uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep);
ZYLIMAGE_API StatusCode zyliSet_16u_C4MR(const uint16_t value[4], uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep);
ZYLIMAGE_API StatusCode zyliSet_16u_AC4MR(const uint16_t value[3], uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep);
ZYLIMAGE_API StatusCode zyliSet_32s_C1MR(int32_t value, int32_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep);
ZYLIMAGE_API StatusCode zyliSet_32s_C3MR(const int32_t value[3], int32_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep);
ZYLIMAGE_API StatusCode zyliSet_32s_C4MR(const int32_t value[4], int32_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep);
ZYLIMAGE_API StatusCode zyliSet_32s_AC4MR(const int32_t value[3], int32_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep);
ZYLIMAGE_API StatusCode zyliSet_32f_C1MR(float value, float* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep);
ZYLIMAGE_API StatusCode zyliSet_32f_C3MR(const float value[3], float* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep);
ZYLIMAGE_API StatusCode zyliSet_32f_C4MR(const float value[4], float* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep);
ZYLIMAGE_API StatusCode zyliSet_32f_AC4MR(const float value[3], float* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep);

/* Copy */
ZYLIMAGE_API StatusCode zyliCopy_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliCopy_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliCopy_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliCopy_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_8u_AC4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliCopy_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliCopy_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliCopy_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliCopy_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_16s_AC4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliCopy_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliCopy_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliCopy_16u_C4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliCopy_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_16u_AC4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliCopy_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliCopy_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliCopy_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliCopy_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_32f_AC4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliCopy_32s_C1R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_32s_C1R_L(const int32_t* pSrc, int64_t srcStep, int32_t* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliCopy_32s_C3R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_32s_C3R_L(const int32_t* pSrc, int64_t srcStep, int32_t* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliCopy_32s_C4R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_32s_C4R_L(const int32_t* pSrc, int64_t srcStep, int32_t* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliCopy_32s_AC4R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_32s_AC4R_L(const int32_t* pSrc, int64_t srcStep, int32_t* pDst, int64_t dstStep, RoiSizeL roiSize);

/* Copy with cache control: flags of CopyFlag values, other bits ignored */
enum { CopyFlagNonTemporalStore = 1, CopyFlagNonTemporalLoad = 2 };
ZYLIMAGE_API StatusCode zyliCopyManaged_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t flags);

/* Channel copies (the pointers address the channel of the first pixel) */
ZYLIMAGE_API StatusCode zyliCopy_8u_C3C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_8u_C4C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_8u_C1C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_8u_C1C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_8u_C3CR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_8u_C4CR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_8u_AC4C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_8u_C3AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_16s_C3C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_16s_C4C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_16s_C1C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_16s_C1C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_16s_C3CR(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_16s_C4CR(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_16s_AC4C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_16s_C3AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_16u_C3C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_16u_C4C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_16u_C1C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_16u_C1C4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_16u_C3CR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_16u_C4CR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_16u_AC4C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_16u_C3AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_32f_C3C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_32f_C4C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_32f_C1C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_32f_C1C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_32f_C3CR(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_32f_C4CR(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_32f_AC4C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_32f_C3AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_32s_C3C1R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_32s_C4C1R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_32s_C1C3R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_32s_C1C4R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_32s_C3CR(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_32s_C4CR(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_32s_AC4C3R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_32s_C3AC4R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize);

/* Masked copies (a nonzero mask byte selects its pixel) */
ZYLIMAGE_API StatusCode zyliCopy_8u_C1MR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep);
ZYLIMAGE_API StatusCode zyliCopy_8u_C3MR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep);
ZYLIMAGE_API StatusCode zyliCopy_8u_C4MR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep);
ZYLIMAGE_API StatusCode zyliCopy_8u_AC4MR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep);
ZYLIMAGE_API StatusCode zyliCopy_16s_C1MR(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep);
ZYLIMAGE_API StatusCode zyliCopy_16s_C3MR(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep);
ZYLIMAGE_API StatusCode zyliCopy_16s_C4MR(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep);
ZYLIMAGE_API StatusCode zyliCopy_16s_AC4MR(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep);
ZYLIMAGE_API StatusCode zyliCopy_16u_C1MR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep);
ZYLIMAGE_API StatusCode zyliCopy_16u_C3MR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep);
ZYLIMAGE_API StatusCode zyliCopy_16u_C4MR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep);
ZYLIMAGE_API StatusCode zyliCopy_16u_AC4MR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep);
ZYLIMAGE_API StatusCode zyliCopy_32f_C1MR(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep);
ZYLIMAGE_API StatusCode zyliCopy_32f_C3MR(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep);
ZYLIMAGE_API StatusCode zyliCopy_32f_C4MR(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep);
ZYLIMAGE_API StatusCode zyliCopy_32f_AC4MR(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep);
ZYLIMAGE_API StatusCode zyliCopy_32s_C1MR(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep);
ZYLIMAGE_API StatusCode zyliCopy_32s_C3MR(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep);
ZYLIMAGE_API StatusCode zyliCopy_32s_C4MR(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep);
ZYLIMAGE_API StatusCode zyliCopy_32s_AC4MR(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep);

/* Planar copies (one step for all planes) */
ZYLIMAGE_API StatusCode zyliCopy_8u_C3P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_8u_C4P4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[4], int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_8u_P3C3R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_8u_P4C4R(const uint8_t* const pSrc[4], int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_16s_C3P3R(const int16_t* pSrc, int32_t srcStep, int16_t* const pDst[3], int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_16s_C4P4R(const int16_t* pSrc, int32_t srcStep, int16_t* const pDst[4], int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_16s_P3C3R(const int16_t* const pSrc[3], int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_16s_P4C4R(const int16_t* const pSrc[4], int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_16u_C3P3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* const pDst[3], int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_16u_C4P4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* const pDst[4], int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_16u_P3C3R(const uint16_t* const pSrc[3], int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_16u_P4C4R(const uint16_t* const pSrc[4], int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_32s_C3P3R(const int32_t* pSrc, int32_t srcStep, int32_t* const pDst[3], int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_32s_C4P4R(const int32_t* pSrc, int32_t srcStep, int32_t* const pDst[4], int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_32s_P3C3R(const int32_t* const pSrc[3], int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_32s_P4C4R(const int32_t* const pSrc[4], int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_32f_C3P3R(const float* pSrc, int32_t srcStep, float* const pDst[3], int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_32f_C4P4R(const float* pSrc, int32_t srcStep, float* const pDst[4], int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_32f_P3C3R(const float* const pSrc[3], int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliCopy_32f_P4C4R(const float* const pSrc[4], int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);

/* Conversion */

/* ---- Arithmetic with constants -------------------------------------------- */
/* One constant per channel: value for C1, pValue[3] for C3 and AC4 (alpha has
 * none and keeps its value), pValue[4] for C4. Integer forms scale by
 * 2^-scaleFactor, round half to even and saturate. _L forms take 64-bit steps
 * and sizes.
 */

/* Addition of a constant: pSrc + value (per channel) */
ZYLIMAGE_API StatusCode zyliAddC_8u_C1RSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t value, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_8u_C1RSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t value, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_8u_C1IRSfs(uint8_t value, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_8u_C1IRSfs_L(uint8_t value, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_8u_C3RSfs(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pValue, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_8u_C3RSfs_L(const uint8_t* pSrc, int64_t srcStep, const uint8_t* pValue, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_8u_C3IRSfs(const uint8_t* pValue, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_8u_C3IRSfs_L(const uint8_t* pValue, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_8u_C4RSfs(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pValue, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_8u_C4RSfs_L(const uint8_t* pSrc, int64_t srcStep, const uint8_t* pValue, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_8u_C4IRSfs(const uint8_t* pValue, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_8u_C4IRSfs_L(const uint8_t* pValue, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_8u_AC4RSfs(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pValue, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_8u_AC4RSfs_L(const uint8_t* pSrc, int64_t srcStep, const uint8_t* pValue, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_8u_AC4IRSfs(const uint8_t* pValue, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_8u_AC4IRSfs_L(const uint8_t* pValue, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_16u_C1RSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t value, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_16u_C1RSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t value, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_16u_C1IRSfs(uint16_t value, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_16u_C1IRSfs_L(uint16_t value, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_16u_C3RSfs(const uint16_t* pSrc, int32_t srcStep, const uint16_t* pValue, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_16u_C3RSfs_L(const uint16_t* pSrc, int64_t srcStep, const uint16_t* pValue, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_16u_C3IRSfs(const uint16_t* pValue, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_16u_C3IRSfs_L(const uint16_t* pValue, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_16u_C4RSfs(const uint16_t* pSrc, int32_t srcStep, const uint16_t* pValue, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_16u_C4RSfs_L(const uint16_t* pSrc, int64_t srcStep, const uint16_t* pValue, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_16u_C4IRSfs(const uint16_t* pValue, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_16u_C4IRSfs_L(const uint16_t* pValue, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_16u_AC4RSfs(const uint16_t* pSrc, int32_t srcStep, const uint16_t* pValue, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_16u_AC4RSfs_L(const uint16_t* pSrc, int64_t srcStep, const uint16_t* pValue, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_16u_AC4IRSfs(const uint16_t* pValue, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_16u_AC4IRSfs_L(const uint16_t* pValue, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_16s_C1RSfs(const int16_t* pSrc, int32_t srcStep, int16_t value, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_16s_C1RSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t value, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_16s_C1IRSfs(int16_t value, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_16s_C1IRSfs_L(int16_t value, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_16s_C3RSfs(const int16_t* pSrc, int32_t srcStep, const int16_t* pValue, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_16s_C3RSfs_L(const int16_t* pSrc, int64_t srcStep, const int16_t* pValue, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_16s_C3IRSfs(const int16_t* pValue, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_16s_C3IRSfs_L(const int16_t* pValue, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_16s_C4RSfs(const int16_t* pSrc, int32_t srcStep, const int16_t* pValue, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_16s_C4RSfs_L(const int16_t* pSrc, int64_t srcStep, const int16_t* pValue, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_16s_C4IRSfs(const int16_t* pValue, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_16s_C4IRSfs_L(const int16_t* pValue, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_16s_AC4RSfs(const int16_t* pSrc, int32_t srcStep, const int16_t* pValue, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_16s_AC4RSfs_L(const int16_t* pSrc, int64_t srcStep, const int16_t* pValue, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_16s_AC4IRSfs(const int16_t* pValue, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_16s_AC4IRSfs_L(const int16_t* pValue, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliAddC_32f_C1R(const float* pSrc, int32_t srcStep, float value, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAddC_32f_C1R_L(const float* pSrc, int64_t srcStep, float value, float* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliAddC_32f_C1IR(float value, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAddC_32f_C1IR_L(float value, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliAddC_32f_C3R(const float* pSrc, int32_t srcStep, const float* pValue, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAddC_32f_C3R_L(const float* pSrc, int64_t srcStep, const float* pValue, float* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliAddC_32f_C3IR(const float* pValue, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAddC_32f_C3IR_L(const float* pValue, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliAddC_32f_C4R(const float* pSrc, int32_t srcStep, const float* pValue, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAddC_32f_C4R_L(const float* pSrc, int64_t srcStep, const float* pValue, float* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliAddC_32f_C4IR(const float* pValue, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAddC_32f_C4IR_L(const float* pValue, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliAddC_32f_AC4R(const float* pSrc, int32_t srcStep, const float* pValue, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAddC_32f_AC4R_L(const float* pSrc, int64_t srcStep, const float* pValue, float* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliAddC_32f_AC4IR(const float* pValue, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAddC_32f_AC4IR_L(const float* pValue, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize);

/* Subtraction of a constant: pSrc - value (per channel) */
ZYLIMAGE_API StatusCode zyliSubC_8u_C1RSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t value, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_8u_C1RSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t value, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_8u_C1IRSfs(uint8_t value, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_8u_C1IRSfs_L(uint8_t value, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_8u_C3RSfs(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pValue, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_8u_C3RSfs_L(const uint8_t* pSrc, int64_t srcStep, const uint8_t* pValue, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_8u_C3IRSfs(const uint8_t* pValue, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_8u_C3IRSfs_L(const uint8_t* pValue, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_8u_C4RSfs(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pValue, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_8u_C4RSfs_L(const uint8_t* pSrc, int64_t srcStep, const uint8_t* pValue, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_8u_C4IRSfs(const uint8_t* pValue, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_8u_C4IRSfs_L(const uint8_t* pValue, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_8u_AC4RSfs(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pValue, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_8u_AC4RSfs_L(const uint8_t* pSrc, int64_t srcStep, const uint8_t* pValue, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_8u_AC4IRSfs(const uint8_t* pValue, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_8u_AC4IRSfs_L(const uint8_t* pValue, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_16u_C1RSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t value, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_16u_C1RSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t value, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_16u_C1IRSfs(uint16_t value, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_16u_C1IRSfs_L(uint16_t value, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_16u_C3RSfs(const uint16_t* pSrc, int32_t srcStep, const uint16_t* pValue, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_16u_C3RSfs_L(const uint16_t* pSrc, int64_t srcStep, const uint16_t* pValue, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_16u_C3IRSfs(const uint16_t* pValue, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_16u_C3IRSfs_L(const uint16_t* pValue, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_16u_C4RSfs(const uint16_t* pSrc, int32_t srcStep, const uint16_t* pValue, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_16u_C4RSfs_L(const uint16_t* pSrc, int64_t srcStep, const uint16_t* pValue, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_16u_C4IRSfs(const uint16_t* pValue, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_16u_C4IRSfs_L(const uint16_t* pValue, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_16u_AC4RSfs(const uint16_t* pSrc, int32_t srcStep, const uint16_t* pValue, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_16u_AC4RSfs_L(const uint16_t* pSrc, int64_t srcStep, const uint16_t* pValue, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_16u_AC4IRSfs(const uint16_t* pValue, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_16u_AC4IRSfs_L(const uint16_t* pValue, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_16s_C1RSfs(const int16_t* pSrc, int32_t srcStep, int16_t value, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_16s_C1RSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t value, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_16s_C1IRSfs(int16_t value, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_16s_C1IRSfs_L(int16_t value, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_16s_C3RSfs(const int16_t* pSrc, int32_t srcStep, const int16_t* pValue, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_16s_C3RSfs_L(const int16_t* pSrc, int64_t srcStep, const int16_t* pValue, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_16s_C3IRSfs(const int16_t* pValue, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_16s_C3IRSfs_L(const int16_t* pValue, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_16s_C4RSfs(const int16_t* pSrc, int32_t srcStep, const int16_t* pValue, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_16s_C4RSfs_L(const int16_t* pSrc, int64_t srcStep, const int16_t* pValue, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_16s_C4IRSfs(const int16_t* pValue, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_16s_C4IRSfs_L(const int16_t* pValue, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_16s_AC4RSfs(const int16_t* pSrc, int32_t srcStep, const int16_t* pValue, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_16s_AC4RSfs_L(const int16_t* pSrc, int64_t srcStep, const int16_t* pValue, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_16s_AC4IRSfs(const int16_t* pValue, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_16s_AC4IRSfs_L(const int16_t* pValue, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSubC_32f_C1R(const float* pSrc, int32_t srcStep, float value, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSubC_32f_C1R_L(const float* pSrc, int64_t srcStep, float value, float* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliSubC_32f_C1IR(float value, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSubC_32f_C1IR_L(float value, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliSubC_32f_C3R(const float* pSrc, int32_t srcStep, const float* pValue, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSubC_32f_C3R_L(const float* pSrc, int64_t srcStep, const float* pValue, float* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliSubC_32f_C3IR(const float* pValue, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSubC_32f_C3IR_L(const float* pValue, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliSubC_32f_C4R(const float* pSrc, int32_t srcStep, const float* pValue, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSubC_32f_C4R_L(const float* pSrc, int64_t srcStep, const float* pValue, float* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliSubC_32f_C4IR(const float* pValue, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSubC_32f_C4IR_L(const float* pValue, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliSubC_32f_AC4R(const float* pSrc, int32_t srcStep, const float* pValue, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSubC_32f_AC4R_L(const float* pSrc, int64_t srcStep, const float* pValue, float* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliSubC_32f_AC4IR(const float* pValue, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliSubC_32f_AC4IR_L(const float* pValue, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize);

/* Multiplication by a constant: pSrc * value (per channel) */
ZYLIMAGE_API StatusCode zyliMulC_8u_C1RSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t value, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_8u_C1RSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t value, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_8u_C1IRSfs(uint8_t value, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_8u_C1IRSfs_L(uint8_t value, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_8u_C3RSfs(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pValue, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_8u_C3RSfs_L(const uint8_t* pSrc, int64_t srcStep, const uint8_t* pValue, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_8u_C3IRSfs(const uint8_t* pValue, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_8u_C3IRSfs_L(const uint8_t* pValue, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_8u_C4RSfs(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pValue, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_8u_C4RSfs_L(const uint8_t* pSrc, int64_t srcStep, const uint8_t* pValue, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_8u_C4IRSfs(const uint8_t* pValue, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_8u_C4IRSfs_L(const uint8_t* pValue, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_8u_AC4RSfs(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pValue, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_8u_AC4RSfs_L(const uint8_t* pSrc, int64_t srcStep, const uint8_t* pValue, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_8u_AC4IRSfs(const uint8_t* pValue, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_8u_AC4IRSfs_L(const uint8_t* pValue, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_16u_C1RSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t value, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_16u_C1RSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t value, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_16u_C1IRSfs(uint16_t value, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_16u_C1IRSfs_L(uint16_t value, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_16u_C3RSfs(const uint16_t* pSrc, int32_t srcStep, const uint16_t* pValue, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_16u_C3RSfs_L(const uint16_t* pSrc, int64_t srcStep, const uint16_t* pValue, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_16u_C3IRSfs(const uint16_t* pValue, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_16u_C3IRSfs_L(const uint16_t* pValue, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_16u_C4RSfs(const uint16_t* pSrc, int32_t srcStep, const uint16_t* pValue, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_16u_C4RSfs_L(const uint16_t* pSrc, int64_t srcStep, const uint16_t* pValue, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_16u_C4IRSfs(const uint16_t* pValue, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_16u_C4IRSfs_L(const uint16_t* pValue, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_16u_AC4RSfs(const uint16_t* pSrc, int32_t srcStep, const uint16_t* pValue, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_16u_AC4RSfs_L(const uint16_t* pSrc, int64_t srcStep, const uint16_t* pValue, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_16u_AC4IRSfs(const uint16_t* pValue, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_16u_AC4IRSfs_L(const uint16_t* pValue, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_16s_C1RSfs(const int16_t* pSrc, int32_t srcStep, int16_t value, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_16s_C1RSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t value, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_16s_C1IRSfs(int16_t value, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_16s_C1IRSfs_L(int16_t value, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_16s_C3RSfs(const int16_t* pSrc, int32_t srcStep, const int16_t* pValue, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_16s_C3RSfs_L(const int16_t* pSrc, int64_t srcStep, const int16_t* pValue, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_16s_C3IRSfs(const int16_t* pValue, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_16s_C3IRSfs_L(const int16_t* pValue, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_16s_C4RSfs(const int16_t* pSrc, int32_t srcStep, const int16_t* pValue, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_16s_C4RSfs_L(const int16_t* pSrc, int64_t srcStep, const int16_t* pValue, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_16s_C4IRSfs(const int16_t* pValue, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_16s_C4IRSfs_L(const int16_t* pValue, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_16s_AC4RSfs(const int16_t* pSrc, int32_t srcStep, const int16_t* pValue, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_16s_AC4RSfs_L(const int16_t* pSrc, int64_t srcStep, const int16_t* pValue, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_16s_AC4IRSfs(const int16_t* pValue, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_16s_AC4IRSfs_L(const int16_t* pValue, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliMulC_32f_C1R(const float* pSrc, int32_t srcStep, float value, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulC_32f_C1R_L(const float* pSrc, int64_t srcStep, float value, float* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliMulC_32f_C1IR(float value, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulC_32f_C1IR_L(float value, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliMulC_32f_C3R(const float* pSrc, int32_t srcStep, const float* pValue, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulC_32f_C3R_L(const float* pSrc, int64_t srcStep, const float* pValue, float* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliMulC_32f_C3IR(const float* pValue, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulC_32f_C3IR_L(const float* pValue, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliMulC_32f_C4R(const float* pSrc, int32_t srcStep, const float* pValue, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulC_32f_C4R_L(const float* pSrc, int64_t srcStep, const float* pValue, float* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliMulC_32f_C4IR(const float* pValue, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulC_32f_C4IR_L(const float* pValue, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliMulC_32f_AC4R(const float* pSrc, int32_t srcStep, const float* pValue, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulC_32f_AC4R_L(const float* pSrc, int64_t srcStep, const float* pValue, float* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliMulC_32f_AC4IR(const float* pValue, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulC_32f_AC4IR_L(const float* pValue, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize);

/* ---- Logic, shifts, thresholds, division by constants, range counts ------ */

/* ---- Channels, lookup tables, transposes, mirrors, binary and test images - */

/* ---- Comparison ------------------------------------------------------------ */

/* ---- Alpha composition ----------------------------------------------------- */

/* ---- General filter with border -------------------------------------------- */

/* A kernel applied in its own orientation (a correlation) over a region whose
 * outside is built by a border rule or read from memory: size the memory,
 * build the specification from a 16-bit kernel with divisor, a float or a
 * double kernel, then filter. The specification lives in caller memory. */
typedef struct FilterBorderSpec FilterBorderSpec;

#ifndef ZYL_IMAGE_POINT
#define ZYL_IMAGE_POINT
/* A position in pixels, passed by value as one 64-bit word (x low). */
typedef struct ImagePoint { int32_t x; int32_t y; } ImagePoint;
#endif

ZYLIMAGE_API StatusCode zyliFilterBorderGetSize(RoiSize kernelSize, RoiSize dstRoiSize, DataTypeCode dataType, DataTypeCode kernelType, int32_t numChannels, int32_t* pSpecSize, int32_t* pBufferSize);
ZYLIMAGE_API StatusCode zyliFilterBorderInit_16s(const int16_t* pKernel, RoiSize kernelSize, int32_t divisor, DataTypeCode dataType, int32_t numChannels, int32_t roundMode, FilterBorderSpec* pSpec);
ZYLIMAGE_API StatusCode zyliFilterBorderInit_32f(const float* pKernel, RoiSize kernelSize, DataTypeCode dataType, int32_t numChannels, int32_t roundMode, FilterBorderSpec* pSpec);
ZYLIMAGE_API StatusCode zyliFilterBorderInit_64f(const double* pKernel, RoiSize kernelSize, DataTypeCode dataType, int32_t numChannels, int32_t roundMode, FilterBorderSpec* pSpec);
ZYLIMAGE_API StatusCode zyliFilterBorderSetMode(int32_t hint, int32_t offset, FilterBorderSpec* pSpec);
ZYLIMAGE_API StatusCode zyliFilterBorder_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t borderType, const uint8_t* borderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBorder_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t borderType, const uint8_t* borderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBorder_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t borderType, const uint8_t* borderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t borderType, const int16_t* borderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBorder_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t borderType, const int16_t* borderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBorder_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t borderType, const int16_t* borderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBorder_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t borderType, const uint16_t* borderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBorder_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t borderType, const uint16_t* borderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBorder_16u_C4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t borderType, const uint16_t* borderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t borderType, const float* borderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBorder_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t borderType, const float* borderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBorder_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t borderType, const float* borderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBorder_64f_C1R(const double* pSrc, int32_t srcStep, double* pDst, int32_t dstStep, RoiSize roiSize, int32_t borderType, const double* borderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer);

/* The plain 64f convolution (kernel mirrored, caller's anchor) over a region
 * whose surroundings are all in memory. */
ZYLIMAGE_API StatusCode zyliFilterGetBufSize_64f_C1R(RoiSize kernelSize, int32_t roiWidth, int32_t* pBufferSize);
ZYLIMAGE_API StatusCode zyliFilter_64f_C1R(const double* pSrc, int32_t srcStep, double* pDst, int32_t dstStep, RoiSize roiSize, const double* pKernel, RoiSize kernelSize, ImagePoint anchor, uint8_t* pBuffer);

/* ---- Box filters ------------------------------------------------------------ */

/* ---- Border extension ------------------------------------------------------
 * The source region placed at row top, column left of a larger destination
 * and the frame around it filled with one pixel value (Const), the nearest
 * edge pixel (Replicate), the image mirrored about its edge pixels without
 * repeating them (Mirror) or the image repeated periodically (Wrap). In-place
 * (IR) forms take the source region's first pixel, which lies inside the
 * destination, and write only the frame. Pixels move as bit patterns; AC4
 * forms keep the destination's fourth channel. Steps are in bytes.
 */
ZYLIMAGE_API StatusCode zyliCopyConstBorder_8u_C1R(const uint8_t* src, int32_t srcStep, RoiSize srcRoiSize, uint8_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left, uint8_t value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_8u_C1IR(uint8_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left, uint8_t value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_8u_C1R_L(const uint8_t* src, int64_t srcStep, RoiSizeL srcRoiSize, uint8_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left, uint8_t value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_8u_C1IR_L(uint8_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left, uint8_t value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_8u_C3R(const uint8_t* src, int32_t srcStep, RoiSize srcRoiSize, uint8_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left, const uint8_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_8u_C3IR(uint8_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left, const uint8_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_8u_C3R_L(const uint8_t* src, int64_t srcStep, RoiSizeL srcRoiSize, uint8_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left, const uint8_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_8u_C3IR_L(uint8_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left, const uint8_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_8u_C4R(const uint8_t* src, int32_t srcStep, RoiSize srcRoiSize, uint8_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left, const uint8_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_8u_C4IR(uint8_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left, const uint8_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_8u_C4R_L(const uint8_t* src, int64_t srcStep, RoiSizeL srcRoiSize, uint8_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left, const uint8_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_8u_C4IR_L(uint8_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left, const uint8_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_8u_AC4R(const uint8_t* src, int32_t srcStep, RoiSize srcRoiSize, uint8_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left, const uint8_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_8u_AC4IR(uint8_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left, const uint8_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_8u_AC4R_L(const uint8_t* src, int64_t srcStep, RoiSizeL srcRoiSize, uint8_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left, const uint8_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_8u_AC4IR_L(uint8_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left, const uint8_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16s_C1R(const int16_t* src, int32_t srcStep, RoiSize srcRoiSize, int16_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left, int16_t value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16s_C1IR(int16_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left, int16_t value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16s_C1R_L(const int16_t* src, int64_t srcStep, RoiSizeL srcRoiSize, int16_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left, int16_t value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16s_C1IR_L(int16_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left, int16_t value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16s_C3R(const int16_t* src, int32_t srcStep, RoiSize srcRoiSize, int16_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left, const int16_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16s_C3IR(int16_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left, const int16_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16s_C3R_L(const int16_t* src, int64_t srcStep, RoiSizeL srcRoiSize, int16_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left, const int16_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16s_C3IR_L(int16_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left, const int16_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16s_C4R(const int16_t* src, int32_t srcStep, RoiSize srcRoiSize, int16_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left, const int16_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16s_C4IR(int16_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left, const int16_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16s_C4R_L(const int16_t* src, int64_t srcStep, RoiSizeL srcRoiSize, int16_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left, const int16_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16s_C4IR_L(int16_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left, const int16_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16s_AC4R(const int16_t* src, int32_t srcStep, RoiSize srcRoiSize, int16_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left, const int16_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16s_AC4IR(int16_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left, const int16_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16s_AC4R_L(const int16_t* src, int64_t srcStep, RoiSizeL srcRoiSize, int16_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left, const int16_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16s_AC4IR_L(int16_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left, const int16_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16u_C1R(const uint16_t* src, int32_t srcStep, RoiSize srcRoiSize, uint16_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left, uint16_t value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16u_C1IR(uint16_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left, uint16_t value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16u_C1R_L(const uint16_t* src, int64_t srcStep, RoiSizeL srcRoiSize, uint16_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left, uint16_t value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16u_C1IR_L(uint16_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left, uint16_t value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16u_C3R(const uint16_t* src, int32_t srcStep, RoiSize srcRoiSize, uint16_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left, const uint16_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16u_C3IR(uint16_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left, const uint16_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16u_C3R_L(const uint16_t* src, int64_t srcStep, RoiSizeL srcRoiSize, uint16_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left, const uint16_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16u_C3IR_L(uint16_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left, const uint16_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16u_C4R(const uint16_t* src, int32_t srcStep, RoiSize srcRoiSize, uint16_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left, const uint16_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16u_C4IR(uint16_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left, const uint16_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16u_C4R_L(const uint16_t* src, int64_t srcStep, RoiSizeL srcRoiSize, uint16_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left, const uint16_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16u_C4IR_L(uint16_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left, const uint16_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16u_AC4R(const uint16_t* src, int32_t srcStep, RoiSize srcRoiSize, uint16_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left, const uint16_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16u_AC4IR(uint16_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left, const uint16_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16u_AC4R_L(const uint16_t* src, int64_t srcStep, RoiSizeL srcRoiSize, uint16_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left, const uint16_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16u_AC4IR_L(uint16_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left, const uint16_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32s_C1R(const int32_t* src, int32_t srcStep, RoiSize srcRoiSize, int32_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left, int32_t value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32s_C1IR(int32_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left, int32_t value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32s_C1R_L(const int32_t* src, int64_t srcStep, RoiSizeL srcRoiSize, int32_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left, int32_t value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32s_C1IR_L(int32_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left, int32_t value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32s_C3R(const int32_t* src, int32_t srcStep, RoiSize srcRoiSize, int32_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left, const int32_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32s_C3IR(int32_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left, const int32_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32s_C3R_L(const int32_t* src, int64_t srcStep, RoiSizeL srcRoiSize, int32_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left, const int32_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32s_C3IR_L(int32_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left, const int32_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32s_C4R(const int32_t* src, int32_t srcStep, RoiSize srcRoiSize, int32_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left, const int32_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32s_C4IR(int32_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left, const int32_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32s_C4R_L(const int32_t* src, int64_t srcStep, RoiSizeL srcRoiSize, int32_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left, const int32_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32s_C4IR_L(int32_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left, const int32_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32s_AC4R(const int32_t* src, int32_t srcStep, RoiSize srcRoiSize, int32_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left, const int32_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32s_AC4IR(int32_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left, const int32_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32s_AC4R_L(const int32_t* src, int64_t srcStep, RoiSizeL srcRoiSize, int32_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left, const int32_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32s_AC4IR_L(int32_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left, const int32_t* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32f_C1R(const float* src, int32_t srcStep, RoiSize srcRoiSize, float* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left, float value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32f_C1IR(float* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left, float value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32f_C1R_L(const float* src, int64_t srcStep, RoiSizeL srcRoiSize, float* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left, float value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32f_C1IR_L(float* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left, float value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32f_C3R(const float* src, int32_t srcStep, RoiSize srcRoiSize, float* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left, const float* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32f_C3IR(float* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left, const float* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32f_C3R_L(const float* src, int64_t srcStep, RoiSizeL srcRoiSize, float* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left, const float* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32f_C3IR_L(float* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left, const float* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32f_C4R(const float* src, int32_t srcStep, RoiSize srcRoiSize, float* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left, const float* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32f_C4IR(float* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left, const float* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32f_C4R_L(const float* src, int64_t srcStep, RoiSizeL srcRoiSize, float* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left, const float* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32f_C4IR_L(float* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left, const float* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32f_AC4R(const float* src, int32_t srcStep, RoiSize srcRoiSize, float* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left, const float* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32f_AC4IR(float* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left, const float* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32f_AC4R_L(const float* src, int64_t srcStep, RoiSizeL srcRoiSize, float* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left, const float* value);
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32f_AC4IR_L(float* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left, const float* value);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_8u_C1R(const uint8_t* src, int32_t srcStep, RoiSize srcRoiSize, uint8_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_8u_C1IR(uint8_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_8u_C1R_L(const uint8_t* src, int64_t srcStep, RoiSizeL srcRoiSize, uint8_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_8u_C1IR_L(uint8_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_8u_C3R(const uint8_t* src, int32_t srcStep, RoiSize srcRoiSize, uint8_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_8u_C3IR(uint8_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_8u_C3R_L(const uint8_t* src, int64_t srcStep, RoiSizeL srcRoiSize, uint8_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_8u_C3IR_L(uint8_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_8u_C4R(const uint8_t* src, int32_t srcStep, RoiSize srcRoiSize, uint8_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_8u_C4IR(uint8_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_8u_C4R_L(const uint8_t* src, int64_t srcStep, RoiSizeL srcRoiSize, uint8_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_8u_C4IR_L(uint8_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_16s_C1R(const int16_t* src, int32_t srcStep, RoiSize srcRoiSize, int16_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_16s_C1IR(int16_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_16s_C1R_L(const int16_t* src, int64_t srcStep, RoiSizeL srcRoiSize, int16_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_16s_C1IR_L(int16_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_16s_C3R(const int16_t* src, int32_t srcStep, RoiSize srcRoiSize, int16_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_16s_C3IR(int16_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_16s_C3R_L(const int16_t* src, int64_t srcStep, RoiSizeL srcRoiSize, int16_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_16s_C3IR_L(int16_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_16s_C4R(const int16_t* src, int32_t srcStep, RoiSize srcRoiSize, int16_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_16s_C4IR(int16_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_16s_C4R_L(const int16_t* src, int64_t srcStep, RoiSizeL srcRoiSize, int16_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_16s_C4IR_L(int16_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_16u_C1R(const uint16_t* src, int32_t srcStep, RoiSize srcRoiSize, uint16_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_16u_C1IR(uint16_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_16u_C1R_L(const uint16_t* src, int64_t srcStep, RoiSizeL srcRoiSize, uint16_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_16u_C1IR_L(uint16_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_16u_C3R(const uint16_t* src, int32_t srcStep, RoiSize srcRoiSize, uint16_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_16u_C3IR(uint16_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_16u_C3R_L(const uint16_t* src, int64_t srcStep, RoiSizeL srcRoiSize, uint16_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_16u_C3IR_L(uint16_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_16u_C4R(const uint16_t* src, int32_t srcStep, RoiSize srcRoiSize, uint16_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_16u_C4IR(uint16_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_16u_C4R_L(const uint16_t* src, int64_t srcStep, RoiSizeL srcRoiSize, uint16_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_16u_C4IR_L(uint16_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_32s_C1R(const int32_t* src, int32_t srcStep, RoiSize srcRoiSize, int32_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_32s_C1IR(int32_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_32s_C1R_L(const int32_t* src, int64_t srcStep, RoiSizeL srcRoiSize, int32_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_32s_C1IR_L(int32_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_32s_C3R(const int32_t* src, int32_t srcStep, RoiSize srcRoiSize, int32_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_32s_C3IR(int32_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_32s_C3R_L(const int32_t* src, int64_t srcStep, RoiSizeL srcRoiSize, int32_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_32s_C3IR_L(int32_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_32s_C4R(const int32_t* src, int32_t srcStep, RoiSize srcRoiSize, int32_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_32s_C4IR(int32_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_32s_C4R_L(const int32_t* src, int64_t srcStep, RoiSizeL srcRoiSize, int32_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_32s_C4IR_L(int32_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_32f_C1R(const float* src, int32_t srcStep, RoiSize srcRoiSize, float* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_32f_C1IR(float* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_32f_C1R_L(const float* src, int64_t srcStep, RoiSizeL srcRoiSize, float* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_32f_C1IR_L(float* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_32f_C3R(const float* src, int32_t srcStep, RoiSize srcRoiSize, float* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_32f_C3IR(float* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_32f_C3R_L(const float* src, int64_t srcStep, RoiSizeL srcRoiSize, float* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_32f_C3IR_L(float* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_32f_C4R(const float* src, int32_t srcStep, RoiSize srcRoiSize, float* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_32f_C4IR(float* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_32f_C4R_L(const float* src, int64_t srcStep, RoiSizeL srcRoiSize, float* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyMirrorBorder_32f_C4IR_L(float* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_8u_C1R(const uint8_t* src, int32_t srcStep, RoiSize srcRoiSize, uint8_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_8u_C1IR(uint8_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_8u_C1R_L(const uint8_t* src, int64_t srcStep, RoiSizeL srcRoiSize, uint8_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_8u_C1IR_L(uint8_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_8u_C3R(const uint8_t* src, int32_t srcStep, RoiSize srcRoiSize, uint8_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_8u_C3IR(uint8_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_8u_C3R_L(const uint8_t* src, int64_t srcStep, RoiSizeL srcRoiSize, uint8_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_8u_C3IR_L(uint8_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_8u_C4R(const uint8_t* src, int32_t srcStep, RoiSize srcRoiSize, uint8_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_8u_C4IR(uint8_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_8u_C4R_L(const uint8_t* src, int64_t srcStep, RoiSizeL srcRoiSize, uint8_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_8u_C4IR_L(uint8_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_8u_AC4R(const uint8_t* src, int32_t srcStep, RoiSize srcRoiSize, uint8_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_8u_AC4IR(uint8_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_8u_AC4R_L(const uint8_t* src, int64_t srcStep, RoiSizeL srcRoiSize, uint8_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_8u_AC4IR_L(uint8_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_16s_C1R(const int16_t* src, int32_t srcStep, RoiSize srcRoiSize, int16_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_16s_C1IR(int16_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_16s_C1R_L(const int16_t* src, int64_t srcStep, RoiSizeL srcRoiSize, int16_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_16s_C1IR_L(int16_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_16s_C3R(const int16_t* src, int32_t srcStep, RoiSize srcRoiSize, int16_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_16s_C3IR(int16_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_16s_C3R_L(const int16_t* src, int64_t srcStep, RoiSizeL srcRoiSize, int16_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_16s_C3IR_L(int16_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_16s_C4R(const int16_t* src, int32_t srcStep, RoiSize srcRoiSize, int16_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_16s_C4IR(int16_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_16s_C4R_L(const int16_t* src, int64_t srcStep, RoiSizeL srcRoiSize, int16_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_16s_C4IR_L(int16_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_16s_AC4R(const int16_t* src, int32_t srcStep, RoiSize srcRoiSize, int16_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_16s_AC4IR(int16_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_16s_AC4R_L(const int16_t* src, int64_t srcStep, RoiSizeL srcRoiSize, int16_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_16s_AC4IR_L(int16_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_16u_C1R(const uint16_t* src, int32_t srcStep, RoiSize srcRoiSize, uint16_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_16u_C1IR(uint16_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_16u_C1R_L(const uint16_t* src, int64_t srcStep, RoiSizeL srcRoiSize, uint16_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_16u_C1IR_L(uint16_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_16u_C3R(const uint16_t* src, int32_t srcStep, RoiSize srcRoiSize, uint16_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_16u_C3IR(uint16_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_16u_C3R_L(const uint16_t* src, int64_t srcStep, RoiSizeL srcRoiSize, uint16_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_16u_C3IR_L(uint16_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_16u_C4R(const uint16_t* src, int32_t srcStep, RoiSize srcRoiSize, uint16_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_16u_C4IR(uint16_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_16u_C4R_L(const uint16_t* src, int64_t srcStep, RoiSizeL srcRoiSize, uint16_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_16u_C4IR_L(uint16_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_16u_AC4R(const uint16_t* src, int32_t srcStep, RoiSize srcRoiSize, uint16_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_16u_AC4IR(uint16_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_16u_AC4R_L(const uint16_t* src, int64_t srcStep, RoiSizeL srcRoiSize, uint16_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_16u_AC4IR_L(uint16_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_32s_C1R(const int32_t* src, int32_t srcStep, RoiSize srcRoiSize, int32_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_32s_C1IR(int32_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_32s_C1R_L(const int32_t* src, int64_t srcStep, RoiSizeL srcRoiSize, int32_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_32s_C1IR_L(int32_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_32s_C3R(const int32_t* src, int32_t srcStep, RoiSize srcRoiSize, int32_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_32s_C3IR(int32_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_32s_C3R_L(const int32_t* src, int64_t srcStep, RoiSizeL srcRoiSize, int32_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_32s_C3IR_L(int32_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_32s_C4R(const int32_t* src, int32_t srcStep, RoiSize srcRoiSize, int32_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_32s_C4IR(int32_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_32s_C4R_L(const int32_t* src, int64_t srcStep, RoiSizeL srcRoiSize, int32_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_32s_C4IR_L(int32_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_32s_AC4R(const int32_t* src, int32_t srcStep, RoiSize srcRoiSize, int32_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_32s_AC4IR(int32_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_32s_AC4R_L(const int32_t* src, int64_t srcStep, RoiSizeL srcRoiSize, int32_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_32s_AC4IR_L(int32_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_32f_C1R(const float* src, int32_t srcStep, RoiSize srcRoiSize, float* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_32f_C1IR(float* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_32f_C1R_L(const float* src, int64_t srcStep, RoiSizeL srcRoiSize, float* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_32f_C1IR_L(float* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_32f_C3R(const float* src, int32_t srcStep, RoiSize srcRoiSize, float* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_32f_C3IR(float* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_32f_C3R_L(const float* src, int64_t srcStep, RoiSizeL srcRoiSize, float* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_32f_C3IR_L(float* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_32f_C4R(const float* src, int32_t srcStep, RoiSize srcRoiSize, float* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_32f_C4IR(float* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_32f_C4R_L(const float* src, int64_t srcStep, RoiSizeL srcRoiSize, float* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_32f_C4IR_L(float* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_32f_AC4R(const float* src, int32_t srcStep, RoiSize srcRoiSize, float* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_32f_AC4IR(float* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_32f_AC4R_L(const float* src, int64_t srcStep, RoiSizeL srcRoiSize, float* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyReplicateBorder_32f_AC4IR_L(float* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyWrapBorder_32s_C1R(const int32_t* src, int32_t srcStep, RoiSize srcRoiSize, int32_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyWrapBorder_32s_C1IR(int32_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyWrapBorder_32s_C1R_L(const int32_t* src, int64_t srcStep, RoiSizeL srcRoiSize, int32_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyWrapBorder_32s_C1IR_L(int32_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyWrapBorder_32f_C1R(const float* src, int32_t srcStep, RoiSize srcRoiSize, float* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyWrapBorder_32f_C1IR(float* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left);
ZYLIMAGE_API StatusCode zyliCopyWrapBorder_32f_C1R_L(const float* src, int64_t srcStep, RoiSizeL srcRoiSize, float* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left);
ZYLIMAGE_API StatusCode zyliCopyWrapBorder_32f_C1IR_L(float* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left);

#ifdef __cplusplus
}
#endif

#endif /* ZYLIMAGE_H */
