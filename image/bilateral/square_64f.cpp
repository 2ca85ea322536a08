// The square-window bilateral filter of 64f images in each layout.
#include "image/bilateral/square_driver.h"

// Instantiates the square-window filter for double in the three layouts. Sums and weights are then
// kept in double, the spatial ones read from spatialWeights64f, and the record must be of kind 4
// or, for three channels, 5.
template StatusCode ownFilterBilateralRun<double, BilLayout::C1>(const BilPlanes<double>&, RoiSizeL, int32_t, const double*,
                                                               const uint8_t*, uint8_t*);
template StatusCode ownFilterBilateralRun<double, BilLayout::C3>(const BilPlanes<double>&, RoiSizeL, int32_t, const double*,
                                                               const uint8_t*, uint8_t*);
template StatusCode ownFilterBilateralRun<double, BilLayout::P3>(const BilPlanes<double>&, RoiSizeL, int32_t, const double*,
                                                               const uint8_t*, uint8_t*);
