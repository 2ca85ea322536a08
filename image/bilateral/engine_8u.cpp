// Engines of the 8u bilateral filter with border (one and three channels).
#include "image/bilateral/engine.h"

namespace ownbil {

void ownFilterBilateralBorderEngine_8u_C1(const Call& c)
{
    ownEngine<uint8_t, 1>(c);
}

void ownFilterBilateralBorderEngine_8u_C3(const Call& c)
{
    ownEngine<uint8_t, 3>(c);
}

} // namespace ownbil
