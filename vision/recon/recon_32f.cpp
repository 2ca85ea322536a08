// The reconstruction passes of 32f images.
#include "vision/recon/recon.h"

namespace recon {

void run_32f(const float* mask, int64_t maskStep, float* marker, int64_t markerStep, RoiSize roi, uint8_t* buffer,
             bool dilate, bool eight)
{
    run<float>(mask, maskStep, marker, markerStep, roi, buffer, dilate, eight);
}

} // namespace recon
