// The general filter's engine over 16s images of one channel: its instantiation.
#include "image/filter/filter_engine_impl.h"

template void ownFilterBorderEngine<int16_t, 1>(const FilterBorderSpec*, const FilterBlock&);
