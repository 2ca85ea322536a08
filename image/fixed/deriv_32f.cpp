// The derivative engine for 32f images.
#include "image/fixed/deriv_impl.h"

void ownDerivFilter_32f(const DerivCall<float, float>& c, const DerivMask& m)
{
    ownDerivWhole<float, float, float>(c, m);
}
