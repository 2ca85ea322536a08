// The general filter's engine over 8u images of one channel: its instantiation.
#include "image/filter/filter_engine_impl.h"

template void ownFilterBorderEngine<uint8_t, 1>(const FilterBorderSpec*, const FilterBlock&);
