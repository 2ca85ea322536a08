// The gradient-vector engine for 32f images.
#include "image/gradient/gradient_impl.h"

void ownGradient_32f(const GradientCall& g, const DerivMask& mx, const DerivMask& my)
{
    ownGradientRun<float, float, float>(g, mx, my);
}
