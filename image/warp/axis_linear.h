// The axis-aligned scale path of the affine linear warp (16u, 16s, 32f):
// per-axis source index and fraction tables built at Init, a separable
// two-row resampling of the interior and an edge pass for the pixels that
// blend with a constant border.
#pragma once

#include "image/warp/spec.h"

#include <cstdint>

// One axis: destination positions first..last map to source index/fraction.
struct WarpAxisTable {
    double invScale;
    double offset;
    int32_t first, last;
    int32_t srcLength;
    int32_t* index;
    float* fraction;
    // Constant border only: positions whose pair is not inside the source,
    // before and after the first one that is.
    int32_t leadCount, trailCount;
};

struct WarpAxisScaleInfo {
    WarpAxisTable rows, cols;
};

// Builds the record (and its tables behind it) at `record` for the inclusive
// destination rectangle rect {x0, y0, x1, y1} and the forward matrix m.
StatusCode ownWarpAffineAxisScaleSetup(const int64_t* srcSize, const int64_t* rect, const double* m, int border,
                                       WarpAxisScaleInfo* record);

// After the shared affine Init has built the record at pSpec: adds the axis
// record when the matrix is an axis-aligned scale of a 16u, 16s or 32f warp.
void ownWarpAffineLinearAxisInit(const int64_t* srcSize, const int64_t* dstSize, int dataType, const double* coeffs,
                                 int direction, int border, void* pSpec);

template <class T, int C>
StatusCode ownWarpAffineLinearAxisProcess(const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep,
                                          const int64_t* offset, const int64_t* size, const WarpSpec& spec,
                                          void* pBuffer, const T* borderValue);

#define ZYL_WARP_AXIS_EXTERN(T)                                                                                  \
    extern template StatusCode ownWarpAffineLinearAxisProcess<T, 1>(const T*, int64_t, T*, int64_t,             \
                                                                    const int64_t*, const int64_t*,             \
                                                                    const WarpSpec&, void*, const T*);          \
    extern template StatusCode ownWarpAffineLinearAxisProcess<T, 3>(const T*, int64_t, T*, int64_t,             \
                                                                    const int64_t*, const int64_t*,             \
                                                                    const WarpSpec&, void*, const T*);          \
    extern template StatusCode ownWarpAffineLinearAxisProcess<T, 4>(const T*, int64_t, T*, int64_t,             \
                                                                    const int64_t*, const int64_t*,             \
                                                                    const WarpSpec&, void*, const T*);
ZYL_WARP_AXIS_EXTERN(uint16_t)
ZYL_WARP_AXIS_EXTERN(int16_t)
ZYL_WARP_AXIS_EXTERN(float)
#undef ZYL_WARP_AXIS_EXTERN
