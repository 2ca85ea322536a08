// The reconstruction passes of 16u images.
#include "vision/recon/recon.h"

namespace recon {

void run_16u(const uint16_t* mask, int64_t maskStep, uint16_t* marker, int64_t markerStep, RoiSize roi, uint8_t* buffer,
             bool dilate, bool eight)
{
    run<uint16_t>(mask, maskStep, marker, markerStep, roi, buffer, dilate, eight);
}

} // namespace recon
