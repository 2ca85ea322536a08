// The perspective warps: set-up steps (persp_setup.cpp), the row coordinates
// (persp_coords.cpp) and the nearest-neighbour tile function over the pixel
// size (persp_nearest_tile.cpp).
#pragma once

#include "image/warp/spec.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

// The matrix test of the perspective set-up: true when the matrix is
// rejected. A NaN passes.
bool ownWarpPerspectiveSingular(const double* c);
// 1 when the perspective m is not usable over the rectangle (inclusive
// corners {x0, y0, x1, y1}), else 0.
int ownPerspectiveCheckRect(const int64_t* rect, const double* m);
// The source rectangles of the covered and the outer region and whether the
// outer one is used.
void ownWarpExpandSrcRect(const int64_t* srcSize, const int64_t* rect, int border, int infinite, int interpolation,
                          double* covered, double* outer, int* outerFlag);
// The region of a source rectangle whose image is not convex, found from the
// destination side; 1 when there is one (table written when given).
int ownWarpPerspectiveSetup(const double* srcRect, const int64_t* dstRect, const double* F, const double* B,
                            WarpRowSpans* table, int32_t* first, int32_t* last);

// Sizes: {width, height}; roi: {x, y, width, height} as given.
StatusCode ownWarpPerspectiveGetSize(const int64_t* srcSize, const int32_t* roi, const int64_t* dstSize,
                                     int dataType, const double* coeffs, int interpolation, int direction,
                                     int border, int32_t* pSpecSize, int32_t* pInitBufSize);
// The Init of the nearest (interpolation 1), linear (2) and cubic (6)
// perspective warps; the cubic parameters and the init buffer (which must not
// be null) are the cubic warp's only.
StatusCode ownWarpPerspectiveInit(const int64_t* srcSize, const int32_t* roi, const int64_t* dstSize, int dataType,
                                  const double* coeffs, int direction, int channels, int border,
                                  const double* borderValue, int smoothEdge, int interpolation, void* pSpec,
                                  double cubicB = 0, double cubicC = 0, const void* initBuffer = nullptr);

// Source points (ys, xs) of columns a..b of one row into out, pair by pair.
void ownWarpPerspectiveNearestRowCoords(int32_t a, int32_t b, const double* N, const double* dN, const double* D,
                                        const double* dD, double* out);

// Source points (y, x) of columns a..b of one row for the linear warps.
void ownWarpPerspectiveRowCoords_64f(int32_t a, int32_t b, const double* rowNum, const double* colNum,
                                     const double* rowDen, const double* colDen, double* out);

// The linear process function over element type and channel count
// (persp_linear_tile_*.cpp); border: one converted value per channel.
template <class T, int C>
StatusCode ownWarpPerspectiveLinearTile(const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep,
                                        const int64_t* offset, const int64_t* size, const WarpSpec& spec,
                                        const T* border, void* buffer, int32_t layoutCode);
#define ZYL_WARP_PERSP_LINEAR(T, C)                                                                              \
    template StatusCode ownWarpPerspectiveLinearTile<T, C>(const T*, int64_t, T*, int64_t, const int64_t*,       \
                                                           const int64_t*, const WarpSpec&, const T*, void*,     \
                                                           int32_t);
#define ZYL_WARP_PERSP_LINEAR_TYPE(X, T) X(T, 1) X(T, 3) X(T, 4)
#define ZYL_WARP_PERSP_LINEAR_EXTERN(T, C) extern ZYL_WARP_PERSP_LINEAR(T, C)
ZYL_WARP_PERSP_LINEAR_TYPE(ZYL_WARP_PERSP_LINEAR_EXTERN, uint8_t)
ZYL_WARP_PERSP_LINEAR_TYPE(ZYL_WARP_PERSP_LINEAR_EXTERN, uint16_t)
ZYL_WARP_PERSP_LINEAR_TYPE(ZYL_WARP_PERSP_LINEAR_EXTERN, int16_t)
ZYL_WARP_PERSP_LINEAR_TYPE(ZYL_WARP_PERSP_LINEAR_EXTERN, float)
#undef ZYL_WARP_PERSP_LINEAR_EXTERN

// The nearest-neighbour process function for pixels of PB bytes: offsets and
// size of the clipped tile in whole-destination coordinates.
template <int PB>
StatusCode ownWarpPerspectiveNearestTile(const void* pSrc, int64_t srcStep, void* pDst, int64_t dstStep,
                                         const int64_t* offset, const int64_t* size, const WarpSpec& spec,
                                         void* buffer, int32_t layoutCode);
#define ZYL_WARP_PERSP_NEAREST(PB)                                                                               \
    template StatusCode ownWarpPerspectiveNearestTile<PB>(const void*, int64_t, void*, int64_t, const int64_t*,  \
                                                          const int64_t*, const WarpSpec&, void*, int32_t);
#define ZYL_WARP_PERSP_NEAREST_ALL(X) X(1) X(2) X(3) X(4) X(6) X(8) X(12) X(16)
#define ZYL_WARP_PERSP_NEAREST_EXTERN(PB) extern ZYL_WARP_PERSP_NEAREST(PB)
ZYL_WARP_PERSP_NEAREST_ALL(ZYL_WARP_PERSP_NEAREST_EXTERN)
#undef ZYL_WARP_PERSP_NEAREST_EXTERN

// The cubic process function over element type and channel count
// (persp_cubic_tile_*.cpp); border: one converted value per channel.
template <class T, int C>
StatusCode ownWarpPerspectiveCubicProcess(const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep,
                                          const int64_t* offset, const int64_t* size, const WarpSpec& spec,
                                          const T* border, void* buffer, int32_t layoutCode);
#define ZYL_WARP_PERSP_CUBIC_EXTERN(T, C)                                                                        \
    extern template StatusCode ownWarpPerspectiveCubicProcess<T, C>(const T*, int64_t, T*, int64_t,             \
                                                                    const int64_t*, const int64_t*,              \
                                                                    const WarpSpec&, const T*, void*, int32_t);
ZYL_WARP_PERSP_LINEAR_TYPE(ZYL_WARP_PERSP_CUBIC_EXTERN, uint8_t)
ZYL_WARP_PERSP_LINEAR_TYPE(ZYL_WARP_PERSP_CUBIC_EXTERN, uint16_t)
ZYL_WARP_PERSP_LINEAR_TYPE(ZYL_WARP_PERSP_CUBIC_EXTERN, int16_t)
ZYL_WARP_PERSP_LINEAR_TYPE(ZYL_WARP_PERSP_CUBIC_EXTERN, float)
#undef ZYL_WARP_PERSP_CUBIC_EXTERN
