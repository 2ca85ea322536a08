// The general filter's engine over 8u images of 3 channels: its instantiation.
#include "image/filter/filter_engine_impl.h"

template void ownFilterBorderEngine<uint8_t, 3>(const FilterBorderSpec*, const FilterBlock&);
