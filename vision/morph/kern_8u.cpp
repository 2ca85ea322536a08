// Eight-bit flat dilation and erosion kernels, one, three and four channels.
#include "vision/morph/kernels.h"

// Compiles two byte drivers for one, three and four channels, each as maximum (true) and minimum
// (false). The first reads every window straight from memory around the region, while the second
// builds the border itself.
template void ownMorphDriver<uint8_t, 1, true>(const void*, int64_t, void*, int64_t, RoiSize, RoiSize, const uint8_t*, int32_t, uint8_t*);
template void ownMorphDriver<uint8_t, 3, true>(const void*, int64_t, void*, int64_t, RoiSize, RoiSize, const uint8_t*, int32_t, uint8_t*);
template void ownMorphDriver<uint8_t, 4, true>(const void*, int64_t, void*, int64_t, RoiSize, RoiSize, const uint8_t*, int32_t, uint8_t*);
// A mask with no members writes the floor value: 255 for these minimum forms, 0 for the maximum
// ones.
template void ownMorphDriver<uint8_t, 1, false>(const void*, int64_t, void*, int64_t, RoiSize, RoiSize, const uint8_t*, int32_t, uint8_t*);
template void ownMorphDriver<uint8_t, 3, false>(const void*, int64_t, void*, int64_t, RoiSize, RoiSize, const uint8_t*, int32_t, uint8_t*);
template void ownMorphDriver<uint8_t, 4, false>(const void*, int64_t, void*, int64_t, RoiSize, RoiSize, const uint8_t*, int32_t, uint8_t*);
// False comes back before any destination row is written, for instance when the mask is as wide or
// as tall as the region, so the caller can still take the edge strips.
template bool ownMorphSidesDriver<uint8_t, 1, true>(const void*, int64_t, void*, int64_t, RoiSize, RoiSize, int32_t, const void*, uint8_t*);
template bool ownMorphSidesDriver<uint8_t, 1, false>(const void*, int64_t, void*, int64_t, RoiSize, RoiSize, int32_t, const void*, uint8_t*);
template bool ownMorphSidesDriver<uint8_t, 3, true>(const void*, int64_t, void*, int64_t, RoiSize, RoiSize, int32_t, const void*, uint8_t*);
template bool ownMorphSidesDriver<uint8_t, 3, false>(const void*, int64_t, void*, int64_t, RoiSize, RoiSize, int32_t, const void*, uint8_t*);
// With four channels a 5x5 needs n >= 32 + 4 * 4 = 48 elements, a region 12 pixels wide.
template bool ownMorphSidesDriver<uint8_t, 4, true>(const void*, int64_t, void*, int64_t, RoiSize, RoiSize, int32_t, const void*, uint8_t*);
template bool ownMorphSidesDriver<uint8_t, 4, false>(const void*, int64_t, void*, int64_t, RoiSize, RoiSize, int32_t, const void*, uint8_t*);
