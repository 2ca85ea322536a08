// The separable filter's drivers from uint8_t to int16_t, one, three and four channels.
#include "vision/sep/sep_driver.h"

template void owncvSepDriver<uint8_t, int16_t, 1>(const uint8_t*, int64_t, int16_t*, int64_t, RoiSizeL, int32_t, const uint8_t*,
                                          const SepHeader&, uint8_t*);
template void owncvSepDriver<uint8_t, int16_t, 3>(const uint8_t*, int64_t, int16_t*, int64_t, RoiSizeL, int32_t, const uint8_t*,
                                          const SepHeader&, uint8_t*);
template void owncvSepDriver<uint8_t, int16_t, 4>(const uint8_t*, int64_t, int16_t*, int64_t, RoiSizeL, int32_t, const uint8_t*,
                                          const SepHeader&, uint8_t*);
