// The general filter's engine over 32f images of one channel: its instantiation.
#include "image/filter/filter_engine_impl.h"

template void ownFilterBorderEngine<float, 1>(const FilterBorderSpec*, const FilterBlock&);
