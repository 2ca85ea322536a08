// The Gaussian engines of 32f images, one and three channels.
#include "vision/gauss/gauss_engine.h"

template void owncvGaussEngine<float, 1>(const float*, int64_t, float*, int64_t, RoiSizeL, int32_t, const float*, const void*,
                                       uint8_t*);
template void owncvGaussEngine<float, 3>(const float*, int64_t, float*, int64_t, RoiSizeL, int32_t, const float*, const void*,
                                       uint8_t*);
