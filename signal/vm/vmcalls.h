// Entry points of the signal library to its copies of the vector-math
// kernels: each loads one slot of one record of signal/vm/records.h and
// calls that kernel with its arguments unchanged, returning its status; the
// entry checks nothing (the kernels test the length first, then the
// pointers). Each takes the arguments of the vector-math export whose name
// it mirrors.
#pragma once

#include "zylbase.h"

#include <cstdint>

StatusCode ownsVmCallAtan_32f_A21(const float* src, float* dst, int32_t len);
StatusCode ownsVmCallAtan_64f_A50(const double* src, double* dst, int32_t len);
StatusCode ownsVmCallCbrt_32f_A21(const float* src, float* dst, int32_t len);
StatusCode ownsVmCallSinCos_32f_A11(const float* src, float* dstSin, float* dstCos, int32_t len);
StatusCode ownsVmCallExp_32f_A21(const float* src, float* dst, int32_t len);
StatusCode ownsVmCallExp_64f_A50(const double* src, double* dst, int32_t len);
StatusCode ownsVmCallPowx_64f_A53(const double* src, double exponent, double* dst, int32_t len);
StatusCode ownsVmCallSqrt_64f_A53(const double* src, double* dst, int32_t len);
StatusCode ownsVmCallLn_64f_A53(const double* src, double* dst, int32_t len);
StatusCode ownsVmCallSinCos_64f_A53(const double* src, double* dstSin, double* dstCos, int32_t len);
StatusCode ownsVmCallSinh_64f_A53(const double* src, double* dst, int32_t len);
StatusCode ownsVmCallCosh_64f_A53(const double* src, double* dst, int32_t len);
StatusCode ownsVmCallLn_32f_A21(const float* src, float* dst, int32_t len);
StatusCode ownsVmCallLn_64f_A50(const double* src, double* dst, int32_t len);
StatusCode ownsVmCallAbs_64fc_A50(const Zyl64fc* src, double* dst, int32_t len);
StatusCode ownsVmCallSinCos_32f_A21(const float* src, float* dstSin, float* dstCos, int32_t len);
StatusCode ownsVmCallSinCos_64f_A50(const double* src, double* dstSin, double* dstCos, int32_t len);
// atan2(y, x) of every pair, the ordinates first.
StatusCode ownsVmCallAtan2_32f_A21(const float* y, const float* x, float* dst, int32_t len);
StatusCode ownsVmCallAtan2_64f_A50(const double* y, const double* x, double* dst, int32_t len);
StatusCode ownsVmCallCos_64f_A26(const double* src, double* dst, int32_t len);
StatusCode ownsVmCallSinCos_64f_A26(const double* src, double* dstSin, double* dstCos, int32_t len);
StatusCode ownsVmCallCos_64f_A50(const double* src, double* dst, int32_t len);
StatusCode ownsVmCallCos_64f_A53(const double* src, double* dst, int32_t len);
StatusCode ownsVmCallSin_32f_A21(const float* src, float* dst, int32_t len);
StatusCode ownsVmCallSin_32f_A24(const float* src, float* dst, int32_t len);
StatusCode ownsVmCallSin_64f_A50(const double* src, double* dst, int32_t len);
StatusCode ownsVmCallSin_64f_A53(const double* src, double* dst, int32_t len);
StatusCode ownsVmCallCos_32f_A24(const float* src, float* dst, int32_t len);

// The twiddle records' slot 1 (signal/vm/twiddle.cpp).
StatusCode ownsVmCallTwiddleSin_32f_A24(const float* src, float* dst, int32_t len);
StatusCode ownsVmCallTwiddleCos_32f_A24(const float* src, float* dst, int32_t len);
