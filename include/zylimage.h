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
/* Widening and exact conversions; AC4 forms keep the destination's alpha */
ZYLIMAGE_API StatusCode zyliConvert_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_8u16s_C3R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_8u16s_C4R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_8u16s_AC4R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_8u16u_C1R(const uint8_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_8u16u_C3R(const uint8_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_8u16u_C4R(const uint8_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_8u16u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_8u32s_C1R(const uint8_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_8u32s_C3R(const uint8_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_8u32s_C4R(const uint8_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_8u32s_AC4R(const uint8_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_8u32f_C1R(const uint8_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_8u32f_C3R(const uint8_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_8u32f_C4R(const uint8_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_8u32f_AC4R(const uint8_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_8s32s_C1R(const int8_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_8s32s_C3R(const int8_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_8s32s_C4R(const int8_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_8s32s_AC4R(const int8_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_8s32f_C1R(const int8_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_8s32f_C3R(const int8_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_8s32f_C4R(const int8_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_8s32f_AC4R(const int8_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_16u32s_C1R(const uint16_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_16u32s_C3R(const uint16_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_16u32s_C4R(const uint16_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_16u32s_AC4R(const uint16_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_16u32f_C1R(const uint16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_16u32f_C3R(const uint16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_16u32f_C4R(const uint16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_16u32f_AC4R(const uint16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_16s32s_C1R(const int16_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_16s32s_C3R(const int16_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_16s32s_C4R(const int16_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_16s32s_AC4R(const int16_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_16s32f_C1R(const int16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_16s32f_C3R(const int16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_16s32f_C4R(const int16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_16s32f_AC4R(const int16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_8s16s_C1R(const int8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_8s64f_C1R(const int8_t* pSrc, int32_t srcStep, double* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_16u32u_C1R(const uint16_t* pSrc, int32_t srcStep, uint32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_32s32f_C1R(const int32_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_32u32f_C1R(const uint32_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);

/* Narrowing with saturation; the C1Rs forms change the sign (negative values
 * give 0) */
ZYLIMAGE_API StatusCode zyliConvert_16s8u_C1R(const int16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_16s8u_C3R(const int16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_16s8u_C4R(const int16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_16s8u_AC4R(const int16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_16u8u_C1R(const uint16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_16u8u_C3R(const uint16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_16u8u_C4R(const uint16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_16u8u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_32s8u_C1R(const int32_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_32s8u_C3R(const int32_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_32s8u_C4R(const int32_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_32s8u_AC4R(const int32_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_32s8s_C1R(const int32_t* pSrc, int32_t srcStep, int8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_32s8s_C3R(const int32_t* pSrc, int32_t srcStep, int8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_32s8s_C4R(const int32_t* pSrc, int32_t srcStep, int8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_32s8s_AC4R(const int32_t* pSrc, int32_t srcStep, int8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_8s8u_C1Rs(const int8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_8s16u_C1Rs(const int8_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_8s32u_C1Rs(const int8_t* pSrc, int32_t srcStep, uint32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_16s16u_C1Rs(const int16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_16s32u_C1Rs(const int16_t* pSrc, int32_t srcStep, uint32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliConvert_32s32u_C1Rs(const int32_t* pSrc, int32_t srcStep, uint32_t* pDst, int32_t dstStep, RoiSize roiSize);

/* Floating point to integers with a rounding mode: 0 toward zero, 1 to
 * nearest with ties to even, any other value ties away from zero */
ZYLIMAGE_API StatusCode zyliConvert_32f16s_C1R(const float* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode);
ZYLIMAGE_API StatusCode zyliConvert_32f16s_C3R(const float* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode);
ZYLIMAGE_API StatusCode zyliConvert_32f16s_C4R(const float* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode);
ZYLIMAGE_API StatusCode zyliConvert_32f16s_AC4R(const float* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode);
ZYLIMAGE_API StatusCode zyliConvert_32f16u_C1R(const float* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode);
ZYLIMAGE_API StatusCode zyliConvert_32f16u_C3R(const float* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode);
ZYLIMAGE_API StatusCode zyliConvert_32f16u_C4R(const float* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode);
ZYLIMAGE_API StatusCode zyliConvert_32f16u_AC4R(const float* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode);
ZYLIMAGE_API StatusCode zyliConvert_32f8s_C1R(const float* pSrc, int32_t srcStep, int8_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode);
ZYLIMAGE_API StatusCode zyliConvert_32f8s_C3R(const float* pSrc, int32_t srcStep, int8_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode);
ZYLIMAGE_API StatusCode zyliConvert_32f8s_C4R(const float* pSrc, int32_t srcStep, int8_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode);
ZYLIMAGE_API StatusCode zyliConvert_32f8s_AC4R(const float* pSrc, int32_t srcStep, int8_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode);
ZYLIMAGE_API StatusCode zyliConvert_32f8u_C1R(const float* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode);
ZYLIMAGE_API StatusCode zyliConvert_32f8u_C3R(const float* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode);
ZYLIMAGE_API StatusCode zyliConvert_32f8u_C4R(const float* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode);
ZYLIMAGE_API StatusCode zyliConvert_32f8u_AC4R(const float* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode);

/* Integers times 2^-scaleFactor, rounded by the mode and saturated */
ZYLIMAGE_API StatusCode zyliConvert_16s8s_C1RSfs(const int16_t* pSrc, int32_t srcStep, int8_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliConvert_16u16s_C1RSfs(const uint16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliConvert_16u8s_C1RSfs(const uint16_t* pSrc, int32_t srcStep, int8_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliConvert_8u8s_C1RSfs(const uint8_t* pSrc, int32_t srcStep, int8_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliConvert_32s16s_C1RSfs(const int32_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliConvert_32s16u_C1RSfs(const int32_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliConvert_32u16s_C1RSfs(const uint32_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliConvert_32u16u_C1RSfs(const uint32_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliConvert_32u32s_C1RSfs(const uint32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliConvert_32u8s_C1RSfs(const uint32_t* pSrc, int32_t srcStep, int8_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliConvert_32u8u_C1RSfs(const uint32_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor);

/* Floating point times 2^-scaleFactor, rounded by the mode and saturated */
ZYLIMAGE_API StatusCode zyliConvert_32f16s_C1RSfs(const float* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliConvert_32f16u_C1RSfs(const float* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliConvert_32f8s_C1RSfs(const float* pSrc, int32_t srcStep, int8_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliConvert_32f8u_C1RSfs(const float* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliConvert_32f32s_C1RSfs(const float* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliConvert_64f16s_C1RSfs(const double* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliConvert_64f16u_C1RSfs(const double* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliConvert_64f8s_C1RSfs(const double* pSrc, int32_t srcStep, int8_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliConvert_64f8u_C1RSfs(const double* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliConvert_32f32u_C1RSfs(const float* pSrc, int32_t srcStep, uint32_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliConvert_32f32u_C1IRSfs(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor);

/* Accuracy hint of the linear transforms and scalings: 2 computes in double
 * precision (or rounds exactly), every other value takes the faster path */
typedef int32_t HintAlgorithm;

/* Linear transform with constants: dst = src x mVal + aVal, rounded in the
 * caller's rounding mode and saturated */
ZYLIMAGE_API StatusCode zyliScaleC_8u8s_C1R(const uint8_t* pSrc, int32_t srcStep, double mVal, double aVal, int8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_8u16u_C1R(const uint8_t* pSrc, int32_t srcStep, double mVal, double aVal, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, double mVal, double aVal, int16_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_8u32s_C1R(const uint8_t* pSrc, int32_t srcStep, double mVal, double aVal, int32_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_8u32f_C1R(const uint8_t* pSrc, int32_t srcStep, double mVal, double aVal, float* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_8u64f_C1R(const uint8_t* pSrc, int32_t srcStep, double mVal, double aVal, double* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_8u_C1R(const uint8_t* pSrc, int32_t srcStep, double mVal, double aVal, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_8u_C1IR(uint8_t* pSrcDst, int32_t srcDstStep, double mVal, double aVal, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_8s8u_C1R(const int8_t* pSrc, int32_t srcStep, double mVal, double aVal, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_8s16u_C1R(const int8_t* pSrc, int32_t srcStep, double mVal, double aVal, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_8s16s_C1R(const int8_t* pSrc, int32_t srcStep, double mVal, double aVal, int16_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_8s32s_C1R(const int8_t* pSrc, int32_t srcStep, double mVal, double aVal, int32_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_8s32f_C1R(const int8_t* pSrc, int32_t srcStep, double mVal, double aVal, float* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_8s64f_C1R(const int8_t* pSrc, int32_t srcStep, double mVal, double aVal, double* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_8s_C1R(const int8_t* pSrc, int32_t srcStep, double mVal, double aVal, int8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_8s_C1IR(int8_t* pSrcDst, int32_t srcDstStep, double mVal, double aVal, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_16u8u_C1R(const uint16_t* pSrc, int32_t srcStep, double mVal, double aVal, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_16u8s_C1R(const uint16_t* pSrc, int32_t srcStep, double mVal, double aVal, int8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_16u16s_C1R(const uint16_t* pSrc, int32_t srcStep, double mVal, double aVal, int16_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_16u32s_C1R(const uint16_t* pSrc, int32_t srcStep, double mVal, double aVal, int32_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_16u32f_C1R(const uint16_t* pSrc, int32_t srcStep, double mVal, double aVal, float* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_16u64f_C1R(const uint16_t* pSrc, int32_t srcStep, double mVal, double aVal, double* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_16u_C1R(const uint16_t* pSrc, int32_t srcStep, double mVal, double aVal, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_16u_C1IR(uint16_t* pSrcDst, int32_t srcDstStep, double mVal, double aVal, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_16s8u_C1R(const int16_t* pSrc, int32_t srcStep, double mVal, double aVal, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_16s8s_C1R(const int16_t* pSrc, int32_t srcStep, double mVal, double aVal, int8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_16s16u_C1R(const int16_t* pSrc, int32_t srcStep, double mVal, double aVal, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_16s32s_C1R(const int16_t* pSrc, int32_t srcStep, double mVal, double aVal, int32_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_16s32f_C1R(const int16_t* pSrc, int32_t srcStep, double mVal, double aVal, float* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_16s64f_C1R(const int16_t* pSrc, int32_t srcStep, double mVal, double aVal, double* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_16s_C1R(const int16_t* pSrc, int32_t srcStep, double mVal, double aVal, int16_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_16s_C1IR(int16_t* pSrcDst, int32_t srcDstStep, double mVal, double aVal, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_32s8u_C1R(const int32_t* pSrc, int32_t srcStep, double mVal, double aVal, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_32s8s_C1R(const int32_t* pSrc, int32_t srcStep, double mVal, double aVal, int8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_32s16u_C1R(const int32_t* pSrc, int32_t srcStep, double mVal, double aVal, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_32s16s_C1R(const int32_t* pSrc, int32_t srcStep, double mVal, double aVal, int16_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_32s32f_C1R(const int32_t* pSrc, int32_t srcStep, double mVal, double aVal, float* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_32s64f_C1R(const int32_t* pSrc, int32_t srcStep, double mVal, double aVal, double* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_32s_C1R(const int32_t* pSrc, int32_t srcStep, double mVal, double aVal, int32_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_32s_C1IR(int32_t* pSrcDst, int32_t srcDstStep, double mVal, double aVal, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_32f8u_C1R(const float* pSrc, int32_t srcStep, double mVal, double aVal, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_32f8s_C1R(const float* pSrc, int32_t srcStep, double mVal, double aVal, int8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_32f16u_C1R(const float* pSrc, int32_t srcStep, double mVal, double aVal, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_32f16s_C1R(const float* pSrc, int32_t srcStep, double mVal, double aVal, int16_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_32f32s_C1R(const float* pSrc, int32_t srcStep, double mVal, double aVal, int32_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_32f64f_C1R(const float* pSrc, int32_t srcStep, double mVal, double aVal, double* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_32f_C1R(const float* pSrc, int32_t srcStep, double mVal, double aVal, float* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_32f_C1IR(float* pSrcDst, int32_t srcDstStep, double mVal, double aVal, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_64f8u_C1R(const double* pSrc, int32_t srcStep, double mVal, double aVal, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_64f8s_C1R(const double* pSrc, int32_t srcStep, double mVal, double aVal, int8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_64f16u_C1R(const double* pSrc, int32_t srcStep, double mVal, double aVal, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_64f16s_C1R(const double* pSrc, int32_t srcStep, double mVal, double aVal, int16_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_64f32s_C1R(const double* pSrc, int32_t srcStep, double mVal, double aVal, int32_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_64f32f_C1R(const double* pSrc, int32_t srcStep, double mVal, double aVal, float* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_64f_C1R(const double* pSrc, int32_t srcStep, double mVal, double aVal, double* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScaleC_64f_C1IR(double* pSrcDst, int32_t srcDstStep, double mVal, double aVal, RoiSize roiSize, HintAlgorithm hint);

/* Linear scaling between the full ranges of the types, or a float range */
ZYLIMAGE_API StatusCode zyliScale_16s8u_C1R(const int16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScale_16s8u_C3R(const int16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScale_16s8u_C4R(const int16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScale_16s8u_AC4R(const int16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScale_16u8u_C1R(const uint16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScale_16u8u_C3R(const uint16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScale_16u8u_C4R(const uint16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScale_16u8u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScale_32s8u_C1R(const int32_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScale_32s8u_C3R(const int32_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScale_32s8u_C4R(const int32_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScale_32s8u_AC4R(const int32_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliScale_32f8u_C1R(const float* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, float vMin, float vMax);
ZYLIMAGE_API StatusCode zyliScale_32f8u_C3R(const float* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, float vMin, float vMax);
ZYLIMAGE_API StatusCode zyliScale_32f8u_C4R(const float* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, float vMin, float vMax);
ZYLIMAGE_API StatusCode zyliScale_32f8u_AC4R(const float* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, float vMin, float vMax);
ZYLIMAGE_API StatusCode zyliScale_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliScale_8u16s_C3R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliScale_8u16s_C4R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliScale_8u16s_AC4R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliScale_8u16u_C1R(const uint8_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliScale_8u16u_C3R(const uint8_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliScale_8u16u_C4R(const uint8_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliScale_8u16u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliScale_8u32s_C1R(const uint8_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliScale_8u32s_C3R(const uint8_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliScale_8u32s_C4R(const uint8_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliScale_8u32s_AC4R(const uint8_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliScale_8u32f_C1R(const uint8_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, float vMin, float vMax);
ZYLIMAGE_API StatusCode zyliScale_8u32f_C3R(const uint8_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, float vMin, float vMax);
ZYLIMAGE_API StatusCode zyliScale_8u32f_C4R(const uint8_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, float vMin, float vMax);
ZYLIMAGE_API StatusCode zyliScale_8u32f_AC4R(const uint8_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, float vMin, float vMax);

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

/* Thresholds */
/* Thresholds that clamp: relOp 4 (greater) limits elements from above, 0
 * (less) from below; the levels are one per computed channel. */
ZYLIMAGE_API StatusCode zyliThreshold_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t threshold, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_8u_C1IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t threshold, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pThresholds, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_8u_C3IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint8_t* pThresholds, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pThresholds, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_8u_AC4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint8_t* pThresholds, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int16_t threshold, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_16s_C1IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int16_t threshold, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int16_t* pThresholds, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_16s_C3IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const int16_t* pThresholds, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int16_t* pThresholds, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_16s_AC4IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const int16_t* pThresholds, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, uint16_t threshold, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_16u_C1IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint16_t threshold, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint16_t* pThresholds, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_16u_C3IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint16_t* pThresholds, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint16_t* pThresholds, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_16u_AC4IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint16_t* pThresholds, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, float threshold, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_32f_C1IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float threshold, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const float* pThresholds, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_32f_C3IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float* pThresholds, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const float* pThresholds, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_32f_AC4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float* pThresholds, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_GT_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t threshold);
ZYLIMAGE_API StatusCode zyliThreshold_GT_8u_C1IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t threshold);
ZYLIMAGE_API StatusCode zyliThreshold_GT_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pThresholds);
ZYLIMAGE_API StatusCode zyliThreshold_GT_8u_C3IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint8_t* pThresholds);
ZYLIMAGE_API StatusCode zyliThreshold_GT_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pThresholds);
ZYLIMAGE_API StatusCode zyliThreshold_GT_8u_AC4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint8_t* pThresholds);
ZYLIMAGE_API StatusCode zyliThreshold_GT_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int16_t threshold);
ZYLIMAGE_API StatusCode zyliThreshold_GT_16s_C1IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int16_t threshold);
ZYLIMAGE_API StatusCode zyliThreshold_GT_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int16_t* pThresholds);
ZYLIMAGE_API StatusCode zyliThreshold_GT_16s_C3IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const int16_t* pThresholds);
ZYLIMAGE_API StatusCode zyliThreshold_GT_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int16_t* pThresholds);
ZYLIMAGE_API StatusCode zyliThreshold_GT_16s_AC4IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const int16_t* pThresholds);
ZYLIMAGE_API StatusCode zyliThreshold_GT_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, uint16_t threshold);
ZYLIMAGE_API StatusCode zyliThreshold_GT_16u_C1IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint16_t threshold);
ZYLIMAGE_API StatusCode zyliThreshold_GT_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint16_t* pThresholds);
ZYLIMAGE_API StatusCode zyliThreshold_GT_16u_C3IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint16_t* pThresholds);
ZYLIMAGE_API StatusCode zyliThreshold_GT_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint16_t* pThresholds);
ZYLIMAGE_API StatusCode zyliThreshold_GT_16u_AC4IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint16_t* pThresholds);
ZYLIMAGE_API StatusCode zyliThreshold_GT_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, float threshold);
ZYLIMAGE_API StatusCode zyliThreshold_GT_32f_C1IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float threshold);
ZYLIMAGE_API StatusCode zyliThreshold_GT_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const float* pThresholds);
ZYLIMAGE_API StatusCode zyliThreshold_GT_32f_C3IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float* pThresholds);
ZYLIMAGE_API StatusCode zyliThreshold_GT_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const float* pThresholds);
ZYLIMAGE_API StatusCode zyliThreshold_GT_32f_AC4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float* pThresholds);
ZYLIMAGE_API StatusCode zyliThreshold_LT_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t threshold);
ZYLIMAGE_API StatusCode zyliThreshold_LT_8u_C1IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t threshold);
ZYLIMAGE_API StatusCode zyliThreshold_LT_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pThresholds);
ZYLIMAGE_API StatusCode zyliThreshold_LT_8u_C3IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint8_t* pThresholds);
ZYLIMAGE_API StatusCode zyliThreshold_LT_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pThresholds);
ZYLIMAGE_API StatusCode zyliThreshold_LT_8u_AC4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint8_t* pThresholds);
ZYLIMAGE_API StatusCode zyliThreshold_LT_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int16_t threshold);
ZYLIMAGE_API StatusCode zyliThreshold_LT_16s_C1IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int16_t threshold);
ZYLIMAGE_API StatusCode zyliThreshold_LT_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int16_t* pThresholds);
ZYLIMAGE_API StatusCode zyliThreshold_LT_16s_C3IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const int16_t* pThresholds);
ZYLIMAGE_API StatusCode zyliThreshold_LT_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int16_t* pThresholds);
ZYLIMAGE_API StatusCode zyliThreshold_LT_16s_AC4IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const int16_t* pThresholds);
ZYLIMAGE_API StatusCode zyliThreshold_LT_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, uint16_t threshold);
ZYLIMAGE_API StatusCode zyliThreshold_LT_16u_C1IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint16_t threshold);
ZYLIMAGE_API StatusCode zyliThreshold_LT_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint16_t* pThresholds);
ZYLIMAGE_API StatusCode zyliThreshold_LT_16u_C3IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint16_t* pThresholds);
ZYLIMAGE_API StatusCode zyliThreshold_LT_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint16_t* pThresholds);
ZYLIMAGE_API StatusCode zyliThreshold_LT_16u_AC4IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint16_t* pThresholds);
ZYLIMAGE_API StatusCode zyliThreshold_LT_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, float threshold);
ZYLIMAGE_API StatusCode zyliThreshold_LT_32f_C1IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float threshold);
ZYLIMAGE_API StatusCode zyliThreshold_LT_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const float* pThresholds);
ZYLIMAGE_API StatusCode zyliThreshold_LT_32f_C3IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float* pThresholds);
ZYLIMAGE_API StatusCode zyliThreshold_LT_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const float* pThresholds);
ZYLIMAGE_API StatusCode zyliThreshold_LT_32f_AC4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float* pThresholds);
/* Two-sided thresholds: elements below levelLT become valueLT, elements
 * above levelGT become valueGT, the rest is copied. */
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t levelLT, uint8_t valueLT, uint8_t levelGT, uint8_t valueGT);
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_8u_C1IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t levelLT, uint8_t valueLT, uint8_t levelGT, uint8_t valueGT);
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pLevelLT, const uint8_t* pValueLT, const uint8_t* pLevelGT, const uint8_t* pValueGT);
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_8u_C3IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint8_t* pLevelLT, const uint8_t* pValueLT, const uint8_t* pLevelGT, const uint8_t* pValueGT);
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pLevelLT, const uint8_t* pValueLT, const uint8_t* pLevelGT, const uint8_t* pValueGT);
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_8u_AC4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint8_t* pLevelLT, const uint8_t* pValueLT, const uint8_t* pLevelGT, const uint8_t* pValueGT);
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int16_t levelLT, int16_t valueLT, int16_t levelGT, int16_t valueGT);
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_16s_C1IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int16_t levelLT, int16_t valueLT, int16_t levelGT, int16_t valueGT);
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int16_t* pLevelLT, const int16_t* pValueLT, const int16_t* pLevelGT, const int16_t* pValueGT);
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_16s_C3IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const int16_t* pLevelLT, const int16_t* pValueLT, const int16_t* pLevelGT, const int16_t* pValueGT);
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int16_t* pLevelLT, const int16_t* pValueLT, const int16_t* pLevelGT, const int16_t* pValueGT);
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_16s_AC4IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const int16_t* pLevelLT, const int16_t* pValueLT, const int16_t* pLevelGT, const int16_t* pValueGT);
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, uint16_t levelLT, uint16_t valueLT, uint16_t levelGT, uint16_t valueGT);
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_16u_C1IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint16_t levelLT, uint16_t valueLT, uint16_t levelGT, uint16_t valueGT);
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint16_t* pLevelLT, const uint16_t* pValueLT, const uint16_t* pLevelGT, const uint16_t* pValueGT);
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_16u_C3IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint16_t* pLevelLT, const uint16_t* pValueLT, const uint16_t* pLevelGT, const uint16_t* pValueGT);
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint16_t* pLevelLT, const uint16_t* pValueLT, const uint16_t* pLevelGT, const uint16_t* pValueGT);
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_16u_AC4IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint16_t* pLevelLT, const uint16_t* pValueLT, const uint16_t* pLevelGT, const uint16_t* pValueGT);
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, float levelLT, float valueLT, float levelGT, float valueGT);
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_32f_C1IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float levelLT, float valueLT, float levelGT, float valueGT);
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const float* pLevelLT, const float* pValueLT, const float* pLevelGT, const float* pValueGT);
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_32f_C3IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float* pLevelLT, const float* pValueLT, const float* pLevelGT, const float* pValueGT);
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const float* pLevelLT, const float* pValueLT, const float* pLevelGT, const float* pValueGT);
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_32f_AC4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float* pLevelLT, const float* pValueLT, const float* pLevelGT, const float* pValueGT);
/* Thresholds with a replacement value: elements beyond the level (relOp 4:
 * above, 0: below) become the value. */
ZYLIMAGE_API StatusCode zyliThreshold_Val_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t threshold, uint8_t value, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_Val_8u_C1IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t threshold, uint8_t value, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_Val_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pThresholds, const uint8_t* pValues, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_Val_8u_C3IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint8_t* pThresholds, const uint8_t* pValues, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_Val_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pThresholds, const uint8_t* pValues, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_Val_8u_AC4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint8_t* pThresholds, const uint8_t* pValues, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_Val_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int16_t threshold, int16_t value, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_Val_16s_C1IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int16_t threshold, int16_t value, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_Val_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int16_t* pThresholds, const int16_t* pValues, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_Val_16s_C3IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const int16_t* pThresholds, const int16_t* pValues, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_Val_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int16_t* pThresholds, const int16_t* pValues, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_Val_16s_AC4IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const int16_t* pThresholds, const int16_t* pValues, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_Val_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, uint16_t threshold, uint16_t value, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_Val_16u_C1IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint16_t threshold, uint16_t value, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_Val_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint16_t* pThresholds, const uint16_t* pValues, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_Val_16u_C3IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint16_t* pThresholds, const uint16_t* pValues, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_Val_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint16_t* pThresholds, const uint16_t* pValues, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_Val_16u_AC4IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint16_t* pThresholds, const uint16_t* pValues, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_Val_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, float threshold, float value, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_Val_32f_C1IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float threshold, float value, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_Val_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const float* pThresholds, const float* pValues, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_Val_32f_C3IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float* pThresholds, const float* pValues, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_Val_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const float* pThresholds, const float* pValues, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_Val_32f_AC4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float* pThresholds, const float* pValues, int32_t relOp);
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t threshold, uint8_t value);
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_8u_C1IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t threshold, uint8_t value);
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pThresholds, const uint8_t* pValues);
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_8u_C3IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint8_t* pThresholds, const uint8_t* pValues);
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pThresholds, const uint8_t* pValues);
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_8u_AC4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint8_t* pThresholds, const uint8_t* pValues);
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pThresholds, const uint8_t* pValues);
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_8u_C4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint8_t* pThresholds, const uint8_t* pValues);
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int16_t threshold, int16_t value);
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_16s_C1IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int16_t threshold, int16_t value);
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int16_t* pThresholds, const int16_t* pValues);
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_16s_C3IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const int16_t* pThresholds, const int16_t* pValues);
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int16_t* pThresholds, const int16_t* pValues);
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_16s_AC4IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const int16_t* pThresholds, const int16_t* pValues);
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int16_t* pThresholds, const int16_t* pValues);
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_16s_C4IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const int16_t* pThresholds, const int16_t* pValues);
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, uint16_t threshold, uint16_t value);
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_16u_C1IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint16_t threshold, uint16_t value);
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint16_t* pThresholds, const uint16_t* pValues);
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_16u_C3IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint16_t* pThresholds, const uint16_t* pValues);
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint16_t* pThresholds, const uint16_t* pValues);
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_16u_AC4IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint16_t* pThresholds, const uint16_t* pValues);
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_16u_C4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint16_t* pThresholds, const uint16_t* pValues);
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_16u_C4IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint16_t* pThresholds, const uint16_t* pValues);
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, float threshold, float value);
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_32f_C1IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float threshold, float value);
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const float* pThresholds, const float* pValues);
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_32f_C3IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float* pThresholds, const float* pValues);
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const float* pThresholds, const float* pValues);
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_32f_AC4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float* pThresholds, const float* pValues);
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const float* pThresholds, const float* pValues);
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_32f_C4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float* pThresholds, const float* pValues);
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t threshold, uint8_t value);
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_8u_C1IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t threshold, uint8_t value);
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pThresholds, const uint8_t* pValues);
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_8u_C3IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint8_t* pThresholds, const uint8_t* pValues);
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pThresholds, const uint8_t* pValues);
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_8u_AC4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint8_t* pThresholds, const uint8_t* pValues);
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pThresholds, const uint8_t* pValues);
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_8u_C4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint8_t* pThresholds, const uint8_t* pValues);
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int16_t threshold, int16_t value);
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_16s_C1IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int16_t threshold, int16_t value);
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int16_t* pThresholds, const int16_t* pValues);
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_16s_C3IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const int16_t* pThresholds, const int16_t* pValues);
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int16_t* pThresholds, const int16_t* pValues);
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_16s_AC4IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const int16_t* pThresholds, const int16_t* pValues);
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int16_t* pThresholds, const int16_t* pValues);
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_16s_C4IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const int16_t* pThresholds, const int16_t* pValues);
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, uint16_t threshold, uint16_t value);
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_16u_C1IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint16_t threshold, uint16_t value);
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint16_t* pThresholds, const uint16_t* pValues);
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_16u_C3IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint16_t* pThresholds, const uint16_t* pValues);
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint16_t* pThresholds, const uint16_t* pValues);
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_16u_AC4IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint16_t* pThresholds, const uint16_t* pValues);
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_16u_C4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint16_t* pThresholds, const uint16_t* pValues);
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_16u_C4IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint16_t* pThresholds, const uint16_t* pValues);
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, float threshold, float value);
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_32f_C1IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float threshold, float value);
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const float* pThresholds, const float* pValues);
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_32f_C3IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float* pThresholds, const float* pValues);
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const float* pThresholds, const float* pValues);
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_32f_AC4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float* pThresholds, const float* pValues);
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const float* pThresholds, const float* pValues);
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_32f_C4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float* pThresholds, const float* pValues);

/* Logic */
/* Bitwise logic of two images; in-place forms combine pSrcDst with pSrc.
 * zyliAnd_32s_C1R is zyliAnd_8u_C4R on the same bytes (likewise Or, Xor). */
ZYLIMAGE_API StatusCode zyliAnd_8u_C1R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAnd_8u_C1IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAnd_8u_C3R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAnd_8u_C3IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAnd_8u_C4R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAnd_8u_C4IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAnd_8u_AC4R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAnd_8u_AC4IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAnd_16u_C1R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAnd_16u_C1IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAnd_16u_C3R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAnd_16u_C3IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAnd_16u_C4R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAnd_16u_C4IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAnd_16u_AC4R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAnd_16u_AC4IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAnd_32s_C1R(const int32_t* pSrc1, int32_t src1Step, const int32_t* pSrc2, int32_t src2Step, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAnd_32s_C1IR(const int32_t* pSrc, int32_t srcStep, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAnd_32s_C3R(const int32_t* pSrc1, int32_t src1Step, const int32_t* pSrc2, int32_t src2Step, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAnd_32s_C3IR(const int32_t* pSrc, int32_t srcStep, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAnd_32s_C4R(const int32_t* pSrc1, int32_t src1Step, const int32_t* pSrc2, int32_t src2Step, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAnd_32s_C4IR(const int32_t* pSrc, int32_t srcStep, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAnd_32s_AC4R(const int32_t* pSrc1, int32_t src1Step, const int32_t* pSrc2, int32_t src2Step, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAnd_32s_AC4IR(const int32_t* pSrc, int32_t srcStep, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOr_8u_C1R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOr_8u_C1IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOr_8u_C3R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOr_8u_C3IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOr_8u_C4R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOr_8u_C4IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOr_8u_AC4R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOr_8u_AC4IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOr_16u_C1R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOr_16u_C1IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOr_16u_C3R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOr_16u_C3IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOr_16u_C4R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOr_16u_C4IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOr_16u_AC4R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOr_16u_AC4IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOr_32s_C1R(const int32_t* pSrc1, int32_t src1Step, const int32_t* pSrc2, int32_t src2Step, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOr_32s_C1IR(const int32_t* pSrc, int32_t srcStep, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOr_32s_C3R(const int32_t* pSrc1, int32_t src1Step, const int32_t* pSrc2, int32_t src2Step, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOr_32s_C3IR(const int32_t* pSrc, int32_t srcStep, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOr_32s_C4R(const int32_t* pSrc1, int32_t src1Step, const int32_t* pSrc2, int32_t src2Step, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOr_32s_C4IR(const int32_t* pSrc, int32_t srcStep, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOr_32s_AC4R(const int32_t* pSrc1, int32_t src1Step, const int32_t* pSrc2, int32_t src2Step, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOr_32s_AC4IR(const int32_t* pSrc, int32_t srcStep, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXor_8u_C1R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXor_8u_C1IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXor_8u_C3R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXor_8u_C3IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXor_8u_C4R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXor_8u_C4IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXor_8u_AC4R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXor_8u_AC4IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXor_16u_C1R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXor_16u_C1IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXor_16u_C3R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXor_16u_C3IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXor_16u_C4R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXor_16u_C4IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXor_16u_AC4R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXor_16u_AC4IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXor_32s_C1R(const int32_t* pSrc1, int32_t src1Step, const int32_t* pSrc2, int32_t src2Step, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXor_32s_C1IR(const int32_t* pSrc, int32_t srcStep, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXor_32s_C3R(const int32_t* pSrc1, int32_t src1Step, const int32_t* pSrc2, int32_t src2Step, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXor_32s_C3IR(const int32_t* pSrc, int32_t srcStep, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXor_32s_C4R(const int32_t* pSrc1, int32_t src1Step, const int32_t* pSrc2, int32_t src2Step, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXor_32s_C4IR(const int32_t* pSrc, int32_t srcStep, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXor_32s_AC4R(const int32_t* pSrc1, int32_t src1Step, const int32_t* pSrc2, int32_t src2Step, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXor_32s_AC4IR(const int32_t* pSrc, int32_t srcStep, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
/* Complement of 8-bit images. */
ZYLIMAGE_API StatusCode zyliNot_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliNot_8u_C1IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliNot_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliNot_8u_C3IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliNot_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliNot_8u_C4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliNot_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliNot_8u_AC4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
/* Bitwise logic with constants, one a channel. */
ZYLIMAGE_API StatusCode zyliAndC_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t value, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAndC_8u_C1IR(uint8_t value, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAndC_8u_C3R(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pValues, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAndC_8u_C3IR(const uint8_t* pValues, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAndC_8u_C4R(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pValues, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAndC_8u_C4IR(const uint8_t* pValues, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAndC_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pValues, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAndC_8u_AC4IR(const uint8_t* pValues, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAndC_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t value, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAndC_16u_C1IR(uint16_t value, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAndC_16u_C3R(const uint16_t* pSrc, int32_t srcStep, const uint16_t* pValues, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAndC_16u_C3IR(const uint16_t* pValues, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAndC_16u_C4R(const uint16_t* pSrc, int32_t srcStep, const uint16_t* pValues, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAndC_16u_C4IR(const uint16_t* pValues, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAndC_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, const uint16_t* pValues, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAndC_16u_AC4IR(const uint16_t* pValues, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAndC_32s_C1R(const int32_t* pSrc, int32_t srcStep, int32_t value, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAndC_32s_C1IR(int32_t value, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAndC_32s_C3R(const int32_t* pSrc, int32_t srcStep, const int32_t* pValues, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAndC_32s_C3IR(const int32_t* pValues, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAndC_32s_C4R(const int32_t* pSrc, int32_t srcStep, const int32_t* pValues, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAndC_32s_C4IR(const int32_t* pValues, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAndC_32s_AC4R(const int32_t* pSrc, int32_t srcStep, const int32_t* pValues, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAndC_32s_AC4IR(const int32_t* pValues, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOrC_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t value, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOrC_8u_C1IR(uint8_t value, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOrC_8u_C3R(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pValues, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOrC_8u_C3IR(const uint8_t* pValues, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOrC_8u_C4R(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pValues, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOrC_8u_C4IR(const uint8_t* pValues, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOrC_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pValues, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOrC_8u_AC4IR(const uint8_t* pValues, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOrC_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t value, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOrC_16u_C1IR(uint16_t value, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOrC_16u_C3R(const uint16_t* pSrc, int32_t srcStep, const uint16_t* pValues, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOrC_16u_C3IR(const uint16_t* pValues, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOrC_16u_C4R(const uint16_t* pSrc, int32_t srcStep, const uint16_t* pValues, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOrC_16u_C4IR(const uint16_t* pValues, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOrC_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, const uint16_t* pValues, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOrC_16u_AC4IR(const uint16_t* pValues, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOrC_32s_C1R(const int32_t* pSrc, int32_t srcStep, int32_t value, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOrC_32s_C1IR(int32_t value, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOrC_32s_C3R(const int32_t* pSrc, int32_t srcStep, const int32_t* pValues, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOrC_32s_C3IR(const int32_t* pValues, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOrC_32s_C4R(const int32_t* pSrc, int32_t srcStep, const int32_t* pValues, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOrC_32s_C4IR(const int32_t* pValues, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOrC_32s_AC4R(const int32_t* pSrc, int32_t srcStep, const int32_t* pValues, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliOrC_32s_AC4IR(const int32_t* pValues, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXorC_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t value, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXorC_8u_C1IR(uint8_t value, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXorC_8u_C3R(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pValues, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXorC_8u_C3IR(const uint8_t* pValues, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXorC_8u_C4R(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pValues, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXorC_8u_C4IR(const uint8_t* pValues, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXorC_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pValues, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXorC_8u_AC4IR(const uint8_t* pValues, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXorC_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t value, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXorC_16u_C1IR(uint16_t value, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXorC_16u_C3R(const uint16_t* pSrc, int32_t srcStep, const uint16_t* pValues, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXorC_16u_C3IR(const uint16_t* pValues, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXorC_16u_C4R(const uint16_t* pSrc, int32_t srcStep, const uint16_t* pValues, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXorC_16u_C4IR(const uint16_t* pValues, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXorC_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, const uint16_t* pValues, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXorC_16u_AC4IR(const uint16_t* pValues, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXorC_32s_C1R(const int32_t* pSrc, int32_t srcStep, int32_t value, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXorC_32s_C1IR(int32_t value, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXorC_32s_C3R(const int32_t* pSrc, int32_t srcStep, const int32_t* pValues, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXorC_32s_C3IR(const int32_t* pValues, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXorC_32s_C4R(const int32_t* pSrc, int32_t srcStep, const int32_t* pValues, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXorC_32s_C4IR(const int32_t* pValues, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXorC_32s_AC4R(const int32_t* pSrc, int32_t srcStep, const int32_t* pValues, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliXorC_32s_AC4IR(const int32_t* pValues, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);

/* Shifts */
/* Shifts by constant counts, one a channel; counts of the element width or
 * more clear the element (signed right shifts: fill it with its sign). */
ZYLIMAGE_API StatusCode zyliLShiftC_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint32_t value, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliLShiftC_8u_C1IR(uint32_t value, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliLShiftC_8u_C3R(const uint8_t* pSrc, int32_t srcStep, const uint32_t* pValues, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliLShiftC_8u_C3IR(const uint32_t* pValues, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliLShiftC_8u_C4R(const uint8_t* pSrc, int32_t srcStep, const uint32_t* pValues, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliLShiftC_8u_C4IR(const uint32_t* pValues, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliLShiftC_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, const uint32_t* pValues, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliLShiftC_8u_AC4IR(const uint32_t* pValues, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliLShiftC_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint32_t value, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliLShiftC_16u_C1IR(uint32_t value, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliLShiftC_16u_C3R(const uint16_t* pSrc, int32_t srcStep, const uint32_t* pValues, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliLShiftC_16u_C3IR(const uint32_t* pValues, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliLShiftC_16u_C4R(const uint16_t* pSrc, int32_t srcStep, const uint32_t* pValues, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliLShiftC_16u_C4IR(const uint32_t* pValues, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliLShiftC_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, const uint32_t* pValues, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliLShiftC_16u_AC4IR(const uint32_t* pValues, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliLShiftC_32s_C1R(const int32_t* pSrc, int32_t srcStep, uint32_t value, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliLShiftC_32s_C1IR(uint32_t value, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliLShiftC_32s_C3R(const int32_t* pSrc, int32_t srcStep, const uint32_t* pValues, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliLShiftC_32s_C3IR(const uint32_t* pValues, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliLShiftC_32s_C4R(const int32_t* pSrc, int32_t srcStep, const uint32_t* pValues, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliLShiftC_32s_C4IR(const uint32_t* pValues, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliLShiftC_32s_AC4R(const int32_t* pSrc, int32_t srcStep, const uint32_t* pValues, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliLShiftC_32s_AC4IR(const uint32_t* pValues, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliRShiftC_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint32_t value, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliRShiftC_8u_C1IR(uint32_t value, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliRShiftC_8u_C3R(const uint8_t* pSrc, int32_t srcStep, const uint32_t* pValues, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliRShiftC_8u_C3IR(const uint32_t* pValues, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliRShiftC_8u_C4R(const uint8_t* pSrc, int32_t srcStep, const uint32_t* pValues, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliRShiftC_8u_C4IR(const uint32_t* pValues, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliRShiftC_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, const uint32_t* pValues, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliRShiftC_8u_AC4IR(const uint32_t* pValues, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliRShiftC_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint32_t value, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliRShiftC_16u_C1IR(uint32_t value, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliRShiftC_16u_C3R(const uint16_t* pSrc, int32_t srcStep, const uint32_t* pValues, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliRShiftC_16u_C3IR(const uint32_t* pValues, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliRShiftC_16u_C4R(const uint16_t* pSrc, int32_t srcStep, const uint32_t* pValues, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliRShiftC_16u_C4IR(const uint32_t* pValues, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliRShiftC_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, const uint32_t* pValues, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliRShiftC_16u_AC4IR(const uint32_t* pValues, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliRShiftC_16s_C1R(const int16_t* pSrc, int32_t srcStep, uint32_t value, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliRShiftC_16s_C1IR(uint32_t value, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliRShiftC_16s_C3R(const int16_t* pSrc, int32_t srcStep, const uint32_t* pValues, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliRShiftC_16s_C3IR(const uint32_t* pValues, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliRShiftC_16s_C4R(const int16_t* pSrc, int32_t srcStep, const uint32_t* pValues, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliRShiftC_16s_C4IR(const uint32_t* pValues, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliRShiftC_16s_AC4R(const int16_t* pSrc, int32_t srcStep, const uint32_t* pValues, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliRShiftC_16s_AC4IR(const uint32_t* pValues, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliRShiftC_32s_C1R(const int32_t* pSrc, int32_t srcStep, uint32_t value, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliRShiftC_32s_C1IR(uint32_t value, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliRShiftC_32s_C3R(const int32_t* pSrc, int32_t srcStep, const uint32_t* pValues, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliRShiftC_32s_C3IR(const uint32_t* pValues, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliRShiftC_32s_C4R(const int32_t* pSrc, int32_t srcStep, const uint32_t* pValues, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliRShiftC_32s_C4IR(const uint32_t* pValues, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliRShiftC_32s_AC4R(const int32_t* pSrc, int32_t srcStep, const uint32_t* pValues, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliRShiftC_32s_AC4IR(const uint32_t* pValues, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);

/* Range counts */
/* Pixels of each channel within [lower, upper]; the counts are written, not
 * added to. */
ZYLIMAGE_API StatusCode zyliCountInRange_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, int32_t* pCounts, uint8_t lowerBound, uint8_t upperBound);
ZYLIMAGE_API StatusCode zyliCountInRange_8u_C3R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, int32_t* pCounts, const uint8_t* pLowerBound, const uint8_t* pUpperBound);
ZYLIMAGE_API StatusCode zyliCountInRange_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, int32_t* pCounts, const uint8_t* pLowerBound, const uint8_t* pUpperBound);
ZYLIMAGE_API StatusCode zyliCountInRange_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize roiSize, int32_t* pCounts, float lowerBound, float upperBound);
ZYLIMAGE_API StatusCode zyliCountInRange_32f_C3R(const float* pSrc, int32_t srcStep, RoiSize roiSize, int32_t* pCounts, const float* pLowerBound, const float* pUpperBound);
ZYLIMAGE_API StatusCode zyliCountInRange_32f_AC4R(const float* pSrc, int32_t srcStep, RoiSize roiSize, int32_t* pCounts, const float* pLowerBound, const float* pUpperBound);

/* Otsu threshold */
/* The Otsu threshold level of an 8u image: pixels up to and including it
 * form the lower class. */
ZYLIMAGE_API StatusCode zyliComputeThreshold_Otsu_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pThreshold);

/* Division by constants */
/* Division by constants, one a channel; integers scale by 2^-scaleFactor,
 * round half to even and saturate. */
ZYLIMAGE_API StatusCode zyliDivC_8u_C1RSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t value, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_8u_C1RSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t value, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_8u_C1IRSfs(uint8_t value, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_8u_C1IRSfs_L(uint8_t value, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_8u_C3RSfs(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pValues, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_8u_C3RSfs_L(const uint8_t* pSrc, int64_t srcStep, const uint8_t* pValues, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_8u_C3IRSfs(const uint8_t* pValues, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_8u_C3IRSfs_L(const uint8_t* pValues, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_8u_C4RSfs(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pValues, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_8u_C4RSfs_L(const uint8_t* pSrc, int64_t srcStep, const uint8_t* pValues, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_8u_C4IRSfs(const uint8_t* pValues, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_8u_C4IRSfs_L(const uint8_t* pValues, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_8u_AC4RSfs(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pValues, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_8u_AC4RSfs_L(const uint8_t* pSrc, int64_t srcStep, const uint8_t* pValues, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_8u_AC4IRSfs(const uint8_t* pValues, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_8u_AC4IRSfs_L(const uint8_t* pValues, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_16s_C1RSfs(const int16_t* pSrc, int32_t srcStep, int16_t value, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_16s_C1RSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t value, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_16s_C1IRSfs(int16_t value, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_16s_C1IRSfs_L(int16_t value, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_16s_C3RSfs(const int16_t* pSrc, int32_t srcStep, const int16_t* pValues, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_16s_C3RSfs_L(const int16_t* pSrc, int64_t srcStep, const int16_t* pValues, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_16s_C3IRSfs(const int16_t* pValues, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_16s_C3IRSfs_L(const int16_t* pValues, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_16s_C4RSfs(const int16_t* pSrc, int32_t srcStep, const int16_t* pValues, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_16s_C4RSfs_L(const int16_t* pSrc, int64_t srcStep, const int16_t* pValues, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_16s_C4IRSfs(const int16_t* pValues, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_16s_C4IRSfs_L(const int16_t* pValues, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_16s_AC4RSfs(const int16_t* pSrc, int32_t srcStep, const int16_t* pValues, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_16s_AC4RSfs_L(const int16_t* pSrc, int64_t srcStep, const int16_t* pValues, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_16s_AC4IRSfs(const int16_t* pValues, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_16s_AC4IRSfs_L(const int16_t* pValues, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_16u_C1RSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t value, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_16u_C1RSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t value, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_16u_C1IRSfs(uint16_t value, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_16u_C1IRSfs_L(uint16_t value, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_16u_C3RSfs(const uint16_t* pSrc, int32_t srcStep, const uint16_t* pValues, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_16u_C3RSfs_L(const uint16_t* pSrc, int64_t srcStep, const uint16_t* pValues, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_16u_C3IRSfs(const uint16_t* pValues, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_16u_C3IRSfs_L(const uint16_t* pValues, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_16u_C4RSfs(const uint16_t* pSrc, int32_t srcStep, const uint16_t* pValues, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_16u_C4RSfs_L(const uint16_t* pSrc, int64_t srcStep, const uint16_t* pValues, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_16u_C4IRSfs(const uint16_t* pValues, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_16u_C4IRSfs_L(const uint16_t* pValues, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_16u_AC4RSfs(const uint16_t* pSrc, int32_t srcStep, const uint16_t* pValues, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_16u_AC4RSfs_L(const uint16_t* pSrc, int64_t srcStep, const uint16_t* pValues, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_16u_AC4IRSfs(const uint16_t* pValues, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_16u_AC4IRSfs_L(const uint16_t* pValues, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliDivC_32f_C1R(const float* pSrc, int32_t srcStep, float value, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliDivC_32f_C1R_L(const float* pSrc, int64_t srcStep, float value, float* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliDivC_32f_C1IR(float value, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliDivC_32f_C1IR_L(float value, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliDivC_32f_C3R(const float* pSrc, int32_t srcStep, const float* pValues, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliDivC_32f_C3R_L(const float* pSrc, int64_t srcStep, const float* pValues, float* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliDivC_32f_C3IR(const float* pValues, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliDivC_32f_C3IR_L(const float* pValues, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliDivC_32f_C4R(const float* pSrc, int32_t srcStep, const float* pValues, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliDivC_32f_C4R_L(const float* pSrc, int64_t srcStep, const float* pValues, float* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliDivC_32f_C4IR(const float* pValues, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliDivC_32f_C4IR_L(const float* pValues, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliDivC_32f_AC4R(const float* pSrc, int32_t srcStep, const float* pValues, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliDivC_32f_AC4R_L(const float* pSrc, int64_t srcStep, const float* pValues, float* pDst, int64_t dstStep, RoiSizeL roiSize);
ZYLIMAGE_API StatusCode zyliDivC_32f_AC4IR(const float* pValues, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliDivC_32f_AC4IR_L(const float* pValues, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize);

/* Scaled multiplication by constants */
/* Multiplication by constants taken as fractions of the largest element
 * value: floor(x * value / 255) for 8u, / 65535 for 16u. */
ZYLIMAGE_API StatusCode zyliMulCScale_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t value, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulCScale_8u_C1IR(uint8_t value, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulCScale_8u_C3R(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pValues, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulCScale_8u_C3IR(const uint8_t* pValues, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulCScale_8u_C4R(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pValues, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulCScale_8u_C4IR(const uint8_t* pValues, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulCScale_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pValues, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulCScale_8u_AC4IR(const uint8_t* pValues, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulCScale_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t value, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulCScale_16u_C1IR(uint16_t value, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulCScale_16u_C3R(const uint16_t* pSrc, int32_t srcStep, const uint16_t* pValues, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulCScale_16u_C3IR(const uint16_t* pValues, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulCScale_16u_C4R(const uint16_t* pSrc, int32_t srcStep, const uint16_t* pValues, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulCScale_16u_C4IR(const uint16_t* pValues, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulCScale_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, const uint16_t* pValues, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulCScale_16u_AC4IR(const uint16_t* pValues, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);

/* Multiplication by double-precision constants */
/* Multiplication by double-precision constants, one a channel: hint 2 forms
 * the product in double precision, other hints in single; rndMode 0 rounds
 * toward zero, 1 to nearest even, 2 half away from zero. */
ZYLIMAGE_API StatusCode zyliMulC64f_8u_C1R(const uint8_t* pSrc, int32_t srcStep, const double* pConsts, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t hint, RoundModeCode rndMode);
ZYLIMAGE_API StatusCode zyliMulC64f_8u_C1IR(uint8_t* pSrcDst, int32_t srcDstStep, const double* pConsts, RoiSize roiSize, int32_t hint, RoundModeCode rndMode);
ZYLIMAGE_API StatusCode zyliMulC64f_8u_C3R(const uint8_t* pSrc, int32_t srcStep, const double* pConsts, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t hint, RoundModeCode rndMode);
ZYLIMAGE_API StatusCode zyliMulC64f_8u_C3IR(uint8_t* pSrcDst, int32_t srcDstStep, const double* pConsts, RoiSize roiSize, int32_t hint, RoundModeCode rndMode);
ZYLIMAGE_API StatusCode zyliMulC64f_8u_C4R(const uint8_t* pSrc, int32_t srcStep, const double* pConsts, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t hint, RoundModeCode rndMode);
ZYLIMAGE_API StatusCode zyliMulC64f_8u_C4IR(uint8_t* pSrcDst, int32_t srcDstStep, const double* pConsts, RoiSize roiSize, int32_t hint, RoundModeCode rndMode);
ZYLIMAGE_API StatusCode zyliMulC64f_16u_C1R(const uint16_t* pSrc, int32_t srcStep, const double* pConsts, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t hint, RoundModeCode rndMode);
ZYLIMAGE_API StatusCode zyliMulC64f_16u_C1IR(uint16_t* pSrcDst, int32_t srcDstStep, const double* pConsts, RoiSize roiSize, int32_t hint, RoundModeCode rndMode);
ZYLIMAGE_API StatusCode zyliMulC64f_16u_C3R(const uint16_t* pSrc, int32_t srcStep, const double* pConsts, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t hint, RoundModeCode rndMode);
ZYLIMAGE_API StatusCode zyliMulC64f_16u_C3IR(uint16_t* pSrcDst, int32_t srcDstStep, const double* pConsts, RoiSize roiSize, int32_t hint, RoundModeCode rndMode);
ZYLIMAGE_API StatusCode zyliMulC64f_16u_C4R(const uint16_t* pSrc, int32_t srcStep, const double* pConsts, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t hint, RoundModeCode rndMode);
ZYLIMAGE_API StatusCode zyliMulC64f_16u_C4IR(uint16_t* pSrcDst, int32_t srcDstStep, const double* pConsts, RoiSize roiSize, int32_t hint, RoundModeCode rndMode);
ZYLIMAGE_API StatusCode zyliMulC64f_16s_C1R(const int16_t* pSrc, int32_t srcStep, const double* pConsts, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t hint, RoundModeCode rndMode);
ZYLIMAGE_API StatusCode zyliMulC64f_16s_C1IR(int16_t* pSrcDst, int32_t srcDstStep, const double* pConsts, RoiSize roiSize, int32_t hint, RoundModeCode rndMode);
ZYLIMAGE_API StatusCode zyliMulC64f_16s_C3R(const int16_t* pSrc, int32_t srcStep, const double* pConsts, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t hint, RoundModeCode rndMode);
ZYLIMAGE_API StatusCode zyliMulC64f_16s_C3IR(int16_t* pSrcDst, int32_t srcDstStep, const double* pConsts, RoiSize roiSize, int32_t hint, RoundModeCode rndMode);
ZYLIMAGE_API StatusCode zyliMulC64f_16s_C4R(const int16_t* pSrc, int32_t srcStep, const double* pConsts, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t hint, RoundModeCode rndMode);
ZYLIMAGE_API StatusCode zyliMulC64f_16s_C4IR(int16_t* pSrcDst, int32_t srcDstStep, const double* pConsts, RoiSize roiSize, int32_t hint, RoundModeCode rndMode);
ZYLIMAGE_API StatusCode zyliMulC64f_32f_C1R(const float* pSrc, int32_t srcStep, const double* pConsts, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t hint, RoundModeCode rndMode);
ZYLIMAGE_API StatusCode zyliMulC64f_32f_C1IR(float* pSrcDst, int32_t srcDstStep, const double* pConsts, RoiSize roiSize, int32_t hint, RoundModeCode rndMode);
ZYLIMAGE_API StatusCode zyliMulC64f_32f_C3R(const float* pSrc, int32_t srcStep, const double* pConsts, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t hint, RoundModeCode rndMode);
ZYLIMAGE_API StatusCode zyliMulC64f_32f_C3IR(float* pSrcDst, int32_t srcDstStep, const double* pConsts, RoiSize roiSize, int32_t hint, RoundModeCode rndMode);
ZYLIMAGE_API StatusCode zyliMulC64f_32f_C4R(const float* pSrc, int32_t srcStep, const double* pConsts, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t hint, RoundModeCode rndMode);
ZYLIMAGE_API StatusCode zyliMulC64f_32f_C4IR(float* pSrcDst, int32_t srcDstStep, const double* pConsts, RoiSize roiSize, int32_t hint, RoundModeCode rndMode);

/* Adaptive thresholds */
/* Adaptive thresholds of 8u images: a pixel becomes valGT where it is above
 * the mean of the mask around it less delta, valLE elsewhere; borderType is
 * 0xF0 (every side in memory) or kind 1 (replicate) or 6 (borderValue) with
 * any of the in-memory side flags. The Gaussian spec object is built by
 * zyliThresholdAdaptiveGaussInit in a block of *pSpecSize bytes. */
typedef struct ThresholdAdaptiveGaussSpec ThresholdAdaptiveGaussSpec;
ZYLIMAGE_API StatusCode zyliThresholdAdaptiveBoxGetBufferSize(RoiSize roiSize, RoiSize maskSize, DataTypeCode dataType, int32_t numChannels, int32_t* pBufferSize);
ZYLIMAGE_API StatusCode zyliThresholdAdaptiveBox_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, float delta, uint8_t valGT, uint8_t valLE, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliThresholdAdaptiveBox_8u_C1IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, RoiSize maskSize, float delta, uint8_t valGT, uint8_t valLE, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliThresholdAdaptiveGaussGetBufferSize(RoiSize roiSize, RoiSize maskSize, DataTypeCode dataType, int32_t numChannels, int32_t* pSpecSize, int32_t* pBufferSize);
ZYLIMAGE_API StatusCode zyliThresholdAdaptiveGaussInit(RoiSize roiSize, RoiSize maskSize, DataTypeCode dataType, int32_t numChannels, float sigma, ThresholdAdaptiveGaussSpec* pSpec);
ZYLIMAGE_API StatusCode zyliThresholdAdaptiveGauss_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, float delta, uint8_t valGT, uint8_t valLE, BorderKind borderType, uint8_t borderValue, const ThresholdAdaptiveGaussSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliThresholdAdaptiveGauss_8u_C1IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float delta, uint8_t valGT, uint8_t valLE, BorderKind borderType, uint8_t borderValue, const ThresholdAdaptiveGaussSpec* pSpec, uint8_t* pBuffer);

/* ---- Channels, lookup tables, transposes, mirrors, binary and test images - */

/* Lookup tables: zyliLUT_GetSize reports the bytes of a LutSpec object for an
 * interpolation (1 nearest, 2 linear, 6 cubic), data type, layout (1, 3, 4
 * or 9 for AC4) and level counts; the caller allocates them and the Init of
 * the element type builds the object there from per-channel value
 * and level arrays. The application functions only read it. */
typedef struct LutSpec LutSpec;

ZYLIMAGE_API StatusCode zyliLUT_GetSize(InterpolationKind interpolation, DataTypeCode dataType, int32_t channels, RoiSize roiSize, const int32_t nLevels[], int32_t* pSize);
ZYLIMAGE_API StatusCode zyliLUT_Init_8u(InterpolationKind interpolation, int32_t channels, RoiSize roiSize, const int32_t* pValues[], const int32_t* pLevels[], const int32_t nLevels[], LutSpec* pSpec);
ZYLIMAGE_API StatusCode zyliLUT_Init_16u(InterpolationKind interpolation, int32_t channels, RoiSize roiSize, const int32_t* pValues[], const int32_t* pLevels[], const int32_t nLevels[], LutSpec* pSpec);
ZYLIMAGE_API StatusCode zyliLUT_Init_16s(InterpolationKind interpolation, int32_t channels, RoiSize roiSize, const int32_t* pValues[], const int32_t* pLevels[], const int32_t nLevels[], LutSpec* pSpec);
ZYLIMAGE_API StatusCode zyliLUT_Init_32f(InterpolationKind interpolation, int32_t channels, RoiSize roiSize, const float* pValues[], const float* pLevels[], const int32_t nLevels[], LutSpec* pSpec);
ZYLIMAGE_API StatusCode zyliLUT_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const LutSpec* pSpec);
ZYLIMAGE_API StatusCode zyliLUT_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const LutSpec* pSpec);
ZYLIMAGE_API StatusCode zyliLUT_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const LutSpec* pSpec);
ZYLIMAGE_API StatusCode zyliLUT_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const LutSpec* pSpec);
ZYLIMAGE_API StatusCode zyliLUT_8u_C1IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const LutSpec* pSpec);
ZYLIMAGE_API StatusCode zyliLUT_8u_C3IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const LutSpec* pSpec);
ZYLIMAGE_API StatusCode zyliLUT_8u_C4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const LutSpec* pSpec);
ZYLIMAGE_API StatusCode zyliLUT_8u_AC4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const LutSpec* pSpec);
ZYLIMAGE_API StatusCode zyliLUT_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const LutSpec* pSpec);
ZYLIMAGE_API StatusCode zyliLUT_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const LutSpec* pSpec);
ZYLIMAGE_API StatusCode zyliLUT_16u_C4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const LutSpec* pSpec);
ZYLIMAGE_API StatusCode zyliLUT_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const LutSpec* pSpec);
ZYLIMAGE_API StatusCode zyliLUT_16u_C1IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const LutSpec* pSpec);
ZYLIMAGE_API StatusCode zyliLUT_16u_C3IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const LutSpec* pSpec);
ZYLIMAGE_API StatusCode zyliLUT_16u_C4IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const LutSpec* pSpec);
ZYLIMAGE_API StatusCode zyliLUT_16u_AC4IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const LutSpec* pSpec);
ZYLIMAGE_API StatusCode zyliLUT_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const LutSpec* pSpec);
ZYLIMAGE_API StatusCode zyliLUT_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const LutSpec* pSpec);
ZYLIMAGE_API StatusCode zyliLUT_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const LutSpec* pSpec);
ZYLIMAGE_API StatusCode zyliLUT_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const LutSpec* pSpec);
ZYLIMAGE_API StatusCode zyliLUT_16s_C1IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const LutSpec* pSpec);
ZYLIMAGE_API StatusCode zyliLUT_16s_C3IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const LutSpec* pSpec);
ZYLIMAGE_API StatusCode zyliLUT_16s_C4IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const LutSpec* pSpec);
ZYLIMAGE_API StatusCode zyliLUT_16s_AC4IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const LutSpec* pSpec);
ZYLIMAGE_API StatusCode zyliLUT_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const LutSpec* pSpec);
ZYLIMAGE_API StatusCode zyliLUT_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const LutSpec* pSpec);
ZYLIMAGE_API StatusCode zyliLUT_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const LutSpec* pSpec);
ZYLIMAGE_API StatusCode zyliLUT_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const LutSpec* pSpec);
ZYLIMAGE_API StatusCode zyliLUT_32f_C1IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const LutSpec* pSpec);
ZYLIMAGE_API StatusCode zyliLUT_32f_C3IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const LutSpec* pSpec);
ZYLIMAGE_API StatusCode zyliLUT_32f_C4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const LutSpec* pSpec);
ZYLIMAGE_API StatusCode zyliLUT_32f_AC4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const LutSpec* pSpec);

/* Palettes: destination = palette[source AND (2^nBitSize - 1)], one palette
 * per mapped channel; the 24u forms write three bytes a pixel. */
ZYLIMAGE_API StatusCode zyliLUTPalette_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pTable, int32_t nBitSize);
ZYLIMAGE_API StatusCode zyliLUTPalette_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* const pTable[3], int32_t nBitSize);
ZYLIMAGE_API StatusCode zyliLUTPalette_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* const pTable[4], int32_t nBitSize);
ZYLIMAGE_API StatusCode zyliLUTPalette_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* const pTable[3], int32_t nBitSize);
ZYLIMAGE_API StatusCode zyliLUTPalette_8u24u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pTable, int32_t nBitSize);
ZYLIMAGE_API StatusCode zyliLUTPalette_8u32u_C1R(const uint8_t* pSrc, int32_t srcStep, uint32_t* pDst, int32_t dstStep, RoiSize roiSize, const uint32_t* pTable, int32_t nBitSize);
ZYLIMAGE_API StatusCode zyliLUTPalette_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint16_t* pTable, int32_t nBitSize);
ZYLIMAGE_API StatusCode zyliLUTPalette_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint16_t* const pTable[3], int32_t nBitSize);
ZYLIMAGE_API StatusCode zyliLUTPalette_16u_C4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint16_t* const pTable[4], int32_t nBitSize);
ZYLIMAGE_API StatusCode zyliLUTPalette_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint16_t* const pTable[3], int32_t nBitSize);
ZYLIMAGE_API StatusCode zyliLUTPalette_16u8u_C1R(const uint16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pTable, int32_t nBitSize);
ZYLIMAGE_API StatusCode zyliLUTPalette_16u24u_C1R(const uint16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pTable, int32_t nBitSize);
ZYLIMAGE_API StatusCode zyliLUTPalette_16u32u_C1R(const uint16_t* pSrc, int32_t srcStep, uint32_t* pDst, int32_t dstStep, RoiSize roiSize, const uint32_t* pTable, int32_t nBitSize);

/* Transposition: destination pixel (x, y) = source pixel (y, x); roiSize is
 * the source's. In-place forms take square regions. */
ZYLIMAGE_API StatusCode zyliTranspose_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliTranspose_8u_C1IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliTranspose_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliTranspose_16u_C1IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliTranspose_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliTranspose_16s_C1IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliTranspose_32s_C1R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliTranspose_32s_C1IR(int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliTranspose_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliTranspose_32f_C1IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliTranspose_8u_C4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliTranspose_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliTranspose_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliTranspose_8u_C3IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliTranspose_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliTranspose_16u_C3IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliTranspose_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliTranspose_16s_C3IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliTranspose_16u_C4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliTranspose_16u_C4IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliTranspose_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliTranspose_16s_C4IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliTranspose_32s_C3R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliTranspose_32s_C3IR(int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliTranspose_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliTranspose_32f_C3IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliTranspose_32s_C4R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliTranspose_32s_C4IR(int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliTranspose_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliTranspose_32f_C4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliTranspose_32fc_C1R(const Zyl32fc* pSrc, int32_t srcStep, Zyl32fc* pDst, int32_t dstStep, RoiSize roiSize);

/* Mirroring: flip 0 reverses the row order, 1 the pixel order of every row,
 * 2 both; the one-channel R forms also take 3 (main diagonal) and 4
 * (anti-diagonal), with roiSize the destination's. AC4 forms keep the
 * destination's fourth channel. */
ZYLIMAGE_API StatusCode zyliMirror_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t flip);
ZYLIMAGE_API StatusCode zyliMirror_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t flip);
ZYLIMAGE_API StatusCode zyliMirror_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t flip);
ZYLIMAGE_API StatusCode zyliMirror_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t flip);
ZYLIMAGE_API StatusCode zyliMirror_8u_C1IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t flip);
ZYLIMAGE_API StatusCode zyliMirror_8u_C3IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t flip);
ZYLIMAGE_API StatusCode zyliMirror_8u_C4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t flip);
ZYLIMAGE_API StatusCode zyliMirror_8u_AC4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t flip);
ZYLIMAGE_API StatusCode zyliMirror_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t flip);
ZYLIMAGE_API StatusCode zyliMirror_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t flip);
ZYLIMAGE_API StatusCode zyliMirror_16u_C4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t flip);
ZYLIMAGE_API StatusCode zyliMirror_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t flip);
ZYLIMAGE_API StatusCode zyliMirror_16u_C1IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t flip);
ZYLIMAGE_API StatusCode zyliMirror_16u_C3IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t flip);
ZYLIMAGE_API StatusCode zyliMirror_16u_C4IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t flip);
ZYLIMAGE_API StatusCode zyliMirror_16u_AC4IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t flip);
ZYLIMAGE_API StatusCode zyliMirror_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t flip);
ZYLIMAGE_API StatusCode zyliMirror_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t flip);
ZYLIMAGE_API StatusCode zyliMirror_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t flip);
ZYLIMAGE_API StatusCode zyliMirror_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t flip);
ZYLIMAGE_API StatusCode zyliMirror_16s_C1IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t flip);
ZYLIMAGE_API StatusCode zyliMirror_16s_C3IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t flip);
ZYLIMAGE_API StatusCode zyliMirror_16s_C4IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t flip);
ZYLIMAGE_API StatusCode zyliMirror_16s_AC4IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t flip);
ZYLIMAGE_API StatusCode zyliMirror_32s_C1R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t flip);
ZYLIMAGE_API StatusCode zyliMirror_32s_C3R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t flip);
ZYLIMAGE_API StatusCode zyliMirror_32s_C4R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t flip);
ZYLIMAGE_API StatusCode zyliMirror_32s_AC4R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t flip);
ZYLIMAGE_API StatusCode zyliMirror_32s_C1IR(int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t flip);
ZYLIMAGE_API StatusCode zyliMirror_32s_C3IR(int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t flip);
ZYLIMAGE_API StatusCode zyliMirror_32s_C4IR(int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t flip);
ZYLIMAGE_API StatusCode zyliMirror_32s_AC4IR(int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t flip);
ZYLIMAGE_API StatusCode zyliMirror_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t flip);
ZYLIMAGE_API StatusCode zyliMirror_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t flip);
ZYLIMAGE_API StatusCode zyliMirror_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t flip);
ZYLIMAGE_API StatusCode zyliMirror_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t flip);
ZYLIMAGE_API StatusCode zyliMirror_32f_C1IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t flip);
ZYLIMAGE_API StatusCode zyliMirror_32f_C3IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t flip);
ZYLIMAGE_API StatusCode zyliMirror_32f_C4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t flip);
ZYLIMAGE_API StatusCode zyliMirror_32f_AC4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t flip);

/* Channel swapping: destination channel k = source channel dstOrder[k].
 * From three to four channels an entry of 3 writes val and one of 4 or more
 * keeps the destination's channel. AC4 forms keep the destination's alpha. */
ZYLIMAGE_API StatusCode zyliSwapChannels_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[3]);
ZYLIMAGE_API StatusCode zyliSwapChannels_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[4]);
ZYLIMAGE_API StatusCode zyliSwapChannels_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[3]);
ZYLIMAGE_API StatusCode zyliSwapChannels_8u_C3IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const int32_t dstOrder[3]);
ZYLIMAGE_API StatusCode zyliSwapChannels_8u_C4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const int32_t dstOrder[4]);
ZYLIMAGE_API StatusCode zyliSwapChannels_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[3]);
ZYLIMAGE_API StatusCode zyliSwapChannels_16u_C4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[4]);
ZYLIMAGE_API StatusCode zyliSwapChannels_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[3]);
ZYLIMAGE_API StatusCode zyliSwapChannels_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[3]);
ZYLIMAGE_API StatusCode zyliSwapChannels_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[4]);
ZYLIMAGE_API StatusCode zyliSwapChannels_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[3]);
ZYLIMAGE_API StatusCode zyliSwapChannels_32s_C3R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[3]);
ZYLIMAGE_API StatusCode zyliSwapChannels_32s_C4R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[4]);
ZYLIMAGE_API StatusCode zyliSwapChannels_32s_AC4R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[3]);
ZYLIMAGE_API StatusCode zyliSwapChannels_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[3]);
ZYLIMAGE_API StatusCode zyliSwapChannels_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[4]);
ZYLIMAGE_API StatusCode zyliSwapChannels_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[3]);
ZYLIMAGE_API StatusCode zyliSwapChannels_8u_C3C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[4], uint8_t val);
ZYLIMAGE_API StatusCode zyliSwapChannels_16u_C3C4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[4], uint16_t val);
ZYLIMAGE_API StatusCode zyliSwapChannels_16s_C3C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[4], int16_t val);
ZYLIMAGE_API StatusCode zyliSwapChannels_32s_C3C4R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[4], int32_t val);
ZYLIMAGE_API StatusCode zyliSwapChannels_32f_C3C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[4], float val);
ZYLIMAGE_API StatusCode zyliSwapChannels_8u_C4C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[3]);
ZYLIMAGE_API StatusCode zyliSwapChannels_16u_C4C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[3]);
ZYLIMAGE_API StatusCode zyliSwapChannels_16s_C4C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[3]);
ZYLIMAGE_API StatusCode zyliSwapChannels_32s_C4C3R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[3]);
ZYLIMAGE_API StatusCode zyliSwapChannels_32f_C4C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[3]);

/* Channel duplication: every destination channel = the source element. */
ZYLIMAGE_API StatusCode zyliDup_8u_C1C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliDup_8u_C1C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);

/* Bit-packed binary images: pixel x of a row at bit (offset mod 8) + x from
 * the least significant bit of the row's first byte. GrayToBin sets a bit
 * for a pixel above the threshold; BinToGray writes value1 for 1 bits and
 * value0 for 0 bits. */
ZYLIMAGE_API StatusCode zyliGrayToBin_8u1u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, int32_t dstBitOffset, RoiSize roiSize, uint8_t threshold);
ZYLIMAGE_API StatusCode zyliGrayToBin_16u1u_C1R(const uint16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, int32_t dstBitOffset, RoiSize roiSize, uint16_t threshold);
ZYLIMAGE_API StatusCode zyliGrayToBin_16s1u_C1R(const int16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, int32_t dstBitOffset, RoiSize roiSize, int16_t threshold);
ZYLIMAGE_API StatusCode zyliGrayToBin_32f1u_C1R(const float* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, int32_t dstBitOffset, RoiSize roiSize, float threshold);
ZYLIMAGE_API StatusCode zyliBinToGray_1u8u_C1R(const uint8_t* pSrc, int32_t srcStep, int32_t srcBitOffset, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t value0, uint8_t value1);
ZYLIMAGE_API StatusCode zyliBinToGray_1u16u_C1R(const uint8_t* pSrc, int32_t srcStep, int32_t srcBitOffset, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, uint16_t value0, uint16_t value1);
ZYLIMAGE_API StatusCode zyliBinToGray_1u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int32_t srcBitOffset, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int16_t value0, int16_t value1);
ZYLIMAGE_API StatusCode zyliBinToGray_1u32f_C1R(const uint8_t* pSrc, int32_t srcStep, int32_t srcBitOffset, float* pDst, int32_t dstStep, RoiSize roiSize, float value0, float value1);

/* Test images. Ramps: offset + slope times the column (axis 0), the row (1)
 * or their product (2). Jaehne: sin(r^2 (pi/2) / height) around the centre,
 * scaled to the type. AC4 forms never write the fourth channel. */
ZYLIMAGE_API StatusCode zyliImageRamp_8u_C1R(uint8_t* pDst, int32_t dstStep, RoiSize roiSize, float offset, float slope, int32_t axis);
ZYLIMAGE_API StatusCode zyliImageRamp_8u_C3R(uint8_t* pDst, int32_t dstStep, RoiSize roiSize, float offset, float slope, int32_t axis);
ZYLIMAGE_API StatusCode zyliImageRamp_8u_C4R(uint8_t* pDst, int32_t dstStep, RoiSize roiSize, float offset, float slope, int32_t axis);
ZYLIMAGE_API StatusCode zyliImageRamp_8u_AC4R(uint8_t* pDst, int32_t dstStep, RoiSize roiSize, float offset, float slope, int32_t axis);
ZYLIMAGE_API StatusCode zyliImageRamp_16u_C1R(uint16_t* pDst, int32_t dstStep, RoiSize roiSize, float offset, float slope, int32_t axis);
ZYLIMAGE_API StatusCode zyliImageRamp_16u_C3R(uint16_t* pDst, int32_t dstStep, RoiSize roiSize, float offset, float slope, int32_t axis);
ZYLIMAGE_API StatusCode zyliImageRamp_16u_C4R(uint16_t* pDst, int32_t dstStep, RoiSize roiSize, float offset, float slope, int32_t axis);
ZYLIMAGE_API StatusCode zyliImageRamp_16u_AC4R(uint16_t* pDst, int32_t dstStep, RoiSize roiSize, float offset, float slope, int32_t axis);
ZYLIMAGE_API StatusCode zyliImageRamp_16s_C1R(int16_t* pDst, int32_t dstStep, RoiSize roiSize, float offset, float slope, int32_t axis);
ZYLIMAGE_API StatusCode zyliImageRamp_16s_C3R(int16_t* pDst, int32_t dstStep, RoiSize roiSize, float offset, float slope, int32_t axis);
ZYLIMAGE_API StatusCode zyliImageRamp_16s_C4R(int16_t* pDst, int32_t dstStep, RoiSize roiSize, float offset, float slope, int32_t axis);
ZYLIMAGE_API StatusCode zyliImageRamp_16s_AC4R(int16_t* pDst, int32_t dstStep, RoiSize roiSize, float offset, float slope, int32_t axis);
ZYLIMAGE_API StatusCode zyliImageRamp_32f_C1R(float* pDst, int32_t dstStep, RoiSize roiSize, float offset, float slope, int32_t axis);
ZYLIMAGE_API StatusCode zyliImageRamp_32f_C3R(float* pDst, int32_t dstStep, RoiSize roiSize, float offset, float slope, int32_t axis);
ZYLIMAGE_API StatusCode zyliImageRamp_32f_C4R(float* pDst, int32_t dstStep, RoiSize roiSize, float offset, float slope, int32_t axis);
ZYLIMAGE_API StatusCode zyliImageRamp_32f_AC4R(float* pDst, int32_t dstStep, RoiSize roiSize, float offset, float slope, int32_t axis);
ZYLIMAGE_API StatusCode zyliImageJaehne_8u_C1R(uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliImageJaehne_8u_C3R(uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliImageJaehne_8u_C4R(uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliImageJaehne_8u_AC4R(uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliImageJaehne_16u_C1R(uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliImageJaehne_16u_C3R(uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliImageJaehne_16u_C4R(uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliImageJaehne_16u_AC4R(uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliImageJaehne_16s_C1R(int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliImageJaehne_16s_C3R(int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliImageJaehne_16s_C4R(int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliImageJaehne_16s_AC4R(int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliImageJaehne_32f_C1R(float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliImageJaehne_32f_C3R(float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliImageJaehne_32f_C4R(float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliImageJaehne_32f_AC4R(float* pDst, int32_t dstStep, RoiSize roiSize);
/* ---- Comparison ------------------------------------------------------------ */
/* Masks of one 8u channel: 0xFF where every compared channel (AC4: the
 * first three) stands in the relation, 0x00 elsewhere. cmpOp: 0 less, 1 less
 * or equal, 2 equal, 3 greater or equal, 4 greater (pixel or first source on
 * the left); any other code writes nothing. Float constants: a NaN pixel
 * satisfies greater-or-equal and greater; between two images a NaN fails
 * every relation. EqualEps: |a - b| <= eps in single precision. */

/* Comparison with a constant */
ZYLIMAGE_API StatusCode zyliCompareC_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t value, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp);
ZYLIMAGE_API StatusCode zyliCompareC_8u_C3R(const uint8_t* pSrc, int32_t srcStep, const uint8_t value[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp);
ZYLIMAGE_API StatusCode zyliCompareC_8u_C4R(const uint8_t* pSrc, int32_t srcStep, const uint8_t value[4], uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp);
ZYLIMAGE_API StatusCode zyliCompareC_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, const uint8_t value[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp);
ZYLIMAGE_API StatusCode zyliCompareC_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t value, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp);
ZYLIMAGE_API StatusCode zyliCompareC_16u_C3R(const uint16_t* pSrc, int32_t srcStep, const uint16_t value[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp);
ZYLIMAGE_API StatusCode zyliCompareC_16u_C4R(const uint16_t* pSrc, int32_t srcStep, const uint16_t value[4], uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp);
ZYLIMAGE_API StatusCode zyliCompareC_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, const uint16_t value[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp);
ZYLIMAGE_API StatusCode zyliCompareC_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t value, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp);
ZYLIMAGE_API StatusCode zyliCompareC_16s_C3R(const int16_t* pSrc, int32_t srcStep, const int16_t value[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp);
ZYLIMAGE_API StatusCode zyliCompareC_16s_C4R(const int16_t* pSrc, int32_t srcStep, const int16_t value[4], uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp);
ZYLIMAGE_API StatusCode zyliCompareC_16s_AC4R(const int16_t* pSrc, int32_t srcStep, const int16_t value[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp);
ZYLIMAGE_API StatusCode zyliCompareC_32f_C1R(const float* pSrc, int32_t srcStep, float value, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp);
ZYLIMAGE_API StatusCode zyliCompareC_32f_C3R(const float* pSrc, int32_t srcStep, const float value[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp);
ZYLIMAGE_API StatusCode zyliCompareC_32f_C4R(const float* pSrc, int32_t srcStep, const float value[4], uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp);
ZYLIMAGE_API StatusCode zyliCompareC_32f_AC4R(const float* pSrc, int32_t srcStep, const float value[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp);

/* Comparison of two images */
ZYLIMAGE_API StatusCode zyliCompare_8u_C1R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp);
ZYLIMAGE_API StatusCode zyliCompare_8u_C3R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp);
ZYLIMAGE_API StatusCode zyliCompare_8u_C4R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp);
ZYLIMAGE_API StatusCode zyliCompare_8u_AC4R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp);
ZYLIMAGE_API StatusCode zyliCompare_16u_C1R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp);
ZYLIMAGE_API StatusCode zyliCompare_16u_C3R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp);
ZYLIMAGE_API StatusCode zyliCompare_16u_C4R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp);
ZYLIMAGE_API StatusCode zyliCompare_16u_AC4R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp);
ZYLIMAGE_API StatusCode zyliCompare_16s_C1R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp);
ZYLIMAGE_API StatusCode zyliCompare_16s_C3R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp);
ZYLIMAGE_API StatusCode zyliCompare_16s_C4R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp);
ZYLIMAGE_API StatusCode zyliCompare_16s_AC4R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp);
ZYLIMAGE_API StatusCode zyliCompare_32f_C1R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp);
ZYLIMAGE_API StatusCode zyliCompare_32f_C3R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp);
ZYLIMAGE_API StatusCode zyliCompare_32f_C4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp);
ZYLIMAGE_API StatusCode zyliCompare_32f_AC4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp);

/* Equality within a tolerance */
ZYLIMAGE_API StatusCode zyliCompareEqualEps_32f_C1R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, float eps);
ZYLIMAGE_API StatusCode zyliCompareEqualEps_32f_C3R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, float eps);
ZYLIMAGE_API StatusCode zyliCompareEqualEps_32f_C4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, float eps);
ZYLIMAGE_API StatusCode zyliCompareEqualEps_32f_AC4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, float eps);
ZYLIMAGE_API StatusCode zyliCompareEqualEpsC_32f_C1R(const float* pSrc, int32_t srcStep, float value, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, float eps);
ZYLIMAGE_API StatusCode zyliCompareEqualEpsC_32f_C3R(const float* pSrc, int32_t srcStep, const float value[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize, float eps);
ZYLIMAGE_API StatusCode zyliCompareEqualEpsC_32f_C4R(const float* pSrc, int32_t srcStep, const float value[4], uint8_t* pDst, int32_t dstStep, RoiSize roiSize, float eps);
ZYLIMAGE_API StatusCode zyliCompareEqualEpsC_32f_AC4R(const float* pSrc, int32_t srcStep, const float value[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize, float eps);

/* ---- Alpha composition ----------------------------------------------------- */
/* alphaType: 0 over, 1 in, 2 out, 3 atop, 4 xor, 5 plus on colours that are
 * not premultiplied (the results are premultiplied colours); 6-11 the same
 * operations on premultiplied colours. Full scale: 255, 65535, 32767,
 * 2147483647, 4294967295, 1.0. In-place forms compose pSrc with pSrcDst
 * (the second source). AC4 with per-pixel alpha writes the composed alpha
 * into channel 4; with constant alphas channel 4 keeps its value. AP4:
 * four planes (colour planes, then alpha) sharing one step. Steps are not
 * checked. */

/* Per-pixel alpha */
ZYLIMAGE_API StatusCode zyliAlphaComp_8u_AC1R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaComp_8u_AC4R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaComp_8u_AC4IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaComp_8u_AP4R(const uint8_t* const pSrc1[4], int32_t src1Step, const uint8_t* const pSrc2[4], int32_t src2Step, uint8_t* const pDst[4], int32_t dstStep, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaComp_8u_AP4IR(const uint8_t* const pSrc[4], int32_t srcStep, uint8_t* const pSrcDst[4], int32_t srcDstStep, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaComp_16u_AC1R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaComp_16u_AC4R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaComp_16u_AC4IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaComp_16u_AP4R(const uint16_t* const pSrc1[4], int32_t src1Step, const uint16_t* const pSrc2[4], int32_t src2Step, uint16_t* const pDst[4], int32_t dstStep, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaComp_16u_AP4IR(const uint16_t* const pSrc[4], int32_t srcStep, uint16_t* const pSrcDst[4], int32_t srcDstStep, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaComp_16s_AC1R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaComp_16s_AC4R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaComp_16s_AC4IR(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaComp_32s_AC1R(const int32_t* pSrc1, int32_t src1Step, const int32_t* pSrc2, int32_t src2Step, int32_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaComp_32s_AC4R(const int32_t* pSrc1, int32_t src1Step, const int32_t* pSrc2, int32_t src2Step, int32_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaComp_32s_AC4IR(const int32_t* pSrc, int32_t srcStep, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaComp_32u_AC1R(const uint32_t* pSrc1, int32_t src1Step, const uint32_t* pSrc2, int32_t src2Step, uint32_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaComp_32u_AC4R(const uint32_t* pSrc1, int32_t src1Step, const uint32_t* pSrc2, int32_t src2Step, uint32_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaComp_32u_AC4IR(const uint32_t* pSrc, int32_t srcStep, uint32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaComp_32f_AC1R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaComp_32f_AC4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaComp_32f_AC4IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t alphaType);

/* Constant alpha (alpha1 for the first source, alpha2 for the second) */
ZYLIMAGE_API StatusCode zyliAlphaCompC_8u_C1R(const uint8_t* pSrc1, int32_t src1Step, uint8_t alpha1, const uint8_t* pSrc2, int32_t src2Step, uint8_t alpha2, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaCompC_8u_C1IR(const uint8_t* pSrc, int32_t srcStep, uint8_t alpha1, uint8_t* pSrcDst, int32_t srcDstStep, uint8_t alpha2, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaCompC_8u_C3R(const uint8_t* pSrc1, int32_t src1Step, uint8_t alpha1, const uint8_t* pSrc2, int32_t src2Step, uint8_t alpha2, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaCompC_8u_C3IR(const uint8_t* pSrc, int32_t srcStep, uint8_t alpha1, uint8_t* pSrcDst, int32_t srcDstStep, uint8_t alpha2, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaCompC_8u_C4R(const uint8_t* pSrc1, int32_t src1Step, uint8_t alpha1, const uint8_t* pSrc2, int32_t src2Step, uint8_t alpha2, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaCompC_8u_C4IR(const uint8_t* pSrc, int32_t srcStep, uint8_t alpha1, uint8_t* pSrcDst, int32_t srcDstStep, uint8_t alpha2, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaCompC_8u_AC4R(const uint8_t* pSrc1, int32_t src1Step, uint8_t alpha1, const uint8_t* pSrc2, int32_t src2Step, uint8_t alpha2, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaCompC_8u_AC4IR(const uint8_t* pSrc, int32_t srcStep, uint8_t alpha1, uint8_t* pSrcDst, int32_t srcDstStep, uint8_t alpha2, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaCompC_8u_AP4R(const uint8_t* const pSrc1[4], int32_t src1Step, uint8_t alpha1, const uint8_t* const pSrc2[4], int32_t src2Step, uint8_t alpha2, uint8_t* const pDst[4], int32_t dstStep, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaCompC_8u_AP4IR(const uint8_t* const pSrc[4], int32_t srcStep, uint8_t alpha1, uint8_t* const pSrcDst[4], int32_t srcDstStep, uint8_t alpha2, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaCompC_16u_C1R(const uint16_t* pSrc1, int32_t src1Step, uint16_t alpha1, const uint16_t* pSrc2, int32_t src2Step, uint16_t alpha2, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaCompC_16u_C1IR(const uint16_t* pSrc, int32_t srcStep, uint16_t alpha1, uint16_t* pSrcDst, int32_t srcDstStep, uint16_t alpha2, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaCompC_16u_C3R(const uint16_t* pSrc1, int32_t src1Step, uint16_t alpha1, const uint16_t* pSrc2, int32_t src2Step, uint16_t alpha2, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaCompC_16u_C3IR(const uint16_t* pSrc, int32_t srcStep, uint16_t alpha1, uint16_t* pSrcDst, int32_t srcDstStep, uint16_t alpha2, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaCompC_16u_C4R(const uint16_t* pSrc1, int32_t src1Step, uint16_t alpha1, const uint16_t* pSrc2, int32_t src2Step, uint16_t alpha2, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaCompC_16u_C4IR(const uint16_t* pSrc, int32_t srcStep, uint16_t alpha1, uint16_t* pSrcDst, int32_t srcDstStep, uint16_t alpha2, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaCompC_16u_AC4R(const uint16_t* pSrc1, int32_t src1Step, uint16_t alpha1, const uint16_t* pSrc2, int32_t src2Step, uint16_t alpha2, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaCompC_16u_AC4IR(const uint16_t* pSrc, int32_t srcStep, uint16_t alpha1, uint16_t* pSrcDst, int32_t srcDstStep, uint16_t alpha2, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaCompC_16u_AP4R(const uint16_t* const pSrc1[4], int32_t src1Step, uint16_t alpha1, const uint16_t* const pSrc2[4], int32_t src2Step, uint16_t alpha2, uint16_t* const pDst[4], int32_t dstStep, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaCompC_16u_AP4IR(const uint16_t* const pSrc[4], int32_t srcStep, uint16_t alpha1, uint16_t* const pSrcDst[4], int32_t srcDstStep, uint16_t alpha2, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaCompC_16s_C1R(const int16_t* pSrc1, int32_t src1Step, int16_t alpha1, const int16_t* pSrc2, int32_t src2Step, int16_t alpha2, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaCompC_16s_C1IR(const int16_t* pSrc, int32_t srcStep, int16_t alpha1, int16_t* pSrcDst, int32_t srcDstStep, int16_t alpha2, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaCompC_32s_C1R(const int32_t* pSrc1, int32_t src1Step, int32_t alpha1, const int32_t* pSrc2, int32_t src2Step, int32_t alpha2, int32_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaCompC_32s_C1IR(const int32_t* pSrc, int32_t srcStep, int32_t alpha1, int32_t* pSrcDst, int32_t srcDstStep, int32_t alpha2, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaCompC_32u_C1R(const uint32_t* pSrc1, int32_t src1Step, uint32_t alpha1, const uint32_t* pSrc2, int32_t src2Step, uint32_t alpha2, uint32_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaCompC_32u_C1IR(const uint32_t* pSrc, int32_t srcStep, uint32_t alpha1, uint32_t* pSrcDst, int32_t srcDstStep, uint32_t alpha2, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaCompC_32f_C1R(const float* pSrc1, int32_t src1Step, float alpha1, const float* pSrc2, int32_t src2Step, float alpha2, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType);
ZYLIMAGE_API StatusCode zyliAlphaCompC_32f_C1IR(const float* pSrc, int32_t srcStep, float alpha1, float* pSrcDst, int32_t srcDstStep, float alpha2, RoiSize roiSize, int32_t alphaType);

/* Premultiplication by a constant alpha, and by each pixel's own alpha */
ZYLIMAGE_API StatusCode zyliAlphaPremulC_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t alpha, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAlphaPremulC_8u_C1IR(uint8_t alpha, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAlphaPremulC_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t alpha, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAlphaPremulC_8u_C3IR(uint8_t alpha, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAlphaPremulC_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t alpha, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAlphaPremulC_8u_C4IR(uint8_t alpha, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAlphaPremulC_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t alpha, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAlphaPremulC_8u_AC4IR(uint8_t alpha, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAlphaPremulC_8u_AP4R(const uint8_t* const pSrc[4], int32_t srcStep, uint8_t alpha, uint8_t* const pDst[4], int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAlphaPremulC_8u_AP4IR(uint8_t alpha, uint8_t* const pSrcDst[4], int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAlphaPremulC_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t alpha, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAlphaPremulC_16u_C1IR(uint16_t alpha, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAlphaPremulC_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t alpha, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAlphaPremulC_16u_C3IR(uint16_t alpha, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAlphaPremulC_16u_C4R(const uint16_t* pSrc, int32_t srcStep, uint16_t alpha, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAlphaPremulC_16u_C4IR(uint16_t alpha, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAlphaPremulC_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t alpha, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAlphaPremulC_16u_AC4IR(uint16_t alpha, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAlphaPremulC_16u_AP4R(const uint16_t* const pSrc[4], int32_t srcStep, uint16_t alpha, uint16_t* const pDst[4], int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAlphaPremulC_16u_AP4IR(uint16_t alpha, uint16_t* const pSrcDst[4], int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAlphaPremul_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAlphaPremul_8u_AC4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAlphaPremul_8u_AP4R(const uint8_t* const pSrc[4], int32_t srcStep, uint8_t* const pDst[4], int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAlphaPremul_8u_AP4IR(uint8_t* const pSrcDst[4], int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAlphaPremul_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAlphaPremul_16u_AC4IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAlphaPremul_16u_AP4R(const uint16_t* const pSrc[4], int32_t srcStep, uint16_t* const pDst[4], int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliAlphaPremul_16u_AP4IR(uint16_t* const pSrcDst[4], int32_t srcDstStep, RoiSize roiSize);

/* Colour key: pixels of pSrc1 equal to the key (every channel) take pSrc2's
 * pixel. The alpha form composes the other pixels by codes 0-5 with two
 * constant alphas and keeps the destination's channel 4. */
ZYLIMAGE_API StatusCode zyliCompColorKey_8u_C1R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t colorKey);
ZYLIMAGE_API StatusCode zyliCompColorKey_8u_C3R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t colorKey[3]);
ZYLIMAGE_API StatusCode zyliCompColorKey_8u_C4R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t colorKey[4]);
ZYLIMAGE_API StatusCode zyliCompColorKey_16u_C1R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, uint16_t colorKey);
ZYLIMAGE_API StatusCode zyliCompColorKey_16u_C3R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint16_t colorKey[3]);
ZYLIMAGE_API StatusCode zyliCompColorKey_16u_C4R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint16_t colorKey[4]);
ZYLIMAGE_API StatusCode zyliCompColorKey_16s_C1R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int16_t colorKey);
ZYLIMAGE_API StatusCode zyliCompColorKey_16s_C3R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int16_t colorKey[3]);
ZYLIMAGE_API StatusCode zyliCompColorKey_16s_C4R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int16_t colorKey[4]);
ZYLIMAGE_API StatusCode zyliAlphaCompColorKey_8u_AC4R(const uint8_t* pSrc1, int32_t src1Step, uint8_t alpha1, const uint8_t* pSrc2, int32_t src2Step, uint8_t alpha2, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t colorKey[4], int32_t alphaType);

/* ---- General filter with border -------------------------------------------- */

/* A kernel applied in its own orientation (a correlation) over a region whose
 * outside is built by a border rule or read from memory: size the memory,
 * build the spec object from a 16-bit kernel with divisor, a float or a
 * double kernel, then filter. The spec object lives in caller memory. */
typedef struct FilterBorderSpec FilterBorderSpec;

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

/* The mean of a mask of maskSize pixels around every pixel (anchor at
 * ((w - 1) / 2, (h - 1) / 2)), the outside built by a border rule (replicate,
 * mirror, constant) or read from memory; in place when pSrc equals pDst. The
 * work buffer's size comes from zyliFilterBoxBorderGetBufferSize (also
 * zyliSumWindowGetBufferSize); one sized for a region serves every smaller
 * one. zyliFilterBox_64f_C1R reads its surroundings from memory and places
 * the mask by its anchor. */

ZYLIMAGE_API StatusCode zyliFilterBoxBorderGetBufferSize(RoiSize roiSize, RoiSize maskSize, DataTypeCode dataType, int32_t numChannels, int32_t* pBufferSize);
ZYLIMAGE_API StatusCode zyliSumWindowGetBufferSize(RoiSize roiSize, RoiSize maskSize, DataTypeCode dataType, int32_t numChannels, int32_t* pBufferSize);
ZYLIMAGE_API StatusCode zyliFilterBoxBorder_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const uint8_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBoxBorder_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const uint8_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBoxBorder_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const uint8_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBoxBorder_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const uint8_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBoxBorder_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const uint16_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBoxBorder_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const uint16_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBoxBorder_16u_C4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const uint16_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBoxBorder_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const uint16_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBoxBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const int16_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBoxBorder_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const int16_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBoxBorder_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const int16_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBoxBorder_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const int16_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBoxBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const float* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBoxBorder_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const float* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBoxBorder_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const float* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBoxBorder_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const float* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBox_64f_C1R(const double* pSrc, int32_t srcStep, double* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, ImagePoint anchor);

/* ---- Norms ------------------------------------------------------------------ */

/* Per channel (C4: all four) of one image (Norm), of the difference of two
 * (NormDiff, first minus second) or of that difference relative to the
 * second image (NormRel, ||first - second|| / ||second||): the largest
 * magnitude (Inf), the sum of magnitudes (L1) or the root of the sum of
 * squares (L2), one double a channel. Integer norms are exact while below
 * 2^53. The float L1 and L2 forms sum in single precision unless hint is 2,
 * which sums in double precision. NormRel writes a NaN (both norms zero) or
 * +infinity (second norm zero) and returns StatusWarnDivByZero where the
 * second image's norm is zero. */
ZYLIMAGE_API StatusCode zyliNorm_Inf_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNorm_Inf_8u_C3R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNorm_Inf_8u_C4R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNorm_Inf_16u_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNorm_Inf_16u_C3R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNorm_Inf_16u_C4R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNorm_Inf_16s_C1R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNorm_Inf_16s_C3R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNorm_Inf_16s_C4R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNorm_Inf_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNorm_Inf_32f_C3R(const float* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNorm_Inf_32f_C4R(const float* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormDiff_Inf_8u_C1R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormDiff_Inf_8u_C3R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormDiff_Inf_8u_C4R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormDiff_Inf_16u_C1R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormDiff_Inf_16u_C3R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormDiff_Inf_16u_C4R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormDiff_Inf_16s_C1R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormDiff_Inf_16s_C3R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormDiff_Inf_16s_C4R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormDiff_Inf_32f_C1R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormDiff_Inf_32f_C3R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormDiff_Inf_32f_C4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormRel_Inf_8u_C1R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormRel_Inf_8u_C3R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormRel_Inf_8u_C4R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormRel_Inf_16u_C1R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormRel_Inf_16u_C3R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormRel_Inf_16u_C4R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormRel_Inf_16s_C1R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormRel_Inf_16s_C3R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormRel_Inf_16s_C4R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormRel_Inf_32f_C1R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormRel_Inf_32f_C3R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormRel_Inf_32f_C4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNorm_L1_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNorm_L1_8u_C3R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNorm_L1_8u_C4R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNorm_L1_16u_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNorm_L1_16u_C3R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNorm_L1_16u_C4R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNorm_L1_16s_C1R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNorm_L1_16s_C3R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNorm_L1_16s_C4R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNorm_L1_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue, int32_t hint);
ZYLIMAGE_API StatusCode zyliNorm_L1_32f_C3R(const float* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue, int32_t hint);
ZYLIMAGE_API StatusCode zyliNorm_L1_32f_C4R(const float* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue, int32_t hint);
ZYLIMAGE_API StatusCode zyliNormDiff_L1_8u_C1R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormDiff_L1_8u_C3R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormDiff_L1_8u_C4R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormDiff_L1_16u_C1R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormDiff_L1_16u_C3R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormDiff_L1_16u_C4R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormDiff_L1_16s_C1R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormDiff_L1_16s_C3R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormDiff_L1_16s_C4R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormDiff_L1_32f_C1R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue, int32_t hint);
ZYLIMAGE_API StatusCode zyliNormDiff_L1_32f_C3R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue, int32_t hint);
ZYLIMAGE_API StatusCode zyliNormDiff_L1_32f_C4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue, int32_t hint);
ZYLIMAGE_API StatusCode zyliNorm_L2_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNorm_L2_8u_C3R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNorm_L2_8u_C4R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNorm_L2_16u_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNorm_L2_16u_C3R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNorm_L2_16u_C4R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNorm_L2_16s_C1R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNorm_L2_16s_C3R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNorm_L2_16s_C4R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNorm_L2_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue, int32_t hint);
ZYLIMAGE_API StatusCode zyliNorm_L2_32f_C3R(const float* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue, int32_t hint);
ZYLIMAGE_API StatusCode zyliNorm_L2_32f_C4R(const float* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue, int32_t hint);
ZYLIMAGE_API StatusCode zyliNormDiff_L2_8u_C1R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormDiff_L2_8u_C3R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormDiff_L2_8u_C4R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormDiff_L2_16u_C1R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormDiff_L2_16u_C3R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormDiff_L2_16u_C4R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormDiff_L2_16s_C1R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormDiff_L2_16s_C3R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormDiff_L2_16s_C4R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormDiff_L2_32f_C1R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue, int32_t hint);
ZYLIMAGE_API StatusCode zyliNormDiff_L2_32f_C3R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue, int32_t hint);
ZYLIMAGE_API StatusCode zyliNormDiff_L2_32f_C4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue, int32_t hint);
ZYLIMAGE_API StatusCode zyliNormRel_L1_8u_C1R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormRel_L1_8u_C3R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormRel_L1_8u_C4R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormRel_L1_16u_C1R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormRel_L1_16u_C3R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormRel_L1_16u_C4R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormRel_L1_16s_C1R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormRel_L1_16s_C3R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormRel_L1_16s_C4R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormRel_L1_32f_C1R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue, int32_t hint);
ZYLIMAGE_API StatusCode zyliNormRel_L1_32f_C3R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue, int32_t hint);
ZYLIMAGE_API StatusCode zyliNormRel_L1_32f_C4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue, int32_t hint);
ZYLIMAGE_API StatusCode zyliNormRel_L2_8u_C1R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormRel_L2_8u_C3R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormRel_L2_8u_C4R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormRel_L2_16u_C1R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormRel_L2_16u_C3R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormRel_L2_16u_C4R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormRel_L2_16s_C1R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormRel_L2_16s_C3R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormRel_L2_16s_C4R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue);
ZYLIMAGE_API StatusCode zyliNormRel_L2_32f_C1R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue, int32_t hint);
ZYLIMAGE_API StatusCode zyliNormRel_L2_32f_C3R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue, int32_t hint);
ZYLIMAGE_API StatusCode zyliNormRel_L2_32f_C4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue, int32_t hint);

/* ---- Statistics ------------------------------------------------------------- */

/* Sums and means per channel (C4: all four) as doubles; integer sums exact
 * while below 2^53. Any step, zero and negative ones too. The 32f forms sum
 * rows wider than 16 pixels (13 for C3) in double precision when hint is 2
 * and in single precision otherwise. */
ZYLIMAGE_API StatusCode zyliSum_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pSum);
ZYLIMAGE_API StatusCode zyliSum_8u_C3R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pSum);
ZYLIMAGE_API StatusCode zyliSum_8u_C4R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pSum);
ZYLIMAGE_API StatusCode zyliSum_16u_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pSum);
ZYLIMAGE_API StatusCode zyliSum_16u_C3R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pSum);
ZYLIMAGE_API StatusCode zyliSum_16u_C4R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pSum);
ZYLIMAGE_API StatusCode zyliSum_16s_C1R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pSum);
ZYLIMAGE_API StatusCode zyliSum_16s_C3R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pSum);
ZYLIMAGE_API StatusCode zyliSum_16s_C4R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pSum);
ZYLIMAGE_API StatusCode zyliSum_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize roiSize, double* pSum, int32_t hint);
ZYLIMAGE_API StatusCode zyliSum_32f_C3R(const float* pSrc, int32_t srcStep, RoiSize roiSize, double* pSum, int32_t hint);
ZYLIMAGE_API StatusCode zyliSum_32f_C4R(const float* pSrc, int32_t srcStep, RoiSize roiSize, double* pSum, int32_t hint);
ZYLIMAGE_API StatusCode zyliMean_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pMean);
ZYLIMAGE_API StatusCode zyliMean_8u_C3R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pMean);
ZYLIMAGE_API StatusCode zyliMean_8u_C4R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pMean);
ZYLIMAGE_API StatusCode zyliMean_16u_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pMean);
ZYLIMAGE_API StatusCode zyliMean_16u_C3R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pMean);
ZYLIMAGE_API StatusCode zyliMean_16u_C4R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pMean);
ZYLIMAGE_API StatusCode zyliMean_16s_C1R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pMean);
ZYLIMAGE_API StatusCode zyliMean_16s_C3R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pMean);
ZYLIMAGE_API StatusCode zyliMean_16s_C4R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pMean);
ZYLIMAGE_API StatusCode zyliMean_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize roiSize, double* pMean, int32_t hint);
ZYLIMAGE_API StatusCode zyliMean_32f_C3R(const float* pSrc, int32_t srcStep, RoiSize roiSize, double* pMean, int32_t hint);
ZYLIMAGE_API StatusCode zyliMean_32f_C4R(const float* pSrc, int32_t srcStep, RoiSize roiSize, double* pMean, int32_t hint);

/* Minimum, maximum, or both, of every channel (AC4: the three colour
 * channels; one result element a reported channel). Any step. Float results
 * follow fixed comparison orders where NaN, infinities or signed zeros
 * occur. */
ZYLIMAGE_API StatusCode zyliMin_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMin);
ZYLIMAGE_API StatusCode zyliMin_8u_C3R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMin);
ZYLIMAGE_API StatusCode zyliMin_8u_C4R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMin);
ZYLIMAGE_API StatusCode zyliMin_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMin);
ZYLIMAGE_API StatusCode zyliMin_16u_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMin);
ZYLIMAGE_API StatusCode zyliMin_16u_C3R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMin);
ZYLIMAGE_API StatusCode zyliMin_16u_C4R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMin);
ZYLIMAGE_API StatusCode zyliMin_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMin);
ZYLIMAGE_API StatusCode zyliMin_16s_C1R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMin);
ZYLIMAGE_API StatusCode zyliMin_16s_C3R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMin);
ZYLIMAGE_API StatusCode zyliMin_16s_C4R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMin);
ZYLIMAGE_API StatusCode zyliMin_16s_AC4R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMin);
ZYLIMAGE_API StatusCode zyliMin_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMin);
ZYLIMAGE_API StatusCode zyliMin_32f_C3R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMin);
ZYLIMAGE_API StatusCode zyliMin_32f_C4R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMin);
ZYLIMAGE_API StatusCode zyliMin_32f_AC4R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMin);
ZYLIMAGE_API StatusCode zyliMax_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMax);
ZYLIMAGE_API StatusCode zyliMax_8u_C3R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMax);
ZYLIMAGE_API StatusCode zyliMax_8u_C4R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMax);
ZYLIMAGE_API StatusCode zyliMax_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMax);
ZYLIMAGE_API StatusCode zyliMax_16u_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMax);
ZYLIMAGE_API StatusCode zyliMax_16u_C3R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMax);
ZYLIMAGE_API StatusCode zyliMax_16u_C4R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMax);
ZYLIMAGE_API StatusCode zyliMax_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMax);
ZYLIMAGE_API StatusCode zyliMax_16s_C1R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMax);
ZYLIMAGE_API StatusCode zyliMax_16s_C3R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMax);
ZYLIMAGE_API StatusCode zyliMax_16s_C4R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMax);
ZYLIMAGE_API StatusCode zyliMax_16s_AC4R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMax);
ZYLIMAGE_API StatusCode zyliMax_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMax);
ZYLIMAGE_API StatusCode zyliMax_32f_C3R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMax);
ZYLIMAGE_API StatusCode zyliMax_32f_C4R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMax);
ZYLIMAGE_API StatusCode zyliMax_32f_AC4R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMax);
ZYLIMAGE_API StatusCode zyliMinMax_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMin, uint8_t* pMax);
ZYLIMAGE_API StatusCode zyliMinMax_8u_C3R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMin, uint8_t* pMax);
ZYLIMAGE_API StatusCode zyliMinMax_8u_C4R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMin, uint8_t* pMax);
ZYLIMAGE_API StatusCode zyliMinMax_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMin, uint8_t* pMax);
ZYLIMAGE_API StatusCode zyliMinMax_16u_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMin, uint16_t* pMax);
ZYLIMAGE_API StatusCode zyliMinMax_16u_C3R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMin, uint16_t* pMax);
ZYLIMAGE_API StatusCode zyliMinMax_16u_C4R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMin, uint16_t* pMax);
ZYLIMAGE_API StatusCode zyliMinMax_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMin, uint16_t* pMax);
ZYLIMAGE_API StatusCode zyliMinMax_16s_C1R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMin, int16_t* pMax);
ZYLIMAGE_API StatusCode zyliMinMax_16s_C3R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMin, int16_t* pMax);
ZYLIMAGE_API StatusCode zyliMinMax_16s_C4R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMin, int16_t* pMax);
ZYLIMAGE_API StatusCode zyliMinMax_16s_AC4R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMin, int16_t* pMax);
ZYLIMAGE_API StatusCode zyliMinMax_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMin, float* pMax);
ZYLIMAGE_API StatusCode zyliMinMax_32f_C3R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMin, float* pMax);
ZYLIMAGE_API StatusCode zyliMinMax_32f_C4R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMin, float* pMax);
ZYLIMAGE_API StatusCode zyliMinMax_32f_AC4R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMin, float* pMax);

/* Minimum or maximum of every channel with the column (pIndexX) and row
 * (pIndexY) of its first occurrence: the first row holding it, the first
 * column in that row. Any step. */
ZYLIMAGE_API StatusCode zyliMinIndx_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMin, int32_t* pIndexX, int32_t* pIndexY);
ZYLIMAGE_API StatusCode zyliMinIndx_8u_C3R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMin, int32_t* pIndexX, int32_t* pIndexY);
ZYLIMAGE_API StatusCode zyliMinIndx_8u_C4R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMin, int32_t* pIndexX, int32_t* pIndexY);
ZYLIMAGE_API StatusCode zyliMinIndx_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMin, int32_t* pIndexX, int32_t* pIndexY);
ZYLIMAGE_API StatusCode zyliMinIndx_16u_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMin, int32_t* pIndexX, int32_t* pIndexY);
ZYLIMAGE_API StatusCode zyliMinIndx_16u_C3R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMin, int32_t* pIndexX, int32_t* pIndexY);
ZYLIMAGE_API StatusCode zyliMinIndx_16u_C4R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMin, int32_t* pIndexX, int32_t* pIndexY);
ZYLIMAGE_API StatusCode zyliMinIndx_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMin, int32_t* pIndexX, int32_t* pIndexY);
ZYLIMAGE_API StatusCode zyliMinIndx_16s_C1R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMin, int32_t* pIndexX, int32_t* pIndexY);
ZYLIMAGE_API StatusCode zyliMinIndx_16s_C3R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMin, int32_t* pIndexX, int32_t* pIndexY);
ZYLIMAGE_API StatusCode zyliMinIndx_16s_C4R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMin, int32_t* pIndexX, int32_t* pIndexY);
ZYLIMAGE_API StatusCode zyliMinIndx_16s_AC4R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMin, int32_t* pIndexX, int32_t* pIndexY);
ZYLIMAGE_API StatusCode zyliMinIndx_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMin, int32_t* pIndexX, int32_t* pIndexY);
ZYLIMAGE_API StatusCode zyliMinIndx_32f_C3R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMin, int32_t* pIndexX, int32_t* pIndexY);
ZYLIMAGE_API StatusCode zyliMinIndx_32f_C4R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMin, int32_t* pIndexX, int32_t* pIndexY);
ZYLIMAGE_API StatusCode zyliMinIndx_32f_AC4R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMin, int32_t* pIndexX, int32_t* pIndexY);
ZYLIMAGE_API StatusCode zyliMaxIndx_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMax, int32_t* pIndexX, int32_t* pIndexY);
ZYLIMAGE_API StatusCode zyliMaxIndx_8u_C3R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMax, int32_t* pIndexX, int32_t* pIndexY);
ZYLIMAGE_API StatusCode zyliMaxIndx_8u_C4R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMax, int32_t* pIndexX, int32_t* pIndexY);
ZYLIMAGE_API StatusCode zyliMaxIndx_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMax, int32_t* pIndexX, int32_t* pIndexY);
ZYLIMAGE_API StatusCode zyliMaxIndx_16u_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMax, int32_t* pIndexX, int32_t* pIndexY);
ZYLIMAGE_API StatusCode zyliMaxIndx_16u_C3R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMax, int32_t* pIndexX, int32_t* pIndexY);
ZYLIMAGE_API StatusCode zyliMaxIndx_16u_C4R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMax, int32_t* pIndexX, int32_t* pIndexY);
ZYLIMAGE_API StatusCode zyliMaxIndx_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMax, int32_t* pIndexX, int32_t* pIndexY);
ZYLIMAGE_API StatusCode zyliMaxIndx_16s_C1R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMax, int32_t* pIndexX, int32_t* pIndexY);
ZYLIMAGE_API StatusCode zyliMaxIndx_16s_C3R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMax, int32_t* pIndexX, int32_t* pIndexY);
ZYLIMAGE_API StatusCode zyliMaxIndx_16s_C4R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMax, int32_t* pIndexX, int32_t* pIndexY);
ZYLIMAGE_API StatusCode zyliMaxIndx_16s_AC4R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMax, int32_t* pIndexX, int32_t* pIndexY);
ZYLIMAGE_API StatusCode zyliMaxIndx_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMax, int32_t* pIndexX, int32_t* pIndexY);
ZYLIMAGE_API StatusCode zyliMaxIndx_32f_C3R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMax, int32_t* pIndexX, int32_t* pIndexY);
ZYLIMAGE_API StatusCode zyliMaxIndx_32f_C4R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMax, int32_t* pIndexX, int32_t* pIndexY);
ZYLIMAGE_API StatusCode zyliMaxIndx_32f_AC4R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMax, int32_t* pIndexX, int32_t* pIndexY);

/* Histograms: bin i of a channel counts the values v with
 * level[i] <= v < level[i + 1]. Size the spec object (and the integer
 * forms' work buffer), build it from explicit levels or from lower and
 * upper bounds with equally spaced levels, then count; the histogram
 * counters are overwritten. The spec object is used at the address
 * given and holds its levels. */
typedef struct HistogramSpec HistogramSpec;
ZYLIMAGE_API StatusCode zyliHistogramGetBufferSize(DataTypeCode dataType, RoiSize roiSize, const int32_t* nLevels, int32_t numChannels, int32_t uniform, int32_t* pSpecSize, int32_t* pBufferSize);
ZYLIMAGE_API StatusCode zyliHistogramInit(DataTypeCode dataType, const float* const* pLevels, const int32_t* nLevels, int32_t numChannels, HistogramSpec* pSpec);
ZYLIMAGE_API StatusCode zyliHistogramUniformInit(DataTypeCode dataType, const float* lowerLevel, const float* upperLevel, const int32_t* nLevels, int32_t numChannels, HistogramSpec* pSpec);
ZYLIMAGE_API StatusCode zyliHistogramGetLevels(const HistogramSpec* pSpec, float* const* ppLevels);
ZYLIMAGE_API StatusCode zyliHistogram_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, int32_t* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliHistogram_8u_C3R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, int32_t* const* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliHistogram_8u_C4R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, int32_t* const* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliHistogram_16u_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, int32_t* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliHistogram_16u_C3R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, int32_t* const* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliHistogram_16u_C4R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, int32_t* const* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliHistogram_16s_C1R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int32_t* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliHistogram_16s_C3R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int32_t* const* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliHistogram_16s_C4R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int32_t* const* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliHistogram_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize roiSize, int32_t* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliHistogram_32f_C3R(const float* pSrc, int32_t srcStep, RoiSize roiSize, int32_t* const* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliHistogram_32f_C4R(const float* pSrc, int32_t srcStep, RoiSize roiSize, int32_t* const* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer);

/* Per-pixel extrema: element by element the larger (MaxEvery) or smaller
 * (MinEvery) of two images, in place into the second (IR) or into a third
 * image (R). Float forms: C1IR keeps the destination where the source is
 * NaN and else takes d > s ? d : s (d < s ? d : s); C3IR, C4IR and AC4IR
 * take s > d ? s : d (s < d ? s : d); C1R takes s1 > s2 ? s1 : s2
 * (s1 < s2 ? s1 : s2). AC4 forms leave alpha as it is. Steps below 1 give
 * StatusBadStep. */
ZYLIMAGE_API StatusCode zyliMaxEvery_8u_C1IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMaxEvery_8u_C3IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMaxEvery_8u_C4IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMaxEvery_8u_AC4IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMaxEvery_16u_C1IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMaxEvery_16u_C3IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMaxEvery_16u_C4IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMaxEvery_16u_AC4IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMaxEvery_16s_C1IR(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMaxEvery_16s_C3IR(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMaxEvery_16s_C4IR(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMaxEvery_16s_AC4IR(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMaxEvery_32f_C1IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMaxEvery_32f_C3IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMaxEvery_32f_C4IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMaxEvery_32f_AC4IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMaxEvery_8u_C1R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMaxEvery_16u_C1R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMaxEvery_32f_C1R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMinEvery_8u_C1IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMinEvery_8u_C3IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMinEvery_8u_C4IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMinEvery_8u_AC4IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMinEvery_16u_C1IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMinEvery_16u_C3IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMinEvery_16u_C4IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMinEvery_16u_AC4IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMinEvery_16s_C1IR(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMinEvery_16s_C3IR(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMinEvery_16s_C4IR(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMinEvery_16s_AC4IR(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMinEvery_32f_C1IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMinEvery_32f_C3IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMinEvery_32f_C4IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMinEvery_32f_AC4IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMinEvery_8u_C1R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMinEvery_16u_C1R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMinEvery_32f_C1R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize);

/* Moments: spatial moments of orders 0 to 3 of every channel (AC4: the
 * three colour channels) into a state of zyliMomentGetStateSize_64f bytes,
 * used at the address given; from it the spatial moment about any origin,
 * the central moments, both normalised by m00^((m + n) / 2 + 1), and the
 * seven invariants of Hu. A state without moments answers
 * StatusUnsupportedParam; a zero m00 gives StatusZeroMoment. */
typedef struct MomentState MomentState;
ZYLIMAGE_API StatusCode zyliMomentGetStateSize_64f(HintAlgorithm hint, int32_t* pSize);
ZYLIMAGE_API StatusCode zyliMomentInit_64f(MomentState* pState, HintAlgorithm hint);
ZYLIMAGE_API StatusCode zyliMoments64f_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, MomentState* pState);
ZYLIMAGE_API StatusCode zyliMoments64f_8u_C3R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, MomentState* pState);
ZYLIMAGE_API StatusCode zyliMoments64f_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, MomentState* pState);
ZYLIMAGE_API StatusCode zyliMoments64f_16u_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, MomentState* pState);
ZYLIMAGE_API StatusCode zyliMoments64f_16u_C3R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, MomentState* pState);
ZYLIMAGE_API StatusCode zyliMoments64f_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, MomentState* pState);
ZYLIMAGE_API StatusCode zyliMoments64f_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize roiSize, MomentState* pState);
ZYLIMAGE_API StatusCode zyliMoments64f_32f_C3R(const float* pSrc, int32_t srcStep, RoiSize roiSize, MomentState* pState);
ZYLIMAGE_API StatusCode zyliMoments64f_32f_AC4R(const float* pSrc, int32_t srcStep, RoiSize roiSize, MomentState* pState);
ZYLIMAGE_API StatusCode zyliGetSpatialMoment_64f(const MomentState* pState, int32_t mOrd, int32_t nOrd, int32_t nChannel, ImagePoint roiOffset, double* pValue);
ZYLIMAGE_API StatusCode zyliGetCentralMoment_64f(const MomentState* pState, int32_t mOrd, int32_t nOrd, int32_t nChannel, double* pValue);
ZYLIMAGE_API StatusCode zyliGetNormalizedSpatialMoment_64f(const MomentState* pState, int32_t mOrd, int32_t nOrd, int32_t nChannel, ImagePoint roiOffset, double* pValue);
ZYLIMAGE_API StatusCode zyliGetNormalizedCentralMoment_64f(const MomentState* pState, int32_t mOrd, int32_t nOrd, int32_t nChannel, double* pValue);
ZYLIMAGE_API StatusCode zyliGetHuMoments_64f(const MomentState* pState, int32_t nChannel, double* pHm);

/* Dot products of two images, one double per channel (AC4: three, alpha
 * never read): 8u, 16u and 16s exact while below 2^53; 32u, 32s and 32f with
 * fused multiply-adds in a fixed order. A zero step gives StatusBadSize.
 * Column dot products: pDst[x] = sum over i of pWeights[i] * ppSrcRow[i][x]. */
ZYLIMAGE_API StatusCode zyliDotProd_8u64f_C1R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp);
ZYLIMAGE_API StatusCode zyliDotProd_8u64f_C3R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp);
ZYLIMAGE_API StatusCode zyliDotProd_8u64f_C4R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp);
ZYLIMAGE_API StatusCode zyliDotProd_8u64f_AC4R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp);
ZYLIMAGE_API StatusCode zyliDotProd_16u64f_C1R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp);
ZYLIMAGE_API StatusCode zyliDotProd_16u64f_C3R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp);
ZYLIMAGE_API StatusCode zyliDotProd_16u64f_C4R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp);
ZYLIMAGE_API StatusCode zyliDotProd_16u64f_AC4R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp);
ZYLIMAGE_API StatusCode zyliDotProd_16s64f_C1R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp);
ZYLIMAGE_API StatusCode zyliDotProd_16s64f_C3R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp);
ZYLIMAGE_API StatusCode zyliDotProd_16s64f_C4R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp);
ZYLIMAGE_API StatusCode zyliDotProd_16s64f_AC4R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp);
ZYLIMAGE_API StatusCode zyliDotProd_32u64f_C1R(const uint32_t* pSrc1, int32_t src1Step, const uint32_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp);
ZYLIMAGE_API StatusCode zyliDotProd_32u64f_C3R(const uint32_t* pSrc1, int32_t src1Step, const uint32_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp);
ZYLIMAGE_API StatusCode zyliDotProd_32u64f_C4R(const uint32_t* pSrc1, int32_t src1Step, const uint32_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp);
ZYLIMAGE_API StatusCode zyliDotProd_32u64f_AC4R(const uint32_t* pSrc1, int32_t src1Step, const uint32_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp);
ZYLIMAGE_API StatusCode zyliDotProd_32s64f_C1R(const int32_t* pSrc1, int32_t src1Step, const int32_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp);
ZYLIMAGE_API StatusCode zyliDotProd_32s64f_C3R(const int32_t* pSrc1, int32_t src1Step, const int32_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp);
ZYLIMAGE_API StatusCode zyliDotProd_32s64f_C4R(const int32_t* pSrc1, int32_t src1Step, const int32_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp);
ZYLIMAGE_API StatusCode zyliDotProd_32s64f_AC4R(const int32_t* pSrc1, int32_t src1Step, const int32_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp);
ZYLIMAGE_API StatusCode zyliDotProd_32f64f_C1R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp);
ZYLIMAGE_API StatusCode zyliDotProd_32f64f_C3R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp);
ZYLIMAGE_API StatusCode zyliDotProd_32f64f_C4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp);
ZYLIMAGE_API StatusCode zyliDotProd_32f64f_AC4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, double* pDp);
ZYLIMAGE_API StatusCode zyliDotProdCol_32f_L2(const float* const* ppSrcRow, const float* pWeights, int32_t numRows, float* pDst, int32_t len);
ZYLIMAGE_API StatusCode zyliDotProdCol_64f_L2(const double* const* ppSrcRow, const double* pWeights, int32_t numRows, double* pDst, int32_t len);

/* Block extrema: the minimum and maximum of every blockSize block of a
 * one-channel image (the last block column and row hold what is left) into
 * arrays of one element a block, either array may be null but not both; the
 * global outputs (may be null) take the block results, or the first pixel
 * where that array is not asked for. Float: a NaN is passed over where a
 * block has other values. */
ZYLIMAGE_API StatusCode zyliBlockMinMax_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize srcSize, uint8_t* pDstMin, int32_t dstMinStep, uint8_t* pDstMax, int32_t dstMaxStep, RoiSize blockSize, uint8_t* pDstGlobalMin, uint8_t* pDstGlobalMax);
ZYLIMAGE_API StatusCode zyliBlockMinMax_16u_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize srcSize, uint16_t* pDstMin, int32_t dstMinStep, uint16_t* pDstMax, int32_t dstMaxStep, RoiSize blockSize, uint16_t* pDstGlobalMin, uint16_t* pDstGlobalMax);
ZYLIMAGE_API StatusCode zyliBlockMinMax_16s_C1R(const int16_t* pSrc, int32_t srcStep, RoiSize srcSize, int16_t* pDstMin, int32_t dstMinStep, int16_t* pDstMax, int32_t dstMaxStep, RoiSize blockSize, int16_t* pDstGlobalMin, int16_t* pDstGlobalMax);
ZYLIMAGE_API StatusCode zyliBlockMinMax_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize srcSize, float* pDstMin, int32_t dstMinStep, float* pDstMax, int32_t dstMaxStep, RoiSize blockSize, float* pDstGlobalMin, float* pDstGlobalMax);
/* Sums of absolute differences of a template at every position where it
 * lies wholly inside the source (shape 0x10000), integer forms scaled by
 * 2^-scaleFactor with rounding to nearest even. */
ZYLIMAGE_API StatusCode zyliSADGetBufferSize(RoiSize srcRoiSize, RoiSize tplRoiSize, DataTypeCode dataType, int32_t numChannels, int32_t shape, int32_t* pBufferSize);
ZYLIMAGE_API StatusCode zyliSAD_8u32s_C1RSfs(const uint8_t* pSrc, int32_t srcStep, RoiSize srcRoiSize, const uint8_t* pTpl, int32_t tplStep, RoiSize tplRoiSize, int32_t* pDst, int32_t dstStep, int32_t shape, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSAD_16u32s_C1RSfs(const uint16_t* pSrc, int32_t srcStep, RoiSize srcRoiSize, const uint16_t* pTpl, int32_t tplStep, RoiSize tplRoiSize, int32_t* pDst, int32_t dstStep, int32_t shape, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSAD_16s32s_C1RSfs(const int16_t* pSrc, int32_t srcStep, RoiSize srcRoiSize, const int16_t* pTpl, int32_t tplStep, RoiSize tplRoiSize, int32_t* pDst, int32_t dstStep, int32_t shape, int32_t scaleFactor);
ZYLIMAGE_API StatusCode zyliSAD_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize srcRoiSize, const float* pTpl, int32_t tplStep, RoiSize tplRoiSize, float* pDst, int32_t dstStep, int32_t shape);

/* Quality index of two images per channel (AC4: the colour channels),
 * 4 m1 m2 Sxy / ((m1^2 + m2^2) (Sxx + Syy)) with the channel means m and
 * the sums of products of deviations S; a work buffer of
 * zyliQualityIndexGetBufferSize bytes (channels 1, 3, or 9 for AC4). A
 * denominator below 2^-23 gives that channel a NaN and the call
 * StatusQualityDenominator. */
ZYLIMAGE_API StatusCode zyliQualityIndexGetBufferSize(DataTypeCode srcType, int32_t channels, RoiSize roiSize, int32_t* pBufferSize);
ZYLIMAGE_API StatusCode zyliQualityIndex_8u32f_C1R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, float* pQualityIndex, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliQualityIndex_8u32f_C3R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, float* pQualityIndex, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliQualityIndex_8u32f_AC4R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, float* pQualityIndex, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliQualityIndex_16u32f_C1R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, float* pQualityIndex, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliQualityIndex_16u32f_C3R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, float* pQualityIndex, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliQualityIndex_16u32f_AC4R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, float* pQualityIndex, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliQualityIndex_32f_C1R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, float* pQualityIndex, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliQualityIndex_32f_C3R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, float* pQualityIndex, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliQualityIndex_32f_AC4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, float* pQualityIndex, uint8_t* pBuffer);

/* ---- Resize ----------------------------------------------------------------- */
/* A resize is described by a ResizeSpec that an Init builds in caller memory
 * (aligned up to 64 bytes inside it; sizes from zyliResizeGetSize_*), and
 * computed one destination tile per call: the tile's offset and size in the
 * destination, the source pointer at the source pixel that
 * zyliResizeGetSrcOffset_* gives for the offset, and a work buffer of the size
 * zyliResizeGetBufferSize_* gives for the tile. Tiles that cut the destination
 * give the pixels of one whole-image call. Steps are in bytes. Border words:
 * kind 1 replicate, 3 mirror, 4 mirror repeating the edge, with the in-memory
 * flags 0x10 top, 0x20 bottom, 0x40 left, 0x80 right.
 */
typedef struct ResizeSpec ResizeSpec;
typedef struct ResizeFilterSpec ResizeFilterSpec;
/* Source pixels an interpolation reads beyond each side of a source region. */
typedef struct BorderSize { int32_t left; int32_t top; int32_t right; int32_t bottom; } BorderSize;
/* The windowed-sinc filters of the resize filter. */
typedef int32_t ResizeFilterKind;
enum { FilterHannSinc = 0, FilterLanczos3 = 1 };

/* Sizes, queries and the table mode */
ZYLIMAGE_API StatusCode zyliResizeGetSize_8u(RoiSize srcSize, RoiSize dstSize, int32_t interpolation, int32_t antialiasing, int32_t* pSpecSize, int32_t* pInitBufSize);
ZYLIMAGE_API StatusCode zyliResizeGetSize_16u(RoiSize srcSize, RoiSize dstSize, int32_t interpolation, int32_t antialiasing, int32_t* pSpecSize, int32_t* pInitBufSize);
ZYLIMAGE_API StatusCode zyliResizeGetSize_16s(RoiSize srcSize, RoiSize dstSize, int32_t interpolation, int32_t antialiasing, int32_t* pSpecSize, int32_t* pInitBufSize);
ZYLIMAGE_API StatusCode zyliResizeGetSize_32f(RoiSize srcSize, RoiSize dstSize, int32_t interpolation, int32_t antialiasing, int32_t* pSpecSize, int32_t* pInitBufSize);
ZYLIMAGE_API StatusCode zyliResizeGetSize_64f(RoiSize srcSize, RoiSize dstSize, int32_t interpolation, int32_t antialiasing, int32_t* pSpecSize, int32_t* pInitBufSize);
ZYLIMAGE_API StatusCode zyliResizeGetSize_L(RoiSizeL srcSize, RoiSizeL dstSize, int32_t dataType, int32_t interpolation, int32_t antialiasing, int64_t* pSpecSize, int64_t* pInitBufSize);
ZYLIMAGE_API StatusCode zyliResizeGetBorderSize_8u(const ResizeSpec* pSpec, BorderSize* pBorderSize);
ZYLIMAGE_API StatusCode zyliResizeGetBorderSize_16u(const ResizeSpec* pSpec, BorderSize* pBorderSize);
ZYLIMAGE_API StatusCode zyliResizeGetBorderSize_16s(const ResizeSpec* pSpec, BorderSize* pBorderSize);
ZYLIMAGE_API StatusCode zyliResizeGetBorderSize_32f(const ResizeSpec* pSpec, BorderSize* pBorderSize);
ZYLIMAGE_API StatusCode zyliResizeGetBorderSize_64f(const ResizeSpec* pSpec, BorderSize* pBorderSize);
ZYLIMAGE_API StatusCode zyliResizeGetBorderSize_L(const ResizeSpec* pSpec, BorderSize* pBorderSize);
ZYLIMAGE_API StatusCode zyliResizeGetBufferSize_8u(const ResizeSpec* pSpec, RoiSize dstSize, int32_t numChannels, int32_t* pBufSize);
ZYLIMAGE_API StatusCode zyliResizeGetBufferSize_16u(const ResizeSpec* pSpec, RoiSize dstSize, int32_t numChannels, int32_t* pBufSize);
ZYLIMAGE_API StatusCode zyliResizeGetBufferSize_16s(const ResizeSpec* pSpec, RoiSize dstSize, int32_t numChannels, int32_t* pBufSize);
ZYLIMAGE_API StatusCode zyliResizeGetBufferSize_32f(const ResizeSpec* pSpec, RoiSize dstSize, int32_t numChannels, int32_t* pBufSize);
ZYLIMAGE_API StatusCode zyliResizeGetBufferSize_64f(const ResizeSpec* pSpec, RoiSize dstSize, int32_t numChannels, int32_t* pBufSize);
ZYLIMAGE_API StatusCode zyliResizeGetBufferSize_L(const ResizeSpec* pSpec, RoiSizeL dstSize, int32_t numChannels, int64_t* pBufSize);
ZYLIMAGE_API StatusCode zyliResizeGetSrcOffset_8u(const ResizeSpec* pSpec, RoiPoint dstOffset, RoiPoint* pSrcOffset);
ZYLIMAGE_API StatusCode zyliResizeGetSrcOffset_16u(const ResizeSpec* pSpec, RoiPoint dstOffset, RoiPoint* pSrcOffset);
ZYLIMAGE_API StatusCode zyliResizeGetSrcOffset_16s(const ResizeSpec* pSpec, RoiPoint dstOffset, RoiPoint* pSrcOffset);
ZYLIMAGE_API StatusCode zyliResizeGetSrcOffset_32f(const ResizeSpec* pSpec, RoiPoint dstOffset, RoiPoint* pSrcOffset);
ZYLIMAGE_API StatusCode zyliResizeGetSrcOffset_64f(const ResizeSpec* pSpec, RoiPoint dstOffset, RoiPoint* pSrcOffset);
ZYLIMAGE_API StatusCode zyliResizeGetSrcOffset_L(const ResizeSpec* pSpec, RoiPointL dstOffset, RoiPointL* pSrcOffset);
ZYLIMAGE_API StatusCode zyliResizeGetSrcRoi_8u(const ResizeSpec* pSpec, RoiPoint dstRoiOffset, RoiSize dstRoiSize, RoiPoint* pSrcRoiOffset, RoiSize* pSrcRoiSize);
ZYLIMAGE_API StatusCode zyliResizeGetSrcRoi_16u(const ResizeSpec* pSpec, RoiPoint dstRoiOffset, RoiSize dstRoiSize, RoiPoint* pSrcRoiOffset, RoiSize* pSrcRoiSize);
ZYLIMAGE_API StatusCode zyliResizeGetSrcRoi_16s(const ResizeSpec* pSpec, RoiPoint dstRoiOffset, RoiSize dstRoiSize, RoiPoint* pSrcRoiOffset, RoiSize* pSrcRoiSize);
ZYLIMAGE_API StatusCode zyliResizeGetSrcRoi_32f(const ResizeSpec* pSpec, RoiPoint dstRoiOffset, RoiSize dstRoiSize, RoiPoint* pSrcRoiOffset, RoiSize* pSrcRoiSize);
ZYLIMAGE_API StatusCode zyliResizeGetSrcRoi_64f(const ResizeSpec* pSpec, RoiPoint dstRoiOffset, RoiSize dstRoiSize, RoiPoint* pSrcRoiOffset, RoiSize* pSrcRoiSize);
ZYLIMAGE_API StatusCode zyliResizeGetSrcRoi_L(const ResizeSpec* pSpec, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, RoiPointL* pSrcRoiOffset, RoiSizeL* pSrcRoiSize);
/* Mode 1: 16-bit fixed-point tables (8u spec objects); 2: floating point. */
ZYLIMAGE_API StatusCode zyliResizeSetMode(int32_t mode, ResizeSpec* pSpec);

/* Nearest neighbour */
ZYLIMAGE_API StatusCode zyliResizeNearestInit_8u(RoiSize srcSize, RoiSize dstSize, ResizeSpec* pSpec);
ZYLIMAGE_API StatusCode zyliResizeNearestInit_16u(RoiSize srcSize, RoiSize dstSize, ResizeSpec* pSpec);
ZYLIMAGE_API StatusCode zyliResizeNearestInit_16s(RoiSize srcSize, RoiSize dstSize, ResizeSpec* pSpec);
ZYLIMAGE_API StatusCode zyliResizeNearestInit_32f(RoiSize srcSize, RoiSize dstSize, ResizeSpec* pSpec);
ZYLIMAGE_API StatusCode zyliResizeNearestInit_L(RoiSizeL srcSize, RoiSizeL dstSize, int32_t dataType, ResizeSpec* pSpec);
ZYLIMAGE_API StatusCode zyliResizeNearest_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeNearest_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeNearest_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeNearest_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeNearest_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeNearest_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeNearest_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeNearest_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeNearest_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeNearest_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeNearest_16u_C4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeNearest_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeNearest_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeNearest_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeNearest_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeNearest_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeNearest_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeNearest_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeNearest_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeNearest_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeNearest_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeNearest_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeNearest_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeNearest_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);

/* Linear (8u: 16-bit fixed-point tables unless switched to mode 2) */
ZYLIMAGE_API StatusCode zyliResizeLinearInit_8u(RoiSize srcSize, RoiSize dstSize, ResizeSpec* pSpec);
ZYLIMAGE_API StatusCode zyliResizeLinearInit_16u(RoiSize srcSize, RoiSize dstSize, ResizeSpec* pSpec);
ZYLIMAGE_API StatusCode zyliResizeLinearInit_16s(RoiSize srcSize, RoiSize dstSize, ResizeSpec* pSpec);
ZYLIMAGE_API StatusCode zyliResizeLinearInit_32f(RoiSize srcSize, RoiSize dstSize, ResizeSpec* pSpec);
ZYLIMAGE_API StatusCode zyliResizeLinearInit_64f(RoiSize srcSize, RoiSize dstSize, ResizeSpec* pSpec);
ZYLIMAGE_API StatusCode zyliResizeLinearInit_8u_L(RoiSizeL srcSize, RoiSizeL dstSize, int32_t hint, ResizeSpec* pSpec);
ZYLIMAGE_API StatusCode zyliResizeLinearInit_L(RoiSizeL srcSize, RoiSizeL dstSize, int32_t dataType, ResizeSpec* pSpec);
ZYLIMAGE_API StatusCode zyliResizeLinear_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLinear_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLinear_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLinear_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLinear_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLinear_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLinear_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLinear_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLinear_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLinear_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLinear_16u_C4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLinear_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLinear_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLinear_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLinear_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLinear_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLinear_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLinear_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLinear_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLinear_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLinear_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLinear_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLinear_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLinear_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLinear_64f_C1R(const double* pSrc, int32_t srcStep, double* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const double* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLinear_64f_C1R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const double* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLinear_64f_C3R(const double* pSrc, int32_t srcStep, double* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const double* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLinear_64f_C3R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const double* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLinear_64f_C4R(const double* pSrc, int32_t srcStep, double* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const double* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLinear_64f_C4R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const double* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);

/* Cubic with parameters B and C (B = 0, C = 0.5: Catmull-Rom); pInitBuf as
 * large as zyliResizeGetSize_* says, kept while the mode may be switched. */
ZYLIMAGE_API StatusCode zyliResizeCubicInit_8u(RoiSize srcSize, RoiSize dstSize, float valueB, float valueC, ResizeSpec* pSpec, uint8_t* pInitBuf);
ZYLIMAGE_API StatusCode zyliResizeCubicInit_16u(RoiSize srcSize, RoiSize dstSize, float valueB, float valueC, ResizeSpec* pSpec, uint8_t* pInitBuf);
ZYLIMAGE_API StatusCode zyliResizeCubicInit_16s(RoiSize srcSize, RoiSize dstSize, float valueB, float valueC, ResizeSpec* pSpec, uint8_t* pInitBuf);
ZYLIMAGE_API StatusCode zyliResizeCubicInit_32f(RoiSize srcSize, RoiSize dstSize, float valueB, float valueC, ResizeSpec* pSpec, uint8_t* pInitBuf);
ZYLIMAGE_API StatusCode zyliResizeCubicInit_8u_L(RoiSizeL srcSize, RoiSizeL dstSize, float valueB, float valueC, int32_t mode, ResizeSpec* pSpec, uint8_t* pInitBuf);
ZYLIMAGE_API StatusCode zyliResizeCubicInit_L(RoiSizeL srcSize, RoiSizeL dstSize, int32_t dataType, float valueB, float valueC, ResizeSpec* pSpec, uint8_t* pInitBuf);
ZYLIMAGE_API StatusCode zyliResizeCubic_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeCubic_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeCubic_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeCubic_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeCubic_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeCubic_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeCubic_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeCubic_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeCubic_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeCubic_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeCubic_16u_C4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeCubic_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeCubic_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeCubic_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeCubic_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeCubic_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeCubic_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeCubic_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeCubic_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeCubic_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeCubic_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeCubic_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeCubic_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeCubic_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);

/* Lanczos with two or three lobes */
ZYLIMAGE_API StatusCode zyliResizeLanczosInit_8u(RoiSize srcSize, RoiSize dstSize, int32_t numLobes, ResizeSpec* pSpec, uint8_t* pInitBuf);
ZYLIMAGE_API StatusCode zyliResizeLanczosInit_16u(RoiSize srcSize, RoiSize dstSize, int32_t numLobes, ResizeSpec* pSpec, uint8_t* pInitBuf);
ZYLIMAGE_API StatusCode zyliResizeLanczosInit_16s(RoiSize srcSize, RoiSize dstSize, int32_t numLobes, ResizeSpec* pSpec, uint8_t* pInitBuf);
ZYLIMAGE_API StatusCode zyliResizeLanczosInit_32f(RoiSize srcSize, RoiSize dstSize, int32_t numLobes, ResizeSpec* pSpec, uint8_t* pInitBuf);
ZYLIMAGE_API StatusCode zyliResizeLanczosInit_8u_L(RoiSizeL srcSize, RoiSizeL dstSize, int32_t numLobes, int32_t mode, ResizeSpec* pSpec, uint8_t* pInitBuf);
ZYLIMAGE_API StatusCode zyliResizeLanczosInit_L(RoiSizeL srcSize, RoiSizeL dstSize, int32_t dataType, int32_t numLobes, ResizeSpec* pSpec, uint8_t* pInitBuf);
ZYLIMAGE_API StatusCode zyliResizeLanczos_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLanczos_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLanczos_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLanczos_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLanczos_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLanczos_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLanczos_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLanczos_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLanczos_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLanczos_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLanczos_16u_C4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLanczos_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLanczos_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLanczos_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLanczos_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLanczos_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLanczos_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLanczos_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLanczos_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLanczos_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLanczos_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLanczos_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLanczos_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeLanczos_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, BorderKind border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);

/* Super-sampling with the destination grid shifted by (shiftX, shiftY)
 * destination pixels; borderType must be 7. */
ZYLIMAGE_API StatusCode zyliResizeSuperShiftInit_8u(RoiSize srcSize, RoiSize dstSize, double shiftX, double shiftY, int32_t borderType, const uint8_t* pBorderValue, int32_t wholePixels, int32_t numChannels, ResizeSpec* pSpec);
ZYLIMAGE_API StatusCode zyliResizeSuperShiftInit_16u(RoiSize srcSize, RoiSize dstSize, double shiftX, double shiftY, int32_t borderType, const uint16_t* pBorderValue, int32_t wholePixels, int32_t numChannels, ResizeSpec* pSpec);
ZYLIMAGE_API StatusCode zyliResizeSuperShiftInit_16s(RoiSize srcSize, RoiSize dstSize, double shiftX, double shiftY, int32_t borderType, const int16_t* pBorderValue, int32_t wholePixels, int32_t numChannels, ResizeSpec* pSpec);
ZYLIMAGE_API StatusCode zyliResizeSuperShiftInit_32f(RoiSize srcSize, RoiSize dstSize, double shiftX, double shiftY, int32_t borderType, const float* pBorderValue, int32_t wholePixels, int32_t numChannels, ResizeSpec* pSpec);

/* The separable resize filter of one-channel 8-bit images (filter
 * FilterHannSinc or FilterLanczos3). Its spec object is used at pSpec as
 * given (no alignment), holds the compute call's work area (calls sharing one
 * spec object must not overlap), and serves the sizes it was built for. */
ZYLIMAGE_API StatusCode zyliResizeFilterGetSize_8u_C1R(RoiSize srcSize, RoiSize dstSize, ResizeFilterKind filter, int32_t* pSize);
ZYLIMAGE_API StatusCode zyliResizeFilterInit_8u_C1R(ResizeFilterSpec* pSpec, RoiSize srcSize, RoiSize dstSize, ResizeFilterKind filter);
ZYLIMAGE_API StatusCode zyliResizeFilter_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize srcSize, uint8_t* pDst, int32_t dstStep, RoiSize dstSize, ResizeFilterSpec* pSpec);



/* ---- Fourier, cosine and wavelet transforms, deconvolution ------------------ */

/* Two-dimensional FFT of images with sides 2^orderX x 2^orderY and DFT of any
 * sides. GetSize reports the bytes of the spec object, the initialisation
 * buffer (needed only while Init runs) and the work buffer; Init builds the
 * spec object at the first 64-byte boundary of the memory given, and every
 * compute call takes that same pointer. flag is an FftNormFlag (1: forward
 * by 1/(W*H), 2: inverse by 1/(W*H), 4: both by 1/sqrt(W*H), 8: none). The
 * complex forms map complex images to complex spectra; the real forms map
 * real images (C1, C3, C4, AC4 with alpha untouched) to packed spectra, one
 * per channel: row 0 and the real columns (column 0, and column W-1 for even
 * W) hold one-dimensional packed orders X(0), Re X(1), Im X(1), ..., and
 * columns 2u-1, 2u hold Re and Im of the complex column spectrum u. Steps
 * are in bytes.
 */
typedef struct FFT2DSpec FFT2DSpec;
typedef struct DFT2DSpec DFT2DSpec;
ZYLIMAGE_API StatusCode zyliFFTGetSize_C_32fc(int32_t orderX, int32_t orderY, int32_t flag, int32_t hint, int32_t* pSpecSize, int32_t* pInitSize, int32_t* pWorkSize);
ZYLIMAGE_API StatusCode zyliFFTGetSize_R_32f(int32_t orderX, int32_t orderY, int32_t flag, int32_t hint, int32_t* pSpecSize, int32_t* pInitSize, int32_t* pWorkSize);
ZYLIMAGE_API StatusCode zyliFFTInit_C_32fc(int32_t orderX, int32_t orderY, int32_t flag, int32_t hint, FFT2DSpec* pSpec, uint8_t* pInit);
ZYLIMAGE_API StatusCode zyliFFTInit_R_32f(int32_t orderX, int32_t orderY, int32_t flag, int32_t hint, FFT2DSpec* pSpec, uint8_t* pInit);
ZYLIMAGE_API StatusCode zyliFFTFwd_CToC_32fc_C1R(const Zyl32fc* pSrc, int32_t srcStep, Zyl32fc* pDst, int32_t dstStep, const FFT2DSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFFTFwd_CToC_32fc_C1IR(Zyl32fc* pSrcDst, int32_t srcDstStep, const FFT2DSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFFTInv_CToC_32fc_C1R(const Zyl32fc* pSrc, int32_t srcStep, Zyl32fc* pDst, int32_t dstStep, const FFT2DSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFFTInv_CToC_32fc_C1IR(Zyl32fc* pSrcDst, int32_t srcDstStep, const FFT2DSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFFTFwd_RToPack_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const FFT2DSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFFTFwd_RToPack_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const FFT2DSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFFTFwd_RToPack_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const FFT2DSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFFTFwd_RToPack_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const FFT2DSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFFTFwd_RToPack_32f_C1IR(float* pSrcDst, int32_t srcDstStep, const FFT2DSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFFTFwd_RToPack_32f_C3IR(float* pSrcDst, int32_t srcDstStep, const FFT2DSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFFTFwd_RToPack_32f_C4IR(float* pSrcDst, int32_t srcDstStep, const FFT2DSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFFTFwd_RToPack_32f_AC4IR(float* pSrcDst, int32_t srcDstStep, const FFT2DSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFFTInv_PackToR_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const FFT2DSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFFTInv_PackToR_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const FFT2DSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFFTInv_PackToR_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const FFT2DSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFFTInv_PackToR_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const FFT2DSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFFTInv_PackToR_32f_C1IR(float* pSrcDst, int32_t srcDstStep, const FFT2DSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFFTInv_PackToR_32f_C3IR(float* pSrcDst, int32_t srcDstStep, const FFT2DSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFFTInv_PackToR_32f_C4IR(float* pSrcDst, int32_t srcDstStep, const FFT2DSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFFTInv_PackToR_32f_AC4IR(float* pSrcDst, int32_t srcDstStep, const FFT2DSpec* pSpec, uint8_t* pBuffer);

ZYLIMAGE_API StatusCode zyliDFTGetSize_C_32fc(RoiSize roiSize, int32_t flag, int32_t hint, int32_t* pSizeSpec, int32_t* pSizeInit, int32_t* pSizeBuf);
ZYLIMAGE_API StatusCode zyliDFTGetSize_R_32f(RoiSize roiSize, int32_t flag, int32_t hint, int32_t* pSizeSpec, int32_t* pSizeInit, int32_t* pSizeBuf);
ZYLIMAGE_API StatusCode zyliDFTInit_C_32fc(RoiSize roiSize, int32_t flag, int32_t hint, DFT2DSpec* pSpec, uint8_t* pMemInit);
ZYLIMAGE_API StatusCode zyliDFTInit_R_32f(RoiSize roiSize, int32_t flag, int32_t hint, DFT2DSpec* pSpec, uint8_t* pMemInit);
ZYLIMAGE_API StatusCode zyliDFTFwd_CToC_32fc_C1R(const Zyl32fc* pSrc, int32_t srcStep, Zyl32fc* pDst, int32_t dstStep, const DFT2DSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliDFTFwd_CToC_32fc_C1IR(Zyl32fc* pSrcDst, int32_t srcDstStep, const DFT2DSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliDFTInv_CToC_32fc_C1R(const Zyl32fc* pSrc, int32_t srcStep, Zyl32fc* pDst, int32_t dstStep, const DFT2DSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliDFTInv_CToC_32fc_C1IR(Zyl32fc* pSrcDst, int32_t srcDstStep, const DFT2DSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliDFTFwd_RToPack_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const DFT2DSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliDFTFwd_RToPack_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const DFT2DSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliDFTFwd_RToPack_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const DFT2DSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliDFTFwd_RToPack_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const DFT2DSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliDFTFwd_RToPack_32f_C1IR(float* pSrcDst, int32_t srcDstStep, const DFT2DSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliDFTFwd_RToPack_32f_C3IR(float* pSrcDst, int32_t srcDstStep, const DFT2DSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliDFTFwd_RToPack_32f_C4IR(float* pSrcDst, int32_t srcDstStep, const DFT2DSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliDFTFwd_RToPack_32f_AC4IR(float* pSrcDst, int32_t srcDstStep, const DFT2DSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliDFTInv_PackToR_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const DFT2DSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliDFTInv_PackToR_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const DFT2DSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliDFTInv_PackToR_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const DFT2DSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliDFTInv_PackToR_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const DFT2DSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliDFTInv_PackToR_32f_C1IR(float* pSrcDst, int32_t srcDstStep, const DFT2DSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliDFTInv_PackToR_32f_C3IR(float* pSrcDst, int32_t srcDstStep, const DFT2DSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliDFTInv_PackToR_32f_C4IR(float* pSrcDst, int32_t srcDstStep, const DFT2DSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliDFTInv_PackToR_32f_AC4IR(float* pSrcDst, int32_t srcDstStep, const DFT2DSpec* pSpec, uint8_t* pBuffer);

/* Two-dimensional orthonormal DCT (DCT-II forward, DCT-III inverse) of
 * images of any size, rows then columns; an 8x8 image uses the 8x8 block
 * transform. Forward and inverse use separate spec objects built in the
 * caller's memory (first 64-byte boundary); the init memory is needed only
 * while Init runs. C1, C3, C4 and AC4 (alpha neither read nor written);
 * steps in bytes; no in-place forms.
 */
typedef struct DCT2DSpec DCT2DSpec;
ZYLIMAGE_API StatusCode zyliDCTFwdGetSize_32f(RoiSize roiSize, int32_t* pSpecSize, int32_t* pInitSize, int32_t* pWorkSize);
ZYLIMAGE_API StatusCode zyliDCTInvGetSize_32f(RoiSize roiSize, int32_t* pSpecSize, int32_t* pInitSize, int32_t* pWorkSize);
ZYLIMAGE_API StatusCode zyliDCTFwdInit_32f(DCT2DSpec* pSpec, RoiSize roiSize, uint8_t* pInit);
ZYLIMAGE_API StatusCode zyliDCTInvInit_32f(DCT2DSpec* pSpec, RoiSize roiSize, uint8_t* pInit);
ZYLIMAGE_API StatusCode zyliDCTFwd_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const DCT2DSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliDCTFwd_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const DCT2DSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliDCTFwd_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const DCT2DSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliDCTFwd_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const DCT2DSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliDCTInv_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const DCT2DSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliDCTInv_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const DCT2DSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliDCTInv_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const DCT2DSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliDCTInv_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const DCT2DSpec* pSpec, uint8_t* pBuffer);

/* 8x8 block cosine transforms (orthonormal DCT-II and its inverse) of one
 * block of 64 row-major elements: 16-bit fixed point (8-bit sources and
 * destinations, level shift, clip, the A10 accuracy with twice the output
 * range, inverses of the top-left 2x2 or 4x4 coefficients alone, the block
 * reduced to 2x2 or 4x4 means) and single precision. R forms take the step
 * of the one strided side in bytes. Zigzag reordering between natural and
 * scan order.
 */
ZYLIMAGE_API StatusCode zyliDCT8x8Fwd_16s_C1(const int16_t* pSrc, int16_t* pDst);
ZYLIMAGE_API StatusCode zyliDCT8x8Fwd_16s_C1I(int16_t* pSrcDst);
ZYLIMAGE_API StatusCode zyliDCT8x8Fwd_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst);
ZYLIMAGE_API StatusCode zyliDCT8x8Fwd_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst);
ZYLIMAGE_API StatusCode zyliDCT8x8FwdLS_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int16_t addVal);
ZYLIMAGE_API StatusCode zyliDCT8x8Fwd_32f_C1(const float* pSrc, float* pDst);
ZYLIMAGE_API StatusCode zyliDCT8x8Fwd_32f_C1I(float* pSrcDst);
ZYLIMAGE_API StatusCode zyliDCT8x8Inv_16s_C1(const int16_t* pSrc, int16_t* pDst);
ZYLIMAGE_API StatusCode zyliDCT8x8Inv_16s_C1I(int16_t* pSrcDst);
ZYLIMAGE_API StatusCode zyliDCT8x8Inv_16s_C1R(const int16_t* pSrc, int16_t* pDst, int32_t dstStep);
ZYLIMAGE_API StatusCode zyliDCT8x8Inv_16s8u_C1R(const int16_t* pSrc, uint8_t* pDst, int32_t dstStep);
ZYLIMAGE_API StatusCode zyliDCT8x8InvLSClip_16s8u_C1R(const int16_t* pSrc, uint8_t* pDst, int32_t dstStep, int16_t addVal, uint8_t clipDown, uint8_t clipUp);
ZYLIMAGE_API StatusCode zyliDCT8x8Inv_A10_16s_C1(const int16_t* pSrc, int16_t* pDst);
ZYLIMAGE_API StatusCode zyliDCT8x8Inv_A10_16s_C1I(int16_t* pSrcDst);
ZYLIMAGE_API StatusCode zyliDCT8x8Inv_2x2_16s_C1(const int16_t* pSrc, int16_t* pDst);
ZYLIMAGE_API StatusCode zyliDCT8x8Inv_2x2_16s_C1I(int16_t* pSrcDst);
ZYLIMAGE_API StatusCode zyliDCT8x8Inv_4x4_16s_C1(const int16_t* pSrc, int16_t* pDst);
ZYLIMAGE_API StatusCode zyliDCT8x8Inv_4x4_16s_C1I(int16_t* pSrcDst);
ZYLIMAGE_API StatusCode zyliDCT8x8To2x2Inv_16s_C1(const int16_t* pSrc, int16_t* pDst);
ZYLIMAGE_API StatusCode zyliDCT8x8To2x2Inv_16s_C1I(int16_t* pSrcDst);
ZYLIMAGE_API StatusCode zyliDCT8x8To4x4Inv_16s_C1(const int16_t* pSrc, int16_t* pDst);
ZYLIMAGE_API StatusCode zyliDCT8x8To4x4Inv_16s_C1I(int16_t* pSrcDst);
ZYLIMAGE_API StatusCode zyliDCT8x8Inv_32f_C1(const float* pSrc, float* pDst);
ZYLIMAGE_API StatusCode zyliDCT8x8Inv_32f_C1I(float* pSrcDst);
ZYLIMAGE_API StatusCode zyliZigzagFwd8x8_16s_C1(const int16_t* pSrc, int16_t* pDst);
ZYLIMAGE_API StatusCode zyliZigzagInv8x8_16s_C1(const int16_t* pSrc, int16_t* pDst);

/* One level of the separable two-dimensional wavelet transform with caller
 * low-pass and high-pass filters (length at least 2, anchor the tap that
 * meets the current sample). The forward transform turns a 2w x 2h image
 * into four w x h bands (approx: low along columns and rows; detailX: high
 * along columns, low along rows; detailY: low along columns, high along
 * rows; detailXY: high in both), reading the pixels around the region that
 * the filters reach; the inverse upsamples, filters and sums the bands. The
 * spec object's tag stands at the caller's pointer; GetSize reports the
 * spec object and work-buffer bytes, which depend on the filters only.
 */
typedef struct WaveletSpec WaveletSpec;
ZYLIMAGE_API StatusCode zyliWTFwdGetSize_32f(int32_t numChannels, int32_t lenLow, int32_t anchorLow, int32_t lenHigh, int32_t anchorHigh, int32_t* pSpecSize, int32_t* pBufferSize);
ZYLIMAGE_API StatusCode zyliWTInvGetSize_32f(int32_t numChannels, int32_t lenLow, int32_t anchorLow, int32_t lenHigh, int32_t anchorHigh, int32_t* pSpecSize, int32_t* pBufferSize);
ZYLIMAGE_API StatusCode zyliWTFwdInit_32f_C1R(WaveletSpec* pSpec, const float* pTapsLow, int32_t lenLow, int32_t anchorLow, const float* pTapsHigh, int32_t lenHigh, int32_t anchorHigh);
ZYLIMAGE_API StatusCode zyliWTFwdInit_32f_C3R(WaveletSpec* pSpec, const float* pTapsLow, int32_t lenLow, int32_t anchorLow, const float* pTapsHigh, int32_t lenHigh, int32_t anchorHigh);
ZYLIMAGE_API StatusCode zyliWTInvInit_32f_C1R(WaveletSpec* pSpec, const float* pTapsLow, int32_t lenLow, int32_t anchorLow, const float* pTapsHigh, int32_t lenHigh, int32_t anchorHigh);
ZYLIMAGE_API StatusCode zyliWTInvInit_32f_C3R(WaveletSpec* pSpec, const float* pTapsLow, int32_t lenLow, int32_t anchorLow, const float* pTapsHigh, int32_t lenHigh, int32_t anchorHigh);
ZYLIMAGE_API StatusCode zyliWTFwd_32f_C1R(const float* pSrc, int32_t srcStep, float* pApproxDst, int32_t approxStep, float* pDetailXDst, int32_t detailXStep, float* pDetailYDst, int32_t detailYStep, float* pDetailXYDst, int32_t detailXYStep, RoiSize dstRoiSize, const WaveletSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWTFwd_32f_C3R(const float* pSrc, int32_t srcStep, float* pApproxDst, int32_t approxStep, float* pDetailXDst, int32_t detailXStep, float* pDetailYDst, int32_t detailYStep, float* pDetailXYDst, int32_t detailXYStep, RoiSize dstRoiSize, const WaveletSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWTInv_32f_C1R(const float* pApproxSrc, int32_t approxStep, const float* pDetailXSrc, int32_t detailXStep, const float* pDetailYSrc, int32_t detailYStep, const float* pDetailXYSrc, int32_t detailXYStep, RoiSize srcRoiSize, float* pDst, int32_t dstStep, const WaveletSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWTInv_32f_C3R(const float* pApproxSrc, int32_t approxStep, const float* pDetailXSrc, int32_t detailXStep, const float* pDetailYSrc, int32_t detailYStep, const float* pDetailXYSrc, int32_t detailXYStep, RoiSize srcRoiSize, float* pDst, int32_t dstStep, const WaveletSpec* pSpec, uint8_t* pBuffer);

/* Packed spectra: products of two packed spectra (MulPackConj: the first
 * times the conjugate of the second; IR forms multiply into the second
 * operand), conversion to and from the full complex spectrum, and the
 * magnitude or phase of every frequency of the full spectrum (a work buffer
 * of one expanded row, its size from the GetBufferSize functions). Complex
 * images: magnitude, phase, and complex values from magnitude and phase.
 * Steps in bytes.
 */
ZYLIMAGE_API StatusCode zyliMulPack_32f_C1R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulPack_32f_C3R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulPack_32f_C4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulPack_32f_AC4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulPack_32f_C1IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulPack_32f_C3IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulPack_32f_C4IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulPack_32f_AC4IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulPackConj_32f_C1R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulPackConj_32f_C3R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulPackConj_32f_C4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulPackConj_32f_AC4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulPackConj_32f_C1IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulPackConj_32f_C3IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulPackConj_32f_C4IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMulPackConj_32f_AC4IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliPackToCplxExtend_32f32fc_C1R(const float* pSrc, RoiSize roiSize, int32_t srcStep, Zyl32fc* pDst, int32_t dstStep);
ZYLIMAGE_API StatusCode zyliCplxExtendToPack_32fc32f_C1R(const Zyl32fc* pSrc, int32_t srcStep, RoiSize roiSize, float* pDst, int32_t dstStep);
ZYLIMAGE_API StatusCode zyliCplxExtendToPack_32fc32f_C3R(const Zyl32fc* pSrc, int32_t srcStep, RoiSize roiSize, float* pDst, int32_t dstStep);
ZYLIMAGE_API StatusCode zyliMagnitudePackGetBufferSize_32f(int32_t numChannels, RoiSize roiSize, int32_t* pBufferSize);
ZYLIMAGE_API StatusCode zyliPhasePackGetBufferSize_32f(int32_t numChannels, RoiSize roiSize, int32_t* pBufferSize);
ZYLIMAGE_API StatusCode zyliMagnitudePack_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliMagnitudePack_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliPhasePack_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliPhasePack_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliMagnitude_32fc32f_C1R(const Zyl32fc* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliMagnitude_32fc32f_C3R(const Zyl32fc* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliPhase_32fc32f_C1R(const Zyl32fc* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliPhase_32fc32f_C3R(const Zyl32fc* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliPolarToCart_32fc_C1R(const float* pSrcMagn, const float* pSrcPhase, int32_t srcStep, RoiSize roiSize, Zyl32fc* pDst, int32_t dstStep);
ZYLIMAGE_API StatusCode zyliPolarToCart_32fc_C3R(const float* pSrcMagn, const float* pSrcPhase, int32_t srcStep, RoiSize roiSize, Zyl32fc* pDst, int32_t dstStep);

/* Deconvolution by a known square kernel (k x k, one or three interleaved
 * channels, each channel with its own kernel). FFT: Init keeps a thresholded
 * inverse of the kernel's spectrum on a 2^order square frame; each call
 * extends the region by kernel-weighted edge values, divides in the
 * frequency domain and writes the result with magnitudes not above the
 * threshold cleared. Lucy-Richardson: the multiplicative iteration on the
 * region enlarged by k - 1 pixels, for regions up to maxRoi less k - 1.
 * States live in caller memory of the size GetSize reports and serve one
 * call at a time. Steps in bytes, multiples of 4.
 */
typedef struct DeconvFFTState DeconvFFTState;

ZYLIMAGE_API StatusCode zyliDeconvFFTGetSize_32f(int32_t numChannels, int32_t kernelSize, int32_t FFTorder, int32_t* pSize);
ZYLIMAGE_API StatusCode zyliDeconvFFTInit_32f_C1R(DeconvFFTState* pState, const float* pKernel, int32_t kernelSize, int32_t FFTorder, float threshold);
ZYLIMAGE_API StatusCode zyliDeconvFFTInit_32f_C3R(DeconvFFTState* pState, const float* pKernel, int32_t kernelSize, int32_t FFTorder, float threshold);
ZYLIMAGE_API StatusCode zyliDeconvFFT_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, DeconvFFTState* pState);
ZYLIMAGE_API StatusCode zyliDeconvFFT_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, DeconvFFTState* pState);

typedef struct DeconvLRState DeconvLRState;

ZYLIMAGE_API StatusCode zyliDeconvLRGetSize_32f(int32_t numChannels, int32_t kernelSize, RoiSize maxRoi, int32_t* pSize);
ZYLIMAGE_API StatusCode zyliDeconvLRInit_32f_C1R(DeconvLRState* pState, const float* pKernel, int32_t kernelSize, RoiSize maxRoi, float threshold);
ZYLIMAGE_API StatusCode zyliDeconvLRInit_32f_C3R(DeconvLRState* pState, const float* pKernel, int32_t kernelSize, RoiSize maxRoi, float threshold);
ZYLIMAGE_API StatusCode zyliDeconvLR_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t numIter, DeconvLRState* pState);
ZYLIMAGE_API StatusCode zyliDeconvLR_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t numIter, DeconvLRState* pState);

/* ---- Window filters ---------------------------------------------------- */

/* Window sums: the plain sum of a mask of maskSize pixels around every pixel
 * (anchor at ((w - 1) / 2, (h - 1) / 2)), channel by channel, as 32-bit
 * integers (8u32s) or floats, the outside built by a border rule or read
 * from memory, with the box filters' checks and work buffer
 * (zyliSumWindowGetBufferSize). Integer sums are exact (8u32s saturates
 * beyond the int32 range); the 32f forms work in place when pSrc equals
 * pDst. */

ZYLIMAGE_API StatusCode zyliSumWindow_8u32s_C1R(const uint8_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const uint8_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliSumWindow_8u32s_C3R(const uint8_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const uint8_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliSumWindow_8u32s_C4R(const uint8_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const uint8_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliSumWindow_8u32s_AC4R(const uint8_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const uint8_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliSumWindow_16u32f_C1R(const uint16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const uint16_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliSumWindow_16u32f_C3R(const uint16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const uint16_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliSumWindow_16u32f_C4R(const uint16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const uint16_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliSumWindow_16u32f_AC4R(const uint16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const uint16_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliSumWindow_16s32f_C1R(const int16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const int16_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliSumWindow_16s32f_C3R(const int16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const int16_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliSumWindow_16s32f_C4R(const int16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const int16_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliSumWindow_16s32f_AC4R(const int16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const int16_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliSumWindow_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const float* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliSumWindow_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const float* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliSumWindow_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const float* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliSumWindow_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const float* borderValue, uint8_t* pBuffer);

/* Sums of maskSize pixels along each row (from anchor pixels left of the
 * pixel) or down each column (from anchor rows above), as floats; the caller
 * makes every pixel the window reaches readable. */

ZYLIMAGE_API StatusCode zyliSumWindowRow_8u32f_C1R(const uint8_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t maskSize, int32_t anchor);
ZYLIMAGE_API StatusCode zyliSumWindowRow_8u32f_C3R(const uint8_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t maskSize, int32_t anchor);
ZYLIMAGE_API StatusCode zyliSumWindowRow_8u32f_C4R(const uint8_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t maskSize, int32_t anchor);
ZYLIMAGE_API StatusCode zyliSumWindowRow_16u32f_C1R(const uint16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t maskSize, int32_t anchor);
ZYLIMAGE_API StatusCode zyliSumWindowRow_16u32f_C3R(const uint16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t maskSize, int32_t anchor);
ZYLIMAGE_API StatusCode zyliSumWindowRow_16u32f_C4R(const uint16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t maskSize, int32_t anchor);
ZYLIMAGE_API StatusCode zyliSumWindowRow_16s32f_C1R(const int16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t maskSize, int32_t anchor);
ZYLIMAGE_API StatusCode zyliSumWindowRow_16s32f_C3R(const int16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t maskSize, int32_t anchor);
ZYLIMAGE_API StatusCode zyliSumWindowRow_16s32f_C4R(const int16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t maskSize, int32_t anchor);
ZYLIMAGE_API StatusCode zyliSumWindowColumn_8u32f_C1R(const uint8_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t maskSize, int32_t anchor);
ZYLIMAGE_API StatusCode zyliSumWindowColumn_8u32f_C3R(const uint8_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t maskSize, int32_t anchor);
ZYLIMAGE_API StatusCode zyliSumWindowColumn_8u32f_C4R(const uint8_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t maskSize, int32_t anchor);
ZYLIMAGE_API StatusCode zyliSumWindowColumn_16u32f_C1R(const uint16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t maskSize, int32_t anchor);
ZYLIMAGE_API StatusCode zyliSumWindowColumn_16u32f_C3R(const uint16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t maskSize, int32_t anchor);
ZYLIMAGE_API StatusCode zyliSumWindowColumn_16u32f_C4R(const uint16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t maskSize, int32_t anchor);
ZYLIMAGE_API StatusCode zyliSumWindowColumn_16s32f_C1R(const int16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t maskSize, int32_t anchor);
ZYLIMAGE_API StatusCode zyliSumWindowColumn_16s32f_C3R(const int16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t maskSize, int32_t anchor);
ZYLIMAGE_API StatusCode zyliSumWindowColumn_16s32f_C4R(const int16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t maskSize, int32_t anchor);

/* Wiener filter: every pixel pulled towards the mean of its maskSize window
 * by the share of the window's variance that the noise power accounts for.
 * The window covers columns x - (w - 1 - anchor.x) .. x + anchor.x and rows
 * y - (h - 1 - anchor.y) .. y + anchor.y (readable around the region). A
 * noise level of 0 (below 2^-23) asks for estimates of every channel, which
 * are written back into noise. */
ZYLIMAGE_API StatusCode zyliFilterWienerGetBufferSize(RoiSize roiSize, RoiSize maskSize, int32_t channels, int32_t* pBufferSize);
ZYLIMAGE_API StatusCode zyliFilterWiener_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, PixelPoint anchor, float* noise, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterWiener_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, PixelPoint anchor, float* noise, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterWiener_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, PixelPoint anchor, float* noise, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterWiener_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, PixelPoint anchor, float* noise, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterWiener_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, PixelPoint anchor, float* noise, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterWiener_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, PixelPoint anchor, float* noise, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterWiener_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, PixelPoint anchor, float* noise, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterWiener_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, PixelPoint anchor, float* noise, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterWiener_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, PixelPoint anchor, float* noise, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterWiener_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, PixelPoint anchor, float* noise, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterWiener_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, PixelPoint anchor, float* noise, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterWiener_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, PixelPoint anchor, float* noise, uint8_t* pBuffer);

/* Iterative least-squares smoothing of 8-bit images with a power (code 100)
 * or exponential (code 101) penalty on the image differences, each
 * iteration solved in the frequency domain. Init builds the spec object for
 * one region size in caller memory (not movable afterwards). */
typedef int32_t IlsPenaltyCode;
typedef struct IlsSpec IlsSpec;
ZYLIMAGE_API StatusCode zyliFilterILSGetBufferSize(IlsPenaltyCode penalty, RoiSize roiSize, DataTypeCode dataType, int32_t numChannels, int32_t* pSpecSize, int32_t* pInitSize, int32_t* pBufferSize);
ZYLIMAGE_API StatusCode zyliFilterILSInit(IlsPenaltyCode penalty, RoiSize roiSize, DataTypeCode dataType, int32_t numChannels, double lambda, double eps, double p, double sigma, IlsSpec* pSpec, uint8_t* pInitBuf);
ZYLIMAGE_API StatusCode zyliFilterILS_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t iterations, const IlsSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterILS_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t iterations, const IlsSpec* pSpec, uint8_t* pBuffer);

/* Decimation by 1/2, 3/5, 2/3, 7/10 or 3/4 (codes 0 to 4) along the rows or
 * the columns with a polyphase low-pass filter; the caller makes the pixels
 * the filter reaches beyond the region readable. */
typedef int32_t DecimationTypeCode;
ZYLIMAGE_API StatusCode zyliDecimateFilterRow_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize srcRoiSize, uint8_t* pDst, int32_t dstStep, DecimationTypeCode type);
ZYLIMAGE_API StatusCode zyliDecimateFilterColumn_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize srcRoiSize, uint8_t* pDst, int32_t dstStep, DecimationTypeCode type);

/* Deinterlacing: even rows copied, odd rows from a vertical-temporal filter
 * of seven rows, held between their even neighbours where the other field's
 * detail is below the threshold. */
ZYLIMAGE_API StatusCode zyliDeinterlaceFilterCAVT_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, uint16_t threshold, RoiSize roiSize);

/* Two-dimensional Bartlett and Hamming windows over the whole region:
 * separable (the product of the one-dimensional windows of the width and
 * the height) or of the elliptic distance from the centre. */
ZYLIMAGE_API StatusCode zyliWinBartlettGetBufferSize(DataTypeCode dataType, RoiSize roiSize, int32_t* pSize);
ZYLIMAGE_API StatusCode zyliWinBartlettSepGetBufferSize(DataTypeCode dataType, RoiSize roiSize, int32_t* pSize);
ZYLIMAGE_API StatusCode zyliWinHammingGetBufferSize(DataTypeCode dataType, RoiSize roiSize, int32_t* pSize);
ZYLIMAGE_API StatusCode zyliWinHammingSepGetBufferSize(DataTypeCode dataType, RoiSize roiSize, int32_t* pSize);
ZYLIMAGE_API StatusCode zyliWinBartlett_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWinBartlett_8u_C1IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWinBartlett_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWinBartlett_16u_C1IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWinBartlett_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWinBartlett_32f_C1IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWinBartlettSep_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWinBartlettSep_8u_C1IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWinBartlettSep_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWinBartlettSep_16u_C1IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWinBartlettSep_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWinBartlettSep_32f_C1IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWinHamming_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWinHamming_8u_C1IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWinHamming_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWinHamming_16u_C1IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWinHamming_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWinHamming_32f_C1IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWinHammingSep_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWinHammingSep_8u_C1IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWinHammingSep_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWinHammingSep_16u_C1IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWinHammingSep_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWinHammingSep_32f_C1IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t* pBuffer);

/* ---- Median, minimum and maximum, and bilateral filters ---------------- */

/* Bilateral filter over a square window of odd side s: every pixel becomes
 * the mean of its window, each neighbour weighted by a Gaussian of its
 * distance (spatialVariance) times a Gaussian of its difference from the
 * centre (rangeVariance; three channels: distance 2 sums the absolute channel
 * differences, 4 the squared ones). Filter code 100. The spec block is used
 * from its first 64-byte boundary; for 8u the range factors are a table cut
 * where the exponent exceeds 35, for 32f and 64f they are computed with the
 * same cut. Border: 0xF0, or replicate (1), mirror (3) or constant (6) with
 * any side flags (a flagged side must hold s/2 rows or columns in memory).
 * The work buffer must be sized for the region passed. */
ZYLIMAGE_API StatusCode zyliFilterBilateralGetBufferSize(int32_t filter, RoiSize roiSize, int32_t maskSize, DataTypeCode dataType, int32_t numChannels, int32_t distMethod, int32_t* pSpecSize, int32_t* pBufferSize);
ZYLIMAGE_API StatusCode zyliFilterBilateralGetBufferSize_L(int32_t filter, RoiSizeL roiSize, int64_t maskSize, DataTypeCode dataType, int32_t numChannels, int32_t distMethod, int64_t* pSpecSize, int64_t* pBufferSize);
ZYLIMAGE_API StatusCode zyliFilterBilateralInit(int32_t filter, RoiSize roiSize, int32_t maskSize, DataTypeCode dataType, int32_t numChannels, int32_t distMethod, double rangeVariance, double spatialVariance, uint8_t* pSpec);
ZYLIMAGE_API StatusCode zyliFilterBilateralInit_L(int32_t filter, RoiSizeL roiSize, int64_t maskSize, DataTypeCode dataType, int32_t numChannels, int32_t distMethod, double rangeVariance, double spatialVariance, uint8_t* pSpec);
ZYLIMAGE_API StatusCode zyliFilterBilateral_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBilateral_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBilateral_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBilateral_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBilateral_8u_P3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize, BorderKind borderType, const uint8_t* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBilateral_8u_P3R_L(const uint8_t* const pSrc[3], const int64_t srcStep[3], uint8_t* const pDst[3], const int64_t dstStep[3], RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBilateral_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const float* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBilateral_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBilateral_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const float* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBilateral_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBilateral_32f_P3R(const float* const pSrc[3], const int32_t srcStep[3], float* const pDst[3], const int32_t dstStep[3], RoiSize roiSize, BorderKind borderType, const float* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBilateral_32f_P3R_L(const float* const pSrc[3], const int64_t srcStep[3], float* const pDst[3], const int64_t dstStep[3], RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBilateral_64f_C1R(const double* pSrc, int32_t srcStep, double* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const double* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBilateral_64f_C1R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const double* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBilateral_64f_C3R(const double* pSrc, int32_t srcStep, double* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const double* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBilateral_64f_C3R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const double* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBilateral_64f_P3R(const double* const pSrc[3], const int32_t srcStep[3], double* const pDst[3], const int32_t dstStep[3], RoiSize roiSize, BorderKind borderType, const double* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBilateral_64f_P3R_L(const double* const pSrc[3], const int64_t srcStep[3], double* const pDst[3], const int64_t dstStep[3], RoiSizeL roiSize, BorderKind borderType, const double* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer);

/* Median filters with border: every pixel (each channel on its own) becomes
   the middle value of the odd mw x mh mask centred on it; sides the border
   word does not mark as in memory replicate the edge or hold the constant.
   AC4 keeps the destination's alpha. */
ZYLIMAGE_API StatusCode zyliFilterMedianBorder_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMedianBorder_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const uint8_t* pBorderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMedianBorder_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const uint8_t* pBorderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMedianBorder_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const uint8_t* pBorderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMedianBorder_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, uint16_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMedianBorder_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const uint16_t* pBorderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMedianBorder_16u_C4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const uint16_t* pBorderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMedianBorder_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const uint16_t* pBorderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMedianBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, int16_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMedianBorder_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const int16_t* pBorderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMedianBorder_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const int16_t* pBorderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMedianBorder_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const int16_t* pBorderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMedianBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, float borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMedianBorderGetBufferSize(RoiSize roiSize, RoiSize maskSize, DataTypeCode dataType, int32_t numChannels, int32_t* pBufferSize);

/* Colour (vector) medians: each pixel takes the colour of its 3x3 (mask 33)
   or 5x5 (55) window whose summed channel distance to the others is least,
   the first in raster order on ties; cross medians: each channel the middle
   of the pixel and its 1 or 2 nearest neighbours along its row and column.
   The source must hold the pixels around the region. */
ZYLIMAGE_API StatusCode zyliFilterMedianColor_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize dstRoi, MaskSizeCode mask);
ZYLIMAGE_API StatusCode zyliFilterMedianColor_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize dstRoi, MaskSizeCode mask);
ZYLIMAGE_API StatusCode zyliFilterMedianColor_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize dstRoi, MaskSizeCode mask);
ZYLIMAGE_API StatusCode zyliFilterMedianColor_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize dstRoi, MaskSizeCode mask);
ZYLIMAGE_API StatusCode zyliFilterMedianColor_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize dstRoi, MaskSizeCode mask);
ZYLIMAGE_API StatusCode zyliFilterMedianColor_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize dstRoi, MaskSizeCode mask);
ZYLIMAGE_API StatusCode zyliFilterMedianCross_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize dstRoi, MaskSizeCode mask);
ZYLIMAGE_API StatusCode zyliFilterMedianCross_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize dstRoi, MaskSizeCode mask);
ZYLIMAGE_API StatusCode zyliFilterMedianCross_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize dstRoi, MaskSizeCode mask);
ZYLIMAGE_API StatusCode zyliFilterMedianCross_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize dstRoi, MaskSizeCode mask);
ZYLIMAGE_API StatusCode zyliFilterMedianCross_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize dstRoi, MaskSizeCode mask);
ZYLIMAGE_API StatusCode zyliFilterMedianCross_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize dstRoi, MaskSizeCode mask);
ZYLIMAGE_API StatusCode zyliFilterMedianCross_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize dstRoi, MaskSizeCode mask);
ZYLIMAGE_API StatusCode zyliFilterMedianCross_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize dstRoi, MaskSizeCode mask);
ZYLIMAGE_API StatusCode zyliFilterMedianCross_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize dstRoi, MaskSizeCode mask);

/* 3x3 median with the centre counted `weight` times (even weights act as
   the odd one below and warn; 9 and more copy). */
ZYLIMAGE_API StatusCode zyliFilterMedianWeightedCenter3x3_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize dstRoi, int32_t weight);

/* Medians of float and double images over any odd mask placed by an anchor;
   the source must hold every window. */
ZYLIMAGE_API StatusCode zyliFilterMedian_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize dstRoi, RoiSize maskSize, ImagePoint anchor, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMedian_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize dstRoi, RoiSize maskSize, ImagePoint anchor, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMedianGetBufferSize_32f(RoiSize dstRoi, RoiSize maskSize, int32_t nChannels, int32_t* pBufferSize);
ZYLIMAGE_API StatusCode zyliFilterMedian_64f_C1R(const double* pSrc, int32_t srcStep, double* pDst, int32_t dstStep, RoiSize dstRoi, RoiSize maskSize, ImagePoint anchor, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMedianGetBufferSize_64f(RoiSize dstRoi, RoiSize maskSize, int32_t nChannels, int32_t* pBufferSize);

/* Pixel-wise middle of three 8-bit planes. */
ZYLIMAGE_API StatusCode zyliMedian_8u_P3C1R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize dstRoi);

/* Minimum and maximum filters with border: every pixel (each channel on its
   own) becomes the smallest or largest value of the mw x mh mask whose
   anchor is ((mw - 1) / 2, (mh - 1) / 2); sides not in memory replicate,
   mirror or hold the constant. AC4 keeps the destination's alpha. */
ZYLIMAGE_API StatusCode zyliFilterMaxBorder_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMaxBorder_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const uint8_t* pBorderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMaxBorder_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const uint8_t* pBorderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMaxBorder_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const uint8_t* pBorderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMinBorder_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMinBorder_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const uint8_t* pBorderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMinBorder_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const uint8_t* pBorderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMinBorder_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const uint8_t* pBorderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMaxBorder_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, uint16_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMaxBorder_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const uint16_t* pBorderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMaxBorder_16u_C4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const uint16_t* pBorderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMaxBorder_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const uint16_t* pBorderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMinBorder_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, uint16_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMinBorder_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const uint16_t* pBorderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMinBorder_16u_C4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const uint16_t* pBorderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMinBorder_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const uint16_t* pBorderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMaxBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, int16_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMaxBorder_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const int16_t* pBorderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMaxBorder_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const int16_t* pBorderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMaxBorder_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const int16_t* pBorderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMinBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, int16_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMinBorder_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const int16_t* pBorderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMinBorder_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const int16_t* pBorderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMinBorder_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const int16_t* pBorderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMaxBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, float borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMaxBorder_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const float* pBorderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMaxBorder_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const float* pBorderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMaxBorder_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const float* pBorderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMinBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, float borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMinBorder_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const float* pBorderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMinBorder_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const float* pBorderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMinBorder_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const float* pBorderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterMaxBorderGetBufferSize(RoiSize roiSize, RoiSize maskSize, DataTypeCode dataType, int32_t numChannels, int32_t* pBufferSize);
ZYLIMAGE_API StatusCode zyliFilterMinBorderGetBufferSize(RoiSize roiSize, RoiSize maskSize, DataTypeCode dataType, int32_t numChannels, int32_t* pBufferSize);

/* 3x3 dilation (maximum) and erosion (minimum) of 64-bit float images; the
   pixels one around the region are read from memory. */
ZYLIMAGE_API StatusCode zyliDilate3x3_64f_C1R(const double* pSrc, int32_t srcStep, double* pDst, int32_t dstStep, RoiSize roiSize);
ZYLIMAGE_API StatusCode zyliErode3x3_64f_C1R(const double* pSrc, int32_t srcStep, double* pDst, int32_t dstStep, RoiSize roiSize);

/* Bilateral filters */

/* Bilateral filter with border: every pixel becomes the mean of the pixels
   of the disk of radius r around it, each weighted by a Gaussian of its
   distance (spatialVariance) times a Gaussian of its difference from the
   centre (rangeVariance; three channels: the sum of the absolute channel
   differences). Filter code 100, distance 2 only. The spec buffer's first
   byte holds the record's offset (1 to 8); the record of the _L size query
   and Init serves only the _L filters. Border: 0xF0 (all sides in memory) or
   kind 1, 3 or 6 with side flags; a null value means 0. Source and
   destination must not overlap. */
ZYLIMAGE_API StatusCode zyliFilterBilateralBorderGetBufferSize(int32_t filter, RoiSize roiSize, int32_t radius, DataTypeCode dataType, int32_t numChannels, int32_t distMethod, int32_t* pSpecSize, int32_t* pBufferSize);
ZYLIMAGE_API StatusCode zyliFilterBilateralBorderGetBufferSize_L(int32_t filter, RoiSizeL roiSize, int32_t radius, DataTypeCode dataType, int32_t numChannels, int32_t distMethod, int64_t* pSpecSize, int64_t* pBufferSize);
ZYLIMAGE_API StatusCode zyliFilterBilateralBorderInit(int32_t filter, RoiSize roiSize, int32_t radius, DataTypeCode dataType, int32_t numChannels, int32_t distMethod, float rangeVariance, float spatialVariance, uint8_t* pSpec);
ZYLIMAGE_API StatusCode zyliFilterBilateralBorderInit_L(int32_t filter, RoiSizeL roiSize, int32_t radius, DataTypeCode dataType, int32_t numChannels, int32_t distMethod, float rangeVariance, float spatialVariance, uint8_t* pSpec);
ZYLIMAGE_API StatusCode zyliFilterBilateralBorder_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBilateralBorder_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBilateralBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const float* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBilateralBorder_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const float* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBilateralBorder_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterBilateralBorder_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer);


/* ---- Sobel and fixed-mask filters, gradient vectors, oriented gradients, LBP  */

/* Histograms of oriented gradients. A window is tiled by square blocks of
 * 2 x 2 square cells at a fixed stride; every pixel's centred-difference
 * gradient votes, weighted by the spec object's block table, into two
 * neighbouring orientation bins (unsigned orientations) of the four cells of
 * each block it lies in; each block is normalised, clipped at the threshold
 * and normalised again. blockOrder 0 stores the blocks row by row, any other
 * value column by column. The spec object lies at the caller's address as
 * given; the work buffer holds 12 bytes a region pixel. Locations are window
 * corners relative to the region; a window that does not fit the region
 * (trimmed to whole strides) is skipped, the others' descriptors are packed.
 * Border word: 0xF0, or replicate (1), mirror (3) or constant (6) with any
 * of the in-memory side flags. */
typedef struct HogConfig {
    int32_t blockOrder;
    int32_t cellSize;
    int32_t blockSize;
    int32_t blockStride;
    int32_t nbins;
    float sigma;
    float threshold;
    int32_t windowWidth;
    int32_t windowHeight;
} HogConfig;
typedef struct HogSpec HogSpec;
ZYLIMAGE_API StatusCode zyliHOGGetSize(const HogConfig* pConfig, int32_t* pSize);
ZYLIMAGE_API StatusCode zyliHOGInit(const HogConfig* pConfig, HogSpec* pSpec);
ZYLIMAGE_API StatusCode zyliHOGGetBufferSize(const HogSpec* pSpec, RoiSize roiSize, int32_t* pBufferSize);
ZYLIMAGE_API StatusCode zyliHOGGetDescriptorSize(const HogSpec* pSpec, int32_t* pDescriptorSize);
ZYLIMAGE_API StatusCode zyliHOG_8u32f_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, const RoiPoint* pLocation, int32_t nLocations, float* pDst, const HogSpec* pSpec, BorderKind borderID, uint8_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliHOG_8u32f_C3R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, const RoiPoint* pLocation, int32_t nLocations, float* pDst, const HogSpec* pSpec, BorderKind borderID, const uint8_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliHOG_16u32f_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, const RoiPoint* pLocation, int32_t nLocations, float* pDst, const HogSpec* pSpec, BorderKind borderID, uint16_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliHOG_16u32f_C3R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, const RoiPoint* pLocation, int32_t nLocations, float* pDst, const HogSpec* pSpec, BorderKind borderID, const uint16_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliHOG_16s32f_C1R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, const RoiPoint* pLocation, int32_t nLocations, float* pDst, const HogSpec* pSpec, BorderKind borderID, int16_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliHOG_16s32f_C3R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, const RoiPoint* pLocation, int32_t nLocations, float* pDst, const HogSpec* pSpec, BorderKind borderID, const int16_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliHOG_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize roiSize, const RoiPoint* pLocation, int32_t nLocations, float* pDst, const HogSpec* pSpec, BorderKind borderID, float borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliHOG_32f_C3R(const float* pSrc, int32_t srcStep, RoiSize roiSize, const RoiPoint* pLocation, int32_t nLocations, float* pDst, const HogSpec* pSpec, BorderKind borderID, const float* borderValue, uint8_t* pBuffer);

/* Sobel filters of one-channel images with border: Horiz (rows below minus
 * rows above, smoothed along the row), HorizSecond, Vert (left minus right,
 * smoothed down the column), NegVert (right minus left), VertSecond, with
 * 3x3 (MaskSize3x3) or 5x5 (MaskSize5x5) masks applied as correlations. The
 * border word: 0xF0, or replicate (1), mirror (3) or constant (6) with any of
 * the in-memory side flags. 8u results are exact 16-bit sums; 16s results are
 * saturated; 32f in single precision. 16s and 32f forms may filter in place. */
ZYLIMAGE_API StatusCode zyliFilterSobelHorizBorder_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterSobelHorizBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, int16_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterSobelHorizBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, float borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterSobelHorizSecondBorder_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterSobelHorizSecondBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, float borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterSobelVertBorder_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterSobelVertBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, int16_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterSobelVertBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, float borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterSobelNegVertBorder_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterSobelNegVertBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, float borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterSobelVertSecondBorder_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterSobelVertSecondBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, float borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterSobelHorizBorderGetBufferSize(RoiSize roiSize, MaskSizeCode maskSize, DataTypeCode srcDataType, DataTypeCode dstDataType, int32_t numChannels, int32_t* pBufferSize);
ZYLIMAGE_API StatusCode zyliFilterSobelVertBorderGetBufferSize(RoiSize roiSize, MaskSizeCode maskSize, DataTypeCode srcDataType, DataTypeCode dstDataType, int32_t numChannels, int32_t* pBufferSize);
ZYLIMAGE_API StatusCode zyliFilterSobelNegVertBorderGetBufferSize(RoiSize roiSize, MaskSizeCode maskSize, DataTypeCode srcDataType, DataTypeCode dstDataType, int32_t numChannels, int32_t* pBufferSize);
ZYLIMAGE_API StatusCode zyliFilterSobelHorizSecondBorderGetBufferSize(RoiSize roiSize, MaskSizeCode maskSize, DataTypeCode srcDataType, DataTypeCode dstDataType, int32_t numChannels, int32_t* pBufferSize);
ZYLIMAGE_API StatusCode zyliFilterSobelVertSecondBorderGetBufferSize(RoiSize roiSize, MaskSizeCode maskSize, DataTypeCode srcDataType, DataTypeCode dstDataType, int32_t numChannels, int32_t* pBufferSize);

/* Fixed-mask filters with border: high-pass (3x3: centre 8, neighbours -1,
 * the same as the 3x3 Laplace; 5x5: centre 24, the rest -1), Laplace (3x3
 * and 5x5) and sharpening (3x3: (16c - neighbours) / 8, rounded to nearest
 * even for integers). Integer results saturate. The border word: 0xF0, or
 * replicate (1) or constant (6) with any of the in-memory side flags; the
 * constant is one value in C1 forms, three (C3, AC4) or four (C4) values
 * otherwise. AC4 forms leave the destination's fourth channel as it is. */
ZYLIMAGE_API StatusCode zyliFilterHipassBorder_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterHipassBorder_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const uint8_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterHipassBorder_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const uint8_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterHipassBorder_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const uint8_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterHipassBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, int16_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterHipassBorder_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const int16_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterHipassBorder_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const int16_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterHipassBorder_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const int16_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterHipassBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, float borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterHipassBorder_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const float* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterHipassBorder_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const float* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterHipassBorder_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const float* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterLaplaceBorder_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterLaplaceBorder_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const uint8_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterLaplaceBorder_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const uint8_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterLaplaceBorder_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const uint8_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterLaplaceBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, int16_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterLaplaceBorder_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const int16_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterLaplaceBorder_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const int16_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterLaplaceBorder_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const int16_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterLaplaceBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, float borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterLaplaceBorder_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const float* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterLaplaceBorder_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const float* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterLaplaceBorder_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const float* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterSharpenBorder_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterSharpenBorder_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const uint8_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterSharpenBorder_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const uint8_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterSharpenBorder_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const uint8_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterSharpenBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, int16_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterSharpenBorder_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const int16_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterSharpenBorder_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const int16_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterSharpenBorder_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const int16_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterSharpenBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, float borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterSharpenBorder_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const float* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterSharpenBorder_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const float* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterSharpenBorder_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const float* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterHipassBorderGetBufferSize(RoiSize roiSize, MaskSizeCode maskSize, DataTypeCode srcDataType, DataTypeCode dstDataType, int32_t numChannels, int32_t* pBufferSize);
ZYLIMAGE_API StatusCode zyliFilterLaplaceBorderGetBufferSize(RoiSize roiSize, MaskSizeCode maskSize, DataTypeCode srcDataType, DataTypeCode dstDataType, int32_t numChannels, int32_t* pBufferSize);
ZYLIMAGE_API StatusCode zyliFilterSharpenBorderGetBufferSize(RoiSize roiSize, MaskSizeCode maskSize, DataTypeCode srcDataType, DataTypeCode dstDataType, int32_t numChannels, int32_t* pBufferSize);

/* Prewitt and Scharr 3x3 derivative filters with border (MaskSize3x3 only):
 * the horizontal operators give the row below minus the row above (weights
 * 1 1 1 and 3 10 3 along the row), Prewitt vertical the left column minus
 * the right one, Scharr vertical the right column minus the left one. Border
 * words as for the Sobel filters; one buffer-size query under four names. */
ZYLIMAGE_API StatusCode zyliFilterPrewittHorizBorder_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterPrewittVertBorder_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterScharrHorizMaskBorder_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterScharrVertMaskBorder_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterPrewittHorizBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, int16_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterPrewittVertBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, int16_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterScharrHorizMaskBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, int16_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterScharrVertMaskBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, int16_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterPrewittHorizBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, float borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterPrewittVertBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, float borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterScharrHorizMaskBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, float borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterScharrVertMaskBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, float borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterPrewittHorizBorderGetBufferSize(RoiSize roiSize, MaskSizeCode maskSize, DataTypeCode srcDataType, DataTypeCode dstDataType, int32_t numChannels, int32_t* pBufferSize);
ZYLIMAGE_API StatusCode zyliFilterPrewittVertBorderGetBufferSize(RoiSize roiSize, MaskSizeCode maskSize, DataTypeCode srcDataType, DataTypeCode dstDataType, int32_t numChannels, int32_t* pBufferSize);
ZYLIMAGE_API StatusCode zyliFilterScharrHorizMaskBorderGetBufferSize(RoiSize roiSize, MaskSizeCode maskSize, DataTypeCode srcDataType, DataTypeCode dstDataType, int32_t numChannels, int32_t* pBufferSize);
ZYLIMAGE_API StatusCode zyliFilterScharrVertMaskBorderGetBufferSize(RoiSize roiSize, MaskSizeCode maskSize, DataTypeCode srcDataType, DataTypeCode dstDataType, int32_t numChannels, int32_t* pBufferSize);

/* Roberts cross filters with border (MaskSize3x3): down gives each pixel
 * minus its upper-left neighbour, up each pixel minus its upper-right one;
 * 16s saturated, 8u exact in 16 bits. 16s and 32f forms work in place. */
ZYLIMAGE_API StatusCode zyliFilterRobertsDownBorder_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterRobertsUpBorder_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterRobertsDownBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, int16_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterRobertsUpBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, int16_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterRobertsDownBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, float borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterRobertsUpBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, float borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterRobertsDownBorderGetBufferSize(RoiSize roiSize, MaskSizeCode maskSize, DataTypeCode srcDataType, DataTypeCode dstDataType, int32_t numChannels, int32_t* pBufferSize);
ZYLIMAGE_API StatusCode zyliFilterRobertsUpBorderGetBufferSize(RoiSize roiSize, MaskSizeCode maskSize, DataTypeCode srcDataType, DataTypeCode dstDataType, int32_t numChannels, int32_t* pBufferSize);

/* Local binary pattern images: each pixel's code has a bit per neighbour
 * (3x3: the eight adjacent pixels; 5x5: eight or sixteen pixels within
 * distance two) set when the neighbour is not below the pixel; the mode
 * picks one of four bit orders (mode & 3; the 32f 3x3 form writes nothing
 * for a mode outside 0-3). Sides whose in-memory flag (0x10, 0x20, 0x40,
 * 0x80) is clear repeat the region's edge row or column. */
ZYLIMAGE_API StatusCode zyliLBPImageMode3x3_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t mode, int32_t borderType);
ZYLIMAGE_API StatusCode zyliLBPImageMode3x3_32f8u_C1R(const float* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t mode, int32_t borderType);
ZYLIMAGE_API StatusCode zyliLBPImageMode5x5_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t mode, int32_t borderType);
ZYLIMAGE_API StatusCode zyliLBPImageMode5x5_8u16u_C1R(const uint8_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t mode, int32_t borderType);
ZYLIMAGE_API StatusCode zyliLBPImageMode5x5_32f8u_C1R(const float* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t mode, int32_t borderType);
ZYLIMAGE_API StatusCode zyliLBPImageMode5x5_32f16u_C1R(const float* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t mode, int32_t borderType);

/* Horizontal correlation of two LBP code images: each result is the number
 * of differing code bits between the first image and the second displaced
 * by horShift columns (clamped to -width .. width), summed over a 5x5
 * window. Sides whose in-memory flag is clear repeat the edge row or column
 * of either image. */
ZYLIMAGE_API StatusCode zyliLBPImageHorizCorr_8u_C1R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t horShift, int32_t borderType);
ZYLIMAGE_API StatusCode zyliLBPImageHorizCorr_16u_C1R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t horShift, int32_t borderType);

/* Gradient vectors by the Prewitt, Scharr (MaskSize3x3) or Sobel (3x3 or
 * 5x5) operator: dx (Prewitt and Sobel: left minus right; Scharr: right
 * minus left), dy (the rows below minus the rows above), the magnitude (norm
 * 2: |dx| + |dy|; 4: the Euclidean length, rounded for 16s results) and the
 * angle atan2(dy, dx) in radians in [-pi, pi]; any output pointer may be
 * null. C3C1R forms output, per pixel, the derivatives of the channel with
 * the largest dx^2 + dy^2 (the lower channel on a tie) and take three
 * border values. Border words as for the Sobel filters. */
ZYLIMAGE_API StatusCode zyliGradientVectorGetBufferSize(RoiSize roiSize, MaskSizeCode maskSize, DataTypeCode dataType, int32_t numChannels, int32_t* pBufferSize);
ZYLIMAGE_API StatusCode zyliGradientVectorPrewitt_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pGx, int32_t gxStep, int16_t* pGy, int32_t gyStep, int16_t* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliGradientVectorPrewitt_8u16s_C3C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pGx, int32_t gxStep, int16_t* pGy, int32_t gyStep, int16_t* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, const uint8_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliGradientVectorPrewitt_16s32f_C1R(const int16_t* pSrc, int32_t srcStep, float* pGx, int32_t gxStep, float* pGy, int32_t gyStep, float* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, int16_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliGradientVectorPrewitt_16s32f_C3C1R(const int16_t* pSrc, int32_t srcStep, float* pGx, int32_t gxStep, float* pGy, int32_t gyStep, float* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, const int16_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliGradientVectorPrewitt_16u32f_C1R(const uint16_t* pSrc, int32_t srcStep, float* pGx, int32_t gxStep, float* pGy, int32_t gyStep, float* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, uint16_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliGradientVectorPrewitt_16u32f_C3C1R(const uint16_t* pSrc, int32_t srcStep, float* pGx, int32_t gxStep, float* pGy, int32_t gyStep, float* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, const uint16_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliGradientVectorPrewitt_32f_C1R(const float* pSrc, int32_t srcStep, float* pGx, int32_t gxStep, float* pGy, int32_t gyStep, float* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, float borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliGradientVectorPrewitt_32f_C3C1R(const float* pSrc, int32_t srcStep, float* pGx, int32_t gxStep, float* pGy, int32_t gyStep, float* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, const float* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliGradientVectorScharr_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pGx, int32_t gxStep, int16_t* pGy, int32_t gyStep, int16_t* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliGradientVectorScharr_8u16s_C3C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pGx, int32_t gxStep, int16_t* pGy, int32_t gyStep, int16_t* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, const uint8_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliGradientVectorScharr_16s32f_C1R(const int16_t* pSrc, int32_t srcStep, float* pGx, int32_t gxStep, float* pGy, int32_t gyStep, float* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, int16_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliGradientVectorScharr_16s32f_C3C1R(const int16_t* pSrc, int32_t srcStep, float* pGx, int32_t gxStep, float* pGy, int32_t gyStep, float* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, const int16_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliGradientVectorScharr_16u32f_C1R(const uint16_t* pSrc, int32_t srcStep, float* pGx, int32_t gxStep, float* pGy, int32_t gyStep, float* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, uint16_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliGradientVectorScharr_16u32f_C3C1R(const uint16_t* pSrc, int32_t srcStep, float* pGx, int32_t gxStep, float* pGy, int32_t gyStep, float* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, const uint16_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliGradientVectorScharr_32f_C1R(const float* pSrc, int32_t srcStep, float* pGx, int32_t gxStep, float* pGy, int32_t gyStep, float* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, float borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliGradientVectorScharr_32f_C3C1R(const float* pSrc, int32_t srcStep, float* pGx, int32_t gxStep, float* pGy, int32_t gyStep, float* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, const float* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliGradientVectorSobel_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pGx, int32_t gxStep, int16_t* pGy, int32_t gyStep, int16_t* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliGradientVectorSobel_8u16s_C3C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pGx, int32_t gxStep, int16_t* pGy, int32_t gyStep, int16_t* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, const uint8_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliGradientVectorSobel_16s32f_C1R(const int16_t* pSrc, int32_t srcStep, float* pGx, int32_t gxStep, float* pGy, int32_t gyStep, float* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, int16_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliGradientVectorSobel_16s32f_C3C1R(const int16_t* pSrc, int32_t srcStep, float* pGx, int32_t gxStep, float* pGy, int32_t gyStep, float* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, const int16_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliGradientVectorSobel_16u32f_C1R(const uint16_t* pSrc, int32_t srcStep, float* pGx, int32_t gxStep, float* pGy, int32_t gyStep, float* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, uint16_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliGradientVectorSobel_16u32f_C3C1R(const uint16_t* pSrc, int32_t srcStep, float* pGx, int32_t gxStep, float* pGy, int32_t gyStep, float* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, const uint16_t* borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliGradientVectorSobel_32f_C1R(const float* pSrc, int32_t srcStep, float* pGx, int32_t gxStep, float* pGy, int32_t gyStep, float* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, float borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliGradientVectorSobel_32f_C3C1R(const float* pSrc, int32_t srcStep, float* pGx, int32_t gxStep, float* pGy, int32_t gyStep, float* pMag, int32_t magStep, float* pAngle, int32_t angleStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, const float* borderValue, uint8_t* pBuffer);

/* The Sobel gradient magnitude (norm 2 or 4) of one-channel images with a
 * replicated or constant border (no mirror), through the one-channel Sobel
 * gradient vectors; the buffer-size query serves them. */
ZYLIMAGE_API StatusCode zyliFilterSobel_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterSobel_16s32f_C1R(const int16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, int16_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterSobel_16u32f_C1R(const uint16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, uint16_t borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterSobel_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, BorderKind borderType, float borderValue, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliFilterSobelGetBufferSize(RoiSize roiSize, MaskSizeCode maskSize, int32_t normType, DataTypeCode srcDataType, DataTypeCode dstDataType, int32_t numChannels, int32_t* pBufferSize);

/* ---- Warps ------------------------------------------------------------- */
/* Spec-based affine and perspective warps. A WarpSpec is built once by an
 * Init into caller memory (any address; it holds pointers into itself, so it
 * must not be moved) and read by every tile call. Tiles are addressed in
 * whole-destination coordinates (RoiPoint offset). */
typedef struct WarpSpec WarpSpec;
ZYLIMAGE_API StatusCode zyliWarpAffineGetSize(RoiSize srcSize, RoiSize dstSize, int dataType, const double* coeffs, int interpolation, int direction, int border, int* pSpecSize, int* pInitBufSize);
ZYLIMAGE_API StatusCode zyliWarpAffineGetSize_L(RoiSizeL srcSize, RoiSizeL dstSize, int dataType, const double* coeffs, int interpolation, int direction, int border, int unused, int64_t* pSpecSize, int64_t* pInitBufSize);
ZYLIMAGE_API StatusCode zyliWarpGetBufferSize(const WarpSpec* pSpec, RoiSize dstSize, int* pBufSize);
ZYLIMAGE_API StatusCode zyliWarpGetBufferSize_L(const WarpSpec* pSpec, RoiSizeL dstSize, int64_t* pBufSize);
ZYLIMAGE_API RoiRect zyliWarpGetRectInfinite(void);
/* Geometry queries: quadrangles and bounds of a region under a transform,
 * transforms taking a region onto a quadrangle, the source part a
 * destination rectangle needs, rotations about a point. */
ZYLIMAGE_API StatusCode zyliGetAffineQuad(RoiRect srcRoi, double quad[4][2], const double coeffs[2][3]);
ZYLIMAGE_API StatusCode zyliGetAffineQuad_L(RoiRectL srcRoi, double quad[4][2], const double coeffs[2][3]);
ZYLIMAGE_API StatusCode zyliGetAffineBound(RoiRect srcRoi, double bound[2][2], const double coeffs[2][3]);
ZYLIMAGE_API StatusCode zyliGetAffineBound_L(RoiRectL srcRoi, double bound[2][2], const double coeffs[2][3]);
ZYLIMAGE_API StatusCode zyliGetAffineTransform(RoiRect srcRoi, const double quad[4][2], double coeffs[2][3]);
ZYLIMAGE_API StatusCode zyliGetAffineTransform_L(RoiRectL srcRoi, const double quad[4][2], double coeffs[2][3]);
ZYLIMAGE_API StatusCode zyliGetAffineSrcRoi(RoiSize srcSize, const double coeffs[2][3], int direction, RoiPoint dstRoiOffset, RoiSize dstRoiSize, RoiRect* pSrcRoi);
ZYLIMAGE_API StatusCode zyliGetAffineSrcRoi_L(RoiSizeL srcSize, const double coeffs[2][3], int direction, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, RoiRectL* pSrcRoi);
ZYLIMAGE_API StatusCode zyliGetBilinearQuad(RoiRect srcRoi, double quad[4][2], const double coeffs[2][4]);
ZYLIMAGE_API StatusCode zyliGetBilinearBound(RoiRect srcRoi, double bound[2][2], const double coeffs[2][4]);
ZYLIMAGE_API StatusCode zyliGetBilinearTransform(RoiRect srcRoi, const double quad[4][2], double coeffs[2][4]);
ZYLIMAGE_API StatusCode zyliGetPerspectiveQuad(RoiRect srcRoi, double quad[4][2], const double coeffs[3][3]);
ZYLIMAGE_API StatusCode zyliGetPerspectiveBound(RoiRect srcRoi, double bound[2][2], const double coeffs[3][3]);
ZYLIMAGE_API StatusCode zyliGetPerspectiveTransform(RoiRect srcRoi, const double quad[4][2], double coeffs[3][3]);
ZYLIMAGE_API StatusCode zyliGetRotateShift(double xCenter, double yCenter, double angle, double* xShift, double* yShift);
ZYLIMAGE_API StatusCode zyliGetRotateShift_L(double xCenter, double yCenter, double angle, double* xShift, double* yShift);
ZYLIMAGE_API StatusCode zyliGetRotateTransform(double angle, double xShift, double yShift, double coeffs[2][3]);
ZYLIMAGE_API StatusCode zyliGetRotateTransform_L(double angle, double xShift, double yShift, double coeffs[2][3]);
/* Affine nearest-neighbour warp. */
ZYLIMAGE_API StatusCode zyliWarpAffineNearestInit(RoiSize srcSize, RoiSize dstSize, int dataType, const double* coeffs, int direction, int numChannels, int borderType, const double* pBorderValue, int smoothEdge, WarpSpec* pSpec);
ZYLIMAGE_API StatusCode zyliWarpAffineNearestInit_L(RoiSizeL srcSize, RoiSizeL dstSize, int dataType, const double* coeffs, int direction, int numChannels, int borderType, const double* pBorderValue, int smoothEdge, WarpSpec* pSpec);
ZYLIMAGE_API StatusCode zyliWarpAffineNearest_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineNearest_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineNearest_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineNearest_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineNearest_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineNearest_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineNearest_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineNearest_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineNearest_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineNearest_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineNearest_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineNearest_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineNearest_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineNearest_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineNearest_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineNearest_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineNearest_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineNearest_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineNearest_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineNearest_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineNearest_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineNearest_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineNearest_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineNearest_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineNearest_64f_C1R(const double* pSrc, int srcStep, double* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineNearest_64f_C1R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineNearest_64f_C3R(const double* pSrc, int srcStep, double* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineNearest_64f_C3R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineNearest_64f_C4R(const double* pSrc, int srcStep, double* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineNearest_64f_C4R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
/* Affine linear warp. */
ZYLIMAGE_API StatusCode zyliWarpAffineLinearInit(RoiSize srcSize, RoiSize dstSize, int dataType, const double* coeffs, int direction, int numChannels, int borderType, const double* pBorderValue, int smoothEdge, WarpSpec* pSpec);
ZYLIMAGE_API StatusCode zyliWarpAffineLinearInit_L(RoiSizeL srcSize, RoiSizeL dstSize, int dataType, const double* coeffs, int direction, int numChannels, int borderType, const double* pBorderValue, int smoothEdge, WarpSpec* pSpec);
ZYLIMAGE_API StatusCode zyliWarpAffineLinear_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineLinear_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineLinear_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineLinear_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineLinear_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineLinear_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineLinear_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineLinear_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineLinear_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineLinear_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineLinear_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineLinear_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineLinear_64f_C1R(const double* pSrc, int srcStep, double* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineLinear_64f_C1R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineLinear_64f_C3R(const double* pSrc, int srcStep, double* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineLinear_64f_C3R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineLinear_64f_C4R(const double* pSrc, int srcStep, double* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineLinear_64f_C4R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);

/* -- Linear affine warps of 16-bit data, axis-aligned scales -- */
ZYLIMAGE_API StatusCode zyliWarpAffineLinear_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineLinear_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineLinear_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineLinear_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineLinear_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineLinear_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineLinear_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineLinear_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineLinear_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineLinear_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineLinear_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineLinear_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);

/* ---- Perspective and quadrangle warps ---------------------------------- */
/* Perspective warps. The source region is a rectangle of the source image,
 * or zyliWarpGetRectInfinite() for the whole of it; any other region makes
 * the warp write only what maps into it. */
ZYLIMAGE_API StatusCode zyliWarpPerspectiveGetSize(RoiSize srcSize, RoiRect srcRoi, RoiSize dstSize, int dataType, const double* coeffs, int interpolation, int direction, int border, int* pSpecSize, int* pInitBufSize);
ZYLIMAGE_API StatusCode zyliWarpPerspectiveNearestInit(RoiSize srcSize, RoiRect srcRoi, RoiSize dstSize, int dataType, const double* coeffs, int direction, int numChannels, int borderType, const double* pBorderValue, int smoothEdge, WarpSpec* pSpec);
ZYLIMAGE_API StatusCode zyliWarpPerspectiveNearest_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpPerspectiveNearest_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpPerspectiveNearest_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpPerspectiveNearest_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpPerspectiveNearest_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpPerspectiveNearest_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpPerspectiveNearest_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpPerspectiveNearest_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpPerspectiveNearest_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpPerspectiveNearest_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpPerspectiveNearest_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpPerspectiveNearest_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpPerspectiveLinearInit(RoiSize srcSize, RoiRect srcRoi, RoiSize dstSize, int dataType, const double* coeffs, int direction, int numChannels, int borderType, const double* pBorderValue, int smoothEdge, WarpSpec* pSpec);
ZYLIMAGE_API StatusCode zyliWarpPerspectiveLinear_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpPerspectiveLinear_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpPerspectiveLinear_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpPerspectiveLinear_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpPerspectiveLinear_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpPerspectiveLinear_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpPerspectiveLinear_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpPerspectiveLinear_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpPerspectiveLinear_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpPerspectiveLinear_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpPerspectiveLinear_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpPerspectiveLinear_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
/* Quadrangle warps: the set-up builds an affine (warpKind 0) or perspective
 * (1) spec taking srcQuad onto dstQuad, run by the warp exports. */
ZYLIMAGE_API StatusCode zyliWarpQuadGetSize(RoiSize srcSize, const double srcQuad[4][2], RoiSize dstSize, const double dstQuad[4][2], int warpKind, int dataType, int interpolation, int border, int* pSpecSize, int* pInitBufSize);
ZYLIMAGE_API StatusCode zyliWarpQuadNearestInit(RoiSize srcSize, const double srcQuad[4][2], RoiSize dstSize, const double dstQuad[4][2], int warpKind, int dataType, int numChannels, int border, const double* borderValue, int smoothEdge, WarpSpec* pSpec);
ZYLIMAGE_API StatusCode zyliWarpQuadLinearInit(RoiSize srcSize, const double srcQuad[4][2], RoiSize dstSize, const double dstQuad[4][2], int warpKind, int dataType, int numChannels, int border, const double* borderValue, int smoothEdge, WarpSpec* pSpec);

/* ---- Cubic, bilinear and quadrangle warps ------------------------------ */
/* Affine cubic warp (B = 0, C = 0.5: Catmull-Rom); pInitBuf as the size query reports. */
ZYLIMAGE_API StatusCode zyliWarpAffineCubicInit(RoiSize srcSize, RoiSize dstSize, int dataType, const double* coeffs, int direction, int numChannels, double valueB, double valueC, int borderType, const double* pBorderValue, int smoothEdge, WarpSpec* pSpec, uint8_t* pInitBuf);
ZYLIMAGE_API StatusCode zyliWarpAffineCubicInit_L(RoiSizeL srcSize, RoiSizeL dstSize, int dataType, const double* coeffs, int direction, int numChannels, double valueB, double valueC, int borderType, const double* pBorderValue, int smoothEdge, WarpSpec* pSpec, uint8_t* pInitBuf);
ZYLIMAGE_API StatusCode zyliWarpAffineCubic_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineCubic_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineCubic_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineCubic_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineCubic_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineCubic_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineCubic_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineCubic_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineCubic_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineCubic_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineCubic_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineCubic_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineCubic_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineCubic_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineCubic_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineCubic_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineCubic_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineCubic_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineCubic_64f_C1R(const double* pSrc, int srcStep, double* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineCubic_64f_C1R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineCubic_64f_C3R(const double* pSrc, int srcStep, double* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineCubic_64f_C3R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineCubic_64f_C4R(const double* pSrc, int srcStep, double* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineCubic_64f_C4R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineCubic_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineCubic_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineCubic_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineCubic_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineCubic_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpAffineCubic_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
/* Bilinear warps: forward (source to destination), backward, quadrangle to quadrangle;
   interpolation 1 nearest, 2 linear, 4 cubic (6 Catmull-Rom on the forward affine road), bit 31 the edge pass. */
ZYLIMAGE_API StatusCode zyliWarpBilinearGetBufferSize(RoiSize srcSize, RoiRect srcRoi, RoiRect dstRoi, int direction, const double coeffs[2][4], int interpolation, int* pBufferSize);
ZYLIMAGE_API StatusCode zyliWarpBilinearQuadGetBufferSize(RoiSize srcSize, RoiRect srcRoi, const double srcQuad[4][2], RoiRect dstRoi, const double dstQuad[4][2], int interpolation, int* pBufferSize);
ZYLIMAGE_API StatusCode zyliWarpBilinear_8u_C1R(const uint8_t* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, uint8_t* pDst, int dstStep, RoiRect dstRoi, const double coeffs[2][4], int interpolation, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpBilinearBack_8u_C1R(const uint8_t* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, uint8_t* pDst, int dstStep, RoiRect dstRoi, const double coeffs[2][4], int interpolation, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpBilinearQuad_8u_C1R(const uint8_t* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const double srcQuad[4][2], uint8_t* pDst, int dstStep, RoiRect dstRoi, const double dstQuad[4][2], int interpolation, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpBilinear_8u_C3R(const uint8_t* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, uint8_t* pDst, int dstStep, RoiRect dstRoi, const double coeffs[2][4], int interpolation, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpBilinearBack_8u_C3R(const uint8_t* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, uint8_t* pDst, int dstStep, RoiRect dstRoi, const double coeffs[2][4], int interpolation, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpBilinearQuad_8u_C3R(const uint8_t* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const double srcQuad[4][2], uint8_t* pDst, int dstStep, RoiRect dstRoi, const double dstQuad[4][2], int interpolation, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpBilinear_8u_C4R(const uint8_t* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, uint8_t* pDst, int dstStep, RoiRect dstRoi, const double coeffs[2][4], int interpolation, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpBilinearBack_8u_C4R(const uint8_t* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, uint8_t* pDst, int dstStep, RoiRect dstRoi, const double coeffs[2][4], int interpolation, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpBilinearQuad_8u_C4R(const uint8_t* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const double srcQuad[4][2], uint8_t* pDst, int dstStep, RoiRect dstRoi, const double dstQuad[4][2], int interpolation, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpBilinear_16u_C1R(const uint16_t* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, uint16_t* pDst, int dstStep, RoiRect dstRoi, const double coeffs[2][4], int interpolation, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpBilinearBack_16u_C1R(const uint16_t* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, uint16_t* pDst, int dstStep, RoiRect dstRoi, const double coeffs[2][4], int interpolation, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpBilinearQuad_16u_C1R(const uint16_t* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const double srcQuad[4][2], uint16_t* pDst, int dstStep, RoiRect dstRoi, const double dstQuad[4][2], int interpolation, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpBilinear_16u_C3R(const uint16_t* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, uint16_t* pDst, int dstStep, RoiRect dstRoi, const double coeffs[2][4], int interpolation, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpBilinearBack_16u_C3R(const uint16_t* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, uint16_t* pDst, int dstStep, RoiRect dstRoi, const double coeffs[2][4], int interpolation, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpBilinearQuad_16u_C3R(const uint16_t* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const double srcQuad[4][2], uint16_t* pDst, int dstStep, RoiRect dstRoi, const double dstQuad[4][2], int interpolation, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpBilinear_16u_C4R(const uint16_t* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, uint16_t* pDst, int dstStep, RoiRect dstRoi, const double coeffs[2][4], int interpolation, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpBilinearBack_16u_C4R(const uint16_t* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, uint16_t* pDst, int dstStep, RoiRect dstRoi, const double coeffs[2][4], int interpolation, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpBilinearQuad_16u_C4R(const uint16_t* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const double srcQuad[4][2], uint16_t* pDst, int dstStep, RoiRect dstRoi, const double dstQuad[4][2], int interpolation, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpBilinear_32f_C1R(const float* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, float* pDst, int dstStep, RoiRect dstRoi, const double coeffs[2][4], int interpolation, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpBilinearBack_32f_C1R(const float* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, float* pDst, int dstStep, RoiRect dstRoi, const double coeffs[2][4], int interpolation, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpBilinearQuad_32f_C1R(const float* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const double srcQuad[4][2], float* pDst, int dstStep, RoiRect dstRoi, const double dstQuad[4][2], int interpolation, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpBilinear_32f_C3R(const float* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, float* pDst, int dstStep, RoiRect dstRoi, const double coeffs[2][4], int interpolation, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpBilinearBack_32f_C3R(const float* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, float* pDst, int dstStep, RoiRect dstRoi, const double coeffs[2][4], int interpolation, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpBilinearQuad_32f_C3R(const float* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const double srcQuad[4][2], float* pDst, int dstStep, RoiRect dstRoi, const double dstQuad[4][2], int interpolation, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpBilinear_32f_C4R(const float* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, float* pDst, int dstStep, RoiRect dstRoi, const double coeffs[2][4], int interpolation, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpBilinearBack_32f_C4R(const float* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, float* pDst, int dstStep, RoiRect dstRoi, const double coeffs[2][4], int interpolation, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpBilinearQuad_32f_C4R(const float* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const double srcQuad[4][2], float* pDst, int dstStep, RoiRect dstRoi, const double dstQuad[4][2], int interpolation, uint8_t* pBuffer);

/* -- Cubic perspective warps and the cubic quadrangle set-up -- */
ZYLIMAGE_API StatusCode zyliWarpPerspectiveCubicInit(RoiSize srcSize, RoiRect srcRoi, RoiSize dstSize, int dataType, const double* coeffs, int direction, int numChannels, double valueB, double valueC, int borderType, const double* pBorderValue, int smoothEdge, WarpSpec* pSpec, uint8_t* pInitBuf);
ZYLIMAGE_API StatusCode zyliWarpPerspectiveCubic_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpPerspectiveCubic_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpPerspectiveCubic_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpPerspectiveCubic_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpPerspectiveCubic_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpPerspectiveCubic_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpPerspectiveCubic_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpPerspectiveCubic_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpPerspectiveCubic_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpPerspectiveCubic_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpPerspectiveCubic_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpPerspectiveCubic_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliWarpQuadCubicInit(RoiSize srcSize, const double srcQuad[4][2], RoiSize dstSize, const double dstQuad[4][2], int warpKind, int dataType, int numChannels, double valueB, double valueC, int border, const double* borderValue, int smoothEdge, WarpSpec* pSpec, uint8_t* pInitBuf);

/* ---- Remapping by coordinate maps --------------------------------------- */
/* Remap through an x map and a y map of source positions (pixel centres on
 * integers, from pixel (0, 0) of the whole source; float maps, double for
 * 64f). Only points inside srcRoi are interpolated; bit 31 of the
 * interpolation (1, 2, 4, 6 or 16) also blends a one-pixel band around it. */
ZYLIMAGE_API StatusCode zyliRemap_8u_C1R(const uint8_t* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, uint8_t* pDst, int dstStep, RoiSize dstRoiSize, int interpolation);
ZYLIMAGE_API StatusCode zyliRemap_8u_C3R(const uint8_t* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, uint8_t* pDst, int dstStep, RoiSize dstRoiSize, int interpolation);
ZYLIMAGE_API StatusCode zyliRemap_8u_C4R(const uint8_t* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, uint8_t* pDst, int dstStep, RoiSize dstRoiSize, int interpolation);
ZYLIMAGE_API StatusCode zyliRemap_8u_AC4R(const uint8_t* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, uint8_t* pDst, int dstStep, RoiSize dstRoiSize, int interpolation);
ZYLIMAGE_API StatusCode zyliRemap_16u_C1R(const uint16_t* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, uint16_t* pDst, int dstStep, RoiSize dstRoiSize, int interpolation);
ZYLIMAGE_API StatusCode zyliRemap_16u_C3R(const uint16_t* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, uint16_t* pDst, int dstStep, RoiSize dstRoiSize, int interpolation);
ZYLIMAGE_API StatusCode zyliRemap_16u_C4R(const uint16_t* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, uint16_t* pDst, int dstStep, RoiSize dstRoiSize, int interpolation);
ZYLIMAGE_API StatusCode zyliRemap_16u_AC4R(const uint16_t* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, uint16_t* pDst, int dstStep, RoiSize dstRoiSize, int interpolation);
ZYLIMAGE_API StatusCode zyliRemap_16s_C1R(const int16_t* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, int16_t* pDst, int dstStep, RoiSize dstRoiSize, int interpolation);
ZYLIMAGE_API StatusCode zyliRemap_16s_C3R(const int16_t* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, int16_t* pDst, int dstStep, RoiSize dstRoiSize, int interpolation);
ZYLIMAGE_API StatusCode zyliRemap_16s_C4R(const int16_t* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, int16_t* pDst, int dstStep, RoiSize dstRoiSize, int interpolation);
ZYLIMAGE_API StatusCode zyliRemap_16s_AC4R(const int16_t* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, int16_t* pDst, int dstStep, RoiSize dstRoiSize, int interpolation);
ZYLIMAGE_API StatusCode zyliRemap_32f_C1R(const float* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, float* pDst, int dstStep, RoiSize dstRoiSize, int interpolation);
ZYLIMAGE_API StatusCode zyliRemap_32f_C3R(const float* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, float* pDst, int dstStep, RoiSize dstRoiSize, int interpolation);
ZYLIMAGE_API StatusCode zyliRemap_32f_C4R(const float* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, float* pDst, int dstStep, RoiSize dstRoiSize, int interpolation);
ZYLIMAGE_API StatusCode zyliRemap_32f_AC4R(const float* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, float* pDst, int dstStep, RoiSize dstRoiSize, int interpolation);
ZYLIMAGE_API StatusCode zyliRemap_64f_C1R(const double* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const double* pxMap, int xMapStep, const double* pyMap, int yMapStep, double* pDst, int dstStep, RoiSize dstRoiSize, int interpolation);
ZYLIMAGE_API StatusCode zyliRemap_64f_C3R(const double* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const double* pxMap, int xMapStep, const double* pyMap, int yMapStep, double* pDst, int dstStep, RoiSize dstRoiSize, int interpolation);
ZYLIMAGE_API StatusCode zyliRemap_64f_C4R(const double* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const double* pxMap, int xMapStep, const double* pyMap, int yMapStep, double* pDst, int dstStep, RoiSize dstRoiSize, int interpolation);
ZYLIMAGE_API StatusCode zyliRemap_64f_AC4R(const double* pSrc, RoiSize srcSize, int srcStep, RoiRect srcRoi, const double* pxMap, int xMapStep, const double* pyMap, int yMapStep, double* pDst, int dstStep, RoiSize dstRoiSize, int interpolation);

/* ---- Super-sampling, antialiasing and YCbCr resizes -------------------- */

/* Super-sampling (area-averaging) downscale. The Inits build a spec object
 * (sized by zyliResizeGetSize with interpolation 8) for a destination no
 * larger than the source on either axis; the type in an Init's name changes
 * nothing. The compute functions fill one destination tile: pSrc points at
 * the source pixel zyliResizeGetSrcOffset reports for the tile's offset,
 * pDst at the tile's first pixel; the work buffer is sized by
 * zyliResizeGetBufferSize. Each destination pixel is the mean of the source
 * area it covers; integer results are rounded and saturated. Spec objects of
 * zyliResizeSuperShiftInit_* are accepted too. */
ZYLIMAGE_API StatusCode zyliResizeSuperInit_8u(RoiSize srcSize, RoiSize dstSize, ResizeSpec* pSpec);
ZYLIMAGE_API StatusCode zyliResizeSuperInit_16u(RoiSize srcSize, RoiSize dstSize, ResizeSpec* pSpec);
ZYLIMAGE_API StatusCode zyliResizeSuperInit_16s(RoiSize srcSize, RoiSize dstSize, ResizeSpec* pSpec);
ZYLIMAGE_API StatusCode zyliResizeSuperInit_32f(RoiSize srcSize, RoiSize dstSize, ResizeSpec* pSpec);
ZYLIMAGE_API StatusCode zyliResizeSuperInit_L(RoiSizeL srcSize, RoiSizeL dstSize, DataTypeCode dataType, ResizeSpec* pSpec);
ZYLIMAGE_API StatusCode zyliResizeSuper_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeSuper_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeSuper_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeSuper_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeSuper_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeSuper_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeSuper_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeSuper_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeSuper_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeSuper_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeSuper_16u_C4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeSuper_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeSuper_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeSuper_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeSuper_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeSuper_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeSuper_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeSuper_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeSuper_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeSuper_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeSuper_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeSuper_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeSuper_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeSuper_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);

/* Antialiasing resize: linear, cubic (B, C) or Lanczos (2 or 3 lobes)
 * filters, stretched by the shrink factor on a shrunk axis so that every
 * destination pixel averages all the source pixels mapping onto it. Spec
 * objects and initialisation buffers are sized by zyliResizeGetSize with
 * the antialiasing flag set; the _64f Inits build double tables for
 * zyliResizeAntialiasing_64f_C1R, the _L Inits objects for the _L compute
 * functions. The border word takes kinds 1, 3 and 4 with any in-memory
 * flags, or 0xF0; pBorderValue is not read. */
ZYLIMAGE_API StatusCode zyliResizeAntialiasingLinearInit(RoiSize srcSize, RoiSize dstSize, ResizeSpec* pSpec, uint8_t* pInitBuf);
ZYLIMAGE_API StatusCode zyliResizeAntialiasingLinearInit_64f(RoiSize srcSize, RoiSize dstSize, ResizeSpec* pSpec, uint8_t* pInitBuf);
ZYLIMAGE_API StatusCode zyliResizeAntialiasingCubicInit(RoiSize srcSize, RoiSize dstSize, float valueB, float valueC, ResizeSpec* pSpec, uint8_t* pInitBuf);
ZYLIMAGE_API StatusCode zyliResizeAntialiasingCubicInit_64f(RoiSize srcSize, RoiSize dstSize, double valueB, double valueC, ResizeSpec* pSpec, uint8_t* pInitBuf);
ZYLIMAGE_API StatusCode zyliResizeAntialiasingLanczosInit(RoiSize srcSize, RoiSize dstSize, uint32_t numLobes, ResizeSpec* pSpec, uint8_t* pInitBuf);
ZYLIMAGE_API StatusCode zyliResizeAntialiasingLanczosInit_64f(RoiSize srcSize, RoiSize dstSize, uint32_t numLobes, ResizeSpec* pSpec, uint8_t* pInitBuf);
ZYLIMAGE_API StatusCode zyliResizeAntialiasingLinearInit_L(const RoiSizeL* pSrcSize, const RoiSizeL* pDstSize, DataTypeCode dataType, ResizeSpec* pSpec, uint8_t* pInitBuf);
ZYLIMAGE_API StatusCode zyliResizeAntialiasingCubicInit_L(const RoiSizeL* pSrcSize, const RoiSizeL* pDstSize, DataTypeCode dataType, float valueB, float valueC, ResizeSpec* pSpec, uint8_t* pInitBuf);
ZYLIMAGE_API StatusCode zyliResizeAntialiasingLanczosInit_L(const RoiSizeL* pSrcSize, const RoiSizeL* pDstSize, DataTypeCode dataType, uint32_t numLobes, ResizeSpec* pSpec, uint8_t* pInitBuf);
ZYLIMAGE_API StatusCode zyliResizeAntialiasing_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeAntialiasing_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, const RoiPointL* pDstOffset, const RoiSizeL* pDstSize, BorderKind border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeAntialiasing_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeAntialiasing_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, const RoiPointL* pDstOffset, const RoiSizeL* pDstSize, BorderKind border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeAntialiasing_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeAntialiasing_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, const RoiPointL* pDstOffset, const RoiSizeL* pDstSize, BorderKind border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeAntialiasing_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeAntialiasing_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, const RoiPointL* pDstOffset, const RoiSizeL* pDstSize, BorderKind border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeAntialiasing_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeAntialiasing_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, const RoiPointL* pDstOffset, const RoiSizeL* pDstSize, BorderKind border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeAntialiasing_16u_C4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeAntialiasing_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, const RoiPointL* pDstOffset, const RoiSizeL* pDstSize, BorderKind border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeAntialiasing_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeAntialiasing_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, const RoiPointL* pDstOffset, const RoiSizeL* pDstSize, BorderKind border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeAntialiasing_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeAntialiasing_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, const RoiPointL* pDstOffset, const RoiSizeL* pDstSize, BorderKind border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeAntialiasing_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeAntialiasing_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, const RoiPointL* pDstOffset, const RoiSizeL* pDstSize, BorderKind border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeAntialiasing_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeAntialiasing_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, const RoiPointL* pDstOffset, const RoiSizeL* pDstSize, BorderKind border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeAntialiasing_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeAntialiasing_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, const RoiPointL* pDstOffset, const RoiSizeL* pDstSize, BorderKind border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeAntialiasing_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeAntialiasing_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, const RoiPointL* pDstOffset, const RoiSizeL* pDstSize, BorderKind border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeAntialiasing_64f_C1R(const double* pSrc, int32_t srcStep, double* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, BorderKind border, const double* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);

/* Tiled resize of interleaved 4:2:2 images (pixel pairs Y0, U, Y1, V) by
 * nearest neighbour or linear interpolation. Luma is resampled per pixel,
 * chroma per pair with the same ratio. Objects are sized by
 * zyliResizeYUV422GetSize and built in place (aligned to 64 bytes inside);
 * per tile, pSrc points at the pixel zyliResizeYUV422GetSrcOffset reports.
 * Tile x offsets are even; the linear border word is 1 (replicate) or 0xF0
 * (pixels around the source in memory, as GetBorderSize reports). */
typedef struct ResizeYUV422Spec ResizeYUV422Spec;
typedef struct ResizeBorderSize { int32_t left; int32_t top; int32_t right; int32_t bottom; } ResizeBorderSize;
ZYLIMAGE_API StatusCode zyliResizeYUV422GetSize(RoiSize srcSize, RoiSize dstSize, int32_t interpolation, uint32_t antialiasing, int32_t* pSpecSize, int32_t* pInitBufSize);
ZYLIMAGE_API StatusCode zyliResizeYUV422GetBufSize(const ResizeYUV422Spec* pSpec, RoiSize dstSize, int32_t* pBufSize);
ZYLIMAGE_API StatusCode zyliResizeYUV422GetBorderSize(const ResizeYUV422Spec* pSpec, ResizeBorderSize* pBorderSize);
ZYLIMAGE_API StatusCode zyliResizeYUV422GetSrcOffset(const ResizeYUV422Spec* pSpec, ImagePoint dstOffset, ImagePoint* pSrcOffset);
ZYLIMAGE_API StatusCode zyliResizeYUV422GetSrcRoi(const ResizeYUV422Spec* pSpec, ImagePoint dstRoiOffset, RoiSize dstRoiSize, ImagePoint* pSrcRoiOffset, RoiSize* pSrcRoiSize);
ZYLIMAGE_API StatusCode zyliResizeYUV422NearestInit(RoiSize srcSize, RoiSize dstSize, ResizeYUV422Spec* pSpec);
ZYLIMAGE_API StatusCode zyliResizeYUV422Nearest_8u_C2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, ImagePoint dstOffset, RoiSize dstSize, const ResizeYUV422Spec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliResizeYUV422LinearInit(RoiSize srcSize, RoiSize dstSize, ResizeYUV422Spec* pSpec);
ZYLIMAGE_API StatusCode zyliResizeYUV422Linear_8u_C2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, ImagePoint dstOffset, RoiSize dstSize, BorderKind border, const uint8_t* pBorderValue, const ResizeYUV422Spec* pSpec, uint8_t* pBuffer);

/* Tiled resize of two-plane 4:2:0 images (a luma plane and an interleaved
 * U, V plane of half the width and height). Lengths are used even. Objects
 * are sized by zyliResizeYUV420GetSize and built in place; per tile (even
 * x and y), pSrcY points at the luma pixel zyliResizeYUV420GetSrcOffset
 * reports and pSrcUV at the chroma pair of half its coordinates. The
 * super-sampling downscale averages each plane over the covered area. */
typedef struct ResizeYUV420Spec ResizeYUV420Spec;
ZYLIMAGE_API StatusCode zyliResizeYUV420GetSize(RoiSize srcSize, RoiSize dstSize, int32_t interpolation, uint32_t antialiasing, int32_t* pSpecSize, int32_t* pInitBufSize);
ZYLIMAGE_API StatusCode zyliResizeYUV420GetBufferSize(const ResizeYUV420Spec* pSpec, RoiSize dstSize, int32_t* pBufSize);
ZYLIMAGE_API StatusCode zyliResizeYUV420GetBorderSize(const ResizeYUV420Spec* pSpec, ResizeBorderSize* pBorderSize);
ZYLIMAGE_API StatusCode zyliResizeYUV420GetSrcOffset(const ResizeYUV420Spec* pSpec, ImagePoint dstOffset, ImagePoint* pSrcOffset);
ZYLIMAGE_API StatusCode zyliResizeYUV420GetSrcRoi(const ResizeYUV420Spec* pSpec, ImagePoint dstRoiOffset, RoiSize dstRoiSize, ImagePoint* pSrcRoiOffset, RoiSize* pSrcRoiSize);
ZYLIMAGE_API StatusCode zyliResizeYUV420SuperInit(RoiSize srcSize, RoiSize dstSize, ResizeYUV420Spec* pSpec);
ZYLIMAGE_API StatusCode zyliResizeYUV420Super_8u_P2R(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcUV, int32_t srcUVStep, uint8_t* pDstY, int32_t dstYStep, uint8_t* pDstUV, int32_t dstUVStep, ImagePoint dstOffset, RoiSize dstSize, const ResizeYUV420Spec* pSpec, uint8_t* pBuffer);

/* -- YCbCr 4:2:2 resizes, YUV 4:2:0 Lanczos resizes -- */

/* ---- Volumes: resize, remap, affine warp, border, filters, medians ----- */

/* Volume sizes: 32-bit forms widen by sign extension to the 64-bit form. */
typedef struct VolumeSize { int32_t width; int32_t height; int32_t depth; } VolumeSize;
typedef struct VolumeSizeL { int64_t width; int64_t height; int64_t depth; } VolumeSizeL;

/* Volume border extension: the source volume (plane step, then row step, in
 * bytes) lands at (left, top, forward) of the destination; the margin is a
 * constant or repeats the nearest source sample. Samples move bit for bit. */
ZYLIMAGE_API StatusCode zylrCopyConstBorder_8u_C1V(const uint8_t* pSrc, int32_t srcPlaneStep, int32_t srcStep, VolumeSize srcVolume, uint8_t* pDst, int32_t dstPlaneStep, int32_t dstStep, VolumeSize dstVolume, int32_t topBorderHeight, int32_t leftBorderWidth, int32_t forwardBorderDepth, const uint8_t* pValue);
ZYLIMAGE_API StatusCode zylrCopyConstBorder_8u_C1V_L(const uint8_t* pSrc, int64_t srcPlaneStep, int64_t srcStep, VolumeSizeL srcVolume, uint8_t* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL dstVolume, int64_t topBorderHeight, int64_t leftBorderWidth, int64_t forwardBorderDepth, const uint8_t* pValue);
ZYLIMAGE_API StatusCode zylrCopyConstBorder_16s_C1V(const int16_t* pSrc, int32_t srcPlaneStep, int32_t srcStep, VolumeSize srcVolume, int16_t* pDst, int32_t dstPlaneStep, int32_t dstStep, VolumeSize dstVolume, int32_t topBorderHeight, int32_t leftBorderWidth, int32_t forwardBorderDepth, const int16_t* pValue);
ZYLIMAGE_API StatusCode zylrCopyConstBorder_16s_C1V_L(const int16_t* pSrc, int64_t srcPlaneStep, int64_t srcStep, VolumeSizeL srcVolume, int16_t* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL dstVolume, int64_t topBorderHeight, int64_t leftBorderWidth, int64_t forwardBorderDepth, const int16_t* pValue);
ZYLIMAGE_API StatusCode zylrCopyConstBorder_16u_C1V(const uint16_t* pSrc, int32_t srcPlaneStep, int32_t srcStep, VolumeSize srcVolume, uint16_t* pDst, int32_t dstPlaneStep, int32_t dstStep, VolumeSize dstVolume, int32_t topBorderHeight, int32_t leftBorderWidth, int32_t forwardBorderDepth, const uint16_t* pValue);
ZYLIMAGE_API StatusCode zylrCopyConstBorder_16u_C1V_L(const uint16_t* pSrc, int64_t srcPlaneStep, int64_t srcStep, VolumeSizeL srcVolume, uint16_t* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL dstVolume, int64_t topBorderHeight, int64_t leftBorderWidth, int64_t forwardBorderDepth, const uint16_t* pValue);
ZYLIMAGE_API StatusCode zylrCopyConstBorder_32f_C1V(const float* pSrc, int32_t srcPlaneStep, int32_t srcStep, VolumeSize srcVolume, float* pDst, int32_t dstPlaneStep, int32_t dstStep, VolumeSize dstVolume, int32_t topBorderHeight, int32_t leftBorderWidth, int32_t forwardBorderDepth, const float* pValue);
ZYLIMAGE_API StatusCode zylrCopyConstBorder_32f_C1V_L(const float* pSrc, int64_t srcPlaneStep, int64_t srcStep, VolumeSizeL srcVolume, float* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL dstVolume, int64_t topBorderHeight, int64_t leftBorderWidth, int64_t forwardBorderDepth, const float* pValue);
ZYLIMAGE_API StatusCode zylrCopyConstBorder_64f_C1V(const double* pSrc, int32_t srcPlaneStep, int32_t srcStep, VolumeSize srcVolume, double* pDst, int32_t dstPlaneStep, int32_t dstStep, VolumeSize dstVolume, int32_t topBorderHeight, int32_t leftBorderWidth, int32_t forwardBorderDepth, const double* pValue);
ZYLIMAGE_API StatusCode zylrCopyConstBorder_64f_C1V_L(const double* pSrc, int64_t srcPlaneStep, int64_t srcStep, VolumeSizeL srcVolume, double* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL dstVolume, int64_t topBorderHeight, int64_t leftBorderWidth, int64_t forwardBorderDepth, const double* pValue);
ZYLIMAGE_API StatusCode zylrCopyReplicateBorder_8u_C1V(const uint8_t* pSrc, int32_t srcPlaneStep, int32_t srcStep, VolumeSize srcVolume, uint8_t* pDst, int32_t dstPlaneStep, int32_t dstStep, VolumeSize dstVolume, int32_t topBorderHeight, int32_t leftBorderWidth, int32_t forwardBorderDepth);
ZYLIMAGE_API StatusCode zylrCopyReplicateBorder_8u_C1V_L(const uint8_t* pSrc, int64_t srcPlaneStep, int64_t srcStep, VolumeSizeL srcVolume, uint8_t* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL dstVolume, int64_t topBorderHeight, int64_t leftBorderWidth, int64_t forwardBorderDepth);
ZYLIMAGE_API StatusCode zylrCopyReplicateBorder_16s_C1V(const int16_t* pSrc, int32_t srcPlaneStep, int32_t srcStep, VolumeSize srcVolume, int16_t* pDst, int32_t dstPlaneStep, int32_t dstStep, VolumeSize dstVolume, int32_t topBorderHeight, int32_t leftBorderWidth, int32_t forwardBorderDepth);
ZYLIMAGE_API StatusCode zylrCopyReplicateBorder_16s_C1V_L(const int16_t* pSrc, int64_t srcPlaneStep, int64_t srcStep, VolumeSizeL srcVolume, int16_t* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL dstVolume, int64_t topBorderHeight, int64_t leftBorderWidth, int64_t forwardBorderDepth);
ZYLIMAGE_API StatusCode zylrCopyReplicateBorder_16u_C1V(const uint16_t* pSrc, int32_t srcPlaneStep, int32_t srcStep, VolumeSize srcVolume, uint16_t* pDst, int32_t dstPlaneStep, int32_t dstStep, VolumeSize dstVolume, int32_t topBorderHeight, int32_t leftBorderWidth, int32_t forwardBorderDepth);
ZYLIMAGE_API StatusCode zylrCopyReplicateBorder_16u_C1V_L(const uint16_t* pSrc, int64_t srcPlaneStep, int64_t srcStep, VolumeSizeL srcVolume, uint16_t* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL dstVolume, int64_t topBorderHeight, int64_t leftBorderWidth, int64_t forwardBorderDepth);
ZYLIMAGE_API StatusCode zylrCopyReplicateBorder_32f_C1V(const float* pSrc, int32_t srcPlaneStep, int32_t srcStep, VolumeSize srcVolume, float* pDst, int32_t dstPlaneStep, int32_t dstStep, VolumeSize dstVolume, int32_t topBorderHeight, int32_t leftBorderWidth, int32_t forwardBorderDepth);
ZYLIMAGE_API StatusCode zylrCopyReplicateBorder_32f_C1V_L(const float* pSrc, int64_t srcPlaneStep, int64_t srcStep, VolumeSizeL srcVolume, float* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL dstVolume, int64_t topBorderHeight, int64_t leftBorderWidth, int64_t forwardBorderDepth);
ZYLIMAGE_API StatusCode zylrCopyReplicateBorder_64f_C1V(const double* pSrc, int32_t srcPlaneStep, int32_t srcStep, VolumeSize srcVolume, double* pDst, int32_t dstPlaneStep, int32_t dstStep, VolumeSize dstVolume, int32_t topBorderHeight, int32_t leftBorderWidth, int32_t forwardBorderDepth);
ZYLIMAGE_API StatusCode zylrCopyReplicateBorder_64f_C1V_L(const double* pSrc, int64_t srcPlaneStep, int64_t srcStep, VolumeSizeL srcVolume, double* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL dstVolume, int64_t topBorderHeight, int64_t leftBorderWidth, int64_t forwardBorderDepth);

/* Volume filter with border and volume median filter. Spec objects live
 * in caller memory (sizes from the GetSize functions); the border word's low
 * four bits are the kind (1 replicate, 3 mirror, 6 constant), bits 0x10,
 * 0x20, 0x40, 0x80, 0x1000, 0x2000 mark the top, bottom, left, right, front
 * and back neighbours as in memory; 0x30F0 alone means all six. */
typedef struct VolumeFilterBorderSpec VolumeFilterBorderSpec;
typedef struct VolumeFilterMedianSpec VolumeFilterMedianSpec;
ZYLIMAGE_API StatusCode zylrFilterBorderGetSize(VolumeSize kernelVolume, VolumeSize dstVolume, DataTypeCode dataType, DataTypeCode kernelType, int32_t numChannels, int32_t* pSpecSize, int32_t* pBufferSize);
ZYLIMAGE_API StatusCode zylrFilterBorderGetSize_L(VolumeSizeL kernelVolume, VolumeSizeL dstVolume, DataTypeCode dataType, DataTypeCode kernelType, int32_t numChannels, int64_t* pSpecSize, int64_t* pBufferSize);
ZYLIMAGE_API StatusCode zylrFilterBorderInit_16s(const int16_t* pKernel, VolumeSize kernelVolume, int32_t divisor, DataTypeCode dataType, int32_t numChannels, VolumeFilterBorderSpec* pSpec);
ZYLIMAGE_API StatusCode zylrFilterBorderInit_16s_L(const int16_t* pKernel, VolumeSizeL kernelVolume, int32_t divisor, DataTypeCode dataType, int32_t numChannels, VolumeFilterBorderSpec* pSpec);
ZYLIMAGE_API StatusCode zylrFilterBorderInit_32f(const float* pKernel, VolumeSize kernelVolume, DataTypeCode dataType, int32_t numChannels, VolumeFilterBorderSpec* pSpec);
ZYLIMAGE_API StatusCode zylrFilterBorderInit_32f_L(const float* pKernel, VolumeSizeL kernelVolume, DataTypeCode dataType, int32_t numChannels, VolumeFilterBorderSpec* pSpec);
ZYLIMAGE_API StatusCode zylrFilterBorderInit_64f(const double* pKernel, VolumeSize kernelVolume, DataTypeCode dataType, int32_t numChannels, VolumeFilterBorderSpec* pSpec);
ZYLIMAGE_API StatusCode zylrFilterBorderInit_64f_L(const double* pKernel, VolumeSizeL kernelVolume, DataTypeCode dataType, int32_t numChannels, VolumeFilterBorderSpec* pSpec);
ZYLIMAGE_API StatusCode zylrFilterBorder_8u_C1V(const uint8_t* pSrc, int32_t srcPlaneStep, int32_t srcStep, uint8_t* pDst, int32_t dstPlaneStep, int32_t dstStep, VolumeSize dstVolume, int32_t borderType, const uint8_t* pBorderValue, const VolumeFilterBorderSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zylrFilterBorder_8u_C1V_L(const uint8_t* pSrc, int64_t srcPlaneStep, int64_t srcStep, uint8_t* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL dstVolume, int32_t borderType, const uint8_t* pBorderValue, const VolumeFilterBorderSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zylrFilterBorder_16u_C1V(const uint16_t* pSrc, int32_t srcPlaneStep, int32_t srcStep, uint16_t* pDst, int32_t dstPlaneStep, int32_t dstStep, VolumeSize dstVolume, int32_t borderType, const uint16_t* pBorderValue, const VolumeFilterBorderSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zylrFilterBorder_16u_C1V_L(const uint16_t* pSrc, int64_t srcPlaneStep, int64_t srcStep, uint16_t* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL dstVolume, int32_t borderType, const uint16_t* pBorderValue, const VolumeFilterBorderSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zylrFilterBorder_16s_C1V(const int16_t* pSrc, int32_t srcPlaneStep, int32_t srcStep, int16_t* pDst, int32_t dstPlaneStep, int32_t dstStep, VolumeSize dstVolume, int32_t borderType, const int16_t* pBorderValue, const VolumeFilterBorderSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zylrFilterBorder_16s_C1V_L(const int16_t* pSrc, int64_t srcPlaneStep, int64_t srcStep, int16_t* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL dstVolume, int32_t borderType, const int16_t* pBorderValue, const VolumeFilterBorderSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zylrFilterBorder_32f_C1V(const float* pSrc, int32_t srcPlaneStep, int32_t srcStep, float* pDst, int32_t dstPlaneStep, int32_t dstStep, VolumeSize dstVolume, int32_t borderType, const float* pBorderValue, const VolumeFilterBorderSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zylrFilterBorder_32f_C1V_L(const float* pSrc, int64_t srcPlaneStep, int64_t srcStep, float* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL dstVolume, int32_t borderType, const float* pBorderValue, const VolumeFilterBorderSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zylrFilterBorder_64f_C1V(const double* pSrc, int32_t srcPlaneStep, int32_t srcStep, double* pDst, int32_t dstPlaneStep, int32_t dstStep, VolumeSize dstVolume, int32_t borderType, const double* pBorderValue, const VolumeFilterBorderSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zylrFilterBorder_64f_C1V_L(const double* pSrc, int64_t srcPlaneStep, int64_t srcStep, double* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL dstVolume, int32_t borderType, const double* pBorderValue, const VolumeFilterBorderSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zylrFilterMedianGetSize(VolumeSize maskVolume, VolumeSize dstVolume, DataTypeCode dataType, int32_t numChannels, int32_t* pSpecSize, int32_t* pBufferSize);
ZYLIMAGE_API StatusCode zylrFilterMedianInit(VolumeSize maskVolume, DataTypeCode dataType, int32_t numChannels, VolumeFilterMedianSpec* pSpec);
ZYLIMAGE_API StatusCode zylrFilterMedian_8u_C1V(const uint8_t* pSrc, int32_t srcPlaneStep, int32_t srcStep, uint8_t* pDst, int32_t dstPlaneStep, int32_t dstStep, VolumeSize dstVolume, int32_t borderType, const uint8_t* pBorderValue, const VolumeFilterMedianSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zylrFilterMedian_16u_C1V(const uint16_t* pSrc, int32_t srcPlaneStep, int32_t srcStep, uint16_t* pDst, int32_t dstPlaneStep, int32_t dstStep, VolumeSize dstVolume, int32_t borderType, const uint16_t* pBorderValue, const VolumeFilterMedianSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zylrFilterMedian_16s_C1V(const int16_t* pSrc, int32_t srcPlaneStep, int32_t srcStep, int16_t* pDst, int32_t dstPlaneStep, int32_t dstStep, VolumeSize dstVolume, int32_t borderType, const int16_t* pBorderValue, const VolumeFilterMedianSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zylrFilterMedian_32f_C1V(const float* pSrc, int32_t srcPlaneStep, int32_t srcStep, float* pDst, int32_t dstPlaneStep, int32_t dstStep, VolumeSize dstVolume, int32_t borderType, const float* pBorderValue, const VolumeFilterMedianSpec* pSpec, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zylrFilterMedian_64f_C1V(const double* pSrc, int32_t srcPlaneStep, int32_t srcStep, double* pDst, int32_t dstPlaneStep, int32_t dstStep, VolumeSize dstVolume, int32_t borderType, const double* pBorderValue, const VolumeFilterMedianSpec* pSpec, uint8_t* pBuffer);

/* 16-bit volume convolution with a 32-bit integer kernel, an anchor and a
 * divisor (rounded to nearest, ties to even, saturated); no border handling:
 * the source is read around the volume as far as the kernel reaches. */
typedef struct VolumePoint { int32_t x; int32_t y; int32_t z; } VolumePoint;
ZYLIMAGE_API StatusCode zylrFilterGetBufSize(VolumeSize dstVolume, VolumeSize kernelVolume, int32_t numChannels, int32_t* pSize);
ZYLIMAGE_API StatusCode zylrFilter_16s_C1V(const int16_t* pSrc, int32_t srcStep, int32_t srcPlaneStep, int16_t* pDst, int32_t dstStep, int32_t dstPlaneStep, VolumeSize dstVolume, const int32_t* pKernel, VolumeSize kernelVolume, VolumePoint anchor, int32_t divisor, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zylrFilter_16s_C1PV(const int16_t* const pSrc[], int32_t srcStep, int16_t* const pDst[], int32_t dstStep, VolumeSize dstVolume, const int32_t* pKernel, VolumeSize kernelVolume, VolumePoint anchor, int32_t divisor, uint8_t* pBuffer);

/* A box inside a volume: the first column, row and plane, then the extent.
 * The volume resize, remap and affine warp functions take their volumes of
 * interest as boxes. */
typedef struct VolumeCuboid { int32_t x; int32_t y; int32_t z; int32_t width; int32_t height; int32_t depth; } VolumeCuboid;

/* -- Volume resize -- */

/* -- Volume remap and affine warp -- */

/* ---- Convolution of two images and template matching ------------------- */

/* Full or valid convolution of two images of the same type and layout. The
 * algorithm word holds the choice in its low byte (0 automatic, 1 direct,
 * 2 through the Fourier transform) and the shape in bits 16-23 (0 full,
 * 1 valid); the wider operand (full) or the containing one (valid) is the
 * image. Integer forms divide by the divisor, round and saturate. The work
 * buffer is sized by zyliConvGetBufferSize for the same sizes, type,
 * channels and algorithm word. */
ZYLIMAGE_API StatusCode zyliConvGetBufferSize(RoiSize src1Size, RoiSize src2Size, DataTypeCode dataType, int32_t numChannels, int32_t algType, int32_t* pBufferSize);
ZYLIMAGE_API StatusCode zyliConv_8u_C1R(const uint8_t* pSrc1, int32_t src1Step, RoiSize src1Size, const uint8_t* pSrc2, int32_t src2Step, RoiSize src2Size, uint8_t* pDst, int32_t dstStep, int32_t divisor, int32_t algType, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliConv_8u_C3R(const uint8_t* pSrc1, int32_t src1Step, RoiSize src1Size, const uint8_t* pSrc2, int32_t src2Step, RoiSize src2Size, uint8_t* pDst, int32_t dstStep, int32_t divisor, int32_t algType, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliConv_8u_C4R(const uint8_t* pSrc1, int32_t src1Step, RoiSize src1Size, const uint8_t* pSrc2, int32_t src2Step, RoiSize src2Size, uint8_t* pDst, int32_t dstStep, int32_t divisor, int32_t algType, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliConv_16s_C1R(const int16_t* pSrc1, int32_t src1Step, RoiSize src1Size, const int16_t* pSrc2, int32_t src2Step, RoiSize src2Size, int16_t* pDst, int32_t dstStep, int32_t divisor, int32_t algType, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliConv_16s_C3R(const int16_t* pSrc1, int32_t src1Step, RoiSize src1Size, const int16_t* pSrc2, int32_t src2Step, RoiSize src2Size, int16_t* pDst, int32_t dstStep, int32_t divisor, int32_t algType, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliConv_16s_C4R(const int16_t* pSrc1, int32_t src1Step, RoiSize src1Size, const int16_t* pSrc2, int32_t src2Step, RoiSize src2Size, int16_t* pDst, int32_t dstStep, int32_t divisor, int32_t algType, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliConv_32f_C1R(const float* pSrc1, int32_t src1Step, RoiSize src1Size, const float* pSrc2, int32_t src2Step, RoiSize src2Size, float* pDst, int32_t dstStep, int32_t algType, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliConv_32f_C3R(const float* pSrc1, int32_t src1Step, RoiSize src1Size, const float* pSrc2, int32_t src2Step, RoiSize src2Size, float* pDst, int32_t dstStep, int32_t algType, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliConv_32f_C4R(const float* pSrc1, int32_t src1Step, RoiSize src1Size, const float* pSrc2, int32_t src2Step, RoiSize src2Size, float* pDst, int32_t dstStep, int32_t algType, uint8_t* pBuffer);

/* Template matching: for every placement of the template over the source,
 * the normalised cross-correlation or the squared distance of template and
 * window. The algorithm word holds the algorithm in bits 0-7 (0 automatic,
 * 1 direct, 2 through the Fourier transform), the normalisation in bits
 * 8-15 (0 none, 1 by the norms, 2 means subtracted first; squared distance
 * 0 or 1) and the shape in bits 16-23 (0 full, 1 valid, 2 same). The 8u
 * results are scaled by 2^-scaleFactor. The work buffer is sized by the
 * family's GetBufferSize for the same sizes and algorithm word. */
ZYLIMAGE_API StatusCode zyliCrossCorrNormGetBufferSize(RoiSize srcRoiSize, RoiSize tplRoiSize, int32_t algType, int32_t* pBufferSize);
ZYLIMAGE_API StatusCode zyliCrossCorrNorm_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize srcRoiSize, const float* pTpl, int32_t tplStep, RoiSize tplRoiSize, float* pDst, int32_t dstStep, int32_t algType, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliCrossCorrNorm_16u32f_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize srcRoiSize, const uint16_t* pTpl, int32_t tplStep, RoiSize tplRoiSize, float* pDst, int32_t dstStep, int32_t algType, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliCrossCorrNorm_8u32f_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize srcRoiSize, const uint8_t* pTpl, int32_t tplStep, RoiSize tplRoiSize, float* pDst, int32_t dstStep, int32_t algType, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliCrossCorrNorm_8u_C1RSfs(const uint8_t* pSrc, int32_t srcStep, RoiSize srcRoiSize, const uint8_t* pTpl, int32_t tplStep, RoiSize tplRoiSize, uint8_t* pDst, int32_t dstStep, int32_t scaleFactor, int32_t algType, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliSqrDistanceNormGetBufferSize(RoiSize srcRoiSize, RoiSize tplRoiSize, int32_t algType, int32_t* pBufferSize);
ZYLIMAGE_API StatusCode zyliSqrDistanceNorm_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize srcRoiSize, const float* pTpl, int32_t tplStep, RoiSize tplRoiSize, float* pDst, int32_t dstStep, int32_t algType, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliSqrDistanceNorm_16u32f_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize srcRoiSize, const uint16_t* pTpl, int32_t tplStep, RoiSize tplRoiSize, float* pDst, int32_t dstStep, int32_t algType, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliSqrDistanceNorm_8u32f_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize srcRoiSize, const uint8_t* pTpl, int32_t tplStep, RoiSize tplRoiSize, float* pDst, int32_t dstStep, int32_t algType, uint8_t* pBuffer);
ZYLIMAGE_API StatusCode zyliSqrDistanceNorm_8u_C1RSfs(const uint8_t* pSrc, int32_t srcStep, RoiSize srcRoiSize, const uint8_t* pTpl, int32_t tplStep, RoiSize tplRoiSize, uint8_t* pDst, int32_t dstStep, int32_t scaleFactor, int32_t algType, uint8_t* pBuffer);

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
