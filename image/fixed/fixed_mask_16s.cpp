// The fixed-mask filters' engine for 16s images.
#include "image/fixed/fixed_mask_impl.h"

void ownFixedMask_16s(const FixedMaskCall& c)
{
    ownFixedDispatch<int16_t>(c);
}
