// The fixed-mask filters' engine for 8u images.
#include "image/fixed/fixed_mask_impl.h"

void ownFixedMask_8u(const FixedMaskCall& c)
{
    ownFixedDispatch<uint8_t>(c);
}
