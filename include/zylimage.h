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

/* ---- Logic, shifts, thresholds, division by constants, range counts ------ */

/* ---- Channels, lookup tables, transposes, mirrors, binary and test images - */

#ifdef __cplusplus
}
#endif

#endif /* ZYLIMAGE_H */
