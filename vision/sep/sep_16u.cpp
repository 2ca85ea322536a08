// The separable filter's drivers from uint16_t to uint16_t, one, three and four channels.
#include "vision/sep/sep_driver.h"

// Compiles the header's driver for uint16_t pixels. This type takes the float-tap path, so these
// functions read the spec's float kernels and use neither its int16 ones nor the divisor; column
// sums are saturated to uint16_t.
template void owncvSepDriver<uint16_t, uint16_t, 1>(const uint16_t*, int64_t, uint16_t*, int64_t, RoiSizeL, int32_t, const uint16_t*,
                                          const SepHeader&, uint8_t*);
template void owncvSepDriver<uint16_t, uint16_t, 3>(const uint16_t*, int64_t, uint16_t*, int64_t, RoiSizeL, int32_t, const uint16_t*,
                                          const SepHeader&, uint8_t*);
template void owncvSepDriver<uint16_t, uint16_t, 4>(const uint16_t*, int64_t, uint16_t*, int64_t, RoiSizeL, int32_t, const uint16_t*,
                                          const SepHeader&, uint8_t*);
