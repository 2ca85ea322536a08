// The reconstruction passes of 8u images.
#include "vision/recon/recon.h"

namespace recon {

void run_8u(const uint8_t* mask, int64_t maskStep, uint8_t* marker, int64_t markerStep, RoiSize roi, uint8_t* buffer,
            bool dilate, bool eight)
{
    run<uint8_t>(mask, maskStep, marker, markerStep, roi, buffer, dilate, eight);
}

} // namespace recon
