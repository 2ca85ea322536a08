// The general filter's engine over 32f images of 3 channels: its instantiation.
#include "image/filter/filter_engine_impl.h"

template void ownFilterBorderEngine<float, 3>(const FilterBorderSpec*, const FilterBlock&);
