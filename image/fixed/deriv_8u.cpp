// The derivative engine for 8u16s images.
#include "image/fixed/deriv_impl.h"

void ownDerivFilter_8u16s(const DerivCall<uint8_t, int16_t>& c, const DerivMask& m)
{
    ownDerivStrips<uint8_t, int16_t, int16_t>(c, m);
}
