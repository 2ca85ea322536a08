// The gradient-vector engine for 8u16s images.
#include "image/gradient/gradient_impl.h"

void ownGradient_8u16s(const GradientCall& g, const DerivMask& mx, const DerivMask& my)
{
    ownGradientRun<uint8_t, int16_t, int16_t>(g, mx, my);
}
