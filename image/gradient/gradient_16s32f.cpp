// The gradient-vector engine for 16s32f images.
#include "image/gradient/gradient_impl.h"

void ownGradient_16s32f(const GradientCall& g, const DerivMask& mx, const DerivMask& my)
{
    ownGradientRun<int16_t, int32_t, float>(g, mx, my);
}
