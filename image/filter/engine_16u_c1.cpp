// The general filter's engine over 16u images of one channel: its instantiation.
#include "image/filter/filter_engine_impl.h"

template void ownFilterBorderEngine<uint16_t, 1>(const FilterBorderSpec*, const FilterBlock&);
