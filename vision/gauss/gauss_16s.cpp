// The Gaussian engines of 16s images, one and three channels.
#include "vision/gauss/gauss_engine.h"

template void owncvGaussEngine<int16_t, 1>(const int16_t*, int64_t, int16_t*, int64_t, RoiSizeL, int32_t, const int16_t*, const void*,
                                       uint8_t*);
template void owncvGaussEngine<int16_t, 3>(const int16_t*, int64_t, int16_t*, int64_t, RoiSizeL, int32_t, const int16_t*, const void*,
                                       uint8_t*);
