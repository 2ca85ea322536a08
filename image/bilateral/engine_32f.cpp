// Engines of the 32f bilateral filter with border (one and three channels).
#include "image/bilateral/engine.h"

namespace ownbil {

void ownFilterBilateralBorderEngine_32f_C1(const Call& c)
{
    ownEngine<float, 1>(c);
}

void ownFilterBilateralBorderEngine_32f_C3(const Call& c)
{
    ownEngine<float, 3>(c);
}

} // namespace ownbil
