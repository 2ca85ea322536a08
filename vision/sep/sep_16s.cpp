// The separable filter's drivers from int16_t to int16_t, one, three and four channels.
#include "vision/sep/sep_driver.h"

template void owncvSepDriver<int16_t, int16_t, 1>(const int16_t*, int64_t, int16_t*, int64_t, RoiSizeL, int32_t, const int16_t*,
                                          const SepHeader&, uint8_t*);
template void owncvSepDriver<int16_t, int16_t, 3>(const int16_t*, int64_t, int16_t*, int64_t, RoiSizeL, int32_t, const int16_t*,
                                          const SepHeader&, uint8_t*);
template void owncvSepDriver<int16_t, int16_t, 4>(const int16_t*, int64_t, int16_t*, int64_t, RoiSizeL, int32_t, const int16_t*,
                                          const SepHeader&, uint8_t*);
