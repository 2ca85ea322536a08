// The general filter's engine over 16u images of 4 channels: its instantiation.
#include "image/filter/filter_engine_impl.h"

template void ownFilterBorderEngine<uint16_t, 4>(const FilterBorderSpec*, const FilterBlock&);
