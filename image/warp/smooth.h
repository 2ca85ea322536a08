// Smoothing of the slanted edges of a warped region: each destination pixel
// just outside an edge is blended with its neighbour just inside, weighted
// by where the edge passes between their centres.
#pragma once

#include "image/warp/spec.h"

#include <cstdint>

void ownWarpBlendPixel(void* image, int64_t step, int32_t layoutCode, int32_t x1, int32_t y1, int32_t x2,
                       int32_t y2, double w1, double w2);
void ownWarpSmoothEdges(void* dstOrigin, int64_t dstStep, int32_t layoutCode, const double* quad,
                        const int64_t* clipRect, int32_t orientation, const WarpSpec& spec);
