// Float flat dilation and erosion kernels, one, three and four channels.
#include "vision/morph/kernels.h"

// Compiles the shared driver for float pixels of one, three and four channels; true folds towards
// the maximum (dilation), false towards the minimum (erosion).
template void ownMorphDriver<float, 1, true>(const void*, int64_t, void*, int64_t, RoiSize, RoiSize, const uint8_t*, int32_t, uint8_t*);
template void ownMorphDriver<float, 3, true>(const void*, int64_t, void*, int64_t, RoiSize, RoiSize, const uint8_t*, int32_t, uint8_t*);
template void ownMorphDriver<float, 4, true>(const void*, int64_t, void*, int64_t, RoiSize, RoiSize, const uint8_t*, int32_t, uint8_t*);
// Passes that start from the floor value begin at FLT_MAX here, so a window holding only +infinity
// gives FLT_MAX; the full 3x3 starts from loaded elements and keeps the infinity.
template void ownMorphDriver<float, 1, false>(const void*, int64_t, void*, int64_t, RoiSize, RoiSize, const uint8_t*, int32_t, uint8_t*);
template void ownMorphDriver<float, 3, false>(const void*, int64_t, void*, int64_t, RoiSize, RoiSize, const uint8_t*, int32_t, uint8_t*);
template void ownMorphDriver<float, 4, false>(const void*, int64_t, void*, int64_t, RoiSize, RoiSize, const uint8_t*, int32_t, uint8_t*);
