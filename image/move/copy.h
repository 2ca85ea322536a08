// Copy steps that the image library's families call directly: the
// two-dimensional byte copy, the 64-bit-size row walkers, the AC4 row copies
// and the vector copies of 4- and 2-byte elements. None of them checks more
// than its comment says; counts are at least 1 where not checked.
#pragma once

#include "zylbase.h"

#include <cstdint>

// A block of rows of widthBytes bytes (both at least 1): contiguous regions
// as one byte copy, narrow rows by straight moves, large regions with
// streaming stores.
void ownCopy2D_8u(const void* pSrc, int32_t srcStep, void* pDst, int32_t dstStep, int32_t widthBytes, int32_t height);
// The same with 64-bit sizes; a row of any byte width is copied whole.
void ownCopy2DBytes(const void* pSrc, int64_t srcStep, void* pDst, int64_t dstStep, int64_t widthBytes, int64_t height);

// Rows of whole pixels with 64-bit sizes and steps, one byte copy a row;
// StatusNullPointer, StatusBadSize (width, then height) or StatusOk.
StatusCode ownCopy_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize);
StatusCode ownCopy_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize);
StatusCode ownCopy_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize);
StatusCode ownCopy_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize);
StatusCode ownCopy_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize);
StatusCode ownCopy_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize);
StatusCode ownCopy_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize);
StatusCode ownCopy_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize);
StatusCode ownCopy_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize);
// AC4 rows: channels 0-2 copied, the destination's fourth element kept.
StatusCode ownCopy_8u_AC4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize);
StatusCode ownCopy_16s_AC4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize);
StatusCode ownCopy_32f_AC4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize);

// Channels 0-2 of count/4 consecutive four-element pixels; count (bytes, or
// 16-bit elements) a positive multiple of 4. Alpha is read and written back
// with the value read.
void ownCopyRowAC4_8u(const uint8_t* pSrc, uint8_t* pDst, uint32_t count);
void ownCopyRowAC4_16u(const uint16_t* pSrc, uint16_t* pDst, uint32_t count);

// n elements of 4 or 2 bytes: StatusNullPointer, StatusBadSize (n < 1) or
// StatusOk.
StatusCode ownsCopy_32f(const float* pSrc, float* pDst, int32_t n);
StatusCode ownsCopy_16s(const int16_t* pSrc, int16_t* pDst, int32_t n);
