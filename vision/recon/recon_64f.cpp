// The reconstruction passes of 64f images.
#include "vision/recon/recon.h"

namespace recon {

void run_64f(const double* mask, int64_t maskStep, double* marker, int64_t markerStep, RoiSize roi, uint8_t* buffer,
             bool dilate, bool eight)
{
    run<double>(mask, maskStep, marker, markerStep, roi, buffer, dilate, eight);
}

} // namespace recon
