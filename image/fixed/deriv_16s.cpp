// The derivative engine for 16s images.
#include "image/fixed/deriv_impl.h"

void ownDerivFilter_16s(const DerivCall<int16_t, int16_t>& c, const DerivMask& m)
{
    ownDerivWhole<int16_t, int32_t, int16_t>(c, m);
}
