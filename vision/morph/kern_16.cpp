// Sixteen-bit flat dilation and erosion kernels, one channel.
#include "vision/morph/kernels.h"

template void ownMorphDriver<uint16_t, 1, true>(const void*, int64_t, void*, int64_t, RoiSize, RoiSize, const uint8_t*, int32_t, uint8_t*);
template void ownMorphDriver<uint16_t, 1, false>(const void*, int64_t, void*, int64_t, RoiSize, RoiSize, const uint8_t*, int32_t, uint8_t*);

template void ownMorphDriver<int16_t, 1, true>(const void*, int64_t, void*, int64_t, RoiSize, RoiSize, const uint8_t*, int32_t, uint8_t*);
template void ownMorphDriver<int16_t, 1, false>(const void*, int64_t, void*, int64_t, RoiSize, RoiSize, const uint8_t*, int32_t, uint8_t*);
template bool ownMorphSidesDriver<uint16_t, 1, true>(const void*, int64_t, void*, int64_t, RoiSize, RoiSize, int32_t, const void*, uint8_t*);
template bool ownMorphSidesDriver<uint16_t, 1, false>(const void*, int64_t, void*, int64_t, RoiSize, RoiSize, int32_t, const void*, uint8_t*);
template bool ownMorphSidesDriver<int16_t, 1, true>(const void*, int64_t, void*, int64_t, RoiSize, RoiSize, int32_t, const void*, uint8_t*);
template bool ownMorphSidesDriver<int16_t, 1, false>(const void*, int64_t, void*, int64_t, RoiSize, RoiSize, int32_t, const void*, uint8_t*);
