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

/* Natural logarithm */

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

/* Copy */

/* Conversion */

/* ---- Arithmetic with constants -------------------------------------------- */

/* ---- Logic, shifts, thresholds, division by constants, range counts ------ */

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

#ifdef __cplusplus
}
#endif

#endif /* ZYLIMAGE_H */
