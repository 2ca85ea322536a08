// The general filter's engine over 16s images of 4 channels: its instantiation.
#include "image/filter/filter_engine_impl.h"

template void ownFilterBorderEngine<int16_t, 4>(const FilterBorderSpec*, const FilterBlock&);
