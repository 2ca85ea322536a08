// The separable filter's drivers from float to float, one, three and four channels.
#include "vision/sep/sep_driver.h"

template void owncvSepDriver<float, float, 1>(const float*, int64_t, float*, int64_t, RoiSizeL, int32_t, const float*,
                                          const SepHeader&, uint8_t*);
template void owncvSepDriver<float, float, 3>(const float*, int64_t, float*, int64_t, RoiSizeL, int32_t, const float*,
                                          const SepHeader&, uint8_t*);
template void owncvSepDriver<float, float, 4>(const float*, int64_t, float*, int64_t, RoiSizeL, int32_t, const float*,
                                          const SepHeader&, uint8_t*);
