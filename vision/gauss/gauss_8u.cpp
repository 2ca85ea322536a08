// The Gaussian engines of 8u images, one and three channels.
#include "vision/gauss/gauss_engine.h"

template void owncvGaussEngine<uint8_t, 1>(const uint8_t*, int64_t, uint8_t*, int64_t, RoiSizeL, int32_t, const uint8_t*, const void*,
                                       uint8_t*);
template void owncvGaussEngine<uint8_t, 3>(const uint8_t*, int64_t, uint8_t*, int64_t, RoiSizeL, int32_t, const uint8_t*, const void*,
                                       uint8_t*);
