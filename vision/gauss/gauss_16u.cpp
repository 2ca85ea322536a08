// The Gaussian engines of 16u images, one and three channels.
#include "vision/gauss/gauss_engine.h"

template void owncvGaussEngine<uint16_t, 1>(const uint16_t*, int64_t, uint16_t*, int64_t, RoiSizeL, int32_t, const uint16_t*, const void*,
                                       uint8_t*);
template void owncvGaussEngine<uint16_t, 3>(const uint16_t*, int64_t, uint16_t*, int64_t, RoiSizeL, int32_t, const uint16_t*, const void*,
                                       uint8_t*);
