// The affine nearest-neighbour warp: its process function over element type
// and channel count (instantiated once, in nearest_tile_*.cpp) and the
// driver the exports call.
#pragma once

#include "image/warp/spec.h"

#include <cstdint>

// Lets a unit call the affine nearest-neighbour tile function without seeing its body: the call
// links to one of fifteen ready-built instances, five element types times 1, 3 or 4 channels.
// Where the body is not visible, another combination compiles but fails at link time.
template <class T, int C>
StatusCode ownWarpAffineNearestTile(const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep, const int64_t* offset,
                                    const int64_t* size, const WarpSpec& spec, const T* borderValue);

// The channel counts must match ZYL_WARP_NEAREST_INSTANCE in nearest_tile.h: a count promised here
// but not instantiated there leaves its callers with an undefined symbol.
#define ZYL_WARP_NEAREST_EXTERN(T)                                                                               \
    extern template StatusCode ownWarpAffineNearestTile<T, 1>(const T*, int64_t, T*, int64_t, const int64_t*,   \
                                                              const int64_t*, const WarpSpec&, const T*);        \
    extern template StatusCode ownWarpAffineNearestTile<T, 3>(const T*, int64_t, T*, int64_t, const int64_t*,   \
                                                              const int64_t*, const WarpSpec&, const T*);        \
    extern template StatusCode ownWarpAffineNearestTile<T, 4>(const T*, int64_t, T*, int64_t, const int64_t*,   \
                                                              const int64_t*, const WarpSpec&, const T*);
ZYL_WARP_NEAREST_EXTERN(uint8_t)
ZYL_WARP_NEAREST_EXTERN(uint16_t)
ZYL_WARP_NEAREST_EXTERN(int16_t)
ZYL_WARP_NEAREST_EXTERN(float)
ZYL_WARP_NEAREST_EXTERN(double)
#undef ZYL_WARP_NEAREST_EXTERN
