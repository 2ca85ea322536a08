// The general filter's engine over 64f images: its instantiations.
#include "image/filter/filter_engine_impl.h"

template void ownFilterBorderEngine<double, 1>(const FilterBorderSpec*, const FilterBlock&);
