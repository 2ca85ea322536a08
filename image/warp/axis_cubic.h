// The axis-aligned scale path of the affine cubic warp (8u, 16u, 16s, 32f):
// per destination row and column a source index and four cubic weights,
// built once at Init for the destination rectangle whose 4 x 4 taps all lie
// in the readable source. A tile's part inside that rectangle (the core) is
// resampled separably by the cubic resize's four-tap passes; the rest of the
// tile goes piece by piece through the general process function.
#pragma once

#include "image/warp/spec.h"

#include <cstdint>

// One axis: destination positions first..last, source index k naming the
// second of the taps k - 1 .. k + 2, four weights per position.
struct WarpScaleAxis {
    double invScale;
    double offset;
    int32_t first, last;
    int32_t srcLength;
    int32_t* index;
    float* weights;
};

struct WarpAxisScaleTables {
    WarpScaleAxis rows, cols;
    int64_t dstRect[4]; // x0, y0, x1, y1, inclusive
};

// The core of a tile served by the tables, and the pieces around it in the
// order top, left, right, bottom.
inline constexpr int kWarpCubicMinCore = 32; // last minus first, each axis

// Cuts the tile (offset, size) against the tables' rectangle: 0 when the
// tile misses it, else 1 + the number of pieces. The core is written in
// every case; the four piece slots when the core is not empty, slots
// without a piece as offset (0, 0), size (1, 1).
int32_t ownWarpAffineCubicSplitTile(const int64_t* offset, const int64_t* size, const WarpAxisScaleTables* tables,
                                    int64_t core[4], int64_t pieceOffset[4][2], int64_t pieceSize[4][2]);

// The Init's last step: builds the tables for an axis-aligned forward
// matrix m at `place` (8-byte aligned), with the fractions in initBuf.
StatusCode ownWarpAffineCubicScaleTables(const int64_t* srcSize, const int64_t* rect, const double* m, int border,
                                         float B, float C, WarpAxisScaleTables* place, void* initBuf);

template <class T, int C>
StatusCode ownWarpAffineCubicAxisScale(const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep,
                                       const int64_t* offset, const int64_t* size, const WarpSpec& spec,
                                       void* pBuffer, const T* borderValue);

#define ZYL_WARP_CUBIC_AXIS_EXTERN(T)                                                                            \
    extern template StatusCode ownWarpAffineCubicAxisScale<T, 1>(const T*, int64_t, T*, int64_t, const int64_t*, \
                                                                 const int64_t*, const WarpSpec&, void*,         \
                                                                 const T*);                                      \
    extern template StatusCode ownWarpAffineCubicAxisScale<T, 3>(const T*, int64_t, T*, int64_t, const int64_t*, \
                                                                 const int64_t*, const WarpSpec&, void*,         \
                                                                 const T*);                                      \
    extern template StatusCode ownWarpAffineCubicAxisScale<T, 4>(const T*, int64_t, T*, int64_t, const int64_t*, \
                                                                 const int64_t*, const WarpSpec&, void*,         \
                                                                 const T*);
ZYL_WARP_CUBIC_AXIS_EXTERN(uint8_t)
ZYL_WARP_CUBIC_AXIS_EXTERN(uint16_t)
ZYL_WARP_CUBIC_AXIS_EXTERN(int16_t)
ZYL_WARP_CUBIC_AXIS_EXTERN(float)
#undef ZYL_WARP_CUBIC_AXIS_EXTERN
