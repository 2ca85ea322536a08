// The fixed-mask filters' engine for 32f images.
#include "image/fixed/fixed_mask_impl.h"

void ownFixedMask_32f(const FixedMaskCall& c)
{
    ownFixedDispatch<float>(c);
}
