// The vector-math kernels the signal library computes with. The library
// carries its own copies of them and reaches each through a record of the
// vector-math form, in the same slot the vector-math library uses, so results
// and statuses are those of the vector-math function.
#pragma once

#include "zylbase.h"

#include <cstdint>

// |z| of every element, the middle-accuracy complex modulus: StatusBadSize
// for a length below 1 first, then StatusNullPointer.
StatusCode ownsVmCallAbs_64fc_A50(const Zyl64fc* src, double* dst, int32_t len);

// Sines and cosines of every element at the middle accuracy slot (single
// precision A21, double precision A50): StatusBadSize for a length below 1
// first, then StatusNullPointer.
StatusCode ownsVmCallSinCos_32f_A21(const float* src, float* dstSin, float* dstCos, int32_t len);
StatusCode ownsVmCallSinCos_64f_A50(const double* src, double* dstSin, double* dstCos, int32_t len);

// atan2(y, x) of every pair at the middle accuracy slot (single precision
// A21, double precision A50), the ordinates first: StatusBadSize for a
// length below 1 first, then StatusNullPointer.
StatusCode ownsVmCallAtan2_32f_A21(const float* y, const float* x, float* dst, int32_t len);
StatusCode ownsVmCallAtan2_64f_A50(const double* y, const double* x, double* dst, int32_t len);
