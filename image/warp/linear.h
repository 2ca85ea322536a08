// The affine linear warp: its general process function over element type
// and channel count (instantiated once, in linear_tile_*.cpp).
#pragma once

#include "image/warp/spec.h"

#include <cstdint>

// offset and size are {x, y} pairs in destination pixels, and borderValue points to C elements
// already converted to T. The driver in linear_affine.cpp checks the spec and cuts size to the
// destination before calling.
template <class T, int C>
StatusCode ownWarpAffineLinearProcess(const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep,
                                      const int64_t* offset, const int64_t* size, const WarpSpec& spec,
                                      const T* borderValue);

// extern template keeps a file that includes this header from instantiating the function itself;
// the linker needs one explicit instantiation for each combination.
#define ZYL_WARP_LINEAR_EXTERN(T)                                                                                \
    extern template StatusCode ownWarpAffineLinearProcess<T, 1>(const T*, int64_t, T*, int64_t, const int64_t*,  \
                                                                const int64_t*, const WarpSpec&, const T*);       \
    extern template StatusCode ownWarpAffineLinearProcess<T, 3>(const T*, int64_t, T*, int64_t, const int64_t*,  \
                                                                const int64_t*, const WarpSpec&, const T*);       \
    extern template StatusCode ownWarpAffineLinearProcess<T, 4>(const T*, int64_t, T*, int64_t, const int64_t*,  \
                                                                const int64_t*, const WarpSpec&, const T*);
ZYL_WARP_LINEAR_EXTERN(uint8_t)
ZYL_WARP_LINEAR_EXTERN(uint16_t)
ZYL_WARP_LINEAR_EXTERN(int16_t)
ZYL_WARP_LINEAR_EXTERN(float)
ZYL_WARP_LINEAR_EXTERN(double)
#undef ZYL_WARP_LINEAR_EXTERN
