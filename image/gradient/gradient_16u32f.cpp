// The gradient-vector engine for 16u32f images.
#include "image/gradient/gradient_impl.h"

void ownGradient_16u32f(const GradientCall& g, const DerivMask& mx, const DerivMask& my)
{
    ownGradientRun<uint16_t, int32_t, float>(g, mx, my);
}
