// The square-window bilateral filter of 8u images in each layout.
#include "image/bilateral/square_driver.h"

// Instantiates the square-window filter for bytes in the three layouts. Range weights come from a
// table here, AVX2 builds add vector paths, and the record must be of kind 0 or, for three
// channels, 1.
template StatusCode ownFilterBilateralRun<uint8_t, BilLayout::C1>(const BilPlanes<uint8_t>&, RoiSizeL, int32_t, const uint8_t*,
                                                               const uint8_t*, uint8_t*);
template StatusCode ownFilterBilateralRun<uint8_t, BilLayout::C3>(const BilPlanes<uint8_t>&, RoiSizeL, int32_t, const uint8_t*,
                                                               const uint8_t*, uint8_t*);
template StatusCode ownFilterBilateralRun<uint8_t, BilLayout::P3>(const BilPlanes<uint8_t>&, RoiSizeL, int32_t, const uint8_t*,
                                                               const uint8_t*, uint8_t*);
