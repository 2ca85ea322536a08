// Direct convolution of float images, summed in the destination rows
// themselves (the path has no work buffer): each row is cleared, then every
// row pair adds its products.
#include "image/convolve/engine.h"

using namespace convdirect;

namespace {

struct NoStore {
    void operator()(const float*, uint8_t*, int64_t) const {}
};

template <int CH>
void direct(const ConvPlan* p)
{
    if (p->pathCode == ConvPathFullDirect)
        convRows<float, float, CH, true, true>(p, nullptr, 0, NoStore{});
    else
        convRows<float, float, CH, false, true>(p, nullptr, 0, NoStore{});
}

}  // namespace

StatusCode ownConvRun_32f(const ConvPlan* p)
{
    if (p->pathCode == ConvPathFullFft || p->pathCode == ConvPathValidFft)
        return ownConvFft_32f(p);
    if (p->channels == 1 && p->pathCode == ConvPathValidFilter)
        return ownConvValidFilter_32f_C1R(p);
    if (p->channels == 1 && p->pathCode == ConvPathValidDirect)
        return ownConvValidDirect_32f_C1R(p);
    switch (p->channels) {
    case 1: direct<1>(p); break;
    case 3: direct<3>(p); break;
    default: direct<4>(p); break;
    }
    return StatusOk;
}
