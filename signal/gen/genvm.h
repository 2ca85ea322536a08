// The vector-math kernels the generators evaluate their cosines and sines
// with, each through the slot of its record that the accuracy names (the
// A26 slot of the double cosine holds the A50 kernel). Kept in this
// directory until the signal library's elementary-function family provides
// the same calls.
#pragma once

#include "zylbase.h"

namespace owngen {

StatusCode ownsVmCallCos_64f_A26(const double* src, double* dst, int32_t len);
StatusCode ownsVmCallCos_64f_A50(const double* src, double* dst, int32_t len);
StatusCode ownsVmCallCos_64f_A53(const double* src, double* dst, int32_t len);
StatusCode ownsVmCallSinCos_64f_A26(const double* src, double* sines, double* cosines, int32_t len);
StatusCode ownsVmCallSinCos_64f_A50(const double* src, double* sines, double* cosines, int32_t len);
StatusCode ownsVmCallSinCos_64f_A53(const double* src, double* sines, double* cosines, int32_t len);
StatusCode ownsVmCallSin_32f_A21(const float* src, float* dst, int32_t len);
StatusCode ownsVmCallSin_32f_A24(const float* src, float* dst, int32_t len);
StatusCode ownsVmCallSin_64f_A50(const double* src, double* dst, int32_t len);
StatusCode ownsVmCallSin_64f_A53(const double* src, double* dst, int32_t len);

} // namespace owngen
