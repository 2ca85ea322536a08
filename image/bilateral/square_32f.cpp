// The square-window bilateral filter of 32f images in each layout.
#include "image/bilateral/square_driver.h"

// Instantiates the square-window filter for float in the three layouts, so that units seeing only
// its declaration can link to it. One-channel images need a record of kind 2, interleaved and
// planar ones kind 3.
template StatusCode ownFilterBilateralRun<float, BilLayout::C1>(const BilPlanes<float>&, RoiSizeL, int32_t, const float*,
                                                               const uint8_t*, uint8_t*);
template StatusCode ownFilterBilateralRun<float, BilLayout::C3>(const BilPlanes<float>&, RoiSizeL, int32_t, const float*,
                                                               const uint8_t*, uint8_t*);
template StatusCode ownFilterBilateralRun<float, BilLayout::P3>(const BilPlanes<float>&, RoiSizeL, int32_t, const float*,
                                                               const uint8_t*, uint8_t*);
