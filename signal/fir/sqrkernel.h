// Square of every single-precision complex element, (a + bi)^2 =
// (a·a − b·b) + 2ab·i with both products rounded before the difference.
#pragma once

#include <cstdint>

void ownsSqrKernel_32fc(const float* pSrc, float* pDst, int32_t len);
