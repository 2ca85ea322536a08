// The general filter's engine over 16s images: its instantiations.
#include "image/filter/filter_engine_impl.h"

template void ownFilterBorderEngine<int16_t, 1>(const FilterBorderSpec*, const FilterBlock&);
template void ownFilterBorderEngine<int16_t, 3>(const FilterBorderSpec*, const FilterBlock&);
template void ownFilterBorderEngine<int16_t, 4>(const FilterBorderSpec*, const FilterBlock&);
