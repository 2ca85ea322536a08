// The general filter's engine over 8u images: its instantiations.
#include "image/filter/filter_engine_impl.h"

template void ownFilterBorderEngine<uint8_t, 1>(const FilterBorderSpec*, const FilterBlock&);
template void ownFilterBorderEngine<uint8_t, 3>(const FilterBorderSpec*, const FilterBlock&);
template void ownFilterBorderEngine<uint8_t, 4>(const FilterBorderSpec*, const FilterBlock&);
