// The general filter's engine over 64f images of one channel: its instantiation.
#include "image/filter/filter_engine_impl.h"

template void ownFilterBorderEngine<double, 1>(const FilterBorderSpec*, const FilterBlock&);
