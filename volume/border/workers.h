// Volume border workers with 64-bit sizes by pointer, shared by the exports
// and the volume filter engine. The size records are scratch: the workers
// count their depth fields down.
#pragma once

#include "zylimage.h"

#include <cstdint>

StatusCode ownrCopyConstBorder_8u_C1V_L(const uint8_t* pSrc, int64_t srcPlaneStep, int64_t srcStep, VolumeSizeL* srcVolume, uint8_t* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL* dstVolume, int64_t top, int64_t left, int64_t forward, const uint8_t* pValue);
StatusCode ownrCopyConstBorder_16s_C1V_L(const int16_t* pSrc, int64_t srcPlaneStep, int64_t srcStep, VolumeSizeL* srcVolume, int16_t* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL* dstVolume, int64_t top, int64_t left, int64_t forward, const int16_t* pValue);
StatusCode ownrCopyConstBorder_32f_C1V_L(const float* pSrc, int64_t srcPlaneStep, int64_t srcStep, VolumeSizeL* srcVolume, float* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL* dstVolume, int64_t top, int64_t left, int64_t forward, const float* pValue);
StatusCode ownrCopyConstBorder_64f_C1V_L(const double* pSrc, int64_t srcPlaneStep, int64_t srcStep, VolumeSizeL* srcVolume, double* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL* dstVolume, int64_t top, int64_t left, int64_t forward, const double* pValue);
StatusCode ownrCopyReplicateBorder_8u_C1V_L(const uint8_t* pSrc, int64_t srcPlaneStep, int64_t srcStep, VolumeSizeL* srcVolume, uint8_t* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL* dstVolume, int64_t top, int64_t left, int64_t forward);
StatusCode ownrCopyReplicateBorder_16s_C1V_L(const int16_t* pSrc, int64_t srcPlaneStep, int64_t srcStep, VolumeSizeL* srcVolume, int16_t* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL* dstVolume, int64_t top, int64_t left, int64_t forward);
StatusCode ownrCopyReplicateBorder_32f_C1V_L(const float* pSrc, int64_t srcPlaneStep, int64_t srcStep, VolumeSizeL* srcVolume, float* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL* dstVolume, int64_t top, int64_t left, int64_t forward);
StatusCode ownrCopyReplicateBorder_64f_C1V_L(const double* pSrc, int64_t srcPlaneStep, int64_t srcStep, VolumeSizeL* srcVolume, double* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL* dstVolume, int64_t top, int64_t left, int64_t forward);

// The unchecked body of the border workers for the volume filter engine:
// kind 1 replicate or 6 constant; sample size
// 1, 2, 4 or 8 bytes; the value is one sample for the constant kind.
void ownrBorderVolumeBody(int32_t kind, int32_t sampleSize, const uint8_t* pSrc, int64_t srcPlaneStep, int64_t srcStep, VolumeSizeL srcVolume, uint8_t* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL dstVolume, int64_t top, int64_t left, int64_t forward, const void* pValue);
