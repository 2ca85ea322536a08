// The kernels of the twiddle sine and cosine records (slot 0 A21, slot 1
// A24, slot 2 A11): (source, destination, length); StatusBadSize for a
// length below 1 first, then StatusNullPointer; StatusWarnDomain when an
// element was infinite. The destination may be the source.
#pragma once

#include "zylbase.h"

#include <cstdint>

StatusCode ownsTwiddleSin_32f_A21(const float* src, float* dst, int32_t len);
StatusCode ownsTwiddleSin_32f_A24(const float* src, float* dst, int32_t len);
StatusCode ownsTwiddleSin_32f_A11(const float* src, float* dst, int32_t len);
StatusCode ownsTwiddleCos_32f_A21(const float* src, float* dst, int32_t len);
StatusCode ownsTwiddleCos_32f_A24(const float* src, float* dst, int32_t len);
StatusCode ownsTwiddleCos_32f_A11(const float* src, float* dst, int32_t len);

// Masks all six x87 exceptions when any is unmasked (clearing the pending
// ones first) and returns 1, else 0; the word found is stored at `saved`.
int32_t ownsMaskX87Exceptions(uint16_t* saved, uint16_t* word);
