// What the watershed's two methods share: the border value of a label type
// and the queue flooding, which the exports enter after their checks.
#pragma once

#include "zylvision.h"

#include <cstdint>

template <class L>
constexpr L owncvWatershedBorder()
{
    return L(~L(0));
}

// Queue flooding by grey level from the seeds of the marker image; the work
// buffer holds w x h 16-byte nodes, then the marker image with a frame of
// one pixel. norm 1 visits four neighbours, 0 eight.
template <class L>
void ownWatershedQueueFlood(const uint8_t* pSrc, int srcStep, L* pMarker, int markerStep, RoiSize roi, int norm,
                            int flags, uint8_t* pBuffer);
