// Source coordinates of a resize axis: for every destination position the
// source index (and the fraction or weights) that the interpolators read.
// Resizes, and later warps and volume resizes along an axis, fill a
// ResizeAxis (lengths set, index pointing at its table) and call the builder
// of their kind; the kernel weights of the cubic and Lanczos kinds are made
// from the fractions by image/interp/cubic.h and image/interp/lanczos.h.
#pragma once

#include "image/resize/spec.h"

#include <cstdint>

// Nearest: index[i] = trunc((i + 0.5) * srcLen / dstLen - 1e-10), so a centre
// on a pixel boundary takes the lower pixel.
void ownResizeNearestIndex(ResizeAxis* axis);

// Linear and k-tap coordinates: x = (srcLenReduced / dstLenReduced) * (i + 0.5)
// - 0.5, index[i] = floor(x), fraction = x - floor(x) rounded to float once;
// leadCount counts index < k - 1, trailCount index >= srcLen - k.
void ownResizeSrcCoordTable(ResizeAxis* axis, float* fractions, int32_t k);
// The same with x as one fused multiply-add and double fractions; k from 1 to
// 4 (any other builds nothing and sets both counts to 0).
void ownResizeLinearCoeffs_64f(ResizeAxis* axis, double* fractions, int32_t k);
// Q14 weights: w = trunc(16384 * fraction + 1e-7); rows hold w, columns the
// pair (16384 - w, w). Builds only for k = 1.
void ownResizeLinearCoeffs_16s(ResizeAxis* axis, int16_t* weights, int32_t k, int32_t horizontal);
