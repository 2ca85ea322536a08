// The axis-aligned scale path of the affine warps: which destination
// rectangle it serves and what it costs in spec and buffer bytes.
#pragma once

#include <cstdint>

int ownWarpAffineIsAxisScale(int dataType, const double* m, int interpolation);
int ownWarpAffineScaleDstRect(const int64_t* srcSize, const int64_t* dstRect, const double* m, int interpolation,
                              int border, int64_t* out);
int ownWarpScaleTouchedRect(const double* srcRect, const int64_t* clip, const double* m, int interpolation,
                            int64_t* out);
int ownWarpScaleInsideRect(const int64_t* srcSize, const int64_t* clip, const double* m, int interpolation,
                           int64_t* out);
int ownWarpScaleSpecSize(const int64_t* srcSize, const int64_t* rect, int interpolation, int dataType,
                         int32_t* pSpecBytes, int32_t* pInitBytes);
int ownWarpScaleBufferSize(const int64_t* tile, int interpolation, int dataType, int channels, int64_t* pSize);
