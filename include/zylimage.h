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

/* Multiplication */

/* Scaled multiplication */

/* Division */

/* Division with a rounding mode */

/* Square */

/* Square root */

/* Exponent */

/* Natural logarithm */

/* Absolute value */

/* Complement */

/* Additive noise */

/* ---- Data movement -------------------------------------------------------- */

/* Set */

/* Copy */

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
