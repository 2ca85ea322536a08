// The general filter's engine over 32f images: its instantiations.
#include "image/filter/filter_engine_impl.h"

template void ownFilterBorderEngine<float, 1>(const FilterBorderSpec*, const FilterBlock&);
template void ownFilterBorderEngine<float, 3>(const FilterBorderSpec*, const FilterBlock&);
template void ownFilterBorderEngine<float, 4>(const FilterBorderSpec*, const FilterBlock&);
