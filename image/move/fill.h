// Filling a region with one pixel value; AC4 regions get channels 0-2 and
// their fourth element is never written. The set exports and every family
// that zeroes or presets its destination use this one body.
//
// Whole pixels are written as a byte pattern (values are bit patterns, so
// any element type of one pixel size fills alike): contiguous rows as one
// row, large regions with streaming stores (see set.cpp for the rules).
#pragma once

#include "image/frame/roi.h"

#include <cstdint>
#include <cstring>

// Rows of width pixels of pixelBytes bytes (the pattern at pixel, read
// once before anything is written), rows step bytes apart.
void ownSetRegion(const void* pixel, int32_t pixelBytes, void* pDst, int64_t step, int64_t width, int64_t height);
// Channels 0-2 of four-element pixels of elemBytes-byte elements (values at
// value3); the fourth element of every pixel is not touched.
void ownSetRegionAC4(const void* value3, int32_t elemBytes, void* pDst, int64_t step, int64_t width, int64_t height);

template <Layout L, class T>
inline void ownFillRegion(const T* value, Img<T> d, Roi64 roi)
{
    if (roi.width < 1 || roi.height < 1)
        return;
    if constexpr (L == Layout::AC4) {
        ownSetRegionAC4(value, int32_t(sizeof(T)), d.ptr, d.step, roi.width, roi.height);
    } else {
        constexpr int stored = kStored<L>;
        unsigned char pixel[stored * sizeof(T)];
        std::memcpy(pixel, value, sizeof pixel);
        ownSetRegion(pixel, int32_t(sizeof pixel), d.ptr, d.step, roi.width, roi.height);
    }
}

// Zeroes channels 0..computed-1 of every pixel of the region.
template <Layout L, class T>
inline void ownZeroRegion(Img<T> d, Roi64 roi)
{
    const T zeros[4] = {};
    ownFillRegion<L>(zeros, d, roi);
}

// The fill kernels under the names other families call; pointers and sizes
// (at least 1) are the caller's to check. The 4-byte pixel of
// ownSet_32s_C1R is any four bytes.
void ownSet_8u_C1R(uint8_t value, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
void ownSet_16s_C1R(int16_t value, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
void ownSet_8u_C3R(const uint8_t* value, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
void ownSet_16s_C3R(const int16_t* value, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
void ownSet_16s_C4R(const int16_t* value, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
void ownSet_32s_C3R(const int32_t* value, int32_t* pDst, int32_t dstStep, RoiSize roiSize);
void ownSet_32s_C1R(const void* pixel, void* pDst, int32_t dstStep, RoiSize roiSize);
// One row of byteCount bytes (a multiple of 16) of the 16-byte pattern that
// pattern32 holds twice; nonTemporal selects streaming stores for the
// aligned middle (fenced before the return).
void ownSetRowPattern16(const void* pattern32, void* row, uint32_t byteCount, uint32_t nonTemporal);
